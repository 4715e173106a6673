#include "BancoFixture.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"
#include "Recordset.h"

#include <QFileInfo>

using namespace db;

namespace {

const QString passo = QStringLiteral("transacao");
constexpr const char* ponto = "meio-da-transacao";
constexpr int linhasDoFilho = 60000;

// Enough rows, wide enough on SQLite, that the engine writes pages of the
// open transaction to the file's journal before any commit.
QString insercaoDoFilho()
{
    const QString texto = teste::emPostgreSQL() ? QStringLiteral("'filho ' || i")
                                                : QStringLiteral("'filho ' || i || hex(zeroblob(150))");
    return QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) WITH RECURSIVE n(i) AS "
                          "(SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT i, %2 FROM n")
        .arg(linhasDoFilho + 9)
        .arg(texto);
}

// The child's step: a transaction that adds rows and changes a committed
// one, killed before it commits.
void transacaoInterrompida()
{
    Connection c;
    c.setConnectionString(teste::PassoMorto::valor(QStringLiteral("VEXO_BANCO_DO_PASSO")));
    c.Open();
    c.BeginTrans();
    c.Execute(insercaoDoFilho());
    c.Execute(QStringLiteral("UPDATE Valores SET Ds_Texto = 'mudado' WHERE Cd_Chave = 1"));
    PontoDeParada::aqui(ponto);
}

}  // namespace

class MorteNaTransacao : public BancoFixture {};

TEST_F(MorteNaTransacao, KillNoMeioDaTransacaoDeixaOBancoIntegroEATransacaoDesfeita)
{
    if (teste::PassoMorto::ehOPasso(passo)) {
        transacaoInterrompida();
        FAIL() << "the step went past its point";
    }
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (1, 'um'), (2, 'dois'), (3, 'tres')"));

    const teste::PassoMorto::Resultado r =
        teste::PassoMorto::matar(passo, ponto, {{QStringLiteral("VEXO_BANCO_DO_PASSO"), banco->stringConexao()}});
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();

    if (!teste::emPostgreSQL()) {
        // The kill left the open transaction's pages in the journal.
        EXPECT_GT(QFileInfo(banco->servidor() + QStringLiteral("-wal")).size(), 4 * 1024 * 1024);
    }
    // The restart of a program: a connection of its own.
    Connection depois;
    depois.setConnectionString(banco->stringConexao());
    depois.Open();
    if (!teste::emPostgreSQL()) {
        EXPECT_EQ(valorDe(depois, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
    EXPECT_EQ(valorDe(depois, QStringLiteral("SELECT COUNT(*) FROM Valores")), QStringLiteral("3"));
    EXPECT_EQ(valorDe(depois, QStringLiteral("SELECT Ds_Texto FROM Valores WHERE Cd_Chave = 1")), QStringLiteral("um"));
    // The dead transaction holds no lock: its keys can be written and committed.
    depois.BeginTrans();
    depois.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (10, 'depois')"));
    depois.Execute(QStringLiteral("UPDATE Valores SET Ds_Texto = 'um de novo' WHERE Cd_Chave = 1"));
    depois.CommitTrans();
    EXPECT_EQ(valorDe(conexao, QStringLiteral("SELECT COUNT(*) FROM Valores")), QStringLiteral("4"));
    depois.Close();
}
