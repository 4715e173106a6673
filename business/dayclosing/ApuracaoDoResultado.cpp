/*
 * Books the day's result as accounting entries and, on the last day of a month, the month's
 * consolidated totals. A run first deletes the entries listed from an earlier closing, then goes
 * through a table of steps, each pairing a query with a function that turns a row into an entry or
 * into nothing, and consolidates last. One wrapper guards every step under its name and another
 * opens a connection around each single database operation. Both work on the shared system object,
 * and the closing date comes from the data access object's record.
 */
#include "ApuracaoDoResultado.h"

#include "BOEmpresaUsuaria.h"
#include "BOLanContaContabil.h"
#include "BOLanContaContabilConsolidado.h"
#include "BOSistema.h"
#include "Currency.h"
#include "DALFecDiario.h"
#include "Erro.h"
#include "ErrosMelvane.h"
#include "FormatoBR.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"

#include <optional>

namespace {

// Errors and connections are labelled with this name rather than this class's own, as in
// "BOFecDiario.ApurarResultado".
const char* const classe = "BOFecDiario";

QString rotulo(const char* passo)
{
    return QLatin1String(classe) + QLatin1Char('.') + QLatin1String(passo);
}

Variant campo(const db::Recordset& rs, const char* nome)
{
    return rs.valor(QLatin1String(nome));
}

// A Null text adds nothing.
QString texto(const db::Recordset& rs, const char* nome)
{
    const Variant v = campo(rs, nome);
    return v.ehNull() ? QString() : v.paraString();
}

// Null is ruled out before the conversion, so a day without movement counts the same as a sum of
// zero.
bool presenteENaoZero(const Variant& v)
{
    return !v.ehNull() && v.paraDouble() != 0;
}

QString valorUnitario(double v)
{
    return FormatoBR::numero(v, QStringLiteral("###,###,##0.000"));
}

QString quantidade(double v)
{
    return FormatoBR::numero(v, QStringLiteral("###,##0.000"));
}

// What one row books; none when its condition fails.
struct Partida {
    int32_t conta;
    // Signed by its effect on the result: interest received is booked as positive, discounts as
    // negative.
    Currency valor;
    QString historico;
};
using Lancamento = std::optional<Partida>;

Lancamento lancamento(int32_t conta, const Currency& valor, const QString& historico)
{
    return Partida{conta, valor, historico};
}

// Orders 1 to 3: the day's sum of one column, signed, on a company account.
Lancamento somaDoDia(const db::Recordset& rs, const char* coluna, int32_t conta, const char* historico, int sinal)
{
    // A sum of 12.50 with sign -1 is booked as -12.50. A Null or zero sum books nothing, which
    // keeps empty entries out of the ledger.
    const Variant soma = campo(rs, coluna);
    if (!presenteENaoZero(soma))
        return std::nullopt;
    const Currency valor = soma.paraCurrency();
    // Decoded as UTF-8 because some of these histories carry accented letters, which the Latin-1
    // conversion used for column names would garble.
    return lancamento(conta, sinal < 0 ? -valor : valor, QString::fromUtf8(historico));
}

// The insolvency histories: the receivable, its origin and its customer.
QString inadimplencia(const db::Recordset& rs, const char* inicio, const char* origem)
{
    // Receivable 57 with an origin reads like "INAD.CONTA:57, ORIGEM:CHEQUE, CL.:" and the
    // customer's name. The origin is left out when its code is Null or not above zero.
    QString h = QLatin1String(inicio) + QString::number(campo(rs, "Cd_ContaAReceber").paraLong());
    const Variant recebimentoOrigem = campo(rs, "Cd_RecebimentoOrigem");
    if (!recebimentoOrigem.ehNull() && recebimentoOrigem.paraLong() > 0)
        h += QLatin1String(origem) + texto(rs, "Nm_TipoRecebimento");
    return h + QStringLiteral(", CL.:") + texto(rs, "Nm_Pessoa");
}

// A receivable of which nothing was paid has a Null sum: it is a loss of
// its whole debit, and it hides no other row.
Lancamento contaInsolvente(const db::Recordset& rs, const VOEmpresaUsuaria& e)
{
    const Variant debito = campo(rs, "Vl_Debito");
    const Variant amortizado = campo(rs, "SomaDeVl_Amortizacao");
    if (debito.ehNull())
        return std::nullopt;
    const Currency pago = amortizado.ehNull() ? Currency() : amortizado.paraCurrency();
    // A debit paid in full is no loss. With a debit of 100 and 30 paid, the entry is 30 - 100 =
    // -70.
    if (pago == debito.paraCurrency())
        return std::nullopt;
    return lancamento(e.Cd_ContaContabilInadiplencia, pago - debito.paraCurrency(),
                      inadimplencia(rs, "INAD.CONTA:", ", ORIGEM:"));
}

// Booked as positive on the same account as the losses of contaInsolvente, so money recovered
// later offsets the loss entered before.
Lancamento inadimplenciaRecuperada(const db::Recordset& rs, const VOEmpresaUsuaria& e)
{
    const Variant amortizado = campo(rs, "SomaDeVl_Amortizacao");
    if (!presenteENaoZero(amortizado))
        return std::nullopt;
    return lancamento(e.Cd_ContaContabilInadiplencia, amortizado.paraCurrency(),
                      inadimplencia(rs, "INAD.REC CONTA:", ", ORIG.DE:"));
}

// The margin of a sale or return group in double precision; none when a
// figure is missing.
std::optional<double> margem(const db::Recordset& rs)
{
    const Variant q = campo(rs, "SomaDeQt_Unidade");
    const Variant unitario = campo(rs, "Vl_Unitario");
    const Variant custo = campo(rs, "Vl_CustoMedio");
    if (q.ehNull() || unitario.ehNull() || custo.ehNull())
        return std::nullopt;
    // Ten units sold at 5.00 with an average cost of 4.20 give a margin of 8.00; selling below
    // cost gives a negative one.
    return q.paraDouble() * (unitario.paraDouble() - custo.paraDouble());
}

// Spells out the calculation, price less cost equals margin, times quantity. It converts the
// figures without a Null test, so it may be called only after margem has returned a value.
QString historicoDeVenda(const db::Recordset& rs, const char* inicio)
{
    const double unitario = campo(rs, "Vl_Unitario").paraDouble();
    const double custo = campo(rs, "Vl_CustoMedio").paraDouble();
    return QLatin1String(inicio) + QStringLiteral("(PV:") + valorUnitario(unitario) + QStringLiteral(" - CM:") +
           valorUnitario(custo) + QStringLiteral(" = MC:") + valorUnitario(unitario - custo) + QStringLiteral(" * QT:") +
           quantidade(campo(rs, "SomaDeQt_Unidade").paraDouble()) + QStringLiteral(") ") +
           texto(rs, "Nm_Produto").trimmed();
}

// A product without a margin account fails the step as a Null would, but
// its message names the product and what the manager fills in; `movimento`
// says how the product moved on the day ("vendido", "devolvido").
int32_t contaDaMargem(const db::Recordset& rs, const char* movimento)
{
    // Reached only once there is a margin to book: a product without an account whose margin is
    // zero does not stop the closing.
    const Variant conta = campo(rs, "Cd_ContaMargemContribuicao");
    if (!conta.ehNull())
        return conta.paraLong();
    // The stock ledger's rows name a registered product (its foreign key).
    const QString descricao =
        QStringLiteral("O produto %1, %2 no dia, não tem conta margem contribuição: informe a \"Conta Margem "
                       "Contrib.\" do produto em Cadastro › Produto / Serviço e feche o dia novamente.")
            .arg(texto(rs, "Nm_Produto").trimmed(), QLatin1String(movimento));
    throw Erro(ErroNumero::UsoInvalidoDeNull, descricao, QString());
}

Lancamento margemDeContribuicao(const db::Recordset& rs, const VOEmpresaUsuaria&)
{
    const std::optional<double> m = margem(rs);
    if (!m || *m == 0)
        return std::nullopt;
    // Rounded to cents here, so that a margin such as 0.004 is dropped by the next test instead of
    // being booked as 0.00.
    const Currency arredondada = Currency::deDouble(*m, 2);
    if (arredondada == Currency())
        return std::nullopt;
    return lancamento(contaDaMargem(rs, "vendido"), arredondada, historicoDeVenda(rs, "VENDA "));
}

// Left to the entry's rounding to cents: a return below half a cent books 0.00.
Lancamento devolucaoDeVendas(const db::Recordset& rs, const VOEmpresaUsuaria&)
{
    const std::optional<double> m = margem(rs);
    if (!m || *m == 0)
        return std::nullopt;
    // The sign is turned because a return takes back the margin of the sale: a margin of 8.00 is
    // booked as -8.00, and the return of goods sold at a loss as a positive amount.
    return lancamento(contaDaMargem(rs, "devolvido"), -Currency::deDouble(*m), historicoDeVenda(rs, "DEV.VENDA "));
}

Lancamento perdasESobras(const db::Recordset& rs, const VOEmpresaUsuaria& e)
{
    const Variant q = campo(rs, "SomaDeQt_Unidade");
    const Variant custo = campo(rs, "Vl_CustoMedio");
    if (q.ehNull() || custo.ehNull())
        return std::nullopt;
    const double valor = q.paraDouble() * custo.paraDouble();
    // Written as a negation so that a value that is not a number is turned away together with zero
    // and negative ones.
    if (!(valor > 0))
        return std::nullopt;
    // Type 11 marks a surplus and each other type is booked as a loss. Twenty units at a cost of
    // 4.20 make 84.00, entered as +84.00 or -84.00 on the same account.
    const bool sobra = campo(rs, "No_Tipo").paraLong() == 11;
    const QString historico = QLatin1String(sobra ? "SOBRAS " : "PERDAS ") + QStringLiteral("(CM:") +
                              valorUnitario(custo.paraDouble()) + QStringLiteral(" * QT:") +
                              quantidade(q.paraDouble()) + QStringLiteral(") ") + texto(rs, "Nm_Produto").trimmed();
    const Currency montante = Currency::deDouble(valor);
    return lancamento(e.Cd_ContaPerdaEvaporacao, sobra ? montante : -montante, historico);
}

// The one row function with no condition: each row it is given is booked, even one with an amount
// of zero.
Lancamento despesa(const db::Recordset& rs, const VOEmpresaUsuaria&)
{
    QString historico = texto(rs, "Nm_Despesa");
    const QString fornecedor = texto(rs, "Nm_Pessoa");
    // A supplier's name takes the place of the expense's name. Supplier "X", invoice 12 and
    // complement "FRETE" give "X-NF:12-FRETE."; the parts that are missing are left out, but the
    // final full stop stays.
    if (!fornecedor.isEmpty())
        historico = fornecedor.trimmed() + QLatin1Char('-');
    const Variant nota = campo(rs, "No_Nota");
    if (!nota.ehNull() && nota.paraLong() > 0)
        historico += QStringLiteral("NF:") + QString::number(nota.paraLong()) + QLatin1Char('-');
    const QString complemento = texto(rs, "Nm_HistoricoComplementar");
    if (!complemento.isEmpty())
        historico += complemento.trimmed();
    historico += QLatin1Char('.');
    const Currency valor = campo(rs, "Vl_Lancamento").paraCurrency();
    return lancamento(campo(rs, "Cd_ContaContabil").paraLong(), -valor, historico);
}

Lancamento jurosRecebidos(const db::Recordset& rs, const VOEmpresaUsuaria& e)
{
    return somaDoDia(rs, "SomaDeVl_JurosRec", e.Cd_ContaContJurosRecebidos, "JUROS RECEBIDOS CLIENTES DIVERSOS", 1);
}

Lancamento acrescimoFaturamento(const db::Recordset& rs, const VOEmpresaUsuaria& e)
{
    return somaDoDia(rs, "SomaDeVl_AcrPag", e.Cd_ContaContAcreFatura, "ACRÉSCIMO NO FATURAMENTO CLIENTES DIVERSOS", 1);
}

// The only one of the three daily sums booked with its sign turned, since a discount lowers the
// result.
Lancamento descontoFaturamento(const db::Recordset& rs, const VOEmpresaUsuaria& e)
{
    return somaDoDia(rs, "SomaDeVl_DesPag", e.Cd_ContaContDesFatura, "DESCONTO NO FATURAMENTO CLIENTES DIVERSOS", -1);
}

// This function and the next share one signature so that somarNivel can take either; they differ
// in how many level codes pick out the account group.
db::Recordset somaDoNivel1(DALFecDiario& dal, const db::Recordset& conta)
{
    return dal.Rs_SomaContasNivel1(campo(conta, "Cd_Nivel1").paraByte());
}

// Passes both codes, so the sum is asked for by the pair and not by the second level alone.
db::Recordset somaDoNivel2(DALFecDiario& dal, const db::Recordset& conta)
{
    return dal.Rs_SomaContasNivel2(campo(conta, "Cd_Nivel1").paraByte(), campo(conta, "Cd_Nivel2").paraByte());
}

}  // namespace

