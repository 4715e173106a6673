/*
 * Runs the main window of a point of sale: it builds the menus from a table, hosts the child
 * windows in an MDI area and turns menu clicks into dialogs, reports, exports and fiscal printer
 * commands. The constructor builds the widgets, while Load, which does its work once, reads
 * settings, upgrades the database and adapts the menus to the company. Printer and card commands
 * pass through CarregarCupomFiscal, because the sale screen owns the driver and the command object
 * they use. Settings, company, user and shift come from the shared Vexo objects, which must exist
 * before the window is constructed. Errors in click handlers end at the Vexo logger, either
 * through protegido or in a catch block that calls registrar.
 */
#include "Principal.h"

#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOECF.h"
#include "BOEmpresaUsuaria.h"
#include "Bombas.h"
#include "BOModuloTexto.h"
#include "BOReducaoZ.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "Andamento.h"
#include "BPExportacaoProdutos.h"
#include "BPExportarEstoque.h"
#include "BPExportarMovimentoECF.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "ComandosFiscais.h"
#include "ConexaoAberta.h"
#include "BarraDeStatus.h"
#include "ConfiguracoesAparencia.h"
#include "ConfiguracoesConsultaDeCheque.h"
#include "ConfiguracoesECF.h"
#include "ConfiguracoesImpressoraDoc.h"
#include "ConfiguracoesImpressoraNF.h"
#include "ConfiguracoesLeitoraCMC7.h"
#include "ConfiguracoesTecBan.h"
#include "ConfiguracoesTEF.h"
#include "Connection.h"
#include "ConsultaCheque.h"
#include "ConsultaPreco.h"
#include "CupomFiscal.h"
#include "DTPicker.h"
#include "Data.h"
#include "DialogosComuns.h"
#include "Erro.h"
#include "FrmRTTF.h"
#include "InclusaoRapidaDeCliente.h"
#include "FormatoBR.h"
#include "Formulario.h"
#include "FormularioDialogo.h"
#include "GravadorDeLogDeErros.h"
#include "JanelasFilhas.h"
#include "ModuloDoPrograma.h"
#include "MenuPorTabela.h"
#include "ItemTransfEmbalagem.h"
#include "MovimentoFiscal.h"
#include "NovoCaminhoBD.h"
#include "OpcoesECF.h"
#include "OpcoesECF2.h"
#include "Partida.h"
#include "PeriodoDiaMesAno.h"
#include "RLCaixa.h"
#include "RLRespBomba.h"
#include "RLVeiculo.h"
#include "ReimpressaoDeNotaFiscal.h"
#include "Relogio.h"
#include "ResponsabilidadesBico.h"
#include "ResponsabilidadesCaixa.h"
#include "Sangria.h"
#include "Sobre.h"
#include "Suprimento.h"
#include "TrocaSenha.h"
#include "Twips.h"
#include "Vexo.h"

#include <QScopeGuard>
#include "VisualizadorDeLog.h"
#include "VOECF.h"
#include "VOEmpresaUsuaria.h"
#include "VOReducaoZ.h"
#include "VOSistema.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <vector>

