/*
 * Checks an income-statement line's key and description, gathering the failures in one list, and
 * passes the chart's two queries on to the data access.
 */
#include "BOContaDRE.h"

#include "FalhasDeValidacao.h"
#include "Recordset.h"

void BOContaDRE::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOContaDRE& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório codigo da pessoa usuaria"));
    falhas.se(vo.Cd_ContaDRE == 0, QStringLiteral(") É obrigatório informar o código da conta DRE"));
    // Excluding two types rather than naming insert and update makes an omitted edit type need the
    // description too.
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(gravando && vo.Ds_ContaDRE.isEmpty(), QStringLiteral(") É obrigatório informar o nome da conta DRE"));
}

db::Recordset BOContaDRE::rsContas()
{
    return protegido("rsContas", [&] { return dal().rsContas(); });
}

QString BOContaDRE::DescricaoNiveisConta()
{
    return naConexao("DescricaoNiveisConta", [&] { return dal().DescricaoNiveisConta(); });
}
