/*
 * Drives a four-page billing screen: choose the billings, see the chosen ones, print the payment
 * slips, print the invoices. The constructor builds and wires the controls from a Desenho;
 * carregarMoldura then checks the user's rights and sets the opening state. cmdFaturar_Click runs
 * faturar(), and the lists of pages 2 and 3 come from queries over m_inicial to m_final. Each list
 * line carries its key or values as item data, and later steps read those back instead of parsing
 * the text. Controls are found by name, so a name used here must match the one given when the
 * control was built.
 */
#include "BillingWizard.h"

#include "Andamento.h"
#include "BOContaAReceber.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloTexto.h"
#include "BONotaSaida.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BPFaturamento.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "EditingContext.h"
#include "Erro.h"
#include "Erros.h"
#include "FacadeForm.h"
#include "FiltroDeTeclas.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "ListBox.h"
#include "MainWindowEditing.h"
#include "RLBoleta.h"
#include "RLNotaSaida.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TabbedPages.h"
#include "Twips.h"
#include "VOContaAReceber.h"
#include "VOEmpresaUsuaria.h"
#include "VONotaSaida.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "Variant.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Serves both as the number of the refusal raised in carregarMoldura and as the key that fetches
// its standard description.
constexpr int32_t AcessoNegado = ErroNumero::hr(0x8004026E);
// Measures are in twips. A list starts at 900 and is 3600 high, so it ends at 4500, just above the
// total box at 4565.
constexpr int Altura = 7800;
constexpr int TopoDasGuias = 840;
constexpr int TopoDaLista = 900;
constexpr int Paginas = 4;

QString utf8(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Joins a base name and a page index: "Lista" and 2 give "Lista2". Building and lookup both go
// through here, which keeps the names equal.
QString nomeNaPagina(const char* nome, int pagina)
{
    return QLatin1String(nome) + QString::number(pagina);
}

// A receivable or invoice line: the name, the key and the amount, fixed width.
QString linhaDoFaturamento(const QString& nome, int32_t chave, const Currency& valor)
{
    // The name fills the first 40 places, and the printing routines rely on that when they cut
    // left(40) to show whose document is printing. Changing this width means changing those cuts
    // and the headings in cabecalho.
    const auto fixo = &BillingWizard::fixo;
    return fixo(nome, 40, " ", 0) + QStringLiteral(" - ") + FormatoBR::numero(double(chave), QStringLiteral("000,000"))
           + QStringLiteral(" - ") + fixo(FormatoBR::numero(valor, QStringLiteral("#,###,##0.00")), 12, " ", 1);
}

// An unknown type gives empty text, so its line on page 2 simply ends after the last dash.
QString pagamentoPorExtenso(int tipo)
{
    switch (tipo) {
    case 1: return utf8("BALCÃO");
    case 2: return QStringLiteral("CARTEIRA");
    case 3: return utf8("BANCÁRIA");
    default: return {};
    }
}

}  // namespace

// Shows the progress window at once and keeps the number of lines, which passo needs later to work
// out the percentage.
BillingWizard::Progresso::Progresso(const QString& legenda, const QString& acao, int linhas)
    : m_janela(Andamento::criar()), m_linhas(linhas)
{
    m_janela->setCaption(legenda);
    m_janela->setAcao(acao);
    m_janela->setProgressoMax(float(linhas));
    m_janela->setPercentual(QStringLiteral("0%"));
    m_janela->Show();
    mostrar();
}

BillingWizard::Progresso::~Progresso()
{
    // Hiding in the destructor takes the window away at the end of the scope, also when printing
    // leaves it through an exception.
    m_janela->Hide();
}

void BillingWizard::Progresso::linha(const QString& legenda, const QString& acao)
{
    m_janela->setCaption(legenda);
    m_janela->setAcao(acao);
    mostrar();
}

// Moves the bar and the percentage; linha changes only the texts, so the two can alternate within
// one row.
void BillingWizard::Progresso::passo(const QString& acao, int posicao)
{
    m_janela->setAcao(acao);
    m_janela->setProgressoValue(float(posicao));
    m_janela->setPercentual(percentual(posicao, m_linhas));
    mostrar();
}

// The constructor, linha and passo all end here, so the window is redrawn although the printing
// loop has not returned to the event loop.
void BillingWizard::Progresso::mostrar()
{
    m_janela->Refresh();
    Relogio::atual().cederInterface();
}

