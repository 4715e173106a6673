#include "ConferenciaDoMes.h"
#include "TesteDoMes.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The smoke run's days of the table: its first three, each day with more
// than cash sales that is no repeat, and the month's last;
// VEXO_MES_INTEIRO=1 runs the whole month.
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
        const QList<DiaDoMes> tabela = diasDoMes();
        for (int i = 0; i < DiasDoMes; ++i)
            if (inteiro || i < DiasDoInicio || !tabela.at(i).soEmDinheiro() || i == DiasDoMes - 1)
                dias << i;
        return dias;
    }

    // The receivables the run's days make for the customer: one per
    // selective billing, and per credit sale day (a fixed term closes each
    // coupon on its day) at the automatic billing.
    static qint64 contasDoMes(const QList<int>& dias)
    {
        const QList<DiaDoMes> tabela = diasDoMes();
        qint64 contas = 0;
        QSet<int> diasAFaturar;
        for (const int i : dias) {
            if (!tabela.at(i).aCredito.isEmpty())
                diasAFaturar.insert(i);
            if (tabela.at(i).faturamento == Faturamento::Nenhum || diasAFaturar.isEmpty())
                continue;
            contas += tabela.at(i).faturamento == Faturamento::Seletivo ? 1 : diasAFaturar.size();
            diasAFaturar.clear();
        }
        return contas;
    }

    // The month's purchases: each one's bill a payable of the supplier, due
    // 30 days after delivery, nothing paid.
    void conferirContasAPagar(const QList<int>& dias)
    {
        const QList<DiaDoMes> tabela = diasDoMes();
        for (const int i : dias)
            for (const Compra& compra : tabela.at(i).compras)
                conferirContaAPagar(compra, primeiroDiaDoMes().addDays(i + 30));
    }
    void conferirContaAPagar(const Compra& compra, const QDate& vencimento)
    {
        SCOPED_TRACE(compra.nota.toStdString());
        const auto conta = estacao.linhas(
            QStringLiteral("SELECT C.Cd_Fornecedor, C.Vl_Debito, C.Vl_SaldoDebito, C.Dt_Vencimento, (SELECT COUNT(*) "
                           "FROM PagamentoDeConta P WHERE P.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND "
                           "P.No_ContasAPagar = C.No_ContasAPagar) FROM ContaAPagar C INNER JOIN "
                           "ContaAPagarDeNotaEntrada L ON L.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND "
                           "L.No_ContasAPagar = C.No_ContasAPagar WHERE L.No_Nota = %1")
                .arg(compra.nota));
        ASSERT_EQ(conta.size(), 1) << "one bill of the invoice";
        const double total = QString(compra.item.total).replace(u',', u'.').toDouble();
        EXPECT_EQ(conta[0].at(0).paraString(), fornecedorDoMes);
        EXPECT_EQ(conta[0].at(1).paraDouble(), total);
        EXPECT_EQ(conta[0].at(2).paraDouble(), total) << "nothing paid";
        EXPECT_EQ(conta[0].at(3).paraData().date(), vencimento);
        EXPECT_EQ(conta[0].at(4).paraLong(), 0);
    }
};

// The table's days sold at the till, each on its own day, and each closed
// in the office on the day after ("Realizado com sucesso!" stored, its fuel
// book generated; the days the smoke run leaves out closed with the next
// one it runs, without sales); among them a credit customer registered and
// sold to, fuel purchases typed in the books of their delivery days (the
// whole month's second one in the second fuel's tank),
// his selective and his automatic billing; then the month's Sintegra file exported through the menu
// and read back: the month's period, one 60M a day with its reduction Z;
// the customer's coupons billed in two receivables and invoices, the
// month's purchases' bills pending; the month's books agree (each day's,
// the fuel book's pages following one another day by day, the billing's).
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

    // Each receivable with its invoice: the selective one of what it finds, the automatic one per sale day.
    EXPECT_EQ(contasDoCliente(clienteDoMes), contasDoMes(dias));
    EXPECT_EQ(notasDoCliente(clienteDoMes), contasDoMes(dias));
    EXPECT_EQ(texto(divergenciasDoFaturamento(clienteDoMes)), "");
    ASSERT_NO_FATAL_FAILURE(conferirContasAPagar(dias));
    EXPECT_EQ(texto(teste::divergenciasDoMes(impressora.estado(), estacao, primeiro, ultimo)), "");
    EXPECT_TRUE(hidrax.rodando());
}

}  // namespace
