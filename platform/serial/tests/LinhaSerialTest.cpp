#include "Erro.h"
#include "LinhaRoteirizada.h"
#include "LinhaSerialQt.h"
#include "VariavelDeAmbiente.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

TEST(LinhaRoteirizada, UmPedacoChegaACadaLeituraEOQueSobraChegaAntesDaProximaEscrita)
{
    LinhaRoteirizada linha;
    linha.aoEscrever = [](const QByteArray& pedido) {
        return QList<QByteArray>{"", pedido.left(2), "xy"};
    };
    linha.escrever("(&S)");
    EXPECT_EQ(linha.lerTudo(), QByteArray());
    EXPECT_EQ(linha.lerTudo(), QByteArray("(&"));
    linha.escrever("(&V)");  // "xy" had arrived and waits in front
    EXPECT_EQ(linha.lerTudo(), QByteArray("xy"));
    EXPECT_EQ(linha.lerTudo(), QByteArray("(&"));

    linha.injetar("sobra");
    linha.escrever("(&A)");
    linha.limparEntrada();  // everything sent so far is dropped
    EXPECT_EQ(linha.lerTudo(), QByteArray());
    EXPECT_EQ(linha.escritos(), (QList<QByteArray>{"(&S)", "(&V)", "(&A)"}));
}

TEST(LinhaSerialQt, ComNSemAjusteEhTtySNMenosUm)
{
    teste::VariavelDeAmbiente semAjuste{"VEXO_COM3", QString()};
    EXPECT_EQ(LinhaSerialQt::dispositivoDaPorta(3), QStringLiteral("/dev/ttyS2"));
    teste::VariavelDeAmbiente ajuste{"VEXO_COM4", QStringLiteral("/dev/ttyUSB0")};
    EXPECT_EQ(LinhaSerialQt::dispositivoDaPorta(4), QStringLiteral("/dev/ttyUSB0"));
}

TEST(LinhaSerialQt, PortaQueNaoExisteFalhaAoAbrir)
{
    teste::VariavelDeAmbiente ajuste{"VEXO_COM7", QStringLiteral("/dev/nao-existe-vexo")};
    LinhaSerialQt linha;
    linha.setNumeroPorta(7);
    try {
        linha.abrir();
        FAIL() << "abriu";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), LinhaSerialQt::ErroAbrirPorta);
    }
    EXPECT_FALSE(linha.aberta());
}

// The adapter on a pseudo-terminal pair: what it writes reaches the other
// end byte for byte, what the other end writes comes back through reads, and
// clearing drops what was waiting.
TEST(LinhaSerialQt, ConversaPorUmParDePseudoTerminais)
{
    int mestre = -1;
    int escravo = -1;
    char nome[256] = {};
    ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    termios modo{};
    tcgetattr(mestre, &modo);
    cfmakeraw(&modo);
    tcsetattr(mestre, TCSANOW, &modo);
    teste::VariavelDeAmbiente ajuste{"VEXO_COM9", QString::fromLocal8Bit(nome)};

    LinhaSerialQt linha;
    linha.setNumeroPorta(9);
    linha.abrir();
    ASSERT_TRUE(linha.aberta());
    linha.escrever("(&S)\xE7");
    char recebido[16] = {};
    QByteArray lido;
    QElapsedTimer relogio;
    relogio.start();
    while (lido.size() < 5 && relogio.elapsed() < 2000) {
        const ssize_t n = read(mestre, recebido, sizeof recebido);
        if (n > 0)
            lido.append(recebido, n);
    }
    EXPECT_EQ(lido, QByteArray("(&S)\xE7"));

    auto lerAte = [&](int tamanho) {
        QByteArray chegou;
        relogio.restart();
        while (chegou.size() < tamanho && relogio.elapsed() < 2000) {
            chegou += linha.lerTudo();
            QThread::msleep(5);
        }
        return chegou;
    };
    ASSERT_EQ(write(mestre, "velho", 5), 5);
    EXPECT_EQ(lerAte(5), QByteArray("velho"));
    ASSERT_EQ(write(mestre, "(0)", 3), 3);
    QThread::msleep(50);
    linha.limparEntrada();
    EXPECT_EQ(linha.lerTudo(), QByteArray());
    linha.fechar();
    EXPECT_FALSE(linha.aberta());
    close(escravo);
    close(mestre);
}

}  // namespace
