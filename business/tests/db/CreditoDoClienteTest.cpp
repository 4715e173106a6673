/*
 * Checks a customer's credit operations against a test database: granting a later block date,
 * charging interest on a late receivable and working out special prices from list prices. One
 * BOCliente is set to company 1 and customer 7 before each test; the tests store rows by SQL, call
 * it and read the columns back. Customer 8 gets rows of the same kind in two of them, so a change
 * that reaches beyond customer 7 shows up.
 */
#include "ClientesEVeiculos.h"

#include "BOCliente.h"
#include "BOCondEspecialPreco.h"
#include "ErroLancado.h"
#include "VOCliente.h"

namespace {

// Customer 7 of company 1 on Tuesday 05/03/2024 10:30 (the fake clock), and
// customer 8 beside him.
class CreditoDoClienteTest : public ClientesEVeiculos {
protected:
    void preparar() override
    {
        ClientesEVeiculos::preparar();
        cliente(7, "Transportes Lima", "11.222.333/0001-81");
        cliente(8, "Outro", "22.333.444/0001-81");
        bo.setObBOSistema(&sistema);
        bo.ObVO().Cd_PessoaUsuaria = 1;
        // The operations take the customer from here and not as an argument, so the tests act for
        // customer 7.
        bo.ObVO().setCd_Cliente(7);
    }

    // A receivable with a balance of 100.00, 3 % a month, that grants the
    // company's days without interest.
    void conta(int32_t codigo, int32_t pessoa, const QDateTime& vencimento, const QDateTime& bloqueio)
    {
        executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                                "No_SituacaoPagamento, Dt_VencPro, Dt_BloqueioCredito, Vl_Saldo, Tx_Mora, "
                                "Fl_LiberarXdiasJuros) VALUES (1, %1, %2, 1, %3, %4, 100, 3, 1)")
                     .arg(codigo)
                     .arg(pessoa)
                     .arg(DialetoSql::date(vencimento), DialetoSql::date(bloqueio)));
    }
    Variant daConta(int32_t codigo, const char* campo)
    {
        // campo is a column name and goes into the statement as it stands, so callers pass fixed
        // names.
        return ler(QStringLiteral("SELECT %1 AS v FROM ContaAReceber WHERE Cd_ContaAReceber = %2")
                       .arg(QLatin1String(campo))
                       .arg(codigo));
    }
    QDateTime bloqueio(int32_t codigo) { return daConta(codigo, "Dt_BloqueioCredito").paraData(); }

    BOCliente bo;
};

// Today is granted and moves the earlier block dates only; yesterday is
// refused and writes nothing.
TEST_F(CreditoDoClienteTest, ConcederPrazoSoDeHojeEmDiante)
{
    conta(1, 7, dia(1), dia(3));
    // Already blocked from day 20, later than the day granted, so the grant must not pull it back.
    conta(2, 7, dia(1), dia(20));
    // The same dates as account 1 under another customer, so it has to stay at day 3.
    conta(3, 8, dia(1), dia(3));

    const Erro e = teste::erroDe([&] { bo.concederPrazo(dia(4)); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Não é permitido informar uma data passada."));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCliente.concederPrazo"))) << e.fonte().toStdString();
    EXPECT_EQ(bloqueio(1), dia(3));

    EXPECT_TRUE(bo.concederPrazo(dia(5)));
    EXPECT_EQ(bloqueio(1), dia(5));
    EXPECT_EQ(bloqueio(2), dia(20));
    EXPECT_EQ(bloqueio(3), dia(3));
}

// Ten days late with the company's free days read through the system
// object: 15 charge nothing, 5 charge five days at 3 % a month.
TEST_F(CreditoDoClienteTest, AtualizarDebitoComOsDiasLivresDaEmpresa)
{
    // From 24/02 to 05/03 is ten days, because February 2024 has 29.
    conta(1, 7, dia(24, 2), dia(20));
    const struct {
        uint8_t livres;
        // 3 % a month is 0.1 % a day, or 0.10 on the balance of 100. Ten days less 5 free cost
        // 0.50, less none 1.00, and 10 or 15 free cost nothing, not a negative amount. The rows
        // share one account, so 100 after 100.5 also shows that interest is worked out from the
        // balance and not added to the last result.
        const char* comJuros;
    } casos[] = {{15, "100"}, {5, "100.5"}, {10, "100"}, {0, "101"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << int(caso.livres) << " dias livres");
        sistema.ObBOEmpresaUsuaria().ObVO().Qt_DiasSemCobrarJuros = caso.livres;
        EXPECT_TRUE(bo.atualizarDebito(dia(5)));
        // Free days lower the interest, not the count of days late.
        EXPECT_EQ(daConta(1, "Qt_DiasAtraso").paraLong(), 10);
        EXPECT_EQ(daConta(1, "Vl_ComJuros").paraCurrency(), dinheiro(caso.comJuros));
    }
}

