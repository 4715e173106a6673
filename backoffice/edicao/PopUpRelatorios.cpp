#include "PopUpRelatorios.h"

namespace {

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
};

}  // namespace

PopUpRelatorios& PopUpRelatorios::instancia()
{
    static PopUpRelatorios holder;
    return holder;
}

PopUpRelatorios::PopUpRelatorios() : PopUpHolder(QStringLiteral("PopUpRelatorios"), itens) {}
