/*
 * Runs the invoice and fuel record builders of DALExportacaoFiscoEstadual against a test database
 * and compares the fixed-width lines they append with expected field texts. Two tables drive most
 * of it: one of good cases and one of refusals. For each entry the fixture first inserts the base
 * rows and then the entry's own rows in dados(), and the test body calls the builder with an empty
 * text and a zero count, reads the text back through lidos() and checks fields, line count and
 * counter. The single tests at the end cover what a table entry can't hold: a message box answered
 * by the user, text and count carried across calls, two companies sharing codes, and raw column
 * positions.
 */
#include "NotasNoBanco.h"

#include "CaixaMensagemRoteirizada.h"
#include "Erro.h"

#include <functional>

// The invoice records 50, 53 and 54 and the fuel records 88C, 88D, 88E,
// 88Q and 88T, each line read back by the layouts' reader.
namespace {

using teste::dataDe;
using teste::diaDe;
using teste::RegistroFiscalLido;

using Campos = QList<std::pair<const char*, QString>>;

// Adds nothing to the base fixture; it gives these tests their suite name and the type the table
// lambdas receive. Those lambdas stand outside the class, so the row helpers they call have to be
// public in the base.
class RegistrosDasNotasTest : public teste::NotasNoBanco {};

// One case: its rows, the builder's call and the fields of every line it
// must write, in order.
struct Exemplo {
    // Becomes the last part of the test's name, so it has to be unique in its table and hold only
    // ASCII letters, digits and underscores, or GoogleTest refuses it.
    const char* nome;
    // Runs from dados(), after the base rows and before the builder, so it may rely on the persons
    // and products 7 to 10 already there.
    std::function<void(RegistrosDasNotasTest&)> linhas;
    // Gets the text and the counter by reference and returns the builder's own result, which the
    // test requires to be true.
    std::function<bool(DALExportacaoFiscoEstadual&, QString&, int32_t&)> gerar;
    // One entry per line, compared by position. Fields that an entry leaves out go unchecked, and
    // an empty entry demands just that the line exists.
    QList<Campos> esperadas;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// Exemplo. Without it a failing case is shown as the raw bytes of the struct.
void PrintTo(const Exemplo& e, std::ostream* os)
{
    *os << e.nome;
}

class ExemplosTest : public RegistrosDasNotasTest, public ::testing::WithParamInterface<Exemplo> {
protected:
    void dados() override
    {
        // The base rows go first because the case's rows cite them: an invoice to person 60 or an
        // item of product 7 needs its row in place.
        RegistrosDasNotasTest::dados();
        GetParam().linhas(*this);
    }
};

// The expected text of a numeric field of n positions whose value is zero.
QString zeros(int n)
{
    return QString(n, QLatin1Char('0'));
}

// The expected text of a field of n positions that the builder fills with spaces.
QString brancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

TEST_P(ExemplosTest, LinhasPelosLeiautes)
{
    QString gerado;
    int32_t contagem = 0;
    ASSERT_TRUE(GetParam().gerar(dal, gerado, contagem));
    const QList<RegistroFiscalLido> lidas = lidos(gerado);
    // Fatal on purpose: the loop below indexes the expected list by the number of lines read, and
    // a builder that wrote more lines than expected would carry it past the end.
    ASSERT_EQ(lidas.size(), GetParam().esperadas.size()) << gerado.toStdString();
    // The counter began at zero, so it must now equal the number of lines.
    EXPECT_EQ(contagem, lidas.size());
    // A failure names the line from 1 on, as a reader of the text counts it, and the field.
    for (qsizetype i = 0; i < lidas.size(); ++i)
        for (const auto& [campo, valor] : GetParam().esperadas[i])
            EXPECT_EQ(lidas[i].texto(QLatin1String(campo)), valor) << "line " << i + 1 << ", " << campo;
}

// Quantities are written in thousandths and amounts in cents, so 12500.25 units become 12500250.
// Where a builder takes a last argument, true narrows it to the fuel: record 88E then cites
// product 7 alone, and without it products 8, 9 and 10 as well.
const Exemplo exemplos[] = {
    {"Registro88E",
     [](auto&) {},
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88e(t, n, true); },
     {{{"Cnpj", "12345678000995"},
       {"InscricaoEstadual", "123456789110  "},
       {"Produto", "7             "},
       {"ProdutoSef", "00123         "}}}},
    {"Registro88EDeTodosOsProdutos",
     [](auto&) {},
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88e(t, n); },
     {{{"Produto", "7             "}},
      {{"Produto", "8             "}, {"ProdutoSef", "00000         "}},
      {{"Produto", "9             "}},
      {{"Produto", "10            "}}}},
    {"Registro88QDaUltimaFichaAteODia",
     [](auto& f) {
         // Four entries of product 7 compete. Day 30 is older than the last day with an entry, and
         // of the two on day 31 the higher entry number wins, although 900 is inserted after 901.
         // The value is 12500.25 x 3.1234 = 39043.28085, written as 3904328 cents.
         f.cardex(899, 7, 30, "1", "1");
         f.cardex(901, 7, 31, "12500.25", "3.1234");
         f.cardex(900, 7, 31, "999", "1");
         // Has the highest entry number of all but is dated 1 April, so nothing except the date
         // bound of 31 March keeps it out.
         f.inserir(QStringLiteral("Cardex"), {{"Cd_PessoaUsuaria", "1"},
                                              {"Cd_LancamentoCardex", "903"},
                                              {"Cd_Produto", "7"},
                                              {"Dt_Emissao", teste::dia(1, 4, 2024)},
                                              {"Qt_Estoque", "7"},
                                              {"Vl_CustoMedio", "1"}});
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88q(dataDe(31), t, n, true); },
     {{{"Data", "20240331"},
       {"Produto", "7             "},
       {"Quantidade", "0000012500250"},
       {"Valor", "0000003904328"}}}},
    // The stored figures multiplied as they are, a half away from zero: at
    // four decimals the first value would be 123460, and half to even 12.
    {"Registro88QDoEstoqueEDoCustoComoGravados",
     [](auto& f) {
         // 1000 x 1.23456 is 1234.56, or 123456 cents, and 1 x 0.125 is 12.5 cents, written as 13.
         // Products 9 and 10 have no stock entry and get no line.
         f.cardex(905, 7, 31, "1000", "1.23456");
         f.cardex(906, 8, 31, "1", "0.125");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88q(dataDe(31), t, n); },
     {{{"Produto", "7             "}, {"Quantidade", "0000001000000"}, {"Valor", "0000000123456"}},
      {{"Produto", "8             "}, {"Quantidade", "0000000001000"}, {"Valor", "0000000000013"}}}},
    {"Registro88TComDuasPlacas",
     [](auto& f) {
         // Column values go in as SQL text, so the plates bring their own quotes. The hyphen is
         // dropped on the way out: ABC-1234 fills the seven positions as ABC1234.
         f.notaEntrada(1, 4521, 6,
                       {{"Cd_ForFrete", "70"}, {"Cd_Veiculo1", "'ABC-1234'"}, {"Cd_Veiculo2", "'XYZ-9876'"}});
         f.itemEntrada(1, 1, 7, "1000", "5", "1652", "060", "0");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88t(dataDe(6), t, n, true); },
     {{{"CnpjDoEmitente", "12345678000995"},
       {"InscricaoDoEmitente", "123456789110  "},
       {"DataDeEntrega", "20240306"},
       {"UFDoEmitente", "SP"},
       {"Modelo", "01"},
       {"Serie", "U  "},
       {"Numero", "004521"},
       {"CnpjDoTransportador", "11222333000144"},
       {"UFDoTransportador", "SP"},
       {"PlacaDoVeiculo1", "ABC1234"},
       {"PlacaDoVeiculo2", "XYZ9876"},
       {"CampoEmBranco", brancos(7)}}}},
    {"Registro88CEmitidaNumeraSoAsMercadorias",
     [](auto& f) {
         // Items 1 and 4 are numbered 001 and 002. Product 10 and product 9 take the fixed numbers
         // 997 and 998 instead and don't advance the sequence, although they stand between the
         // two.
         f.notaSaida(300, 60, 5);
         f.itemSaida(300, 1, 7, "10", "5", "5656", "060", "0");
         // A CST of two digits is filled on the right: 06 is written as 060.
         f.itemSaida(300, 2, 10, "1", "5", "5656", "06", "0");
         // Under CFOP 5933 product 9 leaves the product field blank, and its stored CST 041 comes
         // out as 000.
         f.itemSaida(300, 3, 9, "1", "30", "5933", "041", "0");
         f.itemSaida(300, 4, 7, "2.5", "5", "5656", "060", "0");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88cNfEmitida(dataDe(5), t, n); },
     {{{"Item", "001"}, {"Produto", "7             "}, {"Quantidade", "00000010000"}, {"Cst", "060"}},
      {{"Item", "997"}, {"Produto", "10            "}, {"Cst", "060"}},
      {{"Item", "998"}, {"Produto", brancos(14)}, {"Cst", "000"}, {"Cfop", "5933"}},
      {{"Item", "002"}, {"Quantidade", "00000002500"}, {"CnpjCpf", "98765432000110"}, {"Numero", "000300"}}}},
    {"Registro88DDuasTaxasDaoDuasLinhasIguais",
     [](auto& f) {
         // The invoice has three dates: issued on the 5th, left on the 4th as set here, delivered
         // on the 6th. The builder is asked for the delivery day.
         f.notaEntrada(1, 77, 6, {{"Dt_Saida", diaDe(4)}});
         f.itemEntrada(1, 1, 7, "1000", "5", "1652", "000", "17");
         // Same CFOP as the first item but another rate, and that alone makes a second line,
         // although no checked field tells the two lines apart.
         f.itemEntrada(1, 2, 7, "500", "5", "1652", "000", "25");
         // Not fuel, so the last argument of the call keeps its CFOP 1102 out of the result.
         f.itemEntrada(1, 3, 8, "1", "5", "1102", "000", "17");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88dNfRecebida(dataDe(6), t, n, true); },
     {{{"CnpjCpf", "12345678000995"},
       {"InscricaoEstadual", "123456789110  "},
       {"DataDeEntradaOuEmissao", "20240306"},
       {"Cfop", "1652"},
       {"DataDeEmissao", "20240305"},
       {"DataDeSaida", "20240304"}},
      {{"Cfop", "1652"}, {"DataDeSaida", "20240304"}}}},
    {"Registro88DSemDataDeSaida",
     [](auto& f) {
         // Without Dt_Saida the field shows 30 December 1899, the day zero of OLE Automation
         // dates, instead of blanks or a refusal.
         f.notaEntrada(1, 77, 6);
         f.itemEntrada(1, 1, 7, "1000", "5", "1652", "000", "17");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88dNfRecebida(dataDe(6), t, n); },
     {{{"DataDeSaida", "18991230"}}}},
    {"Registro50EmitidaPorTaxaECfop",
     [](auto& f) {
         // The cancelled flag changes just the Situacao field to S; the amounts are still written
         // in full.
         f.notaSaida(1234, 60, 5, {{"Ic_Cancelada", "1"}});
         // 3 x 0.333 is 0.999 and counts as 1.00. With the 10.05 of the next item the 17 % line
         // totals 11.05, and its tax is 1.8785, written as 188 cents.
         f.itemSaida(1234, 1, 7, "3", "0.333", "5102", "000", "17");
         // On an issued invoice the item's own rate decides the line: CST 060 at 17 % still joins
         // the taxed base and leaves Outras at zero. The received invoices treat the same CST
         // differently.
         f.itemSaida(1234, 2, 8, "1", "10.05", "5102", "060", "17");
         // CST 040 at rate zero gives a line of its own, 2 x 4.5 = 9.00 under
         // IsentaOuNaoTributada. It comes first because the lines follow the rate.
         f.itemSaida(1234, 3, 8, "2", "4.5", "5102", "040", "0");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro50NfEmitida(dataDe(5), t, n, QStringLiteral("RJ")); },
     {{{"Aliquota", "0000"},
       {"ValorTotal", "0000000000900"},
       {"IsentaOuNaoTributada", "0000000000900"},
       {"BaseDeCalculo", zeros(13)},
       {"Situacao", "S"}},
      {{"CnpjCpf", "98765432000110"},
       {"InscricaoEstadual", "ISENTO        "},
       {"Data", "20240305"},
       {"UF", "SP"},
       {"Modelo", "01"},
       {"Serie", "U  "},
       {"Numero", "001234"},
       {"Cfop", "5102"},
       {"Emitente", "P"},
       {"ValorTotal", "0000000001105"},
       {"BaseDeCalculo", "0000000001105"},
       {"Icms", "0000000000188"},
       {"Outras", zeros(13)},
       {"Aliquota", "1700"},
       {"Situacao", "S"}}}},
    {"Registro50PessoaFisicaEInscricaoEmMinusculas",
     [](auto& f) {
         // The second argument is the kind of person and rules both fields. Kind 1 gets an
         // eleven-digit document filled with zeros to 14 and ISENTO whatever registration is
         // stored; kind 2 keeps its document without punctuation, and a lower-case isento becomes
         // blanks; kind 0 gets a zero document and ISENTO.
         f.pessoa(61, 1, "123.456.789-01", "99999");
         f.pessoa(62, 2, "98.765.432/0001-10", "isento");
         f.pessoa(63, 0, "123", "1");
         f.notaSaida(1, 61, 5);
         f.notaSaida(2, 62, 5);
         f.notaSaida(3, 63, 5);
         // CST 000 at rate zero belongs neither to the base nor to the exempt amount: the 1.00
         // goes to Outras.
         for (int nota : {1, 2, 3})
             f.itemSaida(nota, 1, 8, "1", "1", "5102", "000", "0");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro50NfEmitida(dataDe(5), t, n, QStringLiteral("RJ")); },
     {{{"CnpjCpf", "00012345678901"}, {"InscricaoEstadual", "ISENTO        "}, {"Outras", "0000000000100"}},
      {{"CnpjCpf", "98765432000110"}, {"InscricaoEstadual", brancos(14)}},
      {{"CnpjCpf", zeros(14)}, {"InscricaoEstadual", "ISENTO        "}, {"Situacao", "N"}}}},
    {"Registro50RecebidaPelaTaxaEfetiva",
     [](auto& f) {
         f.notaEntrada(1, 88, 6);
         f.itemEntrada(1, 1, 8, "2", "50", "1102", "060", "17");
         f.itemEntrada(1, 2, 8, "1", "10.05", "1102", "000", "17");
         f.itemEntrada(1, 3, 8, "1", "7", "1102", "040", "0");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro50NfRecebida(dataDe(6), t, n); },
     {{{"Aliquota", "0000"},
       {"ValorTotal", "0000000010700"},
       {"Outras", "0000000010000"},
       {"IsentaOuNaoTributada", "0000000000700"},
       {"BaseDeCalculo", zeros(13)},
       {"Emitente", "T"},
       {"Data", "20240306"},
       {"UF", "SP"},
       {"InscricaoEstadual", "123456789110  "}},
      {{"Aliquota", "1700"},
       {"ValorTotal", "0000000001005"},
       {"BaseDeCalculo", "0000000001005"},
       {"Icms", "0000000000171"},
       {"Outras", zeros(13)},
       {"Situacao", "N"}}}},
    {"Registro88CRecebidaDoMilesimoItem",
     [](auto& f) {
         f.notaEntrada(1, 88, 6);
         // One INSERT with a thousand rows instead of a thousand statements, which keeps the case
         // quick.
         QStringList itens;
         for (int item = 1; item <= 1000; ++item)
             itens << QStringLiteral("(1, 1, %1, 7, 1, 1, '1652', '060', 0)").arg(item);
         // The item field has three positions, so number 1000 keeps its first three digits and
         // reads 100. The expected list is the first line, 998 unchecked lines and the last one, a
         // thousand in all.
         f.executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, "
                                   "Cd_ProdutoItem, Qt_UnidadeItem, Vl_UnitNota, Cd_CfopItem, No_SitTributaria, "
                                   "Tx_Icms) VALUES ")
                    + itens.join(QStringLiteral(", ")));
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88cNfRecebida(dataDe(6), t, n, true); },
     QList<Campos>{{{"Item", "001"}}} + QList<Campos>(998) + QList<Campos>{{{"Item", "100"}}}},
    {"Registro54RecebidaPorCst",
     [](auto& f) {
         f.notaEntrada(1, 88, 6);
         // 10 x 25 = 250.00, taken whole as the base: CST 020 doesn't reduce it here.
         f.itemEntrada(1, 1, 8, "10", "25", "1102", "020", "18");
         // CST 060 clears base and rate on the line even though the item stores 17 %.
         f.itemEntrada(1, 2, 7, "100", "5", "1652", "060", "17");
         // Stored as item 4 but written as 003, because the number on the line counts the lines
         // written and isn't read from the row. The zero rate leaves the base at zero as well.
         f.itemEntrada(1, 4, 8, "1", "1", "1102", "000", "0");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro54NfRecebida(dataDe(6), t, n); },
     {{{"Item", "001"},
       {"Cst", "020"},
       {"Quantidade", "00000010000"},
       {"ValorDoProduto", "000000025000"},
       {"BaseDeCalculo", "000000025000"},
       {"Aliquota", "1800"}},
      {{"Item", "002"}, {"Cst", "060"}, {"BaseDeCalculo", zeros(12)}, {"Aliquota", "0000"}},
      {{"Item", "003"}, {"Cst", "000"}, {"BaseDeCalculo", zeros(12)}, {"Aliquota", "0000"}}}},
    {"Registro54RecebidaSoCombustivel",
     [](auto& f) {
         // With the call narrowed to fuel, items 2 and 4 are renumbered 001 and 002, so the goods
         // between them leave no gap.
         f.notaEntrada(1, 88, 6);
         f.itemEntrada(1, 1, 8, "1", "1", "1102", "000", "18");
         f.itemEntrada(1, 2, 7, "1000", "5", "1652", "060", "0");
         f.itemEntrada(1, 3, 8, "1", "1", "1102", "000", "18");
         f.itemEntrada(1, 4, 7, "23.456", "5", "1652", "060", "0");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro54NfRecebida(dataDe(6), t, n, true); },
     {{{"Item", "001"}, {"Produto", "7             "}},
      {{"Item", "002"}, {"Quantidade", "00000023456"}}}},
    {"Registro54EmitidaRepeteOsTotaisDaNota",
     [](auto& f) {
         // Totals of the whole invoice, not of an item. The builder repeats them on the item
         // lines, 20.50 under BaseDeCalculoSt and 1.25 under Ipi, without sharing them out.
         f.notaSaida(500, 60, 5, {{"Vl_IcmsST", "20.50"}, {"Vl_IPI", "1.25"}});
         // Items 2 and 3 have a base rate of zero, so just the first line shows a base: 1 x 100 at
         // 100 % is 10000 cents.
         for (int item : {1, 2, 3})
             f.itemSaida(500, item, 8, "1", "100", "5405", "06", "18",
                         {{"Tx_BaseCalculo", item == 1 ? "100" : "0"}});
         // An item of CFOP 5933 gets no line in record 54; the case expects three lines for four
         // items.
         f.itemSaida(500, 4, 9, "1", "30", "5933", "000", "0");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro54NfEmitida(dataDe(5), t, n); },
     {{{"Cst", "060"}, {"BaseDeCalculo", "000000010000"}, {"BaseDeCalculoSt", "000000002050"},
       {"Ipi", "000000000125"}, {"Aliquota", "1800"}},
      {{"Item", "002"}, {"BaseDeCalculo", zeros(12)}, {"BaseDeCalculoSt", "000000002050"}},
      {{"Item", "003"}, {"BaseDeCalculoSt", "000000002050"}}}},
    {"Registro53EmitidaPorCfop",
     [](auto& f) {
         // The items are added up by CFOP and the lines follow the CFOP, so 5405 comes out before
         // 5656 although it is inserted later.
         f.notaSaida(700, 60, 5);
         f.itemSaida(700, 1, 8, "1", "10", "5656", "060", "0",
                     {{"Vl_BaseCalculoIcmsStAnterior", "100"}, {"Vl_IcmsStAnterior", "18"}});
         // Together with item 3 the base is 2345.67 + 1 = 2346.67 and the retained tax 1.5 + 0.5 =
         // 2.00.
         f.itemSaida(700, 2, 8, "1", "10", "5405", "060", "0",
                     {{"Vl_BaseCalculoIcmsStAnterior", "2345.67"}, {"Vl_IcmsStAnterior", "1.5"}});
         f.itemSaida(700, 3, 8, "1", "10", "5405", "060", "0",
                     {{"Vl_BaseCalculoIcmsStAnterior", "1"}, {"Vl_IcmsStAnterior", "0.5"}});
         // Without an earlier substitution base the item gives no line, so CFOP 5102 is missing
         // from the result.
         f.itemSaida(700, 4, 8, "1", "10", "5102", "000", "0", {{"Vl_BaseCalculoIcmsStAnterior", "0"}});
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro53NfEmitida(dataDe(5), t, n, QStringLiteral("RJ")); },
     {{{"Cfop", "5405"},
       {"BaseDeCalculoSt", "0000000234667"},
       {"IcmsRetido", "0000000000200"},
       {"DespesasAcessorias", zeros(13)},
       {"Emitente", "P"},
       {"Situacao", "N"}},
      {{"Cfop", "5656"}, {"BaseDeCalculoSt", "0000000010000"}, {"IcmsRetido", "0000000001800"}}}},
};

