/*
 * Runs the queries and calculations of DALEmpresaUsuaria against a real test database and compares
 * their rows as text. Each test seeds its tables with raw INSERTs, calls one or more members of
 * dal, and turns the result into "a|b|c" lines through linhas, or through tabela when the member
 * leaves its result in a table. The fixtures build on each other: ConsultasDaEmpresaTest sets up
 * the companies, and two derived fixtures add coupons, receipts and receivables. Seeding and
 * reading share the connection of sistema, which the work tables depend on. Where a test compares
 * without sorting, the order of the rows is part of what it checks.
 */
#include "BancoComCatalogo.h"

#include "DALEmpresaUsuaria.h"
#include "Data.h"
#include "BancoDeTeste.h"
#include "DialetoSql.h"

#include <QTime>

namespace {

using teste::erroDe;

// Takes an ISO date such as "2024-03-01" and gives its midnight, so a period's end passed through
// here is the first instant of the last day, not its last.
QDateTime dia(const char* iso)
{
    return Data::civil(QDate::fromString(QLatin1String(iso), Qt::ISODate), QTime(0, 0));
}

// A value as the expectations write it: "-" for Null, dates as
// "yyyy-MM-dd hh:mm:ss", numbers in their shortest form.
QString texto(const Variant& v)
{
    // Null and an empty string stay apart: the first gives "-", the second nothing between the
    // bars. Numbers go through double and QString::number, which keeps six significant digits:
    // 4.499 prints whole, but 1000000 would print as 1e+06, so expected values must stay short.
    switch (v.tipo()) {
    case VarType::Null:
    case VarType::Empty: return QStringLiteral("-");
    case VarType::Date: return v.paraData().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case VarType::String: return v.paraString();
    default: return QString::number(v.paraDouble());
    }
}

// Rows one to a line, so that a failure shows them as text.
std::string emTexto(const QStringList& linhas)
{
    return linhas.join(QLatin1Char('\n')).toStdString();
}

// The same rows in a fixed order, for sets that impose none.
std::string emOrdem(QStringList linhas)
{
    // The list is taken by value, so the caller's order is untouched. The sort is by text, which
    // puts "10|7" before "1|1"; that does no harm as long as both sides of a comparison pass
    // through here.
    linhas.sort();
    return emTexto(linhas);
}

// Each row of the set as its chosen columns joined by "|".
QStringList linhas(db::Recordset rs, const QStringList& colunas)
{
    // Reads from the set's current position to its end, so a set with no rows gives an empty list
    // rather than an error.
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valores;
        for (const QString& c : colunas)
            valores << texto(rs.valor(c));
        r << valores.join(QLatin1Char('|'));
    }
    return r;
}

// Company 1 queried through its own record and the system record; company 2
// exists so that its rows can show they are left out.
class ConsultasDaEmpresaTest : public BancoComDAL<DALEmpresaUsuaria> {
protected:
    // The key set on the record is what the queries of dal filter by. Derived fixtures that
    // override this must call it first, or dal would be left without its company.
    void dados() override
    {
        dal.ObVO().setCd_PessoaUsuaria(1);
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    }
    // The dialect builds the whole text literal, quotes included, so the template has none around
    // %2. The name is read as UTF-8 and may hold accents.
    void pessoa(int32_t codigo, const char* nome)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, %2)")
                     .arg(codigo)
                     .arg(DialetoSql::de(teste::motorEmTeste()).text(QString::fromUtf8(nome))));
    }
    // Inserts a product with at most one more column, given in resto as "column=value" and cut at
    // the first '='. For "Vl_Preco=4.999" the column list gains ", Vl_Preco" and the values gain
    // ", 4.999"; an empty resto adds nothing to either. The value is pasted as SQL, so a text
    // value would need its own quotes, and the name must hold no apostrophe.
    void produto(int32_t empresa, int32_t codigo, const char* nome, const QString& resto = {})
    {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto%1) VALUES (%2, %3, '%4'%5)")
                     .arg(resto.isEmpty() ? QString() : QStringLiteral(", ") + resto.section(QLatin1Char('='), 0, 0),
                          QString::number(empresa), QString::number(codigo), QLatin1String(nome),
                          resto.isEmpty() ? QString() : QStringLiteral(", ") + resto.section(QLatin1Char('='), 1)));
    }
    // Reads on the same connection that dal uses, so it also sees the work tables that a call on
    // dal has just filled.
    QStringList tabela(const QString& sql, const QStringList& colunas)
    {
        db::Recordset rs;
        rs.Open(sql, &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        return linhas(std::move(rs), colunas);
    }
};

