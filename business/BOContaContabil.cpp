/*
 * Refuses a ledger account without company, code or, when written, a name, and relays the two
 * chart queries to the data access under the base class's wrappers.
 */
#include "BOContaContabil.h"

#include "FalhasDeValidacao.h"
#include "Recordset.h"

// The key for every edit type, the name unless querying or deleting.
void BOContaContabil::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório codigo da pessoa usuaria"));
    falhas.se(ObVO().Cd_ContaContabil == 0, QStringLiteral(") É obrigatório informar o código da conta contabil"));
    // An omitted edit type counts as writing here, so it needs the name; a delete with an empty
    // name passes.
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao
                  && ObVO().Nm_ContaContabil.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome da conta contabil"));
}

db::Recordset BOContaContabil::rsContas()
{
    return protegido("rsContas", [&] { return dal().rsContas(); });
}

QString BOContaContabil::DescricaoNiveisConta()
{
    return naConexao("DescricaoNiveisConta", [&] { return dal().DescricaoNiveisConta(); });
}
