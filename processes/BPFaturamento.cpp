/*
 * Turns a customer's credit coupons into one receivable and, where the company's settings ask for
 * it, an invoice drawn from that receivable. Faturar bills by date and FaturamentoSeletivo bills a
 * chosen list; both open the connection, start a transaction, read the customer, create the
 * receivable and end in concluir. The steps pass their data through m_cliente, m_conta and m_nota,
 * so their order matters: the customer before the receivable, the receivable before the invoice.
 * setObBOSistema must be called first.
 */
#include "BPFaturamento.h"

#include "Andamento.h"
#include "BOCliente.h"
#include "BOContaAReceber.h"
#include "BOCupomFiscal.h"
#include "BOCidade.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemNotaSaida.h"
#include "BOLogradouro.h"
#include "BONaturezaProduto.h"
#include "BONotaSaida.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "DALModulo.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "PontoDeParada.h"
#include "Relogio.h"
#include "VOCliente.h"
#include "VOContaAReceber.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VONotaSaida.h"
#include "VOSistema.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace {

constexpr const char* Classe = "BPFaturamento";

// Gives, for instance, "BPFaturamento.Faturar". The connection is opened and closed under the same
// label.
QString rotulo(const char* membro)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(Classe), QLatin1String(membro));
}

// The current day with its time removed, so it compares evenly with due dates.
QDateTime hoje()
{
    return Data::semHora(Relogio::atual().agora());
}

// A rate in percent of an amount, worked out in double precision.
Currency taxaDe(const Currency& taxa, const Currency& valor)
{
    // A rate of 2.5 on 200.00 gives 5.00.
    return Currency::deDouble(taxa.paraDouble() * (valor.paraDouble() / 100));
}

}  // namespace

BPFaturamento::BPFaturamento()
    : m_empresa(std::make_shared<BOEmpresaUsuaria>()), m_cliente(std::make_shared<BOCliente>()),
      m_conta(std::make_unique<BOContaAReceber>()), m_nota(std::make_unique<BONotaSaida>())
{
    // The receivable shares this very customer object, so whatever lerCliente reads is also what
    // m_conta sees.
    m_conta->setObBOCliente(m_cliente);
}

BPFaturamento::~BPFaturamento() = default;

// Hands the system on to each helper object as well as the data layer. Null is accepted here, and
// sistema() raises once it is needed.
void BPFaturamento::setObBOSistema(BOSistema* sistema)
{
    m_dal.setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
    m_sistema = sistema;
    m_empresa->setObBOSistema(sistema);
    m_cliente->setObBOSistema(sistema);
    m_conta->setObBOSistema(sistema);
    m_nota->setObBOSistema(sistema);
}

// The object is taken as it comes: it receives the system only from a later setObBOSistema. The
// billing steps read the company through empresa(), which asks the system and not this object.
void BPFaturamento::setObBOEmpresaUsuaria(std::shared_ptr<BOEmpresaUsuaria> empresa)
{
    m_empresa = std::move(empresa);
}

// Turns a missing system into a runtime error instead of a null dereference; the billing steps
// reach it through here.
BOSistema& BPFaturamento::sistema() const
{
    if (!m_sistema)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *m_sistema;
}

const VOEmpresaUsuaria& BPFaturamento::empresa() const
{
    return sistema().ObBOEmpresaUsuaria().ObVO();
}

// Accepts any edition kind; the business rules are checked while billing.
bool BPFaturamento::Validar(Tp_EdicaoEnum)
{
    return true;
}

// Like the three queries after it, this only adds the error source and opens no connection itself.
db::Recordset BPFaturamento::CuponsAFaturaRs(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Faturamento)
{
    return relancarComFonte(Classe, "CuponsAFaturaRs",
                            [&] { return m_dal.CuponsAFaturaRs(Cd_PessoaUsuaria, Dt_Faturamento); });
}

db::Recordset BPFaturamento::CuponsAFaturaSeletivoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_Pessoa)
{
    return relancarComFonte(Classe, "CuponsAFaturaSeletivoRs",
                            [&] { return m_dal.CuponsAFaturaSeletivoRs(Cd_PessoaUsuaria, Cd_Pessoa); });
}

db::Recordset BPFaturamento::NotasFiscaisDoFaturamentoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceberInicial,
                                                         int32_t Cd_ContaAReceberFinal)
{
    return relancarComFonte(Classe, "NotasFiscaisDoFaturamentoRs", [&] {
        return m_dal.NotasFiscaisDoFaturamentoRs(Cd_PessoaUsuaria, Cd_ContaAReceberInicial, Cd_ContaAReceberFinal);
    });
}

