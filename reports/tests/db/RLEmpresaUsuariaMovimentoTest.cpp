/*
 * Checks the stock movement, special price and sales receipt reports against one database shared
 * by two companies. The fixture inserts products, movements and price conditions for every test,
 * while receipt types and sales are inserted only by the test that needs them. Each test calls a
 * report, then compares the latest preview with literal rows, and some totals also with a sum read
 * straight from the tables. The receipts tests close the shared connection before the call and
 * reopen it afterwards, so that the report's own opening and closing can be observed.
 */
#include "RelatoriosDaEmpresa.h"

#include "ErroLancado.h"
#include "FormatoBR.h"
#include "VOSistema.h"

namespace {

using teste::data;
using teste::dia;

// Printed after the last row, and also when there is no row at all, so every expected body of the
// movement report ends with it.
const QString Legenda = QStringLiteral("* [10 Compras | 11 Sobras | 12 Dev.vendas | 13 Transf.embalagem (entrada) | "
                                       "20 Vendas | 21 Perdas | 23 Transf.embalagem (saida)");

// Two companies in one database: products of two groups and one of a group
// with no row, their movements around 2 to 5 March 2009, special prices and
// sales with their receipts.
class RLEmpresaUsuariaMovimentoTest : public teste::RelatoriosDaEmpresa {
protected:
    void dados() override
    {
        segundaEmpresa();
        for (const auto& [codigo, nome] : {std::pair{70, "ANA"}, std::pair{71, "BRUNO"}, std::pair{72, "CARLA"}})
            inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        for (const auto& [codigo, nome] : {std::pair{1, "LUBRIFICANTES"}, std::pair{2, "FILTROS"}})
            inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", QString::number(codigo)},
                                                     {"Nm_GrupoProduto", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        produtoDe(1, 10, "OLEO A", 1, "20");
        produtoDe(1, 11, "OLEO B", 1, "15");
        produtoDe(1, 20, "FILTRO", 2, "3");
        // Group 9 is never inserted, so this product would break a reference to GrupoProduto; the
        // insert therefore runs inside semReferencias. Its movement of 4 on the 3rd is inside the
        // period and must still be missing from the report.
        semReferencias([&] { produtoDe(1, 40, "SEM GRUPO", 9, "1"); });
        // Code 10 again, under the other company with another name and price: a report that
        // matched products by code alone would mix "OUTRO OLEO" with "OLEO A".
        produtoDe(2, 10, "OUTRO OLEO", 1, "8");
        // two purchases of 10 summed, a sale of 10, a loss of 11 before the
        // period, a surplus of 20 on its last day, 40 without group, the other
        // company's 10
        movimento(1, 1, 10, 2, 10, "5");
        movimento(1, 2, 10, 4, 10, "3");
        movimento(1, 3, 10, 3, 20, "-2");
        movimento(1, 4, 11, 1, 21, "1");
        // Seven digits make the thousands separators visible: 1234567 prints as 1.234.567,00. The
        // date is the period's last day, so the row also shows that the end is inclusive.
        movimento(1, 5, 20, 5, 11, "1234567");
        movimento(1, 6, 40, 3, 10, "4");
        movimento(2, 7, 10, 3, 10, "99");
        // The resulting price is stored here, not worked out by the database, so it has to agree
        // with the table price by hand: fixed 18.5 for product 10; 15 less 10 percent gives 13.5
        // for product 11; 20 plus 1.25 gives 21.25 for customer 71. The last condition belongs to
        // the other company, whose product 10 costs 8.
        condicao(1, 70, 10, 30, "18.5", "18.5");
        condicao(1, 70, 11, 11, "10", "13.5");
        condicao(1, 71, 10, 22, "1.25", "21.25");
        condicao(2, 72, 10, 30, "7", "7");
    }

    void produtoDe(int empresa, int codigo, const char* nome, int grupo, const char* preco)
    {
        inserir(QStringLiteral("Produto"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Produto", QString::number(codigo)},
                 {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))}, {"No_Tipo", "1"},
                 {"Cd_GrupoProduto", QString::number(grupo)}, {"Vl_Preco", QLatin1String(preco)}});
    }
    void movimento(int empresa, int codigo, int produto, int emissao, int tipo, const char* quantidade)
    {
        inserir(QStringLiteral("Cardex"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_LancamentoCardex", QString::number(codigo)},
                 {"Cd_Produto", QString::number(produto)}, {"Dt_Emissao", dia(emissao)},
                 {"No_Tipo", QString::number(tipo)}, {"Nm_Doc", "'DOC'"}, {"Qt_Unidade", QLatin1String(quantidade)}});
    }
    // alteracao is the percentage or amount of the condition and preco the price that results from
    // it; the two are equal for a fixed price, kind 30.
    void condicao(int empresa, int cliente, int produto, int tipo, const char* alteracao, const char* preco)
    {
        inserir(QStringLiteral("CondEspecialPreco"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Cliente", QString::number(cliente)},
                 {"Cd_Produto", QString::number(produto)}, {"Tp_Condicao", QString::number(tipo)},
                 {"Vl_Alteracao", QLatin1String(alteracao)}, {"Vl_Preco", QLatin1String(preco)}});
    }
    // A coupon of the company with one receipt of a type, or none.
    void venda(int empresa, int numero, int emissao, int tipoVenda, const char* liquido, int tipo = 0,
               const char* recebido = nullptr)
    {
        const QString empresaTexto = QString::number(empresa);
        // Dt_Movimento repeats the issue date, so no sale made here can fall inside a period by
        // one date and outside it by the other.
        inserir(QStringLiteral("CupomFiscal"),
                {{"Cd_PessoaUsuaria", empresaTexto}, {"No_Impressora", "1"}, {"No_CupomFiscal", QString::number(numero)},
                 {"Dt_Emissao", dia(emissao)}, {"Dt_Movimento", dia(emissao)}, {"Tp_Venda", QString::number(tipoVenda)},
                 {"Vl_TotalLiquido", QLatin1String(liquido)}});
        // A null recebido, the default, leaves the coupon without a receipt, as for the credit
        // sale. Otherwise the coupon number also serves as the receipt number, so numero must not
        // repeat within a company.
        if (!recebido)
            return;
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", empresaTexto}, {"No_Recebimento", QString::number(numero)},
                                                {"Cd_TipoRecebimento", QString::number(tipo)},
                                                {"Vl_Recebimento", QLatin1String(recebido)}});
        inserir(QStringLiteral("RecebimentoCupom"),
                {{"Cd_PessoaUsuaria", empresaTexto}, {"No_Impressora", "1"}, {"No_CupomFiscal", QString::number(numero)},
                 {"Dt_Emissao", dia(emissao)}, {"No_Recebimento", QString::number(numero)}});
    }
    void tipoDeRecebimento(int codigo, const char* nome, int pagamento)
    {
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", QString::number(codigo)},
                                                    {"Nm_TipoRecebimento", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                                    {"No_TipoPagamento", QString::number(pagamento)}});
    }

};

