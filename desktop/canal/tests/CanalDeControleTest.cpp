#include "CanalDeControle.h"
#include "CaixaMensagemQt.h"
#include "ComboBox.h"
#include "EsperaComPrazo.h"
#include "ExecutorModalDoCanal.h"
#include "Formulario.h"
#include "Relogio.h"
#include "VariavelDeAmbiente.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLineEdit>
#include <QLocalSocket>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <numeric>
#include <thread>

namespace {

// The channel of a window of this process, reached from another thread as a
// test harness reaches it from another process, while this thread runs the
// event loop the channel serves from.
class CanalDeControleTest : public ::testing::Test {
protected:
    CanalDeControleTest()
    {
        janela.setObjectName(QStringLiteral("Janela"));
        auto* layout = new QVBoxLayout(&janela);
        campo->setObjectName(QStringLiteral("Campo"));
        botao->setObjectName(QStringLiteral("cmdAbrir"));
        lista->setObjectName(QStringLiteral("Lista"));
        lista->addItems({QStringLiteral("A VISTA"), QStringLiteral("A PRAZO")});
        lista->setCurrentIndex(-1);
        for (QWidget* w : {static_cast<QWidget*>(campo), static_cast<QWidget*>(botao), static_cast<QWidget*>(lista)})
            layout->addWidget(w);
        janela.show();
    }

    // The requests sent one after the other from another thread; their answers.
    std::vector<QJsonObject> pedir(const std::vector<QJsonObject>& pedidos, int intervaloMs = 0)
    {
        auto respostas = std::async(std::launch::async, [&, caminho = canal.caminho()] {
            QLocalSocket socket;
            socket.connectToServer(caminho);
            std::vector<QJsonObject> r;
            if (!socket.waitForConnected(5000))
                return r;
            for (const QJsonObject& p : pedidos) {
                std::this_thread::sleep_for(std::chrono::milliseconds(intervaloMs));
                socket.write(QJsonDocument(p).toJson(QJsonDocument::Compact) + '\n');
                while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
                }
                r.push_back(QJsonDocument::fromJson(socket.readLine()).object());
            }
            return r;
        });
        while (respostas.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Actions taken are done from the loop after their answer.
        QCoreApplication::processEvents();
        return respostas.get();
    }

    static QJsonObject pedido(const char* acao, const char* controle = "", const QString& texto = {})
    {
        return {{QStringLiteral("acao"), QLatin1String(acao)},
                {QStringLiteral("controle"), QString::fromUtf8(controle)},
                {QStringLiteral("texto"), texto}};
    }

    // The answer to the next message box: that button clicked.
    static QJsonObject resposta(const char* botao)
    {
        return {{QStringLiteral("acao"), QStringLiteral("responder")},
                {QStringLiteral("dialogo"), QStringLiteral("CaixaMensagem")},
                {QStringLiteral("passos"), QJsonArray{pedido("clicar", botao)}}};
    }
    // A message box of this process, as the programs show theirs; its answer.
    static RespostaMsgBox mostrarCaixa(const QString& texto, BotoesMsgBox botoes)
    {
        CaixaMensagemQt caixa;
        CaixaMensagem* anterior = CaixaMensagem::instalar(&caixa);
        const RespostaMsgBox r = CaixaMensagem::atual().mostrar(texto, QStringLiteral("Teste"), botoes, vbQuestion);
        CaixaMensagem::instalar(anterior);
        return r;
    }

