/*
 * Sells one item on a coupon in fixed steps: special price, card sale record, item key,
 * commission, insert. Each step runs inside one retry wrapper, which repeats it after an
 * open-object error or, once the coupon has been saved, after an integrity violation. The steps
 * pass nothing to each other directly; they work on the records held by the shared coupon object.
 * Only the insert has something to take back, its ledger entry, and does so before it is tried
 * again.
 */
#include "VendaDeItem.h"

#include "BOCardex.h"
#include "BOCliente.h"
#include "BOCondEspecialPreco.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOItemCupomFiscal.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "Currency.h"
#include "Erro.h"
#include "RegistroDoCupom.h"
#include "VOCliente.h"
#include "VOCondEspecialPreco.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOFuncionario.h"
#include "VOItemCupomFiscal.h"
#include "VOProduto.h"

namespace {

// The integrity violations met in one sale by saving the coupon first.
constexpr int maxViolacoes = 2;

// The three kinds of credit sale for which the special price applies even without the company's
// option.
bool ehVendaACredito(Tp_VendaEnum tipo)
{
    return tipo == Tp_VendaACreditoCartao || tipo == Tp_VendaACreditoPlaca || tipo == Tp_VendaACreditoRequisicao;
}

}  // namespace

// The step must bear being run again from its start. The two limits differ in reach: open-object
// repeats are counted afresh for each step, so one step may run four times on that error alone,
// while violations are counted for the whole sale.
template <class F> auto VendaDeItem::passo(F&& corpo, const std::function<void()>& desfazer) -> decltype(corpo())
{
    int reaberturas = 0;
    for (;;) {
        try {
            return corpo();
        } catch (const Erro& e) {
            // Whatever comes next, the failed run leaves nothing behind.
            if (desfazer)
                desfazer();
            if (e.numero() == ErroNumero::ObjetoAberto && reaberturas < maxReaberturas) {
                ++reaberturas;
                continue;
            }
            // If the commission step has used up both violations, a first one in the insert goes
            // straight up. An open-object error beyond its limit also leaves here.
            if (e.numero() != ErroNumero::ViolacaoIntegridade || m_violacoes >= maxViolacoes)
                throw;
        }
        // The item's parent row may be missing: store the coupon, then again.
        ++m_violacoes;
        // Stands outside the try block, so a failure while saving the coupon goes up at once and
        // is not retried.
        m_cupom.Salvar(false, false);
    }
}

// The order matters: the price is settled before the commission and the insert, and the item gets
// the coupon's key before either uses it.
bool VendaDeItem::vender(bool Ic_BloquearVendaQuandoCardexForNegativo)
{
    m_violacoes = 0;
    if (aplicaCondicaoEspecial())
        passo([&] { m_cupom.VerificarCondicaoEspecialPreco(); });
    if (m_cupom.ObVO().Tp_Venda == Tp_VendaACreditoCartao)
        passo([&] { salvarVendaCartao(); });
    passo([&] { chaveDoItem(); });
    if (!passo([&] { return calcularComissao(); }))
        return false;
    return passo([&] { return incluirItem(Ic_BloquearVendaQuandoCardexForNegativo); },
                 [&] { desfazerLancamento(); });
}

// A customer code of 0 means no customer, hence no special price whatever the option or sale type.
bool VendaDeItem::aplicaCondicaoEspecial() const
{
    if (m_cupom.clienteMantido().ObVO().Cd_Cliente() == 0)
        return false;
    return m_cupom.sistema().ObBOEmpresaUsuaria().ObVO().Ic_ConsiderarCondEspecialVendaAcertada
           || ehVendaACredito(m_cupom.ObVO().Tp_Venda);
}

// Preparing belongs to the retried step, so after the coupon is saved the card record is filled
// again from it.
void VendaDeItem::salvarVendaCartao()
{
    RegistroDoCupom::prepararVendaCartao(m_cupom);
    m_cupom.vendaCartaoMantida().Salvar();
}

// Repeated for each item, since the coupon keeps one item object and its key must match the coupon
// being sold.
void VendaDeItem::chaveDoItem()
{
    BOItemCupomFiscal& item = m_cupom.ObBOItemCupomFiscal();
    const VOCupomFiscal& cupom = m_cupom.ObVO();
    item.setObBOSistema(m_cupom.ObBOSistema());
    item.ObVO().Cd_PessoaUsuaria = cupom.Cd_PessoaUsuaria;
    item.ObVO().No_CupomFiscal = cupom.No_CupomFiscal;
    item.ObVO().Dt_Emissao = cupom.Dt_Emissao();
}

