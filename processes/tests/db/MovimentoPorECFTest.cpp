/*
 * Exports a fiscal printer's movement for chosen days of December 2026 and reads the resulting
 * file back as bytes. The fixture stores three reductions with different models, so the period
 * passed to exportar decides which model the file must show. Most tests use the fixture's own
 * exporter, writing to a path in the temporary folder; the last two go through the inherited
 * process object, which writes the day's file into the movement folder. Between them they cover
 * the record contents, the overwrite question, the signature, the progress window and text outside
 * the code page.
 */
#include "DiaFiscalNoBanco.h"

#include "../../../business/tests/AndamentoGravado.h"
#include "BPExportarMovimentoECF.h"
#include "CaixaMensagemRoteirizada.h"
#include "Data.h"
#include "ErroLancado.h"
#include "MorteAoTomarONome.h"

#include <QFile>

namespace {

// Returns the date with its SQL quotes, so statements use the marker bare. The day is padded to
// two digits: 5 gives '2026-12-05 00:00:00'. Year and month must agree with data below, or the
// exported period would miss the rows.
QString dia(int d)
{
    return QStringLiteral("'2026-12-%1 00:00:00'").arg(d, 2, 10, QLatin1Char('0'));
}

QDateTime data(int d)
{
    return Data::civil(QDate(2026, 12, d));
}

// Printer 1 with reductions on the 10th and 12th of the period and on the
// 15th after it, each day's model its own; the export on the station.
class MovimentoPorECF : public DiaFiscalNoBanco {
protected:
    void preparar() override
    {
        // Must come first: the rows below go into the database that the base prepares, and the
        // path comes from its folder.
        DiaFiscalNoBanco::preparar();
        reducao(10, 1, "MODELO A", "100.0000");
        reducao(12, 2, "MODELO B", "150.0000");
        reducao(15, 3, "MODELO C", "190.0000");
        exportacao.setObBOSistema(&sistema);
        arquivo = pasta.caminho(QStringLiteral("movimento.txt"));
        exportacao.setDs_Caminho(arquivo);
    }

    void reducao(int d, int contador, const char* modelo, const char* gtFinal)
    {
        // The day fills both date columns and the counter both count columns, since a repeated
        // marker is replaced everywhere by one arg call. The total and the model go in together,
        // so neither is searched for markers of the other.
        executar(QStringLiteral("INSERT INTO ReducaoZ (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, Qt_ContReducoes, "
                                "Qt_ContOperacoes, No_OrdemUsuario, Vl_GTotalFinal, Ds_ModeloECF, Dt_EmissaoReducaoZ) "
                                "VALUES (1, 1, %1, %2, %2, 1, %3, '%4', %1)")
                     .arg(dia(d))
                     .arg(contador)
                     .arg(QLatin1String(gtFinal), QLatin1String(modelo)));
        // This row carries a model of its own, MP20, unlike any reduction's; a file that took its
        // model from here would fail the MODELO B check.
        executar(QStringLiteral("INSERT INTO ECFRegistro60Mestre (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, "
                                "No_ReinicioDaOperacao, Ds_ModeloECF) VALUES (1, 1, %1, 1, 'MP20')")
                     .arg(dia(d)));
    }

    // False means the user declined to overwrite; failures arrive as a thrown Erro instead.
    bool exportar(int de, int ate, bool confirmar)
    {
        return exportacao.ExportarMovimentoECF(data(de), data(ate), confirmar, ecfDaTela);
    }
    QList<QByteArray> linhas() const
    {
        // Splitting at the line feed leaves the carriage return on each line, which the tests rely
        // on. The empty piece after the final line feed is dropped, so two terminated lines give
        // two entries, not three.
        QList<QByteArray> l = teste::conteudo(arquivo).split('\n');
        if (!l.isEmpty() && l.back().isEmpty())
            l.removeLast();
        return l;
    }

