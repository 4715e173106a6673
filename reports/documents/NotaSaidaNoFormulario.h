#pragma once

#include "VONotaSaida.h"
#include "Variant.h"

#include <QList>

#include <QString>
#include <cstdint>
#include <functional>

class BOItemNotaSaida;
class BOItensNotaSaida;
class BONotaSaida;
class BOPessoa;
class BOSistema;

// What the invoice layouts print alike: the operation's text, the
// recipient's address line, fields fitted to a width, the item and coupon
// walks of a sheet, the ICMS ST rule and the flag stored on the last sheet.
class NotaSaidaNoFormulario {
public:
    // Empty for an operation with no text.
    static QString textoDaOperacao(OperacaoNotaSaida operacao);
    // Street type, street, house number (none for 0) and complement.
    static QString endereco(BOPessoa& pessoa);

    // One header field by its name on the company's form.
    struct CampoDoCabecalho {
        QString nome;
        Variant valor;
    };
    // The header's fields in printing order; the operation without a text
    // and the state registration of a natural person are left out.
    static QList<CampoDoCabecalho> cabecalho(BONotaSaida& nota);

    // Trimmed, cut to the width or filled with blanks: 0 left, 1 right, 2 centred.
    static QString ajustado(const QString& texto, int largura, int32_t alinhamento);
    static QString aEsquerda(const QString& texto, int largura) { return ajustado(texto, largura, 0); }
    static QString aDireita(const QString& texto, int largura) { return ajustado(texto, largura, 1); }

    using ImprimirItem = std::function<void(BOItemNotaSaida& item, int16_t linha)>;
    using ImprimirLinha = std::function<void(int16_t linha, const QString& texto)>;

    // The items not printed on earlier sheets, 4 mm apart from the line,
    // until the line passes the last one; both counters carry on.
    static void itensDaFolha(BOItensNotaSaida& itens, int16_t& impressos, int16_t& linha, int16_t ultimaLinha,
                             const ImprimirItem& imprimir);
    // The coupon numbers not yet printed after one empty line, joined by
    // ", " while the line's width in the current font fits; a number alone
    // on its line goes in whatever its width, so no sheet stalls.
    static void cuponsDaFolha(BONotaSaida& nota, int16_t& impressos, int16_t& linha, int16_t ultimaLinha,
                              double larguraEmTwips, const ImprimirLinha& imprimir);

    // "Essa nota fiscal foi cancelada..." for a cancelled invoice.
    static void recusarSeCancelada(BONotaSaida& nota);

    // Both earlier ICMS ST values above zero and the customer asking for them.
    static bool destacarIcmsST(BONotaSaida& nota);
    // Stores the flag through the invoice's update under the opener's
    // bracket; a reprint whose stored flag holds it already stores nothing,
    // so an invoice of a closed day still prints.
    static void gravarDestacado(BOSistema& sistema, BONotaSaida& nota, DestacadoIcmsST destacado,
                                const QString& abridor);
};
