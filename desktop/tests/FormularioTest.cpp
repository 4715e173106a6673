#include "BarraDeTitulo.h"
#include "CaixaDeEntrada.h"
#include "ComboBox.h"
#include "ExecutorModalRoteirizado.h"
#include "Formulario.h"
#include "Retrato.h"
#include "TeclaVB.h"
#include "TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A form of three fields whose tab order differs from the table's order.
class FormularioDeTeste : public Formulario {
public:
    FormularioDeTeste()
    {
        setObjectName(QStringLiteral("FormularioDeTeste"));
        construirControles({
            {.nome = "lblNome", .tipo = TipoControle::Label, .caption = QStringLiteral("Nome:")},
            {.nome = "Nm_Pessoa", .tipo = TipoControle::TextBox, .tabIndex = 2, .twips = {120, 120, 3000, 315},
             .tag = QStringLiteral("Nome"), .maxLength = 40},
            {.nome = "Cd_UF", .tipo = TipoControle::ComboBox, .tabIndex = 0},
            {.nome = "cmdOk", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Ok"), .tabIndex = 1},
        });
    }

    bool aceitarCarga = true;
    bool cancelarDescarga = false;
    int cargas = 0;
    std::vector<int> teclas;
    std::function<void(int&)> aoTeclar = [](int&) {};
    std::function<void(int&)> aoBaixarTecla = [](int&) {};

protected:
    bool Form_Load() override
    {
        ++cargas;
        return aceitarCarga;
    }
    void Form_Unload(bool& Cancel) override { Cancel = cancelarDescarga; }
    void Form_KeyDown(int& KeyCode, int) override { aoBaixarTecla(KeyCode); }
    void Form_KeyPress(int& KeyAscii) override
    {
        teclas.push_back(KeyAscii);
        aoTeclar(KeyAscii);
    }
};

// The same form with reactions declared on its name field, on its button
// (one that fails) and on the form itself.
class FormularioQueReage : public FormularioDeTeste {
public:
    FormularioQueReage()
    {
        auto* nome = controle<TextBox>("Nm_Pessoa");
        ligar(nome, GotFocus, "Nm_Pessoa_GotFocus", [this] { reacoes << QStringLiteral("entrou"); });
        ligar(nome, LostFocus, "Nm_Pessoa_LostFocus", [this](QFocusEvent& e) {
            reacoes << (e.reason() == Qt::TabFocusReason ? QStringLiteral("saiu por Tab") : QStringLiteral("saiu"));
        });
        ligar(nome, KeyPress, "Nm_Pessoa_KeyPress", [this](QKeyEvent& e) {
            reacoes << e.text();
            return e.text() == QLatin1String("?");
        });
        ligar(this, GotFocus, "Form_GotFocus", [this](QWidget& w) { focados << w.objectName(); });
        {
            const QByteArray rotina = nome->objectName().toLatin1() + "_Change";
            ligar(nome, &QLineEdit::textChanged, rotina.constData(), [](const QString& texto) {
                if (texto.endsWith(QLatin1Char('!')))
                    throw std::runtime_error("falha do sinal");
            });
        }
        ligar(controle<QPushButton>("cmdOk"), KeyPress, "cmdOk_KeyPress", [](QKeyEvent& e) {
            if (e.key() == Qt::Key_Return)
                throw std::runtime_error("falha da reação");
            return false;
        });
    }

