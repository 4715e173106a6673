#pragma once

#include "Currency.h"
#include "Enumeracoes.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>

class BOCaixa;
class BOConsultaCheque;
class BOSistema;
class RetentativaDoCheque;

// Decides whether a pump nozzle may be released for a fuelling, by the
// attendant's open cash shift and the payment type, and records the release
// on the nozzle's row for the pump-automation manager together with its line
// of the release log. Callers ask BicoPodeSerLiberado first and record only
// after it answered true. The cheque consultation record lives as long as the
// object: a field a call does not set keeps the earlier call's value.
class BPLiberarBico {
public:
    BPLiberarBico();
    ~BPLiberarBico();
    BPLiberarBico(const BPLiberarBico&) = delete;
    BPLiberarBico& operator=(const BPLiberarBico&) = delete;

    BOSistema* ObBOSistema() const { return m_sistema; }
    // Stores it (not owned) and hands it to the working objects.
    void setObBOSistema(BOSistema* sistema);
    void setBOSistema(BOSistema* pObBOSistema) { setObBOSistema(pObBOSistema); }
    // Creates the working objects that are missing and hands each the system object.
    void Iniciar();

    // The attendant must have an open cash shift (0x80040202 otherwise). Cash
    // and card need the right password, credit the vehicle's and customer's
    // credit, a cheque with a CMC7 line its consultation; any other payment
    // type answers false. Reasons and results go to Ds_Resultado.
    bool BicoPodeSerLiberado(int32_t Cd_Funcionario, const QString& Nm_Senha, TipoPagamentoEnum No_TipoPagamento,
                             const QString& Cd_Veiculo, const QString& Cd_Cmc7, const QString& Cd_CpfCnpj,
                             const QDateTime& Dt_Deposito, uint8_t Cd_Bomba, bool Ic_BaixaAutomatica,
                             const Currency& Vl_Abastecimento, int32_t No_Hodometro, QString& Ds_Resultado);
    // Stores the release on the nozzle's row and its log line in one
    // transaction; a nozzle whose state forbids it, or with a release still
    // pending, refuses with 0x800405F8 and nothing is written. True whenever
    // it returns.
    bool GravarResponsabilidade(int32_t Cd_Caixa, uint8_t Cd_Bomba, int32_t Cd_Funcionario, const QString& Nm_Senha,
                                const QString& Cd_Veiculo, const QString& Cd_Cmc7, TipoPagamentoEnum No_TipoPagamento,
                                TipoVencimentoEnum No_TipoVencimento, bool Ic_BaixaAutomatica,
                                const Currency& Vl_Abastecimento, const Currency& Tx_DescontoAbastecimento,
                                int32_t No_Hodometro, QString& Ds_Resultado, TipoHardwareEnum No_TipoHardware);

    // The cash shift the last check loaded.
    BOCaixa& ObBOCaixa() const { return *m_caixa; }
    // The cheque consultation the cheque rule fills.
    BOConsultaCheque& ObBOConsultaCheque() const { return *m_cheque; }

private:
    bool BicoPodeSerLiberadoDinheiroOuCartao(int32_t Cd_Funcionario, const QString& Nm_Senha,
                                             const QString& Cd_Veiculo, uint8_t Cd_Bomba,
                                             const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                                             QString& Ds_Resultado);
    bool BicoPodeSerLiberadoVendaCredito(int32_t Cd_Funcionario, const QString& Nm_Senha, const QString& Cd_Veiculo,
                                         uint8_t Cd_Bomba, const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                                         QString& Ds_Resultado);
    bool BicoPodeSerLiberadoVendaCheque(int32_t Cd_Funcionario, const QString& Nm_Senha, const QString& Cd_Veiculo,
                                        const QString& Cd_Cmc7, const QString& Cd_CpfCnpj,
                                        const QDateTime& Dt_Deposito, uint8_t Cd_Bomba,
                                        const Currency& Vl_Abastecimento, int32_t No_Hodometro,
                                        QString& Ds_Resultado);

    // The cheque record filled for the consultation, each field one operation of the retries.
    void prepararCheque(RetentativaDoCheque& tentativa, const QString& Cd_Cmc7, const QString& Cd_CpfCnpj,
                        const QDateTime& Dt_Deposito, const Currency& Vl_Abastecimento);
    // Asks the consultation, takes its verdict and result text into Ds_Resultado.
    bool consultar(RetentativaDoCheque& tentativa, QString& Ds_Resultado);

    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo());
    BOSistema& sistema() const;

    BOSistema* m_sistema = nullptr;
    std::unique_ptr<BOCaixa> m_caixa;
    std::unique_ptr<BOConsultaCheque> m_cheque;
};
