#include "ArquivoDoFiscoNoBanco.h"

#include "BPExportacaoProdutos.h"
#include "BPExportarEstoque.h"

#include "CaixaQueAnota.h"
#include "MorteAoTomarONome.h"
#include "TituloDoPrograma.h"
#include "VOEmpresaUsuaria.h"

namespace {

class ProdutosEEstoque : public ArquivoDoFiscoNoBanco {
protected:
    // The file's lines, each checked to end with CR LF.
    QStringList linhas() const
    {
        QStringList l = QString::fromLatin1(teste::conteudo(caminho)).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(l.takeLast().isEmpty());
        return l;
    }
    static QStringList tipos(const QStringList& linhas)
    {
        QStringList t;
        for (const QString& l : linhas)
            t << l.left(2);
        return t;
    }
    // The detail count of a P9 or E9 line.
    static int contagem(const QString& cauda) { return cauda.mid(30, 6).toInt(); }

    // Each export asked to sign, onto `arquivo`, over an older file there:
    // the question to replace it answered Yes.
    bool exportarAssinado(bool produtos, const QString& arquivo)
    {
        caixa.esperar(sobrescrever(arquivo), vbYes);
        return exportarComAssinatura(produtos, arquivo);
    }
    bool exportarComAssinatura(bool produtos, const QString& arquivo)
    {
        if (produtos) {
            BPExportacaoProdutos e;
            e.setObBOSistema(&sistema);
            e.setDs_Caminho(arquivo);
            e.setIc_AssinarDigitalmente(true);
            return e.ExportaProdutos();
        }
        BPExportarEstoque e;
        e.setObBOSistema(&sistema);
        e.setDs_Caminho(arquivo);
        e.setIc_AssinarDigitalmente(true);
        return e.ExportarEstoque(dia(31));
    }

    teste::ChaveEADDeTeste chave;

    void estoque(int produto, int d, const char* quantidade)
    {
        executar(teste::insercao("EstoqueConsolidado", {{"Cd_PessoaUsuaria", "1"},
                                                        {"Dt_Referencia", teste::diaDe(d)},
                                                        {"Cd_Produto", QString::number(produto)},
                                                        {"Qt_Estoque", QLatin1String(quantidade)},
                                                        {"Vl_CustoMedio", "1"}}));
    }
};

TEST_F(ProdutosEEstoque, CabecaUmDetalhePorProdutoECaudaComAContagem)
{
    BPExportacaoProdutos produtos;
    produtos.setObBOSistema(&sistema);
    produtos.setDs_Caminho(caminho);
    ASSERT_TRUE(produtos.ExportaProdutos());
    QStringList l = linhas();
    EXPECT_EQ(tipos(l), (QStringList{"P1", "P2", "P2", "P2", "P2", "P9"}));
    EXPECT_EQ(contagem(l.back()), 4);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("P111111111000191"))) << l[0].toStdString();

    executar(QStringLiteral("DELETE FROM Produto"));
    caixa.esperar(sobrescrever(caminho), vbYes);
    ASSERT_TRUE(produtos.ExportaProdutos());
    l = linhas();
    EXPECT_EQ(tipos(l), (QStringList{"P1", "P9"}));
    EXPECT_EQ(contagem(l.back()), 0);
}

TEST_F(ProdutosEEstoque, EstoqueSoDoDiaDeReferencia)
{
    estoque(7, 31, "5000");
    estoque(8, 30, "10");
    BPExportarEstoque e;
    e.setObBOSistema(&sistema);
    e.setDs_Caminho(caminho);
    ASSERT_TRUE(e.ExportarEstoque(dia(31)));
    const QStringList l = linhas();
    ASSERT_EQ(tipos(l), (QStringList{"E1", "E2", "E2", "E2", "E9"}));
    // Product 8 is kept on another day only; 9 and 10 have no stock kept.
    QStringList produtos;
    for (const QString& e2 : l.mid(1, 3))
        produtos << e2.mid(16, 14).trimmed();
    EXPECT_EQ(produtos, (QStringList{"7", "9", "10"}));
    EXPECT_EQ(contagem(l.back()), 3);
}

// Products are read in the detail step: without their table no file is
// left with the head line alone, the failure is shown and logged once.
TEST_F(ProdutosEEstoque, FalhaDoBancoNoDetalheNaoDeixaArquivoERegistra)
{
    executar(QStringLiteral("ALTER TABLE Produto RENAME TO ProdutoFora"));
    teste::CaixaQueAnota anotadas;
    BPExportacaoProdutos produtos;
    produtos.setObBOSistema(&sistema);
    produtos.setDs_Caminho(caminho);
    EXPECT_FALSE(produtos.ExportaProdutos());
    EXPECT_FALSE(QFile::exists(caminho));
    ASSERT_EQ(anotadas.titulos, QStringList{TituloDoPrograma::atual()});
    const QList<QByteArray> log = logDoDia().split('\n');
    ASSERT_EQ(log.size(), 7) << logDoDia().constData();
    EXPECT_TRUE(log[3].endsWith(" -> DALExportacaoFiscoEstadual.geraRegistroP2, BPExportacaoProdutos.ExportaProdutos\r"))
        << log[3].constData();
}

