#include "../PatioDoGerenciador.h"
#include "CaminhosDaConstrucao.h"

#include "BOBomba.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "CriadorBanco.h"
#include "EsperaComPrazo.h"
#include "Esquema.h"
#include "PastaDeProgramaTemporaria.h"
#include "PrazosDeEspera.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// The built manager, offscreen, against the CBC04 simulator on a
// pseudo-terminal (its COM2), on a new database of the engine under test
// with company 1's forecourt and automation settings (model 1 on port 2,
// counter 999 so that the box's first record, 0, is the one expected).
class HidraxNoSimulador : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        prepararConfiguracao();
        prepararBanco();
        ligarCaixa();
    }

    void TearDown() override
    {
        for (QProcess* p : {&hidrax, &outra, &caixa}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(teste::prazo::FimDoProcesso);
            }
        }
        if (!IsSkipped())
            db::Esquema::instalar(m_esquemaAnterior);
    }

    void prepararConfiguracao()
    {
        QDir(pasta.caminho()).mkpath(QStringLiteral("compartilhado"));
        QDir(pasta.caminho()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(pasta.caminho(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        VOSistema& vo = sistema.ObVO();
        banco.apontar(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
        vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
        sistema.Salvar();
    }

    void prepararBanco()
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        CriadorBanco(Catalogo::padrao()).criar(sistema.ObVO().ConnectionDb());
        teste::patioDoGerenciador([this](const QString& sql) { sistema.ObVO().ConnectionDb().Execute(sql); });
        sistema.ObVO().ConnectionDb().Execute(QStringLiteral(
            "INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, No_CompativelPreset, No_ModoEncontrarQuantidade, "
            "No_PortaAutomacao, Qt_AbastecimentosPerdidos, Qt_TempoVerificarAbastecimentosPerdidos, "
            "No_ContadorAutomacaoBombas, Cd_ModeloAutomacaoBombas, Nm_ComputadorAutomacao, "
            "Ic_GerarAbastecimentoDasDiferencasDeEncerrante) VALUES (1, 0, 1, 2, 0, 60, 999, 1, '%1', 1)")
                                                         .arg(VOSistema::Nm_Computador()));
        sistema.FecharConexao(QStringLiteral("Teste"));
    }

    void ligarCaixa()
    {
        caixa.start(teste::programaConstruido(u"cbc04sim"), {});
        const auto linhaPronta = [this] { return caixa.canReadLine() || (caixa.waitForReadyRead(100) && caixa.canReadLine()); };
        ASSERT_TRUE(teste::esperarPor("the box simulator's device", linhaPronta, teste::prazo::Janela));
        dispositivo = QString::fromLocal8Bit(caixa.readLine()).trimmed();
        ASSERT_FALSE(dispositivo.isEmpty());
    }

    void iniciar(QProcess& processo)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("VEXO_COM2"), dispositivo);
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), pasta.caminho(QStringLiteral("run")));
        ambiente.insert(QStringLiteral("VEXO_DRIVE_C"), pasta.caminho(QStringLiteral("drive_c")));
        processo.setProcessEnvironment(ambiente);
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        processo.start(teste::programaConstruido(u"Hidrax"), {});
        ASSERT_TRUE(processo.waitForStarted(teste::prazo::Janela)) << "Hidrax's start";
    }

    void enviar(const QString& linha) { caixa.write(linha.toLatin1() + '\n'); }
    // A control line to the box and its answer's lines up to the one that
    // begins with `fim`.
    QStringList comando(const QString& linha, const QString& fim)
    {
        enviar(linha);
        QStringList resposta;
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < teste::prazo::RespostaDoCanal) {
            while (caixa.canReadLine()) {
                resposta << QString::fromLatin1(caixa.readLine()).trimmed();
                if (resposta.last().startsWith(fim))
                    return resposta;
            }
            caixa.waitForReadyRead(100);
        }
        ADD_FAILURE() << "a caixa nao respondeu a " << linha.toStdString();
        return resposta;
    }
    int abastecer(const char* endereco, int centilitros)
    {
        const QString r = comando(QStringLiteral("abastecer %1 %2").arg(QLatin1String(endereco)).arg(centilitros),
                                  QStringLiteral("registro"))
                              .value(0);
        return r.section(QLatin1Char(' '), 1).toInt();
    }
    int ponteiro()
    {
        return comando(QStringLiteral("ponteiro"), QStringLiteral("ponteiro")).last().section(QLatin1Char(' '), 1).toInt();
    }

    // The frames the box received so far.
    QStringList diario()
    {
        enviar(QStringLiteral("diario"));
        QStringList linhas = comando(QStringLiteral("ponteiro"), QStringLiteral("ponteiro"));
        linhas.removeLast();
        return linhas;
    }

    // The first field of a query, through a connection of the test's own.
    Variant ler(const QString& sql)
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const Variant v = rs.Eof() ? Variant() : rs.valor(QStringLiteral("v"));
        sistema.FecharConexao(QStringLiteral("Teste"));
        return v;
    }
    // The rows the manager recorded (the forecourt's own have no origin), one
    // a line: counter, nozzle, origin, amount and closing totaliser.
    std::string linhas()
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_Contador, De_EnderecoLogicoBico, Tp_OrigemRegistro, Vl_Total, "
                               "No_EncerranteFechamento FROM Abastecimento WHERE Tp_OrigemRegistro IS NOT NULL "
                               "ORDER BY Cd_Abastecimento"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2 origem %3 total %4 encerrante %5")
                     .arg(rs.valor(QStringLiteral("No_Contador")).paraLong())
                     .arg(rs.valor(QStringLiteral("De_EnderecoLogicoBico")).paraString())
                     .arg(rs.valor(QStringLiteral("Tp_OrigemRegistro")).paraLong())
                     .arg(rs.valor(QStringLiteral("Vl_Total")).paraDouble(), 0, 'f', 2)
                     .arg(rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble(), 0, 'f', 2);
        sistema.FecharConexao(QStringLiteral("Teste"));
        return r.join(QLatin1Char('\n')).toStdString();
    }
    int contadorGuardado()
    {
        return ler(QStringLiteral("SELECT No_ContadorAutomacaoBombas AS v FROM AutomacaoBomba")).paraLong();
    }

    // A row or a frame the manager writes or sends, named for the failure.
    static ::testing::AssertionResult esperar(const std::string& evento, const std::function<bool()>& condicao)
    {
        return teste::esperarPor(evento, condicao, teste::prazo::Linha);
    }

    teste::PastaDeProgramaTemporaria pasta;
    teste::BancoDeTeste banco;
    BOSistema sistema;
    QProcess caixa;
    QProcess hidrax;
    QProcess outra;
    QString dispositivo;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// A dispensing made on the box lands as one row with its closing
