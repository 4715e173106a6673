#include "DALFuncionario.h"

#include "Enumeracoes.h"
#include "Recordset.h"

DALFuncionario::DALFuncionario()
    : DAL("DALFuncionario", "Funcionario", {{{"Cd_PessoaUsuaria", "Cd_Funcionario"}}}, {"Cd_Funcionario"})
{
}

VOFuncionario& DALFuncionario::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOFuncionario&>(
        consultarPessoaEPapel(Ic_RestaurarDefaulSeNaoEcontrarRegistro, Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}

VOFuncionario& DALFuncionario::ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOFuncionario&>(DALPapelDePessoa::ConsultarPessoa(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}

void DALFuncionario::IncluirFuncionario()
{
    protegido("IncluirFuncionario", [&] { DALBase::Incluir(); });
}

bool DALFuncionario::CnpjOuCpfCadastradoComoFuncionario()
{
    return cnpjOuCpfCadastradoNoPapel("CnpjOuCpfCadastradoComoFuncionario");
}

void DALFuncionario::completarLinhaDaPessoa(db::Recordset& rs) const
{
    db::Field tipo = rs.Fields(QStringLiteral("No_TipoPessoa"));
    const Variant valor = tipo.Value();
    if (valor.tipo() == VarType::Null || valor.paraLong() == 0)
        tipo.setValue(Variant(static_cast<uint8_t>(Tp_PessoaFisica)));
}
