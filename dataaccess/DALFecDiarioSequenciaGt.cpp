#include "DALFecDiario.h"

#include "Currency.h"
#include "DialetoSql.h"
#include "FormatoBR.h"
#include "Recordset.h"

#include <QDateTime>

// The day's coupons held against the printers' summary maps and grand totals.

namespace {

const QString causaNaoSalvo = QStringLiteral("Causa provável: O cupom foi impresso e não foi salvo no banco de dados.");
const QString causaExcluido =
    QStringLiteral("Causa provável: O cupom foi excluído na impressora, e continua constando no banco de dados.");

QString dinheiro(const Currency& valor)
{
    return FormatoBR::numero(valor, QStringLiteral("###,###,##0.00"));
}

Currency moeda(db::Recordset& rs, const char* campo)
{
    return rs.valor(QLatin1String(campo)).paraCurrency();
}

// The numbered findings, kept apart from the caller's text until the end.
class Relatorio {
public:
    void item(const QString& corpo)
    {
        ++m_contador;
        m_texto += QStringLiteral("\r\r\n") + QString::number(m_contador) + QStringLiteral(") ") + corpo;
    }
    const QString& texto() const { return m_texto; }

private:
    int64_t m_contador = 0;
    QString m_texto;
};

// Where each map's walk stands; the carried difference lives across maps.
struct Cadeia {
    Currency gtAnterior;
    Currency cancelamentosAnteriores;
    int32_t cupomAnterior = 0;
    bool primeiro = true;
    Currency diferencaLevada;
};

void examinarCupom(db::Recordset& cupom, Cadeia& c, Relatorio& relatorio)
{
    const Variant desconto = cupom.valor(QStringLiteral("Vl_DescontoCF"));
    const Currency total = moeda(cupom, "Vl_TotalLiquido");
    const Currency gt = moeda(cupom, "Vl_GTotal");
    const Currency cancelamentos = moeda(cupom, "Vl_Cancelamentos");
    const int32_t numero = cupom.valor(QStringLiteral("No_CupomFiscal")).paraLong();
    const QString impressora = QString::number(cupom.valor(QStringLiteral("No_Impressora")).paraLong());
    const Currency diferenca = c.gtAnterior + total + (cancelamentos - c.cancelamentosAnteriores)
                               + moeda(cupom, "Vl_IssRetido") + moeda(cupom, "Vl_DesAcr")
                               + (desconto.ehNull() ? Currency() : desconto.paraCurrency()) - gt;
    const Currency zero;
    const bool anulaALevada = diferenca == -c.diferencaLevada;
    const auto entreCupons = [&](const QString& causa) {
        relatorio.item(QStringLiteral("Diferença de: ") + dinheiro(diferenca) + QStringLiteral(" entre os cupons fiscais ")
                       + QString::number(c.cupomAnterior) + QStringLiteral(" e ") + QString::number(numero)
                       + QStringLiteral(" da impressora ") + impressora + QStringLiteral(".") + causa);
    };
    if (c.primeiro && diferenca != zero)
        relatorio.item(QStringLiteral("Diferença de: ") + dinheiro(diferenca)
                       + QStringLiteral(" no primeiro cupom do dia (") + QString::number(numero)
                       + QStringLiteral(") da impressora ") + impressora + QStringLiteral(".") + causaNaoSalvo);
    else if (diferenca < zero && total > zero && !anulaALevada)
        entreCupons(causaNaoSalvo);
    else if (diferenca > zero && total > zero && !anulaALevada)
        entreCupons(causaExcluido);
    else
        c.diferencaLevada = (diferenca == zero || anulaALevada) ? zero : diferenca;
    c.cupomAnterior = numero;
    c.cancelamentosAnteriores = cancelamentos;
    c.gtAnterior = gt;
    c.primeiro = false;
}

}  // namespace