// Each kind of condition from the list price, at most three decimals with
// halves away from zero; a kind it does not know and another company's
// condition keep their price.
TEST_F(ConsultasDaEmpresaTest, PrecoDasCondicoesEspeciaisPorTipo)
{
    // Product 4 gets no list price on purpose: its condition must work without one. Product 1
    // exists in both companies at the same price, so a missing company filter would show.
    produto(1, 1, "A", QStringLiteral("Vl_Preco=5"));
    produto(1, 2, "B", QStringLiteral("Vl_Preco=4.999"));
    produto(1, 3, "C", QStringLiteral("Vl_Preco=2"));
    produto(1, 4, "D");
    produto(2, 1, "A", QStringLiteral("Vl_Preco=5"));
    // Every condition starts with a price of 9, a value that none of the calculations below gives,
    // so a 9 in the result means that the row was not touched.
    const auto condicao = [&](int empresa, int cliente, int produto, int tipo, const char* alteracao) {
        executar(QStringLiteral("INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao,"
                                " Vl_Alteracao, Vl_Preco) VALUES (%1, %2, %3, %4, %5, 9)")
                     .arg(empresa)
                     .arg(cliente)
                     .arg(produto)
                     .arg(tipo)
                     .arg(QLatin1String(alteracao)));
    };
    // Kinds 11 and 21 take off or add a percentage: 5 less 10% is 4.5, and 5 plus 10% is 5.5.
    // Kinds 12 and 22 take off or add an amount: 4.999 - 0.5 = 4.499, 2 + 0.0005 = 2.0005 which
    // rounds to 2.001, and 2 + 0.0004 which rounds to 2. Rounding halves to even would give 2 for
    // the fourth condition, so that row pins the rule.
    condicao(1, 1, 1, 11, "10");
    condicao(1, 2, 1, 21, "10");
    condicao(1, 3, 2, 12, "0.5");
    condicao(1, 4, 3, 22, "0.0005");
    condicao(1, 5, 3, 22, "0.0004");
    // Kind 30 takes the alteration itself as the price, 7.25, with no list price behind it.
    condicao(1, 6, 4, 30, "7.25");
    condicao(1, 7, 1, 99, "1");
    condicao(2, 1, 1, 11, "10");

    EXPECT_TRUE(dal.AtualizarPrecoCondicaoEspecial());

    EXPECT_EQ(tabela(QStringLiteral("SELECT * FROM CondEspecialPreco ORDER BY Cd_PessoaUsuaria, Cd_Cliente"),
                     {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Cliente"), QStringLiteral("Vl_Preco")}),
              QStringList({"1|1|4.5", "1|2|5.5", "1|3|4.499", "1|4|2.001", "1|5|2", "1|6|7.25", "1|7|9", "2|1|9"}));
}

// Vl_Alteracao is left out of the INSERT and so is Null. The calculation must stop with the
// invalid-use-of-Null error instead of storing some price.
TEST_F(ConsultasDaEmpresaTest, PrecoComAlteracaoNulaFalhaComAFonteDoMembro)
{
    produto(1, 1, "A", QStringLiteral("Vl_Preco=5"));
    executar(QStringLiteral("INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao)"
                            " VALUES (1, 1, 1, 11)"));
    const Erro e = erroDe([&] { dal.AtualizarPrecoCondicaoEspecial(); });
    EXPECT_EQ(e.numero(), ErroNumero::UsoInvalidoDeNull);
    // Only the end of the source is compared, so whatever precedes the class and member name is
    // free to change.
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("DALEmpresaUsuaria.AtualizarPrecoCondicaoEspecial")))
        << e.fonte().toStdString();
}

