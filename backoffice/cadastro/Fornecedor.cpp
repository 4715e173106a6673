/*
 * Edits one supplier on two pages, general data and bank account, copying values between the
 * controls and m_fornecedor. A search by code fills the screen, and the city is selected
 * afterwards. While including, the document is checked when its box is left, before the
 * transaction and again during it: one that belongs to a supplier turns the inclusion into an
 * alteration, one that belongs only to a person brings that person's data in.
 * Ic_CarregandoRegistro is raised while a record is copied, so that the city's handler stays
 * quiet.
 */
#include "Fornecedor.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ChecagemDoDocumento.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "MaskEdBox.h"
#include "PessoaNaTela.h"
#include "PeriodoDoRelatorio.h"
#include "PopUpRelatorios.h"
#include "RLEmpresaUsuaria.h"
#include "RLFornecedor.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "Twips.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <cmath>
#include <functional>
#include <utility>

namespace {

const char* const Nome = "Fornecedor";
// Failures of the search are reported under this name, those of the screen's other handlers under
// Nome.
const char* const Framework = "EdicaoDeFormularios";
using enum cihGerenciamentoFormulario::Andamento;
// The document check and the city's handler pass over this error in silence and report any other.
constexpr int32_t NaoEncontrado = ErroNumero::hr(0x80040202);

constexpr int Largura = 10800, Altura = 6300;
constexpr int TopoDasGuias = 1020;

BOSistema& sistema()
{
    return EditingContext::ObBOSistema();
}

QString empresaAtual()
{
    return QString::number(sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
}

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int32_t codigoDe(const QString& texto)
{
    return static_cast<int32_t>(std::nearbyint(TextoNumerico::numeroInicial(texto)));
}

using PessoaNaTela::Campo;
using PessoaNaTela::itemEscolhido;

// The gaps in the tab indexes are taken elsewhere: each label gets its box's index minus one, the
// names built in construirGeral get 25 and 32, beside their codes at 24 and 31, and the heading's
// name uses 7 and 8. A new field has to keep these numbers apart.
const Campo CamposGerais[] = {
    {"Lbl(2)", "Tipo", "No_TipoPessoa", TipoControle::ComboBox, 4, 120, 0, 1800},
    {"Lbl(3)", "CNPJ/CPF", "Cd_CgcCpf", TipoControle::MaskEdBox, 6, 2040, 0, 2400, 25},
    {"Lbl(13)", "Insc.Est/R.G", "Cd_IestRg", TipoControle::MaskEdBox, 10, 4560, 0, 2400, 25},
    {"Lbl(4)", "Fantasia", "Nm_Fantasia", TipoControle::TextBox, 12, 120, 1, 4800, 45},
    {"Lbl(5)", "Filiação/Contato", "Nm_Filiacao", TipoControle::TextBox, 14, 5040, 1, 5400, 60},
    {"Lbl(6)", "Telefone(s)", "Cd_Telefone", TipoControle::MaskEdBox, 16, 120, 2, 6600},
    {"Lbl(7)", "Data Fund/Nascim.", "Dt_FundNasc", TipoControle::MaskEdBox, 18, 6840, 2, 1500},
    {"Label1", "UF", "Cd_Uf", TipoControle::ComboBox, 20, 120, 3, 2400},
    {"Lbl(9)", "Cidade", "Cd_Cidade", TipoControle::ComboBox, 22, 2640, 3, 3840},
    {"Lbl(10)", "Logradouro", "Cd_Logradouro", TipoControle::TextBox, 24, 120, 4, 900},
    {"Lbl(11)", "Número", "No_Imovel", TipoControle::TextBox, 27, 5520, 4, 1100, 45},
    {"Lbl(12)", "Complemento", "Ds_Complemento", TipoControle::TextBox, 29, 6840, 4, 3600, 45},
    {"Lbl(8)", "Bairro", "Cd_Bairro", TipoControle::TextBox, 31, 120, 5, 900},
    {"LblCep", "Cep", "Cd_Ep", TipoControle::MaskEdBox, 34, 6840, 3, 1300},
};

// The numbering goes on from the first page: labels and boxes take 35 to 42, and the tab bar
// follows with 43.
const Campo CamposDaConta[] = {
    {"Lbl(14)", "Banco", "Cd_Banco", TipoControle::ComboBox, 36, 120, 0, 4800},
    {"Lbl(15)", "Agencia", "Cd_Agencia", TipoControle::TextBox, 38, 120, 1, 1800, 30},
    {"Lbl(16)", "Conta", "Cd_Conta", TipoControle::TextBox, 40, 2040, 1, 2400, 30},
    {"Lbl(17)", "Observações", "Nm_Observacao", TipoControle::TextBox, 42, 120, 2, 6600, 30},
};

}  // namespace

Fornecedor::Fornecedor(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construirCabecalho();
    auto* guias = new TabbedPages(*this, QStringLiteral("SSTabForm"),
                                  QRect(60, TopoDasGuias, Largura - 120, Altura - TopoDasGuias - 600),
                                  TabbedPages::numeradas({QStringLiteral("Geral"), QStringLiteral("Co&nta Banco")}));
    guias->tabBar()->setObjectName(QStringLiteral("SSTabFormAbas"));
    guias->tabBar()->setProperty("TabIndex", 43);
    construirGeral();
    construirConta();
    guias->nomearComoArranjo(QStringLiteral("PictureTab"));
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    // Comes after all the controls are built, because the wiring looks them up by name and
    // dereferences the result.
    ligarEventos();
    publicarRelatorios();
    definirTamanhoTwips(Largura, Altura);
    definirTitulo(QStringLiteral("Fornecedor"));
    definirObjetoDeNegocio(m_fornecedor);
}

// Defined where ChecagemDoDocumento is included, since a unique_ptr needs the complete type to
// delete what it owns.
Fornecedor::~Fornecedor() = default;

// The supplier reports of its pop-up menu, on the record the screen holds;
// those of a period ask it first.
void Fornecedor::publicarRelatorios()
{
    using DoPeriodo = void (RLFornecedor::*)(BOFornecedor&, const QDateTime&, const QDateTime&);
    using Direto = void (RLFornecedor::*)(BOFornecedor&);
    const std::pair<const char*, DoPeriodo> doPeriodo[] = {
        {"FornecedorContaCorrente", &RLFornecedor::RelatorioContaCorrente},
        {"FornecedorNotasFiscaisTodas", &RLFornecedor::RelatorioNotasFiscaisEntradaPeriodo},
    };
    const std::pair<const char*, Direto> diretos[] = {
        {"RelContaAPagarPendentes", &RLFornecedor::RelatorioContaAPagarPendentes},
        {"RelContaAPagarLiquidadas", &RLFornecedor::RelatorioContaAPagarLiquidadas},
    };
    // The published function runs after this method has returned, so it copies membro and chamar
    // instead of referring to them; membro points to a string literal, which lasts as long as the
    // program. Each call gets its own RLFornecedor, given the system object of that moment.
    const auto publicar = [this](const char* membro, std::function<void(RLFornecedor&)> chamar) {
        publicarMembro(QLatin1String(membro), [this, membro, chamar] {
            HandlerFailure::guardar(Nome, membro, [&] {
                RLFornecedor rl;
                rl.setObBOSistema(sistema());
                chamar(rl);
            });
        });
    };
    for (const auto& [membro, relatorio] : doPeriodo)
        publicar(membro, [this, relatorio](RLFornecedor& rl) {
            QDateTime inicio, fim;
            // A period that isn't confirmed ends the call with no report and no message from here.
            if (periodoDoRelatorio(*this, inicio, fim))
                (rl.*relatorio)(m_fornecedor, inicio, fim);
        });
    for (const auto& [membro, relatorio] : diretos)
        publicar(membro, [this, relatorio](RLFornecedor& rl) { (rl.*relatorio)(m_fornecedor); });
    publicarMembro(QStringLiteral("RelDespesasFornecedor"), [this] { RelDespesasFornecedor(); });
}

// The company's expenses of a period bought from the supplier shown; a
// report window that refused to load says nothing more.
void Fornecedor::RelDespesasFornecedor()
{
    const char* membro = "RelDespesasFornecedor";
    HandlerFailure::guardar(Nome, membro, [&] {
        try {
            QDateTime inicio, fim;
            if (!periodoDoRelatorio(*this, inicio, fim))
                return;
            RLEmpresaUsuaria rl;
            rl.setObBOSistema(sistema());
            // The supplier is taken from the boxes as they stand, not from m_fornecedor; a code
            // box that holds no integer passes 0.
            rl.RelatorioResultadoAnalitico(sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), inicio, fim,
                                           controle<QLineEdit>("Cd_Fornecedor")->text().toInt(),
                                           controle<QLineEdit>("Nm_Pessoa")->text());
        } catch (const Erro& e) {
            // Any other error goes on to the surrounding guard.
            if (e.numero() != ErroEdicao::TelaDescarregada)
                throw;
        }
    });
}

