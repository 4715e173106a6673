/*
 * Runs the sales invoice object `nota` against a test database and compares its results with both
 * the object and the tables. `cabecalho(type, number)` fills the header that `nota` holds and
 * returns a reference to it, so a test sets fields through that reference and reads results there
 * after the call. `notaGravada` and `itemGravado` write the rows that totals, discounts,
 * collections and deletions work on; their number must match the header's. Errors are caught by
 * `erroDe`, which returns them for checks on number, text and source. The tests go from validation
 * through saving, calculation and item queries to deletion.
 */
#include "NotaSaidaDeTeste.h"

#include "../CadastroDeTeste.h"
#include "../ValidacaoEsperada.h"
#include "BOCliente.h"
#include "BOItemNotaSaida.h"
#include "BOItensNotaSaida.h"
#include "BOPessoa.h"
#include "BOTipoNF.h"
#include "ErroLancado.h"
#include "VOCliente.h"
#include "VOItemNotaSaida.h"
#include "VOPessoa.h"
#include "VOTipoNF.h"

#include <functional>

namespace {

using teste::erroDe;
using teste::esperarValidacao;

// Compared with the error's whole description, unlike the texts in the case table, which begin at
// a closing parenthesis.
const QString diaFechado = QStringLiteral("O movimento desse dia foi fechado, operação não permitida.");
// A constant because one case expects it twice: a concluded invoice with an undefined operation
// lists this failure two times.
const QString operacao = QStringLiteral(") Operação não informada ou inválida");

// TEST_F takes the suite's name from its class, so the empty subclass runs these tests under their
// own name with the shared fixture's members.
class BONotaSaidaTest : public NotaSaidaDeTeste {};

// Each rule on an invoice that breaks no other; the closed-day guard before
// the list, for every write.
TEST_F(BONotaSaidaTest, ValidarPorTipoDeEdicao)
{
    using V = VONotaSaida;
    // Returns a closure instead of a header, so the header is filled only when its case runs and
    // no case inherits another's changes. `mudar` is captured by copy because the parameter is
    // gone by the time the closure runs. Number 0 stands for an invoice not yet numbered.
    const auto nova = [this](const std::function<void(V&)>& mudar) {
        return [this, mudar] { mudar(cabecalho(1, 0)); };
    };
    // The freight of 5 is what keeps the net total away from zero: the case that clears it gets
    // the invalid net total failure. `mudar` runs last so that a case can override it.
    const auto fechada = [this](const std::function<void(V&)>& mudar) {
        return [this, mudar] {
            V& n = concluida(1, 5);
            n.Vl_Frete = reais("5");
            mudar(n);
        };
    };
    // `falhas` holds the expected texts in order, and an empty list means the invoice passes. The
    // edit type matters as much as the data: the same header with number 0 passes as an insert and
    // fails as a change.
    const struct {
        const char* nome;
        std::function<void()> montar;
        Tp_EdicaoEnum tipo;
        QStringList falhas;
    } casos[] = {
        {"nova incluida", nova([](V&) {}), teste::Inclusao, {}},
        {"nova alterada", nova([](V&) {}), teste::Alteracao, {") É obrigatório informar o número da nota fiscal"}},
        {"da conta sem tipo nem numero", nova([](V& n) {
             // Without a type and with number 0 this change would break two rules; the
             // receivable's code lifts both. The next case drops the receivable and the missing
             // type is refused again.
             n.setCd_TipoNF(0);
             n.Cd_ContaAReceber = 9;
         }),
         teste::Alteracao, {}},
        {"sem tipo", nova([](V& n) { n.setCd_TipoNF(0); }), teste::Inclusao,
         {") É obrigatório informar o modelo e série da nota fiscal"}},
        {"sem empresa consultada", nova([](V& n) {
             // Number 5 is set so that the missing company is the sole failure; a number left at 0
             // is what the second case is refused for.
             n.Cd_PessoaUsuaria = 0;
             n.No_Nota = 5;
         }),
         teste::Consulta, {") É obrigatório informar o código da pessoa usuária"}},
        {"concluida completa", fechada([](V&) {}), teste::Alteracao, {}},
        {"concluida liquido zero", fechada([](V& n) { n.Vl_Frete = Currency(); }), teste::Alteracao,
         {") Valor total líquido inválido"}},
        {"nao concluida liquido zero", fechada([](V& n) {
             // The same zero net total that a concluded invoice is refused for passes here. The
             // case after this one passes with a net of -5, so the rule looks for exactly zero,
             // not for a positive amount.
             n.Vl_Frete = Currency();
             n.Ic_Concluido = false;
         }),
         teste::Alteracao, {}},
        {"concluida liquido negativo", fechada([](V& n) { n.Vl_Frete = reais("-5"); }), teste::Alteracao, {}},
        {"concluida consultada", fechada([](V& n) { n.Vl_Frete = Currency(); }), teste::Consulta, {}},
        {"sem pessoa", fechada([](V& n) { n.setCd_Pessoa(0); }), teste::Alteracao,
         {") A Pessoa não foi informada"}},
        {"pessoa sem linha", fechada([](V& n) { n.setCd_Pessoa(99); }), teste::Alteracao,
         {") Pessoa inválida", ") Código de pessoa inválido"}},
        {"tipo sem pessoa obrigatoria", fechada([](V& n) {
             // Person 0 is refused under type 1 but accepted under type 3, so whether a person is
             // required depends on the type's row and not on the header alone.
             n.setCd_TipoNF(3);
             n.setCd_Pessoa(0);
         }),
         teste::Alteracao, {}},
        {"sem datas", fechada([](V& n) { n.Dt_Vencimento = Data::zero(); }), teste::Alteracao,
         {") Data de vencimento inválida"}},
        {"concluida sem operacao", fechada([](V& n) { n.Cd_Operacao = OperacaoIndefinida; }), teste::Alteracao,
         {operacao, operacao}},
    };
    // `montar` has to run before the check, since it fills the header inside `nota` that the
    // validation reads. The trace adds the case's name to a failure message.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.montar();
        esperarValidacao(nota, "BONotaSaida", c.tipo, c.falhas);
    }
}

