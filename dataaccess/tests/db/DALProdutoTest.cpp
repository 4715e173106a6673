/*
 * Exercises DALProduto on a database seeded with products 10 and 11: search, insert, update and
 * delete, then the stock ledger queries and the sums of fuellings. The DAL object reads its key
 * from its own record, which lives on between calls, so a test calls chave before it turns to
 * another product. Ledger rows, pumps, fuellings and coupons are inserted directly, and the
 * results are checked through the returned record, a Recordset or a SELECT on the table.
 */
#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "Connection.h"
#include "DALProduto.h"
#include "Recordset.h"

namespace {

using produtos::dia;
using teste::erroDe;
using teste::numeroDoErro;

class DALProdutoTest : public BancoComDAL<DALProduto> {
protected:
    DALProdutoTest() = default;

    // The bar codes let the search tests tell the products apart, and the opening stock of 4 is
    // what product 10 falls back on when no ledger entry precedes the day asked for.
    void dados() override
    {
        produtos::cadastrosBasicos(con());
        produtos::empresa(con(), 2);
        produtos::Produto oleo = produtos::produto(10, 12);
        oleo.codBarras = QStringLiteral("789100");
        oleo.estoqueInicial = 4;
        produtos::inserir(con(), oleo);
        produtos::Produto outro = produtos::produto(11, 0);
        outro.codBarras = QStringLiteral("789200");
        produtos::inserir(con(), outro);
    }

    db::Connection& con() { return sistema.ConnectionDb(); }

    // Default comes first so that nothing loaded or set by an earlier call, such as a bar code or
    // a cost, leaks into the next search. The reference is to the DAL object's own record: fields
    // set through it are the ones Incluir writes.
    VOProduto& chave(int32_t empresa, int32_t codigo, const QString& codBarras = {})
    {
        VOProduto& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Cd_Produto = codigo;
        vo.Cd_CodBarras = codBarras;
        return vo;
    }

    // The balance is stored as the caller gives it, not worked out from the quantity, so a test
    // can choose figures that show which row was read. The average cost equals the unit value for
    // the same reason.
    void lancar(int32_t codigo, int32_t produto, const QDateTime& data, No_TipoEstoqueEnum tipo, double quantidade,
                double unitario, double estoque)
    {
        produtos::Lancamento l = produtos::lancamento(codigo, produto, data, tipo, quantidade);
        l.unitario = unitario;
        l.estoque = estoque;
        l.custoMedio = unitario;
        produtos::inserir(con(), l);
    }

