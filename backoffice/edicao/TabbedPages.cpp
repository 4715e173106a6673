/*
 * Builds a tab widget from a list of named pages, sized in twips, and hides the tab bar when no
 * page has a caption. Pages can later be renamed as one indexed array.
 */
#include "TabbedPages.h"

#include "Twips.h"

#include <QRect>
#include <QTabBar>

TabbedPages::TabbedPages(QWidget& dono, const QString& nome, const QRect& twips, const QList<Pagina>& paginas)
    : QTabWidget(&dono)
{
    setObjectName(nome);
    setGeometry(Twips::retangulo(twips.x(), twips.y(), twips.width(), twips.height()));
    bool legendado = false;
    for (const Pagina& p : paginas) {
        auto* w = new QWidget(this);
        w->setObjectName(p.nome);
        addTab(w, p.legenda);
        // One caption among the pages is enough to keep the bar.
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

QList<TabbedPages::Pagina> TabbedPages::numeradas(const QStringList& legendas)
{
    QList<Pagina> paginas;
    // The size is read before the append, so the first page is PictureTab0.
    for (const QString& legenda : legendas)
        paginas.append({QStringLiteral("PictureTab%1").arg(paginas.size()), legenda});
    return paginas;
}

// The index must be from 0 to count() - 1, as widget() gives null outside that range.
QWidget& TabbedPages::pagina(int indice) const { return *widget(indice); }

void TabbedPages::nomearComoArranjo(const QString& nome)
{
    for (int i = 0; i < count(); ++i) {
        widget(i)->setObjectName(nome);
        widget(i)->setProperty("Index", i);
    }
}
