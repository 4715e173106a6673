#include "RLCliente.h"

#include "CaixaMensagem.h"

namespace {

void emDesenvolvimento(const char* membro)
{
    CaixaMensagem::atual().mostrar(QStringLiteral("Em desenvolvimento"), QLatin1String(membro), vbOKOnly,
                                   vbInformation);
}

}  // namespace

RLCliente::RLCliente() : RelatorioBase(QStringLiteral("RLCliente")) {}

void RLCliente::RelatorioNotasFiscaisFaturamento(BOCliente& /*ObBOCliente*/)
{
    membro("RelatorioNotasFiscaisFaturamento", [] { emDesenvolvimento("RelatorioNotasFiscaisFaturamento"); });
}

void RLCliente::RelatorioRecebimentoDeVenda(BOCliente& /*ObBOCliente*/)
{
    membro("RelatorioRecebimentoDeVenda", [] { emDesenvolvimento("RelatorioRecebimentoDeVenda"); });
}
