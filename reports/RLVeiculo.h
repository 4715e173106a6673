#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

class BOEmpresaUsuaria;
class BOVeiculo;

// The customers' vehicles: those blocked for credit sales, one vehicle's
// credit coupons, and its fuel consumption over a period.
class RLVeiculo : public RelatorioBase {
public:
    RLVeiculo();

    // Runs on the system object it is given; the company object is not read.
    void RelatorioVeiculosBloqueados(BOSistema& ObBOSistema, BOEmpresaUsuaria& ObBOEmpresaUsuaria);
    void RelatorioCuponsACredito(BOVeiculo& ObBOVeiculo);
    void RelConsumoDeCombustivel(BOVeiculo& ObBOVeiculo, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
};
