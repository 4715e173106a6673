#include "FaturamentoDeTeste.h"

#include "ErroLancado.h"

#include <cmath>
#include <list>

namespace {

using teste::erroDe;

// Billing with invoices on: the company issues them and customers ask for
// them at billing. Coupon 1 of customer 7 sold 2 x 15.00 of goods 10 and one
// wash at 20.00; coupon 2 sold 1 x 15.00 and 1 x 16.00 of goods 10 and
// 2.5 x 0.25 of goods 11 (0.625, so 0.62 to the cent, half to even), whose
// ICMS was charged before (060). Goods pay 18% ICMS on their whole value.
class NotaDoFaturamentoTest : public FaturamentoDeTeste {
protected:
    void preparar() override
    {
        FaturamentoDeTeste::preparar();
        executar(QStringLiteral("UPDATE Cliente SET No_TipoEnvioNF = 12, Ds_ObservacaoNfFatura = 'Pedido 77'"));
        empresa(QStringLiteral("Fl_ImpNfFechamento = 1"));
    }

    void cuponsComItens(int32_t cliente = 7)
    {
        pendente({.numero = 1, .cliente = cliente, .total = "50"});
        item(1, 1, 10, "2", "15");
        item(1, 2, 20, "1", "20");
        pendente({.numero = 2, .cliente = cliente, .total = "31.62"});
        item(2, 1, 10, "1", "15");
        item(2, 2, 10, "1", "16");
        item(2, 3, 11, "2.5", "0.25", "18", "060");
    }

    struct Linha {
        int32_t produto;
        double quantidade;
        const char* preco;
        const char* cfop;
        const char* complemento;
        bool operator==(const Linha& o) const
        {
            return produto == o.produto && std::abs(quantidade - o.quantidade) < 1e-9
                   && QByteArray(preco) == o.preco && QByteArray(cfop) == o.cfop
                   && QByteArray(complemento) == o.complemento;
        }
    };
    // The invoice's lines by product and price; texts kept alive by the list.
    QList<Linha> linhasDaNota(int32_t nota)
    {
        m_textos.clear();
        QList<Linha> linhas;
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_CfopItem, Cd_CompCFOP FROM "
                               "ItemNotaSaida WHERE No_Nota = %1 ORDER BY Cd_Produto, Vl_UnitVenda")
                    .arg(nota),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto texto = [&](const QString& t) { return m_textos.emplace_back(t.toUtf8()).constData(); };
            linhas << Linha{rs.valor(QStringLiteral("Cd_Produto")).paraLong(),
                            rs.valor(QStringLiteral("Qt_Unidade")).paraDouble(),
                            texto(rs.valor(QStringLiteral("Vl_UnitVenda")).paraCurrency().paraTextoSql()),
                            texto(rs.valor(QStringLiteral("Cd_CfopItem")).paraString()),
                            texto(rs.valor(QStringLiteral("Cd_CompCFOP")).paraString())};
        }
        return linhas;
    }
    int32_t notaDaConta(int32_t conta)
    {
        return ler(QStringLiteral("SELECT No_Nota AS v FROM NotaSaida WHERE Cd_ContaAReceber = %1").arg(conta))
            .paraLong();
    }

private:
    std::list<QByteArray> m_textos;
};

// The invoice sums up the billed coupons' goods: one line per product, price
// and tax data, the quantity the billed value buys at that price.
TEST_F(NotaDoFaturamentoTest, NotaSomaOsItensDosCuponsFaturados)
{
    cuponsComItens();
    pendente({.numero = 3, .total = "99", .vencimento = dia(25)});  // another group
    item(3, 1, 10, "5", "15");

    const int32_t conta = faturamento.Faturar(7, dia(4), dia(20), Tp_ImpNfEnumNaFatura, 5, dinheiro("81.62"));
    ASSERT_NE(conta, 0);
    const int32_t nota = notaDaConta(conta);
    ASSERT_NE(nota, 0);
    EXPECT_EQ(linhasDaNota(nota), QList<Linha>({{10, 3, "15", "5929", "A"},
                                               {10, 1, "16", "5929", "A"},
                                               {11, 2.48, "0.25", "5929", "A"}}));
    const auto daNota = [&](const char* campo) {
        return ler(QStringLiteral("SELECT %1 AS v FROM NotaSaida WHERE No_Nota = %2").arg(QLatin1String(campo)).arg(nota));
    };
    EXPECT_EQ(daNota("Cd_Pessoa").paraLong(), 7);
    EXPECT_EQ(daNota("Cd_TipoNF").paraLong(), 1);
    EXPECT_EQ(daNota("Cd_Operacao").paraLong(), OperacaoNotaCupom);
    EXPECT_EQ(daNota("Nm_IdCliente").paraString(), QStringLiteral("TRIBUTADO PELOS CUPONS FISCAIS"));
    EXPECT_EQ(daNota("Nm_Observacao").paraString(), QStringLiteral("Pedido 77"));
    EXPECT_EQ(daNota("Dt_Vencimento").paraData(), dia(20));
    // The header's values come from its lines: goods only, ICMS on those
    // taxed in full.
    EXPECT_EQ(daNota("Vl_TotProd").paraCurrency(), dinheiro("61.62"));
    EXPECT_EQ(daNota("Vl_BasCalIcms").paraCurrency(), dinheiro("61"));
    EXPECT_EQ(daNota("Vl_Icms").paraCurrency(), dinheiro("10.98"));
    EXPECT_EQ(daNota("Vl_TotSer").paraCurrency(), Currency());
    EXPECT_EQ(daNota("Vl_TotalLiquido").paraCurrency(), dinheiro("61.62"));
    EXPECT_EQ(daNota("Hr_Emissao").paraString(), QStringLiteral("10:30:00"));
    EXPECT_TRUE(daNota("Fl_FatVariosCupons").paraBoolean());

    db::Recordset notas = faturamento.NotasFiscaisDoFaturamentoRs(1, conta, conta);
    ASSERT_EQ(notas.RecordCount(), 1);
    EXPECT_EQ(notas.valor(QStringLiteral("No_Nota")).paraLong(), nota);
    EXPECT_EQ(notas.valor(QStringLiteral("Nm_Pessoa")).paraString(), QStringLiteral("Transportes Lima"));
}

