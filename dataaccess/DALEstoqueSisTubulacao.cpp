#include "DALEstoqueSisTubulacao.h"

#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "Recordset.h"

DALEstoqueSisTubulacao::DALEstoqueSisTubulacao()
    : DAL("DALEstoqueSisTubulacao", "EstoqueSisTubulacao", {{{"Cd_PessoaUsuaria", "Dt_Estoque", "Cd_SisTubulacao"}}})
{
}

db::Recordset DALEstoqueSisTubulacao::adorsSistemasTubulacao()
{
    return abrirDesligada("adorsSistemasTubulacao",
                          QStringLiteral("SELECT S.* FROM SisTubulacao S INNER JOIN Produto P"
                                         " ON P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria AND P.Cd_Produto = S.Cd_Produto"
                                         " WHERE P.Cd_PessoaUsuaria = %1 AND P.Fl_VendBomba <> 0")
                              .arg(ObVO().Cd_PessoaUsuaria));
}

float DALEstoqueSisTubulacao::soma(const char* membro, const QString& sql)
{
    return protegido(membro, [&] {
        db::Recordset rs = abrirDesligada(sql);
        const Variant total = rs.Eof() ? Variant::null() : rs.Fields(0).Value();
        return total.ehNull() ? 0.0f : static_cast<float>(total.paraDouble());
    });
}

// A discharge meets its tanks within its own company: tank numbers repeat
// from one company to the next.
float DALEstoqueSisTubulacao::QuantidadeDeEntradas()
{
    const VOEstoqueSisTubulacao& vo = ObVO();
    return soma("QuantidadeDeEntradas",
                QStringLiteral("SELECT SUM(D.Qt_UnidadeDescarga) AS SomaDeQt_Unidade FROM Descarga D"
                               " INNER JOIN NotaEntrada N ON N.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"
                               " AND N.No_Entrada = D.No_Entrada"
                               " INNER JOIN Tanque T ON T.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"
                               " AND T.No_Tanque = D.No_Tanque"
                               " WHERE D.Cd_PessoaUsuaria = %1 AND D.Cd_ProdutoDescarga = %2"
                               " AND N.Dt_Entrega = %3 AND T.Cd_SisTubulacao = %4")
                    .arg(vo.Cd_PessoaUsuaria)
                    .arg(vo.Cd_Produto)
                    .arg(DialetoSql::date(vo.Dt_Estoque))
                    .arg(vo.Cd_SisTubulacao));
}

float DALEstoqueSisTubulacao::somaDoCardex(const char* membro, int tipo)
{
    const VOEstoqueSisTubulacao& vo = ObVO();
    return soma(membro, QStringLiteral("SELECT SUM(Qt_Unidade) AS SomaDeQt_Unidade FROM Cardex"
                                       " WHERE Cd_PessoaUsuaria = %1 AND Dt_Emissao = %2"
                                       " AND Cd_SisTubulacao = %3 AND No_Tipo = %4")
                            .arg(vo.Cd_PessoaUsuaria)
                            .arg(DialetoSql::date(vo.Dt_Estoque))
                            .arg(vo.Cd_SisTubulacao)
                            .arg(tipo));
}

float DALEstoqueSisTubulacao::QuantidadeDeSobras()
{
    return somaDoCardex("QuantidadeDeSobras", Sobras);
}

float DALEstoqueSisTubulacao::QuantidadeDePerdas()
{
    return somaDoCardex("QuantidadeDePerdas", Perdas);
}

// The nozzle of a dispensing is the company's own of that address.
float DALEstoqueSisTubulacao::QuantidadeDeSaida()
{
    const VOEstoqueSisTubulacao& vo = ObVO();
    return soma("QuantidadeDeSaida",
                QStringLiteral("SELECT SUM(A.Qt_Litros) AS SomaDeQt_Litros FROM Abastecimento A"
                               " INNER JOIN Bomba B ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                               " AND B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico"
                               " WHERE A.Cd_PessoaUsuaria = %1 AND A.Dt_Termino BETWEEN %2 AND %3"
                               " AND B.Cd_SisTubulacao = %4 AND A.Ic_Afericao = 0")
                    .arg(vo.Cd_PessoaUsuaria)
                    .arg(DialetoSql::date(vo.Dt_Estoque), DialetoSql::endOfDay(vo.Dt_Estoque))
                    .arg(vo.Cd_SisTubulacao));
}
