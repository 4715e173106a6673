/*
 * Checks the validation and insert of receivables and the validation of invoice items against a
 * seeded database. The fixture writes the company's terms, three products and customer 7, then
 * loads the company into the system object that both business objects are bound to. The tests fill
 * a business object's own value object, run its rules and compare the messages, or the fields the
 * rules rewrote. Dates rest on the fixture's clock, so results do not move with the day of the
 * run.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOContaAReceber.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemNotaSaida.h"
#include "ContaAReceberDeTeste.h"
#include "Data.h"
#include "DialetoSql.h"
#include "RelogioFalso.h"
#include "VOEmpresaUsuaria.h"

namespace {

using teste::esperarValidacao;

// Midnight of a day in 2024, in March unless a month is given: dia(19, 4) is 19/04/2024.
QDateTime dia(int d, int m = 3)
{
    return Data::civil(QDate(2024, m, d), QTime(0, 0));
}

// Company 1 on 05/03/2024, insolvency 30 days after the extended due date,
// customer 7 blocked automatically; goods 10, fuel 30, and goods 11 no
// longer sold.
class ContaAReceberEItemDeNotaTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // The UPDATE runs before Consultar below, so the company read there already carries the 30
        // days.
        for (const char* sql :
             {"UPDATE EmpresaUsuaria SET Qt_DiasConCobIns = 30 WHERE Cd_PessoaUsuaria = 1",
              "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo) VALUES (1, 10, 'Óleo', 1)",
              "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Ic_Ativo) "
              "VALUES (1, 11, 'Aditivo', 1, 0)",
              "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
              "VALUES (1, 30, 'Diesel', 1, 1)"})
            executar(QString::fromUtf8(sql));
        for (const QString& sql : teste::clienteDaConta(7, "ANA", "111.444.777-35"))
            executar(sql);
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
        conta.setObBOSistema(&sistema);
        item.setObBOSistema(&sistema);
    }

    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(10, 30))};
    BOContaAReceber conta;
    BOItemNotaSaida item;
};

// A receivable written needs its portfolio; reading one does not.
TEST_F(ContaAReceberEItemDeNotaTest, ContaSemCarteiraRecusadaAoGravar)
{
    teste::contaCompleta(conta.ObVO());
    // The other fields come filled from contaCompleta, which leaves the portfolio of 0 as the one
    // thing to refuse.
    conta.ObVO().Cd_CarCob = 0;
    esperarValidacao(conta, "BOContaAReceber", teste::Inclusao, {") É obrigatório informar a carteira de cobrança"});
    esperarValidacao(conta, "BOContaAReceber", teste::Alteracao, {") É obrigatório informar a carteira de cobrança"});
    esperarValidacao(conta, "BOContaAReceber", teste::Consulta, {});
    esperarValidacao(conta, "BOContaAReceber", teste::Exclusao, {});
}

// What the validation of a new receivable sets from its balance and dates.
TEST_F(ContaAReceberEItemDeNotaTest, SituacaoEInsolvenciaDaContaNova)
{
    // 20/03 plus 30 days is 19/04. From 01/01 the sum is 31/01, already past on 05/03, so today is
    // stored instead. Situation 1 is nothing paid, 2 is 40 of 100 and 3 is the whole 100; the
    // paid-off account loses its block date.
    const struct {
        const char* nome;
        const char* debito;
        const char* pagamentos;
        QDateTime vencimento;
        int situacao;
        QDateTime insolvencia;
        QDateTime bloqueio;
    } casos[] = {
        {"nada pago", "100", "0", dia(20), 1, dia(19, 4), dia(23)},
        {"pago em parte", "100", "40", dia(20), 2, dia(19, 4), dia(23)},
        {"quitada", "100", "100", dia(20), 3, dia(19, 4), Data::zero()},
        {"insolvente antes de hoje vira hoje", "100", "0", dia(1, 1), 1, dia(5), dia(23)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        VOContaAReceber& vo = conta.ObVO();
        teste::contaCompleta(vo);
        // The issue date moves with the due date, because 1 March from contaCompleta would fall
        // after a due date of 1 January.
        vo.Dt_Emissao = c.vencimento;
        vo.Dt_Vencimento = c.vencimento;
        vo.Vl_Debito = Currency::deTextoSql(QLatin1String(c.debito));
        vo.Vl_Pagamentos = Currency::deTextoSql(QLatin1String(c.pagamentos));
        vo.Dt_VencPro = c.vencimento;
        vo.Dt_BloqueioCredito = dia(23);
        conta.Incluir();
        EXPECT_EQ(vo.No_SituacaoPagamento, c.situacao);
        EXPECT_EQ(vo.Dt_IncInsoluvel, c.insolvencia);
        EXPECT_EQ(vo.Dt_BloqueioCredito, c.bloqueio);
        // The key is taken from vo after the insert, and the stored situation is checked as well
        // as the one in memory.
        EXPECT_EQ(ler(QStringLiteral("SELECT No_SituacaoPagamento AS v FROM ContaAReceber WHERE Cd_ContaAReceber = %1")
                          .arg(vo.Cd_ContaAReceber))
                      .paraLong(),
                  c.situacao);
    }
}

// An invoice item's checks, as a table.
TEST_F(ContaAReceberEItemDeNotaTest, ItemDeNotaValidado)
{
    // Product 0 gives only the missing-product message and 99 only the invalid one, while a bad
    // quantity and a bad price are both reported, in that order. Fuel is refused only when the
    // item also takes stock out.
    const struct {
        const char* nome;
        int32_t produto;
        double quantidade;
        int preco;
        bool baixarEstoque;
        QStringList falhas;
    } casos[] = {
        {"valido", 10, 2, 5, false, {}},
        {"sem produto", 0, 2, 5, false, {") É obrigatório informar o produto"}},
        {"produto inexistente", 99, 2, 5, false, {") Produto inválido"}},
        {"sem quantidade nem preco", 10, 0, 0, false, {") Quantidade inválida", ") Preço unitário de venda inválido"}},
        {"inativo", 11, 1, 5, false, {") Venda não permitida, produto inativo"}},
        {"combustivel sem baixa", 30, 1, 5, false, {}},
        {"combustivel com baixa", 30, 1, 5, true, {") Não é permitido venda de combustível através de nota fiscal"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        VOItemNotaSaida& vo = item.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_Produto(c.produto);
        vo.Qt_Unidade = c.quantidade;
        vo.Vl_UnitVenda = Currency::deInteiro(c.preco);
        vo.Ic_BaixarEstoque = c.baixarEstoque;
        esperarValidacao(item, "BOItemNotaSaida", teste::Inclusao, c.falhas);
    }
}

}  // namespace