// Killed as the signed file takes its name, the name holds the older signed
// file or the new one signed, never the new one unsigned.
TEST_F(ProdutosEEstoque, TabelaDeProdutosAssinadaAntesDeTomarONome)
{
    chave.configurar(pasta.caminho());
    teste::morrerAoTomarONome(QStringLiteral("produtos-assinados"), pasta.caminho(), caminho, chave, "P1",
                              [&](const QString& arquivo) { exportarAssinado(true, arquivo); });
}

TEST_F(ProdutosEEstoque, EstoqueAssinadoAntesDeTomarONome)
{
    estoque(7, 31, "5000");
    chave.configurar(pasta.caminho());
    teste::morrerAoTomarONome(QStringLiteral("estoque-assinado"), pasta.caminho(), caminho, chave, "E1",
                              [&](const QString& arquivo) { exportarAssinado(false, arquivo); });
}

// A refused signature fails the export with its reason shown and logged and
// keeps the older file; with the key back, the retry signs the new one.
TEST_F(ProdutosEEstoque, AssinaturaRecusadaMantemOArquivoAnterior)
{
    estoque(7, 31, "5000");
    for (bool produtos : {true, false}) {
        SCOPED_TRACE(produtos ? "produtos" : "estoque");
        teste::substituirConteudo(caminho, "antigo\r\n");
        teste::ChaveEADDeTeste::semChave(pasta.caminho());
        caixa.esperar(sobrescrever(caminho), vbYes);
        caixa.esperar({QStringLiteral("Erro na assinatura do arquivo: o arquivo da chave %1 não pôde ser aberto")
                           .arg(pasta.caminho(QStringLiteral("sem-chave.pem"))),
                       TituloDoPrograma::atual(), vbOKOnly, vbCritical},
                      vbOK);
        EXPECT_FALSE(exportarComAssinatura(produtos, caminho));
        EXPECT_EQ(caixa.pendentes(), 0u);
        EXPECT_EQ(teste::conteudo(caminho), "antigo\r\n");
        EXPECT_TRUE(logDoDia().contains("Erro na assinatura do arquivo")) << logDoDia().constData();

        chave.configurar(pasta.caminho());
        ASSERT_TRUE(exportarAssinado(produtos, caminho));
        const QByteArray novo = teste::conteudo(caminho);
        EXPECT_TRUE(novo.startsWith(produtos ? "P1" : "E1")) << novo.left(40).constData();
        EXPECT_TRUE(chave.confere(novo));
    }
}

// A builder that answers false ends the export with the record's box.
class RegistrosDados : public ExportacaoPAFECF {
public:
    RegistrosDados() : ExportacaoPAFECF(QStringLiteral("Teste")) {}
    bool exportar(bool detalheAceito)
    {
        return exportarRegistrosDaEmpresa(
            "RegistrosDados", "exportar", {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P9")},
            [](QString& t, const VOEmpresaUsuaria&) { return (t = QStringLiteral("P1X")), true; },
            [&](QString&, int32_t&, const VOEmpresaUsuaria&) { return detalheAceito; },
            [](QString& t, int32_t, const VOEmpresaUsuaria&) { return (t = QStringLiteral("P9X")), true; });
    }
};

TEST_F(ProdutosEEstoque, ConstrutorQueRecusaMostraORegistro)
{
    RegistrosDados e;
    e.setObBOSistema(&sistema);
    e.setDs_Caminho(caminho);
    caixa.esperar({QStringLiteral("Erro na geração dos registros P2."), QStringLiteral("Erro geração registros"),
                   vbOKOnly, vbExclamation},
                  vbOK);
    EXPECT_FALSE(e.exportar(false));
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_TRUE(logDoDia().isEmpty());
    EXPECT_TRUE(e.Validar());
    EXPECT_TRUE(e.Nm_CampoErroCrítica().isEmpty());

    teste::substituirConteudo(caminho, "antigo");
    caixa.esperar(sobrescrever(caminho), vbNo);
    EXPECT_FALSE(e.exportar(true));
    EXPECT_EQ(teste::conteudo(caminho), "antigo");
    // Agreed to, the older file goes only for a whole one.
    caixa.esperar(sobrescrever(caminho), vbYes);
    caixa.esperar({QStringLiteral("Erro na geração dos registros P2."), QStringLiteral("Erro geração registros"),
                   vbOKOnly, vbExclamation},
                  vbOK);
    EXPECT_FALSE(e.exportar(false));
    EXPECT_EQ(teste::conteudo(caminho), "antigo");
    caixa.esperar(sobrescrever(caminho), vbYes);
    EXPECT_TRUE(e.exportar(true));
    EXPECT_EQ(linhas(), (QStringList{"P1X", "P9X"}));
}

}  // namespace
