/*
 * Drives the import form by keyboard against two databases of the engine under test: the office's,
 * prepared by the base fixture, and a terminal's, created and filled in SetUp. Except where the
 * menu opens the form, the tests go through abrir, which queues the keystrokes before the modal
 * loop starts and reports whether the form outlived them. Message boxes are scripted in `caixas`
 * ahead of the key that raises them. Outcomes are read from the controls by name and from the
 * office's tables with contar.
 */
#include "../../caixa/tests/TelaDeCaixaNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "BPImportarMovimentoCaixa.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "ImportacaoMovimentoCaixa.h"
#include "Principal.h"

#include <QMenuBar>

namespace {

// Used both for the ZAV row and for the range of shift codes below, so the two stay in step.
constexpr int32_t zav = 3;

// The office of the cash tests with terminal 3 "PISTA" of company 1, whose
// own database (a second one of the engine under test) holds MARIA's
// shifts T (sequence 2, today, one coupon) and T+1 (sequence 1, the day
// before), BIA's T+2 (sequence 1, today) and another company's shift of
// today; terminal 9 "RESERVA", whose server does not answer, and another
// company's terminal "OUTRO POSTO" beside them.
class ImportacaoMovimentoCaixaTest : public TelaDeCaixaNoBanco {
protected:
    // Shift codes start one past the beginning of the terminal's range: T to T + 3 are inserted in
    // SetUp, T + 4 by the test of the nonexistent day.
    const int32_t T = BPImportarMovimentoCaixa::inicioDaFaixa(zav) + 1;
    // Must differ from `hoje`, which the base fixture supplies: the first test tells the two days'
    // lists apart.
    static inline const QDateTime ontem = Data::civil(QDate(2024, 3, 4));

