#pragma once

#include "BO.h"
#include "DALVeiculo.h"
#include "VOVeiculo.h"

#include <QDateTime>
#include <memory>

class BOCliente;

// A customer's vehicle, known by its plate within the user company: a
// vehicle released for credit belongs to a customer; it is read with the
// open credit of its customer's current billing period, and a credit sale by
// coupon is released only for a released vehicle that, when it may fuel once
// a day, has no other coupon that day.
class BOVeiculo : public BO<VOVeiculo, DALVeiculo> {
public:
    BOVeiculo();
    ~BOVeiculo() override;

    // Also hands the system object to the customer.
    void setObBOSistema(BOSistema* sistema) override;

    // The customer of the record's Cd_Cliente in the user company, read only
    // when the object holds another; a code of 0 or one that names no
    // customer leaves it empty and raises nothing.
    BOCliente& ObBOCliente() const;
    void setObBOCliente(std::shared_ptr<BOCliente> cliente);

    // Validates for a query and reads the row of the key (0x80040202 leaves
    // the record as it was); when asked, then reads the customer for its
    // billing date and the row again with the period's open credit.
    VOVeiculo& Consultar(bool Ic_CalcularAcumulo = true);
    // Reads the record's customer directly (no refresh) and, when it has
    // payment terms, takes its next billing date into Dt_Faturamento. A
    // customer missing or refused is passed over. Always false.
    bool ConsultarCliente();
    // Whether the plate is registered: the record then holds the stored
    // vehicle; otherwise it keeps what it held. No validation, never raises.
    bool VeiculoCadastrado();

    // True when the vehicle, as the record holds it, may buy on credit by
    // coupon: its credit released and, for a once-a-day vehicle, no other
    // coupon of the day. Otherwise 0x8004026A with every reason. Never false.
    // An empty date stands for today, in the caller's variable too.
    bool VendaPorCfACreditoLiberada(uint8_t No_Impressora, int32_t No_CupomFiscal, QDateTime& Dt_CupomFiscal);
    // Whether a coupon of the vehicle on that day other than the one given
    // exists, whatever its state.
    bool VeiculoAbasteceuNoDia(uint8_t No_Impressora, int32_t No_CupomFiscal, QDateTime& Dt_CupomFiscal);
    // Every coupon of the vehicle on the day, detached from the connection.
    db::Recordset Rs_AbastecimentosVeiculoNoDia(QDateTime& Dt_Pesquisa);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarCliente() const;

    std::shared_ptr<BOCliente> m_cliente;
};
