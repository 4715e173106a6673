/*
 * Runs a printer's daily summary map against coupons stored in a test database and checks which
 * coupons it deletes, what it warns of, how a refused or competing save ends and which figures it
 * fills in. A test stores a day through gravar, fills the map through prepararMapa, calls one of
 * the map's operations and reads the tables back. Coupon numbers 1 to 99 belong to the tests, so a
 * table-driven one can clear that range without touching the sale fixture's coupon 4521. The later
 * fixtures build on the first and add a previous map, a type-60 master and a progress window that
 * cancels itself.
 */
#include "CupomDeTeste.h"

#include "../AndamentoGravado.h"
#include "BOMapaResumoECF.h"
#include "BancoDeTeste.h"
#include "ErroLancado.h"

#include <latch>
#include <set>
#include <thread>

namespace {

using teste::erroDe;

// One coupon of printer 1's day 05/03/2024 as the printer left it.
struct Cupom {
    int32_t numero;
    // Amounts are SQL text pasted unquoted into the INSERT, so they take a decimal point and no
    // thousands separator.
    const char* liquido;
    // The printer's running total after this coupon. A coupon chains when this equals the previous
    // total plus liquido plus desconto: after 1010, a net 15 with 5 off must show 1030.
    const char* gtotal;
    // Decides what a break in the chain means: a coupon of 15 whose total stays at 1010 is deleted
    // when this is false and kept when it is true.
    bool concluido;
    // A running total for the day too: when coupons of 25 and 7 are cancelled whole in a row, the
    // second shows 25 and the coupon after it 32.
    const char* cancelamentos = "0";
    const char* desconto = "0";
    bool excluido = false;  // marked deleted already, as the till's next start leaves a left coupon
};

// Printer 1's map of 05/03/2024 starting at the grand total 1000.00, over
// coupons stored as the printer left them.
class CorrecoesDoMapaResumoTest : public CupomDeTeste {
protected:
    void SetUp() override
    {
        CupomDeTeste::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to stop by
        // itself before it uses the database.
        if (IsSkipped())
            return;
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
        mapa.setObBOSistema(&sistema);
        // The sale fixture's own coupon of the day is none of the printer's.
        executar(QStringLiteral("UPDATE CupomFiscal SET Dt_Movimento = %1 WHERE No_CupomFiscal = 4521")
                     .arg(DialetoSql::date(produtos::dia(6))));
    }

