/*
 * Drives DALCupomFiscal against a test database and checks both what it stores and what it leaves
 * in its record. The fixture seeds three products and two receipt types, and the tests add
 * coupons, items and receipts as plain rows. A test then keys the record shared with the DAL
 * through chave(), calls the method under test, and compares the outcome with columns read back by
 * separate SQL. Since that one record carries the key in and the result or the failure state out,
 * it is keyed again whenever a call may have cleared it.
 */
#include "CuponsDeTeste.h"

#include "DALCupomFiscal.h"

namespace {

using teste::data;
using teste::dia;
using teste::erroDe;
using teste::reais;
using teste::numeroDoErro;

// Google Test builds a new fixture object for each test, so record contents and the item cache of
// dal don't carry over from one test to the next.
class DALCupomFiscalTest : public teste::CuponsNoBanco<DALCupomFiscal> {
protected:
    void dados() override
    {
        // Product 10 is the one created with the extra true; the consumption test counts its
        // litres and ignores product 20. Product 30 has the service type, which lets the item test
        // separate goods from services.
        produto(10, "GASOLINA", TipoProdutos, true);
        produto(20, "AGUA", TipoProdutos);
        produto(30, "LAVAGEM", TipoServicos);
        // The case's own cash in place of the catalogue's.
        this->executar(QStringLiteral("DELETE FROM TipoRecebimento WHERE Cd_TipoRecebimento = 5"));
        // Values handed to inserir are SQL text, so strings bring their own quotes while numbers
        // go bare. Type 5 is the default of recebimento(); type 6 exists so that a filter by
        // receipt type has something to tell apart.
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", "5"}, {"Nm_TipoRecebimento", "'DINHEIRO'"}});
        inserir(QStringLiteral("TipoRecebimento"), {{"Cd_TipoRecebimento", "6"}, {"Nm_TipoRecebimento", "'CHEQUE'"}});
    }

    // Clears the DAL's own record and fills in the four key fields: company 1, printer, number and
    // issue day. The reference returned is that same record, so a field set through it is seen by
    // the next dal call. Call it before setting other fields, because Default() discards them.
    VOCupomFiscal& chave(int impressora, int numero, int d = 10)
    {
        VOCupomFiscal& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        // The cast narrows to eight bits, so printer numbers must stay within 0 to 255; 256 would
        // become 0.
        vo.No_Impressora = static_cast<uint8_t>(impressora);
        vo.No_CupomFiscal = numero;
        vo.setDt_Emissao(data(d));
        return vo;
    }

    // Stores a receipt without tying it to a coupon; ligar() does that. The value is written into
    // the SQL as given, so it needs a decimal point, as in "10.00".
    void recebimento(int empresa, int numero, int caixa, const char* valor, int tipo = 5)
    {
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                {"No_Recebimento", QString::number(numero)},
                                                {"Cd_Caixa", QString::number(caixa)},
                                                {"Cd_TipoRecebimento", QString::number(tipo)},
                                                {"Vl_Recebimento", QLatin1String(valor)}});
    }
    // Ties a receipt of company 1 to a coupon. The issue day is part of the coupon's key, so d has
    // to match the day the coupon was stored under; a coupon of day 5 needs an explicit 5.
    void ligar(int impressora, int cupomFiscal, int numero, int d = 10)
    {
        inserir(QStringLiteral("RecebimentoCupom"), {{"Cd_PessoaUsuaria", "1"},
                                                     {"No_Impressora", QString::number(impressora)},
                                                     {"No_CupomFiscal", QString::number(cupomFiscal)},
                                                     {"Dt_Emissao", dia(d)},
                                                     {"No_Recebimento", QString::number(numero)}});
    }
    // Reads one column straight from the table, so it sees rows marked as deleted and is
    // unaffected by the DAL's record. It selects by number alone, which means a test using it
    // should keep that number unique across printers and days.
    Variant coluna(const char* nome, int numero = 7)
    {
        return ler(QStringLiteral("SELECT %1 FROM CupomFiscal WHERE No_CupomFiscal = %2")
                       .arg(QLatin1String(nome), QString::number(numero)),
                   QLatin1String(nome));
    }
    // Gives a test a second company, under which a receipt can reuse a number of company 1.
    void segundaEmpresa()
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
    }
};

// ---- The coupon row ------------------------------------------------------------