// The lists that only filter: by the company of the record, by none, or by
// the receivable.
TEST_F(ConsultasDaEmpresaTest, ListasDaEmpresa)
{
    // Both companies own a pump numbered 1, so the pump's code alone cannot tell them apart and
    // the result depends on the company filter.
    for (int empresa : {1, 2})
        executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba) VALUES (%1, 1)").arg(empresa));
    executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba) VALUES (1, 2)"));
    for (int empresa : {1, 2})
        executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (%1, 3)").arg(empresa));
    // The case's type alone, the catalogue's cash left out.
    executar(QStringLiteral("DELETE FROM TipoRecebimento"));
    executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento) VALUES (1, 'DINHEIRO')"));
    // The receivable is pasted as SQL text, which lets the same helper write a number or a real
    // NULL.
    const auto cupom = [&](int empresa, int numero, const char* conta) {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao,"
                                " Cd_ContaAReceber) VALUES (%1, 1, %2, '2024-03-01 00:00:00', %3)")
                     .arg(empresa)
                     .arg(numero)
                     .arg(QLatin1String(conta)));
    };
    cupom(1, 10, "500");
    cupom(2, 11, "500");
    cupom(1, 12, "501");
    cupom(1, 13, "NULL");
    const QStringList chaveDoCupom{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_CupomFiscal")};

    EXPECT_EQ(linhas(dal.rsBombas(), {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Bomba")}).size(), 2);
    // Together with the count above, this shows that both rows belong to company 1: its pumps 1
    // and 2, without pump 1 of company 2.
    EXPECT_EQ(linhas(dal.rsBombas(), {QStringLiteral("Cd_PessoaUsuaria")}), QStringList({"1", "1"}));
    EXPECT_EQ(linhas(dal.rsECFsCadastrados(), {QStringLiteral("Cd_PessoaUsuaria")}), QStringList({"1"}));
    EXPECT_EQ(linhas(dal.rsTipoRecebimento(), {QStringLiteral("Nm_TipoRecebimento")}), QStringList({"DINHEIRO"}));
    // Receivable 500 is on a coupon of each company and both come back, since this list filters by
    // the receivable alone. Coupon 12 has 501 and coupon 13 has NULL, so neither appears.
    QStringList cupons = linhas(dal.rsCuponsDeContaAReceber(500), chaveDoCupom);
    cupons.sort();
    EXPECT_EQ(cupons, QStringList({"1|10", "2|11"}));
    EXPECT_TRUE(linhas(dal.rsCuponsDeContaAReceber(777), chaveDoCupom).isEmpty());
}

// Payments of March 2024 reaching expenses and purchase invoices, with the
// period's first and last seconds; the second run replaces the first's rows.
TEST_F(ConsultasDaEmpresaTest, PagamentosNoPeriodoPorOrigem)
{
    pessoa(50, "FORNECEDOR A");
    pessoa(51, "FORNECEDOR B");
    // Supplier 99, used by expense 3, has no row in Pessoa. The expense must still be listed, with
    // Null for the person's code and name.
    const auto despesa = [&](int numero, int nota, int fornecedor) {
        executar(QStringLiteral("INSERT INTO Despesa (Cd_PessoaUsuaria, No_Despesa, No_Nota, Cd_Fornecedor)"
                                " VALUES (1, %1, %2, %3)")
                     .arg(numero)
                     .arg(nota)
                     .arg(fornecedor));
    };
    despesa(1, 100, 50);
    despesa(2, 0, 51);
    despesa(3, 300, 99);
    const auto conta = [&](int numero, int fornecedor, const char* vencimento, const char* documento) {
        executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor,"
                                " Dt_Vencimento, Id_DocumentoFornecedor, Cd_TipoContaAPagar) VALUES (1, %1, %2, '%3', '%4', 1)")
                     .arg(numero)
                     .arg(fornecedor)
                     .arg(QLatin1String(vencimento), QLatin1String(documento)));
    };
    conta(1, 50, "2024-03-10 00:00:00", "DUP-1");
    conta(2, 51, "2024-03-20 00:00:00", "NF-9");
    conta(3, 51, "2024-03-25 00:00:00", "NF-0");
    executar(QStringLiteral("INSERT INTO ContaAPagarDeDespesa (Cd_PessoaUsuaria, No_ContasAPagar, No_Despesa) VALUES (1, 1, 1)"));
    // Gives accounts 2 and 3 their purchase invoices, numbered 900 and 0. The account number also
    // serves as No_Entrada. Within the loop conta is that number and hides the lambda of the same
    // name.
    for (const auto& [conta, nota] : {std::pair{2, 900}, std::pair{3, 0}}) {
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, Cd_Fornecedor, Cd_TipoNF, No_Nota)"
                                " VALUES (1, %1, 51, 1, %2)")
                     .arg(conta)
                     .arg(nota));
        executar(QStringLiteral("INSERT INTO ContaAPagarDeNotaEntrada (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor,"
                                " Cd_TipoNF, No_Nota) VALUES (1, %1, 51, 1, %2)")
                     .arg(conta)
                     .arg(nota));
    }
    // Inserts only the payment itself. What it pays is told by a second row from daConta or
    // daDespesa, so each call here is followed by one of those with the same code.
    const auto pagamento = [&](int codigo, const char* data, const char* valor) {
        executar(QStringLiteral("INSERT INTO Pagamento (Cd_PessoaUsuaria, Cd_Pagamento, Dt_Pagamento, Vl_Pagamento,"
                                " Vl_Principal, Vl_MoraOuMulta, No_PagamentoPor, No_PagamentoDe)"
                                " VALUES (1, %1, '%2', %3, 0, 0, 3, 1)")
                     .arg(codigo)
                     .arg(QLatin1String(data), QLatin1String(valor)));
    };
    const auto daConta = [&](int codigo, int conta) {
        executar(QStringLiteral("INSERT INTO PagamentoDeConta (Cd_PessoaUsuaria, Cd_Pagamento, No_ContasAPagar) VALUES (1, %1, %2)")
                     .arg(codigo)
                     .arg(conta));
    };
    const auto daDespesa = [&](int codigo, int despesa) {
        executar(QStringLiteral("INSERT INTO PagamentoDeDespesa (Cd_PessoaUsuaria, Cd_Pagamento, No_Despesa) VALUES (1, %1, %2)")
                     .arg(codigo)
                     .arg(despesa));
    };
    // Payment 1 is negative and reaches its expense through account 1, not directly. It is
    // expected under DESPESA as 150, without its sign, with note 100 of expense 1, account 0, its
    // own payment date as the due date and a blank document.
    pagamento(1, "2024-03-01 00:00:00", "-150");
    daConta(1, 1);
    // The last second of March must count even though the period's end is passed as the midnight
    // that opens the 31st.
    pagamento(2, "2024-03-31 23:59:59", "40");
    daDespesa(2, 2);
    pagamento(3, "2024-03-15 00:00:00", "25");
    daDespesa(3, 3);
    pagamento(4, "2024-03-20 00:00:00", "500");
    daConta(4, 2);
    pagamento(5, "2024-03-25 00:00:00", "60");
    daConta(5, 3);
    // Payments 6 and 7 lie one second outside March on either side. Both point to expense 1, which
    // is otherwise listed, so only the date can keep them out.
    pagamento(6, "2024-04-01 00:00:00", "70");
    daDespesa(6, 1);
    pagamento(7, "2024-02-29 23:59:59", "80");
    daDespesa(7, 1);
    const QStringList colunas{"Ds_Origem",       "Cd_Pessoa", "Nm_Pessoa", "Dt_Pagamento", "No_ContasAPagar",
                              "Dt_Vencimento",   "No_Nota",   "Id_DocumentoFornecedor",    "Vl_Pagamento"};
    const QString compra = QStringLiteral("COMPRA P/COMERCIALIZAÇÃO|51|FORNECEDOR B|");

    // The rows are compared unsorted, so their order is checked too: purchases before expenses,
    // and by payment date within each. Purchases show the account's own number, due date and
    // document, while expenses show 0, the payment date and nothing.
    EXPECT_EQ(linhas(dal.rsPagamentoDeContasNoPeriodo(dia("2024-03-01"), dia("2024-03-31")), colunas),
              QStringList({compra + "2024-03-20 00:00:00|2|2024-03-20 00:00:00|900|NF-9|500",
                           compra + "2024-03-25 00:00:00|3|2024-03-25 00:00:00|0|NF-0|60",
                           "DESPESA|50|FORNECEDOR A|2024-03-01 00:00:00|0|2024-03-01 00:00:00|100||150",
                           "DESPESA|-|-|2024-03-15 00:00:00|0|2024-03-15 00:00:00|300||25",
                           "DESPESA|51|FORNECEDOR B|2024-03-31 23:59:59|0|2024-03-31 23:59:59|0||40"}));
    // This variant drops the rows whose note is 0, which here are payment 5 (account 3) and
    // payment 2 (expense 2). Three of the five payments remain.
    EXPECT_EQ(linhas(dal.rsPagamentoDebitosOriginadoDeNotaFiscalNoPeriodo(dia("2024-03-01"), dia("2024-03-31")),
                     {QStringLiteral("Ds_Origem"), QStringLiteral("No_Nota")}),
              QStringList({"COMPRA P/COMERCIALIZAÇÃO|900", "DESPESA|100", "DESPESA|300"}));
    EXPECT_TRUE(linhas(dal.rsPagamentoDeContasNoPeriodo(dia("2024-05-01"), dia("2024-05-31")), colunas).isEmpty());
}

