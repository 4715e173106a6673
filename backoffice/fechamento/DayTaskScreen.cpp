/*
 * Base of the screens that run a day's numbered tasks and show each one as a grid row with a state
 * picture. The constructor receives the task table; reconstruir turns it into states in m_tarefas,
 * draws the rows and sizes the window. During a run, percorrerTarefas works through the tasks
 * itself, while acompanhar hooks the screen to a FechamentoDoDia that reports its steps. Both
 * change m_tarefas and then call AtualizarGrid, which redraws from it. A static flag shared by all
 * these screens marks that a day is being processed.
 */
#include "DayTaskScreen.h"

#include "BOAtividadeEconomica.h"
#include "BOSistema.h"
#include "Caminhos.h"
#include "FechamentoDoDia.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "ModuleVarnelo.h"
#include "ModuloDoPrograma.h"
#include "Relogio.h"
#include "Twips.h"
#include "VOAtividadeEconomica.h"
#include "VOSistema.h"

#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace {

// Sizes here are in twips and go through Twips::pixels for Qt calls that take pixels; at 96 dpi 15
// twips make a pixel, so 250 is about 17.
constexpr int AlturaDaLinha = 250;
constexpr int LarguraDaFigura = 250;
constexpr int LarguraDoTexto = 5600;
constexpr int LarguraDaJanela = 6300;
constexpr int MargemEsquerda = 60;
// The window frame's caption and borders, which the form's height counts.
constexpr int MolduraDaJanela = 450;

// The colour is in Windows order, blue in the high byte and red in the low one: 0x8080FF is full
// red with half green and blue.
struct FiguraDoEstado {
    const char* arquivo;
    int32_t corDoWindows;
};

// Pending, passed and failed; the colour stands in for a missing file.
const FiguraDoEstado Figuras[] = {
    {"\\Imagens\\amarelo.bmp", 0x80FFFF},
    {"\\Imagens\\verde.bmp", 0x80FF80},
    {"\\Imagens\\vermelho.bmp", 0x8080FF},
};

const QString NaoPermitido = QStringLiteral("Já existe um processamento diário em andamento, aguarde o seu término.");

}  // namespace

// Static, so a run in one screen also blocks the others through recusarSeOutroDiaRoda.
bool DayTaskScreen::s_diaEmAndamento = false;

// Clearing in the destructor frees the flag even when a run ends by an exception. It is a flag and
// not a counter: a nested guard would clear it while the outer run goes on.
DayTaskScreen::RunInProgress::RunInProgress() { s_diaEmAndamento = true; }
DayTaskScreen::RunInProgress::~RunInProgress() { s_diaEmAndamento = false; }

// Tasks are numbered from 1, so the vector has one slot more than entradas and slot 0 is not used.
// AbrirDia passes 2 and gets slots 0 to 2. Every numero in the table must fit, or the at() calls
// throw.
DayTaskScreen::DayTaskScreen(const char* nome, const QString& caption, QList<DefinicaoTarefa> tarefas,
                             int entradas, Medidas medidas, QWidget* pai)
    : Formulario(pai), m_definicoes(std::move(tarefas)), m_tarefas(static_cast<size_t>(entradas) + 1),
      m_medidas(medidas)
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(caption);
    // Designed to show every task of the table with its title row.
    const int alturaDesenhada = AlturaDaLinha * static_cast<int>(m_definicoes.size() + 1) + 60;
    // One task gives 250 * 2 + 60 = 560 twips. Without a cancel button dimensionar leaves this
    // height alone.
    construirControles({{"Grid", TipoControle::FlexGrid, {}, 0,
                         {MargemEsquerda, 60, LarguraDaFigura + LarguraDoTexto + 60, alturaDesenhada}}});
    m_grid = controle<FlexGrid>("Grid");
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The title row is a row of the grid like the others: the height rule counts it so.
    m_grid->horizontalHeader()->setFixedHeight(Twips::pixels(AlturaDaLinha));
    // The height rule leaves room for every row, and the grid is as wide as its columns.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setFocusPolicy(Qt::NoFocus);
    if (medidas.comCancelar) {
        // The top of 0 is provisional: dimensionar moves the button below the grid once the number
        // of rows is known.
        construirControles({{"cmdCancelar", TipoControle::CommandButton, QStringLiteral("&Cancelar"), 1,
                             {MargemEsquerda, 0, 1215, 375}}});
        m_cancelar = controle<QPushButton>("cmdCancelar");
        ligar(m_cancelar, &QPushButton::clicked, "cmdCancelar_Click", [this] { cmdCancelar_Click(); });
    }
    setSizeGripEnabled(false);
}

