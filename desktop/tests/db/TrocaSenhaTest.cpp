#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "CriadorBanco.h"
#include "Esquema.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "Tabelas.h"
#include "TextBox.h"
#include "TrocaSenha.h"
#include "VOSistema.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const QString Titulo = QStringLiteral("ZAV - Ponto de Venda");

QString digestDe(const QString& senha)
{
    VOUsuario vo;
    vo.setDs_Senha(senha);
    return vo.Ds_CriptoSenha;
}

// A new database with the user "ANA" of company 1, password "SEGREDO",
// logged in as the login screen leaves her; the connection closed.
class TrocaSenhaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        for (auto declarar : gruposDeTabelas)
            declarar(catalogo);
        catalogo.concluir();
        m_esquemaAnterior = db::Esquema::atual();
        catalogo.tornarAtual();
        banco.apontar(sistema.ObVO());
        gravador.setObBOSistema(&sistema);
        sistema.AbrirConexao(QStringLiteral("Teste"));
        CriadorBanco(catalogo).criar(sistema.ObVO().ConnectionDb());
        BOUsuario novo;
        novo.setObBOSistema(&sistema);
        entrar(novo.ObVO(), QStringLiteral("SEGREDO"));
        novo.Incluir();
        usuario.setObBOSistema(&sistema);
        entrar(usuario.ObVO(), QStringLiteral("SEGREDO"));
        usuario.SenhaConfere();
        sistema.FecharConexao(QStringLiteral("Teste"));
        ASSERT_EQ(usuario.ObVO().Ds_CriptoSenha, digestDe(QStringLiteral("SEGREDO")));
    }

    void TearDown() override
    {
        if (!IsSkipped())
            db::Esquema::instalar(m_esquemaAnterior);
    }

    static void entrar(VOUsuario& vo, const QString& senha)
    {
        vo.Cd_PessoaUsuaria = 1;
        vo.Nm_Usuario = QStringLiteral("ANA");
        vo.setDs_Senha(senha);
    }

    // The digest in the user's row, read over a connection of its own.
    QString digestGuardado()
    {
        db::Recordset rs = sistema.ObVO().CarregarRs(
            banco.stringConexao(),
            QStringLiteral("SELECT Ds_CriptoSenha FROM Usuario WHERE Cd_PessoaUsuaria = 1 AND Nm_Usuario = 'ANA'"));
        return rs.valor(QStringLiteral("Ds_CriptoSenha")).paraString();
    }

    std::unique_ptr<TrocaSenha> abrir()
    {
        auto tela = std::make_unique<TrocaSenha>(sistema, usuario, gravador, Qt::blue);
        EXPECT_TRUE(tela->Load());
        tela->show();
        tela->activateWindow();
        QApplication::setActiveWindow(tela.get());
        return tela;
    }

    static void digitar(TrocaSenha& tela, const char* campo, const QString& texto)
    {
        TextBox& caixa = *tela.controle<TextBox>(campo);
        caixa.setFocus();
        QTest::keyClicks(&caixa, texto);
    }

    static void preencher(TrocaSenha& tela, const QString& atual, const QString& nova1, const QString& nova2)
    {
        digitar(tela, "Ds_Senha", atual);
        digitar(tela, "Nm_NovaSenha1", nova1);
        digitar(tela, "Nm_NovaSenha2", nova2);
    }

    bool conexaoFechada() { return sistema.ObVO().ConnectionDb().State() == db::adStateClosed; }

    teste::BancoDeTeste banco;
    teste::PastaDeProgramaTemporaria pasta;
    Catalogo catalogo;
    BOSistema sistema;
    BOUsuario usuario;
    GravadorDeLogDeErros gravador{Programa::PontoDeVenda, Titulo, QStringLiteral("ZAV")};

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// A wrong current password, or two new ones that differ, is refused with
// its message and the focus in the field to correct; nothing is stored and
// the fields stay as typed. Blanks around the current password and the
// confirmation do not count.
TEST_F(TrocaSenhaTest, RecusasNaoGuardamNada)
{
    struct Caso {
        QString atual, nova1, nova2;
        QString mensagem;
        const char* focado;
    };
    const Caso casos[] = {
        {QStringLiteral("errada"), QStringLiteral("nova"), QStringLiteral("nova"),
         QStringLiteral("Senha atual nao confere."), "Ds_Senha"},
        {QStringLiteral(" segredo "), QStringLiteral("nova"), QStringLiteral("outra"),
         QStringLiteral("A nova senha primeiro campo nao confere com a do segundo."), "Nm_NovaSenha1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        teste::CaixaMensagemRoteirizada caixas;
        auto tela = abrir();
        preencher(*tela, caso.atual, caso.nova1, caso.nova2);
        caixas.esperar({caso.mensagem, QStringLiteral("Senha nao confere"), vbOKOnly, vbCritical}, vbOK);
        QTest::mouseClick(tela->controle<QPushButton>("cmdGravarFechar"), Qt::LeftButton);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_TRUE(tela->isVisible());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(caso.focado));
        EXPECT_EQ(tela->controle<TextBox>("Nm_NovaSenha2")->Text(), caso.nova2.toUpper());
        EXPECT_EQ(digestGuardado(), digestDe(QStringLiteral("SEGREDO")));
        EXPECT_EQ(usuario.ObVO().Ds_CriptoSenha, digestDe(QStringLiteral("SEGREDO")));
    }
}

