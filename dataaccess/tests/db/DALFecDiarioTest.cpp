#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "Connection.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "DALFecDiario.h"

namespace {

using produtos::dia;

class DALFecDiarioTest : public BancoComDAL<DALFecDiario> {
protected:
    void dados() override
    {
        produtos::cadastrosBasicos(sistema.ConnectionDb());
        produtos::inserir(sistema.ConnectionDb(), produtos::produto(10, 999));
    }

    void lancar(int32_t codigo, const QDateTime& data, No_TipoEstoqueEnum tipo, double quantidade, double unitario)
    {
        produtos::Lancamento l = produtos::lancamento(codigo, 10, data, tipo, quantidade);
        l.unitario = unitario;
        l.estoque = -77;  // wrong on purpose: the walk rewrites it
        produtos::inserir(sistema.ConnectionDb(), l);
    }

    double valor(const QString& sql) { return ler(sql, QStringLiteral("v")).paraDouble(); }
    double doLancamento(int32_t codigo, const char* campo)
    {
        return valor(QStringLiteral("SELECT %1 AS v FROM Cardex WHERE Cd_LancamentoCardex = %2")
                         .arg(QLatin1String(campo))
                         .arg(codigo));
    }
    double doProduto(const char* campo)
    {
        return valor(QStringLiteral("SELECT %1 AS v FROM Produto WHERE Cd_Produto = 10").arg(QLatin1String(campo)));
    }
};

// On the 5th, by entry code: a purchase of 10 at 3.00, a sale of 10, a
// purchase of 10 at 5.00 (inserted the other way round). From nothing the
// cost is 3.00, then the stock is empty and the next purchase sets 5.00.
TEST_F(DALFecDiarioTest, SoODiaPedidoNaOrdemDosCodigos)
{
    lancar(6, dia(5), EntradaCompras, 10, 5.0);
    lancar(5, dia(5), SaidaVendas, 10, 0);
    lancar(4, dia(5), EntradaCompras, 10, 3.0);
    lancar(7, dia(6), SaidaVendas, 1, 0);
    float estoque = 0, custo = 0, credito = 0;
    EXPECT_TRUE(dal.AtualizaEstoqueCardex(dia(5), 10, estoque, custo, credito, false));
    EXPECT_FLOAT_EQ(estoque, 10);
    EXPECT_FLOAT_EQ(custo, 5);
    EXPECT_DOUBLE_EQ(doLancamento(4, "Vl_CustoMedio"), 3);
    EXPECT_DOUBLE_EQ(doLancamento(5, "Qt_Estoque"), 0);
    EXPECT_DOUBLE_EQ(doLancamento(7, "Qt_Estoque"), -77) << "another day is not walked";
    EXPECT_DOUBLE_EQ(doProduto("Qt_Estoque"), 999) << "nor the product written";
}

// A return at a negative value leaves a negative average on its row, but
// the next row starts from 0: (10 x 0 + 10 x 4) / 20 = 2, not 1. The final
// stock of 20.004 is written with two decimals at most.
TEST_F(DALFecDiarioTest, MediaNegativaNaoPassaAdianteEOProdutoRecebeOFinal)
{
    lancar(1, dia(2), EntradaDevVendas, 10, -2.0);
    lancar(2, dia(3), EntradaCompras, 10, 4.0);
    lancar(3, dia(4), Sobras, 0.004, 0);
    float estoque = 0, custo = 0, credito = 0;
    EXPECT_TRUE(dal.AtualizaEstoqueCardex(dia(1), 10, estoque, custo, credito));
    EXPECT_DOUBLE_EQ(doLancamento(1, "Vl_CustoMedio"), -2);
    EXPECT_DOUBLE_EQ(doLancamento(2, "Vl_CustoMedio"), 2);
    EXPECT_DOUBLE_EQ(doProduto("Qt_Estoque"), 20);
    EXPECT_DOUBLE_EQ(doProduto("Vl_CustoMedio"), 2);

    // Nothing from the day on: the product takes the starting values, a
    // stock within 0.01 of zero as 0.
    estoque = 0.009f;
    custo = 1.5f;
    EXPECT_TRUE(dal.AtualizaEstoqueCardex(dia(20), 10, estoque, custo, credito));
    EXPECT_DOUBLE_EQ(doProduto("Qt_Estoque"), 0);
    EXPECT_DOUBLE_EQ(doProduto("Vl_CustoMedio"), 1.5);
}

// One row walked from 100 units at an average cost of 2.00 and a credit of
// 0.20, its columns as SQL literals. A step that meets a Null is skipped and
// a comparison with a Null is false; a stored value differing by 0.0001 at
// four decimals is noise, by 0.0002 it is rewritten; the credit alone never
// rewrites a row.
TEST_F(DALFecDiarioTest, UmaLinhaPorTipoNulosELimiteDaReescrita)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* quantidade;
        const char* unitario;
        const char* icms;
        const char* guardado;  // stored stock, average cost and credit
        float estoque, custo, credito;  // carried out of the row
        const char* depois;    // the row's three columns after the walk
    };
    const char* certo = "100, 2, 0.2";
    const Caso casos[] = {
        {"purchase", "10", "10", "3", "10", certo, 110, 2.090909f, 0.209091f, "110.0000 2.0909 0.2091"},
        {"sale return", "12", "10", "3", "10", certo, 110, 2.090909f, 0.209091f, "110.0000 2.0909 0.2091"},
        {"packaging entry", "13", "10", "3", "10", certo, 110, 2.090909f, 0.209091f, "110.0000 2.0909 0.2091"},
        {"surplus", "11", "10", "3", "10", certo, 110, 2, 0.2f, "110.0000 2.0000 0.2000"},
        {"book entry adjustment", "14", "10", "3", "10", certo, 110, 2, 0.2f, "110.0000 2.0000 0.2000"},
        {"sale", "20", "10", "3", "10", certo, 90, 2, 0.2f, "90.0000 2.0000 0.2000"},
        {"loss", "21", "10", "3", "10", certo, 90, 2, 0.2f, "90.0000 2.0000 0.2000"},
        {"packaging exit", "23", "10", "3", "10", certo, 90, 2, 0.2f, "90.0000 2.0000 0.2000"},
        {"book exit adjustment", "24", "10", "3", "10", certo, 90, 2, 0.2f, "90.0000 2.0000 0.2000"},
        {"kind 0", "0", "10", "3", "10", "1, 1, 1", 100, 2, 0.2f, "100.0000 2.0000 0.2000"},
        {"kind 22", "22", "10", "3", "10", "1, 1, 1", 100, 2, 0.2f, "100.0000 2.0000 0.2000"},
        {"Null kind", "Null", "10", "3", "10", "1, 1, 1", 100, 2, 0.2f, "100.0000 2.0000 0.2000"},
        {"purchase without a price keeps the cost", "10", "100", "Null", "10", "1, 1, 1", 200, 2, 0.2f,
         "200.0000 2.0000 0.2000"},
        {"purchase without a rate keeps the credit", "10", "50", "2.3", "Null", "1, 1, 1", 150, 2.1f, 0.2f,
         "150.0000 2.1000 0.2000"},
        // The stock stays; the test of a positive quantity is false, so the
        // cost is the unit price of a stock above 0.
        {"purchase without a quantity", "10", "Null", "3", "10", "1, 1, 1", 100, 3, 0.3f, "100.0000 3.0000 0.3000"},
        {"sale without a quantity", "20", "Null", "3", "10", "1, 1, 1", 100, 2, 0.2f, "100.0000 2.0000 0.2000"},
        {"surplus without a quantity", "11", "Null", "3", "10", "1, 1, 1", 100, 2, 0.2f, "100.0000 2.0000 0.2000"},
        {"Null stored stock, cost right", "20", "10", "0", "0", "Null, 2, 7", 90, 2, 0.2f, "- 2.0000 7.0000"},
        {"Null stored cost, stock right", "20", "10", "0", "0", "90, Null, 7", 90, 2, 0.2f, "90.0000 - 7.0000"},
        {"Null stored stock, cost wrong", "20", "10", "0", "0", "Null, 5, 7", 90, 2, 0.2f, "90.0000 2.0000 0.2000"},
        {"stock off by 0.0001", "20", "10", "0", "0", "90.0001, 2, 7", 90, 2, 0.2f, "90.0001 2.0000 7.0000"},
        {"stock off by 0.0002", "20", "10", "0", "0", "90.0002, 2, 7", 90, 2, 0.2f, "90.0000 2.0000 0.2000"},
        {"cost off by 0.0001", "20", "10", "0", "0", "90, 2.0001, 7", 90, 2, 0.2f, "90.0000 2.0001 7.0000"},
        {"cost off by 0.0002", "20", "10", "0", "0", "90, 2.0002, 7", 90, 2, 0.2f, "90.0000 2.0000 0.2000"},
    };
    const auto coluna = [](const Variant& v) {
        return v.ehNull() ? QStringLiteral("-") : QString::number(v.paraDouble(), 'f', 4);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM Cardex"));
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                "Nm_Doc, No_Tipo, Qt_Unidade, Vl_Unitario, Tx_Icms, Qt_Estoque, Vl_CustoMedio, "
                                "Vl_CredIcmsMedio) VALUES (1, 1, 10, %1, 'TESTE', %2, %3, %4, %5, %6)")
                     .arg(DialetoSql::date(dia(2)), QLatin1String(c.tipo), QLatin1String(c.quantidade),
                          QLatin1String(c.unitario), QLatin1String(c.icms), QLatin1String(c.guardado)));
        float estoque = 100, custo = 2, credito = 0.2f;
        EXPECT_TRUE(dal.AtualizaEstoqueCardex(dia(1), 10, estoque, custo, credito));
        EXPECT_FLOAT_EQ(estoque, c.estoque);
        EXPECT_FLOAT_EQ(custo, c.custo);
        EXPECT_FLOAT_EQ(credito, c.credito);
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio FROM Cardex"),
                &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        EXPECT_EQ(QStringList({coluna(rs.valor(QStringLiteral("Qt_Estoque"))),
                               coluna(rs.valor(QStringLiteral("Vl_CustoMedio"))),
                               coluna(rs.valor(QStringLiteral("Vl_CredIcmsMedio")))})
                      .join(QLatin1Char(' ')),
                  QLatin1String(c.depois));
    }
}

