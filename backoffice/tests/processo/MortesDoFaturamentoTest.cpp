#include "BancoDeTeste.h"
#include "CaminhosDaConstrucao.h"
#include "EstacaoDemo.h"
#include "TesteDasMortesDaRetaguarda.h"
#include "TravaNoPostgreSQL.h"

#include <gtest/gtest.h>
#include <iostream>

namespace {

// Each credit sale: 30 l at the box's price.
constexpr int Centilitros = 3000;
const QString TotalDaVenda = QStringLiteral("179,97");

// Where the kills of the billing land, as fractions of its measured length
// (from the first coupon chosen to "Pró&ximo >" offered), the last past it.
constexpr double Momentos[] = {0.2, 0.4, 0.6, 0.8, 0.9, 1.25};

// Varnelo killed with SIGKILL while it bills a customer's two credit
// coupons selectively: the coupons kept aside pending, and billed whole in
// this process on a copy for the reference.
class MortesDoFaturamento : public teste::TesteDasMortesDaRetaguarda {
protected:
    MortesDoFaturamento()
        : TesteDasMortesDaRetaguarda(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"), teste::programaConstruido(u"Varnelo"),
                                     teste::programaConstruido(u"cbc04sim"), teste::programaConstruido(u"Hidrax"), teste::programaConstruido(u"cartaosim"))
    {
        m_retratar = &teste::RetratoDoDia::tirarDoFaturamento;
    }

    // A 30-day term and a customer with a limit of 500,00 typed into
    // Varnelo, two coupons of 179,97 sold to him on credit at ZAV, the till
    // left; the station kept and the reference billed.
    void prepararOFaturamento()
    {
        int32_t condicao = 0;
        m_clienteFaturado = cadastrarClienteNoDia(caixa, hidrax, QStringLiteral("500,00"), condicao);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(m_clienteFaturado, 0);
        ASSERT_NO_FATAL_FAILURE(venderACredito(caixa, QStringLiteral("04"), 1, m_clienteFaturado, Centilitros, TotalDaVenda));
        ASSERT_NO_FATAL_FAILURE(venderACredito(caixa, QStringLiteral("05"), 2, m_clienteFaturado, Centilitros, TotalDaVenda));
        ASSERT_NO_FATAL_FAILURE(sairDoZAV());
        ASSERT_NO_FATAL_FAILURE(guardarODia());
        m_cupons = cuponsAFaturar(m_clienteFaturado);
        ASSERT_EQ(m_cupons.size(), 2) << texto(m_cupons);
        ASSERT_NO_FATAL_FAILURE(faturarNaReferencia(m_clienteFaturado));
        EXPECT_FALSE(diferencasDaReferencia().isEmpty()) << "the reference billed";
    }

    // The kept station put back, Varnelo on the billing screen with the customer's coupons listed.
    void voltarAosCuponsGuardados()
    {
        ASSERT_NO_FATAL_FAILURE(voltarAoDiaGuardado());
        ASSERT_NO_FATAL_FAILURE(abrirFaturamentoSeletivo(retaguarda));
        ASSERT_NO_FATAL_FAILURE(buscarCuponsDoCliente(retaguarda, m_clienteFaturado));
    }

    // After a kill: the billing whole, as the reference billed, with
    // nothing left to bill; or absent (the coupons pending, no receivable,
    // no invoice, no number used), and billed again through the screen it
    // is the reference's.
    void conferirFaturamento(bool podeTerFaturado)
    {
        const qint64 contas = contasDoCliente(m_clienteFaturado);
        std::cout << "billing " << (contas != 0 ? "whole" : "absent") << std::endl;
        ASSERT_LE(contas, 1);
        if (contas != 0) {
            EXPECT_TRUE(podeTerFaturado) << "killed before it could commit, nothing can be billed";
            EXPECT_EQ(texto(diferencasDaReferencia()), "") << "billed whole";
            ASSERT_NO_FATAL_FAILURE(pedirFaturamentoDeNovo());
            EXPECT_EQ(texto(diferencasDaReferencia()), "") << "nothing billed twice";
        } else {
            EXPECT_EQ(texto(diferencasDoGuardado()), "") << "absent";
            ASSERT_NO_FATAL_FAILURE(faturarSeletivamente(retaguarda, m_clienteFaturado));
            EXPECT_EQ(texto(diferencasDaReferencia()), "") << "billed again";
        }
        EXPECT_EQ(texto(divergenciasDoFaturamento(m_clienteFaturado)), "");
    }