    QStringList reacoes;
    QStringList focados;
    QStringList falhas;

protected:
    void relatarFalha(const char* rotina) override { falhas << QLatin1String(rotina); }
};

void mostrarAtiva(Formulario& f)
{
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

}  // namespace

TEST(Formulario, ControlesDaTabelaNaOrdemComNomesTagEPosicao)
{
    FormularioDeTeste f;
    QStringList nomes;
    for (QWidget* w : f.Controles())
        nomes << w->objectName();
    EXPECT_EQ(nomes, QStringList({"lblNome", "Nm_Pessoa", "Cd_UF", "cmdOk"}));
    auto* nome = f.controle<TextBox>("Nm_Pessoa");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->Tag(), QStringLiteral("Nome"));
    EXPECT_EQ(nome->TabIndex(), 2);
    EXPECT_EQ(nome->maxLength(), 40);
    EXPECT_EQ(nome->geometry(), QRect(8, 8, 200, 21));
    EXPECT_EQ(f.controle<QLabel>("lblNome")->text(), QStringLiteral("Nome:"));
}

// A window as narrow as its controls is widened on showing to its whole
// title, drawn by the window manager in bold between the window's icon and
// its buttons; a window wide enough, or a window inside another (its frame
// draws no title of the window manager's), keeps its width.
TEST(Formulario, LarguraDoTituloInteiro)
{
    const struct {
        int largura;  // px
        const char* titulo;
        bool alargada;
    } casos[] = {
        {252, "Período Fechamento Diário", true},
        {120, "Data para atualização dos débitos", true},
        {700, "Período Fechamento Diário", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        FormularioDeTeste f;
        f.setWindowTitle(QString::fromUtf8(c.titulo));
        f.resize(c.largura, 130);
        f.show();
        if (c.alargada)
            EXPECT_GE(f.width(), teste::larguraDaBarraDeTitulo(f.windowTitle()));
        else
            EXPECT_EQ(f.width(), c.largura);
        EXPECT_EQ(f.height(), 130);
    }
    QWidget pai;
    auto* dentro = new FormularioDeTeste;
    dentro->setParent(&pai);
    dentro->setWindowTitle(QStringLiteral("Período Fechamento Diário"));
    dentro->resize(120, 130);
    pai.show();
    dentro->show();
    EXPECT_EQ(dentro->width(), 120);
}

// The input box is as wide as its whole title too, also for a question
// that is short beside it.
TEST(CaixaDeEntrada, TituloInteiro)
{
    teste::ExecutorModalRoteirizado executor;
    const QString titulo = QStringLiteral("Cancelamento de item");
    executor.esperar(QStringLiteral("CaixaDeEntrada"), [&](QDialog& d) {
        teste::fotografar(d, QStringLiteral("CaixaDeEntrada"));
        EXPECT_GE(d.width(), teste::larguraDaBarraDeTitulo(titulo));
        d.reject();
    });
    EXPECT_EQ(CaixaDeEntrada::perguntar(QStringLiteral("Item?"), titulo), QString());
}

TEST(Formulario, TabSegueOTabIndex)
{
    FormularioDeTeste f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.controle<ComboBox>("Cd_UF")->setFocus();
    QStringList visitados;
    for (int i = 0; i < 3; ++i) {
        visitados << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visitados, QStringList({"Cd_UF", "cmdOk", "Nm_Pessoa"}));
}

TEST(Formulario, CargaRecusadaEDescargaCancelada)
{
    FormularioDeTeste f;
    f.aceitarCarga = false;
    EXPECT_FALSE(f.Load());
    EXPECT_FALSE(f.Carregado());
    EXPECT_FALSE(f.MostrarModal()) << "a refused form is never shown";
    f.aceitarCarga = true;
    EXPECT_TRUE(f.Load());
    EXPECT_TRUE(f.Load());
    EXPECT_EQ(f.cargas, 3) << "a loaded form does not load again";

    f.show();
    f.cancelarDescarga = true;
    EXPECT_FALSE(f.Unload());
    EXPECT_TRUE(f.isVisible());
    f.close();
    EXPECT_TRUE(f.isVisible()) << "closing by the window goes through Form_Unload";
    f.cancelarDescarga = false;
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Carregado());
}

TEST(Formulario, EscSozinhoNaoFecha)
{
    FormularioDeTeste f;
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
}