// Dated on the last closed day or not dated at all: refused alone for every
// write, even by a company that never closed a day; a query passes.
TEST_F(BONotaSaidaTest, DiaFechadoRecusaTodaGravacao)
{
    // In all three rows the issue date is not later than the last closing: day 10 against day 10,
    // zero against day 10, zero against zero. The last row shows why an undated invoice is refused
    // even where no day was closed.
    const struct {
        const char* nome;
        QDateTime emissao, ultimoFechamento;
    } datas[] = {{"no dia fechado", dia(10), dia(10)},
                 {"sem data", Data::zero(), dia(10)},
                 {"sem data nem fechamento", Data::zero(), Data::zero()}};
    for (const auto& d : datas) {
        SCOPED_TRACE(d.nome);
        fecharDia(d.ultimoFechamento);
        for (const Tp_EdicaoEnum tipo : {teste::Inclusao, teste::Alteracao, teste::Exclusao}) {
            // The header is filled again for each edit type. Its number 0 would add a failure of
            // its own on a change, so getting the closed-day text alone shows that the guard stops
            // before the list of rules is gathered.
            VONotaSaida& n = cabecalho(1, 0);  // also failing check 3 outside an insert
            n.Dt_Emissao = d.emissao;
            const Erro e = erroDe([&] { nota.Validar(tipo); });
            EXPECT_EQ(e.numero(), ErroNumero::Validacao) << tipo;
            EXPECT_EQ(e.descricao(), diaFechado) << tipo;
            // The method's name stands twice in the source, and the whole text is compared, so a
            // change in how the error is passed on would show here.
            EXPECT_EQ(e.fonte(), QStringLiteral(" -> BONotaSaida.Validar,  -> BONotaSaida.Validar")) << tipo;
        }
        // Number 5 leaves the query nothing else to fail on, so a true result depends on the
        // closed-day guard being skipped for queries.
        cabecalho(1, 5).Dt_Emissao = d.emissao;
        EXPECT_TRUE(nota.Validar(teste::Consulta));
    }
}

