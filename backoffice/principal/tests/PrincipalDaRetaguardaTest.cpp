/*
 * Drives the back office's main window against a test database: its menus, the rights of its
 * screens, the status bar, the daily routine, the switch of company, its dialogs and its behaviour
 * while the server is down. Where a test needs the window loaded, carregar reads the company and
 * its activity before the load, and entrarComo logs a user in after it. Entries are triggered by
 * object name, and each expected box or dialog has its answer queued before the action that opens
 * it. The second fixture adds a server that the tests stop and start, and real boxes, so window
 * activation and keyboard focus count there.
 */
#include "tests/ModuloDaRetaguardaNoBanco.h"

#include "AjusteOperacaoCupomFiscal.h"
#include "BancoDeTeste.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "CaixaMensagemQt.h"
#include "CaminhoNoMenu.h"
#include "ComboBox.h"
#include "DigitacaoNoFoco.h"
#include "EditingContext.h"
#include "ExecutorModalRoteirizado.h"
#include "Formulario.h"
#include "GatilhoNoSQLite.h"
#include "LoginDoUsuario.h"
#include "MainWindowEditing.h"
#include "PopUpRelatorios.h"
#include "Principal.h"
#include "Recebimento.h"
#include "ServidorDaEstacao.h"
#include "TextBox.h"
#include "Timer.h"
#include "VOEmpresaUsuaria.h"
#include "VisualizadorDeLog.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QColorDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <functional>
#include <memory>
#include <set>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// A register screen of the test: its load gives way or refuses, as the
// flag says at its opening.
class TelaDeTeste : public Formulario {
public:
    // The flag is copied here, so a screen already open keeps its own answer when the test changes
    // its variable afterwards. The title is the text that CargaQueFalhaNaoDeixaJanela looks for in
    // the mnuJanelas list.
    explicit TelaDeTeste(bool carrega) : m_carrega(carrega) { setWindowTitle(QStringLiteral("Tela de teste")); }

protected:
    // Returning false is the quiet way to refuse: TelaAbertaDuasVezesEDuasJanelas expects no box,
    // no log entry and no window from it, unlike an Erro thrown out of the same hook.
    bool Form_Load() override { return m_carrega; }

private:
    bool m_carrega;
};

// A screen whose load raises.
class TelaQueFalha : public Formulario {
public:
    TelaQueFalha() { setWindowTitle(QStringLiteral("Tela que falha")); }

protected:
    // Control leaves by the exception, so no value is returned. The error's text reaches the user
    // as the critical box that CargaQueFalhaNaoDeixaJanela expects, and the two strings must stay
    // equal.
    bool Form_Load() override { throw Erro(ErroNumero::hr(0x80040660), QStringLiteral("Falha na carga"), {}); }
};

// The back office's main window on the module of the test database, loaded
// as the login loads it; company 1 sells fuel. Its change of user and its
// end are counted.
class PrincipalDaRetaguardaTest : public ModuloDaRetaguardaNoBanco {
protected:
    // The base goes first because it may skip the test, and the activity row is inserted before
    // the company refers to it. The window is constructed here but not loaded: that is left to
    // carregar, so a test can still change rows in between, as
    // BancoMaisNovoQueOProgramaAvisaESegue does with the database version.
    void SetUp() override
    {
        ModuloDaRetaguardaNoBanco::SetUp();
        // A skip raised in the base's SetUp ends that function alone, so it has to be asked for
        // here; without the return, the statements below would run for a test that was already
        // skipped.
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                                "Ic_VendeCombustiveis) VALUES ('4731', 'Posto', 1)"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4731'"));
        // The trade name is stored in lower case on purpose of the checks: the status bar must
        // show it as POSTO UM, while the company selector lists it as it is stored, posto um.
        executar(QStringLiteral("UPDATE Pessoa SET Nm_Fantasia = 'posto um' WHERE Cd_Pessoa = 1"));
        janela = std::make_unique<Principal>();
        // Both callbacks stand in for the login. The first receives the number the window passes
        // when it resets the attempts, the second the request to show the login, so a test can
        // tell that the login was asked for without a dialog coming up.
        janela->setLogin({[this](int n) { tentativasZeradas.push_back(n); }, [this] { ++loginsMostrados; }});
        // The end of the program is only counted, so that the application of the test run goes on
        // after the window has closed.
        janela->setEncerrar([this] { ++encerramentos; });
    }
    // The window is destroyed before the base takes down what it set up, since the window works on
    // that module. Resetting an empty pointer does nothing, so a SetUp that was skipped passes
    // through here as well.
    void TearDown() override
    {
        janela.reset();
        ModuloDaRetaguardaNoBanco::TearDown();
    }

    // The activity is the one of the company just read, so the order of the two reads counts, and
    // the load follows both. If a read fails, the assertion ends this function before the load,
    // but the test that called it goes on to its own checks.
    void carregar()
    {
        ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria());
        ASSERT_TRUE(ModuleVarnelo::ConsultarAtividadeEconomica());
        janela->MDIForm_Load();
    }
    // What a good login leaves: the user of the company with the digest of
    // the password, the main window shown.
    void entrarComo(const QString& nome, const QString& senha)
    {
        BOUsuario& usuario = ModuleVarnelo::novoUsuario();
        usuario.ObVO().Cd_PessoaUsuaria = 1;
        usuario.ObVO().Nm_Usuario = nome;
        LoginDoUsuario::definirSenha(usuario.ObVO(), senha);
        // The query raises when the name and the password match no user, as
        // SenhaTrocadaEAAntigaRecusada shows, so a wrong pair given by a test fails it right here
        // with an exception. It also brings the user's flags from the table, which is why tests
        // that grant rights by SQL do so before calling entrarComo.
        LoginDoUsuario::consultar(ModuleVarnelo::ObBOSistema(), usuario, QStringLiteral("Senha.ModoVarnelo"));
        // Refreshed after the query, so that the panels show the user just read; BarraDeStatus
        // reads them as soon as entrarComo returns.
        janela->Atualiza_StatusBar();
        janela->show();
    }
    // The name must exist below the menu bar, because the result is dereferenced directly. The
    // search is recursive, so entries of nested menus are found too. The argument is taken as
    // Latin-1, which means that plain ASCII names are the ones to pass.
    QAction& menu(const char* nome) const { return *janela->menuBar()->findChild<QAction*>(QLatin1String(nome)); }
    QLabel& painel(const char* nome) const { return *janela->statusBar()->findChild<QLabel*>(QLatin1String(nome)); }
    // The user's pick of the company in the selector, by the keyboard.
    void escolherEmpresa(const QString& fantasia)
    {
        ComboBox& seletor = janela->seletorDeEmpresa();
        seletor.setFocus();
        const int alvo = seletor.findText(fantasia);
        // findText gives -1 for a name that is not in the list. The loop below would then press Up
        // at row 0 without end, since the index can't reach -1, so the assertion leaves the helper
        // first.
        ASSERT_GE(alvo, 0);
        // One key is struck for each row, and the index is read again after it: from row 2 to row
        // 0 that is Up twice. A company that is already current gets no key at all, so nothing is
        // triggered for it.
        while (seletor.currentIndex() != alvo)
            QTest::keyClick(&seletor, seletor.currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
    }
    // The company by the module's state and not by the selector's text. The two are different
    // questions when a pick switches nothing, as happens with nobody logged in.
    int32_t empresaAtual() const { return ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); }

    std::unique_ptr<Principal> janela;
    // The numbers passed to the first login callback, in order. A single 0 is expected after a
    // change of user and after picking a company where the user isn't enrolled.
    std::vector<int> tentativasZeradas;
    int loginsMostrados = 0;
    int encerramentos = 0;
};

// One expected entry of the menus. pai is the object name of the menu that holds it, empty for the
// menus of the bar, and atalho is the shortcut's text, empty for none. oculta is the entry's own
// flag: mnuRelAdmCliente is hidden, while mnuRelClientesGeral inside it still stands as not
// hidden.
struct Linha {
    const char* pai;
    const char* nome;
    const char* texto;
    const char* atalho;
    bool oculta;
};

// The tree as the menus show it: each entry with its parent, in order.
void percorrer(const QMenu& menu, std::vector<std::tuple<QString, QString, QString, QString, bool, bool>>& visto)
{
    // The walk goes depth first: an entry is recorded before the entries of its submenu, so the
    // table can be read from top to bottom like the tree. The tuple holds parent, name, text,
    // shortcut, hidden and checked, in that order, and a separator is given the text "-" whatever
    // its action holds.
    for (QAction* a : menu.actions()) {
        visto.emplace_back(menu.objectName(), a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(),
                           a->shortcut().toString(), !a->isVisible(), a->isChecked());
        if (a->menu())
            percorrer(*a->menu(), visto);
    }
}

