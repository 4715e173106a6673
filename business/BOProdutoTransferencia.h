#pragma once

#include "BO.h"
#include "DALProdutoTransferencia.h"
#include "VOProdutoTransferencia.h"

#include <memory>

class BOProduto;

// A packaging-transfer rule: one unit of the source product yields
// Qt_FatorMultiplicacao units of the target. Saving an automatic rule makes
// it the only automatic one of its source and of its target. The two
// products are related objects that follow the rule's codes.
class BOProdutoTransferencia : public BO<VOProdutoTransferencia, DALProdutoTransferencia> {
public:
    BOProdutoTransferencia();
    ~BOProdutoTransferencia() override;

    // Also hands the system object to both products.
    void setObBOSistema(BOSistema* sistema) override;

    BOProduto& ObBOProdutoBaixa() const;
    BOProduto& ObBOProdutoEntrada() const;

    // The data access's look-ups, without validation.
    bool Existe();
    int32_t QuantidadeProdutoTransferencia();
    void LimparTransferenciaAutomaticaProduto();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void regraDoFator(FalhasDeValidacao& falhas) const;

    std::shared_ptr<BOProduto> m_baixa;
    std::shared_ptr<BOProduto> m_entrada;
};
