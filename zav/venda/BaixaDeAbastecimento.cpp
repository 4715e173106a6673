/*
 * Sells one pending dispensing by clearing the sale screen, writing its input fields, calling its
 * event handlers and concluding its item and payment steps. Both public methods first refuse when
 * the open coupon already has items, then share the helpers that choose the sale condition, load
 * the dispensing and open the payment. The quick sale gets its data as parameters, the automatic
 * one from the current row of a recordset. The only member is the reference to the screen; the
 * state of the sale lives in the screen's fields and in the coupon and receipt records reached
 * through it.
 */
#include "BaixaDeAbastecimento.h"

#include "BOConsultaCheque.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "BOTipoRecebimento.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "CupomFiscal.h"
#include "Data.h"
#include "EntradaDoItem.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOConsultaCheque.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VORecebimento.h"
#include "VOTipoRecebimento.h"
#include "Variant.h"
#include "VendaDoItem.h"
#include "Vexo.h"

#include <QScopeGuard>

namespace {

// Both texts are looked up among the entries of Tp_Venda, so they have to follow that list's
// wording.
const QString AcertadaSemNota = QStringLiteral("ACERTADA(S/EMISSÃO N.F.");
const QString CreditoPorPlaca = QStringLiteral("A CREDITO C/PLACA");

BOSistema& sistema()
{
    return Vexo::ObBOSistema();
}

QString dataCurta(const QDateTime& data)
{
    return FormatoBR::data(data, QStringLiteral("dd/mm/yy"));
}

}  // namespace

BaixaDeAbastecimento::BaixaDeAbastecimento(CupomFiscal& tela)
    : m_tela(tela)
{
}

// Resets the coupon record as well as the fields, so the input fields have to be written after
// this call.
void BaixaDeAbastecimento::limparTela()
{
    m_tela.LimparIdentificacaoCliente();
    m_tela.LimparItem();
    m_tela.LimparMSHLstItens();
    m_tela.LimparRecebimento();
    m_tela.mObBOCupomFiscal().ObVO().Default();
}

void BaixaDeAbastecimento::escolherCondicao(bool credito)
{
    auto& condicoes = m_tela.campo<ComboBox>("Tp_Venda");
    condicoes.setListIndex(condicoes.findText(credito ? CreditoPorPlaca : AcertadaSemNota));
}

// Asked before anything is cleared: clearing the record of a coupon the
// printer holds open would leave its items with no coupon to belong to.
bool BaixaDeAbastecimento::recusarCupomComItens()
{
    // Without a step in progress or a positive coupon number there is no open coupon to protect,
    // and the database is not queried.
    if (m_tela.AndamentoCupom() == 0 || m_tela.mObBOCupomFiscal().ObVO().No_CupomFiscal <= 0)
        return false;
    // Declared outside the block because Eof is asked after the connection has been closed.
    BOCupomFiscal::Recordset itens;
    {
        ConexaoAberta conexao(sistema().ObVO(), QStringLiteral("CupomFiscal.BaixaDeAbastecimento"));
        itens = m_tela.mObBOCupomFiscal().rsItens();
        conexao.fechar();
    }
    // An open coupon that has no items yet does not stop the sale; the caller goes on to clear it.
    if (itens->Eof())
        return false;
    CaixaMensagem::atual().mostrar(
        QStringLiteral("Existe um cupom aberto, por essa razão não é possível executar baixa automática."),
        QStringLiteral("Existe cupom aberto"), vbOKOnly, vbExclamation);
    return true;
}

bool BaixaDeAbastecimento::venderAbastecimento(uint8_t Cd_Bomba, int32_t Cd_Abastecimento)
{
    // The order matters: the dispensing is chosen only once VenderItemCmd has returned true, and a
    // false from either call ends the sale in both callers.
    return m_tela.m_venda->VenderItemCmd() && m_tela.m_entrada->escolherAbastecimento(Cd_Bomba, Cd_Abastecimento);
}

void BaixaDeAbastecimento::escolherTipoDeRecebimento(int32_t Cd_TipoRecebimento)
{
    auto& tipos = m_tela.campo<ComboBox>("Cd_TipoRecebimento");
    // Matches on the code stored with the entry, not on its text or position. When no entry
    // carries the code, the selection stays as it was.
    for (int i = 0; i < tipos.ListCount(); ++i)
        if (tipos.ItemData(i) == Cd_TipoRecebimento) {
            tipos.setListIndex(i);
            return;
        }
}

