/*
 * Checks the consolidated stock, one row per product and day with its balance, average cost and
 * recoverable tax, taken from the ledger or from the product's initial figures. There are two ways
 * to build a day: construir() lists the products, which also reseeds the day, and then writes each
 * one, while PreparaEstoqueConsolidadoFechado does it in one call and reports its progress. Tests
 * seed with produto() and kardex(), run one or both builds and compare the table as text through
 * linhas(). The rest covers the deletes, the day's listing and the current stock filtered by sign.
 */
#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "Connection.h"
#include "DALEmpresaUsuaria.h"

#include <algorithm>

namespace {

using produtos::dia;

// Midnight of 5 March 2024; the first test writes the same day out in full and places its ledger
// rows around it.
const QDateTime referencia = dia(5);

// The closed build's progress as "iniciar", "total=n", "passo=k".
class AndamentoAnotado : public DALEmpresaUsuaria::AndamentoDaPreparacao {
public:
    // One list for the three kinds of call, so that their order is checked along with their
    // arguments.
    QStringList chamadas;
    void iniciar() override { chamadas << QStringLiteral("iniciar"); }
    void definirTotal(int produtos) override { chamadas << QStringLiteral("total=%1").arg(produtos); }
    void passo(int contador) override { chamadas << QStringLiteral("passo=%1").arg(contador); }
};

class DALEstoqueConsolidadoTest : public BancoComDAL<DALEmpresaUsuaria> {
protected:
    void dados() override
    {
        dal.ObVO().setCd_PessoaUsuaria(1);
        produtos::cadastrosBasicos(sistema.ConnectionDb());
        // Group 1 comes from the basic records and shows as LUBRIFICANTES in the listing test.
        // Group 2 sorts before it by name, which tells an order by name from one by code.
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (2, 'BEBIDAS')"));
    }

    // A product of company 1 in the group, with its initial figures; a cost
    // or credit of -1 is left Null.
    void produto(int32_t codigo, double estoqueInicial, double custoInicial = -1, double credInicial = -1,
                 TipoProdutoServico tipo = TipoProdutos, int grupo = 1)
    {
        produtos::Produto p = produtos::produto(codigo, 0, tipo);
        p.estoqueInicial = estoqueInicial;
        // The price equals the code, so product 12 shows a price of 12 in the listing.
        p.preco = Currency::deDouble(codigo);
        produtos::inserir(sistema.ConnectionDb(), p);
        // Any negative value becomes Null, not only -1, so this helper cannot store a negative
        // cost or credit.
        const auto numeroOuNulo = [](double v) { return v < 0 ? QStringLiteral("Null") : DialetoSql::number(v); };
        executar(QStringLiteral("UPDATE Produto SET Vl_CustoMedioInicial = %1, Vl_CredIcmsMedioInicial = %2,"
                                " Cd_GrupoProduto = %3 WHERE Cd_Produto = %4")
                     .arg(numeroOuNulo(custoInicial), numeroOuNulo(credInicial))
                     .arg(grupo)
                     .arg(codigo));
    }