// Row by row as the tree of the back office's menus lays them down, with
// these changes: the cash closing's, the users' and the customers' entries
// are shown, each its screen's one way in, and so are the payment terms' menu
// and the commitments' entry.
TEST_F(PrincipalDaRetaguardaTest, ArvoreDeMenusLinhaALinha)
{
    // The order of the rows is part of the check: an entry moved elsewhere fails at its own row
    // and at those it displaces. A new entry needs its row at the exact place where the walk meets
    // it, after the whole submenu of the entry before it.
    const Linha esperadas[] = {
        {"", "mnuCadastro", "&Cadastro", "", false},
        {"mnuCadastro", "mnuCadBomba", "Bomba", "", false},
        {"mnuCadastro", "mnuCadCliente", "Cliente", "", false},
        {"mnuCadastro", "mnuCadComercializacao", "Comercialização", "", false},
        {"mnuCadComercializacao", "mnuCadastroCondicaoPagamento", "Condição de pagamento", "", false},
        {"mnuCadComercializacao", "mnuCadastroPrecoDiferenciado", "Preço diferenciado", "", false},
        {"mnuCadastro", "mnuCadFornecedor", "Fornecedor", "", false},
        {"mnuCadastro", "mnuCadGrupoProdutoServico", "Grupo Produto / Serviço", "", false},
        {"mnuCadastro", "mnuCadGrupoNBM", "Grupo NBM", "", false},
        {"mnuCadastro", "mnuCadNaturezaProduto", "Natureza de Produto", "", false},
        {"mnuCadastro", "mnuCadProdutoServico", "Produto / Serviço", "", false},
        {"mnuCadastro", "mnuCadTransferenciaEmbalagem", "Transferencia de Embalagem", "", false},
        {"mnuCadastro", "mnuCadUsuario", "Usuário", "", false},
        {"", "mnuMovimento", "&Movimento", "", false},
        {"mnuMovimento", "mnuMovAbastecimento", "Abastecimento", "", false},
        {"mnuMovimento", "mnuCadCaixa", "Caixa Vendas/Recebimento Contas", "", false},
        {"mnuMovimento", "mnuMovConciliacaoEstoquesDeCombustiveis", "Conciliação dos Tanques", "", false},
        {"mnuMovimento", "mnuMovCupomFiscal", "Cupom Fiscal", "", false},
        {"mnuMovimento", "mnuMovEmpenho", "Empenho", "", false},
        {"mnuMovimento", "mnuMovFaturamento", "Faturamento", "", false},
        {"mnuMovFaturamento", "mnuMovFaturamentoAutomatico", "Automatico", "", false},
        {"mnuMovFaturamento", "mnuMovFaturamentoSeletivo", "Seletivo", "", false},
        {"mnuMovimento", "mnuMovInventarioEstoque", "Inventário de estoque", "", false},
        {"mnuMovInventarioEstoque", "mnuMovInventarioEstoqueGerarArquivoExcel", "Gerar arquivo Excel", "", false},
        {"mnuMovInventarioEstoqueGerarArquivoExcel", "mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo", "Por faixa de código de produto", "", false},
        {"mnuMovInventarioEstoqueGerarArquivoExcel", "mnuMovInventarioEstoqueGerarArquivoExcelPorGrupo", "Por Grupo Produto", "", false},
        {"mnuMovInventarioEstoqueGerarArquivoExcel", "mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos", "Todos produtos", "", false},
        {"mnuMovInventarioEstoque", "mnuMovInventarioEstoqueImportarDeArquivoExcel", "Importar de arquivo Excel", "", true},
        {"mnuMovimento", "mnuMovLmc", "Lmc", "", false},
        {"mnuMovLmc", "mnuLmcInclusao", "Inclusão", "", false},
        {"mnuMovLmc", "mnuLmcExclusao", "Exclusão", "", false},
        {"mnuMovimento", "mnuMovMapaResumoECF", "Mapa Resumo ECF", "", false},
        {"mnuMovimento", "mnuMovMovimentoDiario", "Movimento Diário", "", false},
        {"mnuMovMovimentoDiario", "mnuMovimentoFechamento", "Fechamento", "", false},
        {"mnuMovimentoFechamento", "mnuMovConferenciaMovimentoDiario", "Conferência", "", false},
        {"mnuMovimentoFechamento", "mnuMovFechamentoDiario", "Inclusão", "", false},
        {"mnuMovimentoFechamento", "mnuMovExclusaoFechamentoDiario", "Exclusao", "", false},
        {"mnuMovMovimentoDiario", "mnuMovGeracaoMapaResumoECF", "Gerar Mapa Resumo ECF", "", false},
        {"mnuMovimento", "mnuMovNotaEntrada", "Nota Entrada", "", false},
        {"mnuMovNotaEntrada", "mnuMovNotaEntradaCompra", "Compra", "", false},
        {"mnuMovimento", "mnuMovNotaSaida", "Nota de saída", "", false},
        {"mnuMovimento", "mnuMovNotaSaidaDeCupom", "Nota de saída de Cupom Fiscal", "", false},
        {"mnuMovimento", "mnuSeparador1", "-", "", false},
        {"mnuMovimento", "MnuMovimentoTrocaSenha", "&Mudar Senha", "", false},
        {"mnuMovimento", "mnuMovMudarUsuario", "Mudar Usuário", "Ctrl+F5", false},
        {"", "mnuRelatorio", "&Relatório", "", false},
        {"mnuRelatorio", "mnuRelAdmRecebimento", "Abastecimentos", "", false},
        {"mnuRelAdmRecebimento", "mnuRelAdmAbaPendenteNoDia", "Pendentes no Dia", "", false},
        {"mnuRelAdmRecebimento", "mnuRelAdmAbaProdutividade", "Produtividade", "", true},
        {"mnuRelAdmRecebimento", "mnuRelAdmAbaResumoVendaDia", "Resumo Venda no Dia", "", true},
        {"mnuRelAdmRecebimento", "mnuRelAdmAbaResumoVendaDiaAgrupadoCaixa", "Resumo Venda no Dia (Agrupado por Caixa)", "", true},
        {"mnuRelAdmRecebimento", "mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia", "Por período (Agrupado por dia)", "", false},
        {"mnuRelAdmRecebimento", "mnuRelAdmRecebimentoPorPeriodoAgrupadoPorProduto", "Por período (Agrupado por produto)", "", false},
        {"mnuRelAdmRecebimento", "mnuRelAdmRecebimentoPorPeriodoEIntervaloDeHorario", "Por período e intervalo de horário", "", false},
        {"mnuRelatorio", "mnuRelAdmCaixa", "Caixas Vendas/Recebimentos (Aberto por período)", "", true},
        {"mnuRelatorio", "mnuRelAdmCliente", "Clientes", "", true},
        {"mnuRelAdmCliente", "mnuRelClientesGeral", "Geral", "", false},
        {"mnuRelatorio", "mnuRelConciliacaoEstoquesDeCombustiveis", "Conciliação dos Tanques", "", false},
        {"mnuRelatorio", "mnuRelAdmCupomFiscal", "Cupons Fiscal", "", false},
        {"mnuRelAdmCupomFiscal", "mnuRelFiscalCuponsFiscais", "Geral", "", false},
        {"mnuRelAdmCupomFiscal", "mnuRelAdmCupomFiscalGeral", "Com venda de Produtos ou Serviços", "", false},
        {"mnuRelAdmCupomFiscalGeral", "mnuRelAdmCupomFiscalGeralTodos", "Todos (período)", "", false},
        {"mnuRelAdmCupomFiscalGeral", "mnuRelAdmCupomFiscalGeralCredito", "Somente a crédito", "", true},
        {"mnuRelAdmCupomFiscal", "mnuRelAdmCupomFiscalServico", "Com venda de Serviços", "", false},
        {"mnuRelAdmCupomFiscalServico", "mnuRelAdmCupomFiscalServicoTodos", "Todos (período)", "", false},
        {"mnuRelAdmCupomFiscalServico", "mnuRelAdmCupomFiscalServicoSemEmissaoNF", "Somente sem emissão de NF (periodo)", "", false},
        {"mnuRelatorio", "mnuRelatorioEstoque", "Estoque", "", false},
        {"mnuRelatorioEstoque", "mnuRelatorioContEstSomentePositivo", "Somente Positivo", "", false},
        {"mnuRelatorioEstoque", "mnuRelatorioContEstSomenteNegativo", "Somente Negativo", "", false},
        {"mnuRelatorioEstoque", "mnuRelatorioContEstPositivoENegativo", "Positivo e Negativo", "", false},
        {"mnuRelatorio", "mnuRelEstoqueCombustiveisAtual", "Estoque de combustíveis", "", false},
        {"mnuRelatorio", "mnuRelAdmFaturamento", "Faturamento", "", true},
        {"mnuRelAdmFaturamento", "mnuRelAdmFatRelacaoFaturas", "Relação de Faturas (Sintético)", "", false},
        {"mnuRelAdmFaturamento", "mnuRelAdmFatRelacaoCupons", "Relação de cupons", "", false},
        {"mnuRelatorio", "mnuRelAdmHistoricoPrecoCombustivel", "Histórico dos Preços dos Combustíveis", "", true},
        {"mnuRelatorio", "mnuRelFiscalKardex", "Kardex Sintético", "", false},
        {"mnuRelatorio", "mnuRelAdmLMC", "Lmc", "", false},
        {"mnuRelatorio", "mnuRelGerMargemDeContribuicao", "Margem de contribuição ", "", true},
        {"mnuRelatorio", "mnuMovimentoCombustiveis", "Movimento de Combustíveis", "", false},
        {"mnuMovimentoCombustiveis", "mnuRelEstoqueCombustiveisPeriodo", "Venda, compra, perda, sobra e estoque", "", false},
        {"mnuRelatorio", "mnuRelAdmNotaEntrada", "Notas Fiscal de Entrada", "", false},
        {"mnuRelAdmNotaEntrada", "mnuRelAdmNotaEntradaPorPeriodoEmissao", "Por Período de Emissão", "", false},
        {"mnuRelAdmNotaEntrada", "mnuRelAdmNotaEntradaPorPeriodoEntrega", "Por Período de Entrega", "", false},
        {"mnuRelatorio", "mnuRelAdmNotaSaida", "Notas Fiscal de Saída", "", false},
        {"mnuRelatorio", "mnuRelPrecos", "Preços", "", false},
        {"mnuRelPrecos", "mnuRelAdmPrecos", "Produtos e Serviços", "", false},
        {"mnuRelPrecos", "mnuRelAdmPrecosServicos", "Serviços", "", false},
        {"mnuRelatorio", "mnuRelAdmNotaFiscalReimpressao", "Reimpressao Nota Fiscal de Saída", "", false},
        {"mnuRelatorio", "mnuRelAdmTransfEmbalagem", "Transferencia de Embalagem", "", false},
        {"mnuRelAdmTransfEmbalagem", "mnuRelAdmTransfEmbalagemAutomatica", "Automática", "", false},
        {"mnuRelAdmTransfEmbalagem", "mnuRelAdmTransfEmbalagemTodas", "Todas", "", false},
        {"mnuRelatorio", "mnuContRegistroServicos", "Registro de Serviços", "", true},
        {"mnuRelatorio", "mnuContVendaPorGrupo", "Venda por Grupo", "", true},
        {"mnuContVendaPorGrupo", "mnuContVendaPorGrupoGeral", "Geral", "", false},
        {"mnuContVendaPorGrupo", "mnuContVendaPorGrupoAgrupadoDia", "Agrupado por dia", "", false},
        {"mnuRelatorio", "mnuContVendaPorNatureza", "Venda por Natureza do Produto", "", true},
        {"mnuContVendaPorNatureza", "mnuContVendaPorNaturezaGeral", "Geral", "", false},
        {"mnuContVendaPorNatureza", "mnuContVendaPorNaturezaAgrupadoDia", "Agrupado por dia", "", false},
        {"mnuRelatorio", "mnuRelGerVendaDeCombustiveis", "Vendas de Combustívies", "", true},
        {"mnuRelatorio", "mnuRelGerVendaDeServicos", "Vendas de Serviços", "", true},
        {"", "mnuIntegracao", "Integração", "", false},
        {"mnuIntegracao", "mnuImportacao", "&Importação", "", false},
        {"mnuImportacao", "mnuImportacaoVendas", "Vendas", "", false},
        {"mnuIntegracao", "mnuExportacao", "&Exportação", "", false},
        {"mnuExportacao", "mnuExpFisProdutos", "Cadastro de produtos", "", false},
        {"mnuExportacao", "mnuExpFisGAM", "GAM", "", false},
        {"mnuExportacao", "mnuExpFisRegistroSaida", "Registro de Saída", "", true},
        {"mnuExportacao", "mnuExpFisSintegra", "Sintegra", "", false},
        {"mnuExpFisSintegra", "mnuExpFisSintegraInicial", "Inicial", "", false},
        {"mnuExpFisSintegra", "mnuExpFisSintegraRetificacao", "Retificação", "", false},
        {"", "mnuFerramentas", "Ferramentas", "", false},
        {"mnuFerramentas", "mnuFerramentasRecalcularEstoque", "Recalcular estoque", "", false},
        {"mnuFerramentas", "mnuConErros", "Log de Erros", "", false},
        {"", "mnuConfiguracoes", "C&onfiguração", "", false},
        {"mnuConfiguracoes", "mnuConfiguracoesAparencia", "Aparência", "", false},
        {"mnuConfiguracoes", "mnuConfiguracoesBancoDeDados", "Banco de Dados", "", false},
        {"mnuConfiguracoes", "mnuConfiguracoesEmpresaUsuaria", "Empresa Usuária", "", false},
        {"mnuConfiguracoes", "mnuConfiguracoesimpressora", "Impressora", "", false},
        {"mnuConfiguracoesimpressora", "mnuConfiguracoesimpressoraBoleta", "Boleta", "", false},
        {"mnuConfiguracoesimpressora", "mnuConfiguracoesimpressoraNotaFiscal", "Nota Fiscal", "", false},
        {"mnuConfiguracoesimpressora", "mnuConfiguracoesimpressoraDoc", "Relatório", "", false},
        {"mnuConfiguracoes", "mnuPreferencias", "Preferências", "", false},
        {"mnuPreferencias", "mnuMostrarOpcoesDeEdicao", "Mostra opções de edição", "F2", false},
        // F3 is the window's own: a hidden item takes no shortcut.
        {"mnuPreferencias", "mnuPreferenciaPassarPorTravarDestravar", "Passar pela opção de travar/destravar campo", "", true},
        {"", "mnuJanelas", "&Janelas", "", false},
        {"", "mnuAjuda", "&Ajuda", "", false},
        {"mnuAjuda", "mnuAjudaConteudo", "Conteudo", "", false},
        {"mnuAjuda", "mnuAjudaSobreVexo", "Sobre Vexo", "", false},
        {"", "mnuEdicao", "Edição Formulário", "", true},
        {"mnuEdicao", "mnuEdicaoIncluir", "&1 - Incluir", "", false},
        {"mnuEdicao", "mnuEdicaoAlterar", "&2 - Alterar", "", false},
        {"mnuEdicao", "mnuEdicaoConsultar", "&3 - Consultar", "", false},
        {"mnuEdicao", "mnuEdicaoExcluir", "&4 - Excluir", "", false},
        {"mnuEdicao", "mnuEdicaoImprimir", "&5 - Imprimir", "", false},
        {"mnuEdicao", "mnuEdicaoConcluir", "&6 - Concluir", "", false},
        {"mnuEdicao", "mnuEdicaoConcluirINovo", "&7 - Concluir e Reiniciar", "", false},
        {"mnuEdicao", "mnuEdicaoSalvar", "&8 - Salvar", "", false},
        {"mnuEdicao", "mnuEdicaoCancelar", "&9 - Cancelar", "", false},
        {"mnuEdicao", "mnuEdiçãoSeparador", "-", "", false},
        {"mnuEdicao", "mnuEdicaoFecharFormulario", "&0 - Fechar Formulário", "", false},
    };
    std::vector<std::tuple<QString, QString, QString, QString, bool, bool>> visto;
    // The menus of the bar have no parent menu, so they are recorded here with an empty parent
    // before their entries are walked. Their name is read from the menu itself, while for deeper
    // levels percorrer reads it from the action. Each entry of the bar must have a menu, as it is
    // dereferenced.
    for (QAction* topo : janela->menuBar()->actions()) {
        visto.emplace_back(QString(), topo->menu()->objectName(), topo->text(), topo->shortcut().toString(),
                           !topo->isVisible(), topo->isChecked());
        percorrer(*topo->menu(), visto);
    }
    // One counter indexes both lists below, so the sizes have to agree first. A missing or an
    // extra entry stops the test here instead of reading past the end of the shorter list.
    ASSERT_EQ(visto.size(), std::size(esperadas));
    for (size_t i = 0; i < visto.size(); ++i) {
        const Linha& e = esperadas[i];
        SCOPED_TRACE(e.nome);
        const auto& [pai, nome, texto, atalho, oculta, marcada] = visto[i];
        EXPECT_EQ(pai, QLatin1String(e.pai));
        // The name is compared as UTF-8 because mnuEdiçãoSeparador carries accents; the names of
        // the parent menus are plain ASCII, so Latin-1 is enough for them above.
        EXPECT_EQ(nome, QString::fromUtf8(e.nome));
        EXPECT_EQ(texto, QString::fromUtf8(e.texto));
        EXPECT_EQ(atalho, QLatin1String(e.atalho));
        EXPECT_EQ(oculta, e.oculta);
        // No entry may start checked. As this test doesn't call carregar, that holds for the
        // window as constructed, before settings or user have any say.
        EXPECT_FALSE(marcada);
    }
}