    // The coupon; its total is its net amount plus its final discount.
    void gravar(const Cupom& c)
    {
        // Each arg call fills the lowest markers still open, so the four texts must come as net,
        // discount, grand total and cancellations, which is not the order of the struct. The
        // database adds up the total: 80 net and 20 discount store 100.
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Tp_Venda, Vl_TotalLiquido, Vl_DescontoCF, Vl_Total, "
                                "Vl_DesAcr, Vl_IssRetido, Vl_GTotal, Vl_Cancelamentos, Ic_CupomConcluido, "
                                "Ic_Excluido) VALUES (1, 1, %1, %2, %2, '10:00:00', %3, %4, %5, %4 + %5, 0, 0, %6, "
                                "%7, %8, %9)")
                     .arg(c.numero)
                     .arg(DialetoSql::date(produtos::dia(5)))
                     .arg(static_cast<int>(Tp_VendaAcertadaSemEmissaoNF))
                     .arg(QLatin1String(c.liquido), QLatin1String(c.desconto), QLatin1String(c.gtotal),
                          QLatin1String(c.cancelamentos))
                     .arg(c.concluido ? 1 : 0)
                     .arg(c.excluido ? 1 : 0));
    }

    void item(int32_t numero, uint8_t noItem, const char* unitario)
    {
        // One unit per item, so the unit price is also the item's amount and its weight when a
        // final discount is spread.
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda) "
                                "VALUES (1, 1, %1, %2, %3, %4, 1, %5)")
                     .arg(numero)
                     .arg(DialetoSql::date(produtos::dia(5)))
                     .arg(noItem)
                     .arg(loja)
                     .arg(QLatin1String(unitario)));
    }

    void prepararMapa(const char* gtotalFinal, const char* cancelamentos)
    {
        VOMapaResumoECF& m = mapa.ObVO();
        // Default comes before the assignments, so a test sets counters, slots and coupon range
        // after calling this helper. A map left with just these fields is refused by Validar.
        m.Default();
        m.Cd_PessoaUsuaria = 1;
        m.No_Impressora = 1;
        m.Dt_Movimento = produtos::dia(5);
        m.Vl_GTotalInicial = Currency::deInteiro(1000);
        m.Vl_GTotalFinal = Currency::deTextoSql(QLatin1String(gtotalFinal));
        m.Vl_Cancelamentos = Currency::deTextoSql(QLatin1String(cancelamentos));
    }

    std::set<int32_t> excluidos()
    {
        std::set<int32_t> numeros;
        db::Recordset rs;
        // The range keeps the sale fixture's coupon 4521 out of the result, whatever its state.
        rs.Open(QStringLiteral("SELECT No_CupomFiscal FROM CupomFiscal WHERE Ic_Excluido <> 0 AND No_Impressora = 1 "
                               "AND No_CupomFiscal BETWEEN 1 AND 99"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext())
            numeros.insert(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong());
        return numeros;
    }

    Variant alteracao(int32_t numero)
    {
        // No item is named and coupon 1 can have two, so this serves to ask whether a share was
        // written at all; esperarDiaCorrigido reads the shares item by item.
        return ler(QStringLiteral("SELECT Vl_AltFinalCupom AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = %1")
                       .arg(numero));
    }

    // The day with its unprinted coupon 2 and coupon 1's final discount of
    // 20.00 over items of 5.00 and 95.00, and an acceptable map of it.
    void diaComDescontoENaoImpresso()
    {
        // Net 80 plus 20 off makes 100, which takes the grand total from 1000 to 1100.
        gravar({1, "80", "1100", true, "0", "20"});
        item(1, 1, "5");
        item(1, 2, "95");
        // Not concluded and still at 1100, where 1115 would follow: this is the break that gets it
        // deleted.
        gravar({2, "15", "1100", false});
        gravar({3, "5", "1105", true});
        prepararMapa("1105", "0");
        mapa.ObVO().Vl_Descontos = Currency::deInteiro(20);
        // The grand total grows by 105; less 20 of discounts, 85 is left for the slot, and coupon
        // 2's 15 is in neither figure. The reduction counter is left to the test, and it alone
        // separates a refused map from an accepted one.
        mapa.ObVO().Vl_T01 = Currency::deInteiro(85);
        mapa.ObVO().No_CupomFiscalInicial = 1;
        mapa.ObVO().No_CupomFiscalFinal = 3;
    }

    // The day as a saved map leaves it: coupon 2 alone deleted, the
    // discount spread to the cent.
    void esperarDiaCorrigido()
    {
        EXPECT_EQ(excluidos(), std::set<int32_t>{2});
        // A discount of 20 over items worth 100 is a fifth of each: 5 carries 1 and 95 carries 19,
        // which add up to the whole discount.
        for (const auto& [noItem, parte] : {std::pair{1, 1}, std::pair{2, 19}})
            EXPECT_EQ(ler(QStringLiteral("SELECT Vl_AltFinalCupom AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 1 "
                                         "AND No_Item = %1")
                              .arg(noItem))
                          .paraCurrency(),
                      Currency::deInteiro(parte));
    }

    BOMapaResumoECF mapa;
};

