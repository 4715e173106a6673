#include "BancoDoNegocio.h"

#include "../../../dataaccess/tests/db/LinhasDoPatio.h"
#include "BOBomba.h"
#include "Data.h"

#include <optional>

namespace {

// Nozzle 3 of company 1 at address "43"; its dispensings cost 5.00 a litre.
class SequenciaDeEncerrantesTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        patio::bomba(exec, {.codigo = 3, .endereco = "43"});
        bomba.setObBOSistema(&sistema);
        bomba.ObVO().Cd_PessoaUsuaria = 1;
        bomba.ObVO().Cd_Bomba = 3;
        bomba.ObVO().setDe_EnderecoLogicoBico(QStringLiteral("43"));
    }

    void abastecimento(int32_t codigo, const char* termino, double litros, double encerrante)
    {
        patio::abastecimento(exec, {.codigo = codigo,
                                    .endereco = "43",
                                    .termino = termino,
                                    .litros = litros,
                                    .total = litros * 5,
                                    .caixa = 9,
                                    .encerrante = encerrante});
    }

    // The generated dispensings are the only calibrations.
    int32_t gerados() { return doGerado("COUNT(*)").paraLong(); }
    Variant doGerado(const char* coluna)
    {
        return ler(
            QStringLiteral("SELECT %1 AS v FROM Abastecimento WHERE Ic_Afericao = 1").arg(QLatin1String(coluna)));
    }

    const patio::Executar exec = [this](const QString& sql) { executar(sql); };
    const QDateTime dia = Data::civil(QDate(2024, 3, 5));
    BOBomba bomba;
};

// One dispensing after the reading of the day before.
struct Caso {
    const char* nome;
    double anterior;
    double litros;
    double encerrante;
    const char* linha;  // nullptr: in sequence
    std::optional<Currency> gerado;
};

TEST_F(SequenciaDeEncerrantesTest, LacunaDepoisDoEncerranteAnterior)
{
    const Caso casos[] = {
        {"5 litros a mais", 1000, 20, 1025, "Diferença de -5,0 antes do abastecimento 1.234 bico:3",
         Currency::deInteiro(25)},
        {"virada do encerrante", 999995, 10, 5, nullptr, std::nullopt},
        {"exatamente 1 litro", 1000, 20, 1021, nullptr, std::nullopt},
        {"1,01 litro", 1000, 20, 1021.01, "Diferença de -1,0 antes do abastecimento 1.234 bico:3",
         Currency::deTextoSql(QStringLiteral("5.05"))},
        {"5 litros a menos", 1000, 20, 1015, "Diferença de 5,0 antes do abastecimento 1.234 bico:3", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM Abastecimento"));
        abastecimento(1, "2024-03-04 22:00:00", 10, c.anterior);
        abastecimento(1234, "2024-03-05 10:00:00", c.litros, c.encerrante);
        QString resultado;
        EXPECT_EQ(bomba.VerificarSequenciaDeAbastecimentos(dia, resultado), c.linha == nullptr);
        EXPECT_EQ(resultado, c.linha ? QString::fromUtf8(c.linha) : QString());

        EXPECT_TRUE(bomba.GerarAbastecimentoAPartirDaDiferencaEntreEncerrantes(dia));
        ASSERT_EQ(gerados(), c.gerado ? 1 : 0);
        if (!c.gerado)
            continue;
        EXPECT_EQ(doGerado("Vl_Total").paraCurrency(), *c.gerado);
        EXPECT_EQ(doGerado("Vl_Preco").paraCurrency(), Currency::deInteiro(5));
        EXPECT_EQ(doGerado("Dt_Termino").paraData(), Data::civil(QDate(2024, 3, 5), QTime(9, 59, 59)));
        EXPECT_EQ(doGerado("Ic_Baixado").paraBoolean(), true);
        EXPECT_EQ(doGerado("Tp_OrigemRegistro").paraLong(), Tp_OrigemRegistroGerado);
        EXPECT_EQ(doGerado("No_TipoPagamento").paraLong(), PagamentoDinheiro);
        EXPECT_EQ(doGerado("Cd_Caixa").paraLong(), 9);
        EXPECT_EQ(doGerado("De_EnderecoLogicoBico").paraString(), QStringLiteral("43"));
        EXPECT_NEAR(doGerado("No_EncerranteFechamento").paraDouble(), c.anterior + c.gerado->paraDouble() / 5, 0.001);
        // The dispensing after the gap is left as it was.
        EXPECT_EQ(ler(QStringLiteral("SELECT Ic_Baixado AS v FROM Abastecimento WHERE Cd_Abastecimento = 1234"))
                      .paraBoolean(),
                  false);
    }
}

// The first dispensing of a nozzle is its own start; the differences after
// it stay within a litre.
TEST_F(SequenciaDeEncerrantesTest, PrimeiroAbastecimentoSemAnteriorEDiferencaPequena)
{
    abastecimento(1, "2024-03-05 08:00:00", 20, 1000);
    abastecimento(2, "2024-03-05 09:00:00", 20, 1020);
    abastecimento(3, "2024-03-05 10:00:00", 30, 1050.50);
    abastecimento(4, "2024-03-06 00:00:00", 30, 9000);  // the next day is not walked
    QString resultado = QStringLiteral("bico 1 em ordem");
    EXPECT_TRUE(bomba.VerificarSequenciaDeAbastecimentos(dia, resultado));
    EXPECT_EQ(resultado, QStringLiteral("bico 1 em ordem"));
    EXPECT_TRUE(bomba.GerarAbastecimentoAPartirDaDiferencaEntreEncerrantes(dia));
    EXPECT_EQ(gerados(), 0);
}

// The day closing gathers the lines of every nozzle in one text; each gap
// of the walk gets its own generated dispensing.
TEST_F(SequenciaDeEncerrantesTest, LinhasSeJuntamAoTextoRecebido)
{
    abastecimento(1, "2024-03-05 08:00:00", 20, 1000);
    abastecimento(2, "2024-03-05 09:00:00", 20, 1030);
    abastecimento(3, "2024-03-05 10:00:00", 20, 1060);
    QString resultado = QStringLiteral("Diferença de 2,0 antes do abastecimento 7 bico:1");
    EXPECT_FALSE(bomba.VerificarSequenciaDeAbastecimentos(dia, resultado));
    EXPECT_EQ(resultado, QStringLiteral("Diferença de 2,0 antes do abastecimento 7 bico:1, \r"
                                        "Diferença de -10,0 antes do abastecimento 2 bico:3, \r"
                                        "Diferença de -10,0 antes do abastecimento 3 bico:3"));
    EXPECT_TRUE(bomba.GerarAbastecimentoAPartirDaDiferencaEntreEncerrantes(dia));
    EXPECT_EQ(gerados(), 2);
    EXPECT_EQ(ler(QStringLiteral("SELECT SUM(Vl_Total) AS v FROM Abastecimento WHERE Ic_Afericao = 1")).paraCurrency(),
              Currency::deInteiro(100));
}

}  // namespace
