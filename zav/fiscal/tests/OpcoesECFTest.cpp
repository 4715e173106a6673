/*
 * Drives the OpcoesECF dialog through its named controls and checks which answers OK accepts, what
 * each refusal says and what the fiscal menu then does with the result. The fixture loads a dialog
 * for each test; the validation test replaces it for each row, and the menu test drops it because
 * the menu opens its own. Message boxes and modal dialogs open inside the click that causes them,
 * so their answers are scripted beforehand through caixas and the modal executor. A pending count
 * of zero afterwards proves that the expected box did appear.
 */
#include "MenuFiscalNoBanco.h"

#include "CheckBox.h"
#include "ConteudoDeArquivo.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"
#include "OpcoesECF.h"
#include "OptionButton.h"
#include "TextBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using teste::DigitacaoNoFoco;
using teste::ExecutorModalRoteirizado;

// The options dialog as the fiscal menu opens it (no printer row, a filter
// required), over the station's database with its printer 1.
class OpcoesECFTest : public MenuFiscal {
protected:
    void SetUp() override
    {
        MenuFiscal::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be tested
        // here before the dialog is built. TearDown still runs after a skip, and resetting the
        // empty pointer there does nothing.
        if (IsSkipped())
            return;
        // The three edit modes are set before Load, with the values the class comment describes: 0
        // for no printer row and 2 for a required filter. Mode 1 leaves the file optional, while
        // the validation table uses 2 to make it obligatory.
        opcoes = std::make_unique<OpcoesECF>(Vexo::ObBOSistema().ObVO(), Vexo::gravador());
        opcoes->setTipoEdicaoImpressora(0);
        opcoes->setTipoEdicaoFiltro(2);
        opcoes->setTipoEdicaoCaminhoArquivo(1);
        ASSERT_TRUE(opcoes->Load());
    }
    void TearDown() override
    {
        // The dialog goes first, while everything the base class set up is still standing.
        opcoes.reset();
        MenuFiscal::TearDown();
    }
    template <class T>
    T& c(const char* nome) const
    {
        // The name must belong to a control of type T, because the result is dereferenced at once.
        return *opcoes->controle<T>(nome);
    }
    void ok() { c<QPushButton>("OKButton").click(); }

    std::unique_ptr<OpcoesECF> opcoes;
};

