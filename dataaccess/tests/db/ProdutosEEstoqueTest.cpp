/*
 * Generates a product file and a stock file from a small database and compares them byte for byte
 * with expected files from the source tree. Each is built as head, details and tail, in that
 * order, because the details call sets the line count that the tail call takes. Further tests
 * cover appending to existing text, empty tables and a rate too wide for its field.
 */
#include "CuponsDeTeste.h"

#include "CaminhosDaConstrucao.h"
#include "Cp1252.h"
#include "DALExportacaoFiscoEstadual.h"
#include "Erro.h"

#include <QFile>

// The product and stock files of four products against files worked out by
// hand from the layouts.
namespace {

using teste::data;
using teste::dia;

// Opened without the Text flag, so the "\r\n" breaks and Cp1252 bytes arrive unchanged. A file
// that cannot be opened fails here by name and yields an empty array, so the comparison fails as
// well.
QByteArray esperado(const char* arquivo)
{
    QFile f(teste::naPastaDasFontes(u"dataaccess/tests/db/esperados/") + QLatin1String(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
    return f.readAll();
}

const QString cnpj = QStringLiteral("12.345.678/0001-95");
const QString inscricao = QStringLiteral("ISENTO");
const QString municipal = QStringLiteral("12.345-6");
// The accented letters take one byte each in Cp1252 but two in UTF-8, so widths in bytes hold only
// for the encoded file.
const QString nome = QStringLiteral("  POSTO DE COMBUSTÍVEIS ESTRELA DO SUL COMÉRCIO E SERVIÇOS LTDA");

// Substitution fuel at a price of a tenth of a cent over; an exempt, inactive
// oil with a name as wide as its column, a rate of 7.5 % and a price of half
// a cent over; a service; an additive of another tax situation whose stock is
// kept only on another day. Stock at 01/03: a quarter and three eighths of a
// hundredth over, nothing kept for the service.
class ProdutosEEstoqueTest : public teste::CuponsNoBanco<DALExportacaoFiscoEstadual> {
protected:
    void dados() override
    {
        produtoDe(123, "GASOLINA COMUM", "L", 1, 6, "25", "2.799", 2, 2, true);
        produtoDe(124, "ÓLEO LUBRIFICANTE SINTÉTICO 5W30 GALÃO 1", "UN", 1, 4, "7.5", "0.125", 1,
                  1, false);
        produtoDe(125, "LAVAGEM", "SV", 2, 0, "5", "30", 2, 2, true);
        produtoDe(126, "ADITIVO", "UN", 1, 3, "18", "12.345", 2, 2, true);
        estoque(123, dia(1), "0.125");
        estoque(124, dia(1), "0.375");
        estoque(126, dia(2), "4");
    }

    // Rate and price are passed as text so that 2.799 or 0.125 reaches the SQL exactly as written,
    // with no floating-point step. The name is read as UTF-8 for its accents.
    void produtoDe(int codigo, const char* nomeDoProduto, const char* unidade, int tipo, int tributacao,
                   const char* icms, const char* preco, int calculo, int producao, bool ativo)
    {
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "1"},
                                            {"Cd_Produto", QString::number(codigo)},
                                            {"Nm_Produto",
                                             QStringLiteral("'%1'").arg(QString::fromUtf8(nomeDoProduto))},
                                            {"Cd_Unidade", QStringLiteral("'%1'").arg(QLatin1String(unidade))},
                                            {"No_Tipo", QString::number(tipo)},
                                            {"No_TribIcms", QString::number(tributacao)},
                                            {"Tx_Icms", QLatin1String(icms)},
                                            {"Vl_Preco", QLatin1String(preco)},
                                            {"No_CalculoValorTotal", QString::number(calculo)},
                                            {"No_TipoProducao", QString::number(producao)},
                                            {"Ic_Ativo", ativo ? "1" : "0"}});
    }

    // `dia` is already an SQL literal, and inside this method it hides the function of that name.
    void estoque(int produto, const QString& dia, const char* quantidade)
    {
        inserir(QStringLiteral("EstoqueConsolidado"), {{"Cd_PessoaUsuaria", "1"},
                                                       {"Cd_Produto", QString::number(produto)},
                                                       {"Dt_Referencia", dia},
                                                       {"Qt_Estoque", QLatin1String(quantidade)}});
    }

    // The file as the exports write it: head, details and tail, each block
    // a line of its own.
    QByteArray arquivo(const QString& cabeca, const QString& detalhes, const QString& cauda)
    {
        // The break goes between blocks only, so the tail ends the file without one.
        return Cp1252::codificar(QStringList{cabeca, detalhes, cauda}.join(QStringLiteral("\r\n")));
    }
};

