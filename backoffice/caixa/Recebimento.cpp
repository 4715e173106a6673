/*
 * Edits a receipt entered outside the cashier's shift screen, with m_recebimento as the business
 * object behind the fields. A table lays out the controls, and the handlers then keep dependent
 * fields in step: the type and the operation enable the cheque's fields, the person type picks the
 * document mask, the cheque line fills the bank data and the amount fills the amortisation. A
 * query puts the company and the number in the record before reading it. Concluding a cheque
 * receipt first goes through antesDeConcluir, which adds a cheque consultation. The controls must
 * exist before the events are connected, and the business object gets its system only in
 * Form_Load.
 */
#include "Recebimento.h"

#include "BOCaixa.h"
#include "BOConsultaCheque.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOSistema.h"
#include "BOTipoRecebimento.h"
#include "BOUsuario.h"
#include "EscolhaNaBuscaDaTela.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "Data.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "FacadeForm.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "MaskEdBox.h"
#include "OptionButton.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "VOCaixa.h"
#include "VOConsultaCheque.h"
#include "VOEmpresaUsuaria.h"
#include "VOFuncionario.h"
#include "VORecebimento.h"
#include "VOTipoRecebimento.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace {

const char* const Nome = "Recebimento";
using enum cihGerenciamentoFormulario::Andamento;
const QString Moeda = QStringLiteral("###,###,##0.00");

BOSistema& sistema() { return EditingContext::ObBOSistema(); }
int32_t empresa() { return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); }

// The fields in the order of the entry path: name, caption, kind, tag, width
// and maximum length.
struct Campo {
    const char* nome;
    const char* rotulo;
    TipoControle tipo;
    const char* tag;
    int largura;
    int maximo;
};
// The order counts twice: it sets both the place on the screen and the tab index, so moving a row
// here moves the field in the typing path as well. The names are the keys by which the handlers
// look the controls up.
const Campo Campos[] = {
    {"No_Recebimento", "Número", TipoControle::TextBox, "PKA", 1200, 9},
    {"Cd_TipoRecebimento", "Tipo", TipoControle::ComboBox, "", 3000, 0},
    {"Cd_Cmc7Rec", "CMC-7", TipoControle::TextBox, "", 3400, 30},
    {"Cd_Compensação", "Compensação", TipoControle::TextBox, "", 1300, 3},
    {"Cd_BancoRec", "Banco", TipoControle::TextBox, "", 800, 3},
    {"Cd_AgenciaRec", "Agencia", TipoControle::TextBox, "", 800, 4},
    {"Cd_ContaRec", "Conta", TipoControle::TextBox, "", 2000, 20},
    {"Nm_IdDocumentoRec", "Ident.Docum.", TipoControle::TextBox, "", 1600, 15},
    {"Dt_Recebimento", "Data", TipoControle::MaskEdBox, "", 1300, 0},
    {"Tx_MoraRec", "Mora", TipoControle::TextBox, "", 1000, 0},
    {"Vl_Recebimento", "Valor/Recebido", TipoControle::TextBox, "", 1500, 0},
    {"Qt_DiasAtraso", "Atraso", TipoControle::TextBox, "", 800, 5},
    {"Vl_Amortizacao", "Valor/Amort.", TipoControle::TextBox, "", 1500, 0},
    {"Vl_JurosRec", "Valor/Juros", TipoControle::TextBox, "", 1500, 0},
    {"Tp_Operacao", "Operação", TipoControle::ComboBox, "", 2400, 0},
    {"Dt_Lancamento", "Lançamento", TipoControle::TextBox, "", 2000, 0},
    {"Cd_Tipo0", "Tipo Pessoa Emitente", TipoControle::ComboBox, "", 1800, 0},
    {"Cd_CgcCpf0", "Cgc/Cpf Emitente", TipoControle::MaskEdBox, "", 2200, 0},
    {"Cd_Tipo1", "Tipo Pessoa Avalista", TipoControle::ComboBox, "", 1800, 0},
    {"Cd_CgcCpf1", "Cgc/Cpf Avalista", TipoControle::MaskEdBox, "", 2200, 0},
    {"No_DocDebito", "Pagamento Conta", TipoControle::TextBox, "", 1700, 9},
    {"No_Sangria", "Sangria", TipoControle::TextBox, "", 1000, 9},
    {"Cd_FuncionarioCaixa", "Funcionário Caixa ", TipoControle::TextBox, "", 1800, 0},
    {"Nm_Funcionario", "", TipoControle::TextBox, "Relacionamento", 2600, 0},
    {"No_Sequencial", "Sequencial Caixa", TipoControle::TextBox, "", 1700, 0},
    {"Cd_Caixa", "Nº Caixa", TipoControle::TextBox, "", 1100, 9},
    {"Dt_AberturaCaixa", "Abertura Caixa", TipoControle::TextBox, "", 1300, 0},
};
// The fields the screen only shows.
const char* const SoMostrados[] = {"Cd_FuncionarioCaixa", "Nm_Funcionario", "No_Sequencial", "Dt_AberturaCaixa",
                                   "Dt_Lancamento"};
