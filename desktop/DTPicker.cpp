#include "DTPicker.h"

#include "Data.h"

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
