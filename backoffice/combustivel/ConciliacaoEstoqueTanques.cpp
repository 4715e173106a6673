/*
 * Compares the measured stock of the fuel tanks with the stock computed by the system, on two
 * pages. On the first, measurements are included, altered or deleted under m_estadoMedida, whose
 * change event enables and disables the buttons. "&Apurar >" concludes a pending measurement, has
 * BOLmc compute the stocks and shows the differences on the second page, where concluding writes
 * them for each pipe system in one transaction and closes the screen. The moment stored in the
 * hidden Dt_Conciliacao at load is what joins these steps: both grids and the final write select
 * by it, so it has to stay the same while the screen is open.
 */
#include "ConciliacaoEstoqueTanques.h"

#include "BOConciliacaoEstoqueSisTubulacao.h"
#include "BOEmpresaUsuaria.h"
#include "BOLmc.h"
#include "BOMedidaTanque.h"
#include "BOProduto.h"
#include "BOSisTubulacao.h"
#include "BOSistema.h"
#include "BOTanque.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "EditingContext.h"
#include "FacadeForm.h"
#include "FigurasDosBotoes.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "GradeDaTela.h"
#include "HandlerFailure.h"
#include "JanelaAndamento.h"
#include "Recordset.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "TabbedPages.h"
#include "TextoNumerico.h"
#include "Twips.h"
#include "VOEmpresaUsuaria.h"
#include "VOMedidaTanque.h"
#include "VOProduto.h"
#include "VOSistema.h"
#include "VOTanque.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

using FigurasDosBotoes::Figura;

const char* const Nome = "ConciliacaoEstoqueTanques";
using enum cihGerenciamentoFormulario::Andamento;

constexpr int Largura = 6420, Altura = 5700;
// The page buttons stand this far above the form's bottom.
constexpr int DistanciaDosBotoes = 1100;
// The grid starts at 2280 and so ends at 4500 twips, 100 above the page buttons at 5700 - 1100 =
// 4600.
constexpr int AlturaDaGrade = 2220;

// One decimal at least and three at most: zero is shown as 0,0 and 1234.5 as 1.234,5.
const QString FormatoCampo = QStringLiteral("###,##0.0##");
// Litres are typed to three decimals and kept in single precision: a fourth
// would show the single's binary tail (9.894,83 as 9.894,8301).
const char* const Litros = "###,###,##0.0##";
const QString FormatoTabela = QLatin1String(Litros);

// The sign before a title aligns its column, < to the left and > to the right, and the number is
// the width in twips. The first column has no width and gets an empty value. Rows are built by
// position, so a column added here needs its value in CarregarGridConciliacaoEstoqueTanques.
const QList<GradeDaTela::Coluna> ColunasDasMedidas = {{"<", 0}, {">Tanque", 800}, {"<Produto", 3800},
                                                      {">Estoque", 1200, Litros}};
// The same rules hold for the rows of CarregarGridDiferencas. The widths add up to 5800, which
// fits the grid's 6060.
const QList<GradeDaTela::Coluna> ColunasDasDiferencas = {
    {"<", 0}, {">Sistema", 700}, {"<Produto", 1800}, {">Est.Físico", 1100, Litros}, {">Est.Sistema", 1100, Litros},
    {">Diferenca", 1100, Litros}};

const struct {
    const char* nome;
    Figura figura;
    const char* dica;
} BotoesDeOperacao[] = {
    {"cmdIncluir", Figura::Incluir, "Incluir"},    {"cmdAlterar", Figura::Alterar, "Alterar"},
    {"cmdExcluir", Figura::Excluir, "Excluir"},    {"cmdConcluir", Figura::Concluir, "Concluir"},
    {"cmdCancelar", Figura::Cancelar, "Cancelar"}, {"cmdBuscaRecebimento", Figura::Buscar, "Buscar registro em banco de dados"},
};

// The entry's state: its text, then whether the operation buttons, the
// conclude and cancel pair and the search button are enabled.
const struct {
    // The rows are indexed by No_Andamento itself, so their order must follow the values 0 to 4 of
    // the enumeration. In row 1, "Em Inclusão", the search is closed because there is no stored
    // measurement to fetch.
    const char* texto;
    bool operacoes;
    bool conclusao;
    bool busca;
} Estados[] = {
    {"", true, false, true},
    {"Em Inclusão", false, true, false},
    {"Em Alteração", false, true, true},
    {"Em Consulta", true, false, true},
    {"Em Exclusão", false, true, true},
};

// The litres fields: digits only, and no more than the measured stock's
// column holds to the litre (a single-precision number), so that no
// difference computed from it overflows.
const char* const CamposDeLitros[] = {"Qt_EstoqueTanque", "Qt_EstoqueFiltro", "Qt_Estoque"};
// The limit applies to the absolute value, so a negative stock is bounded as well.
constexpr double LitrosMaximos = 9999999.999;
const QString AvisoLitrosMaximos = QStringLiteral("Estoque acima do máximo permitido (9.999.999,999 litros)");

// The controls whose gain or loss of focus redraws the highlight. Each must exist in construir's
// table.
const char* const ComMoldura[] = {"No_Tanque",        "Cd_Produto",       "Nm_Produto",
                                  "Qt_Centimetros",   "Qt_EstoqueTanque", "Qt_EstoqueFiltro",
                                  "Qt_Estoque",       "cmdApurar",        "cmdAnterior",
                                  "cmdConcluirConciliacao", "cmdBuscaRecebimento"};

