/*
 * Maps the TecBan operations onto a ClienteDeCartao built with the TecBan profile and hands its
 * bool back unchanged. CHQ, CRT and PAG have two phases: the caller passes ProcessarVendaTecBan,
 * then calls again with ImprimirVendaTecBan. ADM and CNC take the one-phase path, and NCN has its
 * own, which is given no operation code.
 */
#include "BOTecban.h"

#include "BOSistema.h"
#include "VOSistema.h"
#include "registroTecBan.h"

using Contador = ClienteDeCartao::Contador;

BOTecban::BOTecban()
    : BO("BOTecban"), m_cliente(PerfilDoGerenciador::tecBan(), *this, [this]() -> ObjetoValor& { return ObVO(); })
{
}

void BOTecban::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    // The edit kind is ignored, so the same shared rules apply whichever edit is under way.
    ClienteDeCartao::regras(falhas, ObVO());
}

bool BOTecban::ATV(registroTecBan& ObRegistroTecBan)
{
    return m_cliente.ATV(ObRegistroTecBan);
}

bool BOTecban::ADM(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, int32_t* Qt_ErrosTecBanInativo)
{
    Contador erros(Qt_ErrosTecBanInativo);
    return m_cliente.umaFase(mObBOECF, ObRegistroTecBan, erros.valor, OperacaoADM_TecBan, true, QString());
}

bool BOTecban::CHQ(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, OperacaoVendaTecBan No_TipoOpercao,
                   int32_t* Qt_ErrosTecBanInativo)
{
    Contador erros(Qt_ErrosTecBanInativo);
    // Unlike CHQ in BOTEF, this passes on the caller's phase: for ProcessarVendaTecBan the client
    // gets phase 1, operation 3 and the form "CHEQUE".
    return m_cliente.duasFases(mObBOECF, ObRegistroTecBan, No_TipoOpercao, erros.valor, OperacaoCHQ_TecBan,
                               QStringLiteral("CHEQUE"));
}

bool BOTecban::CRT(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, OperacaoVendaTecBan No_TipoOpercao,
                   int32_t* Qt_ErrosTecBanInativo)
{
    Contador erros(Qt_ErrosTecBanInativo);
    // Read again on each call, so both phases of one sale see the same form only if the setting
    // does not change between them.
    const QString forma = ObBOSistema() ? ObBOSistema()->ObVO().Ds_FormaPagamentoTEF : QString();
    return m_cliente.duasFases(mObBOECF, ObRegistroTecBan, No_TipoOpercao, erros.valor, OperacaoCRT_TecBan, forma);
}

bool BOTecban::CNC(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, int32_t* Qt_ErrosTecBanInativo)
{
    Contador erros(Qt_ErrosTecBanInativo);
    return m_cliente.umaFase(mObBOECF, ObRegistroTecBan, erros.valor, OperacaoCNC_TecBan, true, QString());
}

bool BOTecban::NCN(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, int32_t* Qt_ErrosTecBanInativo)
{
    Contador erros(Qt_ErrosTecBanInativo);
    return m_cliente.NCN(mObBOECF, ObRegistroTecBan, erros.valor);
}

bool BOTecban::PAG(ImpressoraFiscal* mObBOECF, registroTecBan& ObRegistroTecBan, OperacaoVendaTecBan No_TipoOpercao,
                   int32_t* Qt_ErrosTecBanInativo)
{
    Contador erros(Qt_ErrosTecBanInativo);
    // The form is left empty here, so unlike CHQ and CRT no payment form is named to the client.
    return m_cliente.duasFases(mObBOECF, ObRegistroTecBan, No_TipoOpercao, erros.valor, OperacaoPAG_TecBan,
                               QString());
}

bool BOTecban::GerenciadorEstaAtivo()
{
    // The caller supplies no record for this check; the blank one is a temporary that is gone once
    // the statement ends.
    return m_cliente.GerenciadorEstaAtivo(registroTecBan());
}

bool BOTecban::ApagarArquivo(const QString& Nm_Arquivo)
{
    return m_cliente.ApagarArquivo(Nm_Arquivo);
}

bool BOTecban::RetirarSolicitacao(registroTecBan& registro)
{
    return m_cliente.RetirarSolicitacao(registro);
}

bool BOTecban::AtivarTecBan()
{
    return m_cliente.Ativar();
}

bool BOTecban::GravarLogTecBan(const QString& Ds_Titulo, const QString& Ds_Informacao, const QStringList* Co_Linhas,
                               const QString& Nm_ArquivoLog)
{
    return m_cliente.GravarLog(Ds_Titulo, Ds_Informacao, Co_Linhas, Nm_ArquivoLog);
}
