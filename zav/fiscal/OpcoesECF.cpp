/*
 * Runs the options dialog for fiscal readings: it lays out the rows, keeps options and fields in
 * step through signals, validates on OK and hands the answers out through getters. Three edit
 * types, set by the caller, decide which rows are enabled and which answers validation insists on.
 * A hidden option button in the same exclusive group as the two filters holds the cancelled state,
 * so setting it also clears the filter choice. Loading starts as cancelled, and a valid OK or a
 * cancel hides the form and writes the final state for the caller to read.
 */
#include "OpcoesECF.h"

#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Data.h"
#include "DialogosComuns.h"
#include "LoadCombo.h"
#include "OptionButton.h"
#include "Relogio.h"
#include "TextBox.h"
#include "Twips.h"
#include "Variant.h"
#include "Vexo.h"

#include <QFileInfo>
#include <QPushButton>

namespace {

constexpr int Largura = 8400;
constexpr int AlturaComImpressora = 3450;
// The two heights differ by exactly the printer row's 550 twips, so a change to one of the three
// values needs the others to follow.
constexpr int AlturaSemImpressora = 2900;
// The rows below the printer's move up by its height when it is left out.
constexpr int AlturaDaLinhaDaImpressora = 550;

// "Arquivo Texto|*.txt|Todos|*.*" as Qt's file dialog takes it.
QString filtroDoQt(const QString& filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList tipos;
    // Parts are taken in pairs, so a last name without a pattern is dropped, and an empty filter
    // gives an empty result.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        tipos << partes[i] + QStringLiteral(" (") + partes[i + 1] + QLatin1Char(')');
    return tipos.join(QStringLiteral(";;"));
}

}  // namespace

