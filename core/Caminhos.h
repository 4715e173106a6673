#pragma once

#include <QString>

// Where the Windows paths that the settings and the peers' files name
// ("C:\Fiscal\a.txt", "\LogErros\x.log") land on this machine.
namespace Caminhos {

// The program folder: VEXO_HOME when set, else the folder of the running
// executable (the current folder when there is no application object).
QString pastaPrograma();

// The folder that stands for drive C: VEXO_DRIVE_C when set, else the
// program folder's "drive_c".
QString raizDrive();

// base (a native folder) joined with a relative path written the Windows way
// ("\LogErros\x.log"); each component takes the spelling of the entry that
// exists with that name in any letter case, so "\Bkp" finds "bkp".
QString juntar(const QString& base, const QString& relativo);

// A path written the Windows way: one on drive C ("C:\\Fiscal\\a.txt") lands
// under raizDrive(); any other is taken as this machine's own.
QString doWindows(const QString& caminho);

}  // namespace Caminhos