// The object name is set first because rotulo and the error reports use it as the name of the
// screen.
BillingWizard::BillingWizard(const char* nome, const QString& titulo, const Desenho& desenho, QWidget* pai)
    : EditingScreen(pai, SemCopiaDoAndamento), m_processo(std::make_unique<BPFaturamento>())
{
    setObjectName(QLatin1String(nome));
    construirPaginas(desenho);
    definirTitulo(titulo);
    setWindowTitle(titulo);
}

// Defined here, where BPFaturamento is a complete type, as the unique_ptr needs in order to delete
// it.
BillingWizard::~BillingWizard() = default;

void BillingWizard::construirPaginas(const Desenho& desenho)
{
    const int largura = desenho.largura;
    const QStringList legendas{QStringLiteral("Geral"), utf8("Relatório Cupons"), QStringLiteral("Boleta"),
                               QStringLiteral("Nota Fiscal")};
    // Positions follow the screen width. With 9000, the list is 8520 wide, the back button runs
    // from 4800 to 6600 and the next button from 6780 to 8580.
    const int larguraDaLista = largura - 480;
    const int anteriorEsquerda = largura - 4200, proximoEsquerda = largura - 2220;
    auto* guias = new TabbedPages(*this, QStringLiteral("SSTab1"),
                                  {60, TopoDasGuias, largura - 120, Altura - TopoDasGuias - 60},
                                  TabbedPages::numeradas(legendas));
    // Keeps the Tab key off the tab bar; ordenarTabulacao also leaves out controls with this
    // policy.
    guias->setFocusPolicy(Qt::NoFocus);
    using T = TipoControle;
    for (int i = 0; i < Paginas; ++i) {
        // The control descriptions take bare char pointers, so these arrays must live until the
        // lookups at the end of the round. Calling constData() on a temporary inside the list
        // would hold only for that one statement.
        const QByteArray pagina = nomeNaPagina("PictureTab", i).toLatin1();
        const QByteArray lista = nomeNaPagina("Lista", i).toLatin1();
        const QByteArray cabecalho = nomeNaPagina("LblList", i).toLatin1();
        const QByteArray anterior = nomeNaPagina("cmdAnterior", i).toLatin1();
        const QByteArray proximo = nomeNaPagina("cmdProximo", i).toLatin1();
        // Tab indexes go by tens per page: page 2 has its list at 23 and its buttons at 27 and 28,
        // which leaves 26 for that page's print button. A new control needs a free number in its
        // page's ten.
        construirControles({
            {cabecalho.constData(), T::Label, {}, -1, {120, TopoDaLista - 240, larguraDaLista, 255}, {}, 0,
             pagina.constData()},
            {lista.constData(), T::ListBox, {}, 10 * i + 3, {120, TopoDaLista, larguraDaLista, 3600}, {}, 0,
             pagina.constData()},
            {anterior.constData(), T::CommandButton, QStringLiteral("< A&nterior"), 10 * i + 7,
             {anteriorEsquerda, 5400, 1800, 375}, {}, 0, pagina.constData()},
            {proximo.constData(), T::CommandButton, i == 3 ? QStringLiteral("F&im") : utf8("Pró&ximo >"), 10 * i + 8,
             {proximoEsquerda, 5400, 1800, 375}, {}, 0, pagina.constData()},
        });
        // The lines are padded with blanks into columns, which line up with the heading only in a
        // fixed-width font.
        const QFont fixa(QStringLiteral("Courier New"), 9);
        controle<QWidget>(lista.constData())->setFont(fixa);
        controle<QWidget>(cabecalho.constData())->setFont(fixa);
        controle<ListBox>(lista.constData())->setMultiSelecao();
    }
    // Pages 2 and 3 have fixed texts, while pages 0 and 1 take some of theirs from the Desenho.
    construirControles({
        {"Lbl3", T::Label, utf8("Selecione faturamento(s) para emissão de"), -1, {120, 120, 4500, 255}, {}, 0,
         "PictureTab2"},
        {"Label2", T::Label, QStringLiteral("Boleta"), -1, {120, 360, 4500, 255}, {}, 0, "PictureTab2"},
        {"cmdEmitirBoleta", T::CommandButton, QStringLiteral("Emi&tir Boleta"), 26, {120, 5400, 2200, 375}, {}, 0,
         "PictureTab2"},
        {"Lbl4", T::Label, utf8("Selecione faturamento(s) para emissão de"), -1, {120, 120, 4500, 255}, {}, 0,
         "PictureTab3"},
        {"Label3", T::Label, QStringLiteral("Nota Fiscal"), -1, {120, 360, 4500, 255}, {}, 0, "PictureTab3"},
        {"cmdImprimirNotaFiscal", T::CommandButton, QStringLiteral("Im&primir Nota Fiscal"), 36,
         {120, 5400, 2200, 375}, {}, 0, "PictureTab3"},
    });
    // Must run before the bold styling below, because it creates Lbl6 and Label1.
    construirPaginas0e1(desenho);
    for (const char* destaque : {"Lbl6", "Label1", "Label2", "Label3"})
        controle<QLabel>(destaque)->setStyleSheet(QStringLiteral("font-weight: bold"));
    // Page 0 has no page before it. The next button of page 0 is switched on by the printing
    // routines once they reach their end.
    botao("cmdAnterior0").setEnabled(false);
    botao("cmdAnterior1").setEnabled(false);
    botao("cmdProximo0").setEnabled(false);
    // Page 1 only mirrors the choice made on page 0, so its list takes no clicks.
    lista(1).setEnabled(false);
    definirTamanhoTwips(largura, Altura);
    // The design size becomes the minimum, so the user can enlarge the window but not shrink it
    // below the built layout.
    setMinimumSize(size());
    // Wiring comes last because it looks up every list and button by name.
    ligarNavegacao();
}

