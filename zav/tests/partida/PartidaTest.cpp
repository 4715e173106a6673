#include "PontoDeVendaNoBanco.h"

#include "BOAtividadeEconomica.h"
#include "BOEmpresaUsuaria.h"
#include "BPImportarMovimentoCaixa.h"
#include "BancoDeOutroPrograma.h"
#include "EstacaoEmPastaSemEscrita.h"
#include "BancoVazio.h"
#include "EstacaoSemPermissao.h"
#include "LoginSemAcesso.h"
#include "ReservaPostgreSQL.h"
#include "PgBouncerTemporario.h"
#include "VersaoSombreadaNoPooler.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "BancoDeTeste.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "ReservaSQLite.h"
#include "ComboBox.h"
#include "ExecutorModalRoteirizado.h"
#include "FilaEmPdf.h"
#include "FonteDeDadosPorTeclas.h"
#include "ImpressaoInstalada.h"
#include "Partida.h"
#include "PastaDeTrabalhoTemporaria.h"
#include "PastaSemEscrita.h"
#include "EsperaComPrazo.h"
#include "PrazosDeEspera.h"
#include "ServidorQueNaoResponde.h"
#include "ServidorQueRecusaOLogin.h"
#include "Splash.h"
#include "TextBox.h"

#include <QScopeGuard>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const VersaoDoPrograma NovaVersao{QStringLiteral("ZAV"), 2, 1, 501};

// The built files of a station as the program folder holds them.
const char* const Entregues[] = {"Hidrax",        "ZAV",          "Varnelo",       "libMelvane.so",
                                 "libOlvesk.so",  "libQuintor.so", "libTessaro.so", "libCambrel.so"};

class PartidaTest : public PontoDeVendaNoBanco {
protected:
    // A start whose login opening is written down.
    Partida::Resultado iniciar(const QStringList& argumentos = {}, const VersaoDoPrograma& versao = NovaVersao)
    {
        Partida partida([this] { ++loginsPedidos; }, versao);
        return partida.Main(argumentos);
    }

    // The settings file and the server file, as a new start reads them.
    QByteArray configuracoes() const
    {
        return teste::conteudo(pasta.caminho(QStringLiteral("Vexo.ini")))
               + teste::conteudo(pasta.caminho(QStringLiteral("Source")));
    }

    void entregar(const QStringList& faltando = {})
    {
        for (const char* nome : Entregues) {
            QFile arquivo(pasta.caminho(QLatin1String(nome)));
            if (faltando.contains(QLatin1String(nome)))
                continue;
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(conteudoDe(nome));
        }
    }
    static QByteArray conteudoDe(const char* nome) { return QByteArray("conteudo de ") + nome + "\r\n\x00\xff"; }
    static QString md5De(const char* nome)
    {
        return QString::fromLatin1(QCryptographicHash::hash(conteudoDe(nome), QCryptographicHash::Md5).toHex());
    }

    Caixa perguntaDoBanco(const QString& servidor) const
    {
        return {QStringLiteral("Ocorreu um erro na abertura do banco de dados, a fonte atual e '") + servidor.toUpper()
                    + QStringLiteral("' voce gostaria de informar uma nova fonte?"),
                QStringLiteral("Erro na abertura do banco de dados"), vbYesNo, vbQuestion, vbDefaultButton2};
    }

    // Answers the database-location screen with the engine and server of the
    // test database and confirms it.
    teste::ExecutorModalRoteirizado::Resposta apontarParaOBancoDeTeste() const
    {
        return [this](QDialog& d) {
            d.findChild<ComboBox*>(QStringLiteral("Provider"))->setListIndex(banco.cdBD() == 21 ? 0 : 1);
            TextBox& servidor = *d.findChild<TextBox*>(QStringLiteral("DataSource"));
            servidor.clear();
            QTest::keyClicks(&servidor, banco.servidor());
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        };
    }

    static bool splashAberto()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Splash*>(w))
                return true;
        return false;
    }

    int loginsPedidos = 0;
};

