#pragma once

#include "BO.h"
#include "DALConciliacaoEstoqueTanques.h"
#include "VOConciliacaoEstoqueTanques.h"

#include <memory>

class BOMedidaTanque;
class BOTanque;

// One reading of a stock reconciliation: the litres measured in one tank of
// the user company at one moment. It holds the reading's tank and a
// strapping step through which the caller turns a dipstick height into litres.
class BOConciliacaoEstoqueTanques : public BO<VOConciliacaoEstoqueTanques, DALConciliacaoEstoqueTanques> {
public:
    BOConciliacaoEstoqueTanques();
    ~BOConciliacaoEstoqueTanques() override;

    // Also hands the system object to the tank and the strapping step.
    void setObBOSistema(BOSistema* sistema) override;

    // The reading's tank in the user company, read only when the object holds
    // another; a tank that names no row leaves it empty.
    BOTanque& ObBOTanque() const;
    void setObBOTanque(std::shared_ptr<BOTanque> tanque);
    // Held for the caller, never refreshed.
    BOMedidaTanque& ObBOMedidaTanque() const { return *m_medida; }
    void setObBOMedidaTanque(std::shared_ptr<BOMedidaTanque> medida);

    // Reads the row of the key, the moment matched to the second, in a
    // connection bracket of its own.
    VOConciliacaoEstoqueTanques& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);

    // The readings and the differences per pipe system of the record's
    // company and moment (see DALConciliacaoEstoqueTanques), on the caller's
    // connection.
    db::Recordset MedidasRs();
    db::Recordset DiferencasRs();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarTanque() const;

    std::shared_ptr<BOTanque> m_tanque;
    std::shared_ptr<BOMedidaTanque> m_medida;
};
