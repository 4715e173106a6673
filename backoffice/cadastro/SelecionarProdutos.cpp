/*
 * Lets the user gather a list of products and leaves it as text in Produtos. Incluir or Excluir
 * puts m_estado in a pending state, the code typed is looked up at once by Cd_Produto_Change, and
 * Concluir then adds the boxes' contents to the grid or removes the matching row. Selecionar turns
 * the grid's rows into Produtos and hides the form; Cancelar empties Produtos. m_estado exists
 * only from Form_Load on, and the command buttons rely on it.
 */
#include "SelecionarProdutos.h"

#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BuscaDeCodigo.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "EditingContext.h"
#include "Erro.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "HandlerFailure.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOProduto.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace {

const char* const Nome = "SelecionarProdutos";
using enum cihGerenciamentoFormulario::Andamento;
constexpr int Incluindo = 1;
constexpr int Excluindo = 4;
// Column 0 is the untitled one at the left edge, given no width in Form_Load; the product's four
// values take columns 1 to 4.
constexpr int ColunaDoCodigo = 1;

BOSistema& sistema() { return EditingContext::ObBOSistema(); }

// The number a text holds, read the Brazilian way, blanks around it ignored.
bool numero(const QString& texto, double& valor) { return FormatoBR::lerNumero(texto.trimmed(), valor); }

}  // namespace

SelecionarProdutos::SelecionarProdutos(QWidget* pai) : Formulario(pai)
{
    setObjectName(QLatin1String(Nome));
    setWindowTitle(QStringLiteral("Seleção de Produtos"));
    using T = TipoControle;
    construirControles({
        {"Lbl", T::Label, QStringLiteral("Produto"), -1, {120, 150, 900, 255}},
        {"Cd_Produto", T::TextBox, {}, 1, {120, 400, 900, 315}},
        {"Nm_Produto", T::TextBox, {}, 2, {1080, 400, 3500, 315}},
        {"Lbl", T::Label, QStringLiteral("Produto(s)"), -1, {120, 1250, 2000, 255}},
        {"Lbl", T::Label, QStringLiteral("C.Barras"), -1, {4640, 150, 1300, 255}},
        {"Cd_CodBarras", T::TextBox, {}, 3, {4640, 400, 1300, 315}},
        {"Lbl", T::Label, QStringLiteral("Preço"), -1, {6000, 150, 1000, 255}},
        {"Vl_Preco", T::TextBox, {}, 4, {6000, 400, 1000, 315}},
        {"cmdIncluir", T::CommandButton, {}, 5, {120, 800, 450, 375}},
        {"cmdExcluir", T::CommandButton, {}, 6, {620, 800, 450, 375}},
        {"cmdConcluir", T::CommandButton, {}, 7, {1120, 800, 450, 375}},
        {"cmdCancelar", T::CommandButton, {}, 8, {1620, 800, 450, 375}},
        {"gridProdutos", T::FlexGrid, {}, 9, {120, 1500, 6880, 3000}},
        {"cmdConfirmarSelecao", T::CommandButton, QStringLiteral("&Selecionar"), 10, {4300, 4650, 1300, 375}},
        {"cmdCancelarSelecao", T::CommandButton, QStringLiteral("&Cancelar"), 11, {5700, 4650, 1300, 375}},
        {"ShapeFoco", T::ShapeFoco},
    });
    int indice = 0;
    for (QWidget* w : findChildren<QWidget*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly))
        w->setProperty("Index", indice++);
    const std::pair<const char*, QStyle::StandardPixmap> figuras[] = {
        {"cmdIncluir", QStyle::SP_FileDialogNewFolder},
        {"cmdExcluir", QStyle::SP_TrashIcon},
        {"cmdConcluir", QStyle::SP_DialogApplyButton},
        {"cmdCancelar", QStyle::SP_DialogCancelButton}};
    const char* const dicas[] = {"Incluir produto", "Excluir produto", "Concluir", "Cancelar"};
    // figuras and dicas are read side by side, so both must list the buttons in the same order.
    for (int i = 0; i < 4; ++i) {
        auto* botao = controle<QPushButton>(figuras[i].first);
        botao->setIcon(style()->standardIcon(figuras[i].second));
        botao->setToolTip(QString::fromUtf8(dicas[i]));
    }
    // The bars part the five columns, and the sign before each title aligns it: "<" left, ">"
    // right, as for the code and the price.
    grade().setFormatString(QStringLiteral("<|>Codigo|<Descrição|<C.Barras|>Preço"));
    // The heading row and one blank row, the blank being what adicionar later replaces.
    grade().setRows(2);
    definirTamanhoTwips(7120, 5200);
    setKeyPreview(true);
    ligar(&texto("Cd_Produto"), &QLineEdit::textChanged, "Cd_Produto_Change", &SelecionarProdutos::Cd_Produto_Change);
    const std::pair<const char*, void (SelecionarProdutos::*)()> botoes[] = {
        {"cmdIncluir", &SelecionarProdutos::cmdIncluir_Click},
        {"cmdExcluir", &SelecionarProdutos::cmdExcluir_Click},
        {"cmdConcluir", &SelecionarProdutos::cmdConcluir_Click},
        {"cmdCancelar", &SelecionarProdutos::cmdCancelar_Click},
        {"cmdConfirmarSelecao", &SelecionarProdutos::cmdConfirmarSelecao_Click},
        {"cmdCancelarSelecao", &SelecionarProdutos::cmdCancelarSelecao_Click}};
    for (const auto& [nome, membro] : botoes)
        ligar(controle<QPushButton>(nome), &QPushButton::clicked, nome, membro);
    // The signal belongs to the application, which outlives this form, so the connection is kept
    // to be cut in the destructor.
    m_foco = ligar(qApp, &QApplication::focusChanged, "RealcaFoco", [this](QWidget* antes, QWidget* depois) {
        if ((antes && isAncestorOf(antes)) || (depois && isAncestorOf(depois)))
            FacadeForm::RealcaFoco(*this);
        // Leaving the code box goes on to the conclusion, when it is offered.
        QWidget& concluir = *controle<QWidget>("cmdConcluir");
        // Setting the focus raises this signal again, but by then the control being left is no
        // longer the code box, so it does not go round in circles. While the form is idle the
        // button is disabled and the focus moves freely.
        if (antes == controle<QWidget>("Cd_Produto") && depois != &concluir && concluir.isEnabled()
            && concluir.isVisible())
            concluir.setFocus();
    });
}

