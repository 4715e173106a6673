#pragma once

#include <QString>
#include <cstdint>

class BOCupomFiscal;
class BOProduto;
namespace db {
class Recordset;
}

// The outgoing invoice of a coupon whose invoice is issued at the sale: the
// invoice filled from the coupon and saved (which numbers it), one invoice
// item per live coupon item with the nature's in-state or interstate
// operation codes, and the invoice's cancellation with the coupon. No
// bracket of its own: it runs in the coupon's record operation.
class NotaDoCupom {
public:
    explicit NotaDoCupom(BOCupomFiscal& cupom) : m_cupom(cupom) {}

    void incluirNota();
    void incluirItens();
    void excluirNota();

    // "TRIBUTADO PELO CF:<coupon> CX:<printer>", numbers without leading
    // zeros (0 written as nothing), cut at 60 characters.
    static QString identificacaoDoCupom(int32_t No_CupomFiscal, uint8_t No_Impressora);

private:
    void incluirItem(db::Recordset& linha, BOProduto& produto, bool interestadual);
    bool vendaInterestadual();

    BOCupomFiscal& m_cupom;
};
