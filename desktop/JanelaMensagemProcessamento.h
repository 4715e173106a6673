#pragma once

#include "JanelaDeEspera.h"
#include "MensagemProcessamento.h"

class QLabel;

// The waiting window on the desktop, out of the task bar: the animation, the
// centred message and the cancel button, pressed by Enter as well. What the
// task sees is the business library's MensagemProcessamento.
class JanelaMensagemProcessamento : public JanelaDeEspera, public MensagemProcessamento {
    Q_OBJECT

public:
    JanelaMensagemProcessamento();

    void setCaption(const QString& Caption) override { setWindowTitle(Caption); }
    void Show() override { show(); }
    void Refresh() override { repaint(); }
    QString Acao() const override;
    void setAcao(const QString& Acao) override;

private:
    QLabel* m_acao;
};
