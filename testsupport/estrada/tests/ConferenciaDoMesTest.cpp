#include "ConferenciaDoMes.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"

#include <gtest/gtest.h>

namespace {

const QDate Primeiro(2027, 5, 1);
constexpr int Dias = 3;

QString data(const QDate& d)
{
    return DialetoSql::date(Data::civil(d));
}

// The demonstration station's fuel book over three days of a month as the
// closings leave it: each fuel's eve page (sheet 1, closing at 10,000 l),
// then one page a day, each the next sheet, opening at its eve's closing
// and closing 10 l lower.
class ConferenciaDoMes : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        estacao.preparar();
        estacao.iniciarLivroEm(Primeiro.addDays(-1));
        escreverDias();
    }

    // The month's days written again over whatever a case changed.
    void escreverDias()
    {
        estacao.executar(QStringLiteral("DELETE FROM Lmc WHERE Dt_Lmc >= %1").arg(data(Primeiro)));
        for (const int32_t produto : {EstacaoDemo::Combustivel, EstacaoDemo::SegundoCombustivel})
            for (int i = 0; i < Dias; ++i)
                estacao.executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, "
                                                "Qt_TotEstAbertura, Qt_TotEstFechamento) VALUES (%1, %2, %3, %4, %5, %6)")
                                     .arg(EstacaoDemo::Empresa)
                                     .arg(produto)
                                     .arg(data(Primeiro.addDays(i)))
                                     .arg(i + 2)
                                     .arg(10000 - 10 * i)
                                     .arg(10000 - 10 * (i + 1)));
    }

    QStringList divergencias() { return teste::divergenciasDoLivroDoMes(estacao, Primeiro, Primeiro.addDays(Dias - 1)); }

    teste::EstacaoDaEstrada estacao;
};

TEST_F(ConferenciaDoMes, LivroQueSegueDiaADiaNaoDaLinha)
{
    EXPECT_EQ(divergencias().join(QLatin1Char('\n')).toStdString(), "");
}

// Each fault of the month's book on the second fuel's second day, by plain
// SQL: the line that names it.
TEST_F(ConferenciaDoMes, CadaFalhaDoLivroDaSuaLinha)
{
    const QString pagina = QStringLiteral("Cd_Produto = %1 AND Dt_Lmc = %2")
                               .arg(EstacaoDemo::SegundoCombustivel)
                               .arg(data(Primeiro.addDays(1)));
    const struct {
        const char* falha;
        QString sql;
        QString linha;
    } casos[] = {
        {"a page missing", QStringLiteral("DELETE FROM Lmc WHERE %1").arg(pagina),
         QStringLiteral("LMC do produto 11: 3 páginas de 2027-04-30 a 2027-05-03, os dias pedem 4")},
        {"a sheet number repeated", QStringLiteral("UPDATE Lmc SET No_Pagina = 2 WHERE %1").arg(pagina),
         QStringLiteral("LMC do produto 11: folha 2 em 2027-05-02 depois da folha 2")},
        {"an opening stock changed", QStringLiteral("UPDATE Lmc SET Qt_TotEstAbertura = 9991 WHERE %1").arg(pagina),
         QStringLiteral("LMC do produto 11: 2027-05-02 abre com 9991, a véspera fechou com 9990")},
        {"a closing stock changed", QStringLiteral("UPDATE Lmc SET Qt_TotEstFechamento = 9979 WHERE %1").arg(pagina),
         QStringLiteral("LMC do produto 11: 2027-05-03 abre com 9980, a véspera fechou com 9979")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.falha);
        escreverDias();
        estacao.executar(caso.sql);
        const QStringList d = divergencias();
        EXPECT_TRUE(d.contains(caso.linha)) << d.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
