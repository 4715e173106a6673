/*
 * Kills a child process halfway through a write and checks from the parent that the data is wholly
 * old or wholly new. Each test body serves both processes: the child recognises its step name,
 * runs the member and should never get past it, while the parent seeds rows, starts the child
 * through matar and then counts what is left. The child's branch must therefore stand before the
 * seeding, and the step name must be the same on both sides.
 */
#include "BancoDeFinancas.h"

#include "DALConBan.h"
#include "DALContaAReceber.h"
#include "DALDespesa.h"
#include "EstacaoDeTeste.h"
#include "PassoMorto.h"
#include "ReescritaDeSaldos.h"

#include <memory>

namespace {

using teste::PassoMorto;

// A child process of the test binary runs one member on the station the
// environment names, and is killed at a point inside it.
class FinancasMortas : public BancoDeFinancas {
protected:
    // The station lives until the step returns. In a killed child no destructor runs, so nothing
    // is closed or undone in an orderly way.
    template <class F> static void noFilho(F&& passo)
    {
        std::unique_ptr<EstacaoDeTeste> estacao(EstacaoDeTeste::doAmbiente());
        passo(estacao->sistema);
    }
    // Passes the fixture's database on, so that child and parent work on the same one. The ASSERT
    // leaves only this helper: after a failed kill the calling test still goes on to its counts.
    void matar(const QString& passo, const char* ponto)
    {
        const PassoMorto::Resultado r = PassoMorto::matar(passo, ponto, EstacaoDeTeste::ambiente(banco));
        ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    }
    // Takes the system object as a parameter because it runs on both sides: with the station's in
    // the child, with the fixture's own in the parent.
    void excluirContaAReceber(VOSistema& s)
    {
        DALContaAReceber conta;
        conta.setObVOSistema(&s);
        conta.ObVO().Cd_PessoaUsuaria = 1;
        conta.ObVO().Cd_ContaAReceber = 7;
        conta.Excluir();
    }
};

// Must stay large enough for more than one batch, or there is no middle to be killed in.
constexpr int entradas = 1000;

}  // namespace

// The point lies after the first batch of balances is sent and before the
// last: a rewrite cut there leaves every balance stale or every one right.
TEST_F(FinancasMortas, ContaMortaNoMeioDaReescritaFicaTodaVelhaOuTodaCerta)
{
    const QString passo = QStringLiteral("conta");
    if (PassoMorto::ehOPasso(passo)) {
        noFilho([](VOSistema& s) {
            DALConBan conta;
            conta.setObVOSistema(&s);
            daConta500(conta.ObVO());
            conta.AtualizaSaldo(Data::zero(), Data::zero(), false);
        });
        FAIL() << "the step went past its point";
    }
    QStringList linhas;
    // Days cycle through 1 to 28 and amounts through -6 to 6, so entry 29 falls back on day 1. A
    // thousand such amounts add up to 6000 at the very most, so the rewrite cannot arrive at the
    // marker -999999 from them.
    for (int i = 0; i < entradas; ++i)
        linhas << QStringLiteral("(1, %1, 341, 10, 500, 3, 0, %2, -999999, %3)")
                      .arg(i + 1)
                      .arg(literal(1 + i % 28))
                      .arg((i % 13) - 6);
    executar(QStringLiteral("INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, No_LanCcBancaria, Cd_Banco, Cd_Agencia, "
                            "Cd_Conta, Cd_TipoLanCCBancaria, Ic_Conciliado, Dt_LanPrevisto, Vl_Saldo, Vl_Lancamento) "
                            "VALUES ")
             + linhas.join(QStringLiteral(", ")));
    matar(passo, ReescritaDeSaldos::pontoNoMeio);
    const int velhas = contar(QStringLiteral("LanCcBancaria WHERE Vl_Saldo = -999999"));
    EXPECT_TRUE(velhas == 0 || velhas == entradas) << velhas;
}

// Killed after the coupons went back to pending, and after the invoice was
// cancelled: the billing stands whole.
TEST_F(FinancasMortas, ExclusaoDoFaturamentoMortaDeixaOFaturamentoInteiro)
{
    // The point is part of the step name, so a child enters only the branch it was started for; in
    // the parent neither name matches and the loop falls through.
    for (const char* ponto : {DALContaAReceber::pontoCuponsPendentes, DALContaAReceber::pontoNotaCancelada}) {
        const QString passo = QStringLiteral("faturamento-") + QLatin1String(ponto);
        if (PassoMorto::ehOPasso(passo)) {
            noFilho([&](VOSistema& s) { excluirContaAReceber(s); });
            FAIL() << "the step went past its point";
        }
    }
    contaAReceber(7, true);
    for (const char* ponto : {DALContaAReceber::pontoCuponsPendentes, DALContaAReceber::pontoNotaCancelada}) {
        matar(QStringLiteral("faturamento-") + QLatin1String(ponto), ponto);
        EXPECT_TRUE(faturamentoInteiro(7) || faturamentoDesfeito(7)) << ponto;
    }
    // A run with no kill must still bring the billing down after both deaths.
    excluirContaAReceber(sistema);
    EXPECT_TRUE(faturamentoDesfeito(7));
}

// An expense and its items must go together: 1 and 2 is the state before, 0 and 0 the state after.
// A count of 1 and 0 would be an expense stripped of its items.
TEST_F(FinancasMortas, ExclusaoDaDespesaMortaDeixaADespesaComSeusItens)
{
    const QString passo = QStringLiteral("despesa");
    if (PassoMorto::ehOPasso(passo)) {
        noFilho([](VOSistema& s) {
            DALDespesa despesa;
            despesa.setObVOSistema(&s);
            despesa.ObVO().Cd_PessoaUsuaria = 1;
            despesa.ObVO().No_Despesa = 7;
            despesa.ObVO().Cd_SeqDespesa = 70;
            despesa.Excluir();
        });
        FAIL() << "the step went past its point";
    }
    // Items hang on Cd_SeqDespesa, not on No_Despesa, so the fixture's expense 7 is first given
    // the sequence 70 that both items carry.
    executar(QStringLiteral("UPDATE Despesa SET Cd_SeqDespesa = 70 WHERE No_Despesa = 7"));
    for (int item : {1, 2})
        executar(QStringLiteral("INSERT INTO ItemDespesa (Cd_PessoaUsuaria, Cd_SeqDespesa, No_ItemDespesa, "
                                "Vl_Lancamento) VALUES (1, 70, %1, 5)")
                     .arg(item));
    matar(passo, DALDespesa::pontoItensExcluidos);
    const int despesas = contar(QStringLiteral("Despesa WHERE No_Despesa = 7"));
    const int itens = contar(QStringLiteral("ItemDespesa WHERE Cd_SeqDespesa = 70"));
    EXPECT_TRUE((despesas == 1 && itens == 2) || (despesas == 0 && itens == 0)) << despesas << " " << itens;
}
