/*
 * Exercises the pump automation settings row and the monthly fuel sales map against the database
 * that BancoDoNegocio provides. The settings tests plant or change the AutomacaoBomba row with
 * plain SQL, act through BOAutomacaoBomba and read columns back with SQL, so memory and table are
 * checked apart. The map tests seed sales, have BOEmpresaUsuaria build the workbook and look into
 * the copy kept by a recording AplicacaoPlanilha, which has to be installed before the map is
 * generated.
 */
#include "BancoDoNegocio.h"

#include "../../../dataaccess/tests/db/VendasDeCombustivel.h"
#include "../ValidacaoEsperada.h"
#include "AplicacaoPlanilha.h"
#include "BOAutomacaoBomba.h"
#include "BOEmpresaUsuaria.h"
#include "Data.h"
#include "PastaDeTrabalho.h"
#include "VariavelDeAmbiente.h"

#include <QFile>

#include <optional>

namespace {

using teste::erroDe;

// The row belongs to company 1, and a test passes as this machine or another one by the manager's
// name it puts in the row or in ObVO.
class AutomacaoBombaTest : public BancoDoNegocio {
protected:
    // Stores port 3, which the object reads back as Com3, and leaves the unlisted columns to the
    // table. The name goes between SQL quotes as it is, so it must hold no apostrophe.
    void gravarLinha(const char* computador, int modelo)
    {
        executar(QStringLiteral("INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, Cd_ModeloAutomacaoBombas, "
                                "No_PortaAutomacao, Nm_ComputadorAutomacao, "
                                "Ic_GerarAbastecimentoDasDiferencasDeEncerrante) VALUES (1, %1, 3, '%2', 0)")
                     .arg(modelo)
                     .arg(QLatin1String(computador)));
    }

