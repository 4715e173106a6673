/*
 * Drives the settings screens for the fiscal printer and the two card clients through their
 * widgets, then checks what reached the settings file. Each test seeds the file, builds a screen
 * on the fixture's shared sistema, calls Load, edits fields and clicks the save button. Seeding
 * and checking use BOSistema objects of their own, so a value left only in the screen's memory
 * cannot satisfy a check on the file. Message boxes are scripted, and an expected box has to be
 * queued before the click that raises it.
 */
#include "BOSistema.h"
#include "CaixaMensagemRoteirizada.h"
#include "ComboBox.h"
#include "ConfiguracoesECF.h"
#include "ConfiguracoesTEF.h"
#include "ConfiguracoesTecBan.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// The point of sale's settings file in a program folder of the test.
class ConfiguracoesFiscais : public ::testing::Test {
protected:
    // The logger receives the address of sistema, which is declared before it and therefore
    // destroyed after it.
    void SetUp() override { gravador.setObBOSistema(&sistema); }

    // Seeds the file through a separate object and leaves the fixture's sistema untouched, so the
    // stored values a screen displays must come from its own Load.
    static void gravar(std::initializer_list<std::pair<const char*, Variant>> valores)
    {
        // The file is read first, so the given values are laid over the current settings before
        // Salvar.
        BOSistema outro;
        outro.Consultar(false);
        for (const auto& [nome, valor] : valores)
            outro.ObVO().definir(QString::fromLatin1(nome), valor);
        outro.Salvar();
    }
    // Reads through a new object on every call, so the answer reflects the file at that moment,
    // not what a screen or sistema holds.
    static Variant lido(const char* nome)
    {
        BOSistema outro;
        outro.Consultar(false);
        return outro.ObVO().obter(QString::fromLatin1(nome));
    }
    // Finds a control by object name at any depth below the screen. The name must belong to a
    // child of type T, because findChild returns null otherwise and the result is dereferenced at
    // once.
    template <class T>
    static T& c(QWidget& tela, const char* nome)
    {
        return *tela.findChild<T*>(QLatin1String(nome));
    }
    static void gravarEFechar(QWidget& tela) { c<QPushButton>(tela, "cmdGravarFechar").click(); }

    // Declared first, so the temporary folder is set up before the other members and outlives
    // them.
    teste::PastaDeProgramaTemporaria pasta;
    teste::CaixaMensagemRoteirizada caixas;
    BOSistema sistema;
    GravadorDeLogDeErros gravador{Programa::PontoDeVenda, QStringLiteral("Vexo - ZAV"), QStringLiteral("ZAV")};
};

// The printer's model and serial come from memory, as the sale screen set
// them, and cannot be edited; the port and the lines after low paper are
// saved to the file, and the screen closes.
TEST_F(ConfiguracoesFiscais, ECFMostraOModeloEGravaPortaELinhas)
{
    gravar({{"No_PortaECF", int32_t(3)}, {"Qt_LinhasECFAposStatusPoucoPapel", int16_t(40)}, {"No_Ecf", uint8_t(1)}});
    sistema.ObVO().Cd_ModeloECF = ModeloECFBematechMP3000FITH;
    sistema.ObVO().No_Serie = QStringLiteral("BE0000SIM000001");
    ConfiguracoesECF tela(sistema, gravador, Qt::blue);
    ASSERT_TRUE(tela.Load());
    // Shown so that the isVisible check after saving proves the screen closed; a screen that was
    // not shown would pass it anyway.
    tela.show();
    ComboBox& modelo = c<ComboBox>(tela, "Cd_ModeloECF");
    EXPECT_EQ(modelo.currentText(), QStringLiteral("BEMATECH MP3000TH FI"));
    EXPECT_EQ(modelo.ListIndex(), 5);
    EXPECT_FALSE(modelo.isEnabled());
    EXPECT_EQ(c<ComboBox>(tela, "No_PortaECF").currentText(), QStringLiteral("COM 3"));
    EXPECT_EQ(c<TextBox>(tela, "No_Serie").Text(), QStringLiteral("BE0000SIM000001"));
    EXPECT_FALSE(c<TextBox>(tela, "No_Serie").isEnabled());
    EXPECT_EQ(c<TextBox>(tela, "No_Ecf").Text(), QStringLiteral("1"));
    EXPECT_EQ(c<TextBox>(tela, "Qt_LinhasECFAposStatusPoucoPapel").Text(), QStringLiteral("40"));

    // For the port, list position and stored number agree: index 5 is read back from the file as
    // 5, just as the stored 3 appeared as COM 3.
    c<ComboBox>(tela, "No_PortaECF").setListIndex(5);
    c<TextBox>(tela, "Qt_LinhasECFAposStatusPoucoPapel").setText(QStringLiteral("60"));
    c<TextBox>(tela, "No_Ecf").setText(QString());
    gravarEFechar(tela);
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(lido("No_PortaECF").paraLong(), 5);
    EXPECT_EQ(lido("Qt_LinhasECFAposStatusPoucoPapel").paraLong(), 60);
    EXPECT_EQ(lido("No_Ecf").paraLong(), 0) << "an empty check-out number is saved as 0";
}