void BillingWizard::construirPaginas0e1(const Desenho& desenho)
{
    using T = TipoControle;
    // The box is 2100 wide, so it ends at the width less 360, the same right edge as the list
    // above it.
    const int total = desenho.largura - 2460;
    construirControles({
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 2, {desenho.esquerdaDaBusca, 330, 450, 375}},
        {"Lbl1", T::Label, utf8(desenho.selecione), -1, {120, 120, 4000, 255}, {}, 0, "PictureTab0"},
        {"Lbl6", T::Label, QStringLiteral("Faturamento"), -1, {120, 360, 4000, 255}, {}, 0, "PictureTab0"},
        {"Lbl5", T::Label, QStringLiteral("Total Selecionado"), -1, {total - 1860, 4600, 1800, 255}, {}, 0,
         "PictureTab0"},
        {"Vl_TotalSelecionado", T::TextBox, {}, 4, {total, 4565, 2100, 315}, {}, 0, "PictureTab0"},
        {"cmdFaturar", T::CommandButton, QStringLiteral("&Faturar"), 5, {120, 5400, 2200, 375}, {}, 0, "PictureTab0"},
        {"Lbl2", T::Label, utf8("Clique no botão Mostrar Relatório para"), -1, {120, 120, 4500, 255}, {}, 0,
         "PictureTab1"},
        {"Label1", T::Label, utf8("Relatório de Cupons"), -1, {120, 360, 4500, 255}, {}, 0, "PictureTab1"},
        {"cmdMostrarRelatorio", T::CommandButton, utf8(desenho.relatorio), 15, {120, 5400, 2200, 375}, {}, 0,
         "PictureTab1"},
    });
    // The total is computed by AtualizarValorSelecionado from the selected lines, so typing into
    // it is blocked.
    ScreenControls::setLocked(controle<QWidget>("Vl_TotalSelecionado"), true);
    controle<QLineEdit>("Vl_TotalSelecionado")->setAlignment(Qt::AlignRight);
    // A label with a buddy passes its shortcut on, so an & in desenho.selecione takes the focus to
    // the list.
    controle<QLabel>("Lbl1")->setBuddy(&lista(0));
    QPushButton& buscar = botao("cmdBuscarDadosPersistidos");
    buscar.setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar.setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    botao("cmdFaturar").setEnabled(false);
}

void BillingWizard::ligarNavegacao()
{
    // The page index is captured by value, since the handlers run long after the loop variable is
    // gone.
    for (int i = 0; i < Paginas; ++i) {
        ligar(&botao(nomeNaPagina("cmdAnterior", i).toLatin1().constData()), &QPushButton::clicked,
              "cmdAnterior_Click", [this, i] { cmdAnterior_Click(i); });
        ligar(&botao(nomeNaPagina("cmdProximo", i).toLatin1().constData()), &QPushButton::clicked,
              "cmdProximo_Click", [this, i] { cmdProximo_Click(i); });
    }
    ligar(&SSTab1(), &QTabWidget::currentChanged, "SSTab1_Click", [this] { SSTab1_Click(); });
    // All the lists share this handler, but it adds up only list 0; a click on another page
    // computes the same total again.
    for (int i = 0; i < Paginas; ++i)
        ligar(&lista(i), &ListBox::Click, "Lista_Click", &BillingWizard::AtualizarValorSelecionado);
    ligar(&botao("cmdFaturar"), &QPushButton::clicked, "cmdFaturar_Click", &BillingWizard::cmdFaturar_Click);
    ligar(&botao("cmdEmitirBoleta"), &QPushButton::clicked, "cmdEmitirBoleta_Click",
          &BillingWizard::cmdEmitirBoleta_Click);
    ligar(&botao("cmdImprimirNotaFiscal"), &QPushButton::clicked, "cmdImprimirNotaFiscal_Click",
          &BillingWizard::cmdImprimirNotaFiscal_Click);
}

