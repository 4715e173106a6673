#include "Relogio.h"
#include "Data.h"
#include "Erro.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <ctime>

namespace {

class RelogioDaMaquina : public Relogio {
public:
    QDateTime agora() override { return Data::civil(QDateTime::currentDateTime()); }
    void dormir(int ms) override { QThread::msleep(static_cast<unsigned long>(ms)); }
    qint64 decorridoMs() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void cederInterface() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    // The civil time is the machine's wall clock, so its zone turns it into
    // the system's instant. A test build never reaches the system: the
    // machine its tests share keeps its clock, and the program meets the
    // refusal of a user without the right.
    void acertarComputador(const QDateTime& momento) override
    {
#ifdef VEXO_RELOGIO_SEM_ACERTO
        Q_UNUSED(momento);
        throw Erro::doRuntime(ErroNumero::PermissaoNegada);
#else
        const QDate dia = momento.date();
        const QTime hora = momento.time();
        std::tm campos{};
        campos.tm_year = dia.year() - 1900;
        campos.tm_mon = dia.month() - 1;
        campos.tm_mday = dia.day();
        campos.tm_hour = hora.hour();
        campos.tm_min = hora.minute();
        campos.tm_sec = hora.second();
        campos.tm_isdst = -1;
        const timespec instante{std::mktime(&campos), 0};
        if (clock_settime(CLOCK_REALTIME, &instante) != 0)
            throw Erro::doRuntime(ErroNumero::PermissaoNegada);
#endif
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
