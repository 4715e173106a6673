/*
 * Checks the builders for printer coupons (60M, 60A, 60D, 60I and the monthly 60R), the inventory
 * (74) and the product codes (75) by writing rows to a test database and reading the generated
 * lines back. RegistrosDoFisco supplies the row helpers for company 1 and the builder object. On
 * it rest a table of worked examples, tests of refusals, and tests of how text, counter,
 * connection and time-outs are left. The last part fills a whole month with repeatable
 * pseudo-random sales through MesGerado, joins the output of all builders in arquivoDoMes(), and
 * compares the sums with plain queries and the bytes with those from a second database engine.
 */
#include "CuponsDeTeste.h"

#include "ConexaoDeTeste.h"
#include "VariavelDeAmbiente.h"

#include "Connection.h"
#include "DALExportacaoFiscoEstadual.h"
#include "Erro.h"
#include "LeitorDeRegistrosFiscais.h"
#include "Recordset.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>
#include <utility>
#include <limits>

// The state file's printer-day, month, inventory and product-code records,
// every line read back by the published layouts.
namespace {

using teste::data;
using teste::dia;
using teste::diaHora;
using teste::erroDe;
using teste::LeitorDeRegistrosFiscais;
using teste::RegistroFiscalLido;

// Gives one record per line of the text. Callers index into the list, so they check its size with
// a fatal assertion first.
QList<RegistroFiscalLido> lidos(const QString& texto)
{
    return LeitorDeRegistrosFiscais::lerTexto(texto);
}

// Company 1 with printer 1 (serial BE0123456789) in March 2026.
class RegistrosDoFisco : public teste::CuponsNoBanco<DALExportacaoFiscoEstadual> {
public:
    using CuponsNoBanco::cupom;
    using CuponsNoBanco::inserir;
    using CuponsNoBanco::item;
    using CuponsNoBanco::produto;
    using SistemaNoBancoDeTeste::executar;

    // The day as an SQL literal with its quotes, ready to be put into a statement; noDia() is the
    // same day as the value the builders take. Both default to March 2026.
    static QString em(int d, int m = 3) { return dia(d, m, 2026); }
    static QDateTime noDia(int d, int m = 3) { return data(d, m, 2026); }

    void impressora(int numero, const QString& serie, int empresa = 1)
    {
        // Values are passed as SQL text, which is why the serial is quoted here and the numbers
        // aren't.
        inserir(QStringLiteral("ECF"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                        {"No_Impressora", QString::number(numero)},
                                        {"No_Serie", QStringLiteral("'%1'").arg(serie)}});
    }

    // A coupon of printer 1 with one item of the product; the item's tax
    // columns as given.
    void venda(int numero, int d, int noItem, int produto, const char* quantidade, const char* unitario,
               const char* tributacao, const char* base, const char* icms)
    {
        const QString emissao = em(d);
        // The coupon's row is made with its first item, so several calls with one number build a
        // coupon of several items. The check looks at printer and number but not at the day:
        // reusing a number on another day would leave the new items without a coupon row.
        if (contar(QStringLiteral("CupomFiscal WHERE No_Impressora = 1 AND No_CupomFiscal = %1").arg(numero)) == 0)
            cupom(1, numero, emissao);
        // The tax code is quoted, so an empty argument stores an empty text and not NULL; one test
        // depends on that.
        item(1, numero, emissao, noItem, produto, quantidade, unitario,
             {{"No_TribIcms", QStringLiteral("'%1'").arg(QLatin1String(tributacao))},
              {"Tx_BaseCalculo", QLatin1String(base)},
              {"Tx_Icms", QLatin1String(icms)}});
    }

    // A map of printer 1 whose counters and fixed totalizers are 0 unless
    // given.
    void mapa(int d, const teste::Colunas& colunas)
    {
        // Zeros and not NULL, because the builders refuse a map column without a value. The tax
        // slots, coupon numbers and grand totals aren't set here and stay empty unless the caller
        // gives them.
        teste::Colunas todas{{"Cd_PessoaUsuaria", "1"},   {"No_Impressora", "1"},    {"Dt_Movimento", em(d)},
                             {"Qt_ContReducoes", "1"},    {"Vl_SubTrib", "0"},       {"Vl_Isentas", "0"},
                             {"Vl_NaoIncidencia", "0"},   {"Vl_Cancelamentos", "0"}, {"Vl_Descontos", "0"},
                             {"Vl_Servicos", "0"}};
        // A given column replaces its default or is added, so no column is named twice in the
        // INSERT. When the caller lists a column twice, the later value wins, since the second
        // search finds the entry that the first one added.
        for (const auto& [nome, valor] : colunas) {
            auto igual = [&](const auto& c) { return c.first == nome; };
            const auto achada = std::find_if(todas.begin(), todas.end(), igual);
            if (achada == todas.end())
                todas.append({nome, valor});
            else
                achada->second = valor;
        }
        inserir(QStringLiteral("MapaResumoECF"), todas);
    }

    // The consolidated stock of one day: quantity and average cost, which record 74 multiplies.
    void estoque(int produto, int d, const char* quantidade, const char* custo)
    {
        inserir(QStringLiteral("EstoqueConsolidado"), {{"Cd_PessoaUsuaria", "1"},
                                                       {"Dt_Referencia", em(d)},
                                                       {"Cd_Produto", QString::number(produto)},
                                                       {"Qt_Estoque", QLatin1String(quantidade)},
                                                       {"Vl_CustoMedio", QLatin1String(custo)}});
    }

    // A product needs a group to enter the inventory, so the stock cases create one first.
    void grupo(int codigo)
    {
        inserir(QStringLiteral("GrupoProduto"),
                {{"Cd_GrupoProduto", QString::number(codigo)}, {"Nm_GrupoProduto", "'LOJA'"}});
    }

    // The table lambdas and the free helpers below aren't members of the fixture and reach the
    // builder object through this.
    DALExportacaoFiscoEstadual& exportacao() { return dal; }

