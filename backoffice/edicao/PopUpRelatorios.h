#pragma once

#include "PopUpHolder.h"

// The holder of the screens' report submenus; screens pop theirs up at their
// top-left corner. Every submenu is built, whether or not a screen has its
// members yet.
class PopUpRelatorios : public PopUpHolder {
    Q_OBJECT

public:
    static PopUpRelatorios& instancia();

private:
    PopUpRelatorios();
};
