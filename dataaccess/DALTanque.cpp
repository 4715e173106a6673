#include "DALTanque.h"

#include "CaixaMensagem.h"
#include "DALModulo.h"
#include "FormatoBR.h"
#include "Recordset.h"

#include <QCoreApplication>

namespace {

constexpr int TipoDensificado = 8;

QString numeroSql(const Currency& valor, const QString& padrao)
{
    return DALModulo::SubstituirVirgulaPorPonto(FormatoBR::numero(valor, padrao));
}

}  // namespace

DALTanque::DALTanque() : DAL("DALTanque", "Tanque", {{{"Cd_PessoaUsuaria", "No_Tanque"}}}) {}

void DALTanque::TempCriarMedidasIntermediarias()
{
    protegido("TempCriarMedidasIntermediarias", [&] {
        db::Recordset rs = abrirDesligada(
            QStringLiteral("SELECT * FROM MedidaTanque WHERE Tp_MedidaTanque = %1 ORDER BY Qt_Centimetros")
                .arg(TipoDensificado));
        Currency litrosAnteriores;
        Currency alturaAnterior;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency litros = rs.valor(QStringLiteral("Qt_Litros")).paraCurrency();
            if (litrosAnteriores > Currency())
                inserirIntermediarias(alturaAnterior, litrosAnteriores, litros);
            litrosAnteriores = litros;
            alturaAnterior = rs.valor(QStringLiteral("Qt_Centimetros")).paraCurrency();
        }
    });
}

// The nine rows go at tenths after the previous height whatever the gap, and
// split the volume difference in ten; the litres are stored whole.
void DALTanque::inserirIntermediarias(Currency alturaAnterior, Currency litrosAnteriores, Currency litros)
{
    const Currency passo = (litros - litrosAnteriores) / 10;
    if (passo < Currency())
        CaixaMensagem::atual().mostrar(QStringLiteral("Diferença negativa"), QCoreApplication::applicationName(),
                                       vbOKOnly, vbSemIcone);
    for (int i = 1; i <= 9; ++i) {
        const Currency altura = alturaAnterior + Currency::deDouble(i / 10.0);
        const Currency volume = litrosAnteriores + passo * static_cast<double>(i);
        executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque,Qt_Centimetros,Qt_Litros) Values (%1,%2,%3)")
                     .arg(TipoDensificado)
                     .arg(numeroSql(altura, QStringLiteral("##0.###")), numeroSql(volume, QStringLiteral("###,###"))));
    }
}
