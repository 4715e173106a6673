#include "LoteDeGravacao.h"

namespace {

thread_local LoteDeGravacao* maisInterno = nullptr;

}  // namespace

LoteDeGravacao::LoteDeGravacao(BOSistema& sistema) : m_sistema(&sistema), m_anterior(maisInterno)
{
    maisInterno = this;
}

LoteDeGravacao::~LoteDeGravacao()
{
    maisInterno = m_anterior;
}

LoteDeGravacao* LoteDeGravacao::aberto(const BOSistema& sistema)
{
    LoteDeGravacao* lote = maisInterno;
    while (lote && lote->m_sistema != &sistema)
        lote = lote->m_anterior;
    return lote;
}

const QDateTime& LoteDeGravacao::ultimoFechamento(const std::function<QDateTime()>& ler)
{
    if (!m_ultimoFechamento)
        m_ultimoFechamento = ler();
    return *m_ultimoFechamento;
}

const VOTipoRecebimento& LoteDeGravacao::tipoRecebimento(int32_t Cd_TipoRecebimento,
                                                         const std::function<VOTipoRecebimento()>& ler)
{
    auto achado = m_tipos.find(Cd_TipoRecebimento);
    if (achado == m_tipos.end())
        achado = m_tipos.emplace(Cd_TipoRecebimento, ler()).first;
    return achado->second;
}
