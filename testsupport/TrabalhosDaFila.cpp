#include "TrabalhosDaFila.h"

#include <QDir>
#include <algorithm>

namespace teste {

QStringList trabalhosDaFila(const QString& pasta)
{
    QStringList nomes = QDir(pasta).entryList({QStringLiteral("job*.pdf")}, QDir::Files);
    std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (QString& nome : nomes)
        nome = QDir(pasta).filePath(nome);
    return nomes;
}

}  // namespace teste