// totaliser; the stored counter follows and the box moves on.
TEST_F(HidraxNoSimulador, AbastecimentoDaCaixaViraUmaLinha)
{
    iniciar(hidrax);
    EXPECT_EQ(abastecer("05", 1000), 0);
    ASSERT_TRUE(esperar("the box's pointer at 1", [&] { return ponteiro() == 1; }));
    EXPECT_TRUE(esperar("the stored counter at 0", [&] { return contadorGuardado() == 0; }));
    EXPECT_EQ(linhas(), "0 05 origem 1 total 59.99 encerrante 1010.00");
}

// Killed after the insert and before the box's pointer moved (the requests
// lost, as by a kill before they left), the manager starts again: the box
// hands the record over again and it is not stored twice, a 0.5-litre one
// included, nor is any totaliser-gap row; the box then moves on.
TEST_F(HidraxNoSimulador, MortoEntreGravarEAvancarNaoDuplica)
{
    iniciar(hidrax);
    EXPECT_EQ(abastecer("05", 1000), 0);
    ASSERT_TRUE(esperar("the box's pointer at 1", [&] { return ponteiro() == 1; }));
    enviar(QStringLiteral("perder-ponteiro sim"));
    EXPECT_EQ(abastecer("45", 50), 1);
    ASSERT_TRUE(esperar("record 1's row", [&] {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento WHERE No_Contador = 1")).paraLong() == 1;
    }));
    hidrax.kill();
    hidrax.waitForFinished(teste::prazo::FimDoProcesso);
    EXPECT_EQ(ponteiro(), 1);
    // The manager asked the box to move on once the row was in.
    EXPECT_GE(diario().count(QStringLiteral("(&I)")), 2);
    const std::string antes = linhas();
    EXPECT_EQ(antes, "0 05 origem 1 total 59.99 encerrante 1010.00\n"
                     "1 45 origem 1 total 3.00 encerrante 1000.50");

    enviar(QStringLiteral("perder-ponteiro nao"));
    iniciar(hidrax);
    ASSERT_TRUE(esperar("the box's pointer at 2", [&] { return ponteiro() == 2; }));
    EXPECT_TRUE(esperar("the stored counter at 1", [&] { return contadorGuardado() == 1; }));
    EXPECT_EQ(linhas(), antes);
}

