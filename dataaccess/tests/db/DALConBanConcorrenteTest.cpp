/*
 * Rewrites the balances of one bank account from two sides at once and checks that the stored
 * chain still adds up. An entry is filled by preencher and written, then atualizar recomputes the
 * account through the same system record, so both writes belong to the transaction open on it. The
 * first test fixes the order of the two sides with a flag and a pause. The second lets two threads
 * write at random and leaves the verdict to fora.
 */
#include "BancoDeFinancas.h"

#include "Connection.h"
#include "DALConBan.h"
#include "DALLanCcBancaria.h"
#include "EstacaoDeTeste.h"
#include "TransacaoAberta.h"

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace {

// Two computers posting to account 500: this fixture's system record is
// the first, each thread builds a station of its own.
class ContaConcorrente : public BancoDeFinancas {
protected:
    static void preencher(VOLanCcBancaria& vo, int numero, int d, int64_t centavos, bool conciliado)
    {
        vo.Cd_PessoaUsuaria = 1;
        vo.No_LanCcBancaria = numero;
        vo.Cd_Banco = 341;
        vo.Cd_Agencia = 10;
        vo.Cd_Conta = 500;
        vo.Cd_TipoLanCCBancaria = 3;
        vo.Dt_LanPrevisto = dia(d);
        vo.Ic_Conciliado = conciliado;
        // The realized date goes with the reconciled flag, because fora sorts reconciled entries
        // by it.
        vo.Dt_LanRealizado = conciliado ? dia(d) : Data::zero();
        // Currency counts ten-thousandths, so cents are multiplied by 100: 10000 cents become
        // 1000000 units, which is 100.
        vo.Vl_Lancamento = Currency::deUnidades(centavos * 100);
    }
    static void atualizar(VOSistema& s)
    {
        DALConBan conta;
        conta.setObVOSistema(&s);
        daConta500(conta.ObVO());
        // The dates and the flag are mere fillers; the rewrite covers the account whatever they
        // are.
        conta.AtualizaSaldo(dia(1), dia(1), false);
    }
    // The entries whose balance breaks the running sum in balance order.
    QStringList fora()
    {
        db::Recordset rs;
        // Reconciled entries come first whatever their dates, then the pending ones by planned
        // date. On one day the larger value leads and the number settles ties, so the sum does not
        // depend on the order of insertion.
        rs.Open(QStringLiteral("SELECT * FROM LanCcBancaria WHERE Cd_Conta = 500 ORDER BY "
                               "CASE WHEN Ic_Conciliado <> 0 THEN 0 ELSE 1 END, "
                               "CASE WHEN Ic_Conciliado <> 0 THEN Dt_LanRealizado ELSE Dt_LanPrevisto END, "
                               "Vl_Lancamento DESC, No_LanCcBancaria"),
                &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList erradas;
        Currency soma;
        for (; !rs.Eof(); rs.MoveNext()) {
            // The sum grows from the values and not from the stored balances, so one wrong balance
            // does not make the correct ones after it look wrong.
            soma += rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency();
            if (rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency() != soma)
                erradas << rs.valor(QStringLiteral("No_LanCcBancaria")).paraString();
        }
        return erradas;
    }
};

}  // namespace

// A holds its transaction with its entry and rewrite; B's rewrite after its
// own entry waits for A's commit and counts A's entry.
TEST_F(ContaConcorrente, QuemReescreveDepoisEsperaOOutroEContaComEle)
{
    std::atomic<bool> aGravou = false;
    sistema.IniciarTransacao(QStringLiteral("A"));
    DALLanCcBancaria lancamentoA;
    lancamentoA.setObVOSistema(&sistema);
    preencher(lancamentoA.ObVO(), 1, 1, 10000, false);
    lancamentoA.Incluir();
    atualizar(sistema);

    bool bViuAGravacao = false;
    QString falhaB;
    std::thread b([&] {
        try {
            EstacaoDeTeste estacao(banco);
            TransacaoAberta transacao(estacao.sistema, QStringLiteral("B"));
            DALLanCcBancaria lancamento;
            lancamento.setObVOSistema(&estacao.sistema);
            preencher(lancamento.ObVO(), 2, 15, 5000, false);
            lancamento.Incluir();
            atualizar(estacao.sistema);
            transacao.gravar();
            // Read only once B has committed: true means that B could not finish before A was
            // about to commit.
            bViuAGravacao = aGravou;
        } catch (const Erro& e) {
            falhaB = QStringLiteral("%1 %2 %3").arg(e.numero()).arg(e.descricao(), e.fonte());
        }
    });
    // Gives B time to insert its entry and run into A's open transaction; without the pause B
    // might start only after the commit and the wait would go untested.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // Set before the commit, since B may go on the moment A commits and would otherwise still read
    // false.
    aGravou = true;
    sistema.GravarTransacao(QStringLiteral("A"));
    // The join also makes falhaB and bViuAGravacao, plain variables written by B, readable here.
    b.join();
    ASSERT_TRUE(falhaB.isEmpty()) << falhaB.toStdString();
    EXPECT_TRUE(bViuAGravacao);
    EXPECT_EQ(saldoDe(1), Currency::deInteiro(100));
    // 100 from A plus 50 from B; a rewrite that missed A's entry would have stored 50.
    EXPECT_EQ(saldoDe(2), Currency::deInteiro(150));
}

// Each side inserts, changes and deletes its own entries of one month, each
// write with its rewrite in one transaction, as the bank-entry business
// object holds them.
TEST_F(ContaConcorrente, DuasEstacoesEscrevendoDeixamOsSaldosCertos)
{
    constexpr int operacoes = 200;
    QString falhas[2];
    const auto estacao = [&](int lado) {
        try {
            EstacaoDeTeste e(banco);
            VOSistema& s = e.sistema;
            // A fixed seed per side repeats its choices on each run; only the interleaving of the
            // two threads varies.
            std::mt19937 sorte(lado + 7);
            const auto de = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(sorte); };
            QList<int> meus;
            // Numbers start at 100000 on one side and 200000 on the other, and with 200 operations
            // the ranges cannot meet.
            const int base = (lado + 1) * 100000;
            for (int i = 0; i < operacoes; ++i) {
                // 0 and 1 insert, 2 changes, 3 deletes. With nothing of its own left, a side has
                // to insert.
                const int escolha = meus.isEmpty() ? 0 : de(0, 3);
                TransacaoAberta transacao(s, QStringLiteral("Estacao.Banco"));
                DALLanCcBancaria lancamento;
                lancamento.setObVOSistema(&s);
                if (escolha <= 1) {
                    preencher(lancamento.ObVO(), base + i, de(1, 28), de(-5000, 5000), de(0, 2) == 0);
                    lancamento.Incluir();
                    meus << base + i;
                } else {
                    const int k = de(0, meus.size() - 1);
                    // A change redraws day, value and flag, so the entry can jump between the
                    // reconciled and pending parts and shift the balances of the other side's
                    // entries.
                    preencher(lancamento.ObVO(), meus[k], de(1, 28), de(-5000, 5000), de(0, 2) == 0);
                    if (escolha == 3) {
                        lancamento.Excluir();
                        meus.removeAt(k);
                    } else {
                        lancamento.Alterar();
                    }
                }
                atualizar(s);
                transacao.gravar();
            }
        } catch (const Erro& e) {
            // An exception leaving a thread would end the program, so each side stores its text in
            // its own slot, read after the joins.
            falhas[lado] = QStringLiteral("%1 %2 %3").arg(e.numero()).arg(e.descricao(), e.fonte());
        }
    };
    std::thread a(estacao, 0), b(estacao, 1);
    a.join();
    b.join();
    EXPECT_TRUE(falhas[0].isEmpty()) << falhas[0].toStdString();
    EXPECT_TRUE(falhas[1].isEmpty()) << falhas[1].toStdString();
    EXPECT_EQ(fora(), QStringList());
    // fora is also empty for an account without entries. About 100 inserts and 50 deletes per side
    // should leave near 100 rows, so 50 shows that there was a chain to check.
    EXPECT_GT(contar(QStringLiteral("LanCcBancaria WHERE Cd_Conta = 500")), 50);
}
