/*
 * Runs the main window: builds the menus from the table, ties entries to screen factories, report
 * lines or handlers, and shows the screens as children of a central area. The constructor only
 * wires things together; MDIForm_Load then updates the database, applies the company's options,
 * fills the company selector and starts the timer. Handlers either run their body through
 * protegido, which gives failures to the error recorder, or pass the command to a helper object.
 * The current company, user and cash register are kept in ModuleVarnelo and shared by the
 * selector, the status panels and the login.
 */
#include "Principal.h"

#include "Abastecimento.h"
#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BarraDeStatus.h"
#include "BuilderBusca.h"
#include "FocoDaPrincipal.h"
#include "CaixaMensagem.h"
#include "CaixaMensagemQt.h"
#include "ComandoComDialogo.h"
#include "ComandosDeRelatorio.h"
#include "ComandosDoDia.h"
#include "ComandosDeExportacao.h"
#include "ComandosDoInventario.h"
#include "ComboBox.h"
#include "CommonDialog.h"
#include "Caixa.h"
#include "ConciliacaoEstoqueTanques.h"
#include "ImportacaoMovimentoCaixa.h"
#include "CupomFiscal.h"
#include "ConfiguracoesAparencia.h"
#include "EmpresaUsuaria.h"
#include "Cliente.h"
#include "ConPag.h"
#include "Fornecedor.h"
#include "CondEspecialPreco.h"
#include "Empenho.h"
#include "FaturamentoAutomatico.h"
#include "FaturamentoSeletivo.h"
#include "GrupoNBM.h"
#include "GrupoProduto.h"
#include "Bomba.h"
#include "ProdutoTransferencia.h"
#include "ConfiguracoesImpressoraBoleta.h"
#include "ConfiguracoesImpressoraDoc.h"
#include "ConfiguracoesImpressoraNF.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "Formulario.h"
#include "GravadorDeLogDeErros.h"
#include "JanelasFilhas.h"
#include "ModuloDoPrograma.h"
#include "LoadCombo.h"
#include "MainWindowEditing.h"
#include "MapaResumoECF.h"
#include "NaturezaProduto.h"
#include "Produto.h"
#include "NotaFiscalDeCupom.h"
#include "NotaSaida.h"
#include "NotaEntrada.h"
#include "ModuleVarnelo.h"
#include "NovoCaminhoBD.h"
#include "Relogio.h"
#include "Sobre.h"
#include "Timer.h"
#include "TrocaSenha.h"
#include "Twips.h"
#include "Usuario.h"
#include "VOAtividadeEconomica.h"
#include "VOCaixa.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "VisualizadorDeLog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QShortcut>
#include <QSizePolicy>
#include <QToolBar>
#include <utility>

namespace {

const QString Nome = QStringLiteral("Principal");
constexpr int IntervaloDaRotinaDiaria = 60 * 1000;

// Labels the source of an error or a connection request: "SelecionarPessoaUsuaria" becomes
// "Principal.SelecionarPessoaUsuaria". Opening and closing a connection are given the same label.
QString rotulo(const char* rotina)
{
    return Nome + QLatin1Char('.') + QLatin1String(rotina);
}

}  // namespace

