/*
 * Runs the cashier shift screen: it builds the fields and three tabs of totals, reads a shift into
 * a shared business object and shows it, and stores it again when its situation leaves "ABERTO" or
 * an adjustment dialog is accepted. Choosing a situation and the credit, debit and coupon
 * adjustments meet in atualizarTurno, which transfers the form, recomputes, saves and then reads
 * the shift back through cmdBuscarDadosPersistidos_Click. Cd_SituacaoAnterior holds the situation
 * last accepted, and Ic_BuscandoDados keeps a read from being taken for a user's choice.
 * Connections are opened and closed under a label made from the handler's name, so opener and
 * closer must use the same one. Reports are published by member name and work on the shift held in
 * m_caixa.
 */
#include "Caixa.h"

#include "AjusteOperacaoCupomFiscal.h"
#include "AjusteRecebimento.h"
#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "EscolhaNaBuscaDaTela.h"
#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DTPicker.h"
#include "Data.h"
#include "DivergenciaCaixa.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "FacadeForm.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "ModuleVarnelo.h"
#include "PontoDeParada.h"
#include "PopUpRelatorios.h"
#include "RLCaixa.h"
#include "RLRespBomba.h"
#include "Recordset.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TransacaoAberta.h"
#include "Twips.h"
#include "VOAtividadeEconomica.h"
#include "VOEmpresaUsuaria.h"
#include "VOFuncionario.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <span>

