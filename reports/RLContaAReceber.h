#pragma once

#include "RelatorioBase.h"

#include <QDateTime>
#include <cstdint>

// The user company's open receivables: by a band of days of delay, all of
// them, by due date, overdue beyond a number of days, of insolvent
// customers, and due within a period. Five members answer False always.
class RLContaAReceber : public RelatorioBase {
public:
    RLContaAReceber();

    bool ContasAReceberPendentePorFaixaDeAtraso(const int32_t& Qt_AtrasoInicial, const int32_t& Qt_AtrasoFinal,
                                                const bool& Ic_IncluirClientesInsolventes = true);
    bool ContasAReceberPendenteGeral(const bool& Ic_IncluirClientesInsolventes = true);
    // The flag is taken and not applied: the listing has no credit condition.
    bool ContasAReceberPendenteGeralAgrupadoPorVencimento(const bool& Ic_IncluirClientesInsolventes = true);
    bool ContasAReceberPendenteAtrasoSuperiorA(const int32_t& Qt_Atraso, const bool& Ic_IncluirClientesInsolventes = true);
    bool ContasAReceberPendenteGeralInsolvente();
    void ContasAReceberPendentePorPeriodoDeVencimento(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
};