BOSistema& sistema() { return EditingContext::ObBOSistema(); }
int32_t empresa() { return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); }

// Gives names such as "ConciliacaoEstoqueTanques.CarregarGridDiferencas", by which connections and
// transactions are labelled.
QString rotulo(const char* procedimento)
{
    return QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(procedimento);
}

// Empty or unreadable text counts as zero, so a total can be made while one of its fields is still
// blank.
double valorOuZero(const QString& texto)
{
    double valor = 0;
    return FormatoBR::lerNumero(texto, valor) ? valor : 0;
}

uint8_t comoByte(double valor)
{
    // Rounds to the nearest whole number, with halves going to the even one under the default
    // rounding mode: 2.5 gives 2 and 3.5 gives 4. The range is tested after rounding, so 255.4
    // passes as 255 and 255.5 fails as 256. Failing matters because a bare cast could turn 256
    // into tank 0.
    const double arredondado = std::nearbyint(valor);
    if (arredondado < 0 || arredondado > 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<uint8_t>(arredondado);
}

void avisar(const QString& texto, const QString& titulo)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbExclamation);
}

// Goes by full name and not by the prefix Qt, which Qt_Centimetros shares without being a litres
// field.
bool ehCampoDeLitros(const QWidget& w)
{
    return std::any_of(std::begin(CamposDeLitros), std::end(CamposDeLitros),
                       [&](const char* n) { return w.objectName() == QLatin1String(n); });
}

// Exactly 9.999.999,999 is still accepted, and text that is no number is not above the limit.
bool acimaDoMaximo(const QString& texto)
{
    double valor = 0;
    return FormatoBR::lerNumero(texto, valor) && std::fabs(valor) > LitrosMaximos;
}

// The field's text once the character replaces its selection at the cursor.
QString comOCaractere(const QLineEdit& campo, QChar caractere)
{
    // Works on a copy, so the key can be judged before the field changes. With "23" selected in
    // "1234", typing 9 gives "194"; with no selection the replaced length is zero and the
    // character is inserted at the cursor.
    QString texto = campo.text();
    const int inicio = campo.hasSelectedText() ? campo.selectionStart() : campo.cursorPosition();
    return texto.replace(inicio, int(campo.selectedText().size()), caractere);
}

}  // namespace

// The state object is created in the initializer list because ligarEventos connects to it.
ConciliacaoEstoqueTanques::ConciliacaoEstoqueTanques(QWidget* pai)
    : EditingScreen(pai, SemCopiaDoAndamento), m_estadoMedida(std::make_unique<cihGerenciamentoFormulario>())
{
    setObjectName(QLatin1String(Nome));
    // Has to precede the sizing: resizeEvent moves the pages and the bottom buttons, which are
    // created here.
    construir();
    ligarEventos();
    definirTamanhoTwips(Largura, Altura);
    setMinimumSize(size());
    definirTitulo(QStringLiteral("Conciliação de Estoques dos Tanques"));
    setWindowTitle(Titulo());
}

ConciliacaoEstoqueTanques::~ConciliacaoEstoqueTanques() = default;

void ConciliacaoEstoqueTanques::construirPaginas()
{
    m_paginas = new TabbedPages(*this, QStringLiteral("SSTab1"), {0, 0, Largura, Altura},
                                TabbedPages::numeradas({QString(), QString()}));
}

