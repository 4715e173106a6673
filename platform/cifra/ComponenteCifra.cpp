#include "ComponenteCifra.h"

#include "Cp1252.h"

#include <QCryptographicHash>
#include <memory>
#include <openssl/evp.h>

namespace {

constexpr int tamanhoEtiqueta = 16;

struct LiberaCifra {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct LiberaContexto {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Outcome of one operation: the bytes, or the component's code.
struct Resultado {
    QByteArray bytes;
    int32_t erro = ComponenteCifra::semErro;
};

QByteArray chaveDe(const QString& chave)
{
    return QCryptographicHash::hash(chave.toUtf8(), QCryptographicHash::Sha256);
}

bool textoRepresentavel(const QString& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return Cp1252::contem(c); });
}

const unsigned char* bytesDe(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}

unsigned char* bytesDe(QByteArray& a)
{
    return reinterpret_cast<unsigned char*>(a.data());
}

// SIV runs in one update: the synthetic IV (the tag) comes from the whole
// text, and on deciphering it is checked in that same update.
Resultado siv(bool cifrar, const QByteArray& chave, const QByteArray& entrada, QByteArray etiqueta)
{
    const int32_t falha = cifrar ? ComponenteCifra::erroCifraSimetrica : ComponenteCifra::erroDesconhecidoAoDecifrar;
    std::unique_ptr<EVP_CIPHER, LiberaCifra> cifra(EVP_CIPHER_fetch(nullptr, "AES-128-SIV", nullptr));
    std::unique_ptr<EVP_CIPHER_CTX, LiberaContexto> ctx(EVP_CIPHER_CTX_new());
    if (!cifra || !ctx || EVP_CipherInit_ex2(ctx.get(), cifra.get(), bytesDe(chave), nullptr, cifrar ? 1 : 0, nullptr) != 1)
        return {{}, falha};
    if (!cifrar && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, tamanhoEtiqueta, etiqueta.data()) != 1)
        return {{}, falha};
    QByteArray saida(entrada.size(), Qt::Uninitialized);
    int n = 0;
    if (EVP_CipherUpdate(ctx.get(), bytesDe(saida), &n, bytesDe(entrada), int(entrada.size())) != 1)
        return {{}, cifrar ? falha : ComponenteCifra::erroAoDecifrar};
    int fim = 0;
    if (EVP_CipherFinal_ex(ctx.get(), bytesDe(saida) + n, &fim) != 1)
        return {{}, cifrar ? falha : ComponenteCifra::erroAoDecifrar};
    if (!cifrar)
        return {saida, ComponenteCifra::semErro};
    etiqueta.resize(tamanhoEtiqueta);
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, tamanhoEtiqueta, etiqueta.data()) != 1)
        return {{}, falha};
    return {etiqueta + saida, ComponenteCifra::semErro};
}

int32_t erroDosArgumentos(int32_t algoritmo, const QString& chave)
{
    if (algoritmo != ComponenteCifra::algoritmoSiv)
        return ComponenteCifra::metodoDesconhecido;
    if (chave.size() < ComponenteCifra::tamanhoMinimoChave)
        return ComponenteCifra::chaveCurta;
    return ComponenteCifra::semErro;
}

// Only the canonical Base64 of some bytes is a cipher text, so a plain word
// that happens to use the Base64 letters is still refused.
bool lerBase64(const QString& texto, QByteArray& bytes)
{
    const auto lido = QByteArray::fromBase64Encoding(texto.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!lido || QString::fromLatin1(lido.decoded.toBase64()) != texto)
        return false;
    bytes = lido.decoded;
    return true;
}

}  // namespace

QString ComponenteCifra::Encrypt(const QString& texto, int32_t algoritmo, const QString& chave)
{
    int32_t erro = erroDosArgumentos(algoritmo, chave);
    if (erro == semErro && (texto.isEmpty() || !textoRepresentavel(texto)))
        erro = entradaMalformada;
    Resultado r;
    if (erro == semErro)
        r = siv(true, chaveDe(chave), Cp1252::codificar(texto), {});
    definirUltimoErro(erro != semErro ? erro : r.erro);
    return LastError() == semErro ? QString::fromLatin1(r.bytes.toBase64()) : QString();
}

QString ComponenteCifra::Decrypt(const QString& cifrado, int32_t algoritmo, const QString& chave)
{
    int32_t erro = erroDosArgumentos(algoritmo, chave);
    QByteArray bytes;
    if (erro == semErro && !lerBase64(cifrado, bytes))
        erro = erroBase64;
    if (erro == semErro && bytes.size() <= tamanhoEtiqueta)
        erro = entradaMalformada;
    Resultado r;
    if (erro == semErro)
        r = siv(false, chaveDe(chave), bytes.mid(tamanhoEtiqueta), bytes.left(tamanhoEtiqueta));
    definirUltimoErro(erro != semErro ? erro : r.erro);
    return LastError() == semErro ? Cp1252::decodificar(r.bytes) : QString();
}
