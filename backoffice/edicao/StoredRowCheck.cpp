/*
 * Compares a record's stored columns with the rows held for a business object and refuses on a
 * mismatch. guardar files each reading, encerrada settles those made in a transaction when it
 * ends, and the two checks only read the result. Rows are keyed by the object's address, and an
 * empty row means nothing was found.
 */
#include "StoredRowCheck.h"

#include "BOSistema.h"
#include "Erro.h"
#include "VOSistema.h"

#include <algorithm>

void StoredRowCheck::recusar()
{
    throw Erro(ErroNumero::RegraDeNegocio,
               QStringLiteral("Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente."),
               QStringLiteral("EdicaoDeFormularios.ConcluirForm"));
}

void StoredRowCheck::guardar(const void* bo, std::vector<Variant> colunas, BOSistema& sistema)
{
    Lidas& lidas = m_lidas[bo];
    if (!sistema.ObVO().Ic_DentroDeTransacao()) {
        lidas = {std::move(colunas), {}};
        return;
    }
    lidas.naTransacao.push_back(std::move(colunas));
    // Several readings may come in one transaction; the unique connection keeps encerrada to one
    // call per signal.
    connect(&sistema, &BOSistema::EncerrouTransacao, this, &StoredRowCheck::encerrada, Qt::UniqueConnection);
}

void StoredRowCheck::encerrada(bool gravada)
{
    for (auto& [bo, lidas] : m_lidas) {
        // With A held and B then C read inside, a commit leaves C and a rollback leaves A.
        if (gravada && !lidas.naTransacao.empty())
            lidas.guardada = std::move(lidas.naTransacao.back());
        lidas.naTransacao.clear();
    }
}

bool StoredRowCheck::encontrou(const void* bo) const
{
    const auto lidas = m_lidas.find(bo);
    return lidas != m_lidas.end()
           && (!lidas->second.guardada.empty()
               || std::any_of(lidas->second.naTransacao.begin(), lidas->second.naTransacao.end(),
                              [](const std::vector<Variant>& l) { return !l.empty(); }));
}

void StoredRowCheck::conferir(const void* bo, const std::vector<Variant>& agora) const
{
    if (agora.empty() || !encontrou(bo))
        return;
    // encontrou has just proved the entry exists, so at() cannot throw here.
    const Lidas& lidas = m_lidas.at(bo);
    if (agora != lidas.guardada
        && std::find(lidas.naTransacao.begin(), lidas.naTransacao.end(), agora) == lidas.naTransacao.end())
        recusar();
}

void StoredRowCheck::conferirAusente(const void* bo) const
{
    if (encontrou(bo))
        recusar();
}