// A new object at every read of the person, the carrier and the type; a
// code without a row gives the record's defaults and no error; the customer
// object is kept.
TEST_F(BONotaSaidaTest, ObjetosRelacionadosLidosAcadaLeitura)
{
    // Type 99 has no row, so the two values below are the record's defaults: numbering by the
    // system and a person required. Type 3 then differs in its numbering, which shows that a row
    // was read.
    VONotaSaida& n = cabecalho(99, 0);
    EXPECT_EQ(nota.ObBOTipoNF().ObVO().Tp_Numeracao, ControladaPeloSistema);
    EXPECT_TRUE(nota.ObBOTipoNF().ObVO().Ic_ObrigatorioDigPessoa);
    n.setCd_TipoNF(3);
    EXPECT_EQ(nota.ObBOTipoNF().ObVO().Tp_Numeracao, InformadaPeloUsuario);
    // Changes the row without going through the object and leaves the code at 3. A read that was
    // cached by code would still give the user's numbering.
    executar(QStringLiteral("UPDATE TipoNF SET Tp_Numeracao = 2, Ic_ObrigatorioDigPessoa = 1 WHERE Cd_TipoNF = 3"));
    EXPECT_EQ(nota.ObBOTipoNF().ObVO().Tp_Numeracao, ControladaPeloSistema) << "read again, the code unchanged";
    EXPECT_TRUE(nota.ObBOTipoNF().ObVO().Ic_ObrigatorioDigPessoa);

    n.setCd_Pessoa(7);
    n.setCd_Transportador(8);
    EXPECT_EQ(nota.ObBOPessoa().ObVO().Nm_Pessoa, QStringLiteral("ANA"));
    EXPECT_EQ(nota.ObBOTransportador().ObVO().Nm_Pessoa, QStringLiteral("BETO"));
    // The address is kept from before the person's code changes to 99. The last check compares it
    // again: the customer's contents are reset, its code going to 0, while the object stays the
    // same one.
    const BOCliente* cliente = &nota.ObBOCliente();
    EXPECT_EQ(nota.ObBOCliente().ObVO().Ds_ObservacaoNfFatura, QStringLiteral("ENTREGA NA OBRA"));
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'ANA MARIA' WHERE Cd_Pessoa = 7"));
    EXPECT_EQ(nota.ObBOPessoa().ObVO().Nm_Pessoa, QStringLiteral("ANA MARIA")) << "read again";
    n.setCd_Pessoa(99);
    EXPECT_EQ(nota.ObBOPessoa().ObVO().Nm_Pessoa, QString());
    EXPECT_EQ(nota.ObBOCliente().ObVO().Cd_Cliente(), 0);
    EXPECT_EQ(&nota.ObBOCliente(), cliente);
}

// Under the system's numbering both numbers come from their counters, which
// move on by one.
TEST_F(BONotaSaidaTest, SalvarNumeraPeloSequenciador)
{
    QStringList eventos;
    gravarEventos(nota, eventos);
    // Both counters are read before saving because they hold the next value to hand out. If the
    // number's counter stood at 41, the invoice would get 41 and the counter would then hold 42.
    const int32_t numero = contador(QStringLiteral("No_Nota")).paraLong();
    const int32_t sequencial = contador(QStringLiteral("Cd_SequencialNota")).paraLong();
    VONotaSaida& n = cabecalho(1, 0);
    // With number 0 under a type numbered by the system, the save ends as an insert, and the
    // return value tells the caller so. The numbers are written back into the header `n` refers
    // to.
    EXPECT_EQ(nota.Salvar(), Tp_EdicaoInclusao);
    EXPECT_EQ(n.No_Nota, numero);
    EXPECT_EQ(n.Cd_SequencialNota, sequencial);
    EXPECT_EQ(contador(QStringLiteral("No_Nota")).paraLong(), numero + 1);
    EXPECT_EQ(contador(QStringLiteral("Cd_SequencialNota")).paraLong(), sequencial + 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT Cd_SequencialNota AS v FROM NotaSaida WHERE No_Nota = %1").arg(n.No_Nota)),
              sequencial);
    // An invoice without items has no codes to summarise, and this placeholder is stored in their
    // place.
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Cfop AS v FROM NotaSaida")).paraString(), QStringLiteral("---"));
    // The order counts: the event for the insert comes first, then the one for the save as a
    // whole.
    EXPECT_EQ(eventos, (QStringList{"RegistroIncluido", "RegistroSalvo"}));
}

