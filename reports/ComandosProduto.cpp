#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TiposAdo.h"

// The product's stock card, analytic and synthetic, and the packaging
// transfers of a product.

namespace {

using db::adDate;
using db::adDouble;
using db::adInteger;

QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

const char* const DoProdutoNoPeriodo =
    " WHERE Cardex.Cd_PessoaUsuaria = ? AND Cardex.Cd_Produto = ? AND Cardex.Dt_Emissao BETWEEN ? AND ?";

// Every movement with its running figures, by date and entry.
ComandoDeRelatorio analitico()
{
    return {QStringLiteral("Cardex_Grouping"), {adInteger, adInteger, adDate, adDate},
            [](const ContextoDoComando&) {
                return texto("SELECT Cardex.Dt_Emissao, Cardex.Nm_Doc, Cardex.No_Tipo, Cardex.Qt_Unidade, "
                             "Cardex.Vl_Unitario, Cardex.Tx_Icms, Cardex.Qt_Estoque, Cardex.Vl_CustoMedio, "
                             "Cardex.Vl_CredIcmsMedio FROM Cardex")
                       + texto(DoProdutoNoPeriodo)
                       + texto(" ORDER BY Cardex.Dt_Emissao, Cardex.Cd_LancamentoCardex");
            },
            QStringLiteral("Cardex1"), {QStringLiteral("Dt_Emissao")}, {}};
}

// The quantities per kind, day and supplier (none but for purchases).
ComandoDeRelatorio sintetico()
{
    return {QStringLiteral("Cardex2_Grouping"), {adInteger, adInteger, adDate, adDate},
            [](const ContextoDoComando&) {
                return texto("SELECT Cardex.No_Tipo, Cardex.Dt_Emissao, SUM(Cardex.Qt_Unidade) AS Qt_TotalUnidade, "
                             "Pessoa.Nm_Pessoa FROM Cardex"
                             " LEFT JOIN ItemNotaEntrada ON Cardex.Cd_PessoaUsuaria = ItemNotaEntrada.Cd_PessoaUsuaria"
                             " AND Cardex.Cd_LancamentoCardex = ItemNotaEntrada.Cd_LancamentoCardex"
                             " LEFT JOIN NotaEntrada ON ItemNotaEntrada.Cd_PessoaUsuaria = NotaEntrada.Cd_PessoaUsuaria"
                             " AND ItemNotaEntrada.No_Entrada = NotaEntrada.No_Entrada"
                             " LEFT JOIN Pessoa ON NotaEntrada.Cd_Fornecedor = Pessoa.Cd_Pessoa")
                       + texto(DoProdutoNoPeriodo)
                       + texto(" GROUP BY Cardex.No_Tipo, Cardex.Dt_Emissao, Pessoa.Nm_Pessoa"
                               " ORDER BY Cardex.No_Tipo, Cardex.Dt_Emissao");
            },
            QStringLiteral("Cardex2"), {QStringLiteral("No_Tipo")}, {}};
}

// The company's transfers of the period with either product on its side,
// dated by the write-off's ledger row.
ComandoDeRelatorio transferencias()
{
    return {QStringLiteral("ItemTransfEmbalagem1"), {adInteger, adDouble, adDouble, adInteger, adInteger, adDate, adDate},
            [](const ContextoDoComando& c) {
                return texto("SELECT A.No_Transferencia, D.Dt_Emissao, CASE WHEN (A.Qt_UnidadeBaixa * B.Vl_Preco) > 0 "
                             "THEN ")
                       + c.dialeto.round(QStringLiteral("(A.Qt_UnidadeEntrada * C.Vl_Preco) / (A.Qt_UnidadeBaixa * "
                                                        "B.Vl_Preco)"),
                                         4)
                       + texto(" ELSE 0 END AS Tx_Fator, A.Cd_ProdutoBaixa, B.Nm_Produto AS Nm_ProdutoBaixa, "
                               "A.Qt_UnidadeBaixa, A.Qt_UnidadeBaixa * B.Vl_Preco AS Vl_TotalBaixa, "
                               "A.Cd_ProdutoEntrada, A.Qt_UnidadeEntrada, C.Nm_Produto AS Nm_ProdutoEntrada, "
                               "A.Qt_UnidadeEntrada * C.Vl_Preco AS Vl_TotalEntrada FROM ItemTransfEmbalagem A"
                               " INNER JOIN Produto B ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                               " AND B.Cd_Produto = A.Cd_ProdutoBaixa"
                               " INNER JOIN Produto C ON C.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                               " AND C.Cd_Produto = A.Cd_ProdutoEntrada"
                               " INNER JOIN Cardex D ON D.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                               " AND D.Cd_LancamentoCardex = A.Cd_LancamentoCardexBaixa"
                               " WHERE A.Cd_PessoaUsuaria = ? AND (A.Qt_UnidadeEntrada >= ? OR A.Qt_UnidadeBaixa >= ?)"
                               " AND (A.Cd_ProdutoBaixa = ? OR A.Cd_ProdutoEntrada = ?) AND D.Dt_Emissao BETWEEN ? AND ?"
                               " ORDER BY D.Dt_Emissao");
            },
            {}, {}, {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoProduto()
{
    return {analitico(), sintetico(), transferencias()};
}
