#pragma once

#include "BOPapelDePessoa.h"
#include "DALFuncionario.h"
#include "VOFuncionario.h"

// An employee of a user company: a person whose employee code is the person
// code, with the district and street of the home address.
class BOFuncionario : public BOPapelDePessoa<VOFuncionario, DALFuncionario> {
public:
    BOFuncionario();

    // Whether a person holding exactly the record's CPF text is an employee
    // of the record's company; the record then takes that employee's code.
    bool CnpjOuCpfCadastradoComoFuncionario();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
