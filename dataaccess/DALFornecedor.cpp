#include "DALFornecedor.h"

DALFornecedor::DALFornecedor()
    : DAL("DALFornecedor", "Fornecedor", {{{"Cd_PessoaUsuaria", "Cd_Fornecedor"}}}, {"Cd_Fornecedor"})
{
}

VOFornecedor& DALFornecedor::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOFornecedor&>(consultarPessoaEPapel(true, Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}

VOFornecedor& DALFornecedor::ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("ConsultarPessoa", [&]() -> VOFornecedor& {
        DALPapelDePessoa::ConsultarPessoa(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
        lerCidadesDosEnderecos({{"Cd_Logradouro", "Cd_Bairro", "Cd_UF", "Cd_Cidade"}});
        return ObVO();
    });
}

void DALFornecedor::alterarPessoaDoPapel(bool Ic_Salvando)
{
    AlterarPessoa(Ic_Salvando);
}

bool DALFornecedor::CnpjOuCpfCadastradoComoFornecedor()
{
    return cnpjOuCpfCadastradoNoPapel("CnpjOuCpfCadastradoComoFornecedor");
}
