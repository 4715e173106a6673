/*
 * Runs a configurable search: two filter rows above a grid, with the columns, table and join taken
 * from a ConfiguracaoBusca. Form_Load fills the combos and the grid header from the configuration;
 * cmdPesquisar_Click checks the date filters and hands the form to a DALBuscaGenerica. The
 * accessors at the end expose the filters and fill the grid. Choosing a row records its number and
 * hides the form, after which Retorno reads the cells, so the grid must still hold the same rows.
 */
#include "BuscaGenerica.h"

#include "CaixaMensagem.h"
#include "ColunaBusca.h"
#include "ComboBox.h"
#include "DALBuscaGenerica.h"
#include "Erro.h"
#include "FlexGrid.h"
#include "GravadorDeLogDeErros.h"
#include "MaskEdBox.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>

namespace {

const char* const Nome = "BuscaGenerica";
const QString MascaraData = QStringLiteral("##/##/####");
const int TeclaEnter = 13;
const int TeclaEsc = 27;

// Collects the controls that share one name into an array, in creation order. The form must hold
// at least N of them, since a missing one would be read past the end of the list.
template <class T, size_t N>
std::array<T*, N> doArranjo(const QObject& form, const char* nome)
{
    std::array<T*, N> r{};
    const QList<T*> achados = form.findChildren<T*>(QLatin1String(nome));
    for (size_t i = 0; i < N; ++i)
        r[i] = achados.at(static_cast<qsizetype>(i));
    return r;
}

bool ehData(const ColunaBusca& coluna)
{
    return coluna.No_TipoDado == VarType::Date;
}

}  // namespace

// The system object, the writer and the configuration are held by reference and must outlive the
// window; the condition is copied.
BuscaGenerica::BuscaGenerica(VOSistema& sistema, GravadorDeLogDeErros& gravador,
                             const ConfiguracaoBusca& configuracao, const QString& Ds_ComplementoClausulaWHERE,
                             QWidget* pai)
    : Formulario(pai),
      m_sistema(sistema),
      m_gravador(gravador),
      m_configuracao(configuracao),
      m_complemento(Ds_ComplementoClausulaWHERE)
{
    setObjectName(QLatin1String(Nome));
    setKeyPreview(true);
    // The first three entries form filter row 0 and the next three row 1. doArranjo relies on this
    // order to pair attribute, operator and text under one index.
    construirControles({
        {"Nm_AtributoPesquisa", TipoControle::ComboBox, {}, 0, QRect(120, 120, 2600, 315)},
        {"Nm_Operador", TipoControle::ComboBox, {}, 1, QRect(2800, 120, 1800, 315)},
        {"Ds_Procura", TipoControle::MaskEdBox, {}, 2, QRect(4680, 120, 2900, 315)},
        {"Nm_AtributoPesquisa", TipoControle::ComboBox, {}, 3, QRect(120, 540, 2600, 315)},
        {"Nm_Operador", TipoControle::ComboBox, {}, 4, QRect(2800, 540, 1800, 315)},
        {"Ds_Procura", TipoControle::MaskEdBox, {}, 5, QRect(4680, 540, 2900, 315)},
        {"cmdPesquisar", TipoControle::CommandButton, QStringLiteral("&Pesquisar"), 6, QRect(7680, 120, 1200, 735)},
        {"Grid", TipoControle::FlexGrid, {}, 7, QRect(120, 1000, 8760, 4200)},
        {"lblEncontrados", TipoControle::Label, QStringLiteral("Encontrados:"), -1, QRect(120, 5300, 1400, 285)},
        {"Qt_Encontrados", TipoControle::Label, QStringLiteral("0"), -1, QRect(1560, 5300, 1500, 285)},
    });
    definirTamanhoTwips(9000, 5760);
    setWindowTitle(m_configuracao.Caption);
    m_atributos = doArranjo<ComboBox, LinhasDeFiltro>(*this, "Nm_AtributoPesquisa");
    m_operadores = doArranjo<ComboBox, LinhasDeFiltro>(*this, "Nm_Operador");
    m_procuras = doArranjo<MaskEdBox, LinhasDeFiltro>(*this, "Ds_Procura");
    m_grid = controle<FlexGrid>("Grid");
    m_encontrados = controle<QLabel>("Qt_Encontrados");
    connect(controle<QPushButton>("cmdPesquisar"), &QPushButton::clicked, this, [this] { cmdPesquisar_Click(); });
    // The table signal counts data rows from 0, while escolher takes the grid's numbering with the
    // header as row 0: the first result arrives as 0 and is passed on as 1.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { escolher(linha + 1); });
    for (int linha = 0; linha < LinhasDeFiltro; ++linha)
        connect(m_atributos[linha], &ComboBox::Click, this, [this, linha] { Nm_AtributoPesquisa_Click(linha); });
}

