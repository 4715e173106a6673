/*
 * Builds and runs the form for one customer's special price on one product. Typing a code writes
 * it to the business object m_condicao and shows the name read back from it; a product code also
 * fills the table price. A change in the table price, the alteration or the condition leads to
 * CalcularPrecoVenda, which rewrites the sale price, so a new product recalculates it with no
 * direct call. The controls are looked up by name, so construir has to run before the other
 * methods touch them.
 */
#include "CondEspecialPreco.h"

#include "BOCliente.h"
#include "BOProduto.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "VOCliente.h"
#include "VOProduto.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <cmath>
#include <optional>

namespace {

const char* const Nome = "CondEspecialPreco";
const char* const Framework = "EdicaoDeFormularios";
// At least two decimals, and a third one only when the value has it; the table price and the sale
// price share this mask.
const char* const FormatoPreco = "###,###,##0.00#";

// Positions and sizes are in twips. The name starts at 1500 + 2000 = 3500, and the screen is 3500
// + 4200 + 200 = 7900 wide.
constexpr int EsquerdaDoCampo = 1500;
// The code, its pin and the search button, then the name.
constexpr int EsquerdaDoNome = EsquerdaDoCampo + 2000;
constexpr int LarguraDoNome = 4200;
constexpr int LarguraDaTela = EsquerdaDoNome + LarguraDoNome + 200;
constexpr int AlturaDoCampo = 315;
constexpr int Linha = 420;
constexpr int Topo = 300;

// The type becomes the item data of the combo entry, and CalcularPrecoVenda switches on it. The
// captions can be reordered or reworded as long as each keeps its type.
const struct {
    const char* texto;
    Tp_CondicaoEnum tipo;
} Condicoes[] = {
    {"DESCONTO PERCENTUAL", Tp_CondicaoDescontoPercentual},
    {"DESCONTO VALOR", Tp_CondicaoDescontoValor},
    {"ACRÉSCIMO  PERCENTUAL", Tp_CondicaoAcrescimoPercentual},
    {"ACRÉSCIMO VALOR", Tp_CondicaoAcrescimoValor},
    {"PREÇO FIXO", Tp_CondicaoPrecoFixo},
};

// The caption starts 30 below its field so that both are centred at the same height: 30 + 255 / 2
// and 315 / 2 each come to about 157.
QRect legenda(int linha)
{
    return {120, Topo + linha * Linha + 30, 1300, 255};
}

// Row 2, for example, starts at 300 + 2 * 420 = 1140.
QRect campo(int linha, int esquerda, int largura)
{
    return {esquerda, Topo + linha * Linha, largura, AlturaDoCampo};
}

// A padlock: the pin of a code kept for the next record.
QIcon cadeado()
{
    QPixmap figura(16, 16);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    // Qt counts arc angles in sixteenths of a degree: 180 * 16 from 0 is the upper half of the
    // ellipse, and the two lines carry its ends down to the body.
    p.drawArc(QRect(4, 1, 8, 9), 0, 180 * 16);
    p.drawLine(4, 5, 4, 8);
    p.drawLine(12, 5, 12, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 150, 30));
    p.drawRoundedRect(QRect(2, 7, 12, 8), 2, 2);
    return QIcon(figura);
}

// Blank or unreadable text gives no value rather than zero, so the caller can tell an empty box
// from a typed 0.
std::optional<Currency> dinheiroDe(const QString& texto)
{
    double valor = 0;
    if (texto.trimmed().isEmpty() || !FormatoBR::lerNumero(texto, valor))
        return std::nullopt;
    return Currency::deDouble(valor);
}

}  // namespace

CondEspecialPreco::CondEspecialPreco(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construir();
    // The height is 300 + 6 * 420 + 200 = 3020 twips for the six rows. The size set here becomes
    // the minimum on the next line, so the two calls must keep this order.
    definirTamanhoTwips(LarguraDaTela, Topo + 6 * Linha + 200);
    setMinimumSize(size());
    definirTitulo(QStringLiteral("Preço Diferenciado"));
    setWindowTitle(QStringLiteral("Preço diferenciado"));
    definirObjetoDeNegocio(m_condicao);
}

CondEspecialPreco::~CondEspecialPreco() = default;

