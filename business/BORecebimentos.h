#pragma once

#include "BOColecao.h"

#include <QString>
#include <memory>

class BORecebimento;
class BOSistema;

// Receipts under text keys (the receipt number as decimal text), in the
// order they were added: the coupon's payments, or the receipts chosen for a
// withdrawal.
class BORecebimentos : public BOColecao<BORecebimento> {
public:
    BORecebimentos();
    ~BORecebimentos() override;

    // Used by the members' error handler only.
    void setObBOSistema(BOSistema* sistema) { guardarSistema(sistema); }

    // A key not held is no error.
    void RemoverRecebimento(const QString& Key) { removerSeHouver(Key); }
    std::shared_ptr<BORecebimento> ConsultarRecebimento(const QString& Key) { return consultar(Key); }
    void AdicionarRecebimento(std::shared_ptr<BORecebimento> mObBORecebimento, const QString& Key)
    {
        adicionar(std::move(mObBORecebimento), Key);
    }
    void SalvarRecebimento(std::shared_ptr<BORecebimento> mObBORecebimento, const QString& Key)
    {
        salvar(std::move(mObBORecebimento), Key);
    }
};
