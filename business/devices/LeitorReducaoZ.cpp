/*
 * Turns the printer's comma-separated answer about the last reduction Z into the fields of a
 * record the caller owns. Numbered record slots are set by a name built at run time, so totals,
 * rates and service-tax marks share one two-digit numbering. The marks come from a separate answer
 * and touch only the slots it lists.
 */
#include "LeitorReducaoZ.h"

#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "TextosECF.h"
#include "VOReducaoZ.h"
#include "Variant.h"

#include <QStringList>

namespace {

int32_t numeroInicial(const QString& texto)
{
    return static_cast<int32_t>(TextosECF::numeroInicial(TextosECF::paraBiblioteca(texto), INT32_MIN, INT32_MAX));
}

// Two implied decimals.
Currency valor(const QString& texto)
{
    // Blank text raises a type mismatch instead of counting as zero, so a totals or rates field
    // that is too short fails the whole reading.
    if (texto.trimmed().isEmpty())
        throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    // The text is read as a whole number and scaled down by a hundred: "12345" gives 123.45.
    return Currency::deUnidades(Variant(texto).paraCurrency().unidades() / 100);
}

QString slot(const char* prefixo, int n)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefixo)).arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

// False means only that the movement date did not read; every other field is already filled by
// then. Other failures are raised and leave the record partly filled.
bool LeitorReducaoZ::lerDados(const QByteArray& resposta, VOReducaoZ& vo)
{
    const QStringList campos = TextosECF::daBiblioteca(resposta).split(u',');
    // Checked first because the fields below are taken by position, up to number 37.
    if (campos.size() < 37)
        throw Erro::doRuntime(9);
    const auto campo = [&](int n) { return campos.at(n - 1); };
    const auto inteiro = [&](int n) { return Variant(campo(n)).paraLong(); };
    vo.No_ModoEmissaoReducaoZ = numeroInicial(campo(1));
    vo.No_ContadorReinicioDeOperacao = inteiro(2);
    vo.No_ContadorReducaoZ = inteiro(3);
    vo.Qt_ContOperacoes = inteiro(4);
    vo.No_ContadorGeralOperacoesNaoFiscais = inteiro(5);
    vo.No_ContadorCupomFiscal = inteiro(6);
    vo.No_ContadorGeralRelatorioGerencial = inteiro(7);
    vo.No_ContadorFitaDetalheEmitida = inteiro(8);
    vo.No_ContadorOperacaoNaoFiscalCancelada = inteiro(9);
    vo.No_ContadorCupomFiscalCancelado = inteiro(10);
    vo.Ds_ContadorEspecificoOperacoesNaoFiscais = campo(11);
    vo.Ds_ContadorEspecificoRelatoriosGerenciais = campo(12);
    vo.No_ContadorComprovantesDebitoOuCredito = inteiro(13);
    vo.No_ContadorComprovantesDeDebitoOuCreditoNaoEmitidos = inteiro(14);
    vo.No_ContadorComprovantesDebitoOuCreditoCancelados = inteiro(15);
    vo.Vl_GTotalFinal = valor(campo(16));
    // Field 17 packs sixteen totals of 14 characters without separators; the third starts at
    // offset 28.
    for (int n = 1; n <= 16; ++n)
        vo.definir(slot("Vl_T", n), valor(campo(17).mid(14 * (n - 1), 14)));
    // Fields 18 to 35, in the answer's order.
    static const char* const totais[] = {
        "Vl_IsentasICMS", "Vl_NaoIncidenciaICMS", "Vl_SubTribICMS", "Vl_IsentasISS", "Vl_NaoIncidenciaISS",
        "Vl_SubTribISS", "Vl_DescontosICMS", "Vl_DescontosISS", "Vl_AcrescimosICMS", "Vl_AcrescimosISS",
        "Vl_CancelamentosICMS", "Vl_CancelamentosISS", nullptr, "Vl_TotalizadorSangria",
        "Vl_TotalizadorSuprimento", "Vl_TotalizadorCancelamentosNaoFiscais", "Vl_TotalizadorDescontosNaoFiscais",
        "Vl_TotalizadorAcrescimosNaoFiscais"};
    for (int i = 0; i < 18; ++i) {
        // The null entry, at index 12, is field 30, which is kept as raw text.
        if (totais[i])
            vo.definir(QString::fromLatin1(totais[i]), valor(campo(18 + i)));
        else
            vo.Ds_TotalizadoresParciaisNaoSujeitosAoICMS = campo(18 + i);
    }
    // Rates are packed four characters each: "1800" gives 18.00.
    for (int n = 1; n <= 16; ++n)
        vo.definir(slot("Al_T", n), valor(campo(36).mid(4 * (n - 1), 4)));
    try {
        vo.Dt_Movimento = Data::semHora(TextosECF::lerData(TextosECF::paraBiblioteca(campo(37).left(6))));
    } catch (const Erro&) {
        // Before the printer's first reduction the date is no date.
        return false;
    }
    return true;
}

void LeitorReducaoZ::marcarIss(const QByteArray& indices, VOReducaoZ& vo)
{
    // Entries are two digits plus one separator, so "02,05" marks Tp_T02 and Tp_T05.
    for (int k = 1; k <= 16; ++k) {
        const auto n = TextosECF::numeroInicial(indices.mid(3 * (k - 1), 2), 0, 99);
        if (n != 0)
            vo.definir(slot("Tp_T", static_cast<int>(n)), Variant(No_TotalizadorECFIss));
    }
}
