#include "AcertoDasChaves.h"

#include "Connection.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "EsquemaNoBanco.h"
#include "Recordset.h"

QList<AcertoDasChaves::Recusada> AcertoDasChaves::validarEstrangeiras()
{
    return relancarComFonte("AcertoDasChaves", "validarEstrangeiras", [&] {
        const bool sqlite = m_conexao.motor() == db::Motor::SQLite;
        const EsquemaNoBanco esquema = EsquemaNoBanco::ler(m_conexao);
        QList<Recusada> recusadas;
        for (const FormaDaTabela& t : esquema.tabelas())
            for (FormaDaTabela::Estrangeira e : t.estrangeiras) {
                if (!sqlite && e.validada) continue;
                // SQLite names no parent columns for a key declared on the parent's own key.
                const FormaDaTabela* pai = esquema.tabela(e.tabelaPai);
                if (pai && e.colunasPai.contains(QString())) e.colunasPai = pai->chave;
                if (const qint64 linhas = linhasRecusadas(m_conexao, t.nome, e)) {
                    recusadas.append({t.nome, e.nome, linhas});
                    continue;
                }
                if (!sqlite) m_conexao.Execute(QStringLiteral("ALTER TABLE %1 VALIDATE CONSTRAINT %2").arg(t.nome, e.nome));
            }
        return recusadas;
    });
}

void AcertoDasChaves::renomearChavesPrimarias()
{
    relancarComFonte("AcertoDasChaves", "renomearChavesPrimarias", [&] {
        if (m_conexao.motor() == db::Motor::SQLite) return;
        for (const FormaDaTabela& t : EsquemaNoBanco::ler(m_conexao).tabelas()) {
            const QString nova = FormaDaTabela::nomeDaChaveNova(t.nome, m_conexao.motor());
            if (!t.nomeDaChave.isEmpty() && t.nomeDaChave.compare(nova, Qt::CaseInsensitive) != 0)
                m_conexao.Execute(
                    QStringLiteral("ALTER TABLE %1 RENAME CONSTRAINT %2 TO %3").arg(t.nome, t.nomeDaChave, nova));
        }
    });
}

qint64 AcertoDasChaves::linhasRecusadas(db::Connection& conexao, const QString& tabela,
                                        const FormaDaTabela::Estrangeira& e)
{
    QStringList preenchidas, ligadas;
    for (qsizetype i = 0; i < e.colunas.size(); ++i) {
        preenchidas << QStringLiteral("F.%1 IS NOT NULL").arg(e.colunas[i]);
        ligadas << QStringLiteral("P.%1 = F.%2").arg(e.colunasPai.value(i), e.colunas[i]);
    }
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT %1(*) FROM %2 F WHERE %3 AND NOT EXISTS (SELECT 1 FROM %4 P WHERE %5)")
                .arg(DialetoSql::de(conexao.motor()).builtin("count"), tabela, preenchidas.join(QLatin1String(" AND ")),
                     e.tabelaPai, ligadas.join(QLatin1String(" AND "))),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    return static_cast<qint64>(rs.Fields(0).Value().paraDouble());
}
