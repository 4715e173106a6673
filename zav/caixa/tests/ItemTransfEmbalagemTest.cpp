/*
 * Runs the packaging transfer form over a seeded database and checks both what its fields show and
 * what the tables hold afterwards. The out product, read by its bar code, leads to the rules; a
 * rule gives the in product and the factor that turns the out quantity into the in quantity;
 * Concluir then writes the ledger, the transfer and the stock. The tests often call the form's
 * LostFocus and Click handlers directly, so most steps need no real focus change.
 */
#include "CaixaNoBanco.h"

#include "ItemTransfEmbalagem.h"
#include "LinhasDeProdutos.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Boxes of 12 cans (30, bar code 7891000000300, 10 in stock) feed the cans
// (31, bar code 7891000000317) by their one rule; bottles (40) have two
// rules, to the cans and to the packs (41); SEM REGRA (50) none.
class ItemTransfEmbalagemTest : public CaixaNoBanco {
protected:
    void SetUp() override
    {
        CaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        BOSistema& sistema = Vexo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Connection& con = sistema.ObVO().ConnectionDb();
        produtos::cadastrosBasicos(con);
        // The last three figures are price, stock and average cost. A box costs 6, the same as 12
        // cans at 0,50.
        produto(con, 30, "CAIXA LATAS", "7891000000300", 12, 10, 6);
        produto(con, 31, "REFRIGERANTE LATA", "7891000000317", 1, 0, 0.5);
        produto(con, 40, "GARRAFAS", "7891000000409", 2, 5, 1);
        produto(con, 41, "PACOTE", "7891000000416", 2, 5, 1);
        produto(con, 50, "SEM REGRA", "7891000000508", 1, 5, 1);
        // One box of 30 yields 12 cans of 31; the two bottle rules below have a factor of 1.
        produtos::inserirRegra(con, 1, 30, 31, 12, false);
        produtos::inserirRegra(con, 1, 40, 31, 1, false);
        produtos::inserirRegra(con, 1, 40, 41, 1, false);
        con.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MargemTransferenciaEmbalagemMaxima = 5, "
                                   "Tx_MargemTransferenciaEmbalagemMinima = 0.5"));
        sistema.FecharConexao(QStringLiteral("Teste"));
        // The margins were changed in the table alone, so the company is consulted again before
        // the form is built.
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
        janela = std::make_unique<ItemTransfEmbalagem>(sistema);
        ASSERT_TRUE(janela->Mostrar());
    }

    static void produto(db::Connection& con, int32_t codigo, const char* nome, const char* barras, double preco,
                        double estoque, double custo)
    {
        produtos::Produto p = produtos::produto(codigo, estoque);
        p.preco = Currency::deDouble(preco);
        p.custoMedio = Currency::deDouble(custo);
        p.codBarras = QLatin1String(barras);
        produtos::inserir(con, p);
        // Both values go in through a single arg call, so a place marker inside the name would not
        // be replaced by the code.
        con.Execute(QStringLiteral("UPDATE Produto SET Nm_Produto = '%1' WHERE Cd_Produto = %2")
                        .arg(QLatin1String(nome), QString::number(codigo)));
    }

    TextBox& campo(const char* nome) { return *janela->controle<TextBox>(nome); }
    QString texto(const char* nome) { return campo(nome).Text(); }
    // Setting the text does not move the focus, so the handler that looks the product up on
    // leaving the field is called by hand.
    void lerCodigoDeBarras(const char* codigo)
    {
        campo("Cd_CodBarrasBaixa").setText(QLatin1String(codigo));
        janela->Cd_CodBarrasBaixa_LostFocus();
    }
    int contar(const char* tabela)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(QLatin1String(tabela))).paraLong();
    }
    // Reads the stock from the table rather than from the form, so it shows what was really
    // written.
    double estoque(int32_t codigo)
    {
        return ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = %1").arg(codigo))
            .paraDouble();
    }

    std::unique_ptr<ItemTransfEmbalagem> janela;
};

