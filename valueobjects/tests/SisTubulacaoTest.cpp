#include "ContratoDeRegistro.h"
#include "VOConciliacaoEstoqueSisTubulacao.h"
#include "VODescarga.h"
#include "VOEstoqueSisTubulacao.h"
#include "VOSisTubulacao.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOSisTubulacao",
     .criar = criar<VOSisTubulacao>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"Qt_Diferenca", Double},
                 {"Qt_EstoqueInicial", Double},
                 {"Qt_Estoque", Money},
                 {"Cd_Produto", Long},
                 {"Cd_SisTubulacao", Byte}}},
    {.nome = "VOEstoqueSisTubulacao",
     .criar = criar<VOEstoqueSisTubulacao>(),
     .colunas = {{"Fl_CalcFecDiario", Bool},
                 {"Qt_Estoque", Single},
                 {"Qt_Perdas", Single},
                 {"Qt_Saidas", Single},
                 {"Qt_Sobras", Single},
                 {"Qt_Entradas", Single},
                 {"Qt_EstoqueAnt", Single},
                 {"Cd_Produto", Long},
                 {"Cd_SisTubulacao", Byte},
                 {"Dt_Estoque", Date},
                 {"Cd_PessoaUsuaria", Long}}},
    {.nome = "VOConciliacaoEstoqueSisTubulacao",
     .criar = criar<VOConciliacaoEstoqueSisTubulacao>(),
     .colunas = {{"Qt_Diferenca", Single},
                 {"Dt_Conciliacao", Date},
                 {"Cd_SisTubulacao", Byte},
                 {"Cd_PessoaUsuaria", Long}},
     .eventos = {{"Cd_SisTubulacao",
                  evento<VOConciliacaoEstoqueSisTubulacao, &VOConciliacaoEstoqueSisTubulacao::mudouSisTubulacao>(),
                  true}}},
    {.nome = "VODescarga",
     .criar = criar<VODescarga>(),
     .colunas = {{"Qt_UnidadeDescarga", Single},
                 {"Cd_ProdutoDescarga", Long},
                 {"No_Tanque", Byte},
                 {"No_Entrada", Long},
                 {"Cd_PessoaUsuaria", Long}},
     .eventos = {{"Cd_ProdutoDescarga", evento<VODescarga, &VODescarga::mudouProduto>(), true},
                 {"No_Tanque", evento<VODescarga, &VODescarga::mudouTanque>(), true}}},
};

CONTRATO_INSTANCIAR(SistemasDeTubulacao, registros);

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
}  // namespace contrato
