/*
 * Runs the business rules of a receivable and of its type against a test database, with the clock
 * held at a fixed moment. The fixture writes the company, customers, bank and types, loads the
 * company into sistema and fills one record in conta. A test then changes that record through
 * ObVO(), calls a method such as Validar, Incluir, Salvar or Excluir, and checks the error raised,
 * the fields the rules rewrote, the rows left in the tables or the signals sent. Record and rows
 * live through a whole test, so table-driven cases must refill or reset what an earlier case
 * changed.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOBanco.h"
#include "BOCliente.h"
#include "BOContaAReceber.h"
#include "BOEmpresaUsuaria.h"
#include "BOPessoa.h"
#include "BOTipoContaAReceber.h"
#include "ContaAReceberDeTeste.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "RelogioFalso.h"
#include "VOEmpresaUsuaria.h"

#include <functional>

namespace {

using teste::erroDe;
using teste::esperarValidacao;
using teste::mensagemDeValidacao;

// Day comes first and the month defaults to March 2024, so dia(20) is 20/03 and dia(19, 4) is
// 19/04, both at midnight.
QDateTime dia(int d, int m = 3)
{
    return Data::civil(QDate(2024, m, d), QTime(0, 0));
}

// Amounts are parsed from text with a decimal point, as in "20.5", so no expected value passes
// through a binary floating-point number.
Currency reais(const char* texto)
{
    return Currency::deTextoSql(QLatin1String(texto));
}

// The account 0012345678 is the ten digits before the last one. The last digit is checked too:
// DocumentoPedidoPeloTipo ends the same string in 1 and expects a refusal.
const QString cmc7 = QStringLiteral("001023460180045675300123456782");  // bank 1, agency 234, cheque 004567

// Company 1 on 05/03/2024 10:30: insolvency 30 days and the credit block 3
// days after the extended due date, 5 days without interest. Customers 7
// ANA and 8 BETO are blocked automatically, 6 DORA is not; 9 CARLA is a
// person and no customer. Bank 341; type 1, the billing's every database
// holds, asks for no document, type 2 for what each test sets.
class BOContaAReceberTest : public BancoDoNegocio {
protected:
    // The order matters: the company's parameters must be in its row before lerEmpresa reads them,
    // and conta needs sistema before any rule can reach the company or the database.
    void preparar() override
    {
        QStringList sql = {
            "UPDATE EmpresaUsuaria SET Qt_DiasConCobIns = 30, Qt_BloqAutCredito = 3, Qt_DiasSemCobrarJuros = 5 "
            "WHERE Cd_PessoaUsuaria = 1",
            "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf) "
            "VALUES (9, 'CARLA', 1, '529.982.247-25')",
            "INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (341, 'ITAU')",
            "INSERT INTO TipoContaAReceber (Cd_TipoContaAReceber, Nm_ContaReceber) VALUES (2, 'CHEQUE')"};
        // The trailing 0 for DORA is what switches off her automatic blocking; the calls for ANA
        // and BETO leave that argument at its default.
        sql << teste::clienteDaConta(7, "ANA", "111.444.777-35") << teste::clienteDaConta(8, "BETO", "123.456.789-09")
            << teste::clienteDaConta(6, "DORA", "935.411.347-80", 0);
        for (const QString& s : sql)
            executar(s);
        lerEmpresa();
        conta.setObBOSistema(&sistema);
        teste::contaCompleta(conta.ObVO());
    }

    void lerEmpresa()
    {
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
    }
    // The text goes into the SET clause as it stands, so one call can set several columns. Only
    // the table changes: a type object that conta has already read keeps its old flags.
    void tipo2(const QString& flags)
    {
        executar(QStringLiteral("UPDATE TipoContaAReceber SET %1 WHERE Cd_TipoContaAReceber = 2").arg(flags));
    }
    // A receipt posted against receivable `conta`, in shift `caixa` (0: none).
    void recebimento(int32_t numero, int32_t contaPaga, const char* valor, int32_t caixa = 0, int tpDocDebito = 10)
    {
        // %4 appears twice, so the amortised and the received amounts are equal. The default kind
        // of debt, 10, is the one counted as payment of a receivable; a receipt of another kind
        // with the same debt number is left out of the total.
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Tp_DocDebito, "
                                "No_DocDebito, Vl_Amortizacao, Vl_Recebimento, Cd_Caixa) "
                                "VALUES (1, %1, %2, %3, %4, %4, %5)")
                     .arg(numero)
                     .arg(tpDocDebito)
                     .arg(contaPaga)
                     .arg(QLatin1String(valor))
                     .arg(caixa == 0 ? QStringLiteral("Null") : QString::number(caixa)));
    }
    // Reads any single number, not just a count: SalvarPeloNumero fetches a stored code with it.
    // Each query passed here names its value v.
    int contar(const QString& sql) { return ler(sql).paraLong(); }
    int situacaoDoCliente(int32_t codigo)
    {
        return contar(QStringLiteral("SELECT No_SituacaoCredito AS v FROM Cliente WHERE Cd_Cliente = %1").arg(codigo));
    }

    // Declared before conta, so the fixed clock exists when conta is built and is destroyed after
    // it. The tests lean on this date: a block date of 04/03 has passed, one of 23/03 has not.
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(10, 30))};
    BOContaAReceber conta;
};

// Each rule of a receivable written, one at a time on a receivable that
// breaks no other.
TEST_F(BOContaAReceberTest, CadaRegraComSeuTexto)
{
    // Each case changes a complete record through mudar, so a failure listed can only come from
    // that change. An omitted edit type is as strict as an update: it wants the number as well as
    // the other fields, while an inclusion accepts number 0.
    const struct {
        const char* nome;
        std::function<void(VOContaAReceber&)> mudar;
        Tp_EdicaoEnum tipo;
        // The texts start at the parenthesis because the number before it depends on the position
        // in the list, as in "01) É obrigatório". An empty list means the record is accepted. A
        // missing due date gives two failures, since the zero date also lies before the issue
        // date.
        QStringList falhas;
    } casos[] = {
        {"completa", [](VOContaAReceber&) {}, teste::Inclusao, {}},
        {"sem empresa", [](VOContaAReceber& v) { v.Cd_PessoaUsuaria = 0; }, teste::Inclusao,
         {") É obrigatório informar código da Empresa usuária"}},
        {"nova sem numero", [](VOContaAReceber& v) { v.Cd_ContaAReceber = 0; }, teste::Inclusao, {}},
        {"alterada sem numero", [](VOContaAReceber& v) { v.Cd_ContaAReceber = 0; }, teste::Alteracao,
         {") É obrigatório informar código da conta a receber"}},
        {"sem tipo de edicao e sem numero", [](VOContaAReceber& v) { v.Cd_ContaAReceber = 0; }, teste::Omitido,
         {") É obrigatório informar código da conta a receber"}},
        {"sem tipo de edicao e sem carteira", [](VOContaAReceber& v) { v.Cd_CarCob = 0; }, teste::Omitido,
         {") É obrigatório informar a carteira de cobrança"}},
        {"sem sacado", [](VOContaAReceber& v) { v.setCd_Pessoa(0); }, teste::Inclusao,
         {") É obrigatório informar o código do sacado"}},
        {"sacado desconhecido", [](VOContaAReceber& v) { v.setCd_Pessoa(99); }, teste::Inclusao,
         {") Sacado inválido"}},
        {"sacado que nao e cliente", [](VOContaAReceber& v) { v.setCd_Pessoa(9); }, teste::Inclusao,
         {") Sacado inválido"}},
        {"avalista desconhecido", [](VOContaAReceber& v) { v.setCd_PessoaAvalista(99); }, teste::Inclusao,
         {") Avalista inválido"}},
        {"avalista que nao e cliente", [](VOContaAReceber& v) { v.setCd_PessoaAvalista(9); }, teste::Inclusao,
         {") Avalista inválido"}},
        {"avalista cliente", [](VOContaAReceber& v) { v.setCd_PessoaAvalista(8); }, teste::Inclusao, {}},
        {"alterada sem tipo: uma vez", [](VOContaAReceber& v) { v.setCd_TipoContaAReceber(0); }, teste::Alteracao,
         {") É obrigatório informar o tipo de conta a receber"}},
        {"sem carteira", [](VOContaAReceber& v) { v.Cd_CarCob = 0; }, teste::Inclusao,
         {") É obrigatório informar a carteira de cobrança"}},
        {"sem emissao", [](VOContaAReceber& v) { v.Dt_Emissao = Data::zero(); }, teste::Inclusao,
         {") É obrigatório informar a data de emissão"}},
        {"sem vencimento", [](VOContaAReceber& v) { v.Dt_Vencimento = Data::zero(); }, teste::Inclusao,
         {") É obrigatório informar a data de vencimento",
          ") A data de emissão deverá ser menor que a data de vencimento"}},
        {"emitida depois do vencimento", [](VOContaAReceber& v) { v.Dt_Emissao = dia(21); }, teste::Inclusao,
         {") A data de emissão deverá ser menor que a data de vencimento"}},
        {"emitida no dia do vencimento", [](VOContaAReceber& v) { v.Dt_Emissao = dia(20); }, teste::Inclusao, {}},
        {"prorrogada antes do vencimento", [](VOContaAReceber& v) { v.Dt_VencPro = dia(19); }, teste::Inclusao,
         {") Data de vencimento prorrogado menor que data de vencimento"}},
        {"sem debito", [](VOContaAReceber& v) { v.Vl_Debito = Currency(); }, teste::Inclusao,
         {") É obrigatório informar o valor do débito"}},
        {"sem lancamento", [](VOContaAReceber& v) { v.Dt_Lanc = Data::zero(); }, teste::Inclusao,
         {") É obrigatório informar a data de lançamento"}},
        {"sem funcionario", [](VOContaAReceber& v) { v.setCd_Funcionario(0); }, teste::Inclusao,
         {") É obrigatório informar o código do funcionário que fez a inclusão"}},
        {"sem origem", [](VOContaAReceber& v) { v.Cd_Origem = 0; }, teste::Alteracao,
         {") É obrigatório informar a origem"}},
        {"consulta so pede a chave",
         [](VOContaAReceber& v) {
             // Three required values are cleared but only the number is reported, which shows that
             // a query skips the checks on debtor and portfolio.
             v.Cd_ContaAReceber = 0;
             v.setCd_Pessoa(0);
             v.Cd_CarCob = 0;
         },
         teste::Consulta, {") É obrigatório informar código da conta a receber"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same conta serves every case, so it is refilled first; otherwise a guarantor or a
        // zeroed date from one case would add failures to the next.
        teste::contaCompleta(conta.ObVO());
        c.mudar(conta.ObVO());
        esperarValidacao(conta, "BOContaAReceber", c.tipo, c.falhas);
    }
}

// The numbered list the screens show, every failure of one run.
TEST_F(BOContaAReceberTest, ListaNumeradaDeFalhas)
{
    conta.ObVO().setCd_Pessoa(0);
    conta.ObVO().Cd_CarCob = 0;
    const Erro e = erroDe([&] { conta.Incluir(); });
    // The expected code is an unsigned literal above the range of a signed 32-bit integer, hence
    // the cast before comparing.
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040661u);
    // Each failure gets a two-digit number, entries are parted by a comma and a carriage return,
    // and a full stop closes the list. The order is that of the checks: debtor before portfolio.
    EXPECT_EQ(e.descricao(), QStringLiteral("Erros:\r01) É obrigatório informar o código do sacado,\r"
                                            "02) É obrigatório informar a carteira de cobrança."));
    // The source is a call path read from the inside out: the place that raised the error comes
    // first and Incluir, the method the test called, comes last.
    EXPECT_EQ(e.fonte(), QStringLiteral("BOContaAReceber.Validar -> BOContaAReceber.Validar -> "
                                        "BOContaAReceber.Incluir"));
    // Validation runs before the insert, so a refused inclusion leaves no row.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 0);
}

// What the receivable's type asks of the document; an unknown type asks
// nothing.
TEST_F(BOContaAReceberTest, DocumentoPedidoPeloTipo)
{
    const struct {
        const char* nome;
        const char* flags;
        std::function<void(VOContaAReceber&)> mudar;
        QStringList falhas;
    } casos[] = {
        {"cmc7 vazio", "Fl_DigCmc7 = 1", [](VOContaAReceber&) {}, {") É obrigatório informar o CMC7 do cheque"}},
        {"cmc7 com digito errado", "Fl_DigCmc7 = 1",
         [](VOContaAReceber& v) { v.Cd_Cmc7 = QStringLiteral("001023460180045675300123456781"); },
         {") O CMC7 digitado é inválido"}},
        {"sem banco", "Fl_DigBanco = 1", [](VOContaAReceber&) {}, {") É obrigatório informar o banco"}},
        {"banco desconhecido", "Fl_DigBanco = 1", [](VOContaAReceber& v) { v.Cd_Banco = 999; },
         {") Banco inválido."}},
        {"banco cadastrado", "Fl_DigBanco = 1", [](VOContaAReceber& v) { v.Cd_Banco = 341; }, {}},
        {"sem agencia", "Fl_DigAgencia = 1", [](VOContaAReceber&) {}, {") É obrigatório informar a agência"}},
        {"sem conta", "Fl_DigConta = 1", [](VOContaAReceber&) {}, {")É obrigatório informar a conta corrente"}},
        {"sem numero", "Fl_DigNumero = 1", [](VOContaAReceber&) {}, {") É obrigatório informar o número do documento"}},
        {"tudo exigido e tudo vazio", "Fl_DigBanco = 1, Fl_DigAgencia = 1, Fl_DigConta = 1, Fl_DigNumero = 1",
         [](VOContaAReceber&) {},
         {") É obrigatório informar o banco", ") É obrigatório informar a agência",
          ")É obrigatório informar a conta corrente", ") É obrigatório informar o número do documento"}},
        {"tipo desconhecido", "Fl_DigBanco = 1, Fl_DigAgencia = 1, Fl_DigConta = 1, Fl_DigNumero = 1",
         [](VOContaAReceber& v) { v.setCd_TipoContaAReceber(77); }, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Type 2 is one row shared by all the cases, so its five flags are cleared before the case
        // sets its own. Without this, "sem agencia" would still demand the bank that the case
        // before it asked for.
        tipo2(QStringLiteral("Fl_DigCmc7 = 0, Fl_DigBanco = 0, Fl_DigAgencia = 0, Fl_DigConta = 0, Fl_DigNumero = 0"));
        tipo2(QLatin1String(c.flags));
        teste::contaCompleta(conta.ObVO());
        // conta keeps a related object while its code matches the record's. Passing through code 0
        // and asking for the object drops the type 2 already read, so that returning to code 2
        // reads the row again.
        conta.ObVO().setCd_TipoContaAReceber(0);
        conta.ObBOTipoContaAReceber();  // the next read sees the type's new flags
        conta.ObVO().setCd_TipoContaAReceber(2);
        c.mudar(conta.ObVO());
        esperarValidacao(conta, "BOContaAReceber", teste::Inclusao, c.falhas);
        // The same record, still lacking its document, passes as a query: the type's demands apply
        // to writing only.
        esperarValidacao(conta, "BOContaAReceber", teste::Consulta, {});
    }
    // The accepted cases add no cheque either, because they run with Fl_DigCmc7 at 0.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ConsultaCheque")), 0)
        << "a refused cheque is not registered";
}

// A cheque receivable registers its cheque, unconsulted, before its own row,
// and only once.
TEST_F(BOContaAReceberTest, ChequeRegistradoUmaVez)
{
    tipo2(QStringLiteral("Fl_DigCmc7 = 1"));
    // Both rounds include a receivable with the same CMC7. Two rows in ContaAReceber show that the
    // second inclusion went through, and the single row in ConsultaCheque that it found the cheque
    // already registered.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        teste::contaCompleta(conta.ObVO());
        conta.ObVO().setCd_TipoContaAReceber(2);
        conta.ObVO().Cd_Cmc7 = cmc7;
        conta.ObVO().Nm_IdDocumento = QStringLiteral("004567");
        conta.Incluir();
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 2);
    const QStringList cheques = linhas(
        QStringLiteral("SELECT Cd_Banco, Cd_Agencia, Cd_Conta, Nm_IdDocumento, Cd_Cmc7, Cd_CgcCpf0, Nm_ResConsulta0, "
                       "Vl_Cheque, Fl_Consultado FROM ConsultaCheque"),
        [](db::Recordset& rs) {
            QStringList campos;
            for (const char* campo : {"Cd_Banco", "Cd_Agencia", "Cd_Conta", "Nm_IdDocumento", "Cd_Cmc7", "Cd_CgcCpf0",
                                      "Nm_ResConsulta0"})
                campos << rs.valor(QLatin1String(campo)).paraString();
            // The amount goes through Currency and the flag through a boolean, so the expected
            // text does not depend on how the database returns those two columns.
            campos << rs.valor(QStringLiteral("Vl_Cheque")).paraCurrency().paraTextoSql()
                   << QString::number(rs.valor(QStringLiteral("Fl_Consultado")).paraBoolean());
            return campos.join(QLatin1Char('|'));
        });
    // The test gives no bank, agency or account, so 1, 234 and 0012345678 are taken from the CMC7.
    // The document is that of the debtor ANA and 100 is the debt. A list of one element also
    // proves that there is one row.
    EXPECT_EQ(cheques, QStringList{QStringLiteral("1|234|0012345678|004567|%1|111.444.777-35|NÃO CONSULTADO, LANÇADO "
                                                  "EM CONTA A RECEBER|100|0")
                                       .arg(cmc7)});
}

// A receivable is deleted only when it was entered after the last closed
// day, both moments compared whole; one never read is refused.
TEST_F(BOContaAReceberTest, ExclusaoNoDiaFechado)
{
    // The company was loaded in preparar, before this update, and is not loaded again here. The
    // test therefore relies on Excluir taking the closing moment from the table when it is called.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(dia(5))));
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa) VALUES (1, 50, 7)"));
    // The accepted case has to stay last: it deletes row 50, which the refused cases expect to
    // find still in place. The closing moment is 05/03 at 00:00:00, so an entry at that very
    // moment is refused and one a second later may go.
    const struct {
        const char* nome;
        QDateTime lancamento;
        bool recusada;
    } casos[] = {
        {"nunca lida", Data::zero(), true},
        {"no dia fechado", dia(5), true},
        {"depois do fechamento", Data::civil(QDate(2024, 3, 5), QTime(0, 0, 1)), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the record in memory changes; the row was inserted without an entry date. The
        // decision therefore rests on the Dt_Lanc that conta holds.
        conta.ObVO().Dt_Lanc = c.lancamento;
        if (!c.recusada) {
            conta.Excluir();
            continue;
        }
        const Erro e = erroDe([&] { conta.Excluir(); });
        EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040661u);
        EXPECT_EQ(e.descricao(), QStringLiteral("O movimento desse dia foi fechado, operação não permitida."));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 1);
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 0);
}

// The payment situation follows the balance the record holds when the
// validation starts.
TEST_F(BOContaAReceberTest, SituacaoPeloSaldo)
{
    // The debt is 100, so paying 0, 40 and 100 leaves 100, 60 and 0 and gives situations 1, 2 and
    // 3. A balance outside that range, 120 after -20 or -50 after 150, falls back to 1. A query
    // accepts even the negative balance.
    const struct {
        const char* pagamentos;
        int situacao;
    } casos[] = {{"0", 1}, {"40", 2}, {"100", 3}, {"-20", 1}, {"150", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagamentos);
        teste::contaCompleta(conta.ObVO());
        conta.ObVO().Vl_Pagamentos = reais(c.pagamentos);
        EXPECT_TRUE(conta.Validar(teste::Consulta));
        EXPECT_EQ(conta.ObVO().No_SituacaoPagamento, c.situacao);
    }
}

// A balance the receipts leave below zero is refused.
TEST_F(BOContaAReceberTest, SaldoNegativoRecusado)
{
    // The 150 received against a debt of 100 leaves -50. The record is not told of the payment:
    // validating an update adds up the receipts itself, which is why Vl_Pagamentos ends at 150.
    recebimento(1, 50, "150");
    esperarValidacao(conta, "BOContaAReceber", teste::Alteracao, {") O valor do saldo não poderá ser negativo"});
    EXPECT_EQ(conta.ObVO().Vl_Pagamentos, reais("150"));
}

// The credit-block date of an open receivable: none for a customer who is
// not blocked automatically, or with such a guarantor; otherwise the
// company's 3 days after the extended due date, or a later date given.
TEST_F(BOContaAReceberTest, DataDeBloqueio)
{
    // The extended due date is 20/03, so the company's 3 days give 23/03. A given 21/03 is earlier
    // and is moved up to the 23rd, while 28/03 is later and stays. The zero date stands for no
    // block, as for a receivable whose payments reach the whole 100.
    const struct {
        const char* nome;
        int32_t devedor, avalista;
        const char* pagamentos;
        QDateTime dada, esperada;
    } casos[] = {
        {"sem data", 7, 0, "0", Data::zero(), dia(23)},
        {"adiantada", 7, 0, "0", dia(21), dia(23)},
        {"mais tarde fica", 7, 8, "0", dia(28), dia(28)},
        {"devedor sem bloqueio automatico", 6, 0, "0", dia(28), Data::zero()},
        {"avalista sem bloqueio automatico", 7, 6, "0", dia(28), Data::zero()},
        {"avalista que nao e cliente nao conta", 7, 9, "0", Data::zero(), dia(23)},
        {"quitada", 7, 0, "100", dia(28), Data::zero()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        teste::contaCompleta(conta.ObVO());
        conta.ObVO().setCd_Pessoa(c.devedor);
        conta.ObVO().setCd_PessoaAvalista(c.avalista);
        conta.ObVO().Vl_Pagamentos = reais(c.pagamentos);
        conta.ObVO().Dt_BloqueioCredito = c.dada;
        EXPECT_TRUE(conta.Validar(teste::Consulta));
        EXPECT_EQ(conta.ObVO().Dt_BloqueioCredito, c.esperada);
    }
    // No date in these cases has passed on 05/03, so working out a block date must leave each
    // customer's credit situation at 2.
    for (int32_t cliente : {6, 7, 8})
        EXPECT_EQ(situacaoDoCliente(cliente), 2) << cliente;
}

// A block date already passed blocks the debtor and a guarantor who is a
// customer at any validation, a query's too, even one that then refuses.
TEST_F(BOContaAReceberTest, BloqueioVencidoBloqueiaDevedorEAvalista)
{
    const struct {
        const char* nome;
        int32_t avalista;
        Tp_EdicaoEnum tipo;
        QStringList bloqueados;
    } casos[] = {
        {"consulta", 8, teste::Consulta, {"7", "8"}},
        {"inclusao recusada", 8, teste::Inclusao, {"7", "8"}},
        {"avalista que nao e cliente", 9, teste::Consulta, {"7"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Blocking is written to the Cliente table and would outlast the case, so everybody goes
        // back to 2 before the next one.
        executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 2"));
        teste::contaCompleta(conta.ObVO());
        conta.ObVO().setCd_PessoaAvalista(c.avalista);
        // Due on 01/03 plus 3 days gives a block date of 04/03, the day before the fixed clock.
        conta.ObVO().Dt_Vencimento = dia(1);
        conta.ObVO().Dt_VencPro = dia(1);
        if (c.tipo == teste::Inclusao) {
            // The missing portfolio makes the inclusion fail. The blocked customers checked below
            // show that the block is stored before the refusal and is not undone by it.
            conta.ObVO().Cd_CarCob = 0;
            EXPECT_EQ(erroDe([&] { conta.Validar(c.tipo); }).numero(), ErroNumero::Validacao);
        } else {
            EXPECT_TRUE(conta.Validar(c.tipo));
        }
        EXPECT_EQ(conta.ObVO().Dt_BloqueioCredito, dia(4));
        EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Cliente FROM Cliente WHERE No_SituacaoCredito = 3 "
                                        "ORDER BY Cd_Cliente"),
                         [](db::Recordset& rs) { return rs.valor(QStringLiteral("Cd_Cliente")).paraString(); }),
                  c.bloqueados);
    }
    teste::contaCompleta(conta.ObVO());
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 2"));
    // Paid in full, the receivable loses its block date before that date is looked at, so the
    // 01/03 given here, although past, blocks nobody.
    conta.ObVO().Vl_Pagamentos = reais("100");
    conta.ObVO().Dt_BloqueioCredito = dia(1);
    EXPECT_TRUE(conta.Validar(teste::Consulta));
    EXPECT_EQ(situacaoDoCliente(7), 2) << "a settled receivable blocks nobody";
}

// A new receivable counts as insolvent 30 days after its extended due date,
// never before today; an update keeps the date it holds.
TEST_F(BOContaAReceberTest, DataDeInsolvencia)
{
    // From 20/03, 30 days lead to 19/04. From 01/01 they lead to 31/01, which is before the
    // clock's 05/03, so today is used, at midnight and without the 10:30.
    const struct {
        const char* nome;
        Tp_EdicaoEnum tipo;
        QDateTime prorrogado, esperada;
    } casos[] = {
        {"adiante", teste::Inclusao, dia(20), dia(19, 4)},
        {"antes de hoje vira hoje", teste::Inclusao, dia(1, 1), dia(5)},
        {"alteracao mantem", teste::Alteracao, dia(20), dia(1, 1)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        teste::contaCompleta(conta.ObVO());
        // The issue date goes back to 01/01 so that it is not after the due date in the case that
        // falls due that day.
        conta.ObVO().Dt_Emissao = dia(1, 1);
        conta.ObVO().Dt_Vencimento = c.prorrogado;
        conta.ObVO().Dt_VencPro = c.prorrogado;
        // A recognisable old date: the inclusions must replace it and the update must leave it
        // alone.
        conta.ObVO().Dt_IncInsoluvel = dia(1, 1);
        EXPECT_TRUE(conta.Validar(c.tipo));
        EXPECT_EQ(conta.ObVO().Dt_IncInsoluvel, c.esperada);
    }
}

// Salvar updates a stored number, inserts a number no row has under the
// sequencer's next one, and refuses number 0.
TEST_F(BOContaAReceberTest, SalvarPeloNumero)
{
    QStringList eventos;
    // std::pair takes the literals by value, so all three names become const char* and the pairs
    // share one type, as the braced list requires. The lambda copies the name into n because a
    // structured binding cannot be captured portably in C++17.
    for (const auto& [sinal, nome] :
         {std::pair{&BOContaAReceber::RegistroIncluido, "RegistroIncluido"},
          std::pair{&BOContaAReceber::RegistroAlterado, "RegistroAlterado"},
          std::pair{&BOContaAReceber::RegistroSalvo, "RegistroSalvo"}})
        QObject::connect(&conta, sinal, [&eventos, n = QLatin1String(nome)] { eventos << n; });

    conta.ObVO().Cd_ContaAReceber = 0;
    EXPECT_EQ(erroDe([&] { conta.Salvar(); }).numero(), ErroNumero::Validacao);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")), 0);

    // The sequencer holds the next number to hand out: 41 is used as it is and the counter moves
    // on to 42. The 60 set below matches no row and is discarded.
    executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_ContaAReceber', 41)"));
    conta.ObVO().Cd_ContaAReceber = 60;
    conta.Salvar();
    EXPECT_EQ(conta.ObVO().Cd_ContaAReceber, 41);
    EXPECT_EQ(contar(QStringLiteral("SELECT Cd_ContaAReceber AS v FROM ContaAReceber")), 41);
    EXPECT_EQ(contador(QStringLiteral("Cd_ContaAReceber")).paraLong(), 42);
    // Salvar announces what it did, inclusion or change, before the general RegistroSalvo.
    EXPECT_EQ(eventos, (QStringList{"RegistroIncluido", "RegistroSalvo"}));

    // The inclusion left 41 in the record, so this second Salvar finds the row and updates it.
    eventos.clear();
    conta.ObVO().Ds_Observacao = QStringLiteral("ALTERADA");
    conta.Salvar();
    EXPECT_EQ(eventos, (QStringList{"RegistroAlterado", "RegistroSalvo"}));
    EXPECT_EQ(ler(QStringLiteral("SELECT Ds_Observacao AS v FROM ContaAReceber WHERE Cd_ContaAReceber = 41"))
                  .paraString(),
              QStringLiteral("ALTERADA"));
}

// The receipts of the receivable make its payments total; a receipt taken
// outside a shift has no employee's name, and another company's shift of
// the same number is not the receipt's.
TEST_F(BOContaAReceberTest, RecebimentosSomamOsPagamentos)
{
    // Shift 3 exists in both companies, with JOSE in company 1 and MARIA in company 2. Matching on
    // the shift number alone would give receipt 1 a second row or the wrong name.
    for (const char* sql : {"INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (5, 'JOSE')",
                            "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (4, 'MARIA')",
                            "INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
                            "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario) VALUES (1, 3, 5)",
                            "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario) VALUES (2, 3, 4)"})
        executar(QLatin1String(sql));
    // Receipts 1 and 2 count, 30 + 20.5 = 50.5. Receipt 3 pays receivable 51, and receipt 4 has
    // the right number but another kind of debt.
    recebimento(1, 50, "30", 3);
    recebimento(2, 50, "20.5");
    recebimento(3, 51, "7");
    recebimento(4, 50, "9", 3, 1);  // another kind of debt
    // A stale total that RecebimentosRs must replace, not add to; the balance is then 100 - 50.5 =
    // 49.5.
    conta.ObVO().Vl_Pagamentos = reais("999");
    db::Recordset rs = conta.RecebimentosRs();
    EXPECT_EQ(conta.ObVO().Vl_Pagamentos, reais("50.5"));
    EXPECT_EQ(conta.ObVO().Vl_Saldo(), reais("49.5"));
    ASSERT_EQ(rs.RecordCount(), 2);
    QStringList vistos;
    for (; !rs.Eof(); rs.MoveNext()) {
        const Variant nome = rs.valor(QStringLiteral("Nm_Pessoa"));
        vistos << QStringLiteral("%1 %2").arg(rs.valor(QStringLiteral("No_Recebimento")).paraLong())
                      .arg(nome.ehNull() ? QStringLiteral("Null") : nome.paraString());
    }
    // Sorted because the test does not rely on the order in which the receipts come back.
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{"1 JOSE", "2 Null"}));
}

// Simple interest on a 30-day month over the whole days late, the grace
// days taken off when asked; any failure gives 0.
TEST_F(BOContaAReceberTest, SaldoComJuros)
{
    // At 3% a month a day costs 0.1%, so ten days on 100 give 1 and, less the company's 5 grace
    // days, 0.5. Half days round to the even number: 10.5 becomes 10 and 11.5 becomes 12. On 12.35
    // the interest is 0.1235, and 12.4735 ends as 12.47. Days at or below zero add nothing.
    const QDateTime vencimento = dia(1);
    const struct {
        const char* nome;
        const char* saldo;
        QDateTime atualizacao;
        uint8_t carencia;
        const char* esperado;
    } casos[] = {
        {"dez dias", "100", dia(11), 0, "101"},
        {"dez dias menos cinco de carencia", "100", dia(11), 1, "100.5"},
        {"no vencimento", "100", dia(1), 0, "100"},
        {"dentro da carencia", "100", dia(6), 1, "100"},
        {"antes do vencimento", "100", dia(20, 2), 0, "100"},
        {"dez dias e meio: dez", "100", Data::civil(QDate(2024, 3, 11), QTime(12, 0)), 0, "101"},
        {"onze dias e meio: doze", "100", Data::civil(QDate(2024, 3, 12), QTime(12, 0)), 0, "101.2"},
        {"centavo par", "12.35", dia(11), 0, "12.47"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(conta.AtualizarSaldo(reais(c.saldo), vencimento, c.atualizacao, reais("3"), c.carencia),
                  reais(c.esperado));
    }
    // Without a sistema the company's grace days cannot be read, and the failure comes back as 0
    // instead of an error.
    BOContaAReceber semSistema;
    EXPECT_EQ(semSistema.AtualizarSaldo(reais("100"), vencimento, dia(11), reais("3"), 1), Currency());
    // 3000% a month over ten days is ten times the balance, more than a 64-bit amount can hold
    // when it starts at half the maximum. The overflow also gives 0.
    EXPECT_EQ(conta.AtualizarSaldo(Currency::deUnidades(INT64_MAX / 2), vencimento, dia(11), reais("3000"), 0),
              Currency());
}

// The related objects follow the record's codes; one not found is left
// empty.
TEST_F(BOContaAReceberTest, RelacionadosSeguemOsCodigos)
{
    tipo2(QStringLiteral("Fl_DigBanco = 1"));
    conta.ObVO().setCd_TipoContaAReceber(2);
    EXPECT_TRUE(conta.ObBOTipoContaAReceber().ObVO().Fl_DigBanco);
    EXPECT_EQ(conta.ObBOTipoContaAReceber().ObVO().Nm_ContaReceber, QStringLiteral("CHEQUE"));
    // Type 2 was loaded with Fl_DigBanco on, so an unknown code must empty the object and not
    // leave the previous type's flags in force.
    conta.ObVO().setCd_TipoContaAReceber(77);
    const VOTipoContaAReceber& desconhecido = conta.ObBOTipoContaAReceber().ObVO();
    EXPECT_EQ(desconhecido.Cd_TipoContaAReceber, 0);
    for (bool flag : {desconhecido.Fl_DigCmc7, desconhecido.Fl_DigBanco, desconhecido.Fl_DigAgencia,
                      desconhecido.Fl_DigConta, desconhecido.Fl_DigNumero})
        EXPECT_FALSE(flag);

    EXPECT_EQ(conta.ObBOPessoa().ObVO().Nm_Pessoa, QStringLiteral("ANA"));
    EXPECT_EQ(conta.ObBOCliente().ObVO().Cd_Cliente(), 7);
    conta.ObVO().setCd_Pessoa(9);
    EXPECT_EQ(conta.ObBOPessoa().ObVO().Nm_Pessoa, QString()) << "a person who is no customer";
    EXPECT_EQ(conta.ObBOCliente().ObVO().Nm_Pessoa, QString());
    conta.ObVO().setCd_PessoaAvalista(8);
    EXPECT_EQ(conta.ObBOPessoaAvalista().ObVO().Nm_Pessoa, QStringLiteral("BETO"));
    EXPECT_EQ(conta.ObBOClienteAvalista().ObVO().Cd_Cliente(), 8);

    conta.ObVO().Cd_Banco = 341;
    EXPECT_EQ(conta.ObBOBanco().ObVO().Nm_Banco, QStringLiteral("ITAU"));
    // Bank 1 has no row, so the name DADO found below can only come from the object handed in.
    conta.ObVO().Cd_Banco = 1;
    EXPECT_EQ(conta.ObBOBanco().ObVO().Nm_Banco, QString());

    auto outra = std::make_shared<BOBanco>();
    outra->ObVO().Cd_Banco = 1;
    outra->ObVO().Nm_Banco = QStringLiteral("DADO");
    conta.setObBOBanco(outra);
    EXPECT_EQ(conta.ObBOBanco().ObVO().Nm_Banco, QStringLiteral("DADO")) << "a given object of the same code is kept";

    // With the table gone the read itself fails. Unlike a bank that is merely not found, that is
    // raised to the caller. It comes last because no bank can be read afterwards.
    for (const char* tabela : {"LayoutCheque", "Banco"})
        executar(QStringLiteral("DROP TABLE %1").arg(QLatin1String(tabela)));
    // The code has to change from 1, or the object given above would be returned without touching
    // the database.
    conta.ObVO().Cd_Banco = 341;
    const Erro e = erroDe([&] { conta.ObBOBanco(); });
    // Only the end of the path is compared, since the earlier entries name the lower layers where
    // the failure began.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOContaAReceber.AtualizarBanco"))) << e.fonte().toStdString();
}

// The receivable type's one rule: its code, before anything is read.
TEST_F(BOContaAReceberTest, TipoSemCodigoRecusadoAntesDeLer)
{
    BOTipoContaAReceber tipo;
    tipo.setObBOSistema(&sistema);
    // Set beforehand so that the check after the refusal can show that the record was neither
    // cleared nor overwritten.
    tipo.ObVO().Nm_ContaReceber = QStringLiteral("DADO PELO CHAMADOR");
    const Erro e = erroDe([&] { tipo.Consultar(true); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040661u);
    EXPECT_EQ(e.descricao(), mensagemDeValidacao({") É obrigatório informar o tipo de conta a receber"}));
    EXPECT_EQ(e.fonte(), QStringLiteral("BOTipoContaAReceber.Validar -> BOTipoContaAReceber.Validar -> "
                                        "BOTipoContaAReceber.Consultar"));
    EXPECT_EQ(tipo.ObVO().Nm_ContaReceber, QStringLiteral("DADO PELO CHAMADOR"));
    for (Tp_EdicaoEnum edicao : {teste::Inclusao, teste::Alteracao, teste::Exclusao})
        esperarValidacao(tipo, "BOTipoContaAReceber", edicao, {") É obrigatório informar o tipo de conta a receber"});

    QStringList eventos;
    QObject::connect(&tipo, &BOTipoContaAReceber::RegistroIncluido, [&] { eventos << QStringLiteral("Incluido"); });
    QObject::connect(&tipo, &BOTipoContaAReceber::RegistroAlterado, [&] { eventos << QStringLiteral("Alterado"); });
    QObject::connect(&tipo, &BOTipoContaAReceber::RegistroSalvo, [&] { eventos << QStringLiteral("Salvo"); });
    // No type 7 exists, so the first Salvar inserts and the second, finding the row, updates. The
    // code given is kept as the key, whereas a new receivable takes its number from the sequencer.
    tipo.ObVO().Cd_TipoContaAReceber = 7;
    tipo.Salvar();
    tipo.Salvar();
    EXPECT_EQ(eventos, (QStringList{"Incluido", "Salvo", "Alterado", "Salvo"}));
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_ContaReceber AS v FROM TipoContaAReceber WHERE Cd_TipoContaAReceber = 7"))
                  .paraString(),
              QStringLiteral("DADO PELO CHAMADOR"));
}

}  // namespace