// The user needs an employee code, then the billing right; the state
// object keeps every right off.
bool BillingWizard::carregarMoldura()
{
    semPropagarFalha([&] { m_processo->setObBOSistema(&sistema()); });
    setObcihGerenciamentoFormulario(std::make_unique<cihGerenciamentoFormulario>());
    const VOUsuario& usuario = EditingContext::ObBOUsuario().ObVO();
    QString recusa;
    // The employee code is tested first, so a user who lacks both it and the billing right is told
    // about the code.
    if (usuario.Cd_Funcionario() == 0)
        recusa = utf8("Não consta código de funcionário em seu cadastro de usuário, esse processo exige essa "
                      "informação. Caso seu cadastro de usuário tenha sido alterado recentemente será necessário "
                      "reiniciar o sistema para que a alteração surta efeito.");
    else if (static_cast<int>(usuario.FlEFaturamento_U) == 0)
        recusa = Erros::RetornaDescricaoErro(AcessoNegado);
    // Both refusals carry the same error number and differ only in text. Returning false here
    // skips the key, tab order and control setup below.
    if (!recusa.isEmpty()) {
        const QByteArray nome = objectName().toLatin1();
        const Erro erro(AcessoNegado, recusa, objectName() + QStringLiteral(".Form_Load, "));
        semPropagarFalha([&] { HandlerFailure::relatar(erro, nome.constData(), "Form_Load"); });
        return false;
    }
    setKeyPreview(true);
    ordenarTabulacao();
    semPropagarFalha([&] { ligarControles(); });
    semPropagarFalha([&] { iniciarCiclo(); });
    // Printing waits for the run's receivables and invoices.
    for (const char* nome : {"cmdEmitirBoleta", "cmdImprimirNotaFiscal"})
        botao(nome).setEnabled(false);
    mostrarPagina(0);
    // currentChanged fires only when the index really changes. Page 0 may already be current, so
    // the handler is called directly to set the heading and the focus.
    SSTab1_Click();
    semPropagarFalha([&] { FacadeForm::LimparFormulario(*this); });
    return true;
}

