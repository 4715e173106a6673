#include "DTPicker.h"

#include "Data.h"

#include <QKeyEvent>
#include <QLineEdit>

DTPicker::DTPicker(QWidget* pai)
    : QDateTimeEdit(pai)
{
    // Edited as a wall-clock reading: the machine's zone must not shift or
    // refuse a midnight its daylight-saving rule skips.
    setTimeSpec(Qt::UTC);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
}

QDateTime DTPicker::Value() const
{
    return Data::civil(date(), time());
}

void DTPicker::setValue(const QDateTime& Value)
{
    setDate(Value.date());
    setTime(Value.time());
}

// The next part selected, so the digits typed replace it.
void DTPicker::proximaParte()
{
    if (m_parteDigitada) {
        setCurrentSectionIndex(qMin(currentSectionIndex() + 1, sectionCount() - 1));
        setSelectedSection(currentSection());
    }
    m_parteDigitada = false;
}

void DTPicker::keyPressEvent(QKeyEvent* e)
{
    const QString texto = e->text();
    if (texto == QLatin1String("/") || texto == QLatin1String(":")) {
        proximaParte();
        e->accept();
        return;
    }
    const bool digito = texto.size() == 1 && texto.at(0).isDigit();
    if (digito && lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text()) {
        setCurrentSectionIndex(0);
        setSelectedSection(currentSection());
    }
    const int parte = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(e);
    m_parteDigitada = digito && currentSectionIndex() == parte;
}

void DTPicker::focusInEvent(QFocusEvent* e)
{
    m_parteDigitada = false;
    QDateTimeEdit::focusInEvent(e);
}
