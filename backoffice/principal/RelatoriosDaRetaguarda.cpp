/*
 * Ties report menu rows to the questions asked before each report and to the call that produces
 * it. A row's question step fills a shared set of answers, and returning false ends the command
 * with no report. The report step then takes its arguments from those answers, from small
 * functions standing in for fixed or current values, or from the row's own function. Questions put
 * their dialogs over the command's window, while company and connection come from the one shared
 * system object. The table is handed out whole as a span.
 */
#include "ComandosDeRelatorio.h"

#include "BOEmpresaUsuaria.h"
#include "BOLmc.h"
#include "BOFecDiario.h"
#include "BOSistema.h"
#include "CaixaDeEntrada.h"
#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "DTPicker.h"
#include "DiaMesAno.h"
#include "JanelaAndamento.h"
#include "JanelaFormularioDialogo.h"
#include "Data.h"
#include "FiltroRelatorioClientes.h"
#include "ModuleVarnelo.h"
#include "OpcoesImpressaoLmc.h"
#include "PeriodoHoraMinutoSegundo.h"
#include "RLEmpresaUsuaria.h"
#include "RLFaturamento.h"
#include "RLItemCupomFiscal.h"
#include "RLLmc.h"
#include "RLProduto.h"
#include "ReimpressaoDeNotaFiscal.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"
#include "VOLMC.h"
#include "Variant.h"

namespace {

using C = ComandosDeRelatorio;
using R = ComandosDeRelatorio::Respostas;

// Both are used as question steps, so the local ones below keep the same parameters: the commands
// object, the day-limits flag and the answers to fill.
constexpr auto periodo = &C::periodo;
constexpr auto nenhuma = &C::nenhuma;
// Names for a row's third value, which the period questions take as limitesDoDia. Questions that
// leave that parameter unnamed ignore it, so their rows' value has no effect.
constexpr bool limites = true;
constexpr bool semLimites = false;
// Given last, on three rows only; a row that leaves it out takes the field's default.
constexpr bool relatar364 = true;

// Pointers to answer fields, used as template arguments of relatorio. Their order in a row is the
// order of the report's arguments, so they must follow the report method's own parameter list.
constexpr auto inicio = &R::Dt_Inicial;
constexpr auto fim = &R::Dt_Final;

void cancelado(const QString& texto)
{
    CaixaMensagem::atual().mostrar(texto, QStringLiteral("Cancelado"), vbOKOnly, vbInformation);
}

void exclamar(const QString& texto, const QString& titulo)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbExclamation);
}

// The period's cancel ends it silently, the time window's says so; the
// window's ends are times of 1 January 1900.
bool periodoEHorario(C& c, bool limitesDoDia, R& r)
{
    // The days come first: a cancel here returns before the time window is even built.
    if (!c.pedirDias(false, limitesDoDia, r))
        return false;
    PeriodoHoraMinutoSegundo horario(&c.janela());
    horario.MostrarModal();
    if (horario.Fl_Cancelado) {
        cancelado(QStringLiteral("Relatório Cancelado pelo usuário"));
        return false;
    }
    // Only the time of day is taken from the pickers and their date is dropped: 14:30 picked on
    // any date becomes 1 January 1900 14:30. The days travel separately, in the answers pedirDias
    // filled.
    const QDate base(1900, 1, 1);
    r.Hr_Inicial = Data::civil(base, horario.Hr_Inicial()->Value().time());
    r.Hr_Final = Data::civil(base, horario.Hr_Final()->Value().time());
    return true;
}

// The book's options after the period; their cancel says nothing.
bool periodoEOpcoesDoLivro(C& c, bool limitesDoDia, R& r)
{
    if (!C::periodo(c, limitesDoDia, r))
        return false;
    OpcoesImpressaoLmc opcoes(&c.janela());
    opcoes.MostrarModal();
    // Copied even when the options were cancelled; the false returned next keeps the value from
    // being used.
    r.Ic_ImprimirNumeroPagina = opcoes.Ic_ImprimirNumeroPagina();
    return !opcoes.Ic_Cancelar;
}

