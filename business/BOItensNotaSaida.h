#pragma once

#include "BOColecao.h"

#include <QString>
#include <memory>

class BOItemNotaSaida;
class BOSistema;

// Items of an outgoing invoice as business objects under the keys their
// invoice gives them; held in memory only.
class BOItensNotaSaida : public BOColecao<BOItemNotaSaida> {
public:
    BOItensNotaSaida();
    ~BOItensNotaSaida() override;

    void setObBOSistema(BOSistema* sistema) { guardarSistema(sistema); }

    void RemoverItemNotaSaida(const QString& Key) { remover(Key); }
    std::shared_ptr<BOItemNotaSaida> ConsultarItemNotaSaida(const QString& Key) { return consultar(Key); }
    void AdicionarItemNotaSaida(std::shared_ptr<BOItemNotaSaida> mObBOItemNotaSaida, const QString& Key)
    {
        adicionar(std::move(mObBOItemNotaSaida), Key);
    }
    // Replacing an item under the key moves it to the end.
    void SalvarItemNotaSaida(std::shared_ptr<BOItemNotaSaida> mObBOItemNotaSaida, const QString& Key)
    {
        salvar(std::move(mObBOItemNotaSaida), Key);
    }
};
