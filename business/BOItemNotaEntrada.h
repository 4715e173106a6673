#pragma once

#include "BO.h"
#include "DALItemNotaEntrada.h"
#include "VOItemNotaEntrada.h"

#include <memory>

class BOCardex;
class BONotaEntrada;
class BOProduto;

// One item of a purchase invoice. Where the invoice's operation moves stock
// the item keeps its stock-ledger entry (a purchase entry dated on the
// delivery) in step with it; an item carrying an earlier ICMS ST hands it to
// its product; an item of a fuel invoice whose delivery the fuel book
// already covers is neither added, changed nor deleted. The record's
// invoice number and delivery date are the caller's to fill.
class BOItemNotaEntrada : public BO<VOItemNotaEntrada, DALItemNotaEntrada> {
public:
    // Stop point of test builds: an inclusion's ledger entry written, its
    // row not yet.
    static constexpr const char* PontoLancamentoGravado = "BOItemNotaEntrada.Incluir.lancamentoGravado";

    BOItemNotaEntrada();
    ~BOItemNotaEntrada() override;

    // Also hands the system object to the ledger entry, the invoice and the
    // product, in this order.
    void setObBOSistema(BOSistema* sistema) override;

    // Each read brings the related object in line with the item first: the
    // product of Cd_ProdutoItem, the invoice of No_Entrada, the entry of
    // Cd_LancamentoCardex, all of the user company. Setting one reads nothing.
    BOProduto& ObBOProduto() const;
    void setObBOProduto(std::shared_ptr<BOProduto> produto);
    BOCardex& ObBOCardex() const;
    void setObBOCardex(std::shared_ptr<BOCardex> cardex);
    BONotaEntrada& ObBONotaEntrada() const;
    void setObBONotaEntrada(std::shared_ptr<BONotaEntrada> nota);

    // The entry, the row and the product's ST are written before the fuel
    // book is asked: the caller's transaction takes them back on refusal.
    void Incluir() override;
    // A row that is not there is taken as done.
    void Alterar(bool Ic_Salvando = false) override;
    void Excluir() override;
    // Creates the stored item's missing entry, or removes one the
    // invoice's operation does not want; false when the item or its invoice
    // cannot be read.
    bool ConferirLancamentoKardex();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    // The rules of an item written (insert, update, omitted type).
    void regrasDoItem(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const;
    void regrasDoIcms(FalhasDeValidacao& falhas, const QString& cst) const;
    void regrasDoIcmsSt(FalhasDeValidacao& falhas) const;

    bool DeveraAtualizarKardex() const;
    // Creates (1), rewrites (2) or removes (4) the item's entry.
    bool SalvarCardex(Tp_EdicaoEnum No_TipoEdicao);
    void SalvarIcmsStAnterior();
    bool VerificarSeENotaDeCombustivelESeFoiFeitoLmc() const;

    std::shared_ptr<BOProduto> m_produto;
    std::shared_ptr<BOCardex> m_cardex;
    std::shared_ptr<BONotaEntrada> m_nota;
};
