#include "ItensNoBanco.h"

#include "BOAbastecimento.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "CaixaQueAnota.h"
#include "Connection.h"
#include "Erro.h"
#include "TransacaoAberta.h"
#include "VOAbastecimento.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QScopeGuard>
#include <optional>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const Caixa CupomComItens{
    QStringLiteral("Existe um cupom aberto, por essa razão não é possível executar baixa automática."),
    QStringLiteral("Existe cupom aberto"), vbOKOnly, vbExclamation};

// Pump 1 is written off automatically by this computer and pump 2, with an
// older marked dispensing, by another; the shift's cashier 3 may issue
// coupons; the pumps are labelled as the closing text prints them. Cash is
// receipt type 5, of payment type 3 and due type 1, giving change; the
// cheque, type 9 of payment type 2, is read by its CMC7 line, whose
// consultation released it.
class BaixaDeAbastecimentoTest : public ItensNoBanco {
protected:
    void SetUp() override
    {
        ItensNoBanco::SetUp();
        if (IsSkipped())
            return;
        const auto executar = [this](const QString& sql) { executarNoBanco({sql}); };
        patio::funcionario(executar, 3, "CAIXA TRES", 30);
        patio::bomba(executar, {.codigo = 2, .endereco = "42", .computador = "OUTRO"});
        patio::abastecimento(executar, {.codigo = 201, .endereco = "42", .termino = "2024-03-05 08:00:00",
                                        .litros = 2, .total = 10, .caixa = 7, .automatica = true,
                                        .encerrante = 500});
        executarNoBanco({QStringLiteral("UPDATE Bomba SET Cd_Produto = 1, Nm_ComputadorBaixaAutomatica = '%1' "
                                        "WHERE Cd_Bomba = 1")
                             .arg(VOSistema::Nm_Computador()),
                         QStringLiteral("UPDATE Bomba SET Cd_Produto = 1 WHERE Cd_Bomba = 2"),
                         QStringLiteral("UPDATE Bomba SET Ds_Bomba = 'B' || Cd_Bomba, Ds_Bico = '01'"),
                         QStringLiteral("UPDATE Abastecimento SET Ic_BaixaAutomatica = 1, No_TipoPagamento = 3, "
                                        "No_TipoVencimento = 1 WHERE Cd_Abastecimento IN (101, 103)"),
                         QStringLiteral("UPDATE TipoRecebimento SET No_TipoPagamento = 3, No_TipoVencimento = 1, "
                                        "Fl_AceitarValorPositivo = 1, Fl_PermitirTrocoNaVenda = 1"),
                         QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, "
                                        "Fl_DisNaVenda, Fl_AceitarDataAtual, Fl_AceitarValorPositivo, "
                                        "Fl_AceitarDuplicidade, Fl_eTefCRT, Fl_eTecBanCRT, Fl_eCheque, Fl_DigCmc7, "
                                        "No_TipoPagamento, No_TipoVencimento) VALUES "
                                        "(9, 'CHEQUE', 1, 1, 1, 1, 0, 0, 1, 1, 2, 1)"),
                         QStringLiteral("INSERT INTO ConsultaCheque (Cd_Banco, Cd_Agencia, Cd_Conta, Nm_IdDocumento, "
                                        "Cd_Cmc7, Fl_Consultado, Fl_ReceberCheque, Cd_Tipo0, Cd_CgcCpf0, Tp_Operacao) "
                                        "VALUES (1, 234, '0012345678', '004567', '%1', 1, 1, 1, '11144477735', 1)")
                             .arg(Cheque)});
        ecf.alterar([](EstadoECF& e) { e.formas.push_back({QStringLiteral("CHEQUE"), 0}); });
    }

    static inline const QString Cheque = QStringLiteral("001023460180045675300123456782");

    db::Recordset proximo()
    {
        BOAbastecimento abastecimento;
        abastecimento.setObBOSistema(&Vexo::ObBOSistema());
        abastecimento.ObVO().Cd_PessoaUsuaria = 1;
        Vexo::ObBOSistema().AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs = abastecimento.ConsultarProximoAbastecimentosBaixaAutomatica();
        Vexo::ObBOSistema().FecharConexao(QStringLiteral("Teste"));
        return rs;
    }

    // The coupon's rows, as the sale left them: concluded, its net total,
    // the sum of its receipts and its receipt lines.
    struct Fechamento {
        bool concluido;
        Currency liquido;
        Currency recebido;
        int recebimentos;
        bool automatica;
    };
    Fechamento fechamento(int32_t cupom)
    {
        const QString recebimentos =
            QStringLiteral("FROM Recebimento R INNER JOIN RecebimentoCupom C ON C.No_Recebimento = R.No_Recebimento "
                           "WHERE C.No_CupomFiscal = %1")
                .arg(cupom);
        const QString doCupom = QStringLiteral(" FROM CupomFiscal WHERE Ic_Excluido = 0 AND No_CupomFiscal = %1").arg(cupom);
        return {lerDoBanco(QStringLiteral("SELECT Ic_CupomConcluido") + doCupom).paraBoolean(),
                lerDoBanco(QStringLiteral("SELECT Vl_TotalLiquido") + doCupom).paraCurrency(),
                lerDoBanco(QStringLiteral("SELECT COALESCE(SUM(R.Vl_Recebimento), 0) ") + recebimentos).paraCurrency(),
                contar(QStringLiteral("SELECT COUNT(*) ") + recebimentos),
                lerDoBanco(QStringLiteral("SELECT Ic_BaixaAutomatica") + doCupom).paraBoolean()};
    }
    // The printer's coupon against the database: its live items one by one
    // at table price (the discounts come off the coupon's total), its net
    // total and its payment lines against the coupon's receipts.
    void conferirComAImpressora(int32_t cupom)
    {
        const CupomECF& noEcf = ecf.estado().cupom;
        ASSERT_EQ(noEcf.coo, cupom);
        int vivos = 0;
        for (const ItemCupomECF& i : noEcf.itens) {
            if (i.cancelado)
                continue;
            ++vivos;
            const Currency total = lerDoBanco(QStringLiteral("SELECT Qt_Unidade * Vl_UnitTabela FROM ItemCupomFiscal "
                                                             "WHERE Ic_Excluido = 0 AND No_CupomFiscal = %1 AND "
                                                             "No_Item = %2")
                                                  .arg(cupom)
                                                  .arg(i.numero))
                                       .paraCurrency();
            EXPECT_EQ(total.arredondado(2).unidades() / 100, i.valor) << i.numero;
        }
        EXPECT_EQ(vivos, contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND "
                                               "No_CupomFiscal = %1")
                                    .arg(cupom)));
        const Fechamento f = fechamento(cupom);
        EXPECT_EQ(noEcf.liquido(), qint64(f.liquido.paraDouble() * 100 + 0.5));
        EXPECT_EQ(noEcf.pago(), qint64(f.recebido.paraDouble() * 100 + 0.5));
        EXPECT_EQ(int(noEcf.pagamentos.size()), f.recebimentos);
    }
    int32_t cupomDaTela() { return tela->mObBOCupomFiscal().ObVO().No_CupomFiscal; }
    int32_t ultimoCupom() { return lerDoBanco(QStringLiteral("SELECT MAX(No_CupomFiscal) FROM CupomFiscal")).paraLong(); }
};

