/*
 * Builds an editing screen for one record of fiscal printer totals, found by movement date and
 * printer, and prints the window itself as the report. The constructor lays out the controls and
 * twenty totalizer slots from tables, then Form_Load hands m_mapa the system object and opens the
 * editing with the user's rights. From then on the screen and m_mapa are the two holders of the
 * data: a handler copies the form into m_mapa, lets it work, and copies the result back when there
 * is one to show. Printing takes two stages: Imprimir opens a menu, and ImprimeFormulario,
 * published by name, chooses the printer and draws the form.
 */
#include "MapaResumoECF.h"

#include "BOSistema.h"
#include "CatalogoDeImpressoras.h"
#include "ComboBox.h"
#include "DialogoImpressora.h"
#include "EditingContext.h"
#include "FacadeForm.h"
#include "MaskEdBox.h"
#include "HandlerFailure.h"
#include "PopUpRelatorios.h"
#include "Relogio.h"
#include "cihGerenciamentoFormulario.h"

#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>

namespace {

using enum cihGerenciamentoFormulario::Andamento;

const char* const Nome = "MapaResumoECF";
// The search reports its failures under this source name; the build from the coupons and the
// printing report theirs under Nome.
const char* const Framework = "EdicaoDeFormularios";

constexpr int32_t CancelouImpressao = 32755;  // the print dialog's cancel, raised as an error
// Raised when the painter cannot start on the chosen printer.
constexpr int32_t ErroDeImpressora = 482;

// The layout assumes two columns of ten. A 21st slot would fall in a third column starting at 120
// + 2 * 5000 = 10120, beyond the frame's width of 10020.
constexpr int Slots = 20;
// Top of the first slot row in form coordinates. The frame, the button below it and the form's
// height are all derived from it, so moving the slots means changing this value alone.
constexpr int TopoDosSlots = 3180;
constexpr int AlturaDaLinha = 360;

// Tab indexes from 1, as the toolbar's commands start the focus there: the
// fields above the slots, then three per slot, then the button.
constexpr int PrimeiroSlot = 20;
// Slot i takes the indexes 20 + 3i to 22 + 3i, so the twentieth ends at 79 and the button gets 80.
// A new field above the slots needs PrimeiroSlot raised, since 1 to 19 are taken.
constexpr int IndiceDoBotao = PrimeiroSlot + 3 * Slots;

}  // namespace

