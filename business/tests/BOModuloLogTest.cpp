/*
 * Tests the three log writers of BOModulo, comparing files byte by byte in a temporary program
 * folder. GravaLogEMostraErro shows an error box when asked and then appends a record to a named
 * file; GravaLogAutomacao and GravaLogSage append lines to a file named after the day. The clock
 * is faked so that stamps and file names are known, and the message box is replaced so that no
 * window opens. A recurring rule is that logging must not raise an error itself, whether the
 * folder is missing, the file cannot be opened or the box fails.
 */
#include "BOModuloLog.h"
#include "BOSistema.h"
#include "CaixaMensagemRoteirizada.h"
#include "Data.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "TituloDoPrograma.h"
#include "Variant.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using teste::CaixaMensagemRoteirizada;
using teste::PastaDeProgramaTemporaria;

// As a signed 32-bit number this is negative, and the log writes it in decimal: -2147219871.
constexpr int32_t naoEncontrado = static_cast<int32_t>(0x80040661);
constexpr int32_t falhaDeAutenticacao = static_cast<int32_t>(0x80040E4D);
const QString semConexao = QStringLiteral("Erro na conexão com o banco de dados");

// A file that cannot be opened reads as empty, so a missing log appears as a failed comparison
// with the expected bytes.
QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One record as it must stand in the file: four labelled lines ended by CR LF, then two empty
// ones. erro carries the number and the description joined by a hyphen.
QByteArray registro(const char* data, const char* erro, const char* fonte)
{
    return QByteArray("Data....:") + data + "\r\n"
           + "Arquivo.:Melvane\r\n"
           + "Erro....:" + erro + "\r\n"
           + "Fonte...:" + fonte + "\r\n"
           + "\r\n\r\n";
}

// Keeps the source and the remaining arguments fixed, so the tests vary just the number, the
// description, the box and the file.
void gravarErro(int32_t numero, const QString& descricao, bool mostrar, const QString& arquivo = QStringLiteral("Melvane.log"))
{
    BOModulo::GravaLogEMostraErro(numero, descricao, QStringLiteral("BOTEF.ATV -> BOTEF.ATV, "),
                                  QStringLiteral("ATV"), mostrar, arquivo, Variant(int32_t(0)));
}

// A box that notes whether the record was already written when it showed.
class CaixaQueOlhaOLog : public CaixaMensagem {
public:
    // Installs itself as the current box and remembers the one it replaced. The public fields are
    // declared first, so they are ready before the box can be called.
    explicit CaixaQueOlhaOLog(QString arquivo) : m_arquivo(std::move(arquivo)), m_anterior(instalar(this)) {}
    // Puts the previous box back. Boxes installed one over another must therefore go in reverse
    // order, as local variables do.
    ~CaixaQueOlhaOLog() override { instalar(m_anterior); }
    // A copy would also restore the previous box when destroyed, while the original still counted
    // on being installed.
    CaixaQueOlhaOLog(const CaixaQueOlhaOLog&) = delete;
    CaixaQueOlhaOLog& operator=(const CaixaQueOlhaOLog&) = delete;

    QStringList textos;
    bool logJaExistia = false;

protected:
    RespostaMsgBox exibir(const QString& texto, const QString&, BotoesMsgBox, IconeMsgBox, BotaoPadraoMsgBox) override
    {
        textos << texto;
        // Looks at the disk at the moment of showing; checking after the call could not tell which
        // came first.
        logJaExistia = QFile::exists(m_arquivo);
        return vbOK;
    }

private:
    QString m_arquivo;
    CaixaMensagem* m_anterior;
};

}  // namespace

TEST(GravaLogEMostraErro, MesmoArquivoAtravesDosDiasCadaRegistroComDuasLinhasVazias)
{
    PastaDeProgramaTemporaria pasta;
    CaixaMensagemRoteirizada caixa;  // no box expected
    RelogioFalso relogio(Data::civil(QDate(2026, 12, 16), QTime(9, 5, 7, 800)));
    gravarErro(naoEncontrado, QStringLiteral("Cartão não encontrado"), false);
    // A new day, yet the name was given by the caller, so both records must end up in the same
    // file.
    relogio.definir(Data::civil(QDate(2026, 12, 17), QTime(23, 0, 1)));
    gravarErro(5, QStringLiteral("Invalid procedure call"), false);

    EXPECT_EQ(QDir(pasta.logErros()).entryList(QDir::Files), QStringList{QStringLiteral("Melvane.log")});
    // Text is written with one byte per character, ã as E3. The 800 milliseconds are cut off, not
    // rounded up to 09:05:08.
    EXPECT_EQ(lerArquivo(pasta.logErros() + QStringLiteral("/Melvane.log")),
              registro("16/12/2026 09:05:07", "-2147219871-Cart\xE3o n\xE3o encontrado", "BOTEF.ATV -> BOTEF.ATV, ")
                  + registro("17/12/2026 23:00:01", "5-Invalid procedure call", "BOTEF.ATV -> BOTEF.ATV, "));
}

