/*
 * Gathers coupon items through a set of filters, lets the user collect some of them in a second
 * grid, and issues one outgoing invoice from that choice. A search sends the filter boxes to
 * BOCupomFiscal and fills the upper grid; the arrow buttons move rows between the grids, and the
 * rows themselves hold the choice. Issuing takes the dispensing codes from the last column of the
 * lower grid and passes them to BONotaSaida inside a transaction. After the commit the screen is
 * cleared and the new invoice opens in a NotaSaida window. Form_Load must run before a search,
 * since it creates m_cupom.
 */
#include "NotaFiscalDeCupom.h"

#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BONotaSaida.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "Data.h"
#include "EditingContext.h"
#include "Erro.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FiltroDeTeclas.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "MainWindowEditing.h"
#include "MaskEdBox.h"
#include "ModuleVarnelo.h"
#include "NotaSaida.h"
#include "Recordset.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "TransacaoAberta.h"
#include "VOCliente.h"
#include "VOEmpresaUsuaria.h"
#include "VOProduto.h"
#include "VOSistema.h"
#include "Variant.h"
#include "cihGerenciamentoFormulario.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <cmath>

namespace {

const char* const Nome = "NotaFiscalDeCupom";
using enum cihGerenciamentoFormulario::Andamento;
// Positions counted from 0 in Formato, whose first column has no heading: Imp is 1, Total is 7 and
// Abastecimento is 8. A column added or moved there must be followed here, in Larguras and in the
// cells built for a search row.
constexpr int ColunaTotal = 7, ColunaAbastecimento = 8;

const QString Formato = QStringLiteral("|>Imp |>Data |>Cupom |<Produto |>Litros |>Preco |>Total|>Abastecimento");
// One width for each of the nine columns. The 0 at either end keeps the untitled first column and
// the dispensing code out of sight, while their text stays readable through TextMatrix.
const QList<int> Larguras = {0, 500, 850, 850, 2790, 900, 900, 900, 0};
const QString Moeda = QStringLiteral("###,###,##0.00");
// The ten positions of the ##/##/#### mask with no digit typed. It does not parse as a date, so
// dataDoFiltro turns it into Data::zero().
const QString DataVazia = QStringLiteral("  /  /    ");

BOSistema& sistema()
{
    return EditingContext::ObBOSistema();
}

int32_t empresa()
{
    return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

QString rotulo(const char* handler)
{
    return QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(handler);
}

void aviso(const QString& mensagem, const QString& titulo, IconeMsgBox icone)
{
    CaixaMensagem::atual().mostrar(mensagem, titulo, vbOKOnly, icone);
}

QString tituloDoPrograma()
{
    return ModuleVarnelo::TituloAplicacao;
}

// A filter's text as a number, 0 when it does not read as one.
double numeroDoFiltro(const QString& texto)
{
    double valor = 0;
    return FormatoBR::lerNumero(texto.trimmed(), valor) ? valor : 0;
}

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: 2.5 gives 2 and 3.5 gives 4. Text that is not a number gives 0.
int32_t inteiroDoFiltro(const QString& texto)
{
    return static_cast<int32_t>(std::nearbyint(numeroDoFiltro(texto)));
}

// A blank mask, a half-typed date or an impossible day such as 31/02 gives Data::zero() instead of
// an error.
QDateTime dataDoFiltro(const QString& texto)
{
    const QDate dia = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return dia.isValid() ? Data::civil(dia) : Data::zero();
}

// Serves the name lookups, which run at each change of a code box; the search and the issue read
// those boxes with inteiroDoFiltro instead.
int32_t codigoDigitado(const QString& texto)
{
    return static_cast<int32_t>(std::nearbyint(TextoNumerico::numeroInicial(texto)));
}

// The cells of one row of a grid, joined as a row is added.
QString linhaDa(const FlexGrid& grade, int linha)
{
    // The columns of width 0 are copied too, so the dispensing code travels with its row from one
    // grid to the other.
    QStringList celulas;
    for (int coluna = 0; coluna < grade.Cols(); ++coluna)
        celulas << grade.TextMatrix(linha, coluna);
    return celulas.join(QLatin1Char('\t'));
}

// Row 0 is the header, so reading starts at 1 and a grid with no items gives an empty set.
QSet<QString> abastecimentosDa(const FlexGrid& grade)
{
    QSet<QString> codigos;
    for (int linha = 1; linha < grade.Rows(); ++linha)
        codigos.insert(grade.TextMatrix(linha, ColunaAbastecimento));
    return codigos;
}

}  // namespace

// The controls are built before ligarEventos, which finds them by name. The minimum size is taken
// after the size in twips is set, so the window can grow but not shrink below its layout.
NotaFiscalDeCupom::NotaFiscalDeCupom(QWidget* pai) : EditingScreen(pai, SemCopiaDoAndamento)
{
    setObjectName(QLatin1String(Nome));
    construirPesquisa();
    construirNotaFiscal();
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    definirTamanhoTwips(8520, 8100);
    setMinimumSize(size());
    definirTitulo(QStringLiteral("Nota de Cupom"));
    ligarEventos();
}

// Defined here, where BOCupomFiscal.h is included, because destroying a unique_ptr needs the
// complete type it points to.
NotaFiscalDeCupom::~NotaFiscalDeCupom() = default;

// ---- controls ----

void NotaFiscalDeCupom::construirPesquisa()
{
    using T = TipoControle;
    const char* const em = "FramePesquisa";
    // The two arrow buttons name no parent frame and sit between the two frames: this one ends at
    // 60 + 4260 = 4320, the buttons run from 4380 to 4815, and the invoice frame starts at 4860.
    // Positions inside a frame count from that frame's own corner.
    construirControles({
        {"FramePesquisa", T::Frame, QStringLiteral("Pesquisa Cupom"), -1, {120, 60, 8280, 4260}},
        {"Lbl(0)", T::Label, QStringLiteral("Cliente"), -1, {120, 240, 900, 255}, {}, 0, em},
        {"Cd_Cliente", T::TextBox, {}, 1, {120, 480, 900, 315}, {}, 6, em},
        {"Nm_Cliente", T::TextBox, {}, 30, {1080, 480, 2940, 315}, {}, 0, em},
        {"Lbl(1)", T::Label, QStringLiteral("Produto"), -1, {4200, 240, 900, 255}, {}, 0, em},
        {"Cd_Produto", T::TextBox, {}, 2, {4200, 480, 900, 315}, {}, 6, em},
        {"Nm_Produto", T::TextBox, {}, 31, {5160, 480, 2940, 315}, {}, 0, em},
        {"Lbl(2)", T::Label, QStringLiteral("Forma Pagamento"), -1, {120, 900, 2400, 255}, {}, 0, em},
        {"Cd_TipoRecebimento", T::ComboBox, {}, 3, {120, 1140, 2400, 315}, {}, 0, em},
        {"Lbl(3)", T::Label, QStringLiteral("Quant.Itens"), -1, {2640, 900, 1000, 255}, {}, 0, em},
        {"Qt_Itens", T::TextBox, {}, 4, {2640, 1140, 1000, 315}, {}, 4, em},
        {"Lbl(4)", T::Label, QStringLiteral("Quantidade Entre"), -1, {3780, 900, 1800, 255}, {}, 0, em},
        {"Qt_UnidadeInicial", T::TextBox, {}, 5, {3780, 1140, 1000, 315}, {}, 12, em},
        {"Lbl(5)", T::Label, QStringLiteral("e"), -1, {4830, 1170, 150, 255}, {}, 0, em},
        {"Qt_UnidadeFinal", T::TextBox, {}, 6, {5010, 1140, 1000, 315}, {}, 12, em},
        {"Lbl(6)", T::Label, QStringLiteral("Preço"), -1, {6180, 900, 1200, 255}, {}, 0, em},
        {"Vl_UnitVenda", T::TextBox, {}, 7, {6180, 1140, 1200, 315}, {}, 12, em},
        {"Lbl(7)", T::Label, QStringLiteral("Data Emissão Entre"), -1, {120, 1560, 2000, 255}, {}, 0, em},
        {"Dt_EmissaoInicial", T::MaskEdBox, {}, 8, {120, 1800, 1300, 315}, {}, 0, em},
        {"Lbl(8)", T::Label, QStringLiteral("e"), -1, {1470, 1830, 150, 255}, {}, 0, em},
        {"Dt_EmissaoFinal", T::MaskEdBox, {}, 9, {1650, 1800, 1300, 315}, {}, 0, em},
        {"cmdBuscar", T::CommandButton, {}, 10, {7500, 1740, 600, 435}, {}, 0, em},
        {"Lbl(9)", T::Label, QStringLiteral("Itens disponíveis"), -1, {120, 2220, 3000, 255}, {}, 0, em},
        {"GridItensDisponiveis", T::FlexGrid, {}, 11, {120, 2460, 8040, 1680}, {}, 0, em},
        {"cmdSelecionar", T::CommandButton, {}, 12, {3540, 4380, 600, 435}},
        {"cmdExcluirDaSelecao", T::CommandButton, {}, 13, {4380, 4380, 600, 435}},
    });
    for (const char* nome : {"Dt_EmissaoInicial", "Dt_EmissaoFinal"}) {
        auto* data = controle<MaskEdBox>(nome);
        data->setMask(QStringLiteral("##/##/####"));
        data->setText(DataVazia);
    }
    const struct {
        const char* nome;
        QStyle::StandardPixmap figura;
        const char* dica;
    } botoes[] = {
        {"cmdBuscar", QStyle::SP_FileDialogContentsView, "Buscar itens disponíveis utilizando filtros acima"},
        {"cmdSelecionar", QStyle::SP_ArrowDown, "Incluir item na seleção"},
        {"cmdExcluirDaSelecao", QStyle::SP_ArrowUp, "Excluir item da seleção"},
    };
    for (const auto& b : botoes) {
        auto* botao = controle<QPushButton>(b.nome);
        botao->setIcon(style()->standardIcon(b.figura));
        // The tips are narrow literals with accented letters, so they are decoded as UTF-8.
        botao->setToolTip(QString::fromUtf8(b.dica));
    }
}

void NotaFiscalDeCupom::construirNotaFiscal()
{
    using T = TipoControle;
    const char* const em = "FrameNotaFiscal";
    // The tab order goes on from the search part, which ends at 13: the grid is 14, the customer
    // 15 and the issue button 16. The boxes filled by the screen take 30 to 33 across both frames,
    // away from that sequence.
    construirControles({
        {"FrameNotaFiscal", T::Frame, QStringLiteral("Nota Fiscal"), -1, {120, 4860, 8280, 3060}},
        {"Lbl(10)", T::Label, QStringLiteral("Itens Selecionados"), -1, {120, 240, 3000, 255}, {}, 0, em},
        {"GridSelecionados", T::FlexGrid, {}, 14, {120, 480, 8040, 1680}, {}, 0, em},
        {"Lbl(11)", T::Label, QStringLiteral("Cliente"), -1, {120, 2280, 900, 255}, {}, 0, em},
        {"Cd_ClienteNF", T::TextBox, {}, 15, {120, 2520, 900, 315}, {}, 6, em},
        {"Nm_ClienteNF", T::TextBox, {}, 32, {1080, 2520, 3300, 315}, {}, 0, em},
        {"Lbl(12)", T::Label, QStringLiteral("Total dos produtos"), -1, {4500, 2280, 1700, 255}, {}, 0, em},
        {"Vl_TotalProdutos", T::TextBox, {}, 33, {4500, 2520, 1500, 315}, {}, 0, em},
        {"cmdIncluirNotaFiscal", T::CommandButton, QStringLiteral("&Inserir Nota Fiscal"), 16,
         {6180, 2460, 1980, 435}, {}, 0, em},
    });
    controle<QPushButton>("cmdIncluirNotaFiscal")->setToolTip(QStringLiteral("Inserir nota fiscal com os itens selecionados"));
    texto("Vl_TotalProdutos").setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Tab leaves a grid; the arrows move within it.
    for (FlexGrid* grade : {&GridItensDisponiveis(), &GridSelecionados()}) {
        grade->setTabKeyNavigation(false);
        // mover works on the grid's single current row, so the selection shows one whole row and
        // never several.
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // Filled by the screen alone: no focus from Tab or Enter.
    for (const char* nome : {"Nm_Cliente", "Nm_Produto", "Nm_ClienteNF", "Vl_TotalProdutos"}) {
        ScreenControls::setLocked(controle<QWidget>(nome), true);
        ScreenControls::setTabStop(controle<QWidget>(nome), false);
    }
}

void NotaFiscalDeCupom::ligarEventos()
{
    // textChanged also fires when code sets the text, unlike textEdited. A code brought by the
    // search window therefore gets its name without further calls, and clearing a filled code box
    // runs the lookup as well.
    ligar(&texto("Cd_Cliente"), &QLineEdit::textChanged, "Cd_Cliente_Change",
          [this] { nomeDoCliente("Cd_Cliente", "Nm_Cliente"); });
    ligar(&texto("Cd_ClienteNF"), &QLineEdit::textChanged, "Cd_ClienteNF_Change",
          [this] { nomeDoCliente("Cd_ClienteNF", "Nm_ClienteNF"); });
    ligar(&texto("Cd_Produto"), &QLineEdit::textChanged, "Cd_Produto_Change", &NotaFiscalDeCupom::nomeDoProduto);
    const std::pair<const char*, void (NotaFiscalDeCupom::*)()> botoes[] = {
        {"cmdBuscar", &NotaFiscalDeCupom::cmdBuscar_Click},
        {"cmdSelecionar", &NotaFiscalDeCupom::cmdSelecionar_Click},
        {"cmdExcluirDaSelecao", &NotaFiscalDeCupom::cmdExcluirDaSelecao_Click},
        {"cmdIncluirNotaFiscal", &NotaFiscalDeCupom::cmdIncluirNotaFiscal_Click},
    };
    for (const auto& [nome, membro] : botoes)
        ligar(controle<QPushButton>(nome), &QPushButton::clicked, nome, membro);
    for (const char* nome : {"Cd_Cliente", "Cd_ClienteNF"})
        ligarBuscaPelaInterrogacao(&texto(nome), [this](QWidget& codigo) {
            // The downcast holds because this search is bound to TextBox controls alone, here and
            // for the product below.
            buscarPelaTecla(static_cast<TextBox&>(codigo), QStringLiteral("Pessoa"), QString());
        });
    ligarBuscaPelaInterrogacao(&texto("Cd_Produto"), [this](QWidget& codigo) {
        // Products are limited to the current company. The condition is built when the key is
        // pressed, so it follows the company in force at that moment.
        buscarPelaTecla(static_cast<TextBox&>(codigo), QStringLiteral("Produto"),
                        QStringLiteral("Produto.Cd_PessoaUsuaria = ") + QString::number(empresa()));
    });
}

TextBox& NotaFiscalDeCupom::texto(const char* nome) const
{
    // The pointer is dereferenced unchecked: the name must be that of a TextBox already built by
    // one of the two construir methods.
    return *controle<TextBox>(nome);
}

FlexGrid& NotaFiscalDeCupom::GridItensDisponiveis() const
{
    return *controle<FlexGrid>("GridItensDisponiveis");
}

FlexGrid& NotaFiscalDeCupom::GridSelecionados() const
{
    return *controle<FlexGrid>("GridSelecionados");
}

// ---- load ----

// Opened only for a user who may include an outgoing invoice, as the
// invoice it issues; no edit command is offered to the toolbar.
bool NotaFiscalDeCupom::Form_Load()
{
    // The steps are guarded one by one, so that a failure in one, such as loading the combo, does
    // not keep the later ones from running.
    semPropagarFalha([&] {
        m_cupom = std::make_unique<BOCupomFiscal>();
        m_cupom->setObBOSistema(&sistema());
    });
    DireitosDeEdicao direitos;
    // The inclusion right is the one asked for; the other three are passed as null. If the query
    // fails, direitos keeps its default value and definirDireitos decides on that.
    semPropagarFalha([&] { direitos = DireitosDeEdicao::doUsuario(nullptr, "FlMNotaSaida_I", nullptr, nullptr); });
    if (!definirDireitos(direitos))
        return false;
    // Cleared only after definirDireitos has judged the right, which is needed to open the screen.
    // Issuing goes through its own button and does not depend on this flag.
    ObcihGerenciamentoFormulario()->Ic_PermitirInclusao = false;
    setKeyPreview(true);
    semPropagarFalha([&] { ligarControles(); });
    semPropagarFalha([&] { iniciarCiclo(); });
    semPropagarFalha([&] {
        LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(),
                                   *controle<ComboBox>("Cd_TipoRecebimento"), QString());
    });
    // Both grids need their header before the first click, because the loops over their rows start
    // at 1.
    semPropagarFalha([&] { ConfigurarGridSelecionados(); });
    semPropagarFalha([&] { ConfigurarGridCuponsDisponiveis(); });
    semPropagarFalha([&] { ConfiguraCorDeFundo(); });
    return true;
}

// ---- grids ----

namespace {

// Serves both to set a grid up and to empty it: cutting it to one row leaves the header alone. The
// widths come last, once the format string has laid out the columns.
void configurar(FlexGrid& grade)
{
    grade.clear();
    grade.setRows(1);
    grade.setFormatString(Formato);
    for (int coluna = 0; coluna < Larguras.size(); ++coluna)
        grade.setColWidth(coluna, Larguras[coluna]);
}

// Adds the procedure's name to the error's source and throws it on as an Erro, whatever type was
// caught. Nested calls each add theirs, so a failure while the upper grid is being set up inside a
// load names both procedures.
template <class F> void relancando(const char* procedimento, F&& corpo)
{
    try {
        corpo();
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> , vexo.") + QLatin1String(procedimento) + QStringLiteral(", "));
        throw e;
    }
}

}  // namespace

void NotaFiscalDeCupom::ConfigurarGridCuponsDisponiveis()
{
    relancando("ConfigurarGridCuponsDisponiveis", [&] {
        ConfiguraCorDeFundo();
        configurar(GridItensDisponiveis());
    });
}

void NotaFiscalDeCupom::ConfigurarGridSelecionados()
{
    relancando("ConfigurarGridSelecionados", [&] {
        ConfiguraCorDeFundo();
        configurar(GridSelecionados());
    });
}

// Left out: a row already chosen (it would count twice in the invoice) and
// a row without a dispensing (the invoice is built from dispensings).
void NotaFiscalDeCupom::CarregarGridCuponsDisponiveis(db::Recordset& rs)
{
    relancando("CarregarGridCuponsDisponiveis", [&] {
        ConfigurarGridCuponsDisponiveis();
        // Taken once before the loop, as the lower grid does not change while the rows are read.
        const QSet<QString> escolhidos = abastecimentosDa(GridSelecionados());
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant abastecimento = rs.valor(QStringLiteral("Cd_Abastecimento"));
            const QString codigo = abastecimento.ehNull() ? QString() : abastecimento.paraString();
            if (codigo.isEmpty() || codigo == QLatin1String("0") || escolhidos.contains(codigo))
                continue;
            // The cells follow the column order of Formato, starting with the empty one for column
            // 0. Product 12 named ABC shows as 12-ABC. The total is written with two decimals, and
            // CalcularValorSelecionado later reads it back from this text.
            const QStringList celulas = {
                QString(),
                rs.valor(QStringLiteral("No_Impressora")).paraString(),
                FormatoBR::data(rs.valor(QStringLiteral("Dt_Emissao")).paraData(), QStringLiteral("dd/mm/yy")),
                rs.valor(QStringLiteral("No_CupomFiscal")).paraString(),
                rs.valor(QStringLiteral("Cd_Produto")).paraString() + QLatin1Char('-')
                    + rs.valor(QStringLiteral("Nm_Produto")).paraString(),
                FormatoBR::numero(rs.valor(QStringLiteral("Qt_Unidade")).paraDouble(), QStringLiteral("#,##0.000")),
                FormatoBR::numero(rs.valor(QStringLiteral("Vl_UnitVenda")).paraDouble(), QStringLiteral("#,##0.000")),
                FormatoBR::numero(rs.valor(QStringLiteral("Vl_Total")).paraCurrency(), Moeda),
                codigo,
            };
            GridItensDisponiveis().AddItem(celulas.join(QLatin1Char('\t')));
        }
    });
}

