#pragma once

#include "BO.h"
#include "DALDescarga.h"
#include "VODescarga.h"

#include <memory>

class BOProduto;
class BOTanque;

// The quantity of a product a purchase invoice unloaded into one tank. Once
// the fuel book covers the delivery of a fuel invoice, none of its
// discharges is added, changed or deleted.
class BODescarga : public BO<VODescarga, DALDescarga> {
public:
    BODescarga();
    ~BODescarga() override;

    // Also hands the system object to the product and the tank.
    void setObBOSistema(BOSistema* sistema) override;

    // The product of Cd_ProdutoDescarga in the user company, read again only
    // when it holds another; a product that names no row leaves it empty.
    BOProduto& ObBOProduto() const;
    void setObBOProduto(std::shared_ptr<BOProduto> produto);
    // The tank of No_Tanque in the user company; a tank read again gives the
    // discharge its fuel, one that names no row leaves the product alone.
    BOTanque& ObBOTanque() const;
    void setObBOTanque(std::shared_ptr<BOTanque> tanque);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    // The fuel book is asked before the row is written, so a refused
    // discharge leaves nothing behind, with or without a transaction.
    void antesDaInclusao() override;

private:
    void AtualizarProduto() const;
    void AtualizarTanque() const;
    bool VerificarSeENotaDeCombustivelESeFoiFeitoLmc() const;

    std::shared_ptr<BOProduto> m_produto;
    std::shared_ptr<BOTanque> m_tanque;
};
