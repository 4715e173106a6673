#pragma once

#include "LigacaoQt.h"
#include "Sessao.h"

namespace db {

// A PostgreSQL server: connect time-out from ConnectionTimeout,
// statement_timeout from CommandTimeout, the session in the local time zone,
// NUMERIC read as exact text, dates and times read from the server's own
// text as civil values, and a savepoint around each statement of a
// transaction so that a failed one leaves the transaction usable.
class SessaoPostgreSQL : public Sessao {
public:
    SessaoPostgreSQL();
    void aplicarCommandTimeout(int segundos) override;
    QString nomeDeColuna(const QString& nome) const override;

private:
    std::unique_ptr<Instrucao> novaInstrucao(const QString& sql, bool guardada) override;
    InstrucoesGuardadas& instrucoes() override { return m_ligacao.instrucoes(); }
    const InstrucoesGuardadas& instrucoes() const override { return m_ligacao.instrucoes(); }
    // Qt closes its driver when the link fell, whatever the server said.
    bool ligada() const override { return m_ligacao.banco().isOpen(); }
    void abrirBanco(const ParametrosConexao& parametros, int connectionTimeout, int commandTimeout) override;
    QString comandoInicio() const override { return QStringLiteral("BEGIN"); }
    bool motorEmTransacao() const override;
    bool protegeInstrucoes() const override { return true; }
    void restaurarAposCancelar() override;
    void configurar();
    void ajustarFusoHorario();

    LigacaoQt m_ligacao;
    int m_commandTimeout = 0;
};

}  // namespace db