// Type 3 and number 12 give 3000012; a duplicate is reported at once and
// the counters are never touched; past 32 bits nothing is stored.
TEST_F(BONotaSaidaTest, NumeracaoPeloUsuario)
{
    // Read only to prove later that numbering by the user leaves the system's counter where it
    // was.
    const int32_t numero = contador(QStringLiteral("No_Nota")).paraLong();
    VONotaSaida& n = cabecalho(3, 12);
    nota.ObBOTipoNF();
    nota.Incluir();
    EXPECT_EQ(n.No_Nota, 12);
    // The type's code comes first and the number follows, filled with zeros to six digits: 3 and
    // 000012.
    EXPECT_EQ(n.Cd_SequencialNota, 3000012);
    EXPECT_EQ(contar(QStringLiteral("SELECT Cd_SequencialNota AS v FROM NotaSaida WHERE Cd_TipoNF = 3")), 3000012);

    cabecalho(3, 12);
    // The same type and number again. The error is an integrity violation and the table still has
    // one row, so no other number was tried in its place.
    const Erro duplicada = erroDe([&] { nota.Incluir(); });
    EXPECT_EQ(duplicada.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(contador(QStringLiteral("No_Nota")).paraLong(), numero);
    EXPECT_EQ(linhasDe("NotaSaida"), 1);

    // Written one after the other, 22 and 12345678 make 2212345678, more than the 2147483647 a
    // signed 32-bit integer can hold. Adding 22 million to the number would give 34345678 and fit,
    // so the digits are joined, not summed.
    cabecalho(22, 12345678);
    nota.ObBOTipoNF();
    const Erro grande = erroDe([&] { nota.Incluir(); });
    EXPECT_EQ(grande.numero(), ErroNumero::Overflow);
    EXPECT_EQ(linhasDe("NotaSaida"), 1);
}

// Refused as an update and as an insert: nothing written, no error, only
// the saved event.
TEST_F(BONotaSaidaTest, SalvarNoDiaFechadoNaoGravaNemFalha)
{
    QStringList eventos;
    gravarEventos(nota, eventos);
    const int32_t numero = contador(QStringLiteral("No_Nota")).paraLong();
    cabecalho(1, 0).Dt_Emissao = dia(10);
    // Returns without an error and still sends the saved event. What tells this apart from a
    // stored invoice is that RegistroIncluido is absent and the counter has not moved.
    nota.Salvar();
    EXPECT_EQ(linhasDe("NotaSaida"), 0);
    EXPECT_EQ(contador(QStringLiteral("No_Nota")).paraLong(), numero);
    EXPECT_EQ(eventos, QStringList{"RegistroSalvo"});
}

// The header's values from the stored items, as each tax situation and
// kind of product counts.
TEST_F(BONotaSaidaTest, ValoresDosItens)
{
    // Amounts are kept as text and converted by `reais`, so the decimals in the table are not
    // first rounded to a binary fraction. `base` is the percentage of the line's value that is
    // taxed.
    struct Item {
        int produto;
        const char *quantidade, *preco, *situacao, *base;
    };
    // The line of 3 at 3.3333 is 9.9999 and counts as 10, so lines are rounded to cents; 17
    // percent of it is 1.7. With a base of 41.67 percent, 100 gives a base of 41.67 and a tax of
    // 7.0839, which keeps four decimals. Situations 040 and 060 add to the products' total but
    // have no base.
    const struct {
        const char* nome;
        std::vector<Item> itens;
        // These three are added to the net total: without items, 5 + 1.5 + 2 gives 8.5.
        const char *frete, *ipi, *outras;
        // Products and services are totalled apart, and the two services of 10 give a base of 20
        // and a tax of 1. Product 40 is in neither total, yet its 7 still reaches the net total.
        const char *totProd, *basIcms, *icms, *totSer, *basIss, *iss, *liquido;
    } casos[] = {
        {"sem itens", {}, "5", "1.5", "2", "0", "0", "0", "0", "0", "0", "8.5"},
        {"000", {{10, "3", "3.3333", "000", "100"}}, "0", "0", "0", "10", "10", "1.7", "0", "0", "0", "10"},
        {"020", {{10, "1", "100", "020", "41.67"}}, "0", "0", "0", "100", "41.67", "7.0839", "0", "0", "0", "100"},
        {"040 e 060", {{10, "1", "50", "040", "100"}, {11, "1", "50", "060", "100"}}, "0", "0", "0", "100", "0",
         "0", "0", "0", "0", "100"},
        {"servicos", {{20, "1", "10", "000", "100"}, {20, "2", "5", "000", "100"}}, "0", "0", "0", "0", "0", "0",
         "20", "20", "1", "20"},
        {"nem produto nem servico", {{40, "1", "7", "000", "100"}}, "0", "0", "0", "0", "0", "0", "0", "0", "0",
         "7"},
    };
    int numero = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        notaGravada(numero);
        int noItem = 1;
        for (const Item& i : c.itens)
            itemGravado(numero, noItem++, i.produto, i.quantidade, i.preco, i.situacao, i.base);
        // The increment takes effect after the call has its argument, so the header has the number
        // under which the items were just stored, and the next case starts on a new invoice.
        VONotaSaida& n = cabecalho(1, numero++);
        // Set to show what the calculation leaves alone: 3 and 4 are unchanged afterwards and are
        // not part of the net total.
        n.Vl_Isentas = reais("3");
        n.Vl_SubTrib = reais("4");
        n.Vl_Frete = reais(c.frete);
        n.Vl_IPI = reais(c.ipi);
        n.Vl_OutrasDespesas = reais(c.outras);
        nota.CalcularValores();
        EXPECT_EQ(n.Vl_TotProd, reais(c.totProd));
        EXPECT_EQ(n.Vl_BasCalIcms, reais(c.basIcms));
        EXPECT_EQ(n.Vl_Icms, reais(c.icms));
        EXPECT_EQ(n.Vl_TotSer, reais(c.totSer));
        EXPECT_EQ(n.Vl_BasCalIss, reais(c.basIss));
        EXPECT_EQ(n.Vl_Iss, reais(c.iss));
        EXPECT_EQ(n.Vl_TotalLiquido, reais(c.liquido));
        // Stays at zero; the calculated total is found in Vl_TotalLiquido.
        EXPECT_EQ(n.Vl_Total, Currency());
        EXPECT_EQ(n.Vl_Isentas, reais("3"));
        EXPECT_EQ(n.Vl_SubTrib, reais("4"));
    }
}

