/*
 * Generates, withdraws and repeats the pages of a daily fuel book on a test database and compares
 * what the tables hold afterwards. A test starts from the worked day, 31/03/2027 with 30/03
 * closed, may change it by SQL, calls BOFecDiario or BOLmc and reads the result back as short text
 * lines. A gain or loss shows in three places that must agree: the page's closing stock, a ledger
 * entry and the pipe system's pending difference. The company's row is also held by the system
 * object, so a test that changes the last closing reads it again. Actions installed at stopping
 * points have to be removed after use.
 */
#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "BOLmc.h"
#include "AndamentoGravado.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "PontoDeParada.h"
#include "RetratoDoDia.h"

#include <functional>
#include <thread>
#include <vector>

namespace {

// The parameterized suites below derive from this fixture, so a helper changed here changes what
// they compare. Its reading helpers return lines in a fixed order, which lets a test check a whole
// table against one list.
class LivroDoDiaTest : public DiaDoLivroDeTeste {
protected:
    // Takes the day out through BOFecDiario, which puts a refusal after the text the caller
    // already had. The object is made anew for the call, so nothing set for an earlier day carries
    // over.
    bool excluir(QString& texto, int d = 31)
    {
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(d);
        return fechamento.ExcluirLmc(texto);
    }
    // The book's own members, without the day-closing object's lock and
    // its refusal of a day already in the book.
    bool gerarNoLivro(QString& texto, const QDateTime& d)
    {
        // Works on a day that already has its page, which is how the tests generate a day twice
        // without withdrawing it.
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = 1;
        lmc.ObVO().Dt_Lmc = d;
        return lmc.GerarLmcParaTodosProdutos(d, false, texto);
    }
    // Takes a full date and time, which excluir with its day number cannot express.
    bool retirarDoLivro(QString& texto, const QDateTime& d)
    {
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = 1;
        lmc.ObVO().Dt_Lmc = d;
        return lmc.ExcluirLmcParaTodosProdutos(d, texto);
    }
    // No date is given: the days computed follow from the company's last closing. dentro computes
    // as part of a closing, which rounds the stock to whole litres and flags the closing's day;
    // somente keeps to the one day after the last closing. The null pointer stands for no progress
    // window.
    bool calcular(bool dentro, bool somente, QString& texto)
    {
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = 1;
        return lmc.CalcularEstoqueSistemaTubulacao(dentro, somente, texto, nullptr);
    }
    // Litres still to be booked, a gain above zero and a loss below. Booking a gain lowers the
    // value and booking a loss raises it, as in 200 - 52 = 148.
    double pendente(int32_t empresa = 1, int sistemaDeTubulacao = 1)
    {
        return numero(QStringLiteral("SELECT Qt_Diferenca AS v FROM SisTubulacao WHERE Cd_PessoaUsuaria = %1 "
                                     "AND Cd_SisTubulacao = %2")
                          .arg(empresa)
                          .arg(sistemaDeTubulacao));
    }
    // "pipe system=pending difference" of company 1.
    QStringList pendentes()
    {
        // Doubles pass through arg() with six significant digits, so that 51.6 - 52 prints as -0.4
        // and binary noise does not break the comparison.
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Cd_SisTubulacao, Qt_Diferenca FROM SisTubulacao WHERE Cd_PessoaUsuaria = 1 "
                               "ORDER BY Cd_SisTubulacao"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList linhas;
        for (; !rs.Eof(); rs.MoveNext())
            linhas << QStringLiteral("%1=%2")
                          .arg(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong())
                          .arg(rs.valor(QStringLiteral("Qt_Diferenca")).paraDouble());
        return linhas;
    }
    // "kind:quantity" of the company's fuel-book entries of 31/03.
    QStringList lancamentosDoLivro(int32_t empresa = 1)
    {
        // A line holds the document name, kind, quantity and pipe system, as in "SOBRA 11 52 1",
        // with 0 for no pipe system. The query does not filter by date, so entries of later days
        // appear too, and tests that generate several days count on that.
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COALESCE(Nm_Doc, '') AS Nm_Doc, No_Tipo, Qt_Unidade, COALESCE(Cd_SisTubulacao, 0) AS Cd_SisTubulacao FROM Cardex WHERE Cd_PessoaUsuaria = %1 "
                               "AND No_Tipo IN (11, 14, 21, 24) ORDER BY Cd_LancamentoCardex")
                    .arg(empresa),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList linhas;
        for (; !rs.Eof(); rs.MoveNext())
            linhas << QStringLiteral("%1 %2 %3 %4")
                          .arg(rs.valor(QStringLiteral("Nm_Doc")).paraString(),
                               QString::number(rs.valor(QStringLiteral("No_Tipo")).paraLong()),
                               QString::number(rs.valor(QStringLiteral("Qt_Unidade")).paraDouble()),
                               QString::number(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong()));
        return linhas;
    }
    QStringList estoques(int32_t empresa = 1)
    {
        // A line reads previous+entries+gains-outgoings-losses=stock, then the closing flag. The
        // stock is the stored column and not a sum made here, so the row set up for 30/03 can read
        // 0+0+0-0-0=6200.
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Dt_Estoque, Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, Qt_Saidas, Qt_Perdas, Qt_Estoque, "
                               "Fl_CalcFecDiario FROM EstoqueSisTubulacao WHERE Cd_PessoaUsuaria = %1 ORDER BY Dt_Estoque")
                    .arg(empresa),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList linhas;
        for (; !rs.Eof(); rs.MoveNext())
            linhas << QStringLiteral("%1 %2+%3+%4-%5-%6=%7 %8")
                          .arg(rs.valor(QStringLiteral("Dt_Estoque")).paraData().date().toString(QStringLiteral("dd/MM")))
                          .arg(rs.valor(QStringLiteral("Qt_EstoqueAnt")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Entradas")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Sobras")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Saidas")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Perdas")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Qt_Estoque")).paraDouble())
                          .arg(rs.valor(QStringLiteral("Fl_CalcFecDiario")).paraBoolean() ? 1 : 0);
        return linhas;
    }
};

