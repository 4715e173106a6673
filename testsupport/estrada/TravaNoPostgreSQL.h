#pragma once

#include <QString>

namespace teste {

class BancoDeTeste;

// A program's write held where a test chooses, without a hook in the
// program: a trigger of the PostgreSQL test database makes each write of
// the rows of `tabela` that `quando` selects (a condition on NEW), or the
// end of each DDL command of an `etiqueta` (as "CREATE TABLE") on the
// object named `objeto` (a table, an index; letter case ignored), wait on an
// advisory lock this object holds on a connection of its own, until
// soltar(). The write's session can then be killed while it waits.
class TravaNoPostgreSQL {
public:
    // The programs' command time-out (VEXO_TEMPO_DO_COMANDO, seconds) where
    // a test holds their writes: longer than any of the test's waits, so a
    // held write is never given up by its own time-out before the test
    // looks, however loaded the machine.
    static constexpr int TempoDoComandoDosProgramas = 600;

    TravaNoPostgreSQL(const BancoDeTeste& banco, const QString& tabela, const QString& quando);
    struct ComandoDDL {
        QString etiqueta;
        QString objeto;
    };
    TravaNoPostgreSQL(const BancoDeTeste& banco, const ComandoDDL& comando);
    // Frees the lock and drops the trigger.
    ~TravaNoPostgreSQL();
    TravaNoPostgreSQL(const TravaNoPostgreSQL&) = delete;
    TravaNoPostgreSQL& operator=(const TravaNoPostgreSQL&) = delete;

    // The trigger is in place and the lock held; else the reason in erro().
    bool ativa() const { return m_erro.isEmpty(); }
    QString erro() const { return m_erro; }
    // The server process of the session waiting on the lock; 0 when none waits.
    int sessaoEsperando();
    // How many rows of `tabela` that `onde` selects are locked by another
    // session's open transaction (as a row it wrote); -1 when unread.
    int linhasPresas(const QString& tabela, const QString& onde);
    // Sessions of the database waiting on a lock other than this one: a
    // write that met the held one's rows or keys.
    int outrasSessoesEsperando();
    // The lock freed: the waiting write goes on (or is dropped with its dead session).
    void soltar();
    // Whether the server has ended that session within the deadline (ms).
    bool esperarFimDaSessao(int pid, int prazoMs);

private:
    // The connection opened and the lock taken; false with the reason kept.
    bool prender(const BancoDeTeste& banco);
    bool executar(const QString& sql);

    QString m_conexao;
    QString m_nome;
    qint64 m_chave;
    bool m_presa = false;
    QString m_erro;
};

}  // namespace teste
