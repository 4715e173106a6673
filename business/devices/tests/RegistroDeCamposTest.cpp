/*
 * Feeds text lines to the two record classes and reads the fields back by property name or
 * accessor. A line counts for a field only when it starts with that field's exact code, a blank,
 * an equals sign and a blank; what follows is the value, taken as it stands. Parsing adds to what
 * the record already holds, so fields without a line keep their value until Reset. The last tests
 * cover the fields that only one record has and the limit on the number of lines.
 */
#include "registroTEF.h"
#include "registroTecBan.h"

#include "Erro.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    QStringList linhas;
    const char* propriedade;
    QString antes;      // the property's value before the parse
    QString depois;
};

// Each row parses its lines into a record holding `antes` and reads the
// property back, on both records (the TecBan one has every TEF field).
class LinhasNoRegistro : public ::testing::TestWithParam<Caso> {};

// Sets the property before parsing, so that a kept value, an emptied one and a replaced one can be
// told apart. The property goes by name because the same row must run on two unrelated template
// arguments.
template <class R> QString parsear(const Caso& c)
{
    R r;
    r.definirPropriedade(QLatin1String(c.propriedade), c.antes);
    EXPECT_TRUE(r.TiraDadosColecaoDeLinhas(c.linhas));
    return r.propriedade(QLatin1String(c.propriedade));
}

TEST_P(LinhasNoRegistro, DaLinhaParaOCampo)
{
    const Caso& c = GetParam();
    EXPECT_EQ(parsear<registroTEF>(c), c.depois);
    EXPECT_EQ(parsear<registroTecBan>(c), c.depois);
}

// The double blank inside and the blank at the end would be lost if the parser trimmed or
// simplified values.
const QString rede = QStringLiteral("REDE  CARD ");

// The blank after the equals sign belongs to the prefix: "009-000 = " matches with an empty value
// and turns "x" into "", while "009-000 =" does not match and leaves "x". The subcode counts too,
// so 012-001 leaves the 012-000 field at "5".
INSTANTIATE_TEST_SUITE_P(
    Tabela, LinhasNoRegistro,
    ::testing::Values(
        Caso{"cabecalho", {"000-000 = CRT"}, "C000_Header", {}, "CRT"},
        Caso{"zeros a esquerda", {"001-000 = 0012345"}, "C001_Identificacao", {}, "0012345"},
        Caso{"valor", {"003-000 = 1500"}, "C003_Valor", "9", "1500"},
        Caso{"status aprovado", {"009-000 = 0"}, "C009_StatusTransacao", "x", "0"},
        Caso{"prefixo sem valor esvazia", {"009-000 = "}, "C009_StatusTransacao", "x", ""},
        Caso{"prefixo incompleto ignorado", {"009-000 ="}, "C009_StatusTransacao", "x", "x"},
        Caso{"branco antes do prefixo", {" 009-000 = 0"}, "C009_StatusTransacao", "x", "x"},
        Caso{"brancos do valor mantidos", {"010-000 = " + rede}, "C010_Rede", {}, rede},
        Caso{"a ultima linha vence", {"012-000 = 1", "012-000 = 2"}, "C012_NumeroTransacao", {}, "2"},
        Caso{"outro subcodigo nao e o campo", {"012-001 = 7"}, "C012_NumeroTransacao", "5", "5"},
        Caso{"campo ausente mantem", {"029-001 = \"VIA\"", "030-000 = OLA", "999-999 = 0"}, "C027_Finalizacao",
             "F", "F"},
        Caso{"finalizacao", {"027-000 = FIN 9"}, "C027_Finalizacao", {}, "FIN 9"},
        Caso{"data e hora", {"022-000 = 18122026", "023-000 = 101500"}, "C023_HoraTransacao", {}, "101500"},
        Caso{"tipo de transacao", {"011-000 = 10"}, "C011_TipoTransacao", {}, "10"},
        Caso{"maiusculas importam", {"000-000 = crt"}, "C000_Header", {}, "crt"},
        Caso{"colecao vazia", {}, "C010_Rede", "R", "R"}),
    [](const ::testing::TestParamInfo<Caso>& i) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so a row's
        // name must be plain ASCII words, and unique in the table.
        return QString::fromLatin1(i.param.nome).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

// The cheque's fields are the TecBan record's alone; Reset empties them all.
TEST(RegistroTecBan, CamposDoChequeEReset)
{
    registroTecBan r;
    r.TiraDadosColecaoDeLinhas({"006-000 = F", "013-000 = AUT1", "033-000 = 341", "038-000 = 000123",
                                "041-000 = 1234"});
    EXPECT_EQ(r.C006_TipoPessoa(), QStringLiteral("F"));
    EXPECT_EQ(r.C013_CodigoAutorizacao(), QStringLiteral("AUT1"));
    EXPECT_EQ(r.C033_Banco(), QStringLiteral("341"));
    EXPECT_EQ(r.C038_NumeroDoCheque(), QStringLiteral("000123"));
    EXPECT_EQ(r.C041_CodigoDeBarras(), QStringLiteral("1234"));
    r.TiraDadosColecaoDeLinhas({"009-000 = P1"});
    EXPECT_EQ(r.C013_CodigoAutorizacao(), QStringLiteral("AUT1")) << "parsing does not empty the record";
    EXPECT_TRUE(r.Reset());
    EXPECT_TRUE(r.C013_CodigoAutorizacao().isEmpty());
    EXPECT_TRUE(r.C009_StatusTransacao().isEmpty());

    registroTEF tef;
    tef.TiraDadosColecaoDeLinhas({"013-000 = AUT1"});
    // The line with code 013-000 was parsed without an error; it is asking for the missing
    // property that raises one.
    EXPECT_EQ(teste::numeroDoErro([&] { tef.propriedade(QStringLiteral("C013_CodigoAutorizacao")); }),
              ErroNumero::PropriedadeInexistente);
}

// More lines than the 16-bit counter held: overflow, with the member as the
// whole source.
TEST(RegistroTEF, ColecaoLongaDemaisEstoura)
{
    registroTEF r;
    // 32768 is one more than the largest signed 16-bit value, 32767. The text "x" matches no
    // prefix, so the number of lines alone causes the error.
    const Erro e = teste::erroDe([&] { r.TiraDadosColecaoDeLinhas(QStringList(32768, QStringLiteral("x"))); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_EQ(e.fonte(), QStringLiteral("registroTEF.TiraDadosColecaoDeLinhas"));
}

}  // namespace
