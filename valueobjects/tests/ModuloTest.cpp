#include "Erro.h"
#include "ErroLancado.h"
#include "Modulo.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const QString linhaValida = QStringLiteral("237456730180043215200007654320");

QString trocarPosicao(QString linha, int posicao, QChar c)
{
    linha[posicao - 1] = c;
    return linha;
}

void esperarErro(const std::function<void()>& f, int32_t numero, const char* fonte)
{
    const Erro e = teste::erroDe(f);
    EXPECT_EQ(e.numero(), numero);
    EXPECT_EQ(e.fonte(), QLatin1String(fonte));
}

}  // namespace

TEST(Modulo, ValidarCmc7)
{
    struct Caso { QString texto; bool valido; const char* por; };
    const Caso casos[] = {
        {linhaValida, true, "linha válida"},
        {QStringLiteral("123456778901234567424680135795"), true, "outra linha válida"},
        {trocarPosicao(linhaValida, 19, u'3'), false, "dígito de 1-7"},
        {trocarPosicao(linhaValida, 8, u'4'), false, "dígito de 9-18"},
        {trocarPosicao(linhaValida, 30, u'1'), false, "dígito de 20-29"},
        {trocarPosicao(linhaValida, 2, u'4'), false, "banco alterado"},
        {trocarPosicao(linhaValida, 14, u'9'), false, "número do cheque alterado"},
        {trocarPosicao(linhaValida, 25, u'0'), false, "conta alterada"},
        {linhaValida + QStringLiteral("   "), true, "espaços depois"},
        {QStringLiteral("<23745673<0180043215>200007654320:"), false, "com os separadores do leitor"},
        {linhaValida.left(29), false, "29 dígitos"},
        {QString(), false, "vazio"},
        {QString(30, u' '), false, "só espaços"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Modulo::ValidarCmc7(c.texto), c.valido) << c.por;
}

TEST(Modulo, ValidarCmc7RecusaQualquerOutroDigitoDeControle)
{
    for (const QString& linha : {linhaValida, QStringLiteral("123456778901234567424680135795")}) {
        for (const int posicao : {8, 19, 30}) {
            for (char16_t outro = u'0'; outro <= u'9'; ++outro) {
                if (linha.at(posicao - 1) == QChar(outro))
                    continue;
                EXPECT_FALSE(Modulo::ValidarCmc7(trocarPosicao(linha, posicao, QChar(outro))))
                    << qPrintable(linha) << " " << posicao;
            }
        }
    }
}

TEST(Modulo, ValidarCmc7ComNaoDigitoRelancaTipoIncompativel)
{
    const char* fonte = " -> BOModulo.ValidarCmc7, ";
    const int32_t erro = ErroNumero::TipoIncompativel;
    esperarErro([] { Modulo::ValidarCmc7(u' ' + linhaValida); }, erro, fonte);
    esperarErro([] { Modulo::ValidarCmc7(trocarPosicao(linhaValida, 12, u'A')); }, erro, fonte);
    // All thirty positions are read before any check digit is compared.
    esperarErro([] { Modulo::ValidarCmc7(trocarPosicao(trocarPosicao(linhaValida, 19, u'9'), 30, u'x')); }, erro,
                fonte);
    esperarErro([] { Modulo::ValidarCmc7(trocarPosicao(linhaValida, 5, u'٣')); }, erro, fonte);  // not 0-9
}

TEST(Modulo, ValidarCnpj)
{
    struct Caso { const char* texto; bool valido; const char* aparado; };
    for (const Caso c : {
             Caso{"12.345.678/0002-76", true, nullptr},
             {"12345678000276", true, nullptr},
             {"11.222.333/0001-81", true, nullptr},
             {"00.000.000/0001-91", true, nullptr},
             {"33.000.167/0001-01", true, nullptr},
             {"00.000.000/0000-00", true, nullptr},
             {"  12.345.678/0002-76  ", true, "12.345.678/0002-76"},
             {" 11222333000181", true, "11222333000181"},
             {"12.345.678/0002-77", false, nullptr},
             {"11.222.333/0001-91", false, nullptr},
             {"11.222.333/0001-82", false, nullptr},
             {"12345678/0002-76", false, nullptr},    // 16 characters
             {"12.345.678/0002-7 ", false, "12.345.678/0002-7"},
             {"12.345.678/0002-7x", false, nullptr},  // 18 characters, 13 digits
             {"1234567800027", false, nullptr},
             {"", false, nullptr},
         }) {
        QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(Modulo::ValidarCnpj(texto), c.valido) << c.texto;
        EXPECT_EQ(texto, QString::fromUtf8(c.aparado ? c.aparado : c.texto)) << c.texto;
    }
}

TEST(Modulo, ValidarCPF)
{
    struct Caso { const char* texto; bool valido; const char* aparado; };
    for (const Caso c : {
             Caso{"123.456.789-09", true, nullptr},
             {"12345678909", true, nullptr},
             {"529.982.247-25", true, nullptr},
             {"  52998224725 ", true, "52998224725"},
             {"111.111.111-11", true, nullptr},
             {"12345678909123", true, nullptr},  // judged on its first eleven digits
             {"529.982.247-26", false, nullptr},
             {"529.982.247-35", false, nullptr},
             {"000.000.000-00", false, nullptr},
             {"123.456.789-00", false, nullptr},
             {"123.456.789-0", false, nullptr},  // 13 characters
             {"123.456.789", false, nullptr},    // 11 characters, 9 digits
             {"123.456.789-", false, nullptr},
             {"1234567890", false, nullptr},
             {"52998224725\t", false, nullptr},  // only spaces are trimmed
             {"", false, nullptr},
         }) {
        QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(Modulo::ValidarCPF(texto), c.valido) << c.texto;
        EXPECT_EQ(texto, QString::fromUtf8(c.aparado ? c.aparado : c.texto)) << c.texto;
    }
}

TEST(Modulo, ValidarCPFLongoDemaisRelancaOverflowJaAparado)
{
    QString texto = QString(300, u'1');
    esperarErro([&] { Modulo::ValidarCPF(texto); }, ErroNumero::Overflow, " -> BOModulo.ValidarCPF, ");

    texto = u' ' + QString(256, u'1') + u' ';
    esperarErro([&] { Modulo::ValidarCPF(texto); }, ErroNumero::Overflow, " -> BOModulo.ValidarCPF, ");
    EXPECT_EQ(texto, QString(256, u'1'));

    texto = QString(100, u' ') + QStringLiteral("529.982.247-25") + QString(200, u' ');
    EXPECT_TRUE(Modulo::ValidarCPF(texto));  // the length counts after trimming
}

TEST(Modulo, DigCheque)
{
    struct Caso { const char* numero; uint8_t modulo; int16_t digito; };
    for (const Caso c : {
             Caso{"123456", 10, 3},
             {"123456", 11, 0},
             {"1", 10, 8},
             {"14", 10, 0},  // remainder 1 gives 0, not 9
             {"6", 11, 0},
             {"9123456", 10, 3},  // only the last six characters count
             {"123456", 12, 0},   // any other modulus is 11
             {"123456", 0, 0},
             {"", 10, 0},
             {"000019", 11, 1},  // remainder 10
             {"1", 11, 9},
             {"12a456", 10, 8},  // a non-digit counts as 0
         }) {
        EXPECT_EQ(Modulo::DigCheque(QString::fromUtf8(c.numero), c.modulo), c.digito) << c.numero << "/" << int(c.modulo);
    }
}

TEST(Modulo, RetiraCaracteresNaoNumericos)
{
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("111.444.777-35"), QStringLiteral("11144477735")},
        {QStringLiteral(" a1b2 "), QStringLiteral("12")},
        {QStringLiteral("sem números"), QString()},
        {QString(), QString()},
        {QStringLiteral("٣4"), QStringLiteral("4")},  // other scripts' digits are not 0-9
        {QString(254, u'7'), QString(254, u'7')},
    };
    for (const auto& [texto, digitos] : casos)
        EXPECT_EQ(Modulo::RetiraCaracteresNaoNumericos(texto), digitos) << texto.toStdString();
    esperarErro([] { Modulo::RetiraCaracteresNaoNumericos(QString(255, u'x')); }, ErroNumero::Overflow,
                " -> BOModulo.RetiraCaracteresNaoNumericos, ");
}
