/*
 * Runs the supply form against a database and a simulated printer, and checks that the stored row
 * and the printed document agree, or that neither a row nor a print is left where one is refused.
 * A test opens and fills the form with abrir, presses its save button with gravar, then reads the
 * outcome through SQL and through the simulator's record of calls. Clock changes, printer faults
 * and expected message boxes have to be in place before gravar, because the click runs the whole
 * save before it returns.
 */
#include "CaixaNoBanco.h"

#include "ComboBox.h"
#include "Suprimento.h"
#include "TextBox.h"

#include <QPushButton>

namespace {

class SuprimentoTest : public CaixaNoBanco {
protected:
    // Uses EXPECT_TRUE because a fatal ASSERT can't be used in a function that returns a value. An
    // amount passed here is set as text, so no keystroke handling is involved.
    std::unique_ptr<Suprimento> abrir(const QString& tipo, const QString& valor)
    {
        auto janela = std::make_unique<Suprimento>(estacao());
        EXPECT_TRUE(janela->Mostrar());
        auto* lista = janela->controle<ComboBox>("Cd_TipoRecebimento");
        lista->setListIndex(lista->findText(tipo));
        janela->controle<TextBox>("Vl_Total")->setText(valor);
        return janela;
    }
    static void gravar(Suprimento& janela) { janela.controle<QPushButton>("cmdGravarFechar")->click(); }
    // Counts rows of every kind, not just those marked as supply, so zero means that no receipt at
    // all was left behind.
    int32_t suprimentos() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento")).paraLong(); }
};

// One cash row marked as a supply, whatever type names the printer's
// document, and the printer's supply of the amount under that name.
TEST_F(SuprimentoTest, InsereUmRecebimentoDeDinheiroEImprime)
{
    auto janela = abrir(QStringLiteral("VALE"), QStringLiteral("150,25"));
    ASSERT_EQ(janela->controle<ComboBox>("Cd_TipoRecebimento")->ListCount(), 2) << "the types taken for supply";
    // The counter is read before saving so the test depends only on its advance by one, not on its
    // starting value.
    const int32_t antes = coo();
    gravar(*janela);
    EXPECT_EQ(coo(), antes + 1);
    db::Recordset rs;
    BOSistema& sistema = Vexo::ObBOSistema();
    sistema.AbrirConexao(QStringLiteral("Teste"));
    rs.Open(QStringLiteral("SELECT * FROM Recebimento"), &sistema.ObVO().ConnectionDb(), db::adOpenStatic,
            db::adLockReadOnly);
    ASSERT_EQ(rs.RecordCount(), 1);
    // VALE was chosen on the form, yet the row carries the cash type; the chosen name reaches only
    // the printer, as the second argument checked below.
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_TipoRecebimento")).paraLong(), dinheiro);
    EXPECT_TRUE(rs.valor(QStringLiteral("Ic_Suprimento")).paraBoolean());
    EXPECT_EQ(rs.valor(QStringLiteral("Nm_IdDocumentoRec")).paraString(), QStringLiteral("SUPRIMENTO"));
    EXPECT_EQ(rs.valor(QStringLiteral("Tp_DocDebito")).paraLong(), 20);
    // The form takes a decimal comma and deTextoSql a point, so "150,25" typed is compared with
    // "150.25".
    EXPECT_EQ(rs.valor(QStringLiteral("Vl_Recebimento")).paraCurrency(), Currency::deTextoSql("150.25"));
    EXPECT_EQ(rs.valor(QStringLiteral("Vl_Amortizacao")).paraCurrency(), Currency::deTextoSql("150.25"));
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Caixa")).paraLong(), 7);
    EXPECT_EQ(rs.valor(QStringLiteral("No_Sangria")).paraLong(), 0);
    sistema.FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom")).paraLong(), 0);
    // The list of function names and the list of calls run in parallel, so a position found in one
    // picks the arguments from the other.
    const auto& chamada = ecf.chamadas()[ecf.funcoesChamadas().indexOf(QStringLiteral("Suprimento"))];
    // The amount goes out in fourteen characters: eleven whole digits padded with zeros, a comma
    // and two decimals, so 150 becomes 00000000150.
    EXPECT_EQ(chamada.argumentos[0], QByteArray("00000000150,25"));
    EXPECT_EQ(chamada.argumentos[1], QByteArray("VALE"));
    EXPECT_FALSE(janela->isVisible());
}

// Past midnight the printer's day is still the evening's until 02:00: a
// supply at 01:30 is stored and printed in it, its log row in that day.
TEST_F(SuprimentoTest, SuprimentoDepoisDaMeiaNoiteNoMovimentoDoDia)
{
    // The temporary window lives until the end of this statement, so the click finishes before the
    // form is destroyed.
    gravar(*abrir(QStringLiteral("DINHEIRO"), QStringLiteral("10")));
    ASSERT_EQ(suprimentos(), 1);
    relogio.definir(Data::civil(QDate(2026, 12, 18), QTime(1, 30)));
    const int32_t antes = coo();
    auto janela = abrir(QStringLiteral("DINHEIRO"), QStringLiteral("25,50"));
    gravar(*janela);
    // The streamed text is evaluated only when the comparison fails, which means the list has an
    // entry and front() is valid.
    EXPECT_EQ(caixas.mostradas().size(), 0u) << caixas.mostradas().front().texto.toStdString();
    EXPECT_EQ(suprimentos(), 2);
    EXPECT_EQ(coo(), antes + 1);
    EXPECT_EQ(ecf.estado().movimento, QDate(2026, 12, 17));
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Emissao AS v FROM LogDocumentoEmitidoECF WHERE No_COO = %1").arg(antes + 1))
                  .paraData(),
              hoje);
    // Dt_Fim follows the clock, 18 December, while Dt_Emissao above keeps the printer's day; the
    // two differ only in this stretch after midnight.
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Fim AS v FROM LogDocumentoEmitidoECF WHERE No_COO = %1").arg(antes + 1))
                  .paraData()
                  .date(),
              QDate(2026, 12, 18));
}

