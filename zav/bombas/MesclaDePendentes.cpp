/*
 * Walks the record set and the shown lines side by side, comparing codes, and changes only the
 * lines that differ.
 */
#include "MesclaDePendentes.h"

#include "Recordset.h"
#include "Variant.h"

void MesclaDePendentes::mesclar(db::Recordset& rs)
{
    const int n = int(rs.RecordCount());
    bool marcou = false;
    for (int k = 0; k < n; ++k) {
        if (k >= linhas()) {
            inserir(k, rs);
            rs.MoveNext();
            continue;
        }
        const double codigo = rs.valor(QStringLiteral("Cd_Abastecimento")).paraDouble();
        const double mostrado = valorInicial(chave(k));
        if (codigo > mostrado) {
            inserir(k, rs);
            rs.MoveNext();
        } else if (codigo < mostrado) {
            marcar(k);
            marcou = true;
        } else {
            rs.MoveNext();
        }
    }
    if (marcou)
        for (int k = linhas() - 1; k >= 0; --k)
            if (chave(k) == Baixado)
                remover(k);
    for (int k = linhas() - 1; k >= n; --k)
        remover(k);
}

double MesclaDePendentes::valorInicial(const QString& texto)
{
    QString numero;
    bool ponto = false;
    // Inner spaces are skipped and a comma ends the number: "1 2,5" gives 12.
    for (const QChar c : texto.trimmed()) {
        if (c.isDigit() || (numero.isEmpty() && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            numero += c;
        else if (c == QLatin1Char('.') && !ponto)
            ponto = true, numero += c;
        else if (c != QLatin1Char(' '))
            break;
    }
    return numero.toDouble();
}
