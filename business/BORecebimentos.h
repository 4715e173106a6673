#pragma once

#include "BOColecao.h"

#include <QList>
#include <QString>
#include <cstdint>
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

    // The system object the members read through and report under.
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
    // Adds the receipts of the numbers, of the system's user company, read
    // at once (DALRecebimento::ConsultarRecebimentos), by number, each under
    // its number; a number that could not be read so is not added. Needs
    // the system object.
    void ConsultarRecebimentos(const QList<int32_t>& numeros);
};
