#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace db {

enum class Motor;

// The connection string's grammar: "key=value" pairs separated by ';'. Keys
// are case-insensitive and trimmed; values are trimmed and may be quoted with
// " or ' (the quote doubled inside) to hold ';' or blanks at the ends. Keys
// the engines do not use (Persist Security Info ...) are kept but ignored.
class ParametrosConexao {
public:
    static ParametrosConexao ler(const QString& texto);

    // The value of a key, empty when absent; the last of repeated keys wins.
    QString valor(const QString& chave) const;

    QString provider() const { return valor(QStringLiteral("Provider")); }
    QString dataSource() const { return valor(QStringLiteral("Data Source")); }
    QString initialCatalog() const { return valor(QStringLiteral("Initial Catalog")); }
    QString userId() const { return valor(QStringLiteral("User ID")); }
    QString password() const { return valor(QStringLiteral("Password")); }

    // The engine the provider names, none when it names no engine of ours.
    std::optional<Motor> motor() const;

    // A server's Data Source: "host", "host:port" or "host,port".
    QString host() const;
    // The port of the Data Source, the default when it names none, 0 when
    // the text after the separator is not a port.
    int porta(int padrao) const;

    // Quotes a value so that ler() gives it back unchanged.
    static QString citar(const QString& valor);

private:
    QHash<QString, QString> m_valores;  // keys in lower case
};

}  // namespace db