// With the program's version already recorded nothing is written; the
// company and its activity are read, the folder tree made and the login
// opened.
TEST_F(PartidaTest, PartidaAbreOLoginSemGravarConfiguracoes)
{
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = NovaVersao.numeros(); });
    const QByteArray antes = configuracoes();
    ASSERT_EQ(iniciar(), Partida::Resultado::Rodando);
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_FALSE(splashAberto());
    EXPECT_EQ(configuracoes(), antes);
    EXPECT_EQ(&Vexo::ObBOSistema().ObBOEmpresaUsuaria(), &Vexo::ObBOEmpresaUsuaria());
    EXPECT_EQ(Vexo::ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), 1);
    EXPECT_TRUE(Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis);
    EXPECT_EQ(logDoDia().toStdString(), "");
    const QString compartilhada = sistema.ObVO().Ds_PathArquivos;
    for (const QString& p :
         {pasta.caminho(QStringLiteral("LogErros")), compartilhada + QStringLiteral("/CheckExpress/HTML"),
          compartilhada + QStringLiteral("/IVenda/Veiculo"), compartilhada + QStringLiteral("/Temas"),
          compartilhada + QStringLiteral("/Fiscal/ECF/Dados ReducaoZ"), compartilhada + QStringLiteral("/Fiscal/ECF/MF"),
          compartilhada + QStringLiteral("/Fiscal/ECF/MFD"), pasta.caminho(QStringLiteral("drive_c/TEF_DIAL/REQ")),
          pasta.caminho(QStringLiteral("drive_c/TEF_DIAL/RESP")), pasta.caminho(QStringLiteral("drive_c/TEF_DISQ/REQ")),
          pasta.caminho(QStringLiteral("drive_c/TEF_DISQ/RESP")), pasta.caminho(QStringLiteral("drive_c/Tef_disc"))})
        EXPECT_TRUE(QDir(p).exists()) << p.toStdString();
}

// The start gives the pre-printed forms the system's printers: the slip's
// and the invoice's printers are there and a text goes to the default queue.
TEST_F(PartidaTest, PartidaInstalaAImpressaoDosDocumentos)
{
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = NovaVersao.numeros(); });
    const teste::FilaEmPdf fila;
    ASSERT_EQ(iniciar(), Partida::Resultado::Rodando);
    teste::esperarImpressaoInstalada(fila);
}