INSTANTIATE_TEST_SUITE_P(Registros, ExemplosTest, ::testing::ValuesIn(exemplos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// A refusal: its rows, the call, the error and the lines that stay.
struct Recusa {
    const char* nome;
    std::function<void(RegistrosDasNotasTest&)> linhas;
    std::function<bool(DALExportacaoFiscoEstadual&, QString&, int32_t&)> gerar;
    // Tells the kind of error: Validacao for a missing CFOP, RegraDeNegocio for data the record
    // has no place for.
    int32_t numero;
    // Compared whole, so a change of one character in a message breaks its case.
    QString descricao;
    // The builder's bare name; the test puts the class name before it and looks for it in the
    // error's source.
    const char* membro;
    // Lines of earlier invoices or items that are in the text when the refusal comes. The builder
    // doesn't take them back.
    int linhasQueFicam;
};

void PrintTo(const Recusa& r, std::ostream* os)
{
    *os << r.nome;
}

class RecusasTest : public RegistrosDasNotasTest, public ::testing::WithParamInterface<Recusa> {
protected:
    void dados() override
    {
        RegistrosDasNotasTest::dados();
        GetParam().linhas(*this);
    }
};

TEST_P(RecusasTest, ParamComAMensagemEDeixamAsLinhasAnteriores)
{
    const Recusa& r = GetParam();
    // Declared outside the lambda so that the half-written text and the counter can still be read
    // after the error.
    QString gerado;
    int32_t contagem = 0;
    const Erro e = teste::erroDe([&] { r.gerar(dal, gerado, contagem); });
    EXPECT_EQ(e.numero(), r.numero);
    EXPECT_EQ(e.descricao(), r.descricao);
    const QString fonte = QStringLiteral("DALExportacaoFiscoEstadual.") + QLatin1String(r.membro);
    // The source is a chain of names joined by arrows, and the builder has to be its last link.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> ") + fonte)) << e.fonte().toStdString();
    EXPECT_EQ(e.fonte().count(fonte), 2) << "raised by the member, passed on by its handler";
    EXPECT_EQ(lidos(gerado).size(), r.linhasQueFicam);
    EXPECT_EQ(contagem, r.linhasQueFicam);
}

// This text and the next are used while the table below is being built, so they have to stay above
// it: globals of one file are initialized in the order of their definition. The %1 is left open
// and each entry fills in its record number. The date is the day of issue, the 5th, for received
// invoices too, although they are asked for by delivery on the 6th.
const QString emitidaEm = QStringLiteral("Erro na exportação do Registro %1, nota fiscal:1234, emitida em:05/03/2024");
const QString doFornecedor = emitidaEm + QStringLiteral(", Fornecedor:55");

// Two invoices of supplier 55 on the same day. Number 1000 is complete and number 1234 carries the
// CST and CFOP under test, so a refusal that depends on the item leaves exactly one line behind. A
// null pointer stores NULL in its column.
void recebidaComItem(RegistrosDasNotasTest& f, const char* cst, const char* cfop = "1102")
{
    f.notaEntrada(1, 1000, 6);
    f.itemEntrada(1, 1, 8, "1", "1", "1102", "000", "17");
    f.notaEntrada(2, 1234, 6);
    f.itemEntrada(2, 1, 8, "1", "1", cfop, cst, "17");
}

const Recusa recusas[] = {
    {"Registro50EmitidaSemCfop",
     [](auto& f) {
         f.notaSaida(1000, 60, 5);
         f.itemSaida(1000, 1, 8, "1", "1", "5102", "000", "17");
         f.notaSaida(1234, 60, 5);
         // No CFOP on the second invoice; the first has already given its line.
         f.itemSaida(1234, 1, 8, "1", "1", nullptr, "000", "17");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro50NfEmitida(dataDe(5), t, n, QStringLiteral("SP")); },
     ErroNumero::Validacao, QStringLiteral("Cfop Nulo no dia 05/03/2024 nota fiscal 1234"), "geraRegistro50NfEmitida",
     1},
    {"Registro50RecebidaComCstForaDaTabela", [](auto& f) { recebidaComItem(f, "090"); },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro50NfRecebida(dataDe(6), t, n); },
     ErroNumero::RegraDeNegocio,
     doFornecedor.arg(50) + QStringLiteral(" possui item com CST:090 não previsto pelo sistema"),
     "geraRegistro50NfRecebida", 1},
    {"Registro50RecebidaSemCst", [](auto& f) { recebidaComItem(f, nullptr); },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro50NfRecebida(dataDe(6), t, n); },
     ErroNumero::RegraDeNegocio, doFornecedor.arg(50) + QStringLiteral(" possui item com CFOP nulo"),
     "geraRegistro50NfRecebida", 1},
    {"Registro50SemModelo",
     [](auto& f) {
         // Clears the model for both invoices, so the very first line fails and nothing stays in
         // the text.
         f.executar(QStringLiteral("UPDATE TipoNF SET Cd_Modelo = NULL"));
         recebidaComItem(f, "000");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro50NfRecebida(dataDe(6), t, n); },
     ErroNumero::RegraDeNegocio,
     QStringLiteral("Erro na geração do Registro 50, o campo das posições 41 a 42 não pode ser escrito (sem valor)"),
     "geraRegistro50NfRecebida", 0},
    {"Registro50RecebidaDeFornecedorSemEstado",
     [](auto& f) {
         // The state is reached through the person's street, so cutting that link leaves positions
         // 39 and 40 without a value from the first invoice on.
         f.executar(QStringLiteral("UPDATE Pessoa SET Cd_Logradouro = NULL WHERE Cd_Pessoa = 55"));
         recebidaComItem(f, "000");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro50NfRecebida(dataDe(6), t, n); },
     ErroNumero::RegraDeNegocio,
     QStringLiteral("Erro na geração do Registro 50, o campo das posições 39 a 40 não pode ser escrito (sem valor)"),
     "geraRegistro50NfRecebida", 0},
    {"Registro53RecebidaSemCfop",
     [](auto& f) {
         f.notaEntrada(1, 1000, 6);
         f.itemEntrada(1, 1, 8, "1", "1", "1403", "060", "0");
         // An invoice without items has no CFOP to group by, which is refused just like an item
         // without one.
         f.notaEntrada(2, 1234, 6);
     },
     [](auto& dal, auto& t, auto& n) {
         return dal.geraRegistro53NfRecebida(dataDe(6), t, n, QStringLiteral("SP"));
     },
     ErroNumero::Validacao, QStringLiteral("Cfop Nulo no dia 05/03/2024 nota fiscal 1234"),
     "geraRegistro53NfRecebida", 1},
    {"Registro54RecebidaComCst041", [](auto& f) { recebidaComItem(f, "041"); },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro54NfRecebida(dataDe(6), t, n); },
     ErroNumero::RegraDeNegocio,
     doFornecedor.arg(54) + QStringLiteral(" possui item com CST:041 não previsto pelo sistema"),
     "geraRegistro54NfRecebida", 1},
    {"Registro54RecebidaComCstDeDoisDigitos", [](auto& f) { recebidaComItem(f, "51"); },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro54NfRecebida(dataDe(6), t, n); },
     ErroNumero::RegraDeNegocio,
     doFornecedor.arg(54) + QStringLiteral(" possui item com CST:51 não previsto pelo sistema"),
     "geraRegistro54NfRecebida", 1},
    {"Registro54EmitidaSemCst",
     [](auto& f) {
         f.notaSaida(1234, 60, 5);
         f.itemSaida(1234, 1, 8, "1", "1", "5102", "000", "17");
         // The error comes at the second item, so the line of the first item stays. The message
         // has no supplier part, as the invoice is an issued one.
         f.itemSaida(1234, 2, 8, "1", "1", "5102", nullptr, "17");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro54NfEmitida(dataDe(5), t, n); },
     ErroNumero::RegraDeNegocio, emitidaEm.arg(54) + QStringLiteral(" possui item sem CST"),
     "geraRegistro54NfEmitida", 1},
    {"Registro88QComEstoqueQueNaoCabe",
     [](auto& f) {
         // In thousandths this is -1000000000000: 13 digits and a sign, one character more than
         // the field holds.
         f.cardex(1, 7, 5, "-1000000000", "0");
     },
     [](auto& dal, auto& t, auto& n) { return dal.geraRegistro88q(dataDe(31), t, n); },
     ErroNumero::RegraDeNegocio,
     QStringLiteral("Erro na geração do Registro 88Q, o campo Qt_Estoque (-1000000000000) não cabe em 13 posições"),
     "geraRegistro88q", 0},
};

