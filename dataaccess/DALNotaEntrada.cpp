#include "DALNotaEntrada.h"

#include "Recordset.h"

DALNotaEntrada::DALNotaEntrada()
    : DAL("DALNotaEntrada", "NotaEntrada",
          {{{"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota", "Cd_Fornecedor"}},
           {{"Cd_PessoaUsuaria", "No_Entrada"}, UsoConsultar | UsoAlterar}},
          {"No_Entrada"})
{
}

db::Recordset DALNotaEntrada::ItensRs()
{
    return protegido("ItensRs", [&] {
        return abrirDesligada(
            QStringLiteral("SELECT   ItemNotaEntrada.*,\r"
                           "         Produto.Nm_Produto,\r"
                           "         Produto.Fl_VendBomba\r"
                           "FROM     ItemNotaEntrada\r"
                           "         INNER JOIN Produto On ItemNotaEntrada.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
                           "                               AND ItemNotaEntrada.Cd_ProdutoItem = Produto.Cd_Produto\r"
                           "WHERE    ItemNotaEntrada.Cd_PessoaUsuaria = %1\r"
                           "         And No_Entrada = %2\r"
                           "ORDER BY No_Item\r")
                .arg(ObVO().Cd_PessoaUsuaria)
                .arg(ObVO().No_Entrada));
    });
}

QString DALNotaEntrada::origemDaInclusao() const
{
    return QStringLiteral("Select * From NotaEntrada Where Cd_PessoaUsuaria = 0 and No_Nota = 0 and Cd_Fornecedor = 0 "
                          "and Cd_TipoNF = 0");
}
