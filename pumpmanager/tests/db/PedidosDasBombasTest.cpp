#include "CicloNoBanco.h"

#include "../../../dataaccess/tests/db/LinhasDeProdutos.h"
#include "BOProduto.h"
#include "DALBomba.h"
#include "PontoDeParada.h"

#include <chrono>
#include <future>

namespace {

using Pedidos = CicloNoBanco;

QString daBomba(const char* campo, const char* endereco = "05")
{
    return QStringLiteral("SELECT %1 AS v FROM Bomba WHERE De_EnderecoLogicoBico = '%2'")
        .arg(QLatin1String(campo), QLatin1String(endereco));
}

// A price change asked by another station reaches the box in the next idle
// pass and its flag is cleared.
TEST_F(Pedidos, PrecoPedidoPorOutraEstacaoChegaNaCaixa)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE De_EnderecoLogicoBico = '05'"));
    ligar();
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&U050050")), 1);
    EXPECT_EQ(caixa.precoEmMilesimos(QStringLiteral("05")), 5000);
    EXPECT_FALSE(valor(daBomba("Fl_AlterarPrecoAutomacao")).paraBoolean());
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// The back office raises the product's price while the manager runs: the
// next price request sends the new sale price, and a totaliser gap after it
// is charged at that price too.
TEST_F(Pedidos, PrecoNovoDoProdutoChegaNaCaixaENaDiferenca)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE De_EnderecoLogicoBico = '05'"));
    ligar();
    ciclo->TimerAutomacao_Timer();
    abastecer("05", 417);
    ciclo->TimerAutomacao_Timer();
    ASSERT_EQ(vezesNoDiario(QStringLiteral("(&U05005000")), 1);

    executarNaOutra(QStringLiteral("UPDATE Produto SET Vl_Preco = 5.5 WHERE Cd_Produto = 10"));
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE De_EnderecoLogicoBico = '05'"));
    relogio.avancar(1000);
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&U05005500")), 1) << caixa.diario().join(u' ').toStdString();
    EXPECT_EQ(caixa.precoEmMilesimos(QStringLiteral("05")), 5500);

    // Two litres the box counted and never reported.
    executarNaOutra(QStringLiteral("UPDATE Abastecimento SET No_EncerranteFechamento = 1002.17 "
                                   "WHERE De_EnderecoLogicoBico = '05' AND Dt_Termino > '2026-12-16 08:00:00'"));
    abastecer("05", 100, 1);
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(valor(QStringLiteral("SELECT Vl_Preco AS v FROM Abastecimento WHERE De_EnderecoLogicoBico = '05' "
                                   "AND Tp_OrigemRegistro = %1")
                        .arg(Tp_OrigemRegistroGerado))
                  .paraCurrency(),
              Currency::deUnidades(55000));
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// A product's new price, saved as the back office saves it (the price and
// every nozzle of the product flagged), goes to each nozzle by its own rule
// in the next idle pass, which clears the flags.
TEST_F(Pedidos, PrecoNovoDoProdutoPelaRegraDeCadaBico)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Cd_AltPreco = 4, Vl_Desconto = 0.05 WHERE De_EnderecoLogicoBico = '45'"));
    executarNaOutra(QStringLiteral("UPDATE Produto SET Vl_Preco = 5.5 WHERE Cd_Produto = 10"));
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE Cd_Produto = 10"));
    ligar();
    ciclo->FazerTarefas();
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&U05005500")), 1) << caixa.diario().join(u' ').toStdString();
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&U45005450")), 1) << caixa.diario().join(u' ').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) AS v FROM Bomba WHERE Fl_AlterarPrecoAutomacao <> 0")).paraLong(), 0);
}

