#include "Data.h"
#include "DiaDaEstrada.h"
#include "Relogio.h"
#include "RelogioAdiantado.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QThread>
#include <QTime>
#include <cstdlib>
#include <ctime>
#include <string>
#include <gtest/gtest.h>

namespace {

constexpr qint64 UmDia = 24 * 3600;
constexpr qint64 Folga = 60;  // s: from the day's set to its reading, on a loaded machine

// What a program started with the environment reads now: the machine's
// clock moved by the environment's seconds.
QDateTime agoraNoPrograma(const QProcessEnvironment& ambiente)
{
    const QString segundos = ambiente.value(QString::fromLatin1(RelogioAdiantado::Variavel));
    return Data::civil(QDateTime::currentDateTime()).addSecs(RelogioAdiantado::segundos(segundos.toLatin1()));
}

// On the test's day, on a later month's first and on a year's last (its
// next day in another year): this process and a program started with the
// environment read eight o'clock of the day, and Varnelo's a day on.
TEST(DiaDaEstrada, ProcessoEProgramaNasOitoDoMesmoDia)
{
    teste::DiaDaEstrada estrada;
    const QDate hoje = estrada.diaDoTeste();
    const QDate dias[] = {hoje, QDate(hoje.year(), hoje.month(), 1).addMonths(2), QDate(hoje.year() + 1, 12, 31)};
    for (const QDate& dia : dias) {
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        estrada.irPara(dia);
        const QDateTime abertura = Data::civil(dia, QTime(teste::DiaDaEstrada::Abertura, 0));
        const QDateTime aqui = Relogio::atual().agora();
        EXPECT_GE(aqui, abertura.addSecs(-1));
        EXPECT_LT(aqui, abertura.addSecs(Folga));
        EXPECT_LE(std::abs(aqui.secsTo(agoraNoPrograma(estrada.ambiente({})))), 1);
        EXPECT_LE(std::abs(aqui.addSecs(UmDia).secsTo(agoraNoPrograma(estrada.ambiente({}, UmDia)))), 1);
        EXPECT_EQ(estrada.hoje(), dia);
        EXPECT_EQ(estrada.hoje(UmDia), dia.addDays(1));
    }
}

// This process in that zone (TZ) while it lives, then back in the one it had.
class NoFuso {
public:
    explicit NoFuso(const char* fuso)
        : m_tinha(qEnvironmentVariableIsSet("TZ"))
        , m_anterior(qgetenv("TZ"))
    {
        qputenv("TZ", fuso);
        tzset();
    }
    ~NoFuso()
    {
        if (m_tinha)
            qputenv("TZ", m_anterior);
        else
            qunsetenv("TZ");
        tzset();
    }
    NoFuso(const NoFuso&) = delete;
    NoFuso& operator=(const NoFuso&) = delete;

private:
    bool m_tinha;
    QByteArray m_anterior;
};

// Whatever the machine's date: made where it is a day apart (zones 26 hours
// apart, so at any instant on two dates), the test's day is the same day.
TEST(DiaDaEstrada, OMesmoDiaEmQualquerDataDaMaquina)
{
    QList<std::string> diasDoTeste;
    for (const char* fuso : {"Etc/GMT-14", "Etc/GMT+12"}) {
        const NoFuso noFuso(fuso);
        diasDoTeste << teste::DiaDaEstrada().diaDoTeste().toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(diasDoTeste.first(), diasDoTeste.last());
}

// The road's day asked again keeps its clock running: a second day's
// opening never turns the clock back to eight.
TEST(DiaDaEstrada, MesmoDiaNaoVoltaORelogio)
{
    teste::DiaDaEstrada estrada;
    const QDateTime antes = Relogio::atual().agora();
    QThread::msleep(1100);
    estrada.irPara(estrada.diaDoTeste());
    EXPECT_GE(Relogio::atual().agora(), antes.addSecs(1));
}

// Once the test's day ends, this process is back on the clock it had.
TEST(DiaDaEstrada, AoFimVoltaORelogioAnterior)
{
    Relogio* anterior = &Relogio::atual();
    {
        teste::DiaDaEstrada estrada;
        estrada.irPara(estrada.diaDoTeste().addDays(40));
        EXPECT_NE(&Relogio::atual(), anterior);
    }
    EXPECT_EQ(&Relogio::atual(), anterior);
}

}  // namespace
