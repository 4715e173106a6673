#include "ContratoDeRegistro.h"
#include "VOConciliacaoEstoqueSisTubulacao.h"
#include "VODescarga.h"
#include "VOEstoqueSisTubulacao.h"
#include "VOSisTubulacao.h"

#include <gtest/gtest.h>

namespace {

using namespace contrato;

const std::vector<Ficha> fichas = {
    {"VOSisTubulacao", criar<VOSisTubulacao>(),
     {{"Cd_PessoaUsuaria", VarType::Long},
      {"Qt_Diferenca", VarType::Double},
      {"Qt_EstoqueInicial", VarType::Double},
      {"Qt_Estoque", VarType::Currency},
      {"Cd_Produto", VarType::Long},
      {"Cd_SisTubulacao", VarType::Byte}}},
    {"VOEstoqueSisTubulacao", criar<VOEstoqueSisTubulacao>(),
     {{"Fl_CalcFecDiario", VarType::Boolean},
      {"Qt_Estoque", VarType::Single},
      {"Qt_Perdas", VarType::Single},
      {"Qt_Saidas", VarType::Single},
      {"Qt_Sobras", VarType::Single},
      {"Qt_Entradas", VarType::Single},
      {"Qt_EstoqueAnt", VarType::Single},
      {"Cd_Produto", VarType::Long},
      {"Cd_SisTubulacao", VarType::Byte},
      {"Dt_Estoque", VarType::Date},
      {"Cd_PessoaUsuaria", VarType::Long}}},
    {"VOConciliacaoEstoqueSisTubulacao", criar<VOConciliacaoEstoqueSisTubulacao>(),
     {{"Qt_Diferenca", VarType::Single},
      {"Dt_Conciliacao", VarType::Date},
      {"Cd_SisTubulacao", VarType::Byte},
      {"Cd_PessoaUsuaria", VarType::Long}}},
    {"VODescarga", criar<VODescarga>(),
     {{"Qt_UnidadeDescarga", VarType::Single},
      {"Cd_ProdutoDescarga", VarType::Long},
      {"No_Tanque", VarType::Byte},
      {"No_Entrada", VarType::Long},
      {"Cd_PessoaUsuaria", VarType::Long}}},
};

class SistemasDeTubulacao : public testing::TestWithParam<Ficha> {};

TEST_P(SistemasDeTubulacao, Colunas) { verificarColunas(GetParam()); }
TEST_P(SistemasDeTubulacao, NovoRegistro) { verificarNovo(GetParam()); }
TEST_P(SistemasDeTubulacao, CargaEDefault) { verificarCargaEDefault(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, SistemasDeTubulacao, testing::ValuesIn(fichas),
                         [](const auto& info) { return std::string(info.param.nome); });

class EventosDeTubulacao : public testing::TestWithParam<CasoEvento> {};

TEST_P(EventosDeTubulacao, DisparaACadaAtribuicaoENuncaNoDefault) { verificarEvento(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    , EventosDeTubulacao,
    testing::Values(
        CasoEvento{"SisTubulacaoDaConciliacao", criar<VOConciliacaoEstoqueSisTubulacao>(), "Cd_SisTubulacao",
                   evento<VOConciliacaoEstoqueSisTubulacao, &VOConciliacaoEstoqueSisTubulacao::mudouSisTubulacao>(),
                   true},
        CasoEvento{"TanqueDaDescarga", criar<VODescarga>(), "No_Tanque", evento<VODescarga, &VODescarga::mudouTanque>(),
                   true, 0, {evento<VODescarga, &VODescarga::mudouProduto>()}},
        CasoEvento{"ProdutoDaDescarga", criar<VODescarga>(), "Cd_ProdutoDescarga",
                   evento<VODescarga, &VODescarga::mudouProduto>(), true, 0,
                   {evento<VODescarga, &VODescarga::mudouTanque>()}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The stock of a piping system keeps four decimals; the day's figures, the
// reconciliation difference and the discharge keep single precision.
TEST(QuantidadesDeTubulacao, PrecisaoDeCadaColuna)
{
    const struct {
        Criar criar;
        const char* propriedade;
        Variant esperado;
    } casos[] = {
        {criar<VOSisTubulacao>(), "Qt_Estoque", Currency::deUnidades(12'345'678)},
        {criar<VOEstoqueSisTubulacao>(), "Qt_Entradas", 1234.5678f},
        {criar<VOEstoqueSisTubulacao>(), "Qt_Estoque", 1234.5678f},
        {criar<VOConciliacaoEstoqueSisTubulacao>(), "Qt_Diferenca", 1234.5678f},
        {criar<VODescarga>(), "Qt_UnidadeDescarga", 1234.5678f},
    };
    for (const auto& c : casos) {
        const auto r = c.criar();
        r->definir(QString::fromLatin1(c.propriedade), 1234.5678);
        EXPECT_EQ(r->obter(QString::fromLatin1(c.propriedade)), c.esperado) << c.propriedade;
    }
    EXPECT_NE(double(1234.5678f), 1234.5678);  // single precision does round this value
}

}  // namespace
