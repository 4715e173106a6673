#pragma once

#include <set>
#include <string>

struct pg_conn;
struct sqlite3;

namespace teste {
class BancoDeTeste;
}

// Another program of the station on the same database, through the engine's
// own client library rather than this layer: what it reads is what is
// stored.
class OutroCliente {
public:
    explicit OutroCliente(const teste::BancoDeTeste& banco);
    ~OutroCliente();
    OutroCliente(const OutroCliente&) = delete;
    OutroCliente& operator=(const OutroCliente&) = delete;

    // The engine's words when it could not connect; empty when it did.
    std::string falha() const;
    // The first column of a query's rows, as numbers.
    std::set<int> numeros(const char* sql);
    std::set<int> chaves() { return numeros("SELECT Cd_Chave FROM Valores ORDER BY Cd_Chave"); }
    // The number a query of one value gives; -1 when it gives none.
    int numero(const char* sql);
    // The first value of a query as the engine writes it as text; "(nenhum)"
    // when it gives no row, "(nulo)" for a null.
    std::string texto(const char* sql);
    // Writes a row and undoes it, waiting half a second at most for the
    // table: the engine's refusal, or empty when it wrote.
    std::string escrever();

private:
    sqlite3* m_arquivo = nullptr;
    pg_conn* m_servidor = nullptr;
};
