#pragma once

#include "MenuPorTabela.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class BarraDeStatus;
class ComandosDeExportacao;
class ComandosDeRelatorio;
class ComandosDoDia;
class ComandosDoInventario;
class ComboBox;
class CommonDialog;
class Formulario;
class MainWindowEditing;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class Timer;

// "Vexo - Fiscal": the back office's main window. A frame of child screens
// under the menus of every register, movement, report and setting, the
// company selector on the toolbar, the status bar that follows the shared
// connection, and the daily routine's minute tick. Loaded hidden by the
// login's load, before anybody logs in; closing it ends the program.
class Principal : public QMainWindow {
    Q_OBJECT

public:
    // What the change of user opens: the login, its count of tries set
    // first, then shown without waiting.
    struct Login {
        std::function<void(int Qt_Tentativas)> setQt_Tentativas;
        std::function<void()> Mostrar;
    };
    // A register or movement screen, made anew at each opening.
    using FabricaDeTela = std::function<std::unique_ptr<Formulario>()>;
    // The marks of the menu rows that follow the company.
    enum Grupo { SemGrupo = 0, PorCombustivel = 1, PorEmbalagem = 2 };
    // The window's size and place when restored, in twips.
    static constexpr int LarguraRestaurada = 12120;
    static constexpr int AlturaRestaurada = 8700;
    static constexpr int LugarRestaurado = -60;

    explicit Principal(QWidget* pai = nullptr);
    ~Principal() override;

    // The load, run once; the window stays hidden.
    void MDIForm_Load();
    void setLogin(Login login) { m_login = std::move(login); }
    // Ends the program; the event loop's exit unless replaced (tests).
    void setEncerrar(std::function<void()> encerrar) { m_encerrar = std::move(encerrar); }

    bool NovoCaminhoBD();
    void Atualiza_StatusBar();
    void configurarOpcoesDaAtividadeEconomica();
    // Opens the row's screen as a new child; a row without a screen of its
    // own, and awaiting one, stays disabled until it is given one.
    void setFabricaDeTela(const QString& menu, FabricaDeTela fabrica);
    // The sales-import dialog, modal; its row waits for it.
    void setImportacaoDeVendas(FabricaDeTela fabrica);
    void MostrarFilha(QWidget* janela);
    void FecharOutrasJanelas();

    void Cd_PessoaUsuaria_Click();
    void TimerRotinaDiaria_Timer();

    void MnuMovimentoTrocaSenha_Click();
    void mnuMovMudarUsuario_Click();
    void mnuConErros_Click();
    void mnuConfiguracoesAparencia_Click();
    void mnuConfiguracoesBancoDeDados_Click();
    void mnuConfiguracoesimpressoraBoleta_Click();
    void mnuConfiguracoesimpressoraNotaFiscal_Click();
    void mnuConfiguracoesimpressoraDoc_Click();
    void mnuImportacaoVendas_Click();
    void mnuAjudaConteudo_Click();
    void mnuAjudaSobreVexo_Click();
    // The day commands, worked by their own class.
    void mnuMovConferenciaMovimentoDiario_Click();
    void mnuMovFechamentoDiario_Click();
    void mnuMovExclusaoFechamentoDiario_Click();
    void mnuMovGeracaoMapaResumoECF_Click();
    void mnuLmcInclusao_Click();
    void mnuLmcExclusao_Click();
    void mnuFerramentasRecalcularEstoque_Click();
    // The fiscal file commands, worked by their own class.
    void mnuExpFisProdutos_Click();
    void mnuExpFisGAM_Click();
    void mnuExpFisSintegraInicial_Click();
    void mnuExpFisSintegraRetificacao_Click();
    // The stock-count commands, worked by their own class.
    void mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo_Click();
    // The group's workbook is the product-group screen's: it is opened.
    void mnuMovInventarioEstoqueGerarArquivoExcelPorGrupo_Click();
    void mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos_Click();
    void mnuMovInventarioEstoqueImportarDeArquivoExcel_Click();

    QMdiArea& Frame() const { return *m_frame; }
    QToolBar& ToolbarPrincipal() const;
    MainWindowEditing& edicao() const { return *m_edicao; }
    CommonDialog& commonDialog() const { return *m_commonDialog; }
    Timer& TimerRotinaDiaria() const { return *m_timer; }
    ComboBox& seletorDeEmpresa() const { return *m_empresa; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construirBarraDeFerramentas();
    void colocarPreferenciasDaEdicao();
    void AtualizarBancoDeDados();
    void SelecionarPessoaUsuaria();
    void recarregarDepoisDoComando();
    void abrirTela(const QString& menu);
    // A new screen shown without waiting; one that closed itself while
    // loading is dropped without a word.
    void mostrarTela(std::unique_ptr<Formulario> tela);
    void trocarDeEmpresa(int32_t codigo);
    void mObBOSistema_MudouEstadoConexao();
    void mnuJanelas_AboutToShow();
    // The settings dialog of the type, modal with no owner, then the
    // settings read again.
    template <class Tela> void configurarImpressora(const char* rotina);
    QLabel& painel(int indice) const;
    QAction& menu(const QString& nome) const;
    template <class F> void protegido(const char* rotina, F&& corpo);
    void registrar(const char* rotina, bool mostrar = true);

    QMdiArea* m_frame = nullptr;
    MainWindowEditing* m_edicao = nullptr;
    ComboBox* m_empresa = nullptr;
    QMenu* m_janelas = nullptr;
    Timer* m_timer = nullptr;
    std::unique_ptr<BarraDeStatus> m_barraDeStatus;
    std::unique_ptr<CommonDialog> m_commonDialog;
    std::unique_ptr<ComandosDoDia> m_dia;
    std::unique_ptr<ComandosDeRelatorio> m_relatorios;
    std::unique_ptr<ComandosDoInventario> m_inventario;
    std::unique_ptr<ComandosDeExportacao> m_exportacao;
    std::map<QString, FabricaDeTela> m_telas;
    FabricaDeTela m_importacao;
    Login m_login;
    std::function<void()> m_encerrar;
    bool m_carregada = false;
    // A box took the activation: the next one is its giving back.
    bool m_voltaDaCaixa = false;
    bool m_recargaAdiada = false;
};

// The menu tree of the back office's main window, row by row.
std::span<const LinhaDeMenu<Principal>> menusDaRetaguarda();
// The rows whose command opens a register or movement screen.
std::span<const char* const> abridoresDeTela();
