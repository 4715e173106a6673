#include "BPAbrirDia.h"

#include "Data.h"

#include <gtest/gtest.h>

namespace {

TEST(NomeDoMovimento, CodigoCatorzeCaracteresDaSerieEDia)
{
    struct Caso {
        const char* serie;
        const char* nome;
    };
    const QDateTime dia = Data::civil(QDate(2026, 3, 7));
    for (const Caso& c : {Caso{"BE091010100011223344", "03050210100011223344" "07032026.txt"},
                          Caso{"BE0910101000AB", "030502BE0910101000AB07032026.txt"},
                          Caso{"BE0910101", "030502BE0910101     07032026.txt"},
                          Caso{" BE0910101 ", "030502BE0910101     07032026.txt"}})
        EXPECT_EQ(BPAbrirDia::nomeDoArquivo(QStringLiteral("030502"), QString::fromLatin1(c.serie), dia),
                  QString::fromLatin1(c.nome))
            << c.serie;
}

}  // namespace
