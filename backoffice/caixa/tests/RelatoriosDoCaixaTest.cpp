/*
 * Drives the cash shift screen by menu and keyboard against a database and checks which items its
 * report pop-up offers and which report each choice yields. A test opens the screen, loads a shift
 * with lerTurno and then calls imprimir, whose callback acts while the pop-up is up. Item
 * visibility is read from the one PopUpRelatorios instance that all screens share, so it reflects
 * whichever screen set it last. Shown reports collect in visualizador, from which titulo reads the
 * latest title.
 */
#include "TelaDeCaixaNoBanco.h"

#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "Caixa.h"
#include "CaixaQueAnota.h"
#include "Documento.h"
#include "PopUpRelatorios.h"
#include "TextBox.h"
#include "VOAtividadeEconomica.h"
#include "VOCaixa.h"
#include "../../../reports/testsupport/VisualizadorQueGuarda.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <functional>

namespace {

// Shift 4 on the screen; the report pop-up answered as a user picks in it.
class RelatoriosDoCaixaTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it is tested again
        // here before any data is written.
        if (IsSkipped())
            return;
        direitos({"FlMFecCai_A", "FlMFecCai_C"});
        empresaLida();
        // This flag is module-wide, not part of the fixture, so each test sets it afresh; one test
        // below switches it off for a while.
        ModuleVarnelo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis = true;
    }

    // A refused opening is recorded as a failure, yet the pointer is still returned, since a fatal
    // assertion cannot be used in a function that returns a value.
    Caixa* abrir()
    {
        auto* tela = new Caixa;
        EXPECT_TRUE(janela->abrir(tela));
        return tela;
    }
    // Keys go to whatever holds the focus, hence the check of the starting field. Employee 12 is
    // typed, the second Return passes the next field unchanged, then comes the sequence, and Space
    // presses the control reached last, which runs the search. A failed check leaves only this
    // helper, not the calling test.
    static void consultar(const char* sequencia = "1")
    {
        ASSERT_EQ(foco(), QStringLiteral("Cd_Funcionario"));
        digitar(QStringLiteral("12"));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        digitar(QLatin1String(sequencia));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Space);
    }
    void lerTurno(const char* item, const char* sequencia = "1")
    {
        janela->menu(item);
        consultar(sequencia);
    }
    // "Imprimir" from the Edição menu; `escolha` runs on the Caixa menu
    // while it is up (nothing: the menu is dismissed). False when no menu came.
    bool imprimir(const std::function<void(QMenu&)>& escolha = {})
    {
        bool apareceu = false;
        const auto conexao = QObject::connect(&PopUpRelatorios::instancia(), &PopUpRelatorios::submenuVaiAparecer,
                                              [&](QMenu& m) {
                                                  apareceu = true;
                                                  // The signal comes before the menu is up, so the
                                                  // choice is put off to a zero timer that fires once
                                                  // events are processed again. With the menu as
                                                  // context, the timer dies with it.
                                                  QTimer::singleShot(0, &m, [&m, escolha] {
                                                      if (escolha)
                                                          escolha(m);
                                                      // Closing also covers a callback that only looks at
                                                      // the items and triggers nothing.
                                                      m.close();
                                                  });
                                              });
        janela->menu("mnuEdicaoImprimir");
        // The slot refers to locals of this call while the pop-up instance outlives it, so the
        // connection must not remain.
        QObject::disconnect(conexao);
        // The window system gives the keyboard back to the main window.
        QApplication::setActiveWindow(janela->edicao().ActiveForm()->window());
        // True says only that the menu came up; a choice may still end without a report.
        return apareceu;
    }
    // The name is kept as a bare pointer until the menu is up, so it must outlive the print;
    // string literals do.
    static std::function<void(QMenu&)> item(const char* nome)
    {
        return [nome](QMenu&) { PopUpRelatorios::instancia().item(QLatin1String(nome))->trigger(); };
    }
    static bool visivel(const char* nome) { return PopUpRelatorios::instancia().item(QLatin1String(nome))->isVisible(); }
    // Empty when nothing was shown; otherwise the title texts on the first page of the last
    // document, joined without a separator.
    QString titulo() const
    {
        return visualizador.documentos.empty() ? QString()
                                               : visualizador.documentos.back()->paginas.value(0).textos(
                                                     QStringLiteral("Nm_Relatorio")).join(QString());
    }
    // The row always belongs to the fixture's own shift, 4, whatever shift a screen has loaded.
    void respBomba()
    {
        inserir("RespBomba", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", QString::number(turno)},
                              {"Dt_RespBomba", DialetoSql::date(hoje)}, {"Cd_Bomba", "1"}});
    }

    teste::VisualizadorQueGuarda visualizador;
};

const Mensagem consultarAntes{QStringLiteral("Antes de acessar os relatórios é necessário consultar o caixa."),
                              QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation};

