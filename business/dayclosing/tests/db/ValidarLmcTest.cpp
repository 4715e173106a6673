/*
 * Runs a table of book pages through BOLmc::Validar and checks that each one passes or is refused
 * with the exact text expected. The test builds one page that passes, lets the case's mudar spoil
 * the page or the database rows behind it, and only then validates. The helpers above the table
 * compose the long refusal texts and set up groups of fields whose arithmetic matters. Many cases
 * come in pairs, one on a limit and one just past it.
 */
#include "DiaDoLivroDeTeste.h"

#include "BOLmc.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <functional>

namespace {

// Stops before the separator because the expected texts differ there: nozzle 1 goes on with "
// 5,001, " and nozzle 10 with ", 6, ".
const QString divergencia = QStringLiteral(", encerrante de fechamento - encerrante de abertura - aferições não confere "
                                           "com a quantidade vendida");
// Does not name the column, so three negative columns give this same text three times in a row.
const QString negativo = QStringLiteral("estoque fechamento do tanque não pode ser negativo, ");
const QString motivoSemDigitacao = QStringLiteral(
    "Nota fiscal de entrada não digitada ou diferença alta entre estoque físico e estoque do sistema");

// textos is a run of messages each ending in a comma and a space. Chopping one character drops the
// last space, so the refusal ends in a comma: "venda do dia não pode ser negativa, " loses only
// its final blank.
QString erros(const QString& textos)
{
    return QStringLiteral("Erros na validação do LMC, Produto:10 - ") + textos.chopped(1);
}

// Has no "Erros na validação" prefix, as this refusal stands alone. Both numbers are given already
// formatted, with one decimal and a comma, such as "-200,1" and "40.000,0".
QString perdaSobra(const char* valor, const char* escritural, const QString& motivo)
{
    return QStringLiteral("O total de perda/sobra (") + QLatin1String(valor) +
           QStringLiteral(") ultrapassou a quantidade máxima permitida pela legislação. Estoque escritural:") +
           QLatin1String(escritural) + QStringLiteral(". Causa provável: ") + motivo + QStringLiteral(".");
}

// A page of the worked day's fuel that passes: dated 01/04 (the day after
// the last closed day has the worked purchases; 01/04 has none), nothing
// received, a book stock of 10,000.
struct CasoDeValidacao {
    // Shown by SCOPED_TRACE on a failure; the test's own name carries just the index.
    const char* caso;
    // Receives the page and the fixture, so a case can change the record, the database or both.
    std::function<void(VOLMC&, DiaDoLivroDeTeste&)> mudar;
    QString recusa;  // empty: the page passes
    Tp_EdicaoEnum edicao = Tp_EdicaoInclusao;
    // Passed on to Validar. It lifts the nozzle check alone: a negative sale of the day is still
    // refused with it on.
    bool ignorarEncerrantes = false;
};

// Sets up a nozzle whose meters are off by diferenca: 1120 + d - 1000 - 20 of tests is 100 + d,
// against 100 sold. With -6 the meters give 94, and the refusal shows the difference without its
// sign, as 6.
void bico(VOLMC& p, int linha, double diferenca)
{
    // The fields are reached by name, so linha has to be a nozzle line the page has.
    p.definir(QStringLiteral("No_Bico%1").arg(linha), Variant(static_cast<uint8_t>(linha)));
    p.definir(QStringLiteral("No_EncAbe%1").arg(linha), Variant(1000.0));
    p.definir(QStringLiteral("No_EncFec%1").arg(linha), Variant(1120.0 + diferenca));
    p.definir(QStringLiteral("Qt_Afericoes%1").arg(linha), Variant(20.0));
    p.definir(QStringLiteral("Qt_Venda%1").arg(linha), Variant(100.0));
}

// A negative perdaOuSobra is a loss and a positive one a surplus. The book stock replaces the
// 10,000 of the base page, because the limit is a percentage of it.
void perda(VOLMC& p, double escritural, double perdaOuSobra)
{
    p.Qt_EstoqueEscritural = escritural;
    p.Qt_PerdasSobras = perdaOuSobra;
}

// Column 1 labelled "1" holds fuel at the close, column 2 labelled "2" held
// some at the opening and none at the close.
void colunasPositivaENegativa(VOLMC& p, DiaDoLivroDeTeste& t)
{
    t.tanque(1, 2, 1, 10, 1, 15000);
    p.Nm_EstFecTanq1 = QStringLiteral("1");
    p.Qt_EstFecTanq1 = 9000;
    // The blanks are deliberate: the expected reason says "transferir para 2", so the label has to
    // come out trimmed.
    p.Nm_EstFecTanq2 = QStringLiteral(" 2 ");
    // The closing of column 2 is left unset; an opening with nothing at the close is what makes it
    // the column to transfer to.
    p.Qt_EstAbeTanq2 = 800;
}

// The position in this table is the test's number, so a case put in the middle renames those after
// it. The entries are built from the texts above at start-up, in order of definition, so those
// texts have to stay above the table.
const CasoDeValidacao casosDeValidacao[] = {
    {"consulta nao confere nada", [](VOLMC& p, DiaDoLivroDeTeste&) { p.Dt_Lmc = Data::zero(); p.Qt_VendaDia = -1; }, {},
     Tp_EdicaoConsulta},
    {"exclusao nao confere nada", [](VOLMC& p, DiaDoLivroDeTeste&) { p.Dt_Lmc = Data::zero(); }, {}, Tp_EdicaoExclusao},
    {"o ultimo dia fechado e recusado",
     [](VOLMC& p, DiaDoLivroDeTeste&) { p.Dt_Lmc = Data::civil(QDate(2027, 3, 30)); }, BOLmc::textoDiaFechado()},
    {"o ultimo dia fechado com hora e recusado",
     [](VOLMC& p, DiaDoLivroDeTeste&) { p.Dt_Lmc = Data::civil(QDate(2027, 3, 30), QTime(23, 59, 59)); },
     BOLmc::textoDiaFechado()},
    {"o ultimo dia fechado gravado com hora recusa o dia",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         // The page at 10:00 is later than the stored closing at 09:00, yet it is refused: what
         // counts is the day, not the hour.
         t.executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = '2027-03-30 09:00:00'"));
         p.Dt_Lmc = Data::civil(QDate(2027, 3, 30), QTime(10, 0));
     },
     BOLmc::textoDiaFechado()},
    {"o dia seguinte passa", [](VOLMC&, DiaDoLivroDeTeste&) {}, {}, Tp_EdicaoOmitido},
    {"bico com diferenca de 5 passa", [](VOLMC& p, DiaDoLivroDeTeste&) { bico(p, 1, 5); }, {}},
    {"bico com diferenca de 5,001",
     [](VOLMC& p, DiaDoLivroDeTeste&) { bico(p, 1, 5.001); },
     erros(QStringLiteral("Divergencia nas vendas do bico 1") + divergencia + QStringLiteral(" 5,001, "))},
    {"bico 10 com diferenca de 6",
     [](VOLMC& p, DiaDoLivroDeTeste&) { bico(p, 10, -6); },
     erros(QStringLiteral("Divergencia nas vendas do bico 10") + divergencia + QStringLiteral(", 6, "))},
    {"encerrante que virou passa", [](VOLMC& p, DiaDoLivroDeTeste&) { bico(p, 1, 999999); }, {}},
    {"diferenca de encerrante ignorada", [](VOLMC& p, DiaDoLivroDeTeste&) { bico(p, 1, 50); }, {},
     Tp_EdicaoInclusao, true},
    {"ignorar nao pula os outros",
     [](VOLMC& p, DiaDoLivroDeTeste&) { bico(p, 1, 50); p.Qt_VendaDia = -1; },
     erros(QStringLiteral("venda do dia não pode ser negativa, ")), Tp_EdicaoInclusao, true},
    {"compra de 1000 contra 999 passa",
     [](VOLMC& p, DiaDoLivroDeTeste& t) { t.cardex(1, 10, 10, 999, 4.9, 32); p.Qt_TotVolumeRec = 1000; }, {}},
    {"compra de 1000 contra 998,9",
     [](VOLMC& p, DiaDoLivroDeTeste& t) { t.cardex(1, 10, 10, 998.9, 4.9, 32); p.Qt_TotVolumeRec = 1000; },
     erros(QStringLiteral("A quantidade comprada pelo LMC não confere com o Kardex, volume recebido:1.000,0 quantidade "
                          "compras Kardex:998,9 frequentemente esse problema ocorre quando nota de compra é digitada "
                          "como sendo compra para consumo, "))},
    {"sem compra no kardex conta 0",
     [](VOLMC& p, DiaDoLivroDeTeste&) { p.Qt_TotVolumeRec = 1.5; },
     erros(QStringLiteral("A quantidade comprada pelo LMC não confere com o Kardex, volume recebido:1,5 quantidade "
                          "compras Kardex:0,0 frequentemente esse problema ocorre quando nota de compra é digitada "
                          "como sendo compra para consumo, "))},
    {"tres colunas negativas",
     [](VOLMC& p, DiaDoLivroDeTeste&) { p.Qt_EstFecTanq1 = -1; p.Qt_EstFecTanq4 = -2; p.Qt_EstFecTanq6 = -3; },
     erros(negativo + negativo + negativo)},
    {"coluna 1-2 cabe na soma das capacidades",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         // A column labelled "1-2" covers both tanks, so its limit is the sum of their capacities.
         // 20,000 sits on that limit and passes; the next case goes half a litre over.
         t.tanque(1, 2, 1, 10, 1, 5000);
         p.Nm_EstFecTanq1 = QStringLiteral("1-2");
         p.Qt_EstFecTanq1 = 20000;
     },
     {}},
    {"coluna 1-2 acima da soma das capacidades",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         t.tanque(1, 2, 1, 10, 1, 5000);
         p.Nm_EstFecTanq1 = QStringLiteral("1-2");
         p.Qt_EstFecTanq1 = 20000.5;
     },
     erros(QStringLiteral("estoque de fechamento do tanque:1-2(20000,5) ultrapassou a capacidade máxima, provavelmente "
                          "existem erros na digitação das descargas e/ou notas de entrada, "))},
    {"perda de 200 em 40.000 a 0,5% passa",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         // 0.5% of 40,000 is 200, so a loss of exactly 200 is still allowed.
         t.executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MaxPerdaSobra = 0.5"));
         perda(p, 40000, -200);
     },
     {}},
    {"perda de 200,1 em 40.000 a 0,5% e os textos anteriores somem",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         t.executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MaxPerdaSobra = 0.5"));
         perda(p, 40000, -200.1);
         // Would add its own message, but the expected text has none: the refusal for loss
         // replaces what was gathered before it.
         p.Qt_VendaDia = -1;
     },
     perdaSobra("-200,1", "40.000,0", motivoSemDigitacao)},
    {"perda de 100 em 10.000 passa pelo piso",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         // 0.5% of 10,000 is only 50, yet 100 passes, so the allowance does not fall below 100
         // litres. The next case, at 100.1, is refused.
         t.executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MaxPerdaSobra = 0.5"));
         perda(p, 10000, -100);
     },
     {}},
    {"perda de 100,1 em 10.000",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         t.executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MaxPerdaSobra = 0.5"));
         perda(p, 10000, -100.1);
     },
     perdaSobra("-100,1", "10.000,0", motivoSemDigitacao)},
    {"motivo com as duas listas, 150,5 mostrado 150",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         // The amount in the reason is rounded half to even: 150.5 gives 150 here, and 151.5 gives
         // 152 in the next case, while the total keeps its decimal.
         colunasPositivaENegativa(p, t);
         perda(p, 9000, 150.5);
     },
     perdaSobra("150,5", "9.000,0",
                QStringLiteral("digitado incorretamente o tanque de descarga na nota fiscal de entrada, reduzir 150 "
                               "litros no(s) tanque(s) 1 e transferir para 2"))},
    {"motivo com 151,5 mostrado 152",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         colunasPositivaENegativa(p, t);
         // A loss gives the same advice as a surplus, with the amount shown without its sign.
         perda(p, 9000, -151.5);
     },
     perdaSobra("-151,5", "9.000,0",
                QStringLiteral("digitado incorretamente o tanque de descarga na nota fiscal de entrada, reduzir 152 "
                               "litros no(s) tanque(s) 1 e transferir para 2"))},
    {"sem coluna negativa o outro motivo",
     [](VOLMC& p, DiaDoLivroDeTeste& t) {
         colunasPositivaENegativa(p, t);
         // Has to follow the helper, which sets this opening to 800. At zero there is no column to
         // transfer to, and the reason falls back to the general one.
         p.Qt_EstAbeTanq2 = 0;
         perda(p, 9000, 150.5);
     },
     perdaSobra("150,5", "9.000,0", motivoSemDigitacao)},
    {"varias falhas num erro terminado em virgula",
     [](VOLMC& p, DiaDoLivroDeTeste&) {
         // The expected text lists the failures in the order Validar reports them: opening, nozzle
         // 3, total at the close.
         p.Qt_TotEstAbertura = -1;
         p.Qt_Venda3 = -1;
         p.Qt_TotEstFechamento = -1;
     },
     erros(QStringLiteral("estoque de abertura não pode ser negativo, quantidade vendida não pode ser negativa (bico "
                          "3), estoque total de fechamento não pode ser negativo, "))},
};

