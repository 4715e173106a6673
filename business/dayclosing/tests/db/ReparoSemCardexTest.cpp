/*
 * Exercises the day closing's three repairs, which give coupon, outgoing-invoice and
 * purchase-invoice items without a ledger entry an entry of their own and link the item to it.
 * Documents go in by plain SQL with no Cd_LancamentoCardex, reparar() runs the repairs for 31/03,
 * and the read helpers follow an item's link to its entry in Cardex. A table of cases shares that
 * path, each case bringing its own items and its own checks; two separate tests cover an item
 * refused by its update and a day before stock control starts. New entries are told from the
 * worked day's by their keys, 100 and up, so the sequencer row must be there before a repair runs.
 */
#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "BOItemNotaSaida.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <functional>

namespace {

// The worked day grown with the documents a repair meets: shop product 20
// "OLEO 1L" (100 in stock at 20.00) and 21 "FILTRO" made inactive since it
// was sold; coupon 2 of printer 1, outgoing invoice 1234 and purchase
// invoice 4567 (entry 2, delivered on 01/04) of 31/03. Ledger keys go on
// from 100.
class ReparoSemCardexTest : public DiaDoLivroDeTeste {
protected:
    void preparar() override
    {
        DiaDoLivroDeTeste::preparar();
        // The stocks given here are the base of the balances checked later: product 20 goes from
        // 100 to 98 or 110, product 21 from 10 to 9. Changing them means changing those figures
        // too.
        for (const char* sql :
             {"INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, Vl_CustoMedio, Qt_Estoque, "
              "No_Tipo, Cd_GrupoProduto) VALUES (1, 20, 'OLEO 1L', 0, 20, 100, 1, 1)",
              "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, Vl_CustoMedio, Qt_Estoque, "
              "No_Tipo, Cd_GrupoProduto, Ic_Ativo) VALUES (1, 21, 'FILTRO', 0, 8, 10, 1, 1, 0)",
              "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 100)"})
            executar(QString::fromUtf8(sql));
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
                                "VALUES (1, 1, 2, %1)")
                     .arg(sql(31)));
        executar(QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Dt_Emissao, Cd_Operacao, "
                                "Fl_NfServicosDeCupom, Fl_FatVariosCupons, Fl_FatUnicoCupom) VALUES (1, 1, 1234, %1, 10, 0, 0, 0)")
                     .arg(sql(31)));
        // Emission (31/03) and delivery (01/04) differ on purpose, so that the entry's date shows
        // which of the two the repair took.
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                                "Cd_Operacao, Dt_Emissao, Dt_Entrega) VALUES (1, 2, 4567, 30, 1, 10, %1, %2)")
                     .arg(sql(31), sql(1, 4)));
    }

    // A fuel item of coupon 2 for a dispensing of its litres, unlinked.
    void itemDeCombustivel(int numero, double litros, const char* sisTubulacao)
    {
        // The dispensing has to be written first: m_abastecimentos is read afterwards as the key
        // the item carries. The last figure moves with the item number, 30400 for item 1 and 30500
        // for item 2, so two items do not share a dispensing record's values.
        abastecimento(1, 3, dia(31), 20 + numero, litros, 5.899, 30300 + 100 * numero, false);
        itemDoCupom(2, numero, 10, litros, 5.899, sisTubulacao, m_abastecimentos);
    }
    // `sisTubulacao` is put into the statement as SQL text, so "3" stores a number and "Null" a
    // real null; an `abastecimento` of 0 also becomes null. The ledger key is left out of the
    // columns, which is what makes the item one to repair.
    void itemDoCupom(int cupom, int numero, int32_t produto, double quantidade, double preco, const char* sisTubulacao,
                     int abastecimento, bool excluido = false)
    {
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Tx_Icms, Cd_SisTubulacao, "
                                "Cd_Abastecimento, Cd_PonVen, No_SitTributaria, Cd_Unidade, No_TribIcms, Ic_Excluido) "
                                "VALUES (1, 1, %1, %2, %3, %4, %5, %6, 25, %7, %8, 1, '000', 'LT', 'T', %9)")
                     .arg(cupom)
                     .arg(sql(31))
                     .arg(numero)
                     .arg(produto)
                     .arg(quantidade)
                     .arg(preco)
                     .arg(QLatin1String(sisTubulacao), abastecimento ? QString::number(abastecimento) : QStringLiteral("Null"))
                     .arg(excluido ? 1 : 0));
    }
    // The item always belongs to invoice 1234, whose header preparar() inserts, and has no ledger
    // key. A `preco` of 0 is accepted by this insert, and one test uses it to have the item
    // refused later.
    void itemDaNotaSaida(int numero, int32_t produto, double quantidade, int preco)
    {
        executar(QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, Cd_Produto, "
                                "Qt_Unidade, Vl_UnitVenda, Tx_Icms, Cd_CfopItem) VALUES (1, 1, 1234, %1, %2, %3, %4, 17, '5102')")
                     .arg(numero)
                     .arg(produto)
                     .arg(quantidade)
                     .arg(preco));
    }
    // `preco` fills both the invoice's unit value and the final one, as %4 appears twice, and the
    // total is derived: 10 units at 20 store 200.
    void itemDaNotaEntrada(int numero, int32_t produto, double quantidade, double preco)
    {
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem, Tx_Icms, No_SitTributaria, Cd_CfopItem, "
                                "Vl_UnitFinal) VALUES (1, 2, %1, %2, %3, %4, %5, 17, '000', '1102', %4)")
                     .arg(numero)
                     .arg(produto)
                     .arg(quantidade)
                     .arg(preco)
                     .arg(quantidade * preco));
    }

    // The three repairs over the record's day, each keeping the text it is handed.
    void reparar()
    {
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(31);
        // The three methods share one signature, so a single loop can call them through member
        // pointers on the same object, with the same company and day.
        for (auto membro : {&BOFecDiario::VerificarItemCupomFiscalSemCardex, &BOFecDiario::VerificarItemNotaSaidaSemCardex,
                            &BOFecDiario::VerificarItemNotaEntradaSemCardex}) {
            // Each repair gets a freshly seeded text, so one that cleared it or added to it would
            // show up under its own turn.
            QString texto = QStringLiteral("antes");
            EXPECT_TRUE((fechamento.*membro)(texto));
            EXPECT_EQ(texto, QStringLiteral("antes"));
        }
    }

    // Entries of the worked day have keys below 100 and stay out of the count.
    long novosLancamentos() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Cd_LancamentoCardex >= 100")).paraLong(); }
    // The entry an item links to, by the item's table and condition.
    Variant doLancamentoDe(const char* tabela, const QString& condicao, const char* campo)
    {
        // The join is an inner one on company and key: an item with no link, or with a key that no
        // entry carries, yields no row. The three arguments go in with one call, so nothing inside
        // `condicao` is taken for a placeholder.
        return ler(QStringLiteral("SELECT C.%1 AS v FROM Cardex C JOIN %2 I ON I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria "
                                  "AND I.Cd_LancamentoCardex = C.Cd_LancamentoCardex WHERE %3")
                       .arg(QLatin1String(campo), QLatin1String(tabela), condicao));
    }
    Variant doCupom(int numero, const char* campo)
    {
        return doLancamentoDe("ItemCupomFiscal", QStringLiteral("I.No_CupomFiscal = 2 AND I.No_Item = %1").arg(numero), campo);
    }
    Variant daNotaSaida(int numero, const char* campo)
    {
        return doLancamentoDe("ItemNotaSaida", QStringLiteral("I.No_Nota = 1234 AND I.No_Item = %1").arg(numero), campo);
    }
    Variant daNotaEntrada(int numero, const char* campo)
    {
        return doLancamentoDe("ItemNotaEntrada", QStringLiteral("I.No_Entrada = 2 AND I.No_Item = %1").arg(numero), campo);
    }
};

