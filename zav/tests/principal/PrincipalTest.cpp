#include "PrincipalNoBanco.h"

#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOUsuario.h"
#include "BuscaGenerica.h"
#include "ConteudoDeArquivo.h"
#include "ExecutorModalRoteirizado.h"
#include "FlexGrid.h"
#include "Formulario.h"
#include "GravadorDeLogDeErros.h"
#include "Partida.h"
#include "Senha.h"
#include "Variant.h"
#include "TextBox.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

using teste::ExecutorModalRoteirizado;

// A window of the program that notes when its closing runs.
class JanelaQualquer : public Formulario {
public:
    explicit JanelaQualquer(int& fechamentos)
        : m_fechamentos(fechamentos)
    {
        setObjectName(QStringLiteral("JanelaQualquer"));
    }

protected:
    void Form_Unload(bool&) override { ++m_fechamentos; }

private:
    int& m_fechamentos;
};

class PrincipalTest : public PrincipalNoBanco {
protected:
    QLabel& painel(const char* nome) const
    {
        return *janela->statusBar()->findChild<QLabel*>(QLatin1String(nome));
    }
    QString fonteDeDados(const char* estado) const
    {
        const VOSistema& vo = Vexo::ObBOSistema().ObVO();
        return (vo.Provider + QStringLiteral(" - ") + vo.ServidorBd).toUpper() + QString::fromUtf8(estado);
    }
};

// The rows of the company, the activity and the card settings that shape
// the menus, and what the load leaves of the entries they touch.
struct CasoDeMenus {
    const char* nome;
    bool vendeCombustiveis;
    bool permiteResumos;
    bool transfereEmbalagem;
    uint8_t temTEF;
    uint8_t temTecBan;
    QStringList ocultas;
    QStringList desabilitadas;
};

// The entries the activity, the company and the card settings decide.
const char* const entradasModeladas[] = {
    "mnuVisualizarBombas",
    "mnuResponsabilidadesAntiga",
    "mnuResponsabilidades",
    "mnuSeparador3",
    "mnuRelatoriosResponsabilidades",
    "mnuRelatoriosVeiculosBloqueados",
    "mnuRelatoriosServicosVendidosSintetico",
    "mnuRelatoriosCombustiveisVendidosSintetico",
    "mnuRelatoriosCombustiveisVendidosAgrupadoPorProduto",
    "mnuRelatoriosRecebimentosAnalitico",
    "mnuRelatoriosRecebimentosSintetico",
    "mnuRelatoriosProdutosVendidosSintetico",
    "mnuRelatoriosVendasACreditoAnalitico",
    "mnuTransferirEmbalagem",
    "mnuSeparador0",
    "mnuTEF",
    "mnuTecBan",
};

const QStringList soDeCombustiveis{
    QStringLiteral("mnuVisualizarBombas"),
    QStringLiteral("mnuResponsabilidadesAntiga"),
    QStringLiteral("mnuResponsabilidades"),
    QStringLiteral("mnuSeparador3"),
    QStringLiteral("mnuRelatoriosResponsabilidades"),
    QStringLiteral("mnuRelatoriosVeiculosBloqueados"),
    QStringLiteral("mnuRelatoriosServicosVendidosSintetico"),
    QStringLiteral("mnuRelatoriosCombustiveisVendidosSintetico"),
};

const QStringList resumos{
    QStringLiteral("mnuRelatoriosRecebimentosAnalitico"),
    QStringLiteral("mnuRelatoriosRecebimentosSintetico"),
    QStringLiteral("mnuRelatoriosCombustiveisVendidosSintetico"),
    QStringLiteral("mnuRelatoriosProdutosVendidosSintetico"),
    QStringLiteral("mnuRelatoriosServicosVendidosSintetico"),
};

const QStringList cartoes{QStringLiteral("mnuSeparador0"), QStringLiteral("mnuTEF"), QStringLiteral("mnuTecBan")};

