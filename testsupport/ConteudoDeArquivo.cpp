#include "ConteudoDeArquivo.h"

#include <QFile>
#include <gtest/gtest.h>

namespace teste {

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void substituirConteudo(const QString& arquivo, const QByteArray& bytes)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        ADD_FAILURE() << "não foi possível gravar " << arquivo.toStdString();
}

}  // namespace teste
