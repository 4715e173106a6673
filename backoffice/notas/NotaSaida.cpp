/*
 * Builds the window that enters, alters, consults and prints an outgoing invoice with its items.
 * The constructor creates controls found later by name, joins the item sub-editor to the header's
 * business object and connects the events; Form_Load then applies the user's rights and fills the
 * lists. Two state objects drive it, one for the header and one for the item, and a header change
 * is handed on to the item editor. Field changes write into m_nota or m_item at once and bring
 * back names, prices, CFOP and totals. Conclusion sets the stock flag first, and printing is
 * offered after the commit.
 */
#include "NotaSaida.h"

#include "BOBairro.h"
#include "BOCidade.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemNotaSaida.h"
#include "BONaturezaProduto.h"
#include "BONotaSaida.h"
#include "BOPessoa.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BOTipoNF.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DTPicker.h"
#include "DialogosComuns.h"
#include "Data.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EscolhaNaBuscaDaTela.h"
#include "Erro.h"
#include "FacadeForm.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "GradeDaTela.h"
#include "HandlerFailure.h"
#include "ItemSubEditor.h"
#include "LoadCombo.h"
#include "OptionButton.h"
#include "RLNotaSaida.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "TransacaoAberta.h"
#include "Twips.h"
#include "VOBairro.h"
#include "VOCidade.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemNotaSaida.h"
#include "VONaturezaProduto.h"
#include "VONotaSaida.h"
#include "VOPessoa.h"
#include "VOProduto.h"
#include "VOSistema.h"
#include "VOTipoNF.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <cmath>

