/*
 * Builds and runs the user company's register screen: a header with code and name, a page of
 * person data and a scrolling page of options laid out from the table in OpcoesDaEmpresa. The
 * constructor creates the controls and then connects the events; Form_Load sets the rights, fills
 * the lists and shows the first page. A search runs with m_carregando raised, which keeps the city
 * handler from acting on a half-loaded record. The top of each option is kept in m_topoDaOpcao;
 * focus changes use it to move the scroll bar, and the scroll bar moves the panel.
 */
#include "EmpresaUsuaria.h"

#include "BOSistema.h"
#include "BuscaContaContabil.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "LegendaQueCabe.h"
#include "LoadCombo.h"
#include "MaskEdBox.h"
#include "OpcoesDaEmpresa.h"
#include "PessoaNaTela.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "Twips.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Nome labels failures in the screen's own handlers, Framework those in the record search.
const char* const Nome = "EmpresaUsuaria";
const char* const Framework = "EdicaoDeFormularios";
using enum cihGerenciamentoFormulario::Andamento;

// Sizes and positions are in twips, and so are the scroll bar's values; pixels come in only where
// a widget is moved or resized directly.
constexpr int Largura = 11880, Altura = 7200;
constexpr int TopoDasGuias = 1020;
// The first option's tab index: after the person data and the tab control.
constexpr int IndiceDaPrimeiraOpcao = 19;
constexpr int LarguraDaRolagem = 255;

const QString PadraoDoLimite = QStringLiteral("###,###,##0.00");

using OpcoesDaEmpresa::Tipo;
namespace op = OpcoesDaEmpresa;

// Rounded to the nearest whole number, halves to even.
int arredondar(double valor)
{
    // 2.5 gives 2 and 3.5 gives 4. This relies on the default floating-point rounding mode, which
    // nearbyint follows.
    return static_cast<int>(std::nearbyint(valor));
}

int twipsDe(int pixels)
{
    return pixels * Twips::PorPixel;
}

using PessoaNaTela::Campo;
using PessoaNaTela::topoDaLinha;

// The page "&Geral".
const Campo CamposGerais[] = {
    {"Lbl(2)", "Tipo", "No_TipoPessoa", TipoControle::ComboBox, 3, 120, 0, 1800},
    {"Lbl(3)", "CPF/CNPJ", "Cd_CgcCpf", TipoControle::MaskEdBox, 4, 2040, 0, 2400, 25},
    {"Lbl(13)", "Insc.Est/R.G", "Cd_IestRg", TipoControle::MaskEdBox, 6, 4560, 0, 2400, 25},
    {"Lbl(4)", "Fantasia", "Nm_Fantasia", TipoControle::TextBox, 7, 120, 1, 4800, 45},
    {"Lbl(5)", "Filiação/Contato", "Nm_Filiacao", TipoControle::TextBox, 8, 5040, 1, 5400, 60},
    {"Lbl(6)", "Telefone(s)", "Cd_Telefone", TipoControle::MaskEdBox, 9, 120, 2, 6600},
    {"Lbl(7)", "Data Fund/Nascim.", "Dt_FundNasc", TipoControle::MaskEdBox, 10, 6840, 2, 1500},
    {"Label1", "UF", "Cd_Uf", TipoControle::ComboBox, 11, 120, 3, 2400},
    {"Lbl(9)", "Cidade", "Cd_Cidade", TipoControle::ComboBox, 12, 2640, 3, 3840},
    {"Lbl(10)", "Logradouro", "Cd_Logradouro", TipoControle::TextBox, 13, 120, 4, 900},
    {"Lbl(11)", "Número", "No_Imovel", TipoControle::TextBox, 14, 5520, 4, 1100, 45},
    {"Lbl(12)", "Complemento", "Ds_Complemento", TipoControle::TextBox, 15, 6840, 4, 3600, 45},
    {"Lbl(8)", "Bairro", "Cd_Bairro", TipoControle::TextBox, 16, 120, 5, 900},
    {"LblCep", "Cep", "Cd_Ep", TipoControle::MaskEdBox, 17, 6840, 3, 1300},
};

