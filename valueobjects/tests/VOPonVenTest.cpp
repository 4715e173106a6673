#include "ContratoDeRegistro.h"
#include "VOPonVen.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOPonVen",
     .criar = criar<VOPonVen>(),
     .colunas = {{"Cd_PessoaUsuaria", Long}, {"Cd_Caixa", Long}, {"Nm_PonVen", Texto}, {"Cd_PonVen", Long}}},
};

CONTRATO_INSTANCIAR(PontoDeVenda, registros);

}  // namespace
}  // namespace contrato
