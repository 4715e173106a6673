#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

namespace {

using AtualizarVersoes200a216 = PassoDeAtualizacao;
using namespace tipos;

QStringList indices(const std::optional<FormaDaTabela>& t)
{
    QStringList nomes;
    for (const auto& i : t->indices) nomes << i.nome.toLower() + QLatin1Char('(') + i.colunas.join(QLatin1Char(',')).toLower() + QLatin1Char(')');
    nomes.sort();
    return nomes;
}

// The company's settings NULL in the row there; the nozzle-release log and
// the customer's identifications with their keys, indexes and parents.
TEST_F(AtualizarVersoes200a216, ColunasETabelasDosPassos)
{
    if (!naVersao(199))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(216);
    EXPECT_EQ(versao(), 216);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_MaximaTransfEmbalagem, Ic_PermitirVisualizarRelRecebimentosNoCaixa, "
                                    "Ds_TextoFinalCF, Ic_UtilizaTransferenciaEmbalagem FROM EmpresaUsuaria")),
              QStringList{"NULL|NULL|NULL|NULL"});
    conferirTipos({
        {"EmpresaUsuaria", "Qt_MaximaTransfEmbalagem", Long},
        {"EmpresaUsuaria", "Ic_PermitirVisualizarRelRecebimentosNoCaixa", Bit},
        {"EmpresaUsuaria", "Ds_TextoFinalCF", VarChar(200)},
        {"EmpresaUsuaria", "Ic_UtilizaTransferenciaEmbalagem", Bit},
        {"ProdutoTransferencia", "Ic_TransferenciaAutomatica", Bit},
        {"LogLiberacaoBico", "Cd_Bomba", Byte},
        {"LogLiberacaoBico", "Cd_Veiculo", VarChar(8)},
        {"LogLiberacaoBico", "No_TipoHardware", Integer},
        {"IdentificacaoDoCliente", "Id_CampoExtraCF", VarChar(50)},
        {"IdentificacaoDoCliente", "Nm_IdentificacaoDoCliente", VarChar(60)},
    });
    const auto log = tabela(QStringLiteral("LogLiberacaoBico"));
    EXPECT_EQ(minusculas(log->chave), (QStringList{"cd_pessoausuaria", "no_liberacao"}));
    EXPECT_EQ(estrangeirasComPai(log), (QStringList{"cd_pessoausuaria,cd_bomba>bomba", "cd_pessoausuaria,cd_funcionario>funcionario",
                                      "cd_pessoausuaria,cd_veiculo>veiculo", "cd_pessoausuaria>empresausuaria"}));
    EXPECT_EQ(indices(log), (QStringList{"xif204logliberacaobico(cd_pessoausuaria)",
                                         "xif205logliberacaobico(cd_pessoausuaria,cd_bomba)",
                                         "xif206logliberacaobico(cd_pessoausuaria,cd_veiculo)",
                                         "xif414logliberacaobico(cd_pessoausuaria,cd_funcionario)"}));
    EXPECT_TRUE(indices(tabela(QStringLiteral("Abastecimento")))
                    .contains(QStringLiteral("abastecimento_05(cd_pessoausuaria,ic_baixado)")));
    const auto identificacao = tabela(QStringLiteral("IdentificacaoDoCliente"));
    EXPECT_EQ(minusculas(identificacao->chave), (QStringList{"cd_pessoausuaria", "cd_cliente", "id_campoextracf"}));
    EXPECT_EQ(estrangeirasComPai(identificacao), QStringList{"cd_pessoausuaria,cd_cliente>cliente"});
}

// The packaging rules over every company: a withdrawn product in one rule
// only makes it automatic; two automatic rules into one product, a rule
// into itself, and factors 1 and 0.5 take every rule into their entry
// product with them.
TEST_F(AtualizarVersoes200a216, RegrasDeTransferenciaLimpas)
{
    if (!naVersao(211))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({
        "INSERT INTO ProdutoTransferencia (Cd_PessoaUsuaria, Cd_ProdutoBaixa, Cd_ProdutoEntrada, Qt_FatorMultiplicacao) "
        "VALUES "
        "(1, 1, 2, 6), "            // 1 only here: automatic, kept
        "(1, 3, 4, 12), (2, 3, 5, 12), "  // 3 twice, across companies: neither automatic, both kept
        "(1, 10, 20, 6), (1, 11, 20, 6), (1, 3, 20, 6), "  // two automatic into 20: all three go
        "(1, 30, 30, 6), (1, 31, 32, 6), (1, 3, 30, 6), "  // 30 into itself: it and its sibling go; 31 kept
        "(1, 40, 41, 1), (1, 3, 41, 2), "  // factor 1: both into 41 go
        "(1, 42, 43, 0.5), "        // factor 0.5 goes
        "(1, 44, 45, 1.5)",         // 1.5 alone into 45: kept
    });
    atualizarAte(212);
    EXPECT_EQ(versao(), 212);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_ProdutoBaixa, Cd_ProdutoEntrada, "
                                    "Ic_TransferenciaAutomatica FROM ProdutoTransferencia ORDER BY 1, 2, 3")),
              (QStringList{"1|1|2|True", "1|3|4|NULL", "1|31|32|True", "1|44|45|True", "2|3|5|NULL"}));
}

// An empty rule table passes with only its columns added; the log made
// before fails its step and leaves its version; each step run twice fails.
TEST_F(AtualizarVersoes200a216, SegundaVezFalha)
{
    if (!naVersao(216))
        GTEST_SKIP() << "banco de teste indisponivel";
    segundaVezFalha({199, 205, 206, 209, 211, 215});
}

}  // namespace