// The load reads the company's row (not what the memory held) before it
// shapes the menus by it, by the activity and by the card settings in force.
TEST_F(PrincipalTest, MenusPelaAtividadeEPelosCartoes)
{
    const CasoDeMenus casos[] = {
        {"posto completo", true, true, false, 1, 1, {QStringLiteral("mnuTransferirEmbalagem")}, {}},
        {"loja sem combustiveis nem cartoes", false, true, true, 0, 0, soDeCombustiveis + cartoes, {}},
        {"caixa sem resumos, so Tecban", true, false, false, 0, 1,
         {QStringLiteral("mnuTransferirEmbalagem"), QStringLiteral("mnuTEF")}, resumos},
        {"so TEF", true, true, true, 1, 0, {QStringLiteral("mnuTecBan")}, {}},
    };
    for (const CasoDeMenus& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ic_PermitirVisualizarRelRecebimentosNoCaixa = %1, "
                                "Ic_UtilizaTransferenciaEmbalagem = %2")
                     .arg(int(caso.permiteResumos))
                     .arg(int(caso.transfereEmbalagem)));
        Vexo::ObBOEmpresaUsuaria().ObVO().Ic_PermitirVisualizarRelRecebimentosNoCaixa = !caso.permiteResumos;
        Vexo::ObBOEmpresaUsuaria().ObVO().Ic_UtilizaTransferenciaEmbalagem = !caso.transfereEmbalagem;
        Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis = caso.vendeCombustiveis;
        Vexo::ObBOSistema().ObVO().Ic_TemTEF = caso.temTEF;
        Vexo::ObBOSistema().ObVO().Ic_TemTecBan = caso.temTecBan;
        janela.reset();  // one main window at a time, as in the program
        janela = std::make_unique<Principal>();
        janela->Load();
        for (const char* nome : entradasModeladas) {
            SCOPED_TRACE(nome);
            const bool visivel = !caso.ocultas.contains(QLatin1String(nome));
            EXPECT_EQ(acao(nome).isVisible(), visivel);
            // A hidden entry counts as disabled whatever was asked.
            if (visivel) {
                EXPECT_EQ(acao(nome).isEnabled(), !caso.desabilitadas.contains(QLatin1String(nome)));
            }
        }
    }
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

// Sub-menus hold their entries at their depth; the entries the design
// hides stay hidden through the load; the shortcuts answer.
TEST_F(PrincipalTest, ArvoreDeMenus)
{
    janela->Load();
    const auto dono = [this](const char* nome) {
        for (QObject* onde : acao(nome).associatedObjects())
            if (qobject_cast<QMenu*>(onde))
                return onde->objectName();
        return QString();
    };
    EXPECT_EQ(dono("mnuRelatoriosCombustiveisVendidosSintetico"), QStringLiteral("mnuRelatoriosCombustiveisVendidos"));
    EXPECT_EQ(dono("mnuRelatoriosResponsabilidades"), QStringLiteral("mnuRelatorios"));
    EXPECT_EQ(dono("mnuSeparador5"), QStringLiteral("mnuOpcoes"));
    EXPECT_EQ(dono("mnuConfiguracaoECF"), QStringLiteral("mnuConfiguracoesImpressora"));
    EXPECT_EQ(dono("mnuLogErros"), QStringLiteral("mnuOpcoes"));
    EXPECT_EQ(dono("mnuAjudaSobre"), QStringLiteral("mnuAjuda"));
    EXPECT_TRUE(acao("mnuSeparador10").isSeparator());
    for (const char* oculta : {"mnuEdicao", "mnuAutorizarVenda", "mnuBackup", "mnuTEFCancelamentoVenda",
                               "mnuTEFOperacoesComCH"}) {
        SCOPED_TRACE(oculta);
        EXPECT_FALSE(acao(oculta).isVisible());
    }
    QStringList barra;
    for (QAction* a : janela->menuBar()->actions())
        barra << a->objectName();
    EXPECT_EQ(barra, (QStringList{QStringLiteral("mnuOpcoes"), QStringLiteral("mnuEdicao"),
                                  QStringLiteral("mnuFiscal"), QStringLiteral("mnuJanelas"),
                                  QStringLiteral("mnuAjuda")}));
    EXPECT_EQ(acao("mnuLogoff").shortcut(), QKeySequence(QStringLiteral("Ctrl+F5")));
    EXPECT_EQ(acao("mnuSangrarCaixa").shortcut(), QKeySequence(QStringLiteral("Shift+F6")));
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("ZAV - Ponto de Venda"));
}

// A schema upgrade that fails (no version row) is shown once, logged under
// the main window's routine, leaves no connection open, and the load goes on
// to shape the menus.
TEST_F(PrincipalTest, AtualizacaoQueFalhaMostradaUmaVez)
{
    executar(QStringLiteral("DELETE FROM Parametro"));
    Vexo::ObBOSistema().ObVO().Ic_TemTEF = 0;
    Vexo::ObBOSistema().ObVO().Ic_TemTecBan = 0;
    caixas.esperar({QStringLiteral("Não existe registro de controle de versão na tabela de Parametro, solicite "
                                   "intervenção técnica."),
                    Vexo::TituloAplicacao, vbOKOnly, vbCritical},
                   vbOK);
    janela->Load();
    EXPECT_EQ(caixas.mostradas().size(), 1u);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_FALSE(acao("mnuTEF").isVisible());
    EXPECT_FALSE(acao("mnuSeparador0").isVisible());
    EXPECT_EQ(Vexo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao, QString());
    EXPECT_EQ(Vexo::ObBOSistema().ObVO().ConnectionDb().State(), db::adStateClosed);
    const QString log = QString::fromLatin1(teste::conteudo(Vexo::gravador().ArquivoDoDia()));
    EXPECT_TRUE(log.contains(QStringLiteral("Principal.AtualizarBancoDeDados\r\n"))) << log.toStdString();
    janela->Load();
    EXPECT_EQ(caixas.mostradas().size(), 1u);
}

