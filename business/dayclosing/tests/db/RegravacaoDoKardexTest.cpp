#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "ErroLancado.h"
#include "GatilhoNoSQLite.h"
#include "InstrucaoPostgreSQL.h"
#include "LoteDeInstrucoes.h"

namespace {

// A product whose ledger rows all store a wrong running stock, more of them
// than one send of the rewrite holds, rewritten by the day closing's ledger
// step from the last closed day.
class RegravacaoDoKardexTest : public DiaDoLivroDeTeste {
protected:
    static constexpr int Linhas = 2 * LoteDeInstrucoes::PorTexto + 10;

    void preparar() override
    {
        DiaDoLivroDeTeste::preparar();
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, No_Tipo, "
                                "Qt_EstoqueInicial, Qt_Estoque, Vl_CustoMedio) VALUES (1, 21, 'P21', 0, 1, 0, 0, 2)"));
        for (int i = 0; i < Linhas; ++i)
            cardex(1, 21, 12, 1, 2);
        executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 0 WHERE Cd_Produto = 21"));
        m_primeira = m_lancamentos - Linhas + 1;
    }

    // The product's rows rewritten from 31/03, starting from nothing; the
    // values carried on come back in `estoque`.
    bool regravar(float& estoque)
    {
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        float custo = 0;
        float credito = 0;
        return fechamento.AtualizaEstoqueCardex(dia(31), 21, estoque, custo, credito);
    }
    // The rows whose stored stock is not the count of the purchases up to them.
    int linhasErradas()
    {
        return static_cast<int>(numero(
            QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE Cd_Produto = 21 AND Qt_Estoque <> "
                           "Cd_LancamentoCardex - %1")
                .arg(m_primeira - 1)));
    }
    double estoqueDoProduto()
    {
        return numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 21"));
    }

    int m_primeira = 0;
};

// Every row is rewritten, across the sends' boundaries, and the product
// takes the last running stock; on a server the rows go many to a round
// trip, not one round trip a row.
TEST_F(RegravacaoDoKardexTest, TodasAsLinhasEmPoucasIdasAoServidor)
{
    ASSERT_EQ(linhasErradas(), Linhas);
    float estoque = 0;
    const qint64 antes = db::InstrucaoPostgreSQL::idasAoServidor();
    EXPECT_TRUE(regravar(estoque));
    const qint64 idas = db::InstrucaoPostgreSQL::idasAoServidor() - antes;
    EXPECT_EQ(linhasErradas(), 0);
    EXPECT_FLOAT_EQ(estoque, Linhas);
    EXPECT_DOUBLE_EQ(estoqueDoProduto(), Linhas);
    if (teste::emPostgreSQL()) {
        EXPECT_LT(idas, Linhas / 20) << "round trips for " << Linhas << " rows";
    }
}

// A row refused in the second send fails the rewrite after its repeats,
// with the refusal's words: the product and every row, those of the send
// before it too, stay as they were, and so do the caller's values; once
// the refusal is gone the same call rewrites them all.
TEST_F(RegravacaoDoKardexTest, UmaLinhaRecusadaDeixaOProdutoComoEstava)
{
    const auto sql = [this](const QString& comando) { executar(comando); };
    teste::criarRecusa(banco, sql, QStringLiteral("BEFORE UPDATE ON Cardex"),
                       QStringLiteral("NEW.Cd_LancamentoCardex = %1").arg(m_primeira + LoteDeInstrucoes::PorTexto + 7));
    float estoque = 0;
    const Erro e = teste::erroLancado([&] { regravar(estoque); });
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("recusado"))) << e.descricao().toStdString();
    EXPECT_EQ(linhasErradas(), Linhas);
    EXPECT_DOUBLE_EQ(estoqueDoProduto(), 0);
    EXPECT_FLOAT_EQ(estoque, 0);

    teste::retirarRecusa(banco, sql, QStringLiteral("Cardex"));
    EXPECT_TRUE(regravar(estoque));
    EXPECT_EQ(linhasErradas(), 0);
    EXPECT_DOUBLE_EQ(estoqueDoProduto(), Linhas);
}

}  // namespace
