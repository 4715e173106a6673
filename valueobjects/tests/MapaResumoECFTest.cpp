#include "ContratoDeRegistro.h"
#include "VOMapaResumoECF.h"

namespace contrato {
namespace {

Colunas propriedadesMapa()
{
    Colunas l = {{"Cd_PessoaUsuaria", Long}};
    for (int slot : indices(20, 1))
        l = l + numeradas("Al_T", Money, {slot}, 2) + numeradas("Vl_T", Money, {slot}, 2);
    return l + numeradas("Tp_T", Long, indices(20, 1), 2)
           + Colunas{
               {"Vl_NaoIncidencia", Money}, {"Vl_Isentas", Money}, {"Vl_SubTrib", Money},
               {"Vl_Servicos", Money}, {"Vl_Descontos", Money}, {"Vl_Cancelamentos", Money},
               {"Vl_GTotalInicial", Money}, {"Vl_GTotalFinal", Money}, {"No_CupomFiscalFinal", Long},
               {"No_CupomFiscalInicial", Long}, {"Qt_ContOperacoes", Long}, {"Qt_ContReducoes", Long},
               {"No_Impressora", Byte}, {"Dt_Movimento", Date}, {"Vl_Acrescimos", Money},
               {"Dt_EmissaoReducaoZ", Date}, {"No_ContadorReinicioDeOperacao", Long},
               {"No_OrdemUsuario", Long},
           };
}

const std::vector<Registro> registros = {
    {.nome = "VOMapaResumoECF",
     .criar = criar<VOMapaResumoECF>(),
     .colunas = propriedadesMapa(),
     .mantidos = {"No_OrdemUsuario"}},
};

CONTRATO_INSTANCIAR(Mapa, registros);

}  // namespace
}  // namespace contrato
