#include "DTPicker.h"

#include "Data.h"

DTPicker::DTPicker(QWidget* pai)
    : QDateTimeEdit(pai)
{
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
