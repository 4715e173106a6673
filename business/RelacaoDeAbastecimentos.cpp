#include "RelacaoDeAbastecimentos.h"

#include <QStringList>
#include <cmath>

namespace {

// A totalizer reading written whole (a tie going to the even neighbour) with
// at least six digits.
QString leitura(double valor)
{
    const auto inteiro = static_cast<long long>(std::nearbyint(valor));
    return QStringLiteral("%1").arg(inteiro, 6, 10, QLatin1Char('0'));
}

// Words go on the current line while they fit short of its end; one that
// does not is set right at the start of the next line, after the current
// one was padded with blanks. The text ends with ".".
QString emLinhas(const QString& texto, int colunas)
{
    QString t;
    int linha = 1;
    for (const QString& palavra : texto.split(QLatin1Char(' '))) {
        if (palavra.size() + t.size() < linha * colunas) {
            if (!t.isEmpty())
                t += QLatin1Char(' ');
            t += palavra;
        } else {
            t = t.leftJustified(linha * colunas) + palavra;
            ++linha;
        }
    }
    t += QLatin1Char('.');
    return t.leftJustified(linha * colunas);
}

}  // namespace

QString relacaoDeAbastecimentos(const QList<AbastecimentoDoCupom>& abastecimentos, int colunas)
{
    QStringList trechos;
    for (const auto& a : abastecimentos)
        trechos << QStringLiteral("Bomba %1, Bico %2, EI %3 e EF %4")
                       .arg(a.Ds_Bomba, a.Ds_Bico, leitura(a.No_EncerranteAbertura), leitura(a.No_EncerranteFechamento));
    const QString texto = trechos.join(QLatin1Char(';'));
    if (texto.isEmpty())
        return texto;
    if (texto.size() < colunas)
        return texto.leftJustified(colunas);
    return emLinhas(texto, colunas);
}
