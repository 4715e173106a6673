/*
 * Repairs damaged dispensings in two passes, both reading the day from the record object, which
 * has to be set beforehand. One pass copies the settling item's quantity into dispensings stored
 * with zero litres; the other lists the nozzles with typed dispensings and walks each one's
 * readings with a running totaliser. The walk adds up Qt_Litros, so the zero-litre pass helps it
 * only when it runs first. Each corrected reading is the base for the next row, which makes the
 * row order part of the result.
 */
#include "DALFecDiario.h"

#include "DALModulo.h"
#include "DialetoSql.h"
#include "FormatoBR.h"
#include "PontoDeParada.h"
#include "Recordset.h"

#include <QDateTime>
#include <cmath>

// The repairs of damaged dispensings before the day's chains are checked.

namespace {

constexpr int digitado = 3;  // Tp_OrigemRegistroDigitado

double arredondar(double v, int casas)
{
    const double escala = std::pow(10.0, casas);
    return std::round(v * escala) / escala;
}

// The column still holding the value read: a double written with every
// digit reads back as the same double on both engines.
QString aindaVale(const QString& coluna, const Variant& lido)
{
    // In SQL a comparison with Null is never true, so a reading that was empty needs its own test
    // or the update would match no row.
    if (lido.ehNull())
        return coluna + QStringLiteral(" Is Null");
    return coluna + QStringLiteral(" = ") + QString::number(lido.paraDouble(), 'g', 17);
}

}  // namespace

bool DALFecDiario::CorrigeProblemaAbastecimentoZerado()
{
    return protegido("CorrigeProblemaAbastecimentoZerado", [&] {
        const QDateTime& dia = ObVO().Dt_FecDiario;
        // A dispensing qualifies by its own end time or by its item's date, so one that ended just
        // before midnight and was sold on the day is still found. The inner join and the positive
        // quantity leave out dispensings that no item can fill.
        db::Recordset rs = abrirDesligada(
            QStringLiteral("SELECT A.Cd_PessoaUsuaria, A.Cd_Abastecimento, B.Qt_Unidade\r"
                           "FROM Abastecimento A\r"
                           "INNER JOIN ItemCupomFiscal B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                           "       And A.Cd_Abastecimento = B.Cd_Abastecimento\r"
                           "WHERE A.Cd_PessoaUsuaria = %1\r"
                           "  And (A.Dt_Termino Between %2 And %3 Or B.Dt_Emissao = %2)\r"
                           "  And A.Qt_Litros = 0\r"
                           "  And B.Qt_Unidade > 0\r")
                .arg(empresa(), DialetoSql::date(dia), DialetoSql::endOfDay(dia)));
        // The pattern keeps at most six decimals, and the literal needs a decimal point because a
        // comma would separate two assignments in the SET clause.
        for (; !rs.Eof(); rs.MoveNext())
            executar(QStringLiteral("UPDATE Abastecimento\r"
                                    "SET Qt_Litros = %1\r"
                                    "WHERE Cd_PessoaUsuaria = %2\r"
                                    "  And Cd_Abastecimento = %3\r")
                         .arg(DALModulo::SubstituirVirgulaPorPonto(FormatoBR::numero(
                                  rs.valor(QStringLiteral("Qt_Unidade")).paraDouble(), QStringLiteral("########0.0#####"))),
                              empresa())
                         .arg(rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong()));
        return true;
    });
}

bool DALFecDiario::CorrigeProblemaIntervaloNosAbastecimentosDigitados()
{
    return protegido("CorrigeProblemaIntervaloNosAbastecimentosDigitados", [&] {
        // Grouping gives each nozzle once, however many typed dispensings it has. The join also
        // guarantees the walk a row to start from: over no rows the total would stay at 0 and be
        // written as the nozzle's reading.
        db::Recordset bicos = abrirDesligada(
            QStringLiteral("SELECT Bomba.Cd_Bomba, Bomba.De_EnderecoLogicoBico\r"
                           "FROM Bomba\r"
                           "INNER JOIN Abastecimento ON Bomba.Cd_PessoaUsuaria = Abastecimento.Cd_PessoaUsuaria\r"
                           "       And Bomba.De_EnderecoLogicoBico = Abastecimento.De_EnderecoLogicoBico\r"
                           "WHERE Bomba.Cd_PessoaUsuaria = %1\r"
                           "  And Abastecimento.Tp_OrigemRegistro = %2\r"
                           "  And Abastecimento.Dt_Termino >= %3\r"
                           "GROUP BY Bomba.Cd_Bomba, Bomba.De_EnderecoLogicoBico\r"
                           "ORDER BY Bomba.Cd_Bomba\r")
                .arg(empresa())
                .arg(digitado)
                .arg(DialetoSql::date(ObVO().Dt_FecDiario)));
        for (; !bicos.Eof(); bicos.MoveNext())
            corrigirBico(bicos.valor(QStringLiteral("Cd_Bomba")).paraLong(),
                         bicos.valor(QStringLiteral("De_EnderecoLogicoBico")).paraString());
        return true;
    });
}