void Fornecedor::construirCabecalho()
{
    using T = TipoControle;
    // The tab order weaves in and out of the first page: from the code at 1 and the button at 2 to
    // the type at 4 and the document at 6, up to the name at 8, and down again to Cd_IestRg at 10.
    construirControles({
        {"Lbl(0)", T::Label, QStringLiteral("Código"), 0, {120, 120, 1200, 255}},
        {"Cd_Fornecedor", T::TextBox, {}, 1, {120, 360, 1200, 315}, QStringLiteral("PKA"), 9},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 2, {1380, 330, 450, 375}},
        {"Lbl(1)", T::Label, QStringLiteral("Nome"), 7, {1950, 120, 1200, 255}},
        {"Nm_Pessoa", T::TextBox, {}, 8, {1950, 360, 6600, 315}, {}, 45},
        {"Linha", T::Frame, {}, -1, {60, 840, Largura - 120, 15}},
    });
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
}

void Fornecedor::construirGeral()
{
    // The names first: the codes' own lookup, copied after them, shows them.
    for (const auto& [nome, linha, tabIndex] : {std::tuple{"Nm_Logradouro", 4, 25}, std::tuple{"Nm_Bairro", 5, 32}}) {
        // Each name stands on its code's row, to the right of the code box: that box starts at 120
        // and is 900 wide, so it ends at 1020, and the name starts at 1080.
        construirControles({{nome, TipoControle::TextBox, {}, tabIndex, {1080, PessoaNaTela::topoDaLinha(linha) + 240, 4320, 315},
                             {}, 0, "PictureTab0"}});
        // The names follow from the codes beside them, so they can't be typed in and Tab passes
        // them by.
        ScreenControls::setLocked(&texto(nome), true);
        ScreenControls::setTabStop(&texto(nome), false);
    }
    for (const Campo& c : CamposGerais) {
        const auto [legenda, campo] = PessoaNaTela::definicoes(c, "PictureTab0", c.tabIndex - 1);
        construirControles({legenda, campo});
    }
    // Both calls work on controls the loop has just built, so they can't come before it.
    PessoaNaTela::aplicarMascaras(*this);
    PessoaNaTela::preencherTipos(lista("No_TipoPessoa"));
}

