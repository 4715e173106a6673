#pragma once

#include "Instrucao.h"

#include <QSqlQuery>
#include <vector>

class QSqlDatabase;

namespace db {

// A statement on a PostgreSQL connection, through Qt's driver: kept ones are
// prepared on the server, one-off ones sent as text. Dates and times are
// read from the server's own text as civil values: the driver reads a
// timestamp in the machine's zone, which loses the wall-clock times its
// daylight-saving gaps skip. A single-precision value is read as the float
// the server holds, not as the double of its shortest decimal.
class InstrucaoPostgreSQL final : public Instrucao {
public:
    InstrucaoPostgreSQL(const QSqlDatabase& banco, const QString& sql, bool guardada);

    bool preparar() override;
    void vincular(const QList<QVariant>& valores) override;
    bool executar() override;
    const std::vector<ColunaDoMotor>& colunas() override;
    bool proxima() override { return m_consulta.next(); }
    QVariant valor(int i) const override;
    int linhasAlteradas() const override { return m_consulta.numRowsAffected(); }
    void terminar() override { m_consulta.finish(); }
    bool falhou() const override { return m_consulta.lastError().isValid(); }
    QSqlError erro() const override { return m_consulta.lastError(); }
    bool mudaASessao() const override { return m_mudaASessao; }

private:
    QSqlQuery m_consulta;
    QString m_sql;
    bool m_guardada;
    bool m_mudaASessao;  // read once: a kept statement serves every caller
    std::vector<ColunaDoMotor> m_colunas;
};

}  // namespace db
