/*
 * Answers schema questions from two hashes keyed in lower case, so lookups ignore letter case.
 */
#include "EsquemaEmMemoria.h"

namespace db {

// Adding a name again replaces that table. Canonical names are shared by all tables, so the last
// spelling given wins.
void EsquemaEmMemoria::adicionarTabela(const QString& nome, const QList<InfoColuna>& colunas, const QStringList& chave)
{
    m_tabelas.insert(nome.toLower(), {ColunasDaTabela(colunas), chave});
    for (const InfoColuna& c : colunas)
        m_canonicos.insert(c.nome.toLower(), c.nome);
}

const ColunasDaTabela* EsquemaEmMemoria::colunas(const QString& tabela) const
{
    const auto it = m_tabelas.constFind(tabela.toLower());
    // The pointer reaches into the hash, so adding a table later may invalidate it.
    return it == m_tabelas.cend() ? nullptr : &it->colunas;
}

QStringList EsquemaEmMemoria::chavePrimaria(const QString& tabela) const
{
    return m_tabelas.value(tabela.toLower()).chave;
}

QString EsquemaEmMemoria::nomeCanonico(const QString& nome) const
{
    return m_canonicos.value(nome.toLower(), nome);
}

}  // namespace db
