/*
 * Exercises the .xlsx workbook classes in memory, through a save and reopen, and against packages
 * built by hand. The helpers compose worksheet, relationship and workbook XML and zip them, so a
 * test can feed the reader constructs written by other programs or break one part at a time. Where
 * reading back could hide what was stored, a part is pulled out of the saved zip and its raw XML
 * compared. The files live in a temporary folder that belongs to the fixture, so tests do not see
 * one another's output.
 */
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "PastaDeTrabalho.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

#include <functional>
#include <vector>

namespace {

using Partes = std::vector<std::pair<const char*, QByteArray>>;

using teste::erroDe;

// Writes the parts as a zip, replacing any file at that path. A failed ASSERT here returns from
// this helper alone; the calling test records the failure but goes on.
void gravarZip(const QString& caminho, const Partes& partes)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr);
    // The sources point at the caller's bytes without copying them (last argument 0), and libzip
    // reads them only in zip_close. The parts must therefore stay alive until then, which the
    // reference parameter ensures.
    for (const auto& [nome, conteudo] : partes)
        zip_file_add(z, nome, zip_source_buffer(z, conteudo.constData(), static_cast<zip_uint64_t>(conteudo.size()), 0),
                     ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(z), 0);
}

// Returns the uncompressed bytes of one part. An archive that does not open and a part that is not
// there both give an empty array, so a caller's check for contained text fails instead of
// crashing.
QByteArray parteDoZip(const QString& caminho, const char* nome)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return {};
    QByteArray bytes;
    if (zip_file_t* f = zip_fopen(z, nome, 0)) {
        char bloco[4096];
        for (zip_int64_t n; (n = zip_fread(f, bloco, sizeof bloco)) > 0;)
            bytes.append(bloco, static_cast<qsizetype>(n));
        zip_fclose(f);
    }
    // Nothing was changed, so the archive is dropped without the write that zip_close could
    // attempt.
    zip_discard(z);
    return bytes;
}

void gravarArquivo(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes reach the disk when f is destroyed at the end of the function, before the caller
    // opens the file.
    f.write(bytes);
}

const QByteArray nsPlanilha = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
// Common start of the relationship types; relacoes appends the short name, such as "worksheet", to
// it.
const QByteArray tipoRelacao = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Builds a relationships part from triples of id, type and target. The ids must match the r:id
// values in the workbook XML, since that is how a sheet name leads to its part.
QByteArray relacoes(const std::vector<std::tuple<const char*, const char*, const char*>>& lista)
{
    QByteArray xml = "<?xml version=\"1.0\"?><Relationships "
                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const auto& [id, tipo, alvo] : lista)
        xml += QByteArray("<Relationship Id=\"") + id + "\" Type=\"" + tipoRelacao + tipo + "\" Target=\"" + alvo + "\"/>";
    return xml + "</Relationships>";
}

// The second argument lands after sheetData, the place where the format wants elements such as
// sheetProtection.
QByteArray planilhaXml(const QByteArray& dados, const QByteArray& depois = {})
{
    return "<?xml version=\"1.0\"?><worksheet " + nsPlanilha + "><sheetData>" + dados + "</sheetData>" + depois
        + "</worksheet>";
}

// A package of one worksheet named "Plan1" holding the given sheet XML.
Partes pacoteDeUmaPlanilha(const QByteArray& planilha, const QByteArray& textos = {}, const QByteArray& livro = {},
                           const QByteArray& estilos = {})
{
    // The relationships name sharedStrings and styles even when those parts are not added below.
    // Tests that pass no texts therefore also show that the reader accepts such a dangling
    // reference, while a missing workbook or worksheet part is an error.
    Partes partes = {
        {"_rels/.rels", relacoes({{"rId1", "officeDocument", "xl/workbook.xml"}})},
        {"xl/workbook.xml", "<workbook " + nsPlanilha + ">" + livro
                                + "<sheets><sheet name=\"Plan1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         relacoes({{"rId1", "worksheet", "worksheets/sheet1.xml"}, {"rId2", "sharedStrings", "sharedStrings.xml"},
                   {"rId3", "styles", "styles.xml"}})},
        {"xl/worksheets/sheet1.xml", planilha},
    };
    if (!textos.isEmpty())
        partes.push_back({"xl/sharedStrings.xml", "<sst " + nsPlanilha + ">" + textos + "</sst>"});
    if (!estilos.isEmpty())
        partes.push_back({"xl/styles.xml", "<styleSheet " + nsPlanilha + ">" + estilos + "</styleSheet>"});
    return partes;
}

QDateTime momento(int ano, int mes, int dia, int h = 0, int m = 0, int s = 0)
{
    return Data::civil(QDate(ano, mes, dia), QTime(h, m, s));
}

