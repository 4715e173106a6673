#include "ConferenciaDoMes.h"
#include "TesteDoMes.h"

#include <QFile>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The smoke run's days; VEXO_MES_INTEIRO=1 runs the whole month.
constexpr int DiasDaFumaca = 2;

class MesDaEstacao : public teste::TesteDoMes {
protected:
    MesDaEstacao()
        : TesteDoMes(QStringLiteral(ZAV), QStringLiteral(ECFSIM), QStringLiteral(VARNELO), QStringLiteral(CBC04SIM),
                     QStringLiteral(HIDRAX))
    {
    }

    static int diasDoTeste() { return qEnvironmentVariableIntValue("VEXO_MES_INTEIRO") == 1 ? DiasDoMes : DiasDaFumaca; }
};

// The table's days sold at the till, each on its own day, and each closed
// in the office on the day after ("Realizado com sucesso!" stored, its fuel
// book generated); then the month's Sintegra file exported through the menu
// and read back: the month's period, one 60M a day with its reduction Z;
// the month's books agree (each day's, and the fuel book's pages following
// one another day by day).
TEST_F(MesDaEstacao, MesFechadoDiaADia)
{
    const int dias = diasDoTeste();
    ASSERT_NO_FATAL_FAILURE(venderEFecharOsDias(dias));
    for (int i = 0; i < duracoes.size(); ++i)
        std::cout << "dia " << i + 1 << ": " << duracoes.at(i) << " ms\n";
    const QDate primeiro = primeiroDiaDoMes(), ultimo = primeiro.addDays(dias - 1);

    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    const QString arquivo = estacao.caminho(QStringLiteral("sintegra.txt"));
    ASSERT_EQ(exportarSintegra(primeiro, ultimo, arquivo).toStdString(), "Exportação concluída com sucesso!");
    const QList<teste::RegistroFiscalLido> registros = lerSintegra(arquivo);
    ASSERT_FALSE(registros.isEmpty());
    EXPECT_EQ(registros.first().data(QStringLiteral("DataInicial")), primeiro);
    EXPECT_EQ(registros.first().data(QStringLiteral("DataFinal")), ultimo);
    QList<QDate> reduzidos;
    for (const teste::RegistroFiscalLido& r : doTipo(registros, "60M"))
        reduzidos << r.data(QStringLiteral("Data"));
    QList<QDate> vendidos;
    for (int i = 0; i < dias; ++i)
        vendidos << primeiro.addDays(i);
    EXPECT_EQ(reduzidos, vendidos) << "one reduction Z a day";

    EXPECT_EQ(texto(teste::divergenciasDoMes(impressora.estado(), estacao, primeiro, ultimo)), "");
    EXPECT_TRUE(hidrax.rodando());
}

}  // namespace
