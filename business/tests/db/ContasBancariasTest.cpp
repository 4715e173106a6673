/*
 * Exercises a bank account's ledger: the rules for accounts, entries, entry types and payment
 * links, and the running balance that is stored on the entries. One fixture sets up the account
 * and its types, and its helpers either fill an entry for the business object to write or insert
 * rows by SQL, past the rules. A second fixture builds on it to show that an entry, its payment
 * link and the balances are written or undone together. For that it runs steps in child processes,
 * which are killed at a named point or left to compete for the account. Stored balances are read
 * back as text and compared with a fresh recompute.
 */
#include "FinancasDeTeste.h"

#include "BOConBan.h"
#include "BOEmpresaUsuaria.h"
#include "BOLanCcBancaria.h"
#include "BOPagamentoDeDespesa.h"
#include "BOPagamentoPorLanCcBancaria.h"
#include "BOTipoLanCCBancaria.h"
#include "PassoMorto.h"

namespace {

using teste::erroDe;
using teste::esperarValidacao;

// A closed day is refused by an exception carrying this text, not by an item in the validation
// list, so tests catch it with erroDe instead of esperarValidacao.
const QString diaFechado = QStringLiteral("O movimento desse dia foi fechado, operação não permitida.");

// Account 500 (bank 341, agency 10) of company 1 with entry types 3 (both
// signs), 4 (credits only, number typed, no duplicates) and 6 (debits only).
class ContasBancariasTest : public FinancasDeTeste {
protected:
    // The base fixture is prepared first, then the account and its types, which the entries below
    // refer to by code.
    void preparar() override
    {
        FinancasDeTeste::preparar();
        contaBancaria();
        // The two flags after the name allow debits and credits, in that order; for type 4 the
        // next two ask for a typed document number and forbid duplicates. Names are passed as
        // quoted SQL text.
        tipoLancamentoBancario(3, "'MOVIMENTO'", true, true);
        // The blanks around the name are deliberate: the duplicate message in DocumentoRepetido
        // must show it without them.
        tipoLancamentoBancario(4, "' DEPOSITO '", false, true, true, false);
        tipoLancamentoBancario(6, "'TARIFA'", true, false);
        conta.setObBOSistema(&sistema);
        conta.ObVO().Cd_PessoaUsuaria = 1;
        conta.ObVO().Cd_Banco = 341;
        conta.ObVO().Cd_Agencia = 10;
        conta.ObVO().Cd_Conta = 500;
    }
    // An entry of the account as a user fills it: planned today, not realised.
    void preencher(BOLanCcBancaria& l, int tipo, const char* valor, const char* documento = "D1")
    {
        // Binds the entry to the fixture's system object, so a caller that needs another one must
        // set it after this call.
        l.setObBOSistema(&sistema);
        VOLanCcBancaria& vo = l.ObVO();
        // Starting from the defaults lets one object be filled again without keeping a realised
        // date, a reconciled flag or a key from its last use.
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Banco = 341;
        vo.Cd_Agencia = 10;
        vo.Cd_Conta = 500;
        vo.Cd_TipoLanCCBancaria = static_cast<uint8_t>(tipo);
        vo.Id_Lancamento = QLatin1String(documento);
        vo.Dt_LanPrevisto = hoje;
        vo.Vl_Lancamento = Currency::deTextoSql(QLatin1String(valor));
    }
    // Writes the row by SQL, so neither the closed-day lock nor the balance update takes part. The
    // amount keeps the sign given, and the balance stays at the value passed until AtualizaSaldo
    // runs. A reconciled entry is realised on its planned day; otherwise the realised date is
    // Null.
    void lancamento(int numero, const QDateTime& dia, bool conciliado, const char* valor, const char* saldo = "0")
    {
        inserir("LanCcBancaria", {{"Cd_PessoaUsuaria", "1"}, {"No_LanCcBancaria", QString::number(numero)},
                                  {"Cd_Banco", "341"}, {"Cd_Agencia", "10"}, {"Cd_Conta", "500"},
                                  {"Cd_TipoLanCCBancaria", "3"}, {"Ic_Conciliado", DialetoSql::boolean(conciliado)},
                                  {"Dt_LanPrevisto", DialetoSql::date(dia)},
                                  {"Dt_LanRealizado", conciliado ? DialetoSql::date(dia) : QStringLiteral("NULL")},
                                  {"Vl_Lancamento", valor}, {"Vl_Saldo", saldo}});
    }
    // Gives the stored balances as "number=balance" pairs, such as "1=10.00 2=90.00". They are
    // sorted by entry number, not in the order in which the balance runs, so a later pair may hold
    // an earlier balance.
    QString saldos()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_LanCcBancaria, Vl_Saldo FROM LanCcBancaria ORDER BY No_LanCcBancaria"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1=%2")
                     .arg(rs.valor(QStringLiteral("No_LanCcBancaria")).paraLong())
                     .arg(rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency().paraDouble(), 0, 'f', 2);
        return r.join(QLatin1Char(' '));
    }

    // Bound in preparar to account 500, so tests can ask it for balances without reading the
    // account first.
    BOConBan conta;
};

