/*
 * Checks the settings screens of the consultation providers and of the CMC7 reader against a
 * Vexo.ini in a temporary program folder. SetUp saves the starting values through a BOSistema of
 * its own, the screens work on sistema, and lido() reads the file into a fresh one to show what
 * was really stored. Derived fixtures alter the starting values in ajustarAntesDeGravar, just
 * before that save. The tests then open a screen, edit its controls, save or close, and compare
 * the file, the record and the boxes raised.
 */
#include "BOSistema.h"
#include "CaixaMensagemRoteirizada.h"
#include "Caminhos.h"
#include "ComboBox.h"
#include "ConfiguracoesConsultaDeCheque.h"
#include "ConfiguracoesLeitoraCMC7.h"
#include "ConteudoDeArquivo.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using Ajuste = ConfiguracoesConsultaDeCheque::Ajuste;

// Shared by gravador and falha(), so that the boxes expected carry the title given to the error
// recorder.
const QString Titulo = QStringLiteral("Vexo - ZAV");

// The settings screens on a program folder of their own whose Vexo.ini
// already holds both providers' settings.
class Configuracoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept apart from sistema, which is not given these values here, so what a screen shows
        // has to come through the file. The two providers get different numbers, 4000 and 4001 for
        // the port, so a mix-up between them would be seen.
        BOSistema gravado;
        VOSistema& vo = gravado.ObVO();
        vo.Tp_ConsultaCredCliente = 5;
        vo.No_IP = QStringLiteral("10.0.0.5");
        vo.Nm_ProvedorCheck1 = QStringLiteral("PROVEDOR.COM");
        vo.No_PortaSocket = 4000;
        vo.Qt_TimeOut = 30;
        vo.No_Maquina = 2;
        vo.Ds_Login = QStringLiteral("LOJA1");
        vo.Ds_Senha = QStringLiteral("SEGREDO");
        vo.Tp_ConsultaCredCliente2 = 6;
        vo.No_IP2 = QStringLiteral("10.0.0.6");
        vo.No_PortaSocket2 = 4001;
        vo.Qt_TimeOut2 = 31;
        // Called from SetUp and not from a constructor, so the derived override runs and the
        // derived fixture's members already have their values.
        ajustarAntesDeGravar(vo);
        gravado.Salvar();
        gravador.setObBOSistema(&sistema);
    }
    virtual void ajustarAntesDeGravar(VOSistema&) {}

    // The raw bytes, so that comparing before and after reveals a change of any setting, not just
    // of those a test looks at.
    QByteArray arquivo() const
    {
        return teste::conteudo(Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("Vexo.ini")));
    }
    // Reads into a new object, so the result cannot come from values that sistema merely holds in
    // memory.
    static std::unique_ptr<BOSistema> lido()
    {
        auto outro = std::make_unique<BOSistema>();
        outro->Consultar(false);
        return outro;
    }
    void abrir(TelaDeConfiguracao& tela)
    {
        // A failure here is recorded but leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(tela.Load());
        tela.show();
        tela.activateWindow();
        // Keyboard focus belongs to the active window, and the tests that type into a box depend
        // on it.
        QApplication::setActiveWindow(&tela);
    }
    static Caixa falha(const QString& texto) { return {texto, Titulo, vbOKOnly, vbCritical}; }

    // The order matters: members are destroyed in reverse, so the folder and the scripted boxes
    // outlive the objects declared after them, the screens of derived fixtures included.
    teste::PastaDeProgramaTemporaria pasta;
    teste::CaixaMensagemRoteirizada caixas;
    BOSistema sistema;
    GravadorDeLogDeErros gravador{Programa::PontoDeVenda, Titulo, QStringLiteral("ZAV")};
};

class Provedores : public Configuracoes {
protected:
    // Both screens are built before SetUp writes the file, as members are constructed first. Their
    // fields are therefore checked after abrir(), which loads them.
    ConfiguracoesConsultaDeCheque primaria{Ajuste::Primario, sistema, gravador, Qt::blue};
    ConfiguracoesConsultaDeCheque secundaria{Ajuste::Secundario, sistema, gravador, Qt::blue};

    static TextBox& caixa(TelaDeConfiguracao& t, const char* nome) { return *t.controle<TextBox>(nome); }
};

