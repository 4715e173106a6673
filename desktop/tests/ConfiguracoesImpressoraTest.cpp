/*
 * Tests the printer settings screens for invoices, slips and documents against a real settings
 * file in a temporary program folder. A test writes starting values with one BOSistema, opens a
 * screen on the fixture's own, answers its dialogs and message boxes from scripts, and reads the
 * result back with yet another BOSistema, so that what is compared comes from the file and not
 * from memory. Dialog answers and expected messages must be queued before the click or call that
 * brings them up, because that call blocks until they are answered.
 */
#include "BOSistema.h"
#include "CaixaMensagemRoteirizada.h"
#include "CaixaQueAnota.h"
#include "Caminhos.h"
#include "ImpressorasDeTeste.h"
#include "CheckBox.h"
#include "ConfiguracoesImpressoraBoleta.h"
#include "ConfiguracoesImpressoraDoc.h"
#include "ConfiguracoesImpressoraNF.h"
#include "ConteudoDeArquivo.h"
#include "ExecutorModalRoteirizado.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "PastaSemEscrita.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using teste::ExecutorModalRoteirizado;

// Title expected on the error boxes; the fixture gives the same text to gravador.
const QString Titulo = QStringLiteral("Vexo - Retaguarda");

// Two printers, the second the default, while it lives.
teste::ImpressorasDeTeste catalogoDeTeste()
{
    // The order matters to the tests: row 0 of the print dialog is the Epson and row 1 the Laser,
    // so choosing row 0 always changes the default.
    return teste::ImpressorasDeTeste(
        {{QStringLiteral("Epson lx-300"), QStringLiteral("usb://Epson/lx"), QStringLiteral("Epson ESC/P")},
         {QStringLiteral("Laser"), QStringLiteral("lpd://sala"), QStringLiteral("HP LaserJet")}},
        QStringLiteral("Laser"));
}

// One of the two twin screens, by the suffix of its settings.
struct Gemea {
    // Ending shared by the setting names and the text box names: "Qt_MargemTopo" with "NF" gives
    // "Qt_MargemTopoNF".
    const char* sufixo;
    // Builds the screen on the caller's sistema and gravador, which it gets by reference, so both
    // must outlive the screen.
    std::function<std::unique_ptr<TelaDeConfiguracao>(BOSistema&, GravadorDeLogDeErros&)> criar;
    QString titulo;
};

// Only the two screens with the same boxes are listed; the documents' screen is tested apart, in
// FontesDoDialogo.
const Gemea gemeas[] = {
    {"NF",
     [](BOSistema& s, GravadorDeLogDeErros& g) { return std::make_unique<ConfiguracoesImpressoraNF>(s, g, Qt::blue); },
     QStringLiteral("Configurações Impressora NF")},
    {"Boleta",
     [](BOSistema& s, GravadorDeLogDeErros& g) {
         return std::make_unique<ConfiguracoesImpressoraBoleta>(s, g, Qt::blue);
     },
     QStringLiteral("Configurações Impressora Boleta")},
};

// Gives each test a program folder, printers, settings and a log of its own, with helpers to write
// and read the settings behind the screen's back.
class ConfiguracoesImpressoraTest : public ::testing::Test {
protected:
    // gravador gets only the address of sistema, which is declared before it and so is destroyed
    // after it.
    void SetUp() override { gravador.setObBOSistema(&sistema); }

    // The settings of a screen's suffix, written to the file.
    static void gravar(const char* sufixo, std::initializer_list<std::pair<const char*, Variant>> valores)
    {
        // Reads the file before changing it, so that Salvar writes the other settings back with
        // their stored values and not with those of a new record.
        BOSistema outro;
        outro.Consultar(false);
        for (const auto& [nome, valor] : valores)
            outro.ObVO().definir(QLatin1String(nome) + QLatin1String(sufixo), valor);
        outro.Salvar();
    }

    static Variant lido(const QString& nome)
    {
        // A new object on each call, so the value comes from the file even if sistema holds
        // something else.
        BOSistema outro;
        outro.Consultar(false);
        return outro.ObVO().obter(nome);
    }

