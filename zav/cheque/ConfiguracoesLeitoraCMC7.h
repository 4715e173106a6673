#pragma once

#include "TelaDeConfiguracao.h"

// "Configurações Leitora CMC7": how the CMC7 reader is attached (none, a
// reader that types like a keyboard, a serial port) and, for a serial one,
// the port and the line. The serial lists are enabled only for "SERIAL"
// and are saved whatever the interface, so a keyboard reader keeps them.
class ConfiguracoesLeitoraCMC7 : public TelaDeConfiguracao {
    Q_OBJECT

public:
    ConfiguracoesLeitoraCMC7(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                             QWidget* pai = nullptr);

    void Cd_InterfaceCMC7_Change();
};