    // A ledger row at an exact moment (the ledger's own writer stores the day alone).
    void kardex(int32_t numero, int32_t produto, const QDateTime& momento, double estoque, double custo = 2,
                double cred = 0.5)
    {
        // Qt_Estoque is the balance after the entry, and the builds copy it instead of adding up
        // movements: the quantity is fixed at 1 here while the balances are free to jump from 8 to
        // 40.
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao,"
                                " Nm_Doc, No_Tipo, Qt_Unidade, Vl_Unitario, Tx_Icms, Qt_Estoque, Vl_CustoMedio,"
                                " Vl_CredIcmsMedio) VALUES (1, %1, %2, %3, 'TESTE', 1, 1, 1, 0, %4, %5, %6)")
                     .arg(numero)
                     .arg(produto)
                     .arg(DialetoSql::dateTime(momento), DialetoSql::number(estoque), DialetoSql::number(custo),
                          DialetoSql::number(cred)));
    }

    // The day's rows as "product: stock cost credit", by product; "-" for Null.
    QStringList linhas(const QDateTime& d = referencia)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM EstoqueConsolidado WHERE Dt_Referencia = %1 ORDER BY Cd_Produto")
                    .arg(DialetoSql::date(d)),
                &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        // Null and 0 must stay apart in the text, because the reseeding keeps Nulls while the
        // closed build writes zeros.
        const auto texto = [&](const char* campo) {
            const Variant v = rs.valor(QLatin1String(campo));
            return v.ehNull() ? QStringLiteral("-") : QString::number(v.paraDouble());
        };
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1: %2 %3 %4")
                     .arg(rs.valor(QStringLiteral("Cd_Produto")).paraLong())
                     .arg(texto("Qt_Estoque"), texto("Vl_CustoMedio"), texto("Vl_IcmsRecuperar"));
        return r;
    }

    // Sorts what it reads, so a comparison made through it says which products came but nothing
    // about their order.
    static QList<int32_t> codigos(db::Recordset rs, const char* campo = "Cd_Produto")
    {
        QList<int32_t> r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.valor(QLatin1String(campo)).paraLong();
        std::sort(r.begin(), r.end());
        return r;
    }

    // The full build's data-access steps for every listed product.
    void construir(int32_t limite = 1000)
    {
        // The list is fetched once, before the first step, and fetching it is what puts the day's
        // rows at their initial figures. Each step then overwrites one product; those not listed
        // keep the seed. The default limit of 1000 lies above every ledger number used in these
        // tests.
        for (int32_t codigo : codigos(dal.rsProdutosComVendaNoCardexAtePeriodo(referencia)))
            dal.BuscaEGravaEstoqueConsolidado(referencia, codigo, limite);
    }
};

// The day is its midnight, as the ledger stores days alone: a row stamped at
// 00:00:00 of the day counts, one stamped later that day falls after it. Both
// builds agree.
TEST_F(DALEstoqueConsolidadoTest, ODiaTerminaNaSuaMeiaNoite)
{
    produto(10, 5, 1, 0.1);
    kardex(1, 10, dia(4, 3, 2024, QTime(0, 0)), 6);
    kardex(2, 10, dia(4, 3, 2024, QTime(23, 59, 59)), 7);
    kardex(3, 10, dia(5, 3, 2024, QTime(0, 0)), 8, 2.25, 0.75);
    kardex(4, 10, dia(5, 3, 2024, QTime(23, 59, 59)), 9);
    kardex(5, 10, dia(6, 3, 2024, QTime(0, 0)), 10);
    produto(11, 3, 1.5, 0.2);
    kardex(6, 11, dia(5, 3, 2024, QTime(23, 59, 59)), 30);
    kardex(7, 11, dia(6, 3, 2024, QTime(0, 0)), 31);
    produto(12, 4, 1, 0);
    kardex(8, 12, dia(4, 3, 2024, QTime(23, 59, 59)), 40, 3, 0.25);

    // Product 11 is not listed, as its first ledger row falls at 23:59:59 of the day, already past
    // the bound.
    EXPECT_EQ(codigos(dal.rsProdutosComVendaNoCardexAtePeriodo(referencia)), (QList<int32_t>{10, 12}));
    construir();
    // Product 10 takes the row of 00:00:00 on the 5th, balance 8, and not the later 9 or 10.
    // Product 11 stays at its initial 3, and product 12 takes the 40 of the eve's last second.
    const QStringList esperado{QStringLiteral("10: 8 2.25 0.75"), QStringLiteral("11: 3 1.5 0.2"),
                               QStringLiteral("12: 40 3 0.25")};
    EXPECT_EQ(linhas(), esperado);

    AndamentoAnotado andamento;
    // The closed build runs over the rows the first one left, so equal lines also show that it
    // replaces the day instead of adding to it.
    dal.PreparaEstoqueConsolidadoFechado(referencia, andamento);
    EXPECT_EQ(linhas(), esperado);
}