// A price the back office saves while the box answers the previous price
// of the nozzle is not lost: the flag stays and the next pass sends it.
TEST_F(Pedidos, PrecoGravadoDuranteOComandoVaiNaPassagemSeguinte)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE De_EnderecoLogicoBico = '05'"));
    ligar();
    antesDoQuadro = [this](const QString& quadro) {
        if (!quadro.startsWith(QStringLiteral("(&U05")))
            return;
        executarNaOutra(QStringLiteral("UPDATE Produto SET Vl_Preco = 5.5 WHERE Cd_Produto = 10"));
        executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE Cd_Produto = 10"));
        antesDoQuadro = nullptr;
    };
    ciclo->FazerTarefas();
    ASSERT_EQ(vezesNoDiario(QStringLiteral("(&U05005000")), 1) << caixa.diario().join(u' ').toStdString();
    EXPECT_TRUE(valor(daBomba("Fl_AlterarPrecoAutomacao")).paraBoolean()) << "the price sent is no longer the product's";

    relogio.avancar(1000);
    ciclo->FazerTarefas();
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&U05005500")), 1) << caixa.diario().join(u' ').toStdString();
    EXPECT_EQ(caixa.precoEmMilesimos(QStringLiteral("05")), 5500);
    EXPECT_FALSE(valor(daBomba("Fl_AlterarPrecoAutomacao")).paraBoolean());
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// A box that does not acknowledge leaves the request for the next pass.
TEST_F(Pedidos, SemConfirmacaoDaCaixaOPedidoFica)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE De_EnderecoLogicoBico = '05'"));
    ligar();
    antesDoQuadro = [this](const QString& quadro) {
        if (quadro.startsWith(QStringLiteral("(&U05")))
            caixa.injetar(SimuladorCBC04::Falha::Silencio);
    };
    ciclo->TimerAutomacao_Timer();
    EXPECT_TRUE(valor(daBomba("Fl_AlterarPrecoAutomacao")).paraBoolean());

    antesDoQuadro = nullptr;
    relogio.avancar(1000);
    ciclo->TimerAutomacao_Timer();
    EXPECT_FALSE(valor(daBomba("Fl_AlterarPrecoAutomacao")).paraBoolean());
    EXPECT_EQ(caixa.precoEmMilesimos(QStringLiteral("05")), 5000);
}

// A nozzle's price answered too late leaves its answer on the line; the
// next nozzle's frame, which the box never heard, must not take it for its
// own and clear a request the box did not carry out.
TEST_F(Pedidos, ConfirmacaoAtrasadaNaoValePeloBicoSeguinte)
{
    executarNaOutra(QStringLiteral("UPDATE Produto SET Vl_Preco = 5.5 WHERE Cd_Produto = 10"));
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE Cd_Produto = 10"));
    ligar();
    atrasarEm = QStringLiteral("(&U05");
    calarEm = QStringLiteral("(&U45");
    ciclo->FazerTarefas();
    ASSERT_NE(caixa.precoEmMilesimos(QStringLiteral("45")), 5500);
    EXPECT_TRUE(valor(daBomba("Fl_AlterarPrecoAutomacao", "45")).paraBoolean()) << "the box never took the price";
    EXPECT_TRUE(valor(daBomba("Fl_AlterarPrecoAutomacao", "05")).paraBoolean()) << "no answer came in time";

    atrasarEm.clear();
    calarEm.clear();
    relogio.avancar(1000);
    ciclo->FazerTarefas();
    EXPECT_EQ(caixa.precoEmMilesimos(QStringLiteral("45")), 5500);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) AS v FROM Bomba WHERE Fl_AlterarPrecoAutomacao <> 0")).paraLong(), 0);
}

// A release another station stores while the command is at the box, between
// the reload and the clearing of the price flag, is not put back.
TEST_F(Pedidos, LiberacaoGravadaDuranteOComandoSobrevive)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1 WHERE De_EnderecoLogicoBico = '05'"));
    ligar();
    antesDoQuadro = [this](const QString& quadro) {
        if (quadro.startsWith(QStringLiteral("(&U05")))
            executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AutorizarAbastecimento = 1, Vl_Abastecimento = 20, "
                                           "No_Hodometro = 1234 WHERE De_EnderecoLogicoBico = '05'"));
    };
    ciclo->FazerTarefas();
    EXPECT_FALSE(valor(daBomba("Fl_AlterarPrecoAutomacao")).paraBoolean());
    EXPECT_TRUE(valor(daBomba("Fl_AutorizarAbastecimento")).paraBoolean());
    EXPECT_EQ(valor(daBomba("Vl_Abastecimento")).paraCurrency(), Currency::deInteiro(20));
    EXPECT_EQ(valor(daBomba("No_Hodometro")).paraLong(), 1234);
}