// The walk over the day's grand totals: which coupons a check of the map
// deletes, refused or not.
TEST_F(CorrecoesDoMapaResumoTest, CuponsQueNuncaChegaramAoGrandeTotal)
{
    // In the unprinted row coupon 2 should reach 1025 but stands at 1010, and coupon 3 goes on
    // from 1010 to 1015, so 2 goes. Where coupon 3 chains again, coupon 2's 1030 does not follow
    // from 1010 + 5, while 1010 + 20 gives coupon 3's 1030, so even a concluded 2 goes; with a
    // discount, 15 + 5 make that 20. A concluded first coupon at 1020 instead of 1010 stays, since
    // coupon 2 goes on from it to 1025.
    const struct {
        const char* nome;
        std::vector<Cupom> cupons;
        const char* gtotalFinal;
        // Set against the last coupon's own running total, this tells whether the printer
        // cancelled that coupon: 7 - 0 equals its amount of 7, and so does 14 - 7 where the coupon
        // already carries 7.
        const char* cancelamentos;
        // A coupon stored as already deleted is expected here too, because the query reads the
        // mark and not who set it.
        std::set<int32_t> excluidos;
    } dias[] = {
        {"todos encadeados", {{1, "10", "1010", true}, {2, "20", "1030", true}}, "1030", "0", {}},
        {"nao impresso", {{1, "10", "1010", true}, {2, "15", "1010", false}, {3, "5", "1015", true}}, "1015", "0", {2}},
        {"ultimo cancelado na impressora, mesmo concluido",
         {{1, "10", "1010", true}, {2, "7", "1017", true}},
         "1017",
         "7",
         {2}},
        {"anterior a um cupom que volta a encadear, mesmo concluido",
         {{1, "10", "1010", true}, {2, "5", "1030", true}, {3, "20", "1030", true}},
         "1030",
         "0",
         {2}},
        {"anterior a um cupom com desconto que volta a encadear",
         {{1, "10", "1010", true}, {2, "5", "1030", true}, {3, "15", "1030", true, "0", "5"}},
         "1030",
         "0",
         {2}},
        {"primeiro fora do encadeamento e concluido", {{1, "10", "1020", true}, {2, "5", "1025", true}}, "1025", "0", {}},
        // Found by the walk and again as the day's last: deleted once.
        {"nao impresso e ultimo cancelado na impressora",
         {{1, "10", "1010", true}, {2, "7", "1017", false, "7"}},
         "1017",
         "14",
         {2}},
        {"ultimo de total zero ja excluido",
         {{1, "10", "1010", true}, {2, "0", "1010", false, "0", "0", true}},
         "1010",
         "0",
         {2}},
        {"nao impresso ja excluido",
         {{1, "10", "1010", true}, {2, "15", "1010", false, "0", "0", true}, {3, "5", "1015", true}},
         "1015",
         "0",
         {2}},
    };
    for (const auto& d : dias) {
        SCOPED_TRACE(d.nome);
        // The rows reuse the same low numbers, so the coupons of the row before have to go first.
        executar(QStringLiteral("DELETE FROM CupomFiscal WHERE No_CupomFiscal BETWEEN 1 AND 99"));
        for (const Cupom& c : d.cupons)
            gravar(c);
        prepararMapa(d.gtotalFinal, d.cancelamentos);
        // The map lacks its counters: refused, after the corrections.
        EXPECT_EQ(teste::numeroDoErro([&] { mapa.Validar(Tp_EdicaoInclusao); }), ErroNumero::Validacao);
        // Validar called by itself keeps its deletions although it refuses the map; inside Incluir
        // the same kind of refusal leaves the coupons untouched.
        EXPECT_EQ(excluidos(), d.excluidos);
    }
}

// A concluded coupon whose total never reached the printer is kept with
// its receipt.
TEST_F(CorrecoesDoMapaResumoTest, ConcluidoComRecebimentoFica)
{
    gravar({1, "10", "1010", true});
    // Should stand at 1025 but shows 1010. Coupon 3 chains from this coupon's own 1010, unlike the
    // table's rows where it chains only from coupon 1, so nothing passes over coupon 2 and its
    // concluded flag keeps it.
    gravar({2, "15", "1010", true});
    receber(1, "15", 2);
    gravar({3, "5", "1015", true});
    prepararMapa("1015", "0");
    EXPECT_EQ(teste::numeroDoErro([&] { mapa.Validar(Tp_EdicaoAlteracao); }), ErroNumero::Validacao);
    EXPECT_TRUE(excluidos().empty());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_CupomFiscal = 2")), 1);
}

