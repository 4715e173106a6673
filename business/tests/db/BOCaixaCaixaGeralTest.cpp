/*
 * Follows a shift's cash into the general cash book and then checks the book's own rules. The
 * first fixture closes a shift with known amounts; its tests save it as conferred, or as closed
 * again, and read the resulting entries as text. The second works on entries directly through
 * BOLanCaixaGeral and compares the running balances that inclusion, alteration and exclusion
 * leave. Both build on TurnoDeTeste.
 */
#include "TurnoDeTeste.h"

#include "BOCaixaGeral.h"
#include "BOLanCaixaGeral.h"
#include "ErroLancado.h"
#include "PassoMorto.h"

namespace {

using teste::erroDe;

// Shift 4 closed with cash 100.00 (two cash receipts and one of another
// type), surplus 2.00 and shortage 5.00; the company posts conferred cash.
class BOCaixaCaixaGeralTest : public TurnoDeTeste {
protected:
    void preparar() override
    {
        TurnoDeTeste::preparar();
        lancarNoCaixaGeral(true);
        // The three receipts add up to the coupon: 60 + 40 of type 1 count as cash, the 20 of type
        // 6 doesn't. Surplus and shortage then give 100 + 2 - 5 = 97.00, the amount posted.
        cupom(1, "120");
        recebimento(1, "60", 1);
        recebimento(2, "40", 1);
        recebimento(3, "20", 1, turno, 6);
        inserir("TipoRecebimento", {{"Cd_TipoRecebimento", "6"}, {"Nm_TipoRecebimento", "'CARTAO'"}});
        VOCaixa& vo = caixa.ObVO();
        vo.Vl_SobraSangria = Currency::deInteiro(2);
        vo.Vl_FaltaSangria = Currency::deInteiro(5);
        vo.Cd_Situacao = Cd_SituacaoFechado;
        // Stored as closed, so that a test starts before the conference and a second process
        // reading the row finds that same state.
        caixa.Alterar(false, false);
    }