INSTANTIATE_TEST_SUITE_P(Registros, RecusasTest, ::testing::ValuesIn(recusas),
                         [](const auto& info) { return std::string(info.param.nome); });

// The warning about a received item without CFOP, answered by the user,
// after which the item's line is written.
TEST_F(RegistrosDasNotasTest, ItemRecebidoSemCfopAvisaEEscreveALinha)
{
    recebidaComItem(*this, "000", nullptr);
    teste::CaixaMensagemRoteirizada caixa;
    // The expected box has to be set before the builder runs: text, title, buttons and icon have
    // to match, and the reply is the value handed back to the builder.
    caixa.esperar({QStringLiteral("CFOP Item nota fiscal de entrada n°:1234, Fornecedor:55, emitida em:06/03/2024 "
                                  "não foi informado."),
                   QStringLiteral("CFOP inválido"), vbOKOnly, vbExclamation},
                  vbOK);
    QString gerado;
    int32_t contagem = 0;
    EXPECT_TRUE(dal.geraRegistro54NfRecebida(dataDe(6), gerado, contagem));
    const QList<RegistroFiscalLido> lidas = lidos(gerado);
    ASSERT_EQ(lidas.size(), 2);
    // A missing CFOP is written as four zeros, which keeps the line at its length.
    EXPECT_EQ(lidas[1].texto(QStringLiteral("Cfop")), QStringLiteral("0000"));
    EXPECT_EQ(lidas[1].texto(QStringLiteral("Numero")), QStringLiteral("001234"));
    // Nothing left pending proves that the warning was really shown.
    EXPECT_EQ(caixa.pendentes(), 0u);
}

