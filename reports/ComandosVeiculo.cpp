#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

// The vehicle reports. Each lists only the user company's rows, and joins
// a coupon's customer within the coupon's company, so that a code another
// company also uses neither doubles a line nor lends its blocks.

namespace {

using db::adDate;
using db::adInteger;
using db::adVarChar;

ComandoDeRelatorio fixo(const char* nome, QList<int> tipos, const char* sql, const char* linhas = "",
                        QStringList agruparPor = {})
{
    const QString texto = QString::fromUtf8(sql);
    return {QString::fromUtf8(nome), std::move(tipos), [texto](const ContextoDoComando&) { return texto; },
            QString::fromUtf8(linhas), std::move(agruparPor), {}};
}

// Not freed itself, or its customer not freed.
ComandoDeRelatorio bloqueados()
{
    return fixo("veiculo1", {adInteger},
                "SELECT Veiculo.Cd_Veiculo, Veiculo.Nm_Marca, Veiculo.Nm_Cor, Pessoa.Nm_Pessoa, Cliente.Cd_Cliente"
                " FROM Veiculo INNER JOIN Cliente ON Veiculo.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
                " AND Veiculo.Cd_Cliente = Cliente.Cd_Cliente"
                " INNER JOIN Pessoa ON Cliente.Cd_Cliente = Pessoa.Cd_Pessoa"
                " WHERE (Cliente.No_SituacaoCredito <> 2 OR Veiculo.No_SituacaoCredito <> 2)"
                " AND Veiculo.Cd_PessoaUsuaria = ? ORDER BY Veiculo.Cd_Veiculo");
}

// The live credit sales of a vehicle, billed or not, by receivable and due
// date; the coupons not yet billed (no receivable, no due date) first on
// both engines.
ComandoDeRelatorio cuponsACredito()
{
    return fixo("CupomFiscal6_Grouping", {adVarChar, adInteger},
                "SELECT CupomFiscal.*, Pessoa.Nm_Pessoa FROM CupomFiscal"
                " INNER JOIN Cliente ON CupomFiscal.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
                " AND CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente"
                " INNER JOIN Pessoa ON CupomFiscal.Cd_Cliente = Pessoa.Cd_Pessoa"
                " WHERE CupomFiscal.Cd_Veiculo = ? AND CupomFiscal.Cd_PessoaUsuaria = ?"
                " AND CupomFiscal.Tp_Venda BETWEEN 10 AND 19 AND CupomFiscal.Ic_Excluido = 0"
                " ORDER BY CASE WHEN CupomFiscal.Cd_ContaAReceber IS NULL THEN 0 ELSE 1 END,"
                " CupomFiscal.Cd_ContaAReceber,"
                " CASE WHEN CupomFiscal.Dt_Vencimento IS NULL THEN 0 ELSE 1 END, CupomFiscal.Dt_Vencimento,"
                " CupomFiscal.Dt_Emissao, CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal",
                "CupomFiscal6",
                {QStringLiteral("Cd_Cliente"), QStringLiteral("Cd_ContaAReceber"), QStringLiteral("Dt_Vencimento"),
                 QStringLiteral("Nm_Pessoa")});
}

// The live fuel items of the vehicle's live coupons of a period.
ComandoDeRelatorio consumo()
{
    const QString sql = consumoDeCombustivel(QStringLiteral("Cd_Veiculo"));
    return {QStringLiteral("ItemCupomFiscal7"), {adInteger, adVarChar, adDate, adDate},
            [sql](const ContextoDoComando&) { return sql; }, {}, {}, {}};
}

}  // namespace

QString consumoDeCombustivel(const QString& chave)
{
    return QStringLiteral(
               "SELECT A.Cd_Veiculo, D.Nm_Marca, A.No_Impressora, A.No_CupomFiscal, A.Dt_Emissao, A.Nm_IdCliente,"
               " C.Nm_Produto, B.Qt_Unidade, A.No_Km, B.Qt_KmPorLitro FROM CupomFiscal A")
           + itensDoCupomComProduto()
           + QStringLiteral(
               " INNER JOIN Veiculo D ON A.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND A.Cd_Veiculo = D.Cd_Veiculo"
               " WHERE A.Cd_PessoaUsuaria = ? AND A.%1 = ? AND A.Dt_Emissao BETWEEN ? AND ?"
               " AND C.Fl_VendBomba <> 0 AND A.Ic_Excluido = 0"
               " ORDER BY A.Cd_Veiculo, A.Dt_Emissao, A.Hr_Emissao, A.No_Impressora, A.No_CupomFiscal, B.No_Item")
               .arg(chave);
}

QString itensDoCupomComProduto()
{
    return QStringLiteral(" INNER JOIN ItemCupomFiscal B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"
                          " AND A.No_Impressora = B.No_Impressora AND A.No_CupomFiscal = B.No_CupomFiscal"
                          " AND A.Dt_Emissao = B.Dt_Emissao AND B.Ic_Excluido = 0"
                          " INNER JOIN Produto C ON B.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"
                          " AND B.Cd_Produto = C.Cd_Produto");
}

QList<ComandoDeRelatorio> comandosDoVeiculo()
{
    return {bloqueados(), cuponsACredito(), consumo()};
}
