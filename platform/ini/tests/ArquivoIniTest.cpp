/*
 * Checks ArquivoIni against real files in a temporary folder, comparing whole file contents byte
 * for byte where a save is involved. Most tests write raw bytes with escrever(), load them through
 * carregado(), then read or edit the document. Files are written and read back with plain QFile,
 * so the expected bytes do not depend on the class under test. The refusal and profile tests also
 * start from no file at all.
 */
#include "ArquivoIni.h"
#include "GravacaoAtomica.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The test framework builds a new fixture for each test, so each one starts with an empty folder
// of its own.
class ArquivoIniTest : public ::testing::Test {
protected:
    QString caminho() const { return pasta.filePath(QStringLiteral("Vexo.ini")); }

    // A failed ASSERT leaves only this helper, not the test that called it. The QFile closes on
    // return, so the bytes are in the file before the test reads it.
    void escrever(const QByteArray& bytes) const
    {
        QFile f(caminho());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A missing file and an empty one both give an empty array, so this alone cannot show that a
    // file exists.
    QByteArray conteudo() const
    {
        QFile f(caminho());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // EXPECT is used because ASSERT needs a function that returns void.
    ArquivoIni carregado() const
    {
        ArquivoIni ini(caminho());
        EXPECT_EQ(ini.carregar(), ArquivoIni::Estado::Lido);
        return ini;
    }

    QTemporaryDir pasta;
};

// Each oddity serves a case: a key before any section, blanks around "=", an empty value, a
// commented-out key, a blank line between sections, and one section name repeated in other letter
// case. Changing a line here affects several tests.
const QByteArray exemplo =
    "; configuracoes da estacao\r\n"
    "solta=fora de secao\r\n"
    "[Persistencia]\r\n"
    "Cursor = 3 \r\n"
    "Provider=\r\n"
    ";LockType=9\r\n"
    "Desconhecida=fica\r\n"
    "\r\n"
    "[tecban]\r\n"
    "nm_bancodedados=  Vexo  \r\n"
    "[Outra]\r\n"
    "Cursor=7\r\n"
    "[PERSISTENCIA]\r\n"
    "LockType=5\r\n";

}  // namespace

TEST_F(ArquivoIniTest, LeituraComAsRegrasDoPerfil)
{
    // The added lines end in LF alone, so the file mixes both line ends. ComBranco holds 253 + 2 =
    // 255 characters; the cut at 254 drops the "c" and leaves the blank before it.
    escrever(exemplo + "[Longa]\nValor=" + QByteArray(300, 'a') + "\nComBranco=" + QByteArray(253, 'b')
             + " c\nAcento=A\xe7\xe3o\n");
    const ArquivoIni ini = carregado();
    struct Caso { const char* secao; const char* chave; std::optional<QString> valor; };
    const Caso casos[] = {
        {"Persistencia", "Cursor", QStringLiteral("3")},
        {"persistencia", "CURSOR", QStringLiteral("3")},
        {"TecBan", "Nm_BancoDeDados", QStringLiteral("Vexo")},
        {" TecBan ", " Nm_BancoDeDados ", QStringLiteral("Vexo")},
        {"Persistencia", "Provider", QString()},          // present, empty
        {"Persistencia", "LockType", std::nullopt},       // commented out; the second section is not read
        {"Persistencia", "Desconhecida", QStringLiteral("fica")},
        {"Persistencia", "solta", std::nullopt},          // before any section
        {"Outra", "Provider", std::nullopt},
        {"Ausente", "Cursor", std::nullopt},
        {"Longa", "Valor", QString(254, u'a')},
        {"Longa", "ComBranco", QString(253, u'b') + u' '},  // cut after trimming, so a blank may end it
        {"Longa", "Acento", QStringLiteral("Ação")},
    };
    // An empty QString equals a null one, so the Provider row checks that the key is present, not
    // which kind of empty text comes back.
    for (const Caso& c : casos)
        EXPECT_EQ(ini.ler(QString::fromLatin1(c.secao), QString::fromLatin1(c.chave)), c.valor) << c.secao << "/" << c.chave;
    EXPECT_EQ(ini.ler(u"Longa", u"Valor", -1)->size(), 300);
}

// A file an editor saved with a UTF-8 byte-order mark keeps its first
// section; the text after the mark is UTF-8, or cp1252 when it does not
// decode as UTF-8. Only the whole mark at the very start is skipped.
TEST_F(ArquivoIniTest, MarcaDeOrdemDeBytesDoUtf8)
{
    struct Caso {
        const char* nome;
        QByteArray bytes;
        std::optional<QString> cursor;  // [Persistencia] Cursor
        std::optional<QString> caminho;  // [Backup] Ds_PathBkpLocal
    };
    // The first section opens at the very first byte, so anything left in front of it hides that
    // section from the search.
    const QByteArray secoes = "[Persistencia]\r\nCursor=3\r\n[Backup]\r\nDs_PathBkpLocal=";
    // With half a mark, or a mark on the second line, the stray characters stand before
    // "[Persistencia]", so that line opens no section and Cursor is not found, while [Backup]
    // still is. Without a mark, the four bytes C3 A7 C3 A3 are read as four characters.
    const Caso casos[] = {
        {"utf-8 com marca", "\xEF\xBB\xBF" + secoes + "/bkp/a\xC3\xA7\xC3\xA3o\r\n", QStringLiteral("3"),
         QStringLiteral("/bkp/ação")},
        {"cp1252 com marca", "\xEF\xBB\xBF" + secoes + "/bkp/a\xE7\xE3o\r\n", QStringLiteral("3"),
         QStringLiteral("/bkp/ação")},
        {"marca sozinha", "\xEF\xBB\xBF", std::nullopt, std::nullopt},
        {"marca pela metade", "\xEF\xBB" + secoes + "x\r\n", std::nullopt, QStringLiteral("x")},
        {"marca fora do inicio", "\r\n\xEF\xBB\xBF" + secoes + "x\r\n", std::nullopt, QStringLiteral("x")},
        {"utf-8 sem marca lido como cp1252", secoes + "/bkp/a\xC3\xA7\xC3\xA3o\r\n", QStringLiteral("3"),
         QStringLiteral("/bkp/aÃ§Ã£o")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escrever(c.bytes);
        const ArquivoIni ini = carregado();
        EXPECT_EQ(ini.ler(u"Persistencia", u"Cursor"), c.cursor);
        EXPECT_EQ(ini.ler(u"Backup", u"Ds_PathBkpLocal"), c.caminho);
    }

    // Saved back as cp1252 without the mark, the first section whole.
    escrever("\xEF\xBB\xBF" + secoes + "/bkp/a\xC3\xA7\xC3\xA3o\r\n");
    ArquivoIni ini = carregado();
    EXPECT_TRUE(ini.definir(u"Persistencia", u"Cursor", u"1"));
    ASSERT_TRUE(ini.salvar());
    // The two-byte C3 A7 and C3 A3 are now the single bytes E7 and E3, and the line that was not
    // edited has changed only in its encoding.
    EXPECT_EQ(conteudo(), "[Persistencia]\r\nCursor=1\r\n[Backup]\r\nDs_PathBkpLocal=/bkp/a\xE7\xE3o\r\n");
}

TEST_F(ArquivoIniTest, GravacaoNoLugarGuardaOResto)
{
    escrever(exemplo);
    ArquivoIni ini = carregado();
    // Only the first of the two matching sections is edited. "Cursor = 3 " is rebuilt without its
    // blanks, while the untouched nm_bancodedados line keeps its own.
    EXPECT_TRUE(ini.definir(u"PERSISTENCIA", u"cursor", u"1"));          // in place, the file's spelling
    EXPECT_TRUE(ini.definir(u"Persistencia", u"Nm_UsuarioBD", u"sa"));   // end of its section
    EXPECT_TRUE(ini.definir(u"TecBan", u"No_ViasTecBan", u"2"));
    EXPECT_TRUE(ini.definir(u"Backup", u"Ds_PathBkpLocal", u"/bkp/ação"));  // new section at the end
    ASSERT_TRUE(ini.salvar());
    // Nm_UsuarioBD stands above the blank line because a section ends at its last non-blank line.
    EXPECT_EQ(conteudo(), QByteArray("; configuracoes da estacao\r\n"
                                     "solta=fora de secao\r\n"
                                     "[Persistencia]\r\n"
                                     "Cursor=1\r\n"
                                     "Provider=\r\n"
                                     ";LockType=9\r\n"
                                     "Desconhecida=fica\r\n"
                                     "Nm_UsuarioBD=sa\r\n"
                                     "\r\n"
                                     "[tecban]\r\n"
                                     "nm_bancodedados=  Vexo  \r\n"
                                     "No_ViasTecBan=2\r\n"
                                     "[Outra]\r\n"
                                     "Cursor=7\r\n"
                                     "[PERSISTENCIA]\r\n"
                                     "LockType=5\r\n"
                                     "[Backup]\r\n"
                                     "Ds_PathBkpLocal=/bkp/a\xe7\xe3o\r\n"));
}

TEST_F(ArquivoIniTest, RecusaOQueUmaLinhaNaoGuarda)
{
    // Nothing is loaded or saved here: a new object is an empty document that can be edited at
    // once.
    ArquivoIni ini(caminho());
    struct Caso { const char16_t* secao; const char16_t* chave; const char16_t* valor; };
    // If the first row were accepted, the value would add a key named Injetada on the next load.
    // The others would be read back under another name, as a comment or as a section, or not at
    // all.
    const Caso casos[] = {
        {u"S", u"K", u"a\r\nInjetada=1"}, {u"S", u"K", u"a\nb"}, {u"S]", u"K", u"v"}, {u"", u"K", u"v"},
        {u"S", u"K=1", u"v"}, {u"S", u"", u"v"}, {u"S", u";K", u"v"}, {u"S", u"[K", u"v"}, {u"S\n", u"K", u"v"},
    };
    for (const Caso& c : casos)
        EXPECT_FALSE(ini.definir(QStringView(c.secao), QStringView(c.chave), QStringView(c.valor)));
    // These characters are harmless in a value: the line splits at its first "=", and ";" and "["
    // count only at its start.
    EXPECT_TRUE(ini.definir(u"S", u"K", u"a=b;c [d]"));
    EXPECT_EQ(ini.ler(u"S", u"K"), QStringLiteral("a=b;c [d]"));
}

TEST_F(ArquivoIniTest, ApagarChaveESecao)
{
    escrever(exemplo);
    ArquivoIni ini = carregado();
    EXPECT_TRUE(ini.apagarChave(u"persistencia", u"PROVIDER"));
    // The second removal finds nothing, which also shows that the first ignored letter case.
    EXPECT_FALSE(ini.apagarChave(u"Persistencia", u"Provider"));
    EXPECT_TRUE(ini.apagarSecao(u"TECBAN"));
    EXPECT_FALSE(ini.ler(u"TecBan", u"Nm_BancoDeDados"));
    EXPECT_FALSE(ini.ler(u"Persistencia", u"Provider"));
    // The section just after the removed one must survive, so this catches a range that runs too
    // far.
    EXPECT_EQ(ini.ler(u"Outra", u"Cursor"), QStringLiteral("7"));
}

TEST_F(ArquivoIniTest, FuncoesDePerfil)
{
    EXPECT_EQ(ArquivoIni::lerPerfil(caminho(), u"S", u"K", QStringLiteral("padrao")), QLatin1String("padrao"));
    EXPECT_TRUE(ArquivoIni::gravarPerfil(caminho(), u"S", u"K", u"v"));  // creates the file
    EXPECT_EQ(conteudo(), QByteArray("[S]\r\nK=v\r\n"));
    EXPECT_EQ(ArquivoIni::lerPerfil(caminho(), u"s", u"k"), QLatin1String("v"));
    // Saving does not create folders; the temporary cannot be opened in one that is missing.
    EXPECT_FALSE(ArquivoIni::gravarPerfil(pasta.filePath(QStringLiteral("falta/Vexo.ini")), u"S", u"K", u"v"));

    escrever("[S]\nK=lf\n");  // lines ended by LF alone read too
    EXPECT_EQ(ArquivoIni::lerPerfil(caminho(), u"S", u"K"), QLatin1String("lf"));
}

TEST_F(ArquivoIniTest, ArquivoIlegivelOuCorrompido)
{
    // The text before the zeros is valid, yet the whole file is refused, not read up to the first
    // NUL.
    escrever(QByteArray("[S]\r\nK=v\r\n") + QByteArray(64, '\0'));
    ArquivoIni corrompido(caminho());
    EXPECT_EQ(corrompido.carregar(), ArquivoIni::Estado::Corrompido);
    EXPECT_FALSE(corrompido.motivo().isEmpty());
    EXPECT_FALSE(ArquivoIni::gravarPerfil(caminho(), u"S", u"K", u"w"));
    // "[S]" and "K=v" take 5 bytes each with their line ends, which gives the 10.
    EXPECT_EQ(conteudo().size(), 10 + 64);  // left as it was

    // A folder under the file's name exists but cannot be read as a file, which separates Ilegivel
    // from Ausente.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("Pasta.ini")));
    ArquivoIni pastaNoLugar(pasta.filePath(QStringLiteral("Pasta.ini")));
    EXPECT_EQ(pastaNoLugar.carregar(), ArquivoIni::Estado::Ilegivel);
    EXPECT_FALSE(pastaNoLugar.motivo().isEmpty());

    EXPECT_EQ(ArquivoIni(pasta.filePath(QStringLiteral("nao.ini"))).carregar(), ArquivoIni::Estado::Ausente);
}

TEST_F(ArquivoIniTest, ArquivoSomenteLeituraNaoEGravado)
{
    escrever("[S]\r\nK=v\r\n");
    // The folder stays writable, so a rename could still replace the file; the refusal comes from
    // the check in gravar.
    QFile::setPermissions(caminho(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_FALSE(ArquivoIni::gravarPerfil(caminho(), u"S", u"K", u"w"));
    EXPECT_EQ(conteudo(), QByteArray("[S]\r\nK=v\r\n"));
}
