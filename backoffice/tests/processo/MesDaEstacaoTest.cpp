#include "ConferenciaDoMes.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDemo.h"
#include "TesteDoMes.h"

#include <QFile>
#include <QSet>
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

    // The smoke run's days of the table: each day with more than the daily
    // sales that is no repeat, and the month's last; VEXO_MES_INTEIRO=1
    // runs the whole month.
    static QList<int> diasDoTeste()
    {
        const bool inteiro = qEnvironmentVariableIntValue("VEXO_MES_INTEIRO") == 1;
        const QList<DiaDoMes> tabela = diasDoMes();
        QList<int> dias;
        for (int i = 0; i < DiasDoMes; ++i)
            if (inteiro || !tabela.at(i).soVendasDoDia() || i == DiasDoMes - 1)
                dias << i;
        return dias;
    }

    // The receivables the run's days make for the customer at that index:
    // one per selective billing (the first customer's), and one per credit
    // sale day (a fixed term closes each coupon on its day) at the automatic one.
    static qint64 contasDoMes(const QList<int>& dias, int cliente)
    {
        const QList<DiaDoMes> tabela = diasDoMes();
        qint64 contas = 0;
        QSet<int> diasAFaturar;
        for (const int i : dias) {
            for (const ACredito& venda : tabela.at(i).aCredito)
                if (venda.cliente == cliente)
                    diasAFaturar.insert(i);
            const Faturamento f = tabela.at(i).faturamento;
            if (diasAFaturar.isEmpty() || f == Faturamento::Nenhum || (f == Faturamento::Seletivo && cliente != 0))
                continue;
            contas += f == Faturamento::Seletivo ? 1 : diasAFaturar.size();
            diasAFaturar.clear();
        }
        return contas;
    }

    // The shop product registered on the first day, sold by code on each
    // sold day's first cash coupon beside its dispensing: those items in the
    // database, its month in one 60R (the units and their value) and its 75
    // as typed.
    void conferirProdutoDaLoja(const QList<teste::RegistroFiscalLido>& registros, const QList<int>& dias)
    {
        const ProdutoDoMes& p = produtoDoMes();
        ASSERT_NE(produtoDaLoja, 0);
        const QString codigo = QString::number(produtoDaLoja);
        const qint64 vendidos = dias.size();
        EXPECT_EQ(estacao
                      .ler(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal I INNER JOIN CupomFiscal C ON "
                                          "C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora "
                                          "AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao WHERE "
                                          "I.Cd_Produto = %1 AND I.Ic_Excluido = 0 AND C.Ic_Excluido = 0 AND I.Qt_Unidade "
                                          "= %2 AND EXISTS (SELECT 1 FROM ItemCupomFiscal F WHERE F.Cd_PessoaUsuaria = "
                                          "I.Cd_PessoaUsuaria AND F.No_Impressora = I.No_Impressora AND F.No_CupomFiscal "
                                          "= I.No_CupomFiscal AND F.Dt_Emissao = I.Dt_Emissao AND F.Cd_Produto IN (%3, %4))")
                               .arg(codigo)
                               .arg(p.unidades)
                               .arg(EstacaoDemo::Combustivel)
                               .arg(EstacaoDemo::SegundoCombustivel))
                      .paraLong(),
                  vendidos)
            << "one item a day beside a dispensing";
        const int64_t centavos = QString(p.total).remove(u',').toLongLong();
        QStringList resumos;
        for (const teste::RegistroFiscalLido& r : doTipo(registros, "60R"))
            if (r.texto(QStringLiteral("Produto")).trimmed() == codigo)
                resumos << QStringLiteral("%1 %2 %3")
                               .arg(r.inteiro(QStringLiteral("Quantidade")))
                               .arg(r.inteiro(QStringLiteral("Valor")))
                               .arg(r.texto(QStringLiteral("SituacaoTributaria")).trimmed());
        EXPECT_EQ(resumos.join(u'\n').toStdString(),
                  QStringLiteral("%1 %2 F").arg(vendidos * p.unidades * 1000).arg(vendidos * centavos).toStdString());
        QStringList descritos;
        for (const teste::RegistroFiscalLido& r : doTipo(registros, "75"))
            if (r.texto(QStringLiteral("Produto")).trimmed() == codigo)
                descritos << r.texto(QStringLiteral("Descricao")).trimmed() + u' ' + r.texto(QStringLiteral("Unidade")).trimmed();
        EXPECT_EQ(descritos.join(u'\n').toStdString(), (p.nome + u' ' + p.unidade).toStdString());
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
// the till's next coupons; fuel purchases on the 8th and the 22nd typed in
// the books of their delivery days; the first customer billed in the
// selective wizard on the 15th, both in the automatic one on the last day),
// and each closed in the office on the day after ("Realizado com sucesso!"
// stored, its fuel book generated; the days the smoke run leaves out closed
// with the next one it runs, without sales); then the month's Sintegra file
// exported through the menu and read back: the month's period, one 60M a
// day with its reduction Z, its records against the database; its
// rectifying edition and the GAM file; the month's reports printed, each
// with its title, period and figures; each customer's receivables and
// invoices as the billings make them, the purchases' bills pending; the
// month's books agree (each day's, the fuel book's pages following one
// another day by day, each coupon paid or on its customer's credit, the
// billing's).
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
    ASSERT_NO_FATAL_FAILURE(conferirProdutoDaLoja(registros, dias));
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
    // Each receivable with its invoice: the selective one of what it finds, the automatic one per sale day.
    for (int c = 0; c < clientes.size(); ++c) {
        SCOPED_TRACE(clientesDoMes().at(c).nome.toStdString());
        EXPECT_EQ(contasDoCliente(clientes.at(c)), contasDoMes(dias, c));
        EXPECT_EQ(notasDoCliente(clientes.at(c)), contasDoMes(dias, c));
        EXPECT_EQ(texto(divergenciasDoFaturamento(clientes.at(c))), "");
    }
    ASSERT_NO_FATAL_FAILURE(conferirContasAPagar(dias));
    EXPECT_TRUE(hidrax.rodando());
}

}  // namespace
