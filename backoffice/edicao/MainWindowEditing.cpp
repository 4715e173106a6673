#include "MainWindowEditing.h"

#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "EditingScreen.h"
#include "FacadeForm.h"
#include "Formulario.h"
#include "JanelasFilhas.h"
#include "Relogio.h"
#include "Twips.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <memory>

namespace {

using enum cihGerenciamentoFormulario::Andamento;

struct Botao {
    const char* chave;
    const char* caption;
    const char* dica;
};

const Botao botoes[] = {
    {"Incluir", "Incluir", "Incluir um registro"},
    {"Alterar", "Alterar", "Alterar um registro"},
    {"Consultar", "Consultar", "Consulta um registro"},
    {"Excluir", "Excluir", "Exluir um registro"},
    {"Imprimir", "Imprimir", "Relatórios"},
    {"Concluir", "Concluir", "Terminar a operação"},
    {"Salvar", "", "Salvar o registro"},
    {"Cancelar", "Cancelar", "Cancelar a operação"},
    {"Importar", "", "Importar"},
    {"Exportar", "", "Exportar"},
    {"FecharFormulario", "Fechar formulário", "Fechar formulário"},
};

struct ItemDaEdicao {
    const char* nome;
    const char* caption;
    void (MainWindowEditing::*handler)();
};

const ItemDaEdicao itensDaEdicao[] = {
    {"mnuEdicaoIncluir", "&1 - Incluir", &MainWindowEditing::mnuEdicaoIncluir_Click},
    {"mnuEdicaoAlterar", "&2 - Alterar", &MainWindowEditing::mnuEdicaoAlterar_Click},
    {"mnuEdicaoConsultar", "&3 - Consultar", &MainWindowEditing::mnuEdicaoConsultar_Click},
    {"mnuEdicaoExcluir", "&4 - Excluir", &MainWindowEditing::mnuEdicaoExcluir_Click},
    {"mnuEdicaoImprimir", "&5 - Imprimir", &MainWindowEditing::mnuEdicaoImprimir_Click},
    {"mnuEdicaoConcluir", "&6 - Concluir", &MainWindowEditing::mnuEdicaoConcluir_Click},
    {"mnuEdicaoConcluirINovo", "&7 - Concluir e Reiniciar", &MainWindowEditing::mnuEdicaoConcluirINovo_Click},
    {"mnuEdicaoSalvar", "&8 - Salvar", &MainWindowEditing::mnuEdicaoSalvar_Click},
    {"mnuEdicaoCancelar", "&9 - Cancelar", &MainWindowEditing::mnuEdicaoCancelar_Click},
    {nullptr, nullptr, nullptr},
    {"mnuEdicaoFecharFormulario", "&0 - Fechar Formulário", &MainWindowEditing::mnuEdicaoFecharFormulario_Click},
};

const QString RotuloConexao = QStringLiteral("Principal.ProcessaOpcaoDeEdicao");
const QString RotuloTransacao = QStringLiteral("ProcessaOpcaoDeEdicao");

EditingScreen& contratoDa(QWidget& tela)
{
    auto* e = dynamic_cast<EditingScreen*>(&tela);
    if (!e)
        ErroEdicao::lancar(ErroEdicao::MembroInexistente, tela.objectName() + QStringLiteral(".ObcihGerenciamentoFormulario"));
    return *e;
}

cihGerenciamentoFormulario& estadoDa(QWidget& tela)
{
    EditingScreen& e = contratoDa(tela);
    if (!e.ObcihGerenciamentoFormulario())
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, tela.objectName() + QStringLiteral(".ObcihGerenciamentoFormulario"));
    return *e.ObcihGerenciamentoFormulario();
}

Formulario& formularioDa(QWidget& tela)
{
    auto* f = qobject_cast<Formulario*>(&tela);
    if (!f)
        ErroEdicao::lancar(ErroEdicao::MembroInexistente, tela.objectName());
    return *f;
}

bool precisaDeTransacao(int32_t andamento)
{
    return andamento == Inclusao || andamento == Alteracao || andamento == Exclusao;
}

