/*
 * Builds and runs the editing screen of an incoming invoice: a header with the invoice's key, and
 * four tabs for totals, bills to pay, items and tank discharges. The constructor lays out the
 * controls and then wires the events, and Form_Load gives the business objects their system object
 * and fills the lists. Typed codes pass through Change handlers into m_nota, m_item and
 * m_descarga, which look up the names shown beside them, while FacadeForm moves records between
 * boxes and objects. A change of the header's state is handed to the three ItemSubEditor objects,
 * and a row's conclusion first saves the header through gravarCabecalho. The grids are read back
 * from m_nota, and the count of loaded items numbers the next one.
 */
#include "NotaEntrada.h"

#include "BOEmpresaUsuaria.h"
#include "BOFornecedor.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "FigurasDosBotoes.h"
#include "FlexGrid.h"
#include "GradeDaTela.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "ItemSubEditor.h"
#include "LoadCombo.h"
#include "MainWindowEditing.h"
#include "MaskEdBox.h"
#include "ModuleVarnelo.h"
#include "OptionButton.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "Twips.h"
#include "VOEmpresaUsuaria.h"
#include "VONaturezaProduto.h"
#include "BONaturezaProduto.h"
#include "BOProduto.h"
#include "BOBanco.h"
#include "BOContaAPagarDeNotaEntrada.h"
#include "BOTanque.h"
#include "LinhaDigitavel.h"
#include "VOBanco.h"
#include "VOContaAPagarDeNotaEntrada.h"
#include "VOTanque.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>
#include <cstdlib>
#include <utility>

