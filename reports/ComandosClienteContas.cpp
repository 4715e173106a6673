#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

// One customer's receivables (settled, or open as debtor or guarantor, in
// any company), his credit coupons not yet or already invoiced, grouped by
// vehicle or by agreement card, and his special prices in the user company.
// The customer and his vehicle are read within the coupon's company, so a
// person who is a customer of two companies has each coupon once.

namespace {

using db::adInteger;
using Comando = ComandoDeRelatorio;

QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

// The customer's receivables in type and due order, grouped by the type's
// name: those settled of which he is the debtor, or those open of which he
// is the debtor or the guarantor, with the invoice billed on them.
ComandoDeRelatorio receber(bool pendentes)
{
    const QString linhas = pendentes ? QStringLiteral("ContaAReceber1") : QStringLiteral("ContaAReceber2");
    QString sql = texto("SELECT TipoContaAReceber.Nm_ContaReceber, ContaAReceber.Cd_ContaAReceber, ")
                  + texto(pendentes ? "NotaSaida.No_Nota, " : "")
                  + texto("ContaAReceber.Nm_IdDocumento, CarCob.Nm_CarCob, ContaAReceber.Dt_Emissao,"
                          " ContaAReceber.Dt_VencPro, ContaAReceber.Vl_Debito, ContaAReceber.Vl_Pagamentos,"
                          " ContaAReceber.Vl_Saldo, ContaAReceber.Qt_DiasAtraso, ContaAReceber.Vl_ComJuros")
                  + texto(pendentes ? ", ContaAReceber.Ic_Avalista" : "")
                  + texto(" FROM ContaAReceber INNER JOIN TipoContaAReceber"
                          " ON ContaAReceber.Cd_TipoContaAReceber = TipoContaAReceber.Cd_TipoContaAReceber"
                          " INNER JOIN CarCob ON ContaAReceber.Cd_CarCob = CarCob.Cd_CarCob");
    if (pendentes)
        sql += texto(" LEFT JOIN NotaSaida ON ContaAReceber.Cd_PessoaUsuaria = NotaSaida.Cd_PessoaUsuaria"
                     " AND ContaAReceber.Cd_ContaAReceber = NotaSaida.Cd_ContaAReceber"
                     " WHERE ContaAReceber.Vl_Saldo > 0"
                     " AND (ContaAReceber.Cd_Pessoa = ? OR ContaAReceber.Cd_PessoaAvalista = ?)");
    else
        sql += texto(" WHERE ContaAReceber.Vl_Saldo = 0 AND ContaAReceber.Cd_Pessoa = ?");
    sql += texto(" ORDER BY TipoContaAReceber.Nm_ContaReceber, ContaAReceber.Dt_VencPro,"
                 " ContaAReceber.Cd_PessoaUsuaria, ContaAReceber.Cd_ContaAReceber");
    return {linhas + QStringLiteral("_Grouping"),
            pendentes ? QList<int>{adInteger, adInteger} : QList<int>{adInteger},
            Comando::fixo(sql),
            linhas,
            {QStringLiteral("Nm_ContaReceber")},
            {}};
}

// What tells one coupon command from another.
struct DosCupons {
    const char* nome;
    bool faturados;    // 'S', with the receivable of the invoice
    bool porCartao;
    bool naoAprovados;  // card credit sales whose card sale is not approved
    QStringList topo;
    QStringList relacao;
    QStringList subgrupos;
};

QString fechada(const DosCupons& d)
{
    return d.faturados ? QStringLiteral("'S'") : QStringLiteral("'N'");
}

// One row per combination of the customer's due and billing dates, payment
// form and sale type among his live coupons: each a block of the report.
QString blocos(const DosCupons& d)
{
    QString selecionadas = texto("CupomFiscal.Cd_Cliente, Pessoa.Nm_Pessoa, CupomFiscal.Dt_Fechamento,"
                                 " CupomFiscal.Dt_Vencimento, Cliente.No_TipoPagamento, CupomFiscal.Fl_Fechada");
    if (d.faturados)
        selecionadas += QStringLiteral(", CupomFiscal.Cd_ContaAReceber");
    QString sql = QStringLiteral("SELECT ") + selecionadas
                  + texto(" FROM CupomFiscal INNER JOIN Cliente ON CupomFiscal.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
                          " AND CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente"
                          " INNER JOIN Pessoa ON CupomFiscal.Cd_Cliente = Pessoa.Cd_Pessoa");
    if (d.naoAprovados)
        sql += texto(" INNER JOIN VendaCartaoPorCupomFiscal D ON CupomFiscal.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"
                     " AND CupomFiscal.No_Impressora = D.No_Impressora"
                     " AND CupomFiscal.No_CupomFiscal = D.No_CupomFiscal AND CupomFiscal.Dt_Emissao = D.Dt_Emissao");
    sql += QStringLiteral(" WHERE CupomFiscal.Cd_Cliente = ? AND CupomFiscal.Fl_Fechada = ") + fechada(d)
           + (d.naoAprovados ? texto(" AND CupomFiscal.Tp_Venda = 11 AND D.Ic_Aprovado = 0")
                             : texto(" AND CupomFiscal.Tp_Venda BETWEEN 10 AND 19"))
           + QStringLiteral(" AND CupomFiscal.Ic_Excluido = 0 GROUP BY ") + selecionadas
           + QStringLiteral(", CupomFiscal.Tp_Venda ORDER BY ");
    for (const QString& c : d.topo)
        sql += QStringLiteral("CupomFiscal.") + c + QStringLiteral(", ");
    return sql + texto("CupomFiscal.Tp_Venda, Cliente.No_TipoPagamento");
}

// The customer's coupons with their vehicle, in emission order.
QString cuponsComVeiculo(const DosCupons& d)
{
    return texto("SELECT CupomFiscal.Cd_Veiculo, Veiculo.Nm_Marca, Veiculo.Nm_Cor, CupomFiscal.Nm_IdCliente,"
                 " CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao, CupomFiscal.No_Km,"
                 " CupomFiscal.Vl_TotalLiquido, CupomFiscal.Cd_Cliente, CupomFiscal.Dt_Fechamento,"
                 " CupomFiscal.Dt_Vencimento, Cliente.No_TipoPagamento, CupomFiscal.Fl_Fechada")
           + texto(d.faturados ? ", CupomFiscal.Cd_ContaAReceber" : "")
           + texto(" FROM CupomFiscal LEFT JOIN Veiculo ON CupomFiscal.Cd_PessoaUsuaria = Veiculo.Cd_PessoaUsuaria"
                   " AND CupomFiscal.Cd_Veiculo = Veiculo.Cd_Veiculo"
                   " INNER JOIN Cliente ON CupomFiscal.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
                   " AND CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente"
                   " WHERE CupomFiscal.Cd_Cliente = ? AND CupomFiscal.Fl_Fechada = ")
           + fechada(d)
           + texto(" AND CupomFiscal.Tp_Venda BETWEEN 10 AND 19"
                   " ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.No_CupomFiscal, CupomFiscal.No_Impressora");
}

// The customer's coupons, one row per card sale (one with empty card
// columns without any), in emission order and then the card's.
QString cuponsComCartao(const DosCupons& d)
{
    return texto("SELECT C.Cd_Cartao, C.Cd_TipoCartao, C.Nm_Pessoa AS Nm_PessoaCartao, A.No_Impressora,"
                 " A.No_CupomFiscal, A.Dt_Emissao, ")
           + texto(d.faturados ? "" : "A.Cd_Veiculo, ")
           + texto("A.No_Km, A.Vl_TotalLiquido, A.Cd_Cliente, A.Dt_Fechamento, A.Dt_Vencimento, D.No_TipoPagamento,"
                   " A.Fl_Fechada, ")
           + texto(d.faturados ? "A.Cd_ContaAReceber, " : "")
           + texto("B.Ic_Aprovado FROM CupomFiscal A LEFT JOIN VendaCartaoPorCupomFiscal B"
                   " ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.No_Impressora = B.No_Impressora"
                   " AND A.No_CupomFiscal = B.No_CupomFiscal AND A.Dt_Emissao = B.Dt_Emissao"
                   " LEFT JOIN Cartao C ON B.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"
                   " AND B.Cd_TipoCartao = C.Cd_TipoCartao AND B.Cd_Cartao = C.Cd_Cartao"
                   " INNER JOIN Cliente D ON A.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND A.Cd_Cliente = D.Cd_Cliente"
                   " WHERE A.Cd_Cliente = ? AND A.Fl_Fechada = ")
           + fechada(d)
           + (d.naoAprovados ? texto(" AND A.Tp_Venda = 11 AND B.Ic_Aprovado = 0")
                             : texto(" AND A.Tp_Venda BETWEEN 10 AND 19"))
           + texto(" ORDER BY A.Dt_Emissao, A.No_CupomFiscal, A.No_Impressora, B.Cd_TipoCartao, B.Cd_Cartao");
}

// The blocks grouped by `topo`, each with its coupons related to it and
// grouped into vehicles or cards.
ComandoDeRelatorio cupons(const DosCupons& d)
{
    const QString blocosDoNivel = QLatin1String(d.nome);
    const QString doCupom = blocosDoNivel + QStringLiteral("_1");
    QList<std::pair<QString, QString>> pares;
    for (const QString& c : d.relacao)
        pares.append({c, c});
    return {blocosDoNivel + QStringLiteral("_Grouping"),
            {adInteger},
            Comando::fixo(blocos(d)),
            blocosDoNivel,
            d.topo,
            {{doCupom, Comando::fixo(d.porCartao ? cuponsComCartao(d) : cuponsComVeiculo(d)), {0}, pares, d.subgrupos,
              doCupom + QStringLiteral("_Grouping")}}};
}

const QStringList PorFechamento = Comando::colunas({"Cd_Cliente", "Dt_Fechamento", "Dt_Vencimento"});
const QStringList PorConta = Comando::colunas({"Cd_Cliente", "Cd_ContaAReceber", "Dt_Vencimento"});
const QStringList RelacaoDaConta = Comando::colunas({"Cd_Cliente", "Cd_ContaAReceber"});
const QStringList CartoesPendentes =
    Comando::colunas({"Cd_Cliente", "Dt_Fechamento", "Dt_Vencimento", "Cd_TipoCartao", "Cd_Cartao", "Nm_PessoaCartao"});

// The special prices of the customer's conditions whose product the user
// company has, by product name.
ComandoDeRelatorio precosDiferenciados()
{
    return {QStringLiteral("CondEspecialPreco2"), {adInteger, adInteger},
            Comando::fixo(texto("SELECT CondEspecialPreco.Cd_Produto, Produto.Nm_Produto, CondEspecialPreco.Tp_Condicao,"
                       " CondEspecialPreco.Vl_Alteracao, Produto.Vl_Preco AS Vl_PrecoTabela,"
                       " CondEspecialPreco.Vl_Preco AS Vl_PrecoDiferenciado FROM CondEspecialPreco"
                       " INNER JOIN Produto ON CondEspecialPreco.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
                       " AND CondEspecialPreco.Cd_Produto = Produto.Cd_Produto"
                       " WHERE CondEspecialPreco.Cd_PessoaUsuaria = ? AND CondEspecialPreco.Cd_Cliente = ?"
                       " ORDER BY Produto.Nm_Produto, CondEspecialPreco.Cd_Produto")),
            {}, {}, {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDasContasDoCliente()
{
    return {
        receber(false),
        receber(true),
        cupons({"CupomFiscal1", false, false, false, PorFechamento, PorFechamento,
                Comando::colunas({"Cd_Cliente", "Dt_Fechamento", "Dt_Vencimento", "Cd_Veiculo", "Nm_IdCliente", "Fl_Fechada",
                         "Nm_Marca", "Nm_Cor"})}),
        cupons({"CupomFiscal2", true, false, false, PorConta, RelacaoDaConta,
                Comando::colunas({"Cd_Cliente", "Dt_Emissao", "Cd_ContaAReceber", "Cd_Veiculo", "Nm_Marca", "Nm_Cor",
                         "Nm_IdCliente"})}),
        cupons({"CupomFiscal12", false, true, false, PorFechamento, PorFechamento, CartoesPendentes}),
        cupons({"CupomFiscal13", true, true, false, PorConta, RelacaoDaConta,
                Comando::colunas({"Cd_Cliente", "Dt_Emissao", "Cd_ContaAReceber", "Cd_Cartao", "Cd_TipoCartao",
                         "Nm_PessoaCartao"})}),
        cupons({"CupomFiscal17", false, true, true, PorFechamento, PorFechamento, CartoesPendentes}),
        precosDiferenciados(),
    };
}