// One row of the step table. The entries are filled by position, so a field added or moved here
// must be followed in the table; the two neighbouring flags are both bool, and swapping them would
// still compile.
struct ApuracaoDoResultado::PassoDeLancamento {
    const char* nome;
    // Takes no arguments, so whatever narrows the query must already be set in the data access
    // object.
    db::Recordset (DALFecDiario::*consulta)();
    // Stored on each entry the step books. It is written out for each step rather than taken from
    // the table position, and 9 is not used.
    uint8_t ordem;
    // Only the first row is read.
    bool umaLinha;
    // Runs only under the company's insolvency option.
    bool soComInadimplencia;
    // Returning none skips the row without ending the step.
    Lancamento (*linha)(const db::Recordset&, const VOEmpresaUsuaria&);
};

namespace {

using Passo = ApuracaoDoResultado::PassoDeLancamento;

// The steps run in the order listed. A new kind of entry needs a query, a row function and a line
// here; the loop in ApurarResultado picks it up without further change.
const Passo passosDeLancamento[] = {
    {"IncluirVl_JurosRecLanContaContabil", &DALFecDiario::Rs_JurosRecebidos, 1, true, false, jurosRecebidos},
    {"IncluirVl_AcrFatLanContaContabil", &DALFecDiario::Rs_AcrescimentoFaturamento, 2, true, false,
     acrescimoFaturamento},
    {"IncluirVl_DesFatLanContaContabil", &DALFecDiario::Rs_DescontoFaturamento, 3, true, false, descontoFaturamento},
    {"IncluirVl_ContasInsLanContaContabil", &DALFecDiario::Rs_ContasInsolventes, 4, false, true, contaInsolvente},
    {"IncluirVl_inadiplenciaRecLanContaContabil", &DALFecDiario::Rs_InadiplenciaRecuperada, 5, false, true,
     inadimplenciaRecuperada},
    {"IncluirVl_MargemContribuicaoContaContabil", &DALFecDiario::Rs_MargemContribuicao, 6, false, false,
     margemDeContribuicao},
    {"IncluirVl_DevVendasLanContaContabil", &DALFecDiario::Rs_DevolucaoDeVendas, 7, false, false, devolucaoDeVendas},
    {"IncluirVl_PerdaESobrasCombLanContaContabil", &DALFecDiario::Rs_PerdasESobrasCombustiveis, 8, false, false,
     perdasESobras},
    {"IncluirVl_DespesaLanContaContabil", &DALFecDiario::Rs_Despesas, 10, false, false, despesa},
};

}  // namespace

