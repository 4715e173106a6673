/*
 * Checks the expense, packaging transfer and tank stock reports, comparing the previewed document
 * with fixed texts, with sums taken in SQL and with the text of its PDF. The rows come from the
 * shared fixture, which holds two companies with overlapping product codes. The expense reports
 * take a period and, in one case, the company as arguments; the transfer reports depend on the
 * company set in empresa and the tank report on the clock, so a test changes either before calling
 * the report. Checks read ultimo(), the last document shown, and so belong right after their call.
 */
#include "ListasDaEmpresaNoBanco.h"

namespace {

class RLEmpresaUsuariaDespesasTest : public teste::ListasDaEmpresaNoBanco {};

// Expenses, transfer rules and today's tank stock of the first company:
// caption, title and body after the last column caption.
TEST_F(RLEmpresaUsuariaDespesasTest, CadaListaComSeusCasos)
{
    // The expense total is not the sum of the footers. Expense 1 lists 40,00 + 30,00 + 20,00 =
    // 90,00 and expense 2 lists 25,00, but their stored totals of 100,00 and 50,00 make 150,00. An
    // expense without a supplier stays in the list with an empty name. The transfer factor prints
    // with a point, 0.012, while prices use a comma, and a tank system's stock prints once,
    // followed by its tanks.
    conferirListas({
        {"despesas lançadas", [&] { r.RelatorioDespesas(inicio, fim); }, "Despesas",
         "DESPESAS - ENTRE:05/03/2009 E 06/03/2009", "FORNECEDOR",
         // the footer adds the items listed, the total each expense's stored
         // total once; an item outside the chart is neither printed nor added
         {"1", "05/03/2009", "FORNECEDOR A", "1", "ALUGUEL", "40,00", "2", "LUZ", "30,00", "3", "AGUA", "20,00",
          "90,00", "2", "06/03/2009", "", "2", "TAXA", "25,00", "25,00", "VALOR TOTAL", "150,00"}},
        {"despesas com nota por inclusão", [&] { r.RelatorioDepesasPorPeriodoDeInclusao(1, inicio, fim); },
         "Despesas", "DESPESAS C/NOTA FISCAL POR PERÍODO DE INCLUSÃO - DE:05/03/2009 A 06/03/2009", "VALOR",
         {"123", "1", "05/03/2009", "05/03/2009", "FORNECEDOR A", "100,00", "VALOR TOTAL", "100,00"}},
        {"despesas com nota da empresa do argumento", [&] { r.RelatorioDepesasPorPeriodoDeInclusao(2, inicio, fim); },
         "Despesas", "DESPESAS C/NOTA FISCAL POR PERÍODO DE INCLUSÃO - DE:05/03/2009 A 06/03/2009", "VALOR",
         {"5", "4", "05/03/2009", "05/03/2009", "FORNECEDOR A", "999,00", "VALOR TOTAL", "999,00"}},
        {"transferências automáticas", [&] { r.RelatorioTransferenciaEmbalagemAutomatica(); },
         "Transferencia de Embalagem Automática", "TRANSFERENCIA DE EMBALAGEM AUTOMÁTICA", "PREÇO",
         {"CAIXA OLEO(10)", "120,00", "0.012", "OLEO(11)", "10,00"}},
        {"todas as transferências", [&] { r.RelatorioTransferenciaEmbalagemTodas(); }, "Transferencia de Embalagem",
         "TRANSFERENCIA DE EMBALAGEM (TODAS)", "AUT.",
         {"CAIXA OLEO(10)", "120,00", "0.012", "OLEO(11)", "10,00", "-1,00", "FILTRO(12)", "15,50", "1.250", "OLEO(11)",
          "10,00", "0,00"}},
        {"estoque dos tanques hoje", [&] { r.RelatorioEstoqueSisTubulacao(); }, "Estoque Combustível",
         "ESTOQUE COMBUSTIVEL EM:05/03/09 10:30:15", "QUANTIDADE",
         // stock plus the system's correction; a system without a tank or
         // without today's stock is not listed
         {"GASOLINA", "1.213,25", "TANQUE:", "1", "TANQUE:", "2"}},
    });
}

// Each company sees its own rules only, with the products of its own
// register: the second company's rule and names.
TEST_F(RLEmpresaUsuariaDespesasTest, TransferenciasSoDaEmpresaCorrente)
{
    // The transfer reports take no company argument, so this has to be set before they are called.
    empresa.setCd_PessoaUsuaria(2);
    r.RelatorioTransferenciaEmbalagemTodas();
    // Codes 10 and 11 exist in both companies, so only the names and prices show whose register
    // was read: 130,00 here against 120,00 for product 10 of the first company. A join on the
    // product code alone would mix them.
    conferir(ultimo(), "TRANSFERENCIA DE EMBALAGEM (TODAS)", "AUT.",
             {"CAIXA OUTRA(10)", "130,00", "0.006", "OLEO OUTRO(11)", "11,00", "-1,00"});
    // The rule carries -1,00 in the AUT. column, so it belongs to the automatic list as well; that
    // list has no such column and ends at the price.
    r.RelatorioTransferenciaEmbalagemAutomatica();
    conferir(ultimo(), "TRANSFERENCIA DE EMBALAGEM AUTOMÁTICA", "PREÇO",
             {"CAIXA OUTRA(10)", "130,00", "0.006", "OLEO OUTRO(11)", "11,00"});
}

// The printed totals are the plain sums: the items of each expense, the
// expenses' stored totals once each.
TEST_F(RLEmpresaUsuariaDespesasTest, TotaisSaoAsSomasDasDespesas)
{
    // The tail shared by the queries below: items tied to their expense and to an account in the
    // chart of the expense's own company. The inner join to the chart drops an item whose account
    // is not there, as the report does.
    const QString doPlano = QStringLiteral(" FROM Despesa D INNER JOIN ItemDespesa I ON I.Cd_SeqDespesa = D.Cd_SeqDespesa"
                                           " INNER JOIN ContaContabil C ON C.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"
                                           " AND C.Cd_ContaContabil = I.Cd_ContaContabil WHERE D.Cd_PessoaUsuaria = 1");
    r.RelatorioDespesas(inicio, fim);
    // No period is needed, because the expense number already picks the expense. It yields 90,00
    // for expense 1 and 25,00 for expense 2.
    const auto itens = [&](int despesa) {
        return somaSql(QStringLiteral("SELECT SUM(I.Vl_Lancamento) AS S") + doPlano
                       + QStringLiteral(" AND D.No_Despesa = %1").arg(despesa));
    };
    EXPECT_EQ(ultimo().paginas[0].textos("SomaDaDespesa"), (QStringList{itens(1), itens(2)}));
    // The joined tail is used only to choose the expenses, through IN. Summing Vl_Total over the
    // join itself would count expense 1 once for each of its three listed items, 300,00 instead of
    // 100,00.
    EXPECT_EQ(ultimo().paginas[0].textos("ValorTotal"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(Vl_Total) AS S FROM Despesa WHERE No_Despesa IN"
                                                 " (SELECT D.No_Despesa")
                                  + doPlano + QStringLiteral(" AND D.Dt_Lancamento BETWEEN ")
                                  + teste::dia(5) + QStringLiteral(" AND ") + teste::dia(6) + QStringLiteral(")"))});
    r.RelatorioDepesasPorPeriodoDeInclusao(1, inicio, fim);
    // The selection goes by inclusion date and requires a note number above zero, unlike the sum
    // before it, which goes by launch date. That leaves expense 1 and its 100,00.
    EXPECT_EQ(ultimo().paginas[0].textos("ValorTotal"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(Vl_Total) AS S FROM Despesa WHERE Cd_PessoaUsuaria = 1"
                                                 " AND No_Nota > 0 AND Dt_Inclusao BETWEEN ")
                                  + teste::dia(5) + QStringLiteral(" AND ") + teste::dia(6)
                                  + QStringLiteral(" AND No_Despesa IN (SELECT D.No_Despesa") + doPlano
                                  + QStringLiteral(")"))});
}

