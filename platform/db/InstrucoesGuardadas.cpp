/*
 * Keeps prepared statements by their SQL text and stamps each with a growing use counter, which
 * decides the ones to drop when the store is full.
 */
#include "InstrucoesGuardadas.h"

#include <algorithm>
#include <vector>

namespace db {

Instrucao* InstrucoesGuardadas::achar(const QString& sql)
{
    const auto it = m_guardadas.find(sql);
    if (it == m_guardadas.end())
        return nullptr;
    it->second.uso = ++m_usos;
    return it->second.instrucao.get();
}

Instrucao& InstrucoesGuardadas::guardar(const QString& sql, std::unique_ptr<Instrucao> instrucao)
{
    // Eviction destroys statements, so a pointer got earlier from achar may not outlive this call.
    if (m_guardadas.size() >= limite)
        abrirEspaco();
    Guardada& nova = m_guardadas[sql];
    nova = Guardada{std::move(instrucao), nullptr, ++m_usos};
    return *nova.instrucao;
}

// A quarter goes at once, the longest unused: a sale's texts with their
// values written in come and go, the station's constant ones stay.
void InstrucoesGuardadas::abrirEspaco()
{
    std::vector<quint64> usos;
    usos.reserve(m_guardadas.size());
    for (const auto& [sql, g] : m_guardadas)
        usos.push_back(g.uso);
    // With 200 entries the cut is index 50 of the ordered stamps; as stamps are unique and the
    // comparison includes the cut, 51 go and 149 stay.
    const auto corte = usos.begin() + static_cast<std::ptrdiff_t>(usos.size() / 4);
    std::nth_element(usos.begin(), corte, usos.end());
    const quint64 ultimoQueSai = *corte;
    std::erase_if(m_guardadas, [&](const auto& par) { return par.second.uso <= ultimoQueSai; });
}

std::shared_ptr<const DescricaoDeColunas> InstrucoesGuardadas::descricao(const QString& sql) const
{
    const auto it = m_guardadas.find(sql);
    return it == m_guardadas.end() ? nullptr : it->second.descricao;
}

void InstrucoesGuardadas::guardarDescricao(const QString& sql, std::shared_ptr<const DescricaoDeColunas> descricao)
{
    const auto it = m_guardadas.find(sql);
    // With no statement under that text, the description is simply dropped.
    if (it != m_guardadas.end())
        it->second.descricao = std::move(descricao);
}

}  // namespace db
