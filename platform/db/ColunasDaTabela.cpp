#include "ColunasDaTabela.h"

namespace db {

ColunasDaTabela::ColunasDaTabela(QList<InfoColuna> colunas) : m_colunas(std::move(colunas))
{
    for (qsizetype i = 0; i < m_colunas.size(); ++i)
        m_posicoes.insert(m_colunas[i].nome.toLower(), i);
}

const InfoColuna* ColunasDaTabela::achar(const QString& nomeMinusculo) const
{
    const auto it = m_posicoes.constFind(nomeMinusculo);
    return it == m_posicoes.cend() ? nullptr : &m_colunas[*it];
}

}  // namespace db