// The latest row of the day is the highest-numbered one; rows numbered past
// the bound are left out, and a product with all its rows past it keeps its
// initial figures. Building the day again replaces it.
TEST_F(DALEstoqueConsolidadoTest, OLimiteDeLancamentosDecideOUltimoDoDia)
{
    produto(10, 5, 1, 0);
    kardex(20, 10, dia(5), 8);
    kardex(21, 10, dia(5), 9);
    // The highest number but an earlier date: the date decides first and the number only breaks
    // ties within a day, so the first build still takes the 9 of row 21.
    kardex(30, 10, dia(3), 1);
    produto(11, 2, 1, 0);
    kardex(25, 11, dia(1), 7);

    construir();
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("10: 9 2 0.5"), QStringLiteral("11: 7 2 0.5")}));
    // The limit is inclusive: row 20 still counts and gives 8, while 21, 25 and 30 fall out, which
    // leaves product 11 at its initial figures.
    construir(20);
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("10: 8 2 0.5"), QStringLiteral("11: 2 1 0")}));
}

// Reseeding writes every goods product of the system record's company at its
// initial figures, Nulls kept; services and other days stay out.
TEST_F(DALEstoqueConsolidadoTest, ReinicioDoDiaComOsValoresIniciais)
{
    produto(10, 5);
    produto(11, 0, 1, 0, TipoServicos);
    produto(12, 0, 0.5, 0.1, TipoProdutos, 2);
    // The 99 must be replaced by the reseeding, and the 77 belongs to another day and must survive
    // it.
    executar(QStringLiteral("INSERT INTO EstoqueConsolidado (Cd_PessoaUsuaria, Dt_Referencia, Cd_Produto, Qt_Estoque)"
                            " VALUES (1, %1, 10, 99), (1, %2, 12, 77)")
                 .arg(DialetoSql::date(referencia), DialetoSql::date(dia(4))));
    // Called for its side effect: the ledger is empty, so no product comes back, yet the day is
    // reseeded all the same.
    EXPECT_TRUE(codigos(dal.rsProdutosComVendaNoCardexAtePeriodo(referencia)).isEmpty());
    // Product 11 is a service and gets no row; product 12 gets one in spite of its zero stock.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("10: 5 - -"), QStringLiteral("12: 0 0.5 0.1")}));
    EXPECT_EQ(linhas(dia(4)), QStringList{QStringLiteral("12: 77 - -")});
}

// A Null among the latest row's figures has nothing to write: the step fails.
TEST_F(DALEstoqueConsolidadoTest, FiguraNulaNoKardexFalha)
{
    produto(10, 5);
    kardex(1, 10, dia(5), 8);
    executar(QStringLiteral("UPDATE Cardex SET Vl_CredIcmsMedio = Null"));
    // The result is dropped; the call is needed only to seed the day's row that the next step
    // would update.
    dal.rsProdutosComVendaNoCardexAtePeriodo(referencia);
    const Erro e = teste::erroDe([&] { dal.BuscaEGravaEstoqueConsolidado(referencia, 10, 1000); });
    EXPECT_EQ(e.numero(), ErroNumero::UsoInvalidoDeNull);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("DALEmpresaUsuaria.BuscaEGravaEstoqueConsolidado")))
        << e.fonte().toStdString();
    // Still the initial figures: the failed step did not write even the balance and cost that were
    // present.
    EXPECT_EQ(linhas(), QStringList{QStringLiteral("10: 5 - -")});
}

TEST_F(DALEstoqueConsolidadoTest, ApagaSoOEstoqueIgualAZero)
{
    for (int32_t codigo : {10, 11, 12, 13})
        produto(codigo, 0);
    // Product 12 has a Null stock, which is not equal to zero in SQL and so survives, like the
    // negative one; product 13 has a zero on another day.
    executar(QStringLiteral("INSERT INTO EstoqueConsolidado (Cd_PessoaUsuaria, Dt_Referencia, Cd_Produto, Qt_Estoque)"
                            " VALUES (1, %1, 10, 0), (1, %1, 11, -2), (1, %1, 12, Null), (1, %2, 13, 0)")
                 .arg(DialetoSql::date(referencia), DialetoSql::date(dia(4))));
    dal.ApagaEstoqueConsolidadoIgualZero(referencia);
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("11: -2 - -"), QStringLiteral("12: - - -")}));
    EXPECT_EQ(linhas(dia(4)).size(), 1);
    // Without the zero condition the whole day goes, the Null row included.
    dal.ApagaEstoqueConsolidado(referencia);
    EXPECT_TRUE(linhas().isEmpty());
}

