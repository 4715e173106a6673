#include "BancoDeTeste.h"
#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "ConferenciaDaVenda.h"
#include "Currency.h"
#include "EsperaComPrazo.h"
#include "TesteDaEstrada.h"
#include "VariavelDeAmbiente.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// ZAV on PostgreSQL with its closed sessions kept for its next open, and the
// server ending them while the till waits for the cashier.
class EstradaDaSessaoEncerrada : public teste::TesteDaEstrada {
protected:
    EstradaDaSessaoEncerrada()
        : TesteDaEstrada(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"))
    {
    }

    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "an SQLite file has no server that could end a session";
        TesteDaEstrada::SetUp();
    }

    // Every session of the station's database but the one asking, once all
    // are idle (the programs at rest), as an administrator or the server's
    // idle bound ends them; done when the server shows them gone.
    void encerrarSessoesOciosas()
    {
        QStringList processos;
        QStringList sessoes;
        ASSERT_TRUE(teste::esperarAte([&] {
            sessoes = estacao.coluna(QStringLiteral("SELECT pid || ' ' || COALESCE(state, '') FROM pg_stat_activity "
                                                    "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
            processos.clear();
            bool ociosas = !sessoes.isEmpty();
            for (const QString& s : sessoes) {
                processos << s.section(QLatin1Char(' '), 0, 0);
                ociosas = ociosas && s.section(QLatin1Char(' '), 1) == u"idle";
            }
            return ociosas;
        }, Prazo)) << texto(sessoes);
        const QString lista = processos.join(QLatin1Char(','));
        estacao.ler(QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE pid IN (%1)")
                        .arg(lista));
        ASSERT_TRUE(teste::esperarAte([&] {
            return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid IN (%1)").arg(lista))
                       .paraLong()
                == 0;
        }, Prazo)) << lista.toStdString();
        encerradas += processos.size();
    }

    void abastecer(const QString& bico)
    {
        ASSERT_GE(caixa.abastecer(bico, 1000), 0);
        ASSERT_TRUE(teste::esperarAte([&] { return pendentes(bico) == 1; }, Prazo)) << logDeErros();
    }

    int64_t pendentes(const QString& bico)
    {
        return estacao
            .ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento WHERE De_EnderecoLogicoBico = '%1' AND "
                                "Ic_Baixado = 0")
                     .arg(bico))
            .paraLong();
    }

    // The boxes ZAV showed that tell of a database failure.
    std::string falhasMostradas()
    {
        QStringList falhas;
        for (const auto& d : canal.dialogos()) {
            const QString textoDaCaixa = d.toObject().value(QStringLiteral("texto")).toString();
            if (textoDaCaixa.contains(QStringLiteral("Falha")) || textoDaCaixa.contains(QStringLiteral("conex")))
                falhas << textoDaCaixa;
        }
        return texto(falhas);
    }

    // Kept long enough that the sessions ended are the ones ZAV takes again.
    teste::VariavelDeAmbiente espera{"VEXO_PG_ESPERA_DA_SESSAO", QStringLiteral("900")};
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    qsizetype encerradas = 0;
};

// Two dispensings sold on one coupon and paid in cash, the server ending
// every idle session between the items and again before the payment: the
// next item and the payment go through with no box, the coupon concludes,
// and the printer and the database tell one sale of two items, each
// dispensing settled once, one payment and its change.
TEST_F(EstradaDaSessaoEncerrada, VendaSegueSemCaixaDeFalha)
{
    ASSERT_NO_FATAL_FAILURE(iniciarHidrax(caixa, hidrax));
    iniciarZAV();
    entrar(true);
    abrirVenda();
    ASSERT_NO_FATAL_FAILURE(abastecer(QStringLiteral("05")));
    ASSERT_NO_FATAL_FAILURE(abastecer(QStringLiteral("45")));
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    ASSERT_NO_FATAL_FAILURE(venderAbastecimento(2, QStringLiteral("59,99")));
    ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(1); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();

    ASSERT_NO_FATAL_FAILURE(encerrarSessoesOciosas());
    // The sold item leaves the focus on "&Vender": Enter there, as the
    // cashier goes on to the next item, takes the coupon up and reads the shift.
    const auto foco = [&] { return canal.ler(teste::ClienteDoCanal::Foco).nome; };
    ASSERT_TRUE(teste::esperarAte([&] { return foco() == u"cmdVenderItens"; }, Prazo)) << foco().toStdString();
    ASSERT_EQ(canal.tecla(teste::ClienteDoCanal::Foco, QStringLiteral("Return")).toStdString(), "");
    ASSERT_TRUE(teste::esperarAte([&] { return foco() == u"Tp_NaturezaProduto"; }, Prazo))
        << foco().toStdString() << texto(dialogosSemResposta()) << logDeErros();
    ASSERT_NO_FATAL_FAILURE(venderAbastecimento(3, QStringLiteral("59,99")));
    ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(2); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();
    EXPECT_EQ(texto(dialogosSemResposta()), "");

    ASSERT_NO_FATAL_FAILURE(encerrarSessoesOciosas());
    ASSERT_NO_FATAL_FAILURE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("150,00")));
    ASSERT_TRUE(teste::esperarAte([&] { return impressoraEBancoConcordam(); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();

    EXPECT_GT(encerradas, 0);
    EXPECT_EQ(texto(dialogosSemResposta()), "");
    EXPECT_EQ(falhasMostradas(), "");
    EXPECT_TRUE(canal.errosAdiados().isEmpty());
    const EstadoECF e = impressora.estado();
    ASSERT_EQ(e.cupom.faseAtual(), FaseCupomECF::Fechado);
    EXPECT_EQ(e.cupom.itens.size(), 2u);
    EXPECT_EQ(e.cupom.liquido(), 11998);
    EXPECT_EQ(e.cupom.pagoNaForma(QStringLiteral("DINHEIRO")), 15000);
    EXPECT_EQ(e.cupom.troco(), 3002);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(e.cupom.coo))
                  .paraLong(),
              1);
    EXPECT_EQ(estacao
                  .ler(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE No_CupomFiscal = %1 AND "
                                      "Ic_Excluido = 0")
                           .arg(e.cupom.coo))
                  .paraLong(),
              2);
    EXPECT_EQ(pendentes(QStringLiteral("05")), 0);
    EXPECT_EQ(pendentes(QStringLiteral("45")), 0);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento")).paraLong(), 2);
    QList<Currency> recebimentos;
    for (const QList<Variant>& r :
         estacao.linhas(QStringLiteral("SELECT R.Vl_Recebimento FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                       "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %1 "
                                       "ORDER BY R.Vl_Recebimento")
                            .arg(e.cupom.coo)))
        recebimentos << r.at(0).paraCurrency();
    EXPECT_EQ(recebimentos, (QList<Currency>{Currency::deUnidades(-300200), Currency::deInteiro(150)}));
}

}  // namespace
