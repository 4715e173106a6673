#include "OpcoesDaEdicao.h"

#include "ComboBox.h"
#include "DigitacaoNoFoco.h"
#include "FacadeForm.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

class EstadoDaEdicao : public EdicaoNaJanela {
protected:
    // The captions of the toolbar's visible buttons and the Edição menu's
    // visible entries, in order ("-" a separator).
    QStringList botoesVisiveis()
    {
        QStringList r;
        for (QAction* a : edicao->ToolbarPrincipal().actions())
            if (a->isVisible())
                r << a->objectName();
        return r;
    }
    QStringList itensVisiveis()
    {
        QStringList r;
        for (QAction* a : edicao->mnuEdicao().actions())
            if (a->isVisible())
                r << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return r;
    }
    // Whether the options "*" pops up over the focused field take the key.
    bool opcaoPeloAsterisco(Qt::Key tecla)
    {
        return opcaoDaEdicaoAceita(*edicao, *janela, tecla,
                                   [] { teste::DigitacaoNoFoco::digitar(QStringLiteral("*")); });
    }
};

DireitosDeEdicao direitos(const char* quais)
{
    const QString q = QLatin1String(quais);
    DireitosDeEdicao d;
    d.Ic_PermitirInclusao = q.contains(QLatin1Char('I'));
    d.Ic_PermitirAlteracao = q.contains(QLatin1Char('A'));
    d.Ic_PermitirConsulta = q.contains(QLatin1Char('C'));
    d.Ic_PermitirExclusao = q.contains(QLatin1Char('E'));
    d.Ic_PermitirImpressao = q.contains(QLatin1Char('P'));
    d.Ic_PermitirImportacao = q.contains(QLatin1Char('M'));
    d.Ic_PermitirExportacao = q.contains(QLatin1Char('X'));
    return d;
}

// The toolbar and the Edição menu by state and rights, the caption by state.
TEST_F(EstadoDaEdicao, ToolbarMenuETituloPorEstadoEDireitos)
{
    struct Caso {
        const char* direitos;
        std::vector<const char*> comandos;  // menu handlers run in order; "5" sets the state 5
        QStringList botoes;
        QStringList itens;
        QString titulo;
    };
    const QString fechar = QStringLiteral("FecharFormulario");
    const QString f0 = QStringLiteral("&0 - Fechar Formulário");
    const Caso casos[] = {
        {"IC", {}, {"Incluir", "Consultar", fechar}, {"&1 - Incluir", "&3 - Consultar", "-", f0}, "Tela de Teste"},
        {"IACE", {}, {"Incluir", "Alterar", "Consultar", "Excluir", fechar},
         {"&1 - Incluir", "&2 - Alterar", "&3 - Consultar", "&4 - Excluir", "-", f0}, "Tela de Teste"},
        {"IACEP", {"Alterar"}, {"Imprimir", "Concluir", "Salvar", "Cancelar", fechar},
         {"&5 - Imprimir", "&6 - Concluir", "&7 - Concluir e Reiniciar", "&8 - Salvar", "&9 - Cancelar", "-", f0},
         "Tela de Teste - Alteracao"},
        {"IMX", {"Incluir"}, {"Concluir", "Cancelar", "Importar", "Exportar", fechar},
         {"&6 - Concluir", "&7 - Concluir e Reiniciar", "&9 - Cancelar", "-", f0}, "Tela de Teste - Inclusao"},
        {"C", {"Consultar"}, {"Concluir", "Cancelar", fechar},
         {"&6 - Concluir", "&7 - Concluir e Reiniciar", "&9 - Cancelar", "-", f0}, "Tela de Teste - Consulta"},
        {"E", {"Excluir"}, {"Concluir", "Cancelar", fechar},
         {"&6 - Concluir", "&7 - Concluir e Reiniciar", "&9 - Cancelar", "-", f0}, "Tela de Teste - Exclusao"},
        // Deletion entered from alteration leaves Salvar as alteration showed it.
        {"AE", {"Alterar", "Excluir"}, {"Concluir", "Salvar", "Cancelar", fechar},
         {"&6 - Concluir", "&7 - Concluir e Reiniciar", "&8 - Salvar", "&9 - Cancelar", "-", f0},
         "Tela de Teste - Exclusao"},
        // The search screen's state: offers by their flags, the rest as it was, the caption kept.
        {"IACEP", {"5"}, {"Imprimir", fechar}, {"&5 - Imprimir", "-", f0}, "Tela de Teste"},
        {"IACEP", {"Alterar", "5"}, {"Imprimir", "Concluir", "Salvar", "Cancelar", fechar},
         {"&5 - Imprimir", "&6 - Concluir", "&7 - Concluir e Reiniciar", "&8 - Salvar", "&9 - Cancelar", "-", f0},
         "Tela de Teste - Alteracao"},
        {"IACE", {"Alterar", "Cancelar"}, {"Incluir", "Alterar", "Consultar", "Excluir", fechar},
         {"&1 - Incluir", "&2 - Alterar", "&3 - Consultar", "&4 - Excluir", "-", f0}, "Tela de Teste"},
    };
    for (const Caso& caso : casos) {
        TelaDeTeste& tela = abrir(direitos(caso.direitos));
        for (const char* comando : caso.comandos) {
            if (QLatin1String(comando) == QLatin1String("5"))
                tela.ObcihGerenciamentoFormulario()->setNo_Andamento(5);
            else
                edicao->ProcessaOpcaoDeEdicao(QLatin1String(comando));
        }
        const std::string rotulo = std::string(caso.direitos) + " after " + std::to_string(caso.comandos.size());
        EXPECT_EQ(botoesVisiveis(), caso.botoes) << rotulo;
        EXPECT_EQ(itensVisiveis(), caso.itens) << rotulo;
        EXPECT_EQ(tela.windowTitle(), caso.titulo) << rotulo;
        area->closeAllSubWindows();
        QApplication::processEvents();
    }
}

