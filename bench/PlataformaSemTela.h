#pragma once

#include <QtGlobal>

// A bench runs where there is no display: offscreen, unless the caller chose
// a platform. Called before the application is made.
inline void plataformaSemTela()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
