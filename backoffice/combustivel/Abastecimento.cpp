/*
 * Shows one stored fuel dispensing in a form built from a table of captions and fields, where the
 * calibration list is the only visible column left open to editing. Form_Load turns the user's
 * rights into the operations the base class offers, and the search button fills the fields from
 * the database. Before an alteration or a deletion is concluded, antesDeConcluir reads the row
 * again into a separate object and throws when the stored state forbids the operation. The search
 * and that check share m_abastecimento, whose key says which row is read again.
 */
#include "Abastecimento.h"

#include "BOBomba.h"
#include "ComboBox.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "VOBomba.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

namespace {

const char* const Nome = "Abastecimento";
// Given to HandlerFailure::guardar as the origin of a failed search, in place of this form's own
// name.
const char* const Framework = "EdicaoDeFormularios";
constexpr int32_t Recusado = ErroNumero::Validacao;
using enum cihGerenciamentoFormulario::Andamento;
// Errors numbered up to here are the application's own: their description
// is their source too.

// Two columns of caption and field, one row every 420 twips.
constexpr int Topo = 120, Linha = 420, AlturaCampo = 315;
// In twips, each caption ends 60 before its field: 120 + 1860 = 1980 against 2040, and 4560 + 1860
// = 6420 against 6480. The right field ends at 6480 + 2280 = 8760, inside the form's width of
// 8940, so wider fields need a wider form.
constexpr int LegendaEsquerda = 120, CampoEsquerda = 2040;
constexpr int LegendaDireita = 4560, CampoDireita = 6480;
constexpr int LarguraLegenda = 1860, LarguraCampo = 2280;

// Rows count from 0, and the caption stands 45 twips below its field's top to sit level with the
// text. Row 3 gives 120 + 3 * 420 + 45 = 1425.
QRect legenda(int linha, bool direita)
{
    return {direita ? LegendaDireita : LegendaEsquerda, Topo + linha * Linha + 45, LarguraLegenda, 255};
}
// Row 3 starts at 120 + 3 * 420 = 1380 and ends at 1695, which leaves 105 twips before row 4.
QRect campo(int linha, bool direita, int largura = LarguraCampo)
{
    return {direita ? CampoDireita : CampoEsquerda, Topo + linha * Linha, largura, AlturaCampo};
}

// Shown only: disabled, locked and out of the Tab order.
const char* const SoExibidos[] = {"No_Contador", "Dt_Termino", "Qt_TempoSegundos", "Qt_Litros", "Qt_LitrosAutomacao",
                                  "No_EncerranteFechamento", "Fl_TipoPedidoFeitoAutomacao", "Cd_Bomba", "Vl_Preco",
                                  "Vl_Total", "Tx_DescontoAbastecimento", "Cd_Caixa", "Cd_Veiculo", "No_Hodometro"};
// These lists are only disabled; the lock and the Tab order that SoExibidos also changes are left
// alone.
const char* const ListasFechadas[] = {"Tp_OrigemRegistro", "No_TipoPagamento", "No_TipoVencimento",
                                      "Ic_BaixaAutomatica", "Ic_Baixado"};
// Carried for the alteration, which rebuilds the whole record from the screen.
const char* const Ocultos[] = {"Lbl22", "Cd_Cmc7", "Lbl23", "De_EnderecoLogicoBico"};

// The text is UTF-8 and has to be decoded before it reaches a list; the code travels with it as
// the item's data.
struct Entrada {
    const char* texto;
    int codigo;
};
// Yes is -1 and not 1, so code that reads an item's data must test for -1 or for non-zero.
constexpr Entrada NaoSim[] = {{"NÃO", 0}, {"SIM", -1}};
// Each name must be that of a ComboBox in construir's table, because carregarListas finds the list
// by it. The codes are the stored column values, so a text may be reworded but a code may not be
// renumbered.
const struct {
    const char* lista;
    std::initializer_list<Entrada> entradas;
} Listas[] = {
    {"Tp_OrigemRegistro",
     {{"AUTOMAÇÃO", 1}, {"GERADO POR DIFERÊNÇA", 2}, {"DIGITADO", 3}, {"PERDIDO PELO GERENCIADOR", 4}}},
    {"No_TipoPagamento", {{"CRÉDITO", 1}, {"CHEQUE", 2}, {"DINHEIRO", 3}, {"CARTÃO", 4}}},
    {"No_TipoVencimento", {{"NÃO INFORMADO", 0}, {"A VISTA", 1}, {"A PRAZO", 2}}},
    {"Ic_BaixaAutomatica", {NaoSim[0], NaoSim[1]}},
    {"Ic_Baixado", {NaoSim[0], NaoSim[1]}},
    {"Ic_Afericao", {NaoSim[0], NaoSim[1]}},
};

// Throws, so nothing after the call runs and the conclusion stops. The error carries
// "Abastecimento.Concluir" as its source.
[[noreturn]] void recusar(const char* descricao)
{
    throw Erro(Recusado, QString::fromUtf8(descricao), QStringLiteral("%1.Concluir").arg(QLatin1String(Nome)));
}

}  // namespace

