/*
 * Drives the screen's cancellation of the last coupon against a test database and a simulated
 * printer, and checks that both change together or not at all. The base fixture's SetUp concludes
 * one sale and then adds, by direct SQL, the rows that hang on it. The tests call the cancellation
 * and read the tables again through small query helpers, all keyed on the coupon number kept from
 * that sale. The refusal cases reuse the same sale, each after its own obstacle, and a shared
 * check confirms that nothing of it was lost.
 */
#include "TelaDeVendaNoBanco.h"

#include "EstadoECF.h"

#include <QPushButton>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// The box shared by the parametrised failures. The refusal for an open coupon has another title,
// so its test builds its own.
Caixa erro(const QString& descricao)
{
    return {descricao, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical};
}

// The day's last sale concluded on the sale screen: a credit sale of one
// item to customer 5, then paid by a cash receipt and linked to a pump
// dispensing, as the sale's own steps would have left them.
class CancelamentoDoUltimoCupom : public TelaDeVendaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeVendaNoBanco::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be tested
        // again here before the screen is used.
        if (IsSkipped())
            return;
        executarNoBanco({QStringLiteral("UPDATE Produto SET Qt_Estoque = 100 WHERE Cd_Produto = 1")});
        ASSERT_TRUE(abrirTela());
        // Read after the stock is set to 100 and before the sale, so it is the figure a full
        // cancellation must bring back.
        estoqueAntes = estoque();
        venderEConcluir(35);
        // These rows need the coupon number, so they can be written only after the sale. Receipt 1
        // and dispensing 77 are the keys that tie them to the coupon.
        executarNoBanco(
            {QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                            "Vl_Recebimento, Tp_DocDebito, Dt_Recebimento) VALUES (1, 1, 5, 35, 20, '2024-03-05 "
                            "00:00:00')"),
             QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                            "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, '2024-03-05 00:00:00', 1)")
                 .arg(numero),
             QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, "
                            "No_EncerranteFechamento, Dt_Termino, De_EnderecoLogicoBico, Vl_Preco, Vl_Total, "
                            "Cd_Caixa, Tp_OrigemRegistro, No_TipoPagamento, Ic_Baixado) VALUES (1, 77, 1000, "
                            "'2024-03-05 00:00:00', '01', 35, 35, 7, 1, 1, 1)"),
             QStringLiteral("UPDATE ItemCupomFiscal SET Cd_Abastecimento = 77 WHERE No_CupomFiscal = %1")
                 .arg(numero)});
    }

    // Returns void because the fatal ASSERT macros compile only in functions that return nothing.
    void venderEConcluir(int reais)
    {
        identificarCliente(5);
        controle<QPushButton>("cmdVenderItens").click();
        ASSERT_EQ(tela->AndamentoCupom(), 1);
        // Taken while the coupon is still open on the screen; every later query depends on it.
        numero = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
        venderItem(1, reais);
        ASSERT_TRUE(tela->ConcluirVenda());
    }
    int32_t contar(const QString& sql) { return lerDoBanco(sql).paraLong(); }
    int32_t excluido() { return contar(QStringLiteral("SELECT Ic_Excluido FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(numero)); }
    int32_t itensVivos()
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND No_CupomFiscal = %1")
                          .arg(numero));
    }
    int32_t recebimentos() { return contar(QStringLiteral("SELECT COUNT(*) FROM Recebimento")); }
    int32_t vinculos() { return contar(QStringLiteral("SELECT COUNT(*) FROM RecebimentoCupom")); }
    // Compared with zero, so a flag stored as 1, as SetUp does, or as -1 both count as true.
    bool baixado() { return contar(QStringLiteral("SELECT Ic_Baixado FROM Abastecimento WHERE Cd_Abastecimento = 77")) != 0; }
    double estoque() { return lerDoBanco(QStringLiteral("SELECT Qt_Estoque FROM Produto WHERE Cd_Produto = 1")).paraDouble(); }

    // Everything of the sale still stored as it was concluded.
    void tudoGuardado()
    {
        EXPECT_EQ(excluido(), 0);
        EXPECT_EQ(itensVivos(), 1);
        EXPECT_EQ(recebimentos(), 1);
        EXPECT_EQ(vinculos(), 1);
        EXPECT_TRUE(baixado());
        EXPECT_NE(estoque(), estoqueAntes);
    }

    // Coupon of the sale made in SetUp. A coupon opened later by a test does not change it.
    int32_t numero = 0;
    double estoqueAntes = 0;
};

