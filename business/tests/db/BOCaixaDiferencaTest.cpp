/*
 * Checks the correction that gives a coupon a receipt for the gap between its value and its
 * receipts, and the coupon and customer sets read for a shift. The tests put coupons and receipts
 * into shift 4 through the fixture, call caixa, and compare the rows left in the tables with
 * literal lines. Two tests run their own body a second time in another process: the step name
 * tells the child from the parent, and the child branch returns or dies before the parent's setup.
 */
#include "TurnoDeTeste.h"

#include "ErroLancado.h"
#include "PassoMorto.h"

#include <algorithm>

namespace {

using teste::erroDe;

class BOCaixaDiferencaTest : public TurnoDeTeste {
protected:
    // "coupon value text" of each receipt, in coupon order.
    QStringList diferencas()
    {
        // Receipts without a document text are left out, so the ones the tests insert themselves
        // do not show up in the result.
        return linhas(QStringLiteral("SELECT RecebimentoCupom.No_CupomFiscal, Recebimento.Vl_Recebimento, "
                                     "Recebimento.Nm_IdDocumentoRec, Recebimento.Cd_TipoRecebimento, "
                                     "Recebimento.Cd_Caixa FROM Recebimento INNER JOIN RecebimentoCupom "
                                     "ON RecebimentoCupom.No_Recebimento = Recebimento.No_Recebimento "
                                     "WHERE Recebimento.Nm_IdDocumentoRec IS NOT NULL "
                                     "ORDER BY RecebimentoCupom.No_CupomFiscal"),
                      [](const db::Recordset& rs) {
                          // For example "1 20.00 DIFERENÇA CUPOM 5 4" is coupon 1, 20.00, the
                          // document text, receipt type 5 and shift 4.
                          return QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(QString::number(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong()),
                                   QString::number(rs.valor(QStringLiteral("Vl_Recebimento")).paraCurrency().paraDouble(),
                                                   'f', 2),
                                   rs.valor(QStringLiteral("Nm_IdDocumentoRec")).paraString(),
                                   QString::number(rs.valor(QStringLiteral("Cd_TipoRecebimento")).paraLong()),
                                   QString::number(rs.valor(QStringLiteral("Cd_Caixa")).paraLong()));
                      });
    }
    double turnoGuardado()
    {
        // A null total comes back as -1, so it cannot pass for a shift whose receipts add up to
        // zero.
        return ler(QStringLiteral("SELECT COALESCE(Vl_Recebimentos, -1) AS v FROM Caixa WHERE Cd_Caixa = 4"))
            .paraCurrency()
            .paraDouble();
    }
};

TEST_F(BOCaixaDiferencaTest, UmRecebimentoPorCupomDescoberto)
{
    // Coupon 1 is 20 short, coupon 2 has 10 too much and coupon 1234 has no receipt: these three
    // need a correction. The coupons after them need none, for a different reason each.
    cupom(1, "50");
    recebimento(1, "30", 1);
    cupom(2, "50");
    recebimento(2, "60", 2);
    cupom(1234, "1234.50");
    cupom(4, "80", turno, "12");         // credit sale
    cupom(5, "70", turno, "21", true);   // deleted
    cupom(6, "0");
    cupom(7, "40");
    // Paid in full: a difference of zero must not produce a receipt.
    recebimento(7, "40", 7);

    // The text goes in filled to show that the check appends its findings and keeps what the
    // caller had.
    QString texto = QStringLiteral("do chamador");
    EXPECT_FALSE(caixa.VerificarRecebimentosETroco(texto));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("do chamador\rEncontrado divergência nos recebimentos do cupom:")));
    EXPECT_TRUE(texto.contains(
        QStringLiteral("Encontrado divergência nos recebimentos do cupom:001.234 emitido em:05/03/2008 no ECF:1. "
                       "Valor total do cupom:1.234,50 não foi lançado nenhum recebimento.\r")));

    EXPECT_TRUE(caixa.GerarRecebimentoDaDiferenca());
    EXPECT_EQ(diferencas(), (QStringList{"1 20.00 DIFERENÇA CUPOM 5 4", "2 -10.00 DIFERENÇA CUPOM 5 4",
                                         "1234 1234.50 DIFERENÇA CUPOM 5 4"}));
    // The inserted receipts (30 + 60 + 40) plus the three corrections (20 - 10 + 1234.50) give
    // 1374.50.
    EXPECT_EQ(turnoGuardado(), 30 + 60 + 40 + 20 - 10 + 1234.5);
    QString depois;
    EXPECT_TRUE(caixa.VerificarRecebimentosETroco(depois));
    EXPECT_EQ(depois, QString());

    EXPECT_TRUE(caixa.GerarRecebimentoDaDiferenca()) << "a second run finds nothing to do";
    EXPECT_EQ(diferencas().size(), 3);
}

