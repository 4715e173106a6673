/*
 * Lists the user company's open receivables under several filters. Each member gathers its filter
 * values and a title and calls listar, which adds the company's code and requests the whole-frame
 * report. Where the insolvent customers are optional, one flag drives both the excluded situation
 * sent to the command and the wording of the title. The members that return a bool answer false
 * after the listing, so the result tells a caller nothing about rows or success.
 */
#include "RLContaAReceber.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

// The one credit situation a command leaves out: none (99 is no
// situation) or the insolvent customers' (5).
uint8_t situacaoExcluida(bool incluirInsolventes)
{
    // A flag of true sends 99 and so leaves no situation out; false sends 5.
    return incluirInsolventes ? 99 : 5;
}

QString insolventes(bool incluir)
{
    return incluir ? QStringLiteral("INCLUÍDO INSOLVENTES") : QStringLiteral("EXCLUÍDO INSOLVENTES");
}

QString dias(bool incluirInsolventes)
{
    // The text starts with a space because it follows a number: with the flag false, 30 becomes
    // "30 DIA(S) - EXCLUÍDO INSOLVENTES".
    return QStringLiteral(" DIA(S) - ") + insolventes(incluirInsolventes);
}

// The frame on the command's values and the user company's code after them.
void listar(BOSistema& sistema, QuadroDoRelatorio::Fabrica fabrica, const char* comando, QList<Variant> valores,
            const QString& titulo)
{
    // The company's code must be the last value: a band of 30 to 60 days without the insolvent
    // arrives as 30, 60, 5 and then the company. The list is taken by value, so the caller's own
    // is not changed.
    valores << sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    QuadroDoRelatorio::inteiro(sistema, fabrica, QLatin1String(comando), valores, titulo);
}

}  // namespace

RLContaAReceber::RLContaAReceber() : RelatorioBase(QStringLiteral("RLContaAReceber")) {}

bool RLContaAReceber::ContasAReceberPendentePorFaixaDeAtraso(const int32_t& Qt_AtrasoInicial,
                                                             const int32_t& Qt_AtrasoFinal,
                                                             const bool& Ic_IncluirClientesInsolventes)
{
    membro("ContasAReceberPendentePorFaixaDeAtraso", [&] {
        const QString numero = QStringLiteral("###,###,##0");
        // The bounds go to the command as integers and are formatted just for the title. The
        // conversion to double is exact for any 32-bit integer.
        listar(ObBOSistema(), RelContaAReceber3, "ContaAReceber3_Grouping",
               {Qt_AtrasoInicial, Qt_AtrasoFinal, situacaoExcluida(Ic_IncluirClientesInsolventes)},
               QStringLiteral("CONTAS A RECEBER COM ATRASO ENTRE: ") + FormatoBR::numero(double(Qt_AtrasoInicial), numero)
                   + QStringLiteral(" E ") + FormatoBR::numero(double(Qt_AtrasoFinal), numero)
                   + dias(Ic_IncluirClientesInsolventes));
    });
    return false;
}

bool RLContaAReceber::ContasAReceberPendenteGeral(const bool& Ic_IncluirClientesInsolventes)
{
    membro("ContasAReceberPendenteGeral", [&] {
        listar(ObBOSistema(), RelContaAReceber4, "ContaAReceber4_Grouping",
               {situacaoExcluida(Ic_IncluirClientesInsolventes)},
               QStringLiteral("CONTAS A RECEBER PENDENTE (GERAL) - ") + insolventes(Ic_IncluirClientesInsolventes));
    });
    return false;
}

bool RLContaAReceber::ContasAReceberPendenteGeralAgrupadoPorVencimento(const bool&)
{
    membro("ContasAReceberPendenteGeralAgrupadoPorVencimento", [&] {
        // The list is empty, so the company's code that listar adds is the command's sole value.
        // The flag stays unnamed because nothing here reads it.
        listar(ObBOSistema(), RelContaAReceber7, "ContaAReceber7_Grouping", {},
               QStringLiteral("CONTAS A RECEBER PENDENTE (GERAL) - AGRUPADO P/VENCIMENTO"));
    });
    return false;
}

bool RLContaAReceber::ContasAReceberPendenteAtrasoSuperiorA(const int32_t& Qt_Atraso,
                                                            const bool& Ic_IncluirClientesInsolventes)
{
    membro("ContasAReceberPendenteAtrasoSuperiorA", [&] {
        // The limit comes first and the excluded situation second, before the company.
        listar(ObBOSistema(), RelContaAReceber5, "ContaAReceber5_Grouping",
               {Qt_Atraso, situacaoExcluida(Ic_IncluirClientesInsolventes)},
               QStringLiteral("CONTAS A RECEBER PENDENTE - ATRASO SUPERIOR A:")
                   + FormatoBR::numero(double(Qt_Atraso), QStringLiteral("###,###,###"))
                   + dias(Ic_IncluirClientesInsolventes));
    });
    return false;
}

bool RLContaAReceber::ContasAReceberPendenteGeralInsolvente()
{
    membro("ContasAReceberPendenteGeralInsolvente", [&] {
        // No situation is passed: the choice of insolvent customers is not a value this member
        // supplies.
        listar(ObBOSistema(), RelContaAReceber6, "ContaAReceber6_Grouping", {},
               QStringLiteral("CONTAS A RECEBER PENDENTE (INSOLVENTES)"));
    });
    return false;
}

void RLContaAReceber::ContasAReceberPendentePorPeriodoDeVencimento(const QDateTime& Dt_Inicial,
                                                                  const QDateTime& Dt_Final)
{
    membro("ContasAReceberPendentePorPeriodoDeVencimento", [&] {
        const QString dia = QStringLiteral("dd/mm/yyyy");
        // Both dates go to the command as received, while the title shows just their days. The
        // company follows them as third value.
        listar(ObBOSistema(), RelContaAReceber8, "ContaAReceber8_Grouping", {Dt_Inicial, Dt_Final},
               QStringLiteral("CONTAS A RECEBER VENCIDAS ENTRE: ") + FormatoBR::data(Dt_Inicial, dia)
                   + QStringLiteral(" E ") + FormatoBR::data(Dt_Final, dia));
    });
}