    static QByteArray arquivo()
    {
        // The raw bytes let a test show that nothing at all was written, and not just that one
        // setting is equal.
        return teste::conteudo(Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("Vexo.ini")));
    }

    static void abrir(TelaDeConfiguracao& tela)
    {
        // ASSERT_TRUE needs a function that returns void; a failure leaves this helper but not the
        // test that called it.
        ASSERT_TRUE(tela.Load());
        tela.show();
        tela.activateWindow();
        // The window must be active for its boxes to take the focus and the typed keys.
        QApplication::setActiveWindow(&tela);
    }

    static TextBox& campo(TelaDeConfiguracao& tela, const char* nome, const char* sufixo = "")
    {
        // The name must exist on the screen, since the pointer found is dereferenced at once.
        // Callers give the name and suffix apart, or the full name alone.
        return *tela.findChild<TextBox*>(QLatin1String(nome) + QLatin1String(sufixo));
    }

    static void escolherImpressora(ExecutorModalRoteirizado& executor, int linha)
    {
        // Only queues the answer; it runs when the screen opens the dialog. The row is captured by
        // value because this call has returned by then.
        executor.esperar(QStringLiteral("DialogoImprimir"), [linha](QDialog& d) {
            d.findChild<QListWidget*>(QStringLiteral("lstImpressoras"))->setCurrentRow(linha);
            d.accept();
        });
    }

    static void escolherFonte(ExecutorModalRoteirizado& executor, const QFont& fonte)
    {
        // Copies the font for the same reason: the dialog opens after this function has returned.
        executor.esperar(QStringLiteral("DialogoFonte"), [fonte](QDialog& d) {
            static_cast<QFontDialog&>(d).setCurrentFont(fonte);
            d.accept();
        });
    }

    // Members are built in this order and destroyed in reverse, so the temporary folder is there
    // before sistema and gravador are made and goes only after them.
    teste::PastaDeProgramaTemporaria pasta;
    teste::CaixaMensagemRoteirizada caixas;
    teste::ImpressorasDeTeste catalogo = catalogoDeTeste();
    BOSistema sistema;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, Titulo, QStringLiteral("Varnelo")};
};