namespace {

// Failures are reported under one of these two names, and each handler keeps the one it passes.
// Nome is also the window's object name and the prefix of the labels made by rotulo().
const char* const Nome = "NotaSaida";
const char* const Framework = "EdicaoDeFormularios";
using enum cihGerenciamentoFormulario::Andamento;
// Compared with what numeracao() returns. That method gives 0 when the invoice type cannot be
// read, which equals neither value, so a test for one must not be taken as the negation of the
// other.
constexpr int32_t PeloUsuario = 1, PeloSistema = 2;

// Measured in twips, like the rectangles of the controls; Form_Resize converts to pixels before it
// compares with the window's real height.
constexpr int Largura = 11280, Altura = 8400;
constexpr int TopoDasGuias = 1500;

const QString Moeda = QStringLiteral("###,###,##0.00");
const QString Relacionamento = QStringLiteral("Relacionamento");

// The code travels as the item data of the list, so rows can be moved without changing what is
// stored. Row 0 must keep code 0: Form_Load selects it, ConsultarCFOP finds no CFOP row for it and
// DefinirBaixarEstoque leaves the stock flag alone. Codes 30 to 39 count as returns in
// Cd_Operacao_Change, so a new code in that range also opens the ICMS rate.
const struct {
    const char* texto;
    int codigo;
} Operacoes[] = {
    {"ESCOLHA ->", 0},
    {"VENDA COMERCIALIZAÇÃO", 10},
    {"VENDA IMOBILIZADO", 11},
    {"DEV.COMPRA", 30},
    {"DEV.COMODATO", 31},
    {"DEV.MERC P/DEMONSTRAÇÃO", 32},
    {"BONIFICAÇÃO, DOAÇÃO OU BRINDE", 81},
    {"OUTRAS SAÍDAS", 90},
    {"NOTA DE CUPOM", 91},
    {"REMESSA P/CONSERTO", 92},
    {"RECLAMAÇÃO GARANTIA", 93},
};

// The item CFOP by operation: the nature's fields of the same and of the
// other state, or fixed codes.
struct CfopDaOperacao {
    // Matched against the code held in the operation list. A row carries either the two member
    // pointers or the two fixed codes, with the other pair null.
    int operacao;
    QString VONaturezaProduto::*estadual;
    QString VONaturezaProduto::*interestadual;
    // This pointer alone decides the kind of row: when it is set the fixed pair is used and the
    // member pointers are not touched, so both fixed codes must be given together.
    const char* fixoEstadual;
    const char* fixoInterestadual;
};
// Each operation of the list except code 0 has its row here. Operation 81 gives 5910 to a customer
// in the company's state and 6910 to one elsewhere; operation 10 reads the sale fields of the
// product's nature instead. An operation added to the list without a row here would leave the
// item's CFOP unchanged.
const CfopDaOperacao Cfops[] = {
    {10, &VONaturezaProduto::Cd_CFOPVendaEstadual, &VONaturezaProduto::Cd_CFOPVendaInterestadual, nullptr, nullptr},
    {11, &VONaturezaProduto::Cd_CFOPVendaEstadual, &VONaturezaProduto::Cd_CFOPVendaInterestadual, nullptr, nullptr},
    {30, &VONaturezaProduto::Cd_CFOPDevolucaoEstadual, &VONaturezaProduto::Cd_CFOPDevolucaoInterestadual, nullptr,
     nullptr},
    {31, &VONaturezaProduto::Cd_CFOPDevolucaoEstadual, &VONaturezaProduto::Cd_CFOPDevolucaoInterestadual, nullptr,
     nullptr},
    {32, &VONaturezaProduto::Cd_CFOPDevolucaoEstadual, &VONaturezaProduto::Cd_CFOPDevolucaoInterestadual, nullptr,
     nullptr},
    {81, nullptr, nullptr, "5910", "6910"},
    {90, &VONaturezaProduto::Cd_CFOPsimplesRemessaEstadual, &VONaturezaProduto::Cd_CFOPsimplesRemessaInterestadual,
     nullptr, nullptr},
    {91, &VONaturezaProduto::Cd_CFOPNotaCupomEstadual, &VONaturezaProduto::Cd_CFOPNotaCupomInterestadual, nullptr,
     nullptr},
    {92, &VONaturezaProduto::Cd_CFOPRemessaConsertoEstadual, &VONaturezaProduto::Cd_CFOPRemessaConsertoInterestadual,
     nullptr, nullptr},
    {93, nullptr, nullptr, "5949", "6949"},
};

// The operations whose items write off stock; every other known one does not.
bool baixaEstoque(int operacao)
{
    // Code 0 would also answer false, but DefinirBaixarEstoque sets it apart before using the
    // answer.
    return operacao == 10 || operacao == 30 || operacao == 32 || operacao == 93;
}

// The value fields of tab 0 and how they react to the focus.
struct ValorDaGeral {
    const char* campo;
    const char* legenda;
    // True for amounts the user types, which enter the tab order; false for computed amounts,
    // which are locked and skipped by Tab.
    bool digitado;
};
// The order is part of the layout: construirGeral derives column, row and tab index from the
// position. Vl_IPI, Vl_OutrasDespesas and Vl_Frete must stay together from position 9 on, because
// their tab indexes 7, 8 and 9 are computed as 7 + (i - 9).
const ValorDaGeral ValoresDaGeral[] = {
    {"Vl_TotProd", "Total dos Produtos", false}, {"Vl_TotSer", "Total dos Serviços", false},
    {"Vl_BasCalIcms", "Base de Cálc.ICMS", false}, {"Vl_Icms", "ICMS", false},
    {"Vl_BasCalIcmsST", "Base de Cálc.ICMS ST", false}, {"Vl_IcmsST", "ICMS ST", false},
    {"Vl_BasCalISS", "Base de Cálc.ISS", false}, {"Vl_Iss", "ISS", false},
    {"Vl_IssRetido", "ISS Retido", false}, {"Vl_IPI", "IPI", true},
    {"Vl_OutrasDespesas", "Outras despesas", true}, {"Vl_Frete", "Frete", true},
    {"Vl_TotalLiquido", "Total da Nota", false},
};

// The item fields rewritten in their format when they lose the focus, and
// emptied on entry when they show a zero.
const struct {
    const char* campo;
    const char* formato;
    // Set for fields where a shown zero would be in the way of typing. The item total is locked,
    // so it keeps its zero.
    bool zeroEsvazia;
} FormatosDoItem[] = {
    {"Qt_Unidade", "###,###,##0.0##", true},
    {"Vl_UnitVenda", "###,###,##0.00######", true},
    {"Tx_Icms", "#0.0#", true},
    {"Vl_TotalItem", "###,###,##0.00", false},
};

// These boxes are never shown but carry values by name. Ic_Cancelada drives the red label through
// its change event, while Cd_CfopItem and Ic_BaixarEstoque receive what ConsultarCFOP and
// DefinirBaixarEstoque work out.
const char* const CamposOcultos[] = {"Vl_BaseCalculoIcmsStAnterior", "Vl_IcmsStAnterior", "Ic_Cancelada", "Cd_Caixa",
                                     "No_CupomFinal", "Vl_SubTrib", "Vl_Isentas", "Vl_Total", "Tx_Iss", "Hr_Emissao",
                                     "Cd_SequencialNota", "Cd_CfopItem", "Ic_BaixarEstoque", "No_TribIcms",
                                     "Cd_CompCFOP", "Cd_LancamentoCardex"};
// Ic_Concluido is switched on just before a conclusion and read at the next state change, which
// then returns to the first tab.
const char* const OpcoesOcultas[] = {"Fl_FatUnicoCupom", "Fl_FatVariosCupons", "Fl_NfServicosDeCupom", "Ic_Concluido"};

// The order must match the icon and tooltip arrays in construirItens, which are read with the same
// index.
const char* const BotoesDoItem[] = {"cmdIncluirItem", "cmdAlterarItem", "cmdExcluirItem", "cmdConcluirItem",
                                    "cmdCancelarItem"};

BOSistema& sistema()
{
    return EditingContext::ObBOSistema();
}

QString rotulo(const char* handler)
{
    return QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(handler);
}

QString utf8(const char* texto)
{
    return QString::fromUtf8(texto);
}

void aviso(const char* mensagem, const char* titulo, IconeMsgBox icone)
{
    CaixaMensagem::atual().mostrar(utf8(mensagem), utf8(titulo), vbOKOnly, icone);
}

// With naoPrimeiro the second button, No, is the default, so pressing Enter at once does not
// confirm.
bool pergunta(const QString& mensagem, const char* titulo, bool naoPrimeiro = false)
{
    return CaixaMensagem::atual().mostrar(mensagem, utf8(titulo), vbYesNo, vbQuestion,
                                          naoPrimeiro ? vbDefaultButton2 : vbDefaultButton1)
           == vbYes;
}

bool ehNumero(const QString& t, double& valor)
{
    return FormatoBR::lerNumero(t, valor);
}

bool ehNumero(const QString& t)
{
    double valor = 0;
    return ehNumero(t, valor);
}

// Rounds to the nearest whole number, with ties going to the even one in the default rounding
// mode: a parsed 2.5 gives 2 and 3.5 gives 4.
int32_t codigoDigitado(const QString& t)
{
    return static_cast<int32_t>(std::nearbyint(TextoNumerico::numeroInicial(t)));
}

// Spaces around the word and its case are ignored; anything other than "True", an empty text
// included, counts as false. DefinirBaixarEstoque writes its flag with the same English words.
bool verdadeiro(const QString& t)
{
    return t.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The key press is posted, not sent, so it is handled after the running handler returns and the
// field has its final text. The event queue takes ownership of the event, and without a focused
// widget nothing is created.
void enviarTab()
{
    if (QWidget* foco = QApplication::focusWidget())
        QCoreApplication::postEvent(foco, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

void focarSePuder(QWidget& w)
{
    if (w.isEnabled())
        w.setFocus();
}

}  // namespace

NotaSaida::NotaSaida(QWidget* pai)
    : EditingScreen(pai), m_nota(std::make_shared<BONotaSaida>()), m_item(std::make_shared<BOItemNotaSaida>())
{
    setObjectName(QLatin1String(Nome));
    construirCabecalho();
    // The pages must exist before construirGeral and construirItens run, because their controls
    // name PictureTab0 and PictureTab1 as containers.
    auto* guias = new TabbedPages(*this, QStringLiteral("SSTab1"), {60, TopoDasGuias, Largura - 120, Altura - TopoDasGuias - 600},
                                  TabbedPages::numeradas({QStringLiteral("&Geral"), QStringLiteral("&Itens")}));
    guias->setPaginasNoFoco(true);
    construirGeral();
    construirItens();
    guias->nomearComoArranjo(QStringLiteral("PictureTab"));
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    definirTamanhoTwips(Largura, Altura);
    setMinimumSize(size());
    // The header's totals and CFOP recomputed from the stored items are
    // stored with the item: a total that disagreed with them would be printed.
    m_itens = new ItemSubEditor(*this, QStringLiteral("Item"), [this] { LimparItem(); },
                                {.gravar = [this] { FacadeForm::ConcluirForm(*this, *m_item, m_itens->estado()); },
                                 .editar = [this](int32_t estado) { iniciarItem(estado); },
                                 .pronto = [this] { proporItem(); },
                                 .recarregar = [this] { cmdBuscarDadosPersistidos_Click(); },
                                 .chaveDoCabecalho = {"No_Nota", ItemSubEditor::Chave::Numero},
                                 .validar =
                                     [this] {
                                         // This step refuses nothing. It uses the validation call
                                         // to bring the hidden stock flag in line with the
                                         // operation selected at that moment.
                                         DefinirBaixarEstoque();
                                         return true;
                                     },
                                 .totais = [this] { m_nota->CalcularValores(); },
                                 .pontoDeParada = pontoDoItemConcluido});
    // Connected last among the building steps: the lookups by name are dereferenced without a
    // test, so the controls, the tabs and the hidden boxes must already be there.
    ligarEventos();
    definirTitulo(QStringLiteral("Nota de Saida"));
    definirObjetoDeNegocio(*m_nota);
}

NotaSaida::~NotaSaida() = default;

// The state of the item being edited, separate from the header's own state: the header can be in
// alteration while an item is being included.
cihGerenciamentoFormulario& NotaSaida::ObcihGerenciamentoItem() const
{
    return m_itens->estado();
}

// ---- controls ----

void NotaSaida::construirCabecalho()
{
    using T = TipoControle;
    // A row gives name, kind, caption, tab index, rectangle, tag, length limit and container, with
    // -1 as the index of labels. Tab indexes run from 1 to 6 here, 7 to 16 on the first tab and 17
    // to 26 on the second; fields left out of the Tab cycle take 40 and above. A new field needs a
    // free number in the range of its place.
    construirControles({
        {"lblCd_TipoNF", T::Label, QStringLiteral("Modelo e Série"), -1, {120, 120, 2400, 255}},
        {"Cd_TipoNF", T::ComboBox, {}, 1, {120, 360, 2400, 315}, QStringLiteral("PKI")},
        {"lblNo_Nota", T::Label, QStringLiteral("Nº Nota Fiscal"), -1, {2640, 120, 1300, 255}},
        {"No_Nota", T::TextBox, {}, 2, {2640, 360, 1100, 315}, QStringLiteral("PKA"), 6},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 3, {3780, 330, 450, 375}},
        {"lblCd_Pessoa", T::Label, QStringLiteral("Pessoa"), -1, {4380, 120, 900, 255}},
        {"Cd_Pessoa", T::TextBox, {}, 4, {4380, 360, 900, 315}, {}, 6},
        {"Nm_Pessoa", T::TextBox, {}, 40, {5320, 360, 4300, 315}, Relacionamento},
        {"lblDt_Emissao", T::Label, QStringLiteral("Data Emissão"), -1, {120, 780, 1500, 255}},
        {"Dt_Emissao", T::DTPicker, {}, 5, {120, 1020, 1500, 315}},
        {"lblDt_Vencimento", T::Label, QStringLiteral("Data Vencimento"), -1, {1740, 780, 1500, 255}},
        {"Dt_Vencimento", T::DTPicker, {}, 6, {1740, 1020, 1500, 315}},
        {"lblCd_Cfop", T::Label, QStringLiteral("CFOP"), -1, {3360, 780, 1100, 255}},
        {"Cd_Cfop", T::TextBox, {}, 41, {3360, 1020, 1100, 315}, Relacionamento},
        {"lblHr_Emissao", T::Label, QStringLiteral("Hora Emissao"), -1, {4580, 780, 1300, 255}},
        {"LblCancelada", T::Label, {}, -1, {6000, 1020, 2000, 315}},
    });
    // Both hold derived values, the name coming from Cd_Pessoa_Change, so typing is locked and Tab
    // passes over them.
    for (const char* nome : {"Nm_Pessoa", "Cd_Cfop"}) {
        ScreenControls::setLocked(controle<QWidget>(nome), true);
        ScreenControls::setTabStop(controle<QWidget>(nome), false);
    }
    // Built with no caption; its text comes from Ic_Cancelada_Change, which writes "Cancelada" or
    // empties it.
    auto* cancelada = controle<QWidget>("LblCancelada");
    cancelada->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    // The 16 hidden boxes take indexes 60 to 75 and the four options 76 to 79, clear of the
    // visible fields.
    int indice = 60;
    for (const char* nome : CamposOcultos)
        construirControles({{nome, T::TextBox, {}, indice++, {0, 0, 600, 315}}});
    for (const char* nome : OpcoesOcultas)
        construirControles({{nome, T::OptionButton, {}, indice++, {0, 0, 600, 315}}});
    for (const char* nome : CamposOcultos)
        controle<QWidget>(nome)->hide();
    for (const char* nome : OpcoesOcultas)
        controle<QWidget>(nome)->hide();
    controle<QWidget>("Hr_Emissao")->setEnabled(false);
    auto& buscar = botao("cmdBuscarDadosPersistidos");
    buscar.setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar.setToolTip(QStringLiteral("Buscar registro em banco de dados"));
}

void NotaSaida::construirGeral()
{
    using T = TipoControle;
    // Four columns of values, then the operation, the carrier, the vehicle and the remarks.
    int indiceOculto = 42;
    // Position 9, Vl_IPI, falls in column 1 and row 2: left 120 + 1 * 2700 = 2820, top 120 + 2 *
    // 600 = 1320. The last one, Vl_TotalLiquido at 12, starts the fourth row.
    for (int i = 0; i < static_cast<int>(std::size(ValoresDaGeral)); ++i) {
        const ValorDaGeral& v = ValoresDaGeral[i];
        const int esquerda = 120 + (i % 4) * 2700;
        const int topo = 120 + (i / 4) * 600;
        // Kept in a named variable because the control row takes a bare pointer to its characters;
        // the array has to live until construirControles returns.
        const QByteArray legenda = QByteArray("lbl") + v.campo;
        const int indice = v.digitado ? 7 + (i - 9) : indiceOculto++;
        construirControles({
            {legenda.constData(), T::Label, utf8(v.legenda), -1, {esquerda, topo, 2500, 255}, {}, 0, "PictureTab0"},
            {v.campo, T::TextBox, {}, indice, {esquerda, topo + 240, 2500, 315}, {}, 14, "PictureTab0"},
        });
        TextBox& campo = texto(v.campo);
        campo.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!v.digitado) {
            ScreenControls::setLocked(&campo, true);
            ScreenControls::setTabStop(&campo, false);
        }
    }
    // Puts back the default limit of a Qt line edit in place of the 14 characters the loop above
    // gave to all the values.
    for (const char* semLimite : {"Vl_OutrasDespesas", "Vl_Frete", "Vl_IssRetido"})
        texto(semLimite).setMaxLength(32767);
    construirControles({
        {"cmdRatearDesconto", T::CommandButton, QStringLiteral("Ratear Desconto"), 10, {8220, 1920, 2500, 375}, {}, 0,
         "PictureTab0"},
        {"lblCd_Operacao", T::Label, QStringLiteral("Operação"), -1, {120, 2520, 3700, 255}, {}, 0, "PictureTab0"},
        {"Cd_Operacao", T::ComboBox, {}, 11, {120, 2760, 3700, 315}, {}, 0, "PictureTab0"},
        {"lblCd_ContaAReceber", T::Label, QStringLiteral("Conta aReceber"), -1, {3960, 2520, 1500, 255}, {}, 0,
         "PictureTab0"},
        {"Cd_ContaAReceber", T::TextBox, {}, 50, {3960, 2760, 1500, 315}, {}, 14, "PictureTab0"},
        {"lblCd_Veiculo", T::Label, QStringLiteral("Veículo"), -1, {5580, 2520, 1300, 255}, {}, 0, "PictureTab0"},
        {"Cd_Veiculo", T::TextBox, {}, 12, {5580, 2760, 1300, 315}, {}, 0, "PictureTab0"},
        {"lblNo_Km", T::Label, QStringLiteral("Hodômetro"), -1, {7000, 2520, 1400, 255}, {}, 0, "PictureTab0"},
        {"No_Km", T::TextBox, {}, 13, {7000, 2760, 1400, 315}, {}, 14, "PictureTab0"},
        {"lblCd_Transportador", T::Label, QStringLiteral("Transportador"), -1, {120, 3180, 3000, 255}, {}, 0,
         "PictureTab0"},
        {"Cd_Transportador", T::TextBox, {}, 14, {120, 3420, 900, 315}, {}, 6, "PictureTab0"},
        {"Nm_Transportador", T::TextBox, {}, 51, {1060, 3420, 4400, 315}, Relacionamento, 0, "PictureTab0"},
        {"lblNm_IdCliente", T::Label, QStringLiteral("Observação 1"), -1, {120, 3840, 3000, 255}, {}, 0, "PictureTab0"},
        {"Nm_IdCliente", T::TextBox, {}, 15, {120, 4080, 7000, 315}, {}, 60, "PictureTab0"},
        {"lblNm_Observacao", T::Label, QStringLiteral("Observação 2"), -1, {120, 4500, 3000, 255}, {}, 0,
         "PictureTab0"},
        {"Nm_Observacao", T::TextBox, {}, 16, {120, 4740, 7000, 315}, {}, 50, "PictureTab0"},
    });
    for (const char* nome : {"Cd_ContaAReceber", "Nm_Transportador"}) {
        ScreenControls::setLocked(controle<QWidget>(nome), true);
        ScreenControls::setTabStop(controle<QWidget>(nome), false);
    }
    // The operation's code is attached to the row just added, which is why operacao() can return
    // 11 for the third row without knowing its position.
    ComboBox& operacoes = lista("Cd_Operacao");
    for (const auto& o : Operacoes) {
        operacoes.AddItem(utf8(o.texto));
        operacoes.setItemData(operacoes.NewIndex(), o.codigo);
    }
    // Starts hidden. aplicarSomenteConsulta shows it after a search when the user types the
    // invoice numbers, and leaving inclusion or alteration hides it again.
    botao("cmdRatearDesconto").hide();
}

void NotaSaida::construirItens()
{
    using T = TipoControle;
    construirControles({
        {"lblGridItens", T::Label, QStringLiteral("Itens"), -1, {120, 60, 1000, 255}, {}, 0, "PictureTab1"},
        {"GridItens", T::FlexGrid, {}, 26, {120, 300, 10800, 1800}, {}, 0, "PictureTab1"},
    });
    int esquerda = 120;
    int indice = 17;
    // Runs parallel to the button names and the tooltips: a button added or moved must be changed
    // in the three arrays and in the loop's limit of 5.
    const QStyle::StandardPixmap figuras[] = {QStyle::SP_FileDialogNewFolder, QStyle::SP_FileDialogDetailedView,
                                              QStyle::SP_TrashIcon, QStyle::SP_DialogApplyButton,
                                              QStyle::SP_DialogCancelButton};
    const char* const dicas[] = {"Incluir item", "Alterar item", "Excluir item", "Concluir item", "Cancelar item"};
    for (int i = 0; i < 5; ++i) {
        construirControles({{BotoesDoItem[i], T::CommandButton, {}, indice++, {esquerda, 2220, 450, 375}, {}, 0,
                             "PictureTab1"}});
        QPushButton& b = botao(BotoesDoItem[i]);
        b.setIcon(style()->standardIcon(figuras[i]));
        b.setToolTip(utf8(dicas[i]));
        // The buttons start disabled. SSTab1_Click looks at the include button's enabled state to
        // decide where the focus goes on this tab.
        b.setEnabled(false);
        esquerda += 480;
    }
    construirControles({
        {"AndamentoItem", T::Label, {}, -1, {2640, 2280, 2400, 255}, {}, 0, "PictureTab1"},
        {"lblNo_Item", T::Label, QStringLiteral("Item"), -1, {120, 2700, 900, 255}, {}, 0, "PictureTab1"},
        {"No_Item", T::TextBox, {}, 22, {120, 2940, 900, 315}, QStringLiteral("PKI"), 6, "PictureTab1"},
        {"cmdBuscaItem", T::CommandButton, {}, 23, {1060, 2910, 450, 375}, {}, 0, "PictureTab1"},
        {"lblCd_Produto", T::Label, QStringLiteral("Produto"), -1, {1620, 2700, 1000, 255}, {}, 0, "PictureTab1"},
        {"Cd_Produto", T::TextBox, {}, 24, {1620, 2940, 900, 315}, {}, 6, "PictureTab1"},
        {"Nm_ProdutoItem", T::TextBox, {}, 52, {2560, 2940, 4600, 315}, Relacionamento, 0, "PictureTab1"},
        {"lblNo_SitTributaria", T::Label, QStringLiteral("CST"), -1, {120, 3360, 900, 255}, {}, 0, "PictureTab1"},
        {"No_SitTributaria", T::TextBox, {}, 53, {120, 3600, 900, 315}, {}, 3, "PictureTab1"},
        {"lblTx_BaseCalculo", T::Label, QStringLiteral("Base de cálculo"), -1, {4560, 3360, 1800, 255}, {}, 0,
         "PictureTab1"},
        {"Tx_BaseCalculo", T::TextBox, {}, 54, {4560, 3600, 1200, 315}, {}, 3, "PictureTab1"},
        {"lblVl_UnitVenda", T::Label, QStringLiteral("Valor Unitário"), -1, {120, 4020, 1800, 255}, {}, 0,
         "PictureTab1"},
        {"Vl_UnitVenda", T::TextBox, {}, 55, {120, 4260, 1800, 315}, {}, 0, "PictureTab1"},
        {"lblQt_Unidade", T::Label, QStringLiteral("Quantidade"), -1, {4560, 4020, 1800, 255}, {}, 0, "PictureTab1"},
        {"Qt_Unidade", T::TextBox, {}, 25, {4560, 4260, 1800, 315}, {}, 0, "PictureTab1"},
        {"lblTx_Icms", T::Label, QStringLiteral("Alíquota ICMS"), -1, {120, 4680, 1800, 255}, {}, 0, "PictureTab1"},
        {"Tx_Icms", T::TextBox, {}, 56, {120, 4920, 1800, 315}, {}, 0, "PictureTab1"},
        {"lblVl_TotalItem", T::Label, QStringLiteral("Valor Total"), -1, {4560, 4680, 1800, 255}, {}, 0,
         "PictureTab1"},
        {"Vl_TotalItem", T::TextBox, {}, 57, {4560, 4920, 1800, 315}, {}, 0, "PictureTab1"},
    });
    // These come from the product or from a calculation. The lock of Tx_Icms is the starting state
    // only: Cd_Operacao_Change lifts it for a return.
    for (const char* nome : {"Nm_ProdutoItem", "No_SitTributaria", "Tx_BaseCalculo", "Vl_TotalItem", "Tx_Icms"}) {
        ScreenControls::setLocked(controle<QWidget>(nome), true);
        ScreenControls::setTabStop(controle<QWidget>(nome), false);
    }
    // The price is proposed by the product and can still be changed, so the field stays unlocked
    // and Tab merely goes past it to the quantity.
    ScreenControls::setTabStop(controle<QWidget>("Vl_UnitVenda"), false);
    for (const char* nome : {"Vl_UnitVenda", "Qt_Unidade", "Tx_Icms", "Vl_TotalItem"})
        texto(nome).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto& busca = botao("cmdBuscaItem");
    busca.setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    busca.setToolTip(QStringLiteral("Buscar registro em banco de dados"));
}

// The textChanged signal also fires when code sets a text, so filling the form from a stored
// record runs the same lookups and totals as typing does. Handlers connected to it must therefore
// tolerate half-filled forms.
void NotaSaida::ligarEventos()
{
    ligar(&lista("Cd_TipoNF"), &ComboBox::Click, "Cd_TipoNF_Click", &NotaSaida::Cd_TipoNF_Change);
    ligar(&lista("Cd_Operacao"), &ComboBox::Click, "Cd_Operacao_Click", &NotaSaida::Cd_Operacao_Change);
    ligar(&texto("Cd_Pessoa"), &QLineEdit::textChanged, "Cd_Pessoa_Change", &NotaSaida::Cd_Pessoa_Change);
    ligar(&texto("Cd_Transportador"), &QLineEdit::textChanged, "Cd_Transportador_Change",
          &NotaSaida::Cd_Transportador_Change);
    ligar(&texto("Cd_Produto"), &QLineEdit::textChanged, "Cd_Produto_Change", &NotaSaida::Cd_Produto_Change);
    ligar(&texto("Ic_Cancelada"), &QLineEdit::textChanged, "Ic_Cancelada_Change", &NotaSaida::Ic_Cancelada_Change);
    // The net total depends on these three typed amounts, so a change in one of them recomputes it
    // without waiting for the focus to leave.
    for (const char* valor : {"Vl_IPI", "Vl_OutrasDespesas", "Vl_Frete"})
        ligar(&texto(valor), &QLineEdit::textChanged, "totalDaNota", &NotaSaida::totalDaNota);
    for (const char* item : {"Qt_Unidade", "Vl_UnitVenda"})
        ligar(&texto(item), &QLineEdit::textChanged, "Qt_Unidade_Change", &NotaSaida::totalDoItem);
    const std::pair<const char*, void (NotaSaida::*)()> botoes[] = {
        {"cmdBuscarDadosPersistidos", &NotaSaida::cmdBuscarDadosPersistidos_Click},
        {"cmdBuscaItem", &NotaSaida::cmdBuscaItem_Click},
        {"cmdRatearDesconto", &NotaSaida::cmdRatearDesconto_Click},
    };
    for (const auto& [nome, membro] : botoes)
        ligar(&botao(nome), &QPushButton::clicked, nome, membro);
    // The signal carries just the new tab. The exchange stores it and hands over the former one,
    // so going from tab 0 to tab 1 calls the handler with 0.
    ligar(&SSTab1(), &QTabWidget::currentChanged, "SSTab1_Click",
          [this](int atual) { SSTab1_Click(std::exchange(m_guiaAnterior, atual)); });
    ligarFocos();
    ligarTeclas();
}

// ---- load, activation, size ----

bool NotaSaida::Form_Load()
{
    // The steps of the load are wrapped separately, so one that fails does not keep the later ones
    // from running.
    semPropagarFalha([&] {
        m_nota->setObBOSistema(&sistema());
        m_item->setObBOSistema(&sistema());
    });
    // Declared outside the guarded step: if reading the rights fails, iniciarEdicao still receives
    // the default-constructed value.
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        direitos = DireitosDeEdicao::doUsuario("FlMNotaSaida_C", "FlMNotaSaida_I", "FlMNotaSaida_A", "FlMNotaSaida_E");
    });
    if (!iniciarEdicao(direitos))
        return false;
    semPropagarFalha([&] {
        // Taken once and stripped of its time, so both dates start equal. Dt_Emissao_LostFocus
        // relies on the due date still being today to tell that it was not changed.
        const QDateTime hoje = Data::semHora(Relogio::atual().agora());
        controle<DTPicker>("Dt_Emissao")->setValue(hoje);
        controle<DTPicker>("Dt_Vencimento")->setValue(hoje);
    });
    semPropagarFalha([&] {
        LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), lista("Cd_TipoNF"), QString());
    });
    semPropagarFalha([&] { lista("Cd_TipoNF").setListIndex(0); });
    semPropagarFalha([&] { lista("Cd_Operacao").setListIndex(0); });
    // The tabs stay closed until the header leaves the idle state, when
    // mObcihGerenciamentoFormulario_MudouAndamento opens them.
    for (int i = 0; i < 2; ++i)
        SSTab1().setTabEnabled(i, false);
    // With invoice number 0 this draws the headings alone and sets the item count to 0.
    semPropagarFalha([&] { CarregarGridItens(); });
    SSTab1().setCurrentIndex(0);
    FacadeForm::LimparFormulario(*this);
    return true;
}

