#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "ConferenciaDaVenda.h"
#include "Erro.h"
#include "EsperaComPrazo.h"
#include "GerenciadorDeCartaoEmProcesso.h"
#include "TesteDaEstrada.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using teste::GerenciadorDeCartaoEmProcesso;
const QString Total = QStringLiteral("59,99");
constexpr int TipoDinheiro = 5;
constexpr int TipoCartao = 10;

// A fuel sale paid by card over the real programs, each a process of its
// own, on a station of the engine under test that takes TEF cards: the box
// simulator and Hidrax store the dispensing, ZAV sells it offscreen driven
// through its control channel, the software printer prints it and cartaosim
// answers as the station's TEF manager.
class EstradaDoCartao : public teste::TesteDaEstrada {
protected:
    EstradaDoCartao()
        : TesteDaEstrada(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"))
    {
    }

    void SetUp() override
    {
        TesteDaEstrada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        try {
            GerenciadorDeCartaoEmProcesso::instalar(estacao);
        } catch (const Erro& e) {
            FAIL() << e.numero() << ' ' << e.descricao().toStdString() << ' ' << e.fonte().toStdString();
        }
    }

    // The manager started with those options, the box's dispensing of 59,99
    // at nozzle "05" (pump 2) stored by Hidrax and sold on a new coupon.
    void combustivelVendido(const QStringList& opcoesDoGerenciador)
    {
        ASSERT_TRUE(cartao.iniciar(estacao.ambiente(), opcoesDoGerenciador));
        ASSERT_NO_FATAL_FAILURE(combustivelVendidoSemGerenciador());
    }
    void combustivelVendidoSemGerenciador()
    {
        ASSERT_NO_FATAL_FAILURE(iniciarHidrax(caixa, hidrax));
        ASSERT_NO_FATAL_FAILURE(iniciarZAV());
        ASSERT_NO_FATAL_FAILURE(entrar(true));
        ASSERT_NO_FATAL_FAILURE(abrirVenda());
        ASSERT_EQ(caixa.abastecer(QStringLiteral("05"), 1000), 0);
        ASSERT_TRUE(teste::esperarAte([&] { return abastecimentoPendente() == 1; }, Prazo));
        ASSERT_NO_FATAL_FAILURE(abrirCupom());
        ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
        ASSERT_NO_FATAL_FAILURE(venderAbastecimento(2, Total));
        ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(1); }, Prazo))
            << divergencias() << texto(dialogosSemResposta()) << logDeErros();
    }

    // The coupon's receipts of that type: their count and sum.
    std::pair<int64_t, Currency> recebimentos(int coo, int tipo)
    {
        const QString de = QStringLiteral("FROM Recebimento R INNER JOIN RecebimentoCupom C ON C.No_Recebimento = "
                                          "R.No_Recebimento WHERE C.No_CupomFiscal = %1 AND R.Cd_TipoRecebimento = %2")
                               .arg(coo)
                               .arg(tipo);
        const Variant soma = estacao.ler(QStringLiteral("SELECT SUM(R.Vl_Recebimento) ") + de);
        return {estacao.ler(QStringLiteral("SELECT COUNT(*) ") + de).paraLong(),
                soma.ehNull() || soma.ehEmpty() ? Currency() : soma.paraCurrency()};
    }

    // The number of the card receipt the request named, "" when none.
    QString identificacao(int indice)
    {
        const QStringList pedidos = cartao.pedidosTEF();
        return indice < pedidos.size() ? pedidos[indice].section(QLatin1Char(' '), 1) : QString();
    }

    // The texts of the boxes ZAV showed with that title.
    QStringList caixasDeTitulo(const QString& titulo)
    {
        QStringList textos;
        for (const QJsonValue& d : canal.dialogos())
            if (d.toObject().value(QStringLiteral("titulo")).toString() == titulo)
                textos << d.toObject().value(QStringLiteral("texto")).toString();
        return textos;
    }

    // Every box ZAV showed, in order: its title, its text and whether a
    // queued answer closed it.
    QStringList caixasMostradas()
    {
        QStringList caixas;
        for (const QJsonValue& d : canal.dialogos()) {
            const QJsonObject o = d.toObject();
            const bool respondida = o.value(QStringLiteral("respondido")).toBool();
            caixas << o.value(QStringLiteral("titulo")).toString() + QStringLiteral(" | ")
                          + o.value(QStringLiteral("texto")).toString()
                          + (respondida ? QString() : QStringLiteral(" | sem resposta"));
        }
        return caixas;
    }

    // The card requested on the sold fuel and ZAV killed while the reply
    // is pending, the card's receipt stored and no card line on the
    // printer; once the manager has answered to nobody, ZAV is started
    // again and the cashier goes back to the sale screen. Its load shows
    // one box, the undo's, and takes up the coupon on its payment step, its
    // total struck by the card step and nothing paid. Notes the printer at
    // the kill and the card's receipt.
    void mortoComARespostaPendenteEReiniciado()
    {
        ASSERT_NO_FATAL_FAILURE(combustivelVendido({QStringLiteral("--atraso-resposta"), QStringLiteral("8000")}));
        ASSERT_NO_FATAL_FAILURE(receber(GerenciadorDeCartaoEmProcesso::TipoTEF, Total));
        // Pending: the manager took the request and ZAV read its status. The
        // manager journals the request a moment before it writes the status,
        // and writes the reply only once the status was read, so no status
        // yet is not enough: the status is seen and then gone, or gone for
        // longer than the manager ever takes to write it.
        bool statusVisto = false;
        QElapsedTimer semStatus;
        ASSERT_TRUE(teste::esperarAte([&] {
            statusVisto = statusVisto || cartao.statusNaPasta();
            if (cartao.pedidosTEF().size() != 1 || cartao.statusNaPasta() || cartao.respostaNaPasta()) {
                semStatus.invalidate();
                return false;
            }
            if (!semStatus.isValid())
                semStatus.start();
            return statusVisto || semStatus.elapsed() > 2000;
        }, Prazo)) << texto(cartao.pedidosTEF()) << texto(dialogosSemResposta());
        zav.matar();
        ASSERT_TRUE(teste::esperarAte([&] { return cartao.respostaNaPasta(); }, Prazo));
        recebimento = identificacao(0);
        morto = impressora.estado();
        ASSERT_TRUE(morto.cupomAberto());
        ASSERT_TRUE(morto.cupom.pagamentos.empty());
        ASSERT_EQ(recebimentos(morto.coo, TipoCartao), std::make_pair(int64_t(1), Currency::deUnidades(599900)));

        ASSERT_NO_FATAL_FAILURE(iniciarZAV());
        ASSERT_NO_FATAL_FAILURE(entrar(false));
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
        ASSERT_EQ(canal.menu(QStringLiteral("mnuVender")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] {
            const auto receberVenda = canal.ler(QStringLiteral("CupomFiscal/cmdReceberVenda"));
            return receberVenda.habilitado && receberVenda.visivel
                && canal.ler(QStringLiteral("CupomFiscal/Vl_PagoCupom")).texto == QLatin1String("0,00")
                && cartao.pedidosTEF().size() == 2 && !cartao.respostaNaPasta() && canal.respostasPendentes() == 0;
        }, Prazo)) << texto(cartao.pedidosTEF()) << texto(caixasMostradas()) << logDeErros();
        EXPECT_EQ(texto(caixasMostradas()),
                  texto({QStringLiteral("Mensagem ao Operador | Cancelada a transacao:\r\nRede:REDECARD\r\n"
                                        "Documento:1001\r\nValor:59,99\r\n")}));
    }

    GerenciadorDeCartaoEmProcesso cartao{teste::programaConstruido(u"cartaosim"), estacao.raizDrive()};
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    QString recebimento;
    EstadoECF morto;
};