    QTemporaryDir execucao;
    teste::VariavelDeAmbiente runtime{"XDG_RUNTIME_DIR", execucao.path()};
    QWidget janela;
    QLineEdit* campo = new QLineEdit;
    QPushButton* botao = new QPushButton(QStringLiteral("&Abrir"));
    ComboBox* lista = new ComboBox;
    CanalDeControle canal{QStringLiteral("Teste")};
};

TEST_F(CanalDeControleTest, OuveNaPastaPrivadaDoUsuario)
{
    EXPECT_EQ(canal.caminho(), QDir(execucao.path()).filePath(QStringLiteral("Teste.canal")));
}

// Text set and read back, a button found by its caption, a choice in a list
// sent as the user's (its Click runs), a missing control named.
TEST_F(CanalDeControleTest, AgeELeControlesPeloNome)
{
    int abertos = 0;
    int escolhas = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++abertos; });
    QObject::connect(lista, &ComboBox::Click, [&] { ++escolhas; });
    const auto r = pedir({pedido("escrever", "Janela/Campo", QStringLiteral("12,50")),
                          pedido("clicar", "&Abrir"),
                          pedido("selecionar", "Lista", QStringLiteral("A PRAZO")),
                          pedido("ler", "Campo"),
                          pedido("clicar", "Janela/Nada"),
                          pedido("selecionar", "Lista", QStringLiteral("CHEQUE"))});
    ASSERT_EQ(r.size(), 6u);
    for (size_t i : {0u, 1u, 2u, 3u})
        EXPECT_TRUE(r[i].value(QStringLiteral("ok")).toBool()) << i;
    EXPECT_EQ(r[3].value(QStringLiteral("texto")).toString(), QStringLiteral("12,50"));
    EXPECT_TRUE(r[3].value(QStringLiteral("habilitado")).toBool());
    EXPECT_EQ(r[4].value(QStringLiteral("erro")).toString(), QStringLiteral("controle ausente: Janela/Nada"));
    EXPECT_TRUE(r[5].value(QStringLiteral("ok")).toBool());  // checked when done, from the loop
    EXPECT_EQ(campo->text(), QStringLiteral("12,50"));
    EXPECT_EQ(abertos, 1);
    EXPECT_EQ(lista->currentText(), QStringLiteral("A PRAZO"));
    EXPECT_EQ(escolhas, 1);
    const QJsonArray adiados = pedir({pedido("dialogos")})[0].value(QStringLiteral("erros")).toArray();
    ASSERT_EQ(adiados.size(), 1);
    EXPECT_EQ(adiados[0].toString(), QStringLiteral("Lista não tem CHEQUE"));
}

// Keys go where the focus is: the focused control is read by its name, the
// text typed and Tab move the focus on as on the screen.
TEST_F(CanalDeControleTest, TeclasNoControleDoFoco)
{
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    campo->setFocus();
    const auto r = pedir({pedido("ler", "@foco"), pedido("teclas", "@foco", QStringLiteral("7,25")),
                          pedido("tecla", "@foco", QStringLiteral("Tab")), pedido("ler", "@foco")});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].value(QStringLiteral("nome")).toString(), QStringLiteral("Campo"));
    EXPECT_TRUE(r[1].value(QStringLiteral("ok")).toBool()) << r[1].value(QStringLiteral("erro")).toString().toStdString();
    EXPECT_EQ(campo->text(), QStringLiteral("7,25"));
    EXPECT_EQ(QApplication::focusWidget(), botao);
    EXPECT_EQ(r[3].value(QStringLiteral("nome")).toString(), QStringLiteral("cmdAbrir"));
}

// A date's part is read with the control: Tab goes to its next part before
// it leaves the date, so a walk through the fields sees each Tab move.
TEST_F(CanalDeControleTest, LeituraDeUmaDataDizAParteDasTeclas)
{
    auto* data = new QDateTimeEdit(QDate(2027, 1, 8), &janela);
    data->setObjectName(QStringLiteral("Data"));
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    janela.layout()->addWidget(data);
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    data->setFocus();
    const auto r = pedir({pedido("ler", "@foco"), pedido("tecla", "@foco", QStringLiteral("Tab")),
                          pedido("ler", "@foco"), pedido("ler", "Campo")});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].value(QStringLiteral("nome")).toString(), QStringLiteral("Data"));
    EXPECT_EQ(r[0].value(QStringLiteral("parte")).toInt(-1), 0);
    EXPECT_EQ(r[2].value(QStringLiteral("nome")).toString(), QStringLiteral("Data"));
    EXPECT_EQ(r[2].value(QStringLiteral("parte")).toInt(-1), 1);
    EXPECT_FALSE(r[3].contains(QStringLiteral("parte")));
}