    // Pins the machine name, so the comparisons with CAIXA1 give the same result on whatever host
    // runs the tests.
    teste::VariavelDeAmbiente computador{"COMPUTERNAME", QStringLiteral("CAIXA1")};
};

// A missing row raises RegistroNaoEncontrado with either flag; the flag decides whether ObVO goes
// back to its defaults before the error leaves.
TEST_F(AutomacaoBombaTest, ConsultarComESemRestaurarOPadrao)
{
    BOAutomacaoBomba automacao;
    automacao.setObBOSistema(&sistema);
    automacao.ObVO().Cd_PessoaUsuaria = 1;
    // Com4 differs from the default Com1, so a kept value and a restored one can be told apart.
    automacao.ObVO().No_PortaAutomacao = Com4;
    const Erro semLinha = erroDe([&] { automacao.Consultar(false); });
    EXPECT_EQ(semLinha.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(automacao.ObVO().No_PortaAutomacao, Com4);  // kept without the flag
    EXPECT_EQ(erroDe([&] { automacao.Consultar(true); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(automacao.ObVO().No_PortaAutomacao, Com1);
    // The reset clears the key as well, which is why company 1 is set again before the next query.
    EXPECT_EQ(automacao.ObVO().Cd_PessoaUsuaria, 0);

    gravarLinha("caixa1", 2);
    automacao.ObVO().Cd_PessoaUsuaria = 1;
    automacao.Consultar(true);
    EXPECT_EQ(automacao.ObVO().Cd_ModeloAutomacaoBombas, 2);
    EXPECT_EQ(automacao.ObVO().No_PortaAutomacao, Com3);
    EXPECT_FALSE(automacao.ObVO().Ic_GerarAbastecimentoDasDiferencasDeEncerrante);
    // This computer in other letters may write; the stored name stays as it is.
    automacao.Salvar();
    EXPECT_EQ(automacao.ObVO().Nm_ComputadorAutomacao, QStringLiteral("caixa1"));
}

// Validation collects both messages in one pass, company first and then the computer.
TEST_F(AutomacaoBombaTest, SoOComputadorGerenciadorGrava)
{
    BOAutomacaoBomba automacao;
    automacao.setObBOSistema(&sistema);
    automacao.ObVO().Nm_ComputadorAutomacao = QStringLiteral("PISTA");
    teste::esperarValidacao(
        automacao, "BOAutomacaoBomba", teste::Alteracao,
        {QStringLiteral(") É obrigatório informar codigo da pessoa usuaria"),
         QStringLiteral(") Esse computador não está configurado como sendo o gerenciador de automação")});
    // PISTA is still the manager here, yet a query passes: the computer rule binds writing, not
    // reading.
    automacao.ObVO().Cd_PessoaUsuaria = 1;
    teste::esperarValidacao(automacao, "BOAutomacaoBomba", teste::Consulta, {});
    // An empty name counts as no manager yet, so the insert is allowed and stores this computer's
    // name.
    automacao.ObVO().Nm_ComputadorAutomacao.clear();
    automacao.Incluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_ComputadorAutomacao AS v FROM AutomacaoBomba")).paraString(),
              QStringLiteral("CAIXA1"));
}

// The manager's box counter after each dispensing: that column alone, so a
// setting another station saved since the manager read the row stays; only
// the manager's computer writes it; an unnamed manager or a missing row
// goes through Salvar, which takes the name and makes the row.
TEST_F(AutomacaoBombaTest, ContadorDoGerenteSoEssaColuna)
{
    // Reads the stored column instead of ObVO, so a value that stayed in memory cannot pass for a
    // saved one.
    const auto contador = [this] {
        return ler(QStringLiteral("SELECT No_ContadorAutomacaoBombas AS v FROM AutomacaoBomba")).paraLong();
    };
    gravarLinha("CAIXA1", 1);
    BOAutomacaoBomba automacao;
    automacao.setObBOSistema(&sistema);
    automacao.ObVO().Cd_PessoaUsuaria = 1;
    automacao.Consultar(false);
    // Changed after Consultar, so ObVO still holds the former value; saving the whole row from
    // memory would lose the 9.
    executar(QStringLiteral("UPDATE AutomacaoBomba SET Qt_TempoVerificarAbastecimentosPerdidos = 9"));
    automacao.ObVO().No_ContadorAutomacaoBombas = 41;
    automacao.GravarContador();
    EXPECT_EQ(contador(), 41);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_TempoVerificarAbastecimentosPerdidos AS v FROM AutomacaoBomba")).paraLong(),
              9);

    // The name is changed in memory while the row still says CAIXA1: the refusal comes from ObVO's
    // name, and the stored counter stays at 41.
    automacao.ObVO().Nm_ComputadorAutomacao = QStringLiteral("PISTA");
    automacao.ObVO().No_ContadorAutomacaoBombas = 42;
    EXPECT_EQ(erroDe([&] { automacao.GravarContador(); }).numero(), ErroNumero::Validacao);
    EXPECT_EQ(contador(), 41);

    executar(QStringLiteral("DELETE FROM AutomacaoBomba"));
    // The 42 refused above is still in ObVO, so it is the number the newly made row receives.
    automacao.ObVO().Nm_ComputadorAutomacao = QStringLiteral("CAIXA1");
    automacao.GravarContador();
    EXPECT_EQ(contador(), 42);

    // The name is emptied in the row and in memory, so neither of them says who the manager is.
    executar(QStringLiteral("UPDATE AutomacaoBomba SET Nm_ComputadorAutomacao = ''"));
    automacao.ObVO().Nm_ComputadorAutomacao.clear();
    automacao.ObVO().No_ContadorAutomacaoBombas = 43;
    automacao.GravarContador();
    EXPECT_EQ(contador(), 43);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_ComputadorAutomacao AS v FROM AutomacaoBomba")).paraString(),
              QStringLiteral("CAIXA1"));
}

// The system object keeps the row once it has found one; a save through the object makes the next
// access read it again.
TEST_F(AutomacaoBombaTest, SistemaLeUmaVezELeDeNovoDepoisDeSalvar)
{
    // No row: the defaults, without an error, and a new read at every use.
    EXPECT_EQ(sistema.ObBOAutomacaoBomba().ObVO().No_PortaAutomacao, Com1);
    gravarLinha("CAIXA1", 1);
    BOAutomacaoBomba& automacao = sistema.ObBOAutomacaoBomba();
    EXPECT_EQ(automacao.ObVO().Cd_ModeloAutomacaoBombas, 1);

    // Plain SQL goes past the object, so the cached model remains 1 although the table says 2.
    executar(QStringLiteral("UPDATE AutomacaoBomba SET Cd_ModeloAutomacaoBombas = 2"));
    EXPECT_EQ(sistema.ObBOAutomacaoBomba().ObVO().Cd_ModeloAutomacaoBombas, 1);  // read once
    automacao.ObVO().No_ContadorAutomacaoBombas = 77;
    automacao.Salvar();
    // Repeated because the save worked from memory, where the model was still 1. Seeing 2
    // afterwards proves a new read, and 77 shows that the counter had reached the table.
    executar(QStringLiteral("UPDATE AutomacaoBomba SET Cd_ModeloAutomacaoBombas = 2"));
    EXPECT_EQ(sistema.ObBOAutomacaoBomba().ObVO().Cd_ModeloAutomacaoBombas, 2);
    EXPECT_EQ(sistema.ObBOAutomacaoBomba().ObVO().No_ContadorAutomacaoBombas, 77);
}

// Keeps a copy of the workbook it was asked to show.
class AplicacaoGravada : public AplicacaoPlanilha {
public:
    void mostrar(const PastaDeTrabalho& pasta) override { mostrada = pasta; }
    // Holds nothing until mostrar runs, so a test can tell that no workbook was shown.
    std::optional<PastaDeTrabalho> mostrada;
};

// Company 1 with sales around March 2024, each chosen for one rule of the map: adding up within a
// day, a fuel without a column, a product that is no fuel, and both sides of the period's end.
class MapaDeVendasTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // The recorder is a member of the fixture, so the application it displaces is remembered
        // and put back before the recorder is destroyed.
        m_anterior = AplicacaoPlanilha::instalar(&aplicacao);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        // The blanks around the name must not reach the title, which is expected as "POSTO CENTRAL
        // - março/2024".
        sistema.ObBOEmpresaUsuaria().ObVO().Nm_Fantasia = QStringLiteral("  POSTO CENTRAL ");
        empresa.setObBOSistema(&sistema);
        const auto sql = [&](const QString& s) { executar(s); };
        vendas::grupo(sql, 1, "COMBUSTIVEIS");
        vendas::produto(sql, 3, "GASOLINA COMUM", 1, true);
        vendas::produto(sql, 1, "OLEO DIESEL", 1, true);
        vendas::produto(sql, 7, "GNV", 1, true);
        vendas::produto(sql, 50, "AGUA", 1, false);
        vendas::movimento(sql, 1, 3, "2024-03-01 00:00:00", 20, 10, 5.899, 4.5);   // 58.99, 45.00
        // Shares day 1 with the sale above: 10 + 2 = 12 litres, 58.99 + 11.80 = 70.79 in value, 45
        // + 9 = 54 in cost. The value is rounded per sale, since 2 x 5.899 is 11.798.
        vendas::movimento(sql, 2, 3, "2024-03-01 00:00:00", 20, 2, 5.899, 4.5);    // 11.80, 9.00
        vendas::movimento(sql, 3, 1, "2024-03-15 00:00:00", 20, 100, 4.1, 3.25);   // 410.00, 325.00
        vendas::movimento(sql, 4, 7, "2024-03-20 00:00:00", 20, 5, 3, 2);          // no column
        vendas::movimento(sql, 5, 50, "2024-03-10 00:00:00", 20, 1, 2, 1);         // not a fuel
        vendas::movimento(sql, 6, 3, "2024-03-31 00:00:00", 20, 1, 6, 5);          // last day
        vendas::movimento(sql, 7, 3, "2024-04-01 00:00:00", 20, 1, 6, 5);          // after
    }
    void TearDown() override
    {
        // A skipped test may not have reached preparar; m_anterior would then be null, and
        // installing it would take the application away.
        if (!IsSkipped())
            AplicacaoPlanilha::instalar(m_anterior);
        BancoDoNegocio::TearDown();
    }