// A record of -1 litre from the box (a sign among its litres and a closing
// totaliser below the nozzle's) is no dispensing: it is given up with its
// frame as an unreadable one, the nozzle's totaliser stays, and the box moves
// on to the next record, which is stored.
TEST_F(HidraxNoSimulador, RegistroDeLitrosNegativosDeixadoParaTras)
{
    const auto ultimoEncerrante = [this] {
        return ler(QStringLiteral("SELECT No_UltEncerrante AS v FROM Bomba WHERE De_EnderecoLogicoBico = '05'"))
            .paraDouble();
    };
    iniciar(hidrax);
    EXPECT_EQ(abastecer("05", 1000), 0);
    ASSERT_TRUE(esperar("the box's pointer at 1", [&] { return ponteiro() == 1; }));
    ASSERT_TRUE(esperar("nozzle 05's totaliser at 1010", [&] { return ultimoEncerrante() == 1010.0; }));
    EXPECT_EQ(abastecer("05", -100), 1);
    EXPECT_EQ(abastecer("45", 50), 2);
    ASSERT_TRUE(esperar("the box's pointer at 3", [&] { return ponteiro() == 3; }));
    EXPECT_TRUE(esperar("the stored counter at 2", [&] { return contadorGuardado() == 2; }));
    EXPECT_EQ(linhas(), "0 05 origem 1 total 59.99 encerrante 1010.00\n"
                        "2 45 origem 1 total 3.00 encerrante 1000.50");
    EXPECT_DOUBLE_EQ(ultimoEncerrante(), 1010.0);
}

// A record the box keeps with its first amount digit spoiled (R$ 1.095,56
// under the check value of 95,56) fails every read: after the tenth the
// running manager makes it nozzle "05"'s pending lost dispensing with the
// record's figures and moves the box on; the nozzle's next record measures
// it by the totaliser (95,56, ending at 1015,93) and is stored after it.
TEST_F(HidraxNoSimulador, RegistroEstragadoViraPendentePerdido)
{
    iniciar(hidrax);
    enviar(QStringLiteral("estragar-proximo"));
    EXPECT_EQ(abastecer("05", 1593), 0);
    ASSERT_TRUE(esperar("the box's pointer at 1", [&] { return ponteiro() == 1; }));
    EXPECT_TRUE(esperar("the stored counter at 0", [&] { return contadorGuardado() == 0; }));
    EXPECT_EQ(linhas(), "0 05 origem 4 total 1095.56 encerrante 1182.62");
    EXPECT_EQ(ler(QStringLiteral("SELECT Ic_Baixado AS v FROM Abastecimento WHERE Tp_OrigemRegistro = 4")).paraLong(), 0);
    EXPECT_EQ(abastecer("05", 200), 1);
    ASSERT_TRUE(esperar("the box's pointer at 2", [&] { return ponteiro() == 2; }));
    EXPECT_TRUE(esperar("the stored counter at 1", [&] { return contadorGuardado() == 1; }));
    EXPECT_EQ(linhas(), "0 05 origem 4 total 95.56 encerrante 1015.93\n"
                        "1 05 origem 1 total 12.00 encerrante 1017.93");
}