    // A statement of the test's own, on a connection the test may have let go.
    void alterar(const QString& sql)
    {
        sistema.AbrirConexao(QStringLiteral("Alterar"));
        executar(sql);
        sistema.FecharConexao(QStringLiteral("Alterar"));
    }

protected:
    void dados() override { impressora(1, QStringLiteral("BE0123456789")); }
};

// ---- The layouts' own examples -------------------------------------------------

struct CampoEsperado {
    // Counts from 0, as an index into the lines read.
    int linha;
    const char* campo;
    // In UTF-8. When shorter than the field it is compared without the field's blanks.
    const char* texto;
};

struct Exemplo {
    // May hold spaces and accents; the name generator at the table's end reduces it to what
    // GoogleTest accepts.
    const char* nome;
    // Called by the test body, so printer 1 is already in place when these rows are added.
    std::function<void(RegistrosDoFisco&)> dados;
    // Returns the builder's text, with the result and where possible the count already checked on
    // the way.
    std::function<QString(RegistrosDoFisco&)> gerar;
    // The total number of lines, which also catches lines that none of the checked fields mention.
    int linhas;
    QList<CampoEsperado> campos;
};

// The builders' text, with the count they added.
QString dia60(RegistrosDoFisco& t,
              bool (DALExportacaoFiscoEstadual::*membro)(const QDateTime&, uint8_t, QString&, int32_t&), int d)
{
    QString texto;
    int32_t contagem = 0;
    // The four daily builders share one signature, so a member pointer lets this helper serve them
    // all. The printer is always number 1.
    EXPECT_TRUE((t.exportacao().*membro)(RegistrosDoFisco::noDia(d), 1, texto, contagem));
    // Lines are parted by CR LF with none after the last, so the count is the separators plus one.
    // An empty text has no separator either and needs its own case.
    EXPECT_EQ(contagem, texto.isEmpty() ? 0 : texto.count(QStringLiteral("\r\n")) + 1);
    return texto;
}

QString mes(RegistrosDoFisco& t,
            bool (DALExportacaoFiscoEstadual::*membro)(const QDateTime&, const QDateTime&, QString&, int32_t&))
{
    QString texto;
    int32_t contagem = 0;
    // The period is the whole of March, both ends included.
    EXPECT_TRUE((t.exportacao().*membro)(RegistrosDoFisco::noDia(1), RegistrosDoFisco::noDia(31), texto, contagem));
    return texto;
}

const QString Brancos37(37, QLatin1Char(' '));

// Quantities are written in thousandths, amounts in cents and rates in hundredths of a percent, so
// a rate of 4.5 reads 0450.
const Exemplo exemplos[] = {
    {"60M do dia",
     [](RegistrosDoFisco& t) {
         // The gross sale is the difference of the two grand totals, 3450.75 - 3000.00 = 450.75,
         // while the grand total field takes the final one as it is.
         t.mapa(15, {{"Qt_ContReducoes", "245"},
                     {"Qt_ContOperacoes", "2"},
                     {"No_CupomFiscalInicial", "1520"},
                     {"No_CupomFiscalFinal", "1710"},
                     {"Vl_GTotalInicial", "3000.00"},
                     {"Vl_GTotalFinal", "3450.75"}});
     },
     [](RegistrosDoFisco& t) { return dia60(t, &DALExportacaoFiscoEstadual::geraRegistro60_CF_M, 15); },
     1,
     {{0, "Data", "20260315"},
      {0, "NumeroDeSerie", "BE0123456789        "},
      {0, "NumeroDaImpressora", "001"},
      {0, "Modelo", "2D"},
      {0, "CupomInicial", "001520"},
      {0, "CupomFinal", "001710"},
      {0, "ContadorDeReducoes", "000245"},
      {0, "ContadorDeOperacoes", "002"},
      {0, "VendaBruta", "0000000000045075"},
      {0, "GrandeTotal", "0000000000345075"}}},
    {"60A com substituição, cancelamentos e uma alíquota",
     [](RegistrosDoFisco& t) {
         // Ten columns give just three lines. The fixed totalizers left at zero, the negative
         // discount and slot T02, whose type is 1 and not 0, have none. The slot of type 0 is
         // named by its rate, so 17 becomes 1700.
         t.mapa(15, {{"Qt_ContReducoes", "245"},
                     {"Vl_SubTrib", "150.00"},
                     {"Vl_Cancelamentos", "12.34"},
                     {"Vl_Descontos", "-5.00"},
                     {"Tp_T01", "0"},
                     {"Al_T01", "17"},
                     {"Vl_T01", "1000.00"},
                     {"Tp_T02", "1"},
                     {"Al_T02", "5"},
                     {"Vl_T02", "50.00"}});
     },
     [](RegistrosDoFisco& t) { return dia60(t, &DALExportacaoFiscoEstadual::geraRegistro60_CF_A, 15); },
     3,
     {{0, "Totalizador", "F   "},
      {0, "Valor", "000000015000"},
      {1, "Totalizador", "CANC"},
      {1, "Valor", "000000001234"},
      {2, "Totalizador", "1700"},
      {2, "Valor", "000000100000"}}},
    {"60A de alíquota 4,5",
     [](RegistrosDoFisco& t) { t.mapa(15, {{"Tp_T03", "0"}, {"Al_T03", "4.5"}, {"Vl_T03", "10.00"}}); },
     [](RegistrosDoFisco& t) { return dia60(t, &DALExportacaoFiscoEstadual::geraRegistro60_CF_A, 15); },
     1,
     {{0, "Totalizador", "0450"}, {0, "Valor", "000000001000"}}},
    {"60D de dois itens",
     [](RegistrosDoFisco& t) {
         t.produto(7, "GASOLINA", 1, true);
         // 10.123 x 5.999 = 60.727877 and 2 x 3.339 = 6.678, in cents 60.73 and 6.68, add up to
         // 67.41. At 17 % that is 11.4597, written as 1146.
         t.venda(1, 15, 1, 7, "10.123", "5.999", "0", "100", "17");
         t.venda(2, 15, 1, 7, "2", "3.339", "0", "100", "17");
     },
     [](RegistrosDoFisco& t) { return dia60(t, &DALExportacaoFiscoEstadual::geraRegistro60_CF_D, 15); },
     1,
     {{0, "Data", "20260315"},
      {0, "Produto", "7             "},
      {0, "Quantidade", "0000000012123"},
      {0, "Valor", "0000000000006741"},
      {0, "BaseDeCalculo", "0000000000006741"},
      {0, "SituacaoTributaria", "1700"},
      {0, "Icms", "0000000001146"}}},
    {"60D de 3000 itens de 10,001",
     [](RegistrosDoFisco& t) {
         t.produto(7, "GASOLINA", 1, true);
         // Makes twelve coupons, 100 to 111, with a counting query, since thousands of single
         // inserts would be slow.
         t.executar(QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 11) "
                                   "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                   "Dt_Emissao, Dt_Movimento) SELECT 1, 1, 100 + k, %1, %1 FROM n")
                        .arg(RegistrosDoFisco::em(15)));
         // Integer division puts 250 items on each coupon: k = 0 to 249 go to coupon 100 and k =
         // 2999 to coupon 111 as item 250. One item is worth 10.001, rounded to 10.00, so the
         // total is 30000.00; rounding just the sum would give 30003.00. The quantity keeps its
         // thousandths, 30003.000.
         t.executar(QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 2999) "
                                   "INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                   "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, No_TribIcms, "
                                   "Tx_BaseCalculo, Tx_Icms) "
                                   "SELECT 1, 1, 100 + k / 250, %1, 1 + k % 250, 7, 10.001, 1, '6', 0, 0 FROM n")
                        .arg(RegistrosDoFisco::em(15)));
     },
     [](RegistrosDoFisco& t) { return dia60(t, &DALExportacaoFiscoEstadual::geraRegistro60_CF_D, 15); },
     1,
     {{0, "Quantidade", "0000030003000"},
      {0, "Valor", "0000000003000000"},
      {0, "BaseDeCalculo", "0000000000000000"},
      {0, "SituacaoTributaria", "F   "},
      {0, "Icms", "0000000000000"}}},
    {"60D de valor zero com base cheia",
     [](RegistrosDoFisco& t) {
         t.produto(7, "BRINDE", 1);
         // An item given away at a full base and a real rate: the value stays zero, but base and
         // tax are written as one cent each.
         t.venda(1, 15, 1, 7, "1", "0", "0", "100", "17");
     },
     [](RegistrosDoFisco& t) { return dia60(t, &DALExportacaoFiscoEstadual::geraRegistro60_CF_D, 15); },
     1,
     {{0, "Valor", "0000000000000000"}, {0, "BaseDeCalculo", "0000000000000001"}, {0, "Icms", "0000000000001"}}},
    {"60I do item 7 do cupom 4567",
     [](RegistrosDoFisco& t) {
         t.produto(7, "GASOLINA", 1, true);
         // 40.123 x 5.999 = 240.697877, so the base is 240.70. A quarter of the unrounded product
         // is 60.174, which gives the expected 60.17, while a quarter of the rounded base would be
         // 60.175, a tie between two cents.
         t.venda(4567, 15, 7, 7, "40.123", "5.999", "0", "100", "25");
         // The same sale under tax code 6 is written with F for its rate, and base and tax are
         // zero although the row stores 25 %.
         t.venda(4568, 15, 1, 7, "40.123", "5.999", "6", "0", "25");
     },
     [](RegistrosDoFisco& t) { return dia60(t, &DALExportacaoFiscoEstadual::geraRegistro60_CF_I, 15); },
     2,
     {{0, "Cupom", "004567"},
      {0, "Item", "007"},
      {0, "Produto", "7             "},
      {0, "Quantidade", "0000000040123"},
      {0, "ValorUnitario", "0000000005999"},
      {0, "BaseDeCalculo", "000000024070"},
      {0, "SituacaoTributaria", "2500"},
      {0, "Icms", "000000006017"},
      {1, "Cupom", "004568"},
      {1, "BaseDeCalculo", "000000000000"},
      {1, "SituacaoTributaria", "F   "},
      {1, "Icms", "000000000000"}}},
    {"60R de três cupons",
     [](RegistrosDoFisco& t) {
         t.produto(7, "GASOLINA", 1, true);
         // All three sales fall into one line of the month, though coupon 2 has tax code 5 and the
         // others 0. The values 173.40, 118.49 and 6.94 make 298.83. The base is that total at the
         // 73.33 % of coupon 1, 219.13, and not the sum of three bases.
         t.venda(1, 3, 1, 7, "30", "5.78", "0", "73.33", "17");
         t.venda(2, 15, 1, 7, "20.5", "5.78", "5", "100", "17");
         t.venda(3, 31, 1, 7, "1.2", "5.78", "0", "100", "17");
     },
     [](RegistrosDoFisco& t) { return mes(t, &DALExportacaoFiscoEstadual::geraRegistro60_CF_R); },
     1,
     {{0, "MesAno", "032026"},
      {0, "Quantidade", "0000000051700"},
      {0, "Valor", "0000000000029883"},
      {0, "BaseDeCalculo", "0000000000021913"},
      {0, "SituacaoTributaria", "1700"}}},
    {"74 ao custo e a 70 % do preço",
     [](RegistrosDoFisco& t) {
         t.grupo(1);
         for (int codigo : {7, 8}) {
             t.produto(codigo, "GASOLINA", 1, true);
             t.executar(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = 1, Vl_Preco = 4.99 WHERE Cd_Produto = %1")
                            .arg(codigo));
         }
         // Valued at its cost: 2500.5 x 2.3456 = 5865.1728, written as 586517.
         t.estoque(7, 31, "2500.5", "2.3456");
         // With a cost of zero the value comes from 70 % of the sale price: 4.99 x 0.7 = 3.493,
         // and 2500.5 x 3.493 = 8734.2465, written as 873425.
         t.estoque(8, 31, "2500.5", "0");
         // In stock on the right day but without a group, so it gets no line.
         t.produto(9, "SEM GRUPO", 1);
         t.estoque(9, 31, "5", "1");
         // Stock of the day before. It would show as a third line or a changed quantity if the
         // date weren't matched exactly.
         t.estoque(7, 30, "1", "1");
     },
     [](RegistrosDoFisco& t) {
         QString texto;
         int32_t contagem = 0;
         EXPECT_TRUE(t.exportacao().geraRegistro74(RegistrosDoFisco::noDia(31), texto, contagem, QStringLiteral("SP")));
         return texto;
     },
     2,
     {{0, "Data", "20260331"},
      {0, "Produto", "7             "},
      {0, "Quantidade", "0000002500500"},
      {0, "Valor", "0000000586517"},
      {0, "UFDoProprietario", "SP"},
      {1, "Produto", "8             "},
      {1, "Valor", "0000000873425"}}},
    {"75 e a redução da base",
     [](RegistrosDoFisco& t) {
         // The reduction is 100 less the base rate: 70 gives 30.00 and 61.11 gives 38.89. A base
         // rate of zero doesn't mean a full reduction; it is written as 00000, like a base of 100.
         const struct {
             int codigo;
             const char* nome;
             const char* base;
             const char* icms;
         } produtos[] = {{1, "A CHEIA", "100", "17"}, {2, "B SETENTA", "70", "18"}, {3, "C REDUZIDA", "61.11", "12.5"},
                         {4, "D ZERO", "0", "0"}};
         for (const auto& p : produtos) {
             t.produto(p.codigo, p.nome, 1);
             t.executar(QStringLiteral("UPDATE Produto SET Tx_BaseCalculo = %1, Tx_Icms = %2, Cd_Unidade = 'UN' "
                                       "WHERE Cd_Produto = %3")
                            .arg(QLatin1String(p.base), QLatin1String(p.icms))
                            .arg(p.codigo));
             // One sale in the period is what gets the product cited. The item's own 17 % plays no
             // part: the line shows the rate of the product's row, 12.5 for the third one.
             t.venda(p.codigo, 10, 1, p.codigo, "1", "1", "0", "100", "17");
         }
     },
     [](RegistrosDoFisco& t) {
         QString texto;
         int32_t contagem = 0;
         EXPECT_TRUE(t.exportacao().geraRegistro75(RegistrosDoFisco::noDia(1), RegistrosDoFisco::noDia(31), texto,
                                                   contagem));
         return texto;
     },
     4,
     {{0, "DataInicial", "20260301"},
      {0, "DataFinal", "20260331"},
      {0, "Produto", "1             "},
      {0, "Descricao", "A CHEIA"},
      {0, "Unidade", "UN    "},
      {0, "AliquotaIcms", "1700"},
      {0, "ReducaoDaBase", "00000"},
      {1, "ReducaoDaBase", "03000"},
      {2, "AliquotaIcms", "1250"},
      {2, "ReducaoDaBase", "03889"},
      {3, "ReducaoDaBase", "00000"}}},
};