// A message box answered from the queue hands the keyboard back to the
// window it covered: the next keys go to the field that had the focus and
// the window's access keys work.
TEST_F(CanalDeControleTest, CaixaRespondidaDevolveOFocoAJanela)
{
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    campo->setFocus();
    ASSERT_TRUE(pedir({resposta("OK")})[0].value(QStringLiteral("ok")).toBool());
    mostrarCaixa(QStringLiteral("Registro alterado com sucesso!"), vbOKOnly);
    int abertos = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++abertos; });
    const auto r = pedir({pedido("teclas", "@foco", QStringLiteral("9")), pedido("tecla", "@foco", QStringLiteral("Alt+A"))});
    ASSERT_EQ(r.size(), 2u);
    for (const QJsonObject& resposta : r)
        EXPECT_TRUE(resposta.value(QStringLiteral("ok")).toBool()) << resposta.value(QStringLiteral("erro")).toString().toStdString();
    EXPECT_EQ(campo->text(), QStringLiteral("9"));
    // A button's access key clicks it after its press is shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return abertos != 0; })) << "the window's access key";
    EXPECT_EQ(abertos, 1);
}

// A grid reads as its title row and rows of cells; a cell that holds only
// a picture, or only a fill, reads as that colour, as the eye tells them.
TEST_F(CanalDeControleTest, GradeLeTextosEACorDasFiguras)
{
    auto* grade = new QTableWidget(3, 2);
    grade->setObjectName(QStringLiteral("Grade"));
    grade->setHorizontalHeaderLabels({QString(), QStringLiteral("Tarefa")});
    janela.layout()->addWidget(grade);
    QPixmap verde(14, 14);
    verde.fill(QColor(0, 170, 60));
    auto* figura = new QLabel;
    figura->setPixmap(verde);
    grade->setCellWidget(0, 0, figura);
    grade->setItem(1, 0, new QTableWidgetItem);
    grade->item(1, 0)->setBackground(QColor(0x80, 0x80, 0xff));
    for (int l = 0; l < 3; ++l)
        grade->setItem(l, 1, new QTableWidgetItem(QStringLiteral("passo %1").arg(l + 1)));
    EXPECT_EQ(pedir({pedido("ler", "Grade")})[0].value(QStringLiteral("texto")).toString(),
              QStringLiteral("\tTarefa\n#00aa3c\tpasso 1\n#8080ff\tpasso 2\n\tpasso 3"));
}