class ValidarLmcTest : public DiaDoLivroDeTeste, public testing::WithParamInterface<CasoDeValidacao> {};

TEST_P(ValidarLmcTest, RecusaOuPassa)
{
    const CasoDeValidacao& c = GetParam();
    SCOPED_TRACE(c.caso);
    BOLmc lmc;
    lmc.setObBOSistema(&sistema);
    // A reference to the record inside lmc, so what mudar changes is what Validar reads.
    VOLMC& p = lmc.ObVO();
    p.Cd_PessoaUsuaria = 1;
    p.Cd_Produto = 10;
    p.Dt_Lmc = dia(1, 4);
    p.Qt_EstoqueEscritural = 10000;
    // Runs after the base values, which would otherwise overwrite the case's own date or book
    // stock.
    c.mudar(p, *this);
    // A page expected to pass returns here; an error thrown by Validar would fail the test by
    // itself.
    if (c.recusa.isEmpty()) {
        EXPECT_TRUE(lmc.Validar(c.ignorarEncerrantes, c.edicao));
        return;
    }
    const Erro erro = teste::erroDe([&] { lmc.Validar(c.ignorarEncerrantes, c.edicao); });
    // The number shows that the page was refused by validation and not by some other error, such
    // as one from the database.
    EXPECT_EQ(erro.numero(), ErroNumero::Validacao);
    EXPECT_EQ(erro.descricao(), c.recusa);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the index is used
// instead of caso, which has spaces. The first case runs as caso0.
INSTANTIATE_TEST_SUITE_P(Casos, ValidarLmcTest, testing::ValuesIn(casosDeValidacao),
                         [](const testing::TestParamInfo<CasoDeValidacao>& i) { return "caso" + std::to_string(i.index); });

}  // namespace