db::Recordset BPFaturamento::ContaAReceberDoFaturamentoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceberInicial,
                                                          int32_t Cd_ContaAReceberFinal)
{
    return relancarComFonte(Classe, "ContaAReceberDoFaturamentoRs", [&] {
        return m_dal.ContaAReceberDoFaturamentoRs(Cd_PessoaUsuaria, Cd_ContaAReceberInicial, Cd_ContaAReceberFinal);
    });
}

// Default comes before the key, so nothing of a customer read earlier remains. prepararConta
// relies on this having run for the same customer.
void BPFaturamento::lerCliente(int32_t Cd_Cliente)
{
    VOCliente& cliente = m_cliente->ObVO();
    cliente.Default();
    cliente.Cd_PessoaUsuaria = empresa().Cd_PessoaUsuaria();
    cliente.setCd_Cliente(Cd_Cliente);
    m_cliente->Consultar(false, false);
}

// Returns the code of the receivable, or 0 when the coupons could not be marked. The invoice mode
// comes from the argument, unlike FaturamentoSeletivo, which takes it from the customer's record.
int32_t BPFaturamento::Faturar(int32_t Cd_Cliente, const QDateTime& Dt_Faturamento, const QDateTime& Dt_Vencimento,
                               uint8_t Tp_ImpNf, int32_t Cd_Funcionario, const Currency& Vl_Debito)
{
    return relancarComFonte(Classe, "Faturar", [&] {
        sistema().AbrirConexao(rotulo("Faturar"));
        lerCliente(Cd_Cliente);
        sistema().ObVO().IniciarTransacao(QStringLiteral("Faturar"));
        const int32_t codigo = GerarContaAReceber(Cd_Cliente, Dt_Faturamento, Dt_Vencimento, Cd_Funcionario, Vl_Debito);
        // The tests go from cheap to costly: the item query in DeveraGerarNotaFiscal runs only
        // with a receivable made and the company's flag set.
        if (codigo != 0 && empresa().Fl_ImpNfFechamento && DeveraGerarNotaFiscal(Tp_ImpNf, codigo))
            GerarNotaFiscalFaturamento(codigo);
        return concluir("Faturar", codigo);
    });
}

// Code 0 cancels the transaction and any other code commits it. membro must be the name given to
// IniciarTransacao and, through rotulo, to AbrirConexao. The connection is closed only after the
// transaction has ended.
int32_t BPFaturamento::concluir(const char* membro, int32_t codigo)
{
    VOSistema& vo = sistema().ObVO();
    const QString transacao = QLatin1String(membro);
    if (codigo != 0)
        vo.GravarTransacao(transacao);
    else
        vo.CancelarTransacao(transacao);
    sistema().FecharConexao(rotulo(membro));
    return codigo;
}

// The receivable is stored first with the caller's amount because the coupons need its code; the
// debit is then corrected from the coupons that really took that code.
int32_t BPFaturamento::GerarContaAReceber(int32_t Cd_Cliente, const QDateTime& Dt_Faturamento,
                                          const QDateTime& Dt_Vencimento, int32_t Cd_Funcionario,
                                          const Currency& Vl_Debito)
{
    return relancarComFonte(Classe, "GerarContaAReceber", [&]() -> int32_t {
        // The issue date never falls after the due date: a bill due five days ago is issued on
        // that day, one due next week is issued today.
        prepararConta(Cd_Cliente, std::min(Dt_Vencimento, hoje()), Dt_Vencimento, Cd_Funcionario, Vl_Debito);
        m_conta->Incluir();
        VOContaAReceber& conta = m_conta->ObVO();
        // Read after Incluir, since prepararConta resets the record and does not set a code.
        const int32_t codigo = conta.Cd_ContaAReceber;
        const int32_t Cd_PessoaUsuaria = empresa().Cd_PessoaUsuaria();
        // A false becomes code 0, and concluir then cancels the transaction with the receivable
        // just included.
        if (!m_dal.MudarCupomPendenteParaFaturado(Cd_PessoaUsuaria, Cd_Cliente, codigo, Dt_Faturamento, Dt_Vencimento,
                                                  Cd_Funcionario))
            return 0;
        // No coupon carrying the receivable means the group was billed by
        // another station meanwhile, or its dates changed.
        const Currency total = m_dal.BuscarTotalDosCuponsDaConta(Cd_PessoaUsuaria, codigo);
        if (total == Currency())
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Erro na coferencia entre o valor da conta a receber e a soma a partir dos "
                                      "cupons, não encontrado nenhum cupom para a conta:%1")
                           .arg(codigo),
                       QStringLiteral(" -> %1, ").arg(rotulo("GerarContaAReceber")));
        // Only the debit changes: the row as stored keeps its day and cents.
        if (total != conta.Vl_Debito) {
            // The copy in memory is changed along with the row, because GerarNotaFiscalFaturamento
            // takes the invoice totals from it.
            conta.Vl_Debito = total;
            m_dal.AlterarDebitoDaConta(Cd_PessoaUsuaria, codigo, total);
        }
        return codigo;
    });
}