// Each twin opens on its own settings, the paper size in hidden boxes; the
// printer chosen in the dialog becomes the default and fills its three
// boxes in capitals; a font typed by hand arrives in capitals; a margin
// that does not convert is shown and logged and keeps its stored value
// while the rest is saved, and the screen closes.
TEST_F(ConfiguracoesImpressoraTest, GemeasGravamSuasConfiguracoes)
{
    for (const Gemea& g : gemeas) {
        SCOPED_TRACE(g.sufixo);
        const char* s = g.sufixo;
        // Starting values that differ from everything chosen below, so a value that was not
        // replaced shows up in the comparisons.
        gravar(s, {{"Nm_Impressora", QStringLiteral("VELHA")},
                   {"Nm_PortaImpressora", QStringLiteral("LPT1:")},
                   {"Nm_DriverImpressora", QStringLiteral("GENERICO")},
                   {"Nm_FonteImpressora", QStringLiteral("ARIAL")},
                   {"Qt_TamanhoFonteImpressora", int32_t(10)},
                   {"Qt_MargemTopo", int32_t(5)},
                   {"Qt_MargemEsquerda", int32_t(7)},
                   {"Qt_AlturaPapel", int32_t(280)},
                   {"Qt_LarguraPapel", int32_t(210)}});
        // The first turn leaves the Epson as default; without this reset the check after the
        // dialog would pass in the second turn even if the choice did nothing.
        catalogo.definirPadrao(QStringLiteral("Laser"));
        auto tela = g.criar(sistema, gravador);
        abrir(*tela);
        EXPECT_EQ(tela->windowTitle(), g.titulo);
        // The values were written through another BOSistema, so seeing them here shows that the
        // screen works from the stored settings.
        EXPECT_EQ(campo(*tela, "Nm_Impressora", s).Text(), QStringLiteral("VELHA"));
        EXPECT_EQ(campo(*tela, "Qt_TamanhoFonteImpressora", s).Text(), QStringLiteral("10"));
        EXPECT_EQ(campo(*tela, "Qt_AlturaPapel", s).Text(), QStringLiteral("280"));
        EXPECT_FALSE(campo(*tela, "Qt_AlturaPapel", s).isVisible());
        EXPECT_TRUE(campo(*tela, "Nm_PortaImpressora", s).Locked());

        ExecutorModalRoteirizado executor;
        escolherImpressora(executor, 0);
        QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("CmdImpressora")), Qt::LeftButton);
        EXPECT_EQ(catalogo.padrao(), QStringLiteral("Epson lx-300"));
        EXPECT_EQ(campo(*tela, "Nm_Impressora", s).Text(), QStringLiteral("EPSON LX-300"));
        EXPECT_EQ(campo(*tela, "Nm_PortaImpressora", s).Text(), QStringLiteral("USB://EPSON/LX"));
        EXPECT_EQ(campo(*tela, "Nm_DriverImpressora", s).Text(), QStringLiteral("EPSON ESC/P"));

        TextBox& fonte = campo(*tela, "Nm_FonteImpressora", s);
        // This box is typed into key by key, not filled with setText, because the capitals
        // expected are those of hand typing.
        fonte.setFocus();
        fonte.clear();
        QTest::keyClicks(&fonte, QStringLiteral("courier"));
        campo(*tela, "Qt_MargemTopo", s).setText(QStringLiteral("12"));
        TextBox& esquerda = campo(*tela, "Qt_MargemEsquerda", s);
        esquerda.setFocus();
        esquerda.clear();
        QTest::keyClicks(&esquerda, QStringLiteral("ab"));
        EXPECT_EQ(esquerda.Text(), QStringLiteral("AB"));

        // Queued before the click, as saving shows the box. The "AB" in the left margin is the one
        // value that cannot become a number.
        caixas.esperar({QStringLiteral("Tipos incompatíveis"), Titulo, vbOKOnly, vbCritical}, vbOK);
        QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("cmdGravarFechar")), Qt::LeftButton);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_FALSE(tela->isVisible());
        const QString sufixo = QLatin1String(s);
        EXPECT_EQ(lido(QStringLiteral("Nm_Impressora") + sufixo).paraString(), QStringLiteral("EPSON LX-300"));
        EXPECT_EQ(lido(QStringLiteral("Nm_PortaImpressora") + sufixo).paraString(), QStringLiteral("USB://EPSON/LX"));
        EXPECT_EQ(lido(QStringLiteral("Nm_DriverImpressora") + sufixo).paraString(), QStringLiteral("EPSON ESC/P"));
        EXPECT_EQ(lido(QStringLiteral("Nm_FonteImpressora") + sufixo).paraString(), QStringLiteral("COURIER"));
        EXPECT_EQ(lido(QStringLiteral("Qt_MargemTopo") + sufixo).paraLong(), 12);
        // The refused margin keeps the 7 stored at the start, while the top margin, saved in the
        // same pass, went from 5 to 12.
        EXPECT_EQ(lido(QStringLiteral("Qt_MargemEsquerda") + sufixo).paraLong(), 7);
        EXPECT_EQ(lido(QStringLiteral("Qt_AlturaPapel") + sufixo).paraLong(), 280);
        EXPECT_EQ(lido(QStringLiteral("Qt_LarguraPapel") + sufixo).paraLong(), 210);
        // The record in memory must agree with the file and hold no trace of the refused text.
        EXPECT_EQ(sistema.ObVO().obter(QStringLiteral("Qt_MargemEsquerda") + sufixo).paraLong(), 7);
    }
    // The log is read once after both turns; the entry names the screen and the method where the
    // conversion failed.
    const QString log = QString::fromLatin1(teste::conteudo(gravador.ArquivoDoDia()));
    EXPECT_TRUE(log.contains(QLatin1String(", ConfiguracoesImpressoraBoleta.PersistirDados\r\n")))
        << log.toStdString();
}

