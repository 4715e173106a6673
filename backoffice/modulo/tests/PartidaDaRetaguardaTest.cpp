#include "RetaguardaNoBanco.h"

#include "BancoDeOutroPrograma.h"
#include "BancoVazio.h"
#include "EstacaoEmPastaSemEscrita.h"
#include "EstacaoSemPermissao.h"
#include "VersaoSombreadaNoPooler.h"
#include "ComboBox.h"
#include "ExecutorModalRoteirizado.h"
#include "FilaEmPdf.h"
#include "FonteDeDadosPorTeclas.h"
#include "ImpressaoInstalada.h"
#include "GravadorDeLogDeErros.h"
#include "GravacaoInterrompida.h"
#include "NovoCaminhoBD.h"
#include "PastaDeTrabalhoTemporaria.h"
#include "PastaSemEscrita.h"
#include "PgBouncerTemporario.h"
#include "ReservaSQLite.h"
#include "Servidor.h"
#include "EsperaComPrazo.h"
#include "PrazosDeEspera.h"
#include "ServidorQueNaoResponde.h"
#include "ServidorQueRecusaOLogin.h"
#include "TextBox.h"

#include <QDialog>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using Resultado = ModuleVarnelo::Resultado;
using Tela = teste::ExecutorModalRoteirizado::Resposta;

class PartidaDaRetaguardaTest : public RetaguardaNoBanco {
protected:
    Resultado iniciar(const QStringList& argumentos = {})
    {
        ModuleVarnelo::Ligacoes ligacoes;
        ligacoes.abrirLogin = [this] { ++loginsPedidos; };
        ligacoes.novoCaminhoBD = [] { return NovoCaminhoBD(ModuleVarnelo::ObBOSistema(), ModuleVarnelo::gravador()); };
        return ModuleVarnelo::Main(argumentos, ligacoes);
    }

    Caixa perguntaDaPasta(const QString& pasta) const
    {
        return {QStringLiteral("Ocorreu um erro na abertura do diretorio compartilhado, a diretório atual e '")
                    + pasta.toUpper() + QStringLiteral("' voce gostaria de informar um novo caminho?"),
                QStringLiteral("Erro na abertura do diretório compartilhado"), vbYesNo, vbQuestion, vbDefaultButton2};
    }
    Caixa perguntaDoBanco(const QString& servidor) const
    {
        return {QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '") + servidor.toUpper()
                    + QStringLiteral("' voce gostaria de informar uma nova fonte?"),
                QStringLiteral("Erro na abertura do banco de dados"), vbYesNo, vbQuestion, vbDefaultButton2};
    }

    // The location screen answered as a person would: the engine chosen, the
    // server and the folder typed, "Gravar e fechar" pressed.
    Tela gravarNaTela(const QString& servidor, const QString& compartilhada) const
    {
        return [this, servidor, compartilhada](QDialog& d) {
            d.findChild<ComboBox*>(QStringLiteral("Provider"))->setListIndex(banco.cdBD() == 21 ? 0 : 1);
            for (const auto& [nome, texto] : {std::pair{"DataSource", servidor}, std::pair{"Ds_PathArquivos", compartilhada}}) {
                TextBox& campo = *d.findChild<TextBox*>(QLatin1String(nome));
                campo.setFocus();
                campo.selectAll();
                QTest::keyClick(&campo, Qt::Key_Delete);
                QTest::keyClicks(&campo, texto);
            }
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        };
    }
    static Tela fecharSemGravar()
    {
        return [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton); };
    }

    bool existe(const QString& relativo) const { return QDir(pasta.caminho(relativo)).exists(); }

    int loginsPedidos = 0;
};

