/*
 * Checks how DALConBan rewrites, reads and lists the balances of account 500. A table of cases
 * feeds one parameterized test, which stores the entries, fixes today and the last closed day,
 * rewrites once and compares both the stored balances and the ones read. The remaining tests share
 * the same fixture and cover the arguments of the rewrite, the two entry lists, incomplete account
 * keys and a rewrite inside a caller's transaction. Closing day and entries must be in place
 * before the rewrite, which depends on both.
 */
#include "BancoDeFinancas.h"

#include "Connection.h"
#include "DALConBan.h"
#include "ErroLancado.h"
#include "RelogioFalso.h"

#include <optional>

namespace {

using teste::erroDe;

// One entry as stored before the rewrite. Amounts are text, so that a value such as 1234.5 is not
// rounded through a floating-point number.
struct Entrada {
    int numero;
    int previsto;
    int realizado;  // 0: none
    bool conciliado;
    const char* valor;
    // The balance already stored; it matters for entries the rewrite leaves alone, and a wrong one
    // such as 999 shows that an entry was rewritten.
    const char* saldo = "0";
};

struct Esperado {
    int numero;
    const char* saldo;
};

// An account of entries, the company's last closed day and today (days of
// March 2024, 0 for the zero date), the balances read and those stored
// after one rewrite.
struct CasoDeSaldo {
    const char* nome;
    QList<Entrada> entradas;
    int fechamento;
    int hoje;
    // What SaldoAtual gives. Pending entries planned after today stay out, but a balance includes
    // all that precedes it in the chain, even a reconciled entry with a later date.
    const char* atual;
    // What SaldoFinal gives, the balance at the end of the chain, with no regard to today.
    const char* final;
    QList<Esperado> depois;
    const char* erro = nullptr;  // the check's message, when it fails
};

// googletest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const CasoDeSaldo& c, std::ostream* os)
{
    *os << c.nome;
}

// Entries up to the last closed day keep their stored balance and the chain goes on from there:
// with day 5 closed at 150, an entry of 20 on day 6 gets 170. The closing check compares the sum
// of all values with the last balance in the chain. A frozen 990 on a value of 1000 therefore
// fails: 990 + 234.5 stores 1224.5, while the values add up to 1234.5. A reconciled entry without
// a realized date also fails it, being in the sum (15) but not in the chain (10).
const CasoDeSaldo casosDeSaldo[] = {
    {"SemLancamentos", {}, 5, 10, "0", "0", {}},
    {"CemAntesDeMenosTrintaNoMesmoDia", {{2, 5, 0, false, "100"}, {1, 5, 0, false, "-30"}}, 0, 10, "70", "70",
     {{2, "100"}, {1, "70"}}},
    {"ValoresIguaisPeloNumero", {{3, 5, 0, false, "50"}, {1, 5, 0, false, "50"}}, 0, 10, "100", "100",
     {{1, "50"}, {3, "100"}}},
    {"PrevistosDepoisDeHojeDaoOConciliado",
     {{1, 1, 3, true, "100"}, {2, 20, 0, false, "10"}, {3, 25, 0, false, "-5"}}, 0, 10, "100", "105",
     {{1, "100"}, {2, "110"}, {3, "105"}}},
    {"SoPrevistosDepoisDeHojeDaoZero", {{2, 20, 0, false, "10"}}, 0, 10, "0", "10", {{2, "10"}}},
    {"OntemNaoConciliadoJaIncluiOConciliadoDeHoje", {{1, 9, 0, false, "10"}, {2, 10, 10, true, "100"}}, 0, 10,
     "110", "110", {{2, "100"}, {1, "110"}}},
    {"CongeladoNoUltimoFechamentoEODiaSeguinte",
     {{1, 4, 4, true, "50", "50"}, {2, 5, 5, true, "100", "150"}, {3, 6, 6, true, "20", "999"}}, 5, 10, "170",
     "170", {{1, "50"}, {2, "150"}, {3, "170"}}},
    {"UltimoFechamentoZeroReescreveTudo", {{1, 3, 3, true, "10", "999"}, {2, 4, 4, true, "5", "999"}}, 0, 10, "15",
     "15", {{1, "10"}, {2, "15"}}},
    {"RealizadoSemConciliarSegueOPrevisto",
     {{1, 8, 2, false, "10"}, {2, 5, 0, false, "20"}, {3, 1, 9, true, "1"}}, 0, 30, "31", "31",
     {{3, "1"}, {2, "21"}, {1, "31"}}},
    {"ConciliadoNoFuturoEntraNosPendentes", {{1, 20, 20, true, "100"}, {2, 5, 0, false, "10"}}, 0, 10, "110", "110",
     {{1, "100"}, {2, "110"}}},
    {"DuasCasas", {{1, 1, 0, false, "1234.5"}, {2, 2, 0, false, "-1234.8"}}, 0, 10, "-0.3", "-0.3",
     {{1, "1234.5"}, {2, "-0.3"}}},
    // Outside the chain, and last on both engines.
    {"ConciliadoSemDataRealizada", {{1, 1, 1, true, "10"}, {2, 2, 0, true, "5", "99"}}, 0, 10, "10", "10",
     {{1, "10"}, {2, "99"}}, "Erro na atualização do saldo, valor calculado:15,00, valor saldo no último lançamento:10,00"},
    {"CongeladoQueNaoBateFalhaDepoisDeReescrever", {{1, 5, 5, true, "1000", "990"}, {2, 6, 6, true, "234.5"}}, 5,
     10, "1224.5", "1224.5", {{1, "990"}, {2, "1224.5"}},
     "Erro na atualização do saldo, valor calculado:1.234,50, valor saldo no último lançamento:1.224,50"},
};

class SaldosDaConta : public BancoDeFinancas {
protected:
    void SetUp() override
    {
        BancoDeFinancas::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before using the fixture.
        if (IsSkipped())
            return;
        conta.setObVOSistema(&sistema);
        daConta500(conta.ObVO());
    }
    void entradas(const QList<Entrada>& lista)
    {
        for (const Entrada& e : lista)
            lancamentoNaConta(e.numero, e.previsto, e.realizado, e.conciliado, QLatin1String(e.valor),
                              QLatin1String(e.saldo));
    }
    // Reads from the current row to the end, so the result shows the order as well as the content;
    // no rows give an empty list.
    QList<int> numeros(db::Recordset rs)
    {
        QList<int> lidos;
        for (; !rs.Eof(); rs.MoveNext())
            lidos << rs.valor(QStringLiteral("No_LanCcBancaria")).paraLong();
        return lidos;
    }

