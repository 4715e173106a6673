#include "AplicacaoDoPrograma.h"
#include "CaixaMensagemRoteirizada.h"
#include "Cp1252.h"
#include "ConteudoDeArquivo.h"
#include "DigitacaoNoFoco.h"
#include "Erro.h"
#include "Formulario.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "TextBox.h"
#include "TravaDeArquivo.h"
#include "UsoDaPasta.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using teste::CaixaMensagemRoteirizada;
using teste::DigitacaoNoFoco;

// A form whose field's change handler fails at its fourth character.
class FormularioQueFalha : public Formulario {
public:
    FormularioQueFalha()
    {
        setObjectName(QStringLiteral("FormularioQueFalha"));
        construirControles({
            {.nome = "Qt_Litros", .tipo = TipoControle::TextBox, .tabIndex = 0, .twips = {120, 120, 3000, 315}},
        });
        ligar(controle<TextBox>("Qt_Litros"), &QLineEdit::textChanged, "Qt_Litros_Change",
              &FormularioQueFalha::Qt_Litros_Change);
    }

    void Qt_Litros_Change()
    {
        ++mudancas;
        if (controle<TextBox>("Qt_Litros")->Text().size() == 4)
            throw Erro::doRuntime(ErroNumero::Overflow, QStringLiteral("Currency.deDouble"));
    }

    int mudancas = 0;
};

// The program's writer for the application object while the test runs.
class GravadorDoPrograma {
public:
    GravadorDoPrograma()
    {
        AplicacaoDoPrograma::definirGravador([this]() -> GravadorDeLogDeErros& { return gravador; });
    }
    ~GravadorDoPrograma() { AplicacaoDoPrograma::definirGravador({}); }
    QByteArray log() const { return teste::conteudo(gravador.ArquivoDoDia()); }

    teste::PastaDeProgramaTemporaria pasta;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Retaguarda"), QStringLiteral("Varnelo")};
};

}  // namespace

// A handler connected through the form's trap that raises, reached by
// typing, neither ends the program nor loses the error: it is shown and
// logged under the handler's name, and the field goes on taking keys.
TEST(AplicacaoDoPrograma, FalhaDeUmTratadorDaTelaEMostradaERegistradaEOProgramaSegue)
{
    GravadorDoPrograma programa;
    CaixaMensagemRoteirizada caixa;
    FormularioQueFalha f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* campo = f.controle<TextBox>("Qt_Litros");
    campo->setFocus();
    caixa.esperar({QStringLiteral("Estouro"), QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical}, vbOK);
    DigitacaoNoFoco::digitar(QStringLiteral("12345"));
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(campo->Text(), QStringLiteral("12345"));
    EXPECT_EQ(f.mudancas, 5);
    const QByteArray log = programa.log();
    EXPECT_TRUE(log.contains("Erro...............:6-Estouro\r\n")) << log.constData();
    EXPECT_TRUE(log.contains("Fonte..............:Currency.deDouble, FormularioQueFalha.Qt_Litros_Change\r\n"))
        << log.constData();
}

// A slot that the event loop runs and that raises past every trap reaches
// the application object, which logs and shows it under the window and the
// object it ran for; the loop goes on with the next event.
TEST(AplicacaoDoPrograma, FalhaQueEscapaDoTratadorEMostradaERegistradaEOLacoSegue)
{
    ASSERT_NE(qobject_cast<AplicacaoDoPrograma*>(qApp), nullptr);
    GravadorDoPrograma programa;
    CaixaMensagemRoteirizada caixa;
    QWidget janela;
    janela.setObjectName(QStringLiteral("Principal"));
    QObject* alvo = new QObject(&janela);
    alvo->setObjectName(QStringLiteral("tmrLeitura"));
    bool seguinte = false;
    QMetaObject::invokeMethod(
        alvo, [] { throw Erro(ErroNumero::DivisaoPorZero, QStringLiteral("Divisão por zero"), QStringLiteral("Leitura")); },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(alvo, [&] { seguinte = true; }, Qt::QueuedConnection);
    caixa.esperar({QStringLiteral("Divisão por zero"), QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical},
                  vbOK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seguinte; }, 1000));
    EXPECT_EQ(caixa.pendentes(), 0u);
    const QByteArray log = programa.log();
    EXPECT_TRUE(log.contains(Cp1252::codificar(QStringLiteral("Erro...............:11-Divisão por zero\r\n")))) << log.constData();
    EXPECT_TRUE(log.contains("Fonte..............:Leitura, Principal.tmrLeitura\r\n")) << log.constData();
}

