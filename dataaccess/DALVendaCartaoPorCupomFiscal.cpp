#include "DALVendaCartaoPorCupomFiscal.h"

// The row is found by the coupon's key or else by the card's.
DALVendaCartaoPorCupomFiscal::DALVendaCartaoPorCupomFiscal()
    : DAL("DALVendaCartaoPorCupomFiscal", "VendaCartaoPorCupomFiscal",
          {{{"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"}},
           {{"Cd_PessoaUsuaria", "Cd_TipoCartao", "Cd_Cartao"}}})
{}
