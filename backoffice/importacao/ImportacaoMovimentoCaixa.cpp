/*
 * Builds and drives a small form that imports one cash shift from a sales terminal's own database.
 * The terminal and the date decide which shifts are listed: BuscarCaixas runs listarCaixas, which
 * looks up the terminal's record for its database location and asks BPImportarMovimentoCaixa for
 * the shifts. The import button repeats that lookup and hands the chosen shift to the same class.
 * Handlers run inside HandlerFailure::guardar, whose false result marks a terminal whose listing
 * failed. EditingContext must already hold the system object, since the connection and the current
 * company come from it.
 */
#include "ImportacaoMovimentoCaixa.h"

#include "BOEmpresaUsuaria.h"
#include "BOPDV.h"
#include "BOSistema.h"
#include "BPImportarMovimentoCaixa.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"

#include <QApplication>
#include <QPushButton>

namespace {

// Serves as the object name, as the source given with handler failures and as the prefix of
// connection labels, so the three stay in step.
const char* const Nome = "ImportacaoMovimentoCaixa";
constexpr int Enter = 13;
constexpr int Escape = 27;

BOSistema& sistema() { return EditingContext::ObBOSistema(); }
int32_t empresa() { return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); }
// rotuloDe("BuscarCaixas") gives "ImportacaoMovimentoCaixa.BuscarCaixas"; a connection is opened
// and closed under the same label.
QString rotuloDe(const char* rotina) { return QLatin1String(Nome) + QLatin1Char('.') + QLatin1String(rotina); }

}  // namespace

