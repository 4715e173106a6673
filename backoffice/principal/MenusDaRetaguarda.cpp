/*
 * Holds the main window's menu tree as data, one row per entry, and the list of entries that open
 * a screen. The number leading a row is its depth, and a row belongs under the nearest earlier row
 * one level up, so moving a row can change its parent. The window builds its menus from the first
 * table, goes through it again to show or hide the grouped rows, and connects the names of the
 * second to its screen factories. Both sides meet only through the entry names, which therefore
 * have to agree letter by letter with the names used there.
 */
#include "Principal.h"

namespace {

using L = LinhaDeMenu<Principal>;
using P = Principal;
// Goes in a row's fifth field, after the shortcut. Hiding a heading is enough to put its whole
// submenu out of reach: mnuRelAdmCliente is hidden while mnuRelClientesGeral below it says false,
// and that report still can't be picked from the menu. To bring back such a branch, change the
// heading and then check what each child says for itself.
constexpr bool oculta = true;
// Goes in the eighth and last field used here, so a row that needs it has to spell out the ones
// before it: mnuRelAdmAbaPendenteNoDia writes nullptr, false, nullptr and 0 first. The fields are
// positional, and bool and int convert to each other silently, so a value one place off can
// compile and mean something else.
constexpr bool aguardada = true;
// Marks the entries that depend on the current company's activity selling fuel. The window sets
// their visibility from Ic_VendeCombustiveis at load and after a change of company, overriding
// whatever it was before. For that reason no row carries both a group and oculta: the group's
// setting would show the hidden row as soon as the flag was true. On a heading such as
// mnuRelAdmRecebimento the mark covers the submenu too, so its children don't repeat it.
constexpr int combustivel = Principal::PorCombustivel;
// Marks the packaging transfer entries in the same field, driven by the company's own
// Ic_UtilizaTransferenciaEmbalagem and not by its activity. A row holds one group value, compared
// for equality, so an entry can follow the fuel flag or the packaging flag but not both. Rows with
// 0 or no value here are left alone by that pass.
constexpr int embalagem = Principal::PorEmbalagem;

// The rows marked aguardada carry a command or a screen that comes later:
// shown disabled and saying so. Hidden rows stay hidden, but the cash
// closing's, the users' and the customers', each its screen's one way in.
// The report rows' commands are the lines of relatoriosDaRetaguarda().
const L menus[] = {
    {0, "mnuCadastro", "&Cadastro"},
    {1, "mnuCadBomba", "Bomba", nullptr, false, nullptr, combustivel},
    {1, "mnuCadCliente", "Cliente"},
    // Shown: the payment terms have no other way in.
    {1, "mnuCadComercializacao", "Comercialização"},
    {2, "mnuCadastroCondicaoPagamento", "Condição de pagamento"},
    // The special prices' one way in.
    {2, "mnuCadastroPrecoDiferenciado", "Preço diferenciado"},
    {1, "mnuCadFornecedor", "Fornecedor"},
    {1, "mnuCadGrupoProdutoServico", "Grupo Produto / Serviço"},
    {1, "mnuCadGrupoNBM", "Grupo NBM"},
    {1, "mnuCadNaturezaProduto", "Natureza de Produto"},
    {1, "mnuCadProdutoServico", "Produto / Serviço"},
    {1, "mnuCadTransferenciaEmbalagem", "Transferencia de Embalagem", nullptr, false, nullptr, embalagem},
    {1, "mnuCadUsuario", "Usuário"},

    {0, "mnuMovimento", "&Movimento"},
    {1, "mnuMovAbastecimento", "Abastecimento", nullptr, false, nullptr, combustivel},
    {1, "mnuCadCaixa", "Caixa Vendas/Recebimento Contas"},
    {1, "mnuMovConciliacaoEstoquesDeCombustiveis", "Conciliação dos Tanques", nullptr, false, nullptr, combustivel},
    {1, "mnuMovCupomFiscal", "Cupom Fiscal"},
    // Shown: the commitments have no other way in.
    {1, "mnuMovEmpenho", "Empenho"},
    // Shown: the billing of credit sales has no other way in.
    {1, "mnuMovFaturamento", "Faturamento"},
    {2, "mnuMovFaturamentoAutomatico", "Automatico"},
    {2, "mnuMovFaturamentoSeletivo", "Seletivo"},
    {1, "mnuMovInventarioEstoque", "Inventário de estoque"},
    {2, "mnuMovInventarioEstoqueGerarArquivoExcel", "Gerar arquivo Excel"},
    {3, "mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo", "Por faixa de código de produto", nullptr, false,
     &P::mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo_Click},
    {3, "mnuMovInventarioEstoqueGerarArquivoExcelPorGrupo", "Por Grupo Produto", nullptr, false,
     &P::mnuMovInventarioEstoqueGerarArquivoExcelPorGrupo_Click},
    {3, "mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos", "Todos produtos", nullptr, false,
     &P::mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos_Click},
    {2, "mnuMovInventarioEstoqueImportarDeArquivoExcel", "Importar de arquivo Excel", nullptr, oculta,
     &P::mnuMovInventarioEstoqueImportarDeArquivoExcel_Click},
    {1, "mnuMovLmc", "Lmc"},
    {2, "mnuLmcInclusao", "Inclusão", nullptr, false, &P::mnuLmcInclusao_Click, 0},
    {2, "mnuLmcExclusao", "Exclusão", nullptr, false, &P::mnuLmcExclusao_Click, 0},
    {1, "mnuMovMapaResumoECF", "Mapa Resumo ECF"},
    {1, "mnuMovMovimentoDiario", "Movimento Diário"},
    {2, "mnuMovimentoFechamento", "Fechamento"},
    {3, "mnuMovConferenciaMovimentoDiario", "Conferência", nullptr, false, &P::mnuMovConferenciaMovimentoDiario_Click, 0},
    {3, "mnuMovFechamentoDiario", "Inclusão", nullptr, false, &P::mnuMovFechamentoDiario_Click, 0},
    {3, "mnuMovExclusaoFechamentoDiario", "Exclusao", nullptr, false, &P::mnuMovExclusaoFechamentoDiario_Click, 0},
    {2, "mnuMovGeracaoMapaResumoECF", "Gerar Mapa Resumo ECF", nullptr, false, &P::mnuMovGeracaoMapaResumoECF_Click},
    {1, "mnuMovNotaEntrada", "Nota Entrada"},
    {2, "mnuMovNotaEntradaCompra", "Compra"},
    {1, "mnuMovNotaSaida", "Nota de saída"},
    {1, "mnuMovNotaSaidaDeCupom", "Nota de saída de Cupom Fiscal"},
    {1, "mnuSeparador1", "-"},
    {1, "MnuMovimentoTrocaSenha", "&Mudar Senha", nullptr, false, &P::MnuMovimentoTrocaSenha_Click},
    {1, "mnuMovMudarUsuario", "Mudar Usuário", "Ctrl+F5", false, &P::mnuMovMudarUsuario_Click},

    {0, "mnuRelatorio", "&Relatório"},
    {1, "mnuRelAdmRecebimento", "Abastecimentos", nullptr, false, nullptr, combustivel},
    // No report answers this entry: disabled, saying so.
    {2, "mnuRelAdmAbaPendenteNoDia", "Pendentes no Dia", nullptr, false, nullptr, 0, aguardada},
    {2, "mnuRelAdmAbaProdutividade", "Produtividade", nullptr, oculta},
    {2, "mnuRelAdmAbaResumoVendaDia", "Resumo Venda no Dia", nullptr, oculta},
    {2, "mnuRelAdmAbaResumoVendaDiaAgrupadoCaixa", "Resumo Venda no Dia (Agrupado por Caixa)", nullptr, oculta},
    {2, "mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia", "Por período (Agrupado por dia)", nullptr, false},
    {2, "mnuRelAdmRecebimentoPorPeriodoAgrupadoPorProduto", "Por período (Agrupado por produto)", nullptr, false},
    {2, "mnuRelAdmRecebimentoPorPeriodoEIntervaloDeHorario", "Por período e intervalo de horário", nullptr, false},
    {1, "mnuRelAdmCaixa", "Caixas Vendas/Recebimentos (Aberto por período)", nullptr, oculta},
    {1, "mnuRelAdmCliente", "Clientes", nullptr, oculta},
    {2, "mnuRelClientesGeral", "Geral", nullptr, false},
    {1, "mnuRelConciliacaoEstoquesDeCombustiveis", "Conciliação dos Tanques"},
    {1, "mnuRelAdmCupomFiscal", "Cupons Fiscal"},
    {2, "mnuRelFiscalCuponsFiscais", "Geral", nullptr, false},
    {2, "mnuRelAdmCupomFiscalGeral", "Com venda de Produtos ou Serviços"},
    {3, "mnuRelAdmCupomFiscalGeralTodos", "Todos (período)", nullptr, false},
    {3, "mnuRelAdmCupomFiscalGeralCredito", "Somente a crédito", nullptr, oculta},
    {2, "mnuRelAdmCupomFiscalServico", "Com venda de Serviços"},
    {3, "mnuRelAdmCupomFiscalServicoTodos", "Todos (período)", nullptr, false},
    {3, "mnuRelAdmCupomFiscalServicoSemEmissaoNF", "Somente sem emissão de NF (periodo)", nullptr, false},
    {1, "mnuRelatorioEstoque", "Estoque"},
    {2, "mnuRelatorioContEstSomentePositivo", "Somente Positivo"},
    {2, "mnuRelatorioContEstSomenteNegativo", "Somente Negativo"},
    {2, "mnuRelatorioContEstPositivoENegativo", "Positivo e Negativo"},
    {1, "mnuRelEstoqueCombustiveisAtual", "Estoque de combustíveis"},
    {1, "mnuRelAdmFaturamento", "Faturamento", nullptr, oculta},
    {2, "mnuRelAdmFatRelacaoFaturas", "Relação de Faturas (Sintético)"},
    {2, "mnuRelAdmFatRelacaoCupons", "Relação de cupons", nullptr, false},
    {1, "mnuRelAdmHistoricoPrecoCombustivel", "Histórico dos Preços dos Combustíveis", nullptr, oculta},
    {1, "mnuRelFiscalKardex", "Kardex Sintético"},
    {1, "mnuRelAdmLMC", "Lmc", nullptr, false, nullptr, combustivel},
    {1, "mnuRelGerMargemDeContribuicao", "Margem de contribuição ", nullptr, oculta},
    {1, "mnuMovimentoCombustiveis", "Movimento de Combustíveis"},
    {2, "mnuRelEstoqueCombustiveisPeriodo", "Venda, compra, perda, sobra e estoque"},
    {1, "mnuRelAdmNotaEntrada", "Notas Fiscal de Entrada"},
    {2, "mnuRelAdmNotaEntradaPorPeriodoEmissao", "Por Período de Emissão", nullptr, false},
    {2, "mnuRelAdmNotaEntradaPorPeriodoEntrega", "Por Período de Entrega", nullptr, false},
    {1, "mnuRelAdmNotaSaida", "Notas Fiscal de Saída", nullptr, false},
    {1, "mnuRelPrecos", "Preços"},
    {2, "mnuRelAdmPrecos", "Produtos e Serviços", nullptr, false},
    {2, "mnuRelAdmPrecosServicos", "Serviços", nullptr, false},
    {1, "mnuRelAdmNotaFiscalReimpressao", "Reimpressao Nota Fiscal de Saída", nullptr, false},
    {1, "mnuRelAdmTransfEmbalagem", "Transferencia de Embalagem", nullptr, false, nullptr, embalagem},
    {2, "mnuRelAdmTransfEmbalagemAutomatica", "Automática"},
    {2, "mnuRelAdmTransfEmbalagemTodas", "Todas"},
    {1, "mnuContRegistroServicos", "Registro de Serviços", nullptr, oculta},
    {1, "mnuContVendaPorGrupo", "Venda por Grupo", nullptr, oculta},
    {2, "mnuContVendaPorGrupoGeral", "Geral", nullptr, false},
    {2, "mnuContVendaPorGrupoAgrupadoDia", "Agrupado por dia", nullptr, false},
    {1, "mnuContVendaPorNatureza", "Venda por Natureza do Produto", nullptr, oculta},
    {2, "mnuContVendaPorNaturezaGeral", "Geral", nullptr, false},
    {2, "mnuContVendaPorNaturezaAgrupadoDia", "Agrupado por dia", nullptr, false},
    {1, "mnuRelGerVendaDeCombustiveis", "Vendas de Combustívies", nullptr, oculta},
    {1, "mnuRelGerVendaDeServicos", "Vendas de Serviços", nullptr, oculta},

    {0, "mnuIntegracao", "Integração"},
    {1, "mnuImportacao", "&Importação"},
    {2, "mnuImportacaoVendas", "Vendas", nullptr, false, &P::mnuImportacaoVendas_Click},
    {1, "mnuExportacao", "&Exportação"},
    {2, "mnuExpFisProdutos", "Cadastro de produtos", nullptr, false, &P::mnuExpFisProdutos_Click},
    {2, "mnuExpFisGAM", "GAM", nullptr, false, &P::mnuExpFisGAM_Click},
    {2, "mnuExpFisRegistroSaida", "Registro de Saída", nullptr, oculta},
    {2, "mnuExpFisSintegra", "Sintegra"},
    {3, "mnuExpFisSintegraInicial", "Inicial", nullptr, false, &P::mnuExpFisSintegraInicial_Click},
    {3, "mnuExpFisSintegraRetificacao", "Retificação", nullptr, false, &P::mnuExpFisSintegraRetificacao_Click},

    {0, "mnuFerramentas", "Ferramentas"},
    {1, "mnuFerramentasRecalcularEstoque", "Recalcular estoque", nullptr, false,
     &P::mnuFerramentasRecalcularEstoque_Click},
    {1, "mnuConErros", "Log de Erros", nullptr, false, &P::mnuConErros_Click},

    {0, "mnuConfiguracoes", "C&onfiguração"},
    {1, "mnuConfiguracoesAparencia", "Aparência", nullptr, false, &P::mnuConfiguracoesAparencia_Click},
    {1, "mnuConfiguracoesBancoDeDados", "Banco de Dados", nullptr, false, &P::mnuConfiguracoesBancoDeDados_Click},
    {1, "mnuConfiguracoesEmpresaUsuaria", "Empresa Usuária"},
    {1, "mnuConfiguracoesimpressora", "Impressora"},
    {2, "mnuConfiguracoesimpressoraBoleta", "Boleta", nullptr, false, &P::mnuConfiguracoesimpressoraBoleta_Click},
    {2, "mnuConfiguracoesimpressoraNotaFiscal", "Nota Fiscal", nullptr, false,
     &P::mnuConfiguracoesimpressoraNotaFiscal_Click},
    {2, "mnuConfiguracoesimpressoraDoc", "Relatório", nullptr, false, &P::mnuConfiguracoesimpressoraDoc_Click},
    {1, "mnuPreferencias", "Preferências"},
    // These two are the editing part's own, put in their places.
    {2, "mnuMostrarOpcoesDeEdicao", "Mostra opções de edição", "F2"},
    {2, "mnuPreferenciaPassarPorTravarDestravar", "Passar pela opção de travar/destravar campo", "F3", oculta},

    {0, "mnuJanelas", "&Janelas"},

    {0, "mnuAjuda", "&Ajuda"},
    {1, "mnuAjudaConteudo", "Conteudo", nullptr, false, &P::mnuAjudaConteudo_Click},
    {1, "mnuAjudaSobreVexo", "Sobre Vexo", nullptr, false, &P::mnuAjudaSobreVexo_Click},
};

// The 23 rows whose command opens a register or movement screen, a new
// instance each time.
const char* const abridores[] = {
    "mnuCadBomba",
    "mnuCadCliente",
    "mnuCadastroCondicaoPagamento",
    "mnuCadastroPrecoDiferenciado",
    "mnuCadFornecedor",
    "mnuCadGrupoProdutoServico",
    "mnuCadGrupoNBM",
    "mnuCadNaturezaProduto",
    "mnuCadProdutoServico",
    "mnuCadTransferenciaEmbalagem",
    "mnuCadUsuario",
    "mnuMovAbastecimento",
    "mnuCadCaixa",
    "mnuMovConciliacaoEstoquesDeCombustiveis",
    "mnuMovCupomFiscal",
    "mnuMovEmpenho",
    "mnuMovFaturamentoAutomatico",
    "mnuMovFaturamentoSeletivo",
    "mnuMovMapaResumoECF",
    "mnuMovNotaEntradaCompra",
    "mnuMovNotaSaida",
    "mnuMovNotaSaidaDeCupom",
    "mnuConfiguracoesEmpresaUsuaria",
};

}  // namespace

// Gives the rows in table order, which is the order the tree depends on. The main window calls it
// when building the menus and again each time the options of the economic activity are applied;
// since both passes see the same rows, a new grouped row needs no further code to be shown and
// hidden. The first pass must come before anything looks an entry up by name.
std::span<const LinhaDeMenu<Principal>> menusDaRetaguarda()
{
    // The span only points at the table, which has static storage, so callers may keep it or
    // references to its rows for as long as the program runs. The rows are const: visibility
    // changes are made on the menu actions, never here.
    return menus;
}

// Names the entries that the window connects to abrirTela. A name listed here has no handler in
// its menu row, so one click has one response. To add a screen, put the row in the table, the name
// in this list and a factory in the window's constructor: without the factory the click finds
// nothing to open, and without the name here the factory is stored but no click reaches it.
std::span<const char* const> abridoresDeTela()
{
    // The order of these names has no effect, unlike that of the menu rows, because each is looked
    // up on its own. A repeated name would be connected twice and open two screens for one click.
    return abridores;
}
