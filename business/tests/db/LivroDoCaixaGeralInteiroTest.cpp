#include "FinancasDeTeste.h"

#include "BOCaixaGeral.h"
#include "BOLanCaixaGeral.h"
#include "DALCaixaGeral.h"
#include "PassoMorto.h"

namespace {

// Company 1's cash book: entry 1 of 100.00 today, entry 2 of -30.00
// tomorrow, entry 3 of 50.00 the day after (balances 100.00, 70.00, 120.00).
class LivroDoCaixaGeral : public FinancasDeTeste {
protected:
    void preparar() override
    {
        FinancasDeTeste::preparar();
        livroDeTresLancamentos();
    }
    // The entries' days, by number.
    QStringList dias()
    {
        return linhas(QStringLiteral("SELECT Dt_Lancamento FROM LanCaixaGeral ORDER BY No_LancamentoCaixaGeral"),
                      [](db::Recordset& rs) { return rs.valor(QStringLiteral("Dt_Lancamento")).paraString(); });
    }
    // Whether every stored balance agrees with the entries before it.
    bool saldosConferem(BOSistema& s)
    {
        DALCaixaGeral caixa;
        caixa.setObVOSistema(&s.ObVO());
        caixa.ObVO().Cd_PessoaUsuaria = 1;
        Currency valor;
        return !caixa.ExisteErroNoCalculoDoSaldo(valor);
    }

    // The member named `membro` on a new entry 4 of 20.00 (Incluir), on
    // entry 3 moved to today (Alterar), or on entry 2 (Excluir).
    static void escrever(BOSistema& s, const QString& membro, const QDateTime& dia)
    {
        BOLanCaixaGeral l;
        l.setObBOSistema(&s);
        VOLanCaixaGeral& vo = l.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        if (membro == QLatin1String("Incluir")) {
            vo.Dt_Lancamento = dia;
            vo.Ds_Historico = QStringLiteral("SUPRIMENTO");
            vo.Vl_Lancamento = Currency::deInteiro(20);
            l.Incluir();
            return;
        }
        vo.No_LancamentoCaixaGeral = membro == QLatin1String("Alterar") ? 3 : 2;
        l.Consultar();
        if (membro == QLatin1String("Alterar")) {
            vo.Dt_Lancamento = dia;
            l.Alterar();
        } else {
            l.Excluir();
        }
    }
};

class LivroDoCaixaGeralInteiroTest : public LivroDoCaixaGeral, public ::testing::WithParamInterface<const char*> {};
class LivroDoCaixaGeralDuasEstacoesTest : public LivroDoCaixaGeral {};

// Killed after the entry's row is written and before the book is
// recomputed, outside any transaction of a caller: the entry as before and
// every balance agreeing with the entries.
TEST_P(LivroDoCaixaGeralInteiroTest, MortoEntreOLancamentoEOSaldoDeixaOLivroComoEra)
{
    const QString membro = QLatin1String(GetParam());
    const QString passo = QStringLiteral("livro") + membro;
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        abrirNoOutroProcesso(outro);
        escrever(outro, membro, hoje);
        FAIL() << "the step went past its point";
    }
    const QString antes = livroDoCaixa();
    const QStringList diasAntes = dias();
    const teste::PassoMorto::Resultado r =
        teste::PassoMorto::matar(passo, ("BOLanCaixaGeral." + membro.toStdString()).c_str(),
                                 teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(livroDoCaixa(), antes);
    EXPECT_EQ(dias(), diasAntes);
    EXPECT_TRUE(saldosConferem(sistema));

    escrever(sistema, membro, hoje);  // the same member, not killed, goes through whole
    EXPECT_TRUE(livroDoCaixa() != antes || dias() != diasAntes);
    EXPECT_TRUE(saldosConferem(sistema));
}

INSTANTIATE_TEST_SUITE_P(Membros, LivroDoCaixaGeralInteiroTest, ::testing::Values("Incluir", "Alterar", "Excluir"),
                         [](const auto& info) { return std::string(info.param); });

// Two stations posting to one company's book at once: the second one's
// entry, written while the first holds the book, is posted after it, and
// every balance agrees with the entries.
TEST_F(LivroDoCaixaGeralDuasEstacoesTest, LancamentosAoMesmoTempoSaldosConferem)
{
    const QString passo = QStringLiteral("segundo lancamento");
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outro;
        abrirNoOutroProcesso(outro);
        marcar("pronto\n");
        escrever(outro, QStringLiteral("Incluir"), hoje);
        outro.FecharConexao(QStringLiteral("Tela"));
        return;
    }
    sistema.ObVO().IniciarTransacao(QStringLiteral("Tela"));
    escrever(sistema, QStringLiteral("Incluir"), hoje.addDays(1));
    QString saida;
    ASSERT_TRUE(gravarComOutroProcessoEsperando(passo, "pronto\n", saida)) << saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("LanCaixaGeral")), 5);
    EXPECT_TRUE(saldosConferem(sistema)) << livroDoCaixa().toStdString();
}

}  // namespace