ApuracaoDoResultado::ApuracaoDoResultado(BOSistema& sistema, DALFecDiario& dal) : m_sistema(sistema), m_dal(dal) {}

// Hands back whatever the body returns. Calls nest: a booking step runs inside the guard of
// ApurarResultado, so an error passes through the inner guard first and then the outer one.
template <class F> auto ApuracaoDoResultado::passo(const char* nome, F&& corpo) -> decltype(corpo())
{
    return protegerMembroBO(&m_sistema, classe, nome, std::forward<F>(corpo));
}

// Keeps the connection open for one operation only. A recordset returned from here is therefore
// read after its connection was closed, and its rows must stay available without it.
template <class F> auto ApuracaoDoResultado::noColchete(const char* nome, F&& corpo) -> decltype(corpo())
{
    m_sistema.AbrirConexao(rotulo(nome));
    // A void result cannot be kept in a variable, so that case has its own branch. In the other
    // one the result is stored first, so that the connection closes before it is returned.
    if constexpr (std::is_void_v<decltype(corpo())>) {
        corpo();
        m_sistema.FecharConexao(rotulo(nome));
    } else {
        auto resultado = corpo();
        m_sistema.FecharConexao(rotulo(nome));
        return resultado;
    }
}

const VOEmpresaUsuaria& ApuracaoDoResultado::empresa() const
{
    return m_sistema.ObBOEmpresaUsuaria().ObVO();
}