    DALConBan conta;
};

// Kept apart from SaldosDaConta so that the plain TEST_F tests need no parameter.
class TabelaDeSaldos : public SaldosDaConta, public ::testing::WithParamInterface<CasoDeSaldo> {};

}  // namespace

TEST_P(TabelaDeSaldos, LeEReescreveNaOrdemDosSaldos)
{
    const CasoDeSaldo& caso = GetParam();
    // Today is set to 15 hours into the day, so the comparison of entry dates with today has to
    // cope with a time of day.
    RelogioFalso relogio{dia(caso.hoje).addSecs(15 * 3600)};
    empresa.Dt_UltimoFechamento = caso.fechamento ? dia(caso.fechamento) : Data::zero();
    entradas(caso.entradas);

    // terminoDe hands back the error thrown, or one numbered 0 when the call ends normally.
    const Erro e = terminoDe([&] { EXPECT_TRUE(conta.AtualizaSaldo(dia(1), dia(2), true)); });
    if (caso.erro) {
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_EQ(e.descricao(), QString::fromUtf8(caso.erro));
        EXPECT_EQ(e.fonte(), QStringLiteral("DALConBan.AtualizaSaldo -> DALConBan.AtualizaSaldo"));
        // The rewrite opened its own transaction here, and a failed check must not leave it open.
        EXPECT_FALSE(sistema.ConnectionDb().emTransacao());
    } else {
        EXPECT_EQ(e.numero(), 0) << e.descricao().toStdString() << e.fonte().toStdString();
    }
    // Runs for failing cases too: the check comes after the rewrite, and its error does not undo
    // the balances stored.
    for (const Esperado& s : caso.depois)
        EXPECT_EQ(saldoDe(s.numero), dinheiro(s.saldo)) << s.numero;
    EXPECT_EQ(conta.SaldoAtual(), dinheiro(caso.atual));
    EXPECT_EQ(conta.SaldoFinal(), dinheiro(caso.final));
    // The same check can be asked for as text, without an exception.
    EXPECT_EQ(conta.ErroNoCalculoDoSaldo(), QString::fromUtf8(caso.erro ? caso.erro : ""));
}

// The case name becomes part of the test name, so each nome has to be unique and made of ASCII
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Casos, TabelaDeSaldos, ::testing::ValuesIn(casosDeSaldo),
                         [](const auto& info) { return std::string(info.param.nome); });

// The dates and flag handed in play no part in the rewrite or its result.
TEST_F(SaldosDaConta, QualquerDataEFlagDaoAMesmaReescrita)
{
    // The chain is 1, 3, 2: the reconciled 7 first, then the pending 4 of day 1 and -2 of day 3,
    // giving 7, 11 and 9.
    entradas({{1, 2, 2, true, "7"}, {2, 3, 0, false, "-2"}, {3, 1, 0, false, "4"}});
    for (const auto& [previsto, realizado, flag] :
         {std::tuple{dia(1), dia(1), true}, std::tuple{Data::zero(), dia(30), false}, std::tuple{dia(9), Data::zero(), true}}) {
        // Clears the balances of the round before, which would otherwise satisfy the checks even
        // if this call wrote nothing.
        executar(QStringLiteral("UPDATE LanCcBancaria SET Vl_Saldo = 0"));
        EXPECT_TRUE(conta.AtualizaSaldo(previsto, realizado, flag));
        EXPECT_EQ((QList<Currency>{saldoDe(1), saldoDe(3), saldoDe(2)}),
                  (QList<Currency>{Currency::deInteiro(7), Currency::deInteiro(11), Currency::deInteiro(9)}));
    }
    EXPECT_EQ(conta.SaldoAnterior(dia(2), true), conta.SaldoAnterior(dia(2), false));
    EXPECT_EQ(conta.SaldoAnterior(dia(2), false), Currency::deInteiro(7));
    // Entry 3 is planned for day 1 but pending, so it does not count; the reconciled entry of day
    // 2 counts from that day on.
    EXPECT_EQ(conta.SaldoAnterior(dia(1), false), Currency());
}