// Lets GoogleTest show a case by its name; it has to stay in the namespace of Exemplo to be found.
void PrintTo(const Exemplo& e, std::ostream* os)
{
    *os << e.nome;
}

// Leaves the case's rows to the test body, unlike a fixture that adds them in its dados().
class ExemplosDosRegistros : public RegistrosDoFisco, public ::testing::WithParamInterface<Exemplo> {};

TEST_P(ExemplosDosRegistros, LinhasComoOsLeiautesMostram)
{
    // This is the case's function, not the fixture's hook of the same name, which has already
    // added printer 1.
    GetParam().dados(*this);
    const QList<RegistroFiscalLido> linhas = lidos(GetParam().gerar(*this));
    // Fatal, because the loop below uses the case's line numbers as indexes.
    ASSERT_EQ(linhas.size(), GetParam().linhas);
    for (const CampoEsperado& c : GetParam().campos) {
        const QString esperado = QString::fromUtf8(c.texto);
        const QString campo = QLatin1String(c.campo);
        // A text field is compared without the blanks that fill it.
        const QString lido = linhas[c.linha].texto(campo);
        // An expected text of full width, such as F with three blanks, is compared position by
        // position. A shorter one, such as A CHEIA, is held against the trimmed field.
        EXPECT_EQ(lido.size() == esperado.size() ? lido : lido.trimmed(), esperado) << c.linha << " " << c.campo;
    }
}

INSTANTIATE_TEST_SUITE_P(Exemplos, ExemplosDosRegistros, ::testing::ValuesIn(exemplos),
                         [](const ::testing::TestParamInfo<Exemplo>& info) {
                             // GoogleTest accepts just letters, digits and underscores in a test
                             // name, so "60M do dia" becomes 60Mdodia. The names have to differ
                             // after this as well.
                             QString nome = QString::fromUtf8(info.param.nome);
                             QString limpo;
                             // The limit of 128 is needed on top of the letter check, since an
                             // accented letter counts as a letter for Qt.
                             for (const QChar c : nome)
                                 if (c.isLetterOrNumber() && c.unicode() < 128)
                                     limpo += c;
                             return limpo.toStdString();
                         });

TEST_F(RegistrosDoFisco, UmaLinhaDoMapaAPartirDaColuna32)
{
    mapa(15, {{"Qt_ContReducoes", "245"},
              {"Qt_ContOperacoes", "2"},
              {"No_CupomFiscalInicial", "1520"},
              {"No_CupomFiscalFinal", "1710"},
              {"Vl_GTotalInicial", "3000.00"},
              {"Vl_GTotalFinal", "3450.75"}});
    const QString texto = dia60(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_M, 15);
    ASSERT_EQ(lidos(texto).size(), 1);
    // The columns from 32 on, in order: printer 001, model 2D, first coupon, last coupon,
    // reductions, operations, two amounts of 16 digits and 37 blanks. That takes the line to 126
    // characters.
    EXPECT_EQ(texto.mid(31), QStringLiteral("0012D001520001710000245002") + QStringLiteral("0000000000045075")
                                 + QStringLiteral("0000000000345075") + Brancos37);
}

// ---- Refusals ------------------------------------------------------------------

// Day 15: product 7 on coupons 1 and 2 and, on coupon 3, with a tax code the
// tables lack.
class RecusasDosRegistros : public RegistrosDoFisco {
protected:
    void dados() override
    {
        // Printer 1 has to exist first: its row carries the serial, and 60I writes no item of a
        // printer without one.
        RegistrosDoFisco::dados();
        produto(7, "GASOLINA", 1, true);
        venda(1, 15, 1, 7, "1", "5", "0", "100", "17");
        venda(2, 15, 1, 7, "2", "5", "0", "100", "17");
        // The failing sale sits on the last coupon so that there are finished lines in front of
        // it.
        venda(3, 15, 1, 7, "3", "5", "7", "100", "17");
        // The bracket of each query is the member's own.
        sistema.FecharConexao(QStringLiteral("Teste"));
    }
};

TEST_F(RecusasDosRegistros, UmaTributacaoForaDaTabelaNomeiaORegistroEOProduto)
{
    using Membro = bool (DALExportacaoFiscoEstadual::*)(const QDateTime&, uint8_t, QString&, int32_t&);
    // The two builders meet the bad code at different points. 60D has added coupons 1 and 2 into
    // one line by then, 60I has written one line for each of them.
    const struct {
        const char* registro;
        Membro membro;
        int linhasAntes;
    } casos[] = {
        {"60D", &DALExportacaoFiscoEstadual::geraRegistro60_CF_D, 1},
        {"60I", &DALExportacaoFiscoEstadual::geraRegistro60_CF_I, 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.registro);
        QString texto;
        int32_t contagem = 0;
        // The text and the counter live outside the lambda, so what was written before the error
        // can still be checked.
        const Erro e = erroDe([&] { (dal.*caso.membro)(noDia(15), 1, texto, contagem); });
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        // The message has to name the record, the product and the offending code in quotes, so
        // that the user can find the row.
        for (const QString& parte : {QStringLiteral("Registro %1").arg(QLatin1String(caso.registro)),
                                     QStringLiteral("produto 7"), QStringLiteral("\"7\"")})
            EXPECT_NE(e.descricao().indexOf(parte), -1) << e.descricao().toStdString();
        EXPECT_EQ(lidos(texto).size(), caso.linhasAntes);
        EXPECT_EQ(contagem, caso.linhasAntes);
        EXPECT_FALSE(aberta()) << "the bracket is closed";
    }
}

// A map's counter, a tax slot's amount or rate, or a fixed totalizer without
// value would leave the line short.
TEST_F(RegistrosDoFisco, UmaColunaSemValorDoMapaERecusadaPelaPosicao)
{
    const struct {
        const char* coluna;
        const char* registro;
        const char* posicoes;
    } casos[] = {
        {"Vl_T01", "60A", "36 a 47"},
        {"Al_T01", "60A", "32 a 35"},
        {"Vl_Isentas", "60A", "36 a 47"},
        {"No_CupomFiscalFinal", "60M", "43 a 48"},
        {"Qt_ContOperacoes", "60M", "55 a 57"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.coluna);
        // Each case puts a new map in the place of the last one, as all of them use day 15 and
        // printer 1.
        alterar(QStringLiteral("DELETE FROM MapaResumoECF"));
        // The column under test comes last so that its NULL overrides the value given before it in
        // the same list. Vl_T01 may be zero, which just gives no line, but not NULL.
        mapa(15, {{"No_CupomFiscalInicial", "1"}, {"No_CupomFiscalFinal", "2"}, {"Qt_ContOperacoes", "3"},
                  {"Tp_T01", "0"}, {"Al_T01", "17"}, {"Vl_T01", "0"}, {caso.coluna, "NULL"}});
        QString texto;
        int32_t contagem = 0;
        // Both builders have the same signature, so one pointer type holds either.
        const auto membro = QLatin1String(caso.registro) == QLatin1String("60A")
                                ? &DALExportacaoFiscoEstadual::geraRegistro60_CF_A
                                : &DALExportacaoFiscoEstadual::geraRegistro60_CF_M;
        const Erro e = erroDe([&] { (dal.*membro)(noDia(15), 1, texto, contagem); });
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_NE(e.descricao().indexOf(QStringLiteral("Registro %1").arg(QLatin1String(caso.registro))), -1)
            << e.descricao().toStdString();
        // The message points to the columns of the line: in 60A the rate is at 32 to 35 and the
        // amount at 36 to 47; in 60M the last coupon is at 43 to 48 and the operations at 55 to
        // 57.
        EXPECT_NE(e.descricao().indexOf(QStringLiteral("posições %1").arg(QLatin1String(caso.posicoes))), -1)
            << e.descricao().toStdString();
    }
}

