#include "BancoComCatalogo.h"

#include "Connection.h"
#include "DALBairro.h"
#include "DALCidade.h"
#include "Erro.h"
#include "ListaGravada.h"

namespace {

using teste::erroDe;
using teste::ListaGravada;

class CarregadorDeCodigosTest : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        if (IsSkipped())
            return;
        cidades.setObVOSistema(&sistema);
        bairros.setObVOSistema(&sistema);
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (7, 'Santos', 35)"));
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (256, 'Curitiba', 41)"));
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (-3, 'Bertioga', 35)"));
    }

    // Runs with the connection closed and checks it is closed again.
    template <class F> void comConexaoFechada(F&& f)
    {
        sistema.FecharConexao(QStringLiteral("Teste"));
        f();
        EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateClosed);
        sistema.AbrirConexao(QStringLiteral("Teste"));
    }

    DALCidade cidades;
    DALBairro bairros;
    ListaGravada lista;
};

TEST_F(CarregadorDeCodigosTest, PorNomeSobSelecione)
{
    cidades.CarregarComboBox(&lista);
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "Bertioga=-3", "Curitiba=256", "Santos=7"}));
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen) << "the caller's connection stays open";

    cidades.CarregarComboBox(&lista, QStringLiteral(" Where Cd_Uf = 35"));
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "Bertioga=-3", "Santos=7"}));
}

TEST_F(CarregadorDeCodigosTest, SemLinhasListaVaziaSemSelecione)
{
    lista.entradas = {{QStringLiteral("antigo"), 1}};
    bairros.CarregarComboBox(&lista);
    EXPECT_TRUE(lista.entradas.empty());
    EXPECT_EQ(lista.limpezas, 1);

    cidades.CarregarComboBox(&lista, QStringLiteral(" Where Cd_Uf = 99"));
    EXPECT_TRUE(lista.entradas.empty());
}

// Each code sits on the entry the control reports as added, wherever it went.
TEST_F(CarregadorDeCodigosTest, ListaQueOrdenaGuardaCadaCodigoNaSuaEntrada)
{
    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (1, 'Gonzaga', 7)"));
    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (2, 'Aparecida', 7)"));
    lista.ordenada = true;
    bairros.CarregarComboBox(&lista);
    EXPECT_EQ(lista.itens(), (QStringList{"Aparecida=2", "Gonzaga=1", "SELECIONE ->=0"}));
}

// A control that fails on every call is left alone, with no error reported,
// and the connection is released.
TEST_F(CarregadorDeCodigosTest, ControleQueFalhaEhIgnorado)
{
    for (const int32_t falha : {ErroNumero::TipoIncompativel, ErroNumero::PropriedadeInexistente,
                                ErroNumero::ErroDeAutomacao, ErroNumero::PropriedadeSemLet}) {
        SCOPED_TRACE(falha);
        lista.falha = falha;
        comConexaoFechada([&] { EXPECT_NO_THROW(cidades.CarregarComboBox(&lista)); });
    }
}

TEST_F(CarregadorDeCodigosTest, FalhasChegamAoChamadorComAConexaoLiberada)
{
    comConexaoFechada([&] {
        const Erro e = erroDe([&] { bairros.CarregarComboBox(nullptr); });
        EXPECT_EQ(e.numero(), ErroNumero::ObjetoNaoDefinido);
        EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALBairro.CarregarComboBox"))) << e.fonte().toStdString();
    });
    lista.entradas = {{QStringLiteral("antigo"), 1}};
    comConexaoFechada([&] {
        EXPECT_NE(erroDe([&] { cidades.CarregarComboBox(&lista, QStringLiteral(" Where Nada = 1")); }).numero(), 0);
    });
    EXPECT_TRUE(lista.entradas.empty()) << "emptied before the query failed";
}

}  // namespace