// A receivable's number asked until it is one; an empty answer (Cancel
// too) says so and ends. A number past 32 bits fails the command.
bool pedirConta(const QString& pergunta, int32_t& numero)
{
    // Two ways out: an empty answer returns false with numero untouched, and a numeric one returns
    // true. Anything else, such as "abc", gets the message and the same question again.
    for (;;) {
        const QString resposta = CaixaDeEntrada::perguntar(pergunta, QStringLiteral("Informe"));
        if (resposta.isEmpty()) {
            cancelado(QStringLiteral("Cancelado pelo usuário"));
            return false;
        }
        // Tested before the conversion, so text that is no number leads to asking again. The test
        // looks at form and not at size: 3000000000 passes it, then is too large for paraLong.
        if (Variant(resposta).ehNumerico()) {
            numero = Variant(resposta).paraLong();
            return true;
        }
        exclamar(QStringLiteral("O número digitado, não é um número válido. Redigite"),
                 QStringLiteral("Número inválido"));
    }
}

bool faixaDeContas(C&, bool, R& r)
{
    // The || stops at the first cancel, so giving up on the initial number never brings up the
    // second question.
    if (!pedirConta(QStringLiteral("Digite o número da conta a receber inicial"), r.Cd_ContaAReceberInicial) ||
        !pedirConta(QStringLiteral("Digite o número da conta a receber final"), r.Cd_ContaAReceberFinal))
        return false;
    // Equal ends are accepted: 15 to 15 is a range of one account. With 20 to 15 the command ends
    // after the message, and the numbers are not asked again.
    if (r.Cd_ContaAReceberFinal >= r.Cd_ContaAReceberInicial)
        return true;
    exclamar(QStringLiteral("Você digitou o número de conta a receber inicial, maior que o final. Relatório cancelado."),
             QStringLiteral("conta a receber inicial maior que final"));
    return false;
}

// Every customer or only those allowed a signed coupon; cancelled, or
// neither box checked, ends it silently.
bool filtroDeClientes(C& c, bool, R& r)
{
    FiltroRelatorioClientes filtro(&c.janela());
    filtro.MostrarModal();
    if (filtro.Ic_Cancelar)
        return false;
    // The box for everybody wins: with both checked the report is not narrowed.
    if (filtro.chkTodos().Value() == 1) {
        r.Ic_SomenteCFAssinado = false;
        return true;
    }
    // With the first box clear, the second decides both things at once: checked, it narrows the
    // report and lets it run; clear, the false is returned as the end of the command.
    r.Ic_SomenteCFAssinado = filtro.chkIncluirClienteCupomFiscalLiberado().Value() == 1;
    return r.Ic_SomenteCFAssinado;
}

// On Yes the costs of every product sold since the day after the last
// closing (read again) are recalculated before the report, whatever the
// period; neither result is shown.
bool periodoERecalculo(C& c, bool limitesDoDia, R& r)
{
    if (!C::periodo(c, limitesDoDia, r))
        return false;
    // The second button is the default, so a plain Enter answers No. No is not a cancel: it
    // returns true and the report runs on the costs as they stand.
    if (CaixaMensagem::atual().mostrar(QStringLiteral("Deseja recalcular preços de custo?"),
                                       QStringLiteral("Recalcular preço de custo"), vbYesNo, vbQuestion,
                                       vbDefaultButton2) != vbYes)
        return true;
    // Must come before the closing date is used below, which is read from the company this call
    // refreshes. With a last closing on 10 March the recalculation starts at 11 March.
    ModuleVarnelo::ConsultarEmpresaUsuaria();
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    BOFecDiario fechamento;
    fechamento.setObBOSistema(&sistema);
    fechamento.ObVO().Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    QString resultado;
    fechamento.VerificarTodosProdutosVendidosEAtualizarEstoque(
        sistema.ObBOEmpresaUsuaria().ObVO().Dt_UltimoFechamento.addDays(1), resultado);
    return true;
}

// Stands where a field pointer would in a row, for a report argument nobody is asked for; it takes
// the answers only to fit that place.
QString reimpressao(const R&)
{
    return QStringLiteral("REIMPRESSÃO");
}

bool verdadeiro(const R&)
{
    return true;
}

// The invoice's number asked, the invoice read and named in a question
// before its print: the command's own steps, in the back office's words.
void reimprimirNota(BOSistema& sistema, const R&)
{
    // Asks for the number itself, which is why its row has no question step.
    ReimpressaoDeNotaFiscal::executar(
        sistema,
        {QStringLiteral("Digite o numero da nota fiscal"), QStringLiteral("Numero nota fiscal"),
         QStringLiteral("O valor digitado nao e um numero valido"), QStringLiteral("Numero invalido")},
        QStringLiteral("Principal.mnuRelAdmNotaFiscalReimpressao_Click"), ModuleVarnelo::TituloAplicacao);
}

