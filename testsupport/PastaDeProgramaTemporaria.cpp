#include "PastaDeProgramaTemporaria.h"

#include <QDir>

namespace teste {

PastaDeProgramaTemporaria::PastaDeProgramaTemporaria(bool comLogErros) : PastaNoAmbiente("VEXO_HOME")
{
    if (comLogErros)
        QDir(caminho()).mkdir(QStringLiteral("LogErros"));
}

}  // namespace teste
