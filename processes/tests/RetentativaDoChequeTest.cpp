#include "Erro.h"
#include "RetentativaDoCheque.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Caso {
    const char* nome;
    bool recomecada;   // counting from the consultation's start
    int falhas;        // the operation fails this many times before it answers
    std::vector<OrdemObjetoConsultaCheque> ordens;  // of every run
    bool lancada;
};

class RetentativaDoChequeTest : public ::testing::TestWithParam<Caso> {};

TEST_P(RetentativaDoChequeTest, TentativasEProvedor)
{
    const Caso& c = GetParam();
    RetentativaDoCheque tentativa;
    if (c.recomecada)
        tentativa.recomecar();
    std::vector<OrdemObjetoConsultaCheque> ordens;
    const auto operacao = [&] {
        ordens.push_back(tentativa.ordem());
        if (static_cast<int>(ordens.size()) <= c.falhas)
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("provedor fora do ar"));
        return 42;
    };
    if (c.lancada)
        EXPECT_THROW(tentativa.executar(operacao), Erro);
    else
        EXPECT_EQ(tentativa.executar(operacao), 42);
    EXPECT_EQ(ordens, c.ordens);
}

constexpr auto P = ObjetoPrimario;
constexpr auto S = ObjetoSecundario;

INSTANTIATE_TEST_SUITE_P(
    Casos, RetentativaDoChequeTest,
    ::testing::Values(Caso{"Primeira", true, 0, {P}, false}, Caso{"UmaFalha", true, 1, {P, P}, false},
                      Caso{"DuasFalhas", true, 2, {P, P, S}, false}, Caso{"TresFalhas", true, 3, {P, P, S}, true},
                      // Before the consultation the count starts at 0: one more try.
                      Caso{"SenhaAntesDaConsulta", false, 9, {P, P, P, S}, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// The count runs over the whole rule: a later operation has only the tries left.
TEST(RetentativaDoCheque, ContagemValeParaARegraInteira)
{
    RetentativaDoCheque tentativa;
    tentativa.recomecar();
    int primeira = 0;
    tentativa.executar([&] {
        if (++primeira < 3)
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("falhou"));
    });
    int segunda = 0;
    EXPECT_THROW(tentativa.executar([&] {
        ++segunda;
        throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("falhou"));
    }),
                 Erro);
    EXPECT_EQ(segunda, 1);
    EXPECT_EQ(tentativa.ordem(), ObjetoSecundario);
}

}  // namespace
