/*
 * Builds the user screen and drives its editing on top of the shared editing base. The constructor
 * lays out the header, the tabs and the rights grid, connects the signals and hands the business
 * object to the base; loading then settles what the current user may do. A typed employee code
 * goes into the record at each change and brings back the name to show. One routine puts the
 * initial password in place, both before a new user is saved and when a reset is confirmed, and
 * the reset then concludes the alteration itself.
 */
#include "Usuario.h"

#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "EscolhaNaBuscaDaTela.h"
#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "ConexaoAberta.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "FacadeForm.h"
#include "GradeDeDireitos.h"
#include "HandlerFailure.h"
#include "ScreenControls.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "Twips.h"
#include "VOEmpresaUsuaria.h"
#include "VOFuncionario.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <cmath>

namespace {

const char* const Nome = "Usuario";
using enum cihGerenciamentoFormulario::Andamento;

// These measures are twips, like the rectangles in the control tables, and not pixels.
constexpr int Largura = 10100;
constexpr int Altura = 8000;
constexpr int TopoDasGuias = 1550;
// Tab indices: the header's four fields, then the grid's boxes in its order.
constexpr int PrimeiroDaGrade = 5;

const char* const Colunas[] = {"I", "A", "C", "E"};
const char* const RotuloDoAtraso = "FlCClienteLibCredito_I";

// Asked for at each use and not kept in the screen, so the initial password is the one the
// settings hold at that moment.
BOSistema& sistema() { return EditingContext::ObBOSistema(); }

QString senhaInicial() { return sistema().ObVO().Ds_SenhaInicialUsuario; }

QString pagina(int indice) { return QStringLiteral("PictureTab%1").arg(indice); }

// A row caption longer than its place, in the font of the platform, is
// written smaller until it fits.
void caberNoLugar(QLabel& rotulo)
{
    // The size drops by half a point at a time and the loop ends at 6: a caption at 7 points tries
    // 6.5, then 6, and stays there even if still too wide. A font sized in pixels reports a point
    // size of -1, so it is left as it is.
    QFont fonte = rotulo.font();
    while (QFontMetrics(fonte).horizontalAdvance(rotulo.text()) > rotulo.width() && fonte.pointSizeF() > 6)
        fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
    rotulo.setFont(fonte);
}

}  // namespace

Usuario::Usuario(QWidget* pai) : EditingScreen(pai), m_usuario(std::make_shared<BOUsuario>())
{
    setObjectName(QLatin1String(Nome));
    // The dispatcher is given the application's own errors with their source
    // as the business object raised it.
    conservarFonteNaFaixa();
    // The controls must exist before ligarEventos, which finds them by name to connect their
    // signals.
    construir();
    ligarEventos();
    definirTitulo(QStringLiteral("Usuário"));
    definirObjetoDeNegocio(*m_usuario);
}

Usuario::~Usuario() = default;

void Usuario::construir()
{
    using T = TipoControle;
    // A row gives name, type, caption, tab index and then left, top, width and height. The order
    // of the rows matters too, as the "Lbl" captions are numbered from it below.
    construirControles({
        {"Lbl", T::Label, QStringLiteral("Código"), -1, {350, 400, 1600, 255}},
        {"Cd_Usuario", T::TextBox, {}, 1, {2050, 350, 800, 315}, QStringLiteral("PKA")},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 2, {2900, 350, 370, 315}},
        {"Lbl", T::Label, QStringLiteral("Nome (Login)"), -1, {350, 800, 1600, 255}},
        {"Nm_Usuario", T::TextBox, {}, 3, {2050, 700, 2000, 315}, {}, 45},
        {"cmdReiniciarSenha", T::CommandButton, QStringLiteral("Reiniciar Senha"), 126, {4100, 700, 1550, 315}},
        {"Lbl", T::Label, QStringLiteral("Funcionário"), -1, {350, 1155, 1600, 255}},
        {"Cd_Funcionario", T::TextBox, {}, 4, {2050, 1080, 800, 315}},
        {"Nm_Funcionario", T::TextBox, {}, 127, {2900, 1080, 2750, 315}, QStringLiteral("Relacionamento")},
        // Ds_Senha before Ds_CriptoSenha: the copy of the digest comes last.
        {"Ds_Senha", T::TextBox, {}, 125},
        {"Ds_CriptoSenha", T::TextBox, {}, 124},
        {"Linha", T::Frame, {}, -1, {350, 1500, 9550, 15}},
    });
    // The three captions share the name "Lbl", so Index tells them apart in order of creation: 0
    // "Código", 1 "Nome (Login)", 2 "Funcionário". A caption inserted between them shifts the
    // numbers after it.
    int indice = 0;
    for (QWidget* w : findChildren<QLabel*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly))
        w->setProperty("Index", indice++);
    controle<QWidget>("Linha")->setProperty("Index", 0);
    // Hidden but in use: porSenhaInicial writes both boxes, and the reset looks at Ds_CriptoSenha
    // to know whether a user has been read.
    for (const char* n : {"Ds_Senha", "Ds_CriptoSenha"})
        controle<QWidget>(n)->hide();
    // The name follows from the employee's code, filled in by Cd_Funcionario_Change, so it is
    // neither typed nor reached by Tab.
    ScreenControls::setLocked(controle<QWidget>("Nm_Funcionario"), true);
    ScreenControls::setTabStop(controle<QWidget>("Nm_Funcionario"), false);
    controle<QWidget>("cmdReiniciarSenha")->hide();
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));

    m_guias = new TabbedPages(*this, QStringLiteral("SSTabForm"), {345, TopoDasGuias, 9550, Altura - TopoDasGuias - 600},
                              TabbedPages::numeradas({QStringLiteral("Ca&dastro"), QStringLiteral("Mo&vimento"),
                                                      QStringLiteral("Re&latório"), QStringLiteral("E&xportacao"),
                                                      QStringLiteral("Config&uração")}));
    m_guias->setPaginasNoFoco(true);
    // The grid puts its controls inside the pages named PictureTab and a number, so the tabs have
    // to be built first.
    construirGrade();
    construirControles({{"ShapeFoco", T::ShapeFoco}});
    definirTamanhoTwips(Largura, Altura);
    // The size as built becomes the smallest one, so a resize can only add room.
    setMinimumSize(size());
}