// Each way a start can go, from the settings it finds to the questions it
// asks and how it ends.
TEST_F(PartidaDaRetaguardaTest, ComoTabela)
{
    const QString boa = pasta.caminho(QStringLiteral("compartilhado"));
    struct Caso {
        const char* nome;
        std::function<void(VOSistema&)> settings;
        QStringList argumentos;
        std::vector<std::pair<Caixa, RespostaMsgBox>> caixas;
        std::vector<Tela> telas;
        Resultado resultado;
        bool comLog;
    };
    const QString ausente = servidorAusente();
    const QString vazia = QString();
    const QString faltando = pasta.caminho(QStringLiteral("sumiu"));
    // A server's text given to a station still on its embedded file.
    const QString hostEPorta = QStringLiteral("127.0.0.1:5432");
    const auto noSQLite = [](VOSistema& vo) {
        vo.Cd_BD = BancoDadosAcess1997;
        vo.Provider = QStringLiteral("SQLite");
    };
    const teste::BancoVazio vazio;
    // The manager prepares the database, as the box told, and confirms the same source.
    const Tela preparadoEConfirmado = [&](QDialog& d) {
        vazio.preparar();
        gravarNaTela(vazio.servidor(), boa)(d);
    };
    const teste::PastaDeTrabalhoTemporaria trabalho;
    const std::vector<Caso> casos = {
        {"pasta vazia e Nao", [](VOSistema& vo) { vo.Ds_PathArquivos.clear(); }, {},
         {{perguntaDaPasta(vazia), vbNo}}, {}, Resultado::Encerrada, false},
        {"pasta que falta e Nao", [&](VOSistema& vo) { vo.Ds_PathArquivos = faltando; }, {},
         {{perguntaDaPasta(faltando), vbNo}}, {}, Resultado::Encerrada, false},
        {"pasta inalcancavel e Nao", [&](VOSistema& vo) { vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("Vexo.ini/x")); }, {},
         {{perguntaDaPasta(pasta.caminho(QStringLiteral("Vexo.ini/x"))), vbNo}}, {}, Resultado::Encerrada, false},
        {"Sim e tela fechada pergunta de novo", [&](VOSistema& vo) { vo.Ds_PathArquivos = faltando; }, {},
         {{perguntaDaPasta(faltando), vbYes}, {perguntaDaPasta(faltando), vbNo}}, {fecharSemGravar()},
         Resultado::Encerrada, false},
        {"Sim e pasta boa segue", [&](VOSistema& vo) { vo.Ds_PathArquivos = faltando; }, {},
         {{perguntaDaPasta(faltando), vbYes}}, {gravarNaTela(banco.servidor(), boa)}, Resultado::Rodando, false},
        {"banco inalcancavel, Sim e servidor bom", [&](VOSistema& vo) { vo.ServidorBdPadrao = ausente; }, {},
         {{perguntaDoBanco(ausente), vbYes}}, {gravarNaTela(banco.servidor(), boa)}, Resultado::Rodando, true},
        {"banco inalcancavel e Nao", [&](VOSistema& vo) { vo.ServidorBdPadrao = ausente; }, {},
         {{perguntaDoBanco(ausente), vbNo}}, {}, Resultado::Encerrada, true},
        {"host e porta num SQLite, Sim e servidor bom", noSQLite, {hostEPorta},
         {{perguntaDoBanco(hostEPorta), vbYes}}, {gravarNaTela(banco.servidor(), boa)}, Resultado::Rodando, true},
        {"host e porta num SQLite e Nao", noSQLite, {hostEPorta}, {{perguntaDoBanco(hostEPorta), vbNo}}, {},
         Resultado::Encerrada, true},
        {"banco vazio e Nao", [&](VOSistema& vo) { vazio.apontar(vo); }, {},
         {{vazio.aviso(), vbOK}, {perguntaDoBanco(vazio.servidor()), vbNo}}, {}, Resultado::Encerrada, true},
        {"banco vazio, Sim e preparado", [&](VOSistema& vo) { vazio.apontar(vo); }, {},
         {{vazio.aviso(), vbOK}, {perguntaDoBanco(vazio.servidor()), vbYes}}, {preparadoEConfirmado},
         Resultado::Rodando, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        guardar([&](VOSistema& vo) {
            banco.apontar(vo);
            vo.ServidorBdPadrao = vo.ServidorBd;
            vo.Ds_PathArquivos = boa;
            c.settings(vo);
        });
        for (const auto& [caixa, resposta] : c.caixas)
            caixas.esperar(caixa, resposta);
        teste::ExecutorModalRoteirizado executor;
        for (const Tela& t : c.telas)
            executor.esperar(QStringLiteral("BancoDeDados"), t);
        loginsPedidos = 0;
        EXPECT_EQ(iniciar(c.argumentos), c.resultado);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(loginsPedidos, c.resultado == Resultado::Rodando ? 1 : 0);
        EXPECT_EQ(!logDoDia().isEmpty(), c.comLog) << logDoDia().toStdString();
        EXPECT_TRUE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State() == db::adStateClosed);
        EXPECT_EQ(trabalho.nomes(), QStringList()) << "a text not a file leaves none behind";
        QFile::remove(pasta.caminho(QStringLiteral("LogErros/2024-03-05Varnelo.log")));
        ModuleVarnelo::Descarregar();
    }
}