// A shift not loaded, or one whose record is not the one on the screen,
// reaches no report.
TEST_F(RelatoriosDoCaixaTest, ImprimirSoComOTurnoConsultado)
{
    Caixa* tela = abrir();
    janela->menu("mnuEdicaoConsultar");
    caixas.esperar(consultarAntes, vbOK);
    EXPECT_FALSE(imprimir());

    consultar();
    ASSERT_EQ(tela->controle<TextBox>("Cd_Caixa")->Text(), QStringLiteral("4"));
    // The field still shows 4 while the record says 12, and that mismatch alone must bring the
    // refusal; with the number restored, the menu appears.
    tela->ObBOCaixa().ObVO().Cd_Caixa = 12;
    caixas.esperar(consultarAntes, vbOK);
    EXPECT_FALSE(imprimir());
    tela->ObBOCaixa().ObVO().Cd_Caixa = turno;
    EXPECT_TRUE(imprimir());
}

// The fuel items follow the company's activity at each print, "Encerrantes"
// the shift's nozzle responsibilities.
TEST_F(RelatoriosDoCaixaTest, ItensPelaAtividadeEPelosBicos)
{
    abrir();
    lerTurno("mnuEdicaoConsultar");
    for (const bool combustivel : {false, true}) {
        SCOPED_TRACE(combustivel);
        ModuleVarnelo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis = combustivel;
        ASSERT_TRUE(imprimir());
        for (const char* n : {"mnuCaixaAbastecimentosBaixados", "mnuCaixaAbastecimentosPendentes",
                              "mnuCaixaCombustiveisVendidoSintetico"})
            EXPECT_EQ(visivel(n), combustivel) << n;
        // Unlike its near namesake in the list above, this item stays visible with or without fuel
        // sales.
        EXPECT_TRUE(visivel("mnuCaixaCombustiveisVendidoSinteticoAgrupadoPorCombustivel"));
        EXPECT_FALSE(visivel("mnuCaixaEncerrantes"));
    }
    // The row is added after the shift was read, so the shift is cancelled and queried again for
    // the item to appear.
    respBomba();
    janela->menu("mnuEdicaoCancelar");
    lerTurno("mnuEdicaoConsultar");
    EXPECT_TRUE(visivel("mnuCaixaEncerrantes")) << "set after the query";
    ASSERT_TRUE(imprimir(item("mnuCaixaEncerrantes")));
    EXPECT_EQ(titulo(), QStringLiteral("BICOS ASSUMIDOS NO CAIXA:4"));
}

// With two screens, each one's pop-up offers "Encerrantes" by its own shift.
TEST_F(RelatoriosDoCaixaTest, EncerrantesDeCadaJanela)
{
    // A second shift, number 5 with sequence 2, has no nozzle row, while shift 4 gets one.
    caixa(5, 2, hoje);
    respBomba();
    abrir();
    lerTurno("mnuEdicaoConsultar", "1");
    // Taken before the second screen opens, because that one then becomes the active form.
    QMdiSubWindow* primeira = janela->edicao().ActiveForm() ? qobject_cast<QMdiSubWindow*>(
                                                                  janela->edicao().ActiveForm()->parentWidget())
                                                            : nullptr;
    ASSERT_TRUE(primeira);
    abrir();
    lerTurno("mnuEdicaoConsultar", "2");
    EXPECT_FALSE(visivel("mnuCaixaEncerrantes"));
    primeira->mdiArea()->setActiveSubWindow(primeira);
    QCoreApplication::processEvents();
    bool encerrantes = false;
    // Visibility is read inside the callback, while the pop-up is up for the first screen again;
    // the line before the switch saw the second screen's state.
    ASSERT_TRUE(imprimir([&](QMenu&) { encerrantes = visivel("mnuCaixaEncerrantes"); }));
    EXPECT_TRUE(encerrantes);
}

// Each item shows its report, titled for the shift; two reports by the
// same name of their submenu are two reports.
TEST_F(RelatoriosDoCaixaTest, CadaItemMostraSeuRelatorio)
{
    // The blank at the end of some titles is part of the text compared.
    const std::pair<const char*, const char*> itens[] = {
        {"mnuCaixaProdutosVendidos", "PRODUTOS VENDIDOS CAIXA:4 (SINTÉTICO) "},
        {"mnuCaixaVendaACreditoAnalitico", "VENDAS A CRÉDITO CAIXA:4 (ANALÍTICO) "},
        {"mnuCaixaRecebimentoComMaisQueUmItemVendido",
         "RELATÓRIO DOS RECEBIMENTOS COM DOIS OU MAIS RECEBIMENTOS (AUDITORIA)"},
        {"mnuCaixaRecebimentoChequesRecebidosComRestricoes",
         "CHEQUES RECEBIDOS COM RESTRIÇÕES (AUDITORIA) - FUNCIONÁRIO:12 EM:05/03/2024 SEQ:1"},
        {"mnuCaixaAbastecimentosBaixados", "ABASTECIMENTOS BAIXADOS"},
    };
    abrir();
    lerTurno("mnuEdicaoConsultar");
    for (const auto& [nome, esperado] : itens) {
        SCOPED_TRACE(nome);
        // Documents pile up over the loop, so the count must grow by exactly one; otherwise an
        // item showing nothing could be judged by the previous title.
        const size_t antes = visualizador.documentos.size();
        ASSERT_TRUE(imprimir(item(nome)));
        ASSERT_EQ(visualizador.documentos.size(), antes + 1);
        EXPECT_EQ(titulo(), QString::fromUtf8(esperado));
    }
}

