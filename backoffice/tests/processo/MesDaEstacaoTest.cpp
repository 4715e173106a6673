#include "ConferenciaDoMes.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDemo.h"
#include "TesteDoMes.h"

#include <QFile>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The smoke run's days of the table: the first (the customers registered),
// the limit's, the price's and the month's last; VEXO_MES_INTEIRO=1 runs
// the whole month.
class MesDaEstacao : public teste::TesteDoMes {
protected:
    MesDaEstacao()
        : TesteDoMes(QStringLiteral(ZAV), QStringLiteral(ECFSIM), QStringLiteral(VARNELO), QStringLiteral(CBC04SIM),
                     QStringLiteral(HIDRAX), QStringLiteral(CARTAOSIM))
    {
    }

    static QList<int> diasDoTeste()
    {
        if (qEnvironmentVariableIntValue("VEXO_MES_INTEIRO") != 1)
            return {0, DiaDoLimite, DiaDoPreco, DiasDoMes - 1};
        QList<int> dias;
        for (int i = 0; i < DiasDoMes; ++i)
            dias << i;
        return dias;
    }
};

// The first fuel's prices on the live coupon items of those days.
QString precosDoCombustivel(teste::EstacaoDaEstrada& estacao, const QDate& de, const QDate& ate)
{
    QStringList precos;
    for (const QList<Variant>& p :
         estacao.linhas(QStringLiteral("SELECT DISTINCT Vl_UnitVenda FROM ItemCupomFiscal WHERE Cd_Produto = %1 AND "
                                       "Ic_Excluido = 0 AND Dt_Emissao >= %2 AND Dt_Emissao < %3 ORDER BY Vl_UnitVenda")
                            .arg(EstacaoDemo::Combustivel)
                            .arg(DialetoSql::date(Data::civil(de)), DialetoSql::date(Data::civil(ate)))))
        precos << QString::number(p.at(0).paraDouble(), 'f', 3);
    return precos.join(u' ');
}

// The table's days sold at the till, each on its own day (in cash, by TEF
// card and on credit by plate to the two customers registered by keys on
// the first day; on the limit's day a sale past the first customer's limit
// refused, nothing of it printed or stored, and sold in cash; on the 10th
// the first fuel's price changed in Varnelo, at the box's nozzles and on
// the till's next coupons), and each closed
// in the office on the day after ("Realizado com sucesso!" stored, its fuel
// book generated; the days the smoke run leaves out closed with the
// month's last, without sales); then the month's Sintegra file exported through the menu
// and read back: the month's period, one 60M a day with its reduction Z,
// its records against the database; its rectifying edition and the GAM
// file; the month's reports printed, each with its title, period and
// figures; the month's books agree (each day's, the fuel book's pages
// following one another day by day, and each coupon paid or on its
// customer's credit).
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
    EXPECT_EQ(precosDoCombustivel(estacao, primeiro, primeiro.addDays(DiaDoPreco)).toStdString(), "5.999");
    EXPECT_EQ(precosDoCombustivel(estacao, primeiro.addDays(DiaDoPreco), ultimo.addDays(1)).toStdString(), "6.499");
    // Each customer's coupon of each day, by his plate; each card sale requested and confirmed.
    for (int c = 0; c < clientes.size(); ++c)
        EXPECT_EQ(estacao
                      .ler(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE Cd_Cliente = %1 AND Cd_Veiculo = '%2' "
                                          "AND Ic_Excluido = 0 AND Tp_Venda BETWEEN 10 AND 19")
                               .arg(clientes.at(c))
                               .arg(placaGravada(clientesDoMes().at(c).placa)))
                      .paraLong(),
                  dias.size())
            << clientesDoMes().at(c).nome.toStdString();
    EXPECT_EQ(cartao.pedidosTEF().size(), 2 * dias.size()) << texto(cartao.pedidosTEF());
    EXPECT_TRUE(hidrax.rodando());
}

}  // namespace
