/*
 * Prints invoiced credit coupons, and the products, services and fuel in them, for accounts
 * receivable. Reports over a range of accounts send only the two account numbers and can hide the
 * header section. Reports of one account go through daConta, which adds the current company's key
 * in the position the command expects. Page breaks and visible sections are set on the layout by
 * the adjusting function passed to QuadroDoRelatorio.
 */
#include "RLFaturamento.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

// Blanks make a complement; only the empty text leaves the " - " out.
QString titulo(const QString& complemento, const QString& base = QStringLiteral("CUPONS A CRÉDITO FATURADO"))
{
    // With the default base, the complement MARÇO gives CUPONS A CRÉDITO FATURADO - MARÇO.
    return complemento.isEmpty() ? base : base + QStringLiteral(" - ") + complemento;
}

// The account's header prints only when asked for.
void doIntervalo(BOSistema& sistema, QuadroDoRelatorio::Fabrica fabrica, const char* comando, int32_t inicial,
                 int32_t final, const QString& complemento, bool mostrarCabecalho)
{
    QuadroDoRelatorio::inteiro(sistema, fabrica, QLatin1String(comando), {inicial, final}, titulo(complemento),
                               [mostrarCabecalho](Layout& l) {
                                   // Both layouts run through here must have a section by this
                                   // name, RelCupomFiscal14 as much as RelCupomFiscal3. The flag
                                   // is copied into the function, so it doesn't depend on the
                                   // argument's lifetime.
                                   l.secao(QStringLiteral("CupomFiscal3_Header")).visivel = mostrarCabecalho;
                               });
}

int32_t empresaDe(BOSistema& sistema)
{
    return sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

// A report of one account of the user company, on its command's values
// (the account and the company, in `comEmpresaPrimeiro` order).
void daConta(BOSistema& sistema, QuadroDoRelatorio::Fabrica fabrica, const char* comando, int32_t conta,
             bool comEmpresaPrimeiro, const QString& titulo, const QuadroDoRelatorio::Ajuste& ajustar = {})
{
    const int32_t empresa = empresaDe(sistema);
    // For account 120 of company 1, true sends {1, 120} and false {120, 1}. Both values are plain
    // integers, so a wrong flag raises no type error and would swap account and company unnoticed.
    QuadroDoRelatorio::inteiro(sistema, fabrica, QLatin1String(comando),
                               comEmpresaPrimeiro ? QList<Variant>{empresa, conta} : QList<Variant>{conta, empresa},
                               titulo, ajustar);
}

QString doNumero(const char* prefixo, int32_t conta)
{
    // The prefix is read as UTF-8 because texts such as Nº go beyond ASCII; the command names are
    // plain ASCII, so QLatin1String serves for them.
    return QString::fromUtf8(prefixo) + QString::number(conta);
}

}  // namespace

RLFaturamento::RLFaturamento() : RelatorioBase(QStringLiteral("RLFaturamento")) {}

// The name, layout and command are all that vary here; #nome gives membro the method's name as
// text.
#define VEXO_DO_INTERVALO(nome, fabrica, comando)                                                               \
    void RLFaturamento::nome(const int32_t& Cd_ContaAReceberInicial, const int32_t& Cd_ContaAReceberFinal,     \
                             const QString& Ds_ComplementoTituloRelatorio, const bool& Ic_MostrarCabecalhoGrupo) \
    {                                                                                                          \
        membro(#nome, [&] {                                                                                    \
            doIntervalo(ObBOSistema(), fabrica, comando, Cd_ContaAReceberInicial, Cd_ContaAReceberFinal,       \
                        Ds_ComplementoTituloRelatorio, Ic_MostrarCabecalhoGrupo);                              \
        });                                                                                                    \
    }

VEXO_DO_INTERVALO(RelatorioCuponsACreditoFaturado, RelCupomFiscal3, "CupomFiscal3_Grouping")
VEXO_DO_INTERVALO(RelatorioCuponsACreditoFaturadoCartao, RelCupomFiscal14, "CupomFiscal14_Grouping")

#undef VEXO_DO_INTERVALO

