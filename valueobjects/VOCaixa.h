#pragma once

#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// One cashier's shift at one user company, from opening to reconciliation
// (table Caixa). The totals are filled by the shift calculation; the marks and
// totals Default() leaves alone are K rows.
#define VOCAIXA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(uint8_t, Fl_Conferido, vo::zero) \
    P(uint8_t, Cd_TipoCaixa, vo::zero) \
    P(Currency, Vl_Comissao, vo::zero) \
    P(Currency, Vl_Resultado, vo::zero) \
    P(Currency, Vl_DebOutroCaixa, vo::zero) \
    P(Currency, Vl_CredOutroCaixa, vo::zero) \
    P(Currency, Vl_Diferenca, vo::zero) \
    P(Currency, Vl_TotDebitos, vo::zero) \
    P(Currency, Vl_TotServicos, vo::zero) \
    P(Currency, Vl_TotProdutosVend, vo::zero) \
    K(Currency, Vl_TotCombustiveisVend) \
    P(Currency, Vl_TotContasRec, vo::zero) \
    P(Currency, Vl_VendaCredito, vo::zero) \
    P(Currency, Vl_Recebimentos, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero) \
    P(Cd_SituacaoEnum, Cd_Situacao, Cd_SituacaoAberto) \
    P(QString, Hr_Fechamento, vo::zero) \
    P(QDateTime, Dt_Fechamento, vo::zero) \
    P(QString, Hr_Abertura, vo::zero) \
    P(QDateTime, Dt_Abertura, vo::zero) \
    P(uint8_t, No_Sequencial, vo::zero) \
    A(int32_t, Cd_Funcionario, vo::zero) \
    K(uint8_t, Fl_VendaCredito) \
    K(uint8_t, Fl_Recebimentos) \
    K(uint8_t, Fl_TotContasRec) \
    K(uint8_t, Fl_TotCombustiveisVendidos) \
    K(uint8_t, Fl_TotServicos) \
    K(uint8_t, Fl_TotProdutosVend) \
    K(Currency, Vl_AbastecimentosPendentes) \
    K(Currency, Vl_TotCreditos) \
    P(Currency, Vl_FaltaSangria, vo::zero) \
    P(Currency, Vl_SobraSangria, vo::zero) \
    K(Currency, Vl_Suprimento) \
    P(Currency, Vl_DescontoCF, vo::zero) \
    P(Currency, Vl_OutrosCreditos, vo::zero) \
    P(Currency, Vl_OutrosDebitos, vo::zero)

class VOCaixa : public ObjetoValor {
    VO_PROPRIEDADES(VOCAIXA_PROPRIEDADES)
public:
    VOCaixa() { Default(); }

    Evento<> mudouFuncionario;  // every assignment of Cd_Funcionario, changed or not
};
