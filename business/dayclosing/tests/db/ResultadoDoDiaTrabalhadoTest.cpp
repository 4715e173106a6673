#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "Recordset.h"

#include <QStringList>

namespace {

// The worked fuel day with its chart: margin account 201 of the fuel under
// level 2 account 20 and level 1 account 1, the losses-and-gains account 105
// under 10 and 1, and February's consolidated 900.00 on 201. Its book page,
// its ledger rewrite and then its result, as the closing runs them.
class ResultadoDoDiaTrabalhadoTest : public DiaDoLivroDeTeste {
protected:
    void preparar() override
    {
        DiaDoLivroDeTeste::preparar();
        for (const char* conta : {"1, 1, Null, Null", "10, 1, 1, Null", "105, 1, 1, 5", "20, 1, 2, Null",
                                  "201, 1, 2, 1"})
            executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, "
                                    "Cd_Nivel2, Cd_Nivel3) VALUES (1, %1)")
                         .arg(QLatin1String(conta)));
        executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = 201 WHERE Cd_Produto = 10"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_ContaPerdaEvaporacao = 105 WHERE Cd_PessoaUsuaria = 1"));
        executar(QStringLiteral("INSERT INTO LanContaContabilConsolidado (Cd_PessoaUsuaria, Cd_ContaContabil, No_Ano, "
                                "No_Mes, Vl_Resultado) VALUES (1, 201, 2027, 2, 900)"));
        sistema.ObBOEmpresaUsuaria().Consultar();
        fec.setObBOSistema(&sistema);
        fec.ObVO().Cd_PessoaUsuaria = 1;
        fec.ObVO().Dt_FecDiario = dia(31);
    }

    void fecharODia()
    {
        QString texto;
        ASSERT_TRUE(fec.IncluirLmc(false, texto)) << texto.toStdString();
        ASSERT_TRUE(fec.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(30), texto, true, true))
            << texto.toStdString();
        sistema.ObBOEmpresaUsuaria().Consultar();
        ASSERT_TRUE(fec.ApurarResultado(texto)) << texto.toStdString();
    }

    BOFecDiario fec;
};

// The day's 1,200 l sold at 5.899 over the average cost 4.90 and the book's
// overage of 52 l; March from them, February's 900.00 as 201's month before.
TEST_F(ResultadoDoDiaTrabalhadoTest, MargemSobraEMesConsolidado)
{
    fecharODia();
    const QStringList esperadas{
        QStringLiteral("6 201 1198.8 VENDA (PV:5,899 - CM:4,900 = MC:0,999 * QT:1.200,000) GASOLINA COMUM"),
        QStringLiteral("8 105 254.8 SOBRAS (CM:4,900 * QT:52,000) GASOLINA COMUM")};
    EXPECT_EQ(postagens(), esperadas);
    const QStringList mes{QStringLiteral("1 1453.6 0 0"), QStringLiteral("10 254.8 0 0"),
                          QStringLiteral("20 1198.8 0 0"), QStringLiteral("105 254.8 0 0"),
                          QStringLiteral("201 1198.8 900 0")};
    EXPECT_EQ(marco(), mes);

    // Posted again, the day and the month come out the same.
    QString texto;
    ASSERT_TRUE(fec.ApurarResultado(texto));
    EXPECT_EQ(postagens(), esperadas);
    EXPECT_EQ(marco(), mes);
}

}  // namespace
