#include "CheckBox.h"
#include "ComboBox.h"
#include "DigitacaoNoFoco.h"
#include "EditingContext.h"
#include "ErroLancado.h"
#include "FacadeForm.h"
#include "MaskEdBox.h"
#include "OptionButton.h"
#include "ShapeFoco.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "Twips.h"
#include "cihGerenciamentoFormulario.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

const Caixa foraDeEdicao{QStringLiteral("Digitação permitida somente em procedimentos de inclusão ou alteração."),
                         QStringLiteral("Digitação não permitida"), vbOKOnly, vbCritical};
const Caixa soNumeros{QStringLiteral("Aqui só é permitido a digitacao de Numeros"), QStringLiteral("Atencao"), vbOKOnly,
                      vbExclamation};
const Caixa caractereRecusado{QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"),
                              vbOKOnly, vbExclamation};

// Typed at the focus, a key with its character; QTest has no key for the
// accented letters.
void digitar(const QString& texto)
{
    for (const QChar ch : texto) {
        if (ch.unicode() < 128)
            DigitacaoNoFoco::digitar(QString(ch));
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(ch.toUpper().unicode()), QString(ch),
                                Qt::NoModifier);
    }
}

class TeclasEFoco : public EdicaoNaJanela {
protected:
    void SetUp() override
    {
        EdicaoNaJanela::SetUp();
        DireitosDeEdicao d;
        d.Ic_PermitirConsulta = d.Ic_PermitirAlteracao = d.Ic_PermitirInclusao = true;
        tela = &abrir(d);
    }
    QWidget& c(const char* nome) { return *tela->controle<QWidget>(nome); }
    void focar(const char* nome)
    {
        c(nome).setFocus();
        QApplication::processEvents();
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(nome));
    }
    // Closes the next menu that pops up, as a user pressing Esc would, and
    // notes that it came.
    void fecharMenuQueAparecer(QMenu& menu)
    {
        QTimer::singleShot(0, &menu, [&menu, this] {
            ++menusVistos;
            menu.close();
        });
    }
    int andamento() { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }

    TelaDeTeste* tela = nullptr;
    int menusVistos = 0;
};

// The first key on an idle screen starts a query; in the query only a key
// field takes typing.
TEST_F(TeclasEFoco, TeclaEmTelaOciosaIniciaConsulta)
{
    focar("Nm_Registro");
    caixa.esperar(foraDeEdicao, vbOK);
    DigitacaoNoFoco::digitar(QStringLiteral("A"));
    EXPECT_EQ(andamento(), 3);
    EXPECT_EQ(tela->controle<TextBox>("Nm_Registro")->Text(), QString());
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Registro")) << "the query puts the focus on tab index 1";
    DigitacaoNoFoco::digitar(QStringLiteral("a1"));
    EXPECT_EQ(tela->controle<TextBox>("Cd_Registro")->Text(), QStringLiteral("A1"));
    DigitacaoNoFoco::teclar(Qt::Key_Backspace);
    EXPECT_EQ(tela->controle<TextBox>("Cd_Registro")->Text(), QStringLiteral("A"));
    tela->controle<TextBox>("Nm_Registro")->setText(QStringLiteral("B"));
    focar("Nm_Registro");
    caixa.esperar(foraDeEdicao, vbOK);
    DigitacaoNoFoco::teclar(Qt::Key_End);
    DigitacaoNoFoco::teclar(Qt::Key_Backspace);
    EXPECT_EQ(tela->controle<TextBox>("Nm_Registro")->Text(), QStringLiteral("B")) << "no editing key outside an edit";
}