// The single rule names the in product; 2,5 boxes make 30 cans, and
// Concluir writes both ledger movements and the transfer row, then clears.
TEST_F(ItemTransfEmbalagemTest, RegraUnicaTransfereDuasCaixasEMeia)
{
    lerCodigoDeBarras("7891000000300");
    EXPECT_EQ(texto("Cd_ProdutoBaixa"), QStringLiteral("30"));
    EXPECT_EQ(texto("Nm_ProdutoBaixa"), QStringLiteral("CAIXA LATAS"));
    EXPECT_EQ(texto("Vl_PrecoBaixa"), QStringLiteral("12,00"));
    EXPECT_EQ(texto("Qt_UnidadeBaixa"), QStringLiteral("1"));
    EXPECT_EQ(texto("Cd_ProdutoEntrada"), QStringLiteral("31"));
    EXPECT_EQ(texto("Nm_ProdutoEntrada"), QStringLiteral("REFRIGERANTE LATA"));
    // The out quantity starts at 1, so the factor alone gives 1 x 12 = 12.
    EXPECT_EQ(texto("Qt_UnidadeEntrada"), QStringLiteral("12"));
    // With a single rule there is nothing to choose, so the in product is filled in and its field
    // disabled.
    EXPECT_FALSE(campo("Cd_ProdutoEntrada").isEnabled());
    EXPECT_FALSE(campo("Cd_ProdutoBaixa").isEnabled());
    // Changing the text is enough to recompute the in quantity, with no handler called: 2,5 x 12 =
    // 30. The screen takes a decimal comma, while the SQL below uses a point.
    campo("Qt_UnidadeBaixa").setText(QStringLiteral("2,5"));
    EXPECT_EQ(texto("Qt_UnidadeEntrada"), QStringLiteral("30"));
    janela->controle<QPushButton>("cmdConcluir")->click();
    EXPECT_EQ(contar("ItemTransfEmbalagem"), 1);
    // The outgoing movement is stored with a positive quantity, so Qt_Unidade alone does not tell
    // it from an incoming one.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Cd_Produto = 30 AND Qt_Unidade = 2.5"))
                  .paraLong(),
              1);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Cd_Produto = 31 AND Qt_Unidade = 30"))
                  .paraLong(),
              1);
    // The boxes go from 10 to 10 - 2,5 = 7,5 and the cans from 0 to 30.
    EXPECT_DOUBLE_EQ(estoque(30), 7.5);
    EXPECT_DOUBLE_EQ(estoque(31), 30);
    EXPECT_EQ(texto("Cd_ProdutoBaixa"), QString()) << "cleared for the next transfer";
    // The out quantity goes back to its starting 1 instead of being blanked like the product code.
    EXPECT_EQ(texto("Qt_UnidadeBaixa"), QStringLiteral("1"));
}

// With the company refusing negative stock, 11 boxes out of 10 write nothing.
TEST_F(ItemTransfEmbalagemTest, EstoqueInsuficienteNadaGrava)
{
    // Switched on after the form is open, so a value the form had kept from its opening would miss
    // it.
    Vexo::ObBOEmpresaUsuaria().ObVO().Ic_BloquearVendaQuandoEstoqueForNegativo = true;
    lerCodigoDeBarras("7891000000300");
    campo("Qt_UnidadeBaixa").setText(QStringLiteral("11"));
    // The in quantity is still worked out, 11 x 12 = 132, although the stock is 10; the refusal
    // comes at Concluir.
    ASSERT_EQ(texto("Qt_UnidadeEntrada"), QStringLiteral("132"));
    caixas.esperar(erro(QStringLiteral("Estoque insuficiente, quantidade disponível: 10,0")), vbOK);
    janela->cmdConcluir_Click();
    EXPECT_EQ(contar("ItemTransfEmbalagem"), 0);
    EXPECT_EQ(contar("Cardex"), 0);
    EXPECT_DOUBLE_EQ(estoque(30), 10);
    EXPECT_EQ(texto("Cd_ProdutoBaixa"), QStringLiteral("30")) << "the fields stay for correction";
}

