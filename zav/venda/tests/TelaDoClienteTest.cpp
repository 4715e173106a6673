/*
 * Pins the two lines of text that TelaDoCliente::linhas yields from a situation number, the fields
 * of the sale and the pair already showing. Each row of a table starts from the same filled
 * fields, changes a few and states the pair expected, and one parameterised test runs the rows. A
 * separate test covers the closing rule, which swaps a pair that says too little for the station's
 * message whatever the situation. Nothing passes from one row to the next, since the fields are
 * built afresh for each.
 */
#include "TelaDoCliente.h"

#include "Enumeracoes.h"

#include <gtest/gtest.h>

// GoogleTest finds this through the argument's type, so it stands outside the anonymous namespace.
// The quotes make leading and trailing spaces visible in a failure, and several rows turn on
// those.
void PrintTo(const TelaDoCliente::Linhas& l, std::ostream* os)
{
    *os << '"' << l.primeira.toStdString() << "\" / \"" << l.segunda.toStdString() << '"';
}

namespace {

using Linhas = TelaDoCliente::Linhas;

// Long enough for the closing rule to leave alone, so a row expecting this pair proves that its
// situation wrote nothing. It must be defined before the table, whose last row copies it during
// start-up.
const Linhas NaTela{QStringLiteral("ANTES"), QStringLiteral("AINDA ANTES")};

TelaDoCliente::Campos base()
{
    TelaDoCliente::Campos c;
    // Padded so that the rows expecting the name also prove that it is trimmed.
    c.Nm_Pessoa = QStringLiteral("  JOSE DA SILVA  ");
    c.Vl_PagoCupom = QStringLiteral("0");
    c.Vl_TrocoCupom = QStringLiteral("0");
    // Gross and net differ so that a row can tell which was read: the subtotal of situation 3
    // expects 1.234,50, the gross one.
    c.Vl_TotalCupom = Currency::deTextoSql(QStringLiteral("1234.5"));
    c.Vl_TotalLiquidoCupom = Currency::deTextoSql(QStringLiteral("1200"));
    c.Ds_MensagemZAV = QStringLiteral("BOM DIA");
    return c;
}

struct Caso {
    const char* nome;
    uint8_t situacao;
    std::function<void(TelaDoCliente::Campos&)> preparar;
    Linhas esperadas;
};

class TelaDoClienteTest : public ::testing::TestWithParam<Caso> {};

TEST_P(TelaDoClienteTest, EscreveAsDuasLinhas)
{
    TelaDoCliente::Campos campos = base();
    GetParam().preparar(campos);
    EXPECT_EQ(TelaDoCliente::linhas(GetParam().situacao, campos, NaTela), GetParam().esperadas);
}

const Caso Casos[] = {
    {"livre", 0, [](auto&) {}, {QStringLiteral("CAIXA LIVRE"), QStringLiteral("PRÓXIMO CLIENTE")}},
    {"placaDeEspacosContaParaONomeNaoParaAIdentificacao", 0,
     [](auto& c) {
         // With these fields the name takes the place of CAIXA LIVRE, while the blank plate adds
         // neither text nor separator to the second line.
         c.Cd_Veiculo = QStringLiteral("   ");
         c.Nm_IdCliente = QStringLiteral("FROTA 7");
     },
     {QStringLiteral("JOSE DA SILVA"), QStringLiteral("FROTA 7")}},
    {"placaEIdentificacaoComoDigitadas", 1,
     [](auto& c) {
         // Neither text is trimmed: the plate's trailing space and the identification's leading
         // one join those of the " - " separator, which leaves two spaces on each side of the
         // dash.
         c.Cd_Veiculo = QStringLiteral("ABC1234 ");
         c.Nm_IdCliente = QStringLiteral(" F7");
     },
     {QStringLiteral("JOSE DA SILVA"), QStringLiteral("ABC1234  -  F7")}},
    {"placaSozinha", 2, [](auto& c) { c.Cd_Veiculo = QStringLiteral("ABC1234"); },
     {QStringLiteral("JOSE DA SILVA"), QStringLiteral("ABC1234")}},
    {"semNomeEIdentificacaoCurtaDaoAMensagem", 1,
     [](auto& c) {
         // Without a name the first line is blank, and two characters are too few for the second
         // to stand, so the message replaces the pair.
         c.Nm_Pessoa.clear();
         c.Nm_IdCliente = QStringLiteral("AB");
     },
     {QStringLiteral("BOM DIA"), QString()}},
    {"semItemMostraOSubtotal", 3, [](auto&) {}, {QStringLiteral("BOM DIA"), QStringLiteral("SUB-TOTAL 1.234,50")}},
    {"combustivelComQuantidadePrecoEValor", 3,
     [](auto& c) {
         c.Nm_Produto = QStringLiteral(" GASOLINA COMUM ");
         c.Qt_Unidade = QStringLiteral("1234,5");
         c.Vl_UnitTabela = QStringLiteral("5,899");
         // Only the amount ahead of the first " - " is shown, without its padding. It is copied
         // and not recomputed: 1234,5 x 5,899 is 7282,3155, which would round to 7.282,32.
         c.Vl_Total = QStringLiteral("      7.282,31 - 05/03/24 14:02:11 - JOSE");
     },
     {QStringLiteral("GASOLINA COMUM"), QStringLiteral("1.234,5 X 5,899 = 7.282,31")}},
    {"quantidadeZeroNaoAparece", 3,
     [](auto& c) {
         c.Nm_Produto = QStringLiteral("OLEO");
         // A zero quantity takes the X away with it, leaving the price alone.
         c.Qt_Unidade = QStringLiteral("0");
         c.Vl_UnitTabela = QStringLiteral("21,00");
     },
     {QStringLiteral("OLEO"), QStringLiteral("21,00")}},
    {"produtoSemPrecoSoQuantidade", 3,
     [](auto& c) {
         c.Nm_Produto = QStringLiteral("OLEO");
         c.Qt_Unidade = QStringLiteral("2");
     },
     {QStringLiteral("OLEO"), QStringLiteral("2,0")}},
    // A service beside its charged total: the whole units the printer charges.
    {"servicoComAsUnidadesCobradas", 3,
     [](auto& c) {
         c.Nm_Produto = QStringLiteral("LAVAGEM");
         c.No_Tipo = TipoServicos;
         // The half goes up to 3 units, and 3 x 30 matches the 90,00 beside it; 2,5 on the display
         // would contradict that total.
         c.Qt_Unidade = QStringLiteral("2,5");
         c.Vl_UnitTabela = QStringLiteral("30");
         c.Vl_Total = QStringLiteral("90,00");
     },
     {QStringLiteral("LAVAGEM"), QStringLiteral("3,0 X 30 = 90,00")}},
    {"servicoAbaixoDaMetadeCobraMenos", 3,
     [](auto& c) {
         c.Nm_Produto = QStringLiteral("LAVAGEM");
         c.No_Tipo = TipoServicos;
         c.Qt_Unidade = QStringLiteral("2,4");
         c.Vl_UnitTabela = QStringLiteral("30");
         c.Vl_Total = QStringLiteral("60,00");
     },
     {QStringLiteral("LAVAGEM"), QStringLiteral("2,0 X 30 = 60,00")}},
    {"mercadoriaComAQuantidadeDigitada", 3,
     [](auto& c) {
         c.Nm_Produto = QStringLiteral("OLEO");
         // Same quantity and price as the service above, but goods keep the fraction: 2,5 x 30 =
         // 75,00.
         c.No_Tipo = TipoProdutos;
         c.Qt_Unidade = QStringLiteral("2,5");
         c.Vl_UnitTabela = QStringLiteral("30");
         c.Vl_Total = QStringLiteral("75,00");
     },
     {QStringLiteral("OLEO"), QStringLiteral("2,5 X 30 = 75,00")}},
    {"servicoAindaSemNumeroFicaComoDigitado", 3,
     [](auto& c) {
         c.Nm_Produto = QStringLiteral("LAVAGEM");
         c.No_Tipo = TipoServicos;
         // A lone comma is what the field holds while a number is being typed; it must pass
         // through without being rounded or formatted.
         c.Qt_Unidade = QStringLiteral(",");
         c.Vl_UnitTabela = QStringLiteral("30");
     },
     {QStringLiteral("LAVAGEM"), QStringLiteral(", X 30")}},
    {"nadaPagoDevePeloTrocoComSinalTrocado", 4, [](auto& c) { c.Vl_TrocoCupom = QStringLiteral("0"); },
     {QStringLiteral("TOTAL DEVIDO:0,00"), QString()}},
    {"pagoComTroco", 4,
     [](auto& c) {
         c.Vl_PagoCupom = QStringLiteral("1300");
         c.Vl_TrocoCupom = QStringLiteral("100");
     },
     {QStringLiteral("TOTAL COMPRA:1.200,00"), QStringLiteral("TROCO:100,00")}},
    {"cartaoSemTil", 4,
     [](auto& c) {
         c.Vl_PagoCupom = QStringLiteral("200");
         // A negative change is what is still owed, shown with its sign turned: -1000 becomes
         // 1.000,00.
         c.Vl_TrocoCupom = QStringLiteral("-1000");
         c.Vl_Recebimento = QStringLiteral("1000");
         c.Cd_TipoRecebimento = QStringLiteral("cartao de credito");
     },
     {QStringLiteral("TOTAL DEVIDO:1.000,00"), QStringLiteral("PAGAMENTO EM: CARTÃO 1.000,00")}},
    {"cartaoComTilNaoContaComoCartaoENomeCortadoEm20", 4,
     [](auto& c) {
         c.Vl_TrocoCupom = QStringLiteral("-1200");
         c.Vl_Recebimento = QStringLiteral("50,5");
         // Spelled with the tilde, the name misses the card wording and is printed as it is,
         // trimmed first and then cut: "CARTÃO DE DEBITO MAE" is 20 characters.
         c.Cd_TipoRecebimento = QStringLiteral(" CARTÃO DE DEBITO MAESTRO ");
     },
     {QStringLiteral("TOTAL DEVIDO:1.200,00"), QStringLiteral("PAGAMENTO EM:CARTÃO DE DEBITO MAE 50,50")}},
    {"valorSendoDigitadoFicaComoEsta", 4,
     [](auto& c) {
         c.Vl_TrocoCupom = QStringLiteral("-10");
         c.Vl_Recebimento = QStringLiteral(",");
         c.Cd_TipoRecebimento = QStringLiteral("DINHEIRO");
     },
     {QStringLiteral("TOTAL DEVIDO:10,00"), QStringLiteral("PAGAMENTO EM:DINHEIRO ,")}},
    {"situacaoSeteSoAplicaOFecho", 7, [](auto&) {}, NaTela},
};

// The row's name becomes part of the test's name, so it must be unique and hold just ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Situacoes, TelaDoClienteTest, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(TelaDoClienteFecho, LinhasVaziasNaTelaSaoTrocadasPelaMensagemEmQualquerSituacao)
{
    TelaDoCliente::Campos campos = base();
    // The limit lies between four and five characters: under a blank first line "ABCD" is replaced
    // along with it, while "ABCDE" keeps both lines as they were.
    EXPECT_EQ(TelaDoCliente::linhas(9, campos, {QStringLiteral(" "), QStringLiteral("ABCD")}),
              (Linhas{QStringLiteral("BOM DIA"), QString()}));
    EXPECT_EQ(TelaDoCliente::linhas(9, campos, {QStringLiteral(" "), QStringLiteral("ABCDE")}),
              (Linhas{QStringLiteral(" "), QStringLiteral("ABCDE")}));
}

}  // namespace