// A text that holds lines gets CR LF before the first new one; counts add
// across calls; a count at its top fails on the next line.
TEST_F(RegistrosDasNotasTest, TextoEContagemDoChamador)
{
    notaEntrada(1, 77, 6);
    itemEntrada(1, 1, 7, "1", "1", "1652", "060", "0");
    itemEntrada(1, 2, 7, "2", "1", "1652", "060", "0");
    QString gerado;
    int32_t contagem = 0;
    dal.geraRegistro88cNfRecebida(dataDe(6), gerado, contagem);
    dal.geraRegistro88cNfRecebida(dataDe(6), gerado, contagem);
    // Two lines from each call. Reading them back as four shows that the second call put a
    // separator between its lines and the old ones.
    EXPECT_EQ(lidos(gerado).size(), 4);
    EXPECT_EQ(contagem, 4);
    // True is also the answer for a day without rows; text and count stay as they were.
    EXPECT_TRUE(dal.geraRegistro88cNfRecebida(dataDe(7), gerado, contagem)) << "a day without invoices";
    EXPECT_EQ(contagem, 4);

    contagem = std::numeric_limits<int32_t>::max();
    QString outro;
    EXPECT_EQ(teste::erroDe([&] { dal.geraRegistro88cNfRecebida(dataDe(6), outro, contagem); }).numero(),
              ErroNumero::Overflow);
    EXPECT_EQ(lidos(outro).size(), 1) << "the line that overflowed stays";
}

