/*
 * Exercises the check that compares a month's credit coupons, receivables and invoices, on rows
 * written by plain SQL. The fixture writes one billing that agrees throughout; one test expects no
 * line from it, and a parameterized test breaks it one fault at a time and compares the whole text
 * of the answer. The rows' literals (customer 801, account 70, coupon 502, invoice 9001) come back
 * in the expected lines, so rows and lines have to change together.
 */
#include "ConferenciaDasContas.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The cases below spell out 801 in their SQL and expected lines, with 802 as another customer, so
// this constant cannot change alone.
constexpr int32_t Cliente = 801;
const QDate Fechamento(2027, 5, 15);

// The result is a date expression ready for SQL: the statements place it without quotes around the
// placeholder.
QString data(const QDate& d)
{
    return DialetoSql::date(Data::civil(d));
}

// A month's billing as the wizards leave it: customer 801's receivable 70
// of two credit coupons closing on one date, each of 10 l of the first
// fuel, and invoice 9001 of their 20 l on that receivable.
class ConferenciaDasContas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp and gtest then leaves the test body out, so no statement
        // runs without a database.
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        estacao.preparar();
        conta(70, Cliente);
        for (const int cupom : {501, 502}) {
            estacao.executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                            "Dt_Emissao, Tp_Venda, Cd_Cliente, Cd_ContaAReceber, Dt_Fechamento) VALUES "
                                            "(%1, 1, %2, %3, 12, %4, 70, %5)")
                                 .arg(EstacaoDemo::Empresa)
                                 .arg(cupom)
                                 .arg(data(Fechamento.addDays(-10)))
                                 .arg(Cliente)
                                 .arg(data(Fechamento)));
            // Each coupon is worth 10 x 5.999 = 59.99; the two together give the 20 l and 119.98
            // that the invoice's single item must match.
            estacao.executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                            "No_CupomFiscal, Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, "
                                            "Ic_Excluido) VALUES (%1, 1, %2, %3, 1, %4, 10, 5.999, 0)")
                                 .arg(EstacaoDemo::Empresa)
                                 .arg(cupom)
                                 .arg(data(Fechamento.addDays(-10)))
                                 .arg(EstacaoDemo::Combustivel));
        }
        estacao.executar(QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Pessoa, "
                                        "Cd_ContaAReceber) VALUES (%1, %2, 9001, %3, 70)")
                             .arg(EstacaoDemo::Empresa)
                             .arg(EstacaoDemo::TipoNFDeVenda)
                             .arg(Cliente));
        estacao.executar(QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, "
                                        "Cd_Produto, Qt_Unidade, Vl_UnitVenda) VALUES (%1, %2, 9001, 1, %3, 20, 5.999)")
                             .arg(EstacaoDemo::Empresa)
                             .arg(EstacaoDemo::TipoNFDeVenda)
                             .arg(EstacaoDemo::Combustivel));
    }

    void conta(int numero, int32_t pessoa)
    {
        estacao.executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa) "
                                        "VALUES (%1, %2, %3)")
                             .arg(EstacaoDemo::Empresa)
                             .arg(numero)
                             .arg(pessoa));
    }

    // Joined in the order the check returns them, so one comparison holds wording, number and
    // order of the lines; an empty string means no divergence.
    std::string divergencias() { return teste::divergenciasDasContas(estacao).join(QLatin1Char('\n')).toStdString(); }

    teste::EstacaoDaEstrada estacao;
};

// The ground for the cases below: a line given here would also turn up in each of them.
TEST_F(ConferenciaDasContas, FaturamentoInteiroNaoDaLinha)
{
    EXPECT_EQ(divergencias(), "");
}

// A fault of the billing made by plain statements, and the one line it gives.
struct Falha {
    const char* nome;
    // Run in order, as a case that moves a coupon to account 71 has to create that account first.
    std::vector<const char*> sql;  // %1 the closing date's next day
    // The whole expected text: a fault that shows in several places gives several lines, parted by
    // line breaks.
    const char* linha;
};

// Inherits the fixture's SetUp, so each fault starts from the complete billing and not from what
// the previous case left.
class FalhaDasContas : public ConferenciaDasContas, public ::testing::WithParamInterface<Falha> {};

TEST_P(FalhaDasContas, DaSuaLinha)
{
    for (const char* sql : GetParam().sql) {
        const QString comando = QString::fromLatin1(sql);
        // Only one case has a placeholder; QString::arg on a text without one would print a
        // warning at run time.
        estacao.executar(comando.contains(QLatin1String("%1")) ? comando.arg(data(Fechamento.addDays(1))) : comando);
    }
    EXPECT_EQ(divergencias(), GetParam().linha);
}

INSTANTIATE_TEST_SUITE_P(
    Faturamento, FalhaDasContas,
    ::testing::Values(
        Falha{"CupomForaDaConta", {"UPDATE CupomFiscal SET Cd_ContaAReceber = 0 WHERE No_CupomFiscal = 502"},
              "cupom 502 da impressora 1 do cliente 801: conta 0 de nada\n"
              "nota 9001: itens 10: 20.000 l, 119.98, os cupons da conta 70 10: 10.000 l, 59.99"},
        Falha{"CupomNaContaDeOutro",
              {"INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa) VALUES (1, 71, 802)",
               "UPDATE CupomFiscal SET Cd_ContaAReceber = 71 WHERE No_CupomFiscal = 502"},
              "cupom 502 da impressora 1 do cliente 801: conta 71 de 802\n"
              "cliente 801: 2 contas do fechamento de 2027-05-15\n"
              "nota 9001: itens 10: 20.000 l, 119.98, os cupons da conta 70 10: 10.000 l, 59.99"},
        Falha{"DuasContasNoFechamento",
              {"INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa) VALUES (1, 71, 801)",
               "UPDATE CupomFiscal SET Cd_ContaAReceber = 71 WHERE No_CupomFiscal = 502",
               "UPDATE ItemNotaSaida SET Qt_Unidade = 10"},
              "cliente 801: 2 contas do fechamento de 2027-05-15"},
        Falha{"ContaDeDoisFechamentos", {"UPDATE CupomFiscal SET Dt_Fechamento = %1 WHERE No_CupomFiscal = 502"},
              "conta 70: cupons de 2 fechamentos"},
        Falha{"NotaDeOutrosLitros", {"UPDATE ItemNotaSaida SET Qt_Unidade = 21"},
              "nota 9001: itens 10: 21.000 l, 125.98, os cupons da conta 70 10: 20.000 l, 119.98"},
        Falha{"NotaDeOutroProduto", {"UPDATE ItemNotaSaida SET Cd_Produto = 11"},
              "nota 9001: itens 11: 20.000 l, 119.98, os cupons da conta 70 10: 20.000 l, 119.98"},
        Falha{"NotaNaContaDeOutro", {"UPDATE NotaSaida SET Cd_Pessoa = 802"}, "nota 9001 de 802: conta 70 de 801"},
        Falha{"NotaSemConta", {"UPDATE NotaSaida SET Cd_ContaAReceber = NULL"}, "nota 9001 de 801: conta nada de nada"}),
    [](const ::testing::TestParamInfo<Falha>& info) { return std::string(info.param.nome); });

}  // namespace
