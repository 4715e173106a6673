#pragma once

#include "AutomacaoDeBombas.h"
#include "EnlaceCBC04.h"
#include "ErrosMelvane.h"
#include "LinhaSerial.h"

#include <functional>
#include <memory>

class BOBomba;

// What the boxes on the CBC04 serial link share: the system object, the
// link and its port, the nozzle object read again and again, the clock and
// pointer requests, and the reading of one dispensing record. A driver adds
// its own frames and its record's reading.
class AutomacaoSerial : public AutomacaoDeBombas {
public:
    ~AutomacaoSerial() override;

    BOSistema* ObBOSistema() const override { return m_sistema; }
    void setObBOSistema(BOSistema* sistema) override;
    bool Validar(Tp_EdicaoEnum) override { return true; }
    void AcertarRelogio() override;
    void IncrementarPonteiroAbastecimento() override;
    uint8_t No_ComPort() const override;
    QString quadroDoRegistro() const override { return m_quadroDoRegistro; }
    void setNo_ComPort(uint8_t porta) override;

protected:
    // Without a line, the serial port that No_ComPort names.
    AutomacaoSerial(const char* classe, std::unique_ptr<LinhaSerial> linha);

    // The system object; 91 while none is set.
    BOSistema& sistema() const;
    int32_t empresa() const;
    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo())
    {
        return protegerMembroBO(m_sistema, m_classe, membro, std::forward<F>(corpo));
    }
    // One dispensing record, the next or the numbered one (its frame built
    // only when asked for), handed over by
    // ChegouAbastecimento: interpretar fills it from a framed reply of
    // `tamanho` characters, or answers false and an empty one goes; "(0)" is
    // NaoTemAbastecimento. A whole reply longer than a record goes empty.
    void lerAbastecimento(int16_t No_Contador, const std::function<QString()>& quadroPorNumero, int tamanho,
                          const std::function<bool(const QString&, BOAbastecimento&)>& interpretar);

    EnlaceCBC04 m_enlace;
    std::unique_ptr<BOBomba> m_bomba;

private:
    const char* m_classe;
    BOSistema* m_sistema = nullptr;
    QString m_quadroDoRegistro;
};
