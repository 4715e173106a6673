/*
 * Builds numbered tiles once, then on each full run reads the pending dispensings and the pump
 * rows and updates the existing widgets in place. Timer ticks, window activation and the filter
 * box all lead to Timer_Timer, which refreshes the list first and the tiles second. Controls are
 * found again by object name, so the names given while building tie setup to refresh. The timer is
 * stopped before the modal write-off and started again after it. Handler failures reach the error
 * log through protegido or repetindo.
 */
#include "Bombas.h"

#include "BOAbastecimentos.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "CheckBox.h"
#include "Erro.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "MesclaDePendentes.h"
#include "Recordset.h"
#include "Relogio.h"
#include "Timer.h"
#include "Twips.h"
#include "VOUsuario.h"
#include "Variant.h"
#include "Vexo.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// The base class keeps only this pointer, not a copy, so the text must outlive the window; a
// string literal does.
const char* const Nome = "Bombas";

constexpr int TeclaEnter = 13;
// Counted on top of the first run: a step that keeps failing runs four times in all.
constexpr int TentativasExtras = 3;
constexpr int EsperaEntreTentativas = 100;

// Tiles: five a row, numbered from the top left.
constexpr int LarguraDoTile = 1500;
constexpr int AlturaDoTile = 870;
// In twips, with i counted from 1: tile 7 falls in column 1 of row 1, so x is 645 + 1500 = 2145
// and y is 510 + 870 = 1380.
QRect lugarDoTile(int i)
{
    return {645 + LarguraDoTile * ((i - 1) % 5), 510 + AlturaDoTile * ((i - 1) / 5), LarguraDoTile, AlturaDoTile};
}

// The status frame's height by the number of pump rows; 0 keeps it.
int alturaDoEstado(int bombas)
{
    // A single pump row, none, or more rows than there are tiles leaves the height as it stands.
    if (bombas < 2 || bombas > Bombas::Tiles)
        return 0;
    // Up to five pumps need one row of tiles, 1370; twelve need three, 1370 + 870 * 2 = 3110.
    return 1370 + AlturaDoTile * ((bombas - 1) / 5);
}
// Used only for the first layout, where the lower frame starts at 3885 + 250 = 4135; dimensionar
// recomputes that from the frame's current height.
constexpr int AlturaDoEstadoDesenhada = 3885;

struct Estado {
    const char* letra;
    const char* texto;
    QColor cor;
};
// Matched by the exact letter, with no default entry.
const Estado estados[] = {
    {"L", "Livre", QColor(0, 192, 0)},         {"P", "Pronta", QColor(0, 192, 0)},
    {"F", "Falha", QColor(0, 0, 192)},         {"C", "Concluido", QColor(255, 128, 0)},
    {"A", "Abastecendo", QColor(255, 255, 0)}, {"B", "Bloqueada", QColor(255, 0, 0)},
    {"E", "Espera", QColor(0, 0, 192)},
};

// Gives names such as "Picture1(7)". Building and lookup both go through here, so the two stay in
// step.
QString nome(const char* controle, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(controle)).arg(i);
}

// A child widget does not fill its background from its own palette by default, so the colour would
// not show without the auto-fill flag.
void pintarFundo(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A fuel pump drawn in outline: body, display and hose.
QPixmap desenhoDaBomba()
{
    // The size comes from twips but the strokes below are in pixels and reach x 27 and y 30; at 15
    // twips per pixel the picture is 32 pixels square and holds them.
    QPixmap figura(Twips::pixels(480), Twips::pixels(480));
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::lightGray);
    p.drawRect(6, 4, 16, 26);
    p.setBrush(Qt::white);
    p.drawRect(9, 7, 10, 7);
    p.setBrush(Qt::NoBrush);
    p.drawLine(22, 10, 27, 14);
    p.drawLine(27, 14, 27, 26);
    return figura;
}

