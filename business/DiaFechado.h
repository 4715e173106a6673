#pragma once

class BOSistema;
class QDateTime;

// The guard of every record of a day's movement: nothing is written on or
// before the company's last closed day. That day is read again at each
// check, as another station may have closed it, except inside a
// LoteDeGravacao, which reads it once.
class DiaFechado {
public:
    // Refuses `dia` (compared as given, time of day included) when it is not
    // after the last closed day: 0x80040661, "O movimento desse dia foi
    // fechado, operação não permitida.", as <classe>.Validar. Works inside the
    // system's bracket "<classe>.Validar"; a refusal leaves it to the caller's
    // handler to close.
    static void recusar(BOSistema& sistema, const char* classe, const QDateTime& dia);
};
