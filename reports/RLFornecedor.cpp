/*
 * Prints the reports of the supplier the caller passes in. Each public method runs its work inside
 * membro under its own name, reads the supplier through ObVO and gives QuadroDoRelatorio::inteiro
 * a layout, a command name, a parameter list and a title. The current account goes to the shared
 * relatorioContaCorrente instead, and the two payable reports meet in contasAPagar.
 */
#include "RLFornecedor.h"

#include "BOEmpresaUsuaria.h"
#include "BOFornecedor.h"
#include "BOSistema.h"
#include "ContaCorrenteDaPessoa.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

int32_t empresaDe(BOSistema& sistema)
{
    return sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

// The payable's situations a report lists.
constexpr uint8_t NadaPago = 1;
constexpr uint8_t Liquidada = 3;

}  // namespace

RLFornecedor::RLFornecedor() : RelatorioBase(QStringLiteral("RLFornecedor")) {}

void RLFornecedor::RelatorioNotasFiscaisEntradaPeriodo(BOFornecedor& ObBOFornecedor, const QDateTime& Dt_Inicial,
                                                       const QDateTime& Dt_Final)
{
    // The lambda captures by reference, the dates included, so it has to run before this method
    // returns.
    membro("RelatorioNotasFiscaisEntradaPeriodo", [&] {
        BOSistema& sistema = ObBOSistema();
        const auto& vo = ObBOFornecedor.ObVO();
        // This command takes Cd_Fornecedor, while the payables and the current account take
        // Cd_Pessoa; the two codes are not interchangeable. A supplier POSTO SUL with code 12 ends
        // the title in "POSTO SUL(12)".
        QuadroDoRelatorio::inteiro(sistema, RelNotaEntrada2, QStringLiteral("NotaEntrada2"),
                                   {empresaDe(sistema), vo.Cd_Fornecedor(), Dt_Inicial, Dt_Final},
                                   QStringLiteral("NOTAS FISCAIS ENTRADA - ") + vo.Nm_Pessoa + QLatin1Char('(') +
                                       QString::number(vo.Cd_Fornecedor()) + QLatin1Char(')'));
    });
}

void RLFornecedor::RelatorioContaCorrente(BOFornecedor& ObBOFornecedor, const QDateTime& Dt_Inicial,
                                          const QDateTime& Dt_Final)
{
    membro("RelatorioContaCorrente",
           [&] { relatorioContaCorrente(ObBOSistema(), ObBOFornecedor.ObVO().Cd_Pessoa(), Dt_Inicial, Dt_Final); });
}

void RLFornecedor::RelatorioContaAPagarPendentes(BOFornecedor& ObBOFornecedor)
{
    membro("RelatorioContaAPagarPendentes", [&] {
        contasAPagar(ObBOFornecedor, NadaPago, QStringLiteral("CONTAS A PAGAR PENDENTES - "));
    });
}

void RLFornecedor::RelatorioContaAPagarLiquidadas(BOFornecedor& ObBOFornecedor)
{
    membro("RelatorioContaAPagarLiquidadas", [&] {
        contasAPagar(ObBOFornecedor, Liquidada, QStringLiteral("CONTAS A PAGAR LIQUIDADAS - "));
    });
}

void RLFornecedor::contasAPagar(BOFornecedor& fornecedor, uint8_t No_Situacao, const QString& titulo)
{
    BOSistema& sistema = ObBOSistema();
    const auto& vo = fornecedor.ObVO();
    // The situation goes between the company and the person, and titulo must bring its own
    // trailing separator because the name follows it directly.
    QuadroDoRelatorio::inteiro(sistema, RelContaAPagar1, QStringLiteral("ContaAPagar1"),
                               {empresaDe(sistema), No_Situacao, vo.Cd_Pessoa()}, titulo + vo.Nm_Pessoa);
}
