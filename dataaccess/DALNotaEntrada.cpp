#include "DALNotaEntrada.h"

#include "ConexaoAberta.h"
#include "Recordset.h"
#include "VOSistema.h"

DALNotaEntrada::DALNotaEntrada()
    : DAL("DALNotaEntrada", "NotaEntrada",
          {{{"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota", "Cd_Fornecedor"}},
           {{"Cd_PessoaUsuaria", "No_Entrada"}, UsoConsultar | UsoAlterar}},
          {"No_Entrada"})
{
}

QString DALNotaEntrada::doCondicaoDaNota() const
{
    return QStringLiteral("WHERE    ItemNotaEntrada.Cd_PessoaUsuaria = %1\r"
                          "         And No_Entrada = %2\r")
        .arg(ObVO().Cd_PessoaUsuaria)
        .arg(ObVO().No_Entrada);
}

db::Recordset DALNotaEntrada::ItensRs()
{
    return abrirDesligada("ItensRs",
                          QStringLiteral("SELECT   ItemNotaEntrada.*,\r"
                                         "         Produto.Nm_Produto,\r"
                                         "         Produto.Fl_VendBomba\r"
                                         "FROM     ItemNotaEntrada\r"
                                         "         INNER JOIN Produto On ItemNotaEntrada.Cd_PessoaUsuaria = "
                                         "Produto.Cd_PessoaUsuaria\r"
                                         "                               AND ItemNotaEntrada.Cd_ProdutoItem = "
                                         "Produto.Cd_Produto\r")
                              + doCondicaoDaNota() + QStringLiteral("ORDER BY No_Item\r"));
}

db::Recordset DALNotaEntrada::ItensAgrupadoPorCombustivelRs()
{
    return abrirDesligada("ItensAgrupadoPorCombustivelRs",
                          QStringLiteral("SELECT   Cd_ProdutoItem, Sum(Qt_UnidadeItem) As SomaQt_UnidadeItem\r"
                                         "FROM     ItemNotaEntrada\r"
                                         "         Join Produto on ItemNotaEntrada.Cd_ProdutoItem = Produto.Cd_Produto\r"
                                         "WHERE    No_Entrada = %1\r"
                                         "         AND Produto.Fl_VendBomba <> 0 \r"
                                         "GROUP BY Cd_ProdutoItem\r"
                                         "ORDER BY Cd_ProdutoItem")
                              .arg(ObVO().No_Entrada));
}

db::Recordset DALNotaEntrada::SomaDescargaDeUmProdutoRs(int32_t Cd_Produto)
{
    return abrirDesligada(
        "SomaDescargaDeUmProdutoRs",
        QStringLiteral("SELECT   Cd_ProdutoDescarga, Sum(Qt_UnidadeDescarga) As SomaDeQt_UnidadeDescarga\r"
                       "FROM     Descarga\r"
                       "WHERE    No_Entrada = %1\r"
                       "         And Cd_ProdutoDescarga = %2\r"
                       "GROUP BY Cd_ProdutoDescarga")
            .arg(ObVO().No_Entrada)
            .arg(Cd_Produto));
}

db::Recordset DALNotaEntrada::DescargasRs()
{
    return abrirDesligada("DescargasRs",
                          QStringLiteral("SELECT   Descarga.*,\r"
                                         "         Produto.Nm_Produto\r"
                                         "FROM     Descarga\r"
                                         "         INNER JOIN Produto On Descarga.Cd_ProdutoDescarga = Produto.Cd_Produto\r"
                                         "WHERE    No_Entrada = %1\r"
                                         "ORDER BY No_Tanque")
                              .arg(ObVO().No_Entrada));
}

db::Recordset DALNotaEntrada::ContasAPagarRs()
{
    const VONotaEntrada& vo = ObVO();
    return abrirDesligada("ContasAPagarRs",
                          QStringLiteral("SELECT B.No_ContasAPagar,\r"
                                         "       B.Id_DocumentoFornecedor,\r"
                                         "       B.No_CodigoBarras,\r"
                                         "       B.Qt_DiasProtesto,\r"
                                         "       B.Cd_BancoContaAPagar,\r"
                                         "       B.Dt_Vencimento,\r"
                                         "       B.Vl_MoraDiaria,\r"
                                         "       B.Vl_Debito\r"
                                         "FROM   ContaAPagarDeNotaEntrada A\r"
                                         "       INNER JOIN ContaAPagar B On A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                                         "                               And A.No_ContasAPagar = B.No_ContasAPagar\r"
                                         "WHERE  A.Cd_PessoaUsuaria = %1\r"
                                         "       And A.Cd_Fornecedor = %2\r"
                                         "       And A.Cd_TipoNF = %3\r"
                                         "       And A.No_Nota = %4\r")
                              .arg(vo.Cd_PessoaUsuaria)
                              .arg(vo.Cd_Fornecedor())
                              .arg(vo.Cd_TipoNF)
                              .arg(vo.No_Nota));
}

QString DALNotaEntrada::CFOPsItens()
{
    return protegido("CFOPsItens", [&] {
        const QString sql = QStringLiteral("SELECT   Cd_CfopItem As Cd_Cfop\r"
                                           "FROM     ItemNotaEntrada\r")
                            + doCondicaoDaNota() + QStringLiteral("GROUP BY Cd_CfopItem");
        ConexaoAberta conexao(ObVOSistema(), QStringLiteral("DALNotaEntrada.CFOPsItens"));
        QString codigos;
        for (db::Recordset rs = abrirDesligada(sql); !rs.Eof(); rs.MoveNext()) {
            const Variant codigo = rs.valor(QStringLiteral("Cd_Cfop"));
            codigos += (codigo.ehNull() ? QString() : codigo.paraString()) + QLatin1Char(' ');
        }
        conexao.fechar();
        return codigos;
    });
}

QString DALNotaEntrada::origemDaInclusao() const
{
    return QStringLiteral("Select * From NotaEntrada Where Cd_PessoaUsuaria = 0 and No_Nota = 0 and Cd_Fornecedor = 0 "
                          "and Cd_TipoNF = 0");
}
