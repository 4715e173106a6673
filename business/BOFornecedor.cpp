#include "BOFornecedor.h"

#include "BOBairro.h"
#include "BOCidade.h"
#include "BOLogradouro.h"
#include "BOModuloDocumentos.h"
#include "BOModuloTexto.h"
#include "BOUF.h"
#include "Enumeracoes.h"
#include "FalhasDeValidacao.h"

BOFornecedor::BOFornecedor() : BOPapelDePessoa("BOFornecedor") {}

bool BOFornecedor::CnpjOuCpfCadastradoComoFornecedor()
{
    return cnpjOuCpfNoPapel("CnpjOuCpfCadastradoComoFornecedor", &DALFornecedor::CnpjOuCpfCadastradoComoFornecedor);
}

// The keys for every edit type; unless querying or deleting, the name, the
// document of the person type, the address (its street and the cities of its
// district and street only with a document) and a company's state
// registration.
void BOFornecedor::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    VOFornecedor& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.Cd_Fornecedor() == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código do fornecedor"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;

    falhas.se(vo.Nm_Pessoa.trimmed().isEmpty(), QStringLiteral(") O nome do fornecedor não foi informado"));
    if (vo.No_TipoPessoa == Tp_PessoaNaoDefinida)
        vo.No_TipoPessoa = Tp_PessoaFisica;
    falhas.se(vo.No_TipoPessoa != Tp_PessoaFisica && vo.No_TipoPessoa != Tp_PessoaJuridica,
              QStringLiteral(") É obrigatório informar o tipo de fornecedor"));
    const QString documento = BOModulo::RetiraCaracteresNaoNumericos(vo.Cd_CgcCpf);
    regrasDoDocumento(falhas, documento);
    regrasDoEndereco(falhas, !documento.isEmpty());
    if (vo.No_TipoPessoa == Tp_PessoaJuridica)
        regraDaInscricaoEstadual(falhas);
    vo.Cd_IEstRg = vo.Cd_IEstRg.trimmed();
}

// A natural person needs a valid CPF; a company may leave its CNPJ out.
void BOFornecedor::regrasDoDocumento(FalhasDeValidacao& falhas, const QString& documento) const
{
    const VOFornecedor& vo = ObVO();
    if (vo.No_TipoPessoa == Tp_PessoaFisica) {
        falhas.se(documento.isEmpty(), QStringLiteral(") CPF não informado"));
        falhas.se(!documento.isEmpty() && !BOModulo::ValidarCPF(vo.Cd_CgcCpf), QStringLiteral(") CPF inválido"));
    } else if (vo.No_TipoPessoa == Tp_PessoaJuridica) {
        falhas.se(!documento.isEmpty() && !BOModulo::ValidarCnpj(vo.Cd_CgcCpf), QStringLiteral(") CNPJ inválido"));
    }
}

// The district and the street are brought up to date on every validation;
// a missing or unknown one has city 0.
void BOFornecedor::regrasDoEndereco(FalhasDeValidacao& falhas, bool comDocumento) const
{
    const VOFornecedor& vo = ObVO();
    falhas.se(vo.Cd_UF == 0, QStringLiteral(") Não foi informado a UF (Unidade da Federação)"));
    falhas.se(vo.Cd_Cidade == 0, QStringLiteral(") É obrigatório informar a cidade"));
    falhas.se(comDocumento && vo.Cd_Logradouro() == 0, QStringLiteral(") É obrigatório informar o logradouro"));
    const int32_t cidadeDoBairro = ObBOBairro().ObVO().Cd_Cidade();
    falhas.se(comDocumento && cidadeDoBairro != vo.Cd_Cidade,
              QStringLiteral(") O bairro não está localizado na cidade informada"));
    const int32_t cidadeDoLogradouro = ObBOLogradouro().ObVO().Cd_Cidade();
    falhas.se(comDocumento && cidadeDoLogradouro != vo.Cd_Cidade,
              QStringLiteral(") O logradouro não está localizado na cidade informada"));
}

// Checked against the state reached through the district and its city.
void BOFornecedor::regraDaInscricaoEstadual(FalhasDeValidacao& falhas) const
{
    falhas.se(!BOModulo::inscricaoDaEmpresaConfere(
                  ObVO().Cd_IEstRg, [&] { return ObBOBairro().ObBOCidade().ObBOUF().ObVO().Ds_SiglaUF; }),
              QStringLiteral(") A Inscrição estadual não foi informada, ou está inconsistente"));
}
