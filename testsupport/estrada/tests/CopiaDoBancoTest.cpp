#include "BOSistema.h"
#include "Connection.h"
#include "CopiaDoBanco.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace {

const QString Registro = QStringLiteral(
    "INSERT INTO FecDiario (Cd_PessoaUsuaria, Dt_FecDiario, Ds_Resultado) VALUES (1, '2027-05-10 00:00:00', 'x')");
const QString Registros = QStringLiteral("SELECT COUNT(*) FROM FecDiario");

// The demonstration station, copied with nothing connected.
class CopiaDoBancoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        estacao.preparar();
    }

    teste::EstacaoDaEstrada estacao;
};

// What the station wrote after the copy is gone once the copy is put back,
// each time it is put back, and the station takes writes again.
TEST_F(CopiaDoBancoTest, RestaurarDevolveOBancoDaCopia)
{
    const QString nome = QStringLiteral("SELECT Nm_Produto FROM Produto WHERE Cd_Produto = %1").arg(EstacaoDemo::Combustivel);
    const QString antes = estacao.ler(nome).paraString();
    teste::CopiaDoBanco copia(estacao.banco());
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        estacao.executar(Registro);
        estacao.executar(QStringLiteral("UPDATE Produto SET Nm_Produto = 'OUTRO'"));
        ASSERT_EQ(estacao.ler(Registros).paraLong(), 1);
        copia.restaurar();
        EXPECT_EQ(estacao.ler(Registros).paraLong(), 0);
        EXPECT_EQ(estacao.ler(nome).paraString().toStdString(), antes.toStdString());
    }
}

// The copy is a database of its own: it holds the station as it was, and
// what is written in one reaches not the other.
TEST_F(CopiaDoBancoTest, CopiaEhUmBancoAParte)
{
    teste::CopiaDoBanco copia(estacao.banco());
    estacao.executar(Registro);
    BOSistema outra;
    copia.apontar(outra.ObVO());
    const QString rotulo = QStringLiteral("CopiaDoBancoTest");
    outra.AbrirConexao(rotulo);
    db::Connection& conexao = outra.ObVO().ConnectionDb();
    const auto contar = [&] {
        db::Recordset rs;
        rs.Open(Registros, &conexao, db::adOpenStatic, db::adLockReadOnly);
        return rs.Fields(0).Value().paraLong();
    };
    EXPECT_EQ(contar(), 0);
    conexao.Execute(QStringLiteral("INSERT INTO FecDiario (Cd_PessoaUsuaria, Dt_FecDiario, Ds_Resultado) VALUES "
                                   "(1, '2027-05-11 00:00:00', 'y')"));
    conexao.Execute(QStringLiteral("INSERT INTO FecDiario (Cd_PessoaUsuaria, Dt_FecDiario, Ds_Resultado) VALUES "
                                   "(1, '2027-05-12 00:00:00', 'z')"));
    EXPECT_EQ(contar(), 2);
    outra.FecharConexao(rotulo);
    EXPECT_EQ(estacao.ler(Registros).paraLong(), 1);
}

}  // namespace
