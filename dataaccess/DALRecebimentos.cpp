/*
 * Opens the list of receipts still open to a cash withdrawal, built as one SELECT and handed to
 * the base class's consultar, which supplies the system record and takes the opened record set.
 */
#include "DALRecebimentos.h"

#include "Recordset.h"
#include "VOCaixa.h"
#include "VOSistema.h"
#include "VOTipoRecebimento.h"

// The last argument is unnamed because it does not narrow the list.
db::Recordset& DALRecebimentos::ConsultarRecebimentosNaoSangradosDoCaixa(const VOCaixa& ObVOCaixa,
                                                                         const VOTipoRecebimento& ObVOTipoRecebimento,
                                                                         uint8_t)
{
    return consultar("DALRecebimentos", "ConsultarRecebimentosNaoSangradosDoCaixa", [&](VOSistema& sistema) {
        const QChar cr(13);
        // The test for 0 works because DALRecebimento inserts No_Sangria as 0 and not as Null; a
        // receipt leaves this list once GravarNo_Sangria stamps it.
        const QString sql = QStringLiteral(" SELECT") + cr + QStringLiteral("          A.*") + cr
                            + QStringLiteral(" FROM") + cr + QStringLiteral("          Recebimento A") + cr
                            + QStringLiteral(" WHERE") + cr
                            + QStringLiteral("          A.Cd_PessoaUsuaria = %1").arg(empresaDefinida(sistema)) + cr
                            + QStringLiteral("          And A.Cd_Caixa = %1").arg(ObVOCaixa.Cd_Caixa) + cr
                            + QStringLiteral("          And A.No_Sangria = 0") + cr
                            + QStringLiteral("          And A.Cd_TipoRecebimento = %1")
                                  .arg(ObVOTipoRecebimento.Cd_TipoRecebimento)
                            + cr + QStringLiteral(" ORDER BY") + cr + QStringLiteral("          A.No_Recebimento") + cr;
        auto rs = std::make_unique<db::Recordset>();
        // Cursor and lock type come from the system record, where DALSistema loads them from the
        // settings.
        rs->Open(sql, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType);
        return rs;
    });
}
