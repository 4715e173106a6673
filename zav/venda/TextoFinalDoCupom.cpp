/*
 * Builds the text that closes a coupon as one string: a header with the program's hash and the
 * fuel dispensings, a body that depends on the sale type, and a footer with the company message.
 * Settled sales print customer data under the printer record's flag and lay their fields out for a
 * fixed width. Credit sales print the customer or card names regardless of that flag and add the
 * debt acknowledgement when the payment form is known. Line widths and the coupon's related
 * objects are reached through the shared line builder.
 */
#include "TextoFinalDoCupom.h"

#include "BOCidade.h"
#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOLogradouro.h"
#include "BOModuloTexto.h"
#include "BOSistema.h"
#include "BOTipoLogradouro.h"
#include "BOUF.h"
#include "FormatoBR.h"
#include "VOCidade.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOECF.h"
#include "VOEmpresaUsuaria.h"
#include "VOLogradouro.h"
#include "VOSistema.h"
#include "VOTipoLogradouro.h"
#include "VOUF.h"
#include "Vexo.h"

namespace {

// The settled sales' lines are laid out for 48 columns whatever the paper.
constexpr int16_t LarguraAcertada = 48;

QString digitosEmOito(int32_t numero)
{
    // Fixed at eight columns so that the clerks' line adds up: 13 + 8 + 6 + 13 + 8 = 48.
    return LinhasDoCupom::ajustado(QString::number(numero), 8);
}

}  // namespace

TextoFinalDoCupom::TextoFinalDoCupom(BOCupomFiscal& cupom, ImpressoraFiscal& impressora, const VOECF& ecf,
                                     const QString& Vl_LimCredRes)
    : m_linhas(cupom, impressora, Vl_LimCredRes), m_imprimirCliente(ecf.Ic_ImprimirNomeCnpjEnderecoFinalCupom)
{
}

QString TextoFinalDoCupom::texto() const
{
    return cabecalho() + corpo() + rodape();
}

QString TextoFinalDoCupom::cabecalho() const
{
    // The dispensings' text is given the paper's width and goes in as it comes, without passing
    // through the line builder.
    return m_linhas.linha(Vexo::ObBOSistema().ObVO().Ds_Md5PAFECF) + m_linhas.emBranco()
           + m_linhas.cupom().ObterRelacaoAbastecimentos(m_linhas.colunas()) + m_linhas.regua();
}

QString TextoFinalDoCupom::corpo() const
{
    QStringList linhas;
    switch (m_linhas.registro().Tp_Venda) {
    case Tp_VendaAcertadaSemEmissaoNF:
        linhas = acertadaSemNota();
        break;
    case Tp_VendaAcertadaComEmissaoNF:
        linhas = acertadaComNota();
        break;
    case Tp_VendaACreditoPlaca:
        linhas = creditoPlaca();
        break;
    case Tp_VendaACreditoCartao:
        linhas = creditoCartao();
        break;
    // Any other sale type has an empty body, and the header is followed directly by the footer.
    default:
        break;
    }
    QString texto = linhas.join(QString());
    // The company's own closing text goes in as written.
    if (m_linhas.registro().Tp_Venda == Tp_VendaAcertadaSemEmissaoNF)
        texto += Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Ds_TextoFinalCF;
    return texto;
}

QString TextoFinalDoCupom::rodape() const
{
    const QString mensagem = Vexo::RetirarAcentos(Vexo::ObBOEmpresaUsuaria().ObVO().Ds_MensagemZAV);
    // A message that fills the paper or runs past it goes in whole, neither centred nor cut: on 48
    // columns, 47 characters are centred and 48 go as they are.
    return m_linhas.regua() + (mensagem.size() < m_linhas.colunas() ? m_linhas.centrada(mensagem) : mensagem);
}

QString TextoFinalDoCupom::campo(const QString& rotulo, const QString& valor) const
{
    // The labels passed in are 13 characters long, and with 35 for the value they make the 48
    // columns of the settled form. A new label has to keep that length.
    return m_linhas.linha(rotulo + LinhasDoCupom::ajustado(valor, 35));
}

QString TextoFinalDoCupom::veiculoDigitado() const
{
    // Plate and odometer come from the coupon's own record, as entered for this sale.
    return m_linhas.placaEHodometro(m_linhas.registro().Cd_Veiculo, digitosEmOito(m_linhas.registro().No_Km));
}

// Each separator is decided by the text built so far, so a missing part
// still lets the separators after it through.
QString TextoFinalDoCupom::endereco() const
{
    BOCliente& cliente = m_linhas.cupom().ObBOCliente();
    BOLogradouro& logradouro = cliente.ObBOLogradouro();
    const QString tipo = logradouro.ObBOTipoLogradouro().ObVO().Ds_AbreviadoTipoLogradouro.trimmed();
    const QString rua = logradouro.ObVO().Nm_Logradouro.trimmed();
    const int32_t numero = cliente.ObVO().No_Imovel;
    const QString complemento = cliente.ObVO().Ds_Complemento.trimmed();
    // A house number of zero counts as missing. The empty result is what makes the caller leave
    // the address line out.
    if (tipo.isEmpty() && rua.isEmpty() && numero == 0 && complemento.isEmpty())
        return {};
    // Type "R", street "das Flores", number 120 and complement "ap 3" give "R.das Flores, 120 ap
    // 3". Without the type it starts at the street; without the street it reads "R., 120 ap 3".
    QString endereco = tipo;
    if (!endereco.isEmpty())
        endereco += QStringLiteral(".");
    endereco += rua;
    if (!endereco.isEmpty())
        endereco += QStringLiteral(", ");
    endereco += FormatoBR::numero(static_cast<double>(numero), QStringLiteral("###,###,###"));
    if (!endereco.isEmpty())
        endereco += QStringLiteral(" ");
    return endereco + complemento;
}