// With no screen, and again once the last screen closed: the four record
// commands whatever the rights, "&5 - Imprimir" though its button is hidden.
TEST_F(EstadoDaEdicao, SemTelaOsQuatroComandosDeRegistro)
{
    const QStringList botoes = {"Incluir", "Alterar", "Consultar", "Excluir", "FecharFormulario"};
    const QStringList itens = {"&1 - Incluir", "&2 - Alterar", "&3 - Consultar", "&4 - Excluir", "&5 - Imprimir", "-",
                               "&0 - Fechar Formulário"};
    EXPECT_EQ(botoesVisiveis(), botoes);
    EXPECT_EQ(itensVisiveis(), itens);
    abrir(direitos("C"));
    edicao->mnuEdicaoConsultar_Click();
    ASSERT_NE(botoesVisiveis(), botoes);
    edicao->mnuEdicaoFecharFormulario_Click();
    QApplication::processEvents();
    EXPECT_EQ(area->subWindowList().size(), 0);
    EXPECT_EQ(botoesVisiveis(), botoes);
    EXPECT_EQ(itensVisiveis(), itens);
}

// Key fields: while including, a generated key is disabled and a typed one
// kept, the search button working only with a typed key; in the other
// states every key field enabled until a record is shown.
TEST_F(EstadoDaEdicao, CamposDeChaveEBotaoDeBusca)
{
    TelaDeTeste& tela = abrir(direitos("IACE"));
    auto* chave = tela.controle<TextBox>("Cd_Registro");
    auto* busca = tela.controle<QPushButton>("cmdBuscarDadosPersistidos");
    struct Caso {
        QString tag;
        const char* comando;
        bool chaveHabilitada;
        bool buscaHabilitada;
    };
    const Caso casos[] = {
        {"PKI", "Incluir", true, true},
        {"pka (Primary key Automática)", "Incluir", false, false},
        {"Pk", "Incluir", true, false},
        {"PKA", "Alterar", true, true},
        {"PKA", "Cancelar", true, true},
    };
    for (const Caso& caso : casos) {
        chave->setTag(caso.tag);
        chave->setEnabled(true);
        edicao->ProcessaOpcaoDeEdicao(QLatin1String(caso.comando));
        EXPECT_EQ(chave->isEnabled(), caso.chaveHabilitada) << caso.tag.toStdString() << " " << caso.comando;
        EXPECT_EQ(busca->isEnabled(), caso.buscaHabilitada) << caso.tag.toStdString() << " " << caso.comando;
    }
    chave->setTag(QStringLiteral("PKI"));
    for (auto [andamento, habilitada] : {std::pair{2, false}, {3, false}, {4, false}, {0, true}, {5, true}}) {
        tela.ObcihGerenciamentoFormulario()->setNo_Andamento(andamento);
        FacadeForm::GerenciarPrimaryKeyDuranteEdicao(tela);
        EXPECT_EQ(chave->isEnabled(), habilitada) << andamento;
    }
}

