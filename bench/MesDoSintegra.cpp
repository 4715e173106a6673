#include "MesDoSintegra.h"

#include "CalculoDoCardex.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Data.h"
#include "DialetoSql.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "Variant.h"

#include "Escala.h"

#include <optional>

namespace {

// The fuels' opening stock and cost before the month's first ledger row.
constexpr double EstoqueInicial = 30000;
constexpr double CustoInicial = 4.2;

std::optional<double> numeroOuNada(db::Recordset& rs, int campo)
{
    const Variant v = rs.Fields(campo).Value();
    return v.ehNull() ? std::optional<double>() : v.paraDouble();
}

// The fuels' ledger with its running stock and average cost from the
// opening ones, carried row by row as the ledger's recalculation does.
void escreverOEstoqueDoCardex(db::Connection& conexao)
{
    conexao.Execute(QStringLiteral("UPDATE Produto SET Qt_EstoqueInicial = %1, Vl_CustoMedioInicial = %2 "
                                   "WHERE Fl_VendBomba <> 0")
                        .arg(DialetoSql::number(EstoqueInicial), DialetoSql::number(CustoInicial)));
    db::Recordset linhas;
    linhas.Open(QStringLiteral("SELECT C.Cd_Produto, C.Cd_LancamentoCardex, C.No_Tipo, C.Qt_Unidade, C.Vl_Unitario, "
                               "C.Tx_Icms FROM Cardex C INNER JOIN Produto P ON P.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria "
                               "AND P.Cd_Produto = C.Cd_Produto WHERE C.Cd_PessoaUsuaria = %1 AND P.Fl_VendBomba <> 0 "
                               "ORDER BY C.Cd_Produto, C.Dt_Emissao, C.Cd_LancamentoCardex")
                    .arg(MesDoSintegra::empresa),
                &conexao, db::adOpenStatic, db::adLockReadOnly);
    const auto inicial =
        CalculoDoCardex::Saldo{static_cast<float>(EstoqueInicial), static_cast<float>(CustoInicial), 0};
    conexao.BeginTrans();
    int32_t produto = 0;
    CalculoDoCardex::Saldo saldo = inicial;
    const auto fecharProduto = [&] {
        if (produto)
            conexao.Execute(CalculoDoCardex::sqlDoProduto(saldo, MesDoSintegra::empresa, produto));
    };
    for (; !linhas.Eof(); linhas.MoveNext()) {
        const int32_t deste = linhas.Fields(0).Value().paraLong();
        if (deste != produto) {
            fecharProduto();
            produto = deste;
            saldo = inicial;
        }
        const CalculoDoCardex::Linha linha =
            CalculoDoCardex::aplicar(saldo, static_cast<int>(linhas.Fields(2).Value().paraLong()),
                                     numeroOuNada(linhas, 3), numeroOuNada(linhas, 4), numeroOuNada(linhas, 5));
        conexao.Execute(
            CalculoDoCardex::sqlDaLinha(linha, MesDoSintegra::empresa, linhas.Fields(1).Value().paraLong()));
        saldo = CalculoDoCardex::levar(linha);
    }
    fecharProduto();
    conexao.CommitTrans();
}

// Beside each purchase's fuel, a case of shop goods, and on every other
// purchase 1,000 of its litres on a second line taxed apart, so that the
// invoice still carries what was unloaded: the fuel-tax file keeps the
// fuel's lines alone, one 88D per rate and CFOP.
void escreverOutrosItensDasCompras(db::Connection& conexao)
{
    const QString colunas = QStringLiteral("ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                           "Qt_UnidadeItem, Vl_UnitNota, Vl_UnitFinal, Vl_TotalItem, Cd_CfopItem, "
                                           "Cd_Cfop, No_SitTributaria, Tx_Icms, Vl_CredIcms, Vl_IcmsStItem, "
                                           "Vl_IpiItem, Tx_IPI)");
    conexao.Execute(QStringLiteral("INSERT INTO %1 SELECT I.Cd_PessoaUsuaria, I.No_Entrada, 2, %2, 24, 3.5, 3.5, 84, "
                                   "I.Cd_CfopItem, I.Cd_Cfop, '000', 18, 0, 0, 0, 0 FROM ItemNotaEntrada I "
                                   "WHERE I.No_Item = 1")
                        .arg(colunas)
                        .arg(PostoComCaixa::primeiroProdutoDaLoja));
    conexao.Execute(QStringLiteral("INSERT INTO %1 SELECT I.Cd_PessoaUsuaria, I.No_Entrada, 3, I.Cd_ProdutoItem, 1000, "
                                   "I.Vl_UnitNota, I.Vl_UnitNota, 1000 * I.Vl_UnitNota, I.Cd_CfopItem, I.Cd_Cfop, "
                                   "'000', 25, 0, 0, 0, 0 FROM ItemNotaEntrada I WHERE I.No_Item = 1 "
                                   "AND I.No_Entrada % 2 = 1")
                        .arg(colunas));
    conexao.Execute(QStringLiteral("UPDATE ItemNotaEntrada SET Qt_UnidadeItem = Qt_UnidadeItem - 1000, "
                                   "Vl_TotalItem = Vl_TotalItem - 1000 * Vl_UnitNota WHERE No_Item = 1 "
                                   "AND No_Entrada % 2 = 1"));
}

}  // namespace

