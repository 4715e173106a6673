#pragma once

class BOSistema;

// The receipts of the sale under way, as the coupon hands them to the sale
// screen; it keeps the system object it is given.
class BORecebimentos {
public:
    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }

private:
    BOSistema* m_sistema = nullptr;
};
