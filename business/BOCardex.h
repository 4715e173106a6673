#pragma once

#include "BO.h"
#include "DALCardex.h"
#include "VOCardex.h"

#include <memory>

class BOProduto;
class QDateTime;

// One stock-ledger entry. Inserting it applies it to its product's stock and
// averages first (unless it is dated before the company's stock-control
// start) and stores the running balance; with the refusal flag a shortage is
// retried once after an automatic packaging transfer and a ledger check. The
// product is a related object read on demand. Incluir generates the code.
class BOCardex : public BO<VOCardex, DALCardex> {
public:
    BOCardex();
    ~BOCardex() override;

    // Also hands the system object to the related product.
    void setObBOSistema(BOSistema* sistema) override;

    // The entry's product of the user company, read again only when the
    // entry's product or the user company changed; a product that cannot be
    // read leaves it empty.
    BOProduto& ObBOProduto() const;
    void setObBOProduto(std::shared_ptr<BOProduto> produto);

    // Updates the row, or inserts it when it has no key or no row.
    void Salvar(bool Ic_BloquearVendaQuandoEstoqueForNegativo = true);
    // Rewrites the row; no stock is applied.
    void Alterar(bool Ic_Salvando = false) override { Alterar(Ic_Salvando, true); }
    void Alterar(bool Ic_Salvando, bool Ic_BloquearVendaQuandoEstoqueForNegativo);
    void Incluir() override { Incluir(true); }
    void Incluir(bool Ic_BloquearVendaQuandoEstoqueForNegativo);

    // Checks the entry's product's ledger from the day and rewrites it where
    // it disagrees; true when it ends without error.
    bool ConferirECorrigirEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao);
    // The user company's automatic packaging transfer into the entry's
    // product for the entry's quantity; false when the product has none.
    bool TransferenciaAutomaticaEmbalagem();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    std::shared_ptr<BOProduto> m_produto;
};
