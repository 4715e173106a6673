#include "BOFuncionario.h"

#include "BOBairro.h"
#include "BOModuloDocumentos.h"
#include "BOModuloTexto.h"
#include "Data.h"
#include "FalhasDeValidacao.h"

namespace {

// A state of birth is its code in digits; a text that does not read as a
// whole number is as good as none.
bool ufNaoInformada(const QString& Cd_UFNaturalidade)
{
    bool numero = false;
    return Cd_UFNaturalidade.trimmed().toInt(&numero) == 0 || !numero;
}

}  // namespace

BOFuncionario::BOFuncionario() : BOPapelDePessoa("BOFuncionario") {}

bool BOFuncionario::CnpjOuCpfCadastradoComoFuncionario()
{
    return cnpjOuCpfNoPapel("CnpjOuCpfCadastradoComoFuncionario", &DALFuncionario::CnpjOuCpfCadastradoComoFuncionario);
}

// The keys for every edit type; the person's data, always as a natural
// person, unless querying or deleting. Nothing in the record changes.
void BOFuncionario::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOFuncionario& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.Cd_Funcionario() == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código do funcionário"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;

    falhas.se(vo.Nm_Pessoa.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar o nome do funcionário"));
    const bool semCpf = BOModulo::RetiraCaracteresNaoNumericos(vo.Cd_CgcCpf).isEmpty();
    falhas.se(semCpf, QStringLiteral(") CPF não informado"));
    falhas.se(!semCpf && !BOModulo::ValidarCPF(vo.Cd_CgcCpf), QStringLiteral(") CPF inválido"));
    falhas.se(vo.Tp_Sexo == 0, QStringLiteral(") É obrigatório informar o sexo do funcionário"));
    falhas.se(vo.Nm_Filiacao.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar a filiação"));
    falhas.se(Data::ehZero(vo.Dt_FundNasc), QStringLiteral(") É obrigatório informar a data de nascimento"));
    falhas.se(vo.Tp_Nacionalidade == 0, QStringLiteral(") É obrigatório informar a nacionalidade"));
    falhas.se(ufNaoInformada(vo.Cd_UFNaturalidade), QStringLiteral(") É obrigatório informar a UF da naturalidade"));
    falhas.se(vo.Cd_CidadeNaturalidade == 0, QStringLiteral(") É obrigatório informar a cidade da naturalidade"));
    falhas.se(vo.Cd_TipoEstadoCivil == 0, QStringLiteral(") É obrigatório informar o estado civil do funcionário"));
    falhas.se(vo.Cd_TipoEstadoCivil == 2 && vo.Nm_Conjuge.trimmed().isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do conjuge"));
    falhas.se(vo.Cd_UF == 0, QStringLiteral(") É obrigatório informar a UF da residência"));
    falhas.se(vo.Cd_Cidade == 0, QStringLiteral(") É obrigatório informar a cidade da residência"));
    falhas.se(vo.Cd_Logradouro() == 0, QStringLiteral(") É obrigatório informar o logradouro da residência"));
    if (vo.Cd_Bairro() == 0)
        falhas.se(true, QStringLiteral(") Não foi informado o bairro da residência"));
    else
        falhas.se(ObBOBairro().ObVO().Cd_Cidade() != vo.Cd_Cidade,
                  QStringLiteral(") O bairro não está localizado na cidade informada"));
    falhas.se(!vo.Cd_Ep.isEmpty() && BOModulo::RetiraCaracteresNaoNumericos(vo.Cd_Ep).size() != 8,
              QStringLiteral(") CEP inválido"));
}
