#pragma once

#include "ChaveDaEstacao.h"
#include "EstacaoDemo.h"
#include "ImpressoraDaPasta.h"

#include <QString>
#include <functional>

class PastaDaEstacao;
class VOSistema;
namespace db {
class Connection;
}

// The station on a database of a PostgreSQL server, for every computer
// of the station: the database reached (created, in UTF8, when the server
// lacks it and the user may create one), the station prepared there unless
// one is there already, then this program folder's settings pointed at it,
// with the station's signing key (ChaveDaEstacao). The check and the whole
// preparation run under a lock the server holds for the database, and the
// station is written in one transaction, its key's public part with it: two
// computers at once, or a kill at any moment, leave no station or a whole
// one. Nothing but the key is written to the folder before the database
// holds the station. The folder's lock (PastaDaEstacao) is taken first and
// held for all the command writes there: a first run of the same folder
// prepares before it or after it, never between its writes. Then the
// programs' claim (UsoDaPasta), alone and without waiting: while a program
// of the folder runs, the command writes nothing and is refused.
class EstacaoNoServidor {
public:
    struct Endereco {
        QString servidor;  // host[:port]
        QString banco;     // as libpq connects to it, letter case included
        QString usuario;
        QString senha;
    };
    enum class Resultado { Preparada, JaPreparada };
    // The preparations' lock the server holds, one for each of its databases.
    static constexpr qint64 ChaveDoBloqueio = 0x5645584F50524550;
    // Told while another computer's preparation of the database holds it.
    using Aviso = std::function<void(const QString&)>;

    // `chaveDada`: the file of the station's signing key given to the
    // command, empty when none was.
    EstacaoNoServidor(Endereco endereco, QString chaveDada = {})
        : m_endereco(std::move(endereco)), m_chaveDada(std::move(chaveDada))
    {
    }

    // A failure is raised with the reason in Portuguese; the folder's
    // settings are then as they were, and its key too unless the database
    // records it (a station stored but not read back whole). `aviso` is told
    // too while a first run of the folder holds it.
    Resultado preparar(EstacaoDemo::Movimento movimento, const Aviso& aviso = {});
    // The settings naming the database.
    EstacaoDemo::Banco banco() const;
    // The folder's key file once prepared; empty when the folder got no key
    // (the station has one this folder was not given).
    QString arquivoDaChave() const { return m_arquivoDaChave; }
    // Where another key the folder held was set aside, a file of its own
    // (the key a killed preparation left, or the one --chave replaced);
    // empty when none was.
    QString chaveGuardada() const { return m_chaveGuardada; }
    // The embedded database the folder's settings named before they were
    // pointed at the server, left where it is; empty when they named none
    // that is there.
    QString bancoDeixado() const { return m_bancoDeixado; }

    // On a station already there, the folder's printer as the station's:
    // its number, which the folder's settings name, and what this run did;
    // number 0 when the run prepared the station (its first printer).
    const ImpressoraDaPasta::Registro& impressora() const { return m_impressora; }

    // Whether this run stored the station, whatever failed after it: the
    // database holds it, and the same command points a folder at it.
    bool estacaoGravada() const { return m_estacaoGravada; }
    // What the administrator runs to remove the database this run created
    // and left empty as it failed; empty when it created none, or stored the
    // station there. The command never removes it: another computer's
    // command may be using it.
    QString remocaoDoBancoVazio() const;

private:
    void abrir(db::Connection& conexao, const QString& banco) const;
    void abrirOuCriar(db::Connection& conexao);
    void criarSeAusente();
    void bloquear(db::Connection& conexao, const Aviso& aviso) const;
    Resultado prepararBloqueado(db::Connection& conexao, const PastaDaEstacao& pasta,
                                EstacaoDemo::Movimento movimento);
    bool temEstacao(db::Connection& conexao) const;
    void lerDeVolta(const ChaveDaEstacao& chave) const;
    void apontarPasta(const PastaDaEstacao& pasta, const ChaveDaEstacao& chave);
    static bool comAChaveDaEstacao(const QByteArray& registrada);
    ImpressoraDaPasta::Registro registrarImpressora(bool daEstacao) const;
    EstacaoDemo::Banco bancoDaPasta() const;

    Endereco m_endereco;
    QString m_chaveDada;
    QString m_arquivoDaChave;
    QString m_chaveGuardada;
    QString m_bancoDeixado;
    bool m_bancoCriado = false;
    bool m_estacaoGravada = false;
    ImpressoraDaPasta::Registro m_impressora;
};
