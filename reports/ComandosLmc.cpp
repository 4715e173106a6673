#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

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
    return {lmc1};
}
