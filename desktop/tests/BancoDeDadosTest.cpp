#include "BOSistema.h"
#include "BancoDeDados.h"
#include "CaixaMensagemRoteirizada.h"
#include "Caminhos.h"
#include "ComboBox.h"
#include "Connection.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "ExecutorModalRoteirizado.h"
#include "GravadorDeLogDeErros.h"
#include "NovoCaminhoBD.h"
#include "PartidaDoBanco.h"
#include "PastaDeProgramaTemporaria.h"
#include "ServidorPostgreSQLTemporario.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using teste::CaixaMensagemRoteirizada;
using teste::ExecutorModalRoteirizado;

QLabel& rotuloDoServidor(BancoDeDados& tela)
{
    return *tela.findChildren<QLabel*>(QStringLiteral("lblStep3")).at(1);
}

struct Abertura {
    const char* provider;
    int escolhido;  // ListIndex
    const char* rotulo;
    bool procurar;  // "..." beside the server shown
};

// The stored provider chooses the entry; the server box is named after it and
// only a data file has its "..."; a provider that is not ours leaves no choice.
TEST(BancoDeDados, AberturaPeloProviderGuardado)
{
    const Abertura casos[] = {
        {"PostgreSQL", 0, "Nome do servidor", false},
        {"SQLite", 1, "Arquivo de dados", true},
        {"SQLOLEDB - SQL SERVER", -1, "Servidor", true},
    };
    for (const Abertura& caso : casos) {
        SCOPED_TRACE(caso.provider);
        VOSistema vo;
        vo.Provider = QLatin1String(caso.provider);
        vo.ServidorBd = QStringLiteral("servidor1");
        vo.Ds_PathArquivos = QStringLiteral("/srv/posto");
        BancoDeDados tela(vo);
        ASSERT_TRUE(tela.Load());
        tela.show();
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Fonte de Dados"));
        EXPECT_EQ(tela.controle<ComboBox>("Provider")->ListIndex(), caso.escolhido);
        EXPECT_EQ(rotuloDoServidor(tela).text(), QLatin1String(caso.rotulo));
        EXPECT_EQ(tela.controle<QPushButton>("cmdProcurar")->isVisible(), caso.procurar);
        EXPECT_EQ(tela.controle<TextBox>("DataSource")->Text(), QStringLiteral("servidor1"));
        EXPECT_EQ(tela.controle<TextBox>("Ds_PathArquivos")->Text(), QStringLiteral("/srv/posto"));
    }
}

// Any file picked inside the wanted folder gives the folder; a cancelled
// dialog leaves the text and the button usable.
TEST(BancoDeDados, PastaCompartilhadaPeloArquivoEscolhido)
{
    teste::PastaDeProgramaTemporaria pasta;
    const QString arquivo = pasta.caminho(QStringLiteral("leia.txt"));
    QFile(arquivo).open(QIODevice::WriteOnly);
    VOSistema vo;
    BancoDeDados tela(vo);
    tela.Load();
    tela.show();
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("DialogoAbrirArquivo"), [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Diretório dos Arquivos Compartilhados"));
        static_cast<QFileDialog&>(d).selectFile(arquivo);
        d.accept();
    });
    executor.esperar(QStringLiteral("DialogoAbrirArquivo"), [](QDialog& d) { d.reject(); });
    QPushButton& procurar = *tela.controle<QPushButton>("cmdProcurarDs_PathArquivos");
    QTest::mouseClick(&procurar, Qt::LeftButton);
    EXPECT_EQ(tela.controle<TextBox>("Ds_PathArquivos")->Text(), pasta.caminho());
    QTest::mouseClick(&procurar, Qt::LeftButton);
    EXPECT_EQ(tela.controle<TextBox>("Ds_PathArquivos")->Text(), pasta.caminho());
    EXPECT_TRUE(procurar.isEnabled());
}

class NovoCaminhoBDTest : public ::testing::Test {
protected:
    // Answers the screen: the provider of that index, the server and folder
    // typed, then the button clicked.
    static ExecutorModalRoteirizado::Resposta escolher(int provider, const QString& servidor, const QString& pasta,
                                                        const char* botao = "cmdOK")
    {
        return [=](QDialog& d) {
            auto& tela = static_cast<BancoDeDados&>(d);
            tela.controle<ComboBox>("Provider")->setListIndex(provider);
            for (auto [nome, texto] : {std::pair{"DataSource", servidor}, std::pair{"Ds_PathArquivos", pasta}}) {
                TextBox& caixa = *tela.controle<TextBox>(nome);
                caixa.clear();
                QTest::keyClicks(&caixa, texto);
            }
            QTest::mouseClick(tela.controle<QPushButton>(botao), Qt::LeftButton);
        };
    }

