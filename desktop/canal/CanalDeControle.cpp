#include "CanalDeControle.h"
#include "Formulario.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

const QString Acao = QStringLiteral("acao");
const QString Controle = QStringLiteral("controle");
const QString Texto = QStringLiteral("texto");

QJsonObject falha(const QString& erro)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("erro"), erro}};
}

QList<QWidget*> raizes(QWidget* escopo)
{
    return escopo ? QList<QWidget*>{escopo} : QApplication::topLevelWidgets();
}

// The visible widgets of that name under the roots (a root included), or
// buttons of that text; hidden ones only when no visible one matches.
QWidget* procurar(const QList<QWidget*>& onde, const QString& nome)
{
    QWidget* oculto = nullptr;
    for (QWidget* raiz : onde) {
        QList<QWidget*> candidatos = raiz->findChildren<QWidget*>(nome);
        if (raiz->objectName() == nome)
            candidatos.prepend(raiz);
        for (QAbstractButton* b : raiz->findChildren<QAbstractButton*>())
            if (b->text() == nome)
                candidatos << b;
        for (QWidget* w : candidatos) {
            if (w->isVisible())
                return w;
            oculto = oculto ? oculto : w;
        }
    }
    return oculto;
}

// "Janela/controle" or "controle".
QWidget* controle(QWidget* escopo, const QString& nome)
{
    const qsizetype barra = nome.indexOf(u'/');
    if (barra < 0)
        return procurar(raizes(escopo), nome);
    QWidget* janela = procurar(raizes(escopo), nome.left(barra));
    return janela ? procurar({janela}, nome.mid(barra + 1)) : nullptr;
}

// As for controls, the entry of a window that shows: two windows may carry
// entries of one name (the login's fiscal menu and the main window's), and a
// person only chooses from the one on the screen.
QAction* acaoDeMenu(const QString& nome)
{
    QAction* oculta = nullptr;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        auto* a = janela->findChild<QAction*>(nome);
        if (a && janela->isVisible())
            return a;
        oculta = oculta ? oculta : a;
    }
    return oculta;
}

// A cell holding only a picture or a fill shows its colour: the picture's
// middle pixel, or the fill, as #rrggbb.
QString textoDaCelula(const QTableWidget& grade, int linha, int coluna)
{
    const QTableWidgetItem* item = grade.item(linha, coluna);
    if (item && !item->text().isEmpty())
        return item->text();
    if (const auto* figura = qobject_cast<const QLabel*>(grade.cellWidget(linha, coluna))) {
        const QImage imagem = figura->pixmap().toImage();
        if (!imagem.isNull())
            return imagem.pixelColor(imagem.width() / 2, imagem.height() / 2).name();
    }
    if (item && item->background().style() != Qt::NoBrush)
        return item->background().color().name();
    return {};
}

QString textoDaGrade(const QTableWidget& grade)
{
    QStringList linhas;
    QStringList cabecalho;
    for (int c = 0; c < grade.columnCount(); ++c)
        cabecalho << (grade.horizontalHeaderItem(c) ? grade.horizontalHeaderItem(c)->text() : QString());
    linhas << cabecalho.join(u'\t');
    for (int l = 0; l < grade.rowCount(); ++l) {
        QStringList celulas;
        for (int c = 0; c < grade.columnCount(); ++c)
            celulas << textoDaCelula(grade, l, c);
        linhas << celulas.join(u'\t');
    }
    return linhas.join(u'\n');
}

QString textoDe(const QWidget& w)
{
    if (const auto* grade = qobject_cast<const QTableWidget*>(&w))
        return textoDaGrade(*grade);
    if (const auto* combo = qobject_cast<const QComboBox*>(&w))
        return combo->currentText();
    if (const auto* lista = qobject_cast<const QListWidget*>(&w)) {
        QStringList linhas;
        for (int i = 0; i < lista->count(); ++i)
            linhas << lista->item(i)->text();
        return linhas.join(u'\n');
    }
    if (const auto* texto = qobject_cast<const QTextEdit*>(&w))
        return texto->toPlainText();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(&w))
        return texto->toPlainText();
    const QVariant propriedade = w.property("text");
    return propriedade.isValid() ? propriedade.toString() : w.windowTitle();
}

QString escrever(QWidget& w, const QString& texto)
{
    if (auto* data = qobject_cast<QDateTimeEdit*>(&w)) {
        const QDate dia = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!dia.isValid())
            return QStringLiteral("data inválida: %1").arg(texto);
        data->setDate(dia);
    } else if (auto* linha = qobject_cast<QLineEdit*>(&w))
        linha->setText(texto);
    else if (auto* edicao = qobject_cast<QTextEdit*>(&w))
        edicao->setPlainText(texto);
    else if (!w.setProperty("text", texto))
        return QStringLiteral("%1 não aceita texto").arg(w.objectName());
    return {};
}

