/*
 * Checks how the age of an open connection changes what a nested AbrirConexao does: nothing below
 * 40 seconds, a log entry from 40, also a reopen from 60 when no transaction runs, and a refusal
 * from 180. The tests move a fake clock instead of waiting, then compare the count of openings,
 * the day's log and the recorded events, where "A|A" marks an opening by A and "|" a close.
 * Another group injects generic failures to check the retries. The first opener's label stays as
 * owner through nested opens.
 */
#include "ConexaoDeTeste.h"
#include "ErroLancado.h"
#include "Recordset.h"
#include "SistemaNoBancoDeTeste.h"

using TempoDaConexao = teste::SistemaNoBancoDeTeste;
using teste::erroDe;

// Each row opens as A, ages the connection and opens again as B, which must succeed and leave A as
// the owner.
TEST_F(TempoDaConexao, RegrasPelaIdadeNumAbrirAninhado)
{
    struct Caso {
        int idade;
        bool emTransacao;
        int entradas;   // written to the connection log
        int reaberturas;
    };
    // Both limits are inclusive: 39 leaves no trace, 40 logs, 60 logs and reopens. A transaction
    // holds back just the reopen, since a new link would lose its uncommitted work. A negative
    // age, as from a clock set back, counts as fresh.
    const Caso casos[] = {
        {39, false, 0, 0}, {40, false, 1, 0}, {59, false, 1, 0}, {60, false, 1, 1}, {179, false, 1, 1},
        {39, true, 0, 0},  {40, true, 1, 0},  {60, true, 1, 0},  {179, true, 1, 0}, {-5, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.idade << (c.emTransacao ? " em transacao" : ""));
        relogio.definir(inicio);
        QFile::remove(pasta.logErros() + QStringLiteral("/2024-03-01ConexaoAberta.log"));
        eventos.clear();
        sistema.AbrirConexao(QStringLiteral("A"));
        if (c.emTransacao)
            sistema.IniciarTransacao(QStringLiteral("A"));
        // The connection and its count live through the whole loop, so each row measures the
        // difference from here.
        const int aberturas = conexao->aberturas;

        segundosDepois(c.idade);
        EXPECT_TRUE(sistema.AbrirConexao(QStringLiteral("B")));
        EXPECT_EQ(entradasNoLog(), c.entradas);
        EXPECT_EQ(conexao->aberturas - aberturas, c.reaberturas);
        EXPECT_TRUE(aberta());
        EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("A"));
        EXPECT_EQ(sistema.Ic_DentroDeTransacao(), c.emTransacao);
        // One event only: the reopen at 60 seconds is silent, as the owner has not changed.
        EXPECT_EQ(eventos, (QStringList{"A|A"}));

        // The cancel also runs on rows without a transaction, where it must do no harm. It
        // precedes the close so that the next row starts with neither transaction nor owner.
        sistema.CancelarTransacao(QStringLiteral("A"));
        sistema.FecharConexao(QStringLiteral("A"));
        ASSERT_FALSE(aberta());
    }
}

// The pump manager sets the computer's clock forward to the last moment it
// ran; the connection it holds is no older for that.
TEST_F(TempoDaConexao, RelogioAcertadoNaoEnvelheceAConexao)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    // The wall clock jumps an hour while only 10 seconds pass. An age taken from the wall clock
    // would be 3610 and the open below would be refused.
    relogio.acertarComputador(inicio.addSecs(3600));
    relogio.avancar(10'000);
    EXPECT_TRUE(sistema.AbrirConexao(QStringLiteral("B")));
    EXPECT_EQ(entradasNoLog(), 0);
    EXPECT_TRUE(aberta());

    // 10 + 50 seconds of elapsed time make the 60 that the log must show.
    relogio.avancar(50'000);
    sistema.AbrirConexao(QStringLiteral("C"));
    EXPECT_TRUE(logDeHoje().contains("Tempo de abertura....:60\r\n")) << "the age counts only time that passed";
}

TEST_F(TempoDaConexao, OLogDizQuemAbriuEHaQuantoTempo)
{
    sistema.AbrirConexao(QStringLiteral("DALUsuario.Excluir"));
    relogio.definir(inicio.addSecs(45).addMSecs(700));
    sistema.AbrirConexao(QStringLiteral("CarregarComboBox"));
    // The entry names the owner, not the nested caller, and 45.7 seconds are cut to 45. The text
    // is Latin-1 with CRLF line ends. The literal is split after \xF3 because the d of "dulo"
    // would otherwise be read as another hexadecimal digit.
    EXPECT_EQ(logDeHoje(), QByteArray("Data.................:01/03/2024 14:00:45\r\n"
                                      "M\xF3" "dulo...............:Cambrel\r\n"
                                      "Metodo Abriu Conex\xE3o.:DALUsuario.Excluir\r\n"
                                      "Tempo de abertura....:45\r\n"
                                      "\r\n"));
}

// The age keeps running from A's opening. Had the reopen at 65 reset it, C would find an age of 5
// and neither log nor reopen.
TEST_F(TempoDaConexao, AReaberturaNaoRenovaAHoraDeAbertura)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    segundosDepois(65);
    sistema.AbrirConexao(QStringLiteral("B"));
    segundosDepois(70);
    sistema.AbrirConexao(QStringLiteral("C"));
    EXPECT_EQ(conexao->aberturas, 3);
    EXPECT_EQ(entradasNoLog(), 2);
    EXPECT_TRUE(logDeHoje().contains("Tempo de abertura....:70\r\n"));
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("A"));
    EXPECT_EQ(eventos, (QStringList{"A|A"}));
}