// The check digits matter only when the account is to be written; a query or a delete needs just
// the key. A missing company is reported for an update and a query but not for an insert.
TEST_F(ContasBancariasTest, ValidacaoDaConta)
{
    const QString empresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
    const QString digitos[] = {QStringLiteral(") Não foi informado o dígito verificador da agência"),
                               QStringLiteral(") Não foi informado o dígito verificador da conta")};
    conta.ObVO().Nm_Correntista = QStringLiteral("POSTO");
    for (Tp_EdicaoEnum tipo : {teste::Omitido, teste::Inclusao, teste::Alteracao})
        esperarValidacao(conta, "BOConBan", tipo, {digitos[0], digitos[1]});
    for (Tp_EdicaoEnum tipo : {teste::Consulta, teste::Exclusao})
        esperarValidacao(conta, "BOConBan", tipo, {});
    conta.ObVO().Dv_Agencia = QStringLiteral("1");
    conta.ObVO().Dv_Conta = QStringLiteral("2");
    conta.ObVO().Cd_PessoaUsuaria = 0;
    esperarValidacao(conta, "BOConBan", teste::Inclusao, {});
    esperarValidacao(conta, "BOConBan", teste::Alteracao, {empresa});
    esperarValidacao(conta, "BOConBan", teste::Consulta, {empresa});
    // Default clears the key set in preparar, so all four of its parts are reported, in key order.
    conta.ObVO().Default();
    esperarValidacao(conta, "BOConBan", teste::Consulta,
                     {empresa, QStringLiteral(") É obrigatório informar o banco"),
                      QStringLiteral(") É obrigatório informar a agência"),
                      QStringLiteral(") É obrigatório informar o número da conta")});
}

// An account without entries has zero balances, and recomputing it succeeds with nothing to do.
TEST_F(ContasBancariasTest, SaldosSemLancamentos)
{
    EXPECT_EQ(conta.SaldoAtual(), Currency());
    EXPECT_EQ(conta.SaldoFinal(), Currency());
    EXPECT_EQ(conta.SaldoAnterior(hoje, true), Currency());
    EXPECT_TRUE(conta.AtualizaSaldo(hoje, hoje, false));
}