// The entries with a command here answer; every other entry that has a
// command to come is disabled and says why, as the mouse resting on it
// shows; the entries with no command at all do nothing, enabled.
TEST_F(PrincipalDaRetaguardaTest, EntradasSemComandoAindaDesabilitadasComAviso)
{
    // The leaf entries expected to be enabled, by object name. Only entries whose own flag is
    // visible are compared, so mnuRelGerMargemDeContribuicao, hidden in the tree above, may be
    // listed without effect, while mnuRelClientesGeral is compared although the menu around it is
    // hidden. An entry that gains a command has to be added here.
    const std::set<QString> comComando{
        QStringLiteral("MnuMovimentoTrocaSenha"),        QStringLiteral("mnuMovMudarUsuario"),
        QStringLiteral("mnuConErros"),                   QStringLiteral("mnuConfiguracoesAparencia"),
        QStringLiteral("mnuConfiguracoesBancoDeDados"),  QStringLiteral("mnuConfiguracoesimpressoraBoleta"),
        QStringLiteral("mnuConfiguracoesimpressoraNotaFiscal"), QStringLiteral("mnuConfiguracoesimpressoraDoc"),
        QStringLiteral("mnuAjudaConteudo"),              QStringLiteral("mnuAjudaSobreVexo"),
        QStringLiteral("mnuMostrarOpcoesDeEdicao"),
        QStringLiteral("mnuMovCupomFiscal"),             QStringLiteral("mnuMovMapaResumoECF"),
        QStringLiteral("mnuMovAbastecimento"),           QStringLiteral("mnuMovConciliacaoEstoquesDeCombustiveis"),
        QStringLiteral("mnuCadCaixa"),                   QStringLiteral("mnuCadUsuario"),
        QStringLiteral("mnuCadCliente"),                 QStringLiteral("mnuMovNotaSaida"),
        QStringLiteral("mnuMovNotaSaidaDeCupom"),
        QStringLiteral("mnuMovFaturamentoSeletivo"),     QStringLiteral("mnuMovFaturamentoAutomatico"),
        QStringLiteral("mnuConfiguracoesEmpresaUsuaria"),
        QStringLiteral("mnuCadGrupoNBM"),                QStringLiteral("mnuCadNaturezaProduto"),
        QStringLiteral("mnuCadGrupoProdutoServico"),     QStringLiteral("mnuCadBomba"),
        QStringLiteral("mnuCadProdutoServico"),          QStringLiteral("mnuCadastroCondicaoPagamento"),
        QStringLiteral("mnuMovNotaEntradaCompra"),      QStringLiteral("mnuCadFornecedor"),
        QStringLiteral("mnuCadastroPrecoDiferenciado"),
        QStringLiteral("mnuCadTransferenciaEmbalagem"),
        QStringLiteral("mnuMovEmpenho"),
        QStringLiteral("mnuMovConferenciaMovimentoDiario"), QStringLiteral("mnuMovFechamentoDiario"),
        QStringLiteral("mnuMovExclusaoFechamentoDiario"), QStringLiteral("mnuMovGeracaoMapaResumoECF"),
        QStringLiteral("mnuLmcInclusao"),                QStringLiteral("mnuLmcExclusao"),
        QStringLiteral("mnuRelAdmLMC"),                  QStringLiteral("mnuFerramentasRecalcularEstoque"),
        QStringLiteral("mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia"),
        QStringLiteral("mnuRelAdmRecebimentoPorPeriodoAgrupadoPorProduto"),
        QStringLiteral("mnuRelAdmRecebimentoPorPeriodoEIntervaloDeHorario"),
        QStringLiteral("mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo"),
        QStringLiteral("mnuMovInventarioEstoqueGerarArquivoExcelPorGrupo"),
        QStringLiteral("mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos"),
        QStringLiteral("mnuExpFisProdutos"),             QStringLiteral("mnuExpFisGAM"),
        QStringLiteral("mnuExpFisSintegraInicial"),      QStringLiteral("mnuExpFisSintegraRetificacao"),
        QStringLiteral("mnuImportacaoVendas"),
        QStringLiteral("mnuRelAdmPrecos"),               QStringLiteral("mnuRelAdmPrecosServicos"),
        QStringLiteral("mnuRelAdmFatRelacaoCupons"), QStringLiteral("mnuRelAdmNotaFiscalReimpressao"),
        QStringLiteral("mnuRelConciliacaoEstoquesDeCombustiveis"), QStringLiteral("mnuRelEstoqueCombustiveisAtual"),
        QStringLiteral("mnuRelEstoqueCombustiveisPeriodo"), QStringLiteral("mnuRelAdmFatRelacaoFaturas"),
        QStringLiteral("mnuRelAdmTransfEmbalagemAutomatica"), QStringLiteral("mnuRelAdmTransfEmbalagemTodas"),
        QStringLiteral("mnuRelatorioContEstSomentePositivo"), QStringLiteral("mnuRelatorioContEstSomenteNegativo"),
        QStringLiteral("mnuRelatorioContEstPositivoENegativo"), QStringLiteral("mnuRelFiscalKardex"),
        QStringLiteral("mnuRelClientesGeral"),           QStringLiteral("mnuRelFiscalCuponsFiscais"),
        QStringLiteral("mnuRelAdmCupomFiscalGeralTodos"), QStringLiteral("mnuRelAdmCupomFiscalServicoTodos"),
        QStringLiteral("mnuRelAdmCupomFiscalServicoSemEmissaoNF"), QStringLiteral("mnuRelGerMargemDeContribuicao"),
        QStringLiteral("mnuRelAdmNotaEntradaPorPeriodoEmissao"),
        QStringLiteral("mnuRelAdmNotaEntradaPorPeriodoEntrega"), QStringLiteral("mnuRelAdmNotaSaida"),
        QStringLiteral("mnuContVendaPorGrupoGeral"),     QStringLiteral("mnuContVendaPorGrupoAgrupadoDia"),
        QStringLiteral("mnuContVendaPorNaturezaGeral"),  QStringLiteral("mnuContVendaPorNaturezaAgrupadoDia"),
    };
    int desabilitadas = 0;
    // findChildren reaches the nested menus as well, so each turn looks only at the leaves a menu
    // holds itself. An entry that leads to a submenu can be passed over, because that submenu has
    // a turn of its own.
    for (QMenu* m : janela->menuBar()->findChildren<QMenu*>()) {
        // The edit menu is left out because its items follow the screen in front, as
        // AbastecimentoEConciliacaoAbremPeloMenu shows, and not the list of commands checked here.
        if (m->objectName() == QLatin1String("mnuEdicao"))
            continue;
        for (QAction* a : m->actions()) {
            if (a->menu() || a->isSeparator() || !a->isVisible())
                continue;
            SCOPED_TRACE(a->objectName().toStdString());
            // The equality works in both directions: a listed entry that is disabled fails, and so
            // does an enabled entry that the set lacks.
            EXPECT_EQ(a->isEnabled(), comComando.count(a->objectName()) == 1);
            if (a->isEnabled())
                continue;
            ++desabilitadas;
            EXPECT_EQ(a->toolTip(), QStringLiteral("Ainda não disponível nesta versão."));
            // Qt shows no tooltips inside a menu unless toolTipsVisible is set on the menu that
            // holds the entry, so the right text on the action would not be enough for the user to
            // see it.
            EXPECT_TRUE(m->toolTipsVisible());
        }
    }
    // This count also guards the loop: had it met no disabled entry, the checks of the tooltip
    // would have passed simply by not running. It changes when the last pending entry gets its
    // command.
    EXPECT_EQ(desabilitadas, 1) << "Pendentes no Dia";
    EXPECT_TRUE(menu("mnuCadCaixa").isVisible());
    EXPECT_TRUE(menu("mnuCadCaixa").isEnabled());

    QMenu* abastecimentos = janela->menuBar()->findChild<QMenu*>(QStringLiteral("mnuRelAdmRecebimento"));
    ASSERT_NE(abastecimentos, nullptr);
    // popup shows the menu and returns, where exec would wait for an answer, so the test can go on
    // and send the event itself. The menu has to be exposed before actionGeometry is asked, so
    // that the entry has its place.
    abastecimentos->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(abastecimentos));
    const QRect lugar = abastecimentos->actionGeometry(&menu("mnuRelAdmAbaPendenteNoDia"));
    // The help event takes the position twice: in the menu's coordinates to find the entry under
    // the mouse, and in the screen's coordinates to place the tip.
    QHelpEvent dica(QEvent::ToolTip, lugar.center(), abastecimentos->mapToGlobal(lugar.center()));
    QApplication::sendEvent(abastecimentos, &dica);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Ainda não disponível nesta versão."));
    abastecimentos->hide();
}

// A disabled entry reached by the keyboard tells its reason in the status
// bar while it is highlighted.
TEST_F(PrincipalDaRetaguardaTest, EntradaDesabilitadaDizOMotivoNaBarraDeStatus)
{
    carregar();
    janela->show();
    // Keys are struck into the widget that has the focus, and a window has a focus widget only
    // while it is active. Hence the wait for the activation, then the focus on the selector, and
    // only then Alt+R, which opens Relatório by its mnemonic.
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    janela->seletorDeEmpresa().setFocus();
    teste::DigitacaoNoFoco::teclar(Qt::Key_R, Qt::AltModifier);
    // The cast gives null when no popup is open and also when the popup isn't a menu, so one
    // assertion covers both. The name is then compared, since another menu could have taken the
    // key.
    auto* relatorio = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(relatorio, nullptr);
    ASSERT_EQ(relatorio->objectName(), QStringLiteral("mnuRelatorio"));
    // The case is about a disabled entry, so that is made sure of first; for an enabled entry the
    // text checked below would mean something else.
    ASSERT_FALSE(menu("mnuRelAdmAbaPendenteNoDia").isEnabled());
    // The keyboard highlights the disabled entry.
    QMenu* submenu =
        teste::percorrerMenu(*relatorio, *janela->menuBar(), {"mnuRelAdmRecebimento", "mnuRelAdmAbaPendenteNoDia"});
    ASSERT_NE(submenu, nullptr);
    ASSERT_EQ(submenu->objectName(), QStringLiteral("mnuRelAdmRecebimento"));
    EXPECT_EQ(janela->statusBar()->currentMessage(), QStringLiteral("Ainda não disponível nesta versão."));
    // One step down highlights the next entry. The reason must leave the status bar with the
    // highlight, whether another text takes its place or none.
    QTest::keyClick(submenu, Qt::Key_Down);
    EXPECT_NE(janela->statusBar()->currentMessage(), QStringLiteral("Ainda não disponível nesta versão."));
    // The submenu is hidden before the menu that opened it, so that no popup is left holding the
    // keyboard at the end of the test.
    submenu->hide();
    relatorio->hide();
}

// Fuel and packaging transfers each show their entries, as the company's
// activity and flag say.
TEST_F(PrincipalDaRetaguardaTest, MenusPelaAtividade)
{
    const char* deCombustivel[] = {"mnuCadBomba", "mnuMovAbastecimento", "mnuMovConciliacaoEstoquesDeCombustiveis",
                                   "mnuRelAdmLMC", "mnuRelAdmRecebimento"};
    const char* deEmbalagem[] = {"mnuRelAdmTransfEmbalagem", "mnuCadTransferenciaEmbalagem"};
    carregar();
    // The four combinations run on one window, from both true to both false. On the way the
    // packaging entries vanish, come back with the third turn and vanish again, so the window has
    // to show entries again and not just hide them.
    for (const bool combustivel : {true, false}) {
        for (const bool embalagem : {true, false}) {
            SCOPED_TRACE(QStringLiteral("combustivel %1 embalagem %2").arg(combustivel).arg(embalagem).toStdString());
            // The two conditions reach the window by different ways. The activity is changed in
            // its table alone, so configurarOpcoesDaAtividadeEconomica has to read it from there,
            // while the packaging flag is set straight in the company held in memory.
            executar(QStringLiteral("UPDATE AtividadeEconomica SET Ic_VendeCombustiveis = %1").arg(combustivel ? 1 : 0));
            ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Ic_UtilizaTransferenciaEmbalagem = embalagem;
            janela->configurarOpcoesDaAtividadeEconomica();
            for (const char* nome : deCombustivel)
                EXPECT_EQ(menu(nome).isVisible(), combustivel) << nome;
            for (const char* nome : deEmbalagem)
                EXPECT_EQ(menu(nome).isVisible(), embalagem) << nome;
            EXPECT_TRUE(menu("mnuMovLmc").isVisible()) << "the fuel book stays";
            EXPECT_TRUE(menu("mnuRelConciliacaoEstoquesDeCombustiveis").isVisible());
        }
    }
}

