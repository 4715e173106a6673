/*
 * Checks how a coupon object sums its items, validates itself and keeps its related objects in
 * step with its own fields. The fixture stores coupon 10 and gives the object the same key, then
 * each test writes rows by SQL and changes fields of the coupon or the company before calling the
 * object. Rows written by SQL raise no event, so totals and related objects already held stay as
 * they were until something marks them stale or changes their key. Several tests depend on that:
 * they change a row first, see the old value kept or force a new read, and then check the result.
 * Validation failures are compared as a whole text, so their order counts as well as their number.
 */
#include "EstoqueDeTeste.h"

#include "../ValidacaoEsperada.h"

#include "BOCaixa.h"
#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOItemCupomFiscal.h"
#include "BONotaSaida.h"
#include "BORecebimento.h"
#include "Currency.h"
#include "Erro.h"
#include "VOCupomFiscal.h"

#include <map>

namespace {

using teste::erroDe;
using teste::mensagemDeValidacao;

// Builds the amount from decimal text with a point, so an expected value such as 100.01 never
// passes through a binary double.
Currency reais(const char* texto)
{
    return Currency::deTextoSql(QLatin1String(texto));
}

// The quotes are part of the result, so day 5 becomes '2024-03-05 00:00:00' and goes into a
// statement without quotes around its placeholder.
QString sqlDia(int d)
{
    return QStringLiteral("'%1 00:00:00'").arg(produtos::dia(d).date().toString(Qt::ISODate));
}

// Coupon 10 of printer 1, issued on 05/03/2024, stored and held by the
// coupon object; its items and receipts go straight into the tables.
class CupomFiscalDeTeste : public EstoqueDeTeste {
protected:
    void SetUp() override
    {
        EstoqueDeTeste::SetUp();
        // The base may have skipped the test, which ends its own function but not this one; the
        // statements below need the set-up to have run.
        if (IsSkipped())
            return;
        cupom.setObBOSistema(&sistema);
        // These key fields must equal those of the row inserted below and of the rows written by
        // item and recebimento, since the coupon finds its items and receipts by them.
        VOCupomFiscal& v = cupom.ObVO();
        v.Cd_PessoaUsuaria = 1;
        v.No_Impressora = 1;
        v.No_CupomFiscal = 10;
        v.setDt_Emissao(produtos::dia(5));
        v.Dt_Movimento = produtos::dia(5);
        v.Hr_Emissao = QStringLiteral("10:00:00");
        v.Tp_Venda = Tp_VendaAcertadaSemEmissaoNF;
        // Both dates use the same placeholder, which a single arg call fills in twice.
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento) VALUES (1, 1, 10, %1, %1)")
                     .arg(sqlDia(5)));
    }

    // A product of the company under its ICMS taxation code.
    void produtoTributado(int32_t codigo, int tributacao, TipoProdutoServico tipo = TipoProdutos)
    {
        produtos::inserir(con(), produtos::produto(codigo, 1000, tipo));
        // The taxation code is set in the table once the product exists; it decides which total an
        // item of this product is added to.
        executar(
            QStringLiteral("UPDATE Produto SET No_TribIcms = %1 WHERE Cd_Produto = %2").arg(tributacao).arg(codigo));
    }

    // Numbers arrive as text and go into the statement unchanged, so a price such as 1.175 reaches
    // the database as that exact decimal. The row bypasses the item business object: no event is
    // raised, and a coupon whose totals are current does not learn of the new item.
    void item(int no, int32_t produto, const char* quantidade, const char* tabela, const char* venda,
              const char* icms = "0", const char* base = "0")
    {
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitTabela, Vl_UnitVenda, Tx_Icms, "
                                "Tx_BaseCalculo, Ic_Excluido) VALUES (1, 1, 10, %1, %2, %3, %4, %5, %6, %7, %8, 0)")
                     .arg(sqlDia(5))
                     .arg(no)
                     .arg(produto)
                     .arg(QLatin1String(quantidade), QLatin1String(tabela), QLatin1String(venda), QLatin1String(icms),
                          QLatin1String(base)));
    }

    void recebimento(int32_t numero, const char* valor)
    {
        // A receipt takes two rows: this one holds the value, the next ties it to coupon 10.
        // Receipts with different numbers add up, as 60 and 40 do in the settled sale test.
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Vl_Recebimento) "
                                "VALUES (1, %1, %2)")
                     .arg(numero)
                     .arg(QLatin1String(valor)));
        executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Recebimento) VALUES (1, 1, 10, %1, %2)")
                     .arg(sqlDia(5))
                     .arg(numero));
    }

    // Validar fails with exactly these items.
    void esperarFalhas(Tp_EdicaoEnum tipo, const QStringList& itens, bool importando = false)
    {
        // Only the edit type and the import flag vary here; the billing flag stays false. The
        // source must name Validar twice, as it does for collected failures. The closed day gives
        // another source and an unnumbered text, which is why its test does not use this helper.
        const Erro e = erroDe([&] { cupom.Validar(tipo, false, importando); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), mensagemDeValidacao(itens));
        EXPECT_EQ(e.fonte(), QStringLiteral("BOCupomFiscal.Validar -> BOCupomFiscal.Validar"));
    }

    BOCupomFiscal cupom;
};

