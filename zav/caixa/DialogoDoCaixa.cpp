/*
 * Gives the small cash dialogs a common window style, focus highlight, key handling, error report
 * and layout of an optional bottom strip and top banner. A derived constructor calls
 * criarFaixaInferior first if it wants the strip, then montar, which finds the ShapeFoco control
 * that focus tracking depends on. Keys reach the handlers by reference, and setting one to zero
 * consumes it. Bodies run through protegido end in registrar when they fail, so the handler
 * returns normally.
 */
#include "DialogoDoCaixa.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DALTiposRecebimento.h"
#include "Erro.h"
#include "FiltroDeTeclas.h"
#include "GravadorDeLogDeErros.h"
#include "Recordset.h"
#include "ShapeFoco.h"
#include "TextBox.h"
#include "Twips.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

namespace {
constexpr int TeclaEnter = 13;
constexpr int TeclaEsc = 27;
constexpr int TeclaBackspace = 8;
// Ctrl with a letter arrives as the letter's place in the alphabet: C is 3, V is 22, X is 24.
constexpr int CtrlC = 3, CtrlV = 22, CtrlX = 24;
constexpr int32_t IndiceDeListaInvalido = 381;
constexpr int MargemDoBanner = 550;

void pintarFundo(QWidget& w, const QColor& cor)
{
    // Plain surfaces paint with the Window role and entry fields and lists with Base, so setting
    // both covers either kind of widget.
    QPalette paleta = w.palette();
    paleta.setColor(QPalette::Window, cor);
    paleta.setColor(QPalette::Base, cor);
    w.setPalette(paleta);
}
}  // namespace

// The name is kept as a pointer and not copied, so it must outlive the dialog; the derived classes
// pass constants.
DialogoDoCaixa::DialogoDoCaixa(const char* nome, BOSistema& sistema, QWidget* pai)
    : Formulario(pai), m_sistema(sistema), m_nome(nome)
{
    setObjectName(QLatin1String(nome));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Vexo::CorFundo());
    setPalette(paleta);
    setAutoFillBackground(true);
    // The signal covers the whole application, so changes that neither leave nor enter a control
    // of this dialog are ignored. RealcaFoco uses m_foco unchecked, so montar must have run before
    // such a change.
    m_seguirFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        if ((antes && isAncestorOf(antes)) || (agora && isAncestorOf(agora)))
            RealcaFoco();
    });
}

// The focus leaves the controls while they are destroyed.
DialogoDoCaixa::~DialogoDoCaixa()
{
    // Qt would drop this connection only in the base destructors, when the members RealcaFoco uses
    // are already gone.
    disconnect(m_seguirFoco);
}

void DialogoDoCaixa::montar(std::initializer_list<DefinicaoControle> tabela)
{
    construirControles(tabela);
    m_foco = controle<ShapeFoco>("ShapeFoco");
    m_foco->hide();
}

void DialogoDoCaixa::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii == TeclaEnter || KeyAscii == TeclaEsc) {
        // The argument is true for Enter, which goes forward, and false for Esc, which goes back.
        focusNextPrevChild(KeyAscii == TeclaEnter);
        KeyAscii = 0;
        return;
    }
    const QWidget* ativo = focusWidget();
    semPropagarFalha([&] {
        // With no control in focus the filter receives an empty name and a null list; a control
        // that is not a ComboBox also gives a null list. If the filter throws, the assignment does
        // not happen and the key keeps its value.
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, ativo ? ativo->objectName() : QString(),
                                           qobject_cast<const ComboBox*>(ativo),
                                           QStringLiteral("Aqui so e permitido a digitacao de Números"));
    });
}

void DialogoDoCaixa::RealcaFoco()
{
    semPropagarFalha([&] {
        m_foco->realcar(focusWidget(), Vexo::CorRealceFoco());
    });
}

QString DialogoDoCaixa::rotulo(const char* rotina) const
{
    return QLatin1String(m_nome) + QLatin1Char('.') + QLatin1String(rotina);
}

// Reads the error through Erro::atual(), so it is called from inside a catch block, as protegido
// does.
void DialogoDoCaixa::registrar(const char* rotina)
{
    const Erro e = Erro::atual();
    GravadorDeLogDeErros& gravador = Vexo::gravador();
    gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", ") + rotulo(rotina),
                                 QLatin1String(rotina), true, gravador.NomeArquivoLog(), false, true);
}

void DialogoDoCaixa::carregarTiposRecebimento(ComboBox& lista, const char* flag)
{
    VOSistema& sistema = m_sistema.ObVO();
    ConexaoAberta conexao(sistema, rotulo("CarregarTiposRecebimento"));
    DALTiposRecebimento tipos;
    tipos.setObVOSistema(&sistema);
    db::Recordset& rs = tipos.ConsultarTodasRs();
    // Clearing comes after the query, so a failed query leaves the old entries in place.
    lista.Clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!rs.valor(QLatin1String(flag)).paraBoolean())
            continue;
        lista.AddItem(rs.valor(QStringLiteral("Nm_TipoRecebimento")).paraString());
        // NewIndex refers to the entry just added, so the code must be set before the next
        // AddItem.
        lista.setItemData(lista.NewIndex(), rs.valor(QStringLiteral("Cd_TipoRecebimento")).paraLong());
    }
    conexao.fechar();
}

