/*
 * Runs the screen on which a customer's commitment and its items are searched, typed and stored.
 * The constructor builds the controls from tables of names and wires their signals; Form_Load then
 * hands the shared system object to the two business objects, m_empenho for the header and m_item
 * for the item, which later searches read through. The item part is driven by an ItemSubEditor,
 * which calls back into this class to clear, propose, check and store an item, and which is told
 * each time the header's state changes. Typing a code or an amount refreshes the names and the
 * item total at once. The number of items last loaded into the grid, m_itensCarregados, decides
 * both the next item number and whether another item fits.
 */
#include "Empenho.h"

#include "BOCliente.h"
#include "BOCondEspecialPreco.h"
#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "FigurasDosBotoes.h"
#include "FlexGrid.h"
#include "GradeDaTela.h"
#include "ItemSubEditor.h"
#include "Recordset.h"
#include "VOCondEspecialPreco.h"
#include "VOProduto.h"
#include "cihGerenciamentoFormulario.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "OptionButton.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "StoredRowCheck.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "TransacaoAberta.h"
#include "VOCliente.h"
#include "VOSistema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

const char* const Nome = "Empenho";
const char* const Framework = "EdicaoDeFormularios";

// Positions and sizes are in twips, like the form size the constructor sets. The vertical
// constants build on each other, so moving one shifts what lies below: the grid starts at 150 + 6
// * 400 + 720 = 3270, the item buttons at 3270 + 1470 + 90 = 4830 and the item fields at 4830 +
// 450 = 5280. The last item row ends at 5280 + 4 * 370 + 315 = 7075, just inside the form's 7275,
// so a further row needs a taller form.
constexpr int EsquerdaDaLegenda = 350;
constexpr int EsquerdaDoCampo = 2050;
constexpr int AlturaDoCampo = 315;
constexpr int Linha = 400;
constexpr int Topo = 150;
constexpr int TopoDaGrade = Topo + 6 * Linha + 720;
constexpr int TopoDosBotoes = TopoDaGrade + 1470 + 90;
constexpr int TopoDoItem = TopoDosBotoes + 450;
constexpr int LinhaDoItem = 370;
constexpr int LegendaDoItem = 2050;
constexpr int CampoDoItem = 3850;
constexpr int MaximoDeItens = 255;
using enum cihGerenciamentoFormulario::Andamento;

// Captions stand 30 twips lower than the field of the same row, because the label is 255 high and
// the field 315; this centres the one on the other.
QRect legendaDoItem(int linha)
{
    return {LegendaDoItem, TopoDoItem + linha * LinhaDoItem + 30, 1700, 255};
}

QRect campoDoItem(int linha, int largura, int esquerda = CampoDoItem)
{
    return {esquerda, TopoDoItem + linha * LinhaDoItem, largura, AlturaDoCampo};
}

// Gives names such as "Empenho.CarregarGridItens". A connection opened under such a name must be
// closed under the same one.
QString rotulo(const char* rotina)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(Nome), QLatin1String(rotina));
}

// Blank text is refused before parsing, so an empty field counts as not a number rather than as
// zero.
bool ehNumero(const QString& texto)
{
    double valor = 0;
    return !texto.trimmed().isEmpty() && FormatoBR::lerNumero(texto, valor);
}

// The outcome of the parsing is not looked at here, so callers ask ehNumero first; otherwise
// unreadable text could not be told from a real amount.
Currency dinheiro(const QString& texto)
{
    double valor = 0;
    FormatoBR::lerNumero(texto, valor);
    return Currency::deDouble(valor);
}

QRect legenda(int linha)
{
    return {EsquerdaDaLegenda, Topo + linha * Linha + 30, 1600, 255};
}

// Row 3, for example, starts at 150 + 3 * 400 = 1350. The last argument moves a field to the right
// when several share a row, as the customer's code, search button and name do.
QRect campo(int linha, int largura, int esquerda = EsquerdaDoCampo)
{
    return {esquerda, Topo + linha * Linha, largura, AlturaDoCampo};
}

