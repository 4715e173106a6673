#pragma once

#include "Erro.h"

#include <QString>
#include <cstdint>

// A screen's list control as the code-list fillers see it: entries with a
// text, each carrying a code. The screens' combo boxes implement it.
class ListaDeCodigos {
public:
    virtual ~ListaDeCodigos() = default;

    virtual void Clear() = 0;
    virtual void AddItem(const QString& texto) = 0;
    // The index of the entry added last, wherever the control placed it.
    virtual int NewIndex() const = 0;
    virtual void setItemData(int indice, int32_t codigo) = 0;
};

// One step on a list control; the errors a control raises of itself (13,
// 438, 440, 451) are passed over, so the filling goes on with the next step.
template <class F> void passoNaLista(F&& passo)
{
    try {
        passo();
    } catch (const Erro& e) {
        const int32_t n = e.numero();
        if (n != ErroNumero::TipoIncompativel && n != ErroNumero::PropriedadeInexistente
            && n != ErroNumero::ErroDeAutomacao && n != ErroNumero::PropriedadeSemLet)
            throw;
    }
}
