/*
 * Reads one reconciliation back in two ways, tank by tank and summed per pipe system against the
 * system's stock. Both queries start from the measurements of the record's company and moment and
 * reach the product through the tank's register, so those two fields must be set first.
 */
#include "DALConciliacaoEstoqueTanques.h"

#include "DALModulo.h"
#include "Recordset.h"

DALConciliacaoEstoqueTanques::DALConciliacaoEstoqueTanques()
    : DAL("DALConciliacaoEstoqueTanques", "ConciliacaoEstoqueTanques",
          {{{"Cd_PessoaUsuaria", "No_Tanque", "Dt_Conciliacao"}}})
{
}

// The moment is compared through the same literal that finds a row by key, so the measurements of
// one reconciliation come together only if they were stored with the same second.
db::Recordset DALConciliacaoEstoqueTanques::MedidasRs()
{
    return abrirDesligada(
        "MedidasRs",
        QStringLiteral("SELECT   ConciliacaoEstoqueTanques.*,\r"
                       "         Produto.Nm_Produto\r"
                       "FROM     ConciliacaoEstoqueTanques\r"
                       "         INNER JOIN Tanque  On ConciliacaoEstoqueTanques.Cd_PessoaUsuaria = Tanque.Cd_PessoaUsuaria\r"
                       "                                And ConciliacaoEstoqueTanques.No_Tanque = Tanque.No_Tanque\r"
                       "         INNER JOIN Produto On Tanque.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
                       "                               And Tanque.Cd_Produto = Produto.Cd_Produto\r"
                       "WHERE    ConciliacaoEstoqueTanques.Cd_PessoaUsuaria = %1\r"
                       "         And ConciliacaoEstoqueTanques.Dt_Conciliacao = %2\r"
                       "ORDER BY ConciliacaoEstoqueTanques.No_Tanque\r")
            .arg(ObVO().Cd_PessoaUsuaria)
            .arg(momento()));
}

// The system stock is matched by the moment's day alone.
db::Recordset DALConciliacaoEstoqueTanques::DiferencasRs()
{
    // The system stock is in the GROUP BY because it is selected outside a Sum; it is therefore
    // subtracted once per group, not once per tank. Two tanks measured at 5000 and 3000 on a pipe
    // system with 7900 in stock give 8000 physical and a difference of 100. The moment selects the
    // measurements, while its day alone selects the stock row, which is why the same field is
    // written in two formats.
    return abrirDesligada(
        "DiferencasRs",
        QStringLiteral(
            "SELECT   Tanque.Cd_SisTubulacao,\r"
            "         Produto.Nm_Produto,\r"
            "         Sum(ConciliacaoEstoqueTanques.Qt_Estoque) As Qt_EstoqueFisico,\r"
            "         EstoqueSisTubulacao.Qt_Estoque As Qt_EstoqueSistema,\r"
            "         Sum(ConciliacaoEstoqueTanques.Qt_Estoque) - EstoqueSisTubulacao.Qt_Estoque As Qt_Diferenca\r"
            "FROM     ConciliacaoEstoqueTanques\r"
            "         INNER JOIN Tanque On ConciliacaoEstoqueTanques.Cd_PessoaUsuaria = Tanque.Cd_PessoaUsuaria\r"
            "                    And ConciliacaoEstoqueTanques.No_Tanque = Tanque.No_Tanque\r"
            "         INNER JOIN Produto On Tanque.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
            "                    And Tanque.Cd_Produto = Produto.Cd_Produto\r"
            "         INNER JOIN EstoqueSisTubulacao On EstoqueSisTubulacao.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
            "                    And EstoqueSisTubulacao.Cd_SisTubulacao = Tanque.Cd_SisTubulacao\r"
            "WHERE    ConciliacaoEstoqueTanques.Cd_PessoaUsuaria = %1\r"
            "         And ConciliacaoEstoqueTanques.Dt_Conciliacao = %2\r"
            "         And EstoqueSisTubulacao.Dt_Estoque = %3\r"
            "GROUP BY Tanque.Cd_SisTubulacao,\r"
            "         Produto.Nm_Produto,\r"
            "         EstoqueSisTubulacao.Qt_Estoque\r"
            "ORDER BY Tanque.Cd_SisTubulacao\r")
            .arg(ObVO().Cd_PessoaUsuaria)
            .arg(momento(), DALModulo::DateSemHoraToSql(ObVO().Dt_Conciliacao)));
}
