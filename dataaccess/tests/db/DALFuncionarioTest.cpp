#include "BancoComCatalogo.h"

#include "DALFuncionario.h"

namespace {

using teste::erroDe;

class DALFuncionarioTest : public BancoComDAL<DALFuncionario> {
protected:
    void dados() override
    {
        // A customer's person, with a billing address and no person type.
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf, No_TipoPessoa, Cd_BairroCob, "
                                "Fl_IssRetido, Dt_Inclusao) VALUES (5, 'Cliente', '529.982.247-25', 0, 77, 1, "
                                "'2020-01-02 00:00:00')"));
    }

    Variant dePessoa(const char* campo, int32_t codigo = 5)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Pessoa WHERE Cd_Pessoa = %2")
                       .arg(QLatin1String(campo))
                       .arg(codigo),
                   QStringLiteral("v"));
    }
    int32_t funcionarios(int32_t codigo)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS n FROM Funcionario WHERE Cd_Funcionario = %1").arg(codigo),
                   QStringLiteral("n"))
            .paraLong();
    }
    VOFuncionario& chave(int32_t codigo)
    {
        VOFuncionario& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_Funcionario(codigo);
        return vo;
    }

};

// A customer found by CPF becomes an employee under its own code; the
// person's billing data and inclusion day stay, an undefined type becomes 1.
TEST_F(DALFuncionarioTest, PessoaExistenteViraFuncionario)
{
    VOFuncionario& vo = chave(0);
    vo.Cd_CgcCpf = QStringLiteral("529.982.247-25");
    EXPECT_FALSE(dal.CnpjOuCpfCadastradoComoFuncionario());
    ASSERT_TRUE(dal.CnpjOuCpfCadastradoComoPessoa());
    EXPECT_EQ(vo.Cd_Funcionario(), 5);
    vo.Nm_Pessoa = QStringLiteral("Cliente e funcionário");
    vo.Nm_CTPS = QStringLiteral("12345");
    dal.Incluir();

    EXPECT_EQ(dePessoa("No_TipoPessoa").paraLong(), 1);
    EXPECT_EQ(dePessoa("Cd_BairroCob").paraLong(), 77);
    EXPECT_NE(dePessoa("Fl_IssRetido").paraLong(), 0);
    EXPECT_EQ(dePessoa("Dt_Inclusao").paraData().date(), QDate(2020, 1, 2));
    EXPECT_EQ(funcionarios(5), 1);

    chave(0).Cd_CgcCpf = QStringLiteral("529.982.247-25");
    EXPECT_TRUE(dal.CnpjOuCpfCadastradoComoFuncionario());
    EXPECT_EQ(dal.ObVO().Cd_Funcionario(), 5);
    dal.ObVO().Cd_PessoaUsuaria = 2;
    dal.ObVO().setCd_Funcionario(0);
    EXPECT_FALSE(dal.CnpjOuCpfCadastradoComoFuncionario());

    chave(5);
    dal.Excluir();
    EXPECT_EQ(funcionarios(5), 0);
    EXPECT_EQ(dePessoa("Nm_Pessoa").paraString(), QStringLiteral("Cliente e funcionário"));
}

// The person type as stored by every insert and update of an employee.
TEST_F(DALFuncionarioTest, TipoDePessoaGravado)
{
    const struct {
        uint8_t noRegistro;
        int32_t gravado;
    } casos[] = {{0, 1}, {1, 1}, {2, 2}};
    int32_t codigo = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.noRegistro);
        VOFuncionario& vo = chave(++codigo);
        vo.Nm_Pessoa = QStringLiteral("Novo");
        vo.No_TipoPessoa = c.noRegistro;
        dal.Incluir();
        EXPECT_EQ(dePessoa("No_TipoPessoa", codigo).paraLong(), c.gravado);
        executar(QStringLiteral("UPDATE Pessoa SET No_TipoPessoa = 9 WHERE Cd_Pessoa = %1").arg(codigo));
        vo.No_TipoPessoa = c.noRegistro;
        dal.Alterar();
        EXPECT_EQ(dePessoa("No_TipoPessoa", codigo).paraLong(), c.gravado);
    }
}

// An update of a missing employee is one unit: the person row it saved on
// the way goes back with it; saving keeps the record for the insert that
// follows.
TEST_F(DALFuncionarioTest, AlterarSemFuncionarioGravaAPessoa)
{
    for (const bool salvando : {false, true}) {
        const int32_t codigo = salvando ? 31 : 30;
        VOFuncionario& vo = chave(codigo);
        vo.Nm_Pessoa = QStringLiteral("Sem papel");
        const Erro e = erroDe([&] { dal.Alterar(salvando); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(Funcionario)"));
        EXPECT_EQ(vo.Nm_Pessoa.isEmpty(), !salvando);
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Pessoa WHERE Cd_Pessoa = %1").arg(codigo),
                      QStringLiteral("n"))
                      .paraLong(),
                  0);
    }
}

// The caller's flag governs the person part too: without it the person part
// read stays when the employee row is missing.
TEST_F(DALFuncionarioTest, ConsultarComABandeiraDoChamador)
{
    VOFuncionario& vo = chave(5);
    vo.Nm_CTPS = QStringLiteral("guardado");
    EXPECT_EQ(erroDe([&] { dal.Consultar(false); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("Cliente"));
    EXPECT_EQ(vo.Nm_CTPS, QStringLiteral("guardado"));

    chave(5);
    EXPECT_EQ(erroDe([&] { dal.Consultar(true); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(vo.Nm_Pessoa.isEmpty());

    chave(6).Nm_CTPS = QStringLiteral("guardado");
    EXPECT_EQ(erroDe([&] { dal.Consultar(false); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(vo.Nm_CTPS, QStringLiteral("guardado"));
}

TEST_F(DALFuncionarioTest, IncluirFuncionarioSoOPapel)
{
    VOFuncionario& vo = chave(5);
    vo.Nm_Pessoa = QStringLiteral("Outro nome");
    vo.Tp_Sexo = 2;
    dal.IncluirFuncionario();
    EXPECT_EQ(funcionarios(5), 1);
    EXPECT_EQ(dePessoa("Nm_Pessoa").paraString(), QStringLiteral("Cliente"));

    VOFuncionario& lido = chave(5);
    dal.Consultar();
    EXPECT_EQ(lido.Tp_Sexo, 2);
    EXPECT_EQ(lido.Nm_Pessoa, QStringLiteral("Cliente"));
}

}  // namespace