// Saving the map corrects the day and writes it as one: a refused map
// leaves coupons and items as they were; an accepted one deletes the
// unprinted coupon and spreads the final discount to the cent.
TEST_F(CorrecoesDoMapaResumoTest, GravacaoRecusadaNaoMudaOsCupons)
{
    diaComDescontoENaoImpresso();

    const Erro e = erroDe([&] { mapa.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    // The message has a single entry, so the missing counter is the one objection and the day's
    // amounts and coupon range already pass.
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) Contador de reduções não pode ser zero."));
    EXPECT_TRUE(excluidos().empty());
    EXPECT_TRUE(alteracao(1).ehNull());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM MapaResumoECF")), 0);

    // The same map object is saved again, so the refusal must leave it usable with nothing but the
    // counter added.
    mapa.ObVO().Qt_ContReducoes = 4;
    mapa.Incluir();
    esperarDiaCorrigido();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM MapaResumoECF")), 1);
}

// Two computers saving the printer's day at once: one map row in the end,
// and a save that lost keeps none of its corrections beyond the winner's.
TEST_F(CorrecoesDoMapaResumoTest, DuasEstacoesSalvamOMesmoDia)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite serve um computador; várias estações usam PostgreSQL";
    diaComDescontoENaoImpresso();
    mapa.ObVO().Qt_ContReducoes = 4;
    // One list per station: each thread writes to its own, and both are read after the joins, so
    // no lock is needed.
    QList<int32_t> falhas[2];
    {
        // Holds each station until both have an open connection and a filled map, so that the two
        // saves start together.
        std::latch largada(2);
        const auto estacao = [&](QList<int32_t>& minhas) {
            // A system object and a connection for each station, as two computers would have; the
            // fixture's sistema stays out of the threads.
            BOSistema sistemaDaEstacao;
            apontar(sistemaDaEstacao);
            sistemaDaEstacao.ObBOEmpresaUsuaria().setObBOSistema(&sistemaDaEstacao);
            sistemaDaEstacao.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
            sistemaDaEstacao.AbrirConexao(QStringLiteral("Tela"));
            sistemaDaEstacao.ObBOEmpresaUsuaria().Consultar();
            BOMapaResumoECF doDia;
            doDia.setObBOSistema(&sistemaDaEstacao);
            // Both threads may read the fixture's map at the same time because neither writes to
            // it; each save then works on its own object.
            doDia.ObVO() = mapa.ObVO();
            largada.arrive_and_wait();
            // An exception that leaves a thread's function ends the whole program, so the refusal
            // is caught here and its number kept for the main thread to check.
            try {
                doDia.Salvar();
            } catch (const Erro& e) {
                minhas << e.numero();
            }
            sistemaDaEstacao.FecharConexao(QStringLiteral("Tela"));
        };
        std::thread a([&] { estacao(falhas[0]); });
        std::thread b([&] { estacao(falhas[1]); });
        // A thread object destroyed while still joinable also ends the program, so both joins must
        // come before the block closes.
        a.join();
        b.join();
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM MapaResumoECF")), 1);
    // The later station loses either at the map's key or at a coupon the
    // earlier one already deleted; both roll its whole save back.
    for (const auto& minhas : falhas)
        for (int32_t numero : minhas)
            EXPECT_TRUE(numero == ErroNumero::ViolacaoIntegridade || numero == ErroNumero::RegistroNaoEncontrado)
                << numero;
    // The shares must still be 1 and 19 after two attempts, so the losing save has not spread the
    // discount a second time.
    esperarDiaCorrigido();
}

}  // namespace

namespace {

// A face of the progress window whose cancel button is pressed as soon as
// the window is first redrawn for a coupon.
class AndamentoCancelado : public AndamentoGravado {
public:
    void setAcao(const QString& Acao) override
    {
        // The base handles the text first; the click then lands inside the same redraw, before
        // control returns to the realignment that asked for it.
        AndamentoGravado::setAcao(Acao);
        cmdCancelar_Click();
    }
};

// Adds the rows that the day's map is compared with. Deriving from the first fixture reuses its
// day and its map without running its tests again, since TEST_F ties a test to the fixture it
// names.
class AvisosDoMapaResumoTest : public CorrecoesDoMapaResumoTest {
protected:
    void SetUp() override
    {
        CorrecoesDoMapaResumoTest::SetUp();
        // The printer's row is added only when none is stored yet. The skip is tested first, so a
        // skipped run never reaches the query.
        if (!IsSkipped() && contar(QStringLiteral("SELECT COUNT(*) AS v FROM ECF WHERE No_Impressora = 1")) == 0)
            executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)"));
    }