    BPExportarMovimentoECF exportacao;
    QString arquivo;
    teste::CaixaMensagemRoteirizada caixa;
};

TEST_F(MovimentoPorECF, IdentificadoPelaUltimaReducaoDoPeriodo)
{
    // Days 9 to 13 take in the reductions of the 10th and 12th and leave out the 15th. The latest
    // inside is the 12th's, so MODELO B must appear on all lines, even the R02 of the 10th.
    ASSERT_TRUE(exportar(9, 13, false));
    const QList<QByteArray> l = linhas();
    // One R01 and two R02 at the least; it also keeps front() below from being called on an empty
    // list.
    ASSERT_GE(l.size(), 3);
    int r02 = 0;
    for (const QByteArray& linha : l) {
        EXPECT_TRUE(linha.endsWith('\r'));
        EXPECT_TRUE(linha.contains("MODELO B")) << linha.constData();
        r02 += linha.startsWith("R02");
    }
    EXPECT_TRUE(l.front().startsWith("R01BE0000SIM000001")) << l.front().constData();
    EXPECT_EQ(r02, 2);
}

TEST_F(MovimentoPorECF, SemReducaoNoPeriodoNadaEPerguntadoNemTocado)
{
    teste::substituirConteudo(arquivo, "antigo\r\n");
    // The 13th and 14th fall between reductions. Confirmation is on and the file exists, yet no
    // box is scripted: the search for the reduction has to fail before the question and before the
    // file is opened.
    const Erro e = teste::erroDe([&] { exportar(13, 14, true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOReducaoZ.ConsultarUltimaNoPeriodo -> "
                                                  "BPExportarMovimentoECF.ExportarMovimentoECF")))
        << e.fonte().toStdString();
    EXPECT_EQ(teste::conteudo(arquivo), "antigo\r\n");
}

TEST_F(MovimentoPorECF, ArquivoExistenteSubstituidoOuMantidoPelaResposta)
{
    // The second button is the default, so No is what a bare Enter would choose.
    const teste::CaixaMensagemRoteirizada::Caixa pergunta{
        QStringLiteral("O arquivo:  '") + arquivo
            + QStringLiteral("'  já existe deseja sobrescreve-lo ? 'Não' cancela a exportaçao."),
        QStringLiteral("Sobrescrever arquivo"), vbYesNo, vbQuestion, vbDefaultButton2};
    teste::substituirConteudo(arquivo, "antigo\r\n");
    caixa.esperar(pergunta, vbNo);
    EXPECT_FALSE(exportar(9, 13, true));
    EXPECT_EQ(teste::conteudo(arquivo), "antigo\r\n");

    caixa.esperar(pergunta, vbYes);
    EXPECT_TRUE(exportar(9, 13, true));
    EXPECT_TRUE(teste::conteudo(arquivo).startsWith("R01"));

    // Puts the older text back so that the unconfirmed export has something to replace without
    // asking.
    teste::substituirConteudo(arquivo, "antigo\r\n");
    EXPECT_TRUE(exportar(9, 13, false));
    EXPECT_TRUE(teste::conteudo(arquivo).startsWith("R01"));
    EXPECT_EQ(caixa.pendentes(), 0u);
}

// Asked to sign, the file takes its name signed even when killed as it does;
// a refused signature is raised and the older file stays.
TEST_F(MovimentoPorECF, AssinadoAntesDeTomarONome)
{
    // The lambda runs in the child process only, which is why it sets the path it receives: the
    // child's own fixture has pointed the exporter at another folder.
    teste::morrerAoTomarONome(QStringLiteral("movimento-assinado"), pasta.caminho(), arquivo, chave, "R01",
                              [&](const QString& caminho) {
                                  exportacao.setDs_Caminho(caminho);
                                  exportacao.setIc_AssinarDigitalmente(true);
                                  exportar(9, 13, false);
                              });
}

TEST_F(MovimentoPorECF, AssinaturaRecusadaLevantadaEArquivoAnteriorMantido)
{
    exportacao.setIc_AssinarDigitalmente(true);
    teste::substituirConteudo(arquivo, "antigo\r\n");
    // Takes the key away after the fixture configured it, so the export gets as far as signing and
    // fails there. The older file survives because the new one has not yet taken its name.
    teste::ChaveEADDeTeste::semChave(pasta.caminho());
    const Erro e = teste::erroDe([&] { exportar(9, 13, false); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.descricao().startsWith(QStringLiteral("Erro na assinatura do arquivo: "))) << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral("Criptografia.AssinarArquivoDigitalmente -> "
                                                  "BPExportarMovimentoECF.ExportarMovimentoECF")))
        << e.fonte().toStdString();
    EXPECT_EQ(teste::conteudo(arquivo), "antigo\r\n");

