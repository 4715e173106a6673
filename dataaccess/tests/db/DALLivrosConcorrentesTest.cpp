/*
 * Two stations write to the same books at once and the stored balances are then checked against a
 * running sum of the amounts. The first test fixes the order: the fixture's own system holds a
 * transaction open while a thread with its own station writes a later entry. The second lets two
 * threads write at random and compares the books only after both have joined. Threads pass
 * failures back as text, and the main thread reads that text after the join, so the strings need
 * no lock.
 */
#include "BancoDePagamentos.h"

#include "Connection.h"
#include "Currency.h"
#include "DALCaixaGeral.h"
#include "DALLanCaixaGeral.h"
#include "DALLanCcPessoa.h"
#include "Data.h"
#include "EstacaoDeTeste.h"
#include "TransacaoAberta.h"

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace {

QDateTime dia(int d)
{
    // March has 31 days, so d must stay within 1 to 31.
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

// Two computers on one database: this fixture's system record is the
// first, each thread builds a station of its own.
class LivrosConcorrentes : public BancoDePagamentos {
protected:
    std::unique_ptr<EstacaoDeTeste> outraEstacao()
    {
        return std::make_unique<EstacaoDeTeste>(banco);
    }

    // One write of a cash-book entry and the book's recompute, in one
    // transaction as the business objects hold them.
    static void noCaixa(VOSistema& s, const std::function<void(DALLanCaixaGeral&)>& escrita, int d)
    {
        // The transaction opens before the write and gravar comes last, so entry and recomputed
        // balances are committed together. An exception from either step skips gravar.
        TransacaoAberta transacao(s, QStringLiteral("Estacao.Caixa"));
        DALLanCaixaGeral lancamento;
        lancamento.setObVOSistema(&s);
        escrita(lancamento);
        DALCaixaGeral caixa;
        caixa.setObVOSistema(&s);
        caixa.ObVO().Cd_PessoaUsuaria = 1;
        int16_t tentativa = 0;
        caixa.AtualizaSaldo(dia(d), Currency(), tentativa);
        transacao.gravar();
    }
    static void preencher(VOLanCaixaGeral& vo, int numero, int d, int64_t centavos)
    {
        vo.Cd_PessoaUsuaria = 1;
        vo.No_LancamentoCaixaGeral = numero;
        vo.Dt_Lancamento = dia(d);
        // A Currency unit is a ten-thousandth, hence the factor: 5000 centavos become 500000
        // units, which is 50.
        vo.Vl_Lancamento = Currency::deUnidades(centavos * 100);
    }

    // The balances that break the running sum in book order, from `inicio`.
    QStringList fora(const QString& sql, const QString& chave, Currency inicio = {})
    {
        db::Recordset rs;
        rs.Open(sql, &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList erradas;
        Currency soma = inicio;
        for (; !rs.Eof(); rs.MoveNext()) {
            soma += rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency();
            const Variant saldo = rs.valor(QStringLiteral("Vl_Saldo"));
            if (saldo.ehNull() || saldo.paraCurrency() != soma)
                erradas << rs.valor(chave).paraString();
        }
        return erradas;
    }
};

}  // namespace

// A holds its transaction with an entry of the 1st recomputed; B's recompute
// after its entry of the 15th waits for A's commit and counts A's entry.
TEST_F(LivrosConcorrentes, QuemRecalculaDepoisEsperaOOutroEContaComEle)
{
    std::atomic<bool> aGravou = false;
    noCaixa(sistema, [](DALLanCaixaGeral&) {}, 1);  // the book exists and is right
    sistema.IniciarTransacao(QStringLiteral("A"));
    DALLanCaixaGeral lancamentoA;
    lancamentoA.setObVOSistema(&sistema);
    preencher(lancamentoA.ObVO(), 1, 1, 10000);
    lancamentoA.Incluir();
    DALCaixaGeral caixaA;
    caixaA.setObVOSistema(&sistema);
    caixaA.ObVO().Cd_PessoaUsuaria = 1;
    int16_t tentativa = 0;
    caixaA.AtualizaSaldo(dia(1), Currency(), tentativa);

    bool bViuAGravacao = false;
    QString falhaB;
    // An exception that leaves a thread's function ends the whole program, so Erro is caught
    // inside and kept as text for the main thread.
    std::thread b([&] {
        try {
            const auto estacao = outraEstacao();
            DALLanCaixaGeral lancamento;
            lancamento.setObVOSistema(&estacao->sistema);
            preencher(lancamento.ObVO(), 2, 15, 5000);
            lancamento.Incluir();
            DALCaixaGeral caixa;
            caixa.setObVOSistema(&estacao->sistema);
            caixa.ObVO().Cd_PessoaUsuaria = 1;
            int16_t t = 0;
            caixa.AtualizaSaldo(dia(15), Currency(), t);
            // Read only after Incluir and AtualizaSaldo have both returned, so true means B got
            // past them after A was about to commit.
            bViuAGravacao = aGravou;
        } catch (const Erro& e) {
            falhaB = e.descricao() + e.fonte();
        }
    });
    // A recompute that does not wait has this time to finish and read the flag while it is still
    // false.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // Set before the commit, because the commit is what releases B. In the other order B could
    // wake and read false although it had waited.
    aGravou = true;
    sistema.GravarTransacao(QStringLiteral("A"));
    b.join();
    ASSERT_TRUE(falhaB.isEmpty()) << falhaB.toStdString();
    EXPECT_TRUE(bViuAGravacao);
    // 100 from A's entry plus 50 from B's. A recompute blind to A's entry would leave 50.
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Saldo FROM LanCaixaGeral WHERE No_LancamentoCaixaGeral = 2"),
                  QStringLiteral("Vl_Saldo"))
                  .paraCurrency(),
              Currency::deInteiro(150));
}

