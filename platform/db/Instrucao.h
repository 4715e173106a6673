#pragma once

#include "LeitorDeLinhas.h"

#include <QList>
#include <QSqlError>

namespace db {

// One statement of an engine, by text: prepared, run with the values bound
// to its "?" markers, its rows read, and its failure in the form MapaErros
// reads.
class Instrucao : public LeitorDeLinhas {
public:
    virtual ~Instrucao() = default;
    Instrucao(const Instrucao&) = delete;
    Instrucao& operator=(const Instrucao&) = delete;

    virtual bool preparar() = 0;
    virtual void vincular(const QList<QVariant>& valores) = 0;
    // Runs the statement again from its start; a reading one stands before
    // its first row.
    virtual bool executar() = 0;
    virtual int linhasAlteradas() const = 0;
    // Ends the run, letting go of what the engine holds for the rows.
    virtual void terminar() = 0;
    virtual bool falhou() const = 0;
    virtual QSqlError erro() const = 0;
    // Whether running it leaves on the engine's session something that
    // outlives it, as its text was read when it was made.
    virtual bool mudaASessao() const { return false; }
    // The engine's own word for what the run did (PostgreSQL's command tag:
    // "COMMIT", "ROLLBACK", "INSERT 0 1"); empty where it gives none.
    virtual QByteArray etiqueta() const { return {}; }
    // Where its failure was met, in a text of several statements: the place
    // of the failed one, counted from 0; negative for a statement of the
    // layer's own sent before it.
    virtual int instrucaoQueFalhou() const { return 0; }
    // After a failure in a text of several statements, whether the engine
    // undid the whole text.
    virtual bool textoDesfeito() const { return true; }
    // After a failure in a text, whether the engine ran the rest of it all
    // the same.
    virtual bool textoSeguiu() const { return false; }

protected:
    Instrucao() = default;
};

}  // namespace db