TEST_F(TempoDaConexao, ReaberturaQueFalhaDeixaODonoAteOProximoFechar)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    segundosDepois(61);
    // Three failures use up the first try and both retries. The old link is already closed by
    // then, so A is left as owner of a closed connection until a close under any label, here B,
    // clears it.
    conexao->falhasGenericasPendentes = 3;
    const Erro e = erroDe([&] { sistema.AbrirConexao(QStringLiteral("B")); });
    EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica);
    EXPECT_FALSE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("A"));
    sistema.FecharConexao(QStringLiteral("B"));
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(eventos, (QStringList{"A|A", "|"}));
}

// The refusal closes the connection and forgets the owner before raising, but without the "|"
// event of an ordinary close.
TEST_F(TempoDaConexao, Aos180SegundosRecusa)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    segundosDepois(180);
    const Erro e = erroDe([&] { sistema.AbrirConexao(QStringLiteral("B")); });
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x80040660));
    EXPECT_EQ(e.descricao(), QStringLiteral("Conexão aberta a mais de 180 segundos."));
    EXPECT_EQ(e.fonte(), QStringLiteral("VOSistema.AbrirConexao -> VOSistema.AbrirConexao, "));
    EXPECT_FALSE(aberta());
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(eventos, (QStringList{"A|A"}));
    EXPECT_TRUE(logDeHoje().contains("Metodo Abriu Conex\xE3o.:A\r\nTempo de abertura....:180\r\n"));
    EXPECT_EQ(entradasNoLog(), 1);

    // the connection starts afresh under the next opener
    EXPECT_TRUE(sistema.AbrirConexao(QStringLiteral("C")));
    EXPECT_EQ(eventos, (QStringList{"A|A", "C|C"}));
}

// The forced close works under the label "AbrirConexao", so a transaction begun under that same
// label is rolled back with it. The table is created before the transaction and survives to be
// counted. The message gives the real age, 200, not the limit.
TEST_F(TempoDaConexao, A180DesfazATransacaoDoProprioRotulo)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    executar(QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
    sistema.IniciarTransacao(QStringLiteral("AbrirConexao"));
    executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (1)"));
    segundosDepois(200);
    const Erro e = erroDe([&] { sistema.AbrirConexao(QStringLiteral("B")); });
    EXPECT_EQ(e.descricao(), QStringLiteral("Conexão aberta a mais de 200 segundos."));
    EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
    EXPECT_FALSE(aberta());
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 0);
}

// With the transaction under label A the forced close is refused, and that error comes up instead
// of the age error. Connection, owner and transaction stay as they were; the log entry is written
// all the same.
TEST_F(TempoDaConexao, A180ComTransacaoDeOutroRotuloSobeARecusaDoFechamento)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    sistema.IniciarTransacao(QStringLiteral("A"));
    segundosDepois(180);
    const Erro e = erroDe([&] { sistema.AbrirConexao(QStringLiteral("B")); });
    EXPECT_NE(e.numero(), ErroNumero::hr(0x80040660));
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> VOSistema.AbrirConexao, "))) << qPrintable(e.fonte());
    EXPECT_TRUE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("A"));
    EXPECT_TRUE(sistema.Ic_DentroDeTransacao());
    EXPECT_EQ(sistema.Nm_MetodoIniciouTransacao, QStringLiteral("A"));
    EXPECT_EQ(entradasNoLog(), 1);
}

