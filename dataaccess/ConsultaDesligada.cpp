#include "ConsultaDesligada.h"

#include "Recordset.h"
#include "VOSistema.h"

db::Recordset consultaDesligada(VOSistema& sistema, const QString& sql, int lockType)
{
    db::Recordset rs;
    rs.CursorLocation = db::adUseClient;
    rs.Open(sql, &sistema.ConnectionDb(), db::adOpenStatic, lockType);
    rs.setActiveConnection(nullptr);
    return rs;
}