// Only products of a nature stating the ST count; a Null amount is passed
// over. Written with the header.
TEST_F(BONotaSaidaTest, IcmsStAnteriorDosProdutosQueODestacam)
{
    notaGravada(5);
    itemGravado(5, 1, 10, "1", "10");
    itemGravado(5, 2, 10, "1", "10");
    itemGravado(5, 3, 11, "1", "10");
    itemGravado(5, 4, 20, "1", "10");
    // Gives all four items the same amounts, products and service alike, so the sums reveal which
    // items were counted: 30 + 30 makes 60, from items 1 and 2 only.
    executar(QStringLiteral("UPDATE ItemNotaSaida SET Vl_BaseCalculoIcmsStAnterior = 30, Vl_IcmsStAnterior = 5.1"));
    // Only the tax amount becomes Null. Item 2 still adds its 30 to the base, while the tax sum
    // has just the 5.1 of item 1.
    executar(QStringLiteral("UPDATE ItemNotaSaida SET Vl_IcmsStAnterior = Null WHERE No_Item = 2"));
    VONotaSaida& n = cabecalho(1, 5);
    nota.Alterar();
    EXPECT_EQ(n.Vl_BaseCalculoIcmsStAnterior, reais("60"));
    EXPECT_EQ(n.Vl_IcmsStAnterior, reais("5.1"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_IcmsStAnterior AS v FROM NotaSaida")).paraCurrency(), reais("5.1"));

    // Leaves items 3 and 4, which do not count. The header still holds 60 and 5.1 at this point,
    // so the zeros below show that the sums are replaced and not kept when nothing matches.
    executar(QStringLiteral("DELETE FROM ItemNotaSaida WHERE No_Item < 3"));
    nota.Alterar();
    EXPECT_EQ(n.Vl_BaseCalculoIcmsStAnterior, Currency());
    EXPECT_EQ(n.Vl_IcmsStAnterior, Currency());
}

// The factor of the whole net total applies to the items only.
TEST_F(BONotaSaidaTest, RatearDescontoPeloFatorDoLiquido)
{
    // The items are worth 40 and 60. A discount of 10 on a net of 100 gives the factor 0.9, hence
    // 36 and 54. With a freight of 10, a discount of 11 on 110 gives 0.9 again, but the freight
    // keeps its value, so the net ends at 90 + 10 = 100.
    const struct {
        const char *desconto, *frete, *item1, *item2, *liquido;
    } casos[] = {{"10", "0", "36", "54", "90"}, {"11", "10", "36", "54", "100"}};
    int numero = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desconto);
        notaGravada(numero);
        itemGravado(numero, 1, 10, "2", "20");
        itemGravado(numero, 2, 11, "3", "20");
        VONotaSaida& n = cabecalho(1, numero);
        n.Vl_Frete = reais(c.frete);
        EXPECT_TRUE(nota.RatearDesconto(reais(c.desconto)));
        EXPECT_EQ(n.Vl_TotalLiquido, reais(c.liquido));
        // Multiplies the stored unit price by the quantity, so the check sees what was written to
        // the item rows and not only the header's total.
        const auto valor = [&](int noItem) {
            return ler(QStringLiteral("SELECT Vl_UnitVenda * Qt_Unidade AS v FROM ItemNotaSaida WHERE No_Nota = %1 "
                                      "AND No_Item = %2")
                           .arg(numero)
                           .arg(noItem))
                .paraCurrency();
        };
        EXPECT_EQ(valor(1), reais(c.item1));
        EXPECT_EQ(valor(2), reais(c.item2));
        ++numero;
    }
}

