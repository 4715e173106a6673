#include "../ServicoDeTeste.h"
#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "TesteDaEstrada.h"

#include <gtest/gtest.h>

namespace {

using teste::ClienteDoCanal;

// The till by keys alone, every one sent to the widget with the focus
// through the control channel: no click, no text set. On the run command's
// station with the office's rows (the lubricant at 25,00), a service at
// 30,00 and the box's dispensing of 59,99 at pump 2.
class EstradaDoItemPorTeclas : public teste::TesteDaEstrada {
protected:
    static constexpr int32_t Servico = 30;
    static inline const QString Lubrificante = QStringLiteral("ÓLEO LUBRIFICANTE 1L");

    EstradaDoItemPorTeclas()
        : TesteDaEstrada(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"))
    {
        movimentoDaEstacao = EstacaoDemo::Movimento::DoEscritorio;
    }

    QString foco() { return canal.ler(ClienteDoCanal::Foco).nome; }
    QString campo(const char* nome) { return canal.ler(QStringLiteral("CupomFiscal/") + QLatin1String(nome)).texto; }
    void digitar(const QString& texto) { ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, texto)); }
    void teclar(const char* tecla, const char* destino)
    {
        ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QLatin1String(tecla), QLatin1String(destino)));
    }
    bool vendidos(size_t itens) { return teste::esperarAte([&] { return impressoraEBancoConcordam(itens); }, Prazo); }
};