TEST_F(DALCupomFiscalTest, IncluirEscreveCadaColunaPelaSuaRegra)
{
    // vo stays bound to the DAL's record for the whole test, including after the later chave()
    // call.
    VOCupomFiscal& vo = chave(1, 7);
    vo.Hr_Emissao = QStringLiteral("14:05:09");
    vo.Vl_TotProd = reais("1234.5678");
    vo.Vl_Total = reais("1234.5678");
    vo.Vl_DesAcr = reais("-10");
    // Forty characters in total, 8 plus 32, to go past the column's limit, with an apostrophe that
    // has to survive the trip through SQL.
    vo.Nm_IdCliente = QStringLiteral("D'AVILA ") + QString(32, QLatin1Char('X'));
    vo.Tp_Venda = Tp_VendaAcertadaSemEmissaoNF;
    vo.Fl_IssRetido = true;
    vo.Id_Empenho = QStringLiteral("  ");
    dal.Incluir();

    EXPECT_TRUE(coluna("Cd_Veiculo").ehNull());
    EXPECT_EQ(coluna("FL_Fechada").paraString(), QString());
    // The two totals start from the same 1234.5678 but are inserted with different precision:
    // three decimals for the products, 1234.568, and two for the coupon, 1234.57.
    EXPECT_EQ(coluna("Vl_TotProd").paraCurrency(), reais("1234.568"));
    EXPECT_EQ(coluna("Vl_Total").paraCurrency(), reais("1234.57"));
    EXPECT_EQ(coluna("Vl_DesAcr").paraCurrency(), reais("-10"));
    // The name is cut to 30 characters: the 8 of the prefix plus 22 of the 32 X's.
    EXPECT_EQ(coluna("Nm_IdCliente").paraString(), (QStringLiteral("D'AVILA ") + QString(22, QLatin1Char('X'))));
    // On insert an unset closing date is stored as the zero date and an invoice number of 0 as
    // Null. The update further down turns both around, so code reading these columns must cope
    // with either form.
    EXPECT_TRUE(Data::ehZero(coluna("Dt_Fechamento").paraData()));
    EXPECT_TRUE(coluna("No_NF").ehNull());
    EXPECT_TRUE(coluna("Cd_Caixa").ehNull());
    EXPECT_EQ(coluna("Tp_Venda").paraLong(), 21);
    EXPECT_TRUE(coluna("Fl_IssRetido").paraBoolean());
    EXPECT_FALSE(coluna("Ic_Excluido").paraBoolean());

    // The update copies the record: zero dates become Null, No_NF 0 stays 0,
    // a blank commitment Null.
    vo.Id_Empenho = QStringLiteral("  ");
    dal.Alterar(false);
    EXPECT_TRUE(coluna("Dt_Fechamento").ehNull());
    EXPECT_EQ(coluna("No_NF").paraLong(), 0);
    EXPECT_TRUE(coluna("Id_Empenho").ehNull());

    // Wipes the record while keeping the key, so the values compared next can come only from the
    // database.
    chave(1, 7);
    dal.Consultar(false);
    EXPECT_EQ(vo.Hr_Emissao, QStringLiteral("14:05:09"));
    EXPECT_EQ(vo.Tp_Venda, Tp_VendaAcertadaSemEmissaoNF);
    // All four decimals are back although the insert had stored 1234.57: the update wrote the
    // amount again without rounding it to two places.
    EXPECT_EQ(vo.Vl_Total, reais("1234.5678"));
}

// Saving a coupon moves its linked receipts to the coupon's Cd_Caixa, on insert as well as on
// update. The match needs company and link together: receipt 50 of company 2 shares the number and
// receipt 52 shares the company, and both must stay at 2.
TEST_F(DALCupomFiscalTest, GravarLevaOsRecebimentosParaOCaixaDoCupom)
{
    segundaEmpresa();
    recebimento(1, 50, 2, "10.00");
    recebimento(1, 51, 3, "5.00");
    recebimento(2, 50, 2, "1.00");  // same number, another company
    recebimento(1, 52, 2, "1.00");  // not linked
    // The links are in place before the coupon row exists, so the insert itself already has
    // receipts to move.
    ligar(1, 7, 50);
    ligar(1, 7, 51);

    chave(1, 7).Cd_Caixa = 3;
    dal.Incluir();
    const auto caixa = [&](int empresa, int numero) {
        return ler(QStringLiteral("SELECT Cd_Caixa FROM Recebimento WHERE Cd_PessoaUsuaria = %1 "
                                  "AND No_Recebimento = %2")
                       .arg(empresa)
                       .arg(numero),
                   QStringLiteral("Cd_Caixa"))
            .paraLong();
    };
    EXPECT_EQ(caixa(1, 50), 3);
    EXPECT_EQ(caixa(1, 51), 3);
    EXPECT_EQ(caixa(2, 50), 2);
    EXPECT_EQ(caixa(1, 52), 2);

    dal.ObVO().Cd_Caixa = 4;
    dal.Alterar(false);
    EXPECT_EQ(caixa(1, 50), 4);
    EXPECT_EQ(caixa(1, 52), 2);
}

