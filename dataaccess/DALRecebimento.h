#pragma once

#include "DAL.h"
#include "DALConsultaCheque.h"
#include "DALRecebimentoCupom.h"
#include "DALTipoRecebimento.h"
#include "Enumeracoes.h"
#include "VORecebimento.h"

#include <QList>
#include <memory>
#include <vector>

// The receipts of a user company; the receipt number is generated. A sale
// receipt (debit kind 20 other than a cash supply, whose document is
// "SUPRIMENTO") owns the link to the coupon it pays, which goes in after the
// receipt and out before it; the link's record is the receipt's own.
class DALRecebimento : public DAL<VORecebimento> {
public:
    DALRecebimento();

    // Hands the system record on to the linked objects too.
    void setObVOSistema(VOSistema* sistema) override;

    // The link row goes first, for a sale receipt only.
    void Excluir() override;
    // A sale receipt's link is read into the receipt's link record, found by
    // the receipt alone; a missing link is refused (0x80040202).
    VORecebimento& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // One INSERT of the receipt's own columns; texts are cut to their widths.
    void Incluir() override;
    // Writes a sale receipt's link; any other receipt writes nothing. True
    // once the link is written or none was due; a failure is raised.
    bool IncluirRecebimentoCupom();
    // Whether another receipt of the type used the same document (bank,
    // branch and account included, a missing one matching only Null), in any
    // company; an update leaves the receipt itself out. Brackets the
    // connection itself.
    bool ExisteLancamentoDocumento(Tp_EdicaoEnum No_TipoEdicao);
    // Writes the record's withdrawal number on its row alone, and only while
    // the row is in the drawer (withdrawal number 0): the rest of the row,
    // changed meanwhile by another station, stays as it is. False when no
    // such row was there to stamp.
    bool GravarNo_Sangria();
    // The rows of the numbers in the record's company, each read as Consultar
    // reads it (a sale receipt with its link), in one query for the receipts
    // and one for their links, by number. A number without its row, or a sale
    // receipt without its link, is left out; no company in the record is
    // refused (0x80040201).
    std::vector<std::shared_ptr<VORecebimento>> ConsultarRecebimentos(const QList<int32_t>& numeros);

    DALConsultaCheque& Ob_DALConsultaCheque() { return m_consultaCheque; }
    DALTipoRecebimento& Ob_DALTipoRecebimento() { return m_tipoRecebimento; }
    DALRecebimentoCupom& Ob_DALRecebimentoCupom() { return m_recebimentoCupom; }

private:
    bool temVinculoComCupom() const;
    // The link object on the receipt's link record, keyed by the receipt.
    DALRecebimentoCupom& vinculo();
    QString instrucaoInsert();

    DALConsultaCheque m_consultaCheque;
    DALRecebimentoCupom m_recebimentoCupom;
    DALTipoRecebimento m_tipoRecebimento;
};