// A second start while one runs is refused with its message; the first
// keeps its lock and the second opens nothing.
TEST_F(PartidaTest, SegundaInstanciaRecusada)
{
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = NovaVersao.numeros(); });
    Partida primeira([] {}, NovaVersao);
    ASSERT_EQ(primeira.Main({}), Partida::Resultado::Rodando);
    caixas.esperar({QStringLiteral("O ZAV está sendo executado, não é permitido abrir mais de uma vez."),
                    QStringLiteral("ZAV está sendo executado"), vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada);
    EXPECT_EQ(loginsPedidos, 0);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// Company 0 ends with its message before any folder or database work: the
// unreachable database is not tried, no folder is made and old logs stay.
TEST_F(PartidaTest, EmpresaZeroEncerraAntesDePastasEBanco)
{
    guardar([&](VOSistema& vo) {
        vo.Ds_VersaoPAFECF = NovaVersao.numeros();
        vo.Cd_PessoaUsuaria = 0;
        vo.ServidorBdPadrao = servidorAusente();
    });
    const QString antigo = pasta.caminho(QStringLiteral("LogErros/2024-02-20ZAV.log"));
    {
        QFile arquivo(antigo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.setFileTime(Data::civil(QDate(2024, 2, 20), QTime(10, 0)), QFileDevice::FileModificationTime);
    }
    caixas.esperar({QStringLiteral("Não foi configurado corretamente o código da empresa usuário no arquivo .ini, "
                                   "solicite intervenção técnica."),
                    QStringLiteral("Erro configuração empresa usuária"), vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada);
    EXPECT_EQ(loginsPedidos, 0);
    EXPECT_TRUE(QFile::exists(antigo));
    EXPECT_FALSE(QDir(pasta.caminho(QStringLiteral("drive_c"))).exists());
    EXPECT_FALSE(QDir(sistema.ObVO().Ds_PathArquivos + QStringLiteral("/Imagens")).exists());
    EXPECT_TRUE(Vexo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(logDoDia().toStdString(), "");
}

// An unreachable database asks for another source; Yes opens the location
// screen, answered through the modal runner with the real database, which
// the start then opens and keeps.
TEST_F(PartidaTest, BancoInacessivelLevaAoDialogoDeLocalizacao)
{
    const QString ausente = servidorAusente();
    guardar([&](VOSistema& vo) {
        vo.Ds_VersaoPAFECF = NovaVersao.numeros();
        vo.ServidorBdPadrao = ausente;
    });
    caixas.esperar(perguntaDoBanco(ausente), vbYes);
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"), apontarParaOBancoDeTeste());
    ASSERT_EQ(iniciar(), Partida::Resultado::Rodando);
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_EQ(Vexo::ObBOSistema().ObVO().ServidorBd, banco.servidor());
    EXPECT_EQ(Vexo::ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), 1);
    EXPECT_EQ(logDoDia().count(QStringLiteral(", vexo.ConsultarEmpresaUsuaria\r\n")), 1);
    BOSistema relido;
    relido.Consultar(false);
    EXPECT_EQ(relido.ObVO().ServidorBdPadrao, banco.servidor());
}

// A server's text given to a station still on its embedded file names no
// file: the question comes, no file is left in the working folder, and the
// source chosen on the screen is opened.
TEST_F(PartidaTest, HostEPortaNumSQLiteNaoCriaArquivoEPergunta)
{
    const teste::PastaDeTrabalhoTemporaria trabalho;
    const QString hostEPorta = QStringLiteral("127.0.0.1:5432");
    guardar([](VOSistema& vo) {
        vo.Ds_VersaoPAFECF = NovaVersao.numeros();
        vo.Cd_BD = BancoDadosAcess1997;
        vo.Provider = QStringLiteral("SQLite");
    });
    caixas.esperar(perguntaDoBanco(hostEPorta), vbYes);
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"), apontarParaOBancoDeTeste());
    ASSERT_EQ(iniciar({hostEPorta}), Partida::Resultado::Rodando);
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_EQ(trabalho.nomes(), QStringList());
    EXPECT_FALSE(QFile::exists(pasta.caminho(hostEPorta)));
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("Não foi possível abrir o banco SQLite \"127.0.0.1:5432\": o arquivo não existe.")))
        << logDoDia().toStdString();
}

// A database with none of the system's tables is told as such, naming on a
// server the command that prepares it, before the question, and the log
// keeps the box's words; once prepared, the same source confirmed on the
// screen opens. No missing table is logged.
TEST_F(PartidaTest, BancoVazioAvisadoAntesDaPerguntaEAbertoDepoisDePreparado)
{
    const teste::BancoVazio vazio;
    guardar([&](VOSistema& vo) {
        vo.Ds_VersaoPAFECF = NovaVersao.numeros();
        vazio.apontar(vo);
    });
    caixas.esperar(vazio.aviso(), vbOK);
    caixas.esperar(perguntaDoBanco(vazio.servidor()), vbYes);
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"), [&](QDialog& d) {
        vazio.preparar([this](db::Connection& c) { prepararBanco(c); });
        d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    ASSERT_EQ(iniciar(), Partida::Resultado::Rodando);
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_EQ(Vexo::ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), 1);
    EXPECT_EQ(logDoDia().count(vazio.aviso().texto), 1) << logDoDia().toStdString();
    EXPECT_FALSE(logDoDia().contains(QStringLiteral("no such table"))) << logDoDia().toStdString();
}

// A station's file an earlier build made before the mark (its header's
// application id none, in the rollback journal) is known by its tables: the
// start opens it and reaches the login, and the file takes the station's
// journal, WAL.
TEST_F(PartidaTest, EstacaoDeAntesDaMarcaAbre)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = NovaVersao.numeros(); });
    db::ReservaSQLite::esvaziar();
    ASSERT_FALSE(QFile::exists(banco.servidor() + QStringLiteral("-wal")));
    QByteArray bytes = teste::conteudo(banco.servidor());
    ASSERT_EQ(bytes.mid(68, 4).toStdString(), "VEXO");
    bytes.replace(68, 4, QByteArray(4, '\0'));
    bytes[18] = bytes[19] = 1;
    teste::substituirConteudo(banco.servidor(), bytes);
    ASSERT_EQ(iniciar(), Partida::Resultado::Rodando);
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_EQ(logDoDia().toStdString(), "");
    db::ReservaSQLite::esvaziar();
    const QByteArray depois = teste::conteudo(banco.servidor()).left(20);
    EXPECT_EQ(depois.at(18), 2);
    EXPECT_EQ(depois.at(19), 2);
}

