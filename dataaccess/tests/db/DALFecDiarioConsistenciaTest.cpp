/*
 * Runs DALFecDiario's consistency queries for the daily closing against a database and compares
 * the rows they return with short expected lists. The tests plant rows that qualify next to rows
 * that differ in one respect, such as the date, the company, the cancelled flag or the type, so a
 * lost filter shows up as an extra entry. The fixture sets company 1 and day 5 on the DAL's
 * record, and its helpers write rows whose defaults qualify. Where order is not part of the result
 * the rows are sorted before the comparison; where it is, the test reads the recordset itself.
 */
#include "CuponsDeTeste.h"

#include "DALFecDiario.h"
#include "FormatoBR.h"

namespace {

using teste::data;
using teste::dia;
using teste::diaHora;
using teste::Colunas;
using teste::reais;

// Day 5 in the form that goes into column values; data(5) is the same day as the QDateTime the
// DAL's methods take. The expected lists below show it as 05/03/2009.
const QString hoje = dia(5);

// The values of the columns of every row, each row "a b c", sorted.
QStringList linhas(db::Recordset&& rs, const QStringList& colunas)
{
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) {
        // NULL becomes the word null, which keeps it apart from an empty text. The sort after the
        // loop is by text, so in an expected list "10" has to stand before "2".
        QStringList valores;
        for (const QString& c : colunas) {
            const Variant v = rs.valor(c);
            valores << (v.ehNull() ? QStringLiteral("null") : v.paraString());
        }
        r << valores.join(QLatin1Char(' '));
    }
    r.sort();
    return r;
}

// The helpers below put "1" in the company column, and only abastecimento takes another company.
// Rows of company 2 are otherwise written out in the test that needs them.
class DALFecDiarioConsistenciaTest : public teste::CuponsNoBanco<DALFecDiario> {
protected:
    void dados() override
    {
        // Company 2 exists so that tests can plant another company's rows and see them left out.
        // The company and date on the record serve the queries that get no date as an argument,
        // such as the one for fuel items without a dispensing.
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().Dt_FecDiario = data(5);
    }

    // A cancelled row as the point of sale leaves it.
    static Colunas excluido() { return {{"Ic_Excluido", "1"}}; }