// An account is listed when it belongs to the company, has a balance, is in situation 1 or 2 and
// falls due no later than the given day. The seven accounts cover these conditions one at a time.
TEST_F(ConsultasDaEmpresaTest, ContasAPagarEmAbertoAteOVencimento)
{
    pessoa(50, "FORNECEDOR A");
    pessoa(51, "FORNECEDOR B");
    executar(QStringLiteral("INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (1, 'BANCO UM')"));
    const auto conta = [&](int empresa, int numero, int fornecedor, const char* vencimento, int situacao, int saldo,
                           int banco) {
        executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, Dt_Vencimento,"
                                " No_Situacao, Vl_SaldoDebito, Cd_BancoContaAPagar, Cd_TipoContaAPagar)"
                                " VALUES (%1, %2, %3, '%4 00:00:00', %5, %6, %7, 1)")
                     .arg(empresa)
                     .arg(numero)
                     .arg(fornecedor)
                     .arg(QLatin1String(vencimento))
                     .arg(situacao)
                     .arg(saldo)
                     .arg(banco));
    };
    // Accounts 10 and 11 are the ones expected. Number 10 falls due on the limit itself, which is
    // included; number 11 names bank 7, which has no row, and still appears with Null for the
    // bank.
    conta(1, 10, 50, "2024-03-20", 1, 100, 1);
    conta(1, 11, 51, "2024-03-05", 2, 50, 7);
    // Each of the next five fails in one respect: situation 3, a zero balance, supplier 99 without
    // a person, a due date one day late, and the other company.
    conta(1, 12, 50, "2024-03-01", 3, 30, 1);
    conta(1, 13, 50, "2024-03-02", 1, 0, 1);
    conta(1, 14, 99, "2024-03-02", 1, 10, 1);
    conta(1, 15, 50, "2024-03-21", 1, 10, 1);
    conta(2, 10, 50, "2024-03-01", 1, 5, 1);

    // The order is by due date, not by number: account 11 of 5 March comes before account 10 of 20
    // March.
    EXPECT_EQ(linhas(dal.rsContaAPagarEmAbertoVencimentoMenorIgualA(dia("2024-03-20")),
                     {"No_ContasAPagar", "Nm_Pessoa", "Cd_Banco", "Nm_Banco", "Vl_SaldoDebito"}),
              QStringList({"11|FORNECEDOR B|-|-|50", "10|FORNECEDOR A|1|BANCO UM|100"}));
}

// Coupons of 1 and 2 March 2024 paid in cash (with change given back), by
// two cards and by two receipt types of unknown kinds, and one credit sale
// on the last second; the shares over whole units (2.40 of 10 is 2 of 10).
class RecebimentosDasVendasTest : public ConsultasDaEmpresaTest {
protected:
    // The base call comes first because it sets the company that the queries use. The rows added
    // here are shared by the tests of this fixture, so changing one amount moves the totals and
    // the shares expected below.
    void dados() override
    {
        ConsultasDaEmpresaTest::dados();
        const auto tipo = [&](int codigo, const char* nome, int pagamento) {
            executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, No_TipoPagamento)"
                                    " VALUES (%1, '%2', %3)")
                         .arg(QString::number(codigo), QLatin1String(nome), QString::number(pagamento)));
        };
        // The last number is the payment kind, which decides the group: 3 is cash and 4 is card,
        // while 7 and 8 belong to no known group and fall under INDEFINIDO.
        tipo(1, "DINHEIRO", 3);
        tipo(2, "CARTAO VISA", 4);
        tipo(3, "VALE", 7);
        tipo(4, "TICKET", 8);
        tipo(6, "CARTAO MASTER", 4);
        cupom(1, "2024-03-01 00:00:00", 1, 0);
        // Cash is 12.60 - 2.60 = 10 and the cards are 2.40 + 7.60 = 10. With 1 and 0.40 from the
        // other two types, coupon 1 brings 21.40.
        recebimento(1, "2024-03-01 00:00:00", 1, 1, "12.60");
        recebimento(1, "2024-03-01 00:00:00", 2, 1, "-2.60");
        recebimento(1, "2024-03-01 00:00:00", 3, 2, "2.40");
        recebimento(1, "2024-03-01 00:00:00", 4, 6, "7.60");
        recebimento(1, "2024-03-01 00:00:00", 5, 3, "1");
        recebimento(1, "2024-03-01 00:00:00", 6, 4, "0.40");
        // Sale type 11 makes this a credit sale, taken from the coupon's net total since it has no
        // receipt: 21.40 + 30 = 51.40 for the whole period. Coupon 3, one second later, and coupon
        // 4, in February, must not add their 70 and 100.
        cupom(2, "2024-03-02 23:59:59", 11, 30);
        cupom(3, "2024-03-03 00:00:00", 12, 70);
        cupom(4, "2024-02-29 23:59:59", 1, 0);
        recebimento(4, "2024-02-29 23:59:59", 7, 1, "100");
    }
    void cupom(int numero, const char* emissao, int venda, int liquido)
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao,"
                                " Tp_Venda, Vl_TotalLiquido) VALUES (1, 1, %1, '%2', %3, %4)")
                     .arg(numero)
                     .arg(QLatin1String(emissao))
                     .arg(venda)
                     .arg(liquido));
    }
    // Writes two rows, the receipt and its link to the coupon. The receipt gets no date here; the
    // link row repeats the coupon's number and emission, so emissao must be the same text that was
    // given to cupom.
    void recebimento(int cupom, const char* emissao, int numero, int tipo, const char* valor)
    {
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, Vl_Recebimento)"
                                " VALUES (1, %1, %2, %3)")
                     .arg(numero)
                     .arg(tipo)
                     .arg(QLatin1String(valor)));
        executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao,"
                                " No_Recebimento) VALUES (1, 1, %1, '%2', %3)")
                     .arg(cupom)
                     .arg(QLatin1String(emissao))
                     .arg(numero));
    }
    // The columns come in the order used by the expected lines: group, type, the group's sum, the
    // type's sum, the total sold, then the share of type in group, type in sale and group in sale.
    QStringList recebimentos(const char* inicio, const char* fim)
    {
        return linhas(dal.rsRecebimentosDasVendas(dia(inicio), dia(fim)),
                      {"Nm_GrupoRecebimento", "Nm_TipoRecebimento", "Vl_SomaGrupo", "Vl_SomaTipo", "Vl_VendaTotal",
                       "Tx_ParticipacaoDaFormaNoGrupo", "Tx_ParticipacaoDaFormaNaVenda", "Tx_ParticipacaoDoGrupoNaVenda"});
    }
};