bool BuscaGenerica::Form_Load()
{
    for (int linha = 0; linha < LinhasDeFiltro; ++linha) {
        prepararAtributos(*m_atributos[linha]);
        ComboBox& operadores = *m_operadores[linha];
        for (const char* op : {"CONTENDO", "DIFERENTE DE", "IGUAL A", " "})
            operadores.AddItem(QString::fromUtf8(op));
        // "CONTENDO" is the operator both rows start with.
        operadores.setListIndex(0);
    }
    prepararGrid();
    return true;
}

// "SELECIONE ->", then each filter column by its caption in capitals,
// carrying its position.
void BuscaGenerica::prepararAtributos(ComboBox& combo)
{
    combo.AddItem(QStringLiteral("SELECIONE ->"));
    combo.setItemData(combo.NewIndex(), 0);
    int posicao = 0;
    for (const ColunaBusca& coluna : m_configuracao.Colunas) {
        // Counted before the filter test, so the number stays the column's place in the
        // configuration. With three columns of which the second is no filter, the items carry 0, 1
        // and 3.
        ++posicao;
        if (!coluna.Ic_EFiltro)
            continue;
        combo.AddItem(coluna.Ds_Label.toUpper());
        combo.setItemData(combo.NewIndex(), posicao);
    }
    combo.setListIndex(0);
}

// Column 0 is blank and hidden; texts and dates lean left, numbers right.
void BuscaGenerica::prepararGrid()
{
    // The first entry stands for column 0, so configuration column 1 lands in grid column 1. A
    // text "Nome" and a number "Valor" give "<|<Nome|>Valor".
    QStringList titulos{QStringLiteral("<")};
    for (const ColunaBusca& coluna : m_configuracao.Colunas) {
        const bool aEsquerda = ehData(coluna) || coluna.No_TipoDado == VarType::String;
        titulos << (aEsquerda ? QStringLiteral("<") : QStringLiteral(">")) + coluna.Ds_Label;
    }
    m_grid->setFormatString(titulos.join(QLatin1Char('|')));
    m_grid->setColWidth(0, 0);
    int posicao = 0;
    // The increment comes first, so widths start at column 1 and the hidden column keeps its 0.
    for (const ColunaBusca& coluna : m_configuracao.Colunas)
        m_grid->setColWidth(++posicao, coluna.Qt_TamanhoColuna);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// A date column takes its filter through the date mask.
void BuscaGenerica::Nm_AtributoPesquisa_Click(int linha)
{
    const ColunaBusca* coluna = colunaDaLinha(linha);
    // Any other choice, "SELECIONE ->" included, clears the mask, so free text can be typed again
    // after a date column.
    m_procuras[linha]->setMask(coluna && ehData(*coluna) ? MascaraData : QString());
}

const ColunaBusca* BuscaGenerica::colunaDaLinha(int linha) const
{
    const int32_t posicao = atributoPesquisa(linha);
    // 0 is "SELECIONE ->" and gives null. Positions count from 1 and the vector from 0, so
    // position 3 reads element 2.
    if (posicao < 1 || posicao > static_cast<int32_t>(m_configuracao.Colunas.size()))
        return nullptr;
    return &m_configuracao.Colunas[static_cast<size_t>(posicao - 1)];
}

void BuscaGenerica::cmdPesquisar_Click()
{
    // Forgotten before the rows change, otherwise Retorno could read a row of the new result that
    // nobody chose. A rejected date also loses the earlier choice.
    m_linhaEscolhida = 0;
    if (!filtrosDeDataValidos())
        return;
    DALBuscaGenerica dal;
    // The search object gets the form itself, so it reads the filters as they stand at this
    // moment. It borrows pointers to the form and its members and lives no longer than this call.
    dal.FormBuscaGenerica = this;
    dal.ObVOSistema = &m_sistema;
    dal.ColecaoAtributos = &m_configuracao.Colunas;
    dal.Nm_Tabela = m_configuracao.Nm_Tabela;
    dal.Ds_ClausulaJoin = m_configuracao.Ds_ClausulaJoin;
    dal.Ds_ComplementoClausulaWHERE = m_complemento;
    try {
        dal.CarregarMSFlexGridDeBusca();
    } catch (...) {
        const Erro e = Erro::atual();
        // The search already showed any failure but the empty result.
        const bool mostrar = e.numero() == ErroNumero::RegistroNaoEncontrado;
        // Every failure is logged, but mostrar is true just for the empty result, so the user does
        // not see the same message twice.
        m_gravador.GravaLogEMostraErro(e.numero(), e.descricao(),
                                       e.fonte() + QStringLiteral(", %1.cmdPesquisar_Click").arg(QLatin1String(Nome)),
                                       QStringLiteral("cmdPesquisar_Click"), mostrar, m_gravador.NomeArquivoLog(),
                                       false, true);
    }
}

// A date filter must be a date of the calendar; the search would only find
// nothing for it.
bool BuscaGenerica::filtrosDeDataValidos()
{
    for (int linha = 0; linha < LinhasDeFiltro; ++linha) {
        const ColunaBusca* coluna = colunaDaLinha(linha);
        const QString texto = procura(linha);
        // Rows without a column, with a column of another type or with an empty text need no
        // check.
        if (!coluna || !ehData(*coluna) || texto.isEmpty())
            continue;
        // 29/02/2024 passes, while 31/02/2024 and a half-filled mask are refused.
        if (!QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Data inválida: %1").arg(texto),
                                           QCoreApplication::applicationName(), vbOKOnly, vbExclamation);
            // The focus goes to the offending box and the check stops there, so one message
            // appears at a time.
            m_procuras[linha]->setFocus();
            return false;
        }
    }
    return true;
}

