#include "Data.h"
#include "DiaDaEstrada.h"
#include "Relogio.h"
#include "RelogioAdiantado.h"

#include <QDateTime>
#include <QThread>
#include <QTime>
#include <cstdlib>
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