    // Builds the map for 1 to 31 March and returns the recorder's own copy, so the reference holds
    // until another workbook is shown. The member is expected to return false even when it
    // succeeds; the outcome is seen in the recorder.
    const PastaDeTrabalho& gerar(const QString& caminho)
    {
        EXPECT_FALSE(empresa.GerarArquivoExcelVendaCombustivel(caminho, Data::civil(QDate(2024, 3, 1), QTime()),
                                                               Data::civil(QDate(2024, 3, 31), QTime())));
        return *aplicacao.mostrada;
    }

    AplicacaoGravada aplicacao;
    BOEmpresaUsuaria empresa;

private:
    AplicacaoPlanilha* m_anterior = nullptr;
};

TEST_F(MapaDeVendasTest, UmaLinhaPorDiaEUmaColunaPorCombustivel)
{
    const QString caminho = pasta.caminho(QStringLiteral("mapa.xlsx"));
    const PastaDeTrabalho& mapa = gerar(caminho);
    // The path names a starting workbook, not a destination: when it is missing the map starts
    // blank, and no file is created there.
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(mapa.ativa(), 1);

    const char* titulos[] = {"MAPA DE VENDA", "VENDAS EM VALOR", "CUSTO"};
    // Day 1 gasoline, day 15 diesel, day 31 gasoline, per sheet.
    const double valores[3][3] = {{12, 100, 1}, {70.79, 410, 6}, {54, 325, 5}};
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(titulos[f]);
        // Sheets are numbered from 1, the arrays here from 0.
        const Planilha& p = mapa.planilha(f + 1);
        EXPECT_EQ(p.valor(QStringLiteral("A1")).paraString(), QStringLiteral("POSTO CENTRAL - março/2024"));
        EXPECT_EQ(p.valor(QStringLiteral("A2")).paraString(), QString::fromUtf8(titulos[f]));
        QStringList cabecalho;
        for (const char* c : {"A3", "B3", "C3", "D3", "E3", "F3"})
            cabecalho << p.valor(QLatin1String(c)).paraString();
        EXPECT_EQ(cabecalho.join(u','), QStringLiteral("DIA,G.COMUM,G.ADITIV,ALCOOL,DIESEL,TOTAL"));
        // A day's row is the day plus 3, below two title lines and the header: day 1 is row 4, day
        // 15 row 18 and day 31 row 34.
        EXPECT_NEAR(p.valor(QStringLiteral("B4")).paraDouble(), valores[f][0], 1e-9);
        EXPECT_NEAR(p.valor(QStringLiteral("E18")).paraDouble(), valores[f][1], 1e-9);
        EXPECT_NEAR(p.valor(QStringLiteral("B34")).paraDouble(), valores[f][2], 1e-9);
        // Days with a sale carry their number, a pump product without a
        // column included; the others stay blank; every other value is 0.
        for (int dia = 1; dia <= 31; ++dia) {
            // Day 20 has just the GNV sale, which marks the day but fills no column; day 10 sold
            // water, so it stays blank.
            const bool comVenda = dia == 1 || dia == 15 || dia == 20 || dia == 31;
            EXPECT_EQ(p.valor(dia + 3, 1).ehEmpty(), !comVenda) << dia;
            for (int coluna = 2; coluna <= 5; ++coluna) {
                const bool preenchida = (dia == 1 && coluna == 2) || (dia == 15 && coluna == 5)
                                        || (dia == 31 && coluna == 2);
                if (!preenchida) {
                    EXPECT_EQ(p.valor(dia + 3, coluna).paraDouble(), 0) << dia << " " << coluna;
                }
            }
        }
        // The map writes the TOTAL heading but no totals; those cells are left to a template's
        // formulas.
        EXPECT_TRUE(p.valor(QStringLiteral("F4")).ehEmpty());
        EXPECT_TRUE(p.valor(QStringLiteral("B35")).ehEmpty());
    }
}