// ---- Totals ----

struct Item {
    int32_t produto;
    // Text in the order that the fixture's item function expects: quantity, table price, sale
    // price, then the ICMS rate and the base, both in percent.
    const char *quantidade, *tabela, *venda, *icms, *base;
};

struct CasoDeTotais {
    // Becomes part of the test's name, so it has to be unique among the cases and made of letters,
    // digits or underscores.
    const char* nome;
    std::vector<Item> itens;
    // Taken off the net total after the items are summed; with no items, 0.24 leaves a net total
    // of -0.24.
    const char* descontoCF;
    // Company rate in percent: 2.5 on a service of 20.10 is 0.5025, stored as 0.50. At 0 the ISS
    // base stays 0 as well.
    const char* taxaIss;
    TipoConsultaItensEnum consulta;
    // The totals that are not 0.
    std::map<QString, const char*> esperados;
};

// Products of the cases: 1 tax substitution, 2 taxed, 3 exempt, 4 not
// taxed, 5 a service.
class TotaisDoCupom : public CupomFiscalDeTeste, public ::testing::WithParamInterface<CasoDeTotais> {};

// Creates the five products, sets the company's ISS rate, stores the case's items and sums them
// once. The twelve totals are then compared by name, and one that the case does not list must be
// 0, so an amount that lands in the wrong total fails twice: where it is missing and where it
// turned up.
TEST_P(TotaisDoCupom, SomaOsItensPelaTributacao)
{
    const CasoDeTotais& caso = GetParam();
    produtoTributado(1, 6);
    produtoTributado(2, 0);
    produtoTributado(3, 4);
    produtoTributado(4, 8);
    produtoTributado(5, 0, TipoServicos);
    empresa().Tx_Iss = reais(caso.taxaIss);
    int no = 0;
    // Items are numbered from 1 in the order of the case, which lets a case place the same product
    // before and after another.
    for (const Item& i : caso.itens)
        item(++no, i.produto, i.quantidade, i.tabela, i.venda, i.icms, i.base);
    cupom.ObVO().setVl_DescontoCF(reais(caso.descontoCF));

    EXPECT_TRUE(cupom.AtualizarSomaDosItens(caso.consulta));

    const VOCupomFiscal& v = cupom.ObVO();
    const std::map<QString, Currency> obtidos{{"Vl_TotProd", v.Vl_TotProd},
                                              {"Vl_BasCalIcms", v.Vl_BasCalIcms},
                                              {"Vl_Icms", v.Vl_Icms},
                                              {"Vl_Isentas", v.Vl_Isentas},
                                              {"Vl_NaoTributadoICMS", v.Vl_NaoTributadoICMS},
                                              {"Vl_SubTrib", v.Vl_SubTrib},
                                              {"Vl_TotSer", v.Vl_TotSer},
                                              {"Vl_BasCalIss", v.Vl_BasCalIss},
                                              {"Vl_Iss", v.Vl_Iss},
                                              {"Vl_Total", v.Vl_Total},
                                              {"Vl_TotalLiquido", v.Vl_TotalLiquido},
                                              {"Vl_DesAcr", v.Vl_DesAcr}};
    for (const auto& [campo, valor] : obtidos) {
        // A name left out of the expected map stands for 0, not for a total that goes unchecked.
        const auto esperado = caso.esperados.find(campo);
        EXPECT_EQ(valor, reais(esperado == caso.esperados.end() ? "0" : esperado->second)) << campo.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisDoCupom,
    ::testing::Values(
        CasoDeTotais{"SemItens", {}, "0.24", "0", TodosItens, {{"Vl_TotalLiquido", "-0.24"}}},
        CasoDeTotais{"SubstituicaoTributaria",
                     {{1, "10.5", "4.599", "4.499", "0", "0"}},
                     "0",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "48.29"},
                      {"Vl_TotalLiquido", "47.24"},
                      {"Vl_DesAcr", "1.05"},
                      {"Vl_TotProd", "47.24"},
                      {"Vl_SubTrib", "47.24"}}},
        // The coupon's discount lowers the net total only.
        CasoDeTotais{"DescontoNoCupom",
                     {{1, "10.5", "4.599", "4.499", "0", "0"}},
                     "0.24",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "48.29"},
                      {"Vl_TotalLiquido", "47.00"},
                      {"Vl_DesAcr", "1.05"},
                      {"Vl_TotProd", "47.24"},
                      {"Vl_SubTrib", "47.24"}}},
        // The ICMS is the rate over the whole value, the base summed apart.
        CasoDeTotais{"Tributado",
                     {{2, "1", "100", "100", "18", "61.11"}},
                     "0",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "100"},
                      {"Vl_TotalLiquido", "100"},
                      {"Vl_TotProd", "100"},
                      {"Vl_BasCalIcms", "61.11"},
                      {"Vl_Icms", "18"}}},
        CasoDeTotais{"TributadoSemAliquota",
                     {{2, "1", "100", "100", "0", "61.11"}},
                     "0",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "100"}, {"Vl_TotalLiquido", "100"}, {"Vl_TotProd", "100"}}},
        // 1.125 rounds to the even 1.12.
        CasoDeTotais{
            "IsentoArredondaParaOPar",
            {{3, "1", "1.125", "1.125", "0", "0"}},
            "0",
            "0",
            TodosItens,
            {{"Vl_Total", "1.12"}, {"Vl_TotalLiquido", "1.12"}, {"Vl_TotProd", "1.12"}, {"Vl_Isentas", "1.12"}}},
        CasoDeTotais{"NaoTributado",
                     {{4, "2", "3", "2.5", "0", "0"}},
                     "0",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "6"},
                      {"Vl_TotalLiquido", "5"},
                      {"Vl_DesAcr", "1"},
                      {"Vl_TotProd", "5"},
                      {"Vl_NaoTributadoICMS", "5"}}},
        CasoDeTotais{"ServicoSemIss",
                     {{5, "1", "20", "20", "0", "0"}},
                     "0",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "20"}, {"Vl_TotalLiquido", "20"}, {"Vl_TotSer", "20"}}},
        CasoDeTotais{"ServicoComIss",
                     {{5, "1", "20.10", "20.10", "0", "0"}},
                     "0",
                     "2.5",
                     TodosItens,
                     {{"Vl_Total", "20.10"},
                      {"Vl_TotalLiquido", "20.10"},
                      {"Vl_TotSer", "20.10"},
                      {"Vl_BasCalIss", "20.10"},
                      {"Vl_Iss", "0.50"}}},
        // Each item takes its own product's taxation, a product repeated
        // after another included.
        CasoDeTotais{"ProdutosRepetidosEIntercalados",
                     {{1, "1", "10", "10", "0", "0"},
                      {3, "1", "5", "5", "0", "0"},
                      {1, "2", "10", "10", "0", "0"},
                      {3, "1", "5", "5", "0", "0"},
                      {2, "1", "100", "100", "18", "61.11"}},
                     "0",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "140"},
                      {"Vl_TotalLiquido", "140"},
                      {"Vl_TotProd", "140"},
                      {"Vl_SubTrib", "30"},
                      {"Vl_Isentas", "10"},
                      {"Vl_BasCalIcms", "61.11"},
                      {"Vl_Icms", "18"}}},
        // Exact ties of a price by whole units go to the even cent, as the
        // printer charges them: 3 x 1.175 = 3.525 and 7 x 1.155 = 8.085.
        CasoDeTotais{"EmpatesDoPrecoPelaQuantidadeParaOPar",
                     {{4, "3", "1.175", "1.175", "0", "0"}, {4, "7", "1.155", "1.155", "0", "0"}},
                     "0",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "11.60"},
                      {"Vl_TotalLiquido", "11.60"},
                      {"Vl_TotProd", "11.60"},
                      {"Vl_NaoTributadoICMS", "11.60"}}},
        // Near the ties, the nearest cent: 3 x 1.1751 = 3.5253, 7 x 1.1549 = 8.0843.
        CasoDeTotais{"ForaDosEmpatesOMaisProximo",
                     {{4, "3", "1.1751", "1.1751", "0", "0"}, {4, "7", "1.1549", "1.1549", "0", "0"}},
                     "0",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "11.61"},
                      {"Vl_TotalLiquido", "11.61"},
                      {"Vl_TotProd", "11.61"},
                      {"Vl_NaoTributadoICMS", "11.61"}}},
        // 17 % of 7.50 is 1.275 and the base 61.11 % of it 4.58325: the ICMS
        // goes to the even 1.28.
        CasoDeTotais{"IcmsEmpatadoParaOPar",
                     {{2, "1", "7.50", "7.50", "17", "61.11"}},
                     "0",
                     "0",
                     TodosItens,
                     {{"Vl_Total", "7.50"},
                      {"Vl_TotalLiquido", "7.50"},
                      {"Vl_TotProd", "7.50"},
                      {"Vl_BasCalIcms", "4.58"},
                      {"Vl_Icms", "1.28"}}},
        // 5 % of 10.90 is 0.545: the ISS goes to the even 0.54.
        CasoDeTotais{"IssEmpatadoParaOPar",
                     {{5, "1", "10.90", "10.90", "0", "0"}},
                     "0",
                     "5",
                     TodosItens,
                     {{"Vl_Total", "10.90"},
                      {"Vl_TotalLiquido", "10.90"},
                      {"Vl_TotSer", "10.90"},
                      {"Vl_BasCalIss", "10.90"},
                      {"Vl_Iss", "0.54"}}},
        // Only the products: the service is left out of every total.
        CasoDeTotais{"SomenteProdutos",
                     {{2, "1", "100", "100", "0", "0"}, {5, "1", "20", "20", "0", "0"}},
                     "0",
                     "5",
                     SomenteProdutos,
                     {{"Vl_Total", "100"}, {"Vl_TotalLiquido", "100"}, {"Vl_TotProd", "100"}}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Totals are cached. With true as the second argument, a call made while they are current keeps
// the held values and does not look at the items.
TEST_F(CupomFiscalDeTeste, TotaisAtuaisNaoSaoLidosDeNovo)
{
    produtoTributado(1, 6);
    item(1, 1, "1", "10", "10");
    cupom.AtualizarSomaDosItens();
    ASSERT_EQ(cupom.ObVO().Vl_TotalLiquido, reais("10"));

    // Stored by SQL, so nothing tells the coupon; the total stays 10 although the table now adds
    // up to 15.
    item(2, 1, "1", "5", "5");
    cupom.AtualizarSomaDosItens(TodosItens, true);
    EXPECT_EQ(cupom.ObVO().Vl_TotalLiquido, reais("10")) << "current totals ignore the arguments";

    // The same discount again still marks the totals stale.
    cupom.ObVO().setVl_DescontoCF(Currency());
    // The discount setter marks the totals stale even when the value does not change, so the same
    // call now reads both items: 10 + 5 = 15.
    cupom.AtualizarSomaDosItens(TodosItens, true);
    EXPECT_EQ(cupom.ObVO().Vl_TotalLiquido, reais("15"));
}

// The coupon listens to its item object: an inserted, saved or deleted record there makes the
// totals stale, and the next call reads the items again.
TEST_F(CupomFiscalDeTeste, EventoDoItemMarcaTotaisDesatualizados)
{
    produtoTributado(1, 6);
    cupom.AtualizarSomaDosItens();
    item(1, 1, "2", "10", "10");
    // Raised by hand because the row came by SQL; without it the following call would keep the
    // total of 0 computed for no items.
    emit cupom.ObBOItemCupomFiscal().RegistroIncluido();
    cupom.AtualizarSomaDosItens(TodosItens, true);
    EXPECT_EQ(cupom.ObVO().Vl_TotalLiquido, reais("20"));

    // A replaced item object is no longer followed; the new one is.
    auto antigo = std::make_shared<BOItemCupomFiscal>();
    // Both objects are held by the test as well, so the first one still exists to raise its event
    // after the coupon has let it go.
    auto novo = std::make_shared<BOItemCupomFiscal>();
    cupom.setObBOItemCupomFiscal(antigo);
    cupom.setObBOItemCupomFiscal(novo);
    item(2, 1, "1", "10", "10");
    // The table now adds up to 30, yet 20 is expected: neither the event of the replaced object
    // nor the two replacements themselves make the totals stale.
    emit antigo->RegistroSalvo();
    cupom.AtualizarSomaDosItens(TodosItens, true);
    EXPECT_EQ(cupom.ObVO().Vl_TotalLiquido, reais("20"));
    // The kind of event does not matter to the sum. A deletion is announced, and the coupon simply
    // reads the table again, finding 2 x 10 + 1 x 10 = 30.
    emit novo->RegistroExcluido();
    cupom.AtualizarSomaDosItens(TodosItens, true);
    EXPECT_EQ(cupom.ObVO().Vl_TotalLiquido, reais("30"));
}

TEST_F(CupomFiscalDeTeste, ProdutoQueNaoExisteInterrompeASomaComOMembroNaFonte)
{
    produtoTributado(1, 6);
    item(1, 1, "1", "10", "10");
    // Points the stored item at a product that has no row. The sum needs the product's taxation,
    // so it stops with an error instead of leaving the item out.
    executar(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_Produto = 99"));
    const Erro e = erroDe([&] { cupom.AtualizarSomaDosItens(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCupomFiscal.AtualizarSomaDosItens")))
        << e.fonte().toStdString();
}

// ---- Validation ----

TEST_F(CupomFiscalDeTeste, CupomSemItensEValidoEnquantoNaoConcluido)
{
    // The totals are worked out during this call: no items give 0, which is accepted while the
    // coupon is open.
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoAlteracao));
    EXPECT_EQ(cupom.ObVO().Vl_TotalLiquido, Currency());

    // Concluding the coupon turns on the value checks, and the same total of 0 is now refused.
    // Amounts appear in messages with a decimal comma.
    cupom.ObVO().Ic_CupomConcluido = true;
    esperarFalhas(Tp_EdicaoInclusao, {QStringLiteral(") O valor total do cupom é inválido:0,00")});
}

TEST_F(CupomFiscalDeTeste, DiaFechadoSoPermiteConsulta)
{
    // The last closing falls on the coupon's own day, so an equal date already counts as closed,
    // not just a later one.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(sqlDia(5)));
    for (Tp_EdicaoEnum tipo : {Tp_EdicaoOmitido, Tp_EdicaoInclusao, Tp_EdicaoAlteracao, Tp_EdicaoExclusao}) {
        const Erro e = erroDe([&] { cupom.Validar(tipo); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), QStringLiteral("O movimento desse dia foi fechado, operação não permitida."));
        // The closed day is raised alone, without the numbering of collected failures, and its
        // source text has an empty part before each arrow.
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> BOCupomFiscal.Validar,  -> BOCupomFiscal.Validar"));
    }
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoConsulta));
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoExclusao, true)) << "billing skips the closed day";
}