// The third row fails: the two lines before it stay, the bracket is closed and
// the source names the member.
TEST_F(RecusasDosRegistros, UmErroNaTerceiraLinhaDeixaAsDuasPrimeiras)
{
    QString texto;
    int32_t contagem = 0;
    const Erro e = erroDe([&] { dal.geraRegistro60_CF_I(noDia(15), 1, texto, contagem); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALExportacaoFiscoEstadual.geraRegistro60_CF_I")))
        << e.fonte().toStdString();
    const QList<RegistroFiscalLido> linhas = lidos(texto);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(contagem, 2);
    // The lines follow the coupon number, so the two that stay are those of coupons 1 and 2.
    EXPECT_EQ(linhas[0].texto(QStringLiteral("Cupom")), QStringLiteral("000001"));
    EXPECT_EQ(linhas[1].texto(QStringLiteral("Cupom")), QStringLiteral("000002"));
    EXPECT_FALSE(aberta());
}

// ---- The contract -----------------------------------------------------------------

TEST_F(RegistrosDoFisco, LinhasSeJuntamEAsContagensSeSomam)
{
    produto(7, "GASOLINA", 1, true);
    venda(1, 15, 1, 7, "1", "5", "0", "100", "17");
    // A second item on coupon 1, so day 15 has three lines from two coupons.
    venda(1, 15, 2, 7, "2", "5", "0", "100", "17");
    venda(2, 15, 1, 7, "3", "5", "0", "100", "17");
    venda(3, 16, 1, 7, "4", "5", "0", "100", "17");
    venda(4, 16, 1, 7, "5", "5", "0", "100", "17");
    QString texto;
    int32_t contagem = 0;
    EXPECT_TRUE(dal.geraRegistro60_CF_I(noDia(15), 1, texto, contagem));
    // No separator goes before the first line of an empty text.
    EXPECT_FALSE(texto.startsWith(QLatin1Char('\r')));
    // Called with the same text and counter, so this day's lines are added to those of the 15th.
    EXPECT_TRUE(dal.geraRegistro60_CF_I(noDia(16), 1, texto, contagem));
    EXPECT_EQ(contagem, 5) << "three then two";
    const QList<RegistroFiscalLido> linhas = lidos(texto);
    ASSERT_EQ(linhas.size(), 5);
    // Index 3 is the first line of the second call: the new lines stand after the old ones.
    EXPECT_EQ(linhas[3].texto(QStringLiteral("Cupom")), QStringLiteral("000003"));

    // The month's products start their count again.
    QString mesInteiro;
    // Any value but zero would do. The monthly builder sets the counter anew instead of adding to
    // it, so one line gives 1 and not 100.
    contagem = 99;
    EXPECT_TRUE(dal.geraRegistro60_CF_R(noDia(1), noDia(31), mesInteiro, contagem));
    EXPECT_EQ(contagem, 1);
    ASSERT_EQ(lidos(mesInteiro).size(), 1);
    // All five sales in one line: 1 + 2 + 3 + 4 + 5 = 15 units, in thousandths.
    EXPECT_EQ(lidos(mesInteiro)[0].texto(QStringLiteral("Quantidade")), QStringLiteral("0000000015000"));
}

TEST_F(RegistrosDoFisco, UmDiaSemLinhasDeixaTextoEContagem)
{
    // Not a valid line at all, which shows that the builders neither read nor change a text they
    // have nothing to add to.
    const QString antes = QStringLiteral("o que havia");
    const struct {
        const char* membro;
        std::function<bool(QString&, int32_t&)> gerar;
        // Stays at 4 for the builders that add to the counter. The monthly 60R starts again and
        // leaves 0.
        int32_t contagemDepois;
    } casos[] = {
        {"60M", [&](QString& t, int32_t& n) { return dal.geraRegistro60_CF_M(noDia(15), 1, t, n); }, 4},
        {"60A", [&](QString& t, int32_t& n) { return dal.geraRegistro60_CF_A(noDia(15), 1, t, n); }, 4},
        {"60D", [&](QString& t, int32_t& n) { return dal.geraRegistro60_CF_D(noDia(15), 1, t, n); }, 4},
        {"60I", [&](QString& t, int32_t& n) { return dal.geraRegistro60_CF_I(noDia(15), 1, t, n); }, 4},
        {"60R", [&](QString& t, int32_t& n) { return dal.geraRegistro60_CF_R(noDia(1), noDia(31), t, n); }, 0},
        {"74", [&](QString& t, int32_t& n) { return dal.geraRegistro74(noDia(31), t, n, QStringLiteral("SP")); }, 4},
        {"75", [&](QString& t, int32_t& n) { return dal.geraRegistro75(noDia(1), noDia(31), t, n); }, 4},
    };
    // The product exists but has neither sales nor stock, so the existence of its row alone must
    // not get it into record 75.
    produto(7, "GASOLINA", 1, true);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.membro);
        QString texto = antes;
        int32_t contagem = 4;
        EXPECT_TRUE(caso.gerar(texto, contagem));
        EXPECT_EQ(texto, antes);
        EXPECT_EQ(contagem, caso.contagemDepois);
    }
}

TEST_F(RegistrosDoFisco, UmaContagemNoLimiteTransbordaNaProximaLinha)
{
    produto(7, "GASOLINA", 1, true);
    venda(1, 15, 1, 7, "1", "5", "0", "100", "17");
    QString texto;
    int32_t contagem = std::numeric_limits<int32_t>::max();
    const Erro e = erroDe([&] { dal.geraRegistro60_CF_I(noDia(15), 1, texto, contagem); });
    // The counter fails with an error and keeps its highest value instead of wrapping round to a
    // negative number.
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_EQ(contagem, std::numeric_limits<int32_t>::max());
}

TEST_F(RegistrosDoFisco, UmaLetraForaDaPaginaDeCodigoSaiComoInterrogacao)
{
    produto(7, "GASOLINA", 1, true);
    // The Ó can be written in the file's one-byte code page, the Ő can't.
    executar(QStringLiteral("UPDATE Produto SET Nm_Produto = 'ÓLEO GRŐSSO' WHERE Cd_Produto = 7"));
    venda(1, 15, 1, 7, "1", "5", "0", "100", "17");
    QString texto;
    int32_t contagem = 0;
    EXPECT_TRUE(dal.geraRegistro75(noDia(1), noDia(31), texto, contagem));
    const QList<RegistroFiscalLido> linhas = lidos(texto);
    ASSERT_EQ(linhas.size(), 1);
    // One character is replaced by exactly one question mark, so the fields after the name keep
    // their columns.
    EXPECT_EQ(linhas[0].linha().size(), 126);
    EXPECT_EQ(linhas[0].texto(QStringLiteral("Descricao")).trimmed(), QStringLiteral("ÓLEO GR?SSO"));
}

// ---- The printer days and the time-outs ------------------------------------------

TEST_F(RegistrosDoFisco, OsDiasDasImpressorasPorImpressoraEDia)
{
    // A second printer with an ECF row; printer 3, used below, has none and is left out.
    impressora(2, QStringLiteral("BE999"));
    produto(7, "GASOLINA", 1, true);
    venda(1, 15, 1, 7, "1", "5", "0", "100", "17");
    // Entered after the sale of day 15 but earlier in date, so the result shows that the days are
    // sorted and not listed as inserted.
    venda(2, 3, 1, 7, "1", "5", "0", "100", "17");
    cupom(2, 1, em(10));
    item(2, 1, em(10), 1, 7, "1", "5");
    cupom(3, 1, em(5));  // a printer without its ECF row
    item(3, 1, em(5), 1, 7, "1", "5");
    cupom(1, 9, em(20));  // a coupon without items
    cupom(1, 10, em(1, 4));  // after the period
    item(1, 10, em(1, 4), 1, 7, "1", "5");
    // A day has to have a coupon with items, on a registered printer, within the period. Four of
    // the six coupons pass, one of them on day 3, one on day 15 and one on printer 2; the others
    // each miss one condition.
    db::Recordset rs = dal.rsRegistro60CF(noDia(1), noDia(31));
    QStringList dias;
    for (; !rs.Eof(); rs.MoveNext())
        dias << QStringLiteral("%1 %2 %3")
                    .arg(rs.valor(QStringLiteral("No_Impressora")).paraLong())
                    .arg(rs.valor(QStringLiteral("Dt_Movimento")).paraData().date().day())
                    .arg(rs.valor(QStringLiteral("No_Serie")).paraString());
    EXPECT_EQ(dias, (QStringList{"1 3 BE0123456789", "1 15 BE0123456789", "2 10 BE999"}));
}

