#include "CadastroDePessoas.h"

#include "BOFornecedor.h"
#include "BOFuncionario.h"
#include "Erro.h"

#include <QSet>
#include <latch>
#include <thread>

namespace {

// What one station inserted: each code with the name it was inserted under,
// and any failure.
struct Gravados {
    QList<QPair<int32_t, QString>> codigos;
    QStringList falhas;
};

class PessoasConcorrentesTest : public CadastroDePessoas {
protected:
    static constexpr int porEstacao = 150;

    // One station: a system object with its own connection, on its own
    // thread, inserting people of role B under drawn codes as fast as it can.
    template <class B>
    void estacao(std::latch& largada, const QString& prefixo, Gravados& gravados)
    {
        BOSistema sistemaDaEstacao;
        apontar(sistemaDaEstacao);
        sistemaDaEstacao.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistemaDaEstacao.AbrirConexao(QStringLiteral("Tela"));
        B bo;
        bo.setObBOSistema(&sistemaDaEstacao);
        largada.arrive_and_wait();
        for (int i = 0; i < porEstacao; ++i) {
            const QString nome = prefixo + QString::number(i);
            preencher(bo.ObVO(), nome);
            try {
                bo.Incluir();
                gravados.codigos << qMakePair(bo.ObVO().Cd_Pessoa(), nome);
            } catch (const Erro& e) {
                gravados.falhas << e.descricao() + QStringLiteral(" | ") + e.fonte();
            }
        }
        sistemaDaEstacao.FecharConexao(QStringLiteral("Tela"));
    }
};

// Two computers inserting suppliers and employees at once draw from the one
// person sequence: every insert lands under a code of its own, no person row
// is written over by another station's insert, and the sequence ends past
// every code handed out.
TEST_F(PessoasConcorrentesTest, DuasEstacoesIncluemPessoasAoMesmoTempo)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite serve um computador; várias estações usam PostgreSQL";
    Gravados fornecedores, funcionarios;
    {
        std::latch largada(2);
        std::thread a([&] { estacao<BOFornecedor>(largada, QStringLiteral("Fornecedor "), fornecedores); });
        std::thread b([&] { estacao<BOFuncionario>(largada, QStringLiteral("Funcionario "), funcionarios); });
        a.join();
        b.join();
    }
    EXPECT_TRUE(fornecedores.falhas.isEmpty()) << fornecedores.falhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(funcionarios.falhas.isEmpty()) << funcionarios.falhas.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(fornecedores.codigos.size(), porEstacao);
    ASSERT_EQ(funcionarios.codigos.size(), porEstacao);

    QSet<int32_t> distintos;
    int32_t maior = 0;
    for (const auto& [codigo, nome] : fornecedores.codigos + funcionarios.codigos) {
        distintos.insert(codigo);
        maior = std::max(maior, codigo);
        EXPECT_EQ(nomeDaPessoa(codigo), nome) << "code " << codigo;
    }
    EXPECT_EQ(distintos.size(), 2 * porEstacao) << "no code handed to two inserts";
    EXPECT_EQ(linhas(QStringLiteral("Pessoa")), 2 * porEstacao);
    EXPECT_EQ(linhas(QStringLiteral("Fornecedor")), porEstacao);
    EXPECT_EQ(linhas(QStringLiteral("Funcionario")), porEstacao);
    EXPECT_GT(contador(QStringLiteral("Cd_Pessoa")).paraLong(), maior) << "the next code is free";
}

}  // namespace