// One tab-separated grid line. The field order must match the captions set in Form_Load, the key
// column used by Mescla and the column numbers in ChamarTelaBaixaRapida.
QString celulas(const db::Recordset& rs)
{
    const auto v = [&rs](const char* campo) { return rs.valor(QLatin1String(campo)); };
    return QStringList{
        v("Cd_Bomba").paraString(),
        v("Cd_Abastecimento").paraString(),
        v("No_Contador").paraString(),
        v("Dt_Termino").paraString(),
        FormatoBR::numero(v("Qt_Litros").paraDouble(), QStringLiteral("#,##0.000")),
        FormatoBR::numero(v("Vl_Preco").paraDouble(), QStringLiteral("#,##0.000")),
        FormatoBR::numero(v("Vl_Total").paraCurrency(), QStringLiteral("###,###,##0.00")),
        v("Cd_Funcionario").paraString(),
    }
        .join(QLatin1Char('\t'));
}

}  // namespace

// The grid's data rows as the merge counts them: grid row k + 1.
class Bombas::Mescla : public MesclaDePendentes {
public:
    explicit Mescla(FlexGrid& grade) : m_grade(grade) {}

protected:
    // Grid row 0 holds the captions, so a grid with one row counts as empty.
    int linhas() const override { return m_grade.Rows() - 1; }
    QString chave(int linha) const override { return m_grade.TextMatrix(linha + 1, 1); }
    void inserir(int linha, const db::Recordset& rs) override { m_grade.AddItem(celulas(rs), linha + 1); }
    // This overwrites the sequence number, which is the line's key; the merge later finds the line
    // by the mark and removes it.
    void marcar(int linha) override { m_grade.setTextMatrix(linha + 1, 1, Baixado); }
    void remover(int linha) override { m_grade.RemoveItem(linha + 1); }

private:
    FlexGrid& m_grade;
};

