/*
 * Writes small expense workbooks to disk, imports them through BOEmpresaUsuaria and compares the
 * ItemDespesa rows that result. A test takes the good sheet of planilhaDigitada, may alter it,
 * saves it with salvar, runs importar and reads the table back with itens. The item number goes
 * through the import by reference, so the tests check it along with the rows. Progress and dialog
 * calls are recorded as text and compared too. The last test needs no workbook: it checks the
 * validation rules of a single BOItemDespesa.
 */
#include "BancoDoNegocio.h"

#include "../AndamentoGravado.h"
#include "../DialogoGravado.h"
#include "../ValidacaoEsperada.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemDespesa.h"
#include "PastaDeTrabalho.h"

#include <QFile>

namespace {

using teste::erroDe;

// Imports within one test share the same database and the same `empresa`, so a second import meets
// the rows the first one stored.
class ImportacaoDeDespesasTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // Company 1 is set on the system and on `empresa` alike, and it is also the company
        // conta() stores its accounts under.
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        empresa.setObBOSistema(&sistema);
        empresa.ObVO().setCd_PessoaUsuaria(1);
        // The two accounts the sheet names in row 1. They must exist before an import, since an
        // unknown one, such as 999, is refused as "Conta despesa inválida".
        conta(310, "ENERGIA ELETRICA");
        conta(320, "AGUA E ESGOTO");
    }
    // Stores an account of company 1. The name goes between quotes into the SQL as it is and is
    // read as Latin-1, so pass plain ASCII without apostrophes.
    void conta(int32_t codigo, const char* nome)
    {
        executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, "
                                "Nm_ContaContabil) VALUES (1, %1, 3, '%2')")
                     .arg(codigo)
                     .arg(QLatin1String(nome)));
    }

    // The sheet a person types: accounts in row 1, titles in row 2, one
    // line per month; the second title is followed by an empty one, so the
    // column after it is never read; the line after the empty A5 neither.
    PastaDeTrabalho planilhaDigitada()
    {
        // This local workbook hides the fixture's own `pasta`, the folder that salvar() asks for a
        // path.
        PastaDeTrabalho pasta;
        Planilha& p = pasta.planilha(1);
        p.definirValor(QStringLiteral("B1"), 310);
        p.definirValor(QStringLiteral("C1"), 320);
        p.definirValor(QStringLiteral("B2"), QStringLiteral("Luz"));
        p.definirValor(QStringLiteral("C2"), QStringLiteral("Água"));
        p.definirValor(QStringLiteral("E1"), 320);
        p.definirValor(QStringLiteral("E2"), QStringLiteral("Fora"));
        p.definirValor(QStringLiteral("A3"), QStringLiteral("Janeiro"));
        p.definirValor(QStringLiteral("B3"), 100);
        p.definirValor(QStringLiteral("C3"), 0);
        p.definirValor(QStringLiteral("E3"), 999);
        p.definirValor(QStringLiteral("A4"), QStringLiteral("fevereiro/24"));
        p.definirValor(QStringLiteral("B4"), -12.5);
        p.definirValor(QStringLiteral("C4"), 30.256);
        p.definirValor(QStringLiteral("A6"), QStringLiteral("Março"));
        p.definirValor(QStringLiteral("B6"), 50);
        return pasta;
    }

    // The file name is fixed, so a second save within a test goes to the same path as the first.
    // Import a sheet before saving the next one.
    QString salvar(const PastaDeTrabalho& livro)
    {
        const QString caminho = pasta.caminho(QStringLiteral("despesas.xlsx"));
        livro.salvarComo(caminho);
        return caminho;
    }

    // Every stored item as "Cd_SeqDespesa/No_ItemDespesa conta historico valor".
    QStringList itens()
    {
        db::Recordset rs;
        // The order by expense and item number makes the list comparable as a whole, whatever
        // order the rows were written in.
        rs.Open(QStringLiteral("SELECT * FROM ItemDespesa ORDER BY Cd_SeqDespesa, No_ItemDespesa"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        // The company closes each line in parentheses. Amounts are printed with at most six
        // significant digits: 1234.56 comes out whole, but 1234567 would read 1.23457e+06, so keep
        // test amounts short.
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1/%2 %3 %4 %5 (%6)")
                     .arg(QString::number(rs.valor(QStringLiteral("Cd_SeqDespesa")).paraLong()),
                          QString::number(rs.valor(QStringLiteral("No_ItemDespesa")).paraLong()),
                          QString::number(rs.valor(QStringLiteral("Cd_ContaContabil")).paraLong()),
                          rs.valor(QStringLiteral("Nm_HistoricoComplementar")).paraString(),
                          QString::number(rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency().paraDouble()),
                          QString::number(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong()));
        return r;
    }

    // `item` goes in as the number of the first item to write and comes out as the next free one;
    // a failed import leaves it alone. The expense sequence is fixed at 7, hence the "7/" that
    // begins each line of itens(). Without `andamento` the import runs with no progress to report
    // to.
    void importar(const QString& caminho, int16_t& item, Andamento* andamento = nullptr)
    {
        empresa.ImportarDespesasDeArquivoExcel(andamento, caminho, 7, item);
    }

    BOEmpresaUsuaria empresa;
    DialogosGravados dialogos;
};

TEST_F(ImportacaoDeDespesasTest, CadaValorDiferenteDeZeroViraUmItemDaDespesa)
{
    const QString caminho = salvar(planilhaDigitada());
    int16_t item = 5;
    AndamentoGravado andamento;
    importar(caminho, item, &andamento);

    // Starting at 5, B3, B4 and C4 take the numbers 5, 6 and 7, while the zero in C3 takes none.
    // The history joins title and month in capitals, a negative amount is kept, and 30.256 is
    // stored as 30.26.
    EXPECT_EQ(itens(), (QStringList{QStringLiteral("7/5 310 LUZ - JANEIRO 100 (1)"),
                                    QStringLiteral("7/6 310 LUZ - FEVEREIRO/24 -12.5 (1)"),
                                    QStringLiteral("7/7 320 ÁGUA - FEVEREIRO/24 30.26 (1)")}));
    EXPECT_EQ(item, 8);
    // The maximum is the number of month lines, rows 3 and 4, and it is set before the progress is
    // shown.
    EXPECT_EQ(andamento.chamadas.mid(0, 2), (QStringList{QStringLiteral("Progresso.Max=2"), QStringLiteral("Show")}));
    // The first number is the row in the sheet, the second the count of month lines.
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Acao=Linha 4 de 2")));
    EXPECT_TRUE(dialogos.chamadas.contains(QStringLiteral("Mensagem=Validando arquivo Excel, linha:2")));
    EXPECT_EQ(dialogos.chamadas.last(), QStringLiteral("Hide"));
}

// Amounts typed as text are read the Brazilian way, thousands grouped or
// not.
TEST_F(ImportacaoDeDespesasTest, ValoresDigitadosComoTexto)
{
    PastaDeTrabalho livro = planilhaDigitada();
    Planilha& p = livro.planilha(1);
    // The dot groups thousands and the comma marks decimals, giving 1234.56. In C3 the blanks
    // around "0,00" are ignored and the zero is skipped like a numeric one; "30256" in C4 needs no
    // grouping dot.
    p.definirValor(QStringLiteral("B3"), QStringLiteral("1.234,56"));
    p.definirValor(QStringLiteral("C3"), QStringLiteral(" 0,00 "));
    p.definirValor(QStringLiteral("B4"), QStringLiteral("-12,5"));
    p.definirValor(QStringLiteral("C4"), QStringLiteral("30256"));
    int16_t item = 5;
    importar(salvar(livro), item);
    EXPECT_EQ(itens(), (QStringList{QStringLiteral("7/5 310 LUZ - JANEIRO 1234.56 (1)"),
                                    QStringLiteral("7/6 310 LUZ - FEVEREIRO/24 -12.5 (1)"),
                                    QStringLiteral("7/7 320 ÁGUA - FEVEREIRO/24 30256 (1)")}));
}

TEST_F(ImportacaoDeDespesasTest, SemLinhasNadaEGravado)
{
    PastaDeTrabalho livro = planilhaDigitada();
    // With A3 empty the reading ends at once, so row 4 is not reached although it is still filled
    // in.
    livro.planilha(1).definirValor(QStringLiteral("A3"), Variant());
    int16_t item = 1;
    AndamentoGravado andamento;
    importar(salvar(livro), item, &andamento);
    EXPECT_TRUE(itens().isEmpty());
    EXPECT_EQ(item, 1);
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Progresso.Max=0")));
}

// A bad sheet stops the import with its error and leaves nothing written,
// the item number as it came.
TEST_F(ImportacaoDeDespesasTest, PlanilhaRuimNaoGravaNada)
{
    // A null `descricao` means that only the error number is compared.
    struct Caso {
        const char* nome;
        std::function<QString()> arquivo;
        int32_t numero;
        const char* descricao;
    };
    // Returns a function that builds the sheet, changes it and saves it when called. `mudar` is
    // captured by value because the parameter is gone by the time the function runs.
    const auto alterada = [this](std::function<void(Planilha&)> mudar) {
        return [this, mudar] {
            PastaDeTrabalho livro = planilhaDigitada();
            mudar(livro.planilha(1));
            return salvar(livro);
        };
    };
    // The entries hold functions rather than paths because the altered sheets share one file name:
    // written while the table is built, each would replace the one before. In the first case row 3
    // is good and only row 4 is bad, which shows that the good row is not left stored either.
    const Caso casos[] = {
        {"texto num valor da segunda linha",
         alterada([](Planilha& p) { p.definirValor(QStringLiteral("C4"), QStringLiteral("trinta")); }),
         ErroNumero::TipoIncompativel, nullptr},
        {"valor digitado com um ponto que nao agrupa milhares",
         alterada([](Planilha& p) { p.definirValor(QStringLiteral("C4"), QStringLiteral("30.25")); }),
         ErroNumero::TipoIncompativel, "Tipos incompatíveis: a célula C4 (\"30.25\") não é um número"},
        {"valor digitado com o simbolo da moeda",
         alterada([](Planilha& p) { p.definirValor(QStringLiteral("B3"), QStringLiteral("R$ 100,00")); }),
         ErroNumero::TipoIncompativel, "Tipos incompatíveis: a célula B3 (\"R$ 100,00\") não é um número"},
        {"conta fora do plano",
         alterada([](Planilha& p) { p.definirValor(QStringLiteral("C1"), 999); }), ErroNumero::Validacao,
         "Erro:\r01) Conta despesa inválida."},
        {"titulos depois de AZ",
         alterada([](Planilha& p) {
             // Column 52 is AZ, so 53 is BA, the first one too many. The titles run without a gap
             // from B, since an empty one would end the reading before BA.
             for (int c = 2; c <= 53; ++c)
                 p.definirValor(2, c, QStringLiteral("T%1").arg(c));
         }),
         ErroNumero::RegraDeNegocio, "O arquivo Excel pode ser utilizado somente ate a coluna 'AZ'"},
        {"arquivo vazio",
         [this] {
             // Opening the file for writing and letting it close creates it with zero bytes, so it
             // exists but is no workbook.
             const QString caminho = pasta.caminho(QStringLiteral("vazio.xlsx"));
             QFile f(caminho);
             f.open(QIODevice::WriteOnly);
             return caminho;
         },
         ErroNumero::FormatoDeArquivoInvalido, nullptr},
        {"arquivo inexistente",
         [this] { return pasta.caminho(QStringLiteral("nada.xlsx")); },
         ErroNumero::ArquivoNaoEncontrado, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        int16_t item = 5;
        // The file is made outside erroDe, so an error in preparing it cannot pass for the error
        // of the import.
        const QString caminho = caso.arquivo();
        const Erro e = erroDe([&] { importar(caminho, item); });
        EXPECT_EQ(e.numero(), caso.numero);
        if (caso.descricao) {
            EXPECT_EQ(e.descricao(), QString::fromUtf8(caso.descricao));
        }
        // Only the end of the source is compared, because what comes before it may differ from
        // case to case.
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOEmpresaUsuaria.ImportarDespesasDeArquivoExcel")))
            << e.fonte().toStdString();
        EXPECT_TRUE(itens().isEmpty());
        EXPECT_EQ(item, 5);
        // The failed import must not leave a transaction open, or the next case would start inside
        // it.
        EXPECT_EQ(sistema.ObVO().Ic_DentroDeTransacao(), false);
    }
}

TEST_F(ImportacaoDeDespesasTest, SegundaImportacaoDaMesmaPlanilhaEsbarraNaChave)
{
    const QString caminho = salvar(planilhaDigitada());
    int16_t item = 5;
    importar(caminho, item);
    // The first import left `item` at 8. Set back to 5, the second one produces 7/5 to 7/7 again
    // and collides with the stored rows, which stay at three.
    item = 5;
    const Erro e = erroDe([&] { importar(caminho, item); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(itens().size(), 3);
}

TEST_F(ImportacaoDeDespesasTest, RegrasDoItem)
{
    BOItemDespesa item;
    item.setObBOSistema(&sistema);
    // On a blank item an inclusion lists five missing fields and leaves out the expense code,
    // whereas the query below asks for just that code and the item number.
    teste::esperarValidacao(item, "BOItemDespesa", teste::Inclusao,
                            {QStringLiteral(") É obrigatório informar o número do item de despesa"),
                             QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                             QStringLiteral(") É obrigatório informar o código da conta contabil"),
                             QStringLiteral(") É obrigatório informar o histórico complementar"),
                             QStringLiteral(") É obrigatório informar o valor do lançamento")});
    teste::esperarValidacao(item, "BOItemDespesa", teste::Consulta,
                            {QStringLiteral(") É obrigatório informar código da despesa"),
                             QStringLiteral(") É obrigatório informar o número do item de despesa")});
    // A reference to the item's own values, so each assignment below changes what the next
    // validation sees.
    VOItemDespesa& vo = item.ObVO();
    vo.Cd_SeqDespesa = 1;
    vo.No_ItemDespesa = 1;
    vo.Cd_PessoaUsuaria = 2;
    vo.Nm_HistoricoComplementar = QStringLiteral("X");
    vo.Vl_Lancamento = Currency::deInteiro(-1);
    vo.setCd_ContaContabil(310);
    // An empty list expects no message at all: a negative amount passes, and so does company 2
    // with an account stored under company 1.
    teste::esperarValidacao(item, "BOItemDespesa", teste::Alteracao, {});
    // An account whose name is empty.
    executar(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Nm_ContaContabil) "
                            "VALUES (1, 330, '')"));
    vo.setCd_ContaContabil(330);
    // Account 330 exists, yet it is refused like an unknown one because its name is empty.
    teste::esperarValidacao(item, "BOItemDespesa", teste::Omitido, {QStringLiteral(") Conta despesa inválida")});
}

}  // namespace
