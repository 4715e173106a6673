#pragma once

#include "DAL.h"
#include "Enumeracoes.h"
#include "VONotaSaida.h"

#include <memory>

// The outgoing invoices of a user company, keyed by company, invoice type and
// number; the sequence number and the invoice number are given by the
// general sequencer before an insert and never changed by an update. An
// invoice is read by its key, else by its receivable (with or without the
// type). It is deleted with its items, or cancelled: the row stays, without
// its receivable, and its items are deleted. The members run on the
// connection the caller holds open.
class DALNotaSaida : public DAL<VONotaSaida> {
public:
    DALNotaSaida();
    ~DALNotaSaida() override;

    // CdTipoExclusaoFisica or CdTipoExclusaoLogica; any other kind does
    // nothing. Without the key an invoice is found by company and
    // receivable; with neither the record is reset and 0x80040201 raised.
    void Excluir(CdTipoExclusao No_TipoExclusao);
    // The cancellation, as the receivables' data access asks for it.
    void Excluir() override { Excluir(CdTipoExclusaoLogica); }
    void ExcluirFisica();

    // The invoice's items with their product's kind and name and the
    // nature's ICMS ST mark, by item number; an item whose product or
    // nature is missing is left out. Detached; held until the next item or
    // CFOP query.
    db::Recordset& ConsultarItens(TipoConsultaItensEnum Tp_Consulta);
    db::Recordset& Rs_ItensTodos() { return ConsultarItens(TodosItens); }
    db::Recordset& Rs_ItensProdutos() { return ConsultarItens(SomenteProdutos); }
    db::Recordset& Rs_ItensServicos() { return ConsultarItens(SomenteServicos); }
    // Printer and number of the coupons billed on the invoice's receivable,
    // then of those carrying the invoice's number, by coupon number. Detached.
    db::Recordset ConsultarCupons();
    // One row per distinct CFOP of the invoice's items; connected, held until
    // the next item or CFOP query.
    db::Recordset& ConsultarCFOPs();

protected:
    QString origemDaInclusao() const override;

private:
    void ExcluirLogica();
    // The columns a delete finds the invoice by: its key, else company and
    // receivable (the invoice read first, for its items); with neither the
    // record is reset and the member refuses.
    QStringList chaveDaExclusao(const char* membro);
    // "WHERE  Cd_PessoaUsuaria = c\r" and one "       And <coluna> = v\r" per further column.
    QString condicao(const QStringList& colunas) const;
    void excluirItens();
    db::Recordset& guardar(db::Recordset rs);

    std::unique_ptr<db::Recordset> m_rs;
};
