#pragma once

#include "BO.h"
#include "DALItemCupomFiscal.h"
#include "Enumeracoes.h"
#include "VOItemCupomFiscal.h"

#include <memory>

class BOAbastecimento;
class BOBomba;
class BOCardex;
class BOProduto;

// One item of a fiscal coupon. Besides its own row, a sold item writes its
// stock-ledger entry ("CF-<printer>-<coupon>-<item>") and, for fuel, settles
// the dispensing it sells; deleting the item takes both back. The related
// objects follow the item's codes when read; the write-offs use the objects
// as held, without reloading them. The object begins no transaction: the
// caller holds the connection and the sale's transaction.
class BOItemCupomFiscal : public BO<VOItemCupomFiscal, DALItemCupomFiscal> {
public:
    BOItemCupomFiscal();
    ~BOItemCupomFiscal() override;

    // Also hands the system object to product, dispensing, ledger and pump.
    void setObBOSistema(BOSistema* sistema) override;

    // The item's rules under the coupon's sale condition; a query or a
    // delete checks nothing. Some rules correct the record (whole quantity,
    // ICMS of tax substitution, the dispensing of a shop product), and the
    // corrections stay also when the validation fails.
    bool Validar(Tp_VendaEnum Tp_Venda, Tp_EdicaoEnum No_TipoEdicao, bool Ic_ImportandoDados = false);

    // Each read brings the related object in line with the item's code (and
    // the user company) first; a code that names no row leaves it at its
    // defaults. Setting the product or the pump copies its code into the
    // item; setting the dispensing or the ledger entry copies nothing.
    BOBomba& ObBOBomba() const;
    void setObBOBomba(std::shared_ptr<BOBomba> bomba);
    BOProduto& ObBOProduto() const;
    void setObBOProduto(std::shared_ptr<BOProduto> produto);
    BOAbastecimento& ObBOAbastecimento() const;
    void setObBOAbastecimento(std::shared_ptr<BOAbastecimento> abastecimento);
    BOCardex& ObBOCardex() const;
    void setObBOCardex(std::shared_ptr<BOCardex> cardex);

    // Deletes the row, its ledger entry and reopens its dispensing; false
    // (no event) when a step reports false, e.g. the dispensing is gone.
    bool Excluir(Tp_VendaEnum Tp_Venda);
    VOItemCupomFiscal& Consultar(Tp_VendaEnum Tp_Venda, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // Updates the item, or inserts it when it has no key or no row.
    void Salvar(Tp_VendaEnum Tp_Venda, bool Ic_ImportandoDados = false);
    // Updates the row and then its ledger entry (never refusing a shortage).
    void Alterar(Tp_VendaEnum Tp_Venda, bool Ic_Salvando = false, bool Ic_BloquearVendaQuandoCardexForNegativo = true,
                 bool Ic_ImportandoDados = false);
    // Writes the ledger entry, the row (carrying the entry's and the
    // dispensing's keys and the nature's CFOP) and, for fuel, settles the
    // dispensing. Importing skips the validation.
    bool Incluir(Tp_VendaEnum Tp_Venda, bool Ic_BloquearVendaQuandoCardexForNegativo = true,
                 bool Ic_ImportandoDados = false);

    // The seller's commission on the item from the commission grid of the
    // customer group, the product's group and the job function, or the
    // company's default rate; a customer group of 0 becomes the user
    // company's code, in the caller's variable too.
    bool CalcularComissao(int32_t& Cd_GrupoCliente, int32_t Cd_Funcao);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarProduto() const;
    void AtualizarBomba() const;
    void AtualizarAbastecimento() const;
    void AtualizarCardex() const;

    // The write-offs, on the related objects as held.
    bool BaixarEstoque(bool Ic_BloquearVendaQuandoCardexForNegativo, Tp_EdicaoEnum No_TipoEdicao);
    bool BaixarAbastecimento();
    bool EstornarBaixaAbastecimento();
    // Deletes the ledger entry of the item's keys; nothing calls it.
    bool EstornarCardex();

    void regrasDaQuantidade(FalhasDeValidacao& falhas) const;
    void regrasFiscais(FalhasDeValidacao& falhas) const;
    bool vendidoNaBomba() const;

    // The sale condition of the validation under way.
    Tp_VendaEnum m_tpVenda = Tp_VendaACreditoPlaca;
    std::shared_ptr<BOProduto> m_produto;
    std::shared_ptr<BOAbastecimento> m_abastecimento;
    std::shared_ptr<BOCardex> m_cardex;
    std::shared_ptr<BOBomba> m_bomba;

    friend class EstornoDoCardexDeTeste;
};