    void salvarEm(Cd_SituacaoEnum situacao)
    {
        caixa.ObVO().Cd_Situacao = situacao;
        caixa.Salvar(false);
    }
    QStringList lancamentos()
    {
        return linhas(QStringLiteral("SELECT * FROM LanCaixaGeral ORDER BY No_LancamentoCaixaGeral"),
                      [](const db::Recordset& rs) {
                          return QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(QString::number(rs.valor(QStringLiteral("No_LancamentoCaixaGeral")).paraLong()),
                                   QString::number(rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency().paraDouble(),
                                                   'f', 2),
                                   rs.valor(QStringLiteral("Dt_Lancamento")).paraData().toString(QStringLiteral("dd/MM/yyyy")),
                                   rs.valor(QStringLiteral("Ds_Historico")).paraString(),
                                   QString::number(rs.valor(QStringLiteral("Cd_Caixa")).paraLong()));
                      });
    }
};

TEST_F(BOCaixaCaixaGeralTest, ConferirLancaAtualizaERetirarExclui)
{
    salvarEm(Cd_SituacaoConferido);
    const QString historico = QStringLiteral("VENDAS CAIXA FUNCIONARIO:12 EM:05/03/2008(ANA)");
    const QStringList primeiro = lancamentos();
    ASSERT_EQ(primeiro.size(), 1);
    // The entry's number at the start isn't fixed by the test, so the text is matched from the
    // amount on. The entry is dated 06/03 although its history names 05/03.
    EXPECT_TRUE(primeiro[0].endsWith(QStringLiteral(" 97.00 06/03/2008 ") + historico + QStringLiteral(" 4")))
        << primeiro[0].toStdString();
    EXPECT_EQ(ler(QStringLiteral("SELECT Ic_LancamentoFeitoPeloSistema AS v FROM LanCaixaGeral")).paraLong(), 1);

    // The divergence of 10 turns 97.00 into 107.00. Number, date and history must stay the same:
    // saving a conferred shift again updates its entry and adds none.
    inserir("DivergenciaCaixa", {{"Cd_Caixa", "4"}, {"Cd_TipoDivergenciaCaixa", "2"}, {"Vl_Divergencia", "10"}});
    salvarEm(Cd_SituacaoConferido);
    QString esperado = primeiro[0];
    esperado.replace(QStringLiteral(" 97.00 "), QStringLiteral(" 107.00 "));
    EXPECT_EQ(lancamentos(), QStringList{esperado});

    // Posting is off by now, yet taking the shift back to closed must still remove the entry.
    lancarNoCaixaGeral(false);
    salvarEm(Cd_SituacaoFechado);
    EXPECT_EQ(lancamentos(), QStringList());
}

// Nothing is posted while the company keeps the shift's cash out of the
// book, nor for an amount of 0 or less, nor later while still conferred.
TEST_F(BOCaixaCaixaGeralTest, SemLancamento)
{
    struct Caso {
        const char* nome;
        bool lanca;
        const char* falta;
    };
    // Cash 100 plus surplus 2: a shortage of 102 leaves 0 and one of 150 leaves -48, and neither
    // may be posted.
    for (const Caso& c : {Caso{"empresa não lança", false, "5"}, Caso{"valor zero", true, "102"},
                          Caso{"valor negativo", true, "150"}}) {
        SCOPED_TRACE(c.nome);
        // The case before leaves the shift conferred, and an entry is created on the passage from
        // closed to conferred, so each case starts by closing it.
        salvarEm(Cd_SituacaoFechado);
        lancarNoCaixaGeral(c.lanca);
        caixa.ObVO().Vl_FaltaSangria = Currency::deTextoSql(QLatin1String(c.falta));
        salvarEm(Cd_SituacaoConferido);
        EXPECT_EQ(lancamentos(), QStringList());
        lancarNoCaixaGeral(true);
        // Now 100 + 2 = 102.00 could be posted, but the shift is already conferred and there is no
        // entry to update.
        caixa.ObVO().Vl_FaltaSangria = Currency();
        salvarEm(Cd_SituacaoConferido);
        EXPECT_EQ(lancamentos(), QStringList()) << "a re-post never creates the entry";
    }
}

// Two back offices conferring one shift at once: the second has read the
// shift closed, waits for the first's row lock, finds it conferred and only
// re-posts.
TEST_F(BOCaixaCaixaGeralTest, DuasConferenciasDoMesmoTurnoLancamUmaVez)
{
    const QString passo = QStringLiteral("segunda conferencia");
    // The test body runs in two processes; this branch belongs to the second, which returns before
    // the first one's steps.
    if (teste::PassoMorto::ehOPasso(passo)) {
        TurnoNoOutroProcesso outro;
        ASSERT_EQ(outro.caixa.ObVO().Cd_Situacao, Cd_SituacaoFechado);
        // Announced after the read and before the save: if the first process went on earlier, this
        // one could read the shift as already conferred and the race would not be tested.
        marcar("lido\n");
        outro.caixa.ObVO().Cd_Situacao = Cd_SituacaoConferido;
        outro.caixa.Salvar(false);
        outro.sistema.FecharConexao(QStringLiteral("Tela"));
        return;
    }
    // This transaction is still open after the save, so the shift's row remains locked when the
    // second process tries to save it.
    sistema.ObVO().IniciarTransacao(QStringLiteral("Tela"));
    salvarEm(Cd_SituacaoConferido);
    QString saida;
    ASSERT_TRUE(gravarComOutroProcessoEsperando(passo, "lido\n", saida)) << saida.toStdString();
    EXPECT_EQ(lancamentos().size(), 1) << saida.toStdString();
}

class LanCaixaGeralTest : public TurnoDeTeste {
protected:
    // peloSistema goes both into the record and to Incluir. No number is set beforehand: vo refers
    // to the record inside l, so after Incluir it shows the number given to the entry.
    int32_t lancar(const char* valor, const QDateTime& dia, bool peloSistema = false)
    {
        BOLanCaixaGeral l;
        l.setObBOSistema(&sistema);
        VOLanCaixaGeral& vo = l.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Dt_Lancamento = dia;
        vo.Ds_Historico = QStringLiteral("LANÇAMENTO");
        vo.Vl_Lancamento = Currency::deTextoSql(QLatin1String(valor));
        vo.Ic_LancamentoFeitoPeloSistema = peloSistema;
        l.Incluir(peloSistema);
        return vo.No_LancamentoCaixaGeral;
    }
    QStringList saldos()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Vl_Saldo FROM LanCaixaGeral ORDER BY Dt_Lancamento, No_LancamentoCaixaGeral"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QString::number(rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency().paraDouble(), 'f', 2);
        return r;
    }
    void lerLancamento(BOLanCaixaGeral& l, int32_t numero)
    {
        l.setObBOSistema(&sistema);
        l.ObVO().Cd_PessoaUsuaria = 1;
        l.ObVO().No_LancamentoCaixaGeral = numero;
        l.Consultar();
    }
};

TEST_F(LanCaixaGeralTest, SaldosCorridosSeguemInclusaoEExclusao)
{
    // The balances run 100, then 100 - 30 = 70, then 70 + 50 = 120. Without the -30 the last one
    // must become 150, so an exclusion also recalculates the entries after it.
    lancar("100", hoje);
    const int32_t menos30 = lancar("-30", hoje);
    lancar("50", hoje.addDays(1));
    EXPECT_EQ(saldos(), (QStringList{"100.00", "70.00", "120.00"}));
    BOLanCaixaGeral l;
    lerLancamento(l, menos30);
    l.Excluir();
    EXPECT_EQ(saldos(), (QStringList{"100.00", "150.00"}));
}

