/*
 * Runs the sale screen of a fiscal coupon, from identification through items and payment to
 * conclusion or cancellation. m_cupom holds the sale under way and m_andamento its state: 0
 * identifying, 1 selling items, 2 paying. setAndamentoCupom checks and makes each move, and
 * GerenciaBotoes turns the state into enabled buttons and panels. Much of the step logic sits in
 * helper objects that receive this screen by reference, so many methods here just pass the call
 * on. Form_Load must succeed before a sale, since it binds the printer driver and fills the lists;
 * descarregar releases what it bound. Failures go through protegido and tratar, which report them
 * or, in automatic write-off, hand them to the caller.
 */
#include "CupomFiscal.h"

#include "Abastecimentos.h"
#include "BaixaDeAbastecimento.h"
#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOECF.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemCupomFiscal.h"
#include "BONotaSaida.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BORecebimento.h"
#include "BOUsuario.h"
#include "BOVeiculo.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "CaixaMensagem.h"
#include "CancelamentoDoItem.h"
#include "ComboBox.h"
#include "ComandosFiscais.h"
#include "ConexaoAberta.h"
#include "ConsultaCheque.h"
#include "DALPonVens.h"
#include "DALTiposRecebimento.h"
#include "EntradaDoItem.h"
#include "Data.h"
#include "Erro.h"
#include "Erros.h"
#include "FiltroDeTeclas.h"
#include "FlexGrid.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "IdentificacaoDaVenda.h"
#include "ImpressoraFiscal.h"
#include "LegendaQueCabe.h"
#include "ListaDeItens.h"
#include "LoadCombo.h"
#include "MaskEdBox.h"
#include "OptionButton.h"
#include "CartaoDaVenda.h"
#include "CartaoConvenioDaVenda.h"
#include "PagamentoDaVenda.h"
#include "RLNotaSaida.h"
#include "Recordset.h"
#include "Relogio.h"
#include "RetomadaDoCupom.h"
#include "ShapeFoco.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TextoCupomFiscalACreditoVinculado.h"
#include "TextoFinalDoCupom.h"
#include "TextosECF.h"
#include "Timer.h"
#include "TransacaoAberta.h"
#include "Twips.h"
#include "VOAtividadeEconomica.h"
#include "VOCaixa.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VOSistema.h"
#include "VORecebimento.h"
#include "VORecebimentoCupom.h"
#include "VOUsuario.h"
#include "VOVeiculo.h"
#include "VOVendaCartaoPorCupomFiscal.h"
#include "ValorDigitado.h"
#include "Variant.h"
#include "Vexo.h"
#include "VendaDoItem.h"
#include "VinculoDaImpressora.h"

#include <QScopedValueRollback>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Serves both as the screen's object name and as the prefix of connection labels and log sources,
// so a change here shows up in the logs.
const char* const Nome = "CupomFiscal";

// The step tabs' height once loaded, in twips.
constexpr int AlturaDosPassos = 2000;
// Raised by selecionarPrimeira for an empty list. passoDaCarga just logs it and lets the set-up go
// on.
constexpr int32_t SelecaoInvalida = 383;
// On this number passoDaCarga runs the failed set-up step again, up to its limit of tries.
constexpr int32_t FormularioDescarregado = 364;
// Thrown when GerenciaBotoes could not apply a state. That method has already logged and shown its
// own error, so AbrirCupom answers this number with a plain false and no second message.
constexpr int32_t ForaDaSequencia = ErroNumero::hr(0x800405F1);
constexpr int32_t PlacaInvalida = ErroNumero::hr(0x80040333);
constexpr int32_t ClienteInvalido = ErroNumero::hr(0x80040334);

// The same text fills the list in CarregarCondicoesDeVenda and finds the entry again in carregar
// when an open coupon is resumed. If the two differed, findText would give -1 and the resumed sale
// would have no condition selected.
const QString AcertadaSemNota = QStringLiteral("ACERTADA(S/EMISSÃO N.F.");

// The step buttons of the bottom row, left to right.
const char* const BotoesDosPassos[] = {
    "cmdIdentificarTipo", "cmdIdentificarCliente", "cmdIdentificarVendedor", "cmdVenderItens",
    "cmdReceberVenda",    "cmdTerminarCupom",      "cmdCancelarItem",        "cmdCancelarVenda",
};

// Gives labels such as CupomFiscal.AbrirCupom. A connection is opened and closed by its label,
// sometimes in different methods, so both sides must build it from the same routine name.
QString rotulo(const char* rotina)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(Nome), QLatin1String(rotina));
}

BOSistema& sistema()
{
    return Vexo::ObBOSistema();
}

// The settings record held by sistema(). It is returned by reference and also carries the
// transactions, which is how cancelarCupom can begin one and CancelarCupom end it.
VOSistema& ajustes()
{
    return sistema().ObVO();
}

// A field's value as the screen reads it: the number its text holds, 0 for
// a text that is none.
double valorDe(const QString& texto)
{
    // Callers lean on the 0: conferirPagamento reads it as nothing received, and
    // validarCreditoPorCartao as no card number given. A typed 0 and an empty field therefore
    // count the same.
    const Variant v(texto);
    return v.ehNumerico() ? v.paraDouble() : 0;
}

QString dataCurta(const QDateTime& data)
{
    return FormatoBR::data(data, QStringLiteral("dd/mm/yyyy"));
}

}  // namespace

// The order counts. construirTela creates the controls and several helpers, ligarEventos connects
// signals to them and makes the cheque and payment helpers, and the identification comes last. The
// handler of Tp_Venda uses m_identificacao, which must exist before that list gets its entries,
// and that happens no earlier than carregar.
CupomFiscal::CupomFiscal(QWidget* pai)
    : Formulario(pai)
{
    setObjectName(QLatin1String(Nome));
    setWindowTitle(QStringLiteral("Atendimento"));
    setKeyPreview(true);
    construirTela();
    ligarEventos();
    m_identificacao = std::make_unique<IdentificacaoDaVenda>(*this);
    m_identificacao->ligar();
}

// The connection hangs on qApp, which outlives the screen. It is cut before the members are
// destroyed, because deleting child widgets can move the focus and would run the handler on an
// object already half gone.
CupomFiscal::~CupomFiscal()
{
    disconnect(m_seguirFoco);
}

// passo must lie from 0 to 4: 0 sale type and vehicle, 1 customer, 2 seller, 3 items, 4 payment.
// The same numbers serve as page index, as panel index in PicturePassos and as the situation sent
// to the customer display.
QWidget& CupomFiscal::painelDoPasso(int passo) const
{
    return *m_passos->widget(passo);
}

