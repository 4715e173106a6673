/*
 * Checks how the simulated printer behaves when its folder or files cannot be used: read-only, not
 * a folder, or on a full disk. Printer commands report the trouble with a return of 0, while
 * functions that have no code to return throw an Erro naming the path. The tests also check that a
 * failed call leaves stored data as it was and that the printer works again once the obstacle is
 * gone.
 */
#include "SimuladorDeTeste.h"

#include "ConteudoDeArquivo.h"
#include "ErroLancado.h"
#include "PastaSemEscrita.h"

#include <QFile>

using teste::SimuladorDeTeste;

namespace {

class PastaDaImpressora : public SimuladorDeTeste {};

TEST_F(PastaDaImpressora, SemEscritaAImpressoraNaoRespondeEOEstadoFicaComoEstava)
{
    abrirCupomComItem();
    fecharCupom();
    // Taken after one closed coupon, so the comparison below has a real state to protect.
    const QByteArray antes = estadoGravado();
    {
        teste::PastaSemEscrita travada(pastaImpressora());
        // Some systems or users can write in spite of the permissions; the test would then prove
        // nothing and is skipped.
        if (!travada.recusaEscrita())
            GTEST_SKIP() << "o sistema de arquivos não recusa a escrita";
        EXPECT_EQ(sim.AbreCupom(""), 0);
        EXPECT_EQ(sim.LeituraX(), 0);
        // The buffer keeps its six blanks, so a failed query does not pass for an answer.
        EXPECT_EQ(resposta(&SimuladorECF::NumeroCupom, 6), QByteArray(6, ' '));
        // Reading the state throws too, not just the calls that would change it.
        for (const auto& uso : std::vector<std::function<void()>>{
                 [&] { sim.estado(); }, [&] { sim.definirLigada(false); },
                 [&] { sim.injetarCodigo(QStringLiteral("LeituraX"), -27); }}) {
            const Erro e = teste::erroDe(uso);
            EXPECT_EQ(e.numero(), ErroNumero::PermissaoNegada);
            EXPECT_TRUE(e.descricao().contains(pastaImpressora())) << e.descricao().toStdString();
        }
        EXPECT_EQ(estadoGravado(), antes);
    }
    EXPECT_TRUE(sim.portaAberta());
    EXPECT_EQ(sim.LeituraX(), 1);
    // The coupon and the last reading X make 2: the calls refused inside the block took no number.
    EXPECT_EQ(numero(&SimuladorECF::NumeroCupom, 6), 2);
    EXPECT_EQ(numero(&SimuladorECF::GrandeTotal, 18), 1000);
}

TEST_F(PastaDaImpressora, CaminhoQueNaoEPastaNaoAbreAPortaENomeiaOCaminho)
{
    const QString arquivo = m_pasta.filePath(QStringLiteral("nota.txt"));
    teste::substituirConteudo(arquivo, "anotação");
    const struct {
        QString pasta;
        const char* motivo;
    } casos[] = {
        {arquivo, "é um arquivo, não uma pasta"},
        {arquivo + QStringLiteral("/ecf"), "não existe e não pôde ser criada"},
    };
    for (const auto& caso : casos) {
        SimuladorECF impressora(caso.pasta, raizDrive());
        EXPECT_EQ(impressora.AbrePortaSerial(), 0);
        EXPECT_FALSE(impressora.portaAberta());
        // The same path that made the port answer 0 gives the full reason here, as an exception.
        const Erro e = teste::erroDe([&] { impressora.estado(); });
        EXPECT_EQ(e.numero(), ErroNumero::CaminhoNaoEncontrado);
        EXPECT_EQ(e.descricao(),
                  QStringLiteral("A pasta da impressora fiscal %1 %2").arg(caso.pasta, QString::fromUtf8(caso.motivo)));
    }
    EXPECT_EQ(teste::conteudo(arquivo), QByteArray("anotação"));
}

// A disk that takes the file but not its bytes.
TEST_F(PastaDaImpressora, BobinaOuJornalQueNaoGravamFalhamAChamada)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "sem /dev/full";
    for (const QString& arquivo : {sim.arquivoBobina(), sim.arquivoJornal()}) {
        // A link cannot be made over an existing name. The device then accepts being opened and
        // refuses the bytes written; removing the link lets the next reading succeed.
        QFile::remove(arquivo);
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), arquivo));
        EXPECT_EQ(sim.LeituraX(), 0) << arquivo.toStdString();
        ASSERT_TRUE(QFile::remove(arquivo));
        EXPECT_EQ(sim.LeituraX(), 1);
    }
}

}  // namespace