// Another program's SQLite file, a table named as the version table among
// its own, in either journal: refused in words before the question, the
// words in the log, and the file and its -wal byte for byte as they were.
TEST_F(PartidaTest, BancoDeOutroProgramaRecusadoSemMudarUmByte)
{
    teste::BancoDeOutroPrograma::recusadoEmCadaDiario(
        caixas, {[&](const teste::BancoDeOutroPrograma& outro) {
                     guardar([&](VOSistema& vo) {
                         vo.Ds_VersaoPAFECF = NovaVersao.numeros();
                         outro.apontar(vo);
                     });
                 },
                 [&](const QString& servidor) { return perguntaDoBanco(servidor); },
                 [&] { EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada); }, [&] { return logDoDia(); }});
}

// A station's file in WAL mode in a folder the user running the point of
// sale may not write: each start says in a box which folder it is and what
// to do, the engine's words never, then asks about another source; No ends
// it, and nothing is written. Once the folder takes writes, the start runs
// on the same file.
TEST_F(PartidaTest, EstacaoEmPastaSemEscritaRecusadaEmPalavras)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "arquivos do SQLite";
    teste::EstacaoEmPastaSemEscrita::recusadaEDepoisAberta(
        caixas, banco.servidor(),
        {[&](const teste::EstacaoEmPastaSemEscrita& e) {
             guardar([&](VOSistema& vo) {
                 vo.Ds_VersaoPAFECF = NovaVersao.numeros();
                 e.apontar(vo);
             });
         },
         [&](const QString& servidor) { return perguntaDoBanco(servidor); },
         [&] { EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada); },
         [&] {
             loginsPedidos = 0;
             EXPECT_EQ(iniciar(), Partida::Resultado::Rodando);
             EXPECT_EQ(loginsPedidos, 1);
         },
         [&] { return logDoDia(); }});
}

// Each administrator's set-up of a station and of a login that cannot use
// it (LoginSemAcesso) is told as such, where the station is, what the login
// lacks and what the administrator runs, never called empty, the box's
// words in the log; the question follows, and the database holds what it
// held. Once the administrator ran what the box said, the next start opens
// the login on the same station.
// A station check that fails on a database that opened (the login may not
// read the server's catalogue) keeps the program off it: a box in the
// program's words, the server's in the log alone; the question follows,
// and nothing starts.
TEST_F(PartidaTest, ConferenciaDaEstacaoQueFalhaRecusadaEmPalavras)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "o catálogo é do servidor";
    const teste::EstacaoSemPermissao estacao(teste::LoginSemAcesso::todos(teste::versaoDoPostgreSQL()).at(0));
    ASSERT_EQ(estacao.falha().toStdString(), "");
    estacao.conferenciaFalha(caixas, {[&](const teste::EstacaoSemPermissao& e) {
                                          guardar([&](VOSistema& vo) {
                                              vo.Ds_VersaoPAFECF = NovaVersao.numeros();
                                              e.apontar(vo);
                                          });
                                      },
                                      [&](const QString& servidor) { return perguntaDoBanco(servidor); },
                                      [&] { EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada); },
                                      [&] { return logDoDia(); }});
    EXPECT_EQ(loginsPedidos, 0);
}

