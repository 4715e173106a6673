/*
 * Describes the reports over billed coupons as command values: a name, the types of the values to
 * bind, the SQL text, the name and grouping columns of the rows, and any chapter of detail rows.
 * The range reports go through one builder that pairs a shared query of accounts with a query of
 * coupons, linked by account number. The single-account reports are flat or grouped and have no
 * chapter. Text that needs rounding is put together from the dialect in the context when it is
 * asked for; the rest is fixed when the command is built. Placeholders are positional, so the
 * listed types must follow their order in the SQL.
 */
#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TiposAdo.h"

// The billed credit coupons of a range of accounts. The accounts come in
// their number's order, each once whatever its coupons' sale types; coupons
// marked deleted are left out; an account's groups come in the order their
// first coupon does. Then the reports of one account of the user company,
// its products joined within the item's company.

namespace {

using db::adInteger;
using Comando = ComandoDeRelatorio;

// Decodes a literal into a QString so that fragments can be joined with + to pieces built at run
// time.
QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

// A billed credit coupon, not deleted, of an account of the range.
QString faturados(const char* cupom)
{
    // `cupom` must be the name or alias the FROM clause gives the coupon table, since arg() puts
    // it in all four places of %1. The two placeholders take the first and last account, and they
    // are the only ones in the range queries, which is why those commands declare two integers.
    return QStringLiteral(" WHERE %1.Fl_Fechada = 'S' AND %1.Tp_Venda BETWEEN 10 AND 19 AND %1.Ic_Excluido = 0"
                          " AND %1.Cd_ContaAReceber BETWEEN ? AND ?")
        .arg(QLatin1String(cupom));
}

// One row per account of the range: its customer, the customer's name, the
// billing and due dates, the closed flag and the payment type.
QString contasDoIntervalo()
{
    // The same list serves SELECT and GROUP BY, so the two cannot drift apart. Grouping without an
    // aggregate folds coupons into one row: two coupons of account 7 with sale types 10 and 12 but
    // equal columns here give one row. A column that differs between coupons of one account would
    // split that account.
    const QString colunas = texto("CupomFiscal.Cd_Cliente, Pessoa.Nm_Pessoa, CupomFiscal.Dt_Fechamento,"
                                  " CupomFiscal.Dt_Vencimento, CupomFiscal.Fl_Fechada, CupomFiscal.Cd_ContaAReceber,"
                                  " Cliente.No_TipoPagamento");
    return QStringLiteral("SELECT ") + colunas
           + texto(" FROM CupomFiscal INNER JOIN Cliente ON CupomFiscal.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
                   " AND CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente"
                   " INNER JOIN Pessoa ON CupomFiscal.Cd_Cliente = Pessoa.Cd_Pessoa")
           + faturados("CupomFiscal") + QStringLiteral(" GROUP BY ") + colunas
           + QStringLiteral(" ORDER BY CupomFiscal.Cd_ContaAReceber");
}

// The accounts of the range grouped by `porConta`, each with its coupons
// grouped by `porGrupo` as its chapter.
ComandoDeRelatorio doIntervalo(const char* nome, const QStringList& porConta, const QString& cupons,
                               const QStringList& porGrupo)
{
    const QString contas = QLatin1String(nome);
    // The names derive from one stem: "CupomFiscal3" gives the command CupomFiscal3_Grouping, its
    // rows CupomFiscal3, the coupon chapter CupomFiscal3_1 and that chapter's groups
    // CupomFiscal3_1_Grouping.
    const QString doCupom = contas + QStringLiteral("_1");
    const QString conta = QStringLiteral("Cd_ContaAReceber");
    // The chapter takes parameters 0 and 1 of the command, so `cupons` must hold the same two
    // range placeholders in the same order. The link pairs Cd_ContaAReceber with itself, so both
    // queries must select a column of that name.
    return {contas + QStringLiteral("_Grouping"),
            {adInteger, adInteger},
            Comando::fixo(contasDoIntervalo()),
            contas,
            porConta,
            {{doCupom, Comando::fixo(cupons), {0, 1}, {{conta, conta}}, porGrupo,
              doCupom + QStringLiteral("_Grouping")}}};
}

// The coupons with their vehicle, by emission.
QString cuponsComVeiculo()
{
    // The left join keeps a coupon whose vehicle is absent or not registered, with brand and
    // colour null; an inner join would drop it from its account. Two reports group these rows, so
    // a column named in either grouping has to stay in this list.
    return texto("SELECT CupomFiscal.Cd_Veiculo, Veiculo.Nm_Marca, Veiculo.Nm_Cor, CupomFiscal.Nm_IdCliente,"
                 " CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao, CupomFiscal.No_Km,"
                 " CupomFiscal.Vl_TotalLiquido, CupomFiscal.Cd_Cliente, CupomFiscal.Dt_Fechamento,"
                 " CupomFiscal.Dt_Vencimento, Cliente.No_TipoPagamento, CupomFiscal.Fl_Fechada,"
                 " CupomFiscal.Cd_ContaAReceber FROM CupomFiscal"
                 " LEFT JOIN Veiculo ON CupomFiscal.Cd_PessoaUsuaria = Veiculo.Cd_PessoaUsuaria"
                 " AND CupomFiscal.Cd_Veiculo = Veiculo.Cd_Veiculo"
                 " INNER JOIN Cliente ON CupomFiscal.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
                 " AND CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente")
           + faturados("CupomFiscal")
           + texto(" ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.No_CupomFiscal, CupomFiscal.No_Impressora");
}

// Nm_IdCliente comes from the coupon, not from the vehicle's record, so one vehicle with two
// different identifications on its coupons forms two groups within the account.
ComandoDeRelatorio porVeiculo()
{
    return doIntervalo(
        "CupomFiscal3", Comando::colunas({"Nm_Pessoa", "Cd_Cliente", "Cd_ContaAReceber", "Dt_Vencimento"}),
        cuponsComVeiculo(),
        Comando::colunas({"Cd_Cliente", "Cd_Veiculo", "Nm_IdCliente", "Nm_Marca", "Nm_Cor", "Cd_ContaAReceber"}));
}

// Uses the same coupon rows as porVeiculo, but its grouping puts the coupon's identification ahead
// of the vehicle and leaves the customer to the account level.
ComandoDeRelatorio porIdentificacao()
{
    return doIntervalo("CupomFiscal4", Comando::colunas({"Cd_Cliente", "Cd_ContaAReceber", "Dt_Vencimento"}),
                       cuponsComVeiculo(),
                       Comando::colunas({"Cd_ContaAReceber", "Nm_IdCliente", "Cd_Veiculo", "Nm_Marca", "Nm_Cor"}));
}

// A coupon paid with several cards is one row per card sale.
ComandoDeRelatorio porCartao()
{
    // Both left joins are needed to keep a coupon without a card sale, its card columns null. The
    // holder's name is renamed Nm_PessoaCartao because the account level already has Nm_Pessoa for
    // the customer. Ic_Aprovado is listed, not filtered on, and each row carries the coupon's
    // whole Vl_TotalLiquido rather than a share per card.
    return doIntervalo(
        "CupomFiscal14", Comando::colunas({"Cd_Cliente", "Cd_ContaAReceber", "Dt_Vencimento", "Nm_Pessoa"}),
        texto("SELECT C.Cd_Cartao, C.Cd_TipoCartao, C.Nm_Pessoa AS Nm_PessoaCartao, A.No_Impressora,"
              " A.No_CupomFiscal, A.Dt_Emissao, A.No_Km, A.Vl_TotalLiquido, A.Cd_Cliente, A.Dt_Fechamento,"
              " A.Dt_Vencimento, A.Fl_Fechada, A.Cd_ContaAReceber, Cliente.No_TipoPagamento, B.Ic_Aprovado"
              " FROM CupomFiscal A LEFT JOIN VendaCartaoPorCupomFiscal B"
              " ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.No_Impressora = B.No_Impressora"
              " AND A.No_CupomFiscal = B.No_CupomFiscal AND A.Dt_Emissao = B.Dt_Emissao"
              " LEFT JOIN Cartao C ON B.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"
              " AND B.Cd_TipoCartao = C.Cd_TipoCartao AND B.Cd_Cartao = C.Cd_Cartao"
              " INNER JOIN Cliente ON A.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
              " AND A.Cd_Cliente = Cliente.Cd_Cliente")
            + faturados("A") + texto(" ORDER BY A.Dt_Emissao, A.No_CupomFiscal, A.No_Impressora"),
        Comando::colunas({"Cd_Cliente", "Cd_Cartao", "Cd_TipoCartao", "Nm_PessoaCartao", "Cd_ContaAReceber"}));
}

// The account's billed credit coupons that carry services.
ComandoDeRelatorio soServicos()
{
    // The account is bound first and the company second, the reverse of itensDaConta and consumo.
    // Both are integers, so the types would not reveal a swap.
    return {QStringLiteral("CupomFiscal5"), {adInteger, adInteger},
            Comando::fixo(texto("SELECT CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao,"
                       " CupomFiscal.Vl_TotSer, CupomFiscal.Vl_TotProd, CupomFiscal.Vl_TotalLiquido FROM CupomFiscal"
                       " WHERE CupomFiscal.Cd_ContaAReceber = ? AND CupomFiscal.Fl_Fechada = 'S'"
                       " AND CupomFiscal.Tp_Venda BETWEEN 10 AND 19 AND CupomFiscal.Vl_TotSer > 0"
                       " AND CupomFiscal.Ic_Excluido = 0 AND CupomFiscal.Cd_PessoaUsuaria = ?"
                       " ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.No_CupomFiscal, CupomFiscal.No_Impressora")),
            {}, {}, {}};
}

// Each product of the account once per unit price, its items' totals each
// rounded before the sum.
ComandoDeRelatorio adquiridos()
{
    // Binds account, then company, like soServicos, but tests neither the closed flag nor the sale
    // type of the coupon.
    return {QStringLiteral("ItemCupomFiscal1_Grouping"), {adInteger, adInteger},
            [](const ContextoDoComando& c) {
                // Rounding per item changes the sum: two items of 1.5 at 0.35 are 0.525 each,
                // which rounds half to even to 0.52, so the total is 1.04, whereas rounding the
                // sum would give 1.05. The product code is in the grouping so that two products of
                // the same name stay apart.
                return texto("SELECT GrupoProduto.Nm_GrupoProduto, ItemCupomFiscal.Cd_Produto, Produto.Nm_Produto,"
                             " SUM(ItemCupomFiscal.Qt_Unidade) AS Qt_SomaDeUnidade, ItemCupomFiscal.Vl_UnitVenda, SUM(")
                       + c.dialeto.roundToEven(QStringLiteral("ItemCupomFiscal.Qt_Unidade * ItemCupomFiscal.Vl_UnitVenda"), 2)
                       + texto(") AS Vl_TotalItem FROM ItemCupomFiscal INNER JOIN CupomFiscal"
                               " ON ItemCupomFiscal.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
                               " AND ItemCupomFiscal.No_Impressora = CupomFiscal.No_Impressora"
                               " AND ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal"
                               " AND ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao"
                               " INNER JOIN Produto ON ItemCupomFiscal.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
                               " AND ItemCupomFiscal.Cd_Produto = Produto.Cd_Produto"
                               " INNER JOIN GrupoProduto ON Produto.Cd_GrupoProduto = GrupoProduto.Cd_GrupoProduto"
                               " WHERE CupomFiscal.Cd_ContaAReceber = ? AND CupomFiscal.Cd_PessoaUsuaria = ?"
                               " AND CupomFiscal.Ic_Excluido = 0 AND ItemCupomFiscal.Ic_Excluido = 0"
                               " GROUP BY GrupoProduto.Nm_GrupoProduto, ItemCupomFiscal.Cd_Produto, Produto.Nm_Produto,"
                               " ItemCupomFiscal.Vl_UnitVenda ORDER BY GrupoProduto.Nm_GrupoProduto, Produto.Nm_Produto,"
                               " ItemCupomFiscal.Vl_UnitVenda, ItemCupomFiscal.Cd_Produto");
            },
            QStringLiteral("ItemCupomFiscal1"), {QStringLiteral("Nm_GrupoProduto")}, {}};
}

// The account's live items with their coupon and vehicle, in `ordem`. The
// printed quantity times the price gives the item's rounded total; an item
// given away (price 0) shows its own quantity.
QString itensDaConta(const ContextoDoComando& c, const char* ordem)
{
    // Built once and used twice, so the printed quantity and the total agree. For 3.333 at 2.00
    // the total is 6.666, rounded to 6.67, and the quantity shown is 6.67 / 2.00 = 3.335.
    const QString total = c.dialeto.roundToEven(QStringLiteral("B.Qt_Unidade * B.Vl_UnitVenda"), 2);
    // The CASE on the price avoids a division by zero. The coupon's identification is renamed
    // Nm_IdCupom because the vehicle's already holds Nm_IdCliente. After `ordem`, the CASE on the
    // vehicle puts items without one first, since engines differ on where nulls sort.
    return texto("SELECT A.Cd_Veiculo, D.Nm_Marca, D.Nm_Cor, D.Nm_IdCliente, A.No_Impressora, A.No_CupomFiscal,"
                 " A.Dt_Emissao, A.Hr_Emissao, A.No_Km, A.Nm_IdCliente AS Nm_IdCupom, C.Nm_Produto,"
                 " CASE WHEN B.Vl_UnitVenda = 0 THEN B.Qt_Unidade ELSE ")
           + total + texto(" / B.Vl_UnitVenda END AS Qt_Unidade, B.Vl_UnitVenda, ") + total
           + texto(" AS Vl_Total FROM CupomFiscal A INNER JOIN ItemCupomFiscal B"
                   " ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.No_Impressora = B.No_Impressora"
                   " AND A.No_CupomFiscal = B.No_CupomFiscal AND A.Dt_Emissao = B.Dt_Emissao AND B.Ic_Excluido = 0"
                   " INNER JOIN Produto C ON B.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND B.Cd_Produto = C.Cd_Produto"
                   " LEFT JOIN Veiculo D ON A.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND A.Cd_Veiculo = D.Cd_Veiculo"
                   " WHERE A.Cd_PessoaUsuaria = ? AND A.Cd_ContaAReceber = ? AND A.Ic_Excluido = 0 ORDER BY ")
           + texto(ordem)
           + texto(", CASE WHEN A.Cd_Veiculo IS NULL THEN 0 ELSE 1 END, A.Cd_Veiculo, A.No_Impressora,"
                   " A.No_CupomFiscal, B.No_Item");
}

// The lambda keeps the pointer `ordem`, not a copy of its text, so it must outlive the command.
// String literals do; the buffer of a temporary string would be gone when the SQL is built.
ComandoDeRelatorio daConta(const char* nome, const char* ordem, QStringList agruparPor)
{
    const QString linhas = QLatin1String(nome);
    return {linhas + QStringLiteral("_Grouping"), {adInteger, adInteger},
            [ordem](const ContextoDoComando& c) { return itensDaConta(c, ordem); }, linhas, std::move(agruparPor), {}};
}

// One line per coupon and pump product of each registered vehicle.
ComandoDeRelatorio consumo()
{
    // Qt_KmPorLitro is part of the grouping: two items of one product on a coupon, 20 and 15, add
    // up to one line of 35 if that figure is equal, and stay two lines if it differs.
    const QString colunas = texto("A.Cd_Veiculo, D.Nm_Marca, A.No_Impressora, A.No_CupomFiscal, A.Dt_Emissao,"
                                  " A.Nm_IdCliente, C.Nm_Produto, A.No_Km, B.Qt_KmPorLitro, A.Hr_Emissao");
    // The inner join to Veiculo leaves out coupons without a registered vehicle, which
    // itensDaConta keeps. Company is bound first, then account.
    return {QStringLiteral("ItemCupomFiscal4_Grouping"), {adInteger, adInteger},
            Comando::fixo(QStringLiteral("SELECT ") + colunas
                 + texto(", SUM(B.Qt_Unidade) AS Qt_Unidade FROM CupomFiscal A INNER JOIN ItemCupomFiscal B"
                         " ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.No_Impressora = B.No_Impressora"
                         " AND A.No_CupomFiscal = B.No_CupomFiscal AND A.Dt_Emissao = B.Dt_Emissao AND B.Ic_Excluido = 0"
                         " INNER JOIN Produto C ON B.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND B.Cd_Produto = C.Cd_Produto"
                         " INNER JOIN Veiculo D ON A.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND A.Cd_Veiculo = D.Cd_Veiculo"
                         " WHERE A.Cd_PessoaUsuaria = ? AND A.Cd_ContaAReceber = ? AND C.Fl_VendBomba <> 0"
                         " AND A.Ic_Excluido = 0 GROUP BY ")
                 + colunas
                 + texto(" ORDER BY A.Cd_Veiculo, A.Dt_Emissao, A.Hr_Emissao, A.No_Impressora, A.No_CupomFiscal,"
                         " C.Nm_Produto")),
            QStringLiteral("ItemCupomFiscal4"), {QStringLiteral("Cd_Veiculo"), QStringLiteral("Nm_Marca")}, {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoFaturamento()
{
    // Both daConta entries share one query and differ in leading order and grouping. The first
    // starts by date and leaves vehicle, printer and coupon to the common tail; the second starts
    // by product, so that a product's items run together by date.
    return {porVeiculo(),
            porCartao(),
            porIdentificacao(),
            soServicos(),
            adquiridos(),
            daConta("CupomFiscal8", "A.Dt_Emissao",
                    Comando::colunas({"Dt_Emissao", "Cd_Veiculo", "No_Impressora", "No_CupomFiscal", "Hr_Emissao", "No_Km",
                             "Nm_IdCupom"})),
            consumo(),
            daConta("CupomFiscal9", "C.Nm_Produto, A.Dt_Emissao", Comando::colunas({"Nm_Produto"}))};
}