    QString arquivoDeConfiguracao() const { return pasta.caminho(QStringLiteral("Vexo.ini")); }

    teste::PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Teste"), QStringLiteral("Teste")};
    ExecutorModalRoteirizado executor;
};

struct Escolha {
    int provider;
    CdBancoDadosEnum Cd_BD;
    const char* nome;
    const char* servidor;
};

// What the user confirmed is in the settings a new start reads.
TEST_F(NovoCaminhoBDTest, CadaMotorEscolhidoEGravado)
{
    const Escolha casos[] = {
        {0, BancoDadosSqlServer2000, "PostgreSQL", "servidor1"},
        {1, BancoDadosAcess1997, "SQLite", "/dados/posto/vexo.db"},
    };
    for (const Escolha& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executor.esperar(QStringLiteral("BancoDeDados"),
                         escolher(caso.provider, QLatin1String(caso.servidor), QStringLiteral("/dados/posto")));
        EXPECT_TRUE(NovoCaminhoBD(sistema, gravador));
        BOSistema lido;
        lido.Consultar(false);
        EXPECT_EQ(lido.ObVO().Cd_BD, caso.Cd_BD);
        EXPECT_EQ(lido.ObVO().Provider, QLatin1String(caso.nome));
        EXPECT_EQ(lido.ObVO().ServidorBdPadrao, QLatin1String(caso.servidor));
        EXPECT_EQ(lido.ObVO().Ds_PathArquivos, QStringLiteral("/dados/posto"));
        EXPECT_EQ(sistema.ObVO().ServidorBd, QLatin1String(caso.servidor));
    }
}

// Leaving without a choice, by the button or by Esc, writes nothing.
TEST_F(NovoCaminhoBDTest, FecharSemGravarOuEscNaoGrava)
{
    executor.esperar(QStringLiteral("BancoDeDados"),
                     escolher(0, QStringLiteral("servidor1"), QStringLiteral("/x"), "cmdCancel"));
    executor.esperar(QStringLiteral("BancoDeDados"), [](QDialog& d) {
        QTest::keyClick(static_cast<BancoDeDados&>(d).controle<TextBox>("DataSource"), Qt::Key_Escape);
    });
    EXPECT_FALSE(NovoCaminhoBD(sistema, gravador));
    EXPECT_FALSE(NovoCaminhoBD(sistema, gravador));
    EXPECT_FALSE(QFile::exists(arquivoDeConfiguracao()));
}

// With no provider chosen nothing can be stored: the failure is shown under
// the program's title and the settings stay unwritten.
TEST_F(NovoCaminhoBDTest, SemProviderFalhaMostradaENadaGravado)
{
    executor.esperar(QStringLiteral("BancoDeDados"), escolher(-1, QStringLiteral("servidor1"), QStringLiteral("/x")));
    CaixaMensagemRoteirizada caixa;
    caixa.esperar({QStringLiteral("Chamada de procedimento ou argumento inválido"), QStringLiteral("Vexo - Teste"), vbOKOnly,
                   vbCritical},
                  vbOK);
    EXPECT_FALSE(NovoCaminhoBD(sistema, gravador));
    EXPECT_FALSE(QFile::exists(arquivoDeConfiguracao()));
}