QString selecionar(QWidget& w, const QString& texto)
{
    auto* combo = qobject_cast<QComboBox*>(&w);
    if (!combo)
        return QStringLiteral("%1 não é uma lista").arg(w.objectName());
    const int i = combo->findText(texto);
    if (i < 0)
        return QStringLiteral("%1 não tem %2").arg(w.objectName(), texto);
    // As the user's choice: the index, then the signals a choice sends.
    combo->setCurrentIndex(i);
    emit combo->activated(i);
    emit combo->textActivated(texto);
    return {};
}

QString tecla(QWidget& w, const QString& texto)
{
    const QKeySequence sequencia = QKeySequence::fromString(texto);
    if (sequencia.isEmpty())
        return QStringLiteral("tecla desconhecida: %1").arg(texto);
    QTest::keyClick(&w, sequencia[0].key(), sequencia[0].keyboardModifiers());
    return {};
}

}  // namespace

CanalDeControle::CanalDeControle(const QString& programa)
    : m_servidor(new QLocalServer(this))
    , m_executor([this](QWidget& escopo, const QJsonObject& passo) { return agir(&escopo, passo); })
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString caminho = QDir(pasta).filePath(programa + QStringLiteral(".canal"));
    QLocalServer::removeServer(caminho);
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (pasta.isEmpty() || !m_servidor->listen(caminho)) {
        qWarning("canal de controle fechado: %s", qPrintable(m_servidor->errorString()));
        return;
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) { lembrarJanela(agora); });
    connect(m_servidor, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* conexao = m_servidor->nextPendingConnection()) {
            connect(conexao, &QLocalSocket::readyRead, this, [this, conexao] { atender(*conexao); });
            connect(conexao, &QLocalSocket::disconnected, conexao, &QObject::deleteLater);
        }
    });
}

CanalDeControle::~CanalDeControle() = default;

void CanalDeControle::lembrarJanela(QWidget* foco)
{
    if (!foco)
        return;
    const QPointer<QWidget> janela = foco->window();
    m_janelasAtivas.removeAll(janela);
    m_janelasAtivas.append(janela);
}

QWidget* CanalDeControle::alvo(QWidget* escopo, const QString& nome) const
{
    if (nome != Foco)
        return controle(escopo, nome);
    if (QWidget* foco = QApplication::focusWidget())
        return foco;
    // Offscreen no window manager hands the keyboard back to the window a
    // closed dialog covered: the last window active and still shown keeps
    // its focused field, as on the screen.
    for (auto janela = m_janelasAtivas.crbegin(); janela != m_janelasAtivas.crend(); ++janela)
        if (*janela && (*janela)->isVisible())
            return (*janela)->focusWidget() ? (*janela)->focusWidget() : janela->data();
    // Nor is a window shown after them ever active: the field it focused
    // keeps the keyboard, as the screen would give it.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible() && janela->focusWidget())
            return janela->focusWidget();
    return nullptr;
}

QString CanalDeControle::caminho() const
{
    return m_servidor->fullServerName();
}

void CanalDeControle::atender(QLocalSocket& conexao)
{
    while (conexao.canReadLine()) {
        QJsonParseError erro{};
        const QJsonDocument pedido = QJsonDocument::fromJson(conexao.readLine(), &erro);
        const QJsonObject resposta = pedido.isObject() ? responder(pedido.object()) : falha(erro.errorString());
        conexao.write(QJsonDocument(resposta).toJson(QJsonDocument::Compact) + '\n');
        conexao.flush();
    }
}

QJsonObject CanalDeControle::responder(const QJsonObject& pedido)
{
    const QString acao = pedido.value(Acao).toString();
    QJsonObject resposta{{QStringLiteral("ok"), true}};
    if (acao == u"janelas") {
        resposta.insert(QStringLiteral("janelas"), janelas());
    } else if (acao == u"dialogos") {
        resposta.insert(QStringLiteral("dialogos"), m_executor.executados());
        resposta.insert(QStringLiteral("pendentes"), m_executor.pendentes());
        resposta.insert(QStringLiteral("erros"), m_errosAdiados);
    } else if (acao == u"responder") {
        m_executor.enfileirar(pedido.value(QStringLiteral("dialogo")).toString(),
                              pedido.value(QStringLiteral("passos")).toArray());
    } else if (acao == u"ler") {
        QWidget* w = alvo(nullptr, pedido.value(Controle).toString());
        if (!w)
            return falha(QStringLiteral("controle ausente: %1").arg(pedido.value(Controle).toString()));
        resposta.insert(Texto, textoDe(*w));
        resposta.insert(QStringLiteral("nome"), w->objectName());
        resposta.insert(QStringLiteral("habilitado"), w->isEnabled());
        resposta.insert(QStringLiteral("visivel"), w->isVisible());
        // What a handler's yield shows midway may still change: a reader
        // deciding its next key waits for the form to be done.
        resposta.insert(QStringLiteral("assentado"), m_fila.empty() && !formularioOcupado(w));
        // Tab walks a date's parts before it leaves the control.
        if (const auto* data = qobject_cast<QDateTimeEdit*>(w))
            resposta.insert(QStringLiteral("parte"), data->currentSectionIndex());
    } else if (const QString erro = conferir(nullptr, pedido); !erro.isEmpty()) {
        return falha(erro);
    } else {
        m_fila.push_back(pedido);
        agendar(0);
    }
    return resposta;
}

