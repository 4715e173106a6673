#include "DALVeiculo.h"

#include "DALModulo.h"
#include "Data.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOSistema.h"

#include <cmath>

namespace {
const QString veiculoLabel = QStringLiteral("DALVeiculo.Rs_AbastecimentosVeiculoNoDia");

// The plate, compared exactly as a literal whose quotes are doubled.
QString placa(const DialetoSql& d, const VOVeiculo& vo)
{
    return DALModulo::VarCharToSql(d, vo.Cd_Veiculo, static_cast<int16_t>(vo.Cd_Veiculo.size()), false);
}
}  // namespace

DALVeiculo::DALVeiculo() : DAL("DALVeiculo", "Veiculo", {{{"Cd_PessoaUsuaria", "Cd_Veiculo"}}}) {}

QString DALVeiculo::origemDaInclusao() const
{
    return QStringLiteral("Select * From Veiculo Where Cd_PessoaUsuaria = 0 and Cd_Veiculo = ''");
}

// The row is read under the family's own handler, so a missing key or row
// carries this member's label once, as the computations' failures do.
VOVeiculo& DALVeiculo::Consultar(bool Ic_CalcularAcumulo, const QDateTime&,
                                 bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    m_calculadoAcumulo = Ic_CalcularAcumulo;
    DAL::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    protegido("Consultar", [&] {
        AtualizarConsumoMedio();
        if (Ic_CalcularAcumulo)
            VerificarAcumulos();
    });
    return ObVO();
}

VOVeiculo& DALVeiculo::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return Consultar(false, Data::zero(), Ic_RestaurarDefaulSeNaoEcontrarRegistro);
}

void DALVeiculo::VerificarAcumulos()
{
    protegido("VerificarAcumulos", [&] {
        AcumulosAFaturarPeriodoAtual();
        m_calculadoAcumulo = true;
    });
}

// Credit coupons (sale conditions 10 to 19) not yet invoiced whose closing
// date is the period's.
void DALVeiculo::AcumulosAFaturarPeriodoAtual()
{
    protegido("AcumulosAFaturarPeriodoAtual", [&] {
        const VOVeiculo& v = ObVO();
        db::Recordset rs = abrir(QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS SomaDeVl_TotalLiquido\r"
                                                "FROM   CupomFiscal\r"
                                                "WHERE  Cd_Veiculo = %1\r"
                                                "  AND  Dt_Fechamento = %2\r"
                                                "  AND  Cd_PessoaUsuaria = %3\r"
                                                "  AND  Fl_Fechada = 'N'\r"
                                                "  AND  Tp_Venda BETWEEN 10 AND 19")
                                     .arg(placa(dialeto(), v), DALModulo::DateSemHoraToSql(v.Dt_Faturamento),
                                          QString::number(v.Cd_PessoaUsuaria)));
        const Variant soma = rs.Eof() ? Variant::null() : rs.valor(QStringLiteral("SomaDeVl_TotalLiquido"));
        ObVO().Vl_AcumuloPeriodoAtual = soma.ehNull() ? Currency() : soma.paraCurrency();
    });
}

// Items of 1 to 50 km per litre of the plate's coupons in every company;
// the average goes to the nearest whole number, halves to even.
void DALVeiculo::AtualizarConsumoMedio()
{
    protegido("AtualizarConsumoMedio", [&] {
        db::Recordset rs = abrir(QStringLiteral("SELECT AVG(I.Qt_KmPorLitro) AS Qt_ConsumoMedio\r"
                                                "FROM   ItemCupomFiscal I\r"
                                                "       INNER JOIN CupomFiscal C\r"
                                                "          ON I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
                                                "         AND I.No_Impressora = C.No_Impressora\r"
                                                "         AND I.No_CupomFiscal = C.No_CupomFiscal\r"
                                                "         AND I.Dt_Emissao = C.Dt_Emissao\r"
                                                "WHERE  C.Cd_Veiculo = %1\r"
                                                "  AND  I.Qt_KmPorLitro BETWEEN 1 AND 50")
                                     .arg(placa(dialeto(), ObVO())));
        const Variant media = rs.Eof() ? Variant::null() : rs.valor(QStringLiteral("Qt_ConsumoMedio"));
        ObVO().Qt_ConsumoMedio = media.ehNull() ? 0 : static_cast<int32_t>(std::nearbyint(media.paraDouble()));
    });
}

db::Recordset DALVeiculo::Rs_AbastecimentosVeiculoNoDia(QDateTime& Dt_Pesquisa)
{
    return protegido("Rs_AbastecimentosVeiculoNoDia", [&] {
        if (Data::ehZero(Dt_Pesquisa))
            Dt_Pesquisa = Data::civil(Relogio::atual().agora().date(), QTime(0, 0));
        const VOVeiculo& v = ObVO();
        ObVOSistema().AbrirConexao(veiculoLabel);
        db::Recordset rs = abrirDesligada(QStringLiteral("SELECT *\r"
                                                         "FROM   CupomFiscal\r"
                                                         "WHERE  Cd_PessoaUsuaria = %1\r"
                                                         "  AND  Cd_Veiculo = %2\r"
                                                         "  AND  Dt_Emissao = %3")
                                              .arg(v.Cd_PessoaUsuaria)
                                              .arg(placa(dialeto(), v), DALModulo::DateSemHoraToSql(Dt_Pesquisa)));
        ObVOSistema().FecharConexao(veiculoLabel);
        return rs;
    });
}