bool DALFecDiario::VerificarSequenciaDeVendasComGtEcf(const QDateTime& Dt_Fechamento, QString& Ds_Resultado)
{
    return protegido("VerificarSequenciaDeVendasComGtEcf", [&] {
        const QString dia = DialetoSql::date(Dt_Fechamento);
        const QString dosMapas = QStringLiteral("FROM MapaResumoECF\r"
                                                "WHERE MapaResumoECF.Cd_PessoaUsuaria = %1\r"
                                                "  And MapaResumoECF.Dt_Movimento = %2\r")
                                     .arg(empresa(), dia);
        Currency vendasDosMapas;
        for (db::Recordset rs = abrirDesligada(QStringLiteral("SELECT Dt_Movimento, Vl_GTotalFinal, Vl_GTotalInicial,"
                                                              " Vl_Cancelamentos, Vl_Descontos\r")
                                               + dosMapas);
             !rs.Eof(); rs.MoveNext())
            vendasDosMapas += (moeda(rs, "Vl_GTotalFinal") - moeda(rs, "Vl_GTotalInicial"))
                              - moeda(rs, "Vl_Cancelamentos") - moeda(rs, "Vl_Descontos");

        const Variant soma = abrirDesligada(QStringLiteral("SELECT Sum(CupomFiscal.Vl_TotalLiquido) AS SomaDeVl_TotalLiquido\r"
                                                           "FROM CupomFiscal\r"
                                                           "WHERE CupomFiscal.Cd_PessoaUsuaria = %1\r"
                                                           "  And CupomFiscal.Dt_Movimento = %2\r"
                                                           "  And CupomFiscal.Ic_Excluido = 0\r")
                                                .arg(empresa(), dia))
                                 .valor(QStringLiteral("SomaDeVl_TotalLiquido"));
        const Currency vendasDosCupons = soma.ehNull() ? Currency() : soma.paraCurrency();
        if (vendasDosMapas == vendasDosCupons)
            return true;

        Relatorio relatorio;
        relatorio.item(QStringLiteral("O valor das vendas esta divergente: no arquivo de mapa resumo é ")
                       + dinheiro(vendasDosMapas) + QStringLiteral(" no arquivo de cupom fiscal é ")
                       + dinheiro(vendasDosCupons) + QStringLiteral(" diferença ")
                       + dinheiro(vendasDosMapas - vendasDosCupons) + QStringLiteral(". "));
        Cadeia cadeia;
        for (db::Recordset mapa = abrirDesligada(QStringLiteral("SELECT Dt_Movimento, No_Impressora, Qt_ContReducoes,"
                                                                " Vl_GTotalInicial, No_CupomFiscalInicial\r")
                                                 + dosMapas + QStringLiteral("ORDER BY No_Impressora, Qt_ContReducoes\r"));
             !mapa.Eof(); mapa.MoveNext()) {
            cadeia.gtAnterior = moeda(mapa, "Vl_GTotalInicial");
            cadeia.cancelamentosAnteriores = Currency();
            cadeia.cupomAnterior = mapa.valor(QStringLiteral("No_CupomFiscalInicial")).paraLong();
            cadeia.primeiro = true;
            const QString impressora = QString::number(mapa.valor(QStringLiteral("No_Impressora")).paraLong());
            const QString reducoes = QString::number(mapa.valor(QStringLiteral("Qt_ContReducoes")).paraLong());
            for (db::Recordset cupom = abrirDesligada(
                     QStringLiteral("SELECT CupomFiscal.Dt_Emissao, CupomFiscal.No_Impressora, CupomFiscal.Qt_ContReducoes,\r"
                                    "       CupomFiscal.No_CupomFiscal, CupomFiscal.Vl_TotalLiquido, CupomFiscal.Vl_GTotal,\r"
                                    "       CupomFiscal.Vl_Cancelamentos, CupomFiscal.Vl_IssRetido, CupomFiscal.Vl_DesAcr,\r"
                                    "       CupomFiscal.Vl_DescontoCF\r"
                                    "FROM CupomFiscal\r"
                                    "INNER JOIN MapaResumoECF ON CupomFiscal.Cd_PessoaUsuaria = MapaResumoECF.Cd_PessoaUsuaria\r"
                                    "       And CupomFiscal.No_Impressora = MapaResumoECF.No_Impressora\r"
                                    "       And CupomFiscal.Qt_ContReducoes = MapaResumoECF.Qt_ContReducoes\r"
                                    "WHERE CupomFiscal.Cd_PessoaUsuaria = %1\r"
                                    "  And MapaResumoECF.Dt_Movimento = %2\r"
                                    "  And CupomFiscal.No_Impressora = %3\r"
                                    "  And CupomFiscal.Qt_ContReducoes = %4\r"
                                    "  And CupomFiscal.Ic_Excluido = 0\r"
                                    "ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.No_Impressora, CupomFiscal.Qt_ContReducoes,\r"
                                    "       CupomFiscal.Hr_Emissao, CupomFiscal.No_CupomFiscal\r")
                         .arg(empresa(), dia, impressora, reducoes));
                 !cupom.Eof(); cupom.MoveNext())
                examinarCupom(cupom, cadeia, relatorio);
        }
        if (!Ds_Resultado.isEmpty())
            Ds_Resultado += QStringLiteral("\r\n");
        Ds_Resultado += QStringLiteral("Encontrado inconsistência entre os valores das venda no arquivo dos cupons "
                                       "fiscais e mapa resumo, conforme segue:")
                        + relatorio.texto();
        return false;
    });
}

db::Recordset DALFecDiario::Rs_SomaVendasCFAgrupadosPorECF()
{
    return abrirDesligada("Rs_SomaVendasCFAgrupadosPorECF",
                          QStringLiteral("SELECT No_Impressora, Min(No_CupomFiscal) AS MinimoDeNo_CupomFiscal,\r"
                                         "       Max(No_CupomFiscal) AS MaximoDeNo_CupomFiscal,\r"
                                         "       Min(Vl_GTotal) AS MinimoDeVl_GTotal, Max(Vl_GTotal) AS MaximoDeVl_GTotal,\r"
                                         "       Max(Vl_Cancelamentos) AS MaximoDeVl_Cancelamentos,\r"
                                         "       Sum(Vl_SubTrib) AS SomaDeVl_SubTrib, Sum(Vl_DescontoCF) AS SomaDeVl_DescontoCF,\r"
                                         "       Sum(Vl_TotSer) AS SomaDeVl_TotSer\r"
                                         "FROM CupomFiscal\r"
                                         "WHERE Cd_PessoaUsuaria = %1\r"
                                         "  And Dt_Movimento = %2\r"
                                         "GROUP BY No_Impressora\r")
                              .arg(empresa(), DialetoSql::date(ObVO().Dt_FecDiario)));
}
