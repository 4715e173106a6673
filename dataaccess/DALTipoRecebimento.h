#pragma once

#include "DAL.h"
#include "VOTipoRecebimento.h"

class ListaDeCodigos;

// The receipt types; the caller gives the code. A type is also found by its
// payment kind and due kind, as the sale screen sells a pump fill.
class DALTipoRecebimento : public DAL<VOTipoRecebimento> {
public:
    DALTipoRecebimento();

    VOTipoRecebimento& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override
    {
        return Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro, false);
    }
    // By the code when it is set, else by both kinds (only types offered at
    // the point of sale with Ic_SomenteDisponivelNaVenda), which sets the code
    // too. Opens its own bracket on the shared connection.
    VOTipoRecebimento& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro, bool Ic_SomenteDisponivelNaVenda);
    // A code of 0 is looked up like any other and so finds no row (0x80040202).
    void Alterar(bool Ic_Salvando = false) override;
    // Every type the condition (a WHERE clause of the caller's, or empty)
    // keeps, by name.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});

private:
    QString sqlPorTipos(bool Ic_SomenteDisponivelNaVenda) const;
};