namespace {

// Serves as the object name, as the source given to failure reports and as the first half of the
// connection labels built by rotulo.
const char* const Nome = "Caixa";
using enum cihGerenciamentoFormulario::Andamento;
const QString Moeda = QStringLiteral("###,###,##0.00");

// The buttons that habilitarAjustes switches as one group; a new adjustment button must be listed
// here too, or it stays enabled while the situation is being changed.
const char* const Ajustes[] = {"cmdAjustarTipoDeRecebimento", "cmdAjustarVendasACredito", "cmdAjustarOutrosCreditos",
                               "cmdAjustarOutrosDebitos"};

// The money fields of the tabs: label, field, check box (none: empty), tool tip.
struct Total {
    const char* rotulo;
    // Names the text box; the label's name is the same text with "lbl" in front, and
    // AjustesDosTotais finds its row by it.
    const char* campo;
    // Kept as its own column because it cannot be derived from the field's name:
    // Vl_TotCombustiveisVend goes with Fl_TotCombustiveisVendidos.
    const char* marca;
    const char* dica;
};
// The order of the entries is the order of the rows and of their tab indexes.
const Total Debitos[] = {
    {"Produtos", "Vl_TotProdutosVend", "Fl_TotProdutosVend", nullptr},
    {"Serviços", "Vl_TotServicos", "Fl_TotServicos", nullptr},
    {"Contas Recebidas", "Vl_TotContasRec", "Fl_TotContasRec", nullptr},
    {"Combustíveis", "Vl_TotCombustiveisVend", "Fl_TotCombustiveisVendidos", nullptr},
    {"Abast.Pendentes", "Vl_AbastecimentosPendentes", nullptr, nullptr},
    {"Suprimentos", "Vl_Suprimento", nullptr, nullptr},
    {"Desc.Fech.Cupom F.", "Vl_DescontoCF", nullptr, "Desconto do fechamento do cupom fiscal"},
    {"Outros Débitos", "Vl_OutrosDebitos", nullptr, "Outros débitos"},
};
const Total Creditos[] = {
    {"Recebimentos", "Vl_Recebimentos", "Fl_Recebimentos", nullptr},
    {"Vendas a Crédito", "Vl_VendaCredito", "Fl_VendaCredito", nullptr},
    {"Outros Créditos", "Vl_OutrosCreditos", nullptr, nullptr},
};
// CalcularDiferenca reads the two totals and the two "sangria" fields of this tab by name and
// writes Vl_Diferenca.
const Total Apuracao[] = {
    {"Total dos Débitos", "Vl_TotDebitos", nullptr, nullptr},
    {"Total dos Créditos", "Vl_TotCreditos", nullptr, nullptr},
    {"Comissão Frentista", "Vl_Comissao", nullptr, nullptr},
    {"Diferença", "Vl_Diferenca", nullptr, nullptr},
    {"Sobra sangria", "Vl_SobraSangria", nullptr, nullptr},
    {"Falta sangria", "Vl_FaltaSangria", nullptr, nullptr},
};
// The adjustment button beside a total.
struct AjusteDoTotal {
    const char* campo;
    const char* botao;
};
// The first name must equal a Total's campo letter by letter; an entry that matches none creates
// no button, and the later lookups of that button by name would have nothing to find.
const AjusteDoTotal AjustesDosTotais[] = {{"Vl_OutrosDebitos", "cmdAjustarOutrosDebitos"},
                                          {"Vl_Recebimentos", "cmdAjustarTipoDeRecebimento"},
                                          {"Vl_VendaCredito", "cmdAjustarVendasACredito"},
                                          {"Vl_OutrosCreditos", "cmdAjustarOutrosCreditos"}};

// In twips, like the other positions given to construirControles; the message label and the
// dividing line are placed relative to it.
constexpr int TopoDasGuias = 2160;
constexpr int AlturaDaLinha = 420;

BOSistema& sistema() { return EditingContext::ObBOSistema(); }

// Gives for example "Caixa.Imprimir". The label is rebuilt wherever it is needed, so the handler
// text must be spelled alike at opening, cancelling and closing.
QString rotulo(const char* handler) { return QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(handler); }

// The leading number of a text; 0 when it begins with none.
double numeroInicial(const QString& texto)
{
    // Takes digits from the start, with a sign accepted in the first place alone: "12abc" gives
    // 12, "-5" gives -5 and "3,50" gives 3, since the comma ends the scan. A lone "-" or an empty
    // text fails the conversion and gives 0.
    const QString t = texto.trimmed();
    int fim = 0;
    while (fim < t.size() && (t[fim].isDigit() || (fim == 0 && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')))))
        ++fim;
    bool ok = false;
    const double v = t.left(fim).toDouble(&ok);
    return ok ? v : 0;
}

// A money text read the pt-BR way; not a number counts as 0.
Currency moedaDoTexto(const QString& texto)
{
    double v = 0;
    return FormatoBR::lerNumero(texto, v) ? Currency::deDouble(v) : Currency();
}

void mensagem(const char* texto, const char* titulo, IconeMsgBox icone)
{
    CaixaMensagem::atual().mostrar(QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, icone);
}

}  // namespace

Caixa::Caixa(QWidget* pai) : EditingScreen(pai, SemCopiaDoAndamento), m_caixa(std::make_shared<BOCaixa>())
{
    setObjectName(QLatin1String(Nome));
    // The dispatcher is given the application's own errors with their source
    // as the business object raised it.
    conservarFonteNaFaixa();
    // The controls come first because ligarEventos looks them up by name.
    construir();
    ligarEventos();
    definirTitulo(QStringLiteral("Caixa"));
    definirObjetoDeNegocio(*m_caixa);
    publicarRelatorios();
}

Caixa::~Caixa() = default;

void Caixa::construir()
{
    const QString pki = QStringLiteral("PKI");
    // Each entry gives name, kind, caption, tab index and the rectangle as left, top, width and
    // height in twips. lblMensagem lies where the tabs go, so it is seen when mostrarTotais hides
    // them.
    construirControles({
        {"lblCd_Funcionario", TipoControle::Label, QStringLiteral("Funcionário"), -1, {120, 120, 1000, 255}},
        {"Cd_Funcionario", TipoControle::TextBox, {}, 1, {120, 360, 1000, 315}, pki, 6},
        {"Nm_Funcionario", TipoControle::TextBox, {}, 20, {1160, 360, 3400, 315}, QStringLiteral("Relacionamento")},
        {"lblDt_Abertura", TipoControle::Label, QStringLiteral("Data Abertura"), -1, {4680, 120, 1500, 255}},
        {"Dt_Abertura", TipoControle::DTPicker, {}, 2, {4680, 360, 1500, 315}, pki},
        {"lblNo_Sequencial", TipoControle::Label, QStringLiteral("Sequencial"), -1, {6300, 120, 1000, 255}},
        {"No_Sequencial", TipoControle::TextBox, {}, 3, {6300, 360, 1000, 315}, pki, 2},
        {"cmdBuscarDadosPersistidos", TipoControle::CommandButton, {}, 4, {7420, 330, 450, 375}},
        {"lblCd_TipoCaixa", TipoControle::Label, QStringLiteral("Grupo de caixa"), -1, {120, 780, 2600, 255}},
        {"Cd_TipoCaixa", TipoControle::ComboBox, {}, 5, {120, 1020, 2600, 315}},
        {"lblCd_Caixa", TipoControle::Label, QStringLiteral("Nº Caixa"), -1, {2840, 780, 1100, 255}},
        {"Cd_Caixa", TipoControle::TextBox, {}, 21, {2840, 1020, 1100, 315}, QStringLiteral("PKA")},
        {"lblHr_Abertura", TipoControle::Label, QStringLiteral("Hora Abertura"), -1, {4060, 780, 1300, 255}},
        {"Hr_Abertura", TipoControle::TextBox, {}, 22, {4060, 1020, 1300, 315}},
        {"lblHr_Fechamento", TipoControle::Label, QStringLiteral("Hora Fechamento"), -1, {5480, 780, 1700, 255}},
        {"Hr_Fechamento", TipoControle::TextBox, {}, 23, {5480, 1020, 1400, 315}},
        {"lblCd_Situacao", TipoControle::Label, QStringLiteral("Situação"), -1, {120, 1440, 1800, 255}},
        {"Cd_Situacao", TipoControle::ComboBox, {}, 6, {120, 1680, 1800, 315}},
        {"lblDt_Fechamento", TipoControle::Label, QStringLiteral("Data Fechamento"), -1, {2040, 1440, 1500, 255}},
        {"Dt_Fechamento", TipoControle::TextBox, {}, 24, {2040, 1680, 1500, 315}},
        {"lblFl_Conferido", TipoControle::Label, QStringLiteral("Conferido"), -1, {3660, 1440, 1000, 255}},
        {"Fl_Conferido", TipoControle::ComboBox, {}, 25, {3660, 1680, 1000, 315}},
        {"lblMensagem", TipoControle::Label, QStringLiteral("É necessário fechar o caixa para visualizar os valores"),
         -1, {120, TopoDasGuias + 600, 7800, 255}},
    });
    construirTotais();
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    definirTamanhoTwips(8100, 6600);
    setMinimumSize(size());

    // These fields show what a read or the employee code brings, so they are locked and Tab skips
    // them.
    for (const char* n : {"Nm_Funcionario", "Cd_Caixa", "Hr_Abertura", "Hr_Fechamento", "Dt_Fechamento"}) {
        ScreenControls::setLocked(controle<QWidget>(n), true);
        ScreenControls::setTabStop(controle<QWidget>(n), false);
    }
    controle<QWidget>("lblFl_Conferido")->hide();
    controle<QWidget>("Fl_Conferido")->hide();
    // The list is hidden but still filled, with 0 for "NÃO" and 1 for "SIM" as item data.
    ComboBox& conferido = *controle<ComboBox>("Fl_Conferido");
    conferido.AddItem(QStringLiteral("NÃO"));
    conferido.setItemData(conferido.NewIndex(), 0);
    conferido.AddItem(QStringLiteral("SIM"));
    conferido.setItemData(conferido.NewIndex(), 1);
    // The code travels as item data and situacaoEscolhida reads it from there. "ABERTO" must stay
    // the first entry, because recusarConferencia falls back to index 0.
    ComboBox& situacao = Cd_Situacao();
    for (const auto& [texto, valor] : {std::pair{"ABERTO", Cd_SituacaoAberto}, std::pair{"FECHADO", Cd_SituacaoFechado},
                                       std::pair{"CONFERIDO", Cd_SituacaoConferido}}) {
        situacao.AddItem(QLatin1String(texto));
        situacao.setItemData(situacao.NewIndex(), valor);
    }
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
}

// Three tabs of totals, one row each: label, amount, confirmation box and,
// beside four of them, the adjustment button. Only the typed shortage and
// surplus are reached by Tab.
void Caixa::construirTotais()
{
    // The position in this array is the tab's number, so it must match the order of the captions
    // below and of the PictureTab containers.
    const std::span<const Total> abas[] = {Debitos, Creditos, Apuracao};
    auto* guias = new TabbedPages(*this, QStringLiteral("SSTab1"), {60, TopoDasGuias, 7980, 3240},
                                  TabbedPages::numeradas({QStringLiteral("Dé&bitos"), QStringLiteral("Cré&ditos"),
                                                          QStringLiteral("Ap&uração")}));
    // Continues after Cd_Situacao, whose index is 6. In the first tab Vl_TotProdutosVend gets 7,
    // its check box 8 and Vl_TotServicos 9.
    int indice = 7;
    for (int aba = 0; aba < 3; ++aba) {
        const QByteArray pagina = "PictureTab" + QByteArray::number(aba);
        int topo = 120;
        for (const Total& t : abas[aba]) {
            // Kept in a variable because the control table takes a plain pointer into it, which
            // must stay valid through the calls below. Inside this loop the name hides the
            // function rotulo.
            const QByteArray rotulo = QByteArray("lbl") + t.campo;
            construirControles({
                {rotulo.constData(), TipoControle::Label, QString::fromUtf8(t.rotulo), -1, {120, topo + 45, 2200, 255},
                 {}, 0, pagina.constData()},
                {t.campo, TipoControle::TextBox, {}, indice++, {2400, topo, 2200, 315}, {}, 0, pagina.constData()},
            });
            auto& campo = texto(t.campo);
            campo.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (t.dica)
                controle<QWidget>(rotulo.constData())->setToolTip(QString::fromUtf8(t.dica));
            if (t.marca)
                construirControles({{t.marca, TipoControle::CheckBox, {}, indice++, {4700, topo + 30, 255, 255}, {}, 0,
                                     pagina.constData()}});
            // Runs inside the row's loop so that the button takes the tab index right after its
            // amount and check box, and the row's own height.
            for (const AjusteDoTotal& a : AjustesDosTotais)
                if (qstrcmp(a.campo, t.campo) == 0)
                    construirControles({{a.botao, TipoControle::CommandButton, QStringLiteral("Aju&star"), indice++,
                                         {5100, topo - 30, 1300, 375}, {}, 0, pagina.constData()}});
            // The first tab's rows stand 360 twips apart and the others 420. Its eighth row thus
            // starts at 120 + 7 * 360 = 2640 and ends at 2955, within the 3240 of the tab control;
            // at 420 it would end at 3375.
            topo += AlturaDaLinha - (aba == 0 ? 60 : 0);
        }
    }
    construirControles({{"Linha", TipoControle::Frame, {}, -1, {60, TopoDasGuias - 60, 7980, 15}}});
    controle<QWidget>("Linha")->setProperty("Index", 0);
    // A second pass once the rows exist. Vl_SobraSangria and Vl_FaltaSangria are skipped and stay
    // typable; the rest leave the tab order, and three of those are left unlocked, so they can
    // still be entered with the mouse.
    for (const std::span<const Total> aba : abas) {
        for (const Total& t : aba) {
            const QLatin1String nome(t.campo);
            if (nome == QLatin1String("Vl_SobraSangria") || nome == QLatin1String("Vl_FaltaSangria"))
                continue;
            TextBox& campo = texto(t.campo);
            ScreenControls::setTabStop(&campo, false);
            ScreenControls::setLocked(&campo, nome != QLatin1String("Vl_TotProdutosVend")
                                                  && nome != QLatin1String("Vl_Recebimentos")
                                                  && nome != QLatin1String("Vl_TotDebitos"));
        }
    }
    // The three containers are one array, PictureTab(0) to PictureTab(2).
    guias->nomearComoArranjo(QStringLiteral("PictureTab"));
}

void Caixa::ligarEventos()
{
    ligar(&texto("Cd_Funcionario"), &QLineEdit::textChanged, "Cd_Funcionario_Change", &Caixa::Cd_Funcionario_Change);
    // The list's Click signal runs the Change handler, so a choice made by the user and one made
    // by setListIndex can take the same path.
    ligar(&Cd_Situacao(), &ComboBox::Click, "Cd_Situacao_Click", &Caixa::Cd_Situacao_Change);
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &Caixa::cmdBuscarDadosPersistidos_Click);
    for (const char* diferenca : {"Vl_FaltaSangria", "Vl_SobraSangria"}) {
        // textChanged is also emitted when code sets the text, so the difference follows a shift
        // being read in as well as typing.
        ligar(&texto(diferenca), &QLineEdit::textChanged, "CalcularDiferenca", &Caixa::CalcularDiferenca);
        ligar(&texto(diferenca), GotFocus, QByteArray(diferenca) + "_GotFocus",
              [this](QWidget& campo) { focoNaDiferenca(static_cast<TextBox&>(campo), true); });
        ligar(&texto(diferenca), LostFocus, QByteArray(diferenca) + "_LostFocus",
              [this](QWidget& campo) { focoNaDiferenca(static_cast<TextBox&>(campo), false); });
    }
    ligar(controle<QPushButton>("cmdAjustarTipoDeRecebimento"), &QPushButton::clicked,
          "cmdAjustarTipoDeRecebimento_Click", &Caixa::cmdAjustarTipoDeRecebimento_Click);
    ligar(controle<QPushButton>("cmdAjustarVendasACredito"), &QPushButton::clicked,
          "cmdAjustarVendasACredito_Click", &Caixa::cmdAjustarVendasACredito_Click);
    ligar(controle<QPushButton>("cmdAjustarOutrosCreditos"), &QPushButton::clicked,
          "cmdAjustarOutrosCreditos_Click", &Caixa::cmdAjustarOutrosCreditos_Click);
    ligar(controle<QPushButton>("cmdAjustarOutrosDebitos"), &QPushButton::clicked,
          "cmdAjustarOutrosDebitos_Click", &Caixa::cmdAjustarOutrosDebitos_Click);
    // The search handler takes the key by reference, as a key press handler does, hence the local
    // variable holding '?'.
    ligarBuscaPelaInterrogacao(&texto("Cd_Funcionario"), [this](QWidget&) {
        int KeyAscii = '?';
        Cd_Funcionario_KeyPress(KeyAscii);
    });
    ligarTeclasDasDatas();
}

ComboBox& Caixa::Cd_Situacao() const { return *controle<ComboBox>("Cd_Situacao"); }
TextBox& Caixa::texto(const char* nome) const { return *controle<TextBox>(nome); }
// The pointer is dereferenced unchecked, so construirTotais must have created the tabs before the
// first call.
QTabWidget& Caixa::SSTab1() const { return *findChild<QTabWidget*>(QStringLiteral("SSTab1")); }

int32_t Caixa::situacaoEscolhida() const
{
    // The 0 for an empty choice is the same value Cd_SituacaoAnterior uses for "none accepted
    // yet".
    const ComboBox& lista = Cd_Situacao();
    return lista.ListIndex() < 0 ? 0 : lista.ItemData(lista.ListIndex());
}

// Any failure but the refusal is passed over and the next step runs.
bool Caixa::Form_Load()
{
    semPropagarFalha([&] { m_caixa->setObBOSistema(&sistema()); });
    // Declared outside the guarded step: if reading the user's rights fails, the
    // default-constructed rights remain and are what iniciarEdicao receives.
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        direitos = DireitosDeEdicao::doUsuario("FlMFecCai_C", "FlMFecCai_I", "FlMFecCai_A", "FlMFecCai_E",
                                               DireitosDeEdicao::SomenteUm);
    });
    // Set after the rights are read, so printing is open to whoever may enter the screen.
    direitos.Ic_PermitirImpressao = true;
    // The one step whose result ends the load: false is handed back and the remaining steps are
    // not run.
    if (!iniciarEdicao(direitos))
        return false;
    semPropagarFalha([&] {
        LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), *controle<ComboBox>("Cd_TipoCaixa"));
    });
    // The situation handler is run by hand after the clearing so that tabs, line and adjustment
    // buttons agree with the list as it now stands.
    semPropagarFalha([&] {
        FacadeForm::LimparFormulario(*this);
        Cd_Situacao_Change();
    });
    // Comes after the clearing, which would otherwise work on a date already set. The time is cut
    // off because a shift is looked up by its opening day.
    semPropagarFalha([&] { controle<DTPicker>("Dt_Abertura")->setValue(Data::semHora(Relogio::atual().agora())); });
    // Hidden until a read finds out whether the shift has the data for this report.
    semPropagarFalha([&] { PopUpRelatorios::instancia().item(QStringLiteral("mnuCaixaEncerrantes"))->setVisible(false); });
    return true;
}