// A zero quantity on the third of five lines, or a line its rules refuse:
// the discount is refused and every line keeps its price.
TEST_F(BONotaSaidaTest, RatearDescontoRecusadoNaoMudaNenhumItem)
{
    const struct {
        const char* nome;
        const char* sql;
        int32_t erro;
    } casos[] = {
        {"quantidade zero", "UPDATE ItemNotaSaida SET Qt_Unidade = 0 WHERE No_Item = 3", ErroNumero::DivisaoPorZero},
        {"sem preco", "UPDATE ItemNotaSaida SET Vl_UnitVenda = 0 WHERE No_Item = 3", ErroNumero::Validacao},
    };
    notaGravada(5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both cases use invoice 5 and item numbers 1 to 5, so the previous case's rows have to go
        // first.
        executar(QStringLiteral("DELETE FROM ItemNotaSaida"));
        for (int i = 1; i <= 5; ++i)
            itemGravado(5, i, 10, "1", "20");
        executar(QLatin1String(c.sql));
        const auto precos = [this] {
            return linhas(QStringLiteral("SELECT No_Item, Vl_UnitVenda FROM ItemNotaSaida ORDER BY No_Item"),
                          [](db::Recordset& rs) { return rs.valor(QStringLiteral("Vl_UnitVenda")).paraString(); });
        };
        const QStringList antes = precos();
        cabecalho(1, 5);
        const Erro e = erroDe([&] { nota.RatearDesconto(reais("10")); });
        EXPECT_EQ(e.numero(), c.erro) << e.descricao().toStdString();
        // Only the end of the source is compared, where the outermost method stands; the calls
        // before it may differ between the two cases.
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("BONotaSaida.RatearDesconto"))) << e.fonte().toStdString();
        EXPECT_EQ(precos(), antes);
    }
}

