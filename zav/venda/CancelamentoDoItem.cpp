/*
 * Cancels one item of the open coupon, in the database and, when asked, on the fiscal printer. The
 * click handler asks for the item number and passes it to the screen's CancelarItem, then
 * refreshes totals, customer display and list whatever the outcome. The CancelarItem here does the
 * deletion inside a named transaction, which is committed only if all its steps have succeeded.
 */
#include "CancelamentoDoItem.h"

#include "BOCupomFiscal.h"
#include "BOSistema.h"
#include "CaixaDeEntrada.h"
#include "CaixaMensagem.h"
#include "CupomFiscal.h"
#include "Currency.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "ImpressoraFiscal.h"
#include "TabbedPages.h"
#include "VOCupomFiscal.h"
#include "VOSistema.h"
#include "Variant.h"
#include "Vexo.h"

#include <QScopeGuard>
#include <cmath>

namespace {

// The same name has to start and end the transaction, just as Conexao has to open and close the
// connection.
const QString Transacao = QStringLiteral("CancelarItem");
constexpr uint8_t PassoDosItens = 3;
constexpr uint8_t PassoDoPagamento = 4;
const QString Conexao = QStringLiteral("CupomFiscal.CancelarItem");

BOSistema& sistema()
{
    return Vexo::ObBOSistema();
}

}  // namespace

CancelamentoDoItem::CancelamentoDoItem(CupomFiscal& tela)
    : m_tela(tela)
{
}

// The inner block ends the busy state before the refresh. Errors are handled inside it, so
// atualizarTela also runs after a failure, a blank answer or a refusal.
void CancelamentoDoItem::cmdCancelarItem_Click()
{
    {
        const Formulario::BusyGuard ocupado(m_tela);
        try {
            if (m_tela.mObBOCupomFiscal().ObVO().No_CupomFiscal <= 0)
                CaixaMensagem::atual().mostrar(
                    QStringLiteral("Nao foi possivel cancelar o cupom porque nao existe cupom fiscal aberto. Para "
                                   "cancelar o ultimo cupom escolha: 'opcoes' -> 'cancelar ultima venda'."),
                    QStringLiteral("Nao existe cupom aberto"), vbOKOnly, vbCritical);
            else
                pedirNumero();
        } catch (...) {
            m_tela.tratar("cmdCancelarItem_Click");
        }
    }
    atualizarTela();
}

// The number asked for; a whole number from 0 to 255, a fraction rounded.
void CancelamentoDoItem::pedirNumero()
{
    const QString resposta = CaixaDeEntrada::perguntar(
        QStringLiteral("Digite o Número do item que voce gostaria de cancelar"), QStringLiteral("Cancelamento de item"));
    // A blank answer counts as giving up and shows no message.
    if (resposta.trimmed().isEmpty())
        return;
    const Variant numero(resposta);
    if (!numero.ehNumerico()) {
        CaixaMensagem::atual().mostrar(QStringLiteral("O Número do item digitado e invalido"),
                                       QStringLiteral("Item invalido"), vbOKOnly, vbExclamation);
        return;
    }
    // Under the default rounding mode ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    // So 255.4 is accepted as 255, while 255.5 becomes 256 and raises the overflow error, which
    // the click handler catches.
    const double inteiro = std::nearbyint(numero.paraDouble());
    if (inteiro < 0 || inteiro > 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
    // Model 1, which writes the summary map here, is refused when the printer is bound.
    m_tela.CancelarItem(uint8_t(inteiro), true);
}

// The coupon's totals, paid amount, display and list as the database now has them.
void CancelamentoDoItem::atualizarTela()
{
    try {
        BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
        // The sums are recalculated first because the net total shown next is read from the coupon
        // record.
        cupom.AtualizarSomaDosItens(TodosItens, true);
        m_tela.setTexto("Vl_TotalLiquido", FormatoBR::numero(cupom.ObVO().Vl_TotalLiquido, QString()));
        m_tela.setTexto("Vl_PagoCupom", FormatoBR::numero(cupom.ConsultarTotalRecebimentos(), QString()));
        // The customer sees the coupon without the item: what is still due
        // on the payment step, its subtotal on any other; a screen with no
        // coupon shows its step as before.
        auto situacao = uint8_t(m_tela.m_passos->currentIndex());
        // With a coupon open, step 2 is reported as 3, while step 4 stays 4.
        if (cupom.ObVO().No_CupomFiscal > 0 && situacao != PassoDoPagamento)
            situacao = PassoDosItens;
        m_tela.ComunicarComCliente(situacao);
        m_tela.AtualizarMSHLstItens();
    } catch (...) {
        m_tela.tratar("cmdCancelarItem_Click");
    }
}

// Runs the step again only for the ObjetoAberto error; other errors pass on at once. The first run
// is not counted as a repetition, so a limit of 3 would allow four runs. A step has to bear being
// restarted from its beginning.
template <class F>
void CancelamentoDoItem::repetindo(F&& passo)
{
    for (int vezes = 0;; ++vezes) {
        try {
            passo();
            return;
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ObjetoAberto || vezes >= RepeticoesDeObjetoAberto)
                throw;
        }
    }
}

void CancelamentoDoItem::CancelarItem(uint8_t No_Item, bool Ic_CancelarNoECF)
{
    bool sucesso = false;
    try {
        BOCupomFiscal& cupom = m_tela.mObBOCupomFiscal();
        repetindo([] { sistema().AbrirConexao(Conexao); });
        repetindo([] { sistema().ObVO().IniciarTransacao(Transacao); });
        bool excluido = false;
        repetindo([&] { excluido = cupom.ExcluirItem(No_Item); });
        if (excluido) {
            // The printer is called after the deletion but before the commit, so a printer error
            // still undoes the deletion.
            if (Ic_CancelarNoECF)
                repetindo([&] { m_tela.mObBOImpressora().CancelarVendaItemEspecifico(No_Item); });
            repetindo([&] {
                m_tela.setTexto("Vl_PagoCupom", FormatoBR::numero(cupom.ConsultarTotalRecebimentos(), QString()));
                m_tela.Vl_PagoCupom_Change();
            });
            // Set last, so an exception in an earlier step leads to the rollback below, as does an
            // ExcluirItem that returns false.
            sucesso = true;
        }
    } catch (...) {
        m_tela.tratar("CancelarItem");
    }
    if (sucesso) {
        sistema().ObVO().GravarTransacao(Transacao);
    } else {
        sistema().ObVO().CancelarTransacao(Transacao);
        // The rows cached while the item was deleted no longer hold.
        m_tela.mObBOCupomFiscal().setIc_adoRsItensAtualizado(false);
    }
    // The list is reloaded once the transaction has ended, so it shows the final outcome, and
    // before this method closes its connection.
    m_tela.AtualizarMSHLstItens();
    sistema().FecharConexao(Conexao);
    m_tela.ComunicarComCliente(uint8_t(m_tela.m_passos->currentIndex()));
}
