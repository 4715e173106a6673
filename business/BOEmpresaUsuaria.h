#pragma once

#include "BO.h"
#include "DALEmpresaUsuaria.h"
#include "VOEmpresaUsuaria.h"

// The user company: the station whose data the database holds, with the
// operating settings of the whole station. Every program reads its row at
// start and writes it back whole (Consultar, then Alterar): the last writer
// wins.
class BOEmpresaUsuaria : public BO<VOEmpresaUsuaria, DALEmpresaUsuaria> {
public:
    BOEmpresaUsuaria();

    // The automatic credit block, when the company has it switched on
    // (Fl_BloqAutCredito 1); false, and nothing done, otherwise. The caller
    // holds the connection.
    bool RotinaDiaria();

    // The back office's daily-routine tick: while the last routine's day is
    // before today (the clock's), re-reads the row and runs RotinaDiaria;
    // only when it ran is today stamped and the row written back. True when
    // it stamped.
    bool ExecutarRotinaDiariaPendente();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    bool rotinaPendente() const;
};
