#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "ConexaoAberta.h"
#include "Esquema.h"
#include "EstacaoDemo.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace {

const QString Rotulo = QStringLiteral("Teste");

// The empty station made on the engine under test.
class EstacaoVazia : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "no database server";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        ASSERT_EQ(EstacaoDemo::preparar([this](VOSistema& vo) { banco.apontar(vo); },
                                          EstacaoDemo::Movimento::EstacaoVazia), EstacaoDemo::Preparo::Preparada);
    }
    void TearDown() override
    {
        if (m_esquemaAnterior)
            db::Esquema::instalar(m_esquemaAnterior);
    }

    // The first field of the query's first row, as text.
    std::string ler(const QString& sql)
    {
        BOSistema sistema;
        banco.apontar(sistema.ObVO());
        ConexaoAberta aberta(sistema.ObVO(), Rotulo);
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const std::string valor = rs.Eof() ? std::string() : rs.Fields(0).Value().paraString().toStdString();
        rs.Close();
        aberta.fechar();
        return valor;
    }

    teste::BancoDeTeste banco;
    teste::PastaDeProgramaTemporaria pasta;
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// The company with its documents and address, its manager alone among the
// users, the software printer and the company's ISS rate of its service
// slot, the reference rows; no cashier, forecourt,
// supplier or movement, and the last closed day yesterday.
TEST_F(EstacaoVazia, EmpresaGerenteEReferenciasSemPistaNemMovimento)
{
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_CgcCpf FROM Pessoa WHERE Cd_Pessoa = 1")), "12.345.678/0001-95");
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_UF FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1")), "35");
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Usuario FROM Usuario")), "GERENTE");
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) FROM Usuario")), "1");
    const struct {
        const char* tabela;
        bool comLinhas;
    } tabelas[] = {
        {"ECF", true},       {"TipoRecebimento", true}, {"TipoNF", true},      {"SerieNF", true},
        {"CFOP", true},      {"ContaContabil", true},   {"AtividadeEconomica", true}, {"Logradouro", true},
        {"PonVen", true},    {"Produto", false},        {"Bomba", false},      {"Tanque", false},
        {"Caixa", false},    {"Fornecedor", false},     {"NotaEntrada", false}, {"CupomFiscal", false},
        {"Lmc", false},      {"AutomacaoBomba", false}, {"Funcionario", true},
    };
    for (const auto& t : tabelas) {
        SCOPED_TRACE(t.tabela);
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t.tabela))) != "0", t.comLinhas);
    }
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) FROM Funcionario")), "1");
    EXPECT_FALSE(ler(QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria")).empty());
    // The software printer's service slot, 0500.
    EXPECT_EQ(ler(QStringLiteral("SELECT Tx_Iss FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1")), "5");
}

}  // namespace