// Enabled only during insertion, so the amounts of a stored receipt cannot be retyped; see
// mObcihGerenciamentoFormulario_MudouAndamento.
const char* const DoValor[] = {"Vl_Recebimento", "Qt_DiasAtraso", "Vl_Amortizacao", "Vl_JurosRec"};
constexpr int LarguraDaTela = 8400;
constexpr int AlturaDaLinha = 660;

// Each entry carries its value as item data, which the handlers read instead of the text. The
// captions have accents, hence the UTF-8 conversion.
void preencher(ComboBox& lista, std::initializer_list<std::pair<const char*, int>> entradas)
{
    for (const auto& [texto, valor] : entradas) {
        lista.AddItem(QString::fromUtf8(texto));
        lista.setItemData(lista.NewIndex(), valor);
    }
}

// Keeps the digits in their order and drops everything else, so "12-3 4" becomes "1234".
QString digitos(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

}  // namespace

Recebimento::Recebimento(QWidget* pai) : EditingScreen(pai, ComCopiaDoAndamento)
{
    setObjectName(QLatin1String(Nome));
    // The dispatcher is given the application's own errors with their source
    // as the business object raised it.
    conservarFonteNaFaixa();
    // Construction comes first because ligarEventos looks up controls by name, and so that the
    // values set while building set off no handler.
    construir();
    ligarEventos();
    definirTitulo(QStringLiteral("Recebimento"));
    definirObjetoDeNegocio(m_recebimento);
}

Recebimento::~Recebimento() = default;

