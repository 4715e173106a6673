#pragma once

#include "BO.h"
#include "DALPagamentoPorLanCcBancaria.h"
#include "VOPagamentoPorLanCcBancaria.h"

#include <memory>

class BOLanCcBancaria;

// A payment made through an entry of a bank account: the link row. The
// company with the payment, or with the entry, is enough to find it.
class BOPagamentoPorLanCcBancaria : public BO<VOPagamentoPorLanCcBancaria, DALPagamentoPorLanCcBancaria> {
public:
    BOPagamentoPorLanCcBancaria();
    ~BOPagamentoPorLanCcBancaria() override;

    void setObBOSistema(BOSistema* sistema) override;
    // The linked entry, read when the held one is another; an entry not
    // found leaves it reset.
    BOLanCcBancaria& ObBOLanCcBancaria() const;
    void setObBOLanCcBancaria(std::shared_ptr<BOLanCcBancaria> lancamento);

    // Whether the link of the record's first complete key form exists; the
    // record then holds the row, account fields included.
    bool Existe() override { return existeLendo(); }

protected:
    // Only inserts and updates are refused.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarLanCcBancaria() const;

    std::shared_ptr<BOLanCcBancaria> m_lancamento;
};
