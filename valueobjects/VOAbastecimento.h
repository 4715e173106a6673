#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// One delivery of fuel by one nozzle. The litres are never stored: they are
// the amount over the price on every read, and a write to them is ignored.
// The closing totaliser reading keeps two decimals; the request mode is held
// in 16 bits. Default() leaves the box's own litres alone.
#define VOABASTECIMENTO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_Abastecimento, vo::zero) \
    A(double, No_EncerranteFechamento, vo::zero) \
    P(int16_t, Qt_TempoSegundos, vo::zero) \
    P(QDateTime, Dt_Termino, vo::zero) \
    P(QString, De_EnderecoLogicoBico, vo::zero) \
    P(int16_t, No_Contador, vo::zero) \
    P(Currency, Vl_Preco, vo::zero) \
    C(double, Qt_Litros) \
    P(Currency, Vl_Total, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero) \
    P(Tp_OrigemRegistroEnum, Tp_OrigemRegistro, Tp_OrigemRegistroAutomacao) \
    K(double, Qt_LitrosAutomacao) \
    P(QString, Cd_Veiculo, vo::zero) \
    P(bool, Ic_BaixaAutomatica, vo::zero) \
    P(TipoPagamentoEnum, No_TipoPagamento, PagamentoCredito) \
    P(TipoVencimentoEnum, No_TipoVencimento, vo::zero) \
    P(QString, Cd_Cmc7, vo::zero) \
    P(bool, Ic_Baixado, vo::zero) \
    A(Fl_TipoPedidoFeitoAutomacaoEnum, Fl_TipoPedidoFeitoAutomacao, vo::zero) \
    P(bool, Ic_Afericao, vo::zero) \
    P(Currency, Tx_DescontoAbastecimento, vo::zero) \
    P(int32_t, No_Hodometro, vo::zero)

class VOAbastecimento : public ObjetoValor {
    VO_PROPRIEDADES(VOABASTECIMENTO_PROPRIEDADES)
public:
    VOAbastecimento() { Default(); }
};