// A refused receipt (a negative one where cash takes none) takes back the
// receipts and links made before it, and the shift is left as it was.
TEST_F(BOCaixaDiferencaTest, RecebimentoRecusadoNaoDeixaNada)
{
    // Coupon 3 holds 60 against 50, so its correction would be -10 and is refused. Coupons stand
    // on both sides of it, so that work already done has to be undone.
    aceitarNegativoEmDinheiro(false);
    cupom(1, "50");
    cupom(2, "50");
    cupom(3, "50");
    recebimento(1, "60", 3);
    cupom(4, "50");
    cupom(5, "50");
    const double antes = turnoGuardado();
    const int32_t recebimentos = contar(QStringLiteral("Recebimento"));
    const Erro e = erroDe([&] { caixa.GerarRecebimentoDaDiferenca(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("Nao e permitido valores negativos")))
        << e.descricao().toStdString();
    EXPECT_EQ(contar(QStringLiteral("Recebimento")), recebimentos);
    // The link that remains is the one the setup made between receipt 1 and coupon 3.
    EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom")), 1);
    EXPECT_EQ(turnoGuardado(), antes);
}

// Killed after its receipts, before the shift is saved and committed: nothing remains.
TEST_F(BOCaixaDiferencaTest, MortoNoMeioNaoDeixaNada)
{
    const QString passo = QStringLiteral("diferencas");
    // True in the child process, which must not repeat the setup below: it works on the rows the
    // parent has stored.
    if (teste::PassoMorto::ehOPasso(passo)) {
        TurnoNoOutroProcesso outro;
        outro.caixa.GerarRecebimentoDaDiferenca();
        FAIL() << "the step went past its point";
    }
    cupom(1, "50");
    cupom(2, "25");
    const QMap<QString, QString> ambiente = teste::PassoEmOutroProcesso::ambienteDoBanco(banco);
    const teste::PassoMorto::Resultado r =
        teste::PassoMorto::matar(passo, "BOCaixa.GerarRecebimentoDaDiferenca", ambiente);
    // Without a death at that very point the zero counts below would prove nothing.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("Recebimento")), 0);
    EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom")), 0);
    // The same work then succeeds here, so the dead process left nothing that blocks or doubles
    // it.
    caixa.GerarRecebimentoDaDiferenca();
    EXPECT_EQ(diferencas(), (QStringList{"1 50.00 DIFERENÇA CUPOM 5 4", "2 25.00 DIFERENÇA CUPOM 5 4"}));
}

// Two cash-closing screens correcting one shift at once: the second waits
// for the shift's row and then finds the coupons covered.
TEST_F(BOCaixaDiferencaTest, DuasCorrecoesAoMesmoTempoUmRecebimentoPorCupom)
{
    const QString passo = QStringLiteral("segunda correcao");
    if (teste::PassoMorto::ehOPasso(passo)) {
        TurnoNoOutroProcesso outro;
        // Tells the parent that the call about to wait comes next.
        marcar("lido\n");
        outro.caixa.GerarRecebimentoDaDiferenca();
        outro.sistema.FecharConexao(QStringLiteral("Tela"));
        return;
    }
    cupom(1, "50");
    cupom(2, "25");
    // With the transaction opened here, the first correction is still uncommitted when the second
    // process starts.
    sistema.ObVO().IniciarTransacao(QStringLiteral("Tela"));
    caixa.GerarRecebimentoDaDiferenca();
    QString saida;
    ASSERT_TRUE(gravarComOutroProcessoEsperando(passo, "lido\n", saida)) << saida.toStdString();
    EXPECT_EQ(diferencas(), (QStringList{"1 50.00 DIFERENÇA CUPOM 5 4", "2 25.00 DIFERENÇA CUPOM 5 4"}))
        << saida.toStdString();
}

}  // namespace

namespace {

class BOCaixaConjuntosTest : public TurnoDeTeste {
protected:
    // Sorted, so the comparison does not depend on the order in which a set delivers its coupons.
    static QList<int64_t> numeros(db::Recordset rs)
    {
        QList<int64_t> r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
        std::sort(r.begin(), r.end());
        return r;
    }
};

// The export sets read the shift from the database their connection string
// names, deleted coupons included and a customer once per coupon; the
// closing screen's set leaves deleted coupons out.
TEST_F(BOCaixaConjuntosTest, ConjuntosDoTurno)
{
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (30, 'CLIENTE')"));
    executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 30)"));
    for (int32_t n : {1, 2, 3})
        cupom(n, "10");
    cupom(4, "10", turno, "21", true);
    // Belongs to the next shift and must appear in neither set.
    cupom(5, "10", turno + 1);
    executar(QStringLiteral("UPDATE CupomFiscal SET Cd_Cliente = 30 WHERE No_CupomFiscal IN (1, 2, 3)"));
    EXPECT_EQ(numeros(caixa.Rs_CuponsFiscais()), (QList<int64_t>{1, 2, 3}));
    const QString conexao = banco.stringConexao();
    EXPECT_EQ(numeros(caixa.rsCupomFiscal(conexao)), (QList<int64_t>{1, 2, 3, 4}));
    // One customer on three coupons gives three rows, not one.
    EXPECT_EQ(caixa.rsPessoa(conexao).RecordCount(), 3);
    EXPECT_EQ(caixa.rsCliente(conexao).RecordCount(), 3);
    // A database that does not exist makes the call fail, which shows that the connection string
    // is really used.
    EXPECT_EQ(erroDe([&] { caixa.rsCupomFiscal(QStringLiteral("Provider=SQLite;Data Source=/nao/existe/x.db")); })
                  .fonte()
                  .endsWith(QStringLiteral("BOCaixa.rsCupomFiscal")),
              true);
}

}  // namespace
