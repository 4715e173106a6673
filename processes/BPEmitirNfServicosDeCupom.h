#pragma once

class BOSistema;

// The process the programs create for invoicing the coupons' services; it
// holds the system object and offers nothing more.
class BPEmitirNfServicosDeCupom {
public:
    BOSistema* ObBOSistema() const { return m_sistema; }
    // Not owned.
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }

private:
    BOSistema* m_sistema = nullptr;
};
