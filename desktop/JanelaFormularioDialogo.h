#pragma once

#include "FormularioDialogo.h"
#include "JanelaDeEspera.h"

class QLabel;
class QPushButton;

// The wait dialog on the desktop (caption "Mensagem"): a large title, the
// message and a "Cancelar" button shown only while Ic_MostrarBotaoCancelamento
// is True; the window grows by the button's row while it shows.
class JanelaFormularioDialogo : public JanelaDeEspera, public FormularioDialogo {
    Q_OBJECT

public:
    static constexpr int AlturaSemBotaoTwips = 1450;
    static constexpr int AlturaComBotaoTwips = 1950;

    JanelaFormularioDialogo();

    void setLblTitulo(const QString& Caption) override;
    void setLblMensagem(const QString& Caption) override;
    void Show() override { show(); }
    void Refresh() override { repaint(); }
    void Hide() override { hide(); }

    bool Ic_MostrarBotaoCancelamento() const { return m_mostrarBotao; }
    void setIc_MostrarBotaoCancelamento(bool mostrar);
    // True once the button was pressed; the task reads it and decides.
    bool Ic_Cancelar() const { return m_cancelar; }
    void cmdCancelar_Click();

private:
    QLabel* m_lblTitulo;
    QLabel* m_lblMensagem;
    QPushButton* m_cmdCancelar;
    bool m_mostrarBotao = false;
    bool m_cancelar = false;
};
