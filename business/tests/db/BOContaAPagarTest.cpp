/*
 * Checks the rules and the storage of payables: the typed boleto line against bank, due date and
 * value, the totals of payments, repeated documents, and the links to invoices and expenses. The
 * rule table starts from a payable that passes, changes it in one respect and lists the failures
 * expected. The other tests use preencher(), which drops the typed line, and compare the record or
 * the tables after the call. The last one lets two processes insert at once to check that their
 * numbers differ.
 */
#include "FinancasDeTeste.h"

#include "BOContaAPagar.h"
#include "BOContaAPagarDeDespesa.h"
#include "BOContaAPagarDeNotaEntrada.h"
#include "BOEmpresaUsuaria.h"
#include "PassoMorto.h"

#include <functional>

namespace {

using teste::erroDe;
using teste::esperarValidacao;

// These texts begin at the parenthesis because the number before it depends on how many failures
// precede them. The cases list them in the order in which the message gives them.
const QString fornecedorInvalido = QStringLiteral(") Fornecedor inválido");
const QString semBanco = QStringLiteral(") Para cobrança bancária é obrigatório informar o banco");
const QString bancoDiverge = QStringLiteral(") O banco informado não confere com o obtido através do código de barras");
const QString vencimentoDiverge =
    QStringLiteral(") Data de vencimento informada não confere com a obtida através do código de barras");
const QString semDebito = QStringLiteral(") Valor do débito não informado");
const QString valorDiverge =
    QStringLiteral(") O Valor do débito informado não confere com a obtido através do código de barras");
const QString moraAlta = QStringLiteral(") O Valor da mora diária deve ser menor que o valor do débito");
const QString multaAlta = QStringLiteral(") O Valor da multa deve ser menor que o valor do débito");
const QString debitoNegativo = QStringLiteral(") O valor do débito inválido, informe valor maior que zero");
const QString pagamentoSuperior = QStringLiteral(") Pagamento superior ao valor do débito");
const QString travaDaNota = QStringLiteral(
    ") Conta referente a nota de entrada, nesse caso a alteração só é permitida a partir da nota fiscal de origem");
const QString travaDaDespesa = QStringLiteral(
    ") Conta referente a despesa, nesse caso a alteração só é permitida a partir da nota fiscal de origem");

// A boleto's typed line: bank, 30 filler digits, the due-date factor and
// the value in cents.
QString linha(const char* banco, const char* fator, const char* valor)
{
    // 3 + 30 + 4 + 10 = 47 digits. The filler is not what the rules compare, so the cases vary
    // just the three other parts.
    return QLatin1String(banco) + QStringLiteral("9").repeated(30) + QLatin1String(fator) + QLatin1String(valor);
}

// Takes day, month, year, as the dates are written in the messages, and turns them round for
// QDate.
QDateTime dia(int d, int m, int a)
{
    return Data::civil(QDate(a, m, d));
}

// One rule case: the change made to the base payable and the failures it must cause. An empty list
// means the payable passes.
struct Caso {
    const char* nome;
    std::function<void(VOContaAPagar&)> mudar;
    QStringList falhas;
};

// GoogleTest finds this through the namespace of Caso and prints the name; otherwise a failure
// would show the raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

// The base payable passes: bank collection from bank 1, due 03/07/2000,
// 234.56, all matching its typed line.
void base(VOContaAPagar& vo)
{
    // Resets the record first, so base() can be called again on an object already used.
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Fornecedor = FinancasDeTeste::fornecedor;
    vo.Cd_TipoContaAPagar = 1;
    // Form 2 is bank collection, which makes the bank below mandatory.
    vo.Cd_FPag = 2;
    vo.Cd_BancoContaAPagar = 1;
    // Bank 001, factor 1000 for 03/07/2000, and 23456 cents for the debt of 234.56.
    vo.No_CodigoBarras = linha("001", "1000", "0000023456");
    vo.Dt_Vencimento = dia(3, 7, 2000);
    vo.Vl_Debito = Currency::deTextoSql(QStringLiteral("234.56"));
}

// The factor and due date of a typed line.
std::function<void(VOContaAPagar&)> vencendo(const char* fator, const QDateTime& vencimento)
{
    // The captures are copies, since the function outlives this call. The factor is a pointer, so
    // it has to come from a string literal.
    return [=](VOContaAPagar& vo) {
        vo.No_CodigoBarras = linha("001", fator, "0000023456");
        vo.Dt_Vencimento = vencimento;
    };
}

std::function<void(VOContaAPagar&)> debito(const char* valor)
{
    // Changes the debt and leaves the typed line at 234.56, so any other amount diverges from it.
    return [=](VOContaAPagar& vo) { vo.Vl_Debito = Currency::deTextoSql(QLatin1String(valor)); };
}

// The factor counts days from 1000 on 03/07/2000 to 9999 on 21/02/2025, then starts again at 1000
// on 22/02/2025. One factor therefore fits two dates: 1741 is 741 days after either start,
// 14/07/2002 or 05/03/2027. The table is built before main runs, in the order of this file, so the
// message constants it copies must stay above it.
const Caso casos[] = {
    {"Fator1000NoPrimeiroCiclo", vencendo("1000", dia(3, 7, 2000)), {}},
    {"Fator1000NoSegundoCiclo", vencendo("1000", dia(22, 2, 2025)), {}},
    {"Fator1001", vencendo("1001", dia(4, 7, 2000)), {}},
    {"Fator1001UmDiaDepois", vencendo("1001", dia(5, 7, 2000)), {vencimentoDiverge}},
    {"Fator9999UltimoDoPrimeiroCiclo", vencendo("9999", dia(21, 2, 2025)), {}},
    {"Fator1741Em2027", vencendo("1741", dia(5, 3, 2027)), {}},
    {"Fator1741UmDiaDepois", vencendo("1741", dia(6, 3, 2027)), {vencimentoDiverge}},
    {"Fator1741Em2002", vencendo("1741", dia(14, 7, 2002)), {}},
    {"FatorZeroNaoCompara", vencendo("0000", dia(9, 9, 2009)), {}},
    {"BancoDaLinhaDiverge", [](VOContaAPagar& vo) { vo.No_CodigoBarras.replace(0, 3, QStringLiteral("237")); },
     {bancoDiverge}},
    {"SemLinhaNadaCompara", [](VOContaAPagar& vo) { vo.No_CodigoBarras.clear(); }, {}},
    {"ValorDaLinhaDiverge", debito("234.50"), {valorDiverge}},
    {"ValorZeroNaLinhaNaoCompara",
     [](VOContaAPagar& vo) {
         // A line whose value is zero carries no amount, so a debt of 7 passes.
         vo.No_CodigoBarras = linha("001", "1000", "0000000000");
         vo.Vl_Debito = Currency::deInteiro(7);
     },
     {}},
    {"Forma1LimpaLinhaEBanco",
     [](VOContaAPagar& vo) {
         // Bank and due date both disagree with the typed line, yet nothing is reported, because
         // form 1 empties the line and the bank first.
         vo.Cd_FPag = 1;
         vo.Cd_BancoContaAPagar = 237;
         vo.Dt_Vencimento = dia(1, 1, 2020);
     },
     {}},
    {"Forma2SemBanco", [](VOContaAPagar& vo) { vo.Cd_BancoContaAPagar = 0; }, {semBanco}},
    {"DebitoZeroCalaMoraEMulta",
     [](VOContaAPagar& vo) {
         // With no debt, the missing value is the one failure: neither the 500s nor the 234.56 of
         // the line are compared with zero.
         vo.Vl_Debito = Currency();
         vo.Vl_MoraDiaria = Currency::deInteiro(500);
         vo.Vl_MoraMulta = Currency::deInteiro(500);
     },
     {semDebito}},
    {"MoraEMultaIguaisAoDebito",
     [](VOContaAPagar& vo) {
         // Equality already counts as too high, since both must be less than the debt.
         vo.Vl_MoraDiaria = vo.Vl_Debito;
         vo.Vl_MoraMulta = vo.Vl_Debito;
     },
     {moraAlta, multaAlta}},
    {"DebitoNegativo",
     [](VOContaAPagar& vo) {
         // Without the typed line, the sign of the debt is the one thing left to refuse.
         vo.No_CodigoBarras.clear();
         vo.Vl_Debito = Currency::deInteiro(-10);
     },
     {debitoNegativo}},
    {"FornecedorDesconhecido", [](VOContaAPagar& vo) { vo.Cd_Fornecedor = 31; }, {fornecedorInvalido}},
    {"Vazio", [](VOContaAPagar& vo) { vo.Default(); },
     {QStringLiteral(") É obrigatório codigo da pessoa usuaria"), QStringLiteral(") É obrigatório informar o fornecedor"),
      QStringLiteral(") É obrigatório informar o tipo da conta a pagar"),
      QStringLiteral(") É obrigatório informar a forma de pagamento"),
      QStringLiteral(") Data de vencimento não foi informada"), semDebito}},
};

// FinancasDeTeste supplies the database and WithParamInterface the case, so each row of the table
// runs as a test with its own setup.
class BOContaAPagarRegrasTest : public FinancasDeTeste, public testing::WithParamInterface<Caso> {};

TEST_P(BOContaAPagarRegrasTest, InclusaoRecusaSoOQueODadoPede)
{
    BOContaAPagar conta;
    conta.setObBOSistema(&sistema);
    base(conta.ObVO());
    // Comes after base(), which would wipe the change.
    GetParam().mudar(conta.ObVO());
    esperarValidacao(conta, "BOContaAPagar", teste::Inclusao, GetParam().falhas);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, BOContaAPagarRegrasTest, testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

class BOContaAPagarTest : public FinancasDeTeste {
protected:
    // A payable that passes with whatever debt the test asks for. Number 0 stands for one not yet
    // stored.
    void preencher(BOContaAPagar& conta, int32_t numero, const char* valor)
    {
        conta.setObBOSistema(&sistema);
        base(conta.ObVO());
        conta.ObVO().No_ContasAPagar = numero;
        // Otherwise a debt other than 234.56 would be refused as diverging from the line.
        conta.ObVO().No_CodigoBarras.clear();
        conta.ObVO().Vl_Debito = Currency::deTextoSql(QLatin1String(valor));
    }
};

// What the record holds after the rules, even when they refuse.
TEST_F(BOContaAPagarTest, PagamentosSaldoESituacaoFicamNoRegistro)
{
    struct Situacao {
        // Null stores no payment. Payments are stored as negative amounts and counted as positive:
        // "-40" gives 40 paid.
        const char* pago;
        const char* pagamentos;
        const char* saldo;
        uint8_t situacao;
        QStringList falhas;
    };
    // Against a debt of 100: nothing paid is situation 1, a balance of zero is 3, and a balance
    // left over after a payment is 2. An overpayment of 50 also ends in 2, with balance -50, and
    // is refused.
    const Situacao situacoes[] = {{nullptr, "0", "100", 1, {}},
                                  {"-40", "40", "60", 2, {}},
                                  {"-100", "100", "0", 3, {}},
                                  {"-150", "150", "-50", 2, {pagamentoSuperior}}};
    int32_t numero = 10;
    for (const Situacao& s : situacoes) {
        SCOPED_TRACE(s.pagamentos);
        // A new number for each case, 11 to 14, keeps one case's payment out of the next one's
        // total.
        contaAPagar(++numero, "100");
        if (s.pago)
            pagamentoDeConta(numero, numero, s.pago);
        BOContaAPagar conta;
        preencher(conta, numero, "100");
        esperarValidacao(conta, "BOContaAPagar", teste::Alteracao, s.falhas);
        // Checked after a refusal too: the record holds the computed totals although the fourth
        // case fails.
        EXPECT_EQ(conta.ObVO().Vl_Pagamentos, Currency::deTextoSql(QLatin1String(s.pagamentos)));
        EXPECT_EQ(conta.ObVO().Vl_SaldoDebito, Currency::deTextoSql(QLatin1String(s.saldo)));
        EXPECT_EQ(conta.ObVO().No_Situacao, s.situacao);
        EXPECT_EQ(conta.TotalDePagamentos(), Currency::deTextoSql(QLatin1String(s.pagamentos)));
    }
}

// Payment form 1 drops the boleto before its rules: nothing compares.
TEST_F(BOContaAPagarTest, Forma1LimpaOBoleto)
{
    BOContaAPagar conta;
    preencher(conta, 0, "100");
    conta.ObVO().Cd_FPag = 1;
    conta.ObVO().Cd_BancoContaAPagar = 237;
    // This line disagrees with bank 237, with the due date 03/07/2000 and with the debt of 100, so
    // a comparison made before the clearing would refuse it.
    conta.ObVO().No_CodigoBarras = linha("001", "1001", "0000023456");
    EXPECT_TRUE(conta.Validar(teste::Inclusao));
    // Validar changes the record it judges: the caller finds line and bank emptied.
    EXPECT_TRUE(conta.ObVO().No_CodigoBarras.isEmpty());
    EXPECT_EQ(conta.ObVO().Cd_BancoContaAPagar, 0);
}

// A negative debt keeps the totals it had; the situation follows them.
TEST_F(BOContaAPagarTest, DebitoNegativoMantemOsTotais)
{
    BOContaAPagar conta;
    preencher(conta, 0, "-10");
    // Figures that do not fit a debt of -10, so a recomputation would show. The balance of zero
    // then gives situation 3.
    conta.ObVO().Vl_Pagamentos = Currency::deInteiro(4);
    conta.ObVO().Vl_SaldoDebito = Currency();
    esperarValidacao(conta, "BOContaAPagar", teste::Inclusao, {debitoNegativo});
    EXPECT_EQ(conta.ObVO().Vl_Pagamentos, Currency::deInteiro(4));
    EXPECT_EQ(conta.ObVO().Vl_SaldoDebito, Currency());
    EXPECT_EQ(conta.ObVO().No_Situacao, 3);
}

// A typed line already used by another company's payable is refused on
// insert only; a document number of the supplier is refused but the payable
// itself is left out on update.
TEST_F(BOContaAPagarTest, CodigoDeBarrasEDocumentoRepetidos)
{
    // Factor and value are zero, so they are not compared, and the bank matches: only the
    // repetition can refuse the payable.
    const QString barras = linha("001", "0000", "0000000000");
    // Stored for company 2, while the payable under test belongs to company 1.
    contaAPagar(7, "100", 2, barras.toLatin1().constData());
    contaAPagar(8, "100", 1, "", "NF-8");
    BOContaAPagar conta;
    preencher(conta, 0, "100");
    conta.ObVO().No_CodigoBarras = barras;
    esperarValidacao(conta, "BOContaAPagar", teste::Inclusao,
                     {QStringLiteral(") Esse código de barras foi cadastrado anteriormente, conta número:7")});
    // The same line passes on update, although payable 7 still has it.
    contaAPagar(9, "100");
    preencher(conta, 9, "100");
    conta.ObVO().No_CodigoBarras = barras;
    esperarValidacao(conta, "BOContaAPagar", teste::Alteracao, {});

    conta.ObVO().Id_DocumentoFornecedor = QStringLiteral("NF-8");
    esperarValidacao(conta, "BOContaAPagar", teste::Alteracao,
                     {QStringLiteral(") Esse número de documento foi cadastrado anteriormente, conta número:8")});
    // Payable 8 owns document NF-8, so meeting its own row is not a repetition.
    preencher(conta, 8, "100");
    conta.ObVO().Id_DocumentoFornecedor = QStringLiteral("NF-8");
    esperarValidacao(conta, "BOContaAPagar", teste::Alteracao, {});
}

// The debt of a payable raised by an invoice or an expense changes only from
// that document's screen; other changes pass from anywhere.
TEST_F(BOContaAPagarTest, TravaDoDebito)
{
    contaAPagar(20, "100");
    contaAPagar(21, "100");
    // Ties payable 20 to invoice 555; payable 21 is tied to expense 3 below.
    inserir("ContaAPagarDeNotaEntrada", {{"Cd_PessoaUsuaria", "1"}, {"No_ContasAPagar", "20"}, {"Cd_Fornecedor", "30"},
                                         {"Cd_TipoNF", "1"}, {"No_Nota", "555"}});
    despesa(3, 33, "100");
    inserir("ContaAPagarDeDespesa", {{"Cd_PessoaUsuaria", "1"}, {"No_ContasAPagar", "21"}, {"No_Despesa", "3"}});
    struct Caso {
        int32_t numero;
        const char* debito;
        const char* formulario;
        QStringList falhas;
    };
    // A debt of 90 differs from the stored 100 and passes solely from the form of its own
    // document; the other document's form does not unlock it. An unchanged 100 passes with no form
    // named.
    const Caso travas[] = {{20, "90", "", {travaDaNota}},          {20, "90", "Despesa", {travaDaNota}},
                           {20, "90", "NotaEntrada", {}},         {20, "100", "", {}},
                           {21, "90", "NotaEntrada", {travaDaDespesa}}, {21, "90", "Despesa", {}}};
    for (const Caso& c : travas) {
        SCOPED_TRACE(testing::Message() << c.numero << " " << c.debito << " " << c.formulario);
        BOContaAPagar conta;
        preencher(conta, c.numero, c.debito);
        // The due date changes in all cases, including those that pass, so the lock is shown to
        // cover the debt alone.
        conta.ObVO().Dt_Vencimento = dia(1, 1, 2030);
        conta.ObVO().Nm_FormularioEdicao = QLatin1String(c.formulario);
        esperarValidacao(conta, "BOContaAPagar", teste::Alteracao, c.falhas);
    }
}

// Payable 20 has an invoice link and payable 21 has none: the deletion must take the link along
// and must also work where there is nothing to take.
TEST_F(BOContaAPagarTest, ExclusaoLevaAsLigacoes)
{
    contaAPagar(20, "100");
    contaAPagar(21, "100");
    inserir("ContaAPagarDeNotaEntrada", {{"Cd_PessoaUsuaria", "1"}, {"No_ContasAPagar", "20"}, {"Cd_Fornecedor", "30"},
                                         {"Cd_TipoNF", "1"}, {"No_Nota", "555"}});
    for (int32_t numero : {20, 21}) {
        BOContaAPagar conta;
        conta.setObBOSistema(&sistema);
        // The key is enough: the payable is not read before it is deleted.
        conta.ObVO().Cd_PessoaUsuaria = 1;
        conta.ObVO().No_ContasAPagar = numero;
        conta.Excluir();
    }
    EXPECT_EQ(contar(QStringLiteral("ContaAPagar")), 0);
    EXPECT_EQ(contar(QStringLiteral("ContaAPagarDeNotaEntrada")), 0);
}

// Numbers past 32,767 go through the payable and both of its links.
TEST_F(BOContaAPagarTest, NumeroDe32Bits)
{
    executar(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = 'No_ContasAPagar'"));
    // The sequencer's next number is set past what a signed 16-bit integer holds.
    inserir("SequenciadorGeral", {{"Nm_Atributo", "'No_ContasAPagar'"}, {"No_Sequencial", "40000"}});
    BOContaAPagar conta;
    preencher(conta, 0, "100");
    conta.Incluir();
    // The rest of the test relies on this number, so there is no point in going on without it.
    ASSERT_EQ(conta.ObVO().No_ContasAPagar, 40000);
    EXPECT_EQ(contar(QStringLiteral("ContaAPagar"), QStringLiteral("No_ContasAPagar = 40000")), 1);

    // The expense that the link below refers to.
    despesa(3, 33, "100");
    BOContaAPagarDeDespesa daDespesa;
    daDespesa.setObBOSistema(&sistema);
    daDespesa.ObVO().Cd_PessoaUsuaria = 1;
    daDespesa.ObVO().No_Despesa = 3;
    daDespesa.ObVO().No_ContasAPagar = 40000;
    daDespesa.Incluir();
    BOContaAPagarDeNotaEntrada daNota;
    daNota.setObBOSistema(&sistema);
    daNota.ObVO().Cd_PessoaUsuaria = 1;
    daNota.ObVO().No_ContasAPagar = 40000;
    daNota.ObVO().Cd_Fornecedor = fornecedor;
    daNota.ObVO().Cd_TipoNF = 1;
    daNota.ObVO().No_Nota = 555;
    daNota.Incluir();

    // The link object fetches its payable by the number it holds; the debt of 100 shows that the
    // right row came back.
    const auto lida = daDespesa.ObBOContaAPagar();
    EXPECT_EQ(lida->ObVO().No_ContasAPagar, 40000);
    EXPECT_EQ(lida->ObVO().Vl_Debito, Currency::deInteiro(100));

    // A separate object, so what it shows comes from the tables and not from the record just
    // inserted.
    BOContaAPagar relida;
    relida.setObBOSistema(&sistema);
    relida.ObVO().Cd_PessoaUsuaria = 1;
    relida.ObVO().No_ContasAPagar = 40000;
    relida.Consultar();
    EXPECT_EQ(relida.ObVO().Cd_Fornecedor, fornecedor);
    EXPECT_EQ(relida.ObBOContaAPagarDeNotaEntrada().ObVO().No_Nota, 555);
    EXPECT_EQ(relida.ObBOContaAPagarDeDespesa().ObVO().No_Despesa, 3);

    // No payable 41 exists. The changed number must lead to a new read that ends in an empty
    // record, not to payable 40000 again.
    daDespesa.ObVO().No_ContasAPagar = 41;
    EXPECT_EQ(daDespesa.ObBOContaAPagar()->ObVO().No_ContasAPagar, 0);
}

// Two back offices inserting at once take the same number first: the one
// that meets the other's row moves the sequencer on and stores the next.
TEST_F(BOContaAPagarTest, DuasInclusoesSimultaneasTemNumerosDistintos)
{
    const QString passo = QStringLiteral("segunda inclusao");
    // The child's part: it opens its own connection to the parent's database and returns before
    // the parent's steps.
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outra;
        abrirNoOutroProcesso(outra);
        BOContaAPagar segunda;
        segunda.setObBOSistema(&outra);
        base(segunda.ObVO());
        segunda.ObVO().No_CodigoBarras.clear();
        // A debt of 200 tells the child's row from the parent's 100.
        segunda.ObVO().Vl_Debito = Currency::deInteiro(200);
        // Sent just before the insert, so the parent knows the child has reached the call that
        // will wait.
        marcar("pronto\n");
        segunda.Incluir();
        outra.FecharConexao(QStringLiteral("Tela"));
        return;
    }
    // Opened before the first insert, so that row is still uncommitted when the second process
    // tries the same number.
    ASSERT_TRUE(sistema.ObVO().IniciarTransacao(QStringLiteral("Tela")));
    BOContaAPagar primeira;
    preencher(primeira, 0, "100");
    primeira.Incluir();
    QString saida;
    ASSERT_TRUE(gravarComOutroProcessoEsperando(passo, "pronto\n", saida)) << saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("ContaAPagar")), 2) << saida.toStdString();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(DISTINCT No_ContasAPagar) AS v FROM ContaAPagar")).paraLong(), 2);
    // The first payable keeps both its number and its debt: the second one neither overwrote it
    // nor pushed it to another number.
    EXPECT_EQ(contar(QStringLiteral("ContaAPagar"),
                     QStringLiteral("No_ContasAPagar = %1 AND Vl_Debito = 100").arg(primeira.ObVO().No_ContasAPagar)),
              1);
}

}  // namespace
