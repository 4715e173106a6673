#include "DALContaContabil.h"

#include "DALModulo.h"
#include "Erro.h"
#include "InstrucaoEmLinhas.h"
#include "Recordset.h"
#include "VOSistema.h"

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

QString DALContaContabil::DescricaoNiveisConta()
{
    try {
        const VOContaContabil& vo = ObVO();
        const QString inicio = QStringLiteral("WHERE  Cd_PessoaUsuaria = %1       And Cd_Nivel1 = %2")
                                   .arg(ObVOSistema().Cd_PessoaUsuaria)
                                   .arg(vo.Cd_Nivel1);
        const QString nivel2 = QStringLiteral("       And Cd_Nivel2 = %1").arg(vo.Cd_Nivel2);
        const QString semNivel2 = QStringLiteral("       And Cd_Nivel2 Is Null");
        const QString nivel3 = QStringLiteral("       And Cd_Nivel3 = %1").arg(vo.Cd_Nivel3);
        const QString semNivel3 = QStringLiteral("       And Cd_Nivel3 Is Null");
        QString descricao;
        for (const QStringList& niveis : {QStringList{semNivel2, semNivel3}, QStringList{nivel2, semNivel3},
                                          QStringList{nivel2, nivel3}}) {
            db::Recordset rs = abrir(instrucaoEmLinhas(
                QStringList{QStringLiteral("SELECT *"), QStringLiteral("FROM   ContaContabil"), inicio} + niveis));
            if (!(rs.BOF() && rs.Eof())) {
                const Variant nome = rs.valor(QStringLiteral("Nm_ContaContabil"));
                descricao += (nome.ehNull() ? QString() : nome.paraString().trimmed()) + QStringLiteral(" . ");
            }
            rs.Close();
        }
        return descricao.size() <= 3 ? QString() : descricao.chopped(3);
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" . DALContaContabil.DescricaoNiveisConta, "));
        throw e;
    }
}
