#include "ContagemDeEstoqueDeTeste.h"

#include "BOProduto.h"
#include "Data.h"

namespace {

// Boxes of 12 cans (30, holding 10) feed the cans (31, at -5) by an
// automatic rule; boxes of 6 (40, holding 4) feed the bottles (41, at -1);
// MANUAL (70, at -2) has only a rule that is not automatic and SEM REGRA
// (50, at -3) none.
class TransferenciaDeEmbalagemTest : public ContagemDeEstoqueDeTeste {
protected:
    void SetUp() override
    {
        ContagemDeEstoqueDeTeste::SetUp();
        if (IsSkipped())
            return;
        empresa().Tx_MargemTransferenciaEmbalagemMaxima = Currency::deInteiro(5);
        empresa().Tx_MargemTransferenciaEmbalagemMinima = Currency::deDouble(0.5);
        produtoNomeado(30, QStringLiteral("CAIXA LATAS"), 2, 12, 10, 6);
        produtoNomeado(31, QStringLiteral("REFRIGERANTE LATA"), 2, 1, -5, 0.5);
        produtoNomeado(40, QStringLiteral("CAIXA GARRAFAS"), 2, 60, 4, 30);
        produtoNomeado(41, QStringLiteral("OLEO GARRAFA"), 1, 10, -1, 5);
        produtoNomeado(50, QStringLiteral("SEM REGRA"), 1, 1, -3, 1);
        produtoNomeado(70, QStringLiteral("MANUAL"), 2, 1, -2, 0.5);
        regra(30, 31, 12);
        regra(40, 41, 6);
        regra(30, 70, 12, false);
        produtoLido.setObBOSistema(&sistema);
    }

    BOProduto& ler(int32_t codigo)
    {
        produtoLido.ObVO().Cd_PessoaUsuaria = 1;
        produtoLido.ObVO().Cd_Produto = codigo;
        produtoLido.Consultar(false, true);
        return produtoLido;
    }

