#include "CanalDeControle.h"
#include "ClienteDoCanal.h"
#include "VariavelDeAmbiente.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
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

// A program that answers in order, its first answer late, past the
// client's deadline: the next request is answered its own answer, never
// the late one still on its way.
TEST(ClienteDoCanalAtrasado, RespostaAtrasadaNaoValePeloPedidoSeguinte)
{
    QTemporaryDir pasta;
    QLocalServer servidor;
    ASSERT_TRUE(servidor.listen(pasta.filePath(QStringLiteral("Atrasado.canal"))));
    bool primeiro = true;
    QObject::connect(&servidor, &QLocalServer::newConnection, [&] {
        QLocalSocket* conexao = servidor.nextPendingConnection();
        auto fila = std::make_shared<QList<QByteArray>>();
        auto atrasada = std::make_shared<bool>(false);
        QObject::connect(conexao, &QLocalSocket::readyRead, conexao, [=, &primeiro] {
            while (conexao->canReadLine()) {
                const QString controle =
                    QJsonDocument::fromJson(conexao->readLine()).object().value(QStringLiteral("controle")).toString();
                const QByteArray resposta =
                    QJsonDocument(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("nome"), controle}})
                        .toJson(QJsonDocument::Compact) + '\n';
                if (primeiro) {
                    primeiro = false;
                    *atrasada = true;
                    QTimer::singleShot(800, conexao, [=] {
                        conexao->write(resposta);
                        for (const QByteArray& r : *fila)
                            conexao->write(r);
                        fila->clear();
                        *atrasada = false;
                    });
                } else if (*atrasada) {
                    fila->append(resposta);
                } else {
                    conexao->write(resposta);
                }
            }
        });
    });
    auto lidos = std::async(std::launch::async, [caminho = servidor.fullServerName()] {
        teste::ClienteDoCanal cliente(500);
        if (!cliente.conectar(caminho, 5000))
            return std::make_pair(QStringLiteral("sem canal"), QString());
        const QString primeira = cliente.ler(QStringLiteral("primeira")).erro;
        return std::make_pair(primeira, cliente.ler(QStringLiteral("segunda")).nome);
    });
    while (lidos.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const auto [primeira, segunda] = lidos.get();
    EXPECT_EQ(primeira.toStdString(), "o canal não respondeu");
    EXPECT_EQ(segunda.toStdString(), "segunda");
}

}  // namespace
