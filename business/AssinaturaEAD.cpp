/*
 * Signs fiscal files with an RSA key found through the program folder's settings. A signature goes
 * from the settings to the key file, from its PEM text to a checked key, and from there to the
 * bytes signed over an MD5 digest. Failures travel back as empty keys or empty texts, with a
 * reason in motivo when the key is at fault. OpenSSL objects are held in unique_ptr with their own
 * free functions, so each early return releases them.
 */
#include "AssinaturaEAD.h"

#include "ArquivoDeChavePrivada.h"
#include "ArquivoIni.h"
#include "Caminhos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <memory>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {

// 1024 bits are 128 bytes, which become 256 hexadecimal digits.
constexpr int bytesDaAssinatura = 128;
const QString Secao = QStringLiteral("EAD");
const QString ChaveDoArquivo = QStringLiteral("Ds_ArquivoChaveEAD");
// Where the private exponent was kept in the clear by earlier versions.
const QString ExpoenteAntigo = QStringLiteral("Ds_ChaveEADExpoente");

using Chave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

QString iniDaPasta(const QString& pasta)
{
    return Caminhos::juntar(pasta, QStringLiteral("Vexo.ini"));
}

QString ajuste(const QString& chave)
{
    ArquivoIni ini(iniDaPasta(Caminhos::pastaPrograma()));
    ini.carregar();
    // A missing setting and a blank one both come back empty, so callers need a single test.
    return ini.ler(Secao, chave, 1024).value_or(QString()).trimmed();
}

// A key under a passphrase is refused, never asked for on a terminal.
int semSenha(char*, int, int, void*)
{
    return 0;
}

// The key the PEM text holds, from `origem` (named in the reason), as signing takes it.
Chave chaveDoTexto(const QByteArray& pem, const QString& origem, QString& motivo)
{
    Chave chave(nullptr, &EVP_PKEY_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> entrada(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())),
                                                            &BIO_free);
    if (entrada)
        chave.reset(PEM_read_bio_PrivateKey(entrada.get(), nullptr, semSenha, nullptr));
    // The size is tested along with the type because assinatura works with a buffer of exactly 128
    // bytes; a 2048-bit key, with 256, is refused here with a reason.
    if (!chave || !EVP_PKEY_is_a(chave.get(), "RSA") || EVP_PKEY_get_size(chave.get()) != bytesDaAssinatura) {
        chave.reset();
        motivo = QStringLiteral("o arquivo da chave %1 não contém uma chave privada RSA de 1024 bits").arg(origem);
    }
    return chave;
}

Chave chaveDoArquivo(const QString& caminho, QString& motivo)
{
    QByteArray pem = ArquivoDeChavePrivada::ler(caminho, motivo);
    if (pem.isEmpty())
        return Chave(nullptr, &EVP_PKEY_free);
    Chave chave = chaveDoTexto(pem, caminho, motivo);
    // The PEM text holds the private key, so its bytes are wiped once parsed, whether the key was
    // accepted or not.
    OPENSSL_cleanse(pem.data(), static_cast<size_t>(pem.size()));
    return chave;
}

// The earlier settings' private exponent is refused rather than moved: they
// hold no public exponent, so no faithful key file can be made from them.
Chave chaveDosAjustes(QString& motivo)
{
    // This test comes before the key file is looked up: while the old entry has a value, even a
    // good PEM file is not used.
    if (!ajuste(ExpoenteAntigo).isEmpty()) {
        motivo = QStringLiteral("a chave privada EAD está em texto aberto no Vexo.ini (%1 da seção [%2]): grave a "
                                "chave num arquivo PEM legível só pelo dono (chmod 600), indique-o em %3 da seção "
                                "[%2] e apague %1 do Vexo.ini")
                     .arg(ExpoenteAntigo, Secao, ChaveDoArquivo);
        return Chave(nullptr, &EVP_PKEY_free);
    }
    const QString caminho = AssinaturaEAD::arquivoDaChave();
    if (caminho.isEmpty()) {
        motivo = QStringLiteral("não foi indicado o arquivo da chave EAD (%1 da seção [%2] do Vexo.ini)")
                     .arg(ChaveDoArquivo, Secao);
        return Chave(nullptr, &EVP_PKEY_free);
    }
    return chaveDoArquivo(caminho, motivo);
}

