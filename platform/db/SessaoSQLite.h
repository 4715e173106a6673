#pragma once

#include "ReservaSQLite.h"
#include "Sessao.h"

namespace db {

// An SQLite file, on the engine's own calls: WAL, synchronous FULL, foreign keys on, a busy wait as long
// as the command time-out, and IMMEDIATE transactions (a writer takes the
// lock at the begin, so two writers never deadlock on an upgrade). The
// handle of a session closed cleanly goes to ReservaSQLite with the
// statements kept on it, and an open of the same file takes it from there,
// its settings applied again where a PRAGMA may have changed them.
class SessaoSQLite : public Sessao {
public:
    // A session on a handle left for the file, or on a new one.
    static std::shared_ptr<SessaoSQLite> criar(const ParametrosConexao& parametros);
    explicit SessaoSQLite(LigacaoSQLite ligacao);
    ~SessaoSQLite() override;
    // An empty database file, in WAL mode, where there is none; one already
    // there is left as it is. A failure is raised.
    static void criarArquivo(const QString& arquivo);
    // Whether the file was born a station's: its header's mark, read
    // without the engine.
    static bool nasceuDaEstacao(const QString& arquivo);

private:
    void aplicarCommandTimeout(int segundos) override;
    std::unique_ptr<Instrucao> novaInstrucao(const QString& sql, bool guardada) override;
    InstrucoesGuardadas& instrucoes() override { return m_ligacao.instrucoes(); }
    const InstrucoesGuardadas& instrucoes() const override { return m_ligacao.instrucoes(); }
    void abrirBanco(const ParametrosConexao& parametros, int connectionTimeout, int commandTimeout) override;
    QString comandoInicio() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    bool motorEmTransacao() const override;
    std::optional<bool> transacaoNoMotor() const override { return motorEmTransacao(); }
    // Preparing is the engine's own parse, and a sale reads the same rows
    // by the same text again and again.
    bool guardaLeiturasSemValores() const override { return true; }
    void abrirArquivo(const QString& arquivo, int commandTimeout);
    void configurar(int commandTimeout);
    // The sync and foreign keys of every session; the journal of a station's
    // file.
    void ajustar();
    // Temporary tables belong to the connection that made them; a handle
    // holding some is not handed to another.
    bool semTabelasTemporarias() noexcept;
    // Sets the engine's authoriser of a new handle.
    void vigiar();
    static int autorizacao(void* celula, int acao, const char* nome, const char* argumento, const char*,
                           const char*);

    LigacaoSQLite m_ligacao;
    QString m_arquivo;  // canonical path, once open
    std::optional<ReservaSQLite::Identidade> m_identidade;
    // The busy wait set on the handle, while the settings are the layer's.
    std::optional<qint64> m_esperaAjustada;
    // Where the handle's authoriser finds this session.
    std::unique_ptr<SessaoSQLite*> m_autorizador;
    // The file holds a station's database (seen before anything was
    // written): only then is the journal set on it.
    bool m_daEstacao = false;
    // A PRAGMA set on the handle what its next open would not set again.
    bool m_ajustadaPeloPrograma = false;
};

}  // namespace db
