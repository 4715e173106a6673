/*
 * Tests the queries behind the daily result: receipts, insolvent accounts, margins, returns, fuel
 * losses, expenses and sums by account level. Small helpers insert rows, a member is run, and the
 * recordset is flattened into one string per row for comparison. Company and day come from the
 * record inside dal, which dados() fills with company 1 and day 5; a test that needs another day
 * changes the record before the call. Many amounts are chosen so that a wrong total shows which
 * row slipped in or was left out.
 */
#include "CuponsDeTeste.h"

#include "DALFecDiario.h"
#include "FormatoBR.h"

#include <QStringList>
#include <functional>

namespace {

using teste::Colunas;
using teste::data;
using teste::dia;
using teste::diaHora;
using teste::reais;

// Null becomes the word "null", so it cannot be mistaken for 0 or for an empty text in the
// expected strings.
QString valor(const Variant& v)
{
    if (v.ehNull())
        return QStringLiteral("null");
    if (v.tipo() == VarType::String)
        return v.paraString();
    // The 'g' format drops trailing zeros: an amount of 3 reads "3" and a quantity of 1.5 reads
    // "1.5", whatever scale the column has.
    return QString::number(v.paraDouble(), 'g', 12);
}

// Every row's columns, "a b c", in the set's order.
QStringList linhas(db::Recordset&& rs, const QStringList& colunas)
{
    // Reading starts where the set stands and runs to its end, so the set is used up; callers pass
    // the query's temporary result directly. An empty set gives an empty list.
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valores;
        for (const QString& c : colunas)
            valores << valor(rs.valor(c));
        r << valores.join(QLatin1Char(' '));
    }
    return r;
}

// Thirteen names: the plain total and one for each month, padded to two digits, so month 3 gives
// SomaDeVl_Resultado03.
QStringList somas()
{
    QStringList nomes{QStringLiteral("SomaDeVl_Resultado")};
    for (int mes = 1; mes <= 12; ++mes)
        nomes << QStringLiteral("SomaDeVl_Resultado%1").arg(mes, 2, 10, QLatin1Char('0'));
    return nomes;
}

class DALFecDiarioResultadoTest : public teste::CuponsNoBanco<DALFecDiario> {
protected:
    // The queries take no company or day as arguments, so both must be in the record before a
    // member is called.
    void dados() override
    {
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().Dt_FecDiario = data(5);
    }
    // The date arrives as ready SQL text from dia() or diaHora(), and the extra columns are added
    // to the three fixed ones.
    void receber(int numero, const QString& lancamento, Colunas outras)
    {
        inserir(QStringLiteral("Recebimento"), Colunas{{"Cd_PessoaUsuaria", "1"},
                                                      {"No_Recebimento", QString::number(numero)},
                                                      {"Dt_Lancamento", lancamento}}
                                                   + outras);
    }
    // The levels are passed as SQL text so that "Null" can be given: an account with a Null level
    // 3 is a heading, not a leaf.
    void conta(int codigo, const char* nivel2, const char* nivel3, int nivel1 = 1)
    {
        inserir(QStringLiteral("ContaContabil"), {{"Cd_PessoaUsuaria", "1"},
                                                  {"Cd_ContaContabil", QString::number(codigo)},
                                                  {"Cd_Nivel1", QString::number(nivel1)},
                                                  {"Cd_Nivel2", QLatin1String(nivel2)},
                                                  {"Cd_Nivel3", QLatin1String(nivel3)}});
    }
    // The last argument goes into Vl_Resultado03 alone. The other monthly columns are not written,
    // which is why a sum over Vl_Resultado04 reads null further down.
    void consolidado(int conta, int ano, int mes, const char* resultado, const char* marco = "0")
    {
        inserir(QStringLiteral("LanContaContabilConsolidado"), {{"Cd_PessoaUsuaria", "1"},
                                                                {"Cd_ContaContabil", QString::number(conta)},
                                                                {"No_Ano", QString::number(ano)},
                                                                {"No_Mes", QString::number(mes)},
                                                                {"Vl_Resultado", QLatin1String(resultado)},
                                                                {"Vl_Resultado03", QLatin1String(marco)}});
    }
    // The type decides which query sees the row: in the tests below 20 feeds the margins, 12 the
    // returns, and 11 and 21 the losses and overs.
    void cardex(int codigo, int produto, const QString& emissao, int tipo, const char* quantidade,
                const char* unitario, const char* custo = "3")
    {
        inserir(QStringLiteral("Cardex"), {{"Cd_PessoaUsuaria", "1"},
                                           {"Cd_LancamentoCardex", QString::number(codigo)},
                                           {"Cd_Produto", QString::number(produto)},
                                           {"Dt_Emissao", emissao},
                                           {"No_Tipo", QString::number(tipo)},
                                           {"Qt_Unidade", QLatin1String(quantidade)},
                                           {"Vl_Unitario", QLatin1String(unitario)},
                                           {"Vl_CustoMedio", QLatin1String(custo)}});
    }
};