// Deleting sets Ic_Excluido and keeps the row, so coluna() still finds it while the DAL's own read
// reports RegistroNaoEncontrado.
TEST_F(DALCupomFiscalTest, ExcluirMarcaALinhaQueDeixaDeSerLida)
{
    cupom(1, 7, dia(10), {{"Vl_Total", "9.00"}});
    chave(1, 7);
    dal.Excluir();
    EXPECT_TRUE(coluna("Ic_Excluido").paraBoolean());

    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        // The record is keyed again on each pass, and the 1.00 acts as a marker. After the failed
        // read it is gone when restaurar is true and still there when it is false.
        chave(1, 7).Vl_Total = reais("1.00");
        const Erro e = erroDe([&] { dal.Consultar(restaurar); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(CupomFiscal)"));
        // The method's label appears twice in the error source, joined by a comma, so a change to
        // how errors are passed on shows up here.
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALCupomFiscal.Consultar,  -> DALCupomFiscal.Consultar"));
        EXPECT_EQ(dal.ObVO().Vl_Total, restaurar ? Currency() : reais("1.00"));
    }
    // A save of a deleted coupon finds no live row and keeps the record.
    chave(1, 7).Vl_Total = reais("1.00");
    EXPECT_EQ(numeroDoErro([&] { dal.Alterar(true); }), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(dal.ObVO().Vl_Total, reais("1.00"));
}

// A zero issue date is enough to make the key incomplete. Each call must then fail with
// ChaveNaoInformada and leave the stored coupon as it was, which the two column checks after the
// loop confirm.
TEST_F(DALCupomFiscalTest, ChaveIncompletaRecusaSemTocarOBanco)
{
    cupom(1, 7, dia(10));
    struct Caso {
        const char* membro;
        std::function<void(DALCupomFiscal&)> chamar;
        // True where the refusal also resets the record, so that total and number return to 0.
        // ExcluirRecebimentos is the exception and leaves the 3.00 and number 7 in place.
        bool restaura;
    };
    const Caso casos[] = {
        {"Excluir", [](DALCupomFiscal& d) { d.Excluir(); }, true},
        {"GravarConsumoCombustivel", [](DALCupomFiscal& d) { d.GravarConsumoCombustivel(12.5f); }, true},
        {"AlterarParaFaturado", [](DALCupomFiscal& d) { d.AlterarParaFaturado(9, data(1), 2, data(2), data(3)); },
         true},
        {"ExcluirRecebimentos", [](DALCupomFiscal& d) { d.ExcluirRecebimentos(); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.membro);
        // Has to run inside the loop, because the call before may have cleared the record.
        VOCupomFiscal& vo = chave(1, 7);
        vo.setDt_Emissao(Data::zero());
        vo.Vl_Total = reais("3.00");
        const Erro e = erroDe([&] { c.chamar(dal); });
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
        const QString rotulo = QStringLiteral(" -> DALCupomFiscal.") + QLatin1String(c.membro);
        EXPECT_EQ(e.fonte(), rotulo + QStringLiteral(", ") + rotulo);
        EXPECT_EQ(vo.Vl_Total, c.restaura ? Currency() : reais("3.00"));
        EXPECT_EQ(vo.No_CupomFiscal, c.restaura ? 0 : 7);
    }
    EXPECT_FALSE(coluna("Ic_Excluido").paraBoolean());
    EXPECT_TRUE(coluna("Cd_ContaAReceber").ehNull());
}

// The printer's last coupon of a movement day is found whichever calendar
// day it was issued on: the day's own till 02:00 of the next, none of the
// next day's movement, a coupon stored without its day on its issue day.
TEST_F(DALCupomFiscalTest, UltimoCupomDoMovimentoDaImpressora)
{
    // The numbers are stored out of order, and deleted coupons 10 and 13 as well as printer 2's
    // coupon 11 act as decoys. For day 10 the answer is 12, issued at 00:20 on day 11 but
    // belonging to movement day 10; deleted 13 is later still and must not win.
    cupom(1, 7, dia(10), {{"Hr_Emissao", "'09:00:00'"}});
    cupom(1, 9, dia(10), {{"Hr_Emissao", "'18:30:00'"}});
    cupom(1, 8, dia(10), {{"Hr_Emissao", "'12:00:00'"}});
    cupom(1, 10, dia(10), {{"Hr_Emissao", "'23:50:00'"}, {"Ic_Excluido", "1"}});
    cupom(2, 11, dia(10), {{"Hr_Emissao", "'23:30:00'"}});
    cupom(1, 12, dia(11), {{"Hr_Emissao", "'00:20:00'"}}, dia(10));
    cupom(1, 13, dia(11), {{"Hr_Emissao", "'01:59:00'"}, {"Ic_Excluido", "1"}}, dia(10));
    cupom(1, 14, dia(11), {{"Hr_Emissao", "'02:30:00'"}});
    cupom(1, 15, dia(12), {{"Hr_Emissao", "'07:00:00'"}}, DALModulo::DateSemHoraToSql(Data::zero()));
    cupom(1, 16, dia(13), {{"Hr_Emissao", "'00:10:00'"}}, dia(12));

    const std::pair<int, int> ultimos[] = {{10, 12}, {11, 14}, {12, 16}};
    for (const auto& [movimento, numero] : ultimos) {
        // The number is left at 0 since it is what the search has to find; the printer comes from
        // the record and the movement day from the argument.
        chave(1, 0);
        dal.ConsultarUltimo(data(movimento));
        EXPECT_EQ(dal.ObVO().No_CupomFiscal, numero) << movimento;
    }
    EXPECT_EQ(dal.ObVO().Hr_Emissao, QStringLiteral("00:10:00"));

    // No coupon belongs to day 9, so the search fails and also clears the record, key included:
    // the company falls from 1 to 0.
    chave(1, 0, 12).Vl_Total = reais("1.00");
    EXPECT_EQ(numeroDoErro([&] { dal.ConsultarUltimo(data(9)); }), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(dal.ObVO().Vl_Total, Currency());
    EXPECT_EQ(dal.ObVO().Cd_PessoaUsuaria, 0);
}

// A coupon's issue day in its movement day, by printer and number: the day
// after for one past midnight, the movement day for one not stored.
TEST_F(DALCupomFiscalTest, EmissaoDoCupomNoMovimento)
{
    cupom(1, 12, dia(11), {{"Hr_Emissao", "'00:20:00'"}}, dia(10));
    cupom(2, 12, dia(10), {{"Hr_Emissao", "'20:00:00'"}});
    cupom(1, 9, dia(10), {{"Hr_Emissao", "'18:30:00'"}});
    cupom(1, 9, dia(3), {{"Hr_Emissao", "'18:30:00'"}});
    // The record's own issue day is set to 1, which matches no stored coupon, so the answer must
    // come from the movement day passed in. Printer 2 has a coupon 12 issued on day 10, and
    // picking that one would give 10 instead of 11.
    chave(1, 12, 1);
    EXPECT_EQ(dal.EmissaoNoMovimento(data(10)), data(11));
    // Number 9 is stored for days 3 and 10, and the movement day decides between them.
    chave(1, 9, 1);
    EXPECT_EQ(dal.EmissaoNoMovimento(data(10)), data(10));
    chave(1, 13, 1);
    EXPECT_EQ(dal.EmissaoNoMovimento(data(10)), data(10));
}

// ---- Items and receipts ----------------------------------------------------------

TEST_F(DALCupomFiscalTest, ItensPorSelecaoComCacheAteUmaGravacao)
{
    cupom(1, 7, dia(10));
    // Item 2 is stored before item 1, so the lists below also prove the order by item number.
    item(1, 7, dia(10), 2, 30, "1", "10.00");
    item(1, 7, dia(10), 1, 10, "20", "2.50");
    item(1, 7, dia(10), 3, 20, "1", "2.00", {{"Ic_Excluido", "1"}});
    // With no product row this item has neither name nor type. It is absent from the goods and
    // services lists but must remain in the full list, shown as "4:-".
    item(1, 7, dia(10), 4, 99, "1", "1.00");  // its product row is missing
    cupom(1, 8, dia(10));
    item(1, 8, dia(10), 1, 20, "1", "2.00");
    chave(1, 7);

    const auto itens = [](const DALCupomFiscal::Recordset& rs) {
        QStringList l;
        // Rewinds first, because the set may be shared and an earlier walk may have left it at its
        // end.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            l << rs->valor(QStringLiteral("No_Item")).paraString() + QLatin1Char(':')
                     + (rs->valor(QStringLiteral("Nm_Produto")).ehNull() ? QStringLiteral("-") : rs->valor(QStringLiteral("Nm_Produto")).paraString());
        return l;
    };
    EXPECT_EQ(itens(dal.ConsultarItens(SomenteProdutos, false)), (QStringList{"1:GASOLINA"}));
    EXPECT_EQ(itens(dal.Rs_ItensServicos()), (QStringList{"2:LAVAGEM"}));
    const DALCupomFiscal::Recordset todos = dal.Rs_ItensTodos();
    EXPECT_EQ(itens(todos), (QStringList{"1:GASOLINA", "2:LAVAGEM", "4:-"}));
    EXPECT_TRUE(dal.Ic_adoRsItensAtualizado());

    // A new item stays unseen while the cache is current.
    item(1, 7, dia(10), 5, 20, "1", "2.00");
    // Compares the handle itself: a current cache returns the same set, not an equal copy.
    EXPECT_EQ(dal.adorsItens(), todos);
    // Passing true reads the items again and finds four: 1, 2, 4 and the new 5. Item 3 stays out
    // as deleted.
    EXPECT_EQ(dal.ConsultarItens(TodosItens, true)->RecordCount(), 4);

    item(1, 7, dia(10), 6, 20, "1", "2.00");
    // Saving the coupon marks the cached items as stale, so the next access reads items 1, 2, 4, 5
    // and 6.
    dal.Alterar(false);
    EXPECT_FALSE(dal.Ic_adoRsItensAtualizado());
    EXPECT_EQ(dal.Rs_ItensTodos()->RecordCount(), 5);
    // The set handed out before stays the caller's.
    EXPECT_EQ(todos->RecordCount(), 3);

    item(1, 7, dia(10), 7, 20, "1", "2.00");
    // Clearing the flag by hand has the same effect as a save: the next access picks up item 7.
    dal.setIc_adoRsItensAtualizado(false);
    EXPECT_EQ(dal.Rs_ItensTodos()->RecordCount(), 6);
}

// Receipts are reached through their links. Coupon 7 owns 10.00 and 5.50, so its total is 15.50,
// and deleting its receipts removes the links as well as the receipt rows while receipt 52 stays.
TEST_F(DALCupomFiscalTest, RecebimentosDoCupomListadosSomadosEExcluidos)
{
    cupom(1, 7, dia(10));
    cupom(1, 8, dia(10));
    recebimento(1, 50, 1, "10.00");
    recebimento(1, 51, 1, "5.50", 6);
    recebimento(1, 52, 1, "3.00");
    ligar(1, 7, 50);
    ligar(1, 7, 51);
    ligar(1, 8, 52);

    chave(1, 8, 10);
    // Coupon 8 loses its link while receipt 52 remains. A coupon without receipts gives a zero
    // total and an empty set, and the delete still returns true with all three receipts left
    // standing.
    executar(QStringLiteral("DELETE FROM RecebimentoCupom WHERE No_Recebimento = 52"));
    EXPECT_EQ(dal.ConsultarTotalRecebimentos(), Currency());
    EXPECT_TRUE(dal.adorsRecebimentos().Eof());
    EXPECT_TRUE(dal.ExcluirRecebimentos());
    EXPECT_EQ(contar(QStringLiteral("Recebimento")), 3);

    chave(1, 7);
    EXPECT_EQ(dal.ConsultarTotalRecebimentos(), reais("15.50"));
    db::Recordset rs = dal.adorsRecebimentos();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.valor(QStringLiteral("Nm_TipoRecebimento")).paraString().isEmpty());
    EXPECT_EQ(rs.Fields(QStringLiteral("Vl_Recebimento")).Name(), QStringLiteral("Vl_Recebimento"));
    rs.Close();

    EXPECT_TRUE(dal.ExcluirRecebimentos());
    EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom")), 0);
    EXPECT_EQ(contar(QStringLiteral("Recebimento WHERE No_Recebimento IN (50, 51)")), 0);
    EXPECT_EQ(contar(QStringLiteral("Recebimento")), 1);
}

// ---- Queries ----------------------------------------------------------------------

TEST_F(DALCupomFiscalTest, CuponsDesdeOUltimoMovimento)
{
    cupom(1, 3, dia(9));
    cupom(1, 5, dia(10), {{"Ic_CupomConcluido", "1"}});
    cupom(1, 4, dia(11));
    cupom(1, 6, dia(11), {{"Ic_Excluido", "1"}});
    cupom(2, 1, dia(11));
    chave(1, 0);
    db::Recordset rs = dal.Rs_CuponsNaoConcluidos(data(10), 1);
    QList<int> numeros;
    for (; !rs.Eof(); rs.MoveNext())
        numeros << rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
    // The list starts at day 10 inclusive, which drops coupon 3, and runs by number rather than by
    // day: 4 of day 11 comes before 5 of day 10. Coupon 5 is listed even though it is marked
    // concluded; deleted 6 and printer 2's coupon are not.
    EXPECT_EQ(numeros, (QList<int>{4, 5}));
}

TEST_F(DALCupomFiscalTest, ConsumoDeCombustivelDoVeiculo)
{
    // Stores one sale of vehicle ABC1234 as a coupon with its odometer reading and a single item.
    // A reading of "0" stands for none.
    const auto venda = [&](int impressora, int numero, int d, const char* km, int produto, const char* litros) {
        cupom(impressora, numero, dia(d), {{"Cd_Veiculo", "'ABC1234'"}, {"No_Km", QLatin1String(km)},
                                           {"Hr_Emissao", "'10:00:00'"}});
        item(impressora, numero, dia(d), 1, produto, litros, "2.50");
    };
    venda(1, 20, 1, "1000", 10, "40");
    venda(2, 21, 2, "1500", 10, "30");  // another printer counts too
    venda(1, 22, 3, "1700", 20, "1");   // shop goods only: not a fill
    venda(1, 90, 4, "1800", 10, "10");  // a higher number of an earlier day: left out
    venda(1, 23, 4, "0", 10, "10");     // no odometer
    // Coupon 30 holds 25 + 5 = 30 litres of product 10. Adding the 2 units of product 20, or the
    // 99 litres of printer 2's coupon 30, would break the expected quantity.
    venda(1, 30, 5, "2000", 10, "25");
    item(1, 30, dia(5), 2, 10, "5", "2.50");
    item(1, 30, dia(5), 3, 20, "2", "2.50");
    cupom(2, 30, dia(5));  // the same number on another printer
    item(2, 30, dia(5), 1, 10, "99", "2.50");

    VOCupomFiscal& vo = chave(1, 30, 5);
    vo.Cd_Veiculo = QStringLiteral("ABC1234");
    // Of the earlier coupons, 1000 and 1500 qualify, and the later one, from the other printer,
    // wins.
    EXPECT_EQ(dal.No_UltimoKm(), 1500);
    EXPECT_FLOAT_EQ(dal.Qt_Combustivel(), 30.0f);

    dal.GravarConsumoCombustivel(20.0f);
    // The consumption is written on every item of the coupon, including the one for shop goods,
    // hence three rows.
    EXPECT_EQ(contar(QStringLiteral("ItemCupomFiscal WHERE No_CupomFiscal = 30 AND No_Impressora = 1 "
                                    "AND Qt_KmPorLitro = 20")),
              3);
    // Coupon 20 is the vehicle's first, so there is no earlier reading and the result is 0, not an
    // error.
    chave(1, 20, 1).Cd_Veiculo = QStringLiteral("ABC1234");
    EXPECT_EQ(dal.No_UltimoKm(), 0);
    // The apostrophe must not break the query; a plate without sales simply yields 0 for both
    // figures.
    chave(1, 22, 3).Cd_Veiculo = QStringLiteral("O'NEIL");
    EXPECT_EQ(dal.No_UltimoKm(), 0);
    EXPECT_EQ(dal.Qt_Combustivel(), 0.0f);
}

TEST_F(DALCupomFiscalTest, CuponsSemNotaParaFaturar)
{
    segundaEmpresa();
    // Type 21 is the value the first test reads back for Tp_VendaAcertadaSemEmissaoNF. Here the
    // missing invoice is stored as 0 and on coupon 2 as Null, and both must count as not invoiced;
    // coupon 3 fails on the type and coupon 4 on invoice 77.
    const teste::Colunas acertado{{"Tp_Venda", "21"}, {"No_NF", "0"}, {"Cd_Cliente", "8"}};
    cupom(1, 1, dia(1), acertado);
    item(1, 1, dia(1), 1, 10, "40", "2.50");
    cupom(1, 2, dia(5), {{"Tp_Venda", "21"}});  // no invoice as Null
    item(1, 2, dia(5), 1, 10, "10", "2.50");
    item(1, 2, dia(5), 2, 20, "50", "1.00");
    cupom(1, 3, dia(5), {{"Tp_Venda", "22"}});
    item(1, 3, dia(5), 1, 10, "5", "2.50");
    cupom(1, 4, dia(5), {{"Tp_Venda", "21"}, {"No_NF", "77"}});
    item(1, 4, dia(5), 1, 10, "5", "2.50");
    recebimento(1, 60, 1, "10.00", 6);
    ligar(1, 2, 60, 5);

    struct Caso {
        const char* nome;
        int produto;
        QDateTime de, ate;
        const char* qtDe;
        const char* qtAte;
        int cliente, tipo, itens;
        QStringList esperado;  // coupon:item total, by total
    };
    const QDateTime z = Data::zero();
    // Totals come from quantity times price: 40 x 2.50 = 100 for coupon 1, and 10 x 2.50 = 25 and
    // 50 x 1.00 = 50 for coupon 2. A zero argument turns its filter off, with two twists: a start
    // date without an end date is ignored, while a starting quantity of 10 with an end of 0 makes
    // an impossible range and returns nothing.
    const Caso casos[] = {
        {"sem filtro", 0, z, z, "0", "0", 0, 0, 0, {"2:25", "2:50", "1:100"}},
        {"so a data inicial", 0, data(5), z, "0", "0", 0, 0, 0, {"2:25", "2:50", "1:100"}},
        {"periodo", 0, data(2), data(6), "0", "0", 0, 0, 0, {"2:25", "2:50"}},
        {"produto", 10, z, z, "0", "0", 0, 0, 0, {"2:25", "1:100"}},
        {"quantidade inicial sem final", 0, z, z, "10", "0", 0, 0, 0, {}},
        {"quantidade ate 50", 0, z, z, "0", "50", 0, 0, 0, {"2:25", "2:50", "1:100"}},
        {"quantidade ate 20", 0, z, z, "0", "20", 0, 0, 0, {"2:25"}},
        {"cliente", 0, z, z, "0", "0", 8, 0, 0, {"1:100"}},
        {"tipo de recebimento", 0, z, z, "0", "0", 0, 6, 0, {"2:25", "2:50"}},
        {"numero de itens", 0, z, z, "0", "0", 0, 0, 2, {"2:25", "2:50"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The 1 is the company, and the Currency() among the filters is a zero amount that no case
        // varies.
        db::Recordset rs = dal.CuponsSemEmissaoDeNfRs(1, c.produto, c.de, c.ate, reais(c.qtDe), reais(c.qtAte),
                                                      Currency(), c.cliente, c.tipo, c.itens);
        QStringList linhas;
        for (; !rs.Eof(); rs.MoveNext())
            linhas << rs.valor(QStringLiteral("No_CupomFiscal")).paraString() + QLatin1Char(':')
                          + QString::number(rs.valor(QStringLiteral("Vl_Total")).paraDouble());
        EXPECT_EQ(linhas, c.esperado);
    }
}

TEST_F(DALCupomFiscalTest, ListasDeCodigosSoAceitamInteiros)
{
    cupom(1, 1, dia(1));
    item(1, 1, dia(1), 1, 10, "40", "2.50", {{"Cd_LancamentoCardex", "301"}, {"Cd_Abastecimento", "901"}});
    item(1, 1, dia(1), 2, 10, "10", "2.50", {{"Cd_LancamentoCardex", "302"}, {"Cd_Abastecimento", "902"}});
    item(1, 1, dia(1), 3, 20, "1", "3.00", {{"Cd_LancamentoCardex", "303"}, {"Cd_Abastecimento", "903"}});

    EXPECT_EQ(dal.ItensPeloKardexRs(QStringLiteral("301, 303")).RecordCount(), 2);
    // Entries 301 and 302 are the same product, so they merge into one row: 40 + 10 = 50 units,
    // worth 50 x 2.50 = 125.
    db::Recordset somados = dal.ItensPeloKardexSomadosPorProdutoRs(QStringLiteral("301,302"));
    ASSERT_EQ(somados.RecordCount(), 1);
    EXPECT_EQ(somados.valor(QStringLiteral("SomaDeQt_Unidade")).paraDouble(), 50.0);
    EXPECT_EQ(somados.valor(QStringLiteral("Vl_Total")).paraCurrency(), reais("125"));
    db::Recordset porAbastecimento = dal.ObterItensPeloCodigoAbastecimento(QStringLiteral("901,902,903"));
    EXPECT_EQ(porAbastecimento.RecordCount(), 2);
    EXPECT_EQ(dal.ObterCuponsFiscaisPeloCodigoAbastecimento(QStringLiteral("901,903")).RecordCount(), 1);

    // Besides SQL text, an empty list, a trailing comma and a number ending in a letter are
    // refused with ArgumentoInvalido. A space after a comma is fine, as "301, 303" shows above.
    for (const char* lista : {"301) OR (1=1", "", "301,", "3a"}) {
        SCOPED_TRACE(lista);
        EXPECT_EQ(numeroDoErro([&] { dal.ItensPeloKardexRs(QLatin1String(lista)); }), ErroNumero::ArgumentoInvalido);
    }
}

// Billing changes the row and not the record: FL_Fechada becomes "S" in the table while vo keeps
// "N". The coupon is marked as deleted beforehand, and the update reaches it all the same.
TEST_F(DALCupomFiscalTest, FaturarMarcaALinhaENaoORegistro)
{
    cupom(1, 7, dia(10), {{"FL_Fechada", "'N'"}, {"Ic_Excluido", "1"}});
    VOCupomFiscal& vo = chave(1, 7);
    vo.FL_Fechada = QStringLiteral("N");
    // The first argument ends up in Cd_ContaAReceber, the fourth in Dt_Vencimento and the last in
    // Dt_Fechamento; the dates differ so that a swap would be noticed.
    dal.AlterarParaFaturado(900, data(20), 4, data(30), data(25));
    EXPECT_EQ(vo.FL_Fechada, QStringLiteral("N"));
    EXPECT_EQ(coluna("FL_Fechada").paraString(), QStringLiteral("S"));
    EXPECT_EQ(coluna("Cd_ContaAReceber").paraLong(), 900);
    EXPECT_EQ(coluna("Dt_Vencimento").paraData(), data(30));
    EXPECT_EQ(coluna("Dt_Fechamento").paraData(), data(25));
}

TEST_F(DALCupomFiscalTest, AbastecimentosDoCupom)
{
    // The pump nozzle and the fuelling share the address '04', which is how the result can show
    // pump 3 for fuelling 901.
    inserir(QStringLiteral("Bomba"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Bomba", "3"}, {"De_EnderecoLogicoBico", "'04'"},
                                      {"Ds_Bomba", "'B2'"}, {"Ds_Bico", "'04'"}});
    inserir(QStringLiteral("Abastecimento"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Abastecimento", "901"},
                                              {"De_EnderecoLogicoBico", "'04'"},
                                              {"No_EncerranteFechamento", "1040.5"}, {"Qt_Litros", "40.5"}});
    cupom(1, 7, dia(10));
    item(1, 7, dia(10), 1, 10, "40.5", "2.50", {{"Cd_Abastecimento", "901"}});
    // Without a fuelling code this item adds no row to the result.
    item(1, 7, dia(10), 2, 20, "1", "2.50");
    chave(1, 7);
    db::Recordset rs = dal.rsAbastecimentos();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Bomba")).paraLong(), 3);
    EXPECT_EQ(rs.valor(QStringLiteral("Ds_Bico")).paraString(), QStringLiteral("04"));
    // The opening reading isn't stored; it is the closing reading less the litres, 1040.5 - 40.5 =
    // 1000.
    EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("No_EncerranteAbertura")).paraDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble(), 1040.5);
}

}  // namespace
