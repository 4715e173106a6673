/*
 * Drives the real Qt message box through its modal loop and checks its answers, its keyboard
 * handling and its size. A test first queues a function for the dialog named CaixaMensagem and
 * then calls mostrar, which blocks; the queued function runs while the box is up, inspects it and
 * closes it, and mostrar returns the answer to compare. The order matters: without a queued
 * function nothing in the test would close the box.
 */
#include "BarraDeTitulo.h"
#include "CaixaMensagemQt.h"
#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers the box by clicking the button with that text, after checking what it shows.
void responder(teste::ExecutorModalRoteirizado& executor, const QString& botao, const QString& textoEsperado,
               QMessageBox::Icon iconeEsperado, const QString& padraoEsperado)
{
    // Captures by value, because the function runs only later, inside mostrar, when the arguments
    // of this call may be gone.
    executor.esperar(QStringLiteral("CaixaMensagem"), [=](QDialog& d) {
        auto& caixa = static_cast<QMessageBox&>(d);
        EXPECT_EQ(caixa.text(), textoEsperado);
        EXPECT_EQ(caixa.windowTitle(), QStringLiteral("Vexo - Retaguarda"));
        EXPECT_EQ(caixa.icon(), iconeEsperado);
        EXPECT_EQ(caixa.defaultButton()->text(), padraoEsperado);
        // Button texts are compared with their mnemonic mark, so a case must say "&Sim" and not
        // "Sim".
        for (QAbstractButton* b : caixa.buttons())
            if (b->text() == botao)
                QTest::mouseClick(b, Qt::LeftButton);
    });
}

}  // namespace

// Goes through the button sets, clicking one button in each case. The default button is checked
// apart from the clicked one: with vbYesNo and vbDefaultButton2 the box must show "&Não" as
// default, yet a click on "&Sim" still returns vbYes.
TEST(CaixaMensagemQt, CadaBotaoDaSuaResposta)
{
    CaixaMensagemQt qt;
    // The previous box is kept and put back at the end, because the installed one is shared by the
    // whole process and qt dies with this test.
    CaixaMensagem* anterior = CaixaMensagem::instalar(&qt);
    const struct {
        BotoesMsgBox botoes;
        IconeMsgBox icone;
        BotaoPadraoMsgBox padrao;
        const char* clicar;
        const char* padraoMostrado;
        QMessageBox::Icon iconeQt;
        RespostaMsgBox resposta;
    } casos[] = {
        {vbOKOnly, vbCritical, vbDefaultButton1, "OK", "OK", QMessageBox::Critical, vbOK},
        {vbYesNo, vbQuestion, vbDefaultButton2, "&Sim", "&Não", QMessageBox::Question, vbYes},
        {vbYesNo, vbQuestion, vbDefaultButton2, "&Não", "&Não", QMessageBox::Question, vbNo},
        {vbYesNoCancel, vbExclamation, vbDefaultButton3, "Cancelar", "Cancelar", QMessageBox::Warning, vbCancel},
        {vbYesNoCancel, vbExclamation, vbDefaultButton1, "&Não", "&Sim", QMessageBox::Warning, vbNo},
        {vbOKCancel, vbInformation, vbDefaultButton1, "Cancelar", "OK", QMessageBox::Information, vbCancel},
        {vbRetryCancel, vbCritical, vbDefaultButton1, "&Repetir", "&Repetir", QMessageBox::Critical, vbRetry},
        {vbAbortRetryIgnore, vbSemIcone, vbDefaultButton2, "&Ignorar", "&Repetir", QMessageBox::NoIcon, vbIgnore},
        {vbAbortRetryIgnore, vbSemIcone, vbDefaultButton1, "&Anular", "&Anular", QMessageBox::NoIcon, vbAbort},
    };
    for (const auto& c : casos) {
        teste::ExecutorModalRoteirizado executor;
        responder(executor, QString::fromUtf8(c.clicar), QStringLiteral("Confirma a exclusão?"), c.iconeQt,
                  QString::fromUtf8(c.padraoMostrado));
        // Calls through atual() and not through qt, so the installation is tested as well.
        EXPECT_EQ(CaixaMensagem::atual().mostrar(QStringLiteral("Confirma a exclusão?"),
                                                 QStringLiteral("Vexo - Retaguarda"), c.botoes, c.icone, c.padrao),
                  c.resposta)
            << c.clicar;
    }
    CaixaMensagem::instalar(anterior);
}

// A box hidden without a click still has to return an answer that belongs to its buttons: vbYesNo
// has no Cancel and gives vbNo, while vbAbortRetryIgnore gives vbAbort.
TEST(CaixaMensagemQt, FechadaSemBotaoRecua)
{
    CaixaMensagemQt qt;
    const struct {
        BotoesMsgBox botoes;
        RespostaMsgBox resposta;
    } casos[] = {{vbOKOnly, vbOK}, {vbYesNo, vbNo}, {vbYesNoCancel, vbCancel}, {vbAbortRetryIgnore, vbAbort}};
    for (const auto& c : casos) {
        teste::ExecutorModalRoteirizado executor;
        executor.esperar(QStringLiteral("CaixaMensagem"), [](QDialog& d) { d.hide(); });
        EXPECT_EQ(qt.mostrar(QStringLiteral("x"), QStringLiteral("y"), c.botoes, vbSemIcone), c.resposta) << c.botoes;
    }
}