// The dispatcher's connection and transaction around a conclusion in
// states 1, 2 and 4; committed and closed by fechar(), in every state, as
// the owner rule makes those calls act only for what was opened here. A
// failure leaves both to the error log writer.
class ColcheteDaConclusao {
public:
    explicit ColcheteDaConclusao(int32_t andamento)
    {
        if (!precisaDeTransacao(andamento))
            return;
        BOSistema& sistema = EditingContext::ObBOSistema();
        sistema.AbrirConexao(RotuloConexao);
        sistema.ObVO().IniciarTransacao(RotuloTransacao);
    }
    void fechar()
    {
        BOSistema& sistema = EditingContext::ObBOSistema();
        sistema.ObVO().GravarTransacao(RotuloTransacao);
        sistema.FecharConexao(RotuloConexao);
    }
};

// The state of the screen at the time of a failure, for the integrity texts.
int32_t andamentoAtual(QWidget* tela)
{
    auto* e = tela ? dynamic_cast<EditingScreen*>(tela) : nullptr;
    return e && e->ObcihGerenciamentoFormulario() ? e->ObcihGerenciamentoFormulario()->No_Andamento() : 0;
}

// Counts a command while it runs.
class EmExecucao {
public:
    explicit EmExecucao(int& contador) : m_contador(contador) { ++m_contador; }
    ~EmExecucao() { --m_contador; }
    EmExecucao(const EmExecucao&) = delete;
    EmExecucao& operator=(const EmExecucao&) = delete;

private:
    int& m_contador;
};

}  // namespace

MainWindowEditing::MainWindowEditing(QMainWindow& janela, QMdiArea& area)
    : QObject(&janela), m_janela(janela), m_area(area)
{
    buildToolbar();
    buildMenu();
    EditingContext::setEdicao(this);
}

MainWindowEditing::~MainWindowEditing()
{
    if (EditingContext::edicao() == this)
        EditingContext::setEdicao(nullptr);
}

