#pragma once

#include "BlocoPessoa.h"
#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// The user company: the station that owns the data of a database, its own
// person data and its company-wide operating options. Every column of its row
// is a property, so the whole row round-trips whether a rule reads it or not.
#define VOEMPRESAUSUARIA_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Cd_AtividadeEconomica, vo::zero) \
    P(bool, Ic_ConsiderarCondEspecialVendaAcertada, vo::zero) \
    P(bool, Ic_BloquearVendaQuandoEstoqueForNegativo, vo::zero) \
    P(QString, Ds_MensagemZAV, vo::zero) \
    P(bool, Fl_ControlarLimiteCreditoVendaCheque, vo::zero) \
    P(Currency, Vl_PadraoLimiteCreditoCliente, vo::zero) \
    P(int32_t, Cd_ContaPerdaEvaporacao, vo::zero) \
    P(int32_t, Cd_ContaContDesFatura, vo::zero) \
    P(int32_t, Cd_ContaContAcreFatura, vo::zero) \
    P(int32_t, Cd_ContaContJurosRecebidos, vo::zero) \
    P(uint8_t, Qt_DiasAtrasoPermitirLibCredito, vo::zero) \
    P(uint8_t, Qt_DiasSemCobrarJuros, vo::zero) \
    P(Currency, Vl_ChequeMaior, vo::zero) \
    P(bool, Fl_EmitirNfServicosDeCupom, vo::zero) \
    P(uint8_t, Fl_SempreConsultarCheque, vo::zero) \
    P(QDateTime, Dt_UltimaRotinaDiaria, vo::zero) \
    P(uint8_t, Qt_ProAdmCobranca, vo::zero) \
    P(uint8_t, Qt_CanCredito, vo::zero) \
    P(uint8_t, Qt_BloqAutCredito, vo::zero) \
    P(uint8_t, Qt_CarCob3, vo::zero) \
    P(uint8_t, Qt_CarCob2, vo::zero) \
    P(uint8_t, Qt_CarCob1, vo::zero) \
    P(uint8_t, Fl_ProAdmCobranca, vo::zero) \
    P(uint8_t, Fl_CanCredito, vo::zero) \
    P(uint8_t, Fl_BloqAutCredito, vo::zero) \
    P(uint8_t, Fl_CarCob3, vo::zero) \
    P(uint8_t, Fl_CarCob2, vo::zero) \
    P(uint8_t, Fl_CarCob1, vo::zero) \
    P(Currency, Tx_MaxPerdaSobra, vo::zero) \
    P(int16_t, Qt_DiasConCobIns, vo::zero) \
    P(QString, Nm_MensagemBoleta, vo::zero) \
    P(bool, Fl_PerTpVenda22, vo::zero) \
    P(bool, Fl_PerTpVenda21, vo::zero) \
    P(bool, Fl_PerTpVenda13, vo::zero) \
    P(bool, Fl_PerTpVenda12, vo::zero) \
    P(bool, Fl_PerTpVenda11, vo::zero) \
    P(bool, Fl_ImpNfFechamento, vo::zero) \
    P(QDateTime, Dt_UltimoFechamento, vo::zero) \
    P(Currency, Tx_Iss, vo::zero) \
    P(Currency, Tx_Mora, vo::zero) \
    A(int32_t, Cd_PessoaUsuaria, vo::zero) \
    BLOCO_PESSOA_COBRANCA(P, A, K, R, C, L) \
    BLOCO_PESSOA_ENDERECO(P, A, K, R, C, L) \
    P(QString, Cd_IMunicipal, vo::zero) \
    P(QString, Cd_Ep, vo::zero) \
    P(QString, Cd_EpCob, vo::zero) \
    BLOCO_PESSOA_IDENTIFICACAO(P, A, K, R, C, L) \
    P(int32_t, Cd_Pessoa, vo::zero) \
    P(int32_t, Cd_UF, vo::zero) \
    P(uint8_t, Cd_TipoNfFaturamento, vo::zero) \
    P(Currency, Vl_DespesaBoleta, vo::zero) \
    P(Currency, Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta, vo::zero) \
    P(int32_t, Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica, vo::zero) \
    P(bool, Ic_BaixarAbastecimentoSemBaixaAutomatica, vo::zero) \
    P(int32_t, Cd_ContaContabilInadiplencia, vo::zero) \
    P(bool, Ic_PermitirDescontoCF, vo::zero) \
    P(QDateTime, Dt_InicialContEstoque, vo::zero) \
    P(bool, Ic_ExigirDigitacaoContrapartidaDespesa, vo::zero) \
    P(bool, Ic_ExigirDigitacaoContasAPagarNotaEntrada, vo::zero) \
    P(bool, Ic_EmpresaPagaComissao, vo::zero) \
    P(Currency, Tx_ComissaoPadrao, vo::zero) \
    P(int32_t, Cd_GrupoClientePadrao, vo::zero) \
    P(bool, Ic_AceitarChPreClienteNaoCadastrado, vo::zero) \
    P(bool, Ic_AceitarChClienteNaoAutorizado, vo::zero) \
    P(bool, Ic_AceitarChClienteCreditoADefinir, vo::zero) \
    P(int32_t, Qt_MaximaTransfEmbalagem, vo::zero) \
    P(bool, Ic_PermitirVisualizarRelRecebimentosNoCaixa, true) \
    P(QString, Ds_TextoFinalCF, vo::zero) \
    P(bool, Ic_UtilizaTransferenciaEmbalagem, vo::zero) \
    P(TipoTelaInicialDeVendas, No_TipoTelaInicialDeVendas, TipoTelaInicialIdentificarTipo) \
    P(bool, Ic_PermitirSelecionarMuitosAbastecimentoNaBaixa, vo::zero) \
    P(TipoImpressaoBoletaEnum, No_TipoImpressaoBoleta, TipoImpressaoBoletaPreImpressa) \
    P(int32_t, Cd_BancoEmissaoBoleta, vo::zero) \
    P(Currency, Tx_MargemTransferenciaEmbalagemMinima, vo::zero) \
    P(Currency, Tx_MargemTransferenciaEmbalagemMaxima, vo::zero) \
    P(bool, Ic_LancarInadiplenciaPerdidaNoFechamentoDiario, vo::zero) \
    P(bool, Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral, vo::zero) \
    P(bool, Ic_AceitarClienteSemCpfOuCnpj, vo::zero) \
    P(bool, Ic_ExigirHodometroNaVenda, vo::zero) \
    P(bool, Ic_FazerSangriaDeDinheiroPorLancamento, vo::zero) \
    P(bool, Ic_ConfirmarDiferencaGtEcfEmCupons, vo::zero)

class VOEmpresaUsuaria : public ObjetoValor {
    VO_PROPRIEDADES(VOEMPRESAUSUARIA_PROPRIEDADES)
public:
    VOEmpresaUsuaria() { Default(); }

    Evento<> mudouBairro;      // the district code changed
    Evento<> mudouLogradouro;  // the street code was assigned, changed or not
};