void NotaSaida::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    Form_Resize();
}

// The tabs fill the window down to 600 twips above its bottom; a window
// too small leaves them as they were.
void NotaSaida::Form_Resize()
{
    // A resize reads the tab widget without testing for it, so the constructor creates the tabs
    // before it sets the window's size.
    QTabWidget& guias = SSTab1();
    const int altura = height() - guias.y() - Twips::pixels(600);
    if (altura > 0)
        guias.resize(guias.width(), altura);
}

// ---- states ----

void NotaSaida::mObcihGerenciamentoFormulario_MudouAndamento()
{
    // An error ends here as a report and does not reach whoever changed the state; the steps after
    // the failing one are then skipped.
    try {
        // The base class reacts first, because the tests below read what is enabled and visible
        // after its changes.
        EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
        QWidget& tipo = lista("Cd_TipoNF");
        if (tipo.isVisible() && tipo.isEnabled())
            tipo.setFocus();
        const int32_t estado = andamento();
        // The item editor must hear of the new header state before the rest of this method, since
        // the item commands depend on it.
        m_itens->cabecalhoMudou(estado);
        if (estado == Ocioso) {
            // The emptied grid lists no item: the next invoice starts at item 1.
            m_quantidadeDeItens = 0;
            Relogio::atual().cederInterface();
            SSTab1().setCurrentIndex(0);
        }
        const bool editando = estado == Inclusao || estado == Alteracao;
        if (!editando)
            botao("cmdRatearDesconto").hide();
        // The mark was set by antesDeConcluir, so a concluded invoice brings the user back to the
        // general data.
        if (controle<OptionButton>("Ic_Concluido")->Value())
            SSTab1().setCurrentIndex(0);
        // The shown tab stays the shown one: Qt moves off a tab it disables.
        const int mostrada = SSTab1().currentIndex();
        for (int i = 1; i >= 0; --i)
            SSTab1().setTabEnabled(i, estado != Ocioso);
        SSTab1().setCurrentIndex(mostrada);
        // The operation can be chosen only during inclusion. The items get their CFOP and stock
        // flag from it, and a later change would disagree with those already stored.
        lista("Cd_Operacao").setEnabled(estado == Inclusao);
        // The field is closed only when both conditions hold: a system-numbered invoice being
        // altered or consulted still needs its number typed to be found.
        numeracaoDoTipo(numeracao() == PeloSistema && estado == Inclusao);
        // The tag follows the kind of numbering alone and not the state. A type that cannot be
        // read gives PKI, as for numbers typed by the user.
        texto("No_Nota").setProperty("Tag", numeracao() == PeloSistema ? QStringLiteral("PKA") : QStringLiteral("PKI"));
    } catch (...) {
        HandlerFailure::relatar(Erro::atual(), Nome, "mObcihGerenciamentoFormulario_MudouAndamento");
    }
}

