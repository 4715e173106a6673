#pragma once

#include "Enumeracoes.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class BOSistema;
class BPMTLiberarBico;

// The entry point of the micro-terminal host, a program outside the system
// that drives up to ten terminals at the pump islands and hands every key
// event of a terminal to Execute. By the terminal's action it answers with
// the inoperative notice, the main menu (which starts a nozzle release) or
// the terminal's own release dialog; every answer reaches the host as
// AtualizarCih, raised before Execute returns. It keeps no terminal state:
// the action, step and entry travel with every call and event.
class BPMTControlador : public QObject {
    Q_OBJECT
public:
    static constexpr int16_t terminais = 10;

    BPMTControlador();
    ~BPMTControlador() override;

    BOSistema* ObBOSistema() const { return m_sistema; }
    // Not owned; a dialog gets the one set when it is created.
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }
    void setBOSistema(BOSistema* pObBOSistema) { setObBOSistema(pObBOSistema); }

    // Only the main menu writes an argument: No_Action becomes
    // ActionResponsabilidade. The answer is false for the inoperative and
    // unknown actions.
    bool Execute(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento, QString& Tx_Buffer,
                 QString& Tx_Linha1, QString& Tx_Linha2);

signals:
    void AtualizarCih(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento, QString& Tx_Buffer,
                      QString& Tx_Linha1, QString& Tx_Linha2);

private:
    bool mnuInoperante(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento, QString& Tx_Buffer);
    bool mnuMain(int16_t& No_MT, ActionGMT& No_Action);
    bool naoConfigurada(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento, QString& Tx_Buffer);
    // The terminal's dialog, created on first use; none outside 1 to 10.
    BPMTLiberarBico* FactoryBPMTLiberarBico(int16_t No_MT);

    BOSistema* m_sistema = nullptr;
    std::array<std::unique_ptr<BPMTLiberarBico>, terminais> m_dialogos;
};