// The fields flow left to right in rows, each under its caption.
void Recebimento::construir()
{
    int esquerda = 120;
    int topo = 120;
    int indice = 1;
    for (const Campo& c : Campos) {
        // A field that would pass the right edge starts a new row. The number (1200) and its
        // button take the first row to 2010, the type ends at 5010 and the next field would start
        // at 5130; with its 3400 the cheque line would reach 8530, over 8400, so it opens the
        // second row at 780.
        if (esquerda + c.largura > LarguraDaTela) {
            esquerda = 120;
            topo += AlturaDaLinha;
        }
        const QByteArray rotulo = QByteArray("lbl") + c.nome;
        construirControles({
            {rotulo.constData(), TipoControle::Label, QString::fromUtf8(c.rotulo), -1, {esquerda, topo, c.largura, 255}},
            {c.nome, c.tipo, {}, indice++, {esquerda, topo + 240, c.largura, 315}, QLatin1String(c.tag), c.maximo},
        });
        esquerda += c.largura + 120;
        // The search button takes the next tab index right after the number, so Tab goes from the
        // number to the button and then to the type. It is 450 wide, and 570 leaves the same gap
        // of 120 as between fields.
        if (qstrcmp(c.nome, "No_Recebimento") == 0) {
            construirControles({{"cmdBuscarDadosPersistidos", TipoControle::CommandButton, {}, indice++,
                                 {esquerda, topo + 210, 450, 375}}});
            esquerda += 570;
        }
    }
    topo += AlturaDaLinha;
    construirControles({
        {"Fl_OperaçãoCaixa", TipoControle::OptionButton, QStringLiteral("Operação por caixa"), indice++,
         {120, topo, 2600, 315}},
        {"Fl_OperaçãoLoteSaídaCheque", TipoControle::OptionButton, QStringLiteral("Operação por LoteSaídaCheque"),
         indice++, {2840, topo, 3200, 315}},
        {"Ic_Suprimento", TipoControle::TextBox, {}, -1, {0, 0, 0, 0}},
        {"Tp_DocDebito", TipoControle::TextBox, {}, -1, {0, 0, 0, 0}},
        {"Ic_AjusteTipoRecebimento", TipoControle::TextBox, {}, -1, {0, 0, 0, 0}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(LarguraDaTela + 120, topo + 555);
    setMinimumSize(size());
    // These three have no size and stay hidden, yet they can be reached by name like the visible
    // fields.
    for (const char* n : {"Ic_Suprimento", "Tp_DocDebito", "Ic_AjusteTipoRecebimento"})
        controle<QWidget>(n)->hide();
    for (const char* n : SoMostrados)
        ScreenControls::setLocked(controle<QWidget>(n), true);
    controle<MaskEdBox>("Dt_Recebimento")->setMask(QStringLiteral("##/##/####"));
    preencher(lista("Tp_Operacao"), {{"", 0}, {"CHEQUE DE TERCEIRO", Tp_OperacaoChequeTerceiro},
                                     {"CHEQUE DO EMITENTE", Tp_OperacaoChequeEmitente}});
    for (const char* n : {"Cd_Tipo0", "Cd_Tipo1"}) {
        preencher(lista(n), {{"", 0}, {"FÍSICA", Tp_PessoaFisica}, {"JURÍDICA", Tp_PessoaJuridica}});
        lista(n).setToolTip(QStringLiteral("Tipo do cliente Física ou Jurídica"));
    }
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
}

void Recebimento::ligarEventos()
{
    ligar(&lista("Cd_TipoRecebimento"), &ComboBox::Click, "Cd_TipoRecebimento_Click",
          &Recebimento::Cd_TipoRecebimento_Change);
    ligar(&lista("Tp_Operacao"), &ComboBox::Click, "Tp_Operacao_Click", &Recebimento::Tp_Operacao_Change);
    // Click alone would miss a choice made by the program: setCurrentIndex, used when an insertion
    // begins, emits currentIndexChanged. Running the handler twice for one choice is harmless, as
    // it only sets enabled states from the current entry.
    ligar(&lista("Tp_Operacao"), &QComboBox::currentIndexChanged, "Tp_Operacao_Change",
          &Recebimento::Tp_Operacao_Change);
    ligar(&lista("Cd_Tipo0"), &QComboBox::currentIndexChanged, "Cd_Tipo0_Change",
          [this] { mascararDocumento("Cd_Tipo0", "Cd_CgcCpf0"); });
    ligar(&lista("Cd_Tipo1"), &QComboBox::currentIndexChanged, "Cd_Tipo1_Change",
          [this] { mascararDocumento("Cd_Tipo1", "Cd_CgcCpf1"); });
    ligar(&texto("Cd_Cmc7Rec"), &QLineEdit::textChanged, "Cd_Cmc7Rec_Change", &Recebimento::Cd_Cmc7Rec_Change);
    ligar(&texto("Vl_Recebimento"), &QLineEdit::textChanged, "Vl_Recebimento_Change",
          &Recebimento::Vl_Recebimento_Change);
    ligar(&texto("Cd_Caixa"), &QLineEdit::textChanged, "Cd_Caixa_Change", &Recebimento::Cd_Caixa_Change);
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &Recebimento::cmdBuscarDadosPersistidos_Click);
    // The question mark is handed to the same key handler as typed input, so both ways lead to one
    // search.
    ligarBuscaPelaInterrogacao(&texto("No_Recebimento"), [this](QWidget&) {
        int KeyAscii = '?';
        No_Recebimento_KeyPress(KeyAscii);
    });
    ligar(&texto("Vl_Recebimento"), GotFocus, "Vl_Recebimento_GotFocus", &Recebimento::Vl_Recebimento_GotFocus);
    ligar(&texto("Vl_Recebimento"), LostFocus, "Vl_Recebimento_LostFocus", &Recebimento::Vl_Recebimento_LostFocus);
    ligar(controle<QWidget>("Dt_Recebimento"), LostFocus, "Dt_Recebimento_LostFocus",
          &Recebimento::Dt_Recebimento_LostFocus);
}

TextBox& Recebimento::texto(const char* nome) const { return *controle<TextBox>(nome); }
ComboBox& Recebimento::lista(const char* nome) const { return *controle<ComboBox>(nome); }

// Insert and query always, alteration with the cash closing's right; never
// deletion nor printing. Any failure but the refusal is passed over.
bool Recebimento::Form_Load()
{
    semPropagarFalha([&] { m_recebimento.setObBOSistema(&sistema()); });
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        direitos = DireitosDeEdicao::doUsuario(nullptr, nullptr, "FlMFecCai_A", nullptr, DireitosDeEdicao::SomenteUm);
    });
    // Set after the user's rights are read, because that assignment replaces the whole object. If
    // the reading fails, insertion and query are still granted and alteration keeps its default.
    direitos.Ic_PermitirConsulta = true;
    direitos.Ic_PermitirInclusao = true;
    // A refusal ends the load before the types are read, and the screen does not open.
    if (!iniciarEdicao(direitos))
        return false;
    semPropagarFalha([&] { carregarTipos(QString()); });
    return true;
}

