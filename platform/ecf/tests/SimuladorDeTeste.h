#pragma once

#include "Data.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace teste {

// A software printer in a throw-away folder, on the fake clock, its port
// open and its extended return on, as the drivers leave it.
class SimuladorDeTeste : public ::testing::Test {
protected:
    SimuladorDeTeste();

    QString pastaImpressora() const { return m_pasta.filePath(QStringLiteral("ecf")); }
    QString raizDrive() const { return m_pasta.filePath(QStringLiteral("drive_c")); }

    // An answer buffer of n blanks after the call of f.
    QByteArray resposta(int (SimuladorECF::*f)(QByteArray&), int n);
    qint64 numero(int (SimuladorECF::*f)(QByteArray&), int n);
    int flags();
    int st1();
    QString bobina() const;
    // The state file's bytes as they are now.
    QByteArray estadoGravado() const;

    // A coupon with one item of the amount given in cents (quantity 1), open.
    void abrirCupomComItem(const QByteArray& unitario = "00010,000");
    // Totals, pays it whole in the form and closes it.
    void fecharCupom(const QByteArray& forma = "Dinheiro");

    QTemporaryDir m_pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 1), QTime(10, 0))};
    SimuladorECF sim;
};

// Columns de to ate (from 1) of a line; empty beyond its end.
QString colunas(const QString& linha, int de, int ate);

}  // namespace teste
