#include "PastaSemDireito.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <unistd.h>

namespace db {

namespace {

QString usuarioEfetivo()
{
    const passwd* conta = ::getpwuid(::geteuid());
    return conta ? QString::fromLocal8Bit(conta->pw_name) : QString::number(::geteuid());
}

}  // namespace

QString PastaSemDireito::motivo(const QString& arquivo)
{
    const QFileInfo pasta(QFileInfo(arquivo).absolutePath());
    // access(2), not the mode bits: root passes, and an immutable folder
    // refuses even root.
    if (::access(QFile::encodeName(pasta.filePath()).constData(), W_OK) == 0)
        return {};
    const QString nome = QDir::toNativeSeparators(pasta.filePath());
    const QString usuario = usuarioEfetivo();
    return QStringLiteral("a pasta \"%1\" não pode ser gravada pelo usuário \"%2\", que roda este programa, e o "
                          "motor do SQLite só lê o banco criando ao lado dele o arquivo \"%3-shm\"; nada foi gravado "
                          "e o banco ficou como estava. Dê ao usuário \"%2\" o direito de gravar na pasta \"%1\", ou "
                          "rode o programa como o dono dela (\"%4\"), e tente de novo.")
        .arg(nome, usuario, QFileInfo(arquivo).fileName(),
             pasta.owner().isEmpty() ? QString::number(pasta.ownerId()) : pasta.owner());
}

}  // namespace db
