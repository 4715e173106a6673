#include "DALHorarioTrabalho.h"

#include "CarregadorDeCodigos.h"
#include "Recordset.h"
#include "Variant.h"

namespace {

// A null time leaves its piece empty.
QString hora(const db::Recordset& rs, const char* campo)
{
    const Variant valor = rs.valor(QLatin1String(campo));
    return valor.ehNull() ? QString() : valor.paraData().toString(QStringLiteral("hh:mm:ss"));
}

QString textoDaEntrada(const db::Recordset& rs)
{
    const Variant nome = rs.valor(QStringLiteral("Nm_HorarioTrabalho"));
    const QString faixas = QStringLiteral("(de:%1 a %2) - (de:%3 a %4)")
                               .arg(hora(rs, "Hr_Inicial_AI"), hora(rs, "Hr_Final_AI"), hora(rs, "Hr_Inicial_DI"),
                                    hora(rs, "Hr_Final_DI"));
    return (nome.ehNull() ? QString() : nome.paraString()) + QLatin1Char(' ') + faixas;
}

}  // namespace

DALHorarioTrabalho::DALHorarioTrabalho()
    : DAL("DALHorarioTrabalho", "HorarioTrabalho", {{{"Cd_PessoaUsuaria", "Cd_HorarioTrabalho"}}})
{
}

void DALHorarioTrabalho::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    const QChar cr(13);
    const QString sql = QStringLiteral(" SELECT   *") + cr + QStringLiteral(" FROM     HorarioTrabalho ") + cr
                        + Ds_Condicao + cr + QStringLiteral(" ORDER BY Cd_HorarioTrabalho ") + cr;
    CarregadorDeCodigos::preencher(&ObVOSistema(), Ob_ComboBox, "DALHorarioTrabalho", "CarregarComboBox", sql,
                                   QStringLiteral("Cd_HorarioTrabalho"), textoDaEntrada);
}
