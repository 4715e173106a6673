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
    return static_cast<VOFornecedor&>(DALPapelDePessoa::ConsultarPessoa(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}

void DALFornecedor::alterarPessoaDoPapel(bool Ic_Salvando)
{
    AlterarPessoa(Ic_Salvando);
}

bool DALFornecedor::CnpjOuCpfCadastradoComoFornecedor()
{
    return cnpjOuCpfCadastradoNoPapel("CnpjOuCpfCadastradoComoFornecedor");
}
