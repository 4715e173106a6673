/*
 * Exercises the check of one day's books: dispensings, coupons, receipts, shift totals, fuel book
 * pages, the day's closing record and the printer's counters. The fixture writes a day in which
 * all of these agree, keeping the rows in the database and the printer's state in a plain member,
 * and both go to the check together. The tests then expect silence, leave out parts of the check,
 * or spoil one book and look for its line. The figures depend on one another, so a change to a
 * quantity has to be carried through shift, page and expected lines.
 */
#include "ConferenciaDoDia.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"

#include <gtest/gtest.h>

namespace {

// The expected lines spell this day and its eve as 2027-05-10 and 2027-05-09, so they change with
// it.
const QDate Dia(2027, 5, 10);

QString data(const QDate& d = Dia)
{
    return DialetoSql::date(Data::civil(d));
}

// The demonstration station's day sold and closed as the road leaves it:
// 10 l of the first fuel at pump 1 after which a 5 l calibration, and 20 l
// of the second at pump 5, each sold on a coupon of its own in shift 20 and
// paid in cash, the shift closed and conferred with its totals, both pages
// of the day and the day's record; the printer's numbers past both coupons.
class ConferenciaDoDia : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        estacao.preparar();
        // The book starts on the eve, so that the day's pages have a previous closing for their
        // openings to be compared with.
        estacao.iniciarLivroEm(Dia.addDays(-1));
        venda(1, QStringLiteral("04"), EstacaoDemo::Combustivel, 10, 1010);
        // The calibration moves the same nozzle's meter from 1010 to 1015, and at 09:30 it is that
        // nozzle's last dispensing of the day. No coupon item refers to it, and it stays with
        // Ic_Baixado at 0 without giving a line.
        estacao.executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, "
                                        "De_EnderecoLogicoBico, Dt_Termino, Qt_Litros, Vl_Preco, Vl_Total, Ic_Afericao, "
                                        "No_EncerranteFechamento, No_Contador, Ic_Baixado, Cd_Caixa) VALUES (1, 3, '04', "
                                        "'%1 09:30:00', 5, 5.999, 29.995, 1, 1015, 3, 0, %2)")
                             .arg(Dia.toString(Qt::ISODate))
                             .arg(Afericoes));
        venda(2, QStringLiteral("C5"), EstacaoDemo::SegundoCombustivel, 20, 1020);
        // 179.97 is the two coupons' 59.99 + 119.98, and the credits' 359.94 is Vl_Recebimentos
        // plus Vl_VendaCredito, 179.97 each. The shift is number 20; EstacaoDemo::Caixa goes into
        // the employee's column.
        estacao.executar(QStringLiteral(
            "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Dt_Abertura, Cd_Situacao, Fl_Conferido, "
            "Cd_TipoCaixa, Vl_TotCombustiveisVend, Vl_TotProdutosVend, Vl_TotServicos, Vl_DescontoCF, "
            "Vl_Recebimentos, Vl_Suprimento, Vl_TotContasRec, Vl_VendaCredito, Vl_AbastecimentosPendentes, "
            "Vl_OutrosDebitos, Vl_OutrosCreditos, Vl_TotDebitos, Vl_TotCreditos) VALUES (1, 20, %1, %2, 3, 1, 1, "
            "179.97, 0, 0, 0, 179.97, 0, 0, 179.97, 0, 0, 0, 179.97, 359.94)")
                             .arg(EstacaoDemo::Caixa)
                             .arg(data()));
        // The calibration's shift is the attendant's, still open, whose totals are not kept.
        pagina(EstacaoDemo::Combustivel, {{1, 1015, 10, 5}, {2, 1000, 0, 0}, {3, 1000, 0, 0}, {4, 1000, 0, 0}}, 10, 59.99);
        // Each nozzle's closing is its opening plus sales plus calibrations: 1000 + 20 + 0 = 1020
        // here, 1000 + 10 + 5 = 1015 for nozzle 1 above. The calibrated 5 l stay out of the page's
        // litres and value.
        pagina(EstacaoDemo::SegundoCombustivel, {{5, 1020, 20, 0}}, 20, 119.98);
        estacao.executar(QStringLiteral("INSERT INTO FecDiario (Cd_PessoaUsuaria, Dt_FecDiario, Ds_Resultado) VALUES "
                                        "(1, %1, 'Realizado com sucesso!')")
                             .arg(data()));
        estacao.executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(data()));
        // Both counters stand at 2 because venda() uses n as the coupon's number and as its
        // counter, and the last coupon is 2.
        impressora.coo = 2;
        impressora.ccf = 2;
    }

    static constexpr int Afericoes = EstacaoDemo::Turno;

    // Dispensing, coupon, item and cash receipt n, of `litros` at the box's price.
    void venda(int n, const QString& bico, int32_t produto, double litros, double encerrante)
    {
        // Rounded to cents once and used as text in dispensing, coupon and receipt, so the three
        // hold the same amount: 10 l give 59.99, 20 l give 119.98.
        const QString total = QString::number(litros * 5.999, 'f', 2);
        const QString dia = Dia.toString(Qt::ISODate);
        estacao.executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, "
                                        "De_EnderecoLogicoBico, Dt_Termino, Qt_Litros, Vl_Preco, Vl_Total, Ic_Afericao, "
                                        "No_EncerranteFechamento, No_Contador, Ic_Baixado, Cd_Caixa) VALUES (1, %1, '%2', "
                                        "'%3 0%1:00:00', %4, 5.999, %5, 0, %6, %1, 1, %7)")
                             .arg(n)
                             .arg(bico, dia)
                             .arg(litros)
                             .arg(total)
                             .arg(encerrante)
                             .arg(EstacaoDemo::Turno));
        estacao.executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "No_ContadorCupomFiscal, Dt_Emissao, Dt_Movimento, Vl_TotalLiquido, Vl_Total, "
                                        "Vl_DescontoCF, Vl_GTotal, Ic_CupomConcluido, Ic_Excluido, Tp_Venda, Cd_Caixa) "
                                        "VALUES (1, 1, %1, %1, %2, %2, %3, %3, 0, %3, 1, 0, 20, 20)")
                             .arg(n)
                             .arg(data(), total));
        // Cd_Abastecimento ties the item to its dispensing; through it a dispensing counts as
        // sold.
        estacao.executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_Abastecimento, "
                                        "Ic_Excluido) VALUES (1, 1, %1, %2, 1, %3, %4, 5.999, %1, 0)")
                             .arg(n)
                             .arg(data())
                             .arg(produto)
                             .arg(litros));
        estacao.executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Dt_Lancamento, "
                                        "Vl_Recebimento, Tp_DocDebito, Ic_Suprimento, Cd_Caixa, Cd_TipoRecebimento) "
                                        "VALUES (1, %1, %2, %3, 20, 0, 20, %4)")
                             .arg(n)
                             .arg(data(), total)
                             .arg(EstacaoDemo::Dinheiro));
        // Without this link the receipt would stand in the shift but belong to no coupon.
        estacao.executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %1)")
                             .arg(n)
                             .arg(data()));
    }

    struct Bico {
        int bomba;
        // Meter reading at closing, then litres sold and litres calibrated. The initializer lists
        // in SetUp rely on this order, and swapping two of these doubles would still compile.
        double fechamento, venda, afericoes;
    };
    // The day's page, every nozzle opening at the box's 1,000 l.
    void pagina(int32_t produto, std::initializer_list<Bico> bicos, double litros, double valor)
    {
        QString colunas, valores;
        int n = 0;
        for (const Bico& b : bicos) {
            ++n;
            // The column suffix is the nozzle's place in the list, not its pump number: pump 5,
            // alone on the second fuel's page, fills No_Bico1 and its companions.
            colunas += QStringLiteral(", No_Bico%1, No_EncAbe%1, No_EncFec%1, Qt_Venda%1, Qt_Afericoes%1").arg(n);
            valores += QStringLiteral(", %1, 1000, %2, %3, %4").arg(b.bomba).arg(b.fechamento).arg(b.venda).arg(b.afericoes);
        }
        // Both lists begin with a comma, so they attach straight after Vl_VendasDia and its value.
        // Names and values come from the same loop and stay paired. The sheet is number 2, the one
        // after the eve's.
        estacao.executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, Qt_VendaDia, "
                                        "Vl_VendasDia%1) VALUES (1, %2, %3, 2, %4, %5%6)")
                             .arg(colunas)
                             .arg(produto)
                             .arg(data())
                             .arg(litros)
                             .arg(valor)
                             .arg(valores));
    }

    teste::EstacaoDaEstrada estacao;
    // Starts afresh for each test, as gtest builds a new fixture object; SetUp sets only the two
    // counters.
    EstadoECF impressora;
};