// The key is posted, not sent: it goes to the widget that has the focus at the time of the call,
// but is handled only when events are next processed. The event must come from new, since the
// queue takes ownership and deletes it.
void tab()
{
    QCoreApplication::postEvent(QApplication::focusWidget(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

}  // namespace

// The size has to be set before setMinimumSize, which takes the current size as the smallest the
// user may shrink the form to.
Empenho::Empenho(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construir();
    definirTamanhoTwips(10125, 7275);
    setMinimumSize(size());
    definirTitulo(QLatin1String(Nome));
    setWindowTitle(QLatin1String(Nome));
    definirObjetoDeNegocio(m_empenho);
}

Empenho::~Empenho() = default;

// Controls are found later by the names given in these tables, so renaming one here means changing
// each lookup of it as well.
void Empenho::construir()
{
    using T = TipoControle;
    const QString relacionamento = QStringLiteral("Relacionamento");
    construirControles({
        {"Lbl", T::Label, QStringLiteral("Empenho"), 0, legenda(0)},
        {"Id_Empenho", T::TextBox, {}, 1, campo(0, 1800), QStringLiteral("PKI"), 14},
        {"Lbl", T::Label, QStringLiteral("Cliente"), 2, legenda(1)},
        {"Cd_Cliente", T::TextBox, {}, 3, campo(1, 900), QStringLiteral("PKI"), 6},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 4, campo(1, 400, EsquerdaDoCampo + 950)},
        {"Nm_Pessoa", T::TextBox, {}, 5, campo(1, 5500, EsquerdaDoCampo + 1450), relacionamento},
        {"Lbl", T::Label, QStringLiteral("Data Emissão"), 6, legenda(2)},
        {"Dt_Emissao", T::DTPicker, {}, 7, campo(2, 1500)},
        {"Lbl", T::Label, QStringLiteral("Valor "), 8, legenda(3)},
        {"Vl_Total", T::TextBox, {}, 9, campo(3, 1500)},
        {"Lbl", T::Label, QStringLiteral("Situação"), 10, legenda(4)},
        {"No_Situacao", T::ComboBox, {}, 11, campo(4, 1800)},
        {"Lbl", T::Label, QStringLiteral("Id Venda"), 12, legenda(5)},
        {"Ds_IdentificadorEmpenhoNaVenda", T::TextBox, {}, 13, campo(5, 3000), relacionamento, 20},
        {"Lbl", T::Label, QStringLiteral("Observação"), 14, legenda(6)},
        {"Ds_Observacao", T::TextBox, {}, 15, {EsquerdaDoCampo, Topo + 6 * Linha, 7000, 540}, relacionamento, 250},
        {"Ic_Concluido", T::OptionButton, QStringLiteral("Concluído"), 37, campo(0, 1200, 6000)},
    });
    // The item controls come before the numbering below, since their captions are also called
    // "Lbl" and must get an Index in the same sequence.
    construirItens();
    construirControles({{"ShapeFoco", T::ShapeFoco}});
    int indice = 1;
    for (QWidget* w : findChildren<QWidget*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly))
        w->setProperty("Index", indice++);
    // Both are output only: the name follows the customer's code and the total follows the items.
    // They are skipped by Tab so that typing runs from one editable field to the next.
    for (const char* exibido : {"Nm_Pessoa", "Vl_Total"}) {
        ScreenControls::setLocked(controle<QWidget>(exibido), true);
        ScreenControls::setTabStop(controle<QWidget>(exibido), false);
    }
    // The user has no sight of this option; antesDeConcluir switches it on when the commitment is
    // concluded.
    controle<QWidget>("Ic_Concluido")->hide();
    auto* situacao = controle<ComboBox>("No_Situacao");
    for (const auto& [texto, valor] : {std::pair{"PENDENTE", 1}, std::pair{"CONCLUÍDO", 2}}) {
        situacao->AddItem(QString::fromUtf8(texto));
        // NewIndex is the position of the entry just added, so the value must be attached before
        // the next AddItem.
        situacao->setItemData(situacao->NewIndex(), valor);
    }
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    ligar(buscar, &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click", &Empenho::cmdBuscarDadosPersistidos_Click);
    // textChanged also fires when code sets the text, so a customer filled in by the search gets
    // his name without a further call.
    ligar(&caixa("Cd_Cliente"), &QLineEdit::textChanged, "Cd_Cliente_Change", &Empenho::Cd_Cliente_Change);
    ligar(&caixa("Vl_Total"), LostFocus, "Vl_Total_LostFocus", &Empenho::Vl_Total_LostFocus);
    ligar(&caixa("Qt_Unidade"), GotFocus, "Qt_Unidade_GotFocus", [this] { Qt_Unidade_Foco(true); });
    ligar(&caixa("Qt_Unidade"), LostFocus, "Qt_Unidade_LostFocus", [this] { Qt_Unidade_Foco(false); });
    ligar(&caixa("Vl_TotalItem"), GotFocus, "Vl_TotalItem_GotFocus", &Empenho::Vl_TotalItem_GotFocus);
    ligarTeclasDasDatas();
}

void Empenho::construirItens()
{
    using T = TipoControle;
    using F = FigurasDosBotoes::Figura;
    const QString pki = QStringLiteral("PKI");
    construirControles({
        {"Lbl", T::Label, QStringLiteral("Itens"), 16, {EsquerdaDaLegenda, TopoDaGrade - 270, 1600, 255}},
        {"GridItens", T::FlexGrid, {}, 17, {EsquerdaDaLegenda, TopoDaGrade, 7000, 1470}},
    });
    const struct {
        const char* nome;
        F figura;
        const char* dica;
    } botoes[] = {
        {"cmdIncluirItem", F::Incluir, "Incluir item"},    {"cmdAlterarItem", F::Alterar, "Alterar item"},
        {"cmdExcluirItem", F::Excluir, "Excluir item"},    {"cmdConcluirItem", F::Concluir, "Concluir item"},
        {"cmdCancelarItem", F::Cancelar, "Cancelar item"},
    };
    // The counter serves as tab order and as position: the buttons take 18 to 22, each 450 twips
    // right of the one before. The fourth, with 21, stands at 350 + 3 * 450 = 1700. A sixth button
    // would collide with the state label, which starts 100 twips after the fifth slot, and with
    // the tab number 23 of the next caption.
    int indice = 18;
    for (const auto& b : botoes) {
        const int esquerda = EsquerdaDaLegenda + (indice - 18) * 450;
        construirControles({{b.nome, T::CommandButton, {}, indice++, {esquerda, TopoDosBotoes, 400, 360}}});
        auto* botao = controle<QPushButton>(b.nome);
        botao->setIcon(FigurasDosBotoes::figura(b.figura));
        botao->setToolTip(QString::fromUtf8(b.dica));
    }
    construirControles({
        {"AndamentoItem", T::Label, {}, -1, {EsquerdaDaLegenda + 5 * 450 + 100, TopoDosBotoes + 60, 2000, 255}},
        {"Lbl", T::Label, QStringLiteral("Item"), 23, legendaDoItem(0)},
        {"No_Item", T::TextBox, {}, 24, campoDoItem(0, 700), pki, 6},
        {"cmdBuscaItem", T::CommandButton, {}, 25, campoDoItem(0, 400, CampoDoItem + 750)},
        {"Lbl", T::Label, QStringLiteral("Produto"), 26, legendaDoItem(1)},
        {"Cd_Produto", T::TextBox, {}, 27, campoDoItem(1, 900), {}, 6},
        {"Nm_Produto", T::TextBox, {}, 28, campoDoItem(1, 4300, CampoDoItem + 950), QStringLiteral("Relacionamento")},
        {"Lbl", T::Label, QStringLiteral("Quantidade"), 29, legendaDoItem(2)},
        {"Qt_Unidade", T::TextBox, {}, 30, campoDoItem(2, 1500)},
        {"Lbl", T::Label, QStringLiteral("Valor Unitário"), 31, legendaDoItem(3)},
        {"Vl_Unitario", T::TextBox, {}, 32, campoDoItem(3, 1500)},
        {"Lbl", T::Label, QStringLiteral("Valor Total"), 33, legendaDoItem(4)},
        {"Vl_TotalItem", T::TextBox, {}, 34, campoDoItem(4, 1500)},
    });
    ScreenControls::setLocked(controle<QWidget>("Nm_Produto"), true);
    ScreenControls::setTabStop(controle<QWidget>("Nm_Produto"), false);
    // Locked, yet left in the tab order, unlike the product's name: tabbing into it is what moves
    // the focus on to the button that concludes the item, in Vl_TotalItem_GotFocus.
    ScreenControls::setLocked(controle<QWidget>("Vl_TotalItem"), true);
    auto* busca = controle<QPushButton>("cmdBuscaItem");
    busca->setIcon(FigurasDosBotoes::figura(F::Buscar));
    busca->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    ligar(busca, &QPushButton::clicked, "cmdBuscaItem_Click", &Empenho::cmdBuscaItem_Click);
    ligar(&caixa("Cd_Produto"), &QLineEdit::textChanged, "Cd_Produto_Change", &Empenho::Cd_Produto_Change);
    // Both factors are watched, so the total shown follows each keystroke and also the clearing of
    // the fields.
    for (const char* parte : {"Qt_Unidade", "Vl_Unitario"})
        ligar(&caixa(parte), &QLineEdit::textChanged, "CalcularTotalItem", [this] {
            HandlerFailure::guardar(Framework, "CalcularTotalItem", [&] { CalcularTotalItem(); });
        });
    // A click on a cell reads the items again; it does not pick the clicked line for editing.
    ligar(controle<FlexGrid>("GridItens"), &QTableWidget::cellClicked, "GridItens_Click", &Empenho::CarregarGridItens);
    // Header, item and the header's new total are stored together or not
    // at all: a total that disagreed with the stored items would reach the
    // till. The special price is asked and written before, on its own.
    m_itens = new ItemSubEditor(
        *this, QStringLiteral("Item"),
        [this] { HandlerFailure::guardar(Framework, "LimparItens", [&] { LimparItem(); }); },
        {.gravar = [this] { FacadeForm::ConcluirForm(*this, m_item, m_itens->estado(), false, false); },
         .editar = [this](int32_t andamento) { editarItem(andamento); },
         .pronto = [this] { proporItem(); },
         .recarregar = [this] { cmdBuscarDadosPersistidos_Click(); },
         .chaveDoCabecalho = {"Id_Empenho", ItemSubEditor::Chave::Texto},
         .validar = [this] { return cadastrarCondicaoEspecial(); },
         .podeIncluir = [this] { return cabeMaisUmItem(); },
         .totais = [this] { m_empenho.CalcularValores(); },
         .pontoDeParada = PontoItemGravado});
}

// m_itens is created in construirItens, so this may be called only once the controls are built.
cihGerenciamentoFormulario& Empenho::ObcihGerenciamentoItem() const
{
    return m_itens->estado();
}

TextBox& Empenho::caixa(const char* nome) const
{
    return *controle<TextBox>(nome);
}

bool Empenho::Form_Load()
{
    // The system object must be in place before anything is read, as the grid is at the end of
    // this method.
    semPropagarFalha([&] {
        m_empenho.setObBOSistema(&EditingContext::ObBOSistema());
        m_item.setObBOSistema(&EditingContext::ObBOSistema());
    });
    // If reading the rights fails, iniciarEdicao still gets this default-made value and decides
    // with it whether the screen opens.
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        // One right stands in all four places, so a user holds the four permissions together or
        // not at all.
        const char* uso = "FlcClienteCom_I";
        direitos = DireitosDeEdicao::doUsuario(uso, uso, uso, uso, DireitosDeEdicao::QualquerNaoZero);
    });
    // When editing is refused, the method leaves before the initial date and situation are set and
    // before the items are read.
    if (!iniciarEdicao(direitos))
        return false;
    semPropagarFalha([&] { controle<DTPicker>("Dt_Emissao")->setValue(Data::semHora(Relogio::atual().agora())); });
    semPropagarFalha([&] { controle<ComboBox>("No_Situacao")->setListIndex(0); });
    CarregarGridItens();
    return true;
}

