#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

class Erro;

class BOConsultaCheque;
class BOSistema;

// What every cheque-verification service offers the consultation: one query
// about a person's cheque, then the verdict in the result members, as the
// last answer left them. Messages meant for the cashier go out as events.
class ProvedorConsultaCheque : public QObject {
    Q_OBJECT
public:
    ~ProvedorConsultaCheque() override;

    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }

    // The query about the holder of document pCd_CgcCpf on the cheque of the
    // consultation; raises every failure, never answers false.
    virtual bool Consultar(BOSistema& mObBOSistema, BOConsultaCheque& mObBOConsultaCheque,
                           const QString& pCd_CgcCpf) = 0;

    // Nothing assigns it.
    QString Cd_CgcCpf() const { return {}; }

    QString Ds_RestricoesNegativo;
    QString Ds_RestricoesCCF;
    QString Ds_ChequeFurtado;
    bool Ic_RestricoesNegativo = false;
    bool Ic_RestricoesCCF = false;
    bool Ic_ChequeFurtado = false;
    bool Ic_Liberado = false;
    int32_t No_Autorizacao = 0;
    // A path the consultation hands over; each service says what it means.
    QString Ds_CaminhoIntDtcMdb;
    QString No_Cmc7;

    // The failure of a service's client that this computer does not have.
    static Erro componenteNaoInstalado(const QString& componente);

signals:
    void MostrarMensagem(const QString& Ds_Mensagem, const QString& Ds_Titulo);
    void MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_SegundosTTL);

protected:
    ProvedorConsultaCheque() = default;

    // Every answer starts from no verdict.
    void zerarResultado();
    // The number at the start of a text (blanks, a sign and decimals
    // allowed; 0 when none).
    static double valorInicial(const QString& texto);
    // An authorisation number as the services write it: valorInicial rounded
    // half to even; overflow (6) past 32 bits.
    static int32_t numeroDeAutorizacao(const QString& texto);

private:
    BOSistema* m_sistema = nullptr;
};
