/*
 * Exercises the rule that a cash entry tied to a payment of a bill or an expense must agree with
 * that payment when its amount is altered. The fixture stores two entries and one payment, a test
 * ties the payment to a bill, an expense or both, and `alterarPara` changes entry 10 inside a
 * transaction it leaves open. The test then commits that transaction itself and compares the whole
 * book, amounts and running balances, as one string.
 */
#include "FinancasDeTeste.h"

#include "BOLanCaixaGeral.h"

namespace {

using teste::erroDe;

const QString daConta = QStringLiteral(
    "Divergencia entre valor lançado no caixa e no pagamento da conta, faça alteração do valor na tela de 'conta a "
    "pagar'");
const QString daDespesa = QStringLiteral(
    "Divergencia entre valor lançado no caixa e no pagamento da despesa, faça alteração do valor na tela de "
    "'Despesa'");

// Cash entry 10 of -100.00 today, followed by entry 11 of 50.00 tomorrow,
// pays payment 5 of -100.00.
class LanCaixaGeralDivergenciaTest : public FinancasDeTeste {
protected:
    void preparar() override
    {
        FinancasDeTeste::preparar();
        // The balance is given by hand and has to be the running total: 0 - 100 = -100 here, then
        // -100 + 50 = -50 for entry 11.
        lancamentoDeCaixa(10, hoje, "-100", "-100");
        lancamentoDeCaixa(11, hoje.addDays(1), "50", "-50");
        pagamento(5, "-100");
        // The link carries the entry's day as well as its number, so both must equal those of
        // entry 10.
        inserir("PagamentoPorCaixa", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "5"},
                                      {"Dt_Lancamento", DialetoSql::date(hoje)}, {"No_LancamentoCaixaGeral", "10"}});
    }
    void lancamentoDeCaixa(int32_t numero, const QDateTime& dia, const char* valor, const char* saldo)
    {
        inserir("LanCaixaGeral", {{"Cd_PessoaUsuaria", "1"}, {"No_LancamentoCaixaGeral", QString::number(numero)},
                                  {"Dt_Lancamento", DialetoSql::date(dia)}, {"Ds_Historico", "'PAGAMENTO'"},
                                  {"Vl_Lancamento", valor}, {"Vl_Saldo", saldo}});
    }
    void pagaConta()
    {
        contaAPagar(1, "100");
        inserir("PagamentoDeConta", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", "5"}, {"No_ContasAPagar", "1"}});
    }
    void pagaDespesa()
    {
        despesa(3, 33, "100");
        inserir("PagamentoDeDespesa", {{"Cd_PessoaUsuaria", "1"}, {"No_Despesa", "3"}, {"Cd_Pagamento", "5"}});
    }
    // The entries' amounts and balances as stored.
    QString livro()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Vl_Lancamento, Vl_Saldo FROM LanCaixaGeral ORDER BY No_LancamentoCaixaGeral"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1/%2")
                     .arg(rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency().paraDouble(), 0, 'f', 2)
                     .arg(rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency().paraDouble(), 0, 'f', 2);
        return r.join(QLatin1Char(' '));
    }
    // Entry 10 read and changed to `valor`, in the caller's transaction.
    Erro alterarPara(const char* valor)
    {
        BOLanCaixaGeral l;
        l.setObBOSistema(&sistema);
        l.ObVO().Cd_PessoaUsuaria = 1;
        l.ObVO().No_LancamentoCaixaGeral = 10;
        // The read comes after the key and before the new amount, which it would otherwise replace
        // with the stored one.
        l.Consultar();
        l.ObVO().Vl_Lancamento = Currency::deTextoSql(QLatin1String(valor));
        // Still open on return, refused or not, so the caller must end it with `GravarTransacao`
        // under the same name. A gtest ASSERT would not compile here, as the function returns a
        // value.
        EXPECT_TRUE(sistema.ObVO().IniciarTransacao(QStringLiteral("Tela")));
        // Keeps number 0 when the update passes, which is how the tests tell success from refusal.
        Erro e;
        try {
            l.Alterar();
        } catch (const Erro& erro) {
            e = erro;
        }
        return e;
    }
};

// A refused update leaves the row and the balances as they were, even in a
// transaction of the caller's that goes on.
TEST_F(LanCaixaGeralDivergenciaTest, RecusaAntesDeGravar)
{
    struct Caso {
        const char* nome;
        bool conta;
        bool despesa;
        const QString* texto;
    };
    const Caso casos[] = {{"Conta", true, false, &daConta},
                          {"Despesa", false, true, &daDespesa},
                          {"AmbasDaOTextoDaConta", true, true, &daConta}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this clean-up the previous case's links would still count, and bill 1 or expense
        // 3 would be inserted twice.
        executar(QStringLiteral("DELETE FROM PagamentoDeConta"));
        executar(QStringLiteral("DELETE FROM PagamentoDeDespesa"));
        executar(QStringLiteral("DELETE FROM ContaAPagar"));
        executar(QStringLiteral("DELETE FROM Despesa"));
        if (c.conta)
            pagaConta();
        if (c.despesa)
            pagaDespesa();
        const Erro e = alterarPara("-90");
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao().toStdString(), c.texto->toStdString());
        EXPECT_EQ(livro().toStdString(), "-100.00/-100.00 50.00/-50.00");
        // Committed, not rolled back: a rollback would hide anything written before the refusal.
        sistema.ObVO().GravarTransacao(QStringLiteral("Tela"));
        EXPECT_EQ(livro().toStdString(), "-100.00/-100.00 50.00/-50.00");
    }
}

// The new amount matching the payment passes and is posted.
TEST_F(LanCaixaGeralDivergenciaTest, ValorQueConfereGrava)
{
    pagaConta();
    // The bill keeps the 100 it was stored with, so passing shows that the entry is compared with
    // the payment.
    executar(QStringLiteral("UPDATE Pagamento SET Vl_Pagamento = -90"));
    const Erro e = alterarPara("-90");
    EXPECT_EQ(e.numero(), 0) << e.descricao().toStdString();
    sistema.ObVO().GravarTransacao(QStringLiteral("Tela"));
    // Entry 11 is not altered, yet its balance follows entry 10: -90 + 50 = -40.
    EXPECT_EQ(livro().toStdString(), "-90.00/-90.00 50.00/-40.00");
}

}  // namespace