void Caixa::mObcihGerenciamentoFormulario_MudouAndamento()
{
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    QWidget& funcionario = texto("Cd_Funcionario");
    // Qt does not give the focus to a disabled widget, so the state is checked before asking for
    // it.
    if (funcionario.isEnabled() && funcionario.isVisible())
        funcionario.setFocus();
    if (andamento() == Ocioso) {
        // With no shift on screen there is no accepted situation; keeping the old one would make
        // the next choice look like a change to the previous shift.
        Cd_SituacaoAnterior = 0;
        // The framework's clearing brings the list back to "ABERTO" silently.
        mostrarTotais(situacaoEscolhida());
    }
    // The cash group and the situation can be changed only on a shift already stored.
    // habilitarSituacao narrows this further after a read.
    controle<QWidget>("Cd_TipoCaixa")->setEnabled(andamento() == Alteracao);
    Cd_Situacao().setEnabled(andamento() == Alteracao);
}

// Any step that fails empties the name and the next one goes on, silently.
void Caixa::Cd_Funcionario_Change()
{
    TextBox& nome = texto("Nm_Funcionario");
    const auto passo = [&](auto&& corpo) {
        try {
            corpo();
        } catch (...) {
            nome.setText(QString());
        }
    };
    // The employee object is reset before the new code is set, and the name is taken from it last.
    // Reading the name earlier would show the employee of the previous code.
    passo([&] { m_caixa->ObBOFuncionario().ObVO().Default(); });
    passo([&] {
        // Text without a leading number becomes code 0, so clearing the field also runs through
        // here.
        m_caixa->ObVO().setCd_Funcionario(static_cast<int32_t>(qRound(numeroInicial(texto("Cd_Funcionario").Text()))));
    });
    passo([&] { nome.setText(m_caixa->ObBOFuncionario().ObVO().Nm_Pessoa); });
}

