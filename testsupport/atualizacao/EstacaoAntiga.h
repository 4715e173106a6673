#pragma once

#include "BancoDaConstrucaoAnterior.h"
#include "BancoNaVersao.h"
#include "EstacaoDeTeste.h"

#include <QStringList>
#include <cstdint>
#include <optional>

namespace teste {

// A station left at an old schema: its database, its program folder. At
// version 18 (BancoNaVersao(18)) with the rows a station of that time holds
// written by plain statements over that version's tables (beside the
// company, the manager and his user, a fuel with its group and account, its
// piping, its tank and a pump); or as an earlier build of the project left
// it (BancoDaConstrucaoAnterior with its small station).
class EstacaoAntiga {
public:
    enum Partida { Versao18, ConstrucaoAnterior };

    explicit EstacaoAntiga(Partida partida);

    bool disponivel() const { return m_versao18 ? m_versao18->disponivel() : m_anterior->disponivel(); }
    const BancoDeTeste& banco() const { return m_versao18 ? m_versao18->banco() : m_anterior->banco(); }
    int32_t versaoInicial() const { return m_partida == Versao18 ? 18 : BancoDaConstrucaoAnterior::Versao; }
    const EstacaoDeTeste& estacao() const { return *m_estacao; }
    // The boxes the upgrade's driver shows on the way from the start to the revision.
    int avisosDaAtualizacao() const;

    // The database `para` made a copy of the station's.
    void copiarPara(const BancoDeTeste& para) const { copiarBanco(banco(), para); }
    // One line per difference between that database's schema and a new
    // database's made from the catalogue, past the one the earlier build's
    // expense line leaves when the database holds it.
    static QStringList diferencasDoCatalogo(const BancoDeTeste& banco);

private:
    void escreverPostoNaVersao18() const;

    Partida m_partida;
    std::optional<BancoNaVersao> m_versao18;
    std::optional<BancoDaConstrucaoAnterior> m_anterior;
    std::optional<EstacaoDeTeste> m_estacao;
};

}  // namespace teste