void Empenho::mObcihGerenciamentoFormulario_MudouAndamento()
{
    // The base screen reacts first, and only then does the item editor learn the header's new
    // state and adapt to it.
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    m_itens->cabecalhoMudou(ObcihGerenciamentoFormulario()->No_Andamento());
}

// The name shown is the customer's of the code typed, read on every change;
// any failure leaves it empty, untold.
void Empenho::Cd_Cliente_Change()
{
    try {
        // The code has to be stored first: ObBOCliente takes no argument and is asked for the
        // customer of the code held in the value object.
        m_empenho.ObVO().Cd_Cliente = TextoNumerico::codigoInicial(caixa("Cd_Cliente").Text());
        caixa("Nm_Pessoa").setText(m_empenho.ObBOCliente()->ObVO().Nm_Pessoa);
    } catch (...) {
        caixa("Nm_Pessoa").setText(QString());
    }
}

void Empenho::teclaDaTela(int& KeyAscii)
{
    if (KeyAscii != '?')
        return;
    QWidget* ativo = QApplication::focusWidget();
    if (ativo == &caixa("Id_Empenho")) {
        // Setting the key to zero swallows the "?", so it opens the search without being typed
        // into the number.
        KeyAscii = 0;
        HandlerFailure::guardar(Nome, "Id_Empenho_KeyPress", [&] { Id_Empenho_KeyPress(); }, {false, true});
    } else {
        // Any person may be chosen, customer of the company or not.
        buscarCodigoNoCampo(KeyAscii, *this, caixa("Cd_Cliente"), {.tabela = QStringLiteral("Pessoa")})
            || buscarCodigoNoCampo(KeyAscii, *this, caixa("Cd_Produto"),
                                   {.tabela = QStringLiteral("Produto"), .daEmpresa = true});
    }
}

