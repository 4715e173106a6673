#pragma once

#include <QStringList>
#include <QTabWidget>

class QRect;

// The tab control of the programs' screens: one page per caption, each
// page a container named as the screen's control table puts its controls
// in; the captions' access keys (Alt + the letter after "&") select the
// pages, and from any of its fields Ctrl+Tab and Ctrl+PageDown turn to the
// next page, Ctrl+Shift+Tab and Ctrl+PageUp to the one before. Without
// captions no tab shows and the screen turns the pages.
class TabbedPages : public QTabWidget {
    Q_OBJECT

public:
    struct Pagina {
        QString nome;
        QString legenda;
    };

    TabbedPages(QWidget& dono, const QString& nome, const QRect& twips, const QList<Pagina>& paginas);

    // One page per caption, named by the pattern with its index: PictureTab0
    // to PictureTab<n - 1> unless another pattern is given.
    static QList<Pagina> numeradas(const QStringList& legendas, const QString& nome = QStringLiteral("PictureTab%1"));

    QWidget& pagina(int indice) const;
    // Turns to the page, unless a turn is under way: what the turn runs (the
    // focus handlers of a field moved off the page it hides) leaves the
    // page shown the one the turn brings, the raised tab's.
    void mostrarPagina(int indice);
    bool virando() const { return m_viradas > 0; }
    // The pages become one array of that name, each with its Index, once the
    // control table no longer looks them up by their own names.
    void nomearComoArranjo(const QString& nome);

    // With this on, the screen's focus positioning reaches the controls of
    // the pages not shown, showing a control's page as it gives it the focus.
    void setPaginasNoFoco(bool alcancaveis) { m_paginasNoFoco = alcancaveis; }
    // Whether w is hidden only because its page of such a control is not shown.
    static bool hiddenOnlyByPage(const QWidget& w, const QWidget& janela);
    // Shows the page holding w, when it is one of such a control.
    static void bringPageOf(const QWidget& w);

signals:
    // The user turned the tabs: a click on the bar, or a key of the bar or
    // of the pages; never a turn made by code.
    void viradaPeloUsuario(int indice);

private:
    static TabbedPages* holderOf(const QWidget& w, QWidget** paginaDeW);
    void ligarTeclasDeVirar();
    void virar(int passo);

    bool m_paginasNoFoco = false;
    int m_viradas = 0;
};