// On one day the credit comes before the debit and equal amounts follow
// their numbers; the entry of the last closed day keeps its balance and
// starts the next; a planned entry of next month is final, not current.
TEST_F(ContasBancariasTest, AtualizaSaldo)
{
    // The closing day is placed on entry 1, whose stored balance of 10 is then the starting point
    // for the later ones.
    const QDateTime fechado = Data::civil(QDate(2008, 2, 20));
    sistema.ObBOEmpresaUsuaria().ObVO().Dt_UltimoFechamento = fechado;
    lancamento(1, fechado, true, "10", "10");
    lancamento(2, hoje, true, "-30");
    lancamento(3, hoje, true, "100");
    lancamento(4, hoje.addDays(-1), true, "5");
    lancamento(5, hoje.addDays(-1), true, "5");
    lancamento(6, hoje.addMonths(1), false, "1000");
    // Changing the amount behind the ledger's back makes the two totals differ. The amounts add up
    // to 99 - 30 + 100 + 5 + 5 + 1000 = 1179, while the balance still starts from the stored 10
    // and ends at 1090.
    executar(QStringLiteral("UPDATE LanCcBancaria SET Vl_Lancamento = 99 WHERE No_LanCcBancaria = 1"));
    const Erro e = erroDe([&] { conta.AtualizaSaldo(hoje, hoje, true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao().toStdString(),
              "Erro na atualização do saldo, valor calculado:1.179,00, valor saldo no último lançamento:1.090,00");
    // The source ends with the method that raised or passed on the error, after an arrow.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOConBan.AtualizaSaldo"))) << e.fonte().toStdString();

    executar(QStringLiteral("UPDATE LanCcBancaria SET Vl_Lancamento = 10 WHERE No_LanCcBancaria = 1"));
    EXPECT_TRUE(conta.AtualizaSaldo(hoje, hoje, true));
    // From 10, yesterday's two fives give 15 and 20. Today the credit of 100 goes first and gives
    // 120, then the debit of 30 gives 90, though the debit has the lower number. Next month's 1000
    // ends at 1090.
    EXPECT_EQ(saldos().toStdString(), "1=10.00 2=90.00 3=120.00 4=15.00 5=20.00 6=1090.00");
    EXPECT_EQ(conta.SaldoFinal(), Currency::deInteiro(1090));
    EXPECT_EQ(conta.SaldoAtual(), Currency::deInteiro(90));
}

// The type fixes the sign; a type of neither sign or an unknown one keeps it.
TEST_F(ContasBancariasTest, SinalDoTipo)
{
    // A type that allows neither sign, to show that the amount is then left alone.
    tipoLancamentoBancario(7, "'NENHUM'", false, false);
    struct Caso {
        int tipo;
        const char* valor;
        const char* depois;
        QStringList falhas;
    };
    // Each row gives the type, the amount typed, the amount after validation and the messages.
    // Type 4 turns -150 into 150 and type 6 turns 150 into -150.
    const Caso casos[] = {{3, "-150", "-150", {}},
                          {3, "150", "150", {}},
                          {4, "-150", "150", {}},
                          {6, "150", "-150", {}},
                          {7, "150", "150", {}},
                          {9, "-150", "-150", {QStringLiteral(") Tipo de lançamento inválido")}},
                          {6, "0", "0", {QStringLiteral(") É obrigatório informar o valor do lançamento")}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.valor);
        BOLanCcBancaria l;
        preencher(l, c.tipo, c.valor);
        esperarValidacao(l, "BOLanCcBancaria", teste::Inclusao, c.falhas);
        // Validation rewrites the amount in the value object itself, so a caller sees the
        // corrected sign before anything is saved.
        EXPECT_EQ(l.ObVO().Vl_Lancamento, Currency::deTextoSql(QLatin1String(c.depois)));
    }
}

// An empty entry reports its missing fields together. Marking it reconciled adds the demand for a
// realised date, and an update also demands the entry's number, which an insert does not.
TEST_F(ContasBancariasTest, ValidacaoDoLancamento)
{
    BOLanCcBancaria l;
    l.setObBOSistema(&sistema);
    l.ObVO().Ic_Conciliado = true;
    const QStringList itens{QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                            QStringLiteral(") É obrigatório informar o banco"),
                            QStringLiteral(") É obrigatório informar a agencia"),
                            QStringLiteral(") É obrigatório informar a conta"),
                            QStringLiteral(") É obrigatório informar o tipo do lançamento"),
                            QStringLiteral(") É obrigatório informar a data prevista para o lançamento"),
                            QStringLiteral(") para lançamento conciliado é obrigatório informar a data que o "
                                           "lançamento foi realizado"),
                            QStringLiteral(") É obrigatório informar o valor do lançamento")};
    esperarValidacao(l, "BOLanCcBancaria", teste::Inclusao, itens);
    QStringList comNumero = itens;
    comNumero.insert(1, QStringLiteral(") É obrigatório informar o número do lançamento"));
    esperarValidacao(l, "BOLanCcBancaria", teste::Alteracao, comNumero);
    esperarValidacao(l, "BOLanCcBancaria", teste::Consulta, {});
    esperarValidacao(l, "BOLanCcBancaria", teste::Exclusao, {});

    // Type 4 wants its document number typed, so an empty one is refused on insert. The message is
    // the same as for a missing entry number on update.
    preencher(l, 4, "10", "");
    esperarValidacao(l, "BOLanCcBancaria", teste::Inclusao,
                     {QStringLiteral(") É obrigatório informar o número do lançamento")});
}

// A document number of a type without duplicates is refused when any entry
// of the type has it, in any account of any company; an update keeps its own.
TEST_F(ContasBancariasTest, DocumentoRepetido)
{
    // The D1 already on file belongs to account 600, while the new entry is for account 500, so a
    // check limited to one account would miss it.
    inserir("ConBan", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Banco", "341"}, {"Cd_Agencia", "10"}, {"Cd_Conta", "600"}});
    inserir("LanCcBancaria", {{"Cd_PessoaUsuaria", "1"}, {"No_LanCcBancaria", "90"}, {"Cd_Banco", "341"},
                              {"Cd_Agencia", "10"}, {"Cd_Conta", "600"}, {"Cd_TipoLanCCBancaria", "4"},
                              {"Ic_Conciliado", "0"}, {"Dt_LanPrevisto", DialetoSql::date(hoje)},
                              {"Vl_Lancamento", "1"}, {"Vl_Saldo", "1"}, {"Id_Lancamento", "'D1'"}});
    BOLanCcBancaria l;
    preencher(l, 4, "10");
    esperarValidacao(l, "BOLanCcBancaria", teste::Inclusao,
                     {QStringLiteral(") Já existe registro do DEPOSITO Nº:D1. Duplicação não permitida.")});
    // The same D1 passes under type 3, which accepts repeated numbers.
    preencher(l, 3, "10");
    esperarValidacao(l, "BOLanCcBancaria", teste::Inclusao, {});
    // A fresh value object drops what preencher left, so Consultar fills entry 90 from its key
    // alone. Alterar must then leave the entry itself out of the search for duplicates, or its own
    // D1 would block the change.
    l.ObVO() = VOLanCcBancaria();
    l.ObVO().Cd_PessoaUsuaria = 1;
    l.ObVO().No_LanCcBancaria = 90;
    l.Consultar();
    l.ObVO().Vl_Lancamento = Currency::deInteiro(5);
    l.Alterar();
    EXPECT_EQ(dinheiro(QStringLiteral("SELECT Vl_Lancamento AS v FROM LanCcBancaria WHERE No_LanCcBancaria = 90")),
              Currency::deInteiro(5));
}

// Only the realised day is locked; queries stay open.
TEST_F(ContasBancariasTest, DiaFechadoPeloRealizado)
{
    const QDateTime fechado = Data::civil(QDate(2008, 2, 20));
    BOLanCcBancaria l;
    preencher(l, 3, "10");
    l.ObVO().Dt_LanRealizado = fechado;
    for (Tp_EdicaoEnum tipo : {teste::Inclusao, teste::Alteracao, teste::Exclusao})
        EXPECT_EQ(erroDe([&] { l.Validar(tipo); }).descricao(), diaFechado) << tipo;
    EXPECT_TRUE(l.Validar(teste::Consulta));
    // The closing day itself is locked and the next day is open.
    l.ObVO().Dt_LanRealizado = fechado.addDays(1);
    EXPECT_TRUE(l.Validar(teste::Inclusao));
    // An entry not yet realised is accepted even when it is planned ten days before the closing.
    l.ObVO().Dt_LanRealizado = Data::zero();
    l.ObVO().Dt_LanPrevisto = fechado.addDays(-10);
    EXPECT_TRUE(l.Validar(teste::Inclusao));
}

// Each write has the account's balances follow; deleting an entry that paid
// a payment removes the link, not the payment.
TEST_F(ContasBancariasTest, GravacoesAtualizamOSaldoEExclusaoLevaALigacao)
{
    BOLanCcBancaria primeiro;
    preencher(primeiro, 3, "100");
    primeiro.Incluir();
    BOLanCcBancaria segundo;
    preencher(segundo, 6, "40", "D2");
    segundo.Incluir();
    // The 40 was typed positive; type 6 made it a debit, so the account goes from 100 to 60.
    // Raising the first entry to 150 then gives 110.
    EXPECT_EQ(segundo.ObVO().Vl_Lancamento, Currency::deInteiro(-40));
    EXPECT_EQ(conta.SaldoFinal(), Currency::deInteiro(60));
    primeiro.ObVO().Vl_Lancamento = Currency::deInteiro(150);
    primeiro.Alterar();
    EXPECT_EQ(conta.SaldoFinal(), Currency::deInteiro(110));

    pagamento(5, "-100");
    inserir("PagamentoPorLanCcBancaria", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "5"},
                                          {"No_LanCcBancaria", QString::number(primeiro.ObVO().No_LanCcBancaria)}});
    EXPECT_EQ(primeiro.ObBOPagamentoPorLanCcBancaria()->ObVO().Cd_Pagamento, 5);
    // Each call hands out a new object. Both results live until the end of the statement, so
    // different addresses do mean two objects and not one reused block of memory.
    EXPECT_NE(primeiro.ObBOPagamentoPorLanCcBancaria().get(), primeiro.ObBOPagamentoPorLanCcBancaria().get());
    primeiro.Excluir();
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorLanCcBancaria")), 0);
    EXPECT_EQ(contar(QStringLiteral("Pagamento")), 1);
    EXPECT_EQ(contar(QStringLiteral("LanCcBancaria")), 1);
    // With the 150 gone only the debit of 40 is left.
    EXPECT_EQ(conta.SaldoFinal(), Currency::deInteiro(-40));
    // The deleted entry's object still holds its keys, so its account and type can still be
    // reached through it.
    EXPECT_EQ(primeiro.ObBOConBan().ObVO().Nm_Correntista, QStringLiteral("POSTO"));
    EXPECT_EQ(primeiro.ObBOTipoLanCcBancaria().ObVO().Nm_TipoLanCCBancaria, QStringLiteral("MOVIMENTO"));
}

// A delete needs only the code, and a query validates with just the code as well. Writing a type
// also needs its name.
TEST_F(ContasBancariasTest, TipoDeLancamento)
{
    BOTipoLanCCBancaria tipo;
    tipo.setObBOSistema(&sistema);
    const QString semCodigo = QStringLiteral(") É obrigatório informar o tipo de lançamento de conta corrente bancária");
    const QString semNome =
        QStringLiteral(") É obrigatório informar o nome do tipo de lançamento de conta corrente bancária");
    esperarValidacao(tipo, "BOTipoLanCCBancaria", teste::Inclusao, {semCodigo, semNome});
    esperarValidacao(tipo, "BOTipoLanCCBancaria", teste::Exclusao, {semCodigo});
    tipo.ObVO().Cd_TipoLanCCBancaria = 8;
    esperarValidacao(tipo, "BOTipoLanCCBancaria", teste::Alteracao, {semNome});
    esperarValidacao(tipo, "BOTipoLanCCBancaria", teste::Consulta, {});
    tipo.ObVO().Nm_TipoLanCCBancaria = QStringLiteral("NENHUM");
    tipo.Incluir();
    EXPECT_EQ(teste::numeroDoErro([&] {
                  tipo.ObVO().Cd_TipoLanCCBancaria = 9;
                  tipo.Consultar(true);
              }),
              ErroNumero::RegistroNaoEncontrado);
    // A failed query must not leave the name of type 8 behind under code 9.
    EXPECT_TRUE(tipo.ObVO().Nm_TipoLanCCBancaria.isEmpty());
}

// A link can be found by payment or by entry. Validating a query asks for nothing, but running it
// with neither key raises an error of its own.
TEST_F(ContasBancariasTest, LigacaoDoPagamentoAoLancamento)
{
    BOPagamentoPorLanCcBancaria meio;
    meio.setObBOSistema(&sistema);
    const QString empresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
    const QString pagamento = QStringLiteral(") É obrigatório informar o código de pagamento");
    const QString numero = QStringLiteral(") É obrigatório informar o número de lançamento");
    esperarValidacao(meio, "BOPagamentoPorLanCcBancaria", teste::Inclusao, {empresa, pagamento, numero});
    esperarValidacao(meio, "BOPagamentoPorLanCcBancaria", teste::Consulta, {});
    EXPECT_EQ(teste::numeroDoErro([&] { meio.Consultar(); }), ErroNumero::ChaveNaoInformada);
    meio.ObVO().Cd_Pagamento = 5;
    esperarValidacao(meio, "BOPagamentoPorLanCcBancaria", teste::Inclusao, {empresa, numero});
    meio.ObVO().No_LanCcBancaria = 70;
    esperarValidacao(meio, "BOPagamentoPorLanCcBancaria", teste::Inclusao, {empresa});
    meio.ObVO().Cd_PessoaUsuaria = 1;
    // With entry 70 given, a payment code of 0 is no longer reported.
    meio.ObVO().Cd_Pagamento = 0;
    esperarValidacao(meio, "BOPagamentoPorLanCcBancaria", teste::Inclusao, {});

    // A search that finds nothing leaves the key in place, so the same object can search again
    // once the row exists.
    EXPECT_FALSE(meio.Existe());
    EXPECT_EQ(meio.ObVO().No_LanCcBancaria, 70);
    lancamento(70, hoje, false, "10");
    // The local text named pagamento hides the fixture's method, hence the explicit this.
    this->pagamento(5, "-10");
    inserir("PagamentoPorLanCcBancaria", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "5"}, {"No_LanCcBancaria", "70"}});
    EXPECT_TRUE(meio.Existe());
    EXPECT_EQ(meio.ObVO().Cd_Pagamento, 5);
    EXPECT_EQ(meio.ObBOLanCcBancaria().ObVO().Vl_Lancamento, Currency::deInteiro(10));
}