const QDate MesDoSintegra::primeiro(2024, 3, 1);

int MesDoSintegra::dias()
{
    return Escala::de(31, 2);
}

QDateTime MesDoSintegra::dia(int d)
{
    return Data::civil(primeiro.addDays(d));
}

void MesDoSintegra::escrever(db::Connection& conexao)
{
    CriadorBanco(Catalogo::padrao()).criar(conexao);
    TamanhoDoPosto tamanho;
    tamanho.notasFiscais = true;
    TamanhoDoCaixa caixa;
    caixa.faturamento.contasPorDia = 10;
    PostoComCaixa posto(conexao, empresa, tamanho, caixa);
    posto.cadastrar();
    posto.escreverDias(primeiro, dias());
    prepararNoPosto(conexao);
    escreverOEstoqueDoCardex(conexao);
    // The month closed, as the initial edition wants it, so the stock of its
    // last day is taken as closed.
    conexao.Execute(
        QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(dia(dias() - 1))));
    PostoDeBancada::atualizarEstatisticas(conexao);
}

void MesDoSintegra::prepararNoPosto(db::Connection& conexao)
{
    conexao.Execute(QStringLiteral("UPDATE ItemCupomFiscal SET No_TribIcms = '6' WHERE No_TribIcms IS NULL"));
    escreverOutrosItensDasCompras(conexao);
    // The distributor carries its own fuel in two trucks, leaving the day
    // before the delivery; each fuel has its code in the state's table.
    conexao.Execute(QStringLiteral("UPDATE NotaEntrada SET Cd_ForFrete = Cd_Fornecedor, Cd_Veiculo1 = 'DST-1001', "
                                   "Cd_Veiculo2 = 'DST-2002', Dt_Saida = Dt_Emissao"));
    conexao.Execute(QStringLiteral("UPDATE Produto SET Cd_ProdutoSEF = 810 + Cd_Produto WHERE Fl_VendBomba <> 0"));
    // The stock preparation reads the ledger's counter, which the station's
    // maker leaves to the programs.
    db::Recordset contador;
    contador.Open(QStringLiteral("SELECT No_Sequencial FROM SequenciadorGeral "
                                 "WHERE Nm_Atributo = 'Cd_LancamentoCardex'"),
                  &conexao, db::adOpenStatic, db::adLockReadOnly);
    if (contador.Eof())
        conexao.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) SELECT "
                                       "'Cd_LancamentoCardex', COALESCE(MAX(Cd_LancamentoCardex), 0) FROM Cardex"));
}
