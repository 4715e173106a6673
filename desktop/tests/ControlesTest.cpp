/*
 * Exercises the desktop controls one at a time: a test builds a control, drives it through setters
 * or simulated keys and clicks, then reads its state back. Many checks separate two paths into a
 * control, the program's setters and the user's input, because a lock stops the user while setters
 * go on working. Signal spies count what the control announces, so a missing or extra signal fails
 * as surely as a wrong value. The tests share no objects and can run in any order.
 */
#include "CheckBox.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Data.h"
#include "FlexGrid.h"
#include "ListBox.h"
#include "MaskEdBox.h"
#include "OptionButton.h"
#include "ShapeFoco.h"
#include "TextBox.h"
#include "Timer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Mask translation, symbol by symbol: # and 9 become 0, ? becomes a, A becomes n, and & and C
// become x, all of them Qt places that may stay blank. The closing "; " makes the space Qt's blank
// character. In the row \A#-X the escaped A stays literal, while the plain X gains a backslash
// because Qt would read it as a place. An empty mask stays empty, without the suffix.
TEST(MaskEdBox, MascarasDosFormulariosViramMascarasQt)
{
    const struct {
        const char* vb;
        const char* qt;
    } casos[] = {
        {"##/##/####", "00/00/0000; "},
        {"##:##:##", "00:00:00; "},
        {"99.999.999/9999-99", "00.000.000/0000-00; "},
        {">?? ####", ">aa 0000; "},
        {"AA&C", "nnxx; "},
        {"\\A#-X", "\\A0-\\X; "},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MaskEdBox::mascaraQt(QString::fromLatin1(c.vb)), QString::fromLatin1(c.qt)) << c.vb;
}

TEST(MaskEdBox, LugaresVaziosLemComoBrancos)
{
    MaskEdBox caixa;
    caixa.setMask(QStringLiteral("##/##/####"));
    // Unfilled places read as spaces and the separators stay, so an empty date is still ten
    // characters long and never an empty string.
    EXPECT_EQ(caixa.Text(), QStringLiteral("  /  /    "));
    caixa.setFocus();
    // Four digits fill day and month; the cursor steps over the slashes by itself.
    QTest::keyClicks(&caixa, QStringLiteral("3107"));
    EXPECT_EQ(caixa.Text(), QStringLiteral("31/07/    "));
    caixa.setText(QStringLiteral("01/02/2009"));
    EXPECT_EQ(caixa.Text(), QStringLiteral("01/02/2009"));
    caixa.setLocked(true);
    // The mask is already full, so the cursor goes back to the start, where typed digits would
    // overwrite. Unchanged text then proves the lock and not a lack of room.
    caixa.setCursorPosition(0);
    QTest::keyClicks(&caixa, QStringLiteral("99"));
    EXPECT_EQ(caixa.Text(), QStringLiteral("01/02/2009"));
}

TEST(TextBox, TravadaNaoAceitaDigitacaoMasAceitaCodigo)
{
    TextBox caixa;
    // With a limit of 3 the fourth key, d, is dropped and the first three stay.
    caixa.setMaxLength(3);
    QTest::keyClicks(&caixa, QStringLiteral("abcd"));
    EXPECT_EQ(caixa.Text(), QStringLiteral("abc"));
    // The lock covers deleting as well as typing, yet setText below still replaces the text.
    caixa.setLocked(true);
    QTest::keyClick(&caixa, Qt::Key_Backspace);
    EXPECT_EQ(caixa.Text(), QStringLiteral("abc"));
    caixa.setText(QStringLiteral("xy"));
    EXPECT_EQ(caixa.Text(), QStringLiteral("xy"));
    // Zero means no limit, not room for zero characters: all 300 go in.
    caixa.setMaxLength(0);
    caixa.setText(QString(300, QLatin1Char('a')));
    EXPECT_EQ(caixa.Text().size(), 300);
}