// The order matters. The menus come first, because every later lookup by name needs its entry to
// exist; the editing part comes before its preferences are placed and before its toolbar receives
// the company selector. No company or user data is read here, as that waits for MDIForm_Load.
Principal::Principal(QWidget* pai)
    : QMainWindow(pai)
    , m_commonDialog(std::make_unique<CommonDialog>(this))
    , m_dia(std::make_unique<ComandosDoDia>(*this))
    , m_relatorios(std::make_unique<ComandosDeRelatorio>(*this))
    , m_inventario(std::make_unique<ComandosDoInventario>(*this, *m_commonDialog))
    , m_exportacao(std::make_unique<ComandosDeExportacao>(*this, *m_commonDialog))
    , m_encerrar([] { QCoreApplication::exit(0); })
{
    setObjectName(Nome);
    setWindowTitle(QStringLiteral("Vexo - Fiscal"));
    m_frame = new QMdiArea(this);
    m_frame->setObjectName(QStringLiteral("Frame"));
    setCentralWidget(m_frame);
    new FocoDaPrincipal(*this, *m_frame);
    MenuPorTabela::construir<Principal>(*this, *menuBar(), menusDaRetaguarda());
    for (const char* nome : abridoresDeTela()) {
        // Kept as a QString and captured by value, so the click has its own copy of the name to
        // find the factory with.
        const QString menuDaTela = QLatin1String(nome);
        connect(&menu(menuDaTela), &QAction::triggered, this, [this, menuDaTela] { abrirTela(menuDaTela); });
    }
    // The slot keeps a reference to the line, not a copy, so the report lines have to outlive the
    // window.
    for (const ComandosDeRelatorio::Linha& linha : relatoriosDaRetaguarda())
        connect(&menu(QLatin1String(linha.controle)), &QAction::triggered, this,
                [this, &linha] { m_relatorios->executar(linha); });
    // The coupons' "Geral" is the all-coupons command itself.
    connect(&menu(QStringLiteral("mnuRelFiscalCuponsFiscais")), &QAction::triggered, this,
            [this] { menu(QStringLiteral("mnuRelAdmCupomFiscalGeralTodos")).trigger(); });
    // Only the recipe is stored: no screen is built until its entry is clicked, which keeps
    // start-up free of their loading.
    setFabricaDeTela(QStringLiteral("mnuCadCaixa"), [] { return std::make_unique<Caixa>(); });
    setFabricaDeTela(QStringLiteral("mnuCadCliente"), [] { return std::make_unique<Cliente>(); });
    setFabricaDeTela(QStringLiteral("mnuCadUsuario"), [] { return std::make_unique<Usuario>(); });
    setFabricaDeTela(QStringLiteral("mnuCadBomba"), [] { return std::make_unique<Bomba>(); });
    setFabricaDeTela(QStringLiteral("mnuCadGrupoNBM"), [] { return std::make_unique<GrupoNBM>(); });
    setFabricaDeTela(QStringLiteral("mnuCadastroCondicaoPagamento"), [] { return std::make_unique<ConPag>(); });
    setFabricaDeTela(QStringLiteral("mnuCadastroPrecoDiferenciado"), [] { return std::make_unique<CondEspecialPreco>(); });
    setFabricaDeTela(QStringLiteral("mnuCadGrupoProdutoServico"), [] { return std::make_unique<GrupoProduto>(); });
    setFabricaDeTela(QStringLiteral("mnuCadTransferenciaEmbalagem"),
                     [] { return std::make_unique<ProdutoTransferencia>(); });
    setFabricaDeTela(QStringLiteral("mnuCadNaturezaProduto"), [] { return std::make_unique<NaturezaProduto>(); });
    setFabricaDeTela(QStringLiteral("mnuCadProdutoServico"), [] { return std::make_unique<Produto>(); });
    setFabricaDeTela(QStringLiteral("mnuConfiguracoesEmpresaUsuaria"), [] { return std::make_unique<EmpresaUsuaria>(); });
    setFabricaDeTela(QStringLiteral("mnuCadFornecedor"), [] { return std::make_unique<Fornecedor>(); });
    setFabricaDeTela(QStringLiteral("mnuMovNotaEntradaCompra"), [] { return std::make_unique<NotaEntrada>(); });
    setFabricaDeTela(QStringLiteral("mnuMovCupomFiscal"), [] { return std::make_unique<CupomFiscal>(); });
    setFabricaDeTela(QStringLiteral("mnuMovEmpenho"), [] { return std::make_unique<Empenho>(); });
    setFabricaDeTela(QStringLiteral("mnuMovMapaResumoECF"), [] { return std::make_unique<MapaResumoECF>(); });
    setFabricaDeTela(QStringLiteral("mnuMovNotaSaida"), [] { return std::make_unique<NotaSaida>(); });
    setFabricaDeTela(QStringLiteral("mnuMovNotaSaidaDeCupom"), [] { return std::make_unique<NotaFiscalDeCupom>(); });
    setFabricaDeTela(QStringLiteral("mnuMovFaturamentoSeletivo"), [] { return std::make_unique<FaturamentoSeletivo>(); });
    setFabricaDeTela(QStringLiteral("mnuMovFaturamentoAutomatico"),
                     [] { return std::make_unique<FaturamentoAutomatico>(); });
    setFabricaDeTela(QStringLiteral("mnuMovAbastecimento"), [] { return std::make_unique<Abastecimento>(); });
    setFabricaDeTela(QStringLiteral("mnuMovConciliacaoEstoquesDeCombustiveis"),
                     [] { return std::make_unique<ConciliacaoEstoqueTanques>(); });
    // Kept apart from the other factories because the import runs as a modal dialog and not as a
    // child of the central area.
    setImportacaoDeVendas([] { return std::make_unique<ImportacaoMovimentoCaixa>(); });
    m_edicao = new MainWindowEditing(*this, *m_frame);
    colocarPreferenciasDaEdicao();
    // The type asked for matters: menu() looks for the QAction of a name, while aboutToShow
    // belongs to the QMenu.
    m_janelas = menuBar()->findChild<QMenu*>(QStringLiteral("mnuJanelas"));
    connect(m_janelas, &QMenu::aboutToShow, this, &Principal::mnuJanelas_AboutToShow);
    auto* ajuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(ajuda, &QShortcut::activated, this, &Principal::mnuAjudaConteudo_Click);
    construirBarraDeFerramentas();
    m_barraDeStatus = std::make_unique<BarraDeStatus>(*statusBar());
    m_timer = new Timer(this, "TimerRotinaDiaria");
    m_timer->setInterval(IntervaloDaRotinaDiaria);
    // Stays off until the end of MDIForm_Load, so the daily routine can't start on a system that
    // is still loading.
    m_timer->setEnabled(false);
    connect(m_timer, &Timer::Disparou, this, &Principal::TimerRotinaDiaria_Timer);
    // The callback captures this window, which is why the destructor has to replace it with an
    // empty one.
    ModuleVarnelo::setFundoDaPrincipal([this](const QColor& fundo) { m_frame->setBackground(fundo); });
}