MapaResumoECF::MapaResumoECF(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    // Labels take the index -1 and stay out of the focus order, while the entry fields and the
    // button count up from 1. Rectangles are left, top, width and height in twips.
    construirControles({
        {"lblDt_Movimento", TipoControle::Label, QStringLiteral("Data Movimento"), -1, {120, 120, 1400, 255}},
        {"Dt_Movimento", TipoControle::MaskEdBox, {}, 1, {120, 360, 1400, 315}, QStringLiteral("PKI")},
        {"lblNo_Impressora", TipoControle::Label, QStringLiteral("Impressora"), -1, {1640, 120, 1000, 255}},
        {"No_Impressora", TipoControle::TextBox, {}, 2, {1640, 360, 1000, 315}, QStringLiteral("PKI"), 3},
        {"cmdBuscarDadosPersistidos", TipoControle::CommandButton, {}, 3, {2760, 330, 450, 375}},
        // The first row's captions are as wide as their texts at the screen's font.
        {"lblQt_ContReducoes", TipoControle::Label, QStringLiteral("Contador Reduções"), -1, {3330, 120, 1800, 255}},
        {"Qt_ContReducoes", TipoControle::TextBox, {}, 4, {3330, 360, 1500, 315}, {}, 6},
        {"lblNo_ContadorReinicioDeOperacao", TipoControle::Label, QStringLiteral("Reinício Operação"), -1,
         {5250, 120, 1750, 255}},
        {"No_ContadorReinicioDeOperacao", TipoControle::TextBox, {}, 5, {5250, 360, 1500, 315}, {}, 6},
        {"lblNo_OrdemUsuario", TipoControle::Label, QStringLiteral("Ordem Usuário"), -1, {7120, 120, 1300, 255}},
        {"No_OrdemUsuario", TipoControle::TextBox, {}, 6, {7120, 360, 1100, 315}, {}, 4},
        {"lblDt_EmissaoReducaoZ", TipoControle::Label, QStringLiteral("Emissão Redução Z"), -1,
         {8440, 120, 1700, 255}},
        {"Dt_EmissaoReducaoZ", TipoControle::MaskEdBox, {}, 7, {8440, 360, 1700, 315}},

        {"lblNo_CupomFiscalInicial", TipoControle::Label, QStringLiteral("Cupom Inicial"), -1, {120, 780, 1400, 255}},
        {"No_CupomFiscalInicial", TipoControle::TextBox, {}, 8, {120, 1020, 1400, 315}, {}, 9},
        {"lblNo_CupomFiscalFinal", TipoControle::Label, QStringLiteral("Cupom Final"), -1, {1640, 780, 1400, 255}},
        {"No_CupomFiscalFinal", TipoControle::TextBox, {}, 9, {1640, 1020, 1400, 315}, {}, 9},
        {"lblQt_ContOperacoes", TipoControle::Label, QStringLiteral("Contador Operações"), -1,
         {3160, 780, 1700, 255}},
        {"Qt_ContOperacoes", TipoControle::TextBox, {}, 10, {3160, 1020, 1700, 315}, {}, 9},
        {"lblVl_GTotalInicial", TipoControle::Label, QStringLiteral("GT Inicial"), -1, {4980, 780, 2450, 255}},
        {"Vl_GTotalInicial", TipoControle::TextBox, {}, 11, {4980, 1020, 2450, 315}, {}, 22},
        {"lblVl_GTotalFinal", TipoControle::Label, QStringLiteral("GT Final"), -1, {7590, 780, 2450, 255}},
        {"Vl_GTotalFinal", TipoControle::TextBox, {}, 12, {7590, 1020, 2450, 315}, {}, 22},

        {"lblVl_Cancelamentos", TipoControle::Label, QStringLiteral("Cancelamentos"), -1, {120, 1440, 2300, 255}},
        {"Vl_Cancelamentos", TipoControle::TextBox, {}, 13, {120, 1680, 2300, 315}, {}, 18},
        {"lblVl_Descontos", TipoControle::Label, QStringLiteral("Descontos"), -1, {2600, 1440, 2300, 255}},
        {"Vl_Descontos", TipoControle::TextBox, {}, 14, {2600, 1680, 2300, 315}, {}, 18},
        {"lblVl_Acrescimos", TipoControle::Label, QStringLiteral("Acréscimos"), -1, {5080, 1440, 2300, 255}},
        {"Vl_Acrescimos", TipoControle::TextBox, {}, 15, {5080, 1680, 2300, 315}, {}, 18},
        {"lblVl_Servicos", TipoControle::Label, QStringLiteral("Serviços"), -1, {7560, 1440, 2480, 255}},
        {"Vl_Servicos", TipoControle::TextBox, {}, 16, {7560, 1680, 2480, 315}, {}, 18},

        {"lblVl_SubTrib", TipoControle::Label, QStringLiteral("Substituição Tributária"), -1,
         {120, 2100, 2300, 255}},
        {"Vl_SubTrib", TipoControle::TextBox, {}, 17, {120, 2340, 2300, 315}, {}, 18},
        {"lblVl_Isentas", TipoControle::Label, QStringLiteral("Isentas"), -1, {2600, 2100, 2300, 255}},
        {"Vl_Isentas", TipoControle::TextBox, {}, 18, {2600, 2340, 2300, 315}, {}, 18},
        {"lblVl_NaoIncidencia", TipoControle::Label, QStringLiteral("Não Incidência"), -1, {5080, 2100, 2300, 255}},
        {"Vl_NaoIncidencia", TipoControle::TextBox, {}, 19, {5080, 2340, 2300, 315}, {}, 18},
    });
    montarTotalizadores();
    construirControles({
        {"cmdConsultarValores", TipoControle::CommandButton, QStringLiteral("Consultar &Valores do Banco de dados"),
         IndiceDoBotao, {120, TopoDosSlots + 10 * AlturaDaLinha + 180, 3900, 375}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    // The height is 3180 + 3600 + 780 = 7560, which leaves 225 twips under the button. The size
    // has to be set before it is taken as the minimum below.
    definirTamanhoTwips(10200, TopoDosSlots + 10 * AlturaDaLinha + 780);
    // Its controls stand where the table puts them: the screen does not shrink.
    setMinimumSize(size());
    controle<MaskEdBox>("Dt_Movimento")->setMask(QStringLiteral("##/##/####"));
    // Unlike the movement's plain date, the emission of the reduction also carries hour and
    // minute.
    controle<MaskEdBox>("Dt_EmissaoReducaoZ")->setMask(QStringLiteral("##/##/#### ##:##"));
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    // The button has no caption, so the icon and the tooltip are what tell the user its purpose.
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    // Kept as a member because each change of editing state switches this button on or off; it
    // must be set before the first such change.
    m_consultarValores = controle<QPushButton>("cmdConsultarValores");
    ligar(buscar, &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &MapaResumoECF::cmdBuscarDadosPersistidos_Click);
    ligar(m_consultarValores, &QPushButton::clicked,
          "cmdConsultarValores_Click", &MapaResumoECF::cmdConsultarValores_Click);
    definirTitulo(QStringLiteral("Mapa Resumo ECF"));
    definirObjetoDeNegocio(m_mapa);
    // The string is the contract with whoever runs the member by name, so renaming the method does
    // not rename it. The lambda holds this screen's pointer and must not be run after the screen
    // is gone.
    publicarMembro(QStringLiteral("ImprimeFormulario"), [this] { ImprimeFormulario(); });
}

MapaResumoECF::~MapaResumoECF() = default;

// Twenty slots in two columns of ten, each its kind, rate and sales.
void MapaResumoECF::montarTotalizadores()
{
    // The frame comes first because the captions and slots name it as their parent and are placed
    // relative to it. Its top is 3180 - 480 = 2700, so a slot at 480 inside it lands on
    // TopoDosSlots.
    construirControles({
        {"fraTotalizadores", TipoControle::Frame, QStringLiteral("Totalizadores"), -1,
         {60, TopoDosSlots - 480, 10020, 10 * AlturaDaLinha + 600}},
    });
    for (int coluna = 0; coluna < 2; ++coluna) {
        const int esquerda = 120 + coluna * 5000;
        const QByteArray sufixo = QByteArray::number(coluna);
        // The names are temporaries that live until the end of this whole call expression. Moving
        // the table into a variable first would leave its name pointers dangling.
        construirControles({
            {QByteArray("lblTipo" + sufixo).constData(), TipoControle::Label, QStringLiteral("Tipo"), -1,
             {esquerda + 600, 240, 1000, 255}, {}, 0, "fraTotalizadores"},
            {QByteArray("lblAliquota" + sufixo).constData(), TipoControle::Label, QStringLiteral("Alíquota %"), -1,
             {esquerda + 1700, 240, 1000, 255}, {}, 0, "fraTotalizadores"},
            {QByteArray("lblVenda" + sufixo).constData(), TipoControle::Label, QStringLiteral("Venda"), -1,
             {esquerda + 2800, 240, 1900, 255}, {}, 0, "fraTotalizadores"},
        });
    }
    // For i = 12 the number is "13", the left edge 120 + 5000 = 5120, the top 480 + 2 * 360 = 1200
    // and the first index 20 + 36 = 56, so Tp_T13, Al_T13 and Vl_T13 get 56, 57 and 58.
    for (int i = 0; i < Slots; ++i) {
        const QByteArray numero = QByteArray::number(i + 1).rightJustified(2, '0');
        const int esquerda = 120 + (i / 10) * 5000;
        const int topo = 480 + (i % 10) * AlturaDaLinha;
        const int indice = PrimeiroSlot + 3 * i;
        construirControles({
            {QByteArray("lblT" + numero).constData(), TipoControle::Label, QStringLiteral("T") + QLatin1String(numero),
             -1, {esquerda, topo + 45, 500, 255}, {}, 0, "fraTotalizadores"},
            {QByteArray("Tp_T" + numero).constData(), TipoControle::ComboBox, {}, indice,
             {esquerda + 600, topo, 1000, 315}, {}, 0, "fraTotalizadores"},
            {QByteArray("Al_T" + numero).constData(), TipoControle::TextBox, {}, indice + 1,
             {esquerda + 1700, topo, 1000, 315}, {}, 8, "fraTotalizadores"},
            {QByteArray("Vl_T" + numero).constData(), TipoControle::TextBox, {}, indice + 2,
             {esquerda + 2800, topo, 1900, 315}, {}, 18, "fraTotalizadores"},
        });
        auto* tipo = controle<ComboBox>(QByteArray("Tp_T" + numero).constData());
        tipo->AddItem(QStringLiteral("ICMS"));
        // NewIndex refers to the item just added, so each setItemData has to follow its own
        // AddItem. The item data carries the enumeration's value, independent of the position in
        // the list.
        tipo->setItemData(tipo->NewIndex(), No_TotalizadorECFIcms);
        tipo->AddItem(QStringLiteral("ISS"));
        tipo->setItemData(tipo->NewIndex(), No_TotalizadorECFIss);
    }
}

bool MapaResumoECF::Form_Load()
{
    m_mapa.setObBOSistema(&EditingContext::ObBOSistema());
    // Insertion and alteration hang on the same right, so a user who may insert a map may also
    // alter one.
    DireitosDeEdicao direitos =
        DireitosDeEdicao::doUsuario("FlEFecDiario_C", "FlEFecDiario_I", "FlEFecDiario_I", "FlEFecDiario_E");
    // Printing does not depend on a user right here; it must be granted before iniciarEdicao
    // receives the rights.
    direitos.Ic_PermitirImpressao = true;
    return iniciarEdicao(direitos);
}

// The build from the coupons makes sense only while a map is edited.
void MapaResumoECF::mObcihGerenciamentoFormulario_MudouAndamento()
{
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    const int32_t andamento = ObcihGerenciamentoFormulario()->No_Andamento();
    m_consultarValores->setEnabled(andamento == Inclusao || andamento == Alteracao);
}

void MapaResumoECF::cmdBuscarDadosPersistidos_Click()
{
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_mapa); });
}