// The period's movements of the company per product and kind, quantities
// summed as stored, by group then product then kind; a product whose group
// has no row and the other company's movements stay out.
TEST_F(RLEmpresaUsuariaMovimentoTest, MovimentoPorProdutoETipo)
{
    r.RelatorioKardexAnalitico(inicio, fim);
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Movimento Estoque"));
    conferir(ultimo(), "MOVIMENTAÇÃO DE ESTOQUE - ENTRE:02/03/2009 E 05/03/2009", "T*",
             {"FILTROS", "FILTRO", "1.234.567,00", "11", "LUBRIFICANTES", "OLEO A", "8,00", "10", "OLEO A", "-2,00",
              "20", Legenda});
    // The same sum taken directly from Cardex: 5 on the 2nd plus 3 on the 4th give the 8,00 of the
    // row above. The sale of product 10 is left out by its kind, 20, and is a row of its own with
    // -2,00.
    EXPECT_EQ(ler(QStringLiteral("SELECT SUM(Qt_Unidade) AS S FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = 10"
                                 " AND No_Tipo = 10 AND Dt_Emissao BETWEEN %1 AND %2")
                      .arg(dia(2), dia(5)),
                  QStringLiteral("S"))
                  .paraDouble(),
              8.0);

    // With the dates swapped the title shows them as given, not put in order, and no movement
    // matches; the legend is then the whole body.
    r.RelatorioKardexAnalitico(fim, inicio);
    conferir(ultimo(), "MOVIMENTAÇÃO DE ESTOQUE - ENTRE:05/03/2009 E 02/03/2009", "T*", {Legenda});
}

