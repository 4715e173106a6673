/*
 * Checks what the error writer does with an open connection and a running transaction when it
 * records an error. The fixture opens the connection, creates a scratch table and gives the writer
 * the same BOSistema, so that the writer can act on that connection. The tests then look at the
 * connection's state, the rows left in the table and the closing lines of the log record.
 */
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace {

class GravadorDeLogDeErrosNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        // The session needs the test database's settings before AbrirConexao can log in with them.
        banco.apontar(sistema.ObVO());
        gravador.setObBOSistema(&sistema);
        // Opened in the name of Cliente.Form_Load, while the tests report the error for
        // Cliente.Concluir: the method that fails is not the one that opened the connection.
        ASSERT_TRUE(sistema.AbrirConexao(QStringLiteral("Cliente.Form_Load")));
        sistema.ObVO().ConnectionDb().Execute(QStringLiteral("CREATE TABLE Rascunho (n INTEGER)"));
    }

    int linhasVistasDeFora()
    {
        // Goes through the connection string and not the session's connection, so it still works
        // after the writer has closed that one, and it counts only committed rows.
        db::Recordset rs = sistema.ObVO().CarregarRs(banco.stringConexao(),
                                                     QStringLiteral("SELECT COUNT(*) AS n FROM Rascunho"));
        return rs.valor(QStringLiteral("n")).paraLong();
    }

    QByteArray log() { return teste::conteudo(pasta.logErros() + QStringLiteral("/2009-07-31Varnelo.log")); }

    teste::BancoDeTeste banco;
    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2009, 7, 31), QTime(14, 5, 9))};
    BOSistema sistema;
    teste::CaixaMensagemRoteirizada caixa;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Retaguarda"), QStringLiteral("Varnelo")};
};

}  // namespace

// Whoever opened the connection and began the transaction, the writer rolls
// it back and closes the connection before it writes the record.
TEST_F(GravadorDeLogDeErrosNoBanco, DesfazATransacaoEFechaAConexaoDeQuemAsAbriu)
{
    ASSERT_TRUE(sistema.ObVO().IniciarTransacao(QStringLiteral("Cliente.Concluir")));
    sistema.ObVO().ConnectionDb().Execute(QStringLiteral("INSERT INTO Rascunho (n) VALUES (1)"));
    // The last argument asks for the connection to be closed; the other test passes false and is
    // otherwise the same call.
    gravador.GravaLogEMostraErro(3021, QStringLiteral("Sem registro"), QStringLiteral("Cliente.Concluir"),
                                 QStringLiteral("Concluir"), false, gravador.NomeArquivoLog(), false, true);
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    EXPECT_EQ(linhasVistasDeFora(), 0);
    // The log is compared as single-byte text, where \xE7\xE3 stands for "çã". "Fechada" shows
    // that the state was taken after the closing.
    EXPECT_TRUE(log().endsWith("A\xE7\xE3o Log na Conex\xE3o:Fechar Conex\xE3o\r\n"
                               "Estado conex\xE3o BD..:Fechada\r\n\r\n"))
        << log().toStdString();
}

TEST_F(GravadorDeLogDeErrosNoBanco, SemFecharRegistraAConexaoAberta)
{
    gravador.GravaLogEMostraErro(3021, QStringLiteral("Sem registro"), QStringLiteral("Cliente.Concluir"),
                                 QStringLiteral("Concluir"), false, gravador.NomeArquivoLog(), false, false);
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateOpen);
    EXPECT_TRUE(log().endsWith("A\xE7\xE3o Log na Conex\xE3o:N\xE3o fechar Conex\xE3o\r\n"
                               "Estado conex\xE3o BD..:Aberta 1\r\n\r\n"))
        << log().toStdString();
}
