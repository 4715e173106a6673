/*
 * Runs the two stock card reports and the packaging transfer report against a database holding a
 * small hand-computed history, and compares each preview's text cell by cell. The fixture writes
 * that history as plain rows, and SetUp then gives the three objects under test the same system
 * object. Each successful test calls one report and reads the newest preview through ultimo(),
 * while the failing one counts the previews before and after. The expected figures follow from the
 * inserted rows, so a changed quantity, price or day has to be carried into the tests' lists.
 */
#include "RelatoriosNoBanco.h"

#include "BOProduto.h"
#include "Currency.h"
#include "Erro.h"
#include "RLItemTransfEmbalagem.h"
#include "RLProduto.h"
#include "Variant.h"

namespace {

using teste::data;
using teste::dia;

// Product 7 GASOLINA (price 5) and 8 GALAO (price 20) of company 1. Stock
// card of 7: on 5 March a purchase of 100 from DISTRIBUIDORA and two sales
// (10 and 5); on 6 March a purchase of 50 from REFINARIA and a packaging
// transfer out of 2; on 8 March a sale, after the period. Transfers: 1 (5
// March) of one GALAO into 4 GASOLINA, 2 (6 March) of 2 GASOLINA into 0,4
// GALAO, 3 (8 March, after the period) of one GALAO into 4 GASOLINA; product
// 8 alone on the card of 5 March.
class RLProdutoTest : public teste::RelatoriosNoBanco {
protected:
    // The card numbers given to cartao are the keys the other rows point at: fornecedor ties its
    // invoices to entries 1 and 4, and transferencia ties its rows to entries 7, 5 and 8.
    // Renumbering a card entry means changing those calls too.
    void dados() override
    {
        for (const auto& [codigo, nome, preco] : {std::tuple{7, "GASOLINA", "5"}, std::tuple{8, "GALAO", "20"}})
            inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Produto", QString::number(codigo)},
                                                {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                                {"Vl_Preco", QLatin1String(preco)}});
        fornecedor(1, 30, "DISTRIBUIDORA", 1);
        fornecedor(2, 31, "REFINARIA", 4);
        // Stock runs on from row to row: 100, then 90 and 85 after the two sales, 135 after the
        // second purchase, 133 and 132 after the last two movements.
        cartao(1, 7, 5, "'NF 1'", 10, "100", "4", "100", "4");
        cartao(2, 7, 5, "'CUPOM 11'", 20, "10", "5", "90", "4");
        cartao(3, 7, 5, "'CUPOM 12'", 20, "5", "5", "85", "4");
        // The purchase moves the average cost: 85 at 4 plus 50 at 4,30 is 555, and 555 over 135
        // gives 4,1111. The later write-offs leave it unchanged.
        cartao(4, 7, 6, "'NF 2'", 10, "50", "4.3", "135", "4.1111");
        cartao(5, 7, 6, "'TRANSF 2'", 23, "2", "4.1111", "133", "4.1111");
        cartao(6, 7, 8, "'CUPOM 13'", 20, "1", "5", "132", "4.1111");
        cartao(7, 8, 5, "'TRANSF 1'", 23, "1", "16", "9", "16");
        cartao(8, 8, 8, "'TRANSF 3'", 23, "1", "16", "8", "16");
        transferencia(1, 8, 7, 7, "4", "1");
        transferencia(2, 7, 8, 5, "0.4", "2");
        transferencia(3, 8, 7, 8, "4", "1");
    }

