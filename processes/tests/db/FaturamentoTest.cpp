/*
 * Tests how pending credit coupons become a receivable, both by group (Faturar) and by hand-picked
 * coupons (FaturamentoSeletivo). A test inserts coupons through the fixture, bills them, then
 * compares the stored receivable and coupons with dates and amounts worked out by hand. Failure
 * tests catch the error with erroDe and then call desfazer, because a failed billing leaves its
 * transaction open until the caller cancels it. Further tests bill from a second station, before
 * this one or at the same moment, and record the calls made to the progress window.
 */
#include "FaturamentoDeTeste.h"

#include "../../../business/tests/AndamentoGravado.h"
#include "ErroLancado.h"
#include "GatilhoNoSQLite.h"

#include <algorithm>
#include <functional>
#include <latch>
#include <thread>

namespace {

using teste::erroDe;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class FaturamentoTest : public FaturamentoDeTeste {};

// The automatic screen lists the pending groups and bills one: exactly that
// customer's coupons closed and due on the group's dates become one
// receivable, committed.
TEST_F(FaturamentoTest, FaturarUmGrupoDeCuponsPendentes)
{
    // Coupons 1 and 2 form the group to be billed, 60 + 40.5 = 100.5, and show that sale types 12
    // and 11 go together. Each of the others differs from them in a way that must keep it out.
    pendente({.numero = 1, .total = "60"});
    pendente({.numero = 2, .total = "40.5", .tpVenda = 11});
    pendente({.numero = 3, .total = "7", .vencimento = dia(25)});             // another due date
    pendente({.numero = 4, .total = "8", .tpVenda = 21});                     // not a credit sale
    pendente({.numero = 5, .total = "9", .fechada = "S"});                    // already closed
    pendente({.numero = 6, .cliente = 8, .total = "11"});                     // another customer
    pendente({.numero = 7, .total = "12", .fechamento = dia(6)});             // closed after the date
    cliente(9, "Oficina Norte", "33.444.555/0001-01");
    // Customer 9 did not exist when preparar set Cd_CarCob for the customers, so it is set here;
    // the sales restriction is then what sets coupon 8 apart.
    executar(QStringLiteral("UPDATE Cliente SET Cd_CarCob = 2, No_RestricaoDeVenda = 3 WHERE Cd_Cliente = 9"));
    pendente({.numero = 8, .cliente = 9, .total = "13"});                     // barred from selling
    pendente({.numero = 9, .total = "14", .fechamento = dia(5), .vencimento = dia(22)});  // closed on the date

    // The selective list has no limit on the closing day, so coupon 7, closed on 06/03, is offered
    // here although the group list below leaves it out.
    db::Recordset escolhiveis = faturamento.CuponsAFaturaSeletivoRs(1, 7);
    QList<int32_t> pendentes;
    for (; !escolhiveis.Eof(); escolhiveis.MoveNext()) {
        pendentes << escolhiveis.valor(QStringLiteral("No_CupomFiscal")).paraLong();
        EXPECT_EQ(escolhiveis.valor(QStringLiteral("Cd_CarCob")).paraLong(), 2);
    }
    // Sorted so that the check does not depend on the order of the query's rows.
    std::sort(pendentes.begin(), pendentes.end());
    EXPECT_EQ(pendentes, QList<int32_t>({1, 2, 3, 7, 9}));

    // Groups closed up to and including 05/03: coupon 9, closed that very day, is in, and coupon
    // 7, closed on 06/03, is out. Customer 9 does not appear at all.
    db::Recordset grupos = faturamento.CuponsAFaturaRs(1, dia(5));
    QStringList vistos;
    for (; !grupos.Eof(); grupos.MoveNext())
        vistos << QStringLiteral("%1 %2 %3")
                      .arg(grupos.valor(QStringLiteral("Nm_Pessoa")).paraString(),
                           grupos.valor(QStringLiteral("Dt_Vencimento")).paraData().toString(QStringLiteral("dd/MM")),
                           grupos.valor(QStringLiteral("SomaDeVl_TotalLiquido")).paraCurrency().paraTextoSql());
    // By name, then closing day: the coupon closed on the billing's day last.
    EXPECT_EQ(vistos, QStringList({"Auto Posto Sul 20/03 11", "Transportes Lima 20/03 100.5",
                                   "Transportes Lima 25/03 7", "Transportes Lima 22/03 14"}));

    // Customer, closing day and due day pick the group; 5 is the employee recorded on the coupons
    // and the receivable, and the last argument is the group's total.
    const int32_t conta = faturamento.Faturar(7, dia(4), dia(20), Tp_ImpNfEnumNao, 5, dinheiro("100.5"));
    ASSERT_NE(conta, 0);
    EXPECT_EQ(cuponsDaConta(conta), QList<int32_t>({1, 2}));
    // The effective closing is the day of the billing, 05/03, not the coupon's own closing day,
    // 04/03.
    EXPECT_EQ(doCupom(1, "Dt_EfeFechamento").paraData(), dia(5));
    EXPECT_EQ(doCupom(2, "Cd_FuncionarioEfeFechamento").paraLong(), 5);
    // Still without a receivable: the billing may not touch coupons outside its group, even those
    // of the same customer.
    for (int32_t outro : {3, 4, 6, 7, 9})
        EXPECT_TRUE(doCupom(outro, "Cd_ContaAReceber").ehNull()) << outro;
    EXPECT_EQ(daConta(conta, "Vl_Debito").paraCurrency(), dinheiro("100.5"));
    EXPECT_EQ(daConta(conta, "Cd_Pessoa").paraLong(), 7);
    EXPECT_EQ(daConta(conta, "Cd_CarCob").paraLong(), 2);
    EXPECT_EQ(daConta(conta, "Cd_Origem").paraLong(), 10);
    EXPECT_EQ(daConta(conta, "Cd_Funcionario").paraLong(), 5);
    // The interest rate comes from the company's row, where preparar set Tx_Mora to 2.
    EXPECT_EQ(daConta(conta, "Tx_Mora").paraCurrency(), dinheiro("2"));
    EXPECT_TRUE(daConta(conta, "Ic_EFechamento").paraBoolean());
    // Faturar ends its own transaction when it succeeds; the caller has nothing to commit.
    EXPECT_FALSE(sistema.ObVO().ConnectionDb().emTransacao());

    // Committed: another station sees the receivable and the billed coupons.
    BOSistema& outra = estacao();
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS v FROM CupomFiscal WHERE Cd_ContaAReceber = %1").arg(conta),
            &outra.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    EXPECT_EQ(rs.valor(QStringLiteral("v")).paraLong(), 2);

    db::Recordset contas = faturamento.ContaAReceberDoFaturamentoRs(1, conta, conta);
    ASSERT_EQ(contas.RecordCount(), 1);
    EXPECT_EQ(contas.valor(QStringLiteral("Nm_Pessoa")).paraString(), QStringLiteral("Transportes Lima"));
}

// The receivable of each way, by the customer's and the company's settings
// (the clock stands at 05/03/2024, coupons of 60.00 and 40.00).
TEST_F(FaturamentoTest, ContaAReceberDeCadaManeira)
{
    enum Maneira { Automatico, Seletivo };
    // One row for each rule. The last five dates are worked out from the receivable's due day, not
    // from today: due on 20/03, insolvency after 30 days falls on 19/04 and the credit block after
    // 3 days on 23/03. Data::zero() stands for a date that is not set.
    const struct Caso {
        const char* nome;
        Maneira maneira;
        QDateTime vencimentoDosCupons;
        const char* cliente;  // assignments to the customer's row
        const char* empresa;  // assignments to the company's row
        QDateTime emissao, vencimento;
        const char* debito;
        const char* desconto;
        const char* passo;
        // Collection steps count 5, 10 or 15 days from the due day, so 20/03 gives 25/03, 30/03 or
        // 04/04. A step is on only when its flag is 1; a 2 in Fl_CarCob1 leaves it off, and step 2
        // is taken. An insolvency day already past moves to today: due on 04/03 with 0 days gives
        // 05/03.
        QDateTime dataDoPasso, insolvencia, bloqueio;
    } casos[] = {
        {"vence adiante", Automatico, dia(20), "Fl_CarCob1 = 0", "Qt_DiasConCobIns = 30", dia(5), dia(20), "100",
         "0", "", Data::zero(), dia(19, 4), Data::zero()},
        {"venceu ontem", Automatico, dia(4), "Fl_CarCob1 = 0", "Qt_DiasConCobIns = 30", dia(4), dia(4), "100", "0",
         "", Data::zero(), dia(3, 4), Data::zero()},
        {"insolvente antes de hoje", Automatico, dia(4), "Fl_CarCob1 = 0", "Qt_DiasConCobIns = 0", dia(4), dia(4),
         "100", "0", "", Data::zero(), dia(5), Data::zero()},
        {"desconto substituido pelo total dos cupons", Automatico, dia(20), "Tx_DesPag = 10",
         "Qt_DiasConCobIns = 30", dia(5), dia(20), "100", "10", "", Data::zero(), dia(19, 4), Data::zero()},
        {"desconto mantido no seletivo", Seletivo, dia(20), "Tx_DesPag = 10", "Qt_DiasConCobIns = 30", dia(5),
         dia(20), "90", "10", "", Data::zero(), dia(19, 4), Data::zero()},
        {"acrescimo no seletivo", Seletivo, dia(20), "Tx_AcrPag = 2.5", "Qt_DiasConCobIns = 30", dia(5), dia(20),
         "102.5", "0", "", Data::zero(), dia(19, 4), Data::zero()},
        {"seletivo vencido vence hoje", Seletivo, dia(1), "Fl_CarCob1 = 0", "Qt_DiasConCobIns = 30", dia(5), dia(5),
         "100", "0", "", Data::zero(), dia(4, 4), Data::zero()},
        {"primeiro passo de cobranca", Automatico, dia(20), "Fl_CarCob1 = 1, Fl_CarCob2 = 1",
         "Qt_DiasConCobIns = 30", dia(5), dia(20), "100", "0", "1", dia(25), dia(19, 4), Data::zero()},
        {"passo 2: so 1 liga", Automatico, dia(20), "Fl_CarCob1 = 2, Fl_CarCob2 = 1, Fl_CarCob3 = 1",
         "Qt_DiasConCobIns = 30", dia(5), dia(20), "100", "0", "2", dia(30), dia(19, 4), Data::zero()},
        {"terceiro passo", Seletivo, dia(20), "Fl_CarCob3 = 1", "Qt_DiasConCobIns = 30", dia(5), dia(20), "100", "0",
         "3", dia(4, 4), dia(19, 4), Data::zero()},
        {"bloqueio automatico", Automatico, dia(20), "Fl_BloqAutCredito = 1", "Qt_DiasConCobIns = 30", dia(5),
         dia(20), "100", "0", "", Data::zero(), dia(19, 4), dia(23)},
    };
    // Runs on through the cases because billed coupons stay in the table and a number used again
    // would repeat a key.
    int32_t numero = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears what the case before set. Without it "terceiro passo", which only turns on
        // Fl_CarCob3, would inherit Fl_CarCob2 = 1 from the row above it and stop at step 2.
        executar(QStringLiteral("UPDATE Cliente SET Fl_CarCob1 = 0, Fl_CarCob2 = 0, Fl_CarCob3 = 0, "
                                "Fl_BloqAutCredito = 0, Tx_DesPag = 0, Tx_AcrPag = 0"));
        executar(QStringLiteral("UPDATE Cliente SET %1 WHERE Cd_Cliente = 7").arg(QLatin1String(c.cliente)));
        empresa(QLatin1String(c.empresa));
        const int32_t primeiro = ++numero;
        const int32_t segundo = ++numero;
        pendente({.numero = primeiro, .total = "60", .vencimento = c.vencimentoDosCupons});
        pendente({.numero = segundo, .total = "40", .fechamento = dia(3), .vencimento = c.vencimentoDosCupons});
        // Leaves both coupons closed on 04/03, the day passed to Faturar; at 03/03 the second
        // would be outside the group.
        executar(QStringLiteral("UPDATE CupomFiscal SET Dt_Fechamento = %1 WHERE No_CupomFiscal = %2")
                     .arg(data(4))
                     .arg(segundo));
        // Both ways get coupons worth 100. With a 10% discount the automatic one ends with a debit
        // of 100, the selective one with 90; a 2.5% surcharge in the selective way gives 102.5.
        const int32_t conta =
            c.maneira == Automatico
                ? faturamento.Faturar(7, dia(4), c.vencimentoDosCupons, Tp_ImpNfEnumNao, 5, dinheiro("100"))
                : faturamento.FaturamentoSeletivo(7, escolha(sistema, {primeiro, segundo}), 5);
        ASSERT_NE(conta, 0);
        // Earlier cases used the same closing and due days, so this also shows that coupons
        // already billed are not picked up again.
        EXPECT_EQ(cuponsDaConta(conta), QList<int32_t>({primeiro, segundo}));
        // An automatic billing of a group due on 04/03 keeps that due day and moves the issue back
        // to it, so issue never follows due. The selective way does the opposite: due on 01/03, it
        // is issued and falls due today, 05/03.
        EXPECT_EQ(daConta(conta, "Dt_Emissao").paraData(), c.emissao);
        EXPECT_EQ(daConta(conta, "Dt_Vencimento").paraData(), c.vencimento);
        EXPECT_EQ(daConta(conta, "Dt_VencPro").paraData(), c.vencimento);
        EXPECT_EQ(daConta(conta, "Vl_Debito").paraCurrency(), dinheiro(c.debito));
        // The discount stays on the receivable even where the debit was put back to the full
        // total.
        EXPECT_EQ(daConta(conta, "Vl_DesPag").paraCurrency(), dinheiro(c.desconto));
        EXPECT_EQ(daConta(conta, "No_SituacaoPagamento").paraLong(), 1);
        const Variant passo = daConta(conta, "Tp_ProCarCob");
        EXPECT_EQ(passo.ehNull() ? QString() : passo.paraString(), QLatin1String(c.passo));
        // Reads a null date as Data::zero(), so an unset date passes whether it was stored as null
        // or as zero.
        const auto dataOuZero = [&](const char* campo) {
            const Variant v = daConta(conta, campo);
            return v.ehNull() ? Data::zero() : v.paraData();
        };
        EXPECT_EQ(dataOuZero("Dt_ProCarCob"), c.dataDoPasso);
        EXPECT_EQ(dataOuZero("Dt_IncInsoluvel"), c.insolvencia);
        EXPECT_EQ(dataOuZero("Dt_BloqueioCredito"), c.bloqueio);
        // The selective billing writes the receivable's due day back to its coupons, so those due
        // on 01/03 move to 05/03, while their closing day stays.
        if (c.maneira == Seletivo)
            for (int32_t cupom : {primeiro, segundo}) {
                EXPECT_EQ(doCupom(cupom, "Dt_Vencimento").paraData(), c.vencimento);
                EXPECT_EQ(doCupom(cupom, "Dt_Fechamento").paraData(), dia(4));
            }
    }
}

