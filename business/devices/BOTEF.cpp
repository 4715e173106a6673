/*
 * Turns the public TEF operations into calls on one ClienteDeCartao, built with the TEF profile,
 * which does the work. Added here are the operation code, the payment-form text and a counter for
 * callers that pass none. A card sale needs CRT twice, first with ProcessarVendaTEF and then with
 * ImprimirVendaTEF, while ADM, CHQ and CNC take the one-phase path.
 */
#include "BOTEF.h"

#include "BOSistema.h"
#include "VOSistema.h"
#include "registroTEF.h"

using Contador = ClienteDeCartao::Contador;

// The base is built before m_cliente, so *this can be handed over here. The lambda calls ObVO() at
// each use instead of fixing a value object at construction.
BOTEF::BOTEF() : BO("BOTEF"), m_cliente(PerfilDoGerenciador::tef(), *this, [this]() -> ObjetoValor& { return ObVO(); })
{
}

void BOTEF::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    ClienteDeCartao::regras(falhas, ObVO());
}

bool BOTEF::ATV(registroTEF& ObRegistroTEF)
{
    return m_cliente.ATV(ObRegistroTEF);
}

bool BOTEF::ADM(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, int32_t* Qt_ErrosTEFInativo)
{
    // With a null pointer the count starts from 0 on each call, so only a caller that passes its
    // own variable can carry failures over to the next attempt.
    Contador erros(Qt_ErrosTEFInativo);
    return m_cliente.umaFase(mObBOECF, ObRegistroTEF, erros.valor, OperacaoADM_TEF, true, QString());
}

bool BOTEF::CHQ(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, int32_t* Qt_ErrosTEFInativo)
{
    Contador erros(Qt_ErrosTEFInativo);
    return m_cliente.umaFase(mObBOECF, ObRegistroTEF, erros.valor, OperacaoCHQ_TEF, true, QStringLiteral("CHEQUE"));
}

bool BOTEF::CRT(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, OperacaoVendaTEF No_TipoOpercao,
                int32_t* Qt_ErrosTEFInativo)
{
    Contador erros(Qt_ErrosTEFInativo);
    // Without an ObBOSistema the form is empty and the call is still made.
    const QString forma = ObBOSistema() ? ObBOSistema()->ObVO().Ds_FormaPagamentoTEF : QString();
    return m_cliente.duasFases(mObBOECF, ObRegistroTEF, No_TipoOpercao, erros.valor, OperacaoCRT_TEF, forma);
}

bool BOTEF::CNC(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, int32_t* Qt_ErrosTEFInativo)
{
    Contador erros(Qt_ErrosTEFInativo);
    return m_cliente.umaFase(mObBOECF, ObRegistroTEF, erros.valor, OperacaoCNC_TEF, true, QString());
}

bool BOTEF::NCN(ImpressoraFiscal* mObBOECF, registroTEF& ObRegistroTEF, int32_t* Qt_ErrosTEFInativo)
{
    Contador erros(Qt_ErrosTEFInativo);
    return m_cliente.NCN(mObBOECF, ObRegistroTEF, erros.valor);
}

bool BOTEF::GerenciadorEstaAtivo()
{
    return m_cliente.GerenciadorEstaAtivo(registroTEF());
}

bool BOTEF::ApagarArquivo(const QString& Nm_Arquivo)
{
    return m_cliente.ApagarArquivo(Nm_Arquivo);
}

bool BOTEF::RetirarSolicitacao(registroTEF& registro)
{
    return m_cliente.RetirarSolicitacao(registro);
}

bool BOTEF::AtivarTEF()
{
    return m_cliente.Ativar();
}

bool BOTEF::GravarLogTEF(const QString& Ds_Titulo, const QString& Ds_Informacao, const QStringList* Co_Linhas,
                         const QString& Nm_ArquivoLog)
{
    return m_cliente.GravarLog(Ds_Titulo, Ds_Informacao, Co_Linhas, Nm_ArquivoLog);
}