// A role path that leads to the station first, a schema of look-alikes of
// the readers' functions after it and pg_catalog last: the start reads the
// station and opens the login, never reaching a look-alike.
TEST_F(PartidaTest, SombrasDoCatalogoDepoisDaEstacaoNoCaminhoAbremOLogin)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "o caminho é de um servidor";
    for (const QString& c : teste::LoginSemAcesso::sombrasDosLeitores()) banco.executarDeFora(c);
    const QString papel = QStringLiteral("ALTER ROLE %1 IN DATABASE %2 ").arg(banco.usuario(), banco.nomeBanco());
    banco.administrar({papel + QStringLiteral("SET search_path = public, sombra, pg_catalog")});
    const auto semOCaminho = qScopeGuard([&] {
        db::ReservaPostgreSQL::esvaziar();
        banco.administrar({papel + QStringLiteral("RESET search_path")});
        banco.executarDeFora(QStringLiteral("DROP SCHEMA sombra CASCADE"));
    });
    db::ReservaPostgreSQL::esvaziar();
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = NovaVersao.numeros(); });
    EXPECT_EQ(iniciar(), Partida::Resultado::Rodando);
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_FALSE(logDoDia().contains(QStringLiteral("SOMBRA"))) << logDoDia().toStdString();
}

// Through a pooler, a role path that finds a look-alike version() first
// is refused in a box in the layer's words before the question, as an old
// server or a full pool is; nothing starts.
TEST_F(PartidaTest, VersaoSombreadaPeloPoolerRecusadaEmPalavras)
{
    if (!teste::emPostgreSQL() || !teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "o pooler é de um servidor";
    const teste::VersaoSombreadaNoPooler sombreada(banco);
    ASSERT_EQ(sombreada.falha().toStdString(), "");
    guardar([&](VOSistema& vo) {
        vo.Ds_VersaoPAFECF = NovaVersao.numeros();
        sombreada.apontar(vo);
    });
    sombreada.recusada(caixas, {[&](const QString& servidor) { return perguntaDoBanco(servidor); },
                                [&] { EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada); }, [&] { return logDoDia(); }});
    EXPECT_EQ(loginsPedidos, 0);
}

class PartidaSemAcessoTest : public PartidaTest, public ::testing::WithParamInterface<int> {};

TEST_P(PartidaSemAcessoTest, EstacaoSemAcessoAvisadaAntesDaPergunta)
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
    const int relacoes = estacao.relacoes();
    estacao.recusada(caixas, {[&](const teste::EstacaoSemPermissao& e) {
                                  guardar([&](VOSistema& vo) {
                                      vo.Ds_VersaoPAFECF = NovaVersao.numeros();
                                      e.apontar(vo);
                                  });
                              },
                              [&](const QString& servidor) { return perguntaDoBanco(servidor); },
                              [&] { EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada); }, [&] { return logDoDia(); }});
    EXPECT_EQ(loginsPedidos, 0);

    estacao.resolver();
    EXPECT_EQ(iniciar(), Partida::Resultado::Rodando);
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_EQ(Vexo::ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), 1);
    EXPECT_EQ(estacao.relacoes(), relacoes);
}

INSTANTIATE_TEST_SUITE_P(Logins, PartidaSemAcessoTest, ::testing::Range(0, teste::LoginSemAcesso::quantos()));

// No to the question ends the start without opening the login; the location
// screen left without saving asks the same question again.
TEST_F(PartidaTest, BancoInacessivelENaoEncerra)
{
    const QString ausente = servidorAusente();
    guardar([&](VOSistema& vo) {
        vo.Ds_VersaoPAFECF = NovaVersao.numeros();
        vo.ServidorBdPadrao = ausente;
    });
    caixas.esperar(perguntaDoBanco(ausente), vbYes);
    caixas.esperar(perguntaDoBanco(ausente), vbNo);
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"),
                     [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
    EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada);
    EXPECT_EQ(loginsPedidos, 0);
    EXPECT_EQ(logDoDia().count(QStringLiteral(", vexo.ConsultarEmpresaUsuaria\r\n")), 2);
}

// An unset shared folder is shown first, then asked for; No ends the start
// before the database is tried.
TEST_F(PartidaTest, SemPastaCompartilhadaPerguntaEEncerra)
{
    guardar([](VOSistema& vo) {
        vo.Ds_VersaoPAFECF = NovaVersao.numeros();
        vo.Ds_PathArquivos.clear();
    });
    caixas.esperar({QStringLiteral("Não foi configurado o arquivo compartilhado."), Vexo::TituloAplicacao, vbOKOnly,
                    vbCritical},
                   vbOK);
    caixas.esperar({QStringLiteral("Não foi configurado o caminho compartilhado, voce gostaria de informa-lo?"),
                    QStringLiteral("Erro na abertura do diretório compartilhado"), vbYesNo, vbQuestion,
                    vbDefaultButton2},
                   vbNo);
    EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada);
    EXPECT_EQ(loginsPedidos, 0);
    EXPECT_TRUE(logDoDia().contains(QStringLiteral(", vexo.VerificarExistenciaTodosDiretorios\r\n")));
    EXPECT_FALSE(logDoDia().contains(QStringLiteral("ConsultarEmpresaUsuaria")));
    EXPECT_FALSE(QDir(pasta.caminho(QStringLiteral("drive_c"))).exists());
}

