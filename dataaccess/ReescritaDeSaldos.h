#pragma once

#include <QString>
#include <QStringList>

class Currency;
class VOSistema;

// The balances (or other columns) a walk of a table rewrites, sent a few
// hundred rows at a time: one UPDATE … FROM (VALUES …) per batch, each row
// named by its whole key as the walk read it, a balance written with two
// decimals. Every row of a batch is sent before the walk goes past it, so
// what a failure or a kill finds written is a prefix of the walk.
class ReescritaDeSaldos {
public:
    // `chave`: the table's key columns, in the order the rows give them;
    // `colunas`: the columns each row writes.
    ReescritaDeSaldos(VOSistema& sistema, QString tabela, QStringList chave,
                      QStringList colunas = {QStringLiteral("Vl_Saldo")});
    ReescritaDeSaldos(const ReescritaDeSaldos&) = delete;
    ReescritaDeSaldos& operator=(const ReescritaDeSaldos&) = delete;

    // `valores`: the row's key values as SQL expressions of their types.
    void reescrever(const QStringList& valores, const Currency& saldo);
    // The row's key values, then the values of its columns, as SQL
    // expressions of their types.
    void reescreverLinha(const QStringList& valores);
    // Sends the rows not yet sent.
    void enviar();

    // The point of the test build a walk passes once part of its rows
    // are written and before the last of them.
    static constexpr const char* pontoNoMeio = "saldos-reescritos-em-parte";

private:
    static constexpr int linhasPorInstrucao = 250;

    VOSistema& m_sistema;
    QString m_tabela;
    QStringList m_chave;
    QStringList m_colunas;
    QStringList m_linhas;
};
