#include "GravaLogConexaoAberta.h"
#include "Caminhos.h"
#include "Cp1252.h"
#include "FormatoBR.h"
#include "Relogio.h"

#include <QFile>

namespace {

QByteArray entrada(const QString& metodo, const QDateTime& abriuEm, const QDateTime& agora)
{
    const qint64 idade = abriuEm.secsTo(agora);
    const QString crlf = QStringLiteral("\r\n");
    return Cp1252::codificar(
        QStringLiteral("Data.................:") + FormatoBR::data(agora, QStringLiteral("dd/mm/yyyy hh:nn:ss")) + crlf
        + QStringLiteral("Módulo...............:Cambrel") + crlf
        + QStringLiteral("Metodo Abriu Conexão.:") + metodo + crlf
        + QStringLiteral("Tempo de abertura....:") + FormatoBR::numero(double(idade), QStringLiteral("###,##0")) + crlf
        + crlf);
}

}  // namespace

bool GravaLogConexaoAberta(const QString& metodo, const QDateTime& abriuEm)
{
    try {
        const QDateTime agora = Relogio::atual().agoraEmSegundos();
        const QByteArray texto = entrada(metodo, abriuEm, agora);
        QFile arquivo(Caminhos::juntar(Caminhos::pastaPrograma(),
                                       QStringLiteral("\\LogErros\\") + FormatoBR::data(agora, QStringLiteral("yyyy-mm-dd"))
                                           + QStringLiteral("ConexaoAberta.log")));
        return arquivo.open(QIODevice::WriteOnly | QIODevice::Append) && arquivo.write(texto) == texto.size();
    } catch (...) {
        return false;
    }
}