// Creates the controls from a table and then the helpers that work on them. Each name in the table
// is the key that campo looks up at run time, so a renamed row still compiles and fails later,
// when a handler asks for the old name. Change names here, in the event wiring and in the helpers
// together.
void CupomFiscal::construirTela()
{
    // The step tab and its five panels hold the fields of the table below.
    m_passos = new TabbedPages(*this, QStringLiteral("SSTabPassos"), QRect(225, 5130, 8580, 3000),
                               TabbedPages::numeradas({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                       QStringLiteral("4"), QStringLiteral("5")},
                                                      QStringLiteral("PicturePassos(%1)")));
    using T = TipoControle;
    // The last name of a row is the container the control goes into, and a container stands before
    // the rows that name it; the PicturePassos panels come from the TabbedPages above. Rectangles
    // are in twips and relative to the container.
    construirControles({
        {"Picture1", T::Label, {}, -1, QRect(240, 225, 8450, 1450)},
        {"Linha(0)", T::Label, QStringLiteral("CAIXA LIVRE"), -1, QRect(60, 300, 8205, 795), {}, 0, "Picture1"},
        {"Linha(1)", T::Label, QStringLiteral("PRÓXIMO CLIENTE"), -1, QRect(60, 765, 8205, 435), {}, 0, "Picture1"},
        {"Picture3(0)", T::Label, {}, -1, QRect(240, 1850, 8400, 55)},
        {"Lbl(0)", T::Label, QStringLiteral("Itens"), -1, QRect(240, 1650, 1000, 195)},
        {"MSHLstItens", T::FlexGrid, {}, -1, QRect(240, 1905, 8400, 4650)},
        {"Picture2", T::Label, {}, -1, QRect(180, 6480, 8400, 25)},
        // Step 0: sale condition and vehicle.
        {"LblTp_Venda", T::Label, QStringLiteral("Tipo da Venda"), -1, QRect(120, 60, 2400, 195), {}, 0, "PicturePassos(0)"},
        {"Tp_Venda", T::ComboBox, {}, 0, QRect(120, 270, 2400, 315), {}, 0, "PicturePassos(0)"},
        {"LblCd_Veiculo", T::Label, QStringLiteral("Placa"), -1, QRect(2640, 60, 1200, 195), {}, 0, "PicturePassos(0)"},
        {"Cd_Veiculo", T::TextBox, {}, 1, QRect(2640, 270, 1200, 285), {}, 8, "PicturePassos(0)"},
        {"LblNo_Hodometro", T::Label, QStringLiteral("Hodômetro"), -1, QRect(3960, 60, 1100, 195), {}, 0, "PicturePassos(0)"},
        {"No_Hodometro", T::TextBox, {}, 2, QRect(3960, 270, 1100, 285), {}, 7, "PicturePassos(0)"},
        {"LblCd_TipoCartao", T::Label, QStringLiteral("Tipo da Cartão"), -1, QRect(120, 720, 2400, 195), {}, 0, "PicturePassos(0)"},
        {"Cd_TipoCartao", T::ComboBox, {}, 3, QRect(120, 930, 2400, 315), {}, 0, "PicturePassos(0)"},
        {"LblCd_Cartao", T::Label, QStringLiteral("Nº Cartão"), -1, QRect(2640, 720, 2000, 195), {}, 0, "PicturePassos(0)"},
        {"Cd_Cartao", T::TextBox, {}, 4, QRect(2640, 930, 2000, 285), {}, 0, "PicturePassos(0)"},
        {"Shape2", T::Label, {}, -1, QRect(4600, 0, 3250, 700), {}, 0, "PicturePassos(0)"},
        {"Nm_Marca", T::TextBox, {}, -1, QRect(5200, 270, 1500, 285), {}, 15, "PicturePassos(0)"},
        {"Nm_Cor", T::TextBox, {}, -1, QRect(6800, 270, 1500, 285), {}, 15, "PicturePassos(0)"},
        {"LblTx_Desconto", T::Label, QStringLiteral("% Desconto"), -1, QRect(4800, 720, 1000, 195), {}, 0, "PicturePassos(0)"},
        {"Tx_Desconto", T::TextBox, {}, -1, QRect(4800, 930, 1000, 285), {}, 8, "PicturePassos(0)"},
        {"CmdVerificarCredito", T::CommandButton, QStringLiteral("Veri&f.Credito"), -1, QRect(6000, 930, 1300, 350), {}, 0, "PicturePassos(0)"},
        // Step 1: customer.
        {"LblCd_Cliente", T::Label, QStringLiteral("Cliente"), -1, QRect(120, 60, 900, 195), {}, 0, "PicturePassos(1)"},
        {"Cd_Cliente", T::TextBox, {}, 5, QRect(120, 270, 900, 285), {}, 6, "PicturePassos(1)"},
        {"cmdIncluirCliente", T::CommandButton, QStringLiteral("&+"), -1, QRect(1080, 270, 350, 285), {}, 0, "PicturePassos(1)"},
        {"Nm_Pessoa", T::TextBox, {}, -1, QRect(1500, 270, 3000, 285), {}, 0, "PicturePassos(1)"},
        {"LblId_Empenho", T::Label, QStringLiteral("Empenho"), -1, QRect(4600, 60, 2000, 195), {}, 0, "PicturePassos(1)"},
        {"Id_Empenho", T::ComboBox, {}, 6, QRect(4600, 270, 2000, 315), {}, 0, "PicturePassos(1)"},
        {"LblNm_IdCliente", T::Label, QStringLiteral("Id Cliente"), -1, QRect(120, 720, 3000, 195), {}, 0, "PicturePassos(1)"},
        {"Nm_IdCliente", T::TextBox, {}, 7, QRect(120, 930, 3000, 285), {}, 30, "PicturePassos(1)"},
        {"LblCampoExtra", T::Label, {}, -1, QRect(3240, 720, 2000, 195), {}, 0, "PicturePassos(1)"},
        {"Id_CampoExtraCF", T::TextBox, {}, 8, QRect(3240, 930, 2000, 285), {}, 20, "PicturePassos(1)"},
        {"LblVl_LimCredRes", T::Label, QStringLiteral("Saldo (Cliente)"), -1, QRect(5400, 720, 1500, 195), {}, 0, "PicturePassos(1)"},
        {"Vl_LimCredRes", T::TextBox, {}, -1, QRect(5400, 930, 1500, 285), {}, 0, "PicturePassos(1)"},
        // Step 2: seller.
        {"LblCd_Vendedor", T::Label, QStringLiteral("Vendedor"), -1, QRect(120, 60, 900, 195), {}, 0, "PicturePassos(2)"},
        {"Cd_Vendedor", T::TextBox, {}, 10, QRect(120, 270, 900, 285), {}, 6, "PicturePassos(2)"},
        {"Nm_Vendedor", T::TextBox, {}, -1, QRect(1140, 270, 3000, 285), {}, 30, "PicturePassos(2)"},
        {"Label1", T::Label, {}, -1, QRect(60, 0, 4200, 700), {}, 0, "PicturePassos(2)"},
        // Step 3: items.
        {"LblTp_NaturezaProduto", T::Label, QStringLiteral("Natureza"), -1, QRect(120, 60, 1400, 195), {}, 0, "PicturePassos(3)"},
        {"Tp_NaturezaProduto", T::ComboBox, {}, 11, QRect(120, 270, 1400, 315), {}, 0, "PicturePassos(3)"},
        {"PictureNatureza(1)", T::Frame, {}, -1, QRect(1600, 0, 6800, 1400), {}, 0, "PicturePassos(3)"},
        {"LblCd_Bomba", T::Label, QStringLiteral("Bomba"), -1, QRect(120, 60, 600, 195), {}, 0, "PictureNatureza(1)"},
        {"Cd_Bomba", T::TextBox, {}, 13, QRect(120, 270, 600, 285), {}, 2, "PictureNatureza(1)"},
        {"LblVl_Total", T::Label, QStringLiteral("Abastecimento"), -1, QRect(840, 60, 5000, 195), {}, 0, "PictureNatureza(1)"},
        {"Vl_Total", T::ComboBox, {}, 14, QRect(840, 270, 5800, 315), {}, 0, "PictureNatureza(1)"},
        {"PictureNatureza(0)", T::Frame, {}, -1, QRect(1600, 0, 6800, 1200), {}, 0, "PicturePassos(3)"},
        {"LblQt_Unidade", T::Label, QStringLiteral("Quant."), -1, QRect(120, 60, 900, 195), {}, 0, "PictureNatureza(0)"},
        {"Qt_Unidade", T::MaskEdBox, {}, 15, QRect(120, 270, 900, 285), {}, 0, "PictureNatureza(0)"},
        {"LblCd_CodBarras", T::Label, QStringLiteral("Código de Barras"), -1, QRect(1100, 60, 1600, 195), {}, 0, "PictureNatureza(0)"},
        {"Cd_CodBarras", T::TextBox, {}, 16, QRect(1100, 270, 1600, 285), {}, 13, "PictureNatureza(0)"},
        {"LblCd_Produto", T::Label, QStringLiteral("Produto"), -1, QRect(2800, 60, 800, 195), {}, 0, "PictureNatureza(0)"},
        {"Cd_Produto", T::TextBox, {}, 17, QRect(2800, 270, 800, 285), {}, 6, "PictureNatureza(0)"},
        {"LblCd_PonVen", T::Label, QStringLiteral("Ponto de venda"), -1, QRect(3700, 60, 1800, 195), {}, 0, "PictureNatureza(0)"},
        {"Cd_PonVen", T::ComboBox, {}, 18, QRect(3700, 270, 1800, 315), {}, 0, "PictureNatureza(0)"},
        {"Vl_AltDig", T::MaskEdBox, {}, -1, QRect(5600, 270, 1000, 285), {}, 0, "PictureNatureza(0)"},
        // The name as long as the demonstration's «ÓLEO LUBRIFICANTE 1L» reads whole; the prices as
        // narrow as their captions.
        {"Nm_Produto", T::TextBox, {}, -1, QRect(120, 780, 2300, 285), {}, 0, "PictureNatureza(0)"},
        {"LblVl_UnitTabela", T::Label, QStringLiteral("Preço Tabela"), -1, QRect(2480, 585, 1040, 195), {}, 0, "PictureNatureza(0)"},
        {"Vl_UnitTabela", T::TextBox, {}, -1, QRect(2480, 780, 1040, 285), {}, 0, "PictureNatureza(0)"},
        {"LblVl_AltAut", T::Label, QStringLiteral("Alteração"), -1, QRect(3580, 585, 820, 195), {}, 0, "PictureNatureza(0)"},
        {"Vl_AltAut", T::TextBox, {}, -1, QRect(3580, 780, 820, 285), {}, 0, "PictureNatureza(0)"},
        {"LblVl_UnitVenda", T::Label, QStringLiteral("Preço Venda"), -1, QRect(4460, 585, 1040, 195), {}, 0, "PictureNatureza(0)"},
        {"Vl_UnitVenda", T::TextBox, {}, -1, QRect(4460, 780, 1040, 285), {}, 0, "PictureNatureza(0)"},
        {"LblVl_TotalLiquido", T::Label, QStringLiteral("Total Pr.Venda"), -1, QRect(5560, 585, 1180, 195), {}, 0, "PictureNatureza(0)"},
        {"Vl_TotalLiquido", T::TextBox, {}, -1, QRect(5560, 780, 1180, 285), {}, 0, "PictureNatureza(0)"},
        // Step 4: payment.
        {"LblCd_TipoRecebimento", T::Label, QStringLiteral("Tipo"), -1, QRect(120, 60, 2400, 195), {}, 0, "PicturePassos(4)"},
        {"Cd_TipoRecebimento", T::ComboBox, {}, 19, QRect(120, 270, 2400, 315), {}, 0, "PicturePassos(4)"},
        {"LblCd_Cmc7Rec", T::Label, QStringLiteral("CMC-7"), -1, QRect(2640, 60, 3500, 195), {}, 0, "PicturePassos(4)"},
        {"Cd_Cmc7Rec", T::MaskEdBox, {}, 20, QRect(2640, 270, 3500, 285), {}, 0, "PicturePassos(4)"},
        {"LblNm_IdDocumentoRec", T::Label, QStringLiteral("Número"), -1, QRect(120, 720, 1600, 195), {}, 0, "PicturePassos(4)"},
        {"Nm_IdDocumentoRec", T::TextBox, {}, 21, QRect(120, 930, 1600, 285), {}, 15, "PicturePassos(4)"},
        {"LblDt_Recebimento", T::Label, QStringLiteral("Data"), -1, QRect(1840, 720, 1200, 195), {}, 0, "PicturePassos(4)"},
        {"Dt_Recebimento", T::MaskEdBox, {}, 22, QRect(1840, 930, 1200, 285), {}, 0, "PicturePassos(4)"},
        {"LblVl_Recebimento", T::Label, QStringLiteral("Valor/Recebido"), -1, QRect(3160, 720, 1600, 195), {}, 0, "PicturePassos(4)"},
        {"Vl_Recebimento", T::TextBox, {}, 23, QRect(3160, 930, 1600, 285), {}, 15, "PicturePassos(4)"},
        {"Cd_Banco", T::TextBox, {}, -1, QRect(120, 1400, 600, 285), {}, 3, "PicturePassos(4)"},
        {"Cd_Agencia", T::TextBox, {}, -1, QRect(800, 1400, 700, 285), {}, 4, "PicturePassos(4)"},
        {"Cd_Conta", T::TextBox, {}, -1, QRect(1600, 1400, 1800, 285), {}, 20, "PicturePassos(4)"},
        {"Tp_Operacao", T::TextBox, {}, -1, QRect(3500, 1400, 600, 285), {}, 0, "PicturePassos(4)"},
        {"Cd_Tipo0", T::TextBox, {}, -1, QRect(4200, 1400, 600, 285), {}, 0, "PicturePassos(4)"},
        {"Cd_CgcCpf0", T::MaskEdBox, {}, -1, QRect(4900, 1400, 2000, 285), {}, 0, "PicturePassos(4)"},
        {"Cd_Tipo1", T::TextBox, {}, -1, QRect(4200, 1750, 600, 285), {}, 0, "PicturePassos(4)"},
        {"Cd_CgcCpf1", T::MaskEdBox, {}, -1, QRect(4900, 1750, 2000, 285), {}, 0, "PicturePassos(4)"},
        {"Vl_PagoCupom", T::TextBox, {}, -1, QRect(5000, 930, 1000, 285), {}, 0, "PicturePassos(4)"},
        {"Vl_TrocoCupom", T::TextBox, {}, -1, QRect(6100, 930, 1000, 285), {}, 0, "PicturePassos(4)"},
        // The bottom row.
        {"cmdIdentificarTipo", T::CommandButton, QStringLiteral("&Tipo"), 24, QRect(250, 7245, 980, 350)},
        {"cmdIdentificarCliente", T::CommandButton, QStringLiteral("&Cliente"), 25, QRect(1282, 7245, 980, 350)},
        {"cmdIdentificarVendedor", T::CommandButton, QStringLiteral("Ven&dedor"), 26, QRect(2314, 7245, 980, 350)},
        {"cmdVenderItens", T::CommandButton, QStringLiteral("&Vender"), 27, QRect(3346, 7245, 980, 350)},
        {"cmdReceberVenda", T::CommandButton, QStringLiteral("&Receber"), 28, QRect(4378, 7245, 980, 350)},
        {"cmdTerminarCupom", T::CommandButton, QStringLiteral("Co&ncluir"), 29, QRect(5410, 7245, 980, 350)},
        // The longest caption of the row has the width it reads whole in.
        {"cmdCancelarItem", T::CommandButton, QStringLiteral("&Excluir Item"), 30, QRect(6442, 7245, 1140, 350)},
        {"cmdCancelarVenda", T::CommandButton, QStringLiteral("Cance&lar"), 31, QRect(7634, 7245, 980, 350)},
        // Focus traps above the visible area and hidden helpers.
        {"CorrecaoErroFoco(0)", T::TextBox, {}, 9, QRect(840, -300, 200, 285)},
        {"CorrecaoErroFoco(1)", T::TextBox, {}, 12, QRect(1080, -300, 200, 285)},
        {"Dt_Aprovacao", T::TextBox, {}, -1, QRect(0, 0, 100, 285)},
        {"Ic_Aprovado", T::OptionButton, {}, -1, QRect(0, 0, 100, 285)},
        {"ShapeFoco", T::ShapeFoco, {}, -1, QRect(45, 0, 195, 195)},
    });
    definirTamanhoTwips(8880, 8145);
    // A plain Qt child widget paints the Window colour of its palette only with this flag. Without
    // it a background colour given to a panel later would not show.
    for (int i = 0; i < 5; ++i)
        painelDoPasso(i).setAutoFillBackground(true);
    // Hidden at the start but still in use: Vl_PagoCupom and Vl_TrocoCupom, for instance, carry
    // the paid amount and the change through the whole payment, and conferirPagamento decides on
    // them. Dropping a row because it is not visible would break the lookups.
    for (const char* oculto :
         {"LblCd_Cartao", "Shape2", "Nm_Marca", "Nm_Cor", "LblTx_Desconto", "Tx_Desconto", "CmdVerificarCredito",
          "Nm_Pessoa", "PictureNatureza(0)", "Cd_Banco", "Cd_Agencia", "Cd_Conta", "Tp_Operacao", "Cd_Tipo0",
          "Cd_Tipo1", "Cd_CgcCpf0", "Cd_CgcCpf1", "Vl_PagoCupom", "Vl_TrocoCupom", "Lbl(0)", "Dt_Aprovacao",
          "Ic_Aprovado", "Vl_AltDig"})
        campo<QWidget>(oculto).hide();
    for (const char* soLeitura : {"Cd_Cliente", "Nm_IdCliente", "Vl_LimCredRes", "Nm_Pessoa", "Nm_Marca", "Nm_Cor",
                                  "Nm_Vendedor", "Nm_Produto", "Vl_UnitTabela", "Vl_AltAut", "Vl_UnitVenda",
                                  "Vl_TotalLiquido"})
        campo<TextBox>(soLeitura).setLocked(true);
    campo<QWidget>("Nm_Pessoa").setEnabled(false);
    campo<QWidget>("Id_Empenho").setEnabled(false);
    // The item and payment steps start switched off. GerenciaBotoes opens them as the state
    // allows, beginning when carregar sets state 0.
    campo<QWidget>("cmdVenderItens").setEnabled(false);
    campo<QWidget>("cmdReceberVenda").setEnabled(false);
    campo<QWidget>("PicturePassos(3)").setEnabled(false);
    campo<QWidget>("PicturePassos(4)").setEnabled(false);
    // Written before ligarEventos connects the fields, so no change handler runs yet. Both must
    // hold a number from the start, since vendaPaga answers false for a text that is none.
    setTexto("Vl_PagoCupom", QStringLiteral("0"));
    setTexto("Vl_TrocoCupom", QStringLiteral("0"));
    campo<MaskEdBox>("Cd_Cmc7Rec").setMask(ConsultaCheque::MascaraCmc7);
    campo<MaskEdBox>("Dt_Recebimento").setMask(QStringLiteral("##/##/##"));
    // The order counts: the set-up selects the first entry, fuel, and
    // ConfigurarOpcoesAtividadeEconomica then looks up PRODUTO by its text for a business that
    // sells no fuel.
    auto& natureza = campo<ComboBox>("Tp_NaturezaProduto");
    natureza.AddItem(QStringLiteral("COMBUSTÍVEL"));
    natureza.AddItem(QStringLiteral("PRODUTO"));
    LegendaQueCabe::ajustar(natureza);
    // The transparent background lets the picture that carregar may load into Picture1 show behind
    // the two display lines. carregar later replaces the white by the configured colour and has to
    // repeat the transparency, as a new style sheet takes the place of the old one.
    for (const char* linha : {"Linha(0)", "Linha(1)"}) {
        auto& l = campo<QLabel>(linha);
        l.setAlignment(Qt::AlignCenter);
        l.setFont(QFont(QStringLiteral("Arial"), 14));
        l.setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
    campo<QLabel>("Picture2").setStyleSheet(QStringLiteral("background: #c0c0c0;"));
    for (const char* botao : BotoesDosPassos)
        campo<QPushButton>(botao).setStyleSheet(QStringLiteral("background: #e0e0e0;"));
    // The first three steps lead on through the focus traps; the item and the
    // payment are concluded from the keyboard on their ">", which the tab
    // order reaches after the step's last field.
    const char* const ultimoDoPasso[5] = {nullptr, nullptr, nullptr, "Cd_PonVen", "Vl_Recebimento"};
    // The design's top of 1620 lies below a page once the tabs are cut to
    // their loaded height: the ">" is kept in sight above the page's edge.
    const int alturaDaPagina = AlturaDosPassos - (m_passos->tabBar()->sizeHint().height() + 8) * Twips::PorPixel;
    // The smaller of the design's top and the page's height less the button's 350. Supposing 15
    // twips to a pixel and a tab bar 24 pixels high, the page has 2000 - 32 * 15 = 1520 twips, and
    // the button goes to min(1620, 1170) = 1170.
    const int topoDoConcluir = qMin(1620, alturaDaPagina - 350);
    for (int i = 0; i < 5; ++i) {
        auto* concluir = new QPushButton(QStringLiteral(">"), &painelDoPasso(i));
        // The focus handler in ligarEventos reads the step back from this name, as the one digit
        // after "cmdConcluir(". The clicks are connected by the same name, so its form must not
        // change.
        concluir->setObjectName(QStringLiteral("cmdConcluir(%1)").arg(i));
        concluir->setGeometry(Twips::retangulo(7870, topoDoConcluir, 350, 350));
        // A click takes the focus too, as Enter reaches it: a button that
        // takes none hands the click's focus to the screen's frame, which
        // gives it back to the field, and the field's entry (the quantity
        // emptied for typing) runs again before the step reads it.
        concluir->setFocusPolicy(ultimoDoPasso[i] ? Qt::StrongFocus : Qt::ClickFocus);
        if (ultimoDoPasso[i])
            setTabOrder(&campo<QWidget>(ultimoDoPasso[i]), concluir);
    }
    // The step tabs lie over the lower part of the item grid, as designed.
    m_passos->raise();
    // A click on a step's tab gives the tabs the focus, as their keys have
    // it: the field of the page left never hides with the focus in it, so
    // the click runs no other control's focus handler.
    m_passos->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // The name begins with SST, one of the prefixes RealcarFoco leaves without a focus frame.
    m_passos->tabBar()->setObjectName(QStringLiteral("SSTabPassosAbas"));
    m_foco = &campo<ShapeFoco>("ShapeFoco");
    m_impressora = std::make_unique<VinculoDaImpressora>(sistema());
    m_lista = std::make_unique<ListaDeItens>(campo<FlexGrid>("MSHLstItens"));
    // These helpers receive the screen by reference, so they are made once its controls exist.
    // EntradaDoItem gets its signals later, from ligar() in ligarEventos.
    m_entrada = std::make_unique<EntradaDoItem>(*this);
    m_venda = std::make_unique<VendaDoItem>(*this);
    m_cancelamento = std::make_unique<CancelamentoDoItem>(*this);
    m_baixa = std::make_unique<BaixaDeAbastecimento>(*this);
}

// The lambdas reach the helpers through member pointers at the moment a signal fires. That is why
// the conclude button can be connected before m_pagamento exists, a few lines further down: no
// click arrives while the constructor runs.
void CupomFiscal::ligarEventos()
{
    // One application-wide signal serves for the focus of the whole screen, and the special
    // controls are told apart by name. "CorrecaoErroFoco(" has 17 characters and "cmdConcluir("
    // has 12, so mid(17, 1) and mid(12, 1) take the index digit. Another change that touches this
    // screen just moves the focus frame, and one between two foreign widgets is ignored.
    m_seguirFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        if (agora && agora->objectName().startsWith(QLatin1String("CorrecaoErroFoco(")))
            CorrecaoErroFoco_GotFocus(agora->objectName().mid(17, 1).toInt(), antes);
        else if (agora && isAncestorOf(agora) && agora->objectName().startsWith(QLatin1String("cmdConcluir(")))
            cmdConcluir_GotFocus(agora->objectName().mid(12, 1).toInt());
        else if ((antes && isAncestorOf(antes)) || (agora && isAncestorOf(agora)))
            RealcarFoco();
    });
    // Queued, so the handler runs after the tabs have finished turning. Called directly it could
    // ask focar for a field while virando() still holds, and focar refuses fields of a page other
    // than the current one then.
    connect(m_passos, &TabbedPages::viradaPeloUsuario, this, [this](int) {
        QMetaObject::invokeMethod(this, [this] { SSTabPassos_Click(); }, Qt::QueuedConnection);
    });
    connect(&campo<QPushButton>("cmdVenderItens"), &QPushButton::clicked, this, [this] { m_venda->venderPeloBotao(); });
    connect(&campo<QPushButton>("cmdTerminarCupom"), &QPushButton::clicked, this,
            [this] { cmdTerminarCupom_Click(); });
    connect(&campo<QPushButton>("cmdCancelarVenda"), &QPushButton::clicked, this,
            [this] { cmdCancelarVenda_Click(); });
    // The two connections form a chain. A new paid amount makes Vl_PagoCupom_Change write the
    // change into Vl_TrocoCupom, and that write in turn runs Vl_TrocoCupom_Change, which sends a
    // positive change to the customer display.
    connect(&campo<TextBox>("Vl_PagoCupom"), &QLineEdit::textChanged, this, [this] { Vl_PagoCupom_Change(); });
    connect(&campo<TextBox>("Vl_TrocoCupom"), &QLineEdit::textChanged, this, [this] { Vl_TrocoCupom_Change(); });
    connect(&campo<ComboBox>("Tp_Venda"), &ComboBox::Click, this,
            [this] { protegido("Tp_Venda_Click", [this] { Tp_Venda_Change(); }); });
    // The fields the customer display follows as they are typed.
    const auto comunicar = [this] { ComunicarComCliente(uint8_t(m_passos->currentIndex())); };
    // Changes made by code fire these signals as well as typing does, so emptying the form sends a
    // run of updates. ComunicarComCliente yields to the event loop and can be entered again from
    // here, which it provides for.
    for (const char* nome : {"Cd_Bomba", "Cd_Cartao", "Cd_Veiculo", "Id_CampoExtraCF", "Nm_Pessoa", "Nm_IdCliente",
                             "Nm_IdDocumentoRec", "Nm_Produto", "No_Hodometro", "Vl_AltAut", "Vl_Recebimento",
                             "Vl_UnitTabela", "Vl_UnitVenda", "Dt_Recebimento", "Qt_Unidade", "Vl_AltDig"})
        connect(&campo<QLineEdit>(nome), &QLineEdit::textChanged, this, comunicar);
    for (const char* nome : {"Cd_PonVen", "Cd_TipoRecebimento", "Tp_Venda", "Vl_Total"})
        connect(&campo<ComboBox>(nome), &QComboBox::currentIndexChanged, this, comunicar);
    m_entrada->ligar();
    connect(&campo<QPushButton>("cmdCancelarItem"), &QPushButton::clicked, this,
            [this] { m_cancelamento->cmdCancelarItem_Click(); });
    for (int passo = 0; passo < 5; ++passo)
        connect(&campo<QPushButton>(qPrintable(QStringLiteral("cmdConcluir(%1)").arg(passo))), &QPushButton::clicked,
                this, [this, passo] { Concluir(passo); });
    connect(&campo<FlexGrid>("MSHLstItens"), &QTableWidget::cellClicked, this,
            [this] { protegido("MSHLstItens_Click", [this] { AtualizarMSHLstItens(); }); });
    // The cheque helper comes first because the payment helper takes a reference to it.
    m_cheque = std::make_unique<ChequeDaVenda>(*this);
    m_pagamento = std::make_unique<PagamentoDaVenda>(*this, *m_cheque);
}

void CupomFiscal::semControle()
{
    throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
}

// A control destroyed or renamed since is looked up again.
QObject* CupomFiscal::controleNomeado(const char* nome) const
{
    const QString chave = QLatin1String(nome);
    QPointer<QObject>& guardado = m_controlesNomeados[chave];
    // The QPointer turns null by itself when the control is destroyed, and the name test catches a
    // renamed one. A name that is not found leaves null in the cache, so the next call searches
    // again and can find a control created since.
    if (!guardado || guardado->objectName() != chave)
        guardado = findChild<QObject*>(chave);
    return guardado;
}

// A combo box gives the text it shows. Any other control asked for must be a line edit, since the
// static_cast below is not checked at run time.
QString CupomFiscal::texto(const char* nome) const
{
    const QWidget& c = campo<QWidget>(nome);
    if (const auto* lista = qobject_cast<const ComboBox*>(&c))
        return lista->Text();
    return static_cast<const QLineEdit&>(c).text();
}

// A value the cashier only reads shows from its start, a long name cut at
// its end rather than at its beginning.
void CupomFiscal::setTexto(const char* nome, const QString& valor)
{
    auto& caixa = campo<QLineEdit>(nome);
    caixa.setText(valor);
    if (caixa.isReadOnly())
        caixa.setCursorPosition(0);
}

