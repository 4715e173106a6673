#pragma once

#include "DAL.h"
#include "Enumeracoes.h"
#include "VOContaAPagar.h"

// The payables of the user companies; the number is generated, one sequence
// for the whole database. The payment queries are detached sets, readable
// after the caller's connection closes.
class DALContaAPagar : public DAL<VOContaAPagar> {
public:
    DALContaAPagar();

    // Whether another payable of any company carries the record's bar code
    // (the record's own number left out when set); on true Ds_Resultado
    // names the first one found.
    bool ExisteCodigoBarras(QString& Ds_Resultado);
    // Whether the supplier has another payable in the company with the
    // record's document number (the record's own left out when altering).
    bool ExisteDocumentoFornecedor(QString& Ds_Resultado, Tp_EdicaoEnum No_TipoEdicao);

    db::Recordset PagamentosRs();
    db::Recordset ContaCorrenteRs();
    db::Recordset CaixaGeralRs();
    db::Recordset LanCCBancariaRs();
    // One row: Vl_TotalPagamento, Null without payments.
    db::Recordset SomaDosPagamentosRs();

protected:
    QString origemDaInclusao() const override;

private:
    // The first payable `sql` finds named after `mensagem`; false, with
    // Ds_Resultado untouched, when none.
    bool duplicada(const QString& sql, const Variant& valor, const QString& mensagem, QString& Ds_Resultado) const;
};