// The account boxes with a chart-of-accounts picker, and the level-1 group it shows.
const struct {
    // Compared with the object name of the focused control at each key press, so it must match the
    // option's name exactly.
    const char* campo;
    // Handed to the picker as Cd_Nivel1Mostrar.
    uint8_t grupo;
} Contas[] = {
    {"Cd_ContaContJurosRecebidos", 3},
    {"Cd_ContaContAcreFatura", 3},
    {"Cd_ContaContDesFatura", 3},
    {"Cd_ContaPerdaEvaporacao", 4},
};

// Shown from the row and never written back: another computer's closing of
// a day or daily routine would otherwise be undone by a save.
const QStringList SomenteExibidos{QStringLiteral("Dt_UltimoFechamento"), QStringLiteral("Dt_InicialContEstoque"),
                                  QStringLiteral("Dt_UltimaRotinaDiaria"), QStringLiteral("Nm_Logradouro"),
                                  QStringLiteral("Nm_Bairro")};

// Options whose focus-out brings the active control into the window too.
const char* const RolamAoSair[] = {"Cd_GrupoClientePadrao",  "Ds_TextoFinalCF",
                                   "Ic_EmpresaPagaComissao", "Ic_PermitirSelecionarMuitosAbastecimentoNaBaixa",
                                   "Ic_UtilizaTransferenciaEmbalagem", "Qt_MaximaTransfEmbalagem",
                                   "Tx_ComissaoPadrao",      "Vl_ChequeMaior",
                                   "Vl_DespesaBoleta"};

// The position gives the number: item data 1 for the first entry up to 4 for the last. Reordering
// the entries would change what each number stands for.
const char* const EntradasDaTelaInicial[] = {"IDENTIFICAÇÃO DO TIPO", "IDENTIFICAÇÃO DO CLIENTE",
                                             "IDENTIFICAÇÃO DO VENDEDOR", "VENDA DE ITEM"};

// The caption followed by space-and-point pairs running to the control.
QString comPontilhado(const char* legenda)
{
    // The leader is a fixed 240 characters whatever the caption's length; the label shows only
    // what fits in its width.
    return QString::fromUtf8(legenda) + QStringLiteral(" .").repeated(120);
}

void adicionar(ComboBox& lista, const QString& texto, int itemData)
{
    lista.AddItem(texto);
    // NewIndex is the entry AddItem has just created, so nothing may be added between the two
    // calls.
    lista.setItemData(lista.NewIndex(), itemData);
}


BOSistema& sistema()
{
    return EditingContext::ObBOSistema();
}

QString empresaAtual()
{
    return QString::number(sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
}

double valorOuZero(const QString& texto)
{
    double valor = 0;
    // The result of lerNumero decides, so text that cannot be read counts as 0 whatever was left
    // in valor.
    return FormatoBR::lerNumero(texto, valor) ? valor : 0;
}

}  // namespace

EmpresaUsuaria::EmpresaUsuaria(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construirCabecalho();
    auto* guias = new TabbedPages(*this, QStringLiteral("SSTabForm"),
                                  QRect(60, TopoDasGuias, Largura - 120, Altura - TopoDasGuias - 600),
                                  TabbedPages::numeradas({QStringLiteral("&Geral"), QStringLiteral("Opções")}));
    // The tabs take their place in the tab order; no focus frame goes round them.
    guias->tabBar()->setObjectName(QStringLiteral("SSTabFormAbas"));
    // Falls between the last field of the first page, 17, and the first option, 19.
    guias->tabBar()->setProperty("TabIndex", 18);
    construirGeral();
    construirOpcoes();
    guias->nomearComoArranjo(QStringLiteral("PictureTab"));
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    // Connected only after both pages are built and their fixed lists filled: filling them calls
    // no handler, and the controls looked up by name already exist.
    ligarEventos();
    definirTamanhoTwips(Largura, Altura);
    // Its header and page stand where the table puts them: the screen grows, never shrinks.
    setMinimumSize(size());
    definirTitulo(QStringLiteral("Empresa Usuaria"));
    definirObjetoDeNegocio(m_empresa);
    definirSomenteExibicao(SomenteExibidos);
}