    // The order matters: the base prepares the office's database, then the terminal's connection
    // is opened, its schema created, and only then are rows inserted into it.
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        // A skip raised in the base's SetUp returns from that function alone, so this override has
        // to stop by itself.
        if (IsSkipped())
            return;
        empresaLida();
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        // Server and database name go in through one arg call with two values, so a percent sign
        // and digit inside the first would not be taken for the marker of the second.
        executar(QStringLiteral("INSERT INTO ZAV (Cd_PessoaUsuaria, Cd_ZAV, Nm_ZAV, Ds_InstanciaBancoDeDados, "
                                "Nm_BancoDeDados) VALUES (1, %1, 'PISTA', %2, %3), (1, 9, 'RESERVA', '127.0.0.1:1', 'zav9'), "
                                "(2, 4, 'OUTRO POSTO', NULL, NULL)")
                     .arg(zav)
                     .arg(DialetoSql::de(teste::motorEmTeste()).text(bancoDoTerminal.servidor()), DialetoSql::de(teste::motorEmTeste()).text(bancoDoTerminal.nomeBanco())));
        terminal.setConnectionString(bancoDoTerminal.stringConexao());
        terminal.Open();
        CriadorBanco(Catalogo::padrao()).criar(terminal);
        // Opening hour and situation are the same for each shift, so what the form lists can
        // depend only on company, code, employee, sequence and day.
        const auto turno = [&](int32_t empresa, int32_t codigo, int32_t funcionario, int sequencia,
                               const QDateTime& dia) {
            terminal.Execute(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, "
                                            "No_Sequencial, Dt_Abertura, Hr_Abertura, Cd_Situacao) VALUES (%1, %2, "
                                            "%3, %4, %5, '07:00:00', 1)")
                                 .arg(empresa)
                                 .arg(codigo)
                                 .arg(funcionario)
                                 .arg(sequencia)
                                 .arg(DialetoSql::date(dia)));
        };
        // The company and the employees go in before the shifts that refer to them by code; the
        // names become part of the list's text, as in "MARIA-SEQ:2".
        terminal.Execute(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        terminal.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (12, 'MARIA'), (13, 'BIA')"));
        turno(1, T, 12, 2, hoje);
        turno(1, T + 1, 12, 1, ontem);
        turno(1, T + 2, 13, 1, hoje);
        // Same employee and day as T + 2, so its absence from the list shows that the company is
        // filtered too.
        turno(2, T + 3, 13, 3, hoje);
        // Stored as concluded (1) with both totals 0; the import test expects the office's copy to
        // hold 0 in Ic_CupomConcluido.
        terminal.Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, Dt_Movimento, Cd_Caixa, Vl_Total, Vl_TotalLiquido, "
                                        "Ic_CupomConcluido, Tp_Venda, Hr_Emissao) VALUES (1, 1, 7001, %1, %1, %2, 0, "
                                        "0, 1, 21, '10:00:00')")
                             .arg(DialetoSql::date(hoje))
                             .arg(T));
    }
    void TearDown() override
    {
        // In a skipped run the connection was never opened. Otherwise it is closed before the base
        // and the terminal's database go away.
        if (!IsSkipped())
            terminal.Close();
        TelaDeCaixaNoBanco::TearDown();
    }

    // The form shown as the window system shows it, `passos` typed while it
    // is up; false when it was gone after them.
    bool abrir(const std::function<void(ImportacaoMovimentoCaixa&)>& passos)
    {
        // Written only by the queued steps, so a form that never came up also gives false.
        bool aberta = false;
        ImportacaoMovimentoCaixa tela;
        // Queued before MostrarModal, which does not return while the form is up; the steps run
        // inside its loop.
        modais.esperar(QStringLiteral("ImportacaoMovimentoCaixa"), [&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            // The keys are sent to whatever has the focus, so typing waits until the window is
            // active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            passos(tela);
            // Read before closing, to tell a form that closed itself from one closed here. A
            // failed ASSERT in `passos` leaves only that lambda, so this still runs and the modal
            // loop ends.
            aberta = d.isVisible();
            if (aberta)
                d.close();
        });
        tela.MostrarModal();
        return aberta;
    }
    // The entries as "text=code", joined by "; ".
    static std::string itens(const ImportacaoMovimentoCaixa& tela, const char* nome)
    {
        // A list without entries gives "", not even "SELECIONE ->=0"; the tests use that to tell
        // an unread list from one with no choice made.
        const ComboBox& lista = *tela.controle<ComboBox>(nome);
        QStringList r;
        for (int i = 0; i < lista.ListCount(); ++i)
            r << QStringLiteral("%1=%2").arg(lista.List(i), QString::number(lista.ItemData(i)));
        return r.join(QStringLiteral("; ")).toStdString();
    }
    static std::string escolhido(const ImportacaoMovimentoCaixa& tela, const char* nome)
    {
        return tela.controle<ComboBox>(nome)->currentText().toStdString();
    }
    // The terminal's entry by the arrow, then Enter to the date.
    static void escolherPista()
    {
        // Expects the list at "SELECIONE ->", so one arrow reaches PISTA. A failed ASSERT here
        // returns from this helper only; the caller's steps go on.
        ASSERT_EQ(foco(), QStringLiteral("Cd_ZAV"));
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Dt_Abertura"));
    }

    // Declared before `terminal` and therefore destroyed after it: the database outlives the
    // connection to it.
    teste::BancoDeTeste bancoDoTerminal;
    db::Connection terminal;
};