// Both lists in balance order; another company's entries of the same bank,
// agency and account are listed too, and the reconciled list holds one day.
TEST_F(SaldosDaConta, ListasNaOrdemDosSaldos)
{
    entradas({{2, 5, 0, false, "100"}, {1, 5, 0, false, "-30"}, {4, 5, 0, false, "-30"}, {3, 4, 5, false, "1"},
              {5, 5, 5, true, "8"}, {6, 5, 5, true, "9"}, {7, 6, 6, true, "50"}});
    // Gives company 2 its own row for the same account, to which entry 8 belongs.
    executar(QStringLiteral("INSERT INTO ConBan (Cd_PessoaUsuaria, Cd_Banco, Cd_Agencia, Cd_Conta) VALUES (2, 341, 10, 500)"));
    lancamentoNaConta(8, 5, 0, false, QStringLiteral("5"), QStringLiteral("0"), 500, 2);
    lancamentoNaConta(9, 5, 0, false, QStringLiteral("5"), QStringLiteral("0"), 600);
    // Entry 3 leads by its planned day 4, although it was realized on day 5. On day 5 the values
    // run 100, 5, -30, -30, with the number deciding between 1 and 4; entry 9 is on account 600
    // and stays out.
    EXPECT_EQ(numeros(conta.rsLancamentosNaoConciliado()), (QList<int>{3, 2, 8, 1, 4}));
    EXPECT_EQ(numeros(conta.rsLancamentosConciliado(dia(5))), (QList<int>{6, 5}));
    EXPECT_EQ(numeros(conta.rsLancamentosConciliado(dia(7))), QList<int>());
    // A new list stands on its first row, which is entry 3 by the order above.
    db::Recordset rs = conta.rsLancamentosNaoConciliado();
    EXPECT_EQ(rs.valor(QStringLiteral("Nm_TipoLanCCBancaria")).paraString(), QStringLiteral("TIPO 3"));
    EXPECT_EQ(rs.valor(QStringLiteral("Id_Lancamento")).paraString(), QStringLiteral("D3"));
}

TEST_F(SaldosDaConta, ListasSemBancoAgenciaOuContaRecusam)
{
    for (const char* campo : {"Cd_Banco", "Cd_Agencia", "Cd_Conta"}) {
        VOConBan& vo = conta.ObVO();
        // Restores the full key on each pass, so that exactly one field is missing at a time.
        daConta500(vo);
        vo.definir(QString::fromLatin1(campo), 0);
        // A marker: a refused call must leave the caller's record as it was.
        vo.Nm_Gerente = QStringLiteral("mantido");
        const Erro e = erroDe([&] { conta.rsLancamentosConciliado(dia(5)); });
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada) << campo;
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALConBan.rsLancamentosConciliado,  -> DALConBan.rsLancamentosConciliado"));
        EXPECT_EQ(erroDe([&] { conta.rsLancamentosNaoConciliado(); }).numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_EQ(vo.Nm_Gerente, QStringLiteral("mantido"));
    }
    // The last pass left the account at zero. With the key complete again, a missing company alone
    // is no reason to refuse, as the lists do not filter by it.
    conta.ObVO().Cd_Conta = 500;
    conta.ObVO().Cd_PessoaUsuaria = 0;
    EXPECT_NO_THROW(conta.rsLancamentosNaoConciliado());
}

// Inside a caller's transaction the rewrite and its failed check are the
// caller's: the transaction still runs, and its rollback undoes the rewrite.
TEST_F(SaldosDaConta, VerificacaoQueFalhaNaTransacaoDoChamadorFicaComEle)
{
    empresa.Dt_UltimoFechamento = dia(5);
    // Entered before the transaction starts, so the rollback takes back the rewrite and not the
    // entries. The 7 differs from any rewritten balance and shows which state is stored.
    entradas({{1, 5, 5, true, "1000", "990"}, {2, 6, 6, true, "234.5", "7"}});
    sistema.IniciarTransacao(QStringLiteral("Chamador"));
    EXPECT_EQ(terminoDe([&] { conta.AtualizaSaldo(dia(1), dia(1), true); }).numero(), ErroNumero::RegraDeNegocio);
    // Unlike a call that opens its own transaction, the failure leaves this one running for the
    // caller to end.
    EXPECT_TRUE(sistema.ConnectionDb().emTransacao());
    EXPECT_EQ(saldoDe(2), dinheiro("1224.5"));
    sistema.CancelarTransacao(QStringLiteral("Chamador"));
    EXPECT_EQ(saldoDe(2), Currency::deInteiro(7));
}