EmpresaUsuaria::~EmpresaUsuaria() = default;

void EmpresaUsuaria::construirCabecalho()
{
    using T = TipoControle;
    construirControles({
        {"Lbl(0)", T::Label, QStringLiteral("Código"), -1, {120, 120, 1200, 255}},
        {"Cd_Pessoa", T::TextBox, {}, 1, {120, 360, 1200, 315}, QStringLiteral("PKA"), 9},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 2, {1380, 330, 450, 375}},
        {"Lbl(1)", T::Label, QStringLiteral("Nome"), -1, {1950, 120, 1200, 255}},
        {"Nm_Pessoa", T::TextBox, {}, 5, {1950, 360, 6600, 315}, {}, 45},
        {"Linha", T::Frame, {}, -1, {60, 840, Largura - 120, 15}},
    });
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
}

void EmpresaUsuaria::construirGeral()
{
    // Each row of the table yields a caption and its control, both placed on the first page.
    for (const Campo& c : CamposGerais) {
        const auto [legenda, campo] = PessoaNaTela::definicoes(c, "PictureTab0", -1);
        construirControles({legenda, campo});
    }
    // The names beside the street and district codes, shown only.
    for (const auto& [nome, linha] : {std::pair{"Nm_Logradouro", 4}, std::pair{"Nm_Bairro", 5}}) {
        // The name starts at 1080, 60 after the 900-wide code box at 120, and ends at 5400, short
        // of the number's box at 5520. The added 240 leaves room for the caption line above.
        construirControles({{nome, TipoControle::TextBox, {}, -1, {1080, topoDaLinha(linha) + 240, 4320, 315}, {}, 0,
                             "PictureTab0"}});
        ScreenControls::setLocked(&texto(nome), true);
        ScreenControls::setTabStop(&texto(nome), false);
    }
    // The masks and the person types go into controls created by the loop above, so these calls
    // come last.
    PessoaNaTela::aplicarMascaras(*this);
    PessoaNaTela::preencherTipos(lista("No_TipoPessoa"));
}

void EmpresaUsuaria::construirOpcoes()
{
    QWidget* pagina = SSTabForm().widget(1);
    // Three widgets make the scrolling: this window clips, the panel inside it holds the rows at
    // their full height, and the bar beside it slides the panel up and down.
    m_janelaDasOpcoes = new QWidget(pagina);
    m_janelaDasOpcoes->setObjectName(QStringLiteral("PicContainerDeOpcoes"));
    m_painel = new QWidget(m_janelaDasOpcoes);
    m_painel->setObjectName(QStringLiteral("PicOpcoes"));
    m_painel->setGeometry(Twips::retangulo(0, 0, op::LarguraDoPainel, op::AlturaDoPainel));
    m_rolagem = new QScrollBar(Qt::Vertical, pagina);
    m_rolagem->setObjectName(QStringLiteral("VScrollPicOpcoes"));
    // The bar never takes the focus, so scrolling with the mouse leaves it on the option being
    // edited and does not set off the focus handlers, which would scroll back to that option.
    m_rolagem->setFocusPolicy(Qt::NoFocus);
    for (int linha = 0; linha < static_cast<int>(op::linhas().size()); ++linha)
        construirOpcao(linha);
    // This combo is itself one of the options, so its entries can be added only after the loop
    // that creates it.
    ComboBox& tela = lista("No_TipoTelaInicialDeVendas");
    for (int i = 0; i < 4; ++i)
        adicionar(tela, QString::fromUtf8(EntradasDaTelaInicial[i]), i + 1);
}

