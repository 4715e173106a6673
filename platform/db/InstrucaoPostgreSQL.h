#pragma once

#include "Instrucao.h"

#include <QSqlQuery>
#include <QStringList>
#include <optional>
#include <vector>

class QSqlDatabase;

namespace db {

class PrazoDaResposta;

// A statement on a PostgreSQL connection, through Qt's driver: kept ones are
// prepared on the server, one-off ones sent as text. Dates and times are
// read from the server's own text as civil values: the driver reads a
// timestamp in the machine's zone, which loses the wall-clock times its
// daylight-saving gaps skip. A single-precision value is read as the float
// the server holds, not as the double of its shortest decimal.
// A one-off statement may travel with statements of the layer's own before
// and after it, in one text: one round trip, its own result the one read.
// Every wait on the server goes under the link's limit (PrazoDaResposta).
class InstrucaoPostgreSQL final : public Instrucao {
public:
    InstrucaoPostgreSQL(const QSqlDatabase& banco, PrazoDaResposta& prazo, const QString& sql, bool guardada,
                        const QStringList& antes = {}, const QStringList& depois = {});
    ~InstrucaoPostgreSQL() override;

    // The round trips to the server this thread's statements made: each
    // run, and each preparing and letting go of a kept one.
    static qint64 idasAoServidor();

    bool preparar() override;
    void vincular(const QList<QVariant>& valores) override;
    bool executar() override;
    const std::vector<ColunaDoMotor>& colunas() override;
    bool proxima() override;
    QVariant valor(int i) const override;
    int linhasAlteradas() const override { return m_consulta.numRowsAffected(); }
    // Reads every result the text gave, keeping the first failure.
    void terminar() override;
    bool falhou() const override { return m_consulta.lastError().isValid(); }
    QSqlError erro() const override;
    bool mudaASessao() const override;
    QByteArray etiqueta() const override;
    int instrucaoQueFalhou() const override { return m_resultado - m_antes; }
    // The rows of a COPY to the program read and dropped, the server went on.
    bool textoSeguiu() const override { return m_copiaLida; }

private:
    // After a failed read of a result: a COPY from or to the program that
    // the server began, ended here (see sairDaCopia).
    void sairDaCopia();

    PrazoDaResposta& m_prazo;
    QSqlQuery m_consulta;
    QString m_sql;
    QString m_texto;  // sent: the statement between the layer's
    int m_antes;      // results of the layer's statements before it
    int m_resultado = 0;  // the result read, or the one that failed, counted from the text's first
    bool m_guardada;
    bool m_preparada = false;  // on the server, which the driver tells to let it go
    QString m_copia;  // what became of a COPY the server began, told as the failure; empty when none
    bool m_copiaLida = false;
    mutable std::optional<bool> m_mudaASessao;  // read once: a kept statement serves every caller
    std::vector<ColunaDoMotor> m_colunas;
};

}  // namespace db
