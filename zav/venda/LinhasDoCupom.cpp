/*
 * Builds printed lines from the coupon's records: sale, customer, vehicle, staff and card holder.
 * The object reads the records through the coupon when a line is asked for, but keeps the column
 * count and the credit text it was made with. Labels are 13 characters wide, and the field widths
 * are chosen so that label, fields and gap add up to 43 or 48; the final fit to the column count
 * then cuts nothing that matters on those papers.
 */
#include "LinhasDoCupom.h"

#include "BOAtividadeEconomica.h"
#include "BOCartao.h"
#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOIdentificacaoDoCliente.h"
#include "BOModuloTexto.h"
#include "BOTipoCartao.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "Currency.h"
#include "FormatoBR.h"
#include "ImpressoraFiscal.h"
#include "VOAtividadeEconomica.h"
#include "VOCartao.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOIdentificacaoDoCliente.h"
#include "VOTipoCartao.h"
#include "VOVendaCartaoPorCupomFiscal.h"
#include "Vexo.h"

LinhasDoCupom::LinhasDoCupom(BOCupomFiscal& cupom, ImpressoraFiscal& impressora, QString Vl_LimCredRes)
    : m_cupom(cupom), m_colunas(impressora.Qt_Colunas()), m_limite(std::move(Vl_LimCredRes))
{
}

QString LinhasDoCupom::ajustado(QString texto, int16_t largura, const QString& preenchimento, int32_t alinhamento)
{
    return BOModulo::FixaTamanhoVariavel(texto, largura, preenchimento, alinhamento);
}

VOCupomFiscal& LinhasDoCupom::registro() const
{
    return m_cupom.ObVO();
}

VOCliente& LinhasDoCupom::cliente() const
{
    return m_cupom.ObBOCliente().ObVO();
}

QString LinhasDoCupom::nomeDoTitular() const
{
    return m_cupom.ObBOVendaCartaoPorCupomFiscal().ObBOCartao().ObVO().Nm_Pessoa;
}

bool LinhasDoCupom::mostraVeiculo() const
{
    return Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis && formaConhecida();
}

// Label 13, code 6, hyphen 1 and name 28 make 48 columns. On 43-column paper the caller's linha()
// cuts the end, leaving 23 characters of the name. A code above 999999 takes more room and
// shortens the name further.
QString LinhasDoCupom::codigoENome(const QString& rotulo, int32_t codigo, const QString& nome)
{
    return rotulo + FormatoBR::numero(static_cast<double>(codigo), QStringLiteral("000000")) + QStringLiteral("-")
           + ajustado(nome, 28);
}

QString LinhasDoCupom::saldo() const
{
    // 13 for the label, 21 or 26 for the name, 1 for the slash and 8 for the amount give 43 or 48;
    // "/S.LIMITE" takes the same 9 columns as slash and amount.
    const int16_t largura = m_colunas == 43 ? 21 : 26;
    const QString inicio = QStringLiteral("ID./SALDO..: ") + ajustado(registro().Nm_IdCliente, largura);
    double disponivel = 0;
    if (!FormatoBR::lerNumero(m_limite, disponivel))
        return linha(inicio + QStringLiteral("/S.LIMITE"));
    // A limit of 500.00 and a net total of 120.50 leave 379.50; a total above the limit gives a
    // negative rest.
    const Currency resto = Currency::deDouble(disponivel) - registro().Vl_TotalLiquido;
    return linha(inicio + QStringLiteral("/")
                 + ajustado(FormatoBR::numero(resto, QStringLiteral("#,##0.00")), 8, QStringLiteral(" "), 1));
}

QString LinhasDoCupom::campoExtra() const
{
    return linha(ajustado(cliente().Te_LblCampoExtraCF, 11, QStringLiteral(".")) + QStringLiteral(": ")
                 + registro().Id_CampoExtraCF + QStringLiteral("-")
                 + m_cupom.ObBOIdentificacaoDoCliente().ObVO().Nm_IdentificacaoDoCliente);
}

QString LinhasDoCupom::veiculo() const
{
    const VOCliente& c = cliente();
    // Both conditions are needed: a label that starts with PLACA in any case, and this one typing
    // mode. Otherwise the sale's own vehicle plate is printed.
    const bool placaNoCampoExtra = c.Te_LblCampoExtraCF.left(5).toUpper() == QStringLiteral("PLACA")
                                   && c.Fl_DigCampoExtraCF == SimDigitarCampoExtraNaoRestringir;
    const QString placa = placaNoCampoExtra ? registro().Id_CampoExtraCF : registro().Cd_Veiculo;
    return placaEHodometro(placa, FormatoBR::numero(static_cast<double>(registro().No_Km), QStringLiteral("00000000")));
}

QString LinhasDoCupom::placaEHodometro(const QString& placa, const QString& hodometro) const
{
    // 13 + 8 + 1 + 13 + 8 = 43 and 13 + 8 + 6 + 13 + 8 = 48, so the odometer must come in eight
    // characters to fill the line.
    return linha(QStringLiteral("PLACA......: ") + ajustado(placa, 8) + QString(m_colunas == 43 ? 1 : 6, u' ')
                 + QStringLiteral("HODOMETRO..: ") + hodometro);
}

QString LinhasDoCupom::funcionariosEVencimento() const
{
    const VOCupomFiscal& r = registro();
    // The same sum with 9 or 14 for the two codes: "12/345" is padded to that width so the due
    // date stays in its column.
    return linha(QStringLiteral("FUN.CAI/VEN: ")
                 + ajustado(QString::number(r.Cd_Funcionario) + QStringLiteral("/") + QString::number(r.Cd_Vendedor),
                            m_colunas == 43 ? 9 : 14)
                 + QStringLiteral("VENCIMENTO.: ") + FormatoBR::data(r.Dt_Vencimento, QStringLiteral("dd/mm/yy")));
}

QStringList LinhasDoCupom::reconhecimentoDaDivida() const
{
    // The first piece is exactly 43 characters, so the word broken at VENCI goes on at the start
    // of the next printed line.
    if (m_colunas == 43)
        return {linha(QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCI")), linha(QStringLiteral("MENTO ACIMA."))};
    return {linha(QStringLiteral("RECONHECO ESTA DIVIDA, QUE PAGAREI NO VENCIMENTO")), linha(QStringLiteral("ACIMA."))};
}

QStringList LinhasDoCupom::nomesDoCartao() const
{
    BOVendaCartaoPorCupomFiscal& venda = m_cupom.ObBOVendaCartaoPorCupomFiscal();
    const int32_t cartao = venda.ObVO().Cd_Cartao;
    const QString titular = venda.ObBOCartao().ObVO().Nm_Pessoa;
    const bool imprimeOCartao = venda.ObBOCartao().ObBOTipoCartao().ObVO().No_PessoaImpressaNoCupom == ImprimirNomeCartao;
    const int32_t codigoDoCliente = registro().Cd_Cliente();
    const QString nomeDoCliente = cliente().Nm_Pessoa;
    // The holder's name comes first only when the card type asks for it; the customer then moves
    // to the CONVENIO line. In the other case the customer leads and the holder follows as
    // TITULAR.
    if (imprimeOCartao)
        return {linha(codigoENome(QStringLiteral("CLIENTE....: "), cartao, titular)),
                linha(codigoENome(QStringLiteral("CONVENIO...: "), codigoDoCliente, nomeDoCliente))};
    return {linha(codigoENome(QStringLiteral("CLIENTE....: "), codigoDoCliente, nomeDoCliente)),
            linha(codigoENome(QStringLiteral("TITULAR....: "), cartao, titular))};
}
