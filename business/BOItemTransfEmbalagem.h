#pragma once

#include "BO.h"
#include "DALItemTransfEmbalagem.h"
#include "VOItemTransfEmbalagem.h"

#include <memory>

class BOCardex;
class Currency;

// A packaging transfer: checked against the user company's quantity and
// margin limits, it posts the write-off of the source and the entry of the
// target as two ledger entries, then stores its row with both entry codes.
// Incluir generates the transfer number.
class BOItemTransfEmbalagem : public BO<VOItemTransfEmbalagem, DALItemTransfEmbalagem> {
public:
    BOItemTransfEmbalagem();
    ~BOItemTransfEmbalagem() override;

    // Also hands the system object to both ledger objects.
    void setObBOSistema(BOSistema* sistema) override;

    // The ledger entries of the transfer's codes, read again when they differ
    // (or the user company changed); an entry that cannot be read leaves it
    // empty. Setting one reads nothing.
    BOCardex& ObBOCardexBaixa() const;
    void setObBOCardexBaixa(std::shared_ptr<BOCardex> cardex);
    BOCardex& ObBOCardexEntrada() const;
    void setObBOCardexEntrada(std::shared_ptr<BOCardex> cardex);

    void Incluir() override { Incluir(true); }
    // Posts the write-off (refused on a shortage as the ledger refuses when
    // the flag says so), the entry (never refused) and the row.
    void Incluir(bool Ic_BloquearVendaQuandoCardexForNegativo);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    bool BaixarEstoque(bool Ic_BloquearVendaQuandoCardexForNegativo);
    bool EntradaCardex();
    Currency MargemTransferencia() const;
    void atualizarCardex(const char* procedimento, BOCardex& cardex, int32_t codigo) const;
    int32_t empresaDoSistema() const;

    std::shared_ptr<BOCardex> m_baixa;
    std::shared_ptr<BOCardex> m_entrada;
};