// Every box, row caption and column header comes from the one table.
void Usuario::construirGrade()
{
    namespace G = GradeDeDireitos;
    // Counts up by one for each box, so Tab follows the order of the rights table.
    int indice = PrimeiroDaGrade;
    QString linhaAnterior;
    for (const G::Direito& d : G::direitos()) {
        const QByteArray dentro = pagina(d.pagina).toLatin1();
        // The table's measures count from the screen's corner, while a control is placed from its
        // page's corner; taking off the origin converts one into the other.
        const int topo = G::TopoDaPrimeiraLinha + d.linha * G::DistanciaDasLinhas - G::TopoDaOrigem;
        const auto esquerda = [&](int noEcra) { return noEcra - G::EsquerdaDaOrigem; };
        // Page, block and row make the key of a line: page 1, block 0, row 3 gives "1.0.3". Rights
        // with the same key must stand together in the table, because only the key just before is
        // remembered and a line met again later would get a second caption.
        const QString linha = QStringLiteral("%1.%2.%3").arg(d.pagina).arg(d.bloco).arg(d.linha);
        if (linha != linhaAnterior) {
            // The caption is named after the first right of its line. Form_Load relies on this to
            // find the caption of RotuloDoAtraso, so putting another right ahead of that one
            // breaks the lookup.
            const QByteArray rotulo = QByteArray("lbl") + d.nome;
            construirControles({{rotulo.constData(), TipoControle::Label, QString::fromUtf8(d.legenda), -1,
                                 {esquerda(G::esquerdaDaLegenda(d.bloco)), topo - 15, 3600, 255}, {}, 0, dentro.constData()}});
            caberNoLugar(*controle<QLabel>(rotulo.constData()));
            linhaAnterior = linha;
        }
        const QByteArray cabecalho = QByteArray("lbl") + Colunas[d.coluna] + QByteArray::number(d.pagina)
                                     + QByteArray::number(d.bloco);
        // A column header is made when its first box comes up and found by name afterwards: column
        // 2 of page 1, block 0 is "lblC10". A block without a right in some column therefore gets
        // no header for it.
        if (!controle<QLabel>(cabecalho.constData()))
            construirControles({{cabecalho.constData(), TipoControle::Label, QLatin1String(Colunas[d.coluna]), -1,
                                 {esquerda(G::esquerdaDaCaixa(d.bloco, d.coluna)), G::TopoDoCabecalho - G::TopoDaOrigem, G::LadoDaCaixa, 255}, {},
                                 0, dentro.constData()}});
        construirControles({{d.nome, TipoControle::CheckBox, {}, indice++,
                             {esquerda(G::esquerdaDaCaixa(d.bloco, d.coluna)), topo, G::LadoDaCaixa, G::LadoDaCaixa}, {}, 0,
                             dentro.constData()}});
    }
    // The loop makes a box for each right in the table, so these two are hidden afterwards and not
    // skipped; their names must stay in the table for the lookups to succeed.
    controle<QWidget>("FlEFecDiario_A")->hide();
    controle<QWidget>("FlEFecDiario_A")->setEnabled(false);
    controle<QWidget>("FlMCupomFiscal_E")->hide();
}

