#include "tests/ModuloDaRetaguardaNoBanco.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "ComboBox.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DerrubarLigacao.h"
#include "DigitacaoNoFoco.h"
#include "Esquema.h"
#include "ModuleVarnelo.h"
#include "OptionButton.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "Senha.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "Variant.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

Caixa senhaInvalida(int tentativa)
{
    return {QStringLiteral("Senha invalida, %1 tentativa(s).").arg(tentativa), QStringLiteral("Erro Senha"), vbOKOnly,
            vbCritical};
}
const Caixa abortado{QStringLiteral("É permitido no maximo 3 tentativas, programa abortado."),
                     QStringLiteral("3 tentativas com senha incorreta"), vbOKOnly, vbCritical};

// The back office's login on the module's test database, with the office
// users ANA (employee 42, password SEGREDO) and "123" (password 1), a main
// window of its own, what the login asks of the rest of the program counted.
class SenhaDaRetaguardaTest : public ModuloDaRetaguardaNoBanco {
protected:
    void SetUp() override
    {
        ModuloDaRetaguardaNoBanco::SetUp();
        if (IsSkipped())
            return;
        incluirUsuario(1, QStringLiteral("123"), QStringLiteral("1"), 7);
        janela = std::make_unique<Senha>(ligacoes());
    }

    void TearDown() override
    {
        janela.reset();
        ModuloDaRetaguardaNoBanco::TearDown();
    }

    Senha::Ligacoes ligacoes()
    {
        Senha::Ligacoes l;
        l.principal = &principal;
        l.carregarPrincipal = [this] { ++cargasDaPrincipal; };
        l.atualizarStatusBar = [this] { ++statusAtualizado; };
        l.configurarOpcoesDaAtividadeEconomica = [this] { ++menusPorAtividade; };
        l.encerrar = [this] { ++encerramentos; };
        return l;
    }

    // The login shown as the start-up shows it and "Entrar" chosen from the
    // keyboard: the arrow from "&Sair", which has the focus.
    void abrirEEscolherEntrar()
    {
        ASSERT_TRUE(janela->Mostrar());
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        QApplication::processEvents();
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("OptEntrada(0)"));
        ASSERT_EQ(janela->controle<QPushButton>("cmdOk")->text(), QStringLiteral("Sair"));
        DigitacaoNoFoco::teclar(Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(janela->controle<QPushButton>("cmdOk")->text(), QStringLiteral("Entrar"));
    }
    // User, Enter, password, Enter and Enter on the button, typed where the focus is.
    void digitarEEntrar(const QString& usuario, const QString& senha)
    {
        if (DigitacaoNoFoco::nomeDoFoco() == QLatin1String("Cd_PessoaUsuaria"))
            DigitacaoNoFoco::teclar(Qt::Key_Tab);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Nm_Usuario"));
        DigitacaoNoFoco::digitar(usuario);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        senhaEEntrar(senha);
    }
    // Where a refused password leaves the focus: the password, Enter and
    // Enter on the button.
    void senhaEEntrar(const QString& senha)
    {
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Ds_Senha"));
        DigitacaoNoFoco::digitar(senha);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdOk"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
    }
    bool entrou() const { return principal.isVisible() && !janela->isVisible() && encerramentos == 0; }

    QMainWindow principal;
    std::unique_ptr<Senha> janela;
    int cargasDaPrincipal = 0;
    int statusAtualizado = 0;
    int menusPorAtividade = 0;
    int encerramentos = 0;
};

