/*
 * Upgrades a test database from versions 173, 176 and 178 to 174, 177 and 192 and checks the
 * customer groups, the commission grid, the card tables and the company options that result. The
 * grid links the tests: step 174 creates it without a company, step 179 makes it again with the
 * company first in its key, and the last test repeats that step. Tests that check existing data
 * insert it before atualizarAte. Names are compared in lower case, and estrangeirasComPai writes a
 * foreign key as its columns, a > sign and the parent table.
 */
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

namespace {

using AtualizarVersoes174a192 = PassoDeAtualizacao;
using namespace tipos;

// Every customer of every company in group 1 "GERAL"; the grid empty with
// its three parents; the coupon's seller bound to the company's employees.
TEST_F(AtualizarVersoes174a192, GruposDeClienteEComissoes)
{
    if (!naVersao(173))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The same customer code is used in two companies, so the group has to reach both rows and not
    // just the first company's.
    semVerificar({"INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 1), (2, 1)"});
    atualizarAte(174);
    EXPECT_EQ(versao(), 174);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_GrupoCliente, Nm_GrupoCliente FROM GrupoCliente")), QStringList{"1|GERAL"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_GrupoCliente FROM Cliente")), (QStringList{"1", "1"}));
    const auto grade = tabela(QStringLiteral("GradeComissao"));
    EXPECT_EQ(minusculas(grade->chave), (QStringList{"cd_grupocliente", "cd_grupoproduto", "cd_funcao"}));
    // The expected list is in alphabetical order, unlike the key above, where the position of each
    // column counts.
    EXPECT_EQ(estrangeirasComPai(grade), (QStringList{"cd_funcao>funcao", "cd_grupocliente>grupocliente", "cd_grupoproduto>grupoproduto"}));
    EXPECT_FALSE(grade->temColuna(QStringLiteral("Cd_PessoaUsuaria")));
    EXPECT_TRUE(temIndice(tabela(QStringLiteral("Cliente")), "XIF192Cliente"));
    const auto cupom = tabela(QStringLiteral("CupomFiscal"));
    EXPECT_TRUE(temIndice(cupom, "XIF196CupomFiscal"));
    // The foreign key has two columns, so a seller code is looked up within the coupon's own
    // company.
    EXPECT_TRUE(estrangeirasComPai(cupom).contains(QStringLiteral("cd_pessoausuaria,cd_vendedor>funcionario")));
    conferirTipos({
        {"GrupoCliente", "Nm_GrupoCliente", VarChar(30)},   {"GradeComissao", "Tx_Comissao", Money},
        {"CupomFiscal", "Cd_Vendedor", Long},               {"EmpresaUsuaria", "Ic_EmpresaPagaComissao", Bit},
        {"EmpresaUsuaria", "Tx_ComissaoPadrao", Money},     {"ItemCupomFiscal", "Qt_KmPorLitro", Money},
        {"ItemCupomFiscal", "Vl_ComissaoVendedor", Money},
    });
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_EmpresaPagaComissao, Tx_ComissaoPadrao FROM EmpresaUsuaria")),
              QStringList{"NULL|NULL"});
}

