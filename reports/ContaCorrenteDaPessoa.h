#pragma once

#include <QDateTime>
#include <cstdint>

class BOSistema;

// A person's current account over a period, by day: the same report for an
// employee, a supplier and a customer (the entries are the person's, in any
// company).
void relatorioContaCorrente(BOSistema& sistema, int32_t Cd_Pessoa, const QDateTime& Dt_Inicial,
                            const QDateTime& Dt_Final);
// The same for every person whose code lies in the range, each on a page.
void relatorioContaCorrente(BOSistema& sistema, int32_t Cd_PessoaInicial, int32_t Cd_PessoaFinal,
                            const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
