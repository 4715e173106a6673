#pragma once

#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// One nozzle of a pump: its product and price-change rule, its totaliser
// readings and automation counters, the requests other programs leave for the
// pump-automation manager, and the pending release the next delivery takes.
// The sale price is worked out from the table price on every read; reading
// it and setting the product ask the holder (mudouProduto) to refresh the
// table price. Default() leaves the table price, the last electronic reading
// and the responsibility-control type alone, and resets the product without
// announcing it.
#define VOBOMBA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, De_Status, vo::zero) \
    A(QString, De_EnderecoLogicoBico, vo::zero) \
    P(double, No_EncerranteInicial, vo::zero) \
    P(double, Qt_Diferenca, vo::zero) \
    P(uint8_t, Cd_SisTubulacao, vo::zero) \
    P(Currency, Vl_Acrescimo, vo::zero) \
    P(Currency, Tx_Acrescimo, vo::zero) \
    P(Currency, Vl_Desconto, vo::zero) \
    P(Currency, Tx_Desconto, vo::zero) \
    P(TpAlteracaoPreco, Cd_AltPreco, AcrescimoPercentualEnum) \
    P(double, Qt_AbaMed, vo::zero) \
    P(double, Qt_Emitir, vo::zero) \
    P(double, No_UltEncerrante, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero) \
    A(int32_t, Cd_Produto, vo::zero) \
    P(uint8_t, Cd_Bomba, vo::zero) \
    K(Currency, Vl_PrecoTabela) \
    R(Currency, Vl_PrecoVenda) \
    P(bool, Fl_AlterarPrecoAutomacao, vo::zero) \
    P(int32_t, No_UltimoSequencialAutomacaoConferido, vo::zero) \
    P(QDateTime, Hr_UltimaConferenciaEncerrante, vo::zero) \
    P(double, Qt_DiferencaEncerranteMecanico, vo::zero) \
    K(double, No_UltEncerranteAutomacao) \
    P(bool, Fl_AutorizarAbastecimento, vo::zero) \
    P(QString, Cd_Veiculo, vo::zero) \
    P(bool, Ic_BaixaAutomatica, vo::zero) \
    P(TipoPagamentoEnum, No_TipoPagamento, PagamentoCredito) \
    P(TipoVencimentoEnum, No_TipoVencimento, vo::zero) \
    P(QString, Cd_Cmc7, vo::zero) \
    P(Currency, Vl_Abastecimento, vo::zero) \
    P(QString, Nm_ComputadorBaixaAutomatica, vo::zero) \
    K(TipoControleResponsabilidade, No_TipoControleResponsabilidade) \
    P(bool, Fl_BloquearBico, vo::zero) \
    P(Currency, Tx_DescontoAbastecimento, vo::zero) \
    P(int32_t, No_Hodometro, vo::zero) \
    P(bool, Ic_PermitirDigitacaoAbastecimento, vo::zero) \
    P(int32_t, Qt_LitrosReinicioAutomacao, vo::zero) \
    P(int32_t, Qt_ReinicioAutomacao, vo::zero)

class VOBomba : public ObjetoValor {
    VO_PROPRIEDADES(VOBOMBA_PROPRIEDADES)
public:
    VOBomba() { Default(); }

    // On every read of the sale price and every assignment of the product,
    // also of the product already held; never from Default().
    Evento<> mudouProduto;

private:
    Currency precoVenda() const;
};