// The cashier opens the sale by F5, the settled sale by the arrows and
// Alt+V, and sells on one coupon: goods first; goods again, "205" typed in
// "Produto", Left and Delete leaving "20" with no box, Esc back to the bar
// code and Enter there, which keeps the item; a service; goods after it;
// fuel after them (Esc twice back to the nature, "COMBUSTÍVEL" by the
// arrows, Enter to the pump, 2, Enter to its dispensing, Enter to ">");
// goods after the fuel; then Alt+R, "DINHEIRO", the value and Enter twice.
// Each item is printed and stored as sold, the goods at the station's
// point of sale, and no box came but the ones asked.
TEST_F(EstradaDoItemPorTeclas, MercadoriaServicoECombustivelEmCadaOrdem)
{
    estacao.executar(insercaoDoServico(Servico));
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(iniciarHidrax(caixa, hidrax));
    iniciarZAV();
    entrar(true);
    ASSERT_EQ(caixa.abastecer(QStringLiteral("05"), 1000), 0);
    ASSERT_TRUE(teste::esperarAte([&] { return abastecimentoPendente() == 1; }, Prazo));

    ASSERT_EQ(canal.tecla(QStringLiteral("Principal"), QStringLiteral("F5")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return foco() == u"Tp_Venda"; }, Prazo)) << foco().toStdString();
    ASSERT_NO_FATAL_FAILURE(escolherNoFoco(canal, AcertadaSemNota));
    ASSERT_NO_FATAL_FAILURE(teclar("Alt+V", "Tp_NaturezaProduto"));
    ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();

    ASSERT_NO_FATAL_FAILURE(venderProdutoPeloCodigo({EstacaoDemo::Lubrificante, 1, Lubrificante, QStringLiteral("25,00")}, 1));

    ASSERT_NO_FATAL_FAILURE(teclar("Return", "Cd_CodBarras"));
    ASSERT_NO_FATAL_FAILURE(teclar("Escape", "Qt_Unidade"));
    digitar(QStringLiteral("2"));
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "Cd_CodBarras"));
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "Cd_Produto"));
    digitar(QStringLiteral("205"));
    ASSERT_NO_FATAL_FAILURE(teclar("Left", "Cd_Produto"));
    ASSERT_NO_FATAL_FAILURE(teclar("Delete", "Cd_Produto"));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Cd_Produto") == u"20"; }, Prazo))
        << campo("Cd_Produto").toStdString() << texto(dialogosSemResposta());
    ASSERT_NO_FATAL_FAILURE(teclar("Escape", "Cd_CodBarras"));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Nm_Produto") == Lubrificante; }, Prazo));
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "Cd_Produto"));
    EXPECT_EQ(campo("Qt_Unidade").toStdString(), "2");
    EXPECT_EQ(campo("Cd_Produto").toStdString(), "20");
    EXPECT_EQ(campo("Nm_Produto"), Lubrificante);
    EXPECT_EQ(campo("Vl_TotalLiquido").toStdString(), "50,00");
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Tab")));
    QString depoisDoCodigo;
    ASSERT_TRUE(focoAssentadoEm({QStringLiteral("Cd_PonVen"), QStringLiteral("cmdConcluir(3)")}, depoisDoCodigo))
        << depoisDoCodigo.toStdString();
    if (depoisDoCodigo == u"Cd_PonVen") {
        ASSERT_NO_FATAL_FAILURE(teclar("Tab", "cmdConcluir(3)"));
    }
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "cmdVenderItens"));
    ASSERT_TRUE(vendidos(2)) << divergencias() << texto(dialogosSemResposta());

    ASSERT_NO_FATAL_FAILURE(venderProdutoPeloCodigo({Servico, 2, QStringLiteral("LAVAGEM"), QStringLiteral("60,00")}, 3));
    ASSERT_NO_FATAL_FAILURE(venderProdutoPeloCodigo({EstacaoDemo::Lubrificante, 1, Lubrificante, QStringLiteral("25,00")}, 4));

    ASSERT_NO_FATAL_FAILURE(teclar("Return", "Cd_CodBarras"));
    ASSERT_NO_FATAL_FAILURE(teclar("Escape", "Qt_Unidade"));
    ASSERT_NO_FATAL_FAILURE(teclar("Escape", "Tp_NaturezaProduto"));
    ASSERT_NO_FATAL_FAILURE(escolherNoFoco(canal, QStringLiteral("COMBUSTÍVEL")));
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "Cd_Bomba"));
    if (abastecimentoAntesDoCaixa(2)) {
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    }
    digitar(QStringLiteral("2"));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Vl_Total").contains(u"59,99"); }, Prazo))
        << campo("Vl_Total").toStdString() << texto(dialogosSemResposta());
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "Vl_Total"));
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "cmdConcluir(3)"));
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "cmdVenderItens"));
    ASSERT_TRUE(vendidos(5)) << divergencias() << texto(dialogosSemResposta());

    ASSERT_NO_FATAL_FAILURE(venderProdutoPeloCodigo({EstacaoDemo::Lubrificante, 1, Lubrificante, QStringLiteral("25,00")}, 6));

    ASSERT_NO_FATAL_FAILURE(teclar("Alt+R", "Cd_TipoRecebimento"));
    ASSERT_NO_FATAL_FAILURE(escolherNoFoco(canal, QStringLiteral("DINHEIRO")));
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "Vl_Recebimento"));
    digitar(QStringLiteral("250,00"));
    ASSERT_NO_FATAL_FAILURE(teclar("Return", "cmdConcluir(4)"));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Return")));
    ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();

    const EstadoECF e = impressora.estado();
    EXPECT_EQ(e.cupom.liquido(), 2500 + 5000 + 6000 + 2500 + 5999 + 2500);
    const int ponto = 1;  // "PISTA", the station's one point of sale
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT Cd_Produto || ' ' || COALESCE(Cd_PonVen, 0) FROM ItemCupomFiscal "
                                            "WHERE No_CupomFiscal = %1 AND Ic_Excluido = 0 ORDER BY No_Item")
                                 .arg(e.cupom.coo)),
              (QStringList{QStringLiteral("20 %1").arg(ponto), QStringLiteral("20 %1").arg(ponto),
                           QStringLiteral("%1 0").arg(Servico), QStringLiteral("20 %1").arg(ponto),
                           QStringLiteral("10 0"), QStringLiteral("20 %1").arg(ponto)}));
    EXPECT_EQ(abastecimentoPendente(), 0);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
}

}  // namespace