// Another program's SQLite file, a table named as the version table among
// its own, in either journal: refused in words before the question, the
// words in the log, and the file and its -wal byte for byte as they were.
TEST_F(PartidaDaRetaguardaTest, BancoDeOutroProgramaRecusadoSemMudarUmByte)
{
    teste::BancoDeOutroPrograma::recusadoEmCadaDiario(
        caixas, {[&](const teste::BancoDeOutroPrograma& outro) { guardar([&](VOSistema& vo) { outro.apontar(vo); }); },
                 [&](const QString& servidor) { return perguntaDoBanco(servidor); },
                 [&] {
                     EXPECT_EQ(iniciar(), Resultado::Encerrada);
                     ModuleVarnelo::Descarregar();
                 },
                 [&] { return logDoDia(); }});
}

// Each administrator's set-up of a station and of a login that cannot use
// it (LoginSemAcesso) is told as such, where the station is, what the login
// lacks and what the administrator runs, never called empty, the box's
// words in the log; the question follows, and the database holds what it
// held.
class PartidaDaRetaguardaSemAcessoTest : public PartidaDaRetaguardaTest, public ::testing::WithParamInterface<int> {};

TEST_P(PartidaDaRetaguardaSemAcessoTest, EstacaoSemAcessoAvisadaAntesDaPergunta)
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
                              [&] { EXPECT_EQ(iniciar(), Resultado::Encerrada); }, [&] { return logDoDia(); }});
    EXPECT_EQ(loginsPedidos, 0);
}

// A station check that fails on a database that opened (the login may not
// read the server's catalogue) keeps the program off it: a box in the
// program's words, the server's in the log alone; the question follows,
// and nothing starts.
TEST_F(PartidaDaRetaguardaTest, ConferenciaDaEstacaoQueFalhaRecusadaEmPalavras)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "o catálogo é do servidor";
    const teste::EstacaoSemPermissao estacao(teste::LoginSemAcesso::todos(teste::versaoDoPostgreSQL()).at(0));
    ASSERT_EQ(estacao.falha().toStdString(), "");
    estacao.conferenciaFalha(caixas,
                             {[&](const teste::EstacaoSemPermissao& e) { guardar([&](VOSistema& vo) { e.apontar(vo); }); },
                              [&](const QString& servidor) { return perguntaDoBanco(servidor); },
                              [&] { EXPECT_EQ(iniciar(), Resultado::Encerrada); }, [&] { return logDoDia(); }});
    EXPECT_EQ(loginsPedidos, 0);
}

