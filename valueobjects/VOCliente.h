#pragma once

#include "BlocoPessoa.h"
#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// A person as the customer of one user company: the person columns live in
// Pessoa, the rest in Cliente, joined on the customer code that is also the
// person code. The accumulations are filled by the data access; the credit
// figures are worked out from them on every read. The billing district and
// street codes raise events here, so the billing run is written out rather
// than taken from BlocoPessoa.h.
#define VOCLIENTE_PROPRIEDADES(P, A, K, R, C, L) \
    P(bool, Fl_IssRetido, vo::zero) \
    A(int32_t, Cd_BairroCob, vo::zero) \
    P(QString, Ds_ComplementoCob, vo::zero) \
    P(int32_t, No_ImovelCob, vo::zero) \
    A(int32_t, Cd_LogradouroCob, vo::zero) \
    BLOCO_PESSOA_ENDERECO(P, A, K, R, C, L) \
    P(QString, Cd_Ep, vo::zero) \
    P(QString, Cd_EpCob, vo::zero) \
    BLOCO_PESSOA_IDENTIFICACAO(P, A, K, R, C, L) \
    P(QString, Ic_MascaraCampoExtraCF, vo::zero) \
    P(QString, Te_LblCampoExtraCF, vo::zero) \
    P(DigitarCampoExtraEnum, Fl_DigCampoExtraCF, vo::zero) \
    P(QString, Nm_EMailAtualizacao, vo::zero) \
    P(QString, Nm_EMailContasPagar, vo::zero) \
    P(uint8_t, Fl_SempreConsultarCheque, 1) \
    P(uint8_t, Fl_ChequeTerceiro, vo::zero) \
    P(uint8_t, Fl_ChequeEmissaoPreDatado, vo::zero) \
    P(uint8_t, Fl_ChequeEmissao, vo::zero) \
    P(uint8_t, Fl_CupomAssinado, vo::zero) \
    P(Currency, Tx_AcrNF, vo::zero) \
    P(Currency, Tx_AcrPag, vo::zero) \
    P(Currency, Tx_DesPag, vo::zero) \
    P(Currency, Tx_DesNf, vo::zero) \
    P(QString, Tl_RefPes3, vo::zero) \
    P(QString, Tl_RefPes2, vo::zero) \
    P(QString, Tl_RefPes1, vo::zero) \
    P(QString, Tl_RefCom3, vo::zero) \
    P(QString, Tl_RefCom2, vo::zero) \
    P(QString, Tl_RefCom1, vo::zero) \
    P(QString, Tl_RefBan3, vo::zero) \
    P(QString, Tl_RefBan2, vo::zero) \
    P(QString, TL_RefBan1, vo::zero) \
    P(Currency, Vl_Salario, vo::zero) \
    P(Currency, Vl_Limite, vo::zero) \
    P(uint8_t, Fl_ProAdmCobranca, vo::zero) \
    P(uint8_t, Fl_CanCredito, vo::zero) \
    P(uint8_t, Fl_BloqAutCredito, vo::zero) \
    P(uint8_t, Fl_CarCob3, vo::zero) \
    P(uint8_t, Fl_CarCob2, vo::zero) \
    P(uint8_t, Fl_CarCob1, vo::zero) \
    P(QString, Nm_RefPes3, vo::zero) \
    P(QString, Nm_RefPes2, vo::zero) \
    P(QString, Nm_RefPes1, vo::zero) \
    P(QString, Nm_RefCom3, vo::zero) \
    P(QString, Nm_RefCom2, vo::zero) \
    P(QString, Nm_RefCom1, vo::zero) \
    P(QString, Nm_RefBan3, vo::zero) \
    P(QString, Nm_RefBan2, vo::zero) \
    P(QString, Nm_RefBan1, vo::zero) \
    P(QString, Nm_Observacao, vo::zero) \
    P(QString, Nm_InfFreAba, vo::zero) \
    P(uint8_t, No_TipoPagamento, vo::zero) \
    P(int32_t, Cd_CarCob, vo::zero) \
    P(Cd_SituacaoCreditoEnum, No_SituacaoCredito, SituacaoCreditoADefinir) \
    A(int16_t, Cd_Pag, vo::zero) \
    P(Tp_ImpNfEnum, No_TipoEnvioNF, vo::zero) \
    A(int32_t, Cd_Cliente, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    R(Currency, Vl_AcumuloTotal) \
    P(Currency, Vl_AcumuloFaturado, vo::zero) \
    P(Currency, Vl_AcumuloAFaturar, vo::zero) \
    P(Currency, Vl_AcumuloChequeTerceiro, vo::zero) \
    P(Currency, Vl_AcumuloChequeEmitente, vo::zero) \
    R(Currency, Vl_LimiteDisponivel) \
    R(bool, Ic_ClienteTemLimite) \
    A(int32_t, Cd_Pessoa, vo::zero) \
    P(int32_t, Cd_UF, vo::zero) \
    P(int32_t, Cd_UFCob, vo::zero) \
    P(int32_t, Cd_Cidade, vo::zero) \
    P(int32_t, Cd_CidadeCob, vo::zero) \
    P(QString, Ds_SiglaUF, vo::zero) \
    P(QString, Nm_Cidade, vo::zero) \
    P(QString, Nm_Bairro, vo::zero) \
    P(QString, Ds_Endereco, vo::zero) \
    P(QString, Ds_ObservacaoNfFatura, vo::zero) \
    P(TipoRestricaoDeVenda, No_RestricaoDeVenda, TodosDesdeQueNaoConsteProibicao) \
    P(bool, Ic_DestacarIcmsST, vo::zero) \
    K(bool, Ic_ExigirHodometroNaVenda) \
    P(int32_t, Cd_GrupoCliente, vo::zero) \
    P(TipoLayOutArqImpConvCartCliente, No_LayOutArqImpCartoes, vo::zero)

class VOCliente : public ObjetoValor {
    VO_PROPRIEDADES(VOCLIENTE_PROPRIEDADES)
public:
    VOCliente() { Default(); }

    Evento<> mudouBairro;         // the district code was assigned, changed or not
    Evento<> mudouLogradouro;     // the street code was assigned, changed or not
    Evento<> mudouBairroCob;      // the billing district code was assigned, changed or not
    Evento<> mudouLogradouroCob;  // the billing street code was assigned, changed or not
    Evento<> mudouCliente;        // the customer code changed
    Evento<> mudouConPag;         // the payment condition changed
};