// A screen opened twice is two windows, their frames without Qt's icon; one
// that refuses to load leaves no window, no message and no record.
TEST_F(PrincipalDaRetaguardaTest, TelaAbertaDuasVezesEDuasJanelas)
{
    carregar();
    bool carrega = true;
    // The factory takes the place of the entry's command and makes a new screen at each choice. It
    // reads carrega by reference, so setting the variable to false further down makes the next
    // opening refuse, without touching the two screens that are already open.
    janela->setFabricaDeTela(QStringLiteral("mnuCadGrupoNBM"), [&] { return std::make_unique<TelaDeTeste>(carrega); });
    EXPECT_TRUE(menu("mnuCadGrupoNBM").isEnabled());
    // An action without a tooltip of its own gives its text instead, so either form shows that the
    // reason for a disabled entry has been removed along with the disabling.
    EXPECT_TRUE(menu("mnuCadGrupoNBM").toolTip().isEmpty() || menu("mnuCadGrupoNBM").toolTip() == menu("mnuCadGrupoNBM").text());
    menu("mnuCadGrupoNBM").trigger();
    menu("mnuCadGrupoNBM").trigger();
    EXPECT_EQ(janela->Frame().subWindowList().size(), 2);
    for (QMdiSubWindow* filha : janela->Frame().subWindowList()) {
        // A window without an icon gets Qt's own drawn in its frame, so the absence of an icon has
        // to be made with an icon that exists and is wholly transparent: in the image taken at
        // size 16, the alpha of each pixel must be 0.
        const QImage icone = filha->windowIcon().pixmap(16).toImage();
        ASSERT_FALSE(icone.isNull()) << "Qt's own icon stands in for none";
        for (int y = 0; y < icone.height(); ++y)
            for (int x = 0; x < icone.width(); ++x)
                ASSERT_EQ(icone.pixelColor(x, y).alpha(), 0) << "the program has no icon of its own";
    }
    carrega = false;
    menu("mnuCadGrupoNBM").trigger();
    EXPECT_EQ(janela->Frame().subWindowList().size(), 2);
    EXPECT_EQ(logDoDia().toStdString(), "");
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The customers' entry of Cadastro opens a customer screen, a new one at
// each choice.
TEST_F(PrincipalDaRetaguardaTest, ClienteAbrePeloMenuDoCadastro)
{
    // The right is written to the table before entrarComo, because the login query is what brings
    // the user's flags into the module. DireitosDeCadaTelaDeRegistro goes the other way and
    // changes them in memory after the login.
    executar(QStringLiteral("UPDATE Usuario SET FlCCliente_C = 1 WHERE Nm_Usuario = 'ANA'"));
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ASSERT_TRUE(menu("mnuCadCliente").isVisible());
    ASSERT_TRUE(menu("mnuCadCliente").isEnabled());
    menu("mnuCadCliente").trigger();
    menu("mnuCadCliente").trigger();
    QStringList telas;
    for (QMdiSubWindow* filha : janela->Frame().subWindowList())
        telas << filha->widget()->objectName();
    EXPECT_EQ(telas, (QStringList{"Cliente", "Cliente"}));
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The fiscal screens of the Movimento menu open from it, one window each time.
TEST_F(PrincipalDaRetaguardaTest, CupomEMapaAbremPeloMenu)
{
    // One consultation right for each of the two screens is enough to open it. FlEFecDiario_C is
    // the one that the map reads, as its rows in the table of DireitosDeCadaTelaDeRegistro show.
    executar(QStringLiteral("UPDATE Usuario SET FlMCupomFiscal_C = 1, FlEFecDiario_C = 1 WHERE Nm_Usuario = 'ANA'"));
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    for (const char* nome : {"mnuMovCupomFiscal", "mnuMovMapaResumoECF", "mnuMovMapaResumoECF"})
        menu(nome).trigger();
    // subWindowList gives the windows in the order of their creation unless told otherwise, so
    // comparing the names also checks the order in which the choices took effect.
    QStringList telas;
    for (QMdiSubWindow* filha : janela->Frame().subWindowList())
        telas << filha->widget()->objectName();
    EXPECT_EQ(telas, (QStringList{"CupomFiscal", "MapaResumoECF", "MapaResumoECF"}));
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The fuel entries of a station open their screens, a new one each time;
// the reconciliation offers none of the main window's edit commands.
TEST_F(PrincipalDaRetaguardaTest, AbastecimentoEConciliacaoAbremPeloMenu)
{
    carregar();
    // No right is granted in this test: the fuelling screen opens for consultation even with its
    // flag at 0, which DireitosDeCadaTelaDeRegistro expects as "C", and the reconciliation opens
    // as well.
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    for (const char* nome : {"mnuMovAbastecimento", "mnuMovConciliacaoEstoquesDeCombustiveis", "mnuMovAbastecimento"})
        menu(nome).trigger();
    QStringList telas;
    for (QMdiSubWindow* filha : janela->Frame().subWindowList())
        telas << filha->widget()->objectName();
    EXPECT_EQ(telas, (QStringList{"Abastecimento", "ConciliacaoEstoqueTanques", "Abastecimento"}));
    // The reconciliation was opened second, so it stands at index 1. The edit menu follows the
    // active window, and a round of events lets the change reach it before the visibility of its
    // items is read.
    janela->Frame().setActiveSubWindow(janela->Frame().subWindowList().at(1));
    QCoreApplication::processEvents();
    for (const char* item : {"mnuEdicaoIncluir", "mnuEdicaoAlterar", "mnuEdicaoConsultar", "mnuEdicaoExcluir"})
        EXPECT_FALSE(janela->edicao().itemDoMenu(QLatin1String(item))->isVisible()) << item;
    EXPECT_TRUE(caixas.mostradas().empty());
}

// "Caixa Vendas/Recebimento Contas", "Usuário", "Empresa Usuária",
// "Produto / Serviço", "Condição de pagamento", "Preço diferenciado", "Compra",
// "Fornecedor", "Nota de saída", "Nota de saída de Cupom Fiscal", "Empenho",
// "Seletivo" and "Automatico" open their screen at each choice, shown and
// enabled.
TEST_F(PrincipalDaRetaguardaTest, TelasAbertasPeloMenuUmaJanelaPorEscolha)
{
    // The flags are those the screens below ask for at their load. FlMNotaSaida_I is there for the
    // invoice made from a coupon, which is refused without it, and FlcClienteCom_I is given 2
    // because the commitments' screen accepts that value as well as 1.
    executar(QStringLiteral("UPDATE Usuario SET FlMFecCai_C = 1, FlCUsuarios_C = 1, FlCProdutos_C = 1, FlMConPag_C = 1, "
                            "FlMNotaEntrada_C = 1, FlCFornecedor_C = 1, FlcCondEspecialPreco_U = 1, FlMNotaSaida_C = 1, "
                            "FlMNotaSaida_I = 1, "
                            "FlcClienteCom_I = 2, FlEFaturamento_U = 1 WHERE Nm_Usuario = 'ANA'"));
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    for (const auto& [item, tela] : {std::pair{"mnuCadCaixa", "Caixa"}, std::pair{"mnuCadUsuario", "Usuario"},
                                     std::pair{"mnuConfiguracoesEmpresaUsuaria", "EmpresaUsuaria"},
                                     std::pair{"mnuCadProdutoServico", "Produto"},
                                     std::pair{"mnuCadastroCondicaoPagamento", "ConPag"},
                                     std::pair{"mnuCadastroPrecoDiferenciado", "CondEspecialPreco"},
                                     std::pair{"mnuMovNotaEntradaCompra", "NotaEntrada"},
                                     std::pair{"mnuCadFornecedor", "Fornecedor"},
                                     std::pair{"mnuMovNotaSaida", "NotaSaida"},
                                     std::pair{"mnuMovNotaSaidaDeCupom", "NotaFiscalDeCupom"},
                                     std::pair{"mnuMovEmpenho", "Empenho"},
                                     std::pair{"mnuMovFaturamentoSeletivo", "FaturamentoSeletivo"},
                                     std::pair{"mnuMovFaturamentoAutomatico", "FaturamentoAutomatico"}}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(menu(item).isVisible());
        EXPECT_TRUE(menu(item).isEnabled());
        menu(item).trigger();
        menu(item).trigger();
        QStringList telas;
        for (QMdiSubWindow* filha : janela->Frame().subWindowList())
            telas << filha->widget()->objectName();
        // The list must have exactly two windows before the next line takes the elements 0 and 1
        // out of it, so a failure here ends the test instead of reading beyond the list.
        ASSERT_EQ(telas, (QStringList{QLatin1String(tela), QLatin1String(tela)}));
        EXPECT_NE(janela->Frame().subWindowList().at(0)->widget(), janela->Frame().subWindowList().at(1)->widget());
        // Each turn compares the whole area with two names, so the windows of one entry must be
        // gone before the next is chosen. The round of events handles what the closing has posted.
        janela->Frame().closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(caixas.mostradas().empty());
}

// Every screen that edits records, opened by a user with none of the flags
// it reads, each alone, all of them, and all of them 2: refused with
// "Acesso negado" and no window left, or opened with the record rights
// (I, A, C, E) its flags grant, which the toolbar offers on the main
// window's screens. Receipts are opened by no menu, the coupon adjustment
// by the cash closing as a dialog.
TEST_F(PrincipalDaRetaguardaTest, DireitosDeCadaTelaDeRegistro)
{
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    // One opening of a screen. tela is a menu entry or one of two names treated apart below, and
    // flags are the ones set to valor while the rest of the list is 0. direitos holds the expected
    // letters in the fixed order I, A, C, E, because both lambdas below build their text in that
    // order and the comparison is exact.
    struct Caso {
        const char* tela;
        std::vector<const char*> flags;
        int32_t valor;
        const char* direitos;  // empty: refused
    };
    const std::vector<const char*> caixa = {"FlMFecCai_I", "FlMFecCai_A", "FlMFecCai_C", "FlMFecCai_E"};
    // This group leaves out FlMCupomFiscal_E, and mapa leaves out FlEFecDiario_A. Neither grants
    // anything alone: the adjustment with the first and the map with the second are expected to be
    // refused.
    const std::vector<const char*> cupom = {"FlMCupomFiscal_I", "FlMCupomFiscal_A", "FlMCupomFiscal_C"};
    const std::vector<const char*> mapa = {"FlEFecDiario_I", "FlEFecDiario_C", "FlEFecDiario_E"};
    const std::vector<const char*> compra = {"FlMNotaEntrada_I", "FlMNotaEntrada_A", "FlMNotaEntrada_C",
                                             "FlMNotaEntrada_E"};
    const std::vector<const char*> nota = {"FlMNotaSaida_I", "FlMNotaSaida_A", "FlMNotaSaida_C", "FlMNotaSaida_E"};
    const char* const ajuste = "AjusteOperacaoCupomFiscal";
    // The value 2 tells apart two ways of reading a flag. Users, cash and suppliers take 1 but not
    // 2, so FlCUsuarios_I at 2 is refused; coupon, map, invoices and commitments take both. A flag
    // and a right need not share their letter either: FlEFecDiario_I alone gives "IA" on the map,
    // and FlMCupomFiscal_I opens the adjustment but not the coupon screen.
    const Caso casos[] = {
        {"mnuCadUsuario", {}, 1, ""},
        {"mnuCadUsuario", {"FlCUsuarios_I"}, 0, ""},
        {"mnuCadUsuario", {"FlCUsuarios_I"}, 1, "I"},
        {"mnuCadUsuario", {"FlCUsuarios_I"}, 2, ""},
        {"mnuCadUsuario", {"FlCUsuarios_A"}, 0, ""},
        {"mnuCadUsuario", {"FlCUsuarios_A"}, 1, "A"},
        {"mnuCadUsuario", {"FlCUsuarios_A"}, 2, ""},
        {"mnuCadUsuario", {"FlCUsuarios_C"}, 0, ""},
        {"mnuCadUsuario", {"FlCUsuarios_C"}, 1, "C"},
        {"mnuCadUsuario", {"FlCUsuarios_C"}, 2, ""},
        {"mnuCadUsuario", {"FlCUsuarios_E"}, 0, ""},
        {"mnuCadUsuario", {"FlCUsuarios_E"}, 1, "E"},
        {"mnuCadUsuario", {"FlCUsuarios_E"}, 2, ""},
        {"mnuCadCaixa", {}, 1, ""},
        {"mnuCadCaixa", {"FlMFecCai_I"}, 1, "I"},
        {"mnuCadCaixa", {"FlMFecCai_A"}, 1, "A"},
        {"mnuCadCaixa", {"FlMFecCai_C"}, 1, "C"},
        {"mnuCadCaixa", {"FlMFecCai_E"}, 1, "E"},
        {"mnuCadCaixa", caixa, 1, "IACE"},
        {"mnuCadCaixa", caixa, 2, ""},
        {"Recebimento", {}, 1, "IC"},
        {"Recebimento", {"FlMFecCai_A"}, 1, "IAC"},
        {"Recebimento", {"FlMFecCai_A"}, 2, "IC"},
        {"mnuMovAbastecimento", {}, 1, "C"},
        {"mnuMovAbastecimento", {"FlMPermitidoAfericoes"}, 1, "ACE"},
        {"mnuMovAbastecimento", {"FlMPermitidoAfericoes"}, 2, "C"},
        {"mnuMovCupomFiscal", {}, 1, ""},
        {"mnuMovCupomFiscal", {"FlMCupomFiscal_A"}, 1, "A"},
        {"mnuMovCupomFiscal", {"FlMCupomFiscal_C"}, 1, "C"},
        {"mnuMovCupomFiscal", {"FlMCupomFiscal_I"}, 1, ""},
        {"mnuMovCupomFiscal", cupom, 1, "AC"},
        {"mnuMovCupomFiscal", cupom, 2, "AC"},
        {"mnuMovMapaResumoECF", {}, 1, ""},
        {"mnuMovMapaResumoECF", {"FlEFecDiario_I"}, 1, "IA"},
        {"mnuMovMapaResumoECF", {"FlEFecDiario_C"}, 1, "C"},
        {"mnuMovMapaResumoECF", {"FlEFecDiario_E"}, 1, "E"},
        {"mnuMovMapaResumoECF", {"FlEFecDiario_A"}, 1, ""},
        {"mnuMovMapaResumoECF", mapa, 1, "IACE"},
        {"mnuMovMapaResumoECF", mapa, 2, "IACE"},
        {"mnuMovNotaEntradaCompra", {}, 1, ""},
        {"mnuMovNotaEntradaCompra", {"FlMNotaEntrada_I"}, 1, "I"},
        {"mnuMovNotaEntradaCompra", {"FlMNotaEntrada_C"}, 2, "C"},
        {"mnuMovNotaEntradaCompra", compra, 1, "IACE"},
        {"mnuCadFornecedor", {}, 1, ""},
        {"mnuCadFornecedor", {"FlCFornecedor_A"}, 1, "A"},
        {"mnuCadFornecedor", {"FlCFornecedor_C"}, 2, ""},
        {"mnuMovEmpenho", {"FlcClienteCom_I"}, 0, ""},
        {"mnuMovEmpenho", {"FlcClienteCom_I"}, 1, "IACE"},
        {"mnuMovEmpenho", {"FlcClienteCom_I"}, 2, "IACE"},
        {ajuste, {}, 1, ""},
        {ajuste, {"FlMCupomFiscal_I"}, 1, "I"},
        {ajuste, {"FlMCupomFiscal_A"}, 1, "A"},
        {ajuste, {"FlMCupomFiscal_C"}, 1, "C"},
        {ajuste, {"FlMCupomFiscal_E"}, 1, ""},
        {ajuste, cupom, 1, "IAC"},
        {ajuste, cupom, 2, "IAC"},
        {"mnuMovNotaSaida", {}, 1, ""},
        {"mnuMovNotaSaida", {"FlMNotaSaida_I"}, 1, "I"},
        {"mnuMovNotaSaida", {"FlMNotaSaida_A"}, 2, "A"},
        {"mnuMovNotaSaida", {"FlMNotaSaida_C"}, 1, "C"},
        {"mnuMovNotaSaida", {"FlMNotaSaida_E"}, 2, "E"},
        {"mnuMovNotaSaida", nota, 2, "IACE"},
        // Issues an invoice: refused without the invoice's inclusion right.
        {"mnuMovNotaSaidaDeCupom", {}, 1, ""},
        {"mnuMovNotaSaidaDeCupom", {"FlMNotaSaida_A", "FlMNotaSaida_C", "FlMNotaSaida_E"}, 1, ""},
    };
    // Writes the four permissions of a screen as letters, so that a case can state them as one
    // text: inclusion and consultation without the other two give "IC", and none gives the empty
    // text.
    const auto direitos = [](const cihGerenciamentoFormulario& e) {
        QString r;
        for (const auto& [letra, dado] : {std::pair{'I', e.Ic_PermitirInclusao}, {'A', e.Ic_PermitirAlteracao},
                                          {'C', e.Ic_PermitirConsulta}, {'E', e.Ic_PermitirExclusao}})
            if (dado)
                r += QLatin1Char(letra);
        return r;
    };
    // Builds the same text from what the user sees, using the first letter of each visible button:
    // Incluir, Alterar, Consultar and Excluir give I, A, C and E. Comparing both texts with one
    // expectation ties the toolbar to the rights the screen holds.
    const auto oferecidos = [this] {
        QString r;
        for (const char* botao : {"Incluir", "Alterar", "Consultar", "Excluir"})
            if (janela->edicao().botao(QLatin1String(botao))->isVisible())
                r += QLatin1Char(botao[0]);
        return r;
    };
    // The rights are changed in the logged user's object in memory, with no new login. A screen
    // reads them when it loads, so each case has to set them before it opens one.
    VOUsuario& usuario = ModuleVarnelo::ObBOUsuario().ObVO();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.tela << " " << caso.flags.size() << " flags of " << caso.valor);
        // The same user object serves the whole loop, so the flags of one case would add to those
        // of the next if they weren't put back to 0 first. A flag used by a new case must be in
        // this list as well, or it would stay granted for the cases after it.
        for (const char* f : {"FlMFecCai_I", "FlMFecCai_A", "FlMFecCai_C", "FlMFecCai_E", "FlMPermitidoAfericoes",
                              "FlMCupomFiscal_I", "FlMCupomFiscal_A", "FlMCupomFiscal_C", "FlMCupomFiscal_E",
                              "FlEFecDiario_I", "FlEFecDiario_A", "FlEFecDiario_C", "FlEFecDiario_E",
                              "FlCUsuarios_I", "FlCUsuarios_A", "FlCUsuarios_C", "FlCUsuarios_E",
                              "FlMNotaEntrada_I", "FlMNotaEntrada_A", "FlMNotaEntrada_C", "FlMNotaEntrada_E",
                              "FlCFornecedor_I", "FlCFornecedor_A", "FlCFornecedor_C", "FlCFornecedor_E",
                              "FlMNotaSaida_I", "FlMNotaSaida_A", "FlMNotaSaida_C", "FlMNotaSaida_E", "FlcClienteCom_I"})
            usuario.definir(QString::fromLatin1(f), Variant(int32_t(0)));
        for (const char* f : caso.flags)
            usuario.definir(QString::fromLatin1(f), Variant(caso.valor));
        const QString esperados = QLatin1String(caso.direitos);
        // The refusal comes up during the load, so its answer is queued before the screen is
        // opened. That it really came is checked at the end of the turn, where nothing may be
        // pending.
        if (esperados.isEmpty())
            caixas.esperar({QStringLiteral("Acesso negado"), ModuleVarnelo::TituloAplicacao, vbOKOnly, vbCritical}, vbOK);
        if (QLatin1String(caso.tela) == QLatin1String(ajuste)) {
            // The adjustment is a dialog and adds no window to the area, so its outcome is read
            // from Load: true exactly when some right is expected. Its rights are asked for only
            // after a load that succeeded.
            AjusteOperacaoCupomFiscal dialogo;
            EXPECT_EQ(dialogo.Load(), !esperados.isEmpty());
            if (dialogo.Carregado()) {
                EXPECT_EQ(direitos(*dialogo.ObcihGerenciamentoFormulario()), esperados);
            }
        } else {
            if (QLatin1String(caso.tela) == QLatin1String("Recebimento"))
                janela->edicao().mostrarFilha(new Recebimento);
            else
                menu(caso.tela).trigger();
            QCoreApplication::processEvents();
            ASSERT_EQ(janela->Frame().subWindowList().size(), esperados.isEmpty() ? 0 : 1);
            // After a refusal there is no active screen, so the two checks inside are left out for
            // those cases. The number of windows asserted just above is what proves the refusal,
            // or the opening, in either case.
            if (const auto* tela = qobject_cast<EditingScreen*>(janela->edicao().ActiveForm())) {
                EXPECT_EQ(direitos(*tela->ObcihGerenciamentoFormulario()), esperados);
                EXPECT_EQ(oferecidos(), esperados);
            }
            janela->Frame().closeAllSubWindows();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
    // Each refusal writes one entry to the log of the day, and 24 is the number of cases whose
    // expected rights are empty: nine of them for the users' screen alone. A refused case added to
    // the table raises this number by one.
    EXPECT_EQ(logDoDia().count(QStringLiteral("Acesso negado")), 24);
}

// A screen whose load raises or refuses leaves no window behind: the MDI
// area and the "&Janelas" list hold the screens open before it.
TEST_F(PrincipalDaRetaguardaTest, CargaQueFalhaNaoDeixaJanela)
{
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    // A screen that loads well is opened first, so that the lists at the end must hold exactly
    // this one: neither empty, nor with the remains of the two failures.
    janela->setFabricaDeTela(QStringLiteral("mnuCadGrupoNBM"), [] { return std::make_unique<TelaDeTeste>(true); });
    menu("mnuCadGrupoNBM").trigger();
    // A second factory for the same entry replaces the first. The screen already open isn't
    // touched, and the next choice uses the new factory.
    janela->setFabricaDeTela(QStringLiteral("mnuCadGrupoNBM"), [] { return std::make_unique<TelaQueFalha>(); });
    caixas.esperar({QStringLiteral("Falha na carga"), ModuleVarnelo::TituloAplicacao, vbOKOnly, vbCritical}, vbOK);
    menu("mnuCadGrupoNBM").trigger();
    caixas.esperar({QStringLiteral("Acesso negado"), ModuleVarnelo::TituloAplicacao, vbOKOnly, vbCritical}, vbOK);
    // This is the other kind of failure: ANA was given no right to the map, so its load refuses
    // with the access box instead of raising the error of TelaQueFalha. Both must clean up in the
    // same way.
    menu("mnuMovMapaResumoECF").trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(caixas.pendentes(), 0u);
    ASSERT_EQ(janela->Frame().subWindowList().size(), 1);
    EXPECT_TRUE(janela->Frame().subWindowList().at(0)->isVisible());
    QMenu* janelas = janela->menuBar()->findChild<QMenu*>(QStringLiteral("mnuJanelas"));
    // The signal that Qt sends when the menu is about to open is sent by hand, so the list of
    // windows is brought up to date without showing the menu.
    emit janelas->aboutToShow();
    QStringList listadas;
    for (const QAction* a : janelas->actions())
        listadas << a->text();
    EXPECT_EQ(listadas, QStringList{QStringLiteral("Tela de teste")});
}

// The status bar before and after: its first texts, the closed connection
// without a tooltip, the trade name and the user, the shift's "0" after a
// change of user, which also empties the trade name.
TEST_F(PrincipalDaRetaguardaTest, BarraDeStatus)
{
    // Read before carregar, these are the texts the window is constructed with. The date below
    // comes from the test's clock and not from the machine's, so it can be written out in full.
    const std::pair<const char*, const char*> antes[] = {
        {"Panel1", "Fonte de dados"}, {"Panel2", "Empresa "}, {"Panel3", "Usuário do sistema"}, {"Panel4", "Sequencial"}};
    for (const auto& [nome, texto] : antes)
        EXPECT_EQ(painel(nome).text(), QString::fromUtf8(texto)) << nome;
    EXPECT_EQ(painel("Data").text(), QStringLiteral("05/03/2024"));
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    const VOSistema& vo = ModuleVarnelo::ObBOSistema().ObVO();
    // The expected text is put together from the settings in use, since provider and server depend
    // on the database of the test run. The two go to upper case together with the dash between
    // them, and the state of the connection follows.
    EXPECT_EQ(painel("Panel1").text(), (vo.Provider + QStringLiteral(" - ") + vo.ServidorBd).toUpper()
                                           + QStringLiteral("> CONEXÃO FECHADA"));
    // The tooltip names the method that holds the connection, as RotinaDiaria shows with the
    // timer's label, so there is nothing for it to say once the connection is closed.
    EXPECT_TRUE(painel("Panel1").toolTip().isEmpty());
    EXPECT_EQ(painel("Panel2").text(), QStringLiteral("POSTO UM"));
    EXPECT_EQ(painel("Panel3").text(), QStringLiteral("ANA"));
    // The login leaves this panel with its first text. It becomes "0" with the refresh that
    // follows a change of user, which is why Atualiza_StatusBar is called once more at the end.
    EXPECT_EQ(painel("Panel4").text(), QStringLiteral("Sequencial"));
    menu("mnuMovMudarUsuario").trigger();
    EXPECT_EQ(tentativasZeradas, std::vector<int>{0});
    EXPECT_EQ(loginsMostrados, 1);
    EXPECT_TRUE(painel("Panel2").text().isEmpty());
    janela->Atualiza_StatusBar();
    EXPECT_EQ(painel("Panel4").text(), QStringLiteral("0"));
}

// Shown maximised; restored, it is 808 by 580 pixels placed 4 pixels above
// and left of the screen's corner.
TEST_F(PrincipalDaRetaguardaTest, TamanhoELugarAoRestaurar)
{
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    EXPECT_TRUE(janela->isMaximized());
    // normalGeometry is the place a maximised window goes back to, so it can be checked without
    // restoring it. The rectangle is x, y, width and height, without the window's frame.
    EXPECT_EQ(janela->normalGeometry(), QRect(-4, -4, 808, 580));
}

// The daily routine's tick, on the fake clock.
TEST_F(PrincipalDaRetaguardaTest, RotinaDiaria)
{
    const QString rotina =
        QStringLiteral("SELECT Dt_UltimaRotinaDiaria AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1");
    // The stamp is read from the table and not from the company in memory, so it shows what was
    // really written. NULL becomes Data::zero, which lets ehZero stand for a routine that has not
    // run yet.
    const auto carimbo = [&] {
        const Variant v = ler(rotina);
        return v.ehNull() ? Data::zero() : v.paraData();
    };
    carregar();
    QStringList aberturas;
    // Each opening of the connection is noted with the tooltip of that moment, so the label sent
    // and the label shown can be compared in one text. The signal also comes with an empty method,
    // which isn't an opening and is left out. The window connected its own handler earlier, and Qt
    // calls handlers in the order of connection, so the tooltip is already set when this one runs.
    QObject::connect(&ModuleVarnelo::ObBOSistema(), &BOSistema::MudouEstadoConexao, janela.get(),
                     [&](const QString& metodo) {
                         if (!metodo.isEmpty())
                             aberturas << metodo + QStringLiteral(" | ") + painel("Panel1").toolTip();
                     });

    // The block off: never stamped, the row read again at every tick; the
    // login alone on screen (the main window hidden) is no obstacle.
    ASSERT_FALSE(janela->isVisible());
    for (int i = 0; i < 2; ++i)
        janela->TimerRotinaDiaria().tick();
    EXPECT_EQ(aberturas.size(), 2);
    EXPECT_TRUE(Data::ehZero(carimbo()));

    // The block on: run and stamped, under the tick's label, which the
    // status bar shows while it holds the connection.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_BloqAutCredito = 1"));
    aberturas.clear();
    janela->TimerRotinaDiaria().tick();
    ASSERT_EQ(aberturas.size(), 1);
    EXPECT_EQ(aberturas[0], QStringLiteral("Principal.TimerRotinaDiaria_Timer | Principal.TimerRotinaDiaria_Timer"));
    // The stamp is the day of the test's clock at midnight. The hour of the tick isn't kept, so
    // the day alone decides whether the routine still has to run.
    EXPECT_EQ(carimbo(), Data::civil(QDate(2024, 3, 5), QTime(0, 0)));

    // Stamped today: no connection at all.
    aberturas.clear();
    janela->TimerRotinaDiaria().tick();
    EXPECT_TRUE(aberturas.empty());

    // A stamp in the future waits for its day.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimaRotinaDiaria = '2024-03-07 00:00:00'"));
    // The tick decides by the company in memory, which is why a stamp of today costs no
    // connection. After the UPDATE made directly in the table the company has to be read again, or
    // the tick would still see the old stamp.
    executar([](db::Connection&) { ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().Consultar(false); });
    // With the stamp on the 7th, the tick on the 6th finds a later day and leaves it as it is. The
    // tick on the 8th finds an earlier one, runs and moves the stamp to the 8th.
    relogio.definir(Data::civil(QDate(2024, 3, 6), QTime(8, 0)));
    janela->TimerRotinaDiaria().tick();
    EXPECT_EQ(carimbo(), Data::civil(QDate(2024, 3, 7), QTime(0, 0)));
    relogio.definir(Data::civil(QDate(2024, 3, 8), QTime(8, 0)));
    janela->TimerRotinaDiaria().tick();
    EXPECT_EQ(carimbo(), Data::civil(QDate(2024, 3, 8), QTime(0, 0)));
    EXPECT_EQ(logDoDia().toStdString(), "");
}

// A day closed by someone else while the routine runs, between its re-read
// and its stamp, stays closed: the stamp writes its own column alone.
TEST_F(PrincipalDaRetaguardaTest, DiaFechadoDuranteARotinaFicaFechado)
{
    if (banco.cdBD() != 11)
        GTEST_SKIP() << "the hook is an SQLite trigger";
    carregar();
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_BloqAutCredito = 1"));
    // Customer 10 may be blocked automatically and owes 10 on an account whose due date and block
    // date, 1 March, lie before the clock's 5 March. The routine therefore takes his credit
    // situation from 2 to 3, and this update of Cliente is what fires the trigger.
    executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito, Fl_BloqAutCredito) "
                            "VALUES (1, 10, 2, 1)"));
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                            "Dt_BloqueioCredito, Dt_VencPro, No_SituacaoPagamento, Vl_Saldo) "
                            "VALUES (1, 1, 10, '2024-03-01 00:00:00', '2024-03-01 00:00:00', 1, 10)"));
    // The routine's block of the customer is the moment in between.
    teste::criarGatilhoNoSQLite(banco, QStringLiteral(
        "CREATE TRIGGER fechamento AFTER UPDATE ON Cliente BEGIN UPDATE EmpresaUsuaria SET "
        "Dt_UltimoFechamento = '2024-03-04 00:00:00'; END"));
    janela->TimerRotinaDiaria().tick();
    // This comes first because the others depend on it: if the customer had not been updated, the
    // trigger would not have fired, and the closing date would say nothing about the stamp.
    EXPECT_EQ(ler(QStringLiteral("SELECT No_SituacaoCredito AS v FROM Cliente")).paraLong(), 3) << "the routine ran";
    // The routine read the company before the trigger set this date. A stamp that saved the whole
    // row would write the older date over it.
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_UltimoFechamento AS v FROM EmpresaUsuaria")).paraData(),
              Data::civil(QDate(2024, 3, 4), QTime(0, 0)));
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_UltimaRotinaDiaria AS v FROM EmpresaUsuaria")).paraData(),
              Data::civil(QDate(2024, 3, 5), QTime(0, 0)));
}

