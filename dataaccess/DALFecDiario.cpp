/*
 * Works on the stock ledger (Cardex) for the daily closing: it lists ledger rows that no sale or
 * purchase item backs, recomputes the running stock and average cost row by row, and checks the
 * outcome against the product's stored stock. The recalculation reads a detached record set,
 * carries a balance from row to row and writes back the rows that differ. The check first compares
 * totals by movement type and goes on to the last ledger row only when they agree. Callers pass in
 * the opening balance and get the closing one back through the same variables.
 */
#include "DALFecDiario.h"

#include "CalculoDoCardex.h"
#include "Connection.h"
#include "Currency.h"
#include "DALModulo.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "LoteDeInstrucoes.h"
#include "DialetoSql.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QDateTime>
#include <cmath>

namespace {

// One constant keeps every open and its matching close under the same label.
const QString rotuloAtualizar = QStringLiteral("DALFecDiario.AtualizarEstoqueCardex");

// Sums and stored stocks can be null, for instance the Sum of a product without ledger rows; they
// then count as 0.
double numeroOuZero(const Variant& v)
{
    return v.ehNull() ? 0.0 : v.paraDouble();
}

CalculoDoCardex::Numero numero(const Variant& v)
{
    return v.ehNull() ? CalculoDoCardex::Numero() : v.paraDouble();
}

}  // namespace

// A record is identified by company and date together.
DALFecDiario::DALFecDiario() : DAL("DALFecDiario", "FecDiario", {{{"Cd_PessoaUsuaria", "Dt_FecDiario"}}}) {}

// The recalculation, the lock and the totals check filter by this company, while RsCardexSemVenda
// and ConferirAtualizacaoCardex filter by the one in ObVO. Both must name the same company before
// a check runs, or its two halves look at different ledgers.
int32_t DALFecDiario::empresaDoSistema() const
{
    return ObVOEmpresaUsuaria().Cd_PessoaUsuaria();
}

QString DALFecDiario::empresa() const
{
    return QString::number(ObVO().Cd_PessoaUsuaria);
}

// Lists the product's purchase-entry and sale-exit rows issued after the last closing that have no
// item behind them. The company filter comes from ObVO, the closing date from the system's
// company.
db::Recordset DALFecDiario::RsCardexSemVenda(int32_t Cd_Produto)
{
    return protegido("RsCardexSemVenda", [&] {
        // Tested before the query is built, because the closing date is read through this pointer.
        const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
        if (!empresa)
            throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
        // Builds one exclusion per item table. The three are joined by And, so a row is listed
        // only when none of the tables holds its company and ledger code.
        const auto semItem = [](const char* tabela) {
            return QStringLiteral("         And Not Exists (SELECT 1 FROM %1 I\r"
                                  "                         WHERE I.Cd_PessoaUsuaria = Cardex.Cd_PessoaUsuaria\r"
                                  "                               And I.Cd_LancamentoCardex = Cardex.Cd_LancamentoCardex)\r")
                .arg(QLatin1String(tabela));
        };
        return abrirDesligada(QStringLiteral("SELECT   Cardex.Cd_PessoaUsuaria, Cardex.Cd_LancamentoCardex, Cardex.Nm_Doc,\r"
                                        "         Cardex.Cd_Produto, Cardex.Qt_Unidade\r"
                                        "FROM     Cardex\r"
                                        "WHERE    Cardex.Cd_PessoaUsuaria = %1\r"
                                        "         And Cardex.Cd_Produto = %2\r"
                                        "         And Cardex.No_Tipo In (%3, %4)\r"
                                        "         And Cardex.Dt_Emissao > %5\r")
                             .arg(ObVO().Cd_PessoaUsuaria)
                             .arg(Cd_Produto)
                             .arg(static_cast<int>(EntradaCompras))
                             .arg(static_cast<int>(SaidaVendas))
                             .arg(DALModulo::DateSemHoraToSql(empresa->Dt_UltimoFechamento))
                         + semItem("ItemCupomFiscal") + semItem("ItemNotaSaida") + semItem("ItemNotaEntrada")
                         + QStringLiteral("ORDER BY Cardex.Cd_LancamentoCardex"));
    });
}

