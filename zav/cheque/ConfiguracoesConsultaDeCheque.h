#pragma once

#include "TelaDeConfiguracao.h"

// "Config.consulta cheque (Primária)" and "(Secundária)": the kind of the
// cheque-verification provider and its connection settings, one design
// built twice; the secondary's fields bear the primary's names with "2"
// and edit the "2" settings. The address field gives way to the provider's
// and the serial number shows only for the Check-Check TCP kind.
class ConfiguracoesConsultaDeCheque : public TelaDeConfiguracao {
    Q_OBJECT

public:
    enum Ajuste { Primario, Secundario };

    ConfiguracoesConsultaDeCheque(Ajuste ajuste, BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                                  QWidget* pai = nullptr);

    // Arranges the TCP frame for the kind chosen.
    void Tp_ConsultaCredCliente_Change();

protected:
    void Form_KeyPress(int& KeyAscii) override;
    bool segueFoco(const QWidget& controle) const override;

private:
    struct Nomes;
    static const Nomes& nomesDo(Ajuste ajuste);

    const Nomes& m_nomes;
};
