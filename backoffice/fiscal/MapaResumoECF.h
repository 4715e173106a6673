#pragma once

#include "BOMapaResumoECF.h"
#include "EditingScreen.h"

class QPushButton;

// "Mapa Resumo ECF": the register of the daily summary maps, one per
// printer and movement day, edited through the main window's toolbar. The
// map may be built from the day's coupons by its button, printed as it
// stands on the screen, and is checked against the previous map and the
// printer's records before it is stored (Avisos).
class MapaResumoECF : public EditingScreen {
    Q_OBJECT

public:
    explicit MapaResumoECF(QWidget* pai = nullptr);
    ~MapaResumoECF() override;

    BOMapaResumoECF& ObBOMapaResumoECF() { return m_mapa; }

    // The map on the screen checked by the business object; empty when
    // nothing was found.
    QString Avisos() override;
    // Pops up the screen's report menu.
    void Imprimir() override;
    // The screen printed on the printer the user chooses; the printer chosen
    // before is chosen again afterwards.
    void ImprimeFormulario();

    void cmdBuscarDadosPersistidos_Click();
    void cmdConsultarValores_Click();

public slots:
    void mObcihGerenciamentoFormulario_MudouAndamento() override;

protected:
    bool Form_Load() override;

private:
    void montarTotalizadores();
    // Draws the screen on the chosen printer; false when the user cancelled.
    void imprimirNaImpressoraEscolhida();

    BOMapaResumoECF m_mapa;
    QPushButton* m_consultarValores = nullptr;
};
