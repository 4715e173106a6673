#include "BancoComCatalogo.h"

#include "DALEmpresaUsuaria.h"
#include "Data.h"
#include "Enumeracoes.h"
#include "RelogioFalso.h"

#include <functional>

namespace {

using teste::erroDe;

class DALEmpresaUsuariaTest : public BancoComDAL<DALEmpresaUsuaria> {
protected:
    VOEmpresaUsuaria& chave(int32_t codigo)
    {
        VOEmpresaUsuaria& vo = dal.ObVO();
        vo.Default();
        vo.setCd_PessoaUsuaria(codigo);
        return vo;
    }
    int32_t contar(const QString& sql) { return ler(sql, QStringLiteral("n")).paraLong(); }
};

// A new database holds company 1 as a person and a company row.
TEST_F(DALEmpresaUsuariaTest, ConsultarLeAPessoaEDepoisAEmpresa)
{
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Fantasia = 'Posto Sol', Cd_CgcCpf = '11.222.333/0001-81'"
                            " WHERE Cd_Pessoa = 1"));
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Qt_CanCredito = 45 WHERE Cd_PessoaUsuaria = 1"));
    chave(1);
    const VOEmpresaUsuaria& vo = dal.Consultar();
    EXPECT_EQ(vo.Nm_Fantasia, QStringLiteral("Posto Sol"));
    EXPECT_EQ(vo.Cd_CgcCpf, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(vo.Qt_CanCredito, 45);
    EXPECT_EQ(vo.Cd_Pessoa, 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT No_Sequencial FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_Pessoa'"),
                  QStringLiteral("No_Sequencial"))
                  .paraLong(),
              2)
        << "the people's counter starts past the company's person";
}

TEST_F(DALEmpresaUsuariaTest, SemCodigoFalhaNaPessoa)
{
    VOEmpresaUsuaria& vo = chave(0);
    vo.Nm_Fantasia = QStringLiteral("some");
    const Erro e = erroDe([&] { dal.Consultar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(e.fonte().contains(QLatin1String("ConsultarPessoa"))) << e.fonte().toStdString();
    EXPECT_TRUE(vo.Nm_Fantasia.isEmpty());
}

// The person part is already in the record when the company row is missing.
TEST_F(DALEmpresaUsuariaTest, PessoaSemEmpresaFalhaDepoisDeCopiarAPessoa)
{
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (7, 'Cliente Antigo')"));
    chave(7);
    const Erro e = erroDe([&] { dal.Consultar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(EmpresaUsuaria)"));
    EXPECT_EQ(dal.ObVO().Nm_Pessoa, QStringLiteral("Cliente Antigo"));
}

// Alterar saves the person first: a missing person row is inserted, stamped
// with the day alone; the company row is then updated.
TEST_F(DALEmpresaUsuariaTest, AlterarInsereAPessoaQueFalta)
{
    RelogioFalso relogio(Data::civil(QDate(2026, 5, 4), QTime(18, 30)));
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (3)"));
    VOEmpresaUsuaria& vo = chave(3);
    vo.Nm_Pessoa = QStringLiteral("Auto Posto Três");
    vo.Qt_CanCredito = 10;
    dal.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa FROM Pessoa WHERE Cd_Pessoa = 3"), QStringLiteral("Nm_Pessoa"))
                  .paraString(),
              QStringLiteral("Auto Posto Três"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Inclusao FROM Pessoa WHERE Cd_Pessoa = 3"), QStringLiteral("Dt_Inclusao"))
                  .paraData(),
              Data::civil(QDate(2026, 5, 4), QTime(0, 0)));
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_CanCredito FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 3"),
                  QStringLiteral("Qt_CanCredito"))
                  .paraLong(),
              10);
}

// Without the saving flag a missing company row resets the record; with it the
// caller's data stays for the insert that follows.
TEST_F(DALEmpresaUsuariaTest, AlterarSemEmpresaReiniciaSoSemSalvar)
{
    for (const bool salvando : {false, true}) {
        SCOPED_TRACE(salvando);
        VOEmpresaUsuaria& vo = chave(9);
        vo.Nm_Pessoa = QStringLiteral("Nova");
        const Erro e = erroDe([&] { dal.Alterar(salvando); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(vo.Nm_Pessoa.isEmpty(), !salvando);
    }
    dal.Incluir();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM Pessoa WHERE Cd_Pessoa = 9")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 9")), 1);
}

// An existing person (a customer) becoming a company is updated, not doubled;
// deleting the company leaves the person.
TEST_F(DALEmpresaUsuariaTest, PessoaExistenteViraEmpresaESobraAoExcluir)
{
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (5, 'Cliente')"));
    VOEmpresaUsuaria& vo = chave(5);
    vo.Nm_Pessoa = QStringLiteral("Posto Cinco");
    dal.Incluir();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM Pessoa WHERE Cd_Pessoa = 5 AND Nm_Pessoa = 'Posto Cinco'")),
              1);
    dal.Excluir();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 5")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM Pessoa WHERE Cd_Pessoa = 5")), 1);
}

