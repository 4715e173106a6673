#pragma once

#include "AutomacaoSerial.h"

#include <memory>

struct RegistroAbastecimentoIMS02;

// The driver of the IMS02 pump-automation box: it reads the dispensing
// records, moves the box's record pointer, sets its clock and writes which
// of pumps 1 to 15 are dispensing into their nozzle rows. The box takes no
// nozzle commands, prices or presets: those members send nothing and report
// success, so the manager clears its requests as if the box had obeyed.
// The line is the CBC04's, with the same requests and waits.
class BOAutomacaoIMS02 : public AutomacaoSerial {
    Q_OBJECT
public:
    // Without a line, the serial port that No_ComPort names.
    explicit BOAutomacaoIMS02(std::unique_ptr<LinhaSerial> linha = nullptr);
    ~BOAutomacaoIMS02() override;

    BOBomba& LerEncerranteBomba(BOBomba& mObBOBomba) override;
    bool LerEncerranteBombas() override;
    bool AlterarPrecoBomba(const QString& De_Bomba, Currency Vl_Preco) override;
    bool AutorizarBicoAbastecer(const QString& De_Bomba) override;
    bool AutorizarBicoAbastecerComValor(const QString& De_Bomba, Currency Vl_Abastecimento) override;
    bool LiberarBicoAbastecer(const QString& De_Bomba) override;
    bool BloquearBico(const QString& De_Bomba) override;
    bool PararBico(const QString& De_Bomba) override;
    void ConsultarStatusBombas() override;
    void LerAbastecimento(int16_t No_Contador = 0) override;
    bool VerificarPerdaAbastecimento(BOCaixa&) override { return true; }

private:
    // Announces its text, sends nothing and succeeds.
    bool semEnvio(const char* andamento);
    // Writes the letters of the pumps that changed since the last status.
    void InterpretarChegadaStatus(const QString& letras);
    // The filled dispensing, or false when the check value refuses the record.
    bool InterpretarChegadaAbastecimento(const QString& resposta, BOAbastecimento& abastecimento);
    void preencher(const RegistroAbastecimentoIMS02& registro, BOAbastecimento& abastecimento);
    // The nozzle row at that address into the object; false when there is none.
    bool acharBico(BOBomba& bomba, const QString& endereco);

    QString m_ultimoStatus;
};