DayTaskScreen::~DayTaskScreen() = default;

// Turns whatever corpo raises into an Erro with this procedure's name added to its source. Nested
// calls add up: a failure in LimparGrid during Form_Load carries LimparGrid first and Form_Load
// after it.
template <class F>
void DayTaskScreen::procedimento(const char* nome, F&& corpo)
{
    try {
        corpo();
    } catch (...) {
        throw comFonte(QStringLiteral(", vexo.%1, ").arg(QLatin1String(nome)));
    }
}

Erro DayTaskScreen::comFonte(const QString& sufixo)
{
    Erro e = Erro::atual();
    e.acrescentarFonte(QStringLiteral(" -> ") + sufixo);
    return e;
}

void DayTaskScreen::recusarSeOutroDiaRoda()
{
    if (s_diaEmAndamento)
        throw Erro(ErroNumero::RegraDeNegocio, NaoPermitido);
}

void DayTaskScreen::LimparGrid()
{
    procedimento("LimparGrid", [&] {
        m_grid->clear();
        // The bar separates the columns: an untitled one for the picture, then Tarefa, aligned
        // left by the <.
        m_grid->setFormatString(QStringLiteral("|<Tarefa"));
        // Rows counts the title, so 1 leaves no task row.
        m_grid->setRows(1);
        m_grid->setCols(2);
        m_grid->setColWidth(0, LarguraDaFigura);
        m_grid->setColumnWidth(1, std::max(Twips::pixels(LarguraDoTexto), larguraDosTextos()));
        if (QTableWidgetItem* titulo = m_grid->horizontalHeaderItem(1))
            titulo->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The minimum is set before the default because the style's own minimum could otherwise
        // keep rows taller than the height rule assumes.
        m_grid->verticalHeader()->setMinimumSectionSize(Twips::pixels(AlturaDaLinha));
        m_grid->verticalHeader()->setDefaultSectionSize(Twips::pixels(AlturaDaLinha));
    });
}

void DayTaskScreen::CarregarTarefaNoGrid()
{
    procedimento("CarregarTarefaNoGrid", [&] {
        const bool combustivel = vendeCombustivel();
        // Starts again from zero, since each rebuild reloads the table and returns its tasks to
        // pending or not applicable.
        m_qtTarefas = 0;
        for (const DefinicaoTarefa& d : m_definicoes) {
            Tarefa& t = m_tarefas.at(static_cast<size_t>(d.numero));
            t.Ds_Tarefa = d.texto;
            t.No_Estado = (!d.soCombustivel || combustivel) ? EstadoTarefaPendente : EstadoTarefaNaoAplicavel;
            if (t.No_Estado == EstadoTarefaPendente)
                ++m_qtTarefas;
        }
    });
}

void DayTaskScreen::AtualizarGrid()
{
    procedimento("AtualizarGrid", [&] {
        // Rows includes the title, so a full grid of 3 tasks has 4 and is kept; a grid just
        // cleared has 1 and is cleared again before being filled.
        if (m_grid->Rows() < m_qtTarefas)
            LimparGrid();
        // Counts displayed rows, not task numbers: if task 2 of 3 does not apply, task 3 goes to
        // row 2.
        int linha = 0;
        for (size_t numero = 1; numero < m_tarefas.size(); ++numero) {
            const Tarefa& t = m_tarefas[numero];
            if (t.No_Estado == EstadoTarefaNaoAplicavel)
                continue;
            ++linha;
            // A row is added on the first pass only; later calls find it and change just its
            // state. The leading tab leaves the picture column empty.
            if (m_grid->Rows() <= linha)
                m_grid->AddItem(QStringLiteral("\t") + t.Ds_Tarefa);
            m_grid->setRow(linha);
            mostrarEstado(linha, t.No_Estado);
        }
        // Lets pending interface events run, so progress shows during a long run and a click on
        // cancel can be noticed between tasks.
        Relogio::atual().cederInterface();
    });
}

