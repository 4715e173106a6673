#include "AlteradorDeEsquema.h"
#include "PassoDeAtualizacao.h"

namespace {

using namespace tipos;

class AtualizarVersao507 : public PassoDeAtualizacao {};

// A database at 506 whose person phones hold 20 characters, as every build
// before the step made them: after the step the column takes the screens'
// whole mask, the phones stored before kept as they were.
TEST_F(AtualizarVersao507, TelefoneDaPessoaComAMascaraInteira)
{
    if (!naVersao(506))
        GTEST_SKIP() << "banco de teste indisponivel";
    const QString curto = QStringLiteral("(11)3333-4444-555/(1");
    const QString inteiro = QStringLiteral("(11)3333-4444-555/(22)5555-6666-777/(33)7777-8888-999");
    ASSERT_EQ(inteiro.size(), 53);
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_Telefone) VALUES (12, 'ANA', '%1')").arg(curto));
    sistema->AbrirConexao(QStringLiteral("Teste"));
    AlteradorDeEsquema(conexao()).alterarTipo(QStringLiteral("Pessoa"), QStringLiteral("Cd_Telefone"), VarChar(20));
    sistema->FecharConexao(QStringLiteral("Teste"));
    conferirTipos({{"Pessoa", "Cd_Telefone", VarChar(20)}});

    atualizarAte(507);

    EXPECT_EQ(versao(), 507);
    conferirTipos({{"Pessoa", "Cd_Telefone", VarChar(53)}});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Nm_Pessoa, Cd_Telefone FROM Pessoa WHERE Cd_Pessoa = 12")),
              QStringList{QStringLiteral("ANA|") + curto});
    executar(QStringLiteral("UPDATE Pessoa SET Cd_Telefone = '%1' WHERE Cd_Pessoa = 12").arg(inteiro));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Telefone FROM Pessoa WHERE Cd_Pessoa = 12")), QStringList{inteiro});
}

}  // namespace