// Both references are kept for loading the printer list later, so the two objects must outlive the
// form.
OpcoesECF::OpcoesECF(VOSistema& sistema, GravadorDeLogDeErros& gravador, QWidget* pai)
    : FormularioDoPontoDeVenda("OpcoesECF", pai), m_sistema(sistema), m_gravador(gravador)
{
    setWindowTitle(QStringLiteral("Opções ECF"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    using T = TipoControle;
    construirControles({
        {"Lbl(6)", T::Label, QStringLiteral("ECF"), -1, QRect(120, 300, 1000, 195)},
        {"No_Impressora", T::ComboBox, {}, 0, QRect(1200, 200, 5400, 315)},
        {"Lbl(5)", T::Label, QStringLiteral("Filtro"), -1, QRect(120, 720, 1000, 195)},
        {"OptCOO", T::OptionButton, QStringLiteral("Por COO"), 1, QRect(1200, 720, 2200, 255)},
        {"OptData", T::OptionButton, QStringLiteral("Por Data "), 4, QRect(3600, 720, 2200, 255)},
        {"FraCOO", T::Frame, {}, -1, QRect(1200, 960, 2300, 1100)},
        {"LblCOOInicial", T::Label, QStringLiteral("COO Inicial"), -1, QRect(120, 240, 1000, 195), {}, 0, "FraCOO"},
        {"No_COOInicial", T::TextBox, {}, 2, QRect(1150, 200, 1000, 315), {}, 0, "FraCOO"},
        {"LblCOOFinal", T::Label, QStringLiteral("COO Final"), -1, QRect(120, 640, 1000, 195), {}, 0, "FraCOO"},
        {"No_COOFinal", T::TextBox, {}, 3, QRect(1150, 600, 1000, 315), {}, 0, "FraCOO"},
        {"FraData", T::Frame, {}, -1, QRect(3600, 960, 3000, 1100)},
        {"LblDtInicial", T::Label, QStringLiteral("Data Inicial"), -1, QRect(120, 240, 1000, 195), {}, 0, "FraData"},
        {"Dt_Inicial", T::DTPicker, {}, 5, QRect(1200, 200, 1650, 315), {}, 0, "FraData"},
        {"LblDtFinal", T::Label, QStringLiteral("Data Final"), -1, QRect(120, 640, 1000, 195), {}, 0, "FraData"},
        {"Dt_Final", T::DTPicker, {}, 6, QRect(1200, 600, 1650, 315), {}, 0, "FraData"},
        {"Lbl(7)", T::Label, QStringLiteral("Gerar Arquivo"), -1, QRect(120, 2280, 1300, 195)},
        {"Ic_GerarArquivo", T::CheckBox, {}, 7, QRect(1440, 2280, 255, 255)},
        {"Lbl(4)", T::Label, QStringLiteral("Destino"), -1, QRect(120, 2685, 1000, 195)},
        {"Nm_CaminhoEArquivo", T::TextBox, {}, 8, QRect(1200, 2580, 5400, 315)},
        {"cmdBuscarArquivo", T::CommandButton, QStringLiteral("..."), 9, QRect(6660, 2580, 400, 315)},
        {"OKButton", T::CommandButton, QStringLiteral("OK"), 10, QRect(7080, 120, 1215, 375)},
        {"CancelButton", T::CommandButton, QStringLiteral("Cancelar"), 11, QRect(7080, 600, 1215, 375)},
        {"Fl_Cancelado", T::OptionButton, QStringLiteral("Cancelado"), -1, QRect(7080, 1080, 1215, 255)},
        {"ShapeFoco", T::ShapeFoco},
    });
    // These pointers must be set before posicionarLinhas and ligarEventos, which use them without
    // a null check.
    m_listaImpressoras = controle<ComboBox>("No_Impressora");
    m_cancelado = controle<OptionButton>("Fl_Cancelado");
    m_porCOO = controle<OptionButton>("OptCOO");
    m_porData = controle<OptionButton>("OptData");
    m_cooInicial = controle<TextBox>("No_COOInicial");
    m_cooFinal = controle<TextBox>("No_COOFinal");
    m_dataInicial = controle<DTPicker>("Dt_Inicial");
    m_dataFinal = controle<DTPicker>("Dt_Final");
    m_gerarArquivo = controle<CheckBox>("Ic_GerarArquivo");
    m_arquivo = controle<TextBox>("Nm_CaminhoEArquivo");
    m_cancelado->hide();
    posicionarLinhas();
    ligarEventos();
    seguirFoco();
}

void OpcoesECF::ligarEventos()
{
    connect(m_porCOO, &OptionButton::Click, this, [this] { m_cooInicial->setFocus(); });
    connect(m_porData, &OptionButton::Click, this, [this] { m_dataInicial->setFocus(); });
    // An edit in either COO field chooses the COO filter, so the user need not click the option
    // first; the date fields do the same for theirs.
    for (TextBox* coo : {m_cooInicial, m_cooFinal})
        connect(coo, &QLineEdit::textChanged, this, [this] { escolher(*m_porCOO); });
    for (DTPicker* data : {m_dataInicial, m_dataFinal})
        connect(data, &QDateTimeEdit::dateTimeChanged, this, [this] { escolher(*m_porData); });
    // The tick follows the path: text with something besides spaces sets it to 1, blank text sets
    // it back to 0.
    connect(m_arquivo, &QLineEdit::textChanged, this,
            [this](const QString& texto) { m_gerarArquivo->setValue(texto.trimmed().isEmpty() ? 0 : 1); });
    connect(m_gerarArquivo, &QAbstractButton::clicked, this,
            [this] { controle<QPushButton>("cmdBuscarArquivo")->setFocus(); });
    connect(controle<QPushButton>("cmdBuscarArquivo"), &QPushButton::clicked, this,
            [this] { protegido("cmdBuscarArquivo_Click", [this] { cmdBuscarArquivo_Click(); }); });
    connect(controle<QPushButton>("OKButton"), &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(controle<QPushButton>("CancelButton"), &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

// A value typed under a filter chooses it, as a click on the option would.
void OpcoesECF::escolher(OptionButton& opcao)
{
    // Set only when not yet chosen, so further keystrokes under the same filter leave the option
    // alone.
    if (!opcao.Value())
        opcao.setValue(true);
}

void OpcoesECF::setTipoEdicaoImpressora(int tipo)
{
    m_impressora = tipo;
    posicionarLinhas();
}

void OpcoesECF::setTipoEdicaoFiltro(int tipo)
{
    m_filtro = tipo;
    // Types 1 and 2 look the same here; only validar tells them apart. Disabling a frame also
    // disables the fields inside it.
    for (const char* nome : {"OptCOO", "OptData", "FraCOO", "FraData"})
        controle<QWidget>(nome)->setEnabled(tipo != 0);
}

void OpcoesECF::setTipoEdicaoCaminhoArquivo(int tipo)
{
    m_caminho = tipo;
    // As with the filter, 1 and 2 both enable the row, and the demand for a file comes in validar.
    for (const char* nome : {"Ic_GerarArquivo", "Nm_CaminhoEArquivo", "cmdBuscarArquivo"})
        controle<QWidget>(nome)->setEnabled(tipo != 0);
}

// Without the printer row its controls sit above the top edge and the rows
// below take its place; the buttons stay where they are.
void OpcoesECF::posicionarLinhas()
{
    const bool comImpressora = m_impressora != 0;
    // With the row left out, the list at 200 twips goes to -350 and, being 315 tall, ends at -35,
    // above the top edge. The filter label goes from 720 to 170.
    const int deslocamento = comImpressora ? 0 : -Twips::pixels(AlturaDaLinhaDaImpressora);
    for (QWidget* w : Controles()) {
        // Fields inside the frames are skipped because they move with their frame; shifting them
        // as well would displace them twice.
        if (w->parentWidget() != this || w == m_cancelado || w == controle<QWidget>("OKButton")
            || w == controle<QWidget>("CancelButton"))
            continue;
        // The first pass stores each control's original top, and every move starts from it.
        // Without that, repeated calls with type 0 would push the rows up by another 550 twips
        // each time.
        QVariant base = w->property("topoBase");
        if (!base.isValid()) {
            base = w->y();
            w->setProperty("topoBase", base);
        }
        w->move(w->x(), base.toInt() + deslocamento);
    }
    m_listaImpressoras->setEnabled(comImpressora);
    definirTamanhoTwips(Largura, comImpressora ? AlturaComImpressora : AlturaSemImpressora);
}

bool OpcoesECF::Form_Load()
{
    // The time is removed so that both ends of the range start at the same moment and OK compares
    // days.
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    m_dataInicial->setValue(hoje);
    m_dataFinal->setValue(hoje);
    // This must follow the two dates: a changed date fires the handler that chooses the date
    // filter, and setting the marker clears that choice again.
    marcarCancelado(true);
    LoadCombo::CarregaComboBox(m_sistema, m_gravador, *m_listaImpressoras);
    return true;
}

// Closed from its title bar it answers as cancelled.
void OpcoesECF::Form_Unload(bool&)
{
    marcarCancelado(true);
}

void OpcoesECF::Form_KeyPress(int& KeyAscii)
{
    caminhar(KeyAscii);
}

// The marker shares its group with the two filters: set, it clears them.
void OpcoesECF::marcarCancelado(bool cancelado)
{
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is off while
    // the marker is cleared. It stays on while the marker is set, which is what unchecks the
    // filters.
    m_cancelado->setAutoExclusive(cancelado);
    m_cancelado->setChecked(cancelado);
    m_cancelado->setAutoExclusive(true);
}

bool OpcoesECF::Fl_Cancelado() const
{
    // Meaningful once the form has hidden: choosing a filter already unchecks the marker through
    // the group, and Cancel or unload sets it again.
    return m_cancelado->isChecked();
}

bool OpcoesECF::PorCOO() const
{
    return m_porCOO->Value();
}

bool OpcoesECF::PorData() const
{
    return m_porData->Value();
}

int32_t OpcoesECF::No_COOInicial() const
{
    // The text is checked as a number only when the COO filter is chosen, so callers should look
    // at PorCOO before using the range.
    return Variant(m_cooInicial->Text()).paraLong();
}

int32_t OpcoesECF::No_COOFinal() const
{
    return Variant(m_cooFinal->Text()).paraLong();
}

QDateTime OpcoesECF::Dt_Inicial() const
{
    return m_dataInicial->Value();
}

QDateTime OpcoesECF::Dt_Final() const
{
    return m_dataFinal->Value();
}

QString OpcoesECF::Nm_CaminhoEArquivo() const
{
    return m_arquivo->Text();
}

uint8_t OpcoesECF::No_Impressora() const
{
    const int indice = m_listaImpressoras->ListIndex();
    // No selection gives 0, the same value validar takes as no printer. The cast keeps only eight
    // bits, so codes must lie between 0 and 255.
    return indice < 0 ? 0 : uint8_t(m_listaImpressoras->ItemData(indice));
}

// The name the save dialog holds when it closes, cancelled or not; a file
// name without an extension is a text file, whatever dots its folders hold.
void OpcoesECF::cmdBuscarArquivo_Click()
{
    m_gerarArquivo->setValue(1);
    QString nome = DialogosComuns::salvarArquivo(this, QStringLiteral("Arquivo"), filtroDoQt(m_filtroDeArquivos), {});
    // Only the last path part is searched for a dot: "C:/dados.v1/leitura" gains ".txt",
    // "leitura.dat" is kept, and a blank name stays blank.
    if (!QFileInfo(nome).fileName().contains(QLatin1Char('.')) && !nome.trimmed().isEmpty())
        nome += QStringLiteral(".txt");
    // Changed text goes through the textChanged handler, which settles the tick again: a blank
    // name in place of an old one clears it.
    m_arquivo->setText(nome);
}

void OpcoesECF::OKButton_Click()
{
    if (!validar())
        return;
    hide();
    // A modal caller resumes only after this handler returns, so it sees the marker even though it
    // is written after hide. The chosen filter is kept, because clearing the marker does not touch
    // the group.
    marcarCancelado(false);
}

void OpcoesECF::CancelButton_Click()
{
    hide();
    marcarCancelado(true);
}

bool OpcoesECF::recusar(const QString& mensagem, QWidget* foco)
{
    CaixaMensagem::atual().mostrar(mensagem, Vexo::TituloAplicacao, vbOKOnly, vbExclamation);
    // Some refusals pass null and leave the focus where it is. The false result lets validar show
    // the message and return in one statement.
    if (foco)
        foco->setFocus();
    return false;
}

bool OpcoesECF::validar()
{
    if (PorCOO()) {
        // The text is tested before the range is compared, so the conversions below work on
        // numeric text.
        if (!Variant(m_cooInicial->Text()).ehNumerico() || m_cooInicial->Text().trimmed().isEmpty())
            return recusar(QStringLiteral("Informe um número no campo 'COO Inicial'"), m_cooInicial);
        if (!Variant(m_cooFinal->Text()).ehNumerico() || m_cooFinal->Text().trimmed().isEmpty())
            return recusar(QStringLiteral("Informe um número no campo 'COO Final'"), m_cooFinal);
        // Equal ends are accepted: 100 to 100 reads a single coupon, while 200 to 100 is refused.
        if (No_COOFinal() < No_COOInicial())
            return recusar(QStringLiteral("'COO Inicial' maior que 'COO Final'"), m_cooInicial);
    } else if (PorData()) {
        // A date that is not accepted stops the OK without a message from this method.
        if (!m_dataInicial->dataAceita() || !m_dataFinal->dataAceita())
            return false;
        if (Dt_Final() < Dt_Inicial())
            return recusar(QStringLiteral("'Data Inicial' maior que 'Data Final'"), m_dataInicial);
    }
    // This applies whatever the file's edit type: once the tick is on, a path is needed.
    if (m_gerarArquivo->Value() == 1 && m_arquivo->Text().trimmed().isEmpty())
        return recusar(QStringLiteral("É obrigatório informar caminho e nome do arquivo"), m_arquivo);
    if (m_impressora == 2 && No_Impressora() == 0)
        return recusar(QStringLiteral("É obrigatório selecionar o ECF"), m_listaImpressoras);
    if (m_filtro == 2) {
        if (!PorCOO() && !PorData())
            return recusar(QStringLiteral("É obrigatório selecionar o Filtro"), nullptr);
        // Zero is refused only when the filter is required; with type 1, a range of 0 to 0 passes.
        if (PorCOO() && No_COOInicial() == 0)
            return recusar(QStringLiteral("É obrigatório selecionar o 'COO Inicial'"), nullptr);
        if (PorCOO() && No_COOFinal() == 0)
            return recusar(QStringLiteral("É obrigatório selecionar o 'COO Final'"), nullptr);
    }
    // Together with the earlier path check, a required file leaves here both ticked and named.
    if (m_caminho == 2 && m_gerarArquivo->Value() != 1)
        return recusar(QStringLiteral("É obrigatório gerar arquivo, informe nome e caminho."), nullptr);
    return true;
}