// The frame's controls and the wizard's own in one tab order, by TabIndex.
void BillingWizard::ordenarTabulacao()
{
    // Labels built with index -1 and controls without a focus policy are left out. The sort is
    // stable, so controls with equal indexes keep the order in which Controles() gives them.
    std::vector<std::pair<int, QWidget*>> focaveis;
    for (QWidget* w : Controles()) {
        const std::optional<int> indice = ScreenControls::tabIndex(w);
        if (indice && *indice >= 0 && w->focusPolicy() != Qt::NoFocus)
            focaveis.emplace_back(*indice, w);
    }
    std::stable_sort(focaveis.begin(), focaveis.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt sets the order in pairs, so each control is linked to the one before it: indexes 2, 3 and
    // 4 give the links 2 to 3 and 3 to 4.
    for (size_t i = 1; i < focaveis.size(); ++i)
        setTabOrder(focaveis[i - 1].second, focaveis[i].second);
}

// ---- pages ----

void BillingWizard::mostrarPagina(int pagina)
{
    SSTab1().setCurrentIndex(pagina);
}

// Runs on each page change. The heading is written when the page opens, and focar passes over the
// list of page 1 because it is disabled.
void BillingWizard::SSTab1_Click()
{
    semPropagarFalha([&] {
        const int pagina = SSTab1().currentIndex();
        controle<QLabel>(nomeNaPagina("LblList", pagina).toLatin1().constData())->setText(cabecalho(pagina));
        focar(lista(pagina));
    });
}

void BillingWizard::cmdAnterior_Click(int indice)
{
    // Stops page 0 from asking for page -1.
    if (indice >= 1)
        mostrarPagina(indice - 1);
}

void BillingWizard::cmdProximo_Click(int indice)
{
    // The index is that of the page whose button was clicked, not of the page to open. On the last
    // page the button ends the wizard, and only after a yes.
    if (indice == 3) {
        if (pergunta(QStringLiteral("Tem certeza que deseja concluir esse faturamento?"), "Concluir fechamento?"))
            close();
        return;
    }
    // The page is shown before its list is filled, because focar, called at the end of the
    // filling, ignores a list that is not visible.
    mostrarPagina(indice + 1);
    if (indice == 0)
        PreencheListCupons();
    else if (indice == 1)
        PreencheListBoletas();
    else
        PreencheListNotasFiscais();
}

QString BillingWizard::cabecalho(int pagina) const
{
    // Page 2 lists receivables, so its number column is headed as an account; the other pages show
    // an invoice number. The blanks inside both texts place the headings over the columns.
    if (pagina == 2)
        return QStringLiteral(" NOME DO CLIENTE                            CONTA Nº        VALOR");
    return QStringLiteral(" NOME DO CLIENTE                            NF.Nº           VALOR");
}

void BillingWizard::PreencheListCupons()
{
    ListBox& copia = lista(1);
    const ListBox& escolha = lista(0);
    // Clearing first keeps lines from doubling when the user goes back and comes forward again.
    semPropagarFalha([&] { copia.Clear(); });
    for (int i = 0; i < escolha.ListCount(); ++i) {
        // The guard is set for each line, not around the whole loop. The return inside it leaves
        // only the lambda, so an unselected line is skipped and the loop goes on.
        semPropagarFalha([&] {
            if (!escolha.Selected(i))
                return;
            copia.AddItem(escolha.List(i));
            // NewIndex is the place of the line just added, so the data and the selection must be
            // set before another line goes in.
            copia.setItemData(copia.NewIndex(), escolha.ItemData(i));
            copia.setSelected(copia.NewIndex(), true);
        });
    }
}

// ---- the billing button ----

void BillingWizard::cmdFaturar_Click()
{
    // podeFaturar can stop the run before any control is touched.
    if (!podeFaturar())
        return;
    QPushButton& faturamento = botao("cmdFaturar");
    QPushButton& buscar = botao("cmdBuscarDadosPersistidos");
    ListBox& escolha = lista(0);
    // The button, the search and the list are locked before the question, so the choice cannot
    // change while it is open or while billing runs. After a successful run this method leaves
    // them locked, which keeps the same choice from being billed twice.
    faturamento.setEnabled(false);
    buscar.setEnabled(false);
    escolha.setEnabled(false);
    if (!pergunta(QStringLiteral("Deseja iniciar o faturamento ?"), "Confirma ter selecionado corretamente?")) {
        faturamento.setEnabled(true);
        escolha.setEnabled(true);
        focar(escolha);
        return;
    }
    // Any exception is reported, and all three controls are given back so the user can correct the
    // choice and try again.
    try {
        faturar();
    } catch (...) {
        HandlerFailure::relatar(Erro::atual(), objectName().toLatin1().constData(), "cmdFaturar_Click");
        faturamento.setEnabled(true);
        buscar.setEnabled(true);
        escolha.setEnabled(true);
        focar(escolha);
    }
}

// A page of the run's receivables or invoices: one line per row, carrying
// its key; the page's printing offered once a line is there.
void BillingWizard::preencherPaginaDaImpressao(const Impressao& i)
{
    HandlerFailure::guardar(objectName().toLatin1().constData(), i.rotina, [&] {
        // Declared before the recordset, so it is destroyed after it: the rows are released while
        // the connection object still exists.
        ConexaoAberta conexao(sistema().ObVO(), rotulo(i.rotina));
        // The query arrives as a member pointer in the Impressao, which lets both printing pages
        // share this loop.
        db::Recordset rs = (m_processo.get()->*i.consulta)(empresa(), m_inicial, m_final);
        ListBox& linhas = lista(i.pagina);
        // Cleared only after the query has returned, so a query that throws leaves the earlier
        // lines in place.
        linhas.Clear();
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t chave = rs.valor(QLatin1String(i.chave)).paraLong();
            linhas.AddItem(i.linha(rs, chave));
            // This key is what the printing routine reads back to find the record again.
            linhas.setItemData(linhas.NewIndex(), chave);
            linhas.setSelected(linhas.NewIndex(), i.selecionadas);
            // Enabled inside the loop, so a query without rows leaves the button as
            // carregarMoldura set it, disabled.
            botao(i.botao).setEnabled(true);
        }
        focar(linhas);
        conexao.fechar();
    });
}

void BillingWizard::PreencheListBoletas()
{
    // Receivables start unselected and the user marks those that need a slip. Their lines also end
    // with the payment type in words.
    preencherPaginaDaImpressao({"PreencheListBoletas", &BPFaturamento::ContaAReceberDoFaturamentoRs, 2,
                                "Cd_ContaAReceber", false, "cmdEmitirBoleta",
                                [](db::Recordset& rs, int32_t codigo) {
                                    return linhaDoFaturamento(rs.valor(QStringLiteral("Nm_Pessoa")).paraString(),
                                                              codigo, rs.valor(QStringLiteral("Vl_Debito")).paraCurrency())
                                           + QStringLiteral(" - ")
                                           + pagamentoPorExtenso(rs.valor(QStringLiteral("No_TipoPagamento")).paraLong());
                                }});
}

