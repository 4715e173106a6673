/*
 * Edits a payment term: a code, a billing type and, depending on the type, a grid of periods or
 * one fixed number of days. The constructor builds the controls, joins them in one tab order and
 * hands m_conPag to the editing base class; Form_Load then gives that object its system object,
 * reads the user's rights and starts the editing. The type list drives the screen: its click
 * handler shows the matching frame, and m_periodos asks for the type through a callback. Copying a
 * record in is bracketed by a start and an end call on m_periodos, and values out of range are
 * refused before an inclusion or alteration is concluded.
 */
#include "ConPag.h"

#include "ComboBox.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "FalhasDeValidacao.h"
#include "HandlerFailure.h"
#include "PeriodosDeFaturamento.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <cmath>
#include <limits>

namespace {

using enum cihGerenciamentoFormulario::Andamento;

const char* const Nome = "ConPag";
const char* const Framework = "EdicaoDeFormularios";

using Coluna = PeriodosDeFaturamento::Coluna;

// The grid's frame: the header line, then one row per period; in each
// column the number box and its word.
constexpr int TopoDosQuadros = 1250;
constexpr int AlturaDoCampo = 315;
constexpr int LarguraDoNumero = 450;
constexpr int LarguraDaPalavra = 1560;
// 450 + 1560 + 120 = 2130 twips. The word starts 30 after the number box, so 90 are left between
// one column and the next.
constexpr int LarguraDaColuna = LarguraDoNumero + LarguraDaPalavra + 120;
constexpr int EsquerdaDaGrade = 1100;
constexpr int LinhaDaGrade = 390;
constexpr int LarguraDaGrade = EsquerdaDaGrade + PeriodosDeFaturamento::Colunas * LarguraDaColuna;
// The first row starts at 420, below the captions, and 60 are left under the last row.
constexpr int AlturaDaGrade = 420 + PeriodosDeFaturamento::Periodos * LinhaDaGrade + 60;

// Indexed by the column's number, so the order has to follow Coluna and there must be a caption
// for each column.
const char* const LegendasDasColunas[] = {"De", "a", "Fechamento", "Pagamento"};

// valor becomes the list's item data and is what tipoDeFaturamento returns: 1 and 2 show the grid,
// 3 the fixed term, 0 neither.
const struct {
    const char* texto;
    int valor;
} TiposDeFaturamento[] = {
    {"SELECIONE ->", 0},
    {"BASEADO EM DIAS DA SEMANA", 1},
    {"BASEADO EM DIAS DO MES", 2},
    {"PRAZO FIXO", 3},
};

// The tab order of the grid: the first start, then the end, closing and
// payment day of each period.
int indiceNaTabulacao(Coluna coluna, int periodo)
{
    // Period 1 takes 4 for its start and 5, 6, 7 for the rest; period 2 takes 8, 9, 10. Later
    // starts get -1 and stay out of the order. Five periods would end at 19, just before the fixed
    // term's 20.
    if (coluna == PeriodosDeFaturamento::De)
        return periodo == 1 ? 4 : -1;
    return 5 + (periodo - 1) * 3 + (coluna - 1);
}

QByteArray latin1(const QString& texto)
{
    return texto.toLatin1();
}

// The words and the starts the grid fills: shown, never typed into.
void somenteExibido(QWidget& caixa)
{
    ScreenControls::setLocked(&caixa, true);
    ScreenControls::setTabStop(&caixa, false);
}

}  // namespace

ConPag::ConPag(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construir();
    definirTamanhoTwips(LarguraDaGrade + 300, TopoDosQuadros + AlturaDaGrade + 200);
    // The designed size is also the smallest, so it has to be set first.
    setMinimumSize(size());
    definirTitulo(QStringLiteral("Condição de Pagamento"));
    definirObjetoDeNegocio(m_conPag);
}

// Defined here, where PeriodosDeFaturamento is a complete type, as destroying m_periodos requires.
ConPag::~ConPag() = default;

