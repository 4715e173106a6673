/*
 * Runs the cheque consultation screen: what is typed or read from a CMC7 reader goes into the
 * record held by mObBO, which is saved, consulted and shown back as results, signatures and result
 * pages. Change handlers copy fields into the record as they change, and before a save all
 * controls are copied again. Filling a field from code runs the same handlers, so the order of the
 * assignments matters throughout. Form_Load has to come before any field is used, because it
 * creates mObBO. Failures are mostly caught where they occur, logged through reportar, and the
 * screen carries on.
 */
#include "ConsultaCheque.h"

#include "AnoDeDoisDigitos.h"
#include "BOCliente.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloDocumentos.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "ComboBox.h"
#include "Data.h"
#include "Erro.h"
#include "FiltroDeTeclas.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "LeitorCmc7.h"
#include "LeitorRtf.h"
#include "MaskEdBox.h"
#include "Modulo.h"
#include "PaginaDeResultado.h"
#include "Relogio.h"
#include "ShapeFoco.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "Twips.h"
#include "VOCliente.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "Vexo.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>

namespace {

// Serves as the object name and as the prefix of the procedure names written to the log.
const char* const Nome = "ConsultaCheque";

// These texts are both shown in the lists and compared in the handlers, so a caption and its test
// change together here.
const QString Terceiro = QStringLiteral("CHEQUE DE TERCEIRO");
const QString Emitente = QStringLiteral("CHEQUE DO EMITENTE");
const QString Fisica = QStringLiteral("FÍSICA");
const QString Juridica = QStringLiteral("JURÍDICA");
// The CPF mask takes 11 digits and the CNPJ mask 14. Cd_Tipo0_Change compares the field's mask
// with these to learn which type is in force.
const QString MascaraCpf = QStringLiteral("###.###.###-##");
const QString MascaraCnpj = QStringLiteral("##.###.###/####-##");
// Blank forms of the masks: the separators stay and a space stands for each digit, giving 14
// characters for a CPF and 18 for a CNPJ.
const QString CpfEmBranco = QStringLiteral("   .   .   -  ");
const QString CnpjEmBranco = QStringLiteral("  .   .   /    -  ");
const QString DataEmBranco = QStringLiteral("  /  /  ");
const QString AvisoSoNumeros = QStringLiteral("Aqui so e permitido a digitacao de Números");

// The literal lies above the range of int32_t, so hr turns it into the signed number that is
// compared with Erro::numero().
constexpr int32_t CpfOuCnpjInvalido = ErroNumero::hr(0x8004032C);
constexpr int32_t RegistroNaoEncontrado = ErroNumero::hr(0x80040202);
constexpr int32_t DataDeRecebimentoInvalida = ErroNumero::hr(0x80040336);
constexpr int32_t ValorInvalido = 380;
constexpr int32_t ConexaoFechada = 3704;
constexpr int32_t NomeDeArquivoInvalido = 52;
// One allowance for a whole consultation, shared by its steps, not three runs for each step.
constexpr int TentativasDaConsulta = 3;
// BuscarDados applies this limit in two ways: a missing object allows 2 repeats, a closed
// connection 3.
constexpr int RepeticoesDaLeitura = 3;
constexpr int RepeticoesDaFaixa = 3;
// The sum of the digit groups in MascaraCmc7: 8 + 10 + 12 = 30.
constexpr int DigitosDoCmc7 = 30;

// The values are the tab indexes of m_passos and also the numbers in PicturePassos(n) and
// cmdConcluir(n), so they cannot be reordered alone.
enum Passo { PassoCheque = 0, PassoEmitente = 1, PassoAvalista = 2, PassoResultado = 3 };

// The fields that bring their step forward when they get the focus.
struct CampoDoPasso {
    const char* nome;
    int passo;
};
// A field missing here, such as Dt_Vencimento or a phone box, takes the focus without changing the
// step.
const CampoDoPasso camposDosPassos[] = {
    {"Tp_Operacao", PassoCheque},        {"Nm_IdDocumento", PassoCheque},    {"Vl_Cheque", PassoCheque},
    {"Cd_Cmc7", PassoCheque},            {"Cd_Tipo0", PassoEmitente},        {"Cd_CgcCpf0", PassoEmitente},
    {"Cd_Tipo1", PassoAvalista},         {"Cd_CgcCpf1", PassoAvalista},      {"Nm_ResConsulta0", PassoResultado},
    {"Nm_ResConsulta1", PassoResultado},
};

const char* const telefones[] = {"No_DDD0", "No_Telefone0", "No_DDD1", "No_Telefone1"};

// Has to be true for a widget before textoDe is called on it.
bool ehTexto(const QWidget& w)
{
    return qobject_cast<const TextBox*>(&w) || qobject_cast<const MaskEdBox*>(&w);
}

// Precondition: the widget is a TextBox or a MaskEdBox. Whatever is not a TextBox is cast to
// MaskEdBox without a check, which is undefined for other types.
QString textoDe(const QWidget& w)
{
    if (const auto* t = qobject_cast<const TextBox*>(&w))
        return t->Text();
    return static_cast<const MaskEdBox&>(w).Text();
}

bool ehNumero(const QString& texto)
{
    // lerNumero needs somewhere to put the value; here just its success matters.
    double valor = 0;
    return FormatoBR::lerNumero(texto.trimmed(), valor);
}

// A two-digit year read around the station's clock.
bool lerData(const QString& texto, QDateTime& data)
{
    // Day and month may have one digit, the year must have exactly two. The blank "  /  /  " and a
    // half-typed "15/03/2" do not match, so they yield false and leave data untouched.
    static const QRegularExpression formato(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2})\\s*$"));
    const auto m = formato.match(texto);
    if (!m.hasMatch())
        return false;
    const int ano = m.captured(3).toInt();
    // QDate takes year, month, day, hence the captures in reverse. A text such as 31/02/24 passes
    // the pattern and is refused by isValid.
    const QDate dia(AnoDeDoisDigitos::completo(ano), m.captured(2).toInt(), m.captured(1).toInt());
    if (!dia.isValid())
        return false;
    data = Data::civil(dia);
    return true;
}

void avisar(const QString& texto, const QString& titulo, IconeMsgBox icone)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, icone);
}

bool perguntar(const QString& texto, const QString& titulo)
{
    // The second button is the default, so pressing Enter at once answers no, and any result other
    // than vbYes counts as no.
    return CaixaMensagem::atual().mostrar(texto, titulo, vbYesNo, vbQuestion, vbDefaultButton2) == vbYes;
}

}  // namespace

// Groups of 8, 10 and 12 digits parted by hyphens. Cd_Cmc7_GotFocus relies on where the hyphens
// stand, and DigitosDoCmc7 on the number of digits.
const QString ConsultaCheque::MascaraCmc7 = QStringLiteral("99999999-9999999999-999999999999*");

// The controls are built before the events are connected, for two reasons: the connections find
// controls by name, and filling the lists must not run handlers that use mObBO, still null until
// Form_Load.
ConsultaCheque::ConsultaCheque(Ligacoes ligacoes, QWidget* pai)
    : Formulario(pai), m_ligacoes(std::move(ligacoes))
{
    setObjectName(QLatin1String(Nome));
    setWindowTitle(QStringLiteral("Consulta Cheque"));
    setKeyPreview(true);
    construir();
    ligarEventos();
}

ConsultaCheque::~ConsultaCheque()
{
    // The signal comes from the application object, which outlives the screen. QObject would drop
    // the connection by itself only after this class's members are gone, and a focus change while
    // the children are destroyed would reach a half-destroyed screen.
    disconnect(m_seguirFoco);
}

