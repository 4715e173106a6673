#include "BancoComCatalogo.h"
#include "LinhasDoPatio.h"

#include "DALLogLiberacaoBico.h"
#include "Data.h"

namespace {

using teste::erroDe;

// Nozzle 3 and employee 7 of company 1; vehicle "O'C12345" (a quote in it).
class DALLogLiberacaoBicoTest : public BancoComDAL<DALLogLiberacaoBico> {
protected:
    void dados() override
    {
        const patio::Executar ex = [this](const QString& sql) { executar(sql); };
        patio::bomba(ex, {.codigo = 3, .endereco = "A3"});
        patio::funcionario(ex, 7, "FRENTISTA");
        executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo) VALUES (1, 'O''C12345')"));
    }

    VOLogLiberacaoBico& liberacao(int32_t numero)
    {
        VOLogLiberacaoBico& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Liberacao = numero;
        vo.Cd_Bomba = 3;
        vo.Cd_Caixa = 40;
        vo.Cd_Funcionario = 7;
        vo.Dt_Liberacao = Data::civil(QDate(2024, 3, 5), QTime(14, 5, 9));
        vo.Ic_BaixaAutomatica = true;
        vo.No_TipoPagamento = 4;
        vo.No_TipoVencimento = 2;
        vo.No_TipoHardware = HardwareTerminalWilbor;
        vo.Cd_Veiculo.clear();
        return vo;
    }
};

TEST_F(DALLogLiberacaoBicoTest, NumeroGeradoPeloSequenciador)
{
    EXPECT_TRUE(dal.temCampoSequencial());
    EXPECT_EQ(dal.nomeCamposSequencial(), QStringList{QStringLiteral("No_Liberacao")});
}

// Every value goes in as the record holds it; the vehicle is cut to its
// column and its quote kept.
TEST_F(DALLogLiberacaoBicoTest, IncluiALinhaComoORegistroEsta)
{
    liberacao(12).Cd_Veiculo = QStringLiteral("O'C12345XYZ");
    dal.Incluir();
    liberacao(13);
    dal.Incluir();

    liberacao(12);
    dal.ObVO().Dt_Liberacao = QDateTime();
    const VOLogLiberacaoBico& lido = dal.Consultar();
    EXPECT_EQ(lido.Cd_Veiculo, QStringLiteral("O'C12345"));
    EXPECT_EQ(lido.Dt_Liberacao, Data::civil(QDate(2024, 3, 5), QTime(14, 5, 9)));
    EXPECT_TRUE(lido.Ic_BaixaAutomatica);
    EXPECT_EQ(lido.No_TipoPagamento, 4);
    EXPECT_EQ(lido.No_TipoVencimento, 2);
    EXPECT_EQ(lido.No_TipoHardware, HardwareTerminalWilbor);
    EXPECT_EQ(lido.Cd_Caixa, 40);
    EXPECT_TRUE(ler(QStringLiteral("SELECT Cd_Veiculo FROM LogLiberacaoBico WHERE No_Liberacao = 13"),
                    QStringLiteral("Cd_Veiculo"))
                    .ehNull());

    const Erro repetida = erroDe([&] { liberacao(13), dal.Incluir(); });
    EXPECT_EQ(repetida.numero(), ErroNumero::hr(0x80040E2F));
    EXPECT_TRUE(repetida.fonte().endsWith(QStringLiteral(" -> DALLogLiberacaoBico.Incluir")))
        << repetida.fonte().toStdString();
}

// A cash shift of 0 goes as Null and the table refuses it; the company is not
// replaced by the user company.
TEST_F(DALLogLiberacaoBicoTest, RecusasDoBanco)
{
    liberacao(20).Cd_Caixa = 0;
    EXPECT_NE(erroDe([&] { dal.Incluir(); }).numero(), 0);
    liberacao(21).Cd_PessoaUsuaria = 0;
    EXPECT_NE(erroDe([&] { dal.Incluir(); }).numero(), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM LogLiberacaoBico"), QStringLiteral("n")).paraLong(), 0);

    liberacao(0);
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::ChaveNaoInformada);
}

// The release number alone makes the key: with company 0 the statement looks
// for company 0's row, which is not there.
TEST_F(DALLogLiberacaoBicoTest, NumeroSemEmpresaNaoAchaNemExclui)
{
    liberacao(30);
    dal.Incluir();

    liberacao(30).Cd_PessoaUsuaria = 0;
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::RegistroNaoEncontrado);
    liberacao(30).Cd_PessoaUsuaria = 0;
    EXPECT_NO_THROW(dal.Excluir());
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM LogLiberacaoBico WHERE No_Liberacao = 30"),
                  QStringLiteral("n"))
                  .paraLong(),
              1);
}

}  // namespace