// Replays the ledger from the given date. The three reference values must hold the balance just
// before the first row read, since every later figure builds on them. With Ic_AtualizarCardex the
// replay runs from that date to the end of the ledger, otherwise it covers the rows of that date
// alone; differing rows are rewritten in both cases.
bool DALFecDiario::AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                         float& Qt_EstoqueAnt, float& Vl_CustoMedioAnt, float& Vl_CredIcmsMedioAnt,
                                         bool Ic_AtualizarCardex)
{
    return protegido("AtualizarEstoqueCardex", [&] {
        const int32_t empresa = empresaDoSistema();
        // The sort by date and then ledger code is part of the calculation: average cost depends
        // on the sequence of entries and exits, and the code settles ties within a date.
        const QString sql = QStringLiteral("SELECT   *\r"
                                           "FROM     Cardex\r"
                                           "WHERE    Cd_PessoaUsuaria = %1\r"
                                           "         And Cd_Produto = %2\r"
                                           "         And Dt_Emissao %3 %4\r"
                                           "ORDER BY Cd_PessoaUsuaria, Cd_Produto, Dt_Emissao, Cd_LancamentoCardex")
                                .arg(empresa)
                                .arg(Cd_Produto)
                                .arg(Ic_AtualizarCardex ? QStringLiteral(">=") : QStringLiteral("="),
                                     DALModulo::DateSemHoraToSql(Dt_InicialDeAtualizacao));
        const auto executarNoBracket = [&](const QString& comando) {
            ObVOSistema().AbrirConexao(rotuloAtualizar);
            executar(comando);
            ObVOSistema().FecharConexao(rotuloAtualizar);
        };
        // The connection is held only for the read. The rows are detached, so the loop runs
        // without it and each write opens its own.
        ObVOSistema().AbrirConexao(rotuloAtualizar);
        db::Recordset rs = abrirDesligada(sql);
        ObVOSistema().FecharConexao(rotuloAtualizar);

        // The rows that differ are rewritten by one statement for each set
        // of them: a month's ledger from the last closed day on is thousands
        // of rows, one round trip each on a server otherwise.
        LoteDeInstrucoes linhas([&](const QStringList& valores) {
            PontoDeParada::aqui("DALFecDiario.AtualizaEstoqueCardex.linhas");
            executarNoBracket(CalculoDoCardex::sqlDasLinhas(valores));
            PontoDeParada::aqui("DALFecDiario.AtualizaEstoqueCardex");
        });
        CalculoDoCardex::Saldo saldo{Qt_EstoqueAnt, Vl_CustoMedioAnt, Vl_CredIcmsMedioAnt};
        for (; !rs.Eof(); rs.MoveNext()) {
            // A null type is passed on as 0.
            const Variant tipo = rs.valor(QStringLiteral("No_Tipo"));
            const CalculoDoCardex::Linha linha = CalculoDoCardex::aplicar(
                saldo, tipo.ehNull() ? 0 : tipo.paraLong(), numero(rs.valor(QStringLiteral("Qt_Unidade"))),
                numero(rs.valor(QStringLiteral("Vl_Unitario"))), numero(rs.valor(QStringLiteral("Tx_Icms"))));
            if (CalculoDoCardex::difere(rs.valor(QStringLiteral("Qt_Estoque")), rs.valor(QStringLiteral("Vl_CustoMedio")),
                                        linha))
                linhas.executar(CalculoDoCardex::valoresDaLinha(linha, rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong(),
                                                                rs.valor(QStringLiteral("Cd_LancamentoCardex")).paraLong()));
            // The next row starts from the computed result, not from what was stored, and this
            // happens whether or not the row needed rewriting. A wrong stored balance therefore
            // never leaks into the rows after it.
            saldo = CalculoDoCardex::levar(linha);
        }
        // Sends the rows still waiting in the batch, before the product takes the final balance.
        linhas.enviar();
        PontoDeParada::aqui("DALFecDiario.AtualizaEstoqueCardex.produto");
        // Only a replay to the end of the ledger yields the product's current balance; a single
        // day's result must not overwrite it. If no row was read, the product receives the opening
        // values.
        if (Ic_AtualizarCardex)
            executarNoBracket(CalculoDoCardex::sqlDoProduto(saldo, empresa, Cd_Produto));
        // Only a finished rewrite moves the caller's values: a repeat starts
        // again from where the first try started.
        Qt_EstoqueAnt = saldo.estoque;
        Vl_CustoMedioAnt = saldo.custo;
        Vl_CredIcmsMedioAnt = saldo.credito;
        return true;
    });
}

// Reads the product's row only to lock it; the value is not used. Call it inside a transaction, as
// a row lock lasts no longer than the transaction that took it.
void DALFecDiario::TravarProduto(int32_t Cd_Produto)
{
    protegido("TravarProduto", [&] {
        abrir(QStringLiteral("SELECT Qt_Estoque FROM Produto WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto = %2")
                  .arg(empresaDoSistema())
                  .arg(Cd_Produto) +
              dialeto().forUpdate());
    });
}