    // The transfers as "out packs -> in units", by number.
    QStringList transferencias()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM ItemTransfEmbalagem ORDER BY No_Transferencia"), &con(),
                db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 x%2 -> %3 x%4")
                     .arg(rs.valor(QStringLiteral("Cd_ProdutoBaixa")).paraLong())
                     .arg(rs.valor(QStringLiteral("Qt_UnidadeBaixa")).paraDouble())
                     .arg(rs.valor(QStringLiteral("Cd_ProdutoEntrada")).paraLong())
                     .arg(rs.valor(QStringLiteral("Qt_UnidadeEntrada")).paraDouble());
        return r;
    }
    int lancamentosNoDia(const QDateTime& dia)
    {
        return contar(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Dt_Emissao = %1").arg(DialetoSql::date(dia)));
    }

    BOProduto produtoLido;
};

// Another station took transfer number 7 behind the counter's back: the
// transfer collides on it, draws the next number and lands there, and the
// row under 7 stays as it was.
TEST_F(TransferenciaDeEmbalagemTest, NumeroJaTomadoPassaAoProximo)
{
    executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('No_Transferencia', 7)"));
    produtos::inserir(con(), produtos::lancamento(900, 40, produtos::dia(4), SaidaTransfEmbalagem, 1));
    produtos::inserir(con(), produtos::lancamento(901, 41, produtos::dia(4), EntradaTransfEmbalagem, 6));
    executar(QStringLiteral("INSERT INTO ItemTransfEmbalagem (Cd_PessoaUsuaria, No_Transferencia, Cd_ProdutoBaixa, "
                            "Cd_ProdutoEntrada, Cd_LancamentoCardexBaixa, Cd_LancamentoCardexEntrada, "
                            "Qt_UnidadeBaixa, Qt_UnidadeEntrada) VALUES (1, 7, 40, 41, 900, 901, 1, 6)"));
    const QString sqlDo7 = QStringLiteral("SELECT * FROM ItemTransfEmbalagem WHERE No_Transferencia = 7");
    const std::vector<Variant> ocupada = linha(sqlDo7);

    EXPECT_TRUE(empresaDoSistema().TransferenciaAutomaticaEmbalagem(ler(31), 0, Data::zero()));
    EXPECT_EQ(transferencias(), (QStringList{QStringLiteral("40 x1 -> 41 x6"), QStringLiteral("30 x1 -> 31 x12")}));
    EXPECT_EQ(linha(sqlDo7), ocupada);
    EXPECT_EQ(BancoDoNegocio::ler(
                  QStringLiteral("SELECT No_Transferencia AS v FROM ItemTransfEmbalagem WHERE Cd_ProdutoBaixa = 30"))
                  .paraLong(),
              8);
    EXPECT_EQ(contador(QStringLiteral("No_Transferencia")).paraLong(), 9);
    EXPECT_DOUBLE_EQ(estoque(30), 9);
    EXPECT_DOUBLE_EQ(estoque(31), 7);
}

// Stock -5 and nothing about to leave: 5/12 rounds to 0, so one box goes
// and 12 cans come in, both dated today.
TEST_F(TransferenciaDeEmbalagemTest, UmaCaixaCobreOFaltante)
{
    EXPECT_TRUE(empresaDoSistema().TransferenciaAutomaticaEmbalagem(ler(31), 0, Data::zero()));
    EXPECT_EQ(transferencias(), QStringList{QStringLiteral("30 x1 -> 31 x12")});
    EXPECT_DOUBLE_EQ(estoque(30), 9);
    EXPECT_DOUBLE_EQ(estoque(31), 7);
    EXPECT_EQ(lancamentosNoDia(produtos::dia(5)), 2);
}

// The stock is the one the record holds: 2 with 10 about to leave is 8
// short, 0.67 boxes, rounded to 1, so two boxes and 24 cans.
TEST_F(TransferenciaDeEmbalagemTest, CobreAQuantidadeQueVaiSair)
{
    BOProduto& latas = ler(31);
    latas.ObVO().Qt_Estoque = 2;
    EXPECT_TRUE(empresaDoSistema().TransferenciaAutomaticaEmbalagem(latas, 10, produtos::dia(4)));
    EXPECT_EQ(transferencias(), QStringList{QStringLiteral("30 x2 -> 31 x24")});
    EXPECT_DOUBLE_EQ(estoque(30), 8);
    EXPECT_DOUBLE_EQ(estoque(31), 19);
    EXPECT_EQ(lancamentosNoDia(produtos::dia(4)), 2);
}

// No automatic rule, or a stock that already covers the quantity: nothing
// is posted and the answer is false.
TEST_F(TransferenciaDeEmbalagemTest, SemRegraAutomaticaOuSemFaltaNadaAcontece)
{
    EXPECT_FALSE(empresaDoSistema().TransferenciaAutomaticaEmbalagem(ler(50), 0, Data::zero()));
    EXPECT_FALSE(empresaDoSistema().TransferenciaAutomaticaEmbalagem(ler(70), 0, Data::zero()));
    BOProduto& latas = ler(31);
    latas.ObVO().Qt_Estoque = 30;
    EXPECT_FALSE(empresaDoSistema().TransferenciaAutomaticaEmbalagem(latas, 10, Data::zero()));
    EXPECT_TRUE(transferencias().isEmpty());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex")), 0);
    EXPECT_DOUBLE_EQ(estoque(30), 10);
}

// Every product below zero, by name, read again just before its turn: the
// bottles, brought to exactly 1 meanwhile, still get a box; the cans, up to
// 3 meanwhile, are counted but left alone. Every transfer bears the run's
// moment, which the caller's date receives.
TEST_F(TransferenciaDeEmbalagemTest, TodosOsProdutosAbaixoDeZero)
{
    bool mudou = false;
    relogio.aoCeder = [&] {
        if (std::exchange(mudou, true))
            return;
        executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = 1 WHERE Cd_Produto = 41"));
        executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = 3 WHERE Cd_Produto = 31"));
    };
    QDateTime data = Data::zero();
    EXPECT_TRUE(empresaDoSistema().GerarTransferenciaEmbalagemTodosProdutos(andamento, data));
    relogio.aoCeder = {};
    EXPECT_EQ(data, Data::civil(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(transferencias(), QStringList{QStringLiteral("40 x1 -> 41 x6")});
    EXPECT_DOUBLE_EQ(estoque(41), 7);
    EXPECT_DOUBLE_EQ(estoque(40), 3);
    EXPECT_DOUBLE_EQ(estoque(31), 3);
    EXPECT_EQ(andamento.chamadas.mid(0, 2), (QStringList{QStringLiteral("Progresso.Max=4"), QStringLiteral("Show")}));
    EXPECT_EQ(andamento.chamadas.filter(QStringLiteral("Acao=")),
              (QStringList{QStringLiteral("Acao=MANUAL"), QStringLiteral("Acao=OLEO GARRAFA"),
                           QStringLiteral("Acao=REFRIGERANTE LATA"), QStringLiteral("Acao=SEM REGRA")}));
    EXPECT_EQ(andamento.chamadas.filter(QStringLiteral("Percentual")).join(u' '),
              QStringLiteral("Percentual.Caption=25,0% Percentual.Caption=50,0% Percentual.Caption=75,0% "
                             "Percentual.Caption=100,0%"));
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Caption=Gerando transferencia automática de embalagem")));
}

// Both automatic rules at once, under the date given.
TEST_F(TransferenciaDeEmbalagemTest, TodosNaDataDada)
{
    QDateTime data = produtos::dia(3, 3, 2024, QTime(8, 0));
    EXPECT_TRUE(empresaDoSistema().GerarTransferenciaEmbalagemTodosProdutos(andamento, data));
    EXPECT_EQ(transferencias(), (QStringList{QStringLiteral("40 x1 -> 41 x6"), QStringLiteral("30 x1 -> 31 x12")}));
    EXPECT_EQ(lancamentosNoDia(produtos::dia(3)), 4);
    EXPECT_EQ(data, produtos::dia(3, 3, 2024, QTime(8, 0)));
}

// Nothing below zero: the window is never shown.
TEST_F(TransferenciaDeEmbalagemTest, NadaAbaixoDeZeroNaoMostraAndamento)
{
    executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = 0"));
    QDateTime data = Data::zero();
    EXPECT_TRUE(empresaDoSistema().GerarTransferenciaEmbalagemTodosProdutos(andamento, data));
    EXPECT_TRUE(andamento.chamadas.isEmpty());
    EXPECT_TRUE(transferencias().isEmpty());
}

}  // namespace
