#include "EsperaComPrazo.h"

#include <QDeadlineTimer>
#include <QThread>

namespace teste {

bool esperarAte(const std::function<bool()>& condicao, int prazoMs)
{
    const QDeadlineTimer prazo(prazoMs);
    while (!prazo.hasExpired()) {
        if (condicao())
            return true;
        QThread::msleep(20);
    }
    return condicao();
}

::testing::AssertionResult esperarPor(const std::string& evento, const std::function<bool()>& condicao,
                                      int prazoMs)
{
    if (esperarAte(condicao, prazoMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "esperado: " << evento << " — não veio em " << prazoMs << " ms";
}

}  // namespace teste
