#pragma once

#include "MainWindowEditing.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

// The editing options popped up as the user asks for them (mostrar: F2 or
// "*" struck into the focused widget) and answered with an option's key:
// whether an item took it. Options that do not are closed as by Escape;
// options that never show fail the test. The window active again once the
// menu went, as the window system does.
inline bool opcaoDaEdicaoAceita(MainWindowEditing& edicao, QWidget& janela, Qt::Key tecla,
                                const std::function<void()>& mostrar)
{
    QMenu& opcoes = edicao.mnuEdicao();
    bool apareceu = false;
    bool aceita = false;
    const auto escolha = QObject::connect(&opcoes, &QMenu::triggered, [&aceita] { aceita = true; });
    const auto aparicao = QObject::connect(&edicao, &MainWindowEditing::edicaoVaiAparecer, [&] {
        QTimer::singleShot(0, &opcoes, [&] {
            apareceu = opcoes.isVisible();
            QTest::keyClick(&opcoes, tecla);
            if (opcoes.isVisible())
                opcoes.close();
        });
    });
    mostrar();
    QObject::disconnect(aparicao);
    QObject::disconnect(escolha);
    EXPECT_TRUE(apareceu) << "the editing options did not show";
    QApplication::setActiveWindow(&janela);
    return aceita;
}