// A day without rows: one row of Nulls from each sum.
TEST_F(DALFecDiarioResultadoTest, SomasSemLinhasDaoUmaLinhaDeNulos)
{
    using Membro = std::function<db::Recordset()>;
    // These members are aggregates without groups, so SQL returns one row even when no line
    // matches, with Null in each sum. Callers have to expect Null there, not 0 and not an empty
    // set.
    const std::pair<Membro, QStringList> casos[] = {
        {[&] { return dal.Rs_JurosRecebidos(); }, {"SomaDeVl_JurosRec"}},
        {[&] { return dal.Rs_AcrescimentoFaturamento(); }, {"SomaDeVl_AcrPag"}},
        {[&] { return dal.Rs_DescontoFaturamento(); }, {"SomaDeVl_DesPag"}},
        {[&] { return dal.Rs_SomaContasNivel1(1); }, somas()},
        {[&] { return dal.Rs_SomaContasNivel2(1, 2); }, somas()},
        {[&] { return dal.Rs_SomaResultado(); }, somas()},
    };
    for (const auto& [membro, colunas] : casos) {
        SCOPED_TRACE(colunas.first().toStdString());
        const QStringList r = linhas(membro(), colunas);
        ASSERT_EQ(r.size(), 1);
        // As many "null" words as there are columns: one for the first three members, thirteen for
        // the level sums.
        EXPECT_EQ(r.first(), QStringList(colunas.size(), QStringLiteral("null")).join(QLatin1Char(' ')));
    }
    // These two list rows instead of adding them up, so a day without entries gives an empty set.
    EXPECT_EQ(linhas(dal.Rs_TodosLancamentosIncFecDiario(), {"No_Lancamento"}), QStringList());
    EXPECT_EQ(linhas(dal.Rs_Despesas(), {"No_Despesa"}), QStringList());
}

// The day window takes 23:59:59 of the day and not 00:00:00 of the next.
TEST_F(DALFecDiarioResultadoTest, JanelaDoDia)
{
    // Amounts of 1, 2 and 4 make each possible sum unique: 3 means the first two rows, while 7
    // would mean that midnight of the 6th got in.
    receber(1, diaHora(5, "00:00:00"), {{"Vl_JurosRec", "1"}});
    receber(2, diaHora(5, "23:59:59"), {{"Vl_JurosRec", "2"}});
    receber(3, diaHora(6, "00:00:00"), {{"Vl_JurosRec", "4"}});
    const auto receber2 = [&](int codigo, const QString& lanc, const char* acr, const char* des) {
        inserir(QStringLiteral("ContaAReceber"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_ContaAReceber", QString::number(codigo)},
                                                  {"Dt_Lanc", lanc}, {"Vl_AcrPag", QLatin1String(acr)},
                                                  {"Vl_DesPag", QLatin1String(des)}});
    };
    // Row 11 carries ten times the amounts of row 10, so including it would turn 3 into 33 and 5
    // into 55.
    receber2(10, diaHora(5, "23:59:59"), "3", "5");
    receber2(11, diaHora(6, "00:00:00"), "30", "50");
    EXPECT_EQ(linhas(dal.Rs_JurosRecebidos(), {"SomaDeVl_JurosRec"}), QStringList{"3"});
    EXPECT_EQ(linhas(dal.Rs_AcrescimentoFaturamento(), {"SomaDeVl_AcrPag"}), QStringList{"3"});
    EXPECT_EQ(linhas(dal.Rs_DescontoFaturamento(), {"SomaDeVl_DesPag"}), QStringList{"5"});
}

