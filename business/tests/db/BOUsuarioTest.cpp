#include "BOUsuario.h"
#include "BancoDoNegocio.h"
#include "ErroLancado.h"

namespace {

using teste::erroDe;

const QString senhaInvalida = QStringLiteral("Senha ou usuario invalido");

class BOUsuarioTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        bo.setObBOSistema(&sistema);
    }

    // A new user through the business object; its generated code.
    int32_t incluir(int32_t empresa, const QString& nome, const QString& senha, int32_t funcionario = 0)
    {
        BOUsuario novo;
        novo.setObBOSistema(&sistema);
        preencher(novo.ObVO(), empresa, nome, senha, funcionario);
        novo.ObVO().FlMCupomFiscal_A = Fl_OpcaoPermitida;
        novo.Incluir();
        return novo.ObVO().Cd_Usuario;
    }

    static void preencher(VOUsuario& vo, int32_t empresa, const QString& nome, const QString& senha,
                          int32_t funcionario = 0)
    {
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Nm_Usuario = nome;
        vo.setCd_Funcionario(funcionario);
        vo.setDs_Senha(senha);
    }

    int32_t usuarios()
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Usuario")).paraLong();
    }

    BOUsuario bo;
};

// The login screens: company, name or employee code, and the typed password;
// the row that comes back carries the rights.
TEST_F(BOUsuarioTest, LoginPorNomeOuPorFuncionario)
{
    const int32_t ana = incluir(1, QStringLiteral("ana"), QStringLiteral("segredo"), 7);
    incluir(1, QStringLiteral("bia"), QStringLiteral("outra"), 8);

    preencher(bo.ObVO(), 1, QStringLiteral("ana"), QStringLiteral("segredo"));
    bo.Consultar();
    EXPECT_EQ(bo.ObVO().Cd_Usuario, ana);
    EXPECT_EQ(bo.ObVO().Cd_Funcionario(), 7);
    EXPECT_EQ(bo.ObVO().FlMCupomFiscal_A, Fl_OpcaoPermitida);
    EXPECT_EQ(bo.ObVO().FlMCupomFiscal_E, Fl_OpcaoProibida);

    preencher(bo.ObVO(), 1, QString(), QStringLiteral("segredo"), 7);
    bo.Consultar();
    EXPECT_EQ(bo.ObVO().Cd_Usuario, ana);
    EXPECT_EQ(bo.ObVO().Nm_Usuario, QStringLiteral("ana"));
}

TEST_F(BOUsuarioTest, SenhaErradaNaoEntra)
{
    incluir(1, QStringLiteral("ana"), QStringLiteral("segredo"), 7);
    incluir(1, QStringLiteral("bia"), QStringLiteral("outra"), 8);
    struct Caso {
        const char* nome;
        int32_t empresa;
        const char* login;
        const char* senha;
        int32_t funcionario;
    };
    const Caso casos[] = {
        {"senha de outro", 1, "ana", "outra", 0},
        {"outra empresa", 2, "ana", "segredo", 0},
        {"funcionario com senha errada", 1, "", "errada", 7},
        {"senha de outro funcionario", 1, "", "segredo", 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        preencher(bo.ObVO(), c.empresa, QString::fromUtf8(c.login), QString::fromUtf8(c.senha), c.funcionario);
        const Erro e = erroDe([&] { bo.Consultar(); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), senhaInvalida);
        EXPECT_TRUE(e.fonte().endsWith(QLatin1String("DALUsuario.Consultar -> BOUsuario.Consultar")))
            << e.fonte().toStdString();
    }
}

// The check clears the user code first, so a record still holding another
// user's code is checked by name and password, never by its code.
TEST_F(BOUsuarioTest, SenhaConfere)
{
    const int32_t ana = incluir(1, QStringLiteral("ana"), QStringLiteral("segredo"));
    const int32_t bia = incluir(1, QStringLiteral("bia"), QStringLiteral("outra"));

    preencher(bo.ObVO(), 1, QStringLiteral("ana"), QStringLiteral("segredo"));
    bo.ObVO().Cd_Usuario = bia;
    EXPECT_TRUE(bo.SenhaConfere());
    EXPECT_EQ(bo.ObVO().Cd_Usuario, ana);

    preencher(bo.ObVO(), 1, QStringLiteral("ana"), QStringLiteral("errada"));
    bo.ObVO().Cd_Usuario = ana;
    const Erro e = erroDe([&] { bo.SenhaConfere(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), senhaInvalida);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("BOUsuario.SenhaConfere"))) << e.fonte().toStdString();
    EXPECT_EQ(bo.ObVO().Cd_Usuario, 0);
    EXPECT_EQ(bo.ObVO().Nm_Usuario, QStringLiteral("ana")) << "the record keeps what the caller put in it";
}