// Gives each test its own temporary folder, which is removed with its files when the fixture is
// destroyed.
class PastaDeTrabalhoTest : public ::testing::Test {
protected:
    QString caminho(const char* nome) const { return m_pasta.filePath(QString::fromUtf8(nome)); }

    QTemporaryDir m_pasta;
};

}  // namespace

TEST_F(PastaDeTrabalhoTest, NovaPastaTemTresPlanilhasAchadasPorPosicaoENome)
{
    PastaDeTrabalho pasta;
    ASSERT_EQ(pasta.quantidadePlanilhas(), 3);
    EXPECT_EQ(pasta.planilha(1).nome(), QLatin1String("Plan1"));
    EXPECT_EQ(pasta.planilha(3).nome(), QLatin1String("Plan3"));
    // Comparing addresses shows that lookup by name ignores case and gives the very same sheet as
    // lookup by position, not a copy.
    EXPECT_EQ(&pasta.planilha(QStringLiteral("plan2")), &pasta.planilha(2));
    EXPECT_EQ(pasta.ativa(), 1);

    // Positions count from 1, so with three sheets both 0 and 4 are out of range; an unknown name
    // gives the same error as a bad position.
    for (const auto& falta : std::vector<std::function<void()>>{
             [&] { pasta.planilha(0); }, [&] { pasta.planilha(4); },
             [&] { pasta.planilha(QStringLiteral("Plan4")); }, [&] { pasta.ativar(4); }}) {
        const Erro e = erroDe(falta);
        EXPECT_EQ(e.numero(), ErroNumero::IndiceForaDoIntervalo);
        EXPECT_TRUE(e.descricao().startsWith(QLatin1String("Subscrito fora do intervalo"))) << e.descricao().toStdString();
    }
}

TEST_F(PastaDeTrabalhoTest, CelulaGuardaNumerosComoDoubleEFormulas)
{
    Planilha p(QStringLiteral("P"));
    struct Caso { Variant posto; Variant lido; const char* formula; };
    // Numbers of any type come back as double: 34567 currency units, at four decimals, read as
    // 3.4567. Booleans and dates keep their type, and digits given as text keep their leading
    // zeros.
    const Caso casos[] = {
        {Variant(int16_t(-7)), Variant(-7.0), ""},
        {Variant(int32_t(1234)), Variant(1234.0), ""},
        {Variant(12.5f), Variant(12.5), ""},
        {Variant(Currency::deUnidades(34567)), Variant(3.4567), ""},
        {Variant(true), Variant(true), ""},
        {Variant(momento(2024, 3, 5)), Variant(momento(2024, 3, 5)), ""},
        {Variant(QStringLiteral("00123")), Variant(QStringLiteral("00123")), ""},  // text stays text
        {Variant(QStringLiteral("= E3 - D3")), Variant(), "= E3 - D3"},           // not evaluated
        {Variant(QString()), Variant(), ""},                                       // clears
        {Variant::null(), Variant(), ""},
    };
    for (const Caso& c : casos) {
        // Old text is put in first so that a case expecting an empty cell proves the new value
        // cleared it, and not that the cell was never filled.
        p.definirValor(QStringLiteral("C7"), Variant(QStringLiteral("antes")));
        p.definirValor(QStringLiteral("C7"), c.posto);
        EXPECT_EQ(p.valor(QStringLiteral("C7")), c.lido) << c.posto.paraQVariant().toString().toStdString();
        // C7 is row 7, column 3: the address gives the column first, the numeric form the row
        // first.
        EXPECT_EQ(p.valor(7, 3), c.lido);
        EXPECT_EQ(p.formula(QStringLiteral("C7")), QLatin1String(c.formula));
    }
    EXPECT_TRUE(p.valor(QStringLiteral("D7")).ehEmpty());

    // An object cannot be a cell value. Text is limited to 32767 characters, so one more is
    // refused while the exact limit is stored whole.
    Objeto objeto;
    EXPECT_EQ(erroDe([&] { p.definirValor(QStringLiteral("A1"), Variant(&objeto)); }).numero(),
              ErroNumero::TipoIncompativel);
    EXPECT_EQ(erroDe([&] { p.definirValor(QStringLiteral("A1"), Variant(QString(32768, u'x'))); }).numero(),
              ErroNumero::ArgumentoInvalido);
    p.definirValor(QStringLiteral("A1"), Variant(QString(32767, u'x')));
    EXPECT_EQ(p.valor(QStringLiteral("A1")).paraString().size(), 32767);
}

