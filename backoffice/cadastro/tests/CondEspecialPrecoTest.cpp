/*
 * Drives the special price screen by typed keys, menu commands and clicks over a test database,
 * then checks the boxes on screen, the messages shown and the stored row. The fixture inserts one
 * small set of customers and products before each test, and a test stores a condition itself when
 * it needs one. A test opens the screen, picks a menu command to include or alter, fills the boxes
 * and concludes, either by the menu or by calling Concluir directly to catch its error. Expected
 * message boxes are queued before the action that raises them, and no pending box afterwards
 * proves they appeared.
 */
#include "../../caixa/tests/TelaDeCaixaNoBanco.h"
#include "CamposPorTeclas.h"
#include "ErrosDaConclusao.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "CondEspecialPreco.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "Retrato.h"
#include "TextBox.h"
#include "TextosCortados.h"

#include <QPushButton>

namespace {

using campos::irA;

// The expected information box with a single OK button. The literals go through fromUtf8 because
// these messages have accents, as in "incluído", which a Latin-1 conversion would garble.
Mensagem aviso(const char* texto, const char* titulo)
{
    return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbInformation};
}

// Company 1 with customers 40 "AUTO VIACAO" and 41 "FROTA SUL", products
// 10 "GASOLINA" at 4,599, 11 "ETANOL" at 10 and 12 "OLEO" at 25, and a
// user granted the screen.
class CondEspecialPrecoTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        // A skip in the base SetUp returns only from the base, so without this check the inserts
        // below would still run.
        if (IsSkipped())
            return;
        direitos({"FlcCondEspecialPreco_U"});
        empresaLida();
        for (const auto& [codigo, nome] : {std::pair{40, "AUTO VIACAO"}, std::pair{41, "FROTA SUL"}}) {
            executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, '%2')")
                         .arg(codigo)
                         .arg(QLatin1String(nome)));
            executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, %1)").arg(codigo));
        }
        // Prices travel as text with a decimal point and go into the SQL as they are, so 4.599
        // reaches the database with no detour through floating point.
        for (const auto& [codigo, nome, preco] :
             {std::tuple{10, "GASOLINA", "4.599"}, std::tuple{11, "ETANOL", "10"}, std::tuple{12, "OLEO", "25"}})
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                    "VALUES (1, %1, '%2', %3)")
                         .arg(codigo)
                         .arg(QLatin1String(nome), QLatin1String(preco)));
    }

    // Each call makes a new screen and points tela at it, even when the opening is refused. Use
    // tela only after this has returned true.
    bool abrir()
    {
        tela = new CondEspecialPreco;
        return janela->abrir(tela);
    }
    void menu(const char* item) { janela->menu(item); }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    QString naTela(const char* nome) const { return tela->controle<TextBox>(nome)->Text(); }
    static void digitarEm(const char* campo, const QString& texto) { campos::digitarEm(QLatin1String(campo), texto); }
    // Takes the position in the list, not the code stored in Tp_Condicao. Judging by the prices
    // expected below: 0 is a percentage off, 1 an amount off, 2 a percentage added, 3 an amount
    // added and 4 a fixed price.
    void escolherCondicao(int indice)
    {
        campos::escolher(*tela->controle<ComboBox>("Tp_Condicao"), indice);
    }
    // Stores a condition directly, without the screen. Here tipo is the stored code, not the list
    // position: 30 is read back as "PREÇO FIXO", which is position 4 in the list. The value is SQL
    // text with a decimal point, such as "4.2".
    void guardar(int32_t cliente, int32_t produto, int tipo, const char* valor)
    {
        executar(QStringLiteral("INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao, "
                                "Vl_Alteracao) VALUES (1, %1, %2, %3, %4)")
                     .arg(cliente)
                     .arg(produto)
                     .arg(tipo)
                     .arg(QLatin1String(valor)));
    }

    CondEspecialPreco* tela = nullptr;
};

