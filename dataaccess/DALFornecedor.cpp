#include "DALFornecedor.h"

#include "Erro.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

DALFornecedor::DALFornecedor()
    : DAL("DALFornecedor", "Fornecedor", {{{"Cd_PessoaUsuaria", "Cd_Fornecedor"}}}, {"Cd_Fornecedor"})
{
}

VOFornecedor& DALFornecedor::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> VOFornecedor& {
        ConsultarPessoa(true);
        const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
        if (!empresa)
            throw Erro(ErroNumero::ObjetoNaoDefinido,
                       QStringLiteral("Object variable or With block variable not set: ObVOEmpresaUsuaria"));
        ObVO().Cd_PessoaUsuaria = empresa->Cd_PessoaUsuaria();
        return DAL::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    });
}

VOFornecedor& DALFornecedor::ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOFornecedor&>(DALPapelDePessoa::ConsultarPessoa(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}

void DALFornecedor::Alterar(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        AlterarPessoa(Ic_Salvando);
        DAL::Alterar(Ic_Salvando);
    });
}

void DALFornecedor::Incluir()
{
    protegido("Incluir", [&] {
        SalvarPessoa();
        DAL::Incluir();
    });
}

bool DALFornecedor::CnpjOuCpfCadastradoComoFornecedor()
{
    return cnpjOuCpfCadastradoNoPapel("CnpjOuCpfCadastradoComoFornecedor");
}
