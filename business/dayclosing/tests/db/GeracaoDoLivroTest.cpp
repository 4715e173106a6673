#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "BOLmc.h"

namespace {

class GeracaoDoLivroTest : public DiaDoLivroDeTeste {
protected:
    VOLMC pagina(int32_t produto = 10, int d = 31)
    {
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = 1;
        lmc.ObVO().Cd_Produto = produto;
        lmc.ObVO().Dt_Lmc = dia(d);
        lmc.Consultar(false);
        return lmc.ObVO();
    }
    double contar(const QString& tabelaECondicao)
    {
        return numero(QStringLiteral("SELECT COUNT(*) AS v FROM ") + tabelaECondicao);
    }
};

// Two prices charged on the day, in price order, each as "###,###,#0.00#".
TEST_F(GeracaoDoLivroTest, DoisPrecosNoDia)
{
    abastecimento(1, 3, dia(31), 20, 10, 5.9, 30310, false);
    QString texto;
    incluir(texto);
    const VOLMC p = pagina();
    EXPECT_EQ(p.Ds_Precos, QStringLiteral("(5,899; 5,90)"));
    EXPECT_NEAR(p.Vl_VendasDia, 7196.78 + 59.00, 1e-6);
    EXPECT_DOUBLE_EQ(p.Qt_Venda3, 310);
}

// A slot whose nozzle is 0 keeps what the previous page left, though its
// nozzle 2 dispensed and the slot after it is filled.
TEST_F(GeracaoDoLivroTest, LinhaComBicoZeroNaoEConsultada)
{
    executar(QStringLiteral("UPDATE Lmc SET No_Bico2 = 0 WHERE Dt_Lmc = %1").arg(sql(30)));
    QString texto;
    incluir(texto);
    const VOLMC p = pagina();
    EXPECT_EQ(p.No_Bico2, 0);
    EXPECT_DOUBLE_EQ(p.No_EncAbe2, 20000);
    EXPECT_DOUBLE_EQ(p.No_EncFec2, 20000);
    EXPECT_DOUBLE_EQ(p.Qt_Venda2, 0);
    EXPECT_DOUBLE_EQ(p.Qt_Afericoes2, 0);
    EXPECT_DOUBLE_EQ(p.No_EncFec3, 30300);
    EXPECT_DOUBLE_EQ(p.Qt_Venda3, 300);
    EXPECT_DOUBLE_EQ(p.Qt_VendaDia, 800);
}

// A pipe system with tanks 2 and 5 labels both its nozzles' slots and its
// closing column "2-5".
TEST_F(GeracaoDoLivroTest, RotuloDosTanquesDoSistema)
{
    executar(QStringLiteral("UPDATE Tanque SET No_Tanque = 2"));
    executar(QStringLiteral("UPDATE Descarga SET No_Tanque = 2"));
    tanque(1, 5, 1, 10, 1, 15000);
    QString texto;
    incluir(texto);
    const VOLMC p = pagina();
    EXPECT_EQ(p.No_Tanque1, QStringLiteral("2-5"));
    EXPECT_EQ(p.No_Tanque2, QStringLiteral("2-5"));
    EXPECT_EQ(p.No_Tanque3, QStringLiteral("2-5"));
    EXPECT_EQ(p.Nm_EstFecTanq1, QStringLiteral("2-5"));
}

// A closed day with two fuels, each with its page of the day before: the
// closed-day line once for the day, not once per fuel, and neither fuel's
// page nor booking written.
TEST_F(GeracaoDoLivroTest, DiaFechadoUmaLinhaParaTodosOsCombustiveis)
{
    combustivel(1, 11, QStringLiteral("DIESEL"));
    sistemaDeTubulacao(1, 2, 11, 100);
    tanque(1, 2, 2, 11, 1, 15000);
    paginaAnterior(1, 11, 12, 3000, {});
    executar(QStringLiteral("UPDATE Lmc SET Dt_Lmc = %1 WHERE Cd_Produto = 11").arg(sql(29)));
    executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, Nm_EstFecTanq1, "
                            "Qt_EstFecTanq1, Qt_TotEstFechamento, Qt_EstoqueFechamento) VALUES (1, 10, %1, 39, '1', "
                            "6200, 6200, 6200)")
                 .arg(sql(29)));
    const double paginas = contar(QStringLiteral("Lmc"));
    QString texto = QStringLiteral("antes");
    EXPECT_FALSE(incluir(texto, 30));
    EXPECT_EQ(texto, QStringLiteral("antes\r\n") + BOLmc::textoDiaFechado());
    EXPECT_EQ(contar(QStringLiteral("Lmc")), paginas);
    EXPECT_EQ(contar(QStringLiteral("Cardex WHERE No_Tipo IN (11, 21)")), 0);
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT SUM(Qt_Diferenca) AS v FROM SisTubulacao")), 300);
}

}  // namespace
