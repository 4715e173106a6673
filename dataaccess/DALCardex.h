#pragma once

#include "DAL.h"
#include "Enumeracoes.h"
#include "VOCardex.h"

// The stock ledger: one row per movement of one product, keyed by the company
// and the generated entry code, carrying the product's running stock and
// averages after it. It also owns the stock arithmetic: AtualizarEstoqueProduto
// applies a movement to the product row before the row is stored.
class DALCardex : public DAL<VOCardex> {
public:
    DALCardex();

    // Takes the stored movement off its product (never refused), then deletes
    // the row; a missing key or row raises as Consultar does, the record reset.
    void Excluir() override;
    // Rewrites every column of the row of the record's key (none found is no
    // error); applies no stock. The flag is accepted and not used.
    void Alterar(bool Ic_Salvando = false) override { Alterar(Ic_Salvando, true); }
    void Alterar(bool Ic_Salvando, bool Ic_BloquearVendaQuandoEstoqueForNegativo);
    // Inserts the record as it stands; applies no stock. The flag is
    // accepted and not used.
    void Incluir() override { Incluir(true); }
    void Incluir(bool Ic_BloquearVendaQuandoEstoqueForNegativo);

    // Applies the movement of ObVO to its product for an insert (1), an
    // update (2) or a delete (4): the running stock, and on insert the
    // averages, are written into ObVO and then into the product row. With the
    // flag, an insert or update that leaves the stock below zero is refused
    // with 0x800402CA before the product is written. A service product is
    // left alone and gives 0; otherwise the result is the new stock.
    float AtualizarEstoqueProduto(VOCardex& ObVO, Tp_EdicaoEnum No_TipoEdicao,
                                  bool Ic_BloquearVendaQuandoEstoqueForNegativo = true);

private:
    QString instrucaoInsert();
    QString instrucaoUpdate() const;
};