TEST_F(ProdutosEEstoqueTest, ArquivosComoOsFeitosAMao)
{
    // The old text in `cauda` and the 99 in `linhas` must both vanish: the tail call replaces its
    // text and the details call sets its count.
    QString cabeca, detalhes, cauda = QStringLiteral("o que havia");
    int32_t linhas = 99;
    EXPECT_TRUE(dal.geraRegistroP1(cabeca, cnpj, inscricao, municipal, nome));
    EXPECT_TRUE(dal.geraRegistroP2(detalhes, linhas, cnpj));
    EXPECT_EQ(linhas, 4) << "set, not added to";
    EXPECT_TRUE(dal.geraRegistroP9(cauda, linhas, cnpj, inscricao));
    const QByteArray produtos = arquivo(cabeca, detalhes, cauda);
    EXPECT_EQ(produtos, esperado("Produtos.txt"));

    // Detail calls append, so `detalhes` has to be emptied before the second file. `cauda` can
    // stay, since the tail call overwrites it.
    cabeca.clear();
    detalhes.clear();
    EXPECT_TRUE(dal.geraRegistroE01(cabeca, cnpj, inscricao, municipal, nome));
    EXPECT_TRUE(dal.geraRegistroE02(detalhes, linhas, cnpj, data(1)));
    EXPECT_EQ(linhas, 3);
    EXPECT_TRUE(dal.geraRegistroE09(cauda, linhas, cnpj, inscricao));
    const QByteArray estoque = arquivo(cabeca, detalhes, cauda);
    EXPECT_EQ(estoque, esperado("Estoque.txt"));

    // One width for the head, one for each detail line and one for the tail.
    const QList<std::pair<QByteArray, QList<int>>> larguras{{produtos, {94, 105, 105, 105, 105, 36}},
                                                            {estoque, {94, 103, 103, 103, 36}}};
    for (const auto& [bytes, esperadas] : larguras) {
        const QList<QByteArray> linhasDoArquivo = bytes.split('\n');
        // Stops the test on a differing line count, before the loop could index past the end.
        ASSERT_EQ(linhasDoArquivo.size(), esperadas.size());
        // Splitting at '\n' leaves a '\r' on every line but the last. A product line of 106 bytes
        // thus counts as 105, while the tail's 36 are taken as they are.
        for (qsizetype i = 0; i < esperadas.size(); ++i)
            EXPECT_EQ(linhasDoArquivo[i].size() - (i + 1 < esperadas.size() ? 1 : 0), esperadas[i]) << i;
    }
}

TEST_F(ProdutosEEstoqueTest, DetalhesAcrescentadosAoTextoESemLinhas)
{
    // Text already present gets a break before the first detail; the empty text of the test above
    // gets none.
    QString texto = QStringLiteral("P1");
    int32_t linhas = 0;
    dal.geraRegistroP2(texto, linhas, cnpj);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("P1\r\nP2")));

    executar(QStringLiteral("DELETE FROM EstoqueConsolidado"));
    executar(QStringLiteral("DELETE FROM Produto"));
    texto = QStringLiteral("E1");
    // Starting at 7 shows that an empty result still sets the count, to 0, while the text stays as
    // it was and the call succeeds.
    linhas = 7;
    EXPECT_TRUE(dal.geraRegistroE02(texto, linhas, cnpj, data(1)));
    EXPECT_EQ(texto, QStringLiteral("E1"));
    EXPECT_EQ(linhas, 0);
    dal.geraRegistroE09(texto, linhas, cnpj, inscricao);
    EXPECT_TRUE(texto.endsWith(QStringLiteral("000000")));
}

TEST_F(ProdutosEEstoqueTest, TaxaDeCemPorCentoERecusada)
{
    // The rate is written in hundredths: 100 becomes 10000, five digits for four positions,
    // whereas 99.99 would be 9999 and fit. Product 125 is the third, so two lines precede the
    // error.
    executar(QStringLiteral("UPDATE Produto SET Tx_Icms = 100 WHERE Cd_Produto = 125"));
    QString texto;
    int32_t linhas = 0;
    const Erro e = teste::erroDe([&] { dal.geraRegistroP2(texto, linhas, cnpj); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(),
              QStringLiteral("Erro na geração do Registro P2, o campo Tx_Icms (10000) não cabe em 4 posições"));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALExportacaoFiscoEstadual.geraRegistroP2")));
    EXPECT_EQ(linhas, 0) << "the count keeps its value";
    // One break means two lines, as the text began empty. After an error `linhas` therefore
    // doesn't tell how much was appended.
    EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 1) << "the two lines before the refused one stay";
}

}  // namespace