// The user company current when the command runs.
int32_t empresaAtual(const R&)
{
    // Read at each call and not stored in the table, which is built once while the company can be
    // changed from the toolbar.
    return ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

// Every day's tank stock up to today, computed under the command's own
// bracket, which stays open across the report and closes with the command;
// the wait window gone in every case, before any message. A failed
// calculation says so and shows no report.
bool estoqueDosTanquesCalculado(C&, bool, R&)
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    sistema.AbrirConexao(QStringLiteral("Principal.mnuRelEstoqueCombustiveisAtual_Click"));
    // Declared outside the block, because the result is needed after the wait window is destroyed
    // at the block's end.
    bool calculado = false;
    {
        JanelaFormularioDialogo espera;
        espera.setLblMensagem(QStringLiteral("Calculando estoque tanques"));
        espera.Show();
        espera.Refresh();
        // Gives the interface a turn before the calculation, which holds this thread until it
        // returns; without it the wait message might not get painted.
        Relogio::atual().cederInterface();
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        QString resultado;
        calculado = lmc.CalcularEstoqueSistemaTubulacao(false, false, resultado, nullptr);
    }
    if (!calculado)
        exclamar(QStringLiteral("Erro no calculo dos estoques dos sistemas de tubulação"),
                 QStringLiteral("Erro cálculo estoque"));
    return calculado;
}

// The company read again first, also when the day is then cancelled; the
// day asked, preset to today.
bool diaDoEstoque(C& c, bool, R& r)
{
    ModuleVarnelo::ConsultarEmpresaUsuaria();
    DiaMesAno dia(&c.janela());
    // The time is cut off here and again when the answer is read, so the report gets a bare day.
    dia.Dt_Referencia()->setValue(Data::semHora(Relogio::atual().agora()));
    dia.MostrarModal();
    if (dia.Fl_Cancelado) {
        cancelado(QStringLiteral("Relatório Cancelado pelo usuário"));
        return false;
    }
    r.Dt_Referencia = Data::semHora(dia.Dt_Referencia()->Value());
    return true;
}

// The stock at the asked day, of these signs, with a progress window of its
// own that goes whatever happens.
template <bool positivo, bool negativo>
void estoqueNoDia(BOSistema& sistema, const R& r)
{
    // Declared before the report object, so it is destroyed after it and outlives the call that
    // receives it.
    JanelaAndamento andamento;
    RLEmpresaUsuaria relatorio;
    relatorio.setObBOSistema(sistema);
    // Takes the same three values, in the same order, as the report call below; change the two
    // together. The signs are template parameters so that three rows can share this body as plain
    // functions.
    C::entregar({r.Dt_Referencia, positivo, negativo});
    relatorio.RelatorioCardexAntigo(r.Dt_Referencia, positivo, negativo, andamento);
}

using E = RLEmpresaUsuaria;
using I = RLItemCupomFiscal;

