/*
 * Types bar codes into the price lookup form over a seeded database and checks what its display
 * lines and fields show. SetUp stores three products and opens the form on the same system object;
 * the tests then send a code with Enter and read the controls back by name. A message box the form
 * is expected to raise is queued in caixas before the key press that raises it.
 */
#include "CaixaNoBanco.h"

#include "ConsultaPreco.h"
#include "LinhasDeProdutos.h"
#include "MaskEdBox.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"

#include <QLabel>
#include <QTest>

namespace {

const Caixa naoEncontrado{QStringLiteral("Produto nao encontrado, tecle enter."), QStringLiteral("Vexo - ZAV"),
                          vbOKOnly, vbSemIcone};

class ConsultaPrecoTest : public CaixaNoBanco {
protected:
    void SetUp() override
    {
        CaixaNoBanco::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the seeding would still run.
        if (IsSkipped())
            return;
        BOSistema& sistema = Vexo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Connection& con = sistema.ObVO().ConnectionDb();
        produtos::cadastrosBasicos(con);
        produto(con, 30, "7891000000300", 1234.5);
        produto(con, 31, "7891000000317", 0);
        produto(con, 32, "789", 9.99);
        con.Execute(QStringLiteral("UPDATE Produto SET Nm_Produto = 'CAIXA LATAS' WHERE Cd_Produto = 30"));
        con.Execute(QStringLiteral("UPDATE Produto SET Nm_Produto = 'LATA' WHERE Cd_Produto = 31"));
        con.Execute(QStringLiteral("UPDATE Produto SET Nm_Produto = '' WHERE Cd_Produto = 32"));
        sistema.FecharConexao(QStringLiteral("Teste"));
        // Set on the company object in memory, not in the table, and before the form is built.
        Vexo::ObBOEmpresaUsuaria().ObVO().Ds_MensagemZAV = QStringLiteral("BEM VINDO");
        janela = std::make_unique<ConsultaPreco>(sistema);
        ASSERT_TRUE(janela->Mostrar());
    }

    static void produto(db::Connection& con, int32_t codigo, const char* barras, double preco)
    {
        produtos::Produto p = produtos::produto(codigo, 1);
        p.preco = Currency::deDouble(preco);
        p.codBarras = QLatin1String(barras);
        produtos::inserir(con, p);
    }

    // The key is sent straight to the field, so the lookup needs neither an active window nor the
    // focus.
    void consultar(const char* codigo)
    {
        janela->controle<TextBox>("Cd_CodBarras")->setText(QLatin1String(codigo));
        QTest::keyClick(janela->controle<TextBox>("Cd_CodBarras"), Qt::Key_Return);
    }
    QString linha(int i) { return janela->controle<QLabel>(i == 0 ? "Linha(0)" : "Linha(1)")->text(); }
    // Reads the Qt text property, so one helper serves labels and text boxes alike.
    QString texto(const char* nome) { return janela->controle<QWidget>(nome)->property("text").toString(); }

    std::unique_ptr<ConsultaPreco> janela;
};

// Enter shows the product found and readies the field for the next scan.
TEST_F(ConsultaPrecoTest, EnterMostraNomeEPreco)
{
    EXPECT_EQ(linha(0), QStringLiteral("PASSE O PRODUTO PELA LEITORA OU DIGITE O CÓDIGO DE BARRAS."));
    consultar("7891000000300");
    EXPECT_EQ(linha(0), QStringLiteral("CAIXA LATAS"));
    EXPECT_EQ(linha(1), QStringLiteral("1.234,50"));
    EXPECT_EQ(texto("Cd_Produto"), QStringLiteral("30"));
    EXPECT_EQ(texto("Cd_CodBarras"), QString());
    // The last code is shown in groups of one, six and the remaining digits, two spaces apart.
    EXPECT_EQ(texto("Cd_CodBarrasAnterior"), QStringLiteral("7  891000  000300"));
    consultar("7891000000317");
    // A price of zero still counts as a product found and is shown as 0,00.
    EXPECT_EQ(linha(1), QStringLiteral("0,00"));
}

// Not found: the message, the field emptied, the panel and last code as they were.
TEST_F(ConsultaPrecoTest, CodigoDesconhecidoOuVazio)
{
    consultar("7891000000300");
    for (const char* codigo : {"999", ""}) {
        SCOPED_TRACE(codigo);
        caixas.esperar(naoEncontrado, vbOK);
        consultar(codigo);
        EXPECT_EQ(texto("Cd_CodBarras"), QString());
        // Unlike the panel, the product code is not kept: it goes from 30 to empty.
        EXPECT_EQ(texto("Cd_Produto"), QString());
        EXPECT_EQ(linha(0), QStringLiteral("CAIXA LATAS"));
        EXPECT_EQ(texto("Cd_CodBarrasAnterior"), QStringLiteral("7  891000  000300"));
    }
}

// A blank name with a short price gives way to the company's message.
TEST_F(ConsultaPrecoTest, NomeEmBrancoMostraAMensagemDaEmpresa)
{
    consultar("789");
    EXPECT_EQ(linha(0), QStringLiteral("BEM VINDO"));
    // Product 32 costs 9,99, yet with its name blank the price line stays empty too.
    EXPECT_EQ(linha(1), QString());
    EXPECT_EQ(texto("Cd_CodBarrasAnterior"), QStringLiteral("7  89"));
}

}  // namespace
