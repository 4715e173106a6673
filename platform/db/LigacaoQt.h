#pragma once

#include "InstrucoesGuardadas.h"
#include "PrazoDaResposta.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace db {

// One named connection of Qt's registry, owned, with the statements prepared
// on it and the limit kept on its server's answers: letting it go finishes
// them, closes the engine's handle and removes the name. Moving hands the
// handle on whole, statements, limit and all.
class LigacaoQt {
public:
    explicit LigacaoQt(const char* driver);
    ~LigacaoQt();
    LigacaoQt(LigacaoQt&& outra) noexcept;
    LigacaoQt& operator=(LigacaoQt&& outra) noexcept;
    LigacaoQt(const LigacaoQt&) = delete;
    LigacaoQt& operator=(const LigacaoQt&) = delete;

    QSqlDatabase& banco() { return m_banco; }
    const QSqlDatabase& banco() const { return m_banco; }
    InstrucoesGuardadas& instrucoes() { return m_instrucoes; }
    const InstrucoesGuardadas& instrucoes() const { return m_instrucoes; }
    // Where it stays while the handle moves: its statements keep it.
    PrazoDaResposta& prazo() { return *m_prazo; }
    const PrazoDaResposta& prazo() const { return *m_prazo; }

private:
    void fechar();

    QString m_nome;  // empty once moved from
    QSqlDatabase m_banco;
    std::unique_ptr<PrazoDaResposta> m_prazo = std::make_unique<PrazoDaResposta>();
    InstrucoesGuardadas m_instrucoes;
};

}  // namespace db