// A screen without a state object: the toolbar routine changes nothing and
// reports nothing; the state-change routine and a record command report it.
TEST_F(EstadoDaEdicao, TelaSemObjetoDeEstado)
{
    class SemEstado : public EditingScreen {
    public:
        SemEstado()
        {
            setObjectName(QStringLiteral("SemEstado"));
            construirControles({{"Nm_Registro", TipoControle::TextBox, {}, 1}});
        }
    };
    auto* tela = new SemEstado;
    QMdiSubWindow* sub = area->addSubWindow(tela);
    sub->show();
    area->setActiveSubWindow(sub);
    const QStringList antes = botoesVisiveis();
    FacadeForm::GerenciarToolbarPrincipal(*tela);
    EXPECT_EQ(botoesVisiveis(), antes);
    EXPECT_TRUE(logDeHoje().isEmpty());

    const QString descricao = QStringLiteral("Variável de objeto ou variável do bloco With não definida");
    caixa.esperar(Caixa{descricao, QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical}, vbOK);
    FacadeForm::GerenciarMudancaDeAndamento(*tela);
    EXPECT_TRUE(logDeHoje().contains(", EdicaoDeFormularios.GerenciarMudancaDeAndamento"));

    caixa.esperar(Caixa{descricao, QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical}, vbOK);
    edicao->mnuEdicaoIncluir_Click();
    EXPECT_TRUE(logDeHoje().contains(", EdicaoDeFormularios.ProcessaOpcaoDeEdicao, Principal.mnuEdicaoIncluir_Click")
                || logDeHoje().contains(", EdicaoDeFormularios.ProcessaOpcaoDeEdicao"))
        << logDeHoje().toStdString();
}

// Every command with no screen open does nothing, shows nothing, and the
// toolbar takes clicks again afterwards; an unknown or miscased command
// does nothing either.
TEST_F(EstadoDaEdicao, SemTelaNenhumComandoFazNada)
{
    for (QAction* a : edicao->ToolbarPrincipal().actions())
        a->trigger();
    for (QAction* a : edicao->mnuEdicao().actions())
        a->trigger();
    EXPECT_TRUE(edicao->ToolbarPrincipal().isEnabled());
    EXPECT_TRUE(logDeHoje().isEmpty());
    TelaDeTeste& tela = abrir(direitos("IACE"));
    for (const char* comando : {"incluir", "ALTERAR", "Concluir e Reiniciar", ""})
        edicao->ProcessaOpcaoDeEdicao(QLatin1String(comando));
    EXPECT_EQ(tela.ObcihGerenciamentoFormulario()->No_Andamento(), 0);
}

// Each screen lays the toolbar out for itself when it becomes the active one.
TEST_F(EstadoDaEdicao, AtivacaoRefazAToolbarDaTelaAtiva)
{
    TelaDeTeste& alterando = abrir(direitos("IACE"));
    edicao->mnuEdicaoAlterar_Click();
    QMdiSubWindow* primeira = area->currentSubWindow();
    abrir(direitos("C"));
    EXPECT_EQ(botoesVisiveis(), (QStringList{"Consultar", "FecharFormulario"}));
    area->setActiveSubWindow(primeira);
    QApplication::processEvents();
    EXPECT_EQ(area->currentSubWindow()->widget(), &alterando);
    EXPECT_EQ(botoesVisiveis(), (QStringList{"Concluir", "Salvar", "Cancelar", "FecharFormulario"}));
}

