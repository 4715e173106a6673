/*
 * Prints the nozzles of one cash shift through QuadroDoRelatorio::turno, with the shift's code as
 * the single parameter and as part of the title. A derived class reuses the report through the
 * protected constructor, changing the class name and the font flag.
 */
#include "RLRespBomba.h"

#include "BOCaixa.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

RLRespBomba::RLRespBomba() : RLRespBomba(QStringLiteral("RLRespBomba"), true) {}

RLRespBomba::RLRespBomba(QString classe, bool comFonte) : RelatorioBase(std::move(classe)), m_comFonte(comFonte) {}

void RLRespBomba::RelatorioResponsabilidades(BOSistema& ObBOSistema, BOEmpresaUsuaria&, BOFuncionario& ObBOFuncionario,
                                             BOCaixa& ObBOCaixa)
{
    membro("RelatorioResponsabilidades", [&] {
        const int32_t caixa = ObBOCaixa.ObVO().Cd_Caixa;
        // ObBOSistema is the parameter here; it hides the inherited function of that name.
        QuadroDoRelatorio::turno(ObBOSistema, ObBOFuncionario, ObBOCaixa,
                                 {RelResponsabilidade1, QStringLiteral("Responsabilidade1"), {caixa},
                                  QuadroDoRelatorio::tituloDoCaixa(QStringLiteral("BICOS ASSUMIDOS NO CAIXA:"), caixa),
                                  true, m_comFonte});
    });
}