void Usuario::ligarEventos()
{
    // textChanged also fires when code sets the text, so a record read into the screen brings up
    // its employee's name just as typing does.
    ligar(&texto("Cd_Funcionario"), &QLineEdit::textChanged, "Cd_Funcionario_Change", &Usuario::Cd_Funcionario_Change);
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click",
          &Usuario::cmdBuscarDadosPersistidos_Click);
    ligar(controle<QPushButton>("cmdReiniciarSenha"), &QPushButton::clicked, "cmdReiniciarSenha_Click",
          &Usuario::cmdReiniciarSenha_Click);
}

TextBox& Usuario::texto(const char* nome) const { return *controle<TextBox>(nome); }

bool Usuario::Form_Load()
{
    // The steps here are guarded one by one, so trouble in one does not keep the next from
    // running; only a refusal by iniciarEdicao makes the load fail.
    semPropagarFalha([&] { m_usuario->setObBOSistema(&sistema()); });
    // Declared outside the guard so that iniciarEdicao still receives a value, the default one,
    // when the rights cannot be read.
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        direitos = DireitosDeEdicao::doUsuario("FlCUsuarios_C", "FlCUsuarios_I", "FlCUsuarios_A", "FlCUsuarios_E",
                                               DireitosDeEdicao::SomenteUm);
    });
    if (!iniciarEdicao(direitos))
        return false;
    semPropagarFalha([&] {
        // Resetting a password depends on the right to include users, not on the right to alter
        // them, and it is asked of the context's user, not of the user being edited.
        controle<QWidget>("cmdReiniciarSenha")
            ->setEnabled(EditingContext::ObBOUsuario().ObVO().FlCUsuarios_I == Fl_OpcaoPermitida);
    });
    semPropagarFalha([&] {
        const QByteArray nome = QByteArray("lbl") + RotuloDoAtraso;
        QLabel& rotulo = *controle<QLabel>(nome.constData());
        // The number of days comes from the company's settings: with 30 the caption ends in
        // "superior a 30 dias)". The text differs from the one fitted while the grid was built, so
        // it is fitted again.
        rotulo.setText(QStringLiteral("Cliente(Desbloqueio com atraso superior a %1 dias)")
                           .arg(sistema().ObBOEmpresaUsuaria().ObVO().Qt_DiasAtrasoPermitirLibCredito));
        caberNoLugar(rotulo);
    });
    return true;
}

void Usuario::mObcihGerenciamentoFormulario_MudouAndamento()
{
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    QWidget& codigo = texto("Cd_Usuario");
    // The code box takes the focus only in a state that lets it be typed into; otherwise the focus
    // stays where the base left it.
    if (codigo.isVisible() && codigo.isEnabled() && !texto("Cd_Usuario").isReadOnly())
        codigo.setFocus();
    // The reset saves through the alteration under way, so its button shows in that state alone.
    controle<QWidget>("cmdReiniciarSenha")->setVisible(andamento() == Alteracao);
}

void Usuario::teclaDaTela(int& KeyAscii)
{
    // Keys are sent on by the name of the focused control; in any other control KeyAscii passes
    // unchanged.
    const QString ativo = ScreenControls::ativo(*this).objectName();
    if (ativo == QLatin1String("Cd_Usuario"))
        Cd_Usuario_KeyPress(KeyAscii);
    else if (ativo == QLatin1String("Cd_Funcionario"))
        Cd_Funcionario_KeyPress(KeyAscii);
}

void Usuario::Cd_Usuario_KeyPress(int& KeyAscii)
{
    // A user chosen in the search is read at once, as if the search button had been pressed.
    buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Usuario"),
                        {.tabela = QStringLiteral("Usuario"),
                         .daEmpresa = true,
                         .seguir = BuscaDoCodigo::PeloAndamento,
                         .depois = [this](const QStringList&) { cmdBuscarDadosPersistidos_Click(); }});
}

// The employee chosen stays in its box: no Tab follows.
void Usuario::Cd_Funcionario_KeyPress(int& KeyAscii)
{
    buscarCodigoNoCampo(KeyAscii, *this, texto("Cd_Funcionario"),
                        {.tabela = QStringLiteral("Funcionario"), .daEmpresa = true, .seguir = BuscaDoCodigo::PelaTela});
}

