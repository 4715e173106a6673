#include "../PatioDoGerenciador.h"
#include "PgBouncerTemporario.h"
#include "VersaoSombreadaNoPooler.h"
#include "GerenciadorNoBanco.h"

#include "BOEmpresaUsuaria.h"
#include "BancoDeOutroPrograma.h"
#include "BancoVazio.h"
#include "EstacaoSemPermissao.h"
#include "ConteudoDeArquivo.h"
#include "ExecutorModalRoteirizado.h"
#include "FonteDeDadosPorTeclas.h"
#include "HidraxModule.h"
#include "PastaDeTrabalhoTemporaria.h"
#include "PastaSemEscrita.h"
#include "PrazosDeEspera.h"
#include "EsperaComPrazo.h"
#include "ServidorQueNaoResponde.h"
#include "ServidorQueRecusaOLogin.h"
#include "SimuladorCBC04.h"
#include "Timer.h"
#include "VariavelDeAmbiente.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

#include <csignal>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// The start-up as the program runs it, on the test's program folder,
// drive root and runtime folder, the box in memory.
class HidraxModuleTest : public GerenciadorNoBanco {
protected:
    void SetUp() override
    {
        GerenciadorNoBanco::SetUp();
        if (IsSkipped())
            return;
        QDir().mkpath(sistema.ObVO().Ds_PathArquivos);
        teste::patioDoGerenciador([this](const QString& sql) { executar(sql); });
        gravarAutomacao(1, 999);
    }

    // The settings as the start-up will read them.
    void guardar(const std::function<void(VOSistema&)>& mudar)
    {
        mudar(sistema.ObVO());
        sistema.Salvar();
    }
    QString logGeral() const
    {
        return QString::fromLatin1(teste::conteudo(pasta.caminho(QStringLiteral("LogErros/2024-03-05Hidrax.log"))));
    }
    // A server that does not answer, in the engine's own form.
    QString servidorAusente() const
    {
        return banco.cdBD() == 21 ? QStringLiteral("127.0.0.1:1")
                                  : pasta.caminho(QStringLiteral("nao-existe/banco.db"));
    }
    Caixa perguntaDoBanco(const QString& servidor) const
    {
        return {QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '") + servidor.toUpper()
                    + QStringLiteral("' voce gostaria de informar uma nova fonte?"),
                QStringLiteral("Erro na abertura do banco de dados"), vbYesNo, vbQuestion, vbDefaultButton2};
    }

    teste::VariavelDeAmbiente execucao{"XDG_RUNTIME_DIR", pasta.caminho(QStringLiteral("run"))};
    teste::VariavelDeAmbiente drive{"VEXO_DRIVE_C", pasta.caminho(QStringLiteral("drive_c"))};
    SimuladorCBC04 caixa;
    HidraxModule modulo{linhaNa(caixa)};
};

// Without a command line the default server is used and the settings are
// not written; logs of more than a week ago are gone, the company is handed
// to the system object, the folder tree is made and the main window is
// loaded with the cycle running.
TEST_F(HidraxModuleTest, PartidaCarregaAJanelaSemGravarConfiguracoes)
{
    const QString antigo = pasta.caminho(QStringLiteral("LogErros/2024-02-20Hidrax.log"));
    {
        QFile arquivo(antigo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.setFileTime(Data::civil(QDate(2024, 2, 20), QTime(10, 0)), QFileDevice::FileModificationTime);
    }
    const QByteArray ini = teste::conteudo(pasta.caminho(QStringLiteral("Vexo.ini")));
    const QByteArray fonte = teste::conteudo(pasta.caminho(QStringLiteral("Source")));
    ASSERT_EQ(modulo.Main({}), HidraxModule::Partida::Rodando);
    EXPECT_EQ(teste::conteudo(pasta.caminho(QStringLiteral("Vexo.ini"))), ini);
    EXPECT_EQ(teste::conteudo(pasta.caminho(QStringLiteral("Source"))), fonte);
    EXPECT_EQ(modulo.ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), 1);
    ASSERT_NE(modulo.principal(), nullptr);
    EXPECT_TRUE(modulo.principal()->TimerAutomacao().Enabled());
    EXPECT_EQ(modulo.principal()->TimerAutomacao().Interval(), 1000);
    EXPECT_EQ(logGeral().toStdString(), "");
    EXPECT_FALSE(QFile::exists(antigo));
    const QString compartilhada = sistema.ObVO().Ds_PathArquivos;
    for (const QString& p :
         {pasta.caminho(QStringLiteral("LogErros")), pasta.caminho(QStringLiteral("LogAutomacao")),
          compartilhada + QStringLiteral("/Imagens"), compartilhada + QStringLiteral("/Assinaturas"),
          compartilhada + QStringLiteral("/CheckExpress/HTML"), compartilhada + QStringLiteral("/DataCheq"),
          compartilhada + QStringLiteral("/Temas"), compartilhada + QStringLiteral("/IVenda/Cliente"),
          compartilhada + QStringLiteral("/IVenda/Veiculo"), pasta.caminho(QStringLiteral("drive_c/TEF_DIAL/REQ")),
          pasta.caminho(QStringLiteral("drive_c/TEF_DIAL/RESP")), pasta.caminho(QStringLiteral("drive_c/TEF_DISQ/REQ")),
          pasta.caminho(QStringLiteral("drive_c/TEF_DISQ/RESP"))})
        EXPECT_TRUE(QDir(p).exists()) << p.toStdString();
}

