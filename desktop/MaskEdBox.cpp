/*
 * Translates the forms' mask notation into Qt's input mask notation and keeps the original, so
 * that Mask gives back what was set.
 */
#include "MaskEdBox.h"

MaskEdBox::MaskEdBox(QWidget* pai)
    : QLineEdit(pai)
{
}

void MaskEdBox::setMask(const QString& Mask)
{
    m_mask = Mask;
    setInputMask(mascaraQt(Mask));
}

// Works one character at a time: "##/##/####" becomes "00/00/0000; ". A literal that Qt would read
// as a mask character is escaped, so D becomes \D. An empty mask stays empty, which leaves the
// line edit unmasked.
QString MaskEdBox::mascaraQt(const QString& mascaraVB)
{
    if (mascaraVB.isEmpty())
        return {};
    static const QString especiaisQt = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\");
    QString qt;
    for (qsizetype i = 0; i < mascaraVB.size(); ++i) {
        const QChar c = mascaraVB[i];
        switch (c.unicode()) {
        case '#':
        case '9': qt += QLatin1Char('0'); break;
        case '?': qt += QLatin1Char('a'); break;
        case 'A':
        case 'a': qt += QLatin1Char('n'); break;
        case '&':
        case 'C': qt += QLatin1Char('x'); break;
        case '>':
        case '<': qt += c; break;
        case '\\':
            // The index moves past the escaped character so that it is not translated again; a
            // backslash ending the mask adds nothing.
            if (++i < mascaraVB.size())
                qt += QLatin1Char('\\') + mascaraVB[i];
            break;
        default:
            if (especiaisQt.contains(c))
                qt += QLatin1Char('\\');
            qt += c;
        }
    }
    return qt + QStringLiteral("; ");
}
