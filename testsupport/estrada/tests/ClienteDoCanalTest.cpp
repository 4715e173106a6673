#include "CanalDeControle.h"
#include "ClienteDoCanal.h"
#include "VariavelDeAmbiente.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <future>

namespace {

// A window of this process behind its channel, reached by the harness's
// client from another thread while this thread runs the event loop.
class ClienteDoCanalTest : public ::testing::Test {
protected:
    ClienteDoCanalTest()
    {
        janela.setObjectName(QStringLiteral("Janela"));
        auto* layout = new QVBoxLayout(&janela);
        botao->setObjectName(QStringLiteral("cmdAbrir"));
        layout->addWidget(botao);
        QObject::connect(botao, &QPushButton::clicked, [this] { ++cliques; });
    }

    // The click asked by the client; its answer once the loop has done it.
    QString clicar(const QString& controle)
    {
        auto resposta = std::async(std::launch::async, [&, caminho = canal.caminho()] {
            teste::ClienteDoCanal cliente;
            return cliente.conectar(caminho, 5000) ? cliente.clicar(controle) : QStringLiteral("sem canal");
        });
        while (resposta.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return resposta.get();
    }

    QTemporaryDir execucao;
    teste::VariavelDeAmbiente runtime{"XDG_RUNTIME_DIR", execucao.path()};
    QWidget janela;
    QPushButton* botao = new QPushButton(QStringLiteral("&Abrir"));
    int cliques = 0;
    CanalDeControle canal{QStringLiteral("Teste")};
};

// A window shown a moment after the step was asked, as a busy program
// shows it, takes the step instead of refusing it.
TEST_F(ClienteDoCanalTest, PassoEsperaOControleSerMostrado)
{
    QTimer::singleShot(400, &janela, [this] { janela.show(); });
    EXPECT_EQ(clicar(QStringLiteral("Janela/cmdAbrir")).toStdString(), "");
    EXPECT_EQ(cliques, 1);
}

}  // namespace