// "?" opens the employee search while inserting, the shift search otherwise.
void Caixa::Cd_Funcionario_KeyPress(int& KeyAscii)
{
    if (andamento() == Inclusao) {
        buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Funcionario"),
                            {.tabela = QStringLiteral("Funcionario"), .daEmpresa = true});
        return;
    }
    // The shift chosen is read where it stands, the focus left on the field.
    buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Funcionario"),
                        {.tabela = QStringLiteral("Caixa"),
                         .daEmpresa = true,
                         .seguir = BuscaDoCodigo::PelaTela,
                         .depois = [this](const QStringList& retorno) {
                             // The row returned holds the sequence at index 1 and the opening date
                             // at index 2, of which the first ten characters are parsed.
                             // QStringList::value gives an empty text for a missing column; the
                             // date is then invalid and the picker keeps its value.
                             const QDate data = QDate::fromString(retorno.value(2).left(10), QStringLiteral("dd/MM/yyyy"));
                             if (data.isValid())
                                 controle<DTPicker>("Dt_Abertura")->setValue(Data::civil(data));
                             texto("No_Sequencial").setText(retorno.value(1));
                             // Runs last because the read needs the employee code, the date and
                             // the sequence in place.
                             cmdBuscarDadosPersistidos_Click();
                         }});
}

void Caixa::cmdBuscarDadosPersistidos_Click()
{
    const BusyGuard ocupado(*this);
    const bool leu = HandlerFailure::guardar(Nome, "cmdBuscarDadosPersistidos_Click", [&] {
        // While this is set, Cd_Situacao_Change skips mudarSituacao; without it, filling the list
        // from the database could store the shift again in the middle of its own read.
        Ic_BuscandoDados = true;
        FacadeForm::BuscarDadosPersistidos(*this, *m_caixa);
        Ic_BuscandoDados = false;
        // Set before the handler is run by hand below. Previous and chosen situation are then
        // equal, so that run neither refuses "CONFERIDO" nor stores anything, and just brings tabs
        // and buttons up to date.
        Cd_SituacaoAnterior = situacaoEscolhida();
        Cd_Situacao_Change();
        habilitarSituacao();
        ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdBuscarDadosPersistidos_Click"));
        // The query needs the connection opened above, and the menu entry appears only for a shift
        // where it finds something.
        PopUpRelatorios::instancia().item(QStringLiteral("mnuCaixaEncerrantes"))->setVisible(m_caixa->ExisteRespBomba());
        conexao.fechar();
    });
    if (leu)
        return;
    // The failure may have left the flag set, and later choices of a situation would then be
    // ignored.
    Ic_BuscandoDados = false;
    Cd_Situacao().setFocus();
}

