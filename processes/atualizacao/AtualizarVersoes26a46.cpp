/*
 * Runs the schema steps from 26 to 46, working directly on the QuadroDoPasso: a step opens it,
 * changes the schema through its alterador or reads and writes rows through ler and executar, then
 * closes it. Step 44 changes data alone, recomputing coupon totals from their items. Steps 45 and
 * 46 are a pair around one index definition: the second takes back the item number that the first
 * adds to the stock card.
 */
#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "DALModulo.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "Tabela.h"

using namespace tipos;

namespace {

// One row is one transfer, with one product going out and one coming in. Cardex and Produto are
// therefore each referenced twice, once per side, with an index for each reference. The foreign
// keys are part of the table here, so the tables they name must exist before it is created.
Tabela itemTransfEmbalagem()
{
    Tabela t(QStringLiteral("ItemTransfEmbalagem"));
    t.coluna("No_Transferencia", Long, NaoNulo)
        .coluna("Cd_ProdutoBaixa", Long, NaoNulo)
        .coluna("Cd_ProdutoEntrada", Long, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_LancamentoCardexBaixa", Long, NaoNulo)
        .coluna("Cd_LancamentoCardexEntrada", Long, NaoNulo)
        .coluna("Qt_UnidadeEntrada", Double, NaoNulo)
        .coluna("Qt_UnidadeBaixa", Double, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_Transferencia"})
        .indice("XIF148ItemTransfEmbalagem", {"Cd_PessoaUsuaria", "Cd_ProdutoBaixa"})
        .indice("XIF149ItemTransfEmbalagem", {"Cd_PessoaUsuaria", "Cd_ProdutoEntrada"})
        .indice("XIF150ItemTransfEmbalagem", {"Cd_PessoaUsuaria"})
        .indice("XIF151ItemTransfEmbalagem", {"Cd_PessoaUsuaria", "Cd_LancamentoCardexBaixa"})
        .indice("XIF152ItemTransfEmbalagem", {"Cd_PessoaUsuaria", "Cd_LancamentoCardexEntrada"})
        .estrangeira("R_214", {"Cd_PessoaUsuaria", "Cd_LancamentoCardexEntrada"}, "Cardex")
        .estrangeira("R_213", {"Cd_PessoaUsuaria", "Cd_LancamentoCardexBaixa"}, "Cardex")
        .estrangeira("R_212", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("R_211", {"Cd_PessoaUsuaria", "Cd_ProdutoEntrada"}, "Produto")
        .estrangeira("R_210", {"Cd_PessoaUsuaria", "Cd_ProdutoBaixa"}, "Produto");
    return t;
}

// The three-column key allows one factor per pair of products in a company. Product 10 may feed
// both 20 and 21, but the pair 10 and 20 cannot have a second factor.
Tabela produtoTransferencia()
{
    Tabela t(QStringLiteral("ProdutoTransferencia"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_ProdutoBaixa", Long, NaoNulo)
        .coluna("Cd_ProdutoEntrada", Long, NaoNulo)
        .coluna("Qt_FatorMultiplicacao", Money, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_ProdutoBaixa", "Cd_ProdutoEntrada"})
        .indice("XIF146ProdutoTransferencia", {"Cd_PessoaUsuaria", "Cd_ProdutoBaixa"})
        .indice("XIF147ProdutoTransferencia", {"Cd_PessoaUsuaria", "Cd_ProdutoEntrada"})
        .estrangeira("R_209", {"Cd_PessoaUsuaria", "Cd_ProdutoEntrada"}, "Produto")
        .estrangeira("R_208", {"Cd_PessoaUsuaria", "Cd_ProdutoBaixa"}, "Produto");
    return t;
}

// One added column, in a step of its own.
void adicionar(QuadroDoPasso& p, const char* tabela, const char* coluna, TipoColuna tipo)
{
    // The column is added as null, so rows already in the table need no value for it.
    p.abrir();
    p.alterador().adicionarColuna(QLatin1String(tabela), colunaNula(QLatin1String(coluna), tipo));
    p.fechar();
    p.fechar();
}

// Shared by steps 45 and 46: the first creates this index with No_Item appended, the second
// removes it by name and creates it exactly as written here. Changing the name or the columns
// changes both steps.
const Tabela::Indice Cardex03 = {QStringLiteral("Cardex_03"),
                                 {"Cd_PessoaUsuaria", "Cd_Produto", "Dt_Emissao", "No_Tipo", "Nm_Doc"}};

// The services total of a coupon as an SQL number: at most two decimals,
// at least one, no grouping, no digit before the point of a total below 1.
QString totalDeServicos(const Variant& total)
{
    // SUM gives NULL when no item of the group has both quantity and price. The bare word Null
    // then makes both totals of the coupon NULL, since a subtraction with NULL is NULL.
    if (total.ehNull())
        return QStringLiteral("Null");
    // The decimal comma has to become a point, or it would split the SET list: 12.5 must arrive as
    // 12.5 and not as 12,5.
    return DALModulo::SubstituirVirgulaPorPonto(FormatoBR::numero(total.paraDouble(), QStringLiteral("######.0#")));
}

}  // namespace

// Packaging transfers: the rule of which product feeds which, and the
// transfers done with their two stock-card rows.
void BPAtualizarBancoDeDados::AtualizarVersao26()
{
    // Neither table refers to the other, so the order of the two is free.
    QuadroDoPasso(*m_sistema, "AtualizarVersao26").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().criarTabela(itemTransfEmbalagem());
        p.alterador().criarTabela(produtoTransferencia());
        p.fechar();
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao38()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao38").rodar([](QuadroDoPasso& p) {
        adicionar(p, "Cliente", "Ds_ObservacaoNfFatura", VarChar(50));
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao40()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao40").rodar([](QuadroDoPasso& p) {
        adicionar(p, "NotaSaida", "Vl_BasCalIcmsST", Money);
    });
}

// The services and goods totals of every coupon holding service items
// (products of type 2), from its items.
void BPAtualizarBancoDeDados::AtualizarVersao44()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao44").rodar([](QuadroDoPasso& p) {
        p.abrir();
        // Grouped by the four columns that identify a coupon. Coupons without a type 2 product do
        // not appear and keep the totals they have.
        db::Recordset cupons = p.ler(QStringLiteral(
            "SELECT I.Cd_PessoaUsuaria, I.No_Impressora, I.No_CupomFiscal, I.Dt_Emissao,\r"
            "       SUM(I.Qt_Unidade * I.Vl_UnitVenda) AS Vl_TotalServicos\r"
            "FROM   ItemCupomFiscal I\r"
            "       INNER JOIN Produto P ON I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND I.Cd_Produto = P.Cd_Produto\r"
            "WHERE  P.No_Tipo = 2\r"
            "GROUP BY I.Cd_PessoaUsuaria, I.No_Impressora, I.No_CupomFiscal, I.Dt_Emissao\r"));
        for (; !cupons.Eof(); cupons.MoveNext()) {
            const QString total = totalDeServicos(cupons.valor(QStringLiteral("Vl_TotalServicos")));
            // The single arg(total) fills both places of %1. With a net total of 100 and services
            // of 2 x 15, Vl_TotSer becomes 30.0 and Vl_TotProd 70. Both come from the items and
            // Vl_TotalLiquido, which the step does not change, so running it again gives the same
            // result. The blank after the minus sign matters: a negative total would otherwise
            // form "--", which starts an SQL comment.
            p.executar(QStringLiteral("UPDATE CupomFiscal\rSET    Vl_TotSer = %1, Vl_TotProd = Vl_TotalLiquido - %1\r"
                                      "WHERE  Cd_PessoaUsuaria = %2\rAND    No_Impressora = %3\r"
                                      "AND    No_CupomFiscal = %4\rAND    Dt_Emissao = %5\r")
                           .arg(total)
                           .arg(cupons.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong())
                           .arg(cupons.valor(QStringLiteral("No_Impressora")).paraLong())
                           .arg(cupons.valor(QStringLiteral("No_CupomFiscal")).paraLong())
                           .arg(p.data(cupons.valor(QStringLiteral("Dt_Emissao")).paraData())));
        }
        p.fechar();
    });
}

// The products' initial average cost and ICMS credit, and the stock card's
// item number with an index over it.
void BPAtualizarBancoDeDados::AtualizarVersao45()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao45").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        p.abrir();
        a.adicionarColuna(QStringLiteral("Produto"), colunaNula(QStringLiteral("Vl_CustoMedioInicial"), Double));
        a.adicionarColuna(QStringLiteral("Produto"), colunaNula(QStringLiteral("Vl_CredIcmsMedioInicial"), Double));
        // Has no WHERE, so every product starts from 0 instead of the NULL that the new columns
        // hold.
        p.executar(QStringLiteral("UPDATE Produto\rSET    Vl_CustoMedioInicial = 0, Vl_CredIcmsMedioInicial = 0\r"));
        a.adicionarColuna(QStringLiteral("Cardex"), colunaNula(QStringLiteral("No_Item"), Byte));
        // A copy, because step 46 needs the constant without No_Item. The column is added first,
        // as the index covers it.
        Tabela::Indice comItem = Cardex03;
        comItem.colunas << QStringLiteral("No_Item");
        a.criarIndice(QStringLiteral("Cardex"), comItem);
        p.fechar();
        p.fechar();
    });
}

// The stock card's item number removed again, its index without it.
void BPAtualizarBancoDeDados::AtualizarVersao46()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao46").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        p.abrir();
        // The index goes first because it covers No_Item, and a column still held by an index
        // cannot be dropped. It is built again once the column is gone.
        a.removerIndice(Cardex03.nome);
        a.removerColuna(QStringLiteral("CARDEX"), QStringLiteral("No_Item"));
        a.criarIndice(QStringLiteral("Cardex"), Cardex03);
        p.fechar();
        p.fechar();
    });
}