void NotaFiscalDeCupom::CalcularValorSelecionado()
{
    // Adds up the totals as displayed, in Currency so that cents do not drift: rows of 10,10 and
    // 20,25 give 30,35. With no rows the box gets a zero total, which Validar refuses.
    relancando("CalcularValorSelecionado", [&] {
        Currency total;
        const FlexGrid& grade = GridSelecionados();
        for (int linha = 1; linha < grade.Rows(); ++linha)
            total = total + Currency::deDouble(numeroDoFiltro(grade.TextMatrix(linha, ColunaTotal)));
        texto("Vl_TotalProdutos").setText(FormatoBR::numero(total, Moeda));
    });
}

// ---- search ----

void NotaFiscalDeCupom::cmdBuscar_Click()
{
    VOSistema& vo = sistema().ObVO();
    HandlerFailure::guardar(Nome, "cmdBuscar_Click", [&] {
        const ComboBox& tipos = *controle<ComboBox>("Cd_TipoRecebimento");
        const int32_t tipo = tipos.ItemData(tipos.ListIndex());
        // The connection stays open until the rows have been copied to the grid, because the
        // recordset is still being read during the load.
        ConexaoAberta conexao(vo, QStringLiteral("cmdBuscar_Click"));
        // A filter left blank is not skipped: it goes in as 0, or as Data::zero() for the two
        // dates.
        db::Recordset rs = m_cupom->CuponsSemEmissaoDeNfRs(
            empresa(), inteiroDoFiltro(texto("Cd_Produto").Text()),
            dataDoFiltro(controle<MaskEdBox>("Dt_EmissaoInicial")->Text()),
            dataDoFiltro(controle<MaskEdBox>("Dt_EmissaoFinal")->Text()),
            Currency::deDouble(numeroDoFiltro(texto("Qt_UnidadeInicial").Text())),
            Currency::deDouble(numeroDoFiltro(texto("Qt_UnidadeFinal").Text())),
            Currency::deDouble(numeroDoFiltro(texto("Vl_UnitVenda").Text())),
            inteiroDoFiltro(texto("Cd_Cliente").Text()), tipo, inteiroDoFiltro(texto("Qt_Itens").Text()));
        ConfigurarGridCuponsDisponiveis();
        // Only the upper grid is refilled. The lower one keeps its rows, so a choice can be put
        // together over several searches.
        CarregarGridCuponsDisponiveis(rs);
        conexao.fechar();
    });
}

