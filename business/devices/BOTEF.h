#pragma once

#include "BO.h"
#include "ClienteDeCartao.h"
#include "DALTEF.h"
#include "VOTEF.h"

class ImpressoraFiscal;
class registroTEF;

enum TipoOperacaoTEF : int32_t {
    OperacaoATV_TEF = 1,
    OperacaoADM_TEF = 2,
    OperacaoCHQ_TEF = 3,
    OperacaoCRT_TEF = 4,
    OperacaoCNC_TEF = 5,
    OperacaoCNF_TEF = 6,
    OperacaoNCN_TEF = 7,
};

enum OperacaoVendaTEF : int32_t {
    ProcessarVendaTEF = 1,
    ImprimirVendaTEF = 2,
};

// The point of sale's client of the TEF card manager ("C:\TEF_DIAL"): card
// sales in two phases (the charge while the coupon is open, the voucher and
// the confirmation after it is concluded), cheque queries, cancellations,
// the manager's administrative functions and the undo of an operation left
// open. Each accepted reply is stored as a row of TEF; the manager's messages
// reach the screen through MostrarMensagem and MostrarMensagemTTL. No
// operation raises: failures end in false, a box or a message event.
// Qt_ErrosTEFInativo is the caller's count of inactive-manager failures
// (none given counts from 0); the warning shows while it stays below 3.
class BOTEF : public BO<VOTEF, DALTEF> {
public:
    BOTEF();

    bool ATV(registroTEF& ObRegistroTEF);
    bool ADM(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, int32_t* Qt_ErrosTEFInativo = nullptr);
    bool CHQ(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, int32_t* Qt_ErrosTEFInativo = nullptr);
    bool CRT(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, OperacaoVendaTEF No_TipoOpercao,
             int32_t* Qt_ErrosTEFInativo = nullptr);
    bool CNC(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, int32_t* Qt_ErrosTEFInativo = nullptr);
    bool NCN(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, int32_t* Qt_ErrosTEFInativo = nullptr);
    // Raises 0x80040651 when the check itself could not run.
    bool GerenciadorEstaAtivo();
    // Deletes the files a Windows path names (wildcards allowed), retrying
    // for up to 3 seconds; raises 0x8004064F.
    bool ApagarArquivo(const QString& Nm_Arquivo);
    // A request left by a run that ended, taken back before the manager
    // takes it; false when there was none.
    bool RetirarSolicitacao(registroTEF& registro);
    bool AtivarTEF();
    bool GravarLogTEF(const QString& Ds_Titulo, const QString& Ds_Informacao, const QStringList* Co_Linhas = nullptr,
                      const QString& Nm_ArquivoLog = QStringLiteral("LogTEF.txt"));

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    ClienteDeCartao m_cliente;
};