void Recebimento::carregarTipos(const QString& condicao)
{
    LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), lista("Cd_TipoRecebimento"), condicao);
}

void Recebimento::mObcihGerenciamentoFormulario_MudouAndamento()
{
    // The base class goes first, as the tests below depend on the enabled and read-only state of
    // the number for the new mode.
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    QWidget& numero = texto("No_Recebimento");
    if (numero.isEnabled() && !texto("No_Recebimento").isReadOnly() && numero.isVisible())
        numero.setFocus();
    const bool inserindo = andamento() == Inclusao;
    if (inserindo) {
        // Insertion offers only types that are cheques and are available in sales; the other modes
        // need the full list, or a stored receipt of another type would have no entry to show. The
        // list is loaded again at each change of mode.
        carregarTipos(QStringLiteral("WHERE  Fl_ECheque <> 0 And Fl_DisNaVenda <> 0"));
        ComboBox& operacao = lista("Tp_Operacao");
        // An issuer's cheque is the starting choice. Should the text not be found, findText gives
        // -1 and the list is left without a choice.
        operacao.setCurrentIndex(operacao.findText(QStringLiteral("CHEQUE DO EMITENTE")));
    } else {
        carregarTipos(QString());
    }
    for (const char* n : DoValor)
        controle<QWidget>(n)->setEnabled(inserindo);
}

void Recebimento::Cd_TipoRecebimento_Change()
{
    HandlerFailure::guardar(Nome, "Cd_TipoRecebimento_Change", [&] {
        const ComboBox& tipos = lista("Cd_TipoRecebimento");
        const int codigo = tipos.ListIndex() < 0 ? 0 : tipos.ItemData(tipos.ListIndex());
        // The cast keeps eight bits, so type codes have to lie between 0 and 255. With nothing
        // chosen the code is 0. The record must have the code before the next call, which reads
        // the cheque flag through it.
        m_recebimento.ObVO().setCd_TipoRecebimento(static_cast<uint8_t>(codigo));
        HabilitarCamposDoCheque();
    });
}

// The cheque's fields only for a cheque type.
void Recebimento::HabilitarCamposDoCheque()
{
    // The flag comes from the type object of m_recebimento and not from the list, so the type must
    // already be in the record. Tp_Operacao_Change sets four of these same fields; whichever ran
    // last decides their state.
    const bool cheque = m_recebimento.ObBOTipoRecebimento().ObVO().Fl_eCheque;
    for (const char* n : {"Tp_Operacao", "Cd_Tipo0", "Cd_CgcCpf0", "Cd_Tipo1", "Cd_CgcCpf1"})
        controle<QWidget>(n)->setEnabled(cheque);
}