// A conferred shift's situation is the conference right's alone.
void Caixa::habilitarSituacao()
{
    const bool semDireito = EditingContext::ObBOUsuario().ObVO().FlmCaixaConferencia_U == 0;
    // It looks at the accepted situation, not the one in the list. Without the right, a shift read
    // as "CONFERIDO" stays disabled even while altering, whereas one read as "FECHADO" can be
    // changed.
    Cd_Situacao().setEnabled(!(semDireito && Cd_SituacaoAnterior == Cd_SituacaoConferido) && andamento() == Alteracao);
}

// The situation is stored at once, through connections that let waiting
// events run.
void Caixa::Cd_Situacao_Change()
{
    const BusyGuard ocupado(*this);
    const QString colchete = rotulo("Cd_Situacao_Change");
    // Switched off before the work because events may run during it, and a click could start an
    // adjustment halfway through. mostrarTotais switches them on again when the result allows it.
    habilitarAjustes(false);
    if (!Ic_BuscandoDados) {
        try {
            mudarSituacao();
        } catch (...) {
            HandlerFailure::relatar(Erro::atual(), Nome, "Cd_Situacao_Change");
            // Guarded by itself, so that a failing rollback does not prevent the reread below.
            semPropagarFalha([&] { sistema().ObVO().CancelarTransacao(colchete); });
            // Brings back the shift as stored, which also takes the list off a choice that could
            // not be saved.
            cmdBuscarDadosPersistidos_Click();
            Cd_Situacao().setFocus();
        }
    }
    // Reached after success and failure alike; it closes the connection that atualizarTurno opened
    // under this label and left open.
    semPropagarFalha([&] { sistema().FecharConexao(colchete); });
}

void Caixa::mudarSituacao()
{
    const int32_t direito = EditingContext::ObBOUsuario().ObVO().FlmCaixaConferencia_U;
    // Only the step into "CONFERIDO" needs the right. A shift already conferred passes, so showing
    // it raises no refusal.
    if (Cd_SituacaoAnterior != Cd_SituacaoConferido && direito == 0 && situacaoEscolhida() == Cd_SituacaoConferido) {
        recusarConferencia();
        if (Cd_SituacaoAnterior == 0)
            return;
    }
    // Read after the refusal, which may have moved the list. From "ABERTO" to "FECHADO" the shift
    // is stored here; from "FECHADO" to "CONFERIDO" only the display and the accepted situation
    // change.
    const int32_t escolhida = situacaoEscolhida();
    // Leaving "ABERTO" stores the shift at once.
    if ((andamento() == Inclusao || andamento() == Alteracao) && escolhida != Cd_SituacaoAberto
        && Cd_SituacaoAnterior == Cd_SituacaoAberto)
        atualizarTurno(rotulo("Cd_Situacao_Change"));
    // The list is read again instead of using escolhida, because atualizarTurno ends by reading
    // the shift and may have set another entry.
    mostrarTotais(situacaoEscolhida());
    Cd_SituacaoAnterior = situacaoEscolhida();
}

// Back to the situation accepted before (which runs the handler again), or
// to the first entry when none was.
void Caixa::recusarConferencia()
{
    mensagem("Você não está autorizado alterar caixa para conferido.", "Operação não permitida", vbExclamation);
    ComboBox& lista = Cd_Situacao();
    for (int i = 0; i < lista.ListCount(); ++i) {
        if (lista.ItemData(i) == Cd_SituacaoAnterior) {
            // Moving the list runs its handler again, so an entry already shown is left alone.
            if (lista.Text() != lista.itemText(i))
                lista.setListIndex(i);
            return;
        }
    }
    lista.setListIndex(0);
}

// Read from the company's row, on the caller's connection: another computer
// may have closed the day since the screen loaded.
bool Caixa::diaAberto() const
{
    const QDateTime ultimo = sistema().ObBOEmpresaUsuaria().ConsultarUltimoFechamento();
    // Whole days are compared, and strictly: a shift opened on the 10th is open if the last
    // closing was on the 9th, and closed if it was on the 10th, whatever the hours.
    return Data::semHora(m_caixa->ObVO().Dt_Abertura) > Data::semHora(ultimo);
}

void Caixa::mostrarTotais(int32_t escolhida)
{
    const bool aberto = escolhida == Cd_SituacaoAberto;
    // An open shift shows no amounts; hiding the tabs uncovers the message that asks to close it
    // first.
    SSTab1().setVisible(!aberto);
    controle<QWidget>("Linha")->setVisible(!aberto);
    // Adjustments need both a closed shift and the altering state, so a conferred shift has its
    // buttons disabled.
    habilitarAjustes(escolhida == Cd_SituacaoFechado && andamento() == Alteracao);
}

void Caixa::habilitarAjustes(bool sim)
{
    for (const char* b : Ajustes)
        controle<QWidget>(b)->setEnabled(sim);
}

void Caixa::CalcularDiferenca()
{
    HandlerFailure::guardar(Nome, "CalcularDiferenca", [&] {
        // Credits less debits, plus surplus, less shortage. With credits 1.000,00, debits
        // 1.020,00, surplus 5,00 and shortage 3,00 the result is -18,00. An empty or half-typed
        // amount counts as 0 while the user types.
        const Currency diferenca = moedaDoTexto(texto("Vl_TotCreditos").Text()) - moedaDoTexto(texto("Vl_TotDebitos").Text())
                                 + moedaDoTexto(texto("Vl_SobraSangria").Text())
                                 - moedaDoTexto(texto("Vl_FaltaSangria").Text());
        // Vl_Diferenca has no handler of its own, so writing it does not start the calculation
        // again.
        texto("Vl_Diferenca").setText(FormatoBR::numero(diferenca, Moeda));
    });
}