// Two user companies sharing product code 7: each item once, only the own
// company's.
TEST_F(RegistrosDasNotasTest, ProdutoDeMesmoCodigoEmDuasEmpresas)
{
    // The second company gets a product with the same code 7. A query that joined items to
    // products by code alone would find both rows and write the items twice.
    segundaEmpresa();
    produtoDaEmpresa(2, 7, 1, true, 0);
    // The company number is part of the invoice number: 101 belongs to company 1 and 102 to
    // company 2, so one look at Numero shows whose line it is.
    for (int empresaUsuaria : {1, 2}) {
        notaEntrada(empresaUsuaria, 100 + empresaUsuaria, 6, {}, empresaUsuaria);
        itemEntrada(empresaUsuaria, 1, 7, "1000", "5", "1652", "060", "0", {}, empresaUsuaria);
        // A second rate, so that the builders that group by rate have two lines to write for the
        // same CFOP.
        itemEntrada(empresaUsuaria, 2, 7, "200", "5", "1652", "000", "25", {}, empresaUsuaria);
        notaSaida(100 + empresaUsuaria, 60, 6, {}, empresaUsuaria);
        itemSaida(100 + empresaUsuaria, 1, 7, "30", "6", "5656", "060", "0", {}, empresaUsuaria);
    }
    const QList<std::pair<const char*, std::function<bool(QString&, int32_t&)>>> chamadas{
        {"88C", [&](auto& t, auto& n) { return dal.geraRegistro88cNfRecebida(dataDe(6), t, n, true); }},
        {"88C", [&](auto& t, auto& n) { return dal.geraRegistro88cNfEmitida(dataDe(6), t, n); }},
        {"88D", [&](auto& t, auto& n) { return dal.geraRegistro88dNfRecebida(dataDe(6), t, n, true); }},
        {"54", [&](auto& t, auto& n) { return dal.geraRegistro54NfRecebida(dataDe(6), t, n); }},
        {"50", [&](auto& t, auto& n) { return dal.geraRegistro50NfRecebida(dataDe(6), t, n); }},
        {"88T", [&](auto& t, auto& n) { return dal.geraRegistro88t(dataDe(6), t, n); }},
    };
    // Goes in step with the list above by position. The issued invoice has a single item, hence 1;
    // record 88T gets 0 because these invoices name no carrier or vehicle.
    const QList<int> linhasEsperadas{2, 1, 2, 2, 2, 0};
    for (qsizetype i = 0; i < chamadas.size(); ++i) {
        QString gerado;
        int32_t contagem = 0;
        chamadas[i].second(gerado, contagem);
        const QList<RegistroFiscalLido> lidas = lidos(gerado);
        EXPECT_EQ(lidas.size(), linhasEsperadas[i]) << chamadas[i].first << " " << gerado.toStdString();
        for (const RegistroFiscalLido& l : lidas)
            EXPECT_EQ(l.texto(QStringLiteral("Numero")), QStringLiteral("000101")) << chamadas[i].first;
    }
    QString gerado;
    int32_t contagem = 0;
    dal.geraRegistro50NfRecebida(dataDe(6), gerado, contagem);
    const QList<RegistroFiscalLido> lidas = lidos(gerado);
    ASSERT_EQ(lidas.size(), 2);
    // 1000 x 5 = 5000.00 in the zero-rate line, and 200 x 5 = 1000.00 as the base at 25 %. An item
    // counted twice would show here as double the amount.
    EXPECT_EQ(lidas[0].texto(QStringLiteral("ValorTotal")), QStringLiteral("0000000500000"));
    EXPECT_EQ(lidas[1].texto(QStringLiteral("BaseDeCalculo")), QStringLiteral("0000000100000"));
}