// Through a pooler, a role path that finds a look-alike version() first
// is refused in a box in the layer's words before the question, as an old
// server or a full pool is; nothing starts.
TEST_F(PartidaDaRetaguardaTest, VersaoSombreadaPeloPoolerRecusadaEmPalavras)
{
    if (!teste::emPostgreSQL() || !teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "o pooler é de um servidor";
    const teste::VersaoSombreadaNoPooler sombreada(banco);
    ASSERT_EQ(sombreada.falha().toStdString(), "");
    guardar([&](VOSistema& vo) { sombreada.apontar(vo); });
    sombreada.recusada(caixas, {[&](const QString& servidor) { return perguntaDoBanco(servidor); },
                                [&] { EXPECT_EQ(iniciar(), Resultado::Encerrada); }, [&] { return logDoDia(); }});
    EXPECT_EQ(loginsPedidos, 0);
}

INSTANTIATE_TEST_SUITE_P(Logins, PartidaDaRetaguardaSemAcessoTest,
                         ::testing::Range(0, teste::LoginSemAcesso::quantos()));

// Behind a pgbouncer in transaction mode, after another client left a
// prepared statement on the one server session the pooler hands on: the
// start is refused in words that name the pooler's mode, never the driver's,
// the words in the log, before anything is sent; the question follows, and
// no login is asked.
TEST_F(PartidaDaRetaguardaTest, PoolerEmModoDeTransacaoRecusadoAntesDaPergunta)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "o pooler é de um servidor";
    if (!teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "sem o programa pgbouncer instalado";
    teste::PgBouncerTemporario pooler;
    ASSERT_TRUE(pooler.iniciar(banco.servidor(), QStringLiteral("transaction"), banco.usuario(), banco.senha(), 1))
        << pooler.relato().toStdString();
    const teste::Servidor peloPooler{QStringLiteral("127.0.0.1"), pooler.porta(), banco.usuario(), banco.senha()};
    ASSERT_EQ(teste::administrar(peloPooler, {QStringLiteral("PREPARE do_outro_cliente AS SELECT 1")}, banco.nomeBanco())
                  .toStdString(),
              "");
    guardar([&](VOSistema& vo) {
        banco.apontar(vo);
        vo.ServidorBd = pooler.servidor();
        vo.ServidorBdPadrao = vo.ServidorBd;
        vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
    });
    caixas.esperar(perguntaDoBanco(pooler.servidor()), vbNo);
    EXPECT_EQ(iniciar(), Resultado::Encerrada);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(loginsPedidos, 0);
    const std::string log = logDoDia().toStdString();
    RecordProperty("log", log);
    for (const char* dito : {"já tem instruções preparadas", "pooler em modo de transação ou de instrução (pool_mode = "
                             "transaction ou statement)", "pool_mode = session", "nada foi enviado"})
        EXPECT_NE(log.find(dito), std::string::npos) << dito << "\n" << log;
    EXPECT_EQ(log.find("qpsqlpstmt"), std::string::npos) << log;
}

// The start gives the pre-printed forms the system's printers: the slip's
// and the invoice's printers are there and a text goes to the default queue.
TEST_F(PartidaDaRetaguardaTest, PartidaInstalaAImpressaoDosDocumentos)
{
    const teste::FilaEmPdf fila;
    ASSERT_EQ(iniciar(), Resultado::Rodando);
    teste::esperarImpressaoInstalada(fila);
}

// The command line, blank kept, is the current and saved default server
// before any folder is made: a folder question answered No finds it saved.
TEST_F(PartidaDaRetaguardaTest, ServidorDaLinhaDeComandoGravadoAntesDasPastas)
{
    guardar([](VOSistema& vo) { vo.Ds_PathArquivos.clear(); });
    caixas.esperar(perguntaDaPasta({}), vbNo);
    EXPECT_EQ(iniciar({QStringLiteral("SERVIDOR"), QStringLiteral("1")}), Resultado::Encerrada);
    EXPECT_EQ(ModuleVarnelo::ObBOSistema().ObVO().ServidorBd, QStringLiteral("SERVIDOR 1"));
    BOSistema relido;
    relido.Consultar(false);
    EXPECT_EQ(relido.ObVO().ServidorBdPadrao, QStringLiteral("SERVIDOR 1"));
    EXPECT_FALSE(existe(QStringLiteral("drive_c")));
    EXPECT_TRUE(ModuleVarnelo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao.isEmpty()) << "no database access";
}

// A good start makes the tree, parents before children, deletes the logs
// older than a week and opens the login with no connection left open.
TEST_F(PartidaDaRetaguardaTest, ArvoreDePastasELogsAntigos)
{
    QDir().mkpath(pasta.caminho(QStringLiteral("LogErros")));
    const auto log = [&](const char* nome, int dias) {
        const QString caminho = pasta.caminho(QStringLiteral("LogErros/") + QLatin1String(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.setFileTime(Data::civil(QDate(2024, 3, 5).addDays(-dias), QTime(14, 7, 9)), QFileDevice::FileModificationTime);
        return caminho;
    };
    const QString seteDias = log("2024-02-27Varnelo.log", 7);
    const QString oitoDias = log("2024-02-26Varnelo.log", 8);
    ASSERT_EQ(iniciar(), Resultado::Rodando);
    EXPECT_TRUE(QFile::exists(seteDias));
    EXPECT_FALSE(QFile::exists(oitoDias));
    for (const char* p : {"compartilhado/Imagens", "compartilhado/Assinaturas", "compartilhado/Fotos",
                          "compartilhado/CheckExpress/HTML", "compartilhado/DataCheq", "compartilhado/Temas",
                          "compartilhado/Inventario", "compartilhado/IVenda/Cliente", "compartilhado/IVenda/Veiculo",
                          "drive_c/TEF_DIAL/REQ", "drive_c/TEF_DIAL/RESP", "drive_c/TEF_DISQ/REQ",
                          "drive_c/TEF_DISQ/RESP", "drive_c/Tef_disc"})
        EXPECT_TRUE(existe(QLatin1String(p))) << p;
    EXPECT_FALSE(existe(QStringLiteral("compartilhado/LogErros"))) << "the log folder is the program's";
    EXPECT_EQ(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State(), db::adStateClosed);
    EXPECT_EQ(ModuleVarnelo::HelpFile(), pasta.caminho(QStringLiteral("VexoVarnelo.chm")));
}

// A shared folder that takes no new folder does not stop the start.
TEST_F(PartidaDaRetaguardaTest, PastaSomenteLeituraNaoPara)
{
    teste::PastaSemEscrita semEscrita(sistema.ObVO().Ds_PathArquivos);
    if (!semEscrita.recusaEscrita())
        GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
    EXPECT_EQ(iniciar(), Resultado::Rodando);
    EXPECT_FALSE(existe(QStringLiteral("compartilhado/Imagens")));
    EXPECT_TRUE(existe(QStringLiteral("drive_c/TEF_DISQ/RESP")));
    EXPECT_EQ(logDoDia().toStdString(), "");
}

// A folder whose stored login the server refuses is not locked out: the
// refusal goes to the log, the question comes, and the "Fonte de Dados"
// screen, answered by keys, points the folder back at the station's
// database, on which the start goes on to the login.
TEST_F(PartidaDaRetaguardaTest, LoginRecusadoPerguntaEAFonteDeDadosApontaDeVolta)
{
    const teste::ServidorQueRecusaOLogin recusa;
    if (!recusa.instalado())
        GTEST_SKIP() << "sem initdb e pg_ctl";
    ASSERT_TRUE(recusa.disponivel()) << recusa.relato().toStdString();
    guardar([&](VOSistema& vo) { recusa.apontar(vo); });
    caixas.esperar(perguntaDoBanco(recusa.servidor()), vbYes);
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"), teste::fonteDeDadosPorTeclas(banco));
    EXPECT_EQ(iniciar(), Resultado::Rodando);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("-2147217843"))) << logDoDia().toStdString();
    BOSistema relido;
    relido.Consultar(false);
    EXPECT_EQ(relido.ObVO().Cd_BD, banco.cdBD());
    EXPECT_EQ(relido.ObVO().ServidorBdPadrao, banco.servidor());
}

// A server that does not answer is waited for once a round: the question
// comes after one connection's time-out, and No ends the start.
TEST_F(PartidaDaRetaguardaTest, ServidorQueNaoRespondeEsperadoUmaVez)
{
    const teste::ServidorQueNaoResponde mudo;
    ASSERT_TRUE(mudo.disponivel());
    guardar([&](VOSistema& vo) { mudo.apontar(vo); });
    caixas.esperar(perguntaDoBanco(mudo.servidor()), vbNo);
    EXPECT_EQ(iniciar(), Resultado::Encerrada);
    ASSERT_TRUE(teste::esperarAte([&] { return mudo.conexoes() != 0; }, teste::prazo::Janela));
    EXPECT_EQ(mudo.conexoes(), 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// Another program's SQLite database given as the station's is only looked
// at: told to be that program's, its table named, and to have none of the
// system's tables, asked about, and left byte for byte as it was, with no
// journal beside it.
TEST_F(PartidaDaRetaguardaTest, BancoSQLiteAlheioFicaComoEstava)
{
    const QString alheio = pasta.caminho(QStringLiteral("outro-programa.db"));
    {
        QSqlDatabase outro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outro-programa"));
        outro.setDatabaseName(alheio);
        ASSERT_TRUE(outro.open());
        QSqlQuery(outro).exec(QStringLiteral("CREATE TABLE Agenda (Id INTEGER PRIMARY KEY, Nome TEXT)"));
        QSqlQuery(outro).exec(QStringLiteral("INSERT INTO Agenda VALUES (1, 'Ana')"));
        outro.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("outro-programa"));
    const QByteArray antes = teste::conteudo(alheio);
    ASSERT_FALSE(antes.isEmpty());
    guardar([&](VOSistema& vo) {
        vo.Cd_BD = BancoDadosAcess1997;
        vo.Provider = QStringLiteral("SQLite");
        vo.ServidorBdPadrao = alheio;
    });
    caixas.esperar({QStringLiteral("O banco de dados SQLite \"%1\" não é o banco de uma estação: é de outro programa, "
                                   "com 1 tabela (Agenda), e não tem as tabelas do sistema; nada foi gravado nele.")
                        .arg(alheio),
                    QStringLiteral("Banco de dados de outro programa"), vbOKOnly, vbCritical},
                   vbOK);
    caixas.esperar(perguntaDoBanco(alheio), vbNo);
    EXPECT_EQ(iniciar(), Resultado::Encerrada);
    EXPECT_EQ(caixas.pendentes(), 0u);
    db::ReservaSQLite::esvaziar();
    EXPECT_EQ(teste::conteudo(alheio), antes);
    for (const char* sufixo : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(alheio + QLatin1String(sufixo))) << sufixo;
}

// A station's file in WAL mode in a folder the user running the back office
// may not write: each start says in a box which folder it is and what to
// do, the engine's words never, then asks about another source; No ends it,
// and nothing is written. Once the folder takes writes, the start runs on
// the same file.
TEST_F(PartidaDaRetaguardaTest, EstacaoEmPastaSemEscritaRecusadaEmPalavras)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    teste::EstacaoEmPastaSemEscrita::recusadaEDepoisAberta(
        caixas, banco.servidor(),
        {[&](const teste::EstacaoEmPastaSemEscrita& e) { guardar([&](VOSistema& vo) { e.apontar(vo); }); },
         [&](const QString& servidor) { return perguntaDoBanco(servidor); },
         [&] {
             EXPECT_EQ(iniciar(), Resultado::Encerrada);
             ModuleVarnelo::Descarregar();
         },
         [&] {
             loginsPedidos = 0;
             EXPECT_EQ(iniciar(), Resultado::Rodando);
             EXPECT_EQ(loginsPedidos, 1);
         },
         [&] { return logDoDia(); }});
}

// A station's file in the rollback journal's mode (an administrator's copy)
// with the journal of an unfinished write beside it: the start says in a box
// what the journal is and what to do, then asks about another source; No
// ends it, and the file and its journal stay byte for byte.
TEST_F(PartidaDaRetaguardaTest, BancoComDiarioPendenteRecusadoEmPalavras)
{
    const QString escrevendo = pasta.caminho(QStringLiteral("copia-em-uso.db"));
    {
        QSqlDatabase copia = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copia"));
        copia.setDatabaseName(escrevendo);
        ASSERT_TRUE(copia.open());
        for (const char* tabela : {"Parametro", "Pessoa", "EmpresaUsuaria", "SequenciadorGeral", "Usuario", "Produto"})
            ASSERT_TRUE(QSqlQuery(copia).exec(QStringLiteral("CREATE TABLE %1 (x)").arg(QLatin1String(tabela))));
        copia.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("copia"));
    const QString arquivo = pasta.caminho(QStringLiteral("copia.db"));
    ASSERT_NO_FATAL_FAILURE(teste::copiarNoMeioDeUmaGravacao(escrevendo, arquivo));
    const QByteArray antes = teste::conteudo(arquivo);
    const QByteArray diario = teste::conteudo(arquivo + QStringLiteral("-journal"));
    guardar([&](VOSistema& vo) {
        vo.Cd_BD = BancoDadosAcess1997;
        vo.Provider = QStringLiteral("SQLite");
        vo.ServidorBdPadrao = arquivo;
    });
    caixas.esperar({QStringLiteral("Não foi possível abrir o banco SQLite \"%1\": ao lado dele está o diário "
                                   "\"%1-journal\" de uma gravação que não terminou, e o sistema não o desfaz; nada foi "
                                   "gravado no banco. Se o programa que gravava nele foi interrompido, abra o banco uma "
                                   "vez no programa sqlite3 (sqlite3 \"%1\" \"PRAGMA quick_check\"), que desfaz a "
                                   "gravação pela metade; se o banco é uma cópia, copie-o de novo com o programa que o "
                                   "grava fechado.")
                        .arg(arquivo),
                    QStringLiteral("Banco de dados recusado"), vbOKOnly, vbCritical},
                   vbOK);
    caixas.esperar(perguntaDoBanco(arquivo), vbNo);
    EXPECT_EQ(iniciar(), Resultado::Encerrada);
    EXPECT_EQ(caixas.pendentes(), 0u);
    db::ReservaSQLite::esvaziar();
    EXPECT_EQ(teste::conteudo(arquivo), antes);
    EXPECT_EQ(teste::conteudo(arquivo + QStringLiteral("-journal")), diario);
}

}  // namespace