// A receivable declared insolvent on the 5th: what was received up to the
// end of that day lowers its loss; a receipt of the next morning is that
// day's recovery; one of the insolvency day itself is never a recovery.
TEST_F(DALFecDiarioResultadoTest, InsolvenciaEPerdaRecuperada)
{
    inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "70"}, {"Nm_Pessoa", "'DEVEDOR'"}});
    inserir(QStringLiteral("TipoContaAReceber"), {{"Cd_TipoContaAReceber", "3"}, {"Nm_ContaReceber", "'DUPLICATA'"}});
    inserir(QStringLiteral("ContaAReceber"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_ContaAReceber", "40"}, {"Cd_Pessoa", "70"},
                                              {"Cd_TipoContaAReceber", "3"}, {"Vl_Debito", "100"},
                                              {"Dt_IncInsoluvel", dia(5)}});
    // Account 41 has no person, no type and no receipts, yet it must still be listed, with nulls
    // in their place.
    inserir(QStringLiteral("ContaAReceber"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_ContaAReceber", "41"}, {"Vl_Debito", "60"},
                                              {"Dt_IncInsoluvel", dia(5)}});
    // For account 40, 10 on the 4th and 5 on the 5th add up to the 15 expected below; the 20 of
    // the 6th comes after the insolvency day and stays out.
    receber(1, diaHora(4, "15:00:00"), {{"No_DocDebito", "40"}, {"Vl_Amortizacao", "10"}});
    receber(2, diaHora(5, "11:00:00"), {{"No_DocDebito", "40"}, {"Vl_Amortizacao", "5"}});
    receber(3, diaHora(6, "09:00:00"), {{"No_DocDebito", "40"}, {"Vl_Amortizacao", "20"}});

    QStringList insolventes = linhas(dal.Rs_ContasInsolventes(), {"Cd_ContaAReceber", "Nm_ContaReceber", "Nm_Pessoa",
                                                                  "Vl_Debito", "SomaDeVl_Amortizacao"});
    // Sorted here because the test does not rely on the order in which the query returns its rows.
    insolventes.sort();
    EXPECT_EQ(insolventes, (QStringList{"40 DUPLICATA DEVEDOR 100 15", "41 null null 60 null"}));
    EXPECT_EQ(linhas(dal.Rs_InadiplenciaRecuperada(), {"Cd_ContaAReceber"}), QStringList());
    // The same data seen from the next day: now the 20 received on the 6th is a recovery.
    dal.ObVO().Dt_FecDiario = data(6);
    EXPECT_EQ(linhas(dal.Rs_InadiplenciaRecuperada(), {"Cd_ContaAReceber", "Nm_Pessoa", "SomaDeVl_Amortizacao"}),
              QStringList{"40 DEVEDOR 20"});
    // The list holds accounts declared insolvent on the record's own day, so both accounts of the
    // 5th are gone from it on the 6th.
    EXPECT_EQ(linhas(dal.Rs_ContasInsolventes(), {"Cd_ContaAReceber"}), QStringList());
}

