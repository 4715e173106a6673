#include "BancoFixture.h"
#include "ErroLancado.h"
#include "MapaErros.h"
#include "OutroCliente.h"

using namespace db;

namespace {

QString inserir(int chave)
{
    return QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(chave);
}

}  // namespace

// The guards of the connection's transactions that no text of the
// program's reaches, each reached by a statement sent past the layer: what
// the caller is told, what another client reads, and that it is never
// locked out.
class GuardasDaTransacao : public BancoFixture {
protected:
    void SetUp() override
    {
        BancoFixture::SetUp();
        if (IsSkipped())
            return;
        outro = std::make_unique<OutroCliente>(*banco);
        ASSERT_EQ(outro->falha(), "");
        conexao.Execute(inserir(1));
    }
    void TearDown() override
    {
        outro.reset();
        BancoFixture::TearDown();
    }
    void porFora(const char* sql) { conexao.executarForaDaCamada(QString::fromUtf8(sql)); }

    std::unique_ptr<OutroCliente> outro;
};

// The engine in a transaction the connection did not begin: the statement
// after it is rolled back with it and told.
TEST_F(GuardasDaTransacao, TransacaoAbertaForaDaConexaoDesfeitaEDita)
{
    porFora(teste::emPostgreSQL() ? "BEGIN" : "BEGIN IMMEDIATE");
    const Erro dito = teste::erroDe([&] { conexao.Execute(inserir(7)); });
    EXPECT_EQ(dito.numero(), ErroAdo::ErroNoComando) << dito.descricao().toStdString();
    EXPECT_TRUE(dito.descricao().contains(QStringLiteral("abriu uma transação"))) << dito.descricao().toStdString();
    EXPECT_EQ(outro->chaves(), std::set<int>{1});
    EXPECT_EQ(outro->escrever(), "");
    conexao.Execute(inserir(8));
    EXPECT_EQ(outro->chaves(), (std::set<int>{1, 8}));
}

// The connection's transaction ended on the engine between its last
// statement and its COMMIT: the COMMIT is told it was, in words true of
// either end, and the next transaction is whole.
TEST_F(GuardasDaTransacao, TransacaoEncerradaAntesDoCommitDita)
{
    const struct {
        const char* fim;
        std::set<int> guardadas;
    } casos[] = {{"ROLLBACK", {1}}, {"COMMIT", {1, 2}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fim);
        conexao.Execute(QStringLiteral("DELETE FROM Valores WHERE Cd_Chave <> 1"));
        conexao.BeginTrans();
        conexao.Execute(inserir(2));
        porFora(c.fim);
        const Erro dito = teste::erroDe([&] { conexao.CommitTrans(); });
        EXPECT_EQ(dito.numero(), ErroAdo::TransacaoPerdida) << dito.descricao().toStdString();
        EXPECT_TRUE(dito.descricao().contains(QStringLiteral("fora da conexão: o que ela fez pode ter sido gravado ou "
                                                             "desfeito")))
            << dito.descricao().toStdString();
        EXPECT_FALSE(conexao.emTransacao());
        EXPECT_EQ(outro->chaves(), c.guardadas);
        EXPECT_EQ(outro->escrever(), "");
        conexao.BeginTrans();
        conexao.Execute(inserir(3));
        conexao.CommitTrans();
        std::set<int> depois = c.guardadas;
        depois.insert(3);
        EXPECT_EQ(outro->chaves(), depois);
    }
}
