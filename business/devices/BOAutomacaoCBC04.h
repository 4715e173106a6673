#pragma once

#include "AutomacaoSerial.h"
#include "DALBomba.h"

#include <memory>

struct RegistroAbastecimentoCBC04;
class VOAbastecimento;

// The driver of the CBC04 pump-automation box: nozzle commands, prices,
// presets, the box clock, totalisers, the pump states written into the
// nozzle rows, and the dispensing records handed over by ChegouAbastecimento.
// The line opens at the first request and closes with the driver.
class BOAutomacaoCBC04 : public AutomacaoSerial {
    Q_OBJECT
public:
    // Without a line, the serial port that No_ComPort names.
    explicit BOAutomacaoCBC04(std::unique_ptr<LinhaSerial> linha = nullptr);
    ~BOAutomacaoCBC04() override;

    void setObBOSistema(BOSistema* sistema) override;
    // Reads the nozzle's totaliser into its record (not saved).
    BOBomba& LerEncerranteBomba(BOBomba& mObBOBomba) override;
    // Reads and saves the totaliser of every nozzle of the user company; the
    // nozzles read before a failure stay saved.
    bool LerEncerranteBombas() override;
    bool AlterarPrecoBomba(const QString& De_Bomba, Currency Vl_Preco) override;
    bool AutorizarBicoAbastecer(const QString& De_Bomba) override;
    bool AutorizarBicoAbastecerComValor(const QString& De_Bomba, Currency Vl_Abastecimento) override;
    bool LiberarBicoAbastecer(const QString& De_Bomba) override;
    bool BloquearBico(const QString& De_Bomba) override;
    bool PararBico(const QString& De_Bomba) override;
    void ConsultarStatusBombas() override;
    void LerAbastecimento(int16_t No_Contador = 0) override;
    BOBomba* bicoDoRegistro() override;
    bool LerRegistroNaoConferido(BOAbastecimento& abastecimento) override;
    bool VerificarPerdaAbastecimento(BOCaixa&) override { return false; }

private:
    // A frame with a check value: its computation announces its own text.
    template <class F> QString comCheck(F&& montar);
    bool comandoBico(const char* membro, const char* andamento, const QString& De_Bomba, QChar letra);
    void conferirEncerrante(const QString& resposta);
    // The filled dispensing, or false when the record fails its own tests.
    bool InterpretarChegadaAbastecimento(const QString& resposta, BOAbastecimento& abastecimento);
    void preencher(const RegistroAbastecimentoCBC04& registro, BOAbastecimento& abastecimento);
    // The record's nozzle into m_bomba; false when no row carries its address.
    bool acharBico(const QString& endereco);
    void copiarDoBico(BOAbastecimento& abastecimento, double encerranteDaCaixa);
    void copiarLiberacao(VOAbastecimento& vo) const;

    DALBomba m_dalBombas;
    QString m_ultimoStatus;
    // Set while the record being handed over has its nozzle in m_bomba.
    bool m_bicoDoRegistro = false;
};
