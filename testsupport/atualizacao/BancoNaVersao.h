#pragma once

#include "BancoDeTeste.h"

#include <cstdint>

class BOSistema;
class VOSistema;

namespace teste {

// A database of the engine under test at a stored version of the schema
// upgrade: at 18 and at 307 the recorded schema of that version
// (catalogoNaVersao18, catalogoNaVersao307) with its version row and the
// user company 1 with its person row, as a new database holds them; at a
// later version what the upgrade's driver makes of the nearest recorded one
// below it up to there, its boxes answered. Each version is made once per engine and test run
// and kept (an SQLite file, a PostgreSQL template database); every object
// gets a database of its own copied from it.
class BancoNaVersao {
public:
    explicit BancoNaVersao(int32_t versao);

    bool disponivel() const { return m_banco.disponivel(); }
    const BancoDeTeste& banco() const { return m_banco; }
    void apontar(VOSistema& sistema) const { m_banco.apontar(sistema); }

    // The database of `para` made a copy of the kept one at `versao`.
    static void copiar(int32_t versao, const BancoDeTeste& para);

private:
    BancoDeTeste m_banco;
};

// The user company of the system's settings read into its object, as the
// main windows read it before the upgrade runs.
void lerEmpresaUsuaria(BOSistema& sistema);
// The database `para` made a copy of `de`, which nothing may hold open.
void copiarBanco(const BancoDeTeste& de, const BancoDeTeste& para);

// The upgrade's driver run on the system's database until the stored
// version reaches `versao`, as a program's start would run it to the end:
// the user company read first, as the main windows read it.
void atualizarAte(BOSistema& sistema, int32_t versao);

}  // namespace teste
