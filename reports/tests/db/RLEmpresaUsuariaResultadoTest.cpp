/*
 * Fills a test database with expenses, monthly account results, stock movements and personal
 * accounts, prints each company report from it, and compares the printed text with literal
 * expected values. The fixture's rows hold decoys, such as entries of another company, date, month
 * or movement type, that would change a list or a total if a filter were lost. Expense, result and
 * margin totals are also compared with sums queried directly from the tables. The tests read the
 * report just printed through ultimo(), so each check must come before the next report is run.
 */
#include "RelatoriosDaEmpresa.h"

#include "ErroLancado.h"
#include "VOSistema.h"

namespace {

using teste::data;
using teste::dia;

// Two companies with the same chart of accounts: 1 "DESPESAS" > 1.1
// "ADMINISTRATIVAS" > 1.1.1 "ALUGUEL" and 1.1.2 "ENERGIA", and 2.1.1 "ORFA"
// without parents; expenses, the month's consolidated results and sales
// around 2 to 5 March 2009.
class RLEmpresaUsuariaResultadoTest : public teste::RelatoriosDaEmpresa {
protected:
    void dados() override
    {
        segundaEmpresa();
        // The codes run against the alphabet: 56 "CIA ENERGIA" sorts by name ahead of 55
        // "DISTRIBUIDORA SUL". The current account test relies on this to tell ordering by name
        // from ordering by code.
        for (const auto& [codigo, nome] : {std::pair{55, "DISTRIBUIDORA SUL"}, std::pair{56, "CIA ENERGIA"}})
            inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        // Both companies get the same account codes, so a join on the code alone, without the
        // company, would repeat rows or mix the two companies' values.
        for (const int empresa : {1, 2}) {
            conta(empresa, 1, "1", "NULL", "NULL", "DESPESAS");
            conta(empresa, 2, "1", "1", "NULL", "ADMINISTRATIVAS");
            conta(empresa, 3, "1", "1", "1", "ALUGUEL");
            conta(empresa, 4, "1", "1", "2", "ENERGIA");
            conta(empresa, 5, "2", "1", "1", "ORFA");
        }
        // The second item is booked on account 5, which has no parent accounts. Its 10 must be
        // missing from the analytic report: the total there is 1.234.717,89 and would be
        // 1.234.727,89 with it.
        despesa(1, 1, 3, 55, 123, {{3, "ALUGUEL MARÇO", "1234567.89"}, {5, "SEM CONTA MAE", "10"}});
        despesa(1, 2, 4, 56, 7, {{4, "LUZ", "100"}});
        // No Pessoa row has code 999, so this expense shows that a missing supplier leaves the
        // name blank without losing the item. Its invoice number 0 is still printed as "0".
        despesa(1, 3, 4, 999, 0, {{3, "SEM FORNECEDOR", "50"}});
        // The 9th falls after the period that ends on the 5th; the 999 must appear in no list or
        // sum.
        despesa(1, 4, 9, 55, 8, {{3, "DEPOIS", "999"}});
        despesa(2, 5, 3, 55, 9, {{3, "DA OUTRA", "77"}});
        // Parent accounts carry the total of their children: 600 + 400 gives the 1000 of accounts
        // 1 and 2. The two further results come from integer division, so the 5 of account 5 gives
        // 0 and 0, printed as "0,00". The February row (111) must stay out of March, and company 2
        // has a row for account 3 only.
        for (const auto& [empresa, codigo, mes, valor] :
             {std::tuple{1, 1, 3, 1000}, std::tuple{1, 2, 3, 1000}, std::tuple{1, 3, 3, 600}, std::tuple{1, 4, 3, 400},
              std::tuple{1, 5, 3, 5}, std::tuple{1, 3, 2, 111}, std::tuple{2, 3, 3, 9000}})
            inserir(QStringLiteral("LanContaContabilConsolidado"),
                    {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_ContaContabil", QString::number(codigo)},
                     {"No_Ano", "2009"}, {"No_Mes", QString::number(mes)}, {"Vl_Resultado", QString::number(valor)},
                     {"Vl_Resultado01", QString::number(valor / 10)}, {"Vl_Resultado02", QString::number(valor / 100)}});
    }