void CondEspecialPreco::construir()
{
    using T = TipoControle;
    const QString relacionamento = QStringLiteral("Relacionamento");
    // The row passed to legenda and campo lines up a caption with its field. The fourth value is
    // the tab index, -1 for the captions.
    construirControles({
        {"Lbl", T::Label, QStringLiteral("Cliente"), -1, legenda(0)},
        {"Cd_Cliente", T::TextBox, {}, 1, campo(0, EsquerdaDoCampo, 1000), QStringLiteral("PKI"), 7},
        {"FixaCd_Cliente", T::CheckBox, {}, 2, campo(0, EsquerdaDoCampo + 1050, 450)},
        {"Nm_Pessoa", T::TextBox, {}, 3, campo(0, EsquerdaDoNome, LarguraDoNome), relacionamento},
        {"Lbl", T::Label, QStringLiteral("Produto"), -1, legenda(1)},
        {"Cd_Produto", T::TextBox, {}, 4, campo(1, EsquerdaDoCampo, 1000), QStringLiteral("PKI"), 7},
        {"FixaCd_Produto", T::CheckBox, {}, 5, campo(1, EsquerdaDoCampo + 1050, 450)},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 6, campo(1, EsquerdaDoCampo + 1550, 400)},
        {"Nm_Produto", T::TextBox, {}, 7, campo(1, EsquerdaDoNome, LarguraDoNome), relacionamento},
        {"Lbl", T::Label, QStringLiteral("Condição"), -1, legenda(2)},
        {"Tp_Condicao", T::ComboBox, {}, 8, campo(2, EsquerdaDoCampo, 3000)},
        {"Lbl", T::Label, QStringLiteral("Preço tabela"), -1, legenda(3)},
        {"Vl_PrecoTabela", T::TextBox, {}, 9, campo(3, EsquerdaDoCampo, 1500)},
        {"Lbl", T::Label, QStringLiteral("Alteração"), -1, legenda(4)},
        {"Vl_Alteracao", T::TextBox, {}, 10, campo(4, EsquerdaDoCampo, 1500)},
        {"Lbl", T::Label, QStringLiteral("Preço venda"), -1, legenda(5)},
        {"Vl_PrecoVenda", T::TextBox, {}, 11, campo(5, EsquerdaDoCampo, 1500)},
        {"ShapeFoco", T::ShapeFoco},
    });
    // The six captions share the name Lbl and are told apart by Index, 1 to 6 in child order,
    // which follows the table above. A caption added in the middle renumbers those after it.
    int indice = 1;
    for (QWidget* w : findChildren<QWidget*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly))
        w->setProperty("Index", indice++);
    // These boxes show values written by the code, so they are locked against typing and left out
    // of the Tab order.
    for (const char* exibido : {"Nm_Pessoa", "Nm_Produto", "Vl_PrecoTabela", "Vl_PrecoVenda"}) {
        ScreenControls::setLocked(controle<QWidget>(exibido), true);
        ScreenControls::setTabStop(controle<QWidget>(exibido), false);
    }
    for (const char* fixa : {"FixaCd_Cliente", "FixaCd_Produto"}) {
        auto* pino = controle<CheckBox>(fixa);
        pino->setIcon(cadeado());
        pino->setToolTip(QStringLiteral("Pemite ou não a edição do campo"));
    }
    auto* tipo = controle<ComboBox>("Tp_Condicao");
    for (const auto& c : Condicoes) {
        tipo->AddItem(QString::fromUtf8(c.texto));
        // NewIndex is the entry just added, so it has to be read before the next AddItem.
        tipo->setItemData(tipo->NewIndex(), c.tipo);
    }
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    ligar(buscar, &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click",
          &CondEspecialPreco::cmdBuscarDadosPersistidos_Click);
    // textChanged also fires when code sets the text, so a search pick or a loaded record
    // refreshes the names and prices just as typing does.
    ligar(&caixa("Cd_Cliente"), &QLineEdit::textChanged, "Cd_Cliente_Change", [this] { Cd_Cliente_Change(); });
    ligar(&caixa("Cd_Produto"), &QLineEdit::textChanged, "Cd_Produto_Change", [this] { Cd_Produto_Change(); });
    ligar(tipo, &ComboBox::Click, "CalcularPrecoVenda", &CondEspecialPreco::CalcularPrecoVenda);
    for (const char* valor : {"Vl_PrecoTabela", "Vl_Alteracao"})
        ligar(&caixa(valor), &QLineEdit::textChanged, "CalcularPrecoVenda", &CondEspecialPreco::CalcularPrecoVenda);
    // A pinned customer is passed over: the focus goes on to the next control.
    ligar(qApp, &QApplication::focusChanged, "Cd_Cliente_GotFocus", [this](QWidget*, QWidget* depois) {
        // The focus change is still under way here, so the Tab key is posted and handled later by
        // the event loop. A customer box without a tab stop is what counts as pinned.
        if (depois == &caixa("Cd_Cliente") && !ScreenControls::tabStop(depois))
            QCoreApplication::postEvent(depois, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    });
}

TextBox& CondEspecialPreco::caixa(const char* nome) const
{
    return *controle<TextBox>(nome);
}

bool CondEspecialPreco::Form_Load()
{
    semPropagarFalha([&] { m_condicao.setObBOSistema(&EditingContext::ObBOSistema()); });
    // Declared outside the guarded lambda, so it is still there, default-built, if the lookup does
    // not complete. One permission name is passed for all four rights.
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        const char* uso = "FlcCondEspecialPreco_U";
        direitos = DireitosDeEdicao::doUsuario(uso, uso, uso, uso, DireitosDeEdicao::SomenteUm);
    });
    return iniciarEdicao(direitos);
}

