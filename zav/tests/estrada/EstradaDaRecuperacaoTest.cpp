#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "ConferenciaDaVenda.h"
#include "ConteudoDeArquivo.h"
#include "Currency.h"
#include "EsperaComPrazo.h"
#include "TesteDaEstrada.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// ZAV killed at a moment of the fiscal day that leaves the printer ahead of
// the database, then started again by the cashier: the start brings the
// database and the day's files up to what the printer holds.
class EstradaDaRecuperacao : public teste::TesteDaEstrada {
protected:
    EstradaDaRecuperacao()
        : TesteDaEstrada(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"))
    {
    }

    int64_t contar(const QString& sql) { return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ") + sql).paraLong(); }
    QStringList arquivosDoMovimento() const
    {
        return QDir(estacao.pastaDoMovimento()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    }
    // The movement file's coupon line (R04) of that coupon number.
    QString linhaDoCupom(const QString& arquivo, int coo)
    {
        const QString texto = QString::fromLatin1(teste::conteudo(QDir(estacao.pastaDoMovimento()).filePath(arquivo)));
        const QString numero = QStringLiteral("%1").arg(coo, 6, 10, QLatin1Char('0'));
        for (const QString& linha : texto.split(QStringLiteral("\r\n")))
            if (linha.startsWith(QLatin1String("R04")) && linha.mid(52, 6) == numero)
                return linha;
        return {};
    }
    void reiniciarZAV()
    {
        iniciarZAV();
        entrar(false);
    }
    QString ultimoTitulo()
    {
        const QJsonArray dialogos = canal.dialogos();
        return dialogos.isEmpty() ? QString() : dialogos.last().toObject().value(QStringLiteral("titulo")).toString();
    }
};

// ZAV killed right after the printer took the reduction Z of the fiscal
// menu, before the day's process stored it: the printer's day is closed
// while the database has no reduction and the shared folder no movement
// file. The next start writes both from the printer's data, the file
// signed, and tells the cashier.
TEST_F(EstradaDaRecuperacao, ReducaoZDoZAVMortoGravadaNoReinicio)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    abastecerEAbrirVenda(caixa, hidrax);
    venderAbastecimentoEmDinheiro();
    const EstadoECF vendido = impressora.estado();
    ASSERT_TRUE(impressora.segurarApos(QStringLiteral("ReducaoZ")));
    ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    ASSERT_EQ(canal.menu(QStringLiteral("mnuImpressoraCupomFiscalReducaoZ")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return impressora.segurando(); }, Prazo)) << texto(dialogosSemResposta());
    zav.matar();
    ASSERT_EQ(impressora.ecfsim({QStringLiteral("soltar")}), 0);
    ASSERT_EQ(impressora.estado().memoriaFiscal.size(), 1u);
    ASSERT_EQ(contar(QStringLiteral("ReducaoZ")), 0);
    ASSERT_TRUE(arquivosDoMovimento().isEmpty());

    reiniciarZAV();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    abrirVenda();
    ASSERT_TRUE(teste::esperarAte([&] {
        return contar(QStringLiteral("ReducaoZ")) == 1 && !arquivosDoMovimento().isEmpty();
    }, Prazo)) << texto(dialogosSemResposta()) << logDeErros();

    const ReducaoZECF z = impressora.estado().memoriaFiscal.back();
    EXPECT_EQ(z.gtFinal, vendido.gt);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT No_ContadorReducaoZ FROM ReducaoZ")).paraLong(), z.crz);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Dt_Movimento FROM ReducaoZ")).paraData().date(), z.movimento);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Vl_GTotalFinal FROM ReducaoZ")).paraCurrency(),
              Currency::deUnidades(z.gtFinal * (Currency::Escala / 100)));
    const QStringList arquivos = arquivosDoMovimento();
    ASSERT_EQ(arquivos.size(), 1) << texto(arquivos);
    EXPECT_TRUE(arquivos[0].endsWith(z.movimento.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".txt")))
        << arquivos[0].toStdString();
    EXPECT_TRUE(estacao.assinado(teste::conteudo(QDir(estacao.pastaDoMovimento()).filePath(arquivos[0]))));
    EXPECT_FALSE(linhaDoCupom(arquivos[0], vendido.cupom.coo).isEmpty()) << "the day's sale is in the file";
    EXPECT_EQ(ultimoTitulo().toStdString(), "Redução Z recuperada");
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_EQ(canal.respostasPendentes(), 0);
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
}

// ZAV killed with a coupon opened and its dispensing chosen, nothing sold:
// at the next start the printer's driver cancels the empty coupon, and its
// row is closed as cancelled with it; the dispensing stays pending, and the
// day's movement file carries the coupon as cancelled.
TEST_F(EstradaDaRecuperacao, CupomVazioDoZAVMortoFechadoComoCancelado)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    abastecerEAbrirVenda(caixa, hidrax);
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    escolherAbastecimento(2, QStringLiteral("59,99"));
    ASSERT_FALSE(HasFatalFailure());
    zav.matar();
    const EstadoECF aberto = impressora.estado();
    ASSERT_TRUE(aberto.cupomAberto());
    ASSERT_TRUE(aberto.cupom.itens.empty());

    reiniciarZAV();
    ASSERT_FALSE(HasFatalFailure());
    abrirVenda();
    ASSERT_TRUE(teste::esperarAte([&] {
        const EstadoECF e = impressora.estado();
        return !e.cupomAberto() && teste::divergenciasDaVenda(e, estacao).isEmpty();
    }, Prazo)) << divergencias() << texto(dialogosSemResposta()) << logDeErros();
    EXPECT_EQ(impressora.estado().cancelados, aberto.cancelados + 1);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Ic_Excluido FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(aberto.coo))
                  .paraBoolean(),
              true);
    EXPECT_EQ(abastecimentoPendente(), 1);

    reduzirPeloMenuFiscal();
    const QStringList arquivos = arquivosDoMovimento();
    ASSERT_EQ(arquivos.size(), 1) << texto(arquivos);
    const QString linha = linhaDoCupom(arquivos[0], aberto.coo);
    ASSERT_FALSE(linha.isEmpty()) << "the cancelled coupon is missing from the day's file";
    EXPECT_EQ(linha.mid(122, 1).toStdString(), "S") << linha.toStdString();
    EXPECT_TRUE(estacao.assinado(teste::conteudo(QDir(estacao.pastaDoMovimento()).filePath(arquivos[0]))));
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
}

}  // namespace
