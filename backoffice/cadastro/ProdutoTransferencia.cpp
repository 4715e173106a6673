/*
 * Keeps the screen of one transfer rule between two products, the business object in m_regra
 * holding the pair. Typing in either code box stores the code in the rule and shows that product's
 * name beside it. A "?" in the entered product's box, or the search button, has the pair read
 * through FacadeForm. Before an inclusion or an alteration is concluded, antesDeConcluir insists
 * on a choice in the automatic transfer list.
 */
#include "ProdutoTransferencia.h"

#include "BOProduto.h"
#include "BOProdutoTransferencia.h"
#include "BOSistema.h"
#include "BuscaDeCodigo.h"
#include "ComboBox.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "FalhasDeValidacao.h"
#include "HandlerFailure.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "VOProduto.h"
#include "cihGerenciamentoFormulario.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

const char* const Nome = "ProdutoTransferencia";
using enum cihGerenciamentoFormulario::Andamento;
// Item data of the "SELECIONE ->" entry; it must differ from the -1 and 0 of the real answers,
// since antesDeConcluir tells an unanswered list by it.
constexpr int SemEscolha = 255;

constexpr int Esquerda = 2050;
constexpr int Altura = 315;

BOSistema& sistema() { return EditingContext::ObBOSistema(); }

}  // namespace

// The controls are built first because ligar and texto look them up by name. The handlers reach
// the rule through this, so m_regra is made in the initialiser list, before any of them can run.
ProdutoTransferencia::ProdutoTransferencia(QWidget* pai)
    : EditingScreen(pai), m_regra(std::make_shared<BOProdutoTransferencia>())
{
    setObjectName(QLatin1String(Nome));
    construir();
    ligar(&texto("Cd_ProdutoBaixa"), &QLineEdit::textChanged, "Cd_ProdutoBaixa_Change", [this] {
        mostrarProduto("Cd_ProdutoBaixa", "Nm_ProdutoBaixa", m_regra->ObVO().Cd_ProdutoBaixa,
                       &BOProdutoTransferencia::ObBOProdutoBaixa);
    });
    ligar(&texto("Cd_ProdutoEntrada"), &QLineEdit::textChanged, "Cd_ProdutoEntrada_Change", [this] {
        mostrarProduto("Cd_ProdutoEntrada", "Nm_ProdutoEntrada", m_regra->ObVO().Cd_ProdutoEntrada,
                       &BOProdutoTransferencia::ObBOProdutoEntrada);
    });
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click",
          &ProdutoTransferencia::cmdBuscarDadosPersistidos_Click);
    definirTitulo(QStringLiteral("Transferencia de Embalagem"));
    definirObjetoDeNegocio(*m_regra);
}

ProdutoTransferencia::~ProdutoTransferencia() = default;

void ProdutoTransferencia::construir()
{
    using T = TipoControle;
    // A label starts 50 twips below the top of its field, which centres the text roughly: for the
    // row at 350 the label is placed at 400.
    const auto rotulo = [](const char* texto, int topo, int esquerda = 100, int largura = 1920) {
        return DefinicaoControle{"Lbl", T::Label, QString::fromUtf8(texto), -1, {esquerda, topo + 50, largura, 255}};
    };
    construirControles({
        {"Ic_TransferenciaAutomatica", T::ComboBox, {}, 5, {Esquerda, 1550, 1700, Altura}},
        {"Nm_ProdutoEntrada", T::TextBox, {}, 6, {Esquerda + 1050, 750, 4000, Altura}, {}, 30},
        {"Cd_ProdutoEntrada", T::TextBox, {}, 2, {Esquerda, 750, 1000, Altura}, QStringLiteral("PKI"), 7},
        {"Nm_ProdutoBaixa", T::TextBox, {}, 7, {Esquerda + 1050, 350, 4000, Altura}, {}, 30},
        {"Qt_FatorMultiplicacao", T::TextBox, {}, 4, {Esquerda, 1150, 1000, Altura}, {}, 30},
        {"Cd_ProdutoBaixa", T::TextBox, {}, 1, {Esquerda, 350, 1000, Altura}, QStringLiteral("PKI"), 7},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 3, {Esquerda + 5100, 750, 370, Altura}},
        rotulo("Produto Baixa", 350),
        rotulo("Cada unidade do produto de baixa corresponde a qual quantidade de entrada", 1150, Esquerda + 1050, 6900),
        rotulo("Produto Entrada", 750),
        rotulo("Conversão", 1150),
        rotulo("Transfer.Automática", 1550),
        {"ShapeFoco", T::ShapeFoco},
    });
    // The labels' indices as the form numbers them.
    const int indices[] = {0, 1, 2, 3, 24};
    // The indices are dealt out in the order the labels were built, so the fifth,
    // "Transfer.Automática", gets 24. A label added above needs its own entry in the table, at the
    // same place in the order.
    const QList<QLabel*> rotulos = findChildren<QLabel*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < rotulos.size(); ++i)
        rotulos[i]->setProperty("Index", indices[i]);
    // The names come from mostrarProduto and are not typed, so their boxes are locked and Tab
    // passes over them.
    for (const char* n : {"Nm_ProdutoEntrada", "Nm_ProdutoBaixa"}) {
        ScreenControls::setLocked(controle<QWidget>(n), true);
        ScreenControls::setTabStop(controle<QWidget>(n), false);
    }
    ComboBox& automatica = *controle<ComboBox>("Ic_TransferenciaAutomatica");
    // NewIndex points at the entry just added, so each item's data has to be set before the next
    // AddItem.
    for (const auto& [texto, dado] : {std::pair{"SELECIONE ->", SemEscolha}, {"SIM", -1}, {"NÃO", 0}}) {
        automatica.AddItem(QString::fromUtf8(texto));
        automatica.setItemData(automatica.NewIndex(), dado);
    }
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    definirTamanhoTwips(10200, 2300);
    // Taken after the size in twips is applied, so the built size becomes the smallest the window
    // can have.
    setMinimumSize(size());
}

