/*
 * Runs the price-list and sales-by-class entries of the main window's menu and checks the reports
 * they bring up. The fixture adds a small set of rows on top of its base, escolher runs an entry
 * by name, and the viewer member collects the documents shown, so a test reads titles and control
 * texts from the latest one. Message boxes a command will raise are queued before the entry is
 * run. One test goes through real key presses instead, which needs the window loaded, shown and
 * active beforehand.
 */
#include "../../fechamento/tests/LivroNaRetaguarda.h"
#include "ComandosNaPrincipal.h"

#include "CaminhoNoMenu.h"

#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "ComboBox.h"
#include "Documento.h"
#include "ModuleVarnelo.h"

namespace {

// Behind the main window: group 901 "GRUPO TESTE" and nature 901
// "NATUREZA TESTE"; company 1's product 901 "PRODUTO TESTE" and service 902
// "SERVICO TESTE", both in them; a coupon of 02/03/2024 selling one of each.
class ComandosDasListasTest : public ComandosNaPrincipal<LivroNaRetaguarda> {
protected:
    // The rows go in parents first: group and nature, the products that name them, the coupon,
    // then its items, so that no row refers to one not yet there.
    void SetUp() override
    {
        ComandosNaPrincipal<LivroNaRetaguarda>::SetUp();
        // A skip raised in the base SetUp ends that method only, so without this return the
        // inserts would still run.
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (901, 'GRUPO TESTE')"));
        executar(QStringLiteral("INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza) VALUES (901, 'NATUREZA TESTE')"));
        // Both items are active, cost 10 and belong to group and nature 901; code, name and
        // No_Tipo are what tells them apart. The three texts go to one arg call, which fills the
        // markers in a single pass.
        for (const auto& [codigo, nome, tipo] : {std::tuple{901, "PRODUTO TESTE", 1}, std::tuple{902, "SERVICO TESTE", 2}})
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto,"
                                    " Cd_Natureza, No_Tipo, Ic_Ativo, Fl_VendBomba, Vl_Preco) VALUES (1, %1, '%2', 901,"
                                    " 901, %3, 1, 0, 10)")
                         .arg(QString::number(codigo), QLatin1String(nome), QString::number(tipo)));
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao,"
                                " Dt_Movimento) VALUES (1, 9, 901, '2024-03-02 00:00:00', '2024-03-02 00:00:00')"));
        // The product's code serves as item number too, through the repeated %1, so the two items
        // differ in number. Each is 1 unit at 10, which gives 20 for the shared group and nature.
        for (const int produto : {901, 902})
            executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal,"
                                    " Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, No_SitTributaria)"
                                    " VALUES (1, 9, 901, '2024-03-02 00:00:00', %1, %1, 1, 10, '000')")
                         .arg(produto));
    }

    // The texts of one control over the last report's pages.
    QStringList doControle(const char* controle) const
    {
        // Calling back() needs at least one document, so callers assert the size of the list
        // first. A text printed on several pages comes back once for each page, in page order.
        QStringList t;
        for (const Pagina& p : visualizador.documentos.back()->paginas)
            t << p.textos(QLatin1String(controle));
        return t;
    }

    teste::VisualizadorQueGuarda visualizador;
};

// The price lists ask nothing: the company's active items, the services
// alone in the second.
TEST_F(ComandosDasListasTest, ListasDePrecos)
{
    escolher("mnuRelAdmPrecos");
    // Fatal on purpose: the lines below read the last document, which is undefined on an empty
    // list.
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_EQ(visualizador.documentos.back()->paginas.front().textos("Nm_Relatorio"),
              QStringList{"RELAÇÃO DE PRODUTOS COM PREÇO"});
    EXPECT_TRUE(doControle("Nm_Produto").contains(QStringLiteral("PRODUTO TESTE")));
    EXPECT_TRUE(doControle("Nm_Produto").contains(QStringLiteral("SERVICO TESTE")));
    escolher("mnuRelAdmPrecosServicos");
    // The list is not cleared between the two entries, so the second report makes it 2 and becomes
    // the last one.
    ASSERT_EQ(visualizador.documentos.size(), 2u);
    EXPECT_EQ(visualizador.documentos.back()->paginas.front().textos("Nm_Relatorio"),
              QStringList{"RELAÇÃO DE SERVIÇOS"});
    // Compares the whole list where the first report used contains, so it also proves that PRODUTO
    // TESTE is left out.
    EXPECT_EQ(doControle("Nm_Produto"), QStringList{"SERVICO TESTE"});
}