// The issuer's fields for an issuer's cheque, the guarantor's too for a
// third party's, none otherwise.
void Recebimento::Tp_Operacao_Change()
{
    const ComboBox& operacao = lista("Tp_Operacao");
    // No choice counts as 0, the value of the blank entry, and disables all four fields.
    const int valor = operacao.ListIndex() < 0 ? 0 : operacao.ItemData(operacao.ListIndex());
    const bool emitente = valor == Tp_OperacaoChequeEmitente || valor == Tp_OperacaoChequeTerceiro;
    const bool avalista = valor == Tp_OperacaoChequeTerceiro;
    controle<QWidget>("Cd_Tipo0")->setEnabled(emitente);
    controle<QWidget>("Cd_CgcCpf0")->setEnabled(emitente);
    controle<QWidget>("Cd_Tipo1")->setEnabled(avalista);
    controle<QWidget>("Cd_CgcCpf1")->setEnabled(avalista);
}

void Recebimento::mascararDocumento(const char* tipo, const char* documento)
{
    const ComboBox& pessoa = lista(tipo);
    const int valor = pessoa.ListIndex() < 0 ? 0 : pessoa.ItemData(pessoa.ListIndex());
    auto& campo = *controle<MaskEdBox>(documento);
    // A person's document takes 11 digits and a company's 14, so the mask has to follow the type.
    // A blank type or none removes the mask.
    campo.setMask(valor == Tp_PessoaFisica     ? QStringLiteral("###.###.###-##")
                  : valor == Tp_PessoaJuridica ? QStringLiteral("##.###.###/####-##")
                                               : QString());
}

// Only while inserting: a complete line gives bank, agency, cheque number
// and account; a shorter one empties them.
void Recebimento::Cd_Cmc7Rec_Change()
{
    // Outside insertion the line comes from the stored receipt, and splitting it again would
    // overwrite the bank fields read with it.
    if (andamento() != Inclusao)
        return;
    HandlerFailure::guardar(Nome, "Cd_Cmc7Rec_Change", [&] {
        const QString linha = digitos(texto("Cd_Cmc7Rec").Text().trimmed());
        // Positions count from 0 over the digits alone. For 123012345678901234567890123456 the
        // bank is 123, the agency 0123, the cheque number 890123 (from 11) and the account
        // 6789012345 (from 19). With 29 digits the four fields are emptied, so a half-typed line
        // leaves no partial data.
        const bool completa = linha.size() >= 30;
        texto("Cd_BancoRec").setText(completa ? linha.mid(0, 3) : QString());
        texto("Cd_AgenciaRec").setText(completa ? linha.mid(3, 4) : QString());
        texto("Nm_IdDocumentoRec").setText(completa ? linha.mid(11, 6) : QString());
        texto("Cd_ContaRec").setText(completa ? linha.mid(19, 10) : QString());
    });
}

// The amount received is all amortisation: no rate, days late nor interest.
void Recebimento::Vl_Recebimento_Change()
{
    HandlerFailure::guardar(
        Nome, "Vl_Recebimento_Change",
        [&] {
            TextBox& valor = texto("Vl_Recebimento");
            double lido = 0;
            // Empty text is let through because Vl_Recebimento_GotFocus empties a zero amount, and
            // putting "0" back would undo that. For other unreadable text, setText emits
            // textChanged and this handler runs once more inside itself; it stops there because
            // "0" can be read.
            if (!valor.Text().isEmpty() && !FormatoBR::lerNumero(valor.Text(), lido))
                valor.setText(QStringLiteral("0"));
            FormatoBR::lerNumero(valor.Text(), lido);
            for (const char* n : {"Tx_MoraRec", "Qt_DiasAtraso", "Vl_JurosRec"})
                texto(n).setText(QStringLiteral("0"));
            // A receipt of 150 thus becomes 150 of amortisation, with rate, days late and interest
            // at 0. Being tied to textChanged, this follows each keystroke.
            texto("Vl_Amortizacao").setText(FormatoBR::numero(lido, Moeda));
        },
        {false, true});
}

