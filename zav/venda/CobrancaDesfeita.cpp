/*
 * Follows an identification to its receipt and from there to the coupon it pays, and logs and
 * shows a message to the cashier when that coupon is stored as concluded.
 */
#include "CobrancaDesfeita.h"

#include "BOCupomFiscal.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "RecebimentoNaoLancado.h"
#include "VOCupomFiscal.h"
#include "VORecebimento.h"
#include "VOSistema.h"

namespace {
const QString Rotulo = QStringLiteral("CupomFiscal.AvisarCobrancaDesfeita");
}

CobrancaDesfeita::CobrancaDesfeita(BOSistema& sistema, GravadorDeLogDeErros& gravador)
    : m_sistema(sistema), m_gravador(gravador)
{
}

bool CobrancaDesfeita::avisar(const QString& identificacao)
{
    ConexaoAberta conexao(m_sistema.ObVO(), Rotulo);
    BORecebimento recebimento;
    if (!RecebimentoNaoLancado::lerRecebimento(m_sistema, identificacao, recebimento))
        return false;
    const VORecebimento& vo = recebimento.ObVO();
    BOCupomFiscal cupom;
    RecebimentoNaoLancado::chaveDoCupom(m_sistema, vo, cupom);
    // A coupon that was not found or not concluded has no finished sale to warn about, so the
    // caller gets false and nothing is logged.
    if (!RecebimentoNaoLancado::consultado(cupom) || !cupom.ObVO().Ic_CupomConcluido)
        return false;
    // The reads are done, and vo keeps the values for the text; closing here spares holding the
    // connection open while the message is on screen.
    conexao.fechar();
    const QString texto =
        QStringLiteral("A operação de cartão do cupom %1 (ECF:%2), no valor de %3, foi desfeita depois de o cupom ser "
                       "concluído: nada foi cobrado no cartão. Receba esse valor do cliente de outra forma.")
            .arg(vo.No_CupomFiscal())
            .arg(vo.No_Impressora())
            .arg(FormatoBR::numero(vo.Vl_Recebimento, QStringLiteral("###,###,##0.00")));
    m_gravador.GravaLogEMostraErro(ErroNumero::RegraDeNegocio, texto, Rotulo, QStringLiteral("AvisarCobrancaDesfeita"),
                                   true, m_gravador.NomeArquivoLog(), false, false);
    return true;
}
