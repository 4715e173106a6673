#pragma once

#include "BO.h"
#include "DALTanque.h"
#include "VOTanque.h"

#include <memory>

class BOProduto;

// One fuel tank of the user company: its product, pipe system, capacity,
// stock and the strapping table that turns its dipstick height into litres.
class BOTanque : public BO<VOTanque, DALTanque> {
public:
    BOTanque();
    ~BOTanque() override;

    // Also hands the system object to the product.
    void setObBOSistema(BOSistema* sistema) override;

    // The tank's product in the user company, read only when the object holds
    // another; a product of 0 or one that names no row leaves it empty.
    BOProduto& ObBOProduto() const;
    void setObBOProduto(std::shared_ptr<BOProduto> produto);

    // Densifies strapping table 8 to tenths (see DALTanque); the record is
    // not validated, the caller's connection is used.
    void TempCriarMedidasIntermediarias();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarProduto() const;

    std::shared_ptr<BOProduto> m_produto;
};