// The focus leaves the controls as they go, after this part is gone.
SelecionarProdutos::~SelecionarProdutos()
{
    disconnect(m_foco);
}

TextBox& SelecionarProdutos::texto(const char* nome) const { return *controle<TextBox>(nome); }
FlexGrid& SelecionarProdutos::grade() const { return *controle<FlexGrid>("gridProdutos"); }

bool SelecionarProdutos::Form_Load()
{
    // The handler is connected before any state is set, so every later change of state passes
    // through mudouAndamento.
    m_estado = std::make_unique<cihGerenciamentoFormulario>();
    ligar(m_estado.get(), &cihGerenciamentoFormulario::MudouAndamento, "mObcihGerenciamentoFormulario_MudouAndamento",
          &SelecionarProdutos::mudouAndamento);
    // Nothing pending to conclude or cancel before the first command.
    for (const char* n : {"cmdConcluir", "cmdCancelar"})
        controle<QWidget>(n)->setEnabled(false);
    // The widths are cosmetic: a failure is reported and the form still opens.
    try {
        const int larguras[] = {0, 700, 3500, 1200, 700};
        for (int coluna = 0; coluna < 5; ++coluna)
            grade().setColWidth(coluna, larguras[coluna]);
    } catch (...) {
        EditingContext::gravador().relatarNaJanela(QLatin1String(Nome), QStringLiteral("Form_Load"));
    }
    return true;
}

