#pragma once

#include "Esquema.h"

#include <QHash>
#include <QList>
#include <QString>

namespace db {

// A table's columns in declaration order with their lookup by name, made
// once with the schema: a record set opened on the table asks by name for
// every column it reads.
class ColunasDaTabela {
public:
    ColunasDaTabela() = default;
    explicit ColunasDaTabela(QList<InfoColuna> colunas);

    const QList<InfoColuna>& lista() const { return m_colunas; }
    // The column of a name given in lower case; nullptr when the table has none.
    const InfoColuna* achar(const QString& nomeMinusculo) const;

private:
    QList<InfoColuna> m_colunas;
    QHash<QString, qsizetype> m_posicoes;  // by lower-case name
};

}  // namespace db