TEST_F(CupomFiscalDeTeste, FalhasReunidasNumErroNumerado)
{
    cupom.ObVO().No_Impressora = 0;
    // Spaces alone count as no hour. Both faults come back in one error, in the order in which
    // they are checked, so validation does not stop at the first.
    cupom.ObVO().Hr_Emissao = QStringLiteral("  ");
    esperarFalhas(Tp_EdicaoAlteracao, {QStringLiteral(") É obrigatório informar o número da impressora"),
                                       QStringLiteral(") É obrigatório informar a hora da emissão")});
    // A query checks the key but not the hour.
    esperarFalhas(Tp_EdicaoConsulta, {QStringLiteral(") É obrigatório informar o número da impressora")});
}

// A company code of 0 is accepted for a new coupon but refused when an existing one is changed.
TEST_F(CupomFiscalDeTeste, EmpresaZeradaSoPassaNaInclusao)
{
    cupom.ObVO().Cd_PessoaUsuaria = 0;
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoInclusao));
    esperarFalhas(Tp_EdicaoAlteracao, {QStringLiteral(") É obrigatório informar o código da pessoa usuária")});
}

TEST_F(CupomFiscalDeTeste, CreditoPorPlacaSemClienteNemPlaca)
{
    // Breaks five rules at once: no customer, a due date of day 9 before the billing date of day
    // 10, no plate, a receipt on a credit sale, and a total of 0 on a concluded coupon.
    VOCupomFiscal& v = cupom.ObVO();
    v.Tp_Venda = Tp_VendaACreditoPlaca;
    v.Ic_CupomConcluido = true;
    v.Dt_Fechamento = produtos::dia(10);
    v.Dt_Vencimento = produtos::dia(9);
    recebimento(1, "5");
    esperarFalhas(Tp_EdicaoAlteracao,
                  {QStringLiteral(") Para cupons a crédito é obrigatório informar o código do cliente"),
                   QStringLiteral(") A data de vencimento não pode ser menor que a data de faturamento"),
                   QStringLiteral(") Para cupons a crédito é obrigatório informar a placa do veiculo"),
                   QStringLiteral(") Não é permitido recebimento para venda a crédito, o cupom deverá ser cancelado"),
                   QStringLiteral(") O valor total do cupom é inválido:0,00")});

    // By card the plate is not asked for; a concluded credit sale needs its dates.
    v.Tp_Venda = Tp_VendaACreditoCartao;
    // Zero dates count as not informed, which gives one failure for each date and no comparison
    // between them. The receipt stored above is still there, so its failure stays in the list; the
    // total of 0 is not reported for this combination of sale and edit type.
    v.Dt_Fechamento = v.Dt_Vencimento = Data::zero();
    esperarFalhas(Tp_EdicaoOmitido,
                  {QStringLiteral(") Para cupons a crédito é obrigatório informar o código do cliente"),
                   QStringLiteral(") É obrigatório informar a data de faturamento"),
                   QStringLiteral(") É obrigatório informar data de vencimento"),
                   QStringLiteral(") Não é permitido recebimento para venda a crédito, o cupom deverá ser cancelado")});
}

