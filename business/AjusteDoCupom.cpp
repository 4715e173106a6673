/*
 * Settles a change of sale condition by comparing the condition stored in the database with the
 * one the caller has set in m_cupom. The stored one is read first, through a second business
 * object, because the pair decides whether receipts are added, removed or left alone. Receipts are
 * moved before the coupon is updated, and each database step runs in its own connection bracket on
 * m_cupom.
 */
#include "AjusteDoCupom.h"

#include "BOCupomFiscal.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "Currency.h"
#include "Data.h"
#include "Relogio.h"
#include "VOCupomFiscal.h"
#include "VORecebimento.h"
#include "VORecebimentoCupom.h"

namespace {

constexpr uint8_t docDebitoVenda = 20;        // the payment of a sale
constexpr uint8_t recebimentoEmDinheiro = 5;  // cash

bool ehCreditoAjustavel(Tp_VendaEnum tipo) { return tipo == Tp_VendaACreditoCartao || tipo == Tp_VendaACreditoPlaca; }

bool ehAcertada(Tp_VendaEnum tipo)
{
    return tipo == Tp_VendaAcertadaSemEmissaoNF || tipo == Tp_VendaAcertadaComEmissaoNF;
}

}  // namespace

template <class F> void AjusteDoCupom::emConexao(F&& passo)
{
    m_cupom.abrirConexao("Ajustar");
    passo();
    m_cupom.fecharConexao("Ajustar");
}

Tp_VendaEnum AjusteDoCupom::condicaoGravada()
{
    // A separate object receives the stored row, so the new condition waiting in m_cupom is not
    // overwritten. Only the key is copied: user company code, printer, coupon number and emission
    // date.
    BOCupomFiscal gravado;
    gravado.setObBOSistema(m_cupom.ObBOSistema());
    // Two stations adjusting one coupon: the second waits here for the
    // first's condition instead of receiving the coupon a second time.
    gravado.dal().setIc_BloquearLeituraNaTransacao(true);
    const VOCupomFiscal& cupom = m_cupom.ObVO();
    VOCupomFiscal& chave = gravado.ObVO();
    chave.Cd_PessoaUsuaria = cupom.Cd_PessoaUsuaria;
    chave.No_Impressora = cupom.No_Impressora;
    chave.No_CupomFiscal = cupom.No_CupomFiscal;
    chave.setDt_Emissao(cupom.Dt_Emissao());
    emConexao([&] { gravado.Consultar(false); });
    return gravado.ObVO().Tp_Venda;
}

void AjusteDoCupom::ajustar()
{
    const Tp_VendaEnum gravada = condicaoGravada();
    const Tp_VendaEnum nova = m_cupom.ObVO().Tp_Venda;
    const auto alterar = [&] { emConexao([&] { m_cupom.Alterar(false, false, false, false); }); };
    if (ehCreditoAjustavel(gravada)) {
        // Credit changed to another kind of credit ends here with nothing written, not even the
        // coupon.
        if (!ehAcertada(nova))
            return;
        emConexao([&] { receberEmDinheiro(); });
        alterar();
    } else if (ehAcertada(gravada)) {
        // Settled changed to the other settled condition keeps its receipts and only updates the
        // coupon.
        if (ehCreditoAjustavel(nova))
            emConexao([&] { m_cupom.ExcluirRecebimentos(); });
        alterar();
    }
}

void AjusteDoCupom::receberEmDinheiro()
{
    const VOCupomFiscal& cupom = m_cupom.ObVO();
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    BORecebimento& recebimento = m_cupom.ObBORecebimento();
    VORecebimento& r = recebimento.ObVO();
    r.Cd_PessoaUsuaria = cupom.Cd_PessoaUsuaria;
    r.Tp_DocDebito = docDebitoVenda;
    r.No_DocDebito = 0;
    r.setCd_TipoRecebimento(recebimentoEmDinheiro);
    r.Dt_Recebimento = hoje;
    r.Vl_Recebimento = cupom.Vl_TotalLiquido;
    r.Qt_DiasAtraso = 0;
    // The whole receipt amortizes the sale: a net total of 150.00 gives 150.00 received, 150.00
    // amortized and zero interest.
    r.Vl_Amortizacao = cupom.Vl_TotalLiquido;
    r.Vl_JurosRec = Currency();
    r.Tx_MoraRec = Currency();
    r.Dt_Lancamento = hoje;
    r.Cd_Caixa = cupom.Cd_Caixa;
    r.No_Sangria = 0;
    r.Ic_Suprimento = false;
    r.Ic_AjusteTipoRecebimento = false;
    // The link repeats the coupon's printer, number and emission date, which tie the receipt to
    // this sale.
    VORecebimentoCupom& vinculo = *r.ObVORecebimentoCupom();
    vinculo.No_Impressora = cupom.No_Impressora;
    vinculo.No_CupomFiscal = cupom.No_CupomFiscal;
    vinculo.Dt_Emissao = cupom.Dt_Emissao();
    // A receipt its rules turn down without an error leaves the update to go on.
    recebimento.Incluir(false);
}