// Works through nested panels too: Cd_Produto sits in PictureNatureza(0), which sits in the item
// panel, and gives 3. The bottom buttons belong to no page and give -1, which focar takes as no
// page to bring forward.
int CupomFiscal::passoDe(const QWidget& controle) const
{
    for (int passo = 0; passo < m_passos->count(); ++passo)
        if (painelDoPasso(passo).isAncestorOf(&controle))
            return passo;
    return -1;
}

// The seller's page is out of the screen when the company pays no commissions.
bool CupomFiscal::passoOculto(int passo) const
{
    return passo == 2 && !sistema().ObBOEmpresaUsuaria().ObVO().Ic_EmpresaPagaComissao;
}

// A control on a page behind another can take the focus: only the panels
// that hold it count, not which page the tabs show.
bool CupomFiscal::usavel(const char* nome) const
{
    // isEnabled() is false in Qt for a widget whose parent panel is disabled, so this is the
    // stricter of the two tests. A field can fail here and still pass usableItself.
    return campo<QWidget>(nome).isEnabled() && usableItself(nome);
}

// The control's own state, whatever its panel's: the checks before a coupon
// opens look at the identification fields while their panels are off.
bool CupomFiscal::usableItself(const char* nome) const
{
    const QWidget& c = campo<QWidget>(nome);
    // Qt sets WA_ForceDisabled on a widget that was disabled itself, not on one that is off
    // because its parent is. Testing it instead of isEnabled() is what lets a field in a
    // switched-off panel still count.
    if (c.testAttribute(Qt::WA_ForceDisabled) || c.focusPolicy() == Qt::NoFocus)
        return false;
    const int passo = passoDe(c);
    if (passo < 0)
        return c.isVisibleTo(this);
    // isVisibleTo tells whether the control would show if its panel did. Measured up to the panel,
    // a field on a page behind the current one passes, while one in a hidden nature panel does
    // not.
    return !passoOculto(passo) && c.isVisibleTo(&painelDoPasso(passo));
}

// The control's page comes to the front with it, as its focus handler does.
// While the tabs turn, a control of a page other than the one they bring
// is left alone: the page shown and the focus stay together.
void CupomFiscal::focar(const char* nome, Qt::FocusReason razao)
{
    // A control that cannot take the focus is passed over without an error. Callers may therefore
    // try several names in a row, and the last one that can take the focus keeps it.
    if (!usavel(nome))
        return;
    QWidget& c = campo<QWidget>(nome);
    if (const int passo = passoDe(c); passo >= 0) {
        if (m_passos->virando() && passo != m_passos->currentIndex())
            return;
        m_passos->mostrarPagina(passo);
    }
    c.setFocus(razao);
}

// True means the entry was refused and the focus is back on the field, so the caller must stop.
bool CupomFiscal::recusadoPorGrandeDemais(const char* nome)
{
    if (!ValorDigitado::recusadoAlemDoDigitavel(texto(nome), legendaDe(nome)))
        return false;
    focar(nome);
    return true;
}

// True means refused, with the cashier told and the focus on the quantity. A text that holds no
// number gives false, so false alone does not prove the quantity good. The limit depends on the
// type of the product held by the coupon's current item, which has to be read before this is
// called.
bool CupomFiscal::quantidadeRecusada()
{
    const Variant digitado(texto("Qt_Unidade"));
    if (!digitado.ehNumerico())
        return false;
    const int tipo = mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOProduto().ObVO().No_Tipo;
    // The first test must stay first: paraCurrency then runs on a number that was found not to
    // exceed the money range.
    if (!digitado.moedaAlemDoDigitavel() && TextosECF::quantidadeCabeNoPadrao(digitado.paraCurrency(), tipo))
        return false;
    ValorDigitado::avisarGrandeDemais(legendaDe("Qt_Unidade"));
    focar("Qt_Unidade");
    return true;
}

// Rests on the naming rule that a field's caption is "Lbl" plus the field's name, as LblQt_Unidade
// is for Qt_Unidade. A field without such a label cannot be passed here.
QString CupomFiscal::legendaDe(const char* nome)
{
    return campo<QLabel>(qPrintable(QStringLiteral("Lbl") + QLatin1String(nome))).text();
}

// The code of the sale condition chosen; none chosen is an invalid index.
int CupomFiscal::codigoDaCondicao() const
{
    // Decisions go by this code and not by the position in the list, which changes because the
    // list is sorted and holds just the allowed conditions. Codes from 20 to 29 are handled as
    // settled sales, and abrirCupom handles 10 to 19 as credit sales.
    const auto& lista = campo<ComboBox>("Tp_Venda");
    if (lista.ListIndex() < 0)
        throw Erro::doRuntime(381);
    return lista.ItemData(lista.ListIndex());
}

// ---- The handlers' trap ----

template <class F>
bool CupomFiscal::protegido(const char* rotina, F&& corpo)
{
    // The result tells whether corpo ran to its end, and an early return inside it counts as
    // success. In automatic write-off tratar throws the error on, so the caller then gets an
    // exception and no false.
    try {
        corpo();
        return true;
    } catch (...) {
        tratar(rotina);
        return false;
    }
}

template <class F>
void CupomFiscal::relatado(const char* rotina, F&& corpo)
{
    // Unlike protegido, this logs and shows the failure in automatic write-off too and does not
    // pass it on. It is for work whose failure must not stop what follows, such as GravarTroco.
    try {
        corpo();
    } catch (...) {
        registrar(Erro::atual(), rotina, true);
    }
}

// Gives code outside this source file the same trap as protegido. The template is defined here, so
// it cannot be instantiated elsewhere; tratarErro and registrarFalha open the other two routines
// in the same way.
bool CupomFiscal::protegerRotina(const char* rotina, const std::function<void()>& corpo)
{
    return protegido(rotina, corpo);
}

void CupomFiscal::tratarErro(const char* rotina)
{
    tratar(rotina);
}

void CupomFiscal::registrarFalha(const Erro& e, const char* rotina, bool mostrar)
{
    registrar(e, rotina, mostrar);
}

void CupomFiscal::tratar(const char* rotina)
{
    // Has to run inside a catch block, since it takes the error being handled. In automatic
    // write-off nothing is logged or shown here and the error travels up to the caller; otherwise
    // it is logged and shown, and ends here.
    const Erro e = Erro::atual();
    if (m_baixaAutomatica)
        throw e;
    registrar(e, rotina, true);
}

void CupomFiscal::registrar(const Erro& e, const char* rotina, bool mostrar)
{
    // There may be no coupon, as after descarregar, and the log then carries 0 for both numbers.
    // With one, the source reads like "..., CupomFiscal.AbrirCupom(Cupom:12 ECF:3)".
    const VOCupomFiscal* vo = m_cupom ? &m_cupom->ObVO() : nullptr;
    const QString fonte = QStringLiteral("%1, %2(Cupom:%3 ECF:%4)")
                              .arg(e.fonte(), rotulo(rotina), QString::number(vo ? vo->No_CupomFiscal : 0),
                                   QString::number(vo ? vo->No_Impressora : 0));
    GravadorDeLogDeErros& gravador = Vexo::gravador();
    gravador.GravaLogEMostraErro(e.numero(), e.descricao(), fonte, QLatin1String(rotina), mostrar,
                                 gravador.NomeArquivoLog(), false, true);
}

void CupomFiscal::mObBOCupomFiscal_MostrarMensagem(const QString& Ds_Mensagem, const QString& Ds_Titulo)
{
    CaixaMensagem::atual().mostrar(Ds_Mensagem, Ds_Titulo, vbOKOnly, vbInformation);
}

// ---- Set-up ----

bool CupomFiscal::Form_Load()
{
    // A false keeps the screen from opening. What the steps had set up by then is released first,
    // so the printer's port does not stay open behind a screen that is not there.
    if (carregar())
        return true;
    descarregar();
    return false;
}

// Each step answers whether the set-up goes on; a step's failure follows
// the set-up's policy.
bool CupomFiscal::carregar()
{
    // The set-up is a list of steps run in order, and the first that answers false ends it. The
    // order carries dependencies: the coupon exists before the printer is bound, because
    // ComandosFiscais takes a reference to it; the company's data is read before steps that ask
    // it; the lists are filled before an entry is selected; and the printer's data is buffered
    // before the open coupon is weighed.
    m_tentativasDaCarga = 0;
    const QString conexao = rotulo("Form_Load");
    const auto passos = {
        std::function<bool()>([this] {
            novoCupom();
            ObBOECF();
            return true;
        }),
        std::function<bool()>([&] {
            ConexaoAberta colchete(ajustes(), conexao);
            sistema().ObBOEmpresaUsuaria().Consultar();
            colchete.fechar();
            return true;
        }),
        std::function<bool()>([this] {
            const VOSistema& vo = ajustes();
            if (!vo.Nm_ArquivoFrameSuperior.isEmpty()) {
                QPixmap imagem(vo.Nm_ArquivoFrameSuperior);
                // QPixmap gives a null image for a file it cannot read and throws nothing. Raising
                // the error here stops the load when the configured picture is unreadable, while
                // an empty file name just leaves the frame without one.
                if (imagem.isNull())
                    throw Erro::doRuntime(ErroNumero::FormatoDeArquivoInvalido);
                campo<QLabel>("Picture1").setPixmap(imagem);
            }
            const QString cor = Vexo::corDoWindows(vo.No_CorFrameSuperior).name();
            for (const char* linha : {"Linha(0)", "Linha(1)"})
                campo<QLabel>(linha).setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cor));
            return true;
        }),
        std::function<bool()>([this] { return direitoDeVender(); }),
        std::function<bool()>([this] {
            ConfigurarCorDeFundo();
            return true;
        }),
        std::function<bool()>([this] { return vincularImpressora(); }),
        std::function<bool()>([this] {
            CarregarPontosDeVenda();
            CarregarCondicoesDeVenda();
            CarregarTiposRecebimento();
            // The leading :: is needed: inside this class Serial alone would name the method that
            // returns the cheque reader.
            if (ajustes().Cd_InterfaceCMC7 == ::Serial)
                ConfigurarSerial();
            ConfigurarConexaoBO();
            // Nothing is selected in Tp_Venda yet at this point. That works for state 0 because
            // GerenciaBotoes reads the sale condition in state 1 alone.
            setAndamentoCupom(0);
            m_lista->LimparMSHLstItens();
            m_lista->ConfigurarMSHLstItens();
            return true;
        }),
        std::function<bool()>([this] { return selecionarPrimeira("Tp_Venda"); }),
        std::function<bool()>([this] { return selecionarPrimeira("Tp_NaturezaProduto"); }),
        std::function<bool()>([this] {
            ConfigurarOpcoesAtividadeEconomica();
            return true;
        }),
        std::function<bool()>([this] { return BuferizarInformacoesECF(); }),
        std::function<bool()>([this] {
            RedimensionarControles();
            Relogio::atual().cederInterface();
            return true;
        }),
        // A card operation left pending is undone before the coupon left
        // open is weighed: the undo removes the card's receipt the printer
        // never took, which would otherwise cancel that coupon. A request
        // no manager took yet is taken back first: nothing waits for it.
        std::function<bool()>([this] {
            comandosFiscais().RetirarSolicitacoesPendentes();
            return true;
        }),
        std::function<bool()>([this] { return comandosFiscais().ContinuaProcessamentoTEFAndamento(); }),
        std::function<bool()>([this] { return comandosFiscais().ContinuaProcessamentoTecBanAndamento(); }),
        std::function<bool()>([this] { return RetomarCupomDaImpressora(); }),
        std::function<bool()>([this] { return comandosFiscais().ConfereSerieEGTdoECF(); }),
        // The station's printer, whose day is closed, may hold a reduction
        // the run that printed it did not live to store; a failure here
        // leaves the sale screen usable.
        std::function<bool()>([this] {
            if (Data::ehZero(Dt_MovimentoECF()))
                relatado("Form_Load", [this] { comandosFiscais().RecuperarReducaoZ(); });
            return true;
        }),
        std::function<bool()>([this] {
            campo<QWidget>("PicturePassos(2)")
                .setVisible(sistema().ObBOEmpresaUsuaria().ObVO().Ic_EmpresaPagaComissao);
            return true;
        }),
        std::function<bool()>([this] {
            LoadCombo::CarregaComboBox(ajustes(), Vexo::gravador(), campo<ComboBox>("Cd_TipoCartao"));
            return true;
        }),
        std::function<bool()>([this] {
            if (m_impressora->impressora().CupomFiscalEstaAberto()) {
                // A coupon an earlier run left open goes on taking items.
                Relogio::atual().cederInterface();
                auto& condicoes = campo<ComboBox>("Tp_Venda");
                // The condition has to be chosen before the sale goes on: abrirCupom applies the
                // one shown in this list, and GerenciaBotoes reads its code as soon as the state
                // is 1.
                condicoes.setListIndex(condicoes.findText(AcertadaSemNota));
                cmdVenderItens_Click();
                // Its total struck on the printer, the coupon takes only
                // payments, from "&Receber" on; a failed receipt must not
                // start that closing again.
                if (m_retomarNoPagamento) {
                    m_fechamentoIniciado = true;
                    // Payment follows from a sale that cmdVenderItens_Click really brought to
                    // state 1. If taking the coupon up failed, the state stays where that failure
                    // left it.
                    if (m_andamento == 1)
                        setAndamentoCupom(2);
                }
            } else {
                MostrarTelaInicialDeVendas();
            }
            return true;
        }),
    };
    for (const auto& passo : passos)
        if (!passoDaCarga(passo)) {
            semPropagarFalha([&] { sistema().FecharConexao(conexao); });
            return false;
        }
    sistema().FecharConexao(conexao);
    return true;
}

// A selection a list does not hold and a value of the wrong type are only
// logged; a window unloaded while loading tries the step again, three times
// in one load; anything else is shown and ends the set-up.
template <class F>
bool CupomFiscal::passoDaCarga(F&& passo)
{
    // A retry runs the same step from its beginning, so a step must bear being repeated. The
    // counter is reset by carregar and not per step: two retries used by one step leave one for
    // the rest of the load.
    for (;;) {
        try {
            return passo();
        } catch (...) {
            const Erro e = Erro::atual();
            if (e.numero() == SelecaoInvalida || e.numero() == ErroNumero::TipoIncompativel) {
                // Answering true here drops what was left of the failed step and goes on with the
                // next one.
                registrar(e, "Form_Load", false);
                return true;
            }
            if (e.numero() == FormularioDescarregado && m_tentativasDaCarga < 3) {
                registrar(e, "Form_Load", false);
                ++m_tentativasDaCarga;
                continue;
            }
            registrar(e, "Form_Load", true);
            return false;
        }
    }
}

// A coupon a run that ended mid-sale left open on the printer. Holding what
// the database never stored, it is cancelled on the printer and in the
// database, the printer's row takes the printer's grand total and the
// cashier is told; otherwise the set-up's end takes it up.
bool CupomFiscal::RetomarCupomDaImpressora()
{
    fecharCupomCanceladoNoReinicio();
    RetomadaDoCupom retomada(sistema(), mObBOImpressora(), ObBOECF());
    const RetomadaDoCupom::Destino destino = retomada.avaliar(*m_cupom, No_CheckOutECF(), Dt_MovimentoECF());
    // Just noted here; the last step of carregar reads it once it has taken up the coupon. A true
    // result of this method covers both no open coupon and one to be resumed.
    m_retomarNoPagamento = destino == RetomadaDoCupom::Destino::RetomarNoPagamento;
    if (destino != RetomadaDoCupom::Destino::Cancelar)
        return true;
    // Copied before the cancellation, because CancelarCupom ends by putting an empty coupon into
    // m_cupom and the message below still needs the old number.
    const int32_t numero = m_cupom->ObVO().No_CupomFiscal;
    CancelarCupom(true);
    // A cancellation that failed was reported; the screen does not open on it.
    if (mObBOImpressora().CupomFiscalEstaAberto())
        return false;
    retomada.acertarGrandeTotal();
    CaixaMensagem::atual().mostrar(QStringLiteral("O cupom %1, que ficou aberto na impressora, tinha registros que não "
                                                  "foram gravados no banco de dados e foi cancelado. Refaça a venda.")
                                       .arg(numero),
                                   QStringLiteral("Cupom cancelado"), vbOKOnly, vbExclamation);
    return true;
}