// Such amounts close the form with no message expected, unlike an oversized amount, which keeps it
// open. Rows and printer calls accumulate over the rounds, so each check also covers the inputs
// before it.
TEST_F(SuprimentoTest, ValorVazioZeroOuNegativoNadaGrava)
{
    for (const char* valor : {"", "0", "-3", "abc"}) {
        SCOPED_TRACE(valor);
        auto janela = abrir(QStringLiteral("DINHEIRO"), QLatin1String(valor));
        gravar(*janela);
        EXPECT_EQ(suprimentos(), 0);
        EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("Suprimento")));
        EXPECT_FALSE(janela->isVisible());
    }
}

// The printer refusing, off or not moving its counter: no row remains.
TEST_F(SuprimentoTest, ImpressoraQueFalhaNaoDeixaSuprimento)
{
    const struct {
        const char* caso;
        std::function<void(SimuladorECF&)> falha;
        QString mensagem;
    } casos[] = {
        {"contador parado", [](SimuladorECF& e) { e.injetarCodigo(QStringLiteral("Suprimento"), 1); },
         QStringLiteral("Erro no registro do suprimento no ECF")},
        {"desligada", [](SimuladorECF& e) { e.definirLigada(false); }, semComunicacao},
        {"sem papel", [](SimuladorECF& e) { e.definirPapel(EstadoPapelECF::Fim); }, QStringLiteral("Erro no Status da impressora")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Clears the previous round's fault before the form opens, so each case meets only its
        // own.
        ecf.limparFalhas();
        auto janela = abrir(QStringLiteral("DINHEIRO"), QStringLiteral("10"));
        // The fault comes after abrir, so the form opens with a working printer and the failure
        // strikes during the save.
        c.falha(ecf);
        caixas.esperar(erro(c.mensagem), vbOK);
        gravar(*janela);
        EXPECT_EQ(suprimentos(), 0);
    }
}

// A row the receipt rules refuse (a closed day) prints nothing.
TEST_F(SuprimentoTest, DiaFechadoNaoImprime)
{
    // Making today the last closed day is what turns the receipt into a refused one; the printer
    // check below then shows that the row is tried before anything is printed.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(hoje)));
    auto janela = abrir(QStringLiteral("DINHEIRO"), QStringLiteral("10"));
    caixas.esperar(erro(QStringLiteral("O movimento desse dia foi fechado, operação não permitida.")), vbOK);
    gravar(*janela);
    EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("Suprimento")));
    EXPECT_EQ(suprimentos(), 0);
}

// An amount the engines would not keep as typed is refused naming the
// field, before anything is stored or printed; the form stays for the fix,
// and the corrected amount is supplied.
TEST_F(SuprimentoTest, ValorQueOsBancosNaoGuardamComoDigitadoRecusadoEAReentradaSupre)
{
    auto janela = abrir(QStringLiteral("DINHEIRO"), QString());
    // A fatal failure inside the helper would only return from the helper; this wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(gravarValorGrandeDemais(*janela));
    EXPECT_EQ(suprimentos(), 0);
    EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("Suprimento")));

    auto* valor = janela->controle<TextBox>("Vl_Total");
    valor->selectAll();
    // The keys go to whichever widget has the focus, so the refusal must have left it on the
    // amount. The selection made just before lets them replace the refused text.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99999999999,99"));
    gravarPeloTeclado();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela->isVisible(); }, 1000));
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Recebimento AS v FROM Recebimento")).paraCurrency(),
              Currency::deTextoSql("99999999999.99"));
    // This amount fills all fourteen characters, leaving no room for padding.
    EXPECT_EQ(ecf.chamadas()[ecf.funcoesChamadas().indexOf(QStringLiteral("Suprimento"))].argumentos[0],
              QByteArray("99999999999,99"));
}

// Calls the focus handler directly. Text that isn't a number counts as zero and is emptied, while
// "7,5" stays exactly as typed and isn't rewritten as "7,50".
TEST_F(SuprimentoTest, ValorZeroEsvaziadoAoEntrar)
{
    auto janela = abrir(QStringLiteral("DINHEIRO"), QStringLiteral("x"));
    janela->Vl_Total_GotFocus();
    EXPECT_EQ(janela->controle<TextBox>("Vl_Total")->Text(), QString());
    janela->controle<TextBox>("Vl_Total")->setText(QStringLiteral("7,5"));
    janela->Vl_Total_GotFocus();
    EXPECT_EQ(janela->controle<TextBox>("Vl_Total")->Text(), QStringLiteral("7,5"));
}

}  // namespace