void ConsultaCheque::construir()
{
    auto* cabecalho = new QLabel(this);
    cabecalho->setObjectName(QStringLiteral("Picture1"));
    cabecalho->setGeometry(Twips::retangulo(240, 225, 8400, 1450));
    for (int i = 0; i < 2; ++i) {
        m_linha[i] = new QLabel(cabecalho);
        m_linha[i]->setObjectName(QStringLiteral("Linha(%1)").arg(i));
        m_linha[i]->setAlignment(Qt::AlignCenter);
        m_linha[i]->setFont(QFont(QStringLiteral("Arial"), 14));
        // The lines are children of the header label, so they lie over its picture, and the
        // translucent background lets the picture show through.
        m_linha[i]->setAttribute(Qt::WA_TranslucentBackground);
    }
    m_linha[0]->setGeometry(Twips::retangulo(60, 300, 8200, 800));
    m_linha[1]->setGeometry(Twips::retangulo(0, 765, 8205, 435));
    // The pages must exist before the controls, because the rows below name a page such as
    // "PicturePassos(3)" as their parent.
    m_passos = new TabbedPages(*this, QStringLiteral("SSTabPassos"), QRect(225, 5130, 8580, 3000),
                               TabbedPages::numeradas({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                       QStringLiteral("4")},
                                                      QStringLiteral("PicturePassos(%1)")));
    using T = TipoControle;
    // The bound controls come in the order the screen is copied into the
    // record: the CMC7 line after bank, agency, number and account, so a
    // valid line has the last word on them.
    construirControles({
        {"Lbl(0)", T::Label, QStringLiteral("Assinatura Emitente"), -1, QRect(240, 2000, 4050, 255)},
        {"Lbl(1)", T::Label, QStringLiteral("Assinatura Avalista"), -1, QRect(4440, 2000, 4050, 255)},
        {"Picture2", T::Label, {}, -1, QRect(180, 6480, 8400, 25)},
        {"Ic_LiberadoComRestricoes", T::TextBox},
        {"Lbl(10)", T::Label, QStringLiteral("Resultado Emitente"), -1, QRect(240, 60, 7400, 255), {}, 0,
         "PicturePassos(3)"},
        {"Nm_ResConsulta0", T::TextBox, {}, 28, QRect(240, 300, 7400, 550), {}, 0, "PicturePassos(3)"},
        {"Lbl(11)", T::Label, QStringLiteral("Resultado Avalista"), -1, QRect(240, 900, 7400, 255), {}, 0,
         "PicturePassos(3)"},
        {"Nm_ResConsulta1", T::TextBox, {}, 29, QRect(240, 1140, 7400, 285), {}, 0, "PicturePassos(3)"},
        {"Cd_Cliente1", T::TextBox, {}, -1, {}, {}, 0, "PicturePassos(2)"},
        {"Lbl(20)", T::Label, QStringLiteral("Tipo pessoa"), -1, QRect(240, 120, 2000, 255), {}, 0, "PicturePassos(2)"},
        {"Lbl(21)", T::Label, QStringLiteral("CNPJ/CPF"), -1, QRect(2400, 120, 2500, 255), {}, 0, "PicturePassos(2)"},
        {"Lbl(22)", T::Label, QStringLiteral("Nome"), -1, QRect(240, 900, 6000, 255), {}, 0, "PicturePassos(2)"},
        {"Lbl(23)", T::Label, QStringLiteral("Telefone"), -1, QRect(5100, 120, 2500, 255), {}, 0, "PicturePassos(2)"},
        {"Nm_Pessoa1", T::TextBox, {}, 22, QRect(240, 1140, 6000, 315), {}, 45, "PicturePassos(2)"},
        {"Cd_Tipo1", T::ComboBox, {}, 20, QRect(240, 360, 2000, 315), {}, 0, "PicturePassos(2)"},
        {"Cd_CgcCpf1", T::MaskEdBox, {}, 21, QRect(2400, 360, 2500, 315), {}, 0, "PicturePassos(2)"},
        {"No_DDD1", T::MaskEdBox, {}, 23, QRect(5100, 360, 600, 315), {}, 0, "PicturePassos(2)"},
        {"No_Telefone1", T::MaskEdBox, {}, 24, QRect(5800, 360, 1800, 315), {}, 0, "PicturePassos(2)"},
        {"cmdConcluir(2)", T::CommandButton, QStringLiteral(">"), 25, QRect(7870, 1620, 350, 350), {}, 0,
         "PicturePassos(2)"},
        {"Cd_Cliente0", T::TextBox, {}, -1, {}, {}, 0, "PicturePassos(1)"},
        {"Lbl(12)", T::Label, QStringLiteral("Tipo pessoa"), -1, QRect(240, 120, 2000, 255), {}, 0, "PicturePassos(1)"},
        {"Lbl(13)", T::Label, QStringLiteral("CNPJ/CPF"), -1, QRect(2400, 120, 2500, 255), {}, 0, "PicturePassos(1)"},
        {"Lbl(14)", T::Label, QStringLiteral("Nome"), -1, QRect(240, 900, 6000, 255), {}, 0, "PicturePassos(1)"},
        {"Lbl(15)", T::Label, QStringLiteral("Telefone"), -1, QRect(5100, 120, 2500, 255), {}, 0, "PicturePassos(1)"},
        {"Cd_Tipo0", T::ComboBox, {}, 13, QRect(240, 360, 2000, 315), {}, 0, "PicturePassos(1)"},
        {"Nm_Pessoa0", T::TextBox, {}, 15, QRect(240, 1140, 6000, 315), {}, 45, "PicturePassos(1)"},
        {"Cd_CgcCpf0", T::MaskEdBox, {}, 14, QRect(2400, 360, 2500, 315), {}, 0, "PicturePassos(1)"},
        {"cmdIncluirCliente", T::CommandButton, QStringLiteral("&+"), 16, QRect(6300, 1140, 350, 315), {}, 0,
         "PicturePassos(1)"},
        {"No_DDD0", T::MaskEdBox, {}, 17, QRect(5100, 360, 600, 315), {}, 0, "PicturePassos(1)"},
        {"No_Telefone0", T::MaskEdBox, {}, 18, QRect(5800, 360, 1800, 315), {}, 0, "PicturePassos(1)"},
        {"cmdConcluir(1)", T::CommandButton, QStringLiteral(">"), 19, QRect(7870, 1620, 350, 350), {}, 0,
         "PicturePassos(1)"},
        {"Lbl(2)", T::Label, QStringLiteral("Operação"), -1, QRect(240, 120, 2700, 255), {}, 0, "PicturePassos(0)"},
        {"Lbl(3)", T::Label, QStringLiteral("CMC-7"), -1, QRect(3100, 120, 4300, 255), {}, 0, "PicturePassos(0)"},
        {"Lbl(4)", T::Label, QStringLiteral("Número"), -1, QRect(240, 900, 1800, 255), {}, 0, "PicturePassos(0)"},
        {"Lbl(5)", T::Label, QStringLiteral("Data"), -1, QRect(2200, 900, 1200, 255), {}, 0, "PicturePassos(0)"},
        {"Lbl(6)", T::Label, QStringLiteral("Valor"), -1, QRect(3600, 900, 1800, 255), {}, 0, "PicturePassos(0)"},
        {"Nm_IdDocumento", T::TextBox, {}, 2, QRect(240, 1140, 1800, 315), {}, 15, "PicturePassos(0)"},
        {"Vl_Cheque", T::TextBox, {}, 4, QRect(3600, 1140, 1800, 315), {}, 0, "PicturePassos(0)"},
        {"Cd_Conta", T::TextBox, {}, -1, {}, {}, 20, "PicturePassos(0)"},
        {"Cd_Agencia", T::TextBox, {}, -1, {}, {}, 4, "PicturePassos(0)"},
        {"Cd_Banco", T::TextBox, {}, -1, {}, {}, 0, "PicturePassos(0)"},
        {"Tp_Operacao", T::ComboBox, {}, 0, QRect(240, 360, 2700, 315), {}, 0, "PicturePassos(0)"},
        {"Cd_Cmc7", T::MaskEdBox, {}, 1, QRect(3100, 360, 4300, 315), {}, 0, "PicturePassos(0)"},
        {"Dt_Vencimento", T::MaskEdBox, {}, 3, QRect(2200, 1140, 1200, 315), {}, 0, "PicturePassos(0)"},
        {"cmdConcluir(0)", T::CommandButton, QStringLiteral(">"), 5, QRect(7870, 1620, 350, 350), {}, 0,
         "PicturePassos(0)"},
        {"cmdConcluir(3)", T::CommandButton, QStringLiteral(">"), 27, QRect(7870, 1620, 350, 350), {}, 0,
         "PicturePassos(3)"},
        {"cmdNova", T::CommandButton, QStringLiteral("&Nova consulta"), 6, QRect(250, 7250, 1200, 350)},
        {"cmdDadosCheque", T::CommandButton, QStringLiteral("Dados do C&H"), 7, QRect(1500, 7250, 1200, 350)},
        {"cmdDadosEmitente", T::CommandButton, QStringLiteral("Dados &emitente"), 8, QRect(2750, 7250, 1250, 350)},
        {"cmdDadosAvalista", T::CommandButton, QStringLiteral("Dados &avalista"), 9, QRect(4050, 7250, 1250, 350)},
        {"cmdConsultar", T::CommandButton, QStringLiteral("&Consultar"), 10, QRect(5350, 7250, 1000, 350)},
        {"cmdResultado", T::CommandButton, QStringLiteral("&Resultado"), 11, QRect(6400, 7250, 1000, 350)},
        {"cmdLiberar", T::CommandButton, QStringLiteral("&Liberar"), 12, QRect(7450, 7250, 1000, 350)},
        {"ShapeFoco", T::ShapeFoco},
    });
    definirTamanhoTwips(9855, 8100);
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the issuer and 1 the guarantor. Box and caption stay hidden until
        // ConsultaAssinatura finds a signature file for the customer.
        m_assinatura[i] = new QTextEdit(this);
        m_assinatura[i]->setObjectName(QStringLiteral("Im_Assinatura%1").arg(i));
        m_assinatura[i]->setReadOnly(true);
        m_assinatura[i]->setGeometry(Twips::retangulo(i == 0 ? 240 : 4440, 2300, 4050, 3200));
        m_assinatura[i]->hide();
        controle<QLabel>(i == 0 ? "Lbl(0)" : "Lbl(1)")->hide();
    }
    controle<QLabel>("Picture2")->setStyleSheet(QStringLiteral("background-color: #C0C0C0"));
    // The command row's captions fit their designed widths in a smaller face.
    for (QPushButton* b : findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^cmd(?!Concluir)")))) {
        // The pattern takes the buttons whose name starts with cmd, except the cmdConcluir arrows;
        // cmdIncluirCliente is therefore made smaller too.
        QFont letra = b->font();
        letra.setPointSize(7);
        b->setFont(letra);
    }
    // Hidden, but still at work: a change in Cd_Cliente0 or Cd_Cliente1 looks for the signature,
    // and bank, agency and account are written to the record through their own change signals.
    for (const char* oculto : {"Ic_LiberadoComRestricoes", "Cd_Cliente0", "Cd_Cliente1", "Cd_Banco", "Cd_Agencia",
                               "Cd_Conta"})
        controle<QWidget>(oculto)->hide();
    // The user cannot type in these fields; code fills them, for instance desmembrarCmc7 from the
    // CMC7 line and Cd_CgcCpf_Change from the customer.
    for (const char* travado : {"Nm_IdDocumento", "Nm_Pessoa0", "Nm_Pessoa1", "Nm_ResConsulta0", "Nm_ResConsulta1",
                                "Cd_Cliente0", "Cd_Cliente1", "Cd_Agencia", "Cd_Conta"})
        texto(travado).setLocked(true);
    for (const char* direita : {"Nm_IdDocumento", "Vl_Cheque", "Cd_Banco"})
        texto(direita).setAlignment(Qt::AlignRight);
    // The item data holds the enumeration value. Tp_Operacao_Change writes it to the record and
    // selecionarPorCodigo looks for it when a stored cheque is shown.
    ComboBox& operacao = lista("Tp_Operacao");
    operacao.AddItem(Terceiro);
    operacao.setItemData(operacao.NewIndex(), Tp_OperacaoChequeTerceiro);
    operacao.AddItem(Emitente);
    operacao.setItemData(operacao.NewIndex(), Tp_OperacaoChequeEmitente);
    // "FÍSICA" has to stay the first item: LimparCampos selects index 0 and then writes the blank
    // CPF form.
    for (const char* tipo : {"Cd_Tipo0", "Cd_Tipo1"}) {
        ComboBox& pessoa = lista(tipo);
        pessoa.AddItem(Fisica);
        pessoa.setItemData(pessoa.NewIndex(), Tp_PessoaFisica);
        pessoa.AddItem(Juridica);
        pessoa.setItemData(pessoa.NewIndex(), Tp_PessoaJuridica);
        pessoa.setToolTip(QStringLiteral("Tipo do cliente Física ou Jurídica"));
    }
    mascara("Cd_Cmc7").setMask(MascaraCmc7);
    mascara("Dt_Vencimento").setMask(QStringLiteral("##/##/##"));
    // No mask is set yet, as trocarTipo sets it once a type is chosen. The limit of 25 leaves room
    // for the 18 characters of a formatted CNPJ.
    for (const char* documento : {"Cd_CgcCpf0", "Cd_CgcCpf1"})
        mascara(documento).setMaxLength(25);
    m_foco = controle<ShapeFoco>("ShapeFoco");
    m_foco->hide();
    // Without a callback from the caller there is nothing to open, so the button stays disabled.
    controle<QPushButton>("cmdIncluirCliente")->setEnabled(bool(m_ligacoes.incluirCliente));
}

