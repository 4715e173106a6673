/*
 * Reads a station's database through a fixed list of SQL queries, one per table, and keeps each
 * result as sorted text lines under the table's name. A picture is taken by walking that list: the
 * company number is put into each query, the rows are fetched through the station and each row is
 * flattened into one line. Comparing needs no database, since it works on the stored lines of the
 * two pictures. As both come from the same list, their columns line up.
 */
#include "RetratoDosLivros.h"

#include "DiferencasDasLinhas.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"

namespace teste {

namespace {

// Each book's query over the company's rows.
struct Livro {
    const char* nome;
    // Still holds the {empresa} mark, which linhasDo fills in. The order of the selected columns
    // is the order of the values in a line, and no ORDER BY is needed because the lines are sorted
    // later.
    QString sql;
};

// The customer or supplier of a row, by its document number.
QString documento(const char* codigo)
{
    // The argument is a column of the outer query, alias included, as in "N.Cd_Pessoa", so that
    // query must not use P as its own alias. A code with no match gives NULL and keeps the row,
    // where an inner join would drop it.
    return QStringLiteral("(SELECT P.Cd_CgcCpf FROM Pessoa P WHERE P.Cd_Pessoa = %1)").arg(QLatin1String(codigo));
}

// The product of a row of that alias, by its name.
QString produto(const char* tabela)
{
    // One arg call fills both places: "K" gives K.Cd_PessoaUsuaria and K.Cd_Produto. A grouped
    // query using this must group by both columns, as the ItemCupomFiscal one does.
    return QStringLiteral("(SELECT P.Nm_Produto FROM Produto P WHERE P.Cd_PessoaUsuaria = %1.Cd_PessoaUsuaria AND "
                          "P.Cd_Produto = %1.Cd_Produto)")
        .arg(QLatin1String(tabela));
}

const QList<Livro>& livros()
{
    // The coupons a receivable holds.
    const QString daConta = QStringLiteral("FROM CupomFiscal C WHERE C.Cd_PessoaUsuaria = R.Cd_PessoaUsuaria AND "
                                           "C.Cd_ContaAReceber = R.Cd_ContaAReceber");
    // Built on the first call and kept, so the returned reference stays valid. In the grouped
    // queries COUNT(*) stands beside the sums: postings of 10 and 20 on one account and day read 2
    // and 30, while a single posting of 30 reads 1 and 30. A receivable without coupons still gets
    // its line, with NULL, 0 and NULL from the three coupon subqueries.
    static const QList<Livro> lista = {
        {"Lmc", QStringLiteral("SELECT %1, L.Dt_Lmc, L.No_Pagina, L.Qt_TotEstAbertura, L.Qt_TotVolumeRec, "
                               "L.Qt_VolumeDisp, L.Qt_VendaDia, L.Qt_EstoqueEscritural, L.Qt_PerdasSobras, "
                               "L.Qt_EstoqueFechamento, L.Qt_TotEstFechamento, L.Vl_VendasDia, L.Vl_VendasAcuMes, "
                               "L.Ds_Precos FROM Lmc L WHERE L.Cd_PessoaUsuaria = {empresa}")
                    .arg(produto("L"))},
        {"FecDiario", QStringLiteral("SELECT Dt_FecDiario, Ds_Resultado, Vl_SalAntCupom, Vl_CupomDig, Vl_CupomFat, "
                                     "Vl_SalAntCob, Vl_CobDig, Vl_CobFat, Vl_DesFat, Vl_AcrFat, Vl_PagCob, "
                                     "Vl_JurosRec FROM FecDiario WHERE Cd_PessoaUsuaria = {empresa}")},
        {"LanContaContabil", QStringLiteral("SELECT Cd_ContaContabil, Dt_Lancamento, COUNT(*), SUM(Vl_Lancamento) "
                                            "FROM LanContaContabil WHERE Cd_PessoaUsuaria = {empresa} GROUP BY "
                                            "Cd_ContaContabil, Dt_Lancamento")},
        {"Cardex", QStringLiteral("SELECT %1, K.Dt_Emissao, K.No_Tipo, K.Qt_Unidade, K.Vl_Unitario, K.Qt_Estoque, "
                                  "K.Vl_CustoMedio, K.Cd_SisTubulacao FROM Cardex K WHERE K.Cd_PessoaUsuaria = "
                                  "{empresa}")
                       .arg(produto("K"))},
        {"CupomFiscal", QStringLiteral("SELECT C.Dt_Emissao, C.Tp_Venda, %1, C.Ic_Excluido, C.Ic_CupomConcluido, "
                                       "C.Dt_Fechamento, COUNT(*), SUM(C.Vl_TotalLiquido), SUM(C.Vl_Total), "
                                       "SUM(C.Vl_DesAcr) FROM CupomFiscal C WHERE C.Cd_PessoaUsuaria = {empresa} "
                                       "GROUP BY C.Dt_Emissao, C.Tp_Venda, C.Cd_Cliente, C.Ic_Excluido, "
                                       "C.Ic_CupomConcluido, C.Dt_Fechamento")
                            .arg(documento("C.Cd_Cliente"))},
        {"ItemCupomFiscal", QStringLiteral("SELECT I.Dt_Emissao, %1, I.Ic_Excluido, COUNT(*), SUM(I.Qt_Unidade), "
                                           "SUM(I.Qt_Unidade * I.Vl_UnitVenda) FROM ItemCupomFiscal I WHERE "
                                           "I.Cd_PessoaUsuaria = {empresa} GROUP BY I.Dt_Emissao, I.Cd_PessoaUsuaria, "
                                           "I.Cd_Produto, I.Ic_Excluido")
                                .arg(produto("I"))},
        {"ContaAReceber", QStringLiteral("SELECT %1, (SELECT MAX(C.Dt_Fechamento) %2), (SELECT COUNT(*) %2), (SELECT "
                                         "SUM(C.Vl_TotalLiquido) %2), R.Dt_Emissao, R.Dt_Vencimento, R.Vl_Debito, "
                                         "R.Vl_Saldo, R.Vl_Pagamentos, R.No_SituacaoPagamento, R.Cd_TipoContaAReceber "
                                         "FROM ContaAReceber R WHERE R.Cd_PessoaUsuaria = {empresa}")
                              .arg(documento("R.Cd_Pessoa"), daConta)},
        {"NotaSaida", QStringLiteral("SELECT %1, N.Cd_TipoNF, N.Dt_Emissao, N.Dt_Vencimento, N.Cd_Cfop, "
                                     "N.Ic_Concluido, N.Ic_Cancelada, N.Vl_TotProd, N.Vl_Total, N.Vl_TotalLiquido, "
                                     "N.Vl_BasCalIcms, N.Vl_Icms, (SELECT COUNT(*) FROM ItemNotaSaida I WHERE "
                                     "I.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria AND I.Cd_TipoNF = N.Cd_TipoNF AND "
                                     "I.No_Nota = N.No_Nota), "
                                     "(SELECT R.Vl_Debito FROM ContaAReceber R WHERE R.Cd_PessoaUsuaria = "
                                     "N.Cd_PessoaUsuaria AND R.Cd_ContaAReceber = N.Cd_ContaAReceber) FROM NotaSaida N "
                                     "WHERE N.Cd_PessoaUsuaria = {empresa}")
                          .arg(documento("N.Cd_Pessoa"))},
        {"NotaEntrada", QStringLiteral("SELECT %1, E.No_Nota, E.Dt_Emissao, E.Dt_Entrega, E.Vl_TotProd, E.Vl_Total, "
                                       "E.Vl_Icms, E.Ic_Concluido FROM NotaEntrada E WHERE E.Cd_PessoaUsuaria = "
                                       "{empresa}")
                            .arg(documento("E.Cd_Fornecedor"))},
        {"ContaAPagar", QStringLiteral("SELECT %1, A.Id_DocumentoFornecedor, A.Dt_Vencimento, A.Vl_Debito, "
                                       "A.Vl_SaldoDebito, A.Vl_Pagamentos, A.No_Situacao FROM ContaAPagar A WHERE "
                                       "A.Cd_PessoaUsuaria = {empresa}")
                            .arg(documento("A.Cd_Fornecedor"))},
    };
    return lista;
}

QString valor(const Variant& v)
{
    // Spelled out so that a null differs from an empty text within the joined line.
    return v.ehNull() ? QStringLiteral("NULL") : v.paraString();
}

QStringList linhasDo(EstacaoDaEstrada& estacao, const Livro& livro)
{
    QStringList linhas;
    // The query is copied first because replace changes the string in place and the list is const.
    for (const QList<Variant>& linha : estacao.linhas(
             QString(livro.sql).replace(QStringLiteral("{empresa}"), QString::number(EstacaoDemo::Empresa)))) {
        QStringList valores;
        for (const Variant& v : linha)
            valores << valor(v);
        linhas << valores.join(QStringLiteral(" | "));
    }
    // The database may return rows in any order. The sort is by text, so "10" comes before "9",
    // which is enough for comparing; repeated lines are kept.
    linhas.sort();
    return linhas;
}

}  // namespace

RetratoDosLivros RetratoDosLivros::tirar(EstacaoDaEstrada& estacao)
{
    QMap<QString, QStringList> linhas;
    // A table without rows is still entered, with an empty list. Names must be unique in the list,
    // as a second insert under the same key would replace the first.
    for (const Livro& livro : livros())
        linhas.insert(QLatin1String(livro.nome), linhasDo(estacao, livro));
    return RetratoDosLivros(std::move(linhas));
}

QStringList RetratoDosLivros::diferencas(const RetratoDosLivros& referencia) const
{
    return diferencasDasLinhas(m_linhas, referencia.m_linhas);
}

}  // namespace teste
