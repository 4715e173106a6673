#include "Empenho.h"

#include "BOCliente.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "FacadeForm.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "OptionButton.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "VOCliente.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace {

const char* const Nome = "Empenho";
const char* const Framework = "EdicaoDeFormularios";

constexpr int EsquerdaDaLegenda = 350;
constexpr int EsquerdaDoCampo = 2050;
constexpr int AlturaDoCampo = 315;
constexpr int Linha = 400;
constexpr int Topo = 150;

QRect legenda(int linha)
{
    return {EsquerdaDaLegenda, Topo + linha * Linha + 30, 1600, 255};
}

QRect campo(int linha, int largura, int esquerda = EsquerdaDoCampo)
{
    return {esquerda, Topo + linha * Linha, largura, AlturaDoCampo};
}

void tab()
{
    QCoreApplication::postEvent(QApplication::focusWidget(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

}  // namespace

Empenho::Empenho(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construir();
    definirTamanhoTwips(10125, 7275);
    setMinimumSize(size());
    definirTitulo(QLatin1String(Nome));
    setWindowTitle(QLatin1String(Nome));
    definirObjetoDeNegocio(m_empenho);
    recusarRegistroAlteradoEmOutroComputador();
}

Empenho::~Empenho() = default;

void Empenho::construir()
{
    using T = TipoControle;
    const QString relacionamento = QStringLiteral("Relacionamento");
    construirControles({
        {"Lbl", T::Label, QStringLiteral("Empenho"), 0, legenda(0)},
        {"Id_Empenho", T::TextBox, {}, 1, campo(0, 1800), QStringLiteral("PKI"), 14},
        {"Lbl", T::Label, QStringLiteral("Cliente"), 2, legenda(1)},
        {"Cd_Cliente", T::TextBox, {}, 3, campo(1, 900), QStringLiteral("PKI"), 6},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 4, campo(1, 400, EsquerdaDoCampo + 950)},
        {"Nm_Pessoa", T::TextBox, {}, 5, campo(1, 5500, EsquerdaDoCampo + 1450), relacionamento},
        {"Lbl", T::Label, QStringLiteral("Data Emissão"), 6, legenda(2)},
        {"Dt_Emissao", T::DTPicker, {}, 7, campo(2, 1500)},
        {"Lbl", T::Label, QStringLiteral("Valor "), 8, legenda(3)},
        {"Vl_Total", T::TextBox, {}, 9, campo(3, 1500)},
        {"Lbl", T::Label, QStringLiteral("Situação"), 10, legenda(4)},
        {"No_Situacao", T::ComboBox, {}, 11, campo(4, 1800)},
        {"Lbl", T::Label, QStringLiteral("Id Venda"), 12, legenda(5)},
        {"Ds_IdentificadorEmpenhoNaVenda", T::TextBox, {}, 13, campo(5, 3000), relacionamento, 20},
        {"Lbl", T::Label, QStringLiteral("Observação"), 14, legenda(6)},
        {"Ds_Observacao", T::TextBox, {}, 15, {EsquerdaDoCampo, Topo + 6 * Linha, 7000, 540}, relacionamento, 250},
        {"Ic_Concluido", T::OptionButton, QStringLiteral("Concluído"), 37, campo(0, 1200, 6000)},
        {"ShapeFoco", T::ShapeFoco},
    });
    int indice = 1;
    for (QWidget* w : findChildren<QWidget*>(QStringLiteral("Lbl"), Qt::FindDirectChildrenOnly))
        w->setProperty("Index", indice++);
    for (const char* exibido : {"Nm_Pessoa", "Vl_Total"}) {
        ScreenControls::setLocked(controle<QWidget>(exibido), true);
        ScreenControls::setTabStop(controle<QWidget>(exibido), false);
    }
    controle<QWidget>("Ic_Concluido")->hide();
    auto* situacao = controle<ComboBox>("No_Situacao");
    for (const auto& [texto, valor] : {std::pair{"PENDENTE", 1}, std::pair{"CONCLUÍDO", 2}}) {
        situacao->AddItem(QString::fromUtf8(texto));
        situacao->setItemData(situacao->NewIndex(), valor);
    }
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    ligar(buscar, &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click", &Empenho::cmdBuscarDadosPersistidos_Click);
    connect(&caixa("Cd_Cliente"), &QLineEdit::textChanged, this, [this] { Cd_Cliente_Change(); });
}

TextBox& Empenho::caixa(const char* nome) const
{
    return *controle<TextBox>(nome);
}

bool Empenho::Form_Load()
{
    semPropagarFalha([&] {
        m_empenho.setObBOSistema(&EditingContext::ObBOSistema());
        m_item.setObBOSistema(&EditingContext::ObBOSistema());
    });
    DireitosDeEdicao direitos;
    semPropagarFalha([&] {
        const char* uso = "FlcClienteCom_I";
        direitos = DireitosDeEdicao::doUsuario(uso, uso, uso, uso, DireitosDeEdicao::QualquerNaoZero);
    });
    if (!iniciarEdicao(direitos))
        return false;
    semPropagarFalha([&] { controle<DTPicker>("Dt_Emissao")->setValue(Data::semHora(Relogio::atual().agora())); });
    semPropagarFalha([&] { controle<ComboBox>("No_Situacao")->setListIndex(0); });
    return true;
}

void Empenho::mObcihGerenciamentoFormulario_MudouAndamento()
{
    EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
}

// The name shown is the customer's of the code typed, read on every change;
// any failure leaves it empty, untold.
void Empenho::Cd_Cliente_Change()
{
    try {
        m_empenho.ObVO().Cd_Cliente = TextoNumerico::codigoInicial(caixa("Cd_Cliente").Text());
        caixa("Nm_Pessoa").setText(m_empenho.ObBOCliente()->ObVO().Nm_Pessoa);
    } catch (...) {
        caixa("Nm_Pessoa").setText(QString());
    }
}

void Empenho::teclaDaTela(int& KeyAscii)
{
    if (KeyAscii != '?')
        return;
    QWidget* ativo = QApplication::focusWidget();
    if (ativo == &caixa("Id_Empenho")) {
        KeyAscii = 0;
        HandlerFailure::guardar(Nome, "Id_Empenho_KeyPress", [&] { Id_Empenho_KeyPress(); }, {false, true});
    } else if (ativo == &caixa("Cd_Cliente")) {
        KeyAscii = 0;
        HandlerFailure::guardar(Nome, "Cd_Cliente_KeyPress", [&] { Cd_Cliente_KeyPress(); }, {false, true});
    }
}

// The commitment chosen fills its number and customer and is read with its
// items; none chosen empties both and reads nothing.
void Empenho::Id_Empenho_KeyPress()
{
    TextBox& numero = caixa("Id_Empenho");
    numero.setText(QString());
    const QStringList escolhido = FacadeForm::EscolherNaBusca(QLatin1String(Nome));
    numero.setText(escolhido.value(0));
    caixa("Cd_Cliente").setText(escolhido.value(1));
    activateWindow();
    numero.setFocus();
    if (numero.Text().isEmpty())
        return;
    tab();
    tab();
    cmdBuscarDadosPersistidos_Click();
}

// Any person may be chosen, customer of the company or not.
void Empenho::Cd_Cliente_KeyPress()
{
    TextBox& cliente = caixa("Cd_Cliente");
    cliente.setText(QString());
    cliente.setText(FacadeForm::EscolherNaBusca(QStringLiteral("Pessoa")).value(0));
    activateWindow();
    cliente.setFocus();
    if (!cliente.Text().isEmpty())
        tab();
}

void Empenho::cmdBuscarDadosPersistidos_Click()
{
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click",
                            [&] { FacadeForm::BuscarDadosPersistidos(*this, m_empenho, false); });
}

void Empenho::Vl_Total_LostFocus()
{
    TextBox& total = caixa("Vl_Total");
    double valor = 0;
    if (!FormatoBR::lerNumero(total.Text(), valor))
        valor = 0;
    total.setText(FormatoBR::numero(valor, QStringLiteral("###,###,##0.00")));
}

bool Empenho::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && alvo == &caixa("Vl_Total"))
        Vl_Total_LostFocus();
    if (teclaNaData(alvo, evento))
        return true;
    return EditingScreen::eventFilter(alvo, evento);
}

// Concluded from the toolbar, a commitment must have a total.
void Empenho::Concluir()
{
    try {
        controle<OptionButton>("Ic_Concluido")->setValue(true);
        FacadeForm::ConcluirForm(*this, m_empenho, *ObcihGerenciamentoFormulario(), true, false);
    } catch (...) {
        ErroEdicao::relancarDoConcluir(Erro::atual(), Nome);
    }
}
