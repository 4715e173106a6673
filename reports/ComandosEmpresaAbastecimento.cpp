#include "ComandoDeRelatorio.h"

#include "DialetoSql.h"
#include "TiposAdo.h"

// The company's fuelling reports: per attendant, per day and product, per
// product and day, and per day and product inside a daily time window. Every
// join of a fuelling to its pump and of the pump to its product stays within
// the company, so another company's pumps and products never count it again.

namespace {

using db::adDate;
using db::adInteger;

QString texto(const char* sql)
{
    return QString::fromUtf8(sql);
}

ComandoDeRelatorio produtividade()
{
    return {QStringLiteral("Abastecimento6"), {adInteger, adDate, adDate},
            [](const ContextoDoComando&) {
                return texto("SELECT C.Nm_Pessoa, SUM(A.Qt_TempoSegundos) AS SomaQt_TempoSegundos,"
                             " SUM(A.Qt_Litros) AS SomaQt_Litros, SUM(A.Vl_Total) AS SomaVl_Total,"
                             " COUNT(A.Cd_Abastecimento) AS Qt_Abastecimentos FROM Abastecimento A"
                             " INNER JOIN Caixa B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.Cd_Caixa = B.Cd_Caixa"
                             " INNER JOIN Pessoa C ON B.Cd_Funcionario = C.Cd_Pessoa"
                             " WHERE A.Cd_PessoaUsuaria = ? AND B.Dt_Abertura BETWEEN ? AND ?"
                             " GROUP BY C.Nm_Pessoa ORDER BY C.Nm_Pessoa");
            },
            {}, {}, {}};
}

// Litres and value (each fuelling's litres times its price, to the cent) per
// day and product, grouped by `grupo`: the day or the product.
ComandoDeRelatorio porDiaEProduto(const char* nome, const char* grupo, bool produtoPrimeiro)
{
    const QString linhas = texto(nome);
    return {linhas + QStringLiteral("_Grouping"), {adInteger, adDate, adDate},
            [produtoPrimeiro](const ContextoDoComando& c) {
                const QString dia = c.dialeto.dayOf(QStringLiteral("Abastecimento.Dt_Termino"));
                const QString chaves = produtoPrimeiro ? QStringLiteral("Produto.Nm_Produto, ") + dia
                                                       : dia + QStringLiteral(", Produto.Nm_Produto");
                const QString ordem = produtoPrimeiro ? QStringLiteral("Produto.Nm_Produto, Dt_Abastecimento")
                                                      : QStringLiteral("Dt_Abastecimento, Produto.Nm_Produto");
                return QStringLiteral("SELECT ") + dia + QStringLiteral(" AS Dt_Abastecimento, Produto.Nm_Produto,"
                                                                        " SUM(Abastecimento.Qt_Litros) AS Qt_Litros, SUM(")
                       + c.dialeto.roundToEven(QStringLiteral("Abastecimento.Qt_Litros * Abastecimento.Vl_Preco"), 2)
                       + texto(") AS Vl_Total FROM Abastecimento"
                               " INNER JOIN Bomba ON Abastecimento.Cd_PessoaUsuaria = Bomba.Cd_PessoaUsuaria"
                               " AND Abastecimento.De_EnderecoLogicoBico = Bomba.De_EnderecoLogicoBico"
                               " INNER JOIN Produto ON Bomba.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
                               " AND Bomba.Cd_Produto = Produto.Cd_Produto"
                               " WHERE Abastecimento.Cd_PessoaUsuaria = ? AND Abastecimento.Dt_Termino BETWEEN ? AND ?"
                               " GROUP BY ")
                       + chaves + QStringLiteral(" ORDER BY ") + ordem;
            },
            linhas, {texto(grupo)}, {}};
}

// The stored totals of the fuellings whose time of day falls in the window,
// per day and product.
ComandoDeRelatorio noHorario()
{
    return {QStringLiteral("Abastecimento9_Grouping"), {adInteger, adDate, adDate, adDate, adDate},
            [](const ContextoDoComando& c) {
                const QString dia = c.dialeto.dayOf(QStringLiteral("A.Dt_Termino"));
                return QStringLiteral("SELECT ") + dia
                       + texto(" AS Dt_Abastecimento, C.Nm_Produto, SUM(A.Qt_Litros) AS SomaDeQt_Litros,"
                               " SUM(A.Vl_Total) AS SomaVl_Total FROM Abastecimento A"
                               " INNER JOIN Bomba B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"
                               " AND A.De_EnderecoLogicoBico = B.De_EnderecoLogicoBico"
                               " INNER JOIN Produto C ON A.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"
                               " AND C.Cd_Produto = B.Cd_Produto"
                               " WHERE A.Cd_PessoaUsuaria = ? AND A.Dt_Termino BETWEEN ? AND ? AND ")
                       + c.dialeto.timeOfDay(QStringLiteral("A.Dt_Termino")) + QStringLiteral(" BETWEEN ")
                       + c.dialeto.timeOfDay(QStringLiteral("?")) + QStringLiteral(" AND ")
                       + c.dialeto.timeOfDay(QStringLiteral("?")) + QStringLiteral(" GROUP BY ") + dia
                       + QStringLiteral(", C.Nm_Produto ORDER BY Dt_Abastecimento, C.Nm_Produto");
            },
            QStringLiteral("Abastecimento9"), {QStringLiteral("Dt_Abastecimento")}, {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDeAbastecimentoDaEmpresa()
{
    return {produtividade(), porDiaEProduto("Abastecimento7", "Dt_Abastecimento", false),
            porDiaEProduto("Abastecimento8", "Nm_Produto", true), noHorario()};
}