Abastecimento::Abastecimento(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construir();
    // The height is 120 + 11 * 420 + 180 = 4920 twips, room for rows 0 to 10, the last ending at
    // 4635. Row 11 holds only hidden controls and runs past the bottom, so showing them needs a
    // taller form.
    definirTamanhoTwips(8940, Topo + 11 * Linha + 180);
    // Its controls stand where the table puts them: the screen does not shrink.
    setMinimumSize(size());
    definirTitulo(QStringLiteral("Abastecimento"));
    definirObjetoDeNegocio(m_abastecimento);
}

Abastecimento::~Abastecimento() = default;

void Abastecimento::construir()
{
    using T = TipoControle;
    // Must come before the loops below, which find the controls by these names. The search button
    // is 60 taller than the code field and starts 30 higher, so both share one centre line; it
    // begins 100 after the field's end at 3440.
    construirControles({
        {"Lbl0", T::Label, QStringLiteral("Código"), -1, legenda(0, false)},
        {"Cd_Abastecimento", T::TextBox, {}, 1, campo(0, false, 1400), QStringLiteral("PKA"), 7},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 2, {CampoEsquerda + 1500, Topo - 30, 450, 375}},
        {"Lbl1", T::Label, QStringLiteral("Origem registro"), -1, legenda(1, false)},
        {"Tp_OrigemRegistro", T::ComboBox, {}, 3, campo(1, false)},
        {"Lbl2", T::Label, QStringLiteral("Tipo de pagamento"), -1, legenda(1, true)},
        {"No_TipoPagamento", T::ComboBox, {}, 4, campo(1, true)},
        {"Lbl3", T::Label, QStringLiteral("Contador"), -1, legenda(2, false)},
        {"No_Contador", T::TextBox, {}, 5, campo(2, false)},
        {"Lbl4", T::Label, QStringLiteral("Tipo de Vencimento"), -1, legenda(2, true)},
        {"No_TipoVencimento", T::ComboBox, {}, 6, campo(2, true)},
        {"Lbl5", T::Label, QStringLiteral("Data término"), -1, legenda(3, false)},
        {"Dt_Termino", T::TextBox, {}, 7, campo(3, false)},
        {"Lbl6", T::Label, QStringLiteral("Baixa Automática"), -1, legenda(3, true)},
        {"Ic_BaixaAutomatica", T::ComboBox, {}, 8, campo(3, true)},
        {"Lbl7", T::Label, QStringLiteral("Tempo em segundos"), -1, legenda(4, false)},
        {"Qt_TempoSegundos", T::TextBox, {}, 9, campo(4, false)},
        {"Lbl8", T::Label, QStringLiteral("Baixado"), -1, legenda(4, true)},
        {"Ic_Baixado", T::ComboBox, {}, 10, campo(4, true)},
        {"Lbl9", T::Label, QStringLiteral("Quantidade de litros"), -1, legenda(5, false)},
        {"Qt_Litros", T::TextBox, {}, 11, campo(5, false)},
        {"Lbl10", T::Label, QStringLiteral("Litros Automação"), -1, legenda(5, true)},
        {"Qt_LitrosAutomacao", T::TextBox, {}, 12, campo(5, true)},
        {"Lbl11", T::Label, QStringLiteral("Encerrante"), -1, legenda(6, false)},
        {"No_EncerranteFechamento", T::TextBox, {}, 13, campo(6, false)},
        {"Lbl12", T::Label, QStringLiteral("Pedido automação"), -1, legenda(6, true)},
        {"Fl_TipoPedidoFeitoAutomacao", T::TextBox, {}, 14, campo(6, true)},
        {"Lbl13", T::Label, QStringLiteral("Aferição"), -1, legenda(7, false)},
        {"Ic_Afericao", T::ComboBox, {}, 15, campo(7, false)},
        {"Lbl14", T::Label, QStringLiteral("Bico"), -1, legenda(7, true)},
        {"Cd_Bomba", T::TextBox, {}, 16, campo(7, true)},
        {"Lbl15", T::Label, QStringLiteral("Preço"), -1, legenda(8, false)},
        {"Vl_Preco", T::TextBox, {}, 17, campo(8, false)},
        {"Lbl16", T::Label, QStringLiteral("Total"), -1, legenda(8, true)},
        {"Vl_Total", T::TextBox, {}, 18, campo(8, true)},
        {"Lbl17", T::Label, QStringLiteral("Desconto Abast."), -1, legenda(9, false)},
        {"Tx_DescontoAbastecimento", T::TextBox, {}, 19, campo(9, false)},
        {"Lbl18", T::Label, QStringLiteral("Caixa"), -1, legenda(9, true)},
        {"Cd_Caixa", T::TextBox, {}, 20, campo(9, true)},
        {"Lbl19", T::Label, QStringLiteral("Veículo"), -1, legenda(10, false)},
        {"Cd_Veiculo", T::TextBox, {}, 21, campo(10, false)},
        {"Lbl20", T::Label, QStringLiteral("Hodometro"), -1, legenda(10, true)},
        {"No_Hodometro", T::TextBox, {}, 22, campo(10, true)},
        {"Lbl22", T::Label, QStringLiteral("CMC7"), -1, legenda(11, false)},
        {"Cd_Cmc7", T::TextBox, {}, 23, campo(11, false)},
        {"Lbl23", T::Label, QStringLiteral("Endereço Log. bico"), -1, legenda(11, true)},
        {"De_EnderecoLogicoBico", T::TextBox, {}, 24, campo(11, true)},
        {"ShapeFoco", T::ShapeFoco},
    });
    // The lock and the Tab stop are settings apart from the enabled state, so enabling one of
    // these fields again would not by itself open it to typing.
    for (const char* n : SoExibidos) {
        auto* w = controle<QWidget>(n);
        w->setEnabled(false);
        ScreenControls::setLocked(w, true);
        ScreenControls::setTabStop(w, false);
    }
    for (const char* n : ListasFechadas)
        controle<QWidget>(n)->setEnabled(false);
    for (const char* n : Ocultos)
        controle<QWidget>(n)->hide();
    // Filled during construction, so the entries already exist when a search has to select one.
    carregarListas();
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    ligar(buscar, &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &Abastecimento::cmdBuscarDadosPersistidos_Click);
}

