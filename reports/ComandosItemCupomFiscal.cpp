#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TiposAdo.h"

// The sales of the company's live items of live coupons of a period, per
// product group or nature and tax situation, over the period or per day.
// Each item's value is rounded before the sum; the product is the item's
// company's, so that a code two companies share counts once.

namespace {

using db::adDate;
using db::adInteger;

struct Classe {
    const char* tabela;  // the class table, joined on `codigo`
    const char* codigo;
    const char* nome;  // its name column
};

const Classe Grupo{"GrupoProduto", "Cd_GrupoProduto", "Nm_GrupoProduto"};
const Classe Natureza{"NaturezaProduto", "Cd_Natureza", "Nm_Natureza"};

ComandoDeRelatorio vendas(const char* nome, const Classe& classe, bool porDia)
{
    const QString tabela = QLatin1String(classe.tabela);
    const QString coluna = tabela + QLatin1Char('.') + QLatin1String(classe.nome);
    const QString dia = porDia ? QStringLiteral("CupomFiscal.Dt_Movimento, ") : QString();
    const QString chaves = dia + coluna + QStringLiteral(", ItemCupomFiscal.No_SitTributaria");
    const QString juncao = QStringLiteral(" INNER JOIN %1 ON Produto.%2 = %1.%2").arg(tabela, QLatin1String(classe.codigo));
    const QString linhas = QLatin1String(nome);
    ComandoDeRelatorio::Texto sql = [chaves, juncao](const ContextoDoComando& c) {
        return QStringLiteral("SELECT ") + chaves + QStringLiteral(", SUM(")
               + c.dialeto.roundToEven(QStringLiteral("ItemCupomFiscal.Qt_Unidade * ItemCupomFiscal.Vl_UnitVenda"), 2)
               + QStringLiteral(") AS Vl_Total FROM ItemCupomFiscal INNER JOIN CupomFiscal"
                                " ON ItemCupomFiscal.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
                                " AND ItemCupomFiscal.No_Impressora = CupomFiscal.No_Impressora"
                                " AND ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal"
                                " AND ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao"
                                " INNER JOIN Produto ON ItemCupomFiscal.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
                                " AND ItemCupomFiscal.Cd_Produto = Produto.Cd_Produto")
               + juncao
               + QStringLiteral(" WHERE CupomFiscal.Cd_PessoaUsuaria = ? AND CupomFiscal.Dt_Movimento BETWEEN ? AND ?"
                                " AND ItemCupomFiscal.Ic_Excluido = 0 AND CupomFiscal.Ic_Excluido = 0 GROUP BY ")
               + chaves + QStringLiteral(" ORDER BY ") + chaves;
    };
    if (!porDia)
        return {linhas, {adInteger, adDate, adDate}, sql, {}, {}, {}};
    return {linhas + QStringLiteral("_Grouping"), {adInteger, adDate, adDate}, sql, linhas,
            {QStringLiteral("Dt_Movimento")}, {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoItemCupomFiscal()
{
    return {vendas("ItemCupomFiscal2", Grupo, true), vendas("ItemCupomFiscal8", Grupo, false),
            vendas("ItemCupomFiscal3", Natureza, true), vendas("ItemCupomFiscal9", Natureza, false)};
}
