#pragma once

#include "BO.h"
#include "DALTipoRecebimento.h"
#include "VOTipoRecebimento.h"

// A means of payment and the rules its receipts follow. A type may be named
// by its code or, with no code, by its payment and due kinds.
class BOTipoRecebimento : public BO<VOTipoRecebimento, DALTipoRecebimento> {
public:
    BOTipoRecebimento();

    using BO::Consultar;
    // By the code, else by both kinds; with Ic_SomenteDisponivelNaVenda only
    // among the types offered at the sale. Opens its own bracket.
    VOTipoRecebimento& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro, bool Ic_SomenteDisponivelNaVenda);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