// ---- choosing ----

void NotaFiscalDeCupom::cmdSelecionar_Click()
{
    mover(GridItensDisponiveis(), GridSelecionados(), "cmdSelecionar_Click");
}

void NotaFiscalDeCupom::cmdExcluirDaSelecao_Click()
{
    mover(GridSelecionados(), GridItensDisponiveis(), "cmdExcluirDaSelecao_Click");
}

// The grids keep their header apart from the rows: moving the last row
// leaves the header alone.
void NotaFiscalDeCupom::mover(FlexGrid& de, FlexGrid& para, const char* handler)
{
    // Row 0 is the header and can be current when there are no items, so a row below 1 counts as
    // no selection.
    const int linha = de.Row();
    if (linha < 1 || linha >= de.Rows()) {
        aviso(QStringLiteral("Não existe linha selecionada"), QStringLiteral("Linha não encontrada"), vbInformation);
        return;
    }
    // Copied before the removal, since afterwards the same index would name the next row or none.
    HandlerFailure::guardar(Nome, handler, [&] { para.AddItem(linhaDa(de, linha)); });
    HandlerFailure::guardar(Nome, handler, [&] { de.RemoveItem(linha); });
    // Recomputed from the whole lower grid instead of adding or subtracting the moved row, so the
    // same call suits both directions.
    HandlerFailure::guardar(Nome, handler, [&] { CalcularValorSelecionado(); });
}