// With payment 6 the link of expense 3 is not found, as both codes must match. With payment 0 the
// expense alone is searched, and the payment found, 5, is filled in.
TEST_F(ContasBancariasTest, LigacaoDoPagamentoADespesa)
{
    BOPagamentoDeDespesa ligacao;
    ligacao.setObBOSistema(&sistema);
    esperarValidacao(ligacao, "BOPagamentoDeDespesa", teste::Inclusao,
                     {QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                      QStringLiteral(") É obrigatório informar o número da Despesa"),
                      QStringLiteral(") É obrigatorio informar o código de Pagamento")});
    esperarValidacao(ligacao, "BOPagamentoDeDespesa", teste::Consulta, {});
    EXPECT_EQ(teste::numeroDoErro([&] { ligacao.Existe(); }), ErroNumero::ChaveNaoInformada);
    despesa(3, 33, "100");
    pagamento(5, "100");
    inserir("PagamentoDeDespesa", {{"Cd_PessoaUsuaria", "1"}, {"No_Despesa", "3"}, {"Cd_Pagamento", "5"}});
    ligacao.ObVO().Cd_PessoaUsuaria = 1;
    ligacao.ObVO().No_Despesa = 3;
    ligacao.ObVO().Cd_Pagamento = 6;
    EXPECT_FALSE(ligacao.Existe());
    ligacao.ObVO().Cd_Pagamento = 0;
    EXPECT_TRUE(ligacao.Existe());
    EXPECT_EQ(ligacao.ObVO().Cd_Pagamento, 5);
}