void ConsultaCheque::ligarCampo(const char* nome, void (ConsultaCheque::*handler)())
{
    // textChanged fires for setText as well as for typing, unlike textEdited. Handlers connected
    // here therefore also run when the screen is cleared or filled from the record.
    connect(controle<QLineEdit>(nome), &QLineEdit::textChanged, this, handler);
}

void ConsultaCheque::ligarEventos()
{
    // These three are just copied into the record, with no refresh of the header lines. The lambda
    // keeps the pointer, which stays valid because it points to a string literal.
    for (const char* nome : {"Cd_Banco", "Cd_Agencia", "Cd_Conta"})
        connect(controle<QLineEdit>(nome), &QLineEdit::textChanged, this, [this, nome] { vincular(nome); });
    ligarCampo("Nm_IdDocumento", &ConsultaCheque::Nm_IdDocumento_Change);
    ligarCampo("Vl_Cheque", &ConsultaCheque::Vl_Cheque_Change);
    ligarCampo("Dt_Vencimento", &ConsultaCheque::Dt_Vencimento_Change);
    for (int lado : {0, 1}) {
        // Names of paired controls end in 0 for the issuer and 1 for the guarantor, so one handler
        // with lado serves both.
        const QByteArray sufixo = QByteArray::number(lado);
        connect(controle<QLineEdit>(("Nm_ResConsulta" + sufixo).constData()), &QLineEdit::textChanged, this,
                [this, lado] { Nm_ResConsulta_Change(lado); });
        connect(controle<QLineEdit>(("Cd_CgcCpf" + sufixo).constData()), &QLineEdit::textChanged, this,
                [this, lado] { Cd_CgcCpf_Change(lado); });
        connect(controle<QLineEdit>(("Cd_Cliente" + sufixo).constData()), &QLineEdit::textChanged, this,
                [this, lado] { Cd_Cliente_Change(lado); });
    }
    connect(&lista("Tp_Operacao"), &ComboBox::Click, this, &ConsultaCheque::Tp_Operacao_Change);
    connect(&lista("Cd_Tipo0"), &ComboBox::Click, this, &ConsultaCheque::Cd_Tipo0_Change);
    connect(&lista("Cd_Tipo1"), &ComboBox::Click, this, &ConsultaCheque::Cd_Tipo1_Change);
    for (int i = 0; i < 4; ++i)
        connect(controle<QPushButton>(QStringLiteral("cmdConcluir(%1)").arg(i).toLatin1().constData()),
                &QPushButton::clicked, this, [this, i] { cmdConcluir_Click(i); });
    const auto botao = [this](const char* nome, auto acao) {
        connect(controle<QPushButton>(nome), &QPushButton::clicked, this, acao);
    };
    botao("cmdConsultar", [this] { cmdConsultar_Click(); });
    botao("cmdLiberar", [this] { cmdLiberar_Click(); });
    botao("cmdResultado", [this] { cmdResultado_Click(); });
    botao("cmdNova", [this] { cmdNova_Click(); });
    botao("cmdIncluirCliente", [this] { cmdIncluirCliente_Click(); });
    // The step is selected before the focus is set, since otherwise the field would be on a hidden
    // page when it is asked to take it. The inner [&] is sound because protegido runs its body
    // before returning.
    const auto focar = [this](const char* nome, const char* campo, int passo) {
        connect(controle<QPushButton>(nome), &QPushButton::clicked, this, [this, campo, passo] {
            protegido(QStringLiteral("%1_Click").arg(QLatin1String(campo)), [&] {
                selecionarPasso(passo);
                controle<QWidget>(campo)->setFocus();
            });
        });
    };
    focar("cmdDadosCheque", "Tp_Operacao", PassoCheque);
    focar("cmdDadosEmitente", "Cd_Tipo0", PassoEmitente);
    focar("cmdDadosAvalista", "Cd_Tipo1", PassoAvalista);
    // Covers each way of changing the tab, by mouse, by focus or from code, so the header lines
    // follow the step shown.
    connect(m_passos, &QTabWidget::currentChanged, this, [this](int passo) { ComunicarComCliente(passo); });
    // The signal covers the whole application, so aoMudarFoco has to sort out foreign widgets. The
    // connection is kept so that the destructor can cut it.
    m_seguirFoco = connect(qApp, &QApplication::focusChanged, this, &ConsultaCheque::aoMudarFoco);
}

// ---------------------------------------------------------------- loading

bool ConsultaCheque::Form_Load()
{
    // Puts each part of the load under a guard of its own: a part that fails is logged and the
    // next ones still run, so a bad picture does not keep the colours or the fields from being
    // set.
    const auto passo = [this](const char* rotulo, const std::function<void()>& corpo) {
        protegido(QLatin1String(rotulo), corpo);
    };
    VOSistema& sistema = Vexo::ObBOSistema().ObVO();
    passo("Form_Load", [this] {
        // Comes first because LimparCampos below changes fields whose handlers write through
        // mObBO.
        mObBO = std::make_unique<BOConsultaCheque>();
        mObBO->setObBOSistema(&Vexo::ObBOSistema());
        connect(mObBO.get(), &BOBase::MostrarMensagem, this, [](const QString& texto, const QString& titulo) {
            avisar(texto, titulo, vbInformation);
        });
        connect(mObBO.get(), &BOBase::MostrarMensagemTTL, this, &Vexo::MostrarMensagemTTL);
    });
    // No file named is no picture; a named one that does not load stops the
    // load with file not found.
    passo("Form_Load", [&] {
        QPixmap figura;
        if (!sistema.Nm_ArquivoFrameSuperior.isEmpty() && !figura.load(sistema.Nm_ArquivoFrameSuperior))
            throw Erro(ErroNumero::ArquivoNaoEncontrado,
                       QStringLiteral("Arquivo não encontrado: %1").arg(sistema.Nm_ArquivoFrameSuperior));
        // With no file named, figura is still a null pixmap and the header is left without a
        // picture.
        controle<QLabel>("Picture1")->setPixmap(figura);
    });
    passo("Form_Load", [&] {
        const QColor cor = Vexo::corDoWindows(sistema.No_CorFrameSuperior);
        for (QLabel* linha : m_linha)
            linha->setStyleSheet(QStringLiteral("color: %1").arg(cor.name()));
    });
    passo("Form_Load", [this] {
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, Vexo::CorFundo());
        setPalette(paleta);
        setAutoFillBackground(true);
        // Sets the height alone; the vertical place is worked out in RedimensionarControles at
        // each repaint.
        m_passos->resize(m_passos->width(), Twips::pixels(2000));
    });
    LimparCampos();
    // The port is merely configured here. It is opened when the CMC7 field gets the focus.
    if (sistema.Cd_InterfaceCMC7 == Cd_InterfaceCMC7Enum::Serial)
        ConfigurarSerial();
    // Runs after the fields are cleared, so the header lines show the empty state from the start.
    ComunicarComCliente(passoAtual());
    return true;
}

void ConsultaCheque::Form_Unload(bool& /*Cancel*/)
{
    // Closing the port is guarded so that a failure there does not keep the record from being
    // released below. Once mObBO is null, aoMudarFoco returns at once.
    protegido(QStringLiteral("Form_Unload"), [this] {
        if (Vexo::ObBOSistema().ObVO().Cd_InterfaceCMC7 == Cd_InterfaceCMC7Enum::Serial && m_serial && m_serial->PortOpen())
            m_serial->setPortOpen(false);
    });
    mObBO.reset();
}