// The card approved: the card receipt stored and its payment line printed,
// the sale concluded, then the voucher printed and the operation confirmed
// with the manager, whose reply no longer waits in its folder.
TEST_F(EstradaDoCartao, CartaoAprovadoPagaEConfirma)
{
    ASSERT_NO_FATAL_FAILURE(combustivelVendido({}));
    ASSERT_NO_FATAL_FAILURE(receber(GerenciadorDeCartaoEmProcesso::TipoTEF, Total));
    ASSERT_TRUE(teste::esperarAte([&] {
        return impressoraEBancoConcordam() && cartao.pedidosTEF().size() == 2 && !cartao.respostaNaPasta();
    }, Prazo)) << divergencias() << texto(cartao.pedidosTEF()) << texto(dialogosSemResposta())
               << logDeErros();

    const QString recebimento = identificacao(0);
    EXPECT_EQ(texto(cartao.pedidosTEF()), texto({"CRT " + recebimento, "CNF " + recebimento}));
    EXPECT_FALSE(cartao.statusNaPasta());
    const EstadoECF e = impressora.estado();
    EXPECT_EQ(e.cupom.pagoNaForma(QStringLiteral("CARTAO")), 5999);
    EXPECT_EQ(e.cupom.pagamentos.size(), 1u);
    EXPECT_EQ(e.cupom.troco(), 0);
    const QString bobina = impressora.bobina();
    EXPECT_TRUE(bobina.contains(QStringLiteral("REDECARD VIA 1"))) << bobina.toStdString();
    EXPECT_EQ(recebimentos(e.cupom.coo, TipoCartao), std::make_pair(int64_t(1), Currency::deUnidades(599900)));
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT R.No_Recebimento FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                         "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %1")
                              .arg(e.cupom.coo))
                  .paraString(),
              recebimento);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Ds_Status FROM TEF WHERE No_Identificacao = %1").arg(recebimento))
                  .paraString()
                  .toStdString(),
              "0");
    EXPECT_EQ(abastecimentoPendente(), 0);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
}

