#pragma once

#include "Currency.h"
#include "DALCaixaGeral.h"

#include <QDateTime>
#include <memory>

class BOSistema;
namespace db {
class Recordset;
}

// The general cash book of the record's company as a whole; its data access
// does the work. Runs on the caller's connection and transaction.
class BOCaixaGeral {
public:
    BOCaixaGeral();

    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* sistema);
    VOCaixaGeral& ObVO() const { return *m_vo; }
    void setObVO(std::shared_ptr<VOCaixaGeral> vo);

    db::Recordset rsLancamentos(const QDateTime& Dt_Lancamento);
    Currency SaldoFinal();
    // Rewrites the running balances from the day on.
    bool AtualizaSaldo(const QDateTime& Dt_Lancamento, const Currency& Vl_Lancamento);
    Currency SaldoAnterior(const QDateTime& Dt_Lancamento);

private:
    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo());

    std::shared_ptr<VOCaixaGeral> m_vo;
    DALCaixaGeral m_dal;
    BOSistema* m_sistema = nullptr;
};
