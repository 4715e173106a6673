#include "ContratoDeRegistro.h"
#include "VOECFRegistro60Analitico.h"
#include "VOECFRegistro60Mestre.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOECFRegistro60Mestre",
     .criar = criar<VOECFRegistro60Mestre>(),
     .colunas = {{"Ds_Transferiu", Texto}, {"Vl_GTotalFinal", Money}, {"Vl_GTotalInicial", Money},
                 {"No_ReinicioDaOperacao", Long}, {"Qt_ContReducoes", Long},
                 {"No_CupomFiscalFinal", Long}, {"No_CupomFiscalInicial", Long},
                 {"Ds_ModeloECF", Texto}, {"Dt_Movimento", Date}, {"No_Impressora", Int},
                 {"Cd_PessoaUsuaria", Long}}},
    {.nome = "VOECFRegistro60Analitico",
     .criar = criar<VOECFRegistro60Analitico>(),
     .colunas = {{"Ds_Transferiu", Texto}, {"Vl_PorAliquota", Money}, {"Vl_Descontos", Money},
                 {"Vl_Cancelamentos", Money}, {"Dt_Movimento", Date}, {"Ds_TipoRegistro", Texto},
                 {"No_Impressora", Int}, {"Cd_PessoaUsuaria", Long}}},
};

CONTRATO_INSTANCIAR(Registro60, registros);

}  // namespace
}  // namespace contrato