// A window closed as by its frame's button: the one of that name that shows.
TEST_F(CanalDeControleTest, FecharFechaAJanelaDoControle)
{
    QWidget outra;
    outra.setObjectName(QStringLiteral("Outra"));
    outra.show();
    const auto r = pedir({pedido("fechar", "Janela/Campo"), pedido("fechar", "Nenhuma")});
    EXPECT_TRUE(r[0].value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(r[1].value(QStringLiteral("erro")).toString(), QStringLiteral("controle ausente: Nenhuma"));
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(outra.isVisible());
}

// A menu entry of one name in several windows (the login's fiscal menu and
// the main window's) is chosen in the window that shows, as a person
// chooses it; with none showing, a hidden one still answers.
TEST_F(CanalDeControleTest, MenuDeMesmoNomeEscolhidoNaJanelaQueAparece)
{
    std::vector<std::unique_ptr<QWidget>> ocultas;
    std::vector<int> escolhas(21, 0);
    const auto comEntrada = [&](QWidget& w, int i) {
        auto* entrada = new QAction(QStringLiteral("Estoque"), &w);
        entrada->setObjectName(QStringLiteral("mnuFiscalEstoque"));
        QObject::connect(entrada, &QAction::triggered, [&escolhas, i] { ++escolhas[size_t(i)]; });
    };
    // Many hidden ones, so that the search's order does not hide a fault.
    for (int i = 1; i <= 20; ++i) {
        ocultas.push_back(std::make_unique<QWidget>());
        comEntrada(*ocultas.back(), i);
    }
    comEntrada(janela, 0);
    const QJsonObject menu{{QStringLiteral("acao"), QStringLiteral("menu")},
                           {QStringLiteral("nome"), QStringLiteral("mnuFiscalEstoque")}};
    EXPECT_TRUE(pedir({menu})[0].value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(escolhas[0], 1);
    EXPECT_EQ(std::accumulate(escolhas.begin(), escolhas.end(), 0), 1);

    janela.hide();
    EXPECT_TRUE(pedir({menu})[0].value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(std::accumulate(escolhas.begin(), escolhas.end(), 0), 2);
}

// the action as they refuse the user.
TEST_F(CanalDeControleTest, ControleDesabilitadoOuAtrasDeJanelaModalRecusa)
{
    botao->setEnabled(false);
    EXPECT_EQ(pedir({pedido("clicar", "cmdAbrir")})[0].value(QStringLiteral("erro")).toString(),
              QStringLiteral("controle desabilitado: cmdAbrir"));
    botao->setEnabled(true);

    QDialog modal;
    modal.setObjectName(QStringLiteral("Modal"));
    modal.setModal(true);
    modal.show();
    EXPECT_EQ(pedir({pedido("escrever", "Campo", QStringLiteral("1"))})[0].value(QStringLiteral("erro")).toString(),
              QStringLiteral("janela modal aberta: Modal"));
    EXPECT_EQ(campo->text(), QString());
}

// The answer queued for the message box is given when the box comes: its
// button clicked, the answer returned, the box noted as answered.
TEST_F(CanalDeControleTest, RespostaEnfileiradaFechaACaixaDeMensagem)
{
    ASSERT_TRUE(pedir({resposta("&Não")})[0].value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(mostrarCaixa(QStringLiteral("Cancelar o cupom?"), vbYesNo), vbNo);
    const QJsonObject estado = pedir({pedido("dialogos")})[0];
    EXPECT_EQ(estado.value(QStringLiteral("pendentes")).toInt(), 0);
    const QJsonArray dialogos = estado.value(QStringLiteral("dialogos")).toArray();
    ASSERT_EQ(dialogos.size(), 1);
    EXPECT_EQ(dialogos[0].toObject().value(QStringLiteral("texto")).toString(), QStringLiteral("Cancelar o cupom?"));
    EXPECT_TRUE(dialogos[0].toObject().value(QStringLiteral("respondido")).toBool());
}

// A handler that yields to the event loop in the middle of its work (as a
// connection's opening does) is not interrupted by an action of the
// channel: the action waits for the handler's end.
TEST_F(CanalDeControleTest, AcaoDuranteACessaoDeUmTratadorFeitaAoFimDele)
{
    std::vector<QString> ordem;
    QObject::connect(botao, &QPushButton::clicked, [&] {
        ordem.emplace_back(QStringLiteral("inicio"));
        QElapsedTimer passado;
        passado.start();
        while (passado.elapsed() < 300)
            Relogio::atual().cederInterface();
        ordem.emplace_back(QStringLiteral("fim"));
    });
    QObject::connect(campo, &QLineEdit::textEdited, [&] { ordem.emplace_back(QStringLiteral("tecla")); });
    campo->setFocus();
    std::vector<QJsonObject> pedidos{pedido("clicar", "Janela/cmdAbrir")};
    for (const char* tecla : {"1", "2", "3", "4", "5", "6", "7"})
        pedidos.push_back(pedido("teclas", "Janela/Campo", QLatin1String(tecla)));
    // Sent some milliseconds apart, as a harness's requests come.
    const auto r = pedir(pedidos, 3);
    ASSERT_EQ(r.size(), pedidos.size());
    EXPECT_TRUE(r.back().value(QStringLiteral("ok")).toBool());
    // The keys held behind the handler keep their order.
    EXPECT_TRUE(teste::esperarAte([&] {
        QCoreApplication::processEvents();
        return campo->text() == u"1234567";
    }, 5000)) << campo->text().toStdString();
    ASSERT_GE(ordem.size(), 3u);
    EXPECT_EQ(ordem[1].toStdString(), "fim") << "a key typed inside the handler";
}

}  // namespace

// A form at busy work drops the clicks that come meanwhile: a click asked of
// the channel then is done once the work has ended, not lost.
TEST_F(CanalDeControleTest, CliqueDuranteOTrabalhoOcupadoFeitoAoFimDele)
{
    Formulario formulario;
    formulario.setObjectName(QStringLiteral("Formulario"));
    auto* gravar = new QPushButton(QStringLiteral("&Gravar"), &formulario);
    gravar->setObjectName(QStringLiteral("cmdGravar"));
    int cliques = 0;
    QObject::connect(gravar, &QPushButton::clicked, [&] { ++cliques; });
    formulario.show();
    const auto clicado = [&] {
        QCoreApplication::processEvents();
        return cliques > 0;
    };
    {
        Formulario::BusyGuard ocupado(formulario);
        const auto r = pedir({pedido("clicar", "Formulario/cmdGravar")});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_TRUE(r[0].value(QStringLiteral("ok")).toBool());
        EXPECT_FALSE(teste::esperarAte(clicado, 200)) << "clicked under the busy work";
    }
    EXPECT_TRUE(teste::esperarAte(clicado, 5000));
    EXPECT_EQ(cliques, 1);
}

// A read says whether what it shows may still change: not while the
// control's form is at busy work, nor while a key sent waits its turn.
TEST_F(CanalDeControleTest, LeituraDizSeOFormularioAindaTrabalha)
{
    Formulario formulario;
    formulario.setObjectName(QStringLiteral("Formulario"));
    auto* codigo = new QLineEdit(&formulario);
    codigo->setObjectName(QStringLiteral("Codigo"));
    formulario.show();
    const auto ler = [&] { return pedir({pedido("ler", "Formulario/Codigo")}).at(0); };
    EXPECT_TRUE(ler().value(QStringLiteral("assentado")).toBool());
    {
        Formulario::BusyGuard ocupado(formulario);
        const auto r = pedir({pedido("teclas", "Formulario/Codigo", QStringLiteral("7")), pedido("ler", "Formulario/Codigo")});
        ASSERT_EQ(r.size(), 2u);
        EXPECT_FALSE(r[1].value(QStringLiteral("assentado")).toBool());
        EXPECT_EQ(r[1].value(QStringLiteral("texto")).toString().toStdString(), "") << "the key typed under the busy work";
    }
    EXPECT_TRUE(teste::esperarAte([&] {
        const QJsonObject l = ler();
        return l.value(QStringLiteral("assentado")).toBool() && l.value(QStringLiteral("texto")).toString() == u"7";
    }, 5000));
}

// While its steps run, an answer taken still counts as pending: a client
// that sees none pending finds the dialog it answered among those noted.
TEST(ExecutorModalDoCanal, RespostaEmCursoContaComoPendenteAteODialogoSerAnotado)
{
    qsizetype pendentesNoPasso = -1;
    qsizetype anotadosNoPasso = -1;
    ExecutorModalDoCanal* executor = nullptr;
    ExecutorModalDoCanal canal([&](QWidget& escopo, const QJsonObject&) {
        pendentesNoPasso = executor->pendentes();
        anotadosNoPasso = executor->executados().size();
        static_cast<QDialog&>(escopo).accept();
        return QString();
    });
    executor = &canal;
    canal.enfileirar(QStringLiteral("Pergunta"), QJsonArray{QJsonObject{}});
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Vexo"), QStringLiteral("Deseja continuar?"));
    caixa.setObjectName(QStringLiteral("Pergunta"));
    ExecutorModal::executar(caixa);
    EXPECT_EQ(pendentesNoPasso, 1);
    EXPECT_EQ(anotadosNoPasso, 0);
    EXPECT_EQ(canal.pendentes(), 0);
    ASSERT_EQ(canal.executados().size(), 1);
    EXPECT_TRUE(canal.executados()[0].toObject().value(QStringLiteral("respondido")).toBool());
}
