#pragma once

#include "BO.h"
#include "ClienteDeCartao.h"
#include "DALTecBan.h"
#include "VOTecBan.h"

class ImpressoraFiscal;
class registroTecBan;

enum TipoOperacaoTecBan : int32_t {
    OperacaoATV_TecBan = 1,
    OperacaoADM_TecBan = 2,
    OperacaoCHQ_TecBan = 3,
    OperacaoCRT_TecBan = 4,
    OperacaoCNC_TecBan = 5,
    OperacaoCNF_TecBan = 6,
    OperacaoNCN_TecBan = 7,
    OperacaoPAG_TecBan = 8,
};

enum OperacaoVendaTecBan : int32_t {
    ProcessarVendaTecBan = 1,
    ImprimirVendaTecBan = 2,
};

enum ResultadoImpressaoTecBan : int32_t {
    SucessoImpressaoTecBan = 1,
    FracassoImpressaoTecBanNaoTentarNovamente = 2,
    FracassoImpressaoTecBanTentarNovamente = 3,
};

// The point of sale's client of the TecBan card and cheque manager
// ("C:\Tef_disc", whose folders it creates): the twin of BOTEF with its own
// folders, settings, error numbers and log, requests without the test line,
// the cheque guarantee in two phases like the card sale, and PAG. Accepted
// replies are stored as rows of TecBan. Unlike BOTEF, a failed operation
// leaves the caller's transaction and connection as they are.
class BOTecban : public BO<VOTecBan, DALTecBan> {
public:
    BOTecban();

    bool ATV(registroTecBan& ObRegistroTecBan);
    bool ADM(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, int32_t* Qt_ErrosTecBanInativo = nullptr);
    bool CHQ(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, OperacaoVendaTecBan No_TipoOpercao,
             int32_t* Qt_ErrosTecBanInativo = nullptr);
    bool CRT(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, OperacaoVendaTecBan No_TipoOpercao,
             int32_t* Qt_ErrosTecBanInativo = nullptr);
    bool CNC(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, int32_t* Qt_ErrosTecBanInativo = nullptr);
    bool NCN(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, int32_t* Qt_ErrosTecBanInativo = nullptr);
    // The payment operation: no header is written, only the identification.
    bool PAG(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, OperacaoVendaTecBan No_TipoOpercao,
             int32_t* Qt_ErrosTecBanInativo = nullptr);
    // Raises 0x80040655 when the check itself could not run.
    bool GerenciadorEstaAtivo();
    // Raises 0x80040653.
    bool ApagarArquivo(const QString& Nm_Arquivo);
    // A request left by a run that ended, taken back before the manager
    // takes it; false when there was none.
    bool RetirarSolicitacao(registroTecBan& registro);
    bool AtivarTecBan();
    bool GravarLogTecBan(const QString& Ds_Titulo, const QString& Ds_Informacao,
                         const QStringList* Co_Linhas = nullptr,
                         const QString& Nm_ArquivoLog = QStringLiteral("LogTecBan.txt"));

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    ClienteDeCartao m_cliente;
};