TEST_F(RecebimentosDasVendasTest, SomasEParticipacoesPorGrupoETipo)
{
    // Amounts keep their cents, but the shares use them rounded to whole units. MASTER is 7.6,
    // taken as 8, so it has 8/10 = 0.8 of its group and 8/51 = 0.1569 of the sale. The credit is
    // 30/51 = 0.5882. INDEFINIDO has one sum for each of its two kinds, 0.4 and 1, and both types
    // appear with both sums, hence four lines. Where the group's sum rounds to 0 the share in the
    // group is Null, shown as "-", rather than a division error.
    const QStringList esperado{
        "A CREDITO|CUPOM FISCAL|30|30|51.4|1|0.5882|0.5882",
        "CARTAO|CARTAO MASTER|10|7.6|51.4|0.8|0.1569|0.1961",
        "CARTAO|CARTAO VISA|10|2.4|51.4|0.2|0.0392|0.1961",
        "DINHEIRO|DINHEIRO|10|10|51.4|1|0.1961|0.1961",
        "INDEFINIDO|TICKET|0.4|0.4|51.4|-|0|0",
        "INDEFINIDO|TICKET|1|0.4|51.4|0|0|0.0196",
        "INDEFINIDO|VALE|0.4|1|51.4|-|0.0196|0",
        "INDEFINIDO|VALE|1|1|51.4|1|0.0196|0.0196",
    };
    EXPECT_EQ(emOrdem(recebimentos("2024-03-01", "2024-03-02")), emOrdem(esperado));
    // The work tables of the first run do not stop a second on the same connection.
    EXPECT_EQ(emOrdem(recebimentos("2024-03-01", "2024-03-02")), emOrdem(esperado));
}

// The credit line appears even when nothing was sold, with Null and not 0 in its sums and shares.
// Code that reads these columns must be ready for that.
TEST_F(RecebimentosDasVendasTest, PeriodoSemCuponsDeixaSoACredito)
{
    EXPECT_EQ(recebimentos("2024-05-01", "2024-05-31"), QStringList({"A CREDITO|CUPOM FISCAL|-|-|-|-|-|-"}));
}

class ResumoContaAReceberTest : public ConsultasDaEmpresaTest {
protected:
    // Fills the work table for March 2024 and reads it back. The plain SELECT imposes no order, so
    // callers sort the lines or run their own query with the order they want to check.
    QStringList resumo()
    {
        dal.GerarResumoContaAReceber(dia("2024-03-01"), dia("2024-03-31"));
        return tabela(QStringLiteral("SELECT * FROM TempContaAReceber10"),
                      {"No_Grupo", "No_Lancamento", "Label1", "Ds_Lancamento", "Vl_Lancamento"});
    }
    // The invoicing date and the receivable are pasted as SQL, so a date must bring its own
    // quotes, as in "'2024-03-10 00:00:00'", and "NULL" stays a real Null. The emission and the
    // due date are quoted by the template. The default sale type, 11, is a credit sale.
    void cupom(int numero, const char* emissao, int cliente, int valor, const char* faturamento, const char* conta,
               const char* vencimento, int venda = 11)
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao,"
                                " Tp_Venda, Cd_Cliente, Vl_TotalLiquido, Dt_EfeFechamento, Cd_ContaAReceber, Dt_Vencimento)"
                                " VALUES (1, 1, %1, '%2', %3, %4, %5, %6, %7, '%8')")
                     .arg(numero)
                     .arg(QLatin1String(emissao))
                     .arg(venda)
                     .arg(cliente)
                     .arg(valor)
                     .arg(QLatin1String(faturamento), QLatin1String(conta), QLatin1String(vencimento)));
    }
};