// While a toolbar command runs the toolbar takes no clicks; afterwards it does.
TEST_F(EstadoDaEdicao, ToolbarDesabilitadaDuranteSeuComando)
{
    TelaDeTeste& tela = abrir(direitos("C"));
    botao("Consultar").trigger();
    bool habilitadaDurante = true;
    tela.aoConcluir = [&] { habilitadaDurante = edicao->ToolbarPrincipal().isEnabled(); };
    botao("Concluir").trigger();
    EXPECT_FALSE(habilitadaDurante);
    EXPECT_TRUE(edicao->ToolbarPrincipal().isEnabled());
    EXPECT_EQ(tela.ObcihGerenciamentoFormulario()->No_Andamento(), 0);
}

// A screen that unloads itself closes its window and puts the toolbar back;
// one that refuses to load is released with 364.
TEST_F(EstadoDaEdicao, TelaQueSeDescarregaOuRecusaCarregar)
{
    TelaDeTeste& tela = abrir(direitos("I"));
    edicao->mnuEdicaoIncluir_Click();
    tela.Unload();
    QApplication::processEvents();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(botoesVisiveis(), (QStringList{"Incluir", "Alterar", "Consultar", "Excluir", "FecharFormulario"}));

    class Recusa : public EditingScreen {
    protected:
        bool Form_Load() override { return false; }
    };
    QPointer<Recusa> recusa = new Recusa;
    try {
        edicao->mostrarFilha(recusa);
        ADD_FAILURE() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), 364);
    }
    EXPECT_TRUE(recusa.isNull());
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

// A screen that unloads itself leaves the screen below it offering what its
// own rights allow, whether the window system hands the activation back at
// once, only after a progress window it had went, or not before the user
// comes back; "*" then takes none of the hidden commands from the keyboard.
TEST_F(EstadoDaEdicao, TelaQueSeDescarregaDeixaADeBaixoComSeusDireitos)
{
    enum class Ativacao { NaHora, DepoisDoAndamento, SemVolta };
    const QStringList botoes = {"Consultar", "FecharFormulario"};
    const QStringList itens = {"&3 - Consultar", "-", "&0 - Fechar Formulário"};
    for (const Ativacao ativacao : {Ativacao::NaHora, Ativacao::DepoisDoAndamento, Ativacao::SemVolta}) {
        SCOPED_TRACE(static_cast<int>(ativacao));
        TelaDeTeste& consulta = abrir(direitos("C"));
        TelaDeTeste& deCima = abrir(direitos("IACE"));
        QWidget andamento;
        if (ativacao != Ativacao::NaHora) {
            andamento.show();
            QApplication::setActiveWindow(&andamento);
        }
        deCima.Unload();
        QApplication::processEvents();
        andamento.hide();
        if (ativacao == Ativacao::DepoisDoAndamento)
            QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        ASSERT_EQ(area->currentSubWindow()->widget(), &consulta);
        EXPECT_EQ(botoesVisiveis(), botoes);
        EXPECT_EQ(itensVisiveis(), itens);
        if (ativacao != Ativacao::SemVolta) {
            for (const Qt::Key numero : {Qt::Key_1, Qt::Key_2, Qt::Key_4})
                EXPECT_FALSE(opcaoPeloAsterisco(numero)) << static_cast<char>(numero);
            EXPECT_EQ(consulta.ObcihGerenciamentoFormulario()->No_Andamento(), 0);
            EXPECT_TRUE(opcaoPeloAsterisco(Qt::Key_3));
            EXPECT_EQ(consulta.ObcihGerenciamentoFormulario()->No_Andamento(), 3);
        }
        area->closeAllSubWindows();
        QApplication::processEvents();
        QApplication::setActiveWindow(janela.get());
    }
}

