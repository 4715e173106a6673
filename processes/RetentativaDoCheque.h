#pragma once

#include "BOConsultaCheque.h"

// The retries of the cheque release rule: an operation that fails runs again
// by itself, the rule going on from there, until the count reaches three;
// the try that follows the second failure asks the secondary provider.
class RetentativaDoCheque {
public:
    // The consultation starts counting afresh with the primary provider.
    void recomecar();
    OrdemObjetoConsultaCheque ordem() const { return m_ordem; }

    template <class F> auto executar(F&& operacao) -> decltype(operacao())
    {
        for (;;) {
            try {
                return operacao();
            } catch (...) {
                if (!outraVez())
                    throw;
            }
        }
    }

private:
    bool outraVez();

    int m_tentativas = 0;
    OrdemObjetoConsultaCheque m_ordem = ObjetoPrimario;
};