    // The levels are SQL text, not strings: "NULL" is stored as a null level and marks where the
    // account's path ends. Account 2, with levels 1, 1 and NULL, is therefore the parent of 1.1.1
    // and 1.1.2.
    void conta(int empresa, int codigo, const char* n1, const char* n2, const char* n3, const char* nome)
    {
        // The name is stored with a trailing space. The synthetic report prints it as stored
        // ("ALUGUEL "), while the analytic one prints the path without it
        // ("DESPESAS.ADMINISTRATIVAS.ALUGUEL"). The name passes through QLatin1String, so it must
        // be plain ASCII.
        inserir(QStringLiteral("ContaContabil"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_ContaContabil", QString::number(codigo)},
                 {"Cd_Nivel1", QLatin1String(n1)}, {"Cd_Nivel2", QLatin1String(n2)}, {"Cd_Nivel3", QLatin1String(n3)},
                 {"Nm_ContaContabil", QStringLiteral("'%1 '").arg(QLatin1String(nome))}});
    }
    // The amount is kept as text so that it reaches the SQL exactly as written, with a decimal
    // point. The description is read as UTF-8 and may hold accents, as in "ALUGUEL MARÇO".
    struct Item {
        int conta;
        const char* historico;
        const char* valor;
    };
    // The sequence number must differ across companies too: the comparison sum joins items to
    // expenses by Cd_SeqDespesa alone, so a number used twice would count an item once per
    // matching expense.
    void despesa(int empresa, int sequencia, int lancamento, int fornecedor, int nota, const QList<Item>& itens)
    {
        inserir(QStringLiteral("Despesa"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_Despesa", QString::number(sequencia)},
                 {"Cd_SeqDespesa", QString::number(sequencia)}, {"Dt_Lancamento", dia(lancamento)},
                 {"Cd_Fornecedor", QString::number(fornecedor)}, {"No_Nota", QString::number(nota)}});
        // Item numbers start again at 1 in each expense, in the order of the list.
        int n = 0;
        for (const Item& i : itens)
            inserir(QStringLiteral("ItemDespesa"),
                    {{"Cd_SeqDespesa", QString::number(sequencia)}, {"No_ItemDespesa", QString::number(++n)},
                     {"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_ContaContabil", QString::number(i.conta)},
                     {"Nm_HistoricoComplementar", QStringLiteral("'%1'").arg(QString::fromUtf8(i.historico))},
                     {"Vl_Lancamento", QLatin1String(i.valor)}});
    }
    // Inserts one stock movement of the given type. Quantity, unit price and average cost are
    // numeric text placed in the SQL as written, so 10.005 is not altered by a conversion to
    // double first.
    void saida(int empresa, int codigo, int produto, int emissao, int tipo, const char* quantidade,
               const char* unitario, const char* custo)
    {
        inserir(QStringLiteral("Cardex"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_LancamentoCardex", QString::number(codigo)},
                 {"Cd_Produto", QString::number(produto)}, {"Dt_Emissao", dia(emissao)},
                 {"No_Tipo", QString::number(tipo)}, {"Nm_Doc", "'CF'"}, {"Qt_Unidade", QLatin1String(quantidade)},
                 {"Vl_Unitario", QLatin1String(unitario)}, {"Vl_CustoMedio", QLatin1String(custo)}});
    }
    // Returns the last text the named control printed on the last page, which is how a total is
    // picked when the lines above it use the same control name. Gives an empty string if the
    // control printed nothing there; the report must have at least one page.
    QString texto(const char* controle) const
    {
        const QStringList t = ultimo().paginas.back().textos(QLatin1String(controle));
        return t.isEmpty() ? QString() : t.last();
    }

};

// The expense items of the argument's company by account path: every
// supplier for code 0 (one that is no person prints no name), one supplier
// for its code; the title's supplier part follows the name alone; an item
// whose account lacks a parent stays out. The sums against plain sums.
TEST_F(RLEmpresaUsuariaResultadoTest, ResultadoAnalitico)
{
    // The supplier's code and name are separate fields because they act separately: the code
    // filters the items and the name only changes the title. The last two cases use one without
    // the other.
    struct Caso {
        const char* nome;
        int32_t empresa, fornecedor;
        const char* nomeDoFornecedor;
        const char* titulo;
        QStringList corpo;
    };
    const QStringList aluguel = {"03/03/2009", "DISTRIBUIDORA SUL", "123", "ALUGUEL MARÇO", "1.234.567,89"};
    // With every supplier, the rent group sums 1.234.567,89 + 50,00 = 1.234.617,89, and the 100,00
    // of energy brings the total to 1.234.717,89. Code 56 with no name still filters but leaves
    // the title bare; code 0 with the name "X" filters nothing yet prints "FORNECEDOR:0 X".
    const Caso casos[] = {
        {"todos", 1, 0, "", "RESULTADO ANALÍTICO - PERÍODO:02/03/2009 A 05/03/2009",
         QStringList{"DESPESAS.ADMINISTRATIVAS.ALUGUEL"} + aluguel
             + QStringList{"04/03/2009", "", "0", "SEM FORNECEDOR", "50,00", "SOMA", "1.234.617,89",
                           "DESPESAS.ADMINISTRATIVAS.ENERGIA", "04/03/2009", "CIA ENERGIA", "7", "LUZ", "100,00", "SOMA",
                           "100,00", "TOTAL", "1.234.717,89"}},
        {"um fornecedor", 1, 55, "DISTRIBUIDORA SUL",
         "RESULTADO ANALÍTICO - PERÍODO:02/03/2009 A 05/03/2009 - FORNECEDOR:55 DISTRIBUIDORA SUL",
         QStringList{"DESPESAS.ADMINISTRATIVAS.ALUGUEL"} + aluguel
             + QStringList{"SOMA", "1.234.567,89", "TOTAL", "1.234.567,89"}},
        {"código sem nome", 1, 56, "", "RESULTADO ANALÍTICO - PERÍODO:02/03/2009 A 05/03/2009",
         {"DESPESAS.ADMINISTRATIVAS.ENERGIA", "04/03/2009", "CIA ENERGIA", "7", "LUZ", "100,00", "SOMA", "100,00",
          "TOTAL", "100,00"}},
        {"a outra empresa", 2, 0, "X", "RESULTADO ANALÍTICO - PERÍODO:02/03/2009 A 05/03/2009 - FORNECEDOR:0 X",
         {"DESPESAS.ADMINISTRATIVAS.ALUGUEL", "03/03/2009", "DISTRIBUIDORA SUL", "9", "DA OUTRA", "77,00", "SOMA",
          "77,00", "TOTAL", "77,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        r.RelatorioResultadoAnalitico(c.empresa, inicio, fim, c.fornecedor, QString::fromUtf8(c.nomeDoFornecedor));
        EXPECT_EQ(ultimo().legenda, QStringLiteral("Lançamentos"));
        conferir(ultimo(), c.titulo, "VALOR", c.corpo);
        // The plain sum does not look at parent accounts, so it must exclude account 5 by hand to
        // match the report. Each arg call fills the lowest markers left, so the calls must keep
        // the order company, dates, supplier; the last one fills both places of %4.
        EXPECT_EQ(texto("TotalLancado"),
                  soma(QStringLiteral("I.Vl_Lancamento"),
                          QStringLiteral("ItemDespesa I INNER JOIN Despesa D ON I.Cd_SeqDespesa = D.Cd_SeqDespesa"
                                         " WHERE I.Cd_PessoaUsuaria = %1 AND I.Cd_ContaContabil <> 5"
                                         " AND D.Dt_Lancamento BETWEEN %2 AND %3 AND (D.Cd_Fornecedor = %4 OR %4 = 0)")
                              .arg(c.empresa)
                              .arg(dia(2), dia(5))
                              .arg(c.fornecedor)));
    }
}

// The month's accounts of every level of the argument's company, each level
// ahead of those below it; the footer the month's sums over that company's
// leaf accounts, also when the current company is another; a month without
// rows lists nothing and leaves the footer empty.
TEST_F(RLEmpresaUsuariaResultadoTest, ResultadoSintetico)
{
    r.RelatorioResultadoSintetico(1, 2009, 3);
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Resultado"));
    conferir(ultimo(), "RESULTADO SINTÉCIO - MES/ANO:3/2009", "MES (3)",
             {"1", "", "", "DESPESAS ", "1.000,00", "100,00", "10,00", "1", "1", "", "ADMINISTRATIVAS ", "1.000,00",
              "100,00", "10,00", "1", "1", "1", "ALUGUEL ", "600,00", "60,00", "6,00", "1", "1", "2", "ENERGIA ",
              "400,00", "40,00", "4,00", "2", "1", "1", "ORFA ", "5,00", "0,00", "0,00", "RESULTADO", "1.005,00",
              "100,00", "10,00"});
    // Only accounts with a third level are summed, since parents repeat their children's money:
    // all five March rows would give 3005 instead of 600 + 400 + 5 = 1005.
    EXPECT_EQ(texto("Vl_Resultado"),
              soma(QStringLiteral("B.Vl_Resultado"),
                      QStringLiteral("ContaContabil A INNER JOIN LanContaContabilConsolidado B ON A.Cd_PessoaUsuaria ="
                                     " B.Cd_PessoaUsuaria AND A.Cd_ContaContabil = B.Cd_ContaContabil WHERE"
                                     " A.Cd_PessoaUsuaria = 1 AND B.No_Ano = 2009 AND B.No_Mes = 3 AND A.Cd_Nivel3 IS NOT NULL")));

    // Company 2 has the parent accounts but no March results for them, so only "ALUGUEL " is
    // listed: an account needs a row in the month to appear.
    r.RelatorioResultadoSintetico(2, 2009, 3);
    conferir(ultimo(), "RESULTADO SINTÉCIO - MES/ANO:3/2009", "MES (3)",
             {"1", "1", "1", "ALUGUEL ", "9.000,00", "900,00", "90,00", "RESULTADO", "9.000,00", "900,00", "90,00"});

    // With no rows in April the footer keeps its label and prints three blanks, not "0,00".
    r.RelatorioResultadoSintetico(1, 2009, 4);
    conferir(ultimo(), "RESULTADO SINTÉCIO - MES/ANO:4/2009", "MES (3)", {"RESULTADO", "", "", ""});
}

// The footer's month sums are read on the shared connection in the member's
// bracket, left closed.
TEST_F(RLEmpresaUsuariaResultadoTest, SinteticoNoColcheteDoMembro)
{
    // Closed first, so that the report has to open the connection itself. The listener is attached
    // only afterwards, which keeps this closing out of the recorded labels.
    sistema.FecharConexao(QStringLiteral("Teste"));
    QStringList rotulos;
    const int ouvinte = sistema.MudouEstadoConexao.conectar([&](const QString& rotulo) { rotulos << rotulo; });
    r.RelatorioResultadoSintetico(1, 2009, 3);
    // Copied before the connection is opened again below, so that it shows the state the report
    // left behind.
    const QString depois = sistema.Nm_MetodoAbriuConexao;
    // The listener holds a reference to the local list, so it must be detached before the list
    // goes out of scope; doing it here also keeps the reopening out of the labels.
    sistema.MudouEstadoConexao.desconectar(ouvinte);
    sistema.AbrirConexao(QStringLiteral("Teste"));
    // value(0) yields an empty string when nothing was recorded, so a report that never opened the
    // connection fails here without reading past the list.
    EXPECT_EQ(rotulos.value(0), QStringLiteral("RLEmpresaUsuaria.RelatorioResultadoSintetico"));
    EXPECT_EQ(depois, QString());
}

// The contribution margin of the period's sale exits per product, each
// line's sale and cost to the cent before summing; a product of no cost has
// no margin on cost. Group and report sums against plain sums.
TEST_F(RLEmpresaUsuariaResultadoTest, MargemDeContribuicao)
{
    inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", "1"}, {"Nm_GrupoProduto", "'LUBRIFICANTES'"}});
    inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", "2"}, {"Nm_GrupoProduto", "'FILTROS'"}});
    for (const auto& [codigo, nome, grupo] :
         {std::tuple{10, "OLEO A", 1}, std::tuple{11, "OLEO B", 1}, std::tuple{20, "FILTRO", 2}})
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Produto", QString::number(codigo)},
                                            {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                            {"No_Tipo", "1"}, {"Cd_GrupoProduto", QString::number(grupo)}});
    // Product 10 exists in company 2 under another name; joining by product code alone would
    // repeat OLEO A's sales or print "OUTRO".
    inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_Produto", "10"}, {"Nm_Produto", "'OUTRO'"},
                                        {"No_Tipo", "1"}, {"Cd_GrupoProduto", "1"}});
    // The two sales of product 10 give 20,01 + 30,00 = 50,01 of sale and 12,00 + 19,00 = 31,00 of
    // cost, the 18,999 being rounded on its own line. The margin is 19,01: 61,3% of the cost and
    // 38,0% of the sale. Over 5 units the averages are 10,002, 6,20 and 3,802. This sale on the
    // 2nd and the one on the 5th also show that both ends of the period count.
    saida(1, 1, 10, 2, 20, "2", "10.005", "6");
    saida(1, 2, 10, 4, 20, "3", "10", "6.333");
    saida(1, 3, 10, 3, 10, "50", "1", "1");  // a purchase
    // With no cost to divide by, the margin on cost is printed blank, while the margin on the sale
    // is 100,0.
    saida(1, 4, 11, 5, 20, "1", "5", "0");
    saida(1, 5, 20, 3, 20, "1234567", "1", "0.5");
    saida(1, 6, 10, 6, 20, "9", "9", "9");  // after the period
    saida(2, 7, 10, 3, 20, "9", "9", "9");  // the other company's
    r.RelatorioMargemDeContribuicao(inicio, fim);
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Margem de contribuição"));
    // Groups come by name, so FILTROS (code 2) precedes LUBRIFICANTES (code 1). The report's
    // margin is 617.283,50 + 24,01 = 617.307,51 and its sales 1.234.567,00 + 55,01 = 1.234.622,01.
    conferir(ultimo(), "MARGEM DE CONTRIBUIÇÃO - ENTRE:02/03/2009 E 05/03/2009", "VND",
             {"FILTROS", "20", "FILTRO", "1.234.567,0", "1,00", "0,50", "0,50", "1.234.567,00", "617.283,50",
              "617.283,50", "100,0", "50,0", "SOMA", "1.234.567,0", "1.234.567,00", "617.283,50", "617.283,50",
              "LUBRIFICANTES", "10", "OLEO A", "5,0", "10,002", "6,20", "3,802", "50,01", "31,00", "19,01", "61,3",
              "38,0", "11", "OLEO B", "1,0", "5,00", "0,00", "5,00", "5,00", "0,00", "5,00", "", "100,0", "SOMA",
              "6,0", "55,01", "31,00", "24,01", "SOMA DA MARGEM DE CONTRIBUIÇÃO", "617.307,51", "SOMA DAS VENDAS",
              "1.234.622,01"});
    conferirPdf(ultimo(), {"MARGEM DE CONTRIBUIÇÃO - ENTRE:02/03/2009 E 05/03/2009", "VALOR UNITÁRIO (MÉDIO)",
                           "VALOR TOTAL", "% MARG.", "COD", "DESCRIÇÃO", "QUANT.", "VENDA", "CUSTO", "MARGEM", "CMP",
                           "VND", "FILTROS", "1.234.567,00", "617.283,50", "LUBRIFICANTES", "SOMA DA MARGEM DE CONTRIBUIÇÃO",
                           "617.307,51", "SOMA DAS VENDAS", "1.234.622,01"});
    // Table and filter in one piece, shared by both sums below so that they cover the same
    // movements.
    const QString vendas = QStringLiteral("Cardex WHERE Cd_PessoaUsuaria = 1 AND No_Tipo = 20 AND Dt_Emissao BETWEEN %1 AND %2")
                               .arg(dia(2), dia(5));
    EXPECT_EQ(texto("TotalDasVendas"), soma(QStringLiteral("ROUND(CAST(Qt_Unidade * Vl_Unitario AS NUMERIC), 2)"), vendas));
    // Sale and cost are rounded separately and then subtracted; rounding the difference instead
    // could move a line by a cent.
    EXPECT_EQ(texto("TotalDaMargem"),
              soma(QStringLiteral("ROUND(CAST(Qt_Unidade * Vl_Unitario AS NUMERIC), 2)"
                                     " - ROUND(CAST(Qt_Unidade * Vl_CustoMedio AS NUMERIC), 2)"),
                      vendas));
}

