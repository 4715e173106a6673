#include "../../fechamento/tests/LivroNaRetaguarda.h"
#include "ComandosNaPrincipal.h"

#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "Documento.h"
#include "Erro.h"
#include "JanelaAndamento.h"
#include "JanelaFormularioDialogo.h"
#include "VOEmpresaUsuaria.h"
#include "PontoDeParada.h"

#include <QLabel>

namespace {

const char* const PassoDoCalculo = "BOEstoqueSisTubulacao.CalcularESalvarEstoqueTodosSistemasDeTubulacao";

// The fuel-book day of 01/03/2024 behind the main window, days closed up to
// 29/02 and the clock on 05/03: reconciliations of pipe system 1 at the
// first and the last second of 01/03 and at the first of 02/03.
class ComandosDoEstoqueTest : public ComandosNaPrincipal<LivroNaRetaguarda> {
protected:
    void SetUp() override
    {
        ComandosNaPrincipal<LivroNaRetaguarda>::SetUp();
        if (IsSkipped())
            return;
        for (const auto& [momento, diferenca] : {std::pair{"2024-03-01 00:00:00", "1.5"},
                                                 std::pair{"2024-03-01 23:59:59", "-2"},
                                                 std::pair{"2024-03-02 00:00:00", "9"}})
            executar(QStringLiteral("INSERT INTO ConciliacaoEstoqueSisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, "
                                    "Dt_Conciliacao, Qt_Diferenca) VALUES (1, 1, '%1', %2)")
                         .arg(QLatin1String(momento), QLatin1String(diferenca)));
    }
    void TearDown() override
    {
        PontoDeParada::instalarAcao({});
        ComandosNaPrincipal<LivroNaRetaguarda>::TearDown();
    }

    // The wait windows on screen.
    static QList<JanelaFormularioDialogo*> esperasVisiveis()
    {
        QList<JanelaFormularioDialogo*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* espera = qobject_cast<JanelaFormularioDialogo*>(w); espera && espera->isVisible())
                r << espera;
        return r;
    }
    // The texts of the wait windows on screen when the calculation runs.
    void olharAsEsperasNoCalculo(QStringList& vistas, bool falhar)
    {
        PontoDeParada::instalarAcao([&vistas, falhar](const char* ponto) {
            if (QLatin1String(ponto) != QLatin1String(PassoDoCalculo))
                return;
            for (JanelaFormularioDialogo* espera : esperasVisiveis())
                for (QLabel* l : espera->findChildren<QLabel*>())
                    if (!l->text().isEmpty())
                        vistas << l->text();
            if (falhar)
                throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("falha do teste"), QStringLiteral("Teste"));
        });
    }
    int diasCalculados()
    {
        return contar(QStringLiteral("EstoqueSisTubulacao WHERE Dt_Estoque > ") + DialetoSql::date(dia(29, 2)));
    }
    const Pagina& pagina() const { return visualizador.documentos.back()->paginas.front(); }

    teste::VisualizadorQueGuarda visualizador;
};

// The stock of every day after the last closing up to today computed under
// the wait text, then today's stock by pipe system; the wait window gone.
TEST_F(ComandosDoEstoqueTest, EstoqueDeCombustiveisCalculaAteHojeEMostra)
{
    QStringList vistas;
    olharAsEsperasNoCalculo(vistas, false);
    escolher("mnuRelEstoqueCombustiveisAtual");
    EXPECT_TRUE(vistas.contains(QStringLiteral("Calculando estoque tanques"))) << vistas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(diasCalculados(), 2 * 5);
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_TRUE(pagina().textos("Nm_Relatorio").value(0).startsWith(QStringLiteral("ESTOQUE COMBUSTIVEL EM:05/03/24 ")));
    EXPECT_EQ(pagina().textos("Nm_Produto"), (QStringList{"GASOLINA COMUM", "OLEO DIESEL"}));
    EXPECT_EQ(pagina().textos("Qt_EstoqueFisico"), (QStringList{"5.900,0", "5.900,0"}));
    EXPECT_EQ(esperasVisiveis().size(), 0);
}