// One sitting follows the shift list through its states: empty without a terminal, today's shifts
// once PISTA is chosen, the other day's after a new date, and empty again when the terminal is
// taken back.
TEST_F(ImportacaoMovimentoCaixaTest, TerminaisDaEmpresaETurnosDoBancoDoTerminalPelaData)
{
    const bool aberta = abrir([&](ImportacaoMovimentoCaixa& tela) {
        EXPECT_EQ(itens(tela, "Cd_ZAV"), "SELECIONE ->=0; PISTA=3; RESERVA=9") << logDoDia().toStdString();
        EXPECT_EQ(escolhido(tela, "Cd_ZAV"), "SELECIONE ->");
        EXPECT_EQ(tela.controle<DTPicker>("Dt_Abertura")->Value(), hoje);
        EXPECT_EQ(itens(tela, "Cd_Caixa"), "") << "no terminal, no shift";
        escolherPista();
        // BIA comes before MARIA although T was inserted first and has the lower code, so the
        // order expected is neither that of insertion nor that of the codes.
        EXPECT_EQ(itens(tela, "Cd_Caixa"),
                  QStringLiteral("SELECIONE ->=0; BIA-SEQ:1=%1; MARIA-SEQ:2=%2").arg(T + 2).arg(T).toStdString())
            << "the station's own shift 4 of today is not the terminal's";
        EXPECT_EQ(escolhido(tela, "Cd_Caixa"), "SELECIONE ->");
        teste::fotografar(tela, QStringLiteral("ImportacaoMovimentoCaixa"));
        EXPECT_EQ(teste::textosCortados(tela).join(QStringLiteral("; ")).toStdString(), "");

        // The keypad's "/" and the main keyboard's "/" each end their part.
        digitar(QStringLiteral("4"));
        teclar(Qt::Key_Slash, Qt::KeypadModifier);
        digitar(QStringLiteral("3"));
        DigitacaoNoFoco::digitar(QStringLiteral("/"));
        digitar(QStringLiteral("2024"));
        EXPECT_EQ(tela.controle<DTPicker>("Dt_Abertura")->Value(), ontem);
        EXPECT_EQ(itens(tela, "Cd_Caixa"), QStringLiteral("SELECIONE ->=0; MARIA-SEQ:1=%1").arg(T + 1).toStdString());
        // From here the focus path itself is checked: shift list, import button, cancel button,
        // then round to the terminal.
        teclar(Qt::Key_Escape);
        EXPECT_EQ(foco(), QStringLiteral("Cd_Caixa"));
        teclar(Qt::Key_Return);
        EXPECT_EQ(foco(), QStringLiteral("cmdImportar"));
        teclar(Qt::Key_Tab);
        EXPECT_EQ(foco(), QStringLiteral("cmdCancelar"));
        teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QStringLiteral("Cd_ZAV"));
        // One arrow up from PISTA is "SELECIONE ->", whose code is 0.
        teclar(Qt::Key_Up);
        EXPECT_EQ(itens(tela, "Cd_Caixa"), "") << "the list follows the terminal";
    });
    EXPECT_TRUE(aberta);
}

// Success is seen from three sides: the message, the form closing by itself, and the rows that
// reached the office's database.
TEST_F(ImportacaoMovimentoCaixaTest, ImportaOTurnoEscolhidoEFecha)
{
    caixas.esperar({QStringLiteral("Importação concluída com sucesso!"), QStringLiteral("Concluído"), vbOKOnly,
                    vbInformation},
                   vbOK);
    const bool aberta = abrir([&](ImportacaoMovimentoCaixa&) {
        escolherPista();
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Caixa"));
        // The first arrow goes from "SELECIONE ->" to BIA's shift, the second to MARIA's, which is
        // T.
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdImportar"));
        teclar(Qt::Key_Return);
    });
    EXPECT_FALSE(aberta);
    EXPECT_EQ(contar(QStringLiteral("Caixa"), QStringLiteral("Cd_Caixa = %1 AND No_Sequencial = 2").arg(T)), 1);
    EXPECT_EQ(contar(QStringLiteral("CupomFiscal"),
                     QStringLiteral("No_CupomFiscal = 7001 AND Cd_Caixa = %1 AND Ic_CupomConcluido = 0").arg(T)),
              1)
        << "a coupon of no value stored, not concluded";
    // The arrow passed over BIA's shift; passing must not import it.
    EXPECT_EQ(contar(QStringLiteral("Caixa"), QStringLiteral("Cd_Caixa = %1").arg(T + 2)), 0);
}

