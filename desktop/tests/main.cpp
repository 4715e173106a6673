#include "PastaDeProgramaTemporaria.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program folder (where the animation is looked for) and the
    // per-user settings belong to the run, not to the machine.
    teste::PastaDeProgramaTemporaria pasta;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
