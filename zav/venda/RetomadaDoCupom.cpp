#include "RetomadaDoCupom.h"

#include "BOCupomFiscal.h"
#include "BOECF.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Data.h"
#include "Erro.h"
#include "Erros.h"
#include "ImpressoraFiscal.h"
#include "Recordset.h"
#include "VOCupomFiscal.h"
#include "VOECF.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

namespace {
const QString Rotulo = QStringLiteral("CupomFiscal.RetomarCupomDaImpressora");
}

RetomadaDoCupom::RetomadaDoCupom(BOSistema& sistema, ImpressoraFiscal& impressora, BOECF& registro)
    : m_sistema(sistema), m_impressora(impressora), m_registro(registro)
{
}

RetomadaDoCupom::Destino RetomadaDoCupom::avaliar(BOCupomFiscal& cupom, uint8_t No_CheckOut,
                                                  const QDateTime& Dt_Movimento)
{
    if (!m_impressora.CupomFiscalEstaAberto())
        return Destino::Nenhum;
    ConexaoAberta conexao(m_sistema.ObVO(), Rotulo);
    m_grandeTotalDoRegistro = grandeTotalDoRegistro(No_CheckOut);
    VOCupomFiscal& vo = cupom.ObVO();
    vo.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.No_Impressora = No_CheckOut;
    vo.No_CupomFiscal = m_impressora.No_Cupom();
    Destino destino = Destino::Retomar;
    try {
        cupom.ConsultarNoMovimento(Dt_Movimento);
        destino = comparar(cupom);
    } catch (...) {
        // The run ended between the printer's opening and the row's.
        if (Erro::atual().numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
    }
    conexao.fechar();
    return destino;
}

// Every item the database stored moved the printer's row to the printer's
// grand total; what the printer reached beyond it, within this coupon, are
// items it never stored. Receipts are stored only after the printer took
// their line, so the printer's payments match them, the change (a negative
// receipt) aside; a card's receipt, stored before its request, went with
// the undo of its pending operation, which the load runs first.
RetomadaDoCupom::Destino RetomadaDoCupom::comparar(BOCupomFiscal& cupom)
{
    const Currency grandeTotal = m_impressora.Vl_GTotal();
    const Currency subtotal = m_impressora.Vl_SubTotal();
    const Currency alem = grandeTotal - m_grandeTotalDoRegistro;
    // A grand total apart by more than this coupon holds is another story:
    // the printer's identity check tells it.
    if (alem < Currency() || alem > subtotal)
        return Destino::Retomar;
    const bool fechamento = m_impressora.FechamentoDoCupomIniciado();
    cupom.AtualizarSomaDosItens(TodosItens, true);
    // Once struck, the printer's total carries the coupon's discount, which
    // the row learns only at the conclusion.
    const bool itensDiferem = !fechamento && subtotal != cupom.ObVO().Vl_TotalLiquido;
    // A credit sale's one payment line is its whole total, kept in no receipt.
    const int32_t venda = cupom.ObVO().Tp_Venda;
    const bool aCredito = venda >= 10 && venda <= 19;
    const bool pagamentosDiferem = !aCredito && pagoNaImpressora(m_impressora) != recebidoNoBanco(cupom);
    if (alem > Currency() || itensDiferem || pagamentosDiferem) {
        if (alem > Currency())
            m_grandeTotalAcertado = grandeTotal;
        return Destino::Cancelar;
    }
    if (cupom.ObVO().Ic_CupomConcluido)
        reabrirRegistro(cupom);
    return fechamento ? Destino::RetomarNoPagamento : Destino::Retomar;
}

Currency RetomadaDoCupom::grandeTotalDoRegistro(uint8_t No_CheckOut)
{
    VOECF& vo = m_registro.ObVO();
    vo.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.No_Impressora = No_CheckOut;
    m_registro.Consultar(false);
    return vo.Vl_GTotal();
}

Currency RetomadaDoCupom::pagoNaImpressora(ImpressoraFiscal& impressora)
{
    return impressora.FechamentoDoCupomIniciado() ? impressora.ValorPagoCupom() : Currency();
}

Currency RetomadaDoCupom::recebidoNoBanco(BOCupomFiscal& cupom)
{
    db::Recordset rs = cupom.adorsRecebimentos();
    Currency soma;
    for (; !rs.Eof(); rs.MoveNext())
        if (const Currency valor = rs.valor(QStringLiteral("Vl_Recebimento")).paraCurrency(); valor > Currency())
            soma += valor;
    return soma;
}

// The conclusion stores its row before the printer finishes the coupon: a
// run that stopped between the two leaves the row concluded over a coupon
// the printer still holds open.
void RetomadaDoCupom::reabrirRegistro(BOCupomFiscal& cupom)
{
    VOCupomFiscal& vo = cupom.ObVO();
    vo.Ic_CupomConcluido = false;
    vo.Cd_Cfop = QStringLiteral("N");
    cupom.Salvar(false, false);
}

void RetomadaDoCupom::acertarGrandeTotal()
{
    if (m_grandeTotalAcertado != Currency())
        m_registro.AtualizarValorGT(m_grandeTotalAcertado);
}