// The list joins the product and its group (an ungrouped product is left
// out), totals to cents, and orders as asked.
TEST_F(DALEstoqueConsolidadoTest, ListaDoDiaComGrupoETotal)
{
    produto(10, 0, -1, -1, TipoProdutos, 2);
    produto(11, 0);
    produto(12, 0);
    executar(QStringLiteral("UPDATE Produto SET Nm_Produto = 'AGUA' WHERE Cd_Produto = 12"));
    executar(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = Null WHERE Cd_Produto = 11"));
    executar(QStringLiteral("INSERT INTO EstoqueConsolidado (Cd_PessoaUsuaria, Dt_Referencia, Cd_Produto, Qt_Estoque,"
                            " Vl_CustoMedio) VALUES (1, %1, 10, 3, 1.3333), (1, %1, 11, 1, 1), (1, %1, 12, 2.5, 0.125)")
                 .arg(DialetoSql::date(referencia)));

    db::Recordset porNome = dal.rsEstoqueConsolidado(referencia, orderByEstoqueConsolidadoNm_GrupoENm_Produto);
    QStringList r;
    for (; !porNome.Eof(); porNome.MoveNext())
        r << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(porNome.valor(QStringLiteral("Nm_GrupoProduto")).paraString(),
                      QString::number(porNome.valor(QStringLiteral("Cd_Produto")).paraLong()),
                      porNome.valor(QStringLiteral("Nm_Produto")).paraString(),
                      QString::number(porNome.valor(QStringLiteral("Vl_Preco")).paraDouble()),
                      QString::number(porNome.valor(QStringLiteral("Vl_Total")).paraDouble()));
    // Totals are rounded to cents: 3 x 1.3333 = 3.9999 gives 4, and 2.5 x 0.125 = 0.3125 gives
    // 0.31. The group name orders first, or AGUA would come ahead of PRODUTO 10.
    EXPECT_EQ(r, (QStringList{QStringLiteral("BEBIDAS 10 PRODUTO 10 10 4"),
                              QStringLiteral("LUBRIFICANTES 12 AGUA 12 0.31")}));
    EXPECT_EQ(codigos(dal.rsEstoqueConsolidado(referencia, orderByEstoqueConsolidadoCd_Produto)),
              (QList<int32_t>{10, 12}));
    // codigos() sorts its result, so the order by code is checked here on the first row of a fresh
    // recordset.
    db::Recordset porCodigo = dal.rsEstoqueConsolidado(referencia, orderByEstoqueConsolidadoCd_Produto);
    EXPECT_EQ(porCodigo.valor(QStringLiteral("Cd_Produto")).paraLong(), 10);
}

// The closed build: every grouped product, services too, at the ledger's
// figure, else the initial one, else 0; the window hears of each product.
TEST_F(DALEstoqueConsolidadoTest, PreparaFechadoComRecuosEAndamento)
{
    produto(10, 5, -1, 0.3);
    kardex(1, 10, dia(2), 8, 2.5, 0.4);
    produto(11, 6, -1, -1, TipoServicos);
    produto(12, 7);
    executar(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = Null WHERE Cd_Produto = 12"));
    produto(13, 0, 0.5, 0.1);
    // A leftover row of the ungrouped product 12: the build must clear it and not write it again.
    executar(QStringLiteral("INSERT INTO EstoqueConsolidado (Cd_PessoaUsuaria, Dt_Referencia, Cd_Produto, Qt_Estoque)"
                            " VALUES (1, %1, 12, 50)")
                 .arg(DialetoSql::date(referencia)));

    AndamentoAnotado andamento;
    dal.PreparaEstoqueConsolidadoFechado(referencia, andamento);
    // Product 11 has no ledger row and Null initial cost and credit, so it falls through to 0 for
    // both; unlike the reseeding, this build takes services and leaves no Null.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("10: 8 2.5 0.4"), QStringLiteral("11: 6 0 0"),
                                     QStringLiteral("13: 0 0.5 0.1")}));
    // The total is 3 because product 12 is not counted, and the steps run from 1 up to that total.
    EXPECT_EQ(andamento.chamadas, (QStringList{QStringLiteral("iniciar"), QStringLiteral("total=3"),
                                               QStringLiteral("passo=1"), QStringLiteral("passo=2"),
                                               QStringLiteral("passo=3")}));
    // The connection serves later commands too, so its timeout must read 30 once the build is
    // over.
    EXPECT_EQ(sistema.ConnectionDb().CommandTimeout(), 30);
}

