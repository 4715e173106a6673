#include "LinhaDeRegistro.h"

#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <QDateTime>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

Currency valor(const char* texto)
{
    return Currency::deTextoSql(QLatin1String(texto));
}

TEST(LinhaDeRegistroTest, CentesimosArredondados)
{
    struct Caso {
        const char* valor;
        int64_t aoPar;
        int64_t acima;
    };
    for (const Caso& c : {Caso{"0.125", 12, 13}, Caso{"0.135", 14, 14}, Caso{"0.375", 38, 38},
                          Caso{"2.799", 280, 280}, Caso{"2.7949", 279, 279}, Caso{"250.1250", 25012, 25013},
                          Caso{"-0.125", -12, -13}, Caso{"-0.135", -14, -14}, Caso{"0", 0, 0},
                          Caso{"7.5", 750, 750}}) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(LinhaDeRegistro::centesimosAoPar(valor(c.valor)), c.aoPar);
        EXPECT_EQ(LinhaDeRegistro::centesimosAcima(valor(c.valor)), c.acima);
    }
}

// Quantities and unit prices in thousandths; an item's amount is its price
// times its quantity, exact before the half goes to the even cent.
TEST(LinhaDeRegistroTest, MilesimosEProdutosArredondadosAoPar)
{
    struct Caso {
        const char* a;
        const char* b;
        int64_t produtoEmCentesimos;
        int64_t milesimosDeA;
    };
    for (const Caso& c : {Caso{"0.5", "0.75", 38, 500}, Caso{"10.125", "2.999", 3036, 10125},
                          Caso{"0.25", "0.5", 12, 250}, Caso{"0.0125", "3", 4, 12}, Caso{"0.0135", "1", 1, 14},
                          Caso{"1.0005", "1", 100, 1000}, Caso{"-1.25", "2", -250, -1250},
                          Caso{"0.3333", "3", 100, 333}}) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        EXPECT_EQ(LinhaDeRegistro::centesimosDoProdutoAoPar(valor(c.a), valor(c.b)), c.produtoEmCentesimos);
        EXPECT_EQ(LinhaDeRegistro::milesimosAoPar(valor(c.a)), c.milesimosDeA);
    }
}

// A base and its tax: the value times rates in percent, exact to the end,
// then the half of the mask away from zero, or to even where asked.
TEST(LinhaDeRegistroTest, ProdutosComAliquotasExatosAteOFim)
{
    struct Caso {
        int64_t escala;
        std::vector<const char*> fatores;
        int taxas;
        int64_t aoPar;
        int64_t acima;
    };
    const Caso casos[] = {
        {100, {"40.123", "5.999", "100"}, 1, 24070, 24070},
        {100, {"40.123", "5.999", "100", "25"}, 2, 6017, 6017},
        {100, {"298.83", "73.33"}, 1, 21913, 21913},
        {100, {"0.7", "4.99", "2500.5"}, 0, 873425, 873425},
        {100, {"0.125"}, 0, 12, 13},
        {100, {"0.5", "0.25", "100"}, 1, 12, 13},
        {1000, {"10.0005"}, 0, 10000, 10001},
        {1000, {"-0.0015"}, 0, -2, -2},
        {100, {"-40", "3.5"}, 0, -14000, -14000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fatores.front()) + " .. " + std::to_string(c.fatores.size()));
        std::vector<Currency> f;
        for (const char* t : c.fatores)
            f.push_back(valor(t));
        const auto produto = [&](bool aoPar) {
            switch (f.size()) {
            case 1: return LinhaDeRegistro::produto(c.escala, {f[0]}, c.taxas, aoPar);
            case 2: return LinhaDeRegistro::produto(c.escala, {f[0], f[1]}, c.taxas, aoPar);
            case 3: return LinhaDeRegistro::produto(c.escala, {f[0], f[1], f[2]}, c.taxas, aoPar);
            default: return LinhaDeRegistro::produto(c.escala, {f[0], f[1], f[2], f[3]}, c.taxas, aoPar);
            }
        };
        EXPECT_EQ(produto(true), c.aoPar);
        EXPECT_EQ(produto(false), c.acima);
    }
}