// A picture once in a cell stays: a missing file only colours the cell.
void DayTaskScreen::mostrarEstado(int linha, uint8_t estado)
{
    // States outside this range have no picture, and the check keeps the index into Figuras within
    // bounds. It relies on pending, passed and failed being consecutive and in the order of that
    // table.
    if (estado < EstadoTarefaPendente || estado > EstadoTarefaComErro)
        return;
    const FiguraDoEstado& figura = Figuras[estado - EstadoTarefaPendente];
    const QString arquivo =
        Caminhos::juntar(ModuleVarnelo::ObBOSistema().ObVO().Ds_PathArquivos, QLatin1String(figura.arquivo));
    if (!QFile::exists(arquivo)) {
        m_grid->item(linha - 1, 0)->setBackground(ModuloDoPrograma::corDoWindows(figura.corDoWindows));
        return;
    }
    // Row numbers here count the title, which the Qt table keeps in its header, so linha 1 is
    // table row 0. A label already in the cell is reused; a new one belongs to the table after
    // setCellWidget.
    auto* celula = qobject_cast<QLabel*>(m_grid->cellWidget(linha - 1, 0));
    if (!celula) {
        celula = new QLabel;
        celula->setAlignment(Qt::AlignCenter);
        m_grid->setCellWidget(linha - 1, 0, celula);
    }
    celula->setPixmap(QPixmap(arquivo));
}

// The widest task text at the grid's font, with the cell's margins.
int DayTaskScreen::larguraDosTextos() const
{
    // Allows on each side the style's focus margin plus one pixel, and two pixels more: a margin
    // of 2 gives 2 * 3 + 2 = 8.
    const int margens = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1) + 2;
    int largura = 0;
    for (const DefinicaoTarefa& d : m_definicoes)
        largura = std::max(largura, m_grid->fontMetrics().horizontalAdvance(d.texto) + margens);
    return largura;
}

// The height rule's sizes, widened and deepened where the screen's fonts
// need more: every task text and the cancel button shown whole.
void DayTaskScreen::dimensionar()
{
    // Rows includes the title. AbrirDia, with one task and 600 beyond the rows, gets 500 + 600 =
    // 1100, of which 650 remain after the window frame.
    const int linhas = AlturaDaLinha * m_grid->Rows();
    m_altura = linhas + m_medidas.alemDasLinhas;
    m_grid->setFixedWidth(m_grid->columnWidth(0) + m_grid->columnWidth(1) + 2 * m_grid->frameWidth());
    if (m_medidas.comCancelar) {
        const int alturaDaGrade = linhas + 200;
        m_grid->setFixedHeight(Twips::pixels(alturaDaGrade));
        // Grows the button where its text needs it and never shrinks it below its present size.
        m_cancelar->setFixedSize(m_cancelar->size().expandedTo(m_cancelar->sizeHint()));
        m_cancelar->move(m_cancelar->x(), Twips::pixels(60 + alturaDaGrade + 50));
        // Passes on, in twips, the same top as the button's: with two tasks the grid is 950 high
        // and this is 1060.
        posicionarAbaixoDaGrade(60 + alturaDaGrade + 50);
    }
    // Measured only after the grid and button are placed, as it decides the smallest window that
    // shows them whole. QRect's right and bottom are the last pixel inside, hence the + 1 below.
    const QRect conteudo = childrenRect();
    const int margem = Twips::pixels(MargemEsquerda);
    setFixedSize(std::max(Twips::pixels(LarguraDaJanela), conteudo.right() + 1 + margem),
                 std::max(Twips::pixels(m_altura - MolduraDaJanela), conteudo.bottom() + 1 + margem));
}

// The order matters: old rows go first, states are loaded before they are drawn, and the sizes
// come last because they depend on the rows and column widths.
void DayTaskScreen::reconstruir()
{
    LimparGrid();
    CarregarTarefaNoGrid();
    AtualizarGrid();
    dimensionar();
}

bool DayTaskScreen::Form_Load()
{
    procedimento("Form_Load", [&] { reconstruir(); });
    return true;
}

void DayTaskScreen::Form_Paint()
{
    procedimento("Form_Paint", [&] {
        Relogio::atual().cederInterface();
        m_grid->viewport()->update();
        Relogio::atual().cederInterface();
    });
}

// Qt lets no events run inside a paint event: the form's paint steps run
// when it is shown.
void DayTaskScreen::showEvent(QShowEvent* e)
{
    Formulario::showEvent(e);
    Form_Paint();
}

