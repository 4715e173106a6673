#include "RecebimentoNaoLancado.h"

#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Erro.h"
#include "Erros.h"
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
    bool numerica = false;
    const int32_t numero = identificacao.trimmed().toInt(&numerica);
    if (!numerica || numero <= 0 || !m_impressora.CupomFiscalEstaAberto())
        return false;
    ConexaoAberta conexao(m_sistema.ObVO(), Rotulo);
    BORecebimento recebimento;
    recebimento.setObBOSistema(&m_sistema);
    VORecebimento& vo = recebimento.ObVO();
    vo.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.setNo_Recebimento(numero);
    try {
        recebimento.Consultar(false);
    } catch (...) {
        // Removed already, or never stored.
        if (Erro::atual().numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        return false;
    }
    if (vo.No_CupomFiscal() != m_impressora.No_Cupom() || vo.No_Impressora() != m_No_CheckOut)
        return false;
    BOCupomFiscal cupom;
    cupom.setObBOSistema(&m_sistema);
    VOCupomFiscal& doCupom = cupom.ObVO();
    doCupom.Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
    doCupom.No_Impressora = vo.No_Impressora();
    doCupom.No_CupomFiscal = vo.No_CupomFiscal();
    doCupom.setDt_Emissao(vo.Dt_Emissao());
    if (RetomadaDoCupom::pagoNaImpressora(m_impressora) + vo.Vl_Recebimento != RetomadaDoCupom::recebidoNoBanco(cupom))
        return false;
    TransacaoAberta transacao(m_sistema.ObVO(), Rotulo);
    recebimento.Excluir();
    transacao.gravar();
    conexao.fechar();
    return true;
}
