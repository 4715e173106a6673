#include "DiaFiscalNoBanco.h"

#include "Currency.h"
#include "Data.h"

namespace {

const QDate hoje(2026, 12, 17);

class FechamentoDoDia : public DiaFiscalNoBanco {};

TEST_F(FechamentoDoDia, ReducaoNaBobinaGravadaIgualAImpressoraEArquivoAssinado)
{
    diaDeVendas();
    const QDateTime movimento = fecharDia(Data::civil(hoje, QTime(23, 0)));

    EXPECT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
    const EstadoECF e = ecf.estado();
    ASSERT_EQ(e.memoriaFiscal.size(), 1u);
    const ReducaoZECF& z = e.memoriaFiscal.back();
    EXPECT_EQ(movimento, Data::civil(z.movimento));
    EXPECT_EQ(z.movimento, hoje);
    EXPECT_TRUE(Cp1252::decodificar(teste::conteudo(ecf.arquivoBobina())).contains(QStringLiteral("REDUÇÃO Z")));

    EXPECT_EQ(reducoesGravadas(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Movimento AS v FROM ReducaoZ")).paraData(), Data::civil(z.movimento));
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ContReducoes AS v FROM ReducaoZ")).paraLong(), z.crz);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ContOperacoes AS v FROM ReducaoZ")).paraLong(), z.cooFinal);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_GTotalFinal AS v FROM ReducaoZ")).paraCurrency(),
              Currency::deUnidades(z.gtFinal * 100));

    EXPECT_EQ(arquivosDoMovimento(), QStringList{QStringLiteral("030502E0000SIM00000117122026.txt")});
    const QByteArray bytes = teste::conteudo(arquivoDoDia(hoje));
    EXPECT_TRUE(chave.confere(bytes));
    QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.takeLast().isEmpty());  // the file ends with CR LF
    ASSERT_GE(linhas.size(), 4);
    EXPECT_TRUE(linhas.takeLast().startsWith("EAD"));
    QByteArray anterior = "R00";
    int r02 = 0;
    for (const QByteArray& linha : linhas) {
        ASSERT_TRUE(linha.endsWith('\r')) << linha.constData();
        const QByteArray tipo = linha.left(3);
        EXPECT_TRUE(tipo.startsWith('R') && tipo >= anterior) << linha.constData();
        anterior = tipo;
        r02 += tipo == "R02";
    }
    EXPECT_TRUE(linhas.front().startsWith("R01BE0000SIM000001")) << linhas.front().constData();
    EXPECT_EQ(r02, 1);
}

}  // namespace