TEST(GravaLogEMostraErro, FalhaDeAutenticacaoMostradaEmPalavrasERegistradaComoVeio)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio(Data::civil(QDate(2026, 12, 16), QTime(9, 5, 7)));
    CaixaMensagemRoteirizada caixa;
    // For the authentication failure the box shows the fixed text about the connection; the other
    // error shows its own description.
    caixa.esperar({semConexao, TituloDoPrograma::atual(), vbOKOnly, vbCritical}, vbOK);
    caixa.esperar({QStringLiteral("Tempo esgotado"), TituloDoPrograma::atual(), vbOKOnly, vbCritical}, vbOK);
    gravarErro(falhaDeAutenticacao, QStringLiteral("Login failed for user 'vexo'"), true, QStringLiteral("Vexo.log"));
    gravarErro(naoEncontrado, QStringLiteral("Tempo esgotado"), true, QStringLiteral("Vexo.log"));

    // The log keeps the original description of the login failure, which the box hid from the
    // user.
    EXPECT_EQ(lerArquivo(pasta.logErros() + QStringLiteral("/Vexo.log")),
              registro("16/12/2026 09:05:07", "-2147217843-Login failed for user 'vexo'", "BOTEF.ATV -> BOTEF.ATV, ")
                  + registro("16/12/2026 09:05:07", "-2147219871-Tempo esgotado", "BOTEF.ATV -> BOTEF.ATV, "));
}

TEST(GravaLogEMostraErro, RegistraSoDepoisQueACaixaFecha)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio;
    CaixaQueOlhaOLog caixa(pasta.logErros() + QStringLiteral("/Melvane.log"));
    gravarErro(naoEncontrado, QStringLiteral("X"), true);
    EXPECT_EQ(caixa.textos, QStringList{QStringLiteral("X")});
    EXPECT_FALSE(caixa.logJaExistia);
    EXPECT_TRUE(QFile::exists(pasta.logErros() + QStringLiteral("/Melvane.log")));
}

TEST(GravaLogEMostraErro, SemAPastaMostraACaixaENaoGravaNada)
{
    // Without the log folder there is nowhere to write, but the user must still see the box, and
    // the folder is not created on the way.
    PastaDeProgramaTemporaria pasta(false);
    RelogioFalso relogio;
    CaixaMensagemRoteirizada caixa;
    caixa.esperar({semConexao, TituloDoPrograma::atual(), vbOKOnly, vbCritical}, vbOK);
    EXPECT_NO_THROW(gravarErro(falhaDeAutenticacao, QStringLiteral("Login failed"), true));
    EXPECT_TRUE(QDir(pasta.caminho()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QDir(pasta.logErros()).exists());
}

TEST(GravaLogEMostraErro, CaixaQueFalhaNaoImpedeORegistro)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio(Data::civil(QDate(2026, 1, 2), QTime(3, 4, 5)));
    CaixaMensagem* anterior = CaixaMensagem::instalar(nullptr);  // showing raises 91
    EXPECT_NO_THROW(gravarErro(7, QStringLiteral("Memória insuficiente"), true));
    // The installed box is shared by the whole program, so it goes back before the checks and
    // later tests find it in place.
    CaixaMensagem::instalar(anterior);
    EXPECT_EQ(lerArquivo(pasta.logErros() + QStringLiteral("/Melvane.log")),
              registro("02/01/2026 03:04:05", "7-Mem\xF3ria insuficiente", "BOTEF.ATV -> BOTEF.ATV, "));
}

TEST(GravaLogEMostraErro, ArquivoQueNaoSeAbreNaoFalha)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio;
    CaixaMensagemRoteirizada caixa;
    // Opening the file for writing fails because a folder has its name, and it must still be a
    // folder afterwards.
    QDir(pasta.logErros()).mkdir(QStringLiteral("Melvane.log"));  // a folder in the file's place
    EXPECT_NO_THROW(gravarErro(7, QStringLiteral("X"), false));
    EXPECT_TRUE(QFileInfo(pasta.logErros() + QStringLiteral("/Melvane.log")).isDir());
}

