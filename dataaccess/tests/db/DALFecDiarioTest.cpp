#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "Connection.h"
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
// stored stock.
TEST_F(DALFecDiarioTest, UltimaLinhaDepoisDoDia)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    lancar(1, dia(2), EntradaCompras, 1, 1.0);
    executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 102"));
    const QString texto;
    EXPECT_TRUE(dal.ConferirAtualizacaoCardex(dia(1), 10, texto, 100));
    EXPECT_FALSE(dal.ConferirAtualizacaoCardex(dia(1), 10, texto, 99.99));
    EXPECT_TRUE(dal.ConferirAtualizacaoCardex(dia(2), 10, texto, 0)) << "the day itself is not looked at";
}

}  // namespace
