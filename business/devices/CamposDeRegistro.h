#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>

// Fields of the automation boxes' records, read the way both boxes write
// them.
namespace CamposDeRegistro {
// The number of the leading decimal digits; none gives 0.
int64_t digitosIniciais(QStringView texto);
// The number of the leading hexadecimal digits; none gives 0.
int hexadecimalInicial(QStringView texto);
// The leading hexadecimal digits as a signed 16-bit number ("FFFF" is -1).
int16_t hexadecimalCom16Bits(QStringView texto);
// The latest day, today or up to 364 days back, with that day of the month
// at that time; with none, 365 days back at midnight.
QDateTime terminoDoDia(const QDateTime& agora, int dia, int hora, int minuto);
// A logical nozzle address: two upper-case hexadecimal digits.
QString endereco(int codigo);
}  // namespace CamposDeRegistro
