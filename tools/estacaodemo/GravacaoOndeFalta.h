#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The demonstration's statements run over a database that already holds a
// station: each row of an INSERT written only where no row of its key is
// there (a table without a key: no row of the same values); on the tables
// named `ajustadas`, a row that is there brought to the statement's values
// instead. Any other statement runs as it is.
class GravacaoOndeFalta {
public:
    GravacaoOndeFalta(db::Connection& conexao, QStringList ajustadas);

    void executar(const QString& sql);

private:
    struct Insercao {
        QString tabela;
        QStringList colunas;
        QList<QStringList> linhas;
    };
    static bool lerInsercao(const QString& sql, Insercao& insercao);
    void gravarLinha(const Insercao& insercao, const QStringList& valores);
    const QStringList& chave(const QString& tabela);

    db::Connection& m_conexao;
    QStringList m_ajustadas;
    QHash<QString, QStringList> m_chaves;
};