void Fornecedor::construirConta()
{
    for (const Campo& c : CamposDaConta) {
        const auto [legenda, campo] = PessoaNaTela::definicoes(c, "PictureTab1", c.tabIndex - 1);
        construirControles({legenda, campo});
    }
}

void Fornecedor::ligarEventos()
{
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &Fornecedor::cmdBuscarDadosPersistidos_Click);
    ligar(&lista("No_TipoPessoa"), &ComboBox::Click, "No_TipoPessoa_Click", &Fornecedor::No_TipoPessoa_Change);
    ligar(&lista("Cd_Uf"), &ComboBox::Click, "Cd_Uf_Click", &Fornecedor::Cd_Uf_Change);
    ligar(&lista("Cd_Cidade"), &ComboBox::Click, "Cd_Cidade_Click", &Fornecedor::Cd_Cidade_Change);
    ligar(&texto("Cd_Logradouro"), &QLineEdit::textChanged, "Cd_Logradouro_Change", &Fornecedor::Cd_Logradouro_Change);
    ligar(&texto("Cd_Bairro"), &QLineEdit::textChanged, "Cd_Bairro_Change", &Fornecedor::Cd_Bairro_Change);
    // The signal brings only the new page, so the lambda keeps the last one itself, starting from
    // 0. Going from page 0 to 1 and back calls the handler with 0 and then with 1.
    ligar(&SSTabForm(), &TabbedPages::currentChanged, "SSTabForm_Click", [this, anterior = 0](int atual) mutable {
        SSTabForm_Click(std::exchange(anterior, atual));
    });
    // Focus that lands on a control of the other page brings that page to the front.
    ligar(this, GotFocus, "Form_GotFocus", [this](QWidget& w) { mostrarPaginaDe(w); });
    // Not every loss of focus counts: campoDeixado decides from the event whether the box was
    // really left.
    ligar(controle<QWidget>("Cd_CgcCpf"), LostFocus, "Cd_CgcCpf_LostFocus", [this](QFocusEvent& e) {
        if (ChecagemDoDocumento::campoDeixado(e, *this))
            Cd_CgcCpf_LostFocus();
    });
    // The checker decides when to ask, and the screen supplies what happens: the box's own check,
    // the change to an alteration for a supplier's code, and the bringing in of a person's data.
    // The callbacks hold this, so the checker must not outlive the screen.
    m_documento = std::make_unique<ChecagemDoDocumento>(
        *controle<QWidget>("Cd_CgcCpf"),
        ChecagemDoDocumento::Reacoes{[this] { return Cd_CgcCpf_LostFocus(); },
                                     [this](int32_t fornecedor) { continuarComoAlteracao(fornecedor); },
                                     [this](int32_t pessoa) { trazerPessoa(pessoa); }});
}