// Closed while the system numbers a new invoice; open otherwise.
void NotaSaida::numeracaoDoTipo(bool peloSistema)
{
    // The issue date closes together with the number, so during the inclusion of a system-numbered
    // invoice neither can be typed.
    TextBox& numero = texto("No_Nota");
    ScreenControls::setLocked(&numero, peloSistema);
    numero.setEnabled(!peloSistema);
    ScreenControls::setTabStop(&numero, !peloSistema);
    QWidget& emissao = *controle<QWidget>("Dt_Emissao");
    emissao.setEnabled(!peloSistema);
    ScreenControls::setTabStop(&emissao, !peloSistema);
}

void NotaSaida::LimparItem()
{
    // The order of the names matters. Emptying Cd_Produto fires its change handler, which may
    // write CST, price and rate again; emptying quantity and price recomputes the item total.
    // Those fields come later in the list, so they end up empty.
    HandlerFailure::guardar(Framework, "LimparItens", [&] {
        for (const char* nome :
             {"No_Item", "Cd_Produto", "Cd_Cfop", "No_SitTributaria", "Qt_Unidade", "Vl_UnitVenda", "Vl_TotalItem",
              "Tx_Icms"})
            texto(nome).setText(QString());
    });
}

void NotaSaida::CarregarGridItens()
{
    // Reset before the load, so an invoice without a number, or a load that fails early, does not
    // leave the count of the previous invoice for proporItem.
    m_quantidadeDeItens = 0;
    // Nine headings, nine widths and nine values per row must stay in step. The first column has
    // width 0 and each row fills it with an empty text.
    GradeDaTela::carregar(
        GridItens(), rotulo("CarregarGridItens"), Framework, "CarregarGridItens",
        QStringLiteral("<|<Item|<Produto|<CFOP|<CST|<Quant.|>Unitário|>Total|>Aliq.ICMS"),
        {0, 600, 3800, 700, 700, 1000, 1200, 1000, 1000}, [this](FlexGrid& grade) {
            // No invoice is loaded yet, so the items are not asked for and the grid keeps its
            // headings.
            if (m_nota->ObVO().No_Nota == 0)
                return;
            db::Recordset& rs = m_nota->rsItens(TodosItens);
            for (; !rs.Eof(); rs.MoveNext()) {
                ++m_quantidadeDeItens;
                // The grid's total is worked out here from quantity and unit price, not read from
                // the recordset: 2.5 units at 4.00 show 10.00.
                const double quantidade = rs.valor(QStringLiteral("Qt_Unidade")).paraDouble();
                const Currency unitario = rs.valor(QStringLiteral("Vl_UnitVenda")).paraCurrency();
                grade.AddItem(QStringList{QString(), rs.valor(QStringLiteral("No_Item")).paraString(),
                                          rs.valor(QStringLiteral("Nm_Produto")).paraString(),
                                          rs.valor(QStringLiteral("Cd_CfopItem")).paraString(),
                                          rs.valor(QStringLiteral("No_SitTributaria")).paraString(),
                                          FormatoBR::numero(quantidade, QStringLiteral("###,###,##0.0###")),
                                          FormatoBR::numero(unitario, QStringLiteral("###,##0.00####")),
                                          FormatoBR::numero(unitario.paraDouble() * quantidade,
                                                            QStringLiteral("###,##0.00")),
                                          FormatoBR::numero(rs.valor(QStringLiteral("Tx_Icms")).paraDouble(),
                                                            QStringLiteral("##0.0#"))}
                                  .join(QLatin1Char('\t')));
            }
        });
}

