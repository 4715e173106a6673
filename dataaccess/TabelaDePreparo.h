#pragma once

#include <QList>
#include <QString>

class Catalogo;
class DialetoSql;
class Tabela;
class VOSistema;

// A report's work table, one for every station of the installation. Each
// preparer (VOSistema::Id_Preparador) owns its rows and numbers them in
// writing order, so a preparation replaces only its own rows, and its reader,
// on any connection, gets exactly those in order while others prepare theirs.
// The statements come back as text for the caller's own connection bracket.
class TabelaDePreparo {
public:
    // Declares the table with the preparer and order columns first; the
    // report's columns follow, chained by the caller.
    static Tabela& declarar(Catalogo& c, const QString& nome);

    TabelaDePreparo(QString nome, const DialetoSql& dialeto, const VOSistema& sistema);

    // Deletes the preparer's rows.
    QString limpar() const;
    // One selection of rows: "SELECT <valores> <origem>", the values in the
    // order of the report's columns, each row numbered by `numero`, an
    // expression over the row (see numeracao).
    struct Selecao {
        QString numero;
        QString valores;
        QString origem;
    };
    // Adds the rows of the selections, one statement for them all; `com` is
    // a WITH clause they share, or nothing.
    QString inserir(const QList<Selecao>& selecoes, const QString& com = {}) const;
    QString inserir(const QString& numero, const QString& valores, const QString& origem = {}) const;
    // Rows numbered after `depoisDe` in the order a window gives ("ORDER BY
    // ...", "PARTITION BY ... ORDER BY ...", or none).
    static QString numeracao(const QString& depoisDe, const QString& janela = {});
    // The preparer's rows in writing order, the report's columns only.
    QString ler() const;

private:
    // The report's columns as the catalogue declares them, in order.
    QString colunas() const;

    QString m_nome;
    QString m_preparador;  // as an SQL literal
};
