#include "PastaDeProgramaTemporaria.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Pages are measured and drawn with fonts, so the tests run a GUI
// application (offscreen).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    teste::PastaDeProgramaTemporaria pasta;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
