#include "ConexaoAberta.h"
#include "ConexaoDeTeste.h"
#include "ErroLancado.h"
#include "SistemaNoBancoDeTeste.h"
#include "TransacaoAberta.h"

using ConexaoCompartilhada = teste::SistemaNoBancoDeTeste;
using teste::erroDe;

TEST_F(ConexaoCompartilhada, SoODonoFechaEOEventoLevaORotulo)
{
    EXPECT_TRUE(sistema.AbrirConexao(QStringLiteral("A")));
    EXPECT_TRUE(sistema.AbrirConexao(QStringLiteral("B")));
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("A"));
    EXPECT_TRUE(sistema.FecharConexao(QStringLiteral("B")));
    EXPECT_TRUE(aberta());
    EXPECT_TRUE(sistema.FecharConexao(QStringLiteral("a")));  // labels differ by case
    EXPECT_TRUE(aberta());
    EXPECT_TRUE(sistema.FecharConexao(QStringLiteral("A")));
    EXPECT_FALSE(aberta());
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(conexao->aberturas, 1);
    EXPECT_EQ(eventos, (QStringList{"A|A", "|"}));
}

TEST_F(ConexaoCompartilhada, FecharConexaoFechadaLimpaDonoVelho)
{
    sistema.Nm_MetodoAbriuConexao = QStringLiteral("VenderItem");
    EXPECT_TRUE(sistema.FecharConexao(QStringLiteral("Qualquer")));
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(eventos, (QStringList{"|"}));
}

TEST_F(ConexaoCompartilhada, DonoQueFechaDuranteATransacaoNaoFecha)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    executar(QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
    sistema.IniciarTransacao(QStringLiteral("A"));
    EXPECT_TRUE(sistema.Ic_DentroDeTransacao());
    executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (1)"));
    EXPECT_TRUE(sistema.FecharConexao(QStringLiteral("A")));
    EXPECT_TRUE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("A"));
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 0);
    sistema.GravarTransacao(QStringLiteral("A"));
    EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 1);
    sistema.FecharConexao(QStringLiteral("A"));
    EXPECT_FALSE(aberta());
    EXPECT_EQ(eventos, (QStringList{"A|A", "|"}));
}

TEST_F(ConexaoCompartilhada, SoODonoDaTransacaoAEncerraEOAninhadoSeJunta)
{
    sistema.AbrirConexao(QStringLiteral("Y"));
    executar(QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
    sistema.IniciarTransacao(QStringLiteral("Y"));
    executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (1)"));
    sistema.IniciarTransacao(QStringLiteral("X"));
    EXPECT_EQ(sistema.Nm_MetodoIniciouTransacao, QStringLiteral("Y"));
    executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (2)"));
    for (const char* outro : {"X", "y", "Erros.GravaLogEMostraErro"}) {
        sistema.GravarTransacao(QString::fromLatin1(outro));
        sistema.CancelarTransacao(QString::fromLatin1(outro));
        EXPECT_TRUE(sistema.Ic_DentroDeTransacao()) << outro;
        EXPECT_EQ(sistema.Nm_MetodoIniciouTransacao, QStringLiteral("Y")) << outro;
    }
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 0);
    sistema.GravarTransacao(QStringLiteral("Y"));
    EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
    EXPECT_TRUE(sistema.Nm_MetodoIniciouTransacao.isEmpty());
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 2);
}

TEST_F(ConexaoCompartilhada, RotulosDoGravadorDeErros)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    executar(QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
    sistema.IniciarTransacao(QStringLiteral("T"));
    executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (1)"));

    sistema.FecharConexao(QStringLiteral("Erros.GravaLogEMostraErro"));  // not while a transaction runs
    EXPECT_TRUE(aberta());
    sistema.CancelarTransacao(QStringLiteral("GravaLogEMostraErro"));
    EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
    EXPECT_TRUE(sistema.Nm_MetodoIniciouTransacao.isEmpty());

    sistema.FecharConexao(QStringLiteral("GravaLogEMostraErro"));  // that one only passes the rollback
    EXPECT_TRUE(aberta());
    sistema.FecharConexao(QStringLiteral("Erros.GravaLogEMostraErro"));
    EXPECT_FALSE(aberta());
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 0);
    EXPECT_EQ(eventos, (QStringList{"A|A", "|"}));
}