// The oldest marked dispensing of this computer's pumps is sold, paid in
// cash and concluded as an automatic coupon; another computer's is left.
TEST_F(BaixaDeAbastecimentoTest, AutomaticaVendeOMaisAntigoDesteComputador)
{
    ASSERT_TRUE(abrirTela());
    db::Recordset rs = proximo();
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong(), 101);
    ASSERT_TRUE(tela->BaixaAutomaticaVenda(rs));
    EXPECT_FALSE(tela->Ic_BaixaAutomaticaEmAndamento());
    const int32_t cupom = ultimoCupom();
    EXPECT_EQ(doItem("Cd_Abastecimento").paraLong(), 101);
    EXPECT_TRUE(baixado(101));
    EXPECT_FALSE(baixado(201)) << "another computer's dispensing";
    const Fechamento f = fechamento(cupom);
    EXPECT_TRUE(f.concluido);
    EXPECT_TRUE(f.automatica);
    EXPECT_EQ(f.liquido, Currency::deInteiro(120));
    EXPECT_EQ(f.recebido, f.liquido);
    conferirComAImpressora(cupom);
    EXPECT_EQ(ecf.estado().cupom.faseAtual(), FaseCupomECF::Fechado);
    EXPECT_EQ(proximo().valor(QStringLiteral("Cd_Abastecimento")).paraLong(), 103);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The discount granted when the nozzle was released lowers the unit price
