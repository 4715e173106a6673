#pragma once

#include <QString>
#include <cstdint>

// Stand-in of the outside cipher component the settings and some columns are
// enciphered with: an encrypting and a decrypting operation and a last-error
// property. Algorithm 6 is AES-128-SIV keyed by the SHA-256 of the key text:
// deterministic, so a value always enciphers to the same text and fits a
// column whose width is known, and authenticated, so a text that was not
// enciphered under the key is refused. The plain text travels as
// Windows-1252 bytes; the cipher text is the Base64 of the 16-byte synthetic
// IV followed by the enciphered bytes, one printable line.
class ComponenteCifra {
public:
    static constexpr int32_t algoritmoSiv = 6;
    static constexpr qsizetype tamanhoMinimoChave = 16;

    // The component's error codes this stand-in reports; their messages are
    // the component's table (Erros::MensagemActiveCript).
    enum CodigoErro : int32_t {
        semErro = 0,
        erroAoDecifrar = 112,            // cipher text not made under this key, or altered
        erroDesconhecidoAoDecifrar = 116,
        erroCifraSimetrica = 125,
        metodoDesconhecido = 126,        // an algorithm code other than 6
        entradaMalformada = 127,         // empty, too short, or not Windows-1252
        erroBase64 = 128,                // not canonical Base64
        chaveCurta = 130,
    };

    virtual ~ComponenteCifra() = default;

    // Both set the last error: 0 on success, else a code and an empty result.
    virtual QString Encrypt(const QString& texto, int32_t algoritmo, const QString& chave);
    virtual QString Decrypt(const QString& cifrado, int32_t algoritmo, const QString& chave);
    int32_t LastError() const { return m_ultimoErro; }

    // Length of the cipher text of a plain text of n characters:
    // 4 * ceil((n + 16) / 3). A 19-character date takes 48, and 173
    // characters are the most that fit 254.
    static constexpr qsizetype tamanhoCifrado(qsizetype caracteres) { return 4 * ((caracteres + 16 + 2) / 3); }

protected:
    void definirUltimoErro(int32_t codigo) { m_ultimoErro = codigo; }

private:
    int32_t m_ultimoErro = semErro;
};
