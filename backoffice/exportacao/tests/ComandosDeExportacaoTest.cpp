/*
 * Drives the export commands from the main window's menu through the period dialog, the save
 * dialog and the message boxes, then reads the file or the log they leave. The dialogs are modal,
 * so each test registers its answers and expected boxes before escolher starts the command. The
 * fixture's last closed day, 29/02/2024, decides which periods the initial Sintegra edition
 * accepts.
 */
#include "../../fechamento/tests/TelaDoDiaNoBanco.h"
#include "../../principal/tests/ComandosNaPrincipal.h"

#include "ConteudoDeArquivo.h"

#include <QFile>
#include <QFileDialog>

namespace {

// The main window of the day screens' fixture (days closed up to
// 29/02/2024, the clock on 05/03/2024), its user ANA; files go to the test
// folder.
class ComandosDeExportacaoTest : public ComandosNaPrincipal<TelaDoDiaNoBanco> {
protected:
    void SetUp() override
    {
        ComandosNaPrincipal<TelaDoDiaNoBanco>::SetUp();
        // A skip in the base SetUp only returns from that function, so without this test the
        // statements below would still run.
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) "
                                "VALUES ('Cd_LancamentoCardex', 100)"));
        ModuleVarnelo::ObBOUsuario().ObVO().Nm_Usuario = QStringLiteral("ANA");
        // Only the path is prepared; no file is created, which lets the tests take its absence as
        // proof that nothing was exported.
        arquivo = pasta.caminho(QStringLiteral("fiscal.txt"));
    }

    // Types both dates as ddmmyyyy digits, so 31012024 is 31/01/2024, and confirms with Alt+O. The
    // lambda keeps the bare pointers and runs later, so the texts must outlive it; the callers
    // pass string literals.
    static std::function<void()> periodo(const char* inicio, const char* fim)
    {
        return [inicio, fim] {
            digitarData(QLatin1String(inicio));
            proximo();
            digitarData(QLatin1String(fim));
            alt(Qt::Key_O);
        };
    }
    // The save dialog answered by the file name typed into its field.
    void salvarComo(const QString& titulo, const QString& caminho)
    {
        responder(QStringLiteral("DialogoSalvarArquivo"), [caminho] {
            teste::DigitacaoNoFoco::digitar(caminho);
            teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
        }, [titulo](QDialog& d) {
            // Checks the dialog as the command set it up: the title carries the file kind and
            // period, and the filter given as "Arquivos texto|*.txt" must appear in Qt's form.
            EXPECT_EQ(d.windowTitle(), titulo);
            EXPECT_EQ(static_cast<QFileDialog&>(d).nameFilters(), QStringList{QStringLiteral("Arquivos texto (*.txt)")});
        });
    }
    static Caixa sucesso()
    {
        return informacao(QStringLiteral("Exportação concluída com sucesso!"), QStringLiteral("Exportação concluída"));
    }
    // The first record without its line end: 126 characters, the last of which tells the edition.
    QByteArray registro10() const { return teste::conteudo(arquivo).left(126); }

    QString arquivo;
};