// ---- issue ----

bool NotaFiscalDeCupom::Validar()
{
    // Set to true only at the end of the checks. A return inside the lambda leaves just the
    // lambda, so a refused check still reaches the final return with false.
    bool valido = false;
    relancando("Validar", [&] {
        double total = 0;
        // Judges the choice by the total box, not by the row count, so it relies on mover having
        // refreshed that box. A blank box after Limpar is refused as well.
        if (!FormatoBR::lerNumero(texto("Vl_TotalProdutos").Text(), total) || total == 0) {
            aviso(QStringLiteral("Não foi selecionado itens"), tituloDoPrograma(), vbExclamation);
            return;
        }
        double cliente = 0;
        // Rounded as inteiroDoFiltro will round it for the issue: 0.4 would become customer 0, so
        // it is refused here.
        if (!FormatoBR::lerNumero(texto("Cd_ClienteNF").Text(), cliente) || std::nearbyint(cliente) == 0) {
            aviso(QStringLiteral("É obrigatório informar o cliente da Nota Fiscal"), tituloDoPrograma(), vbExclamation);
            texto("Cd_ClienteNF").setFocus();
            return;
        }
        valido = true;
    });
    return valido;
}

void NotaFiscalDeCupom::cmdIncluirNotaFiscal_Click()
{
    // Declared outside the try so that the handler can tell a failure during the transaction from
    // one before or after it.
    bool emTransacao = false;
    try {
        if (!Validar())
            return;
        QStringList abastecimentos;
        for (int linha = 1; linha < GridSelecionados().Rows(); ++linha)
            abastecimentos << GridSelecionados().TextMatrix(linha, ColunaAbastecimento);
        BONotaSaida nota;
        nota.setObBOSistema(&sistema());
        VOSistema& vo = sistema().ObVO();
        const QString marca = rotulo("cmdIncluirNotaFiscal_Click");
        // The connection is declared before the transaction, so on an exception the transaction
        // object is destroyed first, while the connection object still exists.
        ConexaoAberta conexao(vo, marca);
        TransacaoAberta transacao(vo, marca);
        emTransacao = true;
        // The codes go in as one text, for example 101, 102 for two rows. The customer and the
        // codes must be read before Limpar empties the boxes and the grids.
        const int32_t numero = nota.IncluirNotaSaidaDeAbastecimento(inteiroDoFiltro(texto("Cd_ClienteNF").Text()),
                                                                    abastecimentos.join(QStringLiteral(", ")));
        transacao.gravar();
        conexao.fechar();
        emTransacao = false;
        // Cleared only once the invoice is committed, so a failed issue leaves the choice on
        // screen for another try. From here on a failure is reported as outside the transaction,
        // because the invoice is already stored.
        Limpar();
        aviso(QStringLiteral("Registro inserido com sucesso! Nota Fiscal nº:") + QString::number(numero),
              tituloDoPrograma(), vbInformation);
        abrirNotaEmitida(numero);
    } catch (...) {
        HandlerFailure::relatar(Erro::atual(), Nome, "cmdIncluirNotaFiscal_Click", {true, emTransacao});
    }
}

