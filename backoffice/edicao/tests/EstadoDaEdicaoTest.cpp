#include "ComboBox.h"
#include "FacadeForm.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "cihGerenciamentoFormulario.h"

#include <QAction>
#include <QMdiSubWindow>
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
        {"", {}, {fechar}, {"-", f0}, "Tela de Teste"},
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

    const QString descricao = QStringLiteral("Object variable or With block variable not set");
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

}  // namespace