TEST_F(CupomFiscalDeTeste, VendaAcertadaConcluidaConfereORecebido)
{
    produtoTributado(1, 6);
    item(1, 1, "1", "100.01", "100.01");
    // 60 + 40 = 100 against an item of 100.01: a difference of one cent is enough to refuse a
    // concluded settled sale.
    recebimento(1, "60");
    recebimento(2, "40");
    cupom.ObVO().Ic_CupomConcluido = true;
    esperarFalhas(Tp_EdicaoAlteracao,
                  {QStringLiteral(") O valor recebido:100,00 não confere com o valor do cupom:100,01")});
    // Validar summed the items itself, since no test line did, and the failure does not undo that.
    EXPECT_EQ(cupom.ObVO().Vl_TotalLiquido, reais("100.01")) << "the totals stay after the refusal";

    // Imported coupons keep their totals and skip the value checks.
    cupom.ObVO().Vl_TotalLiquido = Currency();
    // The third argument marks an import. The net total set to 0 by hand survives the call, so it
    // neither sums the items nor compares the receipts.
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoAlteracao, false, true));
    EXPECT_EQ(cupom.ObVO().Vl_TotalLiquido, Currency());

    // Now 60.01 + 40 = 100.01. The call can pass only if it also rebuilds the net total, which was
    // left at 0 above.
    executar(QStringLiteral("UPDATE Recebimento SET Vl_Recebimento = 60.01 WHERE No_Recebimento = 1"));
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoAlteracao));
}

