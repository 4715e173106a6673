/*
 * Runs the backup against a scratch database, in a program folder of its own and on a fake clock,
 * and checks what is left behind: files, mirror copy, log, stored dates, progress texts and
 * connection state. A test first arranges the folders, the old files, the stored dates and the
 * hour, since the choice between full and incremental and the decision to mirror depend on them,
 * and then calls Backup. Progress texts collect in one list as the run emits them, so their order
 * and their last entry show how far the run got. The connection has to be closed before the call,
 * because Backup refuses one that another operation holds. Tests that make a real dump are skipped
 * where the server's client programs are not available, and a derived fixture lifts that
 * condition.
 */
#include "BancoDeTeste.h"
#include "ClienteDoPostgreSQL.h"
#include "ClientesFalsosDoPostgreSQL.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "Cp1252.h"
#include "CriadorBanco.h"
#include "DALManutencaoBd.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "Recordset.h"
#include "PastaSemEscrita.h"
#include "RegistroAplicacao.h"
#include "RelogioFalso.h"
#include "ReservaPostgreSQL.h"
#include "RestauracaoDeBackup.h"
#include "SistemaNoBancoDeTeste.h"
#include "Variant.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

// Failures show texts, not their bytes.
static void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace {

// A full backup moves this file to the old name below before it writes a new one. An incremental
// backup replaces it and leaves the old name alone.
const QString bak = QStringLiteral("VexoBkp.bak");
const QString old = QStringLiteral("VexoBkp_Old.bak");
const QString zip = QStringLiteral("VexoBkp.zip");
// The expected texts and the case tables spell this day out as 05/03/24 and 05/03/2024, so
// changing it means changing them too.
const QDate hoje(2024, 3, 5);

// Returns void because ASSERT_TRUE needs it. A failed open leaves only this helper, and the test
// goes on with the failure recorded.
void escrever(const QString& arquivo, const QByteArray& bytes, const QDateTime& modificado = {})
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << arquivo.toStdString();
    f.write(bytes);
    f.flush();  // or closing would stamp the time again
    // Without a time the file keeps the real one, which is far from the fake clock. Tests whose
    // result depends on a file's age must pass one.
    if (modificado.isValid())
        f.setFileTime(QDateTime(modificado.date(), modificado.time(), Qt::LocalTime),  // the station's clock
                      QFileDevice::FileModificationTime);
}

// Every row of a query, one text per row, fields joined by '|'.
QStringList linhas(const QString& stringConexao, const QString& sql)
{
    // Uses a connection of its own, so reading rows neither needs nor disturbs the one the backup
    // opens and closes.
    db::Connection conexao;
    conexao.setConnectionString(stringConexao);
    conexao.Open();
    db::Recordset rs;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    QStringList resultado;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList campos;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const Variant v = rs.Fields(i).Value();
            // Null gets a text of its own so that it cannot pass for an empty string: the third
            // test row begins "3|<nulo>|".
            campos << (v.ehNull() ? QStringLiteral("<nulo>") : v.paraString());
        }
        resultado << campos.join(QLatin1Char('|'));
    }
    return resultado;
}

// The entries of a zip archive with their contents, in order.
std::vector<std::pair<QString, QByteArray>> entradasDoZip(const QString& arquivo)
{
    std::vector<std::pair<QString, QByteArray>> entradas;
    int erro = 0;
    // ZIP_CHECKCONS makes libzip refuse an archive whose records disagree. A damaged or missing
    // archive therefore gives an empty list, which fails the caller's count of entries.
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    if (!z)
        return entradas;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        QByteArray dados(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        entradas.emplace_back(QString::fromUtf8(st.name), dados);
    }
    zip_close(z);
    return entradas;
}

using teste::conteudo;
using teste::erroDe;

// A backup run in a program folder of its own (Backup.log, the registry and
// the drive root live there), against the test database, on a fake clock.
class BackupTest : public teste::SistemaNoBancoDeTeste {
protected:
    // The clock starts at 10:00, past the 04:00 limit that holds back a day's full backup and
    // mirror copy. Tests about that limit set their own hour.
    BackupTest() : SistemaNoBancoDeTeste(Data::civil(hoje, QTime(10, 0))) {}

