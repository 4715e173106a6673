#include "ChaveEADDeTeste.h"

#include "ArquivoDeChavePrivada.h"
#include "ArquivoIni.h"

#include <QCryptographicHash>
#include <QDir>
#include <memory>
#include <utility>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace teste {

namespace {

using Numero = std::unique_ptr<BIGNUM, decltype(&BN_free)>;
using Chave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

QString parametro(EVP_PKEY* chave, const char* nome)
{
    BIGNUM* bn = nullptr;
    EVP_PKEY_get_bn_param(chave, nome, &bn);
    const Numero dono(bn, &BN_free);
    char* hex = BN_bn2hex(bn);
    const QString texto = QString::fromLatin1(hex).rightJustified(256, u'0');
    OPENSSL_free(hex);
    return texto;
}

Numero numero(const QByteArray& hex)
{
    BIGNUM* bn = nullptr;
    BN_hex2bn(&bn, hex.constData());
    return Numero(bn, &BN_free);
}

// b ^ e mod n, 128 bytes.
QByteArray potencia(const QByteArray& b, const QString& e, const QString& n)
{
    const Numero base(BN_bin2bn(reinterpret_cast<const unsigned char*>(b.constData()), static_cast<int>(b.size()),
                                nullptr),
                      &BN_free);
    const Numero r(BN_new(), &BN_free);
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), &BN_CTX_free);
    BN_mod_exp(r.get(), base.get(), numero(e.toLatin1()).get(), numero(n.toLatin1()).get(), ctx.get());
    QByteArray bloco(128, '\0');
    BN_bn2binpad(r.get(), reinterpret_cast<unsigned char*>(bloco.data()), 128);
    return bloco;
}

// 00 01 FF... 00, the DER prefix of MD5, the digest.
QByteArray blocoDoResumo(const QByteArray& conteudo)
{
    const QByteArray resumo = QByteArray::fromHex("3020300c06082a864886f70d020505000410") +
                              QCryptographicHash::hash(conteudo, QCryptographicHash::Md5);
    return QByteArray("\x00\x01", 2) + QByteArray(128 - 3 - resumo.size(), '\xff') + QByteArray(1, '\0') + resumo;
}

void nomearArquivo(const QString& pastaPrograma, const QString& nome)
{
    ArquivoIni::gravarPerfil(QDir(pastaPrograma).filePath(QStringLiteral("Vexo.ini")), u"EAD", u"Ds_ArquivoChaveEAD",
                             nome);
}

}  // namespace

ChaveEADDeTeste::ChaveEADDeTeste() : ChaveEADDeTeste(ArquivoDeChavePrivada::gerarRSA(1024)) {}

ChaveEADDeTeste::ChaveEADDeTeste(QByteArray pem) : pemPrivado(std::move(pem))
{
    const Bio entrada(BIO_new_mem_buf(pemPrivado.constData(), static_cast<int>(pemPrivado.size())), &BIO_free);
    const Chave chave(PEM_read_bio_PrivateKey(entrada.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    modulo = parametro(chave.get(), OSSL_PKEY_PARAM_RSA_N);
    expoentePrivado = parametro(chave.get(), OSSL_PKEY_PARAM_RSA_D);
    expoentePublico = parametro(chave.get(), OSSL_PKEY_PARAM_RSA_E);
    const Bio saida(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PUBKEY(saida.get(), chave.get());
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(saida.get(), &dados);
    pemPublico = QByteArray(dados, static_cast<qsizetype>(tamanho));
}

void ChaveEADDeTeste::configurar(const QString& pastaPrograma) const
{
    const QString nome = QStringLiteral("chave-ead.pem");
    ArquivoDeChavePrivada::gravar(QDir(pastaPrograma).filePath(nome), pemPrivado);
    nomearArquivo(pastaPrograma, nome);
}

void ChaveEADDeTeste::semChave(const QString& pastaPrograma)
{
    nomearArquivo(pastaPrograma, QStringLiteral("sem-chave.pem"));
}

bool ChaveEADDeTeste::confere(const QByteArray& arquivo) const
{
    // The signature's digits may hold "EAD" too: the line is counted from the end.
    const qsizetype ead = arquivo.size() - (3 + 256 + 2);
    if (ead < 0 || arquivo.mid(ead, 3) != "EAD" || !arquivo.endsWith("\r\n"))
        return false;
    const QByteArray assinatura = QByteArray::fromHex(arquivo.mid(ead + 3, 256));
    return potencia(assinatura, expoentePublico, modulo) == blocoDoResumo(arquivo.left(ead));
}

QByteArray ChaveEADDeTeste::assinaturaAMao(const QByteArray& conteudo) const
{
    return potencia(blocoDoResumo(conteudo), expoentePrivado, modulo).toHex().toUpper();
}

}  // namespace teste
