#include "Erro.h"
#include "RelogioAdiantado.h"
#include "RelogioFalso.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

const QDateTime Inicio = Data::civil(QDate(2026, 12, 18), QTime(23, 50));
constexpr qint64 UmDia = 24 * 3600;

// A day ahead of the clock it replaces: the program reads tomorrow, waits
// and elapsed time pass as before, and setting the computer's clock keeps
// the day of difference.
TEST(RelogioAdiantado, UmDiaAFrenteDoRelogioQueSubstitui)
{
    RelogioFalso base{Inicio};
    {
        RelogioAdiantado adiantado(UmDia);
        EXPECT_EQ(&Relogio::atual(), &adiantado);
        EXPECT_EQ(Relogio::atual().agora(), Data::civil(QDate(2026, 12, 19), QTime(23, 50)));
        const qint64 decorrido = Relogio::atual().decorridoMs();
        Relogio::atual().dormir(20 * 60 * 1000);
        EXPECT_EQ(Relogio::atual().agora(), Data::civil(QDate(2026, 12, 20), QTime(0, 10)));
        EXPECT_EQ(Relogio::atual().decorridoMs() - decorrido, 20 * 60 * 1000);

        Relogio::atual().acertarComputador(Data::civil(QDate(2026, 12, 21), QTime(8, 0)));
        EXPECT_EQ(Relogio::atual().agora(), Data::civil(QDate(2026, 12, 21), QTime(8, 0)));
        EXPECT_EQ(base.agora(), Data::civil(QDate(2026, 12, 20), QTime(8, 0)));
    }
    EXPECT_EQ(&Relogio::atual(), &base);
}

// With no advance the program runs on the clock it had.
TEST(RelogioAdiantado, SemAdiantamentoNadaSeInstala)
{
    RelogioFalso base{Inicio};
    RelogioAdiantado adiantado(0);
    EXPECT_EQ(&Relogio::atual(), &base);
}

// The variable's text: whole seconds, either way; anything else is refused.
TEST(RelogioAdiantado, SegundosDaVariavel)
{
    const struct {
        const char* texto;
        std::optional<qint64> segundos;  // none: refused
    } casos[] = {
        {"", 0},           {"  ", 0},          {"86400", UmDia},       {" 86400\n", UmDia},
        {"-3600", -3600},  {"1d", std::nullopt}, {"86400.5", std::nullopt}, {"amanhã", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        if (c.segundos) {
            EXPECT_EQ(RelogioAdiantado::segundos(c.texto), *c.segundos);
            continue;
        }
        try {
            RelogioAdiantado::segundos(c.texto);
            ADD_FAILURE() << "aceito";
        } catch (const Erro& e) {
            EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido);
        }
    }
}

}  // namespace
