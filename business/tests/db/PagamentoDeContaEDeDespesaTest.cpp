#include "FinancasDeTeste.h"

#include "BOPagamento.h"
#include "BOPagamentoDeConta.h"
#include "BOPagamentoDeDespesa.h"

namespace {

using teste::erroDe;

// Payable 1 of 100.00 and expense 3 of company 1; payments 5 of -150.00,
// 6 of 150.00 and 7 of -20.00.
class PagamentoDeContaEDeDespesaTest : public FinancasDeTeste {
protected:
    void preparar() override
    {
        FinancasDeTeste::preparar();
        contaAPagar(1, "100");
        despesa(3, 33, "100");
        pagamento(5, "-150");
        pagamento(6, "150");
        pagamento(7, "-20");
        conta.setObBOSistema(&sistema);
        despesaPaga.setObBOSistema(&sistema);
    }
    void vincularConta(int32_t empresa, int32_t numero, int32_t codigo)
    {
        conta.ObVO().Default();
        conta.ObVO().Cd_PessoaUsuaria = empresa;
        conta.ObVO().No_ContasAPagar = numero;
        conta.ObVO().Cd_Pagamento = codigo;
    }
    void vincularDespesa(int32_t empresa, int32_t numero, int32_t codigo)
    {
        despesaPaga.ObVO().Default();
        despesaPaga.ObVO().Cd_PessoaUsuaria = empresa;
        despesaPaga.ObVO().No_Despesa = numero;
        despesaPaga.ObVO().Cd_Pagamento = codigo;
    }

    BOPagamentoDeConta conta;
    BOPagamentoDeDespesa despesaPaga;
};

// A payable's link stops at its first failed rule, on every edit type, with
// the rule's text alone.
TEST_F(PagamentoDeContaEDeDespesaTest, ContaRecusaAPrimeiraRegra)
{
    struct Caso {
        int32_t empresa, numero, codigo;
        Tp_EdicaoEnum edicao;
        const char* texto;  // null: valid
    };
    const Caso casos[] = {
        {0, 0, 0, teste::Consulta, "É obrigatório informar o código da pessoa usuária"},
        {0, 1, 5, teste::Exclusao, "É obrigatório informar o código da pessoa usuária"},
        {1, 0, 0, teste::Inclusao, "É obrigatório informar o número da conta a pagar"},
        {1, 1, 0, teste::Alteracao, "É obrigatório informar o código de pagamento"},
        {1, 1, 6, teste::Omitido, "Não é permitido pagamento positivo para conta a pagar"},
        {1, 1, 6, teste::Consulta, nullptr},
        {1, 1, 5, teste::Inclusao, nullptr},
        {1, 1, 99, teste::Inclusao, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.empresa << "/" << c.numero << "/" << c.codigo << " tipo " << c.edicao);
        vincularConta(c.empresa, c.numero, c.codigo);
        if (!c.texto) {
            EXPECT_TRUE(conta.Validar(c.edicao));
            continue;
        }
        const Erro e = erroDe([&] { conta.Validar(c.edicao); });
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_EQ(e.descricao(), QString::fromUtf8(c.texto));
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> BOPagamentoDeConta.Validar,  -> BOPagamentoDeConta.Validar"));
    }
}

// The sign rule reads the stored payment: a positive one is refused, a
// negative one stored. (A link to a payment without a row passes the rule,
// above, and is then the database's refusal.)
TEST_F(PagamentoDeContaEDeDespesaTest, ContaGravaSoPagamentoQueNaoEhPositivo)
{
    vincularConta(1, 1, 6);
    EXPECT_EQ(erroDe([&] { conta.Incluir(); }).descricao(),
              QStringLiteral("Não é permitido pagamento positivo para conta a pagar"));
    vincularConta(1, 1, 5);
    conta.Incluir();
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Pagamento FROM PagamentoDeConta ORDER BY Cd_Pagamento"),
                     [](db::Recordset& rs) { return rs.valor(QStringLiteral("Cd_Pagamento")).paraString(); }),
              (QStringList{"5"}));
}

// The payment is read once while the link names it, again when it names another.
TEST_F(PagamentoDeContaEDeDespesaTest, PagamentoLidoUmaVezPorNumero)
{
    vincularDespesa(1, 3, 5);
    EXPECT_EQ(despesaPaga.ObBOPagamento().ObVO().Vl_Pagamento, Currency::deInteiro(-150));
    executar(QStringLiteral("UPDATE Pagamento SET Vl_Pagamento = -1"));
    EXPECT_EQ(despesaPaga.ObBOPagamento().ObVO().Vl_Pagamento, Currency::deInteiro(-150));
    EXPECT_EQ(&despesaPaga.ObBOPagamento(), &despesaPaga.ObBOPagamento());
    despesaPaga.ObVO().Cd_Pagamento = 6;
    EXPECT_EQ(despesaPaga.ObBOPagamento().ObVO().Vl_Pagamento, Currency::deInteiro(-1));
    despesaPaga.ObVO().Cd_Pagamento = 98;
    EXPECT_EQ(despesaPaga.ObBOPagamento().ObVO().Cd_Pagamento, 0) << "no such payment: reset";

    vincularConta(1, 1, 7);
    EXPECT_EQ(conta.ObBOPagamento().ObVO().Vl_Pagamento, Currency::deInteiro(-1));
}

// An expense's link: its list on insert and update only; Existe by the
// first complete key form; a delete by company and payment takes every
// expense link of that payment.
TEST_F(PagamentoDeContaEDeDespesaTest, DespesaPorPartesDaChave)
{
    teste::esperarValidacao(despesaPaga, "BOPagamentoDeDespesa", teste::Inclusao,
                            {QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                             QStringLiteral(") É obrigatório informar o número da Despesa"),
                             QStringLiteral(") É obrigatorio informar o código de Pagamento")});
    teste::esperarValidacao(despesaPaga, "BOPagamentoDeDespesa", teste::Consulta, {});
    EXPECT_EQ(erroDe([&] { despesaPaga.Existe(); }).numero(), ErroNumero::ChaveNaoInformada);

    despesa(4, 34, "10");
    for (const auto& [numero, codigo] : {std::pair{3, 5}, std::pair{4, 5}, std::pair{3, 7}}) {
        vincularDespesa(1, numero, codigo);
        despesaPaga.Incluir();
    }
    vincularDespesa(1, 4, 7);
    EXPECT_FALSE(despesaPaga.Existe());
    vincularDespesa(1, 4, 0);
    EXPECT_TRUE(despesaPaga.Existe());
    EXPECT_EQ(despesaPaga.ObVO().Cd_Pagamento, 5);

    vincularDespesa(1, 0, 5);
    despesaPaga.Excluir();
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Despesa, Cd_Pagamento FROM PagamentoDeDespesa"),
                     [](db::Recordset& rs) {
                         return rs.valor(QStringLiteral("No_Despesa")).paraString() + QLatin1Char('/')
                                + rs.valor(QStringLiteral("Cd_Pagamento")).paraString();
                     }),
              (QStringList{"3/7"}));
    EXPECT_EQ(contar(QStringLiteral("Pagamento")), 3) << "the payments stay";
}

}  // namespace