// Each side inserts, changes and deletes entries of one month in the cash
// book and in person 10's account, each write with its recompute in one
// transaction. The February entry 1 is stored wrong in a way only a
// correction pass over the whole book would touch.
TEST_F(LivrosConcorrentes, DuasEstacoesEscrevendoDeixamOsSaldosCertos)
{
    // Amount 10 with balance 15 is the wrong row; entry 2 is right, as 10 + 5 = 15.
    lancamentoDeCaixa(1, "2024-02-01 00:00:00", "10", "15");
    lancamentoDeCaixa(2, "2024-02-02 00:00:00", "5", "15");
    constexpr int operacoes = 200;
    QString falhas[2];
    const auto estacao = [&](int lado) {
        try {
            const auto e = outraEstacao();
            VOSistema& s = e->sistema;
            // The seed depends on the side alone, so each side repeats its choices from run to run
            // and only the interleaving varies.
            std::mt19937 sorte(lado + 1);
            const auto de = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(sorte); };
            // Entries this side has inserted and not yet deleted. A side changes and deletes only
            // its own, so it never looks for a row the other has removed.
            QList<QPair<int, int>> meusCaixa, minhasPessoa;  // number, day
            // Numbers run from 100000 for side 0 and from 200000 for side 1. With 200 turns the
            // ranges cannot meet, and i never repeats, so a deleted number is not used again.
            const int base = (lado + 1) * 100000;
            for (int i = 0; i < operacoes; ++i) {
                // 0 and 1 insert, 2 changes, 3 deletes. With nothing of its own left, a side must
                // insert.
                const int escolha = meusCaixa.isEmpty() ? 0 : de(0, 3);
                if (escolha <= 1) {
                    const int numero = base + i, d = de(1, 31);
                    noCaixa(s, [&](DALLanCaixaGeral& l) {
                        preencher(l.ObVO(), numero, d, de(-5000, 5000));
                        l.Incluir();
                    }, d);
                    meusCaixa << QPair{numero, d};
                } else {
                    const int k = de(0, meusCaixa.size() - 1);
                    // The entry keeps the day it was inserted with and only its amount changes, so
                    // a recompute from that day reaches every balance the write affects.
                    const auto [numero, d] = meusCaixa[k];
                    const bool excluir = escolha == 3;
                    noCaixa(s, [&](DALLanCaixaGeral& l) {
                        preencher(l.ObVO(), numero, d, de(-5000, 5000));
                        excluir ? l.Excluir() : l.Alterar();
                    }, d);
                    if (excluir)
                        meusCaixa.removeAt(k);
                }
            }
            // The account has no separate recompute call here: Incluir, Alterar and Excluir are
            // themselves expected to leave its balances right.
            for (int i = 0; i < operacoes; ++i) {
                const int escolha = minhasPessoa.isEmpty() ? 0 : de(0, 3);
                DALLanCcPessoa pessoa;
                pessoa.setObVOSistema(&s);
                VOLanCcPessoa& vo = pessoa.ObVO();
                vo.setCd_Pessoa(10);
                vo.Vl_Lancamento = Currency::deUnidades(de(-5000, 5000) * 100);
                TransacaoAberta transacao(s, QStringLiteral("Estacao.Pessoa"));
                if (escolha <= 1) {
                    vo.No_LancamentoCcPessoa = base + i;
                    vo.Dt_Lancamento = dia(de(1, 31));
                    pessoa.Incluir();
                    minhasPessoa << QPair{base + i, vo.Dt_Lancamento.date().day()};
                } else {
                    const int k = de(0, minhasPessoa.size() - 1);
                    vo.No_LancamentoCcPessoa = minhasPessoa[k].first;
                    vo.Dt_Lancamento = dia(minhasPessoa[k].second);
                    if (escolha == 3) {
                        pessoa.Excluir();
                        minhasPessoa.removeAt(k);
                    } else {
                        pessoa.Alterar();
                    }
                }
                transacao.gravar();
            }
        } catch (const Erro& e) {
            // Each thread writes only its own slot of the array.
            falhas[lado] = QStringLiteral("%1 %2 %3").arg(e.numero()).arg(e.descricao(), e.fonte());
        }
    };
    std::thread a(estacao, 0), b(estacao, 1);
    a.join();
    b.join();
    EXPECT_TRUE(falhas[0].isEmpty()) << falhas[0].toStdString();
    EXPECT_TRUE(falhas[1].isEmpty()) << falhas[1].toStdString();

    // Entry 1 is left out because its balance is wrong on purpose, but its amount still counts, so
    // the sum starts at 10 and entry 2 must show 15.
    EXPECT_EQ(fora(QStringLiteral("SELECT * FROM LanCaixaGeral WHERE Cd_PessoaUsuaria = 1 AND No_LancamentoCaixaGeral > 1 "
                                  "ORDER BY Dt_Lancamento, No_LancamentoCaixaGeral"),
                   QStringLiteral("No_LancamentoCaixaGeral"), Currency::deInteiro(10)),
              QStringList());
    // The recomputes start on days of March, so this February row must keep its 15. A pass over
    // the whole book would have made it 10.
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Saldo FROM LanCaixaGeral WHERE No_LancamentoCaixaGeral = 1"),
                  QStringLiteral("Vl_Saldo")).paraCurrency(),
              Currency::deInteiro(15));
    DALCaixaGeral caixa;
    caixa.setObVOSistema(&sistema);
    caixa.ObVO().Cd_PessoaUsuaria = 1;
    // The SUM has no filter by person, so it relies on the table holding this one book. It
    // includes the two February amounts.
    EXPECT_EQ(caixa.SaldoFinal(), ler(QStringLiteral("SELECT SUM(Vl_Lancamento) AS S FROM LanCaixaGeral"),
                                      QStringLiteral("S")).paraCurrency());
    EXPECT_EQ(fora(QStringLiteral("SELECT * FROM LanCCPessoa WHERE Cd_Pessoa = 10 "
                                  "ORDER BY Dt_Lancamento, No_LancamentoCcPessoa"),
                   QStringLiteral("No_LancamentoCcPessoa")),
              QStringList());
    // An empty account would pass the check above. Half the turns insert and a quarter delete, so
    // about 50 entries a side should remain.
    EXPECT_GT(contar(QStringLiteral("LanCCPessoa")), 50);
}