Principal::~Principal()
{
    // The module may already be finished when the window is destroyed; it is touched only while it
    // says it is started.
    if (ModuleVarnelo::iniciado())
        ModuleVarnelo::setFundoDaPrincipal({});
}

// The editing part's two preferences take their rows' places in the tree.
void Principal::colocarPreferenciasDaEdicao()
{
    // Expects both placeholder rows to be in the Preferences menu already, which the table
    // provides.
    QMenu* preferencias = menuBar()->findChild<QMenu*>(QStringLiteral("mnuPreferencias"));
    for (QAction* dela : {&m_edicao->mnuMostrarOpcoesDeEdicao(), &m_edicao->mnuPreferenciaPassarPorTravarDestravar()}) {
        QAction* lugar = nullptr;
        // Matches by object name, and a != dela keeps the editing part's own action from being
        // taken for the placeholder.
        for (QAction* a : preferencias->actions())
            if (a->objectName() == dela->objectName() && a != dela)
                lugar = a;
        // Inserted before the placeholder is removed, because the placeholder marks the position.
        // Once it is deleted, its shortcut and hidden flag go with it, and the state of the
        // editing part's action is what counts.
        preferencias->insertAction(lugar, dela);
        preferencias->removeAction(lugar);
        delete lugar;
    }
}

// The company selector at the right end of the editing toolbar. Only the
// user's choice of an entry switches the company; the window's own filling
// of the list does not.
void Principal::construirBarraDeFerramentas()
{
    QToolBar& barra = ToolbarPrincipal();
    barra.setMovable(false);
    // An empty widget that takes all the spare width, which pushes the selector to the right end.
    auto* espaco = new QWidget(&barra);
    espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    barra.addWidget(espaco);
    m_empresa = new ComboBox(&barra);
    m_empresa->setObjectName(QStringLiteral("Cd_PessoaUsuaria"));
    m_empresa->setMinimumContentsLength(24);
    barra.addWidget(m_empresa);
    connect(m_empresa, &QComboBox::activated, this, &Principal::Cd_PessoaUsuaria_Click);
}

QToolBar& Principal::ToolbarPrincipal() const
{
    return m_edicao->ToolbarPrincipal();
}

// Searches the whole menu tree. The name has to be that of an existing entry, since the result is
// dereferenced at once.
QAction& Principal::menu(const QString& nome) const
{
    return *menuBar()->findChild<QAction*>(nome);
}