// Nothing in the period or nothing for today: the headings only.
TEST_F(RLEmpresaUsuariaDespesasTest, SemLinhasSoOsCabecalhos)
{
    // Moves today to 9 March, a day without tank stock. The tank report reads the clock both for
    // its title and for the day it lists.
    relogio.definir(Data::civil(QDate(2009, 3, 9), QTime(8, 0)));
    r.RelatorioDespesas(teste::data(20), teste::data(21));
    // The expense footer prints even without rows, with a total of 0,00. The tank report has no
    // footer, so nothing follows its last caption.
    conferir(ultimo(), "DESPESAS - ENTRE:20/03/2009 E 21/03/2009", "FORNECEDOR", {"VALOR TOTAL", "0,00"});
    r.RelatorioEstoqueSisTubulacao();
    conferir(ultimo(), "ESTOQUE COMBUSTIVEL EM:09/03/09 08:00:00", "QUANTIDADE", {});
}

TEST_F(RLEmpresaUsuariaDespesasTest, ComandoQueFalhaSaiPeloQuadro)
{
    // A case gives a table the report reads, the method's name and the call. Both expense reports
    // use ItemDespesa, since the one by inclusion date reads the items too, although it prints
    // only expense totals.
    conferirFalhas({
        {"ItemDespesa", "RelatorioDespesas", [&] { r.RelatorioDespesas(inicio, fim); }},
        {"ItemDespesa", "RelatorioDepesasPorPeriodoDeInclusao",
         [&] { r.RelatorioDepesasPorPeriodoDeInclusao(1, inicio, fim); }},
        {"ProdutoTransferencia", "RelatorioTransferenciaEmbalagemAutomatica",
         [&] { r.RelatorioTransferenciaEmbalagemAutomatica(); }},
        {"Tanque", "RelatorioEstoqueSisTubulacao", [&] { r.RelatorioEstoqueSisTubulacao(); }},
    });
}

