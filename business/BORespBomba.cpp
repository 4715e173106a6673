#include "BORespBomba.h"

#include "Data.h"
#include "FalhasDeValidacao.h"

void BORespBomba::FecharResponsabilidade()
{
    protegido("FecharResponsabilidade", [&] { dal().FecharResponsabilidade(); });
}

// Every edit type needs the whole key, deletes and queries included.
void BORespBomba::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VORespBomba& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.Cd_Caixa == 0, QStringLiteral(") É obrigatório informar o código do caixa"));
    falhas.se(vo.Cd_Bomba == 0, QStringLiteral(") É obrigatório informar o código da bomba"));
    falhas.se(Data::ehZero(vo.Dt_RespBomba), QStringLiteral(") É obrigatório informar a data"));
}