void ConciliacaoEstoqueTanques::construir()
{
    // The pages come first, since the table below places its controls in them by the names
    // PictureTab0 and PictureTab1.
    construirPaginas();
    using T = TipoControle;
    // The same distance from the bottom that resizeEvent keeps when the form's height changes.
    const int botoes = Altura - DistanciaDosBotoes;
    construirControles({
        {"cmdIncluir", T::CommandButton, {}, 0, {120, 120, 450, 375}, {}, 0, "PictureTab0"},
        {"cmdAlterar", T::CommandButton, {}, 1, {600, 120, 450, 375}, {}, 0, "PictureTab0"},
        {"cmdExcluir", T::CommandButton, {}, 2, {1080, 120, 450, 375}, {}, 0, "PictureTab0"},
        {"cmdConcluir", T::CommandButton, {}, 3, {1680, 120, 450, 375}, {}, 0, "PictureTab0"},
        {"cmdCancelar", T::CommandButton, {}, 4, {2160, 120, 450, 375}, {}, 0, "PictureTab0"},
        {"AndamentoConciliacao", T::Label, {}, -1, {2820, 180, 2000, 255}, {}, 0, "PictureTab0"},
        {"lblNo_Tanque", T::Label, QStringLiteral("Tanque"), -1, {120, 660, 800, 255}, {}, 0, "PictureTab0"},
        {"No_Tanque", T::TextBox, {}, 5, {120, 900, 800, 315}, {}, 6, "PictureTab0"},
        {"cmdBuscaRecebimento", T::CommandButton, {}, 6, {960, 870, 450, 375}, {}, 0, "PictureTab0"},
        {"lblCd_Produto", T::Label, QStringLiteral("Produto"), -1, {1560, 660, 800, 255}, {}, 0, "PictureTab0"},
        {"Cd_Produto", T::TextBox, {}, -1, {1560, 900, 800, 315}, {}, 0, "PictureTab0"},
        {"Nm_Produto", T::TextBox, {}, -1, {2400, 900, 3780, 315}, {}, 0, "PictureTab0"},
        {"lblQt_Centimetros", T::Label, QStringLiteral("Medida Régua"), -1, {120, 1320, 1300, 255}, {}, 0,
         "PictureTab0"},
        {"Qt_Centimetros", T::TextBox, {}, 7, {120, 1560, 1300, 315}, {}, 0, "PictureTab0"},
        {"lblQt_EstoqueTanque", T::Label, QStringLiteral("Estoque Tanque"), -1, {1560, 1320, 1500, 255}, {}, 0,
         "PictureTab0"},
        {"Qt_EstoqueTanque", T::TextBox, {}, 8, {1560, 1560, 1500, 315}, {}, 0, "PictureTab0"},
        {"lblQt_EstoqueFiltro", T::Label, QStringLiteral("Estoque Filtro"), -1, {3180, 1320, 1300, 255}, {}, 0,
         "PictureTab0"},
        {"Qt_EstoqueFiltro", T::TextBox, {}, 9, {3180, 1560, 1300, 315}, {}, 0, "PictureTab0"},
        {"lblQt_Estoque", T::Label, QStringLiteral("Estoque Total"), -1, {4620, 1320, 1560, 255}, {}, 0,
         "PictureTab0"},
        {"Qt_Estoque", T::TextBox, {}, 10, {4620, 1560, 1560, 315}, {}, 0, "PictureTab0"},
        {"Dt_Conciliacao", T::TextBox, {}, -1, {120, 1920, 1800, 315}, {}, 0, "PictureTab0"},
        {"lblGridConciliacaoEstoqueTanques", T::Label, QStringLiteral("Estoque dos tanques"), -1,
         {120, 2040, 3000, 255}, {}, 0, "PictureTab0"},
        {"GridConciliacaoEstoqueTanques", T::FlexGrid, {}, 11, {120, 2280, 6060, AlturaDaGrade}, {}, 0,
         "PictureTab0"},
        {"cmdApurar", T::CommandButton, QStringLiteral("&Apurar >"), 12, {4780, botoes, 1400, 375}, {}, 0,
         "PictureTab0"},

        {"lblGridDiferencas", T::Label, QStringLiteral("Diferenças"), -1, {120, 120, 3000, 255}, {}, 0,
         "PictureTab1"},
        {"GridDiferencas", T::FlexGrid, {}, 13, {120, 360, 6060, 4140}, {}, 0, "PictureTab1"},
        {"cmdAnterior", T::CommandButton, QStringLiteral("< &Anterior"), 14, {120, botoes, 1400, 375}, {}, 0,
         "PictureTab1"},
        {"cmdConcluirConciliacao", T::CommandButton, QStringLiteral("&Concluir"), 15, {4780, botoes, 1400, 375}, {},
         0, "PictureTab1"},
        {"ShapeFoco", T::ShapeFoco},
    });
    for (const auto& b : BotoesDeOperacao) {
        auto* botao = controle<QPushButton>(b.nome);
        botao->setIcon(FigurasDosBotoes::figura(b.figura));
        botao->setToolTip(QLatin1String(b.dica));
    }
    // This is the idle row of Estados applied by hand, because no change of state has been
    // announced yet.
    for (const char* n : {"cmdConcluir", "cmdCancelar"})
        controle<QWidget>(n)->setEnabled(false);
    // The product is shown and never typed: No_Tanque_Change fills both fields from the tank.
    for (const char* n : {"Cd_Produto", "Nm_Produto"}) {
        auto* w = controle<TextBox>(n);
        w->setEnabled(false);
        w->setLocked(true);
        ScreenControls::setTabStop(w, false);
    }
    // Never shown; it keeps the reconciliation's moment as text, which momento() reads back.
    controle<QWidget>("Dt_Conciliacao")->hide();
    // Tab leaves the grids for the next control; inside them the arrows walk the cells.
    for (const char* n : {"GridConciliacaoEstoqueTanques", "GridDiferencas"})
        controle<FlexGrid>(n)->setTabKeyNavigation(false);
    // The measurements' grid is no stop of the entry: the total goes on to "&Apurar >".
    ScreenControls::setTabStop(controle<FlexGrid>("GridConciliacaoEstoqueTanques"), false);
}