// What each key becomes in each kind of field, while altering.
TEST_F(TeclasEFoco, FiltroPorCampo)
{
    edicao->mnuEdicaoAlterar_Click();
    struct Caso {
        const char* campo;
        QString digitado;
        QString naTela;
        std::vector<Caixa> caixas;
    };
    const Caso casos[] = {
        {"Vl_Valor", "12.5", "12,5", {}},
        {"Qt_Quantidade", "3.25", "3,25", {}},
        {"Dt_Movimento", "05/03/2024", "05/03/2024", {}},
        {"Dt_Movimento", ".", "  /  /    ", {soNumeros}},
        {"No_Documento", "12-?", "12-?", {}},
        {"No_Documento", "X", "", {soNumeros}},
        {"Nm_Registro", "ação", "AO", {caractereRecusado, caractereRecusado}},
        {"Nm_Registro", "a@b<c", "A@B<C", {}},
        {"Nm_Registro", "x!", "X", {caractereRecusado}},
    };
    for (const Caso& caso : casos) {
        FacadeForm::LimparFormulario(*tela);
        focar(caso.campo);
        for (const Caixa& cx : caso.caixas)
            caixa.esperar(cx, vbOK);
        digitar(caso.digitado);
        const QString naTela = qobject_cast<MaskEdBox*>(&c(caso.campo)) ? tela->controle<MaskEdBox>(caso.campo)->Text()
                                                                      : tela->controle<TextBox>(caso.campo)->Text();
        EXPECT_EQ(naTela, caso.naTela) << caso.campo << " <- " << caso.digitado.toStdString();
        EXPECT_EQ(caixa.pendentes(), 0u) << caso.campo;
    }
}