// Shows that the untouched day is silent, without which the line counts of the cases below would
// mean nothing.
TEST_F(ConferenciaDoDia, LivrosQueConcordamNaoDaoLinha)
{
    EXPECT_EQ(teste::divergenciasDoDia(impressora, estacao, Dia).join(QLatin1Char('\n')).toStdString(), "");
}

// A day not yet closed nor booked is checked for its shifts and its sale
// alone; the parts left out would each give their line.
TEST_F(ConferenciaDoDia, DiaAindaAbertoConfereSoOsTurnosEAVenda)
{
    estacao.executar(QStringLiteral("DELETE FROM FecDiario"));
    estacao.executar(QStringLiteral("DELETE FROM Lmc WHERE Dt_Lmc = %1").arg(data()));
    // The first flag asks for the day's closing record, the second for the fuel pages. Each is
    // turned on alone to show that the silence here comes from the flags and not from the check
    // missing the deleted rows.
    EXPECT_EQ(teste::divergenciasDoDia(impressora, estacao, Dia, {false, false}).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(teste::divergenciasDoDia(impressora, estacao, Dia, {true, false}).size(), 1) << "the day's record";
    EXPECT_EQ(teste::divergenciasDoDia(impressora, estacao, Dia, {false, true}).size(), 2) << "each fuel's page";
    // Only the fuels' total is spoiled; Vl_TotDebitos keeps its 179.97 and gives no line, so a
    // single line is expected.
    estacao.executar(QStringLiteral("UPDATE Caixa SET Vl_TotCombustiveisVend = 0 WHERE Cd_Caixa = 20"));
    EXPECT_EQ(teste::divergenciasDoDia(impressora, estacao, Dia, {false, false}).size(), 1) << "the shift's fuels";
}

struct Estrago {
    const char* nome;
    // $DIA stands for the day's SQL date and may be absent.
    const char* sql;
    const char* linha;  // a piece of the one line it gives
    // How many lines the whole answer has, which catches a fault that spills over into other
    // books.
    int linhas;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Estrago;
// without it a failing case would be shown as raw bytes.
void PrintTo(const Estrago& e, std::ostream* os)
{
    *os << e.nome;
}

class EstragoNoDia : public ConferenciaDoDia, public ::testing::WithParamInterface<Estrago> {};

// Each spoiled book, and only it, is told.
TEST_P(EstragoNoDia, DaSuaLinha)
{
    const Estrago& e = GetParam();
    // Unlike QString::arg, replace leaves a text without the mark as it is and prints no warning,
    // so each case goes the same way.
    estacao.executar(QString::fromUtf8(e.sql).replace(QStringLiteral("$DIA"), data()));
    const QStringList d = teste::divergenciasDoDia(impressora, estacao, Dia);
    // The count and the text are checked separately, and both print the full answer: the right
    // piece among unexpected lines fails here, the right number of wrong lines fails below.
    EXPECT_EQ(d.size(), e.linhas) << d.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(d.join(QLatin1Char('\n')).contains(QString::fromUtf8(e.linha))) << d.join(QLatin1Char('\n')).toStdString();
}

// In AfericaoVendida the meter still adds up, 1000 + 15 + 0 = 1015, so the closing is not told;
// the nozzle's sale and the page's sum are, hence 2. FechamentoQueNaoEhOUltimoAbastecimento puts
// the closing back to 1010, the sale's reading, while the calibration ended at 1015.
// ItemForaDoTurno keeps only the first coupon's 59.99 in fuels and debits, two stored totals and
// so two lines.
INSTANTIATE_TEST_SUITE_P(
    Livros, EstragoNoDia,
    ::testing::Values(
        // The coupon's second item left out of the closed shift: its fuels and its debits.
        Estrago{"ItemForaDoTurno", "UPDATE Caixa SET Vl_TotCombustiveisVend = 59.99, Vl_TotDebitos = 59.99 WHERE Cd_Caixa = 20",
                "caixa 20: Vl_TotCombustiveisVend guardado 59.99, as linhas somam 179.97", 2},
        Estrago{"RecebimentoForaDoTurno", "UPDATE Caixa SET Vl_Recebimentos = 59.99 WHERE Cd_Caixa = 20",
                "caixa 20: Vl_Recebimentos guardado 59.99, as linhas somam 179.97", 1},
        Estrago{"SemRegistroDoDia", "DELETE FROM FecDiario", "fechamento de 2027-05-10: ", 1},
        Estrago{"UltimoFechamentoNaoMovido", "UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = '2027-05-09 00:00:00'",
                "último fechamento 2027-05-09", 1},
        Estrago{"SemPaginaDoSegundo", "DELETE FROM Lmc WHERE Cd_Produto = 11 AND Dt_Lmc = $DIA",
                "LMC do produto 11: 0 páginas", 1},
        Estrago{"AberturaQueNaoEhOFechamentoAnterior", "UPDATE Lmc SET No_EncAbe2 = 1001 WHERE Dt_Lmc = $DIA AND Cd_Produto = 10",
                "LMC do produto 10 bico 2: abre em 1001", 1},
        Estrago{"FechamentoQueNaoEhOUltimoAbastecimento",
                "UPDATE Lmc SET No_EncFec1 = 1010 WHERE Dt_Lmc = $DIA AND Cd_Produto = 10",
                "LMC do produto 10 bico 1: fecha em 1010", 1},
        // The calibration taken for a sale: the nozzle and the page's sums.
        Estrago{"AfericaoVendida", "UPDATE Lmc SET Qt_Venda1 = 15, Qt_Afericoes1 = 0 WHERE Dt_Lmc = $DIA AND Cd_Produto = 10",
                "LMC do produto 10 bico 1: vendeu 15", 2},
        Estrago{"ValorDoDia", "UPDATE Lmc SET Vl_VendasDia = 100 WHERE Dt_Lmc = $DIA AND Cd_Produto = 11",
                "LMC do produto 11: valor do dia 100", 1},
        Estrago{"AbastecimentoVendidoEPendente", "UPDATE Abastecimento SET Ic_Baixado = 0 WHERE Cd_Abastecimento = 2",
                "abastecimentos vendidos e não baixados", 1}),
    [](const ::testing::TestParamInfo<Estrago>& i) { return std::string(i.param.nome); });

}  // namespace
