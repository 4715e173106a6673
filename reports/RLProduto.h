#pragma once

#include "RelatorioBase.h"

#include <QDateTime>
#include <cstdint>

class BOProduto;

// The product's stock card over a period: every movement with its running
// stock and average cost, or the quantities per kind of movement and day;
// and the company's active products by group: with price, the services,
// the till's worksheet, and with cost and margins.
class RLProduto : public RelatorioBase {
public:
    RLProduto();

    void RelatorioCardex(BOProduto& ObBOProduto, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioCardexSintetico(BOProduto& ObBOProduto, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioProdutosComPreco(const int32_t& Cd_PessoaUsuaria);
    void RelatorioServicosComPreco();
    void RelatorioControleDasEntradas();
    void RelatorioProdutosComPrecoEMargemDeLucro(const int32_t& Cd_PessoaUsuaria);
};