// The distinct codes joined by a blank and cut at seven characters, stored
// whole.
TEST_F(BONotaSaidaTest, ResumoDosCfops)
{
    notaGravada(5);
    itemGravado(5, 1, 10, "1", "10", "000", "100", "17", "5102");
    itemGravado(5, 2, 10, "1", "10", "000", "100", "17", "5102");
    itemGravado(5, 3, 11, "1", "10", "000", "100", "17", "5405");
    VONotaSaida& n = cabecalho(1, 5);
    // The summary is made during the update: 5102 appears once although two items have it, and
    // "5102 5405" cut at seven characters leaves "5102 54".
    nota.Alterar();
    EXPECT_EQ(n.Cd_Cfop, QStringLiteral("5102 54"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Cfop AS v FROM NotaSaida")).paraString(), QStringLiteral("5102 54"));
    executar(QStringLiteral("DELETE FROM ItemNotaSaida"));
    // Called directly, it refreshes the header's field without an update of the invoice.
    nota.ConsultarCFOPs();
    EXPECT_EQ(n.Cd_Cfop, QStringLiteral("---"));
}

// The products' and the all-items collections hold the same objects under
// "0", "1", ...; the services' stays empty.
TEST_F(BONotaSaidaTest, ConsultarItensEnchaAsColecoes)
{
    notaGravada(5);
    itemGravado(5, 1, 10, "2", "10");
    itemGravado(5, 2, 20, "1", "30");
    itemGravado(5, 3, 11, "4", "5");
    itemGravado(5, 4, 40, "1", "7");
    cabecalho(1, 5);
    // Of the four items, 10 and 11 are products, 20 is a service and 40 is neither, so the filter
    // lets two through.
    nota.ConsultarItens(SomenteProdutos);
    ASSERT_EQ(nota.ObBOItensNotaSaida().Count(), 2);
    EXPECT_EQ(nota.ObBOItensNotaSaidaSomenteProdutos().Count(), 2);
    EXPECT_EQ(nota.ObBOItensNotaSaidaSomenteServicos().Count(), 0);
    for (const char* chave : {"0", "1"})
        EXPECT_EQ(nota.ObBOItensNotaSaida().ConsultarItemNotaSaida(QLatin1String(chave)),
                  nota.ObBOItensNotaSaidaSomenteProdutos().ConsultarItemNotaSaida(QLatin1String(chave)));
    // Keys follow the position in the result and not the item number: under the filter, key "1" is
    // item 3.
    const VOItemNotaSaida& segundo = nota.ObBOItensNotaSaida().ConsultarItemNotaSaida(QStringLiteral("1"))->ObVO();
    EXPECT_EQ(segundo.No_Item, 3);
    EXPECT_EQ(segundo.Cd_Produto(), 11);
    EXPECT_DOUBLE_EQ(segundo.Qt_Unidade, 4);

    // The second query refills the collections. Had it added to them, the count would be 6 and not
    // 4.
    nota.ConsultarItens();
    EXPECT_EQ(nota.ObBOItensNotaSaida().Count(), 4);
    EXPECT_EQ(nota.ObBOItensNotaSaidaSomenteProdutos().Count(), 2) << "neither goods nor service";
    EXPECT_EQ(nota.ObBOItensNotaSaidaSomenteServicos().Count(), 1);
    // The single service is found under "1" and not "0": it keeps the key it has in the collection
    // of all items, where it is the second one read.
    EXPECT_EQ(nota.ObBOItensNotaSaidaSomenteServicos().ConsultarItemNotaSaida(QStringLiteral("1")),
              nota.ObBOItensNotaSaida().ConsultarItemNotaSaida(QStringLiteral("1")));
    EXPECT_EQ(nota.rsItens(SomenteServicos).RecordCount(), 1);
}

// The progress texts of every element operation, in their order.
TEST_F(BONotaSaidaTest, ColecaoDeItensAnunciaSeuAndamento)
{
    BOItensNotaSaida itens;
    itens.setObBOSistema(&sistema);
    QStringList andamento;
    QObject::connect(&itens, &BOColecaoBase::MudouAndamento, [&](const QString& t) { andamento << t; });
    EXPECT_EQ(itens.Count(), 0);
    EXPECT_EQ(itens.Colecao()->Count(), 0);
    auto a = std::make_shared<BOItemNotaSaida>();
    auto b = std::make_shared<BOItemNotaSaida>();
    // The key is not there yet, so the lookup fails and no empty text follows "Consultando"; the
    // item is then added. The empty text marks an operation that ended well.
    itens.SalvarItemNotaSaida(a, QStringLiteral("0"));
    EXPECT_EQ(andamento, (QStringList{"Salvando ItemNotaSaida", "Consultando ItemNotaSaida",
                                      "Adicionando ItemNotaSaida", ""}));
    itens.AdicionarItemNotaSaida(b, QStringLiteral("1"));
    andamento.clear();
    // Now the key exists, so the lookup ends with its empty text, and the old entry is removed
    // before the item is added again.
    itens.SalvarItemNotaSaida(a, QStringLiteral("0"));
    EXPECT_EQ(andamento, (QStringList{"Salvando ItemNotaSaida", "Consultando ItemNotaSaida", "",
                                      "Removendo ItemNotaSaida", "", "Adicionando ItemNotaSaida", ""}));
    QStringList ordem;
    // Replacing an entry moves it to the end, so "0" comes after "1" although it was added first.
    for (const auto& [chave, item] : itens)
        ordem << chave;
    EXPECT_EQ(ordem, (QStringList{"1", "0"}));

    // A failed lookup raises an error and leaves its progress text standing, as the next check on
    // De_Andamento shows.
    const Erro ausente = erroDe([&] { itens.ConsultarItemNotaSaida(QStringLiteral("7")); });
    EXPECT_EQ(ausente.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(itens.De_Andamento(), QStringLiteral("Consultando ItemNotaSaida"));
    // A key in use is refused even when the object offered is the one already stored under it.
    const Erro duplicada = erroDe([&] { itens.AdicionarItemNotaSaida(b, QStringLiteral("1")); });
    EXPECT_EQ(duplicada.numero(), ErroNumero::ChaveJaAssociada);
}

// The coupons billed on the invoice's receivable and those carrying its
// number.
TEST_F(BONotaSaidaTest, ConsultarCuponsDaContaEDoNumero)
{
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa) VALUES (1, 9, 7)"));
    // The first coupon matches by receivable 9 alone, the second by invoice number 5 alone. The
    // third has neither and must not be returned.
    for (const char* sql :
         {"INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Cd_ContaAReceber, "
          "No_NF) VALUES (1, 1, 4600, %1, 9, 0)",
          "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Cd_ContaAReceber, "
          "No_NF) VALUES (1, 2, 4700, %1, 0, 5)",
          "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Cd_ContaAReceber, "
          "No_NF) VALUES (1, 1, 4800, %1, 0, 6)"})
        executar(QString::fromLatin1(sql).arg(DialetoSql::date(dia(11))));
    VONotaSaida& n = cabecalho(1, 5);
    n.Cd_ContaAReceber = 9;
    db::Recordset cupons = nota.ConsultarCupons();
    QStringList lidos;
    for (; !cupons.Eof(); cupons.MoveNext())
        lidos << cupons.valor(QStringLiteral("No_Impressora")).paraString() + QLatin1Char('/')
                     + cupons.valor(QStringLiteral("No_CupomFiscal")).paraString();
    EXPECT_EQ(lidos, (QStringList{"1/4600", "2/4700"}));
}

// Deleted with its items: the operations that move stock take the items'
// ledger entries with them and give the stock back.
TEST_F(BONotaSaidaTest, ExcluirPelaOperacao)
{
    // `estoque` is the stock expected after deletion, starting from 45. Items of 2 and 3 give back
    // 5 and make 50, except for the last operation, which moves no stock.
    const struct {
        OperacaoNotaSaida operacao;
        CdTipoExclusao tipo;
        double estoque;
    } casos[] = {{OperacaoVendaComercializacao, CdTipoExclusaoLogica, 50},
                 {OperacaoDevolucaoCompras, CdTipoExclusaoFisica, 50},
                 {OperacaoDevolucaoMercParaDemo, CdTipoExclusaoLogica, 50},
                 {OperacaoReclamacaoGarantia, CdTipoExclusaoFisica, 50},
                 {OperacaoOutrasSaidas, CdTipoExclusaoFisica, 45}};
    int numero = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.operacao << " " << c.tipo);
        executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = 50 WHERE Cd_Produto = 10"));
        executar(QStringLiteral("DELETE FROM Cardex"));
        VONotaSaida& n = cabecalho(1, numero);
        n.Cd_Operacao = c.operacao;
        n.Cd_ContaAReceber = 0;
        notaGravada(numero, c.operacao, 9);
        // The items are added through the item object because that also writes the ledger entries
        // the deletion has to find. The same record is reused on each pass, hence the call to
        // Default before its fields are set.
        for (uint8_t i = 1; i <= 2; ++i) {
            VOItemNotaSaida& item = nota.ObBOItemNotaSaida().ObVO();
            item.Default();
            item.Cd_PessoaUsuaria = 1;
            item.setCd_TipoNF(1);
            item.No_Nota = numero;
            item.No_Item = i;
            item.setCd_Produto(10);
            item.Qt_Unidade = i == 1 ? 2 : 3;
            item.Vl_UnitVenda = reais("10");
            item.Dt_Emissao = dia(11);
            item.Ic_BaixarEstoque = c.operacao != OperacaoOutrasSaidas;
            nota.ObBOItemNotaSaida().Incluir();
        }
        // Sets the stock to a known value after the inserts, so the result depends only on what
        // the deletion gives back.
        executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = 45 WHERE Cd_Produto = 10"));
        nota.Excluir(c.tipo);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida WHERE No_Nota = %1").arg(numero)), 0);
        EXPECT_EQ(linhasDe("Cardex"), 0);
        EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")).paraDouble(),
                         c.estoque);
        const QString daNota = QStringLiteral("FROM NotaSaida WHERE No_Nota = %1").arg(numero);
        if (c.tipo == CdTipoExclusaoFisica) {
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v ") + daNota), 0);
        } else {
            // A logical deletion keeps the invoice's row, marks it cancelled and clears the
            // receivable, which was stored as 9. Its items are gone in both kinds of deletion.
            EXPECT_NE(contar(QStringLiteral("SELECT Ic_Cancelada AS v ") + daNota), 0);
            EXPECT_EQ(contar(QStringLiteral("SELECT COALESCE(Cd_ContaAReceber, 0) AS v ") + daNota), 0);
        }
        ++numero;
    }
}