namespace {

const QString Nome = QStringLiteral("Principal");
// The width is in twips, 1440 to the inch, and goes through Twips::pixels before it is used. At 96
// dots per inch, 3150 twips make 210 pixels.
constexpr int LarguraPictureEsquerda = 3150;
// CarregarCupomFiscal throws this number when the sale screen's Load returns false. The handlers
// compare the current error with it to tell a screen that refused to open from a real failure, so
// the throw and the comparisons must keep using the same constant.
constexpr int32_t FormularioDescarregado = 364;

using EntradaDeMenu = LinhaDeMenu<Principal>;

// Entries with no command here are answered by the windows they open as
// those land (sale screen, printer commands, cash and card windows, pumps).
// The serial part of a movement file's name: the last 14 characters of a
// longer serial, a shorter one filled with zeros on the left.
QString serieDoArquivo(const QString& No_Serie)
{
    constexpr int Largura = 14;
    // A serial of exactly 14 characters leaves here unchanged, and one of 20 loses its first 6.
    // The part therefore has a fixed width in the file name.
    if (No_Serie.size() >= Largura)
        return No_Serie.right(Largura);
    // The padding works on a local copy, so the caller's serial is left alone. A serial such as
    // 12345 needs nine zeros and becomes 00000000012345.
    QString serie = No_Serie;
    return BOModulo::FixaTamanhoVariavel(serie, Largura, QStringLiteral("0"), 1);
}

// The number that opens a row is its depth, so the order of the rows matters: a row belongs under
// the nearest row above it with a smaller depth. For example, mnuTEFVerificarEstaAtivo at depth 2
// sits under mnuTEF at depth 1, which sits under mnuOpcoes at depth 0. The names are also lookup
// keys for mostrar, habilitar and the two name lists below, so a renamed row must be renamed there
// too.
const EntradaDeMenu menus[] = {
    {0, "mnuOpcoes", "&Opções"},
    {1, "mnuVender", "Vender", "F5", false, &Principal::mnuVender_Click},
    {1, "mnuCancelarVenda", "Cancelar última venda", nullptr, false, &Principal::mnuCancelarVenda_Click},
    {1, "mnuConsultaCliente", "Consultar cliente", nullptr, false, &Principal::mnuConsultaCliente_Click},
    {1, "mnuConsultarCheque", "Consultar cheque", "F6", false, &Principal::mnuConsultarCheque_Click},
    {1, "mnuConsultaPreco", "Consultar preço"},
    {2, "mnuConsultarPrecoCodigoBarras", "Através de código de barras", nullptr, false,
     &Principal::mnuConsultarPrecoCodigoBarras_Click},
    {2, "mnuConsultarPrecoNomeProduto", "Através do nome do produto", nullptr, false,
     &Principal::mnuConsultarPrecoNomeProduto_Click},
    {1, "mnuAutorizarVenda", "Autorizar venda", nullptr, true},
    {1, "mnuTransferirEmbalagem", "Transferir Embalagem", nullptr, false, &Principal::mnuTransferirEmbalagem_Click},
    {1, "mnuSeparador0", "-"},
    {1, "mnuTEF", "TEF"},
    {2, "mnuTEFCancelamentoVenda", "Cancelamento de venda", nullptr, true},
    {2, "mnuTEFFuncoesAdministrativas", "Funções administrativas", nullptr, false,
     &Principal::mnuTEFFuncoesAdministrativas_Click},
    {2, "mnuTEFOperacoesComCH", "Operações com cheque", nullptr, true},
    {2, "mnuTEFVerificarEstaAtivo", "Verificar se gerenciador padrão está ativo", nullptr, false,
     &Principal::mnuTEFVerificarEstaAtivo_Click},
    {1, "mnuTecBan", "Tecban"},
    {2, "mnuTecBanFuncoesAdministrativas", "Funções administrativas", nullptr, false,
     &Principal::mnuTecBanFuncoesAdministrativas_Click},
    {2, "mnuTecBanVerificarEstaAtivo", "Verificar se gerenciador padrão está ativo", nullptr, false,
     &Principal::mnuTecBanVerificarEstaAtivo_Click},
    {1, "mnuSeparador1", "-"},
    {1, "mnuSuprirCaixa", "Suprir caixa", "Shift+F5", false, &Principal::mnuSuprirCaixa_Click},
    {1, "mnuSangrarCaixa", "Sangrar caixa", "Shift+F6", false, &Principal::mnuSangrarCaixa_Click},
    {1, "mnuSeparador2", "-"},
    {1, "mnuVisualizarBombas", "Estado das bombas", "F7", false, &Principal::mnuVisualizarBombas_Click},
    {1, "mnuResponsabilidadesAntiga", "Troca de turno", nullptr, false,
     &Principal::mnuResponsabilidadesAntiga_Click},
    {1, "mnuResponsabilidades", "Desbloquear bico", "F8", false, &Principal::mnuResponsabilidades_Click},
    {1, "mnuSeparador3", "-"},
    {1, "mnuReimprimirNotaFiscal", "Reimprimir Nota Fiscal", nullptr, false, &Principal::mnuReimprimirNotaFiscal_Click},
    {1, "mnuSeparador7", "-"},
    {1, "mnuImpressoraCupomFiscal", "Impressora Cupom Fiscal"},
    {2, "mnuRelatorioGerencialConfiguracaoECF", "Configuração ECF", nullptr, false,
     &Principal::mnuRelatorioGerencialConfiguracaoECF_Click},
    {2, "mnuImpressoraCupomFiscalESHorarioVerao", "Entrada / Saida horário de verão", nullptr, false,
     &Principal::mnuImpressoraCupomFiscalESHorarioVerao_Click},
    {2, "mnuImpressoraCupomFiscalTrocarBobina", "Trocar bobina", nullptr, false,
     &Principal::mnuImpressoraCupomFiscalTrocarBobina_Click},
    {2, "mnuSeparador10", "-"},
    {2, "mnuImpressoraCupomFiscalReducaoZ", "Redução Z", nullptr, false,
     &Principal::mnuImpressoraCupomFiscalReducaoZ_Click},
    {1, "mnuSeparador4", "-"},
    {1, "mnuRelatorios", "Relatórios"},
    {2, "mnuRelatoriosCombustiveisVendidos", "Combustíveis vendidos"},
    {3, "mnuRelatoriosCombustiveisVendidosSintetico", "Agrupado por bomba", nullptr, false,
     &Principal::mnuRelatoriosCombustiveisVendidosSintetico_Click},
    {3, "mnuRelatoriosCombustiveisVendidosAgrupadoPorProduto", "Agrupado por produto", nullptr, false,
     &Principal::mnuRelatoriosCombustiveisVendidosAgrupadoPorProduto_Click},
    {2, "mnuRelatoriosResponsabilidades", "Encerrantes Caixa", nullptr, false,
     &Principal::mnuRelatoriosResponsabilidades_Click},
    {2, "mnuRelatoriosProdutosVendidosSintetico", "Produtos vendidos (sintético)", nullptr, false,
     &Principal::mnuRelatoriosProdutosVendidosSintetico_Click},
    {2, "mnuRelatoriosRecebimentosAnalitico", "Recebimentos (analítico)", nullptr, false,
     &Principal::mnuRelatoriosRecebimentosAnalitico_Click},
    {2, "mnuRelatoriosRecebimentosSintetico", "Recebimentos (sintético)", nullptr, false,
     &Principal::mnuRelatoriosRecebimentosSintetico_Click},
    {2, "mnuRelatoriosServicosVendidosSintetico", "Serviços vendidos (sintético)", nullptr, false,
     &Principal::mnuRelatoriosServicosVendidosSintetico_Click},
    {2, "mnuRelatoriosVeiculosBloqueados", "Veículos bloqueados", nullptr, false,
     &Principal::mnuRelatoriosVeiculosBloqueados_Click},
    {2, "mnuRelatoriosVendasACreditoAnalitico", "Vendas a crédito (analítico)", nullptr, false,
     &Principal::mnuRelatoriosVendasACreditoAnalitico_Click},
    {1, "mnuSeparador5", "-"},
    {1, "mnuConfiguracoes", "Configurações"},
    {2, "mnuConfiguracaoAparencia", "Aparência", nullptr, false, &Principal::mnuConfiguracaoAparencia_Click},
    {2, "mnuBackup", "Backup", nullptr, true},
    {2, "mnuConfiguracoesBancoDeDados", "Banco de dados", nullptr, false,
     &Principal::mnuConfiguracoesBancoDeDados_Click},
    {2, "mnuConfiguracaoConsultaCheque", "Consulta de cheque (Primária)", nullptr, false,
     &Principal::mnuConfiguracaoConsultaCheque_Click},
    {2, "mnuConfiguracaoConsultaCheque2", "Consulta de cheque (Secundária)", nullptr, false,
     &Principal::mnuConfiguracaoConsultaCheque2_Click},
    {2, "mnuConfiguracoesImpressora", "Impressora"},
    {3, "mnuConfiguracoesImpressoraDoc", "De Documentos", nullptr, false,
     &Principal::mnuConfiguracoesImpressoraDoc_Click},
    {3, "mnuConfiguracaoECF", "De Cupom Fiscal", nullptr, false, &Principal::mnuConfiguracaoECF_Click},
    {3, "mnuConfiguracoesImpressoraNotaFiscal", "De Nota Fiscal", nullptr, false,
     &Principal::mnuConfiguracoesImpressoraNotaFiscal_Click},
    {2, "mnuConfiguracaoLeitorCmc7", "Leitor de CMC7", nullptr, false, &Principal::mnuConfiguracaoLeitorCmc7_Click},
    {2, "mnuConfiguracaoTecBan", "Tecban", nullptr, false, &Principal::mnuConfiguracaoTecBan_Click},
    {2, "mnuConfiguracaoTEF", "TEF", nullptr, false, &Principal::mnuConfiguracaoTEF_Click},
    {1, "mnuLogErros", "Log Erros", nullptr, false, &Principal::mnuLogErros_Click},
    {1, "mnuSeparador6", "-"},
    {1, "mnuMudarSenha", "Mudar senha", nullptr, false, &Principal::mnuMudarSenha_Click},
    {1, "mnuLogoff", "Trocar Usuário", "Ctrl+F5", false, &Principal::mnuLogoff_Click},
    {1, "mnuSair", "Sair", "Ctrl+F6", false, &Principal::mnuSair_Click},
    {0, "mnuEdicao", "Edição", nullptr, true},
    {1, "mnuIncluir", "1 - Incluir"},
    {1, "mnuAlterar", "2 - Alterar"},
    {1, "mnuConsultar", "3 - Consultar"},
    {1, "mnuExcluir", "4 - Excluir"},
    {1, "mnuFechar", "5 - Fechar"},
    {1, "mnuSeparadorEdição", "-"},
    {1, "mnuConcluir", "6 - Concluir"},
    {1, "mnuCancelar", "7 - Cancelar"},
    {0, "mnuFiscal", "&Menu Fiscal"},
    {1, "mnuImpressoraCupomFiscalLeituraX", "LX", nullptr, false, &Principal::mnuImpressoraCupomFiscalLeituraX_Click},
    {1, "mnuImpressoraCupomFiscalLeituraMemoriaFiscal", "LMFC", nullptr, false,
     &Principal::mnuImpressoraCupomFiscalLeituraMemoriaFiscal_Click},
    {1, "mnuFiscalLmfs", "LMFS", nullptr, false, &Principal::mnuFiscalLmfs_Click},
    {1, "mnuFiscalEspelhoMFD", "Espelho MFD", nullptr, false, &Principal::mnuFiscalEspelhoMFD_Click},
    {1, "mnuFiscalArquivoMFD", "Arq. MFD", nullptr, false, &Principal::mnuFiscalArquivoMFD_Click},
    {1, "mnuFiscalTabelaDeProdutos", "Tab. Prod.", nullptr, false, &Principal::mnuFiscalTabelaDeProdutos_Click},
    {1, "mnuFiscalEstoque", "Estoque", nullptr, false, &Principal::mnuFiscalEstoque_Click},
    {1, "mnuFiscalMovimentoPorECF", "Movimento por ECF", nullptr, false, &Principal::mnuFiscalMovimentoPorECF_Click},
    {1, "mnuFiscalMeiosDePagamento", "Meios de Pagto", nullptr, false, &Principal::mnuFiscalMeiosDePagamento_Click},
    {1, "mnuRelatorioGerencialCombustivelVendidoHoje", "Encerrantes", nullptr, false,
     &Principal::mnuRelatorioGerencialCombustivelVendidoHoje_Click},
    {1, "mnuFiscalIdentificacaoPAF", "Identificação do PAF-ECF", nullptr, false,
     &Principal::mnuFiscalIdentificacaoPAF_Click},
    {0, "mnuJanelas", "&Janelas"},
    {0, "mnuAjuda", "&Ajuda"},
    {1, "mnuAjudaSobre", "Sobre Vexo", nullptr, false, &Principal::mnuAjudaSobre_Click},
};

// The entries a company whose activity sells no fuel does without.
const char* const soDeCombustiveis[] = {
    "mnuVisualizarBombas",       "mnuResponsabilidades",
    "mnuResponsabilidadesAntiga", "mnuRelatoriosResponsabilidades",
    "mnuRelatoriosVeiculosBloqueados", "mnuSeparador3",
    "mnuRelatoriosServicosVendidosSintetico", "mnuRelatoriosCombustiveisVendidosSintetico",
};

// The summaries the company may keep from the cash desk.
const char* const resumosDoCaixa[] = {
    "mnuRelatoriosRecebimentosAnalitico",     "mnuRelatoriosRecebimentosSintetico",
    "mnuRelatoriosCombustiveisVendidosSintetico", "mnuRelatoriosProdutosVendidosSintetico",
    "mnuRelatoriosServicosVendidosSintetico",
};

}  // namespace