// The shift of 31/01 chosen, then the month typed over as 02: the day no
// longer exists and "&Importar" says so by the date's caption, imports
// nothing and leaves the form, the typed text kept; the date typed again,
// the same keys import that shift (a shift of nothing sold: the message
// of success and the form closed).
TEST_F(ImportacaoMovimentoCaixaTest, DataQueNaoExisteNaoImportaOTurnoListado)
{
    // The only shift opened on that day, so a single arrow from "SELECIONE ->" chooses it.
    terminal.Execute(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, "
                                    "Dt_Abertura, Hr_Abertura, Cd_Situacao) VALUES (1, %1, 12, 3, %2, '07:00:00', 1)")
                         .arg(T + 4)
                         .arg(DialetoSql::date(Data::civil(QDate(2024, 1, 31)))));
    // Both boxes are queued at the start and come in this order: the refusal takes the first, the
    // later import the second.
    caixas.esperar({QStringLiteral("O valor de Data abertura não é uma data válida."), QStringLiteral("Erro na data"),
                    vbOKOnly, vbExclamation},
                   vbOK);
    caixas.esperar({QStringLiteral("Importação concluída com sucesso!"), QStringLiteral("Concluído"), vbOKOnly,
                    vbInformation},
                   vbOK);
    const bool aberta = abrir([&](ImportacaoMovimentoCaixa& tela) {
        escolherPista();
        const DTPicker& data = *tela.controle<DTPicker>("Dt_Abertura");
        digitar(QStringLiteral("31012024"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Caixa"));
        teclar(Qt::Key_Down);
        ASSERT_EQ(escolhido(tela, "Cd_Caixa"), "MARIA-SEQ:3");
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(foco(), QStringLiteral("Dt_Abertura"));
        // Selecting the whole text makes the next digits replace the date instead of adding to it.
        teclar(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("31022024"));
        ASSERT_EQ(data.text(), QStringLiteral("31/02/2024"));
        // One Enter goes to the shift list and one to the button, past the shift listed for 31/01.
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdImportar"));
        teclar(Qt::Key_Return);
        // One box left means that only the refusal was shown and the success message is still to
        // come.
        EXPECT_EQ(caixas.pendentes(), 1u);
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(contar(QStringLiteral("Caixa"), QStringLiteral("Cd_Caixa = %1").arg(T + 4)), 0);
        EXPECT_EQ(data.text(), QStringLiteral("31/02/2024"));
        EXPECT_EQ(foco(), QStringLiteral("Dt_Abertura"));

        teclar(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("31012024"));
        teclar(Qt::Key_Return);
        // No arrow was pressed after the date was typed again, yet the shift is expected to be the
        // chosen one.
        EXPECT_EQ(escolhido(tela, "Cd_Caixa"), "MARIA-SEQ:3");
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdImportar"));
        teclar(Qt::Key_Return);
    });
    EXPECT_FALSE(aberta);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A choice missing is reported once and the form stays as it was left.
TEST_F(ImportacaoMovimentoCaixaTest, EscolhaQueFaltaRelatadaUmaVezEAFormaFica)
{
    // The three cases press the same button and differ in what is missing: the terminal, the shift
    // with a list on offer, and the shift on a day that has none.
    const struct {
        const char* caso;
        bool comTerminal;
        const char* data;  // typed into the date, or nothing
        const char* texto;
    } casos[] = {
        {"SemTerminal", false, "", "Erro:\r01) É obrigatório informar o código do ZAV."},
        {"TurnoSelecione", true, "", "Nao informado identificador do registro (chave, codigo ou PK ...)"},
        {"DiaSemTurnos", true, "01/01/2024", "Escolha o caixa na lista."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const bool aberta = abrir([&](ImportacaoMovimentoCaixa& tela) {
            if (c.comTerminal) {
                escolherPista();
            } else {
                teclar(Qt::Key_Return);
            }
            // An empty text types nothing, so the date stays at today.
            digitar(QLatin1String(c.data));
            // Date and shift list are noted before the button is pressed, to prove that the
            // refusal changes neither.
            const QDateTime data = tela.controle<DTPicker>("Dt_Abertura")->Value();
            teclar(Qt::Key_Return);
            const std::string turnos = itens(tela, "Cd_Caixa");
            teclar(Qt::Key_Return);
            ASSERT_EQ(foco(), QStringLiteral("cmdImportar"));
            // The boxes shown add up over the cases, so the count is taken relative to this point:
            // exactly one more, not two.
            const size_t antes = caixas.mostradas().size();
            caixas.esperar(erro(QString::fromUtf8(c.texto)), vbOK);
            teclar(Qt::Key_Return);
            EXPECT_EQ(caixas.mostradas().size(), antes + 1);
            EXPECT_EQ(escolhido(tela, "Cd_ZAV"), c.comTerminal ? "PISTA" : "SELECIONE ->");
            EXPECT_EQ(tela.controle<DTPicker>("Dt_Abertura")->Value(), data);
            EXPECT_EQ(itens(tela, "Cd_Caixa"), turnos);
        });
        EXPECT_TRUE(aberta);
        EXPECT_EQ(contar(QStringLiteral("CupomFiscal")), 0);
    }
}

// "Integração", "&Importação", "Vendas" opens the form modally over the
// main window.
TEST_F(ImportacaoMovimentoCaixaTest, VendasDaIntegracaoAbreATelaSobreAJanelaPrincipal)
{
    Principal principal;
    QAction& vendas = *principal.menuBar()->findChild<QAction*>(QStringLiteral("mnuImportacaoVendas"));
    // Triggering a disabled action does nothing, so a disabled menu entry is caught here with a
    // clearer failure.
    ASSERT_TRUE(vendas.isEnabled());
    QString visto;
    modais.esperar(QStringLiteral("ImportacaoMovimentoCaixa"), [&](QDialog& d) {
        // Title, parent and terminals are gathered in one string while the form is up; if it never
        // opens, `visto` stays empty and the comparison fails.
        visto = d.windowTitle() + (d.parentWidget() == &principal ? QStringLiteral(" sobre a principal") : QString())
              + QStringLiteral(", ") + QString::fromStdString(itens(static_cast<ImportacaoMovimentoCaixa&>(d), "Cd_ZAV"));
        d.close();
    });
    vendas.trigger();
    EXPECT_EQ(visto, QStringLiteral("Importação de Vendas sobre a principal, SELECIONE ->=0; PISTA=3; RESERVA=9"));
}

// A terminal whose server does not answer is reported once when chosen,
// not again for each date typed, and again once chosen anew; the text
// holds no password.
TEST_F(ImportacaoMovimentoCaixaTest, TerminalInalcancavelRelatadoUmaVezPorEscolha)
{
    // Set before both attempts, so that a connection error quoting the password would be noticed
    // below.
    ModuleVarnelo::ObBOSistema().ObVO().Ds_SenhaDB = QStringLiteral("segredo-do-posto");
    BPImportarMovimentoCaixa importacao;
    importacao.setObBOSistema(&ModuleVarnelo::ObBOSistema());
    QString texto;
    try {
        // The same unreachable server is asked directly to learn the expected text, since its
        // wording depends on the engine's driver.
        importacao.CaixasDoTerminal(QStringLiteral("127.0.0.1:1"), QStringLiteral("zav9"), hoje);
    } catch (const Erro& e) {
        texto = e.descricao();
    }
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_FALSE(texto.contains(QLatin1String("segredo"))) << texto.toStdString();
    const bool aberta = abrir([&](ImportacaoMovimentoCaixa& tela) {
        // This arrow reaches PISTA, which answers, so no box is queued until the next one, which
        // reaches RESERVA.
        teclar(Qt::Key_Down);
        caixas.esperar(erro(texto), vbOK);
        teclar(Qt::Key_Down);
        ASSERT_EQ(escolhido(tela, "Cd_ZAV"), "RESERVA");
        EXPECT_EQ(caixas.pendentes(), 0u);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Dt_Abertura"));
        // No box is queued for the typed date: the form should not try the server again.
        digitar(QStringLiteral("01/01/2024"));
        EXPECT_EQ(tela.controle<DTPicker>("Dt_Abertura")->Value(), Data::civil(QDate(2024, 1, 1)));
        EXPECT_EQ(itens(tela, "Cd_Caixa"), "");
        // Date to shift list, to import, to cancel, and back to the terminal.
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab})
            teclar(tecla);
        ASSERT_EQ(foco(), QStringLiteral("Cd_ZAV"));
        // Going up to PISTA changes the terminal, so RESERVA counts as chosen anew and its error
        // is due again.
        teclar(Qt::Key_Up);
        caixas.esperar(erro(texto), vbOK);
        teclar(Qt::Key_Down);
        EXPECT_EQ(caixas.pendentes(), 0u);
    });
    EXPECT_TRUE(aberta);
    // One log entry for each of the two choices of RESERVA; the date typed in between adds none.
    EXPECT_EQ(logDoDia().count(QStringLiteral(", ImportacaoMovimentoCaixa.BuscarCaixas")), 2);
}

}  // namespace
