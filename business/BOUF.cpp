#include "BOUF.h"

#include "FalhasDeValidacao.h"

BOUF::BOUF() : BO("BOUF") {}

// The code for every edit type, the insert included; the name and the
// abbreviation unless querying or deleting, blanks passing.
void BOUF::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_UF() == 0, QStringLiteral(") É obrigatório informar o código da UF"));
    falhas.se(gravando && ObVO().Nm_UF.isEmpty(), QStringLiteral(") É obrigatório informar o nome da UF"));
    falhas.se(gravando && ObVO().Ds_SiglaUF.isEmpty(), QStringLiteral(") É obrigatório informar a sigla da UF"));
}
