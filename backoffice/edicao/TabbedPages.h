#pragma once

#include <QStringList>
#include <QTabWidget>

class QRect;

// The tab control of the back office's screens: one page per caption, each
// page a container named as the screen's control table puts its controls
// in; the captions' access keys (Alt + the letter after "&") select the
// pages. Without captions no tab shows and the screen turns the pages.
class TabbedPages : public QTabWidget {
    Q_OBJECT

public:
    struct Pagina {
        QString nome;
        QString legenda;
    };

    TabbedPages(QWidget& dono, const QString& nome, const QRect& twips, const QList<Pagina>& paginas);

    // Pages named PictureTab0 to PictureTab<n - 1>, one per caption.
    static QList<Pagina> numeradas(const QStringList& legendas);

    QWidget& pagina(int indice) const;
    // The pages become one array of that name, each with its Index, once the
    // control table no longer looks them up by their own names.
    void nomearComoArranjo(const QString& nome);
};
