#include "Relogio.h"
#include "Data.h"

#include <QCoreApplication>
#include <QThread>

namespace {

class RelogioDaMaquina : public Relogio {
public:
    QDateTime agora() override { return Data::civil(QDateTime::currentDateTime()); }
    void dormir(int ms) override { QThread::msleep(static_cast<unsigned long>(ms)); }
    void cederInterface() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
};

RelogioDaMaquina& daMaquina()
{
    static RelogioDaMaquina relogio;
    return relogio;
}

Relogio* g_instalado = nullptr;

}  // namespace

Relogio& Relogio::atual()
{
    return g_instalado ? *g_instalado : daMaquina();
}

Relogio* Relogio::instalar(Relogio* relogio)
{
    Relogio* anterior = g_instalado;
    g_instalado = relogio;
    return anterior;
}

QDateTime Relogio::agoraEmSegundos()
{
    QDateTime momento = agora();
    const QTime hora = momento.time();
    momento.setTime(QTime(hora.hour(), hora.minute(), hora.second()));
    return momento;
}
