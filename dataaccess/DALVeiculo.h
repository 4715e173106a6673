#pragma once

#include "DAL.h"
#include "VOVeiculo.h"

#include <QDateTime>

// A customer's vehicle of the user company, keyed by its plate. Every read
// works out the vehicle's average consumption; a read that asks for it also
// sums the vehicle's credit coupons still open in the billing period that
// closes on the record's Dt_Faturamento. No column is generated.
class DALVeiculo : public DAL<VOVeiculo> {
public:
    DALVeiculo();

    // The row of the key into the record (the family's read, over what the
    // record held), then the average consumption and, when asked, the open
    // credit of the period. Dt_Faturamento is not used: the period is the
    // record's.
    VOVeiculo& Consultar(bool Ic_CalcularAcumulo, const QDateTime& Dt_Faturamento,
                         bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    // The family's read: the row and the average consumption, no accumulation.
    VOVeiculo& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;

    // The open credit of the record's billing period into the record.
    void VerificarAcumulos();
    bool Ic_CalculadoAcumuloNaConsulta() const { return m_calculadoAcumulo; }
    void setIc_CalculadoAcumuloNaConsulta(bool valor) { m_calculadoAcumulo = valor; }

    // Every coupon of the vehicle issued on the day, whatever its state, as
    // a set detached from the connection. The empty date stands for today
    // and is replaced in the caller's variable. Brackets its own connection.
    db::Recordset Rs_AbastecimentosVeiculoNoDia(QDateTime& Dt_Pesquisa);

protected:
    QString origemDaInclusao() const override;

private:
    void AcumulosAFaturarPeriodoAtual();
    void AtualizarConsumoMedio();

    bool m_calculadoAcumulo = false;
};
