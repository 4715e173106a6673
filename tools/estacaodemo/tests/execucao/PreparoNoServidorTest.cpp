#include "ArquivoDeChavePrivada.h"
#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "BancoDaConstrucaoAnterior.h"
#include "BancoNaVersao.h"
#include "CaixaQueAnota.h"
#include "BancoDeTeste.h"
#include "AssinaturaEAD.h"
#include "CaminhosDaConstrucao.h"
#include "ChaveEADDeTeste.h"
#include "DiaDaEstrada.h"
#include "PastaSemEscrita.h"
#include "PontoDeParada.h"
#include "EsperaComPrazo.h"
#include "LoginSemAcesso.h"
#include "PgBouncerTemporario.h"
#include "PrazosDeEspera.h"
#include "Servidor.h"
#include "SimuladorECF.h"
#include "VOSistema.h"
#include "VariavelDeAmbiente.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using teste::Servidor;

constexpr int Prazo = teste::prazo::Janela;

// The README's server command, `./run.sh --postgresql HOST[:PORTA] BANCO
// USUARIO [--vazia] [--chave ARQUIVO]`, as administrators run it on the
// computers of a station, against the test command's cluster (VEXO_PG_*),
// on a database of this test's own, removed at the end with the roles it
// made.
class PreparoNoServidor : public ::testing::Test {
protected:
    struct Fim {
        int codigo = -1;
        QString saida;
        QString erros;
    };

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("VEXO_PG_PORT"))
            GTEST_SKIP() << "sem o servidor PostgreSQL de teste (VEXO_PG_PORT)";
        ASSERT_TRUE(pastas.isValid());
        servidor = Servidor::doAmbiente();
        banco = QStringLiteral("Vexo_Preparo_%1").arg(QCoreApplication::applicationPid());
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
    }

    void TearDown() override
    {
        if (servidor.porta > 0) {
            EXPECT_EQ(administrar(servidor, {remocao(), QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel())})
                          .toStdString(),
                      "");
        }
    }

    QString remocao() const { return QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(banco); }

    // What the login, with the test's password, reaches of a role and of the
    // server's programs on the database: empty when it may neither become
    // nor use the role, nor run a program (each refused as a lack of privilege).
    std::string alcancado(const teste::LoginSemAcesso::Nomes& nomes, const QString& papel) const
    {
        Servidor comoLogin = servidor;
        comoLogin.usuario = nomes.login;
        std::string alcance;
        const std::string membro = teste::ler(
            comoLogin, QStringLiteral("SELECT pg_has_role(current_user, '%1', 'MEMBER')::int").arg(papel), banco);
        if (membro != "0")
            alcance += "membro de " + papel.toStdString() + ": " + membro + "; ";
        for (const QString& comando : {QStringLiteral("SET ROLE %1").arg(papel),
                                       QStringLiteral("COPY (SELECT 1) TO PROGRAM 'true'")}) {
            const QString falha = administrar(comoLogin, {comando}, banco);
            if (!falha.contains(QStringLiteral("(42501)")))  // insufficient_privilege
                alcance += comando.toStdString() + " -> " + (falha.isEmpty() ? "executado" : falha.toStdString()) + "; ";
        }
        return alcance;
    }
    static QString papel() { return QStringLiteral("vexo_posto_%1").arg(QCoreApplication::applicationPid()); }
    QString pasta(const QString& nome) const { return QDir(pastas.path()).filePath(nome); }
    static QString chaveDe(const QString& programa) { return QDir(programa).filePath(QStringLiteral("chave-ead.pem")); }

    // The command started on the folder, with no terminal: the password
    // from PGPASSWORD; `ponto` a stop point of the test build, or none.
    std::unique_ptr<QProcess> iniciar(const QString& programa, const QStringList& opcoes = {},
                                      const QString& usuario = {}, const QString& ponto = {})
    {
        QDir().mkpath(programa);
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = dia.ambiente(QProcessEnvironment::systemEnvironment());
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "VEXO_PONTO_DE_PARADA"})
            ambiente.remove(QLatin1String(nome));
        ambiente.insert(QStringLiteral("VEXO_HOME"), programa);
        ambiente.insert(QStringLiteral("VEXO_BIN"), teste::pastaDosProgramas());
        ambiente.insert(QStringLiteral("PGPASSWORD"), servidor.senha);
        if (!ponto.isEmpty())
            ambiente.insert(QStringLiteral("VEXO_PONTO_DE_PARADA"), ponto);
        processo->setProcessEnvironment(ambiente);
        processo->start(teste::naPastaDasFontes(u"run.sh"),
                        QStringList{QStringLiteral("--postgresql"), servidor.endereco(), banco,
                                    usuario.isEmpty() ? servidor.usuario : usuario}
                            + opcoes);
        processo->waitForStarted(Prazo);
        processo->closeWriteChannel();
        return processo;
    }

    // ./run.sh's first run on the folder: the embedded demonstration's
    // preparation, as the run command starts it before its program.
    std::unique_ptr<QProcess> iniciarPrimeiraExecucao(const QString& programa)
    {
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = dia.ambiente(QProcessEnvironment::systemEnvironment());
        ambiente.remove(QStringLiteral("VEXO_PONTO_DE_PARADA"));
        processo->setProcessEnvironment(ambiente);
        processo->start(teste::programaConstruido(u"estacaodemo"), {programa});
        processo->waitForStarted(Prazo);
        processo->closeWriteChannel();
        return processo;
    }

    // Empty once the running command said the text; else what it said.
    static std::string ateDizer(QProcess& processo, const QByteArray& texto)
    {
        QByteArray saida;
        const QDeadlineTimer prazo(Prazo);
        while (!saida.contains(texto) && processo.state() == QProcess::Running && !prazo.hasExpired()) {
            processo.waitForReadyRead(100);
            saida += processo.readAllStandardOutput();
        }
        return saida.contains(texto) ? std::string()
                                     : (saida + processo.readAllStandardError()).toStdString() + " (sem dizer " +
                                           texto.toStdString() + ")";
    }

    static std::string paradoEm(QProcess& processo, const char* ponto)
    {
        return ateDizer(processo, QByteArray(PontoDeParada::aviso) + ponto + '\n');
    }

    static Fim esperar(QProcess& processo)
    {
        Fim fim;
        if (processo.waitForFinished(Prazo) && processo.exitStatus() == QProcess::NormalExit)
            fim.codigo = processo.exitCode();
        fim.saida = QString::fromUtf8(processo.readAllStandardOutput());
        fim.erros = QString::fromUtf8(processo.readAllStandardError());
        return fim;
    }

    Fim preparar(const QString& programa, const QStringList& opcoes = {}, const QString& usuario = {})
    {
        return esperar(*iniciar(programa, opcoes, usuario));
    }

    // The command run through the pooler, as the folders of a station
    // behind one are pointed at it.
    Fim prepararPelo(const teste::PgBouncerTemporario& pooler, const QString& programa, const QStringList& opcoes = {},
                     const QString& usuario = {})
    {
        const Servidor direto = servidor;
        const auto volta = qScopeGuard([&] { servidor = direto; });
        servidor.host = QStringLiteral("127.0.0.1");
        servidor.porta = pooler.porta();
        return preparar(programa, opcoes, usuario);
    }

    bool existe() const
    {
        return ler(servidor, QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = '%1'").arg(banco)) == "1";
    }

    static std::string entradas(const QString& programa)
    {
        return QDir(programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString();
    }

    // Each table of the database with its rows, "tabela=n" in the tables'
    // order; empty when it holds none.
    std::string retrato()
    {
        return ler(servidor,
                   QStringLiteral("SELECT COALESCE(string_agg(c.relname || '=' || (xpath('/row/n/text()', "
                                  "query_to_xml(format('SELECT COUNT(*) AS n FROM public.%I', c.relname), false, true, "
                                  "'')))[1]::text, ' ' ORDER BY c.relname), '') FROM pg_class c JOIN pg_namespace s ON "
                                  "s.oid = c.relnamespace WHERE s.nspname = 'public' AND c.relkind = 'r'"),
                   banco);
    }

    // The relations of every schema of the database, as the superuser
    // counts them, by schema: "esquema=n" in the schemas' order.
    std::string relacoes()
    {
        return ler(servidor,
                   QStringLiteral("SELECT string_agg(e, ' ' ORDER BY e) FROM (SELECT n.nspname || '=' || COUNT(*) AS e "
                                  "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname NOT IN "
                                  "('pg_catalog', 'information_schema') AND n.nspname NOT LIKE 'pg_toast%' GROUP BY "
                                  "n.nspname) AS r"),
                   banco);
    }

    // The station's public key the database records.
    std::string registrada()
    {
        return ler(servidor, QStringLiteral("SELECT COALESCE(obj_description('parametro'::regclass, 'pg_class'), '')"),
                   banco);
    }

    // The keys the database records, as the superuser reads them: for each
    // schema holding a Parametro table, "esquema=<md5 of its comment>".
    std::string chaves()
    {
        return ler(servidor,
                   QStringLiteral("SELECT COALESCE(string_agg(n.nspname || '=' || md5(COALESCE(obj_description(c.oid, "
                                  "'pg_class'), '')), ' ' ORDER BY n.nspname), '') FROM pg_class c JOIN pg_namespace n ON "
                                  "n.oid = c.relnamespace WHERE c.relname = 'parametro'"),
                   banco);
    }

    // What the folder's settings say of the database and the key.
    static QString configuracoes(const QString& programa)
    {
        QSettings ini(QDir(programa).filePath(QStringLiteral("Vexo.ini")), QSettings::IniFormat);
        QStringList valores;
        for (const char* chave : {"Persistencia/Cd_BD", "Persistencia/Provider", "Persistencia/Nm_BancoDeDados",
                                  "Persistencia/Nm_UsuarioBD", "EAD/Ds_ArquivoChaveEAD"})
            valores << ini.value(QLatin1String(chave)).toString();
        QFile source(QDir(programa).filePath(QStringLiteral("Source")));
        valores << (source.open(QIODevice::ReadOnly) ? QString::fromLatin1(source.readAll()).trimmed() : QString());
        return valores.join(QLatin1Char(' '));
    }

    // With the key named, or not.
    QString esperadas(bool comChave = true) const
    {
        return QStringList{QStringLiteral("21"), QStringLiteral("PostgreSQL"), banco, servidor.usuario,
                           comChave ? QStringLiteral("chave-ead.pem") : QString(), servidor.endereco()}
            .join(QLatin1Char(' '));
    }

    // The public key of the folder's key file, as signing reads it; the
    // reason when it cannot.
    static std::string publicaDe(const QString& arquivo)
    {
        QString motivo;
        const QByteArray pem = ArquivoDeChavePrivada::ler(arquivo, motivo);
        const QByteArray publica = pem.isEmpty() ? QByteArray() : AssinaturaEAD::chavePublica(pem, arquivo, motivo);
        return publica.isEmpty() ? motivo.toStdString() : publica.toStdString();
    }

    static QByteArray conteudo(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A fiscal file signed on the folder as its programs sign one: with the
    // key its settings name.
    static QByteArray assinadoNa(const QString& programa)
    {
        const QByteArray antes = qgetenv("VEXO_HOME");
        qputenv("VEXO_HOME", QFile::encodeName(programa));
        const QString arquivo = QDir(programa).filePath(QStringLiteral("fiscal.txt"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write("E1ABC\r\nE2DEF\r\n");
        f.close();
        QString motivo;
        const QString digitos = AssinaturaEAD::assinar(arquivo, motivo);
        qputenv("VEXO_HOME", antes);
        return digitos.isEmpty() ? motivo.toUtf8() : conteudo(arquivo);
    }

    // A station prepared uninterrupted on the database, as each round's is
    // to be: its tables and their rows; the database removed again.
    std::string estacaoInteira()
    {
        const Fim fim = preparar(pasta(QStringLiteral("referencia")));
        EXPECT_EQ(fim.codigo, 0) << fim.erros.toStdString();
        const std::string inteira = retrato();
        EXPECT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        return inteira;
    }

    // Computer A's command killed once its key is in folder `a`, before its
    // station is committed, while computer B's command waits for it; B then
    // prepares the station with a key of its own in folder `b`. The key A
    // left; a failure of the case is the test's (HasFailure).
    QByteArray mortoEnquantoOutroEspera(const QString& a, const QString& b)
    {
        const std::unique_ptr<QProcess> morto = iniciar(a, {}, {}, QStringLiteral("EstacaoNoServidor.chaveNaPasta"));
        EXPECT_EQ(paradoEm(*morto, "EstacaoNoServidor.chaveNaPasta"), "");
        const QByteArray sobra = conteudo(chaveDe(a));
        const std::unique_ptr<QProcess> outro = iniciar(b);
        EXPECT_EQ(ateDizer(*outro, "aguardando que termine"), "");
        morto->kill();
        morto->waitForFinished(Prazo);
        const Fim deB = esperar(*outro);
        EXPECT_EQ(deB.codigo, 0) << deB.erros.toStdString();
        EXPECT_TRUE(deB.saida.contains(QStringLiteral("Estação de demonstração preparada"))) << deB.saida.toStdString();
        EXPECT_EQ(publicaDe(chaveDe(b)), registrada());
        EXPECT_FALSE(sobra.isEmpty());
        EXPECT_NE(publicaDe(chaveDe(a)), registrada());
        return sobra;
    }

    // The whole station's tables with a second computer's printer row too.
    static std::string comDuasImpressoras(std::string inteira)
    {
        const std::string uma = " ecf=1 ";
        const size_t onde = inteira.find(uma);
        EXPECT_NE(onde, std::string::npos) << inteira;
        return onde == std::string::npos ? inteira : inteira.replace(onde, uma.size(), " ecf=2 ");
    }

    // The stations the commands make are dated on the road's pinned day.
    teste::DiaDaEstrada dia;
    Servidor servidor;
    QString banco;
    QTemporaryDir pastas;
};

// Two computers set up at once on one new database, or on one empty one:
// the second waits for the first and finds its station. Each round one
// station, whole, both folders pointed at it, and one signing key, the
// station's, in the folder of the computer that made it.
TEST_F(PreparoNoServidor, DuasAoMesmoTempoFazemUmaEstacaoInteira)
{
    const std::string inteira = estacaoInteira();
    ASSERT_NE(inteira.find("usuario=2"), std::string::npos) << inteira;
    ASSERT_NE(inteira.find("pessoa=6"), std::string::npos) << inteira;
    ASSERT_NE(inteira.find("lmc=2"), std::string::npos) << inteira;
    const struct {
        const char* rodada;
        bool bancoVazio;  // made by the administrator before, else the commands make it
    } rodadas[] = {{"banco novo", false}, {"banco vazio", true}, {"banco novo outra vez", false},
                   {"banco vazio outra vez", true}};
    int n = 0;
    int esperas = 0;  // rounds where one command waited for the other: they ran together
    for (const auto& r : rodadas) {
        SCOPED_TRACE(r.rodada);
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        if (r.bancoVazio) {
            ASSERT_EQ(administrar(servidor, {QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0")
                                                 .arg(banco)})
                          .toStdString(),
                      "");
        }
        const QStringList programas{pasta(QStringLiteral("a%1").arg(n)), pasta(QStringLiteral("b%1").arg(n))};
        ++n;
        std::vector<std::unique_ptr<QProcess>> comandos;
        for (const QString& programa : programas)
            comandos.push_back(iniciar(programa));
        QList<Fim> fins;
        for (auto& comando : comandos)
            fins << esperar(*comando);
        int preparadas = 0;
        esperas += fins.first().saida.contains(QStringLiteral("aguardando que termine"))
                   || fins.last().saida.contains(QStringLiteral("aguardando que termine"));
        for (qsizetype i = 0; i < fins.size(); ++i) {
            const Fim& fim = fins.at(i);
            const QString& programa = programas.at(i);
            SCOPED_TRACE(programa.toStdString());
            ASSERT_EQ(fim.codigo, 0) << fim.saida.toStdString() << fim.erros.toStdString();
            const bool preparou = fim.saida.contains(QStringLiteral("Estação de demonstração preparada no banco"));
            preparadas += preparou;
            EXPECT_TRUE(preparou || fim.saida.contains(QStringLiteral("já tem uma estação"))) << fim.saida.toStdString();
            EXPECT_EQ(configuracoes(programa).toStdString(), esperadas(preparou).toStdString());
            if (preparou)
                EXPECT_EQ(publicaDe(chaveDe(programa)), registrada());
            else
                EXPECT_FALSE(QFile::exists(chaveDe(programa))) << "a key of its own";
        }
        EXPECT_EQ(preparadas, 1);
        // The computer that pointed at the other's station has its own printer.
        EXPECT_EQ(retrato(), comDuasImpressoras(inteira));
    }
    EXPECT_GT(esperas, 0);
}

// A first run of a folder (./run.sh preparing the embedded demonstration)
// and the server command on the same folder, either one started first and
// the other 0 to 600 ms after it, on a new database or on one that holds
// the station already (the command then given the station's key). Once
// both ended, both ended 0; the folder's settings name the station the
// command's last words name, the server's, with the key the station
// records; nothing names a missing Vexo.db, and nothing is left under the
// preparation's name. Where the first run went first, it prepared its
// station whole and the command says that database is left out of the
// settings; else the first run found the folder prepared. The one that
// waits says so in the first run's words.
TEST_F(PreparoNoServidor, PrimeiraExecucaoDaMesmaPastaAntesOuDepoisDoComando)
{
    const QString referencia = pasta(QStringLiteral("referencia"));
    int n = 0;
    int esperas = 0;  // rounds where one waited for the other: they ran together
    int esperasDoComando = 0;  // the command waiting for the first run, in its words
    for (const bool bancoNovo : {false, true}) {
        if (!bancoNovo) {
            ASSERT_EQ(preparar(referencia).codigo, 0);
        }
        const QStringList opcoes =
            bancoNovo ? QStringList() : QStringList{QStringLiteral("--chave"), chaveDe(referencia)};
        for (const bool comandoPrimeiro : {true, false}) {
            for (const int atraso : {0, 200, 400, 600}) {
                SCOPED_TRACE(bancoNovo ? "banco novo" : "estação no banco");
                SCOPED_TRACE(comandoPrimeiro ? "o comando primeiro" : "a primeira execução primeiro");
                SCOPED_TRACE(atraso);
                if (bancoNovo) {
                    ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
                }
                const QString programa = pasta(QStringLiteral("rodada%1").arg(n++));
                const auto doServidor = [&] { return iniciar(programa, opcoes); };
                const auto embutida = [&] { return iniciarPrimeiraExecucao(programa); };
                const std::unique_ptr<QProcess> antes = comandoPrimeiro ? doServidor() : embutida();
                QThread::msleep(static_cast<unsigned long>(atraso));
                const std::unique_ptr<QProcess> depois = comandoPrimeiro ? embutida() : doServidor();
                const Fim doComando = esperar(comandoPrimeiro ? *antes : *depois);
                const Fim daPrimeira = esperar(comandoPrimeiro ? *depois : *antes);
                EXPECT_EQ(doComando.codigo, 0) << doComando.saida.toStdString() << doComando.erros.toStdString();
                EXPECT_EQ(daPrimeira.codigo, 0) << daPrimeira.saida.toStdString() << daPrimeira.erros.toStdString();
                const QString ultimas = doComando.saida.trimmed().section(QLatin1Char('\n'), -1);
                EXPECT_EQ(ultimas.toStdString(),
                          QStringLiteral("Configurações gravadas em %1; ./run.sh, ./run.sh --retaguarda e ./run.sh "
                                         "--bombas abrem a estação do banco \"%2\" do servidor %3")
                              .arg(QDir(programa).filePath(QStringLiteral("Vexo.ini")), banco, servidor.endereco())
                              .toStdString());
                EXPECT_EQ(configuracoes(programa).toStdString(), esperadas().toStdString());
                EXPECT_EQ(publicaDe(chaveDe(programa)), registrada());
                EXPECT_EQ(QDir(programa).entryList({QStringLiteral("Vexo.db.preparo*")}, QDir::Files).join(u' ').toStdString(),
                          "");
                const QString embutido = QDir(programa).filePath(QStringLiteral("Vexo.db"));
                const bool preparou = daPrimeira.saida.contains(QStringLiteral("Estação de demonstração preparada;"));
                EXPECT_TRUE(preparou || daPrimeira.saida.contains(QStringLiteral("já tem uma estação: nada foi preparado")))
                    << daPrimeira.saida.toStdString() << daPrimeira.erros.toStdString();
                EXPECT_EQ(QFile::exists(embutido), preparou);
                EXPECT_EQ(doComando.saida.contains(QStringLiteral("nomeavam o banco SQLite ") + embutido), preparou)
                    << doComando.saida.toStdString();
                const QString espera =
                    QStringLiteral("Outra preparação da pasta %1 está em andamento; aguardando que termine").arg(programa);
                esperasDoComando += doComando.saida.contains(espera);
                esperas += doComando.saida.contains(espera) || daPrimeira.saida.contains(espera);
            }
        }
    }
    EXPECT_GT(esperas, 0);
    EXPECT_GT(esperasDoComando, 0);
}

// The command killed (SIGKILL) at each moment of its preparation, on the
// first computer and on a second one given the station's key: the database
// then holds no station or a whole one, never part of one; the same command
// again finds or prepares it whole, and the folder gets its settings, its
// Source and the key the station records.
TEST_F(PreparoNoServidor, MortaEmQualquerMomentoDeixaNadaOuAEstacaoInteira)
{
    const std::string inteira = estacaoInteira();
    const struct {
        const char* ponto;
        bool bancoGravado;  // the station committed when the kill came
        bool segundo;       // the second computer's command, the station prepared by the first
    } momentos[] = {
        {"EstacaoNoServidor.chaveNaPasta", false, false},     {"EstacaoDemo.tabelasCriadas", false, false},
        {"EstacaoDemo.antesDeGravar", false, false},          {"EstacaoNoServidor.bancoGravado", true, false},
        {"EstacaoDemo.configuracoesGravadas", true, false},   {"EstacaoNoServidor.chaveNaPasta", true, true},
        {"EstacaoDemo.configuracoesGravadas", true, true},
    };
    // The second computer's printer is registered before its settings are written.
    const auto depoisDoPonto = [&](const char* ponto, bool segundo) {
        return segundo && QLatin1String(ponto) == QLatin1String("EstacaoDemo.configuracoesGravadas")
                   ? comDuasImpressoras(inteira)
                   : inteira;
    };
    int n = 0;
    for (const auto& m : momentos) {
        SCOPED_TRACE(m.ponto);
        SCOPED_TRACE(m.segundo);
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        const QString programa = pasta(QStringLiteral("%1%2").arg(QString::fromLatin1(m.ponto)).arg(n++));
        QStringList opcoes;
        if (m.segundo) {
            const QString primeiro = programa + QStringLiteral(".primeiro");
            ASSERT_EQ(preparar(primeiro).codigo, 0);
            opcoes = QStringList{QStringLiteral("--chave"), chaveDe(primeiro)};
        }
        const std::unique_ptr<QProcess> morto = iniciar(programa, opcoes, {}, QString::fromLatin1(m.ponto));
        ASSERT_EQ(paradoEm(*morto, m.ponto), "");
        morto->kill();
        morto->waitForFinished(Prazo);
        // The server sees the client gone once it reads from it: the
        // station's transaction then ends.
        std::string depois;
        ASSERT_TRUE(teste::esperarAte(
            [&] {
                depois = retrato();
                return depois == (m.bancoGravado ? depoisDoPonto(m.ponto, m.segundo) : std::string());
            },
            Prazo))
            << depois;

        const Fim nova = preparar(programa, opcoes);
        ASSERT_EQ(nova.codigo, 0) << nova.erros.toStdString();
        EXPECT_TRUE(nova.saida.contains(m.bancoGravado ? QStringLiteral("já tem uma estação")
                                                       : QStringLiteral("Estação de demonstração preparada")))
            << nova.saida.toStdString();
        EXPECT_EQ(retrato(), m.segundo ? comDuasImpressoras(inteira) : inteira);
        EXPECT_EQ(configuracoes(programa).toStdString(), esperadas().toStdString());
        EXPECT_EQ(QFile::permissions(chaveDe(programa)), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                             | QFile::WriteUser);
        EXPECT_EQ(publicaDe(chaveDe(programa)), registrada());
    }
}

// Computer A's command killed once its key is in its folder, before its
// station is committed, while computer B's command waits for it; B then
// prepares the station with a key of its own. A's folder holds a key the
// station does not record and no settings: that killed run's leftover.
// A's next run sets it aside, byte for byte, as a file of its own readable
// by its owner only, and points the folder at B's station, without a key
// and saying how to bring it; given the station's key with --chave (at once,
// or on a later run), it installs that one. No key is lost and none is
// copied twice.
TEST_F(PreparoNoServidor, ChaveDeUmPreparoMortoGuardadaAParte)
{
    const struct {
        const char* caso;
        bool primeiroSemChave;  // A's next run first without --chave
    } casos[] = {{"sem --chave, depois com", true}, {"com --chave", false}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        const QString a = pasta(QStringLiteral("a%1").arg(n));
        const QString b = pasta(QStringLiteral("b%1").arg(n++));
        const QByteArray sobra = mortoEnquantoOutroEspera(a, b);
        ASSERT_FALSE(HasFailure());

        const QString guardada = QDir(a).filePath(QStringLiteral("chave-ead.anterior-1.pem"));
        const QString aviso = QStringLiteral("A chave EAD que esta pasta tinha não é a da estação; foi guardada em ")
                              + guardada;
        if (c.primeiroSemChave) {
            const Fim sem = preparar(a);
            ASSERT_EQ(sem.codigo, 0) << sem.erros.toStdString();
            EXPECT_TRUE(sem.saida.contains(QStringLiteral("já tem uma estação"))) << sem.saida.toStdString();
            EXPECT_TRUE(sem.saida.contains(aviso)) << sem.saida.toStdString();
            EXPECT_TRUE(sem.erros.contains(QStringLiteral("Atenção: esta pasta não tem a chave EAD da estação")))
                << sem.erros.toStdString();
            EXPECT_FALSE(QFile::exists(chaveDe(a)));
            EXPECT_EQ(configuracoes(a).toStdString(), esperadas(false).toStdString());
            EXPECT_EQ(conteudo(guardada), sobra);
        }
        const Fim com = preparar(a, {QStringLiteral("--chave"), chaveDe(b)});
        ASSERT_EQ(com.codigo, 0) << com.erros.toStdString();
        EXPECT_EQ(com.erros.toStdString(), "");
        EXPECT_EQ(com.saida.contains(aviso), !c.primeiroSemChave) << com.saida.toStdString();
        EXPECT_EQ(publicaDe(chaveDe(a)), registrada());
        EXPECT_EQ(configuracoes(a).toStdString(), esperadas().toStdString());
        EXPECT_EQ(conteudo(guardada), sobra);
        EXPECT_EQ(QFile::permissions(guardada), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        EXPECT_EQ(QDir(a).entryList({QStringLiteral("chave-ead*")}, QDir::Files, QDir::Name).join(u' ').toStdString(),
                  "chave-ead.anterior-1.pem chave-ead.pem");
    }
}

// The killed run's key cannot be set aside (the folder refuses new files):
// the next run is refused saying so, and the folder keeps that key and gets
// no settings; once the folder takes files again, the same command sets
// the key aside and points the folder at the station.
TEST_F(PreparoNoServidor, ChaveDeUmPreparoMortoQueNaoSeGuardaFicaNoLugar)
{
    const QString a = pasta(QStringLiteral("a"));
    const QByteArray sobra = mortoEnquantoOutroEspera(a, pasta(QStringLiteral("b")));
    ASSERT_FALSE(HasFailure());
    {
        const teste::PastaSemEscrita semEscrita(a);
        if (!semEscrita.recusaEscrita())
            GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
        const Fim recusado = preparar(a);
        EXPECT_EQ(recusado.codigo, 1) << recusado.saida.toStdString();
        EXPECT_TRUE(recusado.erros.contains(QStringLiteral("a chave EAD que estava em %1 não pôde ser guardada à parte; "
                                                           "nada foi trocado")
                                                .arg(chaveDe(a))))
            << recusado.erros.toStdString();
        EXPECT_TRUE(recusado.erros.contains(QStringLiteral("Nada foi gravado nas configurações de ") + a))
            << recusado.erros.toStdString();
    }
    // The killed command's claim on the folder stays too, an empty file.
    EXPECT_EQ(QDir(a).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString(),
              "chave-ead.pem Vexo.em-uso");
    EXPECT_EQ(conteudo(QDir(a).filePath(QStringLiteral("Vexo.em-uso"))), QByteArray());
    EXPECT_EQ(conteudo(chaveDe(a)), sobra);
    const Fim denovo = preparar(a);
    ASSERT_EQ(denovo.codigo, 0) << denovo.erros.toStdString();
    EXPECT_EQ(conteudo(QDir(a).filePath(QStringLiteral("chave-ead.anterior-1.pem"))), sobra);
    EXPECT_EQ(configuracoes(a).toStdString(), esperadas(false).toStdString());
}

// The administrator gives the station's role a database holding a table of
// another role that this one may not read: the command refuses it as a
// database of another use, and writes nothing, there or in the folder.
TEST_F(PreparoNoServidor, TabelaQueOPapelNaoVeRecusaOBanco)
{
    ASSERT_EQ(administrar(servidor, {QStringLiteral("CREATE ROLE %1 LOGIN").arg(papel()),
                                     QStringLiteral("CREATE DATABASE \"%1\" OWNER %2 ENCODING 'UTF8' TEMPLATE template0")
                                         .arg(banco, papel())})
                  .toStdString(),
              "");
    ASSERT_EQ(administrar(servidor, {QStringLiteral("CREATE TABLE public.alheia (n int)")}, banco).toStdString(), "");
    const QString programa = pasta(QStringLiteral("posto"));
    const Fim fim = preparar(programa, {}, papel());
    EXPECT_EQ(fim.codigo, 1) << fim.saida.toStdString();
    EXPECT_TRUE(fim.erros.contains(QStringLiteral("já tem tabelas e não é o de uma estação"))) << fim.erros.toStdString();
    EXPECT_TRUE(fim.erros.contains(QStringLiteral("Nada foi gravado nas configurações de ") + programa))
        << fim.erros.toStdString();
    EXPECT_EQ(QDir(programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString(),
              "");
    EXPECT_EQ(ler(servidor,
                  QStringLiteral("SELECT string_agg(c.relname, ' ') FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                 "c.relnamespace WHERE n.nspname = 'public'"),
                  banco),
              "alheia");
}

// Each administrator's set-up of a station and of a computer's login that
// cannot use it (LoginSemAcesso): the station prepared by its owner's
// command in the owner's schema, then the login's command. It sees the
// station all the same, says where it is, what the login lacks and what
// the administrator runs, never a superuser's membership, and writes
// nothing, there or in the folder; once the administrator ran that, the
// same command points the folder at the station, which stays the one.
class PreparoDoLoginSemAcesso : public PreparoNoServidor, public ::testing::WithParamInterface<int> {};

TEST_P(PreparoDoLoginSemAcesso, OuveOQueOAdministradorRoda)
{
    const int versao = teste::versaoDoPostgreSQL();
    const teste::LoginSemAcesso& caso = teste::LoginSemAcesso::todos(versao).at(GetParam());
    SCOPED_TRACE(caso.caso);
    if (const QString ausente = caso.ausenteNa(versao); !ausente.isEmpty())
        GTEST_SKIP() << ausente.toStdString();
    // The test's password serves the new roles too.
    const QString senha = QString(servidor.senha).replace(QStringLiteral("'"), QStringLiteral("''"));
    const int n = GetParam() + 1;
    const teste::LoginSemAcesso::Nomes nomes{QStringLiteral("%1_login_%2").arg(papel()).arg(n),
                                             caso.nomeDoDono(QStringLiteral("%1_dono_%2").arg(papel()).arg(n),
                                                             servidor.usuario),
                                             QStringLiteral("\"%1\"").arg(banco), servidor.usuario};
    const QString criacao = QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0").arg(banco);
    ASSERT_EQ(administrar(servidor, QStringList{remocao(), criacao} + caso.papeis(nomes, senha)).toStdString(), "");
    ASSERT_EQ(administrar(servidor, caso.antesDaEstacao(nomes), banco).toStdString(), "");
    const Fim doDono = preparar(pasta(QStringLiteral("dono%1").arg(n)), {}, nomes.dono);
    ASSERT_EQ(doDono.codigo, 0) << doDono.erros.toStdString();
    ASSERT_EQ(administrar(servidor, caso.depoisDaEstacao(nomes), banco).toStdString(), "");
    const std::string estacao = relacoes();
    const std::string chave = chaves();

    const QString programa = pasta(QStringLiteral("posto%1").arg(n));
    const Fim recusado = preparar(programa, {}, nomes.login);
    EXPECT_EQ(recusado.codigo, 1) << recusado.saida.toStdString();
    const QString nota = caso.nota.isEmpty() ? QString() : QStringLiteral(". ") + caso.nota;
    const QString motivo = teste::LoginSemAcesso::comNomes(
        QStringLiteral("o banco \"%1\" do servidor %2 já tem uma estação, no esquema %3, mas o usuário %4 %5; o "
                       "administrador do servidor resolve com: %6%7")
            .arg(banco, servidor.endereco(), caso.esquema, QStringLiteral("%1"), caso.falta,
                 caso.comandos.join(QLatin1String("; ")), nota),
        nomes);
    EXPECT_TRUE(recusado.erros.contains(motivo)) << recusado.erros.toStdString() << "\n" << motivo.toStdString();
    if (caso.comandos.filter(QStringLiteral("GRANT %2 TO %1")).isEmpty()) {
        EXPECT_FALSE(recusado.erros.contains(QStringLiteral("GRANT %1 TO").arg(nomes.dono)))
            << recusado.erros.toStdString();
    }
    EXPECT_TRUE(recusado.erros.contains(QStringLiteral("Nada foi gravado nas configurações de ") + programa))
        << recusado.erros.toStdString();
    EXPECT_EQ(QDir(programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString(),
              "");
    EXPECT_EQ(relacoes(), estacao);
    EXPECT_EQ(chaves(), chave);

    QStringList resolucao;
    for (const QString& c : caso.comandos) resolucao << teste::LoginSemAcesso::comNomes(c, nomes);
    ASSERT_EQ(administrar(servidor, resolucao, banco).toStdString(), "");
    const Fim concedido = preparar(programa, {}, nomes.login);
    EXPECT_EQ(concedido.codigo, 0) << concedido.erros.toStdString();
    EXPECT_TRUE(concedido.saida.contains(QStringLiteral("já tem uma estação"))) << concedido.saida.toStdString();
    EXPECT_TRUE(configuracoes(programa).contains(QStringLiteral(" %1 ").arg(nomes.login)))
        << configuracoes(programa).toStdString();
    EXPECT_EQ(relacoes(), estacao);
    EXPECT_EQ(chaves(), chave);
    // The first computer's key is still the station's.
    const Fim doPrimeiro = preparar(pasta(QStringLiteral("dono%1").arg(n)), {}, nomes.dono);
    EXPECT_EQ(doPrimeiro.codigo, 0) << doPrimeiro.erros.toStdString();
    EXPECT_EQ(doPrimeiro.erros.toStdString(), "");
    if (!caso.alheio.isEmpty()) {
        EXPECT_EQ(alcancado(nomes, teste::LoginSemAcesso::comNomes(caso.alheio, nomes)), "");
    }
    EXPECT_EQ(administrar(servidor, QStringList{remocao()} + caso.remocao(nomes)).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Logins, PreparoDoLoginSemAcesso, ::testing::Range(0, teste::LoginSemAcesso::quantos()));

// A new database where the login's search path leads to no schema it may
// use, or to one it may not create in (the public schema of a database
// another role owns, whose CREATE from PUBLIC 15 no longer grants and an
// administrator of an older server revoked): the command says so before it tries anything, and
// writes nothing; once the administrator ran what it says, the same command
// prepares the station.
TEST_F(PreparoNoServidor, BancoNovoSemOndeCriarDizOQueOAdministradorRoda)
{
    const QString senha = QString(servidor.senha).replace(QStringLiteral("'"), QStringLiteral("''"));
    const QString criacao =
        QStringLiteral("CREATE DATABASE \"%1\" OWNER %2 ENCODING 'UTF8' TEMPLATE template0").arg(banco, "%1");
    const struct {
        const char* caso;
        QString dono;  // of the database, %1 the login
        QString ajuste;
        QString motivo;
        QString resolucao;
        QString noBanco = {};  // run in the new database
    } casos[] = {
        {"search_path vazio", QStringLiteral("%1"), QStringLiteral("ALTER ROLE %1 SET search_path = ''"),
         QStringLiteral("o usuário %1 não tem onde criar as tabelas da estação no banco \"%2\" do servidor %3: o seu "
                        "search_path (\"\") não leva a um esquema que ele possa usar; o administrador do servidor "
                        "resolve com: ALTER ROLE %1 IN DATABASE \"%2\" SET search_path = public"),
         QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" SET search_path = public")},
        {"pg_temp antes de public", QStringLiteral("%1"), QStringLiteral("ALTER ROLE %1 SET search_path = pg_temp, public"),
         QStringLiteral("o usuário %1 criaria as tabelas da estação como temporárias no banco \"%2\" do servidor %3, e "
                        "elas sumiriam com a sessão: o seu search_path (pg_temp, public) leva primeiro ao esquema "
                        "temporário da sessão (pg_temp); o administrador do servidor resolve com: ALTER ROLE %1 IN "
                        "DATABASE \"%2\" SET search_path = public"),
         QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" SET search_path = public")},
        {"pg_temp depois de um esquema que não existe", QStringLiteral("%1"),
         QStringLiteral("ALTER ROLE %1 SET search_path = x, pg_temp, public"),
         QStringLiteral("o usuário %1 criaria as tabelas da estação como temporárias no banco \"%2\" do servidor %3, e "
                        "elas sumiriam com a sessão: o seu search_path (x, pg_temp, public) leva primeiro ao esquema "
                        "temporário da sessão (pg_temp); o administrador do servidor resolve com: ALTER ROLE %1 IN "
                        "DATABASE \"%2\" SET search_path = public"),
         QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" SET search_path = public")},
        {"public de outro dono", servidor.usuario, {},
         QStringLiteral("o usuário %1 não pode criar as tabelas da estação no esquema public do banco \"%2\" do "
                        "servidor %3 (CREATE); o administrador do servidor resolve com: GRANT CREATE ON SCHEMA public TO "
                        "%1"),
         QStringLiteral("GRANT CREATE ON SCHEMA public TO %1"),
         QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString login = papel();
        QStringList preparo{remocao(), QStringLiteral("DROP ROLE IF EXISTS %1").arg(login),
                            QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(login, senha),
                            criacao.arg(QString(c.dono).replace(QLatin1String("%1"), login))};
        if (!c.ajuste.isEmpty())
            preparo << c.ajuste.arg(login);
        ASSERT_EQ(administrar(servidor, preparo).toStdString(), "");
        if (!c.noBanco.isEmpty()) {
            ASSERT_EQ(administrar(servidor, {c.noBanco}, banco).toStdString(), "");
        }
        const QString programa = pasta(QStringLiteral("novo-%1").arg(QLatin1String(c.caso)));
        const Fim recusado = preparar(programa, {}, login);
        EXPECT_EQ(recusado.codigo, 1) << recusado.saida.toStdString();
        EXPECT_TRUE(recusado.erros.contains(c.motivo.arg(login, banco, servidor.endereco())))
            << recusado.erros.toStdString();
        EXPECT_EQ(QDir(programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString(),
                  "");
        EXPECT_EQ(relacoes(), "");

        ASSERT_EQ(administrar(servidor, {c.resolucao.arg(login, banco)}, banco).toStdString(), "");
        const Fim preparado = preparar(programa, {}, login);
        EXPECT_EQ(preparado.codigo, 0) << preparado.erros.toStdString();
        EXPECT_TRUE(preparado.saida.contains(QStringLiteral("Estação de demonstração preparada")))
            << preparado.saida.toStdString();
        EXPECT_EQ(relacoes(), "public=428");
    }
}

// The administrator changes the login's path while its command writes the
// station (a trigger of the database does it, in the command's own
// transaction): the station is stored, yet a new login of the user reaches
// none of it. The command is refused in words saying so and what to run,
// the folder holding only the station's key, the one the database records;
// once the path leads to the station again, the same command points the
// folder at it, with that key.
TEST_F(PreparoNoServidor, CaminhoTrocadoDuranteAGravacaoNaoDaAEstacaoPorPreparada)
{
    const QString senha = QString(servidor.senha).replace(QStringLiteral("'"), QStringLiteral("''"));
    const QString login = papel();
    ASSERT_EQ(administrar(servidor, {QStringLiteral("DROP ROLE IF EXISTS %1").arg(login),
                                     QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(login, senha),
                                     QStringLiteral("CREATE DATABASE \"%1\" OWNER %2 ENCODING 'UTF8' TEMPLATE template0")
                                         .arg(banco, login)})
                  .toStdString(),
              "");
    ASSERT_EQ(administrar(servidor,
                          {QStringLiteral("CREATE SCHEMA administracao"),
                           QStringLiteral("CREATE FUNCTION administracao.trocar_caminho() RETURNS event_trigger "
                                          "LANGUAGE plpgsql SECURITY DEFINER AS $$ BEGIN EXECUTE format('ALTER ROLE "
                                          "%I IN DATABASE %I SET search_path = x', '%1', current_database()); END $$")
                               .arg(login),
                           QStringLiteral("CREATE EVENT TRIGGER vexo_trocar_caminho ON ddl_command_end WHEN TAG IN "
                                          "('CREATE TABLE') EXECUTE FUNCTION administracao.trocar_caminho()")},
                          banco)
                  .toStdString(),
              "");
    const QString programa = pasta(QStringLiteral("caminho-trocado"));
    const Fim recusado = preparar(programa, {}, login);
    EXPECT_EQ(recusado.codigo, 1) << recusado.saida.toStdString();
    EXPECT_TRUE(recusado.erros.contains(
        QStringLiteral("a estação gravada no banco \"%1\" do servidor %2 não foi lida de volta inteira num novo login: o "
                       "usuário %3 não chega a ela pelo seu search_path (x); o administrador do servidor resolve com: "
                       "ALTER ROLE %3 IN DATABASE \"%1\" SET search_path = public")
            .arg(banco, servidor.endereco(), login)))
        << recusado.erros.toStdString();
    EXPECT_FALSE(recusado.saida.contains(QStringLiteral("preparada"))) << recusado.saida.toStdString();
    // What the stored station holds of the folder's: its key and its printer.
    EXPECT_EQ(QDir(programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString(),
              "chave-ead.pem ecf");
    EXPECT_EQ(publicaDe(chaveDe(programa)), registrada());
    EXPECT_EQ(relacoes(), "public=428");

    ASSERT_EQ(administrar(servidor,
                          {QStringLiteral("DROP EVENT TRIGGER vexo_trocar_caminho"),
                           QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" SET search_path = public").arg(login, banco)},
                          banco)
                  .toStdString(),
              "");
    const Fim depois = preparar(programa, {}, login);
    EXPECT_EQ(depois.codigo, 0) << depois.erros.toStdString();
    EXPECT_TRUE(depois.saida.contains(QStringLiteral("já tem uma estação"))) << depois.saida.toStdString();
    EXPECT_EQ(depois.erros.toStdString(), "");
    EXPECT_TRUE(configuracoes(programa).contains(QStringLiteral(" %1 chave-ead.pem ").arg(login)))
        << configuracoes(programa).toStdString();
    EXPECT_EQ(publicaDe(chaveDe(programa)), registrada());
    EXPECT_EQ(relacoes(), "public=428");
}

// The station live in posto, as its owner's path puts it, and the
// administrator's copies beside it: every table in antes (kept before an
// upgrade), seven in copia. A new computer's login is pointed at the one
// its own path reaches; where it reaches none of the whole ones, it is told
// each of them with its statement and nothing is chosen by name; the
// partial copy is never advised, even on the login's path, while the
// station at an older version is still one. Nothing is written anywhere:
// the relations per schema and the keys stay as they were.
TEST_F(PreparoNoServidor, CopiaDaEstacaoEmOutroEsquemaNaoEhTomadaPorEla)
{
    const QString senha = QString(servidor.senha).replace(QStringLiteral("'"), QStringLiteral("''"));
    const QString dono = papel() + QStringLiteral("_dono");
    const QString banco = QStringLiteral("\"%1\"").arg(this->banco);
    ASSERT_EQ(administrar(servidor, {QStringLiteral("DROP ROLE IF EXISTS %1").arg(dono),
                                     QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(dono, senha),
                                     QStringLiteral("CREATE DATABASE %1 OWNER %2 ENCODING 'UTF8' TEMPLATE template0")
                                         .arg(banco, dono)})
                  .toStdString(),
              "");
    ASSERT_EQ(administrar(servidor, {QStringLiteral("CREATE SCHEMA posto AUTHORIZATION %1").arg(dono),
                                     QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET search_path = posto").arg(dono, banco)},
                          this->banco)
                  .toStdString(),
              "");
    const Fim doDono = preparar(pasta(QStringLiteral("dono")), {}, dono);
    ASSERT_EQ(doDono.codigo, 0) << doDono.erros.toStdString();
    const QString copiar = QStringLiteral(
        "DO $$ DECLARE t text; BEGIN FOR t IN SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = "
        "c.relnamespace WHERE n.nspname = 'posto' AND c.relkind = 'r' AND (%2) LOOP EXECUTE format('CREATE TABLE %1.%I "
        "AS SELECT * FROM posto.%I', t, t); END LOOP; END $$");
    ASSERT_EQ(administrar(servidor,
                          {QStringLiteral("CREATE SCHEMA antes"), copiar.arg(QStringLiteral("antes"), QStringLiteral("true")),
                           QStringLiteral("CREATE SCHEMA copia"),
                           copiar.arg(QStringLiteral("copia"),
                                      QStringLiteral("c.relname IN ('parametro', 'pessoa', 'empresausuaria', "
                                                     "'sequenciadorgeral', 'usuario', 'produto', 'caixa')"))},
                          this->banco)
                  .toStdString(),
              "");
    const std::string estacao = relacoes();
    ASSERT_NE(estacao.find("copia=7"), std::string::npos) << estacao;
    const std::string chave = chaves();
    ASSERT_EQ(chave.find("antes=" + ler(servidor, QStringLiteral("SELECT md5('')")) + " "), 0u) << chave;

    const QString nenhum = QStringLiteral(
        "já tem uma estação, nos esquemas antes e posto, mas o usuário %1 não chega a nenhum deles pelo seu search_path "
        "(%2); o administrador do servidor resolve com um destes: ALTER ROLE %1 IN DATABASE %3 SET search_path = antes; ALTER "
        "ROLE %1 IN DATABASE %3 SET search_path = posto. Cada esquema tem as tabelas da estação; o administrador roda só "
        "o comando do esquema em que a estação está, e nenhum é escolhido pelo nome.");
    const struct {
        const char* caso;
        QString caminho;  // the login's in the database; empty for the server's default
        QString recusa;   // what it is told, %1 the login; empty when pointed at posto
    } casos[] = {
        {"caminho padrão", {}, nenhum.arg(QStringLiteral("%1"), QStringLiteral("\"$user\", public"), banco)},
        {"cópia parcial no caminho", QStringLiteral("copia, public"),
         nenhum.arg(QStringLiteral("%1"), QStringLiteral("copia, public"), banco)},
        {"caminho até a estação", QStringLiteral("posto"), {}},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString login = QStringLiteral("%1_copia_%2").arg(papel()).arg(++n);
        QStringList papeis{QStringLiteral("DROP ROLE IF EXISTS %1").arg(login),
                           QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(login, senha),
                           QStringLiteral("GRANT %1 TO %2").arg(dono, login)};
        if (!c.caminho.isEmpty())
            papeis << QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET search_path = %3").arg(login, banco, c.caminho);
        ASSERT_EQ(administrar(servidor, papeis).toStdString(), "");
        const QString programa = pasta(QStringLiteral("copia%1").arg(n));
        const Fim fim = preparar(programa, {}, login);
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(fim.codigo, 0) << fim.erros.toStdString();
            EXPECT_TRUE(fim.saida.contains(QStringLiteral("já tem uma estação"))) << fim.saida.toStdString();
            EXPECT_TRUE(configuracoes(programa).contains(QStringLiteral(" %1 ").arg(login)))
                << configuracoes(programa).toStdString();
        } else {
            EXPECT_EQ(fim.codigo, 1) << fim.saida.toStdString();
            EXPECT_TRUE(fim.erros.contains(c.recusa.arg(login))) << fim.erros.toStdString() << "\n"
                                                                  << c.recusa.arg(login).toStdString();
            EXPECT_FALSE(fim.erros.contains(QStringLiteral("= copia"))) << fim.erros.toStdString();
            EXPECT_EQ(
                QDir(programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString(),
                "");
            // Once the administrator chose the station's schema, the same
            // command points the folder at it.
            ASSERT_EQ(administrar(servidor, {QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET search_path = posto")
                                                 .arg(login, banco)})
                          .toStdString(),
                      "");
            const Fim depois = preparar(programa, {}, login);
            EXPECT_EQ(depois.codigo, 0) << depois.erros.toStdString();
            EXPECT_TRUE(depois.saida.contains(QStringLiteral("já tem uma estação"))) << depois.saida.toStdString();
        }
        EXPECT_EQ(relacoes(), estacao);
        EXPECT_EQ(chaves(), chave);
    }
    // The station at an older version, awaiting its upgrade, lacks the
    // tables later versions brought: it is still a station, told beside the
    // whole copy.
    ASSERT_EQ(administrar(servidor, {QStringLiteral("UPDATE posto.Parametro SET No_VersaoBD = 18"),
                                     QStringLiteral("DROP TABLE posto.TributosDespesa")},
                          this->banco)
                  .toStdString(),
              "");
    const QString antigo = QStringLiteral("%1_copia_%2").arg(papel()).arg(++n);
    ASSERT_EQ(administrar(servidor, {QStringLiteral("DROP ROLE IF EXISTS %1").arg(antigo),
                                     QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(antigo, senha),
                                     QStringLiteral("GRANT %1 TO %2").arg(dono, antigo)})
                  .toStdString(),
              "");
    const Fim comAntiga = preparar(pasta(QStringLiteral("antiga")), {}, antigo);
    EXPECT_EQ(comAntiga.codigo, 1) << comAntiga.saida.toStdString();
    EXPECT_TRUE(comAntiga.erros.contains(nenhum.arg(antigo, QStringLiteral("\"$user\", public"), banco)))
        << comAntiga.erros.toStdString();
    QStringList remocao{this->remocao()};
    for (int i = 1; i <= n; ++i) remocao << QStringLiteral("DROP ROLE IF EXISTS %1_copia_%2").arg(papel()).arg(i);
    EXPECT_EQ(administrar(servidor, remocao << QStringLiteral("DROP ROLE IF EXISTS %1").arg(dono)).toStdString(), "");
}

// A second computer of the station signs with the first one's key, which
// its command is given; it never makes a key of its own: without one it
// is pointed at the station and told how to bring the key; a key that is
// not the station's, or that others may read, is refused with nothing
// written; a folder holding a key of its own is not pointed at the station
// until it is given the station's. The second folder's fiscal files then
// verify with the first folder's public key.
TEST_F(PreparoNoServidor, SegundoComputadorAssinaComAChaveDaEstacao)
{
    const QString primeiro = pasta(QStringLiteral("primeiro"));
    ASSERT_EQ(preparar(primeiro).codigo, 0);
    const teste::ChaveEADDeTeste daEstacao(conteudo(chaveDe(primeiro)));
    ASSERT_EQ(registrada(), daEstacao.pemPublico.toStdString());

    const QString segundo = pasta(QStringLiteral("segundo"));
    const Fim semChave = preparar(segundo);
    ASSERT_EQ(semChave.codigo, 0) << semChave.erros.toStdString();
    EXPECT_TRUE(semChave.saida.contains(QStringLiteral("já tem uma estação"))) << semChave.saida.toStdString();
    EXPECT_TRUE(semChave.erros.contains(QStringLiteral("Atenção: esta pasta não tem a chave EAD da estação")))
        << semChave.erros.toStdString();
    EXPECT_EQ(configuracoes(segundo).toStdString(), esperadas(false).toStdString());
    EXPECT_FALSE(QFile::exists(chaveDe(segundo)));

    const QString exposta = pasta(QStringLiteral("exposta.pem"));
    ASSERT_TRUE(QFile::copy(chaveDe(primeiro), exposta));
    QFile::setPermissions(exposta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString outra = pasta(QStringLiteral("outra.pem"));
    ASSERT_TRUE(ArquivoDeChavePrivada::gravar(outra, ArquivoDeChavePrivada::gerarRSA(1024)));
    const struct {
        const char* caso;
        QString arquivo;
        QString motivo;
    } recusadas[] = {
        {"legivel por outros", exposta, QStringLiteral("pode ser lido por outros usuários (modo 0644)")},
        {"outra chave", outra, QStringLiteral("não é a da estação deste banco")},
    };
    const QByteArray ini = conteudo(QDir(segundo).filePath(QStringLiteral("Vexo.ini")));
    for (const auto& r : recusadas) {
        SCOPED_TRACE(r.caso);
        const Fim fim = preparar(segundo, {QStringLiteral("--chave"), r.arquivo});
        EXPECT_EQ(fim.codigo, 1) << fim.saida.toStdString();
        EXPECT_TRUE(fim.erros.contains(r.motivo)) << fim.erros.toStdString();
        EXPECT_FALSE(QFile::exists(chaveDe(segundo)));
        EXPECT_EQ(conteudo(QDir(segundo).filePath(QStringLiteral("Vexo.ini"))), ini);
    }

    // A folder of the embedded demonstration, with its own key.
    const QString embutida = pasta(QStringLiteral("embutida"));
    ASSERT_EQ(esperar(*iniciarPrimeiraExecucao(embutida)).codigo, 0);
    const QByteArray propria = conteudo(chaveDe(embutida));
    const QByteArray iniDaEmbutida = conteudo(QDir(embutida).filePath(QStringLiteral("Vexo.ini")));
    const Fim comPropria = preparar(embutida);
    EXPECT_EQ(comPropria.codigo, 1) << comPropria.saida.toStdString();
    EXPECT_TRUE(comPropria.erros.contains(QStringLiteral("assina com outra chave EAD que não a desta pasta")))
        << comPropria.erros.toStdString();
    EXPECT_EQ(conteudo(chaveDe(embutida)), propria);
    EXPECT_EQ(conteudo(QDir(embutida).filePath(QStringLiteral("Vexo.ini"))), iniDaEmbutida);

    for (const QString& programa : {segundo, embutida}) {
        SCOPED_TRACE(programa.toStdString());
        const Fim fim = preparar(programa, {QStringLiteral("--chave"), chaveDe(primeiro)});
        ASSERT_EQ(fim.codigo, 0) << fim.erros.toStdString();
        EXPECT_EQ(fim.erros.toStdString(), "");
        EXPECT_TRUE(fim.saida.contains(QStringLiteral("A chave EAD da estação está em ") + chaveDe(programa)))
            << fim.saida.toStdString();
        EXPECT_EQ(configuracoes(programa).toStdString(), esperadas().toStdString());
        const QByteArray assinado = assinadoNa(programa);
        EXPECT_TRUE(daEstacao.confere(assinado)) << assinado.toStdString();
    }
    // The key the embedded folder signed with is kept aside, not lost.
    EXPECT_EQ(conteudo(QDir(embutida).filePath(QStringLiteral("chave-ead.anterior-1.pem"))), propria);
}

// The folders of a station's computers, each a printer of its own: two
// commands at once on two new folders take two numbers; a folder an
// earlier build pointed at the station, whose printer its first program
// made from the factory and whose row the station lacks, is given its own
// number and the station's codes by its next ./run.sh; a folder whose
// factory printer already printed keeps its number, shares the station's
// row of it and is told so with what tells them apart.
TEST_F(PreparoNoServidor, CadaComputadorComImpressoraPropria)
{
    ASSERT_EQ(preparar(pasta(QStringLiteral("primeiro"))).codigo, 0);
    const auto impressoraDe = [](const QString& programa) {
        const EstadoECF e = SimuladorECF(QDir(programa).filePath(QStringLiteral("ecf"))).estado();
        return QStringLiteral("%1 %2 %3 %4 usuario %5").arg(e.caixa).arg(e.serie, e.cnpj, e.ie).arg(e.usuario).toStdString();
    };
    const auto codigos = [](int numero) {
        return QStringLiteral("%1 BE0000SIM%2 12.345.678/0001-95 110.042.490.114 usuario 2")
            .arg(numero)
            .arg(numero, 6, 10, QLatin1Char('0'))
            .toStdString();
    };
    const QString linhas = QStringLiteral("SELECT string_agg(no_impressora || ' ' || no_serie, ', ' ORDER BY no_impressora) FROM ecf");

    const QString segundo = pasta(QStringLiteral("segundo"));
    const QString terceiro = pasta(QStringLiteral("terceiro"));
    {
        const std::unique_ptr<QProcess> a = iniciar(segundo);
        const std::unique_ptr<QProcess> b = iniciar(terceiro);
        for (QProcess* p : {a.get(), b.get()}) {
            const Fim fim = esperar(*p);
            EXPECT_EQ(fim.codigo, 0) << fim.erros.toStdString();
        }
    }
    EXPECT_EQ(ler(servidor, linhas, banco), "1 BE0000SIM000001, 2 BE0000SIM000002, 3 BE0000SIM000003");
    EXPECT_NE(impressoraDe(segundo), impressoraDe(terceiro));
    for (const QString& programa : {segundo, terceiro}) {
        const std::string visto = impressoraDe(programa);
        EXPECT_TRUE(visto == codigos(2) || visto == codigos(3)) << visto;
    }

    // As an earlier build left it: no row of its own, a printer from the factory.
    ASSERT_EQ(administrar(servidor, {QStringLiteral("DELETE FROM ecf WHERE no_impressora = 3")}, banco).toStdString(), "");
    const QString antiga = impressoraDe(segundo) == codigos(3) ? segundo : terceiro;
    ASSERT_TRUE(QFile::remove(QDir(antiga).filePath(QStringLiteral("ecf/estado.json"))));
    ASSERT_EQ(impressoraDe(antiga), "1 BE0000SIM000001 00000000000191 ISENTO usuario 1");
    const Fim proxima = esperar(*iniciarPrimeiraExecucao(antiga));
    EXPECT_EQ(proxima.codigo, 0) << proxima.erros.toStdString();
    EXPECT_EQ(impressoraDe(antiga), codigos(3));
    EXPECT_EQ(ler(servidor, linhas, banco), "1 BE0000SIM000001, 2 BE0000SIM000002, 3 BE0000SIM000003");

    const QString usada = pasta(QStringLiteral("usada"));
    SimuladorECF(QDir(usada).filePath(QStringLiteral("ecf"))).alterar([](EstadoECF& e) { e.coo = 7; });
    const Fim compartilhada = preparar(usada);
    EXPECT_EQ(compartilhada.codigo, 0) << compartilhada.erros.toStdString();
    EXPECT_TRUE(compartilhada.saida.contains(
        QStringLiteral("A impressora fiscal desta pasta é a 1 da estação, série BE0000SIM000001, já registrada")))
        << compartilhada.saida.toStdString();
    EXPECT_TRUE(compartilhada.erros.contains(QStringLiteral(
        "Atenção: a impressora fiscal desta pasta já emitiu documentos e fica com o número 1 e a série BE0000SIM000001")))
        << compartilhada.erros.toStdString();
    EXPECT_EQ(impressoraDe(usada), "1 BE0000SIM000001 12.345.678/0001-95 110.042.490.114 usuario 2");
    EXPECT_EQ(ler(servidor, linhas, banco), "1 BE0000SIM000001, 2 BE0000SIM000002, 3 BE0000SIM000003");
}

// A station an earlier build made (its company holds its number alone),
// upgraded, and then whatever codes its company has stored: each new folder
// the command points at it gets a printer with the codes there are and one
// line naming the missing ones and where the manager fills them in; a
// folder an earlier build pointed at it, with the factory's printer, the
// same by its next ./run.sh, which then starts its program.
TEST_F(PreparoNoServidor, SegundaPastaDaEstacaoComOsCodigosDaEmpresaQueHouver)
{
    const teste::VariavelDeAmbiente motor("VEXO_TEST_BD", QStringLiteral("postgresql"));
    const teste::BancoDaConstrucaoAnterior anterior;
    ASSERT_TRUE(anterior.disponivel());
    {
        const teste::CaixaQueAnota caixas;
        BOSistema sistema;
        anterior.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = 1;
        teste::atualizarAte(sistema, BPAtualizarBancoDeDados::Revisao);
    }
    banco = anterior.banco().nomeBanco();
    const auto codigosDe = [](const QString& programa) {
        const EstadoECF e = SimuladorECF(QDir(programa).filePath(QStringLiteral("ecf"))).estado();
        return (e.cnpj + QLatin1Char('|') + e.ie).toStdString();
    };
    const QString cnpj = QStringLiteral("12.345.678/0001-95");
    const QString ie = QStringLiteral("110.042.490.114");
    const struct {
        const char* nome;
        QString cnpj, ie;  // stored, an empty one as NULL
        const char* falta;  // what the warning names, none when empty
    } casos[] = {
        {"como a construcao anterior a deixou", {}, {}, "o CNPJ nem a inscrição estadual"},
        {"sem a inscricao", cnpj, {}, "a inscrição estadual"},
        {"sem o CNPJ", {}, ie, "o CNPJ"},
        {"com os dois", cnpj, ie, ""},
    };
    const auto guardado = [](const QString& v) { return v.isEmpty() ? QStringLiteral("NULL") : u'\'' + v + u'\''; };
    const auto aviso = [](const char* falta) {
        return QStringLiteral("Atenção: o cadastro da empresa da estação não tem %1, e a impressora fiscal desta "
                              "pasta foi programada sem ")
            .arg(QString::fromUtf8(falta))
            .toStdString();
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (n > 0) {
            ASSERT_EQ(administrar(servidor,
                                  {QStringLiteral("UPDATE pessoa SET cd_cgccpf = %1, cd_iestrg = %2 WHERE cd_pessoa = 1")
                                       .arg(guardado(c.cnpj), guardado(c.ie))},
                                  banco)
                          .toStdString(),
                      "");
        }
        const QString programa = pasta(QStringLiteral("pasta%1").arg(++n));
        const Fim fim = preparar(programa);
        const std::string dito = (fim.saida + fim.erros).toStdString();
        EXPECT_EQ(fim.codigo, 0) << dito;
        EXPECT_EQ(dito.find("Nulo"), std::string::npos) << dito;
        EXPECT_NE(fim.saida.indexOf(QStringLiteral("A impressora fiscal desta pasta é a %1 da estação").arg(n)), -1)
            << dito;
        EXPECT_EQ(codigosDe(programa), (c.cnpj + u'|' + c.ie).toStdString());
        EXPECT_EQ(fim.erros.count(QStringLiteral("o cadastro da empresa da estação não tem")), *c.falta ? 1 : 0) << dito;
        if (*c.falta) {
            EXPECT_NE(dito.find(aviso(c.falta)), std::string::npos) << dito;
            EXPECT_NE(dito.find("o gerente o completa na retaguarda, em \"Configuração\" › \"Empresa Usuária\""),
                      std::string::npos)
                << dito;
        }
    }

    // The first case's folder as an earlier build left it pointed at the
    // station: no row of its own, a printer from the factory; the station's
    // company without its registration.
    const QString antiga = pasta(QStringLiteral("pasta1"));
    ASSERT_EQ(administrar(servidor,
                          {QStringLiteral("DELETE FROM ecf WHERE no_impressora = 1"),
                           QStringLiteral("UPDATE pessoa SET cd_cgccpf = '%1', cd_iestrg = NULL WHERE cd_pessoa = 1").arg(cnpj)},
                          banco)
                  .toStdString(),
              "");
    ASSERT_TRUE(QFile::remove(QDir(antiga).filePath(QStringLiteral("ecf/estado.json"))));
    ASSERT_EQ(codigosDe(antiga), "00000000000191|ISENTO");
    const Fim proxima = esperar(*iniciarPrimeiraExecucao(antiga));
    const std::string dito = (proxima.saida + proxima.erros).toStdString();
    EXPECT_EQ(proxima.codigo, 0) << dito;
    EXPECT_EQ(dito.find("Nulo"), std::string::npos) << dito;
    EXPECT_EQ(codigosDe(antiga), (cnpj + u'|').toStdString());
    EXPECT_EQ(proxima.erros.count(QStringLiteral("o cadastro da empresa da estação não tem")), 1) << dito;
    EXPECT_NE(dito.find(aviso("a inscrição estadual")), std::string::npos) << dito;

    // The manager filled the registration in: the same command again on a
    // folder programs its printer with it, as the warning said.
    ASSERT_EQ(administrar(servidor, {QStringLiteral("UPDATE pessoa SET cd_iestrg = '%1' WHERE cd_pessoa = 1").arg(ie)},
                          banco)
                  .toStdString(),
              "");
    const QString segunda = pasta(QStringLiteral("pasta2"));
    const Fim outraVez = preparar(segunda);
    EXPECT_EQ(outraVez.codigo, 0) << (outraVez.saida + outraVez.erros).toStdString();
    EXPECT_EQ(outraVez.erros.indexOf(QStringLiteral("o cadastro da empresa")), -1) << outraVez.erros.toStdString();
    EXPECT_EQ(codigosDe(segunda), (cnpj + u'|' + ie).toStdString());
}

// A station whose database records no key (prepared before it kept one)
// and a folder whose settings are there but whose key is not: the folder
// gets a key, which the station then records as its own.
TEST_F(PreparoNoServidor, PastaSemChaveDeEstacaoSemChaveRecebeAChave)
{
    const QString programa = pasta(QStringLiteral("posto"));
    ASSERT_EQ(preparar(programa).codigo, 0);
    ASSERT_EQ(administrar(servidor, {QStringLiteral("COMMENT ON TABLE parametro IS NULL")}, banco).toStdString(), "");
    ASSERT_TRUE(QFile::remove(chaveDe(programa)));

    const Fim fim = preparar(programa);
    ASSERT_EQ(fim.codigo, 0) << fim.erros.toStdString();
    EXPECT_TRUE(fim.saida.contains(QStringLiteral("já tem uma estação"))) << fim.saida.toStdString();
    EXPECT_EQ(configuracoes(programa).toStdString(), esperadas().toStdString());
    EXPECT_EQ(publicaDe(chaveDe(programa)), registrada());
    EXPECT_EQ(teste::ChaveEADDeTeste(conteudo(chaveDe(programa))).pemPublico.toStdString(), registrada());
}

// A pgbouncer before the server in transaction mode hands the command, after
// another client, a server session holding that client's prepared
// statements, which the driver's own names would meet: the command is
// refused in words that name the pooler's mode, never the driver's, and
// writes nothing, in the folder or the database.
TEST_F(PreparoNoServidor, PoolerEmModoDeTransacaoDepoisDeOutroClienteRecusado)
{
    if (!teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "sem o programa pgbouncer instalado";
    ASSERT_EQ(administrar(servidor, {QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0").arg(banco)})
                  .toStdString(),
              "");
    teste::PgBouncerTemporario pooler;
    ASSERT_TRUE(pooler.iniciar(servidor.endereco(), QStringLiteral("transaction"), servidor.usuario, servidor.senha, 1))
        << pooler.relato().toStdString();
    Servidor peloPooler = servidor;
    peloPooler.host = QStringLiteral("127.0.0.1");
    peloPooler.porta = pooler.porta();
    ASSERT_EQ(administrar(peloPooler, {QStringLiteral("PREPARE do_outro_cliente AS SELECT 1")}, banco).toStdString(), "");
    const QString programa = pasta(QStringLiteral("posto"));
    const Fim fim = prepararPelo(pooler, programa);
    RecordProperty("pgbouncer.ini", pooler.configuracao().toStdString());
    RecordProperty("erros", fim.erros.toStdString());
    EXPECT_EQ(fim.codigo, 1) << fim.saida.toStdString();
    for (const char* dito : {"pooler em modo de transação ou de instrução (pool_mode = transaction ou statement)",
                             "pool_mode = session", "Nada foi gravado nas configurações de "})
        EXPECT_TRUE(fim.erros.contains(QString::fromUtf8(dito))) << dito << "\n" << fim.erros.toStdString();
    EXPECT_FALSE(fim.erros.contains(QStringLiteral("qpsqlpstmt"))) << fim.erros.toStdString();
    EXPECT_EQ(QDir(programa).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString(),
              "");
    EXPECT_EQ(relacoes(), "");
}

// The guide's pooler before the server, on a new database: the command
// reads the server's list on its maintenance database and creates the
// station's there, so the pooler never meets a login to a database the
// server lacks (which would make it refuse that database for its
// server_login_retry, past the command's connect time-out) and the first
// run prepares the station. A pooler that lists only the station's
// database hides the maintenance one: the command opens the station's
// database as it is, the administrator's.
TEST_F(PreparoNoServidor, PeloPoolerDoGuiaBancoNovoPreparadoNaPrimeiraVez)
{
    if (!teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "sem o programa pgbouncer instalado";
    const struct {
        const char* caso;
        bool soODaEstacao;  // the pooler's [databases] lists the station's alone
    } casos[] = {{"todos os bancos", false}, {"só o da estação, criado pelo administrador", true}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        if (c.soODaEstacao) {
            ASSERT_EQ(administrar(servidor, {QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0")
                                                 .arg(banco)})
                          .toStdString(),
                      "");
        }
        teste::PgBouncerTemporario pooler;
        if (c.soODaEstacao)
            pooler.listarSo(banco);
        ASSERT_TRUE(pooler.iniciar(servidor.endereco(), servidor.usuario, servidor.senha))
            << pooler.relato().toStdString();
        const QString programa = pasta(QStringLiteral("posto%1").arg(n++));
        const Fim fim = prepararPelo(pooler, programa);
        RecordProperty("pgbouncer.ini", pooler.configuracao().toStdString());
        EXPECT_EQ(fim.codigo, 0) << fim.saida.toStdString() << fim.erros.toStdString();
        EXPECT_TRUE(fim.saida.contains(QStringLiteral("Estação de demonstração preparada no banco \"%1\" do servidor "
                                                      "127.0.0.1:%2")
                                           .arg(banco, QString::number(pooler.porta()))))
            << fim.saida.toStdString();
        EXPECT_EQ(relacoes(), "public=428");
        EXPECT_FALSE(pooler.registro().contains(QStringLiteral("does not exist"))) << pooler.registro().toStdString();
    }
}

// A preparation that fails after the command created the database (the
// login may create databases, but its search path leads to no schema):
// its last words name that database, left empty on the server, with the
// statement that removes it, which the command never runs; the server
// holds it, empty, and the administrator's statement as told removes it
// once the pooler let go of its sessions there. A database the
// administrator made is never told as the command's.
TEST_F(PreparoNoServidor, FalhaDepoisDeCriarOBancoDizQueEleFicouVazio)
{
    if (!teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "sem o programa pgbouncer instalado";
    const QString senha = QString(servidor.senha).replace(QStringLiteral("'"), QStringLiteral("''"));
    const QString login = papel();
    ASSERT_EQ(administrar(servidor, {QStringLiteral("DROP ROLE IF EXISTS %1").arg(login),
                                     QStringLiteral("CREATE ROLE %1 LOGIN CREATEDB PASSWORD '%2'").arg(login, senha),
                                     QStringLiteral("ALTER ROLE %1 SET search_path = ''").arg(login)})
                  .toStdString(),
              "");
    const struct {
        const char* caso;
        bool doAdministrador;  // the database made before the command
    } casos[] = {{"criado pelo comando", false}, {"criado pelo administrador", true}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        if (c.doAdministrador) {
            ASSERT_EQ(administrar(servidor, {QStringLiteral("CREATE DATABASE \"%1\" OWNER %2 ENCODING 'UTF8' TEMPLATE "
                                                            "template0")
                                                 .arg(banco, login)})
                          .toStdString(),
                      "");
        }
        const QString programa = pasta(QStringLiteral("sem-caminho%1").arg(n++));
        Fim fim;
        int porta = 0;
        {
            // Stopped before the administrator removes the database: its
            // idle server sessions there would hold it.
            teste::PgBouncerTemporario pooler;
            ASSERT_TRUE(pooler.iniciar(servidor.endereco(), login, servidor.senha)) << pooler.relato().toStdString();
            porta = pooler.porta();
            fim = prepararPelo(pooler, programa, {}, login);
        }
        EXPECT_EQ(fim.codigo, 1) << fim.saida.toStdString();
        EXPECT_TRUE(fim.erros.contains(QStringLiteral("não tem onde criar as tabelas da estação")))
            << fim.erros.toStdString();
        const QString ultimas = fim.erros.trimmed().section(QLatin1Char('\n'), -1);
        const QString remocao = QStringLiteral("DROP DATABASE \"%1\"").arg(banco);
        if (c.doAdministrador) {
            EXPECT_TRUE(ultimas.startsWith(QStringLiteral("Nada foi gravado nas configurações de ") + programa))
                << fim.erros.toStdString();
            EXPECT_FALSE(fim.erros.contains(QStringLiteral("DROP DATABASE"))) << fim.erros.toStdString();
        } else {
            EXPECT_EQ(ultimas.toStdString(),
                      QStringLiteral("O banco \"%1\" do servidor 127.0.0.1:%2 foi criado por este comando e ficou vazio; "
                                     "o comando não o remove, pois o de outro computador pode estar usando-o: o mesmo "
                                     "comando outra vez prepara a estação nele, ou o administrador do servidor o remove "
                                     "com: %3")
                          .arg(banco, QString::number(porta), remocao)
                          .toStdString());
        }
        EXPECT_EQ(entradas(programa), "");
        EXPECT_TRUE(existe());
        EXPECT_EQ(relacoes(), "");
        if (!c.doAdministrador) {
            EXPECT_EQ(administrar(servidor, {remocao}).toStdString(), "");
            EXPECT_FALSE(existe());
        }
    }
}

// A pool of one server session for the database and user: the command's
// lock holds it, and the session it writes the station through waits on
// the pooler. The wait is told within the connect time-out, in words that
// name the pool's setting, never the driver's; nothing is written, in the
// folder or the database, which the command made and says it left empty.
// With the guide's pool the same command then prepares the station.
TEST_F(PreparoNoServidor, PoolDeUmaSessaoDizAEsperaNoTempoDeConexao)
{
    if (!teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "sem o programa pgbouncer instalado";
    const QString programa = pasta(QStringLiteral("posto"));
    {
        teste::PgBouncerTemporario deUma;
        deUma.definir(QStringLiteral("default_pool_size"), QStringLiteral("1"));
        ASSERT_TRUE(deUma.iniciar(servidor.endereco(), servidor.usuario, servidor.senha)) << deUma.relato().toStdString();
        QElapsedTimer tempo;
        tempo.start();
        const Fim fim = prepararPelo(deUma, programa);
        RecordProperty("segundos", QString::number(tempo.elapsed() / 1000).toStdString());
        RecordProperty("erros", fim.erros.toStdString());
        EXPECT_EQ(fim.codigo, 1) << fim.saida.toStdString();
        for (const char* dito : {"o login foi aceito, mas nenhuma sessão do servidor lhe respondeu em 15 s, o tempo de "
                                 "conexão",
                                 "todas as sessões do seu pool deste banco e usuário em uso (default_pool_size)",
                                 "Nada foi gravado nas configurações de ", "foi criado por este comando e ficou vazio"})
            EXPECT_TRUE(fim.erros.contains(QString::fromUtf8(dito))) << dito << "\n" << fim.erros.toStdString();
        for (const char* doDriver : {"driver", "no connection", "not supported", "timeout"})
            EXPECT_FALSE(fim.erros.contains(QLatin1String(doDriver))) << doDriver << "\n" << fim.erros.toStdString();
        // At the time-out its words name, past the command's start and its
        // lock (pgbouncer itself gives the waiting client up only at its
        // query_wait_timeout, 120 s).
        EXPECT_GE(tempo.elapsed(), 15000);
        EXPECT_FALSE(deUma.registro().contains(QStringLiteral("query_wait_timeout"))) << deUma.registro().toStdString();
        EXPECT_EQ(entradas(programa), "");
        EXPECT_EQ(relacoes(), "");
    }
    teste::PgBouncerTemporario doGuia;
    ASSERT_TRUE(doGuia.iniciar(servidor.endereco(), servidor.usuario, servidor.senha)) << doGuia.relato().toStdString();
    const Fim denovo = prepararPelo(doGuia, programa);
    EXPECT_EQ(denovo.codigo, 0) << denovo.erros.toStdString();
    EXPECT_TRUE(denovo.saida.contains(QStringLiteral("Estação de demonstração preparada"))) << denovo.saida.toStdString();
    EXPECT_EQ(relacoes(), "public=428");
}

// The station stored on the database this run created, then the folder's
// write failing (its shared folder's name taken by a file): the command
// says the station is stored and the folder not pointed, never that the
// database was left empty nor how to drop it; the database holds the whole
// station and the folder only its key and the printer the station installed
// (and the shared folder it could not fill). Once the file is gone, the same
// command points the folder at that station, as it said.
TEST_F(PreparoNoServidor, FalhaNaPastaDepoisDaEstacaoGravadaNaoMandaRemoverOBanco)
{
    const QString programa = pasta(QStringLiteral("posto"));
    ASSERT_TRUE(QDir().mkpath(programa));
    const QString compartilhado = QDir(programa).filePath(QStringLiteral("compartilhado"));
    {
        QFile ocupa(compartilhado);
        ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    }
    const Fim falha = preparar(programa);
    EXPECT_EQ(falha.codigo, 1) << falha.saida.toStdString();
    const QString onde = QStringLiteral("banco \"%1\" do servidor %2").arg(banco, servidor.endereco());
    for (const QString& dito :
         {QStringLiteral("A estação foi gravada no %1, mas esta pasta não foi apontada para ela: ").arg(onde),
          QStringLiteral("As figuras dos estados não puderam ser gravadas"),
          QStringLiteral("Nada foi gravado nas configurações de ") + programa,
          QStringLiteral("Resolvido o motivo acima, o mesmo comando outra vez aponta esta pasta para a estação "
                         "gravada")})
        EXPECT_TRUE(falha.erros.contains(dito)) << dito.toStdString() << "\n" << falha.erros.toStdString();
    for (const char* falso : {"DROP DATABASE", "ficou vazio", "não foi preparada"})
        EXPECT_FALSE(falha.erros.contains(QLatin1String(falso))) << falso << "\n" << falha.erros.toStdString();
    EXPECT_TRUE(existe());
    EXPECT_EQ(relacoes(), "public=428");
    EXPECT_EQ(entradas(programa), "chave-ead.pem compartilhado ecf");
    EXPECT_EQ(publicaDe(chaveDe(programa)), registrada());

    ASSERT_TRUE(QFile::remove(compartilhado));
    const Fim depois = preparar(programa);
    EXPECT_EQ(depois.codigo, 0) << depois.erros.toStdString();
    EXPECT_TRUE(depois.saida.contains(QStringLiteral("O %1 já tem uma estação").arg(onde))) << depois.saida.toStdString();
    EXPECT_EQ(configuracoes(programa).toStdString(), esperadas().toStdString());
    EXPECT_EQ(publicaDe(chaveDe(programa)), registrada());
}

// A pooler whose pool for the maintenance database is full (another
// client holds its one server session), the station's database missing:
// the command tells the wait on the maintenance database in the pool's
// words within the connect time-out, and never logs in to the database it
// could not see listed (the pooler's log names it nowhere); nothing is
// written, in the folder or on the server. With the pool free, the same
// command prepares the station.
TEST_F(PreparoNoServidor, PoolDoBancoDeManutencaoCheioDizAEsperaSemEntrarNoBancoQueFalta)
{
    if (!teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "sem o programa pgbouncer instalado";
    teste::PgBouncerTemporario pooler;
    pooler.definir(QStringLiteral("default_pool_size"), QStringLiteral("2"));
    ASSERT_TRUE(pooler.iniciar(servidor.endereco(), servidor.usuario, servidor.senha)) << pooler.relato().toStdString();
    std::vector<QString> nomes;
    const auto soltar = qScopeGuard([&] {
        for (const QString& nome : nomes)
            QSqlDatabase::removeDatabase(nome);
    });
    for (int i = 0; i < 2; ++i) {
        nomes.push_back(QStringLiteral("pool-cheio-%1").arg(i));
        QSqlDatabase outro = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nomes.back());
        outro.setHostName(QStringLiteral("127.0.0.1"));
        outro.setPort(pooler.porta());
        outro.setDatabaseName(QStringLiteral("postgres"));
        outro.setUserName(servidor.usuario);
        outro.setPassword(servidor.senha);
        ASSERT_TRUE(outro.open()) << outro.lastError().text().toStdString();
        QSqlQuery consulta(outro);
        ASSERT_TRUE(consulta.exec(QStringLiteral("SELECT 1"))) << consulta.lastError().text().toStdString();
    }
    const QString programa = pasta(QStringLiteral("posto"));
    QElapsedTimer tempo;
    tempo.start();
    const Fim fim = prepararPelo(pooler, programa);
    RecordProperty("segundos", QString::number(tempo.elapsed() / 1000).toStdString());
    EXPECT_EQ(fim.codigo, 1) << fim.saida.toStdString();
    for (const char* dito : {"a lista de bancos do servidor, lida no banco \"postgres\", não respondeu",
                             "(banco \"postgres\", usuário",
                             "o login foi aceito, mas nenhuma sessão do servidor lhe respondeu em 15 s, o tempo de "
                             "conexão",
                             "todas as sessões do seu pool deste banco e usuário em uso (default_pool_size)",
                             "Nada foi gravado nas configurações de "})
        EXPECT_TRUE(fim.erros.contains(QString::fromUtf8(dito))) << dito << "\n" << fim.erros.toStdString();
    EXPECT_FALSE(fim.erros.contains(QStringLiteral("does not exist"))) << fim.erros.toStdString();
    // The command's own two lines alone: none of the driver's English at the cut.
    const QStringList linhas = fim.erros.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 2) << fim.erros.toStdString();
    EXPECT_TRUE(linhas.at(0).startsWith(QStringLiteral("A estação não foi preparada no banco"))) << fim.erros.toStdString();
    EXPECT_TRUE(linhas.at(1).startsWith(QStringLiteral("Nada foi gravado nas configurações de "))) << fim.erros.toStdString();
    EXPECT_FALSE(pooler.registro().contains(QStringLiteral("query_wait_timeout"))) << pooler.registro().toStdString();
    EXPECT_FALSE(pooler.registro().contains(banco)) << pooler.registro().toStdString();
    EXPECT_FALSE(existe());
    EXPECT_EQ(entradas(programa), "");

    for (const QString& nome : nomes)
        QSqlDatabase::database(nome, false).close();
    const Fim denovo = prepararPelo(pooler, programa);
    EXPECT_EQ(denovo.codigo, 0) << denovo.erros.toStdString();
    EXPECT_TRUE(denovo.saida.contains(QStringLiteral("Estação de demonstração preparada"))) << denovo.saida.toStdString();
    EXPECT_EQ(relacoes(), "public=428");
}

// The maintenance database's session is logged out as soon as the list
// was read: with the command stopped mid-preparation (its key written, its
// lock held on the station's database), the server holds no session of its
// login on the maintenance database.
TEST_F(PreparoNoServidor, SessaoDoBancoDeManutencaoEncerradaAntesDaPreparacao)
{
    const QString senha = QString(servidor.senha).replace(QStringLiteral("'"), QStringLiteral("''"));
    const QString login = papel();
    ASSERT_EQ(administrar(servidor, {QStringLiteral("DROP ROLE IF EXISTS %1").arg(login),
                                     QStringLiteral("CREATE ROLE %1 LOGIN CREATEDB PASSWORD '%2'").arg(login, senha)})
                  .toStdString(),
              "");
    const auto sessoesEm = [&](const QString& base) {
        return ler(servidor, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE usename = '%1' AND datname = "
                                            "'%2'")
                                 .arg(login, base));
    };
    const char* ponto = "EstacaoNoServidor.chaveNaPasta";
    const std::unique_ptr<QProcess> parado = iniciar(pasta(QStringLiteral("posto")), {}, login, QLatin1String(ponto));
    ASSERT_EQ(paradoEm(*parado, ponto), "");
    EXPECT_EQ(sessoesEm(banco), "1");
    // A logout the server has not yet seen to its end is still listed.
    teste::esperarAte([&] { return sessoesEm(QStringLiteral("postgres")) == "0"; },
                      teste::prazo::MudancaQuePodeNaoVir);
    EXPECT_EQ(sessoesEm(QStringLiteral("postgres")), "0");
    parado->kill();
    parado->waitForFinished(Prazo);
}

// A folder set for the embedded database, its Vexo.db there or gone: the
// command, pointing it at the server, names the embedded database it left
// only when that file is there.
TEST_F(PreparoNoServidor, PastaDoBancoEmbutidoNomeiaOVexoDbSoQuandoEleEsta)
{
    const struct {
        const char* caso;
        bool removido;
    } casos[] = {{"Vexo.db na pasta", false}, {"Vexo.db removido", true}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(administrar(servidor, {remocao()}).toStdString(), "");
        const QString programa = pasta(QStringLiteral("embutida%1").arg(n++));
        ASSERT_EQ(esperar(*iniciarPrimeiraExecucao(programa)).codigo, 0);
        const QString embutido = QDir(programa).filePath(QStringLiteral("Vexo.db"));
        ASSERT_TRUE(QFile::exists(embutido));
        if (c.removido) {
            ASSERT_TRUE(QFile::remove(embutido));
        }
        const Fim fim = preparar(programa);
        EXPECT_EQ(fim.codigo, 0) << fim.saida.toStdString() << fim.erros.toStdString();
        EXPECT_EQ(configuracoes(programa).toStdString(), esperadas().toStdString());
        const QString dito = QStringLiteral("As configurações desta pasta nomeavam o banco SQLite %1; ele ficou onde estava")
                                 .arg(embutido);
        EXPECT_EQ(fim.saida.contains(dito), !c.removido) << fim.saida.toStdString();
        EXPECT_EQ(fim.saida.contains(QStringLiteral("nomeavam o banco SQLite")), !c.removido) << fim.saida.toStdString();
        EXPECT_EQ(QFile::exists(embutido), !c.removido);
    }
}

// Through a pooler, which drops the login's options, a role path leading
// to a look-alike version() (one in the station's schema too) is refused
// with the statement the administrator runs; run as its words give it,
// the pooler made to log in anew as they say, the same command points
// the folder at the station, nothing of it changed.
TEST_F(PreparoNoServidor, PeloPoolerOConselhoDaVersaoSombreadaSeguidoServeAEstacao)
{
    if (!teste::PgBouncerTemporario::instalado())
        GTEST_SKIP() << "sem o programa pgbouncer instalado";
    const Fim primeiro = preparar(pasta(QStringLiteral("a")));
    ASSERT_EQ(primeiro.codigo, 0) << primeiro.saida.toStdString() << primeiro.erros.toStdString();
    const QString velha = QStringLiteral("RETURNS text LANGUAGE sql AS $$ SELECT 'PostgreSQL 7.4.30'::text $$");
    const QString papel = QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" ").arg(servidor.usuario, banco);
    const auto semOCaminho = qScopeGuard([&] { administrar(servidor, {papel + QStringLiteral("RESET search_path")}); });
    ASSERT_EQ(administrar(servidor,
                          {QStringLiteral("CREATE SCHEMA sombra"), QStringLiteral("CREATE FUNCTION sombra.version() ") + velha,
                           QStringLiteral("CREATE FUNCTION public.version() ") + velha},
                          banco)
                  .toStdString(),
              "");
    ASSERT_EQ(administrar(servidor, {papel + QStringLiteral("SET search_path = sombra, pg_catalog, public")}).toStdString(),
              "");
    const std::string estacao = relacoes();
    const std::string chave = chaves();
    teste::PgBouncerTemporario pooler;
    ASSERT_TRUE(pooler.iniciar(servidor.endereco(), servidor.usuario, servidor.senha)) << pooler.relato().toStdString();
    const QString programa = pasta(QStringLiteral("b"));
    const Fim recusado = prepararPelo(pooler, programa);
    EXPECT_EQ(recusado.codigo, 1) << recusado.saida.toStdString();
    const QRegularExpressionMatch conselho =
        QRegularExpression(QStringLiteral("resolve com: (ALTER ROLE .* SET search_path = [^(]*[^ (])")).match(recusado.erros);
    ASSERT_TRUE(conselho.hasMatch()) << recusado.erros.toStdString();
    EXPECT_EQ(conselho.captured(1).toStdString(), (papel + QStringLiteral("SET search_path = public, sombra")).toStdString());
    EXPECT_NE(recusado.erros.indexOf(QStringLiteral("(no pgbouncer, RECONNECT no console de administração)")), -1)
        << recusado.erros.toStdString();
    EXPECT_EQ(entradas(programa), "");

    ASSERT_EQ(administrar(servidor, {conselho.captured(1)}).toStdString(), "");
    ASSERT_EQ(pooler.reconectar().toStdString(), "");
    const Fim servido = prepararPelo(pooler, programa);
    const std::string dito = (servido.saida + servido.erros).toStdString();
    EXPECT_EQ(servido.codigo, 0) << dito;
    EXPECT_NE(dito.find("já tem uma estação: só as configurações desta pasta foram gravadas"), std::string::npos) << dito;
    EXPECT_EQ(relacoes(), estacao);
    EXPECT_EQ(chaves(), chave);
    RecordProperty("recusa", recusado.erros.toStdString());
}

}  // namespace

// The login's default path for the station's database is set, once the
// station is there, to lead to a schema of the administrator's holding
// look-alikes of the catalogue's views and functions the command reads
// (pg_database, pg_class, pg_namespace, pg_roles that show nothing, an
// encoding, a quote_ident and an obj_description that answer otherwise, a
// current_setting, a set_config and the advisory locks that fail) and a
// version() that answers an old one, the path naming pg_catalog after it.
// Where that schema comes after the station's, a second computer's run
// finds the station and points its folder at it; where it
// comes first, the run is refused in the command's words, the folder left
// as it was. Never the server's words; nothing of the station changed.
TEST_F(PreparoNoServidor, CaminhoDoLoginComSombrasDoCatalogoServidoOuRecusadoEmPalavras)
{
    const Fim primeiro = preparar(pasta(QStringLiteral("a")));
    ASSERT_EQ(primeiro.codigo, 0) << primeiro.saida.toStdString() << primeiro.erros.toStdString();
    const QString falha = QStringLiteral("LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'sombra'; END $$");
    const QString vazia = QStringLiteral("CREATE VIEW sombra.%1 AS SELECT * FROM pg_catalog.%1 WHERE false");
    // Read as the superuser, past the look-alikes.
    const QString dasTabelas =
        QStringLiteral("SELECT pg_catalog.count(*) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid "
                       "OPERATOR(pg_catalog.=) c.relnamespace WHERE n.nspname OPERATOR(pg_catalog.=) 'public'");
    const QString daChave = QStringLiteral("SELECT pg_catalog.md5(pg_catalog.obj_description('public.parametro'::"
                                           "pg_catalog.regclass, 'pg_class'))");
    const std::string tabelas = ler(servidor, dasTabelas, banco);
    const std::string chave = ler(servidor, daChave, banco);
    ASSERT_EQ(
        administrar(servidor,
                    teste::LoginSemAcesso::sombrasDosLeitores() + QStringList{vazia.arg(u"pg_database"), vazia.arg(u"pg_class"),
                     vazia.arg(u"pg_namespace"), vazia.arg(u"pg_roles"),
                     QStringLiteral("CREATE FUNCTION sombra.pg_encoding_to_char(integer) RETURNS name LANGUAGE sql AS "
                                    "$$ SELECT 'SQL_ASCII'::name $$"),
                     QStringLiteral("CREATE FUNCTION sombra.quote_ident(text) RETURNS text LANGUAGE sql AS "
                                    "$$ SELECT 'sombra_x'::text $$"),
                     QStringLiteral("CREATE FUNCTION sombra.obj_description(oid, name) RETURNS text LANGUAGE sql AS "
                                    "$$ SELECT 'sombra'::text $$"),
                     QStringLiteral("CREATE FUNCTION sombra.version() RETURNS text LANGUAGE sql AS "
                                    "$$ SELECT 'PostgreSQL 7.4.30'::text $$"),
                     QStringLiteral("CREATE FUNCTION sombra.current_setting(text) RETURNS text ") + falha,
                     QStringLiteral("CREATE FUNCTION sombra.set_config(text, text, boolean) RETURNS text ") + falha,
                     QStringLiteral("CREATE FUNCTION sombra.pg_try_advisory_lock(bigint) RETURNS boolean ") + falha,
                     QStringLiteral("CREATE FUNCTION sombra.pg_advisory_unlock_all() RETURNS void ") + falha,
                     QStringLiteral("CREATE FUNCTION sombra.pg_advisory_xact_lock(integer, integer) RETURNS void ") + falha,
                     QStringLiteral("CREATE FUNCTION sombra.pg_advisory_xact_lock(bigint) RETURNS void ") + falha},
                    banco)
            .toStdString(),
        "");
    const QString papel = QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" ").arg(servidor.usuario, banco);
    const auto semOCaminho = qScopeGuard([&] { administrar(servidor, {papel + QStringLiteral("RESET search_path")}); });
    const struct {
        const char* caminho;
        bool servido;
    } casos[] = {{"public, sombra, pg_catalog", true}, {"sombra, pg_catalog, public", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        ASSERT_EQ(administrar(servidor, {papel + QStringLiteral("SET search_path = ") + QLatin1String(c.caminho)}).toStdString(), "");
        const QString b = pasta(QString::fromLatin1(c.caminho).remove(u' ').replace(u',', u'_'));
        const Fim fim = preparar(b);
        const std::string dito = (fim.saida + fim.erros).toStdString();
        for (const char* doServidor : {"ERROR", "P0001", "sombra_x", "SQL_ASCII", "SOMBRA LIDA"})
            EXPECT_EQ(dito.find(doServidor), std::string::npos) << dito;
        if (c.servido) {
            EXPECT_EQ(fim.codigo, 0) << dito;
            EXPECT_NE(dito.find("já tem uma estação: só as configurações desta pasta foram gravadas"), std::string::npos)
                << dito;
            EXPECT_EQ(configuracoes(b), esperadas(false));
            // Its printer as an earlier build left it: ./run.sh takes the
            // preparations' lock to program it.
            ASSERT_TRUE(QFile::remove(QDir(b).filePath(QStringLiteral("ecf/estado.json"))));
            const Fim proxima = esperar(*iniciarPrimeiraExecucao(b));
            EXPECT_EQ(proxima.codigo, 0) << (proxima.saida + proxima.erros).toStdString();
            EXPECT_EQ((proxima.saida + proxima.erros).indexOf(QStringLiteral("SOMBRA")), -1)
                << (proxima.saida + proxima.erros).toStdString();
            EXPECT_EQ(SimuladorECF(QDir(b).filePath(QStringLiteral("ecf"))).estado().cnpj.toStdString(),
                      "12.345.678/0001-95");
        } else {
            EXPECT_NE(fim.codigo, 0);
            EXPECT_NE(dito.find(QStringLiteral("não chega a ela pelo seu search_path (%1); o administrador do servidor "
                                               "resolve com: ALTER ROLE %2 IN DATABASE \"%3\" SET search_path = public")
                                    .arg(QLatin1String(c.caminho), servidor.usuario, banco)
                                    .toStdString()),
                      std::string::npos)
                << dito;
            EXPECT_EQ(entradas(b), "");
        }
        EXPECT_EQ(ler(servidor, dasTabelas, banco), tabelas);
        EXPECT_EQ(ler(servidor, daChave, banco), chave);
        RecordProperty(c.caminho, dito);
    }
}
