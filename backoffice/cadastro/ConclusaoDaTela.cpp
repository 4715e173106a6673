/*
 * Runs a screen's concluding step and rethrows what escapes it with a source that tells where it
 * came from.
 */
#include "ConclusaoDaTela.h"

#include "Erro.h"

namespace {

// Errors numbered up to here are the application's own.
constexpr int32_t UltimoErroDaAplicacao = ErroNumero::hr(0x8004032C);

}  // namespace

void concluirNaTela(const char* tela, const std::function<void()>& corpo)
{
    try {
        corpo();
    } catch (...) {
        Erro e = Erro::atual();
        // As signed 32-bit numbers, 0x80000000 is the lowest, so zero and positive numbers take
        // the else.
        if (e.numero() >= ErroNumero::hr(0x80000000) && e.numero() <= UltimoErroDaAplicacao)
            e.setFonte(e.descricao());
        else
            e.acrescentarFonte(QStringLiteral(" -> %1.Concluir, ").arg(QLatin1String(tela)));
        throw e;
    }
}
