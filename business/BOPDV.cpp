#include "BOPDV.h"

#include "FalhasDeValidacao.h"

BOPDV::BOPDV() : BO("BOPDV") {}

void BOPDV::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool inclusao = No_TipoEdicao == Tp_EdicaoInclusao;
    falhas.se(!inclusao && ObVO().Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(!inclusao && ObVO().Cd_ZAV == 0, QStringLiteral(") É obrigatório informar o código do ZAV"));
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao && ObVO().Nm_ZAV.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do ZAV"));
}
