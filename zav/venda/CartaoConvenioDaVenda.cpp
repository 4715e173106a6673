/*
 * Decides whether a sale paid with an agreement card may be stored, and fills its card-sale record
 * when it may. An approval already on the screen, or a fresh one from the card system, passes at
 * once; otherwise the card's pending count is weighed against its type's limit and the cashier is
 * asked. The authorization, the count and the final storing of values run through m_operacao,
 * whose false ends the attempt just as a refusal does. When the sale is not accepted, the coupon
 * record goes back to not concluded before control returns.
 */
#include "CartaoConvenioDaVenda.h"

#include "BOCartao.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOTipoCartao.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "CupomFiscal.h"
#include "Data.h"
#include "FormatoBR.h"
#include "MesclaDePendentes.h"
#include "OptionButton.h"
#include "Relogio.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOTipoCartao.h"
#include "VOVendaCartaoPorCupomFiscal.h"
#include "Variant.h"
#include "Vexo.h"

#include <QLineEdit>

namespace {
const QString OutraForma = QStringLiteral("Utilizar outra forma de pagamento?");
const QString AcertadaSemNota = QStringLiteral("ACERTADA(S/EMISSÃO N.F.");
}  // namespace

CartaoConvenioDaVenda::CartaoConvenioDaVenda(CupomFiscal& tela, Operacao operacao)
    : m_tela(tela), m_operacao(std::move(operacao))
{
}

bool CartaoConvenioDaVenda::autorizar()
{
    if (!aprovadaOuAceita()) {
        desfazerConclusaoDoRegistro();
        return false;
    }
    // The record is filled last because it copies the approval option and date, which
    // aprovadaOuAceita may have set a moment before.
    return m_operacao([&] { preencherVendaCartao(); });
}

// An approval of this sale given before is not asked again.
bool CartaoConvenioDaVenda::aprovadaOuAceita()
{
    auto& aprovado = m_tela.campo<OptionButton>("Ic_Aprovado");
    if (aprovado.isChecked())
        return true;
    bool autorizada = false;
    // A failure and a refusal part ways here: a failed call stops with no question asked, while a
    // refusal goes on to the pendency check.
    if (!m_operacao([&] { autorizada = m_tela.mObBOCupomFiscal().VendaCartaoConvenioAutorizada(); }))
        return false;
    if (!autorizada)
        return pendenciaAceita();
    aprovado.setValue(true);
    m_tela.campo<QLineEdit>("Dt_Aprovacao").setText(FormatoBR::data(Relogio::atual().agora(), QStringLiteral("dd/mm/yyyy")));
    return true;
}

// The card's pending sales count this one, stored with its first item.
bool CartaoConvenioDaVenda::pendenciaAceita()
{
    int32_t permitidas = 0;
    int32_t pendentes = 0;
    if (!m_operacao([&] {
            BOCartao& cartao = m_tela.mObBOCupomFiscal().ObBOVendaCartaoPorCupomFiscal().ObBOCartao();
            permitidas = cartao.ObBOTipoCartao().ObVO().Qt_PendenciasPermitidas;
            pendentes = cartao.QuantidadeDePendencias();
        }))
        return false;
    // This sale is already in pendentes, so the limit may be reached but not passed: with 2
    // allowed, 2 pending leads to the question, while 3 pending is refused and the message speaks
    // of 3 - 1 = 2 earlier ones.
    if (permitidas >= pendentes)
        return perguntarSeConclui();
    perguntarOutraForma(
        permitidas == 0
            ? QStringLiteral("Venda não autorizada, não é permitido pendencias. O cliente dispõe de outra forma de "
                             "pagamento?")
            : QStringLiteral("Venda não autorizada, não é permitido deixar esse valor pendente porque já existe ")
                  + FormatoBR::numero(double(pendentes - 1), QStringLiteral("###,###"))
                  + QStringLiteral(" pendencia(s) anterior(es). O cliente dispõe de outra forma de pagamento?"));
    return false;
}

bool CartaoConvenioDaVenda::perguntarSeConclui()
{
    // The second button is the default, so a plain Enter means No and leads on to the question
    // about another form of payment.
    if (CaixaMensagem::atual().mostrar(QStringLiteral("Venda não autorizada, apesar disso deseja concluir como venda "
                                                      "a crédito?"),
                                       QStringLiteral("Venda não autorizada, concluir?"), vbYesNo, vbQuestion,
                                       vbDefaultButton2)
        == vbYes)
        return true;
    perguntarOutraForma(QStringLiteral("O cliente dispõe de outra forma de pagamento?"));
    return false;
}

void CartaoConvenioDaVenda::perguntarOutraForma(const QString& texto)
{
    if (CaixaMensagem::atual().mostrar(texto, OutraForma, vbYesNo, vbQuestion, vbDefaultButton2) == vbYes)
        UtilizarOutraFormaDePagamento();
}

void CartaoConvenioDaVenda::UtilizarOutraFormaDePagamento()
{
    auto& condicoes = m_tela.campo<ComboBox>("Tp_Venda");
    condicoes.setListIndex(condicoes.findText(AcertadaSemNota));
    // Setting the text by code moves no focus, so the field's lost-focus handler is called by hand
    // for client 0 to take effect. The receive button is enabled before its click handler runs.
    m_tela.campo<QLineEdit>("Cd_Cliente").setText(QStringLiteral("0"));
    m_tela.Cd_Cliente_LostFocus();
    m_tela.campo<QWidget>("cmdReceberVenda").setEnabled(true);
    m_tela.cmdReceberVenda_Click();
    Relogio::atual().cederInterface();
}

void CartaoConvenioDaVenda::preencherVendaCartao()
{
    BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
    const VOCupomFiscal& vo = cupom.ObVO();
    VOVendaCartaoPorCupomFiscal& venda = cupom.ObBOVendaCartaoPorCupomFiscal().ObVO();
    const auto& tipos = m_tela.campo<ComboBox>("Cd_TipoCartao");
    const Variant aprovacao(m_tela.campo<QLineEdit>("Dt_Aprovacao").text());
    venda.Cd_PessoaUsuaria = Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    venda.No_CupomFiscal = vo.No_CupomFiscal;
    venda.No_Impressora = m_tela.No_CheckOutECF();
    venda.setDt_Emissao(vo.Dt_Emissao());
    // With nothing selected the index is negative and must not reach ItemData; the type is then
    // stored as 0.
    venda.Cd_TipoCartao = tipos.ListIndex() >= 0 ? tipos.ItemData(tipos.ListIndex()) : 0;
    venda.Cd_Cartao = int32_t(MesclaDePendentes::valorInicial(m_tela.campo<QLineEdit>("Cd_Cartao").text()));
    venda.Ic_Aprovado = m_tela.campo<OptionButton>("Ic_Aprovado").isChecked();
    // A sale accepted as a pendency can arrive without an approval date; text that is not a date
    // is stored as the zero date.
    venda.setDt_Aprovacao(aprovacao.ehData() ? aprovacao.paraData() : Data::zero());
}

void CartaoConvenioDaVenda::desfazerConclusaoDoRegistro()
{
    VOCupomFiscal& vo = m_tela.mObBOCupomFiscal().ObVO();
    vo.Ic_CupomConcluido = false;
    vo.Cd_Cfop = QStringLiteral("N");
}