// ---- load ----

bool Fornecedor::Form_Load()
{
    semPropagarFalha([&] { m_fornecedor.setObBOSistema(&sistema()); });
    DireitosDeEdicao direitos = DireitosDeEdicao::doUsuario("FlCFornecedor_C", "FlCFornecedor_I", "FlCFornecedor_A",
                                                            "FlCFornecedor_E", DireitosDeEdicao::SomenteUm);
    // Printing doesn't depend on what doUsuario answered for the four rights.
    direitos.Ic_PermitirImpressao = true;
    if (!iniciarEdicao(direitos))
        return false;
    semPropagarFalha([&] { carregarListas(); });
    // The lists are filled and set to their first item before this, so the clearing has the last
    // word on what the screen opens with.
    FacadeForm::LimparFormulario(*this);
    return true;
}

void Fornecedor::carregarListas()
{
    for (const char* nome : {"Cd_Uf", "Cd_Banco"}) {
        ComboBox& combo = lista(nome);
        LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), combo, QString());
        combo.setListIndex(0);
    }
}

// In twips: the tabs reach 600 above the window's bottom; a window too
// small for that keeps their size.
void Fornecedor::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    auto* guias = findChild<TabbedPages*>(QStringLiteral("SSTabForm"));
    // A resize can arrive before the constructor has built the tabs. That is why the lookup is
    // made here and not through SSTabForm(), which dereferences without a test.
    if (!guias)
        return;
    // If a pixel is 15 twips, a window 420 pixels high with the tabs at 68 leaves 352 pixels, or
    // 5280 twips; less 600 that is 4680, the height the constructor gave them.
    const int altura = (height() - guias->y()) * Twips::PorPixel - 600;
    if (altura > 0)
        guias->resize(guias->width(), Twips::pixels(altura));
}

// ---- state ----

// The person type and the document are typed only while including.
void Fornecedor::mObcihGerenciamentoFormulario_MudouAndamento()
{
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    PessoaNaTela::liberarTipoEDocumento(*this, andamento() == Inclusao, "Cd_Fornecedor");
}

// ---- search, conclusion and reports ----

void Fornecedor::cmdBuscarDadosPersistidos_Click()
{
    const BusyGuard ocupado(*this);
    // While this is set Cd_Cidade_Change returns at once, so the selections made during the copy
    // don't set off address lookups of their own.
    Ic_CarregandoRegistro = true;
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_fornecedor, false); });
    Ic_CarregandoRegistro = false;
    // Runs with the flag down again, so that selecting the city here lets Cd_Cidade_Change show
    // its street and district.
    PosicionarCidade();
}

