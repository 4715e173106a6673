#include "ContratoDeRegistro.h"

#include "VOContaContabil.h"
#include "VOContaDRE.h"
#include "VOLanContaContabil.h"
#include "VOLanContaContabilConsolidado.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOContaContabil",
     .criar = criar<VOContaContabil>(),
     .colunas = {{"Cd_Despesa", Int},
                 {"Cd_LancDespesa", Int},
                 {"Nm_ContaContabil", Texto},
                 {"Cd_Nivel3", Byte},
                 {"Cd_Nivel2", Byte},
                 {"Cd_Nivel1", Byte},
                 {"Cd_ContaContabil", Long},
                 {"Cd_PessoaUsuaria", Long},
                 {"Cd_ContaDRE", Long}}},
    {.nome = "VOLanContaContabil",
     .criar = criar<VOLanContaContabil>(),
     .colunas = {{"No_OrdemLancFecDiario", Byte},
                 {"Fl_IncluidoPorFecDiario", Bool},
                 {"Vl_Lancamento", Money},
                 {"Nm_Historico", Texto},
                 {"Dt_Lancamento", Date},
                 {"No_Lancamento", Long},
                 {"Cd_ContaContabil", Long},
                 {"Cd_PessoaUsuaria", Long}}},
    {.nome = "VOLanContaContabilConsolidado",
     .criar = criar<VOLanContaContabilConsolidado>(),
     .colunas = {{"Vl_Resultado12", Money},
                 {"Vl_Resultado11", Money},
                 {"Vl_Resultado10", Money},
                 {"Vl_Resultado09", Money},
                 {"Vl_Resultado08", Money},
                 {"Vl_Resultado07", Money},
                 {"Vl_Resultado06", Money},
                 {"Vl_Resultado05", Money},
                 {"Vl_Resultado04", Money},
                 {"Vl_Resultado03", Money},
                 {"Vl_Resultado02", Money},
                 {"Vl_Resultado01", Money},
                 {"Vl_Resultado", Money},
                 {"No_Mes", Long},
                 {"No_Ano", Long},
                 {"Cd_ContaContabil", Long},
                 {"Cd_PessoaUsuaria", Long}}},
    {.nome = "VOContaDRE",
     .criar = criar<VOContaDRE>(),
     .colunas = {{"Cd_Despesa", Int},
                 {"Cd_LancDespesa", Int},
                 {"Ds_ContaDRE", Texto},
                 {"Cd_Nivel3", Byte},
                 {"Cd_Nivel2", Byte},
                 {"Cd_Nivel1", Byte},
                 {"Cd_PessoaUsuaria", Long},
                 {"Cd_ContaDRE", Long}}},
};

CONTRATO_INSTANCIAR(Contabilidade, registros);

}  // namespace
}  // namespace contrato
