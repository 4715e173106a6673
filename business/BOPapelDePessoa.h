#pragma once

#include "BO.h"

#include <memory>

class BOBairro;
class BOLogradouro;

// The business object of a person's role (an employee, a supplier): the
// person row shared by every role plus the role's own row under the same
// number, the role's code being the person code. It keeps the district and
// the street of the person's address as related objects following the
// record's codes, loads the person part alone, finds a CPF/CNPJ among the
// persons, and inserts under a code of the person sequence. A role class
// adds its Validar rules and its own document lookup. D is the role's
// DAL<VO, DALPapelDePessoa>.
template <class VO, class D>
class BOPapelDePessoa : public BO<VO, D> {
public:
    ~BOPapelDePessoa() override;

    // Also hands the system object to the district and the street.
    void setObBOSistema(BOSistema* sistema) override;

    // The district of the record's Cd_Bairro, read only when the district
    // object holds another code; a code of 0 or one that names no district
    // leaves it empty and raises nothing.
    BOBairro& ObBOBairro() const;
    // The role uses the given object from now on; no refresh.
    void setObBOBairro(std::shared_ptr<BOBairro> bairro);
    // The street of Cd_Logradouro, refreshed the same way.
    BOLogradouro& ObBOLogradouro() const;
    void setObBOLogradouro(std::shared_ptr<BOLogradouro> logradouro);

    // Copies the person row of the record's code into the record, the role
    // row unread; no validation. A missing key or row raises its error with
    // the record as it was, whatever the flag.
    VO& ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // Whether any person holds exactly the record's CPF/CNPJ text; the record
    // then takes that person's code.
    bool CnpjOuCpfCadastradoComoPessoa();
    // The same for a person other than the record's own: see the data access.
    bool CnpjOuCpfCadastradoComoOutraPessoa();
    // The record's CPF/CNPJ held for the rest of the running transaction.
    void TravarDocumento();

    // Validates, reserves a code of the person sequence when the record has
    // none, then writes the person row and the role row. A drawn code never
    // writes over a stored person: its person row is inserted. A duplicate
    // key (the code is taken) renumbers the record from the person sequence
    // and retries, at most maxRetentativas times.
    void Incluir() override;

protected:
    explicit BOPapelDePessoa(const char* classe);

    // The role's own lookup `consulta` of the data-access object, reported
    // under `membro`.
    bool cnpjOuCpfNoPapel(const char* membro, bool (D::*consulta)());

private:
    void AtualizarBairro() const;
    void AtualizarLogradouro() const;

    std::shared_ptr<BOBairro> m_bairro;
    std::shared_ptr<BOLogradouro> m_logradouro;
};
