/*
 * Holds the company's operating options as a constant table and hands it out as a read-only view.
 * A row ties a control's name to its caption and to the kind that decides how it is shown and
 * which values it takes. The row's position counts as well, since it gives both the place on the
 * panel and the tab order; inserting a row therefore shifts all those after it. Nothing here reads
 * or stores an option's value, and no state changes after the program starts.
 */
#include "OpcoesDaEmpresa.h"

namespace OpcoesDaEmpresa {

namespace {

using T = Tipo;

// The kind has to match the column, and the name's prefix does not tell it: Fl_PerTpVenda11 is
// SimNao, whose "SIM" is -1, while Fl_CarCob1 is SimNaoUm, whose "SIM" is 1. With the wrong one of
// the two, the value for "SIM" would not be the one the column uses. Cd_ names vary too, being
// numbers, right-aligned text or a list. The DataExibida rows take a place on the panel but no tab
// stop. A fourth value appears only where the kind's usual width does not hold, as the 3390 of
// No_TipoTelaInicialDeVendas; left out, it is 0.
const Opcao Linhas[] = {
    {"Tx_Mora", "Juros de mora", T::Numero},
    {"Tx_Iss", "Alíquota de ISS", T::Numero},
    {"Dt_UltimoFechamento", "Data do último fechamento diário efetuado", T::DataExibida},
    {"Fl_ImpNfFechamento", "Gerar nota fiscal automática no faturamento", T::SimNao},
    {"Fl_PerTpVenda11", "Permitir venda a crédito através de cartão", T::SimNao},
    {"Fl_PerTpVenda12", "Permitir venda a crédito através de placa", T::SimNao},
    {"Fl_PerTpVenda13", "Permitir venda a crédito através de requisição", T::SimNao},
    {"Fl_PerTpVenda21", "Permitir venda acertada sem emissão de nota fiscal", T::SimNao},
    {"Fl_PerTpVenda22", "Permitir venda acertada com emissão de nota fiscal", T::SimNao},
    {"Nm_MensagemBoleta", "Mensagem para ser impressa na boleta", T::Texto},
    {"Ds_MensagemZAV", "Mensagem institucional para ZAV e Cupom Fiscal", T::Texto},
    {"Dt_InicialContEstoque", "Data de incio do controle de estoque", T::DataExibida},
    {"Qt_DiasConCobIns", "Quantidades de dias (após vencimento) para considerar uma cobrança insolvente", T::Numero},
    {"Tx_MaxPerdaSobra", "Percentual máximo que pode ser considerado para perda e sobra no Lmc", T::Numero},
    {"Fl_CarCob1", "Na inclusão de clientes, por padrão, deverá ser enviado primeira carta de cobrança para cliente",
     T::SimNaoUm},
    {"Fl_CarCob2", "Na inclusão de clientes, por padrão, deverá ser enviado segunda carta de cobrança para cliente",
     T::SimNaoUm},
    {"Fl_CarCob3", "Na inclusão de clientes, por padrão, deverá ser enviado terceira carta de cobrança para cliente",
     T::SimNaoUm},
    {"Qt_CarCob1", "Em quantos dias deverá ser enviado primeira carta de cobrança", T::Numero},
    {"Qt_CarCob2", "Em quantos dias deverá ser enviado segunda carta de cobrança", T::Numero},
    {"Qt_CarCob3", "Em quantos dias deverá ser enviado terceira carta de cobrança", T::Numero},
    {"Fl_ControlarLimiteCreditoVendaCheque", "Controlar limite de crédito para recebimentos em cheque", T::SimNao},
    {"Ic_AceitarChClienteCreditoADefinir", "Permitir recebimento de cheque para clientes com crédito a definir",
     T::SimNao},
    {"Ic_AceitarChClienteNaoAutorizado",
     "Permitir recebimento de cheque (sem restições) para clientes não autorizados a pagar com cheque", T::SimNao},
    {"Ic_AceitarChPreClienteNaoCadastrado", "Permitir recebimento de cheques pre-datados para clientes não cadastrados",
     T::SimNao},
    {"Vl_PadraoLimiteCreditoCliente", "Limite de crédito padrão na inclusão de novos cliente", T::Numero, 1200},
    {"Fl_BloqAutCredito", "Bloqueio automático de crédito", T::SimNaoUm},
    {"Qt_BloqAutCredito", "Em quantos dias deverá ser bloqueado crédito do cliente", T::Numero},
    {"Fl_CanCredito", "Na inclusão de clientes, por padrão, deverá ser cancelado crédito de cliente automaticamente",
     T::SimNaoUm},
    {"Fl_ProAdmCobranca", "Na inclusão de clientes, por padrão, deverá ser iniciado procedimento de cobrança",
     T::SimNaoUm},
    {"Qt_CanCredito", "Em quantos dias deverá ser cancelado crédito do cliente", T::Numero},
    {"Qt_ProAdmCobranca", "Em quantos dias deverá ser inciado procedimento de cobrança", T::Numero},
    {"Dt_UltimaRotinaDiaria", "Data da execução da Última Rotina diária", T::DataExibida},
    {"Fl_SempreConsultarCheque", "Na inclusão de clientes, por padrão, o cheque do cliente deverá ser consultado",
     T::SimNaoUm},
    {"Fl_EmitirNfServicosDeCupom", "Na nota fiscal de faturamento poderá ser incluído serviços", T::SimNao},
    {"Qt_DiasSemCobrarJuros",
     "Quantidade máxima de atraso, para que usuário padrão, libere a cobrança de juros de mora", T::Numero},
    {"Qt_DiasAtrasoPermitirLibCredito",
     "Quantidade máxima de atraso, para que usuário padrão, desbloqueie cliente em atraso", T::Numero},
    {"Cd_ContaContJurosRecebidos", "Código da conta contábil para lançamento de juros recebidos", T::Numero},
    {"Cd_ContaContAcreFatura", "Código da conta contábil para lançamento de acrescimos de fatura", T::Numero},
    {"Cd_ContaContDesFatura", "Código da conta contábil para lançamento de descontos de fatura", T::Numero},
    {"Cd_ContaPerdaEvaporacao", "Código da conta contábil para lançamento de perdas com evaporação", T::Numero},
    {"Ic_BloquearVendaQuandoEstoqueForNegativo", "Bloquear venda de produto quando estoque for negativo", T::SimNao},
    {"Cd_AtividadeEconomica", "Atividade Economica", T::TextoADireita, 1100},
    {"Ic_ConsiderarCondEspecialVendaAcertada", "Considerar preços diferenciados nas vendas acertadas", T::SimNao},
    {"Ic_BaixarAbastecimentoSemBaixaAutomatica",
     "Abastecimentos liberados sem baixa automática deverá ser baixado após determinado tempo", T::SimNao},
    {"Cd_TipoNfFaturamento", "Tipo de nota fiscal gerada nos faturamentos", T::Numero},
    {"Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica",
     "Tempo em segundos para baixa de abastecimentos que não tenha sido liberado para baixa automática", T::Numero},
    {"Cd_ContaContabilInadiplencia", "Código da conta  contábil para lançamento das inadimplencia", T::Numero},
    {"Ic_PermitirDescontoCF", "Permitir desconto na emissão de cupons fiscais", T::SimNao},
    {"Ic_ExigirDigitacaoContrapartidaDespesa", "Exigir digitação de contrapartida nas despesas", T::SimNao},
    {"Ic_ExigirDigitacaoContasAPagarNotaEntrada", "Exigir digitação de contas a pagar nas notas fiscais de entrada",
     T::SimNao},
    {"Ic_EmpresaPagaComissao", "Empresa paga comissão", T::SimNao},
    {"Tx_ComissaoPadrao", "Comissão padrão", T::Numero},
    {"Cd_GrupoClientePadrao",
     "Grupo de cliente padrão, utilizado no cálculo de comissão para clientes não cadastrados", T::Lista, 2190},
    {"Vl_ChequeMaior", "Acima de que valor o cheque é considerado maior para efeito de compensação", T::Numero},
    {"Vl_DespesaBoleta", "Valor despesa boleta", T::Numero},
    {"Qt_MaximaTransfEmbalagem", "Quantidade máxima permito para transferencia de embalagem", T::Numero},
    {"Ic_PermitirVisualizarRelRecebimentosNoCaixa", "Permitir visualização de relatório de recebimentos no ZAV",
     T::SimNao},
    {"Ds_TextoFinalCF", "Texto para final do cupom fiscal acertado", T::Texto},
    {"Ic_UtilizaTransferenciaEmbalagem", "Permitir transferência de embalagem", T::SimNao},
    {"No_TipoTelaInicialDeVendas", "Tela Inicial de venda", T::Lista, 3390},
    {"Ic_PermitirSelecionarMuitosAbastecimentoNaBaixa", "Permitir seleção de muitos abastecimento na baixa",
     T::SimNao},
};

}  // namespace

// The view stays valid for the whole run, because the table has static storage, and so do the
// names and captions it points to; a caller may keep them without copying. The table is made of
// constants alone, so it is ready even for code that runs while other static objects are being
// initialised. The panel's height does not follow from the table: 61 rows at 350 twips take 21350
// of the 22575 in AlturaDoPainel, which leaves room for three more rows before that constant has
// to grow.
std::span<const Opcao> linhas()
{
    // The span takes its length from the array's type, so a row added or removed needs no count
    // changed anywhere here. The array itself is private to this file, which makes this function
    // the one way to reach it.
    return Linhas;
}

}  // namespace OpcoesDaEmpresa
