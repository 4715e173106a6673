#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

namespace {

// A pump's fuellings of a period, by end time: the pump chosen by its code,
// each pump row joined to its own company's fuellings and shifts.
constexpr const char* ColunasDaBomba =
    "SELECT Abastecimento.Cd_Abastecimento, Abastecimento.Tp_OrigemRegistro, Abastecimento.Dt_Termino,"
    " Abastecimento.No_Contador, Abastecimento.Qt_Litros, Abastecimento.Vl_Preco, Abastecimento.Vl_Total,"
    " Abastecimento.No_EncerranteFechamento, Abastecimento.Cd_Caixa";
constexpr const char* DaBomba =
    " FROM Bomba INNER JOIN Abastecimento ON Bomba.Cd_PessoaUsuaria = Abastecimento.Cd_PessoaUsuaria"
    " AND Bomba.De_EnderecoLogicoBico = Abastecimento.De_EnderecoLogicoBico";
constexpr const char* DoPeriodo =
    " WHERE Abastecimento.Dt_Termino BETWEEN ? AND ? AND Bomba.Cd_Bomba = ?";
constexpr const char* NaOrdem =
    " ORDER BY Abastecimento.Dt_Termino, Abastecimento.No_Contador, Abastecimento.Cd_Abastecimento";

ComandoDeRelatorio daBomba(const char* nome, QString sql)
{
    return {QString::fromUtf8(nome), {db::adDate, db::adDate, db::adUnsignedTinyInt},
            [sql = std::move(sql)](const ContextoDoComando&) { return sql; }, {}, {}, {}};
}

// Settled: once for each live coupon item of a live coupon that settled
// it, with the shift and cashier of that coupon.
ComandoDeRelatorio baixados()
{
    return daBomba("Abastecimento2",
                   QLatin1String(ColunasDaBomba)
                       + QLatin1String(", Pessoa.Nm_Pessoa, Bomba.Cd_Bomba, CaixaBaixa.Cd_Caixa AS Cd_CaixaBaixa,"
                                       " PessoaBaixa.Nm_Pessoa AS PessoaBaixa")
                       + QLatin1String(DaBomba)
                       + QLatin1String(
                           " INNER JOIN Caixa ON Abastecimento.Cd_Caixa = Caixa.Cd_Caixa"
                           " INNER JOIN Pessoa ON Caixa.Cd_Funcionario = Pessoa.Cd_Pessoa"
                           " INNER JOIN ItemCupomFiscal ON Abastecimento.Cd_PessoaUsuaria = ItemCupomFiscal.Cd_PessoaUsuaria"
                           " AND Abastecimento.Cd_Abastecimento = ItemCupomFiscal.Cd_Abastecimento"
                           " AND ItemCupomFiscal.Ic_Excluido = 0"
                           " INNER JOIN CupomFiscal ON ItemCupomFiscal.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"
                           " AND ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao"
                           " AND ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal"
                           " AND ItemCupomFiscal.No_Impressora = CupomFiscal.No_Impressora AND CupomFiscal.Ic_Excluido = 0"
                           " INNER JOIN Caixa CaixaBaixa ON CupomFiscal.Cd_Caixa = CaixaBaixa.Cd_Caixa"
                           " INNER JOIN Pessoa PessoaBaixa ON CaixaBaixa.Cd_Funcionario = PessoaBaixa.Cd_Pessoa")
                       + QLatin1String(DoPeriodo) + QLatin1String(" AND Abastecimento.Ic_Baixado <> 0")
                       + QLatin1String(NaOrdem));
}

// Every fuelling or only the pending ones, with the vehicle; one whose shift
// or cashier is missing is listed with those columns empty.
ComandoDeRelatorio comVeiculo(const char* nome, const char* filtro)
{
    return daBomba(nome, QLatin1String(ColunasDaBomba)
                             + QLatin1String(", Abastecimento.Cd_Veiculo, Pessoa.Nm_Pessoa, Bomba.Cd_Bomba")
                             + QLatin1String(DaBomba)
                             + QLatin1String(" LEFT JOIN Caixa ON Abastecimento.Cd_Caixa = Caixa.Cd_Caixa"
                                             " LEFT JOIN Pessoa ON Caixa.Cd_Funcionario = Pessoa.Cd_Pessoa")
                             + QLatin1String(DoPeriodo) + QLatin1String(filtro) + QLatin1String(NaOrdem));
}

}  // namespace

// The fuel book's pages of a period, one row a page: the company's fuels by
// name, each by day. The company is bound too, so a database of several
// companies prints only this one's pages under its header.
QList<ComandoDeRelatorio> comandosDoLmc()
{
    ComandoDeRelatorio lmc1{
        QStringLiteral("Lmc1"),
        {db::adDate, db::adDate, db::adInteger},
        [](const ContextoDoComando&) {
            QString observacao = QStringLiteral("RTRIM(COALESCE(ParametroLmc.Ds_Observacao, ''))");
            for (int i = 1; i <= 5; ++i)
                observacao += QStringLiteral(" || ' ' || RTRIM(COALESCE(Lmc.Ds_Observacao%1, ''))").arg(i);
            return QStringLiteral("SELECT Produto.Nm_Produto, 'Valor vendas dia 5.7 x preço ' || Lmc.Ds_Precos"
                                  " AS Ds_PrecosCompleto, Lmc.*, TRIM(")
                   + observacao
                   + QStringLiteral(") AS Ds_Observacao FROM Lmc INNER JOIN Produto"
                                    " ON Lmc.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
                                    " AND Lmc.Cd_Produto = Produto.Cd_Produto"
                                    " LEFT JOIN ParametroLmc ON Lmc.Cd_PessoaUsuaria = ParametroLmc.Cd_PessoaUsuaria"
                                    " AND Lmc.Cd_Produto = ParametroLmc.Cd_Produto"
                                    " WHERE Lmc.Dt_Lmc BETWEEN ? AND ? AND Lmc.Cd_PessoaUsuaria = ?"
                                    " ORDER BY Produto.Nm_Produto, Lmc.Dt_Lmc");
        },
        {}, {}, {}};
    return {lmc1, comVeiculo("Abastecimento1", ""), baixados(), comVeiculo("Abastecimento3", " AND Abastecimento.Ic_Baixado = 0")};
}
