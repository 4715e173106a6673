#include "StoredRowCheck.h"

#include "Erro.h"

void StoredRowCheck::guardar(const void* bo, std::vector<Variant> colunas)
{
    m_lidas[bo] = std::move(colunas);
}

void StoredRowCheck::conferir(const void* bo, const std::vector<Variant>& agora) const
{
    const auto lida = m_lidas.find(bo);
    if (lida == m_lidas.end() || lida->second.empty() || agora.empty() || lida->second == agora)
        return;
    throw Erro(ErroNumero::RegraDeNegocio,
               QStringLiteral("Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente."),
               QStringLiteral("EdicaoDeFormularios.ConcluirForm"));
}