void BillingWizard::PreencheListNotasFiscais()
{
    // Invoices start selected, so printing straight away prints the whole run.
    preencherPaginaDaImpressao({"PreencheListNotasFiscais", &BPFaturamento::NotasFiscaisDoFaturamentoRs, 3, "No_Nota",
                                true, "cmdImprimirNotaFiscal",
                                [](db::Recordset& rs, int32_t numero) {
                                    return linhaDoFaturamento(rs.valor(QStringLiteral("Nm_Pessoa")).paraString(),
                                                              numero,
                                                              rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency());
                                }});
}

// ---- printing ----

void BillingWizard::cmdEmitirBoleta_Click()
{
    QPushButton& emitir = botao("cmdEmitirBoleta");
    ListBox& contas = lista(2);
    // Progresso hands control to the interface between rows, so the button and the list are locked
    // to keep a second print or a changed selection out of the running loop.
    emitir.setEnabled(false);
    contas.setEnabled(false);
    HandlerFailure::guardar(objectName().toLatin1().constData(), "cmdEmitirBoleta_Click", [&] {
        // A single connection spans the whole loop here, and the progress window, declared after
        // it, is hidden before it goes.
        ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdEmitirBoleta_Click"));
        Progresso andamento(utf8("Andamento da impressão"), utf8("Iniciando impressão"), contas.ListCount());
        std::unique_ptr<RLBoleta> boleta = RLBoleta::criar();
        boleta->setObBOSistema(&sistema());
        std::unique_ptr<BOContaAReceber> conta;
        bool algumaSelecionada = false;
        for (int i = 0; i < contas.ListCount(); ++i) {
            if (contas.Selected(i)) {
                algumaSelecionada = true;
                andamento.linha(utf8("Andamento do impressão"), QStringLiteral("Imprimindo Boleta de:") + contas.List(i).left(40));
                // Created at the first selected line and used again for the next ones, so the key
                // fields must be set anew before each Consultar.
                if (!conta)
                    conta = std::make_unique<BOContaAReceber>();
                conta->setObBOSistema(&sistema());
                conta->ObVO().Cd_PessoaUsuaria = empresa();
                conta->ObVO().Cd_ContaAReceber = contas.ItemData(i).toInt();
                conta->Consultar(false);
                boleta->Imprimir(*conta);
            }
            // The first row reports no step, so percentual is called only when the list has at
            // least two rows and its divisor is not zero. With five rows, the steps 1 to 4 show
            // 25, 50, 75 and 100 percent.
            if (i > 0)
                andamento.passo(utf8("Localizando próximo registro"), i);
        }
        // The flag is needed because the loop also runs through when the list has lines but none
        // of them is selected.
        if (!algumaSelecionada)
            CaixaMensagem::atual().mostrar(utf8("Não foi selecionado faturamento para emissão de boleta."),
                                           QStringLiteral("Não foi selecionado faturamento"), vbOKOnly,
                                           vbExclamation);
        // Reached only if no exception left the loop; a failed print does not open the next button
        // of page 0.
        botao("cmdProximo0").setEnabled(true);
        conexao.fechar();
    });
    // These lines stand after the guarded block, so the controls come back when a failure has been
    // reported there as well.
    emitir.setEnabled(true);
    contas.setEnabled(true);
    focar(contas);
}

void BillingWizard::cmdImprimirNotaFiscal_Click()
{
    QPushButton& imprimir = botao("cmdImprimirNotaFiscal");
    ListBox& notas = lista(3);
    // Locked for the same reason as in cmdEmitirBoleta_Click, but an empty selection ends here
    // without a message.
    imprimir.setEnabled(false);
    notas.setEnabled(false);
    HandlerFailure::guardar(objectName().toLatin1().constData(), "cmdImprimirNotaFiscal_Click", [&] {
        Progresso andamento(utf8("Andamento da impressão"), utf8("Iniciando impressão"), notas.ListCount());
        std::unique_ptr<RLNotaSaida> impressora = RLNotaSaida::criar();
        impressora->setObBOSistema(&sistema());
        std::unique_ptr<BONotaSaida> nota;
        for (int i = 0; i < notas.ListCount(); ++i) {
            if (notas.Selected(i)) {
                andamento.linha(utf8("Andamento do impressão"), QStringLiteral("Imprimindo NF de:") + notas.List(i).left(40));
                if (!nota)
                    nota = std::make_unique<BONotaSaida>();
                nota->setObBOSistema(&sistema());
                nota->ObVO().Cd_PessoaUsuaria = empresa();
                // The invoice type comes from the company's own setting for billing; with the
                // company and the number it is filled in before the lookup.
                nota->ObVO().setCd_TipoNF(sistema().ObBOEmpresaUsuaria().ObVO().Cd_TipoNfFaturamento);
                nota->ObVO().No_Nota = notas.ItemData(i).toInt();
                {
                    // Opened for the lookup alone and closed before printing, so no connection
                    // opened here is held while the invoice prints.
                    ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdImprimirNotaFiscal_Click"));
                    nota->Consultar(false);
                    conexao.fechar();
                }
                impressora->ImprimirNotaDestinadaCliente(*nota);
            }
            if (i > 0)
                andamento.passo(utf8("Localizando próximo registro"), i);
        }
        botao("cmdProximo0").setEnabled(true);
    });
    imprimir.setEnabled(true);
    notas.setEnabled(true);
    focar(notas);
}

