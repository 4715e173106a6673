#include "PropriedadesDoRegistro.h"
#include "VOECFRegistro60Analitico.h"
#include "VOECFRegistro60Mestre.h"

namespace {

using T = VarType;

INSTANCIAR_PROPRIEDADES_DO_REGISTRO(
    Registro60,
    RegistroEsperado{"VOECFRegistro60Mestre", criarRegistro<VOECFRegistro60Mestre>(),
                     {{"Ds_Transferiu", T::String}, {"Vl_GTotalFinal", T::Currency}, {"Vl_GTotalInicial", T::Currency},
                      {"No_ReinicioDaOperacao", T::Long}, {"Qt_ContReducoes", T::Long},
                      {"No_CupomFiscalFinal", T::Long}, {"No_CupomFiscalInicial", T::Long},
                      {"Ds_ModeloECF", T::String}, {"Dt_Movimento", T::Date}, {"No_Impressora", T::Integer},
                      {"Cd_PessoaUsuaria", T::Long}}},
    RegistroEsperado{"VOECFRegistro60Analitico", criarRegistro<VOECFRegistro60Analitico>(),
                     {{"Ds_Transferiu", T::String}, {"Vl_PorAliquota", T::Currency}, {"Vl_Descontos", T::Currency},
                      {"Vl_Cancelamentos", T::Currency}, {"Dt_Movimento", T::Date}, {"Ds_TipoRegistro", T::String},
                      {"No_Impressora", T::Integer}, {"Cd_PessoaUsuaria", T::Long}}});

}  // namespace
