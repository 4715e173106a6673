#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

// The billed credit coupons of a range of accounts. The accounts come in
// their number's order, each once whatever its coupons' sale types; coupons
// marked deleted are left out; an account's groups come in the order their
// first coupon does.

namespace {

using db::adInteger;

QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

ComandoDeRelatorio::Texto fixo(const QString& sql)
{
    return [sql](const ContextoDoComando&) { return sql; };
}

// A billed credit coupon, not deleted, of an account of the range.
QString faturados(const char* cupom)
{
    return QStringLiteral(" WHERE %1.Fl_Fechada = 'S' AND %1.Tp_Venda BETWEEN 10 AND 19 AND %1.Ic_Excluido = 0"
                          " AND %1.Cd_ContaAReceber BETWEEN ? AND ?")
        .arg(QLatin1String(cupom));
}

// One row per account of the range: its customer, the customer's name, the
// billing and due dates, the closed flag and the payment type.
QString contasDoIntervalo()
{
    const QString colunas = texto("CupomFiscal.Cd_Cliente, Pessoa.Nm_Pessoa, CupomFiscal.Dt_Fechamento,"
                                  " CupomFiscal.Dt_Vencimento, CupomFiscal.Fl_Fechada, CupomFiscal.Cd_ContaAReceber,"
                                  " Cliente.No_TipoPagamento");
    return QStringLiteral("SELECT ") + colunas
           + texto(" FROM CupomFiscal INNER JOIN Cliente ON CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente"
                   " INNER JOIN Pessoa ON CupomFiscal.Cd_Cliente = Pessoa.Cd_Pessoa")
           + faturados("CupomFiscal") + QStringLiteral(" GROUP BY ") + colunas
           + QStringLiteral(" ORDER BY CupomFiscal.Cd_ContaAReceber");
}

QStringList colunas(std::initializer_list<const char*> nomes)
{
    QStringList r;
    for (const char* n : nomes)
        r << QLatin1String(n);
    return r;
}

// The accounts of the range grouped by `porConta`, each with its coupons
// grouped by `porGrupo` as its chapter.
ComandoDeRelatorio doIntervalo(const char* nome, const QStringList& porConta, const QString& cupons,
                               const QStringList& porGrupo)
{
    const QString contas = QLatin1String(nome);
    const QString doCupom = contas + QStringLiteral("_1");
    const QString conta = QStringLiteral("Cd_ContaAReceber");
    return {contas + QStringLiteral("_Grouping"),
            {adInteger, adInteger},
            fixo(contasDoIntervalo()),
            contas,
            porConta,
            {{doCupom, fixo(cupons), {0, 1}, {{conta, conta}}, porGrupo, doCupom + QStringLiteral("_Grouping")}}};
}

// The coupons with their vehicle, by emission.
QString cuponsComVeiculo()
{
    return texto("SELECT CupomFiscal.Cd_Veiculo, Veiculo.Nm_Marca, Veiculo.Nm_Cor, CupomFiscal.Nm_IdCliente,"
                 " CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal, CupomFiscal.Dt_Emissao, CupomFiscal.No_Km,"
                 " CupomFiscal.Vl_TotalLiquido, CupomFiscal.Cd_Cliente, CupomFiscal.Dt_Fechamento,"
                 " CupomFiscal.Dt_Vencimento, Cliente.No_TipoPagamento, CupomFiscal.Fl_Fechada,"
                 " CupomFiscal.Cd_ContaAReceber FROM CupomFiscal"
                 " LEFT JOIN Veiculo ON CupomFiscal.Cd_Veiculo = Veiculo.Cd_Veiculo"
                 " INNER JOIN Cliente ON CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente")
           + faturados("CupomFiscal")
           + texto(" ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.No_CupomFiscal, CupomFiscal.No_Impressora");
}

ComandoDeRelatorio porVeiculo()
{
    return doIntervalo("CupomFiscal3", colunas({"Nm_Pessoa", "Cd_Cliente", "Cd_ContaAReceber", "Dt_Vencimento"}),
                       cuponsComVeiculo(),
                       colunas({"Cd_Cliente", "Cd_Veiculo", "Nm_IdCliente", "Nm_Marca", "Nm_Cor", "Cd_ContaAReceber"}));
}

ComandoDeRelatorio porIdentificacao()
{
    return doIntervalo("CupomFiscal4", colunas({"Cd_Cliente", "Cd_ContaAReceber", "Dt_Vencimento"}),
                       cuponsComVeiculo(),
                       colunas({"Cd_ContaAReceber", "Nm_IdCliente", "Cd_Veiculo", "Nm_Marca", "Nm_Cor"}));
}

// A coupon paid with several cards is one row per card sale.
ComandoDeRelatorio porCartao()
{
    return doIntervalo(
        "CupomFiscal14", colunas({"Cd_Cliente", "Cd_ContaAReceber", "Dt_Vencimento", "Nm_Pessoa"}),
        texto("SELECT C.Cd_Cartao, C.Cd_TipoCartao, C.Nm_Pessoa AS Nm_PessoaCartao, A.No_Impressora,"
              " A.No_CupomFiscal, A.Dt_Emissao, A.No_Km, A.Vl_TotalLiquido, A.Cd_Cliente, A.Dt_Fechamento,"
              " A.Dt_Vencimento, A.Fl_Fechada, A.Cd_ContaAReceber, Cliente.No_TipoPagamento, B.Ic_Aprovado"
              " FROM CupomFiscal A LEFT JOIN VendaCartaoPorCupomFiscal B"
              " ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.No_Impressora = B.No_Impressora"
              " AND A.No_CupomFiscal = B.No_CupomFiscal AND A.Dt_Emissao = B.Dt_Emissao"
              " LEFT JOIN Cartao C ON B.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"
              " AND B.Cd_TipoCartao = C.Cd_TipoCartao AND B.Cd_Cartao = C.Cd_Cartao"
              " INNER JOIN Cliente ON A.Cd_Cliente = Cliente.Cd_Cliente")
            + faturados("A") + texto(" ORDER BY A.Dt_Emissao, A.No_CupomFiscal, A.No_Impressora"),
        colunas({"Cd_Cliente", "Cd_Cartao", "Cd_TipoCartao", "Nm_PessoaCartao", "Cd_ContaAReceber"}));
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoFaturamento()
{
    return {porVeiculo(), porCartao(), porIdentificacao()};
}