// The invoice of the billing type the issue used, in alteration when the
// user may alter it, else in consultation.
void NotaFiscalDeCupom::abrirNotaEmitida(int32_t No_Nota)
{
    // Without a main window nothing is opened; the invoice is stored all the same and its number
    // has been shown.
    MainWindowEditing* edicao = EditingContext::edicao();
    if (!edicao)
        return;
    auto* nota = new NotaSaida;
    // Shown before its boxes are filled, because the loop below needs the type list to have its
    // entries already.
    edicao->mostrarFilha(nota);
    nota->controle<TextBox>("No_Nota")->setText(QString::number(No_Nota));
    ComboBox& tipos = *nota->controle<ComboBox>("Cd_TipoNF");
    const int32_t faturamento = sistema().ObBOEmpresaUsuaria().ObVO().Cd_TipoNfFaturamento;
    // Looks for the type by its item data, not its caption. If no entry matches, the list keeps
    // its current position.
    for (int i = 0; i < tipos.ListCount(); ++i)
        if (tipos.ItemData(i) == faturamento)
            tipos.setListIndex(i);
    // The fetch uses the number and type just filled in, so it comes after both; the mode is set
    // last, on the invoice it brought.
    nota->cmdBuscarDadosPersistidos_Click();
    cihGerenciamentoFormulario& estado = *nota->ObcihGerenciamentoFormulario();
    estado.setNo_Andamento(estado.Ic_PermitirAlteracao ? Alteracao : Consulta);
}