    // The order matters: the base prepares the database, then the client is looked for, then the
    // system record is filled in and handed to the backup, and the sample rows go in last through
    // that same record.
    void SetUp() override
    {
        SistemaNoBancoDeTeste::SetUp();
        // GTEST_SKIP in the base class leaves only the base's SetUp, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        if (exigeCliente) {
            const QString falta = faltaDoCliente();
            if (!falta.isEmpty())
                GTEST_SKIP() << "sem o cliente do servidor neste computador: " << falta.toStdString();
        }
        // Neither folder is created here. The backup makes them, and tests that need old files in
        // them create them first.
        sistema.Ds_PathBkpLocal = local();
        sistema.Ds_PathBkpEspelho = espelho();
        sistema.Ic_GravarLog = true;
        QDir(pasta.caminho()).mkdir(QStringLiteral("drive_c"));
        // The backup works on this same record through the pointer, so a path or a database name
        // changed later in a test takes effect on the next run.
        dal.setObVOSistema(&sistema);
        dal.MudouAndamento.conectar([this](const QString& texto) { andamento << texto; });
        // The rows hold accents, a quote, Nulls, four decimals and a negative number, so that a
        // round trip shows damage to any of these.
        executar({QStringLiteral("CREATE TABLE TesteBkp (Cd_Teste INTEGER PRIMARY KEY, Ds_Teste VARCHAR(40), "
                                 "Vl_Teste NUMERIC(19,4))"),
                  QStringLiteral("INSERT INTO TesteBkp VALUES (1, 'Pão de açúcar', 12.3456)"),
                  QStringLiteral("INSERT INTO TesteBkp VALUES (2, 'D''Ávila', NULL)"),
                  QStringLiteral("INSERT INTO TesteBkp VALUES (3, NULL, -0.5)")});
    }

    // Why this computer cannot back up the test server and restore it; empty
    // when it can.
    QString faltaDoCliente()
    {
        if (!teste::emPostgreSQL())
            return {};
        // The connection serves only to ask the server's version and is closed again under the
        // same name, since one left open would make Backup refuse to start.
        sistema.AbrirConexao(QStringLiteral("teste"));
        const int versao = ClienteDoPostgreSQL::versaoDoServidor(sistema.ConnectionDb());
        sistema.FecharConexao(QStringLiteral("teste"));
        // The lookup throws when no client fits the server, and that error's description becomes
        // the text of the skip. pg_restore is looked for as well because the tests read their
        // backups back with it.
        try {
            ClienteDoPostgreSQL::programa(QStringLiteral("pg_dump"), versao);
            ClienteDoPostgreSQL::programa(QStringLiteral("pg_restore"), versao);
        } catch (const Erro& e) {
            return e.descricao();
        }
        return {};
    }

    // Opens and closes the shared connection around the statements, so that a Backup called next
    // finds it closed.
    void executar(const QStringList& instrucoes)
    {
        sistema.AbrirConexao(QStringLiteral("teste"));
        for (const QString& sql : instrucoes)
            sistema.ConnectionDb().Execute(sql);
        sistema.FecharConexao(QStringLiteral("teste"));
    }

    void agoraE(const QTime& hora, const QDate& dia = hoje) { relogio.definir(Data::civil(dia, hora)); }

    QString local() const { return pasta.caminho() + QStringLiteral("/Bkp"); }
    QString espelho() const { return pasta.caminho() + QStringLiteral("/Espelho"); }
    QString local(const QString& nome) const { return local() + QLatin1Char('/') + nome; }
    QString espelho(const QString& nome) const { return espelho() + QLatin1Char('/') + nome; }
    QByteArray backupLog() const { return conteudo(pasta.caminho() + QStringLiteral("/Backup.log")); }

    // Reads the same program name and section the backup writes to. A key that was never stored
    // comes back as empty text, which lets a test check that nothing was recorded.
    QString registro(const QString& chave) const
    {
        return RegistroAplicacao::GetSetting(RegistroAplicacao::nomeDoPrograma(), QStringLiteral("Backup"), chave);
    }
    void gravarRegistro(const QString& chave, const QString& valor)
    {
        RegistroAplicacao::SaveSetting(RegistroAplicacao::nomeDoPrograma(), QStringLiteral("Backup"), chave, valor);
    }

    // Points the drive root at a folder inside the test's own. It is declared before the backup
    // object, so it is in place when that object is built.
    teste::VariavelDeAmbiente drive{"VEXO_DRIVE_C", pasta.caminho(QStringLiteral("drive_c"))};
    DALManutencaoBd dal;
    // Keeps growing from one run to the next within a test. Tests that look at the texts of a
    // single later run clear it first.
    QStringList andamento;
    // A test that dumps the server needs its client here.
    bool exigeCliente = true;
};

// Backups whose tests need no client of the server's version here.
class BackupSemCliente : public BackupTest {
protected:
    // The constructor is early enough, because GoogleTest calls SetUp only after the whole fixture
    // has been built.
    BackupSemCliente() { exigeCliente = false; }
};

// Takes a full backup at 10:00 and an incremental one at 15:00, then restores the file into an
// empty database. The fourth row exists only since the second run, so finding it proves that the
// incremental run wrote a complete file.
TEST_F(BackupTest, RestaurarOBackupNumBancoNovoDaAsMesmasLinhas)
{
    sistema.AbrirConexao(QStringLiteral("teste"));
    // Creates the program's own tables, so that the restore is also tried on a real schema and the
    // version in Parametro can be compared.
    CriadorBanco().criar(sistema.ConnectionDb());
    sistema.FecharConexao(QStringLiteral("teste"));
    const QString consulta = QStringLiteral("SELECT Cd_Teste, Ds_Teste, Vl_Teste FROM TesteBkp ORDER BY Cd_Teste");
    const QString versao = QStringLiteral("SELECT No_VersaoBD FROM Parametro");

    dal.Backup(false);
    // Later the same day: the incremental backup takes the day's file with
    // the new row in it.
    executar({QStringLiteral("INSERT INTO TesteBkp VALUES (4, 'Depois do completo', 1)")});
    agoraE(QTime(15, 0));
    dal.Backup(false);
    ASSERT_TRUE(andamento.contains(QStringLiteral("Concluído backup incremental")));
    // The second run replaced the file without a rename, and the first had nothing to rename, so
    // no old backup may exist.
    EXPECT_FALSE(QFile::exists(local(old)));

    teste::BancoDeTeste restaurado;
    ASSERT_TRUE(restaurado.disponivel());
    teste::restaurarBackup(local(bak), restaurado);
    const QStringList original = linhas(banco.stringConexao(), consulta);
    // Checked before the comparison, since two empty lists would be equal as well.
    ASSERT_EQ(original.size(), 4);
    EXPECT_EQ(linhas(restaurado.stringConexao(), consulta), original);
    EXPECT_EQ(linhas(restaurado.stringConexao(), versao), linhas(banco.stringConexao(), versao));
    EXPECT_TRUE(andamento.contains(QStringLiteral("Não será copiado para espelho porque isso já foi feito hoje")));
}