TEST(GravaLogAutomacao, UmArquivoPorDiaSemExtensaoComATextoComoVeio)
{
    PastaDeProgramaTemporaria pasta;
    // The test has to make this folder: the routine does not create it, as the next test shows.
    QDir(pasta.caminho()).mkdir(QStringLiteral("LogAutomacao"));
    RelogioFalso relogio(Data::civil(QDate(2026, 12, 16), QTime(23, 59, 59, 900)));
    BOModulo::GravaLogAutomacao(QStringLiteral("  Bico 03: 12,345 L  "));
    BOModulo::GravaLogAutomacao(QStringLiteral("Preço € Ω"));  // Ω is not in the code page
    // 23:59:59.900 plus 100 ms is exactly midnight, so the next line belongs to the file of the
    // 17th.
    relogio.avancar(100);
    // An empty text still writes its line end, which is enough to create the new day's file.
    BOModulo::GravaLogAutomacao(QString());

    const QString pastaLog = pasta.caminho(QStringLiteral("LogAutomacao"));
    EXPECT_EQ(QDir(pastaLog).entryList(QDir::Files), (QStringList{"2026-12-16", "2026-12-17"}));
    // Spaces at both ends are kept, the euro sign becomes byte 80, and a character the code page
    // lacks becomes a question mark.
    EXPECT_EQ(lerArquivo(pastaLog + QStringLiteral("/2026-12-16")), QByteArray("  Bico 03: 12,345 L  \r\nPre\xE7o \x80 ?\r\n"));
    EXPECT_EQ(lerArquivo(pastaLog + QStringLiteral("/2026-12-17")), QByteArray("\r\n"));
}

TEST(GravaLogAutomacao, SemAPastaNaoCriaNadaNemFalha)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio;
    EXPECT_NO_THROW(BOModulo::GravaLogAutomacao(QStringLiteral("x")));
    EXPECT_FALSE(QDir(pasta.caminho(QStringLiteral("LogAutomacao"))).exists());
    EXPECT_TRUE(QDir(pasta.caminho()).entryList(QDir::Files).isEmpty());
}

TEST(GravaLogSage, DesligadoOuSemSistemaNaoTocaEmArquivo)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio;
    BOSistema sistema;
    sistema.ObVO().Ic_GravarLog = false;
    BOModulo::GravaLogSage(QStringLiteral("Requisição enviada"), &sistema);
    // Without a system there is no setting to read, and that counts as logging turned off.
    BOModulo::GravaLogSage(QStringLiteral("Requisição enviada"), nullptr);
    EXPECT_TRUE(QDir(pasta.logErros()).entryList(QDir::Files).isEmpty());
}

TEST(GravaLogSage, LigadoAcrescentaLinhaCarimbadaNoArquivoDoDia)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio(Data::civil(QDate(2026, 12, 16), QTime(9, 5, 7, 999)));
    BOSistema sistema;
    sistema.ObVO().Ic_GravarLog = true;
    BOModulo::GravaLogSage(QStringLiteral("Requisição enviada"), &sistema);
    // 09:05:07.999 plus 3 seconds is 09:05:10.999, stamped 09:05:10 because the milliseconds are
    // dropped.
    relogio.avancar(3'000);
    BOModulo::GravaLogSage(QStringLiteral("Aprovado"), &sistema);
    // Midnight itself already belongs to the new day and opens the second file.
    relogio.definir(Data::civil(QDate(2026, 12, 17), QTime(0, 0, 0)));
    BOModulo::GravaLogSage(QStringLiteral("Cancelado pelo usuário"), &sistema);

    EXPECT_EQ(lerArquivo(pasta.logErros() + QStringLiteral("/2026-12-16Sage.txt")),
              QByteArray("16/12/2026 09:05:07 - Requisi\xE7\xE3o enviada\r\n"
                         "16/12/2026 09:05:10 - Aprovado\r\n"));
    EXPECT_EQ(lerArquivo(pasta.logErros() + QStringLiteral("/2026-12-17Sage.txt")),
              QByteArray("17/12/2026 00:00:00 - Cancelado pelo usu\xE1rio\r\n"));
}

TEST(GravaLogSage, SemAPastaNaoFalha)
{
    PastaDeProgramaTemporaria pasta(false);
    RelogioFalso relogio;
    BOSistema sistema;
    // Logging is on, so it is the missing folder, not the setting, that keeps the line from being
    // written.
    sistema.ObVO().Ic_GravarLog = true;
    EXPECT_NO_THROW(BOModulo::GravaLogSage(QStringLiteral("x"), &sistema));
    EXPECT_FALSE(QDir(pasta.logErros()).exists());
}