// PKCS #1 v1.5 over an MD5 digest: the same bytes as signing the content itself.
QByteArray assinatura(EVP_PKEY* chave, const QByteArray& resumo)
{
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> contexto(EVP_PKEY_CTX_new(chave, nullptr),
                                                                             &EVP_PKEY_CTX_free);
    QByteArray resultado(bytesDaAssinatura, '\0');
    // Goes in as the room available and comes back as the length written, which is compared with
    // the expected size at the end.
    size_t tamanho = static_cast<size_t>(resultado.size());
    // The conditions run in order and stop at the first failure: the context must be initialised
    // for signing before padding and digest can be set. Naming MD5 makes OpenSSL wrap the given 16
    // bytes as an MD5 digest; it does not hash them again.
    if (!contexto || resumo.size() != EVP_MD_get_size(EVP_md5()) || EVP_PKEY_sign_init(contexto.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(contexto.get(), RSA_PKCS1_PADDING) != 1
        || EVP_PKEY_CTX_set_signature_md(contexto.get(), EVP_md5()) != 1
        || EVP_PKEY_sign(contexto.get(), reinterpret_cast<unsigned char*>(resultado.data()), &tamanho,
                         reinterpret_cast<const unsigned char*>(resumo.constData()), static_cast<size_t>(resumo.size()))
               != 1
        || tamanho != bytesDaAssinatura)
        return {};
    return resultado;
}

}  // namespace

QString AssinaturaEAD::arquivoDaChave()
{
    const QString nome = ajuste(ChaveDoArquivo);
    // An absolute name passes through unchanged, a relative one is joined to the program folder.
    return nome.isEmpty() ? nome : QDir(Caminhos::pastaPrograma()).absoluteFilePath(nome);
}

bool AssinaturaEAD::instalarChave(const QString& pastaPrograma, const QByteArray& pem)
{
    const QString arquivo = QDir(pastaPrograma).filePath(ArquivoPadrao);
    QFile anterior(arquivo);
    // Only a different key counts as another one, so installing the same key twice sets no copy
    // aside.
    const bool outra = anterior.open(QIODevice::ReadOnly) && anterior.readAll() != pem;
    anterior.close();
    // Each step runs only if the one before succeeded: the old key is kept aside before it is
    // overwritten, and the settings name the file only once it is written.
    return (!outra || !ArquivoDeChavePrivada::guardarAParte(arquivo).isEmpty())
           && ArquivoDeChavePrivada::gravar(arquivo, pem)
           && ArquivoIni::gravarPerfil(iniDaPasta(pastaPrograma), Secao, ChaveDoArquivo, ArquivoPadrao);
}

QByteArray AssinaturaEAD::chavePublica(const QByteArray& pem, const QString& origem, QString& motivo)
{
    const Chave chave = chaveDoTexto(pem, origem, motivo);
    const std::unique_ptr<BIO, decltype(&BIO_free)> saida(BIO_new(BIO_s_mem()), &BIO_free);
    if (!chave || !saida || PEM_write_bio_PUBKEY(saida.get(), chave.get()) != 1)
        return {};
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(saida.get(), &dados);
    // The data still belongs to the BIO, so it is copied out before the BIO is freed on return.
    return QByteArray(dados, static_cast<qsizetype>(tamanho));
}

QString AssinaturaEAD::assinar(const QString& arquivo, QString& motivo)
{
    QFile f(arquivo);
    // Opened for reading and writing at once: hashing reads to the end of the file, which leaves
    // the position where the signature line must be written.
    if (!f.open(QIODevice::ReadWrite))
        return {};
    QCryptographicHash resumo(QCryptographicHash::Md5);
    if (!resumo.addData(&f))
        return {};
    // Signing comes before any write, so a refused key leaves the content as it was. The appended
    // line is not part of the digest.
    const QString digitos = assinarResumo(resumo.result(), motivo);
    if (digitos.isEmpty())
        return {};
    const QByteArray fim = linha(digitos);
    if (f.write(fim) != fim.size() || !f.flush())
        return {};
    return digitos;
}

QString AssinaturaEAD::assinarResumo(const QByteArray& resumo, QString& motivo)
{
    const Chave chave = chaveDosAjustes(motivo);
    if (!chave)
        return {};
    // A failed signature is an empty array and stays empty as hexadecimal text, which callers take
    // as refusal.
    return QString::fromLatin1(assinatura(chave.get(), resumo).toHex().toUpper());
}

QByteArray AssinaturaEAD::linha(const QString& digitos)
{
    // With 256 digits the line has 261 bytes: 3 for the prefix, 256 digits and 2 for CR LF.
    return "EAD" + digitos.toLatin1() + "\r\n";
}