Bombas::Bombas(Ligacoes ligacoes, QWidget* pai)
    : FormularioDoPontoDeVenda(Nome, pai), m_ligacoes(std::move(ligacoes))
{
    setWindowTitle(QStringLiteral("Bombas"));
    construirControles({
        {"Frame1(0)", TipoControle::Frame, QStringLiteral("Estado das bombas"), -1,
         QRect(500, 100, 7800, AlturaDoEstadoDesenhada)},
        {"Frame1(1)", TipoControle::Frame, QStringLiteral("Abastecimentos pendentes"), -1,
         QRect(495, AlturaDoEstadoDesenhada + 250, 7800, 7200 - AlturaDoEstadoDesenhada - 250)},
        {"MSFlexGrid1", TipoControle::FlexGrid, {}, 0,
         QRect(180, 270, 7440, 7200 - AlturaDoEstadoDesenhada - 250 - 450), {}, 0, "Frame1(1)"},
        {"Fl_MostrarTodasPendencias", TipoControle::CheckBox, QStringLiteral("Mostrar somente pendencias de: "), 1,
         QRect(495, 7250, 7800, 240)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    m_estado = controle<QGroupBox>("Frame1(0)");
    m_pendentes = controle<QGroupBox>("Frame1(1)");
    m_grade = controle<FlexGrid>("MSFlexGrid1");
    m_filtro = controle<CheckBox>("Fl_MostrarTodasPendencias");
    m_grade->setWordWrap(false);
    controle<QWidget>("ShapeFoco")->hide();
    for (int i = 1; i <= Tiles; ++i)
        construirTile(i);
    m_timer = new Timer(this, "Timer");
    m_timer->setInterval(2000);
    connect(m_timer, &Timer::Disparou, this, &Bombas::Timer_Timer);
    connect(m_filtro, &CheckBox::Click, this, &Bombas::Fl_MostrarTodasPendencias_Click);
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, &Bombas::ChamarTelaBaixaRapida);
    definirTamanhoTwips(9060, 8115);
}

Bombas::~Bombas() = default;

void Bombas::construirTile(int i)
{
    // The tile is a child of the window, not of the status frame, so its position is in window
    // coordinates.
    auto* quadro = new QFrame(this);
    quadro->setObjectName(nome("Picture1", i));
    quadro->setGeometry(Twips::retangulo(lugarDoTile(i).x(), lugarDoTile(i).y(), LarguraDoTile, AlturaDoTile));
    // Created before the picture and the labels, so they are stacked above it. It leaves a rim of
    // 35 twips on each side, where the state colour painted on the outer frame shows.
    auto* painel = new QFrame(quadro);
    painel->setObjectName(nome("Shape", i));
    painel->setGeometry(Twips::retangulo(35, 35, 1430, 800));
    auto* figura = new QLabel(quadro);
    figura->setObjectName(nome("Image1", i));
    figura->setGeometry(Twips::retangulo(585, 100, 480, 480));
    figura->setPixmap(desenhoDaBomba());
    auto* numero = new QLabel(QString::number(i), quadro);
    numero->setObjectName(nome("Cd_Bomba", i));
    numero->setGeometry(Twips::retangulo(90, 370, 1300, 240));
    numero->setAlignment(Qt::AlignCenter);
    QFont negrito = numero->font();
    negrito.setBold(true);
    numero->setFont(negrito);
    auto* andamento = new QLabel(QStringLiteral("0"), quadro);
    andamento->setObjectName(nome("De_Andamento", i));
    andamento->setGeometry(Twips::retangulo(90, 600, 1300, 300));
    andamento->setAlignment(Qt::AlignCenter);
    // Only the picture and the number react to a click; the property tells eventFilter which pump
    // was meant.
    for (QLabel* clicavel : {figura, numero}) {
        clicavel->setProperty("bomba", i);
        clicavel->installEventFilter(this);
    }
    quadro->hide();
}

// Dereferences the lookup unchecked, so i must lie between 1 and Tiles; mostrarEstado tests the
// pump code before calling it.
QFrame& Bombas::tile(int i) const
{
    return *findChild<QFrame*>(nome("Picture1", i));
}

bool Bombas::Form_Load()
{
    protegido("Form_Load", [&] {
        const QColor fundo = Vexo::CorFundo();
        pintarFundo(this, fundo);
        for (int i = 1; i <= Tiles; ++i) {
            // Tiles start hidden; mostrarEstado shows those that have a pump row.
            tile(i).hide();
            pintarFundo(findChild<QWidget*>(nome("Shape", i)), fundo);
        }
        for (QWidget* w : {static_cast<QWidget*>(m_estado), static_cast<QWidget*>(m_pendentes),
                           static_cast<QWidget*>(m_filtro)})
            pintarFundo(w, fundo);
        // Leaves just the caption row, so the first merge inserts every line afresh.
        m_grade->setRows(1);
        m_grade->setFormatString(
            QStringLiteral(">Bico |>Sequencia |>Contador |<Termino |>Litros |>Preco |>Total |>Func."));
        const int larguras[] = {500, 850, 850, 1750, 900, 900, 900, 500};
        for (int c = 0; c < 8; ++c)
            m_grade->setColWidth(c, larguras[c]);
        // If the window is not visible yet, this only switches the timer on and the data comes
        // with a later run.
        Timer_Timer();
    });
    return true;
}

void Bombas::changeEvent(QEvent* evento)
{
    // The same event reports both gaining and losing activation, so the current state decides
    // which handler runs.
    if (evento->type() == QEvent::ActivationChange)
        isActiveWindow() ? Form_Activate() : Form_Deactivate();
    FormularioDoPontoDeVenda::changeEvent(evento);
}

bool Bombas::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease && alvo->property("bomba").isValid())
        LiberarBico(uint8_t(alvo->property("bomba").toInt()));
    return FormularioDoPontoDeVenda::eventFilter(alvo, evento);
}

void Bombas::Form_Activate()
{
    protegido("Form_Activate", [&] {
        Timer_Timer();
        m_timer->setEnabled(true);
    });
}

