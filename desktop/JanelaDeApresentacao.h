#pragma once

#include "Formulario.h"

class QLabel;

// The frame of the splash and the about box: no border, title bar or task
// bar entry, a fixed size centred on the screen, the product's artwork
// behind white labels centred across the width, and any character key
// (Esc and Enter included) closing it without doing anything else.
class JanelaDeApresentacao : public Formulario {
    Q_OBJECT

public:
    // The product's name and long title, the first line of both windows.
    static const QString TituloDoProduto;

protected:
    JanelaDeApresentacao(const char* nome, int larguraTwips, int alturaTwips, QWidget* pai);

    // A label centred across the window at the given top, in Arial of that size.
    QLabel* rotulo(const char* nome, int topoTwips, int alturaTwips, double pontos, const QString& texto = {});

    void Form_KeyPress(int& KeyAscii) override;
    void paintEvent(QPaintEvent* e) override;
};