// A delivery carried by one vehicle: the second plate is blanks.
TEST_F(RegistrosDasNotasTest, EntregaDeUmSoVeiculo)
{
    notaEntrada(1, 4521, 6, {{"Cd_ForFrete", "70"}, {"Cd_Veiculo1", "'ABC-1234'"}});
    itemEntrada(1, 1, 7, "1000", "5", "1652", "060", "0");
    QString gerado;
    int32_t contagem = 0;
    ASSERT_TRUE(dal.geraRegistro88t(dataDe(6), gerado, contagem, true));
    const QList<RegistroFiscalLido> lidas = lidos(gerado);
    ASSERT_EQ(lidas.size(), 1);
    EXPECT_EQ(lidas[0].texto(QStringLiteral("PlacaDoVeiculo1")), QStringLiteral("ABC1234"));
    // Read from the raw line, positions 77 to 83, so the blanks are checked exactly where they
    // stand.
    EXPECT_EQ(lidas[0].linha().mid(76, 7), brancos(7));
}

// A negative stock keeps the line at 114 characters.
TEST_F(RegistrosDasNotasTest, EstoqueNegativo)
{
    cardex(1, 7, 5, "-40", "2.5");
    QString gerado;
    int32_t contagem = 0;
    ASSERT_TRUE(dal.geraRegistro88q(dataDe(31), gerado, contagem, true));
    const QList<RegistroFiscalLido> lidas = lidos(gerado);
    ASSERT_EQ(lidas.size(), 1);
    EXPECT_EQ(lidas[0].linha().size(), 114);
    // -40 units are -40000 thousandths. The sign takes the first of the 13 positions and the zeros
    // follow it, so the width doesn't change.
    EXPECT_EQ(lidas[0].linha().mid(25, 13), QStringLiteral("-000000040000"));
    // -40 x 2.5 = -100.00, with the sign placed the same way.
    EXPECT_EQ(lidas[0].texto(QStringLiteral("Valor")), QStringLiteral("-000000010000"));
}

}  // namespace
