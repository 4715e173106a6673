#pragma once

#include <QString>
#include <QStringView>

// Where a test finds the build's programs and the sources' own files. The
// paths are worked out at run time, or come from one generated file, never
// from a compile line: a clone elsewhere then hits the compiler cache.
namespace teste {

// The folder of the running test binary, where every program is built.
QString pastaDosProgramas();

// A program built beside the running test binary ("ZAV", "ecfsim" ...).
QString programaConstruido(QStringView arquivo);

// A path under the sources' root, such as "run.sh".
QString naPastaDasFontes(QStringView relativo);

}  // namespace teste
