#pragma once

#include <QColor>
#include <QFrame>

// The frame drawn around the control that has the focus. It lies over its
// container and lets every click through to the controls under it.
class ShapeFoco : public QFrame {
    Q_OBJECT

public:
    explicit ShapeFoco(QWidget* pai = nullptr);

    // Frames the control, a few pixels outside its edges, in the control's container.
    void envolver(QWidget* controle);
    // Frames it where a form pins the frame: its left edge moved by
    // esquerda and its top by topo, widened and heightened by the rest, in twips.
    void envolverEmTwips(QWidget* controle, int esquerda, int topo, int maisLargura, int maisAltura);
    void setCor(const QColor& cor);
    // The forms' focus frame: hidden, then drawn in the colour 25 twips
    // left of and 15 above the focused control, but never round a picture
    // ("Pic") or a tab strip ("SST").
    void realcar(QWidget* ativo, const QColor& cor);

private:
    void irPara(QWidget* container);

    QColor m_cor;
};