// Every step returns True or raises, so the run does too and never
// writes a text of its own.
bool ApuracaoDoResultado::ApurarResultado()
{
    return passo("ApurarResultado", [&] {
        // Must come before the bookings: run after them it could remove the new entries, and left
        // out, a second closing of the same day would book everything twice.
        ExcluirTodosLancamentosIncFecDiario();
        PontoDeParada::aqui("ApuracaoDoResultado.ApurarResultado.removidos");
        // The insolvency steps are passed over when the company's option is off, yet the deletion
        // above has already run, so switching the option off also clears their earlier entries
        // when a day is closed again.
        for (const Passo& p : passosDeLancamento)
            if (!p.soComInadimplencia || empresa().Ic_LancarInadiplenciaPerdidaNoFechamentoDiario)
                lancar(p);
        // Comes last because the month's totals have to include the entries just booked for its
        // final day.
        return IncluirResultadoConsolidado();
    });
}

bool ApuracaoDoResultado::ExcluirTodosLancamentosIncFecDiario()
{
    const char* nome = "ExcluirTodosLancamentosIncFecDiario";
    return passo(nome, [&] {
        // The list is read in full first; each deletion then runs under a connection of its own.
        db::Recordset rs = noColchete(nome, [&] { return m_dal.Rs_TodosLancamentosIncFecDiario(); });
        BOLanContaContabil lancamento;
        lancamento.setObBOSistema(&m_sistema);
        for (; !rs.Eof(); rs.MoveNext()) {
            // Company and entry number together pick out the entry to delete, and both are set
            // again for each row on the one reused object.
            lancamento.ObVO().Cd_PessoaUsuaria = empresa().Cd_PessoaUsuaria();
            lancamento.ObVO().No_Lancamento = campo(rs, "No_Lancamento").paraLong();
            noColchete(nome, [&] { lancamento.Excluir(); });
        }
        return true;
    });
}

