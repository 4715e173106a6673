/*
 * Runs the company's list reports, such as expenses, payments, tank stock and cheques, each as a
 * short method that names its layout, command and title. The private helpers differ in where the
 * company key comes from and in what the command receives: the current company, a company or
 * system passed in, or no values at all. Two payment reports first refill a work table and then
 * read it, so their dates go to the refill and not to the report's command. The product labels
 * take a path of their own, without a title.
 */
#include "RLEmpresaUsuaria.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Data.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"
#include "Recordset.h"
#include "Relogio.h"

namespace {

// In these masks mm is the month; minutes are written Nn, as in the title built by deHoje.
const QString DiaComAno = QStringLiteral("dd/mm/yyyy");

// "<texto><first day><joiner><last day><sufixo>", no blank after the colon.
QString periodo(const char* texto, const QDateTime& inicio, const QDateTime& fim, const char* juntor = " E ",
                const QString& mascara = DiaComAno, const char* sufixo = "")
{
    // For 1 to 31 March 2024 the payments with invoice come out as PAGAMENTOS ENTRE:01/03/2024 E
    // 31/03/2024 (COMPRAS C/NF). The joiner and the suffix bring their own blanks. fromUtf8 keeps
    // the accents that some titles carry.
    return QString::fromUtf8(texto) + FormatoBR::data(inicio, mascara) + QString::fromUtf8(juntor)
           + FormatoBR::data(fim, mascara) + QString::fromUtf8(sufixo);
}

// Gives the refill the signature daTabelaDeTrabalho expects, so it can be passed as its preencher.
// It is called for what it writes; nothing it returns is used.
void pagamentosComNota(BOEmpresaUsuaria& empresa, const QDateTime& inicio, const QDateTime& fim)
{
    empresa.rsPagamentoDebitosOriginadoDeNotaFiscalNoPeriodo(inicio, fim);
}

void pagamentosDoPeriodo(BOEmpresaUsuaria& empresa, const QDateTime& inicio, const QDateTime& fim)
{
    empresa.rsPagamentoDeContasNoPeriodo(inicio, fim);
}

}  // namespace

// The company is the caller's and may differ from the current one, which daEmpresa would use. It
// goes first among the command's values, followed by the two dates, and the title joins the days
// with A instead of E.
void RLEmpresaUsuaria::daEmpresaDoArgumento(const char* nome, Fabrica fabrica, const char* comando, const char* titulo,
                                            int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Inicial,
                                            const QDateTime& Dt_Final) const
{
    membro(nome, [&] {
        QuadroDoRelatorio::inteiro(ObBOSistema(), fabrica, QString::fromUtf8(comando),
                                   {Cd_PessoaUsuaria, Dt_Inicial, Dt_Final},
                                   periodo(titulo, Dt_Inicial, Dt_Final, " A "));
    });
}

// Today without a time of day after the company key; the title the
// current date and time.
void RLEmpresaUsuaria::deHoje(const char* nome, Fabrica fabrica, const char* comando, const char* titulo)
{
    // One reading of the clock serves both the command and the title, so a run at midnight can't
    // query one day and print another.
    const QDateTime agora = Relogio::atual().agora();
    // At 14:05:09 on 5 March 2024 the command gets 5 March alone and the title ends in 05/03/24
    // 14:05:09. daEmpresa puts the company key before the date.
    daEmpresa(nome, fabrica, comando, {Data::civil(agora.date())},
              QString::fromUtf8(titulo) + FormatoBR::data(agora, QStringLiteral("dd/mm/yy hh:Nn:ss")));
}

// Runs on the system object received as an argument instead of ObBOSistema(). The values go to the
// command exactly as listed, so the caller must put the company key in itself.
void RLEmpresaUsuaria::doSistemaRecebido(const char* nome, BOSistema& sistema, Fabrica fabrica, const char* comando,
                                         const QString& titulo, const QList<Variant>& valores) const
{
    membro(nome, [&] { QuadroDoRelatorio::inteiro(sistema, fabrica, QString::fromUtf8(comando), valores, titulo); });
}