TEST_F(CupomFiscalDeTeste, ExclusaoComCaixaFechado)
{
    // The cash shift is stored with situation 2, which the deletion check treats as not open.
    // Employee 7, day 4 and sequence 2 are values the failure message must repeat from this row.
    executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Dt_Abertura, "
                            "No_Sequencial, Cd_Situacao) VALUES (1, 3, 7, %1, 2, 2)")
                 .arg(sqlDia(4)));
    cupom.ObVO().Cd_Caixa = 3;
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoExclusao)) << "a coupon worth nothing may go";

    // Set by hand on a coupon without items. The refusal shows that validating a deletion uses the
    // held total: a new sum would bring it back to 0 and let the coupon go.
    cupom.ObVO().Vl_Total = reais("1");
    esperarFalhas(Tp_EdicaoExclusao,
                  {QStringLiteral(") Não é permitido excluir esse registro porque o caixa correspondente não está "
                                  "aberto, funcionário:7, data de abertura:04/03/2024, sequencial:2, caixa:3")});

    executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 1"));
    // Changing the row is not enough, because the coupon holds a shift object that was already
    // read. A fresh object makes it read situation 1.
    cupom.setObBOCaixa(std::make_shared<BOCaixa>());
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoExclusao)) << "the new object is read by the coupon's shift";
}

