#include "PrincipalNoBanco.h"

#include "ConteudoDeArquivo.h"
#include "ExecutorModalRoteirizado.h"
#include "GravadorDeLogDeErros.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using teste::ExecutorModalRoteirizado;
using JanelasDoCaixaTest = PrincipalNoBanco;

// The price query and the packaging transfer open as child windows,
// maximised; choosing the entry again brings the same window back.
TEST_F(JanelasDoCaixaTest, ConsultaDePrecoETransferenciaUmaJanelaCada)
{
    janela->Load();
    for (const auto& [entrada, formulario] : {std::pair{"mnuConsultarPrecoCodigoBarras", "ConsultaPreco"},
                                              std::pair{"mnuTransferirEmbalagem", "ItemTransfEmbalagem"}}) {
        SCOPED_TRACE(entrada);
        acao(entrada).trigger();
        acao(entrada).trigger();
        int achadas = 0;
        for (QMdiSubWindow* s : janela->Frame().subWindowList())
            if (s->widget()->objectName() == QLatin1String(formulario)) {
                ++achadas;
                EXPECT_TRUE(s->isMaximized());
            }
        EXPECT_EQ(achadas, 1);
    }
}

// The cash windows run modally with the sale screen's station, once its
// identity check passed; none opens when the sale screen cannot load or the
// check refuses. The screen's refusal to load is logged under the command,
// not shown a second time.
TEST_F(JanelasDoCaixaTest, SangriaESuprimentoModaisAposAConferencia)
{
    janela->Load();
    ExecutorModalRoteirizado executor;
    // Without a station of its own the sale screen's is taken: with no
    // printer registered that screen says why it closes, and no cash window opens.
    caixas.esperar({QStringLiteral("Registro nao encontrado(ECF)"), Vexo::TituloAplicacao, vbOKOnly, vbCritical},
                   vbOK);
    acao("mnuSangrarCaixa").trigger();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(caixas.mostradas().size(), 1u);
    const QString log = QString::fromLatin1(teste::conteudo(Vexo::gravador().ArquivoDoDia()));
    EXPECT_TRUE(log.contains(QStringLiteral("364")) && log.contains(QStringLiteral(", Principal.mnuSangrarCaixa_Click")))
        << log.toStdString();
    bool conferida = false;
    int conferencias = 0;
    janela->setEstacaoDoCaixa([&] {
        return EstacaoDoCaixa::doPrograma(nullptr, [&] {
            ++conferencias;
            return conferida;
        });
    });
    acao("mnuSangrarCaixa").trigger();
    EXPECT_EQ(conferencias, 1);
    conferida = true;
    const auto fechar = [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click(); };
    executor.esperar(QStringLiteral("Sangria"), fechar);
    executor.esperar(QStringLiteral("Suprimento"), fechar);
    acao("mnuSangrarCaixa").trigger();
    acao("mnuSuprirCaixa").trigger();
    EXPECT_EQ(executor.executados(), (QStringList{QStringLiteral("Sangria"), QStringLiteral("Suprimento")}));
    EXPECT_EQ(conferencias, 3);
}

}  // namespace