// Enter moves on, as Tab does.
void SelecionarProdutos::Form_KeyPress(int& KeyAscii)
{
    // The key is swallowed and a Tab is queued for the focused control, handled after this method
    // returns. Qt takes ownership of the posted event and deletes it.
    if (KeyAscii == '\r') {
        KeyAscii = 0;
        if (QWidget* foco = QApplication::focusWidget())
            QCoreApplication::postEvent(foco, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return;
    }
    // The other keys matter only in the code box, where "?" opens the search.
    if (QApplication::focusWidget() == controle<QWidget>("Cd_Produto"))
        Cd_Produto_KeyPress(KeyAscii);
}

void SelecionarProdutos::mudouAndamento()
{
    const bool ocioso = m_estado->No_Andamento() == Ocioso;
    for (const char* n : {"cmdIncluir", "cmdExcluir"})
        controle<QWidget>(n)->setEnabled(ocioso);
    for (const char* n : {"cmdConcluir", "cmdCancelar"})
        controle<QWidget>(n)->setEnabled(!ocioso);
    // Done last, since a disabled control cannot take the focus. Going idle, cmdConcluir is
    // already disabled here, so the focus handler does not pull the focus away from cmdIncluir.
    controle<QWidget>(ocioso ? "cmdIncluir" : "Cd_Produto")->setFocus();
}

// Each change reads the product of the company in a connection bracket of
// its own; a code that names none, or a failure, leaves the boxes empty.
void SelecionarProdutos::Cd_Produto_Change()
{
    // The code box is left alone, so that what the user is still typing is not lost.
    const auto limpar = [&] {
        for (const char* n : {"Nm_Produto", "Cd_CodBarras", "Vl_Preco"})
            texto(n).setText(QString());
    };
    TextBox& codigo = texto("Cd_Produto");
    double valor = 0;
    // Empty text, text that is no number and zero are settled here, without opening a connection.
    if (!numero(codigo.Text(), valor) || valor == 0) {
        limpar();
        return;
    }
    try {
        BOProduto produto;
        produto.setObBOSistema(&sistema());
        produto.ObVO().Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        produto.ObVO().Cd_Produto = BuscaDeCodigo::codigoDoTexto(codigo.Text());
        ConexaoAberta conexao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".Cd_Produto_Change"));
        produto.Consultar(false, true);
        // Closed before the boxes are touched, because writing the code below can start another
        // read with a connection of its own.
        conexao.fechar();
        const QString simples = QString::number(produto.ObVO().Cd_Produto);
        // Puts the code in its plain form: with "007" typed and product 7 read, the box becomes
        // "7". That fires this handler again, and the nested call, finding the text already plain,
        // fills the other boxes; hence the return.
        if (codigo.Text() != simples) {
            codigo.setText(simples);
            return;
        }
        texto("Nm_Produto").setText(produto.ObVO().Nm_Produto);
        texto("Cd_CodBarras").setText(produto.ObVO().Cd_CodBarras);
        // The price is kept as text with two decimals, a third showing only when there is one; the
        // grid and Produtos receive this same text.
        texto("Vl_Preco").setText(FormatoBR::numero(produto.ObVO().Vl_Preco, QStringLiteral("###,###,##0.00#")));
    } catch (...) {
        limpar();
    }
}

// "?" searches the company's products; a choice moves on.
void SelecionarProdutos::Cd_Produto_KeyPress(int& KeyAscii)
{
    // No follow-up is given, because a new code in the box already runs Cd_Produto_Change.
    buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Produto"), {.tabela = QStringLiteral("Produto"), .daEmpresa = true});
}

void SelecionarProdutos::cmdIncluir_Click()
{
    // Emptying the code also clears the name, bar code and price through Cd_Produto_Change, so
    // nothing of the last product is left for the new command.
    texto("Cd_Produto").setText(QString());
    m_estado->setNo_Andamento(Incluindo);
}

void SelecionarProdutos::cmdExcluir_Click()
{
    texto("Cd_Produto").setText(QString());
    m_estado->setNo_Andamento(Excluindo);
}

void SelecionarProdutos::cmdConcluir_Click()
{
    // The state tells which command is pending, so it must be read before it goes back to idle. A
    // refused code ends the same way: after the message the box is emptied and the user starts
    // again with Incluir or Excluir.
    if (m_estado->No_Andamento() == Incluindo)
        adicionar();
    else if (m_estado->No_Andamento() == Excluindo)
        remover();
    texto("Cd_Produto").setText(QString());
    m_estado->setNo_Andamento(Ocioso);
}

