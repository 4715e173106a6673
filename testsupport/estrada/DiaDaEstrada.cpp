#include "DiaDaEstrada.h"

#include <QDateTime>
#include <QTime>

namespace teste {

namespace {

// The test's day of every run, so that the day a run sees never depends on
// when it runs: the same days, month ends and weekdays in every run. An
// ordinary Wednesday in mid-June, far from a month's and a year's end: the
// month's road takes July (the next month of thirty-one days) and
// closes it on the 1st of August, all in one year.
const QDate DiaFixado(2026, 6, 10);

}  // namespace

DiaDaEstrada::DiaDaEstrada()
    : m_diaDoTeste(DiaFixado)
{
    irPara(m_diaDoTeste);
}

QDate DiaDaEstrada::hoje(qint64 aFrente) const
{
    return QDateTime(m_hoje, QTime(Abertura, 0)).addSecs(aFrente).date();
}

void DiaDaEstrada::irPara(const QDate& dia)
{
    if (m_relogio && dia == m_hoje)
        return;
    m_hoje = dia;
    m_adiantamento = QDateTime::currentDateTime().secsTo(QDateTime(dia, QTime(Abertura, 0)));
    // The clock it replaced put back first, so that the new one moves the machine's.
    m_relogio.reset();
    m_relogio.emplace(m_adiantamento);
}

QProcessEnvironment DiaDaEstrada::ambiente(QProcessEnvironment ambiente, qint64 aFrente) const
{
    ambiente.insert(QString::fromLatin1(RelogioAdiantado::Variavel), QString::number(adiantamento(aFrente)));
    return ambiente;
}

}  // namespace teste