// A margin out of its range or empty is reported, one message each, and
// keeps its stored value; the other margin is saved all the same.
TEST_F(ConfiguracoesImpressoraTest, MargemForaDaFaixa)
{
    struct Caso {
        QString digitado;
        QString erro;
    };
    // 256 and -1 lie just outside 0 to 255, the range of a byte, and give an overflow; an empty
    // text is no number and gives a type mismatch.
    const Caso casos[] = {
        {QStringLiteral("256"), QStringLiteral("Estouro")},
        {QStringLiteral("-1"), QStringLiteral("Estouro")},
        {QString(), QStringLiteral("Tipos incompatíveis")},
    };
    gravar("NF", {{"Qt_MargemTopo", int32_t(5)}, {"Qt_MargemEsquerda", int32_t(7)}});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        // A new screen in each turn starts again from the stored margins, so the text refused in
        // one case does not reach the next.
        ConfiguracoesImpressoraNF tela(sistema, gravador, Qt::blue);
        abrir(tela);
        campo(tela, "Qt_MargemTopoNF").setText(caso.digitado);
        campo(tela, "Qt_MargemEsquerdaNF").setText(QStringLiteral("9"));
        caixas.esperar({caso.erro, Titulo, vbOKOnly, vbCritical}, vbOK);
        // The result is true even though one margin was refused: the error is reported, and the
        // rest counts as saved.
        EXPECT_TRUE(tela.PersistirDados());
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(lido(QStringLiteral("Qt_MargemTopoNF")).paraLong(), 5);
        EXPECT_EQ(lido(QStringLiteral("Qt_MargemEsquerdaNF")).paraLong(), 9);
    }
}

// Cancelling the print dialog changes nothing and says nothing; closing
// without saving after a choice leaves the settings as they were, though
// the default printer has changed.
TEST_F(ConfiguracoesImpressoraTest, CancelarEFecharSemGravar)
{
    gravar("NF", {{"Nm_Impressora", QStringLiteral("VELHA")}});
    const QByteArray antes = arquivo();
    ConfiguracoesImpressoraNF tela(sistema, gravador, Qt::blue);
    abrir(tela);
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("DialogoImprimir"), [](QDialog& d) {
        // The dialog starts on the default printer, not on the stored "VELHA", which is not in the
        // catalogue.
        EXPECT_EQ(d.findChild<QListWidget*>(QStringLiteral("lstImpressoras"))->currentItem()->text(),
                  QStringLiteral("Laser"));
        d.reject();
    });
    tela.CmdImpressora_Click(0);
    EXPECT_EQ(campo(tela, "Nm_ImpressoraNF").Text(), QStringLiteral("VELHA"));
    EXPECT_EQ(catalogo.padrao(), QStringLiteral("Laser"));

    escolherImpressora(executor, 0);
    tela.CmdImpressora_Click(0);
    QTest::mouseClick(tela.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar")), Qt::LeftButton);
    EXPECT_FALSE(tela.isVisible());
    // Compares the whole file byte by byte; only the default printer, which is kept outside it,
    // has changed.
    EXPECT_EQ(arquivo(), antes);
    EXPECT_EQ(catalogo.padrao(), QStringLiteral("Epson lx-300"));
}

// A settings file that cannot be written is shown and logged, the screen
// closes all the same and the settings are read again, so the record holds
// what the file holds.
TEST_F(ConfiguracoesImpressoraTest, ArquivoQueNaoSeGrava)
{
    gravar("NF", {{"Qt_MargemTopo", int32_t(5)}});
    ConfiguracoesImpressoraNF tela(sistema, gravador, Qt::blue);
    abrir(tela);
    campo(tela, "Qt_MargemTopoNF").setText(QStringLiteral("8"));
    // Made only now, after gravar has written the starting value and the screen has loaded, since
    // both need the folder as it was.
    teste::PastaSemEscrita semEscrita(pasta.caminho());
    if (!semEscrita.recusaEscrita())
        GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
    // Notes the texts instead of expecting an exact one, because the message contains the path of
    // the temporary folder, which is checked by contains.
    teste::CaixaQueAnota anotada;
    tela.cmdGravarFechar_Click();
    ASSERT_EQ(anotada.textos.size(), 1);
    EXPECT_TRUE(anotada.textos.first().contains(pasta.caminho())) << anotada.textos.first().toStdString();
    EXPECT_FALSE(tela.isVisible());
    // The 8 typed on the screen is gone from the record; it holds the 5 that is still in the file.
    EXPECT_EQ(sistema.ObVO().Qt_MargemTopoNF, 5);
    const QString log = QString::fromLatin1(teste::conteudo(gravador.ArquivoDoDia()));
    EXPECT_TRUE(log.contains(QLatin1String(", ConfiguracoesImpressoraNF.PersistirDados\r\n"))) << log.toStdString();
}