// A stored port outside the list leaves it unchosen, and the save is
// refused with the screen open and the file as it was.
TEST_F(ConfiguracoesFiscais, ECFSemPortaNaoGrava)
{
    gravar({{"No_PortaECF", int32_t(12)}, {"Qt_LinhasECFAposStatusPoucoPapel", int16_t(40)}});
    ConfiguracoesECF tela(sistema, gravador, Qt::blue);
    ASSERT_TRUE(tela.Load());
    tela.show();
    EXPECT_EQ(c<ComboBox>(tela, "No_PortaECF").ListIndex(), -1);
    // A valid edit made next to the missing port: the file still holding 40, not 70, shows that
    // the refused save wrote none of it.
    c<TextBox>(tela, "Qt_LinhasECFAposStatusPoucoPapel").setText(QStringLiteral("70"));
    caixas.esperar({QStringLiteral("Índice de matriz de propriedade inválido"), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    gravarEFechar(tela);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(lido("Qt_LinhasECFAposStatusPoucoPapel").paraLong(), 40);
}

// Both card clients: copies other than 1 or 2 (read as the number the text
// begins with) are refused before anything is saved, the field emptied;
// accepted copies are saved with the lists' choices and the main window's
// menus follow.
TEST_F(ConfiguracoesFiscais, CartoesConferemAsVias)
{
    // One row per card client: the factory hides the differing screen types, and the names serve
    // both as setting names in the file and, for the two fields edited here, as control names.
    const struct Cliente {
        const char* nome;
        std::function<std::unique_ptr<TelaDeConfiguracao>(BOSistema&, GravadorDeLogDeErros&, std::function<void()>)>
            criar;
        const char* instalado;
        const char* vias;
        const char* log;
    } clientes[] = {
        {"TEF",
         [](BOSistema& s, GravadorDeLogDeErros& g, std::function<void()> p) {
             return std::make_unique<ConfiguracoesTEF>(s, g, Qt::blue, std::move(p));
         },
         "Ic_TemTEF", "No_ViasTEF", "Ic_GravarLogTEF"},
        {"TecBan",
         [](BOSistema& s, GravadorDeLogDeErros& g, std::function<void()> p) {
             return std::make_unique<ConfiguracoesTecBan>(s, g, Qt::blue, std::move(p));
         },
         "Ic_TemTecBan", "No_ViasTecBan", "Ic_GravarLogTecBan"},
    };
    const Caixa viasInvalidas{QStringLiteral("Quantidade de vias inválida, digite um valor entre 1 e 2"),
                              QStringLiteral("Quantidade de vias inválida"), vbOKOnly, vbExclamation};
    // "02" is accepted as 2, while "x1" is refused because it does not begin with a number, even
    // though it contains a valid one.
    const struct {
        QString vias;
        int gravadas;  // 0: refused
    } casos[] = {{QString(), 0}, {QStringLiteral("0"), 0}, {QStringLiteral("3"), 0}, {QStringLiteral("x1"), 0},
                 {QStringLiteral("02"), 2}, {QStringLiteral("1"), 1}};
    for (const Cliente& cliente : clientes) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(cliente.nome) + " " + caso.vias.toStdString());
            // Seeded again for every case, since an accepted one leaves the client stored as 0 and
            // the next would then not open on SIM.
            gravar({{cliente.instalado, uint8_t(1)}, {cliente.vias, uint8_t(1)}, {cliente.log, int32_t(1)}});
            // Counts calls of the function handed to the screen. It is declared before the screen,
            // so the captured reference stays valid for the screen's whole life.
            int personalizacoes = 0;
            auto tela = cliente.criar(sistema, gravador, [&] { ++personalizacoes; });
            ASSERT_TRUE(tela->Load());
            tela->show();
            EXPECT_EQ(c<ComboBox>(*tela, cliente.instalado).currentText(), QStringLiteral("SIM"));
            // Here list position and stored value differ: 1 in the file is shown as SIM, and
            // choosing index 1 is saved as 0.
            c<ComboBox>(*tela, cliente.instalado).setListIndex(1);
            c<TextBox>(*tela, cliente.vias).setText(caso.vias);
            if (caso.gravadas == 0)
                caixas.esperar(viasInvalidas, vbOK);
            gravarEFechar(*tela);
            // Holds for accepted copies too, where no box was queued.
            EXPECT_EQ(caixas.pendentes(), 0u);
            EXPECT_EQ(tela->isVisible(), caso.gravadas == 0);
            EXPECT_EQ(personalizacoes, caso.gravadas == 0 ? 0 : 1);
            if (caso.gravadas == 0) {
                EXPECT_TRUE(c<TextBox>(*tela, cliente.vias).Text().isEmpty());
                // The list was moved to the choice saved as 0, so a stored 1 proves that the
                // refusal came before this field was written as well.
                EXPECT_EQ(lido(cliente.instalado).paraLong(), 1);
            } else {
                EXPECT_EQ(lido(cliente.instalado).paraLong(), 0);
                EXPECT_EQ(lido(cliente.vias).paraLong(), caso.gravadas);
            }
        }
    }
}

}  // namespace