// An empty coupon the driver cancelled to reset the printer (a run that
// ended right after opening it) leaves the database as the printer holds
// it, cancelled, so the day's files carry it. A run that ended before its
// row was stored leaves nothing to close.
void CupomFiscal::fecharCupomCanceladoNoReinicio()
{
    const int32_t numero = mObBOImpressora().tomarCupomCanceladoNoReinicio();
    if (numero == 0)
        return;
    // A coupon object of its own, so that m_cupom stays untouched for the sale to come.
    BOCupomFiscal cancelado;
    cancelado.setObBOSistema(&sistema());
    VOCupomFiscal& vo = cancelado.ObVO();
    vo.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.No_Impressora = No_CheckOutECF();
    vo.No_CupomFiscal = numero;
    ConexaoAberta conexao(ajustes(), rotulo("RetomarCupomDaImpressora"));
    try {
        cancelado.ConsultarNoMovimento(Dt_MovimentoECF());
    } catch (...) {
        // A missing row is an expected case and ends quietly. Another error leaves the method, and
        // passoDaCarga decides whether the load goes on.
        if (Erro::atual().numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        return;
    }
    // Stamped as the cancel button does: a first coupon of the day is
    // stored before the printer's day has a date.
    vo.Dt_Movimento = Dt_MovimentoECF();
    vo.Dt_Conclusao = mObBOImpressora().Dt_HoraImpressora();
    cancelado.Salvar(false, false);
    conexao.fechar();
    CancelarUltimoCupomSomenteNoBD(cancelado);
}

// The driver of the printer's model, and the fiscal commands on it.
bool CupomFiscal::vincularImpressora()
{
    // Dropped before the printer is started, since it was built on the earlier binding. If
    // IniciarImpressora fails, m_fiscais stays empty and comandosFiscais() raises an error instead
    // of handing out commands for an old driver.
    m_fiscais.reset();
    if (!m_impressora->IniciarImpressora())
        return false;
    m_fiscais = std::make_unique<ComandosFiscais>(sistema(), Vexo::ObBOAtividadeEconomica(), mObBOImpressora(),
                                                  *m_cupom, Vexo::gravador());
    // Passed as functions and not as values, so the commands see the shift and the write-off mode
    // of the moment they ask, not those of the load.
    m_fiscais->setObBOCaixa([] { return Vexo::ObBOCaixa(); });
    m_fiscais->setIc_BaixaAutomatica([this] { return m_baixaAutomatica; });
    // The card helper listens to the two card objects inside these commands, so it has to be
    // joined again whenever m_fiscais is rebuilt.
    m_pagamento->cartao().ouvir(m_fiscais->ObBOTEF(), m_fiscais->ObBOTecBan());
    return true;
}

// An empty list holds no first entry to select.
bool CupomFiscal::selecionarPrimeira(const char* lista)
{
    auto& combo = campo<ComboBox>(lista);
    if (combo.ListCount() == 0)
        throw Erro::doRuntime(SelecaoInvalida);
    combo.setListIndex(0);
    return true;
}

// Only a logged cashier is asked for the right to sell.
bool CupomFiscal::direitoDeVender()
{
    if (!Vexo::Ic_UsuarioLogado() || Vexo::ObBOUsuario().ObVO().FlMCupomFiscal_I != Fl_OpcaoProibida)
        return true;
    CaixaMensagem::atual().mostrar(QStringLiteral("Usuario nao liberado para efetuar venda."),
                                   QStringLiteral("Operacao nao permitida"), vbOKOnly, vbCritical);
    return false;
}

void CupomFiscal::ConfigurarCorDeFundo()
{
    const QColor fundo = Vexo::CorFundo();
    // Applies the height that construirTela already assumed when it placed the ">" buttons; the
    // two must use the same constant. Each part runs under its own semPropagarFalha, so one
    // control that fails does not keep the others from their colour.
    semPropagarFalha([this] { m_passos->setFixedHeight(Twips::pixels(AlturaDosPassos)); });
    semPropagarFalha([&] {
        QPalette p = palette();
        p.setColor(QPalette::Window, fundo);
        setPalette(p);
        setAutoFillBackground(true);
    });
    for (QWidget* controle : Controles())
        semPropagarFalha([&] {
            // The display lines keep their transparent style, or the top picture would be covered.
            if (controle->objectName().startsWith(QLatin1String("Linha(")))
                return;
            QPalette p = controle->palette();
            p.setColor(QPalette::Window, fundo);
            p.setColor(QPalette::Base, fundo);
            controle->setPalette(p);
        });
}

void CupomFiscal::ConfigurarOpcoesAtividadeEconomica()
{
    protegido("ConfigurarOpcoesAtividadeEconomica", [this] {
        auto& natureza = campo<ComboBox>("Tp_NaturezaProduto");
        // Enabled again first, so that a restriction left by an earlier call does not outlast a
        // change of activity.
        natureza.setEnabled(true);
        natureza.setFocusPolicy(Qt::StrongFocus);
        if (Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis)
            return;
        // A business without fuel sales has the list fixed on products. NoFocus takes it out of
        // the keyboard's path and also makes usableItself answer false, so focar passes it by.
        natureza.setListIndex(natureza.findText(QStringLiteral("PRODUTO")));
        natureza.setEnabled(false);
        natureza.setFocusPolicy(Qt::NoFocus);
    });
}

// The lower part follows the window's size; nothing else moves.
bool CupomFiscal::RedimensionarControles()
{
    return protegido("RedimensionarControles", [this] {
        // The frame is measured in pixels and turned into twips, the unit of the design offsets.
        // Supposing 15 twips to a pixel, a frame 600 pixels high has 9000: the tabs go to 6000,
        // the buttons to 8150, and the grid gets a height of 5085.
        const int altura = frameGeometry().height() * Twips::PorPixel;
        const int largura = frameGeometry().width() * Twips::PorPixel;
        m_passos->move(m_passos->x(), Twips::pixels(altura - 3000));
        for (const char* botao : BotoesDosPassos) {
            auto& b = campo<QWidget>(botao);
            b.move(b.x(), Twips::pixels(altura - 850));
        }
        auto& painel = campo<QWidget>("Picture1");
        painel.resize(Twips::pixels(largura - 550), painel.height());
        auto& lista = campo<QWidget>("MSHLstItens");
        lista.resize(lista.width(), Twips::pixels(altura - 3915));
    });
}

void CupomFiscal::paintEvent(QPaintEvent* e)
{
    Formulario::paintEvent(e);
    Form_Paint();
}

void CupomFiscal::resizeEvent(QResizeEvent* e)
{
    Formulario::resizeEvent(e);
    // Resize events can arrive before the set-up is through, so they are passed over until
    // Carregado() holds.
    if (Carregado())
        RedimensionarControles();
}

void CupomFiscal::Form_Paint()
{
    // The layout is applied again at each paint. Its positions follow from the frame's size alone,
    // so with an unchanged size Qt finds nothing to move and no further paint results.
    if (!Carregado())
        return;
    protegido("Form_Paint", [this] { RedimensionarControles(); });
}

void CupomFiscal::Form_Unload(bool&)
{
    descarregar();
}

// The printer's port is closed and every object released, whatever fails;
// an open coupon stays open on the printer for the next load.
void CupomFiscal::descarregar()
{
    try {
        m_impressora->impressora().FecharPortaSerial();
    } catch (...) {
        const Erro e = Erro::atual();
        if (m_baixaAutomatica)
            throw e;
        registrar(e, "Form_Unload", false);
    }
    m_cheque->fecharSerial();
    // Released in the order of dependence: the fiscal commands hold references to the coupon and
    // the driver, so they go before both. From here on m_cupom is null, which registrar and
    // Vl_PagoCupom_Change test for.
    m_fiscais.reset();
    m_cupom.reset();
    m_impressora->liberar();
}

// ---- Keys and focus ----

void CupomFiscal::Form_KeyDown(int& /*KeyCode*/, int /*Shift*/)
{
    // The change of the sale just concluded stays on the customer display until a key is pressed
    // here or AbrirCupom starts the next sale.
    liberarTrocoDaTela();
}

void CupomFiscal::Form_KeyPress(int& KeyAscii)
{
    // Enter (13) moves the focus to the next control and Esc (27) to the previous one. Setting
    // KeyAscii to 0 marks the key as used up, so the field does not receive it.
    if (KeyAscii == 13 || KeyAscii == 27) {
        focusNextPrevChild(KeyAscii == 13);
        KeyAscii = 0;
        return;
    }
    try {
        const QWidget* ativo = focusWidget();
        if (!ativo)
            return;
        // The key passes through three stations: the filter, the item step and the identification.
        // The tests for 0 in between stop it as soon as one of them has used it up or refused it.
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, ativo->objectName(), qobject_cast<const ComboBox*>(ativo),
                                           QStringLiteral("Aqui so e permitido a digitacao de Números"));
        if (KeyAscii != 0)
            m_entrada->KeyPress(ativo->objectName(), KeyAscii);
        if (KeyAscii != 0)
            m_identificacao->teclaDoCampo(ativo->objectName(), KeyAscii);
    } catch (...) {
    }
}

// The frame sits 25 twips out on each side, 15 above and 25 below.
void CupomFiscal::RealcarFoco()
{
    QWidget* ativo = focusWidget();
    // Hidden before the tests below, so that returning early leaves no frame round the control
    // that lost the focus.
    semPropagarFalha([&] { m_foco->hide(); });
    if (!ativo || ativo->objectName() == QLatin1String("MSHLstItens"))
        return;
    const QString nome = ativo->objectName();
    if (nome.startsWith(QLatin1String("Pic")) || nome.startsWith(QLatin1String("SST")) || qobject_cast<QTabBar*>(ativo))
        return;
    semPropagarFalha([&] {
        m_foco->setCor(Vexo::CorRealceFoco());
        // The last two numbers are growth in size and not edges: 50 is 25 on each side, and 40 is
        // 15 above plus 25 below.
        m_foco->envolverEmTwips(ativo, -25, -15, 50, 40);
    });
}

// The trap before the item's fields is met going back too, by Esc from
// the first of them: the focus goes on back to the nature, the one way
// the keyboard has to change it.
void CupomFiscal::CorrecaoErroFoco_GotFocus(int indice, const QWidget* antes)
{
    protegido("CorrecaoErroFoco_GotFocus", [&] {
        const auto deUmaNatureza = [&](const char* painel) { return antes && campo<QWidget>(painel).isAncestorOf(antes); };
        if (indice == 1 && (deUmaNatureza("PictureNatureza(0)") || deUmaNatureza("PictureNatureza(1)"))) {
            focar("Tp_NaturezaProduto", Qt::BacktabFocusReason);
            return;
        }
        // The first trap sits in the tab order after the customer's fields and leads on. The next
        // stop is the seller when the company starts its sales there and pays commission;
        // otherwise it is the button that opens the item step.
        if (indice == 0) {
            const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().ObVO();
            if (empresa.No_TipoTelaInicialDeVendas == TipoTelaInicialIdentificarVendedor
                && empresa.Ic_EmpresaPagaComissao) {
                m_passos->mostrarPagina(2);
                focar("Cd_Vendedor");
            } else {
                m_passos->mostrarPagina(3);
                focar("cmdVenderItens");
            }
            return;
        }
        // One nature panel is normally out of sight, and focar passes over its fields. With fuel
        // the pump gets the focus; with products both fields are tried, and Cd_Produto, the later
        // one, keeps it when it is usable.
        for (const char* nome : {"Cd_Bomba", "Cd_CodBarras", "Cd_Produto"})
            focar(nome);
    });
}

void CupomFiscal::cmdConcluir_GotFocus(int indice)
{
    protegido("cmdConcluir_GotFocus", [&] {
        m_passos->mostrarPagina(indice);
        RealcarFoco();
    });
}

void CupomFiscal::SSTabPassos_Click()
{
    protegido("SSTabPassos_Click", [this] {
        const int passo = m_passos->currentIndex();
        ComunicarComCliente(uint8_t(passo));
        if (passo != 3)
            return;
        // When the station is set not to stop at the quantity, the focus goes straight to the bar
        // code. Where the fuel panel is the one shown, focar passes this field over and the focus
        // stays.
        if (ajustes().Ic_PararNaQuantidade == Nao)
            focar("Cd_CodBarras");
        m_entrada->escolherPontoUnico();
    });
}

// ---- Customer display ----

void CupomFiscal::ComunicarComCliente(uint8_t situacao)
{
    // While the last sale's change is held on the display, other updates are dropped, including
    // those fired by the fields being emptied for the next sale.
    if (m_trocoEmExibicao)
        return;
    // A call made while another waits in its yield is taken up by that one.
    if (m_comunicando) {
        // Just the newest waiting situation is kept. If 1 and then 3 arrive during the yield, the
        // loop below runs once more, with 3, because it reads the fields afresh and the step
        // between them no longer matters.
        m_situacaoPendente = situacao;
        return;
    }
    m_comunicando = true;
    // Runs on an exception too, as protegido throws errors on in automatic write-off. A flag left
    // on would make later calls queue their situation with nobody to take it up.
    const auto fim = qScopeGuard([this] { m_comunicando = false; });
    protegido("ComunicarComCliente", [&] {
        int proxima = situacao;
        while (proxima >= 0) {
            m_situacaoPendente = -1;
            // The payment display needs a number for the amount paid. Writing the 0 also
            // recomputes the change, through Vl_PagoCupom_Change.
            if (proxima == 4 && !Variant(texto("Vl_PagoCupom")).ehNumerico())
                setTexto("Vl_PagoCupom", QStringLiteral("0"));
            TelaDoCliente::Campos c;
            for (auto [nome, destino] : {std::pair{"Nm_Pessoa", &c.Nm_Pessoa}, {"Cd_Veiculo", &c.Cd_Veiculo},
                                         {"Nm_IdCliente", &c.Nm_IdCliente}, {"Nm_Produto", &c.Nm_Produto},
                                         {"Qt_Unidade", &c.Qt_Unidade}, {"Vl_UnitTabela", &c.Vl_UnitTabela},
                                         {"Vl_Total", &c.Vl_Total}, {"Vl_PagoCupom", &c.Vl_PagoCupom},
                                         {"Vl_TrocoCupom", &c.Vl_TrocoCupom}, {"Vl_Recebimento", &c.Vl_Recebimento},
                                         {"Cd_TipoRecebimento", &c.Cd_TipoRecebimento}})
                *destino = texto(nome);
            c.Vl_TotalCupom = m_cupom->ObVO().Vl_Total;
            c.Vl_TotalLiquidoCupom = m_cupom->ObVO().Vl_TotalLiquido;
            c.Ds_MensagemZAV = sistema().ObBOEmpresaUsuaria().ObVO().Ds_MensagemZAV;
            c.No_Tipo = m_cupom->ObBOItemCupomFiscal().ObVO().No_Tipo;
            m_linhas = {campo<QLabel>("Linha(0)").text(), campo<QLabel>("Linha(1)").text()};
            m_linhas = TelaDoCliente::linhas(uint8_t(proxima), c, m_linhas);
            campo<QLabel>("Linha(0)").setText(m_linhas.primeira);
            campo<QLabel>("Linha(1)").setText(m_linhas.segunda);
            Relogio::atual().cederInterface();
            proxima = m_situacaoPendente;
        }
    });
}

// The payment's lines of the display: the change is ≥ 0 and something was paid.
bool CupomFiscal::vendaPaga() const
{
    // Both texts are tested as numbers before they are compared. Paid 60.00 with a change of 10.00
    // gives true, paid 50.00 with 0.00 gives true as well, and nothing paid gives false whatever
    // the change shows.
    const Variant pago(texto("Vl_PagoCupom"));
    const Variant troco(texto("Vl_TrocoCupom"));
    return pago.ehNumerico() && troco.ehNumerico() && pago.paraCurrency() > Currency()
           && troco.paraCurrency() >= Currency();
}

void CupomFiscal::manterTrocoNaTela()
{
    if (!vendaPaga())
        return;
    // Sent before the flag is set, since ComunicarComCliente returns at once while the flag is on.
    ComunicarComCliente(4);
    m_trocoEmExibicao = true;
}

void CupomFiscal::liberarTrocoDaTela()
{
    if (!m_trocoEmExibicao)
        return;
    // Cleared before the call for the same reason: with the flag still on, the display would not
    // be refreshed to the page now shown.
    m_trocoEmExibicao = false;
    ComunicarComCliente(uint8_t(m_passos->currentIndex()));
}

// ---- Members of the identification, item and payment steps ----

void CupomFiscal::CarregarPontosDeVenda()
{
    DALPonVens pontos;
    pontos.setObVOSistema(&ajustes());
    ConexaoAberta conexao(ajustes(), rotulo("CarregarPontosDeVenda"));
    db::Recordset& rs = pontos.ConsultarTodasRs();
    auto& lista = campo<ComboBox>("Cd_PonVen");
    lista.Clear();
    // An entry with code 0 stands first, so a sale without a point of sale is an ordinary choice
    // in the list. The codes travel as item data beside the names.
    lista.AddItem(QStringLiteral("NENHUM"));
    lista.setItemData(lista.NewIndex(), 0);
    for (; !rs.Eof(); rs.MoveNext()) {
        lista.AddItem(rs.valor(QStringLiteral("Nm_PonVen")).paraString());
        lista.setItemData(lista.NewIndex(), rs.valor(QStringLiteral("Cd_PonVen")).paraLong());
    }
    conexao.fechar();
}

// The conditions the company allows; nothing selected.
void CupomFiscal::CarregarCondicoesDeVenda()
{
    protegido("CarregarCondicoesDeVenda", [this] {
        const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().ObVO();
        const struct {
            bool permitida;
            int codigo;
            QString texto;
        } condicoes[] = {
            {empresa.Fl_PerTpVenda11, Tp_VendaACreditoCartao, QStringLiteral("A CREDITO C/CARTÃO")},
            {empresa.Fl_PerTpVenda12, Tp_VendaACreditoPlaca, QStringLiteral("A CREDITO C/PLACA")},
            {empresa.Fl_PerTpVenda13, Tp_VendaACreditoRequisicao, QStringLiteral("A CREDITO C/REQUISIÇÃO")},
            {empresa.Fl_PerTpVenda22, Tp_VendaAcertadaComEmissaoNF, QStringLiteral("ACERTADA(C/EMISSÃO N.F.")},
            {empresa.Fl_PerTpVenda21, Tp_VendaAcertadaSemEmissaoNF, AcertadaSemNota},
        };
        auto& lista = campo<ComboBox>("Tp_Venda");
        lista.Clear();
        for (const auto& c : condicoes) {
            if (!c.permitida)
                continue;
            // The list is sorted: each entry goes where its text belongs.
            int posicao = 0;
            // Stops at the first entry that is not less than the new text. The code must be set at
            // that same position, because later insertions shift text and data together.
            while (posicao < lista.ListCount() && lista.List(posicao) < c.texto)
                ++posicao;
            lista.insertItem(posicao, c.texto);
            lista.setItemData(posicao, c.codigo);
        }
        LegendaQueCabe::ajustar(lista);
        // Qt selects the first entry put into an empty combo box by itself. Taking that selection
        // back leaves the choice to the set-up, which makes it later by selecionarPrimeira.
        lista.setListIndex(-1);
    });
}