// A nozzle released for each dispensing: blocked at the start, released by
// the cashier, dispensed and stored, and blocked again at its record, so the
// cashier's next release is accepted and reaches the box.
TEST_F(HidraxNoSimulador, BicoACadaAbastecimentoBloqueadoDeNovoAposAbastecer)
{
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
    sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
    const auto vezes = [&](const char* quadro) { return diario().count(QLatin1String(quadro)); };
    const auto bloqueado = [&] {
        const Variant status = ler(QStringLiteral("SELECT De_Status AS v FROM Bomba WHERE De_EnderecoLogicoBico = '05'"));
        return !status.ehNull() && status.paraString() == QLatin1String("B");
    };
    const auto liberar = [&] {
        BOBomba bomba;
        bomba.setObBOSistema(&sistema);
        return bomba.AutorizarAbastecimento(2, 7, QString(), QString(), PagamentoDinheiro, VencimentoAVista, false,
                                            Currency(), Currency(), 0);
    };
    iniciar(hidrax);
    ASSERT_TRUE(esperar("nozzle 05 blocked on the box", [&] { return vezes("(&M05B1A)") == 1; }));
    ASSERT_TRUE(esperar("nozzle 05 stored as blocked", bloqueado));
    EXPECT_TRUE(liberar());
    ASSERT_TRUE(esperar("nozzle 05 released on the box", [&] { return vezes("(&M05A19)") == 1; }));

    EXPECT_EQ(abastecer("05", 1000), 0);
    ASSERT_TRUE(esperar("the box's pointer at 1", [&] { return ponteiro() == 1; }));
    EXPECT_EQ(linhas(), "0 05 origem 1 total 59.99 encerrante 1010.00");
    EXPECT_EQ(vezes("(&M05B1A)"), 2);

    ASSERT_TRUE(esperar("nozzle 05 stored as blocked", bloqueado));
    EXPECT_TRUE(liberar());
    EXPECT_TRUE(esperar("nozzle 05 released on the box again", [&] { return vezes("(&M05A19)") == 2; }));
}

// A second start while the manager runs ends at once, shows and writes
// nothing.
TEST_F(HidraxNoSimulador, SegundaInstanciaRecusada)
{
    iniciar(hidrax);
    const QString operacao = pasta.caminho(QStringLiteral("LogErros"));
    ASSERT_TRUE(esperar("Hidrax's operation log", [&] {
        return !QDir(operacao).entryList({QStringLiteral("*Hidrax_Operacao.log")}).isEmpty();
    }));
    const QStringList logs = QDir(operacao).entryList(QDir::Files);
    iniciar(outra);
    ASSERT_TRUE(outra.waitForFinished(teste::prazo::FimDoProcesso));
    EXPECT_EQ(outra.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(outra.exitCode(), 0);
    EXPECT_EQ(hidrax.state(), QProcess::Running);
    EXPECT_EQ(QDir(operacao).entryList(QDir::Files), logs);
    const QByteArray linhasDeOperacao =
        teste::conteudo(QDir(operacao).filePath(QDir(operacao).entryList({QStringLiteral("*_Operacao.log")}).first()));
    EXPECT_EQ(linhasDeOperacao.count("Iniciado Automacao"), 1);
}

// Ended by the system (SIGTERM at shutdown or from a supervisor, SIGHUP
// when its terminal goes, SIGINT from the keyboard) while it serves the
// box, the manager closes as "Sim" to its exit question does, asking
// nobody: the closing line once, after the start's, in the operation log,
// and status 0.
class HidraxAoSinal : public HidraxNoSimulador, public ::testing::WithParamInterface<int> {
protected:
    QByteArray logDeOperacao() const
    {
        const QDir logs(pasta.caminho(QStringLiteral("LogErros")));
        const QStringList nomes = logs.entryList({QStringLiteral("*Hidrax_Operacao.log")});
        return nomes.isEmpty() ? QByteArray() : teste::conteudo(logs.filePath(nomes.first()));
    }
};

TEST_P(HidraxAoSinal, EncerraComoOSimDaPerguntaSemPerguntar)
{
    iniciar(hidrax);
    // The box's record taken in says the event loop serves the ticks.
    EXPECT_EQ(abastecer("05", 1000), 0);
    ASSERT_TRUE(esperar("the box's pointer at 1", [&] { return ponteiro() == 1; }));
    ASSERT_EQ(::kill(static_cast<pid_t>(hidrax.processId()), GetParam()), 0);
    ASSERT_TRUE(hidrax.waitForFinished(teste::prazo::FimDoProcesso));
    EXPECT_EQ(hidrax.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(hidrax.exitCode(), 0);
    const QByteArray log = logDeOperacao();
    EXPECT_EQ(log.count("Iniciado Automacao"), 1);
    EXPECT_EQ(log.count("Finalizado Automacao"), 1);
    EXPECT_TRUE(log.endsWith("Erro....:0-Finalizado Automacao\r\nFonte...:Principal\r\n\r\n\r\n")) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sinais, HidraxAoSinal, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

}  // namespace
