#pragma once

#include "BOSistema.h"
#include "BOTipoRecebimento.h"
#include "Connection.h"
#include "VOSistema.h"
#include "VOTipoRecebimento.h"

#include <functional>

namespace recebimentos {

// Stores a receipt type through its business object (the caller holds the
// connection): every date and sign accepted, a document allowed twice,
// nothing to type in, unless `ajustar` says otherwise. The case's type takes
// the place of a reference row of its code (cash, 5).
inline void gravarTipo(BOSistema& sistema, int32_t codigo, const QString& nome,
                       const std::function<void(VOTipoRecebimento&)>& ajustar = {})
{
    sistema.ObVO().ConnectionDb().Execute(
        QStringLiteral("DELETE FROM TipoRecebimento WHERE Cd_TipoRecebimento = %1").arg(codigo));
    BOTipoRecebimento bo;
    bo.setObBOSistema(&sistema);
    VOTipoRecebimento& t = bo.ObVO();
    t.Cd_TipoRecebimento = codigo;
    t.Nm_TipoRecebimento = nome;
    t.No_TipoPagamento = PagamentoDinheiro;
    t.No_TipoVencimento = VencimentoAVista;
    t.Fl_AceitarDataPassada = t.Fl_AceitarDataAtual = t.Fl_AceitarDataFutura = true;
    t.Fl_AceitarValorPositivo = t.Fl_AceitarValorNegativo = t.Fl_AceitarDuplicidade = true;
    if (ajustar)
        ajustar(t);
    bo.Incluir();
}

}  // namespace recebimentos
