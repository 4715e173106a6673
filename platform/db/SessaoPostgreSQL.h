#pragma once

#include "LigacaoQt.h"
#include "ParametrosConexao.h"
#include "Sessao.h"

#include <optional>

namespace db {

// A PostgreSQL server: connect time-out from ConnectionTimeout,
// statement_timeout from CommandTimeout, the session in the local time zone,
// NUMERIC read as exact text, dates and times read from the server's own
// text as civil values, and a savepoint around each statement of a
// transaction so that a failed one leaves the transaction usable (sent in
// the statement's own round trip where it is one text, else in the one
// before it).
// A session closed cleanly goes to ReservaPostgreSQL unless the program left
// something on it (see TextoSql::mudaASessao) or its link failed; an open
// with the same parameters takes it from there once its link is seen up,
// and logs in anew when the program's first statement, one that may run
// again, meets the link fallen all the same, or when the round trip that
// goes before a first statement that writes finds it fallen.
class SessaoPostgreSQL : public Sessao {
public:
    // A session on one left for the parameters, or on a new one.
    static std::shared_ptr<SessaoPostgreSQL> criar(const ParametrosConexao& parametros, int connectionTimeout);
    explicit SessaoPostgreSQL(LigacaoQt ligacao);
    ~SessaoPostgreSQL() override;
    QString nomeDeColuna(const QString& nome) const override;

private:
    void aplicarCommandTimeout(int segundos) override;
    std::unique_ptr<Instrucao> novaInstrucao(const QString& sql, bool guardada) override;
    std::unique_ptr<Instrucao> novaInstrucaoEntre(const QStringList& antes, const QString& sql,
                                                  const QStringList& depois) override;
    // A statement's verdict counts for the program's runs, not the layer's.
    void vaiExecutar(const Instrucao& instrucao) override;
    bool retomada() const override { return m_retomada; }
    void entrarDeNovo() override;
    InstrucoesGuardadas& instrucoes() override { return m_ligacao.instrucoes(); }
    const InstrucoesGuardadas& instrucoes() const override { return m_ligacao.instrucoes(); }
    // Qt closes its driver when the link fell, whatever the server said.
    bool ligada() const override { return m_ligacao.banco().isOpen(); }
    int prazoEsgotado() const override { return m_ligacao.prazo().cortado() ? m_ligacao.prazo().segundos() : 0; }
    void abrirBanco(const ParametrosConexao& parametros, int connectionTimeout, int commandTimeout) override;
    QString comandoInicio() const override { return QStringLiteral("BEGIN"); }
    bool motorEmTransacao() const override;
    std::optional<bool> transacaoNoMotor() const override;
    bool protegeInstrucoes() const override { return true; }
    bool preparavel(const QString& sql) const override;
    void restaurarAposCancelar() override;
    // Whether the zone went by its name.
    bool ajustarFusoHorario();
    bool zonaAceita(const QString& zona);
    void anotarCommandTimeout(int segundos);
    void conferirLogin(int segundos);
    // Logs in, with the settings every session has; `caminho`, when given,
    // the search_path the login asks for.
    void entrar(const ParametrosConexao& parametros, const QString& host, int porta, int connectionTimeout,
                const QString& oQue, const QString& caminho = {});
    // Logs in again until the driver knows the server for what it is; the
    // login is checked (conferirLogin).
    void entrarAteODriverVerOServidor(const ParametrosConexao& parametros, const QString& host, int porta,
                                      int connectionTimeout, const QString& oQue, int commandTimeout);
    // The session's path as the server holds it: the schema of the first
    // version() it finds, the path now and the login's.
    struct CaminhoDaSessao {
        QString esquemaDaVersao;
        QString daSessao;
        QString doLogin;
        QString usuario, banco;  // as a statement names them
        QString daEstacao;  // the station's schema as a path names it, when one is known
        // The login's path with pg_catalog first, the rest kept after it:
        // the options of a login made again.
        QString comOCatalogoAntes() const;
        // The role's path that serves the station: the station's schema
        // first, the rest of the login's after it, pg_catalog left out, so
        // the server searches pg_catalog before every schema on it and the
        // station's is the first the login uses.
        QString semOCatalogo() const;
        // The words that refuse the session.
        QString recusa() const;
    };
    CaminhoDaSessao caminhoDaSessao();
    void voltarAoCaminhoDoLogin(const QString& caminho);
    // Whether the settings are as the layer left them, with no transaction
    // and the link up.
    bool guardavel();
    // Sends what puts a session the program used back as a login leaves it,
    // for the next open; false when it could not.
    bool reparoEnviado();
    QString ajusteTrocado() const override;
    bool barraEscapaTextoSimples() const override;
    // The settings the server tells of, as the layer set them.
    void anotarAjustesInformados();
    void lerAjustesDaEstacao();
    void anotarAjustesDaEstacao();

    LigacaoQt m_ligacao;
    std::optional<ParametrosConexao> m_parametros;  // of the open, for a new login
    int m_connectionTimeout = 0;
    int m_commandTimeout = 0;
    QString m_fusoHorario;  // the zone set on the session
    QString m_chave;        // of its parameters in the reserve
    bool m_configurando = false;  // statements of the layer's own are running
    bool m_mudada = false;        // the program left something on the session
    bool m_usada = false;         // a statement of the program's ran on it
    // What the repair sets again of what the layer set on the session after
    // its login, but its time-out: set_config calls, each followed by ", ";
    // none when unknown.
    std::optional<QString> m_ajustesDaEstacao;
    QByteArray m_reparo;  // the repair's text, once built for those and the time-out
    bool m_retomada = false;      // the link came from the reserve
    QList<QByteArray> m_informados;  // the told settings' values the layer set
    // Of a new login: what its check found of the settings those who log in
    // made, and the role's path the layer set back after the driver's open.
    QList<std::pair<QString, QString>> m_proprios;
    std::optional<QString> m_caminhoDoLogin;
};

}  // namespace db
