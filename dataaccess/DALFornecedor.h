#pragma once

#include "DAL.h"
#include "DALPapelDePessoa.h"
#include "VOFornecedor.h"

// A supplier of the user company: its person row in Pessoa and its supplier
// row in Fornecedor, keyed by the company and the supplier code, which is the
// person code and is generated.
class DALFornecedor : public DAL<VOFornecedor, DALPapelDePessoa> {
public:
    DALFornecedor();

    // The person row (always resetting the record when it cannot be read),
    // then the supplier row of the user company, with the caller's flag.
    VOFornecedor& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // The person row, with the state and city of his street or district,
    // which the supplier row keeps.
    VOFornecedor& ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // Whether a person holding exactly the record's CPF/CNPJ is a supplier of
    // the record's company; the record then takes that supplier's code.
    bool CnpjOuCpfCadastradoComoFornecedor();

protected:
    // Alterar updates the person row, never inserts it.
    void alterarPessoaDoPapel(bool Ic_Salvando) override;
};
