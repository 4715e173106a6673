#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOGradeComissao.h"
#include "VOVeiculo.h"

using namespace tipos;

// What the sale reads beside the coupon: the sellers' commission grid and
// the customers' vehicles.
void declararTabelasVenda(Catalogo& c)
{
    colunasDoRegistro(c.tabela("GradeComissao"), VOGradeComissao::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "Cd_GrupoCliente", "Cd_GrupoProduto", "Cd_Funcao"})
        .indice("XIF193GradeComissao", {"Cd_GrupoCliente"})
        .indice("XIF194GradeComissao", {"Cd_GrupoProduto"})
        .indice("XIF195GradeComissao", {"Cd_Funcao"})
        .indice("XIF202GradeComissao", {"Cd_PessoaUsuaria"})
        .estrangeira("FK_GradeComissao_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("FK_GradeComissao_GrupoCliente", {"Cd_GrupoCliente"}, "GrupoCliente")
        .estrangeira("FK_GradeComissao_GrupoProduto", {"Cd_GrupoProduto"}, "GrupoProduto")
        .estrangeira("FK_GradeComissao_Funcao", {"Cd_Funcao"}, "Funcao")
        .retirados({"r_260", "r_261", "r_262", "r_278"});

    // The period's open credit and the average consumption are worked out on
    // every read, the billing date is the customer's; none is stored.
    colunasDoRegistro(c.tabela("Veiculo"), VOVeiculo::Tabela(),
                      {{"Cd_Veiculo", VarChar(8)},
                       {"Nm_Marca", VarChar(30)},
                       {"Nm_Cor", VarChar(20)},
                       {"Nm_IdCliente", VarChar(40)},
                       {"Nm_InfFreAba", VarChar(255)},
                       {"Ds_SituacaoCredito", VarChar(100)}},
                      {"Vl_AcumuloTotal", "Vl_AcumuloPeriodoAtual", "Vl_LimiteDisponivel", "Ic_VeiculoTemLimite",
                       "Dt_Faturamento", "Qt_ConsumoMedio"})
        .chave({"Cd_PessoaUsuaria", "Cd_Veiculo"})
        .estrangeira("FK_Veiculo_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
}
