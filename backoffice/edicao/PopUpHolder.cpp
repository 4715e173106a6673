/*
 * Turns a table of rows into a tree of pop-up menus and routes a chosen item to the active screen.
 * The constructor builds the whole tree once under a root that is not itself popped up; mostrar
 * then finds a submenu by name and runs it modally. A triggered item goes through executarItem,
 * which looks its row up again by name and calls the member on the screen active at that moment,
 * not on the one passed to mostrar.
 */
#include "PopUpHolder.h"

#include "EditingContext.h"
#include "EditingErrors.h"
#include "EditingScreen.h"
#include "HighlightDisabledEntries.h"
#include "MainWindowEditing.h"
#include "Twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

PopUpHolder::PopUpHolder(const QString& nome, std::span<const ItemDoPopUp> itens) : m_itens(itens)
{
    setObjectName(nome);
    m_raiz = new QMenu(QStringLiteral("Cadastros"));
    m_raiz->setObjectName(QStringLiteral("mnuCadastros"));
    comoOsMenusDaJanela(*m_raiz);
    for (const ItemDoPopUp& i : m_itens) {
        // The owner is looked up among the menus built so far, so a submenu's row must come before
        // every row that names it; otherwise dono is null and the next use of it crashes.
        QMenu* dono = i.menu ? submenu(QLatin1String(i.menu)) : m_raiz;
        if (!i.controle) {
            dono->addSeparator();
            continue;
        }
        const QString controle = QLatin1String(i.controle);
        if (!i.membro) {
            QMenu* sub = dono->addMenu(QString::fromUtf8(i.caption));
            sub->setObjectName(controle);
            comoOsMenusDaJanela(*sub);
            // The submenu's own action carries the name too, so item() finds submenus as well as
            // commands.
            sub->menuAction()->setObjectName(controle);
            continue;
        }
        QAction* acao = dono->addAction(QString::fromUtf8(i.caption));
        acao->setObjectName(controle);
        if (i.aguardado) {
            acao->setEnabled(false);
            acao->setToolTip(QStringLiteral("Ainda não disponível nesta versão."));
            acao->setStatusTip(acao->toolTip());
            dono->setToolTipsVisible(true);
        }
        acao->setVisible(!i.oculto);
        connect(acao, &QAction::triggered, this, [this, controle] { executarItem(controle); });
    }
}

// The holder outlives the application; a menu that was shown has a window
// that went with it and must not be touched after.
PopUpHolder::~PopUpHolder()
{
    // The root has no parent, so nothing else frees it; deleting it takes the submenus and their
    // actions along.
    if (QCoreApplication::instance())
        delete m_raiz;
}

// As the main window's menus: the keyboard highlights a disabled item too,
// and its status tip reaches the window the menu popped up over.
void PopUpHolder::comoOsMenusDaJanela(QMenu& menu)
{
    // QWidget::setStyle doesn't take ownership, so the menu is made the style's parent and frees
    // it.
    auto* estilo = new HighlightDisabledEntries;
    estilo->setParent(&menu);
    menu.setStyle(estilo);
    menu.installEventFilter(this);
}

bool PopUpHolder::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::StatusTip && m_janela) {
        QCoreApplication::sendEvent(m_janela, evento);
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}

QMenu* PopUpHolder::submenu(const QString& nome) const
{
    return m_raiz->findChild<QMenu*>(nome);
}

QAction* PopUpHolder::item(const QString& nome) const
{
    return m_raiz->findChild<QAction*>(nome);
}

void PopUpHolder::executarItem(const QString& nome)
{
    const QString handler = nome + QStringLiteral("_Click");
    try {
        // Testing membro first skips submenus and separators, so a separator's null controle is
        // never compared.
        const auto achado = std::find_if(m_itens.begin(), m_itens.end(), [&](const ItemDoPopUp& i) {
            return i.membro && nome == QLatin1String(i.controle);
        });
        MainWindowEditing* edicao = EditingContext::edicao();
        QWidget* tela = edicao ? edicao->ActiveForm() : nullptr;
        if (!tela)
            ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, QStringLiteral("ActiveForm"));
        auto* contrato = dynamic_cast<EditingScreen*>(tela);
        if (!contrato || achado == m_itens.end())
            ErroEdicao::lancar(ErroEdicao::MembroInexistente, tela->objectName());
        contrato->ChamarMembro(QLatin1String(achado->membro));
    } catch (...) {
        // Every failure ends here, the two raised above included, because an exception must not
        // pass out of a slot into Qt's event loop.
        const Erro e = Erro::atual();
        const QString fonte = e.fonte() + QStringLiteral(", ") + objectName() + QLatin1Char('.') + handler;
        semPropagarFalha([&] { EditingContext::registrar(e.numero(), e.descricao(), fonte, handler); });
    }
}

void PopUpHolder::mostrar(const QString& nome, QWidget& tela, QPoint twips)
{
    QMenu* menu = submenu(nome);
    if (!menu)
        return;
    // Set before exec, which blocks while the status tips that eventFilter forwards are arriving.
    m_janela = tela.window();
    emit submenuVaiAparecer(*menu);
    menu->exec(tela.mapToGlobal(QPoint(Twips::pixels(twips.x()), Twips::pixels(twips.y()))));
}