    QString dosCupons() const
    {
        return QStringLiteral("Cd_PessoaUsuaria = %1 AND Cd_Cliente = %2").arg(EstacaoDemo::Empresa).arg(m_clienteFaturado);
    }

    // Printer, number and issue day of each coupon, in the order the billing marks them.
    QStringList m_cupons;
};

// The billing held at a write, Varnelo killed while the write waits (the
// coupons its transaction has marked by then counted as rows it holds):
// nothing of it is left, and billing again gives the reference.
TEST_F(MortesDoFaturamento, FaturamentoMortoNaGravacaoPresa)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the write is held by a PostgreSQL trigger";
    ASSERT_NO_FATAL_FAILURE(prepararOFaturamento());
    const QString segundo = m_cupons.value(1).section(u' ', 1, 1);
    const struct {
        const char* nome;
        QString tabela;
        QString quando;
        int cuponsMarcados;  // the one held included
    } casos[] = {
        {"na conta a receber", QStringLiteral("ContaAReceber"),
         QStringLiteral("NEW.Cd_Pessoa = %1").arg(m_clienteFaturado), 0},
        {"no vínculo do segundo cupom", QStringLiteral("CupomFiscal"),
         QStringLiteral("NEW.No_CupomFiscal = %1 AND NEW.Cd_ContaAReceber <> 0").arg(segundo), 2},
        {"no cabeçalho da nota", QStringLiteral("NotaSaida"), QStringLiteral("NEW.Cd_Pessoa = %1").arg(m_clienteFaturado),
         2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NO_FATAL_FAILURE(voltarAosCuponsGuardados());
        ASSERT_NO_FATAL_FAILURE(matarNaGravacao(Faturamento, caso.tabela, caso.quando, [&](teste::TravaNoPostgreSQL& trava) {
            EXPECT_EQ(trava.linhasPresas(QStringLiteral("CupomFiscal"), dosCupons()), caso.cuponsMarcados);
        }));
        ASSERT_NO_FATAL_FAILURE(reiniciarDepoisDaMorte());
        ASSERT_NO_FATAL_FAILURE(conferirFaturamento(false));
    }
}

// A first billing measured whole (it is the reference's), then Varnelo
// killed at moments spread over that length, each from the kept coupons.
TEST_F(MortesDoFaturamento, FaturamentoMortoEmMomentos)
{
    ASSERT_NO_FATAL_FAILURE(prepararOFaturamento());
    ASSERT_NO_FATAL_FAILURE(voltarAosCuponsGuardados());
    const qint64 duracao = medir(Faturamento);
    ASSERT_FALSE(HasFatalFailure());
    std::cout << "billing whole in " << duracao << " ms" << std::endl;
    EXPECT_EQ(texto(diferencasDaReferencia()), "");
    for (const double fracao : Momentos) {
        SCOPED_TRACE(fracao);
        ASSERT_NO_FATAL_FAILURE(voltarAosCuponsGuardados());
        ASSERT_NO_FATAL_FAILURE(matarNoMomento(Faturamento, static_cast<qint64>(fracao * static_cast<double>(duracao))));
        ASSERT_NO_FATAL_FAILURE(reiniciarDepoisDaMorte());
        ASSERT_NO_FATAL_FAILURE(conferirFaturamento(true));
    }
}

}  // namespace
