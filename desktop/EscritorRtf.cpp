/*
 * Turns a text document into RTF in one pass over its blocks and their fragments. The body is
 * written first, because colours join the table as fragments use them; the header listing those
 * colours is then put in front. Each fragment states its whole format, so none depends on the one
 * before.
 */
#include "EscritorRtf.h"

#include "Cp1252.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <vector>

namespace {

constexpr int TamanhoPadrao = 17;  // half points: 8.5 points

// Serves a single document: the colour table grows during escrever(), and the document is held by
// reference and must outlive it.
class Escrita {
public:
    explicit Escrita(const QTextDocument& documento) : m_documento(documento) {}

    QByteArray escrever()
    {
        QByteArray corpo;
        for (QTextBlock bloco = m_documento.begin(); bloco.isValid(); bloco = bloco.next()) {
            // The mark goes between blocks, not after each, so the last one gains no empty
            // paragraph behind it.
            if (bloco != m_documento.begin())
                corpo += "\\par\r\n";
            for (auto it = bloco.begin(); !it.atEnd(); ++it)
                fragmento(it.fragment(), corpo);
        }
        // cabecalho() must run after the loop, when the colour table is complete. The closing
        // brace ends the group the header opened.
        return cabecalho() + corpo + "}\r\n";
    }

private:
    QByteArray cabecalho() const
    {
        QByteArray cores = "{\\colortbl ;";
        for (const QColor& c : m_cores)
            cores += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                     + QByteArray::number(c.blue()) + ';';
        cores += "}\r\n";
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n" + cores
               + "\\viewkind4\\uc1\\pard\\f0\\fs" + QByteArray::number(TamanhoPadrao) + ' ';
    }

    void fragmento(const QTextFragment& f, QByteArray& saida)
    {
        saida += formato(f.charFormat());
        for (const QChar c : f.text())
            saida += caractere(c);
    }

    QByteArray formato(const QTextCharFormat& f)
    {
        // RTF sizes are half points: 10 points give 20, and 8.25 give 17 after rounding. A format
        // without a point size reports 0 and takes the default.
        const int tamanho = f.fontPointSize() > 0 ? qRound(f.fontPointSize() * 2) : TamanhoPadrao;
        // \plain clears the previous fragment's attributes, so only those turned on need writing.
        QByteArray r = "\\plain\\f0\\fs" + QByteArray::number(tamanho);
        if (f.fontWeight() >= QFont::Bold)
            r += "\\b";
        if (f.fontItalic())
            r += "\\i";
        if (f.fontUnderline())
            r += "\\ul";
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            r += "\\cf" + QByteArray::number(indiceDaCor(f.foreground().color()));
        // The space ends the last control word; without it, text starting with a digit would be
        // read as part of its number.
        return r + ' ';
    }

    // Entry 0 of the table is the automatic colour.
    int indiceDaCor(const QColor& cor)
    {
        // Red then blue get 1 and 2, and red again gets 1. rgb() leaves transparency out of the
        // comparison.
        for (size_t i = 0; i < m_cores.size(); ++i)
            if (m_cores[i].rgb() == cor.rgb())
                return int(i) + 1;
        m_cores.push_back(cor);
        return int(m_cores.size());
    }

    static QByteArray caractere(QChar c)
    {
        switch (c.unicode()) {
        case '\\': return "\\\\";
        case '{': return "\\{";
        case '}': return "\\}";
        case '\t': return "\\tab ";
        case QChar::LineSeparator: return "\\line ";
        case QChar::Nbsp: return "\\~";
        default: break;
        }
        if (c.unicode() < 0x80)
            return QByteArray(1, char(c.unicode()));
        if (Cp1252::contem(c))
            return "\\'" + Cp1252::codificar(QStringView(&c, 1)).toHex();
        return "\\u" + QByteArray::number(int16_t(c.unicode())) + '?';
    }

    const QTextDocument& m_documento;
    std::vector<QColor> m_cores;
};

}  // namespace

QByteArray EscritorRtf::escrever(const QTextDocument& documento)
{
    return Escrita(documento).escrever();
}
