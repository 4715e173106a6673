#pragma once

#include "BO.h"
#include "DALAbastecimento.h"
#include "VOAbastecimento.h"

#include <memory>

class BOBomba;
namespace db {
class Recordset;
}

// One dispensing of fuel at one nozzle. A coupon item settles it (Alterar
// with Ic_Baixado; an update that fails raises, so there is no false to
// answer) and checks that it alone carries it (ConferirBaixa).
// Incluir generates the code. A calibration is always stored settled.
// A driver hands the record it decoded with setObVO.
class BOAbastecimento : public BO<VOAbastecimento, DALAbastecimento> {
public:
    BOAbastecimento();
    ~BOAbastecimento() override;

    // Also hands the system object to the nozzle.
    void setObBOSistema(BOSistema* sistema) override;

    // No validation; raises RegistroAlterado after a passing check.
    bool ConferirBaixa();
    // Marks the row of the record's code settled; no validation, no event.
    bool BaixarAbastecimento();
    // The oldest pending dispensing this computer sells by itself; at most
    // one row. No validation, no event.
    db::Recordset ConsultarProximoAbastecimentosBaixaAutomatica();

    // The nozzle of the record's address, read again only when the address
    // changed; an address that names no nozzle leaves it reset.
    BOBomba& ObBOBomba() const;
    void setObBOBomba(std::shared_ptr<BOBomba> bomba);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarBomba() const;

    std::shared_ptr<BOBomba> m_bomba;
};