// The totals are written even with no data: three for group 1, the coupons, and five for group 2,
// the receivables. Their values are 0 and not Null, and no detail line is created.
TEST_F(ResumoContaAReceberTest, BancoVazioDeixaOsOitoTotaisEmZero)
{
    EXPECT_EQ(emOrdem(resumo()), emOrdem({"1|1|DESCRICAO|SALDO ANTERIOR|0", "1|2|DESCRICAO|VENDA A CREDITO NO PERIODO(*1)|0",
                                     "1|3|DESCRICAO|FATURADAS NO PERIODO(*2)|0", "2|1|DESCRICAO|SALDO ANTERIOR|0",
                                     "2|2|DESCRICAO|DIGITADAS NO PERIODO(*3)|0", "2|3|DESCRICAO|FATURADAS NO PERIODO(*2)|0",
                                     "2|4|DESCRICAO|RECEBIDAS NO PERIODO(*5)|0",
                                     "2|5|DESCRICAO|JUROS RECEBIDOS NO PERIODO(*6)|0"}));
}

// March 2024: coupons issued before and inside the period, invoiced inside,
// on the last day and on the day after; receivables typed in and invoiced;
// receipts before, inside and after the period.
TEST_F(ResumoContaAReceberTest, CuponsContasERecebimentosDoPeriodo)
{
    // The trailing space in "ANA " is deliberate. Groups 3, 4 and 10 show the name trimmed, while
    // group 9 keeps the space, which gives "ANA  - 60" with two spaces.
    pessoa(60, "ANA ");
    pessoa(61, "BETO");
    // Coupon 1, issued in February and not invoiced before March, is the opening balance of 100.
    // Coupons 2, 3 and 4 are the period's credit sales, 40 + 25 + 10 = 75. Coupons 1 and 4 are
    // invoiced inside it, 100 + 10 = 110, shown as negative. That leaves 100 + 75 - 110 = 65, the
    // 25 and 40 listed as open in group 9.
    cupom(1, "2024-02-20 00:00:00", 60, 100, "'2024-03-10 00:00:00'", "500", "2024-03-15 00:00:00");
    cupom(2, "2024-03-31 23:59:59", 61, 40, "NULL", "NULL", "2024-04-10 00:00:00");
    // Invoiced one day after the period, so it is still an open coupon at the end of March
    // although it already names a receivable.
    cupom(3, "2024-03-05 00:00:00", 60, 25, "'2024-04-01 00:00:00'", "501", "2024-03-20 00:00:00");
    cupom(4, "2024-03-06 00:00:00", 61, 10, "'2024-03-31 00:00:00'", "502", "2024-03-25 00:00:00");
    // Sale type 1 is not a credit sale. The amount of 999 would stand out in any total that let it
    // in.
    cupom(5, "2024-03-07 00:00:00", 60, 999, "NULL", "NULL", "2024-03-07 00:00:00", 1);
    // The closing flag is pasted as SQL, and resto carries the last three values together:
    // Vl_DesPag, Vl_AcrPag and Ds_Observacao. "5, 2, NULL" therefore fills three columns through
    // the single %7.
    const auto conta = [&](int codigo, int pessoa, const char* lancamento, const char* fechamento, int debito,
                           const char* vencimento, const char* resto) {
        executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, Dt_Lanc,"
                                " Ic_EFechamento, Vl_Debito, Dt_Vencimento, Vl_DesPag, Vl_AcrPag, Ds_Observacao)"
                                " VALUES (1, %1, %2, '%3', %4, %5, '%6', %7)")
                     .arg(codigo)
                     .arg(pessoa)
                     .arg(QLatin1String(lancamento), QLatin1String(fechamento))
                     .arg(debito)
                     .arg(QLatin1String(vencimento), QLatin1String(resto)));
    };
    // The flag 1 marks a receivable born from invoiced coupons. It enters the total of invoiced
    // ones as 100 - 5 + 2 = 97, but is listed as open in group 10 at its debit of 100.
    conta(500, 60, "2024-03-10 00:00:00", "1", 100, "2024-04-10 00:00:00", "5, 2, NULL");
    // A flag of NULL, here, or 0, on the next receivable, means typed in by hand. This one dates
    // from February: 80 less the 30 received that month gives the opening balance of 50.
    conta(600, 61, "2024-02-15 00:00:00", "NULL", 80, "2024-03-15 00:00:00", "0, 0, 'OBS X '");
    conta(601, 61, "2024-03-31 00:00:00", "0", 20, "2024-04-30 00:00:00", "0, 0, NULL");
    executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento) VALUES (1, 'DINHEIRO ')"));
    // The receipt finds its receivable by Tp_DocDebito 10 and the receivable's code in
    // No_DocDebito.
    const auto recebimento = [&](int numero, int conta, const char* lancamento, int valor, int amortizacao, int juros) {
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, Tp_DocDebito,"
                                " No_DocDebito, Dt_Lancamento, Vl_Recebimento, Vl_Amortizacao, Vl_JurosRec)"
                                " VALUES (1, %1, 1, 10, %2, '%3', %4, %5, %6)")
                     .arg(numero)
                     .arg(conta)
                     .arg(QLatin1String(lancamento))
                     .arg(valor)
                     .arg(amortizacao)
                     .arg(juros));
    };
    recebimento(900, 600, "2024-02-20 00:00:00", 30, 30, 0);
    // The 55 received are 50 of principal and 5 of interest. The whole 55 is shown as negative
    // under received and the 5 again as interest. With 30 + 50 amortized, receivable 600 is paid
    // off and missing from group 10.
    recebimento(901, 600, "2024-03-10 00:00:00", 55, 50, 5);
    // Received after the period's end, so receivable 500 must still count as open on 31 March.
    recebimento(902, 500, "2024-04-01 00:00:00", 95, 95, 0);

    EXPECT_EQ(emOrdem(resumo()), emOrdem({
                            "1|1|DESCRICAO|SALDO ANTERIOR|100",
                            "1|2|DESCRICAO|VENDA A CREDITO NO PERIODO(*1)|75",
                            "1|3|DESCRICAO|FATURADAS NO PERIODO(*2)|-110",
                            "10|7|PESSOA - CONTA - VENCIMENTO|ANA - 500 - 10/04/2024|100",
                            "10|7|PESSOA - CONTA - VENCIMENTO|BETO - 601 - 30/04/2024|20",
                            "2|1|DESCRICAO|SALDO ANTERIOR|50",
                            "2|2|DESCRICAO|DIGITADAS NO PERIODO(*3)|20",
                            "2|3|DESCRICAO|FATURADAS NO PERIODO(*2)|97",
                            "2|4|DESCRICAO|RECEBIDAS NO PERIODO(*5)|-55",
                            "2|5|DESCRICAO|JUROS RECEBIDOS NO PERIODO(*6)|5",
                            "3|2|PESSOA|ANA|25",
                            "3|2|PESSOA|BETO|50",
                            "4|3|PESSOA - CONTA|ANA-500|-100",
                            "4|3|PESSOA - CONTA|BETO-502|-10",
                            "5|2|PESSOA - CONTA|BETO-601|20",
                            "7|4|PESSOA - CONTA - RECEBIMENTO - OBSERVAÇÃO|BETO-600-DINHEIRO-901-OBS X|-55",
                            "8|5|PESSOA - CONTA - TIPO - RECEBIMENTO|BETO-600-DINHEIRO-901|5",
                            "9|6|CLIENTE - CODIGO - VENCIMENTO|ANA  - 60 - 20/03/2024|25",
                            "9|6|CLIENTE - CODIGO - VENCIMENTO|BETO - 61 - 10/04/2024|40",
                        }));
    // The open items come by customer name.
    EXPECT_EQ(tabela(QStringLiteral("SELECT * FROM TempContaAReceber10 WHERE No_Grupo >= 9"), {"Ds_Lancamento"}),
              QStringList({"ANA  - 60 - 20/03/2024", "BETO - 61 - 10/04/2024", "ANA - 500 - 10/04/2024",
                           "BETO - 601 - 30/04/2024"}));
}

