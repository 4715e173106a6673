/*
 * A rewrite of 3000 balances is killed halfway, and the book must then be wholly in its old state
 * or wholly in its new one. Each test body plays two parts, chosen by PassoMorto::ehOPasso: the
 * step that is to die, or the run that fills the table, has the step killed and reads what is
 * left. The step finds the database through the environment that the other part hands to matar.
 */
#include "BancoDePagamentos.h"

#include "Currency.h"
#include "DALCaixaGeral.h"
#include "DALLanCcPessoa.h"
#include "Data.h"
#include "EstacaoDeTeste.h"
#include "PassoMorto.h"
#include "ReescritaDeSaldos.h"

#include <memory>

namespace {

using teste::PassoMorto;

constexpr int entradas = 3000;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

// A month of a book at station scale: entry i on day 2 + i % 30, of an
// amount that makes no balance repeat by chance.
class LivrosMortos : public BancoDePagamentos {
protected:
    // Amounts go from -2.93 (i % 13 = 0) to 9.07 (12) and are never zero, so each entry moves the
    // balance.
    int64_t centavos(int i) const { return (i % 13) * 100 + 7 - 300; }

    // `linha(i)` gives row i's values; sent 500 rows at a time.
    void inserir(const QString& inicio, const std::function<QString(int)>& linha)
    {
        QStringList linhas;
        for (int i = 0; i < entradas; ++i) {
            linhas << linha(i);
            // The second condition sends a last batch of fewer than 500 rows.
            if (linhas.size() == 500 || i == entradas - 1) {
                executar(inicio + linhas.join(QStringLiteral(", ")));
                linhas.clear();
            }
        }
    }
    // Days 2 to 31; day 1 stays free, so work dated on it comes before every row.
    static QString data(int i) { return DialetoSql::date(dia(2 + i % 30)); }

    // The rows whose balance breaks the running sum, read in book order.
    int fora(const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        int erradas = 0;
        Currency soma;
        for (; !rs.Eof(); rs.MoveNext()) {
            soma += rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency();
            if (rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency() != soma)
                ++erradas;
        }
        return erradas;
    }
};

}  // namespace

TEST_F(LivrosMortos, CaixaMortoNoMeioFicaTodoVelhoOuTodoCerto)
{
    const QString passo = QStringLiteral("caixa");
    // Decided before any insert, because the step must work on the rows the other part has already
    // written.
    if (PassoMorto::ehOPasso(passo)) {
        std::unique_ptr<EstacaoDeTeste> estacao(EstacaoDeTeste::doAmbiente());
        DALCaixaGeral caixa;
        caixa.setObVOSistema(&estacao->sistema);
        caixa.ObVO().Cd_PessoaUsuaria = 1;
        int16_t tentativa = 0;
        caixa.AtualizaSaldo(dia(1), Currency(), tentativa);
        FAIL() << "the step went past its point";
    }
    // No running sum gets near -999999, as 3000 entries of at least -2.93 stay above -8790. The
    // value therefore marks a row that was not rewritten.
    inserir(QStringLiteral("INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, Dt_Lancamento, "
                           "Vl_Lancamento, Vl_Saldo) VALUES "),
            [&](int i) {
                return QStringLiteral("(1, %1, %2, %3, -999999)")
                    .arg(i + 1)
                    .arg(data(i), DialetoSql::money(Currency::deUnidades(centavos(i) * 100)));
            });
    const PassoMorto::Resultado r =
        PassoMorto::matar(passo, ReescritaDeSaldos::pontoNoMeio, EstacaoDeTeste::ambiente(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    const int erradas = fora(QStringLiteral("SELECT * FROM LanCaixaGeral ORDER BY Dt_Lancamento, No_LancamentoCaixaGeral"));
    // A count in between, such as 1500, would mean that part of the rewrite was kept.
    EXPECT_TRUE(erradas == 0 || erradas == entradas) << erradas;
    // Every wrong row must still hold the mark, which rules out a row rewritten with some other
    // wrong balance.
    EXPECT_EQ(contar(QStringLiteral("LanCaixaGeral WHERE Vl_Saldo = -999999")), erradas);
}

TEST_F(LivrosMortos, PessoaMortaNoMeioFicaSemAEntradaOuComTudoCerto)
{
    const QString passo = QStringLiteral("pessoa");
    if (PassoMorto::ehOPasso(passo)) {
        std::unique_ptr<EstacaoDeTeste> estacao(EstacaoDeTeste::doAmbiente());
        DALLanCcPessoa pessoa;
        pessoa.setObVOSistema(&estacao->sistema);
        pessoa.ObVO().setCd_Pessoa(10);
        // Dated before all the other rows, so this entry of 1 shifts each of the 3000 balances by
        // 1.
        pessoa.ObVO().Dt_Lancamento = dia(1);
        pessoa.ObVO().No_LancamentoCcPessoa = 99999;
        pessoa.ObVO().Vl_Lancamento = Currency::deInteiro(1);
        pessoa.Incluir();
        FAIL() << "the step went past its point";
    }
    // Balances right in book order: day, then number.
    QList<int> ordem;
    for (int i = 0; i < entradas; ++i)
        ordem << i;
    // The stable sort keeps i ascending within a day (0, 30, 60, then 1, 31), which matches the
    // order by day and number.
    std::stable_sort(ordem.begin(), ordem.end(), [](int a, int b) { return a % 30 < b % 30; });
    // Keyed by i because rows are inserted in order of i, not in book order. Entry 0 has -2.93 and
    // entry 30, next in the book, has 1.07, so its balance is -1.86.
    QHash<int, Currency> saldoDe;
    Currency soma;
    for (int i : ordem)
        saldoDe[i] = soma += Currency::deUnidades(centavos(i) * 100);
    inserir(QStringLiteral("INSERT INTO LanCCPessoa (Cd_Pessoa, Dt_Lancamento, No_LancamentoCcPessoa, Vl_Lancamento, "
                           "Vl_Saldo) VALUES "),
            [&](int i) {
                return QStringLiteral("(10, %1, %2, %3, %4)")
                    .arg(data(i))
                    .arg(i + 1)
                    .arg(DialetoSql::money(Currency::deUnidades(centavos(i) * 100)), DialetoSql::money(saldoDe[i]));
            });
    const QString livro = QStringLiteral("SELECT * FROM LanCCPessoa ORDER BY Dt_Lancamento, No_LancamentoCcPessoa");
    // The book must start right, or the same check after the kill would prove nothing.
    ASSERT_EQ(fora(livro), 0);
    const PassoMorto::Resultado r =
        PassoMorto::matar(passo, ReescritaDeSaldos::pontoNoMeio, EstacaoDeTeste::ambiente(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    const int novas = contar(QStringLiteral("LanCCPessoa WHERE No_LancamentoCcPessoa = 99999"));
    EXPECT_EQ(contar(QStringLiteral("LanCCPessoa")), entradas + novas);
    // Holds in both outcomes: an entry kept without the shifted balances, or the shift without the
    // entry, would break the sum.
    EXPECT_EQ(fora(livro), 0);
}
