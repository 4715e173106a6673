/*
 * Rows gather in m_linhas as parenthesised texts and go out as one UPDATE per 250. The walk must
 * call enviar at its end, since no destructor sends the last partial batch.
 */
#include "ReescritaDeSaldos.h"

#include "Connection.h"
#include "Currency.h"
#include "DALModulo.h"
#include "PontoDeParada.h"
#include "VOSistema.h"

ReescritaDeSaldos::ReescritaDeSaldos(VOSistema& sistema, QString tabela, QStringList chave, QStringList colunas)
    : m_sistema(sistema), m_tabela(std::move(tabela)), m_chave(std::move(chave)), m_colunas(std::move(colunas))
{
}

void ReescritaDeSaldos::reescrever(const QStringList& valores, const Currency& saldo)
{
    reescreverLinha(valores + QStringList{DALModulo::MoneyToSql(saldo, 2)});
}

void ReescritaDeSaldos::reescreverLinha(const QStringList& valores)
{
    m_linhas << QLatin1Char('(') + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (m_linhas.size() < linhasPorInstrucao)
        return;
    enviar();
    PontoDeParada::aqui(pontoNoMeio);
}

void ReescritaDeSaldos::enviar()
{
    if (m_linhas.isEmpty())
        return;
    // The key takes column1 onwards and the written columns follow: after a key of two, the first
    // is column3.
    QStringList condicoes;
    for (int i = 0; i < m_chave.size(); ++i)
        condicoes << QStringLiteral("%1.%2 = v.column%3").arg(m_tabela, m_chave[i]).arg(i + 1);
    QStringList escritas;
    for (int i = 0; i < m_colunas.size(); ++i)
        escritas << QStringLiteral("%1 = v.column%2").arg(m_colunas[i]).arg(m_chave.size() + i + 1);
    const QString sql = QStringLiteral("UPDATE %1 SET %2\rFROM (VALUES %3) AS v\rWHERE  %4")
                            .arg(m_tabela, escritas.join(QStringLiteral(", ")),
                                 m_linhas.join(QStringLiteral(",\r       ")), condicoes.join(QStringLiteral(" AND ")));
    // The batch is emptied before it runs, so one that fails is not sent again by a later enviar.
    m_linhas.clear();
    m_sistema.ConnectionDb().Execute(sql);
}
