#include "Data.h"
#include "BancoDeTeste.h"
#include "CaminhosDaConstrucao.h"
#include "DialetoSql.h"
#include "TesteDasMortesDaRetaguarda.h"

#include <gtest/gtest.h>
#include <iostream>

namespace {

// Where the kills of a run land, as fractions of its measured length: spread
// over the run, denser towards its end (its first part is the period
// dialog), the last past its end's message.
constexpr double Momentos[] = {0.3, 0.5, 0.7, 0.8, 0.9, 1.25};

class MortesDaRetaguarda : public teste::TesteDasMortesDaRetaguarda {
protected:
    MortesDaRetaguarda()
        : TesteDasMortesDaRetaguarda(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"), teste::programaConstruido(u"Varnelo"),
                                     teste::programaConstruido(u"cbc04sim"), teste::programaConstruido(u"Hidrax"), teste::programaConstruido(u"cartaosim"))
    {
    }
};

// The closing held at a write, Varnelo killed while the write waits: the
// day is left open whole, and closing it again gives the reference.
TEST_F(MortesDaRetaguarda, FechamentoMortoNaGravacaoPresa)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the write is held by a PostgreSQL trigger";
    ASSERT_NO_FATAL_FAILURE(prepararODia(true));
    ASSERT_NO_FATAL_FAILURE(guardarODia());
    ASSERT_NO_FATAL_FAILURE(fecharNaReferencia());
    const struct {
        const char* nome;
        QString tabela;
        QString quando;
    } casos[] = {
        {"antes do registro do dia", QStringLiteral("FecDiario"), QStringLiteral("true")},
        {"nos lançamentos do resultado", QStringLiteral("LanContaContabil"),
         QStringLiteral("NEW.Fl_IncluidoPorFecDiario <> 0")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NO_FATAL_FAILURE(fecharMortoNaGravacao(caso.tabela, caso.quando));
    }
}

// A first closing measured whole (it is the reference's), then Varnelo
// killed at moments spread over that length, each from the kept day.
TEST_F(MortesDaRetaguarda, FechamentoMortoEmMomentosDaCorrida)
{
    ASSERT_NO_FATAL_FAILURE(prepararODia(true));
    ASSERT_NO_FATAL_FAILURE(guardarODia());
    ASSERT_NO_FATAL_FAILURE(fecharNaReferencia());
    ASSERT_NO_FATAL_FAILURE(voltarAoDiaGuardado());
    const qint64 duracao = medir(Fechamento);
    ASSERT_FALSE(HasFatalFailure());
    std::cout << "closing whole in " << duracao << " ms" << std::endl;
    EXPECT_EQ(texto(diferencasDaReferencia()), "");
    EXPECT_FALSE(diferencasDoGuardado().isEmpty()) << "the closing wrote its day";
    for (const double fracao : Momentos) {
        SCOPED_TRACE(fracao);
        ASSERT_NO_FATAL_FAILURE(fecharMortoNoMomento(static_cast<qint64>(fracao * duracao)));
    }
}

// The generation held at the second fuel's page, the first fuel's written
// in the same run, and Varnelo killed there: the day has no page, and
// generating again continues from it.
TEST_F(MortesDaRetaguarda, GeracaoDoLivroMortaNaPaginaDoSegundoCombustivel)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the write is held by a PostgreSQL trigger";
    ASSERT_NO_FATAL_FAILURE(prepararODia(false));
    ASSERT_NO_FATAL_FAILURE(guardarODia());
    ASSERT_NO_FATAL_FAILURE(gerarLivroNaReferencia());
    ASSERT_NO_FATAL_FAILURE(voltarAoDiaGuardado());
    const QString segundo = segundoCombustivel();
    ASSERT_FALSE(segundo.isEmpty()) << "the station sells two fuels";
    ASSERT_NO_FATAL_FAILURE(matarNaGravacao(
        Geracao, QStringLiteral("Lmc"),
        QStringLiteral("NEW.Cd_Produto = %1 AND NEW.Dt_Lmc = %2").arg(segundo, DialetoSql::date(Data::civil(diaVendido())))));
    ASSERT_NO_FATAL_FAILURE(reiniciarDepoisDaMorte());
    ASSERT_NO_FATAL_FAILURE(conferirLivro(false));
}

// A first generation measured whole, then Varnelo killed at moments spread
// over its length, each from the kept day.
TEST_F(MortesDaRetaguarda, GeracaoDoLivroMortaEmMomentosDaCorrida)
{
    ASSERT_NO_FATAL_FAILURE(prepararODia(false));
    ASSERT_NO_FATAL_FAILURE(guardarODia());
    ASSERT_NO_FATAL_FAILURE(gerarLivroNaReferencia());
    ASSERT_NO_FATAL_FAILURE(voltarAoDiaGuardado());
    const qint64 duracao = medir(Geracao);
    ASSERT_FALSE(HasFatalFailure());
    std::cout << "generation whole in " << duracao << " ms" << std::endl;
    EXPECT_EQ(texto(diferencasDaReferencia()), "");
    EXPECT_EQ(paginasDoDia(), combustiveis());
    EXPECT_EQ(texto(paginasForaDeOrdem()), "");
    for (const double fracao : Momentos) {
        SCOPED_TRACE(fracao);
        ASSERT_NO_FATAL_FAILURE(voltarAoDiaGuardado());
        ASSERT_NO_FATAL_FAILURE(matarNoMomento(Geracao, static_cast<qint64>(fracao * duracao)));
        ASSERT_NO_FATAL_FAILURE(reiniciarDepoisDaMorte());
        ASSERT_NO_FATAL_FAILURE(conferirLivro(true));
    }
}

}  // namespace