// The payments' table refilled on the shared connection under the member's
// own bracket, closed before the report reads it or an error leaves.
void RLEmpresaUsuaria::daTabelaDeTrabalho(const char* nome, Preenchimento preencher, const char* sufixo,
                                          const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const
{
    membro(nome, [&] {
        BOSistema& sistema = ObBOSistema();
        const QString dono = QString::fromUtf8(nome);
        BOEmpresaUsuaria empresa;
        empresa.setObBOSistema(&sistema);
        sistema.AbrirConexao(dono);
        // The connection is closed under the same dono that opened it, whether the refill ends or
        // throws. The rethrow skips the report, which would otherwise read a table whose refill
        // failed, and lets the error travel on through membro.
        try {
            preencher(empresa, Dt_Inicial, Dt_Final);
        } catch (...) {
            sistema.FecharConexao(dono);
            throw;
        }
        sistema.FecharConexao(dono);
        // The command has no values: the period was applied when the table was filled, and here
        // the dates only form the title.
        QuadroDoRelatorio::inteiro(sistema, RelPagamento1, QStringLiteral("Pagamento1_Grouping"), {},
                                   periodo("PAGAMENTOS ENTRE:", Dt_Inicial, Dt_Final, " E ", DiaComAno, sufixo));
    });
}

// Neither dates nor company reach the command; the dates only form the title. The data the command
// reads must therefore already be prepared for the same period before the call.
void RLEmpresaUsuaria::daTabelaPreparada(const char* nome, Fabrica fabrica, const char* comando, const char* titulo,
                                         const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const
{
    membro(nome, [&] {
        QuadroDoRelatorio::inteiro(ObBOSistema(), fabrica, QString::fromUtf8(comando), {},
                                   periodo(titulo, Dt_Inicial, Dt_Final));
    });
}

// Connection, rows, layout and preview only: the labels have no header.
void RLEmpresaUsuaria::semMoldura(const char* nome, Fabrica fabrica, const char* comando) const
{
    membro(nome, [&] {
        QuadroDoRelatorio q(ObBOSistema());
        q.conectar();
        q.executar(QString::fromUtf8(comando), {});
        q.criarLayout(fabrica);
        q.mostrar();
    });
}

void RLEmpresaUsuaria::RelatorioDespesas(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    // doPeriodo sends the current company's key and both dates, in that order, and builds the
    // title from the prefix and the same dates.
    doPeriodo("RelatorioDespesas", RelDespesa1, "Despesa1_Grouping", "DESPESAS - ENTRE:", Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioDepesasPorPeriodoDeInclusao(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Inicial,
                                                            const QDateTime& Dt_Final)
{
    daEmpresaDoArgumento("RelatorioDepesasPorPeriodoDeInclusao", RelDespesa2, "Despesa2",
                         "DESPESAS C/NOTA FISCAL POR PERÍODO DE INCLUSÃO - DE:", Cd_PessoaUsuaria, Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioTransferenciaEmbalagemAutomatica()
{
    daEmpresa("RelatorioTransferenciaEmbalagemAutomatica", RelProdutoTransferencia1, "ProdutoTransferencia1", {},
              QStringLiteral("TRANSFERENCIA DE EMBALAGEM AUTOMÁTICA"));
}

void RLEmpresaUsuaria::RelatorioTransferenciaEmbalagemTodas()
{
    daEmpresa("RelatorioTransferenciaEmbalagemTodas", RelProdutoTransferencia2, "ProdutoTransferencia2", {},
              QStringLiteral("TRANSFERENCIA DE EMBALAGEM (TODAS)"));
}

void RLEmpresaUsuaria::RelatorioEstoqueSisTubulacao()
{
    deHoje("RelatorioEstoqueSisTubulacao", RelEstoqueSisTubulacao1, "EstoqueSisTubulacao1_Grouping",
           "ESTOQUE COMBUSTIVEL EM:");
}

void RLEmpresaUsuaria::RelatorioRecebimentoEInadiplenciaPeriodo(BOSistema& Sistema, int32_t Cd_PessoaUsuaria,
                                                                uint8_t Tp_DocDebito,
                                                                const QDateTime& Dt_LancamentoInicial,
                                                                const QDateTime& Dt_LancamentoFinal)
{
    // Only 10 selects the title for cheques of accounts; any other type, such as 11, gets the one
    // for sales. The choice touches the title alone, as the command receives the type unchanged.
    const char* titulo = Tp_DocDebito == 10
                             ? "RECEBIMENTOS EM CHEQUE (DE CONTA) E INADIPLENCIA NO PERÍODO ENTRE:"
                             : "RECEBIMENTOS EM CHEQUE (DE VENDA) E INADIPLENCIA NO PERÍODO ENTRE:";
    doSistemaRecebido("RelatorioRecebimentoEInadiplenciaPeriodo", Sistema, RelRecebimento5, "Recebimento5_Grouping",
                      periodo(titulo, Dt_LancamentoInicial, Dt_LancamentoFinal, " E ", QStringLiteral("dd/mm/yy")),
                      {Cd_PessoaUsuaria, Tp_DocDebito, Dt_LancamentoInicial, Dt_LancamentoFinal});
}

void RLEmpresaUsuaria::RelatorioHistoricoPrecosCombustiveis(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    doPeriodo("RelatorioHistoricoPrecosCombustiveis", RelItemCupomFiscal10, "RelItemCupomFiscal10_Grouping",
              "HISTÓRICO DOS PREÇOS DE COMBUSTÍVEIS ENTRE:", Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioPagamentoComNotaFiscal(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    daTabelaDeTrabalho("RelatorioPagamentoComNotaFiscal", pagamentosComNota, " (COMPRAS C/NF)", Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioPagamentoDeContasNoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    // Shares the Pagamento1 report with the method above; the refill function and the empty suffix
    // are what set it apart.
    daTabelaDeTrabalho("RelatorioPagamentoDeContasNoPeriodo", pagamentosDoPeriodo, "", Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioEstoqueSisTubulacaoPorPerido(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    doPeriodo("RelatorioEstoqueSisTubulacaoPorPerido", RelEstoqueSisTubulacao2, "EstoqueSisTubulacao2_Grouping",
              "ESTOQUE TANQUES ENTRE:", Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioChequesRecebidosPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    doPeriodo("RelatorioChequesRecebidosPeriodo", RelRecebimento6, "Recebimento6_Grouping",
              "CHEQUES DATA DE DEPÓSITO ENTRE:", Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioCaixaGeralPoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    doPeriodo("RelatorioCaixaGeralPoPeriodo", RelLanCaixaGeral1, "LanCaixaGeral1_Grouping", "CAIXA GERAL NO PERÍODO:",
              Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioConciliacaoTanques(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    doPeriodo("RelatorioConciliacaoTanques", RelConciliacaoEstoqueSisTubulacao1, "ConciliacaoEstoqueSisTubulacao1",
              "CONCILIAÇÃO ESTOQUE COMBUSTÍVEIS - PERÍODO:", Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioComprasSintetico(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    doPeriodo("RelatorioComprasSintetico", RelCardex11, "Cardex11_Grouping", "COMPRAS - ENTRE:", Dt_Inicial, Dt_Final);
}

bool RLEmpresaUsuaria::RelatorioFaturamentoSintetico(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    doPeriodo("RelatorioFaturamentoSintetico", RelContaAReceber9, "ContaAReceber9_Grouping",
              "CONTAS FATURADAS - ENTRE:", Dt_Inicial, Dt_Final);
    return false;
}

void RLEmpresaUsuaria::RelatorioVendasComDesconto(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    doPeriodo("RelatorioVendasComDesconto", RelItemCupomFiscal11, "ItemCupomFiscal11_Grouping",
              "VENDAS COM DESCONTO - ENTRE:", Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::RelatorioResumoContasAReceber(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    // Nothing is refilled here, in contrast to the payment reports.
    daTabelaPreparada("RelatorioResumoContasAReceber", RelContaAReceber10, "ContaAReceber10_Grouping",
                      "RESUMO CONTAS A RECEBER ENTRE:", Dt_Inicial, Dt_Final);
}

void RLEmpresaUsuaria::EtiquetaProdutos()
{
    semMoldura("EtiquetaProdutos", RelProduto5, "Produto5");
}