// The customer's special prices from the list prices, with the screen's
// bracket closed: the member opens its own.
TEST_F(CreditoDoClienteTest, PrecosEspeciaisNoProprioColchete)
{
    // Type 11 takes a percentage off: 10 less 10 % is 9. Type 22 adds an amount: 4 + 1.5 = 5.5.
    // Stored prices start at 0, and customer 8's must still be 0 afterwards.
    for (const char* sql : {
             "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) VALUES (1, 1, 'Diesel', 10)",
             "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) VALUES (1, 2, 'Gasolina', 4)",
             "INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao, Vl_Alteracao, "
             "Vl_Preco) VALUES (1, 7, 1, 11, 10, 0)",
             "INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao, Vl_Alteracao, "
             "Vl_Preco) VALUES (1, 7, 2, 22, 1.5, 0)",
             "INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao, Vl_Alteracao, "
             "Vl_Preco) VALUES (1, 8, 1, 11, 10, 0)",
         })
        executar(QString::fromUtf8(sql));
    sistema.FecharConexao(QStringLiteral("Tela"));
    // Kept in a variable so that the screen's connection is open again before the prices are read.
    const bool atualizou = bo.AtualizarPrecoCondicaoEspecial();
    sistema.AbrirConexao(QStringLiteral("Tela"));
    EXPECT_TRUE(atualizou);
    const auto preco = [&](int cliente, int produto) {
        return ler(QStringLiteral("SELECT Vl_Preco AS v FROM CondEspecialPreco WHERE Cd_Cliente = %1 AND Cd_Produto = %2")
                       .arg(cliente)
                       .arg(produto))
            .paraCurrency();
    };
    EXPECT_EQ(preco(7, 1), dinheiro("9"));
    EXPECT_EQ(preco(7, 2), dinheiro("5.5"));
    EXPECT_EQ(preco(8, 1), Currency());
}

// Rates with three and four decimals: the sale's price is the exact one
// rounded once to money, and the stored price is that one at three
// decimals, halves away from zero.
TEST_F(CreditoDoClienteTest, PrecoEspecialArredondadoUmaVez)
{
    // Type 21 adds a percentage, type 11 takes one off. 6 plus 0.125 % is 6.0075; a factor rounded
    // to 1.0013 would give 6.0078. The stored price is rounded from the sale's price: 3.999 plus
    // 0.0125 % is 3.999499875, which becomes 3.9995 and then 4, where three decimals straight away
    // would give 3.999.
    const struct {
        const char* tabela;
        int tipo;
        const char* alteracao;
        const char* venda;
        const char* gravado;
    } casos[] = {
        {"6", 21, "0.125", "6.0075", "6.008"},     {"100", 21, "0.125", "100.125", "100.125"},
        {"3.999", 21, "0.0125", "3.9995", "4"},    {"2.5", 21, "1.2345", "2.5309", "2.531"},
        {"6", 11, "0.125", "5.9925", "5.993"},     {"4.899", 11, "0.0125", "4.8984", "4.898"},
        {"1.234", 11, "12.345", "1.0817", "1.082"}, {"0.0101", 11, "99.5", "0.0001", "0"},
    };
    // Product codes are i + 1, and the second loop uses the same sum to find each row's condition
    // again.
    for (size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, %1, 'P', %2)")
                     .arg(i + 1)
                     .arg(QLatin1String(c.tabela)));
        executar(QStringLiteral("INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, "
                                "Tp_Condicao, Vl_Alteracao, Vl_Preco) VALUES (1, 7, %1, %2, %3, 0)")
                     .arg(i + 1)
                     .arg(c.tipo)
                     .arg(QLatin1String(c.alteracao)));
    }
    // An ASSERT, because the stored prices compared below mean nothing if the update failed.
    ASSERT_TRUE(bo.AtualizarPrecoCondicaoEspecial());
    BOCondEspecialPreco condicao;
    condicao.setObBOSistema(&sistema);
    for (size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(testing::Message() << c.tabela << " " << c.tipo << " " << c.alteracao);
        condicao.ObVO().Cd_PessoaUsuaria = 1;
        condicao.ObVO().setCd_Cliente(7);
        condicao.ObVO().setCd_Produto(static_cast<int32_t>(i + 1));
        condicao.Consultar(false);
        // PrecoDeVenda gets the list price as its argument, so the sale's figure is checked apart
        // from the stored one.
        EXPECT_EQ(condicao.PrecoDeVenda(dinheiro(c.tabela)).paraTextoSql(), dinheiro(c.venda).paraTextoSql());
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Preco AS v FROM CondEspecialPreco WHERE Cd_Cliente = 7 AND Cd_Produto = %1")
                          .arg(i + 1))
                      .paraCurrency()
                      .paraTextoSql(),
                  dinheiro(c.gravado).paraTextoSql());
    }
}

}  // namespace
