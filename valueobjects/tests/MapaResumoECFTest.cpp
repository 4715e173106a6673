#include "PropriedadesDoRegistro.h"
#include "VOMapaResumoECF.h"

namespace {

using T = VarType;

ListaEsperada propriedadesMapa()
{
    ListaEsperada l = {{"Cd_PessoaUsuaria", T::Long}};
    for (int slot : indices(20, 1))
        l = l + numeradas("Al_T", T::Currency, {slot}, 2) + numeradas("Vl_T", T::Currency, {slot}, 2);
    return l + numeradas("Tp_T", T::Long, indices(20, 1), 2)
           + ListaEsperada{
               {"Vl_NaoIncidencia", T::Currency}, {"Vl_Isentas", T::Currency}, {"Vl_SubTrib", T::Currency},
               {"Vl_Servicos", T::Currency}, {"Vl_Descontos", T::Currency}, {"Vl_Cancelamentos", T::Currency},
               {"Vl_GTotalInicial", T::Currency}, {"Vl_GTotalFinal", T::Currency}, {"No_CupomFiscalFinal", T::Long},
               {"No_CupomFiscalInicial", T::Long}, {"Qt_ContOperacoes", T::Long}, {"Qt_ContReducoes", T::Long},
               {"No_Impressora", T::Byte}, {"Dt_Movimento", T::Date}, {"Vl_Acrescimos", T::Currency},
               {"Dt_EmissaoReducaoZ", T::Date}, {"No_ContadorReinicioDeOperacao", T::Long},
               {"No_OrdemUsuario", T::Long},
           };
}

INSTANCIAR_PROPRIEDADES_DO_REGISTRO(
    Mapa, RegistroEsperado{"VOMapaResumoECF", criarRegistro<VOMapaResumoECF>(), propriedadesMapa(), {}, {"No_OrdemUsuario"}});

}  // namespace
