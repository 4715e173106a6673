#include "DALGradeComissao.h"

#include "Recordset.h"
#include "VOSistema.h"

DALGradeComissao::DALGradeComissao()
    : DAL("DALGradeComissao", "GradeComissao",
          {{{"Cd_PessoaUsuaria", "Cd_GrupoCliente", "Cd_GrupoProduto", "Cd_Funcao"}}})
{
}

db::Recordset DALGradeComissao::rsTodosRegistros()
{
    return protegido("rsTodosRegistros", [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT   B.Nm_GrupoCliente,\r"
                               "         C.Nm_GrupoProduto,\r"
                               "         D.Nm_Funcao,\r"
                               "         A.Tx_Comissao\r"
                               "FROM     GradeComissao A\r"
                               "         INNER JOIN GrupoCliente B On A.Cd_GrupoCliente = B.Cd_GrupoCliente\r"
                               "         INNER JOIN GrupoProduto C On A.Cd_GrupoProduto = C.Cd_GrupoProduto\r"
                               "         INNER JOIN Funcao D On A.Cd_Funcao = D.Cd_Funcao\r"
                               "ORDER BY B.Nm_GrupoCliente,\r"
                               "         C.Nm_GrupoProduto,\r"
                               "         D.Nm_Funcao,\r"
                               "         A.Tx_Comissao\r"),
                &ObVOSistema().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        return rs;
    });
}