    // The day's map opens at 1000.00 with counter 7, so a map of day 4 with counter 6 closing at
    // 1000 raises nothing. The opening total is a plain 0 and plays no part in the expected
    // warnings.
    void mapaAnterior(int dia, int32_t contador, const char* gtotalFinal)
    {
        executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                                "Qt_ContReducoes, Vl_GTotalInicial, Vl_GTotalFinal) VALUES (1, %1, 1, %2, 0, %3)")
                     .arg(DialetoSql::date(produtos::dia(dia)))
                     .arg(contador)
                     .arg(QLatin1String(gtotalFinal)));
    }

    // Coupons 1 to 3, counter 7 and the opening 1000 agree with prepararMapaDoDia, so the closing
    // total is the one figure a test can make differ.
    void registro60(const char* gtotalFinal)
    {
        executar(QStringLiteral("INSERT INTO ECFRegistro60Mestre (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, "
                                "Ds_ModeloECF, No_CupomFiscalInicial, No_CupomFiscalFinal, Qt_ContReducoes, "
                                "No_ReinicioDaOperacao, Vl_GTotalInicial, Vl_GTotalFinal) "
                                "VALUES (1, 1, %1, '2D', 1, 3, 7, 1, 1000, %2)")
                     .arg(DialetoSql::date(produtos::dia(5)))
                     .arg(QLatin1String(gtotalFinal)));
    }

    // The map 1000.00 to 1015.00, coupons 1 to 3, counter 7.
    void prepararMapaDoDia()
    {
        prepararMapa("1015", "0");
        mapa.ObVO().Qt_ContReducoes = 7;
        mapa.ObVO().No_CupomFiscalInicial = 1;
        mapa.ObVO().No_CupomFiscalFinal = 3;
    }
};

// The 15,00 is coupon 2's own amount: it should take 1010 to 1025, but its stored total stays at
// 1010. The text carries no number, since that depends on the warnings before it.
const QString cupomCancelado = QStringLiteral(
    "Diferença de: 15,00 referente ao cupom fiscal: 2 da impressora 1. Causa provável: O cupom não foi concluído, foi "
    "cancelado e continua constando no banco de dados. Se continuar o sistema vai excluir esse cupom e os "
    "abastecimentos correspondentes ficarão pendentes");