// of the item; the cash receipt takes the net total.
TEST_F(BaixaDeAbastecimentoTest, AutomaticaComODescontoDaLiberacao)
{
    executarNoBanco({QStringLiteral("UPDATE Abastecimento SET Tx_DescontoAbastecimento = 10 WHERE Cd_Abastecimento = 101")});
    ASSERT_TRUE(abrirTela());
    db::Recordset rs = proximo();
    ASSERT_TRUE(tela->BaixaAutomaticaVenda(rs));
    const int32_t cupom = ultimoCupom();
    EXPECT_DOUBLE_EQ(doItem("Qt_Unidade").paraDouble(), 24);
    EXPECT_EQ(doItem("Vl_UnitTabela").paraCurrency(), Currency::deInteiro(5));
    EXPECT_EQ(doItem("Vl_AltDig").paraCurrency(), Currency::deDouble(0.5, 2));
    EXPECT_EQ(doItem("Vl_UnitVenda").paraCurrency(), Currency::deDouble(4.5, 2));
    const Fechamento f = fechamento(cupom);
    EXPECT_TRUE(f.concluido);
    EXPECT_EQ(f.liquido, Currency::deInteiro(108));
    EXPECT_EQ(f.recebido, Currency::deInteiro(108));
    conferirComAImpressora(cupom);
}

// A discount of 10 % on a price of 5,45 is 0,545 a litre: the even 0,54, the
// litre sold at 4,91, the printer charging the same.
TEST_F(BaixaDeAbastecimentoTest, DescontoDaLiberacaoEmpatadoVaiAoCentavoPar)
{
    executarNoBanco({QStringLiteral("UPDATE Abastecimento SET Tx_DescontoAbastecimento = 10, Vl_Preco = 5.45, "
                                    "Vl_Total = 130.8 WHERE Cd_Abastecimento = 101"),
                     QStringLiteral("UPDATE Produto SET Vl_Preco = 5.45 WHERE Cd_Produto = 1")});
    ASSERT_TRUE(abrirTela());
    db::Recordset rs = proximo();
    ASSERT_TRUE(tela->BaixaAutomaticaVenda(rs));
    const int32_t cupom = ultimoCupom();
    EXPECT_DOUBLE_EQ(doItem("Qt_Unidade").paraDouble(), 24);
    EXPECT_EQ(doItem("Vl_UnitTabela").paraCurrency(), Currency::deTextoSql(QStringLiteral("5.45")));
    EXPECT_EQ(doItem("Vl_AltDig").paraCurrency(), Currency::deTextoSql(QStringLiteral("0.54")));
    EXPECT_EQ(doItem("Vl_UnitVenda").paraCurrency(), Currency::deTextoSql(QStringLiteral("4.91")));
    const Fechamento f = fechamento(cupom);
    EXPECT_TRUE(f.concluido);
    EXPECT_EQ(f.liquido, Currency::deTextoSql(QStringLiteral("117.84")));
    conferirComAImpressora(cupom);
}

// A dispensing released to be paid by cheque: the CMC7 line recorded with
// the release is the receipt's, dated today as its consultation gives no
// later due date.
TEST_F(BaixaDeAbastecimentoTest, AutomaticaPorChequeComOCmc7DaLiberacao)
{
    executarNoBanco({QStringLiteral("UPDATE Abastecimento SET No_TipoPagamento = 2, Cd_Cmc7 = '%1' "
                                    "WHERE Cd_Abastecimento = 101")
                         .arg(Cheque)});
    ASSERT_TRUE(abrirTela());
    db::Recordset rs = proximo();
    ASSERT_TRUE(tela->BaixaAutomaticaVenda(rs));
    const int32_t cupom = ultimoCupom();
    const QString doRecebimento = QStringLiteral(" FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                                 "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %1")
                                      .arg(cupom);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT R.Cd_TipoRecebimento") + doRecebimento).paraLong(), 9);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT R.Cd_Cmc7Rec") + doRecebimento).paraString().trimmed(), Cheque);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT R.Dt_Recebimento") + doRecebimento).paraData().date(),
              QDate(2024, 3, 5));
    const Fechamento f = fechamento(cupom);
    EXPECT_TRUE(f.concluido);
    EXPECT_TRUE(f.automatica);
    EXPECT_EQ(f.recebido, Currency::deInteiro(120));
    conferirComAImpressora(cupom);
    EXPECT_EQ(ecf.estado().cupom.pagoNaForma(QStringLiteral("CHEQUE")), 12000);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// A step failing after the item was sold ends the automatic sale with the
