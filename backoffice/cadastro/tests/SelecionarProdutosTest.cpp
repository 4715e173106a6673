/*
 * Drives the product selection dialog by keys and checks the rows of its grid, its message boxes
 * and the string it leaves in Produtos. incluir and excluir share one path, concluirCom, which
 * differs only in how many Tabs lead from "cmdIncluir" to the button. That path needs the dialog
 * active and the focus on "cmdIncluir", which SetUp arranges and a test must arrange again after
 * showing the dialog anew. Boxes are queued in caixas before the keys that raise them.
 */
#include "../../caixa/tests/TelaDeCaixaNoBanco.h"

#include "../../../dataaccess/tests/db/LinhasDeProdutos.h"
#include "FlexGrid.h"
#include "Retrato.h"
#include "SelecionarProdutos.h"
#include "TextBox.h"
#include "TextosCortados.h"

namespace {

// Company 1's products 7 "OLEO;20W" (bar code "789|1", at 12,5) and 8 at 3,
// company 2's product 9; the dialog shown and driven by keys.
class SelecionarProdutosTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        executar([](db::Connection& c) {
            produtos::cadastrosBasicos(c);
            produtos::empresa(c, 2);
            for (const auto& [empresa, codigo, preco] : {std::tuple{1, 7, 12.5}, {1, 8, 3.0}, {2, 9, 1.0}}) {
                produtos::Produto p = produtos::produto(codigo, 0);
                p.empresa = empresa;
                p.preco = Currency::deDouble(preco);
                produtos::inserir(c, p);
            }
        });
        // Puts ";" and "|" inside the data, ";" being also what separates the fields of Produtos,
        // to show that the dialog passes both through as they are.
        executar(QStringLiteral("UPDATE Produto SET Nm_Produto = 'OLEO;20W', Cd_CodBarras = '789|1' WHERE Cd_Produto = 7"));
        empresaLida();
        dialogo = std::make_unique<SelecionarProdutos>();
        ASSERT_TRUE(dialogo->Mostrar());
        dialogo->activateWindow();
        // A window becomes active some time after the request, and keys sent before that could
        // miss the dialog.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
        dialogo->controle<QWidget>("cmdIncluir")->setFocus();
    }
    void TearDown() override
    {
        // The dialog goes before the base fixture tears down what it was opened on. After a skip
        // the pointer is null and reset does nothing.
        dialogo.reset();
        TelaDeCaixaNoBanco::TearDown();
    }

    // From idle: the button by Tab from "cmdIncluir", Enter, the code typed,
    // Enter to the conclusion, Enter.
    void concluirCom(int tabs, const QString& codigo)
    {
        ASSERT_EQ(foco(), QStringLiteral("cmdIncluir"));
        // 0 stays on "cmdIncluir"; 1 moves on to the button that excludes.
        for (int i = 0; i < tabs; ++i)
            teclar(Qt::Key_Tab);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Produto"));
        digitar(codigo);
        teclar(Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(foco(), QStringLiteral("cmdConcluir"));
        teclar(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void incluir(const QString& codigo) { concluirCom(0, codigo); }
    void excluir(const QString& codigo) { concluirCom(1, codigo); }
    QStringList codigos() const
    {
        const FlexGrid& g = *dialogo->controle<FlexGrid>("gridProdutos");
        QStringList r;
        // Row 0 holds the headings. A grid with no product still has one blank row, so the empty
        // list reads as {""} and not as {}.
        for (int linha = 1; linha < g.Rows(); ++linha)
            r << g.TextMatrix(linha, 1);
        return r;
    }
    QString naCaixa(const char* nome) const { return dialogo->controle<TextBox>(nome)->Text(); }

    std::unique_ptr<SelecionarProdutos> dialogo;
};

// The list as the keys build it, with the grid's rows and the boxes shown.
TEST_F(SelecionarProdutosTest, ListaPelasTeclas)
{
    const Mensagem invalido{QStringLiteral("Produto Inválido"), QStringLiteral("Produto inválido"), vbOKOnly,
                            vbInformation};
    const Mensagem naoSelecionado{QStringLiteral("Esse produto não foi selecionado"),
                                  QStringLiteral("Produto não selecionado"), vbOKOnly, vbInformation};
    EXPECT_EQ(codigos(), QStringList{""}) << "one empty row";
    incluir(QStringLiteral("007"));
    EXPECT_EQ(codigos(), QStringList{"7"}) << "\"007\" as \"7\", in place of the empty row";
    incluir(QStringLiteral("8"));
    incluir(QStringLiteral("7"));
    // The same product may be listed twice; the second 7 goes to the end.
    EXPECT_EQ(codigos(), (QStringList{"7", "8", "7"}));
    excluir(QStringLiteral("7"));
    EXPECT_EQ(codigos(), (QStringList{"8", "7"})) << "the first of the two";
    // Product 9 exists, but under company 2, so it is refused as invalid.
    caixas.esperar(invalido, vbOK);
    incluir(QStringLiteral("9"));
    // 5 was never put on the list. Neither refusal changes the rows, as the two exclusions below
    // show by emptying the list.
    caixas.esperar(naoSelecionado, vbOK);
    excluir(QStringLiteral("5"));
    EXPECT_EQ(caixas.pendentes(), 0u);
    // The focus comes back here even after a refusal, and concluirCom depends on that for its next
    // call.
    EXPECT_EQ(foco(), QStringLiteral("cmdIncluir"));
    excluir(QStringLiteral("8"));
    excluir(QStringLiteral("7"));
    EXPECT_EQ(codigos(), QStringList{""}) << "the last one leaves an empty row";
    incluir(QStringLiteral("7"));
    // Looked up but not added: left out.
    teclar(Qt::Key_Return);
    digitar(QStringLiteral("8"));
    // The price shows that the lookup of 8 took place, although the inclusion is never concluded.
    EXPECT_EQ(naCaixa("Vl_Preco"), QStringLiteral("3,00"));
    teclar(Qt::Key_S, Qt::AltModifier);
    // A button pressed by its shortcut is clicked with a short delay, so the result is not there
    // as soon as the key returns.
    QTest::qWait(250);
    EXPECT_FALSE(dialogo->isVisible());
    // Code, name, bar code and price with two decimals, in that order. The 8 still in the boxes is
    // not part of it.
    EXPECT_EQ(dialogo->Produtos, QStringLiteral("7;OLEO;20W;789|1;12,50")) << "\";\" and \"|\" unchanged";
}

// "&Cancelar" empties the result and unloads; the window frame runs nothing.
TEST_F(SelecionarProdutosTest, CancelarEJanela)
{
    incluir(QStringLiteral("8"));
    teclar(Qt::Key_S, Qt::AltModifier);
    QTest::qWait(250);
    // Product 8 has no bar code, so its field stays empty between two ";".
    EXPECT_EQ(dialogo->Produtos, QStringLiteral("8;PRODUTO 8;;3,00"));
    // The same object is shown again after being accepted, and Produtos still holds the earlier
    // result.
    ASSERT_TRUE(dialogo->Mostrar());
    dialogo->close();
    EXPECT_EQ(dialogo->Produtos, QStringLiteral("8;PRODUTO 8;;3,00")) << "the frame's close runs no code";
    ASSERT_TRUE(dialogo->Mostrar());
    // Showing the dialog again calls for the same activation and focus as in SetUp before keys are
    // sent.
    dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    dialogo->controle<QWidget>("cmdIncluir")->setFocus();
    teclar(Qt::Key_C, Qt::AltModifier);
    QTest::qWait(250);
    // QString() compares equal to an empty string, so this asks only that no text is left.
    EXPECT_EQ(dialogo->Produtos, QString());
    EXPECT_FALSE(dialogo->Carregado());
}

// The dialog as a person sees it, with no cut text.
TEST_F(SelecionarProdutosTest, Retrato)
{
    // The product with the longer data gives the grid a filled row to photograph and to search for
    // cut text.
    incluir(QStringLiteral("7"));
    teste::fotografar(*dialogo, QStringLiteral("SelecionarProdutos"));
    EXPECT_EQ(teste::textosCortados(*dialogo).join(QStringLiteral("; ")).toStdString(), "");
}

}  // namespace
