#pragma once

#include "RelogioAdiantado.h"

#include <QDate>
#include <QProcessEnvironment>
#include <optional>

namespace teste {

// The one day of a road test, for its programs and for the test itself.
// A pinned day, never the machine's today, it is the test's day, and the
// road's day until the test moves on (a month's next day). A
// program started with its environment, and this process, whose clock it
// moves by the same seconds while it lives, read eight o'clock of the
// road's day plus the time run since the day was set: a program and a
// reference run here never see two days, whatever the hour the test starts
// and though the machine's clock passes midnight while it runs. (A day's
// sales crossing midnight would meet the printer's pending reduction Z.)
class DiaDaEstrada {
public:
    static constexpr int Abertura = 8;  // the hour a road's day starts at

    DiaDaEstrada();

    QDate diaDoTeste() const { return m_diaDoTeste; }
    // The day a program on the road's clock, that many seconds ahead of
    // it, starts on (Varnelo's: a day ahead).
    QDate hoje(qint64 aFrente = 0) const;
    // From now on, here and in the programs started next, eight o'clock of
    // that day; the road's day keeps its clock running. Never while another
    // clock is installed over this process's.
    void irPara(const QDate& dia);
    // The seconds a program's clock, that many ahead of the road's, runs
    // ahead of the machine's (the box simulator takes them with each record).
    qint64 adiantamento(qint64 aFrente = 0) const { return m_adiantamento + aFrente; }
    // The environment, its program's clock on the road's, that many seconds ahead.
    QProcessEnvironment ambiente(QProcessEnvironment ambiente, qint64 aFrente = 0) const;

private:
    QDate m_diaDoTeste;
    QDate m_hoje;
    qint64 m_adiantamento = 0;
    std::optional<RelogioAdiantado> m_relogio;
};

}  // namespace teste
