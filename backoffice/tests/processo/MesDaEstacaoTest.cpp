#include "ConferenciaDoMes.h"
#include "TesteDoMes.h"

#include <QFile>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The smoke run's days of the table: its first three and the month's
// last; VEXO_MES_INTEIRO=1 runs the whole month.
constexpr int DiasDoInicio = 3;

class MesDaEstacao : public teste::TesteDoMes {
protected:
    MesDaEstacao()
        : TesteDoMes(QStringLiteral(ZAV), QStringLiteral(ECFSIM), QStringLiteral(VARNELO), QStringLiteral(CBC04SIM),
                     QStringLiteral(HIDRAX))
    {
    }

    static QList<int> diasDoTeste()
    {
        QList<int> dias;
        const bool inteiro = qEnvironmentVariableIntValue("VEXO_MES_INTEIRO") == 1;
        for (int i = 0; i < (inteiro ? DiasDoMes : DiasDoInicio); ++i)
            dias << i;
        if (!inteiro)
            dias << DiasDoMes - 1;
        return dias;
    }
};

// The table's days sold at the till, each on its own day, and each closed
// in the office on the day after ("Realizado com sucesso!" stored, its fuel
// book generated; the days the smoke run leaves out closed with the
// month's last, without sales); then the month's Sintegra file exported through the menu
// and read back: the month's period, one 60M a day with its reduction Z,
// its records against the database; its rectifying edition and the GAM
// file; the month's reports printed, each with its title, period and
// figures; the month's books agree (each day's, and the fuel book's pages following
// one another day by day).
TEST_F(MesDaEstacao, MesFechadoDiaADia)
{
    const QList<int> dias = diasDoTeste();
    ASSERT_NO_FATAL_FAILURE(venderEFecharOsDias(dias));
    for (int i = 0; i < duracoes.size(); ++i)
        std::cout << "dia " << dias.at(i) + 1 << ": " << duracoes.at(i) << " ms\n";
    const QDate primeiro = primeiroDiaDoMes(), ultimo = primeiro.addDays(dias.last());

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
    for (const int i : dias)
        vendidos << primeiro.addDays(i);
    EXPECT_EQ(reduzidos, vendidos) << "one reduction Z a day";
    EXPECT_EQ(texto(teste::divergenciasDoSintegra(estacao, registros, primeiro, ultimo)), "");
    ASSERT_NO_FATAL_FAILURE(conferirRetificacaoEGam(arquivo, registros, primeiro, ultimo));
    ASSERT_NO_FATAL_FAILURE(imprimirRelatoriosDoMes(primeiro, ultimo));

    EXPECT_EQ(texto(teste::divergenciasDoMes(impressora.estado(), estacao, primeiro, ultimo)), "");
    EXPECT_TRUE(hidrax.rodando());
}

}  // namespace
