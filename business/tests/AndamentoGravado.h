#pragma once

#include "Andamento.h"
#include "MensagemProcessamento.h"

#include <QStringList>

// Headless faces of the progress and waiting windows: every member a task
// drives is noted, in order, as "Membro" or "Membro=valor".
class AndamentoGravado : public Andamento {
public:
    QStringList chamadas;
    bool visivel = false;

    void setCaption(const QString& Caption) override { chamadas << QStringLiteral("Caption=") + Caption; }
    void Show() override { visivel = true; chamadas << QStringLiteral("Show"); }
    void Hide() override { visivel = false; chamadas << QStringLiteral("Hide"); }
    bool Visible() const override { return visivel; }
    void Refresh() override { chamadas << QStringLiteral("Refresh"); }
    void Play() override { chamadas << QStringLiteral("Play"); }
    void setAcao(const QString& Acao) override { chamadas << QStringLiteral("Acao=") + Acao; }
    float ProgressoMax() const override { return m_max; }
    void setProgressoMax(float Max) override
    {
        m_max = Max;
        chamadas << QStringLiteral("Progresso.Max=%1").arg(Max);
    }
    void setProgressoValue(float Value) override { chamadas << QStringLiteral("Progresso.Value=%1").arg(Value); }
    void setPercentual(const QString& Caption) override { chamadas << QStringLiteral("Percentual.Caption=") + Caption; }

protected:
    void ajustarBotaoCancelar(bool visivel, int alturaTwips) override
    {
        chamadas << QStringLiteral("cmdCancelar.Visible=%1,Height=%2").arg(visivel).arg(alturaTwips);
    }

private:
    float m_max = 100;
};

class MensagemProcessamentoGravada : public MensagemProcessamento {
public:
    QStringList chamadas;

    void setCaption(const QString& Caption) override { chamadas << QStringLiteral("Caption=") + Caption; }
    void Show() override { chamadas << QStringLiteral("Show"); }
    void Refresh() override { chamadas << QStringLiteral("Refresh"); }
    QString Acao() const override { return m_acao; }
    void setAcao(const QString& Acao) override
    {
        m_acao = Acao;
        chamadas << QStringLiteral("Acao=") + Acao;
    }

private:
    QString m_acao;
};