// Which fields each kind shows in the TCP frame.
struct Arranjo {
    const char* nome;
    // The position in the list, which is also the number stored: kind 5 in the file is the item at
    // index 5.
    int tipo;
    const char* rotulo;
    // serie stands for the box and its label, which must appear and disappear together.
    bool ip, provedor, serie;
};

class ArranjoDoTipo : public Provedores, public ::testing::WithParamInterface<Arranjo> {};

TEST_P(ArranjoDoTipo, CamposDaInterfaceTcp)
{
    const Arranjo& a = GetParam();
    abrir(primaria);
    auto& tipo = *primaria.controle<ComboBox>("Tp_ConsultaCredCliente");
    tipo.setListIndex(a.tipo);
    EXPECT_EQ(primaria.controle<QLabel>("LblIP")->text(), QLatin1String(a.rotulo));
    // isVisible() is true only when the window itself is shown, so these checks need abrir()
    // first.
    EXPECT_EQ(caixa(primaria, "No_IP").isVisible(), a.ip);
    EXPECT_EQ(caixa(primaria, "Nm_ProvedorCheck1").isVisible(), a.provedor);
    EXPECT_EQ(caixa(primaria, "No_SerieConsultaCheque1").isVisible(), a.serie);
    EXPECT_EQ(primaria.controle<QLabel>("LblSerie")->isVisible(), a.serie);
}

