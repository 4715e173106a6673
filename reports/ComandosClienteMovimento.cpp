#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TiposAdo.h"

// One customer's money and fuel history (receipts, cheques, commitments,
// consumption, coupons by product) and what is registered for him
// (vehicles, invoices, sale restrictions, identifications, the envelope's
// row). Where no order is given, the key columns close the ORDER BY so
// that both engines list alike.

namespace {

using db::adDate;
using db::adInteger;
using db::adUnsignedTinyInt;
using db::adVarChar;

using Texto = ComandoDeRelatorio::Texto;

Texto fixo(const char* sql)
{
    const QString t = QString::fromUtf8(sql);
    return [t](const ContextoDoComando&) { return t; };
}

ComandoDeRelatorio plano(const char* nome, QList<int> tipos, Texto sql)
{
    return {QString::fromUtf8(nome), std::move(tipos), std::move(sql), {}, {}, {}};
}

// Rows grouped by these columns into the outer level named as the command.
ComandoDeRelatorio agrupado(const char* nome, QList<int> tipos, Texto sql, const char* linhas, QStringList por)
{
    return {QString::fromUtf8(nome), std::move(tipos), std::move(sql), QString::fromUtf8(linhas), std::move(por), {}};
}

// The settlements of the customer's receivables made in a cash shift, by
// the shift's opening day and employee.
ComandoDeRelatorio recebimentosDeConta()
{
    return agrupado(
        "Recebimento3_Grouping", {adInteger, adInteger},
        [](const ContextoDoComando& c) {
            return QStringLiteral(
                       "SELECT Caixa.Dt_Abertura, Pessoa.Nm_Pessoa, TipoRecebimento.Nm_TipoRecebimento,"
                       " Recebimento.Cd_BancoRec, Recebimento.Nm_IdDocumentoRec, Recebimento.No_DocDebito,"
                       " ContaAReceber.Dt_Vencimento, Recebimento.Dt_Recebimento, %1 AS Qt_Atraso,"
                       " Recebimento.Vl_Recebimento, Recebimento.Vl_Amortizacao, Recebimento.Tx_MoraRec,"
                       " Recebimento.Vl_JurosRec"
                       " FROM Recebimento LEFT JOIN Caixa ON Recebimento.Cd_Caixa = Caixa.Cd_Caixa"
                       " INNER JOIN TipoRecebimento ON Recebimento.Cd_TipoRecebimento = TipoRecebimento.Cd_TipoRecebimento"
                       " INNER JOIN ContaAReceber ON Recebimento.Cd_PessoaUsuaria = ContaAReceber.Cd_PessoaUsuaria"
                       " AND Recebimento.No_DocDebito = ContaAReceber.Cd_ContaAReceber"
                       " INNER JOIN Pessoa ON Caixa.Cd_Funcionario = Pessoa.Cd_Pessoa"
                       " WHERE Recebimento.Cd_PessoaUsuaria = ? AND Recebimento.Tp_DocDebito = 10"
                       " AND ContaAReceber.Cd_Pessoa = ?"
                       " ORDER BY Caixa.Dt_Abertura, TipoRecebimento.Nm_TipoRecebimento, Recebimento.No_Recebimento")
                .arg(c.dialeto.daysBetween(QStringLiteral("ContaAReceber.Dt_Vencimento"),
                                           QStringLiteral("Recebimento.Dt_Recebimento")));
        },
        "Recebimento3", {QStringLiteral("Dt_Abertura"), QStringLiteral("Nm_Pessoa")});
}

// The receipts whose cheque names the document as issuer or third person,
// in any company.
ComandoDeRelatorio recebimentosEmCheque()
{
    return plano("Recebimento2", {adVarChar, adVarChar},
                 fixo("SELECT Recebimento.*, TipoRecebimento.Nm_TipoRecebimento FROM Recebimento"
                      " INNER JOIN TipoRecebimento ON Recebimento.Cd_TipoRecebimento = TipoRecebimento.Cd_TipoRecebimento"
                      " WHERE Recebimento.Cd_CgcCpf0 = ? OR Recebimento.Cd_CgcCpf1 = ?"
                      " ORDER BY Recebimento.Dt_Lancamento, TipoRecebimento.Nm_TipoRecebimento,"
                      " Recebimento.Cd_PessoaUsuaria, Recebimento.No_Recebimento"));
}

// Each commitment item with what the customer's live coupons carrying the
// commitment sold of its product.
ComandoDeRelatorio empenhos()
{
    return agrupado(
        "Empenho1_Grouping", {adInteger, adInteger, adUnsignedTinyInt},
        fixo("SELECT A.Cd_Produto, A.Qt_Unidade, A.Vl_Unitario, A.Qt_Unidade * A.Vl_Unitario AS Vl_Total,"
             " COALESCE(SUM(E.Qt_Unidade), 0) AS Qt_UnidadeVendida,"
             " A.Qt_Unidade - COALESCE(SUM(E.Qt_Unidade), 0) AS Qt_UnidadeDisponivel, B.Nm_Produto,"
             " RTRIM(C.Id_Empenho) || ' - ' || RTRIM(C.Ds_IdentificadorEmpenhoNaVenda) AS Id_Empenho, C.Dt_Emissao"
             " FROM ItemEmpenho A"
             " INNER JOIN Produto B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.Cd_Produto = B.Cd_Produto"
             " INNER JOIN Empenho C ON A.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND A.Cd_Cliente = C.Cd_Cliente"
             " AND A.Id_Empenho = C.Id_Empenho"
             " LEFT JOIN CupomFiscal D ON D.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND D.Cd_Cliente = A.Cd_Cliente"
             " AND D.Id_Empenho = A.Id_Empenho AND D.Ic_Excluido = 0"
             " LEFT JOIN ItemCupomFiscal E ON E.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"
             " AND E.No_Impressora = D.No_Impressora AND E.No_CupomFiscal = D.No_CupomFiscal"
             " AND E.Dt_Emissao = D.Dt_Emissao AND E.Cd_Produto = A.Cd_Produto AND E.Ic_Excluido = 0"
             " WHERE A.Cd_PessoaUsuaria = ? AND A.Cd_Cliente = ? AND C.No_Situacao = ?"
             " GROUP BY A.Cd_Produto, A.Qt_Unidade, A.Vl_Unitario, B.Nm_Produto, C.Id_Empenho,"
             " C.Ds_IdentificadorEmpenhoNaVenda, C.Dt_Emissao"
             " ORDER BY C.Dt_Emissao, C.Id_Empenho, A.Cd_Produto, A.Qt_Unidade, A.Vl_Unitario"),
        "Empenho1", {QStringLiteral("Dt_Emissao"), QStringLiteral("Id_Empenho")});
}

// The live fuel items of the customer's live coupons of a period on a
// registered vehicle, by vehicle.
ComandoDeRelatorio consumo()
{
    return agrupado(
        "ItemCupomFiscal5_Grouping", {adInteger, adInteger, adDate, adDate},
        [sql = consumoDeCombustivel(QStringLiteral("Cd_Cliente"))](const ContextoDoComando&) { return sql; },
        "ItemCupomFiscal5", {QStringLiteral("Cd_Veiculo"), QStringLiteral("Nm_Marca")});
}

// The customer's live coupon items of a period by product. A free item
// keeps its stored quantity and a zero total: dividing by its price would
// stop the whole report.
ComandoDeRelatorio cuponsPorProduto()
{
    return agrupado(
        "CupomFiscal20_Grouping", {adInteger, adDate, adDate, adInteger},
        [](const ContextoDoComando& c) {
            const QString total = c.dialeto.roundToEven(QStringLiteral("B.Qt_Unidade * B.Vl_UnitVenda"), 2);
            return QStringLiteral(
                       "SELECT A.Cd_Veiculo, D.Nm_Marca, D.Nm_Cor, D.Nm_IdCliente, A.No_Impressora, A.No_CupomFiscal,"
                       " A.Dt_Emissao, A.Hr_Emissao, A.No_Km, A.Nm_IdCliente AS Nm_IdCupom, C.Nm_Produto,"
                       " CASE WHEN B.Vl_UnitVenda = 0 THEN B.Qt_Unidade ELSE %1 / B.Vl_UnitVenda END AS Qt_Unidade,"
                       " B.Vl_UnitVenda, %1 AS Vl_Total FROM CupomFiscal A%2"
                       " LEFT JOIN Veiculo D ON A.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND A.Cd_Veiculo = D.Cd_Veiculo"
                       " WHERE A.Cd_PessoaUsuaria = ? AND A.Dt_Emissao BETWEEN ? AND ? AND A.Cd_Cliente = ?"
                       " AND A.Ic_Excluido = 0"
                       " ORDER BY C.Nm_Produto, A.Dt_Emissao, COALESCE(A.Cd_Veiculo, ''), A.Hr_Emissao,"
                       " A.No_Impressora, A.No_CupomFiscal, B.No_Item")
                .arg(total, itensDoCupomComProduto());
        },
        "CupomFiscal20", {QStringLiteral("Nm_Produto")});
}

// The customer's vehicles of one credit situation, or all for 0.
ComandoDeRelatorio veiculos()
{
    return agrupado("Veiculo2_Grouping", {adInteger, adUnsignedTinyInt, adInteger},
                    fixo("SELECT Nm_IdCliente, Cd_Veiculo, Nm_Marca, Nm_Cor, No_SituacaoCredito,"
                         " CASE No_SituacaoCredito WHEN 1 THEN 'A DEFINIR' WHEN 2 THEN 'LIBERADO'"
                         " WHEN 3 THEN 'BLOQUEADO' WHEN 4 THEN 'CANCELADO' END AS Ds_SituacaoCredito, Vl_Limite"
                         " FROM Veiculo WHERE Cd_Cliente = ? AND (No_SituacaoCredito = ? OR 0 = ?)"
                         " ORDER BY COALESCE(Nm_IdCliente, ''), Cd_PessoaUsuaria, Cd_Veiculo"),
                    "Veiculo2", {QStringLiteral("Nm_IdCliente")});
}

// The customer's invoices of the company, cancelled ones left out.
ComandoDeRelatorio notasFiscais()
{
    return plano("NotaSaida2", {adInteger, adInteger},
                 fixo("SELECT No_Nota, Dt_Emissao, Hr_Emissao, Dt_Vencimento, Cd_Veiculo, Vl_TotalLiquido,"
                      " Cd_ContaAReceber, Fl_FatVariosCupons, Fl_FatUnicoCupom, No_CupomFinal FROM NotaSaida"
                      " WHERE Cd_PessoaUsuaria = ? AND Cd_Pessoa = ? AND Ic_Cancelada = 0"
                      " ORDER BY Dt_Emissao, No_Nota, Cd_TipoNF"));
}

// The products the customer may, or may not, be sold.
ComandoDeRelatorio restricoes()
{
    return plano("RestricaoDeVenda1", {adInteger, adInteger, adInteger},
                 fixo("SELECT RestricaoDeVenda.*, Produto.Nm_Produto FROM RestricaoDeVenda"
                      " INNER JOIN Produto ON RestricaoDeVenda.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
                      " AND RestricaoDeVenda.Cd_Produto = Produto.Cd_Produto"
                      " WHERE RestricaoDeVenda.Cd_PessoaUsuaria = ? AND RestricaoDeVenda.Cd_Cliente = ?"
                      " AND RestricaoDeVenda.No_PermitirVenda = ?"
                      " ORDER BY Produto.Nm_Produto, RestricaoDeVenda.Cd_Produto"));
}

ComandoDeRelatorio identificacoes()
{
    return plano("IdentificacaoDoCliente1", {adInteger, adInteger},
                 fixo("SELECT Id_CampoExtraCF, Nm_IdentificacaoDoCliente FROM IdentificacaoDoCliente"
                      " WHERE Cd_PessoaUsuaria = ? AND Cd_Cliente = ?"
                      " ORDER BY Nm_IdentificacaoDoCliente, Id_CampoExtraCF"));
}

// Only binds the envelope, which shows none of its rows.
ComandoDeRelatorio envelope()
{
    return plano("Cliente4", {adInteger}, fixo("SELECT * FROM Cliente WHERE Cd_Cliente = ?"));
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoClienteMovimento()
{
    return {recebimentosDeConta(), recebimentosEmCheque(), empenhos(), consumo(), cuponsPorProduto(),
            veiculos(), notasFiscais(), restricoes(), identificacoes(), envelope()};
}