// Ctrl+A selects the whole text of a box with no warning, a number or a
// date box too, so what is typed next replaces it; outside an edit it is
// refused as the other editing keys are. Letters pasted into a number box
// go in, and the record refuses them by the field.
TEST_F(TeclasEFoco, CtrlASelecionaTudoEODigitadoSubstitui)
{
    edicao->mnuEdicaoAlterar_Click();
    struct Caso {
        const char* campo;
        QString antes, depois, naTela;
    };
    const Caso casos[] = {
        {"Vl_Valor", "12,5", "7", "7"},
        {"Qt_Quantidade", "3,25", "8", "8"},
        {"Dt_Movimento", "05032024", "06042025", "06/04/2025"},
        {"No_Documento", "12", "34", "34"},
        {"Nm_Registro", "abc", "d", "D"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        FacadeForm::LimparFormulario(*tela);
        focar(caso.campo);
        digitar(caso.antes);
        auto& caixaDeTexto = static_cast<QLineEdit&>(c(caso.campo));
        const QString digitado = caixaDeTexto.displayText();
        DigitacaoNoFoco::teclar(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(caixaDeTexto.selectedText(), digitado);
        digitar(caso.depois);
        EXPECT_EQ(caixaDeTexto.displayText(), caso.naTela);
    }
    EXPECT_EQ(caixa.mostradas().size(), 0u) << "no warning";

    // Letters copied from another program, pasted into a value box.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    FacadeForm::LimparFormulario(*tela);
    focar("Vl_Valor");
    DigitacaoNoFoco::teclar(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(tela->controle<TextBox>("Vl_Valor")->Text(), QStringLiteral("abc"));
    const Erro recusa = teste::erroDe([&] { FacadeForm::TransferirFormParaBO(*tela, tela->bo); });
    EXPECT_EQ(recusa.numero(), ErroNumero::TipoIncompativel);
    EXPECT_TRUE(recusa.descricao().endsWith(QStringLiteral(" não é um número."))) << recusa.descricao().toStdString();

    edicao->mnuEdicaoCancelar_Click();
    edicao->mnuEdicaoConsultar_Click();
    // A value outside an edit, where no key types: as a record shown leaves it.
    tela->controle<TextBox>("Nm_Registro")->setText(QStringLiteral("B"));
    focar("Nm_Registro");
    caixa.esperar(foraDeEdicao, vbOK);
    DigitacaoNoFoco::teclar(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(tela->controle<TextBox>("Nm_Registro")->selectedText(), QString()) << "outside an edit";
}

// A letter in a list whose name asks for numbers picks its entry.
TEST_F(TeclasEFoco, LetraEmListaNumericaEscolheAEntrada)
{
    edicao->mnuEdicaoAlterar_Click();
    focar("No_Lista");
    DigitacaoNoFoco::digitar(QStringLiteral("s"));
    EXPECT_EQ(tela->controle<ComboBox>("No_Lista")->ListIndex(), 1);
}

// "*" pops the Edição menu up, F2 too, at 6500, 385 twips of the window's
// inner area.
TEST_F(TeclasEFoco, AsteriscoEF2MostramOMenuDeEdicao)
{
    std::vector<QPoint> lugares;
    QObject::connect(edicao, &MainWindowEditing::edicaoVaiAparecer, [&](const QPoint& lugar) {
        lugares.push_back(lugar);
        fecharMenuQueAparecer(edicao->mnuEdicao());
    });
    edicao->mnuEdicaoAlterar_Click();
    focar("Nm_Registro");
    DigitacaoNoFoco::digitar(QStringLiteral("*"));
    EXPECT_EQ(tela->controle<TextBox>("Nm_Registro")->Text(), QString());
    // The offscreen platform gives the window no activation back when a pop-up closes.
    QApplication::setActiveWindow(janela.get());
    focar("Nm_Registro");
    DigitacaoNoFoco::teclar(Qt::Key_F2);
    ASSERT_EQ(lugares.size(), 2u);
    EXPECT_EQ(menusVistos, 2);
    const QPoint esperado = area->mapToGlobal(QPoint(Twips::pixels(6500), Twips::pixels(385)));
    EXPECT_EQ(lugares[0], esperado);
    EXPECT_EQ(lugares[1], esperado);
}

// Enter and Esc along the tab order, over what cannot take the focus.
TEST_F(TeclasEFoco, EnterEEscPelaOrdemDeTabulacao)
{
    edicao->mnuEdicaoAlterar_Click();
    struct Caso {
        const char* desabilitado;
        const char* de;
        Qt::Key tecla;
        const char* para;
    };
    const Caso casos[] = {
        {nullptr, "Cd_Registro", Qt::Key_Return, "Nm_Registro"},
        {"Nm_Registro", "Cd_Registro", Qt::Key_Return, "Vl_Valor"},
        {nullptr, "No_Documento", Qt::Key_Return, "No_Documento"},
        {nullptr, "Nm_Registro", Qt::Key_Escape, "Cd_Registro"},
        // Backwards, a disabled field is passed over backwards.
        {"Nm_Registro", "Vl_Valor", Qt::Key_Escape, "Cd_Registro"},
        // The pin box is out of the tab order; a disabled check box is
        // tried, fails and the walk goes on forward.
        {"Ic_Ativo", "Cd_Cidade", Qt::Key_Return, "Ic_Opcao"},
        {"Ic_Ativo", "Ic_Opcao", Qt::Key_Escape, "Ic_Opcao"},
        // A frame has no tab stop: the next index.
        {nullptr, "Dt_Escolhida", Qt::Key_Return, "Nm_Apelido"},
    };
    for (const Caso& caso : casos) {
        if (caso.desabilitado)
            c(caso.desabilitado).setEnabled(false);
        focar(caso.de);
        DigitacaoNoFoco::teclar(caso.tecla);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(caso.para)) << caso.de << " " << caso.tecla;
        if (caso.desabilitado)
            c(caso.desabilitado).setEnabled(true);
    }
    focar("Nm_Registro");
    FacadeForm::PosicionarFoco(*tela, QString(), -1, 2);
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Nm_Registro")) << "below tab index 0 nothing moves";
}

// Esc walks back from every kind of control to the first stop and, there,
// leaves the focus where it is: the screen stays open with what was typed,
// asking nothing, and the alteration goes on. The frame's index sends the
// walk forward again, so behind it the first stop is the frame's first box.
TEST_F(TeclasEFoco, EscNaPrimeiraParadaNaoFechaATela)
{
    edicao->mnuEdicaoAlterar_Click();
    focar("Nm_Registro");
    DigitacaoNoFoco::digitar(QStringLiteral("novo"));
    const QPointer<QWidget> aberta(tela);
    const struct {
        const char* inicio;
        const char* parada;
    } casos[] = {
        {"No_Documento", "Nm_Apelido"}, {"cmdBuscarDadosPersistidos", "Nm_Apelido"},
        {"Grade", "Nm_Apelido"},        {"No_Lista", "Nm_Apelido"},
        {"Nm_Apelido", "Nm_Apelido"},   {"Dt_Escolhida", "Cd_Registro"},
        {"Ic_Opcao", "Cd_Registro"},    {"Ic_Ativo", "Cd_Registro"},
        {"Cd_Tipo", "Cd_Registro"},     {"Dt_Movimento", "Cd_Registro"},
        {"Vl_Valor", "Cd_Registro"},    {"Nm_Registro", "Cd_Registro"},
        {"Cd_Registro", "Cd_Registro"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.inicio);
        focar(caso.inicio);
        DigitacaoNoFoco::andarAteParar(Qt::Key_Escape);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), caso.parada);
        DigitacaoNoFoco::teclar(Qt::Key_Escape);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(aberta.isNull());
        ASSERT_TRUE(tela->isVisible());
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), caso.parada);
    }
    EXPECT_EQ(tela->controle<TextBox>("Nm_Registro")->Text(), QStringLiteral("NOVO"));
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(caixa.mostradas().size(), 0u);
}

