#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class EditingScreen;
class Formulario;
class QMdiSubWindow;
class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;
class QShortcut;
class QToolBar;
class QWidget;

// The main window's editing part: the toolbar ToolbarPrincipal with its
// eleven buttons (and room after them for the company selector), the
// hidden top-level menu "Edição Formulário" (mnuEdicao) that F2 pops up,
// the pin preference that F3 turns, and the edit-command dispatcher over
// the MDI area's current sub-window. Its labels and error sources are the
// main window's: "Principal.ProcessaOpcaoDeEdicao", ", Principal." + the
// menu handler.
//
// A command the user gives (toolbar, menu, the screens' keys) while another
// command runs is ignored; a screen's own call of ProcessaOpcaoDeEdicao
// goes through.
class MainWindowEditing : public QObject {
    Q_OBJECT

public:
    // Builds the toolbar and the menus into the window, around its MDI
    // area, and makes itself the framework's editing part.
    MainWindowEditing(QMainWindow& janela, QMdiArea& area);
    ~MainWindowEditing() override;

    QToolBar& ToolbarPrincipal() const { return *m_toolbar; }
    // The toolbar's button of that key ("Incluir" ... "FecharFormulario").
    QAction* botao(const QString& chave) const;
    // "Edição Formulário" and its items by name (mnuEdicaoIncluir ...).
    QMenu& mnuEdicao() const { return *m_menu; }
    QAction* itemDoMenu(const QString& nome) const;
    // The items of "Preferências": "Mostra opções de edição" (F2) and the
    // pin preference (F3, hidden, checkable), for the main window's menu
    // tree to place; F3 acts while its item is hidden.
    QAction& mnuMostrarOpcoesDeEdicao() const { return *m_mostrarOpcoes; }
    QAction& mnuPreferenciaPassarPorTravarDestravar() const { return *m_passarPorFixa; }
    bool PassarPorTravarDestravar() const;

    // The MDI area's current sub-window's screen; none when no sub-window
    // is open or it holds no form.
    QWidget* ActiveForm() const;
    // Shows a new screen (taken over) as a child window of the MDI area,
    // without waiting, and makes it the active one; both are released when
    // it closes. A screen that refuses to load is released and raises 364,
    // which the openers drop; one whose load raises is released too and its
    // error passed on.
    QMdiSubWindow* mostrarFilha(Formulario* tela);

    // The dispatcher; commands named exactly (see the toolbar's keys and
    // "Concluir Reiniciar"), any other text does nothing.
    void ProcessaOpcaoDeEdicao(const QString& Ds_Botao);
    // The active screen's warnings; empty when it has none.
    QString Avisos();
    // The toolbar and menu laid out for no screen.
    void ReiniciarToolbarPrincipal();
    // Whether a command of the dispatcher is running.
    bool executando() const { return m_executando > 0; }

public slots:
    void ToolbarPrincipal_ButtonClick(const QString& chave);
    void mnuEdicaoIncluir_Click();
    void mnuEdicaoAlterar_Click();
    void mnuEdicaoConsultar_Click();
    void mnuEdicaoExcluir_Click();
    void mnuEdicaoImprimir_Click();
    void mnuEdicaoConcluir_Click();
    void mnuEdicaoConcluirINovo_Click();
    void mnuEdicaoSalvar_Click();
    void mnuEdicaoCancelar_Click();
    void mnuEdicaoFecharFormulario_Click();
    // F2: the Edição menu popped up at 6500, 385 twips of the window's inner area.
    void mnuMostrarOpcoesDeEdicao_Click();
    // F3: the check mark turned and applied to the active screen's pin boxes.
    void mnuPreferenciaPassarPorTravarDestravar_Click();

signals:
    // Before the Edição menu pops up, at its place in global pixels (tests
    // answer the pop-up here, as a user would).
    void edicaoVaiAparecer(const QPoint& lugar);

private:
    void buildToolbar();
    void buildMenu();
    void userCommand(const char* handler, const QString& comando);
    void runCommand(const QString& comando);
    void iniciarOperacao(QWidget& tela, int32_t andamento);
    void concluir(QWidget& tela, bool reiniciar);
    void salvar(QWidget& tela);
    // The screen's conclusion in the dispatcher's transaction, its checks
    // that ask before it; false when a check suspended it.
    bool concluirNoColchete(EditingScreen& tela, int32_t andamento);
    bool confirmarConclusao(EditingScreen& tela);
    void mensagemDeSucesso(int32_t copia);

    QMainWindow& m_janela;
    QMdiArea& m_area;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_mostrarOpcoes = nullptr;
    QAction* m_passarPorFixa = nullptr;
    QShortcut* m_atalhoF3 = nullptr;
    int m_executando = 0;
};