// A second start while one runs ends at once and shows nothing.
TEST_F(HidraxModuleTest, SegundaPartidaEncerraSemNada)
{
    ASSERT_EQ(modulo.Main({}), HidraxModule::Partida::Rodando);
    HidraxModule segunda;
    EXPECT_EQ(segunda.Main({}), HidraxModule::Partida::Encerrada);
    EXPECT_EQ(segunda.principal(), nullptr);
}

// The program's end, by "Sim" to its window's close or by a signal while
// the window shows: the closing line once in the operation log, the tray
// icon hidden, status 0; only the window's close asks. The module's end
// then leaves no window shown and frees the user's manager, so the next
// start loads.
class HidraxModuleFimTest : public HidraxModuleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HidraxModuleFimTest, FimDoProgramaPelaJanelaOuPorSinal)
{
    const bool pelaJanela = GetParam();
    auto proprio = std::make_unique<HidraxModule>(linhaNa(caixa));
    if (pelaJanela)
        caixas.esperar({QStringLiteral("Deseja sair do gerenciador de automação? Se sair o sistema deixará de "
                                       "comunicar com as bombas de abastecimento."),
                        QStringLiteral("VEXO-HIDRAX Automação de Bombas"), vbYesNo, vbQuestion, vbDefaultButton2},
                       vbYes);
    QTimer::singleShot(0, [&] {
        Principal& janela = *proprio->principal();
        janela.vsNotifyTry_Click();
        if (pelaJanela)
            janela.close();
        else
            std::raise(SIGTERM);
    });
    // A program that does not end is stopped at the bound, with a status of its own.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    limite.start(teste::prazo::FimDoProcesso);
    EXPECT_EQ(proprio->executar({}), 0);
    limite.stop();
    QPointer<Principal> janela = proprio->principal();
    ASSERT_FALSE(janela.isNull());
    EXPECT_FALSE(janela->vsNotifyTry().isVisible());
    const QByteArray operacao =
        teste::conteudo(janela->Ciclo().Log().ArquivoDoDia(QStringLiteral("_Operacao.log")));
    EXPECT_EQ(operacao.count("Iniciado Automacao"), 1);
    EXPECT_EQ(operacao.count("Finalizado Automacao"), 1);

    proprio.reset();
    EXPECT_TRUE(janela.isNull());
    for (const QWidget* restante : QApplication::topLevelWidgets())
        EXPECT_FALSE(restante->isVisible()) << restante->metaObject()->className();
    HidraxModule seguinte{linhaNa(caixa)};
    EXPECT_EQ(seguinte.Main({}), HidraxModule::Partida::Rodando);
}

INSTANTIATE_TEST_SUITE_P(Fins, HidraxModuleFimTest, ::testing::Bool());

// Each administrator's set-up of a station and of a login that cannot use
// it (LoginSemAcesso) is told as such, where the station is, what the login
// lacks and what the administrator runs, never called empty, the box's
// words in the log; the question follows, and the database holds what it
// held.
class HidraxModuleSemAcessoTest : public HidraxModuleTest, public ::testing::WithParamInterface<int> {};