// The folder reaches the engine as a value, whatever its name holds.
TEST_F(BackupTest, PastaComAspasNoNomeRecebeOBackup)
{
    // The quote would end an SQL text literal and what follows would run as a statement if the
    // folder were pasted into the command.
    sistema.Ds_PathBkpLocal = pasta.caminho() + QStringLiteral("/Bkp d'Oeste'; DROP TABLE TesteBkp; --");
    dal.Backup(false);

    teste::BancoDeTeste restaurado;
    ASSERT_TRUE(restaurado.disponivel());
    teste::restaurarBackup(sistema.Ds_PathBkpLocal + QLatin1Char('/') + bak, restaurado);
    const QString consulta = QStringLiteral("SELECT Ds_Teste FROM TesteBkp ORDER BY Cd_Teste");
    EXPECT_EQ(linhas(restaurado.stringConexao(), consulta).size(), 3);
    // The source table still has its three rows, so the DROP in the folder's name was never
    // executed.
    EXPECT_EQ(linhas(banco.stringConexao(), consulta).size(), 3);
}

// A database whose name holds a percent sign and a digit is named so to
// the engine's copying client.
TEST_F(BackupTest, BancoComPorcentoNoNomeRecebeOBackup)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "an SQLite file is copied by the engine itself, named by no connection text";
    // "%1" is also the marker of QString::arg. A name placed in a text that goes through another
    // arg call would have its ending replaced.
    const QString nome = banco.nomeBanco() + QStringLiteral("_50%1");
    // PostgreSQL does not copy a template database while other sessions are connected to it.
    banco.soltarSessoes();
    // Both values go into one arg call, which replaces the markers in a single pass, so the "%1"
    // inside the new name stays as it is.
    banco.administrar({QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE %2").arg(nome, banco.nomeBanco())});
    // Drops the copied database however the test ends, including when an assertion returns early.
    // The pooled connections are emptied first, and FORCE ends the sessions that remain.
    struct Apagar {
        const teste::BancoDeTeste& banco;
        const QString& nome;
        ~Apagar()
        {
            db::ReservaPostgreSQL::esvaziar();
            banco.administrar({QStringLiteral("DROP DATABASE \"%1\" WITH (FORCE)").arg(nome)});
        }
    } apagar{banco, nome};
    // Must run before the database name is switched: the row goes to the original only. A restore
    // giving "1 2 3" then proves that the copy was backed up, while "1 2 3 4" would mean the
    // original was.
    executar({QStringLiteral("INSERT INTO TesteBkp VALUES (4, 'Original', 0)")});
    sistema.Nm_BancoDeDados = nome;
    dal.Backup(false);

    teste::BancoDeTeste restaurado;
    ASSERT_TRUE(restaurado.disponivel());
    teste::restaurarBackup(local(bak), restaurado);
    const QString consulta = QStringLiteral("SELECT Cd_Teste FROM TesteBkp ORDER BY Cd_Teste");
    EXPECT_EQ(linhas(restaurado.stringConexao(), consulta).join(u' ').toStdString(), "1 2 3");
}

// Follows a first run from start to end and fixes the exact order of its progress texts. The empty
// text at the end marks the end of the run and is part of what callers receive.
TEST_F(BackupTest, PrimeiraExecucaoCriaAsPastasEGravaOLogEORegistro)
{
    agoraE(QTime(2, 30));  // before 04:00 the mirror still gets its first copy
    dal.Backup(false);

    const QStringList esperado = {
        QStringLiteral("Iniciado 05/03/24 02:30:00"),
        QStringLiteral("Iniciado conexão com banco de dados"),
        QStringLiteral("Concluído conexão com banco de dados"),
        QStringLiteral("Criado diretório bkp local"),
        QStringLiteral("Definido tipo bkp completo porque não encontrou arquivo de backup"),
        QStringLiteral("Iniciado o backup completo"),
        QStringLiteral("Concluído backup completo"),
        QStringLiteral("Tentando copiar bkp para caminho:") + espelho(bak),
        QStringLiteral("Tentando criar caminho:") + espelho(bak),
        QStringLiteral("Criado diretório para backup espelho"),
        QStringLiteral("Iniciado copia do arquivo para o diretório de espelho (sem compactar)"),
        QStringLiteral("Concluído copia do arquivo de backup para o diretório de espelho (sem compactar)"),
        QStringLiteral("Fechado conexao com o banco de dados"),
        QString(),
    };
    EXPECT_EQ(andamento, esperado);

    // A log line is the full date and time, a dash, the text and CR LF. The final empty text is
    // logged too, as "05/03/2024 02:30:00 - " with nothing after it.
    QString log;
    for (const QString& texto : esperado)
        log += QStringLiteral("05/03/2024 02:30:00 - ") + texto + QStringLiteral("\r\n");
    EXPECT_EQ(backupLog(), Cp1252::codificar(log));
    // Checks one accented letter by its byte, E3 for "ã" in code page 1252, so the check does not
    // rest on the same encoder that built the expected log.
    EXPECT_TRUE(backupLog().contains("Iniciado conex\xE3o com banco de dados\r\n"));

    EXPECT_TRUE(QFile::exists(local(bak)));
    EXPECT_FALSE(QFile::exists(local(old)));
    EXPECT_EQ(conteudo(espelho(bak)), conteudo(local(bak)));
    EXPECT_EQ(registro(QStringLiteral("UltimoBackupCompleto")), QStringLiteral("05/03/2024 02:30:00"));
    EXPECT_EQ(registro(QStringLiteral("UltimoEspelhamentoDeBackup")), QStringLiteral("05/03/2024 02:30:00"));
    EXPECT_FALSE(aberta());
    EXPECT_EQ(sistema.ConnectionDb().ConnectionTimeout(), 15);
    EXPECT_EQ(sistema.ConnectionDb().CommandTimeout(), 600);
}

// With compression the mirror receives only the zip, identical to the local one, and its single
// entry carries the plain file name without a folder.
TEST_F(BackupTest, CopiaCompactadaTemUmaEntradaComONomeSimplesDoBackup)
{
    QDir().mkpath(local());
    // A leftover archive makes the run go through its deletion step, whose two texts are expected
    // below.
    escrever(local(zip), "arquivo velho");
    dal.Backup(true);

    const auto entradas = entradasDoZip(espelho(zip));
    ASSERT_EQ(entradas.size(), 1u);
    EXPECT_EQ(entradas[0].first, bak);
    EXPECT_EQ(entradas[0].second, conteudo(local(bak)));
    EXPECT_EQ(conteudo(espelho(zip)), conteudo(local(zip)));
    EXPECT_FALSE(QFile::exists(espelho(bak)));

    // Compares only from the creation of the mirror folder onwards. The steps before it do not
    // depend on compression and are covered by the first-run test.
    const QStringList fim = andamento.mid(andamento.indexOf(QStringLiteral("Criado diretório para backup espelho")));
    EXPECT_EQ(fim, (QStringList{
                       QStringLiteral("Criado diretório para backup espelho"),
                       QStringLiteral("Tentando Apagar arquivo compactado ") + local(zip),
                       QStringLiteral("Apagado arquivo compactado ") + local(zip),
                       QStringLiteral("Iniciando campactação do backup"),
                       QStringLiteral("Compactação concluída"),
                       QStringLiteral("Concluído campactação do backup"),
                       QStringLiteral("Iniciado cópia do arquivo de backup para o diretório de espelho (compactado)"),
                       QStringLiteral("Concluído cópia do arquivo de backup para o diretório de espelho (compactado)"),
                       QStringLiteral("Fechado conexao com o banco de dados"),
                       QString(),
                   }));
}

// The kind of backup, from the file in the local folder, the registry's date
// of the last full backup and the hour. Today is 05/03/2024.
struct CasoTipo {
    const char* nome;
    bool temBackup;          // VexoBkp.bak (and an older VexoBkp_Old.bak) in the local folder
    const char* registro;    // UltimoBackupCompleto as stored; "" missing
    QTime hora;
    const char* decisao;     // the progress text of the choice
    // When true and a backup was already there, the run must also rename that backup to the old
    // name.
    bool completo;
    // A full backup stores the current time and an incremental one leaves the date alone. The case
    // with a date in the future is the exception: it runs full, yet the later date stays.
    const char* registroDepois;
};

// A missing file forces a full backup whatever the date says. Otherwise the whole date is
// compared: 05/02 against 05/03 is a new day although both are day 5. On a new day the hour
// decides: 02:30 stays incremental and 04:00 exactly is already full. A stored date that is absent
// or unreadable counts as the zero date, shown as 30/12/99 00:00:00, and so leads to a full
// backup.
const CasoTipo casosTipo[] = {
    {"SemArquivoDeBackup", false, "05/03/2024 08:00:00", QTime(10, 0),
     "Definido tipo bkp completo porque não encontrou arquivo de backup", true, "05/03/2024 10:00:00"},
    {"MesmoDia", true, "05/03/2024 04:10:05", QTime(10, 0),
     "Definido tipo bkp incremental, dia atual igual ao dia do último bkp, último bkp completo 05/03/24 04:10:05",
     false, "05/03/2024 04:10:05"},
    {"DiaNovoAntesDas4", true, "04/03/2024 09:00:00", QTime(2, 30),
     "Definido tipo bkp incremental, hora menor que 4, último bkp completo em 04/03/24", false,
     "04/03/2024 09:00:00"},
    {"DiaNovoAs4", true, "04/03/2024 09:00:00", QTime(4, 0),
     "Definido tipo bkp completo, último backup completo 04/03/24 09:00:00", true, "05/03/2024 04:00:00"},
    {"MesmoDiaDoMesAnterior", true, "05/02/2024 10:00:00", QTime(10, 0),
     "Definido tipo bkp completo, último backup completo 05/02/24 10:00:00", true, "05/03/2024 10:00:00"},
    {"RegistroAusente", true, "", QTime(9, 0),
     "Definido tipo bkp completo, último backup completo 30/12/99 00:00:00", true, "05/03/2024 09:00:00"},
    {"RegistroIlegivel", true, "ontem", QTime(9, 0),
     "Definido tipo bkp completo, último backup completo 30/12/99 00:00:00", true, "05/03/2024 09:00:00"},
    {"RegistroNoFuturoFica", true, "06/03/2024 10:00:00", QTime(9, 0),
     "Definido tipo bkp completo, último backup completo 06/03/24 10:00:00", true, "06/03/2024 10:00:00"},
};

// GoogleTest finds this through the type's namespace, so it has to stay beside the struct. Without
// it a failure would print the struct's bytes.
void PrintTo(const CasoTipo& c, std::ostream* os)
{
    *os << c.nome;
}

class TipoDeBackup : public BackupTest, public ::testing::WithParamInterface<CasoTipo> {};

// Runs one row of the table above and checks the choice three ways: by the progress texts, by the
// stored date and by which content ended up in which file.
TEST_P(TipoDeBackup, EscolheOTipoPeloArquivoPelaDataEPelaHora)
{
    const CasoTipo& c = GetParam();
    // Without a mirror path the mirror plays no part, and only the kind of backup is under test.
    sistema.Ds_PathBkpEspelho.clear();
    if (c.temBackup) {
        QDir().mkpath(local());
        // The two files get different contents, so the checks below can tell a renamed file from
        // an untouched one.
        escrever(local(bak), "backup de antes");
        escrever(local(old), "backup antigo");
    }
    // An empty value means the key is left unwritten, which is different from storing an empty
    // text.
    if (*c.registro)
        gravarRegistro(QStringLiteral("UltimoBackupCompleto"), QString::fromUtf8(c.registro));
    agoraE(c.hora);

    dal.Backup(false);

    EXPECT_TRUE(andamento.contains(QString::fromUtf8(c.decisao))) << andamento.join(u'\n').toStdString();
    EXPECT_EQ(andamento.contains(QStringLiteral("Iniciado o backup completo")), c.completo);
    EXPECT_EQ(andamento.contains(QStringLiteral("Iniciado o backup incremental")), !c.completo);
    EXPECT_EQ(registro(QStringLiteral("UltimoBackupCompleto")), QString::fromUtf8(c.registroDepois));
    const QByteArray novo = conteudo(local(bak));
    EXPECT_FALSE(novo.isEmpty());
    // Both kinds replace the current file, so the earlier content must be gone even after an
    // incremental run.
    EXPECT_NE(novo, "backup de antes");
    if (c.temBackup) {
        // After a full run the old name holds the backup just displaced. After an incremental one
        // it still holds what it had.
        EXPECT_EQ(conteudo(local(old)), c.completo ? QByteArray("backup de antes") : QByteArray("backup antigo"));
    }
    EXPECT_EQ(andamento.contains(QStringLiteral("Renomeado backup atual para backup antigo")),
              c.temBackup && c.completo);
}

// The row's name becomes part of the test name, where GoogleTest accepts only ASCII letters,
// digits and underscores and no repeats.
INSTANTIATE_TEST_SUITE_P(Casos, TipoDeBackup, ::testing::ValuesIn(casosTipo),
                         [](const auto& info) { return std::string(info.param.nome); });

// Whether the mirror gets a copy. Today is 05/03/2024.
struct CasoEspelho {
    const char* nome;
    bool compactar;
    bool semCaminho;         // Ds_PathBkpEspelho empty
    const char* copiaAntes;  // the copy already in the mirror (the drive root without a path); "" none
    const char* registro;    // UltimoEspelhamentoDeBackup as stored
    QTime hora;
    const char* recusa;      // the progress text that skips the copy; nullptr when it is made
};

// The copy is skipped when one of the same format is already there and either the stored date is
// today or the hour is below 4. In "SoOutroTipoNoEspelho" both hold, at 02:30 with today's date,
// but the run wants a zip and finds only a bak, so it copies. At 04:00 exactly the hour no longer
// holds it back. With no path nothing is copied, and a bak in the drive root only changes the text
// of the refusal.
const CasoEspelho casosEspelho[] = {
    {"JaCopiadoHoje", false, false, "VexoBkp.bak", "05/03/2024 04:30:00", QTime(10, 0),
     "Não será copiado para espelho porque isso já foi feito hoje"},
    {"AntesDas4", false, false, "VexoBkp.bak", "04/03/2024 10:00:00", QTime(2, 30),
     "Não será copiado para espelho porque a hora atual é menor que 4"},
    {"PrimeiraDoDia", false, false, "VexoBkp.bak", "04/03/2024 10:00:00", QTime(4, 0), nullptr},
    {"SoOutroTipoNoEspelho", true, false, "VexoBkp.bak", "05/03/2024 00:30:00", QTime(2, 30), nullptr},
    {"EspelhoVazioAntesDas4", false, false, "", "05/03/2024 00:30:00", QTime(2, 30), nullptr},
    {"SemCaminho", false, true, "", "04/03/2024 10:00:00", QTime(10, 0),
     "Não foi configurado diretório de espelho do Bkp"},
    {"SemCaminhoComCopiaNaRaiz", false, true, "VexoBkp.bak", "04/03/2024 10:00:00", QTime(10, 0),
     "Não será copiado para espelho porque não foi configurado o caminho"},
};

void PrintTo(const CasoEspelho& c, std::ostream* os)
{
    *os << c.nome;
}

class Espelhamento : public BackupTest, public ::testing::WithParamInterface<CasoEspelho> {};

// Checks both outcomes of a row. A refusal must leave the earlier copy and the stored date alone,
// while a copy must match the local file and store the current time.
TEST_P(Espelhamento, CopiaParaOEspelhoUmaVezPorDia)
{
    const CasoEspelho& c = GetParam();
    // With no mirror path the backup looks for an earlier copy in the drive root, which here is
    // the folder behind VEXO_DRIVE_C.
    const QString pastaDaCopia = c.semCaminho ? pasta.caminho() + QStringLiteral("/drive_c") : espelho();
    if (c.semCaminho)
        sistema.Ds_PathBkpEspelho.clear();
    QDir().mkpath(pastaDaCopia);
    // The file is dated today at 00:00, so the removal of old copies does not take it away before
    // the decision under test.
    if (*c.copiaAntes)
        escrever(pastaDaCopia + QLatin1Char('/') + QString::fromUtf8(c.copiaAntes), "copia de antes",
                 Data::civil(hoje, QTime(0, 0)));
    gravarRegistro(QStringLiteral("UltimoEspelhamentoDeBackup"), QString::fromUtf8(c.registro));
    agoraE(c.hora);

    dal.Backup(c.compactar);

    EXPECT_EQ(andamento.last(), QString());
    const QString copia = espelho(c.compactar ? zip : bak);
    if (c.recusa) {
        EXPECT_TRUE(andamento.contains(QString::fromUtf8(c.recusa))) << andamento.join(u'\n').toStdString();
        EXPECT_FALSE(andamento.join(u'\n').contains(QStringLiteral("Tentando copiar")));
        EXPECT_EQ(registro(QStringLiteral("UltimoEspelhamentoDeBackup")), QString::fromUtf8(c.registro));
        if (*c.copiaAntes) {
            EXPECT_EQ(conteudo(pastaDaCopia + QLatin1Char('/') + QString::fromUtf8(c.copiaAntes)), "copia de antes");
        }
        // What follows holds only for a run that copied.
        return;
    }
    EXPECT_EQ(conteudo(copia), conteudo(local(c.compactar ? zip : bak)));
    EXPECT_EQ(registro(QStringLiteral("UltimoEspelhamentoDeBackup")),
              Data::civil(hoje, c.hora).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

INSTANTIATE_TEST_SUITE_P(Casos, Espelhamento, ::testing::ValuesIn(casosEspelho),
                         [](const auto& info) { return std::string(info.param.nome); });

// Age is counted in calendar days, not hours. At 10:00 on 05/03 the zip from 03/03 23:59 is 34
// hours and 1 minute old and goes, while the bak from 04/03 00:01 is 33 hours and 59 minutes old
// and stays. A file with another name is kept even at ten days.
TEST_F(BackupTest, CopiasDeDoisDiasAtrasSaemDoEspelhoEORestoFica)
{
    QDir().mkpath(espelho());
    escrever(espelho(zip), "anteontem", Data::civil(hoje.addDays(-2), QTime(23, 59)));
    escrever(espelho(bak), "ontem", Data::civil(hoje.addDays(-1), QTime(0, 1)));
    escrever(espelho(QStringLiteral("outro.txt")), "outro", Data::civil(hoje.addDays(-10), QTime(8, 0)));

    dal.Backup(true);

    EXPECT_EQ(andamento.count(QStringLiteral("Tentando Apagar arquivo antigo de backup")), 1);
    EXPECT_EQ(andamento.count(QStringLiteral("Apagado arquivo antigo de backup")), 1);
    EXPECT_EQ(conteudo(espelho(zip)), conteudo(local(zip)));
    // This run mirrors only the zip, so yesterday's bak is neither replaced nor removed.
    EXPECT_EQ(conteudo(espelho(bak)), "ontem");
    EXPECT_EQ(conteudo(espelho(QStringLiteral("outro.txt"))), "outro");
}

TEST_F(BackupTest, CopiaAntigaSomenteLeituraNoEspelhoFalhaAExecucao)
{
    QDir().mkpath(espelho());
    escrever(espelho(bak), "anteontem", Data::civil(hoje.addDays(-3), QTime(8, 0)));
    // On Linux a file's own mode does not prevent its removal, which depends on the folder. The
    // expected refusal therefore has to come from the backup itself.
    QFile::setPermissions(espelho(bak), QFile::ReadOwner);

    const Erro e = erroDe([&] { dal.Backup(false); });

    EXPECT_EQ(e.numero(), ErroNumero::PermissaoNegada);
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALManutencaoBd.Backup"));
    EXPECT_EQ(conteudo(espelho(bak)), "anteontem");
    // The failure cuts the run at this step, with neither the closing text nor the empty one after
    // it. The connection is closed all the same.
    EXPECT_EQ(andamento.last(), QStringLiteral("Tentando Apagar arquivo antigo de backup"));
    EXPECT_FALSE(aberta());
}

// A folder that cannot be made (its parent is missing) ends the run as the
// normal end does, then reaches the caller as error 76.
TEST_F(BackupTest, PastaQueNaoPodeSerCriadaTerminaAExecucaoComErro76)
{
    struct Caso {
        const char* nome;
        QString local, espelho;
        bool backupFeito;
    };
    // Two levels are missing, so creating just the last folder of the path cannot succeed.
    const QString semPai = pasta.caminho() + QStringLiteral("/nao/existe");
    // In the first case the local folder fails and no backup is made. In the second the backup is
    // already on disk when the mirror folder fails, and it has to stay there.
    for (const Caso& c : {Caso{"local", semPai + QStringLiteral("/Bkp"), espelho(), false},
                          Caso{"espelho", local(), semPai + QStringLiteral("/Espelho"), true}}) {
        SCOPED_TRACE(c.nome);
        andamento.clear();
        // Clears what an earlier pass may have left, so that a backup found at the end belongs to
        // this one.
        QDir(local()).removeRecursively();
        sistema.Ds_PathBkpLocal = c.local;
        sistema.Ds_PathBkpEspelho = c.espelho;

        const Erro e = erroDe([&] { dal.Backup(false); });

        EXPECT_EQ(e.numero(), ErroNumero::CaminhoNaoEncontrado);
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALManutencaoBd.Backup"))) << e.fonte().toStdString();
        EXPECT_EQ(andamento.mid(andamento.size() - 3),
                  (QStringList{QStringLiteral("Erro na criação do diretório de backup ") + c.local,
                               QStringLiteral("Fechado conexao com o banco de dados"), QString()}));
        EXPECT_EQ(QFile::exists(local(bak)), c.backupFeito);
        EXPECT_FALSE(aberta());
    }
}

TEST_F(BackupTest, EspelhoSemPermissaoDeEscritaFalhaComErro70)
{
    QDir().mkpath(espelho());
    teste::PastaSemEscrita travada(espelho());
    // Permission bits do not bind root, and some file systems ignore them. The copy would then
    // succeed and there would be no refusal to test.
    if (!travada.recusaEscrita())
        GTEST_SKIP() << "o sistema de arquivos não recusa a escrita";

    const Erro e = erroDe([&] { dal.Backup(false); });

    EXPECT_EQ(e.numero(), ErroNumero::PermissaoNegada);
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALManutencaoBd.Backup"));
    // The run stops right at the copy, after the local backup was finished, so that file must
    // survive and the connection must be closed.
    EXPECT_EQ(andamento.last(),
              QStringLiteral("Iniciado copia do arquivo para o diretório de espelho (sem compactar)"));
    EXPECT_TRUE(QFile::exists(local(bak)));
    EXPECT_FALSE(aberta());
}

// The refusal comes while connecting, before any folder is made, which is why this test needs no
// client programs. The connection stays open under the name of the operation that opened it, and
// only that name is used to close it.
TEST_F(BackupSemCliente, ConexaoAbertaPorOutraOperacaoRecusaOBackupAntesDeComecar)
{
    sistema.AbrirConexao(QStringLiteral("Outra.Operacao"));

    const Erro e = erroDe([&] { dal.Backup(false); });

    EXPECT_EQ(e.numero(), ErroNumero::ObjetoAberto);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALManutencaoBd.Backup"))) << e.fonte().toStdString();
    EXPECT_EQ(andamento.last(), QStringLiteral("Iniciado conexão com banco de dados"));
    EXPECT_FALSE(QDir(local()).exists());
    EXPECT_TRUE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("Outra.Operacao"));
    sistema.FecharConexao(QStringLiteral("Outra.Operacao"));
}

// Where this computer has only clients older than the server, the backup is
// refused in words before it writes anything: the folders, the day's and the
// old backup, the mirror's copy and the registry stay as they were. Once the
// server's client is installed, the same run makes the backup.
TEST_F(BackupSemCliente, SemOClienteDaVersaoDoServidorNadaEhGravadoAteQueSejaInstalado)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the engine itself copies an SQLite file";
    // "18.7", "15.18 (Debian 15.18-0+deb12u1)": the server's own words.
    const QString versao = linhas(banco.stringConexao(), QStringLiteral("SELECT current_setting('server_version')"))
                               .value(0)
                               .section(u' ', 0, 0);
    // For a server "15.18" this gives major 15 and an older client of 14, installed below as
    // "14.3".
    const QString major = versao.section(u'.', 0, 0);
    const QString anterior = QString::number(major.toInt() - 1);
    teste::ClientesFalsosDoPostgreSQL falsos;
    ClienteDoPostgreSQL::definirPastaDasVersoes(falsos.pastaDasVersoes());
    // The folder setting is static and would reach later tests, so it is put back however this one
    // ends. Being declared after the fake clients, this object is destroyed before them.
    struct Devolver {
        ~Devolver() { ClienteDoPostgreSQL::definirPastaDasVersoes({}); }
    } devolver;
    falsos.naPasta(anterior, QStringLiteral("pg_dump"), anterior + QStringLiteral(".3"));
    const QString ontem = QStringLiteral("04/03/2024 09:00:00");

    // The pass without files must come first, since it expects the folders not to exist and the
    // second pass creates them.
    for (const bool backupDeOntem : {false, true}) {
        SCOPED_TRACE(backupDeOntem ? "backup de ontem" : "primeira execução");
        andamento.clear();
        if (backupDeOntem) {
            QDir().mkpath(local());
            QDir().mkpath(espelho());
            escrever(local(bak), "backup de ontem");
            escrever(local(old), "backup antigo");
            escrever(espelho(bak), "copia de ontem", Data::civil(hoje.addDays(-1), QTime(9, 0)));
            // With yesterday's dates and the clock at 10:00, a full backup and a mirror copy are
            // both due. Unchanged files therefore show that the refusal came before any rename or
            // removal.
            gravarRegistro(QStringLiteral("UltimoBackupCompleto"), ontem);
            gravarRegistro(QStringLiteral("UltimoEspelhamentoDeBackup"), ontem);
        }

        const Erro e = erroDe([&] { dal.Backup(false); });

        EXPECT_EQ(e.numero(), ErroNumero::ArquivoNaoEncontrado);
        EXPECT_EQ(e.descricao().toStdString(),
                  QStringLiteral("O servidor PostgreSQL é da versão %1, mas o pg_dump mais novo deste computador é o "
                                 "da versão %2; é preciso o da versão do servidor ou de uma mais nova: instale o "
                                 "pacote postgresql-client-%3 (apt install postgresql-client-%3). Nada foi gravado.")
                      .arg(versao, anterior, major)
                      .toStdString());
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALManutencaoBd.Backup"))) << e.fonte().toStdString();
        // The last text is the one about the connection, so the client is checked before the
        // folders are created and before the kind of backup is chosen.
        EXPECT_EQ(andamento.last().toStdString(), "Concluído conexão com banco de dados");
        EXPECT_FALSE(aberta());
        const QString registrado = backupDeOntem ? ontem : QString();
        EXPECT_EQ(registro(QStringLiteral("UltimoBackupCompleto")), registrado);
        EXPECT_EQ(registro(QStringLiteral("UltimoEspelhamentoDeBackup")), registrado);
        if (!backupDeOntem) {
            EXPECT_FALSE(QDir(local()).exists());
            EXPECT_FALSE(QDir(espelho()).exists());
            continue;
        }
        EXPECT_EQ(QDir(local()).entryList(QDir::Files).join(u' ').toStdString(), "VexoBkp.bak VexoBkp_Old.bak");
        EXPECT_EQ(conteudo(local(bak)), "backup de ontem");
        EXPECT_EQ(conteudo(local(old)), "backup antigo");
        EXPECT_EQ(QDir(espelho()).entryList(QDir::Files).join(u' ').toStdString(), "VexoBkp.bak");
        EXPECT_EQ(conteudo(espelho(bak)), "copia de ontem");
    }

    // The state of the second pass is still in place, so this run finds yesterday's backup, moves
    // it to the old name and makes a full one.
    falsos.naPasta(major, QStringLiteral("pg_dump"), versao);
    dal.Backup(false);
    // The fake client's output is its own name and version, so the file's content tells which
    // client was run.
    const QByteArray copia = (QStringLiteral("pg_dump ") + versao).toUtf8();
    EXPECT_EQ(conteudo(local(bak)), copia);
    EXPECT_EQ(conteudo(local(old)), "backup de ontem");
    EXPECT_EQ(conteudo(espelho(bak)), copia);
    EXPECT_EQ(registro(QStringLiteral("UltimoBackupCompleto")), QStringLiteral("05/03/2024 10:00:00"));
}

// Turning the log off suppresses only the file. The run still sends 14 texts, as many as the list
// in the first-run test, ending with the empty one.
TEST_F(BackupTest, SemLogOsEventosContinuam)
{
    sistema.Ic_GravarLog = false;
    dal.Backup(false);
    EXPECT_FALSE(QFile::exists(pasta.caminho() + QStringLiteral("/Backup.log")));
    EXPECT_EQ(andamento.size(), 14);
    EXPECT_EQ(andamento.last(), QString());
}

}  // namespace
