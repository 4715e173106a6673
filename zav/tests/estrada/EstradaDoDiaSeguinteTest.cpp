#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "Currency.h"
#include "EsperaComPrazo.h"
#include "TesteDaEstrada.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

Currency reais(int64_t centavos)
{
    return Currency::deUnidades(centavos * (Currency::Escala / 100));
}

// The day after a fuel sale closed with a reduction Z: ZAV and its printer
// started again a day later, their clocks together.
class EstradaDoDiaSeguinte : public teste::TesteDaEstrada {
protected:
    EstradaDoDiaSeguinte()
        : TesteDaEstrada(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"))
    {
    }

    int64_t contar(const QString& tabela) { return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).paraLong(); }

    // The day's fuel sold and closed with the reduction Z of the fiscal menu.
    void venderEFecharODia()
    {
        teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
        teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
        abastecerEAbrirVenda(caixa, hidrax);
        venderAbastecimentoEmDinheiro();
        reduzirPeloMenuFiscal();
    }

    // The cashier closes ZAV, comes back a day later, opens that day's shift
    // and the first coupon, which opens the fiscal day.
    void abrirODiaSeguinte()
    {
        sairDoZAV();
        iniciarZAV(UmDia);
        entrar(true);
        abrirVenda();
        abrirCupom();
        ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo))
            << divergencias() << texto(dialogosSemResposta()) << logDeErros();
    }
};

// The first coupon of the day after a reduction Z opens the fiscal day: the
// type-60 master row tells the reduction's day, coupon range, counters and
// grand totals, and one analytic row stands for each of the reduction's
// goods totalisers (tax substitution, exempt, non-incidence and each ICMS
// rate) with the day's cancellations and discounts.
TEST_F(EstradaDoDiaSeguinte, PrimeiroCupomGravaOsRegistrosTipo60DaReducaoZ)
{
    venderEFecharODia();
    ASSERT_FALSE(HasFatalFailure());
    const ReducaoZECF z = impressora.estado().memoriaFiscal.back();
    ASSERT_EQ(z.totais.substituicao, 5999) << "the fuel is sold under tax substitution";

    abrirODiaSeguinte();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(impressora.estado().movimento, hojeNoZAV());
    // The opening asked the printer for both reports on the new day.
    const QRegularExpression relatorios(QStringLiteral("^%1 \\S+ RelatorioTipo60(Mestre|Analitico)\\(")
                                            .arg(hojeNoZAV().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(impressora.jornal().filter(relatorios).size(), 2)
        << texto(impressora.jornal().filter(QStringLiteral("RelatorioTipo60")));
    EXPECT_EQ(impressora.estado().memoriaFiscal.size(), 1u);
    EXPECT_EQ(contar(QStringLiteral("ReducaoZ")), 1);

    ASSERT_EQ(contar(QStringLiteral("ECFRegistro60Mestre")), 1);
    const QString mestre = QStringLiteral("SELECT %1 FROM ECFRegistro60Mestre");
    EXPECT_EQ(estacao.ler(mestre.arg(QStringLiteral("Dt_Movimento"))).paraData().date(), z.movimento);
    EXPECT_EQ(estacao.ler(mestre.arg(QStringLiteral("No_Impressora"))).paraLong(),
              estacao.ler(QStringLiteral("SELECT No_Impressora FROM ReducaoZ")).paraLong());
    const struct {
        const char* campo;
        int64_t valor;
    } contadores[] = {
        {"No_CupomFiscalInicial", z.cooInicial},
        {"No_CupomFiscalFinal", z.cooFinal},
        {"Qt_ContReducoes", z.crz},
        {"No_ReinicioDaOperacao", z.cro},
    };
    for (const auto& c : contadores)
        EXPECT_EQ(estacao.ler(mestre.arg(QLatin1String(c.campo))).paraLong(), c.valor) << c.campo;
    EXPECT_EQ(estacao.ler(mestre.arg(QStringLiteral("Vl_GTotalFinal"))).paraCurrency(), reais(z.gtFinal));
    EXPECT_EQ(estacao.ler(mestre.arg(QStringLiteral("Vl_GTotalInicial"))).paraCurrency(), reais(z.gtInicial));
    EXPECT_EQ(z.gtFinal - z.gtInicial, z.totais.vendaBruta);

    QStringList totalizadores{QStringLiteral("FF"), QStringLiteral("II"), QStringLiteral("NN")};
    for (const AliquotaECF& a : z.totais.aliquotas)
        if (!a.iss)
            totalizadores << a.valor.left(4);
    totalizadores.sort();
    QStringList tipos =
        estacao.coluna(QStringLiteral("SELECT Ds_TipoRegistro FROM ECFRegistro60Analitico"));
    tipos.sort();
    EXPECT_EQ(texto(tipos), texto(totalizadores));
    // Every row of the master's day and printer, with the day's cancellations and discounts.
    EXPECT_EQ(contar(QStringLiteral("ECFRegistro60Analitico A INNER JOIN ECFRegistro60Mestre M ON "
                                    "M.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND M.No_Impressora = A.No_Impressora "
                                    "AND M.Dt_Movimento = A.Dt_Movimento WHERE A.Vl_Cancelamentos = %1 AND "
                                    "A.Vl_Descontos = %2")
                         .arg(reais(z.totais.cancelamentos).paraTextoSql(), reais(z.totais.descontos).paraTextoSql())),
              tipos.size());
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_EQ(canal.respostasPendentes(), 0);
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
}

}  // namespace
