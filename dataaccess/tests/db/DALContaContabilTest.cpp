/*
 * Checks the chart-of-accounts queries by comparing exact results from a small table. dados fills
 * the table, then each test sets fields on the record in dal and calls rsContas, which takes its
 * company from that record, or DescricaoNiveisConta, which takes it from the system record
 * sistema. The parameterised fixture adds rows to the first one's data to try combinations of
 * levels. One test makes the query fail by renaming the table, and has to put back both the name
 * and the connection label.
 */
#include "Connection.h"
#include "DALContaContabil.h"
#include "PlanoDeContasNoBanco.h"

namespace {

using teste::erroDe;

// A chart whose rows are inserted out of order, with a second company's
// account in the middle: two level-1 groups, one with two level-2 accounts.
class DALContaContabilTest : public PlanoDeContasNoBanco<DALContaContabil> {
protected:
    DALContaContabilTest()
        : PlanoDeContasNoBanco(QStringLiteral("ContaContabil"), QStringLiteral("Nm_ContaContabil"))
    {
    }

    void dados() override
    {
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        // The arguments are company, code, three levels and name, with 0 for an unused level: 3102
        // at 3.1.2 belongs under 31 at 3.1.0, which belongs under 3 at 3.0.0.
        inserir(1, 3102, 3, 1, 2, "Juros recebidos");
        inserir(1, 4, 4, 0, 0, "DESPESAS");
        inserir(1, 3, 3, 0, 0, "RECEITAS");
        inserir(2, 3, 3, 0, 0, "OUTRA EMPRESA");
        inserir(1, 31, 3, 1, 0, "Receitas financeiras");
        inserir(1, 3101, 3, 1, 1, "Descontos obtidos");
        inserir(1, 32, 3, 2, 0, "Vendas");
        inserir(1, 41, 4, 1, 0, "Perdas");
    }
};

}  // namespace

// Each account comes right before those under it, on both engines.
TEST_F(DALContaContabilTest, OrdemDoPlanoComNiveisAusentesAntes)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    EXPECT_EQ(contas(), (QList<int32_t>{3, 31, 3101, 3102, 32, 4, 41}));
    dal.ObVO().Cd_Nivel1 = 4;
    EXPECT_EQ(contas(), (QList<int32_t>{4, 41}));
    // A group without rows gives an empty list, not an error.
    dal.ObVO().Cd_Nivel1 = 9;
    EXPECT_TRUE(contas().isEmpty());
}

TEST_F(DALContaContabilTest, SemEmpresaRecusa)
{
    const Erro e = erroDe([&] { dal.rsContas(); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(e.fonte().contains(QStringLiteral(" -> DALContaContabil.rsContas, "))) << e.fonte().toStdString();
}

namespace {

struct Niveis {
    const char* nome;
    int n1, n2, n3;
    const char* descricao;
};

// GoogleTest finds this overload through the namespace of Niveis and prints the case's name in
// place of its raw bytes.
void PrintTo(const Niveis& n, std::ostream* os)
{
    *os << n.nome;
}

// Account 4.2.1 exists without a 4.2.0 row, so the absent middle name brings no separator of its
// own. Group 7 has a row whose name is all blanks, and it ends as the same empty text as group 9,
// which has no row.
const Niveis niveis[] = {
    {"TresNiveis", 3, 1, 1, "RECEITAS . Receitas financeiras . Descontos obtidos"},
    {"DoisNiveis", 3, 1, 0, "RECEITAS . Receitas financeiras"},
    {"UmNivel", 3, 0, 0, "RECEITAS"},
    {"SemONivelDoMeioUmSeparador", 4, 2, 1, "DESPESAS . Orfa"},
    {"NenhumNivel", 9, 0, 0, ""},
    {"UmNomeEmBranco", 7, 0, 0, ""},
};

class DescricaoDosNiveis : public DALContaContabilTest, public ::testing::WithParamInterface<Niveis> {
protected:
    void dados() override
    {
        DALContaContabilTest::dados();
        inserir(1, 4201, 4, 2, 1, "  Orfa  ");
        inserir(1, 7, 7, 0, 0, "   ");
    }
};

}  // namespace

TEST_P(DescricaoDosNiveis, NomesDosNiveisUnidosPorPonto)
{
    const Niveis& n = GetParam();
    VOContaContabil& vo = dal.ObVO();
    // The record's company plays no part: the system record's is read.
    vo.Cd_PessoaUsuaria = 2;
    vo.Cd_Nivel1 = n.n1;
    vo.Cd_Nivel2 = n.n2;
    vo.Cd_Nivel3 = n.n3;
    EXPECT_EQ(dal.DescricaoNiveisConta(), QString::fromUtf8(n.descricao));
}

INSTANTIATE_TEST_SUITE_P(Casos, DescricaoDosNiveis, ::testing::ValuesIn(niveis),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DALContaContabilTest, DescricaoLeAEmpresaDoSistema)
{
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().Cd_Nivel1 = 3;
    sistema.Cd_PessoaUsuaria = 2;
    EXPECT_EQ(dal.DescricaoNiveisConta(), QStringLiteral("OUTRA EMPRESA"));
}

// The member neither closes the connection, even for its own label, nor
// captures the error: it appends its piece and passes it on.
TEST_F(DALContaContabilTest, DescricaoComFalhaDeixaAConexaoAberta)
{
    const QString rotulo = QStringLiteral("DALContaContabil.DescricaoNiveisConta");
    // With the connection reopened under the member's own label, a close made by the member under
    // that label would take effect and show in the State check below.
    sistema.FecharConexao(QStringLiteral("Teste"));
    sistema.AbrirConexao(rotulo);
    executar(QStringLiteral("ALTER TABLE ContaContabil RENAME TO ContaContabilGuardada"));
    dal.ObVO().Cd_Nivel1 = 3;
    const Erro e = erroDe([&] { dal.DescricaoNiveisConta(); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" . DALContaContabil.DescricaoNiveisConta, "))) << e.fonte().toStdString();
    EXPECT_FALSE(e.fonte().contains(QStringLiteral(" -> DALContaContabil"))) << e.fonte().toStdString();
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen);
    // The table gets its name back while the connection is still open; the label Teste is then
    // restored as the test found it.
    executar(QStringLiteral("ALTER TABLE ContaContabilGuardada RENAME TO ContaContabil"));
    sistema.FecharConexao(rotulo);
    sistema.AbrirConexao(QStringLiteral("Teste"));
}