// Who gets in and who does not, typed: by name, by employee code, a name
// made of digits, an empty user and a wrong password.
TEST_F(SenhaDaRetaguardaTest, QuemEntraEQuemNao)
{
    struct Caso {
        const char* nome;
        QString usuario, senha;
        std::optional<Caixa> caixa;
        bool entra;
        const char* focoDepois;
    };
    const std::vector<Caso> casos = {
        {"pelo nome, em minusculas", QStringLiteral("ana"), QStringLiteral("segredo"), {}, true, ""},
        {"pelo codigo do funcionario", QStringLiteral("0042"), QStringLiteral("SEGREDO"), {}, true, ""},
        {"nome de algarismos nao entra pelo nome", QStringLiteral("123"), QStringLiteral("1"), senhaInvalida(1), false,
         "Ds_Senha"},
        {"usuario vazio", QString(), QStringLiteral("SEGREDO"), {}, false, "Nm_Usuario"},
        {"senha errada", QStringLiteral("ANA"), QStringLiteral("ERRADA"), senhaInvalida(1), false, "Ds_Senha"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela = std::make_unique<Senha>(ligacoes());
        principal.hide();
        abrirEEscolherEntrar();
        if (c.caixa)
            caixas.esperar(*c.caixa, vbOK);
        digitarEEntrar(c.usuario, c.senha);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(entrou(), c.entra);
        EXPECT_EQ(janela->Qt_Tentativas(), 1) << "every try counts";
        if (c.entra) {
            EXPECT_EQ(ModuleVarnelo::ObBOUsuario().ObVO().Nm_Usuario, QStringLiteral("ANA"));
            EXPECT_TRUE(ModuleVarnelo::ObBOUsuario().ObVO().Ds_Senha().isEmpty()) << "the typed password is not kept";
            EXPECT_FALSE(ModuleVarnelo::ObBOUsuario().ObVO().Ds_CriptoSenha.isEmpty());
            EXPECT_EQ(ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), 1);
            EXPECT_GE(statusAtualizado, 1);
            EXPECT_GE(menusPorAtividade, 1);
            EXPECT_TRUE(janela->Fl_ContinuarExecucao());
        } else {
            EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(c.focoDepois));
            EXPECT_TRUE(janela->controle<TextBox>("Ds_Senha")->Text().isEmpty() || !c.caixa);
        }
    }
}

// Three wrong passwords: counts 1, 2 and 3, the abort, the program ended
// with its main window hidden; a change of user counts from 0 again.
TEST_F(SenhaDaRetaguardaTest, TresSenhasErradasEncerramEATrocaDeUsuarioZera)
{
    abrirEEscolherEntrar();
    caixas.esperar(senhaInvalida(1), vbOK);
    digitarEEntrar(QStringLiteral("ANA"), QStringLiteral("X"));
    caixas.esperar(senhaInvalida(2), vbOK);
    senhaEEntrar(QStringLiteral("X"));
    janela->setQt_Tentativas(Variant(0));
    for (int i = 1; i <= 3; ++i) {
        caixas.esperar(senhaInvalida(i), vbOK);
        if (i == 3)
            caixas.esperar(abortado, vbOK);
        senhaEEntrar(QStringLiteral("X"));
        EXPECT_EQ(encerramentos, i == 3 ? 1 : 0);
    }
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_FALSE(principal.isVisible());
}

// Typed letters arrive as capitals; an apostrophe is refused and the box
// stays as it was; Esc goes back a field.
TEST_F(SenhaDaRetaguardaTest, DigitacaoEmMaiusculasEApostrofoRecusado)
{
    abrirEEscolherEntrar();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Nm_Usuario")) << "one company: straight to the user";
    caixas.esperar({QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    DigitacaoNoFoco::digitar(QStringLiteral("an'a"));
    EXPECT_EQ(janela->controle<TextBox>("Nm_Usuario")->Text(), QStringLiteral("ANA"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    DigitacaoNoFoco::digitar(QStringLiteral("seg"));
    EXPECT_EQ(janela->controle<TextBox>("Ds_Senha")->Text(), QStringLiteral("SEG"));
    DigitacaoNoFoco::teclar(Qt::Key_Escape);
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Nm_Usuario"));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// With two companies "Entrar" puts the focus on the list; the chosen
// company is the one logged into.
TEST_F(SenhaDaRetaguardaTest, DuasEmpresasFocoNaLista)
{
    executar([](db::Connection& c) {
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Nm_Fantasia) VALUES (2, 'Filial', 'FILIAL')"));
        c.Execute(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    });
    abrirEEscolherEntrar();
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_PessoaUsuaria"));
    EXPECT_EQ(janela->controle<ComboBox>("Cd_PessoaUsuaria")->ListCount(), 2);
}

// A link the server dropped under the lookup is opened again within the try.
TEST_F(SenhaDaRetaguardaTest, LigacaoQueCaiEReaberta)
{
    if (banco.cdBD() != 21)
        GTEST_SKIP() << "an SQLite file has no server link that could fall";
    abrirEEscolherEntrar();
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    sistema.AbrirConexao(QStringLiteral("Principal.MDIForm_Load"));
    teste::derrubarLigacao(sistema.ObVO().ConnectionDb(), banco.stringConexao());
    digitarEEntrar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    EXPECT_TRUE(entrou());
    EXPECT_EQ(janela->Qt_Tentativas(), 1);
}

// "&Sair" or closing the window ends the program.
TEST_F(SenhaDaRetaguardaTest, SairEncerra)
{
    ASSERT_TRUE(janela->Mostrar());
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    QApplication::processEvents();
    DigitacaoNoFoco::teclar(Qt::Key_Tab);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdOk")) << "the disabled fields are passed over";
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(cargasDaPrincipal, 1);
}

}  // namespace
