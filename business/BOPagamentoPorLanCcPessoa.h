#pragma once

#include "BO.h"
#include "DALPagamentoPorLanCcPessoa.h"
#include "VOPagamentoPorLanCcPessoa.h"

#include <memory>

class BOLanCCPessoa;

// A payment made through an entry of a person's current account: the link
// row. The caller fills the whole key.
class BOPagamentoPorLanCcPessoa : public BO<VOPagamentoPorLanCcPessoa, DALPagamentoPorLanCcPessoa> {
public:
    BOPagamentoPorLanCcPessoa();
    ~BOPagamentoPorLanCcPessoa() override;

    void setObBOSistema(BOSistema* sistema) override;
    // The linked entry, read when the held one is another; an entry not
    // found leaves it reset.
    BOLanCCPessoa& ObBOLanCcPessoa() const;
    void setObBOLanCcPessoa(std::shared_ptr<BOLanCCPessoa> lancamento);

protected:
    // Every edit type needs the company and the payment; without the
    // payment, the entry's missing key fields are listed too.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarLanCcPessoa() const;

    std::shared_ptr<BOLanCCPessoa> m_lancamento;
};
