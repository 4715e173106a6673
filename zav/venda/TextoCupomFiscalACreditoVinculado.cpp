/*
 * Puts the voucher together as a list of finished lines and joins them into one text. The sale
 * type chooses between the plate form and the card form, and both end with a rule and the company
 * message. Widths, rules and customer lines come from the shared line builder, which also hands
 * over the coupon. The item rows are the part read here under a connection of their own.
 */
#include "TextoCupomFiscalACreditoVinculado.h"

#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "Vexo.h"

namespace {

QString aDireita(const QString& texto, int16_t largura)
{
    return LinhasDoCupom::ajustado(texto, largura, QStringLiteral(" "), 1);
}

}  // namespace

TextoCupomFiscalACreditoVinculado::TextoCupomFiscalACreditoVinculado(BOCupomFiscal& cupom,
                                                                     ImpressoraFiscal& impressora,
                                                                     const QString& Vl_LimCredRes)
    : m_linhas(cupom, impressora, Vl_LimCredRes)
{
}

QString TextoCupomFiscalACreditoVinculado::texto() const
{
    QStringList linhas;
    // A sale of another type adds no lines here, so its text is just the rule and the message.
    if (m_linhas.registro().Tp_Venda == Tp_VendaACreditoPlaca)
        linhas = creditoPlaca();
    else if (m_linhas.registro().Tp_Venda == Tp_VendaACreditoCartao)
        linhas = creditoCartao();
    // Unlike the closing text, the message is cut to the paper and keeps
    // its accents.
    linhas << m_linhas.regua() << m_linhas.centrada(Vexo::ObBOEmpresaUsuaria().ObVO().Ds_MensagemZAV);
    // Nothing is put between the pieces, so each one has to bring its own line ending or full
    // width.
    return linhas.join(QString());
}

QString TextoCupomFiscalACreditoVinculado::valorTotal() const
{
    // Both forms take their total from here: the net one, not the sum of the item amounts.
    return m_linhas.linha(QStringLiteral("VALOR TOTAL: ") + FormatoBR::moeda(m_linhas.registro().Vl_TotalLiquido));
}

QStringList TextoCupomFiscalACreditoVinculado::creditoPlaca() const
{
    const VOCupomFiscal& r = m_linhas.registro();
    const VOCliente& c = m_linhas.cliente();
    QStringList linhas{m_linhas.linha(QStringLiteral("IMPRESSORA.: ") + QString::number(r.No_Impressora)),
                       m_linhas.linha(QStringLiteral("CUPOM FISC.: ") + QString::number(r.No_CupomFiscal)),
                       valorTotal(), m_linhas.regua(),
                       m_linhas.linha(LinhasDoCupom::codigoENome(QStringLiteral("CLIENTE....: "), r.Cd_Cliente(),
                                                                 c.Nm_Pessoa))};
    if (m_linhas.formaConhecida())
        linhas << m_linhas.saldo();
    if (c.Fl_DigCampoExtraCF != NaoDigitarCampoExtra)
        linhas << m_linhas.campoExtra();
    if (m_linhas.mostraVeiculo())
        linhas << m_linhas.veiculo();
    // The rows are read before the payment form is tested, so a failure in reading them is raised
    // even for a voucher that would not list them.
    const QStringList itens = this->itens();
    linhas << m_linhas.regua();
    // Without a known payment form the voucher stops after this rule: no items, due date,
    // acknowledgement or closing name.
    if (!m_linhas.formaConhecida())
        return linhas;
    // Each heading is as wide as its paper form, 43 or 48 characters. Any width other than 43
    // takes the wider one, the same choice the item line makes, so the two must change together.
    const QString cabecalho = m_linhas.colunas() == 43
                                  ? QStringLiteral("Descricao           Quant.   Preco    Valor")
                                  : QStringLiteral("Descricao                Quant.   Preco    Valor");
    linhas << m_linhas.linha(cabecalho) << m_linhas.regua() << itens << m_linhas.regua()
           << m_linhas.funcionariosEVencimento() << m_linhas.reconhecimentoDaDivida() << m_linhas.emBranco()
           << m_linhas.centrada(c.Nm_Pessoa);
    return linhas;
}

QStringList TextoCupomFiscalACreditoVinculado::creditoCartao() const
{
    QStringList linhas{valorTotal(), m_linhas.regua()};
    // The card's names stand where the plate form has the customer's code and name.
    linhas << m_linhas.nomesDoCartao();
    if (m_linhas.mostraVeiculo())
        linhas << m_linhas.veiculo();
    // The name under the acknowledgement is the card holder's, while the plate form closes with
    // the customer's.
    if (m_linhas.formaConhecida())
        linhas << m_linhas.funcionariosEVencimento() << m_linhas.reconhecimentoDaDivida() << m_linhas.emBranco()
               << m_linhas.centrada(m_linhas.nomeDoTitular());
    return linhas;
}

QStringList TextoCupomFiscalACreditoVinculado::itens() const
{
    ConexaoAberta conexao(Vexo::ObBOSistema().ObVO(), QStringLiteral("CupomFiscal.TextoCupomFiscalACreditoVinculado"));
    BOCupomFiscal::Recordset rs = m_linhas.cupom().rsItens();
    QStringList linhas;
    // Both flags are set together when the set is empty, and then there is no first row to move
    // to. Otherwise the reading starts at the first row, wherever the cursor was left.
    if (!rs->BOF() || !rs->Eof())
        rs->MoveFirst();
    for (; !rs->Eof(); rs->MoveNext())
        linhas << item(rs->valor(QStringLiteral("Nm_Produto")).paraString(),
                       rs->valor(QStringLiteral("Qt_Unidade")).paraDouble(),
                       rs->valor(QStringLiteral("Vl_UnitVenda")).paraDouble());
    // The rows have all been turned into text by now, so the list outlives the connection.
    conexao.fechar();
    return linhas;
}

// Exactly W wide on both paper forms; the amount is worked out here, not
// read from the item.
QString TextoCupomFiscalACreditoVinculado::item(const QString& Nm_Produto, double Qt_Unidade,
                                                double Vl_UnitVenda) const
{
    // The columns and their blanks add up to the paper: 16 + 1 + 10 + 1 + 6 + 1 + 8 = 43, or 48
    // with a name of 21. A change in one column has to be made up in another and in the heading. A
    // quantity of 2 at 3,50 gives an amount of 7,00.
    return LinhasDoCupom::ajustado(Nm_Produto, m_linhas.colunas() == 43 ? 16 : 21) + QStringLiteral(" ")
           + aDireita(FormatoBR::numero(Qt_Unidade, QStringLiteral("###0.00000")), 10) + QStringLiteral(" ")
           + aDireita(FormatoBR::numero(Vl_UnitVenda, QStringLiteral("#,##0.000")), 6) + QStringLiteral(" ")
           + aDireita(FormatoBR::numero(Vl_UnitVenda * Qt_Unidade, QStringLiteral("##,##0.00")), 8);
}
