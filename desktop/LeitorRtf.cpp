/*
 * Turns RTF bytes into formatted text in a QTextDocument with one pass over the input. Plain
 * characters gather in a byte buffer, and the buffer is written out with the current format
 * whenever that format may change. A stack holds one state per open group, so closing a group
 * brings back the format and skipping rules of the group around it. Control words either add a
 * character, fill the colour table, mark a group as skipped or change the format.
 */
#include "LeitorRtf.h"

#include "Cp1252.h"

#include <QColor>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cctype>
#include <vector>

namespace {

// Groups whose text is no part of the note.
const QStringList Destinos{QStringLiteral("fonttbl"), QStringLiteral("stylesheet"), QStringLiteral("info"),
                           QStringLiteral("pict"),    QStringLiteral("header"),     QStringLiteral("footer"),
                           QStringLiteral("object"),  QStringLiteral("listtable"),  QStringLiteral("generator")};

// What a group inherits from the one around it and loses at its closing brace. Since a nested
// group starts as a copy, everything inside a skipped group is skipped too.
struct Estado {
    QTextCharFormat formato;
    bool ignorar = false;
    bool cores = false;
};

class Leitura {
public:
    Leitura(const QByteArray& rtf, QTextDocument& documento) : m_rtf(rtf), m_cursor(&documento)
    {
        documento.clear();
        // The bottom state stands for the text outside any group. It is never popped, so estado()
        // has a state to return even when the input has too many closing braces.
        m_pilha.push_back({});
    }

    void ler()
    {
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos++];
            if (c == '{') {
                // Pending bytes belong to the outer group's format, so they are written before the
                // state changes; the closing brace does the same.
                descarregar();
                m_pilha.push_back(m_pilha.back());
            } else if (c == '}') {
                descarregar();
                if (m_pilha.size() > 1)
                    m_pilha.pop_back();
            } else if (c == '\\') {
                controle();
            } else if (c != '\r' && c != '\n') {
                texto(c);
            }
        }
        descarregar();
    }

private:
    Estado& estado() { return m_pilha.back(); }

    void texto(char c)
    {
        // In the colour table a semicolon ends an entry and other characters are dropped. With
        // "{\colortbl;\red255\green0\blue0;}" the first semicolon stores an invalid colour at 0
        // and the second stores red at 1, so "\cf1" means red.
        if (estado().cores) {
            if (c == ';') {
                m_tabelaDeCores.push_back(m_cor);
                m_cor = QColor();
            }
            return;
        }
        if (!estado().ignorar)
            m_bytes.append(c);
    }

    // Writes the gathered bytes as one run in the current format. It must run before a format or
    // group change, or the earlier text would take the new look.
    void descarregar()
    {
        if (m_bytes.isEmpty())
            return;
        m_cursor.insertText(Cp1252::decodificar(m_bytes), estado().formato);
        m_bytes.clear();
    }

    void controle()
    {
        if (m_pos >= m_rtf.size())
            return;
        const char c = m_rtf[m_pos];
        if (c == '\'') {
            bool ok = false;
            const int byte = m_rtf.mid(m_pos + 1, 2).toInt(&ok, 16);
            // Steps over the quote and both digits even when they are not valid hexadecimal;
            // "\'e7" adds the byte 0xE7.
            m_pos += 3;
            if (ok)
                texto(char(byte));
            return;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            if (c == '*')
                estado().ignorar = true;
            else if (c == '\\' || c == '{' || c == '}')
                texto(c);
            else if (c == '~')
                texto(char(0xA0));
            return;
        }
        QByteArray palavra;
        while (m_pos < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_pos])))
            palavra.append(m_rtf[m_pos++]);
        QByteArray numero;
        while (m_pos < m_rtf.size() && (std::isdigit(static_cast<unsigned char>(m_rtf[m_pos]))
                                        || (numero.isEmpty() && m_rtf[m_pos] == '-')))
            numero.append(m_rtf[m_pos++]);
        // One space after a control word only ends it and is swallowed; a second space is text.
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
            ++m_pos;
        // -1 stands for a word without a number, so "\b" arrives as -1 and turns bold on, while
        // "\b0" arrives as 0 and turns it off.
        aplicar(QString::fromLatin1(palavra), numero.isEmpty() ? -1 : numero.toInt());
    }

    void aplicar(const QString& palavra, int parametro)
    {
        const bool ligado = parametro != 0;
        if (Destinos.contains(palavra)) {
            estado().ignorar = true;
        } else if (palavra == QLatin1String("colortbl")) {
            estado().cores = true;
        } else if (estado().cores) {
            if (palavra == QLatin1String("red"))
                m_cor.setRed(parametro);
            else if (palavra == QLatin1String("green"))
                m_cor.setGreen(parametro);
            else if (palavra == QLatin1String("blue"))
                m_cor.setBlue(parametro);
        } else if (palavra == QLatin1String("par") || palavra == QLatin1String("line")) {
            // insertText turns the line feed into a new paragraph.
            texto('\n');
        } else if (palavra == QLatin1String("tab")) {
            texto('\t');
        } else {
            descarregar();
            formatar(palavra, parametro, ligado);
        }
    }

    void formatar(const QString& palavra, int parametro, bool ligado)
    {
        QTextCharFormat& f = estado().formato;
        // Sizes come in half points, so "\fs24" gives 12 points. A colour index outside the table,
        // or one whose entry is invalid, leaves the colour as it is, and unknown words change
        // nothing.
        if (palavra == QLatin1String("b"))
            f.setFontWeight(ligado ? QFont::Bold : QFont::Normal);
        else if (palavra == QLatin1String("i"))
            f.setFontItalic(ligado);
        else if (palavra == QLatin1String("ul"))
            f.setFontUnderline(ligado);
        else if (palavra == QLatin1String("ulnone"))
            f.setFontUnderline(false);
        else if (palavra == QLatin1String("fs") && parametro > 0)
            f.setFontPointSize(parametro / 2.0);
        else if (palavra == QLatin1String("cf") && parametro >= 0 && parametro < int(m_tabelaDeCores.size())
                 && m_tabelaDeCores[size_t(parametro)].isValid())
            f.setForeground(m_tabelaDeCores[size_t(parametro)]);
        else if (palavra == QLatin1String("plain"))
            f = QTextCharFormat();
    }

    const QByteArray& m_rtf;
    QTextCursor m_cursor;
    qsizetype m_pos = 0;
    std::vector<Estado> m_pilha;
    QByteArray m_bytes;
    std::vector<QColor> m_tabelaDeCores;
    QColor m_cor;
};

}  // namespace

void LeitorRtf::ler(const QByteArray& rtf, QTextDocument& documento)
{
    Leitura(rtf, documento).ler();
}