// The 6,200 at opening and 5,000 received make 11,200 available; less 1,200 sold, the book stock
// is 10,000. The tank closes at 10,052, so 52 litres are booked as a gain and the 200 pending fall
// to 148.
TEST_F(LivroDoDiaTest, ODiaTrabalhadoGeraAPaginaOLancamentoEOsEstoques)
{
    QString texto;
    ASSERT_TRUE(incluir(texto)) << texto.toStdString();
    EXPECT_EQ(texto, QString());

    const VOLMC p = pagina();
    EXPECT_EQ(p.No_Pagina, 41);
    EXPECT_EQ(p.Nm_EstAbeTanq1, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(p.Qt_EstAbeTanq1, 6200);
    EXPECT_DOUBLE_EQ(p.Qt_TotEstAbertura, 6200);
    EXPECT_EQ(p.No_NF1, 4567);
    EXPECT_EQ(p.No_TanqDes1, 1);
    EXPECT_DOUBLE_EQ(p.Qt_VolumeRec1, 5000);
    EXPECT_DOUBLE_EQ(p.Qt_TotVolumeRec, 5000);
    EXPECT_DOUBLE_EQ(p.Qt_VolumeDisp, 11200);
    // A nozzle's sale is its closing meter less the opening one less the calibration: nozzle 2
    // gives 20420 - 20000 - 20 = 400. The page has a numbered member for each slot, so the arrays
    // below gather them for the loop.
    const struct {
        int bico;
        double abertura, fechamento, afericoes, venda;
    } bicos[] = {{1, 10000, 10500, 0, 500}, {2, 20000, 20420, 20, 400}, {3, 30000, 30300, 0, 300}};
    const double encAbe[] = {p.No_EncAbe1, p.No_EncAbe2, p.No_EncAbe3};
    const double encFec[] = {p.No_EncFec1, p.No_EncFec2, p.No_EncFec3};
    const double afericoes[] = {p.Qt_Afericoes1, p.Qt_Afericoes2, p.Qt_Afericoes3};
    const double vendas[] = {p.Qt_Venda1, p.Qt_Venda2, p.Qt_Venda3};
    const int numeros[] = {p.No_Bico1, p.No_Bico2, p.No_Bico3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(numeros[i], bicos[i].bico);
        EXPECT_DOUBLE_EQ(encAbe[i], bicos[i].abertura);
        EXPECT_DOUBLE_EQ(encFec[i], bicos[i].fechamento);
        EXPECT_DOUBLE_EQ(afericoes[i], bicos[i].afericoes);
        EXPECT_DOUBLE_EQ(vendas[i], bicos[i].venda);
    }
    EXPECT_EQ(p.No_Tanque1, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(p.Qt_VendaDia, 1200);
    EXPECT_DOUBLE_EQ(p.Qt_EstoqueEscritural, 10000);
    EXPECT_EQ(p.Ds_Precos, QStringLiteral("(5,899)"));
    // The amount equals 1,220 litres at 5.899: the 20 litres of calibration count in the money
    // though not in the 1,200 sold.
    EXPECT_NEAR(p.Vl_VendasDia, 7196.78, 1e-6);
    EXPECT_NEAR(p.Vl_VendasAcuMes, 7196.78, 1e-6);
    EXPECT_EQ(p.Nm_EstFecTanq1, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(p.Qt_EstFecTanq1, 10052);
    EXPECT_DOUBLE_EQ(p.Qt_TotEstFechamento, 10052);
    EXPECT_DOUBLE_EQ(p.Qt_EstoqueFechamento, 10052);
    EXPECT_DOUBLE_EQ(p.Qt_PerdasSobras, 52);

    EXPECT_EQ(lancamentosDoLivro(), QStringList{QStringLiteral("SOBRA 11 52 1")});
    EXPECT_DOUBLE_EQ(pendente(), 148);
    // Rows run from the day after the last closing to 02/04. The gain of 52 stands in the row of
    // 31/03, the only flagged one, and its stock is carried into the two days after.
    EXPECT_EQ(estoques(), (QStringList{QStringLiteral("30/03 0+0+0-0-0=6200 0"),
                                       QStringLiteral("31/03 6200+5000+52-1200-0=10052 1"),
                                       QStringLiteral("01/04 10052+0+0-0-0=10052 0"),
                                       QStringLiteral("02/04 10052+0+0-0-0=10052 0")}));
    // The product's own stock follows the booking as well: 10,000 after the day's movements, plus
    // 52.
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")), 10052);
}

// Generated twice, withdrawn, refused on a closed day, and another
// company's book left alone throughout.
TEST_F(LivroDoDiaTest, GerarDuasVezesExcluirEDiaFechadoNaoTocamOutraEmpresa)
{
    // Company 2 has the same product and pipe system codes as company 1, so a statement that left
    // out the company would change its rows. Its gain of 9 litres serves the same end: a removal
    // by day and kind alone would delete it.
    empresa(2);
    combustivel(2, 10, QStringLiteral("GASOLINA DA OUTRA"));
    sistemaDeTubulacao(2, 1, 10, 70);
    tanque(2, 1, 1, 10, 1, 15000);
    paginaAnterior(2, 10, 7, 3000, {});
    estoqueAnterior(2, 1, 10, 3000);
    cardex(2, 10, 11, 9, 0);
    // Read before the first generation, as outraIntacta compares each later state with it.
    const QStringList daOutra = lancamentosDoLivro(2);
    const auto outraIntacta = [&] {
        EXPECT_EQ(lancamentosDoLivro(2), daOutra);
        EXPECT_DOUBLE_EQ(pendente(2), 70);
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc WHERE Cd_PessoaUsuaria = 2")), 1);
        EXPECT_EQ(estoques(2), QStringList{QStringLiteral("30/03 0+0+0-0-0=3000 0")});
    };

    QString texto;
    ASSERT_TRUE(incluir(texto)) << texto.toStdString();
    ASSERT_TRUE(gerarNoLivro(texto, dia(31))) << texto.toStdString();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc WHERE Cd_PessoaUsuaria = 1 AND Dt_Lmc = %1").arg(sql(31))), 1);
    EXPECT_EQ(lancamentosDoLivro(), QStringList{QStringLiteral("SOBRA 11 52 1")});
    // Still 148 and not 96: a second generation has to give back the first one's 52 litres before
    // it books them again.
    EXPECT_DOUBLE_EQ(pendente(), 148);
    outraIntacta();

    ASSERT_TRUE(excluir(texto)) << texto.toStdString();
    EXPECT_EQ(texto, QString());
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc WHERE Cd_PessoaUsuaria = 1 AND Dt_Lmc = %1").arg(sql(31))), 0);
    EXPECT_EQ(lancamentosDoLivro(), QStringList());
    EXPECT_DOUBLE_EQ(pendente(), 200);
    // The removal takes only the book's own kinds; the eight entries of kinds 10 and 20 stay in
    // the ledger.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND No_Tipo IN (10, 20)")), 8);
    outraIntacta();

    ASSERT_TRUE(incluir(texto));
    const double paginas = numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc"));
    // Both operations are tried on the closed 30/03, each twice with the same text. The refusal
    // must stand in it only once, after the caller's words and a line break.
    for (const bool gerando : {true, false}) {
        SCOPED_TRACE(gerando ? "gerar" : "excluir");
        QString fechado = QStringLiteral("antes");
        EXPECT_FALSE(gerando ? incluir(fechado, 30) : excluir(fechado, 30));
        EXPECT_FALSE(gerando ? incluir(fechado, 30) : excluir(fechado, 30));
        EXPECT_EQ(fechado, QStringLiteral("antes\r\n") + BOLmc::textoDiaFechado());
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc")), paginas);
        EXPECT_EQ(lancamentosDoLivro(), QStringList{QStringLiteral("SOBRA 11 52 1")});
        EXPECT_DOUBLE_EQ(pendente(), 148);
    }
    outraIntacta();
}

// A day generated again, or withdrawn and generated again, leaves the books
// as its one generation did, whichever open day it is: the days before it
// generated once each, with their own bookings. Volumes 10,110 and 10,165
// make 01/04 and 02/04 each book part of the gain still pending.
struct CasoDeRepeticao {
    const char* caso;
    int dia;  // of March; above 31, of April less 31
    // When true, the day is withdrawn and generated through incluir. When false, it is generated
    // over itself through gerarNoLivro, since incluir refuses a day that has its page.
    bool retirando;
};

// Three open days, each repeated in both ways. For a later day the earlier ones are generated
// first, so day 33 is repeated with the entries of two days before it in the ledger.
const CasoDeRepeticao casosDeRepeticao[] = {
    {"o dia a fechar duas vezes", 31, false},
    {"o dia a fechar retirado e gerado", 31, true},
    {"o dia seguinte duas vezes", 32, false},
    {"o dia seguinte retirado e gerado", 32, true},
    {"dois dias depois duas vezes", 33, false},
    {"dois dias depois retirado e gerado", 33, true},
};

class RepeticaoDoLivroTest : public LivroDoDiaTest, public testing::WithParamInterface<CasoDeRepeticao> {
protected:
    // A removed entry leaves its product's average cost as the entry made
    // it, so the books are pictured with the ledger's running values
    // rewritten from the last closed day, as the day's closing does first.
    teste::RetratoDoDia retrato()
    {
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(31);
        // These values are passed by reference and the call writes to the database, so both
        // pictures of a test have to come through this method. EXPECT is used because gtest's
        // ASSERT cannot stand in a function that returns a value.
        float estoque = 6200, custo = 4.9f, credito = 0;
        EXPECT_TRUE(fechamento.AtualizaEstoqueCardex(dia(31), 10, estoque, custo, credito));
        return teste::RetratoDoDia::tirar(sistema);
    }
};

TEST_P(RepeticaoDoLivroTest, DeixaOsLivrosDeUmaGeracao)
{
    const CasoDeRepeticao& c = GetParam();
    SCOPED_TRACE(c.caso);
    executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES "
                            "(1, 104, 10110), (1, 105, 10165)"));
    QString texto;
    // No closing falls between these days: 30/03 stays the last closed one, so each of them can
    // still be withdrawn or generated again.
    for (int d = 31; d <= c.dia; ++d) {
        ASSERT_TRUE(incluir(texto, d)) << d << texto.toStdString();
    }
    // One entry for day 31, up to three for day 33. Had a day booked nothing, the two pictures
    // could agree without the repetition having had anything to undo.
    ASSERT_EQ(lancamentosDoLivro().size(), c.dia - 30) << "each day books";
    // Taken before any withdrawal, as this is the state the repetition must reach again.
    const teste::RetratoDoDia umaVez = retrato();
    if (c.retirando) {
        ASSERT_TRUE(excluir(texto, c.dia)) << texto.toStdString();
    }
    ASSERT_TRUE(c.retirando ? incluir(texto, c.dia) : gerarNoLivro(texto, dia(c.dia))) << texto.toStdString();
    const QStringList diferencas = retrato().diferencas(umaVez);
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, RepeticaoDoLivroTest, testing::ValuesIn(casosDeRepeticao),
                         [](const testing::TestParamInfo<CasoDeRepeticao>& i) { return "caso" + std::to_string(i.index); });

// The last closed day is a civil day: given at any time of it, the
// generation and the removal refuse it and leave the books as they were;
// the day after it is open.
struct CasoDeDiaFechado {
    const char* caso;
    QDateTime dia;
    // Whether both the removal and the generation must refuse the day.
    bool fechado;
};

const CasoDeDiaFechado casosDeDiaFechado[] = {
    {"a meia-noite", Data::civil(QDate(2027, 3, 31)), true},
    {"as nove horas", Data::civil(QDate(2027, 3, 31), QTime(9, 0)), true},
    {"no ultimo segundo", Data::civil(QDate(2027, 3, 31), QTime(23, 59, 59)), true},
    {"o dia seguinte", Data::civil(QDate(2027, 4, 1)), false},
};

class DiaFechadoNoLivroTest : public LivroDoDiaTest, public testing::WithParamInterface<CasoDeDiaFechado> {};

TEST_P(DiaFechadoNoLivroTest, RecusaODiaCivil)
{
    const CasoDeDiaFechado& c = GetParam();
    SCOPED_TRACE(c.caso);
    QString texto;
    // The day is generated while still open and closed only afterwards, so there is a page and an
    // entry that a removal wrongly let through would take away.
    ASSERT_TRUE(incluir(texto)) << texto.toStdString();
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(sql(31)));
    // The UPDATE does not pass through the system's company object, which has to be read again to
    // hold the new closing date.
    sistema.ObBOEmpresaUsuaria().Consultar();
    const teste::RetratoDoDia antes = teste::RetratoDoDia::tirar(sistema);
    // Removal comes first, so the open day, 01/04, is withdrawn while it has no page yet. That
    // must succeed without a message, and the generation then follows.
    for (const bool gerando : {false, true}) {
        SCOPED_TRACE(gerando ? "gerar" : "retirar");
        texto.clear();
        const bool feito = gerando ? gerarNoLivro(texto, c.dia) : retirarDoLivro(texto, c.dia);
        if (c.fechado) {
            EXPECT_FALSE(feito);
            EXPECT_EQ(texto, BOLmc::textoDiaFechado());
            const QStringList diferencas = teste::RetratoDoDia::tirar(sistema).diferencas(antes);
            EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_TRUE(feito) << texto.toStdString();
            EXPECT_EQ(texto, QString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, DiaFechadoNoLivroTest, testing::ValuesIn(casosDeDiaFechado),
                         [](const testing::TestParamInfo<CasoDeDiaFechado>& i) { return "caso" + std::to_string(i.index); });

// The closing columns, the booking and the pending differences left, each
// from the worked day changed in one point. A target on a strapping volume
// (rounded to whole litres) keeps that volume; one between two volumes goes
// to the one below with a gain or nothing pending, above with a loss.
struct CasoDeFechamento {
    const char* caso;
    // Applied to the worked day before its generation. It stands outside the fixture's class and
    // so can use only its public members.
    std::function<void(DiaDoLivroDeTeste&)> mudar;
    // Tank names joined by a hyphen, then the closing volume, as in "1-2=15060". A pipe system
    // without tanks has an empty name.
    QStringList colunas;  // one per pipe system of the fuel
    QStringList lancamentos;
    // What was pending less the gain booked, or plus the loss: 200 - 52 = 148 and -30 + 25 = -5.
    QStringList pendentes;  // by pipe system
};

// With the book stock at 10,000, a difference of 52 puts the target exactly on the strapping
// volume of 10,052.
void pendenteDoSistema1(DiaDoLivroDeTeste& t, double diferenca)
{
    t.executar(QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = %1 WHERE Cd_SisTubulacao = 1").arg(diferenca));
}

// Tank 1 of 10,000 l and tank 2 (strapping 4,000, 5,070, 5,085, 9,990) of
// 10,000 l on pipe system 1, whose book stock is then 15,000.
void doisTanques(DiaDoLivroDeTeste& t)
{
    t.executar(QStringLiteral("UPDATE Tanque SET Qt_Capacidade = 10000"));
    t.tanque(1, 2, 1, 10, 2, 10000);
    t.executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES "
                              "(2, 1, 4000), (2, 2, 5070), (2, 3, 5085), (2, 4, 9990)"));
    // 11,200 + 5,000 received - 1,200 sold gives 15,000, more than either tank holds, so the
    // closing stock has to be spread over both.
    t.executar(QStringLiteral("UPDATE EstoqueSisTubulacao SET Qt_Estoque = 11200"));
}

// The book stock is 10,000 unless a change moves it. With -30 pending, the target of 9,970 goes up
// to 9,975: a loss of 25 is booked and -5 is left. With nothing pending, 10,000 goes down to
// 9,975, and the 25 litres booked as a loss become a pending gain. With 51.6 the target rounds to
// 10,052, so 52 are booked and -0.4 is left.
const CasoDeFechamento casosDeFechamento[] = {
        {"sobra pendente", [](DiaDoLivroDeTeste&) {}, {"1=10052"}, {"SOBRA 11 52 1"}, {"1=148"}},
        {"perda pendente", [](DiaDoLivroDeTeste& t) { pendenteDoSistema1(t, -30); }, {"1=9975"}, {"PERDA 21 25 1"},
         {"1=-5"}},
        {"nada pendente", [](DiaDoLivroDeTeste& t) { pendenteDoSistema1(t, 0); }, {"1=9975"}, {"PERDA 21 25 1"},
         {"1=25"}},
        {"alvo num volume com sobra", [](DiaDoLivroDeTeste& t) { pendenteDoSistema1(t, 52); }, {"1=10052"},
         {"SOBRA 11 52 1"}, {"1=0"}},
        {"alvo arredondado num volume", [](DiaDoLivroDeTeste& t) { pendenteDoSistema1(t, 51.6); }, {"1=10052"},
         {"SOBRA 11 52 1"}, {"1=-0.4"}},
        {"alvo num volume com perda", [](DiaDoLivroDeTeste& t) { pendenteDoSistema1(t, -25); }, {"1=9975"},
         {"PERDA 21 25 1"}, {"1=0"}},
        // A measure's float on the pipe system: target and volume agree
        // only in single precision, and the float alone leaves nothing
        // pending nor booked.
        {"alvo num volume so em precisao simples",
         [](DiaDoLivroDeTeste& t) {
             t.executar(QStringLiteral("UPDATE MedidaTanque SET Qt_Litros = 10033.6 WHERE Qt_Centimetros = 102"));
             // As a float, 10033.6 is 10033.599609375. The subtraction in double keeps that tiny
             // shortfall, which must neither be booked nor stay pending.
             pendenteDoSistema1(t, static_cast<double>(10033.6f) - 10000);
         },
         {"1=10033.6"}, {"SOBRA 11 33.6 1"}, {"1=0"}},
        // Its float above the volume, the target's whole litres below it:
        // only the match in single precision finds the volume.
        {"alvo acima do volume so em precisao simples",
         [](DiaDoLivroDeTeste& t) {
             t.executar(QStringLiteral("UPDATE MedidaTanque SET Qt_Litros = 10033.4 WHERE Qt_Centimetros = 102"));
             // As a float, 10033.4 is 10033.400390625. Rounded to whole litres the target becomes
             // 10033, which is under the strapping volume.
             pendenteDoSistema1(t, static_cast<double>(10033.4f) - 10000);
         },
         {"1=10033.4"}, {"SOBRA 11 33.4 1"}, {"1=0"}},
        {"livro num volume so em precisao simples",
         [](DiaDoLivroDeTeste& t) {
             t.executar(QStringLiteral("UPDATE MedidaTanque SET Qt_Litros = 10033.7 WHERE Qt_Centimetros = 102"));
             pendenteDoSistema1(t, 0);
             // 6233.7 + 5000 - 1200 = 10033.7, so the book already stands on the volume and no
             // entry may be made for a difference of precision.
             t.executar(QStringLiteral("UPDATE EstoqueSisTubulacao SET Qt_Estoque = 6233.7"));
         },
         {"1=10033.7"}, {}, {"1=0"}},
        {"livro num volume sem pendente",
         [](DiaDoLivroDeTeste& t) {
             pendenteDoSistema1(t, 0);
             // 6252 + 5000 - 1200 = 10052, a strapping volume: with nothing pending, the page
             // closes on the book stock and the ledger gets no entry.
             t.executar(QStringLiteral("UPDATE EstoqueSisTubulacao SET Qt_Estoque = 6252"));
         },
         {"1=10052"}, {}, {"1=0"}},
        {"dois tanques de 10.000 sob 15.000", doisTanques, {"1-2=15060"}, {"SOBRA 11 60 1"}, {"1=140"}},
        {"dois tanques, o segundo no seu volume",
         [](DiaDoLivroDeTeste& t) {
             // The target of 15,045 is 9,975 + 5,070, one strapping volume of each tank. The case
             // before ends at 9,975 + 5,085 = 15,060.
             doisTanques(t);
             pendenteDoSistema1(t, 45);
         },
         {"1-2=15045"}, {"SOBRA 11 45 1"}, {"1=0"}},
        {"estoque escritural negativo",
         [](DiaDoLivroDeTeste& t) { t.executar(QStringLiteral("UPDATE EstoqueSisTubulacao SET Qt_Estoque = -3840")); },
         {"1=0"}, {"SOBRA 11 40 1"}, {"1=160"}},
        {"tanque sem medidas conta o alvo",
         [](DiaDoLivroDeTeste& t) { t.executar(QStringLiteral("UPDATE Tanque SET Tp_MedidaTanque = 9")); },
         {"1=10060"}, {"SOBRA 11 60 1"}, {"1=140"}},
        {"tres sistemas nas colunas 1 a 3",
         [](DiaDoLivroDeTeste& t) {
             // Added as 3 and then 2, yet expected in columns by code, so the page may not depend
             // on the order of insertion. Their stocks of 3,000.4 and 2,000.4 both close at 1,000;
             // the losses of 2,000.4 and 1,000.4 are booked and stay pending as gains.
             for (int codigo : {3, 2}) {
                 t.sistemaDeTubulacao(1, codigo, 10, 0);
                 t.tanque(1, codigo, codigo, 10, 1, 15000);
                 t.estoqueAnterior(1, codigo, 10, 1000 * codigo + 0.4);
             }
         },
         {"1=10052", "2=1000", "3=1000"}, {"SOBRA 11 52 1", "PERDA 21 1000.4 2", "PERDA 21 2000.4 3"},
         {"1=148", "2=1000.4", "3=2000.4"}},
        {"sistema sem tanques",
         [](DiaDoLivroDeTeste& t) {
             // With no tank to hold it, the book stock of 5,000 closes at 0. All of it is booked
             // as a loss and joins the 30 already pending, making 5,030.
             t.sistemaDeTubulacao(1, 2, 10, 30);
             t.estoqueAnterior(1, 2, 10, 5000);
         },
         {"1=10052", "=0"}, {"SOBRA 11 52 1", "PERDA 21 5000 2"}, {"1=148", "2=5030"}},
        // Its day's row goes as soon as the stock computation before the
        // pages has written it.
        {"sistema sem linha de estoque do dia",
         [](DiaDoLivroDeTeste& t) {
             t.sistemaDeTubulacao(1, 2, 10, 30);
             t.tanque(1, 2, 2, 10, 1, 15000);
             t.estoqueAnterior(1, 2, 10, 3000);
             // The action is handed the name of the point reached, hence the comparison. It leaves
             // the row of 30/03 and deletes the later ones of pipe system 2, so the page finds no
             // stock for the day: it shows 0, books nothing and keeps the 30 pending.
             PontoDeParada::instalarAcao([&t](const char* ponto) {
                 if (QLatin1String(ponto) == QLatin1String("BOEstoqueSisTubulacao.CalcularESalvarEstoqueTodosSistemasDeTubulacao"))
                     t.executar(QStringLiteral("DELETE FROM EstoqueSisTubulacao WHERE Cd_SisTubulacao = 2 AND "
                                               "Dt_Estoque > '2027-03-30 00:00:00'"));
             });
         },
         {"1=10052", "2=0"}, {"SOBRA 11 52 1"}, {"1=148", "2=30"}},
};

class EstoqueDeFechamentoTest : public LivroDoDiaTest, public testing::WithParamInterface<CasoDeFechamento> {
protected:
    void TearDown() override
    {
        // An installed action refers to the fixture, which ends with its test, so it has to go
        // before another test runs. gtest calls TearDown after a failed assertion too.
        PontoDeParada::instalarAcao({});
        LivroDoDiaTest::TearDown();
    }
};

TEST_P(EstoqueDeFechamentoTest, ColunasLancamentoEPendente)
{
    const CasoDeFechamento& c = GetParam();
    SCOPED_TRACE(c.caso);
    c.mudar(*this);
    QString texto;
    incluir(texto);
    PontoDeParada::instalarAcao({});
    const VOLMC p = pagina();
    // One column is compared for each pipe system of the fuel. The arrays below hold three, so a
    // case may add at most two to the worked day's one.
    const int sistemas = static_cast<int>(
        numero(QStringLiteral("SELECT COUNT(*) AS v FROM SisTubulacao WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = 10")));
    QStringList colunas;
    const QString nomes[] = {p.Nm_EstFecTanq1, p.Nm_EstFecTanq2, p.Nm_EstFecTanq3};
    const double valores[] = {p.Qt_EstFecTanq1, p.Qt_EstFecTanq2, p.Qt_EstFecTanq3};
    // Ten digits tell a volume from its float: a stored single-precision 10033.6 would print as
    // 10033.59961, which the default six digits would hide.
    for (int i = 0; i < sistemas; ++i)
        colunas << nomes[i] + QStringLiteral("=") + QString::number(valores[i], 'g', 10);
    EXPECT_EQ(colunas, c.colunas);
    EXPECT_DOUBLE_EQ(p.Qt_TotEstFechamento, p.Qt_EstFecTanq1 + p.Qt_EstFecTanq2 + p.Qt_EstFecTanq3);
    // The sign carries the meaning: 10,052 - 10,000 = 52 is a gain, and a result below zero is a
    // loss.
    EXPECT_DOUBLE_EQ(p.Qt_PerdasSobras, p.Qt_TotEstFechamento - p.Qt_EstoqueEscritural);
    EXPECT_EQ(lancamentosDoLivro(), c.lancamentos);
    EXPECT_EQ(pendentes(), c.pendentes);
}

INSTANTIATE_TEST_SUITE_P(Casos, EstoqueDeFechamentoTest, testing::ValuesIn(casosDeFechamento),
                         [](const testing::TestParamInfo<CasoDeFechamento>& i) { return "caso" + std::to_string(i.index); });

// A tank measured at a strapping volume, its difference from the book
// pending: the page closes at the measure on the reconciled day and on the
// two after it, and only the first books the difference. The measure is
// the volume of one strapping row, whole or with decimals.
struct CasoDeConciliacao {
    const char* caso;
    // Picks the strapping row whose litres are replaced by medido: 101 lies under the book stock
    // of 10,000 and 102 above it.
    int centimetros;
    double medido;
    QString lancamento;
};

const CasoDeConciliacao casosDeConciliacao[] = {
    {"medido abaixo do livro", 101, 9975, QStringLiteral("PERDA 21 25 1")},
    {"medido acima do livro", 102, 10052, QStringLiteral("SOBRA 11 52 1")},
    {"medido abaixo do livro com decimais", 101, 9975.7, QStringLiteral("PERDA 21 24.3 1")},
    {"medido acima do livro com decimais", 102, 10051.3, QStringLiteral("SOBRA 11 51.3 1")},
};

class ConciliacaoNoLivroTest : public LivroDoDiaTest, public testing::WithParamInterface<CasoDeConciliacao> {};

TEST_P(ConciliacaoNoLivroTest, TresDiasNoVolumeMedido)
{
    const CasoDeConciliacao& c = GetParam();
    SCOPED_TRACE(c.caso);
    executar(QStringLiteral("UPDATE MedidaTanque SET Qt_Litros = %1 WHERE Tp_MedidaTanque = 1 AND Qt_Centimetros = %2")
                 .arg(c.medido, 0, 'f', 4)
                 .arg(c.centimetros));
    // The measure less the book stock, so 9,975.7 leaves -24.3 pending and the target is the
    // measured volume itself.
    pendenteDoSistema1(*this, c.medido - 10000);
    // Nothing is received or sold on the second and third days, so an entry made there could only
    // come from a residue of the first.
    for (int d = 31; d <= 33; ++d) {
        SCOPED_TRACE(d);
        QString texto;
        ASSERT_TRUE(incluir(texto, d)) << texto.toStdString();
        const VOLMC p = pagina(1, d);
        // The days after hold the measure as the pipe system's stock does.
        EXPECT_FLOAT_EQ(static_cast<float>(p.Qt_EstFecTanq1), static_cast<float>(c.medido));
        EXPECT_FLOAT_EQ(static_cast<float>(p.Qt_EstoqueFechamento), static_cast<float>(c.medido));
        EXPECT_NEAR(pendente(), 0, 1e-9);
    }
    // The list covers the three days together, so a single line shows that the later two booked
    // nothing.
    EXPECT_EQ(lancamentosDoLivro(), QStringList{c.lancamento});
}

INSTANTIATE_TEST_SUITE_P(Casos, ConciliacaoNoLivroTest, testing::ValuesIn(casosDeConciliacao),
                         [](const testing::TestParamInfo<CasoDeConciliacao>& i) { return "caso" + std::to_string(i.index); });

// The pipe systems' daily rows over a range, each case from the worked day
// with its last closed day, the previous row and the two flags set.
struct CasoDeEstoque {
    const char* caso;
    int ultimoFechado;  // day of March or, above 31, of April less 31
    // Stock of the row on the last closed day, from which the first computed row starts.
    double anterior;
    bool dentro;
    // Limits the run to the day after the last closing, even when that day lies past 02/04, where
    // the full range ends.
    bool somenteOFechamento;
    QStringList linhas;
};

// The first day is the previous stock plus 5,000 less 1,200. In a closing, half litres go to the
// even neighbour: -1299.5 + 3800 = 2500.5 becomes 2500, and -1298.5 + 3800 = 2501.5 becomes 2502.
// Outside a closing, 4800.25 keeps its fraction.
const CasoDeEstoque casosDeEstoque[] = {
    {"um dia", 30, 6200, false, true, {"31/03 6200+5000+0-1200-0=10000 0"}},
    {"nenhum dia", 33, 6200, false, false, {}},
    {"so o dia do fechamento no futuro", 35, 6200, false, true, {"05/04 6200+0+0-0-0=6200 0"}},
    {"tres dias num fechamento",
     30,
     6200.25,
     true,
     false,
     {"31/03 6200.25+5000+0-1200-0=10000 1", "01/04 10000+0+0-0-0=10000 0", "02/04 10000+0+0-0-0=10000 0"}},
    {"fracao mantida fora do fechamento", 30, 1000.25, false, true, {"31/03 1000.25+5000+0-1200-0=4800.25 0"}},
    {"fracao arredondada no fechamento", 30, 1000.25, true, true, {"31/03 1000.25+5000+0-1200-0=4800 1"}},
    {"meio litro para o par abaixo", 30, -1299.5, true, true, {"31/03 -1299.5+5000+0-1200-0=2500 1"}},
    {"meio litro para o par acima", 30, -1298.5, true, true, {"31/03 -1298.5+5000+0-1200-0=2502 1"}},
};

class EstoqueDosSistemasTest : public LivroDoDiaTest, public testing::WithParamInterface<CasoDeEstoque> {};

TEST_P(EstoqueDosSistemasTest, LinhasDosDias)
{
    const CasoDeEstoque& c = GetParam();
    SCOPED_TRACE(c.caso);
    // A number above 31 is turned into a day of April: 33 is 02/04 and 35 is 04/04.
    const QDateTime fechado = c.ultimoFechado > 31 ? dia(c.ultimoFechado - 31, 4) : dia(c.ultimoFechado);
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(fechado)));
    // Moves the earlier row to the new last closed day. The first computed day needs a row right
    // before it, and without one the computation stops with an error.
    executar(QStringLiteral("UPDATE EstoqueSisTubulacao SET Qt_Estoque = %1, Dt_Estoque = %2")
                 .arg(c.anterior, 0, 'f', 4)
                 .arg(DialetoSql::date(fechado)));
    sistema.ObBOEmpresaUsuaria().Consultar();
    // A text given in advance shows that a successful run leaves it alone.
    QString texto = QStringLiteral("intacto");
    EXPECT_TRUE(calcular(c.dentro, c.somenteOFechamento, texto));
    EXPECT_EQ(texto, QStringLiteral("intacto"));
    QStringList linhas = estoques();
    // Drops the earlier row, the first by date, so that only computed rows are compared.
    linhas.removeFirst();
    EXPECT_EQ(linhas, c.linhas);
}

