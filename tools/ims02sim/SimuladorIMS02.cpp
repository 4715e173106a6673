/*
 * Answers the frames of a pump-automation box from an in-memory ring of ready-made record strings.
 * Dispensings are written at one index and read at another, which moves on only when a frame
 * confirms it, so a reader can ask for the same record again. An empty string returned to the base
 * class stands for no answer.
 */
#include "SimuladorIMS02.h"

#include <QRegularExpression>

namespace {

// Pads but never cuts: 1234 in six places gives 001234, while a wider value would lengthen the
// record and shift the fields after it.
QString digitos(int64_t n, int largura)
{
    return QString::number(n).rightJustified(largura, QLatin1Char('0'));
}

QString hex(int64_t n, int largura)
{
    return QString::number(n, 16).toUpper().rightJustified(largura, QLatin1Char('0'));
}

// The value of a pair: its leading hexadecimal digits.
unsigned valorDoPar(QStringView par)
{
    bool ok = false;
    const unsigned inteiro = par.toUInt(&ok, 16);
    if (ok)
        return inteiro;
    // Reached when the pair as a whole is not hexadecimal: "1G" counts as 1, and "R0" as 0.
    const unsigned primeiro = par.left(1).toUInt(&ok, 16);
    return ok ? primeiro : 0;
}

}  // namespace

QString SimuladorIMS02::somaDePares(QStringView texto)
{
    unsigned soma = 0;
    for (qsizetype i = 0; i < texto.size(); i += 2)
        soma = (soma + valorDoPar(texto.mid(i, 2))) % 256;
    return hex(soma, 2);
}

QString SimuladorIMS02::registro(int numero) const
{
    return m_registros[numero % Registros].value_or(QStringLiteral("(0)"));
}

QString SimuladorIMS02::responder(const QString& quadro)
{
    static const QRegularExpression forma(QStringLiteral("^\\(&([A-Z])(.*)\\)$"));
    const auto m = forma.match(quadro);
    if (!m.hasMatch())
        return {};
    const QString dados = m.captured(2);
    switch (m.captured(1).at(0).unicode()) {
    case 'A': return registro(m_ponteiro);
    case 'I':
        // The pointer stays on an empty slot, though the reply is the same either way, and wraps
        // from 9999 to 0.
        if (m_registros[m_ponteiro])
            m_ponteiro = (m_ponteiro + 1) % Registros;
        return QStringLiteral("(I)");
    case 'L':
        // Seven characters: a letter, four digits and the check value, summed from "&" to the last
        // digit. For record 1, "&LR0001" splits into &L, R0, 00 and 1, giving 01.
        if (dados.size() != 7 || somaDePares(QStringView(quadro).mid(1, 7)) != dados.right(2))
            return {};
        return registro(dados.mid(1, 4).toInt());
    case 'S': return status();
    case 'H':
        m_relogio = dados;
        return QStringLiteral("(H0)");
    default: return {};
    }
}

// Positions 2, 3 and 5: "1" marks the first pump of the position, "2" the
// second, "3" both.
QString SimuladorIMS02::status() const
{
    const auto marca = [this](int primeira, int segunda) {
        return QString::number((m_abastecendo.contains(primeira) ? 1 : 0) + (m_abastecendo.contains(segunda) ? 2 : 0));
    };
    return QLatin1Char('(') + marca(2, 5) + marca(1, 4) + QLatin1Char('0') + marca(3, 6) + QStringLiteral("00)");
}

int SimuladorIMS02::abastecer(int bomba, int64_t centilitros, const QDateTime& termino, int segundos)
{
    std::lock_guard trava(m_trava);
    const QString corpo = QStringLiteral("(000000") + digitos(centilitros, 6) + QStringLiteral("000000")
                          + hex(segundos, 4) + hex(bomba, 2) + termino.toString(QStringLiteral("ddHHmm"));
    const int numero = m_proximo;
    // The sum leaves out the opening bracket, which would shift every pair by one character.
    m_registros[numero] = corpo + somaDePares(QStringView(corpo).mid(1)) + QLatin1Char(')');
    m_proximo = (m_proximo + 1) % Registros;
    return numero;
}

void SimuladorIMS02::setAbastecendo(int bomba, bool abastecendo)
{
    std::lock_guard trava(m_trava);
    if (abastecendo)
        m_abastecendo.insert(bomba);
    else
        m_abastecendo.remove(bomba);
}

int SimuladorIMS02::ponteiro() const
{
    std::lock_guard trava(m_trava);
    return m_ponteiro;
}

QString SimuladorIMS02::relogio() const
{
    std::lock_guard trava(m_trava);
    return m_relogio;
}
