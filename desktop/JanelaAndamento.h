#pragma once

#include "Andamento.h"
#include "JanelaDeEspera.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window on the desktop: the animation, the action line, the
// bar with its percentage and the cancel button, hidden until the task asks
// for it. What the task sees is the business library's Andamento.
class JanelaAndamento : public JanelaDeEspera, public Andamento {
    Q_OBJECT

public:
    JanelaAndamento();

    void setCaption(const QString& Caption) override { setWindowTitle(Caption); }
    void Show() override { show(); }
    void Hide() override { hide(); }
    bool Visible() const override { return isVisible(); }
    void Refresh() override { repaint(); }
    void Play() override { tocarAnimacao(); }
    void setAcao(const QString& Acao) override;
    float ProgressoMax() const override { return m_max; }
    void setProgressoMax(float Max) override;
    void setProgressoValue(float Value) override;
    void setPercentual(const QString& Caption) override;

protected:
    void ajustarBotaoCancelar(bool visivel, int alturaTwips) override;

private:
    QLabel* m_acao;
    QProgressBar* m_progresso;
    QLabel* m_percentual;
    QPushButton* m_cmdCancelar;
    float m_max = 100;
};