void ConciliacaoEstoqueTanques::ligarEventos()
{
    using T = ConciliacaoEstoqueTanques;
    // The routine's name goes along with the handler to ligar, so a renamed method needs its text
    // changed as well.
    const auto clique = [this](const char* nome, const char* rotina, void (T::*handler)()) {
        ligar(controle<QPushButton>(nome), &QPushButton::clicked, rotina, handler);
    };
    clique("cmdIncluir", "cmdIncluir_Click", &T::cmdIncluir_Click);
    clique("cmdAlterar", "cmdAlterar_Click", &T::cmdAlterar_Click);
    clique("cmdExcluir", "cmdExcluir_Click", &T::cmdExcluir_Click);
    clique("cmdCancelar", "cmdCancelar_Click", &T::cmdCancelar_Click);
    clique("cmdConcluir", "cmdConcluir_Click", &T::cmdConcluir_Click);
    clique("cmdBuscaRecebimento", "cmdBuscaRecebimento_Click", &T::cmdBuscaRecebimento_Click);
    clique("cmdApurar", "cmdApurar_Click", &T::cmdApurar_Click);
    clique("cmdAnterior", "cmdAnterior_Click", &T::cmdAnterior_Click);
    clique("cmdConcluirConciliacao", "cmdConcluirConciliacao_Click", &T::cmdConcluirConciliacao_Click);
    // textChanged is also emitted when code sets the text, so a search that fills the fields and
    // LimparCamposMedida both run these handlers.
    ligar(&campo("No_Tanque"), &QLineEdit::textChanged, "No_Tanque_Change", &T::No_Tanque_Change);
    ligar(&campo("Qt_Centimetros"), &QLineEdit::textChanged, "Qt_Centimetros_Change", &T::Qt_Centimetros_Change);
    // A change of either addend renews the total. Qt_Estoque is not connected to it, so writing
    // the total does not call the calculation again.
    for (const char* n : {"Qt_EstoqueTanque", "Qt_EstoqueFiltro"})
        ligar(&campo(n), &QLineEdit::textChanged, "CalcularEstoqueTotal", &T::CalcularEstoqueTotal);
    for (const char* n : CamposDeLitros) {
        // The lambdas keep a reference to the box itself, so the box must live as long as its
        // connections.
        TextBox& litros = campo(n);
        ligar(&litros, GotFocus, QByteArray(n) + "_GotFocus", [this, &litros] { formatarAoEntrar(litros); });
        ligar(&litros, LostFocus, QByteArray(n) + "_LostFocus", [this, &litros] { formatarAoSair(litros); });
    }
    ligar(m_estadoMedida.get(), &cihGerenciamentoFormulario::MudouAndamento,
          "mObcihGerenciamentoConciliacaoEstoqueTanques_MudouAndamento",
          &T::mObcihGerenciamentoConciliacaoEstoqueTanques_MudouAndamento);
    // The signal covers the whole application, and either widget may be null when the focus comes
    // from or goes to another window. The highlight is redrawn once, at the first name that
    // matches, and not at all for a change between other controls.
    ligar(qApp, &QApplication::focusChanged, "RealcaFoco", [this](QWidget* antes, QWidget* depois) {
        for (const char* n : ComMoldura) {
            const QWidget* w = controle<QWidget>(n);
            if (w == antes || w == depois) {
                FacadeForm::RealcaFoco(*this);
                return;
            }
        }
    });
}

TextBox& ConciliacaoEstoqueTanques::campo(const char* nome) const { return *controle<TextBox>(nome); }

// Goes through the field's text, so the moment has whole seconds, and each call gives the same
// value for the same text.
QDateTime ConciliacaoEstoqueTanques::momento() const { return Variant(campo("Dt_Conciliacao").Text()).paraData(); }

// ---- the cycle ----

bool ConciliacaoEstoqueTanques::Form_Load()
{
    // Each step has its own guard, so one that fails does not keep the later ones from running.
    semPropagarFalha([&] { m_conciliacao.setObBOSistema(&sistema()); });
    semPropagarFalha([&] {
        // The main window's edit commands offer nothing on this screen.
        setObcihGerenciamentoFormulario(std::make_unique<cihGerenciamentoFormulario>());
        iniciarCiclo();
    });
    semPropagarFalha([&] { mostrarPagina(0); });
    semPropagarFalha([&] {
        // Must be set before the grid is loaded, because the grid's query selects by this moment.
        // It is taken once and not renewed, which keeps measurements concluded minutes apart in
        // the same reconciliation.
        campo("Dt_Conciliacao").setText(FormatoBR::data(Relogio::atual().agora(), QStringLiteral("dd/mm/yyyy hh:Nn:Ss")));
    });
    semPropagarFalha([&] { CarregarGridConciliacaoEstoqueTanques(); });
    // Lets the screen see a key before the focused control does, which teclaDaTela needs to change
    // or swallow it.
    setKeyPreview(true);
    return true;
}

void ConciliacaoEstoqueTanques::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    semPropagarFalha([&] {
        // Only the height follows the form; the width of the pages stays as built.
        m_paginas->resize(m_paginas->width(), height());
        // At the initial 5700 twips this is 4600, the place construir gave the buttons. Each
        // button keeps its horizontal position.
        const int topo = height() - Twips::pixels(DistanciaDosBotoes);
        for (const char* n : {"cmdApurar", "cmdAnterior", "cmdConcluirConciliacao"}) {
            auto* botao = controle<QWidget>(n);
            botao->move(botao->x(), topo);
        }
    });
}

void ConciliacaoEstoqueTanques::mostrarPagina(int pagina) { m_paginas->setCurrentIndex(pagina); }

// ---- the entry of one measurement ----

void ConciliacaoEstoqueTanques::iniciarOperacao(int32_t andamento)
{
    // The state comes first, as its event enables and disables the buttons, and then the focus
    // leaves the button just clicked. The fields are not cleared, so a measurement already fetched
    // stays there to be altered or deleted.
    m_estadoMedida->setNo_Andamento(andamento);
    TextBox& tanque = campo("No_Tanque");
    if (tanque.isEnabled() && tanque.isVisible())
        tanque.setFocus(Qt::OtherFocusReason);
}

