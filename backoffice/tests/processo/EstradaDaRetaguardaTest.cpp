#include "CaixaCBC04EmProcesso.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "TesteDaRetaguarda.h"

#include <QJsonDocument>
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

}  // namespace