// ---- an entry and the balances as one unit ----

class LancamentoInteiroTest : public ContasBancariasTest {
protected:
    // A new entry of the account, planned today, paying payment 5.
    BOLanCcBancaria& pagandoOPagamento(BOLanCcBancaria& l)
    {
        preencher(l, 3, "-100");
        // The insert comes first because the link below needs the number the entry has once saved.
        l.Incluir();
        pagamento(5, "-100");
        inserir("PagamentoPorLanCcBancaria", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "5"},
                                              {"No_LanCcBancaria", QString::number(l.ObVO().No_LanCcBancaria)}});
        return l;
    }
    // The balances stored, and again after the account recomputed them: the
    // two agree when every balance followed its entries.
    void esperarSaldos(const QString& esperados)
    {
        EXPECT_EQ(saldos(), esperados);
        // The recompute rewrites the balances, so the stored ones have to be compared before it
        // runs.
        conta.AtualizaSaldo(hoje, Data::zero(), false);
        EXPECT_EQ(saldos(), esperados) << "a balance did not follow its entries";
    }
    // In the child: an entry of the account on another station's system
    // object.
    void noOutroProcesso(BOSistema& outro, BOLanCcBancaria& l, const char* valor)
    {
        abrirNoOutroProcesso(outro);
        preencher(l, 3, valor, "D9");
        // This follows preencher because that helper binds the entry to the fixture's own system
        // object.
        l.setObBOSistema(&outro);
    }
    // The database's settings go along in the environment, so the child works on the same data as
    // the parent.
    teste::PassoMorto::Resultado matar(const QString& passo, const char* ponto)
    {
        return teste::PassoMorto::matar(passo, ponto, teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    }
};