// Several rules: the cashier names the in product, and the pair's factor applies.
TEST_F(ItemTransfEmbalagemTest, VariasRegrasOCaixaEscolheAEntrada)
{
    lerCodigoDeBarras("7891000000409");
    // Product 40 leads to both 31 and 41, so the in product is left empty and its field open to
    // the cashier.
    EXPECT_TRUE(campo("Cd_ProdutoEntrada").isEnabled());
    EXPECT_EQ(texto("Cd_ProdutoEntrada"), QString());
    campo("Cd_CodBarrasEntrada").setText(QStringLiteral("7891000000416"));
    janela->Cd_CodBarrasEntrada_LostFocus();
    EXPECT_EQ(texto("Cd_ProdutoEntrada"), QStringLiteral("41"));
    // The rule from 40 to 41 has a factor of 1, so one unit out gives one unit in.
    EXPECT_EQ(texto("Qt_UnidadeEntrada"), QStringLiteral("1"));
}

// A pair without a rule is refused at Concluir and only the in bar code goes.
TEST_F(ItemTransfEmbalagemTest, ParSemRegraRecusado)
{
    lerCodigoDeBarras("7891000000508");
    campo("Cd_CodBarrasEntrada").setText(QStringLiteral("7891000000317"));
    janela->Cd_CodBarrasEntrada_LostFocus();
    // Both products exist, but without a rule there is no factor, and the in quantity stays empty
    // instead of showing zero.
    EXPECT_EQ(texto("Qt_UnidadeEntrada"), QString());
    caixas.esperar({QStringLiteral("Não encontrado registro para essa transferencia."),
                    QStringLiteral("Não encontado registro para essa transferencia"), vbOKOnly, vbExclamation},
                   vbOK);
    janela->cmdConcluir_Click();
    EXPECT_EQ(texto("Cd_CodBarrasEntrada"), QString());
    EXPECT_EQ(texto("Cd_ProdutoEntrada"), QStringLiteral("31"));
    EXPECT_EQ(contar("ItemTransfEmbalagem"), 0);
}

// An unknown code raises the box and empties the field, leaving no product name behind.
TEST_F(ItemTransfEmbalagemTest, CodigoDeBarrasDesconhecido)
{
    caixas.esperar({QStringLiteral("Produto nao encontrado, tecle enter."), QStringLiteral("Vexo - ZAV"), vbOKOnly,
                    vbSemIcone},
                   vbOK);
    lerCodigoDeBarras("123");
    EXPECT_EQ(texto("Cd_CodBarrasBaixa"), QString());
    EXPECT_EQ(texto("Nm_ProdutoBaixa"), QString());
    // Leaving the field empty is not treated as a failed lookup, so no box is queued here. The
    // price lookup form differs: there an empty code gets the same message as an unknown one.
    lerCodigoDeBarras("");
}

// The code fields take digits alone; a letter is refused there, while the
// bar-code field takes it as a capital.
TEST_F(ItemTransfEmbalagemTest, CamposDeCodigoSoAceitamDigitos)
{
    // Qt gives a widget the keyboard focus only while its window is active, and this test depends
    // on real focus changes.
    QApplication::setActiveWindow(janela.get());
    campo("Cd_ProdutoEntrada").setFocus();
    caixas.esperar({QStringLiteral("Aqui so e permitido a digitacao de Números"),
                    QStringLiteral("Caractere nao permitido"), vbOKOnly, vbInformation},
                   vbOK);
    // The 4 is accepted and the x raises the queued box, so the field ends with the 4 alone.
    QTest::keyClicks(&campo("Cd_ProdutoEntrada"), QStringLiteral("4x"));
    EXPECT_EQ(texto("Cd_ProdutoEntrada"), QStringLiteral("4"));
    // leaving the code of no product says so
    caixas.esperar({QStringLiteral("Produto nao encontrado, tecle enter."), QStringLiteral("Vexo - ZAV"), vbOKOnly,
                    vbSemIcone},
                   vbOK);
    // Moving the focus here is what leaves the code field and looks up product 4, which is none of
    // the five stored in SetUp; its box therefore has to be queued first.
    campo("Cd_CodBarrasBaixa").setFocus();
    QTest::keyClicks(&campo("Cd_CodBarrasBaixa"), QStringLiteral("ab1"));
    EXPECT_EQ(texto("Cd_CodBarrasBaixa"), QStringLiteral("AB1"));
}

}  // namespace
