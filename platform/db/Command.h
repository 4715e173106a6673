#pragma once

#include "Recordset.h"
#include "Variant.h"

#include <QList>
#include <QString>

namespace db {

class Connection;

// The stand-in of an ADO command: a query whose "?" markers take positional
// parameters, bound (never spliced into the text) and converted to each
// parameter's ADO type. Running it gives a read-only record set holding
// every row.
class Command {
public:
    Command() = default;
    Command(Connection* conexao, const QString& texto);

    Connection* ActiveConnection() const { return m_conexao; }
    void setActiveConnection(Connection* conexao) { m_conexao = conexao; }
    QString CommandText() const { return m_texto; }
    void setCommandText(const QString& texto) { m_texto = texto; }

    // Declares the next parameter with its ADO type (adInteger, adBoolean,
    // adUnsignedTinyInt, adDate ...; 0 keeps the value's own subtype).
    void adicionarParametro(int tipoAdo, const Variant& valor = {});
    void setValorParametro(int posicao, const Variant& valor);  // 3265 out of range
    int quantidadeParametros() const { return static_cast<int>(m_parametros.size()); }
    void limparParametros() { m_parametros.clear(); }

    // Runs with the declared parameters' values.
    Recordset Execute();
    // Runs with these values for the parameters, in order; values beyond the
    // declared parameters keep their own subtype.
    Recordset Execute(const QList<Variant>& valores);

private:
    struct Parametro {
        int tipoAdo;
        Variant valor;
    };

    Connection* m_conexao = nullptr;
    QString m_texto;
    QList<Parametro> m_parametros;
};

}  // namespace db
