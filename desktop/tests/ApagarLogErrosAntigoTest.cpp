#include "ApagarLogErrosAntigo.h"
#include "Data.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"
#include "PastaSemEscrita.h"
#include "RelogioFalso.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void criar(const QString& caminho, const QDateTime& modificado = {})
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    if (modificado.isValid())
        f.setFileTime(QDateTime(modificado.date(), modificado.time(), Qt::LocalTime),  // the station's clock
                      QFileDevice::FileModificationTime);
}

QStringList arquivos(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files, QDir::Name);
}

}  // namespace

// Kept up to 7 calendar days back, whatever the hour; the stray "200*.log"
// of the drive root go whatever their age.
TEST(ApagarLogErrosAntigo, GuardaSeteDiasEApagaOitavo)
{
    teste::PastaDeProgramaTemporaria pasta;
    QTemporaryDir raiz;
    teste::VariavelDeAmbiente driveC("VEXO_DRIVE_C", raiz.path());
    const QDate hoje(2009, 7, 31);
    RelogioFalso relogio(Data::civil(hoje, QTime(0, 30)));
    const struct {
        const char* nome;
        int diasAtras;
        QTime hora;
    } logs[] = {
        {"2009-07-31Varnelo.log", 0, QTime(0, 10)},
        {"2009-07-24Varnelo.log", 7, QTime(0, 0)},
        {"2009-07-23Varnelo.log", 8, QTime(23, 59, 59)},
        {"leiame.txt", 30, QTime(12, 0)},
    };
    for (const auto& l : logs)
        criar(pasta.logErros() + QLatin1Char('/') + QLatin1String(l.nome),
              Data::civil(hoje.addDays(-l.diasAtras), l.hora));
    for (const char* nome : {"2009-07-31.log", "2001ZAV.LOG", "1999.log", "200.txt"})
        criar(raiz.filePath(QLatin1String(nome)));

    ApagarLogErrosAntigo();
    EXPECT_EQ(arquivos(pasta.logErros()),
              QStringList({QStringLiteral("2009-07-24Varnelo.log"), QStringLiteral("2009-07-31Varnelo.log")}));
    EXPECT_EQ(arquivos(raiz.path()), QStringList({QStringLiteral("1999.log"), QStringLiteral("200.txt")}));
}

TEST(ApagarLogErrosAntigo, SemPastasNadaAFazer)
{
    teste::PastaDeProgramaTemporaria pasta(false);
    teste::VariavelDeAmbiente driveC("VEXO_DRIVE_C", pasta.caminho(QStringLiteral("nao_existe")));
    RelogioFalso relogio;
    EXPECT_NO_THROW(ApagarLogErrosAntigo());
}

TEST(ApagarLogErrosAntigo, FalhaLevaOProprioNomeNaFonte)
{
    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio(Data::civil(QDate(2009, 7, 31), QTime(10, 0)));
    criar(pasta.logErros() + QStringLiteral("/2009-01-01Varnelo.log"), Data::civil(QDate(2009, 1, 1)));
    teste::PastaSemEscrita trancada(pasta.logErros());
    if (!trancada.recusaEscrita())
        GTEST_SKIP() << "o sistema de arquivos aceita a remoção";
    const Erro e = teste::erroDe([] { ApagarLogErrosAntigo(); });
    EXPECT_EQ(e.numero(), 70);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> Erros.ApagarLogErrosAntigo, "))) << e.fonte().toStdString();
}