INSTANTIATE_TEST_SUITE_P(Casos, EstoqueDosSistemasTest, testing::ValuesIn(casosDeEstoque),
                         [](const testing::TestParamInfo<CasoDeEstoque>& i) { return "caso" + std::to_string(i.index); });

// A day's gains and losses are taken back in the order they were made,
// whichever order the engine keeps the rows in: each removal leaves the
// product the entry's own average cost, so the product ends with the last
// made entry's (102, 5.05) on both engines; the stock and the pipe system's
// pending difference get back what the entries took. The parameter writes
// the rows in the order made or the other way.
class RetiradaDasPerdasESobrasTest : public LivroDoDiaTest, public testing::WithParamInterface<bool> {};

TEST_P(RetiradaDasPerdasESobrasTest, NaOrdemEmQueForamFeitas)
{
    // Kind 11 is a gain and 21 a loss. Each entry carries an average cost of its own, which tells
    // in the end which of the two was taken back last.
    const QString gravar = QStringLiteral(
        "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
        "Vl_Unitario, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio, Cd_SisTubulacao) VALUES (1, %1, 10, %2, %3, %4, "
        "4.90, 0, %5, 0, 1)");
    // The codes give the order in which the entries were made: 101, a gain of 30, comes before
    // 102, a loss of 10.
    const QStringList lancamentos = {gravar.arg(101).arg(sql(31)).arg(11).arg(30).arg(QStringLiteral("4.95")),
                                     gravar.arg(102).arg(sql(31)).arg(21).arg(10).arg(QStringLiteral("5.05"))};
    // With true, 102 is inserted first. A removal that followed the order of storage would leave
    // the product at 4.95 in one of the two runs.
    for (int i = 0; i < lancamentos.size(); ++i)
        executar(lancamentos[GetParam() ? lancamentos.size() - 1 - i : i]);

    QString texto;
    ASSERT_TRUE(retirarDoLivro(texto, dia(31))) << texto.toStdString();
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Vl_CustoMedio AS v FROM Produto WHERE Cd_PessoaUsuaria = 1 "
                                           "AND Cd_Produto = 10")),
                     5.05);
    // Taking an entry back is the opposite movement. The gain of 30 leaves the stock and returns
    // to the pending difference, the loss of 10 does the reverse, giving 9,980 in stock and 220
    // pending.
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_PessoaUsuaria = 1 "
                                           "AND Cd_Produto = 10")),
                     10000 - 30 + 10);
    EXPECT_DOUBLE_EQ(pendente(), 200 + 30 - 10);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Cd_LancamentoCardex > 100")), 0);
}