// On a database at the program's version the load upgrades nothing and
// shows nothing.
TEST_F(PrincipalTest, BancoEmDiaNaoMostraNada)
{
    janela->Load();
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    EXPECT_FALSE(QFile::exists(Vexo::gravador().ArquivoDoDia()));
}

// Panel 1 follows every opening and closing of the shared connection,
// whoever does it, with the owner's label as its tip; the company's name
// is the row's and the cashier's, in capitals; the shift's number shows
// once there is a shift.
TEST_F(PrincipalTest, BarraDeStatusSegueAConexao)
{
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Fantasia = 'Posto Ipê' WHERE Cd_Pessoa = 1"));
    Vexo::ObBOUsuario().ObVO().Nm_Usuario = QStringLiteral("maria");
    janela->Load();
    EXPECT_EQ(painel("Panel1").text(), fonteDeDados("> CONEXÃO FECHADA"));
    EXPECT_EQ(painel("Panel2").text(), QStringLiteral("POSTO IPÊ"));
    EXPECT_EQ(painel("Panel3").text(), QStringLiteral("MARIA"));
    EXPECT_EQ(painel("Panel4").text(), QStringLiteral("Sequencial"));
    EXPECT_EQ(painel("Data").text(), QStringLiteral("05/03/2024"));

    QStringList vistos;
    relogio.aoCeder = [&] {
        const QString visto = painel("Panel1").text() + QLatin1Char('|') + painel("Panel1").toolTip();
        if (vistos.isEmpty() || vistos.last() != visto)
            vistos << visto;
    };
    BOSistema& sistema = Vexo::ObBOSistema();
    sistema.AbrirConexao(QStringLiteral("CupomFiscal.Form_Load"));
    sistema.AbrirConexao(QStringLiteral("Outro.Aninhado"));
    sistema.FecharConexao(QStringLiteral("Outro.Aninhado"));
    sistema.FecharConexao(QStringLiteral("CupomFiscal.Form_Load"));
    relogio.aoCeder = nullptr;
    EXPECT_EQ(vistos.join(QLatin1Char('\n')).toStdString(),
              QStringList({fonteDeDados("> CONEXÃO ABERTA|CupomFiscal.Form_Load"), fonteDeDados("> CONEXÃO FECHADA|")})
                  .join(QLatin1Char('\n'))
                  .toStdString());

    auto caixa = std::make_unique<BOCaixa>();
    caixa->ObVO().No_Sequencial = 3;
    Vexo::setObBOCaixa(std::move(caixa));
    janela->Atualiza_StatusBar();
    EXPECT_EQ(painel("Panel4").text(), QStringLiteral("3"));
}

// The change of user closes the other windows, clears the company's panel,
// and shows the login with its count of tries at 0; the cashier counts as
// logged out only once the login is shown. The main window stays.
TEST_F(PrincipalTest, TrocaDeUsuarioVoltaAoLoginComContagemZero)
{
    janela->Load();
    janela->show();
    QStringList login;
    janela->setLogin({[&](int tentativas) { login << QStringLiteral("Qt_Tentativas=%1").arg(tentativas); },
                      [&] { login << QStringLiteral("Mostrar logado=%1").arg(Vexo::Ic_UsuarioLogado()); }});
    Vexo::setIc_UsuarioLogado(true);
    int fechamentos = 0;
    JanelaQualquer dialogo(fechamentos);
    dialogo.Mostrar();
    auto* filha = new QWidget;
    filha->setWindowTitle(QStringLiteral("Atendimento"));
    janela->MostrarFilha(filha);
    ASSERT_EQ(janela->Frame().subWindowList().size(), 1);
    EXPECT_TRUE(janela->Frame().subWindowList().first()->isMaximized());

    acao("mnuLogoff").trigger();
    EXPECT_EQ(login, (QStringList{QStringLiteral("Qt_Tentativas=0"), QStringLiteral("Mostrar logado=1")}));
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
    EXPECT_EQ(painel("Panel2").text(), QString());
    EXPECT_EQ(fechamentos, 1);
    EXPECT_FALSE(dialogo.Carregado());
    EXPECT_TRUE(janela->Frame().subWindowList().isEmpty());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(encerramentos, 0);
}