void MainWindowEditing::buildToolbar()
{
    m_toolbar = new QToolBar(QStringLiteral("ToolbarPrincipal"), &m_janela);
    m_toolbar->setObjectName(QStringLiteral("ToolbarPrincipal"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const Botao& b : botoes) {
        const QString chave = QLatin1String(b.chave);
        QAction* acao = m_toolbar->addAction(QString::fromUtf8(b.caption));
        acao->setObjectName(chave);
        acao->setToolTip(QString::fromUtf8(b.dica));
        // A button without caption shows its tip, as its picture would.
        if (acao->text().isEmpty())
            acao->setText(QString::fromUtf8(b.dica));
        connect(acao, &QAction::triggered, this, [this, chave] { ToolbarPrincipal_ButtonClick(chave); });
    }
    m_janela.addToolBar(Qt::TopToolBarArea, m_toolbar);
}

void MainWindowEditing::buildMenu()
{
    m_menu = new QMenu(QStringLiteral("Edição Formulário"), &m_janela);
    m_menu->setObjectName(QStringLiteral("mnuEdicao"));
    for (const ItemDaEdicao& item : itensDaEdicao) {
        if (!item.nome) {
            m_menu->addSeparator()->setObjectName(QStringLiteral("mnuEdiçãoSeparador"));
            continue;
        }
        QAction* acao = m_menu->addAction(QString::fromUtf8(item.caption));
        acao->setObjectName(QLatin1String(item.nome));
        connect(acao, &QAction::triggered, this, item.handler);
    }
    m_janela.menuBar()->addMenu(m_menu)->setVisible(false);

    m_mostrarOpcoes = new QAction(QStringLiteral("Mostra opções de edição"), &m_janela);
    m_mostrarOpcoes->setObjectName(QStringLiteral("mnuMostrarOpcoesDeEdicao"));
    m_mostrarOpcoes->setShortcut(Qt::Key_F2);
    connect(m_mostrarOpcoes, &QAction::triggered, this, &MainWindowEditing::mnuMostrarOpcoesDeEdicao_Click);
    m_janela.addAction(m_mostrarOpcoes);

    m_passarPorFixa = new QAction(QStringLiteral("Passar pela opção de travar/destravar campo"), &m_janela);
    m_passarPorFixa->setObjectName(QStringLiteral("mnuPreferenciaPassarPorTravarDestravar"));
    m_passarPorFixa->setCheckable(true);
    m_passarPorFixa->setVisible(false);
    // A hidden item takes no shortcut: F3 is the window's own.
    m_atalhoF3 = new QShortcut(QKeySequence(Qt::Key_F3), &m_janela);
    m_atalhoF3->setContext(Qt::WindowShortcut);
    connect(m_atalhoF3, &QShortcut::activated, this, &MainWindowEditing::mnuPreferenciaPassarPorTravarDestravar_Click);
    connect(m_passarPorFixa, &QAction::triggered, this, [this] {
        // The item's own toggle already turned the mark; apply it.
        m_passarPorFixa->setChecked(!m_passarPorFixa->isChecked());
        mnuPreferenciaPassarPorTravarDestravar_Click();
    });
}

QAction* MainWindowEditing::botao(const QString& chave) const
{
    return m_toolbar->findChild<QAction*>(chave, Qt::FindDirectChildrenOnly);
}

QAction* MainWindowEditing::itemDoMenu(const QString& nome) const
{
    return m_menu->findChild<QAction*>(nome, Qt::FindDirectChildrenOnly);
}

bool MainWindowEditing::PassarPorTravarDestravar() const { return m_passarPorFixa->isChecked(); }

QWidget* MainWindowEditing::ActiveForm() const
{
    QMdiSubWindow* sub = m_area.currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

QMdiSubWindow* MainWindowEditing::mostrarFilha(Formulario* tela)
{
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // The screen's designed size; the sub-window adds its frame around it.
    const QSize desenho = tela->size();
    // A load that refuses or raises takes its sub-window, and the screen, with it.
    std::unique_ptr<QMdiSubWindow> sub(m_area.addSubWindow(tela));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    JanelasFilhas::semIconeDoQt(*sub);
    if (!tela->Load())
        ErroEdicao::lancar(ErroEdicao::TelaDescarregada, QStringLiteral("Form_Load"));
    sub->show();
    sub->resize(desenho + (sub->size() - tela->size()));
    m_area.setActiveSubWindow(sub.get());
    return sub.release();
}

// ---- the dispatcher ----

void MainWindowEditing::ProcessaOpcaoDeEdicao(const QString& Ds_Botao)
{
    EmExecucao executando(m_executando);
    QWidget* tela = ActiveForm();
    if (!tela)
        return;
    try {
        runCommand(Ds_Botao);
    } catch (...) {
        Erro e = Erro::atual();
        const bool integridade = e.numero() == ErroNumero::ViolacaoIntegridade;
        if (integridade)
            e.setDescricao(ErroEdicao::descricaoDeIntegridade(andamentoAtual(ActiveForm())));
        semPropagarFalha([&] {
            EditingContext::registrar(e.numero(), e.descricao(), ErroEdicao::fonteDaRotina(e, "ProcessaOpcaoDeEdicao"),
                                      RotuloTransacao);
        });
    }
}

void MainWindowEditing::runCommand(const QString& comando)
{
    QWidget& tela = *ActiveForm();
    static const char* const operacoes[] = {"Incluir", "Alterar", "Consultar", "Excluir"};
    for (int32_t n = 1; n <= 4; ++n) {
        if (comando == QLatin1String(operacoes[n - 1])) {
            iniciarOperacao(tela, n);
            return;
        }
    }
    if (comando == QLatin1String("Imprimir"))
        contratoDa(tela).Imprimir();
    else if (comando == QLatin1String("Importar"))
        contratoDa(tela).Importar();
    else if (comando == QLatin1String("Exportar"))
        contratoDa(tela).Exportar();
    else if (comando == QLatin1String("Concluir"))
        concluir(tela, false);
    else if (comando == QLatin1String("Concluir Reiniciar"))
        concluir(tela, true);
    else if (comando == QLatin1String("Salvar"))
        salvar(tela);
    else if (comando == QLatin1String("Cancelar")) {
        FacadeForm::LimparFormulario(formularioDa(tela));
        estadoDa(tela).setNo_Andamento(Ocioso);
    } else if (comando == QLatin1String("FecharFormulario"))
        FacadeForm::FecharFormulario(formularioDa(tela));
}

void MainWindowEditing::iniciarOperacao(QWidget& tela, int32_t andamento)
{
    if (auto* f = qobject_cast<Formulario*>(&tela))
        FacadeForm::PosicionarFoco(*f, QString(), 0, 1);
    estadoDa(tela).setNo_Andamento(andamento);
    if (EditingScreen& e = contratoDa(tela); e.temCopiaDoAndamento())
        e.setNo_AndamentoParaConcluirEReiniciar(andamento);
}

bool MainWindowEditing::confirmarConclusao(EditingScreen& tela)
{
    const int32_t andamento = estadoDa(tela).No_Andamento();
    if (andamento == Exclusao)
        return CaixaMensagem::atual().mostrar(QStringLiteral("Confirma a exclusão desse registro?"),
                                              QStringLiteral("Confirma exclusão?"), vbYesNo, vbQuestion,
                                              vbDefaultButton2)
            == vbYes;
    if (andamento == Inclusao || andamento == Alteracao) {
        const QString avisos = Avisos().trimmed();
        if (!avisos.isEmpty())
            return CaixaMensagem::atual().mostrar(avisos + QStringLiteral(", deseja continuar?"),
                                                  QStringLiteral("Continuar?"), vbYesNo, vbQuestion, vbDefaultButton2)
                == vbYes;
    }
    return true;
}

// Concluir asks its confirmations first; Concluir e Reiniciar asks none,
// concludes in the same bracket and goes back to the operation the screen
// names for it (andamentoAoReiniciar).
void MainWindowEditing::concluir(QWidget& widget, bool reiniciar)
{
    EditingScreen& tela = contratoDa(widget);
    const Formulario::BusyGuard ocupado(tela);
    int32_t lembrado = 0;
    if (reiniciar)
        lembrado = tela.andamentoAoReiniciar();
    else if (!confirmarConclusao(tela))
        return;
    const int naoEncontradosAntes = tela.registrosNaoEncontrados();
    const int32_t andamento = estadoDa(tela).No_Andamento();
    if (!concluirNoColchete(tela, andamento))
        return;
    const bool registroSumiu = tela.registrosNaoEncontrados() != naoEncontradosAntes;
    if (!registroSumiu)
        tela.depoisDaGravacao(andamento);
    if (reiniciar)
        FacadeForm::LimparFormulario(tela);
    if (!registroSumiu && tela.temCopiaDoAndamento())
        mensagemDeSucesso(tela.No_AndamentoParaConcluirEReiniciar());
    if (!reiniciar)
        FacadeForm::LimparFormulario(tela);
    estadoDa(tela).setNo_Andamento(Ocioso);
    if (!reiniciar)
        return;
    Relogio::atual().cederInterface();
    estadoDa(tela).setNo_Andamento(lembrado);
}

void MainWindowEditing::salvar(QWidget& widget)
{
    EditingScreen& tela = contratoDa(widget);
    const int naoEncontradosAntes = tela.registrosNaoEncontrados();
    const int32_t andamento = estadoDa(tela).No_Andamento();
    if (concluirNoColchete(tela, andamento) && tela.registrosNaoEncontrados() == naoEncontradosAntes)
        tela.depoisDaGravacao(andamento);
}

// No box while the transaction holds the database: the checks that may ask
// run before it, and what a check inside it found is asked once it closed.
bool MainWindowEditing::concluirNoColchete(EditingScreen& tela, int32_t andamento)
{
    if (!tela.checarAntesDaTransacao())
        return false;
    ColcheteDaConclusao colchete(andamento);
    tela.Concluir();
    colchete.fechar();
    if (!tela.conclusaoSuspensa())
        return true;
    tela.perguntarDepoisDaTransacao();
    return false;
}

void MainWindowEditing::mensagemDeSucesso(int32_t copia)
{
    static const char* const mensagens[][2] = {
        {nullptr, nullptr},
        {"Registro incluído com sucesso!", "Registro incluído"},
        {"Registro alterado com sucesso!", "Registro alterado"},
        {nullptr, nullptr},
        {"Registro excluído com sucesso!", "Registro excluído"},
    };
    if (copia < 1 || copia > 4 || !mensagens[copia][0])
        return;
    CaixaMensagem::atual().mostrar(QString::fromUtf8(mensagens[copia][0]), QString::fromUtf8(mensagens[copia][1]),
                                   vbOKOnly, vbInformation);
}

QString MainWindowEditing::Avisos()
{
    QWidget* tela = ActiveForm();
    try {
        if (!tela)
            ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, QStringLiteral("ActiveForm"));
        return contratoDa(*tela).Avisos();
    } catch (const Erro& e) {
        if (e.numero() == ErroEdicao::MembroInexistente)
            return {};
        Erro relancado = e;
        relancado.acrescentarFonte(QStringLiteral(" -> MostrarAviso"));
        throw relancado;
    }
}

void MainWindowEditing::ReiniciarToolbarPrincipal()
{
    for (const char* chave : {"Incluir", "Alterar", "Consultar", "Excluir"})
        botao(QLatin1String(chave))->setVisible(true);
    for (const char* chave : {"Imprimir", "Importar", "Exportar", "Concluir", "Salvar", "Cancelar"})
        botao(QLatin1String(chave))->setVisible(false);
    for (const char* item : {"mnuEdicaoIncluir", "mnuEdicaoAlterar", "mnuEdicaoConsultar", "mnuEdicaoExcluir",
                             "mnuEdicaoImprimir"})
        itemDoMenu(QLatin1String(item))->setVisible(true);
    for (const char* item : {"mnuEdicaoConcluir", "mnuEdicaoConcluirINovo", "mnuEdicaoSalvar", "mnuEdicaoCancelar"})
        itemDoMenu(QLatin1String(item))->setVisible(false);
}

// ---- the user's commands ----

void MainWindowEditing::ToolbarPrincipal_ButtonClick(const QString& chave)
{
    if (executando())
        return;
    m_toolbar->setEnabled(false);
    try {
        ProcessaOpcaoDeEdicao(chave);
    } catch (...) {
        const Erro e = Erro::atual();
        semPropagarFalha([&] {
            EditingContext::registrar(e.numero(), e.descricao(),
                                      ErroEdicao::fonteDaRotina(e, "ToolbarPrincipal_ButtonClick"),
                                      QStringLiteral("ToolbarPrincipal_ButtonClick"),
                                      e.numero() != ErroEdicao::ObjetoNaoDefinido);
        });
    }
    m_toolbar->setEnabled(true);
}

void MainWindowEditing::userCommand(const char* handler, const QString& comando)
{
    if (executando())
        return;
    try {
        ProcessaOpcaoDeEdicao(comando);
    } catch (...) {
        const Erro e = Erro::atual();
        semPropagarFalha([&] {
            EditingContext::registrar(e.numero(), e.descricao(),
                                      e.fonte() + QStringLiteral(", Principal.") + QLatin1String(handler),
                                      QLatin1String(handler));
        });
    }
}

void MainWindowEditing::mnuEdicaoIncluir_Click() { userCommand("mnuEdicaoIncluir_Click", QStringLiteral("Incluir")); }
void MainWindowEditing::mnuEdicaoAlterar_Click() { userCommand("mnuEdicaoAlterar_Click", QStringLiteral("Alterar")); }
void MainWindowEditing::mnuEdicaoConsultar_Click()
{
    userCommand("mnuEdicaoConsultar_Click", QStringLiteral("Consultar"));
}
void MainWindowEditing::mnuEdicaoExcluir_Click() { userCommand("mnuEdicaoExcluir_Click", QStringLiteral("Excluir")); }
void MainWindowEditing::mnuEdicaoImprimir_Click()
{
    userCommand("mnuEdicaoImprimir_Click", QStringLiteral("Imprimir"));
}
void MainWindowEditing::mnuEdicaoConcluir_Click()
{
    userCommand("mnuEdicaoConcluir_Click", QStringLiteral("Concluir"));
}
void MainWindowEditing::mnuEdicaoConcluirINovo_Click()
{
    userCommand("mnuEdicaoConcluirINovo_Click", QStringLiteral("Concluir Reiniciar"));
}
void MainWindowEditing::mnuEdicaoSalvar_Click() { userCommand("mnuEdicaoSalvar_Click", QStringLiteral("Salvar")); }
void MainWindowEditing::mnuEdicaoCancelar_Click()
{
    userCommand("mnuEdicaoCancelar_Click", QStringLiteral("Cancelar"));
}
void MainWindowEditing::mnuEdicaoFecharFormulario_Click()
{
    userCommand("mnuEdicaoFecharFormulario_Click", QStringLiteral("FecharFormulario"));
}

void MainWindowEditing::mnuMostrarOpcoesDeEdicao_Click()
{
    const QPoint interior = m_janela.centralWidget() ? m_janela.centralWidget()->mapTo(&m_janela, QPoint(0, 0)) : QPoint();
    const QPoint lugar = m_janela.mapToGlobal(interior + QPoint(Twips::pixels(6500), Twips::pixels(385)));
    emit edicaoVaiAparecer(lugar);
    m_menu->exec(lugar);
}

void MainWindowEditing::mnuPreferenciaPassarPorTravarDestravar_Click()
{
    m_passarPorFixa->setChecked(!m_passarPorFixa->isChecked());
    if (auto* tela = qobject_cast<Formulario*>(ActiveForm()))
        FacadeForm::DefinirTabStopNosFixa(*tela, m_passarPorFixa->isChecked());
}