TEST_F(CondEspecialPrecoTest, DireitosSoComUm)
{
    // The value 1 has to stay last: the checks after the loop use the screen left by the last
    // opening, the one that is granted.
    for (const int32_t valor : {0, -1, 1}) {
        SCOPED_TRACE(valor);
        direitos({"FlcCondEspecialPreco_U"}, valor);
        if (valor != 1)
            caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        ASSERT_EQ(abrir(), valor == 1);
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
    const cihGerenciamentoFormulario& e = *tela->ObcihGerenciamentoFormulario();
    // The single right grants including, altering, querying and deleting together; printing stays
    // off even so.
    EXPECT_TRUE(e.Ic_PermitirInclusao && e.Ic_PermitirAlteracao && e.Ic_PermitirConsulta && e.Ic_PermitirExclusao);
    EXPECT_FALSE(e.Ic_PermitirImpressao);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Preço diferenciado"));
    menu("mnuEdicaoIncluir");
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Preço Diferenciado - Inclusao"));
}

// The sale price as the user types: the product's table price under each
// condition; nothing while the table price or the value is not a number
// (letters the value box does not take at all).
TEST_F(CondEspecialPrecoTest, PrecoDeVendaPelasTeclas)
{
    struct Caso {
        const char* produto;
        int condicao;
        const char* valor;
        const char* venda;
    } const casos[] = {
        {"10", 0, "10", "4,139"},  {"10", 2, "10", "5,059"},   {"10", 3, "0,05", "4,649"},
        {"10", 1, "5", "-0,401"},  {"11", 0, "5", "9,50"},     {"10", 4, "3,999", "3,999"},
        {"", 4, "3,999", ""},      {"10", 0, ",", ""},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.produto << " " << c.condicao << " " << c.valor);
        menu("mnuEdicaoIncluir");
        if (*c.produto)
            digitarEm("Cd_Produto", QLatin1String(c.produto));
        escolherCondicao(c.condicao);
        digitarEm("Vl_Alteracao", QLatin1String(c.valor));
        EXPECT_EQ(naTela("Vl_PrecoVenda"), QLatin1String(c.venda));
        // Cancelling ends the inclusion, so that the next case starts from an empty form; the case
        // without a product depends on the previous code being gone.
        menu("mnuEdicaoCancelar");
    }
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

// A product not in the company shows no name and a zero price; a code that
// begins with a number looks that number up; a customer alike.
TEST_F(CondEspecialPrecoTest, ConsultaDoProdutoEDoCliente)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    digitarEm("Cd_Cliente", QStringLiteral("41x"));
    EXPECT_EQ(naTela("Nm_Pessoa"), QStringLiteral("FROTA SUL"));
    // Typed over a customer already found, so this also proves that the old name is cleared.
    digitarEm("Cd_Cliente", QStringLiteral("77"));
    EXPECT_EQ(naTela("Nm_Pessoa"), QString());
    digitarEm("Cd_Produto", QStringLiteral("99"));
    EXPECT_EQ(naTela("Nm_Produto"), QString());
    EXPECT_EQ(naTela("Vl_PrecoTabela"), QStringLiteral("0,00"));
    digitarEm("Cd_Produto", QStringLiteral("12abc"));
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("OLEO"));
    EXPECT_EQ(naTela("Vl_PrecoTabela"), QStringLiteral("25,00"));
}

