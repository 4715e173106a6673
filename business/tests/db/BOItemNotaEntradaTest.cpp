/*
 * Runs the purchase invoice item's business object against a test database: rows come from
 * preparar, a record is filled through novo, the object is called, and the outcome is read back
 * with plain SQL. Validation is tried by edit type, then insertion, update and deletion, together
 * with the Cardex entry that accompanies an item when its invoice's operation moves stock. The
 * fixture's item holds one record that novo resets and hands back by reference, so a later novo
 * overwrites what an earlier reference showed. Several tests change the invoice's operation or
 * delivery in the table between two calls, and the order of those steps decides the result.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemNotaEntrada.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "VOEmpresaUsuaria.h"

#include <functional>

namespace {

using teste::esperarValidacao;

// The tests name only the day of March 2024: dia(5) is the delivery of the four seeded invoices,
// dia(6) the day after the fuel book's page.
QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d));
}

// Goods 10 "Óleo" (20 in stock at 4.00), goods 11 no longer bought, goods 12
// whose nature states ICMS ST (a product every rule of its own accepts) and
// fuel 30; supplier 30's invoices delivered on 05/03: 815 (entry 71, a
// purchase for resale), 816 (entry 72, for own use), 817 (entry 73, no
// operation) and 818 (entry 74, fuel, on the fuel book's last page).
class BOItemNotaEntradaTest : public BancoDoNegocio {
protected:
    // Rows go in before the rows that name them: natures, group and account, then products, then
    // invoices, then the one stored item.
    void preparar() override
    {
        // The sequence row holds the next key to hand out, so the first Cardex entry of a test
        // gets 41, the number the assertions look for. The product names carry accents, hence the
        // conversion from UTF-8 below.
        for (const char* sql : {
                 "INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'GERAL')",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Ic_DestacarIcmsST) VALUES (1, 'ST', 1)",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Ic_DestacarIcmsST) VALUES (2, 'REVENDA', 0)",
                 "INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Nm_ContaContabil, Cd_Nivel1, Cd_Nivel2, "
                 "Cd_Nivel3) VALUES (1, 50, 'VENDAS', 3, 1, 2)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Qt_Estoque, "
                 "Vl_CustoMedio) VALUES (1, 10, 'Óleo', 1, 2, 20, 4)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Ic_Ativo) "
                 "VALUES (1, 11, 'Aditivo', 1, 2, 0)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Cd_Unidade, "
                 "Cd_GrupoProduto, Cd_ContaMargemContribuicao, No_SitTributaria, No_TribIcms, Tx_BaseCalculo, Tx_Icms, "
                 "Vl_Preco) VALUES (1, 12, 'Filtro', 1, 1, 'UN', 1, 50, '000', 0, 100, 17, 25)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza, Fl_VendBomba) "
                 "VALUES (1, 30, 'Diesel', 1, 2, 1)",
                 "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 41)",
             })
            executar(QString::fromUtf8(sql));
        // An operacao of 0 means the invoice has none and is written as Null, as for 817.
        const struct {
            int entrada, nota, operacao;
        } notas[] = {{71, 815, 10}, {72, 816, 40}, {73, 817, 0}, {74, 818, 10}};
        // QString::arg fills the lowest marker left and each occurrence of it, so the single date
        // given for %4 sets both emission and delivery.
        for (const auto& n : notas)
            executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, "
                                    "Cd_TipoNF, Cd_Operacao, Dt_Emissao, Dt_Entrega) VALUES (1, %1, %2, 30, 1, %3, %4, %4)")
                         .arg(n.entrada)
                         .arg(n.nota)
                         .arg(n.operacao ? QString::number(n.operacao) : QStringLiteral("Null"))
                         .arg(DialetoSql::date(dia(5))));
        // This seeded fuel item is why a test that leaves no item of its own still counts 1 row in
        // ItemNotaEntrada.
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Qt_UnidadeItem) VALUES (1, 74, 1, 30, 1000)"));
        executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina) VALUES (1, 30, %1, 1)")
                     .arg(DialetoSql::date(dia(5))));
        // The company's key is set before Consultar, which looks the record up by it.
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
        item.setObBOSistema(&sistema);
    }

    // Item `numero` of an invoice: 2 units at 10.00, CST 000 at 17 %, as the
    // screen fills it (with the invoice's number and delivery).
    VOItemNotaEntrada& novo(int entrada, int numero, int32_t produto = 10)
    {
        // A reference to the object's own record, not a copy: what a test changes through it after
        // novo returns is what the next call on item works with, and what that call writes back
        // can be read through it.
        VOItemNotaEntrada& vo = item.ObVO();
        // Clears what an earlier case left behind. Without it the Tx_IPI of 5 set by one
        // validation case would still be there in later cases that don't touch it.
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Entrada = entrada;
        vo.No_Item = numero;
        // Gives the same pairs as preparar: entry 71 is invoice 815 and entry 74 is 815 + 74 - 71
        // = 818.
        vo.No_Nota = 815 + entrada - 71;
        vo.Dt_Entrega = dia(5);
        vo.setCd_ProdutoItem(produto);
        vo.Cd_CfopItem = QStringLiteral("1102");
        vo.No_SitTributaria = QStringLiteral("000");
        vo.Tx_Icms = 17;
        vo.Qt_UnidadeItem = 2;
        vo.Vl_UnitNota = 10;
        // Must agree with quantity times price, 2 x 10 = 20. A test that changes the quantity has
        // to change the total too, or validation adds a failure of its own.
        vo.Vl_TotalItem = 20;
        return vo;
    }

    // Reads one column of a ledger entry as a Variant, and the caller picks the conversion. The
    // column name is pasted into the SQL, so it has to be a plain column name.
    Variant doLancamento(int32_t chave, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Cardex WHERE Cd_LancamentoCardex = %2").arg(QLatin1String(campo)).arg(chave));
    }
    // Counts the whole table, seeded rows included.
    long contar(const char* tabela) { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(QLatin1String(tabela))).paraLong(); }
    // Reads the stored row rather than the record, so a test can tell what was written from what
    // the object merely holds. An absent link is Null here but 0 in the record.
    Variant doItem(int entrada, int numero, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM ItemNotaEntrada WHERE No_Entrada = %2 AND No_Item = %3")
                       .arg(QLatin1String(campo))
                       .arg(entrada)
                       .arg(numero));
    }

    // Google Test builds a new fixture for each test, so neither this object nor its record passes
    // from one test to the next.
    BOItemNotaEntrada item;
};

// The code is given as the record holds it after validation, so an item with a cleared code is
// reported under 000.
QString aliquotaObrigatoria(const char* cst)
{
    return QStringLiteral(") Alíquota de ICMS inválida , , para situação tributária:") + QLatin1String(cst)
           + QStringLiteral(" é obrigatório informar a alíquota de ICMS");
}
// The opposite failure: a code that admits no rate, such as 040, was given one.
QString aliquotaProibida(const char* cst)
{
    return QStringLiteral(") Alíquota de ICMS inválida, para situação tributária:") + QLatin1String(cst)
           + QStringLiteral(" NÃO existe alíquota de ICMS");
}

TEST_F(BOItemNotaEntradaTest, RegrasDoItem)
{
    // An empty falhas means the record must pass. The cst field is there because validation
    // rewrites the code in the record: 60 becomes 060 and a cleared one becomes 000, while the
    // invalid 345 is left as typed.
    const struct {
        const char* nome;
        std::function<void(VOItemNotaEntrada&)> mudar;
        Tp_EdicaoEnum tipo;
        QStringList falhas;
        const char* cst;  // the code the record holds afterwards
    } casos[] = {
        {"valido", [](VOItemNotaEntrada&) {}, teste::Inclusao, {}, "000"},
        {"CST 60 vira 060", [](VOItemNotaEntrada& v) { v.No_SitTributaria = QStringLiteral("60"); v.Tx_Icms = 0; },
         teste::Inclusao, {}, "060"},
        {"CST vazio vira 000 e pede aliquota",
         [](VOItemNotaEntrada& v) { v.No_SitTributaria.clear(); v.Tx_Icms = 0; }, teste::Inclusao,
         {aliquotaObrigatoria("000")}, "000"},
        {"CST invalido", [](VOItemNotaEntrada& v) { v.No_SitTributaria = QStringLiteral("345"); }, teste::Alteracao,
         {") Código de situação tributária inválido"}, "345"},
        {"090 com qualquer aliquota", [](VOItemNotaEntrada& v) { v.No_SitTributaria = QStringLiteral("090"); },
         teste::Inclusao, {}, "090"},
        {"040 com 12", [](VOItemNotaEntrada& v) { v.No_SitTributaria = QStringLiteral("040"); v.Tx_Icms = 12; },
         teste::Inclusao, {aliquotaProibida("040")}, "040"},
        {"020 com 0", [](VOItemNotaEntrada& v) { v.No_SitTributaria = QStringLiteral("020"); v.Tx_Icms = 0; },
         teste::Omitido, {aliquotaObrigatoria("020")}, "020"},
        {"aliquota acima de 100", [](VOItemNotaEntrada& v) { v.No_SitTributaria = QStringLiteral("090"); v.Tx_Icms = 101; },
         teste::Inclusao, {") Alíquota de ICMS inválida não é permitido valor superior a 100%"}, "090"},
        {"total 20,005 passa", [](VOItemNotaEntrada& v) { v.Vl_TotalItem = 20.005f; }, teste::Inclusao, {}, "000"},
        {"total 20,02 nao", [](VOItemNotaEntrada& v) { v.Vl_TotalItem = 20.02f; }, teste::Inclusao,
         {QStringLiteral(") Valor total do item é inválido , valor total digitado: 20,02, calculado (Quantidade x "
                         "Preço): 20,00")},
         "000"},
        {"sem produto, CFOP, quantidade nem preco",
         [](VOItemNotaEntrada& v) {
             // The total goes to 0 with the quantity and the price, so it still agrees with 0 x 0
             // and only the four listed failures appear.
             v.setCd_ProdutoItem(0);
             v.Cd_CfopItem.clear();
             v.Qt_UnidadeItem = 0;
             v.Vl_UnitNota = 0;
             v.Vl_TotalItem = 0;
         },
         teste::Inclusao,
         {") Produto não informado", ") CFOP do item é inválido", ") Quantidade do item é inválida",
          ") Valor unitário inválido"},
         "000"},
        {"produto sem linha", [](VOItemNotaEntrada& v) { v.setCd_ProdutoItem(99); }, teste::Inclusao,
         {") Produto inválido"}, "000"},
        {"IPI sem valor", [](VOItemNotaEntrada& v) { v.Tx_IPI = 5; }, teste::Inclusao,
         {") Valor do IPI do item é inválido"}, "000"},
        {"negativos passam", [](VOItemNotaEntrada& v) { v.Qt_UnidadeItem = -2; v.Vl_TotalItem = -20; v.Tx_IPI = -1; },
         teste::Inclusao, {}, "000"},
        {"ST da natureza sem valores", [](VOItemNotaEntrada& v) { v.setCd_ProdutoItem(12); }, teste::Inclusao,
         {") É obrigatório informar o valor da base de cálculo do ICMS ST", ") É obrigatório informar o valor do ICMS ST"},
         "000"},
        {"ST maior que a base",
         [](VOItemNotaEntrada& v) {
             // Product 12's nature states ST, so both values are required. With 11 over a base of
             // 10 neither is missing, and only the comparison between them fails.
             v.setCd_ProdutoItem(12);
             v.Vl_BaseCalculoIcmsStAnterior = Currency::deInteiro(10);
             v.Vl_IcmsStAnterior = Currency::deInteiro(11);
         },
         teste::Inclusao, {") A base de cálculo do ICMS ST não ser menor que o valor do ICMS ST"}, "000"},
        {"inativo comprado para revenda", [](VOItemNotaEntrada& v) { v.setCd_ProdutoItem(11); }, teste::Inclusao,
         {") Compra não permitida, produto inativo"}, "000"},
        {"inativo comprado para consumo",
         [](VOItemNotaEntrada& v) {
             // Entry 72 has operation 40, for own use. The invoice number stays at 815 from novo,
             // so the rule finds the operation by the entry number.
             v.setCd_ProdutoItem(11);
             v.No_Entrada = 72;
         },
         teste::Inclusao, {}, "000"},
        {"inativo alterado", [](VOItemNotaEntrada& v) { v.setCd_ProdutoItem(11); }, teste::Alteracao, {}, "000"},
        {"consulta so da chave",
         [](VOItemNotaEntrada& v) {
             // Wipes the key that novo filled along with the rest. A query is checked for its
             // three key fields alone, so the absent product, quantity and price raise nothing.
             v.Default();
         },
         teste::Consulta,
         {") É obrigatório informar a pessoa usuária", ") Número de entrada invalido", ") Número de item inválido"},
         ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // No item is stored under entry 71, yet the update cases are judged like the others: the
        // rules look at the record and don't ask for its row.
        VOItemNotaEntrada& vo = novo(71, 1);
        c.mudar(vo);
        esperarValidacao(item, "BOItemNotaEntrada", c.tipo, c.falhas);
        // Has to follow the validation, which is what normalises the code in this same record.
        EXPECT_EQ(vo.No_SitTributaria, QLatin1String(c.cst));
    }
}

// Operation 10: a purchase entry (kind 10) of the item's quantity at its
// final unit cost, dated on the delivery and named after the invoice and the
// item; operation 40: neither entry nor link.
TEST_F(BOItemNotaEntradaTest, IncluirPelaOperacaoDaNota)
{
    VOItemNotaEntrada& vo = novo(71, 2);
    vo.Vl_Frete = 1;
    item.Incluir();
    // Stops the test if the key is wrong, since the lines below read entry 41.
    ASSERT_EQ(vo.Cd_LancamentoCardex, 41);
    EXPECT_EQ(doItem(71, 2, "Cd_LancamentoCardex").paraLong(), 41);
    EXPECT_EQ(doLancamento(41, "Nm_Doc").paraString(), QStringLiteral("NF-815-2"));
    EXPECT_EQ(doLancamento(41, "No_Tipo").paraLong(), EntradaCompras);
    EXPECT_EQ(doLancamento(41, "Dt_Emissao").paraData(), dia(5));
    EXPECT_DOUBLE_EQ(doLancamento(41, "Qt_Unidade").paraDouble(), 2);
    // The expected cost comes from the record's own Vl_UnitFinal, so this checks which value
    // reaches the ledger, not how it is worked out. The margin of 1e-4 leaves room for rounding in
    // the stored figure.
    EXPECT_NEAR(doLancamento(41, "Vl_Unitario").paraDouble(), vo.Vl_UnitFinal(), 1e-4);
    EXPECT_EQ(doLancamento(41, "Tx_Icms").paraCurrency(), Currency::deInteiro(17));
    // The running stock after the entry: 20 seeded plus 2 bought.
    EXPECT_DOUBLE_EQ(doLancamento(41, "Qt_Estoque").paraDouble(), 22);

    // The same record as vo, now reset, so the checks on the first item must come before this
    // line.
    VOItemNotaEntrada& consumo = novo(72, 1);
    item.Incluir();
    EXPECT_EQ(consumo.Cd_LancamentoCardex, 0);
    EXPECT_TRUE(doItem(72, 1, "Cd_LancamentoCardex").ehNull());
    // The one entry is the first item's.
    EXPECT_EQ(contar("Cardex"), 1);
}

// Without an operation the object can't tell whether stock moves. It raises an error, and the
// unchanged counts show that neither the entry nor the item was written.
TEST_F(BOItemNotaEntradaTest, NotaSemOperacaoRecusadaAntesDeGravar)
{
    novo(73, 1);
    const Erro e = teste::erroDe([&] { item.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("É obrigatório definir a operação primeiro (compra, bonificação, etc.)"));
    // The source is a chain of method names with the innermost first. Only its beginning is
    // compared, so the callers further along are left open.
    EXPECT_TRUE(e.fonte().startsWith(QStringLiteral("BOItemNotaEntrada.DeveraAtualizarKardex,  -> "
                                                    "BOItemNotaEntrada.DeveraAtualizarKardex")))
        << e.fonte().toStdString();
    EXPECT_EQ(contar("Cardex"), 0);
    EXPECT_EQ(contar("ItemNotaEntrada"), 1);
}

// The fuel book covers invoice 818's delivery: the insert is undone by the
// caller's transaction, an update or a delete is refused first.
TEST_F(BOItemNotaEntradaTest, NotaDeCombustivelComLmcFeito)
{
    // Number 2, because preparar already stored item 1 of this entry. No row count follows the
    // error, as undoing the insert is left to the caller's transaction.
    novo(74, 2, 30);
    const Erro e = teste::erroDe([&] { item.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro na inclusão do item, já foi gerado LMC para essa data."));

    for (const Tp_EdicaoEnum tipo : {teste::Alteracao, teste::Exclusao}) {
        VOItemNotaEntrada& vo = novo(74, 1, 30);
        // 1000 x 10 = 10000 keeps the total consistent, which leaves the fuel book as the only
        // failure.
        vo.Qt_UnidadeItem = 1000;
        vo.Vl_TotalItem = 10000;
        esperarValidacao(item, "BOItemNotaEntrada", tipo, {") Foi gerado LMC para essa data"});
    }
    // One day later the page no longer covers it.
    executar(QStringLiteral("UPDATE NotaEntrada SET Dt_Entrega = %1 WHERE No_Entrada = 74").arg(DialetoSql::date(dia(6))));
    // The record still says delivery on 05/03, since novo sets it, and yet the delete passes: the
    // date compared with the book is the stored invoice's, now 06/03.
    novo(74, 1, 30);
    esperarValidacao(item, "BOItemNotaEntrada", teste::Exclusao, {});
}

// An earlier ST of 36.00 on a base of 300.00 for 100 units: the product's
// base per unit becomes 3.00 and its rate 12.00.
TEST_F(BOItemNotaEntradaTest, IcmsStAnteriorPassaAoProduto)
{
    // Entry 72 moves no stock, so the product takes over the ST values even when no ledger entry
    // is made. The rate is 36 / 300 x 100 = 12.
    VOItemNotaEntrada& vo = novo(72, 1, 12);
    vo.Qt_UnidadeItem = 100;
    vo.Vl_TotalItem = 1000;
    vo.Vl_BaseCalculoIcmsStAnterior = Currency::deInteiro(300);
    vo.Vl_IcmsStAnterior = Currency::deInteiro(36);
    item.Incluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_BaseCalculoIcmsStAnterior AS v FROM Produto WHERE Cd_Produto = 12")).paraCurrency(),
              Currency::deInteiro(3));
    EXPECT_EQ(ler(QStringLiteral("SELECT Tx_IcmsStAnterior AS v FROM Produto WHERE Cd_Produto = 12")).paraCurrency(),
              Currency::deInteiro(12));
}

// An update whose key matches no row raises no error: the event still fires once, and the record
// comes back empty.
TEST_F(BOItemNotaEntradaTest, AlterarSemLinhaNaoEErro)
{
    novo(71, 9);
    int alterado = 0;
    // The lambda holds a local counter by reference, so item must emit nothing after the test body
    // ends.
    QObject::connect(&item, &BOItemNotaEntrada::RegistroAlterado, [&] { ++alterado; });
    item.Alterar(false);
    EXPECT_EQ(alterado, 1);
    EXPECT_EQ(item.ObVO().No_Item, 0) << "reset by the missing row";

    int salvo = 0;
    QObject::connect(&item, &BOItemNotaEntrada::RegistroSalvo, [&] { ++salvo; });
    // Needed again because the update above emptied the record, key included.
    novo(71, 9);
    item.Salvar();
    EXPECT_EQ(salvo, 1);
    EXPECT_EQ(contar("ItemNotaEntrada"), 1) << "Salvar never inserts";
}

// Updated, the entry follows the item and keeps the running stock; deleted,
// the item's row and then its entry go, with both events.
TEST_F(BOItemNotaEntradaTest, AlterarEExcluirLevamOLancamento)
{
    VOItemNotaEntrada& vo = novo(71, 2);
    item.Incluir();
    // The total moves with the quantity, 3 x 10 = 30, or the update would fail validation.
    vo.Qt_UnidadeItem = 3;
    vo.Vl_TotalItem = 30;
    item.Alterar();
    EXPECT_DOUBLE_EQ(doLancamento(41, "Qt_Unidade").paraDouble(), 3);
    // Still 22 and not 23: the update rewrites the entry's quantity but not its running stock.
    EXPECT_DOUBLE_EQ(doLancamento(41, "Qt_Estoque").paraDouble(), 22);

    // Connected after the update above, so the count shows that Excluir by itself emits
    // RegistroAlterado as well as RegistroExcluido.
    int alterado = 0;
    QObject::connect(&item, &BOItemNotaEntrada::RegistroAlterado, [&] { ++alterado; });
    int excluido = 0;
    QObject::connect(&item, &BOItemNotaEntrada::RegistroExcluido, [&] { ++excluido; });
    item.Excluir();
    EXPECT_EQ(alterado, 1);
    EXPECT_EQ(excluido, 1);
    EXPECT_EQ(contar("Cardex"), 0);
    // The seeded fuel item.
    EXPECT_EQ(contar("ItemNotaEntrada"), 1);
}

// Stored under operation 40, the item has no entry. Once the invoice moves to operation 10 the
// update expects one and fails instead of creating it; ConferirLancamentoKardex is the call that
// creates it.
TEST_F(BOItemNotaEntradaTest, AlterarSemLancamentoNaOperacaoQueMoveEstoqueFalha)
{
    novo(72, 1);
    item.Incluir();
    executar(QStringLiteral("UPDATE NotaEntrada SET Cd_Operacao = 10 WHERE No_Entrada = 72"));
    // Works on the same record as item, but has not yet read anything of the invoice, so it meets
    // operation 10.
    BOItemNotaEntrada outro;
    outro.setObBOSistema(&sistema);
    outro.setObVO(item.ObVOCompartilhado());
    EXPECT_EQ(teste::erroDe([&] { outro.Alterar(); }).numero(), ErroNumero::Validacao);
}

// The stored item brought in line with its invoice's operation.
TEST_F(BOItemNotaEntradaTest, ConferirLancamentoKardex)
{
    novo(72, 1);
    item.Incluir();
    executar(QStringLiteral("UPDATE NotaEntrada SET Cd_Operacao = 10 WHERE No_Entrada = 72"));
    BOItemNotaEntrada conferido;
    conferido.setObBOSistema(&sistema);
    // Only the key is filled in, and Consultar brings the rest from the stored row.
    VOItemNotaEntrada& vo = conferido.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.No_Entrada = 72;
    vo.No_Item = 1;
    conferido.Consultar();
    EXPECT_TRUE(conferido.ConferirLancamentoKardex());
    ASSERT_EQ(vo.Cd_LancamentoCardex, 41);
    EXPECT_EQ(doItem(72, 1, "Cd_LancamentoCardex").paraLong(), 41);
    // No test line gave this object an invoice number or a date, so 816 and 05/03 come from the
    // database.
    EXPECT_EQ(doLancamento(41, "Nm_Doc").paraString(), QStringLiteral("NF-816-1"));
    EXPECT_EQ(doLancamento(41, "Dt_Emissao").paraData(), dia(5));

    // The way back: under operation 40 the entry is deleted and the link is cleared in both the
    // row and the record.
    executar(QStringLiteral("UPDATE NotaEntrada SET Cd_Operacao = 40 WHERE No_Entrada = 72"));
    BOItemNotaEntrada outro;
    outro.setObBOSistema(&sistema);
    outro.setObVO(conferido.ObVOCompartilhado());
    EXPECT_TRUE(outro.ConferirLancamentoKardex());
    // vo belongs to conferido but shows what outro did, because the two objects share one record.
    EXPECT_EQ(vo.Cd_LancamentoCardex, 0);
    EXPECT_TRUE(doItem(72, 1, "Cd_LancamentoCardex").ehNull());
    EXPECT_EQ(contar("Cardex"), 0);
}

}  // namespace
