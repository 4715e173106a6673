/*
 * Lists the report items of the screens' submenus and builds the one holder that serves them. Each
 * row without an owner opens a top-level submenu, which a screen pops up by name through the
 * inherited mostrar. Choosing an item makes the base class call the row's member, by its text, on
 * the active screen, so nothing here links to a screen class and a misspelt member shows up only
 * when the item is chosen. Adding a report takes a row here and a member of the same name
 * published by the screen.
 */
#include "PopUpRelatorios.h"

namespace {

// Names the fifth field of a row, so that a bare true needs no explaining. The constructor shows
// such an item disabled, with a tip that it isn't available yet; at present all five items of
// mnuFornecedor carry it. Dropping the word from a row enables its item, so the screen must
// publish the member first.
constexpr bool aguardado = true;

// Rows are read top to bottom, and that order is the menu order. For example,
// mnuCaixaAbastecimentosPendentes has no member, so it becomes a submenu of mnuCaixa, and the next
// two rows land in it as Analítico and Sintético; a row with only mnuCaixa filled in draws a
// separator there. Control names must be unique in the table, because lookups take the first
// match. Members may repeat: RelConsumoDeCombustivel serves both mnuContaAReceber and mnuVeiculo,
// and the active screen decides what runs. An item's name need not resemble its member, as with
// mnuCaixaEncerrantes and RelatorioResponsabilidades.
const ItemDoPopUp itens[] = {
    {nullptr, "mnuBomba", "Bombas", nullptr},
    {"mnuBomba", "mnuBombaAbastecimentoTodosPeriodo", "Abastecimentos (todos em um período)",
     "BombaAbastecimentoTodosPeriodo"},
    {"mnuBomba", "mnuBombaAbastecimentoBaixadosPeriodo", "Abastecimentos (baixados em um período)",
     "BombaAbastecimentoBaixadosPeriodo"},
    {"mnuBomba", "mnuBombaAbastecimentoPendentesPeriodo", "Abastecimentos (pendentes em um período)",
     "BombaAbastecimentoPendentesPeriodo"},

    {nullptr, "mnuCaixa", "Caixa", nullptr},
    {"mnuCaixa", "mnuResumoCaixa", "Resumo", "RelatorioResumoCaixa"},
    {"mnuCaixa", nullptr, nullptr, nullptr},
    {"mnuCaixa", "mnuCaixaAbastecimentosBaixados", "Abastecimentos baixados", "CaixaAbastecimentosBaixados"},
    {"mnuCaixa", "mnuCaixaAbastecimentosPendentes", "Abastecimentos pendentes", nullptr},
    {"mnuCaixaAbastecimentosPendentes", "mnuCaixaAbastecimentosPendentesAnalitico", "Analítico",
     "CaixaAbastecimentosPendentes"},
    {"mnuCaixaAbastecimentosPendentes", "mnuCaixaAbastecimentosPendentesSintetico", "Sintético",
     "CaixaAbastecimentosPendentesSintetico"},
    {"mnuCaixa", "mnuCaixaEncerrantes", "Encerrantes", "RelatorioResponsabilidades"},
    {"mnuCaixa", nullptr, nullptr, nullptr},
    {"mnuCaixa", "mnuCaixaCombustiveisVendido", "Combustíveis vendidos", nullptr},
    {"mnuCaixaCombustiveisVendido", "mnuCaixaCombustiveisVendidoSintetico", "Agrupado por bomba",
     "CaixaCombustiveisVendidoSintetico"},
    {"mnuCaixaCombustiveisVendido", "mnuCaixaCombustiveisVendidoSinteticoAgrupadoPorCombustivel",
     "Agrupado por produto", "CaixaCombustiveisVendidoAgrupadoPorProduto"},
    {"mnuCaixa", "mnuCaixaDescontos", "Descontos", "CaixaDescontos"},
    {"mnuCaixa", "mnuCaixaProdutosVendidos", "Produtos vendidos (sintético)", "CaixaProdutosVendidos"},
    {"mnuCaixa", "mnuCaixaServicosVendidos", "Serviços vendidos (sintético)", "CaixaServicosVendidos"},
    {"mnuCaixa", nullptr, nullptr, nullptr},
    {"mnuCaixa", "mnuCaixaContasRecebidas", "Contas Recebidas (analítico)", "CaixaContasRecebidas"},
    {"mnuCaixa", "mnuCaixaRecebimentos", "Recebimento", nullptr},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentosAnalitico", "Agrupados por sangria (analítico)",
     "CaixaRecebimentosAnalitico"},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentosAnaliticoAgrupadoPorCupom", "Agrupados por cupom (analítico)",
     "CaixaRecebimentosAnaliticoAgrupadoPorCupom"},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentosSintetico", "Agrupados por forma pgto (sintético)",
     "CaixaRecebimentosSintetico"},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentoComMaisQueUmItemVendido",
     "Com dois ou mais itens vendidos (auditoria)", "CaixaRecebimentosComMaisQueUmItemVendido"},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentoChequesRecebidosComRestricoes", "Cheques c/restrições",
     "ChequesRecebidosComRestricoes"},
    {"mnuCaixa", "mnuCaixaVendaACreditoAnalitico", "Vendas a crédito (analítico)", "CaixaVendaACreditoAnalitico"},

    {nullptr, "mnuContaAReceber", "ContaAReceber", nullptr},
    {"mnuContaAReceber", "mnuContaAReceberBoleta", "Boleta", "ContaAReceberBoleta"},
    {"mnuContaAReceber", "mnuContaAReceberConsumoDeCombustivel", "Consumo de combustível", "RelConsumoDeCombustivel"},
    {"mnuContaAReceber", "mnuContaAReceberEspelhoDeCupom", "Espelho de cupom", "RelEspelhoDeCupom"},
    {"mnuContaAReceber", "mnuContaAReceberNotaFiscalFaturamento", "Nota Fiscal de Faturamento",
     "ContaAReceberNotaFiscalFaturamento"},
    {"mnuContaAReceber", "mnuContaAReceberRelacaoDeCupons", "Relação de cupons", nullptr},
    {"mnuContaAReceberRelacaoDeCupons", "mnuContaAReceberRelacaoDeCuponsAgrupadoPorProduto", "Agrupado por produto",
     "RelCuponsAgrupadoPorProduto"},
    {"mnuContaAReceberRelacaoDeCupons", "mnuContaAReceberRelacaoDeCuponsCartao", "Agrupado por cartão convênio",
     "ContaAReceberRelacaoDeCuponsCartao"},
    {"mnuContaAReceberRelacaoDeCupons", "mnuContaAReceberRelacaoDeCuponsVeiculo", "Agrupado por veículo",
     "ContaAReceberRelacaoDeCupons"},
    {"mnuContaAReceberRelacaoDeCupons", "mnuContaAReceberRelacaoDeCuponsAgrupadosIdCliente",
     "Agrupado por identificação do cliente", "ContaAReceberRelacaoDeCuponsAgrupadosIdCliente"},
    {"mnuContaAReceberRelacaoDeCupons", "mnuContaAReceberRelacaoDeCuponsComServicos", "Cupom(ns) com serviço(s)",
     "ContaAReceberRelacaoDeCuponsComServicos"},
    {"mnuContaAReceber", "mnuContaAReceberProdutosServicosAdquiridos", "Produtos e/ou Serviços Adquiridos",
     "ContaAReceberProdutosServicosAdquiridos"},

    {nullptr, "mnuFuncionario", "Funcionario", nullptr},
    {"mnuFuncionario", "mnuFuncionarioComissao", "Comissão", "FuncionarioRelatorioComissao"},
    {"mnuFuncionario", "mnuFuncionarioContaCorrente", "Conta Corrente", "FuncionarioContaCorrente"},
    {"mnuFuncionario", "mnuFuncionarioFuroDeCaixa", "Furo de Caixa", "FuncionarioFuroDeCaixa"},

    {nullptr, "mnuFornecedor", "Fornecedor", nullptr},
    {"mnuFornecedor", "mnuFornecedorContaCorrente", "Conta Corrente", "FornecedorContaCorrente", aguardado},
    {"mnuFornecedor", "mnuFornecedorContaAPagarPendentes", "Contas a pagar pendentes", "RelContaAPagarPendentes",
     aguardado},
    {"mnuFornecedor", "mnuFornecedorContaAPagarLiquidadas", "Contas a pagar liquidadas", "RelContaAPagarLiquidadas",
     aguardado},
    {"mnuFornecedor", "mnuFornecedorDespesas", "Despesas", "RelDespesasFornecedor", aguardado},
    {"mnuFornecedor", "mnuFornecedorNotasFiscaisTodas", "Notas Fiscais de Entrada", "FornecedorNotasFiscaisTodas",
     aguardado},

    {nullptr, "mnuVeiculo", "Veiculo", nullptr},
    {"mnuVeiculo", "mnuVeiculoConsumoDeCombustivel", "Consumo de combustível", "RelConsumoDeCombustivel"},
    {"mnuVeiculo", "mnuVeiculoCupomFiscalACredito", "Cupons fiscais a crédito", "RelatorioCupomFiscalACredito"},

    {nullptr, "mnuCartao", "Cartao", nullptr},
    {"mnuCartao", "mnuCartaoCupomFiscalACredito", "Cupons fiscais a crédito", "RelatorioCupomFiscalACredito"},

    {nullptr, "mnuMapaResumoECF", "Mapa Resumo ECF", nullptr},
    {"mnuMapaResumoECF", "mnuMapaResumoECFFormulario", "Formulário", "ImprimeFormulario"},

    {nullptr, "mnuConBan", "Conta Banco", nullptr},
    {"mnuConBan", "mnuImprimirExtratoContaBanco", "Extrato (não conciliado)", "ImprimirExtratoNaoConciliado"},
    {"mnuConBan", "mnuImprimirExtratoContaBancoConciliado", "Extrato (conciliado)", "ImprimirExtratoConciliado"},
};

}  // namespace

PopUpRelatorios& PopUpRelatorios::instancia()
{
    // Constructed on the first call and shared by all later ones. That call needs a living
    // QApplication, since building the table creates widgets. Destruction comes after main has
    // returned, which is why the base destructor checks for the application before it deletes the
    // menus.
    static PopUpRelatorios holder;
    return holder;
}

// The name given here becomes the object name that goes into error sources: a failure of
// mnuResumoCaixa is reported with a source ending in ", PopUpRelatorios.mnuResumoCaixa_Click". The
// array converts to a span of its full length, so no row count needs updating; the span only
// points at the rows, which therefore have to be static.
PopUpRelatorios::PopUpRelatorios() : PopUpHolder(QStringLiteral("PopUpRelatorios"), itens) {}