// The default m_encerrar ends the event loop with exit code 0; both mnuSair_Click and closeEvent
// finish through it. Nothing here reads the company or touches the database, which is left to
// Load.
Principal::Principal(QWidget* pai)
    : QMainWindow(pai)
    , m_encerrar([] { QCoreApplication::exit(0); })
{
    setObjectName(Nome);
    setWindowTitle(QStringLiteral("ZAV - Ponto de Venda"));
    setWindowState(Qt::WindowMaximized);
    auto* centro = new QWidget(this);
    auto* disposicao = new QHBoxLayout(centro);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    m_pictureEsquerda = new QLabel(centro);
    m_pictureEsquerda->setObjectName(QStringLiteral("PictureEsquerda"));
    m_pictureEsquerda->setFixedWidth(Twips::pixels(LarguraPictureEsquerda));
    m_pictureEsquerda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A QLabel does not paint its own background by default. With this set, the white that
    // ConfiguraCorDeFundo puts in the palette shows around a picture smaller than the label.
    m_pictureEsquerda->setAutoFillBackground(true);
    m_frame = new QMdiArea(centro);
    m_frame->setObjectName(QStringLiteral("Frame"));
    disposicao->addWidget(m_pictureEsquerda);
    // The stretch of 1 gives the MDI area the width left over, since the side picture has a fixed
    // width.
    disposicao->addWidget(m_frame, 1);
    setCentralWidget(centro);
    construirMenus();
    construirBarraDeStatus();
    // The callback captures this window, so the destructor replaces it with an empty one. The
    // colour argument goes unused because ConfiguraCorDeFundo asks Vexo for the current colour
    // itself.
    Vexo::setAparenciaDaPrincipal([this](const QPixmap& lateral, const QColor&) {
        m_pictureEsquerda->setPixmap(lateral);
        ConfiguraCorDeFundo();
    });
    // The search builder is a single shared instance and is given plain addresses. They are set
    // here for the searches opened by buscar and set back to null in the destructor.
    BuilderBusca::instancia().setObBOSistema(&Vexo::ObBOSistema());
    BuilderBusca::instancia().setObGravador(&Vexo::gravador());
}

// The searches go with the window that opens them.
Principal::~Principal()
{
    // The searches are released first, while the builder still has the system object and the
    // logger. Only then are the two pointers cleared.
    BuilderBusca::instancia().liberar();
    BuilderBusca::instancia().setObBOSistema(nullptr);
    BuilderBusca::instancia().setObGravador(nullptr);
    // The window can be destroyed after Vexo has been shut down, and then there is no callback
    // left to withdraw. Otherwise the callback must go now, because it points to this window.
    if (Vexo::iniciado())
        Vexo::setAparenciaDaPrincipal({});
}

void Principal::construirMenus()
{
    // The menus must be built before the lookup below, which finds mnuJanelas by its object name.
    // That menu has no rows in the table; its list of windows is made each time it is about to
    // open, so it matches the windows present at that moment.
    MenuPorTabela::construir<Principal>(*this, *menuBar(), menus);
    m_janelas = menuBar()->findChild<QMenu*>(QStringLiteral("mnuJanelas"));
    connect(m_janelas, &QMenu::aboutToShow, this, &Principal::mnuJanelas_AboutToShow);
}

void Principal::construirBarraDeStatus()
{
    m_barraDeStatus = std::make_unique<BarraDeStatus>(*statusBar());
}

// Atualiza_StatusBar writes the company's trade name in panel 2, the user in panel 3 and the shift
// number in panel 4. The bar has to exist by then, so construirBarraDeStatus runs in the
// constructor.
QLabel& Principal::painel(int indice) const
{
    return m_barraDeStatus->painel(indice);
}

void Principal::Load()
{
    if (m_carregada)
        return;
    // The flag is raised before the work starts, so a call that arrives while Form_Load is still
    // running returns at once. It also means that a step that failed is not tried again by a later
    // Load.
    m_carregada = true;
    Form_Load();
}

// Each step reports its own failure and the next one runs.
void Principal::Form_Load()
{
    // The connection signal is linked first, so a change of state during the later steps already
    // reaches the status bar. UniqueConnection keeps the slot from being linked twice to the same
    // object.
    protegido("Form_Load", [this] {
        connect(&Vexo::ObBOSistema(), &BOSistema::MudouEstadoConexao, this,
                &Principal::mObBOSistema_MudouEstadoConexao, Qt::UniqueConnection);
    });
    protegido("Form_Load", [this] { CarregarPictureEsquerda(Vexo::ObBOSistema().ObVO().Nm_ArquivoFrameLateral); });
    ConfiguraCorDeFundo();
    Atualiza_StatusBar();
    AtualizarBancoDeDados();
    // The two menu steps come after the database upgrade so that they work with the company and
    // system data as it stands when that step has ended. Each has its own guard, so a failure in
    // the first still lets the second adjust the card menus.
    protegido("Form_Load", [this] { ConfigurarOpcoesAtividadeEconomica(); });
    protegido("Form_Load", [this] { PersonalizarOpcoes(); });
}

void Principal::CarregarPictureEsquerda(const QString& arquivo)
{
    m_pictureEsquerda->setPixmap(Vexo::CarregarFigura(arquivo));
}

// The frame's background and every control that has one take the
// background colour; the side picture's own background stays white.
void Principal::ConfiguraCorDeFundo()
{
    const QColor fundo = Vexo::CorFundo();
    m_frame->setBackground(fundo);
    QPalette paleta = m_pictureEsquerda->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    m_pictureEsquerda->setPalette(paleta);
}

// Called at load, when the connection state changes and after a new database location is
// confirmed. With no cash object, panel 4 keeps the text it had, since nothing is written to it.
void Principal::Atualiza_StatusBar()
{
    protegido("Atualiza_StatusBar", [this] {
        m_barraDeStatus->escreverConexao(Vexo::ObBOSistema().ObVO());
        painel(2).setText(Vexo::ObBOEmpresaUsuaria().ObVO().Nm_Fantasia.toUpper());
        painel(3).setText(Vexo::ObBOUsuario().ObVO().Nm_Usuario.toUpper());
        // Before the first cash opening there is no shift to show.
        if (BOCaixa* caixa = Vexo::ObBOCaixa())
            painel(4).setText(QString::number(caixa->ObVO().No_Sequencial));
    });
}

// The yield comes after the panels are written, so that the interface can show the new state
// before the code that changed the connection goes on.
void Principal::mObBOSistema_MudouEstadoConexao()
{
    Atualiza_StatusBar();
    Relogio::atual().cederInterface();
}

// The company is read first under the upgrade's own label; a database
// newer than the program is upgraded without a warning.
void Principal::AtualizarBancoDeDados()
{
    protegido("AtualizarBancoDeDados",
              [] { Vexo::modulo().AtualizarBancoDeDados(QStringLiteral("AtualizarBancoDeDados"), false); });
}

// The fuel entries are only ever hidden here and no branch shows them again, so a second call
// cannot undo the first. Visibility and enabling are separate:
// mnuRelatoriosCombustiveisVendidosSintetico is in both lists, and for a company that sells no
// fuel but may see the summaries it ends up enabled and still hidden.
void Principal::ConfigurarOpcoesAtividadeEconomica()
{
    if (!Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis)
        for (const char* nome : soDeCombustiveis)
            mostrar(nome, false);
    const auto& empresa = Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO();
    for (const char* nome : resumosDoCaixa)
        habilitar(nome, empresa.Ic_PermitirVisualizarRelRecebimentosNoCaixa);
    mostrar("mnuTransferirEmbalagem", empresa.Ic_UtilizaTransferenciaEmbalagem);
}

// Sets both the shown and the hidden state, so it can run again at any time; the TEF and Tecban
// settings dialogs receive it as a callback. The separator is shown when at least one of the two
// menus is: with TEF off and Tecban on, the separator and Tecban appear and TEF does not.
void Principal::PersonalizarOpcoes()
{
    const VOSistema& sistema = Vexo::ObBOSistema().ObVO();
    mostrar("mnuTEF", sistema.Ic_TemTEF);
    mostrar("mnuTecBan", sistema.Ic_TemTecBan);
    mostrar("mnuSeparador0", sistema.Ic_TemTEF || sistema.Ic_TemTecBan);
}

// The name must be one from the menu table, because the action found is used without a test for
// null. The conversion is from UTF-8 since the table has names with accents, such as
// mnuSeparadorEdição.
void Principal::mostrar(const char* nome, bool visivel)
{
    findChild<QAction*>(QString::fromUtf8(nome))->setVisible(visivel);
}

// Submenus are reached this way too: disabling the action of mnuOpcoes closes off the whole menu.
// The same rule on names holds as for mostrar.
void Principal::habilitar(const char* nome, bool habilitado)
{
    findChild<QAction*>(QString::fromUtf8(nome))->setEnabled(habilitado);
}

// The leading colons select the free function that shows the dialog; without them the name would
// mean this member. The status bar is written again only after a confirmation, as a cancelled
// dialog leaves the connection data as it was.
bool Principal::NovoCaminhoBD()
{
    const bool confirmado = ::NovoCaminhoBD(Vexo::ObBOSistema(), Vexo::gravador(), this);
    if (confirmado)
        Atualiza_StatusBar();
    return confirmado;
}