// A customer with a 5 % discount billed automatically in the evening: the
// consistency step sets the coupons' total as the debit and leaves the row
// as inserted, its day without the time and its discount to the cent. A
// refused update of the debit fails the billing, which the screen's handler
// undoes whole; billed again, the receivable is made once.
TEST_F(FaturamentoTest, ContaComDescontoFicaNoDiaEComCentavos)
{
    executar(QStringLiteral("UPDATE Cliente SET Tx_DesPag = 5 WHERE Cd_Cliente = 7"));
    pendente({.numero = 1, .total = "200"});
    pendente({.numero = 2, .total = "129.88"});
    // An evening time, so that a time part left in a date that should hold only the day would be
    // seen below.
    agora(Data::civil(QDate(2024, 3, 5), QTime(19, 49, 12)));
    // Used twice, so the attempt that is refused and the one that succeeds are the same billing.
    const auto faturar = [&] { return faturamento.Faturar(7, dia(4), dia(20), Tp_ImpNfEnumNao, 5, dinheiro("329.88")); };

    const auto sql = [this](const QString& comando) { executar(comando); };
    // Refuses only updates: the receivable's INSERT goes through and the later update of its debit
    // is what fails, with a row already written.
    teste::criarRecusa(banco, sql, QStringLiteral("BEFORE UPDATE ON ContaAReceber"));
    const Erro e = erroDe(faturar);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("recusado"))) << e.descricao().toStdString();
    // Only the end of the source is compared, since its beginning comes from the layer where the
    // refusal was raised.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BPFaturamento.GerarContaAReceber,  -> BPFaturamento.Faturar, ")))
        << e.fonte().toStdString();
    // Has to come before the counts, which would otherwise still see the row inserted in the open
    // transaction.
    desfazer(sistema);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM CupomFiscal WHERE Cd_ContaAReceber IS NULL")), 2);
    // The refusal must be gone before the second attempt, or that would fail in the same way.
    teste::retirarRecusa(banco, sql, QStringLiteral("ContaAReceber"));

    const int32_t conta = faturar();
    ASSERT_NE(conta, 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 1);
    EXPECT_EQ(cuponsDaConta(conta), QList<int32_t>({1, 2}));
    EXPECT_EQ(daConta(conta, "Vl_Debito").paraCurrency(), dinheiro("329.88"));
    EXPECT_EQ(daConta(conta, "Vl_Saldo").paraCurrency(), dinheiro("329.88"));
    // 5% of 329.88 is 16.494, stored as 16.49; the debit and the balance stay at the coupons' full
    // total.
    EXPECT_EQ(daConta(conta, "Vl_DesPag").paraCurrency(), dinheiro("16.49"));
    EXPECT_EQ(daConta(conta, "Dt_Lanc").paraData(), dia(5));
    EXPECT_FALSE(daConta(conta, "Dt_BloqueioCredito").ehNull());
    // Both bounds are 05/03 at midnight, so the row matches only if Dt_Lanc carries no time; 05/03
    // 19:49:12 would lie past the upper bound.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber WHERE Dt_Lanc BETWEEN %1 AND %1")
                         .arg(data(5))),
              1);
}