    // A sale receipt, not a supply, unless `outras` says otherwise.
    void recebimento(int numero, const QString& lancamento, const char* valor, const Colunas& outras = {})
    {
        // These defaults make a receipt that Rs_RecebimentoSemCupom reports when its time falls on
        // the day and no coupon is linked. Changing Tp_DocDebito or Ic_Suprimento here would empty
        // that test's expected list.
        Colunas c{{"Cd_PessoaUsuaria", "1"},
                  {"No_Recebimento", QString::number(numero)},
                  {"Dt_Lancamento", lancamento},
                  {"Vl_Recebimento", QLatin1String(valor)},
                  {"Tp_DocDebito", "20"},
                  {"Ic_Suprimento", "0"}};
        // An override replaces the value of a column already in the list above. A name that is not
        // there is dropped without notice, so a new column needs a default first.
        for (const auto& [nome, valorDaColuna] : outras)
            for (auto& coluna : c)
                if (coluna.first == nome)
                    coluna.second = valorDaColuna;
        inserir(QStringLiteral("Recebimento"), c);
    }
    // Links a receipt to a coupon by the coupon's whole key, in which the issue date counts as
    // much as the number. One coupon may get several links, as coupon 11 does for its payment and
    // its change. The coupon need not exist: the link to coupon 99 relies on that.
    void pagar(int numeroCupom, int numeroRecebimento, const QString& emissao = hoje)
    {
        inserir(QStringLiteral("RecebimentoCupom"), {{"Cd_PessoaUsuaria", "1"},
                                                     {"No_Impressora", "1"},
                                                     {"No_CupomFiscal", QString::number(numeroCupom)},
                                                     {"Dt_Emissao", emissao},
                                                     {"No_Recebimento", QString::number(numeroRecebimento)}});
    }
    // A coupon of day 5 at till 4, the till for which RecebimentosDosCupons inserts a Caixa row.
    // The type decides whether the receipt queries look at it: 21 and 22 are taken, 12 is not.
    void venda(int numero, const char* tipo, const char* total, Colunas outras = {})
    {
        cupom(1, numero, hoje, Colunas{{"Cd_Caixa", "4"}, {"Tp_Venda", tipo}, {"Vl_TotalLiquido", total}} + outras);
    }
    void abastecimento(int codigo, const char* litros, int empresa = 1)
    {
        // The nozzle address carries its own SQL quotes because it is text, while the numbers go
        // in bare.
        inserir(QStringLiteral("Abastecimento"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                  {"Cd_Abastecimento", QString::number(codigo)},
                                                  {"De_EnderecoLogicoBico", "'01'"},
                                                  {"Dt_Termino", diaHora(5, "10:00:00")},
                                                  {"Qt_Litros", QLatin1String(litros)}});
    }
    // One ledger row of one unit. The type matters to the checks: 10 and 20 are the purchases and
    // sales that CardexSemDocumento expects back, 11 is a type it expects to be passed over.
    void lancamentoCardex(int codigo, int produto, const QString& emissao, int tipo)
    {
        inserir(QStringLiteral("Cardex"), {{"Cd_PessoaUsuaria", "1"},
                                           {"Cd_LancamentoCardex", QString::number(codigo)},
                                           {"Cd_Produto", QString::number(produto)},
                                           {"Dt_Emissao", emissao},
                                           {"No_Tipo", QString::number(tipo)},
                                           {"Qt_Unidade", "1"}});
    }
};

// Items are rounded to cents before the sum; items of another day are not
// their coupon's; cancelled coupons and items are no sale.
TEST_F(DALFecDiarioConsistenciaTest, CuponsDianteDaSomaDosItens)
{
    // Two items of 0.334 round to 0.33 each and give 0.66. Summed first, 0.668 would round to 0.67
    // and hide the difference from the coupon's total. The discount of 0.01 changes neither
    // figure.
    cupom(1, 1, hoje, {{"Vl_TotalLiquido", "0.67"}, {"Vl_DescontoCF", "0.01"}});
    item(1, 1, hoje, 1, 20, "1", "0.334");
    item(1, 1, hoje, 2, 20, "1", "0.334");
    // Coupon number 2 is used on two days, and only day 6 has an item. A join on the number
    // without the date would give today's coupon that item and lose it from the list of coupons
    // without items.
    cupom(1, 2, hoje, {{"Vl_TotalLiquido", "10"}});  // no item of its own day
    cupom(1, 2, dia(6), {{"Vl_TotalLiquido", "10"}});
    item(1, 2, dia(6), 1, 20, "1", "10");
    cupom(1, 3, hoje, {{"Vl_TotalLiquido", "0"}});  // no item, no total
    cupom(1, 4, hoje, {{"Vl_TotalLiquido", "5"}});
    item(1, 4, hoje, 1, 20, "1", "5");
    // The cancelled 3.00 must stay out of the sum: coupon 4 is expected with 5,00 on both sides,
    // not 8,00 against 5,00.
    item(1, 4, hoje, 2, 30, "1", "3", excluido());
    cupom(1, 5, hoje, Colunas{{"Vl_TotalLiquido", "8"}} + excluido());
    item(1, 5, hoje, 1, 20, "1", "8", excluido());
    cupom(1, 6, hoje, Colunas{{"Vl_TotalLiquido", "9"}} + excluido());  // cancelled before any item
    // Company 2's coupon has a total and no item, so it would be listed beside coupon 2 if the
    // company were not compared.
    inserir(QStringLiteral("CupomFiscal"), {{"Cd_PessoaUsuaria", "2"}, {"No_Impressora", "1"}, {"No_CupomFiscal", "7"},
                                            {"Dt_Emissao", hoje}, {"Dt_Movimento", hoje}, {"Vl_TotalLiquido", "4"}});

    // Coupon 4 agrees with its items and is still returned, so the query lists the sums and leaves
    // the comparison to its caller. The amounts are formatted as money here, which makes the
    // expected text independent of how an engine writes decimals.
    db::Recordset soma = dal.RsSomaDeCupomEItens(data(5));
    QStringList somas;
    for (; !soma.Eof(); soma.MoveNext())
        somas << QStringLiteral("%1 %2 %3")
                     .arg(soma.valor(QStringLiteral("No_CupomFiscal")).paraLong())
                     .arg(FormatoBR::moeda(soma.valor(QStringLiteral("Vl_Total")).paraCurrency()))
                     .arg(FormatoBR::moeda(soma.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency()));
    somas.sort();
    EXPECT_EQ(somas, (QStringList{"1 0,66 0,67", "4 5,00 5,00"}));
    // Only coupon 2 qualifies: 3 has no item but also no total, and 5 and 6 are cancelled.
    EXPECT_EQ(linhas(dal.rsCupomFiscalSemItem(data(5)), {"No_CupomFiscal"}), (QStringList{"2"}));
}