// A zero is emptied for typing on entry; a number is shown with two
// decimals on leaving.
void Caixa::focoNaDiferenca(TextBox& campo, bool entrando)
{
    double valor = 0;
    // On entry "0,00" becomes empty; on leaving "12,5" becomes "12,50". Text that is not a number
    // stays as typed, so the user can correct it.
    const bool numero = FormatoBR::lerNumero(campo.Text(), valor);
    if (entrando && (campo.Text().trimmed().isEmpty() || (numero && valor == 0)))
        campo.setText(QString());
    else if (!entrando && numero)
        campo.setText(FormatoBR::numero(valor, Moeda));
    // Done on entry and on leaving alike, after the text is settled.
    FacadeForm::RealcaFoco(*this);
}


void Caixa::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    Form_Resize();
}

// The tabs fill the screen below their top, 600 twips above its bottom;
// their pages follow them through the tab control's own layout.
void Caixa::Form_Resize()
{
    semPropagarFalha([&] {
        QTabWidget& guias = SSTab1();
        // The width stays as it was. With a height of 6600 twips the tabs get 6600 - 2160 - 600 =
        // 3840; the subtraction itself is in pixels, so the margin is converted.
        guias.resize(guias.width(), height() - guias.y() - Twips::pixels(600));
    });
}

// ---- Reports ----

namespace {

using MembroDoCaixa = void (RLCaixa::*)(BOSistema&, BOEmpresaUsuaria&, BOFuncionario&, BOCaixa&);

// What a report member does before its report.
enum class Antes { Nada, ConferirRecebimentos, GerarResumo };

// membro is the name the menu calls, mostrar the RLCaixa method run for it and antes the step
// needed first. The methods must share one signature to fit the table.
struct RelatorioDoCaixa {
    const char* membro;
    MembroDoCaixa mostrar;
    Antes antes;
};

// A report is added by adding a row here; publicarRelatorios needs no change unless it calls for a
// new preparatory step.
const RelatorioDoCaixa Relatorios[] = {
    {"RelatorioResumoCaixa", &RLCaixa::ResumoCaixa, Antes::GerarResumo},
    {"CaixaAbastecimentosBaixados", &RLCaixa::RelatorioAbastecimentosBaixado, Antes::Nada},
    {"CaixaAbastecimentosPendentes", &RLCaixa::RelatorioAbastecimentosPendente, Antes::Nada},
    {"CaixaAbastecimentosPendentesSintetico", &RLCaixa::RelatorioCombustiveisPendentesSintetico, Antes::Nada},
    {"CaixaCombustiveisVendidoSintetico", &RLCaixa::RelatorioCombustiveisVendidosSintetico, Antes::Nada},
    {"CaixaCombustiveisVendidoAgrupadoPorProduto", &RLCaixa::RelatorioCombustiveisVendidoAgrupadoPorProduto,
     Antes::Nada},
    {"CaixaDescontos", &RLCaixa::RelatorioDosDescontos, Antes::Nada},
    {"CaixaProdutosVendidos", &RLCaixa::RelatorioProdutosVendidosSintetico, Antes::Nada},
    {"CaixaServicosVendidos", &RLCaixa::RelatorioServicosVendidosSintetico, Antes::Nada},
    {"CaixaContasRecebidas", &RLCaixa::RelatorioContasRecebidasAnalitico, Antes::Nada},
    {"CaixaRecebimentosAnalitico", &RLCaixa::RelatorioRecebimentosAnalitico, Antes::ConferirRecebimentos},
    {"CaixaRecebimentosAnaliticoAgrupadoPorCupom", &RLCaixa::RelatorioRecebimentosPorCupom,
     Antes::ConferirRecebimentos},
    {"CaixaRecebimentosSintetico", &RLCaixa::RelatorioRecebimentosSintetico, Antes::ConferirRecebimentos},
    {"CaixaRecebimentosComMaisQueUmItemVendido", &RLCaixa::RelatorioRecebimentosComMaisQueUmItemVendido,
     Antes::Nada},
    {"ChequesRecebidosComRestricoes", &RLCaixa::ChequesRecebidosComRestricoes, Antes::Nada},
    {"CaixaVendaACreditoAnalitico", &RLCaixa::RelatorioVendasACreditoAnalitico, Antes::Nada},
};

// The items that follow the company's fuel sales at each print.
const char* const DeCombustivel[] = {"mnuCaixaAbastecimentosBaixados", "mnuCaixaAbastecimentosPendentes",
                                     "mnuCaixaCombustiveisVendidoSintetico"};

}  // namespace

void Caixa::publicarRelatorios()
{
    for (const RelatorioDoCaixa& r : Relatorios) {
        // The lambda keeps a reference to the table's row. That is sound because the table has
        // static lifetime and r refers to the row itself, not to a copy made by the loop.
        publicarMembro(QLatin1String(r.membro), [this, &r] {
            HandlerFailure::guardar(Nome, r.membro, [&] {
                // A negative answer ends the call without a report, even when the user has just
                // agreed to create the missing receipts.
                if (r.antes == Antes::ConferirRecebimentos && !recebimentosConferem())
                    return;
                // The summary reads data generated for this shift, so it has to be generated
                // before the report object runs.
                if (r.antes == Antes::GerarResumo)
                    m_caixa->GerarDadosParaResumoDeCaixa();
                RLCaixa relatorio;
                relatorio.setObBOSistema(sistema());
                (relatorio.*r.mostrar)(sistema(), sistema().ObBOEmpresaUsuaria(), m_caixa->ObBOFuncionario(), *m_caixa);
            });
        });
    }
    // Published apart from the table because it belongs to another report class, and the table
    // holds pointers to RLCaixa members.
    publicarMembro(QStringLiteral("RelatorioResponsabilidades"), [this] {
        HandlerFailure::guardar(Nome, "RelatorioResponsabilidades", [&] {
            RLRespBomba relatorio;
            relatorio.setObBOSistema(sistema());
            relatorio.RelatorioResponsabilidades(sistema(), sistema().ObBOEmpresaUsuaria(), m_caixa->ObBOFuncionario(),
                                                 *m_caixa);
        });
    });
}

// Only while altering: uncovered coupons are offered their difference
// receipts, and the report waits for the next choice of the item.
bool Caixa::recebimentosConferem()
{
    if (andamento() != Alteracao)
        return true;
    QString resultado;
    if (m_caixa->VerificarRecebimentosETroco(resultado))
        return true;
    // "No" is the default button, so pressing Enter by reflex creates no receipts.
    const RespostaMsgBox resposta = CaixaMensagem::atual().mostrar(
        resultado + QStringLiteral("\r Deseja corrigir o problema? Respondendo 'Sim' será gerado um recebimento da "
                                   "diferença."),
        QStringLiteral("Erro no caixa"), vbYesNo, vbQuestion, vbDefaultButton2);
    if (resposta == vbYes)
        m_caixa->GerarRecebimentoDaDiferenca();
    return false;
}

