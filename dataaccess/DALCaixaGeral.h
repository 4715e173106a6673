#pragma once

#include "Currency.h"
#include "VOCaixaGeral.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>

class VOEmpresaUsuaria;
class VOSistema;
namespace db {
class Recordset;
}

// The running balance of a company's general cash book: each entry's
// Vl_Saldo is the balance after it, in book order (date, then number). The
// book is the company of the record's rows of LanCaixaGeral.
//
// AtualizaSaldo runs as one unit in a transaction of its own label (joining
// a caller's under the owner rule) holding the company's book, so two
// stations recomputing at once take turns and a kill leaves the balances as
// they were; its correction passes run inside the same unit.
class DALCaixaGeral {
public:
    DALCaixaGeral();

    VOCaixaGeral& ObVO() const;
    void setObVO(std::shared_ptr<VOCaixaGeral> vo) { m_vo = std::move(vo); }
    VOSistema& ObVOSistema() const;
    void setObVOSistema(VOSistema* sistema) { m_sistema = sistema; }

    // The day's entries in book order, detached; 0x80040201 without a company.
    db::Recordset rsLancamentos(const QDateTime& Dt_Lancamento);
    // The balance after the book's last entry; 0 for an empty book.
    Currency SaldoFinal();
    // Rewrites the balances from the day on that differ from the running
    // sum; when the book's last balance then differs from the sum of its
    // amounts, corrects it from the last day closing (attempt 0) or from the
    // start of the book (attempt 1), else raises 0x80040660. Vl_Lancamento
    // plays no part.
    bool AtualizaSaldo(const QDateTime& Dt_Lancamento, const Currency& Vl_Lancamento, int16_t& No_TentativaCorrecao);
    // The balance after the last entry dated before the day; 0 when none.
    Currency SaldoAnterior(const QDateTime& Dt_Lancamento);
    bool ExisteErroNoCalculoDoSaldo(Currency& Vl_Lancamento);

private:
    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo());
    db::Recordset abrir(const QString& sql) const;
    // The balance of the first row of `sql`; 0 when none.
    Currency saldoDaPrimeiraLinha(const QString& sql) const;
    QString empresa() const;
    const VOEmpresaUsuaria& empresaUsuaria() const;
    // One pass from the day: walk, check, and the correction its attempt allows.
    void passada(const QDateTime& Dt_Lancamento, const Currency& Vl_Lancamento, int16_t No_TentativaCorrecao);
    void correcao(const QDateTime& Dt_Lancamento, const Currency& Vl_Lancamento, int16_t No_TentativaCorrecao);
    void reescreverDesde(const QDateTime& Dt_Lancamento);

    std::shared_ptr<VOCaixaGeral> m_vo;
    VOSistema* m_sistema = nullptr;
};