INSTANTIATE_TEST_SUITE_P(Ordens, RetiradaDasPerdasESobrasTest, testing::Bool());

// Other companies' pipe systems and those of products not sold at the pumps
// are left out; the same day twice keeps one row holding the second result;
// a pipe system without the previous row stops the day after the ones
// before it were saved.
TEST_F(LivroDoDiaTest, EstoqueDosSistemasPulaOutrosERecusaSemLinhaAnterior)
{
    empresa(2);
    combustivel(2, 10, QStringLiteral("DA OUTRA"));
    sistemaDeTubulacao(2, 1, 10, 0);
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, No_Tipo) "
                            "VALUES (1, 11, 'OLEO', 0, 1)"));
    // Neither this pipe system nor that of company 2 has a previous row. If one of them were not
    // skipped, the computation would stop with the error expected at the end of this test.
    sistemaDeTubulacao(1, 2, 11, 0);
    QString texto;
    ASSERT_TRUE(calcular(false, true, texto));
    EXPECT_EQ(estoques(), (QStringList{QStringLiteral("30/03 0+0+0-0-0=6200 0"), QStringLiteral("31/03 6200+5000+0-1200-0=10000 0")}));
    EXPECT_EQ(estoques(2), QStringList());

    cardex(1, 10, 11, 7, 0);
    // Ties the gain to pipe system 1, whose row must then show 7 under gains.
    executar(QStringLiteral("UPDATE Cardex SET Cd_SisTubulacao = 1 WHERE No_Tipo = 11"));
    ASSERT_TRUE(calcular(false, true, texto));
    EXPECT_EQ(estoques(), (QStringList{QStringLiteral("30/03 0+0+0-0-0=6200 0"), QStringLiteral("31/03 6200+5000+7-1200-0=10007 0")}));

    sistemaDeTubulacao(1, 3, 10, 0);
    // The row of 31/03 is deleted first, so finding it again shows that pipe system 1 was computed
    // and kept before pipe system 3 raised the error.
    executar(QStringLiteral("DELETE FROM EstoqueSisTubulacao WHERE Dt_Estoque = %1").arg(sql(31)));
    const Erro erro = teste::erroDe([&] { calcular(false, true, texto); });
    EXPECT_EQ(erro.numero(), ErroNumero::RegistroNaoEncontrado) << erro.fonte().toStdString();
    EXPECT_EQ(estoques(), (QStringList{QStringLiteral("30/03 0+0+0-0-0=6200 0"), QStringLiteral("31/03 6200+5000+7-1200-0=10007 0")}));
}