// The shown price entry reached by the keys: Alt+R, down to "Preços", into
// it and Enter on "Produtos e Serviços".
TEST_F(ComandosDasListasTest, PrecosPeloTeclado)
{
    // A false from either query stops the test here instead of later, at a menu that cannot be
    // followed.
    ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria());
    ASSERT_TRUE(ModuleVarnelo::ConsultarAtividadeEconomica());
    janela->MDIForm_Load();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    // Keys go to the focused widget of the active window. Without this wait Alt+R could be sent
    // before the window system has activated it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    janela->seletorDeEmpresa().setFocus();
    teste::DigitacaoNoFoco::teclar(Qt::Key_R, Qt::AltModifier);
    // Null when no popup opened or when the popup is not a menu; the assertion that follows covers
    // both.
    auto* relatorio = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(relatorio, nullptr);
    ASSERT_EQ(relatorio->objectName(), QStringLiteral("mnuRelatorio"));
    QMenu* precos = teste::percorrerMenu(*relatorio, *janela->menuBar(), {"mnuRelPrecos", "mnuRelAdmPrecos"});
    ASSERT_NE(precos, nullptr);
    QTest::keyClick(precos, Qt::Key_Return);
    // The report need not be there when the key press returns, so the list is polled for up to 2
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !visualizador.documentos.empty(); }, 2000));
    EXPECT_EQ(visualizador.documentos.back()->paginas.front().textos("Nm_Relatorio"),
              QStringList{"RELAÇÃO DE PRODUTOS COM PREÇO"});
}

// The hidden sales entries, run through their actions: the period typed
// reaches the member as whole days; a reversed period as entered; the
// cancel says so and shows nothing.
TEST_F(ComandosDasListasTest, VendasPorClasse)
{
    // titulo is the fixed part of the heading, to which the typed period is added; classes are the
    // texts expected in the control named by controle.
    struct Caso {
        const char* entrada;
        const char* titulo;
        const char* controle;
        QStringList classes;
    };
    const Caso casos[] = {
        {"mnuContVendaPorGrupoGeral", "VENDAS POR GRUPO DE MERCADORIA - PERIODO:", "Nm_GrupoProduto",
         {"GRUPO TESTE"}},
        {"mnuContVendaPorGrupoAgrupadoDia", "VENDAS POR GRUPO DE MERCADORIA - PERIODO:", "Nm_GrupoProduto",
         {"GRUPO TESTE"}},
        {"mnuContVendaPorNaturezaGeral", "VENDAS POR NATUREZA DO PRODUTO - PERIODO:", "Nm_Natureza",
         {"NATUREZA TESTE"}},
        {"mnuContVendaPorNaturezaAgrupadoDia", "VENDAS POR NATUREZA DO PRODUTO - PERIODO:", "Nm_Natureza",
         {"NATUREZA TESTE"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        // Emptied for each entry so that the sizes count from zero: 1 after the good period, 2
        // after the reversed one, still 2 after the cancel.
        visualizador.documentos.clear();
        escolher(c.entrada, QStringLiteral("PeriodoDiaMesAno"), periodoDigitado("02032024", "02032024"));
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        EXPECT_EQ(visualizador.documentos.back()->paginas.front().textos("Nm_Relatorio"),
                  QStringList{QString::fromUtf8(c.titulo) + QStringLiteral("02/03/2024 A 02/03/2024")});
        EXPECT_EQ(doControle(c.controle), c.classes);
        // 1 x 10 for the product plus 1 x 10 for the service. Both fall in the same class on the
        // same day, so there is one total with or without grouping by day.
        EXPECT_EQ(doControle("SomaTotal"), QStringList{"20,00"});

        // The dialog warns and lets the period through.
        caixas.esperar(exclamacao(QStringLiteral("Data final nao pode ser menor que a inicial."),
                                  QStringLiteral("Erro na data")),
                       vbOK);
        // From 03/03 to 01/03 no date fits, so the coupon of 02/03 drops out: the report appears
        // with its heading and without a class line.
        escolher(c.entrada, QStringLiteral("PeriodoDiaMesAno"), periodoDigitado("03032024", "01032024"));
        ASSERT_EQ(visualizador.documentos.size(), 2u);
        EXPECT_EQ(visualizador.documentos.back()->paginas.front().textos("Nm_Relatorio"),
                  QStringList{QString::fromUtf8(c.titulo) + QStringLiteral("03/03/2024 A 01/03/2024")});
        EXPECT_EQ(doControle(c.controle), QStringList{});

        caixas.esperar(informacao(QStringLiteral("Relatório Cancelado pelo usuário"), QStringLiteral("Cancelado")), vbOK);
        escolher(c.entrada, QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_C); });
        EXPECT_EQ(visualizador.documentos.size(), 2u);
    }
}

}  // namespace
