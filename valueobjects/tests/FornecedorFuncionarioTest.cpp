#include "ContratoDeRegistro.h"
#include "ErroLancado.h"

#include "VOEstadoCivil.h"
#include "VOFornecedor.h"
#include "VOFuncao.h"
#include "VOFuncionario.h"
#include "VOGradeComissao.h"
#include "VOGrauInstrucao.h"
#include "VOHorarioTrabalho.h"
#include "VOTituloEPatente.h"

#include <limits>

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOFornecedor",
     .criar = criar<VOFornecedor>(),
     .colunas = {
     {"Fl_IssRetido", Bool}, {"Cd_BairroCob", Long}, {"Ds_ComplementoCob", Texto}, {"No_ImovelCob", Long},
     {"Cd_LogradouroCob", Long}, {"Cd_Bairro", Long}, {"Ds_Complemento", Texto}, {"No_Imovel", Long},
     {"Cd_Logradouro", Long}, {"Dt_FundNasc", Date}, {"Cd_Telefone", Texto}, {"Cd_IEstRg", Texto},
     {"Cd_Ep", Texto}, {"Cd_EpCob", Texto}, {"Nm_Filiacao", Texto}, {"Cd_CgcCpf", Texto},
     {"No_TipoPessoa", Byte}, {"Nm_Fantasia", Texto}, {"Nm_Pessoa", Texto}, {"Cd_Conta", Long},
     {"Cd_Agencia", Int}, {"Cd_Banco", Int}, {"Nm_Observacao", Texto}, {"Cd_Fornecedor", Long},
     {"Cd_PessoaUsuaria", Long}, {"Cd_Pessoa", Long}, {"Cd_UF", Long}, {"Cd_Cidade", Long},
     {"Ds_SiglaUF", Texto}, {"Nm_Cidade", Texto}, {"Nm_Bairro", Texto}, {"Ds_Endereco", Texto}
     },
     .mesmoValor = {{"Cd_Fornecedor", "Cd_Pessoa"}},
     .eventos = {{"Cd_Bairro", evento<VOFornecedor, &VOFornecedor::mudouBairro>(), false},
                 {"Cd_Logradouro", evento<VOFornecedor, &VOFornecedor::mudouLogradouro>(), false}}},
    {.nome = "VOFuncionario",
     .criar = criar<VOFuncionario>(),
     .colunas = {
     {"Qt_HorasBancoHoras", Int}, {"Fl_PermitirDigNumCracha", Enum}, {"Cd_Conta", Texto},
     {"Cd_Agencia", Texto}, {"Cd_Banco", Int}, {"Dt_Demissao", Date}, {"Cd_HorarioTrabalho", Long},
     {"Cd_Funcao", Long}, {"Dt_Admissao", Date}, {"Tp_OptanteValeTransporte", Byte},
     {"Tp_GrauInstrucao", Byte}, {"No_PisPasep", Texto}, {"Nm_CategoriaCertAlistamento", Texto},
     {"Nm_SerieCertAlistamento", Texto}, {"Nm_CertAlistamento", Texto}, {"Nm_SerieCTPS", Texto},
     {"Nm_CTPS", Texto}, {"No_SecaoEleitoral", Texto}, {"No_ZonaEleitoral", Texto},
     {"No_TituloEleitor", Texto}, {"Nm_CatCNH", Texto}, {"Nm_CNH", Texto}, {"Qt_DepMenor14Anos", Byte},
     {"Nm_Conjuge", Texto}, {"Cd_TipoEstadoCivil", Byte}, {"Cd_UFNaturalidade", Texto},
     {"Tp_Nacionalidade", Byte}, {"Tp_Sexo", Byte}, {"Cd_Funcionario", Long}, {"Cd_PessoaUsuaria", Long},
     {"Cd_Bairro", Long}, {"Ds_Complemento", Texto}, {"No_Imovel", Long}, {"Cd_Logradouro", Long},
     {"Dt_FundNasc", Date}, {"Cd_Telefone", Texto}, {"Cd_IEstRg", Texto}, {"Cd_Ep", Texto},
     {"Nm_Filiacao", Texto}, {"Cd_CgcCpf", Texto}, {"No_TipoPessoa", Byte}, {"Nm_Fantasia", Texto},
     {"Nm_Pessoa", Texto}, {"Cd_Pessoa", Long}, {"Ds_Endereco", Texto}, {"Cd_Cidade", Long}, {"Cd_UF", Long},
     {"Cd_CidadeNaturalidade", Long}
     },
     .mesmoValor = {{"Cd_Funcionario", "Cd_Pessoa"}},
     .eventos = {{"Cd_Bairro", evento<VOFuncionario, &VOFuncionario::mudouBairro>(), false},
                 {"Cd_Logradouro", evento<VOFuncionario, &VOFuncionario::mudouLogradouro>(), false}},
     .cargas = {{"Fl_PermitirDigNumCracha", int32_t(255)}}},
    {.nome = "VOFuncao",
     .criar = criar<VOFuncao>(),
     .colunas = {
     {"Tx_AdicionalPericulosidade", Money}, {"Vl_Salario", Money}, {"Nm_Funcao", Texto}, {"Cd_Funcao", Long}
     }},
    {.nome = "VOGrauInstrucao",
     .criar = criar<VOGrauInstrucao>(),
     .colunas = {
     {"Nm_GrauInstrucao", Texto}, {"Cd_GrauInstrucao", Byte}
     }},
    {.nome = "VOEstadoCivil",
     .criar = criar<VOEstadoCivil>(),
     .colunas = {
     {"Nm_EstadoCivil", Texto}, {"Cd_EstadoCivil", Byte}
     }},
    {.nome = "VOHorarioTrabalho",
     .criar = criar<VOHorarioTrabalho>(),
     .colunas = {
     {"Qt_MinutosTrabalhado", Int}, {"Qt_MinutosIntervaloDiluido", Int}, {"Qt_MinutosPermanenciaEmpresa", Int},
     {"Qt_DivisaoDaJornadaDiaria", Byte}, {"Hr_Final_DI", Date}, {"Hr_Inicial_DI", Date},
     {"Hr_Final_AI", Date}, {"Hr_Inicial_AI", Date}, {"Cd_HorarioTrabalho", Long}, {"Cd_PessoaUsuaria", Long}
     }},
    {.nome = "VOGradeComissao",
     .criar = criar<VOGradeComissao>(),
     .colunas = {
     {"Cd_PessoaUsuaria", Long}, {"Tx_Comissao", Money}, {"Cd_Funcao", Long}, {"Cd_GrupoProduto", Long},
     {"Cd_GrupoCliente", Long}
     }},
    {.nome = "VOTituloEPatente",
     .criar = criar<VOTituloEPatente>(),
     .colunas = {
     {"Nm_AbreviacaoTituloEPatente", Texto}, {"Nm_TituloEPatente", Texto}, {"Cd_TituloEPatente", Long}
     }},
};