bool VendaDeItem::calcularComissao()
{
    // A local copy, so a change made to it during the calculation would not reach the customer's
    // record.
    int32_t Cd_GrupoCliente = m_cupom.ObBOCliente().ObVO().Cd_GrupoCliente;
    const int32_t Cd_Funcao = m_cupom.ObBOFuncionario().ObVO().Cd_Funcao;
    return m_cupom.ObBOItemCupomFiscal().CalcularComissao(Cd_GrupoCliente, Cd_Funcao);
}

bool VendaDeItem::incluirItem(bool Ic_BloquearVendaQuandoCardexForNegativo)
{
    // A ledger number the record holds from before this attempt (a sale
    // rolled back, another item's) names no entry the attempt wrote.
    m_cupom.ObBOItemCupomFiscal().ObVO().Cd_LancamentoCardex = 0;
    return m_cupom.ObBOItemCupomFiscal().Incluir(m_cupom.ObVO().Tp_Venda, Ic_BloquearVendaQuandoCardexForNegativo,
                                                 false);
}

void VendaDeItem::desfazerLancamento()
{
    BOItemCupomFiscal& item = m_cupom.ObBOItemCupomFiscal();
    // Zero means the attempt wrote no entry; this relies on incluirItem clearing the number before
    // each insert.
    if (item.ObVO().Cd_LancamentoCardex == 0)
        return;
    item.ObBOCardex().Excluir();
    // Cleared so that undoing again cannot delete the same entry twice.
    item.ObVO().Cd_LancamentoCardex = 0;
}

void VendaDeItem::verificarCondicaoEspecialPreco()
{
    BOCondEspecialPreco condicao;
    condicao.setObBOSistema(m_cupom.ObBOSistema());
    const VOCliente& cliente = m_cupom.clienteMantido().ObVO();
    BOItemCupomFiscal& item = m_cupom.ObBOItemCupomFiscal();
    const Currency Vl_Preco = item.ObBOProduto().ObVO().Vl_Preco;
    // Discount 5 and surcharge 2 give a net rate of 3, so a price of 10 becomes 9.70. Equal rates
    // give 0 and leave pricing to the special condition.
    const Currency Tx_Desconto = cliente.Tx_DesNf - cliente.Tx_AcrNF;

    // A net surcharge is not applied as a rate: the condition alone prices.
    if (Tx_Desconto > Currency()) {
        item.ObVO().Vl_UnitVenda = precoComDesconto(Vl_Preco, Tx_Desconto);
    } else {
        VOCondEspecialPreco& chave = condicao.ObVO();
        chave.Cd_PessoaUsuaria = m_cupom.ObVO().Cd_PessoaUsuaria;
        chave.setCd_Cliente(m_cupom.ObVO().Cd_Cliente());
        chave.setCd_Produto(item.ObVO().Cd_Produto());
        try {
            condicao.Consultar(false);
        } catch (const Erro& e) {
            // Leaves before the difference below is worked out, so that field keeps its value too.
            if (e.numero() == ErroNumero::RegistroNaoEncontrado)
                return;  // no condition: the caller's price stays
            throw;
        }
        item.ObVO().Vl_UnitVenda = condicao.PrecoDeVenda(Vl_Preco);
    }
    // Negative when the item sells below the table price: 9.70 against 10.00 gives -0.30.
    item.ObVO().Vl_AltAut = item.ObVO().Vl_UnitVenda - item.ObVO().Vl_UnitTabela;
}

// The product is held in 128 bits because in 64 bits it would overflow for prices near a billion.
Currency VendaDeItem::precoComDesconto(const Currency& Vl_Preco, const Currency& Tx_Desconto)
{
    // Worked out exactly: price x (100 - rate) in 10^-8 units is a hundred
    // times the result, so 10^7 of them make one thousandth.
    const __int128 produto = static_cast<__int128>(Vl_Preco.unidades())
                             * (Currency::deInteiro(100) - Tx_Desconto).unidades();
    constexpr __int128 porMilesimo = 10'000'000;
    __int128 milesimos = produto / porMilesimo;
    const __int128 resto = produto % porMilesimo;
    // Comparing twice the remainder with the divisor finds a half without fractions. At 10
    // percent, 1.1250 gives exactly 1.0125 and stays at the even 1.012, while 1.1350 gives 1.0215
    // and goes up to 1.022.
    const __int128 dobro = 2 * (resto < 0 ? -resto : resto);
    if (dobro > porMilesimo || (dobro == porMilesimo && milesimos % 2 != 0))
        milesimos += produto < 0 ? -1 : 1;
    // A thousandth is ten of the currency's 10^-4 units.
    return Currency::deUnidades(static_cast<int64_t>(milesimos * 10));
}