// Each page to PDF, read back in its blocks' order.
TEST_F(RLEmpresaUsuariaDespesasTest, PaginasEmPdf)
{
    r.RelatorioDespesas(inicio, fim);
    // The expected texts follow the page downwards: title, captions, supplier, item, the expense's
    // own sum and then the total of the report.
    blocosDoPdf(ultimo(), {"DESPESAS - ENTRE:05/03/2009 E 06/03/2009", "NÚMERO", "FORNECEDOR A", "ALUGUEL", "90,00",
                           "VALOR TOTAL", "150,00"});
    r.RelatorioDepesasPorPeriodoDeInclusao(1, inicio, fim);
    blocosDoPdf(ultimo(), {"DESPESAS C/NOTA FISCAL", "N.F.", "VALOR", "123", "FORNECEDOR A", "VALOR TOTAL", "100,00"});
    r.RelatorioTransferenciaEmbalagemAutomatica();
    blocosDoPdf(ultimo(), {"TRANSFERENCIA DE EMBALAGEM AUTOMÁTICA", "PRODUTO BAIXA", "FATOR", "CAIXA OLEO(10)", "OLEO(11)"});
    r.RelatorioTransferenciaEmbalagemTodas();
    blocosDoPdf(ultimo(), {"TRANSFERENCIA DE EMBALAGEM (TODAS)", "PRODUTO BAIXA", "CAIXA OLEO(10)", "0.012", "-1,00"});
    r.RelatorioEstoqueSisTubulacao();
    // The time in the title is the fixture's clock, which this test leaves as it is; setting
    // another time would change the text and could empty the list.
    blocosDoPdf(ultimo(), {"ESTOQUE COMBUSTIVEL EM:05/03/09 10:30:15", "GASOLINA", "1.213,25", "TANQUE:"});
}

}  // namespace