    int linhas(db::Recordset rs) { return static_cast<int>(rs.RecordCount()); }
};

TEST_F(DALProdutoTest, ProcuraPelaChaveOuPeloCodigoDeBarras)
{
    // With company and code both given, the bar code is ignored: it belongs to product 11, yet
    // product 10 is found.
    chave(1, 10, QStringLiteral("789200"));
    EXPECT_EQ(dal.Consultar().Nm_Produto, QStringLiteral("PRODUTO 10"));

    // Company 0 leaves the key incomplete, so the bar code decides: 789200 finds product 11 in
    // spite of code 10, and the record comes back with company 1.
    chave(0, 10, QStringLiteral("789200"));
    EXPECT_EQ(dal.Consultar().Cd_Produto, 11);
    EXPECT_EQ(dal.ObVO().Cd_PessoaUsuaria, 1);

    // The leading space is not trimmed, so the code of product 10 does not match. The failed
    // search also leaves the record's bar code empty.
    chave(0, 0, QStringLiteral(" 789100"));
    const Erro e = erroDe([&] { dal.Consultar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(Produto)"));
    EXPECT_TRUE(dal.ObVO().Cd_CodBarras.isEmpty());

    // A company with neither product code nor bar code is an error of its own, distinct from a row
    // not found.
    chave(1, 0);
    EXPECT_EQ(numeroDoErro([&] { dal.Consultar(); }), ErroNumero::ChaveNaoInformada);
}

// The newest purchase's unit value, whatever the sales after it; 0 without
// a purchase.
TEST_F(DALProdutoTest, UltimoCustoEOValorDaCompraMaisRecente)
{
    // Product 10 is bought at 3.10 on the 1st and at 3.25 on the 3rd; its sale at 9.99 on the 4th
    // is newer but is no purchase, so 3.25 is expected. Product 11 has a sale only.
    lancar(1, 10, dia(1), EntradaCompras, 5, 3.10, 5);
    lancar(2, 10, dia(3), EntradaCompras, 5, 3.25, 10);
    lancar(3, 10, dia(4), SaidaVendas, 1, 9.99, 9);
    lancar(4, 11, dia(4), SaidaVendas, 1, 9.99, -1);
    chave(1, 10);
    EXPECT_EQ(dal.Consultar().Vl_CustoUltimo, Currency::deDouble(3.25));

    // With false as second argument the last cost is not looked up again: the 7 set by hand
    // survives where a full search would bring back 3.25.
    dal.ObVO().Vl_CustoUltimo = Currency::deInteiro(7);
    EXPECT_EQ(dal.Consultar(false, false).Vl_CustoUltimo, Currency::deInteiro(7));

    chave(1, 11);
    EXPECT_EQ(dal.Consultar().Vl_CustoUltimo, Currency());
}

TEST_F(DALProdutoTest, SalvarPedeNovoPrecoATodasAsBombasDoProduto)
{
    // Two pumps of product 10 and one of product 11, all unflagged. The count of 2 together with
    // pump 3 still at 0 shows that exactly the product's own pumps were flagged.
    con().Execute(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, Cd_Produto, Fl_AlterarPrecoAutomacao) "
                                 "VALUES (1, 1, 10, 0), (1, 2, 10, 0), (1, 3, 11, 0)"));
    chave(1, 10);
    // Loads the whole row, so Alterar writes back the same values: the pumps are flagged even
    // though the price has not changed.
    dal.Consultar();
    dal.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Bomba WHERE Fl_AlterarPrecoAutomacao <> 0"),
                  QStringLiteral("n")).paraLong(),
              2);
    EXPECT_EQ(ler(QStringLiteral("SELECT Fl_AlterarPrecoAutomacao AS f FROM Bomba WHERE Cd_Bomba = 3"),
                  QStringLiteral("f")).paraLong(),
              0);

    // No row: nothing flagged.
    con().Execute(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 0"));
    chave(1, 99);
    EXPECT_EQ(numeroDoErro([&] { dal.Alterar(); }), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Bomba WHERE Fl_AlterarPrecoAutomacao <> 0"),
                  QStringLiteral("n")).paraLong(),
              0);
}

TEST_F(DALProdutoTest, IncluirEExcluir)
{
    // Inserted with company 0, yet found below under company 1.
    VOProduto& vo = chave(0, 50);
    vo.Nm_Produto = QStringLiteral("FILTRO");
    vo.setCd_GrupoProduto(1);
    vo.setCd_Natureza(1);
    vo.Vl_Preco = Currency::deDouble(12.5);
    dal.Incluir();
    // A text never set is stored as Null, not as an empty string.
    EXPECT_TRUE(ler(QStringLiteral("SELECT Ds_CalculoValorTotal FROM Produto WHERE Cd_Produto = 50"),
                    QStringLiteral("Ds_CalculoValorTotal")).ehNull());
    chave(1, 50);
    EXPECT_EQ(dal.Consultar().Vl_Preco, Currency::deDouble(12.5));
    dal.Excluir();
    EXPECT_EQ(numeroDoErro([&] { dal.Consultar(); }), ErroNumero::RegistroNaoEncontrado);
}