// Products told apart by name; one product at two prices, by price; a row
// without product in margins and returns, not in losses and overs.
TEST_F(DALFecDiarioResultadoTest, MargensDevolucoesPerdasESobras)
{
    conta(500, "1", "1");
    const auto produto = [&](int codigo, const char* nome, const char* bomba) {
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Produto", QString::number(codigo)},
                                            {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                            {"Fl_VendBomba", QLatin1String(bomba)},
                                            {"Cd_ContaMargemContribuicao", "500"}});
    };
    // Products 1 and 2 share a name and a price, so their sales of 10 and 4 come out as one line
    // of 14. Product 3 is not sold by pump, which keeps it out of the losses.
    produto(1, "GASOLINA", "1");
    produto(2, "GASOLINA", "1");
    produto(3, "OLEO", "0");
    const QString hoje = dia(5);
    cardex(1, 1, hoje, 20, "10", "5");
    cardex(2, 2, hoje, 20, "4", "5");
    cardex(3, 3, hoje, 20, "1", "9");
    cardex(4, 3, hoje, 20, "2", "8");
    // Dated the next day: if it were counted, the 14 would become 114.
    cardex(5, 1, dia(6), 20, "100", "5");
    cardex(6, 1, hoje, 12, "2", "5");
    cardex(7, 1, hoje, 11, "1.5", "0");
    cardex(8, 1, hoje, 21, "0.5", "0");
    cardex(9, 3, hoje, 21, "1", "0");  // not a pump product
    const QStringList colunas{"Cd_ContaMargemContribuicao", "Nm_Produto", "Vl_Unitario", "SomaDeQt_Unidade"};
    // Compared unsorted, so the order is tested too: by name, and within OLEO the price 8 before
    // 9.
    EXPECT_EQ(linhas(dal.Rs_MargemContribuicao(), colunas),
              (QStringList{"500 GASOLINA 5 14", "500 OLEO 8 2", "500 OLEO 9 1"}));
    EXPECT_EQ(linhas(dal.Rs_DevolucaoDeVendas(), colunas), QStringList{"500 GASOLINA 5 2"});
    QStringList perdas = linhas(dal.Rs_PerdasESobrasCombustiveis(), {"Nm_Produto", "SomaDeQt_Unidade", "No_Tipo"});
    perdas.sort();
    EXPECT_EQ(perdas, (QStringList{"GASOLINA 0.5 21", "GASOLINA 1.5 11"}));

    // Ledger rows whose product is gone, as rows imported without their
    // product hold them (the engines put a Null account first or last).
    executar(teste::emPostgreSQL() ? QStringLiteral("SET session_replication_role = replica")
                                   : QStringLiteral("PRAGMA foreign_keys = OFF"));
    // Product 99 was never inserted, so these three rows can be stored just while foreign keys are
    // not enforced. The switch differs by engine, and it is set back right after them.
    cardex(10, 99, hoje, 20, "3", "7");
    cardex(11, 99, hoje, 12, "1", "7");
    cardex(12, 99, hoje, 21, "1", "0");
    executar(teste::emPostgreSQL() ? QStringLiteral("SET session_replication_role = DEFAULT")
                                   : QStringLiteral("PRAGMA foreign_keys = ON"));
    QStringList margens = linhas(dal.Rs_MargemContribuicao(), colunas);
    margens.sort();
    // The orphan sale keeps its own price 7 and quantity 3, with null for account and name. It is
    // sorted first, as its place among the others depends on the engine.
    EXPECT_EQ(margens, (QStringList{"500 GASOLINA 5 14", "500 OLEO 8 2", "500 OLEO 9 1", "null null 7 3"}));
    QStringList devolucoes = linhas(dal.Rs_DevolucaoDeVendas(), colunas);
    devolucoes.sort();
    EXPECT_EQ(devolucoes, (QStringList{"500 GASOLINA 5 2", "null null 7 1"}));
    // Still two lines: the type 21 row of product 99 adds none, since no product marks it as sold
    // by pump.
    EXPECT_EQ(linhas(dal.Rs_PerdasESobrasCombustiveis(), {"Nm_Produto"}).size(), 2);
}

