#pragma once

#include "PopUpHolder.h"

// The holder of the screens' export submenus.
class PopUpExportacao : public PopUpHolder {
    Q_OBJECT

public:
    static PopUpExportacao& instancia();

private:
    PopUpExportacao();
};