// ---- header fields ----

void NotaSaida::Cd_TipoNF_Change()
{
    // The record's type must be set before numeracao() is asked below, because that method reads
    // the type through the record. The code is kept in 8 bits, so list codes have to lie between 0
    // and 255.
    semPropagarFalha([&] {
        ComboBox& tipo = lista("Cd_TipoNF");
        m_nota->ObVO().setCd_TipoNF(static_cast<uint8_t>(tipo.ItemData(tipo.ListIndex())));
    });
    // For a stored invoice the type helps to find it, so changing the type does not alter what is
    // open for typing.
    if (andamento() != Inclusao)
        return;
    bool peloSistema = true;
    semPropagarFalha([&] { peloSistema = numeracao() == PeloSistema; });
    texto("No_Nota").setProperty("Tag", peloSistema ? QStringLiteral("PKA") : QStringLiteral("PKI"));
    numeracaoDoTipo(peloSistema);
}

void NotaSaida::Cd_Operacao_Change()
{
    // True is the value that remains when operacao() raises for lack of a selection, which leaves
    // the rate open. Otherwise the code decides: 31 unlocks it, while 81 and the initial 0 lock
    // it.
    bool devolucao = true;
    semPropagarFalha([&] {
        const int32_t codigo = operacao();
        devolucao = codigo >= 30 && codigo <= 39;
    });
    ScreenControls::setLocked(&texto("Tx_Icms"), !devolucao);
}

void NotaSaida::Cd_Pessoa_Change()
{
    // Runs at each change of the text, so typing 12 looks up 1 and then 12. A code that leads to
    // no person is normal while typing: the failure empties the name and is not reported.
    try {
        m_nota->ObVO().setCd_Pessoa(codigoDigitado(texto("Cd_Pessoa").Text()));
        texto("Nm_Pessoa").setText(m_nota->ObBOPessoa().ObVO().Nm_Pessoa);
    } catch (...) {
        texto("Nm_Pessoa").setText(QString());
    }
}

void NotaSaida::Cd_Transportador_Change()
{
    // Works as the customer's code does, with the carrier's own object behind it; a failed lookup
    // leaves an empty name and no message.
    try {
        m_nota->ObVO().setCd_Transportador(codigoDigitado(texto("Cd_Transportador").Text()));
        texto("Nm_Transportador").setText(m_nota->ObBOTransportador().ObVO().Nm_Pessoa);
    } catch (...) {
        texto("Nm_Transportador").setText(QString());
    }
}