// The commitment chosen fills its number and customer and is read with its
// items; none chosen empties both and reads nothing.
void Empenho::Id_Empenho_KeyPress()
{
    TextBox& numero = caixa("Id_Empenho");
    numero.setText(QString());
    const QStringList escolhido = escolhaNaBusca(QLatin1String(Nome), QString());
    // value() gives an empty string when the list has no such entry, which is how a cancelled
    // search empties both fields without a separate branch.
    numero.setText(escolhido.value(0));
    caixa("Cd_Cliente").setText(escolhido.value(1));
    activateWindow();
    // The number needs the focus back before the two calls of tab, which address whichever widget
    // is focused at that moment.
    numero.setFocus();
    if (numero.Text().isEmpty())
        return;
    tab();
    tab();
    cmdBuscarDadosPersistidos_Click();
}

void Empenho::cmdBuscarDadosPersistidos_Click()
{
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_empenho, false); });
    // Stands outside the guarded read so that the grid and the item count are refreshed even when
    // that read failed and was reported.
    CarregarGridItens();
}

void Empenho::Vl_Total_LostFocus()
{
    TextBox& total = caixa("Vl_Total");
    double valor = 0;
    // Text that cannot be read, an empty field included, is shown as a formatted zero. The value
    // is reset because a failed parse may have touched it.
    if (!FormatoBR::lerNumero(total.Text(), valor))
        valor = 0;
    total.setText(FormatoBR::numero(valor, QStringLiteral("###,###,##0.00")));
}