// The fixed prices of every company, by customer then product; every kind
// of the company's conditions per customer beside the table price.
TEST_F(RLEmpresaUsuariaMovimentoTest, PrecosDiferenciados)
{
    // Only kind 30 is listed here, so BRUNO, whose one condition is of kind 22, is absent, while
    // CARLA of the other company appears.
    r.RelatorioCondEspecialPrecoFixo();
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Preço Diferenciado (preço fixo)"));
    conferir(ultimo(), "PREÇO DIFERENCIADO - PREÇO FIXO", "PREÇO",
             {"ANA", "70", "OLEO A", "10", "18,50", "CARLA", "72", "OUTRO OLEO", "10", "7,00"});

    // Each customer's code and name appear once, ahead of all their products: 70 ANA covers both
    // product 10 and product 11. CARLA is now absent, since her condition belongs to the other
    // company.
    r.RelatorioProdutoComPrecoDiferenciado();
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Preço Diferenciado"));
    conferir(ultimo(), "PRODUTOS COM PREÇO DIFERENCIADO (GERAL)", "DIFERENCIADO",
             {"70", "ANA", "10", "OLEO A", "20,00", "30", "18,50", "18,50", "11", "OLEO B", "15,00", "11", "10,00",
              "13,50", "71", "BRUNO", "10", "OLEO A", "20,00", "22", "1,25", "21,25",
              "11 desconto percentual - 12 desconto valor - 21 acréscimo percentual - 22 acréscimo valor - 30 preço fixo"});
}

// The period's receipts by payment kind and type with their shares, the
// credit sales as "A CREDITO"; the work table refilled in the member's own
// bracket on the shared connection, left closed. The sums match plain sums.
TEST_F(RLEmpresaUsuariaMovimentoTest, RecebimentosDasVendas)
{
    tipoDeRecebimento(1, "DINHEIRO", 3);
    tipoDeRecebimento(2, "CARTAO VISA", 4);
    // The receipts are far larger than the coupons' net totals, 1000000 against 150, so the
    // expected figures can only come from Recebimento. The credit sale has no receipt and counts
    // by its net total instead.
    venda(1, 1, 2, 1, "150", 1, "1000000");
    venda(1, 2, 3, 1, "50", 2, "500000");
    venda(1, 3, 5, 11, "500000");
    venda(1, 4, 6, 1, "10", 1, "10");  // after the period
    venda(2, 5, 3, 1, "10", 1, "777");  // the other company's
    // With the shared connection closed, the report has to open it itself, and the listener below
    // can see both the opening and the closing.
    sistema.FecharConexao(QStringLiteral("Teste"));
    QStringList rotulos;
    // Collects the label sent at each change of the connection's state. The lambda holds a
    // reference to the local rotulos, so it must be disconnected before that list goes out of
    // scope.
    const int ouvinte = sistema.MudouEstadoConexao.conectar([&](const QString& rotulo) { rotulos << rotulo; });
    r.RelatorioSomaRecebVendas(inicio, fim);
    // Copied before AbrirConexao runs under the label "Teste", so that it shows the state the
    // report itself left. The listener is removed before that too, which keeps the test's own
    // reopening out of rotulos.
    const QString depois = sistema.Nm_MetodoAbriuConexao;
    sistema.MudouEstadoConexao.desconectar(ouvinte);
    sistema.AbrirConexao(QStringLiteral("Teste"));
    // Exactly two changes are expected: opened under the member's name, then closed with an empty
    // label.
    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("RelatorioSomaRecebVendas"), QString()}));
    EXPECT_EQ(depois, QString());
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Recebimentos de vendas"));
    // Each row holds the type's amount, its share of the payment kind, its share of all sales,
    // then the kind's sum and share. With 1,000,000 in cash, 500,000 by card and 500,000 on credit
    // the total is 2,000,000, hence 50,0%, 25,0% and 25,0%; each kind has a single type, hence
    // 100,0%. Kinds follow by name, not by their numbers 3 and 4.
    conferir(ultimo(), "RECEBIMENTOS DE VENDAS - PERÍODO:02/03/2009 A 05/03/2009", "% VENDA",
             {"A CREDITO", "CUPOM FISCAL", "500.000,00", "100,0%", "25,0%", "500.000,00", "25,0%", "CARTAO",
              "CARTAO VISA", "500.000,00", "100,0%", "25,0%", "500.000,00", "25,0%", "DINHEIRO", "DINHEIRO",
              "1.000.000,00", "100,0%", "50,0%", "1.000.000,00", "50,0%", "TOTAL", "2.000.000,00"});
    conferirPdf(ultimo(), {"RECEBIMENTOS DE VENDAS - PERÍODO:02/03/2009 A 05/03/2009", "FORMA PAGAMENTO", "% FORMA",
                           "% VENDA", "A CREDITO", "CUPOM FISCAL", "1.000.000,00", "100,0%", "TOTAL", "2.000.000,00"});
    // The date is taken from RecebimentoCupom, and the join uses company and receipt number
    // together. Receipts 1 and 2 qualify and give 1,500,000; receipt 4 is dated the 6th and
    // receipt 5 belongs to the other company.
    const double recebido = ler(QStringLiteral("SELECT SUM(R.Vl_Recebimento) AS S FROM Recebimento R INNER JOIN"
                                               " RecebimentoCupom C ON C.Cd_PessoaUsuaria = R.Cd_PessoaUsuaria"
                                               " AND C.No_Recebimento = R.No_Recebimento WHERE R.Cd_PessoaUsuaria = 1"
                                               " AND C.Dt_Emissao BETWEEN %1 AND %2")
                                    .arg(dia(2), dia(5)),
                                QStringLiteral("S"))
                                .paraDouble();
    // Credit sales are the coupons with Tp_Venda from 11 to 19; only coupon 3, of type 11,
    // qualifies, for 500,000.
    const double aCredito = ler(QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS S FROM CupomFiscal WHERE Cd_PessoaUsuaria = 1"
                                               " AND Tp_Venda BETWEEN 11 AND 19 AND Dt_Emissao BETWEEN %1 AND %2")
                                    .arg(dia(2), dia(5)),
                                QStringLiteral("S"))
                                .paraDouble();
    // Read from the last page, where the report's total stands, and formatted with the same mask,
    // so the comparison is between texts.
    EXPECT_EQ(ultimo().paginas.back().textos(QStringLiteral("TotalRecebido")),
              QStringList{FormatoBR::numero(recebido + aCredito, QStringLiteral("###,###,###,##0.00"))});
}