// The company switch by the selector.
TEST_F(PrincipalDaRetaguardaTest, TrocaDeEmpresa)
{
    outraEmpresa(2, QStringLiteral("FILIAL"), false);
    outraEmpresa(3, QStringLiteral("SEM ANA"), true);
    // ANA is enrolled in company 2 with the password she logs in with, and in company 3 not at
    // all, which gives the two outcomes of a switch. The enrolment has to exist before the pick,
    // as the switch looks the user up in the company chosen.
    incluirUsuario(2, QStringLiteral("ANA"), QStringLiteral("SEGREDO"), 42);
    carregar();
    ComboBox& seletor = janela->seletorDeEmpresa();
    EXPECT_EQ(seletor.currentText(), QStringLiteral("posto um")) << "the list's own filling switches nothing";
    EXPECT_EQ(seletor.ListCount(), 3);

    // Nobody logged in: the child windows closed and nothing else.
    janela->setFabricaDeTela(QStringLiteral("mnuCadGrupoNBM"), [] { return std::make_unique<TelaDeTeste>(true); });
    menu("mnuCadGrupoNBM").trigger();
    escolherEmpresa(QStringLiteral("FILIAL"));
    EXPECT_TRUE(janela->Frame().subWindowList().isEmpty());
    EXPECT_EQ(empresaAtual(), 1);

    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    // The current company: nothing, no window closed.
    menu("mnuCadGrupoNBM").trigger();
    escolherEmpresa(QStringLiteral("posto um"));
    // The handler is called directly as well, because escolherEmpresa strikes no key when the
    // selector already stands on the company. Choosing the current company must leave the open
    // screen alone in either way.
    janela->Cd_PessoaUsuaria_Click();
    EXPECT_EQ(janela->Frame().subWindowList().size(), 1);

    // Another company where the user is: switched without the password,
    // the menus shaped by its activity.
    escolherEmpresa(QStringLiteral("FILIAL"));
    EXPECT_EQ(empresaAtual(), 2);
    // The current company is held in two places, the company object read by empresaAtual and the
    // system's own data, and a switch has to move both.
    EXPECT_EQ(ModuleVarnelo::ObBOSistema().ObVO().Cd_PessoaUsuaria, 2);
    EXPECT_EQ(painel("Panel2").text(), QStringLiteral("FILIAL"));
    EXPECT_FALSE(menu("mnuCadBomba").isVisible());
    EXPECT_EQ(loginsMostrados, 0);

    // One where he is not: the message, then the login.
    caixas.esperar({QStringLiteral("Senha incorreta ou não cadastrada para empresa "), QStringLiteral("Erro Senha"),
                    vbOKOnly, vbCritical},
                   vbOK);
    escolherEmpresa(QStringLiteral("SEM ANA"));
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(loginsMostrados, 1);
    EXPECT_EQ(tentativasZeradas, std::vector<int>{0});
}

