/*
 * Reuses the inherited nozzle report with another class name and comFonte false.
 */
#include "RLResponabilidesBomba.h"

RLResponabilidesBomba::RLResponabilidesBomba() : RLRespBomba(QStringLiteral("RLResponabilidesBomba"), false) {}