// The totaliser runs at the stored readings' precision. The pump manager
// keeps recording while the walk runs: the nozzle's readings are written
// only while they still hold what they held before the walk.
void DALFecDiario::corrigirBico(int32_t Cd_Bomba, const QString& De_EnderecoLogicoBico)
{
    const QString bomba = QString::number(Cd_Bomba);
    // Both readings are taken before the dispensings are read, so that a change made at any moment
    // during the walk is noticed by the final update.
    db::Recordset antes = abrirDesligada(QStringLiteral("SELECT No_UltEncerrante, No_UltEncerranteAutomacao\r"
                                                        "FROM Bomba\r"
                                                        "WHERE Cd_PessoaUsuaria = %1\r"
                                                        "  And Cd_Bomba = %2\r")
                                             .arg(empresa(), bomba));
    if (antes.Eof())
        return;
    const Variant ultimo = antes.valor(QStringLiteral("No_UltEncerrante"));
    const Variant ultimoDaAutomacao = antes.valor(QStringLiteral("No_UltEncerranteAutomacao"));

    // All origins are read, not only the typed ones, and there is no end date, because the last
    // row has to supply the nozzle's current reading. Equal end times are settled by counter and
    // then by code; another order would show breaks where there are none.
    db::Recordset rs = abrirDesligada(QStringLiteral("SELECT *\r"
                                                     "FROM Abastecimento\r"
                                                     "WHERE Cd_PessoaUsuaria = %1\r"
                                                     "  And De_EnderecoLogicoBico = %2\r"
                                                     "  And Dt_Termino >= %3\r"
                                                     "ORDER BY Dt_Termino, No_Contador, Cd_Abastecimento\r")
                                          .arg(empresa(), dialeto().text(De_EnderecoLogicoBico),
                                               DialetoSql::date(ObVO().Dt_FecDiario)));
    double totalizador = 0;
    // A dispensing without its reading or litres fails the repair: no
    // reading is made up for a legal book.
    for (; !rs.Eof(); rs.MoveNext()) {
        const double fechamento = rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble();
        const double litros = rs.valor(QStringLiteral("Qt_Litros")).paraDouble();
        // The first row anchors the chain: a closing reading of 1000 with 20 litres starts the
        // total at 980, so the row agrees with itself and is not rewritten.
        if (totalizador < 1)
            totalizador = fechamento - litros;
        // With the total at 1000, a typed row of 30 litres closing at 1050 is expected at 1030; it
        // is 20 off and is rewritten. Closing at 1030.5 it would be within the tolerance of 1 and
        // keep its reading.
        const double esperado = arredondar(totalizador + litros, 4);
        const Variant origem = rs.valor(QStringLiteral("Tp_OrigemRegistro"));
        // Litres compared at their three decimals.
        if (!origem.ehNull() && origem.paraLong() == digitado && arredondar(std::abs(esperado - fechamento), 3) > 1) {
            executar(QStringLiteral("UPDATE Abastecimento\r"
                                    "SET No_EncerranteFechamento = %1\r"
                                    "WHERE Cd_PessoaUsuaria = %2\r"
                                    "  And Cd_Abastecimento = %3\r")
                         .arg(DALModulo::DoubleToSql(esperado, 4), empresa())
                         .arg(rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong()));
            PontoDeParada::aqui("DALFecDiario.CorrigeProblemaIntervaloNosAbastecimentosDigitados");
            // The next row must follow from the corrected reading; going on from the stored one
            // would carry the error down the chain.
            totalizador = esperado;
        } else {
            // A row that is not rewritten sets the total to its own reading, so small differences
            // do not add up and a reading of another origin realigns the chain.
            totalizador = fechamento;
        }
    }
    const QString leitura = DALModulo::DoubleToSql(totalizador, 3);
    // If either reading has changed since the walk began, the conditions match no row and the
    // newer values stay. The corrections already made to the dispensings are not affected by that.
    executar(QStringLiteral("UPDATE Bomba\r"
                            "SET No_UltEncerrante = %1, No_UltEncerranteAutomacao = %1\r"
                            "WHERE Cd_PessoaUsuaria = %2\r"
                            "  And Cd_Bomba = %3\r"
                            "  And %4\r"
                            "  And %5\r")
                 .arg(leitura, empresa(), bomba, aindaVale(QStringLiteral("No_UltEncerrante"), ultimo),
                      aindaVale(QStringLiteral("No_UltEncerranteAutomacao"), ultimoDaAutomacao)));
}
