#include "ErroLancado.h"
#include "ErrosQuintor.h"
#include "SistemaNoBancoDeTeste.h"

using HandlerDoMembro = teste::SistemaNoBancoDeTeste;
using teste::erroDe;

namespace {

void falhar()
{
    throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("falhou"), QStringLiteral("Provider"));
}

}  // namespace

TEST_F(HandlerDoMembro, MembroQueAbriuFechaNoHandler)
{
    const Erro e = erroDe([&] {
        protegerMembroDAL(&sistema, "DALUsuario", "Consultar", [&] {
            sistema.AbrirConexao(QStringLiteral("DALUsuario.Consultar"));
            falhar();
        });
    });
    EXPECT_FALSE(aberta());
    EXPECT_EQ(e.fonte(), QLatin1String("Provider -> DALUsuario.Consultar"));
}

TEST_F(HandlerDoMembro, MembroQueNaoAbriuDeixaAberta)
{
    sistema.AbrirConexao(QStringLiteral("BOUsuario.Salvar"));
    EXPECT_THROW(protegerMembroDAL(&sistema, "DALUsuario", "Consultar", [&] {
                     sistema.AbrirConexao(QStringLiteral("DALUsuario.Consultar"));
                     falhar();
                 }),
                 Erro);
    EXPECT_TRUE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QLatin1String("BOUsuario.Salvar"));
}

TEST_F(HandlerDoMembro, DonoNaoFechaDuranteATransacao)
{
    EXPECT_THROW(protegerMembroDAL(&sistema, "DALUsuario", "Incluir", [&] {
                     sistema.AbrirConexao(QStringLiteral("DALUsuario.Incluir"));
                     sistema.IniciarTransacao(QStringLiteral("DALUsuario.Incluir"));
                     falhar();
                 }),
                 Erro);
    EXPECT_TRUE(aberta());
    sistema.CancelarTransacao(QStringLiteral("DALUsuario.Incluir"));
    sistema.FecharConexao(QStringLiteral("DALUsuario.Incluir"));
}