// Turns one row of the options table into a caption and a control at linha * AlturaDaLinha. The
// row's type decides the kind of control, its default width, its alignment and whether it can be
// edited.
void EmpresaUsuaria::construirOpcao(int linha)
{
    const op::Opcao& o = op::linhas()[linha];
    const int topo = linha * op::AlturaDaLinha;
    const QByteArray rotulo = QByteArray("lbl") + o.nome;
    const bool lista = o.tipo == Tipo::SimNao || o.tipo == Tipo::SimNaoUm || o.tipo == Tipo::Lista;
    const bool aDireita = o.tipo == Tipo::Numero || o.tipo == Tipo::DataExibida || o.tipo == Tipo::TextoADireita;
    const int larguraDoTipo = o.tipo == Tipo::Texto ? 3660 : lista ? 750 : o.tipo == Tipo::DataExibida ? 1000 : 900;
    // A width given in the table takes precedence; 0 there means the default of the type, such as
    // 3660 for a text or 750 for a list.
    const int largura = o.largura ? o.largura : larguraDoTipo;
    // Only this text gets a length of 200; the other options pass 0.
    const int maximo = QLatin1String(o.nome) == QLatin1String("Ds_TextoFinalCF") ? 200 : 0;
    construirControles({
        {rotulo.constData(), TipoControle::Label, comPontilhado(o.legenda), -1, {0, topo + 90, 7400, 255}, {}, 0,
         "PicOpcoes"},
        {o.nome, lista ? TipoControle::ComboBox : TipoControle::TextBox, {}, IndiceDaPrimeiraOpcao + linha,
         {op::EsquerdaDoControle, topo, largura, op::AlturaDoControle}, {}, maximo, "PicOpcoes"},
    });
    // The caption and the start of its leader fit the row.
    LegendaQueCabe::ajustar(*controle<QLabel>(rotulo.constData()), QString::fromUtf8(o.legenda) + QStringLiteral(" . ."));
    QWidget* w = controle<QWidget>(o.nome);
    // Kept in twips, like the scroll bar's value, so the two can be compared directly. Being in
    // this map is also what marks a control as an option when the focus handlers are connected.
    m_topoDaOpcao.insert(w, topo);
    if (auto* caixa = qobject_cast<TextBox*>(w); caixa && aDireita)
        caixa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // teclaDaTela casts the members of this set to TextBox. That holds because Numero is not one
    // of the list types, so its control is built as a text box.
    if (o.tipo == Tipo::Numero)
        m_numeros.insert(w);
    if (o.tipo == Tipo::DataExibida) {
        w->setEnabled(false);
        ScreenControls::setTabStop(w, false);
    }
    if (o.tipo == Tipo::SimNao || o.tipo == Tipo::SimNaoUm) {
        adicionar(*static_cast<ComboBox*>(w), QStringLiteral("NÃO"), 0);
        // SIM is -1 for SimNao and 1 for SimNaoUm, while NÃO is 0 for both; giving an option the
        // other type changes the number behind SIM.
        adicionar(*static_cast<ComboBox*>(w), QStringLiteral("SIM"), o.tipo == Tipo::SimNao ? -1 : 1);
    }
}