// The window's caption, day line, bar and percentage for each day.
TEST_F(LivroDoDiaTest, EstoqueDosSistemasMostraOAndamento)
{
    // The first pass leaves rows for three days, and the second computes 31/03 again over them.
    for (const bool somente : {false, true}) {
        AndamentoGravado janela;
        QString texto;
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = 1;
        ASSERT_TRUE(lmc.CalcularEstoqueSistemaTubulacao(false, somente, texto, &janela));
        QStringList esperado;
        // Adds the eight calls expected for one day, in order. The whole list is compared, so a
        // call added, dropped or moved fails the test.
        const auto passo = [&](const char* data, int maximo, int valor, const char* percentual) {
            esperado << QStringLiteral("Caption=Calculando estoque de combustíveis")
                     << QStringLiteral("Acao=Calculando estoque de combustíveis em:") + QLatin1String(data)
                     << QStringLiteral("Progresso.Max=%1").arg(maximo) << QStringLiteral("Progresso.Value=%1").arg(valor)
                     << QStringLiteral("Percentual.Caption=") + QLatin1String(percentual) << QStringLiteral("Refresh")
                     << QStringLiteral("cmdCancelar.Visible=1,Height=2930") << QStringLiteral("Play");
        };
        if (somente) {
            // A single day shows a full bar at once, 1 of 1, while three days count 0, 1 and 2 out
            // of 2.
            passo("31/03/2027", 1, 1, "100%");
        } else {
            passo("31/03/2027", 2, 0, "%");  // "###" writes no digit for 0
            passo("01/04/2027", 2, 1, "50%");
            passo("02/04/2027", 2, 2, "100%");
        }
        EXPECT_EQ(janela.chamadas, esperado);
    }
}