namespace {

// What this process writes to its standard error while in scope, kept in a
// file.
class ErrosDoProcesso {
public:
    ErrosDoProcesso() : m_arquivo(m_pasta.filePath(QStringLiteral("erros")))
    {
        std::fflush(stderr);
        m_antes = ::dup(STDERR_FILENO);
        const int arquivo = ::open(QFile::encodeName(m_arquivo).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(arquivo, STDERR_FILENO);
        ::close(arquivo);
    }
    ~ErrosDoProcesso()
    {
        std::fflush(stderr);
        ::dup2(m_antes, STDERR_FILENO);
        ::close(m_antes);
    }
    ErrosDoProcesso(const ErrosDoProcesso&) = delete;
    ErrosDoProcesso& operator=(const ErrosDoProcesso&) = delete;
    QString texto() const { return QString::fromUtf8(teste::conteudo(m_arquivo)); }

private:
    QTemporaryDir m_pasta;
    QString m_arquivo;
    int m_antes = -1;
};

}  // namespace

// The program's claim on its folder (VEXO_HOME). Found held alone, as the
// server command holds it, the program says on its standard error that it
// waits for the command, and takes the claim shared once the command let
// go: held then, the command's try is refused. A folder that cannot keep
// the claim (missing) is told, and the program goes on.
TEST(AplicacaoDoPrograma, UsoDaPastaEsperaOComandoOuDizQueNaoSeGuarda)
{
    using namespace std::chrono_literals;
    auto* app = qobject_cast<AplicacaoDoPrograma*>(qApp);
    ASSERT_NE(app, nullptr);
    QTemporaryDir pasta;
    {
        const teste::VariavelDeAmbiente home("VEXO_HOME", pasta.path());
        const QString arquivo = UsoDaPasta::arquivo(pasta.path());
        auto comando = std::make_unique<TravaDeArquivo>(arquivo, TravaDeArquivo::Modo::Exclusiva);
        ASSERT_EQ(comando->tentar(), TravaDeArquivo::Tentativa::Tomada);
        ErrosDoProcesso erros;
        const QString espera = UsoDaPasta::emEspera(pasta.path());
        std::thread largar([&] {
            for (int i = 0; i < 500 && !erros.texto().contains(espera); ++i)
                std::this_thread::sleep_for(10ms);
            comando.reset();
        });
        app->usarAPasta();
        largar.join();
        EXPECT_EQ(erros.texto().toStdString(), (espera + QLatin1Char('\n')).toStdString());
        TravaDeArquivo outroComando(arquivo, TravaDeArquivo::Modo::Exclusiva);
        EXPECT_EQ(outroComando.tentar(), TravaDeArquivo::Tentativa::ComOutro);
        TravaDeArquivo outroPrograma(arquivo, TravaDeArquivo::Modo::Compartilhada);
        EXPECT_EQ(outroPrograma.tentar(), TravaDeArquivo::Tentativa::Tomada);
    }
    const QString ausente = pasta.filePath(QStringLiteral("nao/existe"));
    const teste::VariavelDeAmbiente home("VEXO_HOME", ausente);
    ErrosDoProcesso erros;
    app->usarAPasta();
    EXPECT_EQ(erros.texto().toStdString(),
              QStringLiteral("Atenção: a pasta %1 não guarda o uso deste programa (%1/Vexo.em-uso não pôde ser aberto nem "
                             "criado); o comando --postgresql não saberá que ele está aberto\n")
                  .arg(ausente)
                  .toStdString());
    EXPECT_FALSE(QDir(ausente).exists());
}

// A folder an earlier preparation left without the claim's file, or an
// earlier build with it readable by its owner alone: the first program of
// its owner leaves it readable by every user under a 077 umask, so a program
// whose user may only read the folder takes the claim there.
TEST(AplicacaoDoPrograma, UsoDaPastaSemOArquivoDeixadoLegivelPorTodos)
{
    auto* app = qobject_cast<AplicacaoDoPrograma*>(qApp);
    ASSERT_NE(app, nullptr);
    const QFile::Permissions soDoDono = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions deTodos = soDoDono | QFile::ReadGroup | QFile::ReadOther;
    for (const bool havia : {false, true}) {
        SCOPED_TRACE(havia ? "arquivo só do dono" : "sem o arquivo");
        QTemporaryDir pasta;
        const QString arquivo = UsoDaPasta::arquivo(pasta.path());
        if (havia) {
            QFile antigo(arquivo);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly) && antigo.setPermissions(soDoDono));
        }
        const teste::VariavelDeAmbiente home("VEXO_HOME", pasta.path());
        const mode_t antes = ::umask(077);
        const auto volta = qScopeGuard([antes] { ::umask(antes); });
        ErrosDoProcesso erros;
        app->usarAPasta();
        EXPECT_EQ(erros.texto().toStdString(), "");
        ASSERT_TRUE(QFile::exists(arquivo));
        EXPECT_EQ(QFile::permissions(arquivo) & (deTodos | QFile::ExeOwner | QFile::WriteGroup | QFile::WriteOther),
                  deTodos);
    }
}