TEST_F(DALFecDiarioConsistenciaTest, ItensSemLancamentoNoCardex)
{
    cupom(1, 1, hoje);
    item(1, 1, hoje, 1, 20, "1", "1");
    // This test writes no ledger row 900, yet item 2 counts as posted: the check looks at whether
    // the item carries a ledger code, not at whether that row exists. Items 3 and 4 drop out as
    // cancelled and as belonging to day 6.
    item(1, 1, hoje, 2, 20, "1", "1", {{"Cd_LancamentoCardex", "900"}});
    item(1, 1, hoje, 3, 20, "1", "1", excluido());
    cupom(1, 1, dia(6));
    item(1, 1, dia(6), 4, 20, "1", "1");
    EXPECT_EQ(linhas(dal.RsItemCupomFiscalSemCardex(data(5)), {"No_Item"}), (QStringList{"1"}));

    // Writes an outgoing invoice with one item that has no ledger code, so only the operation and
    // the single-coupon flag decide whether it is reported.
    const auto nota = [&](int numero, int operacao, const char* unico) {
        inserir(QStringLiteral("NotaSaida"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_TipoNF", "1"},
                                              {"No_Nota", QString::number(numero)}, {"Dt_Emissao", hoje},
                                              {"Cd_Operacao", QString::number(operacao)},
                                              {"Fl_NfServicosDeCupom", "0"}, {"Fl_FatVariosCupons", "0"},
                                              {"Fl_FatUnicoCupom", QLatin1String(unico)}});
        inserir(QStringLiteral("ItemNotaSaida"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_TipoNF", "1"},
                                                  {"No_Nota", QString::number(numero)}, {"No_Item", "1"},
                                                  {"Cd_Produto", "20"}});
    };
    nota(1, 10, "0");
    nota(2, 30, "0");
    nota(3, 20, "0");  // neither a sale nor a return of purchases
    nota(4, 10, "1");  // invoiced for a coupon: the coupon moved the stock
    // Operations 10 and 30 are reported, 20 is not. Note 4 has the same operation as note 1 and
    // drops out by its flag alone.
    EXPECT_EQ(linhas(dal.RsItemNotaSaidaSemCardex(data(5)), {"No_Nota", "Dt_Emissao"}),
              (QStringList{"1 05/03/2009", "2 05/03/2009"}));

    // An item of another company's invoice of the day is not this company's.
    const auto entrada = [&](int empresa, int numero, const QString& emissao, int operacao) {
        inserir(QStringLiteral("NotaEntrada"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                {"No_Entrada", QString::number(numero)},
                                                {"No_Nota", QString::number(numero)}, {"Cd_Fornecedor", "7"},
                                                {"Cd_TipoNF", "1"},
                                                {"Dt_Emissao", emissao}, {"Dt_Entrega", dia(9)},
                                                {"Cd_Operacao", QString::number(operacao)}});
        inserir(QStringLiteral("ItemNotaEntrada"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                    {"No_Entrada", QString::number(numero)}, {"No_Item", "1"}});
    };
    entrada(1, 50, hoje, 10);
    entrada(2, 51, hoje, 10);
    // Operation 30 is passed over for incoming invoices, although the outgoing check above reports
    // it. Entry 52 equals entry 50 in company and date, so the operation alone keeps it out.
    entrada(1, 52, hoje, 30);
    entrada(1, 53, dia(9), 20);  // delivered and issued on the 9th
    EXPECT_EQ(linhas(dal.RsItemNotaEntradaSemCardex(data(5)), {"Cd_PessoaUsuaria", "No_Entrada", "Dt_Emissao"}),
              (QStringList{"1 50 05/03/2009"}));
}

