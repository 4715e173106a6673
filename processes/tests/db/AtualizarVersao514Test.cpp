#include "PassoDeAtualizacao.h"

namespace {

using AtualizarVersao514 = PassoDeAtualizacao;
using namespace tipos;

// A station at 513 with its printers, the column missing as a station's at
// 513 is (the test's database got it from an earlier step): after the step
// each printer keeps its row and has no day opening stored; run again, the
// step changes nothing.
TEST_F(AtualizarVersao514, AberturaDoDiaDeCadaImpressora)
{
    if (!naVersao(513))
        GTEST_SKIP() << "banco de teste indisponivel";
    executar(QStringLiteral("ALTER TABLE ECF DROP COLUMN Dt_UltimaAberturaDia"));
    semVerificar({"INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, Cd_ModeloECF) VALUES (1, 1, 5)",
                  "INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, Cd_ModeloECF) VALUES (1, 2, 3)"});
    atualizarAte(514);
    EXPECT_EQ(versao(), 514);
    conferirColunas({{"ECF", "Dt_UltimaAberturaDia", DateTime, {"NULL", "NULL"}}});
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Impressora, Cd_ModeloECF FROM ECF ORDER BY 1")),
              (QStringList{"1|5", "2|3"}));
    executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = 513"));
    atualizarAte(514);
    EXPECT_EQ(versao(), 514);
    conferirColunas({{"ECF", "Dt_UltimaAberturaDia", DateTime, {"NULL", "NULL"}}});
    for (const QString& linha : diferencasDoCatalogo()) ADD_FAILURE() << linha.toStdString();
}

}  // namespace