// Bills exactly the coupons in the list. It shares the frame of Faturar: one transaction, with
// concluir deciding by the code.
int32_t BPFaturamento::FaturamentoSeletivo(int32_t Cd_Cliente,
                                           const std::vector<std::shared_ptr<BOCupomFiscal>>& ColCuponsAFaturar,
                                           int32_t Cd_Funcionario)
{
    return relancarComFonte(Classe, "FaturamentoSeletivo", [&] {
        sistema().AbrirConexao(rotulo("FaturamentoSeletivo"));
        sistema().ObVO().IniciarTransacao(QStringLiteral("FaturamentoSeletivo"));
        lerCliente(Cd_Cliente);
        const int32_t codigo = GerarContaAReceberSeletivo(Cd_Cliente, ColCuponsAFaturar, Cd_Funcionario);
        // By the customer's mode alone: an invoice even without a line.
        if (codigo != 0 && empresa().Fl_ImpNfFechamento && m_cliente->ObVO().No_TipoEnvioNF == Tp_ImpNfEnumNaFatura)
            GerarNotaFiscalFaturamento(codigo);
        return concluir("FaturamentoSeletivo", codigo);
    });
}

// All coupons are read before the receivable is made, since its amount and due date come from
// them. They are marked only afterwards, when its code exists.
int32_t BPFaturamento::GerarContaAReceberSeletivo(int32_t Cd_Cliente,
                                                  const std::vector<std::shared_ptr<BOCupomFiscal>>& ColCuponsAFaturar,
                                                  int32_t Cd_Funcionario)
{
    return relancarComFonte(Classe, "GerarContaAReceberSeletivo", [&] {
        const Escolha escolha = lerEscolha(ColCuponsAFaturar);
        // Due on the latest due date among the coupons, but not before today: dates three days ago
        // and five days ahead give the latter, while past dates alone give today.
        prepararConta(Cd_Cliente, hoje(), std::max(escolha.ultimoVencimento, hoje()), Cd_Funcionario, escolha.total);
        m_conta->Incluir();
        marcarEscolha(Cd_Cliente, ColCuponsAFaturar, Cd_Funcionario, escolha.ultimoFechamento);
        return m_conta->ObVO().Cd_ContaAReceber;
    });
}

// Reads each coupon afresh, and marcarEscolha later uses the same objects, so this must run first.
// The list must hold no null pointer. An empty list gives a zero total and both dates at
// Data::zero().
BPFaturamento::Escolha BPFaturamento::lerEscolha(const std::vector<std::shared_ptr<BOCupomFiscal>>& ColCuponsAFaturar)
{
    Escolha escolha{Currency(), Data::zero(), Data::zero()};
    for (const auto& cupom : ColCuponsAFaturar) {
        const VOCupomFiscal& vo = cupom->Consultar(false);
        escolha.total += vo.Vl_TotalLiquido;
        escolha.ultimoVencimento = std::max(escolha.ultimoVencimento, vo.Dt_Vencimento);
        escolha.ultimoFechamento = std::max(escolha.ultimoFechamento, vo.Dt_Fechamento);
    }
    return escolha;
}