// Returns the window's sale screen, loaded, creating it when there is none. It never returns an
// unloaded screen: a refused Load becomes an exception, so callers need a catch that knows
// FormularioDescarregado. The screen has this window as its parent, and callers must not delete
// it.
CupomFiscal& Principal::CarregarCupomFiscal()
{
    if (!m_cupomFiscal) {
        m_cupomFiscal = new CupomFiscal(this);
        // The two functions have the same signature, so their position alone tells them apart: the
        // first controls the change of user, the second the Opções and Janelas menus. Swapping
        // them would still compile.
        m_cupomFiscal->setMenusDaPrincipal({[this](bool h) { habilitar("mnuLogoff", h); },
                                            [this](bool h) {
                                                habilitar("mnuOpcoes", h);
                                                habilitar("mnuJanelas", h);
                                            }});
        m_cupomFiscal->setMostrarMensagemRTTF(
            [this](const QString& a, const QString& t) { MostrarMensagemRTTF(a, t); });
        // The sale screen borrows this window's cheque consultation instead of making its own. One
        // function hands the screen over, the other loads it if needed and brings it forward.
        m_cupomFiscal->setTelaDeConsultaCheque({[this]() -> ConsultaCheque& { return TelaConsultaCheque(); },
                                                [this](ConsultaCheque& tela) {
                                                    if (tela.Carregado() || tela.Load())
                                                        MostrarFilha(&tela);
                                                }});
    }
    if (!m_cupomFiscal->Load())
        throw Erro::doRuntime(FormularioDescarregado);
    // With no user logged in, the screen is loaded but not put in the frame. Its driver and
    // commands can still be used through the returned reference.
    if (Vexo::Ic_UsuarioLogado())
        MostrarFilha(m_cupomFiscal);
    return *m_cupomFiscal;
}

// A screen that closed itself while loading has said why.
void Principal::mnuVender_Click()
{
    // The returned reference is not needed, because CarregarCupomFiscal already shows the screen.
    // A refusal is neither logged nor shown here, while any other error is registered under this
    // routine's name.
    try {
        CarregarCupomFiscal();
    } catch (...) {
        if (Erro::atual().numero() != FormularioDescarregado)
            registrar("mnuVender_Click");
    }
}

void Principal::MostrarFilha(QWidget* janela)
{
    JanelasFilhas::mostrar(*m_frame, janela);
}

void Principal::FecharOutrasJanelas()
{
    JanelasFilhas::fecharOutras(*m_frame, this);
}

void Principal::mnuJanelas_AboutToShow()
{
    JanelasFilhas::listar(*m_janelas, *m_frame);
}

// Looking only: the row picked is not read, and a failure is dropped.
void Principal::buscar(const QString& Nm_Tabela, const QString& condicao)
{
    semPropagarFalha([&] {
        // The company filter comes first, so a condition must be empty or start with " And ". For
        // company 3, the product search gets "Produto.Cd_PessoaUsuaria = 3 And Produto.Ic_Ativo <>
        // 0". The text becomes part of the filter as it stands, so callers must pass fixed text,
        // as both do now.
        const int32_t empresa = Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        if (BuscaGenerica* busca = BuilderBusca::instancia().FactoryBusca(
                Nm_Tabela, Nm_Tabela + QStringLiteral(".Cd_PessoaUsuaria = ") + QString::number(empresa) + condicao))
            busca->MostrarModal();
    });
}

void Principal::mnuConsultaCliente_Click()
{
    buscar(QStringLiteral("Cliente"), QString());
}

void Principal::mnuConsultarPrecoNomeProduto_Click()
{
    buscar(QStringLiteral("Produto"), QStringLiteral(" And Produto.Ic_Ativo <> 0"));
}

void Principal::mnuConsultarPrecoCodigoBarras_Click()
{
    protegido("mnuConsultarPrecoCodigoBarras_Click", [this] {
        // The screen is created on the first click and used again on later ones. When Load returns
        // false it is not placed in the frame, but the object stays for the next attempt.
        if (!m_consultaPreco)
            m_consultaPreco = new ConsultaPreco(Vexo::ObBOSistema(), this);
        if (m_consultaPreco->Load())
            MostrarFilha(m_consultaPreco);
    });
}

void Principal::mnuTransferirEmbalagem_Click()
{
    protegido("mnuTransferirEmbalagem_Click", [this] {
        if (!m_transferencia)
            m_transferencia = new ItemTransfEmbalagem(Vexo::ObBOSistema(), this);
        if (m_transferencia->Load())
            MostrarFilha(m_transferencia);
    });
}

// The cash screens print through the sale screen's driver, which is loaded
// and brought forward first.
EstacaoDoCaixa Principal::estacaoDoCaixa()
{
    // When a station function has been set on the window it takes the place of everything below,
    // and the sale screen is not loaded.
    if (m_estacaoDoCaixa)
        return m_estacaoDoCaixa();
    CupomFiscal& venda = CarregarCupomFiscal();
    // The lambda keeps these two pointers, which belong to the sale screen. They stay usable while
    // a cash dialog is open because the screen belongs to this window and the dialog is modal.
    ComandosFiscais* comandos = &venda.comandosFiscais();
    ImpressoraFiscal* driver = &venda.mObBOImpressora();
    // Cash moves only inside the printer's movement day, as sales do.
    return EstacaoDoCaixa::doPrograma(driver, [comandos, driver] {
        // The order matters: when the printer's serial and total do not match, the movement day is
        // not checked at all.
        return comandos->ConfereSerieEGTdoECF() && MovimentoFiscal::conferir(*driver);
    });
}

void Principal::mnuSuprirCaixa_Click()
{
    try {
        // The station is obtained before the dialog is built. If the sale screen refuses to load,
        // the exception skips the dialog entirely and the cash screen never appears.
        Suprimento tela(estacaoDoCaixa(), this);
        tela.MostrarModal();
    } catch (...) {
        registrarSemMostrarRecusas("mnuSuprirCaixa_Click");
    }
}

void Principal::mnuSangrarCaixa_Click()
{
    try {
        Sangria tela(estacaoDoCaixa(), this);
        tela.MostrarModal();
    } catch (...) {
        registrarSemMostrarRecusas("mnuSangrarCaixa_Click");
    }
}

// The common path of the printer commands: load the sale screen, check the printer's serial and
// total, then run the command with both objects. When the check returns false the command is
// skipped without an error here. The command runs before this returns, so lambdas may capture the
// caller's locals by reference.
template <class F>
void Principal::comandoFiscal(const char* rotina, F&& comando)
{
    try {
        CupomFiscal& venda = CarregarCupomFiscal();
        ComandosFiscais& fiscais = venda.comandosFiscais();
        if (fiscais.ConfereSerieEGTdoECF())
            comando(venda, fiscais);
    } catch (...) {
        registrarSemMostrarRecusas(rotina);
    }
}

// A screen that refused to load, and an object a step lacks, go to the log
// only.
void Principal::registrarSemMostrarRecusas(const char* rotina)
{
    // Both numbers are still written to the log; what changes is the second argument, which tells
    // the logger not to show them to the user.
    const int32_t numero = Erro::atual().numero();
    registrar(rotina, numero != FormularioDescarregado && numero != ErroNumero::ObjetoNaoDefinido);
}

// The question comes after the movement day's rule; the sale screen refuses
// by itself while it holds a coupon.
void Principal::mnuCancelarVenda_Click()
{
    comandoFiscal("mnuCancelarVenda_Click", [](CupomFiscal& venda, ComandosFiscais&) {
        // Leaving here returns from the lambda only, with nothing cancelled and no question asked.
        if (!MovimentoFiscal::conferir(venda.mObBOImpressora()))
            return;
        // The second button is the default, so pressing Enter answers No and the last sale is
        // kept.
        if (CaixaMensagem::atual().mostrar(QStringLiteral("Voce tem certeza que deseja excluir a ultima venda?"),
                                           QStringLiteral("Cancelar ultima venda?"), vbYesNo, vbQuestion,
                                           vbDefaultButton2)
            == vbYes)
            venda.CancelarultimoCupom();
    });
}

void Principal::mnuImpressoraCupomFiscalLeituraX_Click()
{
    comandoFiscal("mnuImpressoraCupomFiscalLeituraX_Click", [](CupomFiscal&, ComandosFiscais& fiscais) {
        Relogio::atual().cederInterface();
        fiscais.ImprimirLeituraX();
    });
}