// The payment step of a settled sale opened for the receipt type.
void BaixaDeAbastecimento::receber(int32_t Cd_TipoRecebimento)
{
    // The code goes into the receipt record before the click handler runs and into the combo
    // afterwards. The record takes eight bits, so codes have to lie between 0 and 255.
    m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().setCd_TipoRecebimento(uint8_t(Cd_TipoRecebimento));
    m_tela.cmdReceberVenda_Click();
    escolherTipoDeRecebimento(Cd_TipoRecebimento);
}

bool BaixaDeAbastecimento::BaixaRapidaVenda(uint8_t pCd_Bomba, int32_t pCd_Abastecimento, int32_t pTp_Venda,
                                            int32_t pNo_Km, const QString& pCd_Veiculo, int32_t pCd_Cliente,
                                            int32_t pCd_TipoRecebimento, const QString& pCd_Cmc7Rec,
                                            const QString& pNm_IdDocumentoRec, const QDateTime& pDt_Recebimento)
{
    return relancarComFonte("CupomFiscal", "BaixaRapidaVenda", [&] {
        m_tela.setIc_BaixaAutomaticaEmAndamento(false);
        m_tela.show();
        Relogio::atual().cederInterface();
        if (recusarCupomComItens())
            return false;
        limparTela();
        // Sale types 11 to 19 are credit: 11 and 19 end the coupon without a payment step, while
        // 10 and 20 go through receber.
        const bool credito = pTp_Venda >= 11 && pTp_Venda <= 19;
        if (!credito)
            m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().setCd_TipoRecebimento(uint8_t(pCd_TipoRecebimento));
        m_tela.setTexto("Cd_Veiculo", pCd_Veiculo);
        m_tela.setTexto("No_Hodometro", QString::number(pNo_Km));
        m_tela.setTexto("Cd_Cliente", QString::number(pCd_Cliente));
        m_tela.setTexto("Tx_Desconto", QStringLiteral("0"));
        escolherCondicao(credito);
        m_tela.Cd_Veiculo_LostFocus();
        // Written a second time so that the caller's customer stands whatever the vehicle handler
        // has left in the field.
        m_tela.setTexto("Cd_Cliente", QString::number(pCd_Cliente));
        // A false here leaves before any payment has been entered.
        if (!venderAbastecimento(pCd_Bomba, pCd_Abastecimento) || !m_tela.Concluir(3))
            return false;
        m_tela.mObBOCupomFiscal().ObVO().Ic_BaixaAutomatica = false;
        if (credito) {
            m_tela.cmdTerminarCupom_Click();
            return true;
        }
        receber(pCd_TipoRecebimento);
        // The parameter is only a code; its record is read to learn whether the type is a cheque,
        // the one case in which pCd_Cmc7Rec is used.
        BOTipoRecebimento tipo;
        tipo.setObBOSistema(&sistema());
        tipo.ObVO().Cd_TipoRecebimento = pCd_TipoRecebimento;
        tipo.Consultar(false, false);
        if (tipo.ObVO().Fl_eCheque) {
            m_tela.setTexto("Cd_Cmc7Rec", pCd_Cmc7Rec);
            m_tela.Cd_Cmc7Rec_LostFocus();
        }
        // Date and amount are written after the cheque handler, so the caller's date and the
        // coupon's full net total are what step 4 finds.
        m_tela.setTexto("Dt_Recebimento", dataCurta(pDt_Recebimento));
        m_tela.setTexto("Vl_Recebimento",
                        FormatoBR::numero(m_tela.mObBOCupomFiscal().ObVO().Vl_TotalLiquido, QString()));
        m_tela.setTexto("Nm_IdDocumentoRec", pNm_IdDocumentoRec);
        m_tela.Concluir(4);
        return true;
    });
}