// The second item of a stock-moving invoice lacks its ledger entry: the
// deletion is refused and the first item, its entry and the stock stay.
TEST_F(BONotaSaidaTest, ExcluirRecusadoNoMeioDeixaANotaInteira)
{
    notaGravada(5);
    for (uint8_t i = 1; i <= 2; ++i) {
        VOItemNotaSaida& item = nota.ObBOItemNotaSaida().ObVO();
        item.Default();
        item.Cd_PessoaUsuaria = 1;
        item.setCd_TipoNF(1);
        item.No_Nota = 5;
        item.No_Item = i;
        item.setCd_Produto(10);
        item.Qt_Unidade = 2;
        item.Vl_UnitVenda = reais("10");
        item.Dt_Emissao = dia(11);
        // Only item 1 gets a ledger entry, so the deletion meets the missing one after an item
        // that could be deleted.
        item.Ic_BaixarEstoque = i == 1;
        nota.ObBOItemNotaSaida().Incluir();
    }
    // Read after the inserts, so it already includes what item 1 took out; the refused deletion
    // must leave exactly this value.
    const double estoque = ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")).paraDouble();
    cabecalho(1, 5);
    const Erro e = erroDe([&] { nota.Excluir(CdTipoExclusaoFisica); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado) << e.descricao().toStdString();
    // The failure arises while the items are being deleted and passes through Excluir on its way
    // out.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("BONotaSaida.ExcluirItens -> BONotaSaida.Excluir")))
        << e.fonte().toStdString();
    EXPECT_EQ(linhasDe("NotaSaida"), 1);
    EXPECT_EQ(linhasDe("ItemNotaSaida"), 2);
    EXPECT_EQ(linhasDe("Cardex"), 1);
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")).paraDouble(),
                     estoque);
}

}  // namespace