// The menu's "Encerrantes" follows this screen's shift, whichever screen
// queried last.
void Caixa::Imprimir()
{
    const BusyGuard ocupado(*this);
    relancarComFonte(Nome, "Imprimir", [&] {
        Relogio::atual().cederInterface();
        const int32_t carregado = m_caixa->ObVO().Cd_Caixa;
        // Object and screen must hold the same shift. With 57 loaded, "57" passes, while an
        // emptied field reads as 0 and is refused; so is a screen on which nothing was loaded.
        if (carregado == 0 || numeroInicial(texto("Cd_Caixa").Text()) != carregado) {
            mensagem("Antes de acessar os relatórios é necessário consultar o caixa.", "Consultar registro",
                     vbExclamation);
            return;
        }
        PopUpRelatorios& menu = PopUpRelatorios::instancia();
        const bool combustivel = ModuleVarnelo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis;
        for (const char* item : DeCombustivel)
            menu.item(QLatin1String(item))->setVisible(combustivel);
        ConexaoAberta conexao(sistema().ObVO(), rotulo("Imprimir"));
        menu.item(QStringLiteral("mnuCaixaEncerrantes"))->setVisible(m_caixa->ExisteRespBomba());
        // Closed before the menu opens, so that no connection is held while the user decides.
        conexao.fechar();
        menu.mostrar(QStringLiteral("mnuCaixa"), *this);
    });
}

// ---- Adjustments ----

// The shift as the screen holds it recomputed, stored while its day is
// open, and shown again as stored. It is written as the screen read it: a
// shift another computer changed since is refused, never written over.
void Caixa::atualizarTurno(const QString& colchete, const QString& ajusteGravado)
{
    // Opened here but closed by the caller under the same label: Cd_Situacao_Change at its end,
    // the adjustment handlers through depoisDoAjuste.
    sistema().AbrirConexao(colchete);
    // The typed values must reach the object before the calculation, and the calculation must be
    // done before the save.
    FacadeForm::TransferirFormParaBO(*this, *m_caixa);
    m_caixa->CalcularCaixa();
    // On a day already closed nothing is written; the reread below then replaces the recomputed
    // figures with the stored ones.
    if (diaAberto()) {
        TransacaoAberta transacao(sistema().ObVO(), colchete);
        try {
            conferirAntesDeGravar(*m_caixa);
        } catch (Erro& e) {
            // The dialog's own record is already stored when this check fails, so the message says
            // so first; otherwise the user might enter the adjustment a second time. Catching by
            // reference lets the bare throw pass on the changed text.
            if (!ajusteGravado.isEmpty())
                e.setDescricao(ajusteGravado + QLatin1Char(' ') + e.descricao());
            throw;
        }
        m_caixa->Salvar(false);
        // Reached only when check and save both succeeded; an exception leaves the block before
        // the commit.
        transacao.gravar();
    }
    // The read sets this again when it succeeds. Should it fail, the choice just handled still
    // counts as the accepted one.
    Cd_SituacaoAnterior = situacaoEscolhida();
    cmdBuscarDadosPersistidos_Click();
}

// The keyboard comes back to the button once its dialog went.
void Caixa::depoisDoAjuste(const char* botao, const char* handler)
{
    // Runs however the adjustment ended, including a cancelled dialog that opened no connection.
    // The two steps are guarded apart, so the focus returns even if closing fails.
    semPropagarFalha([&] { sistema().FecharConexao(rotulo(handler)); });
    semPropagarFalha([&] {
        activateWindow();
        controle<QWidget>(botao)->setFocus();
    });
}

void Caixa::cmdAjustarVendasACredito_Click()
{
    const char* handler = "cmdAjustarVendasACredito_Click";
    HandlerFailure::guardar(Nome, handler, [&] {
        AjusteOperacaoCupomFiscal dialogo(this);
        // Both conditions are needed: the dialog must have been shown and also accepted. Otherwise
        // the shift is neither recomputed nor stored.
        if (dialogo.MostrarModal() && !dialogo.Ic_Cancelado)
            atualizarTurno(rotulo(handler), QStringLiteral("O ajuste do cupom foi gravado; os totais do caixa o "
                                                           "incluem na próxima conclusão."));
    });
    depoisDoAjuste("cmdAjustarVendasACredito", handler);
}

// The nature passed on is 1 for credits and 2 for debits; the same dialog serves both.
void Caixa::cmdAjustarOutrosCreditos_Click() { ajustarDivergencia("cmdAjustarOutrosCreditos", 1); }
void Caixa::cmdAjustarOutrosDebitos_Click() { ajustarDivergencia("cmdAjustarOutrosDebitos", 2); }

void Caixa::ajustarDivergencia(const char* botao, int32_t natureza)
{
    // Gives for example "cmdAjustarOutrosDebitos_Click". The array must outlive the pointer taken
    // from it, which is used until the last call of this method.
    const QByteArray nomeDoHandler = QByteArray(botao) + "_Click";
    const char* handler = nomeDoHandler.constData();
    HandlerFailure::guardar(Nome, handler, [&] {
        DivergenciaCaixa dialogo(this);
        // The nature and the shift are set before the dialog is shown, since it blocks until it is
        // answered.
        dialogo.No_NaturezaDivergencia = natureza;
        dialogo.Cd_Caixa = static_cast<int32_t>(numeroInicial(texto("Cd_Caixa").Text()));
        if (dialogo.MostrarModal() && !dialogo.Ic_Cancelado)
            atualizarTurno(rotulo(handler), QStringLiteral("A divergência foi gravada; os totais do caixa a incluem "
                                                           "na próxima conclusão."));
    });
    depoisDoAjuste(botao, handler);
}

void Caixa::cmdAjustarTipoDeRecebimento_Click()
{
    const char* handler = "cmdAjustarTipoDeRecebimento_Click";
    // Unlike the other three adjustments this one does not recompute the shift: the two receipts
    // it writes are the same amount with opposite signs and add up to zero.
    HandlerFailure::guardar(Nome, handler, [&] { corrigirTipoDeRecebimento(); });
    depoisDoAjuste("cmdAjustarTipoDeRecebimento", handler);
}

