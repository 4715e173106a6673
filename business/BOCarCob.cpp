/*
 * Checks a portfolio before each edit: the name is needed to insert or alter, and both codes are
 * needed for every edit type but an insert, which has none yet.
 */
#include "BOCarCob.h"

#include "FalhasDeValidacao.h"

BOCarCob::BOCarCob() : BO("BOCarCob") {}

void BOCarCob::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool inclusao = No_TipoEdicao == Tp_EdicaoInclusao;
    falhas.se(!inclusao && ObVO().Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(!inclusao && ObVO().Cd_CarCob == 0,
              QStringLiteral(") É obrigatório informar o código da carteira de contas a receber"));
    falhas.se((inclusao || No_TipoEdicao == Tp_EdicaoAlteracao) && ObVO().Nm_CarCob.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome da carteira de contas a receber"));
}