// The day's figures are money, four places on both engines: the ledger's
// six rounded as the server rounds them, halves away from zero, whether the
// day is built or prepared closed.
TEST_F(DALEstoqueConsolidadoTest, FigurasDoDiaNasQuatroCasasDoDinheiroEmCadaMotor)
{
    // The initial figures differ from the ledger's, so a build that missed the ledger row could
    // not pass.
    produto(10, 5, 1, 0.1);
    kardex(1, 10, dia(2), 8.123456, 1.615594, 0.683429);
    const auto guardadas = [&] {
        // The comparison runs inside the database, on the stored values themselves: 8.123456 must
        // be there as 8.1235, 1.615594 as 1.6156 and 0.683429 as 0.6834. Any figure kept with six
        // places makes the count 0.
        const Variant n = ler(QStringLiteral("SELECT COUNT(*) AS n FROM EstoqueConsolidado WHERE Cd_Produto = 10 "
                                             "AND Qt_Estoque = 8.1235 AND Vl_CustoMedio = 1.6156 "
                                             "AND Vl_IcmsRecuperar = 0.6834 AND Dt_Referencia = %1")
                                  .arg(DialetoSql::date(referencia)),
                              QStringLiteral("n"));
        return n.paraLong();
    };
    construir();
    EXPECT_EQ(guardadas(), 1) << linhas().join(QLatin1Char('|')).toStdString();
    AndamentoAnotado andamento;
    dal.PreparaEstoqueConsolidadoFechado(referencia, andamento);
    EXPECT_EQ(guardadas(), 1) << linhas().join(QLatin1Char('|')).toStdString();
}

TEST_F(DALEstoqueConsolidadoTest, EstoqueAtualPeloSinal)
{
    // The -0.5 would become zero if the stock were cut to a whole number before its sign is
    // tested.
    const std::pair<int32_t, double> estoques[] = {{10, -2}, {11, 0}, {12, 3}, {13, -0.5}};
    for (const auto& [codigo, estoque] : estoques)
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(codigo, estoque));
    // The new name puts product 13 ahead of the others, so the expected order by name differs from
    // the order by code.
    executar(QStringLiteral("UPDATE Produto SET Nm_Produto = 'A' WHERE Cd_Produto = 13"));
    struct Caso {
        bool negativo, positivo, zero;
        QList<int32_t> esperado;  // in name order
    };
    // The flags add up: negative with zero gives both sets. With none set there is no filter, and
    // the result is the same as with all three.
    const Caso casos[] = {
        {true, false, false, {13, 10}},     {false, true, false, {12}},
        {false, false, true, {11}},         {true, false, true, {13, 10, 11}},
        {true, true, true, {13, 10, 11, 12}}, {false, false, false, {13, 10, 11, 12}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.negativo << c.positivo << c.zero);
        db::Recordset rs = dal.rsEstoqueAtual(c.negativo, c.positivo, c.zero);
        QList<int32_t> r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.valor(QStringLiteral("Cd_Produto")).paraLong();
        // Compared unsorted, so the order by name is part of what each case checks.
        EXPECT_EQ(r, c.esperado);
    }
}

}  // namespace