// The commands with a dialog of their own, as the user answers them.
TEST_F(PrincipalDaRetaguardaTest, ComandosDeConfiguracao)
{
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    // The runner answers modal dialogs by their object name: esperar stores an answer, and the
    // answer runs once a dialog of that name is shown. The command that opens the dialog blocks
    // until it closes, so each answer must be queued before the trigger.
    teste::ExecutorModalRoteirizado executor;
    // Makes the answer that closes a dialog by one of its buttons. The inner lambda keeps only the
    // pointer to the name, so callers pass literals, which are still there when the dialog finally
    // opens.
    const auto fechar = [](const char* botao) {
        return [botao](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(botao)), Qt::LeftButton); };
    };
    janela->setFabricaDeTela(QStringLiteral("mnuCadGrupoNBM"), [] { return std::make_unique<TelaDeTeste>(true); });

    // Appearance left without saving: the other windows closed, the
    // colours of the settings applied.
    menu("mnuCadGrupoNBM").trigger();
    // The colour is changed and saved in the settings while CorRealceFoco still gives the old one,
    // so the later check can only pass if the command applies the settings after the dialog. The
    // number holds red in its low byte: 0x0000FF becomes QColor(255, 0, 0).
    ModuleVarnelo::ObBOSistema().ObVO().No_CorRealceFoco = 0x0000FF;
    ModuleVarnelo::ObBOSistema().Salvar();
    ASSERT_NE(ModuleVarnelo::CorRealceFoco(), QColor(255, 0, 0));
    executor.esperar(QStringLiteral("ConfiguracoesAparencia"), fechar("cmdFecharSemGravar"));
    menu("mnuConfiguracoesAparencia").trigger();
    EXPECT_TRUE(janela->Frame().subWindowList().isEmpty());
    EXPECT_EQ(ModuleVarnelo::CorRealceFoco(), QColor(255, 0, 0));

    // A printer dialog, whatever it did, is followed by the settings read again.
    ModuleVarnelo::ObBOSistema().ObVO().No_CorRealceFoco = 0x00FF00;
    executor.esperar(QStringLiteral("ConfiguracoesImpressoraDoc"), fechar("cmdFecharSemGravar"));
    menu("mnuConfiguracoesimpressoraDoc").trigger();
    // The green was put in memory and not saved. That it is gone after the dialog shows that the
    // settings were read again from where they are stored, even though the dialog itself was left
    // without saving.
    EXPECT_NE(ModuleVarnelo::ObBOSistema().ObVO().No_CorRealceFoco, 0x00FF00);

    // The database location left by Esc, nothing saved: the windows closed
    // and the login shown all the same, as after any answer of the dialog.
    menu("mnuCadGrupoNBM").trigger();
    executor.esperar(QStringLiteral("BancoDeDados"), [](QDialog& d) {
        // Escape is struck into the focus of the active window, so the dialog has to be the active
        // one first; otherwise the key would go elsewhere and the command would wait for its
        // dialog to close.
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        teste::DigitacaoNoFoco::teclar(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << "Esc answers its cancel button";
    });
    menu("mnuConfiguracoesBancoDeDados").trigger();
    EXPECT_TRUE(janela->Frame().subWindowList().isEmpty());
    EXPECT_EQ(loginsMostrados, 1);
    EXPECT_EQ(logDoDia().toStdString(), "");
}

// The log viewer shows today's file in the program's own window, owned by
// the main window. Help without a help file says where it looked.
TEST_F(PrincipalDaRetaguardaTest, LogDeErrosEAjuda)
{
    carregar();
    menu("mnuConErros").trigger();
    // The search looks only below the main window, so finding the viewer also proves who owns it.
    // Its title starts with the name of the log file, which carries the day of the test's clock.
    const auto* log = janela->findChild<QPlainTextEdit*>(QStringLiteral("VisualizadorDeLog"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle().toStdString(), "2024-03-05Varnelo.log - Log de Erros");
    QStringList abertos;
    // The opener installed here notes the path it is asked for and answers false, as when the
    // desktop can't open a file, which is what leads to the box about the help file. It refers to
    // the local list, so the previous opener is put back before the test ends.
    const VisualizadorDeLog::Abridor anterior = VisualizadorDeLog::instalar([&](const QUrl& url) {
        abertos << url.toLocalFile();
        return false;
    });
    caixas.esperar({QStringLiteral("Não foi encontrado o arquivo de ajuda ") + ModuleVarnelo::HelpFile(),
                    QStringLiteral("Ajuda"), vbOKOnly, vbCritical},
                   vbOK);
    menu("mnuAjudaConteudo").trigger();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos.last().endsWith(QStringLiteral("VexoVarnelo.chm")));
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(logDoDia().toStdString(), "");
    VisualizadorDeLog::instalar(anterior);
}

// The about box, modal over the main window.
TEST_F(PrincipalDaRetaguardaTest, SobreVexo)
{
    carregar();
    teste::ExecutorModalRoteirizado executor;
    // The dialog exists only while the command runs, so its parent is compared inside the answer
    // and the result carried out in this flag. It stays false when no dialog comes, so the last
    // check covers that as well.
    bool visto = false;
    executor.esperar(QStringLiteral("Sobre"), [&](QDialog& d) {
        visto = d.parentWidget() == janela.get();
        d.close();
    });
    menu("mnuAjudaSobreVexo").trigger();
    EXPECT_TRUE(visto);
}

// A database newer than the program: the upgrade's warning at the load,
// and the load goes on to the menus and the company selector.
TEST_F(PrincipalDaRetaguardaTest, BancoMaisNovoQueOProgramaAvisaESegue)
{
    // One more than the stored version is enough to make the database the newer side. It has to be
    // written before carregar, because the versions are compared during the load.
    executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = No_VersaoBD + 1"));
    caixas.esperar({QStringLiteral("Existe uma nova versão do Vexo disponível, a utilização dessa versão poderá "
                                   "provocar erros imprevisíveis, solicite atualização o mais breve possível."),
                    QStringLiteral("Atualizar versão"), vbOKOnly, vbExclamation},
                   vbOK);
    carregar();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(janela->seletorDeEmpresa().currentText(), QStringLiteral("posto um"));
    EXPECT_TRUE(menu("mnuCadBomba").isVisible());
    EXPECT_EQ(logDoDia().toStdString(), "");
}

