#pragma once

#include "PopUpHolder.h"

// The holder of the screens' import submenus; each screen pops its own up
// at its place. The submenus join with their screens, as rows of its table.
class PopUpImportacao : public PopUpHolder {
    Q_OBJECT

public:
    static PopUpImportacao& instancia();

private:
    PopUpImportacao();
};