// Marks the coupons one by one with the code and due date of the receivable in m_conta, which must
// already be included.
void BPFaturamento::marcarEscolha(int32_t Cd_Cliente,
                                  const std::vector<std::shared_ptr<BOCupomFiscal>>& ColCuponsAFaturar,
                                  int32_t Cd_Funcionario, const QDateTime& ultimoFechamento)
{
    const VOContaAReceber& conta = m_conta->ObVO();
    const std::unique_ptr<Andamento> andamento = Andamento::criar();
    andamento->Show();
    // Hides the window on every way out, including the error for a coupon of another customer.
    const auto esconder = qScopeGuard([&] { andamento->Hide(); });
    const auto quantidade = static_cast<int>(ColCuponsAFaturar.size());
    for (int i = 0; i < quantidade; ++i) {
        // The first coupon is marked without a progress update. This also keeps the division below
        // from a zero divisor, as i above 0 means at least two coupons.
        if (i > 0) {
            andamento->setCaption(QStringLiteral("Andamento faturamento"));
            andamento->setAcao(QStringLiteral("Faturando"));
            andamento->setProgressoMax(float(quantidade));
            andamento->setProgressoValue(float(i));
            // With 5 coupons, i = 2 gives 2 / 4 = 50 percent and the last one, i = 4, gives 100.
            const double percentual = std::nearbyint(double(i) / (quantidade - 1) * 100);
            andamento->setPercentual(FormatoBR::numero(percentual, QStringLiteral("##0.00")) + QStringLiteral("%"));
            andamento->Refresh();
            Relogio::atual().cederInterface();
        }
        const VOCupomFiscal& cupom = ColCuponsAFaturar[size_t(i)]->ObVO();
        // Tested before the update, so a coupon of another customer is not tied to this
        // receivable.
        if (cupom.Cd_Cliente() != Cd_Cliente)
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Existe cupom fiscal selecionado que não pertence ao cliente do faturamento"),
                       rotulo("GerarContaAReceberSeletivo"));
        m_dal.MudarCupomSelecionadoParaFaturado(cupom, conta.Cd_ContaAReceber, hoje(), Cd_Funcionario,
                                                conta.Dt_Vencimento, ultimoFechamento);
        // Reached once, right after the second coupon is marked; a list of one does not get here.
        if (i == 1)
            PontoDeParada::aqui(pontoDoisCuponsMarcados);
    }
}

// Fills the receivable without storing it; the caller runs Incluir. faturado is the gross amount,
// before the customer's discount and surcharge rates.
void BPFaturamento::prepararConta(int32_t Cd_Cliente, const QDateTime& Dt_Emissao, const QDateTime& Dt_Vencimento,
                                  int32_t Cd_Funcionario, const Currency& faturado)
{
    const VOEmpresaUsuaria& e = empresa();
    const VOCliente& cliente = m_cliente->ObVO();
    VOContaAReceber& conta = m_conta->ObVO();
    // The same record serves each billing, so values of an earlier receivable are cleared first.
    conta.Default();
    conta.Cd_PessoaUsuaria = e.Cd_PessoaUsuaria();
    conta.setCd_Pessoa(Cd_Cliente);
    conta.Cd_CarCob = cliente.Cd_CarCob;
    conta.Dt_Emissao = Dt_Emissao;
    conta.No_SituacaoPagamento = 1;
    conta.setCd_TipoContaAReceber(1);
    conta.Dt_Vencimento = Dt_Vencimento;
    conta.Dt_VencPro = Dt_Vencimento;
    conta.Tx_Mora = e.Tx_Mora;
    conta.Cd_Origem = 10;
    // Set to the gross amount for now, as the base of both rates below.
    conta.Vl_Debito = faturado;
    conta.Vl_DesPag = taxaDe(cliente.Tx_DesPag, conta.Vl_Debito);
    conta.Vl_AcrPag = taxaDe(cliente.Tx_AcrPag, conta.Vl_Debito);
    conta.Dt_Lanc = Relogio::atual().agoraEmSegundos();
    conta.setCd_Funcionario(Cd_Funcionario);
    conta.Ic_EFechamento = true;
    // Replaces the gross amount by the net one: 200.00 with a 2 percent discount and a 1 percent
    // surcharge gives 200 - 4 + 2 = 198.00.
    conta.Vl_Debito = faturado - conta.Vl_DesPag + conta.Vl_AcrPag;
    conta.Vl_Pagamentos = Currency();
    // Must come last: it reads Dt_Vencimento, Dt_VencPro and Dt_Lanc set above.
    datasDeCobranca(conta);
}