// With the company's service flag the coupons' services become lines too.
TEST_F(NotaDoFaturamentoTest, ServicosDosCuponsQuandoAEmpresaPede)
{
    empresa(QStringLiteral("Fl_EmitirNfServicosDeCupom = 1, Tx_Iss = 5"));
    cuponsComItens();
    // The same wash on a coupon whose ISS was withheld is a line of its own.
    pendente({.numero = 3, .total = "20", .issRetido = true});
    item(3, 1, 20, "1", "20");
    const int32_t conta = faturamento.FaturamentoSeletivo(7, escolha(sistema, {1, 2, 3}), 5);
    const int32_t nota = notaDaConta(conta);
    EXPECT_EQ(linhasDaNota(nota), QList<Linha>({{10, 3, "15", "5929", "A"},
                                               {10, 1, "16", "5929", "A"},
                                               {11, 2.48, "0.25", "5929", "A"},
                                               {20, 1, "20", "5929", "A"},
                                               {20, 1, "20", "5929", "A"}}));
    const auto daNota = [&](const char* campo) {
        return ler(QStringLiteral("SELECT %1 AS v FROM NotaSaida WHERE No_Nota = %2").arg(QLatin1String(campo)).arg(nota))
            .paraCurrency();
    };
    EXPECT_EQ(daNota("Vl_TotProd"), dinheiro("61.62"));
    EXPECT_EQ(daNota("Vl_TotSer"), dinheiro("40"));
    EXPECT_EQ(daNota("Vl_BasCalIss"), dinheiro("40"));
    EXPECT_EQ(daNota("Vl_Iss"), dinheiro("2"));
    EXPECT_EQ(daNota("Vl_TotalLiquido"), dinheiro("101.62"));
}

// The state pair of the nature for a customer of the company's state or of
// none, the interstate pair for another state.
TEST_F(NotaDoFaturamentoTest, CfopPeloEstadoDoCliente)
{
    const struct {
        const char* nome;
        int32_t cliente;
        const char* endereco;
        const char* cfop;
        const char* complemento;
    } casos[] = {
        {"mesmo estado", 7, "1000", "5929", "A"},
        {"outro estado", 8, "2000", "6929", "B"},
        {"sem endereco", 8, "Null", "5929", "A"},
    };
    int32_t numero = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("UPDATE Pessoa SET Cd_Logradouro = %1 WHERE Cd_Pessoa = %2")
                     .arg(QLatin1String(c.endereco), QString::number(c.cliente)));
        pendente({.numero = ++numero, .cliente = c.cliente, .total = "30"});
        item(numero, 1, 10, "2", "15");
        const int32_t conta = faturamento.FaturamentoSeletivo(c.cliente, escolha(sistema, {numero}), 5);
        EXPECT_EQ(linhasDaNota(notaDaConta(conta)), QList<Linha>({{10, 2, "15", c.cfop, c.complemento}}));
    }
}