void MapaResumoECF::cmdConsultarValores_Click()
{
    // The order matters: the business object works from what was typed, and its result then
    // overwrites the fields. If the build fails, the last transfer is skipped and the screen keeps
    // the user's entries.
    HandlerFailure::guardar(Nome, "cmdConsultarValores_Click", [&] {
        FacadeForm::TransferirFormParaBO(*this, m_mapa);
        m_mapa.ObterDadosMapaResumo();
        FacadeForm::TransferirBOParaForm(*this, m_mapa);
    });
}

QString MapaResumoECF::Avisos()
{
    // The warnings concern what is on the screen now, so m_mapa is refreshed from it first;
    // calling this therefore changes m_mapa. A failure is passed on to the caller instead of being
    // reported here.
    return relancarComFonte(Nome, "Avisos", [&] {
        FacadeForm::TransferirFormParaBO(*this, m_mapa);
        return m_mapa.Avisos(Tp_EdicaoOmitido);
    });
}

void MapaResumoECF::Imprimir()
{
    // Nothing is printed at this point; the menu is given this screen to act on.
    relancarComFonte(Nome, "Imprimir", [&] {
        Relogio::atual().cederInterface();
        PopUpRelatorios::instancia().mostrar(QStringLiteral("mnuMapaResumoECF"), *this);
    });
}