// Derives the next collection step, the insolvency date and the credit block date from the due
// dates already in the record.
void BPFaturamento::datasDeCobranca(VOContaAReceber& conta)
{
    const VOEmpresaUsuaria& e = empresa();
    const VOCliente& cliente = m_cliente->ObVO();
    const struct {
        uint8_t ligado;
        uint8_t dias;
        const char* passo;
    } passos[] = {{cliente.Fl_CarCob1, e.Qt_CarCob1, "1"},
                  {cliente.Fl_CarCob2, e.Qt_CarCob2, "2"},
                  {cliente.Fl_CarCob3, e.Qt_CarCob3, "3"}};
    // The first step switched on wins: flags 0, 1, 1 with 5, 10 and 20 days give step "2", ten
    // days after the due date. With none on, both fields stay as Default left them.
    for (const auto& p : passos)
        if (p.ligado == 1) {
            conta.Tp_ProCarCob = QLatin1String(p.passo);
            conta.Dt_ProCarCob = conta.Dt_Vencimento.addDays(p.dias);
            break;
        }
    const QDateTime insolvencia = conta.Dt_VencPro.addDays(e.Qt_DiasConCobIns);
    // A date already past becomes today: a bill due 40 days ago with a 30-day term would fall ten
    // days back.
    conta.Dt_IncInsoluvel = insolvencia < conta.Dt_Lanc ? hoje() : insolvencia;
    // Data::zero() stands for no automatic block.
    conta.Dt_BloqueioCredito =
        cliente.Fl_BloqAutCredito != 0 ? conta.Dt_VencPro.addDays(e.Qt_BloqAutCredito) : Data::zero();
}

// When the company's flag is set, the query is skipped and items are taken as present. Otherwise
// at least one row must exist, under the same false argument that GerarNotaFiscalFaturamento would
// then pass.
bool BPFaturamento::DeveraGerarNotaFiscal(uint8_t Tp_ImpNf, int32_t Cd_ContaAReceber)
{
    return relancarComFonte(Classe, "DeveraGerarNotaFiscal", [&] {
        const VOEmpresaUsuaria& e = empresa();
        const bool comItens =
            e.Fl_EmitirNfServicosDeCupom
            || !m_dal.ItensCompoeNfFaturamentoRs(e.Cd_PessoaUsuaria(), Cd_ContaAReceber, false).Eof();
        return Tp_ImpNf == Tp_ImpNfEnumNaFatura && comItens;
    });
}

// Gives true or raises. The argument selects only the item groups; the rest comes from m_conta,
// which must still hold that same receivable.
bool BPFaturamento::GerarNotaFiscalFaturamento(int32_t Cd_ContaAReceber)
{
    return relancarComFonte(Classe, "GerarNotaFiscalFaturamento", [&] {
        const VOEmpresaUsuaria& e = empresa();
        db::Recordset grupos =
            m_dal.ItensCompoeNfFaturamentoRs(e.Cd_PessoaUsuaria(), Cd_ContaAReceber, e.Fl_EmitirNfServicosDeCupom);
        const VOContaAReceber& conta = m_conta->ObVO();
        // A separate object, so the customer shared with m_conta stays as it was read. Its address
        // supplies the state compared further down.
        BOCliente cliente;
        cliente.setObBOSistema(&sistema());
        cliente.ObVO().Default();
        cliente.ObVO().Cd_PessoaUsuaria = conta.Cd_PessoaUsuaria;
        cliente.ObVO().setCd_Cliente(conta.Cd_Pessoa());
        cliente.Consultar(true, false);

        VONotaSaida& nota = m_nota->ObVO();
        nota.Default();
        nota.Cd_PessoaUsuaria = conta.Cd_PessoaUsuaria;
        nota.setCd_TipoNF(e.Cd_TipoNfFaturamento);
        nota.setCd_Pessoa(conta.Cd_Pessoa());
        nota.Dt_Emissao = hoje();
        nota.Dt_Vencimento = conta.Dt_Vencimento;
        // The three totals start from the debit and are worked over by CalcularValores once the
        // lines are in.
        nota.Vl_Total = conta.Vl_Debito;
        nota.Vl_TotProd = conta.Vl_Debito;
        nota.Vl_TotalLiquido = conta.Vl_Debito;
        nota.Cd_ContaAReceber = conta.Cd_ContaAReceber;
        nota.Hr_Emissao = Relogio::atual().agora().toString(QStringLiteral("HH:mm:ss"));
        nota.Cd_Cfop = QStringLiteral("-");
        nota.Cd_Operacao = OperacaoNotaCupom;
        nota.Fl_FatVariosCupons = true;
        nota.Fl_FatUnicoCupom = false;
        nota.Nm_IdCliente = QStringLiteral("TRIBUTADO PELOS CUPONS FISCAIS");
        nota.Nm_Observacao = cliente.ObVO().Ds_ObservacaoNfFatura;
        // The header is stored before its lines, because each line copies the invoice number from
        // it.
        m_nota->Incluir();

        // A customer of the company's state, or of none known, is sold to
        // within the state.
        const int32_t ufDaEmpresa = sistema().ObBOEmpresaUsuaria().ObBOLogradouro().ObBOCidade().ObVO().Cd_UF();
        const int32_t ufDoCliente = cliente.ObBOLogradouro().ObBOCidade().ObVO().Cd_UF();
        const bool estadual = ufDoCliente == ufDaEmpresa || ufDoCliente == 0;
        // Each group becomes one invoice line, numbered from 1.
        for (int linha = 1; !grupos.Eof(); grupos.MoveNext(), ++linha)
            incluirLinha(grupos, linha, estadual);
        // Runs after the last line, and Alterar then stores the recalculated header.
        m_nota->CalcularValores();
        m_nota->Alterar(false);
        return true;
    });
}

