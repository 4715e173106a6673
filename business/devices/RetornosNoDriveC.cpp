#include "RetornosNoDriveC.h"

#include "Caminhos.h"
#include "Cp1252.h"
#include "Erro.h"
#include "SistemaDeArquivos.h"

#include <QFile>

namespace RetornosNoDriveC {

QString caminho(const QString& nome)
{
    return Caminhos::juntar(Caminhos::raizDrive(), QLatin1Char('\\') + nome);
}

bool existe(const QString& nome)
{
    return SistemaDeArquivos::arquivoExiste(caminho(nome));
}

void apagarSeExistir(const QString& nome)
{
    if (existe(nome))
        SistemaDeArquivos::apagarArquivo(caminho(nome), false);
}

QStringList linhas(const QString& nome)
{
    QFile f(caminho(nome));
    if (!f.open(QIODevice::ReadOnly))
        throw Erro::doRuntime(75);
    QString texto = Cp1252::decodificar(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (texto.endsWith(u'\n'))
        texto.chop(1);
    return texto.isEmpty() ? QStringList() : texto.split(u'\n');
}

void assumirRetorno(const QString& proprio, const QString& deslocado)
{
    if (!existe(proprio))
        return;
    if (existe(Retorno)) {
        apagarSeExistir(deslocado);
        SistemaDeArquivos::copiarArquivo(caminho(Retorno), caminho(deslocado));
        SistemaDeArquivos::apagarArquivo(caminho(Retorno), false);
    }
    SistemaDeArquivos::copiarArquivo(caminho(proprio), caminho(Retorno));
}

void guardarCopia(const QString& nome)
{
    apagarSeExistir(nome);
    SistemaDeArquivos::copiarArquivo(caminho(Retorno), caminho(nome));
}

}  // namespace RetornosNoDriveC