// The receipt types sold with, the card managers' only where the station has them.
void CupomFiscal::CarregarTiposRecebimento()
{
    DALTiposRecebimento tipos;
    tipos.setObVOSistema(&ajustes());
    ConexaoAberta conexao(ajustes(), rotulo("CarregarTiposRecebimento"));
    db::Recordset& rs = tipos.ConsultarTodasRs();
    conexao.fechar();
    auto& lista = campo<ComboBox>("Cd_TipoRecebimento");
    lista.Clear();
    const VOSistema& vo = ajustes();
    // A flag left empty in the row is not set.
    const auto marcado = [&rs](const char* coluna) {
        const Variant v = rs.valor(QLatin1String(coluna));
        return !v.ehNull() && v.paraBoolean();
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!marcado("Fl_DisNaVenda"))
            continue;
        // The first mark decides when both are set: a type marked Fl_eTefCRT depends on Ic_TemTEF
        // alone, and the other manager is asked just for types without that mark. A type with
        // neither mark stays in the list.
        if (marcado("Fl_eTefCRT") ? !vo.Ic_TemTEF : (marcado("Fl_eTecBanCRT") && !vo.Ic_TemTecBan))
            continue;
        lista.AddItem(rs.valor(QStringLiteral("Nm_TipoRecebimento")).paraString());
        lista.setItemData(lista.NewIndex(), rs.valor(QStringLiteral("Cd_TipoRecebimento")).paraLong());
    }
}

// A failure is reported here, a type mismatch dropped, and the display is
// refreshed all the same: the coupon's opening, which applies the condition
// first, goes on.
void CupomFiscal::Tp_Venda_Change()
{
    try {
        applySaleCondition();
    } catch (...) {
        if (Erro::atual().numero() != ErroNumero::TipoIncompativel)
            tratar("Tp_Venda_Change");
    }
    ComunicarComCliente(uint8_t(m_passos->currentIndex()));
}

// The coupon takes the condition shown; the fields' layout by condition
// comes with the identification steps.
void CupomFiscal::applySaleCondition()
{
    const auto& lista = campo<ComboBox>("Tp_Venda");
    // With nothing selected the coupon keeps the condition it already has.
    if (lista.ListIndex() >= 0)
        m_cupom->ObVO().Tp_Venda = Tp_VendaEnum(lista.ItemData(lista.ListIndex()));
    m_identificacao->aplicarCondicao();
    // When the buttons cannot be applied, the type button is turned on again so the cashier has a
    // way back to choose another condition. Tp_Venda_Change catches this error and reports it.
    if (!GerenciaBotoes()) {
        campo<QWidget>("cmdIdentificarTipo").setEnabled(true);
        throw Erro(ForaDaSequencia, QStringLiteral("Procedimento fora da sequencia"));
    }
    Relogio::atual().cederInterface();
}

void CupomFiscal::MostrarTelaInicialDeVendas()
{
    // The identification cases run the same handlers as the bottom buttons, so the start screen
    // behaves like a click on them. A value outside the four cases leaves the page as it is.
    switch (sistema().ObBOEmpresaUsuaria().ObVO().No_TipoTelaInicialDeVendas) {
    case TipoTelaInicialIdentificarTipo: m_identificacao->cmdIdentificarTipo_Click(); break;
    case TipoTelaInicialIdentificarCliente: m_identificacao->cmdIdentificarCliente_Click(); break;
    case TipoTelaInicialIdentificarVendedor: m_identificacao->cmdIdentificarVendedor_Click(); break;
    case TipoTelaInicialVenderItem:
        Relogio::atual().cederInterface();
        HabilitarVendaDeItem(false);
        break;
    default: break;
    }
}

// Like the other one-line methods below, this passes the call to the helper that owns the step, so
// callers need the screen and not its parts.
void CupomFiscal::cmdVenderItens_Click()
{
    m_venda->cmdVenderItens_Click();
}

void CupomFiscal::setMostrarMensagemRTTF(std::function<void(const QString&, const QString&)> mostrar)
{
    m_identificacao->setMostrarMensagemRTTF(std::move(mostrar));
}

bool CupomFiscal::VerificarLimite(Currency Vl_VendaAtual)
{
    return m_identificacao->VerificarLimite(Vl_VendaAtual);
}

void CupomFiscal::Cd_Vendedor_Change()
{
    m_identificacao->Cd_Vendedor_Change();
}

void CupomFiscal::Cd_Cliente_LostFocus()
{
    m_identificacao->Cd_Cliente_LostFocus();
}

void CupomFiscal::Cd_Veiculo_LostFocus()
{
    m_identificacao->Cd_Veiculo_LostFocus();
}

void CupomFiscal::LimparIdentificacaoCliente()
{
    m_identificacao->LimparIdentificacaoCliente();
}

bool CupomFiscal::SolucaoPendenciasCartaoConvenio()
{
    return m_identificacao->SolucaoPendenciasCartaoConvenio();
}

void CupomFiscal::cmdIdentificarTipo_Click()
{
    m_identificacao->cmdIdentificarTipo_Click();
}

void CupomFiscal::cmdIdentificarCliente_Click()
{
    m_identificacao->cmdIdentificarCliente_Click();
}

void CupomFiscal::cmdIdentificarVendedor_Click()
{
    m_identificacao->cmdIdentificarVendedor_Click();
}

// The paid amount read again from the coupon's stored receipts; a change
// is kept as a negative receipt of the coupon, so a second try does not
// give it twice. A failure is reported and the sale goes on.
void CupomFiscal::GravarTroco()
{
    relatado("GravarTroco", [this] {
        ConexaoAberta conexao(ajustes(), rotulo("GravarTroco"));
        // Rewriting the paid amount also recomputes Vl_TrocoCupom through the change handler, so
        // the change read next agrees with the stored receipts. With receipts of 60.00 for a net
        // 50.00 the change is 10.00, and a receipt of -10.00 is stored. On a second run the
        // receipts add up to 50.00, the change is 0.00 and nothing more is stored.
        setTexto("Vl_PagoCupom", FormatoBR::numero(m_cupom->ConsultarTotalRecebimentos(), QStringLiteral("0.00")));
        const Variant troco(texto("Vl_TrocoCupom"));
        if (troco.ehNumerico() && troco.paraCurrency() != Currency()) {
            const VOCupomFiscal& cupom = m_cupom->ObVO();
            const VOCaixa& caixa = Vexo::ObBOCaixa()->ObVO();
            BORecebimento& recebimento = m_cupom->ObBORecebimento();
            VORecebimento& vo = recebimento.ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = cupom.Cd_PessoaUsuaria;
            vo.Tp_DocDebito = 20;
            vo.No_DocDebito = 0;
            vo.setCd_TipoRecebimento(5);
            vo.Nm_IdDocumentoRec = BORecebimento::DocumentoDoTroco(cupom.No_CupomFiscal);
            const QDateTime hoje = Data::semHora(Relogio::atual().agora());
            vo.Dt_Recebimento = hoje;
            vo.Dt_Lancamento = hoje;
            vo.Vl_Recebimento = -troco.paraCurrency();
            vo.Vl_Amortizacao = -troco.paraCurrency();
            vo.Vl_JurosRec = Currency();
            vo.Cd_Funcionario = caixa.Cd_Funcionario();
            vo.Cd_Caixa = caixa.Cd_Caixa;
            VORecebimentoCupom& vinculo = *vo.ObVORecebimentoCupom();
            vinculo.Cd_PessoaUsuaria = cupom.Cd_PessoaUsuaria;
            vinculo.No_Impressora = cupom.No_Impressora;
            vinculo.No_CupomFiscal = cupom.No_CupomFiscal;
            vinculo.Dt_Emissao = cupom.Dt_Emissao();
            // The receipt, its link to the coupon and the sequencer's step
            // land together: a receipt left without its link would count in
            // the shift's cash but not in the coupon's receipts.
            TransacaoAberta transacao(ajustes(), rotulo("GravarTroco"));
            recebimento.Incluir();
            transacao.gravar();
        }
        conexao.fechar();
    });
}

void CupomFiscal::Vl_PagoCupom_Change()
{
    protegido("Vl_PagoCupom_Change", [this] {
        // There is no coupon before the load or after descarregar, while the field can still
        // change.
        if (!m_cupom)
            return;
        const Variant pago(texto("Vl_PagoCupom"));
        // Paid less net total: 60.00 against 50.00 gives 10.00, and 40.00 gives -10.00, which
        // conferirPagamento refuses. A text that is not a number leaves the last change standing.
        if (pago.ehNumerico())
            setTexto("Vl_TrocoCupom", FormatoBR::numero(pago.paraCurrency() - m_cupom->ObVO().Vl_TotalLiquido,
                                                        QStringLiteral("0.00")));
    });
}

void CupomFiscal::Vl_TrocoCupom_Change()
{
    const Variant troco(texto("Vl_TrocoCupom"));
    // An exact payment gives a change of 0.00 and does not switch the display to the payment lines
    // from here.
    if (troco.ehNumerico() && troco.paraDouble() > 0)
        ComunicarComCliente(4);
}

// ---- The payment step ----

bool CupomFiscal::ReceberVenda()
{
    return m_pagamento->ReceberVenda();
}

void CupomFiscal::cmdReceberVenda_Click()
{
    m_pagamento->cmdReceberVenda_Click();
}

void CupomFiscal::cmdTerminarCupom_Click()
{
    m_pagamento->cmdTerminarCupom_Click();
}

void CupomFiscal::LimparRecebimento()
{
    m_pagamento->LimparRecebimento();
}

void CupomFiscal::Cd_TipoRecebimento_Change()
{
    m_pagamento->Cd_TipoRecebimento_Change();
}

void CupomFiscal::ConfigurarSerial()
{
    m_cheque->ConfigurarSerial();
}

void CupomFiscal::Cd_Cmc7Rec_LostFocus()
{
    m_cheque->Cd_Cmc7Rec_LostFocus();
}

void CupomFiscal::MostrarFrmConsultaCheque()
{
    m_cheque->MostrarFrmConsultaCheque();
}

void CupomFiscal::setTelaDeConsultaCheque(ChequeDaVenda::TelaDeConsulta consulta)
{
    m_cheque->setTelaDeConsulta(std::move(consulta));
}

void CupomFiscal::setPedirTexto(std::function<QString(const QString&, const QString&, const QString&)> pedir)
{
    m_pagamento->setPedirTexto(std::move(pedir));
}

LeitorCmc7* CupomFiscal::Serial() const
{
    return m_cheque->Serial();
}

// ---- The coupon's state ----

void CupomFiscal::setAndamentoCupom(int32_t valor)
{
    // Checked before m_andamento changes, so a refused move leaves the state alone. The one
    // exception is validarAcertadaComNota, which itself sets the state to 0 when the odometer is
    // missing. GerenciaBotoes comes last because it reads the state just set.
    if (!ValidarMudancaAndamentoCupom(valor))
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("Não foi possível processeguir com a emissão do cupom fiscal"),
                   rotulo("Let AndamentoCupom"));
    m_andamento = valor;
    if (valor == 0) {
        m_fechamentoIniciado = false;
        MostrarTelaInicialDeVendas();
    }
    // State 1 alone has this button on; during payment and before a sale is opened it is off.
    campo<QWidget>("cmdCancelarVenda").setEnabled(valor == 1);
    if (valor == 1)
        setTexto("Vl_PagoCupom", QStringLiteral("0"));
    // The menu hook is optional, so the screen also runs without a main window behind it. The user
    // may be changed except while a payment is under way.
    if (m_menus.habilitarTrocaDeUsuario)
        m_menus.habilitarTrocaDeUsuario(valor != 2);
    if (!GerenciaBotoes())
        throw Erro(ForaDaSequencia, QStringLiteral("Procedimento fora da sequencia"));
}

void CupomFiscal::voltarAoPasso(int passo)
{
    semPropagarFalha([&] {
        // A failure inside a long step skipped its showing the buttons again.
        ExibirBotoes();
        // Enabled before the focus is moved, because focar passes over a field in a disabled
        // panel. The whole method swallows its own failures, as it runs on an error path and must
        // not put a second error in place of the first.
        painelDoPasso(passo).setEnabled(true);
        m_passos->mostrarPagina(passo);
        if (passo == 3)
            m_venda->focarNoItem();
        else if (usavel("Cd_TipoRecebimento"))
            focar("Cd_TipoRecebimento");
    });
}

// Only a move into selling is checked, by the coupon's sale condition.
bool CupomFiscal::ValidarMudancaAndamentoCupom(int32_t valor)
{
    if (valor != 1)
        return true;
    return relancarComFonte(Nome, "ValidarMudancaAndamentoCupom", [this] {
        // One connection under this label spans the checks. perguntar closes it while a question
        // waits and opens it again afterwards, so a check may go on querying after an answer.
        ConexaoAberta conexao(ajustes(), rotulo("ValidarMudancaAndamentoCupom"));
        bool aceita = true;
        switch (m_cupom->ObVO().Tp_Venda) {
        case Tp_VendaAcertadaComEmissaoNF: aceita = validarAcertadaComNota(); break;
        case Tp_VendaACreditoPlaca: aceita = validarCreditoPorPlaca(); break;
        case Tp_VendaACreditoCartao: aceita = validarCreditoPorCartao(); break;
        default: break;
        }
        conexao.fechar();
        return aceita;
    });
}

// A sale invoiced at once needs the plate, the customer and the km.
bool CupomFiscal::validarAcertadaComNota()
{
    const VOCupomFiscal& vo = m_cupom->ObVO();
    // There are two ways out: a missing plate or customer ends in an exception, which the opening
    // of the coupon reports, while a missing odometer is told to the cashier here and ends in
    // false.
    if (vo.Cd_Veiculo.isEmpty()) {
        focar("Cd_Veiculo");
        throw Erro(PlacaInvalida, Erros::RetornaDescricaoErro(PlacaInvalida));
    }
    if (vo.Cd_Cliente() == 0) {
        focar("Cd_Cliente");
        throw Erro(ClienteInvalido, Erros::RetornaDescricaoErro(ClienteInvalido));
    }
    if (vo.No_Km != 0)
        return true;
    sistema().FecharConexao(rotulo("ValidarMudancaAndamentoCupom"));
    CaixaMensagem::atual().mostrar(
        QStringLiteral("Para venda com emissao de nota fiscal e obrigatorio informar o Hodômetro (Kilometragem)."),
        QStringLiteral("Informar Hodômetro"), vbOKOnly, vbExclamation);
    // Back to state 0 first, since that enables the identification panels. In the other order
    // focar would pass over the odometer in a panel that is still off.
    setAndamentoCupom(0);
    Relogio::atual().cederInterface();
    m_passos->mostrarPagina(0);
    focar("No_Hodometro");
    Relogio::atual().cederInterface();
    return false;
}

// A question waits for the cashier with the connection closed.
RespostaMsgBox CupomFiscal::perguntar(const QString& texto, const QString& titulo)
{
    // Meant for the checks run by ValidarMudancaAndamentoCupom: it closes and reopens the
    // connection by their label. The second button, No, is the default, so a stray Enter declines.
    const QString conexao = rotulo("ValidarMudancaAndamentoCupom");
    sistema().FecharConexao(conexao);
    const RespostaMsgBox resposta =
        CaixaMensagem::atual().mostrar(texto, titulo, vbYesNo, vbQuestion, vbDefaultButton2);
    sistema().AbrirConexao(conexao);
    return resposta;
}

// A credit sale by plate needs a registered vehicle of the customer, the
// customer's credit, and what the customer demands be typed.
bool CupomFiscal::validarCreditoPorPlaca()
{
    // Running the field's handler gives the coupon another chance to take the plate before the
    // test below refuses the sale. It goes by usableItself and not by usavel, so a disabled panel
    // does not prevent it.
    if (m_cupom->ObVO().Cd_Veiculo.isEmpty() && usableItself("Cd_Veiculo"))
        Cd_Veiculo_LostFocus();
    if (!Vexo::ObBOUsuario().ObVO().FlCVeiculos_I && m_cupom->ObVO().Cd_Cliente() == 0 && usableItself("Cd_Cliente"))
        Cd_Cliente_LostFocus();
    if (m_cupom->ObVO().Cd_Veiculo.isEmpty()) {
        focar("Cd_Veiculo");
        throw Erro(PlacaInvalida, Erros::RetornaDescricaoErro(PlacaInvalida));
    }
    conferirVeiculo();
    if (!creditoLiberado())
        return false;
    const VOCliente& cliente = m_cupom->ObBOCliente().ObVO();
    // An odometer of 0 or 1 counts as not typed; 2 passes. The company's setting then decides how
    // hard the customer's wish is: with it the sale stops here, without it the cashier may go on
    // after confirming.
    if (cliente.Ic_ExigirHodometroNaVenda && valorDe(texto("No_Hodometro")) <= 1) {
        const QString titulo = QStringLiteral("Digitar hodometro");
        if (sistema().ObBOEmpresaUsuaria().ObVO().Ic_ExigirHodometroNaVenda) {
            sistema().FecharConexao(rotulo("ValidarMudancaAndamentoCupom"));
            CaixaMensagem::atual().mostrar(QStringLiteral("É obrigatório digitar o hodometro."), titulo, vbOKOnly,
                                           vbExclamation);
            focar("No_Hodometro");
            return false;
        }
        if (perguntar(QStringLiteral("Tem certeza que deseja continuar sem digitar o hodometro? Esse cliente "
                                     "solicitou que o hodometro seja digitado sempre."),
                      titulo)
            != vbYes) {
            focar("No_Hodometro");
            return false;
        }
    }
    if (cliente.No_RestricaoDeVenda == AtravesDeEmpenho && texto("Id_Empenho").isEmpty()) {
        CaixaMensagem::atual().mostrar(QStringLiteral("É obrigatório informar o empenho."),
                                       QStringLiteral("Informar empenho"), vbOKOnly, vbExclamation);
        focar("Id_Empenho");
        return false;
    }
    return true;
}