TEST_F(DALProdutoTest, UltimoEstoqueAntesDoDia)
{
    // No check below expects -1, so a stock or cost that the call failed to write would show up.
    float estoque = -1, custo = -1, credito = -1;
    chave(1, 10);
    // Only rows on the day or after: the initial figures (a Null cost is 0).
    lancar(1, 10, dia(5), EntradaCompras, 3, 2.0, 7);
    // The entry of the 5th is left out even when the moment asked for is 23:59:59 of that day:
    // only the day counts, and it is itself excluded.
    EXPECT_TRUE(dal.UltimoEstoqueDeKardexAtualizado(dia(5, 3, 2024, QTime(23, 59, 59)), estoque, custo, credito));
    EXPECT_FLOAT_EQ(estoque, 4);
    EXPECT_FLOAT_EQ(custo, 0);

    // Two rows on the last day before: the higher entry code.
    lancar(3, 10, dia(2), EntradaCompras, 1, 2.5, 9);
    // Entry 2 goes in after entry 3, so taking the row inserted last would give 8 and not 9.
    lancar(2, 10, dia(2), EntradaCompras, 1, 2.0, 8);
    // The highest code but an earlier day: the day is compared first, and the code only settles
    // ties within it.
    lancar(4, 10, dia(1), EntradaCompras, 1, 1.0, 1);
    EXPECT_TRUE(dal.UltimoEstoqueDeKardexAtualizado(dia(5), estoque, custo, credito));
    EXPECT_FLOAT_EQ(estoque, 9);
    EXPECT_FLOAT_EQ(custo, 2.5);

    chave(1, 0);
    EXPECT_EQ(numeroDoErro([&] { dal.UltimoEstoqueDeKardexAtualizado(dia(5), estoque, custo, credito); }),
              ErroNumero::ChaveNaoInformada);
}

TEST_F(DALProdutoTest, EstoqueNoFimDoDiaELancamentosDoPeriodo)
{
    // The balances run 3, 0 and -1, so each row can be told by its stock.
    lancar(1, 10, dia(5), EntradaCompras, 3, 2.0, 3);
    lancar(2, 10, dia(7), SaidaVendas, 3, 2.0, 0);
    lancar(3, 10, dia(8), SaidaVendas, 1, 2.0, -1);
    chave(1, 10);

    // Here the day asked for is included, unlike in UltimoEstoqueDeKardexAtualizado: the entry of
    // the 5th gives 3.
    db::Recordset rs = dal.rsEstoque(dia(5, 3, 2024, QTime(23, 59, 59)));
    ASSERT_FALSE(rs.Eof());
    EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("Qt_Estoque")).paraDouble(), 3);
    EXPECT_EQ(rs.valor(QStringLiteral("Nm_GrupoProduto")).paraString(), QStringLiteral("LUBRIFICANTES"));
    // Before the first entry the set is empty; the opening stock of 4 does not stand in for a row.
    EXPECT_TRUE(dal.rsEstoque(dia(4)).Eof());

    // Both ends belong to the period: the entries of the 5th and the 7th are counted, that of the
    // 8th is not.
    EXPECT_EQ(linhas(dal.rsKardex(dia(5), dia(7))), 2);
    // The time of day is dropped from both bounds; otherwise a start at 23:59:59 would lose the
    // entry of the 5th.
    EXPECT_EQ(linhas(dal.rsKardex(dia(5, 3, 2024, QTime(23, 59, 59)), dia(7, 3, 2024, QTime(23, 59, 59)))), 2);
    // A period that ends before it starts gives no rows and raises no error.
    EXPECT_EQ(linhas(dal.rsKardex(dia(7), dia(5))), 0);
    // Only the balance of -1 is negative; the row that reaches exactly 0 does not count.
    EXPECT_EQ(linhas(dal.rsKardexNegativo(dia(1), dia(31))), 1);
}

