/*
 * Exercises the atomic save and the rename on real files, using the hook to stop a save just
 * before its rename. The tests then look at what is left in the folder: the old file, the
 * temporary, or the new file alone. The hook is global to the process, so it is set only through a
 * scoped object whose end clears it before the next normal save.
 */
#include "ArquivoIni.h"
#include "GravacaoAtomica.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The hook for as long as it lives.
class Interrupcao {
public:
    explicit Interrupcao(GravacaoAtomica::Gancho g) { GravacaoAtomica::definirGanchoAntesDeRenomear(std::move(g)); }
    // Clearing in the destructor also covers a test that leaves early on a failed ASSERT;
    // otherwise later saves would stop too.
    ~Interrupcao() { GravacaoAtomica::definirGanchoAntesDeRenomear({}); }
};

}  // namespace

TEST(GravacaoAtomica, InterrompidaAntesDeRenomearDeixaOArquivoAntigoInteiro)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("Vexo.ini"));
    const QByteArray antigo = "[Persistencia]\r\nCursor=3\r\nLockType=3\r\n";
    ASSERT_TRUE(GravacaoAtomica::gravar(caminho, antigo));

    // Declared outside the block because the hook fills it by reference and it is checked after
    // the hook is gone.
    QByteArray noTemporario;
    {
        Interrupcao crash([&](const QString& temporario) {
            noTemporario = ler(temporario);  // already whole and synced when the crash comes
            return false;
        });
        ArquivoIni ini(caminho);
        ini.carregar();
        ini.definir(u"Persistencia", u"Cursor", u"1");
        ini.definir(u"Backup", u"Ds_PathBkpLocal", QString(200, u'x'));
        EXPECT_FALSE(ini.salvar());
        EXPECT_FALSE(ini.motivo().isEmpty());
    }
    EXPECT_EQ(ler(caminho), antigo);
    // The edit did reach the temporary, so the old content above is due to the stopped rename and
    // not to an unchanged document.
    EXPECT_TRUE(noTemporario.startsWith("[Persistencia]\r\nCursor=1\r\n"));
    EXPECT_TRUE(noTemporario.endsWith(QByteArray(200, 'x') + "\r\n"));

    // A new object is needed, since the first one still holds the unsaved edits in memory.
    ArquivoIni depois(caminho);
    EXPECT_EQ(depois.carregar(), ArquivoIni::Estado::Lido);
    EXPECT_EQ(depois.ler(u"Persistencia", u"Cursor"), QStringLiteral("3"));
}

TEST(GravacaoAtomica, SubstituiInteiroEGuardaAsPermissoes)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("Source"));
    // 1000 bytes are followed by 10, so any remainder of the longer content would show in the
    // comparison.
    ASSERT_TRUE(GravacaoAtomica::gravar(caminho, QByteArray(1000, 'a')));
    // Group write is not in the 0644 given to new files, so keeping it proves that the permissions
    // were copied.
    const auto permissoes = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                            | QFileDevice::WriteGroup;
    QFile::setPermissions(caminho, permissoes);
    ASSERT_TRUE(GravacaoAtomica::gravar(caminho, "servidor\r\n"));
    EXPECT_EQ(ler(caminho), QByteArray("servidor\r\n"));
    // Qt also reports the current user's rights in the 0x0700 bits, which the mask leaves out.
    EXPECT_EQ(QFile::permissions(caminho) & QFileDevice::Permissions(0x7077), permissoes);  // owner, group, other
    // Hidden files are listed because the temporary's name starts with a dot.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Source")});

    // through a link the linked file is replaced and the link stays
    const QString link = pasta.filePath(QStringLiteral("Link"));
    ASSERT_TRUE(QFile::link(caminho, link));
    ASSERT_TRUE(GravacaoAtomica::gravar(link, "outro\r\n"));
    // Had the rename acted on the link's own name, a plain file would now stand in its place.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ler(caminho), QByteArray("outro\r\n"));
}

