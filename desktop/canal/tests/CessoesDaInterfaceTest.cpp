#include "CessoesDaInterface.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Seen from inside a handler's yield, a control of the screen under it is
// not to be acted on; a modal window opened inside the yield is, until its
// own handler yields in turn.
TEST(CessoesDaInterface, ControleInterrompeDentroDaCessaoSalvoNoModalAbertoNela)
{
    CessoesDaInterface cessoes;
    QWidget janela;
    auto* campo = new QLineEdit(&janela);
    janela.show();
    EXPECT_FALSE(cessoes.interrompe(campo)) << "at rest";
    EXPECT_FALSE(cessoes.interrompe(nullptr)) << "a menu at rest";

    struct {
        bool campo = false, menu = false, noModal = true, telaSobModal = false, modalQueCede = false;
    } visto;
    QTimer::singleShot(0, [&] {
        visto.campo = cessoes.interrompe(campo);
        visto.menu = cessoes.interrompe(nullptr);
        QDialog modal(&janela);
        auto* resposta = new QLineEdit(&modal);
        modal.setModal(true);
        QTimer::singleShot(0, [&] {
            visto.noModal = cessoes.interrompe(resposta);
            visto.telaSobModal = cessoes.interrompe(campo);
            QTimer::singleShot(0, [&] { visto.modalQueCede = cessoes.interrompe(resposta); });
            Relogio::atual().cederInterface();
            modal.accept();
        });
        modal.exec();
    });
    Relogio::atual().cederInterface();
    EXPECT_TRUE(visto.campo);
    EXPECT_TRUE(visto.menu);
    EXPECT_FALSE(visto.noModal) << "the modal opened inside the yield waits for its answer";
    EXPECT_TRUE(visto.telaSobModal);
    EXPECT_TRUE(visto.modalQueCede) << "the modal's own handler yielding";
    EXPECT_FALSE(cessoes.interrompe(campo)) << "at rest again";
}

}  // namespace
