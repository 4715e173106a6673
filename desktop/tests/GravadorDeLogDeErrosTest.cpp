/*
 * Runs the error recorder against a temporary program folder, a fake clock and a scripted message
 * box, then compares the day's log file byte by byte with the text built by registro. The clock
 * decides both the file name and the time inside each record, so a test sets it before it records.
 * A box that should appear is announced to the script before the call that shows it. The last two
 * tests take away the log folder and then the box, and check that neither loss reaches the caller
 * as an exception.
 */
#include "CaixaMensagemRoteirizada.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using teste::CaixaMensagemRoteirizada;
using teste::PastaDeProgramaTemporaria;

// As a signed 32-bit number this is -2147220990, which is how the record prints it.
constexpr int32_t registroNaoEncontrado = static_cast<int32_t>(0x80040202);
// Signed, this becomes -2147217843; the tests expect that decimal form before the hyphen and the
// description.
constexpr int32_t falhaDeAutenticacao = static_cast<int32_t>(0x80040E4D);

// Builds one whole expected record, blank closing line included, so several records in a file are
// compared by simply adding them together.
QByteArray registro(const char* data, const char* erro, const char* fonte)
{
    // The accented letters are single Latin-1 bytes written as escapes, because a plain literal in
    // this source would put two UTF-8 bytes where the log has one. Every line ends in CR LF.
    return QByteArray("Data...............:") + data + "\r\n"
           + "Arquivo............:ZAV\r\n"
           + "Erro...............:" + erro + "\r\n"
           + "Fonte..............:" + fonte + "\r\n"
           + "A\xE7\xE3o Log na Conex\xE3o:Fechar Conex\xE3o\r\n"
           + "Estado conex\xE3o BD..:Fechada\r\n"
           + "\r\n";
}

// Fixes the arguments that don't vary between tests: the source text, the procedure name, the
// recorder's own log name and the two closing flags. Only the number, the description and whether
// to show the box change.
bool gravar(GravadorDeLogDeErros& gravador, int32_t numero, const QString& descricao, bool mostrar)
{
    return gravador.GravaLogEMostraErro(numero, descricao, QStringLiteral("DALCliente.Consultar, Venda.cmdOk_Click"),
                                        QStringLiteral("cmdOk_Click"), mostrar, gravador.NomeArquivoLog(), false,
                                        true);
}

}  // namespace

TEST(GravadorDeLogDeErros, RegistroDoDiaByteAByte)
{
    PastaDeProgramaTemporaria pasta;
    CaixaMensagemRoteirizada caixa;
    // The 700 milliseconds must vanish: the record is expected to say 14:05:09, not 14:05:10.
    RelogioFalso relogio(Data::civil(QDate(2009, 7, 31), QTime(14, 5, 9, 700)));
    GravadorDeLogDeErros gravador(Programa::PontoDeVenda, QStringLiteral("Vexo - ZAV"), QStringLiteral("ZAV"));
    // Only the first call shows a box, so one expectation is enough for the three records.
    caixa.esperar({QStringLiteral("Registro nao encontrado"), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}, vbOK);
    EXPECT_TRUE(gravar(gravador, registroNaoEncontrado, QStringLiteral("Registro nao encontrado"), true));
    gravar(gravador, 5, QStringLiteral("Chamada inválida"), false);
    // One second into the next day, the same recorder object must move to a new file without being
    // created again.
    relogio.definir(Data::civil(QDate(2009, 8, 1), QTime(0, 0, 1)));
    gravar(gravador, 5, QStringLiteral("Chamada inválida"), false);

    // QDir sorts by name, and with the year first that is also date order. The exact list also
    // proves that no other file was left in the folder.
    EXPECT_EQ(QDir(pasta.logErros()).entryList(QDir::Files),
              QStringList({QStringLiteral("2009-07-31ZAV.log"), QStringLiteral("2009-08-01ZAV.log")}));
    const QByteArray fonte = "DALCliente.Consultar, Venda.cmdOk_Click";
    EXPECT_EQ(teste::conteudo(pasta.logErros() + QStringLiteral("/2009-07-31ZAV.log")),
              registro("31/07/2009 14:05:09", "-2147220990-Registro nao encontrado", fonte)
                  + registro("31/07/2009 14:05:09", "5-Chamada inv\xE1lida", fonte));
    EXPECT_EQ(teste::conteudo(pasta.logErros() + QStringLiteral("/2009-08-01ZAV.log")),
              registro("01/08/2009 00:00:01", "5-Chamada inv\xE1lida", fonte));
    // The path follows the clock, so after the change of day it names the August file.
    EXPECT_EQ(gravador.ArquivoDoDia(), pasta.logErros() + QStringLiteral("/2009-08-01ZAV.log"));
}

