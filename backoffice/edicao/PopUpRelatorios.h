#pragma once

#include "PopUpHolder.h"

// The holder of the screens' report submenus; screens pop theirs up at their
// top-left corner. The submenus join with their screens, as rows of its table.
class PopUpRelatorios : public PopUpHolder {
    Q_OBJECT

public:
    static PopUpRelatorios& instancia();

private:
    PopUpRelatorios();
};
