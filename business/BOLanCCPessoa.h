#pragma once

#include "BO.h"
#include "DALLanCcPessoa.h"
#include "VOLanCcPessoa.h"

#include <memory>

class BOPessoa;

// One entry of a person's current account; its data access keeps the
// person's running balance. The date is part of the key, so an update never
// moves an entry to another day.
class BOLanCCPessoa : public BO<VOLanCcPessoa, DALLanCcPessoa> {
public:
    BOLanCCPessoa();
    ~BOLanCCPessoa() override;

    void setObBOSistema(BOSistema* sistema) override;
    // The entry's person, read only when the held one is another; a person
    // that does not exist leaves it empty and raises nothing.
    BOPessoa& ObBOPessoa() const;
    void setObBOPessoa(std::shared_ptr<BOPessoa> pessoa);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarPessoa() const;

    std::shared_ptr<BOPessoa> m_pessoa;
};