void DayTaskScreen::changeEvent(QEvent* e)
{
    Formulario::changeEvent(e);
    // ActivationChange also arrives when the window loses activation, so isActiveWindow picks the
    // gain. The guard handles what Form_Activate raises, since exceptions must not pass through
    // Qt's event dispatch.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        HandlerFailure::guardar(objectName().toLatin1().constData(), "Form_Activate", [&] { Form_Activate(); });
}

bool DayTaskScreen::vendeCombustivel() const
{
    return ModuleVarnelo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis;
}

void DayTaskScreen::marcarEstado(int numero, EstadoTarefaEnum estado)
{
    m_tarefas.at(static_cast<size_t>(numero)).No_Estado = estado;
}

// A pass changes only the state. Each failure adds the task's name and its text to the day's
// result, with a blank line between failures.
void DayTaskScreen::marcar(int numero, bool passou, const QString& textoDaTarefa, QString& Ds_ResultadoDoDia)
{
    marcarEstado(numero, passou ? EstadoTarefaConcluida : EstadoTarefaComErro);
    if (passou)
        return;
    if (!Ds_ResultadoDoDia.isEmpty())
        Ds_ResultadoDoDia += QStringLiteral("\r\n\r\n");
    Ds_ResultadoDoDia +=
        QStringLiteral("Erro no procedimento que ") + tarefa(numero).Ds_Tarefa + QStringLiteral("\r\n") + textoDaTarefa;
}

void DayTaskScreen::setCaptionDoDia(const QString& inicio, const QDateTime& Dt_Dia)
{
    setWindowTitle(inicio + FormatoBR::data(Dt_Dia, QStringLiteral("dd/mm/yyyy")));
}

// Starts at No_TarefaAtual, which the caller must set first: AbrirDia sets 1 and asks for 2
// passes, so numbers 1 and 2 are visited. A failed task does not stop the later ones, but the
// result stays false.
bool DayTaskScreen::percorrerTarefas(int passes, QString& Ds_ResultadoDoDia, QString& Ds_Resultado,
                                     const Trabalho& trabalho)
{
    bool resultado = true;
    for (int passe = 0; passe < passes; ++passe) {
        const int numero = No_TarefaAtual;
        QString texto;
        // The bound is tested before aplicavel looks at the task. A number that does not run still
        // uses up a pass and leaves the result untouched.
        const bool roda = numero < static_cast<int>(m_tarefas.size()) && aplicavel(numero);
        const bool passou = roda && trabalho(numero, texto);
        // A cancel during the work returns at once, leaving the task's state, the result text and
        // No_TarefaAtual as they were.
        if (cancelado())
            return false;
        if (roda) {
            marcar(numero, passou, texto, Ds_ResultadoDoDia);
            resultado = resultado && passou;
            // Copied after each task, so the caller's text is current even if a later task is
            // cancelled or raises.
            Ds_Resultado = Ds_ResultadoDoDia;
            AtualizarGrid();
        }
        ++No_TarefaAtual;
    }
    return resultado;
}

// The callbacks keep this and a reference to Ds_Resultado, so the screen and the caller's string
// must outlive their use by fechamento. After a cancel they stop changing the screen, and
// deveParar tells the run so.
void DayTaskScreen::acompanhar(FechamentoDoDia& fechamento, QString& Ds_Resultado)
{
    fechamento.aoIniciarPasso = [this](int numero) {
        if (!cancelado())
            No_TarefaAtual = numero;
    };
    fechamento.aoTerminarPasso = [this, &Ds_Resultado](const RelatoDoPasso& relato) {
        if (cancelado() || relato.desfecho == DesfechoDoPasso::NaoSeAplica)
            return;
        marcarEstado(relato.numero,
                     relato.desfecho == DesfechoDoPasso::Passou ? EstadoTarefaConcluida : EstadoTarefaComErro);
        // Replaces the text instead of adding to it as marcar does.
        Ds_Resultado = relato.Ds_Resultado;
        AtualizarGrid();
    };
    fechamento.deveParar = [this] { return cancelado(); };
}

// Steps marked soFechamento are dropped when comFechamento is false. The others keep their
// numbers, so the list can have gaps and entradas must cover the highest number, not the count.
QList<DayTaskScreen::DefinicaoTarefa> DayTaskScreen::tarefasDoFechamento(bool comFechamento)
{
    QList<DefinicaoTarefa> tarefas;
    for (const PassoDoFechamento& p : FechamentoDoDia::passos())
        if (comFechamento || !p.soFechamento)
            tarefas.append({p.numero, p.texto, p.soCombustivel});
    return tarefas;
}