// Each step that fails is reported and the next one goes on; a cancelled
// dialog prints nothing.
void MapaResumoECF::ImprimeFormulario()
{
    CatalogoDeImpressoras& catalogo = CatalogoDeImpressoras::atual();
    QString lembrada;
    // Each step gets a guard of its own. With one guard around all three, a cancelled dialog would
    // skip the last step and the remembered default printer would not be put back.
    const auto passo = [](auto&& corpo) { HandlerFailure::guardar(Nome, "ImprimeFormulario", corpo); };
    passo([&] { lembrada = catalogo.padrao(); });
    passo([&] { imprimirNaImpressoraEscolhida(); });
    passo([&] { catalogo.definirPadrao(lembrada); });
}

void MapaResumoECF::imprimirNaImpressoraEscolhida()
{
    const std::optional<ImpressoraDoSistema> escolhida = DialogoImpressora::escolher(this);
    // Cancelling leaves by the same road as a failure, before any printer object exists; the
    // caller's guard receives it.
    if (!escolhida)
        throw Erro(CancelouImpressao, QStringLiteral("Cancel was selected."));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPrinterName(escolhida->nome);
    // A print-to-file queue: its port names the file.
    if (escolhida->porta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        // A port such as "mapa.PDF" also matches, since case is ignored. Format, file and copies
        // must be settled before the painter begins.
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(escolhida->porta);
    }
    impressora.setCopyCount(1);
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw Erro(ErroDeImpressora, QStringLiteral("Printer error"));
    // The printable area, without the margins, in pixels at the printer's own resolution; it is
    // the unit the painter draws in.
    const QRect pagina = impressora.pageLayout().paintRectPixels(impressora.resolution());
    // The smaller ratio keeps the proportions and fits both sides. A form of 680 by 504 on an area
    // of 4800 by 6600 gives about 7.06 and 13.1, so 7.06 is used and the width is filled. The
    // double keeps the division from being cut to 7.
    const double escala = qMin(pagina.width() / double(width()), pagina.height() / double(height()));
    pintor.scale(escala, escala);
    // Draws the window with its child controls as they stand, so the paper shows the values
    // currently on the screen, saved or not.
    render(&pintor);
    pintor.end();
}