namespace {

// Serves as the window's object name, as the prefix of the connection names and as the name given
// with a failure, so the three read alike.
const char* const Nome = "NotaEntrada";
// Given instead of the screen's name with the failures of the shared editing routines, such as the
// header search, the clearing of a row or the loading of a grid.
const char* const Framework = "EdicaoDeFormularios";
// The header's freight, never the item's apportioned share of it.
const QString FreteDoCabecalho = QStringLiteral("Vl_Frete");
using enum cihGerenciamentoFormulario::Andamento;
// The entry type this screen works with, held in No_TipoEntrada. The first operation code below is
// also 10, but that is another field: buscar compares this one, cfopSugerido tests the other.
constexpr int Compra = 10;
// Shown from two places: by buscar when an inclusion finds the key stored, and by a row's
// conclusion when the header's insertion is refused for the same reason.
const QString NotaJaGuardada = QStringLiteral("Já existe registro dessa nota fiscal no banco de dados, não é permitdo "
                                              "inclusão, o sistema vai continuar com consulta.");

// Sizes are in twips. The tabs start at TopoDasGuias and stop 600 above the bottom, so they are
// 7950 - 2160 - 600 = 5190 high at first, the same sum Form_Resize does later.
constexpr int Largura = 11040, Altura = 7950;
constexpr int TopoDasGuias = 2160;
constexpr int Esquerda = 2050, Direita = 7350;
constexpr int AlturaDoCampo = 315;

const QString PadraoDoValor = QStringLiteral("###,###,##0.00");

BOSistema& sistema()
{
    return EditingContext::ObBOSistema();
}

QString empresaAtual()
{
    return QString::number(sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
}

// Takes the day from Relogio and not from the system, so the dates set on load and the comparison
// in Dt_Emissao_LostFocus go by one clock.
QDateTime hoje()
{
    return Data::civil(Relogio::atual().agora().date());
}

// NewIndex is the row AddItem has just made, so it has to be read after the call. The code stored
// in the row is what the handlers test, through ItemData, and not the text shown.
void adicionar(ComboBox& lista, const char* texto, int itemData)
{
    lista.AddItem(QString::fromUtf8(texto));
    lista.setItemData(lista.NewIndex(), itemData);
}

// A Tab key for the control that has the focus when it comes.
void enviarTab(QWidget& campo)
{
    // The receiver is chosen now but the key arrives once control is back in the event loop, after
    // the handler that asked for it has ended. The posted event belongs to Qt's queue, which
    // deletes it.
    QWidget* foco = QApplication::focusWidget();
    QCoreApplication::postEvent(foco ? foco : &campo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

// A header label, its text ending at the control's left.
// The label takes the tab index before its control's, as the focus walk
// counts every index.
DefinicaoControle rotulo(const char* nome, const char* texto, int esquerdaDoCampo, int topo, int tabIndex,
                         const char* dentro = nullptr, int largura = 1800)
{
    // For a field at 2050 and a width of 1800 the label starts at 190 and ends at 1990, which
    // leaves 60 twips before the field. The 45 added to the top brings its text level with the
    // text of the box.
    return {nome, TipoControle::Label, QString::fromUtf8(texto), tabIndex,
            {esquerdaDoCampo - largura - 60, topo + 45, largura, 255}, {}, 0, dentro};
}

// The rows of page "&Geral": label, control and tab index of each column.
struct Coluna {
    const char* legenda;
    const char* campo;
    int tabIndex;
    int maxLength;
};
// One row of the page holds two label and field pairs, placed at Esquerda and Direita by
// construirGeral.
struct LinhaDaPagina {
    Coluna esquerda;
    Coluna direita;
};
// The tab indexes go up by two, across and then down, because the number before each field is kept
// for its label. A field added here must also move the indexes that construirGeral gives to the
// rows that follow.
const LinhaDaPagina LinhasDaPagina[] = {
    {{"Desconto Geral", "Vl_DescontoGeral", 17, 14}, {"Acréscimo Geral", "Vl_AcrescimoGeral", 19, 14}},
    {{"Base de Cálc.ICMS", "Vl_BasCalIcms", 21, 14}, {"ICMS", "Vl_Icms", 23, 14}},
    {{"Base de Cálc.ICMS ST", "Vl_BasCalIcmsST", 25, 14}, {"ICMS ST", "Vl_IcmsST", 27, 14}},
    {{"Total dos Produtos", "Vl_TotProd", 29, 14}, {"Frete NF", "Vl_Frete", 31, 14}},
    {{"Seguro", "Vl_Seguro", 33, 14}, {"Despesas Acessórias", "Vl_OutrasDespesas", 35, 14}},
    {{"IPI", "Vl_IPI", 37, 14}, {"Total da Nota", "Vl_Total", 39, 14}},
};

// The numbers are the stored codes, in both lists, and 0 marks the row that asks for a choice. Of
// the operations, cfopSugerido tells apart 40 and 90 and leaves the others to the product's
// nature.
const struct {
    const char* texto;
    int itemData;
} Operacoes[] = {{"ESCOLHA ->", 0},
                 {"COMPRA P/COMERCIALIZAÇÃO", 10},
                 {"COMPRA P/CONSUMO", 40},
                 {"BONIFICAÇÃO DOAÇÃO OU BRINDE", 20},
                 {"MERC.P/DEMONSTRAÇÃO", 32},
                 {"MATERIAL P/ PROMOÇÃO VENDA", 90}},
  Fretes[] = {{"ESCOLHA ->", 0}, {"CIF (FRETE PAGO PELO FORNECEDOR)", 1}, {"FOB (FRETE PAGO PELO COMPRADOR)", 2}};

// Rows 0 to 5 are taken by LinhasDaPagina, so the fixed fields of the page continue at row 6, that
// is at 150 + 6 * 350 = 2250.
constexpr int TopoDaLinha(int linha)
{
    return 150 + linha * 350;
}

// The items page: its longer labels before the first column, a second
// column of fields at 8700.
constexpr int EsquerdaDoItem = 2450, DireitaDoItem = 8700, RotuloDoItem = 2250;
// The first row, at 2040, clears the row of buttons, which starts at 1580 and is 375 high.
constexpr int TopoDaLinhaDoItem(int linha)
{
    return 2040 + linha * 330;
}

// Gives names such as "NotaEntrada.CarregarGridItens". Where a connection is opened and closed by
// name, both calls must get the same string, so the callers keep it in a variable.
QString conexaoDe(const char* rotina)
{
    return QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(rotina);
}

// The invoice object the screen owns, lent to the item without ownership.
std::shared_ptr<BONotaEntrada> emprestada(BONotaEntrada& nota)
{
    // The aliasing constructor on an empty pointer gives a shared_ptr that holds the address but
    // owns nothing and deletes nothing. It is good for as long as the screen's invoice object
    // lives.
    return std::shared_ptr<BONotaEntrada>(std::shared_ptr<BONotaEntrada>(), &nota);
}

// The CFOP a purchase takes by operation, nature and whether the supplier
// is of the company's state.
int32_t cfopSugerido(int operacao, bool dentroDoEstado, const VONaturezaProduto& natureza)
{
    // The operation is tested before the nature: 90 and 40 have fixed codes, whatever the product.
    // Any other operation, the unchosen 0 included, takes the code from the product's nature, so
    // 10 with a supplier of the same state gives the number that begins Cd_CFOPCompraEstadual.
    if (operacao == 90)
        return dentroDoEstado ? 1949 : 2949;
    if (operacao == 40)
        return dentroDoEstado ? 1556 : 2556;
    const QString& codigo = dentroDoEstado ? natureza.Cd_CFOPCompraEstadual : natureza.Cd_CFOPCompraInterestadual;
    return TextoNumerico::codigoInicial(codigo);
}

// The amount rounded to cents, half to even.
int64_t emCentavos(const Currency& valor)
{
    // A unit is a ten-thousandth, so 100 units make a cent. 12350 units give 123 and a rest of 50,
    // and as 123 is odd the result is 124. 12450 units give 124 and the same rest, and stay at
    // 124. Below zero both quotient and rest are negative, so the step is -1: -12350 gives -124.
    const int64_t unidades = valor.unidades();
    int64_t centavos = unidades / 100;
    const int64_t resto = unidades % 100;
    if (std::abs(resto) > 50 || (std::abs(resto) == 50 && centavos % 2 != 0))
        centavos += unidades < 0 ? -1 : 1;
    return centavos;
}

}  // namespace

// The tabs must exist before the pages are filled, as the page builders name PictureTab0 to
// PictureTab3 as parents. The events are wired after all the pages, because ligarEventos looks
// controls up by name and reads the three sub-editors and the map of value boxes that the builders
// fill.
NotaEntrada::NotaEntrada(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construirCabecalho();
    auto* guias = new TabbedPages(*this, QStringLiteral("SSTab1"),
                                  QRect(60, TopoDasGuias, Largura - 120, Altura - TopoDasGuias - 600),
                                  TabbedPages::numeradas({QStringLiteral("&Geral"), QStringLiteral("Co&ntas a Pagar"),
                                                          QStringLiteral("&Itens"), QStringLiteral("&Descargas")}));
    guias->tabBar()->setObjectName(QStringLiteral("SSTab1Abas"));
    guias->tabBar()->setProperty("TabIndex", 16);
    construirGeral();
    construirItens();
    construirDescargas();
    construirContasAPagar();
    guias->nomearComoArranjo(QStringLiteral("PictureTab"));
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    ligarEventos();
    definirTamanhoTwips(Largura, Altura);
    definirTitulo(QStringLiteral("Nota de Entrada"));
    definirObjetoDeNegocio(m_nota);
}

NotaEntrada::~NotaEntrada() = default;

void NotaEntrada::construirCabecalho()
{
    using T = TipoControle;
    // The controls with this tag are the type, the number and the supplier. Together with the
    // company they are the key that gravarCabecalho looks up again when an insertion is refused.
    const QString chave = QStringLiteral("PKI");
    const QString relacao = QStringLiteral("Relacionamento");
    construirControles({
        rotulo("Label1", "Modelo e Série", Esquerda, 350, 0),
        {"Cd_TipoNF", T::ComboBox, {}, 1, {Esquerda, 350, 3500, AlturaDoCampo}, chave},
        rotulo("Label2", "Nº Nota Fiscal", Esquerda, 700, 2),
        {"No_Nota", T::TextBox, {}, 3, {Esquerda, 700, 900, AlturaDoCampo}, chave, 6},
        rotulo("Label3", "Fornecedor", Esquerda, 1050, 4),
        {"Cd_Fornecedor", T::TextBox, {}, 5, {Esquerda, 1050, 900, AlturaDoCampo}, chave, 6},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 6, {3000, 1020, 375, 375}},
        {"Nm_Fornecedor", T::TextBox, {}, 7, {3420, 1050, 4100, AlturaDoCampo}, relacao},
        rotulo("Label4", "Data Emissão", Esquerda, 1400, 8),
        {"Dt_Emissao", T::DTPicker, {}, 9, {Esquerda, 1400, 1500, AlturaDoCampo}},
        rotulo("Label5", "Data Saída", Direita, 1400, 10),
        {"Dt_Saida", T::DTPicker, {}, 11, {Direita, 1400, 1500, AlturaDoCampo}},
        rotulo("Label6", "Data Entrega", Esquerda, 1750, 12),
        {"Dt_Entrega", T::DTPicker, {}, 13, {Esquerda, 1750, 1500, AlturaDoCampo}},
        rotulo("Label7", "CFOP", Direita, 1750, 14),
        {"Cd_Cfop", T::TextBox, {}, 15, {Direita, 1750, 900, AlturaDoCampo}, relacao},
        // Bound to the record, never shown; past the last shown control.
        {"Ic_Concluido", T::OptionButton, {}, 55, {0, 0, 15, 15}},
        {"No_Entrada", T::TextBox, {}, 56, {0, 0, 15, 15}},
        {"No_TipoEntrada", T::TextBox, {}, 57, {0, 0, 15, 15}},
    });
    // Hidden, but still read and written by name: No_TipoEntrada by buscar and antesDeConcluir,
    // Ic_Concluido by antesDeConcluir, and No_Entrada as the header key that linhaDaNota gives to
    // the sub-editors. They cannot be removed as unused.
    for (const char* nome : {"Ic_Concluido", "No_Entrada", "No_TipoEntrada"})
        controle<QWidget>(nome)->setVisible(false);
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    // Filled by the program and not by the user, so they are locked and the Tab key passes over
    // them.
    for (const char* nome : {"Nm_Fornecedor", "Cd_Cfop"}) {
        ScreenControls::setLocked(&texto(nome), true);
        ScreenControls::setTabStop(&texto(nome), false);
    }
    for (const char* nome : {"Dt_Emissao", "Dt_Saida", "Dt_Entrega"})
        data(nome).setCustomFormat(QStringLiteral("dd/MM/yyyy"));
}

void NotaEntrada::construirGeral()
{
    using T = TipoControle;
    const char* const pagina = "PictureTab0";
    int linha = 0;
    for (const LinhaDaPagina& l : LinhasDaPagina) {
        const int topo = TopoDaLinha(linha++);
        // Both halves of a row go through the same body, so a column differs from the other in its
        // table entry and its left edge alone.
        for (const auto& [c, esquerda] : {std::pair{l.esquerda, Esquerda}, std::pair{l.direita, Direita}}) {
            const QByteArray nomeDoRotulo = QByteArray("lbl") + c.campo;
            // The tab bar holds 16, before the first value.
            const int indiceDoRotulo = c.tabIndex == 17 ? -1 : c.tabIndex - 1;
            construirControles({rotulo(nomeDoRotulo.constData(), c.legenda, esquerda, topo, indiceDoRotulo, pagina),
                                {c.campo, T::TextBox, {}, c.tabIndex, {esquerda, topo, 1500, AlturaDoCampo}, {},
                                 c.maxLength, pagina}});
            // Enters the box in m_valores, which is how ligarFocos later finds the boxes to bare
            // and to format.
            valorComFormato(c.campo, PadraoDoValor);
        }
    }
    construirControles({
        rotulo("lblCd_Operacao", "Operação", Esquerda, TopoDaLinha(6), 40, pagina),
        {"Cd_Operacao", T::ComboBox, {}, 41, {Esquerda, TopoDaLinha(6), 3300, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblNo_TipoFrete", "Frete", Direita, TopoDaLinha(6), 42, pagina),
        {"No_TipoFrete", T::ComboBox, {}, 43, {Direita, TopoDaLinha(6), 3450, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblNo_ConhFrete", "Nº CTRC", Esquerda, TopoDaLinha(7), 44, pagina),
        {"No_ConhFrete", T::TextBox, {}, 45, {Esquerda, TopoDaLinha(7), 1500, AlturaDoCampo}, {}, 6, pagina},
        rotulo("lblVl_FreteCTRC", "Valor Frete CTRC", Direita, TopoDaLinha(7), 46, pagina),
        {"Vl_FreteCTRC", T::TextBox, {}, 47, {Direita, TopoDaLinha(7), 1500, AlturaDoCampo}, {}, 6, pagina},
        rotulo("lblCd_Veiculo1", "Veículo 1", Esquerda, TopoDaLinha(8), 48, pagina),
        {"Cd_Veiculo1", T::MaskEdBox, {}, 49, {Esquerda, TopoDaLinha(8), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblCd_Veiculo2", "Veículo 2", Direita, TopoDaLinha(8), 50, pagina),
        {"Cd_Veiculo2", T::MaskEdBox, {}, 51, {Direita, TopoDaLinha(8), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblCd_ForFrete", "Transportador", Esquerda, TopoDaLinha(9), 52, pagina),
        {"Cd_ForFrete", T::TextBox, {}, 53, {Esquerda, TopoDaLinha(9), 900, AlturaDoCampo}, {}, 6, pagina},
        {"Nm_Pessoa", T::TextBox, {}, 54, {Esquerda + 960, TopoDaLinha(9), 4500, AlturaDoCampo},
         QStringLiteral("Relacionamento"), 0, pagina},
    });
    valorComFormato("Vl_FreteCTRC", PadraoDoValor);
    ScreenControls::setLocked(&texto("Nm_Pessoa"), true);
    ScreenControls::setTabStop(&texto("Nm_Pessoa"), false);
    // The mask is three letters, a hyphen and four digits. The question marks are escaped because
    // two of them followed by a hyphen form a trigraph, which a compiler that honours trigraphs
    // would turn into another character.
    for (const char* nome : {"Cd_Veiculo1", "Cd_Veiculo2"})
        controle<MaskEdBox>(nome)->setMask(QStringLiteral("?\?\?-9999"));
    for (const auto& o : Operacoes)
        adicionar(lista("Cd_Operacao"), o.texto, o.itemData);
    for (const auto& f : Fretes)
        adicionar(lista("No_TipoFrete"), f.texto, f.itemData);
}

// Right-aligns a box and keeps its pattern, keyed by the widget. It must be given a TextBox, since
// ligarFocos casts every widget in the map to one, and must be called before the events are wired,
// or the box is neither emptied on entry nor formatted on leaving.
void NotaEntrada::valorComFormato(const char* nome, const QString& formato)
{
    m_valores.insert(controle<QWidget>(nome), formato);
    texto(nome).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Makes the five buttons of a sub-editor, named from the action and the group, as in
// "cmdIncluirItem". Other methods put the same names together, so a group's name must agree with
// the one given to its ItemSubEditor. The caller supplies the tab indexes because the fields of a
// page may stand between the first three buttons and the last two.
void NotaEntrada::construirBotoes(const char* grupo, const char* substantivo, const char* pagina, int esquerda,
                                  int topo, const std::array<int, 5>& tabIndices)
{
    using F = FigurasDosBotoes::Figura;
    const struct {
        const char* acao;
        F figura;
    } botoes[] = {{"Incluir", F::Incluir}, {"Alterar", F::Alterar}, {"Excluir", F::Excluir},
                  {"Concluir", F::Concluir}, {"Cancelar", F::Cancelar}};
    // The indexes run parallel to the table of buttons: the third index goes to Excluir. A sixth
    // button would need the array type of the parameter changed as well.
    for (size_t i = 0; i < tabIndices.size(); ++i) {
        const auto& b = botoes[i];
        const QByteArray nome = QByteArray("cmd") + b.acao + grupo;
        construirControles({{nome.constData(), TipoControle::CommandButton, {}, tabIndices[i],
                             {esquerda, topo, 450, 375}, {}, 0, pagina}});
        auto* botao = controle<QPushButton>(nome.constData());
        botao->setIcon(FigurasDosBotoes::figura(b.figura));
        botao->setToolTip(QLatin1String(b.acao) + QLatin1Char(' ') + QString::fromUtf8(substantivo));
        // A button is 450 wide, so a step of 480 leaves 30 between two: from 120 they stand at
        // 120, 600, 1080, 1560 and 2040.
        esquerda += 480;
    }
}

// Fills page 2 and creates the sub-editor of the items. Vl_IcmsSTItem and Vl_IcmsStAnterior are
// placed on the same spot on purpose, as No_SitTributaria_Change shows one or the other under the
// one label.
void NotaEntrada::construirItens()
{
    using T = TipoControle;
    const char* const pagina = "PictureTab2";
    construirControles({
        {"lblGridItens", T::Label, QStringLiteral("Itens"), -1, {120, 60, 1000, 255}, {}, 0, pagina},
        {"GridItens", T::FlexGrid, {}, 60, {120, 300, 10560, 1200}, {}, 0, pagina},
    });
    construirBotoes("Item", "item", pagina, 120, 1580, {61, 62, 63, 64, 65});
    const int e = EsquerdaDoItem, d = DireitaDoItem;
    const auto linha = TopoDaLinhaDoItem;
    // The labels of this page's first column are longer than the default 1800, so they get their
    // own width.
    const auto esquerdo = [&](const char* nome, const char* texto, int topo, int tabIndex) {
        return rotulo(nome, texto, e, topo, tabIndex, pagina, RotuloDoItem);
    };
    construirControles({
        {"AndamentoItem", T::Label, {}, -1, {2640, 1640, 2400, 255}, {}, 0, pagina},
        esquerdo("lblNo_Item", "Item", linha(0), 66),
        {"No_Item", T::TextBox, {}, 67, {e, linha(0), 900, AlturaDoCampo}, QStringLiteral("PKI"), 6, pagina},
        {"cmdBuscaItem", T::CommandButton, {}, 68, {e + 960, linha(0) - 30, 375, 375}, {}, 0, pagina},
        esquerdo("lblCd_ProdutoItem", "Produto", linha(1), 69),
        {"Cd_ProdutoItem", T::TextBox, {}, 70, {e, linha(1), 900, AlturaDoCampo}, {}, 6, pagina},
        {"Nm_ProdutoItem", T::TextBox, {}, 71, {e + 960, linha(1), 5000, AlturaDoCampo},
         QStringLiteral("Relacionamento"), 0, pagina},
        esquerdo("lblCd_CfopItem", "CFOP", linha(2), 72),
        {"Cd_CfopItem", T::ComboBox, {}, 73, {e, linha(2), 5960, AlturaDoCampo}, {}, 0, pagina},
        esquerdo("lblNo_SitTributaria", "CST", linha(3), 74),
        {"No_SitTributaria", T::TextBox, {}, 75, {e, linha(3), 900, AlturaDoCampo}, {}, 3, pagina},
        rotulo("lblQt_UnidadeItem", "Quantidade", d, linha(3), 76, pagina),
        {"Qt_UnidadeItem", T::TextBox, {}, 77, {d, linha(3), 1500, AlturaDoCampo}, {}, 0, pagina},
        esquerdo("lblVl_UnitNota", "Valor Unitário", linha(4), 78),
        {"Vl_UnitNota", T::TextBox, {}, 79, {e, linha(4), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblVl_TotalItem", "Valor Total", d, linha(4), 80, pagina),
        {"Vl_TotalItem", T::TextBox, {}, 81, {d, linha(4), 1500, AlturaDoCampo}, {}, 0, pagina},
        esquerdo("lblVl_DescontoItem", "Desconto Unit. em valor", linha(5), 82),
        {"Vl_DescontoItem", T::TextBox, {}, 83, {e, linha(5), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblTx_DescontoItem", "Desconto em %", d, linha(5), 84, pagina),
        {"Tx_DescontoItem", T::TextBox, {}, 85, {d, linha(5), 1500, AlturaDoCampo}, {}, 0, pagina},
        esquerdo("lblTx_Icms", "Alíquota ICMS", linha(6), 86),
        {"Tx_Icms", T::TextBox, {}, 87, {e, linha(6), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblVl_IPIItem", "Valor do IPI", d, linha(6), 88, pagina),
        {"Vl_IPIItem", T::TextBox, {}, 89, {d, linha(6), 1500, AlturaDoCampo}, {}, 0, pagina},
        esquerdo("lblVl_BaseCalculoIcmsStAnterior", "Base de Calc. ICMS ST", linha(7), 90),
        {"Vl_BaseCalculoIcmsStAnterior", T::TextBox, {}, 91, {e, linha(7), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblVl_IcmsSTItem", "Valor ICMS ST", d, linha(7), 92, pagina),
        {"Vl_IcmsSTItem", T::TextBox, {}, 93, {d, linha(7), 1500, AlturaDoCampo}, {}, 0, pagina},
        {"Vl_IcmsStAnterior", T::TextBox, {}, 94, {d, linha(7), 1500, AlturaDoCampo}, {}, 0, pagina},
        {"Tx_IPI", T::TextBox, {}, 95, {0, 0, 15, 15}, {}, 0, pagina},
        {"Cd_LancamentoCardex", T::TextBox, {}, 96, {0, 0, 15, 15}, {}, 0, pagina},
    });
    // Vl_IcmsStAnterior begins hidden and appears by the CST typed. The other two stay hidden in
    // this code and are there for their values.
    for (const char* nome : {"Vl_IcmsStAnterior", "Tx_IPI", "Cd_LancamentoCardex"})
        controle<QWidget>(nome)->setVisible(false);
    ScreenControls::setLocked(&texto("Nm_ProdutoItem"), true);
    ScreenControls::setTabStop(&texto("Nm_ProdutoItem"), false);
    auto* busca = controle<QPushButton>("cmdBuscaItem");
    busca->setIcon(FigurasDosBotoes::figura(FigurasDosBotoes::Figura::Buscar));
    busca->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    // The patterns also set how many decimals survive in a box, since its text is rewritten on
    // leaving: one to three for the quantity, two to eight for the unit price and two to ten for
    // the unit discount.
    const std::pair<const char*, const char*> formatos[] = {
        {"Qt_UnidadeItem", "###,###,##0.0##"},        {"Vl_UnitNota", "###,###,##0.00######"},
        {"Vl_TotalItem", "###,###,##0.00"},           {"Vl_DescontoItem", "###,###,##0.00########"},
        {"Tx_DescontoItem", "#0.0#"},                 {"Tx_Icms", "#0.0#"},
        {"Tx_IPI", "#0.0#"},                          {"Vl_IPIItem", "###,###,##0.00"},
        {"Vl_IcmsSTItem", "###,###,##0.00"},          {"Vl_BaseCalculoIcmsStAnterior", "###,###,##0.00"},
        {"Vl_IcmsStAnterior", "###,###,##0.00"},
    };
    for (const auto& [nome, formato] : formatos)
        valorComFormato(nome, QLatin1String(formato));
    // The sub-editor runs the cycle of a row and calls back here for what differs. The callbacks
    // read m_itens when they run, not when they are made, so it does not matter that the pointer
    // is still unset at this point. FreteDoCabecalho is named both here and in the search, so the
    // two directions treat the freight alike.
    m_itens = new ItemSubEditor(
        *this, QStringLiteral("Item"),
        [this] { HandlerFailure::guardar(Framework, "LimparItens", [&] { LimparItem(); }); },
        linhaDaNota(&NotaEntrada::m_itens,
                    {.gravar = [this] {
                         FacadeForm::ConcluirForm(*this, m_item, m_itens->estado(), false, true, FreteDoCabecalho);
                     },
                     .editar = [this](int32_t estado) { editarItem(estado); },
                     .pronto = [this] { proporItem(); },
                     .recarregar = [this] { CarregarGridItens(); }}));
}

// Fills page 3 and creates the sub-editor of the discharges. The user types a tank and a quantity,
// and the product follows from the tank.
void NotaEntrada::construirDescargas()
{
    using T = TipoControle;
    // The focus walk reaches no index past the screen's count of controls:
    // the indexes follow the items page's.
    const char* const pagina = "PictureTab3";
    construirControles({
        {"lblGridDescargas", T::Label, QStringLiteral("Descargas"), -1, {120, 60, 1000, 255}, {}, 0, pagina},
        {"GridDescargas", T::FlexGrid, {}, 97, {120, 300, 5800, 2100}, {}, 0, pagina},
    });
    // The include, alter and delete buttons come before the fields in the focus walk, and conclude
    // and cancel, at 109 and 110, after the last field at 108.
    construirBotoes("Descarga", "descarga", pagina, 120, 2500, {98, 99, 100, 109, 110});
    const auto linha = [](int i) { return 3000 + i * 350; };
    construirControles({
        {"AndamentoDescarga", T::Label, {}, 111, {2640, 2560, 2400, 255}, {}, 0, pagina},
        rotulo("lblNo_Tanque", "Tanque", Esquerda, linha(0), 101, pagina),
        {"No_Tanque", T::TextBox, {}, 102, {Esquerda, linha(0), 900, AlturaDoCampo}, QStringLiteral("PKI"), 6, pagina},
        {"cmdBuscaItemDescarga", T::CommandButton, {}, 103, {Esquerda + 960, linha(0) - 30, 375, 375}, {}, 0, pagina},
        rotulo("lblCd_ProdutoDescarga", "Produto", Esquerda, linha(1), 104, pagina),
        {"Cd_ProdutoDescarga", T::TextBox, {}, 105, {Esquerda, linha(1), 900, AlturaDoCampo}, {}, 0, pagina},
        {"Nm_ProdutoDescarga", T::TextBox, {}, 106, {Esquerda + 960, linha(1), 4000, AlturaDoCampo},
         QStringLiteral("Relacionamento"), 0, pagina},
        rotulo("lblQt_UnidadeDescarga", "Quantidade", Esquerda, linha(2), 107, pagina),
        {"Qt_UnidadeDescarga", T::TextBox, {}, 108, {Esquerda, linha(2), 1500, AlturaDoCampo}, {}, 0, pagina},
    });
    // The product is the tank's own, written by No_Tanque_Change, so it is not typed here.
    for (const char* nome : {"Cd_ProdutoDescarga", "Nm_ProdutoDescarga"}) {
        ScreenControls::setLocked(&texto(nome), true);
        ScreenControls::setTabStop(&texto(nome), false);
    }
    // Aligned by hand and not through valorComFormato, so this quantity is neither emptied on
    // entry nor formatted on leaving.
    texto("Qt_UnidadeDescarga").setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* busca = controle<QPushButton>("cmdBuscaItemDescarga");
    busca->setIcon(FigurasDosBotoes::figura(FigurasDosBotoes::Figura::Buscar));
    busca->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    // Altering, deleting or consulting a discharge begins as including one does, at the tank box,
    // so the state given to the editing callback is not used.
    m_descargas = new ItemSubEditor(
        *this, QStringLiteral("Descarga"),
        [this] { HandlerFailure::guardar(Framework, "LimparDescarga", [&] { LimparDescarga(); }); },
        linhaDaNota(&NotaEntrada::m_descargas,
                    {.gravar = [this] { FacadeForm::ConcluirForm(*this, m_descarga, m_descargas->estado(), false, false); },
                     .editar = [this](int32_t) { abrirTanque(); },
                     .pronto = [this] { abrirTanque(); },
                     .recarregar = [this] { CarregarGridDescargas(); }}));
}

// Fills page 1 and creates the sub-editor of the bills. Here too the buttons stand around the
// fields in the focus walk: 113 to 115 before them, 140 and 141 after.
void NotaEntrada::construirContasAPagar()
{
    using T = TipoControle;
    const char* const pagina = "PictureTab1";
    construirControles({
        {"lblGridContasAPagar", T::Label, QStringLiteral("Contas a Pagar"), -1, {120, 60, 1500, 255}, {}, 0, pagina},
        {"GridContasAPagar", T::FlexGrid, {}, 112, {120, 300, 10560, 1300}, {}, 0, pagina},
    });
    construirBotoes("ContaAPagar", "conta a pagar", pagina, 120, 1680, {113, 114, 115, 140, 141});
    const int e = Esquerda, d = Direita;
    const auto linha = [](int i) { return 2160 + i * 340; };
    construirControles({
        {"AndamentoContaAPagar", T::Label, {}, 142, {2640, 1740, 2400, 255}, {}, 0, pagina},
        rotulo("lblNo_ContasAPagar", "Número da Conta", e, linha(0), 116, pagina),
        {"No_ContasAPagar", T::TextBox, {}, 117, {e, linha(0), 900, AlturaDoCampo}, QStringLiteral("PKA"), 7, pagina},
        {"cmdBuscaConta", T::CommandButton, {}, 118, {e + 960, linha(0) - 30, 375, 375}, {}, 0, pagina},
        rotulo("lblCd_TipoContaAPagar", "Tipo de Conta", d, linha(0), 119, pagina),
        {"Cd_TipoContaAPagar", T::ComboBox, {}, 120, {d, linha(0), 3300, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblId_DocumentoFornecedor", "Número Documento", e, linha(1), 121, pagina),
        {"Id_DocumentoFornecedor", T::TextBox, {}, 122, {e, linha(1), 2400, AlturaDoCampo}, {}, 20, pagina},
        rotulo("lblCd_FPag", "Forma Pagamento", d, linha(1), 123, pagina),
        {"Cd_FPag", T::ComboBox, {}, 124, {d, linha(1), 2400, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblQt_DiasProtesto", "Dias protesto", e, linha(2), 125, pagina),
        {"Qt_DiasProtesto", T::TextBox, {}, 126, {e, linha(2), 900, AlturaDoCampo}, {}, 4, pagina},
        rotulo("lblNo_CodigoBarras", "Código de Barras", e, linha(3), 127, pagina),
        {"No_CodigoBarras", T::MaskEdBox, {}, 128, {e, linha(3), 6800, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblCd_BancoContaAPagar", "Banco", e, linha(4), 129, pagina),
        {"Cd_BancoContaAPagar", T::TextBox, {}, 130, {e, linha(4), 900, AlturaDoCampo}, {}, 3, pagina},
        {"Nm_Banco", T::TextBox, {}, 131, {e + 960, linha(4), 4000, AlturaDoCampo}, QStringLiteral("Relacionamento"), 0,
         pagina},
        rotulo("lblDt_Vencimento", "Vencimento", e, linha(5), 132, pagina),
        {"Dt_Vencimento", T::MaskEdBox, {}, 133, {e, linha(5), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblVl_MoraDiaria", "Valor mora dia", d, linha(5), 134, pagina),
        {"Vl_MoraDiaria", T::TextBox, {}, 135, {d, linha(5), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblVl_MoraMulta", "Multa por Atraso", e, linha(6), 136, pagina),
        {"Vl_MoraMulta", T::TextBox, {}, 137, {e, linha(6), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblVl_Debito", "Valor Debito", d, linha(6), 138, pagina),
        {"Vl_Debito", T::TextBox, {}, 139, {d, linha(6), 1500, AlturaDoCampo}, {}, 10, pagina},
    });
    // The bank comes from the digits of the typed line, and its name from the bank, so neither box
    // takes typing.
    for (const char* nome : {"Cd_BancoContaAPagar", "Nm_Banco"}) {
        ScreenControls::setLocked(&texto(nome), true);
        ScreenControls::setTabStop(&texto(nome), false);
    }
    // The dots and hyphens are there for the eye. linhaDigitada takes them out before the digits
    // are counted or stored.
    controle<MaskEdBox>("No_CodigoBarras")
        ->setMask(QStringLiteral("99999.99999-99999.999999-99999.999999-9-99999999999999*"));
    controle<MaskEdBox>("Dt_Vencimento")->setMask(QStringLiteral("##/##/####"));
    for (const char* nome : {"Vl_MoraDiaria", "Vl_MoraMulta", "Vl_Debito"})
        valorComFormato(nome, PadraoDoValor);
    // Code 2 opens the box of the typed line and code 1 closes it, in Cd_FPag_Click. Code 1 also
    // makes No_CodigoBarras_Change set the bank to 0.
    const struct {
        const char* texto;
        int itemData;
    } formas[] = {{"SELECIONE ->", 0}, {"CARTEIRA", 1}, {"BANCARIA", 2}};
    for (const auto& f : formas)
        adicionar(lista("Cd_FPag"), f.texto, f.itemData);
    auto* busca = controle<QPushButton>("cmdBuscaConta");
    busca->setIcon(FigurasDosBotoes::figura(FigurasDosBotoes::Figura::Buscar));
    busca->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    m_contas = new ItemSubEditor(
        *this, QStringLiteral("ContaAPagar"),
        [this] { HandlerFailure::guardar(Framework, "LimparContaAPagar", [&] { LimparContaAPagar(); }); },
        linhaDaNota(&NotaEntrada::m_contas,
                    {.gravar = [this] { gravarConta(); },
                     .editar = [this](int32_t estado) { editarConta(estado); },
                     .pronto =
                         [this] {
                             // Forgets the supplier of the bill fetched before, so that
                             // gravarConta falls back on the invoice's supplier until a search
                             // brings another bill.
                             m_fornecedorDaConta = 0;
                             lista("Cd_TipoContaAPagar").setFocus(Qt::OtherFocusReason);
                         },
                     .recarregar = [this] { CarregarGridContasAPagar(); }}));
}

// The header every row's conclusion saves first: a new invoice whose key
// another computer stored since the search is shown as that one, as the
// search shows a stored invoice.
ItemSubEditor::Linha NotaEntrada::linhaDaNota(ItemSubEditor* NotaEntrada::*editor, ItemSubEditor::Linha linha)
{
    // Names the box that holds the header's stored number, to be read as a number.
    linha.chaveDoCabecalho = {"No_Entrada", ItemSubEditor::Chave::Numero};
    linha.gravarCabecalho = [this] { return gravarCabecalho(*ObcihGerenciamentoFormulario()); };
    // Takes a pointer to the member and not the sub-editor itself, because this method runs while
    // the arguments of that sub-editor's constructor are being evaluated, when the member is not
    // yet assigned. It is resolved when the refusal happens.
    linha.cabecalhoRecusado = [this, editor] {
        ItemSubEditor& e = *(this->*editor);
        // The row's editing is closed before the header goes on to consultation, so that the
        // sub-editor is not left in the middle of a row that belongs to the refused invoice.
        e.setAndamento(Ocioso);
        // Gives the name of the button's handler, "cmdConcluirItem_Click" for the items, so a
        // failure is told as that of the button the user pressed.
        const QByteArray rotina = "cmdConcluir" + e.grupo().toLatin1() + "_Click";
        HandlerFailure::guardar(Framework, rotina.constData(), [&] { continuarEmConsulta(NotaJaGuardada); });
        // By now m_nota is the stored invoice, so the three grids change from the rows of the
        // refused one to its rows.
        CarregarGridItens();
        CarregarGridDescargas();
        CarregarGridContasAPagar();
    };
    linha.pontoDeParada = PontoCabecalhoGravado;
    return linha;
}

void NotaEntrada::ligarEventos()
{
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &NotaEntrada::cmdBuscarDadosPersistidos_Click);
    ligar(&texto("Cd_Fornecedor"), &QLineEdit::textChanged, "Cd_Fornecedor_Change", &NotaEntrada::Cd_Fornecedor_Change);
    ligar(&texto("Cd_ForFrete"), &QLineEdit::textChanged, "Cd_ForFrete_Change", &NotaEntrada::Cd_ForFrete_Change);
    // currentChanged tells the new page and not the one left, so the lambda keeps that itself,
    // starting at page 0. Going from 0 to 2 calls SSTab1_Click(0) and keeps 2 for the next time.
    ligar(&SSTab1(), &TabbedPages::currentChanged, "SSTab1_Click", [this, anterior = 0](int atual) mutable {
        SSTab1_Click(std::exchange(anterior, atual));
    });
    // The handler's name lives as long as its connection.
    const struct {
        const char* nome;
        const char* rotina;
        void (NotaEntrada::*membro)();
    } buscas[] = {
        {"cmdBuscaItem", "cmdBuscaItem_Click", &NotaEntrada::cmdBuscaItem_Click},
        {"cmdBuscaItemDescarga", "cmdBuscaItemDescarga_Click", &NotaEntrada::cmdBuscaItemDescarga_Click},
        {"cmdBuscaConta", "cmdBuscaConta_Click", &NotaEntrada::cmdBuscaConta_Click},
    };
    for (const auto& b : buscas)
        ligar(controle<QPushButton>(b.nome), &QPushButton::clicked, b.rotina, b.membro);
    ligar(&texto("Cd_ProdutoItem"), &QLineEdit::textChanged, "Cd_ProdutoItem_Change",
          &NotaEntrada::Cd_ProdutoItem_Change);
    // The handler reads the product's nature, which may fail, and has no catch of its own, unlike
    // the product and bank handlers, so the guard is put around it here.
    ligar(&texto("No_SitTributaria"), &QLineEdit::textChanged, "No_SitTributaria_Change", [this] {
        HandlerFailure::guardar(Framework, "No_SitTributaria_Change", [&] { No_SitTributaria_Change(); });
    });
    ligar(&texto("Vl_IcmsStAnterior"), &QLineEdit::textChanged, "Vl_IcmsStAnterior_Change",
          &NotaEntrada::Vl_IcmsStAnterior_Change);
    // Handlers set off one another through textChanged. The tank writes the product code, whose
    // own handler writes the product's name. In the same way the typed line below writes the bank,
    // whose handler writes the bank's name. Removing one link leaves the boxes after it stale.
    ligar(&texto("No_Tanque"), &QLineEdit::textChanged, "No_Tanque_Change", &NotaEntrada::No_Tanque_Change);
    ligar(controle<MaskEdBox>("No_CodigoBarras"), &QLineEdit::textChanged, "No_CodigoBarras_Change",
          &NotaEntrada::No_CodigoBarras_Change);
    ligar(&texto("Cd_BancoContaAPagar"), &QLineEdit::textChanged, "Cd_BancoContaAPagar_Change",
          &NotaEntrada::Cd_BancoContaAPagar_Change);
    ligar(&lista("Cd_FPag"), &ComboBox::Click, "Cd_FPag_Click",
          [this] { HandlerFailure::guardar(Nome, "Cd_FPag_Click", [&] { Cd_FPag_Click(); }, {false, true}); });
    ligar(&texto("Cd_ProdutoDescarga"), &QLineEdit::textChanged, "Cd_ProdutoDescarga_Change",
          &NotaEntrada::Cd_ProdutoDescarga_Change);
    // Back to idle, the include button takes the focus when it may.
    const std::pair<ItemSubEditor*, const char*> editores[] = {
        {m_itens, "mObcihGerenciamentoItem_MudouAndamento"},
        {m_descargas, "mObcihGerenciamentoDescarga_MudouAndamento"},
        {m_contas, "mObcihGerenciamentoContaAPagar_MudouAndamento"}};
    for (const auto& [editor, rotina] : editores)
        connect(&editor->estado(), &cihGerenciamentoFormulario::MudouAndamento, this, [this, editor, rotina] {
            HandlerFailure::guardar(Nome, rotina, [&] {
                if (editor->andamento() == Ocioso)
                    focarSeHabilitado(*controle<QWidget>(QByteArray("cmdIncluir" + editor->grupo().toLatin1())));
            }, {false, true});
        });
    ligarFocos();
}

// A page's own focus goes on to its sub-editor; the values are shown bare
// while typed and formatted on leaving.
void NotaEntrada::ligarFocos()
{
    for (int i = 0; i < SSTab1().count(); ++i)
        ligar(&SSTab1().pagina(i), GotFocus, "PictureTab_GotFocus", [this, i] {
            HandlerFailure::guardar(Nome, "PictureTab_GotFocus", [&] { PictureTab_GotFocus(i); }, {false, true});
        });
    // Walks the controls and keeps those in the map, so a box gets this behaviour by being
    // registered and by nothing else. The cast relies on valorComFormato having been given text
    // boxes.
    for (QWidget* w : Controles()) {
        if (!m_valores.contains(w))
            continue;
        auto* campo = static_cast<TextBox*>(w);
        // All the value boxes share this pair of handlers and are reported under the name of the
        // first one. The box itself is captured, and valorAoEntrar looks at its name for the one
        // special case.
        ligar(campo, GotFocus, "Vl_DescontoGeral_GotFocus", [this, campo] {
            HandlerFailure::guardar(Nome, "Vl_DescontoGeral_GotFocus", [&] { valorAoEntrar(*campo); }, {false, true});
        });
        ligar(campo, LostFocus, "Vl_DescontoGeral_LostFocus", [this, campo] { valorAoSair(*campo); });
    }
    ligar(&lista("Cd_TipoNF"), GotFocus, "Cd_TipoNF_GotFocus", &NotaEntrada::Cd_TipoNF_GotFocus);
    ligar(controle<QWidget>("Dt_Emissao"), LostFocus, "Dt_Emissao_LostFocus", &NotaEntrada::Dt_Emissao_LostFocus);
}

// ---- load ----

bool NotaEntrada::Form_Load()
{
    // The business objects need the system object before anything is read through them, so this
    // comes ahead of the start of editing. The item also receives the invoice itself, so a row
    // being edited sees the header that is on the screen and not a copy.
    semPropagarFalha([&] {
        m_nota.setObBOSistema(&sistema());
        m_item.setObBOSistema(&sistema());
        m_item.setObBONotaEntrada(emprestada(m_nota));
        m_descarga.setObBOSistema(&sistema());
        m_conta.setObBOSistema(&sistema());
    });
    // When editing cannot start, the load stops with false, and neither the lists nor the grids
    // are touched.
    if (!iniciarEdicao(DireitosDeEdicao::doUsuario("FlMNotaEntrada_C", "FlMNotaEntrada_I", "FlMNotaEntrada_A",
                                                   "FlMNotaEntrada_E")))
        return false;
    // Each box is set under its own guard, so a failure in one does not keep the others from their
    // date. Dt_Emissao_LostFocus relies on today being the starting value: that is how it knows a
    // date was left alone.
    for (const char* nome : {"Dt_Emissao", "Dt_Saida", "Dt_Entrega"})
        semPropagarFalha([&] { data(nome).setValue(hoje()); });
    semPropagarFalha([&] { carregarListas(); });
    for (const char* nome : {"Cd_Operacao", "No_TipoFrete"})
        semPropagarFalha([&] { lista(nome).setListIndex(0); });
    // The tabs stay closed until the header leaves the idle state, when
    // mObcihGerenciamentoFormulario_MudouAndamento opens them.
    habilitarGuias(false);
    CarregarGridItens();
    CarregarGridDescargas();
    FacadeForm::LimparFormulario(*this);
    return true;
}

// Fills the lists that come from the database. The CFOP list is limited to 1000 to 2999 plus 5912,
// which covers the four fixed codes of cfopSugerido. A suggestion that is not in the list is
// simply not selected.
void NotaEntrada::carregarListas()
{
    ComboBox& tipos = lista("Cd_TipoNF");
    LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), tipos, QString());
    // An empty list has no row 0 to select.
    if (tipos.ListCount() > 0)
        tipos.setListIndex(0);
    LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), lista("Cd_TipoContaAPagar"), QString());
    LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), lista("Cd_CfopItem"),
                               QStringLiteral("WHERE  (Cd_Cfop between 1000 and 2999) Or Cd_Cfop = 5912 "));
}

void NotaEntrada::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    Form_Resize();
}

// In twips: the tabs reach 600 above the window's bottom, each page 280
// above the tabs' bottom; a window too small for that keeps the sizes.
void NotaEntrada::Form_Resize()
{
    // Looked up here and not through SSTab1(), which dereferences the result: a resize can come
    // while there are no tabs yet, and then there is nothing to do.
    TabbedPages* guias = findChild<TabbedPages*>(QStringLiteral("SSTab1"));
    if (!guias)
        return;
    // The sum is done in twips and turned back to pixels at the end. At the first height of 7950,
    // with the tabs at 2160, it gives the 5190 they were built with.
    const int altura = height() * Twips::PorPixel - guias->y() * Twips::PorPixel - 600;
    if (altura <= 0)
        return;
    guias->resize(guias->width(), Twips::pixels(altura));
}

// ---- state ----

void NotaEntrada::mObcihGerenciamentoFormulario_MudouAndamento()
{
    HandlerFailure::guardar(
        Nome, "mObcihGerenciamentoFormulario_MudouAndamento",
        [&] {
            // The base class acts on the change first, so the test below sees whether the type box
            // ended up enabled.
            EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
            ComboBox& tipo = lista("Cd_TipoNF");
            if (tipo.isVisible() && tipo.isEnabled())
                tipo.setFocus(Qt::OtherFocusReason);
            const int32_t estado = andamento();
            // A new invoice has no rows, so the first item proposed must be 1 and not the number
            // after the invoice shown before.
            if (estado == Inclusao)
                m_itensCarregados = 0;
            // The three sub-editors follow the header's state and are told before the tabs open,
            // so their buttons already match the state when a page can be chosen.
            m_itens->cabecalhoMudou(estado);
            m_descargas->cabecalhoMudou(estado);
            m_contas->cabecalhoMudou(estado);
            if (estado == Ocioso)
                Relogio::atual().cederInterface();
            // Done last, because closing the tabs goes back to page 0, which can itself run
            // SSTab1_Click.
            habilitarGuias(estado != Ocioso);
        },
        {false, true});
}

// Disabled tabs leave page 0 shown: the tab bar would move off each tab
// as it is disabled.
void NotaEntrada::habilitarGuias(bool habilitadas)
{
    // Every tab is switched before the page is set back, since the tab bar picks another page for
    // itself while the current tab is being disabled.
    TabbedPages& guias = SSTab1();
    for (int i = 0; i < guias.count(); ++i)
        guias.setTabEnabled(i, habilitadas);
    if (!habilitadas)
        guias.setCurrentIndex(0);
}

// Only the chosen page's controls are enabled; the page's first control
// takes the focus.
void NotaEntrada::SSTab1_Click(int anterior)
{
    HandlerFailure::guardar(
        Nome, "SSTab1_Click",
        [&] {
            // Pending events run here and may change the page again, so the current index is read
            // after this and not before.
            Relogio::atual().cederInterface();
            TabbedPages& guias = SSTab1();
            const int atual = guias.currentIndex();
            // Nothing to do when the page is the one left, as when a second change has brought the
            // tabs back.
            if (atual == anterior)
                return;
            // Done before any focus is given, because in Qt a control counts as disabled while its
            // page is. It also keeps the Tab key from reaching fields of pages out of sight.
            for (int i = 0; i < guias.count(); ++i)
                guias.pagina(i).setEnabled(i == atual && guias.isTabEnabled(i));
            if (atual == 0) {
                TextBox& desconto = texto("Vl_DescontoGeral");
                if (desconto.isEnabled() && desconto.isVisible())
                    desconto.setFocus(Qt::OtherFocusReason);
            } else if (atual == 2 || atual == 3) {
                const std::initializer_list<const char*> itens = {"cmdIncluirItem", "No_Item", "Cd_ProdutoItem"};
                const std::initializer_list<const char*> descargas = {"cmdIncluirDescarga", "No_Tanque"};
                // Takes the first control that is enabled, so the order of the names is the order
                // of preference: the include button, or the key box if that button is off, or the
                // product if the key box is off too.
                for (const char* nome : atual == 2 ? itens : descargas) {
                    QWidget* w = controle<QWidget>(nome);
                    if (w->isEnabled()) {
                        w->setFocus(Qt::OtherFocusReason);
                        break;
                    }
                }
            } else if (guias.pagina(atual).isEnabled()) {
                // The bills page has no control chosen for it: the page itself takes the focus,
                // and PictureTab_GotFocus has no target for this index.
                guias.pagina(atual).setFocus(Qt::OtherFocusReason);
            }
        },
        {false, true});
}

// ---- search ----

void NotaEntrada::cmdBuscarDadosPersistidos_Click()
{
    // Lives to the end of the method, so the screen stays busy while the three grids are read as
    // well.
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click", [&] { buscar(); });
    CarregarGridItens();
    CarregarGridDescargas();
    CarregarGridContasAPagar();
}

void NotaEntrada::buscar()
{
    // Fills both m_nota and the boxes, so the tests below may read either: the entry type comes
    // from its hidden box, the numbers from the object.
    FacadeForm::BuscarDadosPersistidos(*this, m_nota, false);
    const int32_t estado = andamento();
    const int tipoDeEntrada = static_cast<int>(TextoNumerico::numeroInicial(texto("No_TipoEntrada").Text()));
    // An invoice already stored with a type other than 10 belongs to another kind of entry: the
    // user is told and the editing is cancelled through the main window, as if Cancel had been
    // chosen. A type of 0 means none is stored, and an inclusion has no type yet, so both go on.
    if (tipoDeEntrada != 0 && estado != Inclusao) {
        if (tipoDeEntrada != Compra && m_nota.ObVO().No_Nota != 0) {
            CaixaMensagem::atual().mostrar(
                QStringLiteral("Essa nota de entrada não é a uma compra, essa operação será cancelada."),
                ModuleVarnelo::TituloAplicacao, vbOKOnly, vbCritical);
            // There may be no main window editing to turn to, and then there is only the message.
            if (MainWindowEditing* edicao = EditingContext::edicao())
                edicao->ProcessaOpcaoDeEdicao(QStringLiteral("Cancelar"));
            return;
        }
    }
    // Gives a new invoice, or one stored without a type, the type of a purchase.
    if (tipoDeEntrada == 0 || estado == Inclusao)
        texto("No_TipoEntrada").setText(QString::number(Compra));
    // A record number present during an inclusion shows that the key just searched is already
    // stored, so the inclusion becomes a consultation of that invoice.
    if (estado == Inclusao && m_nota.ObVO().No_Entrada != 0) {
        continuarEmConsulta(NotaJaGuardada);
        return;
    }
    // The two questions open connections, so they come after the test of the state, and the items
    // are read only when the date already forbids the change. An invoice without fuel may still be
    // altered or deleted.
    if ((estado == Exclusao || estado == Alteracao) && FeitoLMCNaDataDeEntregaDessaNota()
        && NotaEntradaTemCombustivel())
        continuarEmConsulta(QStringLiteral("Foi feito LMC para essa nota, não é permitido alterá-la ou excluí-la, o "
                                           "sistema vai continuar com consulta."));
}

// Calls buscar again, and buscar calls this method, but the round ends there: the state is set to
// Consulta first, and neither branch that leads here accepts that state.
void NotaEntrada::continuarEmConsulta(const QString& texto)
{
    CaixaMensagem::atual().mostrar(texto, QStringLiteral("Registro existente"), vbOKOnly, vbInformation);
    ObcihGerenciamentoFormulario()->setNo_Andamento(Consulta);
    // Sets the state used to conclude and to restart as well, so the screen does not go back to
    // the inclusion, alteration or deletion just given up.
    setNo_AndamentoParaConcluirEReiniciar(Consulta);
    buscar();
}

// Tells whether the delivery date falls before the last LMC, comparing days and not hours. With
// the last one on the 10th, a delivery on the 9th gives true and one on the 10th gives false. A
// company with no valid last date gives false.
bool NotaEntrada::FeitoLMCNaDataDeEntregaDessaNota()
{
    ConexaoAberta conexao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".FeitoLMCNaDataDeEntregaDessaNota"));
    BOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria();
    empresa.Consultar(false);
    const QDateTime ultimo = empresa.ObterDataUltimoLmc();
    conexao.fechar();
    return ultimo.isValid() && data("Dt_Entrega").Value().date() < ultimo.date();
}

// Tells whether at least one item of the invoice has Fl_VendBomba other than 0. The recordset is
// closed before the connection it was read through.
bool NotaEntrada::NotaEntradaTemCombustivel()
{
    ConexaoAberta conexao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".NotaEntradaTemCombustivel"));
    db::Recordset itens = m_nota.ItensRs();
    bool combustivel = false;
    for (; !itens.Eof(); itens.MoveNext())
        combustivel = combustivel || itens.valor(QStringLiteral("Fl_VendBomba")).paraLong() != 0;
    itens.Close();
    conexao.fechar();
    return combustivel;
}

// ---- conclusion and warning ----

void NotaEntrada::antesDeConcluir()
{
    // Sets two hidden boxes and not the record, so the values travel with the rest of the form
    // when the boxes are copied into it.
    controle<OptionButton>("Ic_Concluido")->setValue(true);
    texto("No_TipoEntrada").setText(QString::number(Compra));
}

// The total agreeing only with the sum that leaves the ICMS ST out.
QString NotaEntrada::Avisos()
{
    try {
        const VONotaEntrada& vo = m_nota.ObVO();
        // Six parts make the sum, and the general discount and increase are kept apart in ajuste,
        // because the total of an invoice may have been typed with or without them.
        const Currency encargos = vo.Vl_TotProd + vo.Vl_IcmsST + vo.Vl_Frete + vo.Vl_Seguro + vo.Vl_OutrasDespesas
                                  + vo.Vl_IPI;
        const Currency ajuste = vo.Vl_AcrescimoGeral - vo.Vl_DescontoGeral;
        // Up to two cents of difference, either way, is taken as rounding.
        const auto fora = [](const Currency& diferenca) { return std::abs(emCentavos(diferenca)) > 2; };
        const bool semDesconto = fora(encargos - vo.Vl_Total);
        const bool comDesconto = fora(encargos + ajuste - vo.Vl_Total);
        const bool semST = fora(encargos + ajuste - vo.Vl_IcmsST - vo.Vl_Total);
        // Warns when the total disagrees both with and without the adjustment but agrees once the
        // ICMS ST is left out. Products of 100.00, ST of 10.00 and a total of 100.00 give a sum of
        // 110.00, off by 10.00, and 0.00 without the ST: the warning is given. A total of 110.00
        // agrees at once. A total of 50.00 fits none of the three sums and gives no warning here.
        if (!semDesconto || !comDesconto || semST)
            return {};
        const Currency zero;
        QString nomes;
        // The pointers refer to the fields of the record and are read in the loop below, which
        // names the parts greater than zero, so the message lists what was added and leaves out
        // the empty parts.
        const std::pair<const Currency*, const char*> parcelas[] = {
            {&vo.Vl_TotProd, "'Total de produtos'"}, {&vo.Vl_IcmsST, " + 'Valor Icms ST'"},
            {&vo.Vl_Frete, " + 'Valor Frete'"},      {&vo.Vl_Seguro, " + 'Valor Seguro'"},
            {&vo.Vl_OutrasDespesas, " + 'Outras despesas'"}, {&vo.Vl_IPI, " + 'valor IPI'"}};
        for (const auto& [valor, nome] : parcelas)
            if (*valor > zero)
                nomes += QLatin1String(nome);
        // The figure shown is the sum without the general discount and increase, which is why the
        // message names neither.
        return QStringLiteral("01) Os valores informados na NF estão inconsistentes, o soma de ") + nomes
               + QStringLiteral(" totaliza: ") + FormatoBR::numero(encargos, PadraoDoValor)
               + QStringLiteral(", esse valor é diferente do valor total da nota: ")
               + FormatoBR::numero(vo.Vl_Total, PadraoDoValor);
    } catch (...) {
        // The description is put in the place of the source before the failure goes on, so whoever
        // tells it has the text in both.
        Erro e = Erro::atual();
        e.setFonte(e.descricao());
        throw e;
    }
}

// ---- keys ----

void NotaEntrada::teclaDaTela(int& KeyAscii)
{
    QWidget* foco = QApplication::focusWidget();
    // With no focused control there is no box to serve, and a key of 0 has already been used up by
    // someone else.
    if (!foco || KeyAscii == 0)
        return;
    const QString nome = foco->objectName();
    if (nome == QLatin1String("No_Nota")) {
        No_Nota_KeyPress(KeyAscii);
        return;
    }
    // The company's suppliers for the note and the freight, its products for the item.
    const BuscaDoCodigo fornecedor{.tabela = QStringLiteral("Fornecedor"), .daEmpresa = true};
    // The calls are tried in turn and stop at the first that reports having dealt with the key.
    // The expression is written for that effect and its result is not used.
    buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Fornecedor"), fornecedor)
        || buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_ForFrete"), fornecedor)
        || buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_ProdutoItem"),
                               {.tabela = QStringLiteral("Produto"), .daEmpresa = true});
}

// "?": the company's invoices searched; the one chosen is fetched.
void NotaEntrada::No_Nota_KeyPress(int& KeyAscii)
{
    if (KeyAscii != '?')
        return;
    // Clears the key, so the question mark does not end up in the number box.
    KeyAscii = 0;
    HandlerFailure::guardar(
        Nome, "No_Nota_KeyPress",
        [&] {
            TextBox& numero = texto("No_Nota");
            numero.setText(QString());
            const QStringList escolha = escolhaNaBuscaDaTela(
                *this, QStringLiteral("NotaEntrada"), QStringLiteral("NotaEntrada.Cd_PessoaUsuaria = ") + empresaAtual());
            // The focus goes back to the number before the answer is looked at, so giving up the
            // search also leaves the user there.
            numero.setFocus();
            if (escolha.isEmpty())
                return;
            ComboBox& tipos = lista("Cd_TipoNF");
            // The choice comes as three texts in a fixed order: the invoice type, its number and
            // its supplier. Together with the current company they make the key, ready for the
            // fetch below.
            const int tipo = escolha.value(0).toInt();
            // The list is searched by the code held in the row, as the row's position says nothing
            // of the type.
            for (int i = 0; i < tipos.ListCount(); ++i)
                if (tipos.ItemData(i) == tipo)
                    tipos.setListIndex(i);
            numero.setText(escolha.value(1));
            texto("Cd_Fornecedor").setText(escolha.value(2));
            if (numero.Text().isEmpty())
                return;
            cmdBuscarDadosPersistidos_Click();
            // For an alteration the search has done what the user would do by hand, so a Tab takes
            // the focus on from the number.
            if (andamento() == Alteracao)
                enviarTab(numero);
        },
        {false, true});
}

// ---- supplier and carrier ----

void NotaEntrada::Cd_Fornecedor_Change()
{
    mostrarNome("Cd_Fornecedor", "Nm_Fornecedor", &VONotaEntrada::setCd_Fornecedor, &BONotaEntrada::ObBOFornecedor);
}

void NotaEntrada::Cd_ForFrete_Change()
{
    mostrarNome("Cd_ForFrete", "Nm_Pessoa", &VONotaEntrada::setCd_ForFrete, &BONotaEntrada::ObBOForFrete);
}

// The typed code into the record (0 for no number) and the name of the
// supplier it names beside it; a failure leaves the name empty.
void NotaEntrada::mostrarNome(const char* codigo, const char* nome, void (VONotaEntrada::*definir)(int32_t),
                              BOFornecedor& (BONotaEntrada::*pessoa)() const)
{
    // This runs at each character: typing 123 looks up 1, 12 and 123. Codes that name nobody are
    // therefore normal on the way, which is why a failure is swallowed and not told. The code must
    // be set first, because the name is then asked of the object that follows it.
    try {
        (m_nota.ObVO().*definir)(
            static_cast<int32_t>(std::nearbyint(TextoNumerico::numeroInicial(texto(codigo).Text()))));
        texto(nome).setText((m_nota.*pessoa)().ObVO().Nm_Pessoa);
    } catch (...) {
        texto(nome).setText(QString());
    }
}

// ---- type, dates and values ----

void NotaEntrada::Cd_TipoNF_GotFocus()
{
    // With two rows and the first one selected there is a single type to choose, so it is chosen
    // for the user. With more rows the choice stays with the user.
    ComboBox& tipos = lista("Cd_TipoNF");
    if (tipos.ListIndex() == 0 && tipos.ListCount() == 2)
        tipos.setListIndex(1);
}

// In an inclusion the exit and delivery dates still holding today follow
// the issue date.
void NotaEntrada::Dt_Emissao_LostFocus()
{
    if (andamento() != Inclusao)
        return;
    // A date that does not exist, kept as typed, is neither copied nor overwritten.
    if (!data("Dt_Emissao").dataExiste())
        return;
    const QDateTime emissao = data("Dt_Emissao").Value();
    // With today the 10th and an issue date of the 5th, an exit date still at the 10th becomes the
    // 5th, while a delivery date already set to the 8th stays.
    for (const char* nome : {"Dt_Saida", "Dt_Entrega"})
        if (data(nome).dataExiste() && data(nome).Value().date() == hoje().date())
            data(nome).setValue(emissao);
}

// A box worth nothing, or holding no number, is typed over.
void NotaEntrada::valorAoEntrar(TextBox& campo)
{
    double valor = 0;
    if (!FormatoBR::lerNumero(campo.Text(), valor) || valor == 0)
        campo.setText(QString());
    // The first box of page 0 can receive the focus while nothing is being edited. It is then sent
    // back to the invoice type, where the next search begins, after the pending events have run.
    if (campo.objectName() == QLatin1String("Vl_DescontoGeral") && andamento() == Ocioso) {
        Relogio::atual().cederInterface();
        lista("Cd_TipoNF").setFocus(Qt::OtherFocusReason);
    }
}

// Undoes valorAoEntrar: a box left empty, or holding no number, gets a zero in its own pattern, so
// a value box is not left blank once it has been visited.
void NotaEntrada::valorAoSair(TextBox& campo) const
{
    double valor = 0;
    if (!FormatoBR::lerNumero(campo.Text(), valor))
        valor = 0;
    campo.setText(FormatoBR::numero(valor, m_valores.value(&campo)));
}

// These accessors dereference what they find, so the name must be that of an existing control of
// that type. A misspelt name shows up when the line runs, not when it is compiled.
TextBox& NotaEntrada::texto(const char* nome) const { return *controle<TextBox>(nome); }
ComboBox& NotaEntrada::lista(const char* nome) const { return *controle<ComboBox>(nome); }
DTPicker& NotaEntrada::data(const char* nome) const { return *controle<DTPicker>(nome); }
TabbedPages& NotaEntrada::SSTab1() const { return *findChild<TabbedPages*>(QStringLiteral("SSTab1")); }

// ---- the items ----

cihGerenciamentoFormulario& NotaEntrada::ObcihGerenciamentoItem() const
{
    return m_itens->estado();
}

// A page not shown takes no focus, silently.
void NotaEntrada::focarSeHabilitado(QWidget& w)
{
    if (w.isEnabled())
        w.setFocus(Qt::OtherFocusReason);
}

// The page's own focus goes on to its sub-editor's conclusion.
void NotaEntrada::PictureTab_GotFocus(int indice)
{
    // The general page and the bills page have no target here and keep the focus themselves.
    const char* const nome = indice == 2 ? "cmdConcluirItem" : indice == 3 ? "cmdConcluirDescarga" : nullptr;
    QWidget* concluir = nome ? controle<QWidget>(nome) : nullptr;
    if (concluir && concluir->isVisible() && concluir->isEnabled())
        concluir->setFocus(Qt::OtherFocusReason);
}

void NotaEntrada::LimparItem()
{
    texto("No_Item").setText(QString());
    texto("Cd_ProdutoItem").setText(QString());
    // Comes after the product is emptied, because emptying it runs Cd_ProdutoItem_Change, which
    // may select a suggested CFOP. In the other order the suggestion would stay in a cleared item.
    lista("Cd_CfopItem").setListIndex(0);
    // The CST comes ahead of the two ST values for a like reason: emptying it makes
    // No_SitTributaria_Change write "0" into the hidden one, which the end of this list then
    // removes.
    for (const char* nome : {"No_SitTributaria", "Qt_UnidadeItem", "Vl_UnitNota", "Vl_TotalItem", "Vl_DescontoItem",
                             "Tx_DescontoItem", "Tx_Icms", "Tx_IPI", "Vl_IPIItem", "Vl_IcmsSTItem",
                             "Vl_BaseCalculoIcmsStAnterior", "Vl_IcmsStAnterior"})
        texto(nome).setText(QString());
}

void NotaEntrada::CarregarGridItens()
{
    // A value that is not there leaves its cell empty.
    const auto celula = [](const Variant& v, const char* formato) {
        return v.ehNull() ? QString() : FormatoBR::numero(v.paraDouble(), QLatin1String(formato));
    };
    // Set to zero before the reading, so the count stands for the rows this load brought and not
    // for those of the invoice shown before.
    m_itensCarregados = 0;
    GradeDaTela::carregar(
        *controle<FlexGrid>("GridItens"), conexaoDe("CarregarGridItens"), Framework, "CarregarGridItens",
        QStringLiteral("<|<Item|<Produto|<CFOP|<CST|<Quant.|>Unitário|>Total|>Desc.Valor|>Desc.%|>Aliq.ICMS|>Aliq.IPI|"
                       ">Valor IPI|>ICMS ST"),
        {0, 600, 3800, 700, 700, 1000, 1200, 1200, 1000, 1000, 1000, 1000, 1000, 1000}, [&](FlexGrid& grade) {
            for (db::Recordset rs = m_nota.ItensRs(); !rs.Eof(); rs.MoveNext()) {
                const auto v = [&](const char* c) { return rs.valor(QLatin1String(c)); };
                // A row is one text with its cells parted by tabs. The fourteen cells follow the
                // order of the headings and the widths above, so a column has to be added in all
                // three. The first is empty and has no width.
                grade.AddItem(QStringList{QString(), v("No_Item").paraString(), v("Nm_Produto").paraString(),
                                          v("Cd_CfopItem").paraString(), v("No_SitTributaria").paraString(),
                                          celula(v("Qt_UnidadeItem"), "###,###,##0.0###"),
                                          celula(v("Vl_UnitNota"), "###,##0.00####"),
                                          celula(v("Vl_TotalItem"), "###,##0.00"),
                                          celula(v("Vl_DescontoItem"), "###,##0.00"),
                                          celula(v("Tx_DescontoItem"), "##0.0#"), celula(v("Tx_Icms"), "##0.0#"),
                                          celula(v("Tx_IPI"), "##0.0#"), celula(v("Vl_IpiItem"), "###,##0.00"),
                                          celula(v("Vl_IcmsStItem"), "###,##0.00")}
                                  .join(QLatin1Char('\t')));
                // Counted after the row is in the grid. proporItem proposes the number after this
                // one.
                ++m_itensCarregados;
            }
        },
        false);
}

// A new item takes the number after the loaded ones; the others wait for
// the number typed.
void NotaEntrada::editarItem(int32_t estado)
{
    texto("No_Item").setEnabled(true);
    if (estado == Inclusao)
        proporItem();
    else
        texto("No_Item").setFocus(Qt::OtherFocusReason);
}

// With three rows loaded it proposes 4. The count comes from CarregarGridItens, so the grid has to
// be loaded again after a row is saved before a new number is proposed.
void NotaEntrada::proporItem()
{
    texto("No_Item").setText(QString::number(m_itensCarregados + 1));
    texto("Cd_ProdutoItem").setFocus(Qt::OtherFocusReason);
}

void NotaEntrada::cmdBuscaItem_Click()
{
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Nome, "cmdBuscaItem_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_item, true, FreteDoCabecalho); },
                            {false, true});
    // The number has served its purpose in the search, so the focus moves to the first field to
    // fill or correct, when the state allows it.
    TextBox& produto = texto("Cd_ProdutoItem");
    if (produto.isEnabled())
        produto.setFocus(Qt::OtherFocusReason);
}

// Gives true when the header is saved, and false when a new invoice turns out to be stored
// already, for the sub-editor to call cabecalhoRecusado. Any other failure is thrown to the
// caller.
bool NotaEntrada::gravarCabecalho(cihGerenciamentoFormulario& cabecalho)
{
    // Read before the conclusion, which works on this same state object and may leave another
    // state in it.
    const bool novo = cabecalho.No_Andamento() == Inclusao;
    std::optional<Erro> recusa;
    try {
        FacadeForm::ConcluirForm(*this, m_nota, cabecalho, false, false);
        return true;
    } catch (const Erro& e) {
        // Only an inclusion refused for integrity can mean a key already taken. The rest goes on
        // as it came.
        if (!novo || e.numero() != ErroNumero::ViolacaoIntegridade)
            throw;
        // Kept so the lookup can be done outside the handler and the same refusal thrown again if
        // the lookup does not explain it.
        recusa = e;
    }
    // Another refusal of the database is its own.
    BONotaEntrada guardada;
    // The question is put to a separate object, with nothing but the key filled in, so the invoice
    // on the screen keeps what the user typed whatever the answer is.
    guardada.setObBOSistema(&sistema());
    const VONotaEntrada& nossa = m_nota.ObVO();
    VONotaEntrada& chave = guardada.ObVO();
    chave.Cd_PessoaUsuaria = nossa.Cd_PessoaUsuaria;
    chave.Cd_TipoNF = nossa.Cd_TipoNF;
    chave.No_Nota = nossa.No_Nota;
    chave.setCd_Fornecedor(nossa.Cd_Fornecedor());
    // The key is not there, so the database refused the header for another reason, and the first
    // failure is the one to tell.
    if (!guardada.Existe())
        throw *recusa;
    return false;
}

// The code into the item, the product's name beside it and the CFOP its
// nature suggests; a failure leaves the name empty, untold.
void NotaEntrada::Cd_ProdutoItem_Change()
{
    try {
        // The code goes into the item before the product is asked for, as the product is reached
        // through the item.
        m_item.ObVO().setCd_ProdutoItem(TextoNumerico::codigoInicial(texto("Cd_ProdutoItem").Text()));
        texto("Nm_ProdutoItem").setText(m_item.ObBOProduto().ObVO().Nm_Produto);
    } catch (...) {
        texto("Nm_ProdutoItem").setText(QString());
    }
    // Outside the catch, so the suggestion is tried even when the name could not be read.
    // SugerirCFOP deals with its own failures.
    SugerirCFOP();
}

// An invalid-argument failure is tried again, three times at most.
void NotaEntrada::SugerirCFOP()
{
    // Counts from 0, so there is one try and up to three more. The loop ends by one of the two
    // returns.
    for (int tentativa = 0;; ++tentativa) {
        try {
            const int operacao = lista("Cd_Operacao").ItemData(lista("Cd_Operacao").ListIndex());
            // The supplier comes from the header and the state to compare from the company, so the
            // suggestion depends on the supplier having been typed. The operation is taken from
            // the general page.
            const bool dentroDoEstado =
                m_nota.ObBOFornecedor().ObVO().Cd_UF == sistema().ObBOEmpresaUsuaria().ObVO().Cd_UF;
            const int32_t cfop =
                cfopSugerido(operacao, dentroDoEstado, m_item.ObBOProduto().ObBONaturezaProduto().ObVO());
            ComboBox& cfops = lista("Cd_CfopItem");
            for (int i = 0; i < cfops.ListCount(); ++i) {
                if (cfops.ItemData(i) == cfop) {
                    // Selecting the row already selected is avoided, so the list does not announce
                    // a change that did not happen. With no row of that code the present choice
                    // stays.
                    if (cfops.ListIndex() != i)
                        cfops.setListIndex(i);
                    break;
                }
            }
            return;
        } catch (...) {
            const Erro e = Erro::atual();
            if (e.numero() == ErroNumero::ArgumentoInvalido && tentativa < 3)
                continue;
            // Told but not thrown: a suggestion that fails must not stop the typing of the
            // product.
            HandlerFailure::relatar(e, Framework, "SugerirCFOP");
            return;
        }
    }
}

// A CST of 10, 30 or 60 with a product whose nature carries the ST shows
// the ST charged earlier in the value's place.
bool NotaEntrada::stAnterior() const
{
    // Compared as a number, so "060" counts as 60 while "160" does not. The product is read after
    // the CST has passed, so for other codes a missing product cannot fail here.
    const double cst = TextoNumerico::numeroInicial(texto("No_SitTributaria").Text());
    return (cst == 10 || cst == 30 || cst == 60) && m_item.ObBOProduto().ObBONaturezaProduto().ObVO().Ic_DestacarIcmsST;
}

void NotaEntrada::No_SitTributaria_Change()
{
    // Of the two boxes that share one place, this shows one and sets the hidden one to "0", so a
    // value typed under another CST is not left behind unseen. The answer is kept in a variable so
    // the five uses below agree and the product is asked for once.
    const bool anterior = stAnterior();
    texto("Vl_BaseCalculoIcmsStAnterior").setEnabled(anterior);
    TextBox& valorAnterior = texto("Vl_IcmsStAnterior");
    TextBox& valorDoItem = texto("Vl_IcmsSTItem");
    valorAnterior.setVisible(anterior);
    valorDoItem.setVisible(!anterior);
    (anterior ? valorDoItem : valorAnterior).setText(QStringLiteral("0"));
}

// With the ST of CST 10 charged earlier, the hidden item value follows it.
void NotaEntrada::Vl_IcmsStAnterior_Change()
{
    try {
        // With CST 30 or 60 the hidden item value keeps the "0" it was given, and with 10 it takes
        // the same text as the visible box.
        if (TextoNumerico::numeroInicial(texto("No_SitTributaria").Text()) == 10 && stAnterior())
            texto("Vl_IcmsSTItem").setText(texto("Vl_IcmsStAnterior").Text());
    } catch (...) {
        // A product that cannot be read leaves the hidden value as it is.
    }
}

// ---- the discharges ----

cihGerenciamentoFormulario& NotaEntrada::ObcihGerenciamentoDescarga() const
{
    return m_descargas->estado();
}

void NotaEntrada::LimparDescarga()
{
    // The tank comes first because emptying it makes No_Tanque_Change write "0" into the product
    // box, and the next turn of the loop removes that.
    for (const char* nome : {"No_Tanque", "Cd_ProdutoDescarga", "Qt_UnidadeDescarga"})
        texto(nome).setText(QString());
}

void NotaEntrada::CarregarGridDescargas()
{
    GradeDaTela::carregar(
        *controle<FlexGrid>("GridDescargas"), conexaoDe("CarregarGridDescargas"), Framework, "CarregarGridDescargas",
        QStringLiteral("<|<Tanque|<Produto|<Quant."), {0, 800, 3600, 1000},
        [&](FlexGrid& grade) {
            for (db::Recordset rs = m_nota.DescargasRs(); !rs.Eof(); rs.MoveNext()) {
                const auto v = [&](const char* c) { return rs.valor(QLatin1String(c)); };
                // The four cells follow the headings and widths above, starting with the empty one
                // of no width.
                grade.AddItem(QStringList{QString(), v("No_Tanque").paraString(), v("Nm_Produto").paraString(),
                                          FormatoBR::numero(v("Qt_UnidadeDescarga").paraDouble(),
                                                            QStringLiteral("###,###,##0.0###"))}
                                  .join(QLatin1Char('\t')));
            }
        },
        false);
}

// Used both to begin an edition and after a row is done. A tank has a number of its own, so none
// is proposed, unlike the items.
void NotaEntrada::abrirTanque()
{
    TextBox& tanque = texto("No_Tanque");
    tanque.setEnabled(true);
    focarSeHabilitado(tanque);
}

void NotaEntrada::cmdBuscaItemDescarga_Click()
{
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Nome, "cmdBuscaItemDescarga_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_descarga, true); }, {false, true});
    TextBox& quantidade = texto("Qt_UnidadeDescarga");
    if (quantidade.isVisible())
        focarSeHabilitado(quantidade);
}

// The tank's product into the product box; an empty box, 0, an unknown
// tank or one past 255 gives "0", untold.
void NotaEntrada::No_Tanque_Change()
{
    TextBox& produto = texto("Cd_ProdutoDescarga");
    // Each step has its own catch, so one that fails empties the product box and the next still
    // runs. That is what lets the connection be closed after a failed search.
    const auto passo = [&](auto&& corpo) {
        try {
            corpo();
        } catch (...) {
            produto.setText(QString());
        }
    };
    BOTanque tanque;
    // Kept in a variable so that the last step closes the connection the first one opened.
    const QString conexao = conexaoDe("No_Tanque_Change");
    passo([&] {
        tanque.setObBOSistema(&sistema());
        sistema().AbrirConexao(conexao);
    });
    VOTanque& vo = tanque.ObVO();
    passo([&] {
        vo.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        // Rounded before the test, because the tank's number is held in one byte. A typed 300
        // throws before the field is set, so the search goes on with the number the object started
        // with.
        const double numero = std::nearbyint(TextoNumerico::numeroInicial(texto("No_Tanque").Text()));
        if (numero < 0 || numero > 255)
            throw Erro::doRuntime(ErroNumero::Overflow);
        vo.No_Tanque = static_cast<uint8_t>(numero);
    });
    passo([&] { tanque.Consultar(true); });
    // The last word on the box: an unknown tank leaves the object's product at 0, and that 0 takes
    // the place of the text emptied by an earlier step.
    passo([&] { produto.setText(QString::number(vo.Cd_Produto())); });
    passo([&] { sistema().FecharConexao(conexao); });
}

void NotaEntrada::Cd_ProdutoDescarga_Change()
{
    TextBox& nome = texto("Nm_ProdutoDescarga");
    try {
        // Also puts the product into the discharge itself, so the record follows the tank although
        // the box is locked.
        m_descarga.ObVO().setCd_ProdutoDescarga(TextoNumerico::codigoInicial(texto("Cd_ProdutoDescarga").Text()));
        nome.setText(m_descarga.ObBOProduto().ObVO().Nm_Produto);
    } catch (...) {
        nome.setText(QString());
    }
}

// ---- the bills to pay ----

cihGerenciamentoFormulario& NotaEntrada::ObcihGerenciamentoContaAPagar() const
{
    return m_contas->estado();
}

void NotaEntrada::LimparContaAPagar()
{
    for (const char* nome : {"No_ContasAPagar", "Id_DocumentoFornecedor"})
        texto(nome).setText(QString());
    // Emptied, the masked boxes take typing from their first place again.
    for (const char* nome : {"No_CodigoBarras", "Dt_Vencimento"}) {
        controle<MaskEdBox>(nome)->setText(QString());
        controle<MaskEdBox>(nome)->setCursorPosition(0);
    }
    // Comes after the typed line, because emptying that one during an inclusion runs
    // No_CodigoBarras_Change, which writes "0" into the bank and the amount. In the other order
    // those zeros would stay.
    for (const char* nome : {"Cd_BancoContaAPagar", "Vl_MoraMulta", "Vl_MoraDiaria", "Qt_DiasProtesto", "Vl_Debito"})
        texto(nome).setText(QString());
    lista("Cd_FPag").setListIndex(0);
}

void NotaEntrada::CarregarGridContasAPagar()
{
    // Tells a missing value from a zero: the first leaves its cell empty and the second is shown
    // as a number.
    const auto numero = [](const Variant& v, const char* formato) {
        return v.ehNull() ? QString() : FormatoBR::numero(v.paraDouble(), QLatin1String(formato));
    };
    GradeDaTela::carregar(
        *controle<FlexGrid>("GridContasAPagar"), conexaoDe("CarregarGridContasAPagar"), Framework,
        "CarregarGridContasAPagar",
        QStringLiteral("<|<Número|<Documento|<Código de Barras|<Protesto|<Banco|<Vencimento|>Mora|>Valor"),
        {0, 800, 1200, 2650, 800, 800, 1200, 800, 1000},
        [&](FlexGrid& grade) {
            for (db::Recordset rs = m_nota.ContasAPagarRs(); !rs.Eof(); rs.MoveNext()) {
                const auto v = [&](const char* c) { return rs.valor(QLatin1String(c)); };
                const Variant vencimento = v("Dt_Vencimento");
                // Nine cells for nine headings and nine widths, in the same order. The bank's
                // pattern keeps its leading zeros, so bank 1 reads 001.
                grade.AddItem(QStringList{QString(), numero(v("No_ContasAPagar"), "###,###"),
                                          v("Id_DocumentoFornecedor").paraString(), v("No_CodigoBarras").paraString(),
                                          numero(v("Qt_DiasProtesto"), "##0"), numero(v("Cd_BancoContaAPagar"), "000"),
                                          vencimento.ehNull() ? QString()
                                                              : FormatoBR::data(vencimento.paraData(),
                                                                                QStringLiteral("dd/mm/yyyy")),
                                          numero(v("Vl_MoraDiaria"), "###,###,##0.00"),
                                          numero(v("Vl_Debito"), "###,###,##0.00")}
                                  .join(QLatin1Char('\t')));
            }
        },
        false);
}

// A new bill begins at its type; the others wait for the number typed.
void NotaEntrada::editarConta(int32_t estado)
{
    // Enabled before the focus is given, as focarSeHabilitado passes over a box that is off.
    QWidget& w = *controle<QWidget>(estado == Inclusao ? "Cd_TipoContaAPagar" : "No_ContasAPagar");
    w.setEnabled(true);
    focarSeHabilitado(w);
}

// The header's supplier is not the fetched bill's: the invoice stays its
// supplier's. The typed line is stored without the mask's literals, which
// the frame's copy refuses: it goes into its box as typed, or an
// alteration would store it empty.
void NotaEntrada::cmdBuscaConta_Click()
{
    const BusyGuard ocupado(*this);
    if (FacadeForm::BuscarDadosPersistidos(*this, m_conta, true, QStringLiteral("Cd_Fornecedor"))) {
        // Kept apart because gravarConta resets the payable before filling it, which would lose
        // the supplier the bill is stored under.
        m_fornecedorDaConta = m_conta.ObVO().Cd_Fornecedor;
        controle<MaskEdBox>("No_CodigoBarras")->setText(m_conta.ObVO().No_CodigoBarras);
    }
    focarSeHabilitado(lista("Cd_TipoContaAPagar"));
}

namespace {

// The number a box begins with, refused past the property's range.
template <class Inteiro> Inteiro inteiroDe(const QString& texto)
{
    // Half goes to the even number before the range is tested. As a byte 255 passes and 256 is
    // refused, and as a 16-bit number the limits are -32768 and 32767. Without the test the cast
    // would give some other number in silence. A text that begins with no number gives 0.
    const double numero = std::nearbyint(TextoNumerico::numeroInicial(texto));
    if (numero < std::numeric_limits<Inteiro>::min() || numero > std::numeric_limits<Inteiro>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<Inteiro>(numero);
}

}  // namespace

// The payable filled by the screen, then its link to this invoice: a bill
// included takes the invoice's supplier, an altered or deleted one keeps
// the supplier it was read with, and is refused when another computer
// changed what the screen writes of it since its search.
void NotaEntrada::gravarConta()
{
    VOContaAPagar& vo = m_conta.ObVO();
    // Starts from the defaults so nothing of the bill handled before passes into this one. A field
    // with no value on the screen keeps its default.
    vo.Default();
    const int32_t fornecedorDaNota = TextoNumerico::codigoInicial(texto("Cd_Fornecedor").Text());
    const int32_t estado = m_contas->andamento();
    vo.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    // An included bill gets the invoice's supplier. A bill fetched under supplier 57 is altered or
    // deleted under 57, even if the header names another, since the supplier helps to find the
    // stored record.
    vo.Cd_Fornecedor = estado != Inclusao && m_fornecedorDaConta != 0 ? m_fornecedorDaConta : fornecedorDaNota;
    vo.No_ContasAPagar = inteiroDe<int16_t>(texto("No_ContasAPagar").Text());
    vo.No_Situacao = 1;
    // An empty list of bill types has no entry to read: the bill is refused.
    vo.Cd_TipoContaAPagar = static_cast<uint8_t>(ErroEdicao::itemDataEscolhido(lista("Cd_TipoContaAPagar")));
    vo.Cd_FPag = static_cast<uint8_t>(ErroEdicao::itemDataEscolhido(lista("Cd_FPag")));
    vo.No_CodigoBarras = linhaDigitada();
    vo.Qt_DiasProtesto = inteiroDe<uint8_t>(texto("Qt_DiasProtesto").Text());
    vo.Cd_BancoContaAPagar = inteiroDe<int16_t>(texto("Cd_BancoContaAPagar").Text());
    // A blank due date leaves the default in place, and one that does not exist throws from within
    // the call, before anything is written.
    if (const std::optional<QDateTime> vencimento = vencimentoDigitado())
        vo.Dt_Vencimento = *vencimento;
    // The names and the fields are paired so the three amounts are read alike. A text that is not
    // a number leaves its default. The second argument keeps four decimals, the precision of the
    // type.
    for (const auto& [nome, valor] : {std::pair{"Vl_MoraDiaria", &vo.Vl_MoraDiaria}, {"Vl_Debito", &vo.Vl_Debito},
                                      {"Vl_MoraMulta", &vo.Vl_MoraMulta}}) {
        double numero = 0;
        if (FormatoBR::lerNumero(texto(nome).Text(), numero))
            *valor = Currency::deDouble(numero, 4);
    }
    vo.Id_DocumentoFornecedor = texto("Id_DocumentoFornecedor").Text();
    vo.Nm_FormularioEdicao = QLatin1String(Nome);
    BOContaAPagarDeNotaEntrada ligacao;
    ligacao.setObBOSistema(&sistema());
    // Fills the key of the link when it is called and not here. In an inclusion that is after the
    // bill was written, so the link takes the number vo holds at that moment.
    const auto ligar = [&] {
        VOContaAPagarDeNotaEntrada& l = ligacao.ObVO();
        const VONotaEntrada& nota = m_nota.ObVO();
        l.Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
        l.No_ContasAPagar = vo.No_ContasAPagar;
        l.Cd_Fornecedor = nota.Cd_Fornecedor();
        l.Cd_TipoNF = static_cast<int16_t>(nota.Cd_TipoNF);
        l.No_Nota = nota.No_Nota;
    };
    // The order keeps a link from standing without its bill: an inclusion writes the bill and then
    // the link, a deletion removes the link and then the bill.
    switch (estado) {
    case Inclusao:
        m_conta.Incluir();
        PontoDeParada::aqui(PontoContaGravada);
        ligar();
        ligacao.Incluir();
        break;
    case Alteracao:
        // Compares with what is stored before the bill is overwritten. The link is left alone, as
        // an alteration changes neither of the keys it joins.
        conferirAntesDeGravar(m_conta);
        m_conta.Alterar(false);
        break;
    case Exclusao:
        conferirAntesDeGravar(m_conta);
        ligar();
        ligacao.Excluir();
        m_conta.Excluir();
        break;
    // Any other state, such as consultation, writes nothing.
    default: break;
    }
}

// None for a blank box; a due date typed that does not exist is refused by
// its field, not taken for one never typed.
std::optional<QDateTime> NotaEntrada::vencimentoDigitado() const
{
    // There are three ways out: "15/03/2024" gives the date, a box with no digit in it gives none,
    // and "31/02/2024" is refused at its field.
    const MaskEdBox& caixa = *controle<MaskEdBox>("Dt_Vencimento");
    const QDate vencimento = QDate::fromString(caixa.Text(), QStringLiteral("dd/MM/yyyy"));
    if (vencimento.isValid())
        return Data::civil(vencimento);
    // The test is for a digit and not for an empty text, because a blank masked box may still hold
    // the slashes of its mask.
    if (caixa.Text().contains(QRegularExpression(QStringLiteral("\\d"))))
        throw FacadeForm::RecusaDoCampo(caixa, ErroEdicao::TipoIncompativel, "não é uma data válida",
                                        QStringLiteral("NotaEntrada.gravarConta"));
    return std::nullopt;
}

QString NotaEntrada::linhaDigitada() const
{
    // Takes the digits and leaves the rest, so "12345.67890-1" gives "12345678901". Both the
    // length tests and the stored value go by this bare form.
    QString digitos = controle<MaskEdBox>("No_CodigoBarras")->text();
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return digitos;
}

// The typed line gives the bank, the due date (from the issue date's
// cycle of factors) and the amount, while a bill is included.
void NotaEntrada::No_CodigoBarras_Change()
{
    // During a search or an alteration the line comes from the stored bill, and the due date and
    // amount stored with it must not be worked out again.
    if (m_contas->andamento() != Inclusao)
        return;
    TextBox& banco = texto("Cd_BancoContaAPagar");
    // Code 1 has no bank, so the bank is set to 0 and the due date and amount stay as typed.
    if (lista("Cd_FPag").ItemData(lista("Cd_FPag").ListIndex()) == 1) {
        banco.setText(QStringLiteral("0"));
        return;
    }
    const QString digitos = linhaDigitada();
    const LinhaDigitavel linha(digitos);
    // The line is read as far as its length allows: the first 3 digits give the bank, the factor
    // of the due date ends at the 37th, and the amount takes the last ten of the 47. The boxes so
    // fill by stages while the user types.
    const qsizetype L = digitos.size();
    banco.setText(L >= 3 ? linha.banco() : QStringLiteral("0"));
    MaskEdBox& vencimento = *controle<MaskEdBox>("Dt_Vencimento");
    // A factor of 0 means the line carries no due date, so the box is left blank for the user to
    // fill. An unreadable issue date gives way to today as the reference.
    if (L >= 37 && linha.fatorDeVencimento() != 0) {
        const QDateTime emissao = data("Dt_Emissao").Value();
        vencimento.setText(linha.vencimento(emissao.isValid() ? emissao : hoje()).toString(QStringLiteral("dd/MM/yyyy")));
    } else {
        vencimento.setText(QString());
    }
    // Filled by linha.valor, which is asked only at the full 47 digits. With a shorter line, or
    // one whose amount cannot be read, the box shows "0".
    Currency valor;
    texto("Vl_Debito")
        .setText(L == 47 && linha.valor(valor) ? FormatoBR::numero(valor, QStringLiteral("#######0.00"))
                                               : QStringLiteral("0"));
}

void NotaEntrada::Cd_FPag_Click()
{
    // Code 2 opens the box of the typed line and code 1 closes it. With 0, before a choice is
    // made, the box stays as it was.
    const int forma = lista("Cd_FPag").ItemData(lista("Cd_FPag").ListIndex());
    if (forma == 1 || forma == 2)
        controle<QWidget>("No_CodigoBarras")->setEnabled(forma == 2);
}

void NotaEntrada::Cd_BancoContaAPagar_Change()
{
    TextBox& nome = texto("Nm_Banco");
    const QString conexao = conexaoDe("Cd_BancoContaAPagar_Change");
    try {
        // A new object for each change, so the name shown can only be that of the bank now typed.
        // When the search fails the name is emptied.
        BOBanco banco;
        banco.setObBOSistema(&sistema());
        sistema().AbrirConexao(conexao);
        banco.ObVO().Cd_Banco = TextoNumerico::codigoInicial(texto("Cd_BancoContaAPagar").Text());
        banco.Consultar(false);
        nome.setText(banco.ObVO().Nm_Banco);
    } catch (...) {
        nome.setText(QString());
    }
    // Outside the try, so the connection is closed after a failed search too. A failure in closing
    // it is dropped, as the name has been settled by then.
    semPropagarFalha([&] { sistema().FecharConexao(conexao); });
}