// printer's error, reported to the caller, and leaves the screen out of the
// automatic sale; the item stays sold.
TEST_F(BaixaDeAbastecimentoTest, FalhaNoPagamentoTiraATelaDaBaixaAutomatica)
{
    ASSERT_TRUE(abrirTela());
    db::Recordset rs = proximo();
    ecf.injetarCodigo(QStringLiteral("EfetuaFormaPagamento"), 0, 10);
    try {
        tela->BaixaAutomaticaVenda(rs);
        ADD_FAILURE() << "the printer refused the payment";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.fonte().contains(QStringLiteral(" -> CupomFiscal.BaixaAutomaticaVenda, "))) << e.fonte().toStdString();
    }
    EXPECT_FALSE(tela->Ic_BaixaAutomaticaEmAndamento());
    EXPECT_TRUE(baixado(101));
    EXPECT_FALSE(fechamento(ultimoCupom()).concluido);
}

// The change's receipt failing during an automatic sale (the database
// gone as its connection opens) is shown and logged, and the sale goes on
// to its conclusion.
TEST_F(BaixaDeAbastecimentoTest, FalhaNoTrocoNaoInterrompeAAutomatica)
{
    ASSERT_TRUE(abrirTela());
    db::Recordset rs = proximo();
    VOSistema& ajustes = Vexo::ObBOSistema().ObVO();
    const int ouvinte = ajustes.MudouEstadoConexao.conectar([](const QString& metodo) {
        if (metodo == QLatin1String("CupomFiscal.GravarTroco"))
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("Servidor fora do ar"), QStringLiteral("VOSistema"));
    });
    const auto desligar = qScopeGuard([&] { ajustes.MudouEstadoConexao.desconectar(ouvinte); });
    teste::CaixaQueAnota anotadas;
    bool vendido = false;
    EXPECT_NO_THROW(vendido = tela->BaixaAutomaticaVenda(rs));
    EXPECT_TRUE(vendido);
    EXPECT_EQ(anotadas.textos.join(QLatin1Char('\n')).toStdString(), "Servidor fora do ar");
    EXPECT_TRUE(logDe(QStringLiteral("ZAV.log")).contains(QStringLiteral("CupomFiscal.GravarTroco")))
        << logDe(QStringLiteral("ZAV.log")).toStdString();
    EXPECT_FALSE(tela->Ic_BaixaAutomaticaEmAndamento());
    const Fechamento f = fechamento(ultimoCupom());
    EXPECT_TRUE(f.concluido);
    EXPECT_EQ(f.recebido, f.liquido);
    EXPECT_EQ(ecf.estado().cupom.faseAtual(), FaseCupomECF::Fechado);
}

// With no receipt type for cash available in sales the automatic sale
// fails before anything is opened.
TEST_F(BaixaDeAbastecimentoTest, AutomaticaSemTipoDeRecebimentoFalhaSemVender)
{
    executarNoBanco({QStringLiteral("UPDATE TipoRecebimento SET Fl_DisNaVenda = 0")});
    ASSERT_TRUE(abrirTela());
    db::Recordset rs = proximo();
    try {
        tela->BaixaAutomaticaVenda(rs);
        ADD_FAILURE() << "no receipt type to pay with";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    }
    EXPECT_FALSE(tela->Ic_BaixaAutomaticaEmAndamento());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 0);
}