void NotaFiscalDeCupom::Limpar()
{
    // Each box and grid is a step with its own guard, so one that fails is reported and the rest
    // are still cleared.
    const auto passo = [&](auto&& corpo) { HandlerFailure::guardar(Nome, "Limpar", corpo); };
    // Each code comes before its name: emptying a code fires its lookup, which writes to the name
    // box, and the name is then cleared after it.
    for (const char* nome : {"Cd_Cliente", "Nm_Cliente", "Cd_Produto", "Nm_Produto", "Qt_Itens", "Qt_UnidadeInicial",
                             "Qt_UnidadeFinal", "Vl_UnitVenda"})
        passo([&] { texto(nome).setText(QString()); });
    for (const char* nome : {"Dt_EmissaoInicial", "Dt_EmissaoFinal"})
        passo([&] { controle<MaskEdBox>(nome)->setText(DataVazia); });
    for (const char* nome : {"Cd_ClienteNF", "Nm_ClienteNF", "Vl_TotalProdutos"})
        passo([&] { texto(nome).setText(QString()); });
    passo([&] { ConfigurarGridCuponsDisponiveis(); });
    passo([&] { ConfigurarGridSelecionados(); });
}

void NotaFiscalDeCupom::ConfiguraCorDeFundo()
{
    // Called again whenever a grid is set up, so a changed background colour is picked up at the
    // next search or clearing. Working on a copy of the palette keeps its other colours.
    const QColor cor = EditingContext::CorFundo();
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, cor);
    setPalette(paleta);
}

