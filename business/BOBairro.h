#pragma once

#include "BO.h"
#include "DALBairro.h"
#include "VOBairro.h"

#include <memory>

class BOCidade;

// A district and its city, kept as a related business object that follows
// the district's city code; Incluir generates the district's code.
class BOBairro : public BO<VOBairro, DALBairro> {
public:
    BOBairro();
    ~BOBairro() override;

    // Also hands the system object to the city.
    void setObBOSistema(BOSistema* sistema) override;

    // The city of the district's Cd_Cidade, read from the database only when
    // the city object holds another code; a code of 0 or one that names no
    // city leaves it empty and raises nothing.
    BOCidade& ObBOCidade() const;
    // The district uses the given city from now on; no refresh, no system
    // object handed at this moment.
    void setObBOCidade(std::shared_ptr<BOCidade> cidade);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarCidade() const;

    std::shared_ptr<BOCidade> m_cidade;
};
