#include "BOBomba.h"

#include "FalhasDeValidacao.h"

// An insert may come without the company; either the number or the address
// finds the nozzle.
void BOBomba::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_PessoaUsuaria == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(ObVO().Cd_Bomba == 0 && ObVO().De_EnderecoLogicoBico().isEmpty(),
              QStringLiteral(") É obrigatório informar o código da bomba"));
}