// Declared ahead because the two types need each other: a case's functions take the fixture, and
// the fixture has the case as its parameter type.
class ReparosDoDia;

// One row of the table: `dia` inserts the items before the repairs run and `depois` checks what
// they left.
struct CasoDeReparo {
    // Also the source of the test's name, so it must stay distinct from the others once its
    // punctuation is replaced.
    const char* caso;
    std::function<void(ReparosDoDia&)> dia;
    std::function<void(ReparosDoDia&)> depois;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoDeReparo; without it a failing case would be printed as raw bytes.
void PrintTo(const CasoDeReparo& c, std::ostream* saida)
{
    *saida << c.caso;
}

// The cases' lambdas are not members of the fixture and could not reach its protected helpers; the
// using-declarations make them public here. A helper that a new case needs has to be added to the
// list if it is protected.
class ReparosDoDia : public ReparoSemCardexTest, public testing::WithParamInterface<CasoDeReparo> {
public:
    // The fixture's helpers, for the cases.
    using ReparoSemCardexTest::daNotaEntrada;
    using ReparoSemCardexTest::daNotaSaida;
    using ReparoSemCardexTest::doCupom;
    using ReparoSemCardexTest::itemDaNotaEntrada;
    using ReparoSemCardexTest::itemDaNotaSaida;
    using ReparoSemCardexTest::itemDeCombustivel;
    using ReparoSemCardexTest::itemDoCupom;
    using ReparoSemCardexTest::ler;
    using ReparoSemCardexTest::novosLancamentos;
    using ReparoSemCardexTest::sistema;
    using DiaDoLivroDeTeste::dia;
    using DiaDoLivroDeTeste::sql;
};

TEST_P(ReparosDoDia, CadaItemSemLancamentoRecebeOSeu)
{
    GetParam().dia(*this);
    reparar();
    GetParam().depois(*this);
}

const CasoDeReparo casos[] = {
    {"dia sem item por reparar", [](ReparosDoDia&) {},
     [](ReparosDoDia& r) {
         // The worked day's own items must not gain a second entry.
         EXPECT_EQ(r.novosLancamentos(), 0);
     }},
    {"cupom com sistema de tubulacao 3 e depois nulo",
     [](ReparosDoDia& r) {
         // The order matters: the item with pipe system 3 comes before the one with none, so a
         // value carried over from one item to the next would appear in the second.
         r.itemDeCombustivel(1, 30, "3");
         r.itemDeCombustivel(2, 30, "Null");
     },
     [](ReparosDoDia& r) {
         EXPECT_EQ(r.novosLancamentos(), 2);
         EXPECT_EQ(r.doCupom(1, "Cd_SisTubulacao").paraLong(), 3);
         EXPECT_TRUE(r.doCupom(2, "Cd_SisTubulacao").ehNull());
         EXPECT_TRUE(r.ler(QStringLiteral("SELECT Cd_SisTubulacao AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 2 "
                                          "AND No_Item = 2"))
                         .ehNull())
             << "the item keeps no pipe system of the one before";
         // 30 l of fuel: a sale of 30, not -30.
         EXPECT_EQ(r.doCupom(1, "No_Tipo").paraLong(), SaidaVendas);
         EXPECT_DOUBLE_EQ(r.doCupom(1, "Qt_Unidade").paraDouble(), 30);
         // The name is made of printer 1, coupon 2 and item 1.
         EXPECT_EQ(r.doCupom(1, "Nm_Doc").paraString(), QStringLiteral("CF-1-2-1"));
     }},
    {"nota de saida 1234 ate o item reescrever",
     [](ReparosDoDia& r) { r.itemDaNotaSaida(1, 20, 2, 30); },
     [](ReparosDoDia& r) {
         // The repair names the entry by the invoice number padded to six digits with a thousands
         // point: 1234 becomes 001.234.
         EXPECT_EQ(r.daNotaSaida(1, "Nm_Doc").paraString(), QStringLiteral("NF001.234"));
         EXPECT_EQ(r.daNotaSaida(1, "No_Tipo").paraLong(), SaidaVendas);
         EXPECT_DOUBLE_EQ(r.daNotaSaida(1, "Qt_Unidade").paraDouble(), 2);
         // 100 in stock less the 2 sold.
         EXPECT_DOUBLE_EQ(r.daNotaSaida(1, "Qt_Estoque").paraDouble(), 98);
         // The key fields identify the item for Consultar. The stock flag and the emission date
         // are not among the values inserted with the item, so they are set by hand before
         // Alterar, which then renames the entry after invoice and item: NF-1234-1.
         BOItemNotaSaida item;
         item.setObBOSistema(&r.sistema);
         VOItemNotaSaida& vo = item.ObVO();
         vo.Cd_PessoaUsuaria = 1;
         vo.setCd_TipoNF(1);
         vo.No_Nota = 1234;
         vo.No_Item = 1;
         item.Consultar();
         vo.Ic_BaixarEstoque = true;
         vo.Dt_Emissao = r.dia(31);
         item.Alterar();
         EXPECT_EQ(r.daNotaSaida(1, "Nm_Doc").paraString(), QStringLiteral("NF-1234-1"));
     }},
    {"produto inativado depois da venda",
     [](ReparosDoDia& r) { r.itemDaNotaSaida(2, 21, 1, 15); },
     [](ReparosDoDia& r) {
         EXPECT_EQ(r.daNotaSaida(2, "Cd_Produto").paraLong(), 21);
         // 10 in stock less 1: the inactive product's balance moves like an active one's.
         EXPECT_DOUBLE_EQ(r.daNotaSaida(2, "Qt_Estoque").paraDouble(), 9);
     }},
    {"nota de entrada 4567 item 2 na entrega",
     [](ReparosDoDia& r) { r.itemDaNotaEntrada(2, 20, 10, 20); },
     [](ReparosDoDia& r) {
         // The number after the prefix is the invoice's 4567, not the entry's key 2.
         EXPECT_EQ(r.daNotaEntrada(2, "Nm_Doc").paraString(), QStringLiteral("NF-4567-2"));
         EXPECT_EQ(r.daNotaEntrada(2, "Cd_PessoaUsuaria").paraLong(), 1);
         // The entry is dated by the delivery, although the repair ran for 31/03.
         EXPECT_EQ(r.daNotaEntrada(2, "Dt_Emissao").paraData(), r.dia(1, 4));
         EXPECT_EQ(r.daNotaEntrada(2, "No_Tipo").paraLong(), EntradaCompras);
         EXPECT_DOUBLE_EQ(r.daNotaEntrada(2, "Qt_Unidade").paraDouble(), 10);
         // 100 in stock plus the 10 bought; a purchase counted twice would give 120.
         EXPECT_DOUBLE_EQ(r.daNotaEntrada(2, "Qt_Estoque").paraDouble(), 110) << "the item's rewrite keeps the balance";
     }},
    {"cancelados pelo ponto de venda",
     [](ReparosDoDia& r) {
         // A live coupon's cancelled item, and the items of a fuel coupon
         // cancelled whole, as the point of sale leaves them.
         r.itemDoCupom(2, 1, 20, 1, 30, "Null", 0, true);
         // Here the header is marked as deleted as well as its items, while coupon 2 above stays
         // live and only its item is marked.
         r.executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                   "Dt_Emissao, Ic_Excluido) VALUES (1, 1, 3, %1, 1)")
                        .arg(r.sql(31)));
         r.itemDoCupom(3, 1, 10, 30, 5.899, "1", 0, true);
         r.itemDoCupom(3, 2, 10, 20, 5.899, "1", 0, true);
     },
     [](ReparosDoDia& r) {
         EXPECT_EQ(r.novosLancamentos(), 0);
         // Coupon 1 is left out; the count looks at the coupons added by this fixture and this
         // case.
         EXPECT_EQ(r.ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal WHERE Cd_LancamentoCardex IS NOT NULL "
                                        "AND No_CupomFiscal > 1"))
                       .paraLong(),
                   0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Reparos, ReparosDoDia, testing::ValuesIn(casos),
                         [](const testing::TestParamInfo<CasoDeReparo>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, and the names must be unique. "dia sem item por
                             // reparar" becomes dia_sem_item_por_reparar.
                             std::string nome;
                             // The cast is needed because std::isalnum is undefined for a negative
                             // char, which a non-ASCII letter may give.
                             for (const char* c = info.param.caso; *c; ++c)
                                 nome += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return nome;
                         });

