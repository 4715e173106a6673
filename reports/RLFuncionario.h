#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

class BOFuncionario;

// One employee over a period: the current account, the results of the
// cash shifts and the commission earned as seller.
class RLFuncionario : public RelatorioBase {
public:
    RLFuncionario();

    void RelatorioContaCorrente(BOFuncionario& ObBOFuncionario, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioFuroDeCaixa(BOFuncionario& ObBOFuncionario, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelComissao(BOFuncionario& ObBOFuncionario, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
};