QLabel& Principal::painel(int indice) const
{
    return m_barraDeStatus->painel(indice);
}

// Each step that fails is reported and the next one runs.
void Principal::MDIForm_Load()
{
    // A second call would connect the connection signal again and repeat the whole load. The flag
    // is set before the work begins, and event() also relies on it to ignore activations that come
    // before the load.
    if (m_carregada)
        return;
    m_carregada = true;
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    connect(&sistema, &BOSistema::MudouEstadoConexao, this, &Principal::mObBOSistema_MudouEstadoConexao);
    // Restoring the maximised window gives this size, its frame at this place.
    resize(Twips::pixels(LarguraRestaurada), Twips::pixels(AlturaRestaurada));
    move(Twips::pixels(LugarRestaurado), Twips::pixels(LugarRestaurado));
    setWindowState(Qt::WindowMaximized);
    // The system's colour of window backgrounds, until the appearance is applied.
    m_frame->setBackground(palette().brush(QPalette::Base));
    protegido("MDIForm_Load", [this] { m_edicao->ReiniciarToolbarPrincipal(); });
    // Comes before the steps that read company and activity, so that they query an updated
    // database.
    AtualizarBancoDeDados();
    configurarOpcoesDaAtividadeEconomica();
    protegido("MDIForm_Load", [this] { SelecionarPessoaUsuaria(); });
    // Reached even when a step above failed, since each has its own guard.
    m_timer->setEnabled(true);
}

void Principal::AtualizarBancoDeDados()
{
    protegido("AtualizarBancoDeDados",
              [] { ModuleVarnelo::modulo().AtualizarBancoDeDados(rotulo("AtualizarBancoDeDados"), true); });
}

// The list filled afresh and set on the current company; no switch.
void Principal::SelecionarPessoaUsuaria()
{
    try {
        LoadCombo::CarregaComboBox(ModuleVarnelo::ObBOSistema().ObVO(), ModuleVarnelo::gravador(), *m_empresa);
        const int32_t atual = ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        for (int i = 0; i < m_empresa->ListCount(); ++i) {
            // When no entry has the current code the loop ends without touching the selection. An
            // entry already selected isn't set again.
            if (m_empresa->ItemData(i) == atual) {
                if (m_empresa->ListIndex() != i)
                    m_empresa->setListIndex(i);
                break;
            }
        }
    } catch (...) {
        // Whatever was thrown is turned into an Erro and raised again with the same number and
        // description, but with this method as its source. The callers' protegido does the
        // reporting.
        const Erro e = Erro::atual();
        throw Erro(e.numero(), e.descricao(), rotulo("SelecionarPessoaUsuaria"));
    }
}

// A box takes the activation and its closing gives it back: that
// activation is the box's, not the person's, and reloads nothing (else the
// reload's own box would bring the next, and a failed save's box the
// reload's). A dialog's closing comes while its command still runs: the
// reload waits for the command's end, and a command that answered with a
// box has said what the reload would say again. Another window of the
// program and the person's return from another program reload at once.
bool Principal::event(QEvent* e)
{
    // The order of the tests matters: the flag is consumed only by an activation after the load. A
    // box opens, the window deactivates and the flag becomes true; the box closes, exchange
    // returns true and clears it, and nothing reloads. The next activation finds false and
    // reloads.
    if (e->type() == QEvent::WindowActivate && m_carregada && !std::exchange(m_voltaDaCaixa, false)
        && !CaixaMensagemQt::naTela()) {
        if (ComandoComDialogo::emAndamento())
            recarregarDepoisDoComando();
        else
            protegido("SelecionarPessoaUsuaria", [this] { SelecionarPessoaUsuaria(); });
    } else if (e->type() == QEvent::WindowDeactivate && CaixaMensagemQt::naTela()) {
        m_voltaDaCaixa = true;
    }
    // The event goes on to QMainWindow in every case; the code above only observes it.
    return QMainWindow::event(e);
}

void Principal::recarregarDepoisDoComando()
{
    // Several activations during one command ask for one reload: the first sets the flag and
    // registers the callback, the others find it set and leave.
    if (std::exchange(m_recargaAdiada, true))
        return;
    ComandoComDialogo::depoisDoFim(*this, [this](bool mostrouCaixa) {
        // Cleared before the reload and even when a box was shown, otherwise no later command
        // could schedule a reload.
        m_recargaAdiada = false;
        if (!mostrouCaixa)
            protegido("SelecionarPessoaUsuaria", [this] { SelecionarPessoaUsuaria(); });
    });
}

