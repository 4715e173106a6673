/*
 * Checks how one dispensing record is inserted, found, updated and settled, comparing what the
 * data access object reports with columns read directly from the table. Tests fill the object's
 * own record, call an operation on it and then look at the row. Settlement depends on coupon items
 * that carry the dispensing's code, so those tests write coupons and items first. The last test
 * runs two sales in parallel threads, with separate connections, to show that one dispensing ends
 * on a single coupon.
 */
#include "CuponsDeTeste.h"
#include "LinhasDoPatio.h"

#include "Connection.h"
#include "DALAbastecimento.h"
#include "TransacaoAberta.h"

#include <functional>
#include <latch>
#include <thread>

namespace {

using teste::erroDe;

// The concurrent sale test compares this number as the text 8004026f, so the two must change
// together.
constexpr int32_t BaixadoAnteriormente = ErroNumero::hr(0x8004026F);
constexpr int32_t NaoBaixado = ErroNumero::hr(0x80040660);

class DALAbastecimentoTest : public teste::CuponsNoBanco<DALAbastecimento> {
protected:
    // The lambda holds this fixture's pointer and writes through its connection, so it must not be
    // used after the fixture is gone or while that connection is closed.
    patio::Executar executor()
    {
        return [this](const QString& sql) { executar(sql); };
    }

    // A dispensing of company 1 at nozzle "A1" as the automation box reports it.
    VOAbastecimento& registro(int32_t codigo)
    {
        // This is the record inside dal, not a copy: what a test changes through the returned
        // reference is what the next dal call works on.
        VOAbastecimento& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Abastecimento = codigo;
        vo.De_EnderecoLogicoBico = QStringLiteral("A1");
        vo.Dt_Termino = Data::civil(QDate(2024, 3, 5), QTime(14, 5, 9));
        vo.Vl_Preco = teste::reais("5.0000");
        vo.Vl_Total = teste::reais("50.0000");
        // More digits than single precision holds, and different from the 10 litres that 50.0000 /
        // 5.0000 gives, so a test can tell the two quantities apart.
        vo.Qt_LitrosAutomacao = 10.123456789;
        vo.setNo_EncerranteFechamento(1234.57);
        vo.Cd_Veiculo = QStringLiteral("ABC1234");
        vo.Cd_Cmc7 = QStringLiteral("0012345678");
        vo.Tx_DescontoAbastecimento = teste::reais("2.5000");
        vo.No_Hodometro = 98765;
        return vo;
    }

    // Reads the cell with plain SQL, so a mistake shared by the object's own write and read cannot
    // hide. The row must exist for the answer to mean anything.
    Variant coluna(int32_t codigo, const char* nome)
    {
        return ler(QStringLiteral("SELECT %1 FROM Abastecimento WHERE Cd_Abastecimento = %2")
                       .arg(QLatin1String(nome), QString::number(codigo)),
                   QLatin1String(nome));
    }

    bool baixado(int32_t codigo) { return coluna(codigo, "Ic_Baixado").paraBoolean(); }

