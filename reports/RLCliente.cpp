/*
 * Builds the customer's receivable, credit coupon and special price reports. Each of these members
 * reads the customer's value object, composes a title and hands a layout factory, a command name
 * and positional values to QuadroDoRelatorio::inteiro. The coupon listings go through one helper,
 * cupons, and differ just in the DosCupons record they pass. Two members have no listing and
 * answer with a message box instead.
 */
#include "RLCliente.h"

#include "BOCliente.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

void emDesenvolvimento(const char* membro)
{
    // The member's name is read as Latin-1, which holds for plain ASCII method names.
    CaixaMensagem::atual().mostrar(QStringLiteral("Em desenvolvimento"), QLatin1String(membro), vbOKOnly,
                                   vbInformation);
}

QString codigo(const VOCliente& vo)
{
    // No space is put before the parenthesis: customer 12 gives "(12)", and a caller that wants a
    // gap adds it.
    return QLatin1Char('(') + QString::number(vo.Cd_Cliente()) + QLatin1Char(')');
}

// The receivables' titles keep the name as stored.
QString tituloDasContas(const char* prefixo, const VOCliente& vo)
{
    // The prefix is decoded as UTF-8, so accented letters in a caller's literal come out whole.
    // The name is not trimmed, so trailing spaces in it stay before the code.
    return QString::fromUtf8(prefixo) + vo.Nm_Pessoa + codigo(vo);
}

// The payment form the screen offers as "CARTEIRA" and "BANCÁRIA" closes
// the coupons' titles; the counter and any other code add nothing.
QString formaDePagamento(uint8_t No_TipoPagamento)
{
    // The empty default lets cupons append the result without testing the payment type.
    switch (No_TipoPagamento) {
    case 2: return QStringLiteral(" - CARTEIRA");
    case 3: return QStringLiteral(" - BANCÁRIA");
    default: return {};
    }
}

// How a coupon listing is titled and where it reads its rows.
struct DosCupons {
    // Builds the layout and must fit the rows of the command below. The callers pair them by
    // number, as RelCupomFiscal13 with CupomFiscal13_Grouping.
    QuadroDoRelatorio::Fabrica fabrica;
    // Read as Latin-1, so the name must stay ASCII. The suffix in agrupado is read as UTF-8 and
    // may carry accents.
    const char* comando;
    bool faturados;       // the code also after " - "
    const char* agrupado;  // after the code in parentheses
};

void cupons(BOSistema& sistema, BOCliente& cliente, const DosCupons& d)
{
    const VOCliente& vo = cliente.ObVO();
    // For customer 12, ANA, with payment type 2, the plain invoiced listing is titled "CUPONS A
    // CRÉDITO FATURADO - ANA - 12(12) - CARTEIRA". The one not invoiced, by card, gives "CUPONS A
    // CRÉDITO NÃO FATURADO - ANA(12) - AGRUPADO POR CARTÃO - CARTEIRA".
    QString titulo = d.faturados ? QStringLiteral("CUPONS A CRÉDITO FATURADO - ") + vo.Nm_Pessoa.trimmed()
                                       + QStringLiteral(" - ") + QString::number(vo.Cd_Cliente())
                                 : QStringLiteral("CUPONS A CRÉDITO NÃO FATURADO - ") + vo.Nm_Pessoa.trimmed();
    titulo += codigo(vo) + QString::fromUtf8(d.agrupado) + formaDePagamento(vo.No_TipoPagamento);
    // The rows are chosen by Cd_Pessoa, while the title shows Cd_Cliente. The two codes are
    // separate values and must not be swapped.
    QuadroDoRelatorio::inteiro(sistema, d.fabrica, QLatin1String(d.comando), {vo.Cd_Pessoa()}, titulo);
}

}  // namespace

RLCliente::RLCliente() : RelatorioBase(QStringLiteral("RLCliente")) {}

void RLCliente::RelatorioContaAReceberLiquidada(BOCliente& ObBOCliente)
{
    // The body captures the parameters by reference, so it is valid only for the length of this
    // call. The other members here that read the customer do the same.
    membro("RelatorioContaAReceberLiquidada", [&] {
        const VOCliente& vo = ObBOCliente.ObVO();
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelContaAReceber2, QStringLiteral("ContaAReceber2_Grouping"),
                                   {vo.Cd_Pessoa()}, tituloDasContas("CONTAS A RECEBER LIQUIDADAS - ", vo));
    });
}