bool DALFecDiario::ConferirCalculoEstoque(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                          QString& Ds_Resultado, int16_t Qt_Tentativa)
{
    return protegido("ConferirCalculoEstoque", [&] {
        // The left join keeps a product without movements as one row with null type and sum, so
        // its initial and stored stock are still compared.
        db::Recordset rs = abrirDesligada(
            QStringLiteral("SELECT   Produto.Cd_Produto, Cardex.No_Tipo, Produto.Qt_EstoqueInicial, Produto.Qt_Estoque,\r"
                           "         Produto.Fl_VendBomba, Sum(Cardex.Qt_Unidade) As Qt_TotUnidade\r"
                           "FROM     Produto\r"
                           "         LEFT JOIN Cardex On Cardex.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
                           "               And Cardex.Cd_Produto = Produto.Cd_Produto\r"
                           "WHERE    Produto.Cd_PessoaUsuaria = %1\r"
                           "         And Produto.Cd_Produto = %2\r"
                           "GROUP BY Produto.Cd_Produto, Cardex.No_Tipo, Produto.Qt_EstoqueInicial, Produto.Qt_Estoque,\r"
                           "         Produto.Fl_VendBomba\r"
                           "ORDER BY Produto.Cd_Produto, Cardex.No_Tipo")
                .arg(empresaDoSistema())
                .arg(Cd_Produto));
        // No row means the product does not exist for this company, and there is nothing to check.
        if (rs.Eof())
            return true;
        // Taken before the loop moves off the first row; the grouping makes it the same on every
        // row.
        const double estoqueGuardado = numeroOuZero(rs.valor(QStringLiteral("Qt_Estoque")));
        Currency diferenca = Currency::deDouble(numeroOuZero(rs.valor(QStringLiteral("Qt_EstoqueInicial"))))
                             - Currency::deDouble(estoqueGuardado);
        bool combustivel = false;
        // Types 10 to 19 add and 20 to 29 subtract; others are ignored. With initial stock 100,
        // stored stock 130, entries 80 and exits 45, the difference is 100 - 130 + 80 - 45 = 5.
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant tipo = rs.valor(QStringLiteral("No_Tipo"));
            const Currency total = Currency::deDouble(numeroOuZero(rs.valor(QStringLiteral("Qt_TotUnidade"))));
            if (!tipo.ehNull() && tipo.paraLong() >= 10 && tipo.paraLong() <= 19)
                diferenca += total;
            else if (!tipo.ehNull() && tipo.paraLong() >= 20 && tipo.paraLong() <= 29)
                diferenca -= total;
            const Variant bomba = rs.valor(QStringLiteral("Fl_VendBomba"));
            combustivel = !bomba.ehNull() && bomba.paraDouble() != 0;
        }
        // The tolerance widens with each attempt. A difference of 5 on fuel fails at attempt 0,
        // where the limit is 5, but passes at attempt 1, where it is 10. For other goods the limit
        // is the attempt number itself, and the test below also demands more than 1.
        const double tolerancia = combustivel ? (Qt_Tentativa + 1) * 5.0 : Qt_Tentativa;
        const double d = diferenca.paraDouble();
        if (std::abs(d) >= tolerancia && d > 1) {
            // The text gathers over several calls, one line for each failing product.
            if (!Ds_Resultado.isEmpty())
                Ds_Resultado += QStringLiteral("\r\n");
            Ds_Resultado += QStringLiteral("Erro na conferencia do cálculo do estoque, econtrada diferença de:")
                            + FormatoBR::numero(diferenca, QStringLiteral("###,###,##0.0"))
                            + QStringLiteral(" no produto:") + QString::number(Cd_Produto);
            return false;
        }
        return ConferirAtualizacaoCardex(Dt_InicialDeAtualizacao, Cd_Produto, Ds_Resultado, estoqueGuardado);
    });
}

bool DALFecDiario::ConferirAtualizacaoCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                             const QString&, double Qt_Estoque)
{
    // Descending date and code mirror the order of the recalculation, so the first row here is the
    // last one it computed.
    return protegido("ConferirAtualizacaoCardex", [&] {
        // Only the last row is compared: the rest of the ledger is not fetched.
        db::Recordset rs = abrirDesligada(QStringLiteral("SELECT   *\r"
                                                    "FROM     Cardex\r"
                                                    "WHERE    Cd_PessoaUsuaria = %1\r"
                                                    "         And Cd_Produto = %2\r"
                                                    "         And Dt_Emissao > %3\r"
                                                    "ORDER BY Dt_Emissao Desc, Cd_LancamentoCardex Desc\r")
                                         .arg(ObVO().Cd_PessoaUsuaria)
                                         .arg(Cd_Produto)
                                         .arg(DALModulo::DateSemHoraToSql(Dt_InicialDeAtualizacao))
                                     + DialetoSql::limit(1));
        // No movement after the date counts as agreement. A gap of up to 2 units passes: with 100
        // stored, a last balance of 98 is accepted and 97.5 is not.
        return rs.Eof() || std::abs(numeroOuZero(rs.valor(QStringLiteral("Qt_Estoque"))) - Qt_Estoque) <= 2;
    });
}