TEST_F(TempoDaConexao, FalhaGenericaTentaDeNovoDuasVezes)
{
    conexao->falhasGenericasPendentes = 2;
    EXPECT_TRUE(sistema.AbrirConexao(QStringLiteral("A")));
    EXPECT_TRUE(aberta());
    EXPECT_EQ(relogio.sonos(), (std::vector<int>{100, 100}));
    EXPECT_EQ(eventos, (QStringList{"A|A"}));
    EXPECT_EQ(relogio.agora(), inicio.addMSecs(200));

    // the count is per call
    sistema.FecharConexao(QStringLiteral("A"));
    conexao->falhasGenericasPendentes = 2;
    EXPECT_TRUE(sistema.AbrirConexao(QStringLiteral("A")));
    // The list of sleeps is never cleared: two from the first call and two from this one.
    EXPECT_EQ(relogio.sonos().size(), 4u);
}

// There is no wait after the last failure, hence two sleeps for three tries. The owner's label is
// replaced only when an open succeeds, so the old one remains.
TEST_F(TempoDaConexao, TerceiraFalhaGenericaSobe)
{
    sistema.Nm_MetodoAbriuConexao = QStringLiteral("Velho");
    conexao->falhasGenericasPendentes = 3;
    const Erro e = erroDe([&] { sistema.AbrirConexao(QStringLiteral("A")); });
    EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica);
    EXPECT_EQ(e.descricao(), QStringLiteral("Servidor ocupado"));
    EXPECT_EQ(e.fonte(), QStringLiteral("Provider -> VOSistema.AbrirConexao, "));
    EXPECT_EQ(relogio.sonos(), (std::vector<int>{100, 100}));
    EXPECT_FALSE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("Velho"));
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(conexao->falhasGenericasPendentes, 0);
}

// The opening time must be renewed before the event goes out. Otherwise the timer's nested open
// would measure 600 seconds from A's opening and be refused. The timer's close leaves the
// connection open, because B owns it.
TEST_F(TempoDaConexao, QuemEntraPeloEventoJaVeANovaAbertura)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    sistema.FecharConexao(QStringLiteral("A"));
    segundosDepois(600);
    int chamadasDoTimer = 0;
    sistema.MudouEstadoConexao.conectar([&](const QString& metodo) {
        if (metodo != QLatin1String("B"))
            return;
        // a timer handled while the status bar is updated
        sistema.AbrirConexao(QStringLiteral("Timer"));
        sistema.FecharConexao(QStringLiteral("Timer"));
        ++chamadasDoTimer;
    });
    EXPECT_TRUE(sistema.AbrirConexao(QStringLiteral("B")));
    EXPECT_EQ(chamadasDoTimer, 1);
    EXPECT_TRUE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("B"));
    EXPECT_EQ(entradasNoLog(), 0);
}

// The reopen at 60 seconds logs in anew on a server: a session kept for
// reuse would carry the age on. An SQLite handle has no login to renew and
// comes back from its reserve, as after any close: the rows it counts as
// changed since it opened go on counting.
TEST_F(TempoDaConexao, ReaberturaAos60SegundosRenovaSoASessaoDoServidor)
{
    // Each query identifies the session behind the connection: the server process number, or the
    // handle's running total of changed rows, which a newly opened handle would start at 0.
    const QString daSessao = teste::emPostgreSQL() ? QStringLiteral("SELECT pg_backend_pid()")
                                                   : QStringLiteral("SELECT total_changes()");
    const auto sessao = [&] {
        db::Recordset rs;
        rs.Open(daSessao, &sistema.ConnectionDb());
        return rs.Fields(0).Value().paraLong();
    };
    sistema.AbrirConexao(QStringLiteral("A"));
    executar(QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
    // This row makes total_changes() 1; creating a table does not count, and a total of 0 could
    // not tell the old handle from a new one.
    executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (1)"));
    const int32_t antes = sessao();
    ASSERT_GT(antes, 0);
    segundosDepois(60);
    sistema.AbrirConexao(QStringLiteral("B"));
    EXPECT_EQ(conexao->aberturas, 2);
    if (teste::emPostgreSQL())
        EXPECT_NE(sessao(), antes) << "a new server process";
    else
        EXPECT_EQ(sessao(), antes) << "the same handle";
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 1);
    sistema.FecharConexao(QStringLiteral("A"));
}
