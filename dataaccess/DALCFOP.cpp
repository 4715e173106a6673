#include "DALCFOP.h"

#include "CarregadorDeCodigos.h"
#include "FormatoBR.h"
#include "LinhasSql.h"
#include "Recordset.h"

DALCFOP::DALCFOP() : DAL("DALCFOP", "CFOP", {{{"Cd_CFOP"}}}) {}

void DALCFOP::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    const QString sql = LinhasSql::comCR({QStringLiteral(" SELECT   *"), QStringLiteral(" FROM     CFOP "), Ds_Condicao,
                                          QStringLiteral(" ORDER BY Cd_CFOP ")});
    CarregadorDeCodigos::preencher(&ObVOSistema(), Ob_ComboBox, "DALCFOP", "CarregarComboBox", sql,
                                   QStringLiteral("Cd_Cfop"), [](const db::Recordset& rs) {
                                       const Variant descricao = rs.valor(QStringLiteral("Ds_Cfop"));
                                       return FormatoBR::numero(rs.valor(QStringLiteral("Cd_Cfop")).paraDouble(),
                                                                QStringLiteral("###,###"))
                                              + QStringLiteral(" - ")
                                              + (descricao.ehNull() ? QString() : descricao.paraString());
                                   });
}
