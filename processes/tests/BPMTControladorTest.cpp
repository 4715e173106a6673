#include "BPMTControlador.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "RelogioFalso.h"
#include "TerminalDeTeste.h"

#include <gtest/gtest.h>

namespace {

using teste::erroDe;
using Evento = TerminalDeTeste::Evento;

// Terminal 3 of a controller with no database: only what needs none.
class BPMTControladorTest : public ::testing::Test {
protected:
    BPMTControlador controlador;
    TerminalDeTeste terminal{controlador, 3};
    RelogioFalso relogio;
};

TEST_F(BPMTControladorTest, AcoesDoMenu)
{
    struct Caso {
        const char* nome;
        ActionGMT acao;
        bool resposta;
        ActionGMT acaoDepois;  // the caller's variable
        Evento evento;
    };
    const Caso casos[] = {
        {"principal", ActionMain, true, ActionResponsabilidade, {3, ActionResponsabilidade, 1, {}, {}, {}}},
        {"inoperante", Inoperante, false, Inoperante,
         {3, Inoperante, 7, QStringLiteral("12"), QStringLiteral("Sistema inoperante"), {}}},
        {"desconhecida", ActionGMT(2), false, ActionGMT(2),
         {3, ActionGMT(2), 7, QStringLiteral("12"), QStringLiteral("Opcao nao configurada"),
          QStringLiteral("Solicite suporte tecnico")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        terminal.eventos.clear();
        int16_t mt = 3, passo = 7;
        ActionGMT acao = c.acao;
        QString buffer = QStringLiteral("12"), linha1 = QStringLiteral("antes 1"), linha2 = QStringLiteral("antes 2");
        EXPECT_EQ(controlador.Execute(mt, acao, passo, buffer, linha1, linha2), c.resposta);
        EXPECT_EQ(acao, c.acaoDepois);
        EXPECT_EQ(passo, 7);
        EXPECT_EQ(buffer, QStringLiteral("12"));
        EXPECT_EQ(linha1, QStringLiteral("antes 1"));
        ASSERT_EQ(terminal.eventos.size(), 1u);
        const Evento& e = terminal.ultimo();
        EXPECT_EQ(e.terminal, c.evento.terminal);
        EXPECT_EQ(e.acao, c.evento.acao);
        EXPECT_EQ(e.passo, c.evento.passo);
        EXPECT_EQ(e.buffer, c.evento.buffer);
        EXPECT_EQ(e.linha1, c.evento.linha1);
        EXPECT_EQ(e.linha2, c.evento.linha2);
    }
}

TEST_F(BPMTControladorTest, TerminalSemDialogoFalhaSemEvento)
{
    std::vector<int16_t> vistos;
    QObject::connect(&controlador, &BPMTControlador::AtualizarCih,
                     [&](int16_t& mt, ActionGMT&, int16_t&, QString&, QString&, QString&) { vistos.push_back(mt); });
    for (int16_t numero : {int16_t(0), int16_t(11)}) {
        int16_t mt = numero, passo = 2;
        ActionGMT acao = ActionResponsabilidade;
        QString buffer = QStringLiteral("1"), l1, l2;
        const Erro e = erroDe([&] { controlador.Execute(mt, acao, passo, buffer, l1, l2); });
        EXPECT_NE(e.numero(), 0);
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BPMTControlador.Execute"))) << e.fonte().toStdString();
    }
    EXPECT_TRUE(vistos.empty());
}

// Each terminal has its own dialog, which keeps the entry between calls.
TEST_F(BPMTControladorTest, CadaTerminalGuardaSuaEntrada)
{
    TerminalDeTeste outro{controlador, 4};
    terminal.chamar(ActionResponsabilidade, 2, QStringLiteral("1"));
    outro.chamar(ActionResponsabilidade, 2, QStringLiteral("9"));
    terminal.chamar(ActionResponsabilidade, 2, QStringLiteral("12"));
    EXPECT_EQ(terminal.ultimo().buffer, QStringLiteral("12"));
    EXPECT_EQ(terminal.ultimo().linha2, QStringLiteral("12"));
    EXPECT_EQ(outro.ultimo().buffer, QStringLiteral("9"));
    EXPECT_EQ(terminal.eventos.size(), 2u);
}

TEST_F(BPMTControladorTest, EdicaoDaEntrada)
{
    terminal.chamar(ActionResponsabilidade, 2, QStringLiteral("123"));
    ASSERT_EQ(terminal.eventos.size(), 1u);
    // The same text again changes nothing and raises nothing.
    terminal.chamar(ActionResponsabilidade, 2, QStringLiteral("123"));
    EXPECT_EQ(terminal.eventos.size(), 1u);
    terminal.chamar(ActionResponsabilidade, 2, QStringLiteral("123") + TerminalDeTeste::backspace);
    EXPECT_EQ(terminal.ultimo().buffer, QStringLiteral("12"));
    EXPECT_EQ(terminal.ultimo().linha2, QStringLiteral("12"));
    EXPECT_EQ(terminal.ultimo().passo, 0);  // the stored step: no prompt was shown here
    // An empty text empties a stored entry.
    terminal.chamar(ActionResponsabilidade, 2, {});
    EXPECT_EQ(terminal.ultimo().buffer, QString());
    EXPECT_EQ(terminal.eventos.size(), 3u);
    // Each event let the host's window events run once.
    EXPECT_EQ(relogio.vezesQueCedeu(), 3);
}

// Backspace on an empty entry gives the dialog up: the idle state, then the
// line rendered again.
TEST_F(BPMTControladorTest, BackspaceSemEntradaCancela)
{
    terminal.chamar(ActionResponsabilidade, 2, QStringLiteral("7"));
    terminal.chamar(ActionResponsabilidade, 2, {});
    terminal.eventos.clear();
    terminal.chamar(ActionResponsabilidade, 2, TerminalDeTeste::backspace);
    ASSERT_EQ(terminal.eventos.size(), 2u);
    for (const Evento& e : terminal.eventos) {
        EXPECT_EQ(e.acao, ActionMain);
        EXPECT_EQ(e.passo, 0);
        EXPECT_EQ(e.buffer, QString());
        EXPECT_EQ(e.linha1, QString());
        EXPECT_EQ(e.linha2, QString());
    }
}

TEST_F(BPMTControladorTest, EnterForaDosPassosNadaFaz)
{
    for (int16_t passo : {int16_t(0), int16_t(29), int16_t(-1)}) {
        EXPECT_TRUE(terminal.chamar(ActionResponsabilidade, passo, TerminalDeTeste::enter));
        EXPECT_TRUE(terminal.chamar(ActionResponsabilidade, passo, TerminalDeTeste::esc));
    }
    EXPECT_TRUE(terminal.eventos.empty());
}

}  // namespace
