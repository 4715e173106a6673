#include "SerieDoVolume.h"

#include "Caminhos.h"
#include "Erro.h"
#include "VOSistema.h"

#include <sys/statvfs.h>

namespace SerieDoVolume {
QString daEstacao(const VOSistema& sistema)
{
    const QString configurado = sistema.No_SerieVolumeC.trimmed();
    if (!configurado.isEmpty())
        return configurado;
    struct statvfs volume {};
    if (statvfs(Caminhos::pastaPrograma().toLocal8Bit().constData(), &volume) != 0)
        throw Erro(ErroNumero::CaminhoNaoEncontrado, QStringLiteral("Caminho não encontrado"));
    return QString::number(static_cast<int32_t>(static_cast<uint32_t>(volume.f_fsid)));
}
}  // namespace SerieDoVolume
