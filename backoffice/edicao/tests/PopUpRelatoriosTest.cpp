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

}  // namespace