QStringList TextoFinalDoCupom::acertadaSemNota() const
{
    const VOCupomFiscal& r = m_linhas.registro();
    const VOCliente& c = m_linhas.cliente();
    // On this printer model the address and the CNPJ/CPF lines are left out; name and city still
    // print.
    const bool itautec = Vexo::ObBOSistema().ObVO().Cd_ModeloECF == ModeloItautecECFIF3EII;
    const QString endereco = this->endereco();
    const QString cidade = m_linhas.cupom().ObBOCliente().ObBOLogradouro().ObBOCidade().ObVO().Nm_Cidade;
    QStringList linhas;
    if (!c.Nm_Pessoa.trimmed().isEmpty() && m_imprimirCliente)
        linhas << campo(QStringLiteral("CLIENTE....: "), c.Nm_Pessoa);
    if (!itautec && m_imprimirCliente && !endereco.trimmed().isEmpty())
        linhas << campo(QStringLiteral("ENDERECO...: "), endereco);
    // The state is reached through the city, so it is looked up once a city is known to be there.
    if (!cidade.isEmpty() && m_imprimirCliente) {
        const QString uf =
            m_linhas.cupom().ObBOCliente().ObBOLogradouro().ObBOCidade().ObBOUF().ObVO().Ds_SiglaUF;
        linhas << campo(QStringLiteral("CIDADE.....: "), cidade + QStringLiteral("/") + uf);
    }
    // Digits alone decide whether the number is filled, so a mask of dots and dashes with nothing
    // typed in it prints no line. The line itself keeps the punctuation.
    if (!itautec && m_imprimirCliente && !BOModulo::RetiraCaracteresNaoNumericos(c.Cd_CgcCpf).isEmpty())
        linhas << campo(QStringLiteral("CNPJ/CPF...: "), c.Cd_CgcCpf);
    // From here on the customer flag no longer matters: the state registration, the typed
    // identification and the vehicle print whenever they are filled.
    if (!c.Cd_IEstRg.trimmed().isEmpty())
        linhas << campo(QStringLiteral("IN.ESTADUAL: "), c.Cd_IEstRg);
    if (!r.Nm_IdCliente.trimmed().isEmpty())
        linhas << m_linhas.linha(LinhasDoCupom::ajustado(r.Nm_IdCliente, LarguraAcertada));
    // Either a plate or a positive odometer reading is enough; with neither, the line is dropped.
    if (m_linhas.mostraVeiculo() && (!r.Cd_Veiculo.trimmed().isEmpty() || r.No_Km > 0))
        linhas << veiculoDigitado();
    // The gap is the 48-column form's even on narrower paper.
    linhas << m_linhas.linha(QStringLiteral("FUNC.CAIXA.: ") + digitosEmOito(r.Cd_Funcionario) + QString(6, u' ')
                             + QStringLiteral("FUNC.VEND..: ") + digitosEmOito(r.Cd_Vendedor));
    return linhas;
}

QStringList TextoFinalDoCupom::acertadaComNota() const
{
    QStringList linhas;
    if (m_imprimirCliente)
        linhas << campo(QStringLiteral("CLIENTE....: "), m_linhas.cliente().Nm_Pessoa);
    // Unlike the sale without an invoice, the vehicle line is not tested for content here and
    // prints even when plate and odometer are empty.
    if (m_linhas.mostraVeiculo())
        linhas << veiculoDigitado();
    // The zeros in the pattern keep the invoice number at six digits or more: 1234 prints as
    // 001.234.
    linhas << m_linhas.linha(QStringLiteral("NOTA FISCAL: ")
                             + FormatoBR::numero(static_cast<double>(m_linhas.registro().No_NF),
                                                 QStringLiteral("000,000")));
    return linhas;
}

QStringList TextoFinalDoCupom::creditoPlaca() const
{
    const VOCliente& c = m_linhas.cliente();
    QStringList linhas{m_linhas.linha(
        LinhasDoCupom::codigoENome(QStringLiteral("CLIENTE....: "), m_linhas.registro().Cd_Cliente(), c.Nm_Pessoa))};
    // The payment form is tested twice because the extra field and the vehicle, which do not
    // depend on it, stand between the balance and the acknowledgement.
    if (m_linhas.formaConhecida())
        linhas << m_linhas.saldo();
    if (c.Fl_DigCampoExtraCF != NaoDigitarCampoExtra)
        linhas << m_linhas.campoExtra();
    if (m_linhas.mostraVeiculo())
        linhas << m_linhas.veiculo();
    if (m_linhas.formaConhecida())
        linhas << m_linhas.funcionariosEVencimento() << m_linhas.reconhecimentoDaDivida()
               << m_linhas.centrada(c.Nm_Pessoa);
    return linhas;
}

QStringList TextoFinalDoCupom::creditoCartao() const
{
    // The card's names open the list whether or not the payment form is known.
    QStringList linhas = m_linhas.nomesDoCartao();
    if (m_linhas.mostraVeiculo())
        linhas << m_linhas.veiculo();
    // The debtor named under the acknowledgement is the card holder, where the plate sale names
    // the customer.
    if (m_linhas.formaConhecida())
        linhas << m_linhas.funcionariosEVencimento() << m_linhas.reconhecimentoDaDivida()
               << m_linhas.centrada(m_linhas.nomeDoTitular());
    return linhas;
}