// Every row stands by its own condition: a first row with nothing to book
// hides none of the others.
bool ApuracaoDoResultado::lancar(const PassoDeLancamento& p)
{
    return passo(p.nome, [&] {
        db::Recordset rs = noColchete(p.nome, [&] { return (m_dal.*p.consulta)(); });
        BOLanContaContabil lancamento;
        lancamento.setObBOSistema(&m_sistema);
        // For a single-row step the loop ends after the first row, even if that row books nothing:
        // `continue` still runs the increment part, which clears `primeira`.
        for (bool primeira = true; !rs.Eof() && (primeira || !p.umaLinha); rs.MoveNext(), primeira = false) {
            const Lancamento l = p.linha(rs, empresa());
            if (!l)
                continue;
            VOLanContaContabil& vo = lancamento.ObVO();
            vo.Cd_PessoaUsuaria = empresa().Cd_PessoaUsuaria();
            vo.Cd_ContaContabil = l->conta;
            // Dated with the day being closed, not with the moment of the run, so a late closing
            // still lands on its own day.
            vo.Dt_Lancamento = m_dal.ObVO().Dt_FecDiario;
            vo.Nm_Historico = l->historico;
            vo.Vl_Lancamento = l->valor;
            // Marks the entry as made by the daily closing, which sets it apart from entries made
            // by hand.
            vo.Fl_IncluidoPorFecDiario = true;
            vo.No_OrdemLancFecDiario = p.ordem;
            noColchete(p.nome, [&] { lancamento.Incluir(); });
        }
        return true;
    });
}

