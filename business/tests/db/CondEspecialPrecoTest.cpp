#include "ClientesEVeiculos.h"

#include "../ValidacaoEsperada.h"
#include "BOCliente.h"
#include "BOCondEspecialPreco.h"
#include "BOProduto.h"
#include "ErroLancado.h"

#include <functional>

namespace {

using teste::erroDe;

// Customer 7 and product 40 of company 1.
class CondEspecialPrecoTest : public ClientesEVeiculos {
protected:
    void SetUp() override
    {
        ClientesEVeiculos::SetUp();
        if (IsSkipped())
            return;
        cliente(7, "Transportes Lima", "11.222.333/0001-81");
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) "
                                "VALUES (1, 40, 'Diesel S10')"));
        condicao.setObBOSistema(&sistema);
    }

    void preencher(VOCondEspecialPreco& vo, Tp_CondicaoEnum tipo, const char* alteracao)
    {
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_Cliente(7);
        vo.setCd_Produto(40);
        vo.Tp_Condicao = tipo;
        vo.Vl_Alteracao = dinheiro(alteracao);
    }

    BOCondEspecialPreco condicao;
};

const QString clienteInvalido = QStringLiteral(") Cliente inválido");
const QString produtoInvalido = QStringLiteral(") Produto inválido");
const QString negativo = QStringLiteral(") Não é permitido valor negativo na alteração do preço");

TEST_F(CondEspecialPrecoTest, Validar)
{
    using namespace teste;
    const struct {
        const char* caso;
        Tp_EdicaoEnum tipo;
        std::function<void(VOCondEspecialPreco&)> mudar;
        QStringList itens;
    } casos[] = {
        {"completo", Inclusao, [](VOCondEspecialPreco&) {}, {}},
        {"alteracao zero", Alteracao, [](VOCondEspecialPreco& v) { v.Vl_Alteracao = Currency(); }, {}},
        {"tipo fora da lista", Omitido,
         [](VOCondEspecialPreco& v) { v.Tp_Condicao = static_cast<Tp_CondicaoEnum>(13); }, {}},
        {"sem tipo", Inclusao, [](VOCondEspecialPreco& v) { v.Tp_Condicao = static_cast<Tp_CondicaoEnum>(0); },
         {QStringLiteral(") É obrigatório informar o tipo da condição")}},
        {"negativa na inclusao", Inclusao, [](VOCondEspecialPreco& v) { v.Vl_Alteracao = dinheiro("-0.01"); },
         {negativo}},
        {"negativa na consulta", Consulta, [](VOCondEspecialPreco& v) { v.Vl_Alteracao = dinheiro("-1"); }, {}},
        {"negativa na exclusao", Exclusao, [](VOCondEspecialPreco& v) { v.Vl_Alteracao = dinheiro("-1"); }, {}},
        {"cliente e produto desconhecidos", Consulta,
         [](VOCondEspecialPreco& v) {
             v.setCd_Cliente(8);
             v.setCd_Produto(41);
         },
         {clienteInvalido, produtoInvalido}},
        {"vazio", Omitido, [](VOCondEspecialPreco& v) { v.Default(); },
         {QStringLiteral(") É obrigatório informar o codigo da pessoa usuaria"),
          QStringLiteral(") É obrigatório informar o código do cliente"),
          QStringLiteral(") É obrigatório informar o código do produto"),
          QStringLiteral(") É obrigatório informar o tipo da condição")}},
    };
    for (const auto& c : casos) {
        preencher(condicao.ObVO(), Tp_CondicaoDescontoPercentual, "10");
        c.mudar(condicao.ObVO());
        SCOPED_TRACE(c.caso);
        esperarValidacao(condicao, "BOCondEspecialPreco", c.tipo, c.itens);
    }
}

// The back office stores the condition; the sale reads it by its key and
// prices the product's table price with it.
TEST_F(CondEspecialPrecoTest, PrecoEspecialAplicadoNaVenda)
{
    preencher(condicao.ObVO(), Tp_CondicaoDescontoPercentual, "12.5");
    condicao.Salvar();
    condicao.ObVO().Vl_Alteracao = dinheiro("10");
    condicao.Salvar();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM CondEspecialPreco")).paraLong(), 1);

    BOCondEspecialPreco venda;
    venda.setObBOSistema(&sistema);
    VOCondEspecialPreco& vo = venda.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.setCd_Cliente(7);
    vo.setCd_Produto(40);
    venda.Consultar();
    EXPECT_EQ(vo.Tp_Condicao, Tp_CondicaoDescontoPercentual);
    EXPECT_EQ(venda.PrecoDeVenda(dinheiro("4.899")), dinheiro("4.4091"));
    EXPECT_EQ(venda.ObBOCliente().ObVO().Nm_Pessoa, QStringLiteral("Transportes Lima"));
    EXPECT_EQ(venda.ObBOProduto().ObVO().Nm_Produto, QStringLiteral("Diesel S10"));
}

// A product code with no product row fails the query's validation before
// the condition row is looked for (no "not found"); the record keeps what it
// held.
TEST_F(CondEspecialPrecoTest, ProdutoInexistenteFalhaAntesDeLer)
{
    VOCondEspecialPreco& vo = condicao.ObVO();
    preencher(vo, Tp_CondicaoPrecoFixo, "4.8");
    vo.setCd_Produto(41);
    const Erro e = erroDe([&] { condicao.Consultar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01") + produtoInvalido + QLatin1Char('.'));
    EXPECT_EQ(vo.Tp_Condicao, Tp_CondicaoPrecoFixo);
    EXPECT_EQ(vo.Vl_Alteracao, dinheiro("4.8"));
}

}  // namespace