// Selects the record's city in the list that belongs to the chosen state. A city that isn't in the
// list leaves the selection as it was.
void Fornecedor::PosicionarCidade()
{
    semPropagarFalha([&] {
        ComboBox& cidades = lista("Cd_Cidade");
        if (cidades.ListCount() == 0) {
            cidades.Clear();
            return;
        }
        const int32_t cidade = m_fornecedor.ObVO().Cd_Cidade;
        // A city already selected isn't selected again, so no further change handler is set off.
        if (itemEscolhido(cidades) == cidade)
            return;
        for (int i = 0; i < cidades.ListCount(); ++i) {
            if (cidades.ItemData(i) == cidade) {
                cidades.setListIndex(i);
                return;
            }
        }
    });
}


// The reports only of the supplier fetched and still shown.
void Fornecedor::Imprimir()
{
    try {
        Relogio::atual().cederInterface();
        const int32_t guardado = m_fornecedor.ObVO().Cd_Fornecedor();
        // A code of 0 means that no supplier was fetched. If 15 was fetched and the box now says
        // 16, the two differ and the reports are refused as well.
        if (codigoDe(texto("Cd_Fornecedor").Text()) != guardado || guardado == 0) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Antes de acessar os relatórios é necessário consultar o "
                                                          "fornecedor."),
                                           QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation);
            return;
        }
        PopUpRelatorios::instancia().mostrar(QStringLiteral("mnuFornecedor"), *this);
    } catch (...) {
        // The error is thrown on with this method added to its source, so the caller's report
        // shows the path it took.
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> %1.Imprimir, ").arg(QLatin1String(Nome)));
        throw e;
    }
}

// ---- keys ----

void Fornecedor::teclaDaTela(int& KeyAscii)
{
    // Routes the key by the name of the focused control; with no focus, or a key of 0, there is
    // nothing to route. KeyAscii goes on by reference, so the box's routine can change it for the
    // caller.
    QWidget* foco = QApplication::focusWidget();
    if (!foco || KeyAscii == 0)
        return;
    const QString nome = foco->objectName();
    if (nome == QLatin1String("Cd_Fornecedor"))
        Cd_Fornecedor_KeyPress(KeyAscii);
    else if (nome == QLatin1String("Cd_Logradouro"))
        enderecoKeyPress(texto("Cd_Logradouro"), "Logradouro", KeyAscii);
    else if (nome == QLatin1String("Cd_Bairro"))
        enderecoKeyPress(texto("Cd_Bairro"), "Bairro", KeyAscii);
}

void Fornecedor::Cd_Fornecedor_KeyPress(int& KeyAscii)
{
    // A code picked from the search continues through the same routine as the search button, so
    // both ways load the record and position the city alike.
    buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Fornecedor"),
                        {.tabela = QStringLiteral("Fornecedor"),
                         .daEmpresa = true,
                         .seguir = BuscaDoCodigo::PeloAndamento,
                         .depois = [this](const QStringList&) { cmdBuscarDadosPersistidos_Click(); }});
}

void Fornecedor::enderecoKeyPress(TextBox& campo, const char* tabela, int& KeyAscii)
{
    PessoaNaTela::teclaDoEndereco(*this, Nome, campo, tabela, KeyAscii);
}

// ---- person type, document, state, city, street and district ----

void Fornecedor::No_TipoPessoa_Change()
{
    PessoaNaTela::mostrarTipoDePessoa(*this, itemEscolhido(lista("No_TipoPessoa")));
}