// ---- names and searches ----

// The box ends with the name the record holds, empty for a code that
// names nothing.
void NotaFiscalDeCupom::nomeDoCliente(const char* codigo, const char* nome)
{
    TextBox& caixa = texto(nome);
    // Emptied before the lookup, so that no earlier customer's name stays beside the new code if
    // the connection fails.
    caixa.setText(QString());
    semPropagarFalha([&] {
        BOCliente cliente;
        cliente.setObBOSistema(&sistema());
        cliente.ObVO().Cd_PessoaUsuaria = empresa();
        cliente.ObVO().setCd_Cliente(codigoDigitado(texto(codigo).Text()));
        ConexaoAberta conexao(sistema().ObVO(), QLatin1String(codigo) + QStringLiteral("_Change"));
        // The lookup runs while the code is still being typed: entering 123 asks for 1, 12 and
        // 123. A failed query is therefore swallowed without a message, and the box takes what the
        // newly made object holds.
        try {
            cliente.Consultar(true, false);
        } catch (...) {
        }
        caixa.setText(cliente.ObVO().Nm_Pessoa);
    });
}

void NotaFiscalDeCupom::nomeDoProduto()
{
    TextBox& caixa = texto("Nm_Produto");
    caixa.setText(QString());
    // Works as nomeDoCliente does, with a new BOProduto for each change so that nothing from the
    // previous code can show.
    semPropagarFalha([&] {
        BOProduto produto;
        produto.setObBOSistema(&sistema());
        produto.ObVO().Cd_PessoaUsuaria = empresa();
        produto.ObVO().Cd_Produto = codigoDigitado(texto("Cd_Produto").Text());
        ConexaoAberta conexao(sistema().ObVO(), QStringLiteral("Cd_Produto_Change"));
        try {
            produto.Consultar(false, true);
        } catch (...) {
        }
        caixa.setText(produto.ObVO().Nm_Produto);
    });
}