// A program whose stored database does not open asks for another source
// and opens the screen; the source chosen there is opened and kept.
TEST_F(NovoCaminhoBDTest, PartidaSemBancoAbreATelaEDepoisOBanco)
{
    VOSistema& guardado = sistema.ObVO();
    guardado.Cd_BD = BancoDadosAcess1997;
    guardado.Provider = QStringLiteral("SQLite");
    guardado.ServidorBdPadrao = pasta.caminho(QStringLiteral("nao/existe/vexo.db"));
    sistema.Salvar();
    const QString novo = pasta.caminho(QStringLiteral("vexo.db"));
    db::Connection::criarBancoSQLite(novo);
    const QString pergunta = QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '")
                             + guardado.ServidorBdPadrao.toUpper()
                             + QStringLiteral("' voce gostaria de informar uma nova fonte?");

    BOSistema partida;
    CaixaMensagemRoteirizada caixa;
    caixa.esperar({pergunta, QCoreApplication::applicationName(), vbYesNo, vbQuestion}, vbYes);
    executor.esperar(QStringLiteral("BancoDeDados"), [&](QDialog& d) {
        EXPECT_EQ(static_cast<BancoDeDados&>(d).controle<TextBox>("DataSource")->Text(), guardado.ServidorBdPadrao);
        escolher(1, novo, pasta.caminho())(d);
    });
    EXPECT_TRUE(PartidaDoBanco::iniciar(partida, gravador, QStringLiteral("Teste.Main")));
    EXPECT_EQ(partida.ObVO().Nm_MetodoAbriuConexao, QStringLiteral("Teste.Main"));
    partida.FecharConexao(QStringLiteral("Teste.Main"));
    BOSistema lido;
    lido.Consultar(false);
    EXPECT_EQ(lido.ObVO().ServidorBdPadrao, novo);
}

// A new installation has no settings yet and opens its embedded database,
// which its preparation made, without asking.
TEST_F(NovoCaminhoBDTest, PartidaNovaAbreOBancoEmbutido)
{
    db::Connection::criarBancoSQLite(pasta.caminho(QStringLiteral("Vexo.db")));
    CaixaMensagemRoteirizada caixa;
    EXPECT_TRUE(PartidaDoBanco::iniciar(sistema, gravador, QStringLiteral("Teste.Main")));
    EXPECT_EQ(sistema.ObVO().ServidorBd, pasta.caminho(QStringLiteral("Vexo.db")));
    sistema.FecharConexao(QStringLiteral("Teste.Main"));
}

// A server older than the oldest the station runs on (12, its binaries in
// the folder VEXO_PG_BINARIOS_12 names): the start shows the server's words
// in a box, then the question for another source; No ends it.
TEST_F(NovoCaminhoBDTest, ServidorAntigoDizPorQueAntesDaPergunta)
{
    const QString binarios = qEnvironmentVariable("VEXO_PG_BINARIOS_12");
    if (binarios.isEmpty())
        GTEST_SKIP() << "sem VEXO_PG_BINARIOS_12 (test.sh a dá: source scripts/versoes-do-postgresql.sh; "
                        "vexo_pg_todas_as_versoes)";
    teste::ServidorPostgreSQLTemporario servidor(binarios);
    ASSERT_TRUE(servidor.criar()) << servidor.relato().toStdString();
    VOSistema& vo = sistema.ObVO();
    servidor.apontar(vo);
    // The layer's own words, as an open of the same settings gives them.
    const QString motivo = teste::recusaDaAbertura(vo.StringConexao());
    ASSERT_TRUE(motivo.contains(QStringLiteral(": o servidor é da versão 12."))) << motivo.toStdString();
    ASSERT_TRUE(motivo.contains(QStringLiteral("a estação roda em PostgreSQL 13 ou mais novo"))) << motivo.toStdString();
    CaixaMensagemRoteirizada caixa;
    caixa.esperar({motivo, QStringLiteral("Banco de dados recusado"), vbOKOnly, vbCritical}, vbOK);
    caixa.esperar({QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '")
                       + vo.ServidorBd.toUpper() + QStringLiteral("' voce gostaria de informar uma nova fonte?"),
                   QCoreApplication::applicationName(), vbYesNo, vbQuestion},
                  vbNo);
    EXPECT_FALSE(PartidaDoBanco::abrir(sistema, gravador, QStringLiteral("Teste.Main")));
    EXPECT_EQ(caixa.pendentes(), size_t(0));
}

TEST_F(NovoCaminhoBDTest, PartidaSemBancoTerminaQuandoOUsuarioRecusa)
{
    VOSistema& vo = sistema.ObVO();
    vo.Cd_BD = BancoDadosAcess1997;
    vo.ServidorBd = pasta.caminho(QStringLiteral("nao/existe/vexo.db"));
    CaixaMensagemRoteirizada caixa;
    caixa.esperar({QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '")
                       + vo.ServidorBd.toUpper() + QStringLiteral("' voce gostaria de informar uma nova fonte?"),
                   QCoreApplication::applicationName(), vbYesNo, vbQuestion},
                  vbNo);
    EXPECT_FALSE(PartidaDoBanco::abrir(sistema, gravador, QStringLiteral("Teste.Main")));
}

}  // namespace