// The month-end walk over the worked day: the ledger, at 6,199.5 before
// 31/03, is rewritten and checked, and the fuel book's closing stock is
// booked against it.
struct CasoDeAjuste {
    const char* caso;
    double fechamentoDoLivro;  // 0: the generated page's
    QStringList lancamentos;
    // The book's closing stock where an adjustment is booked, and the ledger's own 10,051.5 where
    // none is.
    double estoqueFinal;
};

// The ledger reaches 6,199.5 + 5,000 - 1,200 + 52 = 10,051.5. The page's 10,052 is 0.5 above it,
// booked as kind 14, and 10,051 is 0.5 below, booked as kind 24. A difference of 0.1 is still
// booked and one of 0.0999 is not.
const CasoDeAjuste casosDeAjuste[] = {
    {"dia trabalhado", 0, {"SOBRA 11 52 1", "AJ.KARDEX LMC 14 0.5 0"}, 10052},
    {"exatamente 0,1 acima", 10051.6, {"SOBRA 11 52 1", "AJ.KARDEX LMC 14 0.1 0"}, 10051.6},
    {"0,0999 acima nada lanca", 10051.5999, {"SOBRA 11 52 1"}, 10051.5},
    {"0,5 abaixo", 10051, {"SOBRA 11 52 1", "AJ.KARDEX LMC 24 0.5 0"}, 10051},
};

class AjusteDoLivroTest : public LivroDoDiaTest, public testing::WithParamInterface<CasoDeAjuste> {};

TEST_P(AjusteDoLivroTest, LancaADiferencaEntreLivroEKardex)
{
    const CasoDeAjuste& c = GetParam();
    SCOPED_TRACE(c.caso);
    executar(QStringLiteral("UPDATE Produto SET Qt_EstoqueInicial = 6199.5 WHERE Cd_Produto = 10"));
    QString texto;
    ASSERT_TRUE(incluir(texto)) << texto.toStdString();
    // The value is written with four decimals, since the default six digits would turn 10051.5999
    // into 10051.6, the case that does book.
    if (c.fechamentoDoLivro != 0)
        executar(QStringLiteral("UPDATE Lmc SET Qt_TotEstFechamento = %1 WHERE Dt_Lmc = %2")
                     .arg(c.fechamentoDoLivro, 0, 'f', 4)
                     .arg(sql(31)));
    BOFecDiario fechamento;
    fechamento.setObBOSistema(&sistema);
    fechamento.ObVO().Cd_PessoaUsuaria = 1;
    fechamento.ObVO().Dt_FecDiario = dia(31);
    EXPECT_TRUE(fechamento.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(30), texto, true, true));
    EXPECT_EQ(texto, QString());
    EXPECT_EQ(lancamentosDoLivro(), c.lancamentos);
    EXPECT_NEAR(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")), c.estoqueFinal, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Casos, AjusteDoLivroTest, testing::ValuesIn(casosDeAjuste),
                         [](const testing::TestParamInfo<CasoDeAjuste>& i) { return "caso" + std::to_string(i.index); });

// A window that hands what it was shown to the test when the walk unloads it.
class AndamentoQueEntrega : public AndamentoGravado {
public:
    // The list must outlive the window, as the destructor writes to it.
    explicit AndamentoQueEntrega(QStringList& destino) : m_destino(destino) {}
    // The walk destroys the window before the test can look at it, so the calls are copied out
    // here. They replace what the list held, which also tells whether a window was made at all.
    ~AndamentoQueEntrega() override { m_destino = chamadas; }

private:
    QStringList& m_destino;
};