    // With the key back, the same exporter must succeed, so the failure left nothing behind in it.
    // The signing flag is still set.
    chave.configurar(pasta.caminho());
    ASSERT_TRUE(exportar(9, 13, false));
    EXPECT_TRUE(chave.confere(teste::conteudo(arquivo)));
}

TEST_F(MovimentoPorECF, AndamentoDaAberturaEDeCadaRegistro)
{
    std::vector<QStringList> janelas;
    class Guardada : public AndamentoGravado {
    public:
        explicit Guardada(std::vector<QStringList>& d) : m_d(d) {}
        // The log is handed over on destruction because it dies with the window. The visibility at
        // that moment is added as its last entry, which the test expects to be 0.
        ~Guardada() override { m_d.push_back(chamadas << QStringLiteral("Visible=%1").arg(visivel)); }

    private:
        std::vector<QStringList>& m_d;
    };
    // The factory refers to the local list, so the previous one is put back once the export is
    // done.
    const auto anterior = Andamento::instalar([&] { return std::make_unique<Guardada>(janelas); });
    ASSERT_TRUE(exportar(9, 13, false));
    Andamento::instalar(anterior);

    ASSERT_EQ(janelas.size(), 1u);
    const QStringList& c = janelas.front();
    const qsizetype abrindo = c.indexOf(QStringLiteral("Acao=Abrindo arquivo de destino"));
    const qsizetype r01 = c.indexOf(QStringLiteral("Acao=Exportando os registros R01"));
    const qsizetype r07 = c.indexOf(QStringLiteral("Acao=Exportando os registros tipo R07"));
    // indexOf gives -1 for a missing entry, so the first comparison is needed; the other two then
    // prove both presence and order.
    ASSERT_TRUE(abrindo >= 0 && r01 > abrindo && r07 > r01) << c.join(' ').toStdString();
    QStringList naAbertura = c.mid(abrindo, r01 - abrindo).filter(QStringLiteral("Percentual.Caption="));
    // The number of repaints does not matter, only that the caption was a bare percent sign
    // throughout the opening.
    naAbertura.removeDuplicates();
    EXPECT_EQ(naAbertura, QStringList{QStringLiteral("Percentual.Caption=%")});
    EXPECT_TRUE(c.mid(abrindo).contains(QStringLiteral("Caption=Exportação Movimento por ECF")));
    // From the first record step's 100 on.
    const qsizetype cem = c.indexOf(QStringLiteral("Percentual.Caption=100%"));
    EXPECT_TRUE(cem > r01 && cem < c.indexOf(QStringLiteral("Acao=Exportando os registros tipo R02")));
    QStringList nosRegistros = c.mid(cem).filter(QStringLiteral("Percentual.Caption="));
    nosRegistros.removeDuplicates();
    EXPECT_EQ(nosRegistros, QStringList{QStringLiteral("Percentual.Caption=100%")});
    EXPECT_EQ(c.back(), QStringLiteral("Visible=0"));
}

}  // namespace