TEST_F(ComandosDeExportacaoTest, MesDeDoisMesesOuDoisAnosRecusado)
{
    const Caixa mes = exclamacao(QStringLiteral("O mês e ano final tem que ser igual ao mes e ano inicial"),
                                 QStringLiteral("Erro na seleção do Periodo"));
    // The first and last cases are neighbouring days in different months; the middle one is the
    // same month a year apart, which a comparison of months alone would let through.
    const struct {
        const char* entrada;
        const char* inicio;
        const char* fim;
    } casos[] = {
        {"mnuExpFisSintegraInicial", "31012024", "01022024"},
        {"mnuExpFisGAM", "01032023", "01032024"},
        {"mnuExpFisSintegraRetificacao", "31012024", "01022024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        // One box is expected for each case and no save dialog is answered, as the refusal must
        // come before the file is asked for.
        caixas.esperar(mes, vbOK);
        escolher(c.entrada, QStringLiteral("PeriodoDiaMesAno"), periodo(c.inicio, c.fim));
    }
    EXPECT_FALSE(QFile::exists(arquivo));
}

// The initial edition needs the month's days closed, read again at the
// command: a day closed meanwhile elsewhere counts.
TEST_F(ComandosDeExportacaoTest, SintegraInicialSoComODiaFechado)
{
    // 01/03/2024 is one day past the last closed day, the nearest date that must be refused.
    caixas.esperar(exclamacao(QStringLiteral("Antes de gerar o SINTEGRA é necessário fechar o dia."),
                              QStringLiteral("Fechamento diário obrigatório")),
                   vbOK);
    escolher("mnuExpFisSintegraInicial", QStringLiteral("PeriodoDiaMesAno"), periodo("01032024", "01032024"));
    EXPECT_FALSE(QFile::exists(arquivo));

    // Changes the database row and not the company object in memory, so the second attempt passes
    // only if the command reads the row again.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(dia(1))));
    responder(QStringLiteral("PeriodoDiaMesAno"), periodo("01032024", "01032024"));
    salvarComo(QStringLiteral("Salvar Sintegra (Período 01/03/2024 A 01/03/2024)"), arquivo);
    caixas.esperar(sucesso(), vbOK);
    escolher("mnuExpFisSintegraInicial");
    EXPECT_TRUE(registro10().startsWith("10"));
    EXPECT_EQ(registro10().right(1), "1");
}

// The rectifying edition and the GAM file whatever the closed day; the
// contact is the user.
TEST_F(ComandosDeExportacaoTest, RetificacaoEGamSemFechamento)
{
    // The period ends on 31/03/2024, well past the last closed day, and still no closing box is
    // expected.
    responder(QStringLiteral("PeriodoDiaMesAno"), periodo("01032024", "31032024"));
    salvarComo(QStringLiteral("Salvar Sintegra (Período 01/03/2024 A 31/03/2024)"), arquivo);
    caixas.esperar(sucesso(), vbOK);
    escolher("mnuExpFisSintegraRetificacao");
    EXPECT_EQ(registro10().right(1), "2");
    // The first record's 126 characters and its two line-end bytes make 128, so this reads 28
    // characters from offset 86 of the second record and trims the padding.
    EXPECT_EQ(teste::conteudo(arquivo).mid(128 + 86, 28).trimmed(), "ANA");

    // The Sintegra file also starts with 10, so leaving it there could let the GAM check below
    // pass on the wrong file.
    QFile::remove(arquivo);
    responder(QStringLiteral("PeriodoDiaMesAno"), periodo("01032024", "31032024"));
    salvarComo(QStringLiteral("Salvar GAM (Período 01/03/2024 A 31/03/2024)"), arquivo);
    caixas.esperar(sucesso(), vbOK);
    escolher("mnuExpFisGAM");
    EXPECT_TRUE(registro10().startsWith("10"));
}

TEST_F(ComandosDeExportacaoTest, CanceladosTerminamCaladosERecusaDeSobrescreverDizErro)
{
    // Three ways out: the period dialog cancelled, the save dialog cancelled after a valid period,
    // and the product export's save dialog cancelled. No message box is expected in any of them.
    escolher("mnuExpFisGAM", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_C); });
    responder(QStringLiteral("PeriodoDiaMesAno"), periodo("01032024", "31032024"));
    responder(QStringLiteral("DialogoSalvarArquivo"), [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Escape); });
    escolher("mnuExpFisGAM");
    responder(QStringLiteral("DialogoSalvarArquivo"), [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Escape); });
    escolher("mnuExpFisProdutos");
    EXPECT_FALSE(QFile::exists(arquivo));

    // An existing file makes the export itself ask before overwriting. Answering No makes it
    // return false, so the command closes with the error box and the old content stays.
    teste::substituirConteudo(arquivo, "antigo");
    salvarComo(QStringLiteral("Exportação de produtos"), arquivo);
    caixas.esperar({QStringLiteral("O arquivo:  '") + arquivo
                        + QStringLiteral("'  já existe deseja sobrescreve-lo ? 'Não' cancela a exportaçao."),
                    QStringLiteral("Sobrescrever arquivo"), vbYesNo, vbQuestion, vbDefaultButton2},
                   vbNo);
    caixas.esperar(exclamacao(QStringLiteral("Exportação concluída com erro!"), QStringLiteral("Exportação concluída")),
                   vbOK);
    escolher("mnuExpFisProdutos");
    EXPECT_EQ(teste::conteudo(arquivo), "antigo");

    salvarComo(QStringLiteral("Exportação de produtos"), arquivo);
    caixas.esperar({QStringLiteral("O arquivo:  '") + arquivo
                        + QStringLiteral("'  já existe deseja sobrescreve-lo ? 'Não' cancela a exportaçao."),
                    QStringLiteral("Sobrescrever arquivo"), vbYesNo, vbQuestion, vbDefaultButton2},
                   vbYes);
    caixas.esperar(sucesso(), vbOK);
    escolher("mnuExpFisProdutos");
    EXPECT_TRUE(teste::conteudo(arquivo).startsWith("P1"));
}

// The GAM export raises what stops it; the command logs it once under its
// name.
TEST_F(ComandosDeExportacaoTest, ErroDoGamRegistradoPeloComando)
{
    // The folder falta does not exist, so the export fails when it goes to write.
    const QString semPasta = pasta.caminho(QStringLiteral("falta/gam.txt"));
    responder(QStringLiteral("PeriodoDiaMesAno"), periodo("01032024", "31032024"));
    salvarComo(QStringLiteral("Salvar GAM (Período 01/03/2024 A 31/03/2024)"), semPasta);
    // Only the critical box is expected: the exception skips the closing box that a returned false
    // would show.
    caixas.esperar(critica(QStringLiteral("Caminho não encontrado"), ModuleVarnelo::TituloAplicacao), vbOK);
    escolher("mnuExpFisGAM");
    const QByteArray log = teste::conteudo(pasta.logErros() + QStringLiteral("/2024-03-05Varnelo.log"));
    // The command's name and the export's name must each occur once, so the error is logged a
    // single time with both in its source.
    EXPECT_EQ(log.count(", Principal.mnuExpFisGAM_Click"), 1) << log.constData();
    EXPECT_EQ(log.count("BPExportacaoGam.ExportaGAM"), 1) << log.constData();
}

}  // namespace