// Concluded from the toolbar, a commitment must have a total.
void Empenho::antesDeConcluir()
{
    controle<OptionButton>("Ic_Concluido")->setValue(true);
}

// ---- the items ----

void Empenho::CarregarGridItens()
{
    const auto celula = [](const Variant& v, const char* formato) {
        return FormatoBR::numero(v.paraCurrency(), QLatin1String(formato));
    };
    // Counted from zero again at each load and raised once per line added, so a load that breaks
    // off leaves the count of the lines in the grid, not that of the previous load.
    m_itensCarregados = 0;
    GradeDaTela::carregar(
        *controle<FlexGrid>("GridItens"), rotulo("CarregarGridItens"), Framework, "CarregarGridItens",
        QStringLiteral("<|<Item|<Produto|<Quant.|>Unitário|>Total"), {0, 600, 3300, 900, 900, 1000},
        [&](FlexGrid& grade) {
            for (db::Recordset rs = m_empenho.rsItens(TodosItens); !rs.Eof(); rs.MoveNext()) {
                // This lambda and the recordset live only within the loop's current row; values
                // are read before MoveNext moves on.
                const auto v = [&](const char* c) { return rs.valor(QLatin1String(c)); };
                // The total comes from the same function as the preview in CalcularTotalItem, so a
                // line in the grid and the item being typed follow one rule.
                const Currency total =
                    BOItemEmpenho::totalDoItem(v("Qt_Unidade").paraCurrency(), v("Vl_Unitario").paraCurrency());
                // The cells are joined by tabs and must match the six columns of the header and
                // widths above; the first is empty and has width 0. The product reads as name and
                // code together, for example "Caneta(12)".
                grade.AddItem(QStringList{QString(), v("No_Item").paraString(),
                                          v("Nm_Produto").paraString() + QLatin1Char('(') + v("Cd_Produto").paraString()
                                              + QLatin1Char(')'),
                                          celula(v("Qt_Unidade"), "###,###,##0.0###"),
                                          celula(v("Vl_Unitario"), "###,##0.00####"),
                                          FormatoBR::numero(total, QStringLiteral("###,##0.00"))}
                                  .join(QLatin1Char('\t')));
                ++m_itensCarregados;
            }
        });
}