// Any step that fails empties the name and the next one goes on, silently.
void Usuario::Cd_Funcionario_Change()
{
    TextBox& nome = texto("Nm_Funcionario");
    const auto passo = [&](auto&& corpo) {
        try {
            corpo();
        } catch (...) {
            nome.setText(QString());
        }
    };
    const QString codigo = texto("Cd_Funcionario").Text();
    if (codigo.isEmpty())
        nome.setText(QString());
    // The employee read before is forgotten: a code that names none shows no name.
    passo([&] { m_usuario->ObBOFuncionario().ObVO().Default(); });
    passo([&] {
        const double numero = std::round(TextoNumerico::numeroInicial(codigo));
        // The limit is tested on the double, because converting one outside the range of int32_t
        // is undefined. 2147483648 raises the overflow, which passo turns into an empty name.
        if (std::abs(numero) > 2147483647.0)
            throw Erro(ErroNumero::Overflow, QStringLiteral("Estouro"), QLatin1String(Nome));
        m_usuario->ObVO().setCd_Funcionario(static_cast<int32_t>(numero));
    });
    // Has to be the last step: it shows the employee that clearing and setting the code have left
    // in the object.
    passo([&] { nome.setText(m_usuario->ObBOFuncionario().ObVO().Nm_Pessoa); });
}

void Usuario::cmdBuscarDadosPersistidos_Click()
{
    // Held until the handler returns, so the busy state also ends when the search fails.
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar("EdicaoDeFormularios", "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, *m_usuario); });
}

void Usuario::porSenhaInicial()
{
    const QString senha = senhaInicial();
    texto("Ds_Senha").setText(senha);
    // The record works out the digest while it takes the password, so its Ds_CriptoSenha is copied
    // only afterwards; copied earlier, the box would show the digest of the former password.
    m_usuario->ObVO().setDs_Senha(senha);
    texto("Ds_CriptoSenha").setText(m_usuario->ObVO().Ds_CriptoSenha);
}

void Usuario::antesDeConcluir()
{
    // An alteration keeps the password the user already has; only the reset replaces it.
    if (andamento() == Inclusao)
        porSenhaInicial();
}

// Once the new user is committed: a failed save shows no password message,
// and the message up holds no transaction another computer waits on.
void Usuario::depoisDaGravacao(int32_t estado)
{
    // A reset concludes an alteration, so it ends here too, its question having already told the
    // new password.
    if (estado != Inclusao)
        return;
    const QString funcionario = texto("Nm_Funcionario").Text();
    // An employee name that is empty or only spaces gives way to the login: for login "CAIXA2"
    // without an employee the message starts "Avise a(o) CAIXA2".
    const QString nome = funcionario.trimmed().isEmpty() ? texto("Nm_Usuario").Text() : funcionario;
    CaixaMensagem::atual().mostrar(QStringLiteral("Avise a(o) ") + nome + QStringLiteral(" que sua senha incial será ")
                                       + senhaInicial(),
                                   QStringLiteral("Senha inicial"), vbOKOnly, vbInformation);
}

void Usuario::cmdReiniciarSenha_Click()
{
    // An empty digest means no user has been read yet, so there is no record to reset.
    if (texto("Ds_CriptoSenha").Text().isEmpty()) {
        CaixaMensagem::atual().mostrar(QStringLiteral("Antes desse procedimento será necessário selecionar o usuário"),
                                       QStringLiteral("Selecionar usuário"), vbOKOnly, vbExclamation);
        return;
    }
    // "No" is the default button, so a stray Enter does not change a password.
    const RespostaMsgBox resposta = CaixaMensagem::atual().mostrar(
        QStringLiteral("Esse procedimento vai alterar a senha desse usuário para: '") + senhaInicial()
            + QStringLiteral("' deseja continuar?"),
        QStringLiteral("Reiniciar senha?"), vbYesNo, vbQuestion, vbDefaultButton2);
    if (resposta == vbNo)
        return;
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(
        Nome, "cmdReiniciarSenha_Click",
        [&] {
            // Box and record are changed before Concluir, which saves the alteration as a whole:
            // other edits pending on the screen are stored along with the password.
            porSenhaInicial();
            ConexaoAberta conexao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".cmdReiniciarSenha_Click"));
            Concluir();
            // Reached only when Concluir returns without throwing.
            conexao.fechar();
        },
        {false, true});
}

// The tabs fill the screen below their top, 600 twips above its bottom.
void Usuario::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    // The width stays as built and only the height follows the screen: at 8000 twips it is 8000 -
    // 1550 - 600 = 5850, the same height construir gives.
    semPropagarFalha([&] { m_guias->resize(m_guias->width(), height() - m_guias->y() - Twips::pixels(600)); });
}