void Bombas::Form_Deactivate()
{
    m_timer->setEnabled(false);
}

void Bombas::Fl_MostrarTodasPendencias_Click()
{
    protegido("Fl_MostrarTodasPendencias_Click", [&] { Timer_Timer(); });
}

void Bombas::legendaDoFiltro()
{
    m_filtro->setText(QStringLiteral("Mostrar somente pendencias de: ") + Vexo::ObBOUsuario().ObVO().Nm_Usuario);
}

// A run while the timer is off only turns it on: after a deactivation the
// first refresh comes with the first tick.
void Bombas::Timer_Timer()
{
    // Without a link to the main window the monitor counts as active.
    const bool ativa = !m_ligacoes.ativa || m_ligacoes.ativa(this);
    if (!isVisible() || !ativa || !m_timer->Enabled()) {
        m_timer->setEnabled(true);
        return;
    }
    m_timer->setEnabled(false);
    // Each refresh has its own repeat loop, which ends quietly after the last failed attempt, so a
    // failing list query does not keep the tiles from being refreshed.
    repetindo("Timer_Timer", [&] {
        legendaDoFiltro();
        AtualizarRelacaoAbastecimentos();
        AtualizarEstadoDasBombas();
        Relogio::atual().cederInterface();
    });
    m_timer->setEnabled(true);
}

template <class F>
void Bombas::repetindo(const char* rotina, F&& passo)
{
    for (int tentativa = 0;; ++tentativa) {
        try {
            passo();
            return;
        } catch (...) {
            const bool ultima = tentativa == TentativasExtras;
            // Must stay inside the catch block, because registrar reads the exception being
            // handled. Earlier failures are only logged; the last one is shown too.
            registrar(rotina, ultima);
            if (ultima)
                return;
            Relogio::atual().dormir(EsperaEntreTentativas);
        }
    }
}

void Bombas::AtualizarEstadoDasBombas()
{
    BOSistema& sistema = Vexo::ObBOSistema();
    const QString rotuloDasBombas = rotulo("AtualizarEstadoDasBombas");
    repetindo("AtualizarEstadoDasBombas", [&] {
        legendaDoFiltro();
        sistema.AbrirConexao(rotuloDasBombas);
        db::Recordset rs = Vexo::ObBOEmpresaUsuaria().rsBombas();
        // The rows are walked after the connection is closed, so the record set must hold its data
        // without it.
        sistema.FecharConexao(rotuloDasBombas);
        dimensionar(int(rs.RecordCount()));
        for (; !rs.Eof(); rs.MoveNext())
            mostrarEstado(rs.valor(QStringLiteral("Cd_Bomba")).paraLong(),
                          rs.valor(QStringLiteral("De_Status")).ehNull()
                              ? QString()
                              : rs.valor(QStringLiteral("De_Status")).paraString());
    });
    // Covers an attempt that failed between opening and closing; after a good pass it is a second
    // close under the same label.
    sistema.FecharConexao(rotuloDasBombas);
}

void Bombas::dimensionar(int bombas)
{
    const int altura = alturaDoEstado(bombas);
    if (altura != 0)
        m_estado->resize(m_estado->width(), Twips::pixels(altura));
    // Taken from the frame's actual height, since that may have been kept. With seven pumps the
    // frame is about 1370 + 870 = 2240 high, so the lower frame starts near 2490 and is about 4710
    // high.
    const int topo = m_estado->height() * Twips::PorPixel + 250;
    m_pendentes->setGeometry(m_pendentes->x(), Twips::pixels(topo), m_pendentes->width(),
                             Twips::pixels(7200 - topo));
    m_grade->resize(m_grade->width(), Twips::pixels(7200 - topo - 450));
}

