/*
 * Lists the credit coupons of one agreement card by handing the user company's code, the card's
 * code and a title to the whole-frame report.
 */
#include "RLCartao.h"

#include "BOCartao.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

RLCartao::RLCartao() : RelatorioBase(QStringLiteral("RLCartao")) {}

void RLCartao::RelatorioCuponsACredito(BOCartao& ObBOCartao)
{
    membro("RelatorioCuponsACredito", [&] {
        BOSistema& sistema = ObBOSistema();
        const VOCartao& cartao = ObBOCartao.ObVO();
        // The values go by position, company before card. Card 12 of ANA is titled "CUPONS A
        // CRÉDITO CARTÃO:12-ANA".
        QuadroDoRelatorio::inteiro(sistema, RelCupomFiscal15, QStringLiteral("CupomFiscal15_Grouping"),
                                   {sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), cartao.Cd_Cartao},
                                   QStringLiteral("CUPONS A CRÉDITO CARTÃO:") + QString::number(cartao.Cd_Cartao)
                                       + QLatin1Char('-') + cartao.Nm_Pessoa);
    });
}