// Tab and Shift+Tab move the focus and are no typing: they neither start a
// query on an idle screen nor meet the refusal outside an edit. Enter moves
// on the same way, as a key the screen sees, so on an idle screen it starts
// the query.
TEST_F(TeclasEFoco, TabEShiftTabMovemOFocoForaDaEdicao)
{
    struct Caso {
        bool consultando;
        const char* de;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* para;
        int andamentoDepois;
    };
    const Caso casos[] = {
        {false, "Nm_Registro", Qt::Key_Tab, Qt::NoModifier, "Vl_Valor", 0},
        {false, "Vl_Valor", Qt::Key_Backtab, Qt::ShiftModifier, "Nm_Registro", 0},
        {false, "Cd_Registro", Qt::Key_Tab, Qt::NoModifier, "Nm_Registro", 0},
        {true, "Cd_Registro", Qt::Key_Tab, Qt::NoModifier, "Nm_Registro", 3},
        {true, "Nm_Registro", Qt::Key_Tab, Qt::NoModifier, "Vl_Valor", 3},
        {true, "Nm_Registro", Qt::Key_Backtab, Qt::ShiftModifier, "Cd_Registro", 3},
        {true, "Vl_Valor", Qt::Key_Tab, Qt::ShiftModifier, "Nm_Registro", 3},
        {true, "Nm_Registro", Qt::Key_Return, Qt::NoModifier, "Vl_Valor", 3},
        {false, "Qt_Quantidade", Qt::Key_Return, Qt::NoModifier, "Dt_Movimento", 3},
    };
    for (const Caso& caso : casos) {
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        if (caso.consultando)
            edicao->mnuEdicaoConsultar_Click();
        focar(caso.de);
        const size_t caixasAntes = caixa.mostradas().size();
        DigitacaoNoFoco::teclar(caso.tecla, caso.modificadores);
        EXPECT_EQ(caixa.mostradas().size(), caixasAntes) << caso.de << " " << caso.tecla;
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(caso.para)) << caso.de << " " << caso.tecla;
        EXPECT_EQ(andamento(), caso.andamentoDepois) << caso.de << " " << caso.tecla;
    }
}

// A chain of controls that cannot take the focus ends after about a hundred
// restarts without moving it.
TEST_F(TeclasEFoco, CadeiaDeMaisDeCemControlesParaSemMoverOFoco)
{
    class Cadeia : public Formulario {
    public:
        explicit Cadeia(int desabilitados)
        {
            std::vector<QByteArray> nomes;
            for (int i = 0; i < desabilitados; ++i)
                nomes.push_back("chk" + QByteArray::number(i));
            construirControles({{"Inicio", TipoControle::TextBox}});
            for (int i = 0; i < desabilitados; ++i) {
                auto* chk = new CheckBox(this);
                chk->setObjectName(QString::fromLatin1(nomes[i]));
                chk->setTabIndex(i + 1);
                chk->setEnabled(false);
            }
            auto* fim = new TextBox(this);
            fim->setObjectName(QStringLiteral("Fim"));
            fim->setTabIndex(desabilitados + 1);
        }
    };
    for (auto [desabilitados, destino] : {std::pair{60, "Fim"}, {130, "Inicio"}}) {
        Cadeia cadeia(desabilitados);
        cadeia.show();
        QApplication::setActiveWindow(&cadeia);
        cadeia.controle<QWidget>("Inicio")->setFocus();
        FacadeForm::PosicionarFoco(cadeia, QString(), 1, 1);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(destino)) << desabilitados;
    }
}

