/*
 * Prints the reports of one employee between two dates. The current account goes to the shared
 * relatorioContaCorrente with the person's code; the other two build a company, employee, start
 * and end list for QuadroDoRelatorio::inteiro and take their title from the local titulo helper.
 * The company is read from the system object on each call, so a report follows the user company
 * current at that moment.
 */
#include "RLFuncionario.h"

#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOSistema.h"
#include "ContaCorrenteDaPessoa.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

// "<prefixo><start><entre><end>", the days written "dd/mm/yyyy".
QString titulo(const QString& prefixo, const QDateTime& inicio, const char* entre, const QDateTime& fim)
{
    const QString dia = QStringLiteral("dd/mm/yyyy");
    // The separator brings its own spaces: with " A ", 1 to 31 March 2009 ends the title in
    // "01/03/2009 A 31/03/2009".
    return prefixo + FormatoBR::data(inicio, dia) + QString::fromUtf8(entre) + FormatoBR::data(fim, dia);
}

int32_t empresaDe(BOSistema& sistema)
{
    return sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

}  // namespace

RLFuncionario::RLFuncionario() : RelatorioBase(QStringLiteral("RLFuncionario")) {}

void RLFuncionario::RelatorioContaCorrente(BOFuncionario& ObBOFuncionario, const QDateTime& Dt_Inicial,
                                           const QDateTime& Dt_Final)
{
    membro("RelatorioContaCorrente",
           [&] { relatorioContaCorrente(ObBOSistema(), ObBOFuncionario.ObVO().Cd_Pessoa(), Dt_Inicial, Dt_Final); });
}

void RLFuncionario::RelatorioFuroDeCaixa(BOFuncionario& ObBOFuncionario, const QDateTime& Dt_Inicial,
                                         const QDateTime& Dt_Final)
{
    membro("RelatorioFuroDeCaixa", [&] {
        BOSistema& sistema = ObBOSistema();
        const auto& vo = ObBOFuncionario.ObVO();
        // The cash differences are looked up by Cd_Pessoa, whereas the commission below uses
        // Cd_Funcionario. The name is trimmed because more text follows it in the title.
        QuadroDoRelatorio::inteiro(sistema, RelCaixa12, QStringLiteral("Caixa12"),
                                   {empresaDe(sistema), vo.Cd_Pessoa(), Dt_Inicial, Dt_Final},
                                   titulo(QStringLiteral("DIFERENÇA CAIXA FUNCIONÁRIO: ") + vo.Nm_Pessoa.trimmed()
                                              + QStringLiteral(" - PERÍODO:"),
                                          Dt_Inicial, " A ", Dt_Final));
    });
}

void RLFuncionario::RelComissao(BOFuncionario& ObBOFuncionario, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    membro("RelComissao", [&] {
        BOSistema& sistema = ObBOSistema();
        const auto& vo = ObBOFuncionario.ObVO();
        // The second parameter is the employee code, not the person code used by the other two
        // reports.
        QuadroDoRelatorio::inteiro(sistema, RelItemCupomFiscal6, QStringLiteral("ItemCupomFiscal6"),
                                   {empresaDe(sistema), vo.Cd_Funcionario(), Dt_Inicial, Dt_Final},
                                   titulo(QStringLiteral("COMISSÃO - ") + vo.Nm_Pessoa.trimmed()
                                              + QStringLiteral(" - ENTRE:"),
                                          Dt_Inicial, " E ", Dt_Final));
    });
}