void ConciliacaoEstoqueTanques::cmdIncluir_Click() { iniciarOperacao(Inclusao); }
void ConciliacaoEstoqueTanques::cmdAlterar_Click() { iniciarOperacao(Alteracao); }
void ConciliacaoEstoqueTanques::cmdExcluir_Click() { iniciarOperacao(Exclusao); }

void ConciliacaoEstoqueTanques::cmdCancelar_Click()
{
    m_estadoMedida->setNo_Andamento(Ocioso);
    LimparCamposMedida();
}

void ConciliacaoEstoqueTanques::LimparCamposMedida()
{
    // The order matters, because clearing a field runs its change handler. No_Tanque rewrites
    // Cd_Produto and Nm_Produto, Qt_Centimetros unlocks Qt_EstoqueTanque, and the two addends
    // write 0,0 into Qt_Estoque. The product's code and the total therefore come after the fields
    // that refill them, and the total is last.
    for (const char* n : {"No_Tanque", "Cd_Produto", "Qt_Centimetros", "Qt_EstoqueTanque", "Qt_EstoqueFiltro",
                          "Qt_Estoque"})
        campo(n).setText(QString());
}

void ConciliacaoEstoqueTanques::mObcihGerenciamentoConciliacaoEstoqueTanques_MudouAndamento()
{
    const int32_t andamento = m_estadoMedida->No_Andamento();
    // A value outside the table has no row in Estados, so the screen is left as it was.
    if (andamento < 0 || andamento > 4)
        return;
    const auto& e = Estados[andamento];
    controle<QLabel>("AndamentoConciliacao")->setText(QString::fromUtf8(e.texto));
    for (const char* n : {"cmdIncluir", "cmdAlterar", "cmdExcluir"})
        controle<QWidget>(n)->setEnabled(e.operacoes);
    for (const char* n : {"cmdConcluir", "cmdCancelar"})
        controle<QWidget>(n)->setEnabled(e.conclusao);
    controle<QWidget>("cmdBuscaRecebimento")->setEnabled(e.busca);
    // Done after the buttons are enabled, since a disabled button cannot take the focus.
    if (andamento == Ocioso)
        controle<QWidget>("cmdIncluir")->setFocus(Qt::OtherFocusReason);
}

// The tank's and the product's reads let waiting events run (the
// connection's opening and closing): busy meanwhile, so no click or key
// acts on the entry under the read, nor does a closing destroy the screen.
void ConciliacaoEstoqueTanques::No_Tanque_Change()
{
    const BusyGuard ocupado(*this);
    auto& produto = campo("Cd_Produto");
    auto& nome = campo("Nm_Produto");
    // Runs one step and blanks the product's code and name when it fails. The exception ends here,
    // so a tank number still being typed raises no error box.
    const auto passo = [&](auto&& corpo) {
        try {
            corpo();
        } catch (...) {
            produto.setText(QString());
            nome.setText(QString());
        }
    };
    // Runs at each character: typing 12 sets tank 1 first and then tank 12. The number has to fit
    // a byte, or comoByte throws.
    passo([&] { m_conciliacao.ObVO().setNo_Tanque(comoByte(TextoNumerico::numeroInicial(campo("No_Tanque").Text()))); });
    passo([&] {
        // Follows the setting of the number above, which decides the tank, and through it the
        // product, that is shown.
        BOTanque& tanque = m_conciliacao.ObBOTanque();
        produto.setText(QString::number(tanque.ObVO().Cd_Produto()));
        nome.setText(tanque.ObBOProduto().ObVO().Nm_Produto);
    });
}

void ConciliacaoEstoqueTanques::Qt_Centimetros_Change()
{
    TextBox& litros = campo("Qt_EstoqueTanque");
    double centimetros = 0;
    // Without a readable measure there is nothing to convert, so the tank's litres are emptied,
    // unlocked and put back in the Tab order to be typed by hand.
    if (!FormatoBR::lerNumero(campo("Qt_Centimetros").Text(), centimetros)) {
        litros.setText(QString());
        ScreenControls::setTabStop(&litros, true);
        litros.setLocked(false);
        return;
    }
    const BusyGuard ocupado(*this);
    // Opened before the guarded reads so that they share it, and closed at the end whether or not
    // they worked.
    ConexaoAberta conexao(sistema().ObVO(), rotulo("Qt_Centimetros_Change"));
    const bool achou = HandlerFailure::guardar(Nome, "Qt_Centimetros_Change", [&] {
        m_conciliacao.setObBOSistema(&sistema());
        BOMedidaTanque& medida = m_conciliacao.ObBOMedidaTanque();
        // The conversion to litres depends on the tank's type of measure as well as on the
        // centimetres, so the tank has to be set before the ruler's reading.
        medida.ObVO().Tp_MedidaTanque = m_conciliacao.ObBOTanque().ObVO().Tp_MedidaTanque;
        medida.ObVO().Qt_Centimetros = Currency::deDouble(centimetros);
        medida.Consultar(false);
        // Setting the litres also runs CalcularEstoqueTotal through textChanged, so the total
        // follows the ruler.
        litros.setText(FormatoBR::numero(medida.ObVO().Qt_Litros, FormatoTabela));
    });
    // The litres are closed to typing only when the conversion worked; after a failure the field
    // keeps the lock it had.
    if (achou) {
        ScreenControls::setTabStop(&litros, false);
        litros.setLocked(true);
    }
    semPropagarFalha([&] { conexao.fechar(); });
}