// The plate's vehicle registered for the coupon's customer: registered
// now, released, or moved to him when the cashier may and agrees.
void CupomFiscal::conferirVeiculo()
{
    // Three cases follow: a plate that is not registered, one registered for this customer, and
    // one registered for another. A plain return accepts the vehicle, and recusar throws, so the
    // code after it is not reached. Registering needs the right FlCVeiculos_I, changing needs
    // FlCVeiculos_A, and both need a customer in the field.
    const VOUsuario& usuario = Vexo::ObBOUsuario().ObVO();
    const bool comCliente = valorDe(texto("Cd_Cliente")) != 0;
    const auto recusar = [this](const QString& descricao) {
        focar("Cd_Cliente");
        throw Erro(ClienteInvalido, descricao);
    };
    VOCupomFiscal& vo = m_cupom->ObVO();
    BOVeiculo& veiculo = m_cupom->ObBOVeiculo();
    const QString titulo = QStringLiteral("Cadastrar veículo?");
    if (!veiculo.VeiculoCadastrado()) {
        // The tests stop at the first that fails, so the question is put just to a user who may
        // register vehicles and has given a customer. Without that the refusal comes with no
        // dialog.
        if (!usuario.FlCVeiculos_I || !comCliente
            || perguntar(QStringLiteral("Veículo não cadastrado, cadastrar?"), titulo) != vbYes)
            recusar(Erros::RetornaDescricaoErro(ClienteInvalido));
        VOVeiculo& novo = veiculo.ObVO();
        novo.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        novo.setCd_Cliente(vo.Cd_Cliente());
        novo.Cd_Veiculo = vo.Cd_Veiculo;
        novo.Fl_AbastecerSomento1VezDia = 0;
        novo.Nm_Marca = QStringLiteral("-");
        novo.Nm_Cor = QStringLiteral("-");
        novo.Nm_IdCliente = texto("Nm_IdCliente");
        novo.No_SituacaoCredito = 2;
        veiculo.Incluir();
        return;
    }
    VOVeiculo& registrado = veiculo.ObVO();
    const bool podeAlterar = usuario.FlCVeiculos_A && comCliente;
    if (registrado.Cd_Cliente() == vo.Cd_Cliente()) {
        // A block here needs both the automatic registration's text and situation 3. Another
        // vehicle of this customer is accepted at this point, and creditoLiberado weighs the
        // credit afterwards.
        if (registrado.Ds_SituacaoCredito != QLatin1String("INCLUSÃO AUTOMÁTICA P/EMISSÃO DE CUPOM ACERTADO")
            || registrado.No_SituacaoCredito != 3)
            return;
        if (!podeAlterar)
            recusar(QStringLiteral("Veículo bloqueado, motivo:") + registrado.Ds_SituacaoCredito);
        veiculo.Consultar();
        // The same situation a newly registered vehicle gets above. With the text cleared, the
        // test for an automatic registration no longer matches at the next sale.
        registrado.No_SituacaoCredito = 2;
        registrado.Ds_SituacaoCredito.clear();
        veiculo.Alterar();
        return;
    }
    const QString deQuem = veiculo.ObBOCliente().ObVO().Nm_Pessoa.trimmed();
    if (!podeAlterar
        || perguntar(QStringLiteral("Veículo cadastrado para o cliente:%1, você deseja alterá-lo para cliente:%2?")
                         .arg(deQuem, m_cupom->ObBOCliente().ObVO().Nm_Pessoa.trimmed()),
                     titulo)
               != vbYes)
        recusar(QStringLiteral("Veículo cadastrado para outro cliente"));
    // Read before the new customer is set, as reading the row afterwards would bring the stored
    // customer back.
    veiculo.Consultar();
    registrado.setCd_Cliente(vo.Cd_Cliente());
    veiculo.Alterar();
}

bool CupomFiscal::creditoLiberado()
{
    // When this gives false the cashier has already been told, so the callers just return false in
    // turn. The connection is closed before the message waits.
    Currency limite;
    if (m_cupom->VendaEstaLiberada(limite))
        return true;
    sistema().FecharConexao(rotulo("ValidarMudancaAndamentoCupom"));
    CaixaMensagem::atual().mostrar(QStringLiteral("Venda a credito nao autorizada."),
                                   QStringLiteral("Venda nao autorizada"), vbOKOnly, vbExclamation);
    focar("Cd_Veiculo");
    return false;
}

// A credit sale on the customer's card needs the card, the customer and
// his credit, and the odometer when he demands it.
bool CupomFiscal::validarCreditoPorCartao()
{
    // The card's lost-focus handler only moves the focus frame.
    if (valorDe(texto("Cd_Cartao")) == 0 && usableItself("Cd_Cartao"))
        RealcarFoco();
    if (m_cupom->ObVO().Cd_Cliente() == 0 && usableItself("Cd_Cliente"))
        Cd_Cliente_LostFocus();
    if (valorDe(texto("Cd_Cartao")) == 0) {
        focar("Cd_Cartao");
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("É obrigatório informar o número do cartão"));
    }
    if (m_cupom->ObVO().Cd_Cliente() == 0) {
        focar("Cd_Cliente");
        throw Erro(ClienteInvalido, Erros::RetornaDescricaoErro(ClienteInvalido));
    }
    if (!creditoLiberado())
        return false;
    const VOCliente& cliente = m_cupom->ObBOCliente().ObVO();
    // Stricter and looser than the sale by plate: there is no question that lets the cashier go
    // on, but an odometer of 1 passes here, as just 0 or an empty field counts as missing.
    if (cliente.Ic_ExigirHodometroNaVenda && valorDe(texto("No_Hodometro")) == 0) {
        focar("No_Hodometro");
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Consta no cadastro do cliente:%1 que é obrigatório "
                                                              "digitar o hodometro.")
                                                   .arg(cliente.Nm_Pessoa.trimmed()));
    }
    return true;
}

// The buttons and step panels of the state; a settled sale pays before it
// concludes, a credit sale concludes at once.
bool CupomFiscal::GerenciaBotoes()
{
    // The state must be set before the call. A false means the error was already logged and shown;
    // the callers turn it into an out-of-sequence error of their own.
    try {
        const auto habilitar = [this](std::initializer_list<const char*> nomes, bool habilitado) {
            for (const char* nome : nomes)
                campo<QWidget>(nome).setEnabled(habilitado);
        };
        const auto identificacao = {"cmdIdentificarTipo", "cmdIdentificarCliente", "cmdIdentificarVendedor",
                                    "PicturePassos(0)",   "PicturePassos(1)",      "PicturePassos(2)"};
        switch (m_andamento) {
        // The receive button and the payment panel are not touched in state 0. CancelarCupom turns
        // the button off itself once it has reset the sale.
        case 0:
            habilitar(identificacao, true);
            habilitar({"cmdVenderItens"}, true);
            habilitar({"PicturePassos(3)", "cmdTerminarCupom"}, false);
            break;
        case 1: {
            habilitar(identificacao, false);
            habilitar({"PicturePassos(3)", "cmdVenderItens"}, true);
            const int codigo = codigoDaCondicao();
            if (codigo < 0 || codigo > 255)
                throw Erro::doRuntime(ErroNumero::Overflow);
            // Splits the sales in two: with a code of 21 the conclude button is off and the
            // payment panel opens beside the items, while with 12 the sale can be concluded right
            // away, without a payment step.
            const bool acertada = codigo >= 20 && codigo <= 29;
            habilitar({"cmdTerminarCupom"}, !acertada);
            if (acertada)
                habilitar({"PicturePassos(4)"}, true);
            break;
        }
        case 2:
            habilitar(identificacao, false);
            habilitar({"PicturePassos(3)", "cmdVenderItens"}, false);
            habilitar({"PicturePassos(4)", "cmdTerminarCupom"}, true);
            break;
        default: break;
        }
        return true;
    } catch (...) {
        registrar(Erro::atual(), "GerenciaBotoes", true);
        return false;
    }
}

void CupomFiscal::novoCupom()
{
    if (m_cupom) {
        // Events run while a handler waits on the database, and a handler run
        // then may replace the coupon while one up the stack still uses it. A
        // deferred delete would go in that same wait, so the replaced coupon
        // is kept until the next replacement, or the screen's end.
        m_cupom->disconnect(this);
        // The assignment destroys the coupon kept from the replacement before. A reference to a
        // coupon therefore lives through one replacement and not through two.
        m_cupomAnterior = std::move(m_cupom);
    }
    m_cupom = std::make_unique<BOCupomFiscal>();
    m_cupom->setObBOSistema(&sistema());
    // The commands still refer to the replaced coupon and are pointed at the new one at once. On
    // the first call of a load they do not exist yet, and vincularImpressora builds them on the
    // coupon made here.
    if (m_fiscais)
        m_fiscais->setObBOCupomFiscal(*m_cupom);
    connect(m_cupom.get(), &EventosDeRegistro::MostrarMensagem, this, &CupomFiscal::mObBOCupomFiscal_MostrarMensagem);
    connect(m_cupom.get(), &EventosDeRegistro::MostrarMensagemTTL, this,
            [](const QString& m, const QString& t, int16_t s) { Vexo::MostrarMensagemTTL(m, t, s); });
}

// The fields of the sale emptied and a fresh coupon in place; the state is
// the callers'.
void CupomFiscal::ReiniciarCupomFiscal()
{
    m_identificacao->LimparIdentificacaoCliente();
    for (const char* nome : {"Cd_Veiculo", "No_Hodometro", "Cd_Cartao", "Nm_Pessoa", "Nm_IdCliente",
                             "Id_CampoExtraCF", "Vl_LimCredRes", "Nm_Marca", "Nm_Cor", "Cd_Bomba", "Cd_CodBarras",
                             "Cd_Produto", "Nm_Produto", "Vl_UnitTabela", "Vl_AltAut", "Vl_UnitVenda",
                             "Vl_TotalLiquido", "Nm_IdDocumentoRec", "Vl_Recebimento", "Qt_Unidade"})
        setTexto(nome, QString());
    // No customer is written as 0 and not as an empty text, the value the coupon's customer code
    // has as well when none is given.
    setTexto("Cd_Cliente", QStringLiteral("0"));
    m_lista->LimparMSHLstItens();
    novoCupom();
    ConfigurarConexaoBO();
    m_cupom->ObVO().Default();
    LimparItem();
    // Comes after the new coupon, so that the change computed by Vl_PagoCupom_Change uses the new
    // net total and not that of the sale just left.
    setTexto("Vl_PagoCupom", QStringLiteral("0"));
    LimparRecebimento();
}

// Whether the database answers.
void CupomFiscal::ConfigurarConexaoBO()
{
    // Opens and closes without a query. A database that cannot be reached shows up here as an
    // exception, before the sale begins.
    ConexaoAberta conexao(ajustes(), rotulo("ConfigurarConexaoBO"));
    conexao.fechar();
}

// ---- Printer binding ----

ImpressoraFiscal& CupomFiscal::mObBOImpressora() const
{
    return m_impressora->impressora();
}

BOECF& CupomFiscal::ObBOECF()
{
    return m_impressora->ObBOECF();
}

ComandosFiscais& CupomFiscal::comandosFiscais() const
{
    // The commands are missing until vincularImpressora has succeeded and again after descarregar.
    // The error raised here is one the handlers' trap can report, which a null pointer would not
    // be.
    if (!m_fiscais)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *m_fiscais;
}

// The fiscal commands read the same printer number.
bool CupomFiscal::BuferizarInformacoesECF()
{
    // Reads the printer's data and hands number and reduction counter on to the fiscal commands.
    // Callers go through this method and not through m_impressora, or the two would keep different
    // numbers.
    if (!m_impressora->BuferizarInformacoesECF())
        return false;
    comandosFiscais().setNo_CheckOut(m_impressora->No_CheckOutECF());
    comandosFiscais().setNo_ContadorReducoes(m_impressora->No_ContadorReducoesECF());
    return true;
}

uint8_t CupomFiscal::No_CheckOutECF() const
{
    return m_impressora->No_CheckOutECF();
}

int32_t CupomFiscal::No_ContadorReducoesECF() const
{
    return m_impressora->No_ContadorReducoesECF();
}

QDateTime CupomFiscal::Dt_MovimentoECF() const
{
    return m_impressora->Dt_MovimentoECF();
}

bool CupomFiscal::Ic_ComprovanteVinculadoECF() const
{
    return m_impressora->Ic_ComprovanteVinculadoECF();
}

// ---- Opening a coupon ----

bool CupomFiscal::AbrirCupom()
{
    liberarTrocoDaTela();
    // Holds for the whole opening and falls back also when an exception leaves.
    // cmdCancelarVenda_Click tests it, because the opening lets events run after the cancel button
    // is already on.
    const QScopedValueRollback abrindo(m_abrindoCupom, true);
    const QString conexao = rotulo("AbrirCupom");
    // Noted before the call, because abrirCupom can change the state. It decides in the catch
    // block whether the sale is kept on its item step or thrown away.
    const bool jaAberto = m_andamento == 1;
    try {
        const bool aberto = abrirCupom();
        sistema().FecharConexao(conexao);
        return aberto;
    } catch (...) {
        const Erro e = Erro::atual();
        semPropagarFalha([&] { sistema().FecharConexao(conexao); });
        // The printer's refusal of a parameter, or the buttons not applied.
        if (e.numero() == ForaDaSequencia)
            return false;
        if (m_baixaAutomatica)
            throw e;
        registrar(e, "AbrirCupom", true);
        // The check before each item fails on a coupon the printer holds
        // open: the sale stays on its item step.
        if (jaAberto) {
            voltarAoPasso(3);
        } else {
            // The opening failed before the sale had begun, so the half-filled coupon is replaced
            // and the screen returns to identification.
            ReiniciarCupomFiscal();
            setAndamentoCupom(0);
        }
        Relogio::atual().cederInterface();
        return false;
    }
}

bool CupomFiscal::abrirCupom()
{
    Tp_Venda_Change();
    Relogio::atual().cederInterface();
    if (!caixaAceitaVenda())
        return false;
    // For a sale already open this method is just the check before the next item: the condition is
    // applied again and the shift tested, and no second coupon is opened.
    if (m_andamento == 1)
        return true;
    ImpressoraFiscal& ecf = mObBOImpressora();
    ComandosFiscais& fiscais = comandosFiscais();
    // When AbrirDiaAposReducaoZ has opened a new day, the buffered printer data is out of date and
    // is read again before the dates are compared.
    if (fiscais.AbrirDiaAposReducaoZ() && !BuferizarInformacoesECF())
        return false;
    const QDateTime movimento = Dt_MovimentoECF();
    if (!datasConferem() || !fiscais.ConfereSerieEGTdoECF() || !papelSuficiente())
        return false;
    fiscais.ContinuaProcessamentoTEFAndamento();
    fiscais.ContinuaProcessamentoTecBanAndamento();
    if (codigoDaCondicao() == Tp_VendaACreditoCartao && !m_identificacao->SolucaoPendenciasCartaoConvenio()) {
        m_passos->setCurrentIndex(0);
        setTexto("Cd_Cartao", QString());
        setAndamentoCupom(0);
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("É necessário resolver as pendencias para continuar"));
    }
    // A coupon the printer still holds (the program ended while selling) is
    // taken up again: the thermal printers refuse to open a second one.
    if (!ecf.CupomFiscalEstaAberto()) {
        BOCliente& cliente = m_cupom->ObBOCliente();
        ecf.AbrirCupomFiscal(cliente.ObVO().Cd_CgcCpf, cliente.ObVO().Nm_Pessoa, cliente.ObterEnderecoCompleto());
    }
    if (!ObterInformacaoImpressora())
        return false;
    // movimento was taken before the coupon was opened. If it was zero then, the printer's day had
    // no date yet, so its data is read once more for the date that goes into the coupon's row.
    if (Data::ehZero(movimento) && !BuferizarInformacoesECF())
        return false;
    // The place matters on both sides: it may use the issue date that ObterInformacaoImpressora
    // has just filled, and it must run before Salvar below, or the last coupon it finds in the
    // database would be the new one itself.
    VerificarCancelamentoNoECF();
    // Set before the state changes, because the checks for state 1 read the customer from the
    // coupon and not from the field.
    m_cupom->ObVO().setCd_Cliente(Variant(valorDe(texto("Cd_Cliente"))).paraLong());
    setAndamentoCupom(1);
    m_cupom->ObVO().Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    // For a coupon taken up again, the stored items and the total of its receipts come back to the
    // screen here. The paid amount also overwrites the 0 that state 1 has just written.
    m_lista->CarregarMSHLstItens(*m_cupom, ajustes());
    setTexto("Vl_PagoCupom", FormatoBR::numero(m_cupom->ConsultarTotalRecebimentos(), QStringLiteral("0.00")));
    const int codigo = codigoDaCondicao();
    auto& receber = campo<QWidget>("cmdReceberVenda");
    const Currency liquido = m_cupom->ObVO().Vl_TotalLiquido;
    // A credit sale takes no receipts at this point. For a settled one, a net of 50.00 with 20.00
    // paid turns the button on; with 50.00 paid, or with a net of zero, it stays as it was.
    if (codigo >= 10 && codigo <= 19)
        receber.setEnabled(false);
    else if (codigo >= 20 && codigo <= 29 && Variant(texto("Vl_PagoCupom")).paraCurrency() < liquido
             && liquido > Currency())
        receber.setEnabled(true);
    // Comes last and outweighs the choice above: once the printer has a subtotal, both receiving
    // and concluding are open.
    if (ecf.Vl_SubTotal() > Currency()) {
        receber.setEnabled(true);
        campo<QWidget>("cmdTerminarCupom").setEnabled(true);
    }
    m_identificacao->SalvarVeiculo();
    prepararRegistroDoCupom();
    ConexaoAberta conexao(ajustes(), rotulo("AbrirCupom"));
    // The row is stored as soon as the printer holds the coupon and before an item is sold, so a
    // run that ends in the middle of a sale leaves something to compare with the printer at the
    // next load.
    m_cupom->Salvar(false, false);
    conexao.fechar();
    return true;
}