// The date only heads the page: the figures are those the last debt update stored.
void RLCliente::RelatorioContaAReceberPendente(BOCliente& ObBOCliente, const QDateTime& Dt_Atualizacao)
{
    membro("RelatorioContaAReceberPendente", [&] {
        const VOCliente& vo = ObBOCliente.ObVO();
        // The command takes two values, and both are this person's code.
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelContaAReceber1, QStringLiteral("ContaAReceber1_Grouping"),
                                   {vo.Cd_Pessoa(), vo.Cd_Pessoa()},
                                   tituloDasContas("CONTAS A RECEBER PENDENTE - ", vo), [&](Layout& l) {
                                       // Section and control are looked up by name, so both names
                                       // must match those in the layout that RelContaAReceber1
                                       // builds.
                                       l.secao(QStringLiteral("PageHeader"))
                                           .controle(QStringLiteral("Ds_Atualizacao"))
                                           .legenda = QStringLiteral("VALORES ATUALIZADO ATÉ: ")
                                                      + FormatoBR::data(Dt_Atualizacao, QStringLiteral("dd/mm/yyyy"));
                                   });
    });
}

void RLCliente::RelatorioCuponsACreditoFaturado(BOCliente& ObBOCliente)
{
    membro("RelatorioCuponsACreditoFaturado", [&] {
        // The record is filled by position: factory, command, invoiced flag, suffix.
        cupons(ObBOSistema(), ObBOCliente, {RelCupomFiscal2, "CupomFiscal2_Grouping", true, ""});
    });
}

void RLCliente::RelatorioCuponsACreditoFaturadoCartao(BOCliente& ObBOCliente)
{
    membro("RelatorioCuponsACreditoFaturadoCartao", [&] {
        cupons(ObBOSistema(), ObBOCliente, {RelCupomFiscal13, "CupomFiscal13_Grouping", true, " AGRUPADO POR CARTÃO"});
    });
}

void RLCliente::RelatorioCuponsACreditoNaoFaturado(BOCliente& ObBOCliente)
{
    membro("RelatorioCuponsACreditoNaoFaturado", [&] {
        cupons(ObBOSistema(), ObBOCliente, {RelCupomFiscal1, "CupomFiscal1_Grouping", false, ""});
    });
}

void RLCliente::RelatorioCuponsACreditoNaoFaturadoCartao(BOCliente& ObBOCliente)
{
    membro("RelatorioCuponsACreditoNaoFaturadoCartao", [&] {
        // The suffix follows the code's closing parenthesis directly, so it brings its own
        // separator.
        cupons(ObBOSistema(), ObBOCliente,
               {RelCupomFiscal12, "CupomFiscal12_Grouping", false, " - AGRUPADO POR CARTÃO"});
    });
}

void RLCliente::RelatorioCuponsACreditoNaoFaturadoCartaoNaoAprovado(BOCliente& ObBOCliente)
{
    membro("RelatorioCuponsACreditoNaoFaturadoCartaoNaoAprovado", [&] {
        cupons(ObBOSistema(), ObBOCliente,
               {RelCupomFiscal17, "CupomFiscal17_Grouping", false, " - AGRUPADO POR CARTÃO (NÃO APROVADO)"});
    });
}

// The special price as the last refresh stored it, beside the table price of now.
void RLCliente::RelatorioProdutoComPrecoDiferenciado(BOCliente& ObBOCliente)
{
    membro("RelatorioProdutoComPrecoDiferenciado", [&] {
        BOSistema& sistema = ObBOSistema();
        const VOCliente& vo = ObBOCliente.ObVO();
        // This command goes by company and Cd_Cliente, not by Cd_Pessoa as the receivables do. A
        // space is added before the code here, giving "ANA (12)".
        QuadroDoRelatorio::inteiro(sistema, RelCondEspecialPreco2, QStringLiteral("CondEspecialPreco2"),
                                   {sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), vo.Cd_Cliente()},
                                   QStringLiteral("PRODUTOS COM PREÇO DIFERENCIADO - ") + vo.Nm_Pessoa.trimmed()
                                       + QLatin1Char(' ') + codigo(vo));
    });
}

void RLCliente::RelatorioNotasFiscaisFaturamento(BOCliente& /*ObBOCliente*/)
{
    // Nothing is read from the customer, so the lambda captures nothing and the parameter stays
    // unnamed.
    membro("RelatorioNotasFiscaisFaturamento", [] { emDesenvolvimento("RelatorioNotasFiscaisFaturamento"); });
}

void RLCliente::RelatorioRecebimentoDeVenda(BOCliente& /*ObBOCliente*/)
{
    membro("RelatorioRecebimentoDeVenda", [] { emDesenvolvimento("RelatorioRecebimentoDeVenda"); });
}