// A fuelling of nozzle "01" (product 10) ended at 23:30 on the 5th and was
// sold, settled, on a coupon of the 6th; another of the 5th was never sold.
TEST_F(DALProdutoTest, AbastecimentosVendidosEmCupomDeOutroDia)
{
    // A fuelling carries a nozzle address and no product; the pump row is what ties address "01"
    // to product 10.
    con().Execute(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, Cd_Produto) "
                                 "VALUES (1, 1, '01', 10)"));
    con().Execute(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                                 "Qt_Litros, Dt_Termino, Ic_Baixado) VALUES (1, 1, '01', 20.5, %1, 1), "
                                 "(1, 2, '01', 7, %2, 0), (1, 3, '01', 3, %3, 1)")
                      .arg(DialetoSql::dateTime(dia(5, 3, 2024, QTime(23, 30))),
                           DialetoSql::dateTime(dia(5, 3, 2024, QTime(10, 0))),
                           DialetoSql::dateTime(dia(6, 3, 2024, QTime(0, 0)))));
    con().Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                 "Dt_Emissao) VALUES (1, 1, 500, %1)")
                      .arg(DialetoSql::date(dia(6))));
    // Both items are on the coupon of the 6th. Fuelling 1 ended the day before, so its 20.5 litres
    // are the difference between the days; fuelling 3 ended on the 6th itself and its 3 litres
    // must stay out of both sums.
    con().Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                 "Dt_Emissao, No_Item, Cd_Produto, Cd_Abastecimento) VALUES (1, 1, 500, %1, 1, 10, 1), "
                                 "(1, 1, 500, %1, 2, 10, 3)")
                      .arg(DialetoSql::date(dia(6))));
    chave(1, 10);
    // The sum comes back as one value, Null and not 0 when no fuelling matches.
    const auto soma = [](db::Recordset rs) { return rs.valor(QStringLiteral("SomaDeQt_Litros")); };
    // The same 20.5 litres seen from each side: from the 5th, when they were pumped, and from the
    // 6th, when they were sold.
    EXPECT_DOUBLE_EQ(soma(dal.rsSomaDeAbastecimentoDoDiaBaixadoEmOutraData(dia(5))).paraDouble(), 20.5);
    EXPECT_DOUBLE_EQ(soma(dal.rsSomaDeAbastecimentoDeOutraDataBaixadoNoDia(dia(6))).paraDouble(), 20.5);
    // The fuelling that ended at midnight on the 6th belongs to the 6th.
    EXPECT_TRUE(soma(dal.rsSomaDeAbastecimentoDoDiaBaixadoEmOutraData(dia(6))).ehNull());
    EXPECT_TRUE(soma(dal.rsSomaDeAbastecimentoDeOutraDataBaixadoNoDia(dia(5))).ehNull());
}

}  // namespace

