#pragma once

#include "PastaNoAmbiente.h"

namespace teste {

// The program folder of a test (VEXO_HOME), with its "LogErros" folder
// unless told otherwise, and the per-user settings (XDG_CONFIG_HOME) in its
// folder "config", so that the machine's own do not count.
class PastaDeProgramaTemporaria : public PastaNoAmbiente {
public:
    explicit PastaDeProgramaTemporaria(bool comLogErros = true);

    QString logErros() const { return caminho(QStringLiteral("LogErros")); }

private:
    VariavelDeAmbiente m_configuracao{"XDG_CONFIG_HOME", caminho(QStringLiteral("config"))};
};

}  // namespace teste
