#include "Data.h"
#include "GravaLogConexaoAberta.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using teste::PastaDeProgramaTemporaria;

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray entradaEsperada(const char* data, const char* metodo, const char* idade)
{
    return QByteArray("Data.................:") + data + "\r\n"
           + "M\xF3" "dulo...............:Cambrel\r\n"
           + "Metodo Abriu Conex\xE3o.:" + metodo + "\r\n"
           + "Tempo de abertura....:" + idade + "\r\n"
           + "\r\n";
}

}  // namespace

TEST(GravaLogConexaoAberta, AcrescentaCincoLinhasEmWindows1252)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio(Data::civil(QDate(2008, 3, 5), QTime(9, 7, 3, 600)));
    const QDateTime abriu = Data::civil(QDate(2008, 3, 5), QTime(8, 46, 29));

    EXPECT_TRUE(GravaLogConexaoAberta(QStringLiteral("DALUsuario.Excluir"), abriu));
    relogio.avancar(45'000);
    EXPECT_TRUE(GravaLogConexaoAberta(QStringLiteral("Ação"), Data::civil(QDate(2008, 3, 5), QTime(9, 7, 8))));
    relogio.definir(Data::civil(QDate(2008, 3, 5), QTime(8, 46, 29)));
    EXPECT_TRUE(GravaLogConexaoAberta(QStringLiteral("VenderItem"), abriu));

    EXPECT_EQ(lerArquivo(pasta.logErros() + QStringLiteral("/2008-03-05ConexaoAberta.log")),
              entradaEsperada("05/03/2008 09:07:03", "DALUsuario.Excluir", "1.234")
                  + entradaEsperada("05/03/2008 09:07:48", "A\xE7\xE3o", "40")
                  + entradaEsperada("05/03/2008 08:46:29", "VenderItem", "0"));
}

TEST(GravaLogConexaoAberta, CadaDiaTemOSeuArquivo)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio(Data::civil(QDate(2024, 2, 29), QTime(23, 59, 30)));
    const QDateTime abriu = relogio.agora().addSecs(-50);
    EXPECT_TRUE(GravaLogConexaoAberta(QStringLiteral("A"), abriu));
    relogio.avancar(60'000);
    EXPECT_TRUE(GravaLogConexaoAberta(QStringLiteral("A"), abriu));
    EXPECT_EQ(lerArquivo(pasta.logErros() + QStringLiteral("/2024-02-29ConexaoAberta.log")),
              entradaEsperada("29/02/2024 23:59:30", "A", "50"));
    EXPECT_EQ(lerArquivo(pasta.logErros() + QStringLiteral("/2024-03-01ConexaoAberta.log")),
              entradaEsperada("01/03/2024 00:00:30", "A", "110"));
}

TEST(GravaLogConexaoAberta, SemAPastaPerdeAEntradaSemFalhar)
{
    PastaDeProgramaTemporaria pasta(false);
    RelogioFalso relogio;
    EXPECT_FALSE(GravaLogConexaoAberta(QStringLiteral("A"), relogio.agora().addSecs(-45)));
    EXPECT_FALSE(QDir(pasta.logErros()).exists());
}

TEST(GravaLogConexaoAberta, ArquivoQueNaoSeAbrePerdeAEntrada)
{
    PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio(Data::civil(QDate(2024, 1, 2), QTime(10, 0)));
    // a folder where the day's file should be: the open fails
    QDir(pasta.logErros()).mkdir(QStringLiteral("2024-01-02ConexaoAberta.log"));
    EXPECT_FALSE(GravaLogConexaoAberta(QStringLiteral("A"), relogio.agora().addSecs(-45)));
}

TEST(GravaLogConexaoAberta, UsaAPastaLogErrosComoElaExiste)
{
    PastaDeProgramaTemporaria pasta(false);
    QDir(pasta.caminho()).mkdir(QStringLiteral("logerros"));
    RelogioFalso relogio(Data::civil(QDate(2024, 1, 2), QTime(10, 0)));
    EXPECT_TRUE(GravaLogConexaoAberta(QStringLiteral("A"), relogio.agora().addSecs(-41)));
    EXPECT_EQ(lerArquivo(pasta.caminho() + QStringLiteral("/logerros/2024-01-02ConexaoAberta.log")),
              entradaEsperada("02/01/2024 10:00:00", "A", "41"));
}