    // A supplier reaches the card only through the invoice: the person, an entry invoice of that
    // person, and its single item carrying the number of the card entry. The entry number doubles
    // as the invoice number.
    void fornecedor(int entrada, int pessoa, const char* nome, int lancamento)
    {
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(pessoa)},
                                           {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        inserir(QStringLiteral("NotaEntrada"), {{"Cd_PessoaUsuaria", "1"}, {"No_Entrada", QString::number(entrada)},
                                                {"Cd_Fornecedor", QString::number(pessoa)}, {"Cd_TipoNF", "1"},
                                                {"No_Nota", QString::number(entrada)}});
        inserir(QStringLiteral("ItemNotaEntrada"), {{"Cd_PessoaUsuaria", "1"}, {"No_Entrada", QString::number(entrada)},
                                                    {"No_Item", "1"}, {"Cd_LancamentoCardex", QString::number(lancamento)}});
    }
    // Writes the row as given and computes nothing, so the caller supplies the stock and average
    // cost left after the movement. The quantity is positive both ways; the kind tells a purchase
    // (10) from a sale (20) or a transfer out (23). The document comes already in SQL quotes,
    // unlike the names passed to fornecedor.
    void cartao(int lancamento, int produto, int d, const char* documento, int tipo, const char* quantidade,
                const char* unitario, const char* estoque, const char* custo)
    {
        inserir(QStringLiteral("Cardex"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_LancamentoCardex", QString::number(lancamento)},
                                           {"Cd_Produto", QString::number(produto)}, {"Dt_Emissao", dia(d)},
                                           {"Nm_Doc", QLatin1String(documento)}, {"No_Tipo", QString::number(tipo)},
                                           {"Qt_Unidade", QLatin1String(quantidade)},
                                           {"Vl_Unitario", QLatin1String(unitario)}, {"Tx_Icms", "0"},
                                           {"Qt_Estoque", QLatin1String(estoque)}, {"Vl_CustoMedio", QLatin1String(custo)},
                                           {"Vl_CredIcmsMedio", "0"}});
    }
    // No date is written here: the transfer gets its day from the card entry of its write-off.
    // Both card columns receive that same entry, as the data has no card row for the side that
    // comes in.
    void transferencia(int numero, int baixa, int entrada, int lancamentoBaixa, const char* qtEntrada,
                       const char* qtBaixa)
    {
        inserir(QStringLiteral("ItemTransfEmbalagem"),
                {{"No_Transferencia", QString::number(numero)}, {"Cd_ProdutoBaixa", QString::number(baixa)},
                 {"Cd_ProdutoEntrada", QString::number(entrada)}, {"Cd_PessoaUsuaria", "1"},
                 {"Cd_LancamentoCardexBaixa", QString::number(lancamentoBaixa)},
                 {"Cd_LancamentoCardexEntrada", QString::number(lancamentoBaixa)},
                 {"Qt_UnidadeEntrada", QLatin1String(qtEntrada)}, {"Qt_UnidadeBaixa", QLatin1String(qtBaixa)}});
    }

    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this return the
        // lines below would still run.
        if (IsSkipped())
            return;
        produto.setObBOSistema(&bo);
        // Set by hand rather than read from the database, so these must agree with the row of
        // product 7 and with the GASOLINA(7) expected in the card titles.
        produto.ObVO().Cd_PessoaUsuaria = 1;
        produto.ObVO().Cd_Produto = 7;
        produto.ObVO().Nm_Produto = QStringLiteral("GASOLINA");
        cartoes.setObBOSistema(bo);
        transferencias.setObBOSistema(bo);
    }

    BOProduto produto;
    RLProduto cartoes;
    RLItemTransfEmbalagem transferencias;
};

// Every movement of the product in the period, by day and entry: the
// movement of the 8th and the other product's are out.
TEST_F(RLProdutoTest, CartaoAnaliticoPorDia)
{
    cartoes.RelatorioCardex(produto, data(5), data(7));
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Cardex Analítico"));
    // A day's heading line is the date followed by a dash in each of the eight columns that its
    // movements fill.
    const QStringList traco(8, QStringLiteral("-"));
    conferir(ultimo(), "KARDEX (ANALÍTICO)- PRODUTO:GASOLINA(7) - ENTRE:05/03/2009 E 07/03/2009", "CUSTO MÉDIO",
             QStringList{"05/03/2009"} << traco
                 << QStringList{"NF 1", "10", "100,0", "4,00", "0,00", "100,0", "0,00", "4,00",
                                "CUPOM 11", "20", "10,0", "5,00", "0,00", "90,0", "0,00", "4,00",
                                "CUPOM 12", "20", "5,0", "5,00", "0,00", "85,0", "0,00", "4,00", "06/03/2009"}
                 << traco
                 << QStringList{"NF 2", "10", "50,0", "4,30", "0,00", "135,0", "0,00", "4,1111",
                                "TRANSF 2", "23", "2,0", "4,1111", "0,00", "133,0", "0,00", "4,1111",
                                "* [10 Compras | 11 Sobras | 12 Dev.vendas | 13 Transf.embalagem (entrada) | 20 Vendas "
                                "| 21 Perdas | 23 Transf.embalagem (saida)"});
}

