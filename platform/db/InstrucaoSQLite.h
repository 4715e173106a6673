#pragma once

#include "Instrucao.h"

#include <QByteArray>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// A statement on an SQLite handle, through the engine's own calls; a text
// of several, run once, runs whole under a savepoint of its own, its first
// statement's rows read and the others run to their end at terminar. Its
// columns are described once, not at every run: again only when the engine
// compiled it anew or the count of columns changed. As Qt's driver did, a
// column takes its kind from its declared type, and one with none (an
// expression) from the first row's value.
class InstrucaoSQLite final : public Instrucao {
public:
    // A statement kept for reuse is prepared as persistent.
    InstrucaoSQLite(sqlite3* alca, const QString& sql, bool guardada);
    ~InstrucaoSQLite() override;

    bool preparar() override;
    void vincular(const QList<QVariant>& valores) override;
    bool executar() override;
    const std::vector<ColunaDoMotor>& colunas() override;
    bool proxima() override;
    QVariant valor(int i) const override;
    int linhasAlteradas() const override;
    void terminar() override;
    bool falhou() const override { return m_erro.has_value(); }
    QSqlError erro() const override { return m_erro.value_or(QSqlError()); }
    int instrucaoQueFalhou() const override { return m_qualFalhou; }
    bool textoDesfeito() const override { return m_desfeito; }

private:
    bool semInstrucao(const char* de) const;
    bool abrirPonto();
    // Releases the text's savepoint, or rolls back to it first.
    void fecharPonto(bool desfazer);
    void executarResto();
    void descrever(int quantas);
    void guardarErro(const QString& oQue);

    sqlite3* m_alca;
    QByteArray m_sql;
    bool m_guardada;
    sqlite3_stmt* m_stmt = nullptr;
    int m_passo = 0;                // the last step's result
    bool m_primeiraPendente = false;  // run stepped to the first row, not yet read
    std::vector<QByteArray> m_textos;  // bound texts, alive while bound
    std::vector<ColunaDoMotor> m_colunas;
    std::vector<int> m_semTipoDeclarado;
    int m_compilacoes = -1;  // the engine's count of recompiles when described
    std::optional<QSqlError> m_erro;  // the last failure, none after a good run
    qsizetype m_resto = -1;  // where the statements after the first start, when there are some
    bool m_pontoAberto = false;  // the savepoint of a text of several statements
    bool m_foraDeTransacao = false;  // when it was opened
    // Whether the rollback to the text's savepoint undid it: a text that let
    // go of that savepoint keeps what it did.
    bool m_desfeito = true;
    int m_qualFalhou = 0;
    int64_t m_totalAntes = 0;  // the engine's count of rows changed, before the run
};

}  // namespace db