// Its entry written, the item refused by its own update: neither the entry
// nor the link stays, nor the stock it moved; the error names the repair.
TEST_F(ReparoSemCardexTest, ItemRecusadoNaAlteracaoNaoDeixaLancamento)
{
    // The same item as in the accepted case but for its price, 0 instead of 30, so the refusal
    // turns on the price alone.
    itemDaNotaSaida(1, 20, 2, 0);
    BOFecDiario fechamento;
    fechamento.setObBOSistema(&sistema);
    fechamento.ObVO().Cd_PessoaUsuaria = 1;
    fechamento.ObVO().Dt_FecDiario = dia(31);
    QString texto;
    const Erro e = teste::erroDe([&] { fechamento.VerificarItemNotaSaidaSemCardex(texto); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    // Only the end of the source is compared: the repair's name must come last, whatever the inner
    // methods put before it.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("-> BOFecDiario.VerificarItemNotaSaidaSemCardex"))) << e.fonte().toStdString();
    EXPECT_EQ(novosLancamentos(), 0);
    EXPECT_TRUE(ler(QStringLiteral("SELECT Cd_LancamentoCardex AS v FROM ItemNotaSaida WHERE No_Nota = 1234")).ehNull());
    // Still 100, not the 98 that the entry's 2 units would have left.
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 20")).paraDouble(), 100);
    // The key drawn for the entry is given back as well, so the sequencer stands where it did
    // before the call.
    EXPECT_EQ(ler(QStringLiteral("SELECT No_Sequencial AS v FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_LancamentoCardex'"))
                  .paraLong(),
              100);
}

// Before the company's stock-control start the ledger writes nothing: the
// item keeps no key that no entry carries.
TEST_F(ReparoSemCardexTest, ItemAntesDoInicioDoControleDeEstoqueFicaComoEsta)
{
    // Stock control now starts one day after the 31/03 documents.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_InicialContEstoque = %1").arg(sql(1, 4)));
    // The update went straight to the database, so the company record held by `sistema` has to be
    // read again for the new date to count.
    sistema.ObBOEmpresaUsuaria().Consultar();
    itemDaNotaSaida(1, 20, 2, 30);
    itemDeCombustivel(1, 30, "3");
    // Writing nothing is no failure here: reparar() still expects True and an untouched text from
    // each repair.
    reparar();
    EXPECT_EQ(novosLancamentos(), 0);
    EXPECT_TRUE(ler(QStringLiteral("SELECT Cd_LancamentoCardex AS v FROM ItemNotaSaida WHERE No_Nota = 1234")).ehNull());
    EXPECT_TRUE(ler(QStringLiteral("SELECT Cd_LancamentoCardex AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 2")).ehNull());
}

}  // namespace
