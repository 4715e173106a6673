/*
 * Builds the controls the coupon screens share, wires their events and fills them from one coupon.
 * The constructor makes the coupon, its item object and the editing face, then builds the
 * controls, connects the handlers and registers the face, in that order. buscarCupom drives the
 * filling: the form-editing search runs first, then the grids and the approval box are loaded from
 * the same coupon. Changes of the customer, seller, shift and invoiced texts run handlers that
 * fetch names or set locks. Replacing the coupon also replaces the face, which refers to the
 * coupon it was made from.
 */
#include "CouponScreenBase.h"

#include "BOCaixa.h"
#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOItemCupomFiscal.h"
#include "BOSistema.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DTPicker.h"
#include "Currency.h"
#include "EditingContext.h"
#include "FacadeForm.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "GradeDaTela.h"
#include "HandlerFailure.h"
#include "OptionButton.h"
#include "Recordset.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "TabbedPages.h"
#include "Twips.h"
#include "VOCaixa.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOFuncionario.h"
#include "VOSistema.h"
#include "VOVendaCartaoPorCupomFiscal.h"

#include <QEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <cmath>

namespace {

const char* const Framework = "EdicaoDeFormularios";
// Item data of the approval box's two entries; mostrarAprovacao selects by these values, not by
// position.
constexpr int Aprovado = -1, NaoAprovado = 0;

// Shown only: locked and out of the Tab order.
const char* const SoExibidos[] = {"Nm_Pessoa", "Hr_Emissao", "Vl_TotProd", "Vl_TotSer", "Vl_DesAcr",
                                  "Vl_DescontoCF", "Vl_Total", "Vl_TotalLiquido", "No_Km", "Fl_Fechada", "No_NF",
                                  "Cd_FuncionarioCaixa", "Nm_Funcionario", "Cd_Vendedor", "Nm_Vendedor",
                                  "Dt_AberturaCaixa", "Cd_Caixa"};

// Only the transfers by name use them.
const char* const Ocultos[] = {"Cd_TipoCartao", "Cd_Cartao", "No_Sequencial", "Vl_Cancelamentos", "Vl_GTotal",
                               "Qt_ContReducoes", "Cd_FuncionarioEfeFechamento", "Cd_Cfop", "No_Requisicao",
                               "No_Cartao", "Cd_SequencialNotaServico", "Vl_Isentas", "Tx_Iss",
                               "Cd_SequencialNotaCupom", "Fl_IssRetido", "Ic_CupomConcluido"};

// Controls whose focus events ligarEventos connects. A name here must be one that construir
// creates, as the control is looked up by it. Read-only fields are listed too, since a click can
// still focus them.
const char* const ComMoldura[] = {"No_Impressora", "No_CupomFiscal", "Dt_Emissao", "cmdBuscarDadosPersistidos",
                                  "Cd_Cliente", "Nm_Pessoa", "Hr_Emissao", "Dt_Vencimento", "Ic_Aprovado",
                                  "GridItens", "Vl_TotProd", "Vl_TotSer", "Vl_DesAcr", "Vl_DescontoCF", "Vl_Total",
                                  "Vl_TotalLiquido", "Cd_Veiculo", "No_Km", "Tp_Venda", "Dt_Fechamento",
                                  "Fl_Fechada", "Tp_ImpNf", "No_NF", "Nm_IdCliente", "Id_CampoExtraCF"};

// Their focus brings the tab "&Geral" forward.
const char* const LevamAGeral[] = {"Tp_Venda", "Cd_Veiculo", "Vl_TotSer", "Vl_TotalLiquido", "Vl_TotProd",
                                   "Nm_IdCliente", "No_Km"};
// ... and so does losing it.
const char* const DeixamNaGeral[] = {"Nm_IdCliente", "No_Km"};

// Works only for names that are also in ComMoldura, where the handler for losing focus is
// connected, and only for text boxes, because reformatarValor casts to TextBox.
const char* const Reformatados[] = {"Vl_TotProd", "Vl_TotSer", "Vl_TotalLiquido"};

const char* const DatePickers[] = {"Dt_Emissao", "Dt_Vencimento", "Dt_Fechamento"};

// Turns a name table into a list that can be asked contains(). The array's length is deduced, so a
// name can be added to a table without a count to update.
template <size_t N> QStringList lista(const char* const (&nomes)[N])
{
    QStringList l;
    for (const char* n : nomes)
        l << QLatin1String(n);
    return l;
}

BOSistema& sistema() { return EditingContext::ObBOSistema(); }
int32_t empresa() { return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); }

