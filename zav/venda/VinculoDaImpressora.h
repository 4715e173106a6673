#pragma once

#include <QDateTime>
#include <cstdint>
#include <memory>

class BOECF;
class BOSistema;
class ImpressoraFiscal;

// The sale screen's fiscal printer: the station's printer record, the driver
// bound for the printer's model, and the printer values the coupons, items
// and receipts are stamped with, kept at hand so the printer is not asked
// again for each record.
class VinculoDaImpressora {
public:
    explicit VinculoDaImpressora(BOSistema& sistema);
    ~VinculoDaImpressora();
    VinculoDaImpressora(const VinculoDaImpressora&) = delete;
    VinculoDaImpressora& operator=(const VinculoDaImpressora&) = delete;

    // Reads the station's printer row into the settings (number, clear
    // serial, model; the number saved), binds the model's driver and brings
    // the printer to the state the sale needs. False when no model is set
    // (the cashier told why); models this version refuses are raised.
    bool IniciarImpressora();
    // The checkout number, reduction counter and movement date, read again.
    bool BuferizarInformacoesECF();

    // The bound driver; 91 while none is bound.
    ImpressoraFiscal& impressora() const;
    bool vinculada() const { return m_impressora != nullptr; }
    // Drops the driver, which closes its port.
    void liberar();

    // The printer record, made on first use.
    BOECF& ObBOECF();

    bool Ic_ComprovanteVinculadoECF() const { return m_comprovanteVinculado; }
    uint8_t No_CheckOutECF() const { return m_checkOut; }
    int32_t No_ContadorReducoesECF() const { return m_contadorReducoes; }
    const QDateTime& Dt_MovimentoECF() const { return m_movimento; }

private:
    void lerRegistro();
    void prepararImpressora();

    BOSistema& m_sistema;
    std::shared_ptr<BOECF> m_ecf;
    std::unique_ptr<ImpressoraFiscal> m_impressora;
    bool m_comprovanteVinculado = false;
    uint8_t m_checkOut = 0;
    int32_t m_contadorReducoes = 0;
    QDateTime m_movimento;
};
