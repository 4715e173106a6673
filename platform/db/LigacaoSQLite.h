#pragma once

#include "InstrucoesGuardadas.h"

#include <QSqlError>
#include <QString>

struct sqlite3;

namespace db {

// One SQLite handle, owned, with the statements prepared on it: letting it
// go finalises them and then closes the handle. Moving hands the handle on
// whole, statements and all.
class LigacaoSQLite {
public:
    LigacaoSQLite() = default;
    ~LigacaoSQLite();
    LigacaoSQLite(LigacaoSQLite&& outra) noexcept;
    LigacaoSQLite& operator=(LigacaoSQLite&& outra) noexcept;
    LigacaoSQLite(const LigacaoSQLite&) = delete;
    LigacaoSQLite& operator=(const LigacaoSQLite&) = delete;

    // Whether an open may make the file: only what prepares a new database
    // does, so that a wrong text given as a data file leaves nothing behind.
    // SoLeitura looks at an existing file without any right to write it.
    enum class Abertura { Existente, Criando, SoLeitura };

    // Opens the file; the engine's error when it cannot, with nothing left
    // open.
    QSqlError abrir(const QString& arquivo, Abertura abertura = Abertura::Existente);
    bool aberta() const { return m_alca != nullptr; }
    sqlite3* alca() const { return m_alca; }
    InstrucoesGuardadas& instrucoes() { return m_instrucoes; }
    const InstrucoesGuardadas& instrucoes() const { return m_instrucoes; }

    // The handles open in the process, so that tests see none is left behind.
    static int abertas();

private:
    void fechar();

    sqlite3* m_alca = nullptr;
    InstrucoesGuardadas m_instrucoes;
};

}  // namespace db
