#pragma once

#include <QString>
#include <cstdint>

// A screen's list control as the code-list fillers see it: entries with a
// text, each carrying a code. The screens' combo boxes implement it.
class ListaDeCodigos {
public:
    virtual ~ListaDeCodigos() = default;

    virtual void Clear() = 0;
    virtual void AddItem(const QString& texto) = 0;
    // The index of the entry added last, wherever the control placed it.
    virtual int NewIndex() const = 0;
    virtual void setItemData(int indice, int32_t codigo) = 0;
};
