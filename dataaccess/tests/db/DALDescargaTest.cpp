#include "BancoComCatalogo.h"

#include "DALDescarga.h"
#include "DALSisTubulacao.h"

namespace {

using teste::erroDe;

class DALDescargaTest : public BancoComDAL<DALDescarga> {
protected:
    VODescarga& registro(int32_t entrada, uint8_t tanque)
    {
        VODescarga& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Entrada = entrada;
        vo.setNo_Tanque(tanque);
        vo.setCd_ProdutoDescarga(0);
        vo.Qt_UnidadeDescarga = 1500.5f;
        return vo;
    }
};

TEST_F(DALDescargaTest, UmaDescargaPorNotaETanque)
{
    registro(100, 2);
    dal.Incluir();
    EXPECT_TRUE(ler(QStringLiteral("SELECT Cd_ProdutoDescarga FROM Descarga"), QStringLiteral("Cd_ProdutoDescarga"))
                    .ehNull());
    const Erro repetida = erroDe([&] { dal.Incluir(); });
    EXPECT_EQ(repetida.numero(), ErroNumero::hr(0x80040E2F));
    EXPECT_TRUE(repetida.fonte().endsWith(QStringLiteral(" -> DALDescarga.Incluir"))) << repetida.fonte().toStdString();

    dal.ObVO().Qt_UnidadeDescarga = 0;
    EXPECT_FLOAT_EQ(dal.Consultar().Qt_UnidadeDescarga, 1500.5f);

    // Deleting a discharge the invoice does not have changes nothing.
    registro(100, 3);
    dal.Excluir();
    registro(100, 2);
    EXPECT_TRUE(dal.Existe());
}

TEST_F(DALDescargaTest, ChaveIncompletaOuSemLinha)
{
    registro(100, 0);
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::ChaveNaoInformada);
    registro(0, 2);
    EXPECT_EQ(erroDe([&] { dal.Alterar(); }).numero(), ErroNumero::ChaveNaoInformada);
    const Erro semLinha = erroDe([&] { registro(100, 2), dal.Consultar(); });
    EXPECT_EQ(semLinha.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(semLinha.descricao(), QStringLiteral("Registro nao encontrado(Descarga)"));
}

class DALSisTubulacaoTest : public BancoComDAL<DALSisTubulacao> {};

TEST_F(DALSisTubulacaoTest, ChaveDaEmpresaENumero)
{
    VOSisTubulacao& vo = dal.ObVO();
    vo.Cd_SisTubulacao = 4;
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::ChaveNaoInformada);
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_SisTubulacao = 0;
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_SisTubulacao = 4;
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).descricao(), QStringLiteral("Registro nao encontrado(SisTubulacao)"));
}

// A pipe system read, given a new difference and written back keeps the
// rest of its row.
TEST_F(DALSisTubulacaoTest, DiferencaGravadaSobreALinhaLida)
{
    executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Qt_Estoque, "
                            "Qt_EstoqueInicial) VALUES (1, 4, 5000.1234, 300)"));
    VOSisTubulacao& vo = dal.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_SisTubulacao = 4;
    dal.Consultar();
    vo.Qt_Diferenca = -12.5;
    dal.Alterar();
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_SisTubulacao = 4;
    dal.Consultar();
    EXPECT_DOUBLE_EQ(vo.Qt_Diferenca, -12.5);
    EXPECT_EQ(vo.Qt_Estoque, Currency::deDouble(5000.1234));
    EXPECT_DOUBLE_EQ(vo.Qt_EstoqueInicial, 300);
}

}  // namespace
