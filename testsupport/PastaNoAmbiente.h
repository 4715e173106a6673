#pragma once

#include "VariavelDeAmbiente.h"

#include <QTemporaryDir>

namespace teste {

// A throw-away folder that an environment variable names for as long as it
// lives, such as the per-user settings (XDG_CONFIG_HOME).
class PastaNoAmbiente {
public:
    explicit PastaNoAmbiente(const char* variavel);
    PastaNoAmbiente(const PastaNoAmbiente&) = delete;
    PastaNoAmbiente& operator=(const PastaNoAmbiente&) = delete;

    QString caminho() const { return m_pasta.path(); }
    // A path inside the folder.
    QString caminho(const QString& nome) const { return m_pasta.filePath(nome); }

private:
    QTemporaryDir m_pasta;
    VariavelDeAmbiente m_variavel;
};

}  // namespace teste
