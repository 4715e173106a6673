#include "tests/ModuloDaRetaguardaNoBanco.h"

#include "BOAtividadeEconomica.h"
#include "BOEmpresaUsuaria.h"
#include "GatilhoNoSQLite.h"
#include "VOAtividadeEconomica.h"
#include "VOEmpresaUsuaria.h"

namespace {

class CarregadoresDoModuloTest : public ModuloDaRetaguardaNoBanco {};

// The company and its activity read and handed to the system object; the
// company's read-and-write-back writes nothing (the rows refuse any write
// here on SQLite) and the loader still succeeds.
TEST_F(CarregadoresDoModuloTest, EmpresaLidaSemGravarNada)
{
    executar(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                            "Ic_VendeCombustiveis) VALUES ('4731', 'Posto', 1)"));
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4731', "
                            "Dt_UltimoFechamento = '2024-03-04 00:00:00'"));
    if (banco.cdBD() == 11)
        for (const char* tabela : {"EmpresaUsuaria", "Pessoa"})
            teste::criarGatilhoNoSQLite(banco, QStringLiteral("CREATE TRIGGER sem_escrita_%1 BEFORE UPDATE ON %1 "
                                                              "BEGIN SELECT RAISE(ABORT, 'escrita'); END")
                                                   .arg(QLatin1String(tabela)));
    ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria()) << logDoDia().toStdString();
    ASSERT_TRUE(ModuleVarnelo::ConsultarAtividadeEconomica());
    EXPECT_EQ(&ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria(), &ModuleVarnelo::ObBOEmpresaUsuaria());
    EXPECT_EQ(ModuleVarnelo::ObBOEmpresaUsuaria().ObVO().Dt_UltimoFechamento, Data::civil(QDate(2024, 3, 4), QTime(0, 0)));
    EXPECT_TRUE(ModuleVarnelo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis);
    EXPECT_EQ(logDoDia().toStdString(), "");
}

// A company code with no row: false, a record in the log, nothing shown.
TEST_F(CarregadoresDoModuloTest, EmpresaSemLinhaDaFalsoERegistra)
{
    ModuleVarnelo::ObBOSistema().ObVO().Cd_PessoaUsuaria = 9;
    EXPECT_FALSE(ModuleVarnelo::ConsultarEmpresaUsuaria());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral(", vexo.ConsultarEmpresaUsuaria"))) << logDoDia().toStdString();
    EXPECT_TRUE(caixas.mostradas().empty());
}

}  // namespace