// The quick sale refuses a screen whose coupon holds items.
TEST_F(BaixaDeAbastecimentoTest, RapidaRecusaCupomComItens)
{
    abrirVenda();
    natureza("PRODUTO");
    escrever("Qt_Unidade", QStringLiteral("1"));
    escrever("Cd_Produto", QStringLiteral("2"));
    passarPor("Cd_Produto");
    ASSERT_TRUE(concluirItem());
    caixas.esperar(CupomComItens, vbOK);
    EXPECT_FALSE(tela->BaixaRapidaVenda(1, 102, 21, 0, QString(), 0, 5, QString(), QString(), QDateTime()));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal")), 1);
    EXPECT_FALSE(baixado(102));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A dispensing its pump does not list (another pump's) is not sold.
TEST_F(BaixaDeAbastecimentoTest, RapidaNaoVendeAbastecimentoForaDaLista)
{
    ASSERT_TRUE(abrirTela());
    EXPECT_FALSE(tela->BaixaRapidaVenda(1, 201, 21, 0, QString(), 0, 5, QString(), QString(), QDateTime()));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Cd_Abastecimento = 201")), 0);
    EXPECT_FALSE(baixado(201));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

struct Recebimento {
    const char* caso;
    int32_t Cd_TipoRecebimento;
    const char* Cd_Cmc7Rec;
    const char* forma;
};

class BaixaRapidaPagaTest : public BaixaDeAbastecimentoTest, public ::testing::WithParamInterface<Recebimento> {};

// The quick sale of a dispensing on a settled condition: the item, the
// receipt of the whole net total by the type handed in, its payment line on
// the printer and the coupon concluded on both sides.
TEST_P(BaixaRapidaPagaTest, ConcluiOCupom)
{
    const Recebimento& r = GetParam();
    ASSERT_TRUE(abrirTela());
    ASSERT_TRUE(tela->BaixaRapidaVenda(1, 103, Tp_VendaAcertadaSemEmissaoNF, 4321, QString(), 0, r.Cd_TipoRecebimento,
                                       QLatin1String(r.Cd_Cmc7Rec), QStringLiteral("004567"),
                                       Data::civil(QDate(2024, 3, 5))));
    const int32_t cupom = ultimoCupom();
    EXPECT_EQ(doItem("Cd_Abastecimento").paraLong(), 103);
    EXPECT_TRUE(baixado(103));
    EXPECT_FALSE(baixado(101));
    const Fechamento f = fechamento(cupom);
    EXPECT_TRUE(f.concluido);
    EXPECT_FALSE(f.automatica);
    EXPECT_EQ(f.liquido, Currency::deInteiro(50));
    EXPECT_EQ(f.recebido, f.liquido);
    EXPECT_EQ(f.recebimentos, 1);
    const QString doRecebimento = QStringLiteral(" FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                                 "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %1")
                                      .arg(cupom);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT R.Cd_TipoRecebimento") + doRecebimento).paraLong(), r.Cd_TipoRecebimento);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT R.Cd_Cmc7Rec") + doRecebimento).paraString().trimmed(),
              QLatin1String(r.Cd_Cmc7Rec));
    conferirComAImpressora(cupom);
    EXPECT_EQ(ecf.estado().cupom.pagoNaForma(QLatin1String(r.forma)), 5000);
    EXPECT_EQ(ecf.estado().cupom.faseAtual(), FaseCupomECF::Fechado);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_TRUE(caixas.mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Tipos, BaixaRapidaPagaTest,
                         ::testing::Values(Recebimento{"Dinheiro", 5, "", "DINHEIRO"},
                                           Recebimento{"ChequeComCmc7", 9, "001023460180045675300123456782",
                                                       "CHEQUE"}),
                         [](const auto& info) { return std::string(info.param.caso); });

// Another point of sale on a connection of its own: in one transaction its
// coupon 9001 of printer 2 takes the dispensing as an item and, unless it
// is a station that never settles what it sells, marks it settled.
class OutroPontoDeVenda {
public:
    explicit OutroPontoDeVenda(const teste::BancoDeTeste& banco) { banco.apontar(m_estacao.ObVO()); }

    void vender(int32_t Cd_Abastecimento, bool baixar)
    {
        const QString rotulo = QStringLiteral("OutroPontoDeVenda");
        const QString dia = DialetoSql::date(Data::civil(QDate(2024, 3, 5)));
        m_estacao.AbrirConexao(rotulo);
        {
            TransacaoAberta transacao(m_estacao.ObVO(), rotulo);
            db::Connection& conexao = m_estacao.ObVO().ConnectionDb();
            conexao.Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                           "Dt_Emissao, Dt_Movimento, Tp_Venda) VALUES (1, 2, 9001, %1, %1, 21)")
                                .arg(dia));
            conexao.Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                           "No_CupomFiscal, Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, "
                                           "Vl_UnitTabela, Vl_UnitVenda, Cd_Bomba, Cd_Abastecimento) VALUES "
                                           "(1, 2, 9001, %1, 1, 1, 1, 5, 5, 1, %2)")
                                .arg(dia)
                                .arg(Cd_Abastecimento));
            if (baixar)
                conexao.Execute(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Abastecimento = %1")
                                    .arg(Cd_Abastecimento));
            transacao.gravar();
        }
        m_estacao.FecharConexao(rotulo);
    }

