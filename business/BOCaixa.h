#pragma once

#include "BO.h"
#include "DALCaixa.h"
#include "VOCaixa.h"

namespace db {
class Recordset;
}

// One cashier's shift; read by the sale to know whether the coupon's shift is
// still open.
class BOCaixa : public BO<VOCaixa, DALCaixa> {
public:
    BOCaixa();

    // Per nozzle of the shift's company that ever dispensed: its litres and
    // last totaliser readings, detached; in a bracket of its own.
    db::Recordset Rs_VolumeCombustiveisVendidos();

    // The caller holds the connection open around these.
    VOCaixa& ConsultarUltimoCaixa();
    int32_t ConsultarUltimoSequencial(int32_t Cd_PessoaUsuaria, int32_t Cd_Funcionario);

protected:
    // A shift of a closed day is only read; the key data must name one
    // shift; a shift no longer open needs its cash group.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void recusarDiaFechado() const;
};