// The release follows the logged-in user's right at every repaint.
void ConsultaCheque::paintEvent(QPaintEvent* e)
{
    // The layout is worked out at each repaint, before the base class paints, so it follows the
    // current window size without a resize handler.
    RedimensionarControles();
    controle<QPushButton>("cmdLiberar")->setEnabled(podeLiberar());
    Formulario::paintEvent(e);
}

bool ConsultaCheque::podeLiberar() const
{
    return Vexo::ObBOUsuario().ObVO().FlMLiberarChequeRestricao == Fl_OpcaoPermitida;
}

bool ConsultaCheque::RedimensionarControles()
{
    // Pixels are turned into twips so that the distances below can use the same unit as the design
    // in construir.
    const int altura = Twips::PorPixel * height();
    const int largura = Twips::PorPixel * width();
    // The steps and the command row hang from the bottom edge. With a height of 8100 twips the
    // buttons land at 8100 - 850 = 7250, the place construir gave them.
    m_passos->move(m_passos->x(), Twips::pixels(altura - 3000));
    for (const char* nome : {"cmdNova", "cmdDadosCheque", "cmdDadosEmitente", "cmdDadosAvalista", "cmdConsultar",
                             "cmdResultado", "cmdLiberar"}) {
        auto* b = controle<QPushButton>(nome);
        b->move(b->x(), Twips::pixels(altura - 850));
    }
    auto* cabecalho = controle<QLabel>("Picture1");
    cabecalho->resize(Twips::pixels(largura - 550), cabecalho->height());
    // The separator lies between the steps and the command row.
    auto* separador = controle<QLabel>("Picture2");
    // Reads the geometry of the steps, so it must follow their move above.
    separador->move(separador->x(), m_passos->geometry().bottom() + Twips::pixels(60));
    return true;
}

// ---------------------------------------------------------------- keys

void ConsultaCheque::Form_KeyPress(int& KeyAscii)
{
    // Enter (13) goes to the next control and Escape (27) to the one before. Setting the key to 0
    // drops it, so the control does not act on it as well.
    if (KeyAscii == 13 || KeyAscii == 27) {
        focusNextPrevChild(KeyAscii == 13);
        KeyAscii = 0;
        return;
    }
    const QWidget* ativo = focusWidget();
    const QString nome = ativo ? ativo->objectName() : QString();
    try {
        // The filter gets the control's name to decide what that field accepts. An exception from
        // it is dropped here, and the phone check below still runs.
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, nome, qobject_cast<const ComboBox*>(ativo), AvisoSoNumeros);
    } catch (...) {
    }
    for (const char* telefone : telefones)
        if (nome == QLatin1String(telefone))
            KeyAscii = teclaDoTelefone(KeyAscii);
}

// The phone boxes take digits, "," and "?" alone: not even the minus sign.
int ConsultaCheque::teclaDoTelefone(int KeyAscii)
{
    // 0 is a key already dropped by the filter, let through so that no second message appears; 8
    // is backspace.
    if (KeyAscii == 0 || KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ',' || KeyAscii == '?')
        return KeyAscii;
    avisar(AvisoSoNumeros, QStringLiteral("Atencao"), vbExclamation);
    return 0;
}

// ---------------------------------------------------------------- field entry

void ConsultaCheque::vincular(const char* nome)
{
    // The control's name doubles as the name of the record's property. A type mismatch is ignored,
    // since half-typed text often does not convert; other errors are rethrown and reported by
    // protegido.
    protegido(QStringLiteral("%1_Change").arg(QLatin1String(nome)), [&] {
        try {
            mObBO->ObVO().definir(QString::fromLatin1(nome), Variant(texto(nome).Text()));
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::TipoIncompativel)
                throw;
        }
    });
}

void ConsultaCheque::Nm_IdDocumento_Change()
{
    vincular("Nm_IdDocumento");
    ComunicarComCliente(passoAtual());
}

void ConsultaCheque::Vl_Cheque_Change()
{
    vincular("Vl_Cheque");
    ComunicarComCliente(passoAtual());
}

void ConsultaCheque::Nm_ResConsulta_Change(int lado)
{
    // Writes the text to the record also when the result was put there by code, so clearing the
    // field clears the stored result too.
    vincular(lado == 0 ? "Nm_ResConsulta0" : "Nm_ResConsulta1");
    ComunicarComCliente(passoAtual());
}

void ConsultaCheque::Tp_Operacao_Change()
{
    protegido(QStringLiteral("Tp_Operacao"), [this] {
        const ComboBox& operacao = lista("Tp_Operacao");
        // Leaves just the guarded body: with nothing chosen the record is untouched, but the
        // header lines are still refreshed.
        if (operacao.ListIndex() < 0)
            return;
        mObBO->ObVO().Tp_Operacao = Tp_OperacaoEnum(operacao.ItemData(operacao.ListIndex()));
        TextBox& resultado0 = texto("Nm_ResConsulta0");
        // A third party's cheque has two results, so the issuer's box shrinks to 285 twips and the
        // guarantor's is shown. For the issuer's own cheque the single box grows to 550.
        if (operacao.Text() == Terceiro) {
            texto("Nm_ResConsulta1").show();
            controle<QLabel>("Lbl(11)")->show();
            resultado0.resize(resultado0.width(), Twips::pixels(285));
            controle<QPushButton>("cmdDadosAvalista")->setEnabled(true);
        } else if (operacao.Text() == Emitente) {
            texto("Nm_ResConsulta1").hide();
            controle<QLabel>("Lbl(11)")->hide();
            resultado0.resize(resultado0.width(), Twips::pixels(550));
            // Empties the guarantor's number with the blank form that fits the type chosen there.
            // If the text changes, Cd_CgcCpf_Change runs for that side and clears the name.
            mascara("Cd_CgcCpf1").setText(lista("Cd_Tipo1").Text() == Fisica ? CpfEmBranco : CnpjEmBranco);
            controle<QPushButton>("cmdDadosAvalista")->setEnabled(false);
        }
    });
    ComunicarComCliente(passoAtual());
}

namespace {

// A text that is neither type, such as an empty one, gives an empty mask.
QString mascaraDoTipo(const QString& tipo)
{
    if (tipo == Fisica)
        return MascaraCpf;
    if (tipo == Juridica)
        return MascaraCnpj;
    return {};
}

}  // namespace

// The issuer keeps a number typed under the type already chosen; the
// guarantor's number is emptied at every choice.
void ConsultaCheque::Cd_Tipo0_Change()
{
    const ComboBox& tipo = lista("Cd_Tipo0");
    // The mask in place tells which type was last applied, so choosing "FÍSICA" again under the
    // CPF mask returns without emptying the number.
    const QString mascaraAtual = mascara("Cd_CgcCpf0").Mask();
    if ((mascaraAtual == MascaraCpf && tipo.Text() == Fisica) || (mascaraAtual == MascaraCnpj && tipo.Text() == Juridica))
        return;
    trocarTipo(0);
}

void ConsultaCheque::Cd_Tipo1_Change()
{
    trocarTipo(1);
}

void ConsultaCheque::trocarTipo(int lado)
{
    const QByteArray sufixo = QByteArray::number(lado);
    protegido(QStringLiteral("Cd_Tipo%1_Change").arg(lado), [&] {
        const ComboBox& tipo = lista(("Cd_Tipo" + sufixo).constData());
        MaskEdBox& documento = mascara(("Cd_CgcCpf" + sufixo).constData());
        // The old mask goes first, so the text can become truly empty instead of keeping
        // separators, and Cd_CgcCpf_Change then returns without a lookup. The new mask is set
        // last.
        documento.setMask({});
        documento.setText({});
        documento.setMask(mascaraDoTipo(tipo.Text()));
        // The record takes the enumeration value as a byte. With no choice made it keeps the type
        // it had.
        if (tipo.ListIndex() >= 0)
            mObBO->ObVO().definir(QString::fromLatin1("Cd_Tipo" + sufixo), Variant(uint8_t(tipo.ItemData(tipo.ListIndex()))));
    });
}

// Each keystroke in the masked field asks again; the customer is found once
// the number is a valid CPF or CNPJ.
void ConsultaCheque::Cd_CgcCpf_Change(int lado)
{
    const QByteArray sufixo = QByteArray::number(lado);
    const MaskEdBox& documento = mascara(("Cd_CgcCpf" + sufixo).constData());
    TextBox& nome = texto(("Nm_Pessoa" + sufixo).constData());
    TextBox& cliente = texto(("Cd_Cliente" + sufixo).constData());
    // Happens while trocarTipo empties the field. A blank form such as "   .   .   -  " is not
    // empty and does go on.
    if (documento.Text().isEmpty())
        return;
    protegido(QStringLiteral("Cd_CgcCpf%1_Change").arg(lado), [&] {
        try {
            // Cleared before the lookup, so a failed one does not leave the former customer's name
            // next to a new number.
            nome.setText({});
            VOConsultaCheque& vo = mObBO->ObVO();
            // An exception from this assignment or from the lookup below ends in the same catch,
            // which tells an unfinished number from a real failure.
            if (lado == 0)
                vo.setCd_CgcCpf0(documento.Text());
            else
                vo.setCd_CgcCpf1(documento.Text());
            const VOCliente& achado = (lado == 0 ? mObBO->ObBOClienteEmitente() : mObBO->ObBOClienteTerceiro())->ObVO();
            // Changing this hidden field runs Cd_Cliente_Change, which looks for the signature. If
            // the same customer is found again the text does not change and the signature is not
            // read again.
            cliente.setText(QString::number(achado.Cd_Cliente()));
            nome.setText(achado.Nm_Pessoa);
            // A result shown earlier belongs to the former number, so it is cleared when a
            // customer is found.
            texto(("Nm_ResConsulta" + sufixo).constData()).setText({});
        } catch (const Erro& e) {
            // An invalid number is usual while someone is typing, so neither it nor a type
            // mismatch is reported. Anything else goes on to protegido.
            const bool invalido = e.numero() == CpfOuCnpjInvalido;
            if (!invalido && e.numero() != ErroNumero::TipoIncompativel)
                throw;
            // For the guarantor the code goes back to 0, which makes Cd_Cliente_Change look for
            // the signature of customer 0. The issuer's code field is left as it is.
            if (lado == 1) {
                cliente.setText(QStringLiteral("0"));
                nome.setText({});
            }
            if (!invalido)
                texto("Nm_IdDocumento").setText({});
        }
    });
    // Stands outside the guard, so the header drops the old name even when the lookup failed.
    ComunicarComCliente(passoAtual());
}

