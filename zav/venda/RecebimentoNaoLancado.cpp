/*
 * Each test in the removal refuses by returning false before a transaction opens, so a refusal
 * leaves the database as it was. The printer is asked first, then the receipt is read by its
 * number, matched to the open coupon and weighed against the payments. The two static helpers
 * prepare the keys of the receipt and of its coupon from the same system object.
 */
#include "RecebimentoNaoLancado.h"

#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "ImpressoraFiscal.h"
#include "RetomadaDoCupom.h"
#include "TransacaoAberta.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VORecebimento.h"
#include "VOSistema.h"

namespace {
const QString Rotulo = QStringLiteral("CupomFiscal.RemoverRecebimentoNaoLancado");
}

RecebimentoNaoLancado::RecebimentoNaoLancado(BOSistema& sistema, ImpressoraFiscal& impressora, uint8_t No_CheckOut)
    : m_sistema(sistema), m_impressora(impressora), m_No_CheckOut(No_CheckOut)
{
}

bool RecebimentoNaoLancado::remover(const QString& identificacao)
{
    if (!m_impressora.CupomFiscalEstaAberto())
        return false;
    ConexaoAberta conexao(m_sistema.ObVO(), Rotulo);
    BORecebimento recebimento;
    if (!lerRecebimento(m_sistema, identificacao, recebimento))
        return false;
    const VORecebimento& vo = recebimento.ObVO();
    if (vo.No_CupomFiscal() != m_impressora.No_Cupom() || vo.No_Impressora() != m_No_CheckOut)
        return false;
    BOCupomFiscal cupom;
    chaveDoCupom(m_sistema, vo, cupom);
    // With 50,00 paid on the printer and receipts of 80,00 stored, a receipt of 30,00 closes the
    // gap and goes. Had the printer taken it, 80,00 + 30,00 would differ from 80,00 and it would
    // stay.
    if (RetomadaDoCupom::pagoNaImpressora(m_impressora) + vo.Vl_Recebimento != RetomadaDoCupom::recebidoNoBanco(cupom))
        return false;
    TransacaoAberta transacao(m_sistema.ObVO(), Rotulo);
    recebimento.Excluir();
    // The deletion is committed while the connection is still open.
    transacao.gravar();
    conexao.fechar();
    return true;
}

bool RecebimentoNaoLancado::lerRecebimento(BOSistema& sistema, const QString& identificacao,
                                           BORecebimento& recebimento)
{
    bool numerica = false;
    const int32_t numero = identificacao.trimmed().toInt(&numerica);
    // Text that is no whole number, zero and negatives are refused before the key is set or the
    // database asked.
    if (!numerica || numero <= 0)
        return false;
    recebimento.setObBOSistema(&sistema);
    VORecebimento& vo = recebimento.ObVO();
    vo.Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.setNo_Recebimento(numero);
    return consultado(recebimento);
}

void RecebimentoNaoLancado::chaveDoCupom(BOSistema& sistema, const VORecebimento& recebimento, BOCupomFiscal& cupom)
{
    cupom.setObBOSistema(&sistema);
    VOCupomFiscal& vo = cupom.ObVO();
    vo.Cd_PessoaUsuaria = recebimento.Cd_PessoaUsuaria;
    vo.No_Impressora = recebimento.No_Impressora();
    vo.No_CupomFiscal = recebimento.No_CupomFiscal();
    vo.setDt_Emissao(recebimento.Dt_Emissao());
}
