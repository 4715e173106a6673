#pragma once

#include "Connection.h"

#include <QList>

namespace teste {

// The shared connection as the tests see it: it counts the engine's opens
// and the time-out each open had, and can fail the next ones with the
// generic failure.
class ConexaoDeTeste : public db::Connection {
public:
    int aberturas = 0;
    QList<int> prazosDasAberturas;
    int falhasGenericasPendentes = 0;

protected:
    void abrirNativo() override;
};

}  // namespace teste