void ConsultaCheque::Cd_Cliente_Change(int lado)
{
    protegido(QStringLiteral("Cd_Cliente%1_Change").arg(lado), [&] {
        const QString codigo = texto(lado == 0 ? "Cd_Cliente0" : "Cd_Cliente1").Text();
        // The sides are 0 and 1 here but 1 and 2 in ConsultaAssinatura, hence the + 1.
        ConsultaAssinatura(Variant(codigo).paraLong(), lado + 1);
    });
}

// A text that is no date leaves the due date as it was.
void ConsultaCheque::Dt_Vencimento_Change()
{
    protegido(QStringLiteral("Dt_Vencimento_Change"), [this] {
        QDateTime vencimento;
        // Since the year needs both digits, the record takes a new date only with the last one
        // typed.
        if (lerData(mascara("Dt_Vencimento").Text(), vencimento))
            mObBO->ObVO().Dt_Vencimento = vencimento;
    });
}

void ConsultaCheque::telefoneEntrou(MaskEdBox& campo)
{
    // "0" stands for no number. It is removed on entry so the user does not type after it, and
    // telefoneSaiu puts it back.
    if (campo.Text() == QLatin1String("0"))
        campo.setText({});
}

void ConsultaCheque::telefoneSaiu(MaskEdBox& campo)
{
    // Text that cannot be read as a number becomes "0", so the box holds a number whenever it is
    // left.
    if (!ehNumero(campo.Text()))
        campo.setText(QStringLiteral("0"));
}

void ConsultaCheque::aoMudarFoco(QWidget* antes, QWidget* agora)
{
    // Focus changes can arrive before Form_Load has created the record or after Form_Unload has
    // released it, and the handlers below need it.
    if (!mObBO)
        return;
    // Qt passes null when the focus comes from or goes to another program, and the signal also
    // reports widgets of other windows. Both give false here.
    const auto daTela = [this](QWidget* w) { return w && isAncestorOf(w); };
    // Leaving is handled before entering, so a phone box is put right and the CMC7 line is split
    // before the next field's step is brought forward.
    if (daTela(antes)) {
        const QString nome = antes->objectName();
        for (const char* telefone : telefones)
            if (nome == QLatin1String(telefone))
                telefoneSaiu(static_cast<MaskEdBox&>(*antes));
        if (nome == QLatin1String("Cd_Cmc7"))
            Cd_Cmc7_LostFocus();
    }
    if (daTela(agora)) {
        const QString nome = agora->objectName();
        for (const char* telefone : telefones)
            if (nome == QLatin1String(telefone))
                telefoneEntrou(static_cast<MaskEdBox&>(*agora));
        // The step changes before the CMC7 field does its own work on entry.
        passoDoCampo(*agora);
        if (nome == QLatin1String("Cd_Cmc7"))
            Cd_Cmc7_GotFocus();
    }
    if (daTela(antes) || daTela(agora))
        RealcaFoco();
}

void ConsultaCheque::passoDoCampo(const QWidget& campo)
{
    for (const CampoDoPasso& c : camposDosPassos)
        if (campo.objectName() == QLatin1String(c.nome))
            selecionarPasso(c.passo);
}

void ConsultaCheque::ComunicarComCliente(int passo)
{
    // The refresh lets pending events run, and they may ask for another:
    // that one is done after this one, a few times at most.
    if (m_atualizandoFaixa) {
        // A nested call just leaves a note. Its passo is not kept, because the outer loop asks for
        // the current step again on the next round.
        m_faixaPendente = true;
        return;
    }
    m_atualizandoFaixa = true;
    int repeticoes = 0;
    do {
        m_faixaPendente = false;
        protegido(QStringLiteral("ComunicarComCliente"), [&] { atualizarFaixa(passo); });
        // Pending events run here, and their handlers may call this method again; the flag set
        // above keeps that from nesting.
        Relogio::atual().cederInterface();
        // The step may have changed while events ran, so the next round uses the new one. The body
        // runs at most 3 times, as repeticoes goes 1, 2 and then 3, which ends the loop.
        passo = passoAtual();
    } while (m_faixaPendente && ++repeticoes < RepeticoesDaFaixa);
    // Still asked for: the lines catch up once more, without letting events run.
    if (m_faixaPendente)
        protegido(QStringLiteral("ComunicarComCliente"), [this] { atualizarFaixa(passoAtual()); });
    m_faixaPendente = false;
    m_atualizandoFaixa = false;
}

void ConsultaCheque::atualizarFaixa(int passo)
{
    const QString valor = texto("Vl_Cheque").Text();
    double numero = 0;
    // Text that reads as a number is shown with two decimals at least one digit before them; other
    // text appears just as typed.
    const QString linhaDoValor = QStringLiteral("VALOR: ")
                                 + (FormatoBR::lerNumero(valor, numero) ? FormatoBR::numero(numero, QStringLiteral("###,###,##0.00")) : valor);
    const QString mensagem = Vexo::ObBOEmpresaUsuaria().ObVO().Ds_MensagemZAV;
    // Without a name the company's message takes the first line and the value line is cleared, so
    // no value stands there without its person.
    const auto pessoa = [&](const char* campo, const QString& rotulo) {
        const QString nome = texto(campo).Text();
        if (!nome.trimmed().isEmpty()) {
            m_linha[0]->setText(rotulo + nome);
            m_linha[1]->setText(linhaDoValor);
        } else {
            m_linha[0]->setText(mensagem);
            m_linha[1]->clear();
        }
    };
    switch (passo) {
    case PassoCheque: {
        const QString numeroDoCheque = texto("Nm_IdDocumento").Text();
        // With a number the line reads like "CHEQUE DO EMITENTE - Nº 000123"; without one the
        // operation stands alone.
        m_linha[0]->setText(lista("Tp_Operacao").Text()
                            + (numeroDoCheque.isEmpty() ? QString() : QStringLiteral(" - Nº ") + numeroDoCheque));
        m_linha[1]->setText(linhaDoValor);
        break;
    }
    case PassoEmitente: pessoa("Nm_Pessoa0", QStringLiteral("EMITENTE: ")); break;
    case PassoAvalista: pessoa("Nm_Pessoa1", QStringLiteral("AVALISTA: ")); break;
    // The result step has no text of its own and keeps the lines of the step shown before.
    default: break;
    }
    // Catches lines that are still blank, for instance when the result step comes first. A value
    // line does not count as blank, since "VALOR:" alone is already 6 characters.
    if (m_linha[0]->text().trimmed().isEmpty() && m_linha[1]->text().trimmed().size() <= 4) {
        m_linha[0]->setText(mensagem);
        m_linha[1]->clear();
    }
}

// Pictures and the step tabs never get the frame.
void ConsultaCheque::RealcaFoco()
{
    // The focus may be nowhere in the window, and null is handed on in that case.
    QWidget* ativo = focusWidget();
    m_foco->realcar(ativo && ativo->parentWidget() ? ativo : nullptr, Vexo::CorRealceFoco());
}

// ---------------------------------------------------------------- CMC7

QString ConsultaCheque::valorCmc7() const
{
    // The bare digits, without hyphens or fillers. The 30-digit test, the record and the cursor
    // position all work on this form.
    return Modulo::RetiraCaracteresNaoNumericos(mascara("Cd_Cmc7").Text());
}

void ConsultaCheque::setValorCmc7(const QString& digitos)
{
    mascara("Cd_Cmc7").setText(digitos);
}

void ConsultaCheque::ObterDadosDoCmc7()
{
    // Does the work of leaving the field without moving the focus; the port then stays open if the
    // focus is in the CMC7 field.
    Cd_Cmc7_LostFocus();
}

// Typing goes on after the digits already in the field.
void ConsultaCheque::Cd_Cmc7_GotFocus()
{
    const int digitos = int(valorCmc7().size());
    // Each full group adds one place for its hyphen: 5 digits give position 5, 8 digits give 9 and
    // 18 digits give 20.
    mascara("Cd_Cmc7").setCursorPosition(digitos + (digitos >= 8) + (digitos >= 18));
    // m_serial is null unless Form_Load found the serial interface set, so both conditions are
    // tested.
    if (Vexo::ObBOSistema().ObVO().Cd_InterfaceCMC7 != Cd_InterfaceCMC7Enum::Serial || !m_serial)
        return;
    protegido(QStringLiteral("Cd_Cmc7_GotFocus"), [this] { m_serial->setPortOpen(true); });
}

void ConsultaCheque::Cd_Cmc7_LostFocus()
{
    RealcaFoco();
    // The port closes before the line is split. Filling the fields lets pending events run, and
    // digits arriving then would be added to a field in the middle of the load.
    fecharPortaForaDoCampo();
    desmembrarCmc7();
    ComunicarComCliente(passoAtual());
}

