#include "ComandosDeRelatorio.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "CaixaDeEntrada.h"
#include "CaixaMensagem.h"
#include "DTPicker.h"
#include "Data.h"
#include "ModuleVarnelo.h"
#include "OpcoesImpressaoLmc.h"
#include "PeriodoHoraMinutoSegundo.h"
#include "RLEmpresaUsuaria.h"
#include "RLFaturamento.h"
#include "RLItemCupomFiscal.h"
#include "RLLmc.h"
#include "RLProduto.h"
#include "ReimpressaoDeNotaFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "Variant.h"

namespace {

using C = ComandosDeRelatorio;
using R = ComandosDeRelatorio::Respostas;

constexpr auto periodo = &C::periodo;
constexpr auto nenhuma = &C::nenhuma;
constexpr bool limites = true;
constexpr bool semLimites = false;
constexpr bool relatar364 = true;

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
    if (!c.pedirDias(false, limitesDoDia, r))
        return false;
    PeriodoHoraMinutoSegundo horario(&c.janela());
    horario.MostrarModal();
    if (horario.Fl_Cancelado) {
        cancelado(QStringLiteral("Relatório Cancelado pelo usuário"));
        return false;
    }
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
    r.Ic_ImprimirNumeroPagina = opcoes.Ic_ImprimirNumeroPagina();
    return !opcoes.Ic_Cancelar;
}

// A receivable's number asked until it is one; an empty answer (Cancel
// too) says so and ends. A number past 32 bits fails the command.
bool pedirConta(const QString& pergunta, int32_t& numero)
{
    for (;;) {
        const QString resposta = CaixaDeEntrada::perguntar(pergunta, QStringLiteral("Informe"));
        if (resposta.isEmpty()) {
            cancelado(QStringLiteral("Cancelado pelo usuário"));
            return false;
        }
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
    if (!pedirConta(QStringLiteral("Digite o número da conta a receber inicial"), r.Cd_ContaAReceberInicial) ||
        !pedirConta(QStringLiteral("Digite o número da conta a receber final"), r.Cd_ContaAReceberFinal))
        return false;
    if (r.Cd_ContaAReceberFinal >= r.Cd_ContaAReceberInicial)
        return true;
    exclamar(QStringLiteral("Você digitou o número de conta a receber inicial, maior que o final. Relatório cancelado."),
             QStringLiteral("conta a receber inicial maior que final"));
    return false;
}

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
    ReimpressaoDeNotaFiscal::executar(
        sistema,
        {QStringLiteral("Digite o numero da nota fiscal"), QStringLiteral("Numero nota fiscal"),
         QStringLiteral("O valor digitado nao e um numero valido"), QStringLiteral("Numero invalido")},
        QStringLiteral("Principal.mnuRelAdmNotaFiscalReimpressao_Click"), ModuleVarnelo::TituloAplicacao);
}

// The user company current when the command runs.
int32_t empresaAtual(const R&)
{
    return ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

using E = RLEmpresaUsuaria;
using I = RLItemCupomFiscal;

const C::Linha linhas[] = {
    {"mnuRelAdmAbaProdutividade", periodo, semLimites, relatorio<&E::RelatorioProdutividadeAbastecimento, inicio, fim>},
    {"mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia", periodo, limites,
     relatorio<&E::RelatorioAbastecimentoAgrupadosPorDia, inicio, fim>},
    {"mnuRelAdmRecebimentoPorPeriodoAgrupadoPorProduto", periodo, limites,
     relatorio<&E::RelatorioAbastecimentoAgrupadosPorProduto, inicio, fim>},
    {"mnuRelAdmRecebimentoPorPeriodoEIntervaloDeHorario", periodoEHorario, limites,
     relatorio<&E::RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento, inicio, fim, &R::Hr_Inicial,
               &R::Hr_Final>},
    {"mnuRelAdmFatRelacaoCupons", faixaDeContas, semLimites,
     relatorio<&RLFaturamento::RelatorioCuponsACreditoFaturado, &R::Cd_ContaAReceberInicial,
               &R::Cd_ContaAReceberFinal, reimpressao, verdadeiro>,
     relatar364},
    {"mnuRelAdmLMC", periodoEOpcoesDoLivro, semLimites,
     relatorio<&RLLmc::ImprimirLmcTodosCombustiveis, inicio, fim, &R::Ic_ImprimirNumeroPagina>},
    {"mnuRelAdmPrecos", nenhuma, semLimites, relatorio<&RLProduto::RelatorioProdutosComPreco, empresaAtual>},
    {"mnuRelAdmPrecosServicos", nenhuma, semLimites, relatorio<&RLProduto::RelatorioServicosComPreco>},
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
    return linhas;
}