// The card refused: the cashier is told, the card receipt is removed and
// nothing is printed for it; the coupon stays open and is paid in cash.
TEST_F(EstradaDoCartao, CartaoRecusadoRemoveORecebimentoEODinheiroConclui)
{
    ASSERT_NO_FATAL_FAILURE(combustivelVendido({QStringLiteral("--recusar")}));
    ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(receber(GerenciadorDeCartaoEmProcesso::TipoTEF, Total));
    ASSERT_TRUE(teste::esperarAte([&] {
        return cartao.pedidosTEF().size() == 1 && !cartao.respostaNaPasta() && canal.respostasPendentes() == 0
            && impressoraEBancoConcordam(1);
    }, Prazo)) << divergencias() << texto(cartao.pedidosTEF()) << texto(dialogosSemResposta())
               << logDeErros();
    EXPECT_EQ(texto(caixasDeTitulo(QStringLiteral("Mensagem ao Operador"))), "TRANSACAO NEGADA");
    const EstadoECF recusado = impressora.estado();
    EXPECT_TRUE(recusado.cupom.pagamentos.empty());
    EXPECT_EQ(recebimentos(recusado.coo, TipoCartao).first, 0);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Ds_Status FROM TEF WHERE No_Identificacao = %1").arg(identificacao(0)))
                  .paraString()
                  .toStdString(),
              "5");

    ASSERT_NO_FATAL_FAILURE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("100,00")));
    ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();
    const EstadoECF e = impressora.estado();
    EXPECT_EQ(e.cupom.coo, recusado.coo);
    EXPECT_EQ(e.cupom.pagoNaForma(QStringLiteral("DINHEIRO")), 10000);
    EXPECT_EQ(e.cupom.pagoNaForma(QStringLiteral("CARTAO")), 0);
    EXPECT_EQ(recebimentos(e.cupom.coo, TipoDinheiro).second, Currency::deUnidades(599900));
    EXPECT_EQ(texto(cartao.pedidosTEF()), texto({"CRT " + identificacao(0)}));
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
}

// ZAV killed with SIGKILL while the manager has the card request and its
// reply is still to come; the manager answers to nobody. Started again, the
// sale screen undoes the pending operation as it loads, before it weighs
// the coupon left open: the undo names the card's receipt and the reply's
// transaction, the receipt the printer never took goes with it, and the
// coupon is taken up, the printer having printed nothing since.
TEST_F(EstradaDoCartao, ZAVMortoComARespostaPendenteDesfazAntesDeRetomarOCupom)
{
    ASSERT_NO_FATAL_FAILURE(mortoComARespostaPendenteEReiniciado());
    EXPECT_EQ(texto(cartao.pedidosTEF()), texto({"CRT " + recebimento, "NCN " + recebimento}));
    EXPECT_EQ(recebimentos(morto.coo, TipoCartao).first, 0);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM RecebimentoCupom WHERE No_Recebimento = %1")
                              .arg(recebimento))
                  .paraLong(),
              0);
    const EstadoECF e = impressora.estado();
    EXPECT_EQ(e.coo, morto.coo);
    EXPECT_EQ(e.cancelados, morto.cancelados);
    EXPECT_TRUE(e.cupom.pagamentos.empty());
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
}