TEST(LinhaDeRegistroTest, CamposDeLarguraFixa)
{
    struct Caso {
        const char* nome;
        std::function<void(LinhaDeRegistro&)> campo;
        QString linha;
    };
    const std::vector<Caso> casos{
        {"text trimmed and padded", [](LinhaDeRegistro& l) { l.texto(QStringLiteral("  ab "), 5); }, "X1ab   "},
        {"text cut", [](LinhaDeRegistro& l) { l.texto(QStringLiteral("abcdefg"), 5); }, "X1abcde"},
        {"code left, spaces", [](LinhaDeRegistro& l) { l.texto(QStringLiteral("123"), 14); }, "X1123           "},
        {"CNPJ digits", [](LinhaDeRegistro& l) { l.digitos(QStringLiteral("12.345.678/0001-95"), 14); },
         "X112345678000195"},
        {"empty CNPJ", [](LinhaDeRegistro& l) { l.digitos({}, 14); }, "X100000000000000"},
        {"CNPJ of 15 digits keeps 14", [](LinhaDeRegistro& l) { l.digitos(QStringLiteral("123456789012345"), 14); },
         "X112345678901234"},
        {"registration without digits", [](LinhaDeRegistro& l) { l.digitosATexto(QStringLiteral("ISENTO"), 4); },
         "X1    "},
        {"letter of letters and digits", [](LinhaDeRegistro& l) { l.alfanumerico(QStringLiteral("-é b"), 1); },
         "X1b"},
        {"nothing left of the letter", [](LinhaDeRegistro& l) { l.alfanumerico(QStringLiteral("-"), 1); }, "X1 "},
        {"number padded", [](LinhaDeRegistro& l) { l.numero("N", 7, 3); }, "X1007"},
        {"number filling its field", [](LinhaDeRegistro& l) { l.numero("N", 255, 3); }, "X1255"},
        {"date and time", [](LinhaDeRegistro& l) {
             const QDateTime d = Data::civil(QDate(2009, 3, 1), QTime(7, 5, 9));
             l.data(d).hora(d);
         }, "X120090301070509"},
        {"the empty date", [](LinhaDeRegistro& l) { l.data(Data::zero()).hora(Data::zero()); }, "X118991230000000"},
        {"no date at all", [](LinhaDeRegistro& l) { l.data(QDateTime()).hora(QDateTime()); }, "X118991230000000"},
        {"characters the code page lacks", [](LinhaDeRegistro& l) { l.texto(QStringLiteral("Óleo ő✓"), 10); },
         "X1Óleo ??   "},
        {"half a pair cut off", [](LinhaDeRegistro& l) { l.texto(QStringLiteral("ab\U0001F600c"), 3); }, "X1ab?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LinhaDeRegistro l("Classe", "membro", QStringLiteral("X1"));
        c.campo(l);
        EXPECT_EQ(l.pronta(), c.linha);
    }
}

TEST(LinhaDeRegistroTest, NumeroLargoDemaisERecusado)
{
    for (int64_t numero : {int64_t(1000), int64_t(-5)}) {
        SCOPED_TRACE(numero);
        LinhaDeRegistro l("Classe", "membro", QStringLiteral("P2"));
        const Erro e = teste::erroDe([&] { l.numero("Tx_Icms", numero, 3); });
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("Registro P2, o campo Tx_Icms")));
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> Classe.membro, "));
    }
}

// A text its cleaning cannot take is refused naming the record and where
// its field stands.
TEST(LinhaDeRegistroTest, CampoQueNaoPodeSerEscritoERecusado)
{
    LinhaDeRegistro l("Classe", "membro", QStringLiteral("P1"));
    l.texto(QStringLiteral("a"), 2);
    const Erro e = teste::erroDe([&] { l.digitos(QString(300, u'1'), 14); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.descricao().startsWith(QStringLiteral("Erro na geração do Registro P1, o campo das posições 5 a 18 "
                                                        "não pode ser escrito")))
        << e.descricao().toStdString();
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> Classe.membro, "));
}

}  // namespace
