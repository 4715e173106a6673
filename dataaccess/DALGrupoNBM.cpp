#include "DALGrupoNBM.h"

#include "CarregadorDeCodigos.h"
#include "LinhasSql.h"
#include "Recordset.h"

DALGrupoNBM::DALGrupoNBM() : DAL("DALGrupoNBM", "GrupoNBM", {{{"Cd_GrupoNBM"}}}) {}

QString DALGrupoNBM::origemDaInclusao() const
{
    return QStringLiteral("Select * From GrupoNBM Where Cd_GrupoNBM = 0");
}

void DALGrupoNBM::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    // Both engines compare names letter by letter, capitals first: the
    // list is ordered by the lowered name, so its order ignores the case.
    const QString sql = LinhasSql::comCR({QStringLiteral(" SELECT   *"), QStringLiteral(" FROM     GrupoNBM "),
                                          Ds_Condicao, QStringLiteral(" ORDER BY LOWER(Nm_GrupoNBM) ")});
    CarregadorDeCodigos::preencher(&ObVOSistema(), Ob_ComboBox, "DALGrupoNBM", "CarregarComboBox", sql,
                                   QStringLiteral("Cd_GrupoNBM"), [](const db::Recordset& rs) {
                                       const Variant nome = rs.valor(QStringLiteral("Nm_GrupoNBM"));
                                       return nome.ehNull() ? QString() : nome.paraString();
                                   });
}