TEST(ComboBox, ItemDataEClickTambemPorCodigo)
{
    ComboBox combo;
    QSignalSpy cliques(&combo, &ComboBox::Click);
    combo.AddItem(QStringLiteral("SELECIONE ->"));
    // NewIndex is the position of the entry just added, so the number must be attached before the
    // next AddItem moves it on.
    combo.setItemData(combo.NewIndex(), 0);
    combo.AddItem(QStringLiteral("SP"));
    combo.setItemData(combo.NewIndex(), 35);
    EXPECT_EQ(combo.NewIndex(), 1);
    EXPECT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.ItemData(1), 35);
    EXPECT_EQ(cliques.count(), 0) << "adding entries is no click";
    combo.setListIndex(1);
    EXPECT_EQ(cliques.count(), 1);
    EXPECT_EQ(combo.Text(), QStringLiteral("SP"));
    // Click follows each assignment, not just a change of index, so it cannot rest on Qt's
    // currentIndexChanged alone, which stays silent when the index is the same.
    combo.setListIndex(1);
    EXPECT_EQ(cliques.count(), 2) << "the same entry again still clicks";
}

TEST(ComboBox, UsuarioEscolheComTeclasSoSemLocked)
{
    ComboBox combo;
    combo.AddItem(QStringLiteral("A"));
    combo.AddItem(QStringLiteral("B"));
    // Chosen before the spy exists, so this click by code is not in the counts below.
    combo.setListIndex(0);
    QSignalSpy cliques(&combo, &ComboBox::Click);
    combo.setLocked(true);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(cliques.count(), 0);
    combo.setLocked(false);
    // The same key that did nothing under the lock now moves from 0 to 1 and clicks once.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(cliques.count(), 1);
}

TEST(CheckBox, ValoresNumericosEClick)
{
    CheckBox caixa;
    QSignalSpy cliques(&caixa, &CheckBox::Click);
    EXPECT_EQ(caixa.Value(), 0);
    // Starting from 0, each of 1, 2 and 0 differs from the value before it, which gives three
    // clicks. The value 2 is the grayed state, reachable here by code.
    for (int valor : {1, 2, 0}) {
        caixa.setValue(valor);
        EXPECT_EQ(caixa.Value(), valor);
    }
    EXPECT_EQ(cliques.count(), 3);
    caixa.setValue(0);
    EXPECT_EQ(cliques.count(), 3) << "no change, no click";
    // User clicks go 0, 1, 0 and skip 2; the two changes bring the count from 3 to 5.
    caixa.click();
    EXPECT_EQ(caixa.Value(), 1);
    caixa.click();
    EXPECT_EQ(caixa.Value(), 0) << "the user never reaches grayed";
    EXPECT_EQ(cliques.count(), 5);
    caixa.setLocked(true);
    caixa.click();
    EXPECT_EQ(caixa.Value(), 0);
    EXPECT_EQ(cliques.count(), 5) << "a locked box is no click";
}

TEST(OptionButton, UmDoGrupoLigado)
{
    // Sharing this parent makes the two buttons one group, and the parent deletes them, hence the
    // plain new.
    QWidget grupo;
    auto* a = new OptionButton(&grupo);
    auto* b = new OptionButton(&grupo);
    QSignalSpy cliquesB(b, &OptionButton::Click);
    a->setValue(true);
    b->click();
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_EQ(cliquesB.count(), 1);
    // Qt refuses to uncheck the chosen button of an exclusive group through setChecked(false), so
    // the control has to work around that for code to leave the group with none chosen.
    b->setValue(false);
    EXPECT_FALSE(b->Value()) << "code turns the chosen one off";
    // No button is on at this point, so only the lock can keep a off after the click.
    a->setLocked(true);
    a->click();
    EXPECT_FALSE(a->Value());
}

