/*
 * Runs upgrade steps 466 to 501 on a test database and checks the columns, stored values, printer
 * identifications, keys and indexes they leave. Each test starts from the version just before the
 * steps it looks at, 465 or 469, and is skipped if naVersao cannot bring the database there. Rows
 * are stored before atualizarAte is called, so that what is read afterwards shows how the steps
 * treat existing data. The column test runs in two stages, because one of its values has to be
 * written between steps.
 */
#include "Erro.h"
#include "PassoDeAtualizacao.h"

namespace {

using AtualizarVersoes466a500 = PassoDeAtualizacao;
using namespace tipos;

// Each column the steps 466 to 500 add or change, with its type and what a
// row stored before its step holds in it: the nozzle labels (an asterisk
// for a code that does not fit), the complement of 40 characters and the
// fuel-book prices kept whole, the defaults of the NOT NULL columns.
TEST_F(AtualizarVersoes466a500, ColunasEValoresDasLinhasAnteriores)
{
    if (!naVersao(465))
        GTEST_SKIP() << "banco de teste indisponivel";
    paisDoProduto();
    // Forty characters ending in a different letter, so that losing even the last one while the
    // column changes would show.
    const QString complemento = QStringLiteral("C").repeated(39) + QStringLiteral("Z");
    // The closing X serves the same purpose as the Z above: it is the first thing a shortened text
    // would lose.
    const QString precos = QStringLiteral("GC 2,599 AL 1,899 X");
    // The four pump codes lie on both sides of the two-character limit of the labels: 7 and 99
    // fit, 100 and 150 do not. The logged document ends at midnight, which is why its Dt_Fim is
    // expected below as a bare date, 02/04/2009.
    semVerificar({
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, No_Tipo) VALUES (1, 1, 'A', 1, 0, 1, 1)",
        "INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba) VALUES (1, 7), (1, 99), (1, 100), (1, 150)",
        QStringLiteral("UPDATE Pessoa SET Ds_Complemento = '%1'").arg(complemento),
        "INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)",
        "INSERT INTO LogDocumentoEmitidoECF (Cd_PessoaUsuaria, No_Impressora, Dt_Emissao, No_COO, Ds_TipoDocumento, "
        "Dt_Inicio, Dt_Fim) VALUES (1, 1, '2009-04-02 00:00:00', 10, 'CF', '2009-04-02 10:00:00', '2009-04-02 "
        "00:00:00')",
        "INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria) VALUES (1)",
        "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
        "VALUES (1, 1, 1, '2009-04-02 00:00:00')",
        "INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag) VALUES (1, 1)",
        QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, Ds_Precos) "
                       "VALUES (1, 1, '2009-04-02 00:00:00', '%1')")
            .arg(precos),
        "INSERT INTO ReducaoZ (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Qt_ContReducoes, Vl_GTotalFinal) "
        "VALUES (1, '2009-04-02 00:00:00', 1, 5, 0)",
    });
    // The run pauses at 470 so that a software version can be written into the ReducaoZ row stored
    // earlier. The steps after 470 must then keep it: the check below expects 010203, leading zero
    // included.
    atualizarAte(470);
    semVerificar({"UPDATE ReducaoZ SET Ds_VersaoSoftwareBasicoECF = '010203'"});
    atualizarAte(501);
    EXPECT_EQ(versao(), 501);
    // One value is listed per stored row, so Bomba has four. They stand in text order, with the
    // asterisks first, and so do not tell which pump has which label. The defaults differ from
    // column to column: some flags are expected True, others False, and No_TipoProducao is 2.
    conferirColunas({
        {"LogDocumentoEmitidoECF", "No_ContadorGNF", Long, {"NULL"}},
        {"LogDocumentoEmitidoECF", "Dt_Fim", DateTime, {"02/04/2009"}},
        {"LogDocumentoEmitidoECF", "Ic_Sangria", Bit, {"False"}},
        {"LogDocumentoEmitidoECF", "Vl_Documento", Money, {"NULL"}},
        {"Bomba", "Ds_Bomba", VarChar(2), {"*", "*", "7", "99"}},
        {"Bomba", "Ds_Bico", VarChar(2), {"*", "*", "7", "99"}},
        {"Pessoa", "Ds_Complemento", VarChar(50), {complemento}},
        {"Produto", "No_TipoProducao", Byte, {"2"}},
        {"EmpresaUsuaria", "Ic_FazerSangriaDeDinheiroPorLancamento", Bit, {"False"}},
        {"EmpresaUsuaria", "Ic_ConfirmarDiferencaGtEcfEmCupons", Bit, {"False"}},
        {"ReducaoZ", "Ds_MarcaECF", VarChar(15), {"NULL"}},
        {"ReducaoZ", "Ds_VersaoSoftwareBasicoECF", VarChar(20), {"010203"}},
        {"ECF", "Ds_GTotalCriptografado", VarChar(50), {"NULL"}},
        {"ECF", "Ic_ImprimirNomeCnpjEnderecoFinalCupom", Bit, {"True"}},
        {"ECF", "Ds_VersaoSoftwareBasicoCriptografado", VarChar(50), {"NULL"}},
        {"AutomacaoBomba", "Ic_GerarAbastecimentoDasDiferencasDeEncerrante", Bit, {"True"}},
        {"CupomFiscal", "Vl_NaoTributadoICMS", Money, {"0"}},
        {"CupomFiscal", "No_ContadorCupomFiscal", Long, {"0"}},
        {"ConPag", "Qt_DiasPrazo", Long, {"0"}},
        {"Lmc", "Ds_Precos", VarChar(40), {precos}},
    });
    // Ties each label to its pump code, which the column check above cannot do: code 99 must give
    // 99 in both columns and code 100 an asterisk in both.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Bomba, Ds_Bomba, Ds_Bico FROM Bomba ORDER BY Cd_Bomba")),
              (QStringList{"7|7|7", "99|99|99", "100|*|*", "150|*|*"}))
        << "two digits fit, three do not";
    // A logged document without its end is refused.
    EXPECT_THROW(executar(QStringLiteral("INSERT INTO LogDocumentoEmitidoECF (Cd_PessoaUsuaria, No_Impressora, "
                                         "Dt_Emissao, No_COO, Ds_TipoDocumento, Dt_Inicio) "
                                         "VALUES (1, 1, '2009-04-02 00:00:00', 11, 'CF', '2009-04-02 10:00:00')")),
                 Erro);
    executar(QStringLiteral("SELECT 1"));  // closes what the refused insert left open
}

