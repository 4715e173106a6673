#pragma once

#include "AlteradorDeEsquema.h"
#include "Erro.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class BOSistema;
class DialetoSql;
namespace db {
class Connection;
class Recordset;
}

// A column a step adds: nullable, without a default, as every one of the
// steps' columns is unless its step says otherwise.
inline Coluna colunaNula(const QString& nome, TipoColuna tipo)
{
    return Coluna{nome, tipo, true, {}};
}

// What every upgrade step does around its work: its label (the class, "."
// and the step's name) for the connection bracket, its statements sent one
// at a time on the shared connection inside the driver's transaction, and
// its name appended to the source of whatever fails in it.
class QuadroDoPasso {
public:
    QuadroDoPasso(BOSistema& sistema, const char* passo);

    // An upgrade of the system's database begins: no column is told yet.
    static void novaAtualizacao(const BOSistema& sistema);

    // The first failure ends the step with " -> BPAtualizarBancoDeDados.<passo>, "
    // appended to its source. Each column the step kept wider than declared
    // is told in the error log, once in an upgrade (novaAtualizacao).
    template <class F>
    void rodar(F&& corpo)
    {
        relancarComFonte("BPAtualizarBancoDeDados", m_passo, [&] { corpo(*this); });
        registrarColunasMantidas();
    }

    // The step's own bracket: inside the upgrade it only applies the
    // connection's age checks.
    void abrir();
    void fechar();

    void executar(const QString& sql);
    // The nullable columns added to one table, after one opening.
    using Colunas = QList<QPair<QString, TipoColuna>>;
    void adicionarColunas(const QString& tabela, const Colunas& colunas);
    // Indexes, each after an opening. Those a step declares with included
    // columns are made on their key columns alone, as the catalogue declares
    // indexes.
    struct IndiceDoPasso {
        const char* tabela;
        const char* nome;
        QStringList colunas;
    };
    void criarIndices(const QList<IndiceDoPasso>& indices);
    // Each operation after an opening of its own, the bracket closed once
    // after the last.
    template <class... Operacoes>
    void cadaUm(Operacoes&&... operacoes)
    {
        ((abrir(), operacoes()), ...);
        fechar();
    }
    // Each statement after an opening of its own.
    void executarCadaUm(const QStringList& sqls);
    // Each table brought to its catalogue declaration after an opening of
    // its own, with the fills of semNulos; the bracket closed once after the
    // last.
    void ajustarAoCatalogo(const QStringList& tabelas);
    // What a stored NULL takes in a column the catalogue makes NOT NULL: the
    // declared default, or else what the record reads for it.
    AlteradorDeEsquema::Copia semNulos(const QString& tabela);
    // An operation whose failure is passed over (only the failures
    // `passaPor` accepts, when given): what it did is undone (SQLite under a
    // savepoint of its own; on PostgreSQL each statement already runs under
    // one) and the transaction goes on.
    void tentar(const std::function<void()>& operacao, const std::function<bool(const Erro&)>& passaPor = {});

    // An operation of a data correction tried again while it fails with 3704
    // (closed connection or record set): after 1000 ms and an opening, ten
    // tries in all, the last error raised as it came.
    template <class F>
    auto retentar(F&& operacao) -> decltype(operacao())
    {
        for (int tentativa = 1;; ++tentativa) {
            try {
                antesDaTentativa();
                return operacao();
            } catch (const Erro& e) {
                if (e.numero() != ErroNumero::ObjetoFechado || tentativa >= TentativasEm3704)
                    throw;
            }
            esperarParaTentarDeNovo();
        }
    }
    static constexpr int TentativasEm3704 = 10;

    // Rows fixed before the first is handled: client-side, static, read-only,
    // detached from the connection.
    db::Recordset ler(const QString& sql);

    // A date written into a statement with the settings' date format, the
    // time of day of a format without one being midnight.
    QString data(const QDateTime& valor);

    BOSistema& sistema() { return m_sistema; }
    db::Connection& conexao();
    AlteradorDeEsquema& alterador() { return m_alterador; }
    const DialetoSql& dialeto();

private:
    void registrarColunasMantidas();
    void antesDaTentativa();
    void esperarParaTentarDeNovo();

    BOSistema& m_sistema;
    const char* m_passo;
    QString m_rotulo;
    AlteradorDeEsquema m_alterador;
};