// F10 and A40 lie outside the block from A4 to E34 that the map fills, so they survive. B5 is day
// 2 of gasoline, inside the block, so its 999 gives way to 0.
TEST_F(MapaDeVendasTest, PastaInicialGuardaOQueOMapaNaoEscreve)
{
    PastaDeTrabalho modelo;
    modelo.planilha(1).definirValor(QStringLiteral("F10"), QStringLiteral("total do modelo"));
    modelo.planilha(2).definirValor(QStringLiteral("A40"), 123);
    modelo.planilha(1).definirValor(QStringLiteral("B5"), 999);
    const QString caminho = pasta.caminho(QStringLiteral("modelo.xlsx"));
    modelo.salvarComo(caminho);

    const PastaDeTrabalho& mapa = gerar(caminho);
    EXPECT_EQ(mapa.planilha(1).valor(QStringLiteral("F10")).paraString(), QStringLiteral("total do modelo"));
    EXPECT_EQ(mapa.planilha(2).valor(QStringLiteral("A40")).paraDouble(), 123);
    EXPECT_EQ(mapa.planilha(1).valor(QStringLiteral("B5")).paraDouble(), 0);
}

// A template's totals are saved with the sums of the map just filled, not
// with the ones its file held, so the sheet shows them as it opens.
TEST_F(MapaDeVendasTest, TotaisDoModeloSaemComAsSomasNovas)
{
    PastaDeTrabalho modelo;
    for (int f = 1; f <= 3; ++f) {
        Planilha& p = modelo.planilha(f);
        // Row totals, such as =SUM(B4:E4) in F4.
        for (int linha = 4; linha <= 34; ++linha)
            p.definirValor(linha, 6, QStringLiteral("=SUM(B%1:E%1)").arg(linha));
        for (const char* coluna : {"B", "C", "D", "E", "F"})
            p.definirValor(QStringLiteral("%1%2").arg(QLatin1String(coluna)).arg(35),
                           QStringLiteral("=SUM(%1%2:%1%3)").arg(QLatin1String(coluna)).arg(4).arg(34));
        // G35 reaches the same total by plain addition, while H35 uses a function that is not a
        // sum, to show how each kind of formula is saved.
        p.definirValor(QStringLiteral("G35"), QStringLiteral("=B35+C35+D35+E35"));
        p.definirValor(QStringLiteral("H35"), QStringLiteral("=AVERAGE(B4:E34)"));
        p.definirValor(QStringLiteral("B4"), 5000);  // an old month's figures
        p.definirValor(QStringLiteral("E20"), 777);
    }
    const QString caminho = pasta.caminho(QStringLiteral("modelo.xlsx"));
    modelo.salvarComo(caminho);
    // Proves that the file really carries the old total, 5000 + 777, without which the later
    // checks could pass with nothing stale to replace.
    ASSERT_EQ(PastaDeTrabalho::abrir(caminho).planilha(1).valor(QStringLiteral("F35")).paraDouble(), 5777);

    const QString mostrado = pasta.caminho(QStringLiteral("mostrado.xlsx"));
    // Saved and opened again, so the checks see the values the file itself carries.
    gerar(caminho).salvarComo(mostrado);
    const PastaDeTrabalho mapa = PastaDeTrabalho::abrir(mostrado);
    // Day 1 gasoline, day 15 diesel, day 31 gasoline, per sheet.
    const double valores[3][3] = {{12, 100, 1}, {70.79, 410, 6}, {54, 325, 5}};
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f + 1);
        const Planilha& p = mapa.planilha(f + 1);
        const auto valor = [&](const char* celula) { return p.valor(QLatin1String(celula)).paraDouble(); };
        EXPECT_NEAR(valor("F4"), valores[f][0], 1e-9);
        EXPECT_NEAR(valor("F18"), valores[f][1], 1e-9);
        EXPECT_NEAR(valor("F34"), valores[f][2], 1e-9);
        // Row 20 is day 17, which had no sale: the old 777 and its row total both have to go.
        EXPECT_EQ(valor("F20"), 0);
        EXPECT_NEAR(valor("B35"), valores[f][0] + valores[f][2], 1e-9);
        EXPECT_EQ(valor("C35"), 0);
        EXPECT_NEAR(valor("E35"), valores[f][1], 1e-9);
        // For the first sheet 12 + 100 + 1 = 113 litres, reached through the row totals in F35 and
        // the column totals in G35.
        const double total = valores[f][0] + valores[f][1] + valores[f][2];
        EXPECT_NEAR(valor("F35"), total, 1e-9);
        EXPECT_NEAR(valor("G35"), total, 1e-9);
        // The cell keeps its formula beside the new value, so later edits still recalculate.
        EXPECT_EQ(p.formula(QStringLiteral("F35")), QStringLiteral("=SUM(F4:F34)"));
        // Beyond the sums: no stale figure, the program recalculates it.
        EXPECT_EQ(p.valor(QStringLiteral("H35")), Variant(QString()));
    }
}

TEST_F(MapaDeVendasTest, SemAplicacaoDePlanilhaFalhaComAFonteDoMembro)
{
    // Takes the recorder away for this test; TearDown then reinstalls the earlier application as
    // usual.
    AplicacaoPlanilha::instalar(nullptr);
    // The error leaves gerar before it reads the recorder's empty copy.
    const Erro e = erroDe([&] { gerar(QString()); });
    EXPECT_EQ(e.numero(), 429);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOEmpresaUsuaria.GerarArquivoExcelVendaCombustivel")));
    EXPECT_FALSE(aplicacao.mostrada.has_value());
}

}  // namespace
