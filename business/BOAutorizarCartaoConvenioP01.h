#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

class BOCupomFiscal;
class BOSistema;
class Currency;
class MensagemProcessamento;

// Authorises a coupon's agreement-card sale with the card administrator's
// program ("SAGE") through two files in the exchange folder (DADOS\SISTEMAS
// under the station's drive C folder): the request VENDADEB.CAL written
// here, the reply RETORNO.CAL written there. Every step goes to the
// card-system log.
class BOAutorizarCartaoConvenioP01 {
public:
    // How long the wait rests between looks at the folder. Each time it has
    // waited the system's Qt_SegundosEsperaGerenciadorCartao (0: no bound)
    // the cashier chooses to wait on or to give up.
    static constexpr int Qt_MsEntreLeituras = 200;

    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }

    // True when the program authorised the sale; False when it refused, when
    // the cashier cancelled or gave up the wait, or reading the reply failed. A request that
    // cannot be written raises 0x80040660.
    bool VendaCartaoConvenioAutorizada(BOCupomFiscal& ObBOCupomFiscal);

    // The 37-digit request line (longer when a value overflows its
    // positions), without its line end.
    static QString montarSolicitacao(int32_t No_Estabelecimento, const QDateTime& Dt_Emissao, int32_t Cd_TipoCartao,
                                     int32_t Cd_Cartao, const Currency& Vl_TotalLiquido, int32_t No_CupomFiscal);

    // The exchange folder and its files, from the drive C setting.
    static QString pastaDeTroca();
    static QString arquivoSolicitacao();
    static QString arquivoRetorno();

private:
    bool gerarSolicitacao(BOCupomFiscal& ObBOCupomFiscal, QString& Ds_Mensagem);
    bool buscarResposta(BOCupomFiscal& ObBOCupomFiscal, QString& Ds_Mensagem);
    bool ApagarArquivoDeRetorno();
    bool ApagarArquivoDeSolicitacao();
    bool ApagarDadosDeArquivoDeSolicitacao();
    bool ApagarDadosDeArquivoDeRetorno();

    // One look at the reply: true with the verdict in `autorizado` once a
    // valid reply for this card is there.
    bool lerResposta(const QString& cartaoEsperado, MensagemProcessamento& dialogo, QString& ultimaLida,
                     bool& autorizado);
    void avisar(MensagemProcessamento& dialogo, const QString& acao) const;
    // An exchange file rewritten as one empty line, `feito` logged.
    bool apagarDados(const char* passo, const QString& caminho, const QString& feito, const QString& falha);
    // Asked at the bound; giving up is noted in the card-system log.
    bool continuarAguardando(int limite) const;
    // A private step's failure: to the error log and the card-system log.
    void registrarFalha(const char* passo, const QString& linha, QString* Ds_Mensagem = nullptr);
    void log(const QString& linha) const;

    BOSistema* m_sistema = nullptr;
};
