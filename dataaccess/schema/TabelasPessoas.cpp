#include "Catalogo.h"
#include "ColunasDaPessoa.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOFornecedor.h"
#include "VOFuncionario.h"
#include "VOPessoa.h"

using namespace tipos;

namespace {

// The person's texts, as wide as the user company's own person columns; the
// phones as wide as the screens' mask of three numbers.
const TiposProprios textosDaPessoa{{"Ds_ComplementoCob", VarChar(40)}, {"Ds_Complemento", VarChar(50)},
                                   {"Cd_Telefone", VarChar(53)},       {"Cd_IEstRg", VarChar(20)},
                                   {"Cd_Ep", VarChar(10)},             {"Cd_EpCob", VarChar(10)},
                                   {"Nm_Filiacao", VarChar(60)},       {"Cd_CgcCpf", VarChar(18)},
                                   {"Nm_Fantasia", VarChar(60)},       {"Nm_Pessoa", VarChar(60)}};

}  // namespace

// Persons and their roles: one Pessoa row shared by every user company, and a
// role row per company under the same number (the role's code is the person's
// code). The address codes are kept as given: no foreign key.
void declararTabelasPessoas(Catalogo& c)
{
    // The municipal registration of a person lives in no record.
    colunasDoRegistro(c.tabela("Pessoa"), VOPessoa::Tabela(), textosDaPessoa)
        .coluna("Cd_IMunicipal", VarChar(14))
        .chave({"Cd_Pessoa"});

    colunasDoRegistro(c.tabela("Fornecedor"), VOFornecedor::Tabela(), {{"Nm_Observacao", VarChar(255)}},
                      foraDaPessoa({"Ds_SiglaUF", "Nm_Cidade", "Nm_Bairro", "Ds_Endereco"}))
        .chave({"Cd_PessoaUsuaria", "Cd_Fornecedor"});

    colunasDoRegistro(c.tabela("Funcionario"), VOFuncionario::Tabela(),
                      {{"Cd_Conta", VarChar(20)},
                       {"Cd_Agencia", VarChar(10)},
                       {"No_PisPasep", VarChar(14)},
                       {"Nm_CategoriaCertAlistamento", VarChar(20)},
                       {"Nm_SerieCertAlistamento", VarChar(10)},
                       {"Nm_CertAlistamento", VarChar(20)},
                       {"Nm_SerieCTPS", VarChar(10)},
                       {"Nm_CTPS", VarChar(20)},
                       {"No_SecaoEleitoral", VarChar(10)},
                       {"No_ZonaEleitoral", VarChar(10)},
                       {"No_TituloEleitor", VarChar(20)},
                       {"Nm_CatCNH", VarChar(5)},
                       {"Nm_CNH", VarChar(20)},
                       {"Nm_Conjuge", VarChar(60)},
                       {"Cd_UFNaturalidade", VarChar(2)}},
                      foraDaPessoa({"Ds_Endereco"}))
        .chave({"Cd_PessoaUsuaria", "Cd_Funcionario"});
}