TEST_P(HidraxModuleSemAcessoTest, EstacaoSemAcessoAvisadaAntesDaPergunta)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "as permissões são do servidor";
    const int versao = teste::versaoDoPostgreSQL();
    const teste::LoginSemAcesso& caso = teste::LoginSemAcesso::todos(versao).at(GetParam());
    SCOPED_TRACE(caso.caso);
    if (const QString ausente = caso.ausenteNa(versao); !ausente.isEmpty())
        GTEST_SKIP() << ausente.toStdString();
    const teste::EstacaoSemPermissao estacao(caso);
    ASSERT_EQ(estacao.falha().toStdString(), "");
    estacao.recusada(caixas, {[&](const teste::EstacaoSemPermissao& e) { guardar([&](VOSistema& vo) { e.apontar(vo); }); },
                              [&](const QString& servidor) { return perguntaDoBanco(servidor); },
                              [&] { EXPECT_EQ(modulo.Main({}), HidraxModule::Partida::Encerrada); },
                              [&] { return logGeral(); }});
}

// A station check that fails on a database that opened (the login may not
// read the server's catalogue) keeps the program off it: a box in the
// program's words, the server's in the log alone; the question follows,
// and nothing starts.
TEST_F(HidraxModuleTest, ConferenciaDaEstacaoQueFalhaRecusadaEmPalavras)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "o catálogo é do servidor";
    const teste::EstacaoSemPermissao estacao(teste::LoginSemAcesso::todos(teste::versaoDoPostgreSQL()).at(0));
    ASSERT_EQ(estacao.falha().toStdString(), "");
    estacao.conferenciaFalha(caixas,
                             {[&](const teste::EstacaoSemPermissao& e) { guardar([&](VOSistema& vo) { e.apontar(vo); }); },
                              [&](const QString& servidor) { return perguntaDoBanco(servidor); },
                              [&] { EXPECT_EQ(modulo.Main({}), HidraxModule::Partida::Encerrada); },
                              [&] { return logGeral(); }});
}

