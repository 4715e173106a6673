#pragma once

#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// One login of a user company (table Usuario): the employee it belongs to,
// its password and one right per screen and operation. The rights are also
// the column names, odd spellings included.
#define VOUSUARIO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    A(QString, Ds_Senha, vo::zero) \
    P(QString, Nm_Usuario, vo::zero) \
    P(int32_t, Cd_Usuario, vo::zero) \
    A(int32_t, Cd_Funcionario, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMContasAPagar_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMContasAPagar_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMContasAPagar_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMContasAPagar_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlRBalancete_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlcCondEspecialPreco_U, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMDespesas_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMDespesas_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMDespesas_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMDespesas_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMContasReceberLibJuros_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMCobrancas_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMCobrancas_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMCobrancas_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMCobrancas_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlcCarCObA, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlcCarCObI, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlcCarCObE, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlcCarCObC, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlEFecDiario_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlEFecDiario_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlEFecDiario_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlEFecDiario_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlEFaturamento_U, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMOS_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMOS_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMOS_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMOS_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMNotaSaida_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMNotaSaida_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMNotaSaida_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMNotaSaida_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMCupomFiscal_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMCupomFiscal_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMCupomFiscal_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMCupomFiscal_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMTraEst_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMTraEst_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMTraEst_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMTraEst_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMPosFin_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMLanBan_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMLanBan_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMLanBan_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMLanBan_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlmCaixaConferencia_U, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMFecCai_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMFecCai_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMFecCai_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMFecCai_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMNotaEntrada_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMNotaEntrada_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMNotaEntrada_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMNotaEntrada_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMConPag_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMConPag_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMConPag_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMConPag_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMConCor_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMConCor_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMConCor_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMConCor_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMPagamentos_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCVeiculos_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCVeiculos_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCVeiculos_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCVeiculos_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCUsuarios_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCUsuarios_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCUsuarios_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCUsuarios_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCSecoes_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCSecoes_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCSecoes_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCSecoes_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCProdutos_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCProdutos_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCProdutos_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCProdutos_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCPonVen_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCPonVen_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCPonVen_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCPonVen_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCFuncionario_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCFuncionario_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCFuncionario_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCFuncionario_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCFornecedor_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCFornecedor_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCFornecedor_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCFornecedor_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCConBan_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCConBan_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCConBan_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCConBan_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCCliente_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCLiberarLimiteCreditoAcimaValorPadrao_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCClienteLibVendaCupomAssinado_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCClienteLibCredito_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCClienteCred_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlcClienteCom_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlcClienteCobBloq_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCCliente_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCCliente_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCCliente_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCCartao_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCCartao_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCCartao_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCCartao_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCBombas_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCBombas_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCBombas_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCBombas_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCBancos_A, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlCBancos_I, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlcBancos_E, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlcBancos_C, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMLiberarChequeRestricao, vo::zero) \
    K(QString, Ds_CriptoSenha) \
    P(Fl_OpcaoSenhaEnum, Fl_DescontoAbastecimento, vo::zero) \
    P(Fl_OpcaoSenhaEnum, FlMPermitidoAfericoes, vo::zero)

class VOUsuario : public ObjetoValor {
    VO_PROPRIEDADES(VOUSUARIO_PROPRIEDADES)
public:
    VOUsuario() { Default(); }

    Evento<> mudouFuncionario;

private:
    // Part of every stored digest: changing it invalidates every password on
    // file. It keeps the digests out of plain MD5 tables; it is not a secret.
    static constexpr QStringView SalSenha = u"731906428513";
};
