#include "DALTiposRecebimento.h"

#include "DALModulo.h"
#include "Erro.h"
#include "ErrosQuintor.h"
#include "Recordset.h"
#include "VOSistema.h"
#include "VOTipoRecebimento.h"

DALTiposRecebimento::DALTiposRecebimento() = default;
DALTiposRecebimento::~DALTiposRecebimento() = default;

db::Recordset& DALTiposRecebimento::ConsultarTodasRs()
{
    m_rs.reset();  // a failed call leaves no record set
    return protegerMembroDAL(m_sistema, "DALTiposRecebimento", "ConsultarTodasRs", [&]() -> db::Recordset& {
        if (!m_sistema)
            throw Erro(ErroNumero::ObjetoNaoDefinido,
                       QStringLiteral("Object variable or With block variable not set: ObVOSistema"));
        VOSistema& sistema = *m_sistema;
        const QString sql = DALModulo::sqlSelect(sistema, QStringLiteral("TipoRecebimento"), VOTipoRecebimento(), {},
                                                 {}, {}, {}, {QStringLiteral("Nm_TipoRecebimento")});
        auto rs = std::make_unique<db::Recordset>();
        rs->CursorLocation = db::adUseClient;
        rs->Open(sql, &sistema.ConnectionDb(), db::adOpenStatic);
        rs->setActiveConnection(nullptr);
        m_rs = std::move(rs);
        return *m_rs;
    });
}