// The coupon taken up after the undo is paid in cash: only the cash is
// stored, with the change the printer gave, beside no card receipt.
TEST_F(EstradaDoCartao, ZAVMortoComARespostaPendenteODinheiroPagaOCupomRetomado)
{
    ASSERT_NO_FATAL_FAILURE(mortoComARespostaPendenteEReiniciado());
    ASSERT_NO_FATAL_FAILURE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("100,00")));
    ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(); }, Prazo))
        << divergencias() << texto(caixasMostradas()) << logDeErros();
    const EstadoECF e = impressora.estado();
    EXPECT_EQ(e.cupom.coo, morto.coo);
    EXPECT_EQ(e.cupom.pagoNaForma(QStringLiteral("DINHEIRO")), 10000);
    EXPECT_EQ(e.cupom.troco(), 4001);
    EXPECT_EQ(recebimentos(e.cupom.coo, TipoCartao).first, 0);
    EXPECT_EQ(recebimentos(e.cupom.coo, TipoDinheiro).second, Currency::deUnidades(599900));
    EXPECT_EQ(abastecimentoPendente(), 0);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
}

// A card requested on the sold fuel while no manager runs, and ZAV killed
// with SIGKILL while it waits for the manager to take the request, which
// stays in the manager's folder. Started again, ZAV takes the request back
// before any manager can take it, with the card's receipt the printer never
// took, and the coupon is taken up on its payment step; the manager started
// only then finds nothing to charge: printer and database agree on the
// coupon still open, and no charge stands.
TEST_F(EstradaDoCartao, ZAVMortoComOPedidoSemGerenciadorNaoCobraDepois)
{
    ASSERT_NO_FATAL_FAILURE(combustivelVendidoSemGerenciador());
    ASSERT_NO_FATAL_FAILURE(receber(GerenciadorDeCartaoEmProcesso::TipoTEF, Total));
    ASSERT_TRUE(teste::esperarAte([&] { return cartao.pedidoNaPasta(); }, Prazo)) << texto(dialogosSemResposta());
    zav.matar();
    ASSERT_TRUE(cartao.pedidoNaPasta()) << "morto depois de desistir do gerenciador";
    morto = impressora.estado();
    ASSERT_TRUE(morto.cupomAberto());
    ASSERT_TRUE(morto.cupom.pagamentos.empty());
    ASSERT_EQ(recebimentos(morto.coo, TipoCartao).first, 1);

    ASSERT_NO_FATAL_FAILURE(iniciarZAV());
    ASSERT_NO_FATAL_FAILURE(entrar(false));
    ASSERT_EQ(canal.menu(QStringLiteral("mnuVender")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] {
        const auto receberVenda = canal.ler(QStringLiteral("CupomFiscal/cmdReceberVenda"));
        return receberVenda.habilitado && receberVenda.visivel
            && canal.ler(QStringLiteral("CupomFiscal/Vl_PagoCupom")).texto == QLatin1String("0,00");
    }, Prazo)) << texto(caixasMostradas()) << logDeErros();
    EXPECT_FALSE(cartao.pedidoNaPasta());
    EXPECT_EQ(recebimentos(morto.coo, TipoCartao).first, 0);

    // The manager looks at its folder five times a second.
    ASSERT_TRUE(cartao.iniciar(estacao.ambiente()));
    EXPECT_FALSE(teste::esperarAte([&] { return !cartao.pedidosTEF().isEmpty(); }, 5000));
    EXPECT_TRUE(impressoraEBancoConcordam(1)) << divergencias() << logDeErros();
    const EstadoECF e = impressora.estado();
    EXPECT_EQ(e.coo, morto.coo);
    EXPECT_EQ(e.cancelados, morto.cancelados);
    EXPECT_TRUE(e.cupom.pagamentos.empty());
    EXPECT_EQ(recebimentos(e.cupom.coo, TipoCartao).first, 0);
    EXPECT_FALSE(cartao.pedidoNaPasta());
    EXPECT_FALSE(cartao.respostaNaPasta());
    EXPECT_EQ(texto(caixasMostradas()), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
}

}  // namespace