// Killed after the row's write, before the recompute: no entry is left.
TEST_F(LancamentoInteiroTest, IncluirMortoAntesDoSaldoNaoDeixaOLancamento)
{
    const QString passo = QStringLiteral("incluir");
    // The child process runs this same test and takes this branch; the parent skips it and starts
    // the child through matar. Reaching FAIL means the kill never happened.
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        BOLanCcBancaria l;
        noOutroProcesso(outro, l, "30");
        l.Incluir();
        FAIL() << "the step went past its point";
    }
    BOLanCcBancaria primeiro;
    preencher(primeiro, 3, "100");
    primeiro.Incluir();
    const QString antes = saldos();
    const teste::PassoMorto::Resultado r = matar(passo, "BOLanCcBancaria.Incluir");
    // Without a kill at the named point the checks below would prove nothing, so the test stops
    // here.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("LanCcBancaria")), 1);
    esperarSaldos(antes);
}

// Killed after the payment link's removal, before the entry's delete: the
// link and the entry are both still there.
TEST_F(LancamentoInteiroTest, ExcluirMortoDepoisDaLigacaoDeixaTudo)
{
    const QString passo = QStringLiteral("excluir");
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        BOLanCcBancaria l;
        noOutroProcesso(outro, l, "0");
        // The child cannot see the parent's objects, so the number of the entry to delete reaches
        // it through the environment.
        l.ObVO().No_LanCcBancaria = teste::PassoMorto::valor(QStringLiteral("lancamento")).toInt();
        l.Excluir();
        FAIL() << "the step went past its point";
    }
    BOLanCcBancaria l;
    pagandoOPagamento(l);
    BOLanCcBancaria outro;
    preencher(outro, 3, "40", "D2");
    outro.Incluir();
    // The entries of -100 and 40 leave the account at -60. A delete that got through would leave
    // 40.
    const QString antes = saldos();
    QMap<QString, QString> ambiente = teste::PassoEmOutroProcesso::ambienteDoBanco(banco);
    ambiente.insert(QStringLiteral("lancamento"), QString::number(l.ObVO().No_LanCcBancaria));
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(passo, "BOLanCcBancaria.Excluir", ambiente);
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorLanCcBancaria")), 1);
    EXPECT_EQ(contar(QStringLiteral("LanCcBancaria")), 2);
    esperarSaldos(antes);
}

