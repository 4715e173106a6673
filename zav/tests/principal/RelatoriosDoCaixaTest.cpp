/*
 * Fills the global user, employee, company and shift objects directly, then triggers report
 * entries of the main window's menu and reads the pages that reach the viewer. The fixture's
 * viewer gathers the documents shown, so its count tells whether a trigger produced a report.
 * Failures are provoked with a broken logo file and checked through the scripted message box and
 * the day's error log.
 */
#include "PrincipalNoBanco.h"

#include "BOCaixa.h"
#include "BOFuncionario.h"
#include "BOUsuario.h"
#include "ConteudoDeArquivo.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "VisualizadorQueGuarda.h"

#include <QDir>
#include <QFile>

namespace {

// The cashier 12, MARIA, logged in with her shift 1234 open; the company
// lets the cash desk see its summaries.
class RelatoriosDoCaixaTest : public PrincipalNoBanco {
protected:
    void SetUp() override
    {
        PrincipalNoBanco::SetUp();
        if (IsSkipped())
            return;
        auto& empresa = Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO();
        empresa.Ic_PermitirVisualizarRelRecebimentosNoCaixa = true;
        BOUsuario& usuario = Vexo::ObBOUsuario();
        // User, employee and shift all take the company's code, and user and employee share code
        // 12; the report header joins that code and the name as "12 - MARIA".
        usuario.ObVO().Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
        usuario.ObVO().setCd_Funcionario(12);
        auto funcionario = std::make_shared<BOFuncionario>();
        funcionario->ObVO().Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
        funcionario->ObVO().setCd_Funcionario(12);
        funcionario->ObVO().Nm_Pessoa = QStringLiteral("MARIA");
        usuario.setObBOFuncionario(funcionario);
        auto caixa = std::make_unique<BOCaixa>();
        caixa->ObVO().Cd_PessoaUsuaria = empresa.Cd_PessoaUsuaria();
        caixa->ObVO().Cd_Caixa = 1234;
        caixa->ObVO().No_Sequencial = 3;
        // Ownership is given away here, so the shift is filled before this line and caixa is not
        // used after it.
        Vexo::setObBOCaixa(std::move(caixa));
        janela->Load();
        // Set after Load(), so the reports print this name whatever the load left in the company
        // object.
        Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Nm_Pessoa = QStringLiteral("POSTO DO TESTE");
    }

    static void logoQueNaoEImagem()
    {
        const QString imagens = Vexo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/Imagens");
        QDir().mkpath(imagens);
        // WriteOnly replaces an existing logo, and the destructor closes the file on return, so
        // the four bytes are on disk before a report looks for them.
        QFile logo(imagens + QStringLiteral("/Logomarca.Bmp"));
        ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
        logo.write("nada");
    }

