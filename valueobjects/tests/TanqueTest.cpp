#include "ContratoDeRegistro.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "VOConciliacaoEstoqueTanques.h"
#include "VOMedidaTanque.h"
#include "VOTanque.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOTanque",
     .criar = criar<VOTanque>(),
     .colunas = {{"Tp_MedidaTanque", Byte},
                 {"Qt_Estoque", Double},
                 {"Cd_SisTubulacao", Byte},
                 {"Qt_Capacidade", Money},
                 {"No_Tanque", Byte},
                 {"Cd_PessoaUsuaria", Long},
                 {"Cd_Produto", Long}},
     .eventos = {{"Cd_Produto", evento<VOTanque, &VOTanque::mudouProduto>(), true, 1}}},
    {.nome = "VOMedidaTanque",
     .criar = criar<VOMedidaTanque>(),
     .colunas = {{"Qt_Litros", Money}, {"Qt_Centimetros", Money}, {"Tp_MedidaTanque", Byte}}},
    {.nome = "VOConciliacaoEstoqueTanques",
     .criar = criar<VOConciliacaoEstoqueTanques>(),
     .colunas = {{"Qt_Estoque", Single}, {"Dt_Conciliacao", Date}, {"No_Tanque", Byte}, {"Cd_PessoaUsuaria", Long}},
     .eventos = {{"No_Tanque",
                  evento<VOConciliacaoEstoqueTanques, &VOConciliacaoEstoqueTanques::mudouTanque>(),
                  true}}},
};

CONTRATO_INSTANCIAR(Tanques, registros);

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
    const Erro e = teste::erroDe([&] { u.Default(); });
    EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(e.descricao(), QStringLiteral("falhou"));
    EXPECT_EQ(e.fonte(), QStringLiteral("BOTanque -> VOTanque.Default, "));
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
}  // namespace contrato