void RLFaturamento::RelatorioCuponsACreditoFaturadoAgrupadosIdCliente(const int32_t& Cd_ContaAReceberInicial,
                                                                      const int32_t& Cd_ContaAReceberFinal,
                                                                      const bool& Ic_MudarPaginaQuandoMudarPlaca,
                                                                      const QString& Ds_ComplementoTituloRelatorio,
                                                                      const bool& Ic_MostrarCabecalhoGrupo)
{
    membro("RelatorioCuponsACreditoFaturadoAgrupadosIdCliente", [&] {
        QuadroDoRelatorio::inteiro(
            ObBOSistema(), RelCupomFiscal4, QStringLiteral("CupomFiscal4_Grouping"),
            {Cd_ContaAReceberInicial, Cd_ContaAReceberFinal},
            titulo(Ds_ComplementoTituloRelatorio, QStringLiteral("CUPONS A CRÉDITO FATURADO (P/ID.CLIENTE)")),
            [&](Layout& l) {
                // Both cases assign the break, so the argument overrides whatever the layout
                // starts with. The break comes after the group's footer, so a group is closed
                // before the next one opens its page.
                l.secao(QStringLiteral("CupomFiscal4_1_Grouping_Footer")).quebra =
                    Ic_MudarPaginaQuandoMudarPlaca ? Secao::QuebraDepois : Secao::SemQuebra;
                l.secao(QStringLiteral("CupomFiscal4_Header")).visivel = Ic_MostrarCabecalhoGrupo;
            });
    });
}

void RLFaturamento::RelatorioCuponsACreditoSomenteServicos(const int32_t& Cd_ContaAReceber,
                                                           const QString& Ds_ComplementoTituloRelatorio)
{
    membro("RelatorioCuponsACreditoSomenteServicos", [&] {
        // The complement is joined directly and not through titulo, so the dash prints even with
        // an empty one. The account goes first in this command, ahead of the company.
        daConta(ObBOSistema(), RelCupomFiscal5, "CupomFiscal5", Cd_ContaAReceber, false,
                QStringLiteral("CUPONS A CRÉDITO FATURADO (SOMENTE SERVIÇOS) - ") + Ds_ComplementoTituloRelatorio);
    });
}

// The customer's name and code come from the arguments.
void RLFaturamento::RelatorioProdutosServicosAdquiridos(const int32_t& Cd_ContaAReceber, const int32_t& Cd_Pessoa,
                                                        const QString& Nm_Pessoa)
{
    membro("RelatorioProdutosServicosAdquiridos", [&] {
        // Account 120 and customer 7 give PRODUTOS E SERVIÇOS FATUADOS - CONTA: 120 - CLIENTE:,
        // then the name, then (7). Name and code serve the title alone; the command gets the
        // account and the company.
        daConta(ObBOSistema(), RelItemCupomFiscal1, "ItemCupomFiscal1_Grouping", Cd_ContaAReceber, false,
                doNumero("PRODUTOS E SERVIÇOS FATUADOS - CONTA: ", Cd_ContaAReceber) + QStringLiteral(" - CLIENTE:")
                    + Nm_Pessoa + QLatin1Char('(') + QString::number(Cd_Pessoa) + QLatin1Char(')'));
    });
}

void RLFaturamento::RelatorioEspelhoDeCupom(const int32_t& Cd_ContaAReceber, const QString&,
                                            const bool& Ic_UmaPaginaPorCupom)
{
    membro("RelatorioEspelhoDeCupom", [&] {
        daConta(ObBOSistema(), RelCupomFiscal8, "CupomFiscal8_Grouping", Cd_ContaAReceber, true,
                doNumero("ESPELHO DE CUPOM - CONTA A RECEBER Nº:", Cd_ContaAReceber), [&](Layout& l) {
                    // The section is picked by number and not by name, so the number has to keep
                    // matching this layout when its sections change. The break falls before that
                    // section.
                    l.secao(3).quebra = Ic_UmaPaginaPorCupom ? Secao::QuebraAntes : Secao::SemQuebra;
                });
    });
}

void RLFaturamento::RelConsumoDeCombustivel(const int32_t& Cd_ContaAReceber, const QString&)
{
    membro("RelConsumoDeCombustivel", [&] {
        // The company goes first here, unlike in RelatorioProdutosServicosAdquiridos.
        daConta(ObBOSistema(), RelItemCupomFiscal4, "ItemCupomFiscal4_Grouping", Cd_ContaAReceber, true,
                doNumero("CONSUMO DE COMBUSTÍVEL - CONTA A RECEBER Nº:", Cd_ContaAReceber));
    });
}

void RLFaturamento::RelatorioCuponsAgrupadoPorProduto(const int32_t& Cd_ContaAReceber, const QString&)
{
    membro("RelatorioCuponsAgrupadoPorProduto", [&] {
        // The true flag must agree with the order the command expects: company, then account.
        daConta(ObBOSistema(), RelCupomFiscal9, "CupomFiscal9_Grouping", Cd_ContaAReceber, true,
                doNumero("RELATÓRIO DE CUPONS AGRUPADO POR PRODUTO - CONTA A RECEBER Nº:", Cd_ContaAReceber));
    });
}
