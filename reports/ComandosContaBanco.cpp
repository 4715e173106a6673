#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

// The statement of one bank account of a company over a period, by day:
// the reconciled entries by their realised day, the others by their
// planned day; within a day the larger amounts first.

namespace {

using db::adDate;
using db::adInteger;
using db::adSmallInt;

ComandoDeRelatorio extrato(const char* numero, const char* data, const char* conciliado)
{
    const QString linhas = QStringLiteral("LanCcBancaria") + QLatin1String(numero);
    const QString dia = QStringLiteral("A.") + QLatin1String(data);
    const QString sql =
        QStringLiteral("SELECT A.No_LanCcBancaria, %1, A.Vl_Lancamento, A.Vl_Saldo, B.Nm_TipoLanCCBancaria,"
                       " A.Id_Lancamento, A.Ds_Historico FROM LanCcBancaria A INNER JOIN TipoLanCCBancaria B"
                       " ON A.Cd_TipoLanCCBancaria = B.Cd_TipoLanCCBancaria"
                       " WHERE A.Cd_PessoaUsuaria = ? AND A.Ic_Conciliado %2 AND %1 BETWEEN ? AND ?"
                       " AND A.Cd_Banco = ? AND A.Cd_Agencia = ? AND A.Cd_Conta = ?"
                       " ORDER BY %1, A.Vl_Lancamento DESC, A.No_LanCcBancaria")
            .arg(dia, QLatin1String(conciliado));
    return {linhas + QStringLiteral("_Grouping"),
            {adInteger, adDate, adDate, adSmallInt, adSmallInt, adInteger},
            [sql](const ContextoDoComando&) { return sql; },
            linhas,
            {QLatin1String(data)},
            {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDaContaBanco()
{
    return {extrato("1", "Dt_LanRealizado", "<> 0"), extrato("2", "Dt_LanPrevisto", "= 0")};
}
