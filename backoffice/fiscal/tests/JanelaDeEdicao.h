#pragma once

#include "EditingScreen.h"
#include "JanelasFilhas.h"
#include "MainWindowEditing.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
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

    void menu(const char* item) { m_edicao->itemDoMenu(QLatin1String(item))->trigger(); }
    MainWindowEditing& edicao() { return *m_edicao; }

private:
    QMainWindow m_janela;
    QMdiArea* m_area;
    std::unique_ptr<MainWindowEditing> m_edicao;
};
