#pragma once

class BOSistema;
class GravadorDeLogDeErros;
class QWidget;

// Shows the database-location screen and stores the choice the user
// confirmed: kind, provider, server (current and default) and shared folder,
// over the settings file read again. True when a choice was stored; a
// failure is logged and shown under "NovoCaminhoBD" and gives false.
bool NovoCaminhoBD(BOSistema& sistema, GravadorDeLogDeErros& gravador, QWidget* pai = nullptr);
