#pragma once

#include <QString>

// What every control of the kit carries besides its Qt widget: the free text
// Tag, the place in the tab order and Locked (shown and focusable, but the
// user cannot change its value; code still can).
class ControleVB {
public:
    virtual ~ControleVB() = default;

    const QString& Tag() const { return m_tag; }
    void setTag(const QString& Tag) { m_tag = Tag; }
    int TabIndex() const { return m_tabIndex; }
    void setTabIndex(int TabIndex) { m_tabIndex = TabIndex; }
    bool Locked() const { return m_locked; }
    void setLocked(bool Locked);

protected:
    // How the control refuses the user's changes while locked.
    virtual void aplicarLocked(bool locked) = 0;

private:
    QString m_tag;
    int m_tabIndex = 0;
    bool m_locked = false;
};
