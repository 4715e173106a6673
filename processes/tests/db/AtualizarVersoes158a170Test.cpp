/*
 * Runs the database upgrade from versions 157, 163 and 168 to 162, 164 and 170 and compares the
 * resulting columns, types, keys and rows with fixed expectations. Each test skips when naVersao
 * returns false; the ones that upgrade then insert their rows, call atualizarAte and read the
 * outcome through tabela and linhas. Rows must go in before atualizarAte, because the checks are
 * about what the steps do to data already there. In linhas a row is one string, with its fields
 * joined by a bar and an SQL null written as NULL.
 */
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

namespace {

using AtualizarVersoes158a170 = PassoDeAtualizacao;
using namespace tipos;

// The printer's 32 slot columns in pairs, NULL in the printers there; the
// company's twelve settings gone and its two flags NULL; the automation
// table empty with its key on the company; the substitution's columns.
TEST_F(AtualizarVersoes158a170, ColunasDosPassos158a162)
{
    if (!naVersao(157))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The printer is inserted while the schema is still at 157, so the later read of Tp_T01 and
    // Al_T16 shows what the steps give an existing row.
    semVerificar({"INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)"});
    atualizarAte(162);
    EXPECT_EQ(versao(), 162);
    const auto ecf = tabela(QStringLiteral("ECF"));
    QStringList faixas;
    // The names are taken in table order and never sorted, so the comparison also fixes the order
    // of the columns: al_t01 has to stand before tp_t02.
    for (const auto& c : ecf->colunas)
        if (c.nome.startsWith(QLatin1String("Tp_T"), Qt::CaseInsensitive)
            || c.nome.startsWith(QLatin1String("Al_T"), Qt::CaseInsensitive))
            faixas << c.nome.toLower();
    // Slot numbers are padded to two digits: slot 7 gives tp_t07 and al_t07, and sixteen slots
    // give 32 names.
    QStringList esperados;
    for (int slot = 1; slot <= 16; ++slot)
        esperados << QStringLiteral("tp_t%1").arg(slot, 2, 10, QLatin1Char('0'))
                  << QStringLiteral("al_t%1").arg(slot, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(faixas, esperados);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Tp_T01, Al_T16 FROM ECF")), QStringList{"NULL|NULL"});

    const auto empresa = tabela(QStringLiteral("EmpresaUsuaria"));
    for (const char* removida : {"Qt_DiasApNota", "Tp_ConRecFatBan", "Dt_InicialLmc", "Qt_MaximoPermitidoParaBancoHoras"})
        EXPECT_FALSE(empresa->temColuna(QLatin1String(removida))) << removida;
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_ExigirDigitacaoContasAPagarNotaEntrada, "
                                    "Ic_ExigirDigitacaoContrapartidaDespesa FROM EmpresaUsuaria")),
              QStringList{"NULL|NULL"});

    conferirTipos({
        {"ECF", "Tp_T07", Byte},
        {"ECF", "Al_T07", Money},
        {"EmpresaUsuaria", "Ic_ExigirDigitacaoContrapartidaDespesa", Bit},
        {"AutomacaoBomba", "Cd_ModeloAutomacaoBombas", Integer},
        {"AutomacaoBomba", "No_ContadorAutomacaoBombas", Long},
        {"AutomacaoBomba", "Nm_ComputadorAutomacao", VarChar(30)},
        {"NaturezaProduto", "Ic_DestacarIcmsST", Bit},
        {"ItemNotaEntrada", "Vl_IcmsStAnterior", Money},
        {"ItemNotaEntrada", "Vl_BaseCalculoIcmsStAnterior", Money},
        {"Produto", "Tx_IcmsStAnterior", Money},
        {"Produto", "Vl_BaseCalculoIcmsStAnterior", Money},
        {"NotaSaida", "Vl_IcmsStAnterior", Money},
        {"NotaSaida", "Vl_BaseCalculoIcmsStAnterior", Money},
        {"Cliente", "Ic_DestacarIcmsST", Bit},
    });
    const auto automacao = tabela(QStringLiteral("AutomacaoBomba"));
    EXPECT_EQ(minusculas(automacao->chave), QStringList{"cd_pessoausuaria"});
    // ASSERT stops the test here when the count is wrong, since the next line reads element 0 and
    // an empty list has none.
    ASSERT_EQ(automacao->estrangeiras.size(), 1);
    EXPECT_EQ(automacao->estrangeiras[0].tabelaPai.toLower(), QStringLiteral("empresausuaria"));
    // Only three of these columns have their type checked above; the count makes a missing or an
    // extra column fail as well.
    EXPECT_EQ(automacao->colunas.size(), 9);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM AutomacaoBomba")), QStringList{"0"});
}

