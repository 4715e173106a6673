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

}  // namespace teste