// "?" in the product with a pick: the stored condition of that customer and
// product read, the focus moved on.
TEST_F(CondEspecialPrecoTest, BuscaDoProdutoLeACondicao)
{
    guardar(40, 11, 30, "4.2");
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoAlterar");
    ASSERT_EQ(foco(), QStringLiteral("Cd_Cliente"));
    digitar(QStringLiteral("40"));
    irA(QStringLiteral("Cd_Produto"));
    // The pick alone reads the stored condition; a code typed by hand needs the search button, as
    // the tests further down do it.
    EXPECT_EQ(escolherNaBusca(1, QStringLiteral("11")), QStringLiteral("Busca por Produto"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Cd_Produto"), QStringLiteral("11"));
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("ETANOL"));
    EXPECT_EQ(tela->controle<ComboBox>("Tp_Condicao")->Text(), QStringLiteral("PREÇO FIXO"));
    EXPECT_EQ(naTela("Vl_Alteracao"), QStringLiteral("4,20"));
    // A fixed price replaces the table price: 4,20 is the stored value, whatever the 10 of ETANOL.
    EXPECT_EQ(naTela("Vl_PrecoVenda"), QStringLiteral("4,20"));
    EXPECT_NE(foco(), QStringLiteral("Cd_Produto"));
}

// "?" in the customer: closed without a pick the box stays empty with the
// focus; a pick shows the name and moves on.
TEST_F(CondEspecialPrecoTest, BuscaDoCliente)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    ASSERT_EQ(foco(), QStringLiteral("Cd_Cliente"));
    fecharABusca();
    EXPECT_EQ(naTela("Cd_Cliente"), QString());
    EXPECT_EQ(foco(), QStringLiteral("Cd_Cliente"));
    // The same box is searched again, which works only because closing the first search left the
    // focus there.
    EXPECT_EQ(escolherNaBusca(1, QStringLiteral("41")), QStringLiteral("Busca por Cliente"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Cd_Cliente"), QStringLiteral("41"));
    EXPECT_EQ(naTela("Nm_Pessoa"), QStringLiteral("FROTA SUL"));
    EXPECT_NE(foco(), QStringLiteral("Cd_Cliente"));
}

// The customer pinned: concluded, its code and name stay for the next
// record, and a click into its box moves on at once.
TEST_F(CondEspecialPrecoTest, ClienteFixado)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    digitarEm("Cd_Cliente", QStringLiteral("40"));
    auto* pino = tela->controle<CheckBox>("FixaCd_Cliente");
    pino->setFocus();
    // Space ticks the focused box as a user would. It must be ticked before concluding, since that
    // is when the customer would otherwise be cleared.
    teclar(Qt::Key_Space);
    ASSERT_EQ(pino->Value(), 1);
    digitarEm("Cd_Produto", QStringLiteral("10"));
    escolherCondicao(4);
    digitarEm("Vl_Alteracao", QStringLiteral("4,5"));
    caixas.esperar(aviso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    // Read as currency and turned back into SQL text, so the comparison does not depend on how
    // many decimals the column returns.
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Alteracao AS v FROM CondEspecialPreco WHERE Cd_Cliente = 40 AND "
                                 "Cd_Produto = 10"))
                  .paraCurrency()
                  .paraTextoSql(),
              QStringLiteral("4.5"));
    menu("mnuEdicaoIncluir");
    EXPECT_EQ(naTela("Cd_Cliente"), QStringLiteral("40"));
    EXPECT_EQ(naTela("Nm_Pessoa"), QStringLiteral("AUTO VIACAO"));
    // With the customer pinned, the inclusion starts at the product; unpinned, it starts at the
    // customer.
    EXPECT_EQ(foco(), QStringLiteral("Cd_Produto"));
    QTest::mouseClick(tela->controle<TextBox>("Cd_Cliente"), Qt::LeftButton);
    // The focus moves on through queued events, so they must run before it is read.
    QCoreApplication::processEvents();
    EXPECT_NE(foco(), QStringLiteral("Cd_Cliente"));
}

