#pragma once

#include "Formulario.h"

#include <QDateTime>

class QLabel;
class Timer;

// A message that closes itself: setting Qt_SegundosTTL to n > 0 shows it
// modeless, and its half-second timer unloads it once n seconds have passed
// since its first tick after that; 0 unloads it at once. A new setting
// replaces the message and starts the count again. The box grows for texts
// longer than 150 characters.
class DialogMsgboxTTL : public Formulario {
    Q_OBJECT

public:
    explicit DialogMsgboxTTL(QWidget* pai = nullptr);

    void setDs_Titulo(const QString& Ds_Titulo) { setWindowTitle(Ds_Titulo); }
    void setDs_Mensagem(const QString& Ds_Mensagem);
    void setQt_SegundosTTL(int Qt_SegundosTTL);

    Timer* tmrFechar() const { return m_timer; }

private:
    void tmrFechar_Timer();

    Timer* m_timer;
    QLabel* m_mensagem;
    int m_segundos = 0;
    QDateTime m_primeiroTique;
};
