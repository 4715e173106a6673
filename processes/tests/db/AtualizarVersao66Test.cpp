#include "Andamento.h"
#include "BOEmpresaUsuaria.h"
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"
#include "VOEmpresaUsuaria.h"

namespace {

class AtualizarVersao66 : public PassoDeAtualizacao {
protected:
    void SetUp() override
    {
        PassoDeAtualizacao::SetUp();
        if (!naVersao(65))
            GTEST_SKIP() << "banco de teste indisponivel";
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = '2005-01-01 00:00:00'"));
        paisDoProduto();
    }

    static QString produto(int codigo, const char* preco, const char* custo, const char* credito,
                           const char* situacao = "00")
    {
        return QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, "
                              "Fl_VendBomba, Cd_ContaMargemContribuicao, No_Tipo, Vl_Preco, Vl_CustoMedio, "
                              "Vl_CustoMedioInicial, Vl_CredIcmsMedio, Vl_CredIcmsMedioInicial, No_SitTributaria) "
                              "VALUES (1, %1, 'P', 1, 0, 1, 1, %2, %3, %3, %4, %4, '%5')")
            .arg(codigo)
            .arg(QLatin1String(preco), QLatin1String(custo), QLatin1String(credito), QLatin1String(situacao));
    }
};

// The item's unit price holds one unit's IPI; its stock-card row takes the
// corrected price.
TEST_F(AtualizarVersao66, PrecoComIpiDeUmaUnidadeNoCardex)
{
    semVerificar({
        produto(1, "200", "100", "12"),
        "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
        "Vl_Unitario) VALUES (1, 10, 1, '2005-02-01 00:00:00', 1, 4, 110)",
        "INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, Cd_LancamentoCardex, "
        "Vl_UnitFinal, Vl_IpiItem, Qt_UnidadeItem) VALUES (1, 1, 1, 1, 10, 110, 20, 4), (1, 1, 2, 1, NULL, 50, 0, 1)",
    });
    atualizarAte(66);
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Item, Vl_UnitFinal FROM ItemNotaEntrada ORDER BY 1")),
              (QStringList{"1|95", "2|50"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Vl_Unitario FROM Cardex WHERE Cd_LancamentoCardex = 10")), QStringList{"95"});
}

// The item's price is a single, held in four bytes on a server of that
// build: a stock-card row at the price the single stands for is left as it
// is, on both engines, whichever way the single was written (its decimal, or
// the float in full as a file keeps it); a row at another price, or one the
// IPI moved, takes the single's decimal (4.87 and 2.87, never 4.8699998856).
TEST_F(AtualizarVersao66, PrecoDoItemComoUmSimplesNosDoisMotores)
{
    if (postgres())
        executar(QStringLiteral("ALTER TABLE ItemNotaEntrada ALTER COLUMN Vl_UnitFinal TYPE real"));
    struct Caso {
        const char* final;
        int ipi;
        int quantidade;
        const char* doCardex;
    };
    const Caso casos[] = {
        {"4.87", 0, 1, "4.87"},
        {"4.869999885559082", 0, 1, "4.87"},
        {"4.87", 0, 1, "4.80"},
        {"5.87", 4, 4, "110"},
    };
    QStringList linhasDoCaso = {produto(1, "200", "100", "12")};
    int lancamento = 10;
    for (const Caso& c : casos) {
        ++lancamento;
        linhasDoCaso << QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, "
                                       "Dt_Emissao, No_Tipo, Qt_Unidade, Vl_Unitario) VALUES (1, %1, 1, "
                                       "'2005-02-01 00:00:00', 1, %2, %3)")
                            .arg(lancamento)
                            .arg(c.quantidade)
                            .arg(QLatin1String(c.doCardex))
                     << QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, "
                                       "Cd_ProdutoItem, Cd_LancamentoCardex, Vl_UnitFinal, Vl_IpiItem, Qt_UnidadeItem) "
                                       "VALUES (1, 1, %1, 1, %1, %2, %3, %4)")
                            .arg(lancamento)
                            .arg(QLatin1String(c.final))
                            .arg(c.ipi)
                            .arg(c.quantidade);
    }
    semVerificar(linhasDoCaso);
    atualizarAte(66);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Vl_Unitario FROM Cardex ORDER BY 1"))
                  .join(QLatin1Char(' '))
                  .toStdString(),
              "11|4,87 12|4,87 13|4,87 14|2,87");
}

// Costs not below the price, or at most half of it, become 60 % of it;
// credits above 18 times their cost 12 % of the cost; situation 060 keeps
// no credit. A Null cost is left alone.
TEST_F(AtualizarVersao66, CustosECreditosImplausiveis)
{
    semVerificar({produto(1, "10", "0", "0"), produto(2, "10", "7", "1"), produto(3, "10", "12", "1"),
                  produto(4, "10", "7", "140"), produto(5, "10", "7", "1", "060"), produto(6, "10", "NULL", "1")});
    atualizarAte(66);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, Vl_CustoMedio, Vl_CustoMedioInicial, Vl_CredIcmsMedio, "
                                    "Vl_CredIcmsMedioInicial FROM Produto ORDER BY 1")),
              (QStringList{"1|6|6|0|0", "2|7|7|1|1", "3|6|6|1|1", "4|7|7|0,84|0,84", "5|7|7|0|0",
                           "6|NULL|NULL|1|1"}));
}

// A product code of the list that company 1 lacks fails the step with the
// product's not-found error; an item of IPI with no quantity fails at the
// division. Either way the version stays.
TEST_F(AtualizarVersao66, FalhasDoPasso)
{
    semVerificar({
        "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Vl_Unitario) VALUES (2, 10, 9, 1)",
        "INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, Cd_LancamentoCardex, "
        "Vl_UnitFinal, Vl_IpiItem, Qt_UnidadeItem) VALUES (2, 1, 1, 9, 10, 5, 0, 1)",
    });
    EXPECT_EQ(teste::erroDe([&] { atualizarAte(66); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(versao(), 65);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Vl_Unitario FROM Cardex")), QStringList{"1"});
}

}  // namespace