CONTRATO_INSTANCIAR(FornecedorEQuadroDePessoal, registros);

// Any byte is taken, members or not; outside a byte the previous value stays.
TEST(VOFuncionario, PermitirDigitarCrachaCabeEmUmByte)
{
    const struct {
        int32_t valor;
        bool aceito;
    } casos[] = {{2, true}, {0, true}, {255, true}, {256, false}, {-1, false}, {std::numeric_limits<int32_t>::min(), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        VOFuncionario r;
        r.setFl_PermitirDigNumCracha(sim);
        const int32_t esperado = c.aceito ? c.valor : int32_t(sim);
        EXPECT_EQ(teste::numeroDoErro([&] { r.definir(u"Fl_PermitirDigNumCracha", c.valor); }),
                  c.aceito ? 0 : ErroNumero::Overflow);
        EXPECT_EQ(r.obter(u"Fl_PermitirDigNumCracha"), Variant(esperado));
        EXPECT_EQ(teste::numeroDoErro([&] { r.setFl_PermitirDigNumCracha(static_cast<Tp_BytesimNao>(c.valor)); }),
                  c.aceito ? 0 : ErroNumero::Overflow);
        EXPECT_EQ(r.Fl_PermitirDigNumCracha(), esperado);
    }
}

}  // namespace
}  // namespace contrato