void ConsultaCheque::fecharPortaForaDoCampo()
{
    const QWidget* ativo = focusWidget();
    // While the focus is still in the CMC7 field the port is left open, so the reader can go on
    // sending.
    if (Vexo::ObBOSistema().ObVO().Cd_InterfaceCMC7 == Cd_InterfaceCMC7Enum::Serial && m_serial && m_serial->PortOpen()
        && !(ativo && ativo->objectName() == QLatin1String("Cd_Cmc7")))
        m_serial->setPortOpen(false);
}

// Bank, agency, number and account from a whole line; a short line leaves
// none of them.
void ConsultaCheque::desmembrarCmc7()
{
    const auto limparDados = [this] {
        for (const char* campo : {"Cd_Banco", "Cd_Agencia", "Nm_IdDocumento", "Cd_Conta"})
            texto(campo).setText({});
    };
    const QString linha = valorCmc7();
    try {
        // An unfinished or empty line also loses its results, as these belong to a whole line. The
        // database is not asked.
        if (linha.size() < DigitosDoCmc7) {
            limparDados();
            texto("Nm_ResConsulta0").setText({});
            texto("Nm_ResConsulta1").setText({});
            return;
        }
        texto("Nm_ResConsulta0").setText({});
        texto("Nm_ResConsulta1").setText({});
        // The record gets the line before the search, because BuscarDados reads the cheque through
        // the record and takes no argument.
        mObBO->ObVO().setCd_Cmc7(linha);
        texto("Cd_Banco").setText(linha.mid(0, 3));
        texto("Cd_Agencia").setText(linha.mid(3, 4));
        texto("Nm_IdDocumento").setText(linha.mid(11, 6));
        texto("Cd_Conta").setText(linha.mid(19, 10));
        // If the cheque is already stored, this replaces the split values and fills the rest of
        // the screen; if not, the split values stay.
        BuscarDados();
    } catch (...) {
        // Any failure empties the four fields, so they do not disagree with the line. A type
        // mismatch empties the line too and is not reported.
        const Erro e = Erro::atual();
        limparDados();
        if (e.numero() == ErroNumero::TipoIncompativel)
            mascara("Cd_Cmc7").setText({});
        else
            reportar(e, QStringLiteral("Cd_Cmc7_LostFocus"));
    }
}

// Nothing is applied past a value the port refuses.
void ConsultaCheque::ConfigurarSerial()
{
    protegido(QStringLiteral("ConfigurarSerial"), [this] {
        // Created and connected just once; a later call only applies the settings again, so the
        // same reading is not delivered twice.
        if (!m_serial) {
            m_serial = std::make_unique<LeitorCmc7>();
            connect(m_serial.get(), &LeitorCmc7::Recebido, this, &ConsultaCheque::aoReceberDoLeitor);
            connect(m_serial.get(), &LeitorCmc7::FalhaDaLinha, this, &ConsultaCheque::aoFalharLeitor);
        }
        m_serial->configurar(Vexo::ObBOSistema().ObVO());
    });
}

// The digits go to whatever has the focus, the CMC7 field while the port is open.
void ConsultaCheque::aoReceberDoLeitor(const QString& recebido)
{
    try {
        // Whatever the reader sends around the digits is removed before they are added.
        const QString digitos = Modulo::RetiraCaracteresNaoNumericos(recebido);
        QWidget* ativo = focusWidget();
        // Digits are added to those present because a line may arrive in several pieces. This
        // field is tested before the general case, as its text also holds the mask's hyphens.
        if (ativo == controle<QWidget>("Cd_Cmc7"))
            setValorCmc7(valorCmc7() + digitos);
        else if (auto* linha = qobject_cast<QLineEdit*>(ativo))
            linha->setText(linha->text() + digitos);
        else
            throw Erro(ErroNumero::PropriedadeInexistente, QStringLiteral("O objeto não dá suporte para a propriedade ou método"));
    } catch (...) {
        // Logged without a message on the screen, so the reading is not interrupted.
        reportarAtual(QStringLiteral("MSComm_OnComm"), false);
    }
}

void ConsultaCheque::aoFalharLeitor(const QString& /*descricao*/)
{
    // The failure is logged under one fixed text with the number 0; the reader's own description
    // is not used.
    reportar(Erro(0, QStringLiteral(" Leitura entrada Com")), QStringLiteral("MSComm_OnComm"), false);
}

// ---------------------------------------------------------------- record binding

void ConsultaCheque::LimparCampos()
{
    try {
        // The issuer's own cheque is the starting operation, found by its text so that the order
        // of the items does not matter.
        lista("Tp_Operacao").setListIndex(lista("Tp_Operacao").findText(Emitente));
        setValorCmc7({});
        for (const char* campo : {"Cd_Banco", "Cd_Agencia", "Nm_IdDocumento", "Cd_Conta", "Nm_ResConsulta0",
                                  "Nm_ResConsulta1", "Vl_Cheque"})
            texto(campo).setText({});
        for (int lado : {0, 1}) {
            const QByteArray sufixo = QByteArray::number(lado);
            // The type is chosen before the blank number is written: a change of type may replace
            // the mask and empty the number, and the CPF form fits "FÍSICA", the first item.
            lista(("Cd_Tipo" + sufixo).constData()).setListIndex(0);
            mascara(("Cd_CgcCpf" + sufixo).constData()).setText(CpfEmBranco);
            texto(("Nm_Pessoa" + sufixo).constData()).setText({});
            texto(("Nm_ResConsulta" + sufixo).constData()).setText({});
            mascara(("No_DDD" + sufixo).constData()).setText({});
            mascara(("No_Telefone" + sufixo).constData()).setText({});
        }
        mascara("Dt_Vencimento").setText(DataEmBranco);
    } catch (...) {
        const Erro e = Erro::atual();
        // A blank value may not convert when a handler passes it on, so a type mismatch is not
        // reported. Any error still ends the clearing at that point.
        if (e.numero() != ErroNumero::TipoIncompativel)
            reportar(e, QStringLiteral("LimparCampos"));
    }
}

// A value that does not convert, a name the record lacks or a value it
// refuses as invalid skips the control; anything else ends the copy.
void ConsultaCheque::copiarParaRegistro(QWidget& controle)
{
    VOConsultaCheque& vo = mObBO->ObVO();
    const QString nome = controle.objectName();
    try {
        // The CMC7 line goes in as bare digits, while the other masked fields go in with their
        // text as shown. Labels and buttons match no branch and copy nothing.
        if (nome == QLatin1String("Cd_Cmc7"))
            vo.definir(nome, Variant(valorCmc7()));
        else if (ehTexto(controle))
            vo.definir(nome, Variant(textoDe(controle)));
        else if (const auto* l = qobject_cast<const ComboBox*>(&controle))
            vo.definir(nome, Variant(Variant(int32_t(l->ListIndex() < 0 ? -1 : l->ItemData(l->ListIndex()))).paraByte()));
    } catch (const Erro& e) {
        // A list without a choice offers -1, outside the 0 to 255 of a byte, and such a control is
        // skipped if the conversion reports Overflow.
        const int32_t n = e.numero();
        if (n != ErroNumero::TipoIncompativel && n != ErroNumero::PropriedadeInexistente && n != ValorInvalido
            && n != ErroNumero::ErroDeAutomacao && n != ErroNumero::Overflow)
            throw;
    }
}

void ConsultaCheque::TransfereDaTelaParaVO()
{
    // One guard covers the whole loop: the first error that copiarParaRegistro passes on ends the
    // copy, and the fields copied before it stay in the record.
    try {
        for (QWidget* c : Controles())
            copiarParaRegistro(*c);
    } catch (...) {
        reportarAtual(QStringLiteral("TransfereDaTelaParaVO"));
    }
}

bool ConsultaCheque::PersistirDados()
{
    // The same name must be given when the connection is opened and closed, so it is built once.
    const QString dono = QStringLiteral("ConsultaCheque.PersistirDados");
    BOSistema& sistema = Vexo::ObBOSistema();
    bool gravado = false;
    try {
        // Repeats the loop of TransfereDaTelaParaVO instead of calling it, because that method
        // reports its errors and returns normally. Here an error has to stop the save.
        for (QWidget* c : Controles())
            copiarParaRegistro(*c);
        mObBO->ObVO().setTp_Consulta1(QStringLiteral("S"));
        mObBO->ObVO().Tp_Consulta0 = QStringLiteral("S");
        sistema.AbrirConexao(dono);
        mObBO->Salvar();
        // Reached only when Salvar returned without throwing, so true means that the save ran
        // through.
        gravado = true;
    } catch (...) {
        reportarAtual(QStringLiteral("PersistirDados"));
    }
    // Outside the try, so the connection is also closed after a failure.
    sistema.FecharConexao(dono);
    return gravado;
}

bool ConsultaCheque::ExisteRegistroConsultaEmBD()
{
    const QString dono = QStringLiteral("ConsultaCheque.ExisteRegistroConsultaEmBD");
    BOSistema& sistema = Vexo::ObBOSistema();
    bool existe = false;
    try {
        sistema.AbrirConexao(dono);
        existe = mObBO->Existe();
    } catch (...) {
        const Erro e = Erro::atual();
        // A cheque that is not stored is an ordinary answer and is not reported. The result is
        // false for a failure as well, so the caller cannot tell the two apart.
        if (e.numero() != RegistroNaoEncontrado && e.numero() != ErroNumero::PropriedadeInexistente
            && e.numero() != ValorInvalido)
            reportar(e, QStringLiteral("ExisteRegistroConsultaEmBD"));
    }
    sistema.FecharConexao(dono);
    return existe;
}