// A second run of a statement step fails at its first statement and leaves
// its version.
TEST_F(AtualizarVersoes158a170, SegundaVezFalha)
{
    if (!naVersao(170))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The list holds the version before each step: 157 stands for step 158 run again on a schema
    // already at 170. 163 is not in it; the step from there to 164 has its own test below.
    segundaVezFalha({157, 159, 161, 168, 169});
}

// The stock card of the program's company recomputed from 2005 on: its
// wrong running stock goes; another company's is left as it was.
TEST_F(AtualizarVersoes158a170, EstoqueDaEmpresaDoProgramaRecalculado)
{
    if (!naVersao(163))
        GTEST_SKIP() << "banco de teste indisponivel";
    paisDoProduto();
    // Both companies get the same history: two movements of 5 units, the second with a planted
    // running stock of 99, and a product stock of 3. Only the company and the movement numbers
    // differ, so different results come from the company alone.
    semVerificar({
        "INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, No_Tipo, Qt_Estoque, Qt_EstoqueInicial) "
        "VALUES (1, 1, 'A', 1, 0, 1, 1, 3, 0), (2, 1, 'A', 1, 0, 1, 1, 3, 0)",
        "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
        "Vl_Unitario, Qt_Estoque) VALUES (1, 1, 1, '2005-02-01 00:00:00', 10, 5, 2, 5), "
        "(1, 2, 1, '2005-02-02 00:00:00', 10, 5, 2, 99), "
        "(2, 3, 1, '2005-02-01 00:00:00', 10, 5, 2, 5), (2, 4, 1, '2005-02-02 00:00:00', 10, 5, 2, 99)",
    });
    atualizarAte(164);
    EXPECT_EQ(versao(), 164);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Qt_Estoque FROM Cardex WHERE Cd_PessoaUsuaria = 2 "
                                    "ORDER BY 1")),
              (QStringList{"3|5", "4|99"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_Estoque FROM Produto WHERE Cd_PessoaUsuaria = 2")), QStringList{"3"});
    // For company 1 the check is that the planted 99 is gone, not which number takes its place;
    // the exact comparison is kept for company 2, whose rows must not change.
    EXPECT_FALSE(linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Qt_Estoque FROM Cardex WHERE Cd_PessoaUsuaria = 1 "
                                       "ORDER BY 1"))
                     .contains(QStringLiteral("2|99")));
    EXPECT_NE(linhas(QStringLiteral("SELECT Qt_Estoque FROM Produto WHERE Cd_PessoaUsuaria = 1")), QStringList{"3"});
}

// The odometers: NULL for the pumps and dispensings there, not asked of
// any customer there.
TEST_F(AtualizarVersoes158a170, Hodometros)
{
    if (!naVersao(168))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({
        "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 1), (1, 2)",
        "INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico) VALUES (1, 1, '01')",
        "INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento) VALUES (1, 1)",
    });
    atualizarAte(170);
    EXPECT_EQ(versao(), 170);
    // Existing customers are given False rather than NULL, unlike the pump and the dispensing
    // below. Two customers are there to show that more than one row is filled.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_ExigirHodometroNaVenda FROM Cliente")), (QStringList{"False", "False"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Hodometro FROM Bomba")), QStringList{"NULL"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Hodometro FROM Abastecimento")), QStringList{"NULL"});
    // tipoNoMotor is given the engine of the current connection, so the expected type follows the
    // engine the test runs on.
    for (const char* t : {"Bomba", "Abastecimento"})
        EXPECT_EQ(tipoDe(tabela(QLatin1String(t)), QStringLiteral("No_Hodometro")), tipoNoMotor(conexao().motor(), Long));
}

}  // namespace
