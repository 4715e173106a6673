#include "ContratoDeRegistro.h"
#include "VOTEF.h"
#include "VOTecBan.h"

#include <gtest/gtest.h>

namespace {

using namespace contrato;

const std::vector<Coluna> colunas = {
    {"Cd_PessoaUsuaria", VarType::Long},  {"Ds_TipoOperacao", VarType::String}, {"Dt_PreDatado", VarType::Date},
    {"Dt_Transacao", VarType::Date},      {"Qt_Parcelas", VarType::Byte},       {"No_TipoParcelamento", VarType::Byte},
    {"Hr_TransacaoLocal", VarType::Date}, {"Hr_TransacaoHost", VarType::Date},  {"No_Lote", VarType::Long},
    {"No_Autorizacao", VarType::Long},    {"No_Transacao", VarType::String},    {"No_TipoTransacao", VarType::Byte},
    {"Nm_Rede", VarType::String},         {"Ds_Status", VarType::String},       {"No_Identificacao", VarType::Long},
};

// "0", not the empty text, after creation and after Default().
const std::map<QString, Variant> padroes = {{"No_Transacao", "0"}};

const std::vector<Ficha> fichas = {
    {"VOTEF", criar<VOTEF>(), colunas, padroes},
    {"VOTecBan", criar<VOTecBan>(), colunas, padroes},
};

class TransacoesDeCartao : public testing::TestWithParam<Ficha> {};

TEST_P(TransacoesDeCartao, Colunas) { verificarColunas(GetParam()); }
TEST_P(TransacoesDeCartao, NovoRegistro) { verificarNovo(GetParam()); }
TEST_P(TransacoesDeCartao, CargaEDefault) { verificarCargaEDefault(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, TransacoesDeCartao, testing::ValuesIn(fichas),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