TEST_F(ConexaoCompartilhada, IniciarNumaConexaoFechadaFalhaENadaMuda)
{
    const Erro e = erroDe([&] { sistema.IniciarTransacao(QStringLiteral("A")); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> VOSistema.IniciarTransacao, "))) << qPrintable(e.fonte());
    EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
    EXPECT_TRUE(sistema.Nm_MetodoIniciouTransacao.isEmpty());
}

TEST_F(ConexaoCompartilhada, BancoDesconhecidoNaoAbreNadaPelaMetade)
{
    sistema.Cd_BD = static_cast<CdBancoDadosEnum>(0);
    const Erro e = erroDe([&] { sistema.AbrirConexao(QStringLiteral("A")); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_FALSE(e.descricao().isEmpty());
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> VOSistema.AbrirConexao, "))) << qPrintable(e.fonte());
    EXPECT_FALSE(aberta());
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(ConexaoCompartilhada, BracketGravaEFecha)
{
    {
        ConexaoAberta conexaoAberta(sistema, QStringLiteral("DALTeste.Incluir"));
        executar(QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
        TransacaoAberta transacao(sistema, QStringLiteral("DALTeste.Incluir"));
        executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (1)"));
        transacao.gravar();
        conexaoAberta.fechar();
        EXPECT_FALSE(aberta());
    }
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 1);
    EXPECT_EQ(eventos, (QStringList{"DALTeste.Incluir|DALTeste.Incluir", "|"}));
}

TEST_F(ConexaoCompartilhada, BracketQueSaiPorFalhaDesfazEFecha)
{
    sistema.AbrirConexao(QStringLiteral("Preparar"));
    executar(QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
    sistema.FecharConexao(QStringLiteral("Preparar"));
    const Erro e = teste::erroDe([&] {
        ConexaoAberta conexaoAberta(sistema, QStringLiteral("Salvar"));
        TransacaoAberta transacao(sistema, QStringLiteral("Salvar"));
        executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (1)"));
        executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (1)"));  // duplicate key
        transacao.gravar();
    });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_FALSE(aberta());
    EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 0);
}

TEST_F(ConexaoCompartilhada, BracketAninhadoNaoEncerraODono)
{
    sistema.AbrirConexao(QStringLiteral("Preparar"));
    executar(QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
    sistema.FecharConexao(QStringLiteral("Preparar"));

    ConexaoAberta externa(sistema, QStringLiteral("Tela.Gravar"));
    TransacaoAberta transacaoExterna(sistema, QStringLiteral("Tela.Gravar"));
    executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (1)"));
    {
        ConexaoAberta interna(sistema, QStringLiteral("DALTeste.Incluir"));
        TransacaoAberta transacaoInterna(sistema, QStringLiteral("DALTeste.Incluir"));
        executar(QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (2)"));
        // leaves without gravar(): not its transaction to roll back
    }
    EXPECT_TRUE(aberta());
    EXPECT_TRUE(sistema.Ic_DentroDeTransacao());
    transacaoExterna.gravar();
    externa.fechar();
    EXPECT_FALSE(aberta());
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 2);
}

TEST_F(ConexaoCompartilhada, BracketCujaAberturaFalhaAindaFechaPeloRotulo)
{
    sistema.Cd_BD = static_cast<CdBancoDadosEnum>(0);
    sistema.Nm_MetodoAbriuConexao = QStringLiteral("Velho");
    EXPECT_THROW(ConexaoAberta(sistema, QStringLiteral("A")), Erro);
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(eventos, (QStringList{"|"}));
}

TEST_F(ConexaoCompartilhada, TransacaoSemRotuloNaoTemDono)
{
    sistema.AbrirConexao(QStringLiteral("A"));
    sistema.IniciarTransacao(QString());
    EXPECT_TRUE(sistema.Ic_DentroDeTransacao());
    // the next begin goes to the database again, which holds one transaction at a time
    const Erro e = erroDe([&] { sistema.IniciarTransacao(QStringLiteral("X")); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> VOSistema.IniciarTransacao, "))) << qPrintable(e.fonte());
    EXPECT_TRUE(sistema.Ic_DentroDeTransacao());
    EXPECT_TRUE(sistema.Nm_MetodoIniciouTransacao.isEmpty());
    sistema.GravarTransacao(QStringLiteral("X"));
    EXPECT_TRUE(sistema.Ic_DentroDeTransacao());
    sistema.GravarTransacao(QString());
    EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
    sistema.FecharConexao(QStringLiteral("A"));
    EXPECT_FALSE(aberta());
}
