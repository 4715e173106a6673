#pragma once

#include "DAL.h"
#include "DALPapelDePessoa.h"
#include "VOFuncionario.h"

// An employee of the user company: its person row in Pessoa and its employee
// row in Funcionario, keyed by the company and the employee code, which is
// the person code and is generated. The person row never keeps an undefined
// person type: 0 is stored as a natural person.
class DALFuncionario : public DAL<VOFuncionario, DALPapelDePessoa> {
public:
    DALFuncionario();

    // The person row, then the employee row of the user company, both with
    // the caller's flag.
    VOFuncionario& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    VOFuncionario& ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // The employee row alone.
    void IncluirFuncionario();
    // Whether a person holding exactly the record's CPF/CNPJ is an employee of
    // the record's company; the record then takes that employee's code.
    bool CnpjOuCpfCadastradoComoFuncionario();

protected:
    void completarLinhaDaPessoa(db::Recordset& rs) const override;
};
