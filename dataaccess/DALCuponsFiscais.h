#pragma once

#include "DALLista.h"

class QDateTime;

// The coupons' service items that a service invoice of a day gathers.
class DALCuponsFiscais : public DALLista {
public:
    // The user company's live service items (Fl_Tipo "SERVIcO") of the
    // day's live coupons marked for an invoice (No_TipoEnvioNF 1), summed per
    // product, unit price and unit: Cd_PessoaUsuaria, Cd_Produto,
    // SomaDeQt_Unidade, Vl_UnitVenda, Cd_Unidade. Open on the connection the
    // caller holds, with the settings' cursor and lock types; held until the
    // next call or the object's end.
    db::Recordset& rsItensParaEmissaoNFServicosCupons(const QDateTime& Dt_Emissao);
};