// A cell as the joined row had it: Null is an empty cell.
QString celula(const Variant& v, const char* formato = nullptr)
{
    // Null and Empty leave the cell blank, but a zero does not: it is a value and goes on to the
    // line below.
    if (v.ehNull() || v.ehEmpty())
        return QString();
    // With a format the value passes through double; without one its own text is shown, which
    // suits codes and names.
    return formato ? FormatoBR::numero(v.paraDouble(), QLatin1String(formato)) : v.paraString();
}

}  // namespace

// The face is made from *m_cupom, and members are initialized in the order the class declares
// them, so the coupon has to be declared before the face. construir must run before ligarEventos,
// which looks the controls up by name.
CouponScreenBase::CouponScreenBase(const char* nome, QWidget* pai, Opcoes opcoes)
    : EditingScreen(pai, opcoes), m_nome(nome), m_cupom(std::make_shared<BOCupomFiscal>()),
      m_item(std::make_shared<BOItemCupomFiscal>()), m_face(std::make_unique<CouponEditingFace>(*m_cupom))
{
    setObjectName(QLatin1String(nome));
    construir();
    ligarEventos();
    definirObjetoDeNegocio(*m_face);
}

CouponScreenBase::~CouponScreenBase() = default;

// The coupon must not be null, since it is dereferenced at once. The three steps belong together:
// the old face refers to the coupon just given up, so a new face is made and registered before
// anything else uses the screen.
void CouponScreenBase::setObBOCupomFiscal(std::shared_ptr<BOCupomFiscal> cupom)
{
    m_cupom = std::move(cupom);
    m_face = std::make_unique<CouponEditingFace>(*m_cupom);
    definirObjetoDeNegocio(*m_face);
}

void CouponScreenBase::setObBOItemCupomFiscal(std::shared_ptr<BOItemCupomFiscal> item)
{
    // Nothing else here is built around the item object, so replacing the pointer is enough,
    // unlike with the coupon.
    m_item = std::move(item);
}