bool BillingWizard::pergunta(const QString& texto, const char* titulo)
{
    // The second button, No, is the default, so pressing Enter by habit does not start or close a
    // billing.
    return CaixaMensagem::atual().mostrar(texto, utf8(titulo), vbYesNo, vbQuestion, vbDefaultButton2) == vbYes;
}

void BillingWizard::focar(QWidget& w)
{
    // A list on a page that is not showing, or one locked during a run, is passed over.
    if (w.isEnabled() && w.isVisible())
        w.setFocus();
}

QString BillingWizard::fixo(QString texto, int largura, const char* preenchimento, int alinhamento)
{
    // The width is cut down to 16 bits, so it must stay at or below 32767.
    return BOModulo::FixaTamanhoVariavel(texto, static_cast<int16_t>(largura), QLatin1String(preenchimento),
                                         alinhamento);
}

QString BillingWizard::carteira(const Variant& Cd_CarCob)
{
    // A null becomes blank text of the same width, which keeps the columns after it in place.
    return fixo(Cd_CarCob.ehNull() ? QString() : Cd_CarCob.paraString(), 3, " ", 1);
}

QString BillingWizard::pagamentoAbreviado(int tipo)
{
    // Every result has three characters, the dashes for an unknown type included, so the column
    // keeps its width.
    switch (tipo) {
    case 1: return QStringLiteral("BAL");
    case 2: return QStringLiteral("CAR");
    case 3: return QStringLiteral("BAN");
    default: return QStringLiteral("---");
    }
}

QVariantMap BillingWizard::dadosDaLinha(std::initializer_list<std::pair<const char*, QVariant>> valores,
                                        const Currency& valor)
{
    QVariantMap dados;
    for (const auto& [nome, v] : valores)
        dados.insert(QLatin1String(nome), v);
    // The amount is stored in whole units of Currency, not as a floating number, so adding lines
    // loses nothing. It goes in last and replaces an entry named "valor" among the given values.
    dados.insert(QStringLiteral("valor"), qlonglong(valor.unidades()));
    return dados;
}

QVariantMap BillingWizard::dadosDe(const ListBox& lista, int linha)
{
    // Fits lines whose data is a map, as on page 0 and its copy. Lines of pages 2 and 3 carry a
    // plain number, for which toMap gives an empty map.
    return lista.ItemData(linha).toMap();
}

// The sum of the chosen page 0 lines, read from the values each carries.
void BillingWizard::AtualizarValorSelecionado()
{
    const ListBox& linhas = lista(0);
    // Summed from zero on each click instead of adjusted, so it cannot drift from the selection. A
    // line without "valor" adds 0.
    Currency total;
    for (int i = 0; i < linhas.ListCount(); ++i) {
        if (linhas.Selected(i))
            total += Currency::deUnidades(dadosDe(linhas, i).value(QStringLiteral("valor")).toLongLong());
    }
    controle<QLineEdit>("Vl_TotalSelecionado")
        ->setText(FormatoBR::numero(total, QStringLiteral("###,###,##0.00")));
}

QString BillingWizard::percentual(int passo, int linhas)
{
    // Positions count from 0, so the last row, linhas - 1, gives 100. With four rows, position 1
    // is 33.33 and rounds to 33. The caller must have at least two rows.
    const double inteiro = std::nearbyint(double(passo) / double(linhas - 1) * 100.0);
    return FormatoBR::numero(inteiro, QStringLiteral("##0.00")) + QLatin1Char('%');
}

// ---- keys ----