// No sale in the period: the credit line alone, with empty amounts.
TEST_F(RLEmpresaUsuariaMovimentoTest, RecebimentosSemVendas)
{
    // The fixture inserts no sales, so nothing has to be cleared first. The type's amount and all
    // the shares come out empty, while the kind's sum and the total still print 0,00.
    r.RelatorioSomaRecebVendas(inicio, fim);
    conferir(ultimo(), "RECEBIMENTOS DE VENDAS - PERÍODO:02/03/2009 A 05/03/2009", "% VENDA",
             {"A CREDITO", "CUPOM FISCAL", "", "", "", "0,00", "", "TOTAL", "0,00"});
}

// A refilling that fails leaves no bracket open and no preview, and names the
// member.
TEST_F(RLEmpresaUsuariaMovimentoTest, FalhaNoPreparoFechaOColchete)
{
    // Without the table under its own name the refilling fails inside the report, after the call
    // has begun. The rename runs before the shared connection is closed.
    executar(QStringLiteral("ALTER TABLE TipoRecebimento RENAME TO TipoRecebimentoAntigo"));
    sistema.FecharConexao(QStringLiteral("Teste"));
    const Erro e = teste::erroDe([&] { r.RelatorioSomaRecebVendas(inicio, fim); });
    // Read before the test reopens the connection: an empty name means that the failing call also
    // closed what it had opened.
    const QString depois = sistema.Nm_MetodoAbriuConexao;
    sistema.AbrirConexao(QStringLiteral("Teste"));
    // Only the end of the source is compared, since what comes before the arrow belongs to the
    // inner error. The closing comma and space are part of the text.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLEmpresaUsuaria.RelatorioSomaRecebVendas, ")))
        << e.fonte().toStdString();
    EXPECT_EQ(depois, QString());
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