// The rules of OK in their order; a refusal keeps the dialog open, an
// accepted answer hides it and clears its cancelled marker.
TEST_F(OpcoesECFTest, ValidacaoDoOK)
{
    const QDateTime d = Data::civil(hoje);
    // Each row fills only what its rule needs. Writing to a COO or date field also selects that
    // filter, so most rows never touch the option buttons.
    const struct {
        const char* nome;
        std::function<void(OpcoesECF&)> preencher;
        QString recusa;  // empty: accepted
    } casos[] = {
        {"nenhum filtro", [](OpcoesECF&) {}, QStringLiteral("É obrigatório selecionar o Filtro")},
        {"COO vazio",
         [](OpcoesECF& o) { o.controle<OptionButton>("OptCOO")->setValue(true); },
         QStringLiteral("Informe um número no campo 'COO Inicial'")},
        {"COO final sem numero",
         [](OpcoesECF& o) {
             o.controle<TextBox>("No_COOInicial")->setText(QStringLiteral("3"));
             o.controle<TextBox>("No_COOFinal")->setText(QStringLiteral("5a"));
         },
         QStringLiteral("Informe um número no campo 'COO Final'")},
        {"COO invertido",
         [](OpcoesECF& o) {
             o.controle<TextBox>("No_COOInicial")->setText(QStringLiteral("11"));
             o.controle<TextBox>("No_COOFinal")->setText(QStringLiteral("10"));
         },
         QStringLiteral("'COO Inicial' maior que 'COO Final'")},
        {"COO inicial zero",
         [](OpcoesECF& o) {
             // 0 to 5 is a numeric range in the right order, so it passes the earlier checks and
             // reaches the rule that treats a zero start as not chosen.
             o.controle<TextBox>("No_COOInicial")->setText(QStringLiteral("0"));
             o.controle<TextBox>("No_COOFinal")->setText(QStringLiteral("5"));
         },
         QStringLiteral("É obrigatório selecionar o 'COO Inicial'")},
        {"COO igual",
         [](OpcoesECF& o) {
             o.controle<TextBox>("No_COOInicial")->setText(QStringLiteral("10"));
             o.controle<TextBox>("No_COOFinal")->setText(QStringLiteral("10"));
         },
         QString()},
        {"datas invertidas",
         [d](OpcoesECF& o) {
             o.controle<DTPicker>("Dt_Inicial")->setValue(d.addDays(1));
             o.controle<DTPicker>("Dt_Final")->setValue(d);
         },
         QStringLiteral("'Data Inicial' maior que 'Data Final'")},
        {"arquivo marcado sem caminho",
         [d](OpcoesECF& o) {
             o.controle<DTPicker>("Dt_Final")->setValue(d.addDays(1));
             o.controle<CheckBox>("Ic_GerarArquivo")->setValue(1);
         },
         QStringLiteral("É obrigatório informar caminho e nome do arquivo")},
        {"caminho sem gerar arquivo",
         [d](OpcoesECF& o) {
             o.controle<DTPicker>("Dt_Final")->setValue(d.addDays(1));
             o.controle<TextBox>("Nm_CaminhoEArquivo")->setText(QStringLiteral("/tmp/lmfc.txt"));
             // This has to follow the path, since setting the path's text ticks the box again.
             // Cleared last, it leaves a path with no file requested, which OK accepts.
             o.controle<CheckBox>("Ic_GerarArquivo")->setValue(0);
         },
         QString()},
        {"arquivo obrigatorio",
         [d](OpcoesECF& o) {
             // The mode changes after Load and show, so the check in OK has to go by the mode in
             // force at the click.
             o.setTipoEdicaoCaminhoArquivo(2);
             o.controle<DTPicker>("Dt_Final")->setValue(d.addDays(1));
         },
         QStringLiteral("É obrigatório gerar arquivo, informe nome e caminho.")},
        {"impressora obrigatoria",
         [d](OpcoesECF& o) {
             o.setTipoEdicaoImpressora(2);
             // Entry 0 is the empty first line of the list, so it counts as no printer chosen.
             o.controle<ComboBox>("No_Impressora")->setListIndex(0);
             o.controle<DTPicker>("Dt_Final")->setValue(d.addDays(1));
         },
         QStringLiteral("É obrigatório selecionar o ECF")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new dialog for each row keeps a filter or path chosen by one case from reaching the
        // next. The assignment destroys the previous dialog once the new one is constructed.
        opcoes = std::make_unique<OpcoesECF>(Vexo::ObBOSistema().ObVO(), Vexo::gravador());
        opcoes->setTipoEdicaoImpressora(0);
        opcoes->setTipoEdicaoFiltro(2);
        opcoes->setTipoEdicaoCaminhoArquivo(1);
        ASSERT_TRUE(opcoes->Load());
        opcoes->show();
        caso.preencher(*opcoes);
        // Only a refusal scripts a box. For a refused row the dialog must stay visible after OK,
        // and for an accepted one it must be hidden with Fl_Cancelado false.
        if (!caso.recusa.isEmpty())
            caixas.esperar(aviso(caso.recusa), vbOK);
        ok();
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(opcoes->isVisible(), !caso.recusa.isEmpty());
        if (caso.recusa.isEmpty()) {
            EXPECT_FALSE(opcoes->Fl_Cancelado());
        }
    }
}

// A start day its month lacks, typed under "Por Data": OK says so by the
// field's caption and the dialog stays, the typed text kept and the focus
// back on it; the day typed again, OK answers with it.
TEST_F(OpcoesECFTest, DataQueNaoExisteRecusadaNoOK)
{
    opcoes->show();
    // Keyboard focus and typed keys need an active window, so the test waits for activation before
    // it clicks or types.
    QApplication::setActiveWindow(opcoes.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(opcoes.get()));
    OptionButton& porData = c<OptionButton>("OptData");
    // The click lands 6 pixels from the left edge at mid height. Choosing the option must also
    // move the focus to Dt_Inicial, which the typing below depends on.
    QTest::mouseClick(&porData, Qt::LeftButton, {}, QPoint(6, porData.height() / 2));
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Inicial"));
    // The digits are typed without separators and the field shows them as 31/02/2024. It keeps the
    // impossible day as text, so the refusal comes from OK and not from the typing.
    DigitacaoNoFoco::digitar(QStringLiteral("31022024"));
    const DTPicker& inicial = c<DTPicker>("Dt_Inicial");
    ASSERT_EQ(inicial.text(), QStringLiteral("31/02/2024"));
    caixas.esperar({QStringLiteral("O valor de Data Inicial não é uma data válida."), QStringLiteral("Erro na data"),
                    vbOKOnly, vbExclamation},
                   vbOK);
    QTest::mouseClick(&c<QPushButton>("OKButton"), Qt::LeftButton);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(opcoes->isVisible());
    EXPECT_EQ(inicial.text(), QStringLiteral("31/02/2024"));
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Inicial"));

    // Ctrl+A selects the refused text so that the new digits replace it. 2024 is a leap year, so
    // 29 February is accepted with no box scripted.
    DigitacaoNoFoco::teclar(Qt::Key_A, Qt::ControlModifier);
    DigitacaoNoFoco::digitar(QStringLiteral("29022024"));
    QTest::mouseClick(&c<QPushButton>("OKButton"), Qt::LeftButton);
    EXPECT_FALSE(opcoes->isVisible());
    EXPECT_FALSE(opcoes->Fl_Cancelado());
    EXPECT_TRUE(opcoes->PorData());
    EXPECT_EQ(opcoes->Dt_Inicial().date(), QDate(2024, 2, 29));
}

// Typing under a filter chooses it; the path's text ticks and clears the
// file box; the accepted answer carries the path even with the box cleared.
TEST_F(OpcoesECFTest, CamposEscolhemFiltroEArquivo)
{
    // A loaded dialog counts as cancelled until OK accepts it, and it starts with neither filter
    // chosen.
    EXPECT_TRUE(opcoes->Fl_Cancelado());
    EXPECT_FALSE(opcoes->PorCOO() || opcoes->PorData());
    c<TextBox>("No_COOFinal").setText(QStringLiteral("7"));
    EXPECT_TRUE(opcoes->PorCOO());
    // Changing a date moves the choice from COO to date, and the two filters exclude each other.
    c<DTPicker>("Dt_Final").setValue(Data::civil(hoje.addDays(2)));
    EXPECT_TRUE(opcoes->PorData());
    EXPECT_FALSE(opcoes->PorCOO());

    c<TextBox>("Nm_CaminhoEArquivo").setText(QStringLiteral("/tmp/x.txt"));
    EXPECT_EQ(c<CheckBox>("Ic_GerarArquivo").Value(), 1);
    // A path of blanks alone counts as no path, so the box is cleared.
    c<TextBox>("Nm_CaminhoEArquivo").setText(QStringLiteral("   "));
    EXPECT_EQ(c<CheckBox>("Ic_GerarArquivo").Value(), 0);
}

// The printer list: an empty first entry, then each printer with its
// deciphered serial.
TEST_F(OpcoesECFTest, ListaDeImpressoras)
{
    ComboBox& lista = c<ComboBox>("No_Impressora");
    // The station has one printer, which with the empty entry makes two. The item data holds the
    // printer number, 0 for the empty entry, and the label pads it to three digits: 1 becomes 001.
    ASSERT_EQ(lista.ListCount(), 2);
    EXPECT_EQ(lista.ItemData(0), 0);
    EXPECT_EQ(lista.itemText(1), QStringLiteral("ECF:001-SERIE:BE0000SIM000001"));
    EXPECT_EQ(lista.ItemData(1), 1);
}

// The browse button: a file name without a dot becomes a text file, in a
// folder with dots as well; a cancelled save dialog on an empty path leaves
// the box ticked and the path empty.
TEST_F(OpcoesECFTest, ProcurarArquivo)
{
    QTemporaryDir temporaria;
    // The folder's own name contains a dot, so looking for a dot in the whole path would take
    // "espelho" as already having an extension. Only the file name may decide.
    const QDir pasta(temporaria.filePath(QStringLiteral("joao.silva")));
    ASSERT_TRUE(pasta.mkpath(QStringLiteral(".")));
    const struct {
        const char* escolhido;
        const char* gravado;
    } casos[] = {
        {"espelho", "espelho.txt"},
        {"espelho.mf", "espelho.mf"},
    };
    ExecutorModalRoteirizado executor;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escolhido);
        executor.esperar(QStringLiteral("DialogoSalvarArquivo"), [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Arquivo"));
            // The cast holds only because the script is bound to the save dialog by its name.
            static_cast<QFileDialog&>(d).selectFile(pasta.filePath(QLatin1String(caso.escolhido)));
            d.accept();
        });
        c<QPushButton>("cmdBuscarArquivo").click();
        EXPECT_EQ(opcoes->Nm_CaminhoEArquivo(), pasta.filePath(QLatin1String(caso.gravado)));
    }

    // The path is emptied so that the cancelled dialog has no earlier choice to fall back on.
    c<TextBox>("Nm_CaminhoEArquivo").setText(QString());
    executor.esperar(QStringLiteral("DialogoSalvarArquivo"), [](QDialog& d) { d.reject(); });
    c<QPushButton>("cmdBuscarArquivo").click();
    EXPECT_TRUE(opcoes->Nm_CaminhoEArquivo().isEmpty());
    EXPECT_EQ(c<CheckBox>("Ic_GerarArquivo").Value(), 1);
}