ImportacaoMovimentoCaixa::ImportacaoMovimentoCaixa(QWidget* pai) : Formulario(pai)
{
    setObjectName(QLatin1String(Nome));
    setWindowTitle(QStringLiteral("Importação de Vendas"));
    setWindowFlags(Qt::Tool);
    // The number after the caption is the tab position, -1 for labels. Rectangles are left, top,
    // width and height in twips: cmdCancelar ends at 3225 + 1575 = 4800, level with Cd_Caixa at
    // 120 + 4680, which leaves a margin of 120 in the form's 4920.
    construirControles({
        {"lblCd_ZAV", TipoControle::Label, QStringLiteral("ZAV"), -1, {120, 120, 3000, 255}},
        {"Cd_ZAV", TipoControle::ComboBox, {}, 0, {120, 360, 3000, 315}},
        {"lblDt_Abertura", TipoControle::Label, QStringLiteral("Data abertura"), -1, {3300, 120, 1500, 255}},
        {"Dt_Abertura", TipoControle::DTPicker, {}, 1, {3300, 360, 1500, 315}},
        {"lblCd_Caixa", TipoControle::Label, QStringLiteral("Caixa"), -1, {120, 840, 4680, 255}},
        {"Cd_Caixa", TipoControle::ComboBox, {}, 2, {120, 1080, 4680, 315}},
        {"cmdImportar", TipoControle::CommandButton, QStringLiteral("&Importar"), 3, {1500, 1620, 1575, 375}},
        {"cmdCancelar", TipoControle::CommandButton, QStringLiteral("&Cancelar"), 4, {3225, 1620, 1575, 375}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(4920, 2160);
    setKeyPreview(true);
    controle<DTPicker>("Dt_Abertura")->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    ligar(controle<QPushButton>("cmdImportar"), &QPushButton::clicked, "cmdImportar_Click",
          &ImportacaoMovimentoCaixa::cmdImportar_Click);
    ligar(controle<QPushButton>("cmdCancelar"), &QPushButton::clicked, "cmdCancelar_Click",
          &ImportacaoMovimentoCaixa::cmdCancelar_Click);
    // The signal covers the whole application, so changes wholly outside this form are filtered
    // out. Both widgets are tested because focus may be entering or leaving the form, and either
    // pointer is null when focus comes from or goes to nowhere.
    ligar(qApp, &QApplication::focusChanged, "RealcaFoco", [this](QWidget* antes, QWidget* depois) {
        if ((antes && isAncestorOf(antes)) || (depois && isAncestorOf(depois)))
            FacadeForm::RealcaFoco(*this);
    });
}

ImportacaoMovimentoCaixa::~ImportacaoMovimentoCaixa() = default;

ComboBox& ImportacaoMovimentoCaixa::lista(const char* nome) const { return *controle<ComboBox>(nome); }

// The lists follow the date and the terminal from here on.
bool ImportacaoMovimentoCaixa::Form_Load()
{
    // The date is set and the first listing done before the signals are connected, so filling the
    // controls doesn't trigger extra searches. The guard's result isn't used: the form still loads
    // when this step fails.
    HandlerFailure::guardar(Nome, "Form_Load", [&] {
        LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), lista("Cd_ZAV"),
                                   QStringLiteral(" Where Cd_PessoaUsuaria = %1").arg(empresa()));
        DTPicker& data = *controle<DTPicker>("Dt_Abertura");
        data.setValue(Data::semHora(Relogio::atual().agora()));
        BuscarCaixas();
        ligar(&data, &QDateTimeEdit::dateChanged, "BuscarCaixas", &ImportacaoMovimentoCaixa::BuscarCaixas);
        ligar(&lista("Cd_ZAV"), &QComboBox::currentIndexChanged, "Cd_ZAV_Change",
              &ImportacaoMovimentoCaixa::Cd_ZAV_Change);
    });
    return true;
}

void ImportacaoMovimentoCaixa::Cd_ZAV_Change()
{
    // Choosing in the list again lifts the block on a terminal whose listing failed, so going to
    // another one and back retries it.
    m_terminalSemLista = 0;
    BuscarCaixas();
}

void ImportacaoMovimentoCaixa::BuscarCaixas()
{
    // Remembers the terminal that failed. Later date changes then leave the list empty instead of
    // querying it, and reporting the failure, once more for each date.
    if (!HandlerFailure::guardar(Nome, "BuscarCaixas", [&] { listarCaixas(); }))
        m_terminalSemLista = lista("Cd_ZAV").ItemData(lista("Cd_ZAV").ListIndex());
}

// The chosen terminal's own shifts of the date; none without a terminal.
void ImportacaoMovimentoCaixa::listarCaixas()
{
    ComboBox& caixas = lista("Cd_Caixa");
    // Cleared before anything can fail or return early, so shifts of an earlier terminal or date
    // never remain on offer.
    caixas.Clear();
    const ComboBox& zavs = lista("Cd_ZAV");
    // No selection (index -1) and an entry whose data is 0 both count as no terminal.
    const int32_t zav = zavs.ListIndex() < 0 ? 0 : zavs.ItemData(zavs.ListIndex());
    if (zav == 0 || zav == m_terminalSemLista)
        return;
    const std::unique_ptr<BOPDV> terminal = consultarTerminal(zav, rotuloDe("BuscarCaixas"));
    BPImportarMovimentoCaixa importacao;
    importacao.setObBOSistema(&sistema());
    const auto turnos = importacao.CaixasDoTerminal(terminal->ObVO().Ds_InstanciaBancoDeDados,
                                                    terminal->ObVO().Nm_BancoDeDados,
                                                    controle<DTPicker>("Dt_Abertura")->Value());
    // The list stays without even its prompt entry, so nothing is selected and escolhido stops an
    // import.
    if (turnos.empty())
        return;
    caixas.AddItem(QStringLiteral("SELECIONE ->"));
    // The code travels as item data beside the text. With two shifts the list has three entries:
    // the prompt with 0 at index 0, then the shifts at 1 and 2.
    caixas.setItemData(caixas.NewIndex(), 0);
    for (const auto& [codigo, texto] : turnos) {
        caixas.AddItem(texto);
        caixas.setItemData(caixas.NewIndex(), codigo);
    }
    caixas.setListIndex(0);
}

// Looks the terminal up by company and Cd_ZAV, both set before Consultar. The caller owns the
// result and reads its fields after the connection is closed. If Consultar throws, the close here
// is skipped.
std::unique_ptr<BOPDV> ImportacaoMovimentoCaixa::consultarTerminal(int32_t Cd_ZAV, const QString& rotulo) const
{
    auto terminal = std::make_unique<BOPDV>();
    terminal->setObBOSistema(&sistema());
    terminal->ObVO().Cd_PessoaUsuaria = empresa();
    terminal->ObVO().Cd_ZAV = Cd_ZAV;
    sistema().AbrirConexao(rotulo);
    terminal->Consultar(false);
    sistema().FecharConexao(rotulo);
    return terminal;
}

// Returns the selected entry's item data. With no selection it throws an error carrying the
// message and the control's name, which the guard around the calling handler receives.
int32_t ImportacaoMovimentoCaixa::escolhido(const char* nome, const QString& texto) const
{
    const ComboBox& combo = lista(nome);
    if (combo.ListIndex() < 0)
        throw Erro(ErroEdicao::SemSelecao, texto, QLatin1String(nome));
    return combo.ItemData(combo.ListIndex());
}

// The shifts listed are the last real date's: a text that is none imports nothing.
void ImportacaoMovimentoCaixa::cmdImportar_Click()
{
    if (!controle<DTPicker>("Dt_Abertura")->dataAceita())
        return;
    const QString rotulo = rotuloDe("cmdImportar_Click");
    HandlerFailure::guardar(Nome, "cmdImportar_Click", [&] {
        // Pending events are handled before the two lists are read, so the selections used are
        // those left after them.
        QCoreApplication::processEvents();
        const int32_t zav = escolhido("Cd_ZAV", QStringLiteral("Escolha o ZAV na lista."));
        const std::unique_ptr<BOPDV> terminal = consultarTerminal(zav, rotulo);
        const int32_t caixa = escolhido("Cd_Caixa", QStringLiteral("Escolha o caixa na lista."));
        BPImportarMovimentoCaixa importacao;
        importacao.setObBOSistema(&sistema());
        importacao.Importar(terminal->ObVO().Ds_InstanciaBancoDeDados, terminal->ObVO().Nm_BancoDeDados, caixa, zav);
        CaixaMensagem::atual().mostrar(QStringLiteral("Importação concluída com sucesso!"), QStringLiteral("Concluído"),
                                       vbOKOnly, vbInformation);
        // Reached only when the import returned normally; a failure skips both the message and the
        // unload, leaving the form open with its choices.
        Unload();
    });
    // Stands outside the guard so that it also runs after a failure, when consultarTerminal may
    // have left the connection open under this label.
    semPropagarFalha([&] { sistema().FecharConexao(rotulo); });
}

void ImportacaoMovimentoCaixa::cmdCancelar_Click()
{
    Unload();
}

// Enter and Esc move on to the next control.
void ImportacaoMovimentoCaixa::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii != Enter && KeyAscii != Escape)
        return;
    // The key is passed by reference, so the caller sees 0 instead of 13 or 27; other keys keep
    // their value.
    KeyAscii = 0;
    semPropagarFalha([&] { focusNextPrevChild(true); });
}

void ImportacaoMovimentoCaixa::showEvent(QShowEvent* e)
{
    Formulario::showEvent(e);
    // Runs at each show, after the base class has handled the event, so entry starts at the
    // terminal list.
    controle<QWidget>("Cd_ZAV")->setFocus();
}
