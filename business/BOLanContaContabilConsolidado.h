#pragma once

#include "BO.h"
#include "DALLanContaContabilConsolidado.h"
#include "VOLanContaContabilConsolidado.h"

// An account's result in one month of the user company, beside its results
// in the twelve months before, which every insert and update takes afresh
// from the stored months (whatever the caller put there).
class BOLanContaContabilConsolidado : public BO<VOLanContaContabilConsolidado, DALLanContaContabilConsolidado> {
public:
    BOLanContaContabilConsolidado() : BO("BOLanContaContabilConsolidado") {}

    // Deletes every account's row of that month of the system record's
    // company, whatever company the record names; no validation, and the
    // caller holds the connection.
    void ExcluirTodosMesAno(int32_t No_Ano, int32_t No_Mes);
    void Alterar(bool Ic_Salvando = false) override;
    void Incluir() override;

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    bool BuscarConsolidadoUltimos12Meses();
};