// Answers true when the document changed the course of the inclusion or its check failed with a
// reported error, and false when there was nothing to check or the document is free.
bool Fornecedor::Cd_CgcCpf_LostFocus()
{
    const QString documento = controle<MaskEdBox>("Cd_CgcCpf")->Text();
    VOFornecedor& vo = m_fornecedor.ObVO();
    // The record takes the box's text in every mode, even when the check itself is skipped below.
    vo.Cd_CgcCpf = documento;
    // An untouched mask may still hold its punctuation, so text that isn't blank proves nothing;
    // at least one digit is required.
    const bool temDigito = std::any_of(documento.begin(), documento.end(), [](QChar c) { return c.isDigit(); });
    if (andamento() != Inclusao || documento.trimmed().isEmpty() || !temDigito)
        return false;
    const QString rotulo = QLatin1String(Nome) + QStringLiteral(".Cd_CgcCpf_LostFocus");
    ConexaoAberta conexao(sistema().ObVO(), rotulo);
    bool mudou = true;
    try {
        vo.Cd_CgcCpf = documento;
        vo.Cd_PessoaUsuaria = empresaAtual().toInt();
        // The order matters: persons are asked about only when no supplier has the document.
        // Either way the code is read from Cd_Fornecedor, where it stands for a supplier in the
        // first case and for a person in the second.
        if (m_fornecedor.CnpjOuCpfCadastradoComoFornecedor())
            continuarComoAlteracao(vo.Cd_Fornecedor());
        else if (m_fornecedor.CnpjOuCpfCadastradoComoPessoa())
            trazerPessoa(vo.Cd_Fornecedor());
        else
            mudou = false;
    } catch (...) {
        // A failure midway may have left the flag up, and the city's handler would then ignore the
        // user's choices.
        Ic_CarregandoRegistro = false;
        const Erro e = Erro::atual();
        // Not found means the document is free, so the answer is false and nothing is shown. Any
        // other error answers true, so that an unfinished check isn't taken for a free document.
        mudou = e.numero() != NaoEncontrado;
        if (mudou)
            HandlerFailure::relatar(e, Nome, "Cd_CgcCpf_LostFocus");
    }
    // Reached after a failure too, since the handler above reports the error and doesn't throw it
    // on.
    conexao.fechar();
    return mudou;
}

void Fornecedor::continuarComoAlteracao(int32_t fornecedor)
{
    texto("Cd_Fornecedor").setText(QString::number(fornecedor));
    cmdBuscarDadosPersistidos_Click();
    // Read after the search, so that the message uses the label as the fetched record leaves it.
    const QString legenda = controle<QLabel>("Lbl(3)")->text();
    CaixaMensagem::atual().mostrar(QStringLiteral("Encontrado registro do ") + legenda
                                       + QStringLiteral(" no cadastro de Fornecedor, inclusão não permitida, a "
                                                        "operação poderá ser continuada como alteração."),
                                   legenda + QStringLiteral(" Cadastrado"), vbOKOnly, vbExclamation);
    ObcihGerenciamentoFormulario()->setNo_Andamento(Alteracao);
    // The type and the document are closed once the mode is no longer an inclusion, so the focus
    // goes to the box that follows them.
    controle<QWidget>("Cd_IestRg")->setFocus(Qt::OtherFocusReason);
}

// The record's own street and district names, which a person's read leaves
// empty, are copied over those shown: the names are read again, for codes
// the boxes already held raise no change.
void Fornecedor::trazerPessoa(int32_t pessoa)
{
    // The person's code goes into the supplier's box, but the mode isn't touched: the person
    // exists while the supplier is still to be included.
    texto("Cd_Fornecedor").setText(QString::number(pessoa));
    VOFornecedor& vo = m_fornecedor.ObVO();
    vo.setCd_Fornecedor(pessoa);
    vo.Cd_PessoaUsuaria = empresaAtual().toInt();
    m_fornecedor.ConsultarPessoa(false);
    Ic_CarregandoRegistro = true;
    semPropagarFalha([&] { FacadeForm::TransferirBOParaForm(*this, m_fornecedor); });
    Ic_CarregandoRegistro = false;
    Cd_Logradouro_Change();
    Cd_Bairro_Change();
    PosicionarCidade();
    controle<QWidget>("Cd_IestRg")->setFocus(Qt::OtherFocusReason);
}

// A document still in its box when the conclusion is asked for was never
// checked, and a person of it would be stored again under a new code.
void Fornecedor::antesDaTransacao()
{
    if (m_documento->antesDaTransacao(andamento() == Inclusao))
        suspenderConclusao();
}

