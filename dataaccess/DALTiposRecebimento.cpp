#include "DALTiposRecebimento.h"

#include "DALModulo.h"
#include "Recordset.h"
#include "VOSistema.h"
#include "VOTipoRecebimento.h"

db::Recordset& DALTiposRecebimento::ConsultarTodasRs()
{
    return consultar("DALTiposRecebimento", "ConsultarTodasRs", [](VOSistema& sistema) {
        const QString sql = DALModulo::sqlSelect(sistema, QStringLiteral("TipoRecebimento"), VOTipoRecebimento(), {},
                                                 {}, {}, {}, {QStringLiteral("Nm_TipoRecebimento")});
        auto rs = std::make_unique<db::Recordset>();
        rs->CursorLocation = db::adUseClient;
        rs->Open(sql, &sistema.ConnectionDb(), db::adOpenStatic);
        rs->setActiveConnection(nullptr);
        return rs;
    });
}