// Each row reads as menu name, question, day limits, report, then the optional flag. For
// mnuRelAdmFatRelacaoCupons, answers 15 and 20 pass faixaDeContas, and the report's arguments are
// 15, 20, "REIMPRESSÃO" and true. The question must fill every answer field its report names.
const C::Linha linhas[] = {
    {"mnuRelAdmAbaProdutividade", periodo, semLimites, relatorio<&E::RelatorioProdutividadeAbastecimento, inicio, fim>},
    {"mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia", periodo, limites,
     relatorio<&E::RelatorioAbastecimentoAgrupadosPorDia, inicio, fim>},
    {"mnuRelAdmRecebimentoPorPeriodoAgrupadoPorProduto", periodo, limites,
     relatorio<&E::RelatorioAbastecimentoAgrupadosPorProduto, inicio, fim>},
    {"mnuRelAdmRecebimentoPorPeriodoEIntervaloDeHorario", periodoEHorario, limites,
     relatorio<&E::RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento, inicio, fim, &R::Hr_Inicial,
               &R::Hr_Final>},
    {"mnuRelConciliacaoEstoquesDeCombustiveis", periodo, limites,
     relatorio<&E::RelatorioConciliacaoTanques, inicio, fim>},
    {"mnuRelatorioContEstSomentePositivo", diaDoEstoque, semLimites, estoqueNoDia<true, false>},
    {"mnuRelatorioContEstSomenteNegativo", diaDoEstoque, semLimites, estoqueNoDia<false, true>},
    {"mnuRelatorioContEstPositivoENegativo", diaDoEstoque, semLimites, estoqueNoDia<true, true>},
    {"mnuRelEstoqueCombustiveisAtual", estoqueDosTanquesCalculado, semLimites, relatorio<&E::RelatorioEstoqueSisTubulacao>,
     relatar364},
    {"mnuRelAdmFatRelacaoFaturas", periodo, semLimites, relatorio<&E::RelatorioFaturamentoSintetico, inicio, fim>},
    {"mnuRelClientesGeral", filtroDeClientes, semLimites,
     relatorio<&E::RelatorioClientesComercializacao, &R::Ic_SomenteCFAssinado>},
    {"mnuRelAdmCupomFiscalGeralTodos", periodo, semLimites, relatorio<&E::RelatorioCupomFiscal, inicio, fim>},
    {"mnuRelAdmCupomFiscalServicoTodos", periodo, semLimites, relatorio<&E::RelatorioCupomFiscalDeServico, inicio, fim>},
    {"mnuRelAdmCupomFiscalServicoSemEmissaoNF", periodo, semLimites,
     relatorio<&E::RelatorioCupomFiscalDeServicoSemEmissaoNF, inicio, fim>},
    {"mnuRelAdmFatRelacaoCupons", faixaDeContas, semLimites,
     relatorio<&RLFaturamento::RelatorioCuponsACreditoFaturado, &R::Cd_ContaAReceberInicial,
               &R::Cd_ContaAReceberFinal, reimpressao, verdadeiro>,
     relatar364},
    {"mnuRelAdmHistoricoPrecoCombustivel", periodo, semLimites,
     relatorio<&E::RelatorioHistoricoPrecosCombustiveis, inicio, fim>},
    {"mnuRelFiscalKardex", periodo, semLimites, relatorio<&E::RelatorioKardexAnalitico, inicio, fim>},
    {"mnuRelAdmLMC", periodoEOpcoesDoLivro, semLimites,
     relatorio<&RLLmc::ImprimirLmcTodosCombustiveis, inicio, fim, &R::Ic_ImprimirNumeroPagina>},
    {"mnuRelEstoqueCombustiveisPeriodo", periodo, semLimites,
     relatorio<&E::RelatorioEstoqueSisTubulacaoPorPerido, inicio, fim>},
    {"mnuRelGerMargemDeContribuicao", periodoERecalculo, semLimites,
     relatorio<&E::RelatorioMargemDeContribuicao, inicio, fim>},
    {"mnuRelAdmNotaEntradaPorPeriodoEmissao", periodo, semLimites,
     relatorio<&E::RelatorioNotasFiscaisDeEntrada, inicio, fim>},
    {"mnuRelAdmNotaEntradaPorPeriodoEntrega", periodo, semLimites,
     relatorio<&E::RelatorioNotasFiscaisDeEntradaPorPeriodoEntrega, inicio, fim>},
    {"mnuRelAdmNotaSaida", periodo, semLimites, relatorio<&E::RelatorioNotasFiscaisDeSaida, inicio, fim>},
    {"mnuRelAdmPrecos", nenhuma, semLimites, relatorio<&RLProduto::RelatorioProdutosComPreco, empresaAtual>},
    {"mnuRelAdmPrecosServicos", nenhuma, semLimites, relatorio<&RLProduto::RelatorioServicosComPreco>},
    {"mnuRelAdmTransfEmbalagemAutomatica", nenhuma, semLimites,
     relatorio<&E::RelatorioTransferenciaEmbalagemAutomatica>},
    {"mnuRelAdmTransfEmbalagemTodas", nenhuma, semLimites, relatorio<&E::RelatorioTransferenciaEmbalagemTodas>},
    {"mnuRelAdmNotaFiscalReimpressao", nenhuma, semLimites, reimprimirNota, relatar364},
    {"mnuContVendaPorGrupoGeral", periodo, semLimites, relatorio<&I::RelatorioDeVendasAgrupadosPorGrupoProduto, inicio, fim>},
    {"mnuContVendaPorGrupoAgrupadoDia", periodo, semLimites,
     relatorio<&I::RelatorioDeVendasAgrupadosPorGrupoProdutoAgrupadoPorDia, inicio, fim>},
    {"mnuContVendaPorNaturezaGeral", periodo, semLimites,
     relatorio<&I::RelatorioDeVendasAgrupadosPorNaturezaProduto, inicio, fim>},
    {"mnuContVendaPorNaturezaAgrupadoDia", periodo, semLimites,
     relatorio<&I::RelatorioDeVendasAgrupadosPorNaturezaProdutoAgrupadoPorDia, inicio, fim>},
};

}  // namespace

std::span<const ComandosDeRelatorio::Linha> relatoriosDaRetaguarda()
{
    // A view and not a copy: the array has static storage, so the span stays valid after the
    // return.
    return linhas;
}