// Through a pooler, a role path that finds a look-alike version() first
// is refused in a box in the layer's words before the question, as an old
// server or a full pool is; nothing starts.
TEST_F(HidraxModuleTest, VersaoSombreadaPeloPoolerRecusadaEmPalavras)
{
    if (!teste::emPostgreSQL() || !teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "o pooler é de um servidor";
    const teste::VersaoSombreadaNoPooler sombreada(banco);
    ASSERT_EQ(sombreada.falha().toStdString(), "");
    guardar([&](VOSistema& vo) { sombreada.apontar(vo); });
    sombreada.recusada(caixas, {[&](const QString& servidor) { return perguntaDoBanco(servidor); },
                                [&] { EXPECT_EQ(modulo.Main({}), HidraxModule::Partida::Encerrada); },
                                [&] { return logGeral(); }});
}

INSTANTIATE_TEST_SUITE_P(Logins, HidraxModuleSemAcessoTest,
                         ::testing::Range(0, teste::LoginSemAcesso::quantos()));

// A server on the command line becomes both server settings, saved before
// the database is tried; the question names it in capitals and No ends the
// start without another word.
TEST_F(HidraxModuleTest, ServidorDaLinhaDeComandoEhGuardadoAntesDeAbrir)
{
    const QString servidor = servidorAusente();
    caixas.esperar(perguntaDoBanco(servidor), vbNo);
    EXPECT_EQ(modulo.Main({servidor}), HidraxModule::Partida::Encerrada);
    BOSistema relido;
    relido.Consultar(false);
    EXPECT_EQ(relido.ObVO().ServidorBdPadrao, servidor);
    EXPECT_TRUE(logGeral().contains(QStringLiteral(", .ConsultarEmpresaUsuaria\r\n")));
    EXPECT_FALSE(QDir(pasta.caminho(QStringLiteral("LogAutomacao"))).exists());
}

// A server's text given to a station still on its embedded file is asked
// about and leaves no file in the working folder.
TEST_F(HidraxModuleTest, HostEPortaNumSQLiteNaoCriaArquivoEPergunta)
{
    const teste::PastaDeTrabalhoTemporaria trabalho;
    const QString hostEPorta = QStringLiteral("127.0.0.1:5432");
    guardar([](VOSistema& vo) {
        vo.Cd_BD = BancoDadosAcess1997;
        vo.Provider = QStringLiteral("SQLite");
    });
    caixas.esperar(perguntaDoBanco(hostEPorta), vbNo);
    EXPECT_EQ(modulo.Main({hostEPorta}), HidraxModule::Partida::Encerrada);
    EXPECT_EQ(trabalho.nomes(), QStringList());
    EXPECT_TRUE(logGeral().contains(QStringLiteral("Não foi possível abrir o banco SQLite \"127.0.0.1:5432\": o arquivo não existe.")))
        << logGeral().toStdString();
}

// An empty database is told as such before the question, and No ends the
// start; no missing table is logged.
TEST_F(HidraxModuleTest, BancoVazioAvisadoAntesDaPergunta)
{
    const teste::BancoVazio vazio;
    guardar([&](VOSistema& vo) { vazio.apontar(vo); });
    caixas.esperar(vazio.aviso(), vbOK);
    caixas.esperar(perguntaDoBanco(vazio.servidor()), vbNo);
    EXPECT_EQ(modulo.Main({}), HidraxModule::Partida::Encerrada);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(logGeral().count(vazio.aviso().texto), 1) << logGeral().toStdString();
    EXPECT_FALSE(logGeral().contains(QStringLiteral("no such table"))) << logGeral().toStdString();
}

// Another program's SQLite file, a table named as the version table among
// its own, in either journal: refused in words before the question, the
// words in the log, and the file and its -wal byte for byte as they were.
TEST_F(HidraxModuleTest, BancoDeOutroProgramaRecusadoSemMudarUmByte)
{
    teste::BancoDeOutroPrograma::recusadoEmCadaDiario(
        caixas, {[&](const teste::BancoDeOutroPrograma& outro) { guardar([&](VOSistema& vo) { outro.apontar(vo); }); },
                 [&](const QString& servidor) { return perguntaDoBanco(servidor); },
                 [&] { EXPECT_EQ(modulo.Main({}), HidraxModule::Partida::Encerrada); }, [&] { return logGeral(); }});
}

// A company code without its row counts as a failed open: Yes offers the
// database location, left without saving, and the same question comes back.
TEST_F(HidraxModuleTest, EmpresaSemLinhaPerguntaDeNovo)
{
    guardar([](VOSistema& vo) { vo.Cd_PessoaUsuaria = 99; });
    const Caixa pergunta = perguntaDoBanco(sistema.ObVO().ServidorBd);
    caixas.esperar(pergunta, vbYes);
    caixas.esperar(pergunta, vbNo);
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"),
                     [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
    EXPECT_EQ(modulo.Main({}), HidraxModule::Partida::Encerrada);
    EXPECT_EQ(logGeral().count(QStringLiteral(", .ConsultarEmpresaUsuaria\r\n")), 2);
}

// The shared folder unset or missing ends the start with its message after
// the database opened; no folder of the tree is made.
TEST_F(HidraxModuleTest, SemPastaCompartilhadaEncerraComMensagem)
{
    for (const QString& compartilhada : {QString(), pasta.caminho(QStringLiteral("nao-existe"))}) {
        SCOPED_TRACE(compartilhada.toStdString());
        guardar([&](VOSistema& vo) { vo.Ds_PathArquivos = compartilhada; });
        caixas.esperar({QStringLiteral("Não foi configurado o arquivo compartilhado."),
                        Principal::TituloAplicacao, vbOKOnly, vbCritical},
                       vbOK);
        HidraxModule outro;
        EXPECT_EQ(outro.Main({}), HidraxModule::Partida::Falhou);
        EXPECT_TRUE(logGeral().contains(
            QStringLiteral("Fonte...:ModuleVarnelo.VerificarExistenciaTodosDiretorios -> , "
                           "vexo.VerificarExistenciaTodosDiretorios, , .Main\r\n")));
        EXPECT_FALSE(QDir(pasta.caminho(QStringLiteral("LogAutomacao"))).exists());
    }
}

// A folder that cannot be made (the drive root refuses entries) is passed
// over without a word; the rest of the tree is made and the start goes on.
TEST_F(HidraxModuleTest, PastaQueNaoSeCriaEhPulada)
{
    QDir().mkpath(pasta.caminho(QStringLiteral("drive_c")));
    teste::PastaSemEscrita semEscrita(pasta.caminho(QStringLiteral("drive_c")));
    if (!semEscrita.recusaEscrita())
        GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
    EXPECT_EQ(modulo.Main({}), HidraxModule::Partida::Rodando);
    EXPECT_FALSE(QDir(pasta.caminho(QStringLiteral("drive_c/TEF_DIAL"))).exists());
    EXPECT_TRUE(QDir(sistema.ObVO().Ds_PathArquivos + QStringLiteral("/IVenda/Veiculo")).exists());
    EXPECT_EQ(logGeral().toStdString(), "");
}

// A folder whose stored login the server refuses counts as a failed open:
// logged without a box, the question comes, and the "Fonte de Dados" screen,
// answered by keys, points the folder back at the station's database, on
// which the main window loads.
TEST_F(HidraxModuleTest, LoginRecusadoPerguntaEAFonteDeDadosApontaDeVolta)
{
    const teste::ServidorQueRecusaOLogin recusa;
    if (!recusa.instalado())
        GTEST_SKIP() << "sem initdb e pg_ctl";
    ASSERT_TRUE(recusa.disponivel()) << recusa.relato().toStdString();
    guardar([&](VOSistema& vo) { recusa.apontar(vo); });
    caixas.esperar(perguntaDoBanco(recusa.servidor()), vbYes);
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"), teste::fonteDeDadosPorTeclas(banco));
    ASSERT_EQ(modulo.Main({}), HidraxModule::Partida::Rodando);
    EXPECT_EQ(caixas.pendentes(), 0u);
    ASSERT_NE(modulo.principal(), nullptr);
    EXPECT_EQ(modulo.ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), 1);
    EXPECT_TRUE(logGeral().contains(QStringLiteral("-2147217843"))) << logGeral().toStdString();
    BOSistema relido;
    relido.Consultar(false);
    EXPECT_EQ(relido.ObVO().Cd_BD, banco.cdBD());
    EXPECT_EQ(relido.ObVO().ServidorBdPadrao, banco.servidor());
}

// A folder the server command made has no log folder yet: a refused login
// at the first start is logged all the same, read back from the day's log.
TEST_F(HidraxModuleTest, LoginRecusadoNaPastaSemLogErrosFicaNoLog)
{
    const teste::ServidorQueRecusaOLogin recusa;
    if (!recusa.instalado())
        GTEST_SKIP() << "sem initdb e pg_ctl";
    ASSERT_TRUE(recusa.disponivel()) << recusa.relato().toStdString();
    guardar([&](VOSistema& vo) { recusa.apontar(vo); });
    ASSERT_TRUE(QDir(pasta.logErros()).removeRecursively());
    caixas.esperar(perguntaDoBanco(recusa.servidor()), vbNo);
    EXPECT_EQ(modulo.Main({}), HidraxModule::Partida::Encerrada);
    EXPECT_EQ(caixas.pendentes(), 0u);
    const QString log = logGeral();
    EXPECT_TRUE(log.contains(QStringLiteral("-2147217843-"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(", .ConsultarEmpresaUsuaria\r\n"))) << log.toStdString();
}

// A server that does not answer is waited for once a round: the empty
// database's look and the company's read share one open, so the question
// comes after one connection, waited on to its time-out.
TEST_F(HidraxModuleTest, ServidorQueNaoRespondeEsperadoUmaVez)
{
    const teste::ServidorQueNaoResponde mudo;
    ASSERT_TRUE(mudo.disponivel());
    guardar([&](VOSistema& vo) { mudo.apontar(vo); });
    caixas.esperar(perguntaDoBanco(mudo.servidor()), vbNo);
    EXPECT_EQ(modulo.Main({}), HidraxModule::Partida::Encerrada);
    ASSERT_TRUE(teste::esperarAte([&] { return mudo.conexoes() != 0; }, teste::prazo::Janela));
    EXPECT_EQ(mudo.conexoes(), 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(logGeral().count(QStringLiteral(", .ConsultarEmpresaUsuaria\r\n")), 1);
}

}  // namespace