TEST(GravacaoAtomica, PastaAusenteDaMotivo)
{
    QTemporaryDir pasta;
    QString motivo;
    // The failure comes from opening the temporary, before any byte is written.
    EXPECT_FALSE(GravacaoAtomica::gravar(pasta.filePath(QStringLiteral("falta/Vexo.ini")), "x", &motivo));
    EXPECT_FALSE(motivo.isEmpty());
}

// Sparing the folder's sync spares nothing of the content's: in either mode a
// crash before the rename leaves the old file whole beside a whole
// temporary, and a save replaces the file with nothing left behind.
TEST(GravacaoAtomica, SemSincronizarAPastaOConteudoSegueInteiro)
{
    for (const auto modo : {GravacaoAtomica::Pasta::Sincronizada, GravacaoAtomica::Pasta::SemSincronizar}) {
        SCOPED_TRACE(static_cast<int>(modo));
        // A new folder for each mode keeps the listing at the end free of the other mode's files.
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("Hidrax.ini"));
        ASSERT_TRUE(GravacaoAtomica::gravar(caminho, "[Execucao]\r\nUltimaExecucao=1\r\n", nullptr, modo));
        QString temporario;
        {
            Interrupcao crash([&](const QString& t) {
                temporario = t;
                return false;
            });
            EXPECT_FALSE(GravacaoAtomica::gravar(caminho, "[Execucao]\r\nUltimaExecucao=2\r\n", nullptr, modo));
        }
        EXPECT_EQ(ler(caminho), QByteArray("[Execucao]\r\nUltimaExecucao=1\r\n"));
        EXPECT_EQ(ler(temporario), QByteArray("[Execucao]\r\nUltimaExecucao=2\r\n"));
        // A stopped save leaves its temporary for good, so it is removed by hand; otherwise the
        // last listing would hold two names.
        QFile::remove(temporario);
        ASSERT_TRUE(GravacaoAtomica::gravar(caminho, "[Execucao]\r\nUltimaExecucao=3\r\n", nullptr, modo));
        EXPECT_EQ(ler(caminho), QByteArray("[Execucao]\r\nUltimaExecucao=3\r\n"));
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Hidrax.ini")});
    }
}

// A rename gives the file the new name whole; a file already under it is
// kept byte for byte and the rename refused, the file keeping its old name;
// a missing file is refused with the system's reason.
TEST(GravacaoAtomica, RenomearNuncaSubstituiOutroArquivo)
{
    // Each row states which files exist beforehand; the checks below derive the expected result
    // from these flags.
    const struct {
        const char* caso;
        bool destinoExiste;
        bool origemExiste;
        bool renomeia;
    } casos[] = {
        {"destino livre", false, true, true},
        {"destino ocupado", true, true, false},
        {"origem ausente", false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir pasta;
        const QString origem = pasta.filePath(QStringLiteral("Vexo.db.preparo"));
        const QString destino = pasta.filePath(QStringLiteral("Vexo.db"));
        if (c.origemExiste) {
            ASSERT_TRUE(GravacaoAtomica::gravar(origem, "novo"));
        }
        if (c.destinoExiste) {
            ASSERT_TRUE(GravacaoAtomica::gravar(destino, "outro"));
        }
        QString motivo;
        EXPECT_EQ(GravacaoAtomica::renomear(origem, destino, &motivo), c.renomeia);
        EXPECT_EQ(motivo.isEmpty(), c.renomeia) << motivo.toStdString();
        // ler() gives an empty array for a missing file, which is what the row without either file
        // expects.
        EXPECT_EQ(ler(destino), c.renomeia ? QByteArray("novo") : c.destinoExiste ? QByteArray("outro") : QByteArray());
        // The old name remains only where the file existed and the rename was refused.
        EXPECT_EQ(QFile::exists(origem), c.origemExiste && !c.renomeia);
        if (c.destinoExiste) {
            // Only the refusal for an occupied name puts the destination's path in the reason.
            EXPECT_TRUE(motivo.contains(destino)) << motivo.toStdString();
        }
    }
}