void Abastecimento::carregarListas()
{
    // Entries are appended and nothing is cleared first, so a second call would double every list.
    // NewIndex is the position of the item just added, which ties each code to its own text:
    // "DIGITADO" gets 3.
    for (const auto& [nome, entradas] : Listas) {
        auto* lista = controle<ComboBox>(nome);
        for (const Entrada& e : entradas) {
            lista->AddItem(QString::fromUtf8(e.texto));
            lista->setItemData(lista->NewIndex(), e.codigo);
        }
    }
}

// Each step that fails is passed over and the loading goes on.
bool Abastecimento::Form_Load()
{
    semPropagarFalha([&] { m_abastecimento.setObBOSistema(&EditingContext::ObBOSistema()); });
    // When reading the rights fails, this keeps its default value and the form still opens.
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        // Recording a calibration and deleting a typed-in dispensing are one right.
        direitos = DireitosDeEdicao::doUsuario(nullptr, nullptr, "FlMPermitidoAfericoes", "FlMPermitidoAfericoes",
                                               DireitosDeEdicao::SomenteUm);
    });
    // Looking up depends on no right of the user. It is set outside the guarded step, so a failure
    // there does not take it away.
    direitos.Ic_PermitirConsulta = true;
    return iniciarEdicao(direitos);
}

