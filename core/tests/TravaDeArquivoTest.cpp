#include "TravaDeArquivo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A second holder waits while the first holds, and takes the lock once the
// first ends; the file stays for the next ones.
TEST(TravaDeArquivo, OSegundoEsperaOPrimeiroLargar)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("estado.lck"));
    auto primeira = std::make_unique<TravaDeArquivo>(arquivo);
    ASSERT_TRUE(primeira->travar());
    std::atomic<bool> segundaTravou = false;
    std::thread outra([&] {
        TravaDeArquivo segunda(arquivo);
        segundaTravou = segunda.travar();
    });
    std::this_thread::sleep_for(150ms);
    EXPECT_FALSE(segundaTravou);
    primeira.reset();
    outra.join();
    EXPECT_TRUE(segundaTravou);
    EXPECT_TRUE(QFile::exists(arquivo));
    TravaDeArquivo terceira(arquivo);
    EXPECT_TRUE(terceira.travar());
}

// A holder that finds the lock taken is told so once, before its wait, and
// one that finds it free is not; a folder is locked as a file is, and
// nothing is written in it.
TEST(TravaDeArquivo, QuemEncontraATravaTomadaEhAvisadoAntesDeEsperar)
{
    for (const bool pastaInteira : {false, true}) {
        SCOPED_TRACE(pastaInteira ? "pasta" : "arquivo");
        QTemporaryDir pasta;
        const QString alvo = pastaInteira ? pasta.path() : pasta.filePath(QStringLiteral("estado.lck"));
        std::atomic<int> avisos = 0;
        auto primeira = std::make_unique<TravaDeArquivo>(alvo);
        ASSERT_TRUE(primeira->travar([&] { ++avisos; }));
        EXPECT_EQ(avisos, 0);
        std::atomic<bool> segundaTravou = false;
        std::thread outra([&] {
            TravaDeArquivo segunda(alvo);
            segundaTravou = segunda.travar([&] { ++avisos; });
        });
        // Checked without returning: the other thread is joined either way.
        EXPECT_TRUE([&] {
            for (int i = 0; i < 500 && avisos == 0; ++i)
                std::this_thread::sleep_for(10ms);
            return avisos == 1;
        }());
        EXPECT_FALSE(segundaTravou);
        primeira.reset();
        outra.join();
        EXPECT_TRUE(segundaTravou);
        EXPECT_EQ(avisos, 1);
        if (pastaInteira) {
            EXPECT_TRUE(QDir(alvo).isEmpty());
        }
    }
}

using Modo = TravaDeArquivo::Modo;
using Tentativa = TravaDeArquivo::Tentativa;

const char* nomeDo(Modo modo)
{
    return modo == Modo::Compartilhada ? "compartilhada" : "exclusiva";
}

// Whether the lock in that mode is taken on the file now; the probe's lock
// goes with it.
Tentativa tentarAgora(const QString& arquivo, Modo modo)
{
    TravaDeArquivo sonda(arquivo, modo);
    return sonda.tentar();
}

