/*
 * Sets up the income-statement chart and builds the path of names that leads to an account.
 * DescricaoNiveisConta runs one query per level and lets igualOuNulo write the conditions on
 * levels 2 and 3.
 */
#include "DALContaDRE.h"

#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"

namespace {

// An unused level is looked for with Is Null, because "= Null" matches no row in SQL; nivel is
// ignored then.
QString igualOuNulo(const char* coluna, uint8_t nivel, bool usado)
{
    return QStringLiteral("       And %1 %2\r")
        .arg(QLatin1String(coluna), usado ? QStringLiteral("= %1").arg(int{nivel}) : QStringLiteral("Is Null"));
}

}  // namespace

DALContaDRE::DALContaDRE() : DAL("DALContaDRE", "ContaDRE", {{{"Cd_PessoaUsuaria", "Cd_ContaDRE"}}}) {}

// The level rows are the system record's company's: another company's
// chart may use the same levels.
QString DALContaDRE::DescricaoNiveisConta()
{
    return relancarComFonte("DALContaDRE", "DescricaoNiveisConta", [&] {
        const VOContaDRE& vo = ObVO();
        QString texto;
        // For levels 4, 2, 7 the passes look for (4, Null, Null), (4, 2, Null) and (4, 2, 7).
        for (int nivel = 1; nivel <= 3; ++nivel) {
            const QString sql = QStringLiteral("SELECT *\rFROM   ContaDRE\rWHERE  Cd_PessoaUsuaria = %1\r"
                                               "       And Cd_Nivel1 = %2\r")
                                    .arg(ObVOSistema().Cd_PessoaUsuaria)
                                    .arg(int{vo.Cd_Nivel1})
                                + igualOuNulo("Cd_Nivel2", vo.Cd_Nivel2, nivel >= 2)
                                + igualOuNulo("Cd_Nivel3", vo.Cd_Nivel3, nivel == 3);
            db::Recordset rs = abrir(sql);
            if (!rs.Eof()) {
                const Variant nome = rs.valor(QStringLiteral("Ds_ContaDRE"));
                texto += (nome.ehNull() ? QString() : nome.paraString().trimmed()) + QStringLiteral(" . ");
            }
        }
        // Cuts the last separator: "A . B . " becomes "A . B". Under 4 characters the text is
        // empty or just the separator of one empty name.
        return texto.size() < 4 ? QString() : texto.chopped(3);
    });
}
