#include "DALMedidaTanque.h"

#include "DALModulo.h"
#include "FormatoBR.h"
#include "Recordset.h"

DALMedidaTanque::DALMedidaTanque()
    : DAL("DALMedidaTanque", "MedidaTanque", {{{"Tp_MedidaTanque", "Qt_Centimetros"}}})
{
}

// No interpolation here: between two steps the lower one holds. The height is
// compared at two decimals, as the screen types it.
db::Recordset DALMedidaTanque::abrirDaConsulta(const QStringList&) const
{
    const VOMedidaTanque& vo = ObVO();
    const QString altura =
        DALModulo::SubstituirVirgulaPorPonto(FormatoBR::numero(vo.Qt_Centimetros, QStringLiteral("#####0.0#")));
    return abrir(QStringLiteral("SELECT * FROM MedidaTanque\rWHERE Tp_MedidaTanque = %1\r"
                                "AND Qt_Centimetros <= %2\rORDER BY Qt_Centimetros Desc")
                     .arg(vo.Tp_MedidaTanque)
                     .arg(altura));
}

QString DALMedidaTanque::origemDaInclusao() const
{
    return QStringLiteral("Select * From MedidaTanque Where Tp_MedidaTanque = 0 and Qt_Centimetros = 0");
}
