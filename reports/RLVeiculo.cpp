/*
 * Prints the blocked vehicles of the user company, and one vehicle's credit coupons and fuel
 * consumption. Each method gathers its parameters and title inside membro and leaves the rest to
 * QuadroDoRelatorio::inteiro.
 */
#include "RLVeiculo.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOVeiculo.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

int32_t empresaDe(BOSistema& sistema)
{
    return sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

}  // namespace

RLVeiculo::RLVeiculo() : RelatorioBase(QStringLiteral("RLVeiculo")) {}

void RLVeiculo::RelatorioVeiculosBloqueados(BOSistema& ObBOSistema, BOEmpresaUsuaria&)
{
    membro("RelatorioVeiculosBloqueados", [&] {
        // The parameter hides the member function ObBOSistema() that the other methods call, so
        // the system used is the caller's.
        QuadroDoRelatorio::inteiro(ObBOSistema, RelVeiculo1, QStringLiteral("veiculo1"), {empresaDe(ObBOSistema)},
                                   QStringLiteral("VEÍCULOS BLOQUEADOS"));
    });
}

void RLVeiculo::RelatorioCuponsACredito(BOVeiculo& ObBOVeiculo)
{
    membro("RelatorioCuponsACredito", [&] {
        BOSistema& sistema = ObBOSistema();
        const QString placa = ObBOVeiculo.ObVO().Cd_Veiculo;
        // The plate comes before the company here, while the consumption report below puts the
        // company first; each list follows its own command.
        QuadroDoRelatorio::inteiro(sistema, RelCupomFiscal6, QStringLiteral("CupomFiscal6_Grouping"),
                                   {placa, empresaDe(sistema)}, QStringLiteral("CUPONS A CRÉDITO VEÍCULO:") + placa);
    });
}

void RLVeiculo::RelConsumoDeCombustivel(BOVeiculo& ObBOVeiculo, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    membro("RelConsumoDeCombustivel", [&] {
        BOSistema& sistema = ObBOSistema();
        const QString placa = ObBOVeiculo.ObVO().Cd_Veiculo;
        // The title has two-digit years, so 1 March 2009 is written 01/03/09.
        const QString dia = QStringLiteral("dd/mm/yy");
        // The command gets the plate as stored; trimming applies to the title alone, where more
        // text follows it.
        QuadroDoRelatorio::inteiro(sistema, RelItemCupomFiscal7, QStringLiteral("ItemCupomFiscal7"),
                                   {empresaDe(sistema), placa, Dt_Inicial, Dt_Final},
                                   QStringLiteral("CONSUMO DE COMBUSTÍVEL - ") + placa.trimmed()
                                       + QStringLiteral(" - ENTRE:") + FormatoBR::data(Dt_Inicial, dia)
                                       + QStringLiteral(" E ") + FormatoBR::data(Dt_Final, dia));
    });
}
