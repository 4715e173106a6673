#pragma once

#include "ColunasDaTabela.h"

#include <QHash>

namespace db {

// A schema declared in code, table by table: what fixtures and tools give
// the database layer where the catalogue is not at hand.
class EsquemaEmMemoria : public Esquema {
public:
    void adicionarTabela(const QString& nome, const QList<InfoColuna>& colunas, const QStringList& chave);

    const ColunasDaTabela* colunas(const QString& tabela) const override;
    QStringList chavePrimaria(const QString& tabela) const override;
    QString nomeCanonico(const QString& nome) const override;

private:
    struct Tabela {
        ColunasDaTabela colunas;
        QStringList chave;
    };
    QHash<QString, Tabela> m_tabelas;      // by lower-case name
    QHash<QString, QString> m_canonicos;  // lower case -> canonical
};

}  // namespace db