// The change stores the digest of the first new field as typed, trailing
// blank included; the connection it opened is closed, the screen closes with
// its fields cleared, and the old password no longer passes.
TEST_F(TrocaSenhaTest, TrocaGuardaODigestDaNovaSenha)
{
    teste::CaixaMensagemRoteirizada caixas;
    auto tela = abrir();
    preencher(*tela, QStringLiteral("segredo "), QStringLiteral("nova "), QStringLiteral("nova"));
    QTest::mouseClick(tela->controle<QPushButton>("cmdGravarFechar"), Qt::LeftButton);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(digestGuardado(), digestDe(QStringLiteral("NOVA ")));
    EXPECT_EQ(usuario.ObVO().Ds_CriptoSenha, digestDe(QStringLiteral("NOVA ")));
    EXPECT_TRUE(conexaoFechada());
    for (const char* campo : {"Ds_Senha", "Nm_NovaSenha1", "Nm_NovaSenha2"})
        EXPECT_EQ(tela->controle<TextBox>(campo)->Text(), QString()) << campo;

    auto outra = abrir();
    preencher(*outra, QStringLiteral("segredo"), QStringLiteral("x"), QStringLiteral("x"));
    caixas.esperar({QStringLiteral("Senha atual nao confere."), QStringLiteral("Senha nao confere"), vbOKOnly,
                    vbCritical},
                   vbOK);
    outra->cmdGravarFechar_Click();
    EXPECT_EQ(digestGuardado(), digestDe(QStringLiteral("NOVA ")));
}

// Letters arrive as capitals behind asterisks, at most 12 of them; an
// underscore is refused with its message.
TEST_F(TrocaSenhaTest, DigitacaoDasSenhas)
{
    teste::CaixaMensagemRoteirizada caixas;
    auto tela = abrir();
    TextBox& senha = *tela->controle<TextBox>("Ds_Senha");
    EXPECT_EQ(senha.echoMode(), QLineEdit::Password);
    caixas.esperar({QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    digitar(*tela, "Ds_Senha", QStringLiteral("abc_defghijklmno"));
    EXPECT_EQ(senha.Text(), QStringLiteral("ABCDEFGHIJKL"));
}

// A save the database refuses is shown and logged; the screen stays open,
// the user keeps the password just checked, and the connection is not left
// open.
TEST_F(TrocaSenhaTest, GravacaoRecusadaMantemASenha)
{
    sistema.AbrirConexao(QStringLiteral("Teste"));
    sistema.ObVO().ConnectionDb().Execute(QStringLiteral("ALTER TABLE Usuario RENAME TO UsuarioGuardado"));
    sistema.FecharConexao(QStringLiteral("Teste"));
    teste::CaixaQueAnota caixas;
    auto tela = abrir();
    preencher(*tela, QStringLiteral("segredo"), QStringLiteral("nova"), QStringLiteral("nova"));
    tela->cmdGravarFechar_Click();
    EXPECT_EQ(caixas.titulos, QStringList{Titulo});
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(usuario.ObVO().Ds_CriptoSenha, digestDe(QStringLiteral("SEGREDO")));
    EXPECT_TRUE(conexaoFechada());
    const QString log = QString::fromLatin1(teste::conteudo(gravador.ArquivoDoDia()));
    EXPECT_TRUE(log.contains(QLatin1String("TrocaSenha.cmdGravarFechar_Click\r\n"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("NOVA"))) << log.toStdString();
}

// Closing without saving leaves the row and the user as they were.
TEST_F(TrocaSenhaTest, FecharSemGravar)
{
    teste::CaixaMensagemRoteirizada caixas;
    auto tela = abrir();
    preencher(*tela, QStringLiteral("segredo"), QStringLiteral("nova"), QStringLiteral("nova"));
    QTest::mouseClick(tela->controle<QPushButton>("cmdFecharSemGravar"), Qt::LeftButton);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(digestGuardado(), digestDe(QStringLiteral("SEGREDO")));
    EXPECT_EQ(usuario.ObVO().Ds_CriptoSenha, digestDe(QStringLiteral("SEGREDO")));
}

}  // namespace