void EmpresaUsuaria::ligarEventos()
{
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &EmpresaUsuaria::cmdBuscarDadosPersistidos_Click);
    ligar(&lista("No_TipoPessoa"), &ComboBox::Click, "No_TipoPessoa_Click", &EmpresaUsuaria::No_TipoPessoa_Change);
    ligar(&lista("Cd_Uf"), &ComboBox::Click, "Cd_Uf_Click", &EmpresaUsuaria::Cd_Uf_Change);
    ligar(&lista("Cd_Cidade"), &ComboBox::Click, "Cd_Cidade_Click", &EmpresaUsuaria::Cd_Cidade_Change);
    ligar(&texto("Cd_Logradouro"), &QLineEdit::textChanged, "Cd_Logradouro_Change",
          &EmpresaUsuaria::Cd_Logradouro_Change);
    ligar(&texto("Cd_Bairro"), &QLineEdit::textChanged, "Cd_Bairro_Change", &EmpresaUsuaria::Cd_Bairro_Change);
    // The signal gives only the new page, so the lambda remembers the one before. Going from page
    // 0 to 1 passes 0 and stores 1; going back passes 1 and stores 0. It starts at 0, the page
    // Form_Load shows.
    ligar(&SSTabForm(), &TabbedPages::currentChanged, "SSTabForm_Click", [this, anterior = 0](int atual) mutable {
        SSTabForm_Click(std::exchange(anterior, atual));
    });
    ligar(m_rolagem, &QScrollBar::valueChanged, "VScrollPicOpcoes_Change", &EmpresaUsuaria::VScrollPicOpcoes_Change);
    ligarFocoDasOpcoes();
    TextBox& limite = texto("Vl_PadraoLimiteCreditoCliente");
    // These two handlers are a pair: entering the box blanks a zero, and leaving it writes the
    // amount back formatted.
    ligar(&limite, GotFocus, "Vl_PadraoLimiteCreditoCliente_GotFocus", [this, &limite] { limiteAoEntrar(limite); });
    ligar(&limite, LostFocus, "Vl_PadraoLimiteCreditoCliente_LostFocus", [this, &limite] { limiteAoSair(limite); });
    ligar(controle<QWidget>("Cd_CgcCpf"), LostFocus, "Cd_CgcCpf_LostFocus", &EmpresaUsuaria::Cd_CgcCpf_LostFocus);
}

// A control of the first page shows that page; an option coming in, or
// one of some leaving, is brought into the window.
void EmpresaUsuaria::ligarFocoDasOpcoes()
{
    // Connected on the screen rather than on one control; the parent of the focused control tells
    // whether it belongs to the first page.
    ligar(this, GotFocus, "Form_GotFocus", [this](QWidget& w) {
        if (w.parentWidget() == SSTabForm().widget(0))
            SSTabForm().setCurrentIndex(0);
    });
    // Controls that are not in the map, such as those of the header and the first page, are passed
    // over.
    for (QWidget* w : Controles())
        if (m_topoDaOpcao.contains(w))
            ligar(w, GotFocus, w->objectName().toLatin1() + "_GotFocus",
                  [this](QWidget& opcao) { trazerParaAJanela(opcao); });
    for (const char* nome : RolamAoSair)
        if (m_topoDaOpcao.contains(controle<QWidget>(nome)))
            ligar(controle<QWidget>(nome), LostFocus, QByteArray(nome) + "_LostFocus",
                  [this](QWidget& opcao) { trazerParaAJanela(opcao); });
}

// ---- load ----

bool EmpresaUsuaria::Form_Load()
{
    semPropagarFalha([&] { m_empresa.setObBOSistema(&sistema()); });
    // Declared outside the guarded lambda, so definirDireitos still gets a default-built value if
    // the lookup does not complete.
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        direitos = DireitosDeEdicao::doUsuario("FlCUsuarios_C", "FlCUsuarios_I", "FlCUsuarios_A", "FlCUsuarios_E",
                                               DireitosDeEdicao::SomenteUm);
    });
    // When the rights are refused the load ends here, before the key filter, the lists and the
    // editing cycle.
    if (!definirDireitos(direitos))
        return false;
    instalarFiltroDeTeclas();
    ligarControles();
    iniciarCiclo();
    semPropagarFalha([&] { carregarListas(); });
    FacadeForm::LimparFormulario(*this);
    semPropagarFalha([&] { prepararPainel(); });
    SSTabForm().setCurrentIndex(0);
    // Called by hand because setCurrentIndex emits nothing when page 0 is already current. Passing
    // 1 as the page left disables and hides the options, so the screen opens with only the first
    // page active.
    SSTabForm_Click(1);
    return true;
}

void EmpresaUsuaria::carregarListas()
{
    for (const char* nome : {"Cd_Uf", "Cd_GrupoClientePadrao"}) {
        ComboBox& combo = lista(nome);
        LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), combo, QString());
        // Starts on the first entry instead of on none.
        combo.setListIndex(0);
    }
}

void EmpresaUsuaria::prepararPainel()
{
    // The panel returns to the top, and Form_Resize then sets the bar's size and range. A single
    // step of the bar moves one row, a page step two.
    m_painel->move(0, 0);
    Form_Resize();
    m_rolagem->setSingleStep(op::AlturaDaLinha);
    m_rolagem->setPageStep(2 * op::AlturaDaLinha);
}