TEST(Formulario, KeyPreviewVeAntesTrocaEEngoleTeclas)
{
    FormularioDeTeste f;
    f.show();
    auto* nome = f.controle<TextBox>("Nm_Pessoa");
    QTest::keyClicks(nome, QStringLiteral("ab"));
    EXPECT_TRUE(f.teclas.empty()) << "without key preview the form sees nothing";

    f.setKeyPreview(true);
    f.aoTeclar = [](int& k) {
        if (k >= 'a' && k <= 'z')
            k -= 32;
        if (k == '#')
            k = 0;
    };
    QKeyEvent cedilha(QEvent::KeyPress, Qt::Key_Ccedilla, Qt::NoModifier, QStringLiteral("ç"));
    QApplication::sendEvent(nome, &cedilha);
    QTest::keyClicks(nome, QStringLiteral("#d"));
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(nome->Text(), QStringLiteral("abçD"));
    EXPECT_EQ(f.teclas, (std::vector<int>{231, '#', 'd', 13}));

    f.aoBaixarTecla = [](int& k) {
        if (k == 46)
            k = 0;
    };
    nome->setCursorPosition(0);
    QTest::keyClick(nome, Qt::Key_Delete);
    EXPECT_EQ(nome->Text(), QStringLiteral("abçD"));
    EXPECT_EQ(f.teclas.size(), 4u) << "a key swallowed on KeyDown never reaches KeyPress";
}

// A key the control leaves (Esc in a text box) goes on to the form once, not
// once per container.
TEST(Formulario, TeclaIgnoradaPeloControleChegaAoFormularioUmaVez)
{
    FormularioDeTeste f;
    f.setKeyPreview(true);
    f.show();
    QTest::keyClick(f.controle<TextBox>("Nm_Pessoa"), Qt::Key_Escape);
    EXPECT_EQ(f.teclas, std::vector<int>{27});
}

// A form shown as a child window of the main window's frame previews the
// keys of its controls as a window of its own does.
TEST(Formulario, JanelaFilhaDaMolduraAntecipaAsTeclas)
{
    QMdiArea moldura;
    auto* f = new FormularioDeTeste;
    f->setKeyPreview(true);
    moldura.addSubWindow(f);
    moldura.show();
    f->show();
    QTest::keyClicks(f->controle<TextBox>("Nm_Pessoa"), QStringLiteral("a"));
    EXPECT_EQ(f->teclas, std::vector<int>{'a'});
}

// Enter on a command button with the focus presses it, in a window of its
// own and in a child window of the main window's frame, with the key preview
// on or off; the form never sees that Enter, and sees the other keys.
TEST(Formulario, EnterNoBotaoComOFocoOPressiona)
{
    QMdiArea moldura;
    auto* filha = new FormularioDeTeste;
    moldura.addSubWindow(filha);
    moldura.show();
    FormularioDeTeste propria;
    for (FormularioDeTeste* f : {&propria, filha}) {
        for (const bool preview : {false, true}) {
            SCOPED_TRACE(testing::Message() << (f == filha ? "na moldura" : "janela propria") << " preview " << preview);
            f->teclas.clear();
            f->setKeyPreview(preview);
            f->show();
            auto* ok = f->controle<QPushButton>("cmdOk");
            int cliques = 0;
            const auto ligacao = QObject::connect(ok, &QPushButton::clicked, [&] { ++cliques; });
            QTest::keyClick(ok, Qt::Key_Return);
            QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(ok, Qt::Key_Escape);
            EXPECT_EQ(cliques, 2);
            EXPECT_EQ(f->teclas, preview ? std::vector<int>{27} : std::vector<int>{});
            QObject::disconnect(ligacao);
        }
    }
}

