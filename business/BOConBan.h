#pragma once

#include "BO.h"
#include "DALConBan.h"
#include "VOConBan.h"

#include <QDateTime>

// One bank account of a user company, with its entries' lists and balances.
// Every entry stores the account's balance after it; AtualizaSaldo rewrites
// them from the last closed day on. The holder opens the connection.
class BOConBan : public BO<VOConBan, DALConBan> {
public:
    BOConBan() : BO("BOConBan") {}

    db::Recordset rsLancamentosNaoConciliado();
    db::Recordset rsLancamentosConciliado(const QDateTime& Dt_LanRealizado);
    Currency SaldoAtual();
    Currency SaldoFinal();
    // The dates and flag do not narrow what is rewritten; 0x80040660 when
    // the last balance does not add up to the entries.
    bool AtualizaSaldo(const QDateTime& Dt_LanPrevisto, const QDateTime& Dt_LanRealizado, bool Ic_Conciliado);
    Currency SaldoAnterior(const QDateTime& Dt_Referencia, bool Ic_Conciliado);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
