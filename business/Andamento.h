#pragma once

#include "FabricaDeJanela.h"

#include <QString>

// The progress window a long task shows and drives by member name: the
// window's Caption, Show, Hide, Visible, Refresh; the label Acao; the bar
// Progresso (Max, Value); the label Percentual. Destroying it unloads it.
// The programs give it a face; the animation of the window is theirs too and
// its failures never reach the task. The cancel button and its flag are
// kept here, so every face behaves alike.
class Andamento : public FabricaDeJanela<Andamento> {
public:
    // Total window heights with and without the cancel button's row.
    static constexpr int AlturaComBotaoTwips = 2930;
    static constexpr int AlturaSemBotaoTwips = 2400;

    virtual ~Andamento() = default;

    // For a task that opens the window itself: one from the installed
    // factory, or a face that shows nothing and keeps its bar's Max.
    static std::unique_ptr<Andamento> criar();

    virtual void setCaption(const QString& Caption) = 0;
    virtual void Show() = 0;  // modeless
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    virtual void Refresh() = 0;
    // Starts the animation again; a failure is ignored.
    virtual void Play() = 0;
    virtual void setAcao(const QString& Acao) = 0;
    // Progresso.Max and Progresso.Value.
    virtual float ProgressoMax() const = 0;
    virtual void setProgressoMax(float Max) = 0;
    virtual void setProgressoValue(float Value) = 0;
    // Percentual.Caption.
    virtual void setPercentual(const QString& Caption) = 0;

    bool Ic_MostrarBotaoCancelamento() const { return m_mostrarBotao; }
    void setIc_MostrarBotaoCancelamento(bool mostrar);
    // True once the button was pressed, for as long as the window lives.
    bool Ic_Cancelar() const { return m_cancelar; }
    void cmdCancelar_Click() { m_cancelar = true; }

    // A task's step counter, after it moved on: while it is below the bar's
    // Max, the bar and "nn%" show it; then the window is redrawn and pending
    // events run, a press of the cancel button among them.
    void mostrarPasso(int contador);

    // 100 * contador / Max as "###,#" writes it, followed by "%".
    static QString textoPercentual(double contador, double Max);

protected:
    // Shows or hides the cancel button and sets the window's total height.
    virtual void ajustarBotaoCancelar(bool visivel, int alturaTwips) = 0;

private:
    bool m_mostrarBotao = false;
    bool m_cancelar = false;
};
