#pragma once

#include "VONotaSaida.h"

#include <QString>

class BONotaSaida;
class BOPessoa;
class BOSistema;

// What the invoice layouts print alike: the operation's text, the
// recipient's address line, fields fitted to a width, the ICMS ST rule and
// the flag stored on the last sheet.
class NotaSaidaNoFormulario {
public:
    // Empty for an operation with no text.
    static QString textoDaOperacao(OperacaoNotaSaida operacao);
    // Street type, street, house number (none for 0) and complement.
    static QString endereco(BOPessoa& pessoa);

    // Trimmed, cut to the width or filled with blanks: 0 left, 1 right, 2 centred.
    static QString ajustado(const QString& texto, int largura, int32_t alinhamento);
    static QString aEsquerda(const QString& texto, int largura) { return ajustado(texto, largura, 0); }
    static QString aDireita(const QString& texto, int largura) { return ajustado(texto, largura, 1); }

    // Both earlier ICMS ST values above zero and the customer asking for them.
    static bool destacarIcmsST(BONotaSaida& nota);
    // Stores the flag through the invoice's update under the opener's
    // bracket; a reprint whose flag already holds it stores nothing, so an
    // invoice of a closed day still prints.
    static void gravarDestacado(BOSistema& sistema, BONotaSaida& nota, DestacadoIcmsST destacado,
                                const QString& abridor);
};