// A scalable family with an upright and an italic style, each of normal
// weight, as the font dialog offers them.
struct Familia {
    QFont reta;
    QFont italica;
};

// Returns the first installed family that has both styles, or nullopt when none does, in which
// case the caller skips its test.
std::optional<Familia> familiaComItalico()
{
    for (const QString& familia : QFontDatabase::families()) {
        // A bitmap family may lack the sizes 11 and 12 asked for below.
        if (!QFontDatabase::isScalable(familia))
            continue;
        QString reta, italica;
        // Sorts the normal-weight styles into upright and italic; if a family has several of one
        // kind, the last one listed stays.
        for (const QString& estilo : QFontDatabase::styles(familia)) {
            if (QFontDatabase::weight(familia, estilo) != QFont::Normal)
                continue;
            (QFontDatabase::italic(familia, estilo) ? italica : reta) = estilo;
        }
        if (reta.isEmpty() || italica.isEmpty())
            continue;
        // The sizes differ so that the 11 expected in the invoice's box can only come from the
        // upright font.
        Familia f{QFont(familia, 11), QFont(familia, 12)};
        f.reta.setStyleName(reta);
        f.italica.setStyleName(italica);
        return f;
    }
    return std::nullopt;
}

// The invoice's font dialog gives the family, its case kept, and the size;
// the documents' gives the family and the italic choice, which is shown but
// never saved: the box opens unchecked whatever the stored flag.
TEST_F(ConfiguracoesImpressoraTest, FontesDoDialogo)
{
    const std::optional<Familia> fontes = familiaComItalico();
    if (!fontes)
        GTEST_SKIP() << "nenhuma fonte escalavel com italico instalada";
    ExecutorModalRoteirizado executor;
    {
        // The block destroys the invoice's screen before the documents' one opens.
        ConfiguracoesImpressoraNF tela(sistema, gravador, Qt::blue);
        abrir(tela);
        escolherFonte(executor, fontes->reta);
        tela.CmdFonte_Click(0);
        EXPECT_EQ(campo(tela, "Nm_FonteImpressoraNF").Text(), fontes->reta.family());
        EXPECT_EQ(campo(tela, "Qt_TamanhoFonteImpressoraNF").Text(), QStringLiteral("11"));
    }
    BOSistema outro;
    // Stores the flag as 1, the opposite of the unchecked box expected on opening, so that the two
    // cannot be confused.
    outro.ObVO().Ic_ItalicoFonteImpressoraDoc = 1;
    outro.Salvar();
    ConfiguracoesImpressoraDoc tela(sistema, gravador, Qt::blue);
    abrir(tela);
    CheckBox& italico = *tela.findChild<CheckBox*>(QStringLiteral("Ic_ItalicoFonteImpressoraDoc"));
    EXPECT_EQ(italico.Value(), 0);
    EXPECT_FALSE(italico.isEnabled());
    escolherFonte(executor, fontes->italica);
    tela.CmdFonte_Click(0);
    // Both fonts belong to the same family, so the name of the upright one serves for the italic
    // choice too.
    EXPECT_EQ(campo(tela, "Nm_FonteImpressoraDoc").Text(), fontes->reta.family());
    EXPECT_EQ(italico.Value(), 1);
    // Choosing the upright style must clear the box again, from 1 to 0, and not merely leave it as
    // it was.
    escolherFonte(executor, fontes->reta);
    tela.CmdFonte_Click(0);
    EXPECT_EQ(italico.Value(), 0);
    tela.cmdGravarFechar_Click();
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(lido(QStringLiteral("Nm_FonteImpressoraDoc")).paraString(), fontes->reta.family());
    // The box shows 0 when the screen is saved, yet the file keeps the 1 stored before: the family
    // was written and the flag was not.
    EXPECT_EQ(lido(QStringLiteral("Ic_ItalicoFonteImpressoraDoc")).paraLong(), 1);
}

}  // namespace