// Fuellings of nozzle "01" (product 10), each with a litre count of its own
// power of two, so the sum names those counted as the book's and not yet the
// ledger's by the day's end.
TEST_F(DALProdutoTest, AbastecimentosAindaNoKardexNoFimDoDia)
{
    con().Execute(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, Cd_Produto) "
                                 "VALUES (1, 1, '01', 10), (1, 2, '02', 11)"));
    const struct {
        int codigo;
        const char* bico;
        int litros;
        QDateTime termino;
        int baixado;
        int afericao;
    } abastecimentos[] = {
        {1, "01", 1, dia(5, 3, 2024, QTime(23, 55)), 0, 0},     // on the pump list
        {2, "01", 2, dia(4, 3, 2024, QTime(23, 55)), 0, 0},     // on the list since the day before
        {3, "01", 4, dia(6, 3, 2024, QTime(0, 0)), 0, 0},       // ended the next day
        {4, "01", 8, dia(5, 3, 2024, QTime(10, 0)), 0, 1},      // a calibration
        {5, "01", 16, dia(5, 3, 2024, QTime(11, 0)), 1, 0},     // settled without a coupon
        {6, "01", 32, dia(5, 3, 2024, QTime(12, 0)), 1, 0},     // on two coupons of the 6th
        {7, "01", 64, dia(4, 3, 2024, QTime(12, 0)), 1, 0},     // of the 4th, on a coupon of the 6th
        {8, "01", 128, dia(5, 3, 2024, QTime(13, 0)), 1, 0},    // its ledger row of the 5th
        {9, "01", 256, dia(5, 3, 2024, QTime(14, 0)), 1, 0},    // on a deleted item
        {10, "02", 512, dia(5, 3, 2024, QTime(15, 0)), 0, 0},   // another product's nozzle
        {11, "01", 1024, dia(5, 3, 2024, QTime(16, 0)), 1, 0},  // on a cancelled coupon
    };
    for (const auto& a : abastecimentos)
        con().Execute(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, "
                                     "De_EnderecoLogicoBico, Qt_Litros, Dt_Termino, Ic_Baixado, Ic_Afericao) "
                                     "VALUES (1, %1, '%2', %3, %4, %5, %6)")
                          .arg(a.codigo)
                          .arg(QLatin1String(a.bico))
                          .arg(a.litros)
                          .arg(DialetoSql::dateTime(a.termino))
                          .arg(a.baixado)
                          .arg(a.afericao));
    // Adds a coupon of printer 1 on day d of March; excluido marks it cancelled, as with 502.
    const auto cupom = [&](int numero, int d, int excluido) {
        con().Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                     "Dt_Emissao, Ic_Excluido) VALUES (1, 1, %1, %2, %3)")
                          .arg(numero)
                          .arg(DialetoSql::date(dia(d)))
                          .arg(excluido));
    };
    cupom(500, 6, 0);
    cupom(501, 6, 0);
    cupom(502, 6, 1);
    cupom(400, 5, 0);
    // Coupon, item, fuelling, ledger row and its day, item deleted.
    const int itens[][6] = {{500, 1, 6, 100, 6, 0}, {501, 1, 6, 101, 6, 0}, {500, 2, 7, 102, 6, 0},
                            {400, 1, 8, 103, 5, 0}, {500, 3, 9, 104, 6, 1}, {502, 1, 11, 105, 6, 0}};
    for (const auto& i : itens) {
        // The ledger row goes in with the code the item names in Cd_LancamentoCardex and on its
        // own day, which decides whether the fuelling has reached the ledger by the day asked for.
        lancar(i[3], 10, dia(i[4]), SaidaVendas, 1, 2.0, 0);
        con().Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                     "Dt_Emissao, No_Item, Cd_Produto, Cd_Abastecimento, Cd_LancamentoCardex, "
                                     "Ic_Excluido) VALUES (1, 1, %1, %2, %3, 10, %4, %5, %6)")
                          .arg(i[0])
                          .arg(DialetoSql::date(dia(i[0] == 400 ? 5 : 6)))
                          .arg(i[1])
                          .arg(i[2])
                          .arg(i[3])
                          .arg(i[5]));
    }
    chave(1, 10);
    const auto soma = [&](int d) {
        return dal.rsSomaDeAbastecimentoAindaNoKardex(dia(d)).valor(QStringLiteral("SomaDeQt_Litros"));
    };
    // The sum is 99. Fuellings 1 and 2 are still unsettled, while 6 and 7 were pumped by the 5th
    // but entered the ledger on the 6th. An extra 4 would mean the next day's fuelling was
    // counted, an extra 128 one already in the ledger.
    EXPECT_DOUBLE_EQ(soma(5).paraDouble(), 1 + 2 + 32 + 64);
    // By the end of the 4th only fuellings 2 and 7 had ended; that 7 was settled later does not
    // remove it.
    EXPECT_DOUBLE_EQ(soma(4).paraDouble(), 2 + 64);
    // On the 6th the 32 and 64 litres drop out, as their ledger rows are of that day, and the 4
    // litres that ended at its midnight come in.
    EXPECT_DOUBLE_EQ(soma(6).paraDouble(), 1 + 2 + 4);
    // No fuelling had ended by the 3rd, so the sum is Null.
    EXPECT_TRUE(soma(3).ehNull());
}