// The billing mark and the account number must agree in both directions: marked without an account
// fails, and so does an account without the mark. The comparison is case sensitive, so "s" counts
// as not billed.
TEST_F(CupomFiscalDeTeste, FaturamentoExigeContaAReceberSoComS)
{
    cupom.ObVO().FL_Fechada = QStringLiteral("S");
    esperarFalhas(Tp_EdicaoAlteracao,
                  {QStringLiteral(") O cupom consta como faturado mas não existe número da conta a receber")});
    cupom.ObVO().FL_Fechada = QStringLiteral("s");
    cupom.ObVO().Cd_ContaAReceber = 4;
    esperarFalhas(Tp_EdicaoAlteracao,
                  {QStringLiteral(") O cupom não consta como faturado mas existe número da conta a receber")});
}

// ---- Checks on the customer ----

class ClienteDoCupom : public CupomFiscalDeTeste {
protected:
    // Customer 5 of company 1, registered as a person, under its own rules.
    void cliente(int cupomAssinado, int campoExtra = 0)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (5, 'JOAO DA SILVA')"));
        // The label is stored with a trailing space, while the message that ends in it is expected
        // without one, so the coupon has to trim it.
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Fl_CupomAssinado, "
                                "Fl_DigCampoExtraCF, Te_LblCampoExtraCF) VALUES (1, 5, %1, %2, 'FROTA ')")
                     .arg(cupomAssinado)
                     .arg(campoExtra));
        // Set last, when both rows exist, so that a read of the customer by this code finds them.
        cupom.ObVO().setCd_Cliente(5);
    }
    void identificacao(const char* valor)
    {
        // Registers a value of the extra field for customer 5, as needed when the customer's rule
        // accepts registered values only.
        executar(QStringLiteral("INSERT INTO IdentificacaoDoCliente (Cd_PessoaUsuaria, Cd_Cliente, Id_CampoExtraCF, "
                                "Nm_IdentificacaoDoCliente) VALUES (1, 5, '%1', 'CAMINHAO 7')")
                     .arg(QLatin1String(valor)));
    }
};