// The appearance saved: the colours of the screen applied, the next
// screen's focus frame in the new colour, the frame's background too.
TEST_F(PrincipalDaRetaguardaTest, AparenciaGravadaAplicaAsCores)
{
    carregar();
    teste::ExecutorModalRoteirizado executor;
    // Each colour chosen in the colour dialog its button opens.
    const auto escolher = [](const QColor& cor) {
        // The colour is set through Qt's own dialog class and accepted, as if picked by hand, so
        // the test doesn't depend on how the colour dialog is laid out. The cast needs the dialog
        // named DialogoCor to be a QColorDialog.
        return [cor](QDialog& d) {
            qobject_cast<QColorDialog*>(&d)->setCurrentColor(cor);
            d.accept();
        };
    };
    executor.esperar(QStringLiteral("ConfiguracoesAparencia"), [&](QDialog& d) {
        // The answers are nested like the dialogs: the one for a colour is queued right before the
        // click that opens its dialog, and the click returns only when that dialog has closed. The
        // two can therefore share one name without being confused.
        executor.esperar(QStringLiteral("DialogoCor"), escolher(QColor(255, 0, 0)));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdCorRealceFoco")), Qt::LeftButton);
        executor.esperar(QStringLiteral("DialogoCor"), escolher(QColor(0, 255, 0)));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdCorFundo")), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdGravarFechar")), Qt::LeftButton);
    });
    menu("mnuConfiguracoesAparencia").trigger();
    EXPECT_EQ(ModuleVarnelo::CorRealceFoco(), QColor(255, 0, 0));
    EXPECT_EQ(ModuleVarnelo::CorFundo(), QColor(0, 255, 0));
    EXPECT_EQ(janela->Frame().background().color(), QColor(0, 255, 0));
    EXPECT_EQ(EditingContext::CorRealceFoco(), QColor(255, 0, 0)) << "the frame of the screens opened next";
    // A new object reads the settings from where they are stored, so this checks the saving and
    // not merely the values in memory. 255 is the red of QColor(255, 0, 0), held in the low byte.
    BOSistema relido;
    relido.Consultar(false);
    EXPECT_EQ(relido.ObVO().No_CorRealceFoco, 255) << "saved";
}

// The password changed from the menu, typed into the dialog's focused
// fields: the next login takes the new one and refuses the old.
TEST_F(PrincipalDaRetaguardaTest, SenhaTrocadaEAAntigaRecusada)
{
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("TrocaSenha"), [](QDialog& d) {
        // The dialog's own focus: the runner's window is not the active one.
        d.findChild<QWidget*>(QStringLiteral("Ds_Senha"))->setFocus();
        // The current password comes first, then the new one twice. The focus is asked for again
        // at each word, since Tab has moved it to the next field. The words are typed in lower
        // case and the logins below use upper case, so the test counts on the case not making a
        // difference on this way.
        for (const char* texto : {"segredo", "nova1", "nova1"}) {
            QTest::keyClicks(d.focusWidget(), QLatin1String(texto));
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        }
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdGravarFechar")), Qt::LeftButton);
    });
    menu("MnuMovimentoTrocaSenha").trigger();
    EXPECT_EQ(executor.executados(), QStringList{QStringLiteral("TrocaSenha")});
    // Tells whether the password opens a login, using a user object of its own so that the logged
    // user stays as it is. A refusal has to be exactly the error for a record not found; another
    // number fails the check, and an exception of another type passes through and fails the test.
    const auto entra = [](const QString& senha) {
        BOUsuario usuario;
        usuario.setObBOSistema(&ModuleVarnelo::ObBOSistema());
        usuario.ObVO().Cd_PessoaUsuaria = 1;
        usuario.ObVO().Nm_Usuario = QStringLiteral("ANA");
        LoginDoUsuario::definirSenha(usuario.ObVO(), senha);
        try {
            LoginDoUsuario::consultar(ModuleVarnelo::ObBOSistema(), usuario, QStringLiteral("Senha.ModoVarnelo"));
            return true;
        } catch (const Erro& e) {
            EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
            // After a refusal the connection is closed under the label the query was given, so
            // that the next attempt doesn't begin with the connection still held.
            ModuleVarnelo::ObBOSistema().FecharConexao(QStringLiteral("Senha.ModoVarnelo"));
            return false;
        }
    };
    EXPECT_TRUE(entra(QStringLiteral("NOVA1")));
    EXPECT_FALSE(entra(QStringLiteral("SEGREDO")));
}

// Closing the main window ends the program.
TEST_F(PrincipalDaRetaguardaTest, FecharEncerra)
{
    carregar();
    janela->show();
    // close handles the window's close event before it returns, so the counter can be read at
    // once, with no event loop in between.
    janela->close();
    EXPECT_EQ(encerramentos, 1);
}

// The main window of a server station whose server the test stops and
// starts, its boxes the desktop's own, each answered by a key struck into
// its focus; the other window a person may go to and come back from.
class PrincipalSemServidorTest : protected teste::ServidorDaEstacao, public PrincipalDaRetaguardaTest {
protected:
    // The kind of database is looked at before the rest, for without a server there is nothing to
    // stop. ServidorDaEstacao is the first base class, so it is constructed before the window's
    // fixture and destroyed after it; criado tells whether it came up, and relato says why not.
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "an SQLite file has no server that could stop";
        ASSERT_TRUE(criado) << servidor.relato().toStdString();
        PrincipalDaRetaguardaTest::SetUp();
        if (IsSkipped())
            return;
        // The scripted boxes of the base give way to real ones, because these tests are about
        // focus and activation, which only a real window has. From here on a box is expected
        // through modais, under the name CaixaMensagem, and not through caixas.
        m_anterior = CaixaMensagem::instalar(&m_caixasReais);
        outra.setWindowTitle(QStringLiteral("Outra janela"));
        outra.show();
    }
    void TearDown() override
    {
        // The pointer is null when SetUp ended before the exchange, and then there is nothing to
        // give back. Otherwise the earlier boxes return before the base is taken down, and before
        // m_caixasReais, which is a member of this fixture, is destroyed.
        if (m_anterior)
            CaixaMensagem::instalar(m_anterior);
        PrincipalDaRetaguardaTest::TearDown();
    }

    // The window made the active one, as a person's click or the window
    // manager makes it, and the event loop run until it is; the program
    // then back in its loop, where what was left for then is done.
    static void ativar(QWidget& w)
    {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << w.windowTitle().toStdString();
        // processEvents passes over objects that deleteLater marked at this same level of the
        // event loop, so their deletion is sent for explicitly. The call after it handles the
        // other events the activation has left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The next box is the server's refusal, closed by the key struck into
    // its focus; the window system gives the main window its activation
    // back while the box's loop still runs, or after it.
    enum Volta { DentroDaCaixa, DepoisDaCaixa };
    void esperarARecusa(Qt::Key tecla, Volta volta)
    {
        modais.esperar(QStringLiteral("CaixaMensagem"), [this, tecla, volta](QDialog& d) {
            // The name CaixaMensagem belongs here to the desktop's box, a QMessageBox, so the cast
            // is made without asking. The text is checked first, so that a box about something
            // else isn't taken for the server's refusal.
            const QString texto = static_cast<QMessageBox&>(d).text();
            EXPECT_TRUE(texto.contains(QStringLiteral("Connection refused"))) << texto.toStdString();
            ativar(d);
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }));
            teste::DigitacaoNoFoco::teclar(tecla);
            EXPECT_FALSE(d.isVisible());
            // For DentroDaCaixa the wait happens in this answer, while the box's own loop is still
            // on the stack, so the main window handles its activation inside that loop. For
            // DepoisDaCaixa nothing is done here, and the caller activates the window once the box
            // has returned.
            if (volta == DentroDaCaixa) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
            }
        });
    }
    // A person's coming back to the main window from the other one, and
    // the activation the window manager gives it back once a box closed.
    void voltarDaOutra()
    {
        ativar(outra);
        ativar(*janela);
        // The first activation of the main window is the person's and reloads the list, with a
        // refusal box if the server is down. This second one stands for the activation after the
        // box has closed and must reload nothing, or a box without a queued answer would come up.
        ativar(*janela);
    }
    // A total over the whole test, which is not set back between steps, so a test compares it with
    // a value taken before the step or with the sum so far. Other dialogs the runner has answered,
    // such as TrocaSenha, are not in it.
    qsizetype caixasMostradas() const { return modais.executados().count(QStringLiteral("CaixaMensagem")); }
    // A key struck while a menu is open, which the menu takes.
    static void teclarNoMenu(Qt::Key tecla)
    {
        // The popup is looked up again for each key, since opening or closing a submenu changes
        // which one takes the keyboard. With no menu open the assertion fails instead of sending
        // the key to nothing.
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "no menu is open";
        QTest::keyClick(menu, tecla);
    }
    // Alt and the menu's letter, then the arrow until the entry is lit, and Enter.
    void escolherNoMenu(Qt::Key letra, const char* menu, const char* entrada)
    {
        teste::DigitacaoNoFoco::teclar(letra, Qt::AltModifier);
        auto* aberto = janela->menuBar()->findChild<QMenu*>(QLatin1String(menu));
        ASSERT_NE(aberto, nullptr);
        ASSERT_TRUE(aberto->isVisible()) << "Alt opens " << menu;
        // activeAction is null while no entry is lit, as may be the case right after the menu
        // opens, so it is tested before its name is read.
        const auto acesa = [&] {
            return aberto->activeAction() && aberto->activeAction()->objectName() == QLatin1String(entrada);
        };
        // Up goes to the last entry from the top and then backwards. The limit of 40 exceeds the
        // entries of either menu used here, mnuMovimento and mnuRelatorio, so each of them can be
        // reached, and a name that is never lit ends in a failed assertion instead of an endless
        // loop.
        for (int i = 0; i < 40 && !acesa(); ++i)
            ASSERT_NO_FATAL_FAILURE(teclarNoMenu(Qt::Key_Up));
        ASSERT_TRUE(acesa()) << entrada;
        ASSERT_NO_FATAL_FAILURE(teclarNoMenu(Qt::Key_Return));
    }

    teste::ExecutorModalRoteirizado modais;
    // Another window of the same program. Activating it takes the activation away from the main
    // window, so that coming back is a real change and not an activation of a window that already
    // has it.
    QWidget outra;

private:
    // A member and not a local of SetUp, because CaixaMensagem::instalar is given its address and
    // the boxes are used throughout the test.
    CaixaMensagemQt m_caixasReais;
    CaixaMensagem* m_anterior = nullptr;
};