namespace {

// The day's file of the settings' printer, signed under its own name; a
// printer number 0 in the settings stands for printer 1 from then on.
TEST_F(MovimentoPorECF, ArquivoDoDiaAssinadoParaAImpressora1QuandoNumeroZero)
{
    // ObVO gives access to the live settings, so the export sees the 0 and its correction to 1 can
    // be read back afterwards.
    sistema.ObVO().No_Ecf = 0;
    const QString caminho = pastaDoMovimento + QStringLiteral("/dia12.txt");
    EXPECT_TRUE(processo.ExportarMovimentoECF(caminho, data(12), data(12)));
    EXPECT_EQ(sistema.ObVO().No_Ecf, 1);
    const QByteArray bytes = teste::conteudo(caminho);
    EXPECT_TRUE(chave.confere(bytes));
    EXPECT_TRUE(bytes.startsWith("R01BE0000SIM000001"));
    // The signed file must be alone in the folder, with no working file left beside it.
    EXPECT_EQ(arquivosDoMovimento(), QStringList{QStringLiteral("dia12.txt")});
}

// Names the code page cannot hold (the developer's, a buyer's, a product's)
// are written as "?" and the day's file is made and signed, every line at
// its record's width.
TEST_F(MovimentoPorECF, NomesForaDaPaginaDeCodigoNaoImpedemOArquivoDoDia)
{
    sistema.ObVO().Nm_Desenvolvedor = QStringLiteral("Vexo Automação ő");
    // Buyer 500 and product 20 are tied to coupon 77 of the 12th by the inserts below; the R04
    // line shows the buyer's name and the R05 line the product's.
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (500, 'Posto Ő Ltda', "
                            "'123.456.789-09')"));
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5 WHERE Cd_PessoaUsuaria = 1"));
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_Unidade, No_Tipo, "
                            "No_CalculoValorTotal, No_TipoProducao) VALUES (1, 20, 'Óleo ő 1L', 'UN', 1, 1, 1)"));
    executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "Dt_Movimento, No_ContadorCupomFiscal, Vl_Total, Vl_DesAcr, Vl_TotalLiquido, Cd_Cliente) "
                            "VALUES (1, 1, 77, %1, %1, 5, 10, 0, 10, 500)")
                 .arg(dia(12)));
    executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                            "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitTabela, Vl_UnitVenda, Vl_AltAut, "
                            "Vl_AltDig, Tx_Icms) VALUES (1, 1, 77, %1, 1, 20, 1, 10, 10, 0, 0, 18)")
                 .arg(dia(12)));

    const QString caminho = pastaDoMovimento + QStringLiteral("/dia12.txt");
    ASSERT_TRUE(processo.ExportarMovimentoECF(caminho, data(12), data(12)));
    const QByteArray bytes = teste::conteudo(caminho);
    EXPECT_TRUE(chave.confere(bytes));
    const QMap<QByteArray, qsizetype> larguras{{"R01", 310}, {"R04", 191}, {"R05", 268}};
    QMap<QByteArray, QByteArray> linhaDe;
    for (const QByteArray& linha : bytes.split('\n')) {
        const QByteArray registro = linha.left(3);
        if (!larguras.contains(registro))
            continue;
        // The extra byte is the carriage return left by the split: an R01 of 310 counts 311.
        // Widths are in bytes, so a character written as two would show up here.
        EXPECT_EQ(linha.size(), larguras[registro] + 1) << linha.constData();
        linhaDe[registro] = linha;
    }
    // The expected text is encoded to the code page because the file holds one byte per accented
    // letter. Letters that the page has, such as the Ó of the product, must survive; only the ő
    // turns into a question mark. A record that is missing yields an empty line and fails here.
    EXPECT_TRUE(linhaDe["R01"].contains(Cp1252::codificar(u"Vexo Automação ?"))) << linhaDe["R01"].constData();
    EXPECT_TRUE(linhaDe["R04"].contains("Posto ? Ltda")) << linhaDe["R04"].constData();
    EXPECT_TRUE(linhaDe["R05"].contains(Cp1252::codificar(u"Óleo ? 1L"))) << linhaDe["R05"].constData();
}

}  // namespace