// Adds one line for a group of equal items; m_nota must be included and m_conta must be the
// receivable being invoiced.
void BPFaturamento::incluirLinha(db::Recordset& grupo, int linha, bool estadual)
{
    if (linha > 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
    VOItemCupomFiscal vendido;
    DALModulo::TransferirDadosDeBdParaVO(grupo, vendido);
    const Variant issRetido = grupo.valor(QStringLiteral("Fl_IssRetido"));
    // A null flag counts as not withheld.
    const bool Fl_IssRetido = !issRetido.ehNull() && issRetido.paraBoolean();
    const VOContaAReceber& conta = m_conta->ObVO();
    // The amount sold is looked up by the whole group key (product, price and tax fields), so
    // groups that differ in just one of them stay apart.
    const Currency valor = m_dal.ValorVendidoDoItem(conta.Cd_PessoaUsuaria, conta.Cd_ContaAReceber,
                                                    vendido.Cd_Produto(), vendido.Vl_UnitVenda,
                                                    vendido.No_SitTributaria, vendido.Tx_Icms, Fl_IssRetido,
                                                    vendido.Tx_BaseCalculo, vendido.No_TribIcms);
    // Division of doubles by zero would give infinity without an error, so a zero price is refused
    // explicitly.
    if (vendido.Vl_UnitVenda == Currency())
        throw Erro::doRuntime(ErroNumero::DivisaoPorZero);

    const VONotaSaida& nota = m_nota->ObVO();
    BOItemNotaSaida& bo = m_nota->ObBOItemNotaSaida();
    VOItemNotaSaida& item = bo.ObVO();
    item.Cd_PessoaUsuaria = nota.Cd_PessoaUsuaria;
    item.setCd_TipoNF(nota.Cd_TipoNF());
    item.No_Nota = nota.No_Nota;
    item.No_Item = static_cast<uint8_t>(linha);
    item.setCd_Produto(vendido.Cd_Produto());
    // The quantity is derived from the amount, so that quantity times price leads back to it:
    // 150.00 at 2.50 gives 60.
    item.Qt_Unidade = valor.paraDouble() / vendido.Vl_UnitVenda.paraDouble();
    item.Vl_UnitVenda = vendido.Vl_UnitVenda;
    item.No_SitTributaria = vendido.No_SitTributaria;
    item.Tx_Icms = vendido.Tx_Icms;
    item.Fl_IssRetido = Fl_IssRetido;
    item.Tx_BaseCalculo = vendido.Tx_BaseCalculo;
    item.No_TribIcms = vendido.No_TribIcms;
    const VONaturezaProduto& natureza = bo.ObBOProduto().ObBONaturezaProduto().ObVO();
    // estadual must pick the same side for both codes, so that the second belongs to the CFOP
    // chosen here.
    item.Cd_CfopItem = estadual ? natureza.Cd_CFOPNotaCupomEstadual : natureza.Cd_CFOPNotaCupomInterestadual;
    item.Cd_CompCFOP = estadual ? natureza.Cd_CompCFOPNotaCupomEstadual : natureza.Cd_CompCFOPNotaCupomInterestadual;
    // The item object is reused from line to line, so these links are zeroed each time.
    item.Cd_SisTubulacao = 0;
    item.Cd_LancamentoCardex = 0;
    item.Cd_Abastecimento = 0;
    bo.Incluir();
}