// Each request goes out as its command and only its own flag is cleared;
// an amount goes with the authorisation only to pumps that take a preset.
struct Pedido {
    const char* nome;
    const char* colunas;  // the SET of the request
    int compativelPreset;
    const char* quadro;   // the command's start
    const char* limpo;    // the flag cleared
};

class PedidoDaBomba : public CicloNoBanco, public ::testing::WithParamInterface<Pedido> {};

TEST_P(PedidoDaBomba, VaiComoSeuComando)
{
    const Pedido& pedido = GetParam();
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET No_CompativelPreset = %1").arg(pedido.compativelPreset));
    executarNaOutra(QStringLiteral("UPDATE Bomba SET %1 WHERE De_EnderecoLogicoBico = '05'")
                        .arg(QLatin1String(pedido.colunas)));
    ligar();
    ciclo->FazerTarefas();
    EXPECT_EQ(vezesNoDiario(QLatin1String(pedido.quadro)), 1) << caixa.diario().join(u' ').toStdString();
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&")), 1);
    EXPECT_FALSE(valor(daBomba(pedido.limpo)).paraBoolean());
}

INSTANTIATE_TEST_SUITE_P(
    Comandos, PedidoDaBomba,
    ::testing::Values(Pedido{"preset", "Fl_AutorizarAbastecimento = 1, Vl_Abastecimento = 20", 1, "(&P05002000",
                             "Fl_AutorizarAbastecimento"},
                      Pedido{"semPreset", "Fl_AutorizarAbastecimento = 1, Vl_Abastecimento = 20", 0, "(&M05A",
                             "Fl_AutorizarAbastecimento"},
                      Pedido{"semValor", "Fl_AutorizarAbastecimento = 1, Vl_Abastecimento = 0", 1, "(&M05A",
                             "Fl_AutorizarAbastecimento"},
                      Pedido{"parar", "Fl_BloquearBico = 1", 1, "(&M05S", "Fl_BloquearBico"}),
    [](const auto& info) { return std::string(info.param.nome); });

// At load, a nozzle released per dispensing is blocked and its pending
// authorisation withdrawn; one released per shift is freed; one without
// control is left alone.
TEST_F(Pedidos, ControleDeResponsabilidadeNaCarga)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET No_TipoControleResponsabilidade = 0"));
    executarNaOutra(QStringLiteral("UPDATE Bomba SET No_TipoControleResponsabilidade = 2, Fl_AutorizarAbastecimento = 1, "
                                   "Vl_Abastecimento = 30 WHERE De_EnderecoLogicoBico = '05'"));
    executarNaOutra(QStringLiteral("UPDATE Bomba SET No_TipoControleResponsabilidade = 1, Fl_AutorizarAbastecimento = 1 "
                                   "WHERE De_EnderecoLogicoBico = '45'"));
    ligar();
    ciclo->ControleDeResponsabilidade();
    EXPECT_EQ(caixa.diario().size(), 2) << caixa.diario().join(u' ').toStdString();
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&M05B")), 1);
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&M45L")), 1);
    EXPECT_FALSE(valor(daBomba("Fl_AutorizarAbastecimento")).paraBoolean());
    EXPECT_TRUE(valor(daBomba("Fl_AutorizarAbastecimento", "45")).paraBoolean());
    EXPECT_EQ(caixa.bloqueados(), QStringList{QStringLiteral("05")});
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
}

// The product's registers the back office needs to save it.
void prepararProdutoNaRetaguarda(BOSistema& outra)
{
    produtos::cadastrosBasicos(outra.ObVO().ConnectionDb());
    outra.ObVO().ConnectionDb().Execute(
        QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Nm_ContaContabil, "
                       "Cd_Nivel1, Cd_Nivel2, Cd_Nivel3) VALUES (1, 50, 'VENDAS', 3, 1, 2)"));
    outra.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
}

// The back office's save of product 10 at 5,50, on its own connection.
void salvarPrecoNaRetaguarda(BOSistema& outra)
{
    BOProduto produto;
    produto.setObBOSistema(&outra);
    VOProduto& vo = produto.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Produto = 10;
    produto.Consultar(false, false);
    vo.Cd_Unidade = QStringLiteral("L");
    vo.setCd_GrupoProduto(1);
    vo.setCd_Natureza(1);
    vo.setCd_ContaMargemContribuicao(50);
    vo.No_Tipo = TipoProdutos;
    vo.No_SitTributaria = QStringLiteral("000");
    vo.No_TribIcms = 0;
    vo.Tx_BaseCalculo = Currency::deInteiro(100);
    vo.Tx_Icms = Currency::deInteiro(17);
    vo.Vl_Preco = Currency::deDouble(5.5);
    produto.Alterar();
}

