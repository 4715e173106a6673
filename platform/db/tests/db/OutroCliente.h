#pragma once

#include "BancoDeTeste.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct pg_conn;
struct sqlite3;

// Another program of the station on the same database, through the engine's
// own client library rather than this layer: what it reads is what is
// stored. On a server it reads in settings of its own, whatever the
// database's defaults: text in UTF-8, dates in ISO, floats in every digit.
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
    // A query's rows, each its columns' texts joined by " | " ("NULL" for a
    // null); the engine's words when it fails.
    std::vector<std::string> linhas(const char* sql);
    // The first of those rows; "(nenhum)" when the query gives none.
    std::string texto(const char* sql)
    {
        const std::vector<std::string> lidas = linhas(sql);
        return lidas.empty() ? "(nenhum)" : lidas.front();
    }

    // Writes a row and undoes it, waiting half a second at most for the
    // table: the engine's refusal, or empty when it wrote.
    std::string escrever();

private:
    // The rows read; false, with the engine's words, when the query failed.
    bool ler(const char* sql, std::vector<std::string>& lidas);

    sqlite3* m_arquivo = nullptr;
    pg_conn* m_servidor = nullptr;
};

// A fixture on the database under test with another client on it, from its
// SetUp to its TearDown; none when the fixture skipped the test.
template <typename Fixture>
class ComOutroCliente : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (Fixture::IsSkipped())
            return;
        outro = std::make_unique<OutroCliente>(*this->banco);
        ASSERT_EQ(outro->falha(), "");
    }
    void TearDown() override
    {
        outro.reset();
        Fixture::TearDown();
    }

    std::unique_ptr<OutroCliente> outro;
};