// The printer cancels its last coupon and the database lets it go with
// everything hanging on it; the screen is ready for a new coupon.
TEST_F(CancelamentoDoUltimoCupom, CanceladoNaImpressoraENoBanco)
{
    ASSERT_NE(estoque(), estoqueAntes) << "the sale moved the stock";
    // Kept as a starting count, so the test asks for exactly one more cancellation whatever the
    // printer had counted before.
    const int cancelados = ecf.estado().cancelados;
    EXPECT_TRUE(tela->CancelarultimoCupom());
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    EXPECT_EQ(ecf.estado().cancelados, cancelados + 1);
    // True is stored as -1 here, so a check against 1 would fail.
    EXPECT_EQ(excluido(), -1);
    EXPECT_EQ(itensVivos(), 0);
    EXPECT_EQ(recebimentos(), 0);
    EXPECT_EQ(vinculos(), 0);
    EXPECT_FALSE(baixado());
    EXPECT_EQ(estoque(), estoqueAntes);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().No_CupomFiscal, 0);
}

enum class Falha { OutroDocumentoDepois, ServicosNoModelo4, ImpressoraDesligadaDepoisDaExclusao, ImpressoraNaoCancela };

// One refused cancellation: the obstacle, the exact text shown and the least time the attempt must
// take on the test's clock.
struct Recusa {
    Falha falha;
    const char* mensagem;
    int segundosDeEspera;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is listed by its message
// and not as raw bytes.
void PrintTo(const Recusa& r, std::ostream* os)
{
    *os << r.mensagem;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the fixture's.
class RecusaDoCancelamento : public CancelamentoDoUltimoCupom, public ::testing::WithParamInterface<Recusa> {
protected:
    void provocar(Falha falha)
    {
        switch (falha) {
        case Falha::OutroDocumentoDepois:
            // The reading is a printer document of its own, issued after the coupon, so the
            // printer's last number no longer matches the one stored.
            tela->mObBOImpressora().ImprimirLeituraX();
            break;
        case Falha::ServicosNoModelo4:
            // One cent of services is enough for the refusal.
            executarNoBanco({QStringLiteral("UPDATE CupomFiscal SET Vl_TotSer = 0.01 WHERE No_CupomFiscal = %1")
                                 .arg(numero)});
            break;
        case Falha::ImpressoraDesligadaDepoisDaExclusao:
            // Code 0 for this command surfaces as a communication error, while code 1 below ends
            // in the message that the command was not accepted.
            ecf.injetarCodigo(QStringLiteral("CancelaCupom"), 0);
            break;
        case Falha::ImpressoraNaoCancela:
            // The printer answers but does not act.
            ecf.injetarCodigo(QStringLiteral("CancelaCupom"), 1);
            break;
        }
    }
};

// Every refusal and printer failure leaves the sale stored and the
// printer's cancellations as they were; the screen is ready all the same.
TEST_P(RecusaDoCancelamento, NadaMuda)
{
    const Recusa& r = GetParam();
    provocar(r.falha);
    const int cancelados = ecf.estado().cancelados;
    const QDateTime inicio = relogio.agora();
    // The expected box is queued before the call, with OK as its answer; no box left pending
    // afterwards proves it was shown.
    caixas.esperar(erro(QString::fromUtf8(r.mensagem)), vbOK);
    EXPECT_FALSE(tela->CancelarultimoCupom());
    EXPECT_EQ(caixas.pendentes(), 0u);
    // A lower bound: the cases with 0 pass at once, and only the printer that does not act must
    // use up 10 seconds.
    EXPECT_GE(inicio.secsTo(relogio.agora()), r.segundosDeEspera);
    EXPECT_EQ(ecf.estado().cancelados, cancelados);
    tudoGuardado();
    EXPECT_EQ(tela->AndamentoCupom(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CancelamentoDoUltimoCupom, RecusaDoCancelamento,
    ::testing::Values(
        Recusa{Falha::OutroDocumentoDepois,
               "O número do último cupom fiscal da impressora não corresponde ao último cupom encontrado no banco de "
               "dados",
               0},
        Recusa{Falha::ServicosNoModelo4, "Não é permitido excluir cupom fiscal de serviços para esse modelo de ECF", 0},
        Recusa{Falha::ImpressoraDesligadaDepoisDaExclusao,
               "Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao", 0},
        Recusa{Falha::ImpressoraNaoCancela, "A impressora nao aceitou o comando para cancelamento do cupom", 10}));

// With a coupon open on the screen nothing is begun: the message only, the
// coupon and the screen's state untouched.
TEST_F(CancelamentoDoUltimoCupom, CupomAbertoNaTelaRecusado)
{
    identificarCliente(5);
    controle<QPushButton>("cmdVenderItens").click();
    ASSERT_EQ(tela->AndamentoCupom(), 1);
    const int32_t aberto = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
    caixas.esperar({QStringLiteral("So e permitido utilizar essa opcao (Cancelar ultima venda) se nao houver cupom "
                                   "aberto, existe um cupom aberto logo essa operacao nao e permitida"),
                    QStringLiteral("Operacao nao permitida"), vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_FALSE(tela->CancelarultimoCupom());
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().No_CupomFiscal, aberto);
    EXPECT_TRUE(ecf.estado().cupomAberto());
    // Checks the sale from SetUp, not the coupon just opened, since the helpers still filter by
    // the first number.
    tudoGuardado();
}

}  // namespace
