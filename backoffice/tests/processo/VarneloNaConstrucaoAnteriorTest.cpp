#include "BancoDaConstrucaoAnterior.h"
#include "BPAtualizarBancoDeDados.h"
#include "CaminhosDaConstrucao.h"
#include "ClienteDoCanal.h"
#include "EsperaComPrazo.h"
#include "EstacaoDeTeste.h"
#include "PrazosDeEspera.h"
#include "ProgramaEmProcesso.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

constexpr int Prazo = 2 * teste::prazo::Janela;  // ms: a start and the whole upgrade

// The program started on the station, its channel connected and its login
// shown with no box before it: the main window loaded and upgraded the
// database under it.
void iniciarAteALogin(const teste::EstacaoDeTeste& estacao, teste::ProgramaEmProcesso& programa,
                      teste::ClienteDoCanal& canal, const QString& nome)
{
    ASSERT_TRUE(programa.iniciar(estacao.ambiente()));
    ASSERT_TRUE(canal.conectar(QDir(estacao.pastaExecucao()).filePath(nome + QStringLiteral(".canal")), Prazo));
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel ||
                                               !canal.dialogosSemResposta().isEmpty(); }, Prazo));
    ASSERT_EQ(canal.dialogosSemResposta(), QStringList()) << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
}

// The built back office on a station whose database an earlier build of the
// program made (stamped 501): the main window's load upgrades it to the
// revision with no box at all (no step past 501 has one), the manager logs
// in on the upgraded tables; the point of sale started afterwards finds
// nothing to do, the schema left as the back office made it.
TEST(VarneloNaConstrucaoAnterior, AtualizaNaCargaSemCaixasEOZAVNadaTemAFazer)
{
    const teste::BancoDaConstrucaoAnterior banco;
    if (!banco.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    const teste::EstacaoDeTeste estacao(banco.banco());
    estacao.preparar();
    {
        teste::ProgramaEmProcesso varnelo(teste::programaConstruido(u"Varnelo"));
        teste::ClienteDoCanal canal;
        iniciarAteALogin(estacao, varnelo, canal, QStringLiteral("Varnelo"));
        if (HasFatalFailure())
            return;
        EXPECT_EQ(estacao.versaoGravada(), BPAtualizarBancoDeDados::Revisao);

        teste::EstacaoDeTeste::entrarComoGerente(canal, Prazo);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(canal.dialogos().size(), 0) << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(canal.errosAdiados().isEmpty());

        ASSERT_EQ(canal.menu(QStringLiteral("mnuMovMudarUsuario")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo));
        teste::EstacaoDeTeste::sairPelaSenha(canal, varnelo, Prazo);
    }
    const QString indices = QStringLiteral("SELECT COUNT(*) FROM %1").arg(
        teste::emPostgreSQL() ? QStringLiteral("pg_indexes WHERE schemaname = current_schema()")
                              : QStringLiteral("sqlite_master WHERE type = 'index'"));
    const QStringList indicesAntes = estacao.coluna(indices);

    teste::ProgramaEmProcesso zav(teste::programaConstruido(u"ZAV"));
    teste::ClienteDoCanal canal;
    iniciarAteALogin(estacao, zav, canal, QStringLiteral("ZAV"));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(canal.dialogos().size(), 0) << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(estacao.versaoGravada(), BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(estacao.coluna(indices), indicesAntes);
    teste::EstacaoDeTeste::sairPelaSenha(canal, zav, Prazo);
}

}  // namespace
