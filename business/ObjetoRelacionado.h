#pragma once

#include "ObjetoValor.h"
#include "Variant.h"

#include <cstdint>
#include <functional>

class BOSistema;

// The refresh of a related business object (a district's city, a city's
// state, a person's district and street) when its getter is read: under the
// connection bracket "<classe>.<procedimento>", and only when it is stale,
// the related object is read again; a refusal meaning "no such row" (its own
// validation of a code of 0, a missing key, a missing row) is passed over
// after `limpar`, any other failure is raised again under the same label.
void atualizarRelacionado(BOSistema* sistema, const char* classe, const char* procedimento,
                          const std::function<bool()>& desatualizado, const std::function<void()>& ler,
                          const std::function<void()>& limpar);

// The usual case: the related record's key `campo` follows the owner's code;
// when they differ the related object is given the system object, reset, set
// to the code and read with Consultar(true); a code that names no row leaves
// it reset, so it is read again at the next access.
template <class R>
void atualizarPorCodigo(BOSistema* sistema, const char* classe, const char* procedimento, R& relacionado,
                        const char* campo, int32_t codigo)
{
    const QString chave = QLatin1String(campo);
    atualizarRelacionado(
        sistema, classe, procedimento, [&] { return relacionado.ObVO().obter(chave).paraLong() != codigo; },
        [&] {
            relacionado.setObBOSistema(sistema);
            relacionado.ObVO().Default();
            relacionado.ObVO().definir(chave, Variant(codigo));
            relacionado.Consultar(true);
        },
        [&] { relacionado.ObVO().Default(); });
}
