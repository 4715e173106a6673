#pragma once

#include "CaixaSimulada.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

// An IMS02 pump-automation box in memory: dispensing records 0-9999 with a
// pointer that only "(&I)" moves, the pumps 1 to 6 that are dispensing and
// a clock.
class SimuladorIMS02 : public CaixaSimulada {
public:
    // Stores a dispensing of the pump (1 to 15) as the next record, ending
    // at `termino`. Returns the record's number.
    int abastecer(int bomba, int64_t centilitros, const QDateTime& termino, int segundos = 60);
    // Marks a pump (1 to 6) dispensing or not.
    void setAbastecendo(int bomba, bool abastecendo);

    int ponteiro() const;
    QString relogio() const;  // "ddhhnn" as last set

    // Pairs of characters as hexadecimal numbers, as the box sums them.
    static QString somaDePares(QStringView texto);

private:
    QString responder(const QString& quadro) override;
    QString respostaDeErro(const QString&) const override { return QStringLiteral("(E)"); }
    QString status() const;
    QString registro(int numero) const;

    static constexpr int Registros = 10000;
    std::array<std::optional<QString>, Registros> m_registros;
    int m_ponteiro = 0;
    int m_proximo = 0;
    QSet<int> m_abastecendo;
    QString m_relogio;
};
