#include "ContratoDeRegistro.h"
#include "VOPonVen.h"

#include <gtest/gtest.h>

namespace {

using namespace contrato;

const Ficha ficha = {"VOPonVen", criar<VOPonVen>(),
                     {{"Cd_PessoaUsuaria", VarType::Long},
                      {"Cd_Caixa", VarType::Long},
                      {"Nm_PonVen", VarType::String},
                      {"Cd_PonVen", VarType::Long}}};

TEST(VOPonVen, Colunas) { verificarColunas(ficha); }
TEST(VOPonVen, NovoRegistro) { verificarNovo(ficha); }
TEST(VOPonVen, CargaEDefault) { verificarCargaEDefault(ficha); }

}  // namespace