// A missing screen object is retried and a closed connection reopened, each
// a few times at most, before the failure is reported.
bool ConsultaCheque::BuscarDados()
{
    const QString dono = QStringLiteral("ConsultaCheque.BuscarDados");
    BOSistema& sistema = Vexo::ObBOSistema();
    bool lido = false;
    int semObjeto = 0;
    int reaberturas = 0;
    for (;;) {
        try {
            sistema.AbrirConexao(dono);
            // Turns a missing record into the error that the retry below knows, instead of using a
            // null pointer.
            if (!mObBO)
                throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
            lido = lerRegistroNaTela();
            break;
        } catch (...) {
            const Erro e = Erro::atual();
            // Not found is no failure: nothing is reported, the screen keeps its contents and the
            // result is false.
            if (e.numero() == RegistroNaoEncontrado)
                break;
            // Failures 1 and 2 go round again and the third is reported, so there are three reads
            // at most.
            if (e.numero() == ErroNumero::ObjetoNaoDefinido && ++semObjeto < RepeticoesDaLeitura)
                continue;
            // Allows three repeats, so four reads at most. Each one is logged without a message,
            // and the loop opens the connection again at its top.
            if (e.numero() == ConexaoFechada && ++reaberturas <= RepeticoesDaLeitura) {
                reportar(e, QStringLiteral("BuscarDados"), false);
                continue;
            }
            reportar(e, QStringLiteral("BuscarDados"));
            break;
        }
    }
    sistema.FecharConexao(dono);
    return lido;
}

// What the fields' handlers write while the screen is filled gives way to
// the stored documents and results.
bool ConsultaCheque::lerRegistroNaTela()
{
    // The handlers write to this record while the fields are filled below, so documents and
    // results are copied out first. Cd_CgcCpf_Change, for one, clears the result when it finds a
    // customer.
    VOConsultaCheque& vo = mObBO->Consultar(false);
    const QString documento0 = vo.Cd_CgcCpf0(), documento1 = vo.Cd_CgcCpf1();
    const QString resultado0 = vo.Nm_ResConsulta0(), resultado1 = vo.Nm_ResConsulta1;
    // Operation and types come before the documents, as choosing a type sets the mask and empties
    // the number beneath it.
    selecionarPorCodigo(lista("Tp_Operacao"), vo.Tp_Operacao);
    selecionarPorCodigo(lista("Cd_Tipo0"), vo.Cd_Tipo0);
    selecionarPorCodigo(lista("Cd_Tipo1"), vo.Cd_Tipo1);
    setValorCmc7(vo.Cd_Cmc7());
    // Numbers as the screen shows them: no grouping, decimal comma, no trailing zeros.
    const auto numero = [](const Variant& v) { return v.paraString(); };
    texto("Nm_IdDocumento").setText(vo.Nm_IdDocumento());
    texto("Vl_Cheque").setText(numero(vo.Vl_Cheque));
    texto("Cd_Banco").setText(numero(vo.Cd_Banco));
    texto("Cd_Agencia").setText(numero(vo.Cd_Agencia));
    texto("Cd_Conta").setText(vo.Cd_Conta);
    // Setting the number runs the customer lookup, which fills the name and, through the
    // customer's code, the signature. Neither is set here.
    mascara("Cd_CgcCpf0").setText(documento0);
    mascara("No_DDD0").setText(numero(vo.No_DDD0));
    mascara("No_Telefone0").setText(numero(vo.No_Telefone0));
    mascara("Cd_CgcCpf1").setText(documento1);
    mascara("No_DDD1").setText(numero(vo.No_DDD1));
    mascara("No_Telefone1").setText(numero(vo.No_Telefone1));
    // Has to follow both documents, because a successful lookup clears the result field of its
    // side.
    texto("Nm_ResConsulta0").setText(resultado0);
    texto("Nm_ResConsulta1").setText(resultado1);
    // The year is cut to two digits to fit the ##/##/## mask; lerData completes it again when the
    // change is handled.
    mascara("Dt_Vencimento").setText(FormatoBR::data(vo.Dt_Vencimento, QStringLiteral("dd/mm/yy")));
    // The record gets its stored values back last, after all the handlers have run.
    vo.setCd_CgcCpf0(documento0);
    vo.setCd_CgcCpf1(documento1);
    vo.setNm_ResConsulta0(resultado0);
    vo.Nm_ResConsulta1 = resultado1;
    return true;
}

void ConsultaCheque::selecionarPorCodigo(ComboBox& l, int codigo)
{
    for (int i = 0; i < l.ListCount(); ++i)
        if (l.ItemData(i) == codigo) {
            // An item already shown is not selected again, which avoids another pass through a
            // handler that could empty the guarantor's number. A code that is not in the list
            // leaves the choice unchanged.
            if (l.List(i) != l.Text())
                l.setListIndex(i);
            return;
        }
}

void ConsultaCheque::ConsultaAssinatura(int32_t cliente, int lado)
{
    // The side is 1 for the issuer and 2 for the guarantor; other values are ignored before they
    // are used as an index.
    if (lado != 1 && lado != 2)
        return;
    QTextEdit& caixa = *m_assinatura[lado - 1];
    QLabel& rotulo = *controle<QLabel>(lado == 1 ? "Lbl(0)" : "Lbl(1)");
    try {
        // The file is named after the customer's code: customer 57 has \Assinaturas\57.rtf below
        // the configured folder.
        const QString caminho = Caminhos::juntar(Vexo::ObBOSistema().ObVO().Ds_PathArquivos,
                                                 QStringLiteral("\\Assinaturas\\%1.rtf").arg(cliente));
        QFile arquivo(caminho);
        // Having no signature is normal, so box and caption are hidden without a message and a
        // former customer's signature goes away.
        if (!arquivo.exists()) {
            caixa.clear();
            caixa.hide();
            rotulo.hide();
            return;
        }
        // A file that exists but does not open raises an error that the catch below drops, leaving
        // the box as it was.
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Erro::doRuntime(NomeDeArquivoInvalido);
        // The text is read before the box is shown, so a failure here does not bring up a hidden
        // one.
        LeitorRtf::ler(arquivo.readAll(), *caixa.document());
        rotulo.show();
        caixa.show();
    } catch (...) {
        const Erro e = Erro::atual();
        if (e.numero() != NomeDeArquivoInvalido)
            reportar(e, QStringLiteral("ConsultaAssinatura"));
    }
}

// ---------------------------------------------------------------- commands

void ConsultaCheque::cmdConcluir_Click(int passo)
{
    RealcaFoco();
    const auto focar = [this](const char* nome) { controle<QWidget>(nome)->setFocus(); };
    switch (passo) {
    // The focus goes to the button of the next step, and the step itself changes when that button
    // is pressed.
    case PassoCheque: focar("cmdDadosEmitente"); break;
    case PassoEmitente:
        // The issuer's own cheque has no guarantor step, so it goes straight to the result with
        // the consult button ready. With no operation chosen nothing happens.
        if (lista("Tp_Operacao").Text() == Emitente) {
            selecionarPasso(PassoResultado);
            focar("cmdConsultar");
        } else if (lista("Tp_Operacao").Text() == Terceiro) {
            focar("cmdDadosAvalista");
        }
        break;
    case PassoAvalista:
        selecionarPasso(PassoResultado);
        focar("cmdConsultar");
        break;
    default: focar("cmdNova"); break;
    }
}

void ConsultaCheque::cmdConsultar_Click()
{
    auto* botao = controle<QPushButton>("cmdConsultar");
    // The consultation lets pending events run, so a second click could otherwise start another
    // one inside the first.
    botao->setEnabled(false);
    consultar();
    botao->setEnabled(true);
}

// A failing step is logged and run again, twice with the primary provider
// setting and once with the secondary; the third failure is shown and
// leaves the cheque neither consulted nor receivable.
void ConsultaCheque::consultar()
{
    int tentativa = 1;
    OrdemObjetoConsultaCheque ordem = ObjetoPrimario;
    // Once true, the later calls of passo return false without running their bodies.
    bool falhou = false;
    const auto passo = [&](const std::function<void()>& corpo) {
        return passoDaConsulta(tentativa, ordem, falhou, corpo);
    };
    bool seguir = true;
    passo([this] {
        selecionarPasso(PassoResultado);
        texto("Nm_ResConsulta0").setFocus();
    });
    passo([&] {
        // The database is asked only when there is a CMC7 line, and the flag is read only after
        // the cheque was found. Answering no skips everything from the save onwards.
        if (!mObBO->ObVO().Cd_Cmc7().isEmpty() && ExisteRegistroConsultaEmBD() && mObBO->ObVO().Fl_Consultado)
            seguir = perguntar(QStringLiteral("Esse cheque ja foi consultado, deseja consulta-lo novamente?"),
                               QStringLiteral("Consultar cheque?"));
    });
    // PersistirDados catches its own errors and returns false, so a failed save ends the
    // consultation here without using up an attempt or setting falhou.
    if (seguir)
        passo([&] { seguir = PersistirDados(); });
    if (seguir)
        passo([this] {
            // Reads the cheque just saved, lets the handlers set the operation and look up both
            // customers again, and copies the screen back, so the consultation works on a fully
            // filled record.
            BuscarDados();
            Tp_Operacao_Change();
            texto("Nm_ResConsulta0").setText({});
            texto("Nm_ResConsulta1").setText({});
            // Called directly because textChanged does not fire when the number on the screen is
            // still the same.
            Cd_CgcCpf_Change(0);
            Cd_CgcCpf_Change(1);
            TransfereDaTelaParaVO();
        }) && passo([&] { mObBO->LiberarRecebimentoCheque(Vexo::ObBOSistema(), ordem); }) && passo([this] {
            VOConsultaCheque& vo = mObBO->ObVO();
            texto("Nm_ResConsulta0").setText(vo.Nm_ResConsulta0());
            texto("Nm_ResConsulta1").setText(vo.Nm_ResConsulta1);
            // The && chain leads here only after the consultation itself succeeded, so the flag is
            // not set for one that failed.
            vo.Fl_Consultado = true;
            MostrarConsultaDetalhada(true);
        });
    // A consultation that failed is stored all the same, refused.
    if (falhou)
        protegido(QStringLiteral("cmdConsultar_Click"), [this] { PersistirDados(); });
    else if (seguir)
        passo([this] { PersistirDados(); });
    // The count reaches 3 after two failures, even if the third run then succeeded. The result
    // pages are opened without a question in that case.
    if (tentativa == TentativasDaConsulta)
        protegido(QStringLiteral("cmdConsultar_Click"), [this] { MostrarConsultaDetalhada(false); });
    // After a failure the step is left alone, as the focus may have been put on the due date.
    if (!falhou)
        selecionarPasso(PassoResultado);
    // Lets the screen catch up before the consult button is enabled again.
    Relogio::atual().cederInterface();
}