TEST_F(DALEmpresaUsuariaTest, DocumentoComoEmpresaOuComoPessoa)
{
    executar(QStringLiteral("UPDATE Pessoa SET Cd_CgcCpf = '11.222.333/0001-81' WHERE Cd_Pessoa = 1"));
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Cd_CgcCpf) VALUES (8, 'O''Brien 123')"));

    VOEmpresaUsuaria& vo = chave(1);
    vo.Cd_CgcCpf = QStringLiteral("11.222.333/0001-81");
    EXPECT_TRUE(dal.CnpjOuCpfCadastradoComoEmpresaUsuaria());
    vo.setCd_PessoaUsuaria(2);
    EXPECT_FALSE(dal.CnpjOuCpfCadastradoComoEmpresaUsuaria());

    vo.Cd_CgcCpf = QStringLiteral("O'Brien 123");
    EXPECT_TRUE(dal.CnpjOuCpfCadastradoComoPessoa());
    EXPECT_EQ(vo.Cd_PessoaUsuaria(), 8);
    EXPECT_EQ(vo.Cd_Pessoa, 8);

    // Nothing to look for: False without a query.
    vo.Cd_CgcCpf.clear();
    EXPECT_FALSE(dal.CnpjOuCpfCadastradoComoPessoa());
    vo.Cd_CgcCpf = QStringLiteral("11.222.333/0001-81");
    vo.setCd_PessoaUsuaria(0);
    EXPECT_FALSE(dal.CnpjOuCpfCadastradoComoEmpresaUsuaria());
    EXPECT_FALSE(dal.temCampoSequencial());
    EXPECT_TRUE(dal.nomeCamposSequencial().isEmpty());
}

}  // namespace

namespace {

// A new database leaves these company columns Null; each reads as the
// record's own default, not as zero: slips print on the pre-printed form,
// the sale opens on its first screen, the cashier sees his receipts.
TEST_F(DALEmpresaUsuariaTest, ColunaNulaLidaComoOPadraoDoRegistro)
{
    const struct {
        const char* coluna;
        std::function<int32_t(const VOEmpresaUsuaria&)> lido;
        int32_t padrao;
    } casos[] = {
        {"No_TipoImpressaoBoleta", [](const VOEmpresaUsuaria& vo) { return int32_t(vo.No_TipoImpressaoBoleta); },
         TipoImpressaoBoletaPreImpressa},
        {"No_TipoTelaInicialDeVendas",
         [](const VOEmpresaUsuaria& vo) { return int32_t(vo.No_TipoTelaInicialDeVendas); }, 1},
        {"Ic_PermitirVisualizarRelRecebimentosNoCaixa",
         [](const VOEmpresaUsuaria& vo) { return int32_t(vo.Ic_PermitirVisualizarRelRecebimentosNoCaixa); }, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        EXPECT_TRUE(ler(QStringLiteral("SELECT %1 AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1")
                            .arg(QLatin1String(c.coluna)),
                        QStringLiteral("v"))
                        .ehNull());
        chave(1);
        EXPECT_EQ(c.lido(dal.Consultar()), c.padrao);
    }
}

}  // namespace
