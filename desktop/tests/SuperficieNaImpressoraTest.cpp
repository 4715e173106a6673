/*
 * Prints three short jobs to a queue whose port is a file path, then checks the folder listing and
 * the text of each PDF, read back through the external pdftotext tool.
 */
#include "ImpressorasDeTeste.h"
#include "SuperficieNaImpressora.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The "-" sends the text to standard output, and trimming drops the line and page ends around it.
// If the tool cannot be run the result is empty, so the comparisons fail rather than pass.
QString textoDe(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The programs' surface lists the catalogue's printers and starts on the
// default one; a print-to-file queue leaves one file per job, numbered
// before ".pdf" past the files already there, and none for a job thrown away.
TEST(SuperficieNaImpressora, FilaEmArquivoGravaUmArquivoPorTrabalho)
{
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(QStringLiteral("nota.pdf"));
    // The default is the second printer, so a surface that simply started on the first one would
    // be noticed.
    teste::ImpressorasDeTeste catalogo({{QStringLiteral("Laser"), QStringLiteral("lpd://sala"), QStringLiteral("PCL")},
                                        {QStringLiteral("Fila PDF"), porta, QStringLiteral("PDF")}},
                                       QStringLiteral("Fila PDF"));
    QFile existente(pasta.filePath(QStringLiteral("nota1.pdf")));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("anterior");
    existente.close();

    SuperficieNaImpressora superficie;
    EXPECT_EQ(superficie.impressoras(), QStringList({QStringLiteral("Laser"), QStringLiteral("Fila PDF")}));
    EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("Fila PDF"));
    superficie.setFontName(QStringLiteral("Liberation Mono"));
    // The discarded job sits between the two kept ones to show that it uses up no number: SEGUNDA
    // lands in nota3.pdf, not nota4.pdf.
    for (const char* texto : {"PRIMEIRA", "DESCARTADA", "SEGUNDA"}) {
        superficie.setCurrentX(1418);
        superficie.setCurrentY(1418);
        superficie.Print(QLatin1String(texto));
        if (qstrcmp(texto, "DESCARTADA") == 0)
            superficie.KillDoc();
        else
            superficie.EndDoc();
    }

    // entryList() sorts by name, so the whole list can be compared; it also shows that no plain
    // nota.pdf was created.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("nota1.pdf"), QStringLiteral("nota2.pdf"), QStringLiteral("nota3.pdf")}));
    EXPECT_EQ(textoDe(pasta.filePath(QStringLiteral("nota2.pdf"))), QStringLiteral("PRIMEIRA"));
    EXPECT_EQ(textoDe(pasta.filePath(QStringLiteral("nota3.pdf"))), QStringLiteral("SEGUNDA"));
    QFile antes(existente.fileName());
    ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
    EXPECT_EQ(antes.readAll(), QByteArray("anterior"));
}

}  // namespace
