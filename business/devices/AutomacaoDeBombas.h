#pragma once

#include "Currency.h"
#include "Enumeracoes.h"

#include <QObject>
#include <QString>
#include <cstdint>

class BOAbastecimento;
class BOBomba;
class BOCaixa;
class BOSistema;

// A pump-automation box as the manager drives it, whatever the model: the
// same members in the same order, events as signals raised synchronously.
class AutomacaoDeBombas : public QObject {
    Q_OBJECT
public:
    virtual BOSistema* ObBOSistema() const = 0;
    virtual void setObBOSistema(BOSistema* sistema) = 0;
    virtual bool Validar(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido) = 0;
    uint8_t Cd_Automacao() const { return m_automacao; }
    void setCd_Automacao(uint8_t codigo) { m_automacao = codigo; }
    virtual BOBomba& LerEncerranteBomba(BOBomba& mObBOBomba) = 0;
    virtual bool LerEncerranteBombas() = 0;
    virtual bool AlterarPrecoBomba(const QString& De_Bomba, Currency Vl_Preco) = 0;
    virtual bool AutorizarBicoAbastecer(const QString& De_Bomba) = 0;
    virtual bool AutorizarBicoAbastecerComValor(const QString& De_Bomba, Currency Vl_Abastecimento) = 0;
    virtual bool LiberarBicoAbastecer(const QString& De_Bomba) = 0;
    virtual bool BloquearBico(const QString& De_Bomba) = 0;
    virtual bool PararBico(const QString& De_Bomba) = 0;
    virtual void AcertarRelogio() = 0;
    virtual void ConsultarStatusBombas() = 0;
    // 0 asks for the next record, any other number for that record.
    virtual void LerAbastecimento(int16_t No_Contador = 0) = 0;
    virtual void IncrementarPonteiroAbastecimento() = 0;
    // While ChegouAbastecimento runs, the nozzle object holding the row the
    // driver read for that very record; nullptr when it read none.
    virtual BOBomba* bicoDoRegistro() { return nullptr; }
    // While ChegouAbastecimento runs, the box's reply as it came.
    virtual QString quadroDoRegistro() const { return {}; }
    // While ChegouAbastecimento runs with a record that failed its tests:
    // that reply's figures read as they came, unchecked, with its nozzle's
    // release data, the nozzle then in bicoDoRegistro; false when the reply
    // names no nozzle of the company.
    virtual bool LerRegistroNaoConferido(BOAbastecimento&) { return false; }
    QString De_Andamento() const { return m_andamento; }
    virtual uint8_t No_ComPort() const = 0;
    virtual void setNo_ComPort(uint8_t porta) = 0;
    virtual bool VerificarPerdaAbastecimento(BOCaixa& mObBOCaixa) = 0;

signals:
    void MudouAndamento(const QString& De_Andamento);
    // The dispensing just read, for the manager to store.
    void ChegouAbastecimento(BOAbastecimento& ObAbastecimento);
    void NaoTemAbastecimento();
    void MudouStatusBomba();

protected:
    // Stores and announces a text that differs from the current one.
    void mudarAndamento(const QString& texto);

private:
    QString m_andamento;
    uint8_t m_automacao = 0;
};
