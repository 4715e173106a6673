#pragma once

#include "../../edicao/tests/OpcoesDaEdicao.h"

#include "DigitacaoNoFoco.h"
#include "EditingScreen.h"
#include "JanelasFilhas.h"
#include "MainWindowEditing.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A bare main window with an MDI area and the editing part: the screens
// open in it as sub-windows, and the Edição menu's items are triggered as
// a user picks them.
class JanelaDeEdicao {
public:
    JanelaDeEdicao() : m_area(new QMdiArea)
    {
        m_janela.setCentralWidget(m_area);
        m_edicao = std::make_unique<MainWindowEditing>(m_janela, *m_area);
        m_janela.resize(1000, 800);
    }
    ~JanelaDeEdicao()
    {
        m_area->closeAllSubWindows();
        m_edicao.reset();
    }

    // Loads the screen and shows it as the active sub-window; false when it
    // refused to load.
    bool abrir(EditingScreen* tela)
    {
        m_janela.show();
        m_janela.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_janela))
            return false;
        if (!tela->Load()) {
            delete tela;
            return false;
        }
        QMdiSubWindow* sub = m_area->addSubWindow(tela);
        JanelasFilhas::semIconeDoQt(*sub);
        sub->show();
        m_area->setActiveSubWindow(sub);
        QCoreApplication::processEvents();
        return true;
    }

    // The window active again, as the window system makes it once a window
    // over it (a progress window, a box) went.
    bool ativar()
    {
        m_janela.activateWindow();
        return QTest::qWaitForWindowActive(&m_janela)
               && QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; });
    }
    void menu(const char* item) { m_edicao->itemDoMenu(QLatin1String(item))->trigger(); }
    // The editing options popped up as the user asks for them (F2 into the
    // focused widget unless told), answered with the option's number; options
    // that do not take it fail the test.
    void opcao(Qt::Key numero, const std::function<void()>& mostrar = [] { teste::DigitacaoNoFoco::teclar(Qt::Key_F2); })
    {
        EXPECT_TRUE(opcaoAceita(numero, mostrar)) << "the editing options did not take " << static_cast<char>(numero);
    }
    // Whether the options so popped up took the key (see opcaoDaEdicaoAceita).
    bool opcaoAceita(Qt::Key tecla,
                     const std::function<void()>& mostrar = [] { teste::DigitacaoNoFoco::teclar(Qt::Key_F2); })
    {
        return opcaoDaEdicaoAceita(*m_edicao, m_janela, tecla, mostrar);
    }
    MainWindowEditing& edicao() { return *m_edicao; }

private:
    QMainWindow m_janela;
    QMdiArea* m_area;
    std::unique_ptr<MainWindowEditing> m_edicao;
};
