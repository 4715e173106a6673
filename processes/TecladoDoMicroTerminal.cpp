#include "TecladoDoMicroTerminal.h"

namespace {

const QChar lugar = QLatin1Char('@');
const QString mascaraCpf = QStringLiteral("!@@@.@@@.@@@-@@.");
const QString mascaraCnpj = QStringLiteral("!@@.@@@.@@@/@@@@-@@.");

}  // namespace

QString TecladoDoMicroTerminal::mascarar(const QString& entrada, const QString& mascara)
{
    const bool daEsquerda = mascara.startsWith(QLatin1Char('!'));
    QString texto = daEsquerda ? mascara.mid(1) : mascara;
    const qsizetype lugares = texto.count(lugar);
    // The entry's character for each place in order; a negative index is a blank.
    qsizetype proximo = daEsquerda ? 0 : entrada.size() - lugares;
    for (QChar& c : texto) {
        if (c != lugar)
            continue;
        c = proximo >= 0 && proximo < entrada.size() ? entrada[proximo] : QLatin1Char(' ');
        ++proximo;
    }
    return texto;
}

QString TecladoDoMicroTerminal::linha2(const QString& entrada, const QString& linha1, const QString& formato)
{
    if (!formato.isEmpty())
        return mascarar(entrada, formato);
    if (linha1 == QLatin1String("CPF/CNPJ"))
        return mascarar(entrada, entrada.size() > 11 ? mascaraCnpj : mascaraCpf);
    if (linha1.left(5).toUpper() == QLatin1String("SENHA"))
        return QString(entrada.size(), QLatin1Char('*'));
    return entrada;
}