// The menu's readings and files run with the dialog's answers: LMFC by date
// without a file prints, the MFD mirror by date writes the chosen file, and
// a cancelled dialog leaves the printer alone.
TEST_F(OpcoesECFTest, ComandosDoMenuComAsOpcoes)
{
    opcoes.reset();
    ExecutorModalRoteirizado executor;
    const auto porData = [](const QString& arquivo, bool aceitar) {
        // Captured by copy, because the executor runs this after porData has returned and its
        // parameters are gone.
        return [=](QDialog& d) {
            auto& o = static_cast<OpcoesECF&>(d);
            // Passing through tomorrow makes the next line a real change of value even if the
            // picker already showed today, and a change is what selects the date filter.
            o.controle<DTPicker>("Dt_Final")->setValue(Data::civil(hoje.addDays(1)));
            o.controle<DTPicker>("Dt_Final")->setValue(Data::civil(hoje));
            o.controle<TextBox>("Nm_CaminhoEArquivo")->setText(arquivo);
            o.controle<QPushButton>(aceitar ? "OKButton" : "CancelButton")->click();
        };
    };
    principal->CarregarCupomFiscal();
    // Calls recorded while the coupon screen loaded are dropped, so the empty list expected after
    // the cancelled dialog speaks for the menu command alone.
    ecf.limparChamadas();
    executor.esperar(QStringLiteral("OpcoesECF"), porData(QString(), false));
    acionar("mnuImpressoraCupomFiscalLeituraMemoriaFiscal");
    EXPECT_TRUE(ecf.chamadas().empty());

    executor.esperar(QStringLiteral("OpcoesECF"), porData(QString(), true));
    acionar("mnuImpressoraCupomFiscalLeituraMemoriaFiscal");
    EXPECT_TRUE(ecf.funcoesChamadas().contains(QStringLiteral("LeituraMemoriaFiscalDataMFD")));

    const QString espelho = pasta.caminho(QStringLiteral("espelho.txt"));
    executor.esperar(QStringLiteral("OpcoesECF"), porData(espelho, true));
    caixas.esperar({QStringLiteral("'Espelho MFD' gravado com sucesso em \r\n") + espelho, QStringLiteral("Concluído"),
                    vbOKOnly, vbInformation},
                   vbOK);
    acionar("mnuFiscalEspelhoMFD");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(chave.confere(teste::conteudo(espelho)));
    // Three dialogs ran: the cancelled reading, the accepted reading and the mirror.
    EXPECT_EQ(executor.executados().size(), 3);
}

}  // namespace