void ConPag::construir()
{
    using T = TipoControle;
    // Both frames are placed at the same spot under the type list; they rely on being shown one at
    // a time.
    construirControles({
        {"Lbl0", T::Label, QStringLiteral("Código"), -1, {100, 400, 900, 255}},
        {"Cd_ConPag", T::TextBox, {}, 1, {EsquerdaDaGrade, 350, 1000, AlturaDoCampo}, QStringLiteral("PKA"), 7},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 2, {EsquerdaDaGrade + 1100, 350, 370, AlturaDoCampo}},
        {"Lbl1", T::Label, QStringLiteral("Tipo"), -1, {100, 800, 900, 255}},
        {"No_TipoFaturamento", T::ComboBox, {}, 3, {EsquerdaDaGrade, 750, 3600, AlturaDoCampo}},
        {"PicturePeriodo", T::Frame, {}, -1, {100, TopoDosQuadros, LarguraDaGrade, AlturaDaGrade}},
        {"PicturePrazoFixo", T::Frame, {}, -1, {100, TopoDosQuadros, 3600, 600}},
    });
    // The frames made above are the containers named by the controls of the next two calls, so
    // they come first.
    construirGrade();
    construirPrazoFixo();
    construirControles({{"ShapeFoco", T::ShapeFoco}});
    ordenarTabulacao();

    auto* tipo = controle<ComboBox>("No_TipoFaturamento");
    for (const auto& t : TiposDeFaturamento) {
        tipo->AddItem(QString::fromUtf8(t.texto));
        tipo->setItemData(tipo->NewIndex(), t.valor);
    }
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    ligar(buscar, &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click", &ConPag::cmdBuscarDadosPersistidos_Click);
    // Created before the type's click is connected, because that handler calls m_periodos for
    // types 1 and 2.
    m_periodos = std::make_unique<PeriodosDeFaturamento>(*this, [this] { return tipoDeFaturamento(); });
    // Set before the grid's reactions, so that they see the new type.
    ligar(tipo, &ComboBox::Click, "No_TipoFaturamento_Click", [this] { No_TipoFaturamento_Click(); });
    controle<QWidget>("PicturePeriodo")->hide();
    controle<QWidget>("PicturePrazoFixo")->hide();
}

void ConPag::construirGrade()
{
    using T = TipoControle;
    using P = PeriodosDeFaturamento;
    const char* quadro = "PicturePeriodo";
    construirControles({{"LblPeriodos", T::Label, QStringLiteral("Período(s)"), -1, {60, 120, 1000, 255}, {}, 0, quadro}});
    for (int c = 0; c < P::Colunas; ++c) {
        // Positions inside the frame count from its own left edge, which is at 100; taking 100 off
        // lines the first column up with the code box above.
        const int esquerda = EsquerdaDaGrade - 100 + c * LarguraDaColuna;
        construirControles({{"LblColuna", T::Label, QLatin1String(LegendasDasColunas[c]), -1,
                             {esquerda, 120, LarguraDaColuna - 120, 255}, {}, 0, quadro}});
    }
    // Periods count from 1, unlike columns: period 1 has its row at 420, period 2 at 810.
    for (int n = 1; n <= P::Periodos; ++n) {
        const int topo = 420 + (n - 1) * LinhaDaGrade;
        construirControles({{"LblPeriodo", T::Label, QStringLiteral("%1º").arg(n), -1, {300, topo + 30, 500, 255}, {}, 0,
                             quadro}});
        for (int c = 0; c < P::Colunas; ++c) {
            const auto coluna = static_cast<Coluna>(c);
            const int esquerda = EsquerdaDaGrade - 100 + c * LarguraDaColuna;
            // Held in locals because the control table takes bare pointers to the characters,
            // which must stay valid through the calls below.
            const QByteArray numero = latin1(P::nome(coluna, n));
            const QByteArray palavra = latin1(P::nome(coluna, n, true));
            construirControles({
                {numero.constData(), T::TextBox, {}, indiceNaTabulacao(coluna, n),
                 {esquerda, topo, LarguraDoNumero, AlturaDoCampo}, {}, 5, quadro},
                {palavra.constData(), T::TextBox, {}, -1,
                 {esquerda + LarguraDoNumero + 30, topo, LarguraDaPalavra, AlturaDoCampo}, {}, 0, quadro},
            });
            somenteExibido(*controle<QWidget>(palavra.constData()));
            // The first period's start remains open to typing; the later starts are display only,
            // matching their -1 in the tab order.
            if (coluna == P::De && n > 1)
                somenteExibido(*controle<QWidget>(numero.constData()));
        }
    }
}

void ConPag::construirPrazoFixo()
{
    using T = TipoControle;
    const char* quadro = "PicturePrazoFixo";
    construirControles({
        {"LblPrazo", T::Label, QStringLiteral("Prazo"), -1, {60, 180, 900, 255}, {}, 0, quadro},
        {"Qt_DiasPrazo", T::TextBox, {}, 20, {EsquerdaDaGrade - 100, 140, 800, AlturaDoCampo}, {}, 7, quadro},
        {"LblDias", T::Label, QStringLiteral("Dias"), -1, {EsquerdaDaGrade + 800, 180, 900, 255}, {}, 0, quadro},
    });
}

// The controls were built in several tables; the tab order runs over all.
void ConPag::ordenarTabulacao()
{
    // Labels, display-only boxes and whatever else has no index, a negative one or no focus policy
    // are left out. The stable sort keeps equal indexes in building order, and each control is
    // then chained to the one before it.
    std::vector<std::pair<int, QWidget*>> focaveis;
    for (QWidget* w : Controles()) {
        const auto indice = ScreenControls::tabIndex(w);
        if (indice && *indice >= 0 && w->focusPolicy() != Qt::NoFocus)
            focaveis.emplace_back(*indice, w);
    }
    std::stable_sort(focaveis.begin(), focaveis.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < focaveis.size(); ++i)
        setTabOrder(focaveis[i - 1].second, focaveis[i].second);
}

