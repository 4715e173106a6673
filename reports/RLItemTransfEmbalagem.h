#pragma once

#include "RelatorioBase.h"

#include <QDateTime>
#include <cstdint>

class Currency;
class Variant;

// The packaging transfers of a period in which a product was written off or
// entered, with both quantities and the ratio of their sale values.
class RLItemTransfEmbalagem : public RelatorioBase {
public:
    RLItemTransfEmbalagem();

    // Listed: a transfer of the company dated by its write-off in the
    // period, whose written-off product is Cd_ProdutoBaixa or entered one
    // Cd_ProdutoEntrada, and that reaches either quantity limit.
    void RelatorioTransferenciaDeEmbalagem(int32_t Cd_PessoaUsuaria, const QString& Nm_Produto,
                                           const Currency& Qt_UnidadeEntrada, const Currency& Qt_UnidadeBaixa,
                                           int32_t Cd_ProdutoBaixa, int32_t Cd_ProdutoEntrada,
                                           const Variant& Dt_Inicial, const Variant& Dt_Final);
};
