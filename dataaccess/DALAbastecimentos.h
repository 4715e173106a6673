#pragma once

#include "DALLista.h"

#include <cstdint>

class QString;

// The user company's dispensings not yet sold, each with its nozzle's number
// (Cd_Bomba) and its shift's cashier (Cd_Funcionario), either null when the
// company has no such nozzle or shift.
class DALAbastecimentos : public DALLista {
public:
    // Newest end first (oldest with the flag off), then by nozzle; only
    // those of the cashier's shifts when one is given. Detached, so it is
    // read after the connection is closed.
    db::Recordset& ConsultarAbastecimentoPendentesRs(int32_t Cd_Funcionario = 0,
                                                     bool Ic_OrdemDecrescenteTermino = true);
    // Newest code first, open on the caller's connection.
    db::Recordset& ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs();
    // Nothing to correct: no table records coupons missing from settled
    // dispensings, and nothing calls it.
    void VerificaAbastecimentosBaixadosSemEmissaoCupom() {}

private:
    static QString pendentes(const VOSistema& sistema, const QString& condicao, const QString& ordem);
};
