/*
 * Feeds small RTF strings to LeitorRtf::ler, which fills a QTextDocument, and compares the plain
 * text and the character formats that come out.
 */
#include "LeitorRtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// QTextCursor::charFormat() gives the format of the character before the cursor, hence the + 1:
// position 0 puts the cursor at 1 and reads the first character. The position must be that of an
// existing character.
QTextCharFormat formatoEm(QTextDocument& documento, int posicao)
{
    QTextCursor cursor(&documento);
    cursor.setPosition(posicao + 1);
    return cursor.charFormat();
}

// The text of a note as the back office writes it: groups that are no text
// left out, bytes in Windows-1252, escaped braces kept.
TEST(LeitorRtfTest, TextoDaNota)
{
    const struct {
        const char* nome;
        QByteArray rtf;
        QString texto;
    } casos[] = {
        {"simples", "{\\rtf1 Abastecer somente diesel.}", QStringLiteral("Abastecer somente diesel.")},
        {"tabelasDeFontesECores",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}\\f0 Pagar no dia}",
         QStringLiteral("Pagar no dia")},
        {"acentos", "{\\rtf1 Ve\\'edculo n\\'e3o}", QStringLiteral("Veículo não")},
        {"paragrafos", "{\\rtf1 um\\par dois\\line tr\\'eas}", QStringLiteral("um\ndois\ntrês")},
        {"chavesEscapadas", "{\\rtf1 a\\{b\\}c\\\\d}", QStringLiteral("a{b}c\\d")},
        {"destinoOpcional", "{\\rtf1 {\\*\\generator Riched20;}texto}", QStringLiteral("texto")},
        {"soFormatacao", "{\\rtf1\\ansi\\b\\par}", QStringLiteral("\n")},
        {"vazio", "{\\rtf1\\ansi}", QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTextDocument documento;
        LeitorRtf::ler(caso.rtf, documento);
        // toPlainText() turns both paragraph ends and line breaks into "\n", so \par and \line
        // look alike here. The blank that ends a control word is not text: "\par dois" gives
        // "dois" with no leading space.
        EXPECT_EQ(documento.toPlainText(), caso.texto);
    }
}

// Bold, italic, underline, colour and size follow the groups.
TEST(LeitorRtfTest, FormatacaoPorGrupo)
{
    QTextDocument documento;
    // The colour table opens with an empty entry, index 0, so \cf1 picks the blue one. \fs counts
    // half-points: 40 gives the 20.0 checked below.
    LeitorRtf::ler("{\\rtf1{\\colortbl ;\\red0\\green0\\blue255;}a{\\b b}{\\i\\ul c}{\\cf1\\fs40 d}e}", documento);
    ASSERT_EQ(documento.toPlainText(), QStringLiteral("abcde"));
    EXPECT_NE(formatoEm(documento, 0).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatoEm(documento, 1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatoEm(documento, 2).fontItalic());
    EXPECT_TRUE(formatoEm(documento, 2).fontUnderline());
    EXPECT_EQ(formatoEm(documento, 3).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(formatoEm(documento, 3).fontPointSize(), 20.0);
    // The "e" follows the closed groups, so it shows that their formatting was undone and did not
    // leak out.
    EXPECT_NE(formatoEm(documento, 4).fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatoEm(documento, 4).fontItalic());
}

}  // namespace