void EmpresaUsuaria::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    Form_Resize();
}

// In twips: the tabs fill the screen 600 above its bottom; the options
// window shows a whole number of rows; the scroll reaches the panel's end.
void EmpresaUsuaria::Form_Resize()
{
    // A resize can arrive before the options page is built; without this test the code below would
    // use widgets that do not exist yet.
    if (!m_janelaDasOpcoes)
        return;
    const int altura = twipsDe(height());
    const int largura = twipsDe(width());
    TabbedPages& guias = SSTabForm();
    const int topo = twipsDe(guias.y());
    // At the design height this is 7200 - 1020 - 600 = 5580.
    const int alturaDasGuias = altura - topo - 600;
    semPropagarFalha([&] { guias.resize(Twips::pixels(largura - 120), Twips::pixels(alturaDasGuias)); });
    // Kept for trazerParaAJanela, which needs the visible height. At the design height 7200 - 1020
    // - 1200 = 4980 is rounded to the nearest whole number of rows, so it may come out slightly
    // above or below that.
    m_alturaDaJanela = op::AlturaDaLinha * arredondar((altura - topo - 1200) / double(op::AlturaDaLinha));
    // At the design width this is 11880 - 240 - 255 = 11385, with the bar placed right after it.
    const int larguraDaJanela = largura - 240 - LarguraDaRolagem;
    semPropagarFalha([&] {
        m_janelaDasOpcoes->setGeometry(Twips::retangulo(0, 0, larguraDaJanela, m_alturaDaJanela));
        m_rolagem->setGeometry(Twips::retangulo(larguraDaJanela, 0, LarguraDaRolagem, m_alturaDaJanela));
        const int maximo = op::AlturaDaLinha
                           * arredondar((op::AlturaDoPainel - alturaDasGuias + 700) / double(op::AlturaDaLinha));
        // The maximum passes through 16 bits, so a panel tall enough to push it above 32767 twips
        // would not fit. When the tabs are taller than the panel the maximum is negative, and Qt
        // then keeps 0 as the only value.
        m_rolagem->setRange(0, static_cast<int16_t>(maximo));
        // Only the width follows the screen; the height stays that of all the rows.
        m_painel->resize(Twips::pixels(largura), m_painel->height());
    });
}

// ---- state ----

void EmpresaUsuaria::mObcihGerenciamentoFormulario_MudouAndamento()
{
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    // The flag is true only while a new record is being included, and this runs after the base
    // class has handled the change of state.
    PessoaNaTela::liberarTipoEDocumento(*this, andamento() == Inclusao, "Cd_Pessoa");
}

// ---- search and conclusion ----

void EmpresaUsuaria::cmdBuscarDadosPersistidos_Click()
{
    // Raised for the length of the search: filling the city combo would otherwise make
    // Cd_Cidade_Change show an address while the record is still arriving.
    m_carregando = true;
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_empresa, false); });
    m_carregando = false;
}


void EmpresaUsuaria::Imprimir()
{
    Relogio::atual().cederInterface();
}

// ---- keys ----

void EmpresaUsuaria::teclaDaTela(int& KeyAscii)
{
    QWidget* foco = QApplication::focusWidget();
    // A KeyAscii of 0 is a key already consumed, so there is nothing left to handle.
    if (!foco || KeyAscii == 0)
        return;
    const QString nome = foco->objectName();
    // Not an else of the tests below: a numeric option may also have a search of its own, and it
    // then sees KeyAscii as the limit left it.
    if (m_numeros.contains(foco))
        limitarNumero(*static_cast<TextBox*>(foco), KeyAscii);
    if (nome == QLatin1String("Cd_Pessoa"))
        Cd_Pessoa_KeyPress(KeyAscii);
    else if (nome == QLatin1String("Cd_Logradouro"))
        enderecoKeyPress(texto("Cd_Logradouro"), "Logradouro", KeyAscii);
    else if (nome == QLatin1String("Cd_Bairro"))
        enderecoKeyPress(texto("Cd_Bairro"), "Bairro", KeyAscii);
    // The account boxes share one handler and differ only in the group passed to the picker.
    for (const auto& c : Contas)
        if (nome == QLatin1String(c.campo))
            contaKeyPress(texto(c.campo), c.grupo, KeyAscii);
}

