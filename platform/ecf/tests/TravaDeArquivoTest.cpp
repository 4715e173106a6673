#include "TravaDeArquivo.h"

#include <QDir>
#include <QFile>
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

TEST(TravaDeArquivo, ArquivoQueNaoSePodeCriarNaoTrava)
{
    QTemporaryDir pasta;
    TravaDeArquivo trava(pasta.filePath(QStringLiteral("nao/existe/estado.lck")));
    EXPECT_FALSE(trava.travar());
}

}  // namespace
