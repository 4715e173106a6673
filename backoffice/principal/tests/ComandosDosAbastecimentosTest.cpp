#include "../../fechamento/tests/LivroNaRetaguarda.h"
#include "ComandosNaPrincipal.h"

#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "Documento.h"

namespace {

// The fuel-book day of 01/03/2024 behind the main window: GASOLINA COMUM
// dispensed at 07:00 and 08:00, OLEO DIESEL at 09:00 and 10:00, and one
// more litre of GASOLINA COMUM at 23:30.
class ComandosDosAbastecimentosTest : public ComandosNaPrincipal<LivroNaRetaguarda> {
protected:
    void SetUp() override
    {
        ComandosNaPrincipal<LivroNaRetaguarda>::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                                "Dt_Termino, Qt_Litros, Vl_Preco, Vl_Total, Ic_Afericao, No_Contador) "
                                "VALUES (1, 99, '10', '2024-03-01 23:30:00', 1, 5, 5, 0, 99)"));
    }

    teste::VisualizadorQueGuarda visualizador;
};

// Each entry with a period: its report over the whole days typed, the last
// day to 23:59:59.
TEST_F(ComandosDosAbastecimentosTest, PorPeriodoAgrupadoPorDiaEPorProduto)
{
    const struct {
        const char* entrada;
        const char* titulo;
        QStringList produtos;
    } casos[] = {
        {"mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia", "ABASTECIMENTOS AGRUPADOS POR DIA - PERÍODO:01/03/2024 A 01/03/2024",
         {"GASOLINA COMUM", "OLEO DIESEL"}},
        {"mnuRelAdmRecebimentoPorPeriodoAgrupadoPorProduto",
         "ABASTECIMENTOS AGRUPADOS POR PRODUTO - PERÍODO:01/03/2024 A 01/03/2024", {"GASOLINA COMUM", "OLEO DIESEL"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        visualizador.documentos.clear();
        escolher(c.entrada, QStringLiteral("PeriodoDiaMesAno"), periodoDigitado("01032024", "01032024"));
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        const Pagina& p = visualizador.documentos.front()->paginas.front();
        EXPECT_EQ(p.textos("Nm_Relatorio"), QStringList{QString::fromUtf8(c.titulo)});
        EXPECT_EQ(p.textos("Nm_Produto"), c.produtos);
        // 300 l of each, and the litre of 23:30
        EXPECT_EQ(p.textos("TotalLitros"), QStringList{"601,0"});
    }
}

// The time window asked after the period: the fuellings of its hours; its
// cancel says so, the period's cancel says nothing.
TEST_F(ComandosDosAbastecimentosTest, PorPeriodoEIntervaloDeHorario)
{
    const char* entrada = "mnuRelAdmRecebimentoPorPeriodoEIntervaloDeHorario";
    responder(QStringLiteral("PeriodoDiaMesAno"), periodoDigitado("01032024", "01032024"));
    responder(QStringLiteral("PeriodoHoraMinutoSegundo"), [] {
        digitarData(QStringLiteral("080000"));
        proximo();
        digitarData(QStringLiteral("093000"));
        alt(Qt::Key_O);
    });
    escolher(entrada);
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    const Pagina& p = visualizador.documentos.front()->paginas.front();
    EXPECT_EQ(p.textos("Nm_Relatorio"),
              QStringList{"ABASTECIMENTOS - PERÍODO:01/03/2024 A 01/03/2024 - HORÁRIO:08:00:00 A 09:30:00"});
    EXPECT_EQ(p.textos("Nm_Produto"), (QStringList{"GASOLINA COMUM", "OLEO DIESEL"}));
    EXPECT_EQ(p.textos("TotalLitros"), QStringList{"300,0"});

    escolher(entrada, QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_C); });
    caixas.esperar(informacao(QStringLiteral("Relatório Cancelado pelo usuário"), QStringLiteral("Cancelado")), vbOK);
    responder(QStringLiteral("PeriodoDiaMesAno"), periodoDigitado("01032024", "01032024"));
    responder(QStringLiteral("PeriodoHoraMinutoSegundo"), [] { alt(Qt::Key_C); });
    escolher(entrada);
    EXPECT_EQ(visualizador.documentos.size(), 1u);
}

// A cancelled period says so and shows nothing.
TEST_F(ComandosDosAbastecimentosTest, PeriodoCanceladoAvisa)
{
    caixas.esperar(informacao(QStringLiteral("Relatório Cancelado pelo usuário"), QStringLiteral("Cancelado")), vbOK);
    escolher("mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_C); });
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