TEST_F(BOUsuarioTest, NomeRepetidoSoNaMesmaEmpresa)
{
    incluir(1, QStringLiteral("ana"), QStringLiteral("segredo"));

    preencher(bo.ObVO(), 1, QStringLiteral("ana"), QStringLiteral("outra"));
    const Erro e = erroDe([&] { bo.Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) Já existe usuário cadastrado com esse Nome (Login)."));
    EXPECT_EQ(usuarios(), 1);

    preencher(bo.ObVO(), 2, QStringLiteral("ana"), QStringLiteral("outra"));
    bo.Incluir();
    EXPECT_EQ(usuarios(), 2);

    // An update may take another user's name.
    const int32_t bia = incluir(1, QStringLiteral("bia"), QStringLiteral("b"));
    preencher(bo.ObVO(), 1, QStringLiteral("ana"), QStringLiteral("b"));
    bo.ObVO().Cd_Usuario = bia;
    bo.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Usuario AS v FROM Usuario WHERE Cd_PessoaUsuaria = 1 AND Cd_Usuario = %1")
                      .arg(bia))
                  .paraString(),
              QStringLiteral("ana"));
}

TEST_F(BOUsuarioTest, Validacao)
{
    const int32_t ana = incluir(1, QStringLiteral("ana"), QStringLiteral("segredo"));
    const QString codigoEmpresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
    const QString nome = QStringLiteral(") É obrigatório informar o nome de usuário");

    // A password never typed leaves the digest empty: an entry with a number
    // and no text.
    preencher(bo.ObVO(), 1, QStringLiteral("ana"), QString());
    bo.ObVO().Ds_CriptoSenha.clear();
    bo.ObVO().Cd_Usuario = ana;
    Erro e = erroDe([&] { bo.Alterar(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) ."));
    EXPECT_EQ(e.fonte(), QStringLiteral("BOUsuario.Validar -> BOUsuario.Validar -> BOUsuario.Alterar"));

    bo.ObVO().Default();
    e = erroDe([&] { bo.Validar(Tp_EdicaoAlteracao); });
    EXPECT_EQ(e.descricao(),
              QStringLiteral("Erros:\r01") + codigoEmpresa + QStringLiteral(",\r02") + nome + QStringLiteral(",\r03) ,\r04")
                  + nome + QLatin1Char('.'));

    // A query or a delete is never refused here.
    EXPECT_TRUE(bo.Validar(Tp_EdicaoConsulta));
    EXPECT_TRUE(bo.Validar(Tp_EdicaoExclusao));
}

// Without a name the uniqueness lookup cannot form its key: the data access's
// missing key, not the list.
TEST_F(BOUsuarioTest, InclusaoSemNomeOuSemEmpresaFalhaNaBuscaDoNome)
{
    for (const int32_t empresa : {0, 1}) {
        SCOPED_TRACE(empresa);
        preencher(bo.ObVO(), empresa, empresa ? QString() : QStringLiteral("ana"), QStringLiteral("s"));
        const Erro e = erroDe([&] { bo.Incluir(); });
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_TRUE(e.fonte().contains(QLatin1String("BOUsuario.ExisteLoginCadastrado -> BOUsuario.Validar")))
            << e.fonte().toStdString();
    }
    EXPECT_EQ(usuarios(), 0);
}

TEST_F(BOUsuarioTest, SalvarDeUsuarioNovoNaoInclui)
{
    preencher(bo.ObVO(), 1, QStringLiteral("ana"), QStringLiteral("s"));
    const Erro e = erroDe([&] { bo.Salvar(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) É obrigatório informar o nome de usuário."));
    EXPECT_EQ(usuarios(), 0);
}

}  // namespace