namespace {

// The coupon the pair of receipts goes to: the typed one of the shift, or
// the first settled sale (21 to 28), or the first coupon; false when a
// typed number names none of the shift's coupons.
bool escolherCupom(db::Recordset& rs, const QString& digitado)
{
    // The whole text must be a number to count as typed; an empty field takes the automatic choice
    // below.
    bool ok = false;
    const int32_t numero = digitado.trimmed().toInt(&ok);
    // Stops with the cursor on the first row that serves, which is how the chosen coupon reaches
    // the caller. The recordset must hold at least one row.
    const auto primeiro = [&](const std::function<bool()>& serve) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (serve())
                return true;
        return false;
    };
    if (ok)
        return primeiro([&] { return rs.valor(QStringLiteral("No_CupomFiscal")).paraLong() == numero; });
    // A search without a match leaves the cursor past the last row, so it is moved back to the
    // first before the row is used.
    if (!primeiro([&] {
            const int32_t venda = rs.valor(QStringLiteral("Tp_Venda")).paraLong();
            return venda > 20 && venda < 29;
        }))
        rs.MoveFirst();
    return true;
}

void preencherAjuste(VORecebimento& r, const db::Recordset& cupom, int32_t caixa, uint8_t tipo, const Currency& valor,
                     const QString& documento, int32_t sangria)
{
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    // The same object is filled for both receipts of a pair, so it is reset first and nothing of
    // the first remains in the second.
    r.Default();
    r.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    r.Tp_DocDebito = 20;
    r.setNo_CupomFiscal(cupom.valor(QStringLiteral("No_CupomFiscal")).paraLong());
    r.setNo_Impressora(static_cast<uint8_t>(cupom.valor(QStringLiteral("No_Impressora")).paraLong()));
    r.setDt_Emissao(cupom.valor(QStringLiteral("Dt_Emissao")).paraData());
    r.setCd_TipoRecebimento(tipo);
    r.Nm_IdDocumentoRec = documento;
    r.Tp_Operacao = 0;
    r.Dt_Recebimento = hoje;
    r.Vl_Recebimento = valor;
    r.Qt_DiasAtraso = 0;
    // The amortization equals the receipt because interest, late charge and days of delay are
    // zero. For the reversal both are negative.
    r.Vl_Amortizacao = valor;
    r.Vl_JurosRec = Currency();
    r.Tx_MoraRec = Currency();
    r.Dt_Lancamento = hoje;
    r.Cd_Caixa = caixa;
    r.No_Sangria = sangria;
    r.Ic_AjusteTipoRecebimento = true;
}

}  // namespace

void Caixa::corrigirTipoDeRecebimento()
{
    // Taken from the business object, not from the list, so a choice on screen that the object
    // does not hold yet has no effect here.
    if (m_caixa->ObVO().Cd_Situacao == Cd_SituacaoConferido) {
        mensagem("Caixa conferido, não é permitido fazer ajuste de recebimento. Caso tenha alterado é necessário "
                 "salvar primeiro.",
                 "Ajuste não permitido", vbCritical);
        return;
    }
    AjusteRecebimento dialogo(this);
    if (!dialogo.MostrarModal() || dialogo.Ic_Cancelado)
        return;
    const QString colchete = rotulo("cmdAjustarTipoDeRecebimento_Click");
    // Opened after the dialog is answered, so it is not held while the user types. The early
    // returns below leave it to depoisDoAjuste to close.
    sistema().AbrirConexao(colchete);
    db::Recordset cupons = m_caixa->Rs_CuponsFiscais();
    // Being at the end right after opening means there are no rows; escolherCupom relies on this
    // having been ruled out.
    if (cupons.Eof()) {
        mensagem("Não existe cupom fiscal neste caixa, não é permitido fazer ajuste de recebimento.",
                 "Ajuste não permitido", vbCritical);
        return;
    }
    if (!escolherCupom(cupons, dialogo.texto("No_CupomFiscal"))) {
        mensagem("O cupom fiscal informado não pertence a este caixa.", "Ajuste não permitido", vbCritical);
        return;
    }
    // The recordset goes along with its cursor on the chosen coupon, and that row's number,
    // printer and issue date are copied into both receipts.
    gravarAjusteDeRecebimento(dialogo, cupons);
    mensagem("Registro inserido com sucesso!", "Registro inserido", vbInformation);
}

// Both receipts or neither: alone, the first would raise the shift's receipts.
void Caixa::gravarAjusteDeRecebimento(const AjusteRecebimento& ajuste, const db::Recordset& cupom)
{
    const QString colchete = rotulo("cmdAjustarTipoDeRecebimento_Click");
    const int32_t caixa = static_cast<int32_t>(numeroInicial(texto("Cd_Caixa").Text()));
    const Currency valor = moedaDoTexto(ajuste.texto("Vl_Ajuste"));
    bool ok = false;
    // An empty or non-numeric text leaves ok false, and both receipts are written with 0.
    const int32_t sangria = ajuste.texto("No_Sangria").trimmed().toInt(&ok);
    BORecebimento recebimento;
    recebimento.setObBOSistema(&sistema());
    TransacaoAberta transacao(sistema().ObVO(), colchete);
    // The receipt of the added type carries the positive amount. Moving 50,00 writes +50,00 here
    // and -50,00 for the reversed type below, so the shift's sum is unchanged.
    preencherAjuste(recebimento.ObVO(), cupom, caixa, static_cast<uint8_t>(ajuste.tipoAcrescentar()), valor,
                    QStringLiteral("ACR.AJUSTE"), ok ? sangria : 0);
    // The first receipt must be written before the object is filled again, as the second one
    // overwrites its values.
    recebimento.Incluir(false);
    PontoDeParada::aqui("Caixa.cmdAjustarTipoDeRecebimento_Click");
    preencherAjuste(recebimento.ObVO(), cupom, caixa, static_cast<uint8_t>(ajuste.tipoEstornar()), -valor,
                    QStringLiteral("ESTORNO AJUSTE"), ok ? sangria : 0);
    recebimento.Incluir(false);
    // The single commit for the pair; a failure in either insert skips it.
    transacao.gravar();
}