// The server stopped under the main window: each activation by the person
// reloads the company list and shows one box of the refusal; Enter or Esc
// closes it for good, whenever the window gets its activation back. The
// activation a settings dialog's closing brings is the person's and
// reloads. The menus answer the keyboard: the change of user (the login,
// whose "&Sair" ends the program) is reached by Alt+M and the arrows. The
// server back, the next activation fills the list.
TEST_F(PrincipalSemServidorTest, UmaCaixaPorAtivacaoEOProgramaPeloTeclado)
{
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    // A fatal assertion inside a helper ends only the helper. ASSERT_NO_FATAL_FAILURE ends the
    // test too, which is wanted here: with the window not active, the keys and activations that
    // follow would fail for reasons that have nothing to do with the case.
    ASSERT_NO_FATAL_FAILURE(ativar(*janela));
    // The list is filled with one company while the server still runs. This is the number that
    // must grow to 2 at the end, after the server is back.
    ASSERT_EQ(janela->seletorDeEmpresa().ListCount(), 1);
    ASSERT_TRUE(servidor.parar()) << servidor.relato().toStdString();

    const struct {
        const char* nome;
        Qt::Key tecla;
        Volta volta;
    } casos[] = {{"Enter, a volta depois", Qt::Key_Return, DepoisDaCaixa},
                 {"Esc, a volta dentro", Qt::Key_Escape, DentroDaCaixa},
                 {"Enter, a volta dentro", Qt::Key_Return, DentroDaCaixa}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const qsizetype antes = caixasMostradas();
        // The answer is queued before the window is activated, because the box opens while that
        // activation is being handled. The count taken just before lets each turn ask for exactly
        // one more box, whatever came earlier.
        esperarARecusa(c.tecla, c.volta);
        ASSERT_NO_FATAL_FAILURE(voltarDaOutra());
        EXPECT_EQ(caixasMostradas(), antes + 1) << "one box for the person's activation";
        // No modal widget may be left: the key has closed the box for good, and no second box
        // waits behind it to block the main window.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(janela->isActiveWindow());
    }

    // A settings dialog, left by Alt+F ("&Fechar sem gravar"): the
    // activation its closing gives back is the person's, and reloads.
    modais.esperar(QStringLiteral("ConfiguracoesAparencia"), [](QDialog& d) {
        ativar(d);
        teste::DigitacaoNoFoco::teclar(Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
    });
    // Two answers are queued before the trigger, in the order they are needed: the settings
    // dialog, then the refusal, which comes from the reload after that dialog has closed.
    esperarARecusa(Qt::Key_Return, DepoisDaCaixa);
    menu("mnuConfiguracoesAparencia").trigger();
    ASSERT_NO_FATAL_FAILURE(ativar(*janela));
    ASSERT_NO_FATAL_FAILURE(ativar(*janela));
    // Three boxes from the table above and one from the settings dialog make 4. Of the two
    // activations just made, at most the first could bring that box, so the second has added none.
    EXPECT_EQ(caixasMostradas(), 4);

    ASSERT_NO_FATAL_FAILURE(escolherNoMenu(Qt::Key_M, "mnuMovimento", "mnuMovMudarUsuario"));
    EXPECT_EQ(loginsMostrados, 1);
    EXPECT_EQ(caixasMostradas(), 4) << "the change of user needs no server";

    // The server back: the company added meanwhile is in the list after
    // the person's next activation.
    ASSERT_TRUE(servidor.iniciar()) << servidor.relato().toStdString();
    // The company is added only once the server runs again, as the insertion needs it. The
    // selector isn't told, so going from 1 to 2 entries proves that the activation read the list
    // anew.
    outraEmpresa(2, QStringLiteral("FILIAL"), false);
    ASSERT_NO_FATAL_FAILURE(voltarDaOutra());
    EXPECT_EQ(caixasMostradas(), 4);
    EXPECT_EQ(janela->seletorDeEmpresa().ListCount(), 2);
    // Filling the list again must keep the current company selected and must not count as a pick
    // of the user.
    EXPECT_EQ(janela->seletorDeEmpresa().currentText(), QStringLiteral("posto um"));
}


// The server stopped under two open screens: "Salvar" on "Cliente" and the
// search of "Cupom Fiscal" (Space on its button) each show their refusal
// in one box; the activation the box's closing gives back, inside its loop
// or after it, is the box's and reloads nothing. The person's coming back
// from the other window is theirs, and reloads; the change of user still
// answers; the server back, the person's return fills the list.
TEST_F(PrincipalSemServidorTest, UmaCaixaPelaFalhaDeUmaAcao)
{
    executar(QStringLiteral("UPDATE Usuario SET FlCCliente_C = 1, FlCCliente_A = 1, FlMCupomFiscal_C = 1 "
                            "WHERE Nm_Usuario = 'ANA'"));
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (45, 'ANA CLIENTE')"));
    executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 45)"));
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ASSERT_NO_FATAL_FAILURE(ativar(*janela));
    // The edit commands are triggered by their item in the edit menu and act on the screen in
    // front, so the screen meant has to be the active one at that moment.
    const auto comando = [this](const char* nome) { janela->edicao().itemDoMenu(QLatin1String(nome))->trigger(); };
    menu("mnuMovCupomFiscal").trigger();
    comando("mnuEdicaoConsultar");
    for (const char* parte : {"1", "1"}) {
        teste::DigitacaoNoFoco::digitar(QLatin1String(parte));
        teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
    }
    // Enter moves on from field to field. The walk stops at the search button by its name, and
    // after five steps at the latest, so a button that is never reached shows in the assertion
    // below and not in an endless loop.
    for (int i = 0; i < 5 && teste::DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdBuscarDadosPersistidos"); ++i)
        teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    // The coupon screen is left with the focus on its search button and kept by pointer, since the
    // customer screen opened next becomes the active one. The table of cases brings each of them
    // back to the front when its turn comes.
    QMdiSubWindow* cupom = janela->Frame().activeSubWindow();
    menu("mnuCadCliente").trigger();
    comando("mnuEdicaoAlterar");
    teste::DigitacaoNoFoco::digitar(QStringLiteral("45"));
    teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
    ASSERT_EQ(janela->Frame().activeSubWindow()->widget()->findChild<QLineEdit*>(QStringLiteral("Nm_Pessoa"))->text(),
              QStringLiteral("ANA CLIENTE"));
    QMdiSubWindow* cliente = janela->Frame().activeSubWindow();
    // The server is stopped only now: the search for customer 45 needs it, and "Salvar" needs a
    // customer already loaded so that its one failure is the saving itself.
    ASSERT_TRUE(servidor.parar()) << servidor.relato().toStdString();

    const struct {
        const char* nome;
        QMdiSubWindow* tela;
        std::function<void()> acao;
        Volta volta;
    } casos[] = {
        {"Salvar no Cliente", cliente, [&] { comando("mnuEdicaoSalvar"); }, DepoisDaCaixa},
        {"Salvar no Cliente, a volta dentro", cliente, [&] { comando("mnuEdicaoSalvar"); }, DentroDaCaixa},
        {"busca do Cupom Fiscal", cupom, [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Space); }, DepoisDaCaixa},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Bringing a screen to the front also gives the focus back to the widget that had it
        // there. The coupon case depends on this, for its Space must fall on the search button.
        janela->Frame().setActiveSubWindow(c.tela);
        ASSERT_NO_FATAL_FAILURE(ativar(*janela));
        // Taken after the screen and the window are in place, so the difference checked below
        // belongs to the action and to the activation that follows it.
        const qsizetype antes = caixasMostradas();
        esperarARecusa(Qt::Key_Return, c.volta);
        c.acao();
        // Stands for the activation the window system gives back after the box. Had the window
        // taken it for a person's return, the reload would fail against the stopped server and
        // bring a second box.
        ASSERT_NO_FATAL_FAILURE(ativar(*janela));
        EXPECT_EQ(caixasMostradas(), antes + 1) << "the action's box alone";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    const qsizetype antes = caixasMostradas();
    // Only one answer is queued for this return: the first activation of the main window reloads
    // and is refused, and the second, after the box, must stay silent.
    esperarARecusa(Qt::Key_Escape, DepoisDaCaixa);
    ASSERT_NO_FATAL_FAILURE(voltarDaOutra());
    EXPECT_EQ(caixasMostradas(), antes + 1) << "the person's return reloads";
    ASSERT_NO_FATAL_FAILURE(escolherNoMenu(Qt::Key_M, "mnuMovimento", "mnuMovMudarUsuario"));
    EXPECT_EQ(loginsMostrados, 1);

    ASSERT_TRUE(servidor.iniciar()) << servidor.relato().toStdString();
    outraEmpresa(2, QStringLiteral("FILIAL"), false);
    ASSERT_NO_FATAL_FAILURE(voltarDaOutra());
    // The one box counted here is still that of the return made with the server stopped. The
    // return just made reaches the server and adds none.
    EXPECT_EQ(caixasMostradas(), antes + 1);
    EXPECT_EQ(janela->seletorDeEmpresa().ListCount(), 2) << "the server back, the person's return fills the list";
}

// The server stopped under a command with its dialogs, by keys: "Relatório"
// › "Lmc", the period's Alt+O and Space on the options' "OK"; and on
// "Cliente", F2, 5, "Contas a Receber (pendente)" and its date dialog's
// Alt+O. A dialog's closing gives the main window its activation while the
// command still runs: the command's refusal is the one box, and the reload
// held for the command's end says nothing more. The program still answers
// the keys (the change of user); the server back, the password changed in
// its dialog is stored once, the reload after it silent.
TEST_F(PrincipalSemServidorTest, UmaCaixaPelaFalhaDeUmComandoComDialogos)
{
    executar(QStringLiteral("UPDATE Usuario SET FlCCliente_C = 1, FlCCliente_A = 1 WHERE Nm_Usuario = 'ANA'"));
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (45, 'ANA CLIENTE')"));
    executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 45)"));
    carregar();
    entrarComo(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ASSERT_NO_FATAL_FAILURE(ativar(*janela));
    const auto comando = [this](const char* nome) { janela->edicao().itemDoMenu(QLatin1String(nome))->trigger(); };
    // "Cliente" opened on customer 45 to change him; his name's box.
    const auto alterarOCliente = [&] {
        menu("mnuCadCliente").trigger();
        comando("mnuEdicaoAlterar");
        teste::DigitacaoNoFoco::digitar(QStringLiteral("45"));
        teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
        // EXPECT is used here because the lambda returns a pointer, while a fatal assertion can
        // stand only in a function that returns void.
        EXPECT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
        return janela->Frame().activeSubWindow()->widget()->findChild<QLineEdit*>(QStringLiteral("Nm_Pessoa"));
    };
    // Called for its effect as much as for the check: it leaves the customer screen open on
    // customer 45, which the second case needs when the server no longer answers.
    ASSERT_EQ(alterarOCliente()->text(), QStringLiteral("ANA CLIENTE"));
    ASSERT_TRUE(servidor.parar()) << servidor.relato().toStdString();

    // Each dialog made active and answered by the keys given.
    const auto responder = [this](const char* dialogo, std::function<void()> teclas) {
        // The keys are moved into the stored answer because it runs only when the dialog opens,
        // long after this lambda has returned. The last wait in it makes sure that they really
        // closed the dialog, so the command can go on.
        modais.esperar(QLatin1String(dialogo), [teclas = std::move(teclas)](QDialog& d) {
            ativar(d);
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }));
            teclas();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
        });
    };
    const auto altO = [] { teste::DigitacaoNoFoco::teclar(Qt::Key_O, Qt::AltModifier); };
    const struct {
        const char* nome;
        std::function<void()> comando;
    } casos[] = {
        {"Relatório › Lmc",
         [&] {
             // The answers are queued in the order the command asks: the period, the options, then
             // the refusal. No date is typed, so Alt+O accepts the days the period dialog
             // proposes. The report touches the server only after both dialogs, which is why the
             // box comes last.
             responder("PeriodoDiaMesAno", altO);
             responder("OpcoesImpressaoLmc", [] {
                 teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
                 ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("OKButton"));
                 teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
             });
             esperarARecusa(Qt::Key_Return, DepoisDaCaixa);
             ASSERT_NO_FATAL_FAILURE(escolherNoMenu(Qt::Key_R, "mnuRelatorio", "mnuRelAdmLMC"));
         }},
        {"Cliente › Contas a Receber (pendente)",
         [&] {
             responder("DiaMesAno", [=] {
                 teste::DigitacaoNoFoco::digitar(QStringLiteral("27122026"));
                 altO();
             });
             esperarARecusa(Qt::Key_Return, DepoisDaCaixa);
             // The reports' pop-up is one shared object, so its entry can be fetched before the
             // menu is shown. The walk below compares this pointer with the lit entry and doesn't
             // depend on texts or positions.
             QAction* pendentes = PopUpRelatorios::instancia().item(QStringLiteral("mnuClienteContaAReceberPendente"));
             const auto noPopUp = QObject::connect(&PopUpRelatorios::instancia(), &PopUpRelatorios::submenuVaiAparecer,
                                                   [pendentes](QMenu& m) {
                                                       // The signal comes just before the menu appears, too
                                                       // early for keys. A timer of zero puts them off
                                                       // until the menu's own loop runs. The menu is the
                                                       // timer's context, so nothing is struck if it is
                                                       // destroyed before that.
                                                       QTimer::singleShot(0, &m, [&m, pendentes] {
                                                           // At most 40 steps down, so that an entry that can't
                                                           // be lit doesn't hold the loop for ever. Enter then
                                                           // takes whichever entry is lit, and a wrong one
                                                           // would leave the queued date dialog unanswered.
                                                           for (int i = 0; i < 40 && m.activeAction() != pendentes; ++i)
                                                               QTest::keyClick(&m, Qt::Key_Down);
                                                           QTest::keyClick(&m, Qt::Key_Return);
                                                       });
                                                   });
             // The same device one level above: once F2 has opened the edit menu, 5 chooses its
             // Imprimir item by the mnemonic, and that leads to the pop-up with the reports.
             const auto naEdicao = QObject::connect(&janela->edicao(), &MainWindowEditing::edicaoVaiAparecer, [this] {
                 QTimer::singleShot(0, &janela->edicao().mnuEdicao(),
                                    [this] { QTest::keyClick(&janela->edicao().mnuEdicao(), Qt::Key_5); });
             });
             // Both hooks are in place before F2, because the menus open, take their keys and
             // close while this key is being handled. They are disconnected right after it, so
             // that no later opening of a menu is answered by them.
             teste::DigitacaoNoFoco::teclar(Qt::Key_F2);
             QObject::disconnect(noPopUp);
             QObject::disconnect(naEdicao);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_NO_FATAL_FAILURE(ativar(*janela));
        const qsizetype antes = caixasMostradas();
        ASSERT_NO_FATAL_FAILURE(c.comando());
        ASSERT_NO_FATAL_FAILURE(ativar(*janela));
        EXPECT_EQ(caixasMostradas(), antes + 1) << "the command's box alone";
        // mid from the size minus one takes the last name of the list. It must be the box: after
        // the refusal the command may open no further dialog.
        EXPECT_EQ(modais.executados().mid(modais.executados().size() - 1), QStringList{QStringLiteral("CaixaMensagem")});
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(escolherNoMenu(Qt::Key_M, "mnuMovimento", "mnuMovMudarUsuario"));
    EXPECT_EQ(loginsMostrados, 1);

    ASSERT_TRUE(servidor.iniciar()) << servidor.relato().toStdString();
    ASSERT_NO_FATAL_FAILURE(voltarDaOutra());
    // Counted after the return with the server running, so the number stands for all that came
    // before the password dialog, and the dialog with the reload after it must add nothing.
    const qsizetype antes = caixasMostradas();
    modais.esperar(QStringLiteral("TrocaSenha"), [](QDialog& d) {
        ativar(d);
        for (const char* texto : {"segredo", "nova1", "nova1"}) {
            teste::DigitacaoNoFoco::digitar(QLatin1String(texto));
            teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
        }
        // Alt+G saves and closes; the wait below confirms the closing, and the digest read at the
        // end confirms that the new password was stored.
        teste::DigitacaoNoFoco::teclar(Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
    });
    menu("MnuMovimentoTrocaSenha").trigger();
    ASSERT_NO_FATAL_FAILURE(ativar(*janela));
    EXPECT_EQ(caixasMostradas(), antes) << "the reload after the dialog, the server back, says nothing";
    BOUsuario usuario;
    usuario.ObVO().Cd_PessoaUsuaria = 1;
    usuario.ObVO().Nm_Usuario = QStringLiteral("ANA");
    // This object is used only to work out the digest of the new password for ANA and is not
    // saved. Her company and name are set first, as they are for a login, and the digest is then
    // compared with the column in the table.
    LoginDoUsuario::definirSenha(usuario.ObVO(), QStringLiteral("NOVA1"));
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Usuario WHERE Nm_Usuario = 'ANA' AND Ds_CriptoSenha = '%1'")
                      .arg(usuario.ObVO().Ds_CriptoSenha))
                  .paraLong(),
              1);
    // The two counts belong together. One row with the new digest shows that the password was
    // stored, and one row for ANA in all shows that her row was changed and no second one added
    // beside it.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Usuario WHERE Nm_Usuario = 'ANA'")).paraLong(), 1);
}

}  // namespace
