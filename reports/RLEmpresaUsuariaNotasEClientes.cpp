/*
 * Prints invoice, coupon, margin and stock movement reports over a period, and customer lists. It
 * also holds two helpers that many reports of the class go through: doPeriodo builds the title and
 * hands both dates to daEmpresa, which puts the current company's key first and runs the report
 * inside membro. Reports whose values don't fit that pattern, or that set the layout's caption,
 * call QuadroDoRelatorio themselves.
 */
#include "RLEmpresaUsuaria.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"
#include "TituloDoPeriodo.h"

void RLEmpresaUsuaria::daEmpresa(const char* nome, Layout (*fabrica)(), const char* comando, QList<Variant> depois,
                                 const QString& titulo)
{
    membro(nome, [&] {
        BOSistema& sistema = ObBOSistema();
        // The list is a copy, so adding to it leaves the caller's untouched. The key goes in
        // front: {start, end} becomes {company, start, end}, and each command run this way must
        // expect its values in that order.
        depois.prepend(sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
        QuadroDoRelatorio::inteiro(sistema, fabrica, QString::fromUtf8(comando), depois, titulo);
    });
}

void RLEmpresaUsuaria::doPeriodo(const char* nome, Layout (*fabrica)(), const char* comando, const char* prefixo,
                                 const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    daEmpresa(nome, fabrica, comando, {Dt_Inicial, Dt_Final}, tituloDoPeriodo(prefixo, Dt_Inicial, Dt_Final));
}

// #nome passes the method's name as text, so the name given to membro follows the method when it
// is renamed.
#define VEXO_DO_PERIODO(nome, fabrica, comando, prefixo)                                \
    void RLEmpresaUsuaria::nome(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) \
    {                                                                                  \
        doPeriodo(#nome, fabrica, comando, prefixo, Dt_Inicial, Dt_Final);             \
    }

VEXO_DO_PERIODO(RelatorioNotasFiscaisDeEntrada, RelNotaEntrada1, "NotaEntrada1",
                "NOTAS FISCAIS DE ENTRADA - EMITIDA ENTRE:")
VEXO_DO_PERIODO(RelatorioNotasFiscaisDeEntradaPorPeriodoEntrega, RelNotaEntrada3, "NotaEntrada3",
                "NOTAS FISCAIS DE ENTRADA - ENTREGA ENTRE:")
VEXO_DO_PERIODO(RelatorioNotasFiscaisDeSaida, RelNotaSaida3, "NotaSaida3", "NOTAS FISCAIS DE SAÍDA - ENTRE:")
VEXO_DO_PERIODO(RelatorioCupomFiscalDeServicoSemEmissaoNF, RelCupomFiscal7, "CupomFiscal7",
                "CUPONS FISCAIS, DE SERVIÇO, SEM EMISSÃO DE NOTAS FISCAIS - ENTRE:")
VEXO_DO_PERIODO(RelatorioCupomFiscalDeServico, RelCupomFiscal11, "CupomFiscal11", "CUPONS FISCAIS DE SERVIÇO - ENTRE:")
VEXO_DO_PERIODO(RelatorioCupomFiscal, RelCupomFiscal18, "CupomFiscal18_Grouping", "CUPONS FISCAIS - ENTRE:")
VEXO_DO_PERIODO(RelatorioMargemDeContribuicao, RelCardex9, "Cardex9_Grouping", "MARGEM DE CONTRIBUIÇÃO - ENTRE:")
VEXO_DO_PERIODO(RelatorioKardexAnalitico, RelCardex10, "Cardex10_Grouping", "MOVIMENTAÇÃO DE ESTOQUE - ENTRE:")

#undef VEXO_DO_PERIODO

void RLEmpresaUsuaria::RelatorioClientesBloqueadosOuCancelados()
{
    daEmpresa("RelatorioClientesBloqueadosOuCancelados", RelCliente1, "Cliente1", {},
              QStringLiteral("CLIENTES BLOQUEADOS OU CANCELADOS"));
}

void RLEmpresaUsuaria::RelatorioClientesComCreditoBloqueadoAutomaticamenteEm(const QDateTime& Dt_Bloqueio)
{
    membro("RelatorioClientesComCreditoBloqueadoAutomaticamenteEm", [&] {
        // One text serves both places: upper-cased for the title and as written for the caption,
        // with the same day after each.
        const QString texto = QStringLiteral("Clientes com crédito liberado mas com bloqueio automatico previsto até ");
        // The date is the command's only value; the company key isn't sent.
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelCliente2, QStringLiteral("Cliente2"), {Dt_Bloqueio},
                                   texto.toUpper() + diaDoTitulo(Dt_Bloqueio),
                                   [&](Layout& l) { l.legenda = texto + diaDoTitulo(Dt_Bloqueio); });
    });
}

void RLEmpresaUsuaria::RelatorioClientesComercializacao(bool Ic_SomenteCFAssinado)
{
    membro("RelatorioClientesComercializacao", [&] {
        BOSistema& sistema = ObBOSistema();
        // The selector fills two places of the command, so true sends {company, 1, 1} and false
        // {company, 9, 9}.
        const int seletor = Ic_SomenteCFAssinado ? 1 : 9;
        QuadroDoRelatorio::inteiro(sistema, RelCliente3, QStringLiteral("Cliente3"),
                                   {sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), seletor, seletor},
                                   QStringLiteral("CLIENTES - COMERCIALIZAÇÃO").toUpper(),
                                   [](Layout& l) { l.legenda = QStringLiteral("Clientes (informações de comercialização)"); });
    });
}