// Another process holding the file's lock in that mode (flock(1), which runs
// the holder with the locked file open); running once the lock shows held
// to a probe of the other mode.
class OutroProcesso {
public:
    OutroProcesso(const QString& arquivo, Modo modo)
    {
        m_processo.start(QStringLiteral("flock"), {modo == Modo::Compartilhada ? QStringLiteral("-s") : QStringLiteral("-x"),
                                                   QStringLiteral("-F"), arquivo, QStringLiteral("sleep"),
                                                   QStringLiteral("600")});
        const Modo outro = modo == Modo::Compartilhada ? Modo::Exclusiva : Modo::Compartilhada;
        for (int i = 0; i < 1000 && m_processo.state() != QProcess::NotRunning; ++i) {
            if (tentarAgora(arquivo, outro) == Tentativa::ComOutro) {
                m_segura = true;
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    ~OutroProcesso() { matar(); }
    bool segura() const { return m_segura; }
    void matar()
    {
        m_processo.kill();
        m_processo.waitForFinished();
    }

private:
    QProcess m_processo;
    bool m_segura = false;
};

// Sharers hold the lock side by side; an exclusive holder is alone. A try
// never waits: against a holder of a conflicting mode it says so and holds
// nothing; a holder killed (kill -9) lets the lock go, and the same try
// takes it. The holder another process or an object of this one alike.
TEST(TravaDeArquivo, TentativaSegundoOModoDeQuemSegura)
{
    if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
        GTEST_SKIP() << "sem o programa flock";
    const struct {
        Modo segura, tenta;
        Tentativa esperada;
    } casos[] = {
        {Modo::Compartilhada, Modo::Compartilhada, Tentativa::Tomada},
        {Modo::Compartilhada, Modo::Exclusiva, Tentativa::ComOutro},
        {Modo::Exclusiva, Modo::Compartilhada, Tentativa::ComOutro},
        {Modo::Exclusiva, Modo::Exclusiva, Tentativa::ComOutro},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(nomeDo(caso.segura)) + " segurada, " + nomeDo(caso.tenta) + " tentada");
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("uso.lck"));
        {
            auto aqui = std::make_unique<TravaDeArquivo>(arquivo, caso.segura);
            ASSERT_TRUE(aqui->travar());
            EXPECT_EQ(tentarAgora(arquivo, caso.tenta), caso.esperada);
            aqui.reset();
            EXPECT_EQ(tentarAgora(arquivo, caso.tenta), Tentativa::Tomada);
        }
        OutroProcesso outro(arquivo, caso.segura);
        ASSERT_TRUE(outro.segura());
        const auto antes = std::chrono::steady_clock::now();
        {
            TravaDeArquivo trava(arquivo, caso.tenta);
            EXPECT_EQ(trava.tentar(), caso.esperada);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - antes, 5s) << "the try waited";
        outro.matar();
        TravaDeArquivo trava(arquivo, caso.tenta);
        EXPECT_EQ(trava.tentar(), Tentativa::Tomada);
        // Held now: the holder's mode is refused where it conflicts.
        EXPECT_EQ(tentarAgora(arquivo, caso.segura), caso.esperada);
    }
}

// A sharer waits while an exclusive holder holds; the holder removes the
// file and lets go: the sharer holds the lock on the file the name gives
// now, so an exclusive holder coming next is refused, never given a lock
// beside it on a file of the same name.
TEST(TravaDeArquivo, ArquivoRemovidoDuranteAEsperaTravadoDeNovoPeloNome)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("uso.lck"));
    auto sozinha = std::make_unique<TravaDeArquivo>(arquivo, Modo::Exclusiva);
    ASSERT_EQ(sozinha->tentar(), Tentativa::Tomada);
    std::atomic<bool> avisada = false;
    std::atomic<bool> tomou = false;
    std::unique_ptr<TravaDeArquivo> compartilhada;
    std::thread outra([&] {
        compartilhada = std::make_unique<TravaDeArquivo>(arquivo, Modo::Compartilhada);
        tomou = compartilhada->travar([&] { avisada = true; });
    });
    for (int i = 0; i < 500 && !avisada; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(avisada);
    EXPECT_FALSE(tomou);
    ASSERT_TRUE(QFile::remove(arquivo));
    sozinha.reset();
    outra.join();
    ASSERT_TRUE(tomou);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(tentarAgora(arquivo, Modo::Exclusiva), Tentativa::ComOutro);
    EXPECT_EQ(tentarAgora(arquivo, Modo::Compartilhada), Tentativa::Tomada);
    compartilhada.reset();
    EXPECT_EQ(tentarAgora(arquivo, Modo::Exclusiva), Tentativa::Tomada);
}

TEST(TravaDeArquivo, ArquivoQueNaoSePodeCriarNaoTrava)
{
    QTemporaryDir pasta;
    for (const Modo modo : {Modo::Exclusiva, Modo::Compartilhada}) {
        SCOPED_TRACE(nomeDo(modo));
        TravaDeArquivo trava(pasta.filePath(QStringLiteral("nao/existe/estado.lck")), modo);
        EXPECT_FALSE(trava.travar());
        EXPECT_EQ(trava.tentar(), Tentativa::SemArquivo);
    }
}

}  // namespace
