#include "DALEmpresaUsuaria.h"

#include "Data.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "Relogio.h"

namespace {

enum SituacaoCredito { Liberado = 2, Bloqueado = 3, Cancelado = 4 };

const QString emAberto = QStringLiteral(" AND ContaAReceber.No_SituacaoPagamento <> 3 AND ContaAReceber.Vl_Saldo > 0");

}  // namespace

DALEmpresaUsuaria::DALEmpresaUsuaria() : DAL("DALEmpresaUsuaria", "EmpresaUsuaria", {{{"Cd_PessoaUsuaria"}}}) {}

QString DALEmpresaUsuaria::listaDeRecebiveis(const QString& condicoes) const
{
    return QStringLiteral("SELECT ContaAReceber.Cd_Pessoa, ContaAReceber.Cd_PessoaAvalista FROM ContaAReceber"
                          " LEFT JOIN Cliente ON ContaAReceber.Cd_Pessoa = Cliente.Cd_Cliente WHERE ")
           + condicoes
           + QStringLiteral(" GROUP BY ContaAReceber.Cd_Pessoa, ContaAReceber.Cd_PessoaAvalista"
                            " ORDER BY ContaAReceber.Cd_Pessoa");
}

// Never lowers a situation: a customer already there or beyond keeps it.
void DALEmpresaUsuaria::elevarSituacao(int32_t Cd_Cliente, int situacao) const
{
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = %2 WHERE Cd_Cliente = %1 AND No_SituacaoCredito < %2")
                 .arg(Cd_Cliente)
                 .arg(situacao));
}

// Both passes take "now" from the station's clock, so the two agree.
bool DALEmpresaUsuaria::BloqueiaAutomaticamenteCreditoClienteEmAtraso()
{
    return protegido("BloqueiaAutomaticamenteCreditoClienteEmAtraso", [&] {
        const QDateTime agora = Relogio::atual().agoraEmSegundos();
        db::Recordset bloquear = abrir(listaDeRecebiveis(
            QStringLiteral("ContaAReceber.Dt_BloqueioCredito BETWEEN '1980-01-01 00:00:00' AND ")
            + DialetoSql::dateTime(agora) + emAberto
            + QStringLiteral(" AND Cliente.No_SituacaoCredito = %1 AND Cliente.Fl_BloqAutCredito = 1").arg(Liberado)));
        for (; !bloquear.Eof(); bloquear.MoveNext()) {
            elevarSituacao(bloquear.valor(QStringLiteral("Cd_Pessoa")).paraLong(), Bloqueado);
            const Variant avalista = bloquear.valor(QStringLiteral("Cd_PessoaAvalista"));
            if (!avalista.ehNull() && avalista.paraLong() != 0)
                elevarSituacao(avalista.paraLong(), Bloqueado);
        }
        bloquear.Close();

        const QDateTime hoje = Data::semHora(agora);
        db::Recordset cancelar = abrir(listaDeRecebiveis(
            QStringLiteral("ContaAReceber.Dt_BloqueioCredito <= ") + DialetoSql::date(hoje)
            + QStringLiteral(" AND ContaAReceber.Dt_VencPro <= ") + DialetoSql::date(hoje.addDays(-ObVO().Qt_CanCredito))
            + emAberto
            + QStringLiteral(" AND Cliente.No_SituacaoCredito <> %1 AND Cliente.Fl_CanCredito = 1").arg(Cancelado)));
        for (; !cancelar.Eof(); cancelar.MoveNext())
            elevarSituacao(cancelar.valor(QStringLiteral("Cd_Pessoa")).paraLong(), Cancelado);
        return true;
    });
}
