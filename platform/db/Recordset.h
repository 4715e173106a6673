#pragma once

#include "Variant.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

namespace db {

class Connection;
class Recordset;

// ADO's cursor and lock types.
constexpr int adOpenForwardOnly = 0;
constexpr int adOpenKeyset = 1;
constexpr int adOpenDynamic = 2;
constexpr int adOpenStatic = 3;
constexpr int adLockReadOnly = 1;
constexpr int adLockPessimistic = 2;
constexpr int adLockOptimistic = 3;
constexpr int adLockBatchOptimistic = 4;
constexpr int adUseServer = 2;
constexpr int adUseClient = 3;

// One column of the current row.
class Field {
public:
    QString Name() const;
    int Type() const;  // the ADO field type
    Variant Value() const;
    void setValue(const Variant& valor);
    int DefinedSize() const;      // "OCTETLENGTH": text width, 0 when unknown
    bool IsAutoIncrement() const; // "ISAUTOINCREMENT": always false here

private:
    friend class Recordset;
    Field(Recordset* rs, int indice) : m_rs(rs), m_indice(indice) {}
    Recordset* m_rs;
    int m_indice;
};

// The stand-in of an ADO record set. Opening materialises every row, so the
// count is exact and the set stays readable once detached or the connection
// closes. AddNew/Update write back as INSERT, or UPDATE by the base table's
// primary key, unless the lock type is read-only (<= 1); a set detached by
// setActiveConnection(nullptr) keeps what is written in its own rows.
// A source that is a bare table name reads the table's rows only when they
// are first read: opened to add rows, it holds just the rows it added.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    int CursorLocation = adUseServer;
    int CursorType = adOpenForwardOnly;
    int LockType = adLockReadOnly;

    // The source is a query or a bare table name.
    void Open(const QString& source, Connection* conexao, int cursorType = -1, int lockType = -1);
    // Opens on a query whose "?" markers take the values in order, bound with
    // their own subtypes (never spliced into the text): the engine prepares
    // the text once for the connection and keeps it.
    void Open(const QString& sql, const QList<Variant>& valores, Connection* conexao, int cursorType = -1,
              int lockType = -1);
    void Close();
    int State() const;
    // Detaching: the rows stay; a writable set then takes new values into
    // them alone, never into the database.
    void setActiveConnection(Connection* conexao);
    Connection* ActiveConnection() const;

    bool BOF() const;
    bool Eof() const;  // ADO's EOF; the name is taken by the C library
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    long RecordCount() const;

    int FieldCount() const;
    Field Fields(int indice);
    Field Fields(const QString& nome);  // case-insensitive; 3265 when unknown
    Variant valor(const QString& nome) const { return const_cast<Recordset*>(this)->Fields(nome).Value(); }

    void AddNew();
    void Update();
    void CancelUpdate();

private:
    friend class Field;
    friend class Command;
    // Opens on a query whose "?" markers take the values, each converted to
    // its subtype (Empty: the value's own).
    void abrirConsulta(const QString& sql, Connection* conexao, const QList<std::pair<Variant, VarType>>& valores,
                       const QString& fonte);

    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace db
