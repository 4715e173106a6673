#pragma once

#include "DAL.h"
#include "VOEmpresaUsuaria.h"

// The user company's row: its person data and the station's operating
// settings. The caller supplies the code; nothing is generated.
class DALEmpresaUsuaria : public DAL<VOEmpresaUsuaria> {
public:
    DALEmpresaUsuaria();

    // The daily credit policy over every receivable of the database: blocks
    // (3) released customers with automatic block whose unpaid receivable's
    // block date has come, and those receivables' guarantors; then cancels (4)
    // customers with automatic cancellation whose unpaid receivable is due
    // Qt_CanCredito days ago or more. True once both passes ran; the caller
    // holds the connection.
    bool BloqueiaAutomaticamenteCreditoClienteEmAtraso();

private:
    // The distinct debtor and guarantor pairs of the qualifying receivables.
    QString listaDeRecebiveis(const QString& condicoes) const;
    void elevarSituacao(int32_t Cd_Cliente, int situacao) const;
};