// A shared folder that refuses its subfolders is reported, shown and
// logged, and then asked for again, as an unset one is.
TEST_F(PartidaTest, PastaCompartilhadaQueNaoSeCriaEhRelatada)
{
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = NovaVersao.numeros(); });
    teste::PastaSemEscrita semEscrita(sistema.ObVO().Ds_PathArquivos);
    if (!semEscrita.recusaEscrita())
        GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
    caixas.esperar({QStringLiteral("Permissão negada"), Vexo::TituloAplicacao, vbOKOnly, vbCritical}, vbOK);
    caixas.esperar({QStringLiteral("Não foi configurado o caminho compartilhado, voce gostaria de informa-lo?"),
                    QStringLiteral("Erro na abertura do diretório compartilhado"), vbYesNo, vbQuestion,
                    vbDefaultButton2},
                   vbNo);
    EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada);
    EXPECT_EQ(loginsPedidos, 0);
    EXPECT_FALSE(QDir(sistema.ObVO().Ds_PathArquivos + QStringLiteral("/Imagens")).exists());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("Permissão negada")));
    EXPECT_TRUE(logDoDia().contains(QStringLiteral(", vexo.VerificarExistenciaTodosDiretorios\r\n")));
}

// A name already taken, by a file, and a path that cannot be reached are
// passed over without a word; the rest of the tree is made and the start
// goes on.
TEST_F(PartidaTest, PastaJaTomadaOuInalcancavelEhPulada)
{
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = NovaVersao.numeros(); });
    const QString compartilhada = sistema.ObVO().Ds_PathArquivos;
    for (const char* arquivo : {"/Imagens", "/CheckExpress"}) {
        QFile f(compartilhada + QLatin1String(arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(iniciar(), Partida::Resultado::Rodando);
    EXPECT_FALSE(QDir(compartilhada + QStringLiteral("/CheckExpress/HTML")).exists()) << "its parent is a file";
    EXPECT_TRUE(QDir(compartilhada + QStringLiteral("/Fiscal/ECF/MFD")).exists());
    EXPECT_TRUE(QDir(pasta.caminho(QStringLiteral("drive_c/TEF_DISQ/RESP"))).exists());
    EXPECT_EQ(logDoDia().toStdString(), "");
}

// A new version with all eight files stores the version and each file's
// own digest in its setting.
TEST_F(PartidaTest, NovaVersaoComOsOitoArquivosGravaVersaoEDigestos)
{
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = QStringLiteral("2.1.500"); });
    entregar();
    ASSERT_EQ(iniciar(), Partida::Resultado::Rodando);
    BOSistema relido;
    const VOSistema& vo = relido.Consultar(false);
    EXPECT_EQ(vo.Ds_VersaoPAFECF, QStringLiteral("2.1.501"));
    const std::pair<const char*, QString> digestos[] = {
        {"Hidrax", vo.Ds_MD5Hidrax},          {"ZAV", vo.Ds_Md5PAFECF},          {"Varnelo", vo.Ds_MD5Varnelo},
        {"libMelvane.so", vo.Ds_MD5BODll},    {"libOlvesk.so", vo.Ds_MD5BPDll},  {"libQuintor.so", vo.Ds_MD5DALDll},
        {"libTessaro.so", vo.Ds_MD5RLDll},    {"libCambrel.so", vo.Ds_MD5VODll},
    };
    for (const auto& [nome, digesto] : digestos)
        EXPECT_EQ(digesto, md5De(nome)) << nome;
    EXPECT_EQ(loginsPedidos, 1);
}