// The login failure in plain words for the user, with its own text in the
// record; the pump manager shows its own text.
TEST(GravadorDeLogDeErros, FalhaDeAutenticacaoMostradaPorVariante)
{
    const struct {
        Programa programa;
        const char* mostrado;
    } casos[] = {
        {Programa::Retaguarda, "Erro na conexão com o banco de dados"},
        {Programa::PontoDeVenda, "Erro na conexão com o banco de dados"},
        {Programa::GerenciadorDeBombas, "password authentication failed"},
    };
    for (const auto& c : casos) {
        // A new folder for each variant keeps the earlier record out of the file, which must hold
        // exactly one.
        PastaDeProgramaTemporaria pasta;
        RelogioFalso relogio(Data::civil(QDate(2009, 7, 31), QTime(14, 5, 9)));
        CaixaMensagemRoteirizada caixa;
        GravadorDeLogDeErros gravador(c.programa, QStringLiteral("Vexo - ZAV"), QStringLiteral("ZAV"));
        caixa.esperar({QString::fromUtf8(c.mostrado), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}, vbOK);
        gravar(gravador, falhaDeAutenticacao, QStringLiteral("password authentication failed"), true);
        EXPECT_EQ(teste::conteudo(pasta.logErros() + QStringLiteral("/2009-07-31ZAV.log")),
                  registro("31/07/2009 14:05:09", "-2147217843-password authentication failed",
                           "DALCliente.Consultar, Venda.cmdOk_Click"));
    }
}

TEST(GravadorDeLogDeErros, SemPastaDeLogsMostraENaoLanca)
{
    PastaDeProgramaTemporaria pasta(false);
    RelogioFalso relogio;
    CaixaMensagemRoteirizada caixa;
    GravadorDeLogDeErros gravador(Programa::Retaguarda, QStringLiteral("Vexo - Retaguarda"), QStringLiteral("Varnelo"));
    caixa.esperar({QStringLiteral("Disco cheio"), QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical}, vbOK);
    // Starts false so that the later check passes only if the call itself returned true.
    bool resultado = false;
    EXPECT_NO_THROW(resultado = gravar(gravador, 61, QStringLiteral("Disco cheio"), true));
    EXPECT_TRUE(resultado);
    // The recorder must not create the missing folder by itself.
    EXPECT_FALSE(QDir(pasta.logErros()).exists());
}

// Even a box that cannot show (none installed raises) leaves the record written.
TEST(GravadorDeLogDeErros, CaixaQueFalhaNaoImpedeORegistro)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio(Data::civil(QDate(2009, 7, 31), QTime(14, 5, 9)));
    // Leaves no box installed and keeps the previous one, which has to go back before the test
    // ends because the installed box is shared by the whole process.
    CaixaMensagem* anterior = CaixaMensagem::instalar(nullptr);
    GravadorDeLogDeErros gravador(Programa::PontoDeVenda, QStringLiteral("Vexo - ZAV"), QStringLiteral("ZAV"));
    EXPECT_NO_THROW(gravar(gravador, 7, QStringLiteral("Sem memória"), true));
    CaixaMensagem::instalar(anterior);
    // The record must be complete even though the attempt to show the message failed.
    EXPECT_EQ(teste::conteudo(pasta.logErros() + QStringLiteral("/2009-07-31ZAV.log")),
              registro("31/07/2009 14:05:09", "7-Sem mem\xF3ria", "DALCliente.Consultar, Venda.cmdOk_Click"));
}
