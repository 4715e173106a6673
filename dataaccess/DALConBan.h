#pragma once

#include "Currency.h"
#include "DAL.h"
#include "VOConBan.h"

#include <QDateTime>

// The user company's bank accounts, and the entries of each account read in
// balance order: the reconciled ones by realised day, then the others by
// planned day, within a day the larger amount first, then by number. Each
// entry's Vl_Saldo is the account's balance after it.
class DALConBan : public DAL<VOConBan> {
public:
    DALConBan();

    // The account's unreconciled entries (any company), on the shared
    // connection; 0x80040201 when bank, agency or account is 0.
    db::Recordset rsLancamentosNaoConciliado();
    // The entries reconciled on the day, the same way.
    db::Recordset rsLancamentosConciliado(const QDateTime& Dt_LanRealizado);

    // The balance as of today (the clock's day): the last unreconciled entry
    // planned by today, else the last reconciled one realised by today; 0.
    Currency SaldoAtual();
    // The balance after the account's last entry; 0 without entries.
    Currency SaldoFinal();
    // The reconciled balance at the end of the day; the flag plays no part.
    Currency SaldoAnterior(const QDateTime& Dt_Referencia, bool Ic_Conciliado);
    // Rewrites every balance after the company's last closed day, then checks
    // the last one against the sum of the amounts (0x80040660 when they
    // differ). One unit in a transaction of its own label, joining the
    // caller's, holding the company's bank accounts from its start: a check
    // that fails keeps the rewrite when the unit is its own, any other
    // failure undoes it. The dates and flag play no part.
    bool AtualizaSaldo(const QDateTime& Dt_LanPrevisto, const QDateTime& Dt_LanRealizado, bool Ic_Conciliado);
    // Empty when the last balance equals the sum of the amounts, else the
    // message naming both.
    QString ErroNoCalculoDoSaldo();

private:
    db::Recordset lancamentos(const char* membro, const QStringList& condicoes, const QString& ordem);
    QStringList daConta() const;
    // The record set of a balance statement: the system record's cursor and
    // lock types, the lock type set even when 0.
    db::Recordset abrirSaldos(const QString& sql) const;
    // The balance of the segment's last entry within the window; false when
    // the segment has none there.
    bool ultimoSaldo(bool conciliado, const QString& janela, Currency& saldo) const;
    Currency saldoNoFim(const QString& janelaNaoConciliado, const QString& janelaConciliado) const;
    // Runs the running sum down the segment's entries, writing each balance.
    void reescrever(const QString& segmento, const QString& dataDaOrdem, Currency& saldo) const;
};