// The cards made anew and empty, whatever the former table held; the
// coupon's card number gone; products active and calibrations refused to
// every user; one customer per card type.
TEST_F(AtualizarVersoes174a192, CartoesDeConvenio)
{
    if (!naVersao(176))
        GTEST_SKIP() << "banco de teste indisponivel";
    paisDoProduto();
    // The card goes into the table as it is at 176, without a card type. A count of 0 afterwards
    // shows that its row was not carried over.
    semVerificar({
        "INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_Cartao, Nm_Pessoa) VALUES (1, 1, 'A')",
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, No_Tipo) VALUES (1, 1, 'A', 1, 0, 1, 1)",
        "INSERT INTO Usuario (Cd_PessoaUsuaria, Cd_Usuario) VALUES (1, 7)",
    });
    atualizarAte(177);
    EXPECT_EQ(versao(), 177);
    for (const char* t : {"Cartao", "TipoCartao", "TipoCartaoCliente", "VendaCartaoPorCupomFiscal"})
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), QStringList{"0"}) << t;
    const auto cartao = tabela(QStringLiteral("Cartao"));
    EXPECT_EQ(minusculas(cartao->chave), (QStringList{"cd_pessoausuaria", "cd_tipocartao", "cd_cartao"}));
    // The entries stand in plain text order. A comma sorts before the > sign, so the pair with
    // cd_cliente comes ahead of cd_pessoausuaria alone.
    EXPECT_EQ(estrangeirasComPai(cartao), (QStringList{"cd_pessoausuaria,cd_cliente>cliente", "cd_pessoausuaria>empresausuaria",
                                         "cd_tipocartao>tipocartao"}));
    for (const char* i : {"XIF196Cartao", "XIF197Cartao", "XIF203Cartao"}) EXPECT_TRUE(temIndice(cartao, i)) << i;
    EXPECT_EQ(estrangeirasComPai(tabela(QStringLiteral("VendaCartaoPorCupomFiscal"))),
              (QStringList{"cd_pessoausuaria,cd_tipocartao,cd_cartao>cartao",
                           "cd_pessoausuaria,no_impressora,no_cupomfiscal,dt_emissao>cupomfiscal"}));
    EXPECT_FALSE(tabela(QStringLiteral("CupomFiscal"))->temColuna(QStringLiteral("No_Cartao")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_Ativo FROM Produto")), QStringList{"True"});
    // This permission is a one-character text and not a Bit, so a refusal reads back as 0 where a
    // Bit column would give False.
    EXPECT_EQ(linhas(QStringLiteral("SELECT FlMPermitidoAfericoes FROM Usuario WHERE Cd_Usuario = 7")), QStringList{"0"});
    EXPECT_EQ(tipoDe(tabela(QStringLiteral("Usuario")), QStringLiteral("FlMPermitidoAfericoes")),
              tipoNoMotor(conexao().motor(), VarChar(1)));
    semVerificar({"INSERT INTO TipoCartaoCliente (Cd_TipoCartao, Cd_Cliente, Cd_PessoaUsuaria) VALUES (1, 1, 1)"});
    // The two rows share only card type 1; customer and company both differ. The refusal therefore
    // shows that the card type alone must be unique, not its combination with a customer.
    EXPECT_EQ(teste::erroDe([&] {
                  semVerificar({"INSERT INTO TipoCartaoCliente (Cd_TipoCartao, Cd_Cliente, Cd_PessoaUsuaria) VALUES (1, 2, 2)"});
              }).numero(),
              ErroNumero::ViolacaoIntegridade);
}

// The grid made again per company and empty; the company's default group,
// cheque options and the card types' pendencies (0, also for a new type).
TEST_F(AtualizarVersoes174a192, GradePorEmpresaEOpcoes)
{
    if (!naVersao(178))
        GTEST_SKIP() << "banco de teste indisponivel";
    // Both rows use the shape of version 178: the grid row names no company and the card type has
    // no pendencies yet. The first must be gone at 192, the second must survive with a value
    // filled in.
    semVerificar({"INSERT INTO GradeComissao (Cd_GrupoCliente, Cd_GrupoProduto, Cd_Funcao) VALUES (1, 1, 1)",
                  "INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (1, 'A')"});
    atualizarAte(192);
    EXPECT_EQ(versao(), 192);
    const auto grade = tabela(QStringLiteral("GradeComissao"));
    EXPECT_EQ(minusculas(grade->chave), (QStringList{"cd_pessoausuaria", "cd_grupocliente", "cd_grupoproduto", "cd_funcao"}));
    EXPECT_TRUE(estrangeirasComPai(grade).contains(QStringLiteral("cd_pessoausuaria>empresausuaria")));
    EXPECT_TRUE(temIndice(grade, "XIF202GradeComissao"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM GradeComissao")), QStringList{"0"});
    const auto empresa = tabela(QStringLiteral("EmpresaUsuaria"));
    EXPECT_TRUE(temIndice(empresa, "XIF203EmpresaUsuaria"));
    EXPECT_TRUE(estrangeirasComPai(empresa).contains(QStringLiteral("cd_grupoclientepadrao>grupocliente")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_GrupoClientePadrao, Ic_AceitarChClienteNaoAutorizado, "
                                    "Ic_AceitarChClienteCreditoADefinir, Ic_AceitarChPreClienteNaoCadastrado "
                                    "FROM EmpresaUsuaria")),
              QStringList{"NULL|NULL|NULL|NULL"});
    // The insert leaves Qt_PendenciasPermitidas out, so 2|0 can only come from the column's
    // default, while 1|0 shows the value given to the row that was there before the step.
    executar(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (2, 'B')"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_TipoCartao, Qt_PendenciasPermitidas FROM TipoCartao ORDER BY 1")),
              (QStringList{"1|0", "2|0"}));
    const auto tipoCartao = tabela(QStringLiteral("TipoCartao"));
    EXPECT_TRUE(tipoCartao->coluna(QStringLiteral("Qt_PendenciasPermitidas"))->naoNulo);
}

// A second run fails at the first statement for all but step 179, which
// makes the grid again; the version stays where it was.
TEST_F(AtualizarVersoes174a192, SegundaVez)
{
    if (!naVersao(192))
        GTEST_SKIP() << "banco de teste indisponivel";
    // Each number is the version before the step that is repeated, so 173 means step 174. 178 is
    // left out because step 179 can run twice, which the lines below show.
    segundaVezFalha({173, 176, 179, 185, 191});
    // Only the stored version number goes back; the tables keep their shape of 192. Step 179 thus
    // meets a grid that already has the company in its key. The run must end at 179, since step
    // 180 is one of those that fail when repeated.
    executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = 178"));
    atualizarAte(179);
    EXPECT_EQ(versao(), 179);
}

}  // namespace
