#include "CaixaCBC04EmProcesso.h"
#include "EsperaComPrazo.h"
#include "Enumeracoes.h"
#include "EstacaoDemo.h"
#include "TesteDaRetaguarda.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class EstradaDaRetaguarda : public teste::TesteDaRetaguarda {
protected:
    EstradaDaRetaguarda()
        : TesteDaRetaguarda(QStringLiteral(ZAV), QStringLiteral(ECFSIM), QStringLiteral(VARNELO))
    {
    }
};

// The day sold at the till (both fuels, the fiscal day closed), then the
// office on the day after: the manager logs in, moves every shift of the day
// (the cashier's and the attendant's that holds the nozzles) to "FECHADO"
// and "CONFERIDO" in the cash-closing screen, prints the cashier's "Resumo"
// to PDF, and reconciles each tank at its book's litres, every difference
// nought; the shifts' books agree.
TEST_F(EstradaDaRetaguarda, DiaVendidoComCaixasConferidosETanquesConciliados)
{
    teste::CaixaCBC04EmProcesso caixa{QStringLiteral(CBC04SIM)};
    teste::ProgramaEmProcesso hidrax{QStringLiteral(HIDRAX)};
    ASSERT_NO_FATAL_FAILURE(venderODia(caixa, hidrax));
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    for (const int32_t funcionario : {EstacaoDemo::Caixa, EstacaoDemo::Frentista}) {
        SCOPED_TRACE(funcionario);
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario));
        // Queried again, the shift shows as the office left it.
        ASSERT_NO_FATAL_FAILURE(consultarCaixa(funcionario));
        EXPECT_EQ(retaguarda.ler(QStringLiteral("Caixa/Cd_Situacao")).texto.toStdString(), "CONFERIDO");
    }
    const QString resumo = estacao.caminho(QStringLiteral("resumo.pdf"));
    ASSERT_NO_FATAL_FAILURE(consultarCaixa(EstacaoDemo::Caixa));
    ASSERT_NO_FATAL_FAILURE(imprimirResumoDoCaixa(resumo));
    const QString impresso = textoDoPdf(resumo);
    for (const char* linha : {"DÉBITOS", "CRÉDITOS", "1 - VENDAS DE COMBUSTIVEIS", "7 - RECEBIMENTOS", "119,98"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(linha))) << linha << "\n" << impresso.toStdString();

    ASSERT_NO_FATAL_FAILURE(conciliarTanques());
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT Qt_Diferenca FROM SisTubulacao ORDER BY Cd_SisTubulacao")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(texto(divergenciasDoDiaVendido({false, false})), "");
    EXPECT_TRUE(retaguarda.errosAdiados().isEmpty()) << QJsonDocument(retaguarda.errosAdiados()).toJson().toStdString();
    EXPECT_TRUE(hidrax.rodando());
}

// A coupon open at the till, one item sold and the next asked for, while
// the office closes its shift: the move to "FECHADO" is refused with the
// coupon's line, nothing is stored and "ABERTO" shows again; the till sells
// the second item and concludes; the office then closes and confers the
// shift, whose totals hold both items (a sale begun at the till once it is
// closed is refused at its opening, nothing printed or stored); the shifts'
// books agree.
TEST_F(EstradaDaRetaguarda, CupomAbertoNoCaixaImpedeOFechamento)
{
    teste::CaixaCBC04EmProcesso caixa{QStringLiteral(CBC04SIM)};
    teste::ProgramaEmProcesso hidrax{QStringLiteral(HIDRAX)};
    ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax));
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, QStringLiteral("05")));
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(2, 1));
    ASSERT_TRUE(teste::esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Cd_Bomba")); }, Prazo))
        << "the next item asked for";
    const int coo = impressora.estado().coo;

    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(alterarCaixa(EstacaoDemo::Caixa));
    ASSERT_EQ(retaguarda.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(escolherSituacao(QStringLiteral("FECHADO")));
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.respostasPendentes() == 0; }, Prazo));
    const QString recusa = retaguarda.dialogos().last().toObject().value(QStringLiteral("texto")).toString();
    // The coupon's number as the message writes it, "000.003".
    const QString numero = QStringLiteral("%1.%2").arg(coo / 1000, 3, 10, QLatin1Char('0')).arg(coo % 1000, 3, 10, QLatin1Char('0'));
    EXPECT_TRUE(recusa.contains(QStringLiteral("Não é permitido fechar um caixa que tenha cupom fiscal em aberto, "
                                               "cupom: %1, ECF: 1")
                                    .arg(numero)))
        << recusa.toStdString();
    EXPECT_TRUE(teste::esperarAte([&] { return retaguarda.ler(QStringLiteral("Caixa/Cd_Situacao")).texto == "ABERTO"; }, Prazo));
    EXPECT_EQ(situacaoDoCaixa(EstacaoDemo::Caixa), Cd_SituacaoAberto);

    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, QStringLiteral("C5")));
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(5, 2));
    ASSERT_NO_FATAL_FAILURE(pagarEmDinheiro(QStringLiteral("120,00")));
    ASSERT_NO_FATAL_FAILURE(fecharCaixa(EstacaoDemo::Caixa));

    const EstadoECF antes = impressora.estado();
    ASSERT_TRUE(teste::esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Tp_Venda")); }, Prazo))
        << texto(canal.janelas()) << texto(dialogosSemResposta());
    ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return canal.respostasPendentes() == 0; }, Prazo));
    EXPECT_EQ(canal.dialogos().last().toObject().value(QStringLiteral("texto")).toString().toStdString(),
              "Este caixa esta fechado, nao podera haver venda nesse.");
    EXPECT_EQ(impressora.estado().coo, antes.coo) << "nothing printed";
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal")).paraLong(), 1);

    ASSERT_NO_FATAL_FAILURE(conferirCaixa(EstacaoDemo::Caixa));
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Vl_TotCombustiveisVend FROM Caixa WHERE Cd_Funcionario = %1")
                              .arg(EstacaoDemo::Caixa))
                  .paraCurrency()
                  .paraTextoSql()
                  .toStdString(),
              "119.98")
        << "both items in the shift's totals";
    EXPECT_EQ(texto(divergenciasDoDiaVendido({false, false})), "");
}

}  // namespace