// With the login window itself: whatever count of tries the earlier logins
// left, it comes back at 0, shown, and its loading hides the main window.
TEST_F(PrincipalTest, TrocaDeUsuarioReabreOLogin)
{
    janela->Load();
    janela->show();
    int encerradoPeloLogin = 0;
    Senha::Ligacoes ligacoes;
    ligacoes.principal = janela.get();
    ligacoes.carregarPrincipal = [this] { janela->Load(); };
    ligacoes.atualizarStatusBar = [this] { janela->Atualiza_StatusBar(); };
    ligacoes.verificarDiretorios = [] { return true; };
    ligacoes.encerrar = [&] { ++encerradoPeloLogin; };
    Senha senha(ligacoes);
    janela->setLogin({[&](int tentativas) { senha.setQt_Tentativas(Variant(int32_t(tentativas))); },
                      [&] { senha.Mostrar(); }});
    senha.setQt_Tentativas(Variant(int32_t(2)));
    Vexo::setIc_UsuarioLogado(true);

    acao("mnuLogoff").trigger();
    EXPECT_EQ(senha.Qt_Tentativas(), 0);
    EXPECT_TRUE(senha.Carregado());
    EXPECT_TRUE(senha.isVisible());
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
    EXPECT_EQ(encerradoPeloLogin, 0);
}

// The location dialog closed without saving changes no setting, and the
// command still ends at the login.
TEST_F(PrincipalTest, BancoDeDadosCanceladoTerminaNoLogin)
{
    janela->Load();
    int mostrados = 0;
    janela->setLogin({[](int) {}, [&] { ++mostrados; }});
    const QString servidor = Vexo::ObBOSistema().ObVO().ServidorBd;
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"), [](QDialog& d) {
        d.findChild<TextBox*>(QStringLiteral("DataSource"))->setText(QStringLiteral("outro-servidor"));
        d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    acao("mnuConfiguracoesBancoDeDados").trigger();
    EXPECT_EQ(mostrados, 1);
    EXPECT_EQ(Vexo::ObBOSistema().ObVO().ServidorBd, servidor);
    BOSistema lido;
    lido.Consultar(false);
    EXPECT_NE(lido.ObVO().ServidorBdPadrao, QStringLiteral("outro-servidor"));
}

// The searches list the company's rows only, products only while active;
// the row picked is not read and nothing follows the window's closing.
TEST_F(PrincipalTest, BuscasDeClienteEProduto)
{
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    const char* produtos[][4] = {{"1", "10", "1", "GASOLINA"}, {"1", "11", "0", "ALCOOL"}, {"2", "12", "1", "DIESEL"},
                                 {"1", "13", "1", "OLEO"}};
    for (const auto& p : produtos)
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Ic_Ativo, Nm_Produto, Vl_Preco) "
                                "VALUES (%1, %2, %3, '%4', 1)")
                     .arg(QLatin1String(p[0]), QLatin1String(p[1]), QLatin1String(p[2]), QLatin1String(p[3])));
    const char* clientes[][2] = {{"1", "20"}, {"2", "21"}, {"1", "22"}};
    for (const auto& c : clientes) {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'CLIENTE %1')").arg(QLatin1String(c[1])));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (%1, %2)")
                     .arg(QLatin1String(c[0]), QLatin1String(c[1])));
    }
    QStringList achados;
    const auto pesquisar = [&](QDialog& d) {
        auto& busca = static_cast<BuscaGenerica&>(d);
        busca.cmdPesquisar_Click();
        const FlexGrid& grid = *busca.controle<FlexGrid>("Grid");
        QStringList codigos;
        for (int linha = 1; linha < grid.Rows(); ++linha)
            codigos << grid.TextMatrix(linha, 1);
        achados << codigos.join(QLatin1Char(','));
        busca.hide();
    };
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BuscaGenerica"), pesquisar);
    executor.esperar(QStringLiteral("BuscaGenerica"), pesquisar);
    acao("mnuConsultarPrecoNomeProduto").trigger();
    acao("mnuConsultaCliente").trigger();
    EXPECT_EQ(achados, (QStringList{QStringLiteral("10,13"), QStringLiteral("20,22")}));
}

