#include "DALPlanoEmNiveis.h"

#include "DALModulo.h"
#include "Erro.h"
#include "ObjetoValor.h"
#include "Recordset.h"
#include "VOSistema.h"

namespace {

// PostgreSQL would put the Nulls after the codes; each account must come
// right before the ones under it on both engines.
const QString ordemDoPlano = QStringLiteral(
    "ORDER BY Cd_Nivel1, CASE WHEN Cd_Nivel2 IS NULL THEN 0 ELSE 1 END, Cd_Nivel2, "
    "CASE WHEN Cd_Nivel3 IS NULL THEN 0 ELSE 1 END, Cd_Nivel3");

QString igualOuNulo(const char* coluna, int nivel, bool usado)
{
    return QStringLiteral("       And %1 %2\r")
        .arg(QLatin1String(coluna), usado ? QStringLiteral("= %1").arg(nivel) : QStringLiteral("Is Null"));
}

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

QString DALPlanoEmNiveis::descricaoDosNiveis(const char* colunaDoNome)
{
    const ObjetoValor& vo = ObVO();
    QString texto;
    for (int nivel = 1; nivel <= 3; ++nivel) {
        const QString sql = QStringLiteral("SELECT *\rFROM   %1\rWHERE  Cd_PessoaUsuaria = %2\r"
                                           "       And Cd_Nivel1 = %3\r")
                                .arg(tabela())
                                .arg(ObVOSistema().Cd_PessoaUsuaria)
                                .arg(vo.obter(u"Cd_Nivel1").paraLong())
                            + igualOuNulo("Cd_Nivel2", vo.obter(u"Cd_Nivel2").paraLong(), nivel >= 2)
                            + igualOuNulo("Cd_Nivel3", vo.obter(u"Cd_Nivel3").paraLong(), nivel == 3);
        db::Recordset rs = abrir(sql);
        if (!rs.Eof()) {
            const Variant nome = rs.valor(QLatin1String(colunaDoNome));
            texto += (nome.ehNull() ? QString() : nome.paraString().trimmed()) + QStringLiteral(" . ");
        }
    }
    return texto.size() < 4 ? QString() : texto.chopped(3);
}