void CouponScreenBase::construir()
{
    // The two pages come first because rows of the control table name them, "fraGeral" or
    // "fraItens", as the place their control goes to.
    m_guias = new TabbedPages(*this, QStringLiteral("SSTab1"), {60, 1500, 9660, 4860},
                              {{QStringLiteral("fraGeral"), QStringLiteral("&Geral")},
                               {QStringLiteral("fraItens"), QStringLiteral("&Itens/Recebimentos")}});
    // "PKI" tags the printer, the coupon number and the emission date, which together identify a
    // coupon; "Relacionamento" tags the names that come from other records.
    const QString pki = QStringLiteral("PKI");
    const QString rel = QStringLiteral("Relacionamento");
    // A row gives name, kind, caption, tab position, rectangle, tag, text limit and page; trailing
    // columns may be left out. Labels have tab position -1. Positions 1 to 32 are taken here, so a
    // derived screen's own controls go on from 33. The order of rows is not the Tab order:
    // Cd_Cliente is 5, right after the search button, although Hr_Emissao is listed before it.
    // Rectangles on a page count from that page's corner, which is why Vl_TotProd and
    // No_Impressora both start at 120, 360.
    construirControles({
        {"lblNo_Impressora", TipoControle::Label, QStringLiteral("Impressora"), -1, {120, 120, 1000, 255}},
        {"No_Impressora", TipoControle::TextBox, {}, 1, {120, 360, 1000, 315}, pki, 7},
        {"lblNo_CupomFiscal", TipoControle::Label, QStringLiteral("Cupom"), -1, {1240, 120, 1300, 255}},
        {"No_CupomFiscal", TipoControle::TextBox, {}, 2, {1240, 360, 1300, 315}, pki, 30},
        {"lblDt_Emissao", TipoControle::Label, QStringLiteral("Data emissão"), -1, {2660, 120, 1500, 255}},
        {"Dt_Emissao", TipoControle::DTPicker, {}, 3, {2660, 360, 1500, 315}, pki},
        {"cmdBuscarDadosPersistidos", TipoControle::CommandButton, {}, 4, {4280, 330, 450, 375}},
        {"lblHr_Emissao", TipoControle::Label, QStringLiteral("Hora Emissao"), -1, {4900, 120, 1200, 255}},
        {"Hr_Emissao", TipoControle::TextBox, {}, 6, {4900, 360, 1200, 315}},
        {"lblDt_Vencimento", TipoControle::Label, QStringLiteral("Data Vencimento"), -1, {6220, 120, 1500, 255}},
        {"Dt_Vencimento", TipoControle::DTPicker, {}, 8, {6220, 360, 1500, 315}},
        {"lblIc_Aprovado", TipoControle::Label, QStringLiteral("Aprovado"), -1, {7840, 120, 1100, 255}},
        {"Ic_Aprovado", TipoControle::ComboBox, {}, 9, {7840, 360, 1100, 315}},
        {"lblCd_Cliente", TipoControle::Label, QStringLiteral("Cliente"), -1, {120, 780, 1000, 255}},
        {"Cd_Cliente", TipoControle::TextBox, {}, 5, {120, 1020, 1000, 315}, {}, 6},
        {"Nm_Pessoa", TipoControle::TextBox, {}, 7, {1240, 1020, 6480, 315}, rel},

        {"lblVl_TotProd", TipoControle::Label, QStringLiteral("Total dos Produtos"), -1, {120, 120, 3000, 255}, {}, 0,
         "fraGeral"},
        {"Vl_TotProd", TipoControle::TextBox, {}, 10, {120, 360, 3000, 315}, {}, 0, "fraGeral"},
        {"lblVl_TotSer", TipoControle::Label, QStringLiteral("Total dos Serviços"), -1, {3220, 120, 3000, 255}, {}, 0,
         "fraGeral"},
        {"Vl_TotSer", TipoControle::TextBox, {}, 11, {3220, 360, 3000, 315}, {}, 0, "fraGeral"},
        {"lblVl_DesAcr", TipoControle::Label, QStringLiteral("Desconto nos Itens"), -1, {6320, 120, 3000, 255}, {}, 0,
         "fraGeral"},
        {"Vl_DesAcr", TipoControle::TextBox, {}, 12, {6320, 360, 3000, 315}, {}, 0, "fraGeral"},
        {"lblVl_DescontoCF", TipoControle::Label, QStringLiteral("Desconto no Cupom"), -1, {120, 780, 3000, 255}, {},
         0, "fraGeral"},
        {"Vl_DescontoCF", TipoControle::TextBox, {}, 13, {120, 1020, 3000, 315}, {}, 0, "fraGeral"},
        {"lblVl_Total", TipoControle::Label, QStringLiteral("Total Bruto"), -1, {3220, 780, 3000, 255}, {}, 0,
         "fraGeral"},
        {"Vl_Total", TipoControle::TextBox, {}, 14, {3220, 1020, 3000, 315}, {}, 0, "fraGeral"},
        {"lblVl_TotalLiquido", TipoControle::Label, QStringLiteral("Total Líquido"), -1, {6320, 780, 3000, 255}, {},
         0, "fraGeral"},
        {"Vl_TotalLiquido", TipoControle::TextBox, {}, 15, {6320, 1020, 3000, 315}, {}, 0, "fraGeral"},

        {"lblCd_Veiculo", TipoControle::Label, QStringLiteral("Veículo"), -1, {120, 1440, 1400, 255}, {}, 0,
         "fraGeral"},
        {"Cd_Veiculo", TipoControle::TextBox, {}, 16, {120, 1680, 1400, 315}, {}, 0, "fraGeral"},
        {"lblNo_Km", TipoControle::Label, QStringLiteral("Hodômetro"), -1, {1620, 1440, 1200, 255}, {}, 0, "fraGeral"},
        {"No_Km", TipoControle::TextBox, {}, 17, {1620, 1680, 1200, 315}, {}, 0, "fraGeral"},
        {"lblTp_Venda", TipoControle::Label, QStringLiteral("Operação"), -1, {2920, 1440, 2900, 255}, {}, 0,
         "fraGeral"},
        {"Tp_Venda", TipoControle::ComboBox, {}, 18, {2920, 1680, 2900, 315}, {}, 0, "fraGeral"},
        {"lblDt_Fechamento", TipoControle::Label, QStringLiteral("Data Fatura"), -1, {5920, 1440, 1500, 255}, {}, 0,
         "fraGeral"},
        {"Dt_Fechamento", TipoControle::DTPicker, {}, 19, {5920, 1680, 1500, 315}, {}, 0, "fraGeral"},
        {"Fl_Fechada", TipoControle::TextBox, {}, 20, {7520, 1680, 400, 315}, {}, 0, "fraGeral"},
        {"lblTp_ImpNf", TipoControle::Label, QStringLiteral("Impressão N.F."), -1, {8020, 1440, 1300, 255}, {}, 0,
         "fraGeral"},
        {"Tp_ImpNf", TipoControle::ComboBox, {}, 21, {8020, 1680, 1300, 315}, {}, 0, "fraGeral"},

        {"lblNo_NF", TipoControle::Label, QStringLiteral("Nº NF"), -1, {120, 2100, 1200, 255}, {}, 0, "fraGeral"},
        {"No_NF", TipoControle::TextBox, {}, 22, {120, 2340, 1200, 315}, {}, 0, "fraGeral"},
        {"lblNm_IdCliente", TipoControle::Label, QStringLiteral("Id Cliente"), -1, {1420, 2100, 3900, 255}, {}, 0,
         "fraGeral"},
        {"Nm_IdCliente", TipoControle::TextBox, {}, 23, {1420, 2340, 3900, 315}, {}, 60, "fraGeral"},
        {"lblId_CampoExtraCF", TipoControle::Label, QStringLiteral("Campo extra"), -1, {5420, 2100, 3900, 255}, {}, 0,
         "fraGeral"},
        {"Id_CampoExtraCF", TipoControle::TextBox, {}, 24, {5420, 2340, 3900, 315}, {}, 60, "fraGeral"},

        {"lblCd_FuncionarioCaixa", TipoControle::Label, QStringLiteral("Funcionário Caixa "), -1,
         {120, 2760, 4200, 255}, {}, 0, "fraGeral"},
        {"Cd_FuncionarioCaixa", TipoControle::TextBox, {}, 25, {120, 3000, 900, 315}, {}, 0, "fraGeral"},
        {"Nm_Funcionario", TipoControle::TextBox, {}, 26, {1080, 3000, 3240, 315}, rel, 0, "fraGeral"},
        {"lblCd_Vendedor", TipoControle::Label, QStringLiteral("Vendedor"), -1, {4420, 2760, 4900, 255}, {}, 0,
         "fraGeral"},
        {"Cd_Vendedor", TipoControle::TextBox, {}, 27, {4420, 3000, 900, 315}, {}, 0, "fraGeral"},
        {"Nm_Vendedor", TipoControle::TextBox, {}, 28, {5380, 3000, 3940, 315}, rel, 0, "fraGeral"},
        {"lblDt_AberturaCaixa", TipoControle::Label, QStringLiteral("Abertura Caixa"), -1, {120, 3420, 1500, 255}, {},
         0, "fraGeral"},
        {"Dt_AberturaCaixa", TipoControle::TextBox, {}, 29, {120, 3660, 1500, 315}, {}, 0, "fraGeral"},
        {"lblCd_Caixa", TipoControle::Label, QStringLiteral("Nº Caixa"), -1, {1720, 3420, 1200, 255}, {}, 0,
         "fraGeral"},
        {"Cd_Caixa", TipoControle::TextBox, {}, 30, {1720, 3660, 1200, 315}, {}, 0, "fraGeral"},

        {"lblGridItens", TipoControle::Label, QStringLiteral("Itens"), -1, {120, 120, 3000, 255}, {}, 0, "fraItens"},
        {"GridItens", TipoControle::FlexGrid, {}, 31, {120, 360, 9300, 1950}, {}, 0, "fraItens"},
        {"lblGridRecebimentos", TipoControle::Label, QStringLiteral("Recebimentos"), -1, {120, 2400, 3000, 255}, {},
         0, "fraItens"},
        {"GridRecebimentos", TipoControle::FlexGrid, {}, 32, {120, 2640, 9300, 1650}, {}, 0, "fraItens"},

        {"Cd_TipoCartao", TipoControle::TextBox},
        {"Cd_Cartao", TipoControle::TextBox},
        {"No_Sequencial", TipoControle::TextBox},
        {"Vl_Cancelamentos", TipoControle::TextBox},
        {"Vl_GTotal", TipoControle::TextBox},
        {"Qt_ContReducoes", TipoControle::TextBox},
        {"Cd_FuncionarioEfeFechamento", TipoControle::TextBox},
        {"Cd_Cfop", TipoControle::TextBox},
        {"No_Requisicao", TipoControle::TextBox},
        {"No_Cartao", TipoControle::TextBox},
        {"Cd_SequencialNotaServico", TipoControle::TextBox},
        {"Vl_Isentas", TipoControle::TextBox},
        {"Tx_Iss", TipoControle::TextBox},
        {"Cd_SequencialNotaCupom", TipoControle::TextBox},
        {"Fl_IssRetido", TipoControle::OptionButton},
        {"Ic_CupomConcluido", TipoControle::OptionButton},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    for (const char* n : SoExibidos) {
        auto* w = controle<QWidget>(n);
        ScreenControls::setLocked(w, true);
        ScreenControls::setTabStop(w, false);
    }
    // These have no caption or place in the table but must exist, because code writes to them by
    // name: Cd_Caixa_Change fills No_Sequencial, for one.
    for (const char* n : Ocultos)
        controle<QWidget>(n)->setVisible(false);
    for (const char* n : DatePickers)
        controle<DTPicker>(n)->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    m_tpVenda = controle<ComboBox>("Tp_Venda");
    m_aprovado = controle<ComboBox>("Ic_Aprovado");
    m_aprovado->AddItem(QStringLiteral("NÃO"));
    // NewIndex is the position of the entry just added, so the item data has to be set before the
    // next AddItem.
    m_aprovado->setItemData(m_aprovado->NewIndex(), NaoAprovado);
    m_aprovado->AddItem(QStringLiteral("SIM"));
    m_aprovado->setItemData(m_aprovado->NewIndex(), Aprovado);
    // The box and its label stay hidden until mostrarAprovacao finds a sale by card.
    m_aprovado->setVisible(false);
    controle<QWidget>("lblIc_Aprovado")->setVisible(false);
    auto* impressao = controle<ComboBox>("Tp_ImpNf");
    const std::pair<const char*, int> modos[] = {
        {"NÃO", Tp_ImpNfEnumNao}, {"NA VENDA", Tp_ImpNfEnumNaVenda}, {"NA FATURA", Tp_ImpNfEnumNaFatura}};
    for (const auto& [texto, valor] : modos) {
        // fromUtf8 because of the accent: the "Ã" of "NÃO" takes two bytes in UTF-8, which a
        // Latin-1 conversion would show as two characters.
        impressao->AddItem(QString::fromUtf8(texto));
        impressao->setItemData(impressao->NewIndex(), valor);
    }
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
}

void CouponScreenBase::ligarEventos()
{
    // textChanged is also emitted when code sets the text, so filling the screen from a search
    // runs these handlers just as typing does. textEdited would miss the search.
    ligar(controle<TextBox>("Cd_Cliente"), &QLineEdit::textChanged, "Cd_Cliente_Change",
          &CouponScreenBase::Cd_Cliente_Change);
    ligar(controle<TextBox>("Cd_Vendedor"), &QLineEdit::textChanged, "Cd_Vendedor_Change",
          &CouponScreenBase::Cd_Vendedor_Change);
    ligar(controle<TextBox>("Cd_Caixa"), &QLineEdit::textChanged, "Cd_Caixa_Change",
          &CouponScreenBase::Cd_Caixa_Change);
    ligar(controle<TextBox>("Fl_Fechada"), &QLineEdit::textChanged, "Fl_Fechada_Change",
          &CouponScreenBase::Fl_Fechada_Change);
    for (const char* n : ComMoldura)
        ligarFocoComMoldura(n);
}

// The focus frame follows these controls; some bring the tab "&Geral"
// forward, the totals are rewritten on leaving, and the date pickers take
// their own keys.
void CouponScreenBase::ligarFocoComMoldura(const char* n)
{
    QWidget* w = controle<QWidget>(n);
    const QString nome = QLatin1String(n);
    // Whether the control brings the tab forward is worked out once, while connecting, and kept in
    // the lambda by value; the handler does no list search.
    ligar(w, GotFocus, QByteArray(n) + "_GotFocus", [this, leva = lista(LevamAGeral).contains(nome)] {
        if (leva)
            selecionarGuiaGeral();
        FacadeForm::RealcaFoco(*this);
    });
    const bool deixa = lista(DeixamNaGeral).contains(nome);
    const bool reformata = lista(Reformatados).contains(nome);
    // The tab is chosen and the value rewritten before the frame is redrawn, so RealcaFoco works
    // on the final state of the screen.
    ligar(w, LostFocus, QByteArray(n) + "_LostFocus", [this, deixa, reformata](QWidget& campo) {
        if (deixa)
            selecionarGuiaGeral();
        if (reformata)
            reformatarValor(campo);
        FacadeForm::RealcaFoco(*this);
    });
    // The prefix selects Dt_Emissao, Dt_Vencimento and Dt_Fechamento. Dt_AberturaCaixa begins the
    // same way but is a text box; it does not get here because ComMoldura leaves it out.
    if (nome.startsWith(QLatin1String("Dt_")))
        ligar(w, KeyPress, QByteArray(n) + "_KeyPress",
              [this](QWidget& seletor, QKeyEvent& tecla) { return teclaDoSeletorDeData(seletor, tecla.key()); });
}

void CouponScreenBase::criarObjetosDeNegocio()
{
    // Kept out of the constructor, which therefore does not ask EditingContext for the system; the
    // coupon and item held at the time of the call are the ones that receive it.
    m_cupom->setObBOSistema(&sistema());
    m_item->setObBOSistema(&sistema());
}

// The leading number of the text (0 without one), rounded to a whole number.
int32_t CouponScreenBase::valorNumerico(const QString& texto)
{
    // Optional blanks and a sign, then digits with a dot as decimal mark. A comma ends the number,
    // so "12,7" gives 12, and text that starts with a letter gives 0.
    static const QRegularExpression inicio(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = inicio.match(texto);
    // nearbyint follows the current rounding mode, by default halves to the even neighbour: "2.5"
    // gives 2 and "3.5" gives 4. The number has to fit in 32 bits, as the cast does not check it.
    return m.hasMatch() ? static_cast<int32_t>(std::nearbyint(m.captured(0).trimmed().toDouble())) : 0;
}

bool CouponScreenBase::buscarCupom()
{
    // The search has to come first, since the steps below read m_cupom. They run whether or not a
    // coupon was found, so the grids do not keep rows of the coupon shown before. An exception
    // skips them and goes to the caller.
    const bool achou = FacadeForm::BuscarDadosPersistidos(*this, *m_face);
    CarregarGridItens();
    CarregarGridRecebimentos();
    mostrarAprovacao();
    return achou;
}

void CouponScreenBase::mostrarAprovacao()
{
    const bool porCartao = m_cupom->ObVO().Tp_Venda == Tp_VendaACreditoCartao;
    // The card sale is consulted only when the condition is by card, thanks to the short circuit.
    // Another condition counts as approved, so the box holds "SIM" while it is hidden.
    const bool aprovado = !porCartao || m_cupom->ObBOVendaCartaoPorCupomFiscal().ObVO().Ic_Aprovado;
    FacadeForm::SelecionarComboPorItemData(*m_aprovado, aprovado ? Aprovado : NaoAprovado);
    m_aprovado->setVisible(porCartao);
    controle<QWidget>("lblIc_Aprovado")->setVisible(porCartao);
}

// Fills the condition list with the entries the caller's rule accepts, in the order of the table
// below; the rule is asked once for each entry, so a screen can apply its own criterion without
// repeating texts and values.
void CouponScreenBase::carregarCondicoes(const std::function<bool(Tp_VendaEnum)>& permitida)
{
    struct Condicao {
        const char* texto;
        Tp_VendaEnum tipo;
    };
    static const Condicao condicoes[] = {
        {"A CREDITO C/CARTÃO", Tp_VendaACreditoCartao},
        {"A CREDITO C/PLACA", Tp_VendaACreditoPlaca},
        {"A CREDITO C/REQUISIÇÃO", Tp_VendaACreditoRequisicao},
        {"ACERTADA(C/EMISSÃO N.F.", Tp_VendaAcertadaComEmissaoNF},
        {"ACERTADA(S/EMISSÃO N.F.", Tp_VendaAcertadaSemEmissaoNF},
    };
    // Emptied first, so loading the conditions again does not double the entries.
    m_tpVenda->Clear();
    for (const Condicao& c : condicoes) {
        if (!permitida(c.tipo))
            continue;
        m_tpVenda->AddItem(QString::fromUtf8(c.texto));
        // The enum value travels with the entry: when some conditions are refused, positions
        // shift, and only the item data still tells which condition was chosen.
        m_tpVenda->setItemData(m_tpVenda->NewIndex(), c.tipo);
    }
}

void CouponScreenBase::selecionarGuiaGeral()
{
    // Index 0 is "&Geral", the first page given to TabbedPages in construir.
    if (m_guias->currentIndex() != 0)
        m_guias->setCurrentIndex(0);
}

void CouponScreenBase::CarregarGridItens()
{
    // Headings, widths and the cells joined below must agree in number and order, ten of each. The
    // "|" parts the headings, and "<" or ">" aligns the column left or right. The first column has
    // width 0, so its cell is empty and not seen.
    GradeDaTela::carregar(*controle<FlexGrid>("GridItens"),
                          QLatin1String(m_nome) + QStringLiteral(".CarregarGridItens"), Framework, "CarregarGridItens",
                 QStringLiteral("<|<Item|<Produto|>CFOP|>CST|>Quant.|>Unitário|>Total|>Aliq.ICMS|>Abastec."),
                 {0, 600, 2850, 700, 700, 1000, 800, 800, 800, 1000}, [&](FlexGrid& grade) {
                     BOCupomFiscal::Recordset rs = m_cupom->adorsItens();
                     // The coupon's item rows may come from its cache, read through before.
                     if (rs->RecordCount() > 0)
                         rs->MoveFirst();
                     for (; !rs->Eof(); rs->MoveNext()) {
                         const auto v = [&](const char* campo) { return rs->valor(QLatin1String(campo)); };
                         // The total is worked out here and not read from the row: 10 units at
                         // 5.50 give 55.00. Both factors are taken as Currency, so the product
                         // does not go through binary fractions.
                         const Currency total = v("Vl_UnitVenda").paraCurrency() * v("Qt_Unidade").paraCurrency();
                         const Variant abastecimento = v("Cd_Abastecimento");
                         grade.AddItem(QStringList{QString(), celula(v("No_Item")), celula(v("Nm_Produto")),
                                                   celula(v("Cd_Cfop")), celula(v("No_SitTributaria")),
                                                   celula(v("Qt_Unidade"), "###,###,##0.0###"),
                                                   celula(v("Vl_UnitVenda"), "###,##0.00####"),
                                                   FormatoBR::numero(total, QStringLiteral("###,##0.00")),
                                                   celula(v("Tx_Icms"), "##0.0#"),
                                                   abastecimento.ehNull() ? QStringLiteral("-")
                                                                          : celula(abastecimento, "###,###,##0")}
                                          .join(QLatin1Char('\t')));
                     }
                 });
}

void CouponScreenBase::CarregarGridRecebimentos()
{
    // The same agreement as in the items grid, here with nine headings, nine widths and nine
    // cells, the first again of width 0.
    GradeDaTela::carregar(*controle<FlexGrid>("GridRecebimentos"),
                          QLatin1String(m_nome) + QStringLiteral(".CarregarGridRecebimentos"), Framework, "CarregarGridRecebimentos",
                 QStringLiteral("<|<Nº Rec.|<Tipo|<Banco|<Agencia|<Conta|<Número.|>Valor|>Sangria"),
                 {0, 1000, 2000, 700, 700, 1000, 1200, 1000, 1000}, [&](FlexGrid& grade) {
                     db::Recordset rs = m_cupom->adorsRecebimentos();
                     // Unlike the items, these rows are read from where the recordset stands, with
                     // no move to the first one. Without receipts the loop does not run and no row
                     // is added.
                     for (; !rs.Eof(); rs.MoveNext()) {
                         const auto v = [&](const char* campo) { return rs.valor(QLatin1String(campo)); };
                         grade.AddItem(QStringList{QString(), celula(v("No_Recebimento"), "###,###,###"),
                                                   celula(v("Nm_TipoRecebimento")),
                                                   celula(v("Cd_BancoRec"), "000"),
                                                   celula(v("Cd_AgenciaRec"), "###,###,###"),
                                                   celula(v("Cd_ContaRec")), celula(v("Nm_IdDocumentoRec")),
                                                   celula(v("Vl_Recebimento"), "###,###,##0.00"),
                                                   celula(v("No_Sangria"), "###,###,##0")}
                                          .join(QLatin1Char('\t')));
                     }
                 });
}

void CouponScreenBase::Cd_Cliente_Change()
{
    auto* nome = controle<TextBox>("Nm_Pessoa");
    // Runs at every change of the text, so half-typed codes come through here too. The code is put
    // into the coupon itself, and the name is then taken from the customer object the coupon
    // gives. A failure empties the name, so a new code is not left beside the former customer's
    // name.
    try {
        m_cupom->ObVO().setCd_Cliente(valorNumerico(controle<TextBox>("Cd_Cliente")->Text()));
        nome->setText(m_cupom->ObBOCliente().ObVO().Nm_Pessoa);
    } catch (...) {
        nome->setText(QString());
    }
}

void CouponScreenBase::Cd_Vendedor_Change()
{
    auto* nome = controle<TextBox>("Nm_Vendedor");
    const QString rotulo = QLatin1String(m_nome) + QStringLiteral(".Cd_Vendedor_Change");
    try {
        // This handler opens a connection for its own query, whereas Cd_Caixa_Change does not, and
        // closes it once the name is on the screen.
        ConexaoAberta conexao(sistema().ObVO(), rotulo);
        BOFuncionario vendedor;
        vendedor.setObBOSistema(&sistema());
        // An employee is looked up by company and code together, so both go in before Consultar.
        vendedor.ObVO().Cd_PessoaUsuaria = empresa();
        vendedor.ObVO().setCd_Funcionario(valorNumerico(controle<TextBox>("Cd_Vendedor")->Text()));
        vendedor.Consultar(false);
        nome->setText(vendedor.ObVO().Nm_Pessoa);
        conexao.fechar();
    } catch (...) {
        nome->setText(QString());
    }
}

// Reads on the connection the search holds open while it fills the screen.
void CouponScreenBase::Cd_Caixa_Change()
{
    // Cleared before the lookup because the catch below does nothing: after a failure, fields not
    // yet reached stay blank instead of showing the previous shift's data.
    for (const char* campo : {"Cd_FuncionarioCaixa", "Nm_Funcionario", "No_Sequencial", "Dt_AberturaCaixa"})
        controle<TextBox>(campo)->setText(QString());
    try {
        BOCaixa caixa;
        caixa.setObBOSistema(&sistema());
        caixa.ObVO().Cd_PessoaUsuaria = empresa();
        caixa.ObVO().Cd_Caixa = valorNumerico(controle<TextBox>("Cd_Caixa")->Text());
        caixa.Consultar(true);
        const VOCaixa& turno = caixa.ObVO();
        controle<TextBox>("Cd_FuncionarioCaixa")->setText(QString::number(turno.Cd_Funcionario()));
        controle<TextBox>("No_Sequencial")->setText(QString::number(turno.No_Sequencial));
        BOFuncionario funcionario;
        funcionario.setObBOSistema(&sistema());
        // The second query depends on the first: the company and the employee come from the shift
        // just read, not from the screen. The shift's code and sequence are already shown by then,
        // so they remain if the employee's query fails.
        funcionario.ObVO().Cd_PessoaUsuaria = turno.Cd_PessoaUsuaria;
        funcionario.ObVO().setCd_Funcionario(turno.Cd_Funcionario());
        funcionario.Consultar(false);
        controle<TextBox>("Nm_Funcionario")->setText(funcionario.ObVO().Nm_Pessoa);
        controle<TextBox>("Dt_AberturaCaixa")
            ->setText(FormatoBR::data(turno.Dt_Abertura, QStringLiteral("dd/mm/yyyy")));
    } catch (...) {
    }
}

// An invoiced coupon keeps its customer and its dates out of the Tab order.
void CouponScreenBase::Fl_Fechada_Change()
{
    // Only the exact text "S" counts as invoiced; an empty field or another letter does not.
    const bool faturado = controle<TextBox>("Fl_Fechada")->Text() == QLatin1String("S");
    // The customer is locked for either of two reasons: the coupon is invoiced, or the screen says
    // the coupon's fields are not editable. The Tab stops below depend on the invoice alone, and
    // the two dates are skipped by Tab without being locked here.
    ScreenControls::setLocked(controle<QWidget>("Cd_Cliente"), faturado || !camposDoCupomEditaveis());
    for (const char* campo : {"Cd_Cliente", "Dt_Vencimento", "Dt_Fechamento"})
        ScreenControls::setTabStop(controle<QWidget>(campo), !faturado);
}

void CouponScreenBase::reformatarValor(QWidget& campo)
{
    // The cast is unchecked and holds because the names in Reformatados are all text boxes.
    auto& texto = static_cast<TextBox&>(campo);
    double valor = 0;
    // Text that cannot be read as a number becomes zero; valor is set again because the failed
    // reading may have changed it.
    if (!FormatoBR::lerNumero(texto.Text(), valor))
        valor = 0;
    texto.setText(FormatoBR::numero(valor, QStringLiteral("###,###,##0.00")));
}

bool CouponScreenBase::teclaDoSeletorDeData(QWidget& seletor, int KeyCode)
{
    // The result tells the connected handler whether the key was dealt with here. Enter and Esc
    // let pending events run and then report false, so they go on to their usual handling; a
    // derived screen may take them first, as the adjustment screen does for the due date.
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter || KeyCode == Qt::Key_Escape) {
        Relogio::atual().cederInterface();
        return false;
    }
    // The picker's Right arrow goes on to the next part of the date.
    if (KeyCode == Qt::Key_Slash) {
        // Lets a date be typed with its slashes: after the day, "/" moves to the month. The key is
        // reported as taken even when the control is not a DTPicker, in which case nothing moves.
        if (auto* data = qobject_cast<DTPicker*>(&seletor))
            data->proximaParte();
        return true;
    }
    return false;
}