// Stored by another computer since the box's check, say: a supplier of the
// company is asked about once the transaction is closed; a person other than
// the one the screen holds is brought in, for the next conclusion to make
// him a supplier.
void Fornecedor::antesDeConcluir()
{
    // The question is put through an object of its own, so that its answer doesn't overwrite the
    // record being concluded in m_fornecedor.
    BOFornecedor documento;
    documento.setObBOSistema(&sistema());
    VOFornecedor& vo = documento.ObVO();
    vo.Cd_CgcCpf = controle<MaskEdBox>("Cd_CgcCpf")->Text();
    vo.Cd_PessoaUsuaria = empresaAtual().toInt();
    // The code in the box lets the check tell the person already brought in from another one.
    vo.setCd_Fornecedor(codigoDe(texto("Cd_Fornecedor").Text()));
    if (m_documento->naTransacao(andamento() == Inclusao, documento, &BOFornecedor::CnpjOuCpfCadastradoComoFornecedor))
        suspenderConclusao();
}

void Fornecedor::depoisDaSuspensao()
{
    // What the check found during the transaction is dealt with only here, so no transaction stays
    // open while a message waits for the user.
    m_documento->depoisDaTransacao();
}

void Fornecedor::Cd_Uf_Change()
{
    HandlerFailure::guardar(Nome, "Cd_Uf_Change", [&] { PessoaNaTela::carregarCidades(*this); });
}

void Fornecedor::Cd_Cidade_Change()
{
    // During a copy the change isn't the user's; PosicionarCidade selects the city once the flag
    // is down.
    if (Ic_CarregandoRegistro)
        return;
    try {
        const VOFornecedor& vo = m_fornecedor.ObVO();
        PessoaNaTela::mostrarEnderecoDaCidade(*this, vo.Cd_Logradouro(), vo.Cd_Bairro());
    } catch (...) {
        const Erro e = Erro::atual();
        if (e.numero() != NaoEncontrado)
            HandlerFailure::relatar(e, Nome, "Cd_Cidade_Change");
    }
}

// Runs on every change of the code's text, typed or set by the program. trazerPessoa also calls it
// directly, when the text may not have changed.
void Fornecedor::Cd_Logradouro_Change()
{
    PessoaNaTela::mostrarLogradouro(*this, m_fornecedor);
}

void Fornecedor::Cd_Bairro_Change()
{
    PessoaNaTela::mostrarBairro(*this, m_fornecedor);
}

// ---- pages and focus ----

void Fornecedor::SSTabForm_Click(int anterior)
{
    HandlerFailure::guardar(Nome, "SSTabForm_Click", [&] {
        TabbedPages& guias = SSTabForm();
        const int atual = guias.currentIndex();
        // Controls on a disabled page can't take the focus, so Tab stays on the page shown.
        // Disabling comes first: if both indexes named the same page, it would still end up
        // enabled.
        guias.pagina(anterior).setEnabled(false);
        guias.pagina(atual).setEnabled(true);
        if (atual == 1) {
            QWidget& banco = lista("Cd_Banco");
            if (banco.isEnabled())
                banco.setFocus(Qt::OtherFocusReason);
            return;
        }
        // The first open box takes the focus: the type while including, and Cd_IestRg when the
        // type and the document are closed.
        for (const char* nome : {"No_TipoPessoa", "Cd_CgcCpf", "Cd_IestRg"}) {
            QWidget* w = controle<QWidget>(nome);
            if (w->isEnabled()) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    });
}

void Fornecedor::mostrarPaginaDe(const QWidget& controle)
{
    TabbedPages& guias = SSTabForm();
    // The heading's controls belong to no page, so focus on them leaves the current page as it is.
    for (int i = 0; i < guias.count(); ++i)
        if (guias.pagina(i).isAncestorOf(&controle) && guias.currentIndex() != i)
            guias.setCurrentIndex(i);
}

// These three dereference what the lookup returns, so the name must belong to a control of that
// type that has already been built.
TextBox& Fornecedor::texto(const char* nome) const { return *controle<TextBox>(nome); }
ComboBox& Fornecedor::lista(const char* nome) const { return *controle<ComboBox>(nome); }
TabbedPages& Fornecedor::SSTabForm() const { return *findChild<TabbedPages*>(QStringLiteral("SSTabForm")); }