bool ApuracaoDoResultado::IncluirResultadoConsolidado()
{
    const char* nome = "IncluirResultadoConsolidado";
    return passo(nome, [&] {
        const QDate d = m_dal.ObVO().Dt_FecDiario.date();
        // Goes on only when the next day falls in another month: 28 February 2023 passes because
        // the next day is 1 March, while in 2024 the 28th stops here and the 29th passes. Stopping
        // still counts as success.
        if (d.addDays(1).month() == d.month())
            return true;
        db::Recordset rs = noColchete(nome, [&] { return m_dal.Rs_DespesasTotalizadasNoMes(); });
        BOLanContaContabilConsolidado consolidado;
        consolidado.setObBOSistema(&m_sistema);
        if (rs.RecordCount() == 0)
            return true;
        // Clears the whole month before the inserts below, so that closing the last day again
        // replaces the totals instead of adding a second set.
        noColchete(nome, [&] { consolidado.ExcluirTodosMesAno(d.year(), d.month()); });
        for (; !rs.Eof(); rs.MoveNext()) {
            VOLanContaContabilConsolidado& vo = consolidado.ObVO();
            vo.Cd_PessoaUsuaria = empresa().Cd_PessoaUsuaria();
            vo.Cd_ContaContabil = campo(rs, "Cd_ContaContabil").paraLong();
            vo.No_Ano = d.year();
            vo.No_Mes = d.month();
            vo.Vl_Resultado = campo(rs, "SomaDeVl_Lancamento").paraCurrency();
            noColchete(nome, [&] { consolidado.Incluir(); });
        }
        // The level totals come after the account rows because they add up the consolidated
        // results that the loop has just stored.
        IncluirSomaResultadoConsolidadoNivel1();
        IncluirSomaResultadoConsolidadoNivel2();
        return true;
    });
}

bool ApuracaoDoResultado::IncluirSomaResultadoConsolidadoNivel1()
{
    return somarNivel("IncluirSomaResultadoConsolidadoNivel1", &DALFecDiario::Rs_ContasNivel1, somaDoNivel1);
}

bool ApuracaoDoResultado::IncluirSomaResultadoConsolidadoNivel2()
{
    return somarNivel("IncluirSomaResultadoConsolidadoNivel2", &DALFecDiario::Rs_ContasNivel2, somaDoNivel2);
}

// Shared by both levels: `contas` lists the accounts that receive a total and `soma` fetches the
// total for one of them, reading its level codes from the current row.
bool ApuracaoDoResultado::somarNivel(const char* nome, db::Recordset (DALFecDiario::*contas)(),
                                     db::Recordset (*soma)(DALFecDiario&, const db::Recordset&))
{
    return passo(nome, [&] {
        db::Recordset rs = noColchete(nome, [&] { return (m_dal.*contas)(); });
        BOLanContaContabilConsolidado consolidado;
        consolidado.setObBOSistema(&m_sistema);
        const QDate d = m_dal.ObVO().Dt_FecDiario.date();
        for (; !rs.Eof(); rs.MoveNext()) {
            const db::Recordset somas = noColchete(nome, [&] { return soma(m_dal, rs); });
            // Read without testing for an end of rows, so the sum query has to return a row even
            // when it added up nothing; its total is then Null.
            const Variant total = campo(somas, "SomaDeVl_Resultado");
            VOLanContaContabilConsolidado& vo = consolidado.ObVO();
            // The same record serves each account. Without this reset, an account with a Null
            // total would be saved with the amount of the account before it.
            vo.Default();
            vo.Cd_PessoaUsuaria = empresa().Cd_PessoaUsuaria();
            vo.Cd_ContaContabil = campo(rs, "Cd_ContaContabil").paraLong();
            vo.No_Ano = d.year();
            vo.No_Mes = d.month();
            if (!total.ehNull())
                vo.Vl_Resultado = total.paraCurrency();
            // Uses Salvar where the account rows use Incluir.
            noColchete(nome, [&] { consolidado.Salvar(); });
        }
        return true;
    });
}