void Empenho::LimparItem()
{
    // Vl_TotalItem is absent on purpose of order: emptying the quantity or the unit price fires
    // CalcularTotalItem, which empties the total itself.
    for (const char* campo : {"No_Item", "Cd_Produto", "Nm_Produto", "Qt_Unidade", "Vl_Unitario"})
        caixa(campo).setText(QString());
}

// Nothing while the quantity or the unit price is not a number, or too
// large to compute with.
void Empenho::CalcularTotalItem()
{
    TextBox& total = caixa("Vl_TotalItem");
    // Emptied before the checks, so that the early return leaves no total from earlier values on
    // screen.
    total.setText(QString());
    const QString quantidade = caixa("Qt_Unidade").Text();
    const QString unitario = caixa("Vl_Unitario").Text();
    if (!ehNumero(quantidade) || !ehNumero(unitario))
        return;
    total.setText(TextoNumerico::previa([&] {
        return FormatoBR::numero(BOItemEmpenho::totalDoItem(dinheiro(quantidade), dinheiro(unitario)),
                                 QStringLiteral("###,###,###0.00"));
    }));
}

void Empenho::Cd_Produto_Change()
{
    try {
        // Works as for the customer: the code goes into the item's value object, then the product
        // object is asked for the name, and a failure leaves the name empty.
        m_item.ObVO().Cd_Produto = TextoNumerico::codigoInicial(caixa("Cd_Produto").Text());
        caixa("Nm_Produto").setText(m_item.ObBOProduto().ObVO().Nm_Produto);
    } catch (...) {
        caixa("Nm_Produto").setText(QString());
    }
}

// A zero quantity is typed over; one left not a number becomes zero.
void Empenho::Qt_Unidade_Foco(bool entrou)
{
    TextBox& quantidade = caixa("Qt_Unidade");
    if (entrou) {
        // Only a readable zero is emptied; other contents stay for correction. Leaving the field
        // empty puts the zero back through the lines below, so passing through it changes nothing.
        if (ehNumero(quantidade.Text()) && dinheiro(quantidade.Text()) == Currency())
            quantidade.setText(QString());
        return;
    }
    const Currency valor = ehNumero(quantidade.Text()) ? dinheiro(quantidade.Text()) : Currency();
    quantidade.setText(FormatoBR::numero(valor, QStringLiteral("###,###,##0.0##")));
}