// Seven products make three rows, the last with two empty slots; a comma
// price is read as decimal; a label without a code gives its slot up, but in
// the third slot completes the row.
TEST_F(ConsultasDaEmpresaTest, EtiquetasTresPorLinha)
{
    const QStringList colunas{"Cd_Produto1", "Nm_Produto1", "Vl_Preco1", "Cd_CodBarras1", "Cd_Produto2", "Nm_Produto2",
                              "Vl_Preco2", "Cd_CodBarras2", "Cd_Produto3", "Nm_Produto3", "Vl_Preco3", "Cd_CodBarras3"};
    // The call leaves its labels in TempRelProduto5, and they are read from there. Ordering by the
    // first slot's code gives the rows a fixed order.
    const auto etiquetas = [&](const QString& lista) {
        dal.rsEtiquetaProdutos(lista);
        return tabela(QStringLiteral("SELECT * FROM TempRelProduto5 ORDER BY Cd_Produto1"), colunas);
    };
    // An entry is code;name;barcode;price, with entries separated by '|', while the columns put
    // the price before the barcode. The eighth field-like "extra" after the seventh price is
    // ignored, and the unused slots of the last row hold 0 and empty text.
    EXPECT_EQ(etiquetas(QStringLiteral("1;A;111;1,50|2;B;222;2.5|3;C;333;3|4;D;444;4|5;E;555;5|6;F;666;6|7;G;777;7;extra")),
              QStringList({"1|A|1.5|111|2|B|2.5|222|3|C|3|333", "4|D|4|444|5|E|5|555|6|F|6|666",
                           "7|G|7|777|0||0||0||0|"}));
    // The first entry has no code and is skipped, so product 1 takes slot one. The entry named Y
    // arrives when slots one and two are full: it stays there with code 0 and closes the row,
    // which makes product 3 start a new one.
    EXPECT_EQ(etiquetas(QStringLiteral(";X;000;9|1;A;111;1|2;B;222;2|;Y;;0|3;C;333;3")),
              QStringList({"1|A|1|111|2|B|2|222|0|Y|0|", "3|C|3|333|0||0||0||0|"}));
    EXPECT_TRUE(etiquetas(QString()).isEmpty());

    // The trailing '|' leaves an empty last entry with too few fields, and reading them fails with
    // the index error. A list that is empty as a whole is accepted, as the check above shows.
    const Erro curto = erroDe([&] { dal.rsEtiquetaProdutos(QStringLiteral("1;A;111;1|")); });
    EXPECT_EQ(curto.numero(), ErroNumero::IndiceForaDoIntervalo);
    EXPECT_TRUE(curto.fonte().endsWith(QLatin1String("DALEmpresaUsuaria.rsEtiquetaProdutos"))) << curto.fonte().toStdString();
    // A name of 41 characters must end in an error and not in a label with the name cut short.
    EXPECT_EQ(erroDe([&] { dal.rsEtiquetaProdutos(QStringLiteral("1;%1;1;1").arg(QString(41, u'N'))); }).numero(),
              ErroNumero::FalhaGenerica);
}