// The entry goes in by SQL because the business object would refuse that day. The refusal must
// leave the payment link in place too, not only the entry.
TEST_F(LancamentoInteiroTest, ExcluirNoDiaFechadoRecusadoComALigacao)
{
    const QDateTime fechado = Data::civil(QDate(2008, 2, 20));
    lancamento(7, fechado, true, "-100", "-100");
    pagamento(5, "-100");
    inserir("PagamentoPorLanCcBancaria", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "5"}, {"No_LanCcBancaria", "7"}});
    BOLanCcBancaria l;
    preencher(l, 3, "-100");
    l.ObVO().No_LanCcBancaria = 7;
    l.ObVO().Dt_LanRealizado = fechado;
    EXPECT_EQ(erroDe([&] { l.Excluir(); }).descricao(), diaFechado);
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorLanCcBancaria")), 1);
    EXPECT_EQ(contar(QStringLiteral("LanCcBancaria")), 1);
}

// Inside a caller's transaction the members join it: its rollback takes
// the new entry, the removed link and the recomputed balances back.
TEST_F(LancamentoInteiroTest, DentroDaTransacaoDoChamadorNadaFicaAposDesfazer)
{
    BOLanCcBancaria l;
    pagandoOPagamento(l);
    const QString antes = saldos();
    sistema.ObVO().IniciarTransacao(QStringLiteral("Tela"));
    BOLanCcBancaria novo;
    preencher(novo, 3, "70", "D2");
    novo.Incluir();
    l.Excluir();
    // Inside the transaction the link is already gone, which shows that the rollback below has
    // something to restore.
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorLanCcBancaria")), 0);
    sistema.ObVO().CancelarTransacao(QStringLiteral("Tela"));
    EXPECT_EQ(contar(QStringLiteral("PagamentoPorLanCcBancaria")), 1);
    EXPECT_EQ(contar(QStringLiteral("LanCcBancaria")), 1);
    // Had both changes stayed, the account would hold 70; after the rollback it holds only the
    // -100.
    esperarSaldos(antes);
}

