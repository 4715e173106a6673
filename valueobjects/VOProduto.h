#pragma once

#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// A product or service of one user company (table Produto): description,
// unit, group, fiscal nature and tax classes, price, costs and stock figures.
#define VOPRODUTO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_ProdutoSEF, vo::zero) \
    P(uint8_t, Fl_Complemento, vo::zero) \
    P(float, Qt_Emitir, vo::zero) \
    P(uint8_t, No_TribCofins, vo::zero) \
    P(uint8_t, No_TribPis, vo::zero) \
    P(QString, Cd_Origem, vo::zero) \
    P(Currency, Vl_PresIcms, vo::zero) \
    P(Currency, Tx_BaseCalculo, vo::zero) \
    P(Currency, Tx_IcmsSub, vo::zero) \
    P(Currency, Tx_Icms, vo::zero) \
    P(QString, No_PresIcms, vo::zero) \
    P(uint8_t, No_TribIcms, vo::zero) \
    P(Currency, Vl_CredIcmsMedio, vo::zero) \
    P(Currency, Vl_CustoMedio, vo::zero) \
    P(QString, Cd_CodBarras, vo::zero) \
    P(bool, Fl_VendBomba, vo::zero) \
    P(float, Qt_Estoque, vo::zero) \
    P(int16_t, Qt_Venda, vo::zero) \
    P(Currency, Vl_Preco, vo::zero) \
    P(QString, No_SitTributaria, vo::zero) \
    A(int32_t, Cd_Natureza, vo::zero) \
    A(int32_t, Cd_GrupoProduto, vo::zero) \
    P(int32_t, Cd_GrupoNBM, vo::zero) \
    P(QString, Cd_Unidade, vo::zero) \
    P(TipoProdutoServico, No_Tipo, vo::zero) \
    P(TipoCalculoValorTotal, No_CalculoValorTotal, Arredondamento) \
    P(TipoProducao, No_TipoProducao, ProducaoTerceiro) \
    A(int32_t, Cd_ContaMargemContribuicao, vo::zero) \
    P(QString, Nm_Produto, vo::zero) \
    P(int32_t, Cd_Produto, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(Currency, Qt_EstoqueInicial, vo::zero) \
    P(float, Vl_CredIcmsMedioInicial, vo::zero) \
    P(float, Vl_CustoMedioInicial, vo::zero) \
    P(bool, Ic_PermitidoVenderFracaoDeUnidade, vo::zero) \
    P(Currency, Vl_CustoUltimo, vo::zero) \
    P(Currency, Tx_IcmsStAnterior, vo::zero) \
    P(Currency, Vl_BaseCalculoIcmsStAnterior, vo::zero) \
    K(bool, Ic_MostrarEstoque) \
    P(bool, Ic_Ativo, true) \
    P(float, Qt_DiferencaInventarioEstoque, vo::zero)

class VOProduto : public ObjetoValor {
    VO_PROPRIEDADES(VOPRODUTO_PROPRIEDADES)
public:
    VOProduto() { Default(); }

    Evento<> mudouGrupoProduto;             // the product group was assigned, changed or not
    Evento<> mudouNatureza;                 // the nature was assigned, changed or not
    Evento<> mudouContaMargemContribuicao;  // the contribution-margin account was assigned, changed or not
};
