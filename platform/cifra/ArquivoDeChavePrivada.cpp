/*
 * Makes RSA keys as PEM text and moves them to and from disk. A write goes through a temporary
 * file that is synced and then renamed over the target; the copy of an old key takes the same
 * path, so it gets the same mode and wholeness. A read checks the permissions of the open
 * descriptor before it takes any byte.
 */
#include "ArquivoDeChavePrivada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns one descriptor and closes it on every way out of the scope. It accepts -1, so a failed open
// can be wrapped first and tested afterwards; a copy would close the same number twice, so copying
// is deleted.
struct Descritor {
    explicit Descritor(int fd) : fd(fd) {}
    ~Descritor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int fd;
};

}  // namespace

QByteArray ArquivoDeChavePrivada::gerarRSA(int bits)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_RSA_gen(static_cast<unsigned>(bits)),
                                                                    &EVP_PKEY_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> saida(BIO_new(BIO_s_mem()), &BIO_free);
    if (!chave || !saida
        || PEM_write_bio_PrivateKey(saida.get(), chave.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    char* dados = nullptr;
    // The pointer leads into memory the BIO still owns; the QByteArray copies it before the BIO is
    // freed on return.
    const long tamanho = BIO_get_mem_data(saida.get(), &dados);
    return QByteArray(dados, static_cast<qsizetype>(tamanho));
}

bool ArquivoDeChavePrivada::gravar(const QString& caminho, const QByteArray& pem)
{
    const QFileInfo destino(caminho);
    // It sits in the target's own folder because a rename cannot cross file systems. mkostemp
    // overwrites the six X in this buffer, which then holds the real name for the rename or the
    // unlink.
    QByteArray temporario =
        QFile::encodeName(destino.absolutePath() + QStringLiteral("/.") + destino.fileName()) + ".XXXXXX";
    // mkostemp creates the file with mode 0600, before any byte of the key.
    const Descritor arquivo(::mkostemp(temporario.data(), O_CLOEXEC));
    if (arquivo.fd < 0)
        return false;
    qsizetype escrito = 0;
    while (escrito < pem.size()) {
        // A write may take only part of the bytes, so the next one starts where it stopped.
        const ssize_t n = ::write(arquivo.fd, pem.constData() + escrito, static_cast<size_t>(pem.size() - escrito));
        if (n <= 0)
            break;
        escrito += n;
    }
    // The whole key takes the file's name in one rename: a kill part-way
    // leaves the key that was there, never a cut one.
    if (escrito < pem.size() || ::fsync(arquivo.fd) != 0
        || ::rename(temporario.constData(), QFile::encodeName(destino.absoluteFilePath()).constData()) != 0) {
        ::unlink(temporario.constData());
        return false;
    }
    // Syncing the folder makes the new name itself last through a power cut.
    const Descritor pasta(
        ::open(QFile::encodeName(destino.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return pasta.fd >= 0 && ::fsync(pasta.fd) == 0;
}

QString ArquivoDeChavePrivada::guardarAParte(const QString& caminho)
{
    QFile original(caminho);
    if (!original.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = original.readAll();
    const QFileInfo info(caminho);
    QString copia;
    // With copies 1 and 2 present, the loop stops at 3.
    for (int n = 1; copia.isEmpty() || QFileInfo::exists(copia); ++n)
        copia = info.dir().filePath(QStringLiteral("%1.anterior-%2.%3").arg(info.completeBaseName(), QString::number(n), info.suffix()));
    const bool gravou = original.error() == QFileDevice::NoError && gravar(copia, bytes);
    OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    return gravou ? copia : QString();
}

QByteArray ArquivoDeChavePrivada::ler(const QString& caminho, QString& motivo)
{
    const Descritor arquivo(::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC));
    struct stat estado {};
    if (arquivo.fd < 0 || ::fstat(arquivo.fd, &estado) != 0) {
        motivo = QStringLiteral("o arquivo da chave %1 não pôde ser aberto").arg(caminho);
        return {};
    }
    // Judged on the file opened, not on its name.
    if ((estado.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        // Mode 0640 keeps the group's read bit under the mask and ends here; 0600 passes.
        motivo = QStringLiteral("o arquivo da chave %1 pode ser lido por outros usuários (modo %2); deixe-o só para "
                                "o dono com chmod 600 %1")
                     .arg(caminho, QString::number(estado.st_mode & 07777, 8).rightJustified(4, u'0'));
        return {};
    }
    QByteArray pem;
    char bloco[4096];
    for (ssize_t n; (n = ::read(arquivo.fd, bloco, sizeof bloco)) != 0;) {
        if (n < 0) {
            motivo = QStringLiteral("o arquivo da chave %1 não pôde ser lido").arg(caminho);
            return {};
        }
        pem.append(bloco, n);
    }
    OPENSSL_cleanse(bloco, sizeof bloco);
    return pem;
}