// A billing that fails after writing leaves nothing once the screen's error
// handler rolled its transaction back; the error names the chain of calls.
TEST_F(FaturamentoTest, FalhaNoMeioNaoDeixaNada)
{
    // Coupon 1 is a valid choice, coupon 2 belongs to customer 8, and coupon 3 is alone in its
    // group because of its due day.
    pendente({.numero = 1, .total = "60"});
    pendente({.numero = 2, .cliente = 8, .total = "40"});
    pendente({.numero = 3, .total = "30", .vencimento = dia(25)});
    const struct {
        const char* nome;
        std::function<void()> faturar;
        QString descricao;
        QString fonte;
    } casos[] = {
        {"cupom de outro cliente na escolha",
         [&] { faturamento.FaturamentoSeletivo(7, escolha(sistema, {1, 2}), 5); },
         QStringLiteral("Existe cupom fiscal selecionado que não pertence ao cliente do faturamento"),
         QStringLiteral("BPFaturamento.GerarContaAReceberSeletivo -> BPFaturamento.GerarContaAReceberSeletivo, "
                        " -> BPFaturamento.FaturamentoSeletivo, ")},
        {"grupo que deixou de estar pendente",
         [&] {
             // Moves coupon 3 to 26/03 just before the group of 25/03 is billed, like a list that
             // has gone stale. The receivable is inserted first and the check against the coupons
             // then finds none.
             executar(QStringLiteral("UPDATE CupomFiscal SET Dt_Vencimento = %1 WHERE No_CupomFiscal = 3")
                          .arg(data(26)));
             faturamento.Faturar(7, dia(4), dia(25), Tp_ImpNfEnumNao, 5, dinheiro("30"));
         },
         QStringLiteral("Erro na coferencia entre o valor da conta a receber e a soma a partir dos cupons, não "
                        "encontrado nenhum cupom para a conta:"),
         QStringLiteral(" -> BPFaturamento.GerarContaAReceber,  -> BPFaturamento.GerarContaAReceber,  -> "
                        "BPFaturamento.Faturar, ")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Erro e = erroDe(c.faturar);
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        // Compared by its start because the second message ends with the receivable's number,
        // which the test does not know beforehand.
        EXPECT_TRUE(e.descricao().startsWith(c.descricao)) << e.descricao().toStdString();
        EXPECT_EQ(e.fonte(), c.fonte);
        // Up to the screen's handler the receivable and the marks are there.
        EXPECT_TRUE(sistema.ObVO().ConnectionDb().emTransacao());
        // Reads 1 inside the still open transaction, which shows that the billing failed after
        // writing and not before.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 1);
        desfazer(sistema);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 0);
        // All three coupons are open and unlinked again, which is also the state the next case
        // starts from.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM CupomFiscal WHERE FL_Fechada = 'N' AND "
                                        "Cd_ContaAReceber IS NULL")),
                  3);
    }
}

