#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "Relogio.h"
#include "TiposAdo.h"

// The open receivables of the user company. The days of delay count from
// the due day to the station's clock, the late interest is simple interest
// per 30 days of those days; the company is the last parameter of each
// command, so that another company's debts never print under this one.

namespace {

using db::adDate;
using db::adInteger;
using db::adUnsignedTinyInt;

QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

// What a command adds to the shared receivable query.
struct Variante {
    const char* numero;
    QList<int> tipos;  // without the company's, which comes last
    QString condicao;  // its " AND ..." with "%1" for the days of delay
    QString dinheiro;  // its money columns, "%1" the interest and "%2" the balance with it
    QStringList agruparPor;
    bool porVencimento = false;  // ordered by due date first, for its groups to come by date
};

QString consulta(const ContextoDoComando& c, const Variante& v)
{
    const QString hoje = DialetoSql::dateTime(Relogio::atual().agoraEmSegundos());
    const QString atraso = c.dialeto.daysBetween(QStringLiteral("ContaAReceber.Dt_VencPro"), hoje);
    // Multiplied before the one division: a quotient cut short on one
    // engine would round a half cent the other way.
    const QString juros = QStringLiteral("(ContaAReceber.Vl_Saldo * ContaAReceber.Tx_Mora * %1) / 3000.0").arg(atraso);
    const QString vlJuros = QStringLiteral("CASE WHEN %1 > 0 THEN %2 ELSE 0 END").arg(atraso, c.dialeto.round(juros, 2));
    const QString comJuros =
        QStringLiteral("CASE WHEN %1 > 0 THEN %2 ELSE ContaAReceber.Vl_Saldo END")
            .arg(atraso, c.dialeto.round(QStringLiteral("ContaAReceber.Vl_Saldo + ") + juros, 2));
    const QString ordem = v.porVencimento ? texto("ContaAReceber.Dt_VencPro, Pessoa.Nm_Pessoa")
                                          : texto("Pessoa.Nm_Pessoa, ContaAReceber.Dt_VencPro");
    return texto("SELECT Pessoa.Nm_Pessoa || ' (' || ")
           + c.dialeto.toText(QStringLiteral("Pessoa.Cd_Pessoa"))
           + texto(" || ')' AS Nm_Pessoa, Pessoa.Cd_Telefone, ContaAReceber.Cd_ContaAReceber,"
                   " TipoContaAReceber.Nm_ContaReceber, ContaAReceber.Nm_IdDocumento, CarCob.Nm_CarCob,"
                   " ContaAReceber.Dt_VencPro, ")
           + atraso + QStringLiteral(" AS Qt_Atraso, ") + QString(v.dinheiro).replace(QLatin1String("%1"), vlJuros).replace(QLatin1String("%2"), comJuros)
           + texto(" FROM ContaAReceber"
                   " LEFT JOIN TipoContaAReceber"
                   " ON ContaAReceber.Cd_TipoContaAReceber = TipoContaAReceber.Cd_TipoContaAReceber"
                   " LEFT JOIN CarCob ON ContaAReceber.Cd_CarCob = CarCob.Cd_CarCob"
                   " LEFT JOIN Pessoa ON ContaAReceber.Cd_Pessoa = Pessoa.Cd_Pessoa"
                   " LEFT JOIN Cliente ON ContaAReceber.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
                   " AND ContaAReceber.Cd_Pessoa = Cliente.Cd_Cliente"
                   " WHERE ContaAReceber.Vl_Saldo > 0 AND ContaAReceber.No_SituacaoPagamento <> 3")
           + QString(v.condicao).replace(QLatin1String("%1"), atraso) + texto(" AND ContaAReceber.Cd_PessoaUsuaria = ? ORDER BY ") + ordem
           + texto(", ContaAReceber.Cd_ContaAReceber");
}

ComandoDeRelatorio comando(const Variante& v)
{
    const QString linhas = QStringLiteral("ContaAReceber") + QLatin1String(v.numero);
    return {linhas + QStringLiteral("_Grouping"), v.tipos + QList<int>{adInteger},
            [v](const ContextoDoComando& c) { return consulta(c, v); }, linhas, v.agruparPor, {}};
}

const QStringList PorDevedor = {QStringLiteral("Nm_Pessoa"), QStringLiteral("Cd_Telefone")};
const QString DebitoESaldo = QStringLiteral("ContaAReceber.Vl_Debito, ContaAReceber.Vl_Saldo");
const QString ComJuros = QStringLiteral("ContaAReceber.Vl_Debito, ContaAReceber.Vl_Saldo, %2 AS Vl_SaldoComJuros");
const QString SemSituacao = QStringLiteral(" AND Cliente.No_SituacaoCredito <> ?");

}  // namespace

QList<ComandoDeRelatorio> comandosDaContaAReceber()
{
    return {
        comando({"3", {adInteger, adInteger, adUnsignedTinyInt}, QStringLiteral(" AND %1 BETWEEN ? AND ?") + SemSituacao,
                 DebitoESaldo, PorDevedor}),
        comando({"4", {adUnsignedTinyInt}, SemSituacao,
                 QStringLiteral("ContaAReceber.Tx_Mora, %1 AS Vl_Juros, ContaAReceber.Vl_Debito, ContaAReceber.Vl_Saldo,"
                                " %2 AS Vl_SaldoComJuros"),
                 PorDevedor}),
        comando({"5", {adInteger, adUnsignedTinyInt}, QStringLiteral(" AND %1 > ?") + SemSituacao, DebitoESaldo,
                 PorDevedor}),
        comando({"6", {}, QStringLiteral(" AND Cliente.No_SituacaoCredito = 5"), DebitoESaldo, PorDevedor}),
        comando({"7", {}, {}, ComJuros, {QStringLiteral("Dt_VencPro")}, true}),
        comando({"8", {adDate, adDate}, QStringLiteral(" AND ContaAReceber.Dt_VencPro BETWEEN ? AND ?"), ComJuros,
                 PorDevedor}),
    };
}