// The back office saves the product's new price, through its business
// object on its own connection, while the manager's load writes a nozzle
// released per dispensing, between that write's read of the row and its
// update. The nozzles' requests had never been set (Null, as a new row
// holds them). Every nozzle of the product keeps the flag the save set, and
// the next idle pass sends the new price to each.
TEST_F(Pedidos, PrecoSalvoDuranteOControleDeResponsabilidadeFica)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = NULL, Fl_BloquearBico = NULL, "
                                   "Fl_AutorizarAbastecimento = NULL"));
    prepararProdutoNaRetaguarda(*outra);
    ligar();
    int gravacoes = 0;
    PontoDeParada::instalarAcao([&](const char* ponto) {
        if (QLatin1String(ponto) == QLatin1String(DALBomba::pontoAntesDaGravacao) && gravacoes++ == 0)
            salvarPrecoNaRetaguarda(*outra);
    });
    ciclo->ControleDeResponsabilidade();
    PontoDeParada::instalarAcao({});
    ASSERT_EQ(gravacoes, 5) << "each nozzle of the product written once";
    ASSERT_EQ(valor(QStringLiteral("SELECT Vl_Preco AS v FROM Produto WHERE Cd_Produto = 10")).paraCurrency(),
              Currency::deDouble(5.5));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) AS v FROM Bomba WHERE Fl_AlterarPrecoAutomacao = 1")).paraLong(), 5);

    ciclo->TimerAutomacao_Timer();
    for (const char* endereco : {"04", "05", "45", "85", "C5"})
        EXPECT_EQ(caixa.precoEmMilesimos(QLatin1String(endereco)), 5500) << endereco;
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) AS v FROM Bomba WHERE Fl_AlterarPrecoAutomacao <> 0")).paraLong(), 0);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// The box took the old price of the nozzles' request; the manager has read
// that price again and is about to clear the first nozzle's flag when the
// back office saves the new price, on its own connection and thread (the
// manager holds the nozzle's row, so the save may have to wait for it). No
// nozzle may be left at the old price with its request cleared: the next
// idle pass sends the new price to every nozzle and clears every flag.
TEST_F(Pedidos, PrecoSalvoAntesDeLimparOPedidoChegaNaCaixa)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 1"));
    prepararProdutoNaRetaguarda(*outra);
    ligar();
    std::future<void> salvamento;
    PontoDeParada::instalarAcao([&](const char* ponto) {
        if (QLatin1String(ponto) != QLatin1String(DALBomba::pontoAntesDaGravacao) || salvamento.valid())
            return;
        salvamento = std::async(std::launch::async, [this] { salvarPrecoNaRetaguarda(*outra); });
        // Ended, or waiting for the row the manager holds.
        salvamento.wait_for(std::chrono::seconds(2));
    });
    ciclo->FazerTarefas();
    ASSERT_TRUE(salvamento.valid()) << "the manager cleared no request";
    salvamento.get();
    PontoDeParada::instalarAcao({});
    ASSERT_EQ(valor(QStringLiteral("SELECT Vl_Preco AS v FROM Produto WHERE Cd_Produto = 10")).paraCurrency(),
              Currency::deDouble(5.5));
    for (const char* endereco : {"04", "05", "45", "85", "C5"})
        EXPECT_TRUE(caixa.precoEmMilesimos(QLatin1String(endereco)) == 5500
                    || valor(daBomba("Fl_AlterarPrecoAutomacao", endereco)).paraBoolean())
            << endereco << " holds " << caixa.precoEmMilesimos(QLatin1String(endereco)) << " with no request";

    ciclo->FazerTarefas();
    for (const char* endereco : {"04", "05", "45", "85", "C5"})
        EXPECT_EQ(caixa.precoEmMilesimos(QLatin1String(endereco)), 5500) << endereco;
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) AS v FROM Bomba WHERE Fl_AlterarPrecoAutomacao <> 0")).paraLong(), 0);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

}  // namespace