bool BaixaDeAbastecimento::BaixaAutomaticaVenda(db::Recordset& rs)
{
    m_tela.setIc_BaixaAutomaticaEmAndamento(true);
    // Lowers the flag on every way out: a refusal, a failed item, an exception or a finished sale.
    const auto fim = qScopeGuard([this] { m_tela.setIc_BaixaAutomaticaEmAndamento(false); });
    return relancarComFonte("CupomFiscal", "BaixaAutomaticaVenda", [&] {
        BOTipoRecebimento tipo;
        tipo.setObBOSistema(&sistema());
        // A row that is not released is sold as cash with maturity type 1, and its payment columns
        // are not read.
        const bool liberado = rs.valor(QStringLiteral("Ic_BaixaAutomatica")).paraBoolean();
        const auto pagamento = liberado ? TipoPagamentoEnum(rs.valor(QStringLiteral("No_TipoPagamento")).paraLong())
                                        : PagamentoDinheiro;
        const auto vencimento = liberado ? TipoVencimentoEnum(rs.valor(QStringLiteral("No_TipoVencimento")).paraLong())
                                         : TipoVencimentoEnum(1);
        if (recusarCupomComItens())
            return false;
        limparTela();
        const bool credito = pagamento == PagamentoCredito;
        int32_t Cd_TipoRecebimento = 0;
        if (!credito) {
            // No receipt code is read from the row, so the type is looked up by payment and
            // maturity type and its code taken from the record found.
            tipo.ObVO().No_TipoPagamento = pagamento;
            tipo.ObVO().No_TipoVencimento = vencimento;
            tipo.Consultar(false, true);
            Cd_TipoRecebimento = tipo.ObVO().Cd_TipoRecebimento;
            m_tela.mObBOCupomFiscal().ObBORecebimento().ObVO().setCd_TipoRecebimento(uint8_t(Cd_TipoRecebimento));
            escolherCondicao(false);
            const Variant desconto = rs.valor(QStringLiteral("Tx_DescontoAbastecimento"));
            m_tela.setTexto("Tx_Desconto", desconto.ehNull() ? QStringLiteral("0") : desconto.paraString());
        } else {
            // Credit identifies the sale by vehicle and odometer and gives no discount; a null
            // odometer is entered as 0.
            escolherCondicao(true);
            m_tela.setTexto("Cd_Veiculo", rs.valor(QStringLiteral("Cd_Veiculo")).paraString());
            const Variant hodometro = rs.valor(QStringLiteral("No_Hodometro"));
            m_tela.setTexto("No_Hodometro", hodometro.ehNull() ? QStringLiteral("0") : hodometro.paraString());
            m_tela.setTexto("Tx_Desconto", QStringLiteral("0"));
        }
        m_tela.Cd_Veiculo_LostFocus();
        if (!venderAbastecimento(uint8_t(rs.valor(QStringLiteral("Cd_Bomba")).paraLong()),
                                 rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong()))
            return false;
        m_tela.Concluir(3);
        if (!credito) {
            receber(Cd_TipoRecebimento);
            if (pagamento == PagamentoCheque) {
                // The handler has to run before Dt_Vencimento is read below, since the due date
                // comes from the cheque consultation and not from the row.
                m_tela.setTexto("Cd_Cmc7Rec", rs.valor(QStringLiteral("Cd_Cmc7")).paraString());
                m_tela.Cd_Cmc7Rec_LostFocus();
                const QDateTime hoje = Data::civil(Relogio::atual().agora().date());
                const QDateTime vence = m_tela.mObBOCupomFiscal().ObBORecebimento().ObBOConsultaCheque().ObVO().Dt_Vencimento;
                // The receipt date is never earlier than today: on 10 May a cheque due on 2 May is
                // entered with 10 May, one due on 20 May keeps 20 May.
                m_tela.setTexto("Dt_Recebimento", dataCurta(vence < hoje ? hoje : vence));
            }
            m_tela.setTexto("Vl_Recebimento",
                            FormatoBR::numero(m_tela.mObBOCupomFiscal().ObVO().Vl_TotalLiquido, QString()));
            m_tela.Concluir(4);
        }
        // Marked before the coupon is ended, so the record already carries the flag when
        // cmdTerminarCupom_Click runs.
        m_tela.mObBOCupomFiscal().ObVO().Ic_BaixaAutomatica = true;
        m_tela.cmdTerminarCupom_Click();
        return true;
    });
}