void CondEspecialPreco::mObcihGerenciamentoFormulario_MudouAndamento()
{
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    // The customer is tried before the product, and the first box that is visible, enabled and
    // unlocked takes the focus. If neither qualifies, the focus stays as the base class left it.
    for (const char* codigo : {"Cd_Cliente", "Cd_Produto"}) {
        TextBox& c = caixa(codigo);
        if (c.isVisible() && c.isEnabled() && !c.Locked()) {
            c.setFocus();
            return;
        }
    }
}

// The name shown is the object's, read again when the code changed; any
// failure leaves it empty, untold.
void CondEspecialPreco::Cd_Cliente_Change()
{
    try {
        // The code must reach the object before the name is read from it; the other way round, the
        // box would show the previous customer's name.
        m_condicao.ObVO().setCd_Cliente(TextoNumerico::codigoInicial(caixa("Cd_Cliente").Text()));
        caixa("Nm_Pessoa").setText(m_condicao.ObBOCliente().ObVO().Nm_Pessoa);
    } catch (...) {
        caixa("Nm_Pessoa").setText(QString());
    }
}

void CondEspecialPreco::Cd_Produto_Change()
{
    try {
        m_condicao.ObVO().setCd_Produto(TextoNumerico::codigoInicial(caixa("Cd_Produto").Text()));
        const VOProduto& produto = m_condicao.ObBOProduto().ObVO();
        caixa("Nm_Produto").setText(produto.Nm_Produto);
        // When this changes the text, the box's own textChanged runs CalcularPrecoVenda. The same
        // goes for the clearing in the catch, which blanks the sale price.
        caixa("Vl_PrecoTabela").setText(FormatoBR::numero(produto.Vl_Preco, QLatin1String(FormatoPreco)));
    } catch (...) {
        caixa("Nm_Produto").setText(QString());
        caixa("Vl_PrecoTabela").setText(QString());
    }
}

// The code chosen in the company's search; a product picked reads its
// condition at once. A pick moves the focus on.
void CondEspecialPreco::teclaDaTela(int& KeyAscii)
{
    const auto buscar = [&](const char* codigo, const char* tabela, std::function<void(const QStringList&)> depois) {
        return buscarCodigoNoCampo(KeyAscii, *this, caixa(codigo),
                                   {.tabela = QLatin1String(tabela),
                                    .daEmpresa = true,
                                    .seguir = BuscaDoCodigo::TabNoFoco,
                                    .depois = std::move(depois)});
    };
    // The product is tried only when the customer's search returns false. Only the product has a
    // follow-up, because the condition is read once the product is known.
    buscar("Cd_Cliente", "Cliente", {})
        || buscar("Cd_Produto", "Produto", [this](const QStringList&) { cmdBuscarDadosPersistidos_Click(); });
}

void CondEspecialPreco::cmdBuscarDadosPersistidos_Click()
{
    // Lives until the method returns, so it covers the whole search.
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_condicao, false); });
}

// The sale price from the table price and the value as shown; nothing
// while either is not a number. A discount past the price shows a negative
// price.
void CondEspecialPreco::CalcularPrecoVenda()
{
    TextBox& venda = caixa("Vl_PrecoVenda");
    // Cleared first, so that the early returns, and a combo with no known condition chosen, leave
    // the price empty instead of showing a stale one.
    venda.setText(QString());
    const auto tabela = dinheiroDe(caixa("Vl_PrecoTabela").Text());
    if (!tabela)
        return;
    const auto valor = dinheiroDe(caixa("Vl_Alteracao").Text());
    if (!valor)
        return;
    const int tipo = ErroEdicao::itemDataEscolhido(*controle<ComboBox>("Tp_Condicao"));
    // With a table price of 200 and an alteration of 10 this is 20: the percentage conditions give
    // 180 or 220, the amount conditions 190 or 210, and the fixed price 10.
    const Currency percentual = (*tabela * *valor) / 100;
    std::optional<Currency> preco;
    switch (tipo) {
    case Tp_CondicaoDescontoPercentual: preco = *tabela - percentual; break;
    case Tp_CondicaoDescontoValor: preco = *tabela - *valor; break;
    case Tp_CondicaoAcrescimoPercentual: preco = *tabela + percentual; break;
    case Tp_CondicaoAcrescimoValor: preco = *tabela + *valor; break;
    // The table price has no part in this result, though it must be a number for the code to get
    // here.
    case Tp_CondicaoPrecoFixo: preco = *valor; break;
    default: break;
    }
    if (preco)
        venda.setText(FormatoBR::numero(*preco, QLatin1String(FormatoPreco)));
}