TEST_F(ClienteDoCupom, CreditoPedeClienteCadastradoEAutorizado)
{
    cupom.ObVO().Tp_Venda = Tp_VendaACreditoCartao;
    // No customer 99 is stored. Unlike a code of 0, which is reported as not informed, an unknown
    // code gives its own failure.
    cupom.ObVO().setCd_Cliente(99);
    esperarFalhas(Tp_EdicaoAlteracao, {QStringLiteral(") Pessoa inválida")});

    cliente(0);
    esperarFalhas(Tp_EdicaoAlteracao, {QStringLiteral(") Cliente não autorizado a operar com cupom fiscal a crédito")});

    executar(QStringLiteral("UPDATE Cliente SET Fl_CupomAssinado = 1"));
    // Forces a new read of customer 5. The held object is refilled when its key changes, so the
    // code goes to 0, the getter is called to empty the object, and the code returns to 5. Without
    // the call in the middle, the object would still match code 5 and keep the old flag.
    cupom.ObVO().setCd_Cliente(0);
    cupom.ObBOCliente();
    cupom.ObVO().setCd_Cliente(5);
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoAlteracao));
}

TEST_F(ClienteDoCupom, CampoExtraDigitadoERegistrado)
{
    // Rule 1 asks for a value and accepts whatever is typed; rule 2, set further down, also wants
    // that value registered for the customer.
    cliente(1, 1);
    esperarFalhas(Tp_EdicaoAlteracao, {QStringLiteral(") É obrigatório informar FROTA")});
    cupom.ObVO().Id_CampoExtraCF = QStringLiteral("AB-7");
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoAlteracao)) << "typed without restriction: any value";

    executar(QStringLiteral("UPDATE Cliente SET Fl_DigCampoExtraCF = 2"));
    // Same detour through code 0 as in the credit test, here to pick up the new rule from the
    // customer's row.
    cupom.ObVO().setCd_Cliente(0);
    cupom.ObBOCliente();
    cupom.ObVO().setCd_Cliente(5);
    esperarFalhas(Tp_EdicaoAlteracao, {QStringLiteral(") No cadastro do cliente consta que é obrigatório cadastrar "
                                                      "a FROTA antes de utilizá-la.")});
    // No detour is needed this time: the stored identification is found by the next validation
    // although the customer object stays the same.
    identificacao("AB-7");
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoAlteracao)) << "the identification is read again at every validation";
}

TEST_F(ClienteDoCupom, ContaAReceberDeOutraPessoa)
{
    cliente(1);
    // Account 4 belongs to person 6 while the coupon's customer is 5. The mark "S" set below goes
    // with the account number, so the pair itself is valid and the differing person is the one
    // failure left.
    executar(
        QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa) VALUES (1, 4, 6)"));
    cupom.ObVO().FL_Fechada = QStringLiteral("S");
    cupom.ObVO().Cd_ContaAReceber = 4;
    esperarFalhas(Tp_EdicaoAlteracao,
                  {QStringLiteral(") A pessoa do cupom fiscal é diferente da pessoa da conta a receber")});
    executar(QStringLiteral("UPDATE ContaAReceber SET Cd_Pessoa = 5"));
    // The account object follows its key as the customer does: asking for it under code 0 drops
    // account 4, and the return to 4 reads the corrected person.
    cupom.ObVO().Cd_ContaAReceber = 0;
    cupom.ObBOContaAReceber();
    cupom.ObVO().Cd_ContaAReceber = 4;
    EXPECT_TRUE(cupom.Validar(Tp_EdicaoAlteracao));
}

// ---- Related objects and relays ----

TEST_F(CupomFiscalDeTeste, SemClienteDevolveClienteVazioSemErro)
{
    // With code 0 the getter hands back an object with default values, so callers can read its
    // fields without testing for a customer first.
    EXPECT_EQ(cupom.ObBOCliente().ObVO().Cd_Cliente(), 0);
    EXPECT_EQ(cupom.ObBOCliente().ObVO().Nm_Pessoa, QString());
}

TEST_F(CupomFiscalDeTeste, ClienteDadoCopiaOCodigoParaOCupom)
{
    int avisos = 0;
    // Counts the notices, as the setter must give exactly one when the code goes from 0 to 42.
    cupom.ObVO().mudouCliente.conectar([&] { ++avisos; });
    auto cliente = std::make_shared<BOCliente>();
    cliente->ObVO().setCd_Cliente(42);
    // The code travels from the given object to the coupon. Customer 42 has no row, and none is
    // needed for that.
    cupom.setObBOCliente(cliente);
    EXPECT_EQ(cupom.ObVO().Cd_Cliente(), 42);
    EXPECT_EQ(avisos, 1);
}

