#pragma once

#include "EstacaoDemo.h"

#include <QString>

class VOSistema;
namespace db {
class Connection;
}

// The station on a database of a PostgreSQL server, for every computer
// of the station: the database reached (created, in UTF8, when the server
// lacks it and the user may create one), the station prepared there unless
// one is there already, then this program folder's settings pointed at it.
// Nothing is written to the folder before the database holds the station.
class EstacaoNoServidor {
public:
    struct Endereco {
        QString servidor;  // host[:port]
        QString banco;     // as libpq connects to it, letter case included
        QString usuario;
        QString senha;
    };
    enum class Resultado { Preparada, JaPreparada };

    explicit EstacaoNoServidor(Endereco endereco) : m_endereco(std::move(endereco)) {}

    // A failure is raised with the reason in Portuguese; the folder's
    // settings are then as they were.
    Resultado preparar(EstacaoDemo::Movimento movimento);
    // The settings naming the database.
    EstacaoDemo::Banco banco() const;

private:
    void abrir(db::Connection& conexao, const QString& banco) const;
    void abrirOuCriar(db::Connection& conexao) const;
    bool criarSeAusente() const;
    bool temEstacao(db::Connection& conexao) const;
    void prepararBanco(EstacaoDemo::Movimento movimento) const;
    void esvaziar() const noexcept;
    void apontarPasta() const;

    Endereco m_endereco;
};
