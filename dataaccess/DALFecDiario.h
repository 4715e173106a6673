#pragma once

#include "DAL.h"
#include "VOFecDiario.h"

class QDateTime;
namespace db {
class Recordset;
}

// The day closing's data access: here, the members that keep a product's
// stock ledger consistent with itself and with the product row.
class DALFecDiario : public DAL<VOFecDiario> {
public:
    DALFecDiario();

    // The product's purchase and sale rows of the record's company dated
    // after the user company's last closing that no coupon, outgoing-invoice
    // or purchase item points to, by entry code; detached.
    db::Recordset RsCardexSemVenda(int32_t Cd_Produto);
    // Walks the user company's ledger rows of the product from the day (or
    // of that day alone), recomputing the running stock and averages from
    // the given values, rewriting the rows that differ; with
    // Ic_AtualizarCardex the product row receives the final values. The
    // three values come back as carried after the last row.
    bool AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto, float& Qt_EstoqueAnt,
                               float& Vl_CustoMedioAnt, float& Vl_CredIcmsMedioAnt, bool Ic_AtualizarCardex = true);
    // The product's stored stock against its initial stock and its whole
    // ledger, with a tolerance that widens with the attempt, then against its
    // latest ledger row after the day; a missing product passes. A failed
    // first check appends its line to Ds_Resultado.
    bool ConferirCalculoEstoque(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto, QString& Ds_Resultado,
                                int16_t Qt_Tentativa);
    // The latest ledger row after the day (of the record's company) within
    // 2 of Qt_Estoque, or no such row.
    bool ConferirAtualizacaoCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                   const QString& Ds_Resultado, double Qt_Estoque);

private:
    int32_t empresaDoSistema() const;
};
