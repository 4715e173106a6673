#include "StoredRowCheck.h"

#include "Erro.h"

#include <algorithm>

void StoredRowCheck::recusar()
{
    throw Erro(ErroNumero::RegraDeNegocio,
               QStringLiteral("Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente."),
               QStringLiteral("EdicaoDeFormularios.ConcluirForm"));
}

void StoredRowCheck::guardar(const void* bo, std::vector<Variant> colunas, bool naTransacao)
{
    std::vector<std::vector<Variant>>& lidas = m_lidas[bo];
    if (!naTransacao)
        lidas.clear();
    lidas.push_back(std::move(colunas));
}

bool StoredRowCheck::encontrou(const void* bo) const
{
    const auto lidas = m_lidas.find(bo);
    return lidas != m_lidas.end()
           && std::any_of(lidas->second.begin(), lidas->second.end(),
                          [](const std::vector<Variant>& l) { return !l.empty(); });
}

void StoredRowCheck::conferir(const void* bo, const std::vector<Variant>& agora) const
{
    if (agora.empty() || !encontrou(bo))
        return;
    const std::vector<std::vector<Variant>>& lidas = m_lidas.at(bo);
    if (std::find(lidas.begin(), lidas.end(), agora) == lidas.end())
        recusar();
}

void StoredRowCheck::conferirAusente(const void* bo) const
{
    if (encontrou(bo))
        recusar();
}