// A screen given none of the four record rights shows "Acesso negado",
// logs it with its load's source and leaves no window; the offers alone
// grant nothing.
TEST_F(EstadoDaEdicao, SemDireitoDeRegistroATelaNaoAbre)
{
    caixa.esperar(Caixa{QStringLiteral("Acesso negado"), QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical},
                  vbOK);
    try {
        abrir(direitos("PMX"));
        ADD_FAILURE() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), 364);
    }
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_TRUE(logDeHoje().contains("Acesso negado")) << logDeHoje().toStdString();
    EXPECT_TRUE(logDeHoje().contains("TelaDeTeste.Form_Load, , TelaDeTeste.Form_Load")) << logDeHoje().toStdString();
    EXPECT_EQ(botoesVisiveis(), (QStringList{"Incluir", "Alterar", "Consultar", "Excluir", "FecharFormulario"}));
}

// A screen that keeps its own state and takes only the cycle's step: each
// activation lays the toolbar out for it, and its unload puts the toolbar
// back.
TEST_F(EstadoDaEdicao, TelaSoComOCicloAtivaEDescarrega)
{
    class SoCiclo : public EditingScreen {
    public:
        SoCiclo() { setObjectName(QStringLiteral("SoCiclo")); }

    protected:
        bool Form_Load() override
        {
            setObcihGerenciamentoFormulario(std::make_unique<cihGerenciamentoFormulario>());
            iniciarCiclo();
            return true;
        }
    };
    edicao->mostrarFilha(new SoCiclo);
    QMdiSubWindow* propria = area->currentSubWindow();
    EXPECT_EQ(botoesVisiveis(), QStringList{"FecharFormulario"});
    abrir(direitos("IACE"));
    ASSERT_EQ(botoesVisiveis(), (QStringList{"Incluir", "Alterar", "Consultar", "Excluir", "FecharFormulario"}));
    area->setActiveSubWindow(propria);
    QApplication::processEvents();
    EXPECT_EQ(botoesVisiveis(), QStringList{"FecharFormulario"});
    propria->close();
    QApplication::processEvents();
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(botoesVisiveis(), (QStringList{"Incluir", "Alterar", "Consultar", "Excluir", "FecharFormulario"}));
    EXPECT_TRUE(logDeHoje().isEmpty());
}

// The settings' background picture of child screens, read again at each
// activation; a file that does not open leaves the picture as it was, an
// empty setting removes it.
TEST_F(EstadoDaEdicao, FiguraDeFundoDasConfiguracoes)
{
    const QString figura = pasta.caminho(QStringLiteral("fundo.png"));
    QPixmap(8, 8).save(figura);
    sistema.ObVO().Nm_ArquivoFundoTelasFilhas = figura;
    sistema.Salvar();
    TelaDeTeste& tela = abrir(direitos("C"));
    EXPECT_FALSE(tela.palette().window().texture().isNull());
    const qint64 chave = tela.palette().window().texture().cacheKey();
    for (const QString& outra : {pasta.caminho(QStringLiteral("nao-existe.png")), QString()}) {
        sistema.ObVO().Nm_ArquivoFundoTelasFilhas = outra;
        sistema.Salvar();
        FacadeForm::ConfigurarFiguraDeFundo(tela, sistema);
    }
    EXPECT_TRUE(tela.palette().window().texture().isNull()) << "the empty setting removes it";
    sistema.ObVO().Nm_ArquivoFundoTelasFilhas = figura;
    sistema.Salvar();
    FacadeForm::ConfigurarFiguraDeFundo(tela, sistema);
    sistema.ObVO().Nm_ArquivoFundoTelasFilhas = pasta.caminho(QStringLiteral("nao-existe.png"));
    FacadeForm::ConfigurarFiguraDeFundo(tela, sistema);
    EXPECT_FALSE(tela.palette().window().texture().isNull()) << "the unsaved setting is read over";
    EXPECT_NE(chave, 0);
}

}  // namespace
