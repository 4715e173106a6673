#include "PopUpRelatorios.h"

namespace {

constexpr bool aguardado = true;

const ItemDoPopUp itens[] = {
    {nullptr, "mnuMapaResumoECF", "Mapa Resumo ECF", nullptr},
    {"mnuMapaResumoECF", "mnuMapaResumoECFFormulario", "Formulário", "ImprimeFormulario"},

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

    {nullptr, "mnuCliente", "Cliente", nullptr},
    {"mnuCliente", "mnuClienteConsumoDeCombustivel", "Consumo de combustível", "RelConsumoDeCombustivel", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteContaCorrente", "Conta Corrente", "ClienteContaCorrente", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteContaAReceberPendente", "Contas a Receber (pendente)", "ClienteContaAReceberPendente",
     aguardado},
    {"mnuCliente", "mnuClienteContaAReceberLiquidada", "Contas a Receber (liquidadas)",
     "ClienteContaAReceberLiquidada", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteCuponsACreditoNaoFaturado", "Cupons a crédito (não faturado)", nullptr},
    {"mnuClienteCuponsACreditoNaoFaturado", "mnuClienteCuponsACreditoNaoFaturadoPlaca", "Agrupado por placa",
     "ClienteCuponsACreditoNaoFaturado", aguardado},
    {"mnuClienteCuponsACreditoNaoFaturado", "mnuClienteCuponsACreditoNaoFaturadoCartao",
     "Agrupado por cartão convênio", "ClienteCuponsACreditoNaoFaturadoCartao", aguardado},
    {"mnuClienteCuponsACreditoNaoFaturado", "mnuClienteCuponsACreditoNaoFaturadoCartaoNaoAprovado",
     "Agrupado por cartão convênio (não aprovado)", "ClienteCuponsACreditoNaoFaturadoCartaoNaoAprovado", aguardado},
    {"mnuCliente", "mnuClienteCuponsACreditoFaturado", "Cupons a credito (faturado)", nullptr},
    {"mnuClienteCuponsACreditoFaturado", "mnuClienteCuponsACreditoFaturadoPlaca", "Agrupado por placa",
     "ClienteCuponsACreditoFaturado", aguardado},
    {"mnuClienteCuponsACreditoFaturado", "mnuClienteCuponsACreditoFaturadoCartao", "Agrupado por cartão convênio",
     "ClienteCuponsACreditoFaturadoCartao", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteEnvelopeComEndereco", "Endereço (Envelope Médio)", "ImprimirEnvelopeComEndereco",
     aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteItensComLiberacaoEOuBloqueioDeVenda", "Itens com liberação e/ou bloqueio de venda",
     "ClienteItensComLiberacaoEOuBloqueioDeVenda", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteComprasComCuponsFiscais", "Compras c/cupons Fiscais (Agrupado por produto)",
     "RelatorioCuponsAgrupadoPorProduto", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteNotasFiscaisFaturamento", "Notas Fiscais (p/faturamento)",
     "ClienteNotasFiscaisFaturamento"},
    {"mnuCliente", "mnuClienteNotasFiscaisTodas", "Notas Fiscais", "ClienteNotasFiscaisTodas", aguardado},
    {"mnuCliente", "mnuClienteProdutoComPrecoDiferenciado", "Produtos c/preço diferenciado",
     "ClienteProdutoComPrecoDiferenciado", aguardado},
    {"mnuCliente", "mnuClienteRecebimentos", "Recebimentos", nullptr},
    {"mnuClienteRecebimentos", "mnuClienteRecebimentoEmCheque", "Em cheque", "RecebimentosEmCheque", aguardado},
    {"mnuClienteRecebimentos", "mnuClienteRecebimentoDeConta", "De Conta a Receber", "ClienteRecebimentoDeConta",
     aguardado},
    {"mnuClienteRecebimentos", "mnuClienteRecebimentoDeVenda", "Recebimentos (de venda)",
     "ClienteRecebimentoDeVenda"},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteIdentificacaoDoCliente", "Identificação do Cliente", "RelIdentificacaoDoCliente",
     aguardado},
    {"mnuCliente", "mnuClienteVeiculo", "Veículos", "ClienteVeiculo", aguardado},
};

}  // namespace

PopUpRelatorios& PopUpRelatorios::instancia()
{
    static PopUpRelatorios holder;
    return holder;
}

PopUpRelatorios::PopUpRelatorios() : PopUpHolder(QStringLiteral("PopUpRelatorios"), itens) {}
