#pragma once

#include "BOPapelDePessoa.h"
#include "DALFornecedor.h"
#include "VOFornecedor.h"

// A supplier of a user company, a natural or legal person whose supplier code
// is the person code, with the district and street of its address. Its
// validation completes the record: an undefined person type becomes a
// natural person, the state registration loses its outer blanks and "ISENTA"
// becomes "ISENTO".
class BOFornecedor : public BOPapelDePessoa<VOFornecedor, DALFornecedor> {
public:
    BOFornecedor();

    // Whether a person holding exactly the record's CPF/CNPJ text is a
    // supplier of the record's company; the record then takes that supplier's
    // code.
    bool CnpjOuCpfCadastradoComoFornecedor();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void regrasDoDocumento(FalhasDeValidacao& falhas, const QString& documento) const;
    void regrasDoEndereco(FalhasDeValidacao& falhas, bool comDocumento) const;
    void regraDaInscricaoEstadual(FalhasDeValidacao& falhas) const;
};
