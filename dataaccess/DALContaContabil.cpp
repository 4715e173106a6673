#include "DALContaContabil.h"

#include "DALModulo.h"
#include "Erro.h"
#include "Recordset.h"

namespace {

// An absent level is Null, which PostgreSQL would put after the codes; the
// chart needs each account right before the ones under it on both engines.
const QString ordemDoPlano = QStringLiteral(
    "ORDER BY Cd_Nivel1, CASE WHEN Cd_Nivel2 IS NULL THEN 0 ELSE 1 END, Cd_Nivel2, "
    "CASE WHEN Cd_Nivel3 IS NULL THEN 0 ELSE 1 END, Cd_Nivel3");

}  // namespace

DALContaContabil::DALContaContabil()
    : DAL("DALContaContabil", "ContaContabil", {{{"Cd_PessoaUsuaria", "Cd_ContaContabil"}}})
{
}

db::Recordset DALContaContabil::rsContas()
{
    return protegido("rsContas", [&] {
        const VOContaContabil& vo = ObVO();
        if (vo.Cd_PessoaUsuaria == 0)
            recusar(ErroNumero::ChaveNaoInformada, "rsContas");
        QStringList condicoes{QStringLiteral("Cd_PessoaUsuaria")};
        if (vo.Cd_Nivel1 != 0)
            condicoes << QStringLiteral("Cd_Nivel1");
        const QString sql = DALModulo::sqlSelect(ObVOSistema(), tabela(), vo, {}, condicoes);
        return abrir(sql.isEmpty() ? sql : sql + ordemDoPlano);
    });
}