// The frame follows the focus 15 twips outside the control's left and top
// and 25 beyond its right and bottom, in its container, in the focus colour.
TEST_F(TeclasEFoco, MolduraDoFocoEmTwips)
{
    EditingContext::setCorRealceFoco(QColor(0x12, 0x34, 0x56));
    auto* moldura = tela->findChild<ShapeFoco*>(QStringLiteral("ShapeFoco"));
    ASSERT_NE(moldura, nullptr);
    focar("Vl_Valor");
    EXPECT_TRUE(moldura->isVisibleTo(tela));
    EXPECT_EQ(moldura->parentWidget(), tela);
    EXPECT_EQ(moldura->geometry(), Twips::retangulo(1400 - 15, 840 - 15, 1500 + 40, 315 + 40));
    EXPECT_TRUE(moldura->styleSheet().contains(QStringLiteral("#123456")));
    const auto apelidos = tela->findChildren<TextBox*>(QStringLiteral("Nm_Apelido"));
    apelidos[1]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(moldura->parentWidget(), apelidos[1]->parentWidget()) << "in the frame that holds the control";
    EXPECT_EQ(moldura->geometry(), Twips::retangulo(1950 - 15, 300 - 15, 1700 + 40, 315 + 40));
    focar("PicLogo");
    EXPECT_FALSE(moldura->isVisibleTo(tela->controle<QWidget>("PicLogo")->parentWidget()));
}

// A pin box locks its field out of the tab order; cleared, the field is
// free again and has the focus. F3 turns the preference: Tab stops on the
// pin boxes of the active screen at once, of another on its next activation.
TEST_F(TeclasEFoco, TravarCampoEPreferenciaF3)
{
    edicao->mnuEdicaoAlterar_Click();
    auto* fixa = tela->controle<CheckBox>("FixaCd_Cidade");
    auto* cidade = tela->controle<ComboBox>("Cd_Cidade");
    QTest::mouseClick(fixa, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(cidade->Locked());
    focar("Cd_Tipo");
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Ic_Ativo")) << "the pinned field and its pin box passed over";
    QTest::mouseClick(fixa, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(cidade->Locked());
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Cidade"));

    EXPECT_FALSE(edicao->PassarPorTravarDestravar());
    QMdiSubWindow* primeira = area->currentSubWindow();
    DireitosDeEdicao d;
    d.Ic_PermitirAlteracao = true;
    TelaDeTeste& outra = abrir(d);
    area->setActiveSubWindow(primeira);
    QApplication::processEvents();
    DigitacaoNoFoco::teclar(Qt::Key_F3);
    EXPECT_TRUE(edicao->PassarPorTravarDestravar());
    focar("Cd_Cidade");
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("FixaCd_Cidade"));
    EXPECT_FALSE(outra.controle<CheckBox>("FixaCd_Cidade")->focusPolicy() & Qt::TabFocus);
    area->setActiveSubWindow(area->subWindowList().last());
    QApplication::processEvents();
    EXPECT_TRUE(outra.controle<CheckBox>("FixaCd_Cidade")->focusPolicy() & Qt::TabFocus);
}

// A screen that treats keys of its own still has every key through the
// keystroke filter first: a letter on the idle screen starts the inclusion
// and reaches the screen and the field in capitals.
TEST_F(EdicaoNaJanela, TeclasDaTelaDepoisDoFiltro)
{
    class ComTeclas : public TelaDeTeste {
    public:
        std::vector<int> vistas;

    protected:
        void teclaDaTela(int& KeyAscii) override { vistas.push_back(KeyAscii); }
    };
    auto* tela = new ComTeclas;
    tela->direitos.Ic_PermitirInclusao = true;
    edicao->mostrarFilha(tela);
    QApplication::processEvents();
    tela->controle<QWidget>("Nm_Registro")->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Nm_Registro"));
    DigitacaoNoFoco::digitar(QStringLiteral("a"));
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 1);
    EXPECT_EQ(tela->vistas, std::vector<int>{'A'});
    EXPECT_EQ(tela->controle<TextBox>("Nm_Registro")->Text(), QStringLiteral("A"));
}

}  // namespace