TEST_F(RegistrosDoFisco, OsPrazosDaConexaoVoltamEmTodoCaminho)
{
    produto(7, "GASOLINA", 1, true);
    venda(1, 15, 1, 7, "1", "5", "0", "100", "17");
    // A reference to the connection the builders use, so the values they leave can be read after
    // each call.
    db::Connection& c = sistema.ConnectionDb();
    QString texto;
    int32_t contagem = 0;
    // An open connection keeps its time-out: the platform refuses to change it.
    EXPECT_TRUE(dal.geraRegistro60_CF_D(noDia(15), 1, texto, contagem));
    EXPECT_EQ(c.ConnectionTimeout(), 15);

    // From here on the builder has to open the connection itself, which lets it set its own
    // time-out before opening.
    sistema.FecharConexao(QStringLiteral("Teste"));
    // Values that are neither the default nor the builder's 60, so that a value left untouched can
    // be told from one that was set. The builder goes to 15 and 30, the defaults of ADO, and not
    // back to what it found.
    c.setConnectionTimeout(20);
    c.setCommandTimeout(45);
    // Drops the openings recorded so far, so the list below holds just those of the next call.
    conexao->prazosDasAberturas.clear();
    EXPECT_TRUE(dal.geraRegistro60_CF_D(noDia(15), 1, texto, contagem));
    EXPECT_EQ(conexao->prazosDasAberturas, (QList<int>{60, 60})) << "both queries wait 60 s";
    EXPECT_EQ(c.ConnectionTimeout(), 15);
    // Set again, since the call above left 15 and a refusal that skipped the reset would otherwise
    // go unnoticed.
    c.setConnectionTimeout(20);
    // Tax code 7 is missing from the table, so the next call fails in the middle of its rows.
    alterar(QStringLiteral("UPDATE ItemCupomFiscal SET No_TribIcms = '7'"));
    EXPECT_EQ(erroDe([&] { dal.geraRegistro60_CF_D(noDia(15), 1, texto, contagem); }).numero(),
              ErroNumero::RegraDeNegocio);
    EXPECT_EQ(c.ConnectionTimeout(), 15) << "after a refusal too";

    dal.rsRegistro60CF(noDia(1), noDia(31));
    // The command time-out was 45 since the start of this part, so 30 shows that the query of
    // printer days sets it too.
    EXPECT_EQ(c.CommandTimeout(), 30);
    c.setCommandTimeout(45);
    // Makes the query itself fail, which is another way out than an error in the rows.
    alterar(QStringLiteral("DROP TABLE ItemCupomFiscal"));
    EXPECT_NE(erroDe([&] { dal.rsRegistro60CF(noDia(1), noDia(31)); }).numero(), 0);
    EXPECT_EQ(c.CommandTimeout(), 30) << "after a failed query too";
}

// ---- What the records mend ------------------------------------------------------

// Companies 1 and 2 share product code 7, printer 1 and coupon number 1 on
// day 15: company 1 sold 2 units, company 2 sold 3.
TEST_F(RegistrosDoFisco, CadaEmpresaComSeuProprioProduto)
{
    produto(7, "GASOLINA", 1, true);
    venda(1, 15, 1, 7, "2", "5", "0", "100", "17");
    semReferencias([&] {
        // Everything but the quantity and the serial equals company 1, so a join that leaves out
        // the company in any of the tables would double a line or mix the sales.
        inserir(QStringLiteral("Produto"),
                {{"Cd_PessoaUsuaria", "2"}, {"Cd_Produto", "7"}, {"Nm_Produto", "'GASOLINA'"}, {"No_Tipo", "1"}});
        inserir(QStringLiteral("ECF"), {{"Cd_PessoaUsuaria", "2"}, {"No_Impressora", "1"}, {"No_Serie", "'OUTRA'"}});
        inserir(QStringLiteral("CupomFiscal"), {{"Cd_PessoaUsuaria", "2"},
                                                {"No_Impressora", "1"},
                                                {"No_CupomFiscal", "1"},
                                                {"Dt_Emissao", em(15)},
                                                {"Dt_Movimento", em(15)}});
        inserir(QStringLiteral("ItemCupomFiscal"), {{"Cd_PessoaUsuaria", "2"},
                                                    {"No_Impressora", "1"},
                                                    {"No_CupomFiscal", "1"},
                                                    {"Dt_Emissao", em(15)},
                                                    {"No_Item", "1"},
                                                    {"Cd_Produto", "7"},
                                                    {"Qt_Unidade", "3"},
                                                    {"Vl_UnitVenda", "5"},
                                                    {"No_TribIcms", "'0'"},
                                                    {"Tx_BaseCalculo", "100"},
                                                    {"Tx_Icms", "17"}});
    });
    const QList<RegistroFiscalLido> itens = lidos(dia60(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_I, 15));
    ASSERT_EQ(itens.size(), 1) << "each item once";
    // The field's digits as a number: 2 units are 2000 thousandths. With the other company's sale
    // it would be 5000.
    EXPECT_EQ(itens[0].inteiro(QStringLiteral("Quantidade")), 2000);
    const QList<RegistroFiscalLido> produtos =
        lidos(dia60(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_D, 15));
    ASSERT_EQ(produtos.size(), 1);
    // 2 x 5 = 10.00, in cents. A product joined by code alone would give 2000.
    EXPECT_EQ(produtos[0].inteiro(QStringLiteral("Valor")), 1000);
    EXPECT_EQ(produtos[0].inteiro(QStringLiteral("Quantidade")), 2000);
    // The monthly record has a query of its own and so needs its own check.
    const QList<RegistroFiscalLido> mensal = lidos(mes(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_R));
    ASSERT_EQ(mensal.size(), 1);
    EXPECT_EQ(mensal[0].inteiro(QStringLiteral("Valor")), 1000);
    EXPECT_EQ(mensal[0].inteiro(QStringLiteral("Quantidade")), 2000);
}

TEST_F(RegistrosDoFisco, UmProdutoEmDuasTributacoesNoDiaDaDuasLinhas)
{
    produto(7, "GASOLINA", 1, true);
    // The same product under tax code 0 and then 6. The daily total keeps them apart, as one line
    // can show just one tax situation, whereas 60R puts codes 0 and 5 together.
    venda(1, 15, 1, 7, "1", "10", "0", "100", "17");
    venda(2, 15, 1, 7, "2", "10", "6", "0", "0");
    const QList<RegistroFiscalLido> linhas = lidos(dia60(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_D, 15));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].texto(QStringLiteral("SituacaoTributaria")), QStringLiteral("1700"));
    EXPECT_EQ(linhas[0].inteiro(QStringLiteral("Valor")), 1000);
    // 17 % of 10.00; the untaxed 20.00 of the second line adds nothing to it.
    EXPECT_EQ(linhas[0].inteiro(QStringLiteral("Icms")), 170);
    EXPECT_EQ(linhas[1].texto(QStringLiteral("SituacaoTributaria")), QStringLiteral("F   "));
    EXPECT_EQ(linhas[1].inteiro(QStringLiteral("Valor")), 2000);
    EXPECT_EQ(linhas[1].inteiro(QStringLiteral("Quantidade")), 2000);
}

// Coupon 50 was issued at 00:30 on 1 April for the movement day 31 March.
TEST_F(RegistrosDoFisco, UmCupomDepoisDaMeiaNoiteCitaSeuProdutoNoMesDoMovimento)
{
    produto(9, "DIESEL", 1, true);
    // Never sold and not in stock, so it must appear in neither record.
    produto(8, "PARADO", 1, true);
    const QString emissao = diaHora(1, "00:30:00", 4, 2026);
    // The last argument is the movement day. Without it the coupon would belong to April alone.
    cupom(1, 50, emissao, {}, em(31));
    item(1, 50, emissao, 1, 9, "4", "6", {{"No_TribIcms", "'0'"}, {"Tx_BaseCalculo", "100"}, {"Tx_Icms", "17"}});
    // The monthly record goes by the movement day, so the sale counts for March.
    const QList<RegistroFiscalLido> mensal = lidos(mes(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_R));
    ASSERT_EQ(mensal.size(), 1);
    EXPECT_EQ(mensal[0].texto(QStringLiteral("Produto")).trimmed(), QStringLiteral("9"));
    QString texto;
    int32_t contagem = 0;
    // Record 75 has to cite the product in March, or the 60R line above would name a code that the
    // file doesn't describe.
    EXPECT_TRUE(dal.geraRegistro75(noDia(1), noDia(31), texto, contagem));
    const QList<RegistroFiscalLido> codigos = lidos(texto);
    ASSERT_EQ(codigos.size(), 1);
    EXPECT_EQ(codigos[0].texto(QStringLiteral("Produto")).trimmed(), QStringLiteral("9"));
    texto.clear();
    // The issue day lets the product in for April as well.
    EXPECT_TRUE(dal.geraRegistro75(noDia(1, 4), noDia(30, 4), texto, contagem));
    EXPECT_EQ(lidos(texto).size(), 1) << "and in April's by its issue day";
}