void NotaFiscalDeCupom::buscarPelaTecla(TextBox& campo, const QString& tabela, const QString& condicao)
{
    // The old code goes first, and its name with it through the change event. If nothing is chosen
    // the box stays empty.
    campo.setText(QString());
    try {
        // value(0) gives an empty text when the list of chosen cells is empty, where indexing
        // would be out of range.
        campo.setText(escolhaNaBuscaDaTela(*this, tabela, condicao).value(0));
        // Focus moves on only after a choice; otherwise it stays for another try.
        if (!campo.Text().isEmpty())
            focusNextPrevChild(true);
    } catch (...) {
        HandlerFailure::relatar(Erro::atual(), Nome, qPrintable(campo.objectName() + QStringLiteral("_KeyPress")),
                                {false, true});
    }
}

// ---- keys ----

// The screen has no edit mode: its keys follow their own rules, the
// quantity fields among the numeric ones.
void NotaFiscalDeCupom::teclaDaTela(int& KeyAscii)
{
    semPropagarFalha([&] {
        // Movement keys are dealt with first and never reach the character filter.
        if (teclaDeMovimento(KeyAscii))
            return;
        const QWidget& ativo = ScreenControls::ativo(*this);
        QString nome = ativo.objectName();
        // The filter is given the field's name, so a quantity field is presented under the value
        // prefix: Qt_Itens goes in as VL_Itens. Only this local copy changes, not the control's
        // name.
        if (nome.left(2).toUpper() == QLatin1String("QT"))
            nome = QStringLiteral("VL") + nome.mid(2);
        // The filter's answer replaces the key in place, so the caller goes on with the filtered
        // one.
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, nome, qobject_cast<const ComboBox*>(&ativo) != nullptr,
                                           QStringLiteral("Aqui so e permitido a digitacao de Numeros"));
    });
}
