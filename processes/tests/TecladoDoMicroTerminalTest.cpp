#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "TecladoDoMicroTerminal.h"

#include <gtest/gtest.h>

namespace {

using T = TecladoDoMicroTerminal;

TEST(TecladoDoMicroTerminal, TeclasNoFimDaEntrada)
{
    struct Caso {
        QString texto;
        bool enter, esc, backspace;
    };
    const Caso casos[] = {
        {QString(), false, false, false},
        {QStringLiteral("12"), false, false, false},
        {QStringLiteral("12\r"), true, false, false},
        {QStringLiteral("\x1b"), false, true, false},
        {QStringLiteral("12\b"), false, false, true},
        // Only the last key counts.
        {QStringLiteral("\r1"), false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(T::BufferTemEnter(c.texto), c.enter);
        EXPECT_EQ(T::BufferTemEsc(c.texto), c.esc);
        EXPECT_EQ(T::BufferTemBackSpace(c.texto), c.backspace);
        EXPECT_EQ(T::DeveProcessarAndamento(c.texto), c.enter || c.esc);
        EXPECT_NE(T::DeveProcessarAtualizacaoBuffer(c.texto), c.enter || c.esc);
    }
}

TEST(TecladoDoMicroTerminal, EntradaNaMascara)
{
    struct Caso {
        const char* entrada;
        const char* mascara;
        const char* linha;
    };
    const Caso casos[] = {
        {"5000", "@@@,@@@.@@.", "   , 50.00."},
        {"", "@@@,@@@.@@.", "   ,   .  ."},
        {"12345678", "@@@,@@@.@@.", "123,456.78."},
        {"123456789", "@@@,@@@.@@.", "234,567.89."},
        {"250", "@@.@@.", " 2.50."},
        {"123", "!@@@.@@@.@@@-@@.", "123.   .   -  ."},
        {"12345678901", "!@@@.@@@.@@@-@@.", "123.456.789-01."},
        {"05032024", "!@@/@@/@@@@.", "05/03/2024."},
        {"0503", "!@@/@@/@@@@.", "05/03/    ."},
        {"001023460180045675300123456782", "!@@@@@@@@-@@@@@@@@@@-@@@@@@@@@@@@.",
         "00102346-0180045675-300123456782."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(T::mascarar(QLatin1String(c.entrada), QLatin1String(c.mascara)), QLatin1String(c.linha));
    }
}

TEST(TecladoDoMicroTerminal, SegundaLinha)
{
    struct Caso {
        const char* entrada;
        const char* linha1;
        const char* formato;
        const char* linha2;
    };
    const Caso casos[] = {
        {"1234", "Senha", "", "****"},
        {"12", "sEnHa do gerente", "", "**"},
        {"1234", "Sen", "", "1234"},
        {"ABC1234", "Placa", "", "ABC1234"},
        // A mask wins over the stars.
        {"12", "Senha", "@@.@@.", "  .12."},
        {"12345678901", "CPF/CNPJ", "", "123.456.789-01."},
        {"123456789012", "CPF/CNPJ", "", "12.345.678/9012-  ."},
        {"11222333000181", "CPF/CNPJ", "", "11.222.333/0001-81."},
        {"123", "CPF/CNPJ ", "", "123"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha1);
        EXPECT_EQ(T::linha2(QLatin1String(c.entrada), QLatin1String(c.linha1), QLatin1String(c.formato)),
                  QLatin1String(c.linha2));
    }
}

TEST(TecladoDoMicroTerminal, EntradaComoNumero)
{
    struct Caso {
        const char* entrada;
        int32_t valor;
    };
    const Caso casos[] = {{"", 0},      {"8", 8},       {" 1 2 ", 12},   {"-7", -7},    {"2.5", 2},
                          {"3.5", 4},   {"12abc", 12},  {"abc", 0},      {"1.2.3", 1},  {"+300", 300}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(T::inteiro(QLatin1String(c.entrada)), c.valor);
    }
    EXPECT_EQ(teste::erroDe([] { T::inteiro(QStringLiteral("99999999999")); }).numero(), ErroNumero::Overflow);
    EXPECT_EQ(T::byte(QStringLiteral("255")), 255);
    EXPECT_EQ(teste::erroDe([] { T::byte(QStringLiteral("300")); }).numero(), ErroNumero::Overflow);
    EXPECT_EQ(teste::erroDe([] { T::byte(QStringLiteral("-1")); }).numero(), ErroNumero::Overflow);
}

TEST(TecladoDoMicroTerminal, EntradaComoQuantiaEData)
{
    EXPECT_EQ(T::quantia(QStringLiteral("5000")), Currency::deInteiro(50));
    EXPECT_EQ(T::quantia(QStringLiteral("250")), Currency::deUnidades(25000));
    EXPECT_EQ(T::quantia(QStringLiteral("7")), Currency::deUnidades(700));
    EXPECT_EQ(teste::erroDe([] { T::quantia(QStringLiteral("12X")); }).numero(), ErroNumero::TipoIncompativel);
    EXPECT_EQ(T::data(QStringLiteral("05032024")), Data::civil(QDate(2024, 3, 5), QTime(0, 0)));
    for (const char* invalida : {"31022024", "0503", "AB032024"})
        EXPECT_EQ(teste::erroDe([&] { T::data(QLatin1String(invalida)); }).numero(), ErroNumero::TipoIncompativel)
            << invalida;
}

}  // namespace