void NotaSaida::Cd_Produto_Change()
{
    // The item's record takes the code first, and the product is then read through it. A failed
    // lookup empties the name and returns, so the CFOP is not looked up for a product that was not
    // found.
    try {
        m_item->ObVO().setCd_Produto(codigoDigitado(texto("Cd_Produto").Text()));
        const VOProduto& produto = m_item->ObBOProduto().ObVO();
        texto("Nm_ProdutoItem").setText(produto.Nm_Produto);
        texto("No_SitTributaria").setText(produto.No_SitTributaria);
        texto("Tx_BaseCalculo").setText(FormatoBR::numero(produto.Tx_BaseCalculo, QString()));
        // Setting the price fires totalDoItem, so the item total follows a change of product even
        // when the quantity was typed before.
        texto("Vl_UnitVenda").setText(FormatoBR::numero(produto.Vl_Preco, QStringLiteral("###,###,##0.00#")));
        texto("Tx_Icms").setText(FormatoBR::numero(produto.Tx_Icms, QStringLiteral("#0.00")));
    } catch (...) {
        texto("Nm_ProdutoItem").setText(QString());
        return;
    }
    // Needs the product set above, since most operations take the CFOP from that product's nature.
    ConsultarCFOP();
}

void NotaSaida::Ic_Cancelada_Change()
{
    // Reacts to the hidden field, so the label follows a loaded record and a cleared form alike.
    const QString valor = texto("Ic_Cancelada").Text();
    controle<QLabel>("LblCancelada")->setText(verdadeiro(valor) ? QStringLiteral("Cancelada") : QString());
}

// During inclusion, a due date still equal to today is taken as untouched and follows the issue
// date. One moved to next week stays, while one deliberately left at today is replaced.
void NotaSaida::Dt_Emissao_LostFocus()
{
    FacadeForm::RealcaFoco(*this);
    if (andamento() != Inclusao)
        return;
    auto& vencimento = *controle<DTPicker>("Dt_Vencimento");
    const auto& emissao = *controle<DTPicker>("Dt_Emissao");
    // A date that does not exist, kept as typed, is neither copied nor overwritten.
    if (emissao.dataExiste() && vencimento.dataExiste()
        && Data::semHora(vencimento.Value()) == Data::semHora(Relogio::atual().agora()))
        vencimento.setValue(emissao.Value());
}

void NotaSaida::cmdBuscarDadosPersistidos_GotFocus()
{
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_GotFocus", [&] {
        FacadeForm::RealcaFoco(*this);
        // With numbers typed by the user a search needs one, so the focus goes back to the number
        // field while it holds no number.
        if (numeracao() == PeloUsuario && !ehNumero(texto("No_Nota").Text()))
            focarSePuder(texto("No_Nota"));
    });
}

void NotaSaida::SSTab1_Click(int anterior)
{
    Relogio::atual().cederInterface();
    // Acts on arrival at the items tab from another one, and leaves the focus alone otherwise.
    if (SSTab1().currentIndex() != 1 || anterior == 1)
        return;
    if (botao("cmdIncluirItem").isEnabled())
        botao("cmdIncluirItem").setFocus();
    else
        focarSePuder(texto("No_Item"));
}

// "?" in a code field: the search of its entity, its choice into the field
// and, when one came, the focus moved on.
void NotaSaida::buscarPelaTecla(TextBox& campo, const QString& tabela, const QString& condicao)
{
    // Emptied before the search opens, so a search that fails or ends without a choice leaves the
    // field and, through its change handler, the name beside it empty.
    campo.setText(QString());
    try {
        // Takes the first value of the choice. Setting it runs the field's change handler, which
        // fills in the name before the Tab key posted below is handled.
        campo.setText(escolhaNaBuscaDaTela(*this, tabela, condicao).value(0));
        if (!campo.Text().isEmpty())
            enviarTab();
    } catch (...) {
        HandlerFailure::relatar(Erro::atual(), Nome, qPrintable(campo.objectName() + QStringLiteral("_KeyPress")),
                                {false, true});
    }
}

// ---- CFOP and stock ----

void NotaSaida::ConsultarCFOP()
{
    HandlerFailure::guardar(Framework, "ConsultarCFOP", [&] {
        // A step failing with error 5 runs again, three times at most.
        const auto repetindo = [](const auto& passo) {
            for (int vez = 1;; ++vez) {
                try {
                    return passo();
                } catch (const Erro& e) {
                    if (e.numero() != ErroEdicao::FocoRecusado || vez == 3)
                        throw;
                }
            }
        };
        // Compares the state of the customer's city, reached through district and city, with the
        // state of the company that uses the system. The result picks between the two CFOP
        // columns.
        const bool mesmoEstado = repetindo([&] {
            return m_nota->ObBOPessoa().ObBOBairro().ObBOCidade().ObVO().Cd_UF()
                   == sistema().ObBOEmpresaUsuaria().ObVO().Cd_UF;
        });
        const int32_t codigo = repetindo([&] { return operacao(); });
        // An operation without a row, such as code 0, falls out of the loop and the item's CFOP
        // stays as it was.
        for (const CfopDaOperacao& c : Cfops) {
            if (c.operacao != codigo)
                continue;
            if (c.fixoEstadual) {
                texto("Cd_CfopItem").setText(QLatin1String(mesmoEstado ? c.fixoEstadual : c.fixoInterestadual));
                return;
            }
            const VONaturezaProduto& natureza = m_item->ObBOProduto().ObBONaturezaProduto().ObVO();
            // The member pointer picks the field of the nature: operation 30 for a customer in
            // another state reads Cd_CFOPDevolucaoInterestadual.
            texto("Cd_CfopItem").setText(natureza.*(mesmoEstado ? c.estadual : c.interestadual));
            return;
        }
    });
}

void NotaSaida::DefinirBaixarEstoque()
{
    // These values stand if operacao() raises, so with nothing selected "True" is written. Code 0
    // writes nothing; code 11 writes "False" and code 93 "True".
    bool baixa = true;
    bool conhecida = true;
    semPropagarFalha([&] {
        const int32_t codigo = operacao();
        conhecida = codigo != 0;
        baixa = baixaEstoque(codigo);
    });
    if (conhecida)
        texto("Ic_BaixarEstoque").setText(baixa ? QStringLiteral("True") : QStringLiteral("False"));
}

// ---- conclusion and printing ----

void NotaSaida::antesDeConcluir()
{
    // Marked in the form's own field, which the next state change reads to return to the first
    // tab.
    controle<OptionButton>("Ic_Concluido")->setValue(true);
    DefinirBaixarEstoque();
}

void NotaSaida::concluirOperacao()
{
    // Read before the base class concludes, since concluding can change the state and the tests
    // below need the one the user was in.
    const int32_t estado = andamento();
    EditingScreen::concluirOperacao();
    if (estado != Inclusao && estado != Alteracao)
        return;
    // Offered once the dispatcher has committed: never on a rolled-back
    // conclusion, and without holding its transaction while the user reads.
    auto impressa = std::make_shared<BONotaSaida>();
    impressa->setObBOSistema(&sistema());
    // The record is copied now because the timer runs later, when m_nota may already have been
    // emptied or filled with another invoice. The shared pointer keeps the copy alive inside the
    // callback.
    impressa->ObVO() = m_nota->ObVO();
    // A zero delay waits for the event loop, after the running handlers have returned. With this
    // window as context, the callback is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this, impressa, estado] {
        HandlerFailure::guardar(Nome, "ImprimirNotaSaida", [&] {
            ConexaoAberta conexao(sistema().ObVO(), rotulo("ImprimirNotaSaida"));
            // The record is looked up again over the new connection, and nothing is printed when
            // it is not found.
            if (impressa->Existe())
                imprimir(*impressa, estado);
            conexao.fechar();
        });
    });
}

void NotaSaida::ImprimirNotaSaida()
{
    try {
        imprimir(*m_nota, andamento());
    } catch (...) {
        ErroEdicao::relancarDoMembro(Erro::atual(), Nome, "ImprimirNotaSaida");
    }
}