// Step 470's printer identifications: fifty-five rows, a model's versions
// found under the model text they are stored with.
TEST_F(AtualizarVersoes466a500, IdentificacoesDoECF)
{
    // Starting at 469 makes step 470 the only one that runs here.
    if (!naVersao(469))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(470);
    // The conditions are part of the check: a row stored with another brand code, type or brand
    // text would drop out and bring the count below 55.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM IdentificacaoECF WHERE Cd_MarcaECF = 3 AND "
                                    "Ds_TipoECF = 'ECF-IF' AND Ds_MarcaECF = 'BEMATECH'")),
              QStringList{"55"});
    // Brand and type are fixed; only the model text and the version text vary. Both are compared
    // exactly, so spaces and punctuation count.
    const QString busca = QStringLiteral(
        "SELECT Cd_MarcaECF, Cd_Modelo, Cd_Versao FROM IdentificacaoECF WHERE Ds_TipoECF = 'ECF-IF' AND "
        "Ds_MarcaECF = 'BEMATECH' AND Ds_ModeloECF = '%1' AND Ds_VersaoSoftwareBasicoECF = '%2'");
    // An empty list means that no row may match. Version 2.10 is not found under "MP-20 FI" but
    // under "ECF-IF MP-20 FI", as 3|2|2, while version "2.0 2" is found under "MP-20 FI", as
    // 3|2|1: one model code, 2, is stored under two texts.
    const struct {
        const char* modelo;
        const char* versao;
        QStringList codigos;
    } casos[] = {
        {"MP-4000 TH FI", "0100", {"3|21|1"}},  {"MP-20 FI", "2.10", {}},
        {"ECF-IF MP-20 FI", "2.10", {"3|2|2"}}, {"MP-20 FI", "2.0 2", {"3|2|1"}},
        {"MP-20 FI II", "VER03.30", {"3|5|9"}}, {"MP-50 FI", "01.00.00", {"3|16|2"}},
    };
    // Comparing whole lists also rejects duplicates: a model and version stored twice would return
    // two lines instead of one.
    for (const auto& caso : casos)
        EXPECT_EQ(linhas(busca.arg(QLatin1String(caso.modelo), QLatin1String(caso.versao))), caso.codigos)
            << caso.modelo << " " << caso.versao;
}

// The terminals' table with its key, index and foreign key; the indexes of
// steps 466 and 470 on their key columns.
TEST_F(AtualizarVersoes466a500, TerminaisEIndices)
{
    if (!naVersao(465))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(475);
    const auto terminais = tabela(QStringLiteral("ZAV"));
    ASSERT_TRUE(terminais);
    // Lower case on both sides leaves the order of the key's columns as what is compared, besides
    // their names.
    EXPECT_EQ(minusculas(terminais->chave), minusculas({"Cd_PessoaUsuaria", "Cd_ZAV"}));
    // Ends the test on any other count, so that reading element 0 below is valid.
    ASSERT_EQ(terminais->estrangeiras.size(), 1);
    EXPECT_EQ(terminais->estrangeiras[0].tabelaPai.toLower(), QStringLiteral("empresausuaria"));
    const struct {
        const char* tabela;
        const char* indice;
        QStringList colunas;
    } casos[] = {
        {"ZAV", "XIF222ZAV", {"Cd_PessoaUsuaria"}},
        {"EstoqueConsolidado", "EstoqueConsolidado_01", {"Cd_PessoaUsuaria", "Dt_Referencia", "Qt_Estoque"}},
        {"NotaEntrada", "NotaEntrada_03", {"Cd_PessoaUsuaria", "Dt_Entrega"}},
        {"ItemNotaEntrada", "ItemNotaEntrada_02", {"No_SitTributaria"}},
        {"ItemCupomFiscal", "ItemCupomFiscal_06", {"Cd_PessoaUsuaria", "No_Impressora"}},
        {"CupomFiscal", "CupomFiscal_21", {"Dt_Movimento"}},
    };
    for (const auto& caso : casos) {
        const auto forma = tabela(QLatin1String(caso.tabela));
        // An index counts only if name and columns match in the same entry, both regardless of
        // case. The column lists are compared in order and in full, so EstoqueConsolidado_01 with
        // its first two columns alone would not pass.
        EXPECT_TRUE(std::any_of(forma->indices.begin(), forma->indices.end(), [&](const auto& i) {
            return i.nome.compare(QLatin1String(caso.indice), Qt::CaseInsensitive) == 0
                   && minusculas(i.colunas) == minusculas(caso.colunas);
        })) << caso.indice;
    }
}

}  // namespace