// Ledger rows of the open period that no document points to, purchases and
// sales only.
TEST_F(DALFecDiarioConsistenciaTest, CardexSemDocumento)
{
    // The open period starts after this date: row 3, dated on day 4 itself, is already closed and
    // must not be returned.
    empresa.Dt_UltimoFechamento = data(4);
    produto(20, "OLEO", 1);
    lancamentoCardex(1, 20, hoje, 10);
    lancamentoCardex(2, 20, hoje, 20);
    lancamentoCardex(3, 20, dia(4), 20);  // a closed day
    lancamentoCardex(4, 20, hoje, 11);
    lancamentoCardex(5, 20, hoje, 20);
    lancamentoCardex(6, 20, hoje, 20);
    lancamentoCardex(7, 20, hoje, 10);
    cupom(1, 1, hoje);
    // Rows 5, 6 and 7 are each claimed by a different kind of document: a coupon item, an outgoing
    // item and an incoming item. Dropping one of the three lookups would bring its row back into
    // the result.
    item(1, 1, hoje, 1, 20, "1", "1", {{"Cd_LancamentoCardex", "5"}});
    // No NotaSaida header is written for this item, and the item's ledger code alone is enough to
    // claim row 6.
    inserir(QStringLiteral("ItemNotaSaida"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_TipoNF", "1"}, {"No_Nota", "1"},
                                              {"No_Item", "1"}, {"Cd_Produto", "20"}, {"Cd_LancamentoCardex", "6"}});
    inserir(QStringLiteral("NotaEntrada"), {{"Cd_PessoaUsuaria", "1"}, {"No_Entrada", "1"}, {"No_Nota", "1"},
                                            {"Cd_Fornecedor", "7"}, {"Cd_TipoNF", "1"}});
    inserir(QStringLiteral("ItemNotaEntrada"), {{"Cd_PessoaUsuaria", "1"}, {"No_Entrada", "1"}, {"No_Item", "1"},
                                                {"Cd_LancamentoCardex", "7"}});
    // Read in a loop and not through linhas, whose sort would hide a wrong order.
    db::Recordset rs = dal.RsCardexSemVenda(20);
    QStringList codigos;
    for (; !rs.Eof(); rs.MoveNext())
        codigos << rs.valor(QStringLiteral("Cd_LancamentoCardex")).paraString();
    EXPECT_EQ(codigos, (QStringList{"1", "2"})) << "in entry order";
}