// Goods only; a printer without its ECF row keeps its product totals, with a
// blank serial, but not its items; an item marked deleted still counts; an
// item without tax code takes its rate.
TEST_F(RegistrosDoFisco, OsItensQueOsRegistrosDoDiaContam)
{
    produto(7, "GASOLINA", 1, true);
    // Kind 2 is a service, and the records take just kind 1.
    produto(20, "LAVAGEM", 2);
    // Printer 5 has no ECF row, so there is no serial to read for it.
    cupom(5, 1, em(15));
    item(5, 1, em(15), 1, 7, "2", "5", {{"No_TribIcms", "'0'"}, {"Tx_BaseCalculo", "100"}, {"Tx_Icms", "17"}});
    venda(1, 15, 1, 20, "1", "40", "-", "0", "0");
    venda(1, 15, 2, 30, "1", "3", "0", "100", "17");  // a product without its row
    // The tax code is empty, but the rate is 12.
    venda(2, 16, 1, 7, "1", "5", "", "100", "12");
    // Sets the deleted mark on coupon 2, and its item is still expected in the lines of day 16.
    executar(QStringLiteral("UPDATE ItemCupomFiscal SET Ic_Excluido = 1 WHERE No_CupomFiscal = 2"));

    QString texto;
    int32_t contagem = 0;
    EXPECT_TRUE(dal.geraRegistro60_CF_D(noDia(15), 5, texto, contagem));
    const QList<RegistroFiscalLido> semSerie = lidos(texto);
    ASSERT_EQ(semSerie.size(), 1);
    // The serial's 20 positions are filled with blanks, so the line keeps its length.
    EXPECT_EQ(semSerie[0].texto(QStringLiteral("NumeroDeSerie")), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(semSerie[0].inteiro(QStringLiteral("Valor")), 1000);
    texto.clear();
    EXPECT_TRUE(dal.geraRegistro60_CF_I(noDia(15), 5, texto, contagem));
    // 60I needs the printer's row and writes nothing for printer 5, whereas 60D does.
    EXPECT_EQ(texto, QString());
    // What printer 1 sold on day 15 is a service and a product without a row, and neither gets a
    // line.
    EXPECT_EQ(dia60(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_D, 15), QString());
    EXPECT_EQ(dia60(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_I, 15), QString());

    const QList<RegistroFiscalLido> excluido = lidos(dia60(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_I, 16));
    ASSERT_EQ(excluido.size(), 1);
    // With no tax code to go by, 60I takes the item's rate: 12 is written as 1200.
    EXPECT_EQ(excluido[0].texto(QStringLiteral("SituacaoTributaria")), QStringLiteral("1200"));
    EXPECT_EQ(erroDe([&] { dia60(*this, &DALExportacaoFiscoEstadual::geraRegistro60_CF_D, 16); }).numero(),
              ErroNumero::RegraDeNegocio)
        << "the product total has no rule for an empty code";
}

// Which products record 75 cites: goods that moved in the period, on a
// coupon, a received invoice or an issued invoice of model 1, or that are in
// stock at its end within a product group.
TEST_F(RegistrosDoFisco, OsProdutosQueOsOutrosRegistrosCitam)
{
    grupo(1);
    const struct {
        int codigo;
        const char* nome;
        int tipo;
        // What the builder should do with the product. The names start with A to I, so the array
        // is already in the order in which the record lists them.
        bool esperado;
    } produtos[] = {
        {1, "A NO CUPOM", 1, true},          {2, "B RECEBIDO", 1, true},     {3, "C VENDIDO EM NOTA", 1, true},
        {4, "D NOTA DE MODELO 2", 1, false}, {5, "E SO EM ESTOQUE", 1, true}, {6, "F ESTOQUE SEM GRUPO", 1, false},
        {7, "G SERVICO", 2, false},          {8, "H PARADO", 1, false},      {9, "I RECEBIDO EM ABRIL", 1, false},
    };
    for (const auto& p : produtos)
        produto(p.codigo, p.nome, p.tipo);
    // Product 6 alone stays without a group, so its stock doesn't bring it into the record.
    executar(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = 1 WHERE Cd_Produto <> 6"));
    venda(1, 10, 1, 1, "1", "1", "0", "100", "17");
    venda(1, 10, 2, 7, "1", "1", "-", "0", "0");
    semReferencias([&] {
        // Two invoice types: type 1 has model 1, which counts for the record, and type 2 has model
        // 2, which doesn't.
        for (const auto& [tipo, modelo] : {std::pair{1, 1}, std::pair{2, 2}})
            inserir(QStringLiteral("TipoNF"), {{"Cd_TipoNF", QString::number(tipo)},
                                               {"Cd_Modelo", QString::number(modelo)}});
        // Entry, day, month and product. Product 9 is delivered on 2 April, just outside the
        // period.
        for (const auto& [entrada, dia, mesDaEntrega, produto] :
             {std::tuple{10, 12, 3, 2}, std::tuple{11, 2, 4, 9}}) {
            inserir(QStringLiteral("NotaEntrada"), {{"Cd_PessoaUsuaria", "1"},
                                                    {"Cd_Fornecedor", "55"},
                                                    {"Cd_TipoNF", "1"},
                                                    {"No_Nota", QString::number(entrada)},
                                                    {"No_Entrada", QString::number(entrada)},
                                                    {"Dt_Entrega", em(dia, mesDaEntrega)}});
            inserir(QStringLiteral("ItemNotaEntrada"), {{"Cd_PessoaUsuaria", "1"},
                                                        {"No_Entrada", QString::number(entrada)},
                                                        {"No_Item", "1"},
                                                        {"Cd_ProdutoItem", QString::number(produto)},
                                                        {"Qt_UnidadeItem", "5"}});
        }
        // Both invoices have number 77 and differ in their type alone. A join of items to invoices
        // that left out the type would bring in product 4.
        for (const auto& [tipo, produto] : {std::pair{1, 3}, std::pair{2, 4}}) {
            inserir(QStringLiteral("NotaSaida"), {{"Cd_PessoaUsuaria", "1"},
                                                  {"Cd_TipoNF", QString::number(tipo)},
                                                  {"No_Nota", "77"},
                                                  {"Dt_Emissao", em(20)}});
            inserir(QStringLiteral("ItemNotaSaida"), {{"Cd_PessoaUsuaria", "1"},
                                                      {"Cd_TipoNF", QString::number(tipo)},
                                                      {"No_Nota", "77"},
                                                      {"No_Item", "1"},
                                                      {"Cd_Produto", QString::number(produto)},
                                                      {"Qt_Unidade", "2"}});
        }
    });
    estoque(5, 31, "10", "1");
    // Has stock but no group.
    estoque(6, 31, "10", "1");
    // Has a group but a stock of zero, and so isn't cited.
    estoque(8, 31, "0", "1");
    QString texto;
    int32_t contagem = 0;
    EXPECT_TRUE(dal.geraRegistro75(noDia(1), noDia(31), texto, contagem));
    QStringList citados;
    for (const RegistroFiscalLido& l : lidos(texto))
        citados << l.texto(QStringLiteral("Descricao")).trimmed();
    QStringList esperados;
    for (const auto& p : produtos)
        if (p.esperado)
            esperados << QLatin1String(p.nome);
    // Compares the order too: the record lists the products by name.
    EXPECT_EQ(citados, esperados);
    EXPECT_EQ(contagem, esperados.size());
}

// ---- A generated month against plain queries ----------------------------------------

// Whole cents of a product of two amounts, a half to the even cent, in the
// test's own arithmetic.
int64_t centavosAoPar(const Currency& a, const Currency& b)
{
    // Both factors are whole numbers in units of 1/Escala, so their product is exact in units of
    // 1/Escala squared. The wide type keeps it from overflowing 64 bits.
    const __int128 n = static_cast<__int128>(a.unidades()) * b.unidades();
    // One cent in the units of the product: with a scale of 10000 that is 1000000.
    const __int128 d = static_cast<__int128>(Currency::Escala) * Currency::Escala / 100;
    __int128 q = n / d;
    const __int128 resto = n % d;
    // Above half rounds up, and a tie rounds up just from an odd cent: 0.025 stays at 2 and 0.035
    // goes to 4. The remainder test works for products from zero up, which is what the sales are.
    if (resto * 2 > d || (resto * 2 == d && q % 2 != 0))
        ++q;
    return static_cast<int64_t>(q);
}

// March 2026 at a station of two printers: fuels, shop goods of each tax code
// and a service, six coupons a printer and day (the last one of every fifth
// day issued after midnight), the summary maps following the coupons, and the
// consolidated stock of the 31st, one product at zero and one below it.
class MesGerado {
public:
    // Takes the way to run a statement from outside, so the same month can be written to the
    // fixture's database or to another one.
    explicit MesGerado(std::function<void(const QString&)> executar) : m_executar(std::move(executar)) {}

    void gerar()
    {
        // Rows that others refer to go in first: the group before the products, printers and
        // products before coupons and items.
        m_executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'GERAL')"));
        // The values go into the statement in a single arg() call, which replaces all markers in
        // one pass and never searches a value already put in.
        for (const Produto& p : produtos)
            m_executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_Unidade, "
                                      "No_Tipo, Fl_VendBomba, Cd_GrupoProduto, Vl_Preco, Tx_Icms, Tx_BaseCalculo) "
                                      "VALUES (1, %1, '%2', 'UN', %3, %4, 1, %5, %6, %7)")
                           .arg(QString::number(p.codigo), QLatin1String(p.nome), QString::number(p.tipo),
                                QString::number(p.bomba ? 1 : 0), QLatin1String(p.preco), QLatin1String(p.icms),
                                QLatin1String(p.base)));
        for (int impressora : {1, 2})
            m_executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie) "
                                      "VALUES (1, %1, 'BE00%1')")
                           .arg(impressora));
        for (int impressora : {1, 2}) {
            // Coupon numbers start at 1001 and 2001. With 31 days of 6 coupons a printer uses 186
            // of them, so the ranges don't meet.
            int numero = 1000 * impressora;
            // In cents, so the printers begin at 1000000.00. It is handed from day to day with the
            // coupon number, both by reference.
            int64_t grandeTotal = 100000000;
            for (int d = 1; d <= 31; ++d)
                diaDaImpressora(impressora, d, numero, grandeTotal);
        }
        // Product, quantity and cost. Product 2 has a cost of zero, so its value comes from the
        // price; 3 is below zero and 11 at zero, so the inventory keeps the four others.
        const char* estoques[][3] = {{"1", "15000.5", "4.1234"}, {"2", "8000", "0"},   {"3", "-40", "3.5"},
                                     {"10", "35", "12.3456"},    {"11", "0", "1"},     {"12", "12.25", "2.5"}};
        for (const auto& e : estoques)
            m_executar(QStringLiteral("INSERT INTO EstoqueConsolidado (Cd_PessoaUsuaria, Dt_Referencia, Cd_Produto, "
                                      "Qt_Estoque, Vl_CustoMedio) VALUES (1, %1, %2, %3, %4)")
                           .arg(RegistrosDoFisco::em(31), QLatin1String(e[0]), QLatin1String(e[1]),
                                QLatin1String(e[2])));
    }