QString CanalDeControle::conferir(QWidget* escopo, const QJsonObject& pedido) const
{
    const QString acao = pedido.value(Acao).toString();
    // A modal window takes every input meant for the others, as on the screen.
    const QWidget* modal = QApplication::activeModalWidget();
    const auto bloqueado = [&](const QWidget* alvo) {
        return !escopo && modal && !(alvo && (alvo == modal || modal->isAncestorOf(alvo)));
    };
    if (acao == u"menu") {
        if (bloqueado(nullptr))
            return QStringLiteral("janela modal aberta: %1").arg(modal->objectName());
        const QAction* a = acaoDeMenu(pedido.value(QStringLiteral("nome")).toString());
        if (!a)
            return QStringLiteral("menu ausente: %1").arg(pedido.value(QStringLiteral("nome")).toString());
        return a->isEnabled() ? QString() : QStringLiteral("menu desabilitado: %1").arg(a->objectName());
    }
    static const QStringList comControle{QStringLiteral("clicar"), QStringLiteral("teclas"), QStringLiteral("tecla"),
                                         QStringLiteral("escrever"), QStringLiteral("selecionar"),
                                         QStringLiteral("fechar")};
    if (!comControle.contains(acao))
        return QStringLiteral("ação desconhecida: %1").arg(acao);
    const QString nome = pedido.value(Controle).toString();
    const QWidget* w = alvo(escopo, nome);
    if (!w)
        return QStringLiteral("controle ausente: %1").arg(nome);
    if (!w->isVisible())
        return QStringLiteral("controle invisível: %1").arg(nome);
    if (!w->isEnabled())
        return QStringLiteral("controle desabilitado: %1").arg(nome);
    if (bloqueado(w))
        return QStringLiteral("janela modal aberta: %1").arg(modal->objectName());
    return {};
}

// Busy work keeps its form enabled but drops the clicks and holds the keys
// that come meanwhile, and a handler's yield runs the events that wait: an
// action waits for the work to end, and the ones sent after it wait their
// turn, as the person at the screen does.
void CanalDeControle::agirEmOrdem()
{
    m_agendado = false;
    if (m_fila.empty())
        return;
    const QWidget* destino = alvo(nullptr, m_fila.front().value(Controle).toString());
    if (formularioOcupado(destino) || m_cessoes.interrompe(destino)) {
        agendar(10);
        return;
    }
    const QJsonObject pedido = m_fila.front();
    m_fila.pop_front();
    // The next one is due from the loop the action may open (a modal dialog's).
    if (!m_fila.empty())
        agendar(0);
    if (const QString adiado = agir(nullptr, pedido); !adiado.isEmpty())
        m_errosAdiados.append(adiado);
}

void CanalDeControle::agendar(int ms)
{
    if (m_agendado)
        return;
    m_agendado = true;
    QTimer::singleShot(ms, this, [this] { agirEmOrdem(); });
}

bool CanalDeControle::formularioOcupado(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (const auto* formulario = qobject_cast<const Formulario*>(w); formulario && formulario->Ocupado())
            return true;
    return false;
}

QString CanalDeControle::agir(QWidget* escopo, const QJsonObject& pedido)
{
    if (const QString erro = conferir(escopo, pedido); !erro.isEmpty())
        return erro;
    const QString acao = pedido.value(Acao).toString();
    if (acao == u"menu") {
        acaoDeMenu(pedido.value(QStringLiteral("nome")).toString())->trigger();
        return {};
    }
    QWidget& w = *alvo(escopo, pedido.value(Controle).toString());
    // Keys for the focus go to an active window, where its access keys work.
    if (pedido.value(Controle).toString() == Foco && !w.window()->isActiveWindow()) {
        w.window()->activateWindow();
        if (!QTest::qWaitForWindowActive(w.window()))
            return QStringLiteral("janela inativa: %1").arg(w.window()->objectName());
    }
    const QString texto = pedido.value(Texto).toString();
    if (acao == u"clicar")
        QTest::mouseClick(&w, Qt::LeftButton);
    else if (acao == u"teclas")
        QTest::keyClicks(&w, texto);
    else if (acao == u"tecla")
        return tecla(w, texto);
    else if (acao == u"escrever")
        return escrever(w, texto);
    else if (acao == u"selecionar")
        return selecionar(w, texto);
    else if (acao == u"fechar")
        w.window()->close();
    return {};
}

QJsonArray CanalDeControle::janelas() const
{
    QJsonArray lista;
    for (const QWidget* w : QApplication::topLevelWidgets())
        lista.append(QJsonObject{{QStringLiteral("nome"), w->objectName()},
                                 {QStringLiteral("classe"), QString::fromLatin1(w->metaObject()->className())},
                                 {QStringLiteral("titulo"), w->windowTitle()},
                                 {QStringLiteral("visivel"), w->isVisible()}});
    return lista;
}