TEST(FlexGrid, TitulosAlinhamentosLinhasELarguras)
{
    FlexGrid grade;
    // Each | starts a new column and the leading <, ^ or > sets its alignment: left, centre or
    // right. The titles fill row 0, so a grid without data already has one row.
    grade.setFormatString(QStringLiteral("<Código|^Nome|>Valor"));
    EXPECT_EQ(grade.Cols(), 3);
    EXPECT_EQ(grade.Rows(), 1);
    EXPECT_EQ(grade.TextMatrix(0, 1), QStringLiteral("Nome"));
    grade.AddItem(QStringLiteral("12\tGASOLINA\t2,599"));
    // Tabs split a line into cells. This one has two for three columns, and the missing cell reads
    // as empty text further down.
    grade.AddItem(QStringLiteral("13\tDIESEL"));
    EXPECT_EQ(grade.Rows(), 3);
    EXPECT_EQ(grade.TextMatrix(1, 2), QStringLiteral("2,599"));
    EXPECT_EQ(grade.TextMatrix(2, 1), QStringLiteral("DIESEL"));
    EXPECT_EQ(grade.TextMatrix(2, 2), QString());
    EXPECT_EQ(grade.item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(grade.item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    grade.setColWidth(1, 1500);
    EXPECT_EQ(grade.ColWidth(1), 1500);
    grade.setRow(2);
    EXPECT_EQ(grade.Row(), 2);
    // Shrinking to one row drops the data rows and leaves the titles.
    grade.setRows(1);
    EXPECT_EQ(grade.Rows(), 1);
    EXPECT_EQ(grade.TextMatrix(0, 0), QStringLiteral("Código"));
}

// A row put in or taken out moves the others, and the selected row stays on its data.
TEST(FlexGrid, LinhaInseridaERemovidaNoLugar)
{
    FlexGrid grade;
    grade.setFormatString(QStringLiteral(">Cod|<Nome"));
    grade.AddItem(QStringLiteral("30\tC"));
    grade.AddItem(QStringLiteral("10\tA"));
    // Rows are now 0 titles, 1 "30" and 2 "10"; the selection sits on "10".
    grade.setRow(2);
    // Inserting at 2 pushes "10" down to row 3, and the selection goes with it.
    grade.AddItem(QStringLiteral("20\tB"), 2);
    EXPECT_EQ(grade.Rows(), 4);
    EXPECT_EQ(grade.TextMatrix(2, 0), QStringLiteral("20"));
    EXPECT_EQ(grade.TextMatrix(2, 1), QStringLiteral("B"));
    EXPECT_EQ(grade.TextMatrix(3, 0), QStringLiteral("10"));
    EXPECT_EQ(grade.Row(), 3);
    // Removing "30" moves the rest up by one: "20" to row 1, the selected "10" to row 2.
    grade.RemoveItem(1);
    EXPECT_EQ(grade.Rows(), 3);
    EXPECT_EQ(grade.TextMatrix(1, 0), QStringLiteral("20"));
    EXPECT_EQ(grade.Row(), 2);
    EXPECT_EQ(grade.TextMatrix(grade.Row(), 0), QStringLiteral("10"));
}

TEST(DTPicker, ValorCivil)
{
    DTPicker data;
    data.setCustomFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QDateTime momento = Data::civil(QDate(2009, 7, 31), QTime(14, 5, 9));
    data.setValue(momento);
    EXPECT_EQ(data.Value(), momento);
    EXPECT_EQ(data.text(), QStringLiteral("31/07/2009 14:05:09"));
    // Midnight of 04/11/2018 never happened on the stations' clocks.
    const QDateTime semMeiaNoite = Data::civil(QDate(2018, 11, 4));
    // Value and text must both keep 00:00:00. A conversion through a local time zone that skips
    // this hour would shift it.
    data.setValue(semMeiaNoite);
    EXPECT_EQ(data.Value(), semMeiaNoite);
    EXPECT_EQ(data.text(), QStringLiteral("04/11/2018 00:00:00"));
}

TEST(ShapeFoco, EmoldaOControleSemTomarCliques)
{
    QWidget janela;
    auto* caixa = new TextBox(&janela);
    caixa->setGeometry(40, 30, 100, 20);
    ShapeFoco moldura;
    moldura.envolver(caixa);
    EXPECT_EQ(moldura.parentWidget(), &janela);
    // The frame stands 2 pixels outside the control on each side: 40-2, 30-2, 100+4 and 20+4.
    EXPECT_EQ(moldura.geometry(), QRect(38, 28, 104, 24));
    EXPECT_TRUE(moldura.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(moldura.focusPolicy(), Qt::NoFocus);
    // A parent deletes its children, and this frame lives on the stack, so the tie is cut before
    // either is destroyed.
    moldura.setParent(nullptr);
}

// The frame follows the focus into another container and into another
// colour, however often it was drawn in the last one.
TEST(ShapeFoco, SegueOFocoDeContainerECor)
{
    QWidget janela;
    auto* painel = new QWidget(&janela);
    auto* fora = new TextBox(&janela);
    auto* dentro = new TextBox(painel);
    ShapeFoco moldura;
    // The repeat leaves the frame already placed and coloured, so the move below starts from a
    // settled state and not from a first use.
    for (int vez = 0; vez < 2; ++vez)
        moldura.realcar(fora, Qt::red);
    EXPECT_EQ(moldura.parentWidget(), &janela);
    EXPECT_TRUE(moldura.styleSheet().contains(QStringLiteral("#ff0000")));
    moldura.realcar(dentro, Qt::blue);
    EXPECT_EQ(moldura.parentWidget(), painel);
    EXPECT_TRUE(moldura.styleSheet().contains(QStringLiteral("#0000ff")));
    // Qt hides a widget whose parent changes, so the frame has to be shown again after each move.
    // isHidden works here although the window itself was never shown.
    EXPECT_FALSE(moldura.isHidden());
    moldura.setParent(nullptr);
}

TEST(Timer, TickSoDisparaLigadoEComIntervalo)
{
    QObject dono;
    Timer timer(&dono, "tmrFechar");
    QSignalSpy disparos(&timer, &Timer::Disparou);
    // tick is called directly, so nothing waits on real time. The timer starts enabled: setting
    // the interval is enough for the next tick to fire.
    timer.tick();
    EXPECT_EQ(disparos.count(), 0) << "interval 0";
    timer.setInterval(500);
    timer.tick();
    EXPECT_EQ(disparos.count(), 1);
    timer.setEnabled(false);
    timer.tick();
    EXPECT_EQ(disparos.count(), 1);
    EXPECT_EQ(timer.objectName(), QStringLiteral("tmrFechar"));
}

// A tick stays on its line while lines are inserted before it or its text
// changes; only tick changes are announced.
TEST(ListBox, MarcasFicamNaLinha)
{
    ListBox lista;
    QSignalSpy marcas(&lista, &ListBox::ItemCheck);
    lista.AddItem(QStringLiteral("B"));
    lista.AddItem(QStringLiteral("C"));
    lista.setSelected(1, true);
    // Must stop the test on failure, since takeFirst on an empty spy is invalid.
    ASSERT_EQ(marcas.count(), 1);
    // The argument is the line's index. Taking the record out also empties the spy, so the zero at
    // the end covers everything done from here on.
    EXPECT_EQ(marcas.takeFirst().at(0).toInt(), 1);
    lista.AddItem(QStringLiteral("A"), 0);
    EXPECT_EQ(lista.NewIndex(), 0);
    EXPECT_TRUE(lista.Selected(2));
    EXPECT_EQ(lista.List(2), QStringLiteral("C"));
    lista.setList(2, QStringLiteral("X"));
    EXPECT_TRUE(lista.Selected(2));
    lista.RemoveItem(0);
    EXPECT_EQ(lista.SelCount(), 1);
    EXPECT_TRUE(lista.Selected(1));
    EXPECT_EQ(marcas.count(), 0);
}

// In a sorted list NewIndex gives the place after sorting: "001" is added second but lands at 0,
// ahead of "005". Ticking through NewIndex therefore marks the new line and not the last one.
TEST(ListBox, OrdenadaDizOndeEntrou)
{
    ListBox lista;
    lista.setSortingEnabled(true);
    lista.AddItem(QStringLiteral("005"));
    lista.AddItem(QStringLiteral("001"));
    EXPECT_EQ(lista.NewIndex(), 0);
    lista.setSelected(lista.NewIndex(), true);
    EXPECT_EQ(lista.List(0), QStringLiteral("001"));
    EXPECT_TRUE(lista.Selected(0));
    EXPECT_FALSE(lista.Selected(1));
}