// The wait window is up while the printer works; the file is the dialog's
// text whether or not "Gerar Arquivo" is ticked.
void Principal::comandoComOpcoes(const char* rotina, const QString& caption, int TipoEdicaoCaminhoArquivo,
                                 const std::function<void(ComandosFiscais&, const OpcoesECF&)>& porCOO,
                                 const std::function<void(ComandosFiscais&, const OpcoesECF&)>& porData)
{
    // Two layers catch errors here. Those raised while the printer works are handled inside
    // comandoFiscal, and this outer guard takes those of the options dialog, so one failure is
    // reported once.
    protegido(rotina, [&] {
        OpcoesECF opcoes(Vexo::ObBOSistema().ObVO(), Vexo::gravador(), this);
        opcoes.setTipoEdicaoImpressora(0);
        opcoes.setTipoEdicaoFiltro(2);
        opcoes.setTipoEdicaoCaminhoArquivo(TipoEdicaoCaminhoArquivo);
        opcoes.setWindowTitle(caption);
        opcoes.setFiltro(QStringLiteral("Arquivo Texto|*.txt"));
        opcoes.MostrarModal();
        // A cancelled dialog ends the command before the sale screen is loaded or the printer is
        // checked.
        if (opcoes.Fl_Cancelado())
            return;
        comandoFiscal(rotina, [&](CupomFiscal&, ComandosFiscais& fiscais) {
            // The wait window is held by a unique_ptr, so it is destroyed during unwinding even if
            // the command throws before Hide is reached.
            const std::unique_ptr<FormularioDialogo> espera = FormularioDialogo::criar();
            espera->setLblMensagem(QStringLiteral("Processando"));
            espera->Show();
            Relogio::atual().cederInterface();
            // The dialog's choice selects one of the two callbacks: a range of counters or a range
            // of dates. If neither is chosen, nothing is sent to the printer and the wait window
            // simply closes.
            if (opcoes.PorCOO())
                porCOO(fiscais, opcoes);
            else if (opcoes.PorData())
                porData(fiscais, opcoes);
            espera->Hide();
        });
    });
}

void Principal::mnuImpressoraCupomFiscalLeituraMemoriaFiscal_Click()
{
    comandoComOpcoes(
        "mnuImpressoraCupomFiscalLeituraMemoriaFiscal_Click",
        QStringLiteral("LMFC - Leitura da memória fiscal completa"), 1,
        [](ComandosFiscais& f, const OpcoesECF& o) {
            // The last argument, "c" here and "s" in mnuFiscalLmfs_Click, is what separates the
            // complete reading from the simplified one. Both branches of a command must pass the
            // same letter, or the result would depend on how the range was chosen.
            f.ImprimirEGravarLeituraMemoriaFiscalPorContador(o.Nm_CaminhoEArquivo(), o.No_COOInicial(),
                                                            o.No_COOFinal(), QStringLiteral("c"));
        },
        [](ComandosFiscais& f, const OpcoesECF& o) {
            f.ImprimirEGravarLeituraMemoriaFiscalPorData(o.Nm_CaminhoEArquivo(), o.Dt_Inicial(), o.Dt_Final(),
                                                        QStringLiteral("c"));
        });
}

void Principal::mnuFiscalLmfs_Click()
{
    comandoComOpcoes(
        "mnuFiscalLmfs_Click", QStringLiteral("LMFS - Leitura da memória fiscal simplificada"), 1,
        [](ComandosFiscais& f, const OpcoesECF& o) {
            f.ImprimirEGravarLeituraMemoriaFiscalPorContador(o.Nm_CaminhoEArquivo(), o.No_COOInicial(),
                                                            o.No_COOFinal(), QStringLiteral("s"));
        },
        [](ComandosFiscais& f, const OpcoesECF& o) {
            f.ImprimirEGravarLeituraMemoriaFiscalPorData(o.Nm_CaminhoEArquivo(), o.Dt_Inicial(), o.Dt_Final(),
                                                        QStringLiteral("s"));
        });
}

void Principal::mnuFiscalEspelhoMFD_Click()
{
    // The intermediate path is the same for both kinds of range, while the final file is the one
    // chosen in the dialog. The lambdas capture it by reference, which holds because
    // comandoComOpcoes calls them before it returns.
    const QString origem = QStringLiteral("C:\\Temp.mfd");
    comandoComOpcoes(
        "mnuFiscalEspelhoMFD_Click", QStringLiteral("Espelho MFD"), 2,
        [&](ComandosFiscais& f, const OpcoesECF& o) {
            f.FazerDownloadEFormatarMFDPorContador(o.No_COOInicial(), o.No_COOFinal(), origem, o.Nm_CaminhoEArquivo(),
                                                   true);
        },
        [&](ComandosFiscais& f, const OpcoesECF& o) {
            f.FazerDownloadEFormatarMFDPorData(o.Dt_Inicial(), o.Dt_Final(), origem, o.Nm_CaminhoEArquivo(), true,
                                               true);
        });
}

void Principal::mnuFiscalArquivoMFD_Click()
{
    comandoComOpcoes(
        "mnuFiscalArquivoMFD_Click", QStringLiteral("Arq. MFD"), 2,
        [](ComandosFiscais& f, const OpcoesECF& o) {
            f.DownloadArquivoMFD1704PorContador(o.Nm_CaminhoEArquivo(), o.No_COOInicial(), o.No_COOFinal());
        },
        [](ComandosFiscais& f, const OpcoesECF& o) {
            f.DownloadArquivoMFD1704PorData(o.Nm_CaminhoEArquivo(), o.Dt_Inicial(), o.Dt_Final());
        });
}

// The file of a fiscal export: a text file chosen in the save dialog, ""
// when it was cancelled; the export asks before overwriting.
QString Principal::arquivoDeExportacao(const QString& titulo)
{
    return DialogosComuns::salvarArquivo(this, titulo, QStringLiteral("Arquivos texto (*.txt)"), {}, false);
}

// The export signs the file before it takes its name (a failed signature
// fails the export), so that the name never holds it unsigned.
void Principal::concluirExportacao(bool escrito)
{
    const QString titulo = QStringLiteral("Exportação concluída");
    if (!escrito) {
        CaixaMensagem::atual().mostrar(QStringLiteral("Exportação concluída com erro!"), titulo, vbOKOnly,
                                       vbExclamation);
        return;
    }
    CaixaMensagem::atual().mostrar(QStringLiteral("Exportação concluída com sucesso!"), titulo, vbOKOnly,
                                   vbInformation);
}

void Principal::mnuFiscalTabelaDeProdutos_Click()
{
    protegido("mnuFiscalTabelaDeProdutos_Click", [this] {
        const QString arquivo = arquivoDeExportacao(QStringLiteral("Exportação de produtos"));
        if (arquivo.isEmpty())
            return;
        BPExportacaoProdutos exportacao;
        exportacao.setObBOSistema(&Vexo::ObBOSistema());
        exportacao.setDs_Caminho(arquivo);
        exportacao.setIc_AssinarDigitalmente(true);
        concluirExportacao(exportacao.ExportaProdutos());
    });
}

// Today's consolidated stock is built first: from the ledger for a day
// after the last closed one, as closed otherwise.
void Principal::mnuFiscalEstoque_Click()
{
    protegido("mnuFiscalEstoque_Click", [this] {
        const QString arquivo = arquivoDeExportacao(QStringLiteral("Exportação de Estoque"));
        if (arquivo.isEmpty())
            return;
        // The time of day is removed so that the comparison with the last closing is between whole
        // days. If the last closing was yesterday, the ledger is used; if today is already closed,
        // the closed figures are used, whatever the hour.
        const QDateTime hoje = Data::semHora(Relogio::atual().agora());
        BOSistema& sistema = Vexo::ObBOSistema();
        BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
        ConexaoAberta conexao(sistema.ObVO(), Nome + QStringLiteral(".mnuFiscalEstoque_Click"));
        // The company is read again so that Dt_UltimoFechamento reflects closings made since it
        // was last loaded. The connection is closed before the stock is built, as that is a
        // separate step.
        empresa.Consultar(false);
        conexao.fechar();
        {
            const std::unique_ptr<Andamento> andamento = Andamento::criar();
            // The guard hides the progress window on an exception as well as at the end of the
            // block. It is declared after the window, so it runs before the window is destroyed,
            // and the block ends before the export shows its own messages.
            const auto esconder = qScopeGuard([&] { andamento->Hide(); });
            if (hoje > Data::semHora(empresa.ObVO().Dt_UltimoFechamento))
                empresa.PreparaEstoqueConsolidado(hoje, *andamento, true);
            else
                empresa.PreparaEstoqueConsolidadoFechado(hoje, *andamento);
        }
        BPExportarEstoque exportacao;
        exportacao.setObBOSistema(&sistema);
        exportacao.setDs_Caminho(arquivo);
        exportacao.setIc_AssinarDigitalmente(true);
        concluirExportacao(exportacao.ExportarEstoque(hoje));
    });
}