// Four products: 25, 50 and 75% and nothing for the fourth; no product on
// the day: no window, True and the text untouched; a fuel to adjust with no
// page that day: the not-found error after its ledger was rewritten.
TEST_F(LivroDoDiaTest, CaminhoDoDiaAndamentoSemProdutosESemPagina)
{
    QStringList mostrado;
    // The factory that was in place is kept, to be put back at the end of the test.
    const auto anterior = Andamento::instalar([&] { return std::make_unique<AndamentoQueEntrega>(mostrado); });
    executar(QStringLiteral("UPDATE Produto SET Qt_EstoqueInicial = 6200 WHERE Cd_Produto = 10"));
    // Each product starts at 0 and has a stock of 4 from a single entry of 4 units, so the
    // rewritten ledger agrees with the stored stock.
    for (int produto : {21, 22, 23}) {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, No_Tipo, "
                                "Qt_EstoqueInicial, Qt_Estoque, Cd_GrupoProduto) VALUES (1, %1, 'P%1', 0, 1, 0, 4, 1)")
                     .arg(produto));
        cardex(1, produto, 12, 4, 1);  // a return: no item names it, and the rewrite keeps it
    }
    BOFecDiario fechamento;
    fechamento.setObBOSistema(&sistema);
    fechamento.ObVO().Cd_PessoaUsuaria = 1;
    fechamento.ObVO().Dt_FecDiario = dia(31);
    QString texto;
    EXPECT_TRUE(fechamento.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(30), texto)) << texto.toStdString();
    EXPECT_EQ(mostrado.filter(QStringLiteral("Percentual")),
              (QStringList{QStringLiteral("Percentual.Caption=25%"), QStringLiteral("Percentual.Caption=50%"),
                           QStringLiteral("Percentual.Caption=75%")}));
    EXPECT_EQ(mostrado.filter(QStringLiteral("Acao")).size(), 4);

    // A marker that the destruction of a window would overwrite: finding it unchanged means that
    // none was made.
    mostrado = QStringList{QStringLiteral("nada")};
    texto = QStringLiteral("antes");
    fechamento.ObVO().Dt_FecDiario = dia(15);
    EXPECT_TRUE(fechamento.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(14), texto, true, true));
    EXPECT_EQ(mostrado, QStringList{QStringLiteral("nada")});
    EXPECT_EQ(texto, QStringLiteral("antes"));

    // Day 32 is 01/04: the fuel gets a movement on a day for which no page was generated.
    cardex(1, 10, 12, 10, 5.899, 32);
    fechamento.ObVO().Dt_FecDiario = dia(1, 4);
    texto.clear();
    const Erro erro = teste::erroDe(
        [&] { fechamento.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(30), texto, true, true); });
    EXPECT_EQ(erro.numero(), ErroNumero::RegistroNaoEncontrado) << erro.fonte().toStdString();
    // 6,200 + 5,000 - 1,200 + 10 = 10,010: the rewrite came before the search for the page, and
    // its result stays after the error.
    EXPECT_NEAR(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")), 10010, 1e-3);
    // Restores the factory for later tests. The checks above are all EXPECT, as a failed ASSERT
    // would return before this line.
    Andamento::instalar(anterior);
}

// Two back offices generating the same day at once: the company's locked
// row makes them take turns, the second finds the day in the book and is
// refused, and the day is booked once.
TEST_F(LivroDoDiaTest, DuasRetaguardasGerandoOMesmoDia)
{
    // One system object for each thread, with its company data loaded before the threads start.
    BOSistema* estacoes[] = {&estacao(), &estacao()};
    for (BOSistema* s : estacoes) {
        s->ObBOEmpresaUsuaria().setObBOSistema(s);
        s->ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        s->ObBOEmpresaUsuaria().Consultar();
    }
    // Each thread writes only its own element and the main thread reads them after the joins, so
    // they need no lock.
    QString desfechos[2];
    std::vector<std::thread> retaguardas;
    // The lambda takes i by value, because the loop moves on while the thread is running.
    for (int i = 0; i < 2; ++i)
        retaguardas.emplace_back([&, i] {
            BOFecDiario fechamento;
            fechamento.setObBOSistema(estacoes[i]);
            fechamento.ObVO().Cd_PessoaUsuaria = 1;
            fechamento.ObVO().Dt_FecDiario = dia(31);
            QString texto;
            // An exception that left the thread's function would end the whole process, so an Erro
            // becomes the outcome's text instead.
            try {
                desfechos[i] = fechamento.IncluirLmc(false, texto) ? QStringLiteral("gerado") : texto;
            } catch (const Erro& e) {
                desfechos[i] = e.descricao();
            }
        });
    for (std::thread& t : retaguardas)
        t.join();
    // Either office may come first, so the outcomes are sorted; a capital L sorts before a small
    // g.
    QStringList vistos{desfechos[0], desfechos[1]};
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Lmc já foi gerado até 31/03/2027"), QStringLiteral("gerado")}));
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc WHERE Dt_Lmc = %1").arg(sql(31))), 1);
    EXPECT_EQ(lancamentosDoLivro(), QStringList{QStringLiteral("SOBRA 11 52 1")});
    EXPECT_DOUBLE_EQ(pendente(), 148);
}

// Page numbers across a month's turn, nozzles without dispensings on a day,
// and a page refused by its rules stored with its line after the caller's.
TEST_F(LivroDoDiaTest, GeracaoPaginasBicosParadosELinhaDaRecusa)
{
    QString texto;
    ASSERT_TRUE(incluir(texto));
    EXPECT_EQ(pagina().No_Pagina, 41);
    // Each pass closes the day before by SQL and reads the company again, so 01/04 and 02/04 are
    // each generated right after a closing.
    for (int d : {32, 33}) {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(sql(d - 1)));
        sistema.ObBOEmpresaUsuaria().Consultar();
        ASSERT_TRUE(incluir(texto, d)) << texto.toStdString();
    }
    const VOLMC primeiro = pagina(1, 32);
    const VOLMC segundo = pagina(1, 33);
    EXPECT_EQ(primeiro.No_Pagina, 2) << "the first of a month";
    EXPECT_EQ(segundo.No_Pagina, 3);
    // A nozzle that dispensed nothing opens and closes at its last meter value, 10,500, and keeps
    // its tank's label. With no sale there is no price either, and the list is an empty pair of
    // brackets.
    EXPECT_DOUBLE_EQ(primeiro.No_EncAbe1, 10500);
    EXPECT_DOUBLE_EQ(primeiro.No_EncFec1, 10500);
    EXPECT_DOUBLE_EQ(primeiro.Qt_Venda1, 0);
    EXPECT_DOUBLE_EQ(primeiro.Qt_Afericoes2, 0);
    EXPECT_EQ(primeiro.No_Tanque3, QStringLiteral("1"));
    EXPECT_EQ(primeiro.Ds_Precos, QStringLiteral("()"));
    EXPECT_DOUBLE_EQ(primeiro.Vl_VendasDia, 0);
    EXPECT_DOUBLE_EQ(primeiro.Qt_TotEstAbertura, 10052);

    // Ten litres are sold while the meter goes from 10,500 to 10,550: 50 - 10 leaves the 40 named
    // in the refusal.
    abastecimento(1, 1, dia(34), 8, 10, 5.9, 10550, false);
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(sql(33)));
    sistema.ObBOEmpresaUsuaria().Consultar();
    texto = QStringLiteral("antes");
    EXPECT_FALSE(incluir(texto, 34));
    EXPECT_EQ(texto, QStringLiteral("antes\r\nProduto:GASOLINA COMUM - Erros na validação do LMC, Produto:10 - "
                                    "Divergencia nas vendas do bico 1, encerrante de fechamento - encerrante de "
                                    "abertura - aferições não confere com a quantidade vendida 40,"));
    // The page can be read although incluir returned false: a refusal by the rules reports the
    // error but keeps the page, unlike the errors thrown in the next test.
    const VOLMC recusado = pagina(1, 34);
    EXPECT_EQ(recusado.Ds_Precos, QStringLiteral("(5,90)"));
    EXPECT_DOUBLE_EQ(recusado.No_EncFec1, 10550);
}