void Principal::configurarOpcoesDaAtividadeEconomica()
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    BOAtividadeEconomica& atividade = ModuleVarnelo::ObBOAtividadeEconomica();
    const QString meuRotulo = rotulo("configurarOpcoesDaAtividadeEconomica");
    // Each step gets a guard of its own, so a failed query still lets the connection be closed and
    // the menus be set from the values then in memory.
    const auto passo = [this](auto&& corpo) { protegido("configurarOpcoesDaAtividadeEconomica", corpo); };
    passo([&] { sistema.AbrirConexao(meuRotulo); });
    passo([&] {
        // The activity's code comes from the company in memory, so the company has to be read
        // before this method is called after a switch.
        atividade.ObVO().Cd_AtividadeEconomica = sistema.ObBOEmpresaUsuaria().ObVO().Cd_AtividadeEconomica;
        atividade.Consultar(false);
    });
    passo([&] { sistema.FecharConexao(meuRotulo); });
    passo([&] {
        // The two flags are independent: a company that sells no fuel but uses packaging transfers
        // loses mnuCadBomba and keeps mnuCadTransferenciaEmbalagem. Rows of neither group aren't
        // touched.
        const bool combustivel = atividade.ObVO().Ic_VendeCombustiveis;
        const bool embalagem = sistema.ObBOEmpresaUsuaria().ObVO().Ic_UtilizaTransferenciaEmbalagem;
        for (const LinhaDeMenu<Principal>& linha : menusDaRetaguarda()) {
            if (linha.grupo == PorCombustivel)
                menu(QLatin1String(linha.nome)).setVisible(combustivel);
            else if (linha.grupo == PorEmbalagem)
                menu(QLatin1String(linha.nome)).setVisible(embalagem);
        }
    });
}

void Principal::mObBOSistema_MudouEstadoConexao()
{
    Atualiza_StatusBar();
}

// A panel whose object is not there (91) keeps its text.
void Principal::Atualiza_StatusBar()
{
    // One guard covers all the panels, so an error leaves the ones after it with the text they
    // had.
    protegido("Atualiza_StatusBar", [this] {
        m_barraDeStatus->escreverConexao(ModuleVarnelo::ObBOSistema().ObVO());
        painel(2).setText(ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Nm_Fantasia.toUpper());
        painel(3).setText(ModuleVarnelo::ObBOUsuario().ObVO().Nm_Usuario.toUpper());
        // The cash register may be absent, and then panel 4 isn't written.
        if (BOCaixa* caixa = ModuleVarnelo::ObBOCaixa())
            painel(4).setText(QString::number(caixa->ObVO().No_Sequencial));
    });
}

void Principal::Cd_PessoaUsuaria_Click()
{
    protegido("Cd_PessoaUsuaria_Click", [this] {
        Relogio::atual().cederInterface();
        const int indice = m_empresa->ListIndex();
        if (indice < 0)
            return;
        const int32_t codigo = m_empresa->ItemData(indice);
        // Choosing the company already in use ends here, before any window is closed.
        if (codigo == ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria())
            return;
        // The open screens belong to the old company, so they are closed before its code is
        // replaced.
        FecharOutrasJanelas();
        trocarDeEmpresa(codigo);
    });
}

