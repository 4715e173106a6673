#pragma once

#include "Relogio.h"

#include <QByteArrayView>

// The clock of a test build's program moved ahead of the one it replaces by
// the seconds of VEXO_ADIANTAR_RELOGIO, so a road test can start the program
// on the next day, its software printer with it, without touching the
// machine's clock. While it lives it is the installed clock; with no
// advance it installs nothing.
class RelogioAdiantado : public Relogio {
public:
    static constexpr const char* Variavel = "VEXO_ADIANTAR_RELOGIO";

    explicit RelogioAdiantado(qint64 segundos);
    ~RelogioAdiantado() override;
    RelogioAdiantado(const RelogioAdiantado&) = delete;
    RelogioAdiantado& operator=(const RelogioAdiantado&) = delete;

    // The variable's whole seconds; 0 when unset. Any other text stops the
    // program with a numbered error rather than run it on the wrong day.
    static qint64 segundosDoAmbiente();
    static qint64 segundos(QByteArrayView texto);

    QDateTime agora() override;
    void dormir(int ms) override { m_base.dormir(ms); }
    void cederInterface() override { m_base.cederInterface(); }
    // The computer is set to the moment less the advance, so the program
    // still reads the moment it set.
    void acertarComputador(const QDateTime& momento) override;
    qint64 decorridoMs() override { return m_base.decorridoMs(); }

private:
    qint64 m_segundos;
    Relogio& m_base;
    bool m_instalado;
    Relogio* m_anterior = nullptr;
};