// While altering, uncovered coupons are offered their difference receipts
// and no report is shown; the next choice shows it. A query never asks.
TEST_F(RelatoriosDoCaixaTest, RecebimentosConferidosAntesDoRelatorio)
{
    cupom(7, 21, "50");
    abrir();
    lerTurno("mnuEdicaoAlterar");
    const Mensagem pergunta{
        QStringLiteral("Encontrado divergência nos recebimentos do cupom:000.007 emitido em:05/03/2024 no ECF:1. Valor "
                       "total do cupom:50,00 não foi lançado nenhum recebimento.\r\r Deseja corrigir o problema? "
                       "Respondendo 'Sim' será gerado um recebimento da diferença."),
        QStringLiteral("Erro no caixa"), vbYesNo, vbQuestion, vbDefaultButton2};
    caixas.esperar(pergunta, vbNo);
    ASSERT_TRUE(imprimir(item("mnuCaixaRecebimentosAnaliticoAgrupadoPorCupom")));
    EXPECT_TRUE(visualizador.documentos.empty());
    EXPECT_EQ(contar(QStringLiteral("Recebimento")), 0);

    // Coupon 7 totals 50 with nothing received, so Yes creates a receipt of 50 - 0 = 50, and the
    // sum below must be 50.
    caixas.esperar(pergunta, vbYes);
    ASSERT_TRUE(imprimir(item("mnuCaixaRecebimentosAnaliticoAgrupadoPorCupom")));
    EXPECT_TRUE(visualizador.documentos.empty());
    EXPECT_EQ(ler(QStringLiteral("SELECT SUM(Vl_Recebimento) AS v FROM Recebimento WHERE Cd_Caixa = 4")).paraCurrency(),
              Currency::deInteiro(50));

    // No question is expected now, as the coupon is covered.
    ASSERT_TRUE(imprimir(item("mnuCaixaRecebimentosAnaliticoAgrupadoPorCupom")));
    EXPECT_EQ(titulo(), QStringLiteral("RECEBIMENTOS AGRUPADOS POR CUPOM - CAIXA:4"));

    janela->menu("mnuEdicaoCancelar");
    // Coupon 8 is left uncovered on purpose, so that the query has a divergence it could ask
    // about.
    cupom(8, 21, "20");
    lerTurno("mnuEdicaoConsultar");
    ASSERT_TRUE(imprimir(item("mnuCaixaRecebimentosSintetico")));
    EXPECT_EQ(titulo(), QStringLiteral("RECEBIMENTOS CAIXA:4 (SINTÉTICO) "));
}

// The summary's work table is built anew at each choice.
TEST_F(RelatoriosDoCaixaTest, ResumoRefazATabelaACadaVez)
{
    cupom(7, 21, "50");
    recebimento(1, "50", 7);
    abrir();
    lerTurno("mnuEdicaoConsultar");
    ASSERT_TRUE(imprimir(item("mnuResumoCaixa")));
    const int linhas = contar(QStringLiteral("TempRelCaixa14"));
    EXPECT_GT(linhas, 0);
    EXPECT_EQ(titulo(), QStringLiteral("RESUMO CAIXA:4"));
    // The table stays but is emptied, so an equal count afterwards can only come from rows written
    // by the second choice.
    executar(QStringLiteral("DELETE FROM TempRelCaixa14"));
    ASSERT_TRUE(imprimir(item("mnuResumoCaixa")));
    EXPECT_EQ(contar(QStringLiteral("TempRelCaixa14")), linhas);
    EXPECT_EQ(visualizador.documentos.size(), 2u);
}

// A failing report: one box, one record in the day's log, the screen as it was.
TEST_F(RelatoriosDoCaixaTest, FalhaNoRelatorioUmaCaixaUmRegistro)
{
    Caixa* tela = abrir();
    lerTurno("mnuEdicaoConsultar");
    // Dropped after the shift is loaded, so that the failure falls on the report and not on the
    // search.
    executar(QStringLiteral("DROP TABLE Abastecimento"));
    teste::CaixaQueAnota anotadas;
    ASSERT_TRUE(imprimir(item("mnuCaixaAbastecimentosBaixados")));
    // Comparing with a list of one title also proves that a single box was shown.
    EXPECT_EQ(anotadas.titulos, QStringList{ModuleVarnelo::TituloAplicacao});
    EXPECT_TRUE(visualizador.documentos.empty());
    EXPECT_EQ(logDoDia().count(QStringLiteral(", Caixa.CaixaAbastecimentosBaixados")), 1) << logDoDia().toStdString();
    EXPECT_EQ(tela->controle<TextBox>("Cd_Caixa")->Text(), QStringLiteral("4"));
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 3);
}

}  // namespace