// Nothing for a handwritten type, after a deletion or a query, or while no
// printer is installed.
void NotaSaida::imprimir(BONotaSaida& nota, int32_t estado)
{
    if (nota.ObBOTipoNF().ObVO().Tp_Emissao == Manuscrita)
        return;
    if (estado != Inclusao && estado != Alteracao)
        return;
    // Created before the question, so the user is not asked about printing that cannot take place.
    std::unique_ptr<RLNotaSaida> impressora = RLNotaSaida::criar();
    if (!impressora)
        return;
    if (!pergunta(QStringLiteral("Deseja imprimir essa nota fiscal?"), "Deseja imprimir?"))
        return;
    impressora->setObBOSistema(&sistema());
    impressora->ImprimirNotaDestinadaCliente(nota);
}

// ---- loading a stored invoice ----

void NotaSaida::cmdBuscarDadosPersistidos_Click()
{
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click", [&] {
        // Loads the record first: the grid, the cancellation test and the origin flags below read
        // m_nota as this call left it.
        FacadeForm::BuscarDadosPersistidos(*this, *m_nota, false);
        CarregarGridItens();
        botao("cmdRatearDesconto").hide();
        if (andamento() != Consulta && m_nota->ObVO().Ic_Cancelada) {
            // A cancelled number given by the system is not reused, so the invoice can only be
            // consulted.
            if (numeracao() == PeloSistema) {
                aviso("Essa nota fiscal foi cancelada, é permitido somente consulta", "Nota fiscal cancelada",
                      vbInformation);
                ObcihGerenciamentoFormulario()->setNo_Andamento(Consulta);
            } else if (andamento() == Inclusao) {
                // The state moves to alteration and the method calls itself once. The second run
                // finds alteration and goes to cancelada(), so the recursion ends there. The
                // return avoids repeating the final step, which that run has already gone through.
                ObcihGerenciamentoFormulario()->setNo_Andamento(Alteracao);
                cmdBuscarDadosPersistidos_Click();
                focarSePuder(texto("Cd_Pessoa"));
                return;
            } else if (andamento() == Alteracao) {
                cancelada();
            }
        }
        // Tested again because the branches above may have moved the state to consultation.
        if (andamento() != Consulta)
            aplicarSomenteConsulta();
    });
}

// A cancelled invoice of a number the user types: deleted for a new
// inclusion, or only consulted.
void NotaSaida::cancelada()
{
    if (!pergunta(utf8("Essa nota foi cancelada, deseja excluí-la e iniciar uma inclusão?"),
                  "Mudar stauts da nota?")) {
        ObcihGerenciamentoFormulario()->setNo_Andamento(Consulta);
        return;
    }
    ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdBuscarDadosPersistidos_Click"));
    // If the deletion fails, the error goes up to the guarded caller before the record, the form
    // and the state are changed.
    m_nota->Excluir(CdTipoExclusaoFisica);
    // The record and the hidden field must both lose the cancellation before the state changes to
    // inclusion, or the new invoice would begin as a cancelled one.
    m_nota->ObVO().Default();
    texto("Ic_Cancelada").setText(QStringLiteral("False"));
    conexao.fechar();
    ObcihGerenciamentoFormulario()->setNo_Andamento(Inclusao);
    controle<QLabel>("LblCancelada")->setText(QString());
}

// The discount offered for a number the user types; an invoice made from
// coupons or as services only consulted.
void NotaSaida::aplicarSomenteConsulta()
{
    // Shown before the origin is checked: if a flag below moves the screen to consultation, the
    // state change hides the button again.
    if (numeracao() == PeloUsuario)
        botao("cmdRatearDesconto").show();
    const VONotaSaida& nota = m_nota->ObVO();
    const struct {
        bool marcada;
        const char* mensagem;
    } origens[] = {
        {nota.Fl_FatUnicoCupom,
         "Essa nota fiscal foi gerada automaticamente através de cupom fiscal, é permitido somente consulta."},
        {nota.Fl_FatVariosCupons, "Essa nota fiscal foi gerada automaticamente através de faturamento de cupons "
                                  "fiscais, é permitido somente consulta."},
        {nota.Fl_NfServicosDeCupom,
         "Essa nota fiscal foi gerada automaticamente referente a serviço, é permitido somente consulta."},
    };
    // The flags are tested independently, so an invoice with two of them shows both messages.
    for (const auto& o : origens) {
        if (!o.marcada)
            continue;
        aviso(o.mensagem, "Permitido somente consulta", vbInformation);
        ObcihGerenciamentoFormulario()->setNo_Andamento(Consulta);
    }
}

// ---- discount ----

void NotaSaida::cmdRatearDesconto_Click()
{
    const std::optional<Currency> desconto = descontoPedido();
    if (!desconto)
        return;
    // The last argument makes No the default button, so Enter alone does not alter the stored
    // lines.
    if (!pergunta(QStringLiteral("Confirma rateio de desconto no valor de %1 ?")
                      .arg(FormatoBR::numero(*desconto, Moeda)),
                  "Confirmação de valor", true))
        return;
    ratear(*desconto);
}

std::optional<Currency> NotaSaida::descontoPedido()
{
    // Asks again after a text that is not a number or an amount that is too high. It ends with an
    // accepted amount or an empty answer, which counts as giving up.
    for (;;) {
        const QString resposta = DialogosComuns::caixaDeEntrada(this, QStringLiteral("Digite o valor do desconto"),
                                                     QStringLiteral("Desconto"));
        if (resposta.isEmpty()) {
            aviso("Cancelado pelo usuário", "Cancelado", vbExclamation);
            return std::nullopt;
        }
        double valor = 0;
        if (!ehNumero(resposta, valor)) {
            aviso("Valor inválido", "Inválido", vbExclamation);
            continue;
        }
        const Currency desconto = Currency::deDouble(valor);
        const Currency total = [&] {
            double t = 0;
            return ehNumero(texto("Vl_TotalLiquido").Text(), t) ? Currency::deDouble(t) : Currency();
        }();
        // The discount must stay strictly below the total: for a total of 100.00, 99.99 is
        // accepted, 100.00 is refused as equal and 120.00 as greater. A total that cannot be read
        // is compared as a default Currency.
        if (desconto < total)
            return desconto;
        const QString formatado = FormatoBR::numero(desconto, Moeda);
        CaixaMensagem::atual().mostrar(
            QStringLiteral("Desconto de %1 %2").arg(formatado, desconto == total ? QStringLiteral("igual ao total da nota.")
                                                                                : QStringLiteral("maior que o total da nota.")),
            QStringLiteral("Inválido"), vbOKOnly, vbExclamation);
    }
}

// The lines and the header's new totals stand or fall together; a failure
// is shown and the stored invoice shown again. The header is written as the
// search read it: one another computer changed since is refused.
void NotaSaida::ratear(const Currency& desconto)
{
    HandlerFailure::guardar(Nome, "cmdRatearDesconto_Click", [&] {
        ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdRatearDesconto_Click"));
        TransacaoAberta transacao(sistema().ObVO(), QStringLiteral("cmdRatearDesconto_Click"));
        // Checked inside the transaction and before the first write, so a record changed elsewhere
        // stops the work with nothing altered.
        conferirAntesDeGravar(*m_nota);
        // A refused apportionment leaves before gravar(), so the transaction is not committed.
        if (!m_nota->RatearDesconto(desconto)) {
            aviso("Erro ao ratear o desconto", "Erro", vbCritical);
            return;
        }
        // Must come after the lines took their discount and before the header is written, because
        // the new totals are derived from those lines.
        m_nota->CalcularValores();
        // The loaded invoice altered: a refusal is raised, never passed over.
        m_nota->Alterar(true);
        transacao.gravar();
        conexao.fechar();
    });
    // Stands outside the guarded block, so it runs after success, refusal and failure alike and
    // the screen shows what is stored.
    cmdBuscarDadosPersistidos_Click();
}

// ---- item commands ----

// A new item proposes the number after the listed ones; the others wait
// for the number typed.
void NotaSaida::iniciarItem(int32_t estado)
{
    texto("No_Item").setEnabled(true);
    if (estado == Inclusao)
        proporItem();
    else
        focarSePuder(texto("No_Item"));
}

void NotaSaida::proporItem()
{
    // Counts the rows loaded by CarregarGridItens and does not look at their numbers: three listed
    // items propose 4, and an empty grid proposes 1.
    texto("No_Item").setText(QString::number(m_quantidadeDeItens + 1));
    focarSePuder(texto("Cd_Produto"));
}