private:
    BOSistema m_estacao;
};

// Where the other point of sale's sale lands in this screen's item sale.
enum class Momento {
    // Before the screen reads the dispensing again to check it.
    AntesDaConferencia,
    // After the check, as the item sale opens its connection to write.
    AntesDaGravacao,
};

struct Disputa {
    const char* caso;
    Momento momento;
    bool outroBaixa;  // the other sale settles the dispensing with its item
    // What the cashier is asked, when anything, and what the log keeps, when
    // the cashier is told nothing.
    std::optional<Caixa> recusa;
    const char* registrado;
};

class DisputaPeloAbastecimentoTest : public BaixaDeAbastecimentoTest, public ::testing::WithParamInterface<Disputa> {};

// Two points of sale sell dispensing 102 at once through the quick sale:
// the other one's item holds it; this screen's sale is refused (the cashier
// told, or, when another item already carries the dispensing, the check's
// error logged and the dispensing settled) and writes nothing of its item;
// its printer's coupon stays open with no item, as its database row.
TEST_P(DisputaPeloAbastecimentoTest, UmSoCupomLevaOAbastecimento)
{
    const Disputa& d = GetParam();
    ASSERT_TRUE(abrirTela());
    OutroPontoDeVenda outro(banco);
    bool vendido = false;
    int cardexDoOutro = -1;
    const auto conexao = QObject::connect(&Vexo::ObBOSistema(), &BOSistema::MudouEstadoConexao, [&](const QString& quem) {
        if (vendido || quem != QStringLiteral("CupomFiscal.VenderItem"))
            return;
        // The item takes its number once the dispensing was checked.
        const bool conferido = tela->mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO().No_Item != 0;
        if (d.momento == Momento::AntesDaConferencia || conferido) {
            vendido = true;
            outro.vender(102, d.outroBaixa);
            cardexDoOutro = contar(QStringLiteral("SELECT COUNT(*) FROM Cardex"));
        }
    });
    if (d.recusa)
        caixas.esperar(*d.recusa, vbYes);
    const bool vendeu = tela->BaixaRapidaVenda(1, 102, Tp_VendaAcertadaSemEmissaoNF, 0, QString(), 0, 5, QString(),
                                               QString(), Data::civil(QDate(2024, 3, 5)));
    QObject::disconnect(conexao);
    ASSERT_TRUE(vendido);
    EXPECT_FALSE(vendeu);
    EXPECT_EQ(caixas.pendentes(), 0u);
    if (d.registrado) {
        EXPECT_TRUE(logDe(QStringLiteral("ZAV.log")).contains(QString::fromUtf8(d.registrado))) << d.registrado;
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE Ic_Excluido = 0 AND "
                                    "Cd_Abastecimento = 102")),
              1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE No_Impressora = 2")), 1);
    EXPECT_TRUE(baixado(102));
    const int32_t cupom = cupomDaTela();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE No_Impressora = 1")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Cardex")), cardexDoOutro) << "no stock card of its own";
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_EQ(ecf.estado().cupom.faseAtual(), FaseCupomECF::Itens);
    EXPECT_EQ(fechamento(cupom).liquido, Currency());
    conferirComAImpressora(cupom);
}

INSTANTIATE_TEST_SUITE_P(
    Momentos, DisputaPeloAbastecimentoTest,
    ::testing::Values(
        Disputa{"VendidoAntesDaConferencia", Momento::AntesDaConferencia, true,
                Caixa{QStringLiteral("Esse abastecimento já foi baixado, escolha 'sim' para continuar."),
                      QStringLiteral("Abastecimento baixado"), vbYesNo, vbExclamation, vbDefaultButton2},
                nullptr},
        Disputa{"ItemSemBaixaAntesDaGravacao", Momento::AntesDaGravacao, false, std::nullopt,
                "Erro na conferencia da baixa, o abastecimento já foi baixado anteriormente"}),
    [](const auto& info) { return std::string(info.param.caso); });

}  // namespace
