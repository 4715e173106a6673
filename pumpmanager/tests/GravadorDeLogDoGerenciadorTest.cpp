/*
 * Writes records through the manager's logger into a temporary program folder and reads the files
 * back as raw bytes. A fake clock makes file names and time stamps exact, scripted message boxes
 * check what the user is shown, and a recording panel stands for the log box. Each test covers one
 * aspect: the record's format, the message shown, and the change of day.
 */
#include "PainelGravado.h"

#include "BOSistema.h"
#include "CaixaMensagemRoteirizada.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "GravadorDeLogDoGerenciador.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The folder, the clock and the message boxes are declared before the system and the logger, so
// they are in place when those are built and outlive them.
class GravadorDeLog : public ::testing::Test {
protected:
    QByteArray arquivo(const char* nome) { return teste::conteudo(QDir(pasta.logErros()).filePath(QLatin1String(nome))); }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(14, 7, 9))};
    teste::CaixaMensagemRoteirizada mensagens;
    BOSistema sistema;
    PainelGravado painel;
    GravadorDeLogDoGerenciador log{sistema, QStringLiteral("Hidrax"), QStringLiteral("Vexo Hidrax")};
};

// The six-line record in the suffix's day file, the number as a signed
// decimal; the log box gets the number and the description in capitals.
TEST_F(GravadorDeLog, RegistroCurtoNoArquivoDoDiaENaCaixa)
{
    // The cast makes the number negative: 0x80040660 is 2147747424 unsigned, and less 4294967296
    // it gives the -2147219872 expected below.
    log.GravaLogEMostraErroEmPicture(static_cast<int32_t>(0x80040660), QStringLiteral("Regra não cumprida"),
                                     QStringLiteral("BOBomba.Alterar, Principal.FazerTarefas"),
                                     QStringLiteral("FazerTarefas"), &painel, false,
                                     GravadorDeLogDoGerenciador::sufixoErros, false);
    // With a null panel the record goes to the file only.
    log.GravaLogEMostraErroEmPicture(0, QStringLiteral("Iniciado Automacao"), QStringLiteral("Principal"),
                                     QStringLiteral("Form_Load"), nullptr, false,
                                     GravadorDeLogDoGerenciador::sufixoOperacao, false);
    // Bytes are compared, so the line ends must be CR LF and the ã a single byte, E3. The fourth
    // argument, FazerTarefas, gets no line of its own.
    EXPECT_EQ(arquivo("2024-03-05Hidrax.log"),
              QByteArray("Data....:05/03/2024 14:07:09\r\nArquivo.:Hidrax\r\nErro....:-2147219872-Regra n\xe3o "
                         "cumprida\r\nFonte...:BOBomba.Alterar, Principal.FazerTarefas\r\n\r\n\r\n"));
    EXPECT_EQ(arquivo("2024-03-05Hidrax_Operacao.log"),
              QByteArray("Data....:05/03/2024 14:07:09\r\nArquivo.:Hidrax\r\nErro....:0-Iniciado Automacao\r\n"
                         "Fonte...:Principal\r\n\r\n\r\n"));
    // Comparing the whole list also proves that the second record added nothing to the box.
    EXPECT_EQ(painel.log, QStringList{QStringLiteral("-2147219872-REGRA NÃO CUMPRIDA")});
}

// Shown, the database login failure reads in plain words; the file keeps
// the description.
TEST_F(GravadorDeLog, FalhaDeLoginMostradaEmPalavras)
{
    mensagens.esperar({QStringLiteral("Erro na conexão com o banco de dados"), QStringLiteral("Vexo Hidrax"), vbOKOnly,
                       vbCritical},
                      vbOK);
    // Any other error is shown with its own description, without the number and not in capitals.
    mensagens.esperar({QStringLiteral("Tabela travada"), QStringLiteral("Vexo Hidrax"), vbOKOnly, vbCritical}, vbOK);
    log.GravaLogEMostraErroEmPicture(static_cast<int32_t>(0x80040E4D), QStringLiteral("Login failed"),
                                     QStringLiteral("Form_Load"), QStringLiteral("Form_Load"), &painel, true,
                                     GravadorDeLogDoGerenciador::sufixoErros, false);
    log.GravaLogEMostraErroEmPicture(3218, QStringLiteral("Tabela travada"), QStringLiteral("Form_Load"),
                                     QStringLiteral("Form_Load"), &painel, true,
                                     GravadorDeLogDoGerenciador::sufixoErros, false);
    // 0x80040E4D as a signed decimal.
    EXPECT_TRUE(arquivo("2024-03-05Hidrax.log").contains("Erro....:-2147217843-Login failed\r\n"));
    // Both expected boxes were really shown.
    EXPECT_EQ(mensagens.pendentes(), 0u);
}

// A record goes to the file of the day on which it is written.
TEST_F(GravadorDeLog, MeiaNoiteSeparaOsArquivos)
{
    relogio.definir(Data::civil(QDate(2024, 3, 5), QTime(23, 59, 59)));
    log.GravaLogEMostraErroEmPicture(1, QStringLiteral("antes"), {}, {}, nullptr, false,
                                     GravadorDeLogDoGerenciador::sufixoErroAutomacao, false);
    // 1000 ms after 23:59:59 is exactly midnight, the first instant of the new day.
    relogio.avancar(1000);
    log.GravaLogEMostraErroEmPicture(2, QStringLiteral("depois"), {}, {}, nullptr, false,
                                     GravadorDeLogDoGerenciador::sufixoErroAutomacao, false);
    EXPECT_TRUE(arquivo("2024-03-05Hidrax_ErroAutomacao.log").contains("1-antes"));
    EXPECT_FALSE(arquivo("2024-03-05Hidrax_ErroAutomacao.log").contains("depois"));
    // startsWith shows that the new file opens with the second record and carries nothing over
    // from the day before.
    EXPECT_TRUE(arquivo("2024-03-06Hidrax_ErroAutomacao.log").startsWith("Data....:06/03/2024 00:00:00\r\n"));
    // The path follows the clock at the time of the call, so it now names the new day's file.
    EXPECT_EQ(log.ArquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao),
              QDir(pasta.logErros()).filePath(QStringLiteral("2024-03-06Hidrax_ErroAutomacao.log")));
}

}  // namespace