// Characters typed while the box is up: its buttons' letters and Enter
// answer it, the others go to the field that had the focus once it closes.
TEST(CaixaMensagemQt, TeclasDuranteACaixaVaoParaOCampoDepois)
{
    CaixaMensagemQt qt;
    const struct {
        BotoesMsgBox botoes;
        const char* digitado;
        Qt::Key resposta;
        RespostaMsgBox esperada;
        const char* noCampo;
    } casos[] = {
        {vbOKOnly, "bc", Qt::Key_Return, vbOK, "abc"},
        {vbYesNo, "xy", Qt::Key_N, vbNo, "axy"},
        {vbYesNo, "", Qt::Key_S, vbYes, "a"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        QLineEdit campo;
        campo.setObjectName(QStringLiteral("campo"));
        campo.show();
        campo.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&campo));
        campo.setFocus();
        // Typed before the box exists, so the field already holds "a" and the later characters
        // must land after it: "bc" typed during the box gives "abc".
        teste::DigitacaoNoFoco::digitar(QStringLiteral("a"));
        teste::ExecutorModalRoteirizado executor;
        executor.esperar(QStringLiteral("CaixaMensagem"), [&](QDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            // The typing goes to the widget with the focus, so the focus must have reached the box
            // first; otherwise the letters would go elsewhere and prove nothing.
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
            teste::DigitacaoNoFoco::digitar(QLatin1String(c.digitado));
            EXPECT_TRUE(d.isVisible()) << "no letter of a button was typed";
            // The answer is a key and not a click: Enter for the OK box, N or S for the letters of
            // "&Não" and "&Sim". It must close the box and must not turn up in the field.
            teste::DigitacaoNoFoco::teclar(c.resposta);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
        });
        EXPECT_EQ(qt.mostrar(QStringLiteral("Aqui so e permitido a digitacao de Numeros"), QStringLiteral("Atencao"),
                             c.botoes, vbExclamation),
                  c.esperada);
        // Runs the events still queued when mostrar returns, so that the kept characters have
        // arrived before the field is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(campo.text(), QLatin1String(c.noCampo));
    }
}

// A line a little longer than Qt's wrap, such as a statement an
// administrator is told to type, is shown whole; a line longer than a box
// may be wide still wraps, within the screen.
TEST(CaixaMensagemQt, LinhaDeUmComandoInteiraNaCaixa)
{
    CaixaMensagemQt qt;
    const QString comando =
        QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO vexo_sem_permissao_1");
    // Sixty words of eight characters, less the last space, make a line of 479 characters that has
    // to wrap.
    const QString longa = QStringLiteral("palavra ").repeated(60).trimmed();
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("CaixaMensagem"), [&](QDialog& d) {
        // Forces the pending layout, so the widths read below are the final ones.
        d.layout()->activate();
        // This is the object name Qt itself gives to the text label of a QMessageBox.
        const auto* rotulo = d.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(rotulo, nullptr);
        const QFontMetrics medida(rotulo->font());
        // The command fits on one line of the label, so it is not broken in the middle.
        EXPECT_LE(medida.horizontalAdvance(comando), rotulo->contentsRect().width());
        // A label narrower than the long line shows that this line was wrapped and did not stretch
        // the box.
        EXPECT_LT(rotulo->width(), medida.horizontalAdvance(longa));
        EXPECT_LE(d.width(), d.screen()->availableGeometry().width());
        d.hide();
    });
    qt.mostrar(QStringLiteral("O administrador do servidor resolve com o comando:\r\n") + comando + QStringLiteral("\r\n") + longa,
               QStringLiteral("Banco de dados sem permissão"), vbOKOnly, vbCritical);
}

// A box is wide enough for its whole title, drawn by the window manager in
// the program's face in bold between the window's icon and its three buttons,
// also when its text is much shorter and no icon of its own widens it; a
// short title leaves the box as wide as its text.
TEST(CaixaMensagemQt, TituloInteiroNaCaixa)
{
    QFont negrito = QApplication::font();
    negrito.setBold(true);
    // Measures the bold title only for the failure message; the limit itself comes from
    // larguraDaBarraDeTitulo.
    const QFontMetrics titulos(negrito);
    const struct {
        const char* texto;
        const char* titulo;
        IconeMsgBox icone;
    } casos[] = {
        {"Deseja iniciar o faturamento ?", "Confirma ter selecionado corretamente?", vbQuestion},
        {"Ok", "Digitação permitida somente em procedimentos de inclusão", vbQuestion},
        {"Ok", "Digitação permitida somente em procedimentos de inclusão", vbSemIcone},
        {"Esse procedimento vai alterar a senha desse usuário para: 'OLA AMIGO' deseja continuar?", "Aviso",
         vbQuestion},
    };
    CaixaMensagemQt qt;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        SCOPED_TRACE(int(c.icone));
        const QString titulo = QString::fromUtf8(c.titulo);
        const QString texto = QString::fromUtf8(c.texto);
        teste::ExecutorModalRoteirizado executor;
        executor.esperar(QStringLiteral("CaixaMensagem"), [&](QDialog& d) {
            d.layout()->activate();
            const auto* rotulo = d.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(rotulo, nullptr);
            // Only a lower bound: in the last case the title "Aviso" is short and the text decides
            // the width, while in the "Ok" cases the title must widen the box, with and without an
            // icon.
            EXPECT_GE(d.width(), teste::larguraDaBarraDeTitulo(titulo))
                << d.width() << " para o título de " << titulos.horizontalAdvance(titulo);
            // Widening for the title must not cost the text its room: it still fits on one line.
            EXPECT_LE(QFontMetrics(rotulo->font()).horizontalAdvance(texto), rotulo->contentsRect().width());
            d.hide();
        });
        qt.mostrar(texto, titulo, vbYesNo, c.icone);
    }
}
