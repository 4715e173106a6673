#pragma once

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

    void menu(const char* item) { m_edicao->itemDoMenu(QLatin1String(item))->trigger(); }
    // The editing options popped up as the user asks for them (F2 into the
    // focused widget unless told), answered with the option's number. Options
    // that never show, or do not take the key, fail the test (the menu then
    // closed). The window active again once the menu went, as the window
    // system does.
    void opcao(Qt::Key numero, const std::function<void()>& mostrar = [] { teste::DigitacaoNoFoco::teclar(Qt::Key_F2); })
    {
        QMenu& opcoes = m_edicao->mnuEdicao();
        bool apareceu = false;
        const auto conexao =
            QObject::connect(m_edicao.get(), &MainWindowEditing::edicaoVaiAparecer, [&opcoes, &apareceu, numero] {
                apareceu = true;
                QTimer::singleShot(0, &opcoes, [&opcoes, numero] {
                    QTest::keyClick(&opcoes, numero);
                    if (opcoes.isVisible()) {
                        ADD_FAILURE() << "the editing options did not take " << static_cast<char>(numero);
                        opcoes.close();
                    }
                });
            });
        mostrar();
        QObject::disconnect(conexao);
        EXPECT_TRUE(apareceu) << "the editing options did not show";
        QApplication::setActiveWindow(&m_janela);
    }
    MainWindowEditing& edicao() { return *m_edicao; }

private:
    QMainWindow m_janela;
    QMdiArea* m_area;
    std::unique_ptr<MainWindowEditing> m_edicao;
};
