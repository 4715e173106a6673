#include "CapturaErro.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "ErrosQuintor.h"
#include "PastaDeProgramaTemporaria.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace {

using teste::erroDe;

class ErrosQuintor : public ::testing::Test {
protected:
    teste::PastaDeProgramaTemporaria pasta{false};
};

}  // namespace

TEST_F(ErrosQuintor, HandlerDoMembroAcrescentaClasseEMembroELimpaDonoVelho)
{
    VOSistema sistema;
    sistema.Nm_MetodoAbriuConexao = QStringLiteral("Outro");  // stale owner of a closed connection
    bool liberou = false;
    const Erro e = erroDe([&] {
        protegerMembroDAL(&sistema, "DALUsuario", "Consultar",
                          [] { throw Erro(ErroNumero::hr(0x80040E4D), QStringLiteral("Login failed"), QStringLiteral("S"),
                                          QStringLiteral("ajuda"), 3); },
                          [&] { liberou = true; });
    });
    EXPECT_TRUE(liberou);
    EXPECT_EQ(e.numero(), ErroNumero::FalhaLogin);
    EXPECT_EQ(e.descricao(), QLatin1String("Login failed"));
    EXPECT_EQ(e.fonte(), QLatin1String("S -> DALUsuario.Consultar"));
    EXPECT_EQ(e.arquivoAjuda(), QLatin1String("ajuda"));
    EXPECT_EQ(e.contextoAjuda(), 3);
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(errosQuintor().salvo().fonte(), QLatin1String("S"));
}

TEST_F(ErrosQuintor, RecusaDoProprioMembroPassaPeloHandler)
{
    VOSistema sistema;
    const Erro e = erroDe([&] {
        protegerMembroDAL(&sistema, "DALUsuario", "Excluir",
                          [] { lancarRecusa(ErroNumero::ChaveNaoInformada, "DALUsuario", "Excluir"); });
    });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(e.descricao(), QLatin1String("Nao informado identificador do registro (chave, codigo ou PK ...)"));
    EXPECT_EQ(e.fonte(), QLatin1String(" -> DALUsuario.Excluir,  -> DALUsuario.Excluir"));

    const Erro proprio = erroDe([] {
        lancarRecusa(ErroNumero::RegistroNaoEncontrado, "DALUsuario", "Alterar",
                     QStringLiteral("Registro nao encontrado(Usuario)"));
    });
    EXPECT_EQ(proprio.descricao(), QLatin1String("Registro nao encontrado(Usuario)"));
    EXPECT_EQ(proprio.fonte(), QLatin1String(" -> DALUsuario.Alterar, "));
}

TEST_F(ErrosQuintor, CadeiaAteOObjetoDeNegocio)
{
    VOSistema sistema;
    ModuloErro errosDoNegocio;
    const Erro e = erroDe([&] {
        protegerMembro(errosDoNegocio, "BOUsuario", "Consultar", [&] {
            protegerMembroDAL(&sistema, "DALUsuario", "Consultar",
                              [] { throw Erro(3021, QStringLiteral("EOF"), QStringLiteral("S")); });
        });
    });
    EXPECT_EQ(e.fonte(), QLatin1String("S -> DALUsuario.Consultar -> BOUsuario.Consultar"));
    EXPECT_EQ(e.numero(), 3021);
}

TEST_F(ErrosQuintor, SemRegistroDoSistemaAFalhaDoFechamentoChegaAoChamador)
{
    const Erro e = erroDe([] {
        protegerMembroDAL(nullptr, "DALUsuario", "Consultar", [] { throw Erro(5, QStringLiteral("x")); });
    });
    EXPECT_EQ(e.numero(), ErroNumero::ObjetoNaoDefinido);
}
