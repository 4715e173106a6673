#include "NotaEntrada.h"

#include "BOEmpresaUsuaria.h"
#include "BOFornecedor.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FacadeForm.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "LoadCombo.h"
#include "MainWindowEditing.h"
#include "MaskEdBox.h"
#include "ModuleVarnelo.h"
#include "OptionButton.h"
#include "Recordset.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "Twips.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

const char* const Nome = "NotaEntrada";
const char* const Framework = "EdicaoDeFormularios";
constexpr int32_t Inclusao = 1, Alteracao = 2, Consulta = 3, Exclusao = 4;
constexpr int Compra = 10;

constexpr int Largura = 11040, Altura = 7950;
constexpr int TopoDasGuias = 2160;
constexpr int Esquerda = 2050, Direita = 7350;
constexpr int AlturaDoCampo = 315;

const QString PadraoDoValor = QStringLiteral("###,###,##0.00");

BOSistema& sistema()
{
    return EditingContext::ObBOSistema();
}

QString empresaAtual()
{
    return QString::number(sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
}

QDateTime hoje()
{
    return Data::civil(Relogio::atual().agora().date());
}

void adicionar(ComboBox& lista, const char* texto, int itemData)
{
    lista.AddItem(QString::fromUtf8(texto));
    lista.setItemData(lista.NewIndex(), itemData);
}

// A Tab key for the control that has the focus when it comes.
void enviarTab(QWidget& campo)
{
    QWidget* foco = QApplication::focusWidget();
    QCoreApplication::postEvent(foco ? foco : &campo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

// A header label, its text ending at the control's left.
// The label takes the tab index before its control's, as the focus walk
// counts every index.
DefinicaoControle rotulo(const char* nome, const char* texto, int esquerdaDoCampo, int topo, int tabIndex,
                         const char* dentro = nullptr)
{
    return {nome,  TipoControle::Label, QString::fromUtf8(texto), tabIndex, {esquerdaDoCampo - 1860, topo + 45, 1800, 255},
            {},    0,                   dentro};
}

// The rows of page "&Geral": label, control and tab index of each column.
struct Coluna {
    const char* legenda;
    const char* campo;
    int tabIndex;
    int maxLength;
};
struct LinhaDaPagina {
    Coluna esquerda;
    Coluna direita;
};
const LinhaDaPagina LinhasDaPagina[] = {
    {{"Desconto Geral", "Vl_DescontoGeral", 17, 14}, {"Acréscimo Geral", "Vl_AcrescimoGeral", 19, 14}},
    {{"Base de Cálc.ICMS", "Vl_BasCalIcms", 21, 14}, {"ICMS", "Vl_Icms", 23, 14}},
    {{"Base de Cálc.ICMS ST", "Vl_BasCalIcmsST", 25, 14}, {"ICMS ST", "Vl_IcmsST", 27, 14}},
    {{"Total dos Produtos", "Vl_TotProd", 29, 14}, {"Frete NF", "Vl_Frete", 31, 14}},
    {{"Seguro", "Vl_Seguro", 33, 14}, {"Despesas Acessórias", "Vl_OutrasDespesas", 35, 14}},
    {{"IPI", "Vl_IPI", 37, 14}, {"Total da Nota", "Vl_Total", 39, 14}},
};

const struct {
    const char* texto;
    int itemData;
} Operacoes[] = {{"ESCOLHA ->", 0},
                 {"COMPRA P/COMERCIALIZAÇÃO", 10},
                 {"COMPRA P/CONSUMO", 40},
                 {"BONIFICAÇÃO DOAÇÃO OU BRINDE", 20},
                 {"MERC.P/DEMONSTRAÇÃO", 32},
                 {"MATERIAL P/ PROMOÇÃO VENDA", 90}},
  Fretes[] = {{"ESCOLHA ->", 0}, {"CIF (FRETE PAGO PELO FORNECEDOR)", 1}, {"FOB (FRETE PAGO PELO COMPRADOR)", 2}};

constexpr int TopoDaLinha(int linha)
{
    return 150 + linha * 350;
}

// The amount rounded to cents, half to even.
int64_t emCentavos(const Currency& valor)
{
    const int64_t unidades = valor.unidades();
    int64_t centavos = unidades / 100;
    const int64_t resto = unidades % 100;
    if (std::abs(resto) > 50 || (std::abs(resto) == 50 && centavos % 2 != 0))
        centavos += unidades < 0 ? -1 : 1;
    return centavos;
}

}  // namespace

NotaEntrada::NotaEntrada(QWidget* pai) : EditingScreen(pai)
{
    setObjectName(QLatin1String(Nome));
    construirCabecalho();
    auto* guias = new TabbedPages(*this, QStringLiteral("SSTab1"),
                                  QRect(60, TopoDasGuias, Largura - 120, Altura - TopoDasGuias - 600),
                                  TabbedPages::numeradas({QStringLiteral("&Geral"), QStringLiteral("C&ontas a Pagar"),
                                                          QStringLiteral("&Itens"), QStringLiteral("&Descargas")}));
    guias->tabBar()->setObjectName(QStringLiteral("SSTab1Abas"));
    guias->tabBar()->setProperty("TabIndex", 16);
    construirGeral();
    guias->nomearComoArranjo(QStringLiteral("PictureTab"));
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    ligarEventos();
    definirTamanhoTwips(Largura, Altura);
    definirTitulo(QStringLiteral("Nota de Entrada"));
    definirObjetoDeNegocio(m_nota);
}

NotaEntrada::~NotaEntrada() = default;

void NotaEntrada::construirCabecalho()
{
    using T = TipoControle;
    const QString chave = QStringLiteral("PKI");
    const QString relacao = QStringLiteral("Relacionamento");
    construirControles({
        rotulo("Label1", "Modelo e Série", Esquerda, 350, 0),
        {"Cd_TipoNF", T::ComboBox, {}, 1, {Esquerda, 350, 3500, AlturaDoCampo}, chave},
        rotulo("Label2", "Nº Nota Fiscal", Esquerda, 700, 2),
        {"No_Nota", T::TextBox, {}, 3, {Esquerda, 700, 900, AlturaDoCampo}, chave, 6},
        rotulo("Label3", "Fornecedor", Esquerda, 1050, 4),
        {"Cd_Fornecedor", T::TextBox, {}, 5, {Esquerda, 1050, 900, AlturaDoCampo}, chave, 6},
        {"cmdBuscarDadosPersistidos", T::CommandButton, {}, 6, {3000, 1020, 375, 375}},
        {"Nm_Fornecedor", T::TextBox, {}, 7, {3420, 1050, 4100, AlturaDoCampo}, relacao},
        rotulo("Label4", "Data Emissão", Esquerda, 1400, 8),
        {"Dt_Emissao", T::DTPicker, {}, 9, {Esquerda, 1400, 1500, AlturaDoCampo}},
        rotulo("Label5", "Data Saída", Direita, 1400, 10),
        {"Dt_Saida", T::DTPicker, {}, 11, {Direita, 1400, 1500, AlturaDoCampo}},
        rotulo("Label6", "Data Entrega", Esquerda, 1750, 12),
        {"Dt_Entrega", T::DTPicker, {}, 13, {Esquerda, 1750, 1500, AlturaDoCampo}},
        rotulo("Label7", "CFOP", Direita, 1750, 14),
        {"Cd_Cfop", T::TextBox, {}, 15, {Direita, 1750, 900, AlturaDoCampo}, relacao},
        // Bound to the record, never shown; past the last shown control.
        {"Ic_Concluido", T::OptionButton, {}, 55, {0, 0, 15, 15}},
        {"No_Entrada", T::TextBox, {}, 56, {0, 0, 15, 15}},
        {"No_TipoEntrada", T::TextBox, {}, 57, {0, 0, 15, 15}},
    });
    for (const char* nome : {"Ic_Concluido", "No_Entrada", "No_TipoEntrada"})
        controle<QWidget>(nome)->setVisible(false);
    auto* buscar = controle<QPushButton>("cmdBuscarDadosPersistidos");
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buscar->setToolTip(QStringLiteral("Buscar registro em banco de dados"));
    for (const char* nome : {"Nm_Fornecedor", "Cd_Cfop"}) {
        ScreenControls::setLocked(&texto(nome), true);
        ScreenControls::setTabStop(&texto(nome), false);
    }
    for (const char* nome : {"Dt_Emissao", "Dt_Saida", "Dt_Entrega"})
        data(nome).setCustomFormat(QStringLiteral("dd/MM/yyyy"));
}

void NotaEntrada::construirGeral()
{
    using T = TipoControle;
    const char* const pagina = "PictureTab0";
    int linha = 0;
    for (const LinhaDaPagina& l : LinhasDaPagina) {
        const int topo = TopoDaLinha(linha++);
        for (const auto& [c, esquerda] : {std::pair{l.esquerda, Esquerda}, std::pair{l.direita, Direita}}) {
            const QByteArray nomeDoRotulo = QByteArray("lbl") + c.campo;
            // The tab bar holds 16, before the first value.
            const int indiceDoRotulo = c.tabIndex == 17 ? -1 : c.tabIndex - 1;
            construirControles({rotulo(nomeDoRotulo.constData(), c.legenda, esquerda, topo, indiceDoRotulo, pagina),
                                {c.campo, T::TextBox, {}, c.tabIndex, {esquerda, topo, 1500, AlturaDoCampo}, {},
                                 c.maxLength, pagina}});
            m_valores.insert(controle<QWidget>(c.campo));
            texto(c.campo).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    construirControles({
        rotulo("lblCd_Operacao", "Operação", Esquerda, TopoDaLinha(6), 40, pagina),
        {"Cd_Operacao", T::ComboBox, {}, 41, {Esquerda, TopoDaLinha(6), 3300, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblNo_TipoFrete", "Frete", Direita, TopoDaLinha(6), 42, pagina),
        {"No_TipoFrete", T::ComboBox, {}, 43, {Direita, TopoDaLinha(6), 3450, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblNo_ConhFrete", "Nº CTRC", Esquerda, TopoDaLinha(7), 44, pagina),
        {"No_ConhFrete", T::TextBox, {}, 45, {Esquerda, TopoDaLinha(7), 1500, AlturaDoCampo}, {}, 6, pagina},
        rotulo("lblVl_FreteCTRC", "Valor Frete CTRC", Direita, TopoDaLinha(7), 46, pagina),
        {"Vl_FreteCTRC", T::TextBox, {}, 47, {Direita, TopoDaLinha(7), 1500, AlturaDoCampo}, {}, 6, pagina},
        rotulo("lblCd_Veiculo1", "Veículo 1", Esquerda, TopoDaLinha(8), 48, pagina),
        {"Cd_Veiculo1", T::MaskEdBox, {}, 49, {Esquerda, TopoDaLinha(8), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblCd_Veiculo2", "Veículo 2", Direita, TopoDaLinha(8), 50, pagina),
        {"Cd_Veiculo2", T::MaskEdBox, {}, 51, {Direita, TopoDaLinha(8), 1500, AlturaDoCampo}, {}, 0, pagina},
        rotulo("lblCd_ForFrete", "Transportador", Esquerda, TopoDaLinha(9), 52, pagina),
        {"Cd_ForFrete", T::TextBox, {}, 53, {Esquerda, TopoDaLinha(9), 900, AlturaDoCampo}, {}, 6, pagina},
        {"Nm_Pessoa", T::TextBox, {}, 54, {Esquerda + 960, TopoDaLinha(9), 4500, AlturaDoCampo},
         QStringLiteral("Relacionamento"), 0, pagina},
    });
    m_valores.insert(controle<QWidget>("Vl_FreteCTRC"));
    texto("Vl_FreteCTRC").setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ScreenControls::setLocked(&texto("Nm_Pessoa"), true);
    ScreenControls::setTabStop(&texto("Nm_Pessoa"), false);
    for (const char* nome : {"Cd_Veiculo1", "Cd_Veiculo2"})
        controle<MaskEdBox>(nome)->setMask(QStringLiteral("?\?\?-9999"));
    for (const auto& o : Operacoes)
        adicionar(lista("Cd_Operacao"), o.texto, o.itemData);
    for (const auto& f : Fretes)
        adicionar(lista("No_TipoFrete"), f.texto, f.itemData);
}

void NotaEntrada::ligarEventos()
{
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &NotaEntrada::cmdBuscarDadosPersistidos_Click);
    connect(&texto("Cd_Fornecedor"), &QLineEdit::textChanged, this, &NotaEntrada::Cd_Fornecedor_Change);
    connect(&texto("Cd_ForFrete"), &QLineEdit::textChanged, this, &NotaEntrada::Cd_ForFrete_Change);
    connect(&SSTab1(), &TabbedPages::currentChanged, this, [this, anterior = 0](int atual) mutable {
        SSTab1_Click(std::exchange(anterior, atual));
    });
    for (QWidget* w : Controles())
        if (ScreenControls::tabIndex(w))
            w->installEventFilter(this);
}

// ---- load ----

bool NotaEntrada::Form_Load()
{
    semPropagarFalha([&] { m_nota.setObBOSistema(&sistema()); });
    if (!iniciarEdicao(DireitosDeEdicao::doUsuario("FlMNotaEntrada_C", "FlMNotaEntrada_I", "FlMNotaEntrada_A",
                                                   "FlMNotaEntrada_E")))
        return false;
    for (const char* nome : {"Dt_Emissao", "Dt_Saida", "Dt_Entrega"})
        semPropagarFalha([&] { data(nome).setValue(hoje()); });
    semPropagarFalha([&] { carregarListas(); });
    for (const char* nome : {"Cd_Operacao", "No_TipoFrete"})
        semPropagarFalha([&] { lista(nome).setListIndex(0); });
    habilitarGuias(false);
    FacadeForm::LimparFormulario(*this);
    return true;
}

void NotaEntrada::carregarListas()
{
    ComboBox& tipos = lista("Cd_TipoNF");
    LoadCombo::CarregaComboBox(sistema().ObVO(), EditingContext::gravador(), tipos, QString());
    if (tipos.ListCount() > 0)
        tipos.setListIndex(0);
}

void NotaEntrada::resizeEvent(QResizeEvent* e)
{
    EditingScreen::resizeEvent(e);
    Form_Resize();
}

// In twips: the tabs reach 600 above the window's bottom, each page 280
// above the tabs' bottom; a window too small for that keeps the sizes.
void NotaEntrada::Form_Resize()
{
    TabbedPages* guias = findChild<TabbedPages*>(QStringLiteral("SSTab1"));
    if (!guias)
        return;
    const int altura = height() * Twips::PorPixel - guias->y() * Twips::PorPixel - 600;
    if (altura <= 0)
        return;
    guias->resize(guias->width(), Twips::pixels(altura));
}

// ---- state ----

void NotaEntrada::mObcihGerenciamentoFormulario_MudouAndamento()
{
    HandlerFailure::guardar(
        Nome, "mObcihGerenciamentoFormulario_MudouAndamento",
        [&] {
            EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
            ComboBox& tipo = lista("Cd_TipoNF");
            if (tipo.isVisible() && tipo.isEnabled())
                tipo.setFocus(Qt::OtherFocusReason);
            const int32_t estado = andamento();
            if (estado == 0)
                Relogio::atual().cederInterface();
            habilitarGuias(estado != 0);
        },
        {false, true});
}

// Disabled tabs leave page 0 shown: the tab bar would move off each tab
// as it is disabled.
void NotaEntrada::habilitarGuias(bool habilitadas)
{
    TabbedPages& guias = SSTab1();
    for (int i = 0; i < guias.count(); ++i)
        guias.setTabEnabled(i, habilitadas);
    if (!habilitadas)
        guias.setCurrentIndex(0);
}

int32_t NotaEntrada::andamento() const
{
    const cihGerenciamentoFormulario* estado = ObcihGerenciamentoFormulario();
    return estado ? estado->No_Andamento() : 0;
}

// Only the chosen page's controls are enabled; the page's first control
// takes the focus.
void NotaEntrada::SSTab1_Click(int anterior)
{
    HandlerFailure::guardar(
        Nome, "SSTab1_Click",
        [&] {
            Relogio::atual().cederInterface();
            TabbedPages& guias = SSTab1();
            const int atual = guias.currentIndex();
            if (atual == anterior)
                return;
            for (int i = 0; i < guias.count(); ++i)
                guias.pagina(i).setEnabled(i == atual && guias.isTabEnabled(i));
            if (atual == 0) {
                TextBox& desconto = texto("Vl_DescontoGeral");
                if (desconto.isEnabled() && desconto.isVisible())
                    desconto.setFocus(Qt::OtherFocusReason);
            } else if (guias.pagina(atual).isEnabled()) {
                guias.pagina(atual).setFocus(Qt::OtherFocusReason);
            }
        },
        {false, true});
}

// ---- search ----

void NotaEntrada::cmdBuscarDadosPersistidos_Click()
{
    const BusyGuard ocupado(*this);
    HandlerFailure::guardar(Framework, "cmdBuscarDadosPersistidos_Click", [&] { buscar(); });
}

void NotaEntrada::buscar()
{
    FacadeForm::BuscarDadosPersistidos(*this, m_nota, false);
    const int32_t estado = andamento();
    const int tipoDeEntrada = static_cast<int>(TextoNumerico::numeroInicial(texto("No_TipoEntrada").Text()));
    if (tipoDeEntrada != 0 && estado != Inclusao) {
        if (tipoDeEntrada != Compra && m_nota.ObVO().No_Nota != 0) {
            CaixaMensagem::atual().mostrar(
                QStringLiteral("Essa nota de entrada não é a uma compra, essa operação será cancelada."),
                ModuleVarnelo::TituloAplicacao, vbOKOnly, vbCritical);
            if (MainWindowEditing* edicao = EditingContext::edicao())
                edicao->ProcessaOpcaoDeEdicao(QStringLiteral("Cancelar"));
            return;
        }
    }
    if (tipoDeEntrada == 0 || estado == Inclusao)
        texto("No_TipoEntrada").setText(QString::number(Compra));
    if (estado == Inclusao && m_nota.ObVO().No_Entrada != 0) {
        continuarEmConsulta(QStringLiteral("Já existe registro dessa nota fiscal no banco de dados, não é permitdo "
                                           "inclusão, o sistema vai continuar com consulta."));
        return;
    }
    if ((estado == Exclusao || estado == Alteracao) && FeitoLMCNaDataDeEntregaDessaNota()
        && NotaEntradaTemCombustivel())
        continuarEmConsulta(QStringLiteral("Foi feito LMC para essa nota, não é permitido alterá-la ou excluí-la, o "
                                           "sistema vai continuar com consulta."));
}

void NotaEntrada::continuarEmConsulta(const QString& texto)
{
    CaixaMensagem::atual().mostrar(texto, QStringLiteral("Registro existente"), vbOKOnly, vbInformation);
    ObcihGerenciamentoFormulario()->setNo_Andamento(Consulta);
    setNo_AndamentoParaConcluirEReiniciar(Consulta);
    buscar();
}

bool NotaEntrada::FeitoLMCNaDataDeEntregaDessaNota()
{
    ConexaoAberta conexao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".FeitoLMCNaDataDeEntregaDessaNota"));
    BOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria();
    empresa.Consultar(false);
    const QDateTime ultimo = empresa.ObterDataUltimoLmc();
    conexao.fechar();
    return ultimo.isValid() && data("Dt_Entrega").Value().date() < ultimo.date();
}

bool NotaEntrada::NotaEntradaTemCombustivel()
{
    ConexaoAberta conexao(sistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".NotaEntradaTemCombustivel"));
    db::Recordset itens = m_nota.ItensRs();
    bool combustivel = false;
    for (; !itens.Eof(); itens.MoveNext())
        combustivel = combustivel || itens.valor(QStringLiteral("Fl_VendBomba")).paraLong() != 0;
    itens.Close();
    conexao.fechar();
    return combustivel;
}

// ---- conclusion and warning ----

void NotaEntrada::Concluir()
{
    try {
        controle<OptionButton>("Ic_Concluido")->setValue(true);
        texto("No_TipoEntrada").setText(QString::number(Compra));
        FacadeForm::ConcluirForm(*this, m_nota, *ObcihGerenciamentoFormulario(), true, false);
    } catch (...) {
        ErroEdicao::relancarDoConcluir(Erro::atual(), Nome);
    }
}

// The total agreeing only with the sum that leaves the ICMS ST out.
QString NotaEntrada::Avisos()
{
    try {
        const VONotaEntrada& vo = m_nota.ObVO();
        const Currency encargos = vo.Vl_TotProd + vo.Vl_IcmsST + vo.Vl_Frete + vo.Vl_Seguro + vo.Vl_OutrasDespesas
                                  + vo.Vl_IPI;
        const Currency ajuste = vo.Vl_AcrescimoGeral - vo.Vl_DescontoGeral;
        const auto fora = [](const Currency& diferenca) { return std::abs(emCentavos(diferenca)) > 2; };
        const bool semDesconto = fora(encargos - vo.Vl_Total);
        const bool comDesconto = fora(encargos + ajuste - vo.Vl_Total);
        const bool semST = fora(encargos + ajuste - vo.Vl_IcmsST - vo.Vl_Total);
        if (!semDesconto || !comDesconto || semST)
            return {};
        const Currency zero;
        QString nomes;
        const std::pair<const Currency*, const char*> parcelas[] = {
            {&vo.Vl_TotProd, "'Total de produtos'"}, {&vo.Vl_IcmsST, " + 'Valor Icms ST'"},
            {&vo.Vl_Frete, " + 'Valor Frete'"},      {&vo.Vl_Seguro, " + 'Valor Seguro'"},
            {&vo.Vl_OutrasDespesas, " + 'Outras despesas'"}, {&vo.Vl_IPI, " + 'valor IPI'"}};
        for (const auto& [valor, nome] : parcelas)
            if (*valor > zero)
                nomes += QLatin1String(nome);
        return QStringLiteral("01) Os valores informados na NF estão inconsistentes, o soma de ") + nomes
               + QStringLiteral(" totaliza: ") + FormatoBR::numero(encargos, PadraoDoValor)
               + QStringLiteral(", esse valor é diferente do valor total da nota: ")
               + FormatoBR::numero(vo.Vl_Total, PadraoDoValor);
    } catch (...) {
        Erro e = Erro::atual();
        e.setFonte(e.descricao());
        throw e;
    }
}

// ---- keys ----

void NotaEntrada::teclaDaTela(int& KeyAscii)
{
    QWidget* foco = QApplication::focusWidget();
    if (!foco || KeyAscii == 0)
        return;
    const QString nome = foco->objectName();
    if (nome == QLatin1String("Cd_Fornecedor") || nome == QLatin1String("Cd_ForFrete"))
        codigoKeyPress(*static_cast<TextBox*>(foco), KeyAscii);
    else if (nome == QLatin1String("No_Nota"))
        No_Nota_KeyPress(KeyAscii);
}

// "?": the company's suppliers searched, the code chosen put in the box.
void NotaEntrada::codigoKeyPress(TextBox& campo, int& KeyAscii)
{
    if (KeyAscii != '?')
        return;
    KeyAscii = 0;
    const QByteArray rotina = campo.objectName().toLatin1() + "_KeyPress";
    HandlerFailure::guardar(
        Nome, rotina.constData(),
        [&] {
            campo.setText(QString());
            const QString codigo = escolhaNaBuscaDaTela(*this, QStringLiteral("Fornecedor"),
                                                        QStringLiteral("Fornecedor.Cd_PessoaUsuaria = ") + empresaAtual())
                                       .value(0);
            campo.setFocus();
            campo.setText(codigo);
            if (!codigo.isEmpty())
                enviarTab(campo);
        },
        {false, true});
}

// "?": the company's invoices searched; the one chosen is fetched.
void NotaEntrada::No_Nota_KeyPress(int& KeyAscii)
{
    if (KeyAscii != '?')
        return;
    KeyAscii = 0;
    HandlerFailure::guardar(
        Nome, "No_Nota_KeyPress",
        [&] {
            TextBox& numero = texto("No_Nota");
            numero.setText(QString());
            const QStringList escolha = escolhaNaBuscaDaTela(
                *this, QStringLiteral("NotaEntrada"), QStringLiteral("NotaEntrada.Cd_PessoaUsuaria = ") + empresaAtual());
            numero.setFocus();
            if (escolha.isEmpty())
                return;
            ComboBox& tipos = lista("Cd_TipoNF");
            const int tipo = escolha.value(0).toInt();
            for (int i = 0; i < tipos.ListCount(); ++i)
                if (tipos.ItemData(i) == tipo)
                    tipos.setListIndex(i);
            numero.setText(escolha.value(1));
            texto("Cd_Fornecedor").setText(escolha.value(2));
            if (numero.Text().isEmpty())
                return;
            cmdBuscarDadosPersistidos_Click();
            if (andamento() == Alteracao)
                enviarTab(numero);
        },
        {false, true});
}

// ---- supplier and carrier ----

void NotaEntrada::Cd_Fornecedor_Change()
{
    mostrarNome("Cd_Fornecedor", "Nm_Fornecedor", &VONotaEntrada::setCd_Fornecedor, &BONotaEntrada::ObBOFornecedor);
}

void NotaEntrada::Cd_ForFrete_Change()
{
    mostrarNome("Cd_ForFrete", "Nm_Pessoa", &VONotaEntrada::setCd_ForFrete, &BONotaEntrada::ObBOForFrete);
}

// The typed code into the record (0 for no number) and the name of the
// supplier it names beside it; a failure leaves the name empty.
void NotaEntrada::mostrarNome(const char* codigo, const char* nome, void (VONotaEntrada::*definir)(int32_t),
                              BOFornecedor& (BONotaEntrada::*pessoa)() const)
{
    try {
        (m_nota.ObVO().*definir)(
            static_cast<int32_t>(std::nearbyint(TextoNumerico::numeroInicial(texto(codigo).Text()))));
        texto(nome).setText((m_nota.*pessoa)().ObVO().Nm_Pessoa);
    } catch (...) {
        texto(nome).setText(QString());
    }
}

// ---- type, dates and values ----

void NotaEntrada::Cd_TipoNF_GotFocus()
{
    ComboBox& tipos = lista("Cd_TipoNF");
    if (tipos.ListIndex() == 0 && tipos.ListCount() == 2)
        tipos.setListIndex(1);
}

// In an inclusion the exit and delivery dates still holding today follow
// the issue date.
void NotaEntrada::Dt_Emissao_LostFocus()
{
    if (andamento() != Inclusao)
        return;
    const QDateTime emissao = data("Dt_Emissao").Value();
    for (const char* nome : {"Dt_Saida", "Dt_Entrega"})
        if (data(nome).Value().date() == hoje().date())
            data(nome).setValue(emissao);
}

void NotaEntrada::valorAoEntrar(TextBox& campo)
{
    double valor = 0;
    if (FormatoBR::lerNumero(campo.Text(), valor) && valor == 0)
        campo.setText(QString());
    if (campo.objectName() == QLatin1String("Vl_DescontoGeral") && andamento() == 0) {
        Relogio::atual().cederInterface();
        lista("Cd_TipoNF").setFocus(Qt::OtherFocusReason);
    }
}

void NotaEntrada::valorAoSair(TextBox& campo)
{
    double valor = 0;
    if (!FormatoBR::lerNumero(campo.Text(), valor))
        valor = 0;
    campo.setText(FormatoBR::numero(valor, PadraoDoValor));
}

bool NotaEntrada::eventFilter(QObject* alvo, QEvent* evento)
{
    const bool entrou = evento->type() == QEvent::FocusIn;
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || (!entrou && evento->type() != QEvent::FocusOut))
        return EditingScreen::eventFilter(alvo, evento);
    const bool resultado = EditingScreen::eventFilter(alvo, evento);
    const QString nome = w->objectName();
    if (m_valores.contains(w)) {
        auto* campo = static_cast<TextBox*>(w);
        if (entrou)
            HandlerFailure::guardar(Nome, "Vl_DescontoGeral_GotFocus", [&] { valorAoEntrar(*campo); },
                                    {false, true});
        else
            valorAoSair(*campo);
    } else if (entrou && nome == QLatin1String("Cd_TipoNF")) {
        Cd_TipoNF_GotFocus();
    } else if (!entrou && nome == QLatin1String("Dt_Emissao")) {
        Dt_Emissao_LostFocus();
    }
    return resultado;
}

TextBox& NotaEntrada::texto(const char* nome) const { return *controle<TextBox>(nome); }
ComboBox& NotaEntrada::lista(const char* nome) const { return *controle<ComboBox>(nome); }
DTPicker& NotaEntrada::data(const char* nome) const { return *controle<DTPicker>(nome); }
TabbedPages& NotaEntrada::SSTab1() const { return *findChild<TabbedPages*>(QStringLiteral("SSTab1")); }
