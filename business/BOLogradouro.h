#pragma once

#include "BO.h"
#include "DALLogradouro.h"
#include "VOLogradouro.h"

#include <memory>

class BOCidade;
class BOTipoLogradouro;

// A street of a city, with its city and its street type kept as related
// business objects that follow the street's codes; Incluir generates the
// street's code.
class BOLogradouro : public BO<VOLogradouro, DALLogradouro> {
public:
    BOLogradouro();
    ~BOLogradouro() override;

    // Also hands the system object to the city and the street type.
    void setObBOSistema(BOSistema* sistema) override;

    // The city of the street's Cd_Cidade, read only when the city object holds
    // another code; a code of 0 or one that names no city leaves it empty and
    // raises nothing.
    BOCidade& ObBOCidade() const;
    // The street uses the given object from now on; no refresh.
    void setObBOCidade(std::shared_ptr<BOCidade> cidade);
    // The street type of Cd_TipoLogradouro, refreshed the same way.
    BOTipoLogradouro& ObBOTipoLogradouro() const;
    void setObBOTipoLogradouro(std::shared_ptr<BOTipoLogradouro> tipo);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarCidade() const;
    void AtualizarTipoLogradouro() const;

    std::shared_ptr<BOCidade> m_cidade;
    std::shared_ptr<BOTipoLogradouro> m_tipo;
};
