/*
 * Writes formatted QTextDocuments to RTF with EscritorRtf and checks the result in two ways: by
 * reading it back with LeitorRtf and comparing text and formatting position by position, and by
 * looking for exact byte sequences. The last test takes the same round trip through RichTextBox,
 * including the empty box.
 */
#include "EscritorRtf.h"
#include "LeitorRtf.h"
#include "RichTextBox.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// One run of text with uniform formatting. An invalid cor or a tamanho of 0 means the run sets no
// colour or size of its own, which differs from setting a default explicitly.
struct Trecho {
    QString texto;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    QColor cor = {};
    double tamanho = 0;
};

void inserir(QTextDocument& documento, const std::vector<Trecho>& trechos)
{
    QTextCursor cursor(&documento);
    for (const Trecho& t : trechos) {
        QTextCharFormat f;
        f.setFontWeight(t.negrito ? QFont::Bold : QFont::Normal);
        f.setFontItalic(t.italico);
        f.setFontUnderline(t.sublinhado);
        // Setting the brush only for a valid colour keeps the ForegroundBrush property absent
        // otherwise, and the round trip compares that absence too.
        if (t.cor.isValid())
            f.setForeground(t.cor);
        if (t.tamanho > 0)
            f.setFontPointSize(t.tamanho);
        cursor.insertText(t.texto, f);
    }
}

// Format of the character at posicao. QTextCursor::charFormat describes the character before the
// cursor, hence the + 1: for index 0 the cursor stands at 1. The const_cast is there because
// QTextCursor takes a non-const document; nothing is changed through it.
QTextCharFormat formatoEm(const QTextDocument& documento, int posicao)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&documento));
    cursor.setPosition(posicao + 1);
    return cursor.charFormat();
}

// What the office writes the point of sale reads the same: text, accents,
// braces, paragraphs, and each run's bold, italic, underline, colour and size.
TEST(EscritorRtfTest, LidoDeVoltaComoFoiEscrito)
{
    const struct {
        const char* nome;
        std::vector<Trecho> trechos;
    } casos[] = {
        {"acentos", {{QStringLiteral("Não vender à prazo: cobrança €")}}},
        {"paragrafos", {{QStringLiteral("um\ndois\n\ntrês")}}},
        {"escapes", {{QStringLiteral("a{b}c\\d\te")}}},
        {"formatos",
         {{QStringLiteral("Só "), true},
          {QStringLiteral("diesel"), false, true, false, QColor(255, 0, 0)},
          {QStringLiteral(" e "), false, false, true, QColor(0, 0, 255), 14},
          {QStringLiteral("ação"), true, true, false, QColor(255, 0, 0)}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTextDocument original;
        inserir(original, caso.trechos);
        const QByteArray rtf = EscritorRtf::escrever(original);
        // The RTF must be pure 7-bit ASCII, with accents and other characters escaped.
        for (const char c : rtf)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80) << rtf.constData();
        QTextDocument lido;
        LeitorRtf::ler(rtf, lido);
        ASSERT_EQ(lido.toPlainText(), original.toPlainText()) << rtf.constData();
        // characterCount includes the final paragraph separator, which is not part of the text.
        // The "escapes" case has 9 characters and a count of 10, so i runs from 0 to 8.
        for (int i = 0; i < original.characterCount() - 1; ++i) {
            SCOPED_TRACE(i);
            const QTextCharFormat a = formatoEm(original, i), b = formatoEm(lido, i);
            // Only bold or not bold is compared, because RTF's bold switch carries no finer
            // weight.
            EXPECT_EQ(a.fontWeight() >= QFont::Bold, b.fontWeight() >= QFont::Bold);
            EXPECT_EQ(a.fontItalic(), b.fontItalic());
            EXPECT_EQ(a.fontUnderline(), b.fontUnderline());
            EXPECT_EQ(a.hasProperty(QTextFormat::ForegroundBrush), b.hasProperty(QTextFormat::ForegroundBrush));
            if (a.hasProperty(QTextFormat::ForegroundBrush)) {
                EXPECT_EQ(a.foreground().color(), b.foreground().color());
            }
            // A size is compared only where the original sets one; the reader may give the other
            // runs a size of its own.
            if (a.fontPointSize() > 0) {
                EXPECT_EQ(a.fontPointSize(), b.fontPointSize());
            }
        }
    }
}

// Accents as Windows-1252 bytes, a character the code page lacks as its
// Unicode number, and one colour table entry per colour.
TEST(EscritorRtfTest, BytesEscritos)
{
    QTextDocument documento;
    inserir(documento, {{QStringLiteral("çã"), false, false, false, QColor(255, 0, 0)},
                        {QStringLiteral(" e ")},
                        {QStringLiteral("ω"), false, false, false, QColor(255, 0, 0)}});
    const QByteArray rtf = EscritorRtf::escrever(documento);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\fonttbl")) << rtf.constData();
    // In Windows-1252 ç is byte E7 and ã is byte E3.
    EXPECT_TRUE(rtf.contains("\\'e7\\'e3")) << rtf.constData();
    // ω is U+03C9, decimal 969. The question mark is what a reader without Unicode support shows
    // instead.
    EXPECT_TRUE(rtf.contains("\\u969?")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red255\\green0\\blue0;}")) << rtf.constData();
    // The two red runs share entry 1 of the table, so it is selected twice, once on each side of
    // the uncoloured run.
    EXPECT_EQ(rtf.count("\\cf1"), 2) << rtf.constData();
}

// A box never edited holds the empty document, which reads back empty.
TEST(EscritorRtfTest, CaixaVaziaEscreveODocumentoVazio)
{
    RichTextBox caixa;
    const QByteArray rtf = caixa.TextRTF();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.constData();
    EXPECT_TRUE(rtf.endsWith("}\r\n")) << rtf.constData();
    caixa.setTextRTF("{\\rtf1 Pagar {\\b s\\'f3} no dia}");
    EXPECT_EQ(caixa.toPlainText(), QStringLiteral("Pagar só no dia"));
    RichTextBox copia;
    copia.setTextRTF(caixa.TextRTF());
    EXPECT_EQ(copia.toPlainText(), QStringLiteral("Pagar só no dia"));
    // "Pagar " takes positions 0 to 5, so 6 is the s of the bold "só".
    EXPECT_EQ(formatoEm(*copia.document(), 6).fontWeight(), QFont::Bold);
    // The RTF saved from the untouched box must replace the present text, not add to it.
    caixa.setTextRTF(rtf);
    EXPECT_TRUE(caixa.toPlainText().isEmpty());
}

}  // namespace