// Two stations posting to one account at once take turns on its book: every
// entry is there and every running balance follows its entries.
TEST_F(LancamentoInteiroTest, DuasEstacoesLancandoNaMesmaContaAoMesmoTempo)
{
    const QString passo = QStringLiteral("vinte lancamentos");
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        abrirNoOutroProcesso(outro);
        for (int i = 0; i < 20; ++i) {
            BOLanCcBancaria l;
            // Type 3 does not demand a document number, so all twenty entries can leave it empty.
            preencher(l, 3, "1", "");
            l.setObBOSistema(&outro);
            l.Incluir();
        }
        // Here the child is meant to finish, so it closes its connection and returns instead of
        // failing.
        outro.FecharConexao(QStringLiteral("Tela"));
        return;
    }
    // Both children are created before either is waited for, so their work can overlap. Each posts
    // 20 entries of 1, giving 40 entries and a balance of 40.
    teste::PassoEmOutroProcesso primeiro(passo, banco);
    teste::PassoEmOutroProcesso segundo(passo, banco);
    QString saida1, saida2;
    ASSERT_TRUE(primeiro.terminar(saida1)) << saida1.toStdString();
    ASSERT_TRUE(segundo.terminar(saida2)) << saida2.toStdString();
    EXPECT_EQ(contar(QStringLiteral("LanCcBancaria")), 40);
    EXPECT_EQ(conta.SaldoFinal(), Currency::deInteiro(40));
    // The first comparison inside matches the balances with themselves; the recompute that follows
    // is the real test of the running order.
    esperarSaldos(saldos());
}

}  // namespace