// The repair unlinks the dispensing from goods of every date; product
// codes 1 to 5, pump products and items whose product is missing keep it.
// The count takes the live items up to the day.
TEST_F(DALFecDiarioConsistenciaTest, BaixaEmDuplicidadeDepoisDoReparo)
{
    produto(3, "BICO3", 1);
    // The last argument marks a pump product. Product 11 lacks it and has a code above 5, so its
    // items are the ones the repair unlinks.
    produto(10, "GASOLINA", 1, true);
    produto(11, "OLEO", 1);
    // Days 2 and 20 lie on either side of day 5, and both items must lose dispensing 700. The
    // repair is thus not bounded by the date passed in, unlike the count.
    cupom(1, 1, dia(2));
    item(1, 1, dia(2), 1, 11, "1", "1", {{"Cd_Abastecimento", "700"}});
    cupom(1, 2, dia(20));
    item(1, 2, dia(20), 1, 11, "1", "1", {{"Cd_Abastecimento", "700"}});
    cupom(1, 3, hoje);
    item(1, 3, hoje, 1, 3, "1", "1", {{"Cd_Abastecimento", "701"}});
    item(1, 3, hoje, 2, 10, "1", "1", {{"Cd_Abastecimento", "702"}});
    item(1, 3, hoje, 3, 12, "1", "1", {{"Cd_Abastecimento", "703"}});  // no product row
    // Three live items share dispensing 800, which gives the one expected row, "800 3".
    for (int i = 4; i <= 6; ++i)
        item(1, 3, hoje, i, 10, "1", "1", {{"Cd_Abastecimento", "800"}});
    // Dispensing 801 has one live and one cancelled item, so it counts once and is no duplicate.
    // Dispensing 802 is used twice, but on day 6, after the day asked for.
    item(1, 3, hoje, 7, 10, "1", "1", Colunas{{"Cd_Abastecimento", "801"}} + excluido());
    item(1, 3, hoje, 8, 10, "1", "1", {{"Cd_Abastecimento", "801"}});
    cupom(1, 4, dia(6));
    item(1, 4, dia(6), 1, 10, "1", "1", {{"Cd_Abastecimento", "802"}});
    item(1, 4, dia(6), 2, 10, "1", "1", {{"Cd_Abastecimento", "802"}});

    // This call also writes: the test runs no other DAL method, and the unlinked items are counted
    // right after it. Calling it just to look at duplicates changes ItemCupomFiscal.
    db::Recordset rs = dal.Rs_BaixaAbastecimentoDuplicidade(data(5), QString());
    EXPECT_EQ(linhas(std::move(rs), {"Cd_Abastecimento", "Qt_BaixasDoAbastecimento"}), (QStringList{"800 3"}));
    // Exactly two items end without a dispensing, the two of product 11. A repair that also
    // touched products 3, 10 or 12 would raise this number.
    EXPECT_EQ(contar(QStringLiteral("ItemCupomFiscal WHERE Cd_Abastecimento Is Null")), 2);
    EXPECT_EQ(contar(QStringLiteral("ItemCupomFiscal WHERE Cd_Produto = 11 And Cd_Abastecimento Is Not Null")), 0);
}

// Fuel items of the record's day whose dispensing is missing, cancelled
// items left out.
TEST_F(DALFecDiarioConsistenciaTest, CombustivelSemAbastecimento)
{
    produto(10, "GASOLINA", 1, true);
    produto(11, "OLEO", 1);
    // Both dispensings exist, but 501 is company 2's. Item 4 points to it and must be reported as
    // if it had none, so the lookup needs the company as well as the code.
    abastecimento(500, "10");
    abastecimento(501, "10", 2);
    cupom(1, 1, hoje);
    item(1, 1, hoje, 1, 10, "1", "1");
    item(1, 1, hoje, 2, 10, "1", "1", {{"Cd_Abastecimento", "999"}});
    item(1, 1, hoje, 3, 10, "1", "1", {{"Cd_Abastecimento", "500"}});
    item(1, 1, hoje, 4, 10, "1", "1", {{"Cd_Abastecimento", "501"}});  // another company's dispensing
    item(1, 1, hoje, 5, 11, "1", "1");
    item(1, 1, hoje, 6, 10, "1", "1", excluido());
    cupom(1, 1, dia(6));
    item(1, 1, dia(6), 7, 10, "1", "1");
    // Items 1, 2 and 4 stand for no code, an unknown code and another company's code. Item 3 is
    // matched, 5 is not fuel, 6 is cancelled and 7 belongs to day 6.
    EXPECT_EQ(linhas(dal.Rs_ItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(QString()), {"No_Item"}),
              (QStringList{"1", "2", "4"}));
}