// The same user with the same password in the other company, looked up by
// the digest the login kept: nothing is typed again.
void Principal::trocarDeEmpresa(int32_t codigo)
{
    // A copy and not a reference, because the name and the digest are still needed after
    // novoUsuario() has been called.
    const VOUsuario anterior = ModuleVarnelo::ObBOUsuario().ObVO();
    // With no user name there is nothing to look up in the other company, and the company codes
    // stay as they were.
    if (anterior.Nm_Usuario.isEmpty())
        return;
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    BOUsuario& usuario = ModuleVarnelo::novoUsuario();
    // The code is kept in both the system and the company objects, and they have to change
    // together: the selector compares against the company's one.
    sistema.ObVO().Cd_PessoaUsuaria = codigo;
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(codigo);
    VOUsuario& vo = usuario.ObVO();
    vo.Cd_PessoaUsuaria = codigo;
    vo.Nm_Usuario = anterior.Nm_Usuario;
    vo.Ds_CriptoSenha = anterior.Ds_CriptoSenha;
    const QString meuRotulo = rotulo("Cd_PessoaUsuaria_Click");
    try {
        sistema.AbrirConexao(meuRotulo);
        usuario.Consultar(false);
        sistema.FecharConexao(meuRotulo);
    } catch (const Erro& e) {
        // Only a missing record means that the user doesn't exist there with this password. Other
        // errors go up to the guard in Cd_PessoaUsuaria_Click.
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        // The throw skipped the close in the try block, so the connection is closed here, before
        // the box and the login.
        sistema.FecharConexao(meuRotulo);
        CaixaMensagem::atual().mostrar(QStringLiteral("Senha incorreta ou não cadastrada para empresa "),
                                       QStringLiteral("Erro Senha"), vbOKOnly, vbCritical);
        mnuMovMudarUsuario_Click();
        return;
    }
    // The company is read again first, since the menu options take the activity code and the
    // packaging flag from it and the status bar takes its name.
    ModuleVarnelo::ConsultarEmpresaUsuaria();
    ModuleVarnelo::ConsultarAtividadeEconomica();
    configurarOpcoesDaAtividadeEconomica();
    Atualiza_StatusBar();
}

// Logged without a message; the tick after tries again.
void Principal::TimerRotinaDiaria_Timer()
{
    try {
        ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ExecutarRotinaDiariaPendente(rotulo("TimerRotinaDiaria_Timer"));
    } catch (...) {
        registrar("TimerRotinaDiaria_Timer", false);
    }
}

bool Principal::NovoCaminhoBD()
{
    // The leading :: picks the free function; without it the name would mean this method and call
    // itself.
    const bool gravou = ::NovoCaminhoBD(ModuleVarnelo::ObBOSistema(), ModuleVarnelo::gravador());
    if (gravou)
        Atualiza_StatusBar();
    return gravou;
}

void Principal::setFabricaDeTela(const QString& nome, FabricaDeTela fabrica)
{
    // Tested before the move below, which may leave fabrica empty. An empty factory makes the
    // entry unavailable, and a second call for the same entry replaces the first factory.
    MenuPorTabela::tornarDisponivel(menu(nome), bool(fabrica));
    m_telas[nome] = std::move(fabrica);
}

void Principal::setImportacaoDeVendas(FabricaDeTela fabrica)
{
    MenuPorTabela::tornarDisponivel(menu(QStringLiteral("mnuImportacaoVendas")), bool(fabrica));
    m_importacao = std::move(fabrica);
}

// A new instance each time, reported under its entry's handler.
void Principal::abrirTela(const QString& nomeDoMenu)
{
    // For "mnuCadBomba" errors are reported under "mnuCadBomba_Click". The temporary byte array
    // behind constData() lives until the whole call ends, so the pointer stays valid while the
    // body runs.
    protegido((nomeDoMenu + QStringLiteral("_Click")).toLatin1().constData(), [&] {
        const auto fabrica = m_telas.find(nomeDoMenu);
        if (fabrica != m_telas.end() && fabrica->second)
            mostrarTela(fabrica->second());
    });
}

