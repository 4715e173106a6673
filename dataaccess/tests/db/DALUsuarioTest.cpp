#include "BancoComCatalogo.h"

#include "DALUsuario.h"

namespace {

using teste::erroDe;

constexpr const char* senhaOuUsuarioInvalido = "Senha ou usuario invalido";

class DALUsuarioTest : public BancoComDAL<DALUsuario> {
protected:
    void dados() override
    {
        // The first user of a new database: company 0 becomes the user company.
        incluir(0, 1, QStringLiteral("ANA"), 12, QStringLiteral("segredo"));
        incluir(1, 2, QStringLiteral("D'AVILA"), 0, QStringLiteral("outra"));
    }

    void incluir(int32_t empresa, int32_t codigo, const QString& nome, int32_t funcionario, const QString& senha)
    {
        DALUsuario novo;
        novo.setObVOSistema(&sistema);
        VOUsuario& u = novo.ObVO();
        u.Cd_PessoaUsuaria = empresa;
        u.Cd_Usuario = codigo;
        u.Nm_Usuario = nome;
        u.setCd_Funcionario(funcionario);
        u.setDs_Senha(senha);
        u.FlCUsuarios_I = Fl_OpcaoPermitida;
        u.FlcBancos_C = Fl_OpcaoPermitida;
        u.Fl_DescontoAbastecimento = Fl_OpcaoPermitida;
        novo.Incluir();
    }

    // A login record: company, name or employee, password.
    VOUsuario& login(const QString& nome, const QString& senha, int32_t funcionario = 0, int32_t empresa = 1)
    {
        VOUsuario& u = dal.ObVO();
        u.Default();
        u.Ds_CriptoSenha.clear();
        u.Cd_PessoaUsuaria = empresa;
        u.Nm_Usuario = nome;
        u.setCd_Funcionario(funcionario);
        if (!senha.isNull())
            u.setDs_Senha(senha);
        return u;
    }

    int32_t linhas(const QString& condicao = QStringLiteral("1 = 1"))
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS n FROM Usuario WHERE ") + condicao, QStringLiteral("n")).paraLong();
    }

};

// A login tried: name or employee and the password typed.
struct CasoDeLogin {
    const char* caso;
    QString nome;
    QString senha;
    int32_t funcionario;
};

void esperarErro(const Erro& e, int32_t numero, const QString& descricao, const char* membro)
{
    EXPECT_EQ(e.numero(), numero);
    EXPECT_EQ(e.descricao(), descricao);
    const QString fonte = QStringLiteral(" -> DALUsuario.%1").arg(QLatin1String(membro));
    EXPECT_EQ(e.fonte(), fonte + QStringLiteral(", ") + fonte);
}

}  // namespace

TEST_F(DALUsuarioTest, PrimeiroUsuarioFicaNaEmpresaUsuaria)
{
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1"),
                  QStringLiteral("n"))
                  .paraLong(),
              1)
        << "a new database holds the user company 1";
    EXPECT_EQ(linhas(QStringLiteral("Cd_PessoaUsuaria = 1 AND Cd_Usuario = 1")), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Fl_DescontoAbastecimento FROM Usuario WHERE Cd_Usuario = 1"),
                  QStringLiteral("Fl_DescontoAbastecimento"))
                  .paraString(),
              QStringLiteral("1"))
        << "the two last rights are one-character texts";
}

TEST_F(DALUsuarioTest, LoginPorNomeEPorFuncionarioComASenha)
{
    const CasoDeLogin casos[] = {
        {"by name", QStringLiteral("ANA"), QStringLiteral("segredo"), 0},
        {"password in capitals", QStringLiteral("ANA"), QStringLiteral("SEGREDO"), 0},
        {"by employee", QString(), QStringLiteral("segredo"), 12},
        {"name with a quote", QStringLiteral("D'AVILA"), QStringLiteral("outra"), 0},
    };
    for (const auto& c : casos) {
        VOUsuario& u = login(c.nome, c.senha, c.funcionario);
        EXPECT_EQ(&dal.Consultar(), &u) << c.caso;
        EXPECT_NE(u.Cd_Usuario, 0) << c.caso;
        EXPECT_EQ(u.FlCUsuarios_I, Fl_OpcaoPermitida) << c.caso;
        EXPECT_EQ(u.FlcBancos_C, Fl_OpcaoPermitida) << c.caso;
        EXPECT_EQ(u.Fl_DescontoAbastecimento, Fl_OpcaoPermitida) << c.caso;
        EXPECT_EQ(u.FlCUsuarios_E, Fl_OpcaoProibida) << c.caso;
    }
    EXPECT_EQ(login(QString(), QStringLiteral("segredo"), 12).Cd_Usuario, 0);
    EXPECT_EQ(dal.Consultar().Nm_Usuario, QStringLiteral("ANA"));
}

