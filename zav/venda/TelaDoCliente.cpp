/*
 * Works out the customer's two lines from the field texts alone, with no state kept between calls.
 * The situation picks the builder: identification, item or payment. The builder's result then
 * passes one closing rule, which may put the company message in its place. Field texts arrive as
 * typed, so each builder decides for itself what counts as filled and what is a number.
 */
#include "TelaDoCliente.h"

#include "Enumeracoes.h"
#include "FormatoBR.h"
#include "TextosECF.h"
#include "Variant.h"

namespace {

const QString PadraoDinheiro = QStringLiteral("###,###,##0.00");
const QString PadraoQuantidade = QStringLiteral("###,##0.0##");

// The comparison is exact: "0" counts as not filled, while "0,00" or a lone blank counts as
// filled.
bool preenchido(const QString& texto)
{
    return !texto.isEmpty() && texto != QLatin1String("0");
}

QString dinheiro(const Currency& valor)
{
    return FormatoBR::numero(valor, PadraoDinheiro);
}

// A field's text in the pattern; a text that is no number stays as typed.
QString formatado(const QString& texto, const QString& padrao)
{
    const Variant v(texto);
    return v.ehNumerico() ? FormatoBR::numero(v.paraDouble(), padrao) : texto;
}

}  // namespace

TelaDoCliente::Linhas TelaDoCliente::linhas(uint8_t situacao, const Campos& campos, const Linhas& atuais)
{
    // Starting from the lines on show is what lets an unknown situation leave them standing.
    Linhas novas = atuais;
    switch (situacao) {
    case 0:
        if (campos.Cd_Veiculo.isEmpty() && campos.Nm_IdCliente.isEmpty())
            novas = {QStringLiteral("CAIXA LIVRE"), QStringLiteral("PRÓXIMO CLIENTE")};
        else
            novas = {campos.Nm_Pessoa.trimmed(), identificacao(campos)};
        break;
    case 1:
    case 2: novas = {campos.Nm_Pessoa.trimmed(), identificacao(campos)}; break;
    case 3: novas = doItem(campos); break;
    case 4: novas = doPagamento(campos); break;
    default: break;
    }
    // A line of a few letters alone says nothing to the customer.
    if (novas.primeira.trimmed().isEmpty() && novas.segunda.trimmed().size() <= 4)
        novas = {campos.Ds_MensagemZAV, QString()};
    return novas;
}

// The plate and the customer's own id of the vehicle, each as typed.
QString TelaDoCliente::identificacao(const Campos& campos)
{
    // Blanks are trimmed for the test alone; the text returned keeps them.
    if (campos.Cd_Veiculo.trimmed().isEmpty())
        return campos.Nm_IdCliente;
    if (campos.Nm_IdCliente.trimmed().isEmpty())
        return campos.Cd_Veiculo;
    return campos.Cd_Veiculo + QStringLiteral(" - ") + campos.Nm_IdCliente;
}

TelaDoCliente::Linhas TelaDoCliente::doItem(const Campos& campos)
{
    // With no product keyed yet, the running subtotal takes the second line.
    if (campos.Nm_Produto.trimmed().isEmpty())
        return {campos.Ds_MensagemZAV, QStringLiteral("SUB-TOTAL ") + dinheiro(campos.Vl_TotalCupom)};
    QString segunda;
    if (preenchido(campos.Qt_Unidade))
        segunda += quantidadeCobrada(campos);
    // The sign needs both sides: quantity 2, price 3,50 and total 7,00 read "2,0 X 3,50 = 7,00",
    // while a price alone stands without it.
    if (preenchido(campos.Qt_Unidade) && preenchido(campos.Vl_UnitTabela))
        segunda += QStringLiteral(" X ");
    if (preenchido(campos.Vl_UnitTabela))
        segunda += campos.Vl_UnitTabela;
    // The dispensing's entry begins with its amount, right-aligned in 14.
    const QString valor = campos.Vl_Total.left(14).trimmed();
    if (!valor.isEmpty() && !campos.Vl_UnitTabela.isEmpty())
        segunda += QStringLiteral(" = ");
    segunda += valor;
    return {campos.Nm_Produto.trimmed(), segunda};
}

// Beside the total the printer charges, the quantity it charges: a
// service's whole units (2,5 goes as 3); goods and fuel as typed.
QString TelaDoCliente::quantidadeCobrada(const Campos& campos)
{
    const Variant quantidade(campos.Qt_Unidade);
    // A quantity that is not a number cannot be rounded to whole units, so it also takes this way
    // and is shown as typed.
    if (campos.No_Tipo != TipoServicos || !quantidade.ehNumerico())
        return formatado(campos.Qt_Unidade, PadraoQuantidade);
    const Variant preco(campos.Vl_UnitTabela);
    // A price that is not a number counts as zero here, so half-typed text is not converted.
    const Currency tabela = preco.ehNumerico() ? preco.paraCurrency() : Currency();
    return FormatoBR::numero(TextosECF::quantidadeCobrada(quantidade.paraDouble(), tabela, TipoServicos),
                             PadraoQuantidade);
}

TelaDoCliente::Linhas TelaDoCliente::doPagamento(const Campos& campos)
{
    const Currency troco = Variant(campos.Vl_TrocoCupom).paraCurrency();
    const Currency pago = Variant(campos.Vl_PagoCupom).paraCurrency();
    // The change field is negative while money is due. For a purchase of 100,00, 60,00 paid gives
    // -40,00 and the line "TOTAL DEVIDO:40,00"; 120,00 paid gives 20,00 and shows purchase and
    // change. The test on the amount paid keeps a change of zero with nothing paid from reading as
    // a settled purchase.
    if (troco >= Currency() && pago > Currency())
        return {QStringLiteral("TOTAL COMPRA:") + dinheiro(campos.Vl_TotalLiquidoCupom),
                QStringLiteral("TROCO:") + dinheiro(troco)};
    Linhas linhas{QStringLiteral("TOTAL DEVIDO:") + dinheiro(-troco), QString()};
    // Until an amount is keyed, the second line stays empty whatever payment type is chosen.
    if (campos.Vl_Recebimento.isEmpty())
        return linhas;
    const QString valor = QStringLiteral(" ") + formatado(campos.Vl_Recebimento, PadraoDinheiro);
    // The first six letters decide, in either case, so "Cartao debito" shows as "CARTÃO" without
    // the rest of its name. Other types show up to 20 characters of theirs.
    if (campos.Cd_TipoRecebimento.left(6).toUpper() == QLatin1String("CARTAO"))
        linhas.segunda = QStringLiteral("PAGAMENTO EM: CARTÃO") + valor;
    else
        linhas.segunda = QStringLiteral("PAGAMENTO EM:") + campos.Cd_TipoRecebimento.trimmed().left(20) + valor;
    return linhas;
}