void Empenho::Vl_TotalItem_GotFocus()
{
    // The first enabled button wins: concluding while an item is being edited, otherwise including
    // a new one. With both disabled the focus stays on the total.
    for (const char* botao : {"cmdConcluirItem", "cmdIncluirItem"}) {
        QWidget* w = controle<QWidget>(botao);
        if (w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// A new item takes the next number after the loaded items; the others
// wait for the number typed.
void Empenho::editarItem(int32_t andamento)
{
    // Enabled first, because a disabled field cannot take the focus given to it below.
    caixa("No_Item").setEnabled(true);
    if (andamento == Inclusao)
        proporItem();
    else
        caixa("No_Item").setFocus(Qt::OtherFocusReason);
}

void Empenho::proporItem()
{
    // With 3 items loaded, 4 is proposed. The count is that of the last grid load, so the grid
    // must be reloaded after an item is stored and before the next is proposed.
    caixa("No_Item").setText(QString::number(m_itensCarregados + 1));
    caixa("Cd_Produto").setFocus(Qt::OtherFocusReason);
}

// None past the largest number an item may have.
bool Empenho::cabeMaisUmItem()
{
    // With 254 items loaded one more is allowed and gets number 255; with 255 the message appears
    // and nothing is started.
    if (m_itensCarregados < MaximoDeItens)
        return true;
    CaixaMensagem::atual().mostrar(QStringLiteral("O empenho já tem 255 itens, o máximo permitido."),
                                   QLatin1String(Nome), vbOKOnly, vbExclamation);
    return false;
}

void Empenho::cmdBuscaItem_Click()
{
    HandlerFailure::guardar(Framework, "cmdBuscaItem_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_item, true); });
    TextBox& produto = caixa("Cd_Produto");
    // Setting the focus is tried only when the item's state leaves the product open for typing.
    if (produto.isEnabled())
        produto.setFocus(Qt::OtherFocusReason);
}

// The item's unit price made the customer's fixed price for the product,
// asked first when that creates or changes a condition; false when the
// user declined or it failed. Written at once, before the item's
// transaction: the user agreed to it on its own question, and a condition
// another computer changed while it was up is refused, not written over.
bool Empenho::cadastrarCondicaoEspecial()
{
    const QString conexao = rotulo("cadastrarCondicaoEspecial");
    BOSistema& sistema = EditingContext::ObBOSistema();
    // Stays false until the price is known to be right or has been stored, so declining, an error
    // and any other early exit all hold the item back.
    bool pode = false;
    HandlerFailure::guardar(Framework, "cadastrarCondicaoEspecial", [&] {
        sistema.AbrirConexao(conexao);
        BOCondEspecialPreco condicao;
        condicao.setObBOSistema(&sistema);
        VOCondEspecialPreco& vo = condicao.ObVO();
        vo.Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        vo.setCd_Cliente(TextoNumerico::codigoInicial(caixa("Cd_Cliente").Text()));
        vo.setCd_Produto(TextoNumerico::codigoInicial(caixa("Cd_Produto").Text()));
        // Every column: the alteration writes the condition back whole as read.
        const QStringList todas;
        // Must come before Consultar: the values kept from that read are what
        // conferirAntesDeGravar later compares with the stored row.
        guardarDaConsulta(condicao, todas);
        bool achou = true;
        try {
            condicao.Consultar(false);
        } catch (const Erro& e) {
            // Only "not found" is an answer here and leads to creating the condition. Other errors
            // go on to the outer guard; taking them for "not found" would offer to create a
            // condition that may exist.
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            achou = false;
        }
        const QString digitado = caixa("Vl_Unitario").Text();
        if (!ehNumero(digitado))
            throw Erro(ErroNumero::TipoIncompativel, QStringLiteral("Tipo incompatível: o valor unitário não é um número"));
        const Currency unitario = dinheiro(digitado);
        // A fixed price equal to the one typed needs neither question nor writing. With 2.50
        // stored, typing 2.50 passes straight through, while 2.60 asks; so does a condition of
        // another type, even with the same figure.
        if (achou && vo.Tp_Condicao == Tp_CondicaoPrecoFixo && vo.Vl_Alteracao == unitario) {
            pode = true;
            return;
        }
        const QString produto = condicao.ObBOProduto().ObVO().Nm_Produto;
        const QString pergunta =
            achou ? QStringLiteral("O preço diferenciado cadastrado para o produto:") + produto
                        + QStringLiteral(" não corresponde ao informado nesse empenho. Você gostaria de alterá-lo?")
                  : QStringLiteral("Não foi encontrado preço diferenciado para o produto:") + produto
                        + QStringLiteral(". Você gostaria de criá-la?");
        const QString titulo =
            achou ? QStringLiteral("Alterar preço diferenciado?") : QStringLiteral("Criar preço diferenciado?");
        // The second button, No, is the default, so pressing Enter by reflex changes no price. The
        // return leaves only the lambda, and the connection is still closed below.
        if (CaixaMensagem::atual().mostrar(pergunta, titulo, vbYesNo, vbQuestion, vbDefaultButton2) != vbYes)
            return;
        // The values read are overwritten only after Yes, and the transaction opens only now, so
        // none is held while the question waits for the user.
        vo.Tp_Condicao = Tp_CondicaoPrecoFixo;
        vo.Vl_Alteracao = unitario;
        // Another computer may have stored a price while the question was up.
        TransacaoAberta transacao(sistema.ObVO(), conexao);
        // Each path has its own check inside the transaction: an alteration compares the stored
        // row with the one read, and a creation makes sure that no row has appeared since.
        if (achou) {
            conferirAntesDeGravar(condicao, todas);
            condicao.Alterar(false);
        } else {
            if (condicao.Existe())
                StoredRowCheck::recusar();
            condicao.Incluir();
        }
        // The permission is given after gravar, so a failure while storing still reports false.
        transacao.gravar();
        pode = true;
    });
    // Outside the guard above, so the connection is closed after success, refusal and failure
    // alike, and a failure to close does not change the answer.
    semPropagarFalha([&] { sistema.FecharConexao(conexao); });
    return pode;
}