void Abastecimento::mObcihGerenciamentoFormulario_MudouAndamento()
{
    // The base class goes first, so that the tests below see the code field as the new state
    // leaves it.
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    auto* codigo = controle<TextBox>("Cd_Abastecimento");
    if (codigo->isEnabled() && !codigo->isReadOnly() && codigo->isVisible())
        codigo->setFocus(Qt::OtherFocusReason);
}

void Abastecimento::teclaDaTela(int& KeyAscii)
{
    // Zero swallows the key, so the question mark never becomes part of the code. Other keys go on
    // unchanged.
    if (KeyAscii == '?' && QApplication::focusWidget() == controle<QWidget>("Cd_Abastecimento"))
        KeyAscii = 0;
}

void Abastecimento::cmdBuscarDadosPersistidos_Click()
{
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click", [&] {
        FacadeForm::BuscarDadosPersistidos(*this, m_abastecimento, false);
        // Taken from the dispensing's related nozzle object, and only after the search: before it,
        // that object would still belong to the previous record. A search that throws leaves the
        // old text.
        controle<TextBox>("Cd_Bomba")->setText(QString::number(m_abastecimento.ObBOBomba().ObVO().Cd_Bomba));
    });
}

void Abastecimento::antesDeConcluir()
{
    // A throw from the check leaves this method too, and so stops the conclusion before the record
    // is written.
    conferirRegistroGravado(ObcihGerenciamentoFormulario()->No_Andamento());
}

// The main window concludes inside its transaction: the row read here
// stays locked until it commits, so a till settling the dispensing after
// the look-up is seen, and waits for this conclusion when it comes later.
void Abastecimento::conferirRegistroGravado(int32_t andamento)
{
    // Only these two operations act on a row that already exists; an inclusion has nothing to read
    // again.
    if (andamento != Alteracao && andamento != Exclusao)
        return;
    // A separate object, given just the system and the key, so that reading the stored row leaves
    // m_abastecimento as the screen has it.
    BOAbastecimento gravado;
    gravado.setObBOSistema(m_abastecimento.ObBOSistema());
    gravado.ObVO().Cd_PessoaUsuaria = m_abastecimento.ObVO().Cd_PessoaUsuaria;
    gravado.ObVO().Cd_Abastecimento = m_abastecimento.ObVO().Cd_Abastecimento;
    gravado.Consultar(false);
    // Tested first because it holds for both operations. A typed-in row (origin 3) that is settled
    // is refused here, whether altered or deleted.
    if (gravado.ObVO().Ic_Baixado)
        recusar("Abastecimento Baixado, operação não permitida.");
    // An unsettled row from the automation (origin 1) passes as an alteration and is refused as a
    // deletion.
    if (andamento == Exclusao && gravado.ObVO().Tp_OrigemRegistro != Tp_OrigemRegistroDigitado)
        recusar("Esse abastecimento não foi digitado, operação não permitida.");
}
