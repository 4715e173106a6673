#pragma once

#include "FabricaDeJanela.h"

#include <QString>

// The waiting window a task shows while an outside system answers: the
// label Acao with the message, the window's Caption, Show and Refresh, and a
// cancel button whose flag the task polls. Destroying it unloads it. The
// programs give it a face; the button's behaviour is kept here.
class MensagemProcessamento : public FabricaDeJanela<MensagemProcessamento> {
public:
    virtual ~MensagemProcessamento() = default;

    // For a task that opens the window itself: one from the installed
    // factory, or a face that shows nothing and keeps its message.
    static std::unique_ptr<MensagemProcessamento> criar();

    virtual void setCaption(const QString& Caption) = 0;
    virtual void Show() = 0;  // modeless
    virtual void Refresh() = 0;
    virtual QString Acao() const = 0;
    virtual void setAcao(const QString& Acao) = 0;

    bool Ic_Cancelado() const { return m_cancelado; }
    // Marks the message and raises the flag; the window stays open for the
    // task to decide. A second press marks it again.
    void cmdCancelar_Click();

private:
    bool m_cancelado = false;
};