// A confirmed location is stored and shown at once on the status bar.
TEST_F(PrincipalTest, NovoCaminhoConfirmadoNaBarraDeStatus)
{
    janela->Load();
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("BancoDeDados"), [](QDialog& d) {
        d.findChild<TextBox*>(QStringLiteral("DataSource"))->setText(QStringLiteral("servidor-novo"));
        d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    EXPECT_TRUE(janela->NovoCaminhoBD());
    EXPECT_EQ(Vexo::ObBOSistema().ObVO().ServidorBd, QStringLiteral("servidor-novo"));
    EXPECT_TRUE(painel("Panel1").text().endsWith(QStringLiteral(" - SERVIDOR-NOVO> CONEXÃO FECHADA")));
}

// "Sair", and closing the main window, end the program with no question
// and without running any other window's closing.
TEST_F(PrincipalTest, SairEncerraSemFecharAsOutras)
{
    janela->Load();
    int fechamentos = 0;
    JanelaQualquer dialogo(fechamentos);
    dialogo.Mostrar();
    acao("mnuSair").trigger();
    EXPECT_EQ(encerramentos, 1);
    janela->close();
    EXPECT_EQ(encerramentos, 2);
    EXPECT_EQ(fechamentos, 0);
    EXPECT_TRUE(dialogo.Carregado());
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

// "Janelas" lists the child windows open in the frame, the active one
// checked; picking one brings it forward. A window shown again keeps its
// one place in the frame.
TEST_F(PrincipalTest, ListaDeJanelas)
{
    janela->show();
    auto* atendimento = new QWidget;
    atendimento->setWindowTitle(QStringLiteral("Atendimento"));
    auto* consulta = new QWidget;
    consulta->setWindowTitle(QStringLiteral("Consulta Preço"));
    janela->MostrarFilha(atendimento);
    janela->MostrarFilha(consulta);
    janela->MostrarFilha(atendimento);
    ASSERT_EQ(janela->Frame().subWindowList().size(), 2);
    QMenu& lista = *janela->menuBar()->findChild<QMenu*>(QStringLiteral("mnuJanelas"));
    emit lista.aboutToShow();
    QStringList itens;
    for (QAction* a : lista.actions())
        itens << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
    EXPECT_EQ(itens, (QStringList{QStringLiteral("Atendimento*"), QStringLiteral("Consulta Preço")}));
    lista.actions().at(1)->trigger();
    EXPECT_EQ(janela->Frame().activeSubWindow()->widget(), consulta);
}

// The printer settings run modal with no owner, the password change owned
// by the main window; none of them closes the other windows.
TEST_F(PrincipalTest, TelasDeConfiguracaoSobreAsOutras)
{
    struct Caso {
        const char* comando;
        const char* tela;
        bool daPrincipal;
    };
    const Caso casos[] = {
        {"mnuConfiguracoesImpressoraDoc", "ConfiguracoesImpressoraDoc", false},
        {"mnuConfiguracoesImpressoraNotaFiscal", "ConfiguracoesImpressoraNF", false},
        {"mnuMudarSenha", "TrocaSenha", true},
    };
    janela->Load();
    int fechamentos = 0;
    JanelaQualquer outra(fechamentos);
    outra.Mostrar();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comando);
        ExecutorModalRoteirizado executor;
        executor.esperar(QLatin1String(caso.tela), [&](QDialog& d) {
            EXPECT_EQ(d.parentWidget(), caso.daPrincipal ? janela.get() : nullptr);
            d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
        });
        acao(caso.comando).trigger();
    }
    EXPECT_EQ(fechamentos, 0);
    EXPECT_TRUE(outra.Carregado());
}

// The log viewer shows today's error log of the point of sale in the
// program's own window, owned by the main window.
TEST_F(PrincipalTest, LogDeErrosDoDia)
{
    acao("mnuLogErros").trigger();
    const auto* log = janela->findChild<QPlainTextEdit*>(QStringLiteral("VisualizadorDeLog"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle().toStdString(), "2024-03-05ZAV.log - Log de Erros");
}

// The about box runs modal over the main window with the program's version.
TEST_F(PrincipalTest, SobreComAVersao)
{
    ExecutorModalRoteirizado executor;
    QString versao;
    executor.esperar(QStringLiteral("Sobre"), [&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), janela.get());
        versao = d.findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
        d.findChild<QPushButton*>(QStringLiteral("cmdFechar"))->click();
    });
    acao("mnuAjudaSobre").trigger();
    EXPECT_EQ(versao, Partida::versaoDoPrograma().descricao + QStringLiteral(" - Versao: ")
                          + Partida::versaoDoPrograma().numeros());
}

}  // namespace