TEST_F(AvisosDoMapaResumoTest, AvisosComoTabela)
{
    // A previous closing total that is off by a cent warns, with the sign kept in the difference,
    // while half a cent passes. The type-60 total is held to the fourth decimal: 1015.0001 warns
    // although both amounts print as 1.015,00.
    const struct {
        const char* nome;
        // Runs after the tables are cleared and coupon 1 is stored, so it adds just what sets its
        // row apart.
        std::function<void()> preparar;
        // The date is named only along with the counter: a map of day 2 with counter 6 is silent,
        // with counter 5 it gives both warnings, and one of day 4 with counter 5 gives the
        // counter's alone.
        QString avisos;
    } casos[] = {
        {"nada a dizer", [&] { mapaAnterior(4, 6, "1000"); }, QString()},
        {"contador em sequencia tres dias depois", [&] { mapaAnterior(2, 6, "1000"); }, QString()},
        {"GT fora por um centavo",
         [&] { mapaAnterior(4, 6, "999.99"); },
         QStringLiteral("01) Grande total inicial não confere com o valor de fechamento do dia anterior, valores:\r\n"
                        "1.000,00(GT Inicial) e \r\n999,99(GT Final dia anterior) diferença:0,01")},
        {"GT abaixo por um centavo",
         [&] { mapaAnterior(4, 6, "1000.01"); },
         QStringLiteral("01) Grande total inicial não confere com o valor de fechamento do dia anterior, valores:\r\n"
                        "1.000,00(GT Inicial) e \r\n1.000,01(GT Final dia anterior) diferença:-0,01")},
        {"GT fora por meio centavo", [&] { mapaAnterior(4, 6, "999.995"); }, QString()},
        {"contador e data fora de sequencia",
         [&] { mapaAnterior(2, 5, "1000"); },
         QStringLiteral("01) Contador de reduções não e sequencia do dia anterior, valores:7 e 5,\r"
                        "02) Data de Movimento não e sequencia do dia anterior (02/03/2024)")},
        {"registro 60 com GT final na quarta casa",
         [&] { registro60("1015.0001"); },
         QStringLiteral("01) GT final não confere com o obtido pelo registro 60 Mestre do ECF, valores:1.015,00 e "
                        "1.015,00")},
        {"cupom fora da cadeia",
         [&] {
             gravar({2, "15", "1010", false});
             gravar({3, "5", "1015", true});
         },
         QStringLiteral("1) ") + cupomCancelado},
        {"cupom fora da cadeia depois de um aviso do mapa",
         [&] {
             // The map's warnings have two-digit numbers; the coupons' numbers follow on from them
             // without padding, after a different separator, so 01) is followed by 2).
             mapaAnterior(4, 5, "1000");
             gravar({2, "15", "1010", false});
             gravar({3, "5", "1015", true});
         },
         QStringLiteral("01) Contador de reduções não e sequencia do dia anterior, valores:7 e 5\r\r\n2) ") +
             cupomCancelado},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* tabela : {"MapaResumoECF", "ECFRegistro60Mestre"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        executar(QStringLiteral("DELETE FROM CupomFiscal WHERE No_CupomFiscal BETWEEN 1 AND 99"));
        gravar({1, "10", "1010", true});
        c.preparar();
        prepararMapaDoDia();
        EXPECT_EQ(mapa.Avisos(), c.avisos);
    }
}

// A coupon cancelled whole stays in the day marked deleted, as the till
// left it: its grand total the one after its last item, its cancellation
// total the one before it, the cancellation booked on the next coupon's.
// The day's check warns of none of them and the map's save deletes nothing
// more; a coupon the printer cancelled that was neither concluded nor
// deleted is still the one warned of and deleted, a cancelled one before it
// or not.
TEST_F(AvisosDoMapaResumoTest, CupomCanceladoEExcluidoNaoInterrompeADia)
{
    // Coupon 3's grand total does chain, 1035 + 15 = 1050. What gives it away is the cancellation
    // total, which rises by its 15, from 25 to 40, on coupon 4.
    const QString doTerceiro = QStringLiteral(
        "1) Diferença de: 15,00 referente ao cupom fiscal: 3 da impressora 1. Causa provável: O cupom não foi "
        "concluído, foi cancelado e continua constando no banco de dados. Se continuar o sistema vai excluir esse "
        "cupom e os abastecimentos correspondentes ficarão pendentes");
    // A whole cancellation does not lower the grand total, so later coupons build on it: 1010 + 25
    // = 1035 for the cancelled coupon 2, then 1035 + 5 = 1040 on coupon 3, which shows 25
    // cancelled. With an item cancelled first, coupon 2 rings up 33 and reaches 1043; it carries 8
    // itself, and the next one 8 + 25 = 33.
    const struct {
        const char* nome;
        std::vector<Cupom> cupons;
        const char* gtotalFinal;
        // When no coupon follows, the cancellation shows only here: 25 on the map against 0 on the
        // last coupon is that coupon's amount.
        const char* cancelamentos;
        QString avisos;
        // Marked before the check in each case but one: coupon 3 of the last row is deleted by
        // Validar.
        std::set<int32_t> excluidos;
    } dias[] = {
        {"o primeiro do dia",
         {{1, "25", "1025", false, "0", "0", true}, {2, "10", "1035", true, "25"}, {3, "5", "1040", true, "25"}},
         "1040", "25", QString(), {1}},
        {"o segundo de tres",
         {{1, "10", "1010", true}, {2, "25", "1035", false, "0", "0", true}, {3, "5", "1040", true, "25"}},
         "1040", "25", QString(), {2}},
        {"o ultimo antes da reducao",
         {{1, "10", "1010", true}, {2, "25", "1035", false, "0", "0", true}},
         "1035", "25", QString(), {2}},
        {"dois seguidos",
         {{1, "10", "1010", true},
          {2, "25", "1035", false, "0", "0", true},
          {3, "7", "1042", false, "25", "0", true},
          {4, "5", "1047", true, "32"}},
         "1047", "32", QString(), {2, 3}},
        {"tres seguidos de mesmo total",
         {{1, "10", "1010", true},
          {2, "7", "1017", false, "0", "0", true},
          {3, "7", "1024", false, "7", "0", true},
          {4, "7", "1031", false, "14", "0", true},
          {5, "5", "1036", true, "21"}},
         "1036", "21", QString(), {2, 3, 4}},
        {"a ultima venda cancelada depois de concluida",
         {{1, "10", "1010", true}, {2, "25", "1035", true, "0", "0", true}, {3, "5", "1040", true, "25"}},
         "1040", "25", QString(), {2}},
        {"a ultima venda do dia cancelada depois de concluida",
         {{1, "10", "1010", true}, {2, "25", "1035", true, "0", "0", true}},
         "1035", "25", QString(), {2}},
        // 8,00 of its 33,00 cancelled as an item first.
        {"com um item cancelado antes",
         {{1, "10", "1010", true}, {2, "25", "1043", false, "8", "0", true}, {3, "5", "1048", true, "33"}},
         "1048", "33", QString(), {2}},
        {"seguido de um que a impressora cancelou",
         {{1, "10", "1010", true},
          {2, "25", "1035", false, "0", "0", true},
          {3, "15", "1050", false, "25"},
          {4, "5", "1055", true, "40"}},
         "1055", "40", doTerceiro, {2, 3}},
    };
    for (const auto& d : dias) {
        SCOPED_TRACE(d.nome);
        for (const char* tabela : {"MapaResumoECF", "ECFRegistro60Mestre"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        executar(QStringLiteral("DELETE FROM CupomFiscal WHERE No_CupomFiscal BETWEEN 1 AND 99"));
        for (const Cupom& c : d.cupons)
            gravar(c);
        // This earlier map fits in counter and total, so the expected texts hold a coupon's
        // warning or nothing.
        mapaAnterior(4, 6, "1000");
        prepararMapa(d.gtotalFinal, d.cancelamentos);
        mapa.ObVO().Qt_ContReducoes = 7;
        mapa.ObVO().No_CupomFiscalInicial = 1;
        mapa.ObVO().No_CupomFiscalFinal = d.cupons.back().numero;
        // Avisos has to run while coupon 3 of the last row is still undeleted; Validar marks it,
        // and the warning would have nothing left to name.
        EXPECT_EQ(mapa.Avisos().toStdString(), d.avisos.toStdString());
        EXPECT_EQ(teste::numeroDoErro([&] { mapa.Validar(Tp_EdicaoInclusao); }), ErroNumero::Validacao)
            << "the map lacks its slots";
        EXPECT_EQ(excluidos(), d.excluidos);
    }
}

// The realignment commits coupon by coupon: cancelled from its window,
// the coupon already moved to the map's day keeps it.
TEST_F(AvisosDoMapaResumoTest, CancelarARealinhacaoGuardaOQueJaFoiFeito)
{
    // Two coupons are the fewest that show it: one to be moved and one to be left alone.
    gravar({1, "10", "1010", false});
    gravar({2, "5", "1015", false});
    // Both coupons sit on the next day under counter 6, while the map covers numbers 1 to 3 on day
    // 5 with counter 7. That mismatch is what Avisos starts to realign.
    executar(QStringLiteral("UPDATE CupomFiscal SET Dt_Movimento = %1, Qt_ContReducoes = 6 "
                            "WHERE No_CupomFiscal IN (1, 2)")
                 .arg(DialetoSql::date(produtos::dia(6))));
    prepararMapaDoDia();
    const auto anterior = Andamento::instalar([] { return std::make_unique<AndamentoCancelado>(); });

    const Erro e = erroDe([&] { mapa.Avisos(); });
    // The factory is shared beyond this test, so the former one goes back before the first
    // expectation; otherwise later windows would cancel themselves too.
    Andamento::instalar(anterior);

    EXPECT_EQ(e.numero(), ErroNumero::hr(0x80042D72));
    EXPECT_EQ(e.descricao(), QStringLiteral("Correção de data de movimento cancelada pelo usuário."));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOMapaResumoECF.Avisos"))) << e.fonte().toStdString();
    // Coupon 1's counter and date were changed together. The cancel takes effect before coupon 2,
    // which still has 6.
    EXPECT_EQ(doCupom("Qt_ContReducoes", 1).paraLong(), 7);
    EXPECT_EQ(doCupom("Dt_Movimento", 1).paraData(), produtos::dia(5));
    EXPECT_EQ(doCupom("Qt_ContReducoes", 2).paraLong(), 6);
}

}  // namespace

namespace {

using MapaDoDiaTest = AvisosDoMapaResumoTest;

// The map built from printer 1's day (coupons 1 and 2 up to the grand total
// 1015.00, 2.00 of services, 10.00 sold at 17 %), its previous map and its
// type-60 master, by printer model.
TEST_F(MapaDoDiaTest, ConstruidoDoDiaDoMapaAnteriorEDoRegistro60)
{
    // SetUp has already read the company, so the new rate needs a second Consultar to reach the
    // system object.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5 WHERE Cd_PessoaUsuaria = 1"));
    sistema.ObBOEmpresaUsuaria().Consultar();
    gravar({1, "10", "1010", true});
    gravar({2, "5", "1015", true});
    executar(QStringLiteral("UPDATE CupomFiscal SET Vl_TotSer = 2 WHERE No_CupomFiscal = 2"));
    executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Tx_Icms) VALUES (1, 1, 1, %1, 1, %2, 2, 5, "
                            "17)")
                 .arg(DialetoSql::date(produtos::dia(5)))
                 .arg(loja));
    // A previous map gives counter 6 + 1 = 7; without one it is 1, even where the type-60 master
    // holds 7. With both sources present, model 4 opens at the previous map's 500 and model 2 at
    // the master's 650; model 4 falls back on 650 without a map. Closing total and last coupon
    // come from the master, 1015.5 and 3, or else from the last stored coupon, 1015 and 2.
    const struct {
        const char* nome;
        int modelo;
        bool comAnterior;
        bool comRegistro60;
        int32_t contador;
        const char* gtotalInicial;
        const char* gtotalFinal;
        int32_t cupomFinal;
    } casos[] = {
        {"MP-2000 fica com o GT do mapa anterior", 4, true, true, 7, "500", "1015.5", 3},
        {"outro modelo fica com o do registro 60", 2, true, true, 7, "650", "1015.5", 3},
        {"MP-2000 sem mapa anterior", 4, false, true, 1, "650", "1015.5", 3},
        {"primeiro mapa sem registro 60: so os cupons", 2, false, false, 1, "0", "1015", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* tabela : {"MapaResumoECF", "ECFRegistro60Mestre"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        executar(QStringLiteral("UPDATE ECF SET Cd_ModeloECF = %1").arg(c.modelo));
        // Besides its totals this map hands on its slot rates: 17 for slot 1 and, under the other
        // type, 5 for slot 2, which equals the company's ISS rate set above.
        if (c.comAnterior)
            executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, "
                                    "Qt_ContReducoes, Vl_GTotalInicial, Vl_GTotalFinal, Tp_T01, Al_T01, Tp_T02, "
                                    "Al_T02) VALUES (1, %1, 1, 6, 0, 500, 0, 17, 1, 5)")
                         .arg(DialetoSql::date(produtos::dia(4))));
        if (c.comRegistro60)
            executar(QStringLiteral("INSERT INTO ECFRegistro60Mestre (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, "
                                    "Ds_ModeloECF, No_CupomFiscalInicial, No_CupomFiscalFinal, Qt_ContReducoes, "
                                    "No_ReinicioDaOperacao, Vl_GTotalInicial, Vl_GTotalFinal) "
                                    "VALUES (1, 1, %1, '2D', 1, 3, 7, 1, 650, 1015.5)")
                         .arg(DialetoSql::date(produtos::dia(5))));
        // Leaves 1000 as the opening and 0 as the closing total. No row expects either, so a match
        // below proves that the build replaced them.
        prepararMapa("0", "0");
        VOMapaResumoECF& m = mapa.ObVO();
        // Slots 3 and 20 have no rate in any row; amounts put in beforehand show whether the build
        // clears them.
        m.Vl_T03 = Currency::deTextoSql(QStringLiteral("3.33"));
        m.Vl_T20 = Currency::deInteiro(9);

        mapa.ObterDadosMapaResumo();

        EXPECT_EQ(m.Qt_ContReducoes, c.contador);
        EXPECT_EQ(m.Vl_GTotalInicial, Currency::deTextoSql(QLatin1String(c.gtotalInicial)));
        EXPECT_EQ(m.Vl_GTotalFinal, Currency::deTextoSql(QLatin1String(c.gtotalFinal)));
        EXPECT_EQ(m.No_CupomFiscalInicial, 1);
        EXPECT_EQ(m.No_CupomFiscalFinal, c.cupomFinal);
        EXPECT_EQ(m.Vl_Servicos, Currency::deInteiro(2));
        // Without a previous map no rate is known, so slots 1 and 2 stay at zero although the
        // sales and services are there.
        EXPECT_EQ(m.Vl_T01, c.comAnterior ? Currency::deInteiro(10) : Currency());
        EXPECT_EQ(m.Vl_T02, c.comAnterior ? Currency::deInteiro(2) : Currency()) << "the ISS slot at the company's rate";
        EXPECT_EQ(m.Vl_T03, Currency::deTextoSql(QStringLiteral("3.33"))) << "a slot without a rate keeps its sales";
        EXPECT_EQ(m.Vl_T20, Currency::deInteiro(9));
        // The build fills the object and stores nothing: a previous map is a row of day 4, not of
        // this day.
        EXPECT_FALSE(mapa.Existe());
    }
}

}  // namespace