// A calculation that fails: its error reported, no report, the wait window
// gone and the command's connection closed.
TEST_F(ComandosDoEstoqueTest, EstoqueDeCombustiveisComFalhaNoCalculo)
{
    QStringList vistas;
    olharAsEsperasNoCalculo(vistas, true);
    caixas.esperar({QStringLiteral("falha do teste"), ModuleVarnelo::TituloAplicacao, vbOKOnly, vbCritical}, vbOK);
    escolher("mnuRelEstoqueCombustiveisAtual");
    EXPECT_TRUE(visualizador.documentos.empty());
    EXPECT_EQ(esperasVisiveis().size(), 0);
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State());
}

// The reconciliation of one day covers it to its last second; the fuel
// movement passes the day itself at both ends.
TEST_F(ComandosDoEstoqueTest, ConciliacaoEMovimentoDoPeriodoDigitado)
{
    escolher("mnuRelConciliacaoEstoquesDeCombustiveis", QStringLiteral("PeriodoDiaMesAno"),
             periodoDigitado("01032024", "01032024"));
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_EQ(pagina().textos("Nm_Relatorio"),
              QStringList{"CONCILIAÇÃO ESTOQUE COMBUSTÍVEIS - PERÍODO:01/03/2024 E 01/03/2024"});
    EXPECT_EQ(pagina().textos("Dt_Conciliacao"), (QStringList{"01/03/24 00:00:00", "01/03/24 23:59:59"}));

    escolher("mnuRelEstoqueCombustiveisPeriodo", QStringLiteral("PeriodoDiaMesAno"),
             periodoDigitado("29022024", "29022024"));
    ASSERT_EQ(visualizador.documentos.size(), 2u);
    EXPECT_EQ(pagina().textos("Nm_Relatorio"), QStringList{"ESTOQUE TANQUES ENTRE:29/02/2024 E 29/02/2024"});
    EXPECT_EQ(pagina().textos("Qt_Estoque"), (QStringList{"6.200,0", "6.200,0"}));
}

// The stock at a day: the company read again before the day is asked (so
// also when it is cancelled), the day preset to today; the stock of the
// typed day shown and its progress window gone.
TEST_F(ComandosDoEstoqueTest, EstoqueNoDiaReleAEmpresaEPedeODia)
{
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(dia(1))));
    const auto hojeProposto = [](QDialog& d) {
        EXPECT_EQ(d.findChild<DTPicker*>(QStringLiteral("Dt_Referencia"))->Value().date(), QDate(2024, 3, 5));
    };
    caixas.esperar(informacao(QStringLiteral("Relatório Cancelado pelo usuário"), QStringLiteral("Cancelado")), vbOK);
    escolher("mnuRelatorioContEstPositivoENegativo", QStringLiteral("DiaMesAno"), [] { alt(Qt::Key_C); },
             hojeProposto);
    EXPECT_EQ(ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Dt_UltimoFechamento.date(), QDate(2024, 3, 1));
    EXPECT_TRUE(visualizador.documentos.empty());

    escolher("mnuRelatorioContEstPositivoENegativo", QStringLiteral("DiaMesAno"), [] {
        digitarData(QStringLiteral("01032024"));
        alt(Qt::Key_O);
    });
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<JanelaAndamento*>(w) && w->isVisible());
}

// Each period dialog cancelled says so and shows nothing.
TEST_F(ComandosDoEstoqueTest, PeriodoCanceladoAvisa)
{
    for (const char* entrada : {"mnuRelConciliacaoEstoquesDeCombustiveis", "mnuRelEstoqueCombustiveisPeriodo"}) {
        SCOPED_TRACE(entrada);
        caixas.esperar(informacao(QStringLiteral("Relatório Cancelado pelo usuário"), QStringLiteral("Cancelado")),
                       vbOK);
        escolher(entrada, QStringLiteral("PeriodoDiaMesAno"), [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Escape); });
    }
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