TEST_F(DALUsuarioTest, SenhaErradaOuUsuarioDesconhecidoRecusamOLogin)
{
    const CasoDeLogin casos[] = {
        {"wrong password", QStringLiteral("ANA"), QStringLiteral("errada"), 0},
        {"unknown user", QStringLiteral("BIA"), QStringLiteral("segredo"), 0},
        {"employee with a wrong password", QString(), QStringLiteral("errada"), 12},
        {"quote cannot widen the lookup", QStringLiteral("X' OR '1'='1"), QStringLiteral("x"), 0},
        {"other company", QStringLiteral("ANA"), QStringLiteral("segredo"), 0},
    };
    for (const auto& c : casos) {
        login(c.nome, c.senha, c.funcionario, QLatin1String(c.caso) == QLatin1String("other company") ? 2 : 1);
        const Erro e = erroDe([&] { dal.Consultar(); });
        SCOPED_TRACE(c.caso);
        esperarErro(e, ErroNumero::RegistroNaoEncontrado, QLatin1String(senhaOuUsuarioInvalido), "Consultar");
    }
}

TEST_F(DALUsuarioTest, CodigoDoUsuarioAchaPelaChaveMesmoComSenhaErrada)
{
    VOUsuario& u = login(QStringLiteral("ANA"), QStringLiteral("errada"));
    u.Cd_Usuario = 1;
    dal.Consultar();
    EXPECT_EQ(u.Nm_Usuario, QStringLiteral("ANA"));
    EXPECT_EQ(u.Cd_Funcionario(), 12);
}

TEST_F(DALUsuarioTest, SemEmpresaNenhumMembroAchaChave)
{
    const QString descricao = QStringLiteral("Nao informado identificador do registro (chave, codigo ou PK ...)");
    const struct {
        const char* membro;
        std::function<void()> chamar;
    } membros[] = {
        {"Consultar", [&] { dal.Consultar(); }},
        {"Alterar", [&] { dal.Alterar(); }},
        {"Excluir", [&] { dal.Excluir(); }},
    };
    for (const auto& m : membros) {
        VOUsuario& u = login(QStringLiteral("ANA"), QStringLiteral("segredo"), 0, 0);
        u.Cd_Usuario = 1;
        SCOPED_TRACE(m.membro);
        esperarErro(erroDe(m.chamar), ErroNumero::ChaveNaoInformada, descricao, m.membro);
    }
    EXPECT_EQ(linhas(), 2);
}