void ConciliacaoEstoqueTanques::CalcularEstoqueTotal()
{
    // Added as decimal amounts, so 0,1 and 0,2 make 0,3 without a binary remainder. For example,
    // 5.000,5 in the tank and 120,25 in the filter give 5.120,75.
    const Currency total = Currency::deDouble(valorOuZero(campo("Qt_EstoqueTanque").Text()))
                           + Currency::deDouble(valorOuZero(campo("Qt_EstoqueFiltro").Text()));
    // Replaces whatever the total holds, including a figure typed by hand, each time an addend
    // changes.
    campo("Qt_Estoque").setText(FormatoBR::numero(total, FormatoCampo));
}

void ConciliacaoEstoqueTanques::formatarAoEntrar(TextBox& campo)
{
    double valor = 0;
    const bool ehNumero = FormatoBR::lerNumero(campo.Text(), valor);
    // A zero or unreadable field is emptied on entry, so that typing does not start beside a
    // leftover 0,0. Other values stay as they are.
    if (!ehNumero || valor == 0)
        campo.setText(QString());
}

void ConciliacaoEstoqueTanques::formatarAoSair(TextBox& campo)
{
    // The counterpart of formatarAoEntrar: an empty field left behind becomes 0,0 and 1234,5
    // becomes 1.234,5. In the two addends a changed text also renews the total.
    campo.setText(FormatoBR::numero(valorOuZero(campo.Text()), FormatoCampo));
}