// True when the step ran; false once the attempts are spent.
bool ConsultaCheque::passoDaConsulta(int& tentativa, OrdemObjetoConsultaCheque& ordem, bool& falhou,
                                     const std::function<void()>& passo)
{
    if (falhou)
        return false;
    for (;;) {
        try {
            passo();
            return true;
        } catch (...) {
            const Erro e = Erro::atual();
            // The first failure takes the count from 1 to 2 and keeps the primary setting; the
            // second takes it to 3 and switches to the secondary. As ordem is a reference, the
            // repeated body sees the new setting.
            if (tentativa < TentativasDaConsulta) {
                if (tentativa == 2)
                    ordem = ObjetoSecundario;
                ++tentativa;
                reportar(e, QStringLiteral("cmdConsultar_Click"), false);
                continue;
            }
            reportar(e, QStringLiteral("cmdConsultar_Click"));
            falhou = true;
            // Both flags go down so that the save that follows in consultar stores the cheque as
            // refused.
            mObBO->ObVO().Fl_Consultado = false;
            mObBO->ObVO().Fl_ReceberCheque = false;
            // This error concerns the date itself, so the user is taken to the field to correct
            // it.
            if (e.numero() == DataDeRecebimentoInvalida)
                mascara("Dt_Vencimento").setFocus();
            return false;
        }
    }
}

// The right is asked again here: the button follows it only at repaints.
void ConsultaCheque::cmdLiberar_Click()
{
    if (!podeLiberar())
        return;
    const QString rotulo = QStringLiteral("cmdLiberar_Click");
    protegido(rotulo, [this] {
        selecionarPasso(PassoResultado);
        // Read again so that the test below looks at what is stored, not at what the screen last
        // held.
        BuscarDados();
    });
    if (mObBO->ObVO().Fl_ReceberCheque) {
        avisar(QStringLiteral("Esse cheque esta liberado, nao e necessario realizar esse procedimento"),
               QStringLiteral("Cheque liberado"), vbExclamation);
        return;
    }
    protegido(rotulo, [this] {
        VOConsultaCheque& vo = mObBO->ObVO();
        const VOUsuario& usuario = Vexo::ObBOUsuario().ObVO();
        // The change is made in the record and saved directly, without copying the screen into it,
        // so the field's old result cannot overwrite the new text.
        vo.Fl_ReceberCheque = true;
        // The note with the employee's code and user name is added after the existing result, and
        // the whole text turns to capitals, ending for example in "LIBERADO POR:12-CAIXA)".
        vo.setNm_ResConsulta0((vo.Nm_ResConsulta0() + QStringLiteral(" (Mesmo com restricoes liberado por:")
                               + QString::number(usuario.Cd_Funcionario()) + QLatin1Char('-') + usuario.Nm_Usuario
                               + QLatin1Char(')'))
                                  .toUpper());
        vo.Ic_LiberadoComRestricoes = true;
    });
    const QString dono = QStringLiteral("ConsultaCheque.cmdLiberar_Click");
    protegido(rotulo, [&] {
        Vexo::ObBOSistema().AbrirConexao(dono);
        mObBO->Salvar();
    });
    // Under a guard of its own, so the connection is closed even when the save failed.
    protegido(rotulo, [&] { Vexo::ObBOSistema().FecharConexao(dono); });
    protegido(rotulo, [this] {
        // Shows what was really stored: after a failed save the earlier result comes back.
        BuscarDados();
        Relogio::atual().cederInterface();
        selecionarPasso(PassoResultado);
    });
}

void ConsultaCheque::cmdResultado_Click()
{
    protegido(QStringLiteral("cmdResultado_Click"), [this] {
        selecionarPasso(PassoResultado);
        BuscarDados();
        MostrarConsultaDetalhada(true);
        Relogio::atual().cederInterface();
        // Selected again because filling the fields and running pending events may have brought
        // another step forward.
        selecionarPasso(PassoResultado);
    });
}

void ConsultaCheque::MostrarConsultaDetalhada(bool perguntarAntes)
{
    const VOConsultaCheque& vo = mObBO->ObVO();
    const QString pasta = Vexo::ObBOSistema().ObVO().Ds_PathArquivos;
    QStringList existentes;
    // The issuer's page is looked for first, then the guarantor's, and they are opened in that
    // order.
    for (const QString& documento : {vo.Cd_CgcCpf0(), vo.Cd_CgcCpf1()}) {
        // A name that could lead out of the pages' folder is never looked for.
        const QString nome = BOModulo::RetiraMarcadoCnpjCpf(documento) + QLatin1Char('-') + vo.Cd_Cmc7();
        if (PaginaDeResultado::saiDaPasta(nome))
            continue;
        const QString caminho = Caminhos::juntar(pasta, QStringLiteral("\\CheckExpress\\Html\\%1.HTM").arg(nome));
        if (QFile::exists(caminho))
            existentes << caminho;
    }
    // With no page found the user is not asked anything.
    if (existentes.isEmpty())
        return;
    // One question covers both pages, and it is left out when the caller passes false.
    if (perguntarAntes && !perguntar(QStringLiteral("Deseja visualizar o resultado detalhado dessa consulta"),
                                     QStringLiteral("Mostrar consulta detalhada")))
        return;
    for (const QString& caminho : existentes)
        protegido(QStringLiteral("cmdResultado_Click"), [&] {
            // A missing callback counts as a page that did not open. Each page has its own guard,
            // so a failure with the first does not stop the second.
            if (!m_ligacoes.abrirPagina || !m_ligacoes.abrirPagina(QUrl::fromLocalFile(caminho)))
                throw Erro(ErroNumero::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado: %1").arg(caminho));
        });
}

void ConsultaCheque::cmdNova_Click()
{
    protegido(QStringLiteral("cmdNova_Click"), [this] {
        // The fields are cleared first; the step and the focus come after, so that the user ends
        // up at the operation whatever the handlers did.
        LimparCampos();
        selecionarPasso(PassoCheque);
        lista("Tp_Operacao").setFocus();
    });
}

void ConsultaCheque::cmdIncluirCliente_Click()
{
    protegido(QStringLiteral("cmdIncluirCliente_Click"), [this] {
        if (m_ligacoes.incluirCliente)
            m_ligacoes.incluirCliente();
    });
    // The number on the screen has not changed, so no signal would fire; the direct call finds a
    // customer who has just been added.
    Cd_CgcCpf_Change(0);
    Relogio::atual().cederInterface();
    mascara("Cd_CgcCpf0").setFocus();
}

// ---------------------------------------------------------------- helpers

void ConsultaCheque::reportar(const Erro& e, const QString& procedimento, bool mostrar)
{
    GravadorDeLogDeErros& gravador = Vexo::gravador();
    // Adds this screen and procedure to the error's own source, so the log shows a trail such as
    // "origin, ConsultaCheque.BuscarDados".
    gravador.GravaLogEMostraErro(e.numero(), e.descricao(),
                                 e.fonte() + QStringLiteral(", ") + QLatin1String(Nome) + QLatin1Char('.') + procedimento,
                                 procedimento, mostrar, gravador.NomeArquivoLog(), false, true);
}

void ConsultaCheque::reportarAtual(const QString& procedimento, bool mostrar)
{
    // To be called from a catch block, where Erro::atual can still read the exception being
    // handled.
    reportar(Erro::atual(), procedimento, mostrar);
}

void ConsultaCheque::protegido(const QString& rotulo, const std::function<void()>& corpo)
{
    // The body runs at once, so it may capture locals by reference. The caller is not told of a
    // failure and carries on; work that depends on success needs its own flag, as in
    // PersistirDados.
    try {
        corpo();
    } catch (...) {
        reportarAtual(rotulo);
    }
}

int ConsultaCheque::passoAtual() const
{
    // The tab index equals the value in Passo.
    return m_passos->currentIndex();
}

void ConsultaCheque::selecionarPasso(int passo)
{
    // A real change makes the tab widget emit currentChanged, which refreshes the header lines, so
    // callers need not do that themselves.
    if (m_passos->currentIndex() != passo)
        m_passos->setCurrentIndex(passo);
}

TextBox& ConsultaCheque::texto(const char* nome) const
{
    // The result is dereferenced at once, so the name has to be one of the rows in construir with
    // this type. The same holds for mascara and lista below.
    return *controle<TextBox>(nome);
}

MaskEdBox& ConsultaCheque::mascara(const char* nome) const
{
    return *controle<MaskEdBox>(nome);
}

ComboBox& ConsultaCheque::lista(const char* nome) const
{
    return *controle<ComboBox>(nome);
}
