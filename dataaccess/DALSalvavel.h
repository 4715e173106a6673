#pragma once

#include "DAL.h"
#include "Erro.h"

// A table's class whose Salvar updates the record's row or, when the record
// has no key or no row, inserts it; any other failure reaches the caller.
// Its Alterar takes two flags more that change nothing in the update.
template <class VO>
class DALSalvavel : public DAL<VO> {
public:
    using DAL<VO>::Alterar;
    void Alterar(bool Ic_Salvando, bool /*Ic_GravarResponsabilidades*/, bool /*Ic_GravarLiberacao*/)
    {
        Alterar(Ic_Salvando);
    }

    void Salvar(bool Ic_GravarResponsabilidades = false)
    {
        this->protegido("Salvar", [&] {
            try {
                Alterar(true, Ic_GravarResponsabilidades, false);
            } catch (const Erro& e) {
                if (e.numero() != ErroNumero::ChaveNaoInformada && e.numero() != ErroNumero::RegistroNaoEncontrado)
                    throw;
                this->Incluir();
            }
        });
    }

protected:
    using DAL<VO>::DAL;
};
