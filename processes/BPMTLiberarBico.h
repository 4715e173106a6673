#pragma once

#include "Enumeracoes.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class BOBomba;
class BOCaixa;
class BOConsultaCheque;
class BOSistema;
class BOUsuario;
class BPLiberarBico;
class VOMTLiberarBico;

// The nozzle-release dialog of a micro-terminal at the pump island: employee
// and password, the employee's cash shift, payment type, the cheque's CMC7
// line, issuer and deposit date, the credit sale's plate and odometer, the
// nozzle, value, discount and automatic settlement, then the release check
// and its recording. It never talks to a terminal: after each change it
// raises AtualizarCih with the terminal's new state and two display lines.
// Enter or Esc ends an entry and runs the step; any other key edits the
// entry; Backspace on an empty entry cancels the dialog.
class BPMTLiberarBico : public QObject {
    Q_OBJECT
public:
    BPMTLiberarBico();
    ~BPMTLiberarBico() override;

    BOSistema* ObBOSistema() const { return m_sistema; }
    // Stores it (not owned) and hands it to every working object.
    void setObBOSistema(BOSistema* sistema);

    // One key event of terminal No_MT: Tx_Buffer is its whole entry with the
    // newest key last, No_Andamento the step of its last event. Changes none
    // of its arguments; every failure is shown on the terminal and raised.
    bool Execute(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento, QString& Tx_Buffer,
                 QString& Tx_Linha1, QString& Tx_Linha2);

signals:
    // The terminal's state as the dialog keeps it; a handler's writes are
    // not read back.
    void AtualizarCih(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento, QString& Tx_Buffer,
                      QString& Tx_Linha1, QString& Tx_Linha2);

private:
    // The entry of the terminal edited by the key at the end of Tx_Buffer.
    bool ProcessarAtualizacaoBuffer(int16_t No_MT, const QString& Tx_Buffer);
    // Runs step No_Andamento on the terminal's stored entry; a connection
    // found closed is opened and the step run again, up to three times.
    bool ProcessarAndamento(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento);
    bool andamento(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento);

    // The steps by their part of the dialog.
    bool identificar(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento);
    bool pagamento(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento);
    bool cheque(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento);
    bool abastecimento(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento);
    bool liberar(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento);

    // A prompt: the next step waits for its entry under line 1 and the mask.
    bool perguntar(int16_t No_MT, const QString& Tx_Linha1, const QString& Ds_Formato = {});
    // A prompt that only runs when `condicao` holds; else the step is passed with no entry.
    bool perguntarSe(bool condicao, int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento,
                     const QString& Tx_Linha1, const QString& Ds_Formato = {});
    // The entry is taken: the next step runs at once.
    bool seguir(int16_t No_MT, ActionGMT No_Action, int16_t No_Andamento);
    // A refusal screen, left with the next Enter or Esc.
    bool recusar(int16_t No_MT, const QString& Tx_Linha1, const QString& Tx_Linha2);
    bool encerrar(int16_t No_MT);
    void mostrar(int16_t No_MT, const QString& Tx_Linha1, const QString& Tx_Linha2 = {});
    void notificar(int16_t No_MT);
    // Only a shift opened today is taken; before 07:00 one of yesterday too.
    bool caixaRecente() const;
    void prazoDoCheque(const QString& entrada);

    VOMTLiberarBico& estado(int16_t No_MT);
    int32_t empresa() const;
    BOSistema& sistema() const;

    BOSistema* m_sistema = nullptr;
    std::unique_ptr<BOUsuario> m_usuario;
    std::unique_ptr<BOBomba> m_bomba;
    std::unique_ptr<BOCaixa> m_caixa;
    std::unique_ptr<BOConsultaCheque> m_cheque;
    std::unique_ptr<BPLiberarBico> m_regras;
    std::array<std::unique_ptr<VOMTLiberarBico>, 12> m_estados;
    // What the running step found on the pump record when it began.
    bool m_temCmc7 = false;
    bool m_temPagamento = false;
};