TEST_F(PastaDeTrabalhoTest, Enderecos)
{
    struct Caso { const char* endereco; int linha; int coluna; };
    // Column letters count in base 26 from A = 1: AB is 1*26 + 2 = 28, and XFD is 24*676 + 6*26 +
    // 4 = 16384, the last column. Lower case, dollar signs and outer blanks are accepted.
    const Caso validos[] = {
        {"A1", 1, 1}, {"h3", 3, 8}, {"AB12", 12, 28}, {"$C$4", 4, 3}, {"XFD1048576", 1048576, 16384}, {" B2 ", 2, 2},
    };
    for (const Caso& c : validos)
        EXPECT_EQ(Planilha::posicaoDe(QString::fromLatin1(c.endereco)), Planilha::Posicao(c.linha, c.coluna)) << c.endereco;

    // XFE1 and A1048577 lie one column and one row past the end of the sheet. The others lack a
    // part, have the parts in the wrong order, name a range or use characters outside A to Z.
    const char* invalidos[] = {"", "A", "3", "A0", "1A", "XFE1", "A1048577", "A1:B2", "Ç1", "A-1", "AAAA1"};
    Planilha p(QStringLiteral("P"));
    for (const char* e : invalidos) {
        const Erro erro = erroDe([&] { p.valor(QString::fromUtf8(e)); });
        EXPECT_EQ(erro.numero(), ErroNumero::ArgumentoInvalido) << e;
        EXPECT_TRUE(erro.descricao().contains(QString::fromUtf8(e))) << erro.descricao().toStdString();
    }
    // A width is set by column letters alone, so a full address like "A1" is refused, as is XFE,
    // one past the last column.
    for (const char* c : {"", "1", "XFE", "A1"})
        EXPECT_EQ(erroDe([&] { p.definirLarguraColuna(QString::fromLatin1(c), 10); }).numero(),
                  ErroNumero::ArgumentoInvalido) << c;
    // Both refusals lie just outside the width range; 0 is a valid width, used by the round trip
    // below.
    EXPECT_EQ(erroDe([&] { p.definirLarguraColuna(QStringLiteral("A"), -1); }).numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(erroDe([&] { p.definirLarguraColuna(QStringLiteral("A"), 256); }).numero(), ErroNumero::ArgumentoInvalido);
}

TEST_F(PastaDeTrabalhoTest, GravaELeDeVolta)
{
    const QString titulo = QStringLiteral("PLANILHA PARA INVENTÁRIO DE ESTOQUE, EMITIDO EM 05/03/24 14:07:09");
    // Characters that are easily lost in XML: blanks at both ends, markup signs, a character
    // outside the 16-bit range, a tab, a line break and a control character XML cannot hold. The
    // literal "_x0041_" looks like the format's own escape and must not come back as "A".
    const QString especiais = QStringLiteral("  <&>\"' € ✓ 𝄞\ta\nb\x01 _x0041_  ");
    PastaDeTrabalho pasta;
    Planilha& contagem = pasta.planilha(1);
    contagem.definirValor(QStringLiteral("A1"), titulo);
    const char* cabecalhos[] = {"GRUPO", "CODIGO", "PRODUTO", "ESTOQUE FISICO", "ESTOQUE SISTEMA", "CUSTO", "TOTAL",
                                "DIFERENÇA"};
    for (int c = 0; c < 8; ++c)
        contagem.definirValor(2, c + 1, QString::fromUtf8(cabecalhos[c]));
    contagem.definirValor(QStringLiteral("A3"), QStringLiteral("ÓLEOS E AÇÚCAR"));
    contagem.definirValor(QStringLiteral("B3"), int32_t(1234));
    contagem.definirValor(QStringLiteral("C3"), QStringLiteral("OLEO 1L(R$1.234,50)"));
    contagem.definirValor(QStringLiteral("E3"), 12.5f);
    contagem.definirValor(QStringLiteral("F3"), Currency::deUnidades(34567));
    contagem.definirValor(QStringLiteral("G3"), -43.21);
    contagem.definirValor(QStringLiteral("H3"), QStringLiteral("= E3 - D3"));
    contagem.definirValor(QStringLiteral("A4"), momento(2024, 3, 5));
    contagem.definirValor(QStringLiteral("B4"), momento(2024, 3, 5, 14, 7, 9));
    contagem.definirValor(QStringLiteral("C4"), Data::zero());
    contagem.definirValor(QStringLiteral("D4"), true);
    contagem.definirValor(QStringLiteral("E4"), false);
    contagem.definirValor(QStringLiteral("F4"), especiais);
    contagem.definirValor(QStringLiteral("G4"), QStringLiteral("apagado"));
    // Writing empty text after a value must leave no trace in the file; the cell has to read as
    // empty afterwards, not as an empty string.
    contagem.definirValor(QStringLiteral("G4"), QString());
    // The last possible cell stretches the used area to the whole sheet although hardly any cells
    // are filled, so saving has to cope with the huge gap.
    contagem.definirValor(QStringLiteral("XFD1048576"), 1.0);
    const std::pair<const char*, double> larguras[] = {{"A", 17}, {"B", 0}, {"C", 40}, {"D", 17}, {"E", 17},
                                                       {"F", 0}, {"G", 0}, {"H", 17}};
    for (const auto& [coluna, largura] : larguras)
        contagem.definirLarguraColuna(QString::fromLatin1(coluna), largura);
    // The value is passed on as read from the first sheet, so the same text ends up in two sheets
    // of one file.
    pasta.planilha(2).definirValor(QStringLiteral("C3"), contagem.valor(QStringLiteral("C3")));
    pasta.planilha(2).proteger(QStringLiteral("pobtaz"));
    // A new workbook has sheet 1 active, so choosing 2 shows that the active sheet is really saved
    // and not just defaulted on reading.
    pasta.ativar(2);

    const QString arquivo = caminho("2024-03-05 14-07-09.xlsx");
    pasta.salvarComo(arquivo);
    // From here on the expectations use what was read from disk, not the workbook that was filled
    // above.
    const PastaDeTrabalho lida = PastaDeTrabalho::abrir(arquivo);

    ASSERT_EQ(lida.quantidadePlanilhas(), 3);
    EXPECT_EQ(lida.planilha(3).nome(), QLatin1String("Plan3"));
    EXPECT_EQ(lida.ativa(), 2);
    const Planilha& p = lida.planilha(1);
    EXPECT_EQ(p.valor(QStringLiteral("A1")), Variant(titulo));
    EXPECT_EQ(p.valor(QStringLiteral("H2")), Variant(QStringLiteral("DIFERENÇA")));
    EXPECT_EQ(p.valor(QStringLiteral("A3")), Variant(QStringLiteral("ÓLEOS E AÇÚCAR")));
    // The 32-bit integer comes back as a double, just as it would from a cell that was never
    // saved.
    EXPECT_EQ(p.valor(QStringLiteral("B3")), Variant(1234.0));
    EXPECT_EQ(p.valor(QStringLiteral("C3")), Variant(QStringLiteral("OLEO 1L(R$1.234,50)")));
    EXPECT_TRUE(p.valor(QStringLiteral("D3")).ehEmpty()) << "the count column stays empty";
    EXPECT_EQ(p.valor(QStringLiteral("E3")), Variant(12.5));
    EXPECT_EQ(p.valor(QStringLiteral("F3")), Variant(3.4567));
    EXPECT_EQ(p.valor(QStringLiteral("G3")), Variant(-43.21));
    EXPECT_EQ(p.formula(QStringLiteral("H3")), QLatin1String("= E3 - D3"));
    EXPECT_EQ(p.valor(QStringLiteral("A4")), Variant(momento(2024, 3, 5)));
    EXPECT_EQ(p.valor(QStringLiteral("B4")), Variant(momento(2024, 3, 5, 14, 7, 9)));
    EXPECT_EQ(p.valor(QStringLiteral("C4")), Variant(Data::zero()));
    // A date at midnight turns into text without a time, which shows that no stray fraction of a
    // day came in through the file.
    EXPECT_EQ(p.valor(QStringLiteral("A4")).paraString(), QLatin1String("05/03/2024"));
    EXPECT_EQ(p.valor(QStringLiteral("D4")), Variant(true));
    EXPECT_EQ(p.valor(QStringLiteral("E4")), Variant(false));
    EXPECT_EQ(p.valor(QStringLiteral("F4")), Variant(especiais));
    EXPECT_TRUE(p.valor(QStringLiteral("G4")).ehEmpty());
    EXPECT_EQ(p.valor(QStringLiteral("XFD1048576")), Variant(1.0));
    // Widths must come back exactly, although the file format stores them with padding added: the
    // 20.7109375 in a later test stands for 20.
    for (const auto& [coluna, largura] : larguras)
        EXPECT_DOUBLE_EQ(p.larguraColuna(QString::fromLatin1(coluna)), largura) << coluna;
    EXPECT_DOUBLE_EQ(p.larguraColuna(QStringLiteral("I")), Planilha::LarguraPadrao);
    // Protection belongs to a single sheet: the second one was protected, and this one must not
    // be.
    EXPECT_FALSE(p.protegida());

    EXPECT_EQ(lida.planilha(2).valor(QStringLiteral("C3")), Variant(QStringLiteral("OLEO 1L(R$1.234,50)")));
    EXPECT_TRUE(lida.planilha(2).protegida());
    // The object tells just whether a sheet is protected, so the stored password attribute has to
    // be looked up in the raw XML.
    const QByteArray controle = parteDoZip(arquivo, "xl/worksheets/sheet2.xml");
    EXPECT_TRUE(controle.contains("<sheetProtection password=\"")) << controle.toStdString();
    EXPECT_FALSE(controle.contains("pobtaz")) << "only the password's hash is stored";
}

// A saved formula carries the result worked out at saving, not the one it
// was read with, so a program that shows stored results shows the figure;
// one beyond the evaluator is stored with an empty result, which has the
// program recalculate it.
TEST_F(PastaDeTrabalhoTest, FormulasSaemComOResultadoDoMomento)
{
    PastaDeTrabalho pasta;
    Planilha& p = pasta.planilha(1);
    p.definirValor(QStringLiteral("B1"), 10);
    p.definirValor(QStringLiteral("C1"), 4);
    p.definirValor(QStringLiteral("D1"), QStringLiteral("= B1 - C1"));
    // The stale 999 must be replaced by 10 + 4 + 6 = 20. The range includes D1, itself a formula,
    // so its own result has to be worked out for the sum to be right.
    p.definirCelula(1, 5, {Variant(999.0), QStringLiteral("=SUM(B1:D1)")});  // as read from an older file
    // AVERAGE stands for a function beyond the evaluator; its old result 7 must not be saved as if
    // it were current.
    p.definirCelula(1, 6, {Variant(7.0), QStringLiteral("=AVERAGE(B1:C1)")});
    const QString arquivo = caminho("formulas.xlsx");
    pasta.salvarComo(arquivo);

    const QByteArray xml = parteDoZip(arquivo, "xl/worksheets/sheet1.xml");
    // The file form drops the leading "=" and keeps the rest as typed, including the blank after
    // it.
    EXPECT_TRUE(xml.contains("<c r=\"D1\"><f> B1 - C1</f><v>6</v></c>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<c r=\"E1\"><f>SUM(B1:D1)</f><v>20</v></c>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<c r=\"F1\" t=\"str\"><f>AVERAGE(B1:C1)</f><v></v></c>")) << xml.toStdString();

    const PastaDeTrabalho lida = PastaDeTrabalho::abrir(arquivo);
    // D1 was entered with no value at all; after reopening it has the 6 that saving stored beside
    // the formula.
    EXPECT_EQ(lida.planilha(1).valor(QStringLiteral("D1")), Variant(6.0));
    EXPECT_EQ(lida.planilha(1).valor(QStringLiteral("E1")), Variant(20.0));
    // Reading puts the "=" back, so even a formula that could not be worked out survives the round
    // trip as text.
    EXPECT_EQ(lida.planilha(1).formula(QStringLiteral("F1")), QStringLiteral("=AVERAGE(B1:C1)"));
}

TEST_F(PastaDeTrabalhoTest, SalvarSubstituiOArquivoOuFalhaSemTocarNele)
{
    const QString arquivo = caminho("pasta.xlsx");
    PastaDeTrabalho primeira;
    primeira.planilha(1).definirValor(QStringLiteral("A1"), QStringLiteral("primeira"));
    // B9 exists in the first workbook alone. Finding it empty after the second save proves the
    // file was replaced and not merged.
    primeira.planilha(1).definirValor(QStringLiteral("B9"), 9.0);
    primeira.salvarComo(arquivo);
    PastaDeTrabalho segunda;
    segunda.planilha(1).definirValor(QStringLiteral("A1"), QStringLiteral("segunda"));
    segunda.salvarComo(arquivo);

    const PastaDeTrabalho lida = PastaDeTrabalho::abrir(arquivo);
    EXPECT_EQ(lida.planilha(1).valor(QStringLiteral("A1")), Variant(QStringLiteral("segunda")));
    EXPECT_TRUE(lida.planilha(1).valor(QStringLiteral("B9")).ehEmpty());
    EXPECT_EQ(QDir(m_pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("pasta.xlsx")})
        << "no temporary file is left behind";

    // The folder does not exist. Saving must report that and must not create the folder on the
    // way.
    const Erro e = erroDe([&] { primeira.salvarComo(caminho("Inventario/pasta.xlsx")); });
    EXPECT_EQ(e.numero(), ErroNumero::CaminhoNaoEncontrado);
    EXPECT_FALSE(QFile::exists(caminho("Inventario")));
}

TEST_F(PastaDeTrabalhoTest, LePastaFeitaPorOutraPlanilhaEGravaDeNovo)
{
    // A cell's s attribute counts from 0 within cellXfs: 1 and 2 are dates, 3 is money. The xf
    // under cellStyleXfs is a trap: if it were counted too, s="3" would fall on the dd/mm/yy
    // format and C1 would turn into a date. The "d" in [Red] must not make the money format look
    // like a date either.
    const QByteArray estilos =
        "<styleSheet " + nsPlanilha + "><numFmts count=\"2\">"
        "<numFmt numFmtId=\"164\" formatCode=\"dd/mm/yy;@\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"&quot;R$&quot;\\ #,##0.00;[Red]\\-&quot;R$&quot;\\ #,##0.00\"/>"
        "</numFmts><cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
        "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
        "</cellXfs></styleSheet>";
    // Entry 1 is split into formatted runs that must be joined, while the phonetic "xx" inside it
    // is no part of the text. Entry 2 holds an escaped tab.
    const QByteArray textos =
        "<sst " + nsPlanilha + "><si><t>ALUGUEL</t></si>"
        "<si><r><rPr><b/></rPr><t xml:space=\"preserve\">ENERGIA </t></r><r><t>ELÉTRICA</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>xx</t></rPh></si><si><t>a_x0009_b</t></si></sst>";
    // Covers the cell forms other programs write: shared and inline text, booleans, errors,
    // formulas, and cells without an address, which take the column after the previous cell.
    // Serial 45356 is 5 March 2024, and 45357.5 is noon of the next day. E5 merely refers to the
    // shared formula defined in E4, and G5 has a style but no content.
    const QByteArray despesas = planilhaXml(
        "<row r=\"1\"><c r=\"B1\"><v>3101</v></c><c r=\"C1\" s=\"3\"><v>3102</v></c></row>"
        "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"s\"><v>1</v></c><c r=\"D2\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" s=\"1\"><v>45356</v></c><c s=\"3\"><v>100.5</v></c>"
        "<c t=\"inlineStr\"><is><t>texto</t></is></c></row>"
        "<row r=\"4\"><c r=\"A4\" s=\"2\"><v>45357.5</v></c><c r=\"B4\" t=\"b\"><v>1</v></c>"
        "<c r=\"C4\" t=\"e\"><v>#DIV/0!</v></c><c r=\"D4\"><f>B1*2</f><v>6202</v></c>"
        "<c r=\"E4\"><f t=\"shared\" ref=\"E4:E5\" si=\"0\">B1+1</f><v>3102</v></c></row>"
        "<row r=\"5\"><c r=\"E5\"><f t=\"shared\" si=\"0\"/><v>3103</v></c>"
        "<c r=\"F5\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c><c r=\"G5\" s=\"1\"/></row>",
        "<sheetProtection sheet=\"1\" objects=\"1\"/>");
    // B and C share one entry of width 20. D is hidden, which reads as width 0, and E has a width
    // not marked as custom, so it reads as the default. The text is inserted before sheetData
    // further down, where the format wants it.
    const QByteArray colunas = "<cols><col min=\"2\" max=\"3\" width=\"20.7109375\" customWidth=\"1\"/>"
                               "<col min=\"4\" max=\"4\" width=\"9\" hidden=\"1\"/>"
                               "<col min=\"5\" max=\"5\" width=\"12\" style=\"1\"/></cols>";
    // The chart sheet sits between the two worksheets and is skipped when reading. activeTab
    // counts from 0 over all three tabs, so 2 means "Outra", which must become position 2 once the
    // chart is gone. The target of rId2 starts with a slash and is taken from the package root,
    // the others from the xl folder.
    Partes partes = {
        {"[Content_Types].xml", "<Types/>"},
        {"_rels/.rels", relacoes({{"rId1", "officeDocument", "xl/workbook.xml"}})},
        {"xl/workbook.xml", "<workbook " + nsPlanilha + "><bookViews><workbookView activeTab=\"2\"/></bookViews><sheets>"
                            "<sheet name=\"Despesas\" sheetId=\"1\" r:id=\"rId1\"/>"
                            "<sheet name=\"Gráfico\" sheetId=\"2\" r:id=\"rId3\"/>"
                            "<sheet name=\"Outra\" sheetId=\"3\" r:id=\"rId2\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         relacoes({{"rId1", "worksheet", "worksheets/sheet1.xml"}, {"rId2", "worksheet", "/xl/worksheets/sheet2.xml"},
                   {"rId3", "chartsheet", "chartsheets/sheet1.xml"}, {"rId4", "sharedStrings", "sharedStrings.xml"},
                   {"rId5", "styles", "styles.xml"}})},
        {"xl/worksheets/sheet1.xml", QByteArray(despesas).replace("<sheetData>", colunas + "<sheetData>")},
        {"xl/worksheets/sheet2.xml", planilhaXml({})},
        {"xl/sharedStrings.xml", textos},
        {"xl/styles.xml", estilos},
    };
    const QString arquivo = caminho("despesas.xlsx");
    gravarZip(arquivo, partes);

    // Holds the expectations for both the first reading and the saved copy, with F5's result as
    // the one difference between the two calls. The ASSERT leaves just this lambda, which still
    // keeps the sheet lookups below from running on a wrong count.
    const auto conferir = [](const PastaDeTrabalho& pasta, bool comFormulaCompartilhada, const char* resultadoDeF5) {
        ASSERT_EQ(pasta.quantidadePlanilhas(), 2) << "the chart sheet is no worksheet";
        EXPECT_EQ(pasta.planilha(2).nome(), QLatin1String("Outra"));
        EXPECT_EQ(pasta.ativa(), 2);
        const Planilha& p = pasta.planilha(QStringLiteral("despesas"));
        EXPECT_EQ(p.valor(QStringLiteral("B1")), Variant(3101.0));
        EXPECT_EQ(p.valor(QStringLiteral("C1")), Variant(3102.0)) << "a money format is no date";
        EXPECT_EQ(p.valor(QStringLiteral("B2")), Variant(QStringLiteral("ALUGUEL")));
        EXPECT_EQ(p.valor(QStringLiteral("C2")), Variant(QStringLiteral("ENERGIA ELÉTRICA")));
        EXPECT_EQ(p.valor(QStringLiteral("D2")), Variant(QStringLiteral("a\tb")));
        EXPECT_EQ(p.valor(QStringLiteral("A3")), Variant(momento(2024, 3, 5)));
        EXPECT_EQ(p.valor(QStringLiteral("B3")), Variant(100.5)) << "a cell without its address follows A3";
        EXPECT_EQ(p.valor(QStringLiteral("C3")), Variant(QStringLiteral("texto")));
        EXPECT_EQ(p.valor(QStringLiteral("A4")), Variant(momento(2024, 3, 6, 12)));
        EXPECT_EQ(p.valor(QStringLiteral("B4")), Variant(true));
        EXPECT_EQ(p.valor(QStringLiteral("C4")), Variant(QStringLiteral("#DIV/0!")));
        // The stored result equals what the formula gives, 3101 * 2 = 6202, so the same value is
        // expected again after the copy has recalculated it.
        EXPECT_EQ(p.valor(QStringLiteral("D4")), Variant(6202.0));
        EXPECT_EQ(p.formula(QStringLiteral("D4")), QLatin1String("=B1*2"));
        EXPECT_EQ(p.formula(QStringLiteral("E4")), QLatin1String("=B1+1"));
        EXPECT_EQ(p.valor(QStringLiteral("E5")), Variant(3103.0));
        // Both calls pass true: E5 keeps its value 3103, but its formula reads as empty because
        // the cell holds just a reference to the shared one.
        EXPECT_EQ(p.formula(QStringLiteral("E5")).isEmpty(), comFormulaCompartilhada);
        // The first reading gives the stored "ab". The copy has an empty result there, which reads
        // as empty text and not as an empty cell.
        EXPECT_EQ(p.valor(QStringLiteral("F5")), Variant(QString::fromUtf8(resultadoDeF5)));
        EXPECT_EQ(p.formula(QStringLiteral("F5")), QLatin1String("=\"a\"&\"b\""));
        EXPECT_TRUE(p.valor(QStringLiteral("G5")).ehEmpty());
        EXPECT_DOUBLE_EQ(p.larguraColuna(QStringLiteral("B")), 20);
        EXPECT_DOUBLE_EQ(p.larguraColuna(QStringLiteral("C")), 20);
        EXPECT_DOUBLE_EQ(p.larguraColuna(QStringLiteral("D")), 0);
        EXPECT_DOUBLE_EQ(p.larguraColuna(QStringLiteral("E")), Planilha::LarguraPadrao);
        EXPECT_TRUE(p.protegida());
        EXPECT_FALSE(pasta.planilha(2).protegida());
    };
    const PastaDeTrabalho lida = PastaDeTrabalho::abrir(arquivo);
    conferir(lida, true, "ab");

    // Saved again, as a template is shown after its cells are filled: the
    // sums are worked out again; a text formula is left for the spreadsheet
    // program to recalculate.
    const QString copia = caminho("copia.xlsx");
    lida.salvarComo(copia);
    conferir(PastaDeTrabalho::abrir(copia), true, "");
}