// The consistency failure names the receivable that found no coupon.
TEST_F(FaturamentoTest, ConferenciaNomeiaAConta)
{
    // No coupon was inserted, so the receivable is written and the check that follows finds
    // nothing to add up.
    const Erro e = erroDe([&] { faturamento.Faturar(7, dia(4), dia(20), Tp_ImpNfEnumNao, 5, dinheiro("10")); });
    // Must run before desfazer, while the uncommitted row can still be read; it is the only
    // receivable, so no filter is needed.
    const int32_t conta = ler(QStringLiteral("SELECT Cd_ContaAReceber AS v FROM ContaAReceber")).paraLong();
    ASSERT_NE(conta, 0);
    EXPECT_TRUE(e.descricao().endsWith(QStringLiteral("para a conta:%1").arg(conta))) << e.descricao().toStdString();
    desfazer(sistema);
}

// Coupons another station billed after this one listed them are never
// billed again: the billing fails with a numbered error and is rolled back.
TEST_F(FaturamentoTest, CupomFaturadoPorOutraEstacaoNaoEFaturadoDeNovo)
{
    pendente({.numero = 1, .total = "60"});
    pendente({.numero = 2, .total = "40"});
    BOSistema& outra = estacao();
    // The second station has its own BOSistema, so the company read for sistema does not serve it.
    lerEmpresa(outra);
    BPFaturamento daOutra;
    daOutra.setObBOSistema(&outra);
    // Bills as employee 9, while the attempts below use 5, so the last check of the loop can tell
    // whose mark is on the coupon.
    const int32_t primeira = daOutra.FaturamentoSeletivo(7, escolha(outra, {1, 2}), 9);
    ASSERT_NE(primeira, 0);

    const struct {
        const char* nome;
        std::function<void()> faturar;
    } casos[] = {
        {"seletivo", [&] { faturamento.FaturamentoSeletivo(7, escolha(sistema, {1, 2}), 5); }},
        {"automatico", [&] { faturamento.Faturar(7, dia(4), dia(20), Tp_ImpNfEnumNao, 5, dinheiro("100")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(erroDe(c.faturar).numero(), ErroNumero::RegraDeNegocio);
        // Undone before counting, so that what the failed attempt wrote does not add to the other
        // station's single receivable.
        desfazer(sistema);
        EXPECT_EQ(cuponsDaConta(primeira), QList<int32_t>({1, 2}));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 1);
        EXPECT_EQ(doCupom(1, "Cd_FuncionarioEfeFechamento").paraLong(), 9);
    }
}

// Two stations billing the same coupons at once: each coupon billed once,
// one receivable, and the other station's run a numbered error, rolled back.
TEST_F(FaturamentoTest, DuasEstacoesFaturamOsMesmosCupons)
{
    // The station's system is passed in because the selective way must build its chosen coupons on
    // the connection that bills them; the automatic way only needs the group.
    const struct {
        const char* nome;
        std::function<int32_t(BPFaturamento&, BOSistema&)> faturar;
    } casos[] = {
        {"seletivo",
         [&](BPFaturamento& f, BOSistema& s) { return f.FaturamentoSeletivo(7, escolha(s, {1, 2, 3}), 5); }},
        {"automatico",
         [&](BPFaturamento& f, BOSistema&) {
             return f.Faturar(7, dia(4), dia(20), Tp_ImpNfEnumNao, 5, dinheiro("60"));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both cases use coupons 1 to 3, so the tables are emptied first, the coupons ahead of the
        // receivables they point to.
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        executar(QStringLiteral("DELETE FROM ContaAReceber"));
        for (int32_t n : {1, 2, 3})
            pendente({.numero = n, .total = "20"});
        // One slot for each station. A thread writes only its own slot and the test reads them
        // after both joins, so no lock is needed.
        int32_t contas[2] = {};
        int32_t falhas[2] = {};
        {
            // Holds each thread until the other has opened its connection and read the company, so
            // the billings start together. It is declared outside the threads and outlives them,
            // as they use it by reference.
            std::latch largada(2);
            const auto estacao = [&](int i) {
                BOSistema daEstacao;
                apontar(daEstacao);
                daEstacao.AbrirConexao(QStringLiteral("Tela"));
                lerEmpresa(daEstacao);
                BPFaturamento f;
                f.setObBOSistema(&daEstacao);
                largada.arrive_and_wait();
                // An exception that leaves a thread's function ends the whole program, so the
                // error is caught here and kept as a number for the checks after the join.
                try {
                    contas[i] = c.faturar(f, daEstacao);
                } catch (const Erro& e) {
                    falhas[i] = e.numero();
                    // Each station cancels its own transaction before closing its connection.
                    desfazer(daEstacao);
                }
                daEstacao.FecharConexao(QStringLiteral("Tela"));
            };
            std::thread a(estacao, 0);
            std::thread b(estacao, 1);
            a.join();
            b.join();
        }
        // Either station may win. If neither did, this picks station 1 and the assertion below
        // stops the test.
        const int vencedora = contas[0] != 0 ? 0 : 1;
        ASSERT_NE(contas[vencedora], 0);
        // The loser's slot keeps its initial 0, because the error is thrown before the assignment.
        EXPECT_EQ(contas[1 - vencedora], 0);
        EXPECT_EQ(falhas[vencedora], 0);
        EXPECT_EQ(falhas[1 - vencedora], ErroNumero::RegraDeNegocio);
        EXPECT_EQ(cuponsDaConta(contas[vencedora]), QList<int32_t>({1, 2, 3}));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 1);
        // Three coupons of 20 billed once.
        EXPECT_EQ(daConta(contas[vencedora], "Vl_Debito").paraCurrency(), dinheiro("60"));
    }
}

// The selective billing's progress window, by the number of coupons chosen.
class JanelaDeTeste : public AndamentoGravado {
public:
    explicit JanelaDeTeste(QStringList& destino) : m_destino(destino) {}
    // The window exists only while the billing runs, so its recorded calls are handed over as it
    // is destroyed. The assignment replaces the list, which leaves each case with its own calls
    // only.
    ~JanelaDeTeste() override { m_destino = chamadas; }

private:
    // Refers to the test's list, which has to outlive the window.
    QStringList& m_destino;
};

TEST_F(FaturamentoTest, AndamentoDoSeletivo)
{
    // Caption and action are set again at every step, so this pair comes before each progress
    // value.
    const QStringList passo = {"Caption=Andamento faturamento", "Acao=Faturando"};
    // For n coupons the bar's maximum is n, but there are n - 1 steps and the percentage is taken
    // over those: with 3 coupons, values 1 and 2 give 50% and 100%. A single coupon has no step,
    // and the window is just shown and hidden.
    const struct {
        int cupons;
        QStringList chamadas;
    } casos[] = {
        {1, {"Show", "Hide"}},
        {2, QStringList{"Show"} + passo + QStringList{"Progresso.Max=2", "Progresso.Value=1",
                                                       "Percentual.Caption=100,00%", "Refresh", "Hide"}},
        {3, QStringList{"Show"} + passo
                + QStringList{"Progresso.Max=3", "Progresso.Value=1", "Percentual.Caption=50,00%", "Refresh"} + passo
                + QStringList{"Progresso.Max=3", "Progresso.Value=2", "Percentual.Caption=100,00%", "Refresh",
                              "Hide"}},
    };
    QStringList chamadas;
    // Returns the factory that was in place, kept so that it can be put back at the end.
    const auto anterior = Andamento::instalar([&] { return std::make_unique<JanelaDeTeste>(chamadas); });
    int32_t numero = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cupons);
        std::vector<std::shared_ptr<BOCupomFiscal>> cupons;
        for (int i = 0; i < c.cupons; ++i) {
            // Numbers run on across the cases: coupon 1, then 2 and 3, then 4 to 6, so none is
            // chosen twice.
            pendente({.numero = ++numero});
            cupons.push_back(escolha(sistema, {numero}).front());
        }
        faturamento.FaturamentoSeletivo(7, cupons, 5);
        EXPECT_EQ(chamadas, c.chamadas);
    }
    // The installed factory refers to the local list, so it must not remain after the test ends.
    Andamento::instalar(anterior);
}

}  // namespace