void Principal::mnuFiscalMovimentoPorECF_Click()
{
    // Unlike the options commands above, this one does not go through comandoFiscal, so it neither
    // loads the sale screen nor checks the printer.
    protegido("mnuFiscalMovimentoPorECF_Click", [this] {
        OpcoesECF2 opcoes(Vexo::ObBOSistema().ObVO(), Vexo::gravador(), this);
        opcoes.setTipoEdicaoImpressora(2);
        opcoes.setTipoEdicaoFiltro(2);
        opcoes.setTipoEdicaoCaminhoArquivo(2);
        opcoes.setWindowTitle(QStringLiteral("Movimento por ECF"));
        opcoes.MostrarModal();
        if (opcoes.Fl_Cancelado())
            return;
        const std::unique_ptr<FormularioDialogo> espera = FormularioDialogo::criar();
        espera->setLblMensagem(QStringLiteral("Processando"));
        espera->Show();
        Relogio::atual().cederInterface();
        // The export has its own guard and reports its failures itself, so control comes back here
        // and the wait window is hidden either way.
        ExportarMovimentoECF2(opcoes.Path(), opcoes.No_Impressora(), opcoes.Dt_Inicial(), opcoes.Dt_Final());
        espera->Hide();
    });
}

// The file's name: the model's identification code of the printer's last
// reduction Z, its serial, and today's date.
void Principal::ExportarMovimentoECF2(const QString& Ds_CaminhoArquivo, int32_t No_Impressora,
                                      const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    protegido("ExportarMovimentoECF2", [&] {
        BOSistema& sistema = Vexo::ObBOSistema();
        const QString rotulo = Nome + QStringLiteral(".ExportarMovimentoECF2");
        const int32_t empresa = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        BOECF ecf;
        ecf.setObBOSistema(&sistema);
        ecf.ObVO().Cd_PessoaUsuaria = empresa;
        // The printer number is stored in one byte, so it must lie between 0 and 255; the cast
        // keeps only the low eight bits, and 257 would turn into 1. Company and number are both
        // filled in before Consultar because they say which printer is read.
        ecf.ObVO().No_Impressora = uint8_t(No_Impressora);
        ConexaoAberta conexao(sistema.ObVO(), rotulo);
        ecf.Consultar(false);
        conexao.fechar();
        BOReducaoZ reducao;
        reducao.setObBOSistema(&sistema);
        ConexaoAberta outra(sistema.ObVO(), rotulo);
        // The identification code is taken from the type, brand, model and software version
        // recorded in this last reduction, not from the printer's own record.
        const VOReducaoZ& ultima = reducao.ConsultarUltima(empresa, uint8_t(No_Impressora));
        outra.fechar();
        const QString codigo = ecf.Cd_IdentificacaoECF(ultima.Ds_TipoECF, ultima.Ds_MarcaECF, ultima.Ds_ModeloECF,
                                                       ultima.Ds_VersaoSoftwareBasicoECF);
        // Desencriptar receives a local copy, so the printer's record, which is passed to the
        // export later, keeps the serial as it was read.
        QString cifrada = ecf.ObVO().No_SerieCriptografadaBLOWFISH;
        // After the code come 14 characters of serial and 8 of date, so a code of 6 characters
        // gives a name of 28 before the extension. The date is that of the export and not of the
        // period: a second export for the same printer on the same day gets the same name, even
        // for another period.
        QString caminho = Caminhos::juntar(
            Ds_CaminhoArquivo, codigo + serieDoArquivo(sistema.Desencriptar(cifrada))
                                   + FormatoBR::data(Relogio::atual().agora(), QStringLiteral("ddmmyyyy"))
                                   + QStringLiteral(".txt"));
        BPExportarMovimentoECF exportacao;
        exportacao.setObBOSistema(&sistema);
        exportacao.setDs_Caminho(caminho);
        exportacao.setIc_AssinarDigitalmente(true);
        CaixaMensagem& caixa = CaixaMensagem::atual();
        // The limits are passed as whole days, with the hours removed. The ecf object must already
        // have been read, as the export works with the same one used for the file's name.
        if (!exportacao.ExportarMovimentoECF(Data::semHora(Dt_Inicial), Data::semHora(Dt_Final), true, ecf)) {
            caixa.mostrar(QStringLiteral("Exportação concluída com erro!"), QStringLiteral("Exportação concluída"),
                          vbOKOnly, vbExclamation);
            return;
        }
        caixa.mostrar(QStringLiteral("Arquivo com 'Movimento por ECF' gravado com sucesso em:") + caminho,
                      QStringLiteral("Arquivo gravado com sucesso"), vbOKOnly, vbInformation);
    });
}

// The period's own warning does not stop the report: the days go as typed.
void Principal::mnuFiscalMeiosDePagamento_Click()
{
    protegido("mnuFiscalMeiosDePagamento_Click", [this] {
        PeriodoDiaMesAno periodo(this);
        periodo.MostrarModal();
        // Cancelling leaves before comandoFiscal, so the sale screen is not loaded for a report
        // nobody asked for.
        if (periodo.Fl_Cancelado)
            return;
        const QDateTime inicial = periodo.Dt_Inicial()->Value();
        const QDateTime final_ = periodo.Dt_Final()->Value();
        comandoFiscal("mnuFiscalMeiosDePagamento_Click", [&](CupomFiscal&, ComandosFiscais& fiscais) {
            fiscais.ImprimirRecebimentosECF(inicial, final_);
        });
    });
}

void Principal::mnuFiscalIdentificacaoPAF_Click()
{
    comandoFiscal("mnuFiscalIdentificacaoPAF_Click",
                  [](CupomFiscal&, ComandosFiscais& fiscais) { fiscais.ImprimirIdentificacaoPAFECF(); });
}

void Principal::mnuImpressoraCupomFiscalESHorarioVerao_Click()
{
    comandoFiscal("mnuImpressoraCupomFiscalESHorarioVerao_Click",
                  [](CupomFiscal&, ComandosFiscais& fiscais) { fiscais.EntradaSaidaHorarioVerao(); });
}

void Principal::mnuImpressoraCupomFiscalTrocarBobina_Click()
{
    comandoFiscal("mnuImpressoraCupomFiscalTrocarBobina_Click",
                  [](CupomFiscal&, ComandosFiscais& fiscais) { fiscais.TrocarBobina(); });
}

void Principal::mnuImpressoraCupomFiscalReducaoZ_Click()
{
    // No confirmation is asked at this point: once the printer check passes, the click goes
    // straight to FecharDia.
    comandoFiscal("mnuImpressoraCupomFiscalReducaoZ_Click",
                  [](CupomFiscal&, ComandosFiscais& fiscais) { fiscais.FecharDia(); });
}

void Principal::mnuRelatorioGerencialConfiguracaoECF_Click()
{
    comandoFiscal("mnuRelatorioGerencialConfiguracaoECF_Click",
                  [](CupomFiscal&, ComandosFiscais& fiscais) { fiscais.ImprimirConfiguracaoECF(); });
}

void Principal::mnuRelatorioGerencialCombustivelVendidoHoje_Click()
{
    comandoFiscal("mnuRelatorioGerencialCombustivelVendidoHoje_Click",
                  [](CupomFiscal&, ComandosFiscais& fiscais) { fiscais.ImprimirVolumeCombustivelVendidoHoje(); });
}

// Reached from the shift change dialog through a callback and not from the menu. It takes the same
// path as the other printer commands, so a failed check there also prints nothing.
void Principal::RelatorioEncerranteAberturaTurno(const QString& Ds_TituloRelatorio)
{
    comandoFiscal("RelatorioEncerranteAberturaTurno", [&](CupomFiscal&, ComandosFiscais& fiscais) {
        fiscais.RelatorioEncerranteAberturaTurno(Ds_TituloRelatorio);
    });
}

// These are the same two menus that the sale screen controls through its second callback. Whoever
// locks them has to unlock them too, or the user loses the exit entry, which lives in Opções.
void Principal::travarMenus(bool travados)
{
    habilitar("mnuOpcoes", !travados);
    habilitar("mnuJanelas", !travados);
}

// Runs a card command with the menus locked. travarAntes locks them before the sale screen is
// loaded, otherwise they are locked once the checks pass; conferirMovimento adds the movement
// day's rule. The administrative functions ask for that rule, while the two status checks pass
// false and can run outside the movement day.
template <class F>
void Principal::comandoDeCartao(const char* rotina, bool travarAntes, bool conferirMovimento, F&& funcao)
{
    if (travarAntes)
        travarMenus(true);
    try {
        CupomFiscal& venda = CarregarCupomFiscal();
        ComandosFiscais& fiscais = venda.comandosFiscais();
        if (fiscais.ConfereSerieEGTdoECF()
            && (!conferirMovimento || MovimentoFiscal::conferir(venda.mObBOImpressora()))) {
            // The lock is set here even if travarAntes already did it, because the sale screen can
            // change these menus through its callback while it loads. Setting it twice changes
            // nothing.
            travarMenus(true);
            Relogio::atual().cederInterface();
            funcao(fiscais);
        }
    } catch (...) {
        // A sale screen that refused to load is not logged at all here, unlike in comandoFiscal,
        // which records it without showing it.
        if (Erro::atual().numero() != FormularioDescarregado)
            registrar(rotina);
    }
    // Placed after the catch, so the menus are released when the command ran, when a check refused
    // it and when it failed.
    travarMenus(false);
}

