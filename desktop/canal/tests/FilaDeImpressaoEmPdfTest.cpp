#include "CatalogoDeImpressoras.h"
#include "Erro.h"
#include "FilaDeImpressaoEmPdf.h"
#include "SuperficieNaImpressora.h"
#include "TrabalhosDaFila.h"
#include "VariavelDeAmbiente.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// With a folder the program's printers are the queue alone, the default
// one: the surface starts on it and each job leaves its own file there, in
// order; when the queue goes the printers are the ones before it again.
TEST(FilaDeImpressaoEmPdf, CadaTrabalhoUmArquivoNaPasta)
{
    QTemporaryDir pasta;
    CatalogoDeImpressoras* antes = &CatalogoDeImpressoras::atual();
    {
        FilaDeImpressaoEmPdf fila(pasta.path());
        ASSERT_EQ(&CatalogoDeImpressoras::atual(), &fila);
        ASSERT_EQ(fila.impressoras().size(), 1u);
        EXPECT_EQ(fila.impressoras().front().nome, FilaDeImpressaoEmPdf::Nome);
        SuperficieNaImpressora superficie;
        EXPECT_EQ(superficie.impressoraAtual(), FilaDeImpressaoEmPdf::Nome);
        for (const char* texto : {"PRIMEIRO", "SEGUNDO"}) {
            superficie.setCurrentX(1418);
            superficie.setCurrentY(1418);
            superficie.Print(QLatin1String(texto));
            superficie.EndDoc();
        }
        EXPECT_EQ(teste::trabalhosDaFila(pasta.path()),
                  QStringList({pasta.filePath(QStringLiteral("job1.pdf")), pasta.filePath(QStringLiteral("job2.pdf"))}));
    }
    EXPECT_EQ(&CatalogoDeImpressoras::atual(), antes);
}

// Unset, the program keeps the printing system's printers.
TEST(FilaDeImpressaoEmPdf, SemPastaNadaSeInstala)
{
    CatalogoDeImpressoras* antes = &CatalogoDeImpressoras::atual();
    FilaDeImpressaoEmPdf fila{QString()};
    EXPECT_EQ(&CatalogoDeImpressoras::atual(), antes);
}

// The variable's folder: none when unset or blank, made when missing; one
// that cannot be made is refused.
TEST(FilaDeImpressaoEmPdf, PastaDaVariavel)
{
    QTemporaryDir raiz;
    QFile arquivo(raiz.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    const struct {
        QString valor;
        QString pasta;  // expected; "!" for refused
    } casos[] = {
        {QString(), QString()},
        {QStringLiteral("  "), QString()},
        {raiz.filePath(QStringLiteral("fila/nova")), raiz.filePath(QStringLiteral("fila/nova"))},
        {raiz.filePath(QStringLiteral("arquivo/fila")), QStringLiteral("!")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        teste::VariavelDeAmbiente variavel(FilaDeImpressaoEmPdf::Variavel, c.valor);
        if (c.pasta == u"!") {
            EXPECT_THROW(FilaDeImpressaoEmPdf::pastaDoAmbiente(), Erro);
            continue;
        }
        EXPECT_EQ(FilaDeImpressaoEmPdf::pastaDoAmbiente(), c.pasta);
        if (!c.pasta.isEmpty()) {
            EXPECT_TRUE(QFileInfo(c.pasta).isDir());
        }
    }
}

}  // namespace