void BuscaGenerica::Form_KeyDown(int& KeyCode, int Shift)
{
    // With Shift, Ctrl or Alt held the key is left untouched.
    if (Shift != 0)
        return;
    if (KeyCode == TeclaEsc) {
        KeyCode = 0;
        // Esc drops the choice as well, so Retorno then gives empty texts.
        m_linhaEscolhida = 0;
        hide();
    } else if (KeyCode == TeclaEnter && focusWidget() == m_grid) {
        KeyCode = 0;
        escolher(m_grid->Row());
    }
}

void BuscaGenerica::escolher(int linha)
{
    // Row 0 is the header and Rows counts it: with five results Rows is 6 and rows 1 to 5 can be
    // chosen. On an empty grid nothing happens and the form stays open.
    if (linha < 1 || linha >= m_grid->Rows())
        return;
    m_linhaEscolhida = linha;
    hide();
}

// Gives one entry per column marked Ic_Retornar, in configuration order. Without a chosen row the
// entries are empty but their number is the same, so an opener can index the list either way.
QStringList BuscaGenerica::Retorno() const
{
    QStringList retorno;
    int posicao = 0;
    for (const ColunaBusca& coluna : m_configuracao.Colunas) {
        // Counts the skipped columns too, because the grid holds them all and its column 0 is the
        // hidden one.
        ++posicao;
        if (coluna.Ic_Retornar)
            retorno << (m_linhaEscolhida ? m_grid->TextMatrix(m_linhaEscolhida, posicao) : QString());
    }
    return retorno;
}

// ---- What the search reads and fills -----------------------------------------

int32_t BuscaGenerica::atributoPesquisa(int linha) const
{
    const ComboBox& combo = *m_atributos.at(static_cast<size_t>(linha));
    // A combo without a selection reads as 0, the same as "SELECIONE ->".
    return combo.ListIndex() < 0 ? 0 : combo.ItemData(combo.ListIndex());
}

QString BuscaGenerica::operador(int linha) const
{
    return m_operadores.at(static_cast<size_t>(linha))->Text();
}

// An untouched date mask reads as no filter.
QString BuscaGenerica::procura(int linha) const
{
    const MaskEdBox& caixa = *m_procuras.at(static_cast<size_t>(linha));
    const QString texto = caixa.Text();
    // Slashes and blanks are the mask's own characters, so a text made of nothing else counts as
    // empty. Without a mask the text comes back as typed, even a lone "/".
    if (!caixa.Mask().isEmpty() && QString(texto).remove(QLatin1Char('/')).trimmed().isEmpty())
        return {};
    return texto;
}

// The count goes back with the rows, so a search that finds nothing shows 0.
void BuscaGenerica::manterSoCabecalho()
{
    // One row is the header, which keeps its titles while the results go.
    m_grid->setRows(1);
    m_encontrados->setText(QStringLiteral("0"));
}

void BuscaGenerica::adicionarLinha(const QStringList& celulas)
{
    // The old row count is the index of the new row: with just the header, Rows is 1 and the first
    // result goes into row 1.
    const int linha = m_grid->Rows();
    m_grid->setRows(linha + 1);
    // Cells are placed from column 0, so the list must begin with the hidden column's text; cells
    // beyond the last grid column are dropped, and missing ones leave their columns unwritten.
    for (int coluna = 0; coluna < celulas.size() && coluna < m_grid->Cols(); ++coluna)
        m_grid->setTextMatrix(linha, coluna, celulas.at(coluna));
}

void BuscaGenerica::mostrarEncontrados(const QString& texto)
{
    m_encontrados->setText(texto);
}