// Whether the automatic billing issues an invoice.
TEST_F(NotaDoFaturamentoTest, QuandoOFaturamentoAutomaticoEmiteNota)
{
    const struct {
        const char* nome;
        uint8_t modo;
        const char* empresa;
        int32_t produto;
        bool nota;
    } casos[] = {
        {"na fatura, mercadoria", Tp_ImpNfEnumNaFatura, "Fl_EmitirNfServicosDeCupom = 0", 10, true},
        {"na venda", Tp_ImpNfEnumNaVenda, "Fl_EmitirNfServicosDeCupom = 1", 10, false},
        {"sem nota", Tp_ImpNfEnumNao, "Fl_EmitirNfServicosDeCupom = 1", 10, false},
        {"so servicos sem a opcao", Tp_ImpNfEnumNaFatura, "Fl_EmitirNfServicosDeCupom = 0", 20, false},
        {"so servicos com a opcao", Tp_ImpNfEnumNaFatura, "Fl_EmitirNfServicosDeCupom = 1", 20, true},
        {"empresa nao emite", Tp_ImpNfEnumNaFatura, "Fl_ImpNfFechamento = 0", 10, false},
    };
    int32_t numero = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        empresa(QStringLiteral("Fl_ImpNfFechamento = 1, Fl_EmitirNfServicosDeCupom = 0"));
        empresa(QLatin1String(c.empresa));
        const QDateTime fechamento = dia(4).addDays(-numero);
        pendente({.numero = ++numero, .total = "30", .fechamento = fechamento});
        item(numero, 1, c.produto, "2", "15");
        const int32_t conta = faturamento.Faturar(7, fechamento, dia(20), c.modo, 5, dinheiro("30"));
        ASSERT_NE(conta, 0);
        EXPECT_EQ(notaDaConta(conta) != 0, c.nota);
    }
}

// The selective way issues the invoice by the customer's mode alone, even
// without a line for it.
TEST_F(NotaDoFaturamentoTest, SeletivoEmiteNotaSemLinhas)
{
    pendente({.numero = 1, .total = "20"});
    item(1, 1, 20, "1", "20");
    const int32_t conta = faturamento.FaturamentoSeletivo(7, escolha(sistema, {1}), 5);
    const int32_t nota = notaDaConta(conta);
    ASSERT_NE(nota, 0);
    EXPECT_TRUE(linhasDaNota(nota).isEmpty());
}

// A line the invoice cannot make fails the billing; after the screen's
// rollback no invoice, receivable or mark is left.
TEST_F(NotaDoFaturamentoTest, LinhaImpossivelDesfazOFaturamento)
{
    const struct {
        const char* nome;
        const char* mudanca;
        int32_t numero;
        QString descricao;
    } casos[] = {
        {"produto inativado depois da venda", "UPDATE Produto SET Ic_Ativo = 0 WHERE Cd_Produto = 11",
         ErroNumero::Validacao, QStringLiteral("Venda não permitida, produto inativo")},
        {"preco zero", "UPDATE ItemCupomFiscal SET Vl_UnitVenda = 0 WHERE No_CupomFiscal = 2 AND No_Item = 3",
         ErroNumero::DivisaoPorZero, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM ItemCupomFiscal"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        executar(QStringLiteral("UPDATE Produto SET Ic_Ativo = 1"));
        cuponsComItens();
        executar(QLatin1String(c.mudanca));
        const Erro e =
            erroDe([&] { faturamento.Faturar(7, dia(4), dia(20), Tp_ImpNfEnumNaFatura, 5, dinheiro("81.62")); });
        EXPECT_EQ(e.numero(), c.numero);
        EXPECT_TRUE(e.descricao().contains(c.descricao));
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BPFaturamento.GerarNotaFiscalFaturamento,  -> "
                                                      "BPFaturamento.Faturar, ")))
            << e.fonte().toStdString();
        desfazer(sistema);
        for (const char* tabela : {"NotaSaida", "ItemNotaSaida", "ContaAReceber"})
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(QLatin1String(tabela))), 0) << tabela;
        EXPECT_TRUE(doCupom(1, "Cd_ContaAReceber").ehNull());
    }
}

// An invoice takes at most 255 lines: a 256th item group fails the billing.
TEST_F(NotaDoFaturamentoTest, NoMaximo255Linhas)
{
    for (const int grupos : {255, 256}) {
        SCOPED_TRACE(grupos);
        executar(QStringLiteral("DELETE FROM ItemCupomFiscal"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        // One price per group, 200 items on the first coupon and the rest on
        // the second.
        pendente({.numero = 1, .total = "1"});
        pendente({.numero = 2, .total = "1"});
        for (int g = 0; g < grupos; ++g)
            item(g < 200 ? 1 : 2, g < 200 ? g + 1 : g - 199, 10, "1", QByteArray::number(g + 1).constData());
        const auto faturar = [&] {
            return faturamento.Faturar(7, dia(4), dia(20), Tp_ImpNfEnumNaFatura, 5, dinheiro("2"));
        };
        if (grupos == 255) {
            const int32_t nota = notaDaConta(faturar());
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida WHERE No_Nota = %1").arg(nota)),
                      255);
            EXPECT_EQ(contar(QStringLiteral("SELECT MAX(No_Item) AS v FROM ItemNotaSaida WHERE No_Nota = %1").arg(nota)),
                      255);
        } else {
            EXPECT_EQ(erroDe(faturar).numero(), ErroNumero::Overflow);
            desfazer(sistema);
        }
    }
}

}  // namespace
