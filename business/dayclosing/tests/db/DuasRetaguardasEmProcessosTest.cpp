/*
 * Plays one test body in three processes: the parent launches two children, and the step name each
 * one carries decides which role it takes. The children report progress on standard output, which
 * lets the parent start the second only when the first is halfway, and a file whose path travels
 * in the environment releases the first. Each child checks the outcome of its own generation, and
 * the parent then counts what both left in the database.
 */
#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "BOLmc.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

const QString primeira = QStringLiteral("livro-primeira-retaguarda");
const QString segunda = QStringLiteral("livro-segunda-retaguarda");
// The file the parent writes when the second back office is on its way;
// the children inherit its name.
const char* const sinal = "VEXO_SINAL_DA_SEGUNDA_RETAGUARDA";

// Two back-office programs generating the worked day's fuel book at once,
// on the parent's database: the first stops after its first page, inside
// its transaction, until the second has started its own generation; the
// second waits on the company's row and is then refused the day.
class DuasRetaguardasEmProcessosTest : public DiaDoLivroDeTeste {
protected:
    // Runs only in a child, so its EXPECT failures count in that process and reach the parent
    // through terminar's result and output.
    static void gerarNoFilho(bool primeiraRetaguarda)
    {
        BOSistema filho;
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(filho.ObVO());
        filho.AbrirConexao(QStringLiteral("Tela"));
        filho.ObBOEmpresaUsuaria().setObBOSistema(&filho);
        filho.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        filho.ObBOEmpresaUsuaria().Consultar();
        if (primeiraRetaguarda)
            PontoDeParada::instalarAcao([](const char* ponto) {
                if (QLatin1String(ponto) != QLatin1String("BOLmc.GerarLmcParaTodosProdutos.pagina"))
                    return;
                std::printf("no meio\n");
                // Output to a pipe is buffered in blocks, so without the flush the parent would
                // keep waiting for the line.
                std::fflush(stdout);
                const QString arquivo = qEnvironmentVariable(sinal);
                // Gives up after 600 waits of 100 ms, about a minute, and generates on, so a
                // missing signal cannot hold the transaction forever.
                for (int i = 0; i < 600 && !QFile::exists(arquivo); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            });
        else
            std::printf("gerando\n");
        std::fflush(stdout);
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&filho);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(31);
        QString texto;
        if (primeiraRetaguarda) {
            EXPECT_TRUE(fechamento.IncluirLmc(false, texto)) << texto.toStdString();
        } else {
            const Erro erro = teste::erroDe([&] { fechamento.IncluirLmc(false, texto); });
            EXPECT_EQ(erro.numero(), ErroNumero::RegraDeNegocio);
            EXPECT_EQ(erro.descricao(), QStringLiteral("Lmc já foi gerado até 31/03/2027"));
        }
        // Holds for both roles: neither the success nor the refusal leaves a message in texto.
        EXPECT_EQ(texto, QString());
        PontoDeParada::instalarAcao({});
        filho.FecharConexao(QStringLiteral("Tela"));
    }

    // Puts day 31 in place of %1; a query without the marker counts over all dates.
    double contar(const QString& consulta) { return numero(consulta.arg(sql(31))); }
};

TEST_F(DuasRetaguardasEmProcessosTest, OMesmoDiaFicaGeradoUmaVez)
{
    // A child must return here, or it would go on to launch children of its own.
    if (teste::PassoMorto::ehOPasso(primeira) || teste::PassoMorto::ehOPasso(segunda)) {
        gerarNoFilho(teste::PassoMorto::ehOPasso(primeira));
        return;
    }
    QTemporaryDir pastaDoSinal;
    ASSERT_TRUE(pastaDoSinal.isValid());
    const QString arquivo = QDir(pastaDoSinal.path()).filePath(QStringLiteral("segunda"));
    // Set before either child starts, as a process receives its environment at launch.
    qputenv(sinal, arquivo.toLocal8Bit());
    sistema.FecharConexao(QStringLiteral("Tela"));
    QString saida;
    {
        teste::PassoEmOutroProcesso um(primeira, banco);
        // The comma expression runs only on failure, filling saida before it is printed.
        ASSERT_TRUE(um.esperar("no meio\n")) << (um.terminar(saida, 0), saida.toStdString());
        teste::PassoEmOutroProcesso dois(segunda, banco);
        ASSERT_TRUE(dois.esperar("gerando\n")) << (dois.terminar(saida, 0), saida.toStdString());
        // Time for the second to reach the company's locked row and wait there.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // An empty file is enough, since the first child tests only that it exists.
        QFile(arquivo).open(QIODevice::WriteOnly);
        EXPECT_TRUE(um.terminar(saida)) << saida.toStdString();
        EXPECT_TRUE(dois.terminar(saida)) << saida.toStdString();
    }
    qunsetenv(sinal);
    sistema.AbrirConexao(QStringLiteral("Tela"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Lmc WHERE Dt_Lmc = %1")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex WHERE No_Tipo IN (11, 14, 21, 24)")), 1);
    // The surplus is 52 once; posted by both it would add up to 104.
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(Qt_Unidade) AS v FROM Cardex WHERE No_Tipo = 11 AND Dt_Emissao = %1")), 52);
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT Qt_Diferenca AS v FROM SisTubulacao")), 148);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM EstoqueSisTubulacao WHERE Dt_Estoque >= %1")), 3);
}

}  // namespace
