#pragma once

#include "ReservaSQLite.h"
#include "Sessao.h"

namespace db {

// An SQLite file: WAL, synchronous FULL, foreign keys on, a busy wait as long
// as the command time-out, and IMMEDIATE transactions (a writer takes the
// lock at the begin, so two writers never deadlock on an upgrade). The
// handle of a session closed cleanly goes to ReservaSQLite, and an open of
// the same file takes it from there, its settings applied again.
class SessaoSQLite : public Sessao {
public:
    // A session on a handle left for the file, or on a new one.
    static std::shared_ptr<SessaoSQLite> criar(const ParametrosConexao& parametros);
    explicit SessaoSQLite(LigacaoQt ligacao);
    ~SessaoSQLite() override;
    void aplicarCommandTimeout(int segundos) override;

private:
    void abrirBanco(const ParametrosConexao& parametros, int connectionTimeout, int commandTimeout) override;
    QString comandoInicio() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    void abrirArquivo(const QString& arquivo);
    void configurar(int commandTimeout);
    // Temporary tables belong to the connection that made them; a handle
    // holding some is not handed to another.
    bool semTabelasTemporarias();
    // The engine's authoriser of the handle: this session, or none.
    void autorizar(bool sessao);
    static int autorizacao(void* sessao, int acao, const char*, const char*, const char*, const char*);

    QString m_arquivo;  // canonical path, once open
    std::optional<ReservaSQLite::Identidade> m_identidade;
};

}  // namespace db
