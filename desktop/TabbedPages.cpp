#include "TabbedPages.h"

#include "Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRect>
#include <QShortcut>
#include <QTabBar>
#include <QWheelEvent>

#include <functional>

namespace {

// The bar that says when its own keys or wheel turned it: its click has a
// signal of its own.
class BarraDasAbas : public QTabBar {
public:
    BarraDasAbas(QWidget* pai, std::function<void(int)> virada) : QTabBar(pai), m_virada(std::move(virada)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        seguir([&] { QTabBar::keyPressEvent(e); });
    }
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* e) override
    {
        seguir([&] { QTabBar::wheelEvent(e); });
    }
#endif

private:
    template <class F>
    void seguir(F&& evento)
    {
        const int antes = currentIndex();
        evento();
        if (currentIndex() != antes)
            m_virada(currentIndex());
    }

    std::function<void(int)> m_virada;
};

}  // namespace

TabbedPages::TabbedPages(QWidget& dono, const QString& nome, const QRect& twips, const QList<Pagina>& paginas)
    : QTabWidget(&dono)
{
    setObjectName(nome);
    setGeometry(Twips::retangulo(twips.x(), twips.y(), twips.width(), twips.height()));
    // A bar of our own, as the control's own is made, so that a turn is
    // known from its start to its end: the control shows the page between
    // these two connections.
    auto* barra = new BarraDasAbas(this, [this](int indice) { emit viradaPeloUsuario(indice); });
    barra->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    barra->setDrawBase(false);
    connect(barra, &QTabBar::currentChanged, this, [this] { ++m_viradas; });
    setTabBar(barra);
    connect(barra, &QTabBar::currentChanged, this, [this] { --m_viradas; });
    connect(this, &QTabWidget::tabBarClicked, this, &TabbedPages::viradaPeloUsuario);
    bool legendado = false;
    for (const Pagina& p : paginas) {
        auto* w = new QWidget(this);
        w->setObjectName(p.nome);
        addTab(w, p.legenda);
        legendado = legendado || !p.legenda.isEmpty();
    }
    if (!legendado) {
        // The control keeps the focus it is given, never handing it to
        // the hidden tab bar.
        tabBar()->hide();
        setFocusProxy(nullptr);
        setDocumentMode(true);
        return;
    }
    ligarTeclasDeVirar();
}

// Shortcuts, not the control's own key handling: a multi-window area
// around the screen takes Ctrl+Tab for its windows before the field's
// parents see it, and the control knows no Ctrl+PageDown.
void TabbedPages::ligarTeclasDeVirar()
{
    const struct {
        QKeyCombination tecla;
        int passo;
    } teclas[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& t : teclas) {
        auto* atalho = new QShortcut(QKeySequence(t.tecla), this);
        atalho->setContext(Qt::WidgetWithChildrenShortcut);
        const int passo = t.passo;
        connect(atalho, &QShortcut::activated, this, [this, passo] { virar(passo); });
    }
}

// The next enabled tab that way, round the ends. A field that the turn
// hid hands the focus on, at times out of the control (a disabled page
// takes none): the bar then keeps it, so that the next key turns again.
void TabbedPages::virar(int passo)
{
    const int total = count();
    for (int i = 1; i < total; ++i) {
        const int indice = ((currentIndex() + passo * i) % total + total) % total;
        if (!isTabEnabled(indice))
            continue;
        setCurrentIndex(indice);
        if (!isAncestorOf(QApplication::focusWidget()))
            tabBar()->setFocus(Qt::TabFocusReason);
        emit viradaPeloUsuario(indice);
        return;
    }
}

QList<TabbedPages::Pagina> TabbedPages::numeradas(const QStringList& legendas, const QString& nome)
{
    QList<Pagina> paginas;
    for (const QString& legenda : legendas)
        paginas.append({nome.arg(paginas.size()), legenda});
    return paginas;
}

QWidget& TabbedPages::pagina(int indice) const { return *widget(indice); }

void TabbedPages::mostrarPagina(int indice)
{
    if (!virando())
        setCurrentIndex(indice);
}

void TabbedPages::nomearComoArranjo(const QString& nome)
{
    for (int i = 0; i < count(); ++i) {
        widget(i)->setObjectName(nome);
        widget(i)->setProperty("Index", i);
    }
}

TabbedPages* TabbedPages::holderOf(const QWidget& w, QWidget** paginaDeW)
{
    for (const QWidget* filho = &w; filho->parentWidget(); filho = filho->parentWidget()) {
        // A page sits in the tab control's stack, whose parent is the control.
        auto* guias = qobject_cast<TabbedPages*>(filho->parentWidget()->parentWidget());
        if (guias && guias->indexOf(const_cast<QWidget*>(filho)) >= 0) {
            *paginaDeW = const_cast<QWidget*>(filho);
            return guias;
        }
    }
    return nullptr;
}

bool TabbedPages::hiddenOnlyByPage(const QWidget& w, const QWidget& janela)
{
    QWidget* pagina = nullptr;
    TabbedPages* guias = holderOf(w, &pagina);
    return guias && guias->m_paginasNoFoco && w.isVisibleTo(pagina) && guias->isVisibleTo(&janela);
}

void TabbedPages::bringPageOf(const QWidget& w)
{
    QWidget* pagina = nullptr;
    TabbedPages* guias = holderOf(w, &pagina);
    if (guias && guias->m_paginasNoFoco)
        guias->mostrarPagina(guias->indexOf(pagina));
}