// The month to date, its upper bound the closed day at midnight.
TEST_F(DALFecDiarioResultadoTest, DespesasDoMesAteODia)
{
    // Inside this lambda the parameters hide the functions data() and valor() and the helper
    // conta(), so none of them can be called by those names here.
    const auto lancar = [&](int numero, int conta, const QString& data, const char* valor) {
        inserir(QStringLiteral("LanContaContabil"), {{"Cd_PessoaUsuaria", "1"}, {"No_Lancamento", QString::number(numero)},
                                                     {"Cd_ContaContabil", QString::number(conta)},
                                                     {"Dt_Lancamento", data}, {"Vl_Lancamento", QLatin1String(valor)},
                                                     {"Fl_IncluidoPorFecDiario", "1"}});
    };
    // Each amount doubles the one before, so a sum tells which entries it holds. On 31 January
    // account 7 gives 2 + 4 = 6; the 1 of December and the 16 of February stay out.
    lancar(1, 7, dia(31, 12, 2008), "1");
    lancar(2, 7, dia(1, 1), "2");
    lancar(3, 7, dia(31, 1), "4");
    lancar(4, 8, dia(15, 1), "8");
    lancar(5, 7, dia(1, 2), "16");
    lancar(6, 9, dia(1, 3), "32");
    lancar(7, 9, dia(15, 3), "64");
    // On 15 March account 9 gives 32 + 64 = 96. This entry of 10:00 is past the midnight bound,
    // although it belongs to the same day, and would make the sum 224.
    lancar(8, 9, diaHora(15, "10:00:00"), "128");
    lancar(9, 9, dia(16, 3), "256");
    struct Caso {
        QDateTime dia;
        QStringList esperado;
    };
    const Caso casos[] = {{data(31, 1), {"7 6", "8 8"}}, {data(15, 3), {"9 96"}}};
    for (const Caso& c : casos) {
        dal.ObVO().Dt_FecDiario = c.dia;
        QStringList r = linhas(dal.Rs_DespesasTotalizadasNoMes(), {"Cd_ContaContabil", "SomaDeVl_Lancamento"});
        r.sort();
        EXPECT_EQ(r, c.esperado);
    }
    // The record still holds 15 March from the last case. Entry 7 is dated at midnight and is
    // found; entry 8, at 10:00, is not.
    EXPECT_EQ(linhas(dal.Rs_TodosLancamentosIncFecDiario(), {"No_Lancamento"}), QStringList{"7"});
}

// The level sums add up leaf accounts only, one row of Nulls for a month
// without rows.
TEST_F(DALFecDiarioResultadoTest, SomasPorNivel)
{
    // Account 1 heads level 1 and account 2 heads level 2 below it. Accounts 3 and 4 are leaves
    // under that heading, 5 is a leaf in another branch, and 6 belongs to a different level 1.
    conta(1, "Null", "Null");
    conta(2, "2", "Null");
    conta(3, "2", "1");
    conta(4, "2", "2");
    conta(5, "3", "1");
    conta(6, "1", "1", 2);
    // The headings hold large amounts that must not be added: a sum above 1000 or 500 would show
    // that one was taken for a leaf.
    consolidado(1, 2009, 3, "1000", "1000");
    consolidado(2, 2009, 3, "500", "500");
    consolidado(3, 2009, 3, "1", "10");
    consolidado(4, 2009, 3, "2", "20");
    consolidado(5, 2009, 3, "4", "40");
    consolidado(6, 2009, 3, "8", "80");
    // The 16 belongs to February, so it would raise the March sums if the month were ignored.
    consolidado(3, 2009, 2, "16", "0");
    EXPECT_EQ(linhas(dal.Rs_ContasNivel1(), {"Cd_ContaContabil"}), QStringList{"1"});
    EXPECT_EQ(linhas(dal.Rs_ContasNivel2(), {"Cd_ContaContabil"}), QStringList{"2"});
    const QStringList colunas{"SomaDeVl_Resultado", "SomaDeVl_Resultado03", "SomaDeVl_Resultado04"};
    // Leaves 3, 4 and 5: 1 + 2 + 4 = 7, and 10 + 20 + 40 = 70 for month 03. Level 2 below keeps
    // just 3 and 4, and the full result adds the 8 and 80 of account 6.
    EXPECT_EQ(linhas(dal.Rs_SomaContasNivel1(1), colunas), QStringList{"7 70 null"});
    EXPECT_EQ(linhas(dal.Rs_SomaContasNivel2(1, 2), colunas), QStringList{"3 30 null"});
    EXPECT_EQ(linhas(dal.Rs_SomaResultado(), colunas), QStringList{"15 150 null"});
    // No row exists for April, so the aggregate falls back to its single row of nulls.
    dal.ObVO().Dt_FecDiario = data(5, 4);
    EXPECT_EQ(linhas(dal.Rs_SomaResultado(), colunas), QStringList{"null null null"});
}

}  // namespace
