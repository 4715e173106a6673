#include "AplicacaoDoPrograma.h"
#include "PastaDeProgramaTemporaria.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The programs' own application object, as the windows run under it.
    AplicacaoDoPrograma app(argc, argv);
    // The program folder (where the animation is looked for) and the
    // per-user settings belong to the run, not to the machine.
    teste::PastaDeProgramaTemporaria pasta;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
