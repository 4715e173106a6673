/*
 * Checks the income-statement chart with two companies whose accounts share the same levels, so
 * that a query reading the wrong company gives a visibly different name or code. rsContas works
 * from the record's company and first level, while DescricaoNiveisConta joins the names of the
 * record's levels. The failure tests compare the text of the error source, because the two members
 * build it differently: rsContas names itself twice, DescricaoNiveisConta once.
 */
#include "DALContaDRE.h"
#include "PlanoDeContasNoBanco.h"

namespace {

using teste::erroDe;

// An income-statement chart inserted out of order, with a second company's
// accounts on the same levels under other names.
class DALContaDRETest : public PlanoDeContasNoBanco<DALContaDRE> {
protected:
    DALContaDRETest() : PlanoDeContasNoBanco(QStringLiteral("ContaDRE"), QStringLiteral("Ds_ContaDRE")) {}

    void dados() override
    {
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        inserir(2, 1, 1, 0, 0, "OUTRA RECEITA");
        inserir(2, 2, 1, 2, 0, "OUTRA VENDA");
        inserir(1, 123, 1, 2, 3, "  COMBUSTIVEIS  ");
        inserir(1, 2, 2, 0, 0, "DESPESAS");
        inserir(1, 12, 1, 2, 0, "VENDAS");
        inserir(1, 1, 1, 0, 0, "RECEITA BRUTA");
        // A row with a Null name: it counts as found when the levels are described, unlike a level
        // that has no row.
        inserir(1, 13, 1, 3, 0, nullptr);
        inserir(1, 21, 2, 1, 0, "PESSOAL");
        inserir(2, 5, 5, 1, 0, "SO DA OUTRA");
    }
};

TEST_F(DALContaDRETest, ContasNaOrdemDoPlanoSoDaEmpresa)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    EXPECT_EQ(contas(), (QList<int32_t>{1, 12, 123, 13, 2, 21}));
    dal.ObVO().Cd_Nivel1 = 2;
    dal.ObVO().Cd_Nivel2 = 9;  // never filters
    EXPECT_EQ(contas(), (QList<int32_t>{2, 21}));
    dal.ObVO().Cd_Nivel1 = 5;
    EXPECT_TRUE(contas().isEmpty()) << "another company's group";
}

TEST_F(DALContaDRETest, ContasSemEmpresaRecusaSemMexerNoRegistro)
{
    // Values other than the defaults, so that a refusal which reset the record would be noticed.
    dal.ObVO().Cd_ContaDRE = 12;
    dal.ObVO().Cd_Nivel1 = 1;
    const Erro e = erroDe([&] { dal.rsContas(); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALContaDRE.rsContas,  -> DALContaDRE.rsContas"));
    EXPECT_EQ(dal.ObVO().Cd_ContaDRE, 12);
    EXPECT_EQ(dal.ObVO().Cd_Nivel1, 1);
}

// The names come from the system record's company only.
TEST_F(DALContaDRETest, DescricaoDosNiveis)
{
    // Compare 1.3.0 with 2.2.0. The first has a row with a Null name and keeps the separator,
    // giving "RECEITA BRUTA . "; the second has no row for company 1 and adds nothing, giving
    // "DESPESAS", although company 2 has accounts with a second level of 2.
    const struct {
        int n1, n2, n3;
        const char* esperado;
    } casos[] = {
        {1, 0, 0, "RECEITA BRUTA"},
        {1, 2, 0, "RECEITA BRUTA . VENDAS"},
        {1, 2, 3, "RECEITA BRUTA . VENDAS . COMBUSTIVEIS"},
        {1, 3, 0, "RECEITA BRUTA . "},  // a Null name
        {2, 1, 0, "DESPESAS . PESSOAL"},
        {2, 2, 0, "DESPESAS"},
        {0, 0, 0, ""},
        {5, 1, 0, ""},  // only another company's
        {7, 0, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1.%2.%3").arg(c.n1).arg(c.n2).arg(c.n3).toStdString());
        dal.ObVO().Cd_Nivel1 = static_cast<uint8_t>(c.n1);
        dal.ObVO().Cd_Nivel2 = static_cast<uint8_t>(c.n2);
        dal.ObVO().Cd_Nivel3 = static_cast<uint8_t>(c.n3);
        EXPECT_EQ(dal.DescricaoNiveisConta().toStdString(), c.esperado);
    }
}

TEST_F(DALContaDRETest, DescricaoSemONivelUmTemSoOsOutros)
{
    // Without the 1.0.0 row the text starts at the second level, with no leading separator.
    executar(QStringLiteral("DELETE FROM ContaDRE WHERE Cd_PessoaUsuaria = 1 AND Cd_ContaDRE = 1"));
    dal.ObVO().Cd_Nivel1 = 1;
    dal.ObVO().Cd_Nivel2 = 2;
    EXPECT_EQ(dal.DescricaoNiveisConta(), QStringLiteral("VENDAS"));
}

// Raised at once, without the family's tail.
TEST_F(DALContaDRETest, DescricaoQueFalhaSoAcrescentaAFonte)
{
    // Renaming one column leaves the table in place but makes the member's query fail, so the
    // error comes from the database and not from a key test.
    executar(QStringLiteral("ALTER TABLE ContaDRE RENAME COLUMN Cd_Nivel3 TO Cd_NivelTres"));
    dal.ObVO().Cd_Nivel1 = 1;
    const Erro e = erroDe([&] { dal.DescricaoNiveisConta(); });
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALContaDRE.DescricaoNiveisConta, "))) << e.fonte().toStdString();
    EXPECT_FALSE(e.fonte().contains(QLatin1String("DescricaoNiveisConta,  -> ")));
}

}  // namespace
