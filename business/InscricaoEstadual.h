#pragma once

#include <QString>
#include <cstdint>

// Check of a state registration number (inscrição estadual) by the check-digit
// rules each state publishes for SINTEGRA.
class InscricaoEstadual {
public:
    enum Retorno : int16_t {
        Valida = 0,
        Invalida = 1,
        UfDesconhecida = 2,
    };

    // The registration as digits only; a São Paulo rural producer's keeps its
    // leading "P". The state abbreviation in either case.
    static int16_t ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf);
};