// An entry moved to a later day leaves no stale balance between its days.
TEST_F(LanCaixaGeralTest, MudarDeDiaRecalculaDesdeODiaMaisAntigo)
{
    const int32_t primeiro = lancar("100", hoje);
    lancar("20", hoje.addDays(1));
    lancar("5", hoje.addDays(3));
    BOLanCaixaGeral l;
    lerLancamento(l, primeiro);
    // The balances were 100, 120, 125. With the 100 moved behind the 20 they must be 20, 120, 125;
    // recalculating from the new day alone would leave the 20 with its old 120.
    l.ObVO().Dt_Lancamento = hoje.addDays(2);
    l.Alterar();
    EXPECT_EQ(saldos(), (QStringList{"20.00", "120.00", "125.00"}));
}

TEST_F(LanCaixaGeralTest, LancamentoDoSistemaSoPeloSistema)
{
    executar(QStringLiteral("INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, Dt_Lancamento, "
                            "Ds_Historico, Vl_Lancamento, Vl_Saldo, Cd_Caixa, Ic_LancamentoFeitoPeloSistema) "
                            "VALUES (1, 57, %1, 'VENDAS', 10, 10, 4, 1)")
                 .arg(DialetoSql::date(hoje)));
    BOLanCaixaGeral l;
    lerLancamento(l, 57);
    const Erro e = erroDe([&] { l.Excluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Lançamento:57 foi gerado pelo sistema, não é permitido edição pelo usuário"));
    EXPECT_EQ(erroDe([&] { l.Alterar(); }).descricao(), e.descricao());
    // The argument marks the system as the caller, which lifts the refusal.
    l.Excluir(true);
    EXPECT_EQ(saldos(), QStringList());
}

TEST_F(LanCaixaGeralTest, RegrasDoLancamento)
{
    // An empty esperado means that Validar must return true; otherwise it is the whole error text,
    // item number included.
    struct Caso {
        const char* nome;
        const char* valor;
        int32_t numero;
        Tp_EdicaoEnum tipo;
        QString esperado;
    };
    // The entry's number is demanded for an alteration and for an omitted kind, not for an
    // inclusion. An exclusion asks for neither value nor history, so the loop leaves its history
    // empty.
    const std::vector<Caso> casos{
        {"três casas", "10.005", 0, Tp_EdicaoInclusao,
         QStringLiteral("Erro:\r01) Informe somente duas casas decimais para o valor do lançamento.")},
        {"zero", "0", 0, Tp_EdicaoInclusao, QStringLiteral("Erro:\r01) É obrigatório informar o valor do lançamento.")},
        {"negativo", "-35.50", 0, Tp_EdicaoInclusao, {}},
        {"alteração sem número", "5", 0, Tp_EdicaoAlteracao,
         QStringLiteral("Erro:\r01) É obrigatório informar o número do caixa geral.")},
        {"omitido sem número", "5", 0, Tp_EdicaoOmitido,
         QStringLiteral("Erro:\r01) É obrigatório informar o número do caixa geral.")},
        {"exclusão sem valor", "0", 3, Tp_EdicaoExclusao, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BOLanCaixaGeral l;
        l.setObBOSistema(&sistema);
        VOLanCaixaGeral& vo = l.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Dt_Lancamento = hoje;
        vo.Ds_Historico = c.tipo == Tp_EdicaoExclusao ? QString() : QStringLiteral("X");
        vo.Vl_Lancamento = Currency::deTextoSql(QLatin1String(c.valor));
        vo.No_LancamentoCaixaGeral = c.numero;
        if (c.esperado.isEmpty())
            EXPECT_TRUE(l.Validar(c.tipo));
        else
            EXPECT_EQ(erroDe([&] { l.Validar(c.tipo); }).descricao(), c.esperado);
    }
}

TEST_F(LanCaixaGeralTest, DiaFechadoRecusaAteOUltimoFechamento)
{
    fecharDia(hoje);
    EXPECT_EQ(erroDe([&] { lancar("10", hoje); }).descricao(),
              QStringLiteral("O movimento desse dia foi fechado, operação não permitida."));
    // The limit is the closing's own moment, included: an entry at hoje is refused and one a
    // second later passes. The single balance shows that the refused entry left no row.
    lancar("10", hoje.addSecs(1));
    EXPECT_EQ(saldos(), QStringList{"10.00"});
}

}  // namespace
