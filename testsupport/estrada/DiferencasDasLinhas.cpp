#include "DiferencasDasLinhas.h"

namespace teste {

namespace {

// The lines of `de` that `menos` does not hold, each as often as it is missing there.
QStringList sobras(QStringList de, const QStringList& menos)
{
    for (const QString& linha : menos)
        de.removeOne(linha);
    return de;
}

}  // namespace

QStringList diferencasDasLinhas(const QMap<QString, QStringList>& aqui, const QMap<QString, QStringList>& referencia)
{
    QStringList d;
    QStringList nomes = aqui.keys() + referencia.keys();
    nomes.removeDuplicates();
    for (const QString& nome : nomes) {
        const QStringList deste = aqui.value(nome);
        const QStringList daReferencia = referencia.value(nome);
        for (const QString& linha : sobras(deste, daReferencia))
            d << QStringLiteral("%1, só neste: %2").arg(nome, linha);
        for (const QString& linha : sobras(daReferencia, deste))
            d << QStringLiteral("%1, só na referência: %2").arg(nome, linha);
    }
    return d;
}

}  // namespace teste