void NotaSaida::cmdBuscaItem_Click()
{
    FacadeForm::BuscarDadosPersistidos(*this, *m_item, true);
    focarSePuder(texto("Cd_Produto"));
}

// ---- values ----

// The stored net total with the typed IPI, freight and other expenses in
// place of the stored ones.
Currency NotaSaida::CalcularTotalLiquido() const
{
    const VONotaSaida& nota = m_nota->ObVO();
    // Starts from the stored total on each call, so repeated changes do not add up. With 100.00
    // stored, of which 10.00 is freight, typing 15.00 gives 100 - 10 + 15 = 105.00.
    Currency total = nota.Vl_TotalLiquido;
    const std::pair<const char*, Currency> trocas[] = {
        {"Vl_OutrasDespesas", nota.Vl_OutrasDespesas}, {"Vl_IPI", nota.Vl_IPI}, {"Vl_Frete", nota.Vl_Frete}};
    for (const auto& [campo, guardado] : trocas) {
        double valor = 0;
        // A text that is not a number leaves the stored amount in the total. Once the field loses
        // the focus it is rewritten as zero, and the total of the example falls to 90.00.
        if (ehNumero(texto(campo).Text(), valor))
            total = total - guardado + Currency::deDouble(valor);
    }
    return total;
}

void NotaSaida::totalDaNota()
{
    texto("Vl_TotalLiquido").setText(
        TextoNumerico::previa([&] { return FormatoBR::numero(CalcularTotalLiquido(), Moeda); }));
}

void NotaSaida::totalDoItem()
{
    texto("Vl_TotalItem").setText(TextoNumerico::previa([&] {
        double quantidade = 0;
        double unitario = 0;
        Currency total;
        // Both texts must be numbers, otherwise the total stays at its initial value. The quantity
        // passes through single precision and the price through Currency before the product is
        // rounded to 2 places: 3 at 2.50 gives 7.50.
        if (ehNumero(texto("Qt_Unidade").Text(), quantidade) && ehNumero(texto("Vl_UnitVenda").Text(), unitario))
            total = Currency::deDouble(static_cast<double>(static_cast<float>(quantidade))
                                           * Currency::deDouble(unitario).paraDouble(),
                                       2);
        return FormatoBR::numero(total, Moeda);
    }));
}

// A text that is not a number becomes 0, then the number in its format.
void NotaSaida::reescrever(TextBox& campo, const QString& formato)
{
    double valor = 0;
    // The value is set to 0 explicitly, so the result does not depend on what a failed reading
    // left in it.
    if (!ehNumero(campo.Text(), valor))
        valor = 0;
    campo.setText(FormatoBR::numero(valor, formato));
}

// ---- keys and focus ----

// The values are rewritten in their format on leaving; the item's are shown
// bare on entry when they hold a zero.
void NotaSaida::ligarFocos()
{
    // The net total and the withheld ISS are left out, so these two keep the text they were given.
    // Rewriting one of the typed amounts fires totalDaNota again.
    for (const ValorDaGeral& v : ValoresDaGeral)
        if (QLatin1String(v.campo) != QLatin1String("Vl_TotalLiquido")
            && QLatin1String(v.campo) != QLatin1String("Vl_IssRetido"))
            ligar(&texto(v.campo), LostFocus, QByteArray(v.campo) + "_LostFocus",
                  [this](QWidget& campo) { reescrever(static_cast<TextBox&>(campo), Moeda); });
    for (const auto& f : FormatosDoItem) {
        // The format is captured as a view, which is valid because the table points to string
        // literals that live as long as the program.
        ligar(&texto(f.campo), LostFocus, QByteArray(f.campo) + "_LostFocus",
              [this, formato = QLatin1String(f.formato)](QWidget& campo) {
                  reescrever(static_cast<TextBox&>(campo), formato);
              });
        if (f.zeroEsvazia)
            ligar(&texto(f.campo), GotFocus, QByteArray(f.campo) + "_GotFocus", [](QWidget& campo) {
                auto& caixa = static_cast<TextBox&>(campo);
                // The text is emptied only when it is a number equal to zero. If the user types
                // nothing, leaving the field writes the formatted zero back.
                double valor = 1;
                if (ehNumero(caixa.Text(), valor) && static_cast<float>(valor) == 0)
                    caixa.setText(QString());
            });
    }
    ligar(controle<QWidget>("Dt_Emissao"), LostFocus, "Dt_Emissao_LostFocus", &NotaSaida::Dt_Emissao_LostFocus);
    ligar(&botao("cmdBuscarDadosPersistidos"), GotFocus, "cmdBuscarDadosPersistidos_GotFocus",
          &NotaSaida::cmdBuscarDadosPersistidos_GotFocus);
}

// "?" searches the code boxes; "/" goes on to the next part of a date, and
// the due date takes Enter and Esc as every field does.
void NotaSaida::ligarTeclas()
{
    // The callback receives the box where the key was pressed, so one function serves both the
    // customer and the carrier.
    for (const char* pessoa : {"Cd_Pessoa", "Cd_Transportador"})
        ligarBuscaPelaInterrogacao(&texto(pessoa), [this](QWidget& codigo) {
            buscarPelaTecla(static_cast<TextBox&>(codigo), QStringLiteral("Pessoa"), QString());
        });
    // The search is limited to the products of the company in use. The condition is built when the
    // key is pressed and so reads the company of that moment.
    ligarBuscaPelaInterrogacao(&texto("Cd_Produto"), [this](QWidget& codigo) {
        buscarPelaTecla(static_cast<TextBox&>(codigo), QStringLiteral("Produto"),
                        QStringLiteral("Produto.Cd_PessoaUsuaria = %1")
                            .arg(sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria()));
    });
    for (const char* data : {"Dt_Emissao", "Dt_Vencimento"})
        ligar(controle<DTPicker>(data), KeyPress, QByteArray(data) + "_KeyPress",
              [](QWidget& seletor, QKeyEvent& tecla) {
                  // Returning false lets the key go on to the date field; returning true means it
                  // was used here.
                  if (tecla.key() != Qt::Key_Slash)
                      return false;
                  static_cast<DTPicker&>(seletor).proximaParte();
                  return true;
              });
    ligar(controle<DTPicker>("Dt_Vencimento"), KeyPress, "Dt_Vencimento_KeyPress", [this](QKeyEvent& tecla) {
        if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter && tecla.key() != Qt::Key_Escape)
            return false;
        // Form_KeyPress works with character codes, 27 for Esc and 13 for Enter, and takes the
        // code by reference, so it needs a variable. Enter on the numeric keypad counts as Enter.
        int KeyAscii = tecla.key() == Qt::Key_Escape ? 27 : 13;
        Form_KeyPress(KeyAscii);
        return true;
    });
}

// ---- helpers ----

int32_t NotaSaida::andamentoDoItem() const
{
    return m_itens->andamento();
}

// The selected operation's code; no selection raises.
int32_t NotaSaida::operacao() const
{
    const ComboBox& operacoes = lista("Cd_Operacao");
    // The list answers a negative index while nothing is selected. Callers have to run inside a
    // guard, as those in this class do.
    if (operacoes.ListIndex() < 0)
        ErroEdicao::lancar(ErroEdicao::SemSelecao);
    return operacoes.ItemData(operacoes.ListIndex());
}

// The numbering of the record's invoice type; 0 for a type not found.
int32_t NotaSaida::numeracao() const
{
    // Any failure in reaching the type ends here, so callers can compare the result without a
    // guard of their own.
    try {
        return static_cast<int32_t>(m_nota->ObBOTipoNF().ObVO().Tp_Numeracao);
    } catch (...) {
        return 0;
    }
}

// The lookups by name return references and do not test the result: the name must match the one
// used when the control was built, and the kind of control must match too.
TextBox& NotaSaida::texto(const char* nome) const { return *controle<TextBox>(nome); }
ComboBox& NotaSaida::lista(const char* nome) const { return *controle<ComboBox>(nome); }
QPushButton& NotaSaida::botao(const char* nome) const { return *controle<QPushButton>(nome); }
FlexGrid& NotaSaida::GridItens() const { return *controle<FlexGrid>("GridItens"); }
// Found by the object name given to the tabs in the constructor, so both texts must change
// together.
TabbedPages& NotaSaida::SSTab1() const { return *findChild<TabbedPages*>(QStringLiteral("SSTab1")); }