// Busy work keeps the focus on its field: the keys typed meanwhile, also
// under nested work, are held and reach the field in their order once the
// outer work ends; a click meanwhile is lost, and a button's shortcut
// typed meanwhile presses it only after the work.
TEST(Formulario, TrabalhoOcupadoGuardaOFocoEAsTeclas)
{
    FormularioDeTeste f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* nome = f.controle<TextBox>("Nm_Pessoa");
    auto* ok = f.controle<QPushButton>("cmdOk");
    int cliques = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++cliques; });
    nome->setFocus();
    {
        const Formulario::BusyGuard ocupado(f);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        {
            const Formulario::BusyGuard dentro(f);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
        }
        EXPECT_EQ(nome->Text(), QString()) << "held until the outer work ends";
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, ok->mapTo(&f, ok->rect().center()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), nome);
        EXPECT_FALSE(ok->isDown());
        EXPECT_EQ(cliques, 0);
    }
    EXPECT_EQ(QApplication::focusWidget(), nome);
    EXPECT_EQ(nome->Text(), QStringLiteral("abc"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cliques == 1; }, 1000));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("de"));
    EXPECT_EQ(nome->Text(), QStringLiteral("abcde")) << "typed at once when the work is over";
    QTest::qWait(150);
    EXPECT_EQ(cliques, 1) << "the lost click never comes";
}

// Events that run inside busy work may close the form: neither its deletion
// nor that of the window holding it happens before the work ends.
TEST(Formulario, ApagarDuranteOTrabalhoOcupadoEsperaOFim)
{
    for (const bool doRecipiente : {false, true}) {
        SCOPED_TRACE(doRecipiente);
        auto* recipiente = new QWidget;
        auto* f = new FormularioDeTeste;
        f->setParent(recipiente);
        recipiente->show();
        const QPointer<Formulario> vivo(f);
        {
            const Formulario::BusyGuard ocupado(*f);
            (doRecipiente ? static_cast<QObject*>(recipiente) : f)->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(vivo.isNull());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(vivo.isNull());
        if (!doRecipiente)
            delete recipiente;
    }
}

TEST(Formulario, JanelaSuspensaGuardaSuasTeclas)
{
    FormularioDeTeste f;
    f.setKeyPreview(true);
    auto* lista = new TextBox(&f);
    lista->setWindowFlags(Qt::Popup);
    f.show();
    lista->show();
    QTest::keyClick(lista, Qt::Key_Return);
    QTest::keyClicks(lista, QStringLiteral("x"));
    EXPECT_TRUE(f.teclas.empty());
    EXPECT_EQ(lista->Text(), QStringLiteral("x"));
}

TEST(TeclaVB, CodigosDasTeclas)
{
    const struct {
        int tecla;
        Qt::KeyboardModifiers mod;
        QString texto;
        int keyAscii;
        int keyCode;
        int shift;
    } casos[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 97, 65, 0},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, 65, 1},
        {Qt::Key_C, Qt::ControlModifier, "", 3, 67, 2},
        {Qt::Key_Return, Qt::NoModifier, "", 13, 13, 0},
        {Qt::Key_Enter, Qt::NoModifier, "\r", 13, 13, 0},
        {Qt::Key_Escape, Qt::NoModifier, "", 27, 27, 0},
        {Qt::Key_Backspace, Qt::NoModifier, "", 8, 8, 0},
        {Qt::Key_Tab, Qt::NoModifier, "", 9, 9, 0},
        {Qt::Key_F1, Qt::NoModifier, "", 0, 112, 0},
        {Qt::Key_F12, Qt::AltModifier, "", 0, 123, 4},
        {Qt::Key_Down, Qt::NoModifier, "", 0, 40, 0},
        {Qt::Key_5, Qt::NoModifier, "5", 53, 53, 0},
        {Qt::Key_Ccedilla, Qt::NoModifier, "ç", 231, 0, 0},
        {Qt::Key_unknown, Qt::NoModifier, "€", 128, 0, 0},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", 0, 46, 0},
        {Qt::Key_Delete, Qt::NoModifier, "", 0, 46, 0},
    };
    for (const auto& c : casos) {
        const QKeyEvent e(QEvent::KeyPress, c.tecla, c.mod, c.texto);
        EXPECT_EQ(TeclaVB::keyAscii(e), c.keyAscii) << c.texto.toStdString() << " " << c.tecla;
        EXPECT_EQ(TeclaVB::keyCode(e), c.keyCode) << c.tecla;
        EXPECT_EQ(TeclaVB::shift(e), c.shift) << c.tecla;
    }
    for (int ascii : {8, 9, 13, 27, 32, int('A'), int('7')})
        EXPECT_EQ(TeclaVB::keyAscii(QKeyEvent(QEvent::KeyPress, TeclaVB::teclaQt(ascii), Qt::NoModifier,
                                              QString(QChar(ascii)))),
                  ascii);
}