private:
    // A product with the tax data that its items copy and the place in the map where its sales are
    // added up.
    struct Produto {
        int codigo;
        const char* nome;
        int tipo;
        bool bomba;
        // The code stored with the item; it has to agree with the totalizer below, or the maps
        // wouldn't follow the coupons.
        const char* tributacao;
        const char* icms;
        const char* base;
        const char* preco;
        // An index into the day's totals in diaDaImpressora(), which has 20 places.
        int totalizador;  // 0 F, 1 I, 2 N, 3 ISS, 10 + slot
    };
    // Slots 11, 12 and 13 stand for the map's columns T01 to T03, whose rates 25, 12 and 18 are
    // written into the map's INSERT. A changed rate here has to be changed there too.
    static constexpr Produto produtos[] = {
        {1, "GASOLINA COMUM", 1, true, "0", "25", "100", "6.299", 11},
        {2, "DIESEL S10", 1, true, "0", "12", "100", "5.879", 12},
        {3, "ETANOL", 1, true, "6", "0", "0", "4.399", 0},
        {10, "OLEO MOTOR", 1, false, "0", "18", "61.11", "32.50", 13},
        {11, "AGUA MINERAL", 1, false, "4", "0", "0", "2.75", 1},
        {12, "JORNAL", 1, false, "8", "0", "0", "3.00", 2},
        {20, "LAVAGEM", 2, false, "-", "0", "0", "40.00", 3},
    };

    // A fixed pseudo-random sequence from 0 to 99999. It is computed here and not by a library, so
    // every run and both engines get the same month.
    int proximo()
    {
        // The unsigned type wraps at 32 bits, which is the modulus of the sequence. The lowest 8
        // bits are dropped because in such a generator they repeat after few steps.
        m_semente = m_semente * 1103515245u + 12345u;
        return static_cast<int>((m_semente >> 8) % 100000);
    }

    // Writes the coupons and items of one printer day and then the map with their totals. It takes
    // the coupon number and grand total where the day before left them and moves both on.
    void diaDaImpressora(int impressora, int d, int& numero, int64_t& grandeTotal)
    {
        int64_t totais[20] = {};
        // The last number used before this day, so the day's first coupon is this plus one.
        const int primeiro = numero;
        for (int c = 0; c < 6; ++c) {
            ++numero;
            // The sixth coupon of days 5, 10 and so on to 30. The last of them is issued on the
            // 31st, so no issue day leaves March.
            const bool depoisDaMeiaNoite = c == 5 && d % 5 == 0;
            // The coupon and its items use this same text, as the issue time is part of what joins
            // them. The movement day of the coupon remains d.
            const QString emissao = depoisDaMeiaNoite ? QStringLiteral("'%1 00:20:00'").arg(
                                                            QDate(2026, 3, d).addDays(1).toString(Qt::ISODate))
                                                      : RegistrosDoFisco::em(d);
            m_executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                      "Dt_Emissao, Dt_Movimento) VALUES (1, %1, %2, %3, %4)")
                           .arg(impressora)
                           .arg(numero)
                           .arg(emissao, RegistrosDoFisco::em(d)));
            const int itens = 1 + proximo() % 3;
            for (int i = 1; i <= itens; ++i) {
                // The 7 is the number of entries in the product table and has to follow it.
                const Produto& p = produtos[proximo() % 7];
                // Pump products get 5 to 64 units with three decimals, filled with zeros so that 7
                // becomes .007 and not .7; the others get 1 to 4 whole units.
                const QString quantidade = p.bomba ? QStringLiteral("%1.%2").arg(5 + proximo() % 60).arg(
                                                         proximo() % 1000, 3, 10, QLatin1Char('0'))
                                                   : QString::number(1 + proximo() % 4);
                m_executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                          "No_CupomFiscal, Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, "
                                          "Vl_UnitVenda, No_TribIcms, Tx_Icms, Tx_BaseCalculo) "
                                          "VALUES (1, %1, %2, %3, %4, %5, %6, %7, '%8', %9, %10)")
                               .arg(impressora)
                               .arg(numero)
                               .arg(emissao)
                               .arg(i)
                               .arg(p.codigo)
                               .arg(quantidade, QLatin1String(p.preco), QLatin1String(p.tributacao),
                                    QLatin1String(p.icms), QLatin1String(p.base)));
                // Rounds the item first and then adds, as the records are expected to do, but with
                // this file's own arithmetic, so the check doesn't rest on the code under test.
                totais[p.totalizador] += centavosAoPar(Currency::deTextoSql(quantidade),
                                                        Currency::deTextoSql(QLatin1String(p.preco)));
            }
        }
        int64_t dia = 0;
        // Adds the services too: the grand total counts all that the printer sold, while 60D, 60I
        // and 60R leave services out.
        for (int64_t t : totais)
            dia += t;
        // Amounts of this size in cents are far below the limit where a double loses whole
        // numbers, so two decimals give the exact text.
        const auto reais = [](int64_t centavos) { return QString::number(centavos / 100.0, 'f', 2); };
        // Slot types are 0, which makes 60A write them, and the cancellations and discounts are
        // zero. The 6 is the number of coupons of the day.
        m_executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, "
                                  "Qt_ContReducoes, Qt_ContOperacoes, No_CupomFiscalInicial, No_CupomFiscalFinal, "
                                  "Vl_GTotalInicial, Vl_GTotalFinal, Vl_SubTrib, Vl_Isentas, Vl_NaoIncidencia, "
                                  "Vl_Servicos, Vl_Cancelamentos, Vl_Descontos, Tp_T01, Al_T01, Vl_T01, Tp_T02, "
                                  "Al_T02, Vl_T02, Tp_T03, Al_T03, Vl_T03) VALUES (1, %1, %2, %3, 6, %4, %5, %6, %7, "
                                  "%8, %9, %10, %11, 0, 0, 0, 25, %12, 0, 12, %13, 0, 18, %14)")
                       .arg(impressora)
                       .arg(RegistrosDoFisco::em(d))
                       .arg(d + 100 * impressora)
                       .arg(primeiro + 1)
                       .arg(numero)
                       .arg(reais(grandeTotal), reais(grandeTotal + dia), reais(totais[0]), reais(totais[1]),
                            reais(totais[2]), reais(totais[3]), reais(totais[11]), reais(totais[12]),
                            reais(totais[13])));
        // The next day opens with the total this one closed with, so the differences of the maps
        // add up to the sales.
        grandeTotal += dia;
    }

    std::function<void(const QString&)> m_executar;
    // Any change of this start value changes the whole month, but no test expects figures that
    // depend on it.
    uint32_t m_semente = 20260301;
};