// A pump with no tile stops the pass there.
void Bombas::mostrarEstado(int Cd_Bomba, const QString& De_Status)
{
    // The throw reaches the repeat loop of AtualizarEstadoDasBombas, which reads the rows again;
    // tiles already updated keep their new state.
    if (Cd_Bomba < 1 || Cd_Bomba > Tiles)
        throw Erro::doRuntime(ErroNumero::IndiceForaDoIntervalo);
    QFrame& t = tile(Cd_Bomba);
    // A null state arrives as an empty text and matches no entry: the tile keeps its last colour
    // and caption but is still shown.
    for (const Estado& e : estados) {
        if (De_Status != QLatin1String(e.letra))
            continue;
        pintarFundo(&t, e.cor);
        t.findChild<QLabel*>(nome("De_Andamento", Cd_Bomba))->setText(QLatin1String(e.texto));
    }
    t.show();
    // The status frame is a sibling and overlaps the tiles, so they must be on top to be seen and
    // clicked.
    t.raise();
}

void Bombas::AtualizarRelacaoAbastecimentos()
{
    BOSistema& sistema = Vexo::ObBOSistema();
    const QString rotuloDaRelacao = rotulo("AtualizarRelacaoAbastecimentos");
    repetindo("AtualizarRelacaoAbastecimentos", [&] {
        BOAbastecimentos abastecimentos;
        abastecimentos.setObBOSistema(&sistema);
        sistema.AbrirConexao(rotuloDaRelacao);
        // The ticked box passes the logged-in user's employee code, the clear one 0.
        const int32_t funcionario = m_filtro->Value() == 1 ? Vexo::ObBOUsuario().ObVO().Cd_Funcionario() : 0;
        db::Recordset& rs = abastecimentos.ConsultarAbastecimentoPendentesRs(funcionario, true);
        sistema.FecharConexao(rotuloDaRelacao);
        // The query object stays alive until the merge ends, because rs is a reference obtained
        // from it.
        Mescla(*m_grade).mesclar(rs);
    });
    m_timer->setEnabled(true);
    sistema.FecharConexao(rotuloDaRelacao);
}

void Bombas::Form_KeyDown(int& KeyCode, int)
{
    if (KeyCode == TeclaEnter && focusWidget() == m_grade)
        ChamarTelaBaixaRapida();
}

void Bombas::ChamarTelaBaixaRapida()
{
    const int linha = m_grade->Row();
    // Row 0 is the caption row, so a selection there is no dispensing. Leaving here does not touch
    // the timer.
    if (m_grade->Rows() <= 1 || linha < 1)
        return;
    m_timer->setEnabled(false);
    protegido("ChamarTelaBaixaRapida", [&] {
        if (!m_baixaRapida)
            m_baixaRapida = std::make_unique<BaixaRapida>(this);
        BaixaRapida& baixa = *m_baixaRapida;
        // Copies the cells as displayed, already formatted; the column numbers follow the order in
        // celulas.
        const struct {
            const char* campo;
            int coluna;
        } copias[] = {{"Cd_Bomba", 0}, {"Cd_Abastecimento", 1}, {"Qt_Litros", 4}, {"Vl_Preco", 5}, {"Vl_Total", 6}};
        for (const auto& c : copias)
            baixa.controle<QLineEdit>(c.campo)->setText(m_grade->TextMatrix(linha, c.coluna));
        baixa.CarregarCondicoesDeVenda();
        baixa.CarregarTiposRecebimento();
        baixa.MostrarModal();
        // Leaves only the lambda, so the timer is still restarted below. The window stays loaded,
        // and the next call reuses it with new values.
        if (baixa.ic_Cancelado())
            return;
        // The values are read from the window's fields, so this must come before it is unloaded
        // and destroyed.
        if (m_ligacoes.baixaRapidaVenda)
            m_ligacoes.baixaRapidaVenda(baixa.venda());
        baixa.Unload();
        m_baixaRapida.reset();
    });
    m_timer->setEnabled(true);
}

void Bombas::LiberarBico(uint8_t Cd_Bomba)
{
    protegido("LiberarBico", [&] {
        if (m_ligacoes.liberarBico)
            m_ligacoes.liberarBico(Cd_Bomba);
    });
}
