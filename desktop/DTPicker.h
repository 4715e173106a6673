#pragma once

#include "ControleVB.h"

#include <QDateTimeEdit>

// The date picker: a date (and time, by its format) edited in place or
// chosen from the drop-down calendar. Value is a civil date and time.
class DTPicker : public QDateTimeEdit, public ControleVB {
    Q_OBJECT

public:
    explicit DTPicker(QWidget* pai = nullptr);

    QDateTime Value() const;
    void setValue(const QDateTime& Value);
    // A Qt display format ("dd/MM/yyyy", "HH:mm:ss").
    void setCustomFormat(const QString& CustomFormat) { setDisplayFormat(CustomFormat); }

protected:
    void aplicarLocked(bool locked) override { setReadOnly(locked); }
};
