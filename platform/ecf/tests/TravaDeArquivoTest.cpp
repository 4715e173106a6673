#include "TravaDeArquivo.h"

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

TEST(TravaDeArquivo, ArquivoQueNaoSePodeCriarNaoTrava)
{
    QTemporaryDir pasta;
    TravaDeArquivo trava(pasta.filePath(QStringLiteral("nao/existe/estado.lck")));
    EXPECT_FALSE(trava.travar());
}

}  // namespace
