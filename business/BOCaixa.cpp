#include "BOCaixa.h"

#include "BOSistema.h"
#include "Recordset.h"

BOCaixa::BOCaixa() : BO("BOCaixa") {}

db::Recordset BOCaixa::Rs_VolumeCombustiveisVendidos()
{
    const QString rotulo = QStringLiteral("BOCaixa.Rs_VolumeCombustiveisVendidos");
    return protegido("Rs_VolumeCombustiveisVendidos", [&] {
        sistema().AbrirConexao(rotulo);
        db::Recordset rs = dal().Rs_VolumeCombustiveisVendidos();
        sistema().FecharConexao(rotulo);
        return rs;
    });
}