void BillingWizard::teclaDaTela(int& KeyAscii)
{
    // The date picker's own box answers for the picker.
    QWidget* ativo = ScreenControls::controleDe(*this, QApplication::focusWidget());
    // The key comes by reference, and setting it to 0 swallows it. Enter (13) moves the focus
    // forward and Esc (27) moves it back, so neither reaches the field.
    switch (KeyAscii) {
    case 13:
    case 27:
        // Tab or Shift+Tab.
        focusNextPrevChild(KeyAscii == 13);
        KeyAscii = 0;
        return;
    case '*':
        // Swallowed before looking for the editing window, so the asterisk is not typed even when
        // there is none.
        KeyAscii = 0;
        if (MainWindowEditing* edicao = EditingContext::edicao())
            semPropagarFalha([&] { edicao->mnuMostrarOpcoesDeEdicao_Click(); });
        return;
    default:
        // The filter decides by the name of the focused control and whether it is a combo box;
        // without a focused control the name is empty.
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, ativo ? ativo->objectName() : QString(),
                                           qobject_cast<ComboBox*>(ativo) != nullptr,
                                           QStringLiteral("Aqui so e permitido a digitacao de Numeros"));
    }
}

// ---- layout ----

// The first control of the tab order takes the focus when the screen first shows.
void BillingWizard::showEvent(QShowEvent* e)
{
    EditingScreen::showEvent(e);
    // The flag is set and tested in one step, so showing the screen again leaves the focus where
    // the user had it.
    if (std::exchange(m_mostrada, true))
        return;
    // The focus chain is a ring, so the walk ends when it comes back to the screen itself.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // isVisibleTo leaves out controls on pages that are not current, and the name test leaves
        // out unnamed inner parts of composite controls.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) && isAncestorOf(w)
            && !w->objectName().isEmpty()) {
            w->setFocus();
            return;
        }
    }
}

void BillingWizard::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    Form_Resize();
}

// The lists take the height the buttons leave under them; a window too
// small leaves the controls where they were.
void BillingWizard::Form_Resize()
{
    TabbedPages& guias = SSTab1();
    // The 60 twips left at the bottom are the same margin that construirPaginas uses.
    const int altura = height() - guias.y() - Twips::pixels(60);
    if (altura <= 0)
        return;
    guias.resize(guias.width(), altura);
    // Read after the tabs are resized, because the button and list positions are measured from the
    // page's new height.
    const int pagina = guias.pagina(0).height();
    const int botoes = pagina - Twips::pixels(560);
    // The list ends 1100 twips above the page bottom. The total box, 65 below it and 315 high,
    // ends about 720 above the bottom, clear of the buttons that start at 560.
    const int lista0 = pagina - Twips::pixels(TopoDaLista) - Twips::pixels(1100);
    // Both results are tested before any button or list moves, so they are not left half arranged.
    if (botoes <= 0 || lista0 <= 0)
        return;
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // The search button sits above the tabs, so it keeps its place while the others follow the
        // bottom of the page.
        if (b->objectName() != QLatin1String("cmdBuscarDadosPersistidos"))
            b->move(b->x(), botoes);
    }
    for (int i = 0; i < Paginas; ++i)
        lista(i).resize(lista(i).width(), lista0);
    if (auto* total = controle<QWidget>("Vl_TotalSelecionado")) {
        // Placed from the list's new bottom edge, so the lists must be resized first. The caption
        // is then centred on the box's height.
        total->move(total->x(), lista(0).geometry().bottom() + Twips::pixels(65));
        if (auto* legenda = controle<QWidget>("Lbl5"))
            legenda->move(legenda->x(), total->y() + (total->height() - legenda->height()) / 2);
    }
}

// ---- helpers ----

ListBox& BillingWizard::lista(int pagina) const
{
    // The result is used without a null test, so the page must be 0 to 3 and construirPaginas must
    // have run.
    return *controle<ListBox>(nomeNaPagina("Lista", pagina).toLatin1().constData());
}

QPushButton& BillingWizard::botao(const char* nome) const
{
    return *controle<QPushButton>(nome);
}

TabbedPages& BillingWizard::SSTab1() const
{
    return *findChild<TabbedPages*>(QStringLiteral("SSTab1"));
}

BOSistema& BillingWizard::sistema() const
{
    // Asked from the context on each call and not kept, so the screen holds no copy of its own.
    return EditingContext::ObBOSistema();
}

int32_t BillingWizard::empresa() const
{
    return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

QString BillingWizard::rotulo(const char* rotina) const
{
    // Gives the screen and the routine joined by a dot, such as the object name followed by
    // ".PreencheListBoletas", to label a connection.
    return objectName() + QLatin1Char('.') + QLatin1String(rotina);
}
