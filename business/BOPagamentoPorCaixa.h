#pragma once

#include "BO.h"
#include "DALPagamentoPorCaixa.h"
#include "VOPagamentoPorCaixa.h"

#include <memory>

class BOLanCaixaGeral;

// A payment made through an entry of the general cash book: the link row.
// The caller fills the whole key.
class BOPagamentoPorCaixa : public BO<VOPagamentoPorCaixa, DALPagamentoPorCaixa> {
public:
    BOPagamentoPorCaixa();
    ~BOPagamentoPorCaixa() override;

    void setObBOSistema(BOSistema* sistema) override;
    // The linked entry, looked up in the user company's book when the held
    // one is another; an entry not found stays as that read left it.
    BOLanCaixaGeral& ObBOLanCaixaGeral() const;
    void setObBOLanCaixaGeral(std::shared_ptr<BOLanCaixaGeral> lancamento);

protected:
    // Only inserts and updates are refused.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarLanCaixaGeral() const;

    std::shared_ptr<BOLanCaixaGeral> m_lancamento;
};