TextBox& ProdutoTransferencia::texto(const char* nome) const { return *controle<TextBox>(nome); }

bool ProdutoTransferencia::Form_Load()
{
    // The two steps are guarded apart, so a failure in the first does not keep the rights from
    // being read; direitos stays as constructed when the flags cannot be read.
    semPropagarFalha([&] { m_regra->setObBOSistema(&sistema()); });
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        direitos = DireitosDeEdicao::doUsuario("FlCProdutos_C", "FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_E");
    });
    return iniciarEdicao(direitos);
}

void ProdutoTransferencia::mObcihGerenciamentoFormulario_MudouAndamento()
{
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
    TextBox& codigo = texto("Cd_ProdutoBaixa");
    // The base class has run by now, so the test sees the box as the new state left it; a hidden,
    // disabled or read-only box does not take the focus.
    if (codigo.isVisible() && codigo.isEnabled() && !codigo.isReadOnly())
        codigo.setFocus();
}

// Any step that fails empties the name and the next one goes on, silently.
void ProdutoTransferencia::mostrarProduto(const char* codigo, const char* nome, int32_t& chave,
                                          BOProduto& (BOProdutoTransferencia::*produto)() const)
{
    TextBox& caixa = texto(nome);
    // Each step has its own try, which is what lets the name be looked up even after the code
    // could not be stored.
    const auto passo = [&](auto&& corpo) {
        try {
            corpo();
        } catch (...) {
            caixa.setText(QString());
        }
    };
    // chave is a reference into the rule's own data, so this assignment changes the rule itself.
    // It has to come before the next step, where the rule is asked for the product of that role.
    passo([&] { chave = BuscaDeCodigo::codigoDoTexto(texto(codigo).Text()); });
    passo([&] { caixa.setText((m_regra.get()->*produto)().ObVO().Nm_Produto); });
}

void ProdutoTransferencia::teclaDaTela(int& KeyAscii)
{
    // Only the two code boxes answer to "?"; a key pressed in any other control goes through
    // untouched.
    const QString ativo = ScreenControls::ativo(*this).objectName();
    if (ativo == QLatin1String("Cd_ProdutoBaixa"))
        buscarProduto(KeyAscii, "Cd_ProdutoBaixa", true);
    else if (ativo == QLatin1String("Cd_ProdutoEntrada"))
        buscarProduto(KeyAscii, "Cd_ProdutoEntrada", false);
}

// "?": the product written off among the company's, then on to the entered
// one; the entered product among every company's, then the pair is read.
void ProdutoTransferencia::buscarProduto(int& KeyAscii, const char* campo, bool daEmpresa)
{
    // daEmpresa plays two parts: it narrows the search to the company and, when false, marks the
    // entered product, the last half of the key, after which the pair can be read. The callback
    // holds daEmpresa by reference, so it must run before this method returns.
    buscarCodigoNoCampo(KeyAscii, *this, texto(campo),
                        {.tabela = QStringLiteral("Produto"), .daEmpresa = daEmpresa, .depois = [&](const QStringList&) {
                             if (!daEmpresa)
                                 cmdBuscarDadosPersistidos_Click();
                         }});
}

void ProdutoTransferencia::cmdBuscarDadosPersistidos_Click()
{
    // Lives to the end of the method, so the screen stays busy for the whole read, a failed one
    // included.
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar("EdicaoDeFormularios", "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, *m_regra); });
}

void ProdutoTransferencia::antesDeConcluir()
{
    const int32_t estado = ObcihGerenciamentoFormulario()->No_Andamento();
    const ComboBox& automatica = *controle<ComboBox>("Ic_TransferenciaAutomatica");
    // In other states, such as an exclusion, the list is not checked, since no answer is about to
    // be saved.
    if (estado == Inclusao || estado == Alteracao) {
        FalhasDeValidacao falhas;
        falhas.se(automatica.ItemData(automatica.ListIndex()) == SemEscolha,
                  QStringLiteral(") É obrigatório informar se a transferência é automática"));
        falhas.lancarSeHouver(Nome);
    }
}