// An audited or closed shift sells nothing.
bool CupomFiscal::caixaAceitaVenda()
{
    BOCaixa* caixa = Vexo::ObBOCaixa();
    if (!caixa)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    {
        ConexaoAberta conexao(ajustes(), rotulo("AbrirCupom"));
        // The shift is read again at each call, so one closed in the meantime is noticed before
        // the next item. The inner block ends the connection before a message can wait for the
        // cashier.
        caixa->Consultar(false);
        conexao.fechar();
    }
    const auto recusar = [](const QString& texto, const QString& titulo) {
        CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbInformation);
        return false;
    };
    switch (caixa->ObVO().Cd_Situacao) {
    case Cd_SituacaoConferido:
        return recusar(QStringLiteral("Este caixa esta conferido, nao podera haver venda nesse."),
                       QStringLiteral("Caixa conferido"));
    case Cd_SituacaoFechado:
        return recusar(QStringLiteral("Este caixa esta fechado, nao podera haver venda nesse."),
                       QStringLiteral("Caixa fechado"));
    default: return true;
    }
}

// The printer's movement day may be one day off the computer's, no more.
bool CupomFiscal::datasConferem()
{
    const QDateTime movimento = Dt_MovimentoECF();
    const QDateTime hoje = Relogio::atual().agora();
    // Compared as days, without the hour. A printer day of the 10th passes with the computer on
    // the 9th, 10th or 11th and is refused on the 12th. A zero date, from a printer whose day is
    // not open, passes too.
    if (Data::ehZero(movimento) || std::abs(Data::semHora(movimento).daysTo(Data::semHora(hoje))) <= 1)
        return true;
    CaixaMensagem::atual().mostrar(QStringLiteral("Data da impressora:%1 Data do computador:%2. Não é permitido essa "
                                                  "diferença, é obrigatório corrigir uma dessas datas.")
                                       .arg(dataCurta(movimento), dataCurta(hoje)),
                                   QStringLiteral("Divergencia de datas"), vbOKOnly, vbExclamation);
    return false;
}

bool CupomFiscal::papelSuficiente()
{
    const int16_t linhas = mObBOImpressora().Qt_LinhasImpressasAposStatusPoucoPapel();
    // The limit itself still passes: with a setting of 20, a count of 20 lines is accepted and 21
    // refused. For the three models named below the message leaves the count out.
    if (linhas <= ajustes().Qt_LinhasECFAposStatusPoucoPapel)
        return true;
    const int32_t modelo = ajustes().Cd_ModeloECF;
    const bool semContagem = modelo == ModeloECFBematechMp25Fi || modelo == ModeloECFBematechMP2000FITH
                             || modelo == ModeloItautecECFIF3EII;
    const QString texto = semContagem ? QStringLiteral("Pouco papel, é obrigatório a substituição da bobina.")
                                      : QStringLiteral("Foram Impressas %1 linhas após status de pouco papel, é "
                                                       "obrigatório a substituição da bobina.")
                                            .arg(linhas);
    CaixaMensagem::atual().mostrar(texto, QStringLiteral("Pouco papel"), vbOKOnly, vbExclamation);
    return false;
}

// The printer's clock and counters into the coupon; its clock may be 15
// minutes off the computer's, no more.
bool CupomFiscal::ObterInformacaoImpressora()
{
    return protegido("ObterInformacaoImpressora", [this] {
        ImpressoraFiscal& ecf = mObBOImpressora();
        // The clock is read once, so the issue date, the hour and the difference below come from
        // the same instant.
        const QDateTime relogio = ecf.Dt_HoraImpressora();
        VOCupomFiscal& vo = m_cupom->ObVO();
        vo.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        // The numbers go into the coupon before the clock is checked, so that a refusal is logged
        // with the coupon and printer it belongs to.
        vo.No_CupomFiscal = ecf.No_Cupom();
        vo.No_ContadorCupomFiscal = ecf.No_ContadorCupomFiscal();
        vo.No_Impressora = No_CheckOutECF();
        vo.setDt_Emissao(relogio);
        vo.Hr_Emissao = FormatoBR::data(relogio, QStringLiteral("hh:nn:ss"));
        // The division drops the seconds: 15 minutes 59 seconds are 959 seconds and give 15, which
        // passes, while 960 give 16 and are refused. abs makes it the same whichever clock is
        // ahead.
        const qint64 minutos = std::abs(relogio.secsTo(Relogio::atual().agora())) / 60;
        if (minutos > 15)
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Diferença de %1 minutos entre o horário da impressora e do computador, o "
                                      "fisco permite no máximo 15 minutos.")
                           .arg(FormatoBR::numero(double(minutos), QStringLiteral("###,###,###"))),
                       rotulo("ObterInformacaoImpressora"));
    });
}

void CupomFiscal::prepararRegistroDoCupom()
{
    ImpressoraFiscal& ecf = mObBOImpressora();
    VOCupomFiscal& vo = m_cupom->ObVO();
    // There is a shift at this point, because caixaAceitaVenda has raised an error without one
    // earlier in the same opening.
    BOCaixa& caixa = *Vexo::ObBOCaixa();
    vo.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.setCd_Cliente(Variant(valorDe(texto("Cd_Cliente"))).paraLong());
    vo.Cd_Funcionario = caixa.ObVO().Cd_Funcionario();
    vo.Cd_Caixa = caixa.ObVO().Cd_Caixa;
    // The printer's figures at the opening, stored with the row. The conclusion replaces them, and
    // VerificarCancelamentoNoECF compares the stored ones with the printer when the next coupon is
    // opened.
    vo.Vl_GTotal = ecf.Vl_GTotal();
    vo.Qt_ContReducoes = No_ContadorReducoesECF();
    vo.Dt_Movimento = Dt_MovimentoECF();
    vo.Vl_Cancelamentos = ecf.Vl_Cancelamentos();
    vo.Cd_Cfop = QStringLiteral("N");
    vo.FL_Fechada = QStringLiteral("N");
    VOVendaCartaoPorCupomFiscal& cartao = m_cupom->ObBOVendaCartaoPorCupomFiscal().ObVO();
    cartao.Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
    // An empty card field is stored as 0, through valorDe.
    cartao.Cd_Cartao = Variant(valorDe(texto("Cd_Cartao"))).paraLong();
}

// ---- Cancellation and recovery ----

void CupomFiscal::cmdCancelarVenda_Click()
{
    // The opening lets events run once the button is on; the coupon it
    // holds is not to be cancelled under it.
    if (m_abrindoCupom)
        return;
    const BusyGuard ocupado(*this);
    protegido("cmdCancelarVenda_Click", [this] {
        if (CaixaMensagem::atual().mostrar(QStringLiteral("Tem certeza que deseja cancelar esse cupom?"),
                                           QStringLiteral("Cancelar cupom"), vbYesNo, vbQuestion, vbDefaultButton2)
            != vbYes)
            return;
        // The number is filled when the printer's data is read at the opening, so 0 means there is
        // no coupon to cancel. The cashier is then pointed to the menu that cancels the last sale.
        if (m_cupom->ObVO().No_CupomFiscal > 0) {
            CancelarCupom(true);
            return;
        }
        CaixaMensagem::atual().mostrar(
            QStringLiteral("Nao foi possivel cancelar o cupom porque nao existe cupom fiscal aberto. Para cancelar o "
                           "ultimo cupom escolha: 'opcoes' -> 'cancelar ultima venda'."),
            QStringLiteral("Nao existe cupom aberto"), vbOKOnly, vbCritical);
    });
}

void CupomFiscal::CancelarCupom(bool Ic_CancelarNoECF)
{
    const QString conexao = rotulo("CancelarCupom");
    // Two flags carry the outcome out of the try block: whether there is a transaction to end, and
    // whether to store it. After an error that was just reported, cancelado is still false and the
    // transaction is undone.
    bool iniciada = false;
    bool cancelado = false;
    try {
        cancelado = cancelarCupom(Ic_CancelarNoECF, iniciada);
    } catch (...) {
        tratar("CancelarCupom");
    }
    if (iniciada && cancelado) {
        ajustes().GravarTransacao(conexao);
        ReiniciarCupomFiscal();
        setAndamentoCupom(0);
        // The free screen a new sale starts from, as after a paid coupon.
        campo<QWidget>("cmdReceberVenda").setEnabled(false);
        focar("Tp_Venda");
        m_lista->CarregarMSHLstItens(*m_cupom, ajustes());
    } else if (iniciada) {
        semPropagarFalha([&] { ajustes().CancelarTransacao(conexao); });
    }
    sistema().FecharConexao(conexao);
}

bool CupomFiscal::CancelarultimoCupom()
{
    // The commands get the current state and a function that puts the screen back to a free sale.
    // Like CancelarCupom, it replaces the coupon before the list is loaded again, which leaves the
    // list showing the new one.
    return comandosFiscais().CancelarultimoCupom(m_andamento, [this] {
        ReiniciarCupomFiscal();
        setAndamentoCupom(0);
        focar("Tp_Venda");
        m_lista->CarregarMSHLstItens(*m_cupom, ajustes());
    });
}

// The database side first; the printer cancels only after the removal went
// through, and the commit waits for it. A coupon the database never held
// is still cancelled on the printer.
bool CupomFiscal::cancelarCupom(bool Ic_CancelarNoECF, bool& transacaoIniciada)
{
    const QString conexao = rotulo("CancelarCupom");
    sistema().AbrirConexao(conexao);
    ajustes().IniciarTransacao(conexao);
    // Set right after the transaction begins, so that an exception further down still makes
    // CancelarCupom undo it.
    transacaoIniciada = true;
    ImpressoraFiscal& ecf = mObBOImpressora();
    VOCupomFiscal& vo = m_cupom->ObVO();
    vo.Cd_PessoaUsuaria = ajustes().Cd_PessoaUsuaria;
    // Taken from the printer and not from the screen, so the row looked up is that of the coupon
    // the printer is about to cancel.
    vo.No_CupomFiscal = ecf.No_Cupom();
    bool encontrado = true;
    try {
        m_cupom->ConsultarNoMovimento(ecf.Dt_Movimento());
    } catch (...) {
        if (Erro::atual().numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        encontrado = false;
    }
    if (encontrado) {
        if (vo.Vl_TotSer > Currency() && ajustes().Cd_ModeloECF == ModeloECFBematechMP2000FITH)
            throw Erro(ErroNumero::RegraDeNegocio,
                       QStringLiteral("Não é permitido excluir cupom fiscal de serviços para esse modelo de ECF"),
                       conexao);
        vo.Dt_Movimento = Dt_MovimentoECF();
        vo.Dt_Conclusao = ecf.Dt_HoraImpressora();
        m_cupom->Salvar(false, false);
        if (!m_cupom->Excluir())
            return false;
    }
    // With Ic_CancelarNoECF off, the printer is left alone and the removal from the database is
    // enough for a true.
    return !Ic_CancelarNoECF || ecf.CancelarUltimoCupom();
}

// The day's last coupon of this printer was cancelled on the printer when
// the printer's cancellations grew by its net total and the grand total
// did not move; the database then lets it go too.
void CupomFiscal::VerificarCancelamentoNoECF()
{
    const QString conexao = rotulo("VerificarCancelamentoNoECF");
    BOCupomFiscal ultimo;
    ultimo.setObBOSistema(&sistema());
    try {
        relancarComFonte(Nome, "VerificarCancelamentoNoECF", [&] {
            ConexaoAberta colchete(ajustes(), conexao);
            VOCupomFiscal& vo = ultimo.ObVO();
            vo.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
            vo.No_Impressora = No_CheckOutECF();
            // The new coupon's movement day, which holds its predecessor past
            // midnight too.
            const QDateTime movimento = Data::ehZero(Dt_MovimentoECF()) ? m_cupom->ObVO().Dt_Emissao()
                                                                          : Dt_MovimentoECF();
            try {
                ultimo.ConsultarUltimo(movimento);
            } catch (...) {
                Erro e = Erro::atual();
                // No earlier coupon for the day is an ordinary case, logged without a message.
                // Another error goes on to the outer catch, which closes the connection.
                if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                    throw;
                GravadorDeLogDeErros& gravador = Vexo::gravador();
                gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(".VerificarCancelamentoNoECF"),
                                             QStringLiteral("VerificarCancelamentoNoECF"), false,
                                             gravador.NomeArquivoLog(), false, true);
                return;
            }
            ImpressoraFiscal& ecf = mObBOImpressora();
            const Currency cancelamentos = ecf.Vl_Cancelamentos();
            const Currency grandeTotal = ecf.Vl_GTotal();
            // Suppose the last coupon was stored with cancellations of 100.00, a grand total of
            // 5000.00 and a net of 30.00. If the printer now shows 130.00 and still 5000.00, the
            // growth of 30.00 equals the net, and the coupon is cancelled in the database. Another
            // growth or another grand total changes nothing.
            if (cancelamentos != vo.Vl_Cancelamentos && grandeTotal == vo.Vl_GTotal
                && cancelamentos - vo.Vl_Cancelamentos == vo.Vl_TotalLiquido)
                CancelarUltimoCupomSomenteNoBD(ultimo);
            colchete.fechar();
        });
    } catch (...) {
        semPropagarFalha([&] { sistema().FecharConexao(conexao); });
        throw;
    }
}

bool CupomFiscal::CancelarUltimoCupomSomenteNoBD(BOCupomFiscal& ObBOUltimoCupomFiscal)
{
    return relancarComFonte(Nome, "CancelarUltimoCupomSomenteNoBD", [&] {
        // Number and printer go into the text before the removal, so the entries for start and end
        // name the same coupon and can be matched in the log. The end is logged also when Excluir
        // answered false, so that entry alone does not prove a cancellation.
        const VOCupomFiscal& vo = ObBOUltimoCupomFiscal.ObVO();
        const QString sufixo = QStringLiteral(" cancelamento do último cupom fiscal somente BD - Cupom:%1 - Impressora:%2")
                                   .arg(vo.No_CupomFiscal)
                                   .arg(vo.No_Impressora);
        registrarOperacao(QStringLiteral("Iniciado") + sufixo);
        const QString rotuloDaOperacao = rotulo("CancelarUltimoCupomSomenteNoBD");
        bool cancelado = false;
        {
            ConexaoAberta conexao(ajustes(), rotuloDaOperacao);
            // Stored just when Excluir answers true; without gravar the removal is not kept.
            TransacaoAberta transacao(ajustes(), QStringLiteral("CancelarUltimoCupomSomenteNoBD"));
            cancelado = ObBOUltimoCupomFiscal.Excluir();
            if (cancelado)
                transacao.gravar();
            conexao.fechar();
        }
        registrarOperacao(QStringLiteral("Concluído") + sufixo);
        return cancelado;
    });
}

// The day's operation log, beside the error log.
void CupomFiscal::registrarOperacao(const QString& texto)
{
    Vexo::gravador().GravaLogEMostraErro(0, texto, QLatin1String(Nome), QStringLiteral("CancelarUltimoCupomSomenteNoBD"),
                                         false, Vexo::NomeExecutavel + QStringLiteral("_Operacao.log"), false, true);
}

// ---- Concluding a sale ----

struct CupomFiscal::Conclusao {
    // Counted over the whole conclusion and not per operation: retries used up by one step are
    // missing for the later ones. operacao compares it with its limit.
    uint8_t tentativas = 0;
    bool sucesso = false;
    bool gravadoConcluido = false;  // the row stored as concluded
    bool terminado = false;         // the printer finished the coupon
    bool trocarBobina = false;
    // Set when the printer's total differs from the database's. terminarConclusao starts the
    // cancellation once the buttons are back.
    bool cancelar = false;
};

bool CupomFiscal::IniciarFechamentoCupom()
{
    return protegido("IniciarFechamentoCupom", [this] {
        // Sent once per coupon: a second call returns from the lambda and so still gives true. The
        // flag goes up after the printer took the command, which leaves a failed start open to
        // another try, and state 0 clears it. The first argument is the difference of the totals:
        // 52.00 gross and 50.00 net pass 2.00.
        if (m_andamento == 2 || m_fechamentoIniciado)
            return;
        const VOCupomFiscal& vo = m_cupom->ObVO();
        mObBOImpressora().IniciarFechamentoDeCupom(vo.Vl_Total - vo.Vl_TotalLiquido, Currency());
        m_fechamentoIniciado = true;
    });
}

bool CupomFiscal::ConcluirVenda()
{
    Conclusao c;
    // The conclusion has a fixed frame: menus and buttons off, the work in concluir, the row put
    // right if the work stopped halfway, and the screen restored by terminarConclusao. The guard
    // keeps the screen marked busy for all of it, as the steps let events run.
    const BusyGuard ocupado(*this);
    habilitarMenus(false);
    OcultarBotoes();
    // An error raised while a failure is being handled reaches the caller,
    // with the menus given back.
    const auto devolver = qScopeGuard([this] { habilitarMenus(true); });
    c.sucesso = concluir(c);
    // Just this combination leaves the two sides apart: the database says concluded while the
    // printer did not finish.
    if (c.gravadoConcluido && !c.terminado)
        reabrirRegistroDoCupom();
    terminarConclusao(c);
    return c.sucesso;
}

