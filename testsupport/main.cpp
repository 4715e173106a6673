#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // No test may read or write the developer's settings or the build folder:
    // the program folder and the per-user settings start in a folder of the run.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        return 1;
    if (qEnvironmentVariableIsEmpty("VEXO_HOME"))
        qputenv("VEXO_HOME", QFile::encodeName(pasta.filePath(QStringLiteral("programa"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pasta.filePath(QStringLiteral("config"))));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
