#include "DigitacaoNoFoco.h"
#include "PopUpRelatorios.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "cihGerenciamentoFormulario.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

class PopUp : public EdicaoNaJanela {};

// The screen pops its submenu at its top-left corner; the item chosen calls
// the screen's member of its name.
TEST_F(PopUp, ItemEscolhidoChamaOMembroDaTelaAtiva)
{
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = true;
    TelaDeTeste& tela = abrir(d);
    PopUpRelatorios& holder = PopUpRelatorios::instancia();
    ASSERT_NE(holder.submenu(QStringLiteral("mnuMapaResumoECF")), nullptr);
    EXPECT_EQ(holder.submenu(QStringLiteral("mnuMapaResumoECF"))->title(), QStringLiteral("Mapa Resumo ECF"));
    QPoint onde;
    const auto conexao = QObject::connect(&holder, &PopUpRelatorios::submenuVaiAparecer, [&](QMenu& menu) {
        QTimer::singleShot(0, &menu, [&menu, &onde, &holder] {
            onde = menu.pos();
            holder.item(QStringLiteral("mnuMapaResumoECFFormulario"))->trigger();
            menu.close();
        });
    });
    holder.mostrar(QStringLiteral("mnuMapaResumoECF"), tela);
    QObject::disconnect(conexao);
    EXPECT_EQ(tela.concluidas, 1) << "ImprimeFormulario ran";
    EXPECT_EQ(onde, tela.mapToGlobal(QPoint(0, 0)));
}

// On a screen without the item's member: one report of 438 naming the
// item's handler, and the screen as it was.
TEST_F(PopUp, TelaSemOMembroRelataUmaVez)
{
    class SemRelatorios : public EditingScreen {
    public:
        SemRelatorios()
        {
            setObjectName(QStringLiteral("SemRelatorios"));
            construirControles({{"Nm_Registro", TipoControle::TextBox, {}, 1}});
        }
    };
    auto* tela = new SemRelatorios;
    QMdiSubWindow* sub = area->addSubWindow(tela);
    sub->show();
    area->setActiveSubWindow(sub);
    TextBox& nome = *tela->controle<TextBox>("Nm_Registro");
    QTest::mouseClick(&nome, Qt::LeftButton, {}, QPoint(4, 4));
    teste::DigitacaoNoFoco::digitar(QStringLiteral("FICA"));
    ASSERT_EQ(nome.Text(), QStringLiteral("FICA"));
    caixa.esperar(Caixa{QStringLiteral("Object doesn't support this property or method"), QStringLiteral("Vexo - Retaguarda"),
                        vbOKOnly, vbCritical},
                  vbOK);
    PopUpRelatorios::instancia().item(QStringLiteral("mnuMapaResumoECFFormulario"))->trigger();
    const QByteArray log = logDeHoje();
    EXPECT_EQ(log.count("Erro...............:438"), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(", PopUpRelatorios.mnuMapaResumoECFFormulario_Click\r\n")) << log.toStdString();
    EXPECT_EQ(tela->controle<TextBox>("Nm_Registro")->Text(), QStringLiteral("FICA"));
    EXPECT_EQ(area->currentSubWindow(), sub);
}

// A holder of the test's own, on the shared item command: its items name it
// in their source, and its submenu pops at the place asked in twips.
class PopUpDeTeste : public PopUpHolder {
public:
    PopUpDeTeste() : PopUpHolder(QStringLiteral("PopUpDeTeste"), itens) {}

private:
    static constexpr ItemDoPopUp itens[] = {
        {nullptr, "mnuTeste", "Teste", nullptr},
        {"mnuTeste", "mnuTesteImprimir", "Imprimir", "ImprimeFormulario"},
        {"mnuTeste", "mnuTesteAusente", "Ausente", "MembroAusente"},
    };
};

TEST_F(PopUp, OutroHolderPopaNoLugarEmTwipsEChamaOMembro)
{
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = true;
    TelaDeTeste& tela = abrir(d);
    PopUpDeTeste holder;
    QPoint onde;
    QObject::connect(&holder, &PopUpHolder::submenuVaiAparecer, [&](QMenu& menu) {
        QTimer::singleShot(0, &menu, [&menu, &onde, &holder] {
            onde = menu.pos();
            holder.item(QStringLiteral("mnuTesteImprimir"))->trigger();
            menu.close();
        });
    });
    holder.mostrar(QStringLiteral("mnuTeste"), tela, QPoint(1100, 300));
    EXPECT_EQ(tela.concluidas, 1);
    EXPECT_EQ(onde, tela.mapToGlobal(QPoint(73, 20)));
}

TEST_F(PopUp, OutroHolderSeNomeiaNaFonteDoErro)
{
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = true;
    abrir(d);
    PopUpDeTeste holder;
    caixa.esperar(Caixa{QStringLiteral("Object doesn't support this property or method"), QStringLiteral("Vexo - Retaguarda"),
                        vbOKOnly, vbCritical},
                  vbOK);
    holder.item(QStringLiteral("mnuTesteAusente"))->trigger();
    const QByteArray log = logDeHoje();
    EXPECT_EQ(log.count("Erro...............:438"), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(", PopUpDeTeste.mnuTesteAusente_Click\r\n")) << log.toStdString();
    EXPECT_FALSE(log.contains("PopUpRelatorios")) << log.toStdString();
}

}  // namespace