bool CupomFiscal::concluir(Conclusao& c)
{
    const bool acertada = [this] {
        const int codigo = codigoDaCondicao();
        return codigo >= 20 && codigo <= 29;
    }();
    if (acertada && !conferirPagamento())
        return false;
    // The row is completed, its item sums are computed again and a card sale is authorised, all
    // before the printer is asked to close. Up to there a false leaves the printer's coupon open,
    // and the cashier can conclude again.
    if (!operacao(c, [this] { completarRegistroDoCupom(); }))
        return false;
    if (!operacao(c, [this] {
            ConexaoAberta conexao(ajustes(), rotulo("ConcluirVenda"));
            m_cupom->AtualizarSomaDosItens(TodosItens, false);
            conexao.fechar();
        }))
        return false;
    if (codigoDaCondicao() == Tp_VendaACreditoCartao
        && !CartaoConvenioDaVenda(*this, [&](const std::function<void()>& passo) { return operacao(c, passo); })
                .autorizar())
        return false;
    if (!gravarCupom(c, true))
        return false;
    // From here until c.terminado is set, a false makes ConcluirVenda put the row back to open.
    c.gravadoConcluido = true;
    ImpressoraFiscal& ecf = mObBOImpressora();
    VOCupomFiscal& vo = m_cupom->ObVO();
    // A credit sale has no receipts to start the closing with, so it is started here and the whole
    // net total goes to the printer as one receipt on credit.
    if (!acertada) {
        if (!IniciarFechamentoCupom())
            return false;
        if (!operacao(c, [&] { ecf.LancarRecebimento(QStringLiteral("A CRÉDITO"), vo.Vl_TotalLiquido); }))
            return false;
    }
    Currency subtotal;
    if (!operacao(c, [&] { subtotal = ecf.Vl_SubTotal(); }))
        return false;
    // Compared exactly, to the cent. A difference ends in a cancellation and not in a retry; the
    // connection is closed first because the message waits for the cashier.
    if (subtotal != vo.Vl_TotalLiquido) {
        sistema().FecharConexao(rotulo("ConcluirVenda"));
        const QString padrao = QStringLiteral("###,###,##0.00");
        CaixaMensagem::atual().mostrar(
            QStringLiteral("O valor total do cupom nao confere:\r\rValor banco de dados:%1\rValor impressora:%2\r\ro "
                           "cupom e será cancelado, se o problema persistir solicite orientacao ao suporte técnico.")
                .arg(FormatoBR::numero(vo.Vl_TotalLiquido, padrao), FormatoBR::numero(subtotal, padrao)),
            QStringLiteral("Divergencia no valor total do cupom"), vbOKOnly, vbCritical);
        c.cancelar = true;
        return false;
    }
    // Ends when the printer has finished the coupon, when an operation gives up, or when the
    // cashier declines another try. The answer of the command alone is not trusted: a false is
    // checked against the printer's own state before it is sent again.
    while (!c.terminado) {
        if (!operacao(c, [&] {
                QString texto = textoFinal();
                c.terminado = ecf.TerminarFechamentoDeCupom(texto);
            }))
            return false;
        // Paper running out is raised after the closing the printer took, and
        // after one it did not take as well: short of a True, the printer
        // tells whether it finished the coupon.
        if (!c.terminado && !operacao(c, [&] { c.terminado = !ecf.CupomFiscalEstaAberto(); }))
            return false;
        if (!c.terminado
            && CaixaMensagem::atual().mostrar(QStringLiteral("Impressora nao responde, tente novamente?"),
                                              QStringLiteral("Impressora nao responde"), vbYesNo, vbQuestion,
                                              vbDefaultButton2)
                   != vbYes)
            return false;
    }
    // Read after the printer has finished the coupon, then stored in the coupon's row and in the
    // printer's row. The first is what VerificarCancelamentoNoECF compares at the next opening.
    if (!operacao(c, [&] { vo.Vl_GTotal = ecf.Vl_GTotal(); }) || !gravarCupom(c, false)
        || !operacao(c, [&] {
               ConexaoAberta conexao(ajustes(), rotulo("ConcluirVenda"));
               ObBOECF().AtualizarValorGT(vo.Vl_GTotal);
               conexao.fechar();
           }))
        return false;
    if (!acertada && Ic_ComprovanteVinculadoECF())
        return operacao(c, [&] {
            ecf.ImprimirCopiaDeVendaACredito(
                TextoCupomFiscalACreditoVinculado(*m_cupom, ecf, texto("Vl_LimCredRes")).texto());
        });
    return true;
}

// A conclusion that stopped after storing the row as concluded, the
// printer's coupon still open: the row goes back to open, as the printer
// holds it, and the next conclusion stores it again. A printer that does
// not say so leaves the row as it is.
void CupomFiscal::reabrirRegistroDoCupom()
{
    bool aberto = false;
    semPropagarFalha([&] { aberto = mObBOImpressora().CupomFiscalEstaAberto(); });
    if (!aberto)
        return;
    protegido("ConcluirVenda", [this] {
        ConexaoAberta conexao(ajustes(), rotulo("ConcluirVenda"));
        RetomadaDoCupom::reabrirRegistro(*m_cupom);
        conexao.fechar();
    });
}

// Built anew for each try; a text that fails is reported and the coupon
// closes without it.
QString CupomFiscal::textoFinal()
{
    QString final;
    protegido("TextoFinalDoCupom", [&] {
        final = TextoFinalDoCupom(*m_cupom, mObBOImpressora(), ObBOECF().ObVO(), texto("Vl_LimCredRes")).texto();
    });
    return final;
}

// A settled sale is paid in full before the printer hears of it; the change
// is then recorded.
bool CupomFiscal::conferirPagamento()
{
    const Variant pago(texto("Vl_PagoCupom"));
    // With a net of 50.00, nothing paid stops here with the focus on the receive button, and 40.00
    // paid gives a change of -10.00, refused below. With 50.00 or more the method goes on to
    // GravarTroco and true.
    if (valorDe(pago.paraString()) == 0) {
        CaixaMensagem::atual().mostrar(QStringLiteral("Nao foi lancado recebimento."),
                                       QStringLiteral("Pagamento insuficiente"), vbOKOnly, vbCritical);
        campo<QWidget>("cmdReceberVenda").setEnabled(true);
        campo<QWidget>("cmdTerminarCupom").setEnabled(false);
        campo<QWidget>("cmdReceberVenda").setFocus();
        return false;
    }
    const Variant troco(texto("Vl_TrocoCupom"));
    if (!troco.ehNumerico())
        return false;
    if (troco.paraCurrency() < Currency()) {
        CaixaMensagem::atual().mostrar(QStringLiteral("O valor recebido e menor que o devido"),
                                       QStringLiteral("Pagamento insuficiente"), vbOKOnly, vbCritical);
        campo<QWidget>("cmdReceberVenda").setEnabled(true);
        return false;
    }
    GravarTroco();
    return true;
}

// The conclusion's fields of the coupon, the printer's cancellations and
// clock read now.
void CupomFiscal::completarRegistroDoCupom()
{
    ImpressoraFiscal& ecf = mObBOImpressora();
    VOCupomFiscal& vo = m_cupom->ObVO();
    const BOCaixa& caixa = *Vexo::ObBOCaixa();
    vo.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    vo.Nm_IdCliente = texto("Nm_IdCliente").trimmed();
    vo.Cd_Funcionario = caixa.ObVO().Cd_Funcionario();
    vo.Cd_Caixa = caixa.ObVO().Cd_Caixa;
    vo.Qt_ContReducoes = No_ContadorReducoesECF();
    vo.Dt_Movimento = Dt_MovimentoECF();
    vo.Vl_Cancelamentos = ecf.Vl_Cancelamentos();
    vo.Cd_Cfop = QStringLiteral("-");
    // Says concluded before the printer has closed the coupon. If the printer then does not finish
    // it, reabrirRegistroDoCupom takes the mark back.
    vo.Ic_CupomConcluido = true;
    vo.Dt_Conclusao = ecf.Dt_HoraImpressora();
    // Decides on the invoice: a settled sale has its answer in the condition, and a credit sale
    // takes it from the customer's record. imprimirNotaDaVenda prints just for the value set in
    // the first case, which a customer's record may hold as well.
    switch (vo.Tp_Venda) {
    case Tp_VendaAcertadaComEmissaoNF: vo.Tp_ImpNf = Tp_ImpNfEnumNaVenda; break;
    case Tp_VendaAcertadaSemEmissaoNF: vo.Tp_ImpNf = Tp_ImpNfEnumNao; break;
    default: vo.Tp_ImpNf = m_cupom->ObBOCliente().ObVO().No_TipoEnvioNF; break;
    }
    m_cupom->DefinirFechamentoEVencimento();
    vo.FL_Fechada = QStringLiteral("N");
    vo.Cd_ContaAReceber = 0;
}

// concluir calls it twice: with gerarNota on before the printer closes the coupon, and with it off
// afterwards, when just the grand total is new.
bool CupomFiscal::gravarCupom(Conclusao& c, bool gerarNota)
{
    return operacao(c, [&] {
        ConexaoAberta conexao(ajustes(), rotulo("ConcluirVenda"));
        m_cupom->Salvar(gerarNota, false);
        conexao.fechar();
    });
}

// One operation of the conclusion under its failure policy: true when the
// run goes on (done, or skipped), false when it ends.
template <class F>
bool CupomFiscal::operacao(Conclusao& c, F&& passo)
{
    // Each turn of the loop runs the operation once from its start, so an operation passed in must
    // bear being repeated. Leaving the switch by break leads to the counted retry below; the
    // listed errors have their own answer.
    for (;;) {
        try {
            passo();
            return true;
        } catch (...) {
            const Erro e = Erro::atual();
            const auto registrarFalha = [&](bool mostrar, bool fechar) {
                const VOCupomFiscal& vo = m_cupom->ObVO();
                GravadorDeLogDeErros& gravador = Vexo::gravador();
                gravador.GravaLogEMostraErro(
                    e.numero(), e.descricao(),
                    QStringLiteral("%1CupomFiscal.ConcluirVenda (Cupom:%2 ECF:%3 Tentativa:%4)")
                        .arg(e.fonte(), QString::number(vo.No_CupomFiscal), QString::number(vo.No_Impressora),
                             QString::number(c.tentativas)),
                    QStringLiteral("CupomFiscal.ConcluirVenda"), mostrar, gravador.NomeArquivoLog(), false, fechar);
            };
            // Cast because the case constants lie above the range of a signed 32-bit number, while
            // numero() gives them as negative values.
            switch (uint32_t(e.numero())) {
            case 0x800405EE:
            case 0x800405ED:
                registrarFalha(false, false);
                // Here the cashier decides, and as often as he says yes the operation runs again;
                // these tries do not count in c.tentativas.
                if (CaixaMensagem::atual().mostrar(QStringLiteral("Impressora nao responde, tente novamente?"),
                                                   QStringLiteral("Impressora nao responde"), vbYesNo, vbQuestion,
                                                   vbDefaultButton2)
                    == vbYes)
                    continue;
                return false;
            // These two end the conclusion without a retry. They are logged in either mode, and
            // the message is left out in automatic write-off, where no cashier would answer it.
            case 0x800405F9:
            case 0x800405FC: registrarFalha(!m_baixaAutomatica, true); return false;
            case 0x80040600:
                // The coupon is finished; the roll is changed once the screen is reset.
                c.trocarBobina = true;
                return true;
            // Logged and shown, and then taken as done: the conclusion goes on with the next
            // operation.
            case 0x80042D72: registrarFalha(true, false); return true;
            default: break;
            }
            // tentativas starts at 0 and grows with each retry. Four ordinary failures are logged
            // without a message and tried again; the fifth in the same conclusion is shown and
            // ends it.
            if (c.tentativas >= 4) {
                registrarFalha(true, true);
                return false;
            }
            registrarFalha(false, false);
            ++c.tentativas;
            // A closed connection is opened again under the conclusion's label before the retry.
            // Other errors get a short pause, in which the cause may pass.
            if (e.numero() == ErroNumero::ObjetoFechado)
                sistema().AbrirConexao(rotulo("ConcluirVenda"));
            else
                Relogio::atual().dormir(100);
        }
    }
}

void CupomFiscal::terminarConclusao(Conclusao& c)
{
    semPropagarFalha([this] { sistema().FecharConexao(rotulo("ConcluirVenda")); });
    ExibirBotoes();
    if (c.sucesso) {
        imprimirNotaDaVenda();
        // Has to come before the reset, which empties the payment fields and with them the change.
        // The flag it sets then keeps the updates fired by that reset off the customer display.
        // The invoice above also needs the coupon that the reset replaces.
        manterTrocoNaTela();
        setAndamentoCupom(0);
        ReiniciarCupomFiscal();
        Tp_Venda_Change();
        Tp_NaturezaProduto_Change();
        Relogio::atual().cederInterface();
        habilitarMenus(true);
        MostrarTelaInicialDeVendas();
        if (c.trocarBobina)
            comandosFiscais().TrocarBobina();
    }
    // Goes through the button's handler, so the cashier is still asked to confirm. It runs after
    // the buttons are back and, as the sale did not succeed, on the coupon that failed.
    if (c.cancelar)
        cmdCancelarVenda_Click();
}

// The sale is concluded whatever the print does: its failure is reported
// and the screen goes on to the next sale.
void CupomFiscal::imprimirNotaDaVenda()
{
    if (m_cupom->ObVO().Tp_ImpNf != Tp_ImpNfEnumNaVenda)
        return;
    try {
        BONotaSaida& nota = m_cupom->ObBONotaSaida();
        // The items are read and the connection closed before the question, which may wait as long
        // as the cashier needs to place the paper.
        ConexaoAberta conexao(ajustes(), rotulo("ConcluirVenda"));
        nota.ConsultarItens(TodosItens);
        conexao.fechar();
        if (CaixaMensagem::atual().mostrar(
                QStringLiteral("Confira o posicionamento da nota fiscal na impressora e escolha <Sim> para iniciar a "
                               "impressao ou <Nao> para desistir da impressao."),
                QStringLiteral("Verifica a nota fiscal na impressora"), vbYesNo, vbInformation)
            != vbYes)
            return;
        // Made at the first invoice and kept for the later ones, so a station that prints none
        // does not create it.
        if (!m_ObRLNotaSaida) {
            m_ObRLNotaSaida = RLNotaSaida::criar();
            m_ObRLNotaSaida->setObBOSistema(&sistema());
        }
        m_ObRLNotaSaida->ImprimirNotaDestinadaCliente(nota);
    } catch (...) {
        tratar("ConcluirVenda");
    }
}

void CupomFiscal::OcultarBotoes()
{
    for (const char* botao : BotoesDosPassos)
        campo<QWidget>(botao).hide();
    // Lets the screen repaint, so the buttons are really gone before the long work with the
    // printer begins. ExibirBotoes does the same on the way back.
    Relogio::atual().cederInterface();
}

void CupomFiscal::ExibirBotoes()
{
    for (const char* botao : BotoesDosPassos)
        campo<QWidget>(botao).show();
    Relogio::atual().cederInterface();
}

void CupomFiscal::habilitarMenus(bool habilitados)
{
    if (m_menus.habilitarOpcoesEJanelas)
        m_menus.habilitarOpcoesEJanelas(habilitados);
}

// ---- The item step ----

bool CupomFiscal::VenderItem()
{
    return m_venda->VenderItem();
}

bool CupomFiscal::Concluir(int passo)
{
    return m_venda->Concluir(passo);
}

void CupomFiscal::HabilitarVendaDeItem(bool venderJa)
{
    m_venda->HabilitarVendaDeItem(venderJa);
}

void CupomFiscal::CancelarItem(uint8_t No_Item, bool Ic_CancelarNoECF)
{
    m_cancelamento->CancelarItem(No_Item, Ic_CancelarNoECF);
}

bool CupomFiscal::BaixaRapidaVenda(uint8_t pCd_Bomba, int32_t pCd_Abastecimento, int32_t pTp_Venda, int32_t pNo_Km,
                                   const QString& pCd_Veiculo, int32_t pCd_Cliente, int32_t pCd_TipoRecebimento,
                                   const QString& pCd_Cmc7Rec, const QString& pNm_IdDocumentoRec,
                                   const QDateTime& pDt_Recebimento)
{
    return m_baixa->BaixaRapidaVenda(pCd_Bomba, pCd_Abastecimento, pTp_Venda, pNo_Km, pCd_Veiculo, pCd_Cliente,
                                     pCd_TipoRecebimento, pCd_Cmc7Rec, pNm_IdDocumentoRec, pDt_Recebimento);
}

bool CupomFiscal::BaixaAutomaticaVenda(db::Recordset& adoRsABaixaAutomatica)
{
    return m_baixa->BaixaAutomaticaVenda(adoRsABaixaAutomatica);
}

void CupomFiscal::LimparItem()
{
    m_entrada->LimparItem();
}

void CupomFiscal::Tp_NaturezaProduto_Change()
{
    m_entrada->Tp_NaturezaProduto_Change();
}

void CupomFiscal::LimparMSHLstItens()
{
    protegido("LimparMSHLstItens", [this] { m_lista->LimparMSHLstItens(); });
}

void CupomFiscal::AtualizarMSHLstItens(const VOItemCupomFiscal& item, const QString& Nm_Produto,
                                       const QString& Cd_Unidade)
{
    protegido("AtualizarMSHLstItens", [&] {
        m_lista->AtualizarMSHLstItens(*m_cupom, ajustes(), Nm_Produto, item.Qt_Unidade, item.Vl_UnitVenda, item.No_Item,
                                      Cd_Unidade, item.Cd_Produto(), item.Vl_UnitTabela);
    });
}

void CupomFiscal::AtualizarMSHLstItens()
{
    // The click on the grid uses this form: the same call to the list with an empty name, item 0
    // and zero amounts, so no item's data is passed in.
    protegido("AtualizarMSHLstItens", [&] {
        m_lista->AtualizarMSHLstItens(*m_cupom, ajustes(), QString(), 0, Currency(), 0, QString(), 0, Currency());
    });
}

void CupomFiscal::escolherAbastecimentos()
{
    // Lets the cashier pick fuellings in a modal window and sells them. Nothing is sold when the
    // window cannot load. Its timer runs just while the window is open: it is started after Load
    // and stopped before the choice is read.
    Abastecimentos picker;
    if (!picker.Load())
        return;
    picker.TimerAbastecimentos().setEnabled(true);
    picker.MostrarModal();
    picker.TimerAbastecimentos().setEnabled(false);
    // Taken before Unload, while the window still holds its answer. A window closed without a
    // choice gives an empty list, which is passed on as such.
    const QStringList codigos = picker.Retorno().value_or(QStringList());
    picker.Unload();
    m_venda->VenderCombustivel(codigos, true);
}