// Six characters typed at most; a longer stored value is still shown whole.
void EmpresaUsuaria::limitarNumero(const TextBox& campo, int& KeyAscii)
{
    constexpr int MaximoDigitado = 6;
    // The selected text does not count, since the key replaces it: with six characters and two
    // selected the key passes, with none selected it is dropped. Codes below the space, such as
    // Backspace, pass at any length.
    if (KeyAscii >= ' ' && campo.Text().size() - campo.selectedText().size() >= MaximoDigitado)
        KeyAscii = 0;
}

void EmpresaUsuaria::Cd_Pessoa_KeyPress(int& KeyAscii)
{
    // Once a code is chosen the record is read at once through the same method as the search
    // button, so both ways in share the m_carregando handling.
    buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Pessoa"),
                        {.tabela = QStringLiteral("EmpresaUsuaria"),
                         .daEmpresa = true,
                         .seguir = BuscaDoCodigo::PeloAndamento,
                         .depois = [this](const QStringList&) { cmdBuscarDadosPersistidos_Click(); }});
}

void EmpresaUsuaria::enderecoKeyPress(TextBox& campo, const char* tabela, int& KeyAscii)
{
    PessoaNaTela::teclaDoEndereco(*this, Nome, campo, tabela, KeyAscii);
}

void EmpresaUsuaria::contaKeyPress(TextBox& campo, uint8_t grupo, int& KeyAscii)
{
    // Replaces the table search by the chart-of-accounts picker, which runs modally and is limited
    // to the group given. The lambda holds a copy of grupo, so it does not depend on the caller's
    // variable.
    buscarCodigoNoCampo(KeyAscii, *this, campo, {.escolher = [this, grupo] {
                            BuscaContaContabil picker(sistema(), EditingContext::gravador(), this);
                            picker.Cd_Nivel1Mostrar = grupo;
                            picker.MostrarModal();
                            // An account of 0 means that nothing was picked, and the empty list
                            // reports that.
                            return picker.Cd_ContaContabil != 0 ? QStringList{QString::number(picker.Cd_ContaContabil)}
                                                                : QStringList();
                        }});
}

// ---- person type, state, city, street and district ----

void EmpresaUsuaria::No_TipoPessoa_Change()
{
    PessoaNaTela::mostrarTipoDePessoa(*this, PessoaNaTela::itemEscolhido(lista("No_TipoPessoa")));
}

void EmpresaUsuaria::Cd_CgcCpf_LostFocus()
{
    const QString documento = controle<MaskEdBox>("Cd_CgcCpf")->Text();
    // Only a new record with something typed goes on; a blank box or a record already stored costs
    // no connection.
    if (andamento() != Inclusao || documento.trimmed().isEmpty())
        return;
    const QString rotulo = QLatin1String(Nome) + QStringLiteral(".Cd_CgcCpf_LostFocus");
    HandlerFailure::guardar(Nome, "Cd_CgcCpf_LostFocus", [&] {
        // The connection is opened before the document and the current company's code are put in
        // the record, and closed explicitly once both are set. An exception in between skips that
        // closing call and leaves the rest to the object's destructor.
        ConexaoAberta conexao(sistema().ObVO(), rotulo);
        m_empresa.ObVO().Cd_CgcCpf = documento;
        m_empresa.ObVO().setCd_PessoaUsuaria(empresaAtual().toInt());
        conexao.fechar();
    });
}

void EmpresaUsuaria::Cd_Uf_Change()
{
    // Does not look at m_carregando, so the cities are also loaded when a search sets the state.
    HandlerFailure::guardar(Nome, "Cd_Uf_Click", [&] { PessoaNaTela::carregarCidades(*this); });
}