// The company of the system record; another company's nozzles do not count.
TEST_F(ConsultasDaEmpresaTest, ControleDeResponsabilidadeDosBicos)
{
    // Company 2 has both kinds from the start, so a query that ignored the company would answer
    // true even in the first case, where company 1 has no pumps.
    executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, No_TipoControleResponsabilidade) VALUES (2, 9, 1)"));
    executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, No_TipoControleResponsabilidade) VALUES (2, 8, 2)"));
    struct Caso {
        QList<int> tipos;
        bool trocaDeTurno, desbloqueio;
    };
    // Kind 1 answers for the shift change and kind 2 for unlocking the nozzle; kind 0 turns on
    // neither. One pump of the right kind is enough, and the two answers are independent.
    const Caso casos[] = {{{}, false, false}, {{0, 1}, true, false}, {{2}, false, true}, {{1, 2}, true, true}};
    for (const Caso& c : casos) {
        // Clears only company 1 between cases. The rows of company 2 must survive, or the
        // remaining cases would no longer test the filter.
        executar(QStringLiteral("DELETE FROM Bomba WHERE Cd_PessoaUsuaria = 1"));
        for (int i = 0; i < c.tipos.size(); ++i)
            executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, No_TipoControleResponsabilidade)"
                                    " VALUES (1, %1, %2)")
                         .arg(i + 1)
                         .arg(c.tipos[i]));
        EXPECT_EQ(dal.ExisteControleResponsabilidadePorTrocaTurno(), c.trocaDeTurno) << c.tipos.size();
        EXPECT_EQ(dal.ExisteControleResponsabilidadePorDesbloqueioDeBico(), c.desbloqueio) << c.tipos.size();
    }
}

// With no ledger row the answer is Data::zero() and not an error, so callers can tell "none yet"
// by that value.
TEST_F(ConsultasDaEmpresaTest, UltimoLmcDaEmpresa)
{
    EXPECT_EQ(dal.ObterDataUltimoLmc(), Data::zero());
    produto(1, 10, "GASOLINA");
    produto(2, 10, "GASOLINA");
    // The later date of company 1 is inserted first, so taking the last row written would give 1
    // March and fail. Company 2 has a still later date, which must not win.
    for (const auto& [empresa, data] : {std::pair{1, "2024-03-05"}, std::pair{1, "2024-03-01"}, std::pair{2, "2024-04-01"}})
        executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc) VALUES (%1, 10, '%2 00:00:00')")
                     .arg(empresa)
                     .arg(QLatin1String(data)));
    EXPECT_EQ(dal.ObterDataUltimoLmc(), dia("2024-03-05"));
}

// The earliest of the company's coupons, dispensings and ledger rows, its
// time dropped; another company's earlier rows do not count.
TEST_F(ConsultasDaEmpresaTest, PrimeiroDiaDeMovimentoDaEmpresa)
{
    EXPECT_EQ(dal.ObterDataPrimeiroMovimento(), Data::zero());
    produto(1, 10, "GASOLINA");
    // The cases build on each other: rows are never removed, so each expected date is the earliest
    // among all the rows inserted so far, and reordering the cases changes the answers. A null
    // primeiro means that no movement is expected yet.
    const struct {
        const char* caso;
        QString sql;
        const char* primeiro;
    } casos[] = {
        {"outra empresa", QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                         "Dt_Emissao) VALUES (2, 1, 1, '2024-01-01 00:00:00')"),
         nullptr},
        {"cupom", QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                 "Dt_Emissao) VALUES (1, 1, 1, '2024-03-10 00:00:00')"),
         "2024-03-10"},
        {"abastecimento antes, com hora", QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, "
                                                         "Cd_Abastecimento, Dt_Termino) VALUES (1, 1, "
                                                         "'2024-03-08 22:15:00')"),
         "2024-03-08"},
        {"cardex depois", QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, "
                                         "Dt_Emissao, No_Tipo) VALUES (1, 1, 10, '2024-03-09 00:00:00', 12)"),
         "2024-03-08"},
        {"cardex antes", QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, "
                                        "Dt_Emissao, No_Tipo) VALUES (1, 2, 10, '2024-02-29 00:00:00', 12)"),
         "2024-02-29"},
    };
    // The answer goes from none to 10 March, then to 8 March with 22:15 dropped, stays there when
    // 9 March is added, and ends at 29 February.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(c.sql);
        EXPECT_EQ(dal.ObterDataPrimeiroMovimento(), c.primeiro ? dia(c.primeiro) : Data::zero());
    }
}

// Reconciliations at the day's first second and at 23:59:30 count; the
// eve's last second and the next day's first do not.
TEST_F(ConsultasDaEmpresaTest, ConciliacoesDosSistemasDeTubulacaoNoDia)
{
    produto(1, 10, "GASOLINA");
    produto(1, 11, "ETANOL");
    // System 3 points to product 99, which does not exist, and is left out of the result. System 2
    // has a product but no reconciliation, and must appear with 0 instead of vanishing.
    for (const auto& [sistema, produto] : {std::pair{1, 10}, std::pair{2, 11}, std::pair{3, 99}})
        executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto) VALUES (1, %1, %2)")
                     .arg(sistema)
                     .arg(produto));
    // All four moments belong to system 1, so its count of 2 depends only on where the day begins
    // and ends.
    for (const char* momento : {"2024-03-10 00:00:00", "2024-03-10 23:59:30", "2024-03-11 00:00:00", "2024-03-09 23:59:59"})
        executar(QStringLiteral("INSERT INTO ConciliacaoEstoqueSisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao,"
                                " Dt_Conciliacao) VALUES (1, 1, '%1')")
                     .arg(QLatin1String(momento)));

    // The argument carries 14:00 on purpose: the method must widen it to the whole day, or the
    // reconciliation at midnight would be lost.
    EXPECT_EQ(linhas(dal.rsConciliacaoEstoqueSisTubulacao(Data::civil(QDate(2024, 3, 10), QTime(14, 0))),
                     {"Cd_SisTubulacao", "Nm_Produto", "Qt_Conciliacao"}),
              QStringList({"1|GASOLINA|2", "2|ETANOL|0"}));
}

}  // namespace