// The object's refusals reach the user through the dispatcher, the screen's
// member in the source.
TEST_F(CondEspecialPrecoTest, RecusasDoObjeto)
{
    struct Caso {
        const char* cliente;
        const char* produto;
        const char* valor;
        const char* item;
    } const casos[] = {
        {"77", "10", "1", ") Cliente inválido"},
        {"40", "", "1", ") É obrigatório informar o código do produto"},
        {"40", "10", "-1", ") Não é permitido valor negativo na alteração do preço"},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        menu("mnuEdicaoIncluir");
        digitarEm("Cd_Cliente", QLatin1String(c.cliente));
        if (*c.produto)
            digitarEm("Cd_Produto", QLatin1String(c.produto));
        digitarEm("Vl_Alteracao", QLatin1String(c.valor));
        // Called directly, not by the menu, so that the error itself can be caught and its number
        // and source checked.
        const Erro e = teste::erroDe([&] { tela->Concluir(); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(c.item))) << e.descricao().toStdString();
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> CondEspecialPreco.Concluir, "))) << e.fonte().toStdString();
        EXPECT_EQ(contar(QStringLiteral("CondEspecialPreco")), 0);
        menu("mnuEdicaoCancelar");
    }
}

// Another computer alters the condition this screen searched: this
// screen's alteration is refused, the other's value stored.
TEST_F(CondEspecialPrecoTest, AlteradaEmOutroComputadorRecusada)
{
    // Names the step for both sides: the same test body plays this computer and the other one, and
    // the text has to be equal in both calls.
    const QString passo = QStringLiteral("outro computador altera a condição");
    // Both sides read the condition this way and must see 4,20 before typing. Return leaves the
    // product for the search button and Space presses it.
    const auto lerACondicao = [&] {
        menu("mnuEdicaoAlterar");
        digitar(QStringLiteral("40"));
        digitarEm("Cd_Produto", QStringLiteral("10"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        QCoreApplication::processEvents();
        ASSERT_EQ(naTela("Vl_Alteracao"), QStringLiteral("4,20"));
    };
    // The other computer's part. It returns before guardar, so the condition is inserted only
    // once, by this side.
    if (ehOOutroComputador(passo)) {
        ASSERT_TRUE(abrir());
        lerACondicao();
        digitarEm("Vl_Alteracao", QStringLiteral("4,3"));
        caixas.esperar(aviso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        return;
    }
    guardar(40, 10, 30, "4.2");
    ASSERT_TRUE(abrir());
    lerACondicao();
    // The order is the point of the test: this screen has already read 4,20 when the other stores
    // 4,3. The 5 typed next is refused, and 4.3 is what remains.
    noOutroComputador(passo);
    digitarEm("Vl_Alteracao", QStringLiteral("5"));
    caixas.esperar(alteradoEmOutroComputador(),
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Alteracao AS v FROM CondEspecialPreco")).paraCurrency().paraTextoSql(),
              QStringLiteral("4.3"));
}

// A failure while the condition is written leaves Concluir in the form of
// its number, nothing stored.
TEST_F(CondEspecialPrecoTest, FalhasDaGravacaoPorNumero)
{
    guardar(40, 10, 30, "4.2");
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoAlterar");
    digitar(QStringLiteral("40"));
    digitarEm("Cd_Produto", QStringLiteral("10"));
    teclar(Qt::Key_Return);
    teclar(Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_EQ(naTela("Vl_Alteracao"), QStringLiteral("4,20"));
    digitarEm("Vl_Alteracao", QStringLiteral("5"));
    // The record is read and changed first, so that Concluir has an alteration to write when the
    // helper runs it. The 4.2 checked below shows that no failed attempt left the 5 behind.
    campos::conferirErrosDaConclusao("CondEspecialPreco", [&] { tela->Concluir(); });
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Alteracao AS v FROM CondEspecialPreco")).paraCurrency().paraTextoSql(),
              QStringLiteral("4.2"));
}

// Photographs the screen with its boxes filled, so that names and prices take up their real space
// when cut texts are looked for.
TEST_F(CondEspecialPrecoTest, Retrato)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    digitarEm("Cd_Cliente", QStringLiteral("40"));
    digitarEm("Cd_Produto", QStringLiteral("10"));
    escolherCondicao(2);
    digitarEm("Vl_Alteracao", QStringLiteral("10"));
    teste::fotografar(*tela, QStringLiteral("CondEspecialPreco"));
    // Joining the cut texts makes a failure list them all at once; an empty result means that none
    // was cut.
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

}  // namespace
