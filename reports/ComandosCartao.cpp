#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

// The live credit coupons of one agreement card of the company, grouped by
// customer, receivable and due date; the customer is joined within the
// coupon's company, so that a code another company also uses does not
// double a coupon. The coupons not yet billed come first on both engines.

namespace {

using db::adInteger;

ComandoDeRelatorio cuponsDoCartao()
{
    const QString sql = QStringLiteral(
        "SELECT CupomFiscal.*, Pessoa.Nm_Pessoa, VendaCartaoPorCupomFiscal.Ic_Aprovado FROM CupomFiscal"
        " INNER JOIN Cliente ON CupomFiscal.Cd_PessoaUsuaria = Cliente.Cd_PessoaUsuaria"
        " AND CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente"
        " INNER JOIN Pessoa ON CupomFiscal.Cd_Cliente = Pessoa.Cd_Pessoa"
        " INNER JOIN VendaCartaoPorCupomFiscal ON VendaCartaoPorCupomFiscal.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
        " AND VendaCartaoPorCupomFiscal.No_Impressora = CupomFiscal.No_Impressora"
        " AND VendaCartaoPorCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal"
        " AND VendaCartaoPorCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao"
        " WHERE CupomFiscal.Cd_PessoaUsuaria = ? AND VendaCartaoPorCupomFiscal.Cd_Cartao = ?"
        " AND CupomFiscal.Tp_Venda BETWEEN 10 AND 19 AND CupomFiscal.Ic_Excluido = 0"
        " ORDER BY CASE WHEN CupomFiscal.Cd_ContaAReceber IS NULL THEN 0 ELSE 1 END, CupomFiscal.Cd_ContaAReceber,"
        " CASE WHEN CupomFiscal.Dt_Vencimento IS NULL THEN 0 ELSE 1 END, CupomFiscal.Dt_Vencimento,"
        " CupomFiscal.Dt_Emissao, CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal");
    return {QStringLiteral("CupomFiscal15_Grouping"),
            {adInteger, adInteger},
            [sql](const ContextoDoComando&) { return sql; },
            QStringLiteral("CupomFiscal15"),
            {QStringLiteral("Cd_Cliente"), QStringLiteral("Cd_ContaAReceber"), QStringLiteral("Dt_Vencimento"),
             QStringLiteral("Nm_Pessoa")},
            {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoCartao()
{
    return {cuponsDoCartao()};
}
