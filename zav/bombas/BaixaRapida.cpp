/*
 * Collects what is still needed to sell one dispensing: the sale type, plate, customer and
 * receipt. The two Carregar routines fill the lists, and showing the form runs Form_Activate,
 * which picks a receipt type if none is chosen. From then on the fields drive each other: the sale
 * type clears the typed fields and opens or hides others, the plate brings the customer, the
 * customer's code brings the name, and leaving the receipt type applies that type's rules. The
 * buttons record the choice in m_cancelado and hide the form, while venda reads the boxes into one
 * value.
 */
#include "BaixaRapida.h"

#include "BOEmpresaUsuaria.h"
#include "BOPessoa.h"
#include "BOSistema.h"
#include "BOTipoRecebimento.h"
#include "BOUsuario.h"
#include "BOVeiculo.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DALTiposRecebimento.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "InclusaoRapidaDeCliente.h"
#include "MaskEdBox.h"
#include "Placa.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOPessoa.h"
#include "VOSistema.h"
#include "VOTipoRecebimento.h"
#include "VOUsuario.h"
#include "VOVeiculo.h"
#include "Variant.h"
#include "Vexo.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <optional>

namespace {

const char* const Nome = "BaixaRapida";

constexpr int TeclaEnter = 13;
constexpr int TeclaEsc = 27;
constexpr int Backspace = 8;
constexpr int CtrlC = 3;
constexpr int CtrlX = 24;
constexpr int CtrlV = 22;

// One column, each field under its label.
constexpr int Esquerda = 180;
constexpr int Largura = 3600;
// Each row takes 540 units: the label from 120 to 315, the field from 330 to 630, the next label
// at 660. The last row, 11, has its field from 6270 to 6570, just above the first button at 6700,
// so another row means moving the buttons and the form's height.
QRect lugarDoRotulo(int linha)
{
    return {Esquerda, 120 + 540 * linha, Largura, 195};
}
QRect lugarDoCampo(int linha, int esquerda = Esquerda, int largura = Largura)
{
    return {esquerda, 330 + 540 * linha, largura, 300};
}

// One sale type the form can offer. permitida points to the flag of the user company that allows
// it, so the table needs no company object until CarregarCondicoesDeVenda applies the pointer to
// one.
struct Condicao {
    const char* texto;
    Tp_VendaEnum codigo;
    bool VOEmpresaUsuaria::*permitida;
};
// The texts also serve as keys: CarregarCondicoesDeVenda looks up "ACERTADA(S/EMISSÃO N.F."
// exactly as written here, without a closing parenthesis. A change of wording has to be made in
// both places.
const Condicao condicoes[] = {
    {"A CREDITO C/CARTÃO", Tp_VendaACreditoCartao, &VOEmpresaUsuaria::Fl_PerTpVenda11},
    {"A CREDITO C/PLACA", Tp_VendaACreditoPlaca, &VOEmpresaUsuaria::Fl_PerTpVenda12},
    {"A CREDITO C/REQUISIÇÃO", Tp_VendaACreditoRequisicao, &VOEmpresaUsuaria::Fl_PerTpVenda13},
    {"ACERTADA(C/EMISSÃO N.F.", Tp_VendaAcertadaComEmissaoNF, &VOEmpresaUsuaria::Fl_PerTpVenda22},
    {"ACERTADA(S/EMISSÃO N.F.", Tp_VendaAcertadaSemEmissaoNF, &VOEmpresaUsuaria::Fl_PerTpVenda21},
};

// Settled sales are 20 to 29, both ends included, and the credit sales of aCredito are 11 to 19.
// Code 0, nothing chosen, and code 10 belong to neither.
bool acertada(int codigo)
{
    return codigo >= 20 && codigo <= 29;
}
bool aCredito(int codigo)
{
    return codigo > 10 && codigo < 20;
}

int32_t empresa()
{
    return Vexo::ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

// An empty selection has index -1 and no item to read, so it gives 0. The callers take 0 as
// "nothing chosen".
int codigoDaLista(const ComboBox& lista)
{
    return lista.ListIndex() < 0 ? 0 : lista.ItemData(lista.ListIndex());
}

// Conversion is tried only on text that Variant finds numeric; other text gives 0 instead of an
// error, which lets venda and the customer lookup take a box as it stands.
int32_t numeroOuZero(const QString& texto)
{
    const Variant v(texto);
    return v.ehNumerico() ? v.paraLong() : 0;
}

}  // namespace

BaixaRapida::BaixaRapida(QWidget* pai) : FormularioDoPontoDeVenda(Nome, pai)
{
    setWindowTitle(QStringLiteral("Venda Combustível"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Two boxes are out of the cashier's sight. Cd_Abastecimento shares the place of Vl_Total and
    // is hidden further down; it only carries the code that venda reads. Text1 lies at 5000,
    // beyond the form's width of 4050, and stands in the tab order right after the receipt type so
    // that it catches the Tab leaving it.
    construirControles({
        {"LblCd_Bomba", TipoControle::Label, QStringLiteral("Bomba"), -1, lugarDoRotulo(0)},
        {"Cd_Bomba", TipoControle::TextBox, {}, -1, lugarDoCampo(0), {}, 7},
        {"LblQt_Litros", TipoControle::Label, QStringLiteral("Quantidade"), -1, lugarDoRotulo(1)},
        {"Qt_Litros", TipoControle::TextBox, {}, -1, lugarDoCampo(1), {}, 8},
        {"LblVl_Preco", TipoControle::Label, QStringLiteral("Preço"), -1, lugarDoRotulo(2)},
        {"Vl_Preco", TipoControle::TextBox, {}, -1, lugarDoCampo(2), {}, 6},
        {"LblVl_Total", TipoControle::Label, QStringLiteral("Total"), -1, lugarDoRotulo(3)},
        {"Vl_Total", TipoControle::TextBox, {}, -1, lugarDoCampo(3), {}, 30},
        {"Cd_Abastecimento", TipoControle::TextBox, {}, -1, lugarDoCampo(3), {}, 7},
        {"LblTp_Venda", TipoControle::Label, QStringLiteral("Tipo da Venda"), -1, lugarDoRotulo(4)},
        {"Tp_Venda", TipoControle::ComboBox, {}, 0, lugarDoCampo(4)},
        {"LblNo_Hodometro", TipoControle::Label, QStringLiteral("Hodômetro"), -1, lugarDoRotulo(5)},
        {"No_Hodometro", TipoControle::TextBox, {}, 1, lugarDoCampo(5), {}, 7},
        {"LblCd_Veiculo", TipoControle::Label, QStringLiteral("Placa"), -1, lugarDoRotulo(6)},
        {"Cd_Veiculo", TipoControle::TextBox, {}, 2, lugarDoCampo(6), {}, 8},
        {"LblCd_Cliente", TipoControle::Label, QStringLiteral("Cliente"), -1, lugarDoRotulo(7)},
        {"Cd_Cliente", TipoControle::TextBox, {}, 3, lugarDoCampo(7, Esquerda, 900), {}, 6},
        {"cmdIncluirCliente", TipoControle::CommandButton, QStringLiteral("&+"), -1,
         lugarDoCampo(7, Esquerda + 950, 300)},
        {"Nm_Pessoa", TipoControle::TextBox, {}, -1, lugarDoCampo(7, Esquerda + 1300, Largura - 1300), {}, 30},
        {"LblCd_TipoRecebimento", TipoControle::Label, QStringLiteral("Tipo"), -1, lugarDoRotulo(8)},
        {"Cd_TipoRecebimento", TipoControle::ComboBox, {}, 4, lugarDoCampo(8)},
        {"Text1", TipoControle::TextBox, {}, 5, lugarDoCampo(8, 5000, 300), {}, 7},
        {"LblCd_Cmc7Rec", TipoControle::Label, QStringLiteral("CMC-7"), -1, lugarDoRotulo(9)},
        {"Cd_Cmc7Rec", TipoControle::MaskEdBox, {}, 6, lugarDoCampo(9)},
        {"LblNm_IdDocumentoRec", TipoControle::Label, QStringLiteral("Número"), -1, lugarDoRotulo(10)},
        {"Nm_IdDocumentoRec", TipoControle::TextBox, {}, 7, lugarDoCampo(10), {}, 15},
        {"LblDt_Recebimento", TipoControle::Label, QStringLiteral("Data"), -1, lugarDoRotulo(11)},
        {"Dt_Recebimento", TipoControle::MaskEdBox, {}, 8, lugarDoCampo(11, Esquerda, 1200)},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("Fechar e &Vender"), 9,
         QRect(Esquerda, 6700, Largura, 375)},
        {"cmdGravarSemVender", TipoControle::CommandButton, QStringLiteral("&Fechar sem Vender"), 10,
         QRect(Esquerda, 7120, Largura, 375)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    // Locked against typing and passed over by Tab and mouse: these boxes only show values set by
    // code.
    for (const char* somenteLeitura : {"Cd_Bomba", "Qt_Litros", "Vl_Preco", "Vl_Total", "Nm_Pessoa"}) {
        controle<TextBox>(somenteLeitura)->setLocked(true);
        controle<QWidget>(somenteLeitura)->setFocusPolicy(Qt::NoFocus);
    }
    controle<TextBox>("Cd_Abastecimento")->setLocked(true);
    controle<QWidget>("Cd_Abastecimento")->hide();
    m_cliente = controle<TextBox>("Cd_Cliente");
    m_nome = controle<TextBox>("Nm_Pessoa");
    m_placa = controle<TextBox>("Cd_Veiculo");
    m_condicao = controle<ComboBox>("Tp_Venda");
    m_tipo = controle<ComboBox>("Cd_TipoRecebimento");
    m_cmc7 = controle<MaskEdBox>("Cd_Cmc7Rec");
    m_documento = controle<TextBox>("Nm_IdDocumentoRec");
    m_data = controle<MaskEdBox>("Dt_Recebimento");
    m_cmc7->setMask(QStringLiteral("99999999 9999999999 999999999999"));
    m_data->setMask(QStringLiteral("##/##/##"));
    m_documento->setAlignment(Qt::AlignRight);
    // The customer starts closed; Tp_Venda_Click opens it for the sale types that let it be typed.
    habilitarCliente(false);
    controle<QWidget>("Text1")->setFocusPolicy(Qt::NoFocus);
    connect(m_condicao, &ComboBox::Click, this, &BaixaRapida::Tp_Venda_Click);
    connect(m_cliente, &QLineEdit::textChanged, this, &BaixaRapida::Cd_Cliente_Change);
    connect(m_placa, &QLineEdit::textChanged, this, &BaixaRapida::Cd_Veiculo_Change);
    // Text1 can take the focus only once the receipt type has had it. Text1_GotFocus shuts it
    // again when it has applied the type's rules, so Shift+Tab from the receipt fields goes back
    // to the type without landing on it.
    ligar(m_tipo, GotFocus, "Cd_TipoRecebimento_GotFocus",
          [this] { controle<QWidget>("Text1")->setFocusPolicy(Qt::StrongFocus); });
    ligar(controle<QWidget>("Text1"), GotFocus, "Text1_GotFocus", &BaixaRapida::Text1_GotFocus);
    ligar(m_placa, LostFocus, "Cd_Veiculo_LostFocus", &BaixaRapida::Cd_Veiculo_LostFocus);
    auto* incluir = controle<QPushButton>("cmdIncluirCliente");
    // Without focus of its own the button leaves the cashier's field active, and
    // cmdIncluirCliente_Click decides where the focus goes.
    incluir->setFocusPolicy(Qt::NoFocus);
    incluir->setStyleSheet(QStringLiteral("background: #e0e0e0;"));
    ligar(incluir, &QPushButton::clicked, "cmdIncluirCliente_Click", &BaixaRapida::cmdIncluirCliente_Click);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &BaixaRapida::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdGravarSemVender"), &QPushButton::clicked,
          "cmdGravarSemVender_Click", &BaixaRapida::cmdGravarSemVender_Click);
    seguirFoco();
    definirTamanhoTwips(4050, 8160);
}

// Eight characters, day first, to fit the ##/##/## mask of Dt_Recebimento.
QString BaixaRapida::hoje() const
{
    return FormatoBR::data(Relogio::atual().agora(), QStringLiteral("dd/mm/yy"));
}

int BaixaRapida::codigoDaVenda() const
{
    return uint8_t(codigoDaLista(*m_condicao));
}

void BaixaRapida::CarregarCondicoesDeVenda()
{
    protegido("CarregarCondicoesDeVenda", [&] {
        m_condicao->Clear();
        const VOEmpresaUsuaria& vo = Vexo::ObBOEmpresaUsuaria().ObVO();
        for (const Condicao& c : condicoes) {
            if (!(vo.*c.permitida))
                continue;
            m_condicao->AddItem(QString::fromUtf8(c.texto));
            // Set right after AddItem, while NewIndex still means this item.
            m_condicao->setItemData(m_condicao->NewIndex(), c.codigo);
        }
        m_condicao->model()->sort(0);
        // Without a selection first, a company that does not allow the settled sale without
        // invoice gets no default at all. The default is looked up by text, because its position
        // depends on which types were allowed and on the sort.
        m_condicao->setListIndex(-1);
        const int acertadaSemNota = m_condicao->findText(QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
        if (acertadaSemNota >= 0)
            m_condicao->setListIndex(acertadaSemNota);
    });
}

void BaixaRapida::CarregarTiposRecebimento()
{
    BOSistema& sistema = Vexo::ObBOSistema();
    protegido("CarregarTiposRecebimento", [&] {
        DALTiposRecebimento tipos;
        tipos.setObVOSistema(&sistema.ObVO());
        ConexaoAberta conexao(sistema.ObVO(), rotulo("CarregarTiposRecebimento"));
        db::Recordset& rs = tipos.ConsultarTodasRs();
        // The loop below reads the rows after the connection is closed, so the recordset must not
        // need it any more; tipos, which handed it out, stays in scope until the end.
        conexao.fechar();
        m_tipo->Clear();
        const VOSistema& terminal = sistema.ObVO();
        for (; !rs.Eof(); rs.MoveNext()) {
            // A null mark counts as false.
            const auto v = [&rs](const char* campo) {
                const Variant marca = rs.valor(QLatin1String(campo));
                return !marca.ehNull() && marca.paraBoolean();
            };
            if (!v("Fl_DisNaVenda"))
                continue;
            // The conditional covers the whole test: a type marked Fl_eTefCRT depends on Ic_TemTEF
            // alone, and its Fl_eTecBanCRT is not looked at. Only a type without the first mark is
            // left out for lacking Ic_TemTecBan. A type with neither mark is kept.
            if (v("Fl_eTefCRT") ? !terminal.Ic_TemTEF : v("Fl_eTecBanCRT") && !terminal.Ic_TemTecBan)
                continue;
            m_tipo->AddItem(rs.valor(QStringLiteral("Nm_TipoRecebimento")).paraString());
            m_tipo->setItemData(m_tipo->NewIndex(), rs.valor(QStringLiteral("Cd_TipoRecebimento")).paraLong());
        }
        // Nothing stays selected, so Form_Activate finds the text empty and chooses the default.
        m_tipo->setListIndex(-1);
    });
}

void BaixaRapida::showEvent(QShowEvent* evento)
{
    FormularioDoPontoDeVenda::showEvent(evento);
    // Qt marks a widget visible before sending it the show event, so the isVisible test in
    // Form_Activate passes here.
    Form_Activate();
}

// The customer search's own closing activates the form again: nothing then.
void BaixaRapida::Form_Activate()
{
    if (!isVisible() || m_buscando)
        return;
    semPropagarFalha([&] {
        // Only an empty type is filled in; one chosen earlier survives hiding and showing again.
        // If the list has no DINHEIRO, findText gives -1 and the rules are applied with no type.
        if (m_tipo->Text().isEmpty()) {
            m_tipo->setListIndex(m_tipo->findText(QStringLiteral("DINHEIRO")));
            HabilitarOpcoeDePagamento();
        }
    });
    // Outside the guarded block, so the sale type gets the focus even when the rules could not be
    // read.
    m_condicao->setFocus();
}

// Locks the box instead of disabling it: code can still fill it, as Cd_Veiculo_LostFocus does with
// the customer of the plate.
void BaixaRapida::habilitarCliente(bool habilitado)
{
    m_cliente->setLocked(!habilitado);
    m_cliente->setFocusPolicy(habilitado ? Qt::StrongFocus : Qt::NoFocus);
}

// Settled sales open the customer. Credit by plate hides the payment options and opens the
// customer only to a user who may include vehicles; for others the plate alone brings it. A type
// in neither branch leaves the lock as it was.
void BaixaRapida::Tp_Venda_Click()
{
    bool mostrar = true;
    protegido("Tp_Venda_Change", [&] {
        const int codigo = codigoDaVenda();
        if (acertada(codigo)) {
            habilitarCliente(true);
        } else if (codigo == Tp_VendaACreditoPlaca) {
            mostrar = false;
            const bool podeIncluirVeiculo = Vexo::ObBOUsuario().ObVO().FlCVeiculos_I == Fl_OpcaoPermitida;
            if (!podeIncluirVeiculo)
                m_cliente->setText(QString());
            habilitarCliente(podeIncluirVeiculo);
        }
        Relogio::atual().cederInterface();
        // Every new choice of type empties what was typed, so the sale type has to come before the
        // other fields.
        LimparCampos();
    });
    // Kept outside the guarded block so that the fields are shown or hidden even after a failure;
    // mostrar is then as far as the block got with it.
    mostrarOpcoesDePagamento(mostrar);
}

void BaixaRapida::mostrarDadosDoDocumento(bool mostrar)
{
    for (const char* nome : {"LblCd_Cmc7Rec", "Cd_Cmc7Rec", "LblNm_IdDocumentoRec", "Nm_IdDocumentoRec",
                             "LblDt_Recebimento", "Dt_Recebimento"})
        controle<QWidget>(nome)->setVisible(mostrar);
}

// Takes the receipt type and its document fields together, while mostrarDadosDoDocumento leaves
// the type in view.
void BaixaRapida::mostrarOpcoesDePagamento(bool mostrar)
{
    controle<QWidget>("LblCd_TipoRecebimento")->setVisible(mostrar);
    m_tipo->setVisible(mostrar);
    mostrarDadosDoDocumento(mostrar);
}

// With no type chosen every rule reads false: the date, the line and the
// number closed, every option shown.
void BaixaRapida::HabilitarOpcoeDePagamento()
{
    BOSistema& sistema = Vexo::ObBOSistema();
    BOTipoRecebimento tipo;
    tipo.setObBOSistema(&sistema);
    VOTipoRecebimento& vo = tipo.ObVO();
    // The defaults go in first, because they are what remains when the query finds no type to
    // read. The code must be set after them or it would be reset.
    vo.Default();
    vo.Cd_TipoRecebimento = codigoDaLista(*m_tipo);
    {
        ConexaoAberta conexao(sistema.ObVO(), rotulo("HabilitarOpcoeDePagamento"));
        try {
            tipo.Consultar(false, false);
        } catch (const Erro& e) {
            // These two errors mean that there is no usable code, as when nothing is chosen, and
            // the rules then stay at their defaults. Other errors go up to the caller.
            if (e.numero() != ErroNumero::ChaveNaoInformada && e.numero() != ErroNumero::Validacao)
                throw;
        }
        conexao.fechar();
    }
    // Each run puts today back, so a date typed earlier is lost when the receipt type is left
    // again. The field opens only if the type takes future or past dates.
    m_data->setText(hoje());
    m_data->setEnabled(vo.Fl_AceitarDataFutura || vo.Fl_AceitarDataPassada);
    // Ends before the line and the number are opened or closed. That does not matter for the
    // focus, since Text1_GotFocus passes over hidden fields.
    if (vo.Fl_DisParaSuprimento) {
        mostrarDadosDoDocumento(false);
        return;
    }
    mostrarOpcoesDePagamento(true);
    // Emptied when the type does not take it, so a line read for a former type does not reach
    // venda.
    if (!vo.Fl_DigCmc7)
        m_cmc7->setText(QString());
    m_cmc7->setEnabled(vo.Fl_DigCmc7);
    m_documento->setEnabled(vo.Fl_DigNumero);
    m_data->setText(hoje());
}

// The Tab that leaves the receipt type lands here: a credit sale goes to the
// sale button; otherwise the type's rules apply and the first open field of
// the receipt takes the focus.
void BaixaRapida::Text1_GotFocus()
{
    // The sale button is the fallback: it stays the target for a credit sale and when none of the
    // receipt fields is open.
    QWidget* destino = controle<QWidget>("cmdGravarFechar");
    if (!aCredito(codigoDaVenda())) {
        semPropagarFalha([&] { HabilitarOpcoeDePagamento(); });
        controle<QWidget>("Text1")->setFocusPolicy(Qt::NoFocus);
        // In tab order, the first that is both enabled and visible wins. A type with Fl_DigCmc7
        // false and Fl_DigNumero true sends the focus to the number.
        for (QWidget* w : {static_cast<QWidget*>(m_cmc7), static_cast<QWidget*>(m_documento),
                           static_cast<QWidget*>(m_data)}) {
            if (w->isEnabled() && w->isVisible()) {
                destino = w;
                break;
            }
        }
    }
    destino->setFocus();
}

// A code that matches nothing leaves the name empty.
void BaixaRapida::Cd_Cliente_Change()
{
    // Runs on every change of the text, typed or set by code: typing 123 looks up 1, 12 and 123.
    // That is why failures stay silent and an empty box ends here without touching the database.
    if (m_cliente->Text().isEmpty()) {
        m_nome->setText(QString());
        return;
    }
    BOSistema& sistema = Vexo::ObBOSistema();
    BOPessoa pessoa;
    pessoa.setObBOSistema(&sistema);
    pessoa.ObVO().Cd_Pessoa = numeroOuZero(m_cliente->Text());
    const QString rotuloDaBusca = rotulo("Cd_Cliente_Change");
    semPropagarFalha([&] {
        sistema.AbrirConexao(rotuloDaBusca);
        pessoa.Consultar(true);
    });
    // Outside the block that swallows the failure, so the connection is given back whether or not
    // the person was found.
    sistema.FecharConexao(rotuloDaBusca);
    m_nome->setText(pessoa.ObVO().Nm_Pessoa);
}

void BaixaRapida::Cd_Veiculo_Change()
{
    const QString formatada = Placa::comHifen(m_placa->Text());
    // setText fires this handler a second time; the text then equals its formatted form and the
    // chain stops. Without the comparison it would depend on Qt ignoring an unchanged text.
    if (formatada != m_placa->Text())
        m_placa->setText(formatada);
}

// A plate of no vehicle empties the customer.
void BaixaRapida::Cd_Veiculo_LostFocus()
{
    // An empty plate leaves the customer alone, so a customer typed without a plate is kept.
    if (m_placa->Text().isEmpty())
        return;
    BOSistema& sistema = Vexo::ObBOSistema();
    const QString rotuloDaBusca = rotulo("Cd_Veiculo_LostFocus");
    protegido("Cd_Veiculo_LostFocus", [&] {
        BOVeiculo veiculo;
        veiculo.setObBOSistema(&sistema);
        veiculo.ObVO().Cd_PessoaUsuaria = empresa();
        veiculo.ObVO().Cd_Veiculo = m_placa->Text();
        sistema.AbrirConexao(rotuloDaBusca);
        try {
            veiculo.Consultar(false);
            // Setting the code runs Cd_Cliente_Change, which fills in the name; it opens and
            // closes the connection under its own label while this one is still open.
            m_cliente->setText(QString::number(veiculo.ObVO().Cd_Cliente()));
        } catch (const Erro& e) {
            // Only a missing vehicle is an ordinary answer here; other errors go on to protegido.
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            m_cliente->setText(QString());
        }
    });
    sistema.FecharConexao(rotuloDaBusca);
}

// The sale type, the receipt type and the boxes describing the dispensing are not touched.
// Emptying the customer runs its change handler, which returns without a query.
void BaixaRapida::LimparCampos()
{
    for (QLineEdit* campo : {static_cast<QLineEdit*>(controle<TextBox>("No_Hodometro")),
                             static_cast<QLineEdit*>(m_placa), static_cast<QLineEdit*>(m_cliente),
                             static_cast<QLineEdit*>(m_nome), static_cast<QLineEdit*>(m_cmc7),
                             static_cast<QLineEdit*>(m_documento)})
        campo->clear();
    m_data->setText(hoje());
}

void BaixaRapida::cmdGravarFechar_Click()
{
    protegido("cmdGravarFechar_Click", [&] {
        auto* botao = controle<QPushButton>("cmdGravarFechar");
        // The button is off while the form hides, so a second press finds it disabled, and on
        // again for the next showing.
        botao->setEnabled(false);
        m_cancelado = false;
        hide();
        botao->setEnabled(true);
    });
}

void BaixaRapida::cmdGravarSemVender_Click()
{
    protegido("cmdGravarSemVender_Click", [&] {
        // It is the sale button that is turned off here, so a press on it during the hiding cannot
        // set m_cancelado back to false.
        auto* botao = controle<QPushButton>("cmdGravarFechar");
        m_cancelado = true;
        botao->setEnabled(false);
        hide();
        botao->setEnabled(true);
    });
}

// Can be called after the form is hidden, since the boxes keep their text. The values go into
// Venda by position, so their order must follow its declaration; the uint8_t codes hold 0 to 255,
// and a choice not made gives 0.
BaixaRapida::Venda BaixaRapida::venda() const
{
    const auto texto = [this](const char* nome) { return controle<QLineEdit>(nome)->text(); };
    const QDateTime data = dataCurta(m_data->Text());
    // A date that is blank or incomplete becomes Data::zero() instead of an invalid QDateTime.
    const QDateTime recebimento = data.isValid() ? data : Data::zero();
    return {uint8_t(numeroOuZero(texto("Cd_Bomba"))),
            numeroOuZero(texto("Cd_Abastecimento")),
            uint8_t(codigoDaLista(*m_condicao)),
            numeroOuZero(texto("No_Hodometro")),
            m_placa->Text(),
            numeroOuZero(m_cliente->Text()),
            uint8_t(codigoDaLista(*m_tipo)),
            m_cmc7->Text(),
            m_documento->Text(),
            recebimento};
}

void BaixaRapida::Form_KeyPress(int& KeyAscii)
{
    // The base filter goes first and may use the key up by setting it to 0; the customer's own
    // rules see only what is left.
    FormularioDoPontoDeVenda::Form_KeyPress(KeyAscii);
    if (KeyAscii != 0 && focusWidget() == m_cliente)
        teclaDoCliente(KeyAscii);
}

// For the customer box '?' searches, '+' registers, and digits and the editing keys go through.
// Another key, such as 'a', is set to 0 and answered with the message. The 0 is set before a
// window opens, so the character is never typed.
void BaixaRapida::teclaDoCliente(int& KeyAscii)
{
    if (KeyAscii == '?') {
        KeyAscii = 0;
        buscarCliente();
        return;
    }
    if (KeyAscii == '+') {
        KeyAscii = 0;
        incluirCliente();
        return;
    }
    const bool passa = KeyAscii == Backspace || KeyAscii == CtrlC || KeyAscii == CtrlX || KeyAscii == CtrlV
                       || (KeyAscii >= '0' && KeyAscii <= '9');
    if (passa)
        return;
    KeyAscii = 0;
    CaixaMensagem::atual().mostrar(QStringLiteral("Aqui so e permitido a digitacao de Números"),
                                   QStringLiteral("Caractere nao permitido"), vbOKOnly, vbInformation);
}

void BaixaRapida::cmdIncluirCliente_Click()
{
    // The button takes no focus, so the customer gets it first and still has it if the
    // registration is given up.
    if (m_cliente->isVisible() && m_cliente->isEnabled())
        m_cliente->setFocus();
    incluirCliente();
}

// A condition not chosen yet lets the registration open.
void BaixaRapida::incluirCliente()
{
    // codigoDaVenda would give 0 for an empty choice; the optional keeps "not chosen" apart from a
    // real code.
    const std::optional<int> codigo =
        m_condicao->ListIndex() < 0 ? std::nullopt : std::optional<int>(codigoDaVenda());
    if (!InclusaoRapidaDeCliente::permitida(codigo))
        return;
    // Emptied first so that the change handler runs again even if the same code comes back, as Qt
    // signals nothing for an unchanged text.
    m_cliente->setText(QString());
    m_cliente->setText(InclusaoRapidaDeCliente::registrar(Vexo::ObBOSistema(), this));
    if (m_cliente->Text().isEmpty())
        return;
    // focusNextChild moves on from the widget that has the focus, so the customer must have it
    // first.
    m_cliente->setFocus();
    focusNextChild();
}

void BaixaRapida::buscarCliente()
{
    // The old customer goes before the search opens, so giving the search up leaves the box empty.
    m_cliente->setText(QString());
    // Stays true until the interface has been yielded to below, so that an activation caused by
    // the search closing still finds it set. Otherwise Form_Activate would pull the focus to the
    // sale type.
    m_buscando = true;
    BuscaGenerica* busca = BuilderBusca::instancia().FactoryBusca(
        QStringLiteral("Cliente"), QStringLiteral("Cliente.Cd_PessoaUsuaria = ") + QString::number(empresa()));
    if (busca && busca->MostrarModal()) {
        const QStringList retorno = busca->Retorno();
        m_cliente->setText(retorno.isEmpty() ? QString() : retorno.first());
    }
    Relogio::atual().cederInterface();
    m_buscando = false;
    // The focus moves on only with a customer found; without one the cashier stays in the box to
    // try again.
    if (!m_cliente->Text().isEmpty())
        focusNextChild();
}
