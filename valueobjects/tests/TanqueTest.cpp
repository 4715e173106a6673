#include "ContratoDeRegistro.h"
#include "Erro.h"
#include "VOConciliacaoEstoqueTanques.h"
#include "VOMedidaTanque.h"
#include "VOTanque.h"

#include <gtest/gtest.h>

namespace {

using namespace contrato;

const std::vector<Ficha> fichas = {
    {"VOTanque", criar<VOTanque>(),
     {{"Tp_MedidaTanque", VarType::Byte},
      {"Qt_Estoque", VarType::Double},
      {"Cd_SisTubulacao", VarType::Byte},
      {"Qt_Capacidade", VarType::Currency},
      {"No_Tanque", VarType::Byte},
      {"Cd_PessoaUsuaria", VarType::Long},
      {"Cd_Produto", VarType::Long}}},
    {"VOMedidaTanque", criar<VOMedidaTanque>(),
     {{"Qt_Litros", VarType::Currency}, {"Qt_Centimetros", VarType::Currency}, {"Tp_MedidaTanque", VarType::Byte}}},
    {"VOConciliacaoEstoqueTanques", criar<VOConciliacaoEstoqueTanques>(),
     {{"Qt_Estoque", VarType::Single},
      {"Dt_Conciliacao", VarType::Date},
      {"No_Tanque", VarType::Byte},
      {"Cd_PessoaUsuaria", VarType::Long}}},
};

class Tanques : public testing::TestWithParam<Ficha> {};

TEST_P(Tanques, Colunas) { verificarColunas(GetParam()); }
TEST_P(Tanques, NovoRegistro) { verificarNovo(GetParam()); }
TEST_P(Tanques, CargaEDefault) { verificarCargaEDefault(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, Tanques, testing::ValuesIn(fichas),
                         [](const auto& info) { return std::string(info.param.nome); });

class EventosDeTanque : public testing::TestWithParam<CasoEvento> {};

TEST_P(EventosDeTanque, DisparaACadaAtribuicao) { verificarEvento(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    , EventosDeTanque,
    testing::Values(CasoEvento{"ProdutoDoTanque", criar<VOTanque>(), "Cd_Produto",
                               evento<VOTanque, &VOTanque::mudouProduto>(), true, 1},
                    CasoEvento{"TanqueDaConciliacao", criar<VOConciliacaoEstoqueTanques>(), "No_Tanque",
                               evento<VOConciliacaoEstoqueTanques, &VOConciliacaoEstoqueTanques::mudouTanque>(),
                               true, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// The holder of a tank learns of the reset once, when the tank is already
// empty of every value.
TEST(VOTanque, DefaultAvisaOProdutoUmaVezComTudoJaZerado)
{
    VOTanque t;
    const auto& itens = t.tabela().itens();
    for (int i = 0; i < int(itens.size()); ++i)
        t.definir(nomeDe(itens[i]), valorNaoPadrao(itens[i].tipo, zeroDe(itens[i].tipo), i));
    std::vector<std::vector<Variant>> vistos;
    t.mudouProduto.conectar([&] {
        std::vector<Variant> valores;
        for (const auto& p : itens)
            valores.push_back(t.obter(nomeDe(p)));
        vistos.push_back(valores);
    });

    t.Default();

    ASSERT_EQ(vistos.size(), 1u);
    for (size_t i = 0; i < itens.size(); ++i)
        EXPECT_EQ(vistos[0][i], zeroDe(itens[i].tipo)) << itens[i].nome;
}

// The reset's one error rule reaches the announcement too: a closed object
// is passed over, anything else leaves with the reset's name.
TEST(VOTanque, ErroDoOuvinteNoDefaultSaiComONomeDoDefault)
{
    VOTanque t;
    t.mudouProduto.conectar([] { throw Erro(ErroNumero::ObjetoFechado, QStringLiteral("fechado")); });
    EXPECT_NO_THROW(t.Default());

    VOTanque u;
    u.mudouProduto.conectar([] { throw Erro(ErroNumero::ArgumentoInvalido, QStringLiteral("falhou"), QStringLiteral("BOTanque")); });
    try {
        u.Default();
        FAIL() << "esperado o erro do ouvinte";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido);
        EXPECT_EQ(e.descricao(), QStringLiteral("falhou"));
        EXPECT_EQ(e.fonte(), QStringLiteral("BOTanque -> VOTanque.Default, "));
    }
}

TEST(MedidasDoTanque, QuantidadesGuardamQuatroCasasExatas)
{
    const struct {
        const char* propriedade;
        Criar criar;
    } casos[] = {
        {"Qt_Capacidade", criar<VOTanque>()},
        {"Qt_Litros", criar<VOMedidaTanque>()},
        {"Qt_Centimetros", criar<VOMedidaTanque>()},
    };
    for (const auto& c : casos) {
        for (const auto& [dado, unidades] : {std::pair{123.45, int64_t(1'234'500)}, {0.0001, 1}, {15000.9999, 150'009'999}}) {
            const auto r = c.criar();
            r->definir(QString::fromLatin1(c.propriedade), dado);
            EXPECT_EQ(r->obter(QString::fromLatin1(c.propriedade)).paraCurrency().unidades(), unidades)
                << c.propriedade << " " << dado;
        }
    }
}

}  // namespace