// A seventh unloading and a missing previous page stop the day with their
// errors, and nothing of it is stored.
TEST_F(LivroDoDiaTest, GeracaoParaComSeteDescargasOuSemPaginaAnterior)
{
    // Six more notes, each with one unloading, make seven with that of the worked day, one above
    // the limit.
    for (int nota = 2; nota <= 7; ++nota) {
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                                "Dt_Emissao, Dt_Entrega) VALUES (1, %1, %2, 8, 1, %3, %3)")
                     .arg(nota)
                     .arg(4560 + nota)
                     .arg(sql(31)));
        executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                                "Qt_UnidadeDescarga) VALUES (1, %1, 1, 10, 100)")
                     .arg(nota));
    }
    QString texto;
    Erro erro = teste::erroDe([&] { incluir(texto); });
    EXPECT_EQ(erro.numero(), static_cast<int32_t>(0x80042D72));
    EXPECT_EQ(erro.descricao(), QStringLiteral("É permitido no máximo 6 descargas no LMC, tente resolver problema "
                                               "reduzindo os lançamentos."));
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc WHERE Dt_Lmc = %1").arg(sql(31))), 0);

    // Leaves only the worked day's unloading, so the second error comes from the missing page and
    // not from the limit.
    executar(QStringLiteral("DELETE FROM Descarga WHERE No_Entrada > 1"));
    executar(QStringLiteral("DELETE FROM Lmc"));
    erro = teste::erroDe([&] { incluir(texto); });
    EXPECT_EQ(erro.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(erro.descricao().endsWith(QStringLiteral(" Erro na consulta do Lmc Anterior, Produto:10")))
        << erro.descricao().toStdString();
    // Neither failure may leave a booking behind: the 200 are still pending and the book has no
    // entry.
    EXPECT_DOUBLE_EQ(pendente(), 200);
    EXPECT_EQ(lancamentosDoLivro(), QStringList());
}

// A row before the start that stores 3 units too few: the check of a
// pump-sold product tolerates it, that of another product fails four times;
// the first walk returns False with the last check's text, the second
// raises its error and leaves the product's code.
TEST_F(LivroDoDiaTest, CaminhosComDiferencaDeTresUnidades)
{
    executar(QStringLiteral("UPDATE Produto SET Qt_EstoqueInicial = 6200 WHERE Cd_Produto = 10"));
    // Product 21 is sold at the pumps and 22 is not. They have the same stock and entries, so the
    // different outcome comes from that flag.
    for (const auto& [produto, bomba] : {std::pair{21, 1}, std::pair{22, 0}}) {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, No_Tipo, "
                                "Qt_EstoqueInicial, Qt_Estoque, Cd_GrupoProduto) VALUES (1, %1, 'P%1', %2, 1, 0, 14, 1)")
                     .arg(produto)
                     .arg(bomba));
        cardex(1, produto, 12, 10, 1, 29);
        // m_lancamentos is the code of the entry just made. Its 10 units are stored as a running
        // stock of 7, so the rewrite from 31/03 reaches 7 + 4 = 11 while the entries add up to 14,
        // a difference of 3.
        executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 7 WHERE Cd_LancamentoCardex = %1").arg(m_lancamentos));
        cardex(1, produto, 12, 4, 1);
    }
    BOFecDiario fechamento;
    fechamento.setObBOSistema(&sistema);
    fechamento.ObVO().Cd_PessoaUsuaria = 1;
    fechamento.ObVO().Dt_FecDiario = dia(31);
    QString texto;
    EXPECT_FALSE(fechamento.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(30), texto));
    EXPECT_EQ(texto, QStringLiteral("Erro na conferencia do cálculo do estoque, econtrada diferença de:3,0 no produto:22"));
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 21")), 11)
        << "the pump-sold one passed with its 3 units";

    texto.clear();
    // This walk throws where the other returned false, so texto has to name the product before the
    // error leaves it.
    const Erro erro = teste::erroDe([&] { fechamento.VerificarTodosProdutosVendidosEAtualizarEstoque(dia(30), texto); });
    EXPECT_EQ(erro.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(erro.descricao(), QStringLiteral("Erro na atualização do estoque, produto:22 (Abortado após 3 tentativas)"));
    EXPECT_EQ(texto, QStringLiteral("produto:22"));
}

// The rewrite of the worked fuel's ledger from 6,199.5 before 31/03, with
// its rows' statement (or, after the walk, the product's row) failing the first
// times: a failure is repeated at once, three repeats in all, and a rewrite
// that gets through leaves every row, the product and the values handed
// back as one that never failed; a fourth failure is passed on.
struct CasoDeRegravacao {
    const char* caso;
    const char* ponto;
    // Failures in a row. The first attempt and three repeats make four attempts, so three failures
    // still pass and a fourth reaches the caller.
    int falhas;
    bool passa;
};

// These names must match the stopping points letter for letter, as the action compares them as
// text and fails nowhere else.
const char* const naLinha = "DALFecDiario.AtualizaEstoqueCardex.linhas";
const char* const noProduto = "DALFecDiario.AtualizaEstoqueCardex.produto";

const CasoDeRegravacao casosDeRegravacao[] = {
    {"uma falha", naLinha, 1, true},
    {"tres falhas", naLinha, 3, true},
    {"quatro falhas", naLinha, 4, false},
    {"uma falha antes do produto", noProduto, 1, true},
};

class RegravacaoQueFalhaTest : public LivroDoDiaTest, public testing::WithParamInterface<CasoDeRegravacao> {
protected:
    void TearDown() override
    {
        // The case that does not pass returns with its action still installed, and that action
        // refers to local variables of a finished test body, so it is removed here.
        PontoDeParada::instalarAcao({});
        LivroDoDiaTest::TearDown();
    }
    // Kind, quantity and running stock of each row, ordered by code, so that two rewrites can be
    // compared line by line.
    QStringList razao()
    {
        return linhas(QStringLiteral("SELECT No_Tipo, Qt_Unidade, Qt_Estoque FROM Cardex WHERE Cd_Produto = 10 "
                                     "ORDER BY Cd_LancamentoCardex"));
    }
};

TEST_P(RegravacaoQueFalhaTest, RepeteAteTresVezes)
{
    const CasoDeRegravacao& c = GetParam();
    SCOPED_TRACE(c.caso);
    BOFecDiario fechamento;
    fechamento.setObBOSistema(&sistema);
    fechamento.ObVO().Cd_PessoaUsuaria = 1;
    fechamento.ObVO().Dt_FecDiario = dia(31);
    // A countdown kept apart from the constant case: at 0 the action lets the rewrite through.
    int falhas = c.falhas;
    PontoDeParada::instalarAcao([&](const char* ponto) {
        if (QLatin1String(ponto) == QLatin1String(c.ponto) && falhas > 0) {
            --falhas;
            throw Erro(static_cast<int32_t>(0x80004005), QStringLiteral("database or disk is full"));
        }
    });
    // Opening values go in and final ones come out through the same variables, so a repeat has to
    // start again from 6,199.5 and not from what a failed attempt had reached.
    float estoque = 6199.5f, custo = 4.9f, credito = 0;
    const auto regravar = [&] { return fechamento.AtualizaEstoqueCardex(dia(31), 10, estoque, custo, credito); };
    if (!c.passa) {
        const Erro erro = teste::erroDe(regravar);
        EXPECT_EQ(erro.descricao(), QStringLiteral("database or disk is full"));
        return;
    }
    ASSERT_TRUE(regravar());
    PontoDeParada::instalarAcao({});
    const QStringList regravado = razao();
    // 6,199.5 + 5,000 - 1,200 = 9,999.5, expected alike in the value handed back, the product and
    // the last entry.
    EXPECT_FLOAT_EQ(estoque, 9999.5f);
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")), 9999.5);
    // New variables with the opening values, as the first rewrite has changed the others.
    float deNovo = 6199.5f, custoDeNovo = 4.9f, creditoDeNovo = 0;
    ASSERT_TRUE(fechamento.AtualizaEstoqueCardex(dia(31), 10, deNovo, custoDeNovo, creditoDeNovo));
    EXPECT_EQ(razao(), regravado) << "a rewrite without failures changes nothing more";
    EXPECT_FLOAT_EQ(estoque, deNovo);
    EXPECT_FLOAT_EQ(custo, custoDeNovo);
    EXPECT_FLOAT_EQ(credito, creditoDeNovo);
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")), 9999.5);
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Cardex WHERE Cd_LancamentoCardex = %1")
                                .arg(m_lancamentos)),
                     9999.5);
}

INSTANTIATE_TEST_SUITE_P(Casos, RegravacaoQueFalhaTest, testing::ValuesIn(casosDeRegravacao),
                         [](const testing::TestParamInfo<CasoDeRegravacao>& i) { return "caso" + std::to_string(i.index); });

}  // namespace
