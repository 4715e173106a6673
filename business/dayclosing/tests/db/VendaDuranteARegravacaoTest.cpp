/*
 * Sells a product from a second thread in the middle of a rewrite of that product's ledger, then
 * compares the stored stock with the one worked out from initial stock and ledger. The rewrite
 * runs on the test's own thread; when it reaches the named stopping point, the installed action
 * starts the sale and holds the rewrite there for a while. The sale's thread is joined before the
 * figures are compared.
 */
#include "DiaDoLivroDeTeste.h"

#include "BOCardex.h"
#include "BOFecDiario.h"
#include "PontoDeParada.h"
#include "TransacaoAberta.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A sale that another station commits while a product's ledger is being
// rewritten (after the rewrite read the rows, before it writes the product)
// is kept: the sale waits for the rewrite instead of being overwritten.
class VendaDuranteARegravacaoTest : public DiaDoLivroDeTeste {
protected:
    void preparar() override
    {
        DiaDoLivroDeTeste::preparar();
        executar(QStringLiteral("UPDATE Produto SET Qt_EstoqueInicial = 6200 WHERE Cd_Produto = 10"));
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, No_Tipo, "
                                "Qt_EstoqueInicial, Qt_Estoque, Vl_CustoMedio) VALUES (1, 20, 'AGUA', 0, 1, 50, 60, 1)"));
        cardex(1, 20, 10, 10, 1);
    }
    void TearDown() override
    {
        // The action holds references to locals of the test, so it is removed here too, for a test
        // left before its own removal.
        PontoDeParada::instalarAcao({});
        DiaDoLivroDeTeste::TearDown();
    }

    // The product's stock against its initial stock and its ledger.
    void conferir(int32_t produto)
    {
        const double guardado =
            numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = %1").arg(produto));
        // Kinds below 20 add to the stock and the others subtract; COALESCE makes a product
        // without ledger rows compare with its initial stock.
        const double calculado = numero(
            QStringLiteral("SELECT Produto.Qt_EstoqueInicial + COALESCE((SELECT SUM(CASE WHEN No_Tipo < 20 THEN "
                           "Qt_Unidade ELSE -Qt_Unidade END) FROM Cardex WHERE Cardex.Cd_PessoaUsuaria = 1 AND "
                           "Cardex.Cd_Produto = %1), 0) AS v FROM Produto WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = %1")
                .arg(produto));
        EXPECT_NEAR(guardado, calculado, 1e-6) << "produto " << produto;
    }
};

TEST_F(VendaDuranteARegravacaoTest, AVendaDaOutraEstacaoNaoSePerde)
{
    const struct {
        int32_t produto;
        double quantidade;
    } casos[] = {{20, 1}, {10, 30}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produto);
        BOSistema& outra = estacao();
        outra.ObBOEmpresaUsuaria().setObBOSistema(&outra);
        outra.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        outra.ObBOEmpresaUsuaria().Consultar();
        std::thread venda;
        // Written by the sale's thread and polled by the one that runs the rewrite, hence atomic.
        std::atomic<bool> vendida{false};
        PontoDeParada::instalarAcao([&](const char* ponto) {
            // joinable() turns true once the sale has started, so a second pass through the point
            // starts no other; assigning to a running std::thread would end the program.
            if (QLatin1String(ponto) != QLatin1String("DALFecDiario.AtualizaEstoqueCardex.produto") || venda.joinable())
                return;
            // The wait below is bounded, 50 times 10 ms: a sale that has to wait for the rewrite
            // cannot finish while the rewrite stands here.
            venda = std::thread([&] {
                TransacaoAberta transacao(outra.ObVO(), QStringLiteral("Venda"));
                BOCardex lancamento;
                lancamento.setObBOSistema(&outra);
                VOCardex& vo = lancamento.ObVO();
                vo.Cd_PessoaUsuaria = 1;
                vo.Cd_Produto = c.produto;
                vo.Dt_Emissao = dia(1, 4);
                vo.No_Tipo = SaidaVendas;
                vo.Qt_Unidade = c.quantidade;
                vo.Vl_Unitario = 5;
                lancamento.Incluir(false);
                transacao.gravar();
                vendida = true;
            });
            // Time for the sale to commit, were it not made to wait.
            for (int i = 0; i < 50 && !vendida; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        float estoque = c.produto == 10 ? 6200 : 50;
        float custo = 4.9f;
        float credito = 0;
        EXPECT_TRUE(fechamento.AtualizaEstoqueCardex(dia(1, 1), c.produto, estoque, custo, credito));
        PontoDeParada::instalarAcao({});
        // Fails when the rewrite did not pass the stopping point; join() on a thread not started
        // would throw.
        ASSERT_TRUE(venda.joinable());
        venda.join();
        EXPECT_TRUE(vendida);
        conferir(c.produto);
    }
}

}  // namespace
