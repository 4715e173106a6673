/*
 * Builds and runs a register screen from a DefinicaoDeCadastro: the constructor makes the key box,
 * search button and name box, a derived screen adds its own fields, and terminarConstrucao closes
 * the layout. Form_Load then hands the system to the business object and starts the editing with
 * the user's rights. A code picked with "?" and a click on the button both end in
 * cmdBuscarDadosPersistidos_Click, which reads the record through FacadeForm.
 */
#include "RegisterScreen.h"

#include "BOBase.h"
#include "EscolhaNaBuscaDaTela.h"
#include "ComboBox.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "cihGerenciamentoFormulario.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace {

QByteArray com(const char* nome, const char* sufixo) { return QByteArray(nome) + sufixo; }

// The area is a prefix completed by one suffix per right: "FlCProdutos" is looked up as
// "FlCProdutos_C", "_I", "_A" and "_E". A null area grants all four rights without looking at the
// user.
DireitosDeEdicao direitosDe(const char* area, DireitosDeEdicao::Teste teste)
{
    if (!area) {
        DireitosDeEdicao todos;
        todos.Ic_PermitirConsulta = todos.Ic_PermitirInclusao = todos.Ic_PermitirAlteracao =
            todos.Ic_PermitirExclusao = true;
        return todos;
    }
    // The joined names are temporaries that last until the call ends, so doUsuario may use the
    // pointers during the call but must not keep them.
    return DireitosDeEdicao::doUsuario(com(area, "_C").constData(), com(area, "_I").constData(),
                                       com(area, "_A").constData(), com(area, "_E").constData(), teste);
}

}  // namespace

// The definition is kept by reference and must outlive the screen. The business object is owned
// here and must not be null, as it is dereferenced below.
RegisterScreen::RegisterScreen(const DefinicaoDeCadastro& definicao, std::unique_ptr<BOBase> bo, QWidget* pai)
    : EditingScreen(pai), m_definicao(definicao), m_bo(std::move(bo))
{
    setObjectName(QLatin1String(definicao.nome));
    using T = TipoControle;
    construirControles({
        {"Lbl", T::Label, QStringLiteral("Código"), -1, {100, 400, 1920, 255}},
        {definicao.chave, T::TextBox, {}, 1, {EsquerdaDoCampo, 350, 1000, AlturaDoCampo},
         QLatin1String(definicao.tagDaChave), 7},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 2, {3100, 350, 370, AlturaDoCampo}},
        {"Lbl", T::Label, QString::fromUtf8(definicao.rotuloDoNome), -1, {100, 800, 1920, 255}},
        {definicao.campoDoNome, T::TextBox, {}, 3, {EsquerdaDoCampo, 750, 4000, AlturaDoCampo}, {},
         definicao.tamanhoDoNome},
    });
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    // The method is virtual, so a click reaches the override of a derived screen.
    ligar(buscar, &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click",
          &RegisterScreen::cmdBuscarDadosPersistidos_Click);
    definirTitulo(QString::fromUtf8(definicao.titulo));
    definirObjetoDeNegocio(*m_bo);
}

RegisterScreen::~RegisterScreen() = default;

// To be called once, after the derived screen has added its fields: only labels that exist by then
// get an Index, counted from 0 in building order, "Código" being 0 and the name's label 1.
void RegisterScreen::terminarConstrucao(int largura, int altura)
{
    int indice = 0;
    for (QWidget* w : findChildren<QWidget*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly))
        w->setProperty("Index", indice++);
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    definirTamanhoTwips(largura, altura);
    setMinimumSize(size());
}

void RegisterScreen::preencherLista(ComboBox& lista, std::initializer_list<std::pair<const char*, int>> entradas)
{
    for (const auto& [texto, itemData] : entradas) {
        lista.AddItem(QString::fromUtf8(texto));
        lista.setItemData(lista.NewIndex(), itemData);
    }
}

TextBox& RegisterScreen::chave() const { return *controle<TextBox>(m_definicao.chave); }

bool RegisterScreen::Form_Load()
{
    semPropagarFalha([&] { m_bo->setObBOSistema(&EditingContext::ObBOSistema()); });
    DireitosDeEdicao direitos;
    semPropagarFalha([&] { direitos = direitosDe(m_definicao.areaDosDireitos, m_definicao.testeDosDireitos); });
    // Set after the rights are read, because that assignment replaces the whole structure.
    direitos.Ic_PermitirExportacao = m_definicao.exportacao;
    direitos.Ic_PermitirImpressao = m_definicao.impressao;
    return iniciarEdicao(direitos);
}

void RegisterScreen::mObcihGerenciamentoFormulario_MudouAndamento()
{
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    TextBox& codigo = chave();
    // Tested after the base class has applied the new state, so the focus goes to the key only
    // where it can be typed.
    if (codigo.isVisible() && codigo.isEnabled() && !codigo.isReadOnly())
        codigo.setFocus();
}

// The code chosen in the search, read at once; nothing read when none was chosen.
void RegisterScreen::teclaDaTela(int& KeyAscii)
{
    // condicaoDaBusca is evaluated for every key that arrives here, not just for "?", so an
    // override should be cheap and change nothing.
    buscarCodigoNoCampo(KeyAscii, *this, chave(),
                        {.tabela = QLatin1String(m_definicao.busca),
                         .condicao = condicaoDaBusca(),
                         .depois = [this](const QStringList&) { cmdBuscarDadosPersistidos_Click(); }});
}

void RegisterScreen::cmdBuscarDadosPersistidos_Click()
{
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar("EdicaoDeFormularios", "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, *m_bo); });
}
