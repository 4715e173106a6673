#pragma once

#include <QString>

class VOSistema;

// The station's drive serial number as signed decimal text: the setting
// No_SerieVolumeC when given, else the low 32 bits of the file-system id of
// the program folder, read as a signed number.
namespace SerieDoVolume {
QString daEstacao(const VOSistema& sistema);
}  // namespace SerieDoVolume