// With any one file missing nothing is written, no version message comes
// and the start goes on; the record in memory keeps the new version.
TEST_F(PartidaTest, NovaVersaoComUmArquivoFaltandoNaoGravaNada)
{
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = QStringLiteral("2.1.500"); });
    const QByteArray antes = configuracoes();
    for (const char* faltando : Entregues) {
        SCOPED_TRACE(faltando);
        entregar({QLatin1String(faltando)});
        EXPECT_EQ(iniciar(), Partida::Resultado::Rodando);
        EXPECT_EQ(configuracoes(), antes);
        EXPECT_EQ(Vexo::ObBOSistema().ObVO().Ds_VersaoPAFECF, QStringLiteral("2.1.501"));
        QFile::remove(pasta.caminho(QLatin1String(faltando)));
        for (const char* nome : Entregues)
            QFile::remove(pasta.caminho(QLatin1String(nome)));
    }
    EXPECT_EQ(logDoDia().toStdString(), "");
}

// The server of the command line is saved at once, and with it the version
// the recording left in memory although a file was missing.
TEST_F(PartidaTest, ServidorDaLinhaDeComandoGravaTambemAVersao)
{
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = QStringLiteral("2.1.500"); });
    entregar({QStringLiteral("libCambrel.so")});
    ASSERT_EQ(iniciar({banco.servidor()}), Partida::Resultado::Rodando);
    BOSistema relido;
    const VOSistema& vo = relido.Consultar(false);
    EXPECT_EQ(vo.ServidorBdPadrao, banco.servidor());
    EXPECT_EQ(vo.Ds_VersaoPAFECF, QStringLiteral("2.1.501"));
    EXPECT_EQ(vo.Ds_MD5Hidrax, md5De("Hidrax"));
    EXPECT_NE(vo.Ds_MD5BODll, md5De("libMelvane.so")) << "the libraries are digested only all together";
}

// A failure no step handles (the command-line server that cannot be saved)
// is shown under the program's title and logged; the start ends there.
TEST_F(PartidaTest, FalhaSemTratamentoEhMostradaERegistrada)
{
    guardar([](VOSistema& vo) { vo.Ds_VersaoPAFECF = NovaVersao.numeros(); });
    QDir().mkpath(pasta.caminho(QStringLiteral("run")));
    QFile::setPermissions(pasta.caminho(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    teste::PastaSemEscrita semEscrita(pasta.caminho());
    if (!semEscrita.recusaEscrita())
        GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
    caixas.esperar({QStringLiteral("Permissão negada: ") + pasta.caminho(QStringLiteral("Source")),
                    Vexo::TituloAplicacao, vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_EQ(iniciar({banco.servidor()}), Partida::Resultado::Falhou);
    EXPECT_EQ(loginsPedidos, 0);
    EXPECT_FALSE(splashAberto());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral(", vexo.Main\r\n"))) << logDoDia().toStdString();
}

// A terminal whose register names the database it opened raises its
// counters to its range before the login, and a second start leaves the
// codes drawn meanwhile; on the station's database (its register names
// another), or without a terminal code, the counters stay.
TEST_F(PartidaTest, TerminalComBancoProprioPreparaOBancoNaPartida)
{
    constexpr int32_t zav = 3;
    const qint64 inicio = BPImportarMovimentoCaixa::inicioDaFaixa(zav);
    const struct {
        const char* caso;
        int32_t codigo;  // the terminal code of the settings
        bool proprio;    // the register names this database
        qint64 pessoa, recebimento;  // the counters after both starts; -1 absent
    } casos[] = {
        {"BancoProprio", zav, true, inicio + 50, inicio},
        {"BancoDaEstacao", zav, false, 5, -1},
        {"SemCodigo", 0, true, 5, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        guardar([&](VOSistema& vo) {
            vo.Ds_VersaoPAFECF = NovaVersao.numeros();
            vo.Cd_ZAV = c.codigo;
        });
        db::Connection conexao;
        conexao.setConnectionString(banco.stringConexao());
        conexao.Open();
        conexao.Execute(QStringLiteral("DELETE FROM ZAV"));
        conexao.Execute(QStringLiteral("DELETE FROM SequenciadorGeral"));
        conexao.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES "
                                       "('Cd_Pessoa', 5)"));
        conexao.Execute(QStringLiteral("INSERT INTO ZAV (Cd_PessoaUsuaria, Cd_ZAV, Nm_ZAV, Ds_InstanciaBancoDeDados, "
                                       "Nm_BancoDeDados) VALUES (1, %1, 'PISTA', %2, %3)")
                            .arg(zav)
                            .arg(DialetoSql::de(teste::motorEmTeste()).text(c.proprio ? banco.servidor() : QStringLiteral("/srv/vexo/zav3.db")),
                                 DialetoSql::de(teste::motorEmTeste()).text(c.proprio ? banco.nomeBanco() : QStringLiteral("zav3"))));
        const auto contador = [&](const char* nome) {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT No_Sequencial FROM SequenciadorGeral WHERE Nm_Atributo = '%1'")
                        .arg(QLatin1String(nome)),
                    &conexao, db::adOpenStatic, db::adLockReadOnly);
            return rs.Eof() ? qint64(-1) : qint64(rs.valor(QStringLiteral("No_Sequencial")).paraLong());
        };
        ASSERT_EQ(iniciar(), Partida::Resultado::Rodando);
        Vexo::Descarregar();
        // The terminal's sales draw codes from its range.
        if (contador("Cd_Pessoa") == inicio)
            conexao.Execute(QStringLiteral("UPDATE SequenciadorGeral SET No_Sequencial = %1 WHERE Nm_Atributo = "
                                           "'Cd_Pessoa'").arg(inicio + 50));
        ASSERT_EQ(iniciar(), Partida::Resultado::Rodando);
        EXPECT_EQ(contador("Cd_Pessoa"), c.pessoa);
        EXPECT_EQ(contador("No_Recebimento"), c.recebimento);
        EXPECT_EQ(logDoDia().toStdString(), "");
        Vexo::Descarregar();
        conexao.Close();
    }
}

