#include "DALPlanoEmNiveis.h"

#include "DALModulo.h"
#include "Erro.h"
#include "ObjetoValor.h"
#include "Recordset.h"

namespace {

// PostgreSQL would put the Nulls after the codes; each account must come
// right before the ones under it on both engines.
const QString ordemDoPlano = QStringLiteral(
    "ORDER BY Cd_Nivel1, CASE WHEN Cd_Nivel2 IS NULL THEN 0 ELSE 1 END, Cd_Nivel2, "
    "CASE WHEN Cd_Nivel3 IS NULL THEN 0 ELSE 1 END, Cd_Nivel3");

}  // namespace

db::Recordset DALPlanoEmNiveis::rsContas()
{
    return protegido("rsContas", [&] {
        const ObjetoValor& vo = ObVO();
        if (vo.obter(u"Cd_PessoaUsuaria").paraLong() == 0)
            recusar(ErroNumero::ChaveNaoInformada, "rsContas");
        QStringList condicoes{QStringLiteral("Cd_PessoaUsuaria")};
        if (vo.obter(u"Cd_Nivel1").paraLong() != 0)
            condicoes << QStringLiteral("Cd_Nivel1");
        const QString sql = DALModulo::sqlSelect(ObVOSistema(), tabela(), vo, {}, condicoes);
        return abrir(sql.isEmpty() ? sql : sql + ordemDoPlano);
    });
}