TEST_F(DALFecDiarioConsistenciaTest, ProdutosMovidosNoDiaOuDesdeODia)
{
    produto(20, "A", 1);
    produto(21, "B", 1);
    produto(22, "C", 1);
    // Product 20 has two ledger rows on the day and must come out once.
    lancamentoCardex(1, 20, hoje, 20);
    lancamentoCardex(2, 20, hoje, 11);
    lancamentoCardex(3, 21, dia(6), 20);
    lancamentoCardex(4, 22, dia(4), 20);
    const QString texto = QStringLiteral("do chamador");
    EXPECT_EQ(linhas(dal.Rs_ProdutosVendidos(data(5), texto), {"Cd_Produto"}), (QStringList{"20"}));
    // From day 5 on, product 21's row of day 6 joins in, while product 22, last moved on day 4,
    // stays out of both lists.
    EXPECT_EQ(linhas(dal.Rs_TodosProdutosVendidosAPartirDaData(data(5), texto), {"Cd_Produto"}),
              (QStringList{"20", "21"}));
    EXPECT_EQ(linhas(dal.Rs_ProdutosVendidos(data(7), texto), {"Cd_Produto"}), QStringList());
    EXPECT_EQ(linhas(dal.RsBicos(), {"Cd_Bomba"}), QStringList());
    // The four methods share one signature, so a member pointer can run them in turn. Each is
    // expected to return false for this day and text; one that starts to return true needs its own
    // test and must leave this list.
    for (bool (DALFecDiario::*vazio)(const QDateTime&, const QString&) :
         {&DALFecDiario::AtualizarCardex, &DALFecDiario::CalcularEstoqueSistemaTubulacao,
          &DALFecDiario::VerificarSequenciaDeAbastecimentos, &DALFecDiario::IncluindoLmc})
        EXPECT_FALSE((dal.*vazio)(data(5), texto));
}