TEST_F(PastaDeTrabalhoTest, DatasDeUmLivroQueContaDesde1904)
{
    const QString arquivo = caminho("mac.xlsx");
    // Style 1 is a date with time. Serials of this workbook lie 1462 days below those counted from
    // 1900: 43895.25 matches 45357.25 there, which is 6 March 2024 at six in the morning.
    gravarZip(arquivo, pacoteDeUmaPlanilha(planilhaXml("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0</v></c>"
                                                        "<c r=\"B1\" s=\"1\"><v>43895.25</v></c></row>"),
                                            {}, "<workbookPr date1904=\"1\"/>",
                                            "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"22\"/></cellXfs>"));
    const PastaDeTrabalho pasta = PastaDeTrabalho::abrir(arquivo);
    const Planilha& p = pasta.planilha(1);
    EXPECT_EQ(p.valor(QStringLiteral("A1")), Variant(momento(1904, 1, 1)));
    EXPECT_EQ(p.valor(QStringLiteral("B1")), Variant(momento(2024, 3, 6, 6)));
}

TEST_F(PastaDeTrabalhoTest, ArquivosRuinsDaoErrosNumerados)
{
    const QString salvo = caminho("salvo.xlsx");
    PastaDeTrabalho().salvarComo(salvo);
    QFile f(salvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes of a valid file are kept so that the "cortado" case can write just the first half;
    // a zip has its directory at the end, so the cut file cannot be opened.
    const QByteArray inteiro = f.readAll();

    const QByteArray celulaB3 = planilhaXml("<row r=\"3\"><c r=\"B3\"><v>abc</v></c></row>");
    // fazer prepares the file at the given path, and trecho is a piece of the message that has to
    // appear in the error.
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> fazer;
        int32_t numero;
        const char* trecho;
    };
    // The parts are captured by value because the returned function runs later, in the loop, when
    // the argument is long gone.
    const auto zip = [](Partes partes) { return [partes](const QString& c) { gravarZip(c, partes); }; };
    const auto semParte = [](const char* parte) {
        Partes partes = pacoteDeUmaPlanilha(planilhaXml({}));
        // The names are plain character pointers, so their text has to be compared. The
        // relationships still point at the removed part, which is what makes it missing.
        std::erase_if(partes, [&](const auto& p) { return qstrcmp(p.first, parte) == 0; });
        return partes;
    };
    // Cases go from files that are no zip, through packages lacking a part, to bad content within
    // a valid one. In the shared text case index 1 is asked for where the single entry has index
    // 0. The last package has no relationship parts, and the error expected is still the lack of
    // sheets.
    const Caso casos[] = {
        {"ausente", [](const QString&) {}, ErroNumero::ArquivoNaoEncontrado, "Arquivo não encontrado"},
        {"vazio", [](const QString& c) { gravarArquivo(c, {}); }, ErroNumero::FormatoDeArquivoInvalido,
         "não é uma pasta de trabalho .xlsx"},
        {"texto", [](const QString& c) { gravarArquivo(c, "GRUPO;CODIGO\r\n"); }, ErroNumero::FormatoDeArquivoInvalido,
         "não é uma pasta de trabalho .xlsx"},
        {"cortado", [&](const QString& c) { gravarArquivo(c, inteiro.left(inteiro.size() / 2)); },
         ErroNumero::FormatoDeArquivoInvalido, "não é uma pasta de trabalho .xlsx"},
        {"sem livro", zip(semParte("xl/workbook.xml")), ErroNumero::FormatoDeArquivoInvalido, "falta a parte xl/workbook.xml"},
        {"sem planilha", zip(semParte("xl/worksheets/sheet1.xml")), ErroNumero::FormatoDeArquivoInvalido,
         "falta a parte xl/worksheets/sheet1.xml"},
        {"xml quebrado", zip(pacoteDeUmaPlanilha("<worksheet><sheetData><row>")), ErroNumero::FormatoDeArquivoInvalido,
         "xl/worksheets/sheet1.xml: XML inválido"},
        {"texto numa célula de número", zip(pacoteDeUmaPlanilha(celulaB3)), ErroNumero::FormatoDeArquivoInvalido,
         "linha 3, coluna 2: \"abc\" onde cabe um número"},
        {"texto compartilhado inexistente",
         zip(pacoteDeUmaPlanilha(planilhaXml("<row><c r=\"A1\" t=\"s\"><v>1</v></c></row>"), "<si><t>só um</t></si>")),
         ErroNumero::FormatoDeArquivoInvalido, "texto compartilhado \"1\" inexistente"},
        {"booleano", zip(pacoteDeUmaPlanilha(planilhaXml("<row><c r=\"A1\" t=\"b\"><v>sim</v></c></row>"))),
         ErroNumero::FormatoDeArquivoInvalido, "onde cabe um booleano"},
        {"endereço", zip(pacoteDeUmaPlanilha(planilhaXml("<row><c r=\"3B\"><v>1</v></c></row>"))),
         ErroNumero::FormatoDeArquivoInvalido, "endereço de célula \"3B\""},
        {"linha", zip(pacoteDeUmaPlanilha(planilhaXml("<row r=\"0\"><c><v>1</v></c></row>"))),
         ErroNumero::FormatoDeArquivoInvalido, "linha \"0\" fora da planilha"},
        {"nenhuma planilha",
         zip({{"xl/workbook.xml", "<workbook " + nsPlanilha + "><sheets/></workbook>"}}),
         ErroNumero::FormatoDeArquivoInvalido, "nenhuma planilha"},
    };
    for (const Caso& c : casos) {
        const QString arquivo = caminho(c.nome) + QStringLiteral(".xlsx");
        // The "ausente" case does nothing here, so opening finds no file at that path.
        c.fazer(arquivo);
        const Erro e = erroDe([&] { PastaDeTrabalho::abrir(arquivo); });
        EXPECT_EQ(e.numero(), c.numero) << c.nome;
        // Besides the cause, the message has to name the full path, so the user can tell which
        // file was refused.
        EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(c.trecho)) && e.descricao().contains(arquivo))
            << c.nome << ": " << e.descricao().toStdString();
    }
}