// The cash reports of the logged-in cashier's shift: a report object of
// their own, handed the program's system object, released in every case.
template <class R>
void Principal::relatorioDoTurno(const char* rotina, MembroDoTurno<R> membro)
{
    protegido(rotina, [membro] {
        // There is no cash object before the first cash opening. The exception then stops the
        // routine before a report is created, and the guard reports it.
        BOCaixa* caixa = Vexo::ObBOCaixa();
        if (!caixa)
            throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
        // The class R needs a default constructor and setObBOSistema; membro says which report of
        // it to run. The object is local, so it is destroyed on leaving the lambda, also when the
        // report throws.
        R relatorio;
        relatorio.setObBOSistema(Vexo::ObBOSistema());
        (relatorio.*membro)(Vexo::ObBOSistema(), Vexo::ObBOEmpresaUsuaria(), Vexo::ObBOUsuario().ObBOFuncionario(),
                            *caixa);
    });
}

void Principal::mnuRelatoriosCombustiveisVendidosSintetico_Click()
{
    relatorioDoTurno<RLCaixa>("mnuRelatoriosCombustiveisVendidosSintetico_Click", &RLCaixa::RelatorioCombustiveisVendidosSintetico);
}

void Principal::mnuRelatoriosCombustiveisVendidosAgrupadoPorProduto_Click()
{
    relatorioDoTurno<RLCaixa>("mnuRelatoriosCombustiveisVendidosAgrupadoPorProduto_Click", &RLCaixa::RelatorioCombustiveisVendidoAgrupadoPorProduto);
}

void Principal::mnuRelatoriosResponsabilidades_Click()
{
    relatorioDoTurno<RLRespBomba>("mnuRelatoriosResponsabilidades_Click", &RLRespBomba::RelatorioResponsabilidades);
}

void Principal::mnuReimprimirNotaFiscal_Click()
{
    protegido("mnuReimprimirNotaFiscal_Click", [] {
        ReimpressaoDeNotaFiscal::executar(
            Vexo::ObBOSistema(),
            {QStringLiteral("Digite o Número da nota fiscal"), QStringLiteral("Número nota fiscal"),
             QStringLiteral("O valor digitado nao e um Número valido"), QStringLiteral("Número invalido")},
            QStringLiteral("Principal.mnuReimprimirNotaFiscal_Click"), Vexo::TituloAplicacao);
    });
}

// Not a shift's listing: only the program's system object and company.
void Principal::mnuRelatoriosVeiculosBloqueados_Click()
{
    protegido("mnuRelatoriosVeiculosBloqueados_Click", [] {
        RLVeiculo relatorio;
        relatorio.setObBOSistema(Vexo::ObBOSistema());
        relatorio.RelatorioVeiculosBloqueados(Vexo::ObBOSistema(), Vexo::ObBOEmpresaUsuaria());
    });
}

void Principal::mnuRelatoriosProdutosVendidosSintetico_Click()
{
    relatorioDoTurno<RLCaixa>("mnuRelatoriosProdutosVendidosSintetico_Click", &RLCaixa::RelatorioProdutosVendidosSintetico);
}

void Principal::mnuRelatoriosRecebimentosAnalitico_Click()
{
    relatorioDoTurno<RLCaixa>("mnuRelatoriosRecebimentosAnalitico_Click", &RLCaixa::RelatorioRecebimentosAnalitico);
}

void Principal::mnuRelatoriosRecebimentosSintetico_Click()
{
    relatorioDoTurno<RLCaixa>("mnuRelatoriosRecebimentosSintetico_Click", &RLCaixa::RelatorioRecebimentosSintetico);
}

void Principal::mnuRelatoriosServicosVendidosSintetico_Click()
{
    relatorioDoTurno<RLCaixa>("mnuRelatoriosServicosVendidosSintetico_Click", &RLCaixa::RelatorioServicosVendidosSintetico);
}

void Principal::mnuRelatoriosVendasACreditoAnalitico_Click()
{
    relatorioDoTurno<RLCaixa>("mnuRelatoriosVendasACreditoAnalitico_Click", &RLCaixa::RelatorioVendasACreditoAnalitico);
}

void Principal::mnuTEFFuncoesAdministrativas_Click()
{
    // The first flag is false, so the menus stay usable until the checks have passed; the second
    // asks for the movement day's rule. The Tecban counterpart differs in the first flag and locks
    // from the start.
    comandoDeCartao("mnuTEFFuncoesAdministrativas_Click", false, true,
                    [](ComandosFiscais& fiscais) { fiscais.TEFFuncoesAdministrativas(); });
}

void Principal::mnuTecBanFuncoesAdministrativas_Click()
{
    comandoDeCartao("mnuTecBanFuncoesAdministrativas_Click", true, true,
                    [](ComandosFiscais& fiscais) { fiscais.TecBanFuncoesAdministrativas(); });
}

void Principal::mnuTEFVerificarEstaAtivo_Click()
{
    comandoDeCartao("mnuTEFVerificarEstaAtivo_Click", true, false, [](ComandosFiscais& fiscais) {
        // Only a positive answer produces a message here. When the manager is not active, this
        // handler shows nothing of its own.
        if (fiscais.TEFEstaAtivo())
            CaixaMensagem::atual().mostrar(QStringLiteral("TEF ativo"), QStringLiteral("Ativo"), vbOKOnly,
                                           vbInformation);
    });
}

void Principal::mnuTecBanVerificarEstaAtivo_Click()
{
    comandoDeCartao("mnuTecBanVerificarEstaAtivo_Click", true, false, [](ComandosFiscais& fiscais) {
        if (fiscais.TecBanEstaAtivo())
            CaixaMensagem::atual().mostrar(QStringLiteral("TecBan ativo"), QStringLiteral("Ativo"), vbOKOnly,
                                           vbInformation);
    });
}

void Principal::mnuConfiguracaoAparencia_Click()
{
    protegido("mnuConfiguracaoAparencia_Click", [this] {
        ConfiguracoesAparencia tela(Vexo::ObBOSistema(), Vexo::gravador(), Vexo::CorRealceFoco());
        tela.MostrarModal();
        // The dialog's result is not consulted: the other windows are closed and the appearance is
        // applied again even when nothing was changed. Windows opened afterwards start with the
        // current settings.
        FecharOutrasJanelas();
        Vexo::ConfigurarAparencia();
    });
}

// Ends at the login whatever the dialog did.
void Principal::mnuConfiguracoesBancoDeDados_Click()
{
    protegido("mnuConfiguracoesBancoDeDados_Click", [this] {
        // The company name is cleared before the dialog opens. A confirmed location writes it
        // again through Atualiza_StatusBar, and mnuLogoff_Click then clears it once more, so the
        // login starts with the panel empty.
        painel(2).clear();
        FecharOutrasJanelas();
        NovoCaminhoBD();
        mnuLogoff_Click();
    });
}

// Over the other windows, which stay open.
void Principal::mnuConfiguracoesImpressoraDoc_Click()
{
    protegido("mnuConfiguracoesImpressoraDoc_Click", [] {
        ConfiguracoesImpressoraDoc tela(Vexo::ObBOSistema(), Vexo::gravador(), Vexo::CorRealceFoco());
        tela.MostrarModal();
    });
}

void Principal::mnuConfiguracoesImpressoraNotaFiscal_Click()
{
    protegido("mnuConfiguracoesImpressoraNotaFiscal_Click", [] {
        ConfiguracoesImpressoraNF tela(Vexo::ObBOSistema(), Vexo::gravador(), Vexo::CorRealceFoco());
        tela.MostrarModal();
    });
}

void Principal::mnuConfiguracaoECF_Click()
{
    protegido("mnuConfiguracaoECF_Click", [this] {
        // The other windows are closed before the dialog opens, so none of them is at work with
        // the printer's settings while these change. The document and invoice printer dialogs
        // above do without this step.
        FecharOutrasJanelas();
        ConfiguracoesECF tela(Vexo::ObBOSistema(), Vexo::gravador(), Vexo::CorRealceFoco(), this);
        tela.MostrarModal();
    });
}

void Principal::mnuConfiguracaoTEF_Click()
{
    protegido("mnuConfiguracaoTEF_Click", [this] {
        FecharOutrasJanelas();
        // The callback lets the dialog refresh the menus, so turning TEF on or off shows or hides
        // its entry without a restart.
        ConfiguracoesTEF tela(Vexo::ObBOSistema(), Vexo::gravador(), Vexo::CorRealceFoco(),
                              [this] { PersonalizarOpcoes(); }, this);
        tela.MostrarModal();
    });
}

void Principal::mnuConfiguracaoTecBan_Click()
{
    protegido("mnuConfiguracaoTecBan_Click", [this] {
        FecharOutrasJanelas();
        ConfiguracoesTecBan tela(Vexo::ObBOSistema(), Vexo::gravador(), Vexo::CorRealceFoco(),
                                 [this] { PersonalizarOpcoes(); }, this);
        tela.MostrarModal();
    });
}