void Recebimento::Vl_Recebimento_GotFocus()
{
    double valor = 0;
    FormatoBR::lerNumero(texto("Vl_Recebimento").Text(), valor);
    // A zero is taken out so that typing starts in an empty field; any other amount stays to be
    // corrected. Text that cannot be read counts as 0 too.
    if (valor == 0)
        texto("Vl_Recebimento").setText(QString());
}

void Recebimento::Vl_Recebimento_LostFocus()
{
    TextBox& valor = texto("Vl_Recebimento");
    double lido = 0;
    if (!FormatoBR::lerNumero(valor.Text(), lido))
        valor.setText(QStringLiteral("0"));
    // Writing the formatted text sets off Vl_Recebimento_Change when it differs, so the
    // amortisation is worked out again from what is finally shown.
    valor.setText(FormatoBR::numero(lido, Moeda));
}

void Recebimento::Dt_Recebimento_LostFocus()
{
    auto& data = *controle<MaskEdBox>("Dt_Recebimento");
    // An incomplete date or one not in the calendar, such as 31/02/2024, gives way to today. Qt's
    // pattern needs MM for the month, since mm means minutes there; FormatoBR has its own pattern.
    if (!QDate::fromString(data.Text(), QStringLiteral("dd/MM/yyyy")).isValid())
        data.setText(FormatoBR::data(Relogio::atual().agora(), QStringLiteral("dd/mm/yyyy")));
}

// The receipt's shift, cashier and opening shown; a shift not found leaves
// what was shown before, silently.
void Recebimento::Cd_Caixa_Change()
{
    // Emptied before the lookup, so that the cashier of one shift never stands beside the number
    // of another. The handler runs at each change of the text: typing 125 looks up 1, 12 and 125
    // in turn. A separate BOCaixa does the reading, and m_recebimento is not touched.
    for (const char* n : {"Cd_FuncionarioCaixa", "Nm_Funcionario", "No_Sequencial", "Dt_AberturaCaixa"})
        texto(n).setText(QString());
    semPropagarFalha([&] {
        BOCaixa caixa;
        caixa.setObBOSistema(&sistema());
        caixa.ObVO().Cd_PessoaUsuaria = empresa();
        caixa.ObVO().Cd_Caixa = texto("Cd_Caixa").Text().toInt();
        caixa.Consultar(true);
        texto("Cd_FuncionarioCaixa").setText(QString::number(caixa.ObVO().Cd_Funcionario()));
        texto("No_Sequencial").setText(QString::number(caixa.ObVO().No_Sequencial));
        texto("Dt_AberturaCaixa").setText(FormatoBR::data(caixa.ObVO().Dt_Abertura, QStringLiteral("dd/mm/yyyy")));
        texto("Nm_Funcionario").setText(caixa.ObBOFuncionario().ObVO().Nm_Pessoa);
    });
}

void Recebimento::No_Recebimento_KeyPress(int& KeyAscii)
{
    buscarCodigoNoCampo(KeyAscii, *this, texto("No_Recebimento"),
                        {.tabela = QStringLiteral("Recebimento"),
                         .daEmpresa = true,
                         .seguir = BuscaDoCodigo::PelaTela,
                         .depois = [this](const QStringList&) {
                             // The Tab moves the focus after the reading; as a
                             // key it would reach the edit filter, which
                             // refuses it off the key field.
                             QMetaObject::invokeMethod(this, [this] { focusNextPrevChild(true); }, Qt::QueuedConnection);
                             cmdBuscarDadosPersistidos_Click();
                         }});
}

// Its own connection's opening and closing let waiting events run too.
void Recebimento::cmdBuscarDadosPersistidos_Click()
{
    // Taken before the connection opens, because events may already run during the opening.
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Nome, "cmdBuscarDadosPersistidos_Click", [&] {
        ConexaoAberta conexao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".cmdBuscarDadosPersistidos_Click"));
        // Company and number form the key and must be in the record before the read. Text that is
        // no number becomes 0.
        m_recebimento.ObVO().Cd_PessoaUsuaria = empresa();
        m_recebimento.ObVO().setNo_Recebimento(texto("No_Recebimento").Text().toInt());
        FacadeForm::BuscarDadosPersistidos(*this, m_recebimento);
        // Repeated after the read, since the type in the record may now be another one.
        HabilitarCamposDoCheque();
        conexao.fechar();
    });
}