bool ConPag::Form_Load()
{
    semPropagarFalha([&] { m_conPag.setObBOSistema(&EditingContext::ObBOSistema()); });
    // Declared outside the guarded step, so that it keeps its default values if reading the rights
    // fails.
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        direitos = DireitosDeEdicao::doUsuario("FlMConPag_C", "FlMConPag_I", "FlMConPag_A", "FlMConPag_E",
                                               DireitosDeEdicao::SomenteUm);
    });
    return iniciarEdicao(direitos);
}

TextBox& ConPag::codigo() const
{
    return *controle<TextBox>("Cd_ConPag");
}

int ConPag::tipoDeFaturamento() const
{
    const auto* tipo = controle<ComboBox>("No_TipoFaturamento");
    // With nothing selected the index is -1, which ItemData is not asked about; it counts as type
    // 0.
    return tipo->ListIndex() < 0 ? 0 : tipo->ItemData(tipo->ListIndex());
}

// The frame of the type chosen; the grid's days read again under it, but
// while a record is copied in, when its copy ends.
void ConPag::No_TipoFaturamento_Click()
{
    QWidget* periodo = controle<QWidget>("PicturePeriodo");
    QWidget* prazo = controle<QWidget>("PicturePrazoFixo");
    // Both are hidden before one is shown, so a change of type never leaves two frames on top of
    // each other, and type 0 leaves the space empty.
    periodo->hide();
    prazo->hide();
    const int tipo = tipoDeFaturamento();
    if (tipo == 1 || tipo == 2) {
        periodo->show();
        m_periodos->reagirATodos();
    } else if (tipo == 3) {
        prazo->show();
    }
}

void ConPag::inicioDaCopiaDoRegistro()
{
    // Must be paired with terminarCopia: between the two calls the type and the days arrive one by
    // one, and the grid waits for the complete set.
    m_periodos->iniciarCopia();
}

void ConPag::fimDaCopiaDoRegistro()
{
    m_periodos->terminarCopia();
}

void ConPag::mObcihGerenciamentoFormulario_MudouAndamento()
{
    // The base class goes first, so the tests below see the code box in the state it leaves it in.
    // A hidden, disabled or read-only box does not get the focus.
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    TextBox& c = codigo();
    if (c.isVisible() && c.isEnabled() && !c.isReadOnly())
        c.setFocus();
}

// The term chosen in the search of the company's terms, read at once;
// nothing read when none was chosen. Altering goes on to the next control.
void ConPag::teclaDaTela(int& KeyAscii)
{
    buscarCodigoNoCampo(KeyAscii, *this, codigo(),
                        {.tabela = QStringLiteral("ConPag"),
                         .daEmpresa = true,
                         .seguir = BuscaDoCodigo::PelaTela,
                         .depois = [this](const QStringList&) { seguirOCodigoEscolhido(); }});
}

void ConPag::seguirOCodigoEscolhido()
{
    cmdBuscarDadosPersistidos_Click();
    // After the keystroke that asked for the search has been handled. The
    // look-up disables the code box of a record read, so a query stays on
    // the control the look-up moved to.
    QTimer::singleShot(0, this, [this] {
        const int32_t andamento = ObcihGerenciamentoFormulario()->No_Andamento();
        TextBox& c = codigo();
        if (andamento == Alteracao)
            focusNextChild();
        else if (andamento == Consulta && c.isEnabled())
            c.setFocus();
    });
}

void ConPag::cmdBuscarDadosPersistidos_Click()
{
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_conPag, false); });
}

// A day the record cannot hold (above 255) or a fixed term outside the
// small integers would be dropped by the copy into the record and stored
// as 0: refused before anything is written.
void ConPag::recusarForaDoLimite()
{
    using P = PeriodosDeFaturamento;
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    FalhasDeValidacao falhas;
    const auto conferir = [&](const QString& nome, double minimo, double maximo) {
        bool ok = false;
        const double valor = std::nearbyint(brasil.toDouble(controle<TextBox>(latin1(nome).constData())->Text(), &ok));
        falhas.se(ok && (valor < minimo || valor > maximo),
                  QStringLiteral(") Valor fora do limite permitido no campo ") + nome);
    };
    for (int c = 0; c < P::Colunas; ++c)
        for (int n = 1; n <= P::Periodos; ++n)
            conferir(P::nome(static_cast<Coluna>(c), n), 0, std::numeric_limits<uint8_t>::max());
    conferir(QStringLiteral("Qt_DiasPrazo"), std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    falhas.lancarSeHouver(Nome);
}

void ConPag::antesDeConcluir()
{
    const int32_t andamento = ObcihGerenciamentoFormulario()->No_Andamento();
    if (andamento == Inclusao || andamento == Alteracao)
        recusarForaDoLimite();
}