void EmpresaUsuaria::Cd_Cidade_Change()
{
    // The street and district of a record being loaded come with the record itself, so the city's
    // address is not shown over them.
    if (m_carregando)
        return;
    HandlerFailure::guardar(Nome, "Cd_Cidade_Click", [&] {
        PessoaNaTela::mostrarEnderecoDaCidade(*this, m_empresa.ObVO().Cd_Logradouro(), m_empresa.ObVO().Cd_Bairro());
    });
}

void EmpresaUsuaria::Cd_Logradouro_Change()
{
    // Runs at each change of the code, whether typed, picked or set by a loaded record.
    PessoaNaTela::mostrarLogradouro(*this, m_empresa);
}

void EmpresaUsuaria::Cd_Bairro_Change()
{
    PessoaNaTela::mostrarBairro(*this, m_empresa);
}

// ---- pages, focus and scrolling ----

// Only the shown page's controls can take the focus.
void EmpresaUsuaria::SSTabForm_Click(int anterior)
{
    HandlerFailure::guardar(Nome, "SSTabForm_Click", [&] {
        TabbedPages& guias = SSTabForm();
        const int atual = guias.currentIndex();
        // The page left is disabled before the current one is enabled, so if both are the same
        // page it ends up enabled. In the reverse order it would be left unusable.
        guias.widget(anterior)->setEnabled(false);
        guias.widget(atual)->setEnabled(true);
        guias.widget(0)->setVisible(atual == 0);
        guias.widget(1)->setVisible(atual == 1);
    });
}

void EmpresaUsuaria::trazerParaAJanela(QWidget& controle)
{
    semPropagarFalha([&] {
        // Scrolls just enough to show the option's whole row, and not at all when it is already in
        // view. With rows of 400 and a window of 4800, an option at 6000 seen from scroll 0 ends
        // at 6400, so the bar goes to 6000 - 4800 + 400 = 1600 and the row sits at the bottom.
        // From there an option at 800 lies above the window, and the bar goes to 800.
        const int topo = m_topoDaOpcao.value(&controle);
        // The panel's top in twips: zero or negative, since the panel moves up as the bar's value
        // grows.
        const int painel = -m_rolagem->value();
        if (topo + op::AlturaDaLinha > m_alturaDaJanela - painel)
            m_rolagem->setValue(topo - m_alturaDaJanela + op::AlturaDaLinha);
        else if (topo < m_rolagem->value())
            m_rolagem->setValue(topo);
    });
}

void EmpresaUsuaria::VScrollPicOpcoes_Change()
{
    // The bar counts twips and the panel moves in pixels. Scrolling down gives a negative top,
    // which lifts the panel behind the window.
    const int topo = Twips::pixels(-m_rolagem->value());
    if (m_painel->y() != topo)
        m_painel->move(0, topo);
}

void EmpresaUsuaria::limiteAoEntrar(TextBox& campo)
{
    double valor = 0;
    if (!FormatoBR::lerNumero(campo.Text(), valor))
        campo.setText(QStringLiteral("0"));
    // With valor at 0 the box is emptied, so typing starts in a blank field instead of next to a
    // zero.
    if (valor == 0)
        campo.setText(QString());
}

void EmpresaUsuaria::limiteAoSair(TextBox& campo)
{
    // A box left blank comes back as a formatted zero, which undoes the blanking done on entry.
    campo.setText(FormatoBR::numero(valorOuZero(campo.Text()), PadraoDoLimite));
}

// This and the next accessor dereference the result, so the name must be that of an existing
// control of the right type.
TextBox& EmpresaUsuaria::texto(const char* nome) const { return *controle<TextBox>(nome); }
ComboBox& EmpresaUsuaria::lista(const char* nome) const { return *controle<ComboBox>(nome); }
// Found by object name at each call, so it can be used only after the constructor has created the
// tabs.
TabbedPages& EmpresaUsuaria::SSTabForm() const { return *findChild<TabbedPages*>(QStringLiteral("SSTabForm")); }
