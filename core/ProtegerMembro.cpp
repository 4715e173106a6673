#include "ProtegerMembro.h"

#include "CapturaErro.h"

namespace detalhe {

void relancarDoMembro(ModuloErro& modulo, const Erro& erro, const char* classe, const char* membro,
                      const std::function<void()>& limpeza)
{
    modulo.CapturaErro(erro, QString());
    limpeza();
    modulo.LancaErro(QStringLiteral(" -> %1.%2").arg(QLatin1String(classe), QLatin1String(membro)));
}

}  // namespace detalhe