    teste::VisualizadorQueGuarda visualizador;
};

TEST_F(RelatoriosDoCaixaTest, CadaEntradaMostraOSeuRelatorioDoTurno)
{
    // Shift 1234 appears with a thousands separator, as 1.234. The comparison is exact, so the
    // trailing space of most titles counts, and two entries expect the same title.
    const std::pair<const char*, const char*> entradas[] = {
        {"mnuRelatoriosCombustiveisVendidosSintetico", "COMBUSTÍVEIS VENDIDOS CAIXA:1.234 (SINTÉTICO) "},
        {"mnuRelatoriosCombustiveisVendidosAgrupadoPorProduto", "COMBUSTÍVEIS VENDIDOS CAIXA:1.234 (SINTÉTICO) "},
        {"mnuRelatoriosResponsabilidades", "BICOS ASSUMIDOS NO CAIXA:1.234"},
        {"mnuRelatoriosProdutosVendidosSintetico", "PRODUTOS VENDIDOS CAIXA:1.234 (SINTÉTICO) "},
        {"mnuRelatoriosRecebimentosAnalitico", "RECEBIMENTOS CAIXA:1.234 (ANALÍTICO) "},
        {"mnuRelatoriosRecebimentosSintetico", "RECEBIMENTOS CAIXA:1.234 (SINTÉTICO) "},
        {"mnuRelatoriosServicosVendidosSintetico", "SERVIÇOS VENDIDOS CAIXA:1.234 (SINTÉTICO) "},
        {"mnuRelatoriosVendasACreditoAnalitico", "VENDAS A CRÉDITO CAIXA:1.234 (ANALÍTICO) "},
    };
    for (const auto& [entrada, titulo] : entradas) {
        const size_t antes = visualizador.documentos.size();
        acao(entrada).trigger();
        // The viewer keeps earlier documents, so the count must grow by exactly one: 0 to 1 for
        // the first entry, 7 to 8 for the eighth. Stopping here also keeps back() from reading an
        // empty list or the previous entry's report.
        ASSERT_EQ(visualizador.documentos.size(), antes + 1) << entrada;
        const Pagina& pagina = visualizador.documentos.back()->paginas.front();
        // Comparing with a one-element list fails both when the field is missing and when it
        // appears twice on the page.
        EXPECT_EQ(pagina.textos("Nm_Relatorio"), QStringList{QString::fromUtf8(titulo)}) << entrada;
        EXPECT_EQ(pagina.textos("Nm_Empresa"), QStringList{"POSTO DO TESTE"}) << entrada;
        EXPECT_EQ(pagina.textos("Nm_Funcionario"), QStringList{"12 - MARIA"}) << entrada;
        EXPECT_EQ(pagina.textos("No_Sequencial"), QStringList{"3"}) << entrada;
    }
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

// A report that fails (its logo file is no picture) is shown and logged
// under the entry's name, with the report's place in the source.
TEST_F(RelatoriosDoCaixaTest, RelatorioQueFalhaVaiParaAGuardaDaEntrada)
{
    logoQueNaoEImagem();
    // The answer is queued before the trigger because the box comes up while the entry runs.
    caixas.esperar({QStringLiteral("Imagem inválida"), Vexo::TituloAplicacao, vbOKOnly, vbCritical}, vbOK);
    acao("mnuRelatoriosResponsabilidades").trigger();
    EXPECT_TRUE(visualizador.documentos.empty());
    EXPECT_EQ(caixas.pendentes(), 0u);
    const QString log = QString::fromLatin1(teste::conteudo(Vexo::gravador().ArquivoDoDia()));
    // The record names the report routine that failed, then an empty field, then the menu entry
    // that caught it.
    EXPECT_TRUE(log.contains(QStringLiteral(" -> RLRespBomba.RelatorioResponsabilidades, , Principal.mnuRelatoriosResponsabilidades_Click")))
        << log.toStdString();
}

// The blocked vehicles of the program's company under its name; a failure
// (its logo file is no picture) goes to the entry's guard.
TEST_F(RelatoriosDoCaixaTest, VeiculosBloqueados)
{
    acao("mnuRelatoriosVeiculosBloqueados").trigger();
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    const Pagina& pagina = visualizador.documentos.back()->paginas.front();
    EXPECT_EQ(pagina.textos("Nm_Relatorio"), QStringList{"VEÍCULOS BLOQUEADOS"});
    EXPECT_EQ(pagina.textos("Nm_Empresa"), QStringList{"POSTO DO TESTE"});
    // The logo is broken only after the good run, so the same entry first succeeds and then fails.
    logoQueNaoEImagem();
    caixas.esperar({QStringLiteral("Imagem inválida"), Vexo::TituloAplicacao, vbOKOnly, vbCritical}, vbOK);
    acao("mnuRelatoriosVeiculosBloqueados").trigger();
    // Still the document of the first run; the failed one added none.
    EXPECT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_EQ(caixas.pendentes(), 0u);
    const QString log = QString::fromLatin1(teste::conteudo(Vexo::gravador().ArquivoDoDia()));
    EXPECT_TRUE(log.contains(QStringLiteral(" -> RLVeiculo.RelatorioVeiculosBloqueados, , Principal.mnuRelatoriosVeiculosBloqueados_Click")))
        << log.toStdString();
}

}  // namespace
