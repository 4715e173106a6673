#pragma once

#include <QDialog>

class QMovie;

// The frame of the windows a task shows while it works: modeless, a caption
// without control box, minimise or maximise buttons, a fixed client area,
// centred on the screen when created. Neither the user nor Esc closes it:
// the task hides it and unloads it (destroys it). Esc presses its cancel
// button while one is shown.
class JanelaDeEspera : public QDialog {
    Q_OBJECT

public:
    // The width every such window has.
    static constexpr int LarguraTwips = 5415;

    JanelaDeEspera(const QString& caption, int alturaTwips, Qt::WindowType tipo = Qt::Dialog);

    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* e) override;

    // Names a child control as the form does and places it in twips.
    static void colocar(QWidget* controle, const char* nome, int esquerda, int topo, int largura, int altura);
    void definirAlturaTwips(int alturaTwips);

    // Animacao at 120, 120 playing "FileMove.Avi" of the program folder.
    // A missing file or one no image reader understands leaves the area
    // empty, and the window works as before.
    void criarAnimacao();
    void tocarAnimacao();

private:
    QMovie* m_animacao = nullptr;
};