int32_t DialogoDoCaixa::empresa() const
{
    return m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

void DialogoDoCaixa::filtrarCodigoDeProduto(int& KeyAscii, TextBox& campo)
{
    if (KeyAscii == '?') {
        KeyAscii = 0;
        pesquisarProduto(campo);
        return;
    }
    // Enter and Esc are not among these keys and would be refused with the message, so a caller
    // deals with them first, as ConsultaPreco::Form_KeyPress does.
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == TeclaBackspace || KeyAscii == CtrlC || KeyAscii == CtrlV
        || KeyAscii == CtrlX)
        return;
    KeyAscii = 0;
    CaixaMensagem::atual().mostrar(QStringLiteral("Aqui so e permitido a digitacao de Números"),
                                   QStringLiteral("Caractere nao permitido"), vbOKOnly, vbInformation);
}

// The search hands back the same window while it is loaded, so it is asked
// for again to read the choice.
void DialogoDoCaixa::pesquisarProduto(TextBox& campo)
{
    semPropagarFalha([&] {
        // The field is emptied before the search, and the focus moves on only if a code came back.
        campo.setText(QString());
        const QString condicao = QStringLiteral("Produto.Cd_PessoaUsuaria = %1").arg(empresa());
        BuilderBusca::instancia().FactoryBusca(QStringLiteral("Produto"), condicao)->MostrarModal();
        campo.setText(BuilderBusca::instancia().FactoryBusca(QStringLiteral("Produto"), condicao)->Retorno().value(0));
        if (!campo.Text().isEmpty())
            focusNextChild();
    });
}

void DialogoDoCaixa::aplicarPainelSuperior()
{
    const VOSistema& ajustes = m_sistema.ObVO();
    // Without a configured file the banner keeps what it has. The lookups here assume the dialog's
    // table has Picture1 and both lines.
    if (!ajustes.Nm_ArquivoFrameSuperior.isEmpty())
        controle<QLabel>("Picture1")->setPixmap(QPixmap(ajustes.Nm_ArquivoFrameSuperior));
    for (const char* nome : {"Linha(0)", "Linha(1)"}) {
        auto* linha = controle<QLabel>(nome);
        linha->setFont(QFont(QStringLiteral("Arial"), 14));
        linha->setAlignment(Qt::AlignCenter);
        linha->setWordWrap(true);
        linha->setStyleSheet(QStringLiteral("color: %1").arg(Vexo::corDoWindows(ajustes.No_CorFrameSuperior).name()));
    }
}

int32_t DialogoDoCaixa::itemEscolhido(const ComboBox& lista)
{
    if (lista.ListIndex() < 0)
        throw Erro(IndiceDeListaInvalido, QStringLiteral("Índice de matriz de propriedade inválido"));
    return lista.ItemData(lista.ListIndex());
}

void DialogoDoCaixa::criarFaixaInferior(int altura, const char* foco)
{
    m_faixa = new QWidget(this);
    m_faixa->setObjectName(QStringLiteral("Picture3"));
    m_faixa->setFocusPolicy(Qt::ClickFocus);
    // The target's name is resolved when the focus arrives, not now, because montar creates that
    // control later. The name is held as a pointer and must outlive the dialog.
    ligar(m_faixa, GotFocus, "Picture3_GotFocus", [this] { controle<QWidget>(m_focoDaFaixa)->setFocus(); });
    m_alturaDaFaixa = altura;
    m_focoDaFaixa = foco;
    // A height of 1500 twips is 100 pixels at 96 dots per inch, so in a form 300 pixels high the
    // strip starts at 200.
    m_faixa->setGeometry(0, height() - Twips::pixels(altura), width(), Twips::pixels(altura));
}

void DialogoDoCaixa::RedimensionarControles()
{
    protegido("RedimensionarControles", [&] {
        if (m_faixa)
            m_faixa->setGeometry(0, height() - Twips::pixels(m_alturaDaFaixa), width(), Twips::pixels(m_alturaDaFaixa));
        // findChild is used because a resize can come before montar, and some dialogs have no
        // banner; both cases simply return.
        auto* banner = findChild<QWidget*>(QStringLiteral("Picture1"));
        if (!banner)
            return;
        const int largura = width() - Twips::pixels(MargemDoBanner);
        // An unchanged width ends the work here, the lines being resized only together with the
        // banner. In a form 9360 twips wide the banner gets 9360 - 550 = 8810, the width
        // ConsultaPreco's table gives it.
        if (banner->width() == largura)
            return;
        banner->resize(largura, banner->height());
        for (const char* nome : {"Linha(0)", "Linha(1)"})
            if (auto* linha = findChild<QWidget*>(QLatin1String(nome)))
                linha->resize(largura, linha->height());
    });
}

void DialogoDoCaixa::resizeEvent(QResizeEvent* e)
{
    Formulario::resizeEvent(e);
    RedimensionarControles();
}

// The focus frame draws no background.
void DialogoDoCaixa::aplicarCorDeFundo()
{
    const QColor cor = Vexo::CorFundo();
    pintarFundo(*this, cor);
    // findChildren goes down all levels, so controls inside the strip are painted too. Controls
    // created after this call are not, so it belongs after montar.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != m_foco)
            pintarFundo(*w, cor);
}
