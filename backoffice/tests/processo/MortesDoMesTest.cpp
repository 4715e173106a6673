#include "CaminhosDaConstrucao.h"
#include "ConferenciaDoMes.h"
#include "Data.h"
#include "DialetoSql.h"
#include "TesteDasMortesDaRetaguarda.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>
#include <iostream>

namespace {

// Where the kills of the month's last closing land, as fractions of its
// measured length: fewer than the single day's, since each case here also
// carries the month's check; the last past its end's message.
constexpr double Momentos[] = {0.3, 0.6, 0.85, 1.25};

class MortesDoMes : public teste::TesteDasMortesDaRetaguarda {
protected:
    MortesDoMes()
        : TesteDasMortesDaRetaguarda(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"), teste::programaConstruido(u"Varnelo"),
                                     teste::programaConstruido(u"cbc04sim"), teste::programaConstruido(u"Hidrax"), teste::programaConstruido(u"cartaosim"))
    {
    }

    // The short month: its first day and the eve of its last sold and
    // closed (the days between closed with the eve, so that the last
    // closing is the last day's alone, as the reference closes it), the
    // last day sold, conferred and verified (its fuel book generated too
    // when asked), and kept aside. Each day sells the table's cash sales at
    // the first price alone: the kills are of the closing, and a credit
    // coupon would wait for a billing the short month has not.
    void prepararOUltimoDia(bool comLivro)
    {
        QElapsedTimer relogio;
        relogio.start();
        DiaDoMes emDinheiro;
        emDinheiro.emDinheiro = diasDoMes().first().emDinheiro;
        for (const int dia : {0, ultimoDiaDoMes() - 1}) {
            ASSERT_NO_FATAL_FAILURE(venderDia(dia, emDinheiro));
            ASSERT_NO_FATAL_FAILURE(fecharDiaNaRetaguarda(emDinheiro));
        }
        ASSERT_NO_FATAL_FAILURE(venderDia(ultimoDiaDoMes(), emDinheiro));
        ASSERT_NO_FATAL_FAILURE(conferirDiaNaRetaguarda());
        if (comLivro) {
            ASSERT_NO_FATAL_FAILURE(gerarLivro());
        }
        ASSERT_EQ(diaVendido().day(), diaVendido().daysInMonth()) << "the month's last day";
        ASSERT_NO_FATAL_FAILURE(guardarODia());
        std::cout << "short month kept in " << relogio.elapsed() << " ms" << std::endl;
    }

    QString doUltimoDia() const { return DialetoSql::date(Data::civil(diaVendido())); }

    // After each kill, beside the last day's books: the fuel book's month
    // (the kill touches no earlier day, and the whole month's check, once
    // at the end, costs half a minute on PostgreSQL).
    void conferirOLivroDoMes()
    {
        EXPECT_EQ(texto(teste::divergenciasDoLivroDoMes(estacao, primeiroDiaDoMes(), diaVendido())), "");
        std::cout << "case in " << relogioDoCaso.restart() << " ms" << std::endl;
    }
    void conferirOMes()
    {
        EXPECT_EQ(texto(teste::divergenciasDoMes(impressora.estado(), estacao, primeiroDiaDoMes(), diaVendido())), "");
    }

    // Each case's time, from its kept day put back to its month's check.
    QElapsedTimer relogioDoCaso;
};

// The month's last closing held at its day's record and at its postings of
// the result, Varnelo killed while the write waits: the last day is left
// open whole, closing it again gives the reference, the month's books agree.
TEST_F(MortesDoMes, FechamentoDoMesMortoNaGravacaoPresa)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the write is held by a PostgreSQL trigger";
    ASSERT_NO_FATAL_FAILURE(prepararOUltimoDia(true));
    ASSERT_NO_FATAL_FAILURE(fecharNaReferencia());
    const struct {
        const char* nome;
        QString tabela;
        QString quando;
    } casos[] = {
        {"no registro do último dia", QStringLiteral("FecDiario"), QStringLiteral("NEW.Dt_FecDiario = ") + doUltimoDia()},
        {"nos lançamentos do resultado", QStringLiteral("LanContaContabil"),
         QStringLiteral("NEW.Fl_IncluidoPorFecDiario <> 0")},
    };
    relogioDoCaso.start();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NO_FATAL_FAILURE(fecharMortoNaGravacao(caso.tabela, caso.quando));
        conferirOLivroDoMes();
    }
    conferirOMes();
}

// The last day's fuel book held at the month's last page (the second
// fuel's on the last day, the first fuel's written in the same run) and
// Varnelo killed there: the day has no page, generating again gives the
// reference, and the book runs page after page through the month.
TEST_F(MortesDoMes, LivroDoMesMortoNaUltimaPagina)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the write is held by a PostgreSQL trigger";
    ASSERT_NO_FATAL_FAILURE(prepararOUltimoDia(false));
    ASSERT_NO_FATAL_FAILURE(gerarLivroNaReferencia());
    relogioDoCaso.start();
    ASSERT_NO_FATAL_FAILURE(voltarAoDiaGuardado());
    const QString segundo = segundoCombustivel();
    ASSERT_FALSE(segundo.isEmpty()) << "the station sells two fuels";
    ASSERT_NO_FATAL_FAILURE(matarNaGravacao(Geracao, QStringLiteral("Lmc"),
                                            QStringLiteral("NEW.Cd_Produto = %1 AND NEW.Dt_Lmc = %2").arg(segundo, doUltimoDia())));
    ASSERT_NO_FATAL_FAILURE(reiniciarDepoisDaMorte());
    ASSERT_NO_FATAL_FAILURE(conferirLivro(false));
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    conferirOLivroDoMes();
    conferirOMes();
}

// The month's last closing measured whole (it is the reference's), then
// Varnelo killed at moments spread over that length, each from the kept
// day: the month closed whole or its last day open whole, then the
// reference; the month's books agree.
TEST_F(MortesDoMes, FechamentoDoMesMortoEmMomentosDaCorrida)
{
    ASSERT_NO_FATAL_FAILURE(prepararOUltimoDia(true));
    ASSERT_NO_FATAL_FAILURE(fecharNaReferencia());
    relogioDoCaso.start();
    ASSERT_NO_FATAL_FAILURE(voltarAoDiaGuardado());
    const qint64 duracao = medir(Fechamento);
    ASSERT_FALSE(HasFatalFailure());
    std::cout << "month's last closing whole in " << duracao << " ms" << std::endl;
    EXPECT_EQ(texto(diferencasDaReferencia()), "");
    EXPECT_FALSE(diferencasDoGuardado().isEmpty()) << "the closing wrote its day";
    conferirOLivroDoMes();
    for (const double fracao : Momentos) {
        SCOPED_TRACE(fracao);
        ASSERT_NO_FATAL_FAILURE(fecharMortoNoMomento(static_cast<qint64>(fracao * duracao)));
        conferirOLivroDoMes();
    }
    conferirOMes();
}

}  // namespace