void ConciliacaoEstoqueTanques::cmdBuscaRecebimento_Click()
{
    HandlerFailure::guardar(Nome, "cmdBuscaRecebimento_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_conciliacao, false, QString()); });
}

void ConciliacaoEstoqueTanques::cmdConcluir_Click() { concluirMedida(); }

bool ConciliacaoEstoqueTanques::concluirMedida()
{
    // A total of two addends may pass what either may hold.
    if (acimaDoMaximo(campo("Qt_Estoque").Text())) {
        // For example, 6.000.000 in the tank and 5.000.000 in the filter are each accepted, while
        // their total of 11.000.000 is refused. The entry and its state stay as they are, for
        // correction.
        avisar(AvisoLitrosMaximos, QStringLiteral("Atencao"));
        campo("Qt_Estoque").setFocus(Qt::OtherFocusReason);
        return false;
    }
    const BusyGuard ocupado(*this);
    const bool concluiu = HandlerFailure::guardar(Nome, "cmdConcluir_Click", [&] {
        // The operation is taken from m_estadoMedida, so the state goes back to idle only at the
        // end. A failure thrown here skips the clearing and keeps what was typed.
        FacadeForm::ConcluirForm(*this, m_conciliacao, *m_estadoMedida, true, false);
        LimparCamposMedida();
        CarregarGridConciliacaoEstoqueTanques();
        m_estadoMedida->setNo_Andamento(Ocioso);
    });
    if (concluiu)
        return true;
    // After a failure the operation is still open: both buttons are enabled, so the person can try
    // again or cancel. The enabling comes before the focus, which a disabled button would not
    // take.
    for (const char* n : {"cmdConcluir", "cmdCancelar"})
        controle<QWidget>(n)->setEnabled(true);
    controle<QWidget>("cmdConcluir")->setFocus(Qt::OtherFocusReason);
    return false;
}

// ---- the grids ----

BOConciliacaoEstoqueTanques& ConciliacaoEstoqueTanques::conciliacaoDeAgora()
{
    // m_conciliacao also serves the entry and the search, so the company and the moment are set
    // again before each query and do not depend on what those left there.
    m_conciliacao.ObVO().Cd_PessoaUsuaria = empresa();
    m_conciliacao.ObVO().Dt_Conciliacao = momento();
    return m_conciliacao;
}

void ConciliacaoEstoqueTanques::CarregarGridConciliacaoEstoqueTanques()
{
    GradeDaTela::carregar(*controle<FlexGrid>("GridConciliacaoEstoqueTanques"),
                          rotulo("CarregarGridConciliacaoEstoqueTanques"), Nome, "CarregarGridConciliacaoEstoqueTanques",
                          ColunasDasMedidas, [&](FlexGrid& grade) {
                              db::Recordset rs = conciliacaoDeAgora().MedidasRs();
                              for (; !rs.Eof(); rs.MoveNext()) {
                                  const auto v = [&](const char* c) { return rs.valor(QLatin1String(c)); };
                                  // The values follow the order of ColunasDasMedidas, starting
                                  // with an empty one for the column without width.
                                  grade.AddItem(GradeDaTela::linha(
                                      ColunasDasMedidas, {Variant(), v("No_Tanque"), v("Nm_Produto"), v("Qt_Estoque")}));
                              }
                          });
}

void ConciliacaoEstoqueTanques::CarregarGridDiferencas()
{
    GradeDaTela::carregar(*controle<FlexGrid>("GridDiferencas"), rotulo("CarregarGridDiferencas"), Nome,
                          "CarregarGridDiferencas", ColunasDasDiferencas, [&](FlexGrid& grade) {
                              // The physical stock, the system's stock and their difference come
                              // ready from the query; nothing is computed here.
                              db::Recordset rs = conciliacaoDeAgora().DiferencasRs();
                              for (; !rs.Eof(); rs.MoveNext()) {
                                  const auto v = [&](const char* c) { return rs.valor(QLatin1String(c)); };
                                  grade.AddItem(GradeDaTela::linha(
                                      ColunasDasDiferencas,
                                      {Variant(), v("Cd_SisTubulacao"), v("Nm_Produto"), v("Qt_EstoqueFisico"),
                                       v("Qt_EstoqueSistema"), v("Qt_Diferenca")}));
                              }
                          });
}

// ---- the differences ----

void ConciliacaoEstoqueTanques::cmdApurar_Click()
{
    // A measurement typed and not yet concluded counts: concluded first as
    // its ✓ would, the computation not run when refused; an entry with no
    // tank typed is only left.
    if (m_estadoMedida->No_Andamento() != Ocioso) {
        if (campo("No_Tanque").Text().isEmpty())
            cmdCancelar_Click();
        else if (!concluirMedida())
            return;
    }
    // Taken after the pending measurement is concluded, which holds a guard of its own, and kept
    // until the method ends.
    const BusyGuard ocupado(*this);
    auto* apurar = controle<QPushButton>("cmdApurar");
    // Declared outside the guarded block, so that it can be hidden below however the block ends.
    JanelaAndamento janela;
    HandlerFailure::guardar(Nome, "cmdApurar_Click", [&] {
        janela.setCaption(QStringLiteral("Calculando estoques combustíveis"));
        janela.setAcao(QStringLiteral("Iniciando"));
        janela.setProgressoMax(100);
        janela.setProgressoValue(0);
        janela.setPercentual(QStringLiteral("0%"));
        janela.Show();
        janela.Refresh();
        janela.setIc_MostrarBotaoCancelamento(false);
        // Lets the interface run once, so the progress window can be painted before the long
        // calculation. The guard above is already held, so clicks handled here do not act on the
        // screen.
        Relogio::atual().cederInterface();
        apurar->setEnabled(false);
        BOLmc lmc;
        lmc.setObBOSistema(&sistema());
        lmc.ObVO().Cd_PessoaUsuaria = empresa();
        QString resultado;
        // A false result is not an exception, so it gets its own message. The return leaves only
        // the lambda: the first page stays in view and the cleanup below still runs.
        if (!lmc.CalcularEstoqueSistemaTubulacao(false, false, resultado, &janela)) {
            avisar(QStringLiteral("Erro no calculo dos estoques dos sistemas de tubulação"),
                   QStringLiteral("Erro cálculo estoque"));
            return;
        }
        // The grid is filled before its page is shown, so the page does not appear with the
        // differences of an earlier calculation.
        CarregarGridDiferencas();
        mostrarPagina(1);
        controle<QWidget>("cmdConcluirConciliacao")->setFocus(Qt::OtherFocusReason);
    });
    // Reached after success, refusal or failure alike, so the window does not stay open nor the
    // button disabled.
    janela.Hide();
    apurar->setEnabled(true);
}

void ConciliacaoEstoqueTanques::cmdAnterior_Click()
{
    // The moment is not renewed on going back, so the measurements already concluded remain in the
    // grid and more can be added before computing again.
    mostrarPagina(0);
    controle<QWidget>("cmdApurar")->setFocus(Qt::OtherFocusReason);
}

void ConciliacaoEstoqueTanques::cmdConcluirConciliacao_Click()
{
    const bool gravou = HandlerFailure::guardar(Nome, "cmdConcluirConciliacao_Click", [&] {
        // Lives only inside the lambda, so the screen is no longer busy when Unload closes it
        // below.
        const BusyGuard ocupado(*this);
        gravarDiferencas();
    });
    // A failed write keeps the screen open with its differences, and the conclusion can be tried
    // again.
    if (gravou)
        Unload();
}

// A failure at any pipe system leaves none written: the fuel book's check
// would otherwise count some pipe systems reconciled and others not.
void ConciliacaoEstoqueTanques::gravarDiferencas()
{
    const QString procedimento = rotulo("cmdConcluirConciliacao_Click");
    ConexaoAberta conexao(sistema().ObVO(), procedimento);
    // Declared after the connection, so it is destroyed before it: when an exception leaves the
    // method, the transaction ends while its connection still exists.
    TransacaoAberta transacao(sistema().ObVO(), procedimento);
    VOConciliacaoEstoqueTanques& vo = m_conciliacao.ObVO();
    vo.Cd_PessoaUsuaria = empresa();
    vo.Dt_Conciliacao = momento();
    // The differences are queried again and not taken from the grid, whose cells hold numbers
    // formatted for display.
    db::Recordset rs = conciliacaoDeAgora().DiferencasRs();
    BOSisTubulacao sisTubulacao;
    sisTubulacao.setObBOSistema(&sistema());
    BOConciliacaoEstoqueSisTubulacao conciliacao;
    conciliacao.setObBOSistema(&sistema());
    // With no differences the loop does not run, and an empty transaction is committed.
    for (; !rs.Eof(); rs.MoveNext()) {
        // The code is held in a byte, so it has to lie between 0 and 255.
        const auto codigo = static_cast<uint8_t>(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong());
        const double diferenca = rs.valor(QStringLiteral("Qt_Diferenca")).paraDouble();
        VOSisTubulacao& s = sisTubulacao.ObVO();
        // One object serves all the rows, so it is emptied before the next key is set and nothing
        // of the previous pipe system remains.
        s.Default();
        s.Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
        s.Cd_SisTubulacao = codigo;
        // Reads the stored row first, so that Alterar writes its other columns back as they were.
        // The difference is assigned afterwards, or this read would replace it.
        sisTubulacao.Consultar(false);
        s.Qt_Diferenca = diferenca;
        sisTubulacao.Alterar();
        VOConciliacaoEstoqueSisTubulacao& c = conciliacao.ObVO();
        c.Default();
        c.Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
        c.setCd_SisTubulacao(codigo);
        // Carries the clock's time at this write, in whole seconds, and not the moment of the
        // measurements that selected the differences.
        c.Dt_Conciliacao = Relogio::atual().agoraEmSegundos();
        // This record keeps the difference in single precision, about seven significant digits.
        c.Qt_Diferenca = static_cast<float>(diferenca);
        conciliacao.Incluir();
    }
    // The query is closed before the commit, and the connection only after it.
    rs.Close();
    transacao.gravar();
    conexao.fechar();
}

// ---- the keys ----

void ConciliacaoEstoqueTanques::teclaDaTela(int& KeyAscii)
{
    // The tests run in order, and the first that settles the key returns. A key is swallowed by
    // setting it to zero and replaced by giving it another code.
    semPropagarFalha([&] {
        // Enter on the measurement's last field goes on to its ✓.
        QWidget* concluir = controle<QWidget>("cmdConcluir");
        // Comes before teclaDeMovimento, which would otherwise get this Enter first. With no entry
        // under way the conclude button is disabled and the key follows the usual path.
        if (KeyAscii == 13 && &ScreenControls::ativo(*this) == controle<QWidget>("Qt_Estoque")
            && concluir->isEnabled()) {
            KeyAscii = 0;
            concluir->setFocus(Qt::TabFocusReason);
            return;
        }
        if (teclaDeMovimento(KeyAscii))
            return;
        // Backspace (8) and the codes of Ctrl+C (3), Ctrl+X (24) and Ctrl+V (22) are commands and
        // not text, so the character rules below do not apply to them.
        if (KeyAscii == 8 || KeyAscii == 3 || KeyAscii == 24 || KeyAscii == 22)
            return;
        const QWidget& ativo = ScreenControls::ativo(*this);
        // The first two letters of a field's name tell its kind: Qt_Estoque gives QT and No_Tanque
        // gives NO.
        const QString prefixo = ativo.objectName().left(2).toUpper();
        const auto umDos = [&](std::initializer_list<const char*> lista) {
            return std::any_of(lista.begin(), lista.end(), [&](const char* p) { return prefixo == QLatin1String(p); });
        };
        // The point becomes the decimal comma, so typing 12.5 gives 12,5. This precedes the digits
        // test, which would refuse the point.
        if (umDos({"VL", "TX", "QT"}) && KeyAscii == '.') {
            KeyAscii = ',';
            return;
        }
        if (prefixo == QLatin1String("DT") && KeyAscii == '/') {
            KeyAscii = 0;
            return;
        }
        const bool numerica = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ',' || KeyAscii == '-'
                              || KeyAscii == '?';
        // Qt_Centimetros has the prefix QT but is no litres field, so letters are not refused
        // there; text that is no number makes Qt_Centimetros_Change open the litres to typing.
        const bool litros = ehCampoDeLitros(ativo);
        if (ScreenControls::tipo(&ativo) != ScreenControls::Tipo::ComboBox
            && (umDos({"VL", "DT", "NO", "TX"}) || litros) && !numerica) {
            KeyAscii = 0;
            avisar(QStringLiteral("Aqui so e permitido a digitacao de Numeros"), QStringLiteral("Atencao"));
            return;
        }
        // The cast relies on the test before it, since the names in CamposDeLitros are all text
        // boxes. With 9999999 in the field, one more 9 at its end would make 99.999.999 and is
        // refused before it appears.
        if (litros && acimaDoMaximo(comOCaractere(static_cast<const QLineEdit&>(ativo), QChar(KeyAscii)))) {
            KeyAscii = 0;
            avisar(AvisoLitrosMaximos, QStringLiteral("Atencao"));
            return;
        }
        // Turns lower case into upper case, in ASCII and in Latin-1, where the two stand 32 apart:
        // a (97) becomes A (65) and ç (0xE7) becomes Ç (0xC7). The division sign 0xF7 lies within
        // the range but is no letter.
        if ((KeyAscii >= 'a' && KeyAscii <= 'z') || (KeyAscii >= 0xE0 && KeyAscii <= 0xFE && KeyAscii != 0xF7))
            KeyAscii -= 32;
        // Quotation marks delimit text in SQL, and % and _ are wildcards of LIKE. Fields limited
        // to numbers have already refused these keys above, with the other message.
        if (KeyAscii == '"' || KeyAscii == '%' || KeyAscii == '\'' || KeyAscii == '_') {
            KeyAscii = 0;
            avisar(QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"));
        }
    });
}
