#include "TabbedPages.h"

#include "Twips.h"

#include <QRect>
#include <QTabBar>

TabbedPages::TabbedPages(QWidget& dono, const QString& nome, const QRect& twips, const QList<Pagina>& paginas)
    : QTabWidget(&dono)
{
    setObjectName(nome);
    setGeometry(Twips::retangulo(twips.x(), twips.y(), twips.width(), twips.height()));
    // A bar of our own, as the control's own is made, so that a turn is
    // known from its start to its end: the control shows the page between
    // these two connections.
    auto* barra = new QTabBar(this);
    barra->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    barra->setDrawBase(false);
    connect(barra, &QTabBar::currentChanged, this, [this] { ++m_viradas; });
    setTabBar(barra);
    connect(barra, &QTabBar::currentChanged, this, [this] { --m_viradas; });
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
