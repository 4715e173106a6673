#include "ChaveEADDeTeste.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <memory>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace teste {

namespace {

using Numero = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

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

}  // namespace

ChaveEADDeTeste::ChaveEADDeTeste()
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_RSA_gen(1024), &EVP_PKEY_free);
    modulo = parametro(chave.get(), OSSL_PKEY_PARAM_RSA_N);
    expoentePrivado = parametro(chave.get(), OSSL_PKEY_PARAM_RSA_D);
    expoentePublico = parametro(chave.get(), OSSL_PKEY_PARAM_RSA_E);
}

void ChaveEADDeTeste::configurar(const QString& pastaPrograma, const QString& modulo, const QString& expoente)
{
    QFile ini(QDir(pastaPrograma).filePath(QStringLiteral("Vexo.ini")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(("[EAD]\r\nDs_ChaveEADModulo=" + modulo + "\r\nDs_ChaveEADExpoente=" + expoente + "\r\n").toLatin1());
}

bool ChaveEADDeTeste::confere(const QByteArray& arquivo) const
{
    // The signature's digits may hold "EAD" too: the line is counted from the end.
    const qsizetype ead = arquivo.size() - (3 + 256 + 2);
    if (ead < 0 || arquivo.mid(ead, 3) != "EAD" || !arquivo.endsWith("\r\n"))
        return false;
    const Numero s = numero(arquivo.mid(ead + 3, 256));
    const Numero n = numero(modulo.toLatin1());
    const Numero e = numero(expoentePublico.toLatin1());
    const Numero m(BN_new(), &BN_free);
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), &BN_CTX_free);
    BN_mod_exp(m.get(), s.get(), e.get(), n.get(), ctx.get());
    QByteArray bloco(128, '\0');
    BN_bn2binpad(m.get(), reinterpret_cast<unsigned char*>(bloco.data()), 128);
    // 00 01 FF... 00, the DER prefix of MD5, the digest.
    const QByteArray resumo = QByteArray::fromHex("3020300c06082a864886f70d020505000410") +
                              QCryptographicHash::hash(arquivo.left(ead), QCryptographicHash::Md5);
    const QByteArray esperado = QByteArray("\x00\x01", 2) + QByteArray(128 - 3 - resumo.size(), '\xff') +
                                QByteArray(1, '\0') + resumo;
    return bloco == esperado;
}

}  // namespace teste