// Every person's current account of the period, by name, one per page.
TEST_F(RLEmpresaUsuariaResultadoTest, ContaCorrenteDeTodos)
{
    // Person 56 moves later than 55 but must come first by name. The movement on the 9th is
    // outside the period.
    for (const auto& [lancamento, pessoa, emissao] : {std::tuple{1, 55, 3}, std::tuple{2, 56, 4}, std::tuple{3, 56, 9}})
        inserir(QStringLiteral("LanCcPessoa"), {{"No_LancamentoCcPessoa", QString::number(lancamento)},
                                                {"Cd_Pessoa", QString::number(pessoa)}, {"Dt_Lancamento", dia(emissao)},
                                                {"Vl_Lancamento", "10"}, {"Ds_Historico", "'LANC'"}});
    r.RelatorioContaCorrente(inicio, fim);
    // Stops the test when the count differs, because the checks below index both pages.
    ASSERT_EQ(ultimo().paginas.size(), 2);
    EXPECT_EQ(ultimo().paginas[0].textos("Nm_Relatorio"),
              QStringList{QStringLiteral("CONTA CORRENTE - ENTRE:02/03/2009 E 05/03/2009")});
    EXPECT_TRUE(ultimo().paginas[0].textos().contains(QStringLiteral("CIA ENERGIA")));
    EXPECT_FALSE(ultimo().paginas[0].textos().contains(QStringLiteral("DISTRIBUIDORA SUL")));
    EXPECT_TRUE(ultimo().paginas[1].textos().contains(QStringLiteral("DISTRIBUIDORA SUL")));
}

}  // namespace