void Principal::mostrarTela(std::unique_ptr<Formulario> tela)
{
    try {
        // Ownership is given up before the call starts, so this method no longer frees the screen,
        // even when mostrarFilha throws.
        m_edicao->mostrarFilha(tela.release());
    } catch (const Erro& e) {
        // A screen that was unloaded while being shown is an ordinary end and isn't reported; the
        // rest is raised again for the caller's guard.
        if (e.numero() != ErroEdicao::TelaDescarregada)
            throw;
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

// Lists the windows each time the menu is about to open, so nothing has to update it when a screen
// opens or closes.
void Principal::mnuJanelas_AboutToShow()
{
    JanelasFilhas::listar(*m_janelas, *m_frame);
}

void Principal::MnuMovimentoTrocaSenha_Click()
{
    protegido("MnuMovimentoTrocaSenha_Click", [this] {
        TrocaSenha tela(ModuleVarnelo::ObBOSistema(), ModuleVarnelo::ObBOUsuario(), ModuleVarnelo::gravador(),
                        ModuleVarnelo::CorRealceFoco(), this);
        tela.MostrarModal();
    });
}

// Prepares a clean session before the login appears: no open screens, a new cash register object,
// an empty company panel and the attempts back at zero. It also serves the failed company switch
// and the change of database.
void Principal::mnuMovMudarUsuario_Click()
{
    protegido("mnuMovMudarUsuario_Click", [this] {
        FecharOutrasJanelas();
        auto caixa = std::make_unique<BOCaixa>();
        // Linked to the system object before ownership passes to the module, after which the local
        // pointer is empty.
        caixa->setObBOSistema(&ModuleVarnelo::ObBOSistema());
        ModuleVarnelo::setObBOCaixa(std::move(caixa));
        painel(2).clear();
        m_login.setQt_Tentativas(0);
        m_login.Mostrar();
    });
}

void Principal::mnuConErros_Click()
{
    protegido("mnuConErros_Click",
              [this] { VisualizadorDeLog::mostrar(ModuleVarnelo::gravador().ArquivoDoDia(), this); });
}

void Principal::mnuConfiguracoesAparencia_Click()
{
    protegido("mnuConfiguracoesAparencia_Click", [this] {
        ConfiguracoesAparencia tela(ModuleVarnelo::ObBOSistema(), ModuleVarnelo::gravador(),
                                    ModuleVarnelo::CorRealceFoco());
        tela.MostrarModal();
        // These steps follow however the dialog was closed: the screens are closed first, then the
        // appearance is applied.
        FecharOutrasJanelas();
        ModuleVarnelo::ConfigurarAparencia();
    });
}

// Ends at the login whatever the dialog did.
void Principal::mnuConfiguracoesBancoDeDados_Click()
{
    protegido("mnuConfiguracoesBancoDeDados_Click", [this] {
        FecharOutrasJanelas();
        NovoCaminhoBD();
        mnuMovMudarUsuario_Click();
    });
}

// Shared by the three printer dialogs. Tela needs a constructor taking the system, the error
// recorder and the focus colour, and a MostrarModal(). The system's data is read again afterwards,
// so memory matches what is stored.
template <class Tela>
void Principal::configurarImpressora(const char* rotina)
{
    protegido(rotina, [] {
        Tela tela(ModuleVarnelo::ObBOSistema(), ModuleVarnelo::gravador(), ModuleVarnelo::CorRealceFoco());
        tela.MostrarModal();
        ModuleVarnelo::ObBOSistema().Consultar(false);
    });
}

void Principal::mnuConfiguracoesimpressoraBoleta_Click()
{
    configurarImpressora<ConfiguracoesImpressoraBoleta>("mnuConfiguracoesimpressoraBoleta_Click");
}

void Principal::mnuConfiguracoesimpressoraNotaFiscal_Click()
{
    configurarImpressora<ConfiguracoesImpressoraNF>("mnuConfiguracoesimpressoraNotaFiscal_Click");
}

void Principal::mnuConfiguracoesimpressoraDoc_Click()
{
    configurarImpressora<ConfiguracoesImpressoraDoc>("mnuConfiguracoesimpressoraDoc_Click");
}

// Unloaded after every use, so the next import starts afresh.
void Principal::mnuImportacaoVendas_Click()
{
    if (!m_importacao)
        return;
    // Declared outside the guard so that the dialog can still be unloaded after the body has
    // failed.
    std::unique_ptr<Formulario> dialogo;
    protegido("mnuImportacaoVendas_Click", [&] {
        dialogo = m_importacao();
        // The flags are passed again because setParent() with the parent alone would clear the
        // window flags and embed the dialog in the main window.
        dialogo->setParent(this, dialogo->windowFlags());
        dialogo->MostrarModal();
    });
    // Null when the factory itself failed. A failure while unloading is kept from leaving the
    // slot.
    if (dialogo)
        semPropagarFalha([&] { dialogo->Unload(); });
}

// The program folder's help file, handed to the desktop's viewer.
void Principal::mnuAjudaConteudo_Click()
{
    const QString ajuda = ModuleVarnelo::HelpFile();
    if (!VisualizadorDeLog::abrir(ajuda))
        CaixaMensagem::atual().mostrar(QStringLiteral("Não foi encontrado o arquivo de ajuda ") + ajuda,
                                       QStringLiteral("Ajuda"), vbOKOnly, vbCritical);
}

void Principal::mnuAjudaSobreVexo_Click()
{
    Sobre sobre(ModuleVarnelo::versaoDoPrograma(), this);
    sobre.MostrarModal();
}

// This and the handlers below only forward. They exist because the menu table holds pointers to
// members of this class, while the work is done by the helper objects.
void Principal::mnuMovConferenciaMovimentoDiario_Click()
{
    m_dia->mnuMovConferenciaMovimentoDiario_Click();
}

void Principal::mnuMovFechamentoDiario_Click()
{
    m_dia->mnuMovFechamentoDiario_Click();
}

void Principal::mnuMovExclusaoFechamentoDiario_Click()
{
    m_dia->mnuMovExclusaoFechamentoDiario_Click();
}

void Principal::mnuMovGeracaoMapaResumoECF_Click()
{
    m_dia->mnuMovGeracaoMapaResumoECF_Click();
}

void Principal::mnuLmcInclusao_Click()
{
    m_dia->mnuLmcInclusao_Click();
}

void Principal::mnuLmcExclusao_Click()
{
    m_dia->mnuLmcExclusao_Click();
}

void Principal::mnuFerramentasRecalcularEstoque_Click()
{
    m_dia->mnuFerramentasRecalcularEstoque_Click();
}

void Principal::mnuExpFisProdutos_Click()
{
    m_exportacao->mnuExpFisProdutos_Click();
}

void Principal::mnuExpFisGAM_Click()
{
    m_exportacao->mnuExpFisGAM_Click();
}

void Principal::mnuExpFisSintegraInicial_Click()
{
    m_exportacao->mnuExpFisSintegraInicial_Click();
}

void Principal::mnuExpFisSintegraRetificacao_Click()
{
    m_exportacao->mnuExpFisSintegraRetificacao_Click();
}

// Needs no protegido here: the inventory class runs its commands through comando, which reports
// errors under their own names.
void Principal::mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo_Click()
{
    m_inventario->mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo_Click();
}

void Principal::mnuMovInventarioEstoqueGerarArquivoExcelPorGrupo_Click()
{
    protegido("mnuMovInventarioEstoqueGerarArquivoExcelPorGrupo_Click", [this] {
        CaixaMensagem::atual().mostrar(
            QStringLiteral("É necessário acessar o formulário de cadastro de grupo de produtos para gerar o arquivo "
                           "Excel, na sequencia essa tela será mostrada."),
            QStringLiteral("Abertura cadastro de grupos de produtos"), vbOKOnly, vbInformation);
        // Built directly instead of through m_telas, so it opens whatever factory the group entry
        // has.
        mostrarTela(std::make_unique<GrupoProduto>());
    });
}

void Principal::mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos_Click()
{
    m_inventario->mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos_Click();
}

void Principal::mnuMovInventarioEstoqueImportarDeArquivoExcel_Click()
{
    m_inventario->mnuMovInventarioEstoqueImportarDeArquivoExcel_Click();
}

// The children close first; then the program ends at once.
void Principal::closeEvent(QCloseEvent* e)
{
    // Closed while the shared objects still exist, since a screen may need them as it closes.
    m_frame->closeAllSubWindows();
    BuilderBusca::instancia().liberar();
    e->accept();
    // By default asks the event loop to finish with code 0; the call returns, and the loop ends
    // after this handler does.
    m_encerrar();
}

// Defined in this source file, so only code here can use it with a new kind of body. The body is
// forwarded and the window's name is added for the report.
template <class F>
void Principal::protegido(const char* rotina, F&& corpo)
{
    ModuleVarnelo::gravador().protegerNaJanela(Nome, QString::fromUtf8(rotina), std::forward<F>(corpo));
}

// Takes no exception as argument, so it has to be called inside a catch block, where the current
// one can still be read. With mostrar false the error is recorded without a box.
void Principal::registrar(const char* rotina, bool mostrar)
{
    ModuleVarnelo::gravador().relatarNaJanela(Nome, QString::fromUtf8(rotina), mostrar);
}
