#include "DALCaixa.h"

#include "CarregadorDeCodigos.h"
#include "DialetoSql.h"
#include "Recordset.h"

namespace {

const QString codigo = QStringLiteral("Cd_Caixa");

QString textoDoCaixa(const db::Recordset& rs)
{
    const Variant hora = rs.valor(QStringLiteral("Hr_Abertura"));
    return QStringLiteral("%1 - %2 %3")
        .arg(rs.valor(QStringLiteral("No_Sequencial")).paraLong(), 2, 10, QLatin1Char('0'))
        .arg(rs.valor(QStringLiteral("Dt_Abertura")).paraData().toString(QStringLiteral("dd/MM/yyyy")),
             hora.ehNull() ? QString() : hora.paraString());
}

}  // namespace

DALCaixa::DALCaixa() : DAL("DALCaixa", "Caixa", {{{"Cd_PessoaUsuaria", "Cd_Caixa"}}}, {"Cd_Caixa"}) {}

void DALCaixa::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    const QChar cr(13);
    const QString sql = QStringLiteral("SELECT   *") + cr + QStringLiteral("FROM     Caixa") + cr + Ds_Condicao + cr
                        + QStringLiteral("ORDER BY No_Sequencial") + cr;
    CarregadorDeCodigos::preencher(&ObVOSistema(), Ob_ComboBox, classe(), "CarregarComboBox", sql, codigo,
                                   textoDoCaixa);
}

void DALCaixa::CarregarComboBox2(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    const QChar cr(13);
    const QString sql
        = QStringLiteral("SELECT   Cd_Caixa, Pessoa.Nm_Pessoa || '-SEQ:' || %1 AS Ds_Caixa")
              .arg(dialeto().toText(QStringLiteral("Caixa.No_Sequencial")))
          + cr + QStringLiteral("FROM     Caixa INNER JOIN Pessoa ON Pessoa.Cd_Pessoa = Caixa.Cd_Funcionario") + cr
          + Ds_Condicao + cr + QStringLiteral("ORDER BY Pessoa.Nm_Pessoa") + cr;
    CarregadorDeCodigos::preencher(&ObVOSistema(), Ob_ComboBox, classe(), "CarregarComboBox2", sql, codigo,
                                   [](const db::Recordset& rs) { return rs.valor(QStringLiteral("Ds_Caixa")).paraString(); });
}