// The receipts of the day's settled-sale coupons, money compared to the
// cent on both engines.
TEST_F(DALFecDiarioConsistenciaTest, RecebimentosDosCupons)
{
    // The sequence number 2 is read back below from the coupon's row, which shows that the query
    // reaches the till through the coupon's Cd_Caixa.
    inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", "4"}, {"Cd_Funcionario", "10"},
                                      {"No_Sequencial", "2"}, {"Dt_Abertura", hoje}});
    const QString lancado = diaHora(5, "12:00:00");
    venda(11, "21", "50");  // 60 and a change of -10
    recebimento(1, lancado, "60");
    recebimento(2, lancado, "-10");
    pagar(11, 1);
    pagar(11, 2);
    venda(12, "22", "50");  // 60 without the change
    recebimento(3, lancado, "60");
    pagar(12, 3);
    // 10.10 + 20.20 is 30.30 in cents, but a binary sum need not equal 30.30 to the last bit.
    // Compared without rounding, coupon 13 could be reported as a difference.
    venda(13, "21", "30.30");
    recebimento(4, lancado, "10.10");
    recebimento(5, lancado, "20.20");
    pagar(13, 4);
    pagar(13, 5);
    venda(14, "12", "40");  // a credit sale
    recebimento(6, lancado, "5");
    pagar(14, 6);
    venda(15, "21", "25");  // no receipt
    venda(16, "21", "0");
    venda(17, "21", "70", excluido());
    recebimento(7, lancado, "1");
    pagar(17, 7);

    // Coupon 11 balances, since 60 - 10 = 50, and so does 13. Coupon 12 has 60 against 50 and is
    // the only row. Coupon 15 has no receipt at all and is not a difference here. The ASSERT stops
    // the test before fields are read from a missing row.
    db::Recordset troco = dal.Rs_RecebimentosETroco(data(5), QString());
    ASSERT_EQ(troco.RecordCount(), 1);
    EXPECT_EQ(troco.valor(QStringLiteral("No_CupomFiscal")).paraLong(), 12);
    EXPECT_EQ(troco.valor(QStringLiteral("SomaVl_Recebimento")).paraCurrency(), reais("60"));
    EXPECT_EQ(troco.valor(QStringLiteral("No_Sequencial")).paraLong(), 2);
    db::Recordset soma = dal.Rs_SomaDeRecebimentoPorCupom(data(5), QString());
    QStringList somas;
    for (; !soma.Eof(); soma.MoveNext()) {
        // A coupon without receipts gives NULL, not zero, and this holds for coupon 16 too, whose
        // total is 0. Coupons 14 and 17 are missing because one is a credit sale and the other is
        // cancelled.
        const Variant v = soma.valor(QStringLiteral("SomaDeVl_Recebimento"));
        somas << soma.valor(QStringLiteral("No_CupomFiscal")).paraString() + QLatin1Char(' ')
                     + (v.ehNull() ? QStringLiteral("null") : FormatoBR::moeda(v.paraCurrency()));
    }
    somas.sort();
    EXPECT_EQ(somas, (QStringList{"11 50,00", "12 60,00", "13 30,30", "15 null", "16 null"}));

    // Sale receipts of the day's window without an existing coupon.
    recebimento(20, diaHora(5, "23:59:59"), "1");
    // The window takes 00:00:00 of day 5 and ends before 00:00:00 of day 6: receipt 23 is in, 21
    // is out, and 20, at 23:59:59, is still in.
    recebimento(21, diaHora(6, "00:00:00"), "1");
    recebimento(22, diaHora(5, "08:00:00"), "1", {{"Ic_Suprimento", "1"}});
    recebimento(23, diaHora(5, "00:00:00"), "1");
    pagar(99, 23);  // a coupon that does not exist
    recebimento(24, diaHora(5, "09:00:00"), "1", {{"Tp_DocDebito", "10"}});
    db::Recordset sem = dal.Rs_RecebimentoSemCupom(data(5), QString());
    QStringList ordem;
    for (; !sem.Eof(); sem.MoveNext())
        ordem << sem.valor(QStringLiteral("No_Recebimento")).paraString();
    // Receipt 23 comes first because it was posted at midnight, although its number is higher and
    // it was inserted later. Receipt 7 is absent although its coupon is cancelled: the coupon's
    // row exists, and that is enough.
    EXPECT_EQ(ordem, (QStringList{"23", "20"}));
}

