#include "AssinaturaEAD.h"

#include "ArquivoIni.h"
#include "Caminhos.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <memory>
#include <openssl/bn.h>

namespace {

constexpr int digitosDaParte = 256;

using Numero = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

Numero numeroHexadecimal(const QString& texto)
{
    static const QRegularExpression hexadecimal(QStringLiteral("^[0-9A-Fa-f]{256}$"));
    BIGNUM* n = nullptr;
    if (texto.size() == digitosDaParte && hexadecimal.match(texto).hasMatch())
        BN_hex2bn(&n, texto.toLatin1().constData());
    return Numero(n, &BN_free);
}

// The padded digest the signature encrypts, as long as the modulus.
QByteArray blocoDoResumo(const QByteArray& conteudo, int tamanho)
{
    // DER prefix of an MD5 digest.
    static const QByteArray prefixo = QByteArray::fromHex("3020300c06082a864886f70d020505000410");
    const QByteArray resumo = prefixo + QCryptographicHash::hash(conteudo, QCryptographicHash::Md5);
    const int enchimento = tamanho - 3 - static_cast<int>(resumo.size());
    if (enchimento < 8)
        return {};
    return QByteArray("\x00\x01", 2) + QByteArray(enchimento, '\xff') + QByteArray(1, '\0') + resumo;
}

}  // namespace

QString AssinaturaEAD::parteDaChave(const char* chave)
{
    ArquivoIni ini(Caminhos::juntar(Caminhos::pastaPrograma(), QStringLiteral("Vexo.ini")));
    ini.carregar();
    return ini.ler(u"EAD", QString::fromLatin1(chave), 1024).value_or(QString()).trimmed();
}

QString AssinaturaEAD::assinar(const QString& arquivo, const QString& modulo, const QString& expoente)
{
    const Numero n = numeroHexadecimal(modulo);
    const Numero d = numeroHexadecimal(expoente);
    if (!n || !d || !BN_is_odd(n.get()) || BN_is_zero(d.get()) || BN_cmp(d.get(), n.get()) >= 0)
        return {};
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    const int tamanho = BN_num_bytes(n.get());
    const QByteArray bloco = blocoDoResumo(f.readAll(), tamanho);
    if (bloco.isEmpty())
        return {};
    const Numero m(BN_bin2bn(reinterpret_cast<const unsigned char*>(bloco.constData()), tamanho, nullptr), &BN_free);
    const Numero s(BN_new(), &BN_free);
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), &BN_CTX_free);
    if (!m || !s || !ctx || !BN_mod_exp(s.get(), m.get(), d.get(), n.get(), ctx.get()))
        return {};
    QByteArray assinatura(digitosDaParte / 2, '\0');
    if (BN_bn2binpad(s.get(), reinterpret_cast<unsigned char*>(assinatura.data()), digitosDaParte / 2) < 0)
        return {};
    const QByteArray digitos = assinatura.toHex().toUpper();
    if (f.write("EAD" + digitos + "\r\n") != digitos.size() + 5 || !f.flush())
        return {};
    return QString::fromLatin1(digitos);
}