// The program keeps one consultation screen: opened again, it comes
// forward as it was.
ConsultaCheque& Principal::TelaConsultaCheque()
{
    // Creates the screen but does not load it; callers do that before showing it. The links
    // capture this window, which is also the screen's parent.
    if (!m_consultaCheque) {
        ConsultaCheque::Ligacoes ligacoes;
        ligacoes.abrirPagina = [](const QUrl& pagina) { return QDesktopServices::openUrl(pagina); };
        ligacoes.incluirCliente = [this] { InclusaoRapidaDeCliente::registrar(Vexo::ObBOSistema(), this); };
        m_consultaCheque = new ConsultaCheque(std::move(ligacoes), this);
    }
    return *m_consultaCheque;
}

void Principal::mnuConsultarCheque_Click()
{
    protegido("mnuConsultarCheque_Click", [this] {
        ConsultaCheque& tela = TelaConsultaCheque();
        // A screen already loaded skips Load, which is what keeps its contents when it is opened
        // again. If the first Load fails, nothing is shown and the next click tries once more.
        if (tela.Carregado() || tela.Load())
            MostrarFilha(&tela);
    });
}

void Principal::mnuConfiguracaoConsultaCheque_Click()
{
    protegido("mnuConfiguracaoConsultaCheque_Click", [this] {
        FecharOutrasJanelas();
        // The first argument is the one difference from mnuConfiguracaoConsultaCheque2_Click: the
        // same dialog edits either the primary or the secondary consultation.
        ConfiguracoesConsultaDeCheque tela(ConfiguracoesConsultaDeCheque::Primario, Vexo::ObBOSistema(),
                                           Vexo::gravador(), Vexo::CorRealceFoco());
        tela.MostrarModal();
    });
}

void Principal::mnuConfiguracaoConsultaCheque2_Click()
{
    protegido("mnuConfiguracaoConsultaCheque2_Click", [this] {
        FecharOutrasJanelas();
        ConfiguracoesConsultaDeCheque tela(ConfiguracoesConsultaDeCheque::Secundario, Vexo::ObBOSistema(),
                                           Vexo::gravador(), Vexo::CorRealceFoco());
        tela.MostrarModal();
    });
}

void Principal::mnuConfiguracaoLeitorCmc7_Click()
{
    protegido("mnuConfiguracaoLeitorCmc7_Click", [this] {
        FecharOutrasJanelas();
        ConfiguracoesLeitoraCMC7 tela(Vexo::ObBOSistema(), Vexo::gravador(), Vexo::CorRealceFoco());
        tela.MostrarModal();
    });
}

void Principal::mnuMudarSenha_Click()
{
    protegido("mnuMudarSenha_Click", [this] {
        TrocaSenha tela(Vexo::ObBOSistema(), Vexo::ObBOUsuario(), Vexo::gravador(), Vexo::CorRealceFoco(), this);
        tela.MostrarModal();
    });
}

void Principal::mnuLogErros_Click()
{
    protegido("mnuLogErros_Click", [this] { VisualizadorDeLog::mostrar(Vexo::gravador().ArquivoDoDia(), this); });
}

// The user, shift and company objects stay until the next login replaces them.
void Principal::mnuLogoff_Click()
{
    protegido("mnuLogoff_Click", [this] {
        // The order is deliberate in its effect: the windows close while the user still counts as
        // logged in, and the flag is dropped last. From then on CarregarCupomFiscal loads the sale
        // screen without showing it. The attempts go back to zero, so earlier failed logins do not
        // count against the next user.
        FecharOutrasJanelas();
        painel(2).clear();
        m_login.setQt_Tentativas(0);
        m_login.Mostrar();
        Vexo::setIc_UsuarioLogado(false);
    });
}

void Principal::mnuAjudaSobre_Click()
{
    protegido("mnuAjudaSobre_Click", [this] {
        Sobre sobre(Partida::versaoDoPrograma(), this);
        sobre.MostrarModal();
    });
}

// The monitor's sale goes through the sale screen's quick sale; its answer
// is not needed, the screen shows what it did.
void Principal::mnuVisualizarBombas_Click()
{
    protegido("mnuVisualizarBombas_Click", [this] {
        if (!m_bombas) {
            Bombas::Ligacoes ligacoes;
            // The MDI area wraps a child in a QMdiSubWindow, so the comparison is with the widget
            // inside it. When no child window is active the pointer is null and the answer is
            // false.
            ligacoes.ativa = [this](const QWidget* janela) {
                const QMdiSubWindow* ativa = m_frame->activeSubWindow();
                return ativa && ativa->widget() == janela;
            };
            ligacoes.liberarBico = [this](uint8_t Cd_Bomba) { LiberarBico(Cd_Bomba); };
            ligacoes.baixaRapidaVenda = [this](const BaixaRapida::Venda& v) {
                // The sale screen is fetched at the moment of the sale, not when the monitor is
                // built, so it is created or loaded again if necessary. An error raised here goes
                // back to the monitor code that made the call.
                CarregarCupomFiscal().BaixaRapidaVenda(v.Cd_Bomba, v.Cd_Abastecimento, v.Tp_Venda, v.No_Hodometro,
                                                       v.Cd_Veiculo, v.Cd_Cliente, v.Cd_TipoRecebimento,
                                                       v.Cd_Cmc7Rec, v.Nm_IdDocumentoRec, v.Dt_Recebimento);
            };
            m_bombas = new Bombas(std::move(ligacoes));
            // The monitor has no parent at construction and deletes itself when closed. The next
            // click must then find m_bombas null to build a new one, so the member has to be of a
            // kind that clears itself.
            m_bombas->setAttribute(Qt::WA_DeleteOnClose);
            m_bombas->Load();
        }
        MostrarFilha(m_bombas);
        // Load runs once for each monitor created, but activation runs on every click, including
        // when the monitor is already open and only comes forward.
        m_bombas->Form_Activate();
    });
}

void Principal::mnuResponsabilidades_Click()
{
    // The menu has no particular pump in view and passes 0. The pump monitor calls LiberarBico
    // with the code of one pump.
    LiberarBico(0);
}

void Principal::LiberarBico(uint8_t Cd_Bomba)
{
    protegido("LiberarBico", [&] {
        ResponsabilidadesBico liberacao(
            Cd_Bomba, [this](const QString& a, const QString& t) { MostrarMensagemRTTF(a, t); }, this);
        liberacao.MostrarModal();
    });
}

void Principal::MostrarMensagemRTTF(const QString& Ds_PathArquivo, const QString& Ds_Titulo)
{
    protegido("MostrarMensagemRTTF", [&] {
        QFile arquivo(Ds_PathArquivo);
        // The three failures end differently. A missing file is passed over in silence, a file
        // that exists but cannot be opened raises a permission error for the guard to report, and
        // content the window rejects leaves it unshown.
        if (!arquivo.exists())
            return;
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Erro::doRuntime(ErroNumero::PermissaoNegada);
        FrmRTTF janela(this);
        if (!janela.setTextRTF(arquivo.readAll()))
            return;
        janela.setWindowTitle(Ds_Titulo);
        janela.MostrarModal();
    });
}

void Principal::mnuResponsabilidadesAntiga_Click()
{
    protegido("mnuResponsabilidadesAntiga_Click", [this] {
        // The dialog prints through this callback and so needs no access to the sale screen
        // itself; RelatorioEncerranteAberturaTurno loads it when the report is asked for.
        ResponsabilidadesCaixa trocaDeTurno(
            [this](const QString& Ds_TituloRelatorio) { RelatorioEncerranteAberturaTurno(Ds_TituloRelatorio); }, this);
        trocaDeTurno.MostrarModal();
    });
}

// No question, and no other window's closing runs.
void Principal::mnuSair_Click()
{
    protegido("mnuSair_Click", [this] { m_encerrar(); });
}

void Principal::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Closing the window ends the event loop explicitly, so another top-level window that is still
    // open does not keep the program running.
    m_encerrar();
}

// Runs the body under the logger's guard, labelled with the window and the routine. An error is
// reported there and not passed on, so the statements after a protegido call still run, as
// Form_Load relies on. A return inside the body leaves only the body. The template is defined
// here, so its callers must stay in this source.
template <class F>
void Principal::protegido(const char* rotina, F&& corpo)
{
    Vexo::gravador().protegerNaJanela(Nome, QString::fromUtf8(rotina), std::forward<F>(corpo));
}

// Its callers are catch blocks, or helpers called from one, since it reports the error being
// handled at that moment. With mostrar false the error is logged without being shown.
void Principal::registrar(const char* rotina, bool mostrar)
{
    Vexo::gravador().relatarNaJanela(Nome, QString::fromUtf8(rotina), mostrar);
}