// The quantities per kind and day: the purchases each with its supplier,
// the sales of a day together with none.
TEST_F(RLProdutoTest, CartaoSinteticoPorTipo)
{
    cartoes.RelatorioCardexSintetico(produto, data(5), data(7));
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Cardex Sintético"));
    // Each kind opens with its number and two dashes and closes with its sum. Purchases stay apart
    // by supplier, 100 and 50 adding to 150; the sales of 10 and 5 merge into one line of 15 with
    // an empty supplier.
    conferir(ultimo(), "KARDEX (SINTÉTICO)- PRODUTO:GASOLINA(7) - ENTRE:05/03/2009 E 07/03/2009", "FORNECEDOR",
             {"10", "-", "-", "05/03/2009", "100,0", "DISTRIBUIDORA", "06/03/2009", "50,0", "REFINARIA", "SOMA",
              "150,0", "20", "-", "-", "05/03/2009", "15,0", "", "SOMA", "15,0", "23", "-", "-", "06/03/2009", "2,0",
              "", "SOMA", "2,0",
              "* [10 Compras | 11 Sobras | 12 Dev.vendas | 13 Transf.embalagem (entrada) | 20 Vendas | 21 Perdas | "
              "23 Transf.embalagem (saida)"});
}

// As the product screen asks: the product on either side, no quantity
// limit; each transfer dated by its write-off, the 8th's out.
TEST_F(RLProdutoTest, TransferenciasNosDoisSentidos)
{
    // Product 7 is asked for on both sides, yet no transfer has it on both: it comes in on
    // transfer 1 and goes out on transfer 2. Finding the two shows that either side is enough. The
    // blanks around the name must be gone from the title.
    transferencias.RelatorioTransferenciaDeEmbalagem(1, QStringLiteral(" 7-GASOLINA "), Currency(), Currency(), 7, 7,
                                                     Variant(QStringLiteral("05/03/2009")),
                                                     Variant(QStringLiteral("07/03/2009")));
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Vendas por natureza de mercadoria"));
    const Documento& d = ultimo();
    // Fatal on purpose, since the next check indexes the first page.
    ASSERT_EQ(d.paginas.size(), 1);
    EXPECT_EQ(d.paginas[0].textos("Nm_Relatorio"),
              QStringList{"TRANSFERENCIA EMBALAGEM PRODUTO:7-GASOLINA - PERÍODO:05/03/2009 A 07/03/2009"});
    const QStringList t = textos(d);
    // The body starts after the last "QUANT." caption. The third cell agrees with the value coming
    // in over the value going out, at sale prices: 4 x 5 over 1 x 20 is 1,0000, and 0,4 x 20 over
    // 2 x 5 is 0,8000.
    EXPECT_EQ(t.mid(t.lastIndexOf(QStringLiteral("QUANT.")) + 1),
              (QStringList{"1", "05/03/09", "1,0000", "8", "GALAO", "1,0", "7", "GASOLINA", "4,0",
                           "2", "06/03/09", "0,8000", "7", "GASOLINA", "2,0", "8", "GALAO", "0,4"}));
    EXPECT_EQ(sobrepostos(d), QStringList{});
    EXPECT_EQ(cortados(d), QStringList{});
}

// A period that reads as no date fails before any preview, the member in
// the error's source.
TEST_F(RLProdutoTest, PeriodoInvalidoSemRelatorio)
{
    const size_t antes = visualizador.documentos.size();
    try {
        transferencias.RelatorioTransferenciaDeEmbalagem(1, QStringLiteral("7-GASOLINA"), Currency(), Currency(), 7,
                                                         7, Variant(QStringLiteral("abc")),
                                                         Variant(QStringLiteral("07/03/2009")));
        // Reached only when nothing was thrown; it ends the test there, so the preview count below
        // is not checked.
        FAIL() << "no error";
    } catch (const Erro& e) {
        // The source carries the name TransferenciaDeEmbalagem, without the prefix of the method
        // called above, and ends in a comma and a blank.
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLItemTransfEmbalagem.TransferenciaDeEmbalagem, ")))
            << e.fonte().toStdString();
    }
    EXPECT_EQ(visualizador.documentos.size(), antes);
}

}  // namespace
