/*
 * Produces the current-account report for a range of person codes; the single-person form calls
 * the range form with the same code at both ends.
 */
#include "ContaCorrenteDaPessoa.h"

#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

void relatorioContaCorrente(BOSistema& sistema, int32_t Cd_Pessoa, const QDateTime& Dt_Inicial,
                            const QDateTime& Dt_Final)
{
    relatorioContaCorrente(sistema, Cd_Pessoa, Cd_Pessoa, Dt_Inicial, Dt_Final);
}

void relatorioContaCorrente(BOSistema& sistema, int32_t Cd_PessoaInicial, int32_t Cd_PessoaFinal,
                            const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    const QString dia = QStringLiteral("dd/mm/yyyy");
    // The values carry no names, so their order matters: first code, last code, first day, last
    // day. The title repeats the period with both days in one pattern.
    QuadroDoRelatorio::inteiro(sistema, RelLanCcPessoa1, QStringLiteral("LanCcPessoa1"),
                               {Cd_PessoaInicial, Cd_PessoaFinal, Dt_Inicial, Dt_Final},
                               QStringLiteral("CONTA CORRENTE - ENTRE:") + FormatoBR::data(Dt_Inicial, dia) +
                                   QStringLiteral(" E ") + FormatoBR::data(Dt_Final, dia));
}
