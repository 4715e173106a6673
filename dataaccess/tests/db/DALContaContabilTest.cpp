#include "BancoComCatalogo.h"

#include "DALContaContabil.h"

namespace {

using teste::erroDe;

// A chart whose rows are inserted out of order, with a second company's
// account in the middle: two level-1 groups, one with two level-2 accounts.
class DALContaContabilTest : public BancoComDAL<DALContaContabil> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        inserir(1, 3102, 3, 1, 2, "Juros recebidos");
        inserir(1, 4, 4, 0, 0, "DESPESAS");
        inserir(1, 3, 3, 0, 0, "RECEITAS");
        inserir(2, 3, 3, 0, 0, "OUTRA EMPRESA");
        inserir(1, 31, 3, 1, 0, "Receitas financeiras");
        inserir(1, 3101, 3, 1, 1, "Descontos obtidos");
        inserir(1, 32, 3, 2, 0, "Vendas");
        inserir(1, 41, 4, 1, 0, "Perdas");
    }

    // 0 levels go in as Null, as the record's copy writes them.
    void inserir(int32_t empresa, int32_t conta, int n1, int n2, int n3, const char* nome)
    {
        const auto nivel = [](int n) { return n ? QString::number(n) : QStringLiteral("NULL"); };
        executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, Cd_Nivel2, "
                                "Cd_Nivel3, Nm_ContaContabil) VALUES (%1, %2, %3, %4, %5, '%6')")
                     .arg(empresa)
                     .arg(conta)
                     .arg(n1)
                     .arg(nivel(n2), nivel(n3), QLatin1String(nome)));
    }

    QList<int32_t> contas()
    {
        db::Recordset rs = dal.rsContas();
        QList<int32_t> lidas;
        for (; !rs.Eof(); rs.MoveNext())
            lidas << rs.valor(QStringLiteral("Cd_ContaContabil")).paraLong();
        return lidas;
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
    dal.ObVO().Cd_Nivel1 = 9;
    EXPECT_TRUE(contas().isEmpty());
}

TEST_F(DALContaContabilTest, SemEmpresaRecusa)
{
    const Erro e = erroDe([&] { dal.rsContas(); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(e.fonte().contains(QStringLiteral(" -> DALContaContabil.rsContas, "))) << e.fonte().toStdString();
}