// The receipt checks join each of the day's receipts to its coupon links by
// the receipt's key: on SQLite, without statistics, the links' index must
// take both the company and the receipt (and cover the coupon's key), or
// every receipt walks all of the company's links.
TEST_F(DALFecDiarioConsistenciaTest, LigacoesDoRecebimentoPeloIndiceDoRecebimento)
{
    if (banco.provider() != QLatin1String("SQLite"))
        GTEST_SKIP() << "the query plan is SQLite's";
    db::Recordset plano;
    // This statement goes straight to the connection and not through the DAL, so a change to the
    // join there has to be carried over here by hand. The alias L is part of the plan text
    // expected below.
    plano.Open(QStringLiteral("EXPLAIN QUERY PLAN SELECT R.No_Recebimento FROM Recebimento R LEFT JOIN "
                              "RecebimentoCupom L ON R.Cd_PessoaUsuaria = L.Cd_PessoaUsuaria AND R.No_Recebimento = "
                              "L.No_Recebimento LEFT JOIN CupomFiscal C ON L.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND "
                              "L.No_Impressora = C.No_Impressora AND L.No_CupomFiscal = C.No_CupomFiscal AND "
                              "L.Dt_Emissao = C.Dt_Emissao WHERE R.Cd_PessoaUsuaria = 1 AND C.No_CupomFiscal IS NULL"),
               &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    QStringList passos;
    for (; !plano.Eof(); plano.MoveNext())
        passos << plano.valor(QStringLiteral("detail")).paraString();
    // The match is on SQLite's exact wording. Both columns must appear as search terms, and
    // COVERING means that the coupon's key is read from the index without visiting the table. On
    // failure the whole plan is printed.
    EXPECT_TRUE(passos.contains(QStringLiteral("SEARCH L USING COVERING INDEX RecebimentoCupom_RecebimentoECupom "
                                               "(Cd_PessoaUsuaria=? AND No_Recebimento=?) LEFT-JOIN")))
        << passos.join(QStringLiteral(" / ")).toStdString();
}

// More than a litre over the dispensing, compared to the litre's thousandths.
TEST_F(DALFecDiarioConsistenciaTest, ItemVendeuMaisQueOAbastecimento)
{
    // 16.10 - 15.10 is exactly one litre and allowed, though in binary the difference may come out
    // a hair above 1; hence the comparison in thousandths. 16.11 is over by 1.01 and 20.5 by 1.1.
    // Item 4 has no dispensing to compare with and is ignored despite its 30 litres.
    abastecimento(500, "15.10");
    abastecimento(501, "15.10");
    abastecimento(502, "19.4");
    cupom(1, 1, hoje);
    item(1, 1, hoje, 1, 10, "16.10", "1", {{"Cd_Abastecimento", "500"}});
    item(1, 1, hoje, 2, 10, "16.11", "1", {{"Cd_Abastecimento", "501"}});
    item(1, 1, hoje, 3, 10, "20.5", "1", {{"Cd_Abastecimento", "502"}});
    item(1, 1, hoje, 4, 10, "30", "1");
    EXPECT_EQ(linhas(dal.Rs_QuantidadeBaixaEAbastecimento(data(5), QString()), {"Cd_Abastecimento"}),
              (QStringList{"501", "502"}));
}

TEST_F(DALFecDiarioConsistenciaTest, EntradasNaoConcluidasECaixasNaoConferidos)
{
    const auto entrada = [&](int numero, const QString& entrega, const QString& saida, const char* concluido) {
        inserir(QStringLiteral("NotaEntrada"), {{"Cd_PessoaUsuaria", "1"}, {"No_Entrada", QString::number(numero)},
                                                {"No_Nota", QString::number(numero)}, {"Cd_Fornecedor", "7"},
                                                {"Cd_TipoNF", "1"}, {"Dt_Entrega", entrega}, {"Dt_Saida", saida},
                                                {"Ic_Concluido", QLatin1String(concluido)}});
    };
    // Entry 1 has only its Dt_Saida on day 5 and entry 2 only its Dt_Entrega, and both are
    // reported, so either date is enough. Entry 3 has both dates but is concluded; entry 4 has
    // neither.
    entrada(1, dia(9), hoje, "0");
    entrada(2, hoje, dia(3), "0");
    entrada(3, hoje, hoje, "1");
    entrada(4, dia(6), dia(6), "0");
    EXPECT_EQ(linhas(dal.Rs_TodasEntradasForamConcluidas(data(5), QString()), {"No_Entrada"}),
              (QStringList{"1", "2"}));

    // The till's code repeats its situation, so the expected list reads as the situations that
    // count as not closed: 1 and 2, but not 3. Till 9 has situation 1 but was opened on day 6.
    for (int situacao = 1; situacao <= 3; ++situacao)
        inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", QString::number(situacao)},
                                          {"Dt_Abertura", hoje}, {"Cd_Situacao", QString::number(situacao)}});
    inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", "9"}, {"Dt_Abertura", dia(6)},
                                      {"Cd_Situacao", "1"}});
    EXPECT_EQ(linhas(dal.Rs_CaixaNaoFechado(data(5), QString()), {"Cd_Caixa"}), (QStringList{"1", "2"}));
}

}  // namespace