// The ledger gives initial + entries - exits; the stored stock may fall
// short of it by less than the tolerance: the attempt number, or 5 per
// attempt for a fuel.
TEST_F(DALFecDiarioTest, ConferenciaComToleranciaPorTentativa)
{
    struct Caso {
        bool combustivel;
        double guardado;  // against a ledger stock of 100
        int16_t tentativa;
        bool confere;
    };
    const Caso casos[] = {
        {true, 95, 0, false}, {true, 95.1, 0, true}, {false, 99, 0, true},
        {false, 98.9, 0, false}, {false, 98.1, 2, true}, {false, 98, 2, false}, {false, 150, 0, true},
    };
    lancar(1, dia(2), EntradaCompras, 100, 1.0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.guardado << " " << c.tentativa);
        executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = %1, Fl_VendBomba = %2")
                     .arg(c.guardado)
                     .arg(c.combustivel ? 1 : 0));
        QString resultado = QStringLiteral("antes");
        EXPECT_EQ(dal.ConferirCalculoEstoque(dia(1), 10, resultado, c.tentativa), c.confere);
        if (!c.confere) {
            EXPECT_TRUE(resultado.startsWith(QStringLiteral("antes\r\nErro na conferencia do cálculo do estoque, "
                                                            "econtrada diferença de:")))
                << resultado.toStdString();
        }
    }
    QString vazio;
    EXPECT_TRUE(dal.ConferirCalculoEstoque(dia(1), 99, vazio, 0)) << "no such product";
}

// The latest row after the day, of the record's company, within 2 of the
// stored stock: the latest by day, then by code, whatever the rows before it
// store.
TEST_F(DALFecDiarioTest, UltimaLinhaDepoisDoDia)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    lancar(1, dia(2), EntradaCompras, 1, 1.0);
    lancar(2, dia(3), EntradaCompras, 1, 1.0);
    lancar(3, dia(3), EntradaCompras, 1, 1.0);
    lancar(4, dia(2), EntradaCompras, 1, 1.0);
    executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 500"));
    executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 102 WHERE Cd_LancamentoCardex = 3"));
    const QString texto;
    EXPECT_TRUE(dal.ConferirAtualizacaoCardex(dia(1), 10, texto, 100));
    EXPECT_FALSE(dal.ConferirAtualizacaoCardex(dia(1), 10, texto, 99.99));
    EXPECT_FALSE(dal.ConferirAtualizacaoCardex(dia(1), 10, texto, 500));
    EXPECT_TRUE(dal.ConferirAtualizacaoCardex(dia(3), 10, texto, 0)) << "the day itself is not looked at";
}

}  // namespace