TEST_F(DALUsuarioTest, NomeSemSenhaSoServeAConsulta)
{
    login(QStringLiteral("ANA"), QString());
    EXPECT_EQ(dal.Consultar().Cd_Usuario, 1);
    login(QStringLiteral("ANA"), QString());
    EXPECT_EQ(erroDe([&] { dal.Alterar(); }).numero(), ErroNumero::ChaveNaoInformada);
    login(QStringLiteral("ANA"), QString());
    EXPECT_EQ(erroDe([&] { dal.Excluir(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(linhas(), 2);
}

TEST_F(DALUsuarioTest, FalhaDaConsultaRestauraOuPreservaORegistro)
{
    VOUsuario& u = login(QStringLiteral("ANA"), QStringLiteral("errada"));
    const QString digesto = u.Ds_CriptoSenha;
    u.FlMOS_A = Fl_OpcaoPermitida;
    EXPECT_THROW(dal.Consultar(), Erro);
    EXPECT_EQ(u.Nm_Usuario, QStringLiteral("ANA")) << "without the flag the record is untouched";
    EXPECT_EQ(u.FlMOS_A, Fl_OpcaoPermitida);

    EXPECT_THROW(dal.Consultar(true), Erro);
    EXPECT_EQ(u.Nm_Usuario, QString());
    EXPECT_EQ(u.Cd_PessoaUsuaria, 0);
    EXPECT_EQ(u.FlMOS_A, Fl_OpcaoProibida);
    EXPECT_EQ(u.Ds_CriptoSenha, digesto) << "the digest survives the reset";
}

TEST_F(DALUsuarioTest, AlterarSemLinhaRestauraSoForaDoSalvar)
{
    VOUsuario& u = login(QStringLiteral("BIA"), QStringLiteral("x"));
    const Erro e = erroDe([&] { dal.Alterar(true); });
    esperarErro(e, ErroNumero::RegistroNaoEncontrado, QStringLiteral("Registro nao encontrado(Usuario)"), "Alterar");
    EXPECT_EQ(u.Nm_Usuario, QStringLiteral("BIA")) << "a save goes on to Incluir with the record intact";

    EXPECT_THROW(dal.Alterar(), Erro);
    EXPECT_EQ(u.Nm_Usuario, QString());
}

TEST_F(DALUsuarioTest, ExcluirSemChaveRestauraORegistro)
{
    VOUsuario& u = login(QString(), QString());
    u.Cd_Usuario = 1;
    u.Cd_PessoaUsuaria = 0;
    u.Nm_Usuario = QStringLiteral("ANA");
    EXPECT_THROW(dal.Excluir(), Erro);
    EXPECT_EQ(u.Nm_Usuario, QString());
    EXPECT_EQ(u.Cd_Usuario, 0);
}

TEST_F(DALUsuarioTest, AlterarPorNomeESenhaTrazOCodigoDaLinha)
{
    VOUsuario& u = login(QStringLiteral("ANA"), QStringLiteral("segredo"));
    u.FlMOS_E = Fl_OpcaoPermitida;
    dal.Alterar();
    EXPECT_EQ(u.Cd_Usuario, 1);
    EXPECT_EQ(linhas(QStringLiteral("Cd_Usuario = 1 AND FlMOS_E = 1")), 1);
    EXPECT_EQ(linhas(), 2);
}

TEST_F(DALUsuarioTest, ExcluirPorFuncionarioESenhaApagaTodasAsLinhas)
{
    incluir(1, 3, QStringLiteral("ANA2"), 12, QStringLiteral("segredo"));
    login(QString(), QStringLiteral("segredo"), 12);
    dal.Excluir();
    EXPECT_EQ(linhas(QStringLiteral("Cd_Funcionario = 12")), 0);
    EXPECT_EQ(linhas(), 1);
}

TEST_F(DALUsuarioTest, DireitoNuloMantemOValorAnterior)
{
    executar(QStringLiteral("UPDATE Usuario SET FlCUsuarios_I = NULL WHERE Cd_Usuario = 1"));
    VOUsuario& u = login(QStringLiteral("ANA"), QStringLiteral("segredo"));
    u.FlCUsuarios_I = static_cast<Fl_OpcaoSenhaEnum>(2);
    dal.Consultar();
    EXPECT_EQ(u.Cd_Usuario, 1);
    EXPECT_EQ(u.FlCUsuarios_I, 2);
}

TEST_F(DALUsuarioTest, MembroNaoFechaAConexaoDoChamador)
{
    login(QStringLiteral("BIA"), QStringLiteral("x"));
    EXPECT_THROW(dal.Consultar(), Erro);
    EXPECT_TRUE(aberta());
    EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("Teste"));
}

TEST_F(DALUsuarioTest, BancoSemDialetoFalhaNaConsultaMasIncluiComoAntes)
{
    sistema.Cd_BD = static_cast<CdBancoDadosEnum>(0);
    login(QStringLiteral("ANA"), QStringLiteral("segredo"));
    const Erro e = erroDe([&] { dal.Consultar(); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALUsuario.Consultar"))) << e.fonte().toStdString();
    EXPECT_THROW(dal.Excluir(), Erro);
    EXPECT_EQ(linhas(), 2);
    incluir(1, 4, QStringLiteral("CAIO"), 0, QStringLiteral("x"));
    EXPECT_EQ(linhas(), 3);
}

TEST_F(DALUsuarioTest, CamposSequenciais)
{
    EXPECT_TRUE(dal.temCampoSequencial());
    EXPECT_EQ(dal.nomeCamposSequencial(), QStringList{QStringLiteral("Cd_Usuario")});
}