// Every builder of the month, as the state file calls them.
QString arquivoDoMes(DALExportacaoFiscoEstadual& dal)
{
    const QDateTime inicio = RegistrosDoFisco::noDia(1);
    const QDateTime fim = RegistrosDoFisco::noDia(31);
    QStringList textos;
    // One counter per record, since the builders add to what they get.
    int32_t m = 0, a = 0, d = 0, i = 0, r = 0, inventario = 0, codigos = 0;
    // Gives the printer days that have items, and the daily builders are called for just those.
    db::Recordset dias = dal.rsRegistro60CF(inicio, fim);
    for (; !dias.Eof(); dias.MoveNext()) {
        const QDateTime dia = dias.valor(QStringLiteral("Dt_Movimento")).paraData();
        const auto impressora = static_cast<uint8_t>(dias.valor(QStringLiteral("No_Impressora")).paraLong());
        // The order within a printer day: map, totalizers, products, items.
        for (auto membro : {&DALExportacaoFiscoEstadual::geraRegistro60_CF_M,
                            &DALExportacaoFiscoEstadual::geraRegistro60_CF_A,
                            &DALExportacaoFiscoEstadual::geraRegistro60_CF_D,
                            &DALExportacaoFiscoEstadual::geraRegistro60_CF_I}) {
            // A new text for each call, so the builder puts no separator in front; the join at the
            // end does that.
            QString texto;
            // A reference, so the builder adds to the right counter through it.
            int32_t& contagem = membro == &DALExportacaoFiscoEstadual::geraRegistro60_CF_M   ? m
                                : membro == &DALExportacaoFiscoEstadual::geraRegistro60_CF_A ? a
                                : membro == &DALExportacaoFiscoEstadual::geraRegistro60_CF_D ? d
                                                                                             : i;
            EXPECT_TRUE((dal.*membro)(dia, impressora, texto, contagem));
            textos << texto;
        }
    }
    QString texto;
    EXPECT_TRUE(dal.geraRegistro60_CF_R(inicio, fim, texto, r));
    textos << texto;
    texto.clear();
    EXPECT_TRUE(dal.geraRegistro74(fim, texto, inventario, QStringLiteral("SP")));
    textos << texto;
    texto.clear();
    EXPECT_TRUE(dal.geraRegistro75(inicio, fim, texto, codigos));
    textos << texto;
    // A builder without rows leaves its text empty, as 60D does on a day of services alone. Joined
    // as it is, it would put an empty line into the file.
    textos.removeAll(QString());
    return textos.join(QStringLiteral("\r\n"));
}

class MesDosRegistros : public RegistrosDoFisco {
protected:
    void dados() override
    {
        // Doesn't call the base version: the month brings its own printer 1, and a second row for
        // it would clash.
        MesGerado([this](const QString& sql) { executar(sql); }).gerar();
    }

    // The statement has to name its single column N. The result is in units of 1/10000, which the
    // callers match by scaling the record's field.
    int64_t umNumero(const QString& sql) { return ler(sql, QStringLiteral("N")).paraCurrency().unidades(); }

    // The goods items of the month, as the coupons' movement day puts them.
    static QString itensDoMes(const QString& colunas)
    {
        // Joined over the full keys, with company and issue time, and bounded by the movement day
        // up to its last second. It is written apart from the builders' queries, as a check on
        // them.
        return QStringLiteral("SELECT %1 FROM ItemCupomFiscal I "
                              "INNER JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                              "AND C.No_Impressora = I.No_Impressora AND C.No_CupomFiscal = I.No_CupomFiscal "
                              "AND C.Dt_Emissao = I.Dt_Emissao "
                              "INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                              "AND P.Cd_Produto = I.Cd_Produto "
                              "WHERE I.Cd_PessoaUsuaria = 1 AND P.No_Tipo = 1 "
                              "AND C.Dt_Movimento BETWEEN '2026-03-01 00:00:00' AND '2026-03-31 23:59:59'")
            .arg(colunas);
    }
};

int64_t soma(const QList<RegistroFiscalLido>& linhas, const char* tipo, const char* campo)
{
    // Adds the raw digits, so the result has the field's own unit: cents or thousandths.
    int64_t total = 0;
    for (const RegistroFiscalLido& l : linhas)
        if (l.tipo() == QLatin1String(tipo))
            total += l.inteiro(QLatin1String(campo));
    return total;
}

qsizetype quantas(const QList<RegistroFiscalLido>& linhas, const char* tipo)
{
    return std::count_if(linhas.begin(), linhas.end(),
                         [&](const RegistroFiscalLido& l) { return l.tipo() == QLatin1String(tipo); });
}

TEST_F(MesDosRegistros, OsTotaisDoArquivoBatemComOBanco)
{
    const QList<RegistroFiscalLido> linhas = lidos(arquivoDoMes(dal));

    int64_t vendas = 0;
    db::Recordset itens;
    // A static cursor, because the number of rows is read from it further down, and a forward-only
    // one doesn't know it.
    itens.Open(itensDoMes(QStringLiteral("I.Qt_Unidade, I.Vl_UnitVenda")), &sistema.ConnectionDb(),
               db::adOpenStatic, db::adLockReadOnly);
    for (; !itens.Eof(); itens.MoveNext())
        vendas += centavosAoPar(itens.valor(QStringLiteral("Qt_Unidade")).paraCurrency(),
                                itens.valor(QStringLiteral("Vl_UnitVenda")).paraCurrency());
    // Guards the comparisons below: two empty sides would agree as well.
    ASSERT_GT(vendas, 0);
    EXPECT_EQ(soma(linhas, "60R", "Valor"), vendas) << "each goods item rounded to the cent";
    EXPECT_EQ(soma(linhas, "60D", "Valor"), vendas) << "the printer days add to the month";
    EXPECT_EQ(quantas(linhas, "60I"), itens.RecordCount());
    // Two printers on 31 days.
    EXPECT_EQ(quantas(linhas, "60M"), 62);
    // Cents times 100 are the 1/10000 units of the query. Services are included on both sides.
    EXPECT_EQ(soma(linhas, "60M", "VendaBruta") * 100,
              umNumero(QStringLiteral("SELECT SUM(Vl_GTotalFinal - Vl_GTotalInicial) AS N FROM MapaResumoECF "
                                      "WHERE Cd_PessoaUsuaria = 1")));
    // Thousandths times 10 give the query's units. The product below zero is left out on both
    // sides.
    EXPECT_EQ(soma(linhas, "74", "Quantidade") * 10,
              umNumero(QStringLiteral("SELECT SUM(Qt_Estoque) AS N FROM EstoqueConsolidado "
                                      "WHERE Cd_PessoaUsuaria = 1 AND Qt_Estoque > 0")));
    // Products 1, 2, 10 and 12; the stock of 3 is negative and that of 11 is zero.
    EXPECT_EQ(quantas(linhas, "74"), 4);
    EXPECT_EQ(quantas(linhas, "75"), 6) << "every goods product that moved or is in stock";
    // The six goods have one tax code each, so the month has one line for each.
    EXPECT_EQ(quantas(linhas, "60R"), 6);

    QString bombas;
    int32_t contagem = 0;
    EXPECT_TRUE(dal.geraRegistro75(noDia(1), noDia(31), bombas, contagem, true));
    QStringList produtos;
    for (const RegistroFiscalLido& l : lidos(bombas))
        produtos << l.texto(QStringLiteral("Produto")).trimmed();
    // By name it is DIESEL S10, ETANOL, GASOLINA COMUM, which gives the codes 2, 3 and 1.
    EXPECT_EQ(produtos, (QStringList{"2", "3", "1"})) << "the pump products, by name";
}

// The same month on the other engine writes the same bytes.
TEST_F(MesDosRegistros, OsDoisMotoresEscrevemOsMesmosBytes)
{
    // The comparison starts from one engine alone and needs a port for the other; in any other
    // setting the test is skipped and doesn't fail.
    if (teste::emPostgreSQL() || qEnvironmentVariableIsEmpty("VEXO_PG_PORT"))
        GTEST_SKIP() << "compared from the SQLite run, with the PostgreSQL server at hand";
    // Made before the switch of the environment, while just the fixture's database is in use.
    const QString daqui = arquivoDoMes(dal);
    // The test database reads the engine from the environment, when made,
    // pointed at and dropped.
    teste::VariavelDeAmbiente motor("VEXO_TEST_BD", QStringLiteral("postgresql"));
    teste::BancoDeTeste outro;
    ASSERT_TRUE(outro.disponivel());
    VOSistema sistemaDoOutro;
    outro.apontar(sistemaDoOutro);
    // Makes sure that the second system really runs on the other engine, as the comparison would
    // prove nothing on the same one.
    ASSERT_EQ(sistemaDoOutro.Provider, QStringLiteral("PostgreSQL"));
    // The same company object as the fixture's, so both sides write for company 1.
    sistemaDoOutro.setObVOEmpresaUsuaria(&empresa);
    sistemaDoOutro.AbrirConexao(QStringLiteral("Teste"));
    // The second database starts without tables; they are made from the fixture's catalogue before
    // the month goes in.
    CriadorBanco(catalogo).criar(sistemaDoOutro.ConnectionDb());
    // A new generator with the same start value, so the rows are the same as on the first side.
    MesGerado([&](const QString& sql) { sistemaDoOutro.ConnectionDb().Execute(sql); }).gerar();
    DALExportacaoFiscoEstadual dalDoOutro;
    dalDoOutro.setObVOSistema(&sistemaDoOutro);
    const QString dali = arquivoDoMes(dalDoOutro);
    sistemaDoOutro.FecharConexao(QStringLiteral("Teste"));
    // Two empty files would be equal, so a minimum length is asked for first.
    EXPECT_GT(lidos(daqui).size(), 500);
    // Compared as a condition, so a failure prints a position and not two whole files.
    EXPECT_TRUE(daqui == dali) << "the first difference at " << [&] {
        qsizetype k = 0;
        // Stops at the first difference, or at the shorter length when one text is the beginning
        // of the other.
        while (k < daqui.size() && k < dali.size() && daqui[k] == dali[k])
            ++k;
        return k;
    }();
}

}  // namespace