// A folder whose stored login the server refuses counts as a failed open:
// the refusal goes to the log, the question comes, and the "Fonte de Dados"
// screen, answered by keys, points the folder back at the station's
// database, which opens.
TEST_F(PartidaTest, LoginRecusadoPerguntaEAFonteDeDadosApontaDeVolta)
{
    const teste::ServidorQueRecusaOLogin recusa;
    if (!recusa.instalado())
        GTEST_SKIP() << "sem initdb e pg_ctl";
    ASSERT_TRUE(recusa.disponivel()) << recusa.relato().toStdString();
    guardar([&](VOSistema& vo) {
        vo.Ds_VersaoPAFECF = NovaVersao.numeros();
        recusa.apontar(vo);
    });
    caixas.esperar(perguntaDoBanco(recusa.servidor()), vbYes);
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"), teste::fonteDeDadosPorTeclas(banco));
    ASSERT_EQ(iniciar(), Partida::Resultado::Rodando);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_EQ(Vexo::ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), 1);
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("-2147217843"))) << logDoDia().toStdString();
    BOSistema relido;
    relido.Consultar(false);
    EXPECT_EQ(relido.ObVO().Cd_BD, banco.cdBD());
    EXPECT_EQ(relido.ObVO().ServidorBdPadrao, banco.servidor());
}

// A server that does not answer is waited for once a round: the empty
// database's look and the company's read share one open, so the question
// comes after one connection, waited on to its time-out.
TEST_F(PartidaTest, ServidorQueNaoRespondeEsperadoUmaVez)
{
    const teste::ServidorQueNaoResponde mudo;
    ASSERT_TRUE(mudo.disponivel());
    guardar([&](VOSistema& vo) {
        vo.Ds_VersaoPAFECF = NovaVersao.numeros();
        mudo.apontar(vo);
    });
    caixas.esperar(perguntaDoBanco(mudo.servidor()), vbNo);
    EXPECT_EQ(iniciar(), Partida::Resultado::Encerrada);
    ASSERT_TRUE(teste::esperarAte([&] { return mudo.conexoes() != 0; }, teste::prazo::Janela));
    EXPECT_EQ(mudo.conexoes(), 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(logDoDia().count(QStringLiteral(", vexo.ConsultarEmpresaUsuaria\r\n")), 1);
}

}  // namespace
