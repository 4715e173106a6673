#pragma once

#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// A cheque someone wants to accept: its identity (bank, agency, account,
// number with its check digit and the CMC7 line), amount and due date, the
// emitter (suffix 0) and the third person who answers for it (suffix 1), and
// the outcome of the consultation. A valid CMC7 line fills bank, agency,
// number and account; the number fills its check digit; a CPF/CNPJ is checked
// and its change announced. Default() keeps the telephones and the due date
// of the previous cheque.
#define VOCONSULTACHEQUE_PROPRIEDADES(P, A, K, R, C, L) \
    P(uint8_t, No_Maquina, vo::zero) \
    P(bool, Fl_Consultado, vo::zero) \
    A(QString, Tp_Consulta1, vo::zero) \
    P(QString, Tp_Consulta0, vo::zero) \
    P(QString, Nm_ResConsulta1, vo::zero) \
    A(QString, Nm_ResConsulta0, vo::zero) \
    A(QString, Cd_CgcCpf1, vo::zero) \
    A(QString, Cd_CgcCpf0, vo::zero) \
    P(Tp_PessoaEnum, Cd_Tipo1, vo::zero) \
    P(Tp_PessoaEnum, Cd_Tipo0, vo::zero) \
    P(QString, Hr_Consulta, vo::zero) \
    P(QDateTime, Dt_Consulta, vo::zero) \
    P(Currency, Vl_Cheque, vo::zero) \
    P(Tp_OperacaoEnum, Tp_Operacao, Tp_OperacaoChequeEmitente) \
    P(QString, No_DigitoDocumento, vo::zero) \
    A(QString, Cd_Cmc7, vo::zero) \
    A(QString, Nm_IdDocumento, vo::zero) \
    P(QString, Cd_Conta, vo::zero) \
    P(int16_t, Cd_Agencia, vo::zero) \
    P(int16_t, Cd_Banco, vo::zero) \
    P(bool, Fl_ReceberCheque, vo::zero) \
    P(Currency, Vl_LimiteRestante, vo::zero) \
    P(bool, Ic_VerificarLimite, vo::zero) \
    P(bool, Ic_ConsultarCheque, vo::zero) \
    K(int32_t, No_Telefone1) \
    K(int32_t, No_Telefone0) \
    K(uint8_t, No_DDD1) \
    K(uint8_t, No_DDD0) \
    K(QDateTime, Dt_Vencimento) \
    P(TipoConsultaCheque, No_TipoConsulta1, vo::zero) \
    P(TipoConsultaCheque, No_TipoConsulta0, vo::zero) \
    P(bool, Ic_LiberadoComRestricoes, vo::zero)

class VOConsultaCheque : public ObjetoValor {
    VO_PROPRIEDADES(VOCONSULTACHEQUE_PROPRIEDADES)
public:
    VOConsultaCheque() { Default(); }

    // A document that differs from the one held, with a copy of the new
    // value: a listener changing it changes nothing here.
    Evento<QString&> MudouEmitente;
    Evento<QString&> MudouTerceiro;

private:
    void definirDocumento(QString& campo, const QString& valor, const Evento<QString&>& mudou, const char* membro);
};
