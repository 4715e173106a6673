/*
 * Walks the export menu by the captions a user reads, then triggers each leaf it finds on a screen
 * that records the calls made to it. The caption path proves where an item sits, its object name
 * which control it is, and the recorded call what it runs. The second test chooses an item while
 * the screen publishes no member and leaves the checks on the report to escolherSemOMembro.
 */
#include "PopUpExportacao.h"
#include "TelaDeTeste.h"

#include <QAction>
#include <QMenu>

namespace {

class Exportacao : public EdicaoNaJanela {
protected:
    // The action reached from the holder's root by these captions.
    static QAction* pelosCaptions(const QStringList& caminho)
    {
        // The root is taken as the Qt parent of a submenu that hangs directly from it.
        auto* menu = qobject_cast<QMenu*>(PopUpExportacao::instancia().submenu(QStringLiteral("mnuGrupoProduto"))->parent());
        QAction* achada = nullptr;
        for (const QString& caption : caminho) {
            // Cleared at each level, or a caption missing here would return the match of the level
            // above.
            achada = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == caption)
                    achada = a;
            if (!achada)
                return nullptr;
            // A leaf has no menu to go down into, so it must be the last caption of its path.
            if (achada->menu())
                menu = achada->menu();
        }
        return achada;
    }
};

// Each item, reached by its captions from the root, is its control and calls
// its member on the active screen.
TEST_F(Exportacao, CadaItemChamaOSeuMembro)
{
    struct Caso {
        QStringList caminho;
        const char* controle;
        const char* membro;
    };
    const Caso casos[] = {
        {{"Conta A Receber", "Formato Csv", "Cupom Fiscal por placa (Sintético)"},
         "mnuContaAReceberFormatoCsvPorPlacaSintetico", "ExportarContaAReceberFormatoCsvLayOut2"},
        {{"Conta A Receber", "Formato Csv", "Cupom Fiscal por placa (Analítico)"},
         "mnuContaAReceberFormatoCsvPorPlacaAnalitico", "ExportarContaAReceberFormatoCsvLayOut1"},
        {{"Conta A Receber", "Formato Txt", "Cupom Fiscal por placa (Sintético)"}, "mnuContaAReceberFormatoTxtLayOut1",
         "ExportarContaAReceberFormatoTxtLayOut1"},
        {{"Grupo de Produto", "Arquivo Excel para Inventário de Estoque"},
         "mnuGrupoProdutoArquivoExcelParaInventarioEstoque", "ExportarArquivoExcelParaInventarioEstoque"},
    };
    QStringList membros;
    for (const Caso& c : casos)
        membros << QLatin1String(c.membro);
    // One screen publishes all four members, so an item wired to another's member shows up as a
    // wrong name in chamados.
    TelaQuePublica& tela = abrirQuePublica(membros);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        QAction* acao = pelosCaptions(c.caminho);
        ASSERT_NE(acao, nullptr);
        EXPECT_EQ(acao->objectName(), QLatin1String(c.controle));
        tela.chamados.clear();
        acao->trigger();
        EXPECT_EQ(tela.chamados, QStringList{QLatin1String(c.membro)});
    }
    EXPECT_EQ(PopUpExportacao::instancia().objectName(), QStringLiteral("PopUpExportacao"));
}

// A screen without the item's member: 438 reported once, naming the export
// holder and the item's handler.
TEST_F(Exportacao, TelaSemOMembroRelataPeloHolderDeExportacao)
{
    abrirQuePublica({});
    escolherSemOMembro(PopUpExportacao::instancia(), "mnuGrupoProdutoArquivoExcelParaInventarioEstoque");
}

}  // namespace