void SelecionarProdutos::cmdCancelar_Click() { m_estado->setNo_Andamento(Ocioso); }

void SelecionarProdutos::invalido(const char* mensagem, const char* titulo)
{
    CaixaMensagem::atual().mostrar(QString::fromUtf8(mensagem), QString::fromUtf8(titulo), vbOKOnly, vbInformation);
    texto("Cd_Produto").setFocus();
}

// The first product takes the place of the empty row the grid shows.
void SelecionarProdutos::adicionar()
{
    double valor = 0;
    // An empty name means that the lookup found no product, so a number alone is not enough. A
    // code already listed is not refused: adding 7 twice gives two rows, which remover takes off
    // one at a time.
    if (!numero(texto("Cd_Produto").Text(), valor) || texto("Nm_Produto").Text().isEmpty()) {
        invalido("Produto Inválido", "Produto inválido");
        return;
    }
    FlexGrid& g = grade();
    // The empty first cell fills column 0, so that the code lands in ColunaDoCodigo.
    QStringList celulas{QString()};
    for (const char* n : {"Cd_Produto", "Nm_Produto", "Cd_CodBarras", "Vl_Preco"})
        celulas << texto(n).Text();
    // The new row goes in before the blank one is taken out, so the grid is not left with its
    // heading alone.
    g.AddItem(celulas.join(QLatin1Char('\t')));
    if (g.TextMatrix(std::max(g.Row(), 1), ColunaDoCodigo).trimmed().isEmpty())
        g.RemoveItem(1);
}

// The first row of the code; the grid keeps one row when its last goes.
void SelecionarProdutos::remover()
{
    double valor = 0;
    if (!numero(texto("Cd_Produto").Text(), valor)) {
        invalido("Produto Inválido", "Produto inválido");
        return;
    }
    FlexGrid& g = grade();
    // Brought to the plain form the grid holds, so that text such as "007" matches a row showing
    // "7".
    const QString codigo = QString::number(BuscaDeCodigo::codigoDoTexto(texto("Cd_Produto").Text()));
    // Row 0 is the heading, so 0 can stand for "not found"; the loop stops at the first match.
    int achada = 0;
    for (int linha = 1; linha < g.Rows() && achada == 0; ++linha)
        if (g.TextMatrix(linha, ColunaDoCodigo).trimmed() == codigo)
            achada = linha;
    if (achada == 0) {
        invalido("Esse produto não foi selecionado", "Produto não selecionado");
        return;
    }
    // With one product listed there are 2 rows: a blank one makes 3, and removing row 1 leaves the
    // heading and the blank, as when the form opened.
    if (g.Rows() == 2 && !g.TextMatrix(1, ColunaDoCodigo).trimmed().isEmpty())
        g.AddItem(QString());
    g.RemoveItem(achada);
    texto("Cd_Produto").setText(QString());
}

void SelecionarProdutos::cmdConfirmarSelecao_Click()
{
    FlexGrid& g = grade();
    QStringList entradas;
    for (int linha = 1; linha < g.Rows(); ++linha) {
        // The blank row that stands for an empty grid is no product; with nothing else listed,
        // Produtos comes out empty, as after a cancel.
        if (g.TextMatrix(linha, ColunaDoCodigo).trimmed().isEmpty())
            continue;
        QStringList campos;
        // Code, description, bar code and price, in that order. Products 7 and 9 give
        // "7;A;;2,00|9;B;;3,50": a missing bar code still keeps its place between the semicolons.
        for (int coluna = 1; coluna <= 4; ++coluna)
            campos << g.TextMatrix(linha, coluna).trimmed();
        entradas << campos.join(QLatin1Char(';'));
    }
    Produtos = entradas.join(QLatin1Char('|'));
    hide();
}

void SelecionarProdutos::cmdCancelarSelecao_Click()
{
    // Drops a list left by an earlier confirmation, so the opener finds nothing selected.
    Produtos.clear();
    Unload();
}