    // Writes one coupon with one item per count: 2 gives coupons 101 and 102, both pointing at the
    // same dispensing, and 0 writes nothing.
    void itensDoAbastecimento(int32_t codigo, int quantos)
    {
        for (int i = 1; i <= quantos; ++i) {
            cupom(1, 100 + i, teste::dia(5));
            item(1, 100 + i, teste::dia(5), 1, 1, "10", "5", {{"Cd_Abastecimento", QString::number(codigo)}});
        }
    }
};

// One change to the standard record and the cell it should produce. The type of esperado also
// picks the comparison: Null, text or number.
struct CasoDeInclusao {
    const char* nome;
    std::function<void(VOAbastecimento&)> mudar;
    const char* coluna;
    Variant esperado;
};

// The insert writes the record as it stands, cut to its columns.
TEST_F(DALAbastecimentoTest, InclusaoCortaTextosAnulaVaziosECalculaLitros)
{
    // The expected cells show the column widths: ten characters of plate are kept as eight, three
    // of address as two. Empty text becomes Null, while a zero shift stays 0. Litres come from
    // total over price, 50 / 5 = 10, and a zero price gives 0 litres instead of a failed division.
    const std::vector<CasoDeInclusao> casos{
        {"aspas na placa", [](VOAbastecimento& vo) { vo.Cd_Veiculo = QStringLiteral("O'B1234"); }, "Cd_Veiculo",
         QStringLiteral("O'B1234")},
        {"placa de 10", [](VOAbastecimento& vo) { vo.Cd_Veiculo = QStringLiteral("ABC1234567"); }, "Cd_Veiculo",
         QStringLiteral("ABC12345")},
        {"placa vazia", [](VOAbastecimento& vo) { vo.Cd_Veiculo.clear(); }, "Cd_Veiculo", Variant::null()},
        {"endereco de 3",
         [](VOAbastecimento& vo) { vo.De_EnderecoLogicoBico = QStringLiteral("B27"); },
         "De_EnderecoLogicoBico", QStringLiteral("B2")},
        {"CMC7 vazio", [](VOAbastecimento& vo) { vo.Cd_Cmc7.clear(); }, "Cd_Cmc7", Variant::null()},
        {"preco zero", [](VOAbastecimento& vo) { vo.Vl_Preco = Currency(); }, "Qt_Litros", 0.0},
        {"litros do total", [](VOAbastecimento&) {}, "Qt_Litros", 10.0},
        {"caixa zero fica zero", [](VOAbastecimento& vo) { vo.Cd_Caixa = 0; }, "Cd_Caixa", 0},
    };
    int32_t codigo = 10;
    for (const CasoDeInclusao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Codes run from 11 to 18, a new row for each case, so no reset of the table is needed
        // between them.
        VOAbastecimento& vo = registro(++codigo);
        caso.mudar(vo);
        dal.Incluir();
        const Variant lido = coluna(codigo, caso.coluna);
        if (caso.esperado.ehNull())
            EXPECT_TRUE(lido.ehNull()) << lido.paraString().toStdString();
        else if (caso.esperado.tipo() == VarType::String)
            EXPECT_EQ(lido.paraString(), caso.esperado.paraString());
        else
            EXPECT_DOUBLE_EQ(lido.paraDouble(), caso.esperado.paraDouble());
    }
}

TEST_F(DALAbastecimentoTest, InclusaoLidaDeVoltaComoFoiGravada)
{
    registro(7);
    dal.Incluir();

    // Clearing the record and giving back just the key means that the values checked below come
    // from the row, not from what registro left in memory.
    dal.ObVO().Default();
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().Cd_Abastecimento = 7;
    const VOAbastecimento& lido = dal.Consultar();
    EXPECT_EQ(lido.Dt_Termino, Data::civil(QDate(2024, 3, 5), QTime(14, 5, 9)));
    EXPECT_EQ(lido.Vl_Total, teste::reais("50.0000"));
    EXPECT_DOUBLE_EQ(lido.Qt_Litros(), 10);
    // Through single precision: seven significant digits.
    EXPECT_DOUBLE_EQ(lido.Qt_LitrosAutomacao, 10.123457);
    EXPECT_DOUBLE_EQ(lido.No_EncerranteFechamento(), 1234.57);
    EXPECT_EQ(lido.Cd_Veiculo, QStringLiteral("ABC1234"));
    EXPECT_EQ(lido.Cd_Cmc7, QStringLiteral("0012345678"));
    EXPECT_EQ(lido.Tx_DescontoAbastecimento, teste::reais("2.5000"));
    EXPECT_EQ(lido.No_Hodometro, 98765);
    // registro sets neither the payment type nor the settled flag, so these two checks cover the
    // values that Default gave before the insert.
    EXPECT_EQ(lido.No_TipoPagamento, PagamentoCredito);
    EXPECT_FALSE(lido.Ic_Baixado);
}

// Without the code the nozzle and its closing totaliser find the row, to the
// two decimals the record keeps, also when the row holds a longer reading.
TEST_F(DALAbastecimentoTest, BicoEEncerranteComDuasCasasAchamOAbastecimento)
{
    registro(7);
    dal.Incluir();
    // 1300.249999 must be found as 1300.25. Row 9, at 1234.5, sits close to row 7's 1234.57, so a
    // match on fewer decimals would confuse them.
    patio::abastecimento(executor(), {.codigo = 8, .endereco = "A1", .encerrante = 1300.249999});
    patio::abastecimento(executor(), {.codigo = 9, .endereco = "A1", .encerrante = 1234.5});

    for (const auto& [encerrante, codigo] : {std::pair{1234.57, 7}, {1300.25, 8}, {1234.5, 9}}) {
        SCOPED_TRACE(encerrante);
        VOAbastecimento& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.De_EnderecoLogicoBico = QStringLiteral("A1");
        vo.setNo_EncerranteFechamento(encerrante);
        EXPECT_EQ(dal.Consultar().Cd_Abastecimento, codigo);
    }

    // An update by the same key keeps the row's code and tells it.
    VOAbastecimento& vo = registro(0);
    vo.Cd_Caixa = 44;
    dal.Alterar();
    EXPECT_EQ(vo.Cd_Abastecimento, 7);
    EXPECT_EQ(coluna(7, "Cd_Caixa").paraLong(), 44);
    // Still three rows: the update with code 0 changed row 7 and inserted nothing.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Abastecimento"), QStringLiteral("n")).paraLong(), 3);
}

TEST_F(DALAbastecimentoTest, SemCodigoNemEncerranteFaltaAChave)
{
    VOAbastecimento& vo = registro(0);
    // A closing totaliser of 0 counts as not given, so the nozzle address A1 alone is not accepted
    // as a key.
    vo.setNo_EncerranteFechamento(0);
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(erroDe([&] { dal.Alterar(true); }).numero(), ErroNumero::ChaveNaoInformada);
    // Filling the record again restores totaliser 1234.57, yet Excluir still reports a missing
    // key: nozzle and totaliser serve to read and update, not to delete. It also puts A1 back, so
    // the check for an empty address below has something to prove.
    registro(0);
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(dal.ObVO().De_EnderecoLogicoBico.isEmpty()) << "Excluir resets the record";
}

// The check of a settlement counts the coupon items carrying the dispensing.
TEST_F(DALAbastecimentoTest, ConferirBaixaPelosItensDoAbastecimento)
{
    struct Caso {
        int itens;
        int32_t erro;
        bool baixadoDepois;
    };
    int32_t codigo = 20;
    // One item is the correct state and passes without marking the row. No item raises NaoBaixado
    // and leaves the row open. Two items raise BaixadoAnteriormente and also leave the row marked
    // as settled, so a failed check can still change the table.
    for (const Caso& caso : {Caso{0, NaoBaixado, false}, Caso{1, 0, false}, Caso{2, BaixadoAnteriormente, true}}) {
        SCOPED_TRACE(caso.itens);
        // The cases reuse coupon numbers from 101 on, so the previous rows must go first. Items
        // are removed before the coupons they belong to.
        executar(QStringLiteral("DELETE FROM ItemCupomFiscal"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        patio::abastecimento(executor(), {.codigo = ++codigo, .endereco = "A1"});
        itensDoAbastecimento(codigo, caso.itens);
        dal.ObVO().Cd_Abastecimento = codigo;
        if (caso.erro == 0) {
            EXPECT_TRUE(dal.ConferirBaixa());
        } else {
            const Erro e = erroDe([&] { dal.ConferirBaixa(); });
            EXPECT_EQ(e.numero(), caso.erro);
            EXPECT_EQ(e.fonte(),
                      QStringLiteral(" -> DALAbastecimento.ConferirBaixa,  -> DALAbastecimento.ConferirBaixa"));
        }
        EXPECT_EQ(baixado(codigo), caso.baixadoDepois);
    }
}

TEST_F(DALAbastecimentoTest, BaixarAbastecimentoMarcaALinhaETambemSemLinha)
{
    patio::abastecimento(executor(), {.codigo = 7, .endereco = "A1"});
    patio::abastecimento(executor(), {.codigo = 8, .endereco = "A1"});
    dal.ObVO().Cd_Abastecimento = 7;
    EXPECT_TRUE(dal.BaixarAbastecimento());
    EXPECT_TRUE(baixado(7));
    EXPECT_FALSE(baixado(8));
    // No row has code 99 and the answer is still true, so callers cannot take true as proof that a
    // row was marked.
    dal.ObVO().Cd_Abastecimento = 99;
    EXPECT_TRUE(dal.BaixarAbastecimento());
}

// Adds a complete sale that can run in its own thread, sharing with the fixture just the test
// database it is pointed at.
class VendaConcorrenteTest : public DALAbastecimentoTest {
protected:
    // One station selling dispensing 7 on its own coupon through the sale's
    // data-access steps, in one transaction on its own connection; true when
    // it sold it, else what stopped it.
    bool vender(std::latch& largada, int32_t numeroDoCupom, QString& motivo)
    {
        // The system object, connection and data access object are all local to the call. Two
        // threads using the fixture's sistema or dal would share one connection and one record,
        // and there would be no two transactions to compete.
        VOSistema estacao;
        banco.apontar(estacao);
        VOEmpresaUsuaria suaEmpresa;
        suaEmpresa.setCd_PessoaUsuaria(1);
        estacao.setObVOEmpresaUsuaria(&suaEmpresa);
        estacao.AbrirConexao(QStringLiteral("Tela"));
        DALAbastecimento dalDaEstacao;
        dalDaEstacao.setObVOSistema(&estacao);
        VOAbastecimento& vo = dalDaEstacao.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Abastecimento = 7;
        bool vendido = false;
        // Waits until both stations have connected, so connection time does not put one sale well
        // ahead of the other.
        largada.arrive_and_wait();
        try {
            TransacaoAberta transacao(estacao, QStringLiteral("Tela"));
            dalDaEstacao.Consultar();
            // vo refers to the record that Consultar has just filled, so this is the flag as read
            // inside the transaction.
            if (vo.Ic_Baixado) {
                motivo = QStringLiteral("baixado");
            } else {
                vo.Ic_Baixado = true;
                dalDaEstacao.Alterar();
                estacao.ConnectionDb().Execute(
                    QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                   "Dt_Emissao, No_Item, Cd_Produto, Cd_Abastecimento) VALUES (1, 1, %1, %2, 1, 1, 7)")
                        .arg(numeroDoCupom)
                        .arg(teste::dia(5)));
                // Must follow the insert, because the check counts this sale's own item: with none
                // it would raise NaoBaixado. It must also come before gravar, so that a second
                // item found here stops the sale while it can still be dropped.
                dalDaEstacao.ConferirBaixa();
                transacao.gravar();
                vendido = true;
            }
        } catch (const Erro& e) {
            // The unsigned cast gives the plain eight hexadecimal digits, such as 8004026f, that
            // the test compares.
            motivo = QString::number(static_cast<uint32_t>(e.numero()), 16);
        }
        estacao.FecharConexao(QStringLiteral("Tela"));
        return vendido;
    }
};

// Two stations settle one dispensing at once: one sale holds it, the other
// finds it settled or is refused, and leaves nothing behind.
TEST_F(VendaConcorrenteTest, SoUmaVendaLevaOAbastecimento)
{
    // The dispensing and both coupons are written before the threads start, so the sales compete
    // just for the settlement and the item.
    patio::abastecimento(executor(), {.codigo = 7, .endereco = "A1"});
    cupom(1, 4521, teste::dia(5));
    cupom(1, 4522, teste::dia(5));
    sistema.FecharConexao(QStringLiteral("Teste"));
    bool vendidoA = false, vendidoB = false;
    QString motivoA, motivoB;
    {
        // The count matches the two threads; with a higher one both would wait forever. Both are
        // joined before the latch leaves scope.
        std::latch largada(2);
        std::thread a([&] { vendidoA = vender(largada, 4521, motivoA); });
        std::thread b([&] { vendidoB = vender(largada, 4522, motivoB); });
        a.join();
        b.join();
    }
    sistema.AbrirConexao(QStringLiteral("Teste"));
    // Fails when both sold and also when neither did. Past this point exactly one motive belongs
    // to a refused sale.
    ASSERT_NE(vendidoA, vendidoB) << motivoA.toStdString() << " | " << motivoB.toStdString();
    const QString motivo = vendidoA ? motivoB : motivoA;
    // The loser either read the row after the winner had settled it, or got as far as
    // ConferirBaixa and was refused for a second item. A different error, such as one raised by a
    // lock, fails the test.
    EXPECT_TRUE(motivo == QStringLiteral("baixado") || motivo == QStringLiteral("8004026f")) << motivo.toStdString();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM ItemCupomFiscal WHERE Cd_Abastecimento = 7"),
                  QStringLiteral("n"))
                  .paraLong(),
              1);
    EXPECT_TRUE(baixado(7));
}

}  // namespace