TEST(ExecutorModalRoteirizado, RespondeCadaDialogoPeloNomeAtravesDosControles)
{
    teste::ExecutorModalRoteirizado executor;
    FormularioDeTeste f;
    QObject::connect(f.controle<QPushButton>("cmdOk"), &QPushButton::clicked, &f, &QDialog::accept);
    executor.esperar(QStringLiteral("FormularioDeTeste"), [](QDialog& d) {
        QTest::keyClicks(d.findChild<TextBox*>(QStringLiteral("Nm_Pessoa")), QStringLiteral("Ana"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    });
    EXPECT_TRUE(f.MostrarModal());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("Ana"));
    EXPECT_EQ(executor.executados(), QStringList{"FormularioDeTeste"});
}

// Tab through the form: the name field's own reactions hear it come and go,
// with the event's reason (its key reaction sees the Tab that moves on), and
// the form's reaction hears every control.
TEST(Formulario, FocoGanhoEPerdidoChegaAsReacoesDeclaradas)
{
    FormularioQueReage f;
    mostrarAtiva(f);
    f.controle<ComboBox>("Cd_UF")->setFocus();
    f.focados.clear();
    f.reacoes.clear();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.reacoes, QStringList({"entrou", "\t", "saiu por Tab"}));
    EXPECT_EQ(f.focados, QStringList({"cmdOk", "Nm_Pessoa", "Cd_UF"}));
}

// A key the reaction takes reaches neither the preview nor the field; one it
// leaves reaches both, and the reaction sees each key once, preview or not.
TEST(Formulario, TeclaTomadaPelaReacaoNaoSegueEADeixadaChegaAoCampo)
{
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        FormularioQueReage f;
        f.setKeyPreview(preview);
        mostrarAtiva(f);
        f.controle<TextBox>("Nm_Pessoa")->setFocus();
        f.reacoes.clear();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a?b"));
        EXPECT_EQ(f.controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("ab"));
        EXPECT_EQ(f.reacoes, QStringList({"a", "?", "b"}));
        EXPECT_EQ(f.teclas, preview ? (std::vector<int>{'a', 'b'}) : std::vector<int>{});
    }
}

// A reaction that fails is reported under its routine's name and takes the
// key: Enter on the button with the focus no longer presses it.
TEST(Formulario, ReacaoQueFalhaERelatadaETomaATecla)
{
    FormularioQueReage f;
    mostrarAtiva(f);
    auto* ok = f.controle<QPushButton>("cmdOk");
    int cliques = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++cliques; });
    ok->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f.falhas, QStringList({"cmdOk_KeyPress"}));
    EXPECT_EQ(cliques, 0);
}

// A routine's name built for ligar outlives the text it was built in: the
// signal's failure is reported under it.
TEST(Formulario, FalhaDoSinalRelatadaPeloNomeMontado)
{
    FormularioQueReage f;
    mostrarAtiva(f);
    f.controle<TextBox>("Nm_Pessoa")->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a!"));
    EXPECT_EQ(f.falhas, QStringList({"Nm_Pessoa_Change"}));
}