// Kind 6 replaces the IP with the provider's name and adds the serial number; the other kinds
// listed show the IP alone.
INSTANTIATE_TEST_SUITE_P(Casos, ArranjoDoTipo,
                         ::testing::Values(Arranjo{"Nenhuma", 0, "IP", true, false, false},
                                           Arranjo{"CheckExpress", 5, "IP", true, false, false},
                                           Arranjo{"DataCheqMdb", 3, "IP", true, false, false},
                                           Arranjo{"CheckCheckTcp", 6, "Provedor", false, true, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Provedores, CarregaPeloNomeEGravaComOCampoEscondidoIntacto)
{
    abrir(primaria);
    EXPECT_EQ(primaria.controle<ComboBox>("Tp_ConsultaCredCliente")->Text(), QStringLiteral("CHECK EXPRESS TCP"));
    EXPECT_EQ(caixa(primaria, "No_IP").Text(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(caixa(primaria, "No_PortaSocket").Text(), QStringLiteral("4000"));
    EXPECT_EQ(caixa(primaria, "Ds_Senha").echoMode(), QLineEdit::Password);
    caixa(primaria, "No_PortaSocket").setText(QStringLiteral("4500"));
    caixa(primaria, "Ds_Login").setText(QStringLiteral("LOJA2"));

    primaria.controle<QPushButton>("cmdGravarFechar")->click();

    EXPECT_FALSE(primaria.isVisible());
    const auto gravado = lido();
    EXPECT_EQ(gravado->ObVO().No_PortaSocket, 4500);
    EXPECT_EQ(gravado->ObVO().Ds_Login, QStringLiteral("LOJA2"));
    // Kind 5 hides this box, yet the save must leave its stored text as it was.
    EXPECT_EQ(gravado->ObVO().Nm_ProvedorCheck1, QStringLiteral("PROVEDOR.COM"));
    EXPECT_EQ(gravado->ObVO().Ds_Senha, QStringLiteral("SEGREDO"));
    EXPECT_EQ(sistema.ObVO().No_PortaSocket, 4500) << "the program's record has the new values at once";
}

TEST_F(Provedores, SecundariaGravaAsChavesDoisEDeixaAsPrimarias)
{
    abrir(secundaria);
    EXPECT_EQ(secundaria.windowTitle(), QStringLiteral("Config.consulta cheque (Secundária)"));
    EXPECT_TRUE(caixa(secundaria, "Nm_ProvedorCheck2").isVisible()) << "kind 6 on the secondary";
    // One field is typed and one chosen from the list, so both ways of storing are tried on the
    // keys ending in 2.
    caixa(secundaria, "No_PortaSocket2").setText(QStringLiteral("5000"));
    secundaria.controle<ComboBox>("Tp_ConsultaCredCliente2")->setListIndex(5);

    secundaria.controle<QPushButton>("cmdGravarFechar")->click();

    const auto gravado = lido();
    EXPECT_EQ(gravado->ObVO().No_PortaSocket2, 5000);
    EXPECT_EQ(gravado->ObVO().Tp_ConsultaCredCliente2, 5);
    // The primary's port and kind must still be the starting ones, which shows that the secondary
    // screen wrote to its own keys.
    EXPECT_EQ(gravado->ObVO().No_PortaSocket, 4000);
    EXPECT_EQ(gravado->ObVO().Tp_ConsultaCredCliente, 5);
}

// A save refused: reported, the file as it was, the screen still open.
struct Recusa {
    const char* nome;
    const char* campo;
    const char* texto;
    // The text of the box expected, held as UTF-8 because of its accents.
    const char* erro;
};

class SalvamentoRecusado : public Provedores, public ::testing::WithParamInterface<Recusa> {};

TEST_P(SalvamentoRecusado, ArquivoIntactoETelaAberta)
{
    const Recusa& r = GetParam();
    // Taken before the screen opens, so a write made while opening would be caught as well as one
    // made by the refused save.
    const QByteArray antes = arquivo();
    abrir(primaria);
    caixa(primaria, r.campo).setText(QLatin1String(r.texto));
    caixas.esperar(falha(QString::fromUtf8(r.erro)), vbOK);

    primaria.controle<QPushButton>("cmdGravarFechar")->click();

    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(primaria.isVisible());
    EXPECT_EQ(arquivo(), antes);
    // The refusal must also reach the day's log, under the name of the routine that failed.
    EXPECT_TRUE(QString::fromLatin1(teste::conteudo(gravador.ArquivoDoDia()))
                    .contains(QLatin1String("ConfiguracoesConsultaDeCheque.PersistirDados")));
}

// 70000 is a number but too large for the port, which gives "Estouro". An empty box is not a
// number at all, which gives "Tipos incompatíveis" for the port and the timeout alike.
INSTANTIATE_TEST_SUITE_P(Casos, SalvamentoRecusado,
                         ::testing::Values(Recusa{"Porta70000", "No_PortaSocket", "70000", "Estouro"},
                                           Recusa{"PortaVazia", "No_PortaSocket", "", "Tipos incompatíveis"},
                                           Recusa{"TempoVazio", "Qt_TimeOut", "", "Tipos incompatíveis"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Stores a kind that has no item in the list.
class TipoForaDaLista : public Provedores {
    void ajustarAntesDeGravar(VOSistema& vo) override { vo.Tp_ConsultaCredCliente = 9; }
};

// With no item selected the fields keep an arrangement that fits none of the rows of
// ArranjoDoTipo: IP and serial number together, without the provider. Saving needs a selected
// item, so index -1 is refused and the 9 stays in the file.
TEST_F(TipoForaDaLista, SemEscolhaMostraODesenhoERecusaGravar)
{
    const QByteArray antes = arquivo();
    abrir(primaria);
    EXPECT_EQ(primaria.controle<ComboBox>("Tp_ConsultaCredCliente")->ListIndex(), -1);
    EXPECT_TRUE(caixa(primaria, "No_IP").isVisible());
    EXPECT_TRUE(caixa(primaria, "No_SerieConsultaCheque1").isVisible());
    EXPECT_FALSE(caixa(primaria, "Nm_ProvedorCheck1").isVisible());
    caixas.esperar(falha(QStringLiteral("Índice de matriz de propriedade inválido")), vbOK);
    EXPECT_FALSE(primaria.PersistirDados());
    EXPECT_EQ(arquivo(), antes);
}

TEST_F(Provedores, TeclasDoIpDoUsuarioEDaSenha)
{
    const Caixa soNumeros{QStringLiteral("Aqui so e permitido a digitacao de Números"), QStringLiteral("Atencao"),
                          vbOKOnly, vbExclamation};
    const Caixa proibido{QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"),
                         vbOKOnly, vbExclamation};
    struct Caso {
        const char* campo;
        QString digitado;
        QString fica;
        // The boxes expected while the text is typed, in order; empty when the keys all pass.
        std::vector<Caixa> avisos;
    };
    // The refused key is left out and the rest goes on: "192.168.0a.1" loses its "a" and keeps the
    // points. User and password are turned into capitals, so "lo%ja" ends as "LOJA".
    const Caso casos[] = {
        {"No_IP", QStringLiteral("192.168.0a.1"), QStringLiteral("192.168.0.1"), {soNumeros}},
        {"Ds_Login", QStringLiteral("lo%ja"), QStringLiteral("LOJA"), {proibido}},
        {"Ds_Senha", QStringLiteral("abc"), QStringLiteral("ABC"), {}},
    };
    abrir(primaria);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        TextBox& campo = caixa(primaria, caso.campo);
        campo.setFocus();
        // The boxes open with the stored values, which would otherwise be mixed with the typed
        // text.
        campo.clear();
        for (const Caixa& aviso : caso.avisos)
            caixas.esperar(aviso, vbOK);
        QTest::keyClicks(&campo, caso.digitado);
        EXPECT_EQ(campo.Text(), caso.fica);
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
}

// The edited address must reach neither the file nor sistema, so the program goes on with
// 10.0.0.5.
TEST_F(Provedores, FecharSemGravarNaoEscreve)
{
    const QByteArray antes = arquivo();
    abrir(primaria);
    caixa(primaria, "No_IP").setText(QStringLiteral("1.1.1.1"));
    primaria.controle<QPushButton>("cmdFecharSemGravar")->click();
    EXPECT_FALSE(primaria.isVisible());
    EXPECT_EQ(arquivo(), antes);
    EXPECT_EQ(sistema.ObVO().No_IP, QStringLiteral("10.0.0.5"));
}

// The reader's settings screen on a file that holds a serial reader.
class Leitora : public Configuracoes {
protected:
    void ajustarAntesDeGravar(VOSistema& vo) override
    {
        vo.Cd_InterfaceCMC7 = Serial;
        vo.No_PortaCMC7 = No_PortaSerialEnum(2);
        // Read at the time of the save, so a derived fixture can choose another speed in its
        // constructor.
        vo.Qt_VelocidadeCMC7 = velocidadeGuardada;
        vo.No_BitDadosCMC7 = 8;
        vo.No_BitParadaCMC7 = 1;
        vo.No_ParidadeCMC7 = NenhumaParidade;
        vo.No_ControleFluxoCMC7 = No_ControleFluxoEnum(0);
    }
    ComboBox& lista(const char* nome) { return *tela.controle<ComboBox>(nome); }
    // Tells whether the six serial lists are enabled, and fails the test if they disagree. With
    // five enabled and one disabled, both flags end false and the expectation below reports it.
    bool serialHabilitada()
    {
        bool todas = true, nenhuma = true;
        for (const char* nome : {"No_PortaCMC7", "Qt_VelocidadeCMC7", "No_BitDadosCMC7", "No_BitParadaCMC7",
                                 "No_ParidadeCMC7", "No_ControleFluxoCMC7"}) {
            todas = todas && lista(nome).isEnabled();
            nenhuma = nenhuma && !lista(nome).isEnabled();
        }
        EXPECT_TRUE(todas || nenhuma);
        return todas;
    }
    // Picks the item by its visible text. A text that is not in the list gives -1, which leaves
    // the list with nothing selected.
    void escolher(const char* nome, const char* texto) { lista(nome).setListIndex(lista(nome).findText(QString::fromUtf8(texto))); }

    int32_t velocidadeGuardada = 9600;
    ConfiguracoesLeitoraCMC7 tela{sistema, gravador, Qt::blue};
};

// The item chosen and the number stored.
struct Escolha {
    const char* nome;
    // The name of the list and also of the setting it fills, so one column serves to choose the
    // item and to read the stored value.
    const char* lista;
    const char* item;
    int32_t guardado;
};

class EscolhasDaLeitora : public Leitora, public ::testing::WithParamInterface<Escolha> {};

TEST_P(EscolhasDaLeitora, ValorDoItemInteiro)
{
    const Escolha& e = GetParam();
    abrir(tela);
    escolher(e.lista, e.item);
    tela.controle<QPushButton>("cmdGravarFechar")->click();
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(lido()->ObVO().obter(QString::fromLatin1(e.lista)).paraLong(), e.guardado);
}

// The stored number is neither the position nor the text: "115.200 bps" is stored as 115200, past
// what 16 bits hold, and PAR is 2 while IMPAR is 1.
INSTANTIATE_TEST_SUITE_P(Casos, EscolhasDaLeitora,
                         ::testing::Values(Escolha{"Velocidade115200", "Qt_VelocidadeCMC7", "115.200 bps", 115200},
                                           Escolha{"Velocidade128000", "Qt_VelocidadeCMC7", "128.000 bps", 128000},
                                           Escolha{"Par", "No_ParidadeCMC7", "PAR", 2},
                                           Escolha{"Impar", "No_ParidadeCMC7", "IMPAR", 1},
                                           Escolha{"Serial", "Cd_InterfaceCMC7", "SERIAL", 1},
                                           Escolha{"Teclado", "Cd_InterfaceCMC7", "TECLADO", 2},
                                           Escolha{"RtsXonXoff", "No_ControleFluxoCMC7", "RTS XON/XOFF", 3}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Leitora, TecladoDesabilitaAsListasSeriaisEGuardaSeusValores)
{
    abrir(tela);
    EXPECT_TRUE(serialHabilitada());
    // Chosen while the reader is still serial, so that the list is enabled. The new speed then has
    // to survive the change to the keyboard.
    escolher("Qt_VelocidadeCMC7", "19.200 bps");
    escolher("Cd_InterfaceCMC7", "TECLADO");
    EXPECT_FALSE(serialHabilitada());

    tela.controle<QPushButton>("cmdGravarFechar")->click();

    const auto gravado = lido();
    EXPECT_EQ(gravado->ObVO().Cd_InterfaceCMC7, Teclado);
    // Disabled lists are still saved: 19200 is the choice made on the screen, while the port and
    // data bits are those that SetUp stored.
    EXPECT_EQ(gravado->ObVO().Qt_VelocidadeCMC7, 19200);
    EXPECT_EQ(gravado->ObVO().No_PortaCMC7, 2);
    EXPECT_EQ(gravado->ObVO().No_BitDadosCMC7, 8);
}

class LeitoraComVelocidadeForaDaLista : public Leitora {
protected:
    // Runs before SetUp, so 300, a speed with no item in the list, is what goes into the file.
    LeitoraComVelocidadeForaDaLista() { velocidadeGuardada = 300; }
};

// The save is refused while no speed is selected. The screen stays usable: choosing one there is
// enough for the second click to store it.
TEST_F(LeitoraComVelocidadeForaDaLista, SemVelocidadeEscolhidaNaoGrava)
{
    const QByteArray antes = arquivo();
    abrir(tela);
    EXPECT_EQ(lista("Qt_VelocidadeCMC7").ListIndex(), -1);
    caixas.esperar(falha(QStringLiteral("Índice de matriz de propriedade inválido")), vbOK);
    tela.controle<QPushButton>("cmdGravarFechar")->click();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(arquivo(), antes);

    escolher("Qt_VelocidadeCMC7", "9.600 bps");
    tela.controle<QPushButton>("cmdGravarFechar")->click();
    EXPECT_EQ(lido()->ObVO().Qt_VelocidadeCMC7, 9600);
}

// Does without the fixture, whose SetUp would write the settings; here the folder starts without
// them.
TEST(LeitoraSemAjustes, ArquivoSemLeitorMostraNenhumEListasSeriaisDesabilitadas)
{
    teste::PastaDeProgramaTemporaria pasta;
    teste::CaixaMensagemRoteirizada caixas;
    BOSistema sistema;
    GravadorDeLogDeErros gravador{Programa::PontoDeVenda, Titulo, QStringLiteral("ZAV")};
    ConfiguracoesLeitoraCMC7 tela{sistema, gravador, Qt::blue};
    ASSERT_TRUE(tela.Load());
    EXPECT_EQ(tela.controle<ComboBox>("Cd_InterfaceCMC7")->Text(), QStringLiteral("NENHUM"));
    // Stop bits and parity have an item for the value 0, so they show one, while port and speed
    // have none and stay at -1.
    EXPECT_EQ(tela.controle<ComboBox>("No_BitParadaCMC7")->Text(), QStringLiteral("0"));
    EXPECT_EQ(tela.controle<ComboBox>("No_ParidadeCMC7")->Text(), QStringLiteral("NENHUMA"));
    EXPECT_EQ(tela.controle<ComboBox>("No_PortaCMC7")->ListIndex(), -1);
    EXPECT_EQ(tela.controle<ComboBox>("Qt_VelocidadeCMC7")->ListIndex(), -1);
    EXPECT_FALSE(tela.controle<ComboBox>("No_PortaCMC7")->isEnabled());
}

}  // namespace