// A cheque receipt records its cheque first, as not consulted; the
// dispatcher's rollback takes it back with the receipt.
void Recebimento::antesDeConcluir()
{
    IncluirConsultaChequeForaDoCaixa();
}

void Recebimento::IncluirConsultaChequeForaDoCaixa()
{
    BOConsultaCheque consulta;
    consulta.setObBOSistema(&sistema());
    // Only cheque types go on; for the others the conclusion adds nothing here.
    if (!m_recebimento.ObBOTipoRecebimento().ObVO().Fl_eCheque)
        return;
    VOConsultaCheque& c = consulta.ObVO();
    const QString linha = texto("Cd_Cmc7Rec").Text();
    bool digitosSo = !linha.isEmpty();
    for (const QChar ch : linha)
        digitosSo = digitosSo && ch.isDigit();
    // Tests the line as typed, without dropping separators as Cd_Cmc7Rec_Change does. An empty
    // line or one with other characters leaves bank and agency at their defaults. Three and four
    // digits reach 999 and 9999 at most, which fit in 16 bits.
    if (digitosSo) {
        c.Cd_Banco = static_cast<int16_t>(linha.mid(0, 3).toInt());
        c.Cd_Agencia = static_cast<int16_t>(linha.mid(3, 4).toInt());
    }
    c.setNm_IdDocumento(linha.mid(11, 6));
    c.Cd_Conta = linha.mid(19, 10);
    c.setCd_CgcCpf0(controle<MaskEdBox>("Cd_CgcCpf0")->Text());
    c.setCd_CgcCpf1(controle<MaskEdBox>("Cd_CgcCpf1")->Text());
    c.setCd_Cmc7(linha);
    // A list without a choice gives 0, the same as its blank entry.
    const auto escolhido = [&](const char* n) {
        const ComboBox& l = lista(n);
        return static_cast<Tp_PessoaEnum>(l.ListIndex() < 0 ? 0 : l.ItemData(l.ListIndex()));
    };
    c.Cd_Tipo0 = escolhido("Cd_Tipo0");
    c.Cd_Tipo1 = escolhido("Cd_Tipo1");
    c.Dt_Vencimento = Data::semHora(Relogio::atual().agora());
    c.Fl_Consultado = false;
    // Replaces the number cut from the line above: what stands in the field is what gets recorded,
    // even if it was typed by hand. The order of the two calls matters.
    c.setNm_IdDocumento(texto("Nm_IdDocumentoRec").Text());
    c.setNm_ResConsulta0(QStringLiteral("NÃO CONSULTADO, LANÇAMENTO FORA DO CAIXA"));
    double valor = 0;
    FormatoBR::lerNumero(texto("Vl_Recebimento").Text(), valor);
    c.Vl_Cheque = Currency::deDouble(valor);
    // A consultation that already exists is kept as it is, so concluding again for the same cheque
    // adds no second one.
    if (!consulta.Existe())
        consulta.Incluir();
}

QString Recebimento::Avisos()
{
    return relancarComFonte(Nome, "Avisos", [&] {
        // The issuer's document is copied from the screen first, so the warnings are worked out
        // from what is typed now and not from what was last read.
        m_recebimento.ObVO().Cd_CgcCpf0 = controle<MaskEdBox>("Cd_CgcCpf0")->Text();
        return m_recebimento.Avisos(Tp_EdicaoOmitido);
    });
}

void Recebimento::Imprimir()
{
    relancarComFonte(Nome, "Imprimir", [&] {
        Relogio::atual().cederInterface();
        const int32_t lido = m_recebimento.ObVO().No_Recebimento();
        // The number in the record must match the one on the screen, so a number typed after the
        // query is refused too. The test for 0 is needed because an empty field also converts to 0
        // and would match a record never read.
        if (lido == 0 || lido != texto("No_Recebimento").Text().toInt())
            CaixaMensagem::atual().mostrar(
                QStringLiteral("Antes de acessar os relatórios é necessário consultar o recebimento."),
                QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation);
    });
}