TEST_F(CupomFiscalDeTeste, OutraEmpresaUsuariaReleOsRelacionados)
{
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    for (int empresa : {1, 2})
        executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, No_Sequencial) VALUES (%1, 3, %1)")
                     .arg(empresa));
    cupom.ObVO().Cd_Caixa = 3;
    EXPECT_EQ(cupom.ObBOCaixa().ObVO().No_Sequencial, 1);
    // The shift code stays 3. Changing the company in use is enough to make the next getter call
    // read again.
    empresa().setCd_PessoaUsuaria(2);
    EXPECT_EQ(cupom.ObBOCaixa().ObVO().No_Sequencial, 2) << "same key, another user company";
}

// The invoice follows the coupon's number and the company's billing invoice
// type; a held object of another key is read again by the coupon's.
TEST_F(CupomFiscalDeTeste, NotaSegueONumeroEOTipoDeFaturamento)
{
    for (const auto& [tipo, observacao] : {std::pair{1, "tipo 1"}, std::pair{2, "tipo 2"}})
        executar(QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Nm_Observacao) "
                                "VALUES (1, %1, 77, '%2')")
                     .arg(tipo)
                     .arg(QLatin1String(observacao)));
    empresa().Cd_TipoNfFaturamento = 1;
    cupom.ObVO().No_NF = 77;
    // Kept as a reference to prove that the getter refills the held object: after the type changes
    // to 2, the text seen through it changes too.
    BONotaSaida& nota = cupom.ObBONotaSaida();
    EXPECT_EQ(nota.ObVO().Nm_Observacao, QStringLiteral("tipo 1"));

    empresa().Cd_TipoNfFaturamento = 2;
    cupom.ObBONotaSaida();
    EXPECT_EQ(nota.ObVO().Nm_Observacao, QStringLiteral("tipo 2")) << "the same object, refilled";

    auto outra = std::make_shared<BONotaSaida>();
    // Giving an empty invoice object does not overwrite the coupon's number, in contrast with the
    // customer, whose code is copied. The coupon's 77 stays, and the next getter call fills the
    // new object by it.
    cupom.setObBONotaSaida(outra);
    EXPECT_EQ(cupom.ObVO().No_NF, 77);
    EXPECT_EQ(cupom.ObBONotaSaida().ObVO().Nm_Observacao, QStringLiteral("tipo 2"));
    EXPECT_EQ(outra->ObVO().No_Nota, 77);

    cupom.ObVO().No_NF = 78;
    EXPECT_EQ(cupom.ObBONotaSaida().ObVO().No_Nota, 0) << "no such invoice: its defaults, no error";
}

TEST_F(CupomFiscalDeTeste, MensagensDoRecebimentoChegamPeloCupom)
{
    QStringList recebidas;
    // Both message signals write into one list, so the final comparison also checks that they
    // arrive in the order in which they were emitted.
    QObject::connect(&cupom, &EventosDeRegistro::MostrarMensagemTTL,
                     [&](const QString& m, const QString& t, int16_t s) {
                         recebidas << QStringLiteral("%1|%2|%3").arg(m, t).arg(s);
                     });
    QObject::connect(&cupom, &EventosDeRegistro::MostrarMensagem,
                     [&](const QString& m, const QString& t) { recebidas << m + QLatin1Char('|') + t; });
    // Emitted on the receipt and heard on the coupon. The calls are direct within the thread, so
    // the list is complete when the next line runs and no event loop is needed.
    emit cupom.ObBORecebimento().MostrarMensagemTTL(QStringLiteral("Aguarde"), QStringLiteral("TEF"), 5);
    emit cupom.ObBORecebimento().MostrarMensagem(QStringLiteral("Cheque"), QStringLiteral("Consulta"));
    EXPECT_EQ(recebidas, QStringList({QStringLiteral("Aguarde|TEF|5"), QStringLiteral("Cheque|Consulta")}));

    auto antigo = std::make_shared<BORecebimento>();
    // Put in place and then replaced at once: the first object was connected for a moment, and its
    // later message must no longer reach the list, which stays at 2 entries.
    cupom.setObBORecebimento(antigo);
    cupom.setObBORecebimento(std::make_shared<BORecebimento>());
    emit antigo->MostrarMensagemTTL(QStringLiteral("Aguarde"), QStringLiteral("TEF"), 5);
    EXPECT_EQ(recebidas.size(), 2) << "a replaced receipt is no longer relayed";
}

}  // namespace
